#pragma once
// Per-class tables of a run that the result diagrams read: the gains per class, the part of the
// power taken off in the power diagram, the loss factor per class and the class range in use.
// Flat, fixed-size tables; every access is checked (error 9).
#include <array>
#include <cstddef>

#include "runtime/bounded_array.h"
#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/run/class_tables.h"
#include "model/run/run_state.h"
#include "model/supply/fixed_table.h"

namespace qn7 {

namespace balance_table_detail {
QN7_HOT inline void Require(bool inside) {
  if (!inside) [[unlikely]]
    Raise(Err::SubscriptOutOfRange);
}
QN7_HOT inline bool IsClass(int outdoorClass) { return outdoorClass >= kClassMin && outdoorClass <= kClassMax; }
}  // namespace balance_table_detail

// Internal and solar gains per user day 1..2, kind 0..4 (0 total, 1 lighting, 2 persons,
// 3 machines, 4 solar), day part 1..2 and class; the user day varies fastest, then the kind.
struct GainsByClass {
  std::array<Single, 2 * 5 * 2 * kClassCount> cells{};
  GainsByClass() = default;
  explicit GainsByClass(UnfilledTable) : cells(UnfilledCells<decltype(cells)>()) {}
  QN7_HOT Single& at(int userDay, int kind, int dayPart, int outdoorClass) {
    return cells[Index(userDay, kind, dayPart, outdoorClass)];
  }
  QN7_HOT Single at(int userDay, int kind, int dayPart, int outdoorClass) const {
    return cells[Index(userDay, kind, dayPart, outdoorClass)];
  }
  QN7_HOT static std::size_t Index(int userDay, int kind, int dayPart, int outdoorClass) {
    balance_table_detail::Require(userDay >= 1 && userDay <= 2 && kind >= 0 && kind <= 4 && dayPart >= 1 &&
                                  dayPart <= 2 && balance_table_detail::IsClass(outdoorClass));
    return static_cast<std::size_t>((userDay - 1) + 2 * (kind + 5 * ((dayPart - 1) + 2 * (outdoorClass - kClassMin))));
  }
};

// A value per user day 1..2, day part 1..2 and class; the user day varies fastest.
struct UserDayPartClassTable {
  std::array<Single, 2 * 2 * kClassCount> cells{};
  UserDayPartClassTable() = default;
  explicit UserDayPartClassTable(UnfilledTable) : cells(UnfilledCells<decltype(cells)>()) {}
  QN7_HOT Single& at(int userDay, int dayPart, int outdoorClass) {
    return cells[Index(userDay, dayPart, outdoorClass)];
  }
  QN7_HOT Single at(int userDay, int dayPart, int outdoorClass) const {
    return cells[Index(userDay, dayPart, outdoorClass)];
  }
  QN7_HOT static std::size_t Index(int userDay, int dayPart, int outdoorClass) {
    balance_table_detail::Require(userDay >= 1 && userDay <= 2 && dayPart >= 1 && dayPart <= 2 &&
                                  balance_table_detail::IsClass(outdoorClass));
    return static_cast<std::size_t>((userDay - 1) + 2 * ((dayPart - 1) + 2 * (outdoorClass - kClassMin)));
  }
};

// A value per day part 0..1 (0 day, 1 night) and class.
struct DayPartClassTable {
  std::array<Single, 2 * kClassCount> cells{};
  DayPartClassTable() = default;
  explicit DayPartClassTable(UnfilledTable) : cells(UnfilledCells<decltype(cells)>()) {}
  QN7_HOT Single& at(int dayPartIndex, int outdoorClass) { return cells[Index(dayPartIndex, outdoorClass)]; }
  QN7_HOT Single at(int dayPartIndex, int outdoorClass) const { return cells[Index(dayPartIndex, outdoorClass)]; }
  QN7_HOT static std::size_t Index(int dayPartIndex, int outdoorClass) {
    balance_table_detail::Require(dayPartIndex >= 0 && dayPartIndex <= 1 &&
                                  balance_table_detail::IsClass(outdoorClass));
    return static_cast<std::size_t>(dayPartIndex + 2 * (outdoorClass - kClassMin));
  }
};

// The energy balance per day part 0..2, balance row 0..25 and class -100..101 (101 the row's
// total); the day part varies fastest, then the row.
struct ClassBalanceTable {
  static constexpr int kRows = 26;
  static constexpr int kClasses = kClassCount + 1;
  std::array<Single, 3 * kRows * kClasses> cells{};
  ClassBalanceTable() = default;
  explicit ClassBalanceTable(UnfilledTable) : cells(UnfilledCells<decltype(cells)>()) {}
  QN7_HOT Single& at(int dayPart, int row, int outdoorClass) { return cells[Index(dayPart, row, outdoorClass)]; }
  QN7_HOT Single at(int dayPart, int row, int outdoorClass) const { return cells[Index(dayPart, row, outdoorClass)]; }
  QN7_HOT static std::size_t Index(int dayPart, int row, int outdoorClass) {
    balance_table_detail::Require(dayPart >= 0 && dayPart <= 2 && row >= 0 && row < kRows &&
                                  outdoorClass >= kClassMin && outdoorClass <= kClassMax + 1);
    return static_cast<std::size_t>(dayPart + 3 * (row + kRows * (outdoorClass - kClassMin)));
  }
};

// A power per item 0..3, day part 1..2 and class; the item varies fastest.
struct PowerItemTable {
  std::array<Single, 4 * 2 * kClassCount> cells{};
  PowerItemTable() = default;
  explicit PowerItemTable(UnfilledTable) : cells(UnfilledCells<decltype(cells)>()) {}
  QN7_HOT Single& at(int item, int dayPart, int outdoorClass) { return cells[Index(item, dayPart, outdoorClass)]; }
  QN7_HOT Single at(int item, int dayPart, int outdoorClass) const { return cells[Index(item, dayPart, outdoorClass)]; }
  QN7_HOT static std::size_t Index(int item, int dayPart, int outdoorClass) {
    balance_table_detail::Require(item >= 0 && item <= 3 && dayPart >= 1 && dayPart <= 2 &&
                                  balance_table_detail::IsClass(outdoorClass));
    return static_cast<std::size_t>(item + 4 * ((dayPart - 1) + 2 * (outdoorClass - kClassMin)));
  }
};

// A power per user day 1..2, kind 0..Kinds-1, day part 1..2 and class; the user day varies
// fastest, then the kind.
template <int Kinds>
struct UserDayPowerTable {
  static constexpr int kKinds = Kinds;
  std::array<Single, 2 * Kinds * 2 * kClassCount> cells{};
  UserDayPowerTable() = default;
  explicit UserDayPowerTable(UnfilledTable) : cells(UnfilledCells<decltype(cells)>()) {}
  QN7_HOT Single& at(int userDay, int kind, int dayPart, int outdoorClass) {
    return cells[Index(userDay, kind, dayPart, outdoorClass)];
  }
  QN7_HOT Single at(int userDay, int kind, int dayPart, int outdoorClass) const {
    return cells[Index(userDay, kind, dayPart, outdoorClass)];
  }

