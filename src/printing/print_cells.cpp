/*
 * Draws text cells, check boxes and labelled fields on the current print surface. The public
 * functions mostly pass their arguments to two shared routines, which set the font, shrink it
 * until the text fits, and then place fills, text and frames. Positions are in page centimetres,
 * while text is measured in the surface's units and divided by the page scale. Font and line width
 * are state of the surface: they are set before measuring and not put back, so a later drawing
 * step inherits them.
 */
#include "printing/print_cells.h"

#include <cmath>

#include "printing/print_target.h"
#include "runtime/runtime_error.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Selects the steps in TextCellOf: Cell fills its area white, NoClear only outlines it in white,
// and Plain fills it but shows the label alone and stops before the black frame.
enum class CellKind { Cell, NoClear, Plain };

// Dividing a measured text width or height by these gives page centimetres, so they must not be
// zero when a cell is fitted.
double CellSx() { return popt().prints().Scale_X1; }
double CellSy() { return popt().prints().Scale_Y1; }

// A box (or line) from (x1, y1) over (dx, dy); the corner is clamped in place first, so the far
// corner is measured from the clamped one.
void CellBox(Printer& t, double& x1, double& y1, double dx, double dy, Long colour, LineForm form) {
  const double a = DeviceX(x1);
  const double b = DeviceY(y1);
  // Computed after DeviceX and DeviceY may have moved the corner: a corner shifted by 0.2 cm
  // shifts the far side by 0.2 too, and the box keeps its size.
  double x2 = x1 + dx;
  double y2 = y1 + dy;
  const double c = DeviceX(x2);
  const double d = DeviceY(y2);
  t.Line(a, b, c, d, colour, form);
}

void CellInsetBox(Printer& t, double x, double y, double width, double height, Long colour, LineForm form) {
  // The copies keep clamping away from the caller's corner. The size is taken from the shifted
  // corner, so a width of 3 runs from 0.05 to 2.90.
  double ix = x + 0.05;
  double iy = y + 0.05;
  CellBox(t, ix, iy, width - 0.15, height - 0.15, colour, form);
}

// Prints t in the span [start, end] x [top, bottom] when the span fits the printable area.
void CellPrintInSpan(Printer& target, const std::string& t, double start, double end, double top, double bottom) {
  // Print gets no coordinates, so both spans are fitted before it. Both calls are made even when
  // the first one fails; the text is dropped if either does.
  const bool fitsX = FitSpanX(start, end);
  const bool fitsY = FitSpanY(top, bottom);
  if (fitsX && fitsY) target.Print(t, PrintEnd::SameLine);
}

