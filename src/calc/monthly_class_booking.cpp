#include "calc/monthly_class_booking.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>

#include "calc/class_hours.h"
#include "calc/quiet_flow_components.h"
#include "runtime/convert.h"
#include "runtime/hot_inline.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/input/bv_input.h"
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

// The month shares of the class's hours in the day part (both parts for any other): element 0
// holds the hours, element m * kClasses month m's share.
const Single* MonthSharesOfClass(const ClimateTables& ct, Integer ClassIndex, Integer DayPart) {
  const int part = DayPart == 1 || DayPart == 2 ? DayPart : 0;
  return &ct.Kv_MonthShare.cells[MonthShareTable::Index(part, 0, ClassIndex)];
}

// Calls op on the component of every month set in which the class has hours of the day part, when
// it has any in the year at all.
template <class UnitOf, class Op>
void ForMonthsOfClass(UnitOf&& unitOf, Integer ClassIndex, Integer DayPart, Op&& op) {
  const ClimateTables& ct = climateTables();
  const Single* share = MonthSharesOfClass(ct, ClassIndex, DayPart);
  if (!(share[0] > 0.0f)) return;
  const int u = runTables().USERDAY_I;
  MonthResultTable& sets = MonthResultsTable();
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
  const Single* share = MonthSharesOfClass(ct, ClassIndex, DayPart);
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

void SetMonthlyMaxForTempClass(const ResultUnit& unit, Single Power, Integer ClassIndex, Integer DayPart) {
  WithUnitOf(unit, [&](auto&& unitOf) { ForMonthsOfClass(unitOf, ClassIndex, DayPart, SetMaxOf(Power, DayPart)); });
}

void ScaleMonthlyCostForTempClass(const ResultUnit& unit, Single Factor, Integer ClassIndex, Integer DayPart) {
  ForMonthsOfClass(ByUnit(unit), ClassIndex, DayPart, CalcCostOf(Factor, DayPart));
}

void AddMonthlyEnergyForTempClass(const ResultUnit& unit, Single Power, Single Hours, Integer ClassIndex,
                                  Integer DayPart) {
  const int group = MonthGroupOfUnit(unit);
  WithUnitOf(unit, [&](auto&& unitOf) { AddMonthlyEnergy(unitOf, group, Power, Hours, ClassIndex, DayPart); });
}

namespace {

// How a class's sun on a surface falls over both day parts' months (the day part's gain is its
// share of the whole class's sun): the parts' years as the hours carried them (0 each without).
struct OwnSunParts {
  double share[2];
  double year[2];
  double Both() const { return year[0] + year[1]; }
};
// With the user day's table of carried shares (null: worked out here).
QN7_HOT inline OwnSunParts OwnSunPartsOf(const EffectiveSunTable& carried, int d, int c,
                                         const double (*carriedShare)[kClassCount]) {
  OwnSunParts s{{carriedShare != nullptr ? carriedShare[0][c - kClassMin] : CarriedSunShare(1, c),
                 carriedShare != nullptr ? carriedShare[1][c - kClassMin] : CarriedSunShare(2, c)},
                {}};
  for (int part = 1; part <= 2; ++part) s.year[part - 1] = carried.at(part, d, 0, c) * s.share[part - 1];
  return s;
}

// The share of a class's gain on surface d that is its own sun: the storage's factor (f) above 1
// adds sun the other classes lost.
double OwnShareOfGain(double f) { return f > 1.0 ? 1.0 / f : 1.0; }

}  // namespace

void FormMovedSunMonths() {
  RunTables& rt = runTables();
  const int u = rt.USERDAY_I;
  ClassSolarTable& table = rt.Lv_ClassSolar;
  auto& moved = table.movedMonths[u - 1];
  for (auto& surface : moved)
    for (auto& part : surface)
      for (Single& m : part) m = 0.0f;
  const EffectiveSunTable& carried = rt.Kv_EffectiveSun;
  if (!table.valid[u - 1] || !carried.valid) return;
  constexpr int kSurfaces = SolarMonthShareTable::kSurfaces;
  for (int d = 0; d < kSurfaces; ++d) {
    double pool[2][12] = {};
    double total = 0.0;
    const Single (&moveFactor)[2][kClassCount] = table.moveFactor[u - 1][d];
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const OwnSunParts own = OwnSunPartsOf(carried, d, c, table.carriedShare[u - 1]);
      const double both = own.Both();
      if (!(both > 0.0)) continue;
      double lost = 0.0;  // Wh: the class's sun the storage took away, both parts
      for (int dayPart = 1; dayPart <= 2; ++dayPart) {
        const double f = moveFactor[dayPart - 1][c - kClassMin];
        const double g = table.at(u, dayPart, d, c);
        if (f > 0.0 && f < 1.0 && g > 0.0) lost += (g / f - g) * rt.Kv_UserDayHours.at(dayPart, c);
      }
      if (!(lost > 0.0)) continue;
      for (int part = 1; part <= 2; ++part)
        for (int m = 0; m < 12; ++m)
          pool[part - 1][m] += lost * own.share[part - 1] * carried.at(part, d, m + 1, c) / both;
      total += lost;
    }
    double sum = 0.0;
    for (const auto& part : pool)
      for (const double v : part) sum += v;
    if (!(total > 0.0) || !(sum > 0.0)) continue;
    for (int part = 0; part < 2; ++part)
      for (int m = 0; m < 12; ++m) moved[d][part][m] = static_cast<Single>(pool[part][m] / sum);
  }
}

