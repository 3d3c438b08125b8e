/*
 * Exercises ReportGenerateSession, which lists stored report definitions, shows the picked one and
 * lets its separator, simulation files and template be changed and saved. The fixture points the
 * program's report folder at a scratch folder with two definitions and one chart file. Where the
 * list is needed, Form_Load is followed by Form_Activate, which fills it from that folder. Results
 * are read from the session's view and definition, from the shared program state and settings, and
 * from scripted message boxes and dialogs that stand in for the user.
 */
#include "dialogs/printing/report_generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "model/results/report_free_texts.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_definition_file.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Two simulation files, a saved report, separator "#", Windows-1252 CR LF ("\xE5" is å).
constexpr std::string_view kKontorReport =
    "#\r\n"
    "RefFileOption#0\r\n"
    "ReferenceFile#/p/Kontor.QN7\r\n"
    "NrReffile#2\r\n"
    "RefFiles(1)#/p/Sk\xE5la.QN7\r\n"
    "RefFiles(2)#/p/Hyresfast.QN7\r\n"
    "SaveArea#/ut\r\n"
    "SaveReport#1\r\n"
    "ReportName#Rapport.docx\r\n"
    "StdUrl#/ut\r\n"
    "TempletFileName#/mallar/mall.docx\r\n"
    "TemplateVariable#V1#151#Energi#311021#\r\n";

// No files and a named reference, nothing saved, separator "!".
constexpr std::string_view kSkolaReport =
    "!\r\n"
    "RefFileOption!0\r\n"
    "NrReffile!0\r\n"
    "SaveReport!0\r\n"
    "TempletFileName!/mallar/skola.docx\r\n";

// Gives each test the same report folder and English texts. The scratch folder is a member, so its
// path stays valid for as long as the settings point at it during a test.
class ReportGenerateTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // The generator's texts in English, as the checks below spell them.
    ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
    // Reset both here and in TearDown, because these tables are not owned by a session and would
    // otherwise carry one test's report into the next.
    ResetReportGeneratorTables();
    popt().Adress().Reports().Dir = folder.path().string();
    test::WriteFile(folder / "Kontor.QN7Report", kKontorReport);
    test::WriteFile(folder / "skola.QN7Report", kSkolaReport);
    // This extension begins with that of a report, so a listing that compared only the beginning
    // would wrongly include it.
    test::WriteFile(folder / "Staplar.QN7ReportDiagram", "not a report");
  }
  void TearDown() override {
    // The report tables are cleared before the base fixture is torn down, the reverse of the order
    // in SetUp.
    ResetReportGeneratorTables();
    test::StateTest::TearDown();
  }
  std::string Title() const { return popt().Language().Strings(4321); }

  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
};

TEST_F(ReportGenerateTest, TheListShowsEachStoredReportOnceWithoutItsExtension) {
  ReportGenerateSession s;
  s.Form_Load();
  EXPECT_EQ(s.view().Caption, Title());
  // Form_Load already gives the definition a default report name, before a report is picked.
  EXPECT_EQ(s.def().ReportName, "QN7Outfile.doc");
  s.Form_Activate();
  // The second activation checks that the list is rebuilt rather than appended to.
  s.Form_Activate();
  // Ordered without regard to case; the chart definition is no report.
  EXPECT_EQ(s.view().InstrucFileList, (std::vector<std::string>{"Kontor", "skola"}));
  EXPECT_TRUE(s.view().ArrowVisible);
  EXPECT_EQ(s.view().SelectHelp, "Select the report you want to generate");
  // Chart files are numbered from 1 and keep their extension, unlike the names in the report list.
  ASSERT_EQ(s.ReportDiagramNr(), 1);
  EXPECT_EQ(s.ReportDiagramFile(1), "Staplar.QN7ReportDiagram");
  ASSERT_EQ(s.view().NrOfDigChoise.size(), 26u);
  // The last of 26 rows reads 25, so a row's text equals its index when counted from 0, and index
  // 1 preselects one.
  EXPECT_EQ(s.view().NrOfDigChoise[25], "25");
  EXPECT_EQ(s.view().NrOfDigChoiseIndex, 1);

  const test::ScratchFolder empty;
  popt().Adress().Reports().Dir = empty.path().string();
  // The same session takes up the changed folder at its next activation, and both the reports and
  // the chart files of the old folder disappear.
  s.Form_Activate();
  EXPECT_TRUE(s.view().InstrucFileList.empty());
  EXPECT_FALSE(s.view().ArrowVisible);
  EXPECT_EQ(s.view().SelectHelp, "Add a new report by pressing the new button above!");
  EXPECT_EQ(s.ReportDiagramNr(), 0);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ReportGenerateTest, TheSeparatorListSelectsTheProgramsSeparator) {
  struct Case {
    const char* sign;
    int row;
  };
  // "¤" is code 164, 164 - 33 = 131; "!" code 33 the first row.
  for (const Case& c : {Case{"\u00A4", 131}, Case{"!", 0}, Case{"#", 2}}) {
    // The sign is set before the session is made, because Form_Load picks the row from it and must
    // leave the sign itself unchanged.
    appState().SplitSign = c.sign;
    ReportGenerateSession s;
    s.Form_Load();
    // A row is the character code minus 33, so "#" with code 35 is row 2, and the last of the 222
    // rows, 221, corresponds to code 254.
    EXPECT_EQ(s.view().SSignList.size(), 222u);
    EXPECT_EQ(s.view().SSignListIndex, c.row) << c.sign;
    EXPECT_EQ(appState().SplitSign, c.sign);
    EXPECT_TRUE(s.view().MNUSaveRIFEnabled);
  }
}