// Runs in three guarded stages: fit and fill, text, black frame. The fill comes before the text so
// that it does not cover it. In mode 1 the fill also clamps x and y, and the text then follows the
// clamped corner.
void TextCellOf(CellKind kind, const std::string& label, const std::string& value, double& x, double& y,
                double width, double height, double fontSize, bool bold, bool italic, Integer lineWidth,
                double frameMode) {
  Printer& t = PrintTarget();
  if (PrintingToPaper()) StepPrintProgress();
  t.SetFontBold(bold);
  t.SetFontItalic(italic);
  GuardZeroScales();
  t.SetDrawWidth(lineWidth);
  const std::string text = kind == CellKind::Plain ? label : label + " : " + value;
  try {
    // From 10 the sizes 10, 9 and so on down to 2 are tried. If 2 is still too wide, n becomes 1
    // and the loop ends without setting it, so the font stays at 2. Size 1 is used only when the
    // rounded start is 1 or 0.
    Integer n = RoundHalfEvenInt(fontSize);
    do {
      t.SetFontSize(n == 0 ? 1 : n);
      if (n == 1 || t.TextWidth(text) / CellSx() < width) break;
      --n;
    } while (n > 1);
    const LineForm clearForm = kind == CellKind::NoClear ? LineForm::Box : LineForm::FilledBox;
    if (frameMode == 1) {
      CellBox(t, x, y, width, height, kCellFillColour, clearForm);
    } else if (frameMode == 2) {
      CellInsetBox(t, x, y, width, height, kCellFillColour, clearForm);
    }
  } catch (const RuntimeError&) {
    // The fill or the rest of the fitting is given up; the text still prints.
    GuardZeroScales();
  }
  try {
    // An empty value drops the separator as well, although the fitting above measured the text
    // with it.
    const std::string shown = kind == CellKind::Plain || value.empty() ? label : text;
    const double wO = t.TextWidth("O");
    // Half the height of a line, laid on both sides of the cell's middle: a 0.4 cm line in a 1 cm
    // cell at y = 4 spans 4.3 to 4.7.
    const double half = t.TextHeight("O") / 2 / CellSy();
    CellPrintInSpan(t, shown, x + wO / CellSx(), x + (wO + t.TextWidth(shown)) / CellSx(), y + height / 2 - half,
                y + height / 2 + half);
  } catch (const RuntimeError&) {
    return;  // a failing text step ends the cell
  }
  if (kind == CellKind::Plain) return;
  try {
    if (frameMode == 1 || frameMode == 2) CellBox(t, x, y, width, height, kCellLineColour, LineForm::Box);
    if (frameMode == 2) CellInsetBox(t, x, y, width, height, kCellLineColour, LineForm::Box);
  } catch (const RuntimeError&) {
    // The text is drawn; a failing frame ends the cell quietly.
  }
}