bool BookSolarMonths(Single Power, Single Hours, Integer ClassIndex, Integer DayPart) {
  const ClimateTables& ct = climateTables();
  if (!ct.Kv_HasSolarMonths || MonthDistrub().MonthDistrub_Control.at(1) >= 1) return false;
  if (DayPart != 1 && DayPart != 2) return false;
  const RunTables& rt = runTables();
  constexpr int kSurfaces = SolarMonthShareTable::kSurfaces;
  constexpr int kMonths = SolarMonthShareTable::kMonths;
  constexpr int kRowsPerDayPart = 18;  // Kv_SolarClass: the surfaces' gains first in each part
  const double twice = std::round(2.0 * static_cast<double>(rt.Kv_DayPartTemp.at(DayPart, ClassIndex)));
  const int real = twice < kClassMin ? kClassMin : twice > kClassMax ? kClassMax : static_cast<int>(twice);
  // The months of the class's sun over both day parts, each part's months by its share of the
  // class's radiation: the day part's gain is its share of the whole class's sun (the storage
  // carries some of the day's into the night of the same day), so it falls into the months in
  // which the class's sun shone, not into those of the part's own hours (the night's sun shines
  // in the summer evenings alone).
  // The class's own hours' sun where the hour mapping carried it along (a smoothed class's hours
  // come from other classes and months than the air's class at its mean temperature); the air's
  // class at the class's real temperature where it did not (a temperature correction moves the
  // classes after the mapping).
  const SolarMonthShareTable& sun = ct.Kv_SolarMonthShare;
  const EffectiveSunTable& carried = rt.Kv_EffectiveSun;
  const bool own = carried.valid && Bv().Bv_SpecialInairI.at(rt.USERDAY_I, 4) != 1;
  const ClassSolarTable& levelled = rt.Lv_ClassSolar;
  const bool levels = levelled.valid[rt.USERDAY_I - 1];
  const double(*carriedShare)[kClassCount] = levels ? levelled.carriedShare[rt.USERDAY_I - 1] : nullptr;
  // Each part's months of the entering sun: the storage moves heat between the parts only after
  // the sun came in, so each booking goes to the part in which its sun shone.
  double w[2][kMonths] = {};
  double total = 0.0;
  for (int d = 0; d < kSurfaces; ++d) {
    const double g = levels ? levelled.at(rt.USERDAY_I, DayPart, d, ClassIndex)
                            : rt.Kv_SolarClass.at(kRowsPerDayPart * (DayPart - 1) + d, real);
    if (!(g > 0.0)) continue;
    const OwnSunParts parts = own ? OwnSunPartsOf(carried, d, ClassIndex, carriedShare)
                                  : OwnSunParts{{1.0, 1.0}, {sun.Year(1, d, real), sun.Year(2, d, real)}};
    const double* share = parts.share;
    const double* year = parts.year;
    const double both = parts.Both();
    if (!(both > 0.0)) continue;
    // What the storage brought the class from the others goes into the months they lost it in.
    const Single* moved = &levelled.movedMonths[rt.USERDAY_I - 1][d][0][0];
    const bool pooled = own && levels && std::any_of(moved, moved + 2 * kMonths, [](Single v) { return v > 0.0f; });
    const double kept =
        pooled ? OwnShareOfGain(levelled.moveFactor[rt.USERDAY_I - 1][d][DayPart - 1][ClassIndex - kClassMin]) : 1.0;
    if (kept < 1.0)
      for (int part = 0; part < 2; ++part)
        for (int m = 0; m < kMonths; ++m)
          w[part][m] += g * (1.0 - kept) * SolarMonthShareTable::kUnit * moved[part * kMonths + m];
    for (int part = 1; part <= 2; ++part) {
      if (!(year[part - 1] > 0.0)) continue;
      if (own) {
        // Shares of the part's year, in the stored shares' unit.
        const double weight = g * kept / both * SolarMonthShareTable::kUnit;
        for (int m = 0; m < kMonths; ++m)
          w[part - 1][m] += weight * share[part - 1] * carried.at(part, d, m + 1, ClassIndex);
        continue;
      }
      const std::uint16_t* months = sun.Months(part, d, real);
      const double weight = g * year[part - 1] / both;
      for (int m = 0; m < kMonths; ++m) w[part - 1][m] += weight * months[m];
    }
  }
  for (int m = 0; m < kMonths; ++m) total += w[0][m] + w[1][m];
  if (!(total > 0.0)) return false;
  MonthResultTable& sets = MonthResultsTable();
  const int u = rt.USERDAY_I;
  const double energy = static_cast<double>(Power) * Hours;
  for (int m = 0; m < kMonths; ++m) {
    if (!(w[0][m] + w[1][m] > 0.0)) continue;
    FysikalClass& month = sets.at(u, m + 1).SolarPart();
    // The power is what warms the rooms in the booking's own part.
    month.SetMax(Power, DayPart);
    for (int part = 1; part <= 2; ++part)
      if (w[part - 1][m] > 0.0) month.AddSimp(CSng(energy * w[part - 1][m] / total), part);
  }
  return true;
}

