#pragma once
// The system-temperature diagram of the older heat supply window: per need (hot water,
// radiators, ventilation) and for the brine a short line at the temperature needed at the low
// outdoor temperature (left), one at the high outdoor temperature (right) and a sloping line
// between them, on a scale from the largest to the smallest temperature and 0 degC. The value
// boxes and their captions stand on the lines. Twips of the picture SysTempPic.
#include <array>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// The four items of the diagram, in the order the columns are sorted by.
enum class SysTempItem { HotWater = 0, Radiators = 1, Ventilation = 2, Brine = 3 };

struct SysTempLine {
  double y1 = 0;
  double y2 = 0;
};

// Where the lines stand; kept between drawings, since a drawing may place one column only.
struct SysTempLayout {
  std::array<SysTempLine, 4> left{};    // Line13, Line47, Line48, brineline(2)
  std::array<SysTempLine, 4> right{};   // Line9, Line46, Line45, brineline(4)
  std::array<SysTempLine, 4> slope{};   // Line18, Line17, Line1, brineline(3)
  SysTempLine zero{3720, 3720};         // Line5, 0 degC
  SysTempLayout();
};

inline constexpr double kSysTempAxisY = 3720;
inline constexpr double kSysTempTopY = 480;
inline constexpr double kSysTempSpan = 2760;
inline constexpr double kSysTempSpacing = 600;
inline constexpr double kSysTempLeftX1 = 1560, kSysTempLeftX2 = 3000;
inline constexpr double kSysTempRightX1 = 6840, kSysTempRightX2 = 8400;
inline constexpr double kSysTempRadiatorSlopeX = 3120;

// y of temperature v on the scale from tMax (at 480) down to tMin (at 3240).
double SysTempY(Single v, Single tMax, Single tMin);

// One line: v (held within -50..99) on the scale, at least 600 twips below lastY. Returns the
// line's height.
double SysTempDrawPart(Single tMax, Single tMin, Long lastY, Single v, SysTempLine& line);

// Places every line from the eight values T(3)..T(10) of the boxes HPtext(3)..(10): 3 and 4
// brine, 5 and 8 hot water, 6 and 9 radiators, 7 and 10 ventilation (low and high outdoor
// point). `drawn` tells which lines of each column got a place this time.
struct SysTempPlacement {
  std::array<bool, 4> leftDrawn{};
  std::array<bool, 4> rightDrawn{};
};
SysTempPlacement PlaceSysTempDiagram(const std::array<Single, 11>& T, SysTempLayout& layout);

// The lines on the picture: heat carrier red, brine blue, the axis and the 0 degC line.
// visible[item] says whether the item's left, right and sloping line are shown.
using SysTempLineFlags = std::array<std::array<bool, 3>, 4>;
void PaintSysTempDiagram(Canvas& picture, const SysTempLayout& layout, const SysTempLineFlags& visible);

}  // namespace qn7
