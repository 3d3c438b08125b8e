#include "calc/monthly_class_booking.h"

#include <cmath>

#include "runtime/convert.h"
#include "model/input/month_distrub_input.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

FysikalClass& ResultUnit::UserOrExchIn(ResultatClass& set) const {
  return family == ResultatClass::Family::User ? *set.User(index1, index2) : *set.Exch(index1, index2);
}

namespace {

constexpr int kNoMonthGroup = -1;
constexpr int kBuildingOperationGroup = 0;

// The load group whose monthly operating share scales a component's monthly hours.
int MonthGroupOfName(std::string_view name) {
  if (name == "AuxPart") return 3;
  if (name == "ExtraEl") return 6;
  if (name == "HotWater") return 5;
  if (name == "LightPart") return 1;
  if (name == "PersonPart") return 2;
  if (name == "SolarPart") return 4;
  return kNoMonthGroup;
}

int MonthGroupOfUnit(const ResultUnit& unit) {
  if (unit.family != ResultatClass::Family::Single) return kNoMonthGroup;
  switch (unit.part) {
    case ResultPart::AuxPart: return 3;
    case ResultPart::ExtraEl: return 6;
    case ResultPart::HotWater: return 5;
    case ResultPart::LightPart: return 1;
    case ResultPart::PersonPart: return 2;
    case ResultPart::SolarPart: return 4;
    default: return kNoMonthGroup;
  }
}

// The class's month shares (part 0): element m * kClasses is month m's.
const Single* MonthSharesOfClass(const ClimateTables& ct, Integer ClassIndex) {
  return &ct.Kv_MonthShare.cells[MonthShareTable::Index(0, 0, ClassIndex)];
}

// Calls op on the component of every month set in which the class has hours, when the class has
// hours in the year at all.
template <class UnitOf, class Op>
void ForMonthsOfClass(UnitOf&& unitOf, Integer ClassIndex, Op&& op) {
  const ClimateTables& ct = climateTables();
  if (ct.Kv_MonthClassHours.at(0, ClassIndex) <= 0) return;
  const int u = runTables().USERDAY_I;
  MonthResultTable& sets = MonthResultsTable();
  const Single* share = MonthSharesOfClass(ct, ClassIndex);
  for (int m = 1; m <= 12; ++m)
    if (share[m * MonthShareTable::kClasses] > 0.0f) op(unitOf(sets.at(u, m)));
}

template <class UnitOf>
void AddMonthlyEnergy(UnitOf&& unitOf, int group, Single Power, Single Hours, Integer ClassIndex,
                      Integer DayPart) {
  const ClimateTables& ct = climateTables();
  const RunTables& rt = runTables();
  const int u = rt.USERDAY_I;
  MonthResultTable& sets = MonthResultsTable();
  const MonthDistrubInput& months = MonthDistrub();
  const Single* share = MonthSharesOfClass(ct, ClassIndex);
  if (months.MonthDistrub_Control.at(1) < 1) {
    // A month without hours of the class books nothing, and with finite hours its product (0)
    // cannot overflow: it is passed over at once.
    const bool finiteHours = std::isfinite(Hours);
    for (int m = 1; m <= 12; ++m) {
      const Single s = share[m * MonthShareTable::kClasses];
      if (s == 0.0f && finiteHours) continue;
      const Single T = CSng(static_cast<double>(s) * Hours);
      if (s > 0.0f) unitOf(sets.at(u, m)).AddSimpX(Power, T, DayPart);
    }
    return;
  }
  const auto& shares = months.MonthDistrub_Factors;
  // Month 0 holds the mean of the months during a run: below 1 the building stands still for
  // part of the year, and the class's hours are taken month by month from its operation.
  const bool partYear = shares.at(kBuildingOperationGroup, 0) < 0.9999f;
  for (int m = 1; m <= 12; ++m) {
    const Single f = group == kNoMonthGroup ? 1.0f : shares.at(group, m);
    Single d;
    if (partYear) {
      d = CSng(static_cast<double>(rt.Kv_EffectiveHours.at(DayPart, ClassIndex)) *
               shares.at(kBuildingOperationGroup, m));
      d = CSng(static_cast<double>(d) * f);
    } else {
      d = CSng(static_cast<double>(f) * Hours);
    }
    const Single s = share[m * MonthShareTable::kClasses];
    // d is finite, so a month without hours gives 0 and books nothing.
    if (s == 0.0f) continue;
    const Single T = CSng(static_cast<double>(d) * s);
    if (s > 0.0f) unitOf(sets.at(u, m)).AddSimpX(Power, T, DayPart);
  }
}

// The component a name gives in a set; Unit shows its own message for an unknown name, and the
// empty reference then raises error 91.
auto ByName(std::string_view Name, Integer Index1, Integer Index2) {
  return [=](ResultatClass& set) -> FysikalClass& { return *set.Unit(Name, Index1, Index2); };
}

auto ByUnit(const ResultUnit& unit) {
  return [&unit](ResultatClass& set) -> FysikalClass& { return unit.In(set); };
}

// Calls body with the unit's component reached as its family's own accessor reaches it, so that
// the month loops choose the family once and not in every month.
template <class Body>
void WithUnitOf(const ResultUnit& unit, Body&& body) {
  using F = ResultatClass::Family;
  const int a = unit.index1;
  const int b = unit.index2;
  switch (unit.family) {
    case F::Single: {
      const ResultPart part = unit.part;
      body([part](ResultatClass& set) -> FysikalClass& { return set.Part(part); });
      return;
    }
    case F::Transmission:
      body([a, b](ResultatClass& set) -> FysikalClass& { return set.Transmission(a, b); });
      return;
    case F::Vent:
      body([a](ResultatClass& set) -> FysikalClass& { return set.Vent(a); });
      return;
    case F::OfriVent:
      body([a](ResultatClass& set) -> FysikalClass& { return set.OfriVent(a); });
      return;
    case F::User:
    case F::Exch:
      break;
  }
  body(ByUnit(unit));
}

auto SetMaxOf(Single Power, Integer DayPart) {
  return [=](FysikalClass& record) { record.SetMax(Power, DayPart); };
}

auto CalcCostOf(Single Factor, Integer DayPart) {
  return [=](FysikalClass& record) { record.CalcCost(Factor, DayPart); };
}

}  // namespace