void BookClassEnergy(const ResultUnit& unit, Single Power, Single Hours, Integer ClassIndex, Integer DayPart) {
  AddMonthlyEnergyForTempClass(unit, Power, Hours, ClassIndex, DayPart);
  FysikalClass& year = unit.In(YearResult());
  year.SetEne(DayPart, year.Ene(DayPart) + static_cast<double>(Hours) * Power);
}

// The plans' way into the records: a component's indexes and the day part are checked once per
// booking, and the months are then reached without the accessors' checks. A booking that would
// fail a check takes the checked way, so the error comes where it always came.
struct MonthPlanAccess {
  // Calls body with the unit's component as an unchecked accessor reaches it and gives true, or
  // gives false without calling it when an index is out of range or the family has no such way.
  template <class Body>
  QN7_HOT static bool WithUnchecked(const ResultUnit& unit, int dayPart, Body&& body) {
    using F = ResultatClass::Family;
    if (dayPart < 0 || dayPart >= FysikalClass::kPeriods) return false;
    const int a = unit.index1;
    const int b = unit.index2;
    switch (unit.family) {
      case F::Single: {
        const ResultPart part = unit.part;
        body([part](ResultatClass& set) -> FysikalClass& { return set.Part(part); });
        return true;
      }
      case F::Transmission:
        if (a < 0 || a >= ResultatClass::kTransmissionSets || b < 0 || b >= ResultatClass::kTransmissionParts)
          return false;
        body([a, b](ResultatClass& set) -> FysikalClass& { return set.TransmissionAt(a, b); });
        return true;
      case F::Vent:
        if (a < 0 || a >= ResultatClass::kVentSlots) return false;
        body([a](ResultatClass& set) -> FysikalClass& { return set.VentAt(a); });
        return true;
      case F::OfriVent:
        if (a < 0 || a >= ResultatClass::kOfriVentSlots) return false;
        body([a](ResultatClass& set) -> FysikalClass& { return set.OfriVentAt(a); });
        return true;
      case F::User:
      case F::Exch:
        break;
    }
    return false;
  }
  QN7_HOT static void AddSimpX(FysikalClass& record, Single Value, Single Time, int dayPart) {
    record.AddSimpXAt(Value, Time, dayPart);
  }
  QN7_HOT static void SetMax(FysikalClass& record, Single Value, int dayPart) { record.SetMaxAt(Value, dayPart); }
  // Vent(side) or OfriVent(side) of a set, the side known to be in range.
  template <bool kVentilation>
  QN7_HOT static FysikalClass& SideFlow(ResultatClass& set, int side) {
    if constexpr (kVentilation)
      return set.VentAt(side);
    else
      return set.OfriVentAt(side);
  }
  // Whether Transmission(lossOrGain, 0..count-1) and the day part are all in range.
  static bool TransmissionRowInRange(int lossOrGain, int count, int dayPart) {
    return lossOrGain >= 0 && lossOrGain < ResultatClass::kTransmissionSets && count <= ResultatClass::kTransmissionParts &&
           dayPart >= 0 && dayPart < FysikalClass::kPeriods;
  }
  // The slots of Transmission(lossOrGain, 0..) in a set, and a slot's record.
  using Slot = std::shared_ptr<FysikalClass>;
  QN7_HOT static Slot* TransmissionRow(ResultatClass& set, int lossOrGain) { return set.transmission_[lossOrGain]; }
  static const Slot& LeakageSlot(const ResultatClass& set, int side) { return set.ofriVent_[side]; }
  static const Slot& VentilationSlot(const ResultatClass& set, int side) { return set.vent_[side]; }
  QN7_HOT static FysikalClass& Filled(Slot& slot) { return ResultatClass::Filled(slot); }
  // SetEne(dayPart, Ene(dayPart) + added) with the day part known to be in range.
  QN7_HOT static void AddEnergy(FysikalClass& record, int dayPart, double added) {
    Single& ene = record.ene_[dayPart];
    ene = fysikal_detail::Stored(FysikalClass::Capped(static_cast<double>(ene) + added));
  }
  static bool IsPlusZero(Single x) { return std::bit_cast<std::uint32_t>(x) == 0u; }
  static bool IsMinusZero(Single x) { return std::bit_cast<std::uint32_t>(x) == 0x80000000u; }
  // Whether +0 booked into the day part of a month record (AddSimpX, SetMax) changes no bit: the
  // energy adds a zero (which leaves -0 only when it is -0), the power is the larger (the
  // second on a tie).
  static bool MonthTakesZero(const Slot& slot, int dayPart) {
    if (!slot) return false;
    const Single eff = slot->eff_[dayPart];
    const Single ene = slot->ene_[dayPart];
    return (eff > 0.0f || IsPlusZero(eff)) && std::isfinite(ene) && !IsMinusZero(ene);
  }
  // The same for the year record (AddEnergy, InitMax): its energy is capped when written.
  static bool YearTakesZero(const Slot& slot, int dayPart) {
    if (!slot) return false;
    const Single eff = slot->eff_[dayPart];
    const Single ene = slot->ene_[dayPart];
    return !(eff < 0.0f) && std::isfinite(ene) && !IsMinusZero(ene) &&
           static_cast<double>(ene) <= FysikalClass::kEnergyCap;
  }
};

