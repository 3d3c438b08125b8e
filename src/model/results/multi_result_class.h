#pragma once
// The combination of a run's user days into one result for the year, each weighted by its share
// of the week; the week share of the user day being calculated, as text, for the energy balance;
// and a table of summer and winter factors per outdoor-temperature class.
#include <memory>
#include <string>

#include "runtime/types.h"
#include "model/results/resultat_class.h"

namespace qn7 {

class MultiResultClass {
 public:
  // Name "Result", an empty Fact and a new result set.
  MultiResultClass();
  // The same with `res` as the result set.
  explicit MultiResultClass(std::shared_ptr<ResultatClass> res);
  MultiResultClass(const MultiResultClass&) = delete;
  MultiResultClass& operator=(const MultiResultClass&) = delete;
  // A copy with its own result set (a copied run).
  std::unique_ptr<MultiResultClass> Clone() const;
  // As MultiResultClass(a set made with ResultatClass::NamesOf `names`) is, in the records this one
  // holds (ResultatClass::RenewNamedAs) unless another holder shares its set.
  void RenewNamedAs(const ResultatClass& names);

  static constexpr const char* kNewName = "Result";
  std::string Name = kNewName;
  // The week share of the current user day as text in the user's locale.
  std::string Fact;

  // The accumulated result set. Its write replaces the reference; using an empty one is error 91.
  ResultatClass& Res();
  const std::shared_ptr<ResultatClass>& SharedRes() const { return res_; }
  void SetRes(std::shared_ptr<ResultatClass> value) { res_ = std::move(value); }

  // Adds a user day's result with the weight Lv_DaysPerWeek(1) / 7 for user day 1, and
  // Lv_DaysPerWeek(2) / 7 for any other value. HVACDAY and HVACYEAR are not used.
  void AddResult(ResultatClass& resultat, Integer HVACDAY, Integer HVACYEAR, Integer USERDAY);
  // Res := Res combined by AddTime with resultat weighted by CHH.
  void AddResult2(ResultatClass& resultat, Single CHH);
  // Fact := the text of Lv_DaysPerWeek(userDay) / 7 for user day 1 or 2, the same weight that
  // AddResult gives; another value leaves Fact unchanged.
  void SetFact(Integer userDay);

 private:
  std::shared_ptr<ResultatClass> res_;
};

}  // namespace qn7
