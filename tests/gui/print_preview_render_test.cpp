// The preview page against the paper: sheets drawn onto the preview page and printed to the PDF
// printer after a real run of the office type building, the preview painted as a sheet of its
// paper and the PDF rendered by pdftoppm at the same resolution, compared pixel by pixel; and a
// job over every sheet the print selection offers, read back from its one PDF.
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/envelope_window_fixture.h"
#include "gui/pdf_print_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "gui/shots.h"
#include "model/envelope/um_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "printing/construction_print.h"
#include "printing/diagram_routines.h"
#include "printing/form_sheet.h"
#include "printing/pages/u_value_pages.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "printing/result_diagrams.h"
#include "printing/results_table_print.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// At 150 dpi the printer's 4-pixel lines (600 dpi) are a whole pixel wide in both renderings.
constexpr double kRenderDpi = 150;

// What two renderings of a sheet share: the size, the bounding box of what is drawn (any pixel
// not pure white) and the map of inked cells. Strokes of one printer pixel come out black from
// the PDF's rasteriser and light grey from the preview's, and either may put a line a pixel to
// the other side of a cell border; so a cell of 8 x 8 pixels (1.4 mm at 150 dpi) counts as inked
// when any of its pixels is, and as matched when the other rendering has ink within 2 pixels of
// it. A raster picture comes out of the PDF with a faint compression halo round its strokes, so
// the cells are also compared with pixels from 240 on counted as white, and the closer of the
// two comparisons counts.
constexpr int kInkCell = 8;
constexpr int kInkSlack = 2;
constexpr int kWhiteLevels[] = {255, 240};

struct InkFacts {
  int width = 0, height = 0;
  int left = 0, top = 0, right = -1, bottom = -1;
  // Inked pixels above and to the left of each corner, (width + 1) x (height + 1): whether a
  // rectangle holds ink is four lookups, where the comparisons ask it for every cell.
  std::vector<std::int32_t> inkBefore;
  long inkedCells = 0;
  // Any ink in the rectangle [x0, x1) x [y0, y1).
  bool Any(int x0, int y0, int x1, int y1) const {
    x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(width, x1), y1 = std::min(height, y1);
    if (x0 >= x1 || y0 >= y1) return false;
    const auto at = [this](int x, int y) { return inkBefore[static_cast<std::size_t>(y) * (width + 1) + x]; };
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) > 0;
  }
};

InkFacts InkOf(const QImage& image, int whiteLevel = 255) {
  // The pixels as QImage::pixel gives them, read a row at a time.
  const QImage argb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32);
  InkFacts f;
  f.width = argb.width();
  f.height = argb.height();
  f.left = argb.width();
  f.top = argb.height();
  const std::size_t stride = static_cast<std::size_t>(f.width) + 1;
  f.inkBefore.assign(stride * (static_cast<std::size_t>(f.height) + 1), 0);
  for (int y = 0; y < f.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    const std::int32_t* above = &f.inkBefore[static_cast<std::size_t>(y) * stride];
    std::int32_t* here = &f.inkBefore[static_cast<std::size_t>(y + 1) * stride];
    std::int32_t inRow = 0;
    for (int x = 0; x < f.width; ++x) {
      // qGray's weights, written out: the test code is unoptimised, and this runs for every pixel.
      const QRgb p = row[x];
      if ((((p >> 16) & 0xff) * 11 + ((p >> 8) & 0xff) * 16 + (p & 0xff) * 5) / 32 < static_cast<QRgb>(whiteLevel)) {
        ++inRow;
        f.left = std::min(f.left, x);
        f.right = std::max(f.right, x);
        f.top = std::min(f.top, y);
        f.bottom = std::max(f.bottom, y);
      }
      here[x + 1] = above[x + 1] + inRow;
    }
  }
  for (int y = 0; y < f.height; y += kInkCell)
    for (int x = 0; x < f.width; x += kInkCell) f.inkedCells += f.Any(x, y, x + kInkCell, y + kInkCell) ? 1 : 0;
  return f;
}