void SetMonthlyMaxForTempClass(std::string_view Name, Single Power, Integer ClassIndex, Integer DayPart,
                               Integer Index1, Integer Index2) {
  ForMonthsOfClass(ByName(Name, Index1, Index2), ClassIndex, SetMaxOf(Power, DayPart));
}

void SetMonthlyMaxForTempClass(const ResultUnit& unit, Single Power, Integer ClassIndex, Integer DayPart) {
  WithUnitOf(unit, [&](auto&& unitOf) { ForMonthsOfClass(unitOf, ClassIndex, SetMaxOf(Power, DayPart)); });
}

void ScaleMonthlyCostForTempClass(std::string_view Name, Single Factor, Integer ClassIndex, Integer DayPart,
                                  Integer Index1, Integer Index2) {
  ForMonthsOfClass(ByName(Name, Index1, Index2), ClassIndex, CalcCostOf(Factor, DayPart));
}

void ScaleMonthlyCostForTempClass(const ResultUnit& unit, Single Factor, Integer ClassIndex, Integer DayPart) {
  ForMonthsOfClass(ByUnit(unit), ClassIndex, CalcCostOf(Factor, DayPart));
}

void AddMonthlyEnergyForTempClass(std::string_view Name, Single Power, Single Hours, Integer ClassIndex,
                                  Integer DayPart, Integer Index1, Integer Index2) {
  AddMonthlyEnergy(ByName(Name, Index1, Index2), MonthGroupOfName(Name), Power, Hours, ClassIndex, DayPart);
}

void AddMonthlyEnergyForTempClass(const ResultUnit& unit, Single Power, Single Hours, Integer ClassIndex,
                                  Integer DayPart) {
  const int group = MonthGroupOfUnit(unit);
  WithUnitOf(unit, [&](auto&& unitOf) { AddMonthlyEnergy(unitOf, group, Power, Hours, ClassIndex, DayPart); });
}

void BookClassEnergy(const ResultUnit& unit, Single Power, Single Hours, Integer ClassIndex, Integer DayPart) {
  AddMonthlyEnergyForTempClass(unit, Power, Hours, ClassIndex, DayPart);
  FysikalClass& year = unit.In(YearResult());
  year.SetEne(DayPart, year.Ene(DayPart) + static_cast<double>(Hours) * Power);
}

void BookClassPeak(const ResultUnit& unit, Single Power, Integer ClassIndex, Integer DayPart, Integer Zero) {
  SetMonthlyMaxForTempClass(unit, Power, ClassIndex, DayPart);
  unit.In(YearResult()).InitMax(DayPart, ClassIndex, Power, Zero);
}

}  // namespace qn7