TEST_F(ReportGenerateTest, PickingAReportShowsWhatItMakesAndFrom) {
  ReportGenerateSession s;
  s.Form_Load();
  s.Form_Activate();
  s.InstrucFileList_Click(0);
  // A reference, so the checks after later clicks see the updated view.
  const ReportGenerateView& v = s.view();
  EXPECT_EQ(s.MyReportFile(), "Kontor");
  EXPECT_EQ(v.Caption, Title() + ":Kontor");
  EXPECT_FALSE(v.ArrowVisible);
  EXPECT_FALSE(v.SelectHelpVisible);
  EXPECT_EQ(v.InstLabel[0], "Creating a report from the template:");
  EXPECT_EQ(v.InstLabel[1], "Kontor");
  EXPECT_EQ(v.InstLabel[2], "Saving it in the file");
  EXPECT_EQ(v.InstLabel[3], "/ut Rapport.docx");
  EXPECT_TRUE(v.InstLabelVisible[3]);
  EXPECT_TRUE(v.EditEnabled && v.GenerateWEnabled && v.SelectedReportVisible);
  // The byte E5 in the file arrives as the character å, so the text is converted on reading.
  EXPECT_EQ(v.RefFile[0], "/p/Sk\u00E5la.QN7");
  EXPECT_EQ(v.RefFile[1], "/p/Hyresfast.QN7");
  // There are six places for simulation files; only as many as the report has are shown.
  EXPECT_EQ(v.RefFileVisible, (std::array<bool, 6>{true, true, false, false, false, false}));
  // Picking a report makes the separator on its first line the program's own, and the separator
  // list follows.
  EXPECT_EQ(appState().SplitSign, "#");
  EXPECT_EQ(s.view().SSignListIndex, 2);
  // The template does not exist here.
  EXPECT_FALSE(v.MNUGenerateEnabled);

  s.InstrucFileList_Click(1);
  // With SaveReport 0 the file name line is hidden and the user is told to save by hand.
  EXPECT_EQ(v.InstLabel[2], "You must save the report from word to an appropriate file name.");
  EXPECT_FALSE(v.InstLabelVisible[3]);
  EXPECT_EQ(v.RefFileVisible, (std::array<bool, 6>{}));
  EXPECT_EQ(appState().SplitSign, "!");

  // Its file deleted after the listing: the template of the definition read before is named.
  std::filesystem::remove(folder / "Kontor.QN7Report");
  // The list was not refreshed, so row 0 still names the deleted file. The failed read leaves the
  // skola definition in place.
  s.InstrucFileList_Click(0);
  EXPECT_EQ(v.InstLabel[0], "There is no valid template file!");
  EXPECT_FALSE(v.InstLabelVisible[1]);
  EXPECT_EQ(v.InstLabel[2], "The file is:");
  EXPECT_EQ(v.InstLabel[3], "/mallar/skola.docx");
  EXPECT_FALSE(v.EditEnabled || v.GenerateWEnabled || v.SelectedReportVisible);
  // A vanished file is reported in the labels alone, while a damaged one raises a message box.
  EXPECT_TRUE(boxes.Records().empty());

  s.InstrucFileNew_Click();
  EXPECT_EQ(s.MyReportFile(), "NewFile");
  // A new report starts from an empty definition: the skola template still held until now is gone.
  EXPECT_EQ(s.def().TempletFileName, "");
  EXPECT_EQ(s.def().TemplateVariableNr, 0);
  EXPECT_FALSE(v.InstrucFileMenuVisible);
}

