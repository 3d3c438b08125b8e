#include "dialogs/hvac/climate_dialog_commit.h"

#include <cmath>

#include "calc/run_driver.h"
#include "calc/ventilation_air_flow.h"
#include "common/app_state.h"
#include "dialogs/hvac/climate_stored_state.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "storage/project_defaults.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr const char* kCommitOperation = "Klimathållningssystem";
constexpr Integer kCommitDesignDayPart = 1;
constexpr Single kCommitNoSupplyTemp = -999.0f;
constexpr Single kCommitLeastMaximumFlow = 0.01f;
// Set-point modes: control to the set point, or by the highest and lowest allowed temperatures.
constexpr Single kCommitSetPointControl = 0.0f;
constexpr Single kCommitLimitControl = -999.0f;
// A highest allowed temperature from here up is no requirement.
constexpr Single kCommitNoHighestFrom = 100.0f;
// The fan schedule of each user day, whose averages the older dialog refreshes.
constexpr int kCommitFanType = 0, kCommitFanPart = 1, kCommitFanRoom = 1;

// The commit rule: the stored value takes the copy's only when they differ, and then the input
// counts as changed.
template <class T>
void CommitStore(T& stored, const T& work) {
  if (!(stored == work)) {
    stored = work;
    appState().Pl_InputChanged = true;
  }
}

// A typed number as a Single; beyond the Single range it is error 6, so the OK stores nothing.
Single CommitNumber(const std::string& text) { return CSng(CDbl(NumValue(std::string_view(text)))); }

// The design flow of user day USERDAY_I. Each dialog has its own design point: V_VAL_I the
// class of twice the climate's lowest temperature (its whole part), or the climate's lowest
// class when the day switches to water-borne cooling; V_VAL_II twice the highest effective
// temperature rounded half to even, or the climate's highest class on that switch.
Single CommitDesignFlow(ClimateDialogKind kind, Single& supplyTemp, bool waterCooledSwitch) {
  const RunTables& rt = runTables();
  Integer c;
  if (kind == ClimateDialogKind::VValI) {
    c = waterCooledSwitch ? rt.Kv_LowestClass.at(0)
                          : static_cast<Integer>(std::floor(2.0 * static_cast<double>(rt.Kv_LowestTemp.at(0))));
  } else {
    c = waterCooledSwitch ? rt.Kv_HighestClass.at(0) : CInt(2.0 * static_cast<double>(rt.Kv_HighestUsedTemp.at(0)));
  }
  return CalcVentilationAirFlow(0, supplyTemp, rt.Kv_HighestTemp.at(0), c, kCommitDesignDayPart);
}

// The fan control a detailed fan setting (element 6) implies; other settings leave it.
void DeriveFanControl(Integer& freqContr, Single setting) {
  if (setting == 0.0f || setting == 2.0f) freqContr = 1;
  else if (setting == 1.0f) freqContr = 0;
}

void CommitWaterCooledSwitch(ClimateDialogKind kind, Integer d) {
  ClimateControlWorkSet& w = ClimateWork();
  BvInput& bv = Bv();
  if (!(w.Bvt_Systemval.at(d) == system_choice::kWaterCooled && bv.Bv_Systemval.at(d) != system_choice::kWaterCooled))
    return;
  Bl().Bl_AC.at(d) = 0;
  // True as the calculation reads the cooling switch (1).
  w.Blt_AC.at(d) = 1;
  bv.Bv_DesignFlow.at(d) = CommitDesignFlow(kind, w.Bvt_SupplyAirTemp_low.at(d), true);
  bv.Bv_MaximeraCoolingPower.at(d) = w.Bvt_MaximeraCoolingPower.at(d);
  bv.Bv_MaxCoolingPower.at(d) = w.Bvt_MaxCoolingPower.at(d);
}

// A user day without a requirement on the highest temperature: no cooling, and the
// dimensioning flow from the design flow.
void CommitWithoutCooling(ClimateDialogKind kind, Integer d) {
  const ClimateControlWorkSet& w = ClimateWork();
  BvInput& bv = Bv();
  CommitStore(Bl().Bl_AC.at(d), Integer{0});
  if (w.Bvt_SpecialInairI.at(d, 4) == 0 && !bv.Bv_DiffrentInAirTemp.at(0, d))
    CommitStore(bv.Bv_SupplyAirTemp_high.at(d), kCommitNoSupplyTemp);
  CommitStore(bv.Bv_CoolRegen.at(d), Integer{0});
  CommitStore(bv.Bv_SupplyAirFlow_Max.at(d), Single{1.0f});
  bv.Bv_DesignFlow.at(d) = CommitDesignFlow(kind, bv.Bv_SupplyAirTemp_low.at(d), false);
  ApplyDimensioningFlowRule(d);
}

