/*
 * Works out a class's day and night supply-air temperatures by letting successive rules overwrite
 * the same two table cells. Starting from the intake air, a given high temperature can replace the
 * values by a curve or a constant, forced night cooling can then replace the night value, and the
 * cap comes last. The uncapped pair must be stored before the cap and the copy after it.
 */
#include "calc/supply_air_calc.h"

#include <string>

#include "calc/run_error_advice.h"
#include "calc/forced_night_cool_active.h"
#include "common/numeric_helpers.h"
#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/class_curves.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kSupplyAirErrorText = 2715;
// ResultCurveTrend extrapolates from classes c - 1 .. c - 3.
constexpr Integer kFirstCappedClass = kClassMin + 3;

// The night supply air under forced night cooling: the intake air with its fan heat, held to the
// night-cooling limits (the first that applies).
Single NightCoolSupplyTemp(Single intakeNight, Single low, Single high) {
  const AktivNattKylaRecord& fnc = Bv().AktivNattKyla;
  const Single n = intakeNight + 1.0f;
  const bool coolingAllowed = fnc.UseCoolingset == 1.0f;
  // Each Set flag picks the limit: 1 takes the caller's low or high, 0 the record's own value.
  // Intake air at 10 with low 15 and MinInAirTempSet 1 gives n = 11, so 15 is returned.
  if (n < low && fnc.MinInAirTempSet == 1) return low;
  if (n < fnc.MinInAirTemp && fnc.MinInAirTempSet == 0) return fnc.MinInAirTemp;
  if (n > high && coolingAllowed && fnc.MaxInAirTempSet == 1) return high;
  if (n > fnc.MaxInAirTemp && coolingAllowed && fnc.MaxInAirTempSet == 0) return fnc.MaxInAirTemp;
  return n;
}

void Calculate(Integer c) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  const Integer u = rt.USERDAY_I;
  const Integer system = bv.Bv_Systemval.at(u);

  Single x1 = bv.Bv_UteTempMin_inblås.at(u);
  Single x2 = bv.Bv_UteTempMax_inblås.at(u);
  if (system == 3 && bv.Bv_DiffrentInAirTemp.at(0, u)) {
    x1 = rt.Kv_LowestTemp.at(0);
    x2 = rt.Kv_HighestTemp.at(0);
  }

  const Single in1 = rt.Kv_IntakeTemp(u, 1, c);
  const Single in2 = rt.Kv_IntakeTemp(u, 2, c);
  // References into the table: every assignment below is stored at once, so an error further down
  // leaves the values reached so far.
  Single& s1 = rt.Lv_SupplyAirTemp.at(u, 1, c);
  Single& s2 = rt.Lv_SupplyAirTemp.at(u, 2, c);
  if (system >= 4) {
    s1 = in1;
    s2 = in2;
    return;
  }

  const Single out1 = rt.Kv_DayPartTemp.at(1, c);
  const Single out2 = rt.Kv_DayPartTemp.at(2, c);
  const Single low = bv.Bv_SupplyAirTemp_low.at(u);
  const Single high = bv.Bv_SupplyAirTemp_high.at(u);
  s1 = out1 + 1.0f >= low ? in1 + 1.0f : low;
  s2 = out2 + 1.0f >= low ? in2 + 1.0f : low;

  if (high > kNoHighSupplyAirTemp) {
    const bool byIntake = bv.Bv_InAirTempRef.at(u) == 1;
    const Single xd = byIntake ? in1 : out1;
    const Single xn = byIntake ? in2 : out2;
    const auto curve = [&](Single x) { return static_cast<Single>(InterpolateLinear(x, x1, x2, high, low)); };
    const bool compensated = bv.Bv_SpecialInairI.at(u, 4) == 1;
    const bool constant = bv.Bv_SpecialInairI.at(u, 4) == 0;
    const bool ac = bl.Bl_AC.at(u) != 0;
    const Integer acNight = bl.Bl_ACnight.at(u);
    if (compensated || ac) {
      s1 = curve(xd);
      // Without air conditioning the curve cannot go below the intake air; with it, a lower value
      // stands.
      if (compensated && !ac && s1 < in1) s1 = in1;
    }
    if ((ac && acNight != 0) || compensated) {
      s2 = curve(xn);
      // The night curve may go below the intake air only when air conditioning also runs at night.
      if ((!ac || (compensated && acNight == 0)) && s2 < in2) s2 = in2;
    }
    if (constant && !ac) {
      s1 = in1 > high ? in1 : high;
      // Unless acNight is 1, the night keeps its starting value.
      if (acNight == 1) s2 = in2 > high ? in2 : high;
    }
  }

  // Classes are half degrees, so class 31 asks for 15.5; the cast keeps the half that integer
  // division would drop.
  if (ForcedNightCoolActive(static_cast<Single>(c) / 2.0f, 0)) s2 = NightCoolSupplyTemp(in2, low, high);

  rt.Lv_SupplyAirTemp.at(u, -1, c) = s1;
  rt.Lv_SupplyAirTemp.at(u, -2, c) = s2;
  if (c >= kFirstCappedClass) {
    const Single r1 = ResultCurveTrend(1, c);
    const Single r2 = ResultCurveTrend(2, c);
    // The cap only lowers a value, in the table itself.
    if (s1 > r1) s1 = r1;
    if (s2 > r2) s2 = r2;
  }
  rt.Lv_SupplyAirTempCopy.at(u, 1, c) = s1;
  rt.Lv_SupplyAirTempCopy.at(u, 2, c) = s2;
}

}  // namespace

bool SupplyAirCalc(Integer c) {
  try {
    Calculate(c);
    return true;
  } catch (const RuntimeError& e) {
    ReportCalcError(e, popt().Language().Strings(kSupplyAirErrorText) + " : " + e.Description() + "\n" + "  Step = ",
                    vbOKOnly + vbExclamation, "Module:GLOBAL-SupplyAirCalc");
    return false;
  }
}

}  // namespace qn7
