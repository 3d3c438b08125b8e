#pragma once
// The heating-factor map of the heat-pump page: the COP over brine temperature (left to right)
// and heat-carrier temperature or power (bottom to top), spread from the four corner factors,
// and the hover read-out of the value under the pointer.
#include <optional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// What a drawing leaves for the read-out: the factor per whole drawing coordinate and the
// drawing's edges rounded to whole numbers. The edges are 0 until the first drawing.
struct CopMapState {
  std::vector<Single> values;  // brine coordinate fastest
  Integer firstB = 0, lastB = -1, firstY = 0, lastY = -1;
  Integer X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
  bool uniform = false;  // the four corner factors were equal

  // Error 9 outside the map.
  Single At(Integer b, Integer y) const;
};

// The box texts read as numbers: factors at the low (L) and high (H) brine temperature on the
// high (H) and low (L) heat-carrier row; brine bL, bH; heat carrier hL, hH.
struct CopMapCorners {
  Single cLH = 0, cHH = 0, cLL = 0, cHL = 0;
  Single bL = 0, bH = 0, hH = 0, hL = 0;
};

// The largest map the picture draws; a larger span leaves the picture white.
inline constexpr std::size_t kCopMapMaxCells = 1000000;

// Clamped two-point interpolation with small tolerances at the ends.
Single CopMapInterpol(Single x, Single x0, Single x1, Single y0, Single y1);
// Black for the highest factor, red 255 / green 128 / blue 128 for the lowest; white when the
// range is empty.
Long CopMapColour(Single top, Single bottom, Single v);
// Draws the map and its grid; the canvas is left in the map's drawing coordinates. An error
// ends the drawing where it stands.
void DrawCopMap(Canvas& picture, CopMapState& state, const CopMapCorners& corners);
// The read-out at drawing coordinates (x, y); empty before any drawing, nothing when the point
// lies outside the map (the tooltip then stays as it is).
std::optional<std::string> CopMapReadOut(const CopMapState& state, double x, double y, bool powerDepending,
                                         const std::string& box17Text);

}  // namespace qn7
