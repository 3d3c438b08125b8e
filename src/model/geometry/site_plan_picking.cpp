#include "model/geometry/site_plan_picking.h"

#include <cmath>

#include "common/value_functions.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"

namespace qn7 {

namespace site_plan_picking {

void CopyPoint(PlanModel& plan, Long slot, Integer point) {
  const PointClass& p = plan.Punkt(point);
  plan.DrawX(slot) = p.x;
  plan.DrawY(slot) = p.Y;
}

void MovePoint(PlanModel& plan, Long slot, Integer point, Single xd, Single yd) {
  const PointClass& p = plan.Punkt(point);
  plan.DrawX(slot) = p.x + xd;
  plan.DrawY(slot) = p.Y + yd;
}

// Quarter of an angle already brought into -45..315: [-45, 45] 1, (45, 135] 2, (135, 225] 3,
// (225, 315] 4.
int Quarter(Single angle) {
  if (angle <= 45.0f) return 1;
  if (angle <= 135.0f) return 2;
  if (angle <= 225.0f) return 3;
  return 4;
}

}  // namespace site_plan_picking

Integer PickUpCube(PlanModel& plan, Integer index, Single x, Single y) {
  const CubeClass& body = plan.Document().Cube(index);
  plan.PickedXL = body.XL;
  plan.PickedYL = body.YL;
  plan.PickedAngle = body.Angle;
  plan.RotateStarted = 0;
  CalcAngleMode(plan);
  plan.DrawX(-1) = x;
  plan.DrawY(-1) = y;
  site_plan_picking::CopyPoint(plan, 0, body.CenterPunkt);
  for (Long i = 1; i <= 4; ++i) {
    site_plan_picking::CopyPoint(plan, i, body.Corner(i));
    site_plan_picking::CopyPoint(plan, 10 + i, static_cast<Integer>(body.MittPunkt(i)));
  }
  return 0;
}

Integer CalcAngleMode(PlanModel& plan) {
  Single a = plan.PickedAngle;
  while (a < -45.0f) a += 360.0f;
  while (a >= 315.0f) a -= 360.0f;
  plan.AngleSector = std::floor((a + 45.0f) / 90.0f) + 1.0f;
  const Single r = a - (plan.AngleSector - 1.0f) * 90.0f;
  plan.AngleStep = r < 15.0f ? 1 : (r < 30.0f ? 2 : 3);
  return 0;
}

void ChangeSizePickedFigure(PlanModel& plan, Integer mode, const CubeClass& cube, Single changeX, Single changeY,
                            Single& angle) {
  while (angle > 315.0f) angle -= 360.0f;
  while (angle < -45.0f) angle += 360.0f;
  if (mode < 11 || mode > 14) {
    plan.LastChangeX = changeX;
    plan.LastChangeY = changeY;
    return;
  }
  const Single dx = changeX - plan.MouseDownX;
  const Single dy = changeY - plan.MouseDownY;
  const int q = site_plan_picking::Quarter(angle);
  // In quarters 2 and 4 the body's own axes lie across the plan's, so the other mouse component
  // drives the length; in quarters 3 and 4 the side faces the other way, so the sign flips.
  const bool across = q == 2 || q == 4;
  const Single along = across ? dx : dy;   // handles 11 and 13, the body's y sides
  const Single alongX = across ? dy : dx;  // handles 12 and 14, the body's x sides
  const Single sign = q >= 3 ? -1.0f : 1.0f;
  Single xd = 0, yd = 0;
  if (mode == 11 || mode == 13) {
    (across ? xd : yd) = along;
    const Single growth = (mode == 11 ? sign : -sign) * along;
    plan.PickedYL = MaxSingle(cube.YL + growth, 0.2f);
  } else {
    (across ? yd : xd) = alongX;
    const Single growth = (mode == 12 ? sign : -sign) * alongX;
    plan.PickedXL = MaxSingle(cube.XL + growth, 0.2f);
  }
  // The dragged side's corners and mid-point, then the two neighbouring mid-points.
  struct Handle {
    Integer p1, p2, p3, p4, p5;
  };
  constexpr Handle kHandles[4] = {{1, 11, 2, 12, 14}, {2, 12, 3, 11, 13}, {4, 13, 3, 12, 14}, {4, 14, 1, 11, 13}};
  const Handle& h = kHandles[mode - 11];
  SetFivePoints(plan, xd, yd, h.p1, h.p2, h.p3, h.p4, h.p5, cube);
  plan.LastChangeX = changeX;
  plan.LastChangeY = changeY;
}

void SetFivePoints(PlanModel& plan, Single& xd, Single& yd, Integer p1, Integer p2, Integer p3, Integer p4,
                   Integer p5, const CubeClass& cube) {
  site_plan_picking::MovePoint(plan, p1, cube.Corner(p1), xd, yd);
  site_plan_picking::MovePoint(plan, p2, static_cast<Integer>(cube.MittPunkt(p2 - 10)), xd, yd);
  site_plan_picking::MovePoint(plan, p3, cube.Corner(p3), xd, yd);
  xd /= 2.0f;
  yd /= 2.0f;
  site_plan_picking::MovePoint(plan, p4, static_cast<Integer>(cube.MittPunkt(p4 - 10)), xd, yd);
  site_plan_picking::MovePoint(plan, 0, cube.CenterPunkt, xd, yd);
  site_plan_picking::MovePoint(plan, p5, static_cast<Integer>(cube.MittPunkt(p5 - 10)), xd, yd);
}

Integer CalcMyCube(PlanModel& plan) {
  CubeClass& scratch = plan.Document().Cube(0);
  CubeCoordTable cx{}, cy{};
  scratch.CalcCorners(cx, cy, plan.DrawX(0), plan.DrawY(0), plan.PickedXL, plan.PickedYL, plan.PickedAngle);
  constexpr Long kCells[4][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  for (Long k = 0; k < 4; ++k) {
    plan.DrawX(k + 1) = cx.at(kCells[k][0], kCells[k][1]);
    plan.DrawY(k + 1) = cy.at(kCells[k][0], kCells[k][1]);
  }
  scratch.CalcMittPoints(cx, cy, plan.DrawX(0), plan.DrawY(0), plan.PickedXL, plan.PickedYL, plan.PickedAngle);
  for (Long k = 0; k < 4; ++k) {
    plan.DrawX(k + 11) = cx.at(kCells[k][0], kCells[k][1]);
    plan.DrawY(k + 11) = cy.at(kCells[k][0], kCells[k][1]);
  }
  return 0;
}

}  // namespace qn7
