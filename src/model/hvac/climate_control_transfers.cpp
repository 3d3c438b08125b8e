/*
 * Carries the climate-control settings from the stored project input to a working set for the
 * dialogs and back again. LoadClimateWork fills the working set, FillSystemRecords builds a record
 * per user day and system choice, and ShowRecord and FetchRecord turn a record into dialog texts
 * and back. PrepareSystemSettings adjusts the working set before a system's settings are opened.
 * ApplyClimateWork finally stores everything for both user days. Storing compares old and new
 * values, and a difference raises the shared flag Pl_InputChanged, which decides whether the
 * design flow and the values derived from it are recalculated.
 */
#include "model/hvac/climate_control_transfers.h"

#include <cmath>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kUnknownFlowSelectionText = 1194;
constexpr const char* kFlowRuleTitle = "Modul: Zadivi Dovavude";
constexpr Single kNoSupplyTemperature = -999.0f;
// Leakage values up to this size count as zero, which keeps LeakageFactor from dividing by zero.
constexpr Single kLeakageTiny = 0.01f;
constexpr Single kLeastMaximumFlow = 0.01f;
// Shown in place of the no-limit value when cooling is on, so that the user starts from a usable
// temperature.
constexpr Single kShownMaxDefault = 26.0f;
constexpr Single kShownSetDefault = 23.0f;
constexpr Integer kNoSystemOpenText = 3383;
constexpr Integer kChoiceText = 587;
constexpr Integer kNoSystemOpenTitle = 3384;
constexpr Integer kCavCaption = 3385;
constexpr Integer kVavCaption = 3386;
constexpr Integer kWaterCooledCaption = 2460;
constexpr Integer kExhaustAirCaption = 2436;
constexpr Integer kNaturalDraughtCaption = 3991;

// A stored value takes its working value; a difference marks the input as changed.
template <class T>
void Copy(T& stored, const T& work) {
  // The comparison is exact, so even a tiny rounding difference counts as a change. The flag is
  // only ever raised here; assigning a field directly instead of through Copy stores it without
  // marking the input as changed.
  if (!(stored == work)) {
    stored = work;
    appState().Pl_InputChanged = true;
  }
}

// A temperature as the dialog holds it: through its text.
Single ThroughText(Single v) { return static_cast<Single>(CDbl(NumValue(CStr(v)))); }
Single FromText(const std::string& text) { return static_cast<Single>(CDbl(NumValue(text))); }

}  // namespace

