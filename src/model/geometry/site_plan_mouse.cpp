// Selecting bodies on the site plan and editing the picked one with the mouse.
#include "model/geometry/site_plan_mouse.h"

#include <cmath>

#include "common/trig_geometry.h"
#include "common/value_functions.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/geometry/site_plan_drawing.h"
#include "model/geometry/site_plan_picking.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace site_plan_mouse {

constexpr Integer kButtonLeft = 1;
constexpr Integer kButtonRight = 2;
constexpr int kPartSelectionText = 4098;
// A number no body has: the redraws of a drag leave nothing out once the light outline is drawn.
constexpr Integer kNoBody = -9;
// How far the pointer may stray from the body menu before the menu goes.
constexpr Single kMenuMargin = 20.0f;

bool IsBody(const PlanModel& plan, Integer nr) { return nr >= 1 && nr <= plan.Document().CubeNr; }

// The body whose centre is nearest to (x, y); the lower number on a tie. 0 without bodies.
Integer NearestCentre(PlanModel& plan, Single x, Single y) {
  QN7ArchFile& doc = plan.Document();
  Integer best = 0;
  Single bestDistance = 0;
  for (Integer i = 1; i <= doc.CubeNr; ++i) {
    const PointClass& c = plan.Punkt(doc.Cube(i).CenterPunkt);
    const Single d = Distance(x, y, c.x, c.Y);
    if (best == 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// A right press: the body menu for the body under the pointer, else the part list.
void RightPress(PlanModel& plan, Canvas& lot, const SitePlanMouse& m, SitePlanReply& reply) {
  plan.ValdFigur = GetPointedObject(plan, 0, m.X, m.Y);
  if (plan.ValdFigur > 0) {
    SelectCube(plan, lot, plan.ValdFigur, m.X, m.Y);
    reply.ShowPartMenu = true;
    reply.MenuX = m.X;
    reply.MenuY = m.Y;
  } else {
    reply.ShowPartSelection = true;
  }
}

void MoveWorkingShape(PlanModel& plan, Single dx, Single dy) {
  for (Long i = 0; i <= 4; ++i) {
    plan.DrawX(i) += dx;
    plan.DrawY(i) += dy;
  }
  for (Long i = 11; i <= 14; ++i) {
    plan.DrawX(i) += dx;
    plan.DrawY(i) += dy;
  }
}

}  // namespace site_plan_mouse

Integer GetPointedObject(PlanModel& plan, Integer, Single x, Single y) {
  QN7ArchFile& doc = plan.Document();
  for (Integer i = 1; i <= doc.CubeNr; ++i) {
    const Integer hit = doc.Cube(i).InFigControl(0, x, y);
    if (hit > 0) return hit;
  }
  return 0;
}

void SelectCube(PlanModel& plan, Canvas& lot, Integer, Single x, Single y) {
  if (plan.ValdFigur < 1) return;
  plan.GraphicMode = 5;
  PickUpCube(plan, plan.ValdFigur, x, y);
  plan.Document().Cube(plan.ValdFigur).DrawRecs(lot, 0, 1);
}

SitePlanReply Lot_MouseDown(PlanModel& plan, Canvas& lot, const SitePlanMouse& m) {
  namespace sm = site_plan_mouse;
  SitePlanReply reply;
  reply.HidePartSelection = true;
  reply.Changed = true;
  reply.HideResults = true;
  plan.MouseDownX = m.X;
  plan.MouseDownY = m.Y;
  plan.DrawX(-1) = m.X;
  plan.DrawY(-1) = m.Y;
  plan.RotateStarted = 0;
  DrawAll(plan, lot);

  if (m.Shift != 0) {
    const Integer nearest = sm::NearestCentre(plan, m.X, m.Y);
    if (nearest == 0) return reply;
    plan.ValdFigur = nearest;
    SelectCube(plan, lot, plan.ValdFigur, m.X, m.Y);
    reply.ShowPartMenu = true;
    reply.MenuX = m.X;
    reply.MenuY = m.Y;
    return reply;
  }

  if (plan.GraphicMode == 0) {
    if (m.Button == sm::kButtonLeft) {
      plan.ValdFigur = GetPointedObject(plan, 0, m.X, m.Y);
      if (plan.ValdFigur > 0) SelectCube(plan, lot, plan.ValdFigur, m.X, m.Y);
    } else if (m.Button == sm::kButtonRight) {
      sm::RightPress(plan, lot, m, reply);
    }
    plan.Moved = 0;
  } else if (plan.GraphicMode == 5) {
    if (m.Button == sm::kButtonLeft) {
      // A press beside the picked body lets it go; one on it leaves the drag to the moves.
      const bool hit = sm::IsBody(plan, plan.ValdFigur) &&
                       plan.Document().Cube(plan.ValdFigur).InFigControl(1, m.X, m.Y) != 0;
      if (!hit) {
        plan.ValdFigur = 0;
        plan.GraphicMode = 0;
      }
    } else if (m.Button == sm::kButtonRight) {
      sm::RightPress(plan, lot, m, reply);
    }
  }
  return reply;
}

SitePlanReply Lot_MouseMove(PlanModel& plan, Canvas& lot, const SitePlanMouse& m, const PartMenuPlace* menu) {
  namespace sm = site_plan_mouse;
  SitePlanReply reply;
  if (m.Button == sm::kButtonLeft) {
    if (plan.ValdFigur > 0) reply = ModCube(plan, lot, m.X, m.Y);
    plan.Moved = 1;
    return reply;
  }
  if (m.Button != 0) return reply;

  if (menu != nullptr) {
    const PartMenuPlace& p = *menu;
    if (m.X < p.Left - sm::kMenuMargin || m.X > p.Left + p.Width + sm::kMenuMargin || m.Y > p.Top + sm::kMenuMargin ||
        m.Y < p.Top - p.Height - sm::kMenuMargin) {
      reply.HidePartMenu = true;
    }
  }
  reply.MousePointer = kPointerDefault;
  // With nothing picked no handle is under the pointer (the document's scratch body is no body
  // on the plan).
  plan.ValdFigurControl =
      sm::IsBody(plan, plan.ValdFigur) ? plan.Document().Cube(plan.ValdFigur).InFigControl(1, m.X, m.Y) : Integer{0};
  if (plan.ValdFigurControl > 0) {
    const Integer pointer = SelectCubeControl(plan, plan.ValdFigurControl);
    if (pointer >= 0) reply.MousePointer = pointer;
  }
  return reply;
}

Integer SelectCubeControl(const PlanModel& plan, Integer controlNr) {
  if (controlNr == 5) return kPointerMove;
  if (controlNr == 25) return kPointerNoDrop;
  if (controlNr < 11 || controlNr > 14) return -1;
  const Single sector = plan.AngleSector;
  if (sector != 1.0f && sector != 2.0f && sector != 3.0f && sector != 4.0f) return -1;
  // Handles 11 and 13 resize north-south while the body lies in sector 1 or 3; 12 and 14
  // west-east; sectors 2 and 4 swap them.
  const bool oddHandle = controlNr == 11 || controlNr == 13;
  const bool oddSector = sector == 1.0f || sector == 3.0f;
  return oddHandle == oddSector ? kPointerNorthSouth : kPointerWestEast;
}

SitePlanReply ModCube(PlanModel& plan, Canvas& lot, Single x, Single y) {
  namespace sm = site_plan_mouse;
  SitePlanReply reply;
  CubeClass& c = plan.Document().Cube(plan.ValdFigur);
  const Single dx = x - plan.DrawX(-1);
  const Single dy = y - plan.DrawY(-1);
  const Integer code = plan.ValdFigurControl;
  if (code == 5 || code == -1) {
    // A drag from inside the body moves it as the centre handle does.
    sm::MoveWorkingShape(plan, dx, dy);
    DrawCubeLight(plan, lot);
  } else if (code >= 11 && code <= 14) {
    if (plan.WaitFlag != 0) return reply;
    reply.StartGraphTimer = true;
    plan.WaitFlag = 1;
    ChangeSizePickedFigure(plan, code, c, x, y, plan.PickedAngle);
  } else if (code == 25) {
    plan.RotatePointerAngle =
        static_cast<Single>(-RadToDeg(LineAngle(x, plan.DrawX(0), y, plan.DrawY(0))));
    if (plan.RotateStarted == 0) {
      plan.TurnStartAngle = plan.PickedAngle;
      plan.RotateStartPointerAngle = plan.RotatePointerAngle;
      plan.RotateStarted = 1;
    } else {
      plan.PickedAngle = std::floor(plan.RotatePointerAngle - plan.RotateStartPointerAngle) + plan.TurnStartAngle;
      CalcAngleMode(plan);
      CalcMyCube(plan);
    }
    DrawCubeLight(plan, lot);
  }
  DrawCubeLight(plan, lot);
  plan.DrawX(-1) = x;
  plan.DrawY(-1) = y;
  c.DrawRecs(lot, 0, 1);
  plan.NotFigur = 0;
  plan.TreatMovement = 0;
  return reply;
}

Integer DrawCubeLight(PlanModel& plan, Canvas& lot) {
  plan.NotFigur = plan.ValdFigur;
  DrawAll(plan, lot);
  plan.NotFigur = site_plan_mouse::kNoBody;
  lot.SetDrawWidth(2);
  lot.SetDrawStyle(draw_style::Dash);
  lot.SetDrawMode(draw_mode::Blackness);
  lot.SetFillColor(255);
  lot.SetFillStyle(fill_style::Transparent);
  lot.Circle(plan.DrawX(0), plan.DrawY(0), 0.3, 255);
  for (Long i = 1; i <= 4; ++i) {
    const Long next = i == 4 ? 1 : i + 1;
    lot.Line(plan.DrawX(i), plan.DrawY(i), plan.DrawX(next), plan.DrawY(next), 0);
  }
  return 0;
}

SitePlanReply Lot_MouseUp(PlanModel& plan, Canvas& lot, const SitePlanMouse&) {
  SitePlanReply reply;
  if (plan.GraphicMode != 5) {
    plan.Moved = 0;
    return reply;
  }
  if (plan.Moved == 1 && site_plan_mouse::IsBody(plan, plan.ValdFigur)) {
    CubeClass& c = plan.Document().Cube(plan.ValdFigur);
    c.Xo = RoundToStep(plan.DrawX(0), plan.Udx);
    c.Yo = RoundToStep(plan.DrawY(0), plan.Udy);
    c.XL = RoundToStep(plan.PickedXL, plan.Udx);
    c.YL = RoundToStep(plan.PickedYL, plan.Udy);
    c.Angle = RoundToStep(plan.PickedAngle, 1.0f);
    plan.Set_all_point_and_lines();
    plan.Moved = 0;
    plan.ValdFigur = 0;
    reply.Changed = true;
  }
  plan.GraphicMode = 5;
  DrawAll(plan, lot);
  plan.Moved = 0;
  return reply;
}

std::vector<std::string> PartSelectionItems(const PlanModel& plan) {
  QN7ArchFile& doc = plan.Document();
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(doc.CubeNr > 0 ? doc.CubeNr : 0));
  for (Integer k = 1; k <= doc.CubeNr; ++k) items.push_back(CStr(static_cast<double>(k)) + " " + doc.Cube(k).Name);
  return items;
}

std::string PartSelectionText() { return popt().Language().Strings(site_plan_mouse::kPartSelectionText); }

}  // namespace qn7