std::uint32_t* QuietFlowComponents::Row(int side, int dayPart, int userDay, MonthResultTable* sets,
                                            ResultatClass* year) {
  if (side < 1 || side > 2 || dayPart < 1 || dayPart > 2 || sets == nullptr || year == nullptr) return nullptr;
  if (!armed_ || userDay != userDay_ || sets != sets_ || year != year_) {
    if (!Arm(userDay, sets, year)) return nullptr;
  }
  return &quiet_[side - 1][dayPart - 1];
}

bool QuietFlowComponents::Arm(int userDay, MonthResultTable* sets, ResultatClass* year) {
  armed_ = false;
  if (userDay < 0 || userDay >= MonthResultTable::kUserDays) return false;
  // A set made later would be found by no look at it here.
  ResultatClass* months[12];
  for (int m = 1; m <= 12; ++m) {
    if (!sets->has(userDay, m)) return false;
    months[m - 1] = &sets->at(userDay, m);
  }
  using Access = MonthPlanAccess;
  for (int side = 1; side <= 2; ++side) {
    const Access::Slot* yearRow = Access::TransmissionRow(*year, side);
    for (int d = 1; d <= 2; ++d) {
      std::uint32_t quiet = 0;
      for (int h = 0; h < kComponents; ++h) {
        bool takes = Access::YearTakesZero(yearRow[h], d);
        for (int m = 0; m < 12 && takes; ++m)
          takes = Access::MonthTakesZero(Access::TransmissionRow(*months[m], side)[h], d);
        if (takes) quiet |= 1u << h;
      }
      using SlotOf = const Access::Slot& (*)(const ResultatClass&, int);
      const struct {
        int bit;
        SlotOf slot;
      } flows[] = {{kLeakageBit, &Access::LeakageSlot}, {kVentilationBit, &Access::VentilationSlot}};
      for (const auto& flow : flows) {
        bool takes = Access::YearTakesZero(flow.slot(*year, side), d);
        for (int m = 0; m < 12 && takes; ++m) takes = Access::MonthTakesZero(flow.slot(*months[m], side), d);
        if (takes) quiet |= 1u << flow.bit;
      }
      quiet_[side - 1][d - 1] = quiet;
    }
  }
  userDay_ = userDay;
  sets_ = sets;
  year_ = year;
  armed_ = true;
  return true;
}

