/*
 * Prints small documents through the Qt printer into PDF files in a temporary folder and reads the
 * bytes back, counting pages and measuring their media boxes. A document reaches its file only
 * after EndDoc, so the checks on the file come after that call. The error cases expect a
 * RuntimeError with a given number and then look at what the failure left behind. The remaining
 * tests compare substituted fonts, the system's printer list and the installed Qt hooks with what
 * the machine offers.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "platform/printer.h"
#include "support/file_bytes.h"

namespace qn7::gui {
namespace {

using test::CountPdfPages;
using test::ReadFile;

// The media boxes of the pages, in points, in file order.
std::vector<std::pair<double, double>> MediaBoxes(const std::string& pdf) {
  static const std::regex box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  std::vector<std::pair<double, double>> sizes;
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box); it != std::sregex_iterator(); ++it) {
    // Upper corner minus lower corner, since a box need not start at the origin: [0 0 595 842]
    // gives 595 wide and 842 high.
    sizes.emplace_back(std::stod((*it)[3]) - std::stod((*it)[1]), std::stod((*it)[4]) - std::stod((*it)[2]));
  }
  return sizes;
}

// Every face a printout names prints in an installed face of its kind, so a PDF always carries
// its text; the message names the face the machine lacks.
TEST(GuiPlatformPrinter, EveryFaceThePrintoutsNamePrintsInAnInstalledFace) {
  for (const auto& [face, installed] : InstallPrintFontSubstitutes()) {
    EXPECT_FALSE(installed.empty()) << "no installed face for \"" << face << "\": " << test::PrintFontReport();
    if (installed.empty()) continue;
    // QFontInfo reports the face Qt really resolves to, while QFont::family would only repeat the
    // name asked for.
    EXPECT_EQ(QFontInfo(QFont(QString::fromStdString(face))).family().toStdString(), installed) << face;
  }
}

TEST(GuiPlatformPrinter, TwoPrinterPagesMakeAPdfOfTwoPages) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "utskrift.pdf";
  QtPrinter printer;
  printer.SetOutputFile(file);
  printer.SetDocumentName("Två sidor");
  // The scale mode comes before the drawing, so the coordinates below count as centimetres.
  printer.SetScaleMode(scale_mode::Centimetres);
  printer.Line(1, 1, 10, 5, MakeColour(255, 0, 0), LineForm::FilledBox);
  printer.SetCurrentX(1);
  printer.SetCurrentY(6);
  printer.Print("Sida 1");
  printer.NewPage();
  printer.Circle(5, 5, 3, MakeColour(0, 0, 255));
  printer.Print("Sida 2");
  printer.EndDoc();

  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string pdf = ReadFile(file);
  // A search from the end limited to position 0 matches only a prefix, so the signature must be
  // the file's first bytes.
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_EQ(CountPdfPages(pdf), 2);
  // A4 portrait: 595 x 842 points.
  for (const auto& [w, h] : MediaBoxes(pdf)) {
    // 210 mm / 25.4 x 72 = 595.3 points, and 297 mm gives 841.9.
    EXPECT_NEAR(w, 595.3, 1.0);
    EXPECT_NEAR(h, 841.9, 1.0);
  }
}

TEST(GuiPlatformPrinter, EveryPageKeepsItsOwnPaper) {
  QTemporaryDir dir;
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "blandat.pdf";
  QtPrinter printer;
  printer.SetOutputFile(file);
  printer.Line(0, 0, 1000, 1000);
  printer.SetOrientation(page_orientation::Landscape);  // from the next page on
  printer.NewPage();
  printer.Line(0, 0, 1000, 1000);
  printer.SetPaperSize(paper_size::A3);
  printer.SetOrientation(page_orientation::Portrait);
  printer.NewPage();
  printer.Line(0, 0, 1000, 1000);
  printer.EndDoc();

  const auto boxes = MediaBoxes(ReadFile(file));
  // Stops the test here on a wrong count, because the lines below index three boxes.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_LT(boxes[0].first, boxes[0].second);
  EXPECT_GT(boxes[1].first, boxes[1].second);
  EXPECT_NEAR(boxes[1].first, 841.9, 1.0);
  EXPECT_NEAR(boxes[2].first, 841.9, 1.0);  // A3 upright
  // Upright A3 is as wide as A4 lying down, 297 mm, so only the height of 420 mm tells the two
  // apart.
  EXPECT_NEAR(boxes[2].second, 1190.6, 1.0);
}

TEST(GuiPlatformPrinter, PdfOfADocumentIsWrittenWhole) {
  QTemporaryDir dir;
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "dok.pdf";
  RecordingPrinter recorder;
  recorder.Line(0, 0, 100, 100);
  recorder.EndDoc();
  SaveDocumentPdf(recorder.Documents().at(0), file);
  EXPECT_EQ(CountPdfPages(ReadFile(file)), 1);

  try {
    SaveDocumentPdf(CanvasDocument{}, std::filesystem::path(dir.path().toStdString()) / "tom.pdf");
    ADD_FAILURE() << "a document without pages was written";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 5);
  }
  // The refusal must not leave an empty or partial file behind.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path().toStdString()) / "tom.pdf"));
}

TEST(GuiPlatformPrinter, UnknownPrinterIsAPrinterError) {
  QtPrinter printer;
  // Selecting an unknown name stands outside the try block: the error is expected from EndDoc,
  // when the document is sent.
  printer.SelectDevice("Ingen sådan skrivare");
  printer.Line(0, 0, 100, 100);
  try {
    printer.EndDoc();
    ADD_FAILURE() << "printing to a printer that does not exist succeeded";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 482);
  }
  EXPECT_EQ(printer.Page(), 1);  // the printer is ready for the next document
  // The failed document's line must be dropped too, or it would turn up in the next printout.
  EXPECT_TRUE(printer.CurrentPage().ops.empty());
}

TEST(GuiPlatformPrinter, SystemPrinterListIsConsistent) {
  const PrinterListing listing = QtPrinterList().List();
  // A machine may have no default printer; an empty name is then accepted.
  if (!listing.defaultName.empty()) {
    EXPECT_NE(std::find(listing.names.begin(), listing.names.end(), listing.defaultName), listing.names.end());
  }
}

TEST(GuiPlatformPrinter, InstallingQtPrintingGivesTheProgramAQtPrinter) {
  InstallQtPrinting();
  EXPECT_NE(dynamic_cast<QtPrinter*>(&CurrentPrinter()), nullptr);
  EXPECT_NE(dynamic_cast<const QtFontMetrics*>(DefaultFontMetrics().get()), nullptr);
  const auto fonts = AvailableFonts();
  ASSERT_GE(fonts.size(), 3u);
  EXPECT_EQ(fonts[0], "Arial");
  EXPECT_EQ(std::count(fonts.begin(), fonts.end(), "Arial"), 1);
  // The installed hooks outlive this test, so they are cleared for the tests that run after it.
  SetDefaultFontMetrics(nullptr);
  SetFontListProvider(nullptr);
  SetPrinterListProvider(nullptr);
  SetPrinterFactory(nullptr);
  SetCurrentPrinter(nullptr);
}

}  // namespace
}  // namespace qn7::gui
