/*
 * Splits the calculated wall area between the facade pairs in proportion to the outline, has the
 * result approved and writes it to the input under a guard. HandoverInputCopy is that guard: while
 * kept_ holds a value, the destructor writes both parts back.
 */
#include "model/geometry/plan_handover.h"

#include <memory>

#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"

namespace qn7 {

FacadeShares HandoverShares(const PlanModel& plan) {
  const Single sum = plan.OutlineWidthX + plan.OutlineWidthY;
  if (sum == 0.0f) return {};
  return {plan.OutlineWidthX / sum, plan.OutlineWidthY / sum};
}

HandoverInputCopy::HandoverInputCopy() : kept_(Kept{projectInput(), Omgivning()}) {}

HandoverInputCopy::~HandoverInputCopy() {
  if (!kept_) return;
  projectInput() = std::move(kept_->input);
  Omgivning() = kept_->surroundings;
}

Integer SetQN7_Data(PlanModel& plan, const std::function<void()>& approve) {
  plan.StatusFlag = 0;
  const FacadeShares shares = HandoverShares(plan);
  if (!plan.Rev) plan.Rev = std::make_shared<GraphResultClass>();
  GraphResultClass& results = plan.Results();
  results.SplitFasade(shares.X, shares.Y, results);
  if (approve) approve();
  // A dialog that went without either answer (or none at all) has not accepted anything.
  if (plan.StatusFlag <= 0) plan.StatusFlag = 2;
  if (plan.StatusFlag == 2) return 0;
  HandoverInputCopy before;
  // If this throws, Commit is skipped and the destructor of `before` restores the input.
  plan.Rev->SetQN7_Data();
  before.Commit();
  return 1;
}

}  // namespace qn7