namespace {

// Whether CSng takes the value without an overflow.
bool FitsSingle(double x) {
  constexpr double kLimit = static_cast<double>(FLT_MAX) + 10141204801825835211973625643008.0;  // + 2^103
  return std::fabs(x) < kLimit;
}

// Whether a row booking passes over component h's Power: +0 into a quiet component. A component
// booked -0 or a value that is not finite is no longer quiet, from before its booking, which may
// raise half way.
QN7_HOT inline bool PassesOverQuiet(std::uint32_t* quiet, int h, Single Power) {
  const std::uint32_t u = std::bit_cast<std::uint32_t>(Power);
  // Only a zero or a value that is not finite concerns a quiet row.
  if (quiet == nullptr || (u & 0x7fffffffu) - 1u < 0x7f7fffffu) [[likely]]
    return false;
  const std::uint32_t bit = 1u << h;
  if (u == 0u) return (*quiet & bit) != 0u;
  *quiet &= ~bit;
  return false;
}

// The first component of a row that a row booking books: the leading quiet ones booked +0 are
// passed over (a side without flow is so from end to end).
QN7_HOT inline int FirstBookedOfRow(std::uint32_t* quiet, const Single* Powers, std::ptrdiff_t Stride, int Count) {
  if (quiet == nullptr) return 0;
  const std::uint32_t passable = *quiet;
  int h = 0;
  while (h < Count && ((passable >> h) & 1u) != 0u && std::bit_cast<std::uint32_t>(Powers[h * Stride]) == 0u) ++h;
  // Not passed over, but perhaps no longer quiet.
  if (h < Count) PassesOverQuiet(quiet, h, Powers[h * Stride]);
  return h;
}

// Demotes what a component-by-component booking of a row books -0 or not finite.
inline void SpoilQuietOfRow(std::uint32_t* quiet, const Single* Powers, std::ptrdiff_t Stride, int Count) {
  if (quiet == nullptr) return;
  for (int h = 0; h < std::min(Count, QuietFlowComponents::kComponents); ++h)
    PassesOverQuiet(quiet, h, Powers[h * Stride]);
}

}  // namespace

ClassMonthPlan::ClassMonthPlan(Single Hours, Integer ClassIndex, Integer DayPart)
    : hours_(Hours), classIndex_(ClassIndex), dayPart_(DayPart) {
  // The same steps as AddMonthlyEnergy's for a component without a load group, so that an index
  // error comes before anything is booked, as it did there; a component with one takes that way
  // when the monthly operating shares are on.
  const ClimateTables& ct = climateTables();
  const RunTables& rt = runTables();
  userDay_ = rt.USERDAY_I;
  sets_ = &MonthResultsTable();
  year_ = &YearResult();
  const MonthDistrubInput& months = MonthDistrub();
  const Single* share = MonthSharesOfClass(ct, ClassIndex, DayPart);
  auto plan = [this](int m, double T) {
    month_[count_] = m;
    time_[count_] = static_cast<Single>(T);
    ++count_;
  };
  if (months.MonthDistrub_Control.at(1) < 1) {
    if (!std::isfinite(Hours)) return;
    for (int m = 1; m <= 12; ++m) {
      const Single s = share[m * MonthShareTable::kClasses];
      if (s == 0.0f) continue;
      const double T = static_cast<double>(s) * Hours;
      if (!FitsSingle(T)) return;
      if (s > 0.0f) plan(m, T);
    }
  } else {
    operatingShares_ = true;
    const auto& shares = months.MonthDistrub_Factors;
    const bool partYear = shares.at(kBuildingOperationGroup, 0) < 0.9999f;
    for (int m = 1; m <= 12; ++m) {
      const Single f = 1.0f;
      Single d;
      if (partYear) {
        const double x = static_cast<double>(rt.Kv_EffectiveHours.at(DayPart, ClassIndex)) *
                         shares.at(kBuildingOperationGroup, m);
        if (!FitsSingle(x)) return;
        const double y = static_cast<double>(static_cast<Single>(x)) * f;
        if (!FitsSingle(y)) return;
        d = static_cast<Single>(y);
      } else {
        const double x = static_cast<double>(f) * Hours;
        if (!FitsSingle(x)) return;
        d = static_cast<Single>(x);
      }
      const Single s = share[m * MonthShareTable::kClasses];
      if (s == 0.0f) continue;
      const double T = static_cast<double>(d) * s;
      if (!FitsSingle(T)) return;
      if (s > 0.0f) plan(m, T);
    }
  }
  planned_ = true;
}

