/*
 * Copies one user day's settings over the other's directly in the shared input models, so the
 * replaced values are lost. The two public settings functions lead to the same CopyUserDay;
 * CopyUnscheduledLoads is separate, works only from user day 1 to 2 and asks the schedule group
 * which loads to leave alone. The settings have to be copied before the steps that read them for
 * both user days at once, such as the class temperature limits and the heat recovery per class.
 */
#include "calc/second_user_day.h"

#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/input/user_day_entries.h"
#include "model/loads/shema_grupp.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Each setting is named on its own, so a new input per user day has to be added here or the
// destination keeps its old value. Equal arguments change nothing.
void CopyUserDay(Integer from, Integer to) {
  // Checked first: some tables below index without a check.
  CheckSubscript(from, 1, 2);
  CheckSubscript(to, 1, 2);
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();
  // System.
  CopyUserDayEntry(bv.Bv_Systemval, from, to);
  CopyUserDayEntry(bl.Bl_UserFlowSel, from, to);
  CopyUserDayEntry(bl.Bl_AC, from, to);
  CopyUserDayEntry(bl.Bl_ACnight, from, to);
  // SetClassHeatRecoveryEfficiency replaces this figure by its largest class value under advanced
  // recovery; a copy made after that takes over the replaced figure.
  CopyUserDayEntry(bv.Bv_Verkningsgrad, from, to);
  CopyUserDayEntry(bv.Bv_CoolRegen, from, to);
  CopyUserDayEntry(bv.Bv_CoolFactor, from, to);
  CopyUserDayEntry(bl.Bl_FreeCool, from, to);
  CopyUserDayEntry(bv.Bv_FreeCoolTemp, from, to);
  CopyUserDayEntry(Pv().Pv_BrytPunkt, from, to);
  // Flows.
  CopyUserDayEntry(bv.Bv_NightOnlyLowFlow, from, to);
  CopyUserDayEntries(bv.Bv_MinFlow, from, to, 0, 1);
  CopyUserDayEntry(bl.Bl_TwoFlow, from, to);
  CopyUserDayEntries(bv.Bv_DFlowBreak, from, to, 0, 1);
  CopyUserDayEntry(bv.Bv_SupplyAirFlow_Max, from, to);
  CopyUserDayEntry(bv.Bv_SupplyAirFlow_Dim, from, to);
  CopyUserDayEntry(bv.Bv_DesignFlow, from, to);
  CopyUserDayEntry(bv.Bv_Max_int_Belastning, from, to);
  CopyUserDayEntries(bv.Bv_HygienFlow, from, to, 1, 2);
  CopyUserDayEntries(bv.Bv_FlowExcData, from, to, 0, 12);
  CopyUserDayEntries(bv.Bv_FlowExcSort, from, to, 0, 12);
  CopyUserDayEntry(bv.Bv_NoFlowDaytime, from, to);
  // Supply air.
  CopyUserDayEntry(bv.Bv_SupplyAirTemp_low, from, to);
  CopyUserDayEntry(bv.Bv_SupplyAirTemp_high, from, to);
  CopyUserDayEntry(bv.Bv_UteTempMax_inblås, from, to);
  CopyUserDayEntry(bv.Bv_UteTempMin_inblås, from, to);
  // The user day is the second index in this table, so the loop runs over the first.
  for (int k = 0; k <= 1; ++k) bv.Bv_DiffrentInAirTemp.at(k, to) = bv.Bv_DiffrentInAirTemp.at(k, from);
  CopyUserDayEntry(bv.Bv_DiffrentInAirTempValue, from, to);
  CopyUserDayEntries(bv.Bv_SpecialInairI, from, to, 1, 4);
  CopyUserDayEntries(bv.Bv_SpecialInairV, from, to, 0, 12);
  CopyUserDayEntry(bv.Bv_InAirTempRef, from, to);
  CopyUserDayEntry(bv.Bv_InAirProtected, from, to);
  CopyUserDayEntry(bv.Bv_HeatingPart_In, from, to);
  CopyUserDayEntry(bv.Bv_HeatingPart_Exhaust, from, to);
  // Cooling and coil limits.
  CopyUserDayEntry(bv.Bv_MaximeraCoolingPower, from, to);
  CopyUserDayEntry(bv.Bv_MaxCoolingPower, from, to);
  CopyUserDayEntries(bv.Bv_PowerLimitOn, from, to, 0, 3);
  CopyUserDayEntries(bv.Bv_PowerLimitValue, from, to, 1, 3);
  // Fans.
  CopyUserDayEntry(bv.Bv_Fantal, from, to);
  CopyUserDayEntry(bv.Bv_FreqContr, from, to);
  CopyUserDayEntry(bv.Bv_NightFan, from, to);
  CopyUserDayEntry(bv.Bv_SFP_ZeroFlow, from, to);
  CopyUserDayEntry(bv.Bv_SFP_ExponentType, from, to);
  CopyUserDayEntry(bv.Bv_SFP_Exponent, from, to);
  CopyUserDayEntry(bv.Bv_Sfp_HygDay, from, to);
  CopyUserDayEntry(bv.Bv_SFP_HygNight, from, to);
  CopyUserDayEntry(bv.Bv_SFP_Aux, from, to);
  CopyUserDayEntries(bv.Bv_SFP_Detail, from, to, 0, 12);
  CopyUserDayEntries(bv.Bv_SFP_SVType, from, to, 0, 2);
  CopyUserDayEntries(bv.Bv_SFP_SV, from, to, 0, 2);
  CopyUserDayEntry(bv.Bv_UseAdvancedSystem, from, to);
  CopyUserDayEntry(bv.Bv_HygExist, from, to);
  for (int col = 1; col <= 6; ++col)
    for (int row = 0; row <= 6; ++row) bv.Bv_Details(to, col, row) = bv.Bv_Details(from, col, row);
  // The record's working values belong to the user day that computed them.
  fanDetalj_Class& fan = bl.Bl_DetaljFan.at(to);
  const fanDetalj_Class& sourceFan = bl.Bl_DetaljFan.at(from);
  fan.IsSet = sourceFan.IsSet;
  fan.nr = sourceFan.nr;
  fan.text = sourceFan.text;
  // Heat recovery.
  CopyUserDayEntry(bv.Bv_VerkningsgradLimit, from, to);
  CopyUserDayEntry(bv.Bv_VerkningsgradVariOn, from, to);
  CopyUserDayEntry(bv.Bv_VerkningsgradFull, from, to);
  CopyUserDayEntries(bv.Bv_VerkningsgradVariUse, from, to, 0, 10);
  // v picks one of the two points of the advanced recovery; items 1 and 2 are its class and
  // efficiency.
  for (int v = 0; v <= 1; ++v)
    for (int item = 1; item <= 10; ++item)
      bv.Bv_VerkningsgradVariabel(to, v, item) = bv.Bv_VerkningsgradVariabel(from, v, item);
  CopyUserDayEntry(bv.Bv_AirPathFactor, from, to);
  // Forced night cooling.
  CopyUserDayEntry(bl.Bl_ForcedNightCool, from, to);
  CopyUserDayEntry(bv.Bv_ForcedNightCool_ON, from, to);
  CopyUserDayEntry(bv.Bv_ForcedNightCool_OFF, from, to);
  // Indoor temperatures of day and night.
  CopyUserDayEntries(lv.Lv_MinTillatenTemp, from, to, 1, 2);
  CopyUserDayEntries(lv.Lv_MaxTillatenTemp, from, to, 1, 2);
  CopyUserDayEntries(lv.Lv_BörTemp, from, to, 1, 2);
}

}  // namespace

