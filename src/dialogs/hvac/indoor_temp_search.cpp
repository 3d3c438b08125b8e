#include "dialogs/hvac/indoor_temp_search.h"

#include <cmath>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/hvac/typed_number.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Single kSearchLowest = 0.0f;
constexpr Single kSearchHighest = 50.0f;
// A highest allowed temperature at or above this stands for no upper limit.
constexpr Single kNoUpperLimit = 999.0f;
constexpr Integer kUserFlowOwn = 1;
constexpr Integer kUserFlowComputed = -1;

std::string SearchText(Integer n) { return popt().Language().Strings(n); }

// The shortest text of the temperature, with a point.
std::string PlainTemperature(Single t) { return Trim(Str(t)); }

}  // namespace

Single MaxKylaskin() {
  // The cooling the chillers deliver (cooling coil and water circuit), the quantity the typed
  // available power is: their electric power only follows it by a fixed cooling factor, and is 0
  // without one.
  ResultatClass& result = YearResult();
  const Single day = result.CoolBatt().Eff(1) + result.CoolMachWater().Eff(1);
  const Single night = result.CoolBatt().Eff(2) + result.CoolMachWater().Eff(2);
  const Single perArea = (day > night ? day : night) * Bv().Bv_Totalyta;
  return perArea / 1000.0f;
}

Single& Indoortempcalc_Dialog::MaxTemp() { return Lv().Lv_MaxTillatenTemp.at(userDay_, 1); }

Single& Indoortempcalc_Dialog::Searched() {
  return setPointSearch_ ? Lv().Lv_BörTemp.at(userDay_, 1) : MaxTemp();
}

void Indoortempcalc_Dialog::KeepOrder() {
  if (!setPointSearch_) return;
  // The set point stays within the allowed temperatures.
  LvInput& lv = Lv();
  const Single t = lv.Lv_BörTemp.at(userDay_, 1);
  if (lv.Lv_MaxTillatenTemp.at(userDay_, 1) < t) lv.Lv_MaxTillatenTemp.at(userDay_, 1) = t;
  if (lv.Lv_MinTillatenTemp.at(userDay_, 1) > t) lv.Lv_MinTillatenTemp.at(userDay_, 1) = t;
}

void Indoortempcalc_Dialog::Changed() {
  if (OnViewChanged) OnViewChanged();
}

