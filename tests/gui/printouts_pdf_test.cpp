// The input and result pages of the print selection and the co-run file list, printed to the PDF
// printer after a real run of the office type building: pages and paper by pdfinfo, texts by
// pdftotext, pictures by pdftoppm under the screenshots' printing folder.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calc/run_driver.h"
#include "gui/envelope_window_fixture.h"
#include "gui/pdf_print_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "model/input/bv_input.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiPrintoutsPdf : public test::PdfPrintTest {};

TEST_F(GuiPrintoutsPdf, ASelectionJobPrintsTheConstructionResultAndPowerPagesAsOneDocument) {
  const fs::path pdf = Pdf("urval.pdf");
  for (const Integer sheet : {14, 20, 24}) {
    SetSheetSelected(sheet, 1);
    SetSheetAuto(sheet, 0);
  }
  PrintSelectedSheets();
  EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, 3);
  EXPECT_NEAR(facts.widthPt, 595.3, 1.0);
  EXPECT_NEAR(facts.heightPt, 841.9, 1.0);
  const std::string text = PdfText(pdf);
  // In the order of the sheets: construction, result page, power dimensioning.
  const std::size_t construction = text.find(T(821));
  const std::size_t result = text.find("Resultat");
  const std::size_t power = text.find(T(2412));
  ASSERT_NE(construction, std::string::npos);
  ASSERT_NE(result, std::string::npos);
  ASSERT_NE(power, std::string::npos);
  EXPECT_LT(construction, result);
  EXPECT_LT(result, power);
  EXPECT_NE(text.find(T(3579)), std::string::npos);
  // Every page numbered by its place in the job.
  EXPECT_NE(text.find("(3)"), std::string::npos);
  EXPECT_EQ(Pictures(pdf, "selection_job"), 3u);
}

TEST_F(GuiPrintoutsPdf, TheCoRunFileListPrintsItsTwoPages) {
  BvInput& bv = Bv();
  bv.Bv_ZonAntalTime = 5;
  bv.Bv_ZonAntalArea = 9;
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 9; ++j) bv.Bv_BatchFiler.at(i, j).Filname = "zon" + std::to_string(i) + std::to_string(j);
  formSheetCoRunLinks().BatchZoneArea = [](Integer) { return 1200.0f; };
  const fs::path pdf = Pdf("fillista.pdf");
  const ResultOutputLinks& links = resultOutputLinks();
  ASSERT_TRUE(static_cast<bool>(links.PrintBatch));
  ASSERT_TRUE(PreparePrinter());
  links.PrintBatch();
  CurrentPrinter().EndDoc();
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_EQ(test::ReadPdfInfo(pdf).pages, 2);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("zon11 (1200m²)"), std::string::npos);
  EXPECT_NE(text.find("zon59 (1200m²)"), std::string::npos);
  EXPECT_NE(text.find(T(2492)), std::string::npos);  // the second page's title
  EXPECT_EQ(Pictures(pdf, "co_run_file_list"), 2u);
}

}  // namespace
}  // namespace qn7::gui
