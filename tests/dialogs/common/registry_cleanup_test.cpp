// The registry clean-up window on the registry store with the traces of older releases planted:
// which rows show, the release that takes over, the question and the two reports.
#include "dialogs/common/registry_cleanup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "settings/installed_versions.h"
#include "support/release_traces.h"
#include "support/scratch_registry.h"

namespace qn7 {
namespace {

// Checks the choice of the release that takes over as a plain function on rows, then the window
// itself on a form held in memory. The window tests plant traces in a scratch registry, load the
// form from them and press its buttons, then read the rows, the message boxes or the registry
// back. The load has to come before a click, since it fills the rows and the icon box.
TEST(TakeOverRow, TheHighestOtherRowWithAButton) {
  struct Case {
    Integer removed;
    std::array<bool, kCleanRegRows> shown;
    Integer takeOver;
  } cases[] = {
      {2, {false, false, true, false, false}, -1},  // only 2010 installed
      {1, {false, true, false, true, true}, 4},     // 2007 goes, 2013 takes over
      {4, {false, true, false, true, true}, 3},     // 2013 goes, 2012 takes over
      {3, {false, true, false, true, false}, 1},
      {1, {true, true, false, false, false}, -1},   // row 0 never takes over
  };
  // The answer is the highest shown row above 0 that is not the one removed, or -1 if none is
  // left. With rows 1 and 3 shown and 3 removed, row 1 takes over.
  for (const Case& c : cases) EXPECT_EQ(TakeOverRow(c.removed, c.shown), c.takeOver) << c.removed;
}

std::unique_ptr<MapFormAccess> NewCleanRegWindow() {
  auto form = std::make_unique<MapFormAccess>("CleanReg");
  for (int row = 0; row < kCleanRegRows; ++row) {
    form->Add("Versiondata", "CheckBox", row);
    // The buttons start hidden, so a visible one has to come from the code under test.
    form->Add("TakeAway", "CommandButton", row).visible = false;
  }
  form->Add("Std_icon", "TextBox");
  return form;
}

class CleanRegWindow : public ::testing::Test {
 protected:
  void SetUp() override { form_ = NewCleanRegWindow(); }
  std::vector<int> Ticked() {
    std::vector<int> rows;
    for (int row = 0; row < kCleanRegRows; ++row) {
      const bool ticked = form_->Value({"Versiondata", row}) == 1;
      // Checks on every reading that a row's button shows exactly when its box is ticked, so each
      // call to Ticked tests both controls.
      EXPECT_EQ(form_->Visible({"TakeAway", row}), ticked) << row;
      if (ticked) rows.push_back(row);
    }
    return rows;
  }

  test::ScratchRegistry registry_;
  ScriptedMessageBoxes boxes_;
  QN7_Enviroment env_;
  std::unique_ptr<MapFormAccess> form_;
};

TEST_F(CleanRegWindow, ShowsTheInstalledReleasesAndRemovesOneOnYes) {
  test::PlantReleaseTraces(env_, "2007");
  test::PlantReleaseTraces(env_, "2012");
  test::PlantReleaseTraces(env_, "2013");
  Registry().SetString(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS", "qn7",
                       "\"\"/opt/QN7 2013/Qn7_2013.exe\"   ^.qn7\"");
  CleanReg_Form_Load(*form_, env_);
  // The planted releases 2007, 2012 and 2013 belong to rows 1, 3 and 4; row 2, which is 2010,
  // stays unticked.
  EXPECT_EQ(Ticked(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(form_->Text("Std_icon"), "C:\\Program Files\\QN7 2013\\QN7.ICO");

  // No: nothing changes, nothing more is said.
  boxes_.QueueAnswer(vbNo);
  CleanReg_takeaway_Click(*form_, env_, 3);
  // Only the question is recorded: after a No there is no report.
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "Vill du ta bort all information om qn7 version 2012 ?");
  EXPECT_EQ(boxes_.Records()[0].title, "TA BORT!");
  EXPECT_EQ(Ticked(), (std::vector<int>{1, 3, 4}));

  // Clears the first question, so that record 0 is the new question and record 1 the report.
  boxes_.Clear();
  boxes_.QueueAnswer(vbYes);
  CleanReg_takeaway_Click(*form_, env_, 1);
  ASSERT_EQ(boxes_.Records().size(), 2u);
  EXPECT_EQ(boxes_.Records()[1].prompt, "All information om qn7 version 2007 har tagits bort!");
  EXPECT_EQ(boxes_.Records()[1].title, "Lyckades!");
  // The click itself refreshes the rows; the form is not loaded again in between.
  EXPECT_EQ(Ticked(), (std::vector<int>{3, 4}));
}

TEST_F(CleanRegWindow, RowZeroNeverShowsAndANewIconIsStored) {
  test::PlantReleaseTraces(env_, "2003");
  test::PlantReleaseTraces(env_, "0");
  CleanReg_Form_Load(*form_, env_);
  // Neither planted trace, "2003" or "0", gives a visible row, and Ticked has also checked that
  // every button stays hidden.
  EXPECT_TRUE(Ticked().empty());

  // Goes in only after the window has loaded. The new icon is expected under QN7_2013 although no
  // traces of 2013 were planted.
  Registry().SetString(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS", "qn7",
                       "\"\"/opt/QN7 2013/Qn7_2013.exe\"   ^.qn7\"");
  form_->SetText("Std_icon", "/opt/qn7/project.png");
  CleanReg_SetNewValue_Click(*form_, env_);
  // The empty default makes a missing key fail the comparison.
  EXPECT_EQ(Registry().GetString(HKEY_CLASSES_ROOT, "QN7_2013\\DefaultIcon", ""), "/opt/qn7/project.png");
}

}  // namespace
}  // namespace qn7
