// The project identification window's logic: what it shows, what its OK stores and when that
// marks the project changed, the labels' restore, and the header file's store and load with
// their failures.
#include "dialogs/common/project_identification_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/app_state.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "settings/form_header.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Runs the window's functions on plain IdentificationView values instead of an open form. A view
// comes from CurrentIdentification, is edited as a user would edit it, and goes to OK, store or
// load; then the project, the label settings, the written bytes and the recorded prompts are
// compared. Settings and project are program-wide state, so they are reset before and after each
// test. Questions are answered from a queue, so an answer has to be queued before the call that
// asks.
class ProjectIdentification : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    Language& l = popt().Language();
    const std::vector<std::pair<Integer, const char*>> texts = {
        {832, "Projekt"}, {833, "Fastighetsbeteckning"}, {2476, "Adress"}, {835, "Ort"}, {836, "Beställare"},
        {983, "Handläggare"}, {2475, "Datum"}, {7085, "ID1"}, {7086, "ID2"}, {7087, "ID3"}, {7088, "ID4"},
        {9760, "Kan inte läsas:"}, {9761, "Kan inte skrivas:"}, {9762, "Inget filnamn:"}};
    for (const auto& [n, text] : texts) l.SetStrings(n, text);
    // The labels are reset after the language texts are in place, because the tests expect these
    // very texts as default labels: text 832 as label 0, text 7088 as label 10.
    popt().ResetBlanket();
    for (int i = 0; i <= 10; ++i) {
      // Each text carries its own index, so a mixed-up slot shows: slot 5 has to read back as
      // "text 5".
      Bs().Bs_beskriv.at(i) = "text " + std::to_string(i);
      Bl().Bl_beskriv.at(i) = 0;
    }
    // The unmarked starting point. A test knows the project was marked when the stamp no longer
    // equals this value.
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    appState().Pl_InputChanged = false;
  }
  void TearDown() override { ResetAllState(); }
  std::string File(const char* name) const { return (folder_.path() / name).string(); }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ProjectIdentification, TheWindowShowsTheSettingsLabelsAndTheProjectsTexts) {
  Bl().Bl_beskriv.at(3) = 1;
  const IdentificationView view = CurrentIdentification();
  EXPECT_EQ(view.captions[0], "Projekt");
  EXPECT_EQ(view.captions[10], "ID4");
  EXPECT_EQ(view.texts[5], "text 5");
  EXPECT_EQ(view.keep[3], 1);
  EXPECT_EQ(view.keep[4], 0);
}

TEST_F(ProjectIdentification, OkMarksTheProjectChangedOnlyWhenSomethingChanged) {
  struct Case {
    const char* what;
    void (*edit)(IdentificationView&);
    bool marked;
  };
  const std::vector<Case> cases = {
      {"nothing", [](IdentificationView&) {}, false},
      {"a text", [](IdentificationView& v) { v.texts[2] = "Storgatan 1"; }, true},
      {"a keep flag", [](IdentificationView& v) { v.keep[9] = 1; }, true},
      {"a label", [](IdentificationView& v) { v.captions[7] = "Fastighet"; }, true},
  };
  for (const Case& c : cases) {
    // Starts each case from the unmarked project and the default labels. Without it the stamp left
    // by the text case would make the keep flag and label cases pass even if they marked nothing.
    SetUp();
    IdentificationView view = CurrentIdentification();
    c.edit(view);
    set_id_okbutt_Click(view);
    EXPECT_EQ(Pv().Pv_ChangeTime != kUneditedChangeTime, c.marked) << c.what;
    // The mark is the change time alone; this flag stays false even in the cases that do change
    // something.
    EXPECT_FALSE(appState().Pl_InputChanged) << c.what;
    const IdentificationView stored = CurrentIdentification();
    EXPECT_EQ(stored.texts, view.texts) << c.what;
    EXPECT_EQ(stored.keep, view.keep) << c.what;
    EXPECT_EQ(stored.captions, view.captions) << c.what;
  }
}

TEST_F(ProjectIdentification, RestoreOriginalGivesTheDefaultLabels) {
  // The order is the window's, not that of the text numbers: text 2476 gives label 2 and text 2475
  // gives label 6.
  const auto labels = OriginalIdentificationLabels();
  EXPECT_EQ(labels[0], "Projekt");
  EXPECT_EQ(labels[2], "Adress");
  EXPECT_EQ(labels[6], "Datum");
  EXPECT_EQ(labels[7], "ID1");
  EXPECT_EQ(labels[10], "ID4");
}