// Has to run before the other functions use the working set, since it creates the group that
// ApplyPass later copies from. It overwrites the working values, so edits that have not been
// applied are lost.
void LoadClimateWork() {
  ClimateControlWorkSet& w = ClimateWork();
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  const LvInput& lv = Lv();
  const PvInput& pv = Pv();

  HvacViewInput& hv = HvacView();
  // The dialogs edit HvacSettingsEdit, and ApplyClimateWork copies it back, so leaving without
  // applying keeps HvacSettings as it was.
  for (int u = 1; u <= 2; ++u) hv.HvacSettingsEdit.at(u).CopyOf(hv.HvacSettings.at(u));
  // Assigning the new group destroys the previous working group, so no pointer to the old one may
  // be kept across a load.
  w.GSt = std::make_unique<ShemaGrupp>();
  popt().GS().tilldela_NyShemagrupp(*w.GSt);

  // Plain assignments from here on, not Copy: loading must not mark the input as changed.
  w.Bvt_Systemval = bv.Bv_Systemval;
  w.Blt_UserFlowSel = bl.Bl_UserFlowSel;
  w.Bvt_Verkningsgrad = bv.Bv_Verkningsgrad;
  w.Bvt_VerkningsgradLimit = bv.Bv_VerkningsgradLimit;
  w.Bvt_VerkningsgradVariOn = bv.Bv_VerkningsgradVariOn;
  w.Bvt_VerkningsgradFull = bv.Bv_VerkningsgradFull;
  w.Bvt_VerkningsgradVariUse = bv.Bv_VerkningsgradVariUse;
  w.Bvt_VerkningsgradVariabel = bv.Bv_VerkningsgradVariabel;
  w.Bvt_SupplyAirTemp_low = bv.Bv_SupplyAirTemp_low;
  w.Bvt_SupplyAirTemp_high = bv.Bv_SupplyAirTemp_high;
  w.Bvt_UteTempMin_inblås = bv.Bv_UteTempMin_inblås;
  w.Bvt_UteTempMax_inblås = bv.Bv_UteTempMax_inblås;
  w.Bvt_MinFlow = bv.Bv_MinFlow;
  w.Bvt_DFlowBreak = bv.Bv_DFlowBreak;
  w.Bvt_HygienFlow = bv.Bv_HygienFlow;
  w.Blt_TwoFlow = bl.Bl_TwoFlow;
  w.Bvt_NightOnlyLowFlow = bv.Bv_NightOnlyLowFlow;
  w.Bvt_SupplyAirFlow_Max = bv.Bv_SupplyAirFlow_Max;
  w.Bvt_SupplyAirFlow_Dim = bv.Bv_SupplyAirFlow_Dim;
  w.Bvt_Max_int_Belastning = bv.Bv_Max_int_Belastning;
  w.Bvt_Fantal = bv.Bv_Fantal;
  w.Bvt_FreqContr = bv.Bv_FreqContr;
  w.Bvt_NightFan = bv.Bv_NightFan;
  w.Blt_ForcedNightCool = bl.Bl_ForcedNightCool;
  w.Bvt_ForcedNightCool_OFF = bv.Bv_ForcedNightCool_OFF;
  w.Blt_FreeCool = bl.Bl_FreeCool;
  w.Bvt_FreeCoolTemp = bv.Bv_FreeCoolTemp;
  w.Bvt_CoolRegen = bv.Bv_CoolRegen;
  w.Blt_AC = bl.Bl_AC;
  w.Blt_ACnight = bl.Bl_ACnight;
  w.Bvt_CoolFactor = bv.Bv_CoolFactor;
  w.Pvt_BrytPunkt = pv.Pv_BrytPunkt;
  w.Bvt_MaximeraCoolingPower = bv.Bv_MaximeraCoolingPower;
  w.Bvt_MaxCoolingPower = bv.Bv_MaxCoolingPower;
  w.Bvt_AirPathFactor = bv.Bv_AirPathFactor;
  w.Bvt_HygExist = bv.Bv_HygExist;
  w.Bvt_UseAdvancedSystem = bv.Bv_UseAdvancedSystem;
  w.Bvt_SFP_ZeroFlow = bv.Bv_SFP_ZeroFlow;
  w.Bvt_SFP_Exponent = bv.Bv_SFP_Exponent;
  w.Bvt_SFP_ExponentType = bv.Bv_SFP_ExponentType;
  w.Bvt_SFP_Aux = bv.Bv_SFP_Aux;
  w.Bvt_Sfp_HygDay = bv.Bv_Sfp_HygDay;
  w.Bvt_SFP_HygNight = bv.Bv_SFP_HygNight;
  w.Bvt_SFP_Detail = bv.Bv_SFP_Detail;
  w.Bvt_SFP_SVType = bv.Bv_SFP_SVType;
  w.Bvt_SFP_SV = bv.Bv_SFP_SV;
  w.Bvt_InAirProtected = bv.Bv_InAirProtected;
  w.Bvt_HeatingPart_In = bv.Bv_HeatingPart_In;
  w.Bvt_HeatingPart_Exhaust = bv.Bv_HeatingPart_Exhaust;
  w.Bvt_SpecialInairI = bv.Bv_SpecialInairI;
  w.Bvt_SpecialInairV = bv.Bv_SpecialInairV;
  w.Bvt_DiffrentInAirTemp = bv.Bv_DiffrentInAirTemp;
  w.Bvt_DiffrentInAirTempValue = bv.Bv_DiffrentInAirTempValue;
  w.Bvt_Details = bv.Bv_Details;
  w.Bvt_FlowExcData = bv.Bv_FlowExcData;
  w.Bvt_FlowExcSort = bv.Bv_FlowExcSort;
  w.Bvt_Leaking = bv.Bv_Leaking;
  w.Bvt_Leaking2 = bv.Bv_Leaking2;
  w.Bvt_Leakfakt = bv.Bv_Leakfakt;
  for (int u = 1; u <= 2; ++u) {
    w.Blt_DetaljFan[u].IsSet = bl.Bl_DetaljFan[u].IsSet;
    w.Blt_DetaljFan[u].nr = bl.Bl_DetaljFan[u].nr;
    w.Blt_DetaljFan[u].text = bl.Bl_DetaljFan[u].text;
  }
  w.Bvt_NoFlowDaytime = bv.Bv_NoFlowDaytime;
  w.Bvt_InAirTempRef = bv.Bv_InAirTempRef;
  w.Lvt_extrem = lv.Lv_extrem;
  w.Lvt_MinTillatenTemp = lv.Lv_MinTillatenTemp;
  w.Lvt_MaxTillatenTemp = lv.Lv_MaxTillatenTemp;
  w.Lvt_BörTemp = lv.Lv_BörTemp;
}

