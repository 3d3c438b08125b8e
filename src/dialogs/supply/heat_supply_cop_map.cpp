#include "dialogs/supply/heat_supply_cop_map.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Whole number nearest to x, halves to even; error 6 beyond 16 bits, as the map's edges are.
Integer CopMapWhole(double x) { return CInt(x); }

}  // namespace

Single CopMapState::At(Integer b, Integer y) const {
  CheckSubscript(b, firstB, lastB);
  CheckSubscript(y, firstY, lastY);
  const std::size_t width = static_cast<std::size_t>(lastB - firstB + 1);
  return values[static_cast<std::size_t>(y - firstY) * width + static_cast<std::size_t>(b - firstB)];
}

Single CopMapInterpol(Single x, Single x0, Single x1, Single y0, Single y1) {
  if (x <= x0 - 0.00001f) return y0;
  if (x >= x1 + 0.00001f) return y1;
  if (std::fabs(x0 - x1) < 0.001f) return (y0 + y1) / 2.0f;
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

Long CopMapColour(Single top, Single bottom, Single v) {
  if (std::fabs(top - bottom) <= 0.00001f) return kColourWhite;
  const Single b = 255.0f * (1.0f - (v - bottom) / (top - bottom));
  return MakeColour(CInt(b), CInt(b / 2.0f), CInt(b / 2.0f));
}

void DrawCopMap(Canvas& picture, CopMapState& state, const CopMapCorners& in) {
  try {
    const Single top = std::max({in.cLH, in.cHH, in.cLL, in.cHL});
    const Single bottom = std::min({in.cLH, in.cHH, in.cLL, in.cHL});
    // An empty span is widened to 1 for the picture's edges; the factors are still spread over
    // the values as typed, so an empty span gives the mean of its two ends.
    const Single bL = in.bL, hL = in.hL, bH = in.bH, hH = in.hH;
    const Single dB = bH - bL, dH = hH - hL;
    const Single edgeBH = dB == 0.0f ? bL + 1.0f : bH;
    const Single edgeHH = dH == 0.0f ? hL + 1.0f : hH;
    const Single x1 = bL - dB / 4.0f, x2 = edgeBH + dB / 4.0f;
    const Single y1 = hL - dH / 4.0f, y2 = edgeHH + dH / 4.0f;

    picture.Scale(x1, y1, x2, y2);
    picture.Line(x1, y1, x2, y2, kColourWhite, LineForm::FilledBox);
    state.X1 = CopMapWhole(x1);
    state.X2 = CopMapWhole(x2);
    state.Y1 = CopMapWhole(y1);
    state.Y2 = CopMapWhole(y2);
    if (y2 < y1 || x2 < x1) return;

    const Integer firstB = CopMapWhole(x1 - 1.0f), lastB = CopMapWhole(x2 + 1.0f);
    const Integer firstY = CopMapWhole(y1 - 5.0f), lastY = CopMapWhole(y2 + 5.0f);
    const std::size_t cells = static_cast<std::size_t>(lastB - firstB + 1) * static_cast<std::size_t>(lastY - firstY + 1);
    state.values.clear();
    state.firstB = 0;
    state.lastB = -1;
    state.firstY = 0;
    state.lastY = -1;
    state.uniform = top == bottom;
    if (cells > kCopMapMaxCells) return;
    state.values.assign(cells, 0.0f);
    state.firstB = firstB;
    state.lastB = lastB;
    state.firstY = firstY;
    state.lastY = lastY;
    if (state.uniform) return;
    const std::size_t width = static_cast<std::size_t>(lastB - firstB + 1);
    for (Single b = x1; b <= x2; b += 1.0f) {
      const Single low = CopMapInterpol(b, bL, bH, in.cLL, in.cHL);
      const Single high = CopMapInterpol(b, bL, bH, in.cLH, in.cHH);
      const Integer wb = CopMapWhole(b);
      for (Single y = y1; y <= y2; y += 1.0f) {
        const Single v = CopMapInterpol(y, hL, hH, high, low);
        state.values[static_cast<std::size_t>(CopMapWhole(y) - firstY) * width + static_cast<std::size_t>(wb - firstB)] = v;
        picture.Line(b, y, b + 1.0f, y + 1.0f, CopMapColour(top, bottom, v), LineForm::FilledBox);
      }
    }

    const Long gridColour = MakeColour(128, 0, 0);
    picture.SetDrawWidth(1);
    for (Single b = x1; b <= x2; b += 5.0f) picture.Line(b, y1, b, y2, gridColour);
    for (Single y = y1; y <= y2; y += 5.0f) picture.Line(x1, y, x2, y, gridColour);
    const Long markColour = MakeColour(224, 224, 224);
    picture.SetDrawWidth(2);
    for (const Single b : {bL, bH, 0.0f}) picture.Line(b, y1, b, y2, markColour);
    for (const Single y : {hL, hH, 0.0f}) picture.Line(x1, y, x2, y, markColour);
    picture.SetDrawWidth(1);
  } catch (const RuntimeError&) {
    // The picture keeps what was drawn before the error.
  }
}

std::optional<std::string> CopMapReadOut(const CopMapState& state, double x, double y, bool powerDepending,
                                         const std::string& box17Text) {
  if (state.X1 == 0 && state.X2 == 0 && state.Y1 == 0 && state.Y2 == 0) return std::string();
  try {
    const Single t = static_cast<Single>(state.Y2 - y + state.Y1);
    const std::string vertical = powerDepending ? "Effekt=" + Format(t, "0.0") + "kW "
                                          : "Värmebärar temp=" + Format(t, "0.0") + "°C ";
    const std::string factor =
        state.uniform ? box17Text : Format(state.At(CopMapWhole(x), CopMapWhole(y)), "0.0");
    return vertical + "\n" + "Köldbärar temp=" + Format(static_cast<Single>(x), "0.0") + "°C " + "\n" +
           "Värmefaktor=" + factor;
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

}  // namespace qn7