// Both parameters are Integer, so a swapped call compiles and copies the wrong way: (2, 1) here
// and (1, 2) in CopyVentilationSettings both take user day 1 into 2.
void CopyVentilationSettingsInto(Integer destination, Integer source) { CopyUserDay(source, destination); }

void CopyVentilationSettings(Integer source, Integer destination) { CopyUserDay(source, destination); }

void CopyUnscheduledLoads() {
  LvInput& lv = Lv();
  ProgramSettings& settings = popt();
  // Without a schedule group no load has a schedule.
  const ShemaGrupp* schedules = settings.HasGS() ? &settings.GS() : nullptr;
  const Single rooms = lv.Ll_Max_rumstyper;
  // The count is a Single: 0 gives no pass, and 2.5 would end after type 2.
  for (int I = 1; I <= rooms; ++I)
    for (int t = 1; t <= 3; ++t)
      for (int s = 1; s <= 2; ++s) {
        // Only user day 1's schedule is asked about, so a load scheduled in user day 2 alone is
        // still overwritten. The indices are user day, type, season and room type, without the day
        // part the load tables have.
        if (schedules != nullptr && schedules->ExistShema(1, t, s, I) != 0) continue;
        for (int d = 1; d <= 2; ++d) {
          lv.Lv_Load.at(2, t, d, s, I) = lv.Lv_Load.at(1, t, d, s, I);
          lv.Lv_SamEne.at(2, t, d, s, I) = lv.Lv_SamEne.at(1, t, d, s, I);
          lv.Lv_SamEff.at(2, t, d, s, I) = lv.Lv_SamEff.at(1, t, d, s, I);
        }
        // The switch has no season index, so one unscheduled season is enough to copy it, even
        // when the other season is skipped.
        lv.LI_Different_in_Year.at(2, t, I) = lv.LI_Different_in_Year.at(1, t, I);
      }
}

}  // namespace qn7