// The stored user day has a requirement on the highest temperature, as the dialog's load reads it.
bool StoredCoolingRequirement(Integer d) {
  const LvInput& lv = Lv();
  return lv.Lv_MaxTillatenTemp.at(d, 1) < kCommitNoHighestFrom && lv.Lv_MaxTillatenTemp.at(d, 2) < kCommitNoHighestFrom;
}

void CommitTemperatures(ClimateDialogKind kind, const ClimateDialogOkInput& in, Integer d) {
  ClimateControlWorkSet& w = ClimateWork();
  LvInput& lv = Lv();
  CommitStore(lv.Lv_MinTillatenTemp.at(d, 1), CommitNumber(in.TVarde.at(d, 0)));
  CommitStore(lv.Lv_MinTillatenTemp.at(d, 2), CommitNumber(in.TVarde.at(d, 10)));
  if (in.CoolOn.at(d) == 0) {
    // Without the requirement the boxes show no highest temperature and no set point: a day that
    // had none keeps what it stores, one switched off here takes the markers.
    if (!StoredCoolingRequirement(d)) return;
    for (int p = 1; p <= 2; ++p) {
      CommitStore(lv.Lv_MaxTillatenTemp.at(d, p), kNoIndoorTempLimit);
      CommitStore(lv.Lv_BörTemp.at(d, p), kNoIndoorTempLimit);
      w.Lvt_BörTemp.at(d, p) = kCommitSetPointControl;
    }
    return;
  }
  CommitStore(lv.Lv_MaxTillatenTemp.at(d, 1), CommitNumber(in.TVarde.at(d, 1)));
  CommitStore(lv.Lv_MaxTillatenTemp.at(d, 2), CommitNumber(in.TVarde.at(d, 11)));
  // V_VAL_II always controls to the set points; they are stored once, so that a passing value
  // does not count as an edit.
  if (kind == ClimateDialogKind::VValII || in.setPointControl.at(d)) {
    for (int p = 1; p <= 2; ++p) w.Lvt_BörTemp.at(d, p) = kCommitSetPointControl;
    CommitStore(lv.Lv_BörTemp.at(d, 1), CommitNumber(in.TVarde.at(d, 2)));
    CommitStore(lv.Lv_BörTemp.at(d, 2), CommitNumber(in.TVarde.at(d, 12)));
  } else {
    for (int p = 1; p <= 2; ++p) {
      w.Lvt_BörTemp.at(d, p) = kCommitLimitControl;
      CommitStore(lv.Lv_BörTemp.at(d, p), lv.Lv_MaxTillatenTemp.at(d, p));
    }
  }
}

// The system's own values of user day d: the cooling options, the flows, the heat recovery and
// the fans. Both dialogs store the same set: what V_CAV edits in the working set is kept
// whichever dialog opened it.
void CommitSystemValues(Integer d) {
  const ClimateControlWorkSet& w = ClimateWork();
  CommitStore(Bv().Bv_InAirTempRef.at(d), w.Bvt_InAirTempRef.at(d));
  StoreSystemCopies(w, d);
}

// What the split of the fan power between supply and exhaust air follows, as the OK found it.
struct CommitFanSplitInputs {
  Integer system = 0;
  Single fans = 0.0f;
  Integer advanced = 0;
  bool operator==(const CommitFanSplitInputs&) const = default;
};
CommitFanSplitInputs StoredFanSplitInputs(Integer d) {
  const BvInput& bv = Bv();
  return {bv.Bv_Systemval.at(d), bv.Bv_Fantal.at(d), bv.Bv_UseAdvancedSystem.at(d)};
}

