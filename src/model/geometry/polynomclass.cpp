/*
 * Turns a closed outline, held as point and line numbers, into drawable edges and into wall totals
 * for one height level. Draw follows the point list and looks up coordinates in the plan.
 * CalcSurrounding follows the line list instead: from line to side to body, and from there to the
 * facade-data record in the plan's document. Neither method changes the outline itself.
 */
#include "model/geometry/polynomclass.h"

#include <algorithm>
#include <string>

#include "runtime/convert.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

Integer Whole(Single v) { return CInt(static_cast<double>(v)); }

// The extremes are only ever widened, never reset, so several outlines drawn in turn share one
// bounding box and the caller must supply the starting values. Because they live in row 0, 0, no
// edge may be written with both Height and StartPlace 0.
void Widen(BoundedArray<Single>& PStreck, Single x1, Single y1, Single x2, Single y2) {
  Single& minX = PStreck(0, 0, 1);
  Single& minY = PStreck(0, 0, 2);
  Single& maxX = PStreck(0, 0, 3);
  Single& maxY = PStreck(0, 0, 4);
  minX = std::min({minX, x1, x2});
  minY = std::min({minY, y1, y2});
  maxX = std::max({maxX, x1, x2});
  maxY = std::max({maxY, y1, y2});
}

void WriteEdge(BoundedArray<Single>& PStreck, Integer level, Integer i, Single x1, Single y1, Single x2, Single y2) {
  PStreck(level, i, 1) = x1;
  PStreck(level, i, 2) = y1;
  PStreck(level, i, 3) = x2;
  PStreck(level, i, 4) = y2;
  Widen(PStreck, x1, y1, x2, y2);
}

}  // namespace

Polynomclass::Polynomclass(PlanModel* plan) : plan_(plan) {}

PlanModel& Polynomclass::Plan() const { return plan_ != nullptr ? *plan_ : Graph_Menu(); }

void Polynomclass::PunktNr(Single n) { punktNr_ = Whole(n); }
Single Polynomclass::Punkt(Long i) const { return static_cast<Single>(punkt_.at(i)); }
void Polynomclass::Punkt(Long i, Single point) { punkt_.at(i) = Whole(point); }
void Polynomclass::StreckNr(Single n) { streckNr_ = Whole(n); }
Single Polynomclass::Streck(Long i) const { return static_cast<Single>(streck_.at(i)); }
void Polynomclass::Streck(Long i, Single line) { streck_.at(i) = Whole(line); }

Integer Polynomclass::Draw(Canvas* /*Place*/, Integer Height, Integer StartPlace, BoundedArray<Single>& PStreck) const {
  PlanModel& plan = Plan();
  const PointClass& first = plan.Punkt(punkt_.at(1));
  Single x1 = first.x, y1 = first.Y;
  Integer i = StartPlace;
  for (Integer k = 2; k <= punktNr_; ++k) {
    const PointClass& p = plan.Punkt(punkt_.at(k));
    WriteEdge(PStreck, Height, i, x1, y1, p.x, p.Y);
    x1 = p.x;
    y1 = p.Y;
    ++i;
  }
  // Closes the outline back to point 1. Four points from StartPlace 1 fill edges 1 to 4 and return
  // 4, so a following outline can start at 5.
  WriteEdge(PStreck, Height, i, x1, y1, first.x, first.Y);
  return i;
}

bool Polynomclass::CalcSurrounding(Integer HeightIndex, Single& AverageUVal, Single& /*AverageUValF*/,
                                   Single& G_SolarFactor, Single& G_GlasPart, Single& G_Shades, Single& G_WUval,
                                   Single& TotalWallArea, Single& AverageHeavyness, Single& AverageLeakage1,
                                   Single& AverageLeakage2) const {
  PlanModel& plan = Plan();
  QN7ArchFile& document = plan.Document();
  G_SolarFactor = 0;
  G_GlasPart = 0;
  G_Shades = 0;
  G_WUval = 0;
  Single A = 0, UA = 0, HA = 0, L1 = 0, L2 = 0, G = 0;
  for (Integer k = 1; k <= streckNr_; ++k) {
    const LineClass& line = plan.Streck(streck_.at(k));
    const qn7::Fasade& side = plan.Fasade(line.Owner());
    const Integer j = side.FasadDataPointer;
    const Integer b = side.Owner;
    const CubeClass& body = document.Cube(b);
    Integer r = body.FasadDataRef(j);
    // A reference below 5 names another side of the same body, so it is followed, at most four
    // times. If side 2 refers to side 1 and side 1 holds 7, the walk ends at 7. Sides 1 and 2
    // referring to each other never reach 5, and the step limit ends the loop.
    for (int step = 0; step < 4 && r < 5; ++step) r = body.FasadDataRef(r);
    if (r < 5) {
      MsgBox("There is a circel ref in Buildingpart " + std::to_string(b), vbOKOnly);
      return true;
    }
    // References from 5 up are record numbers shifted by 4, so 7 means record 3.
    FasadeData& f = document.FasadeData(r - 4);
    const Single area = line.Length * plan.Heigth_interval(HeightIndex);
    HA += f.AverageHeavyness(area) * area;
    L1 += f.AverageLeakage(area, 0) * area;
    L2 += f.AverageLeakage(area, 1) * area;
    UA += f.AverageUValue(area) * area;
    const Single g = f.GlasArea(area);
    if (g > 0) {
      G_SolarFactor += g * f.G_SolarFactor;
      G_GlasPart += g * f.G_GlasPart;
      G_Shades += g * f.G_Shades;
      G_WUval += g * f.G_WUval;
      G += g;
    }
    A += area;
  }
  TotalWallArea = A;
  // This is a sum, not a mean: walls of 20 and 30 with U-values 0.2 and 0.3 give 4 + 9 = 13, which
  // the caller can divide by the total area of 50.
  AverageUVal = UA;
  AverageHeavyness = HA;
  AverageLeakage1 = L1;
  AverageLeakage2 = L2;
  // Without any glass the four values stay 0 and no division by zero takes place.
  if (G > 0) {
    G_SolarFactor /= G;
    G_GlasPart /= G;
    G_Shades /= G;
    G_WUval /= G;
  }
  return true;
}

}  // namespace qn7
