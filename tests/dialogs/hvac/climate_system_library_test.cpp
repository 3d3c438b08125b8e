/*
 * Tests the climate system library, which keeps work sets as .qns files in a folder taken from the
 * settings. Listing reads that folder, saving and loading go through a file dialog, and an entry
 * can also be loaded by its bare name. Real files are written to a scratch folder, while file
 * dialogs are answered from a queue and message boxes are recorded, so the tests can check what
 * was asked, what was stored and what came back.
 */
#include "dialogs/hvac/climate_system_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/hvac/climate_control_work_set.h"
#include "model/loads/shema_grupp.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ClimateLibraryButtons : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // This setting ties the library to the scratch folder; without it the listing and the load by
    // name would look elsewhere.
    popt().Adress().ClimateControl().Dir = folder_.path().string();
  }
  test::ScratchFolder folder_;
  ScriptedDialogs dialogs_;
  // Declared after dialogs_, which it refers to, so that the scripted dialogs outlive the scope.
  ScopedCommonDialogs dialogsScope_{dialogs_};
  ScriptedMessageBoxes boxes_;
};

TEST_F(ClimateLibraryButtons, TheListHoldsEveryLibraryFileOfTheFolder) {
  EXPECT_TRUE(ClimateLibraryFiles().empty());
  // More than the 257 names the dialog's memory once held; other kinds of file stay out.
  for (int i = 0; i < 300; ++i) {
    char name[16];
    // Leading zeros make name order and number order the same, so S299 comes last. With its
    // terminator a name takes 9 of the 16 characters.
    std::snprintf(name, sizeof name, "S%03d.qns", i);
    test::WriteFile(folder_ / name, "");
  }
  // The extension matches in capitals too. That this name comes first in the list shows that the
  // order ignores case, since by character code a capital S precedes a small a.
  test::WriteFile(folder_ / "a.QNS", "");
  test::WriteFile(folder_ / "Kontor.qn7", "");
  const std::vector<std::string> names = ClimateLibraryFiles();
  ASSERT_EQ(names.size(), 301u);
  EXPECT_EQ(names.front(), "a.QNS");
  EXPECT_EQ(names[1], "S000.qns");
  EXPECT_EQ(names.back(), "S299.qns");
}

TEST_F(ClimateLibraryButtons, SaveAndLoadGoThroughTheLibraryDialog) {
  // This number and the name set through GSt are the markers followed through the save and the
  // loads.
  ClimateWork().Bvt_Komcool[1] = 40.0f;
  ClimateWork().GSt->LShema(1, 0, 1, 1)->Namn = "Vardag";
  const auto path = folder_ / "Kontor.qns";
  // The answer must be queued before the call, as the scripted dialog hands it over when the
  // library asks for a path.
  dialogs_.QueueSave(path);
  ASSERT_EQ(SaveClimateSystemToLibrary(1), ClimateLibraryOutcome::Done);
  ASSERT_EQ(dialogs_.Records().size(), 1u);
  const FileDialogRequest& save = dialogs_.Records()[0].file;
  EXPECT_EQ(save.title, "Spara system");
  EXPECT_EQ(save.flags, 6);  // ask before overwriting (2), hide read-only (4)
  EXPECT_EQ(save.filter, "klimathållningssystem (*.qns)|*.qns|Alla filer (*.*)|*.*");
  EXPECT_EQ(save.initialFolder, folder_.path());
  EXPECT_EQ(save.defaultExt, "qns");
  EXPECT_EQ(ClimateLibraryFiles(), std::vector<std::string>{"Kontor.qns"});

  MapForms forms;
  ScopedForms scope(forms);
  MapFormAccess& dialog = forms.Open("V_VAL_I");
  dialog.Add("workholi", "CheckBox");
  // With the work set reset, the 40 checked below can come only from the file.
  resetClimateWork();
  dialogs_.QueueOpen(path);
  ASSERT_EQ(LoadClimateSystemFromLibrary(&dialog), ClimateLibraryOutcome::Done);
  const FileDialogRequest& open = dialogs_.Records()[1].file;
  EXPECT_EQ(open.title, "Hämta system");
  EXPECT_EQ(open.flags, 4100);  // the file must exist (4096), hide read-only (4)
  EXPECT_EQ(ClimateWork().Bvt_Komcool[1], 40.0f);
  // The test never sets this box itself, so the load ticked it, in agreement with the 1 passed to
  // the save.
  EXPECT_EQ(dialog.Value("workholi"), 1.0);

  resetClimateWork();
  // Loading by name opens no file dialog and accepts a null form; the work set is filled all the
  // same.
  ASSERT_TRUE(LoadClimateLibraryEntry("Kontor.qns", nullptr));
  EXPECT_EQ(ClimateWork().GSt->LShema(1, 0, 1, 1)->Namn, "Vardag");
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(ClimateLibraryButtons, ACancelledDialogDoesNothingAndAFailureSaysSo) {
  // The 40 has to outlast two cancelled dialogs and two failed loads.
  ClimateWork().Bvt_Komcool[1] = 40.0f;
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
  EXPECT_EQ(SaveClimateSystemToLibrary(0), ClimateLibraryOutcome::Cancelled);
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  EXPECT_EQ(LoadClimateSystemFromLibrary(nullptr), ClimateLibraryOutcome::Cancelled);
  EXPECT_TRUE(ClimateLibraryFiles().empty());
  EXPECT_TRUE(boxes_.Prompts().empty());

  // A file that is no library file: its message, and the working set as it was.
  test::WriteFile(folder_ / "Trasig.qns", "QN");
  dialogs_.QueueOpen(folder_ / "Trasig.qns");
  EXPECT_EQ(LoadClimateSystemFromLibrary(nullptr), ClimateLibraryOutcome::Failed);
  // This file does not exist. The load by name answers false where the dialog load gives an
  // outcome, but it shows a message too, which makes two prompts in all.
  EXPECT_FALSE(LoadClimateLibraryEntry("Saknas.qns", nullptr));
  ASSERT_EQ(boxes_.Prompts().size(), 2u);
  EXPECT_EQ(boxes_.Prompts()[0], "Misslyckade att hämta klimathållningssystem");
  EXPECT_EQ(ClimateWork().Bvt_Komcool[1], 40.0f);
}

}  // namespace
}  // namespace qn7
