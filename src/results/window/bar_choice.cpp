#include "results/window/bar_choice.h"

#include <string>

#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/results/result_bar_store.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/output/bar_charts.h"
#include "results/window/bar_naming_panel.h"
#include "results/window/result_window_rows.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"

namespace qn7 {

namespace {

constexpr Long kChoiceDurationView = 3;
constexpr Long kChoiceSupplyView = 6;
constexpr int kChoicePanelButtons = 18;
constexpr Integer kSeriesRightButton = 2;
constexpr Integer kChoiceEnable = -1;

void StoreAs(Integer bar) { ResultBars().StoreData(bar); }

// The bar chart after an automatic store, in the unit and scale of its settings.
void RedrawBarChart(FormAccess& Res) {
  const ProgramSettings& s = popt();
  ChartControl& chart = ChartOf(Res, "ChartEP");
  if (s.Precentation_Mode_G == 1 || s.Precentation_Mode_G == kChoiceDurationView)
    DrawEnergy(chart, static_cast<Integer>(s.StaplesPropEAuto), static_cast<Integer>(s.StaplesPropESort));
  else
    DrawPower(chart, static_cast<Integer>(s.StaplesPropPAuto), static_cast<Integer>(s.StaplesPropPSort));
}

}  // namespace

BarChoiceState& BarChoice() { return appState().barChoice.get(); }

void Staples_NewData(FormAccess& Res) {
  ProgramSettings& s = popt();
  if (s.Precentation_Mode_G == kChoiceSupplyView) return;
  if (s.StaplesPropNrOfCol == 1) {
    s.StaplesPropAutoStore = 1;
    s.StaplesPropAutoStoreInCol = 1;
  }
  if (s.StaplesPropAutoStore == 1) {
    StoreAs(s.StaplesPropAutoStoreInCol);
    RedrawBarChart(Res);
  } else if (s.StaplesPropNrOfCol > 1) {
    BarChoice().Witch_do = 1;
  }
}

void select_staple(FormAccess& Res) {
  const AppState& app = appState();
  if (app.AutoCalcActive == 1 || app.UnitStudyActive == 1 || app.ParamStudyActive == 1) return;
  BarChoiceState& c = BarChoice();
  // The panel's wait lets events through; a second request meanwhile would nest a second wait
  // and store the same run twice.
  if (c.WaitingForStaple == 1) return;
  ProgramSettings& s = popt();
  // One bar offered: the automatic store and the refresh use bar 1, so this does too.
  if (s.StaplesPropNrOfCol == 1 && c.Witch_do == 1) {
    StoreAs(1);
    return;
  }
  const Integer last = static_cast<Integer>(storageState().Ps_LastStapleCol);
  const Long mode = s.Precentation_Mode_G;
  if (last != -1 && (mode == kChoiceDurationView || mode == kChoiceSupplyView) && c.Witch_do == 1) {
    StoreAs(last);
    return;
  }
  if (c.Witch_do != 1) return;

  const ResultBarStore& bars = ResultBars();
  for (int i = 1; i <= kChoicePanelButtons; ++i) {
    const ControlId button("StapleName", i - 1);
    if (i <= s.StaplesPropNrOfCol) {
      Res.SetCaption(button, ShownBarName(CStr(bars.GetStaplename(static_cast<Integer>(i)))));
      Res.SetVisible(button, true);
    } else {
      Res.SetVisible(button, false);
    }
  }
  setmetdr(Res, 0);
  // Cleared for each wait: an OK without a pick must not store into the bar of an earlier one.
  c.ChosenStaple = 0;
  c.WaitingForStaple = 1;
  LayoutOf(Res).BringToFront("witchsaple");
  Res.SetVisible("witchsaple", true);
  SetMainWindowPointer(kPointerDefault);
  // Without an event loop nobody could answer: the wait ends as if nothing was picked.
  if (!mainWindowServices().DoEvents) c.WaitingForStaple = 0;
  while (c.WaitingForStaple == 1) WaitForPendingEvents();
  setmetdr(Res, kChoiceEnable);
  for (const char* name : {"ViewEnergy", "ViewPower", "ViewEnergyFr", "ViewPowerFr", "witchsaple"})
    Res.SetVisible(name, false);
  if (c.ChosenStaple >= 1) {
    StoreAs(c.ChosenStaple);
    storageState().Ps_LastStapleCol = c.ChosenStaple;
  } else {
    MsgBox("Cant access graph nr#:" + CStr(Variant(c.ChosenStaple)), vbOKOnly);
  }
  c.Witch_do = 0;
}

void select_staple() {
  if (FormAccess* res = Forms().Find(kResultWindowFormName)) select_staple(*res);
}

void setmetdr(FormAccess& Res, Integer Value) {
  const bool on = Value != 0;
  if (FormAccess* main = Forms().Find(kMainWindowFormName)) {
    for (const char* menu : {"MNUFile", "MNUEdit", "MNUFile_id", "MNUEKOHead", "MNULoc", "MNUBuilding", "MNUEDit_m15",
                             "MNUData", "MNUDefinitation", "MNUHelp"})
      main->SetEnabled(menu, on);
  }
  for (const char* name :
       {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect", "ViewSystemSelect", "SERIE"})
    Res.SetEnabled(name, on);
  for (int i = 0; i <= 15; ++i) Res.SetEnabled(ControlId("HelpE", i), on);
  for (int i = 0; i <= 1; ++i) Res.SetEnabled(ControlId("Help_N", i), on);
}

void StapleName_Click(FormAccess& Res, Integer Index) {
  ProgramSettings& s = popt();
  BarChoiceState& c = BarChoice();
  const Integer always = static_cast<Integer>(Res.Value("AutoGraphSelect"));
  // With "Använd denna alltid" checked the pressed bar becomes the automatic bar.
  s.StaplesPropAutoStoreInCol = static_cast<Integer>(Index + 1);
  s.StaplesPropAutoStore = always == 1 ? Integer{1} : Integer{0};
  c.ChosenStaple = static_cast<Integer>(Index + 1);
  c.WaitingForStaple = 0;
}

void witchsaple_ok_Click(FormAccess& Res) {
  BarChoiceState& c = BarChoice();
  if (Res.Value("AutoGraphSelect") == 1) {
    // No bar button was pressed: the checked box makes bar 1 automatic and the run goes there.
    ProgramSettings& s = popt();
    s.StaplesPropAutoStoreInCol = 1;
    s.StaplesPropAutoStore = 1;
    c.ChosenStaple = 1;
  }
  c.WaitingForStaple = 0;
}

void SERIE_Click(FormAccess& Res) {
  const Long mode = popt().Precentation_Mode_G;
  if (mode == 1 || mode == 2) {
    Dataval_Click(Res, 1);
    return;
  }
  MsgBox("Cant create table of index equal to popt.Precentation_Mode_G = " + CStr(Variant(mode)), vbOKOnly);
}

void SERIE_MouseUp(FormAccess& Res, Integer Button, Integer /*Shift*/, Single /*X*/, Single /*Y*/) {
  if (Button == kSeriesRightButton) OpenBarNamingPanel(Res);
}

}  // namespace qn7