void CommitFanValues(Integer d, const CommitFanSplitInputs& found) {
  ClimateControlWorkSet& w = ClimateWork();
  BvInput& bv = Bv();
  CommitStore(Bl().Bl_ForcedNightCool.at(d), w.Blt_ForcedNightCool.at(d));
  CommitStore(bv.Bv_ForcedNightCool_OFF.at(d), w.Bvt_ForcedNightCool_OFF.at(d));
  CommitStore(bv.Bv_HygExist.at(d), w.Bvt_HygExist.at(d));
  CommitStore(bv.Bv_UseAdvancedSystem.at(d), w.Bvt_UseAdvancedSystem.at(d));
  // The split is the system type's own when its type, fan power or the user's split choice
  // changed here; otherwise it stays as stored.
  if (!(StoredFanSplitInputs(d) == found)) SetHygienicSfpDefaults(w, d);
  CommitStore(bv.Bv_SFP_ZeroFlow.at(d), w.Bvt_SFP_ZeroFlow.at(d));
  CommitStore(bv.Bv_SFP_ExponentType.at(d), w.Bvt_SFP_ExponentType.at(d));
  // The dialogs hold the exponent as a whole number.
  CommitStore(bv.Bv_SFP_Exponent.at(d), static_cast<Single>(CInt(static_cast<double>(w.Bvt_SFP_Exponent.at(d)))));
  CommitStore(bv.Bv_SFP_Aux.at(d), w.Bvt_SFP_Aux.at(d));
  CommitStore(bv.Bv_Sfp_HygDay.at(d), w.Bvt_Sfp_HygDay.at(d));
  CommitStore(bv.Bv_SFP_HygNight.at(d), w.Bvt_SFP_HygNight.at(d));
  CommitStore(bv.Bv_InAirProtected.at(d), w.Bvt_InAirProtected.at(d));
  CommitStore(bv.Bv_HeatingPart_In.at(d), w.Bvt_HeatingPart_In.at(d));
  CommitStore(bv.Bv_HeatingPart_Exhaust.at(d), w.Bvt_HeatingPart_Exhaust.at(d));
}

// The leakages as the OK found them.
struct CommitLeakages {
  Single leaking = 0.0f, leaking2 = 0.0f;
};

// The factor follows the leakages when this OK changed them; otherwise it stays as stored, which
// a recalculation could move by a rounding.
void CommitLeakageFactor(const CommitLeakages& found) {
  BvInput& bv = Bv();
  if (bv.Bv_Leaking == found.leaking && bv.Bv_Leaking2 == found.leaking2) return;
  bv.Bv_Leakfakt = LeakageFactor(bv.Bv_Leaking, bv.Bv_Leaking2);
}

// What a changed user day derives: the change stamp, the design and dimensioning flows, the
// schedule group and the flow texts.
void CommitDerived(ClimateDialogKind kind, Integer d, const CommitLeakages& found) {
  const ClimateControlWorkSet& w = ClimateWork();
  BvInput& bv = Bv();
  CommitLeakageFactor(found);
  MarkProjectChanged();
  if (bv.Bv_SupplyAirFlow_Max.at(d) < kCommitLeastMaximumFlow) bv.Bv_SupplyAirFlow_Max.at(d) = kCommitLeastMaximumFlow;
  bv.Bv_DesignFlow.at(d) = CommitDesignFlow(kind, bv.Bv_SupplyAirTemp_low.at(d), false);
  ApplyDimensioningFlowRule(d);
  const Integer system = bv.Bv_Systemval.at(d);
  if (system == system_choice::kWaterCooled || system == system_choice::kExhaustAir ||
      system == system_choice::kNaturalDraught) {
    Bl().Bl_UserFlowSel.at(d) = 1;
    const Single day = bv.Bv_HygienFlow.at(d, 1), night = bv.Bv_HygienFlow.at(d, 2);
    bv.Bv_SupplyAirFlow_Dim.at(d) = day < night ? night : day;
  }
  // V_VAL_I takes the working group with its weekday only.
  if ((kind == ClimateDialogKind::VValII || d == 1) && w.GSt) {
    // A copy: the working group stays the dialogs' own.
    auto group = MakePart<ShemaGrupp>();
    w.GSt->tilldela_NyShemagrupp(*group);
    popt().SetGS(std::move(group));
  }
  ProgramSettings& settings = popt();
  const int firstSort = kind == ClimateDialogKind::VValI ? 5 : 0;
  const int firstText = kind == ClimateDialogKind::VValI ? 1 : 0;
  for (int m = firstText; m <= 12; ++m) bv.Bv_FlowExcData.at(d, m) = w.Bvt_FlowExcData.at(d, m);
  for (int m = firstSort; m <= 12; ++m) {
    bv.Bv_FlowExcSort.at(d, m) = w.Bvt_FlowExcSort.at(d, m);
    settings.SetSortIndexExc(m, CStr(w.Bvt_FlowExcSort.at(d, m)));
  }
}

