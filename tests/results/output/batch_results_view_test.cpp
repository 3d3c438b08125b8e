/*
 * Checks the batch view from entry, through its printout buttons, to the return to the co-run's
 * project. The fixture swaps the program's output links for callbacks that append to one log, so a
 * test reads there which links ran, in what order and on which basis. Printed documents collect in
 * a recording printer, and message boxes take their answers from a queue filled before the click.
 * Links, printer and saved check state outlive a test, so SetUp and TearDown must bracket each
 * one.
 */
#include "results/output/batch_results_view.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/file_command_fixture.h"
#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

constexpr const char* kAllMenus[] = {"MNUFile", "MNUEdit", "MNUFile_id", "MNUEDit_m15",
                                     "MNULoc",  "MNUBuilding", "MNUData", "MNUHelp_aboat"};

class BatchView : public test::FileCommandFixture {
 protected:
  void SetUp() override {
    FileCommandFixture::SetUp();
    // Copied before the assignments below replace the links. The new callbacks capture this
    // fixture, so they must be gone before it is destroyed; TearDown puts the copy back.
    programLinks = resultOutputLinks();
    for (const char* menu : kAllMenus) grunden->Add(menu, "Menu");
    res->Add("BatchVeiw", "PictureBox").visible = false;
    res->Add("HelpMenu", "PictureBox");
    popt().Language().SetStrings(3232, "Samkörning");
    popt().Language().SetStrings(2762, "Ingen skrivare");
    popt().Language().SetStrings(2773, "Utskriften misslyckades");
    ResultOutputLinks& links = resultOutputLinks();
    links.AktivateProj = [this](Integer a, Integer b) {
      log.push_back("AktivateProj " + std::to_string(a) + " " + std::to_string(b));
    };
    links.ShowProgramOptions = [this] { log.push_back("options"); };
    links.ShowCoRunWindow = [this] { log.push_back("co-run"); };
    links.ShowAbout = [this] { log.push_back("about"); };
    links.ExitProgram = [this] { log.push_back("exit"); };
    // Any other pair of frame and page values logs "prepare?", which fails the tests that compare
    // the whole log.
    links.PreparePrinter = [this](Integer, Long frame, Integer, Long page) {
      log.push_back(frame == 0xE0E0E0 && page == 0xFFFFFF ? "prepare" : "prepare?");
    };
    // The basis is logged as it stands when the link runs, which shows that the button set it
    // beforehand. The text reaches the printer before the throw, so a failure leaves a document
    // already begun.
    links.PrintResultsTable = [this](Integer) {
      log.push_back("results " + std::to_string(popt().ResPer_m2));
      CurrentPrinter().Print("resultat");
      if (failures > 0) {
        --failures;
        throw RuntimeError(482, "Printer error");
      }
    };
    links.PrintBatch = [this] {
      log.push_back("batch " + std::to_string(popt().ResPer_m2));
      CurrentPrinter().Print("samkörning");
    };
    SetPrinterList(PrinterListing{{"Kontorsskrivare"}, "Kontorsskrivare"});
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    BatchSavedFigureCheck() = 0;
  }
  void TearDown() override {
    // The program's own links, installed once a process, for the tests after these.
    resultOutputLinks() = programLinks;
    SetPrinterList(PrinterListing{});
    SetCurrentPrinter(nullptr);
    BatchSavedFigureCheck() = 0;
    FileCommandFixture::TearDown();
  }
  // The cast is to a reference, so it throws std::bad_cast if another kind of printer is current.
  const RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }
  bool Checked() const { return grunden->Value("MNUHelp_ShowResInSiff") != 0; }

  // Results printouts still to fail. It is counted down before the throw, so with 1 the first
  // attempt fails and a retry succeeds.
  int failures = 0;
  ResultOutputLinks programLinks;
};

TEST_F(BatchView, LoadReducesTheMenusAndTheReturnBringsThemBackButEdit) {
  popt().Batch_minne = false;
  grunden->SetValue("MNUHelp_ShowResInSiff", -1);
  EnterCoRunView(BatchSavedFigureCheck());
  EXPECT_TRUE(Checked());
  for (const char* menu : kAllMenus) EXPECT_FALSE(grunden->Visible(menu)) << menu;
  EXPECT_TRUE(appState().CoRunShowing);

  // Changed while the view shows, so that the check mark can come back on return only from the
  // state saved on entry: -1 saved, 0 here, -1 again after Cancel_Click.
  grunden->SetValue("MNUHelp_ShowResInSiff", 0);
  Cancel_Click(0);
  EXPECT_TRUE(Checked());  // the state saved before the batch view
  EXPECT_FALSE(appState().CoRunShowing);
  for (const char* menu : kAllMenus) EXPECT_EQ(grunden->Visible(menu), std::string(menu) != "MNUEdit") << menu;
  EXPECT_FALSE(res->Visible("BatchVeiw"));
  // Entry 9 of the co-run table is empty: nothing is read or calculated.
  EXPECT_FALSE(Logged("AktivateProj -1 -1"));
  EXPECT_EQ(pointers.back(), kPointerDefault);
}

// With Batch_minne set, entering does not store the current -1. The saved state is still the 0
// from SetUp, and the return writes that 0 to the menu.
TEST_F(BatchView, WhileTheCoRunMemoryIsSetTheSavedCheckStateIsKept) {
  popt().Batch_minne = true;
  grunden->SetValue("MNUHelp_ShowResInSiff", -1);
  EnterCoRunView(BatchSavedFigureCheck());
  Cancel_Click(0);
  // Nothing was saved since the window was made: the check mark goes.
  EXPECT_FALSE(Checked());
}

