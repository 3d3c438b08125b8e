/*
 * Spreads the electricity of lighting, appliances and extra users over the outdoor classes of the
 * current user day. For each day part, DistributeExtraElectricity forms a summer and a winter
 * power, blends them for each class and multiplies by the class's hours. The class range, hours,
 * year positions and YearResult() users must be ready beforehand.
 */
#include "calc/extra_electricity.h"

#include "calc/season_blend.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr int kUserLighting = 1;
constexpr int kUserAppliances = 3;

// The extra users' mean power over the hours of the day part, W/m2.
Single ExtraUsersMeanPower(const BvInput& bv, int dayPart) {
  Single sum = 0.0f;
  for (int i = 0; i < bv.Bv_Antal_ExtraEl; ++i) {
    const ExtraElRecord& entry = bv.Bv_ExtraEl.at(i);
    if (bv.Bv_Totalyta == 0.0f) Raise(Err::DivisionByZero);
    // An Effekt of 2 for 1000 hours over 500 m2, in a day part of 4000 hours, gives 2 * 1000 *
    // 1000 / 500 / 4000 = 1 W/m2.
    const Single term = CSng(static_cast<double>(entry.Effekt) * 1000.0 * entry.Drifttid / bv.Bv_Totalyta /
                             season_blend::kDayPartYearHours[dayPart]);
    sum = CSng(static_cast<double>(sum) + term);
  }
  return sum;
}

}  // namespace

void DistributeExtraElectricity() {
  RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const int u = rt.USERDAY_I;
  const int lo = bt.Kv_LowestUsedClass.at(0);
  const int hi = bt.Kv_HighestUsedClass.at(0);
  auto& energy = rt.Lv_UserElEnergy;
  // Cleared first because the cells are added to below; classes outside lo to hi keep their old
  // values.
  for (int p = 1; p <= 2; ++p)
    for (int c = lo; c <= hi; ++c) energy.at(u, p, c) = 0.0f;

  ResultatClass& run = YearResult();
  const BvInput& bv = Bv();
  for (int p = 1; p <= 2; ++p) {
    const Single extra = ExtraUsersMeanPower(bv, p);
    const Single summer =
        CSng(static_cast<double>(run.User(kUserAppliances, season_blend::kSummer)->Ene(p)) + run.User(kUserLighting, season_blend::kSummer)->Ene(p) + extra);
    const Single winter =
        CSng(static_cast<double>(run.User(kUserAppliances, season_blend::kWinter)->Ene(p)) + run.User(kUserLighting, season_blend::kWinter)->Ene(p) + extra);
    for (int c = lo; c <= hi; ++c) {
      // Halfway between the two season positions, a winter power of 6 and a summer power of 4 give
      // 5.
      const Single w = InterpolateLinear(rt.Kv_FikPartOfYear.at(p, c), season_blend::kWinterPosition, season_blend::kSummerPosition, winter, summer);
      Single& cell = energy.at(u, p, c);
      cell = CSng(static_cast<double>(cell) + static_cast<double>(rt.Kv_EffectiveHours.at(p, c)) * w);
    }
  }
}

}  // namespace qn7
