/*
 * Checks how the export settings shape the main menu, which way an Excel export goes, and what
 * opening the manual does. The menu tests fill appState().exportSettings, call SetExportMenu on
 * the fixture's form and read back visibility, captions and check marks. The manual tests set the
 * program folder and language texts, run the menu command, and look at what a recording shell and
 * scripted message boxes received. Both recorders must be in place before the command runs,
 * because it takes no arguments through which they could be handed over.
 */
#include "app/export_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ExportMenu : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Text 39 is the caption expected on MNUFileExport later; the item gets none here, so a match
    // shows that SetExportMenu wrote it.
    popt().Language().SetStrings(39, "Exportera");
    for (const char* item : {"MNUFileExport", "MNUFileExportIndata", "MNUFileExportResultat", "MNUFileExportKurvs",
                             "MNUExportExcel", "MNUShort", "MNUExportSetting", "MNUFileExport_M", "MNUExportSetting_M"})
      main.Add(item, "Menu");
    // The two _M items belong to the single-export mode. They start hidden, so a test that finds
    // them visible knows SetExportMenu showed them.
    main.SetVisible("MNUFileExport_M", false);
    main.SetVisible("MNUExportSetting_M", false);
    main.SetCaption("MNUFileExport_M", "Export");
  }
  bool Shown(const char* item) const { return main.Visible(item); }
  // A set check mark reads as the Basic True, -1, so a value of 1 would not count as checked here.
  bool Checked(const char* item) const { return main.Value(item) == -1; }

  MapFormAccess main{"Grunden"};
};

TEST_F(ExportMenu, TheFullSubmenuFollowsTheShowAndQuickFlags) {
  // This must be a reference: the assignment below has to reach the settings SetExportMenu reads,
  // and a copy would leave the menu on the old ones.
  ExportSettings& e = appState().exportSettings;
  // Flags other than 1 count as off.
  e = ExportSettings{0, 0, 1, 2, -1, 1, 1};
  main.SetVisible("MNUShort", false);  // an item the activation hid keeps its state
  SetExportMenu(main);
  EXPECT_TRUE(Shown("MNUFileExport"));
  EXPECT_EQ(main.Caption("MNUFileExport"), "Exportera");
  EXPECT_FALSE(Shown("MNUFileExport_M"));
  EXPECT_FALSE(Shown("MNUExportSetting_M"));
  // Visibility and check mark are independent: this item is hidden yet checked, while
  // MNUFileExportKurvs is hidden and unchecked.
  EXPECT_FALSE(Shown("MNUFileExportIndata"));
  EXPECT_TRUE(Checked("MNUFileExportIndata"));
  EXPECT_FALSE(Shown("MNUFileExportKurvs"));
  EXPECT_FALSE(Checked("MNUFileExportKurvs"));
  EXPECT_TRUE(Shown("MNUExportExcel"));
  EXPECT_TRUE(Checked("MNUExportExcel"));
  EXPECT_FALSE(Shown("MNUShort"));
  EXPECT_TRUE(Shown("MNUFileExportResultat"));
}

TEST_F(ExportMenu, OneExportModeShowsTheSingleItemWithItsCaption) {
  struct Case {
    Integer mode;
    const char* caption;
  };
  // 5 is no mode: the item keeps the caption of the mode before.
  for (const Case& c : {Case{1, "Exportera indata"}, Case{2, "Exportera kurvor"}, Case{3, "Exportera resultat"},
                        Case{5, "Exportera resultat"}}) {
    // The form is not reset between rows, so their order matters: mode 5 expects "Exportera
    // resultat" only because mode 3 ran just before it.
    appState().exportSettings.OneExport = c.mode;
    SetExportMenu(main);
    EXPECT_FALSE(Shown("MNUFileExport")) << c.mode;
    EXPECT_TRUE(Shown("MNUFileExport_M")) << c.mode;
    EXPECT_TRUE(Shown("MNUExportSetting_M")) << c.mode;
    EXPECT_EQ(main.Caption("MNUFileExport_M"), c.caption) << c.mode;
  }
  // Back to the submenu, as a new project's defaults bring it.
  appState().exportSettings = ExportSettings{};
  SetExportMenu(main);
  EXPECT_TRUE(Shown("MNUFileExport"));
  EXPECT_FALSE(Shown("MNUFileExport_M"));
  EXPECT_TRUE(Shown("MNUFileExportIndata") && Shown("MNUFileExportKurvs") && Shown("MNUExportExcel"));
  EXPECT_FALSE(Checked("MNUExportExcel"));
}

TEST(ExcelExportChoiceTest, QuickUnlessVersionTwoWithoutCheckMark) {
  struct Case {
    Integer version;
    bool checked;
    Integer makeSheet;
    Integer runs;
    ExcelExport expected;
  };
  // The first three rows give Quick through the version or the check mark alone. The last three
  // keep version 2 unchecked: makeSheet 1 with one run gives Confirm, but a 0 in either gives
  // Dialog, even with five runs.
  const Case cases[] = {
      {0, false, 1, 3, ExcelExport::Quick},   {1, false, 1, 3, ExcelExport::Quick},
      {2, true, 1, 3, ExcelExport::Quick},    {2, false, 1, 1, ExcelExport::Confirm},
      {2, false, 1, 0, ExcelExport::Dialog},  {2, false, 0, 5, ExcelExport::Dialog},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExcelExportChoice(c.version, c.checked, c.makeSheet, c.runs), c.expected)
        << c.version << " " << c.checked << " " << c.makeSheet << " " << c.runs;
}