TEST_F(ReportGenerateTest, ADamagedDefinitionIsRefusedAndLosesNothing) {
  ReportGenerateSession s;
  s.Form_Load();
  s.Form_Activate();
  s.InstrucFileList_Click(0);
  // The serialised form covers the definition and its free texts in one comparison. A fixed
  // separator keeps the result independent of the program's current one.
  const std::string before = ReportDefinitionFileBytes(s.def(), ReportFreeTextStore(), "#");
  // Four axis settings where the format has five.
  test::WriteFile(folder / "skola.QN7Report", "#\r\nGraphNr#1\r\nYax(1)#1#2#3#4\r\n");
  // The file was replaced after the listing, so row 1 now leads to the damaged content.
  s.InstrucFileList_Click(1);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find("skola.QN7Report"), std::string::npos);
  // The damaged file sets GraphNr before its faulty line, so a read applied line by line would
  // have changed these bytes.
  EXPECT_EQ(ReportDefinitionFileBytes(s.def(), ReportFreeTextStore(), "#"), before);
  EXPECT_EQ(appState().SplitSign, "#");
  // The caption drops the report name, and generating and editing are switched off, although the
  // earlier definition is still held.
  EXPECT_EQ(s.view().Caption, Title());
  EXPECT_FALSE(s.view().GenerateWEnabled);
  EXPECT_FALSE(s.view().EditEnabled);
}

TEST_F(ReportGenerateTest, ASeparatorInANameRefusesTheSaveUntilAnotherIsChosen) {
  // Each case plants the sign "@" in one kind of text; the first member is the message title
  // expected to tell where it was found.
  struct Case {
    const char* where;
    std::function<void(ReportDefinition&)> put;
  };
  const Case cases[] = {
      {"Name of template name nr 2", [](ReportDefinition& d) { d.TemplateVariableName(2) = "a@b"; }},
      {"Codestring of variable nr 2", [](ReportDefinition& d) { d.CodeVariable(2) = "31@"; }},
      {"Name of variable 2", [](ReportDefinition& d) { d.NameVariable(2) = "@"; }},
      {"Name of file nr 1", [](ReportDefinition& d) { d.RefFiles(1) = "/p/@.QN7"; }},
      {"Name of graph 1", [](ReportDefinition& d) { d.MallNameGraph(1) = "G@"; }},
      {"Infotext in graph 1 to staple 2 level 3", [](ReportDefinition& d) { d.LevelsRefText(1, 3, 2) = "@"; }},
  };
  // The list row is the code minus 33: "@" is 64 - 33 = 31, and "!" is 33 - 33 = 0.
  const int at = '@' - 33;
  const int bang = 0;
  for (const Case& c : cases) {
    // Without this reset, the text planted by the previous case could be found first and give the
    // wrong title.
    ResetReportGeneratorTables();
    appState().SplitSign = "!";
    ReportGenerateSession s;
    s.Form_Load();
    ReportDefinition& d = s.def();
    // The counts are raised so that each planted text lies among the entries in use: variable 2,
    // file 1, and graph 1 with 3 levels and 2 staples.
    d.TemplateVariableNr = 2;
    d.NrReffile = 1;
    d.GraphNr = 1;
    d.NrOfLevelsv(1) = 3;
    d.NrOfStapesv(1) = 2;
    // The last case writes LevelsRefText(1, 3, 2), which is graph, level, staple, while its title
    // names the staple before the level.
    c.put(d);
    boxes.Clear();
    s.SSignList_Click(at);
    ASSERT_EQ(boxes.Records().size(), 1u) << c.where;
    EXPECT_EQ(boxes.Records()[0].prompt, "The sign is found in a text of the report: change the text, or choose another sign.");
    EXPECT_EQ(boxes.Records()[0].title, c.where);
    // The clashing sign is still adopted; what is blocked is saving.
    EXPECT_EQ(appState().SplitSign, "@");
    EXPECT_FALSE(s.view().MNUSaveRIFEnabled);
    // The handler refuses by itself too, so calling it past the disabled menu item writes no file.
    EXPECT_FALSE(s.MNUSaveRIF_Click((folder / "x.QN7Report").string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "x.QN7Report"));
    s.SSignList_Click(bang);
    // The new sign occurs in none of the texts, so no further box appears and saving is possible
    // again.
    EXPECT_EQ(boxes.Records().size(), 1u);
    EXPECT_TRUE(s.view().MNUSaveRIFEnabled);
    EXPECT_EQ(appState().SplitSign, "!");
  }
}