// Builds twelve records, six choices for two user days. The records of one day start with the same
// stored temperatures and can differ only in coolon, so a switch of system in the dialog begins
// from the present values.
void FillSystemRecords(ClimateSystemRecords& records) {
  ClimateControlWorkSet& w = ClimateWork();
  const LvInput& lv = Lv();
  for (int choice = 0; choice <= 5; ++choice) {
    for (int ud = 1; ud <= 2; ++ud) {
      OneSystem r;
      // Resets the working system and temperatures to the stored ones before they are used, so
      // unsaved edits of these fields do not reach the records.
      w.Bvt_Systemval[ud] = Bv().Bv_Systemval[ud];
      r.SYSTEMVAL = w.Bvt_Systemval[ud];
      w.Lvt_MinTillatenTemp.at(ud, 1) = lv.Lv_MinTillatenTemp.at(ud, 1);
      w.Lvt_MinTillatenTemp.at(ud, 2) = lv.Lv_MinTillatenTemp.at(ud, 2);
      w.Lvt_MaxTillatenTemp.at(ud, 1) = lv.Lv_MaxTillatenTemp.at(ud, 1);
      w.Lvt_MaxTillatenTemp.at(ud, 2) = lv.Lv_MaxTillatenTemp.at(ud, 2);
      w.Lvt_BörTemp.at(ud, 1) = lv.Lv_BörTemp.at(ud, 1);
      w.Lvt_BörTemp.at(ud, 2) = lv.Lv_BörTemp.at(ud, 2);
      r.MIN_TEMP_0 = ThroughText(w.Lvt_MinTillatenTemp.at(ud, 1));
      r.MIN_TEMP_1 = ThroughText(w.Lvt_MinTillatenTemp.at(ud, 2));
      r.Max_TEMP_0 = ThroughText(w.Lvt_MaxTillatenTemp.at(ud, 1));
      r.Max_TEMP_1 = ThroughText(w.Lvt_MaxTillatenTemp.at(ud, 2));
      r.SET_TEMP_0 = ThroughText(w.Lvt_BörTemp.at(ud, 1));
      r.SET_TEMP_1 = ThroughText(w.Lvt_BörTemp.at(ud, 2));
      // Only the first day part's maximum is looked at; it decides for both.
      const bool noLimit = lv.Lv_MaxTillatenTemp.at(ud, 1) == kNoIndoorTempLimit;
      const Integer current = w.Bvt_Systemval[ud];
      // The conditional covers the whole chain of conditions: any one of them gives 0. The last
      // test looks at the stored system, not at the record's choice, and relies on kExhaustAir and
      // the systems without cooling having the highest numbers.
      r.coolon = noLimit || choice == system_choice::kNone || current >= system_choice::kExhaustAir ? 0 : 1;
      r.workholi = Bl().HVACDAY;
      records.Record(ud, choice) = r;
    }
  }
  // The display starts with user day 1. PrepareSystemSettings later uses this value as an index,
  // so it has to be 1 or 2.
  records.DISP_WD = 1;
}

ShownTemperatures ShowRecord(const OneSystem& r) {
  ShownTemperatures s;
  s.min = {CStr(r.MIN_TEMP_0), CStr(r.MIN_TEMP_1)};
  s.max = {CStr(r.Max_TEMP_0), CStr(r.Max_TEMP_1)};
  s.set = {CStr(r.SET_TEMP_0), CStr(r.SET_TEMP_1)};
  // The comparison below is between texts, so the no-limit value must go through the same CStr as
  // the temperatures.
  const std::string none = CStr(kNoIndoorTempLimit);
  for (int k = 0; k <= 1; ++k) {
    // With cooling on, only a no-limit text is replaced, by 26 for the maximum and 23 for the set
    // temperature; real temperatures stay as they are. With cooling off, both are shown as no
    // limit even if the record holds temperatures, and the record itself is left unchanged so that
    // they can return.
    if (r.coolon == 1) {
      if (s.max[k] == none) s.max[k] = CStr(kShownMaxDefault);
      if (s.set[k] == none) s.set[k] = CStr(kShownSetDefault);
    } else {
      s.max[k] = none;
      s.set[k] = none;
    }
  }
  return s;
}

// Counterpart of ShowRecord that overwrites the whole record. Once cooling has been shown as off,
// the no-limit texts are read back as values, so the temperatures held before are gone from the
// record.
void FetchRecord(OneSystem& r, Integer choice, const ShownTemperatures& shown, Integer workholi, Integer coolon) {
  r.SYSTEMVAL = choice;
  r.MIN_TEMP_0 = FromText(shown.min[0]);
  r.MIN_TEMP_1 = FromText(shown.min[1]);
  r.Max_TEMP_0 = FromText(shown.max[0]);
  r.Max_TEMP_1 = FromText(shown.max[1]);
  r.SET_TEMP_0 = FromText(shown.set[0]);
  r.SET_TEMP_1 = FromText(shown.set[1]);
  r.workholi = workholi;
  r.coolon = coolon;
}

CoolOnState CoolOnForChoice(Integer choice) {
  if (choice == system_choice::kExhaustAir || choice == system_choice::kNaturalDraught) return {true, false, 0};
  // Works as a range test, so the constants from kCav to kWaterCooled have to stay next to each
  // other. A choice in neither group gets a value-initialised state.
  if (choice >= system_choice::kCav && choice <= system_choice::kWaterCooled) return {true, true, 1};
  return {};
}

