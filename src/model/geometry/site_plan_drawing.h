#pragma once
// The site plan of the shape editor drawn on its picture: layout and scale, grid and support
// lines, every body, the points and the north arrow.
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class PlanModel;

void DrawAll(PlanModel& plan, Canvas& lot);

}  // namespace qn7