TEST_F(ReportGenerateTest, SavingWritesAFileThatReadsBackEqualAndLeavesTheProjectUnchanged) {
  ReportGenerateSession s;
  s.Form_Load();
  s.Form_Activate();
  s.InstrucFileList_Click(0);
  // Cleared just before saving, so that a change mark set by the save itself would show.
  appState().Pl_InputChanged = false;
  const std::filesystem::path path = folder / "Kopia.QN7Report";
  ASSERT_TRUE(s.MNUSaveRIF_Click(path.string()));
  EXPECT_FALSE(appState().Pl_InputChanged);
  // The file is read into a separate definition, which leaves the session's own as the reference
  // to compare with.
  auto back = std::make_unique<ReportDefinition>();
  ReportFreeTexts texts;
  const ReportFileReadResult read = ReadReportDefinitionFile(path, *back, texts);
  ASSERT_TRUE(read.ok) << read.why;
  // The reader reports the separator it found, here the one adopted when Kontor was picked.
  EXPECT_EQ(read.splitSign, "#");
  EXPECT_EQ(back->NrReffile, 2);
  EXPECT_EQ(back->RefFiles(1), "/p/Sk\u00E5la.QN7");
  EXPECT_EQ(back->ReportName, "Rapport.docx");
  EXPECT_EQ(back->TemplateVariableName(1), "V1");
  EXPECT_EQ(back->NrVariable(1), 151);
  // Both sides are serialised with the same separator, so a difference can only come from their
  // contents.
  EXPECT_EQ(ReportDefinitionFileBytes(*back, texts, "#"), ReportDefinitionFileBytes(s.def(), ReportFreeTextStore(), "#"));
  // Cancelled dialog: nothing written, no message.
  EXPECT_FALSE(s.MNUSaveRIF_Click(""));
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ReportGenerateTest, SimulationFilesAreAddedDeletedAndReplacedInTheirOrder) {
  ScriptedDialogs dialogs;
  // The dialogs are shared by the program, so the previous ones are kept and put back at the end,
  // before the local object goes out of scope.
  CommonDialogs* previous = setCommonDialogs(&dialogs);
  ReportGenerateSession s;
  s.Form_Load();
  const std::vector<std::string> none;
  // Cancel adds nothing, without a message.
  s.AddSimulation_Click();
  // No file was queued, so the scripted dialog behaves as cancelled.
  EXPECT_EQ(s.view().RefFileList, none);
  for (const char* f : {"/p/a/A.QN7", "/p/b/B.QN7", "/p/b/B.QN7"}) {
    dialogs.QueueOpen(f);
    s.AddSimulation_Click();
  }
  // The same file twice is two rows.
  EXPECT_EQ(s.view().RefFileList, (std::vector<std::string>{"/p/a/A.QN7", "/p/b/B.QN7", "/p/b/B.QN7"}));
  // The project folder follows the file picked last, here the one in /p/b.
  EXPECT_EQ(popt().Adress().Project().Dir, "/p/b");
  ASSERT_FALSE(dialogs.Records().empty());
  // Record 0 belongs to the cancelled dialog; record 1 is the first that returned a file.
  EXPECT_EQ(dialogs.Records()[1].file.title, popt().Language().Strings(220));
  EXPECT_EQ(dialogs.Records()[1].file.filter, popt().Language().Strings(214));
  EXPECT_EQ(dialogs.Records()[1].file.flags, 4100);

  s.DelSimulation_Click(-1);  // nothing selected
  EXPECT_TRUE(boxes.Records().empty());
  boxes.QueueAnswer(vbNo);
  s.DelSimulation_Click(0);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Do you want to delete the file /p/a/A.QN7?");
  EXPECT_EQ(boxes.Records()[0].title, "Delete");
  // After No the three files remain, so the next click asks about the same row again.
  EXPECT_EQ(s.def().NrReffile, 3);
  boxes.QueueAnswer(vbYes);
  s.DelSimulation_Click(0);
  // The rows below the deleted one move up in order, and the two equal paths both remain.
  EXPECT_EQ(s.view().RefFileList, (std::vector<std::string>{"/p/b/B.QN7", "/p/b/B.QN7"}));

  // Row 2 while two files stand: a third path stored that the list does not show.
  dialogs.QueueOpen("/p/c/C.QN7");
  s.RefFileGet_Click(2);
  // Row 2, counted from 0, is stored as file 3. The count stays at 2, which is why the list leaves
  // the path out while the single field shows it.
  EXPECT_EQ(s.def().RefFiles(3), "/p/c/C.QN7");
  EXPECT_EQ(s.def().NrReffile, 2);
  EXPECT_EQ(s.view().RefFileList.size(), 2u);
  EXPECT_EQ(s.view().RefFile[2], "/p/c/C.QN7");

  // The report list's browse button sets the same reference; its message shows the dialog's
  // initial folder, empty before any save.
  boxes.Clear();
  dialogs.QueueOpen("/p/r/Ref.QN7");
  s.Command1_Click(1);
  EXPECT_EQ(s.def().ReferenceFile, "/p/r/Ref.QN7");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "");

  // A full list refuses the next file before asking for it.
  s.def().NrReffile = ReportDefinition::kLastEntry;
  // Taken before the click, so an unchanged number proves that no dialog was opened.
  const std::size_t asked = dialogs.Records().size();
  s.AddSimulation_Click();
  EXPECT_EQ(dialogs.Records().size(), asked);
  EXPECT_EQ(s.def().NrReffile, 999);
  // One box came from the browse button above, the other from the refusal of the full list.
  EXPECT_EQ(boxes.Records().size(), 2u);
  setCommonDialogs(previous);
}

