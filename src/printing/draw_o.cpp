/*
 * Sends the drawing calls either to the picture box or to a printer, chosen anew on each call by
 * OnScreen. Area, Paper and Surface resolve the target and the drawing methods go through them. On
 * paper ScaleIt must come first: it stores the two y bounds whose sum Invers uses to mirror the y
 * of positions, lines and circles. Text is measured on the preview page while a preview is built,
 * whatever Draw says.
 */
#include "printing/draw_o.h"

#include <algorithm>
#include <cmath>

#include "platform/printer.h"
#include "printing/print_target.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

Canvas& DrawO::Area() const {
  if (DrawArea == nullptr) Raise(Err::ObjectNotSet);
  return *DrawArea;
}

Printer& DrawO::Paper() const { return printer_ != nullptr ? *printer_ : CurrentPrinter(); }

Canvas& DrawO::Surface() const {
  if (OnScreen()) return Area();
  return Paper();
}

const CanvasFont& DrawO::Font() const { return Area().Font(); }

// On screen an x of -10000 or less is dropped without an error and the old position stays; paper
// takes the x as it comes, narrowed to Single.
void DrawO::SetCurrentX(double x) {
  if (OnScreen()) {
    if (x > -10000) Area().SetCurrentX(x);
    return;
  }
  Paper().SetCurrentX(CSng(x));
}

void DrawO::SetCurrentY(double y) {
  if (OnScreen()) {
    Area().SetCurrentY(y);
    return;
  }
  Paper().SetCurrentY(Invers(y));
}

void DrawO::SetForeColor(Long colour) { Surface().SetForeColor(colour); }

void DrawO::SetDrawWidth(Integer width) {
  if (OnScreen()) {
    Area().SetDrawWidth(width);
    return;
  }
  // The product is formed in int and checked before it is narrowed: a width of 8191 gives 32764
  // and passes, 8192 gives 32768 and raises.
  const int wide = 4 * static_cast<int>(width);
  if (wide > 32767 || wide < -32768) Raise(Err::Overflow);
  Paper().SetDrawWidth(static_cast<Integer>(wide));
}

void DrawO::Cls() {
  if (OnScreen()) Area().Cls();
}

void DrawO::ScaleIt(double X1, double Y1, double X2, double Y2) {
  if (OnScreen()) {
    Area().Scale(X1, Y1, X2, Y2);
    return;
  }
  const Single low = CSng(std::min(Y1, Y2));
  const Single high = CSng(std::max(Y1, Y2));
  MaxY = low;
  MinY = high;
  Paper().Scale(X1 - 1, high - 1, X2 + 1, low + 1);
}

void DrawO::PrintIt(std::string_view Strings, Long color) {
  Canvas& s = Surface();
  s.SetForeColor(color);
  s.Print(Strings);
}

void DrawO::LineIt(double X1, double Y1, double X2, double Y2, Long Colorr, std::string_view Typee) {
  const LineForm form = Typee == "B" ? LineForm::Box : Typee == "BF" ? LineForm::FilledBox : LineForm::Line;
  if (OnScreen()) {
    Area().Line(X1, Y1, X2, Y2, Colorr, form);
    return;
  }
  Paper().Line(X1, Invers(Y1), X2, Invers(Y2), Colorr, form);
}

void DrawO::CircleIt(double X1, double Y1, double Size, Long Colorr, std::string_view Typee) {
  const bool outline = Typee.empty() || Typee == "B";
  const bool filled = Typee == "BF";
  if (!outline && !filled) return;
  Canvas& s = Surface();
  const double y = OnScreen() ? Y1 : Invers(Y1);
  if (filled) {
    s.SetFillColor(Colorr);
    s.SetFillStyle(fill_style::Solid);
  }
  s.Circle(X1, y, Size, Colorr);
  if (filled) s.SetFillStyle(fill_style::Transparent);
}

// Bounds 0 and 100 turn y 30 into 70 and y 0 into 100. Before the first ScaleIt both bounds are 0,
// so the result is plain -y.
Single DrawO::Invers(double Y) const { return CSng(static_cast<double>(MaxY) + MinY - Y); }

Long DrawO::TextWidth(std::string_view strText) const {
  const Canvas& s = popt().prints().preview ? static_cast<const Canvas&>(PreviewPage()) : Surface();
  return CLng(s.TextWidth(strText));
}

Long DrawO::TextHeight(std::string_view strText) const {
  const Canvas& s = popt().prints().preview ? static_cast<const Canvas&>(PreviewPage()) : Surface();
  return static_cast<Long>(std::abs(CLng(s.TextHeight(strText))));
}

void DrawO::PrintItW(std::string_view Strings) {
  myBackColor = kColourWhite;
  PrintItWO(Strings, Surface());
}

void DrawO::PrintItWO(std::string_view Strings, Canvas& MyObject) {
  const double x0 = MyObject.CurrentX();
  const double y0 = MyObject.CurrentY();
  const double h = MyObject.TextHeight(Strings);
  const double w = MyObject.TextWidth(Strings);
  MyObject.Line(x0, y0, x0 + w, y0 + h, myBackColor, LineForm::FilledBox);
  // The position read at the start is set again so that the text begins at the box's corner,
  // wherever drawing the box left it.
  MyObject.SetCurrentX(x0);
  MyObject.SetCurrentY(y0);
  MyObject.Print(Strings);
}

}  // namespace qn7
