/*
 * Checks the printer through a RecordingPrinter, which keeps finished documents in memory. Drawing
 * calls add operations to the current page, NewPage closes that page, and EndDoc moves the pages
 * into Documents, where the tests inspect them. Paper, margins and scale decide the drawing area,
 * measured in twips unless a scale mode says otherwise. The printer list, font list, printer
 * factory and current printer are program-wide, so the fixture clears them after each test.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/runtime_error.h"

namespace qn7 {
namespace {

// Twips in a millimetre: 1440 to the inch over 25.4 mm, about 56.69. An A4 sheet 210 mm wide is
// thus about 11,906 twips.
constexpr double kMm = 1440 / 25.4;
constexpr Long kPrinterRed = MakeColour(255, 0, 0);

// Passes only when the action raises a RuntimeError with the given number. An action that returns
// normally is reported as a failure, and another exception type is not caught here.
void ExpectPrinterError(int number, const std::function<void()>& action) {
  try {
    action();
    ADD_FAILURE() << "no error raised, expected " << number;
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), number) << e.what();
  }
}

// Restores the program-wide printer list and printer after each test.
class PlatformPrinterTest : public ::testing::Test {
 protected:
  // Runs even when a test stops at a failed ASSERT. The factory must go because one test installs
  // a lambda that refers to its own local counter, which no longer exists by then.
  void TearDown() override {
    SetPrinterListProvider(nullptr);
    SetPrinterFactory(nullptr);
    SetCurrentPrinter(nullptr);
    SetFontListProvider(nullptr);
  }
};

TEST_F(PlatformPrinterTest, TwoPagesMakeOneDocument) {
  RecordingPrinter printer;
  printer.SetDocumentName("Energiberäkning");
  printer.SetCopies(2);
  EXPECT_EQ(printer.Page(), 1);
  printer.Line(0, 0, 1000, 1000, kPrinterRed);
  printer.NewPage();
  EXPECT_EQ(printer.Page(), 2);
  printer.SetCurrentX(500);
  printer.Print("Sida 2");
  EXPECT_TRUE(printer.Documents().empty());  // nothing leaves before EndDoc
  printer.EndDoc();

  ASSERT_EQ(printer.Documents().size(), 1u);
  const CanvasDocument& doc = printer.Documents()[0];
  EXPECT_EQ(doc.name, "Energiberäkning");
  EXPECT_EQ(doc.copies, 2);
  ASSERT_EQ(doc.pages.size(), 2u) << Dump(doc);
  ASSERT_EQ(doc.pages[0].ops.size(), 1u);
  // std::get throws when the operation is of another kind, so this also checks that a line was
  // recorded.
  EXPECT_EQ(std::get<LineOp>(doc.pages[0].ops[0]).pen.colour, kPrinterRed);
  ASSERT_EQ(doc.pages[1].ops.size(), 1u);
  EXPECT_EQ(std::get<TextOp>(doc.pages[1].ops[0]).text, "Sida 2");
  EXPECT_EQ(std::get<TextOp>(doc.pages[1].ops[0]).at.x, 500);
  EXPECT_EQ(printer.Page(), 1);  // the next document starts afresh
  EXPECT_TRUE(printer.CurrentPage().ops.empty());
}

TEST_F(PlatformPrinterTest, SameDrawingPrintsTheSamePages) {
  const auto print = [](RecordingPrinter& p) {
    p.SetScaleMode(scale_mode::Centimetres);
    p.Line(1, 1, 5, 5);
    p.NewPage();
    p.Circle(3, 3, 1);
    p.EndDoc();
  };
  RecordingPrinter a, b;
  print(a);
  print(b);
  ASSERT_EQ(a.Documents().size(), 1u);
  EXPECT_EQ(a.Documents()[0], b.Documents()[0]);
}

TEST_F(PlatformPrinterTest, DrawingAreaIsThePaperLessTheMargins) {
  RecordingPrinter p;
  EXPECT_EQ(p.PaperSize(), paper_size::A4);
  EXPECT_EQ(p.Orientation(), page_orientation::Portrait);
  EXPECT_NEAR(p.PaperWidthTwips(), 210 * kMm, 1e-9);
  EXPECT_NEAR(p.PaperHeightTwips(), 297 * kMm, 1e-9);
  // The default margins take 720 twips, half an inch, from each direction in total.
  EXPECT_NEAR(p.ScaleWidth(), 210 * kMm - 720, 1e-9);
  EXPECT_NEAR(p.ScaleHeight(), 297 * kMm - 720, 1e-9);
  EXPECT_DOUBLE_EQ(p.TwipsPerPixelX(), 2.4);  // 600 dots an inch

  // The order is left, top, right, bottom: the width loses 720 + 0 and the height 360 + 1440 =
  // 1800. Turning the sheet swaps the paper's sides but leaves each margin on its own side.
  p.SetMargins({720, 360, 0, 1440});
  p.SetOrientation(page_orientation::Landscape);
  EXPECT_NEAR(p.PaperWidthTwips(), 297 * kMm, 1e-9);
  EXPECT_NEAR(p.ScaleWidth(), 297 * kMm - 720, 1e-9);
  EXPECT_NEAR(p.ScaleHeight(), 210 * kMm - 1800, 1e-9);
  EXPECT_EQ(p.Sheet().offsetXTwips, 720);
  EXPECT_EQ(p.Sheet().offsetYTwips, 360);

  // A new paper size keeps the orientation, so A3 lies with its 420 mm side across.
  p.SetPaperSize(paper_size::A3);
  EXPECT_NEAR(p.PaperWidthTwips(), 420 * kMm, 1e-9);
  EXPECT_NEAR(p.PaperHeightTwips(), 297 * kMm, 1e-9);

  // In centimetres the area is measured in centimetres.
  p.SetScaleMode(scale_mode::Centimetres);
  // 420 mm is 42 cm and the 720 twips of margin are 1.27 cm, which leaves 40.73 cm.
  EXPECT_NEAR(p.ScaleWidth(), (420 * kMm - 720) / (10 * kMm), 1e-9);
}

TEST_F(PlatformPrinterTest, PaperChangeOnADrawnPageWaitsForTheNextPage) {
  RecordingPrinter p;
  p.Line(0, 0, 100, 100);
  // The current page already holds a line, so its sheet cannot turn. In the test above nothing was
  // drawn and the change took effect at once.
  p.SetOrientation(page_orientation::Landscape);
  EXPECT_EQ(p.Sheet().orientation, page_orientation::Portrait);
  p.NewPage();
  EXPECT_EQ(p.Sheet().orientation, page_orientation::Landscape);
  p.Line(0, 0, 100, 100);
  p.EndDoc();
  const auto& pages = p.Documents().at(0).pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_LT(pages[0].widthTwips, pages[0].heightTwips);
  EXPECT_GT(pages[1].widthTwips, pages[1].heightTwips);
  EXPECT_EQ(pages[1].sheet.orientation, page_orientation::Landscape);
}

TEST_F(PlatformPrinterTest, EndingAndAbandoningDocuments) {
  RecordingPrinter p;
  p.EndDoc();  // nothing drawn, nothing printed
  EXPECT_TRUE(p.Documents().empty());

  p.Line(0, 0, 10, 10);
  p.NewPage();
  p.EndDoc();  // the page begun by NewPage was never drawn on: no blank sheet at the end
  ASSERT_EQ(p.Documents().size(), 1u);
  EXPECT_EQ(p.Documents()[0].pages.size(), 1u);

  p.Line(0, 0, 10, 10);
  p.NewPage();
  p.Line(0, 0, 10, 10);
  // Drops the finished page as well as the current one and returns to page 1, so the EndDoc that
  // follows finds nothing to send.
  p.KillDoc();
  EXPECT_EQ(p.Page(), 1);
  p.EndDoc();
  EXPECT_EQ(p.Documents().size(), 1u);  // the abandoned pages never went out
}

TEST_F(PlatformPrinterTest, NewPageKeepsTheScaleAndFontAndMovesToTheCorner) {
  RecordingPrinter p;
  // The corners are (-1, 30) and (21, -1), so the height is -1 - 30 = -31 and y grows upwards. The
  // top left corner where a new page starts is therefore (-1, 30), not (0, 0).
  p.Scale(-1, 30, 21, -1);
  p.SetFontSize(14);
  p.SetCurrentX(10);
  p.SetCurrentY(10);
  p.NewPage();
  EXPECT_EQ(p.ScaleMode(), scale_mode::User);
  EXPECT_EQ(p.ScaleLeft(), -1);
  EXPECT_EQ(p.ScaleHeight(), -31);
  EXPECT_EQ(p.FontSize(), 14);
  EXPECT_EQ(p.CurrentX(), -1);
  EXPECT_EQ(p.CurrentY(), 30);
}

TEST_F(PlatformPrinterTest, PaperIsNeverWipedAndLinesAreInPrinterDots) {
  RecordingPrinter p;
  p.SetDrawWidth(4);
  p.Line(0, 0, 100, 100);
  p.Cls();
  p.SetBackColor(kPrinterRed);
  ASSERT_EQ(p.CurrentPage().ops.size(), 1u);
  // The draw width counts printer dots: 4 dots of 2.4 twips are 9.6 twips. The line is still there
  // after Cls, and the page stays white after the back colour is set.
  EXPECT_DOUBLE_EQ(std::get<LineOp>(p.CurrentPage().ops[0]).pen.widthTwips, 4 * 2.4);
  EXPECT_EQ(p.CurrentPage().background, kColourWhite);
}

TEST_F(PlatformPrinterTest, RefusesUnknownSettings) {
  RecordingPrinter p;
  ExpectPrinterError(380, [&] { p.SetOrientation(3); });
  ExpectPrinterError(380, [&] { p.SetPaperSize(0); });
  ExpectPrinterError(380, [&] { p.SetPaperSize(256); });
  ExpectPrinterError(380, [&] { p.SetCopies(0); });
  ExpectPrinterError(380, [&] { p.SetMargins({-1, 0, 0, 0}); });
  // A refused value leaves the earlier setting in place.
  EXPECT_EQ(p.PaperSize(), paper_size::A4);
  EXPECT_EQ(p.Copies(), 1);
}

TEST_F(PlatformPrinterTest, PaperCodes) {
  struct Case {
    Integer code;
    double w, h;
  };
  for (const Case tc : {Case{paper_size::Letter, 215.9, 279.4}, Case{paper_size::A3, 297, 420},
                        Case{paper_size::A4, 210, 297}, Case{paper_size::A5, 148, 210},
                        Case{paper_size::Legal, 215.9, 355.6}}) {
    const auto d = PaperSizeMm(tc.code);
    ASSERT_TRUE(d) << tc.code;
    EXPECT_DOUBLE_EQ(d->widthMm, tc.w) << tc.code;
    EXPECT_DOUBLE_EQ(d->heightMm, tc.h) << tc.code;
  }
  // An unknown code gives an empty result, not an error.
  EXPECT_FALSE(PaperSizeMm(999));
}

TEST_F(PlatformPrinterTest, PrinterListComesFromThePlatform) {
  // Without a provider the list is empty, not an error.
  EXPECT_TRUE(AvailablePrinters().names.empty());
  SetPrinterList({{"Kontor", "Plan 2 färg"}, "Plan 2 färg"});
  const PrinterListing listing = AvailablePrinters();
  EXPECT_EQ(listing.names, (std::vector<std::string>{"Kontor", "Plan 2 färg"}));
  EXPECT_EQ(listing.defaultName, "Plan 2 färg");
  RecordingPrinter p;
  EXPECT_EQ(p.DeviceName(), "Plan 2 färg");  // a new printer is the default one
  p.SelectDevice("Kontor");
  p.Line(0, 0, 1, 1);
  p.EndDoc();
  EXPECT_EQ(p.Documents().at(0).deviceName, "Kontor");
}

TEST_F(PlatformPrinterTest, FontsComeFromThePlatformList) {
  RecordingPrinter p;
  EXPECT_EQ(p.FontCount(), 3);
  EXPECT_EQ(p.Fonts(0), "Arial");
  SetFontListProvider([] { return std::vector<std::string>{"DejaVu Sans", "Liberation Serif"}; });
  // The same printer now shows the new list, so fonts are looked up when asked for and not stored
  // when the printer is made.
  EXPECT_EQ(p.FontCount(), 2);
  EXPECT_EQ(p.Fonts(1), "Liberation Serif");
  // With two fonts the valid indices are 0 and 1; both neighbours are refused.
  ExpectPrinterError(381, [&] { p.Fonts(2); });
  ExpectPrinterError(381, [&] { p.Fonts(-1); });
}

TEST_F(PlatformPrinterTest, ProgramPrinterComesFromTheFactory) {
  int made = 0;
  SetPrinterFactory([&] {
    ++made;
    return std::make_unique<RecordingPrinter>();
  });
  // Clears the current printer so that the next CurrentPrinter call has to ask the factory.
  SetCurrentPrinter(nullptr);
  Printer& first = CurrentPrinter();
  // The printer is made on first use and then kept, so the second call returns the same object and
  // the count stays at 1.
  EXPECT_EQ(&first, &CurrentPrinter());
  EXPECT_EQ(made, 1);
  first.SetOrientation(page_orientation::Landscape);
  SetCurrentPrinter(nullptr);
  // The landscape setting went with the old printer. This call makes a second one with default
  // settings, and the reference taken earlier must not be used any more.
  EXPECT_EQ(CurrentPrinter().Orientation(), page_orientation::Portrait);
  EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace qn7