// Changes the working set as well as returning what the caller should show. The result's open flag
// is set only at the end, for a system that has settings.
SystemSettingsOpening PrepareSystemSettings(const ClimateSystemRecords& records, bool coolonChecked) {
  ClimateControlWorkSet& w = ClimateWork();
  const Integer day = records.DISP_WD;
  const Integer choice = w.Bvt_Systemval.at(day);
  SystemSettingsOpening o;
  // Keeps an unknown choice from being used as a record index; it then falls to the default case
  // below.
  if (choice >= system_choice::kNone && choice <= system_choice::kNaturalDraught) {
    const OneSystem& r = records.Record(day, choice);
    w.Lvt_MinTillatenTemp.at(day, 1) = ThroughText(r.MIN_TEMP_0);
    w.Lvt_MinTillatenTemp.at(day, 2) = ThroughText(r.MIN_TEMP_1);
    // The cooling check box, not the record's coolon, decides here. Without cooling, the maximum
    // and set temperatures become no limit, while the minimum is taken over in both cases.
    w.Lvt_MaxTillatenTemp.at(day, 1) = coolonChecked ? ThroughText(r.Max_TEMP_0) : kNoIndoorTempLimit;
    w.Lvt_MaxTillatenTemp.at(day, 2) = coolonChecked ? ThroughText(r.Max_TEMP_1) : kNoIndoorTempLimit;
    w.Lvt_BörTemp.at(day, 1) = coolonChecked ? ThroughText(r.SET_TEMP_0) : kNoIndoorTempLimit;
    w.Lvt_BörTemp.at(day, 2) = coolonChecked ? ThroughText(r.SET_TEMP_1) : kNoIndoorTempLimit;
  }
  if (!coolonChecked) {
    // Done before the switch, so the water-cooled case below has the last word and sets the value
    // to 1 again.
    w.Blt_AC.at(day) = 0;
    o.hideExplain0 = true;
  }
  // Stays set after the return, and ApplyClimateWork puts it back after its own passes.
  runTables().USERDAY_I = day;
  const Language& texts = popt().Language();
  switch (choice) {
    // There is nothing to open without a system, so the caller gets a message and a title instead,
    // and open stays unset.
    case system_choice::kNone:
      o.messageText = texts.Strings(kNoSystemOpenText) + "\n" + texts.Strings(kChoiceText) + CStr(choice);
      o.messageTitle = texts.Strings(kNoSystemOpenTitle);
      return o;
    case system_choice::kCav:
      o.captionText = kCavCaption;
      break;
    case system_choice::kVav:
      // A variable-air-volume system always works with two flows, so the working value is forced,
      // whatever was chosen before.
      w.Blt_TwoFlow.at(day) = 1;
      o.explain2 = 1;
      o.captionText = kVavCaption;
      break;
    case system_choice::kWaterCooled:
      w.Blt_AC.at(day) = 1;
      o.explain2 = 0;
      o.showHideSchema = true;
      o.captionText = kWaterCooledCaption;
      break;
    case system_choice::kExhaustAir:
    case system_choice::kNaturalDraught:
      // Neither of these two systems keeps forced night cooling; the caption is the only
      // difference between them here.
      w.Blt_ForcedNightCool.at(day) = 0.0f;
      o.explain2 = 0;
      o.captionText = choice == system_choice::kExhaustAir ? kExhaustAirCaption : kNaturalDraughtCaption;
      break;
    default:
      return o;
  }
  o.open = true;
  return o;
}

// Relates the second leakage value to the first: 2 and 3 give (1.5 - 1) / 4.472 * 100, about
// 11.18. A second value below the first gives a negative factor. The division is done in double
// and narrowed only at the end.
Single LeakageFactor(Single leaking, Single leaking2) {
  if (std::fabs(leaking) <= kLeakageTiny) return 0.0f;
  return static_cast<Single>((static_cast<double>(leaking2) / leaking - 1.0) / std::sqrt(20.0) * 100.0);
}

// Reads the stored design flow and maximum flow, so both must be up to date before the call. The
// result is written directly and does not raise the change flag.
void ApplyDimensioningFlowRule(Integer ud) {
  BvInput& bv = Bv();
  Single& dim = bv.Bv_SupplyAirFlow_Dim.at(ud);
  switch (Bl().Bl_UserFlowSel.at(ud)) {
    case -1:
      dim = bv.Bv_DesignFlow.at(ud);
      break;
    // Uses the design flow but never more than the maximum: a design flow of 1.4 with a maximum of
    // 1.0 gives 1.0. Selection -1 takes the 1.4 as it is.
    case 0:
      dim = bv.Bv_DesignFlow.at(ud);
      if (dim > bv.Bv_SupplyAirFlow_Max.at(ud)) dim = bv.Bv_SupplyAirFlow_Max.at(ud);
      break;
    case 1:
      dim = bv.Bv_SupplyAirFlow_Max.at(ud);
      break;
    // An unknown selection leaves the dimensioning flow as it was and only tells the user.
    default:
      MsgBox(popt().Language().Strings(kUnknownFlowSelectionText), vbQuestion | vbOKOnly, kFlowRuleTitle);
      break;
  }
}

