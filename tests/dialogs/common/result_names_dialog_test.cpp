// The window of the result items' names: what it shows, what "Ok" and "Använd standard-text"
// store, save and run, and a names file that cannot be written.
#include "dialogs/common/result_names_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "app/program.h"
#include "calc/run_driver.h"
#include "model/input/pv_input.h"
#include "runtime/codepage.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/custom_names.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/scratch_system_folders.h"

namespace qn7 {
namespace {

class ResultNamesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    resetCustomNames();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    for (Integer i = 0; i < 27; ++i) {
      form.Add("text", "TextBox", i);
      form.Add("Check1", "CheckBox", i);
    }
    for (Integer j = 0; j < 8; ++j) {
      form.Add("OrgText", "TextBox", j);
      form.Add("NyText", "TextBox", j);
    }
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    resetCustomNames();
    ResetAllState();
  }
  std::filesystem::path NamesFile() const { return scratch / "appdata" / "QN7" / "CustomNames.txt"; }
  std::string NamesFileText() const { return test::ReadFile(NamesFile()); }

  test::ScratchSystemFolders folders;
  const test::ScratchFolder& scratch = folders.scratch();
  ScriptedMessageBoxes boxes;
  MapFormAccess form{kResultNamesFormName};
  int runs = 0;
};

TEST_F(ResultNamesDialogTest, LoadShowsNamesFlagsAndWordPairs) {
  BenämningarClass& names = customNames();
  names.SetBenämning_Mitt_Nr(0, "Väggar");
  names.SetBenämning_ChangeAll(5, 0);
  names.SetBenämning_ChangeAll(26, 1);
  names.SetBenämning_Mitt_Nr(26, "Varmvatten");
  names.SetBenämning_Org_Nr(27, "fläkt");
  names.SetBenämning_Mitt_Nr(27, "ventilator");
  names.SetBenämning_Org_Nr(34, "tak");
  Benämningar_Form_Load(form);
  EXPECT_EQ(form.Text(ControlId("text", 0)), "Väggar");
  EXPECT_EQ(form.Text(ControlId("text", 26)), "Varmvatten");
  EXPECT_EQ(form.Value(ControlId("Check1", 5)), 0);
  EXPECT_EQ(form.Value(ControlId("Check1", 26)), 1);
  EXPECT_EQ(form.Text(ControlId("OrgText", 0)), "fläkt");
  EXPECT_EQ(form.Text(ControlId("NyText", 0)), "ventilator");
  EXPECT_EQ(form.Text(ControlId("OrgText", 7)), "tak");
  // Loading stores nothing.
  EXPECT_FALSE(customNames().UseThis);
  EXPECT_FALSE(std::filesystem::exists(NamesFile()));
}

TEST_F(ResultNamesDialogTest, OkStoresAsTypedSwitchesOnSavesAndRecalculates) {
  customNames().SetBenämning_Mitt_Nr(3, "Bottenplatta");
  Benämningar_Form_Load(form);
  form.SetText(ControlId("text", 11), "Kyla luft");
  form.SetText(ControlId("text", 12), "Kyla vatten");  // the two rows both captioned "Kylmaskiner"
  form.SetText(ControlId("text", 3), "");             // the empty text is kept too
  form.SetValue(ControlId("Check1", 11), 1);
  form.SetValue(ControlId("Check1", 12), 2);  // grey: not ticked
  form.SetText(ControlId("OrgText", 2), "fönster");
  form.SetText(ControlId("NyText", 2), "glas");
  Pv().Pv_ChangeTime = 100.0;  // a stamp no clock gives
  Benämningar_ok_Click(form);

  const BenämningarClass& names = customNames();
  EXPECT_TRUE(names.UseThis);
  EXPECT_EQ(names.Benämning_Mitt_Nr(11), "Kyla luft");
  EXPECT_EQ(names.Benämning_Mitt_Nr(12), "Kyla vatten");
  EXPECT_EQ(names.Benämning_Mitt_Nr(3), "");
  EXPECT_EQ(names.Benämning_ChangeAll(11), 1);
  EXPECT_EQ(names.Benämning_ChangeAll(12), 0);
  EXPECT_EQ(names.Benämning_Org_Nr(29), "fönster");
  EXPECT_EQ(names.Benämning_Mitt_Nr(29), "glas");
  EXPECT_EQ(runs, 1);
  // The project file keeps the names: the project is edited.
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  const std::string file = NamesFileText();
  EXPECT_NE(file.find("\"<UseThis>1</>\"\r\n"), std::string::npos);
  EXPECT_NE(file.find(";Kyla luft;1;</>"), std::string::npos);
  EXPECT_NE(file.find(";Kyla vatten;0;</>"), std::string::npos);
}