void Indoortempcalc_Dialog::Run(const char* operation) {
  appState().CurrentOperation = operation;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

void Indoortempcalc_Dialog::Form_Load() {
  // The user day is kept, so that Cancel puts the values back where they were taken.
  userDay_ = runTables().USERDAY_I;
  const LvInput& lv = Lv();
  savedMax_ = lv.Lv_MaxTillatenTemp.at(userDay_, 1);
  savedSetPoint_ = lv.Lv_BörTemp.at(userDay_, 1);
  savedMin_ = lv.Lv_MinTillatenTemp.at(userDay_, 1);
  savedFlowSel_ = Bl().Bl_UserFlowSel.at(userDay_);
  savedWorkFlowSel_ = ClimateWork().Blt_UserFlowSel.at(userDay_);
  stopRequested_ = false;
  view_ = IndoortempcalcView{};
  view_.indoortemp = Format(savedMax_, "0.00");
  view_.aktuell_coolm = Format(MaxKylaskin(), "0.00");
  view_.kylmask = view_.aktuell_coolm;
  Changed();
}

void Indoortempcalc_Dialog::ShowMaxTemp() {
  view_.indoortemp = PlainTemperature(Searched());
  Changed();
}

bool Indoortempcalc_Dialog::InRange() const {
  const Single t = setPointSearch_ ? Lv().Lv_BörTemp.at(userDay_, 1) : Lv().Lv_MaxTillatenTemp.at(userDay_, 1);
  return t >= kSearchLowest && t <= kSearchHighest;
}

void Indoortempcalc_Dialog::LowerSetPoints() {
  LvInput& lv = Lv();
  const Single t = lv.Lv_MaxTillatenTemp.at(userDay_, 1);
  if (lv.Lv_BörTemp.at(userDay_, 1) > t) lv.Lv_BörTemp.at(userDay_, 1) = t;
  if (lv.Lv_MinTillatenTemp.at(userDay_, 1) > t) lv.Lv_MinTillatenTemp.at(userDay_, 1) = t;
}

// A search that found nothing leaves the project as it was, and the window's boxes as they were
// when it opened: the temperature box shows the highest allowed temperature again, not the set
// point or the last step's temperature.
Indoortempcalc_Dialog::Step Indoortempcalc_Dialog::Stop() {
  MsgBox(SearchText(kIndoorTempSearchStopText) + ".\n" + SearchText(kNothingChangedText));
  Cancel();
  setPointSearch_ = false;
  view_.indoortemp = Format(savedMax_, "0.00");
  view_.aktuell_coolm = Format(MaxKylaskin(), "0.00");
  Changed();
  return Step::Limit;
}

bool Indoortempcalc_Dialog::AsLoaded() const {
  const LvInput& lv = Lv();
  return lv.Lv_MaxTillatenTemp.at(userDay_, 1) == savedMax_ && lv.Lv_BörTemp.at(userDay_, 1) == savedSetPoint_ &&
         lv.Lv_MinTillatenTemp.at(userDay_, 1) == savedMin_ && Bl().Bl_UserFlowSel.at(userDay_) == savedFlowSel_;
}

void Indoortempcalc_Dialog::RunStep(const char* operation, double target) {
  view_.stepShare = power_ == 0 ? 0.0 : std::fabs(target / power_);
  Changed();
  Run(operation);
  power_ = MaxKylaskin();
  ProcessPendingEvents();
}

Indoortempcalc_Dialog::Step Indoortempcalc_Dialog::SupplyAirTest(const char* operation) {
  const RunTables& rt = runTables();
  const Integer warmest = rt.Kv_HighestClass.at(0);
  const Single night = rt.Lv_SupplyAirTemp.at(userDay_, 2, warmest);
  const Single day = rt.Lv_SupplyAirTemp.at(userDay_, 1, warmest);
  const Single supply = night < day ? day : night;
  if (supply < Searched()) return Step::Go;
  Searched() = CSng(static_cast<double>(supply) + 0.5);
  KeepOrder();
  LowerSetPoints();
  ShowMaxTemp();
  Run(operation);
  ProcessPendingEvents();
  return Stop();
}

void Indoortempcalc_Dialog::Cancel() {
  LvInput& lv = Lv();
  lv.Lv_MaxTillatenTemp.at(userDay_, 1) = savedMax_;
  lv.Lv_BörTemp.at(userDay_, 1) = savedSetPoint_;
  lv.Lv_MinTillatenTemp.at(userDay_, 1) = savedMin_;
  Bl().Bl_UserFlowSel.at(userDay_) = savedFlowSel_;
  ClimateWork().Blt_UserFlowSel.at(userDay_) = savedWorkFlowSel_;
  Run("Inomhustemperatur 1");
  SetMainWindowPointer(kPointerDefault);
}

Indoortempcalc_Dialog::SearchEnd Indoortempcalc_Dialog::Search(double target) {
  // Each step ends with the events of the window; a Cancel among them ends the search there.
  const auto stopped = [this] { return stopRequested_; };
  setPointSearch_ = false;
  if (power_ > target) {
    bool first = true;
    int standing = 0;
    while (power_ > target) {
      const Single before = power_;
      const bool setPointBelow = Lv().Lv_BörTemp.at(userDay_, 1) < MaxTemp();
      Searched() += 1.0f;
      KeepOrder();
      if (Searched() > kSearchHighest || Searched() < kSearchLowest) return Stop(), SearchEnd::Stopped;
      ShowMaxTemp();
      RunStep("Inomhustempertur 10", target);
      if (stopped()) return SearchEnd::Cancelled;
      // A building that cools to its set point needs the same power at any higher allowed
      // temperature: the set point is what the search moves then.
      if (first && power_ == before && setPointBelow) {
        MaxTemp() -= 1.0f;
        setPointSearch_ = true;
        ShowMaxTemp();
        first = false;
        continue;
      }
      first = false;
      // Where a warmer room needs more cooling (an air-handling coil cooling warmer air), or the
      // same over three degrees, no higher temperature brings the power down to the target:
      // walking on to 50 degC would only run the building another thirty times.
      standing = power_ == before ? standing + 1 : 0;
      if (power_ > before || standing >= 3) return Stop(), SearchEnd::Stopped;
    }
  } else {
    while (power_ < target) {
      Searched() -= 1.0f;
      KeepOrder();
      if (!InRange()) return Stop(), SearchEnd::Stopped;
      if (SupplyAirTest("Inomhustempertur 4") == Step::Limit) return SearchEnd::Stopped;
      LowerSetPoints();
      ShowMaxTemp();
      if (power_ == 0) return Stop(), SearchEnd::Stopped;
      RunStep("Inomhustempertur 5", target);
      if (stopped()) return SearchEnd::Cancelled;
    }
  }
  // Tenths back over the point where the whole degrees passed the target.
  if (power_ > target) {
    while (power_ > target) {
      Searched() = CSng(static_cast<double>(Searched()) + 0.1);
      KeepOrder();
      if (!InRange()) return Stop(), SearchEnd::Stopped;
      ShowMaxTemp();
      RunStep("Inomhustempertur 6", target);
      if (stopped()) return SearchEnd::Cancelled;
    }
  } else {
    while (power_ < target) {
      Searched() = CSng(static_cast<double>(Searched()) - 0.1);
      KeepOrder();
      if (!InRange()) return Stop(), SearchEnd::Stopped;
      if (SupplyAirTest("Inomhustempertur 7") == Step::Limit) return SearchEnd::Stopped;
      LowerSetPoints();
      ShowMaxTemp();
      RunStep("Inomhustempertur 8", target);
      if (stopped()) return SearchEnd::Cancelled;
    }
  }
  return SearchEnd::Completed;
}

Indoortempcalc_Dialog::SearchEnd Indoortempcalc_Dialog::opt1_Click(const std::string& kylmask) {
  if (view_.searching) return SearchEnd::Refused;
  // Stepping a temperature without upper limit would only leave the range and leave 1000 behind.
  if (MaxTemp() >= kNoUpperLimit) {
    MsgBox(SearchText(kIndoorTempSearchStopText));
    return SearchEnd::Refused;
  }
  if (!HoldsTypedNumber(kylmask)) {
    MsgBox(SearchText(kTypedNoNumberText), vbOKOnly | vbExclamation);
    return SearchEnd::Refused;
  }
  Integer& flowSel = Bl().Bl_UserFlowSel.at(userDay_);
  ClimateWork().Blt_UserFlowSel.at(userDay_) = flowSel;
  stopRequested_ = false;
  view_.searching = true;
  view_.okEnabled = false;
  view_.opt1Enabled = false;
  view_.stepShare = 0;
  view_.stepVisible = true;
  Changed();

  const double target = CDbl(NumValue(kylmask));
  power_ = MaxKylaskin();
  // The search runs with the flow the program computes.
  if (flowSel == kUserFlowOwn) flowSel = kUserFlowComputed;

  SearchEnd end = SearchEnd::Completed;
  try {
    end = Search(target);
  } catch (...) {
    // An error that reaches the window must not leave it searching, with only a Cancel that waits.
    view_.searching = false;
    view_.stepVisible = false;
    view_.okEnabled = true;
    view_.opt1Enabled = true;
    Changed();
    throw;
  }
  // A Cancel pressed during the last run of a stopped search still cancels.
  if (stopRequested_) end = SearchEnd::Cancelled;
  view_.searching = false;
  view_.stepVisible = false;
  switch (end) {
    case SearchEnd::Completed:
      view_.aktuell_coolm = Format(MaxKylaskin(), "0.0");
      view_.okEnabled = true;
      view_.opt1Enabled = true;
      break;
    case SearchEnd::Stopped:
      // Nothing was found and nothing changed: OK has nothing to store; Bestäm may try another
      // power, Cancel closes.
      view_.okEnabled = false;
      view_.opt1Enabled = true;
      break;
    case SearchEnd::Cancelled:
      Cancel();
      break;
    case SearchEnd::Refused:
      break;
  }
  Changed();
  return end;
}

void Indoortempcalc_Dialog::ok_Click() {
  // No search found a temperature: nothing to store.
  if (AsLoaded()) return;
  appState().Ps_StoreResultPending = 1;
  MarkProjectChanged();
  Run("Inomhustemperatur 2");
  DrawResultDiagrams();
  SetMainWindowPointer(kPointerDefault);
}

bool Indoortempcalc_Dialog::cancel_Click() {
  if (view_.searching) {
    stopRequested_ = true;
    return false;
  }
  Cancel();
  return true;
}

}  // namespace qn7