// Fills the working copies, which the caller stores afterwards. It reads the system and the fan
// value from the stored input, so those must be stored first. With the advanced system in use, the
// user's own values are kept.
void SetHygienicSfpDefaults(ClimateControlCopies& w, Integer ud) {
  if (w.Bvt_UseAdvancedSystem.at(ud) != 0) return;
  const Integer system = Bv().Bv_Systemval.at(ud);
  const Single fan = Bv().Bv_Fantal.at(ud);
  // A fan value of 1.5 gives 0 by day and 1.5 by night for these two systems, and 0.75 for both in
  // the group below. Any other system number leaves the copies alone.
  if (system == system_choice::kExhaustAir || system == system_choice::kNaturalDraught) {
    w.Bvt_Sfp_HygDay.at(ud) = 0.0f;
    w.Bvt_SFP_HygNight.at(ud) = fan;
  } else if (system >= system_choice::kNone && system <= system_choice::kWaterCooled) {
    w.Bvt_Sfp_HygDay.at(ud) = fan / 2.0f;
    w.Bvt_SFP_HygNight.at(ud) = fan / 2.0f;
  }
}

// Stores one user day only. The comparison inside Copy matters for Bl_AC, because ApplyPass
// prepares that field so that a change of system shows up as a difference.
void StoreSupplyRulesAndAirConditioning(const ClimateControlCopies& w, Integer ud) {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  Copy(bv.Bv_DiffrentInAirTemp.at(0, ud), w.Bvt_DiffrentInAirTemp.at(0, ud));
  Copy(bv.Bv_DiffrentInAirTemp.at(1, ud), w.Bvt_DiffrentInAirTemp.at(1, ud));
  Copy(bv.Bv_DiffrentInAirTempValue.at(ud), w.Bvt_DiffrentInAirTempValue.at(ud));
  Copy(bl.Bl_AC.at(ud), w.Blt_AC.at(ud));
  Copy(bl.Bl_ACnight.at(ud), w.Blt_ACnight.at(ud));
  Copy(bl.Bl_DetaljFan.at(ud).IsSet, w.Blt_DetaljFan.at(ud).IsSet);
  Copy(bl.Bl_DetaljFan.at(ud).nr, w.Blt_DetaljFan.at(ud).nr);
  Copy(bl.Bl_DetaljFan.at(ud).text, w.Blt_DetaljFan.at(ud).text);
}

// Goes through Copy for all its fields, so a single edited value is enough to start the
// recalculation at the end of ApplyPass. A new dialog field that affects the results should be
// stored the same way.
void StoreSystemCopies(const ClimateControlCopies& w, Integer ud) {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  PvInput& pv = Pv();
  Copy(bv.Bv_MaximeraCoolingPower.at(ud), w.Bvt_MaximeraCoolingPower.at(ud));
  Copy(bv.Bv_MaxCoolingPower.at(ud), w.Bvt_MaxCoolingPower.at(ud));
  Copy(bv.Bv_FreeCoolTemp.at(ud), w.Bvt_FreeCoolTemp.at(ud));
  Copy(pv.Pv_BrytPunkt.at(ud), w.Pvt_BrytPunkt.at(ud));
  Copy(bl.Bl_AC.at(ud), w.Blt_AC.at(ud));
  Copy(bl.Bl_ACnight.at(ud), w.Blt_ACnight.at(ud));
  Copy(bv.Bv_CoolFactor.at(ud), w.Bvt_CoolFactor.at(ud));
  Copy(bl.Bl_FreeCool.at(ud), w.Blt_FreeCool.at(ud));
  // Entries 1, 2, 4 and 5 of the sort row are compared one by one in this function so that a
  // change of them is noticed. ApplyPass copies the complete row later, without comparing, once a
  // change is known.
  Copy(bv.Bv_FlowExcSort.at(ud, 4), w.Bvt_FlowExcSort.at(ud, 4));
  Copy(bl.Bl_UserFlowSel.at(ud), w.Blt_UserFlowSel.at(ud));
  Copy(bv.Bv_Systemval.at(ud), w.Bvt_Systemval.at(ud));
  Copy(bv.Bv_Verkningsgrad.at(ud), w.Bvt_Verkningsgrad.at(ud));
  Copy(bv.Bv_VerkningsgradLimit.at(ud), w.Bvt_VerkningsgradLimit.at(ud));
  Copy(bv.Bv_VerkningsgradVariOn.at(ud), w.Bvt_VerkningsgradVariOn.at(ud));
  Copy(bv.Bv_VerkningsgradFull.at(ud), w.Bvt_VerkningsgradFull.at(ud));
  // Stores the ten points of the variable efficiency table: the use mark and both values of a
  // point belong together and are written in the same round.
  for (int k = 1; k <= 10; ++k) {
    Copy(bv.Bv_VerkningsgradVariUse.at(ud, k), w.Bvt_VerkningsgradVariUse.at(ud, k));
    Copy(bv.Bv_VerkningsgradVariabel(ud, 0, k), w.Bvt_VerkningsgradVariabel(ud, 0, k));
    Copy(bv.Bv_VerkningsgradVariabel(ud, 1, k), w.Bvt_VerkningsgradVariabel(ud, 1, k));
  }
  Copy(bv.Bv_SupplyAirTemp_low.at(ud), w.Bvt_SupplyAirTemp_low.at(ud));
  Copy(bv.Bv_SupplyAirTemp_high.at(ud), w.Bvt_SupplyAirTemp_high.at(ud));
  Copy(bv.Bv_MinFlow.at(ud, 0), w.Bvt_MinFlow.at(ud, 0));
  Copy(bv.Bv_MinFlow.at(ud, 1), w.Bvt_MinFlow.at(ud, 1));
  Copy(bl.Bl_TwoFlow.at(ud), w.Blt_TwoFlow.at(ud));
  Copy(bv.Bv_DFlowBreak.at(ud, 0), w.Bvt_DFlowBreak.at(ud, 0));
  Copy(bv.Bv_DFlowBreak.at(ud, 1), w.Bvt_DFlowBreak.at(ud, 1));
  Copy(bv.Bv_FlowExcSort.at(ud, 5), w.Bvt_FlowExcSort.at(ud, 5));
  Copy(bv.Bv_NightOnlyLowFlow.at(ud), w.Bvt_NightOnlyLowFlow.at(ud));
  Copy(bv.Bv_SupplyAirFlow_Max.at(ud), w.Bvt_SupplyAirFlow_Max.at(ud));
  Copy(bv.Bv_SupplyAirFlow_Dim.at(ud), w.Bvt_SupplyAirFlow_Dim.at(ud));
  Copy(bv.Bv_Max_int_Belastning.at(ud), w.Bvt_Max_int_Belastning.at(ud));
  Copy(bv.Bv_UteTempMax_inblås.at(ud), w.Bvt_UteTempMax_inblås.at(ud));
  Copy(bv.Bv_UteTempMin_inblås.at(ud), w.Bvt_UteTempMin_inblås.at(ud));
  Copy(bv.Bv_HygienFlow.at(ud, 1), w.Bvt_HygienFlow.at(ud, 1));
  Copy(bv.Bv_HygienFlow.at(ud, 2), w.Bvt_HygienFlow.at(ud, 2));
  Copy(bv.Bv_FlowExcSort.at(ud, 2), w.Bvt_FlowExcSort.at(ud, 2));
  Copy(bv.Bv_FlowExcSort.at(ud, 1), w.Bvt_FlowExcSort.at(ud, 1));
  Copy(bv.Bv_CoolRegen.at(ud), w.Bvt_CoolRegen.at(ud));
  Copy(bv.Bv_Fantal.at(ud), w.Bvt_Fantal.at(ud));
  for (int k = 0; k <= 12; ++k) Copy(bv.Bv_SFP_Detail.at(ud, k), w.Bvt_SFP_Detail.at(ud, k));
  Copy(bv.Bv_FreqContr.at(ud), w.Bvt_FreqContr.at(ud));
  Copy(bv.Bv_NightFan.at(ud), w.Bvt_NightFan.at(ud));
}