 private:
  QN7_HOT static std::size_t Index(int userDay, int kind, int dayPart, int outdoorClass) {
    if (userDay < 1 || userDay > 2 || kind < 0 || kind >= Kinds || dayPart < 1 || dayPart > 2 ||
        outdoorClass < kClassMin || outdoorClass > kClassMax)
      Raise(Err::SubscriptOutOfRange);
    return static_cast<std::size_t>((userDay - 1) +
                                    2 * (kind + Kinds * ((dayPart - 1) + 2 * (outdoorClass - kClassMin))));
  }
};

struct BalanceTables {
  // Every table 0: the first run of a project makes them.
  BalanceTables();
  // A side case's tables: those every run writes before it reads them (RunWrittenParts) start
  // unset, the others as `o` holds them. The user days' class powers, which a run writes only at
  // the end of each user day, start at 0: a run that stops before that leaves no garbage there.
  BalanceTables(const BalanceTables& o, UnfilledTable);
  // `o`'s tables in this storage, but those every run writes before it reads them, which keep
  // what they hold.
  void TakeRunReadPartsOf(const BalanceTables& o);
  // Calls part(first byte, bytes) for each table every run writes before it reads it: a case
  // need not take them from the run before.
  template <class Part>
  void RunWrittenParts(Part&& part);

  GainsByClass Lv_PowerSet;
  // Subtracted from the total gains in the power diagram.
  UserDayPartClassTable ClassPowerDeduction;
  // The specific heat-loss factor of a class.
  DayPartClassTable Lv_ClassLossFactor;
  // The class range in use (effective hours) per day part 0..2; 0 bounds the balance's loop.
  FixedArray<Integer, 0, 2> Kv_LowestUsedClass{};
  FixedArray<Integer, 0, 2> Kv_HighestUsedClass{};
  // Balance temperature of a class: the outdoor temperature at which the free gains just cover
  // the losses, per user day, day part 1..2 and class, degC.
  UserDayPartClassTable Lv_BalansTemp;
  // The energy balance per class (`Lv_ClassBalance`).
  ClassBalanceTable Lv_ClassBalance;