// True when the day's requirement on the highest temperature was switched off by this OK;
// `stored` becomes true when the day stored a change.
bool CommitUserDay(ClimateDialogKind kind, const ClimateDialogOkInput& in, Integer d, const CommitLeakages& found,
                   bool& stored) {
  ClimateControlWorkSet& w = ClimateWork();
  BvInput& bv = Bv();
  LvInput& lv = Lv();
  appState().Ps_StoreResultPending = 1;
  const CommitFanSplitInputs fanSplit = StoredFanSplitInputs(d);
  // Stored before the design flows read it; a change of it is an edit.
  CommitStore(bv.Bv_NightOnlyLowFlow.at(d), w.Bvt_NightOnlyLowFlow.at(d));
  CommitWaterCooledSwitch(kind, d);
  // The night flag takes its copy at once (a passing value nothing reads would count as an
  // edit), and the fan details V_CAV edits are stored by both dialogs.
  StoreSupplyRulesAndAirConditioning(w, d);
  // A day switched off here loses its cooling; one that had no requirement keeps its system as
  // it stands.
  const bool coolingSwitchedOff = in.CoolOn.at(d) == 0 && StoredCoolingRequirement(d);
  if (coolingSwitchedOff) CommitWithoutCooling(kind, d);
  for (int k = 1; k <= 5; ++k) {
    CommitStore(lv.Lv_extrem(d, 0, k), w.Lvt_extrem(d, 0, k));
    CommitStore(lv.Lv_extrem(d, 1, k), w.Lvt_extrem(d, 1, k));
  }
  CommitTemperatures(kind, in, d);
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) CommitStore(bv.Bv_Details(d, i, j), w.Bvt_Details(d, i, j));
  for (int u = 1; u <= 2; ++u) {
    for (int k = 1; k <= 4; ++k) CommitStore(bv.Bv_SpecialInairI.at(u, k), w.Bvt_SpecialInairI.at(u, k));
    for (int k = 0; k <= 12; ++k) CommitStore(bv.Bv_SpecialInairV.at(u, k), w.Bvt_SpecialInairV.at(u, k));
  }
  CommitSystemValues(d);
  CommitFanValues(d, fanSplit);
  if (w.Bvt_Systemval.at(d) == system_choice::kNaturalDraught) {
    CommitStore(bv.Bv_Leaking, w.Bvt_Leaking);
    CommitStore(bv.Bv_Leaking2, w.Bvt_Leaking2);
    CommitLeakageFactor(found);
  }
  if (appState().Pl_InputChanged) {
    stored = true;
    CommitDerived(kind, d, found);
  }
  return coolingSwitchedOff;
}

void CommitPowerLimits(const ClimatePowerLimitControls& c) {
  for (int u = 0; u <= 1; ++u) {
    StorePowerLimitFlag(u, c.panelOn[u]);
    for (int k = 0; k <= 2; ++k) {
      const int slot = 2 * k + 2 + u;
      StorePowerLimitFlag(slot, c.rowOn[u][k]);
      StorePowerLimitValue(slot, CommitNumber(c.rowValue[u][k]));
    }
  }
}

// After both user days, V_VAL_I refreshes the fan schedules' averages and lets a user day whose
// highest temperature it switched off take its lowest supply-air temperature as the highest.
void CommitOlderDialogEnd(const FixedArray<bool, 1, 2>& coolingSwitchedOff) {
  ShemaGrupp& group = popt().GS();
  for (int d = 1; d <= 2; ++d) {
    if (group.ExistShema(d, kCommitFanType, kCommitFanPart, kCommitFanRoom) == 0) continue;
    if (Shema* s = group.LShema(d, kCommitFanType, kCommitFanPart, kCommitFanRoom)) s->CalcAver();
  }
  for (Integer u = 1; u <= 2; ++u)
    if (coolingSwitchedOff.at(u)) SupplyAirHighFromLowWithoutAHighestTemperature(u);
}