namespace {

void ApplyLeakageFactor() {
  BvInput& bv = Bv();
  // A derived value, so it is assigned directly and does not count as a change of input.
  bv.Bv_Leakfakt = LeakageFactor(bv.Bv_Leaking, bv.Bv_Leaking2);
}

// Uses the stored low supply temperature, not the working one, so an edited temperature has an
// effect only after StoreSystemCopies. The last argument counts half degrees: a highest
// temperature of 26.5 gives 53.
Single DesignFlowAtHighestClass(const ClimateApplyServices& services, Integer ud) {
  const RunTables& rt = runTables();
  return services.DesignFlow(Bv().Bv_SupplyAirTemp_low.at(ud), rt.Kv_HighestUsedTemp.at(0),
                             CInt(2.0 * static_cast<double>(rt.Kv_HighestTemp.at(0))));
}

// Stores one user day in a fixed order: first the values that a change of system affects, then the
// temperatures and the system's fields, then the values derived from stored ones. The part after
// the change check runs only if the flag is up.
void ApplyPass(const ClimateSystemRecords& records, Integer ud, const ClimateApplyServices& services) {
  ClimateControlWorkSet& w = ClimateWork();
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();
  AppState& app = appState();
  RunTables& rt = runTables();

  for (int k = 0; k <= 2; ++k) {
    Copy(bv.Bv_SFP_SVType.at(ud, k), w.Bvt_SFP_SVType.at(ud, k));
    Copy(bv.Bv_SFP_SV.at(ud, k), w.Bvt_SFP_SV.at(ud, k));
  }
  app.Ps_StoreResultPending = 1;
  bv.Bv_NightOnlyLowFlow.at(ud) = w.Bvt_NightOnlyLowFlow.at(ud);

  // Applies only when the system is being switched to water-cooled. Setting the stored value to 0
  // and the working one to 1 makes Copy find a difference, so the switch is always seen as a
  // change, even if the stored value was already 1.
  if (w.Bvt_Systemval.at(ud) == system_choice::kWaterCooled && bv.Bv_Systemval.at(ud) != system_choice::kWaterCooled) {
    bl.Bl_AC.at(ud) = 0;
    w.Blt_AC.at(ud) = 1;
    // The stored supply temperature is still the old one at this point, so the design flow is
    // computed from the working value.
    bv.Bv_DesignFlow.at(ud) =
        services.DesignFlow(w.Bvt_SupplyAirTemp_low.at(ud), rt.Kv_HighestUsedTemp.at(0), rt.Kv_HighestClass.at(0));
    bv.Bv_MaximeraCoolingPower.at(ud) = w.Bvt_MaximeraCoolingPower.at(ud);
    bv.Bv_MaxCoolingPower.at(ud) = w.Bvt_MaxCoolingPower.at(ud);
  }

  bl.Bl_ACnight.at(ud) = 1;
  StoreSupplyRulesAndAirConditioning(w, ud);

  // The record belongs to the newly chosen system, so its temperatures and coolon are the ones to
  // store, whatever system the input still holds.
  const OneSystem& r = records.Record(ud, w.Bvt_Systemval.at(ud));
  if (r.coolon == 0) {
    Copy(bl.Bl_AC.at(ud), Integer{0});
    // The high supply temperature is marked as absent only if neither a special supply rule nor a
    // differing supply temperature is in use. The second condition reads the value stored just
    // above, so this has to follow StoreSupplyRulesAndAirConditioning.
    if (w.Bvt_SpecialInairI.at(ud, 4) == 0 && !bv.Bv_DiffrentInAirTemp.at(0, ud))
      Copy(bv.Bv_SupplyAirTemp_high.at(ud), kNoSupplyTemperature);
    Copy(bv.Bv_CoolRegen.at(ud), Integer{0});
    Copy(bv.Bv_SupplyAirFlow_Max.at(ud), Single{1.0f});
    bv.Bv_DesignFlow.at(ud) = DesignFlowAtHighestClass(services, ud);
    ApplyDimensioningFlowRule(ud);
  }

  for (int k = 1; k <= 5; ++k) {
    Copy(lv.Lv_extrem(ud, 0, k), w.Lvt_extrem(ud, 0, k));
    Copy(lv.Lv_extrem(ud, 1, k), w.Lvt_extrem(ud, 1, k));
  }

  // The minimum temperatures apply with and without cooling, so they are stored before the cases
  // divide.
  Copy(lv.Lv_MinTillatenTemp.at(ud, 1), r.MIN_TEMP_0);
  Copy(lv.Lv_MinTillatenTemp.at(ud, 2), r.MIN_TEMP_1);
  w.Lvt_BörTemp.at(ud, 1) = 0.0f;
  w.Lvt_BörTemp.at(ud, 2) = 0.0f;
  if (r.coolon != 0) {
    Copy(lv.Lv_MaxTillatenTemp.at(ud, 1), r.Max_TEMP_0);
    Copy(lv.Lv_MaxTillatenTemp.at(ud, 2), r.Max_TEMP_1);
    Copy(lv.Lv_BörTemp.at(ud, 1), r.SET_TEMP_0);
    Copy(lv.Lv_BörTemp.at(ud, 2), r.SET_TEMP_1);
  } else {
    // Without cooling, both day parts get the no-limit value for the maximum and the set
    // temperature. FillSystemRecords recognises this maximum on the next load and sets coolon to
    // 0.
    for (int dp = 1; dp <= 2; ++dp) {
      Copy(lv.Lv_MaxTillatenTemp.at(ud, dp), kNoIndoorTempLimit);
      Copy(lv.Lv_BörTemp.at(ud, dp), kNoIndoorTempLimit);
    }
  }

  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) Copy(bv.Bv_Details(ud, i, j), w.Bvt_Details(ud, i, j));
  // Covers both user days in each pass, so a special supply value edited for day 2 already raises
  // the flag during the pass of day 1.
  for (int u = 1; u <= 2; ++u) {
    for (int k = 1; k <= 4; ++k) Copy(bv.Bv_SpecialInairI.at(u, k), w.Bvt_SpecialInairI.at(u, k));
    for (int k = 0; k <= 12; ++k) Copy(bv.Bv_SpecialInairV.at(u, k), w.Bvt_SpecialInairV.at(u, k));
  }

