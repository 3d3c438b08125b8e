#include "calc/pre_temperature.h"

#include <string>

#include "calc/run_error_advice.h"
#include "calc/envelope_conductances.h"
#include "common/app_state.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

constexpr Single kNoRegimeClass = 101.0f;
constexpr Single kNoRegimeFirst = -9999.0f;
// Below this envelope conductance the ground factor is not divided by it.
constexpr double kTinyConductance = 1e-20;

// Lv_RegimeMarks elements cleared by a heating or a floating class, per day
// part 1..2.
constexpr int kHeatingMark[3] = {0, 2, 1};
constexpr int kFloatingMark[3] = {0, 3, 0};
// Slot of Lv_ClassIndoorTemp that repeats day part d's temperature.
constexpr int kCopySlot[3] = {0, 0, -1};

// Couples the ground-contact part to the gain balance: the base conductance per
// floor area and per W/K of the envelope towards outdoors.
Single BaseGroundFactor(const BvInput& bv, const RunTables& run) {
  const double envelope = static_cast<double>(run.Lv_EnvelopeUA.at(6) + run.Lv_EnvelopeUA.at(8));
  const double base = static_cast<double>(bv.Bv_Base.at(0)) * bv.Bv_Base.at(2);
  if (envelope < kTinyConductance) return CSng(base);
  return CSng(DivideZeroDivisorError11(base, static_cast<double>(bv.Bv_Totalyta) * envelope));
}

void SetDayPartRegime(RunTables& run, BalanceTables& balance, const BvInput& bv, Integer u, int d, int c, double g) {
  const double t = c / 2.0;
  const double tMin = run.Lv_InDoorTemp_Min.at(u, c, d);
  const double tMax = run.Lv_InDoorTemp_Max.at(u, c, d);
  const double rise = balance.Lv_GainRise.at(u, d, c);
  const double baseSide = run.Kv_BaseZoneTemp(0, d, c);
  // The heating threshold refers the ground to the base record's own outer
  // temperature, the other two cases to the temperature beyond the base of this
  // class.
  const double ground = static_cast<double>(CSng(g * (tMin - bv.Bv_Base.at(3))));
  Single& balans = balance.Lv_BalansTemp.at(u, d, c);
  Single& indoor = run.Lv_ClassIndoorTemp.at(u, d, c);
  const double upperBalance = (tMax - rise) + g * (tMax - baseSide);
  if (t < ground + (tMin - rise)) {
    balans = CSng(ground + tMin - rise);
    indoor = CSng(tMin);
    run.Lv_RegimeMarks.at(kHeatingMark[d]) = 0.0f;
  } else if (t < upperBalance) {
    balans = CSng(t);
    indoor = CSng((t + rise) - g * (t + rise - baseSide));
    run.Lv_RegimeMarks.at(kFloatingMark[d]) = 0.0f;
  } else {
    balans = CSng(upperBalance);
    indoor = CSng(tMax);
  }
  run.Lv_ClassIndoorTemp.at(u, kCopySlot[d], c) = indoor;
}

void CopyGainRise(BalanceTables& balance, Integer u, int from, int to, int source) {
  for (int c = from; c <= to; ++c)
    for (int d = 1; d <= 2; ++d) balance.Lv_GainRise.at(u, d, c) = balance.Lv_GainRise.at(u, d, source);
}

void RunPreTemp() {
  RunTables& run = runTables();
  BalanceTables& balance = balanceTables();
  const BvInput& bv = Bv();
  const Integer u = run.USERDAY_I;
  for (int i = 4; i <= 7; ++i) run.Lv_RegimeMarks.at(i) = kNoRegimeClass;
  run.Lv_RegimeMarks.at(8) = 0.0f;
  run.Lv_RegimeFirst.at(0) = kNoRegimeFirst;

  const double g = BaseGroundFactor(bv, run);
  const int lowest = balance.Kv_LowestUsedClass.at(0);
  const int highest = balance.Kv_HighestUsedClass.at(0);
  for (int c = lowest; c <= highest; ++c) {
    const Single recovery = CSng(static_cast<double>(bv.Bv_Verkningsgrad.at(u)) / 100.0);
    balance.Lv_ClassRecovery.at(0, c) = recovery;
    balance.Lv_ClassRecovery.at(1, c) = recovery;
    // Both guessed modes read the same guesses: one setting gives the loss cells both would.
    SetClassIndoorTemps(1, static_cast<Integer>(c));
    for (int d = 1; d <= 2; ++d)
      balance.Lv_GainRise.at(u, d, c) =
          CSng(static_cast<double>(balance.Lv_PowerSet.at(u, 0, d, c)) * balance.Lv_ClassLossRecip.at(d - 1, c));
    for (int d = 1; d <= 2; ++d) SetDayPartRegime(run, balance, bv, u, d, c, g);
  }
  CopyGainRise(balance, u, kClassMin, lowest - 1, lowest);
  CopyGainRise(balance, u, highest + 1, kClassMax, highest);
}

}  // namespace

void PreTemp() {
  try {
    RunPreTemp();
  } catch (const RuntimeError& e) {
    const std::string text = e.Description() + "  Pv_DayPart = " + CStr(appState().Pv_DayPart) + "\nLA = ";
    ReportCalcError(e, text, vbExclamation, "PreTemp_error");
  }
}

}  // namespace qn7