TEST_F(ReportGenerateTest, AChosenTemplateMustBeADocxThatExists) {
  ScriptedDialogs dialogs;
  CommonDialogs* previous = setCommonDialogs(&dialogs);
  ReportGenerateSession s;
  s.Form_Load();
  const std::filesystem::path docx = folder / "mall" / "Mall.docx";
  std::filesystem::create_directories(docx.parent_path());
  // Two bytes do not make a document, yet the template is accepted below: generating is enabled
  // without looking at the content.
  test::WriteFile(docx, "PK");
  s.TempletFileBrows_Click();  // cancelled
  EXPECT_EQ(s.def().TempletFileName, "");
  dialogs.QueueOpen(folder / "gammal.doc");
  s.TempletFileBrows_Click();
  ASSERT_EQ(boxes.Records().size(), 1u);
  // Finding the text at position 0 tests that the message starts with it; what follows is left
  // open.
  EXPECT_EQ(boxes.Records()[0].prompt.rfind(popt().Language().Strings(9771), 0), 0u);
  EXPECT_EQ(s.def().TempletFileName, "");
  EXPECT_FALSE(s.view().MNUGenerateEnabled);
  dialogs.QueueOpen(docx);
  s.TempletFileBrows_Click();
  EXPECT_EQ(s.def().TempletFileName, docx.string());
  EXPECT_EQ(popt().Adress().Project().Dir, docx.parent_path().string());
  EXPECT_TRUE(s.view().MNUGenerateEnabled);
  // Record 0 is the cancelled dialog, 1 the refused .doc and 2 the accepted .docx.
  EXPECT_EQ(dialogs.Records()[2].file.title, "Get template");
  EXPECT_EQ(dialogs.Records()[2].file.flags, 4100);
  // Typed by hand: a missing file cannot be generated from.
  s.TempletFileName_Change(docx.string() + "x");
  // The check runs again for a typed path, so generating is switched off although the template
  // browsed before was valid.
  EXPECT_FALSE(s.view().MNUGenerateEnabled);
  setCommonDialogs(previous);
}