  StoreSystemCopies(w, ud);
  // The night fan value is stored as 1 whatever the dialogs hold.
  Copy(bv.Bv_NightFanValue.at(ud), Single{1.0f});
  Copy(bl.Bl_ForcedNightCool.at(ud), w.Blt_ForcedNightCool.at(ud));
  Copy(bv.Bv_ForcedNightCool_OFF.at(ud), w.Bvt_ForcedNightCool_OFF.at(ud));
  Copy(bv.Bv_HygExist.at(ud), w.Bvt_HygExist.at(ud));
  Copy(bv.Bv_UseAdvancedSystem.at(ud), w.Bvt_UseAdvancedSystem.at(ud));
  // The constant-air-volume dialog's options that the other system dialog stores too, so that
  // what it edited here is not lost.
  Copy(bv.Bv_InAirTempRef.at(ud), w.Bvt_InAirTempRef.at(ud));
  for (int k = 0; k <= 2; ++k) Copy(bv.Bv_NoFlowDaytime.at(k), w.Bvt_NoFlowDaytime.at(k));

  // Must stay between StoreSystemCopies, which stores the system and fan value it reads, and the
  // Copy calls below, which store the two hygienic values it sets.
  SetHygienicSfpDefaults(w, ud);
  Copy(bv.Bv_SFP_ZeroFlow.at(ud), w.Bvt_SFP_ZeroFlow.at(ud));
  Copy(bv.Bv_SFP_ExponentType.at(ud), w.Bvt_SFP_ExponentType.at(ud));
  Copy(bv.Bv_SFP_Exponent.at(ud), w.Bvt_SFP_Exponent.at(ud));
  Copy(bv.Bv_SFP_Aux.at(ud), w.Bvt_SFP_Aux.at(ud));
  Copy(bv.Bv_Sfp_HygDay.at(ud), w.Bvt_Sfp_HygDay.at(ud));
  Copy(bv.Bv_SFP_HygNight.at(ud), w.Bvt_SFP_HygNight.at(ud));
  Copy(bv.Bv_InAirProtected.at(ud), w.Bvt_InAirProtected.at(ud));
  Copy(bv.Bv_HeatingPart_In.at(ud), w.Bvt_HeatingPart_In.at(ud));
  Copy(bv.Bv_HeatingPart_Exhaust.at(ud), w.Bvt_HeatingPart_Exhaust.at(ud));

