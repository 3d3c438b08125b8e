/*
 * Turns eight temperatures into line heights and paints them. Placement sorts a column by falling
 * temperature, then sets line by line from the top, handing each height on so that the next line
 * keeps its distance. The heights stay in a layout owned by the caller, so a column that is
 * skipped keeps its earlier place, and painting reads nothing but that layout and the visibility
 * flags.
 */
#include "dialogs/supply/heat_supply_sys_temp.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "runtime/convert.h"

namespace qn7 {

namespace {

constexpr Single kSysTempNoValue = -999.0f;

// The item order of one column by falling temperature; -1 for a place that stays empty.
std::array<int, 4> SysTempOrder(const std::array<Single, 4>& v) {
  // Item 0 is the default candidate until used, so it gets a place whatever its value; the others
  // need more than -999. Equal values go in index order. {50, 35, -999, 20} gives {0, 1, 3, -1}.
  std::array<int, 4> order{-1, -1, -1, -1};
  std::array<bool, 4> used{};
  for (int place = 0; place < 4; ++place) {
    int best = -1;
    Single bestValue = kSysTempNoValue;
    if (place == 0 || !used[0]) {
      best = 0;
      bestValue = v[0];
    }
    for (int i = 1; i < 4; ++i) {
      if (!used[i] && v[i] > bestValue) {
        best = i;
        bestValue = v[i];
      }
    }
    if (best < 0) continue;
    used[static_cast<std::size_t>(best)] = true;
    order[static_cast<std::size_t>(place)] = best;
  }
  return order;
}

}  // namespace

SysTempLayout::SysTempLayout() {
  for (std::size_t i = 0; i < 4; ++i) {
    const double y = 600.0 * static_cast<double>(i + 1);
    left[i] = {y, y};
    right[i] = {y, y};
    slope[i] = {y, y};
  }
}

// tMax and tMin must differ. With 60 and 0, a value of 30 lands at 0.5 * 2760 + 480 = 1860.
double SysTempY(Single v, Single tMax, Single tMin) {
  return (1.0 - (static_cast<double>(v) - tMin) / (static_cast<double>(tMax) - tMin)) * kSysTempSpan + kSysTempTopY;
}

double SysTempDrawPart(Single tMax, Single tMin, Long lastY, Single v, SysTempLine& line) {
  v = std::clamp(v, -50.0f, 99.0f);
  // Avoids a division by zero or by a tiny range in SysTempY.
  if (std::fabs(static_cast<Single>(tMax - tMin)) < 1.0f) tMax = tMin + 1.0f;
  line.y1 = SysTempY(v, tMax, tMin);
  // lastY starts at 0, so the top line stands at 600 or lower: on a scale of 60 to 0, 60 gives 480
  // and is moved to 600, and 55 gives 710 and is moved to 1200.
  if (!(line.y1 > static_cast<double>(lastY) + kSysTempSpacing)) line.y1 = static_cast<double>(lastY) + kSysTempSpacing;
  line.y2 = line.y1;
  return line.y1;
}

SysTempPlacement PlaceSysTempDiagram(const std::array<Single, 11>& T, SysTempLayout& layout) {
  SysTempPlacement placed;
  // Starting from 0 keeps 0 degC on the scale even when the eight values all lie on one side of
  // it.
  Single tMax = 0.0f, tMin = 0.0f;
  for (int i = 3; i <= 10; ++i) {
    tMax = std::max(tMax, T[static_cast<std::size_t>(i)]);
    tMin = std::min(tMin, T[static_cast<std::size_t>(i)]);
  }
  const double zeroY = tMin < 0.0f ? SysTempY(0.0f, tMax, tMin) : kSysTempAxisY;
  layout.zero = {zeroY, zeroY};

  const std::array<Single, 4> low{T[5], T[6], T[7], T[3]};
  const std::array<Single, 4> high{T[8], T[9], T[10], T[4]};
  if (tMax != 0.0f) {
    double lastY = 0;
    for (const int item : SysTempOrder(low)) {
      if (item < 0) continue;
      const auto i = static_cast<std::size_t>(item);
      lastY = SysTempDrawPart(tMax, tMin, CLng(lastY), low[i], layout.left[i]);
      placed.leftDrawn[i] = true;
    }
    lastY = 0;
    for (const int item : SysTempOrder(high)) {
      if (item < 0) continue;
      const auto i = static_cast<std::size_t>(item);
      lastY = SysTempDrawPart(tMax, tMin, CLng(lastY), high[i], layout.right[i]);
      placed.rightDrawn[i] = true;
    }
  } else {
    // Without a value above 0 the left column is not placed. Four zeros on the fixed scale give
    // 1860, 2460, 3060 and 3660.
    double lastY = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      lastY = SysTempDrawPart(1.0f, -1.0f, CLng(lastY), high[i], layout.right[i]);
      placed.rightDrawn[i] = true;
    }
  }
  // Runs after both columns, as it joins their final heights.
  for (std::size_t i = 0; i < 4; ++i) layout.slope[i] = {layout.left[i].y1, layout.right[i].y2};
  return placed;
}

void PaintSysTempDiagram(Canvas& picture, const SysTempLayout& layout, const SysTempLineFlags& visible) {
  picture.Scale();
  picture.Cls();
  picture.SetDrawWidth(1);
  picture.Line(kSysTempLeftX1, kSysTempAxisY, kSysTempRightX2, kSysTempAxisY, kColourBlack);
  picture.Line(kSysTempLeftX1, layout.zero.y1, kSysTempRightX2, layout.zero.y2, MakeColour(128, 128, 128));
  picture.SetDrawWidth(2);
  for (std::size_t i = 0; i < 4; ++i) {
    const Long colour = i == static_cast<std::size_t>(SysTempItem::Brine) ? MakeColour(0, 0, 255) : MakeColour(255, 0, 0);
    const double slopeX = i == static_cast<std::size_t>(SysTempItem::Radiators) ? kSysTempRadiatorSlopeX : kSysTempLeftX2;
    if (visible[i][0]) picture.Line(kSysTempLeftX1, layout.left[i].y1, kSysTempLeftX2, layout.left[i].y2, colour);
    if (visible[i][1]) picture.Line(kSysTempRightX1, layout.right[i].y1, kSysTempRightX2, layout.right[i].y2, colour);
    if (visible[i][2]) picture.Line(slopeX, layout.slope[i].y1, kSysTempRightX1, layout.slope[i].y2, colour);
  }
  picture.SetDrawWidth(1);
}

}  // namespace qn7
