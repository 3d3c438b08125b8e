#pragma once
// Mouse work on the shape editor's site plan: selecting and picking bodies, resizing, moving
// and turning a picked body, snapping on release; and turning all bodies about the plan's
// centre. Positions are site-plan metres.
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class PlanModel;

struct SitePlanMouse {
  Integer Button = 0;  // 1 left, 2 right, 4 middle
  Integer Shift = 0;   // 1 shift, 2 control, 4 alt
  Single X = 0, Y = 0;
};

struct SitePlanReply {
  Integer MousePointer = -1;  // the pointer to show, -1 unchanged
  bool ShowPartMenu = false;  // the body menu at the pressed point
  bool Changed = false;       // a body was moved, resized or turned
};

SitePlanReply Lot_MouseDown(PlanModel& plan, Canvas& lot, const SitePlanMouse& m);
SitePlanReply Lot_MouseMove(PlanModel& plan, Canvas& lot, const SitePlanMouse& m);
SitePlanReply Lot_MouseUp(PlanModel& plan, Canvas& lot, const SitePlanMouse& m);
// Picks the body at (x, y) when a body is selected and draws it highlighted.
void SelectCube(PlanModel& plan, Canvas& lot, Integer nr, Single x, Single y);
// Turns every body about the plan's centre by `angle` degrees.
void TurnAllBodies(PlanModel& plan, Single angle);
// The editor's command: asks for the angle, turns, and tells whether anything turned.
bool TurnAllBodiesCommand(PlanModel& plan);

}  // namespace qn7
