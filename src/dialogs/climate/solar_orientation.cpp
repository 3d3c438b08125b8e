/*
 * Draws the turned building plan, steps its angle, and moves facade data when the building is
 * turned by quarter or half turns. The angle travels as text, and each function parses it anew and
 * keeps no state of its own. OrientationForSummary and SwapFacades mark the input as touched; the
 * drawing and the stepping change nothing in the model.
 */
#include "dialogs/climate/solar_orientation.h"

#include <array>
#include <cmath>

#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/geometry/omgivning.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr Single kOriPi = 3.1416f;
// The corners of a square at 45, 135, 225 and 315 degrees, as odd multiples of a quarter of
// kOriPi.
constexpr Single kOriCorner[4] = {3.1416f / 4, 9.4248f / 4, 15.708f / 4, 21.9912f / 4};

Single OriNumber(std::string_view text) { return static_cast<Single>(NumValue(text).ToDouble()); }

void OriLabel(Canvas& pic, const std::string& text, double radius, Single angle, Long colour) {
  const double w = pic.TextWidth(text);
  pic.SetForeColor(colour);
  // Half the text width is taken off so that the label is centred sideways on its point.
  pic.SetCurrentX(radius * std::cos(angle) - w / 2);
  pic.SetCurrentY(radius * std::sin(angle));
  pic.Print(text, PrintEnd::SameLine);
}

}  // namespace

bool DrawOrientation(Canvas& pic, std::string_view angleText, const std::string& northLabel,
                     const std::string& southLabel) {
  if (angleText.empty()) return false;
  const Single v = OriNumber(angleText);
  // Four whole turns are added because fmod keeps the sign of its argument: -30 becomes 1410 and
  // then 330, which is accepted, while 60 becomes 1500 and then 60, which is refused.
  const double n = std::nearbyint(static_cast<double>(v) + 1440.0);
  const double r = std::fmod(n, 360.0);
  if (r > 45 && r < 315) return false;
  // The drawing uses the unrounded angle; the rounding above serves the range test.
  const Single a = v / 180.0f * kOriPi;
  pic.SetDrawWidth(1);
  // The vertical axis grows upwards, so a positive angle turns the plan counterclockwise.
  pic.Scale(-700, 700, 700, -700);
  pic.Line(-700, 700, 700, -700, kColourWhite, LineForm::FilledBox);
  pic.Line(0, -400, 0, 400, kColourBlack);
  pic.Line(400, 0, -400, 0, kColourBlack);
  std::array<CanvasPoint, 4> c{};
  for (int k = 0; k < 4; ++k)
    c[static_cast<size_t>(k)] = {400 * std::cos(a + kOriCorner[k]), 400 * std::sin(a + kOriCorner[k])};
  // Corners 0 and 1 are the upper ones at angle zero, so this edge is the north side in blue, and
  // the edge from 2 to 3 is the south side in red.
  pic.Line(c[0].x, c[0].y, c[1].x, c[1].y, MakeColour(0, 0, 255));
  pic.Line(c[1].x, c[1].y, c[2].x, c[2].y, kColourBlack);
  pic.Line(c[2].x, c[2].y, c[3].x, c[3].y, MakeColour(255, 0, 0));
  pic.Line(c[3].x, c[3].y, c[0].x, c[0].y, kColourBlack);
  // The labels follow the turn at a right angle from the plan's axis, outside the corner circle of
  // radius 400.
  OriLabel(pic, northLabel, 550, a + kOriPi / 2, MakeColour(0, 0, 255));
  OriLabel(pic, southLabel, 500, a - kOriPi / 2, MakeColour(255, 0, 0));
  return true;
}

OrientationStep StepOrientation(std::string_view angleText, int delta) {
  OrientationStep s;
  // The step is not clamped here: 45 plus 1 gives first "46" and limit "45". The bound is tested
  // in the direction of the step, so 50 minus 1 gives "49" and no limit.
  const Single v = OriNumber(angleText) + static_cast<Single>(delta);
  s.first = CStr(v);
  if (delta < 0 && v < -45) s.limit = "-45";
  if (delta > 0 && v > 45) s.limit = "45";
  return s;
}

std::optional<std::string> OrientationForSummary(std::string_view angleText) {
  const Single x = OriNumber(angleText);
  // An unchanged angle returns before the touched flag is set, so pressing OK alone does not count
  // as an edit.
  if (x == Omgivning().ByggnadsVinkel) return std::nullopt;
  appState().Ps_InputTouched = true;
  return CStr(x);
}

void SwapFacades(int choice) {
  CheckSubscript(choice, 1, 3);
  // New facade (south, east, west, north) takes the old facade given here.
  constexpr int kFrom[4][4] = {{0, 1, 2, 3}, {2, 0, 3, 1}, {1, 3, 0, 2}, {3, 2, 1, 0}};
  // For choice 1 the new east takes the old south, the new south the old west, the new west the
  // old north and the new north the old east.
  const int* from = kFrom[choice];
  ConstructionWorkSet& w = Work();
  // All four old values are read before the first is written; otherwise a facade would receive a
  // value that had already been moved. The getter must return a reference, since the same call is
  // used for reading and for writing.
  const auto permute = [from](auto get) {
    std::array<Single, 4> old{};
    for (int f = 0; f < 4; ++f) old[static_cast<size_t>(f)] = get(f);
    for (int f = 0; f < 4; ++f) get(f) = old[static_cast<size_t>(from[f])];
  };
  for (int row = 0; row < 4; ++row) {
    permute([&w, row](int f) -> Single& { return w.Bvtt_Window(f, row); });
    permute([&w, row](int f) -> Single& { return w.Bvtt_Wall(f, row); });
  }
  permute([&w](int f) -> Single& { return w.Bvtt_PortArea[f]; });
  permute([&w](int f) -> Single& { return w.Bvtt_PortUVal[f]; });
  appState().Ps_InputTouched = true;
}

}  // namespace qn7