// Cells inked in one rendering with no ink of the other near them, as a share of the cells
// either inks.
double DifferingCellShare(const InkFacts& a, const InkFacts& b) {
  long differing = 0;
  long inked = 0;
  const int w = std::min(a.width, b.width);
  const int h = std::min(a.height, b.height);
  for (int y = 0; y < h; y += kInkCell) {
    for (int x = 0; x < w; x += kInkCell) {
      const bool inA = a.Any(x, y, x + kInkCell, y + kInkCell);
      const bool inB = b.Any(x, y, x + kInkCell, y + kInkCell);
      if (!inA && !inB) continue;
      ++inked;
      const int x0 = x - kInkSlack, y0 = y - kInkSlack, x1 = x + kInkCell + kInkSlack, y1 = y + kInkCell + kInkSlack;
      if ((inA && !b.Any(x0, y0, x1, y1)) || (inB && !a.Any(x0, y0, x1, y1))) ++differing;
    }
  }
  return inked > 0 ? static_cast<double>(differing) / static_cast<double>(inked) : 1.0;
}

// The preview page painted as the sheet it stands for: white paper, the drawing area at its
// place on it.
QImage RenderSheet(const CanvasPage& page) {
  const double px = kRenderDpi / 1440.0;
  QImage image(static_cast<int>(std::lround(page.sheet.paperWidthTwips * px)),
               static_cast<int>(std::lround(page.sheet.paperHeightTwips * px)), QImage::Format_RGB32);
  image.fill(Qt::white);
  // As the PDF writer hands it on: at the drawing's own coordinates, not moved to pixel centres.
  QPainter painter(&image);
  PaintPage(painter, page,
            QRectF(page.sheet.offsetXTwips * px, page.sheet.offsetYTwips * px, page.widthTwips * px, page.heightTwips * px),
            false);
  return image;
}

class GuiPrintPreviewRender : public test::PdfPrintTest {
 protected:
  // The sheet drawn on the preview page, then printed as one document to the PDF printer; the
  // preview's pages and the PDF's page PNGs.
  std::vector<CanvasPage> PreviewThenPrint(const std::string& name, const std::function<void()>& draw) {
    PrinterProp& p = popt().prints();
    p.preview = true;
    EXPECT_TRUE(PreparePrinter());
    draw();
    std::vector<CanvasPage> preview = PreviewPage().FinishedPages();
    if (!PreviewPage().CurrentPage().ops.empty()) preview.push_back(PreviewPage().CurrentPage());
    p.preview = false;
    pdf_ = Pdf(name + ".pdf");
    EXPECT_TRUE(PreparePrinter());
    draw();
    CurrentPrinter().EndDoc();
    return preview;
  }

