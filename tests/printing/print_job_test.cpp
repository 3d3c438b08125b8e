#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/recording_printer_fixture.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

class PrintJobTest : public test::RecordingPrinterTest {
 protected:
  void TearDown() override {
    sheetPrintouts() = {};
    RecordingPrinterTest::TearDown();
  }
  // A sheet of `pages` framed pages titled "<sheet>.<page>", counted as `counted` pages.
  static void InstallSheet(Integer sheet, int pages, double counted, double countedWithAuto) {
    SheetPrintout& s = sheetPrintouts()[static_cast<size_t>(sheet)];
    s.pageCount = [=](Integer autoValue) { return autoValue != 0 ? countedWithAuto : counted; };
    s.print = [=](Integer, Integer) {
      for (int p = 1; p <= pages; ++p) {
        if (p > 1) SheetPageBreak();
        PrintBlankett(std::to_string(sheet) + "." + std::to_string(p), 1, std::string(), false);
      }
    };
  }
  static void Choose(Integer sheet, Integer autoValue = 0) {
    SetSheetSelected(sheet, 1);
    SetSheetAuto(sheet, autoValue);
  }
  // Title and footer text of every page of the last document.
  std::vector<std::pair<std::string, std::string>> Pages() const {
    std::vector<std::pair<std::string, std::string>> pages;
    for (const CanvasPage& page : printer_->Documents().back().pages) {
      std::string title, footer;
      for (const CanvasOp& op : page.ops) {
        if (const auto* t = std::get_if<TextOp>(&op)) {
          if (t->text.find('.') != std::string::npos && t->text.size() <= 5) title = t->text;
          if (t->text.rfind("QN7 2017", 0) == 0) footer = t->text;
        }
      }
      pages.emplace_back(title, footer);
    }
    return pages;
  }
  ScriptedMessageBoxes boxes_;
};

TEST_F(PrintJobTest, AJobPrintsTheChosenSheetsInOrderAsOneDocumentNumberingEveryPage) {
  InstallSheet(3, 1, 1, 1);
  InstallSheet(7, 3, 3, 3);
  InstallSheet(9, 1, 1, 1);     // not chosen
  InstallSheet(15, 1, 1.2, 1.2);  // 30 thermal-bridge groups: 1.2 pages
  InstallSheet(23, 1, 1, 0);    // Auto set and nothing to print: skipped
  Choose(15);
  Choose(3);
  Choose(7);
  Choose(23, 1);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  // 1 + 3 + 1.2 = 5.2 pages, rounded where the fraction is added: 5, on every footer.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"3.1", "QN7 2017 sida 1 (5)"}, {"7.1", "QN7 2017 sida 2 (5)"}, {"7.2", "QN7 2017 sida 3 (5)"},
      {"7.3", "QN7 2017 sida 4 (5)"}, {"15.1", "QN7 2017 sida 5 (5)"}};
  EXPECT_EQ(Pages(), expected);
  EXPECT_EQ(popt().prints().ActivePrint, 0);
  EXPECT_GT(popt().prints().Scale_X1, 0);  // prepared once for the job
  // The job's counters end with it: a page printed on its own afterwards has no page number.
  EXPECT_EQ(printState().PrintPageNr, 0);
  EXPECT_EQ(printState().PrintPageTotal, 0);
  const std::size_t before = printer_->Documents().size();
  PrintBlankett("9.9", 1, std::string(), false);
  printer_->EndDoc();
  ASSERT_EQ(printer_->Documents().size(), before + 1);
  EXPECT_EQ(Pages(), (std::vector<std::pair<std::string, std::string>>{{"9.9", "QN7 2017"}}));
}

TEST_F(PrintJobTest, NothingChosenOrNothingBuiltPrintsNoDocument) {
  PrintSelectedSheets();
  EXPECT_TRUE(printer_->Documents().empty());
  EXPECT_GT(popt().prints().Scale_X1, 0);  // the printer is still prepared
  Choose(4);  // a sheet whose printout is not built: no page, no document
  EXPECT_DOUBLE_EQ(SheetPageCount(4, 0), 0);
  PrintSelectedSheets();
  EXPECT_TRUE(printer_->Documents().empty());
  EXPECT_EQ(printState().PrintPageTotal, 0);
}

TEST_F(PrintJobTest, ThePreviewJobDrawsPagesOnThePreviewPageAndNothingReachesThePrinter) {
  InstallSheet(7, 3, 3, 3);
  Choose(7);
  popt().prints().preview = true;
  popt().prints().Scale_X1 = 1;
  popt().prints().Scale_Y1 = 1;
  popt().prints().Max_X = 19.7f;
  popt().prints().Max_Y = 28.35f;
  PrintSelectedSheets();
  EXPECT_TRUE(printer_->Documents().empty());
  EXPECT_TRUE(printer_->CurrentPage().ops.empty());
  EXPECT_EQ(PreviewPage().FinishedPages().size(), 3u);  // the page breaks are preview pages
}

TEST_F(PrintJobTest, ASheetOutsideTheSelectionIsTold) {
  PrintSheet(40, -1);
  ASSERT_EQ(boxes_.Prompts(), std::vector<std::string>{"You have tried to print a sheet width PageNr=40 and ActSubPageNr=-1"});
}

TEST_F(PrintJobTest, TheSimplifiedGraphicSheetPrintsItsFrame) {
  popt().Language().SetStrings(3613, "Grafisk indata");
  InstallBuiltSheetPrintouts();
  Choose(26);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  bool title = false;
  for (const TextOp& t : Texts()) title = title || t.text == "Grafisk indata";
  EXPECT_TRUE(title);
}

// The architecture text of a building without bodies or facade data holds its empty counts only
// ("Number of facade data: 0"): with Auto it is neither counted nor printed; without Auto the
// user asked for it and gets its page.
TEST_F(PrintJobTest, WithAutoTheGraphicInputOfABuildingNeverDrawnIsLeftOut) {
  InstallBuiltSheetPrintouts();
  ASSERT_EQ(ProjectArchFile().CubeNr, 0);
  ASSERT_EQ(ProjectArchFile().FasadeDataNr(), 0);
  EXPECT_EQ(SheetPageCount(27, 1), 0.0);
  Choose(27, 1);
  PrintSelectedSheets();
  EXPECT_TRUE(printer_->Documents().empty());
  EXPECT_EQ(SheetPageCount(27, 0), 1.0);
  Choose(27, 0);
  PrintSelectedSheets();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  EXPECT_EQ(printer_->Documents().back().pages.size(), 1u);
}

}  // namespace
}  // namespace qn7
