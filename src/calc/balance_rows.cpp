/*
 * Maps balance row numbers to result records through one constant table and builds the signed row
 * energies and the totals on that lookup. The year functions read the year result; the month
 * functions apply the same sums to the month set of each user day in the week. Lookups return
 * references into the result sets, so a caller can change what the later sums read. Totals are
 * accumulated in Single, where the order of the additions can affect the last digits.
 */
#include "calc/balance_rows.h"

#include <cstdint>

#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace balance_rows {

// Selects the accessor in BalanceRowRecord. Only Single ignores the sub-part; the other three pass
// it on, and Transmission also needs the row's number.
enum class Kind : std::uint8_t { Single, Transmission, Vent, OfriVent };
struct Row {
  Kind kind;
  ResultPart part = ResultPart::HeatRad;  // of a single component
  std::int8_t number = 0;                 // the transmission part
};
// The index is the row number, so the order of entries is part of the contract: row 8 is CoolBatt
// and row 12 is transmission part 11. Moving an entry would break BalanceRowSign and
// kFirstLossRow, which rely on these positions.
constexpr Row kRows[kBalanceRows + 1] = {
    {.kind = Kind::Transmission, .number = 1},  // any number outside 1..17: the ground slab
    {.kind = Kind::Single, .part = ResultPart::HeatRad},
    {.kind = Kind::Single, .part = ResultPart::HeatBatt},
    {.kind = Kind::Single, .part = ResultPart::SolarPart},
    {.kind = Kind::Single, .part = ResultPart::PersonPart},
    {.kind = Kind::Single, .part = ResultPart::FanPart},
    {.kind = Kind::Single, .part = ResultPart::AuxPart},
    {.kind = Kind::Single, .part = ResultPart::LightPart},
    {.kind = Kind::Single, .part = ResultPart::CoolBatt},
    {.kind = Kind::Single, .part = ResultPart::CoolMachWater},
    {.kind = Kind::Single, .part = ResultPart::CoolMachWaterFree},
    {.kind = Kind::Transmission, .number = 6},
    {.kind = Kind::Transmission, .number = 11},
    {.kind = Kind::Transmission, .number = 16},
    {.kind = Kind::Transmission, .number = 24},
    {.kind = Kind::Transmission, .number = 1},
    {.kind = Kind::Vent},
    {.kind = Kind::OfriVent},
};

// The gains are summed heating coil first.
constexpr ResultPart kGainParts[] = {ResultPart::HeatBatt,   ResultPart::HeatRad, ResultPart::SolarPart,
                                     ResultPart::PersonPart, ResultPart::FanPart, ResultPart::AuxPart,
                                     ResultPart::LightPart};
// Summed in the order of rows 9, 10, 8, not in row order.
constexpr ResultPart kCoolingParts[] = {ResultPart::CoolMachWater, ResultPart::CoolMachWaterFree,
                                        ResultPart::CoolBatt};

Single Gains(ResultatClass& set, Integer period) {
  Single sum = 0;
  for (const ResultPart part : kGainParts) sum += set.Part(part).Ene(period);
  return sum;
}

// Subtracts from zero, so cooling of 5, 3 and 2 gives -10, the sum AddLossNets then continues
// from.
Single LessCooling(ResultatClass& set, Integer period) {
  Single sum = 0;
  for (const ResultPart part : kCoolingParts) sum -= set.Part(part).Ene(period);
  return sum;
}

// Each heat-loss row's sub-part 2 less sub-part 1 added to `sum` in turn.
Single AddLossNets(ResultatClass& set, Integer period, Single sum) {
  // The net of each row is formed before it is added: from -10, a row with 40 lost and 4 gained
  // adds -36 and leaves -46.
  for (int i = 0; i < kLossRows; ++i)
    sum += LossRowRecord(set, i, 2).Ene(period) - LossRowRecord(set, i, 1).Ene(period);
  return sum;
}

// A sum over the week's month sets.
template <class Sum>
Single OverWeek(Integer month, Sum sum) {
  Single total = 0;
  for (Integer u = 1; u <= LastWeekUserDay(); ++u) total += sum(MonthResults(u, month));
  return total;
}

}  // namespace balance_rows

FysikalClass& BalanceRowRecord(ResultatClass& set, Integer row, Integer subPart) {
  using namespace balance_rows;
  // Zero, negative numbers and anything above 17 land on entry 0, so the index stays inside the
  // table. That entry reads the same record as row 15.
  const Row& r = kRows[row >= 1 && row <= kBalanceRows ? row : 0];
  switch (r.kind) {
    case Kind::Single:
      return set.Part(r.part);
    case Kind::Transmission:
      return set.Transmission(subPart, r.number);
    case Kind::Vent:
      return set.Vent(subPart);
    case Kind::OfriVent:
      return set.OfriVent(subPart);
  }
  return set.Transmission(subPart, 1);
}

FysikalClass& GetBalanceComponent(Integer row) { return BalanceRowRecord(YearResult(), row, 1); }

Integer BalanceRowSign(Integer row) { return row >= 8 && row <= kBalanceRows ? -1 : 1; }

Single SignedYearRowEnergy(Integer row, Integer period) {
  Single e = GetBalanceComponent(row).Ene(period);
  // Row 11 with 100 lost and 15 gained gives 85 here and -85 after the sign. Cooling rows must
  // skip this step: their lookup ignores the sub-part, so the subtraction would cancel them to
  // zero.
  if (row >= kFirstLossRow && row <= kBalanceRows) e -= BalanceRowRecord(YearResult(), row, 2).Ene(period);
  return static_cast<Single>(BalanceRowSign(row)) * e;
}

Single BalanceGainsTotal(Integer period) { return balance_rows::Gains(YearResult(), period); }

// Heat gained through a loss path (sub-part 2: the envelope and the air in summer, the moisture
// the cooling coil condenses) is heat the year received as much as a month does.
Single BalanceLossesTotal(Integer period) {
  ResultatClass& year = YearResult();
  return balance_rows::AddLossNets(year, period, balance_rows::LessCooling(year, period));
}

Integer LastWeekUserDay() { return runTables().Bl_TwoUserDays ? 2 : 1; }

Single BalanceGainsForMonth(Integer period, Integer month) {
  return balance_rows::OverWeek(month, [period](ResultatClass& set) { return balance_rows::Gains(set, period); });
}

Single BalanceLossesForMonth(Integer period, Integer month) {
  return balance_rows::OverWeek(month, [period](ResultatClass& set) {
    return balance_rows::AddLossNets(set, period, balance_rows::LessCooling(set, period));
  });
}

}  // namespace qn7