  // Each preview page against the PDF's page of the same place: the same size within a pixel,
  // the drawing's bounding box within 2 px (0.34 mm) on every side, and at most 1 % of the inked
  // cells inked in only one of them (glyph edges of the two rasterisers stay well below it; a
  // missing frame or table, a block moved by a cell or texts at another size are far above it).
  void ExpectRendersAlike(const std::vector<CanvasPage>& preview, const std::string& name, double tolerance = 0.01) {
    const std::vector<fs::path> pngs = RenderPdf(name + "_pdf");
    rendered_ = pngs;
    ASSERT_EQ(pngs.size(), preview.size());
    for (std::size_t i = 0; i < preview.size(); ++i) {
      SCOPED_TRACE(name + " page " + std::to_string(i + 1));
      const QImage shown = RenderSheet(preview[i]);
      const fs::path shot = ShotFolder() / (name + "_preview-" + std::to_string(i + 1) + ".png");
      SaveShot(shown, QString::fromStdString(shot.string()));
      const QImage printed(QString::fromStdString(pngs[i].string()));
      ASSERT_FALSE(printed.isNull());
      const InkFacts a = InkOf(shown);
      const InkFacts b = InkOf(printed);
      EXPECT_LE(std::abs(a.width - b.width), 1);
      EXPECT_LE(std::abs(a.height - b.height), 1);
      ASSERT_GT(b.inkedCells, 500);  // the page holds a drawing
      EXPECT_LE(std::abs(a.left - b.left), 2);
      EXPECT_LE(std::abs(a.top - b.top), 2);
      EXPECT_LE(std::abs(a.right - b.right), 2);
      EXPECT_LE(std::abs(a.bottom - b.bottom), 2);
      double share = 1.0;
      for (int level : kWhiteLevels)
        share = std::min(share, level == 255 ? DifferingCellShare(a, b)
                                             : DifferingCellShare(InkOf(shown, level), InkOf(printed, level)));
      EXPECT_LT(share, tolerance) << a.inkedCells << " and " << b.inkedCells << " cells inked";
    }
  }
  // The PDF's pages by pdftoppm at the comparison's resolution, page order.
  std::vector<fs::path> RenderPdf(const std::string& prefix) const {
    return test::RenderPdfPages(pdf_, ShotFolder(), prefix, static_cast<int>(kRenderDpi));
  }
  // The text of each page, page 1 first: the whole document read once and cut after the form
  // feed that ends each page, which is what a read of the page alone gives (twice 31 reads of
  // one document before).
  static std::vector<std::string> PageTexts(const fs::path& pdf) {
    const std::string all = test::PdfTextOf(pdf);
    std::vector<std::string> pages;
    for (std::size_t from = 0, feed; (feed = all.find('\f', from)) != std::string::npos; from = feed + 1)
      pages.push_back(all.substr(from, feed + 1 - from));
    return pages;
  }

  fs::path pdf_;
  // The PDF's pages the last comparison rendered, for a test's own look at them.
  std::vector<fs::path> rendered_;
};

TEST_F(GuiPrintPreviewRender, TheResultsTableTheConstructionPageAndAPowerDiagramRenderAsTheirPdfPages) {
  const std::vector<CanvasPage> table =
      PreviewThenPrint("render_results_table", [] { PrintResultsTable(popt().prints().preview); });
  ExpectRendersAlike(table, "render_results_table");

  const std::vector<CanvasPage> framed = PreviewThenPrint("render_construction", [] { PrintConstruction(); });
  ExpectRendersAlike(framed, "render_construction");

  const std::vector<CanvasPage> diagram = PreviewThenPrint("render_power_diagram", [] {
    PrintBlankett("Effektdiagram", 1, std::string(), false);
    PrinterProp& p = popt().prints();
    p.ActivePrint = 1;
    appState().DiagramPrintPlace = 1;
    appState().DiagramType = 1;
    appState().Pv_DayPart = 1;
    SetAutoDiagramScale();
    Integer pane = 1;
    Axlar(pane, 0xFFFFFF, 0, 0xE0E0E0);
    DrawBuilding(0, 0);
    p.ActivePrint = 0;
  });
  ExpectRendersAlike(diagram, "render_power_diagram");
  EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
}

