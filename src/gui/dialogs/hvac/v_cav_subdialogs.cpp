/*
 * Runs the constant-air-volume dialog's optional functions and takes back what the windows they
 * open return. ConnectCavSubDialogs ties the switches and buttons to handlers, which run under one
 * guard and read the dialog's boxes, its copies and the work data for the current user day.
 * InstallCavSubDialogLinks sets the way back: the callbacks hold no dialog pointer but look it up
 * through V_CAV::Loaded() when a result arrives, as it may be closed by then. Results go into the
 * open dialog's boxes and copies; hygienic flows alone are otherwise kept in the work set.
 */
#include "gui/dialogs/hvac/v_cav_subdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <exception>
#include <functional>

#include "calc/sfp_curve.h"
#include "dialogs/hvac/hygienic_flow_handover.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_subdialogs.h"
#include "gui/dialogs/hvac/aktivnattkyla_form.h"
#include "gui/dialogs/hvac/heat_exchanger_advanced.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/hyg_flow_calc_form.h"
#include "gui/dialogs/hvac/unbal_flows.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/v_cav_sfp.h"
#include "gui/platform/safe_application.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr Integer kCavSfpSpecTexts[3] = {5577, 5578, 5579};

QString CavSubQ(const std::string& s) { return QString::fromStdString(s); }
std::string CavSubStd(const QString& s) { return s.toStdString(); }

// Qt does not support exceptions thrown through its signal delivery, so a handler's error is
// caught and reported here.
void CavSubGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Read anew at each use and not kept at connection time, so that a handler works on the day
// current when it runs.
Integer CavSubDay() { return runTables().USERDAY_I; }

// Gives null when the control is of another class than Widget; callers test the result or pass it
// to CavSubConnect, which skips null. Index -1 stands for a control outside an array.
template <class Widget>
Widget* CavSubControl(V_CAV& cav, const char* name, int index = -1) {
  return qobject_cast<Widget*>(cav.Control(name, index));
}

void AdvancedVVX_Click(V_CAV& cav) {
  const Qt::CheckState state = cav.AdvancedVVX->checkState();
  cav.AdvancedVVX_Set->setVisible(state == Qt::Checked);
  // A partly checked box hides the button as well but keeps the stored data; the clearing runs on
  // a full untick only.
  if (state == Qt::Unchecked) ClearCavAdvancedHeatRecovery(HvacView(), CavSubDay());
}

void AdvancedVVX_Set_Click(V_CAV& cav) {
  const Integer ud = CavSubDay();
  // Stored before the window opens, because ShowFor is given the day alone; a figure just typed in
  // the box would otherwise not be in the view data. Its counterpart is
  // SetCavHeatRecoveryEfficiency, which writes box 5.
  HvacView().Bv_VVXData(ud, 2, 4) = CSng(NumValue(CavSubStd(cav.invalue[5]->text())));
  HeatExchangerAdvanced::ShowFor(ud);
}

void ANK_Click(V_CAV& cav) {
  const bool on = cav.ANK->isChecked();
  cav.AktivNattkylaParameter->setVisible(on);
  // The system type and the switch together decide what happens to the night-fan box; without
  // touch it is left exactly as it stands.
  const CavNightFanChange change = CavNightFanForActiveCooling(ClimateWork().Bvt_Systemval.at(CavSubDay()), on);
  if (!change.touch) return;
  // The box is ticked where asked for but never unticked here, so a tick survives active cooling
  // being switched off.
  if (change.tick) cav.nightfan[0]->setChecked(true);
  cav.nightfan[0]->setEnabled(change.enabled);
  cav.nightfan[0]->setText(CavSubQ(popt().Language().Strings(change.captionText)));
}

void AktivNattkylaParameter_Click(V_CAV& cav) {
  // The callback can run after the dialog is destroyed; the QPointer is null by then and the flag
  // is not written.
  QPointer<V_CAV> guard(&cav);
  AktivnattkylaForm::Show({&cav, [guard] {
                             if (guard) guard->State.DoNotActivate = 1;
                           }});
}

void SFPAdvanced_Click(V_CAV& cav) {
  const bool on = cav.SFPAdvanced->isChecked();
  cav.State.SFPDetailVal.at(0) = on ? 1.0f : 0.0f;
  cav.SFPAdvancedCom->setVisible(on);
}