TEST_F(BatchView, TheReturnReadsRegistersAndCalculatesTheCoRunsProject) {
  const std::string project = ProjectFile("Samkorning.qn7", 333.0f);
  // The name is held in the same input data that reading the project fills, so the area of 333
  // afterwards shows that the data were replaced.
  Bv().Bv_BatchFiler(1, 1).Filname = project;
  Cancel_Click(0);
  EXPECT_EQ(Bv().Bv_Totalyta, 333.0f);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, project);
  EXPECT_EQ(appState().Ps_SaveFile, project);
  EXPECT_EQ(popt().ProjectFileMemory(1), project);
  EXPECT_TRUE(Logged("AktivateProj -1 -1"));
}

TEST_F(BatchView, AReturnProjectThatCannotBeReadChangesNothing) {
  OpenProjectWithUnsavedEdit();
  const std::string own = appState().Ps_AktuelProjectFile;
  // Slot 1 names the open project beforehand, so a return that registered its path before reading
  // the file would show in the check below.
  popt().SetProjectFileMemory(1, own);
  // The first path has no file, the second a damaged one. An area still at 240 means that neither
  // left partly read data behind.
  for (const std::string& path : {Path("Borta.qn7"), DamagedFile("Trasig.qn7")}) {
    SCOPED_TRACE(path);
    Bv().Bv_BatchFiler(1, 1).Filname = path;
    Cancel_Click(0);
    EXPECT_EQ(appState().Ps_AktuelProjectFile, own);
    EXPECT_EQ(appState().Ps_SaveFile, own);
    EXPECT_EQ(popt().ProjectFileMemory(1), own);
    EXPECT_EQ(Bv().Bv_Totalyta, 240.0f);
    EXPECT_FALSE(Logged("AktivateProj -1 -1"));
  }
}

// Buttons 1 to 4 log one entry each, in the order clicked; 7 and -1 add nothing, so the log ends
// at four entries.
TEST_F(BatchView, TheOtherButtonsOpenTheirWindowsAndUnknownIndexesDoNothing) {
  for (Integer i : {1, 2, 3, 4, 7, -1}) Knappar_Click(i);
  EXPECT_EQ(log, (std::vector<std::string>{"options", "co-run", "about", "exit"}));
}

TEST_F(BatchView, EachPrintoutSetsItsScaleAndBasisAndEndsOneDocument) {
  struct Case {
    Integer button;
    const char* printed;
    Integer resPerM2;
  };
  // Button 0 comes first and leaves the basis at 0, so button 5 has to change it to 1 before its
  // link logs "results 1".
  for (const Case& c : {Case{0, "results 0", 0}, Case{5, "results 1", 1}, Case{6, "batch 1", 1}}) {
    SCOPED_TRACE(c.button);
    log.clear();
    appState().DiagramType = -2;
    // Documents add up over the three passes, so each pass compares with its own starting count.
    const std::size_t before = Printer().Documents().size();
    Knappar_Click(c.button);
    EXPECT_EQ(log, (std::vector<std::string>{"prepare", c.printed}));
    EXPECT_EQ(popt().ResPer_m2, c.resPerM2);
    EXPECT_EQ(popt().prints().Scale_X1, 1.0f);
    EXPECT_EQ(popt().prints().Scale_Y1, 1.0f);
    EXPECT_EQ(popt().prints().ActivePrint, 0);
    EXPECT_EQ(appState().DiagramType, -2);
    EXPECT_EQ(Printer().Documents().size(), before + 1);
    EXPECT_EQ(pointers.back(), kPointerDefault);
  }
}

TEST_F(BatchView, WithoutPrintersOnlyTheMessageShows) {
  SetPrinterList(PrinterListing{});
  // The empty log shows that the command stops before the printer is even prepared.
  Knappar_Click(0);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Ingen skrivare"}));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Printer().Documents().empty());
}

TEST_F(BatchView, AFailedPrintoutAsksAndAbortOrIgnoreEndTheCommandOnly) {
  for (const int answer : {vbAbort, vbIgnore}) {
    SCOPED_TRACE(answer);
    failures = 1;
    boxes.Clear();
    boxes.QueueAnswer(answer);
    log.clear();
    // Set as if a printout were under way, so the 0 checked below must come from the command's
    // clean-up after the failure.
    popt().prints().ActivePrint = -1;
    Knappar_Click(5);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].title, "Res.samman");
    // A search from the end limited to position 0 is a prefix test: the prompt must start with
    // string 2773 and a line break, whatever error text follows.
    EXPECT_EQ(boxes.Records()[0].prompt.rfind("Utskriften misslyckades\n", 0), 0u);
    EXPECT_FALSE(Logged("exit"));
    EXPECT_EQ(popt().prints().ActivePrint, 0);
    // The half-printed document is not sent.
    EXPECT_TRUE(Printer().Documents().empty());
    EXPECT_EQ(pointers.back(), kPointerDefault);
  }
}

TEST_F(BatchView, RetryPrintsThePressedButtonAgain) {
  failures = 1;
  boxes.QueueAnswer(vbRetry);
  Knappar_Click(5);
  // Retry starts from the preparation again, not from the failed link. The first attempt's text is
  // dropped, so one document is left.
  EXPECT_EQ(log, (std::vector<std::string>{"prepare", "results 1", "prepare", "results 1"}));
  ASSERT_EQ(Printer().Documents().size(), 1u);
}

TEST_F(BatchView, AClickOnTheHelpTextHidesTheHelpPanel) {
  HelpText_Click(1);
  EXPECT_FALSE(res->Visible("HelpMenu"));
}

}  // namespace
}  // namespace qn7
