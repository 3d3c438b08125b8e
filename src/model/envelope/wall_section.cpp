/*
 * Sets a wall's part and layer counts, words its layers and results, and turns one part into a
 * picture that can be drawn and pressed. WallSectionLayout sums the layer thicknesses into edges
 * once; DrawWallSection draws from such edges, and LayerAt and NearBoundary search them. A layout
 * is a snapshot, so it must be built anew after a thickness or layer count changes. The number
 * band's drawn heights come from the caller's WallBands, while the press zones are fixed in
 * picture units.
 */
#include "model/envelope/wall_section.h"

#include <algorithm>
#include <cmath>

#include "model/envelope/u_value_class.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr double kWallTopY = 100;
constexpr double kWallPressWallFromY = 20;
constexpr double kWallPressBandToY = 10;
constexpr double kWallBoundaryReach = 10;

// A pattern number the drawing cannot take (a damaged library entry) draws no hatch.
Integer WallFillStyle(Integer pattern) {
  return pattern >= 0 && pattern < kWallPatternCount ? pattern : fill_style::Transparent;
}

Integer WallCount(double count) { return CInt(count); }

constexpr Integer kWallLayerWordText = 9343;
constexpr Integer kWallLayerResultText = 9344;
constexpr Integer kWallFirstPatternText = 9345;

// Text n of the language, or the built-in Swedish text while no file holds it.
std::string WallText(Integer n, std::string_view swedish) {
  // An empty text and the bare number in angle brackets both count as a missing entry.
  const std::string text = popt().Language().Strings(n);
  return text.empty() || text == "<" + std::to_string(n) + ">" ? std::string(swedish) : text;
}

}  // namespace

const std::array<std::string_view, kWallPatternCount>& WallPatternNames() {
  // The order is binding: the index is the layer's pattern number and also the offset from the
  // first pattern text, so these eight match texts 9345 to 9352.
  static const std::array<std::string_view, kWallPatternCount> names = {
      "Enfärgat", "Transparant", "Horisontella linjer", "Vertikala linjer", "Uppåtgående diagonal",
      "Nedåtgående diagonal", "Kors", "Diagonalt kors"};
  return names;
}

std::string WallPatternText(int pattern) {
  if (pattern < 0 || pattern >= kWallPatternCount) return {};
  return WallText(kWallFirstPatternText + pattern, WallPatternNames()[static_cast<std::size_t>(pattern)]);
}

std::string WallPartName(int part) { return "FasadDel " + std::to_string(part + 1); }

std::string WallLayerLine(const UValue_Class& wall, int part, int layer) {
  return WallText(kWallLayerWordText, "Skikt ") + std::to_string(layer + 1) + " " + wall.LayerName(part, layer);
}

double WallLayerUValue(Single thicknessMm, Single lambda) {
  // A 200 mm layer with lambda 0.04 gives 1000 x 0.04 / 200 = 0.2. The tiny addend vanishes beside
  // any ordinary thickness.
  return 1000.0 * static_cast<double>(lambda) / (static_cast<double>(thicknessMm) + 1e-25);
}

std::string WallLayerResultText(Single thicknessMm, Single lambda) {
  return WallText(kWallLayerResultText, "Skiktets U-värde är ") + Format(WallLayerUValue(thicknessMm, lambda), "0.000") + " W/m²,°C";
}

// The limits reach half a unit past 0 and 256: 256.4 passes and 256.5 does not. NaN fails both
// comparisons and is refused.
bool WallCountAllowed(double count) { return count > -0.5 && count < kWallMaxCount + 0.5; }

bool SetWallPartCount(UValue_Class& wall, double count) {
  if (count >= kWallMaxCount + 0.5) return false;
  const Integer n = count > 1 ? WallCount(count) : Integer{1};
  if (n > 1) {
    // Needs the old NrOfPart, so the new count is stored only afterwards. Going from 3 parts to 5
    // renames indexes 2, 3 and 4; going from 5 to 3 renames nothing, as the loop starts past its
    // end. The test on j covers an old count of 0.
    for (int j = wall.NrOfPart - 1; j <= n - 1; ++j)
      if (j >= 0) wall.PartName(j) = WallPartName(j);
  }
  wall.NrOfPart = n;
  return true;
}

bool SetWallLayerCount(UValue_Class& wall, int part, double count) {
  if (!WallCountAllowed(count)) return false;
  wall.NrOfLayer(part) = WallCount(count);
  return true;
}

WallBands WallSectionBands(double heightAtLoad, double height) {
  // With the window grown from 300 to 600 the 15 becomes 7.5, half the units on a picture twice as
  // tall. The small addend keeps a height of 0 from dividing by zero.
  const auto band = [&](double k) { return std::min(100.0, k * heightAtLoad / (height + 1e-6)); };
  return {band(15), band(10), band(7)};
}

