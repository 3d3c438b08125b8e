#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "common/app_state.h"
#include "model/input/bs_input.h"
#include "model/input/pv_input.h"
#include "model/results/fysikal_class.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "model/regulation/bbr_class.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/print_cells.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "printing/printing_links.h"
#include "printing/value_rows.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "printing/printout_fixture.h"

namespace qn7 {
namespace {

constexpr double kPrimCm = 1440.0 / 2.54;  // twips per centimetre

// An A4 recording printer in centimetres from the drawing area's corner, with the designed
// page's printable area at scale 1: page centimetres are printer centimetres.
class PrintPrimitivesTest : public test::PrintoutTest {
 protected:
  const std::vector<CanvasOp>& Ops() const { return printer_->CurrentPage().ops; }
  template <class Op>
  std::vector<Op> All() const {
    std::vector<Op> out;
    for (const CanvasOp& op : Ops())
      if (const auto* o = std::get_if<Op>(&op)) out.push_back(*o);
    return out;
  }
  // Boxes by fill: a white filled box is a fill, a black outline a frame, a white outline a clear.
  int Fills() const { return Count([](const RectOp& r) { return r.brush.style == fill_style::Solid && r.brush.colour == kColourWhite; }); }
  int Frames() const { return Count([](const RectOp& r) { return r.brush.style != fill_style::Solid && r.pen.colour == kColourBlack; }); }
  int Clears() const { return Count([](const RectOp& r) { return r.brush.style != fill_style::Solid && r.pen.colour == kColourWhite; }); }
  template <class F>
  int Count(F f) const {
    int n = 0;
    for (const RectOp& r : All<RectOp>()) n += f(r) ? 1 : 0;
    return n;
  }
  const TextOp* TextOf(const std::string& text) const {
    for (const CanvasOp& op : Ops())
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text) return t;
    return nullptr;
  }
};

// ---- Page coordinates, progress and sheet tables ------------------------------------------------

TEST_F(PrintPrimitivesTest, DeviceCoordinatesClampIntoThePrintableAreaAndWriteBack) {
  struct Case {
    double min, max, scale, x, clamped, device;
  } cases[] = {
      {1.4, 19.7, 2, 25, 19.69, 39.38},  // right of the area: Max - 0.01
      {1.4, 19.7, 2, 0, 1.41, 2.82},     // left of it: Min + 0.01
      {1.4, 19.7, 2, 5, 5, 10},          // inside: unchanged, times the scale
      {5, 5.01, 1, 3, 5.01, 5.01},       // narrower than 0.02: the lower bound wins
      {5, 5.01, 1, 9, 5.01, 5.01},
      {1.4, 19.7, 0, 0, 1.41, 0},        // a zero scale maps to 0 but still clamps
  };
  for (const Case& c : cases) {
    PrinterProp& p = popt().prints();
    p.Min_X = static_cast<Single>(c.min), p.Max_X = static_cast<Single>(c.max), p.Scale_X1 = static_cast<Single>(c.scale);
    p.Min_Y = p.Min_X, p.Max_Y = p.Max_X, p.Scale_Y1 = p.Scale_X1;
    double x = c.x, y = c.x;
    EXPECT_NEAR(DeviceX(x), c.device, 1e-4) << c.x;
    EXPECT_NEAR(x, c.clamped, 1e-5) << c.x;
    EXPECT_NEAR(DeviceY(y), c.device, 1e-4) << c.x;
    EXPECT_NEAR(y, c.clamped, 1e-5) << c.x;
  }
}

TEST_F(PrintPrimitivesTest, ProgressDrivesTheBarUpToTheSheetsLastCountAndStopsAtTheIntegerLimit) {
  std::vector<Single> shares;
  printProgressBar() = [&](Single share) { shares.push_back(share); };
  PrintState& s = printState();
  s.PrintProgressSheet = 3;
  popt().Count_Form_Max(3) = 4;
  StepPrintProgress();  // not driven: counts only
  EXPECT_EQ(s.PrintProgressCount, 1);
  EXPECT_TRUE(shares.empty());
  s.PrintProgressOn = 1;
  for (int i = 0; i < 4; ++i) StepPrintProgress();  // counts 2..5 of 4: the fifth keeps the bar
  EXPECT_EQ(shares, (std::vector<Single>{0.5f, 0.75f, 1.0f}));
  popt().Count_Form_Max(3) = 0;  // nothing reached yet: the bar stays
  StepPrintProgress();
  EXPECT_EQ(shares.size(), 3u);
  s.PrintProgressCount = 32767;
  StepPrintProgress();
  EXPECT_EQ(s.PrintProgressCount, 32767);
}

TEST_F(PrintPrimitivesTest, SheetTablesStoreChoicesAndRefuseSheetsBeyondFifty) {
  SetSheetSelected(0, 2);
  SetSheetAuto(50, 1);
  EXPECT_EQ(printState().SheetSelected[0], 2);
  EXPECT_EQ(printState().SheetAuto[50], 1);
  EXPECT_EQ(test::ErrorNumberOf([] { SetSheetAuto(51, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([] { SetSheetSelected(-1, 1); }), 9);
}

// ---- Printer preparation ---------------------------------------------------------------------

// A4 less the recording printer's 0.25-inch margins: 21.0 - 1.27 = 19.73 cm by 29.7 - 1.27 = 28.43 cm.
TEST_F(PrintPrimitivesTest, PreparationScalesTheDesignedPageToThePrinter) {
  struct Case {
    float xo, yo, xs, ys;
    Integer mm;
    double scaleX, scaleY, maxX, maxY;
  } cases[] = {
      {0, 0, 0, 0, 0, 19.73 / 19.7, 28.43 / 28.35, 19.7, 28.35},
      {1, 0.5f, 0.5f, 0.2f, 0, (19.73 + 1 + 0.5) / 19.7, (28.43 + 0.5 + 0.2) / 28.35, 19.7, 28.35},
      {-30, -40, 0, 0, 0, 1, 1, 19.7, 28.35},  // sums of 0 or less give factor 1
      {1, 0.5f, 0.5f, 0.2f, 1, 1, 1, 19.73 - 1 - 0.2, 28.43 - 0.5 - 0.2},  // true size
  };
  for (const Case& c : cases) {
    PrinterProp& p = popt().prints();
    p.Xo = c.xo, p.Yo = c.yo, p.Xs = c.xs, p.Ys = c.ys, p.mm_scale = c.mm;
    ASSERT_TRUE(PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF));
    EXPECT_NEAR(p.Scale_X1, c.scaleX, 1e-4);
    EXPECT_NEAR(p.Scale_Y1, c.scaleY, 1e-4);
    EXPECT_NEAR(p.Max_X, c.maxX, 1e-3);
    EXPECT_NEAR(p.Max_Y, c.maxY, 1e-3);
    EXPECT_FLOAT_EQ(p.Min_X, 1.4f);
    EXPECT_FLOAT_EQ(p.Min_Y, 0);
    // The page origin lies Xo right of and Yo below the drawing area's corner.
    EXPECT_NEAR(printer_->ToTwipsX(0), c.xo * kPrimCm, 0.5);
    EXPECT_NEAR(printer_->ToTwipsY(0), c.yo * kPrimCm, 0.5);
    EXPECT_EQ(printer_->DrawWidth(), 4);
  }
}

TEST_F(PrintPrimitivesTest, PreparationFindsTheFontOnceAndFallsBackToThePrintersFirst) {
  int lookups = 0;
  SetFontListProvider([&] {
    ++lookups;
    return std::vector<std::string>{"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"};
  });
  PrinterProp& p = popt().prints();
  p.FontName = "Zeta";
  p.Fontsize = 0;
  ASSERT_TRUE(PreparePrinter());
  EXPECT_EQ(printState().PrinterFontIndex, 5);
  EXPECT_EQ(printer_->FontName(), "Zeta");
  EXPECT_EQ(p.Fontsize, 12);  // 0 is no size: 12 is stored
  EXPECT_DOUBLE_EQ(printer_->FontSize(), 12);
  lookups = 0;
  ASSERT_TRUE(PreparePrinter());
  EXPECT_EQ(lookups, 2);  // the count and the remembered place: no scan
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  popt().Language().SetStrings(kPrintFontMissingText, " saknas");
  p.FontName = "Omega";
  ASSERT_TRUE(PreparePrinter());
  ASSERT_EQ(boxes_.Prompts(), std::vector<std::string>{"Omega saknas"});
  EXPECT_EQ(p.FontName, "Alfa");
  EXPECT_EQ(printer_->FontName(), "Alfa");
  SetFontListProvider(nullptr);
}

TEST_F(PrintPrimitivesTest, PrinterDialogIsAskedOnlyWhenChosenAndItsCancelStopsThePrintout) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  popt().SelectedPrinter = 0;
  EXPECT_TRUE(PreparePrinter());
  EXPECT_TRUE(dialogs.Records().empty());
  popt().SelectedPrinter = 1;
  PrintDialogResult chosen;
  chosen.cancelled = false;
  chosen.printerName = "Plan 2";
  chosen.copies = 2;
  dialogs.QueuePrint(chosen);
  EXPECT_TRUE(PreparePrinter());
  EXPECT_EQ(printer_->DeviceName(), "Plan 2");
  EXPECT_EQ(printer_->Copies(), 2);
  printer_->Print("halvvägs");
  popt().prints().Scale_X1 = 0;
  dialogs.QueueCancel(ScriptedDialogs::Kind::Print);
  EXPECT_FALSE(PreparePrinter());
  EXPECT_TRUE(printer_->CurrentPage().ops.empty());  // the open document is abandoned
  EXPECT_FLOAT_EQ(popt().prints().Scale_X1, 0);       // nothing prepared
  printer_->Print("ritat ändå");  // what the caller still draws is not delivered
  printer_->EndDoc();
  EXPECT_TRUE(printer_->Documents().empty());
  popt().SelectedPrinter = 0;
  ASSERT_TRUE(PreparePrinter());  // the next job prints again
  printer_->Print("nästa");
  printer_->EndDoc();
  EXPECT_EQ(printer_->Documents().size(), 1u);
}

TEST_F(PrintPrimitivesTest, PreviewPageIsPreparedAsThePaperAndKeepsThePrinterClean) {
  PrinterProp& p = popt().prints();
  p.Xo = 0.5f;
  ASSERT_TRUE(PreparePrinter());
  const Single paperScale = p.Scale_X1;
  p.preview = true;
  ASSERT_TRUE(PreparePrinter());
  EXPECT_FLOAT_EQ(p.Scale_X1, paperScale);
  EXPECT_EQ(PreviewPage().PaperSize(), printer_->PaperSize());
  EXPECT_DOUBLE_EQ(PreviewPage().FontSize(), p.Fontsize);  // no half-size font
  double x = 0, y = 1;
  PrintTextCell("Förhandsgranskning", "", x, y, 6, 0.5, 10, false, false, 1, 1);
  EXPECT_TRUE(printer_->CurrentPage().ops.empty());
  EXPECT_FALSE(PreviewPage().CurrentPage().ops.empty());
  EXPECT_EQ(printState().PrintProgressCount, 0);  // preview items are no print progress
}

// ---- Text cells and check boxes ----------------------------------------------------------------

TEST_F(PrintPrimitivesTest, TextCellFrameModesDrawFillsAndFramesAndClampTheCorner) {
  struct Case {
    double mode;
    int fills, frames;
    double xAfter;
    bool clampedBeforeText;  // mode 1 clamps in its fill, mode 2 only in its frame
  } cases[] = {{0, 0, 0, 0, false}, {1, 1, 1, 1.41, true}, {2, 1, 2, 1.41, false}, {3, 0, 0, 0, false}};
  for (const Case& c : cases) {
    printer_->KillDoc();
    double x = 0, y = 1;
    PrintTextCell("Rum", "21", x, y, 5, 0.5, 10, false, false, 1, c.mode);
    EXPECT_EQ(Fills(), c.fills) << c.mode;
    EXPECT_EQ(Frames(), c.frames) << c.mode;
    EXPECT_NEAR(x, c.xAfter, 1e-6) << c.mode;
    // The text starts one letter "O" in from the left edge, a span left of the area moved to it.
    const TextOp* t = TextOf("Rum : 21");
    ASSERT_NE(t, nullptr) << c.mode;
    const double start = c.clampedBeforeText ? 1.41 + printer_->TextWidth("O") : 1.4;
    EXPECT_NEAR(t->at.x, start * kPrimCm, 1) << c.mode;
  }
  printer_->KillDoc();
  double x = 2, y = 1;
  PrintTextCellNoClear("", "", x, y, 5, 0.5, 10, false, false, 1, 1);
  EXPECT_EQ(Fills(), 0);
  EXPECT_EQ(Clears(), 1);
  EXPECT_EQ(Frames(), 1);
  printer_->KillDoc();
  PrintPlainCell("Jan", x, y, 5, 0.5, 10, false, false, 1, 2);
  EXPECT_EQ(Fills(), 1);
  EXPECT_EQ(Frames(), 0);
  const RectOp fill = All<RectOp>().front();  // the inset rectangle
  EXPECT_NEAR(fill.rect.left, 2.05 * kPrimCm, 1);
  EXPECT_NEAR(fill.rect.right, 6.9 * kPrimCm, 1);
}

TEST_F(PrintPrimitivesTest, TextCellFontShrinksToFitAndStopsAtSizeTwo) {
  struct Case {
    double start, width, expected;
  } cases[] = {
      {9, 50, 9},   // fits as it is
      {9, 0.1, 2},  // never fits: 8, 7, ... stops at 2
      {1, 0.1, 1},  // starts at 1
      {0, 0.1, 1},  // 0 is size 1, one try
  };
  for (const Case& c : cases) {
    printer_->KillDoc();
    double x = 2, y = 2;
    PrintTextCell("Ett mycket långt namn", "och ett värde", x, y, c.width, 0.5, c.start, false, false, 1, 0);
    EXPECT_DOUBLE_EQ(printer_->FontSize(), c.expected) << c.start << " " << c.width;
  }
  // A text that fits at some size: the first size whose measured text is narrower than the cell.
  printer_->KillDoc();
  printer_->SetFontSize(6);
  const double width = printer_->TextWidth("Värme : 123") + 0.01;
  double x = 2, y = 2;
  PrintTextCell("Värme", "123", x, y, width, 0.5, 12, false, false, 1, 1);
  EXPECT_DOUBLE_EQ(printer_->FontSize(), 6);
  ASSERT_NE(TextOf("Värme : 123"), nullptr);
  // An empty value prints the label alone.
  printer_->KillDoc();
  PrintTextCell("Bara etikett", "", x, y, 10, 0.5, 10, false, false, 1, 1);
  EXPECT_NE(TextOf("Bara etikett"), nullptr);
  EXPECT_EQ(TextOf("Bara etikett : "), nullptr);
}

TEST_F(PrintPrimitivesTest, CheckBoxFieldDrawsSquareCrossAndLabelAlsoInPreview) {
  for (bool preview : {false, true}) {
    for (bool ticked : {false, true}) {
      popt().prints().preview = preview;
      RecordingPrinter& target = preview ? PreviewPage() : *printer_;
      target.SetScaleMode(scale_mode::Centimetres);
      target.KillDoc();
      double x = 2, y = 3;
      PrintCheckBoxField(ticked, "Egen DUT", "", x, y, 8, 0.5, 10, false, false, 1, 0);
      std::vector<RectOp> boxes;
      std::vector<LineOp> lines;
      bool label = false;
      for (const CanvasOp& op : target.CurrentPage().ops) {
        if (const auto* r = std::get_if<RectOp>(&op)) boxes.push_back(*r);
        if (const auto* l = std::get_if<LineOp>(&op)) lines.push_back(*l);
        if (const auto* t = std::get_if<TextOp>(&op); t && t->text == "Egen DUT") {
          label = true;
          EXPECT_NEAR(t->at.x, (2 + 0.4 + target.TextWidth("O")) * kPrimCm, 1);  // 0.8 h right of x
        }
      }
      ASSERT_EQ(boxes.size(), 1u);  // frame mode 0: the square alone
      EXPECT_NEAR(boxes[0].rect.left, 2.1 * kPrimCm, 1);
      EXPECT_NEAR(boxes[0].rect.top, 3.1 * kPrimCm, 1);
      EXPECT_NEAR(boxes[0].rect.right, 2.35 * kPrimCm, 1);
      EXPECT_NEAR(boxes[0].rect.bottom, 3.35 * kPrimCm, 1);
      ASSERT_EQ(lines.size(), ticked ? 2u : 0u);
      if (ticked) {
        EXPECT_GT(lines[0].pen.widthTwips, 3.5 * target.TwipsPerPixelX());  // 4 x the line width
      }
      EXPECT_TRUE(label);
    }
  }
}

// ---- Labelled text fields ------------------------------------------------------------------------

TEST_F(PrintPrimitivesTest, TextFieldShrinksBothSizesKeepingTheirRatio) {
  // 10/12 passes: 10/12, 9/11, ... 2/2, 1/1; a cell no text fits ends at 1/1.
  double x = 2, y = 2;
  FieldFonts f;
  f.labelSize = 10;
  f.valueSize = 12;
  PrintTextField("Effekt: ", "123", x, y, 0.01, 0.6, 1, 0, f);
  const TextOp* label = TextOf("Effekt: ");
  const TextOp* value = TextOf("123");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(value, nullptr);
  EXPECT_DOUBLE_EQ(label->font.size, 1);
  EXPECT_DOUBLE_EQ(value->font.size, 1);
  // Wide enough: the label in its font, the value directly behind it in its own.
  printer_->KillDoc();
  PrintTextField("Effekt: ", "123", x, y, 15, 0.6, 1, 0, f);
  label = TextOf("Effekt: ");
  value = TextOf("123");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(value, nullptr);
  EXPECT_DOUBLE_EQ(label->font.size, 10);
  EXPECT_DOUBLE_EQ(value->font.size, 12);
  printer_->SetFontSize(10);
  EXPECT_NEAR(value->at.x, (2 + printer_->TextWidth("OEffekt: ")) * kPrimCm, 1);
  EXPECT_EQ(TextOf(" : "), nullptr);  // no separator of its own
}

TEST_F(PrintPrimitivesTest, TextFieldPlacesTheSmallerFontAboveTheCentreAndClampsOnlyWhenFramed) {
  FieldFonts f;
  f.labelSize = 7;
  f.valueSize = 9;
  double x = 0.5, y = 2;
  PrintTextField("Fil", "A.qn7", x, y, 6, 1.0, 1, 0, f);
  EXPECT_DOUBLE_EQ(x, 0.5);  // no frame: not clamped, the label moved inside by the span fit
  const TextOp* label = TextOf("Fil");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->at.x, 1.4 * kPrimCm, 1);
  printer_->SetFontSize(9);
  const double h = printer_->TextHeight("O");
  EXPECT_NEAR(label->at.y, (2.5 - h) * kPrimCm, 1);  // from c - h to c
  const TextOp* value = TextOf("A.qn7");
  ASSERT_NE(value, nullptr);
  EXPECT_NEAR(value->at.y, (2.5 - h / 2) * kPrimCm, 1);  // centred on c
  printer_->KillDoc();
  PrintTextField("Fil", "A.qn7", x, y, 6, 1.0, 1, 1, f);
  EXPECT_NEAR(x, 1.41, 1e-6);
  // The header field centres its texts on y + 0.25 whatever the height, and keeps the frame's.
  printer_->KillDoc();
  double height = 3;
  x = 2;
  PrintHeaderField("Fil", "A.qn7", x, y, 6, height, 1, 1, f);
  EXPECT_DOUBLE_EQ(height, 0.5);
  value = TextOf("A.qn7");
  ASSERT_NE(value, nullptr);
  EXPECT_NEAR(value->at.y, (2.25 - h / 2) * kPrimCm, 1);
  bool frame = false;
  for (const RectOp& r : All<RectOp>())
    if (r.pen.colour == kColourBlack && std::abs(r.rect.top - 2 * kPrimCm) < 1) frame = std::abs(r.rect.bottom - 5 * kPrimCm) < 1;
  EXPECT_TRUE(frame);
}

// ---- Form sheet ------------------------------------------------------------------------------------

TEST_F(PrintPrimitivesTest, FormSheetFooterShowsThePlaceInTheJob) {
  struct Case {
    Integer nr, total;
    std::string footer;
    double x;
    Integer nrAfter;
  } cases[] = {{0, 0, "QN7 2017", 17.5, 0},
               {3, 12, "QN7 2017 sida 3 (12)", 15, 3},
               {5, 3, "QN7 2017 sida 3 (3)", 15, 3},
               {1000, 1200, "QN7 2017", 17.5, 1000}};
  for (const Case& c : cases) {
    printer_->KillDoc();
    printState().PrintProgressCount = 500;
    printState().PrintPageNr = c.nr;
    printState().PrintPageTotal = c.total;
    PrintBlankett("Resultat", 1, std::nullopt, false);
    const TextOp* t = TextOf(c.footer);
    ASSERT_NE(t, nullptr) << c.footer;
    EXPECT_GT(t->at.x, c.x * kPrimCm) << c.footer;
    EXPECT_LT(t->at.x, (c.x + 1) * kPrimCm) << c.footer;
    EXPECT_EQ(printState().PrintPageNr, c.nrAfter);
    EXPECT_LT(printState().PrintProgressCount, 100);  // every frame starts the progress anew
  }
  EXPECT_EQ(popt().Count_Form_Max(0), 100);
}

TEST_F(PrintPrimitivesTest, FormSheetTellsAGivenSubtitleFromNoneAndTheShortSheet) {
  PrintBlankett("Energi", 1, std::nullopt, false);
  ASSERT_NE(TextOf("Energi"), nullptr);
  EXPECT_GT(TextOf("Energi")->font.size, 12);  // title alone, from size 20
  printer_->KillDoc();
  PrintBlankett("Energi", 1, std::string(), false);
  ASSERT_NE(TextOf("Energi"), nullptr);
  EXPECT_LE(TextOf("Energi")->font.size, 12);  // the upper half in size 12
  // The short sheet has the date and time and no climate line.
  popt().Language().SetStrings(1467, "Klimat");
  printer_->KillDoc();
  PrintBlankett("Åtgärder", 0, std::string("ej"), false);
  bool date = false, climate = false;
  for (const TextOp& t : All<TextOp>()) {
    date = date || (t.text.size() == 10 && t.text[4] == '-' && t.text[7] == '-');
    climate = climate || t.text.rfind("Klimat", 0) == 0;
  }
  EXPECT_TRUE(date);
  EXPECT_FALSE(climate);
  EXPECT_EQ(TextOf("ej"), nullptr);
}

// The supply-air flow of a system with supply air prints cut to the hundredths typed, and no
// digit more (a page head beside another day's "2" reads "0.35", never "0.3500"): as Singles 0.35, 0.32 and 2.3 lie a hair below (0.3499999940,
// 0.3199999928, 2.2999999523), and cut after widening to Double they fell to 0.34, 0.31 and
// 2.29. 0.357 is cut to 0.35.
TEST_F(PrintPrimitivesTest, FormSheetPrintsTheSupplyAirFlowAsTyped) {
  popt().Language().SetStrings(2458, "Tilluft ");
  runTables().USERDAY_I = 1;
  struct Case {
    Single flow;
    const char* text;
  };
  const Case cases[] = {{0.35f, "Tilluft 0.35 l/s,m²"}, {0.32f, "Tilluft 0.32 l/s,m²"},
                        {2.3f, "Tilluft 2.3 l/s,m²"}, {0.357f, "Tilluft 0.35 l/s,m²"}};
  for (const Integer system : {1, 2})
    for (const Case& c : cases) {
      Bv().Bv_Systemval[1] = system;
      Bv().Bv_SupplyAirFlow_Dim[1] = c.flow;
      printer_->KillDoc();
      PrintBlankett("Resultat", 1, std::nullopt, false);
      EXPECT_NE(TextOf(c.text), nullptr) << system << " " << c.flow;
    }
}

// Every flow typed in hundredths from 0.00 to 20.00 prints its own digits and no trailing zero
// (1.05 prints 1.05, 1.50 prints 1.5, 2 prints 2). The Single of
// a typed 1.05 is 1.0499999523 and was cut to 1.04.
TEST_F(PrintPrimitivesTest, FormSheetPrintsEveryTypedSupplyAirFlowAsTyped) {
  popt().Language().SetStrings(2458, "Tilluft ");
  runTables().USERDAY_I = 1;
  Bv().Bv_Systemval[1] = 1;
  int wrong = 0;
  for (int k = 0; k <= 2000; ++k) {
    const std::string hundredths = {static_cast<char>('0' + k / 10 % 10), static_cast<char>('0' + k % 10)};
    std::string number = std::to_string(k / 100);
    if (k % 100 != 0) number += "." + (k % 10 == 0 ? hundredths.substr(0, 1) : hundredths);
    Bv().Bv_SupplyAirFlow_Dim[1] = static_cast<Single>(k / 100.0);
    printer_->KillDoc();
    PrintBlankett("Resultat", 1, std::nullopt, false);
    if (TextOf("Tilluft " + number + " l/s,m²") == nullptr) {
      ++wrong;
      ADD_FAILURE() << number;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The page frame runs from 1.4 cm to just inside the printable area's right edge (19.7 cm
// here): 0.05 cm clear of it, so that its right line is not drawn on the edge where the paper's
// margin cuts it; the frame is the outline that starts at 1.4 cm at the top of the page.
TEST_F(PrintPrimitivesTest, FormSheetFrameEndsInsideThePrintableArea) {
  PrintBlankett("Resultat", 1, std::nullopt, false);
  const RectOp* frame = nullptr;
  for (const CanvasOp& op : Ops())
    if (const auto* r = std::get_if<RectOp>(&op);
        r != nullptr && std::abs(r->rect.left - 1.4 * kPrimCm) < 0.05 * kPrimCm && r->rect.top < 0.05 * kPrimCm &&
        r->pen.colour == kColourBlack)
      frame = r;
  ASSERT_NE(frame, nullptr);
  // Its left edge lies 0.01 cm inside the area's 1.4 cm, as every clamped stroke does: the right
  // edge stands 0.04 to 0.05 cm inside 19.7 cm, never on it, and keeps the rest of the width.
  EXPECT_LE(frame->rect.right, (19.7 - 0.04) * kPrimCm);
  EXPECT_GE(frame->rect.right, (19.7 - 0.06) * kPrimCm);
  EXPECT_GT(frame->rect.bottom, 28 * kPrimCm);
}

TEST_F(PrintPrimitivesTest, FormSheetHeaderFieldsReachOverEmptyColumns) {
  struct Case {
    std::vector<int> visible;
    double width0;
  } cases[] = {{{0}, 18}, {{0, 20}, 12}, {{0, 10, 20}, 6}, {{0, 10}, 6}};
  for (const Case& c : cases) {
    for (int i = 0; i <= 29; ++i) popt().BlanketHeaderVisible(i) = 0;
    for (int i : c.visible) {
      popt().BlanketHeaderVisible(i) = 1;
      popt().BlanketHeader(i) = "Fält" + std::to_string(i);
      popt().BlanketHeaderIndex(i, 0) = 4;
    }
    Bs().Bs_beskriv[0] = "Kontorshus";
    printer_->KillDoc();
    PrintBlankett("Resultat", 1, std::nullopt, false);
    // The frame of slot 0 is the box whose top is row 0 of the grid at 1.2 cm, starting at 1.5.
    bool found = false;
    for (const RectOp& r : All<RectOp>()) {
      if (std::abs(r.rect.top - 1.2 * kPrimCm) < 1 && std::abs(r.rect.left - 1.5 * kPrimCm) < 1 && r.pen.colour == kColourBlack) {
        EXPECT_NEAR(r.rect.Width(), c.width0 * kPrimCm, 1);
        found = true;
      }
    }
    EXPECT_TRUE(found) << c.width0;
    EXPECT_NE(TextOf("Kontorshus"), nullptr);
  }
}

// The project-number field names the saved project the page's figures come from, by one rule on
// every page: a never-edited project, and one edited since its save, print "Ej sparad"; a saved
// project its stamp.
TEST_F(PrintPrimitivesTest, TheProjectNumberIsTheSavedStampOrNotSaved) {
  popt().Language().SetStrings(2470, "Ej sparad");
  struct Case {
    double stamp, saved;
    const char* printed;
  };
  const Case cases[] = {{999999999999.0, 999999999999.0, "Ej sparad"},
                        {261215142305.0, 999999999999.0, "Ej sparad"},  // edited, never saved
                        {261215142305.0, 261214090000.0, "Ej sparad"},  // edited since its save
                        {261215142305.0, 261215142305.0, "261215142305"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    Pv().Pv_ChangeTime = c.stamp;
    appState().Pv_SavedChangeTime = c.saved;
    EXPECT_EQ(BlankettFieldText(1, 0, 0), c.printed);
  }
}

TEST_F(PrintPrimitivesTest, FormSheetFieldTextsAndABrokenSlotEndTheFrameWithAMessage) {
  popt().Language().SetStrings(2470, "Ej sparad");
  Pv().Pv_ChangeTime = 999999999999.0;
  EXPECT_EQ(BlankettFieldText(1, 0, 0), "Ej sparad");
  Bs().Bs_beskriv[3] = "Göteborg";
  EXPECT_EQ(BlankettFieldText(7, 0, 0), "Göteborg");
  // The building type: the regulation check's, a new project's apartment building.
  ASSERT_EQ(RegulationCheck().Byggnads_Index, 1);
  EXPECT_EQ(BlankettFieldText(2, 0, 0), "Flerbostadshus");
  popt().BlanketHeaderIndex(20, 0) = 4;
  EXPECT_EQ(BlankettFieldText(20, 0, 0), "target=4");
  popt().BlanketHeaderVisible(0) = 1;
  popt().BlanketHeaderIndex(0, 0) = 40;  // a field number beyond the slots
  PrintBlankett("Resultat", 1, std::nullopt, false);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "ERROR BLANKETT");
  EXPECT_FALSE(Ops().empty());  // the frame drawn so far stays
}

TEST_F(PrintPrimitivesTest, CoRunSheetNamesTheRunsByTheirSharesAndKeepsTheNoteInTwoLines) {
  for (auto [n, t] : std::vector<std::pair<Integer, const char*>>{
           {2456, "Samkörning"}, {2462, "Filer"}, {2463, ") + "}, {2464, "Id"}, {2334, " och "}})
    popt().Language().SetStrings(n, t);
  appState().CoRunShowing = true;
  printState().BatchPagePart = 3;  // no page part: the system line is the co-run text alone
  BvInput& bv = Bv();
  bv.Bv_ZonAntalTime = 2;
  bv.Bv_ZonAntalArea = 1;
  bv.Bv_BatchFiler(1, 0).Time = 5;  // days of the week
  bv.Bv_BatchFiler(2, 0).Time = 2;
  bv.Bv_BatchFiler(1, 1).Filname = "A.qn7";
  bv.Bv_BatchFiler(1, 1).FileId = "Kontor A";
  bv.Bv_BatchFiler(2, 1).Filname = "B.qn7";
  bv.Bv_BatchFiler(2, 1).FileId = "Kontor B";
  Bs().Bs_beskriv[7] = "rad1\r\nrad2\r\nrad3";
  PrintBlankett("Resultat", 1, std::nullopt, false);
  EXPECT_NE(TextOf("Samkörning"), nullptr);
  EXPECT_NE(TextOf("5/7*(A.qn7) + 2/7*(B.qn7)"), nullptr);
  EXPECT_NE(TextOf("5/7*(Kontor A) och 2/7*(Kontor B)"), nullptr);
  const TextOp* first = TextOf("rad1");
  const TextOp* second = TextOf("rad2 rad3");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(second->at.y - first->at.y, 0.5 * kPrimCm, 1);  // lines at 4.4 and 4.9 cm
}

// ---- Value rows and result rows ------------------------------------------------------------------

TEST_F(PrintPrimitivesTest, DisplayModesSortNumbersIntoTheirTextsAtTheThresholds) {
  for (auto [n, t] : std::vector<std::pair<Integer, const char*>>{
           {369, "Tung"}, {370, "Medel"}, {371, "Lätt"}, {1776, "Ja"}, {1777, "Nej"}, {2410, "Neg"}, {2411, "Noll"}})
    popt().Language().SetStrings(n, t);
  struct Case {
    Integer mode;
    Single v;
    const char* text;  // nullptr: no cell
  } cases[] = {
      {2, 4, "-"},         {2, -1, "Neg"},         {2, 0, "Noll"},         {1, 0.5f, "Ja"},
      {1, 0, "Nej"},       {3, 0.05f, "Tung"},     {3, 0.035f, "Medel"},   {3, 0.02f, "Medel"},
      {3, 0.01375f, "Medel"}, {3, 0.01f, "Lätt"},  {4, 2, "Tung"},         {4, 3, "Medel"},
      {4, 6, "Medel"},     {4, 7, "Lätt"},         {6, 200000, "Tung"},    {6, 300000, "Medel"},
      {6, 1250000, "Medel"}, {6, 2000000, "Lätt"}, {0, -3, nullptr},       {5, -3, nullptr},
      {8, 1, nullptr},
  };
  for (const Case& c : cases) {
    const auto text = ValueCellText(c.mode, c.v, 1);
    if (c.text == nullptr) {
      EXPECT_FALSE(text.has_value()) << c.mode << " " << c.v;
    } else {
      ASSERT_TRUE(text.has_value()) << c.mode << " " << c.v;
      EXPECT_EQ(*text, c.text) << c.mode << " " << c.v;
    }
  }
}

TEST_F(PrintPrimitivesTest, ValueRowOnTheRightHalfAndItsBlankCells) {
  double mode = 11;
  PrintValueRow(1, value_mode::Number, 1, "Tilluft", {2.5f}, "l/s", mode, 16, 18, 3, ValueRowFonts{});
  EXPECT_DOUBLE_EQ(mode, 1);
  std::vector<std::pair<double, double>> spans;  // frames' left and right, cm
  for (const RectOp& r : All<RectOp>())
    if (r.pen.colour == kColourBlack) spans.emplace_back(r.rect.left / kPrimCm, r.rect.right / kPrimCm);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_NEAR(spans[0].first, 10.6, 1e-3);
  EXPECT_NEAR(spans[0].second, 15.9, 1e-3);
  EXPECT_NEAR(spans[1].first, 16, 1e-3);
  EXPECT_NEAR(spans[1].second, 17.9, 1e-3);
  EXPECT_NEAR(spans[2].first, 18, 1e-3);
  EXPECT_NEAR(spans[2].second, 19.5, 1e-3);
  EXPECT_NEAR(All<RectOp>().front().rect.top / kPrimCm, 0.6 * 3 + 6.7, 1e-3);  // row 3 at 8.5
  // Mode 0: a negative number leaves its cell blank and unframed; the others are framed.
  printer_->KillDoc();
  mode = 1;
  PrintValueRow(1, value_mode::NonNegative, 2, "Värden", {12.5f, -3}, "", mode, 7, 9, 0, ValueRowFonts{});
  EXPECT_EQ(Frames(), 3);  // label, the first value, the unit
  // No columns: one empty framed cell across the half.
  printer_->KillDoc();
  PrintValueRow(1, value_mode::Number, 0, "syns ej", {}, "", mode, 7, 9, 0, ValueRowFonts{});
  ASSERT_EQ(Frames(), 1);
  EXPECT_NEAR(All<RectOp>().back().rect.Width() / kPrimCm, 9, 1e-3);  // 1.5 .. 10.5
  EXPECT_EQ(TextOf("syns ej"), nullptr);
  EXPECT_EQ(test::ErrorNumberOf([&] {
              PrintValueRow(1, value_mode::Number, 10, "", {}, "", mode, 7, 18, 0, ValueRowFonts{}, 10);
            }),
            9);
}

TEST_F(PrintPrimitivesTest, ResultRowsConvertToTheWholeBuildingOrPerSquareMetre) {
  FysikalClass q;
  q.SetNamn("Uppvärmning");
  q.SetEff(0, 25);  // W/m²
  q.SetEne(0, 120000);  // Wh/m²
  Bv().Bv_Totalyta = 2000;
  struct Case {
    Integer perBuilding;
    const char* powerStart;  // 25 W/m² x 2000 m² / 1000 = 50 kW
    const char* powerUnit;
    const char* energyStart;  // 120000 Wh/m² x 2000 / 1e6 = 240 MWh; / 1000 = 120 kWh/m²
  } cases[] = {{1, "50", "[kW]", "240"}, {0, "25", "[W/m²]", "120"}};
  for (const Case& c : cases) {
    popt().ResPer_m2 = c.perBuilding;
    printer_->KillDoc();
    double row = 3;
    PrintPowerRow(q, row, 0.5, 10, false, false, true);
    EXPECT_DOUBLE_EQ(row, 7.8);
    ASSERT_NE(TextOf(c.powerUnit), nullptr);
    bool power = false;
    for (const TextOp& t : All<TextOp>())
      if (t.text.rfind(c.powerStart, 0) == 0 && std::abs(t.at.x / kPrimCm - 14) < 1) power = true;
    EXPECT_TRUE(power) << c.powerStart;
    printer_->KillDoc();
    row = 0;
    PrintEnergyRow(q, row, 0.5, 10, false, false, true);
    bool energy = false;
    for (const TextOp& t : All<TextOp>())
      if (t.text.rfind(c.energyStart, 0) == 0 && std::abs(t.at.x / kPrimCm - 14) < 1) energy = true;
    EXPECT_TRUE(energy) << c.energyStart;
  }
  printer_->KillDoc();
  double row = 0;
  PrintPowerRow(q, row, 0.5, 10, false, false, false);
  EXPECT_EQ(Frames(), 5);
  EXPECT_EQ(TextOf("Uppvärmning"), nullptr);
}

TEST_F(PrintPrimitivesTest, ThePreviewPageEqualsThePrintedPageOpForOp) {
  const auto draw = [] {
    PrintBlankett("Effektbehov", 1, std::string("Dag"), false);
    double x = 2, y = 7;
    PrintCheckBoxField(true, "Egen DUT", "-18", x, y, 8, 0.5, 10, false, false, 1, 1);
    double mode = 11;
    PrintValueRow(1, value_mode::Number, 2, "Ventilation", {12.5f, 3.25f}, "kW", mode, 14, 18, 2, ValueRowFonts{});
    FieldFonts f;
    f.labelSize = 10;
    f.valueSize = 12;
    double fx = 2, fy = 9;
    PrintTextField("Transmission: ", "42", fx, fy, 9, 0.6, 1, 1, f);
  };
  popt().prints().Xo = 0.3f;
  ASSERT_TRUE(PreparePrinter());
  draw();
  printer_->EndDoc();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  const CanvasPage printed = printer_->Documents().back().pages.front();
  popt().prints().preview = true;
  ASSERT_TRUE(PreparePrinter());
  draw();
  EXPECT_EQ(PreviewPage().CurrentPage().ops, printed.ops);
  EXPECT_EQ(printer_->Documents().size(), 1u);  // nothing more reached the printer
}

// ---- Pictures ------------------------------------------------------------------------------------

TEST_F(PrintPrimitivesTest, PicturesPrintAtTheirSizeAndFillThePreviewSlot) {
  RecordingCanvas source(4 * kPrimCm, 2 * kPrimCm);  // a picture 4 x 2 cm
  source.Line(0, 0, 100, 100);
  const Picture picture = Picture::FromDrawing(source.Page());
  struct Case {
    double w, h, printedW, printedH;
  } cases[] = {{0, 0, 4, 2}, {8, 3, 8, 3}, {0, 3, 4, 3}};
  for (const Case& c : cases) {
    printer_->KillDoc();
    double w = c.w, h = c.h;
    PrintPictureBox(picture, 2, 5, 0, w, h);
    const auto pictures = All<PictureOp>();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NEAR(pictures[0].at.x, 2 * kPrimCm, 1);
    EXPECT_NEAR(pictures[0].widthTwips, c.printedW * kPrimCm, 1) << c.w << " " << c.h;
    EXPECT_NEAR(pictures[0].heightTwips, c.printedH * kPrimCm, 1) << c.w << " " << c.h;
  }
  printer_->KillDoc();
  popt().prints().preview = true;
  PreviewPage().SetScaleMode(scale_mode::Centimetres);
  double w = 8, h = 0;
  PrintPictureBox(picture, 2, 5, 3, w, h);
  EXPECT_DOUBLE_EQ(h, 4);  // the proportions kept at width 8
  const PictureSlot& slot = previewPictureSlots()[3];
  EXPECT_TRUE(slot.visible);
  EXPECT_DOUBLE_EQ(slot.width, 8);
  EXPECT_DOUBLE_EQ(slot.left, 2);
  EXPECT_TRUE(printer_->CurrentPage().ops.empty());
  EXPECT_FALSE(PreviewPage().CurrentPage().ops.empty());
  popt().Language().SetStrings(kPictureFailureTitleText, "Utskrift");
  PrintPictureBox(picture, 2, 5, 11, w, h);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "Utskrift");
}

TEST_F(PrintPrimitivesTest, PicturesTakeThePreparedScaleAsTheTextBesideThemOnPaperAndInThePreview) {
  RecordingCanvas source(4 * kPrimCm, 2 * kPrimCm);  // a picture 4 x 2 cm
  source.Line(0, 0, 100, 100);
  const Picture picture = Picture::FromDrawing(source.Page());
  // A4 with the default margins of 0.25 inch: (21.0 - 1.27) / 19.7 = 1.0015228 across and
  // (29.7 - 1.27) / 28.35 = 1.0028219 down.
  ASSERT_TRUE(PreparePrinter());
  const double sx = 19.73 / 19.7;
  const double sy = 28.43 / 28.35;
  EXPECT_NEAR(popt().prints().Scale_X1, sx, 1e-6);
  EXPECT_NEAR(popt().prints().Scale_Y1, sy, 1e-6);
  struct Case {
    double w, h, printedW, printedH;
  } cases[] = {{0, 0, 4, 2}, {8, 3, 8, 3}, {0, 3, 4, 3}};
  for (const Case& c : cases) {
    printer_->KillDoc();
    double w = c.w, h = c.h;
    PrintPictureBox(picture, 10, 20, 0, w, h);
    const auto pictures = All<PictureOp>();
    ASSERT_EQ(pictures.size(), 1u);
    // At 10 cm across the drift of an unscaled picture is 0.15 mm: the tolerance is a tenth of it.
    EXPECT_NEAR(pictures[0].at.x, 10 * sx * kPrimCm, 0.1 * 0.015 * kPrimCm);
    EXPECT_NEAR(pictures[0].at.y, 20 * sy * kPrimCm, 0.1 * 0.056 * kPrimCm);
    EXPECT_NEAR(pictures[0].widthTwips, c.printedW * sx * kPrimCm, 0.5) << c.w << " " << c.h;
    EXPECT_NEAR(pictures[0].heightTwips, c.printedH * sy * kPrimCm, 0.5) << c.w << " " << c.h;
  }
  // A cell's text placed at the same page centimetres starts where the picture does.
  double x = 10;
  EXPECT_NEAR(DeviceX(x) * kPrimCm, All<PictureOp>()[0].at.x, 0.5);
  const CanvasOp paper = printer_->CurrentPage().ops.back();
  popt().prints().preview = true;
  ASSERT_TRUE(PreparePrinter());
  double w = 0, h = 3;
  PrintPictureBox(picture, 10, 20, 2, w, h);
  ASSERT_FALSE(PreviewPage().CurrentPage().ops.empty());
  EXPECT_EQ(PreviewPage().CurrentPage().ops.back(), paper);
  EXPECT_DOUBLE_EQ(previewPictureSlots()[2].left, 10);  // the slot keeps the designed place
}

// ---- The links the waiting print commands use ----------------------------------------------------

TEST_F(PrintPrimitivesTest, LinksPrintTheFrameInThePreparedCoordinates) {
  InstallPrintingLinks();
  ResultOutputLinks& links = resultOutputLinks();
  ASSERT_TRUE(links.PreparePrinter && links.PrintBlankett && links.PrintPictureBox);
  links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
  links.PrintBlankett("Månadsdrifttider", 1, "", 0);
  printer_->EndDoc();
  ASSERT_EQ(printer_->Documents().size(), 1u);
  bool title = false;
  for (const TextOp& t : Texts()) title = title || t.text == "Månadsdrifttider";
  EXPECT_TRUE(title);
  // The page box spans the printable area from 1.41 cm: the prepared scale, not twips.
  const Single sx = popt().prints().Scale_X1;
  bool box = false;
  for (const CanvasOp& op : printer_->Documents().back().pages.front().ops)
    if (const auto* r = std::get_if<RectOp>(&op); r && std::abs(r->rect.left - 1.41 * sx * kPrimCm) < 1) box = true;
  EXPECT_TRUE(box);
}

}  // namespace
}  // namespace qn7