TEST_F(ProjectIdentification, StoreWritesTheShownLabelsAndKeepsTheSettingsOwn) {
  IdentificationView view = CurrentIdentification();
  view.captions[1] = "Fastighet";
  view.texts[1] = "Kv. Ugglan 3";
  view.keep[1] = 1;
  set_id_StorLoad_Store(view, File("a.qn7head"), true);
  // The edited label went to the file only; the settings still hold the default from SetUp.
  EXPECT_EQ(popt().BlanketOriginal(1), "Fastighetsbeteckning");
  const std::string bytes = test::ReadFile(File("a.qn7head"));
  EXPECT_NE(bytes.find("Fastighet\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("Kv. Ugglan 3\r\n"), std::string::npos);
  // 191 lines of labels and header fields, 22 of texts and keep flags.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), kHeaderCompleteLines);
  EXPECT_TRUE(boxes_.Prompts().empty());

  // Loading it with the data into a window with other texts: labels, texts and flags of the file.
  IdentificationView other = CurrentIdentification();
  boxes_.QueueAnswer(vbYes);
  EXPECT_TRUE(set_id_StorLoad_load(other, File("a.qn7head"), true));
  EXPECT_EQ(boxes_.Prompts().back(),
            "Vill du ändra blanketthuvudet till de data som finns i filen " + File("a.qn7head"));
  EXPECT_EQ(other.captions[1], "Fastighet");
  EXPECT_EQ(other.texts[1], "Kv. Ugglan 3");
  EXPECT_EQ(other.keep[1], 1);
  EXPECT_EQ(popt().BlanketOriginal(1), "Fastighet");  // a load writes the labels at once
}

TEST_F(ProjectIdentification, AFileWithoutDataLeavesTheTextsAndFlagsShown) {
  // An earlier complete store left its texts in the header-file slots.
  IdentificationView earlier = CurrentIdentification();
  earlier.texts[0] = "gammal";
  earlier.keep[0] = 1;
  set_id_StorLoad_Store(earlier, File("complete.qn7head"), true);
  IdentificationView plain = CurrentIdentification();
  plain.captions[4] = "Kontakt";
  set_id_StorLoad_Store(plain, File("plain.qn7head"), false);
  const std::string plainBytes = test::ReadFile(File("plain.qn7head"));
  // Stored with false as the last argument, the file ends before the texts and keep flags, so its
  // line count is the smaller constant.
  EXPECT_EQ(std::count(plainBytes.begin(), plainBytes.end(), '\n'), kHeaderPlainLines);

  IdentificationView shown = CurrentIdentification();
  shown.texts[0] = "skrivet nu";
  boxes_.QueueAnswer(vbYes);
  // The data is asked for with true although the file holds none; the load still succeeds and
  // takes over the labels.
  ASSERT_TRUE(set_id_StorLoad_load(shown, File("plain.qn7head"), true));
  EXPECT_EQ(shown.texts[0], "skrivet nu");  // not the slots' "gammal"
  EXPECT_EQ(shown.keep[0], 0);
  EXPECT_EQ(shown.captions[4], "Kontakt");
}

TEST_F(ProjectIdentification, LoadAsksOnlyForAnExistingFileWithoutWildcards) {
  IdentificationView view = CurrentIdentification();
  EXPECT_FALSE(set_id_StorLoad_load(view, File("saknas.qn7head"), false));
  EXPECT_FALSE(set_id_StorLoad_load(view, File("*.qn7head"), false));
  EXPECT_TRUE(boxes_.Prompts().empty());
  // A pattern is allowed here, unlike in the load. It finds nothing yet, so this check has to
  // stand before the store of b.qn7head.
  EXPECT_FALSE(HeaderFileFound(File("*.qn7head")));
  set_id_StorLoad_Store(view, File("b.qn7head"), false);
  // Upper and lower case count as equal: the pattern *.QN7HEAD matches b.qn7head.
  EXPECT_TRUE(HeaderFileFound(File("*.QN7HEAD")));
  // No to the question: nothing read.
  popt().BlanketOriginal(0) = "ändrad";
  boxes_.QueueAnswer(vbNo);
  // True does not mean that the file was read. It comes back after a No as well, and also for the
  // short file in the next test; false is what a missing file or a pattern gives.
  EXPECT_TRUE(set_id_StorLoad_load(view, File("b.qn7head"), false));
  EXPECT_EQ(popt().BlanketOriginal(0), "ändrad");
}

TEST_F(ProjectIdentification, AShortHeaderGivesAMessageAndChangesNothing) {
  IdentificationView view = CurrentIdentification();
  set_id_StorLoad_Store(view, File("c.qn7head"), false);
  // Only the labels and half of the fields are left.
  std::string bytes = test::ReadFile(File("c.qn7head"));
  std::size_t cut = 0;
  // Each turn finds the next line end and steps one past it, so cut becomes the byte length of the
  // first 11 + 90 = 101 lines. The 191 lines less 11 labels leave 180 fields, and 90 of them are
  // kept.
  for (int line = 0; line < 11 + 15 * 6; ++line) cut = bytes.find('\n', cut) + 1;
  test::WriteFileMakingFolders(File("c.qn7head"), bytes.substr(0, cut));
  // Differs from the file's "Projekt", so a load that stored labels before finding the file too
  // short would be seen.
  popt().BlanketOriginal(0) = "före";
  view.texts[0] = "visas";
  boxes_.QueueAnswer(vbYes);
  EXPECT_TRUE(set_id_StorLoad_load(view, File("c.qn7head"), true));
  // The question comes first and the failure message second. The assertion stops the test here if
  // the second is absent, as the next line indexes it.
  ASSERT_EQ(boxes_.Prompts().size(), 2u);
  // rfind with position 0 tests only the start of the message, so what follows the file name is
  // left open.
  EXPECT_EQ(boxes_.Prompts()[1].rfind("Kan inte läsas: " + File("c.qn7head"), 0), 0u) << boxes_.Prompts()[1];
  EXPECT_EQ(popt().BlanketOriginal(0), "före");
  EXPECT_EQ(view.texts[0], "visas");
  EXPECT_EQ(view.captions[0], "Projekt");
}

TEST_F(ProjectIdentification, BadStoreNamesGiveAMessageAndWriteNothing) {
  IdentificationView view = CurrentIdentification();
  view.captions[0] = "visad";
  view.texts[3] = "ny";
  // Copy of the header tables taken before the loop; each bad name has to leave both compared
  // tables equal to it, although the view holds an edited label and text.
  const FormHeaderTables before = FormHeaderTables::Of(popt());
  for (const std::string& name : {File("h*.qn7head"), File("nosuchfolder/h.qn7head"), std::string()}) {
    // Empties the record so that the single prompt expected below belongs to this name and not to
    // an earlier one.
    boxes_.Clear();
    set_id_StorLoad_Store(view, name, true);
    ASSERT_EQ(boxes_.Prompts().size(), 1u) << name;
    const FormHeaderTables after = FormHeaderTables::Of(popt());
    EXPECT_EQ(after.original, before.original) << name;
    EXPECT_EQ(after.originalLog, before.originalLog) << name;
  }
  // The record still holds the prompt of the last name, the empty one, which has a message of its
  // own.
  EXPECT_EQ(boxes_.Prompts()[0].rfind("Inget filnamn:", 0), 0u);
  // An empty folder also shows that the missing subfolder was not created to make room for the
  // file.
  EXPECT_TRUE(fs::is_empty(folder_.path()));
}

TEST_F(ProjectIdentification, StoreOverAnExistingFileAsksFirst) {
  IdentificationView view = CurrentIdentification();
  set_id_StorLoad_Store(view, File("d.qn7head"), false);
  const std::string first = test::ReadFile(File("d.qn7head"));
  // A changed label makes the two stores differ, so the bytes tell whether the second one was
  // written: unchanged after No, with "annan" after Yes.
  view.captions[0] = "annan";
  boxes_.QueueAnswer(vbNo);
  set_id_StorLoad_Store(view, File("d.qn7head"), false);
  EXPECT_EQ(boxes_.Prompts().back(), "Filen " + File("d.qn7head") + " existerar redan skall den överskrivas?");
  EXPECT_EQ(boxes_.Records().back().title, "EXITERANDE FIL");
  EXPECT_EQ(test::ReadFile(File("d.qn7head")), first);
  boxes_.QueueAnswer(vbYes);
  set_id_StorLoad_Store(view, File("d.qn7head"), false);
  EXPECT_NE(test::ReadFile(File("d.qn7head")).find("annan\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qn7