namespace {

// A plan's month set, fetched when the first component reaches it, so that only the sets a
// month-by-month booking would make are made.
inline ResultatClass* PlannedSet(ResultatClass*& slot, MonthResultTable& sets, int userDay, int month) {
  if (!slot) [[unlikely]]
    slot = &sets.at(userDay, month);
  return slot;
}

}  // namespace

template <bool kYear>
void ClassMonthPlan::Book(const ResultUnit& unit, Single Power) {
  // Without the monthly operating shares a load group changes nothing.
  if (!planned_ || (operatingShares_ && MonthGroupOfUnit(unit) != kNoMonthGroup)) {
    if constexpr (kYear)
      BookClassEnergy(unit, Power, hours_, classIndex_, dayPart_);
    else
      AddMonthlyEnergyForTempClass(unit, Power, hours_, classIndex_, dayPart_);
    return;
  }
  // In locals: the stores into the records would make the members be read again every month.
  const int count = count_;
  const Integer dayPart = dayPart_;
  const bool booked = MonthPlanAccess::WithUnchecked(unit, dayPart, [&](auto&& unitOf) {
    for (int j = 0; j < count; ++j) {
      ResultatClass* set = PlannedSet(set_[j], *sets_, userDay_, month_[j]);
      MonthPlanAccess::AddSimpX(unitOf(*set), Power, time_[j], dayPart);
    }
  });
  if (!booked) {
    WithUnitOf(unit, [&](auto&& unitOf) {
      for (int j = 0; j < count; ++j) {
        ResultatClass* set = PlannedSet(set_[j], *sets_, userDay_, month_[j]);
        unitOf(*set).AddSimpX(Power, time_[j], dayPart);
      }
    });
  }
  if constexpr (kYear) {
    FysikalClass& year = unit.In(*year_);
    year.SetEne(dayPart, year.Ene(dayPart) + static_cast<double>(hours_) * Power);
  }
}

void ClassMonthPlan::BookMonths(const ResultUnit& unit, Single Power) { Book<false>(unit, Power); }

void ClassMonthPlan::BookPartMonths(const ResultPart* Parts, const Single* Powers, int Count) {
  const Integer dayPart = dayPart_;
  // A part whose monthly operating share scales its hours, or a day part outside, takes
  // BookMonths's way.
  const bool direct = planned_ && dayPart >= 0 && dayPart < FysikalClass::kPeriods;
  const int count = count_;
  ResultatClass* sets[kMonths];
  bool reached = false;
  for (int i = 0; i < Count; ++i) {
    const ResultPart part = Parts[i];
    const Single Power = Powers[i];
    if (!direct || (operatingShares_ && MonthGroupOfUnit(ResultUnit::Of(part)) != kNoMonthGroup)) {
      Book<false>(ResultUnit::Of(part), Power);
      continue;
    }
    if (!reached) {
      for (int j = 0; j < count; ++j) {
        sets[j] = PlannedSet(set_[j], *sets_, userDay_, month_[j]);
        MonthPlanAccess::AddSimpX(sets[j]->Part(part), Power, time_[j], dayPart);
      }
      reached = true;
      continue;
    }
    for (int j = 0; j < count; ++j) MonthPlanAccess::AddSimpX(sets[j]->Part(part), Power, time_[j], dayPart);
  }
}

