// A building body's shape on the site plan: its corners and side mid-points, the plan points and
// sides it registers with the shape editor, its bounding box, the pick tests and its drawing.
// pi is taken as 3.1416 here, as everywhere in the plan geometry.
#include <cmath>
#include <string>

#include "common/trig_geometry.h"
#include "common/value_functions.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/canvas.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {

constexpr double kPi = 3.1416;

// The four positions of the corner and mid-point tables in order round the body: neighbours in
// the list share a side, and the order numbers the points the body registers.
struct Position {
  Long i;
  Long j;
};
constexpr Position kPositions[4] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};

// Side colours: red, blue, silver, green.
constexpr Long kSideColour[4] = {0xFF, 0xFF0000, 0xC0C0C0, 0xC000};

}  // namespace

// Works from the half diagonal R and bearings clockwise from north, so X takes the sine and Y the
// cosine. delta is the bearing of the north-east corner before rotation; s and d then point at the
// north-east and north-west corners, and the other two mirror them through the centre. With lx 6,
// ly 8 and angle 0, R is 5 and the north-west corner is x0 - 3, y0 + 4 before rounding. Radie is
// overwritten even when the caller passes tables of its own.
void CubeClass::CalcCorners(CubeCoordTable& tX, CubeCoordTable& tY, Single x0, Single y0, Single lx, Single ly,
                            Single a) {
  const PlanModel& plan = Plan();
  const Single udx = plan.Udx;
  const Single udy = plan.Udy;
  const double R = std::sqrt(static_cast<double>(lx) * lx + static_cast<double>(ly) * ly) / 2.0;
  Radie = static_cast<Single>(R);
  const double alpha = a / 180.0 * kPi;
  const double delta = ly != 0.0f ? std::atan(static_cast<double>(lx) / ly) : 0.0;
  const double s = alpha + delta;
  const double d = alpha - delta;
  const auto rx = [udx](double v) { return RoundToStep(static_cast<Single>(v), udx); };
  const auto ry = [udy](double v) { return RoundToStep(static_cast<Single>(v), udy); };
  tX.at(1, 1) = rx(x0 + R * std::sin(d));
  tY.at(1, 1) = ry(y0 + R * std::cos(d));
  tX.at(2, 1) = rx(x0 + R * std::sin(s));
  tY.at(2, 1) = ry(y0 + R * std::cos(s));
  tX.at(2, 2) = rx(x0 - R * std::sin(d));
  tY.at(2, 2) = ry(y0 - R * std::cos(d));
  tX.at(1, 2) = rx(x0 - R * std::sin(s));
  tY.at(1, 2) = ry(y0 - R * std::cos(s));
}

// At angle 0 the positions (1,1), (2,1), (2,2), (1,2) are the north, west, south and east
// mid-points. CalcCorners turns the other way, with (2,1) as the north-east corner, so equal
// positions do not pair a corner with a mid-point.
void CubeClass::CalcMittPoints(CubeCoordTable& tX, CubeCoordTable& tY, Single x0, Single y0, Single lx, Single ly,
                               Single a) const {
  const PlanModel& plan = Plan();
  const Single udx = plan.Udx;
  const Single udy = plan.Udy;
  const double alpha = a / 180.0 * kPi;
  const double beta = (a - 90.0) / 180.0 * kPi;
  const auto rx = [udx](double v) { return RoundToStep(static_cast<Single>(v), udx); };
  const auto ry = [udy](double v) { return RoundToStep(static_cast<Single>(v), udy); };
  tX.at(1, 1) = rx(x0 + std::sin(alpha) * ly / 2.0);
  tY.at(1, 1) = ry(y0 + std::cos(alpha) * ly / 2.0);
  tX.at(2, 1) = rx(x0 + std::sin(beta) * lx / 2.0);
  tY.at(2, 1) = ry(y0 + std::cos(beta) * lx / 2.0);
  tX.at(2, 2) = rx(x0 - std::sin(alpha) * ly / 2.0);
  tY.at(2, 2) = ry(y0 - std::cos(alpha) * ly / 2.0);
  tX.at(1, 2) = rx(x0 - std::sin(beta) * lx / 2.0);
  tY.at(1, 2) = ry(y0 - std::cos(beta) * lx / 2.0);
}

// The mid-points must be registered before CalcCorners runs, because both calculations fill cX and
// cY. The sides come last since they are built from corner numbers. Each call takes four further
// entries in the plan's side table and does not reuse those of an earlier call.
Integer CubeClass::SetPunktsAndLines() {
  PlanModel& plan = Plan();
  // The order decides the numbers the points and sides get.
  CalcMittPoints(cX, cY, Xo, Yo, XL, YL, Angle);
  for (const Position& p : kPositions) {
    MittNr.at(p.i, p.j) = plan.Punkt(0).AddNewCubePunkt(MyNr, cX.at(p.i, p.j), cY.at(p.i, p.j));
  }
  CalcCorners(cX, cY, Xo, Yo, XL, YL, Angle);
  CenterPunkt = plan.Punkt(0).AddNewCubePunkt(MyNr, Xo, Yo);
  for (const Position& p : kPositions) {
    CornerNr.at(p.i, p.j) = plan.Punkt(0).AddNewCubePunkt(MyNr, cX.at(p.i, p.j), cY.at(p.i, p.j));
  }
  for (Long k = 1; k <= 4; ++k) {
    const Position& p = kPositions[k - 1];
    Corner_Int(k, CornerNr.at(p.i, p.j));
  }

  // The box is read from the registered points, so it follows registration; selector 1 means X and
  // 2 means Y.
  const PointClass& c1 = plan.Punkt(Corner(1));
  const PointClass& c2 = plan.Punkt(Corner(2));
  const PointClass& c3 = plan.Punkt(Corner(3));
  const PointClass& c4 = plan.Punkt(Corner(4));
  MaxX = MaxCoordOfFour(1, c1, c2, c3, c4);
  MaxY = MaxCoordOfFour(2, c1, c2, c3, c4);
  MinX = MinCoordOfFour(1, c1, c2, c3, c4);
  MinY = MinCoordOfFour(2, c1, c2, c3, c4);

  // Side k runs from corner k to the next one, clockwise from the north-west corner.
  for (Long k = 1; k <= 4; ++k) {
    const Integer first = Corner(k);
    const Integer second = Corner(k == 4 ? 1 : k + 1);
    const Integer side = plan.Fasade(0).Add(MyNr, first, second);
    // LineRef receives a side number here; the plan line itself is reached through that side's
    // Streck.
    LineRef(k, side);
    plan.Fasade(side).FasadDataPointer = static_cast<Integer>(k);
  }
  LineRefNr = 4;
  return 0;
}