// Every sheet with a printout, chosen without Auto: the pages come in sheet order, each numbered
// by its place in the job out of the job's total, all in the job's one document.
TEST_F(GuiPrintPreviewRender, AJobOverEverySheetPrintsThemInOrderNumberedInOneDocument) {
  struct Sheet {
    Integer number;
    int pages;
    std::string firstText;
  };
  std::vector<Sheet> sheets;
  // Each sheet's first page as it draws alone on the preview page: its page count and a text of
  // its own (the first that no other sheet's first page holds).
  popt().prints().preview = true;
  std::vector<std::vector<std::string>> firstTexts;
  for (Integer s = 0; s < kPrintSelectionSheets; ++s) {
    if (!sheetPrintouts()[static_cast<std::size_t>(s)].print) continue;
    ASSERT_TRUE(PreparePrinter());
    PrintSheet(s, -1);
    const std::vector<CanvasPage>& pages = PreviewPage().FinishedPages();
    ASSERT_FALSE(pages.empty()) << "sheet " << s;
    std::vector<std::string> texts;
    for (const CanvasOp& op : pages.front().ops)
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text.size() > 5) texts.push_back(t->text);
    sheets.push_back({s, static_cast<int>(pages.size()), ""});
    firstTexts.push_back(texts);
    EXPECT_DOUBLE_EQ(std::ceil(SheetPageCount(s, 0)), static_cast<double>(pages.size())) << "sheet " << s;
  }
  popt().prints().preview = false;
  ASSERT_GE(sheets.size(), 10u);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    for (const std::string& text : firstTexts[i]) {
      bool shared = false;
      for (std::size_t j = 0; j < sheets.size(); ++j)
        if (j != i && std::find(firstTexts[j].begin(), firstTexts[j].end(), text) != firstTexts[j].end()) shared = true;
      if (!shared && text.find("sida") == std::string::npos) {
        sheets[i].firstText = text;
        break;
      }
    }
  }
  int total = 0;
  for (const Sheet& s : sheets) {
    SetSheetSelected(s.number, 1);
    SetSheetAuto(s.number, 0);
    total += s.pages;
  }
  const fs::path pdf = Pdf("every_sheet.pdf");
  PrintSelectedSheets();
  EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  EXPECT_FALSE(fs::exists(fs::path(dir_.path().toStdString()) / "every_sheet-2.pdf"));  // one document
  EXPECT_EQ(test::ReadPdfInfo(pdf).pages, total);
  const std::vector<std::string> texts = PageTexts(pdf);
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(total));
  // A page without text fails as a read of that page alone does.
  const auto textOf = [&texts, &pdf](int page) {
    const std::string text = page <= static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(page - 1)] : "";
    if (text.find_first_not_of(" \t\r\n\f") == std::string::npos)
      ADD_FAILURE() << "pdftotext found no text on page " << page << " of " << pdf << ": " << test::PrintFontReport();
    return text;
  };
  int page = 1;
  for (const Sheet& s : sheets) {
    SCOPED_TRACE("sheet " + std::to_string(s.number));
    const std::string first = textOf(page);
    if (!s.firstText.empty()) {
      EXPECT_NE(first.find(s.firstText), std::string::npos) << s.firstText;
    }
    for (int k = 0; k < s.pages; ++k, ++page) {
      const std::string number = "sida " + std::to_string(page) + " (" + std::to_string(total) + ")";
      EXPECT_NE(textOf(page).find(number), std::string::npos) << number;
    }
  }
  EXPECT_EQ(test::RenderPdfPages(pdf, ShotFolder(), "every_sheet").size(), static_cast<std::size_t>(total));
}