void ClassMonthPlan::BookSideFlows(int Side, const Single* Envelope, std::ptrdiff_t Stride, Single Leakage,
                                   Single Ventilation, QuietFlowComponents* Quiet) {
  std::uint32_t* quiet = Quiet != nullptr ? Quiet->Row(Side, dayPart_, userDay_, sets_, year_) : nullptr;
  BookEnvelopeRow(Side, Envelope, Stride, QuietFlowComponents::kComponents, quiet);
  // Unplanned, the month-by-month way books them, and raises what it raises.
  const bool leakagePassed = PassesOverQuiet(quiet, QuietFlowComponents::kLeakageBit, Leakage);
  if (!(leakagePassed && planned_)) BookFlowOfSide<false>(Side, Leakage);
  const bool ventilationPassed = PassesOverQuiet(quiet, QuietFlowComponents::kVentilationBit, Ventilation);
  if (!(ventilationPassed && planned_)) BookFlowOfSide<true>(Side, Ventilation);
}

template <bool kVentilation>
void ClassMonthPlan::BookFlowOfSide(int Side, Single Power) {
  const Integer dayPart = dayPart_;
  const int slots = kVentilation ? ResultatClass::kVentSlots : ResultatClass::kOfriVentSlots;
  // Unplanned, or with an index outside, Book's way books it and raises what it raises. Neither
  // family has a load group.
  if (!planned_ || dayPart < 0 || dayPart >= FysikalClass::kPeriods || Side < 0 || Side >= slots) {
    Book<true>(kVentilation ? ResultUnit::Vent(Side) : ResultUnit::OfriVent(Side), Power);
    return;
  }
  using Access = MonthPlanAccess;
  const int count = count_;
  for (int j = 0; j < count; ++j) {
    ResultatClass* set = PlannedSet(set_[j], *sets_, userDay_, month_[j]);
    Access::AddSimpX(Access::SideFlow<kVentilation>(*set, Side), Power, time_[j], dayPart);
  }
  Access::AddEnergy(Access::SideFlow<kVentilation>(*year_, Side), dayPart, static_cast<double>(hours_) * Power);
}

QN7_HOT inline void ClassMonthPlan::BookEnvelopeRow(int LossOrGain, const Single* Powers, std::ptrdiff_t Stride,
                                                    int Count, std::uint32_t* quiet) {
  const int k = LossOrGain;
  const Integer dayPart = dayPart_;
  // Unplanned, or with an index outside, each component takes BookEnergy's way, so that an error
  // comes where it came.
  if (!planned_ || !MonthPlanAccess::TransmissionRowInRange(k, Count, dayPart)) {
    SpoilQuietOfRow(quiet, Powers, Stride, Count);
    for (int h = 0; h < Count; ++h) BookEnergy(ResultUnit::Transmission(k, h), Powers[h * Stride]);
    return;
  }
  using Access = MonthPlanAccess;
  const int count = count_;
  const double hours = hours_;
  // A row is quiet only with every month set made: passing its first components over makes none
  // later than it was.
  int h = FirstBookedOfRow(quiet, Powers, Stride, Count);
  if (h >= Count) return;
  // The first component booked reaches (and so makes) the month sets one by one; the others find
  // them.
  Access::Slot* rows[kMonths];
  Access::Slot* const yearRow = Access::TransmissionRow(*year_, k);
  const Single first = Powers[h * Stride];
  for (int j = 0; j < count; ++j) {
    ResultatClass* set = PlannedSet(set_[j], *sets_, userDay_, month_[j]);
    rows[j] = Access::TransmissionRow(*set, k);
    Access::AddSimpX(Access::Filled(rows[j][h]), first, time_[j], dayPart);
  }
  Access::AddEnergy(Access::Filled(yearRow[h]), dayPart, hours * first);
  for (++h; h < Count; ++h) {
    const Single Power = Powers[h * Stride];
    if (PassesOverQuiet(quiet, h, Power)) continue;
    for (int j = 0; j < count; ++j) Access::AddSimpX(Access::Filled(rows[j][h]), Power, time_[j], dayPart);
    Access::AddEnergy(Access::Filled(yearRow[h]), dayPart, hours * Power);
  }
}

void ClassMonthPlan::BookEnergy(const ResultUnit& unit, Single Power) { Book<true>(unit, Power); }

ClassPeakPlan::ClassPeakPlan(Integer ClassIndex, Integer DayPart) : classIndex_(ClassIndex), dayPart_(DayPart) {
  year_ = &YearResult();
  const Single* share = MonthSharesOfClass(climateTables(), ClassIndex, DayPart);
  if (!(share[0] > 0.0f)) return;
  hasHours_ = true;
  userDay_ = runTables().USERDAY_I;
  sets_ = &MonthResultsTable();
  for (int m = 1; m <= 12; ++m)
    if (share[m * MonthShareTable::kClasses] > 0.0f) month_[count_++] = m;
}

