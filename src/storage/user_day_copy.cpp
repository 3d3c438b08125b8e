#include "storage/user_day_copy.h"

#include "common/runtime/convert.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

template <class A>
void CopyDay(A& a) {
  a.at(2) = a.at(1);
}

template <class A>
void CopyDayRange(A& a, Long from, Long to) {
  for (Long i = from; i <= to; ++i) a.at(2, i) = a.at(1, i);
}

}  // namespace

void CopyUserDay1To2() {
  runTables().USERDAY_I = 2;
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();

  CopyDayRange(lv.Lv_MinTillatenTemp, 1, 2);
  CopyDayRange(lv.Lv_MaxTillatenTemp, 1, 2);
  CopyDay(bl.Bl_UserFlowSel);
  CopyDay(bv.Bv_Systemval);
  CopyDay(bv.Bv_Verkningsgrad);
  CopyDay(bv.Bv_SupplyAirTemp_low);
  CopyDay(bv.Bv_SupplyAirTemp_high);
  CopyDayRange(bv.Bv_MinFlow, 0, 1);
  CopyDay(bv.Bv_SupplyAirFlow_Max);
  CopyDay(bl.Bl_TwoFlow);
  CopyDay(bv.Bv_SupplyAirFlow_Dim);
  CopyDayRange(bv.Bv_DFlowBreak, 0, 1);
  CopyDay(bv.Bv_Max_int_Belastning);
  CopyDay(bv.Bv_UteTempMax_inblås);
  CopyDay(bv.Bv_UteTempMin_inblås);
  CopyDayRange(bv.Bv_HygienFlow, 1, 2);
  CopyDay(bv.Bv_CoolRegen);
  CopyDay(bv.Bv_Fantal);
  CopyDay(bv.Bv_FreqContr);
  CopyDay(bl.Bl_AC);
  CopyDay(bl.Bl_ForcedNightCool);
  CopyDay(bv.Bv_ForcedNightCool_ON);
  CopyDay(bv.Bv_ForcedNightCool_OFF);
  CopyDay(bv.Bv_CoolFactor);
  CopyDay(bv.Bv_FreeCoolTemp);

  // The count is a Single: rounded as an Integer subscript would be.
  const Long rooms = CLng(lv.Ll_Max_rumstyper);
  for (Long I = 1; I <= rooms; ++I) {
    for (int j = 1; j <= 3; ++j) lv.LI_Different_in_Year.at(2, j, I) = lv.LI_Different_in_Year.at(1, j, I);
    for (int j = -1; j <= 3; ++j)
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) lv.Lv_Load.at(2, j, a, b, I) = lv.Lv_Load.at(1, j, a, b, I);
    for (int j = 1; j <= 3; ++j)
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) {
          lv.Lv_SamEne.at(2, j, a, b, I) = lv.Lv_SamEne.at(1, j, a, b, I);
          lv.Lv_SamEff.at(2, j, a, b, I) = lv.Lv_SamEff.at(1, j, a, b, I);
        }
  }

  CopyDay(bv.Bv_NightFan);
  CopyDay(bl.Bl_FreeCool);
  CopyDay(bv.Bv_NightOnlyLowFlow);
  CopyDay(bv.Bv_CoolingDimTemp);
  CopyDayRange(lv.Lv_BörTemp, 1, 2);
  CopyDayRange(lv.Lv_CoolSetTemp, 1, 2);
  CopyDay(bl.Bl_ACnight);
  CopyDayRange(bv.Bv_FlowExcData, 0, 12);
  CopyDayRange(bv.Bv_FlowExcSort, 0, 12);
  for (int m = 0; m <= 1; ++m)
    for (int k = 1; k <= 5; ++k) lv.Lv_extrem(2, m, k) = lv.Lv_extrem(1, m, k);
  CopyDay(bv.Bv_MaximeraCoolingPower);
  CopyDay(bv.Bv_MaxCoolingPower);
  CopyDay(bv.Bv_SFP_ZeroFlow);
  CopyDay(bv.Bv_SFP_Exponent);
  CopyDay(bv.Bv_SFP_ExponentType);
  CopyDay(bv.Bv_Sfp_HygDay);
  CopyDay(bv.Bv_SFP_HygNight);
  CopyDay(bv.Bv_InAirProtected);
  CopyDay(bv.Bv_HeatingPart_In);
  CopyDay(bv.Bv_HeatingPart_Exhaust);
  CopyDay(bv.Bv_DiffrentInAirTempValue);
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) bv.Bv_Details(2, i, j) = bv.Bv_Details(1, i, j);

  bv.BV_TimePart.Fill(0);
  bv.BV_PartStatus = {};
  bv.BV_TimePart.at(1) = 5;
  bv.BV_TimePart.at(2) = 2;
  bv.Bv_FreeSolarHeat = 99;
  bv.Bv_FreePersonalHeat = 99;
}

}  // namespace qn7
