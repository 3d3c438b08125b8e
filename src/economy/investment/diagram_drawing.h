#pragma once
// What the investment diagrams share in drawing: colours, texts at a place, markers, counted
// grid positions and the present-value factor of the break-even lines.
#include <string>

#include "economy/investment/investment_functions.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/number_input.h"

namespace qn7::investment_draw {

inline constexpr Long kLightGrey = 0xC0C0C0;
inline constexpr Long kGrey = 0x808080;
inline constexpr Long kDemandRed = 0xAF;

inline bool Swedish(const std::string& language) { return language == "Svenska"; }
inline bool English(const std::string& language) { return language == "English"; }

inline double NumberText(FormAccess& W, const ControlId& id) { return TextToDouble(W.Text(id)); }

inline void PrintAt(Canvas& c, double x, double y, const std::string& text, Long colour = kColourBlack) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.SetForeColor(colour);
  c.Print(text, PrintEnd::SameLine);
}

inline void PrintHere(Canvas& c, const std::string& text, Long colour = kColourBlack) {
  c.SetForeColor(colour);
  c.Print(text, PrintEnd::SameLine);
}

// A disc in `fill` (or an outline when fill is empty), as the marker of a segment end.
inline void Marker(Canvas& c, double x, double y, double radius, Long colour, bool filled) {
  if (filled) {
    c.SetFillStyle(fill_style::Solid);
    c.SetFillColor(colour);
  }
  c.Circle(x, y, radius, colour);
  c.SetFillStyle(fill_style::Transparent);
}

// The grid positions 0, step, 2 step, ... up to the maximum, counted in single precision as the
// loops of the diagrams count them. A step that is not above 0, or so small against the maximum
// that adding it no longer moves the position, gives no positions: no grid rather than a loop
// without end.
template <class Draw>
inline void ForSteps(Single maximum, Single step, Draw draw) {
  if (!(step > 0.0f)) return;
  if (maximum + step == maximum || maximum / step > 100000.0f) return;
  for (Single x = 0.0f; x <= maximum; x += step) draw(x);
}

// The present-value factor; at practically 0 % its limit, the period itself.
inline double Pvf(double r, double n) { return NuValueFactor(CSng(r), CSng(n)); }

inline std::string Grouped(double v) { return Format(v, "### ### ### ##0"); }

}  // namespace qn7::investment_draw