// Fits two font sizes together, then prints the label and after it the value. A frame clamps x and
// y first, so both texts follow the moved corner. The value's face stays set afterwards, and a
// following field with an empty label face takes it over.
void TextFieldOf(bool header, const std::string& label, const std::string& value, double& x, double& y,
                 double width, double& height, Integer lineWidth, double frameMode, const FieldFonts& f) {
  Printer& t = PrintTarget();
  if (PrintingToPaper()) StepPrintProgress();
  if (!f.labelFace.empty()) t.SetFontName(f.labelFace);
  t.SetFontBold(f.labelBold);
  t.SetFontItalic(f.labelItalic);
  t.SetDrawWidth(lineWidth);
  if (frameMode >= 1) {
    CellBox(t, x, y, width, height, kCellFillColour, LineForm::FilledBox);
    CellBox(t, x, y, width, height, kCellLineColour, LineForm::Box);
    if (frameMode == 2) CellInsetBox(t, x, y, width, height, kCellLineColour, LineForm::Box);
  }
  // Checked before the first division by these values and outside the try below, so the error
  // reaches the caller with any frame already drawn.
  if (CellSx() == 0 || CellSy() == 0 || f.valueSize == 0) throw RuntimeError(Err::DivisionByZero);
  Integer L = RoundHalfEvenInt(f.labelSize);
  Integer V = RoundHalfEvenInt(f.valueSize);
  // Taken from the unrounded sizes, so rounding does not build up while both shrink. Label 12 and
  // value 8 give 1.5: label 11 goes with value 7, label 9 with 6, and label 1 with 1.
  const Single ratio = static_cast<Single>(f.labelSize / f.valueSize);
  for (;;) {
    t.SetFontSize(L);
    const double wL = t.TextWidth(label + " : ");
    t.SetFontSize(V);
    const double wV = t.TextWidth(value);
    if ((wL + wV) / CellSx() < width || L <= 1) break;
    --L;
    // A size of 0 is no font: the value keeps at least size 1.
    V = std::max<Integer>(1, RoundHalfEvenInt(L / static_cast<double>(ratio)));
  }
  double h = 0;
  // The height comes from the larger of the two fonts. Both branches leave the label's size set,
  // which the label's measuring and printing below depend on.
  if (L < V) {
    t.SetFontSize(V);
    h = t.TextHeight("O") / CellSy();
    t.SetFontSize(L);
  } else {
    t.SetFontSize(L);
    h = t.TextHeight("O") / CellSy();
  }
  try {
    // Set only after the frame is drawn with the full height. A header at y = 2 then centres its
    // texts on 2.25.
    if (header) height = 0.5;
    const double c = y + height / 2;
    // Unequal sizes are set off from each other around the middle c. With c = 2 and h = 0.4, a
    // smaller label spans 1.6 to 2.0 beside a value at 1.8 to 2.2; a smaller value spans 2.0 to
    // 2.4 beside a label at 1.8 to 2.2.
    const double top = L < V ? c - h : c - h / 2;
    const double bottom = L < V ? c : c + h / 2;
    {
      double sx = x + t.TextWidth("O") / CellSx();
      double ex = x + t.TextWidth(label + " : ") / CellSx();
      double sy = top;
      double ey = bottom;
      const bool fitsX = FitSpanX(sx, ex);
      const bool fitsY = FitSpanY(sy, ey);
      if (fitsX && fitsY) {
        // Whitens the strip behind the label before printing it. The corner is a copy, so clamping
        // it does not move x or y for the value that follows.
        double bx = x + t.TextWidth("M") / CellSx();
        double by = top;
        CellBox(t, bx, by, (t.TextWidth(label + "M") - t.TextWidth("M")) / CellSx(), bottom - top, kCellFillColour,
            LineForm::FilledBox);
        CellPrintInSpan(t, label, x + t.TextWidth("O") / CellSx(), x + t.TextWidth(label) / CellSx(), top, bottom);
      }
    }
    if (!value.empty()) {
      // The value starts where the label ends in the label's own face (a bold label is wider than
      // the value's face makes it), a value on the label's line a space after it, and it ends
      // where its own text does: a span reaching past the paper's edge is moved back onto the
      // label.
      const std::string before = "O" + label + (L >= V ? " " : "");
      double sx = x + t.TextWidth(before) / CellSx();
      if (!f.valueFace.empty()) t.SetFontName(f.valueFace);
      t.SetFontBold(f.valueBold);
      t.SetFontItalic(f.valueItalic);
      t.SetFontSize(V);
      double ex = sx + t.TextWidth(value) / CellSx();
      const bool fitsX = FitSpanX(sx, ex);
      double sy = L > V ? c : c - h / 2;
      double ey = L > V ? c + h : c + h / 2;
      const bool fitsY = FitSpanY(sy, ey);
      if (fitsX && fitsY) t.Print(value, PrintEnd::SameLine);
    }
  } catch (const RuntimeError&) {
    // The field ends; the printout goes on.
  }
}

}  // namespace

Integer RoundHalfEvenInt(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode rounds halves to even
  // Tested after rounding and written as a negation, so NaN fails too. 2.5 gives 2, 3.5 gives 4,
  // and 32767.5 rounds to 32768 and overflows.
  if (!(r >= -32768.0 && r <= 32767.0)) throw RuntimeError(Err::Overflow);
  return static_cast<Integer>(r);
}

void PrintTextCell(const std::string& label, const std::string& value, double& x, double& y, double width,
                   double height, double fontSize, bool bold, bool italic, Integer lineWidth, double frameMode) {
  TextCellOf(CellKind::Cell, label, value, x, y, width, height, fontSize, bold, italic, lineWidth, frameMode);
}

void PrintTextCellNoClear(const std::string& label, const std::string& value, double& x, double& y, double width,
                          double height, double fontSize, bool bold, bool italic, Integer lineWidth,
                          double frameMode) {
  TextCellOf(CellKind::NoClear, label, value, x, y, width, height, fontSize, bold, italic, lineWidth, frameMode);
}

