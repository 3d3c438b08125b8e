#pragma once
// The hand-over of the drawn building to the project's input data: the wall area shared over the
// four facades by the drawing's extents, the approval and the writing of the approved values into
// the input.
#include <functional>
#include <optional>

#include "runtime/types.h"
#include "model/geometry/omgivning.h"
#include "model/project_input.h"

namespace qn7 {

class PlanModel;

// The shares of the wall area that go to the editor's sides 1 and 3 (X) and 2 and 4 (Y): the
// outline's extents in x and in y, half and half when it has none.
struct FacadeShares {
  Single X = 0.5f;
  Single Y = 0.5f;
};
FacadeShares HandoverShares(const PlanModel& plan);

// The input data as they were before a hand-over: put back when the object goes unless Commit
// was called, so a hand-over that fails on its way leaves no part of itself in the input.
class HandoverInputCopy {
 public:
  HandoverInputCopy();
  ~HandoverInputCopy();
  HandoverInputCopy(const HandoverInputCopy&) = delete;
  HandoverInputCopy& operator=(const HandoverInputCopy&) = delete;
  void Commit() { kept_.reset(); }

 private:
  struct Kept {
    ProjectInput input;
    OmgivningClass surroundings;
  };
  std::optional<Kept> kept_;
};

// Shares the calculated walls over the facades, lets `approve` show the approval dialog (the
// calculation has left the sketch it draws) (it returns once StatusFlag is 1 accepted or 2 cancelled; any other answer
// counts as cancelled) and on acceptance writes the revised values into the input. 1 when they
// were written, else 0 (the input untouched).
Integer SetQN7_Data(PlanModel& plan, const std::function<void()>& approve);

}  // namespace qn7