// Tests the bounding box widened by the handle radius, edges included, and not the rotated
// outline.
Integer CubeClass::InFig(Integer, Single X, Single Yv) const {
  const Single r = HandleRadius;
  if (MinX - r <= X && X <= MaxX + r && MinY - r <= Yv && Yv <= MaxY + r) return MyNr;
  return 0;
}

// Mode 1 answers 5 for the centre, 11 to 14 for the north, east, south and west mid-points (named
// at angle 0), -1 for the interior, 25 for the rotation ring and 0 for a miss. Handles are tested
// before the interior because the centre lies inside it. Until DrawRecs sets a radius it is 0 and
// no handle can be hit.
Integer CubeClass::InFigControl(Integer Mode, Single X, Single Yv) {
  if (Mode == 0) return InFig(Mode, X, Yv);
  if (Mode != 1) return 0;
  PlanModel& plan = Plan();
  const Single r = HandleRadius;
  const Single dc = plan.PointDistanceP(X, Yv, CenterPunkt);
  if (dc < r) return 5;
  if (plan.PointDistanceP(X, Yv, MittNr.at(1, 1)) < r) return 11;
  if (plan.PointDistanceP(X, Yv, MittNr.at(1, 2)) < r) return 12;
  if (plan.PointDistanceP(X, Yv, MittNr.at(2, 2)) < r) return 13;
  if (plan.PointDistanceP(X, Yv, MittNr.at(2, 1)) < r) return 14;
  if (MinX + r < X && X < MaxX - r && MinY + r < Yv && Yv < MaxY - r) return -1;
  RotateFrom = static_cast<Single>(LineAngle(X, Xo, Yv, Yo));
  RotateFromAct = 1;
  // For a 10 by 10 body at angle 0 with r 0.5, a point 6 m east of the centre is past the inner
  // box limit of 4.5 but within 7.07 + 0.5, so it gives 25.
  return dc < Radie + r ? 25 : 0;
}

void CubeClass::DrawRecs(Canvas& Objekt, Long color, Integer vald) {
  PlanModel& plan = Plan();
  if (vald == 1) {
    Objekt.SetFillStyle(5);
    Objekt.SetFillColor(0xB0B0B0);
    Objekt.SetDrawWidth(1);
    Objekt.SetDrawStyle(2);
    // The ring is drawn first so that the sides and handles end up on top of it.
    plan.DrawCircleP(Objekt, CenterPunkt, Radie, 0xE0E0E0);
    Objekt.SetForeColor(0);
    Objekt.SetFillColor(1);
    Objekt.SetDrawWidth(1);
    Objekt.SetDrawStyle(0);
  }
  Objekt.SetDrawWidth(5);
  for (Long k = 1; k <= 4; ++k) {
    plan.DrawLineP(Objekt, Corner(k), Corner(k == 4 ? 1 : k + 1), kSideColour[k - 1]);
  }
  Objekt.SetDrawWidth(1);
  if (vald != 1) return;

  // Handles keep one size on screen, whatever the lot's scale. A surface without size keeps the
  // radius last set.
  const double size = Objekt.HeightTwips() + Objekt.WidthTwips();
  if (size > 0.0) {
    const QN7ArchFile& doc = Document();
    // A lot of 40 by 60 on a surface whose height and width add up to 10000 twips gives 50 * 100 /
    // 10000 = 0.5 m. InFigControl picks with this same radius.
    HandleRadius = static_cast<Single>(50.0 * (doc.Lot_Width + doc.Lot_Length) / size);
  }
  Objekt.SetFillStyle(0);
  Objekt.SetFillColor(0xFF00);
  plan.DrawCircleP(Objekt, CenterPunkt, HandleRadius, color);
  if (Angle == 0.0f) {
    plan.DrawCircleP(Objekt, CornerNr.at(1, 1), HandleRadius, color);
    plan.DrawCircleP(Objekt, CornerNr.at(1, 2), HandleRadius, color);
    plan.DrawCircleP(Objekt, CornerNr.at(2, 1), HandleRadius, color);
    plan.DrawCircleP(Objekt, CornerNr.at(2, 2), HandleRadius, color);
  }
  Objekt.SetFillColor(0xFF0000);
  plan.DrawCircleP(Objekt, MittNr.at(1, 1), HandleRadius, color);
  plan.DrawCircleP(Objekt, MittNr.at(1, 2), HandleRadius, color);
  plan.DrawCircleP(Objekt, MittNr.at(2, 1), HandleRadius, color);
  plan.DrawCircleP(Objekt, MittNr.at(2, 2), HandleRadius, color);
}

}  // namespace qn7