void PrintPlainCell(const std::string& text, double& x, double& y, double width, double height, double fontSize,
                    bool bold, bool italic, Integer lineWidth, double frameMode) {
  if (frameMode == 2) {
    // The inset fill works on copies: a plain cell in mode 2 leaves the caller's corner alone.
    double cx = x;
    double cy = y;
    TextCellOf(CellKind::Plain, text, "", cx, cy, width, height, fontSize, bold, italic, lineWidth, frameMode);
    return;
  }
  // Here only mode 1 can move the caller's corner, through the clamping of its fill.
  TextCellOf(CellKind::Plain, text, "", x, y, width, height, fontSize, bold, italic, lineWidth, frameMode);
}

// Frame, box and cross are drawn outside the try blocks, so their errors reach the caller; errors
// in fitting or printing the text end that step only. The frame is drawn first because it may
// clamp x and y, from which the box, cross and text are placed.
void PrintCheckBoxField(bool ticked, const std::string& label, const std::string& value, double& x, double& y,
                        double width, double height, double fontSize, bool bold, bool italic, double lineWidth,
                        double frameMode) {
  Printer& t = PrintTarget();
  t.SetFontBold(bold);
  t.SetFontItalic(italic);
  t.SetFontSize(fontSize);
  GuardZeroScales();  // the fitting divides by the scale
  const Integer w = RoundHalfEvenInt(lineWidth);
  t.SetDrawWidth(w);
  const double h = height;
  if (frameMode > 0) {
    CellBox(t, x, y, width, height, kCellLineColour, LineForm::Box);
    if (frameMode == 2) CellInsetBox(t, x, y, width, height, kCellLineColour, LineForm::Box);
  }
  // All parts scale with the cell's height. At height 1 the box spans 0.2 to 0.7, the cross 0.3 to
  // 0.6 inside it, and the label's area begins at 0.8.
  double sx = x + 0.2 * h;
  double sy = y + 0.2 * h;
  CellBox(t, sx, sy, 0.5 * h, 0.5 * h, kCellLineColour, LineForm::Box);
  if (ticked) {
    t.SetDrawWidth(static_cast<Integer>(4 * w));
    double ax = x + 0.3 * h, ay = y + 0.3 * h;
    CellBox(t, ax, ay, 0.3 * h, 0.3 * h, kCellLineColour, LineForm::Line);
    double bx = x + 0.3 * h, by = y + 0.6 * h;
    // The negative height makes this stroke rise from lower left to upper right, crossing the
    // first one.
    CellBox(t, bx, by, 0.3 * h, -0.3 * h, kCellLineColour, LineForm::Line);
    t.SetDrawWidth(w);
  }
  const std::string measured = label + " : " + value;
  // If measuring fails, the text is still tried at the size reached so far.
  try {
    while (t.FontSize() > 1 && t.TextWidth(measured) / CellSx() > width) t.SetFontSize(t.FontSize() - 1);
  } catch (const RuntimeError&) {
  }
  try {
    const std::string shown = value.empty() ? label : measured;
    const double wO = t.TextWidth("O");
    const double half = t.TextHeight("O") / 2 / CellSy();
    const double left = x + 0.8 * h;
    CellPrintInSpan(t, shown, left + wO / CellSx(), left + (wO + t.TextWidth(shown)) / CellSx(), y + height / 2 - half,
                y + height / 2 + half);
  } catch (const RuntimeError&) {
  }
}

void PrintTextField(const std::string& label, const std::string& value, double& x, double& y, double width,
                    double height, Integer lineWidth, double frameMode, const FieldFonts& fonts) {
  // The height passed on is this function's own copy, and without the header flag it is not
  // changed.
  TextFieldOf(false, label, value, x, y, width, height, lineWidth, frameMode, fonts);
}

void PrintHeaderField(const std::string& label, const std::string& value, double& x, double& y, double width,
                      double& height, Integer lineWidth, double frameMode, const FieldFonts& fonts) {
  // Passes the caller's own height through, so the 0.5 set for the text band is what the caller
  // sees afterwards.
  TextFieldOf(true, label, value, x, y, width, height, lineWidth, frameMode, fonts);
}

}  // namespace qn7