TEST_F(ExportMenu, TheManualOpensFromTheProgramFolderOrTellsWhyNot) {
  // The test puts no manual in this folder. The command still asks the shell to open the Swedish
  // file name there, and only a failed open leads to a message.
  popt().Adress().Program().Dir = "/opt/qn7";
  popt().Language().SetStrings(239, "Manualen kunde inte öppnas.");
  popt().Language().SetStrings(240, "Finns qn7_manual.PDF?");
  popt().Language().SetStrings(241, "Finns ett program för PDF?");
  RecordingShell shell;
  // Declared after the recorder, so it is destroyed first and the shell outlives the scope that
  // refers to it.
  ScopedShellService shellScope(shell);
  ScriptedMessageBoxes boxes;

  // RunMenuCommand finds a command by its item name, so registration has to come first.
  RegisterExportMenuCommands();
  EXPECT_TRUE(RunMenuCommand("MNUManual"));
  // ASSERT stops the test here if nothing was recorded; the next lines index element 0.
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_TRUE(shell.Calls()[0].open);
  EXPECT_EQ(shell.Calls()[0].target, "/opt/qn7/qn7_manual.PDF");
  EXPECT_TRUE(boxes.Prompts().empty());

  // The failure is queued after the successful open, so it meets only this second click.
  shell.QueueFailure("no program for PDF");
  MNUManual_Click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Manualen kunde inte öppnas.\nFinns qn7_manual.PDF?\nFinns ett program för PDF?");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
}

// A manual that is there but does not open points at the missing PDF program, in the user's
// language, instead of asking whether the file is there.
TEST_F(ExportMenu, AManualThatIsThereButDoesNotOpenNamesTheProgramToInstall) {
  test::ScratchFolder folder;
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the click.
  std::ofstream(folder / "qn7_manual.PDF") << "%PDF-1.4";
  popt().Adress().Program().Dir = folder.path().string();
  popt().Language().SetStrings(239, "Manualen kunde inte öppnas.");
  popt().Language().SetStrings(240, "Finns qn7_manual.PDF?");
  popt().Language().SetStrings(241, "Finns ett program för PDF?");
  // With the file present, text 9833 takes the place of both questions, 240 and 241; text 239
  // still opens the message.
  popt().Language().SetStrings(9833, "Installera evince.");
  RecordingShell shell;
  ScopedShellService shellScope(shell);
  ScriptedMessageBoxes boxes;
  shell.QueueFailure("xdg-open could not open it (exit code 3)");
  MNUManual_Click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Manualen kunde inte öppnas.\nInstallera evince.");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
}

TEST(ManualFileTest, TheLanguagesOwnManualWhenItIsThereElseTheSwedishOne) {
  test::ScratchFolder folder;
  for (const char* name : {"qn7_manual.PDF", "QN7_Manual_English.pdf"}) std::ofstream(folder / name) << "%PDF-1.4";
  struct Case {
    const char* language;
    const char* expected;
  };
  const Case cases[] = {
      {"svenska", "qn7_manual.PDF"},
      {"SVENSKA", "qn7_manual.PDF"},
      {"", "qn7_manual.PDF"},
      // Found as Windows found it, without regard to case.
      {"english", "QN7_Manual_English.pdf"},
      {"English", "QN7_Manual_English.pdf"},
      // A language without a manual of its own still gets one.
      {"eesti", "qn7_manual.PDF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ManualFile(folder.path(), c.language), folder / c.expected) << c.language;
}

TEST_F(ExportMenu, TheManualOfTheLanguageInUseIsOpened) {
  test::ScratchFolder folder;
  // Only the English manual exists, so the Swedish click below also covers the fallback name with
  // no file behind it.
  std::ofstream(folder / "qn7_manual_english.PDF") << "%PDF-1.4";
  popt().Adress().Program().Dir = folder.path().string();
  RecordingShell shell;
  ScopedShellService shellScope(shell);
  ScriptedMessageBoxes boxes;
  // The language is read at each click, so switching it between two clicks changes the target
  // without registering anything again.
  popt().Language().LanguageName = "english";
  MNUManual_Click();
  popt().Language().LanguageName = "svenska";
  MNUManual_Click();
  ASSERT_EQ(shell.Calls().size(), 2u);
  EXPECT_EQ(shell.Calls()[0].target, (folder / "qn7_manual_english.PDF").string());
  EXPECT_EQ(shell.Calls()[1].target, (folder / "qn7_manual.PDF").string());
  EXPECT_TRUE(boxes.Prompts().empty());
}

}  // namespace
}  // namespace qn7
