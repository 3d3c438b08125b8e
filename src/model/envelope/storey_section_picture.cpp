#include "model/envelope/storey_section_picture.h"

#include <algorithm>

#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr Long kEarth = 0x404080;
constexpr Long kWalls = 0xFF0000;
constexpr Long kStoreyLines = 0x0000FF;
constexpr Long kWindowMarks = 0x00FFFF;
constexpr Long kRoof = 0x00FF00;

// The typed count as a whole number (halves to even), with the box rewritten below `lowest`.
// Counts beyond the drawable range are limited before the rounding so that any typed figure
// draws; only the drawing sees the upper limit.
Integer StoreyCount(std::string& box, Integer lowest, Integer highest, const char* lowestText) {
  const double typed = std::clamp(CDbl(NumValue(std::string_view(box))), lowest - 1.0, highest + 1.0);
  const Integer n = CInt(typed);
  if (n > highest) return highest;
  if (n < lowest) {
    box = lowestText;
    return lowest;
  }
  return n;
}

}  // namespace

void DrawBuildingPicture(Canvas& husbild, StoreySectionBoxes& boxes, bool vind) {
  const Integer nA = StoreyCount(boxes.floor_ov, 1, 25, "1");
  const Integer nB = StoreyCount(boxes.floor_un, 0, 5, "0");
  const Integer n = static_cast<Integer>(nA + nB);

  husbild.SetDrawWidth(n > 10 ? 1 : 2);
  const double y0 = nB != 0 ? 100.0 : 210.0;
  const double top = std::min(n * 200.0 + y0, 750.0);
  const double step = (top - y0) / n;

  husbild.Scale(0, 1000, 1000, 0);
  // The white box covers the picture anyway; clearing first keeps a held picture from growing
  // with every redraw.
  husbild.Cls();
  husbild.Line(0, 0, 1000, 1000, kColourWhite, LineForm::FilledBox);

  if (nB > 0) {
    husbild.Line(0, 0, 1000, (nB - 0.5) * step + 100, kEarth, LineForm::FilledBox);
    husbild.Line(200, y0, 800, 1000, kColourWhite, LineForm::FilledBox);
    for (int i = 0; i <= nB; ++i) husbild.Line(200, i * step + y0, 800, i * step + 100, kColourBlack);
  } else {
    husbild.Line(0, 0, 1000, 200, kEarth, LineForm::FilledBox);
  }

  husbild.Line(800, y0, 800, top, kWalls);
  husbild.Line(200, top, 200, y0, kWalls);

  for (int i = nB; i < n; ++i) {
    const double y = i * step + y0;
    husbild.Line(200, y, 800, y, kStoreyLines);
    husbild.Line(200, y + 0.5 * step, 200, y + 0.8 * step, kWindowMarks);
    husbild.Line(800, y + 0.5 * step, 800, y + 0.8 * step, kWindowMarks);
  }

  if (vind) {
    husbild.Line(600, top + step, 400, top + step, kRoof);
    husbild.Line(700, top + 0.5 * step, 700, top + step, kWindowMarks);
    husbild.Line(300, top + 0.5 * step, 300, top + step, kWindowMarks);
    husbild.Line(700, top + step, 500, top + 1.9 * step, kRoof);
    husbild.Line(300, top + step, 500, top + 1.9 * step, kRoof);
    husbild.Line(200, top, 800, top, kStoreyLines);
    husbild.Line(900, top, 700, top + 0.5 * step, kRoof);
    husbild.Line(300, top + 0.5 * step, 100, top, kRoof);
  } else {
    husbild.Line(200, top, 800, top, kRoof);
    husbild.Line(900, top, 500, top + 0.75 * step, kRoof);
    husbild.Line(500, top + 0.75 * step, 100, top, kRoof);
  }
}

}  // namespace qn7
