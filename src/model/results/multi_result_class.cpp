#include "model/results/multi_result_class.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

MultiResultClass::MultiResultClass() : MultiResultClass(std::make_shared<ResultatClass>()) {}

MultiResultClass::MultiResultClass(std::shared_ptr<ResultatClass> res) : res_(std::move(res)) {}

std::unique_ptr<MultiResultClass> MultiResultClass::Clone() const {
  std::unique_ptr<MultiResultClass> copy(new MultiResultClass());
  copy->Name = Name;
  copy->Fact = Fact;
  copy->res_ = res_ ? std::shared_ptr<ResultatClass>(res_->Clone()) : nullptr;
  for (int i = 0; i <= kClassHigh - kClassLow; ++i)
    for (int t = 0; t < 2; ++t) copy->somWintFac_[i][t] = somWintFac_[i][t];
  return copy;
}

void MultiResultClass::RenewNamedAs(const ResultatClass& names) {
  Name = kNewName;
  Fact.clear();
  for (auto& factors : somWintFac_) factors[0] = factors[1] = 0.0f;
  if (res_ && res_.use_count() == 1)
    res_->RenewNamedAs(names);
  else
    res_ = std::make_shared<ResultatClass>(ResultatClass::NamesOf{}, names);
}

Single MultiResultClass::SomWintFac(int ITemp, int typ) const {
  CheckSubscript(ITemp, kClassLow, kClassHigh);
  CheckSubscript(typ, 1, 2);
  return somWintFac_[ITemp - kClassLow][typ - 1];
}

void MultiResultClass::SetSomWintFac(int ITemp, int typ, Single value) {
  CheckSubscript(ITemp, kClassLow, kClassHigh);
  CheckSubscript(typ, 1, 2);
  somWintFac_[ITemp - kClassLow][typ - 1] = value;
}

ResultatClass& MultiResultClass::Res() {
  if (!res_) Raise(Err::ObjectNotSet);
  return *res_;
}

void MultiResultClass::SET_SomWintFac() {
  const EffectiveHoursTable& hours = runTables().Kv_EffectiveHours;
  auto hoursOf = [&](int i) { return hours.at(1, i) + hours.at(2, i); };
  Single total = 0.0f;
  for (int i = kClassLow; i <= kClassHigh; ++i) total += hoursOf(i);
  // The first share would divide zero by zero.
  if (total == 0.0f) Raise(Err::Overflow);
  Single cumulative = 0.0f;
  for (int i = kClassLow; i <= kClassHigh; ++i) {
    cumulative += hoursOf(i);
    const Single share = cumulative / total;
    Single summer;
    if (share <= 0.2)
      summer = 0.0f;
    else if (share >= 0.8)
      summer = 1.0f;
    else
      summer = static_cast<Single>((share - 0.2) / 0.6);
    somWintFac_[i - kClassLow][0] = summer;
    somWintFac_[i - kClassLow][1] = (share <= 0.2) ? 1.0f : (share >= 0.8) ? 0.0f : 1.0f - summer;
  }
}

void MultiResultClass::AddResult(ResultatClass& resultat, Integer HVACDAY, Integer HVACYEAR, Integer USERDAY) {
  const Single days = Lv().Lv_DaysPerWeek.at(USERDAY == 1 ? 1 : 2);
  AddResult2(resultat, days / 7.0f);
}

void MultiResultClass::AddResult2(ResultatClass& resultat, Single CHH) {
  ResultatClass& res = Res();
  res.AddTime(res, resultat, CHH);
}

void MultiResultClass::SetFact(Integer userDay) {
  // The share the energy balance hands to the heat supply must be the weight AddResult gives the
  // same user day's results.
  if (userDay != 1 && userDay != 2) return;
  Fact = CStr(static_cast<double>(Lv().Lv_DaysPerWeek.at(userDay)) / 7.0);
}

}  // namespace qn7