// Fills the detailed-SFP panel from the boxes as they stand, so figures not yet confirmed by OK
// count too. The units of the day and night flows come from columns 3 and 4 of the dialog's
// copies, not from the unit lists.
void SFPAdvancedCom_Click(V_CAV& cav) {
  CavSfpSpecInputs in;
  in.maxFlowInternal = CavSubStd(cav.invalueMaxFlow->text());
  in.dayFlowText = CavSubStd(cav.HygDayExc[0]->text());
  in.daySort = CavCopies().Bv_FlowUnitSort.at(CavSubDay(), 3);
  in.nightFlowText = CavSubStd(cav.HygNightExc[0]->text());
  in.nightSort = CavCopies().Bv_FlowUnitSort.at(CavSubDay(), 4);
  in.floorArea = Bv().Bv_Totalyta;
  in.volume = Bv().Bv_VOLYM;
  in.percentBase = cav.State.PercentBaseFlow;
  std::array<std::string, 3> texts;
  for (int i = 0; i < 3; ++i) texts[i] = popt().Language().Strings(kCavSfpSpecTexts[i]);
  const CavSfpSpecRows rows = CavSfpSpecFlows(in, texts);
  for (int i = 0; i < 3; ++i) {
    cav.State.SfpPanelFlow.at(i) = rows.flows[i];
    // The labels are numbered from 1 and the rows from 0: row 0 goes to SFPSpecLabel(1), row 2 to
    // SFPSpecLabel(3).
    if (auto* label = CavSubControl<QLabel>(cav, "SFPSpecLabel", i + 1)) label->setText(CavSubQ(rows.captions[i]));
  }
  cav.SFPSpec->show();
  cav.SFPSpec->raise();
  cav.DrawFanel();
}

// A snapshot by value of the open dialog, unconfirmed entries included. CavSfpHandBack is the
// reverse way and must keep the same coding, such as 1 for a ticked speed control.
SfpDialogOpening CavSfpOpening(V_CAV& cav) {
  const Integer ud = CavSubDay();
  SfpDialogOpening opening;
  opening.maxFlowText = CavSubStd(cav.MaxFlowExc->text());
  opening.maxFlowSort = cav.SelSortMaxFlow->currentIndex();
  opening.fanSfpText = CavSubStd(cav.fantal->text());
  opening.speedControl = cav.FreqContr->isChecked() ? 1 : 0;
  opening.systemType = ClimateWork().Bvt_Systemval.at(ud);
  opening.floorArea = Bv().Bv_Totalyta;
  opening.volume = Bv().Bv_VOLYM;
  for (int i = 0; i < 3; ++i) {
    opening.curve.mode[i] = CavCopies().Bv_SFP_DayI.at(i);
    opening.curve.value[i] = CavCopies().Bv_SFP_DayV.at(i);
  }
  return opening;
}

// The SFP dialogs write only the open dialog's boxes and copies; its OK takes them further.
void CavSfpHandBack(const SfpHandBack& back) {
  V_CAV* cav = V_CAV::Loaded();
  // With the dialog closed the result is dropped.
  if (cav == nullptr) return;
  VCavCopies& copies = CavCopies();
  for (int i = 0; i < 3; ++i) {
    copies.Bv_SFP_DayI.at(i) = back.curve.mode[i];
    copies.Bv_SFP_DayV.at(i) = back.curve.value[i];
  }
  cav->FreqContr->setChecked(back.speedControl == 1);
  switch (back.flow) {
    case SfpHandBack::Flow::Unchanged:
      break;
    case SfpHandBack::Flow::BoxText:
      cav->MaxFlowExc->setText(CavSubQ(back.flowText));
      cav->SelSortMaxFlow->setCurrentIndex(back.flowSort);
      break;
    case SfpHandBack::Flow::FlowData:
      // A flow from flow data replaces the automatic one, so the automatic choice is switched off;
      // the BoxText case leaves that choice alone.
      cav->Auto_flow->setChecked(false);
      cav->MaxFlowExc->setText(CavSubQ(back.flowText));
      // Stored before the list moves, so that whatever runs on the list's change already finds the
      // new unit in the copies.
      copies.Bv_FlowUnitSort.at(CavSubDay(), 1) = back.flowSort;
      cav->SelSortMaxFlow->setCurrentIndex(back.flowSort);
      break;
  }
  if (back.sfpGiven) cav->fantal->setText(CavSubQ(back.sfpText));
}