void ClassPeakPlan::BookPeak(const ResultUnit& unit, Single Power, Integer Zero) { Book(unit, Power, true, Zero); }

void ClassPeakPlan::BookMonthlyMax(const ResultUnit& unit, Single Power) { Book(unit, Power, false, 0); }

void ClassPeakPlan::Book(const ResultUnit& unit, Single Power, bool year, Integer Zero) {
  const int count = count_;
  const Integer dayPart = dayPart_;
  const bool toYear = year && hasHours_;
  // The months and the year by the same checked-once way, the year's record the one In reaches.
  const bool booked = MonthPlanAccess::WithUnchecked(unit, dayPart, [&](auto&& unitOf) {
    for (int j = 0; j < count; ++j) {
      ResultatClass* set = PlannedSet(set_[j], *sets_, userDay_, month_[j]);
      MonthPlanAccess::SetMax(unitOf(*set), Power, dayPart);
    }
    if (toYear) unitOf(*year_).InitMax(dayPart, classIndex_, Power, Zero);
  });
  if (booked) return;
  WithUnitOf(unit, [&](auto&& unitOf) {
    for (int j = 0; j < count; ++j) {
      ResultatClass* set = PlannedSet(set_[j], *sets_, userDay_, month_[j]);
      unitOf(*set).SetMax(Power, dayPart);
    }
  });
  if (toYear) unit.In(*year_).InitMax(dayPart, classIndex_, Power, Zero);
}

void ClassPeakPlan::BookTransmissionPeaks(int LossOrGain, const Single* Powers, std::ptrdiff_t Stride, int Count,
                                          Integer Zero, QuietFlowComponents* Quiet) {
  const int k = LossOrGain;
  const Integer dayPart = dayPart_;
  const Integer c = classIndex_;
  // A class without hours books only the year's maximum, which no power leaves below 0.
  std::uint32_t* quiet = Quiet != nullptr && count_ > 0 ? Quiet->Row(k, dayPart, userDay_, sets_, year_) : nullptr;
  // With an index outside, each component takes BookPeak's way, so that an error comes where it
  // came.
  if (!MonthPlanAccess::TransmissionRowInRange(k, Count, dayPart) || c < FysikalClass::kClassLow ||
      c > FysikalClass::kClassHigh) {
    SpoilQuietOfRow(quiet, Powers, Stride, Count);
    for (int h = 0; h < Count; ++h) BookPeak(ResultUnit::Transmission(k, h), Powers[h * Stride], Zero);
    return;
  }
  using Access = MonthPlanAccess;
  const int count = count_;
  int h = FirstBookedOfRow(quiet, Powers, Stride, Count);
  if (h >= Count) return;
  // The first component booked reaches (and so makes) the month sets one by one; the others find
  // them.
  Access::Slot* rows[kMonths];
  Access::Slot* const yearRow = Access::TransmissionRow(*year_, k);
  const Single first = Powers[h * Stride];
  for (int j = 0; j < count; ++j) {
    ResultatClass* set = PlannedSet(set_[j], *sets_, userDay_, month_[j]);
    rows[j] = Access::TransmissionRow(*set, k);
    Access::SetMax(Access::Filled(rows[j][h]), first, dayPart);
  }
  Access::Filled(yearRow[h]).InitMax(dayPart, c, first, Zero);
  for (++h; h < Count; ++h) {
    const Single Power = Powers[h * Stride];
    if (PassesOverQuiet(quiet, h, Power)) continue;
    for (int j = 0; j < count; ++j) Access::SetMax(Access::Filled(rows[j][h]), Power, dayPart);
    Access::Filled(yearRow[h]).InitMax(dayPart, c, Power, Zero);
  }
}

bool ClassHasHours(Integer ClassIndex, Integer DayPart) {
  return MonthSharesOfClass(climateTables(), ClassIndex, DayPart)[0] > 0.0f;
}

void BookClassPeak(const ResultUnit& unit, Single Power, Integer ClassIndex, Integer DayPart, Integer Zero) {
  SetMonthlyMaxForTempClass(unit, Power, ClassIndex, DayPart);
  // A class the climate never reaches in the day part sets no peak.
  if (ClassHasHours(ClassIndex, DayPart)) unit.In(YearResult()).InitMax(DayPart, ClassIndex, Power, Zero);
}

}  // namespace qn7
