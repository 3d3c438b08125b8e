/*
 * Turns the powers of the year's results into kW, rounds and converts powers for display, and
 * holds two actions that write shared state: the cooling limit set for a user day with neither
 * system nor limit, and the solar-load switch. The text functions check the range before they
 * narrow to a Single and answer with a dash where no number can be shown. SwitchSolarLoad goes
 * through SetSolarLoad and then brings the gains in line with the new state.
 */
#include "dialogs/hvac/v_val_i_load_units.h"

#include <cfloat>
#include <cmath>

#include "calc/solar_gains.h"
#include "dialogs/common/message_windows.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/main_window_services.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr const char* kPowerOverflowText = "-";
constexpr Integer kCoolingWithoutSystemInfo = 3134;
constexpr Integer kCoolingWithoutSystemRtext = 3135;
constexpr Single kCoolingLimitWithoutSystem = 100.0f;
constexpr int kSolarGainComponent = 4;

bool VValIUnitsFitSingle(double x) { return std::isfinite(x) && std::fabs(x) <= static_cast<double>(FLT_MAX); }

}  // namespace

RunDesignPowers LastRunDesignPowers() {
  ResultatClass& run = YearResult();
  const double area = Bv().Bv_Totalyta;
  const bool hasArea = area > 0.0 && std::isfinite(area);
  // The records hold W/m²: shown as kW they are the building's, not one square metre's.
  const auto kilowatt = [&](FysikalClass& part) {
    // 50 W/m² on 200 m² gives 50 * 200 / 1000 = 10 kW. Without an area the NaN travels on, and
    // DesignPowerText shows it as a dash.
    return hasArea ? static_cast<double>(part.MaxEff(0)) * area / 1000.0 : std::nan("");
  };
  return {kilowatt(run.CoolTotal()), kilowatt(run.CoolBatt()), kilowatt(run.HeatRad())};
}

std::string DesignPowerText(double x) {
  if (!VValIUnitsFitSingle(x)) return kPowerOverflowText;
  // Each step rounded to a Single as the dialog always showed it: 10 x 2.3 is then exactly 23.
  volatile Single tenths = 10.0f * static_cast<Single>(x);
  volatile Single lifted = tenths + 1.0f;
  // An x of 1e38 passes the first check, but ten times it is beyond a Single; this second check
  // catches the infinity before Int sees it.
  if (!VValIUnitsFitSingle(lifted)) return kPowerOverflowText;
  const Single shown = Int(static_cast<Single>(lifted)) / 10.0f;
  return CStr(shown);
}

std::string PowerTenthText(double x) {
  if (!VValIUnitsFitSingle(x) || !VValIUnitsFitSingle(10.0 * x)) return kPowerOverflowText;
  return CStr(std::round(10.0 * x) / 10.0);
}

double ConvertPower(double x, Integer from, Integer to, double area) {
  if (from == to) return x;
  // With 200 m², 10 kW becomes 10 * 1000 / 200 = 50 W/m², and 50 W/m² becomes 10 kW again.
  return to == kPowerPerArea ? x * 1000.0 / area : x * area / 1000.0;
}

bool EnsureCoolingLimitWithoutSystem(int userDay) {
  ClimateControlWorkSet& w = ClimateWork();
  // Once the limit is 100, a second call for the same day stops here and asks nothing.
  if (w.Bvt_Systemval[userDay] != 0 || w.Bvt_Komcool[userDay] != 0.0f) return false;
  OkFormQuestion question;
  question.Info = popt().Language().Strings(kCoolingWithoutSystemInfo);
  question.Rtext = popt().Language().Strings(kCoolingWithoutSystemRtext);
  AskOkForm(question);
  w.Bvt_Komcool[userDay] = kCoolingLimitWithoutSystem;
  return true;
}

bool SolarLoadOn() { return climateTables().SOLBELASTNING; }

void SetSolarLoad(bool on) {
  climateTables().SOLBELASTNING = on;
  Bl().SOLBELASTNING = on ? kTrue16 : 0;
}

void SwitchSolarLoad(bool on) {
  // The switch is set first because the calculation of the gains reads it.
  SetSolarLoad(on);
  if (on) {
    BusyPointer busy;
    CalcSolarGains();
    return;
  }
  GainsByClass& gains = balanceTables().Lv_PowerSet;
  const int u = runTables().USERDAY_I;
  for (int dayPart = 1; dayPart <= 2; ++dayPart)
    for (int c = kClassMin; c <= kClassMax; ++c) gains.at(u, kSolarGainComponent, dayPart, c) = 0.0f;
}

}  // namespace qn7