void CommitClimateWork(ClimateDialogKind kind, const ClimateDialogOkInput& in) {
  const ClimateControlWorkSet& w = ClimateWork();
  HvacViewInput& hv = HvacView();
  for (int u = 1; u <= 2; ++u) hv.HvacSettings.at(u).CopyOf(hv.HvacSettingsEdit.at(u));
  BlInput& bl = Bl();
  // A change of the split alone is an edit too.
  CommitStore(bl.HVACDAY, in.workholi);
  runTables().Bl_TwoUserDays = bl.Bl_HotWaterWeekSplit == 1 || bl.Bl_TwoZone == 1 || bl.HVACDAY == 1;

  // The curve settings of both user days, whichever day the dialog shows.
  BvInput& bv = Bv();
  for (int u = 1; u <= 2; ++u) {
    for (int k = 0; k <= 2; ++k) {
      CommitStore(bv.Bv_SFP_SVType.at(u, k), w.Bvt_SFP_SVType.at(u, k));
      CommitStore(bv.Bv_SFP_SV.at(u, k), w.Bvt_SFP_SV.at(u, k));
    }
  }
  for (int k = 0; k <= 2; ++k) CommitStore(bv.Bv_NoFlowDaytime.at(k), w.Bvt_NoFlowDaytime.at(k));

  RunTables& rt = runTables();
  const CommitLeakages found{bv.Bv_Leaking, bv.Bv_Leaking2};
  FixedArray<bool, 1, 2> coolingSwitchedOff{};
  bool stored = false;
  for (Integer d = 1; d <= 2; ++d) {
    rt.USERDAY_I = d;
    coolingSwitchedOff.at(d) = CommitUserDay(kind, in, d, found, stored);
  }
  rt.USERDAY_I = 1;
  // An OK that stores leaves the ventilation as its saved file will be read back: the supply air
  // of a day left without a highest temperature and the holiday's hygiene fan powers.
  if (stored && VentilationOfTheFile()) appState().Pl_InputChanged = true;
  if (kind == ClimateDialogKind::VValI) {
    CommitOlderDialogEnd(coolingSwitchedOff);
    // The cooling power limit: nothing the system derives reads it.
    for (Integer d = 1; d <= 2; ++d) CommitStore(bv.Bv_KomcoolMax.at(d), CommitNumber(in.komcoolText.at(d)));
  } else {
    CommitPowerLimits(in.powerLimits);
  }
  // The power limits come after both user days: their change is stamped too.
  if (appState().Pl_InputChanged) MarkProjectChanged();
}

}  // namespace

void LoadClimateDialogWork(ClimateDialogKind kind) {
  LoadClimateWork();
  ClimateControlWorkSet& w = ClimateWork();
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  for (int d = 1; d <= 2; ++d) {
    w.Blt_AC.at(d) = bl.Bl_AC.at(d);
    // V_VAL_II shows the night's air conditioning in a box of its own, which starts from the
    // day's; V_VAL_I shows none, so its copy is the stored one and an OK keeps it.
    w.Blt_ACnight.at(d) = kind == ClimateDialogKind::VValII ? bl.Bl_AC.at(d) : bl.Bl_ACnight.at(d);
    w.Bvt_SFP_Exponent.at(d) = static_cast<Single>(CInt(static_cast<double>(bv.Bv_SFP_Exponent.at(d))));
    // The fan control the air-path option implies; stored as True in either form (-1 or 1), it
    // keeps its own.
    const Integer freqContr = bv.Bv_FreqContr.at(d);
    DeriveFanControl(w.Bvt_FreqContr.at(d), bv.Bv_SFP_Detail.at(d, 6));
    if ((w.Bvt_FreqContr.at(d) != 0) == (freqContr != 0)) w.Bvt_FreqContr.at(d) = freqContr;
    if (kind == ClimateDialogKind::VValI) w.Bvt_Komcool.at(d) = bv.Bv_KomcoolMax.at(d);
  }
}

bool CommitClimateDialog(ClimateDialogKind kind, const ClimateDialogOkInput& input) {
  if (kind == ClimateDialogKind::VValII && !input.changedValues) return true;
  BusyPointer busy;
  ClimateStoredState before;
  try {
    CommitClimateWork(kind, input);
  } catch (const RuntimeError& e) {
    before.PutBack();
    MsgBox(e.Description(), vbOKOnly);
    return false;
  }
  appState().CurrentOperation = kCommitOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return true;
}

}  // namespace qn7