void CavSetHygienicFlows(Integer userDay, const std::string& day, const std::string& night) {
  V_CAV* cav = V_CAV::Loaded();
  // The boxes show one day only. A result for day 3 while day 2 is current goes to the work set,
  // as it does with no dialog open, and leaves the boxes untouched.
  if (cav == nullptr || userDay != CavSubDay()) {
    StoreHygienicFlowsInWorkSet(userDay, HygienicFlowTexts{day, night});
    return;
  }
  cav->HygDayExc[0]->setText(CavSubQ(day));
  // Each figure is followed by a reset of its unit list to the first entry; a unit left from an
  // earlier choice would give the new figure another meaning.
  cav->SelSortHygDay[0]->setCurrentIndex(0);
  cav->HygNightExc[0]->setText(CavSubQ(night));
  cav->SelSortHygNight[0]->setCurrentIndex(0);
}

template <class Sender, class Signal>
void CavSubConnect(V_CAV& cav, Sender* sender, Signal signal, void (*handler)(V_CAV&)) {
  if (sender == nullptr) return;
  // The dialog is the connection's context object: Qt drops the connection when it is destroyed,
  // which keeps the captured reference valid. The lambda ignores the signal's arguments, so one
  // handler form serves both clicked and stateChanged.
  QObject::connect(sender, signal, &cav, [&cav, handler] { CavSubGuarded([&] { handler(cav); }); });
}

}  // namespace

// The first visibility is set by hand because stateChanged comes only with a change: a switch
// loaded with the value it already has would never run its handler.
void ConnectCavSubDialogs(V_CAV& cav) {
  // The buttons follow their switches as they stand at design.
  cav.AdvancedVVX_Set->setVisible(cav.AdvancedVVX->isChecked());
  cav.AktivNattkylaParameter->setVisible(cav.ANK->isChecked());
  CavSubConnect(cav, cav.AdvancedVVX, &QCheckBox::stateChanged, AdvancedVVX_Click);
  CavSubConnect(cav, cav.AdvancedVVX_Set, &QPushButton::clicked, AdvancedVVX_Set_Click);
  CavSubConnect(cav, cav.ANK, &QCheckBox::stateChanged, ANK_Click);
  CavSubConnect(cav, cav.AktivNattkylaParameter, &QPushButton::clicked, AktivNattkylaParameter_Click);
  CavSubConnect(cav, cav.CalcHygFlow, &QPushButton::clicked,
                +[](V_CAV&) { HygFlowCalcForm::ShowModeless(CavSubDay()); });
  CavSubConnect(cav, cav.extrem_knapp, &QPushButton::clicked, +[](V_CAV&) { UnbalFlows::ShowModeless(); });
  CavSubConnect(cav, cav.SFPAdvanced, &QCheckBox::stateChanged, SFPAdvanced_Click);
  CavSubConnect(cav, cav.SFPAdvancedCom, &QPushButton::clicked, SFPAdvancedCom_Click);
  // Hides the panel only; the flows put in State.SfpPanelFlow stay until the next opening
  // overwrites them.
  CavSubConnect(cav, CavSubControl<QPushButton>(cav, "SpecFanCancel"), &QPushButton::clicked,
                +[](V_CAV& c) { c.SFPSpec->hide(); });
  CavSubConnect(cav, CavSubControl<QPushButton>(cav, "SFP_set"), &QPushButton::clicked,
                +[](V_CAV& c) { V_CAV_SFP_12::Show(CavSfpOpening(c)); });
}

void InstallCavSubDialogLinks() {
  vCavSfpLinks().HandBack = CavSfpHandBack;
  hvacWindowLinks().SetHygienicFlowBoxes = CavSetHygienicFlows;
  hvacWindowLinks().SetCavHeatRecoveryEfficiency = [](const std::string& text) {
    // Setting a different text sends textChanged, so the box's change handler runs as if the user
    // had typed it.
    if (V_CAV* cav = V_CAV::Loaded()) cav->invalue[5]->setText(CavSubQ(text));
  };
}

}  // namespace qn7::gui