// An OK with nothing typed changes nothing the names would show: standard names stay out of use
// and names in use stay in use, with no file written and no run; the user's own names shown but
// not in use are what the OK puts in use.
TEST_F(ResultNamesDialogTest, OkWithoutChangesPutsInUseOnlyNamesThatRename) {
  const struct {
    const char* what;
    const char* name0;  // the first item's name, "" for its standard name
    bool inUse;
    bool inUseAfter;
    int runsAfter;
  } cases[] = {
      {"standard names, not in use", "", false, false, 0},
      {"own names, not in use", "Väggar", false, true, 1},
      {"own names in use", "Väggar", true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ignored;
    std::filesystem::remove(NamesFile(), ignored);
    runs = 0;
    BenämningarClass& names = customNames();
    names.SetBenämning_Mitt_Nr(0, *c.name0 ? std::string(c.name0) : names.Benämning_Org_Nr(0));
    names.UseThis = c.inUse;
    Pv().Pv_ChangeTime = 100.0;
    Benämningar_Form_Load(form);
    Benämningar_ok_Click(form);
    EXPECT_EQ(Pv().Pv_ChangeTime != 100.0, c.runsAfter == 1) << "the project stamped";
    EXPECT_EQ(customNames().UseThis, c.inUseAfter);
    EXPECT_EQ(std::filesystem::exists(NamesFile()), c.runsAfter == 1);
    EXPECT_EQ(runs, c.runsAfter);
  }
}

// The standard names as a language builds them: the items' standard names are the language's
// texts, the user's names the Swedish words every language starts from. In English the two differ
// ("Facades", "Fasader"): an OK with nothing typed must not put the Swedish words in use, which
// would rename the English results. Either language: no names file, no run, names off.
TEST_F(ResultNamesDialogTest, AnOkWithNothingTypedOnTheStandardNamesStoresNothingInEitherLanguage) {
  const struct {
    const char* language;
    std::map<Integer, std::string> texts;
  } cases[] = {
      {"svenska", {{440, "Fasader"}, {444, "Fönster"}, {2539, "Solfångarvärme"}, {818, "Tappvarmvatten"}}},
      {"english", {{440, "Facades"}, {444, "Windows"}, {2539, "Solar collector heat"}, {818, "Domestic hot water"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    resetCustomNames();
    runs = 0;
    const std::map<Integer, std::string> texts = c.texts;
    int owner = 0;
    customNames().SetData(&owner, [texts](Integer n) {
      const auto found = texts.find(n);
      return found != texts.end() ? found->second : "text " + std::to_string(n);
    });
    const BenämningarClass& names = customNames();
    ASSERT_EQ(names.Benämning_Org_Nr(0), texts.at(440));
    ASSERT_EQ(names.Benämning_Mitt_Nr(0), "Fasader");
    Pv().Pv_ChangeTime = 100.0;
    Benämningar_Form_Load(form);
    Benämningar_ok_Click(form);
    EXPECT_FALSE(names.UseThis);
    EXPECT_FALSE(std::filesystem::exists(NamesFile()));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
    // What the user types is still stored: one name of their own puts the names in use.
    form.SetText(ControlId("text", 1), "Glas");
    Benämningar_ok_Click(form);
    EXPECT_TRUE(names.UseThis);
    EXPECT_EQ(names.Benämning_Mitt_Nr(1), "Glas");
    EXPECT_EQ(runs, 1);
    EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
    std::error_code ignored;
    std::filesystem::remove(NamesFile(), ignored);
  }
}

TEST_F(ResultNamesDialogTest, StandardTextKeepsTheEarlierNamesAndSwitchesThemOff) {
  customNames().SetBenämning_Mitt_Nr(0, "Väggar");
  customNames().UseThis = true;
  Benämningar_Form_Load(form);
  form.SetText(ControlId("text", 0), "Ytterväggar");
  Pv().Pv_ChangeTime = 100.0;
  Benämningar_reset_Click();
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);  // the names in the project file switched off
  EXPECT_FALSE(customNames().UseThis);
  EXPECT_EQ(customNames().Benämning_Mitt_Nr(0), "Väggar");
  const std::string file = NamesFileText();
  EXPECT_NE(file.find("\"<UseThis>0</>\"\r\n"), std::string::npos);
  // The names file is Windows-1252.
  EXPECT_NE(file.find(Utf8ToCp1252(";Väggar;")), std::string::npos);
  EXPECT_EQ(file.find(Utf8ToCp1252("Ytterväggar")), std::string::npos);
  EXPECT_EQ(runs, 1);
  // Names already off: the project holds what it held.
  Pv().Pv_ChangeTime = 100.0;
  Benämningar_reset_Click();
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
}

TEST_F(ResultNamesDialogTest, ANamesFileThatCannotBeWrittenIsReportedAndTheNamesStayInUse) {
  // The folder of the names file is a file: nothing can be written there.
  test::WriteFileMakingFolders(scratch / "appdata" / "QN7", "not a folder");
  popt().Language().SetStrings(kNamesNotSavedText, "Namnfilen kunde inte sparas.");
  Benämningar_Form_Load(form);
  form.SetText(ControlId("text", 0), "Väggar");
  Benämningar_ok_Click(form);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt.rfind("Namnfilen kunde inte sparas.\n", 0), 0u) << boxes.Records()[0].prompt;
  EXPECT_EQ(MsgBoxIcon(boxes.Records()[0].buttons), vbExclamation);
  EXPECT_TRUE(customNames().UseThis);
  EXPECT_EQ(customNames().Benämning_Mitt_Nr(0), "Väggar");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(test::ReadFile(scratch / "appdata" / "QN7"), "not a folder");
}

}  // namespace
}  // namespace qn7