// The page-form sheets after the office run: the bar charts, the heat generation's summary and
// units and the thermal bridges, each drawn on the preview page and printed to the PDF printer alike; their
// texts read back by pdftotext.
TEST_F(GuiPrintPreviewRender, ThePageFormSheetsRenderAsTheirPdfPagesAndCarryTheirTexts) {
  const Primärenergi& supply = *MyPrimEnergy();
  ASSERT_GE(supply.UnitNr, 1);
  const struct {
    Integer sheet;
    const char* name;
  } sheets[] = {{12, "render_energy_bars"},
                {13, "render_power_bars"},
                {28, "render_heat_summary"},
                {29, "render_heat_units"},
                {15, "render_thermal_bridges"}};
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.name);
    const std::vector<CanvasPage> pages = PreviewThenPrint(s.name, [&s] { PrintSheet(s.sheet, -1); });
    // 4 %: the lists' shrunk fonts (7.7 points) are hinted apart by the two rasterisers.
    ExpectRendersAlike(pages, s.name, 0.04);
    const std::string text = test::PdfTextOf(pdf_);
    if (s.sheet == 28) {
      EXPECT_EQ(pages.size(), 1u);
      for (Integer n : {3610, 4340, 4341, 4342}) EXPECT_NE(text.find(popt().Language().Strings(n)), std::string::npos) << n;
      EXPECT_NE(text.find(supply.Unit(1).Name), std::string::npos);
    }
    if (s.sheet == 29) {
      EXPECT_EQ(pages.size(), static_cast<std::size_t>(supply.UnitNr));
      EXPECT_NE(text.find(popt().Language().Strings(3611)), std::string::npos);
      for (Integer u = 1; u <= supply.UnitNr; ++u) EXPECT_NE(text.find(supply.Unit(u).Name), std::string::npos) << u;
    }
    if (s.sheet == 12 || s.sheet == 13) {
      EXPECT_NE(text.find(s.sheet == 12 ? "Stapeldiagram Energi" : "Stapeldiagram Effekt"), std::string::npos);
    }
    if (s.sheet == 15) {
      EXPECT_NE(text.find(popt().Language().Strings(3604)), std::string::npos);
      // The frame's right and bottom lines run whole in the preview and on paper: the lists and
      // the table keep off the printable area's edge, where those lines run.
      const std::vector<fs::path> pngs = rendered_;
      ASSERT_FALSE(pngs.empty());
      for (const QImage& image : {RenderSheet(pages[0]), QImage(QString::fromStdString(pngs[0].string()))}) {
        const InkFacts ink = InkOf(image);
        int right = 0, bottom = 0;
        for (int y = ink.top; y <= ink.bottom; ++y) right += ink.Any(ink.right - 1, y, ink.right + 1, y + 1) ? 1 : 0;
        for (int x = ink.left; x <= ink.right; ++x) bottom += ink.Any(x, ink.bottom - 1, x + 1, ink.bottom + 1) ? 1 : 0;
        EXPECT_GT(right, 0.98 * (ink.bottom - ink.top + 1));
        EXPECT_GT(bottom, 0.98 * (ink.right - ink.left + 1));
      }
    }
  }
  // The first unit as a heat pump: its page with the temperature and COP blocks.
  MyPrimEnergy()->Unit(1).Heater_TypeNr = 2;
  const std::vector<CanvasPage> pump = PreviewThenPrint("render_heat_pump", [] { PrintSheet(29, 1); });
  ASSERT_EQ(pump.size(), 1u);
  ExpectRendersAlike(pump, "render_heat_pump", 0.04);
  const std::string text = test::PdfTextOf(pdf_);
  EXPECT_NE(text.find("Prioritet Radiatorer"), std::string::npos);
  EXPECT_NE(text.find(popt().Language().Strings(5291)), std::string::npos);

  // The first unit as a solar collector: its designed panel with the views over it; and the
  // mean U-value summary page under the print selection's frame. One A4 page each (pdfinfo).
  MyPrimEnergy()->Unit(1).Heater_TypeNr = 3;
  const struct {
    const char* name;
    std::function<void()> draw;
    std::vector<std::string> texts;
  } bodies[] = {
      {"render_solar_collector", [] { PrintSheet(29, 1); }, {"Beräknad", "Solfångare", "vy från ovan", "horisontavskärmning"}},
      {"render_u_value_summary",
       [] {
         PrintBlankett(popt().Language().Strings(3614), 1, std::string(), false);
         PrintUval1Page().PrintPose(Um());
       },
       {popt().Language().Strings(3614), "Summa UA", "Söder Vägg"}},
  };
  for (const auto& b : bodies) {
    SCOPED_TRACE(b.name);
    const std::vector<CanvasPage> pages = PreviewThenPrint(b.name, b.draw);
    ASSERT_EQ(pages.size(), 1u);
    ExpectRendersAlike(pages, b.name, 0.04);
    const test::PdfFacts facts = test::ReadPdfInfo(pdf_);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_NEAR(facts.widthPt, 595.3, 1.0);
    EXPECT_NEAR(facts.heightPt, 841.9, 1.0);
    const std::string body = test::PdfTextOf(pdf_);
    for (const std::string& t : b.texts) EXPECT_NE(body.find(t), std::string::npos) << t;
  }
  EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
}

}  // namespace
}  // namespace qn7::gui
