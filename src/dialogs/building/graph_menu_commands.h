#pragma once
// The shape editor's commands that change the project: Calculate (the geometry calculation, the
// approval, the hand-over and the run that follows) and the body commands new, copy and delete.
// The window calls these and redraws; they show their own questions and messages.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class PlanModel;

// The editor's texts of our own numbering.
inline constexpr Integer kGraphMenuCaptionText = 9870;
inline constexpr Integer kGraphMenuCalculateText = 9871;
inline constexpr Integer kGraphMenuHandoverFailedText = 9872;

// Tests may take the place of the geometry calculation (CalculatePlan); the real one goes when it
// is empty.
using PlanCalculationHook =
    std::function<Integer(PlanModel& plan, const std::function<void(Integer)>& progress, Canvas* picture)>;
PlanCalculationHook& planCalculationHook();

// Calculates the drawn building and hands it over: on acceptance the input takes the revised
// values, the project is changed and a run follows; 1 then. 0 when nothing was handed over (no
// body, a reason the calculation gave, the approval cancelled, or an error, which is shown): the
// input data are then as they were. `approve` shows the approval dialog modally; `picture` is the
// site plan, for the calculation to show the outline it found.
Integer GraphMenuCalculate(PlanModel& plan, const std::function<void(Integer percent)>& progress,
                           const std::function<void()>& approve, Canvas* picture = nullptr);

// A new default body after the last, named by text 4070 and its number, with its plan points and
// lines; returns its number.
Integer NewBodyCommand(PlanModel& plan);
// A copy of body `nr` after the last (CopyTo), with its plan points and lines; returns its number.
Integer CopyBodyCommand(PlanModel& plan, Integer nr);
// Asks (texts 4048, 4049, 4050) and on Yes removes body `nr`, moving the later ones down one
// place and numbering every body by its place; true when it was removed.
bool DeleteBodyCommand(PlanModel& plan, Integer nr);

}  // namespace qn7