WallSectionLayout::WallSectionLayout(const UValue_Class& wall, int part) {
  // The clamp keeps every index within edges_, which has one entry more than the largest layer
  // count. Layers of 13, 145 and 9 mm give the edges 0, 13, 158 and 167, the last being Total().
  count_ = std::clamp<int>(wall.NrOfLayer(part), 0, kWallMaxCount);
  for (int i = 0; i < count_; ++i)
    edges_[static_cast<std::size_t>(i) + 1] = edges_[static_cast<std::size_t>(i)] + wall.LayerThickness(part, i);
}

// The same x can mean different layers in the two zones. With edges 0, 13, 158 and 167, x = 20 is
// layer 1 on the wall, but layer 0 on the number band, whose boxes are about 55.7 wide.
int WallSectionLayout::LayerAt(double x, double y) const {
  if (y >= kWallPressWallFromY) {
    for (int i = 0; i < count_; ++i)
      if (Left(i) <= x && x <= Left(i) + Width(i)) return i;
    return -1;
  }
  if (y <= kWallPressBandToY) {
    const double step = Step();
    double h = 0;
    for (int i = 0; i < count_; ++i, h += step)
      if (h <= x && x <= h + step) return i;
  }
  return -1;
}

bool WallSectionLayout::NearBoundary(double x) const {
  // Only left edges are compared, so the outer face of the last layer does not count by itself,
  // while x = 0, the left edge of the first layer, does.
  for (int i = 0; i < count_; ++i)
    if (std::abs(x - Left(i)) < kWallBoundaryReach) return true;
  return false;
}

void DrawWallSection(Canvas& picture, const UValue_Class& wall, int part, const WallBands& bands) {
  picture.Cls();
  const WallSectionLayout layout(wall, part);
  // Must come before Scale: with a total of 0 both horizontal limits would be 0.
  if (!layout.Drawable()) return;
  const double total = layout.Total();
  picture.Scale(-0.1 * total, kWallTopY, 1.1 * total, 0);
  picture.SetDrawWidth(1);
  picture.SetDrawStyle(draw_style::Solid);
  picture.SetDrawMode(draw_mode::CopyPen);
  for (int i = 0; i < layout.Count(); ++i) {
    const double left = layout.Left(i);
    const double right = left + layout.Width(i);
    // The opaque background first, then the hatch and the black border over it.
    picture.SetFillStyle(fill_style::Solid);
    picture.SetFillColor(wall.LayerBaseColor(part, i));
    picture.Line(left, kWallTopY, right, bands.h15, wall.LayerBaseColor(part, i), LineForm::Box);
    picture.SetFillStyle(WallFillStyle(wall.LayerPattern(part, i)));
    picture.SetFillColor(wall.LayerFrontColor(part, i));
    picture.Line(left, kWallTopY, right, bands.h15, kColourBlack, LineForm::Box);
  }
  picture.SetFillStyle(fill_style::Transparent);
  const double step = layout.Step();
  double x0 = 0;
  double xb = 0;
  // x0 steps through the equal number boxes and xb through the real edges, and the slanting lines
  // join the two. With edges 0, 13, 158 and 167 the second box, from about 55.7 to 111.3, is led
  // to 13 and 158. Each box draws both its sides, so inner lines are drawn twice, but the last box
  // gets its right side.
  for (int i = 0; i < layout.Count(); ++i) {
    const double xn = x0 + step;
    const double xbn = xb + layout.Width(i);
    picture.Line(x0, 0, x0, bands.h10);
    picture.Line(x0, bands.h10, xb, bands.h15);
    picture.Line(xn, 0, xn, bands.h10);
    picture.Line(xn, bands.h10, xbn, bands.h15);
    const std::string number = std::to_string(i + 1);
    picture.SetCurrentX(x0 + step / 2 - picture.TextWidth(number) / 2);
    picture.SetCurrentY(bands.h7);
    picture.Print(number);
    x0 = xn;
    xb = xbn;
  }
}

void DrawWallLayerSample(Canvas& picture, Long baseColor, Long frontColor, Integer pattern) {
  picture.Cls();
  // A unit scale lets one box cover the whole picture at any size; then come the same two passes
  // as for a layer in DrawWallSection, plain background first and hatch over it.
  picture.Scale(0, 0, 1, 1);
  picture.SetFillStyle(fill_style::Solid);
  picture.SetFillColor(baseColor);
  picture.Line(0, 0, 1, 1, baseColor, LineForm::Box);
  picture.SetFillStyle(WallFillStyle(pattern));
  picture.SetFillColor(frontColor);
  picture.Line(0, 0, 1, 1, kColourBlack, LineForm::Box);
}

}  // namespace qn7
