#include "model/geometry/site_plan_mouse.h"

namespace qn7 {

SitePlanReply Lot_MouseDown(PlanModel&, Canvas&, const SitePlanMouse&) { return {}; }
SitePlanReply Lot_MouseMove(PlanModel&, Canvas&, const SitePlanMouse&) { return {}; }
SitePlanReply Lot_MouseUp(PlanModel&, Canvas&, const SitePlanMouse&) { return {}; }
void SelectCube(PlanModel&, Canvas&, Integer, Single, Single) {}
void TurnAllBodies(PlanModel&, Single) {}
bool TurnAllBodiesCommand(PlanModel&) { return false; }

}  // namespace qn7