TEST_F(ReportGenerateTest, AnOverlayIsCentredWithItsCaptionsInTheGaps) {
  // 8895 x 5895 in 12660 x 7665: top (7665 - 5895) / 2 = 885, left (12660 - 8895) / 2 = 1882.5;
  // captions 295 high, the upper at 295, the lower at 7665 - 590 = 7075.
  ReportGenerateSession s;
  // The arguments after the name are the overlay's width and height, then the window's width and
  // height.
  ReportOverlayPlacement p = s.SetHidePlog("SelecDir", 8895, 5895, 12660, 7665);
  EXPECT_EQ(p.caption, "SelecDir1");
  EXPECT_DOUBLE_EQ(p.top, 885);
  EXPECT_DOUBLE_EQ(p.left, 1882.5);
  EXPECT_DOUBLE_EQ(p.captionTop, 295);
  EXPECT_DOUBLE_EQ(p.captionHeight, 295);
  EXPECT_DOUBLE_EQ(p.lowerTop, 7075);
  // Opened again over itself: depth 2; one close empties the stack.
  p = s.SetHidePlog("SelecDir", 8895, 5895, 12660, 7665);
  // The number at the end of the caption is the depth of the stack, and the same overlay may lie
  // on it more than once.
  EXPECT_EQ(p.caption, "SelecDir2");
  s.CloseOverlays();
  EXPECT_EQ(s.PanelTop(), 0);
  EXPECT_FALSE(s.Hide_allVisible());
  // Taller than the window: at the top, captions zero high.
  p = s.SetHidePlog("VariableSelectPanel", 14000, 9000, 12660, 7665);
  // Centring would give (7665 - 9000) / 2 = -667.5 from the top and (12660 - 14000) / 2 = -670
  // from the left; both are held at 0.
  EXPECT_DOUBLE_EQ(p.top, 0);
  EXPECT_DOUBLE_EQ(p.left, 0);
  EXPECT_DOUBLE_EQ(p.captionHeight, 0);
  // The stack holds 99 overlays; further pushes keep the depth.
  for (int i = 0; i < 120; ++i) p = s.SetHidePlog("SelecDir", 1, 1, 10, 10);
  EXPECT_EQ(s.PanelTop(), 99);
  // Once the stack is full, the caption keeps the top number too.
  EXPECT_EQ(p.caption, "SelecDir99");

  s.SelecDirOk_Click("/srv/rapporter");
  EXPECT_EQ(s.def().SaveArea, "/srv/rapporter");
  // Choosing a folder closes all 99 overlays at once, not just the one on top.
  EXPECT_EQ(s.PanelTop(), 0);

  // The flag decides which path the message is about: true reports the folder in the second
  // argument, false the address in the third. An address starting with // gets a hint on how to
  // write it instead.
  EXPECT_EQ(ReportFolderUnreachableText(true, "/media/usb", "//srv/x"), "The folder cannot be read: /media/usb");
  EXPECT_EQ(ReportFolderUnreachableText(false, "/", "//srv/x"), "The address cannot be reached: write \\\\ instead of //.");
  EXPECT_EQ(ReportFolderUnreachableText(false, "/", "\\\\srv\\x"), "The address cannot be reached: \\\\srv\\x");
}

TEST_F(ReportGenerateTest, TheSummarySaysWhatGeneratingWillDo) {
  struct Case {
    bool save;
    const char* T;
    const char* F;
    const char* N;
    const char* expected;
  };
  // The template is asked for first, even when nothing is to be saved. The folder and then the
  // file name are required only when the report is saved.
  const Case cases[] = {
      {false, "", "/ut", "r.docx", "You must add the name of the Template file"},
      {false, "m.docx", "", "",
       "The report will be as the word file m.docx The result file will not be saved. Do this manually"},
      {true, "", "/ut", "r.docx", "You must add the name of the Template file"},
      {true, "m.docx", "", "r.docx", "You must add data in pos Name of map where the file is stored"},
      {true, "m.docx", "/ut", "", "You must add data in pos Name of reportfile"},
      {true, "m.docx", "/ut", "r.docx",
       "The report will be as the word file m.docx The result file will be saved in the library /ut The reportfile "
       "will be r.docx"},
  };
  ReportGenerateSession s;
  s.Form_Load();
  for (const Case& c : cases) {
    s.def().SaveReport = c.save ? 1 : 0;
    s.def().SaveArea = c.F;
    s.def().ReportName = c.N;
    // The template goes in last, through its change handler, because the other values are written
    // directly to the definition and the description has to be composed from all of them.
    s.TempletFileName_Change(c.T);
    EXPECT_EQ(s.view().Description, c.expected) << c.save << c.T << c.F << c.N;
  }
  s.Help_Click(0);
  const std::string help = s.view().HelpTextr;
  EXPECT_TRUE(s.view().HelpVieWPVisible);
  // Twelve line feeds separate thirteen lines; the text ends without one.
  EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 12);
  // The first line has 33 characters, and CR LF makes 35. The closing words checked next are 18
  // characters long.
  EXPECT_EQ(help.substr(0, 35), "Here you can select type of data:\r\n");
  EXPECT_EQ(help.substr(help.size() - 18), "the staple diagram");
  s.HelpOk_Click();
  EXPECT_FALSE(s.view().HelpVieWPVisible);
}

}  // namespace
}  // namespace qn7
