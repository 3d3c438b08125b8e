// The input sheets of the print selection (internal loads, climate-control system, extra
// electricity users, schedules) and the material list printed for the office type building
// to the PDF printer: pages by pdfinfo, texts by pdftotext, PNGs of every page by pdftoppm.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "model/envelope/material_library.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "printing/printing_links.h"
#include "printing/u_value_material_print.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiInputSheetsPdf : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    ReadShippedOffice("svenska");
    InstallPrintingLinks();
    InstallQtPrinting();
    SetCurrentPrinter(std::make_unique<QtPrinter>());
    CurrentPrinter().SelectDevice(PdfPrinterName());
    ASSERT_TRUE(dir_.isValid());
  }
  void TearDown() override {
    sheetPrintouts() = {};
    SetDefaultFontMetrics(nullptr);
    SetFontListProvider(nullptr);
    SetPrinterListProvider(nullptr);
    SetPrinterFactory(nullptr);
    SetCurrentPrinter(nullptr);
    EnvelopeWindowTest::TearDown();
  }
  fs::path In(const std::string& name) const { return fs::path(dir_.path().toStdString()) / name; }
  static fs::path PrintingShots() { return fs::path(Shots().path().toStdString()) / "printing"; }
  static std::string PdfText(const fs::path& pdf) {
    return test::RunTool("pdftotext -layout '" + pdf.string() + "' - 2>&1");
  }

  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs scope_{dialogs_};
  ScriptedMessageBoxes boxes_;
};

TEST_F(GuiInputSheetsPdf, TheInputSheetsOfTheOfficePrintAsOneDocumentOfTheCountedPages) {
  const fs::path pdf = In("indata.pdf");
  dialogs_.QueueSave(pdf);
  const Integer sheets[] = {17, 18, 19, 23};
  double counted = 0;
  for (Integer s : sheets) {
    SetSheetSelected(s, 1);
    counted += SheetPageCount(s, 0);
  }
  PrintSelectedSheets();
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, static_cast<int>(counted));
  EXPECT_NEAR(facts.widthPt, 595.3, 1.0);
  EXPECT_NEAR(facts.heightPt, 841.9, 1.0);
  const std::string text = PdfText(pdf);
  for (Integer n : {2561, 3336, 817, 886}) {
    const std::string title = popt().Language().Strings(n);
    EXPECT_NE(text.find(title.substr(0, 10)), std::string::npos) << n << "\n" << text;
  }
  // The internal loads' kinds and their foot stand on the first page.
  for (Integer n : {2642, 2643, 2644, 2573}) {
    EXPECT_NE(text.find(popt().Language().Strings(n)), std::string::npos) << n;
  }
  EXPECT_EQ(test::RenderPdfPages(pdf, PrintingShots(), "input_sheets").size(), static_cast<size_t>(counted));
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(GuiInputSheetsPdf, TheMaterialListPrintsToThePdfPrinter) {
  const fs::path pdf = In("material.pdf");
  dialogs_.QueueSave(pdf);
  MaterialSpec m;
  m.Name = "Mineralull";
  m.Types = 1;
  m.Lambda = 0.037f;
  m.Thickness = 95;
  Material().SetLists(0, m);
  Material().NrOfMaterial = 1;
  ASSERT_TRUE(PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF));
  PrintUValue();
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, 1);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Mineralull"), std::string::npos) << text;
  EXPECT_NE(text.find("037"), std::string::npos) << text;
  EXPECT_EQ(text.find("&"), std::string::npos) << text;  // headings lose their access-key marks
  EXPECT_EQ(test::RenderPdfPages(pdf, PrintingShots(), "material_list").size(), 1u);
  resetMaterial();
}

// Long room-type names (one of words, one a single word longer than the column) wrap inside the
// room left of the figures, in both languages: every letter of each name on the page between its
// room type's title and first row, none at or past the "Dag" column, no word on another, and set
// no smaller than a reader reads (6 points: a word's box at least 5 points high).
TEST_F(GuiInputSheetsPdf, LongRoomTypeNamesWrapInsideTheirColumnOfTheInternalLoads) {
  const std::vector<std::string> names = {
      "Kontorsrum med öppet landskap och konferensrum i hela byggnadens östra flygel",
      "Korridorerförbindelsegångarnasutrymmenochtrapphusen"};
  const auto letters = [](std::string text) {
    std::erase(text, ' ');
    return text;
  };
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    ReadShippedOffice(language);
    Lv().Ll_Max_rumstyper = 2;
    for (std::size_t k = 0; k < names.size(); ++k) Ps().Ps_Typename.at(static_cast<int>(k + 1)) = names[k];
    const fs::path pdf = In(std::string("internal_loads_") + language + ".pdf");
    dialogs_.QueueSave(pdf);
    SetSheetSelected(17, 1);
    PrintSelectedSheets();
    EXPECT_FALSE(test::RenderPdfPages(pdf, PrintingShots(), std::string("internal_loads_") + language, 100).empty());
    const test::PdfLayout layout = test::ReadPdfLayout(pdf);
    test::ExpectNoWordOnAnother(layout);
    const std::string day = popt().Language().Strings(1022), night = popt().Language().Strings(1023);
    const std::string title = popt().Language().Strings(2641), firstRow = popt().Language().Strings(2642);
    double dayColumn = 1e9;
    std::vector<const test::PdfWord*> titles, rows;
    for (const test::PdfWord& w : layout.words) {
      if (w.page != 1) continue;
      if (w.text == day) dayColumn = std::min(dayColumn, w.xMin);
      if (title.rfind(w.text + " ", 0) == 0) titles.push_back(&w);
      if (firstRow.rfind(w.text, 0) == 0) rows.push_back(&w);
    }
    ASSERT_EQ(titles.size(), names.size());
    ASSERT_EQ(rows.size(), names.size());
    ASSERT_LT(dayColumn, 1e9);
    for (std::size_t k = 0; k < names.size(); ++k) {
      std::string printed;
      for (const test::PdfWord& w : layout.words) {
        if (w.page != 1 || w.yMin < titles[k]->yMax - 1 || w.yMax > rows[k]->yMin + 1) continue;
        if (w.text == day || w.text == night) continue;
        printed += w.text;
        EXPECT_LT(w.xMax, dayColumn) << "\"" << w.text << "\" runs into the day column";
        EXPECT_GE(w.yMax - w.yMin, 5.0) << "\"" << w.text << "\" is too small to read";
      }
      EXPECT_EQ(printed, letters(names[k]));
    }
  }
}

}  // namespace
}  // namespace qn7::gui
