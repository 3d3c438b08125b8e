/*
 * Accumulates weighted user-day results in a result set that other holders may share. AddResult
 * turns the user day into its share of seven days, and AddResult2 has the set combine itself with
 * the new result. SetFact reads the same day table, so text and weight agree.
 */
#include "model/results/multi_result_class.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/lv_input.h"

namespace qn7 {

MultiResultClass::MultiResultClass() : MultiResultClass(std::make_shared<ResultatClass>()) {}

MultiResultClass::MultiResultClass(std::shared_ptr<ResultatClass> res) : res_(std::move(res)) {}

std::unique_ptr<MultiResultClass> MultiResultClass::Clone() const {
  // The constructor's own new set is dropped again when res_ is assigned below.
  std::unique_ptr<MultiResultClass> copy(new MultiResultClass());
  copy->Name = Name;
  copy->Fact = Fact;
  copy->res_ = res_ ? std::shared_ptr<ResultatClass>(res_->Clone()) : nullptr;
  return copy;
}

void MultiResultClass::RenewNamedAs(const ResultatClass& names) {
  Name = kNewName;
  Fact.clear();
  if (res_ && res_.use_count() == 1)
    res_->RenewNamedAs(names);
  else
    res_ = std::make_shared<ResultatClass>(ResultatClass::NamesOf{}, names);
}

ResultatClass& MultiResultClass::Res() {
  if (!res_) Raise(Err::ObjectNotSet);
  return *res_;
}

void MultiResultClass::AddResult(ResultatClass& resultat, Integer HVACDAY, Integer HVACYEAR, Integer USERDAY) {
  const Single days = Lv().Lv_DaysPerWeek.at(USERDAY == 1 ? 1 : 2);
  AddResult2(resultat, days / 7.0f);
}

void MultiResultClass::AddResult2(ResultatClass& resultat, Single CHH) {
  ResultatClass& res = Res();
  // The set is both target and first operand: AddTime reads its CoolCh powers before Combine
  // overwrites them.
  res.AddTime(res, resultat, CHH);
}

void MultiResultClass::SetFact(Integer userDay) {
  // The share the energy balance hands to the heat supply must be the weight AddResult gives the
  // same user day's results.
  if (userDay != 1 && userDay != 2) return;
  Fact = CStr(static_cast<double>(Lv().Lv_DaysPerWeek.at(userDay)) / 7.0);
}

}  // namespace qn7