  // ---- Internal loads of the user day ----
  // Summed internal gains with the hot water's heat, W/m2: element 3 x season + day part
  // (season 1 summer, 2 winter; day part 1, 2), and at 3 x season the larger of that season's
  // two parts. Elements 0..2 are not used.
  FixedArray<Single, 0, 8> Lv_PowerSetPeak{};

  // ---- Envelope conductances and run-start presets ----
  // Reciprocal of Lv_ClassLossFactor, m²K/W.
  DayPartClassTable Lv_ClassLossRecip;
  // Temperature rise the internal gains cause, K, and the balance temperature referred to the
  // indoor temperature, degC (user day, day part 1..2, class).
  UserDayPartClassTable Lv_GainRise;
  UserDayPartClassTable Lv_ClassBalanceTemp;
  // A further balance term per day part 0..1 and class.
  DayPartClassTable Lv_ClassBalanceAux;
  // Supply-air flow of a class, l/(s m²), and the resulting indoor temperature of the main
  // energy balance, degC (user day, day part 1..2, class).
  UserDayPartClassTable Lv_SupplyAirFlow;
  UserDayPartClassTable Lv_ResultIndoorTemp;

  // ---- Pre-temperature ----
  // Heat-recovery efficiency of a class as a fraction, per day part 0..1 (0 day, 1 night).
  DayPartClassTable Lv_ClassRecovery;

  // ---- System temperatures of a class ----
  // Balance load of a class: the gains less the loss at the outdoor temperature over the balance
  // temperature, W/m2 (user day, day part 1..2, class).
  UserDayPartClassTable Lv_ClassBalanceLoad;

  // ---- Distribution bases of the climate-system losses ----
  // Total heating and cooling weight of the classes in use, by case 0..2 (0 one user day
  // unweighted, 1 the weekday share 5/7 of user day 1, 2 the holiday share 2/7 of user day 2)
  // and day part 0..2 (0 both). All 1 while the losses are off, so they can be divided by.
  FixedArray2<Single, 0, 2, 0, 2> Lv_LossisHeatBase{};
  FixedArray2<Single, 0, 2, 0, 2> Lv_LossisCoolBase{};

  // ---- Cooling powers of a class ----
  // W/m2 per item (0 heat exchanger, 1 cooling coil running, 2 cooling coil booked, 3 left to
  // the water-borne room cooling), day part 1..2 and class.
  PowerItemTable Lv_CoolPowers;
  // Heating powers, W/m2 per item (0 heat recovery, 1 heating coil, 2 secondary heat with the
  // ventilation-heating losses, 3 room heat with the radiator losses), day part 1..2 and class.
  PowerItemTable Lv_HeatPowers;

  // ---- Class powers of each user day, for the year summary ----
  // Lv_HeatPowers' four items as each user day left them, W/m2 (kind = item).
  UserDayPowerTable<4> HeatPowerByClass;
  // Lv_CoolPowers as each user day left it: kind 0 the cooling coil (item 2), 1 the water-borne
  // room cooling (item 3), W/m2.
  UserDayPowerTable<2> CoolPowerByClass;
};

template <class Part>
void BalanceTables::RunWrittenParts(Part&& part) {
  const auto whole = [&](auto& table) { part(static_cast<void*>(&table), sizeof table); };
  whole(Lv_ClassLossFactor);
  whole(Lv_ClassBalanceAux);
  whole(HeatPowerByClass);
  whole(CoolPowerByClass);
  // Rows 1..25 of every class and the total; row 0 no run writes.
  for (int c = kClassMin; c <= kClassMax + 1; ++c)
    part(static_cast<void*>(&Lv_ClassBalance.at(0, 1, c)), 3 * (ClassBalanceTable::kRows - 1) * sizeof(Single));
}

namespace balance_table_detail {
BalanceTables& Make();
}  // namespace balance_table_detail
QN7_HOT inline BalanceTables& balanceTables() {
  if (BalanceTables* t = CurrentRun().balance.made()) [[likely]]
    return *t;
  return balance_table_detail::Make();
}
void resetBalanceTables();

}  // namespace qn7
