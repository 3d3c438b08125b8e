/*
 * Numbers the sides of building bodies: Add takes the next entry of the plan's side table, fills
 * it and ties one new plan line to it, while Streck reads and writes an entry's line numbers.
 */
#include "model/geometry/fasade.h"

#include "runtime/runtime_error.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_model.h"

namespace qn7 {

Fasade::Fasade(PlanModel* plan) : plan_(plan) {}

PlanModel& Fasade::Plan() const { return plan_ != nullptr ? *plan_ : Graph_Menu(); }

Integer Fasade::Streck(Long i) const {
  if (i < 1 || i > kMaxLines) Raise(Err::SubscriptOutOfRange);
  const auto k = static_cast<std::size_t>(i - 1);
  // An index in range that was never written reads as 0.
  return k < streck_.size() ? streck_[k] : Integer{0};
}

void Fasade::Streck(Long i, Integer line) {
  if (i < 1 || i > kMaxLines) Raise(Err::SubscriptOutOfRange);
  const auto k = static_cast<std::size_t>(i - 1);
  if (k >= streck_.size()) streck_.resize(k + 1, 0);
  streck_[k] = line;
}

Integer Fasade::Add(Integer owner, Integer P1, Integer P2) {
  PlanModel& plan = Plan();
  // Checked before the count moves, so a full table stays unchanged.
  if (plan.FasadeNr >= PlanModel::kTableHigh) Raise(Err::SubscriptOutOfRange);
  ++plan.FasadeNr;
  const Integer n = plan.FasadeNr;
  qn7::Fasade& side = plan.Fasade(n);
  side.Owner = owner;
  side.MyNr = n;
  side.StreckNr = 1;
  const Integer line = plan.Streck(0).AddNewLine(n, P1, P2);
  side.Streck(1, line);
  return n;
}

}  // namespace qn7
