#pragma once
// The working values of a body picked on the site plan: copying the body into them, the quarter
// and 15-degree step of its working angle, resizing by a side handle, and the corners and
// mid-points of the working shape. The body itself changes only when the mouse is released.
//
// Working slots of DrawX/DrawY: -1 the pick point, 0 the centre, 1..4 the corners, 11..14 the
// mid-points MittPunkt(1..4). Side handles 11..14 lie towards +y, +x, -y and -x at angle 0.
#include "runtime/types.h"

namespace qn7 {

class CubeClass;
class PlanModel;

// Copies body `index` of the plan's document (its lengths, angle, centre, corners and mid-points)
// into the working values, with (x, y) as the pick point. Returns 0.
Integer PickUpCube(PlanModel& plan, Integer index, Single x, Single y);

// AngleSector (1..4) and AngleStep (1..3) of PickedAngle, which stays as it is. Returns 0.
Integer CalcAngleMode(PlanModel& plan);

// One resize step by side handle `mode` (11..14) to the mouse position (changeX, changeY),
// measured from the mouse-down point against the body's stored lengths; the new working length is
// at least 0.2. `angle` (the caller passes PickedAngle) is brought into -45..315 in place. Any
// other mode only records the position.
void ChangeSizePickedFigure(PlanModel& plan, Integer mode, const CubeClass& cube, Single changeX, Single changeY,
                            Single& angle);

// Moves the dragged side's corners p1, p3 and mid-point slot p2 by (xd, yd), then halves xd and yd
// and moves slots p4, 0 and p5 by the half.
void SetFivePoints(PlanModel& plan, Single& xd, Single& yd, Integer p1, Integer p2, Integer p3, Integer p4,
                   Integer p5, const CubeClass& cube);

// Corners and mid-points of the working shape about the working centre. Returns 0.
Integer CalcMyCube(PlanModel& plan);

}  // namespace qn7