  // The leakage values are stored only for natural draught; with another system, edits of them
  // stay in the working set.
  if (w.Bvt_Systemval.at(ud) == system_choice::kNaturalDraught) {
    Copy(bv.Bv_Leaking, w.Bvt_Leaking);
    Copy(bv.Bv_Leaking2, w.Bvt_Leaking2);
    ApplyLeakageFactor();
  }

  // The flag is shared by both user days and is not reset between the passes here, so a change
  // found for day 1 can also lead to the recalculation for day 2.
  if (!app.Pl_InputChanged) return;
  ApplyLeakageFactor();
  services.MarkChanged();
  // Has to precede the flow rule, which may take the maximum as the dimensioning flow: a maximum
  // of 0 becomes 0.01, and with selection 1 the dimensioning flow is then 0.01 as well.
  if (bv.Bv_SupplyAirFlow_Max.at(ud) < kLeastMaximumFlow) bv.Bv_SupplyAirFlow_Max.at(ud) = kLeastMaximumFlow;
  bv.Bv_DesignFlow.at(ud) = DesignFlowAtHighestClass(services, ud);
  ApplyDimensioningFlowRule(ud);
  const Integer system = bv.Bv_Systemval.at(ud);
  // These systems are dimensioned by the hygienic flow, so the result of the flow rule is replaced
  // by the larger of day and night: 0.35 and 0.5 give 0.5. It must therefore come after
  // ApplyDimensioningFlowRule.
  if (system == system_choice::kWaterCooled || system == system_choice::kExhaustAir || system == system_choice::kNaturalDraught) {
    bl.Bl_UserFlowSel.at(ud) = 1;
    const Single day = bv.Bv_HygienFlow.at(ud, 1), night = bv.Bv_HygienFlow.at(ud, 2);
    bv.Bv_SupplyAirFlow_Dim.at(ud) = day < night ? night : day;
  }
  // The project's group becomes a copy: the working group stays the dialogs' own.
  auto group = MakePart<ShemaGrupp>();
  w.GSt->tilldela_NyShemagrupp(*group);
  popt().SetGS(std::move(group));
  ProgramSettings& settings = popt();
  // Copied without comparison because the change is already known; the settings keep the same sort
  // values as text.
  for (int m = 0; m <= 12; ++m) {
    bv.Bv_FlowExcData.at(ud, m) = w.Bvt_FlowExcData.at(ud, m);
    bv.Bv_FlowExcSort.at(ud, m) = w.Bvt_FlowExcSort.at(ud, m);
    settings.SetSortIndexExc(m, CStr(w.Bvt_FlowExcSort.at(ud, m)));
  }
}

}  // namespace

// Stores both user days, also when only one is shown. The settings common to both are written
// first, so the passes and the services they call find them up to date.
void ApplyClimateWork(const ClimateSystemRecords& records, Integer workholi, const ClimateApplyServices& services) {
  HvacViewInput& hv = HvacView();
  for (int u = 1; u <= 2; ++u) hv.HvacSettings.at(u).CopyOf(hv.HvacSettingsEdit.at(u));
  BlInput& bl = Bl();
  bl.HVACDAY = workholi;
  // Any one of the three conditions is enough for two user days. It is derived from HVACDAY, so it
  // has to follow that assignment.
  runTables().Bl_TwoUserDays = bl.Bl_HotWaterWeekSplit == 1 || bl.Bl_TwoZone == 1 || bl.HVACDAY == 1;

  RunTables& rt = runTables();
  // The passes change the current user day, so the one on display is kept here and put back at the
  // end.
  const Integer shownDay = rt.USERDAY_I;
  for (Integer ud = 1; ud <= 2; ++ud) {
    // The design flow is that of the user day being stored.
    rt.USERDAY_I = ud;
    ApplyPass(records, ud, services);
  }
  rt.USERDAY_I = shownDay;
}

}  // namespace qn7
