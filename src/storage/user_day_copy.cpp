#include "storage/user_day_copy.h"

#include "common/runtime/convert.h"
#include "model/project_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

template <class A>
void CopyDay(A& a, Integer day = 2) {
  a.at(day) = a.at(1);
}

template <class A>
void CopyDayRange(A& a, Long from, Long to, Integer day = 2) {
  for (Long i = from; i <= to; ++i) a.at(day, i) = a.at(1, i);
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

void CopyUserDay1ToDay(Integer Day, Single& Counter) {
  const Integer D = Day;
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  LvInput& lv = Lv();
  CopyDay(bl.Bl_UserFlowSel, D);
  CopyDay(bv.Bv_Systemval, D);
  CopyDay(bv.Bv_Verkningsgrad, D);
  CopyDay(bv.Bv_SupplyAirTemp_low, D);
  CopyDay(bv.Bv_SupplyAirTemp_high, D);
  CopyDayRange(bv.Bv_MinFlow, 0, 1, D);
  CopyDay(bv.Bv_SupplyAirFlow_Max, D);
  CopyDay(bl.Bl_TwoFlow, D);
  CopyDay(bv.Bv_SupplyAirFlow_Dim, D);
  CopyDayRange(bv.Bv_DFlowBreak, 0, 1, D);
  CopyDay(bv.Bv_Max_int_Belastning, D);
  CopyDay(bv.Bv_UteTempMax_inblås, D);
  CopyDay(bv.Bv_UteTempMin_inblås, D);
  CopyDayRange(bv.Bv_HygienFlow, 1, 2, D);
  CopyDay(bv.Bv_CoolRegen, D);
  CopyDay(bv.Bv_Fantal, D);
  CopyDay(bv.Bv_FreqContr, D);
  CopyDay(bl.Bl_AC, D);
  CopyDay(bl.Bl_ForcedNightCool, D);
  CopyDay(bv.Bv_ForcedNightCool_ON, D);
  CopyDay(bv.Bv_ForcedNightCool_OFF, D);
  CopyDay(bv.Bv_CoolFactor, D);
  CopyDay(bv.Bv_FreeCoolTemp, D);

  const Long rooms = CLng(lv.Ll_Max_rumstyper);
  for (Counter = 1; Counter <= static_cast<Single>(rooms); Counter += 1) {
    const Long I = static_cast<Long>(Counter);
    for (int j = 1; j <= 3; ++j) {
      lv.LI_Different_in_Year.at(D, j, I) = lv.LI_Different_in_Year.at(1, j, I);
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) {
          lv.Lv_Load.at(D, j, a, b, I) = lv.Lv_Load.at(1, j, a, b, I);
          lv.Lv_SamEne.at(D, j, a, b, I) = lv.Lv_SamEne.at(1, j, a, b, I);
          lv.Lv_SamEff.at(D, j, a, b, I) = lv.Lv_SamEff.at(1, j, a, b, I);
        }
    }
  }

  CopyDay(Pv().Pv_BrytPunkt, D);
  CopyDay(bv.Bv_NightFan, D);
  CopyDay(bl.Bl_FreeCool, D);
  CopyDay(bv.Bv_NightOnlyLowFlow, D);
  CopyDay(bv.Bv_CoolingDimTemp, D);
  CopyDayRange(lv.Lv_BörTemp, 1, 2, D);
  CopyDayRange(lv.Lv_CoolSetTemp, 1, 2, D);
  fanDetalj_Class& fan = bl.Bl_DetaljFan.at(D);
  const fanDetalj_Class& fan1 = bl.Bl_DetaljFan.at(1);
  fan.IsSet = fan1.IsSet;
  fan.nr = fan1.nr;
  fan.text = fan1.text;
  CopyDay(bl.Bl_ACnight, D);

  // Day D gets schedules of its own, equal to day 1's.
  ShemaGrupp& gs = popt().GS();
  for (Long I = 1; I <= rooms; ++I)
    for (int k = 0; k <= 3; ++k)
      for (int l = 1; l <= 2; ++l) gs.RemoveShema_(D, k, l, I);
  for (Long I = 1; I <= rooms; ++I)
    for (int k = 0; k <= 3; ++k)
      for (int l = 1; l <= 2; ++l) {
        gs.ExistShema(D, k, l, I) = gs.ExistShema(1, k, l, I);
        if (gs.ExistShema(D, k, l, I) <= 0) continue;
        gs.ExistShema(D, k, l, I) = 0;
        const Shema* source = gs.LShema(1, k, l, I);
        Shema* own = gs.LShema(D, k, l, I);
        if (source && own) own->CopyOf(*source);
      }

  for (Counter = 0; Counter <= 12; Counter += 1) {
    const Long i = static_cast<Long>(Counter);
    bv.Bv_FlowExcData.at(D, i) = bv.Bv_FlowExcData.at(1, i);
    bv.Bv_FlowExcSort.at(D, i) = bv.Bv_FlowExcSort.at(1, i);
  }
  for (int m = 0; m <= 1; ++m)
    for (int k = 1; k <= 5; ++k) lv.Lv_extrem(D, m, k) = lv.Lv_extrem(1, m, k);
  CopyDay(bv.Bv_MaximeraCoolingPower, D);
  CopyDay(bv.Bv_MaxCoolingPower, D);
  CopyDay(bv.Bv_SFP_ZeroFlow, D);
  CopyDay(bv.Bv_SFP_Exponent, D);
  CopyDay(bv.Bv_SFP_ExponentType, D);
  CopyDay(bv.Bv_Sfp_HygDay, D);
  CopyDay(bv.Bv_SFP_HygNight, D);
  CopyDay(bv.Bv_InAirProtected, D);
  CopyDay(bv.Bv_HeatingPart_In, D);
  CopyDay(bv.Bv_HeatingPart_Exhaust, D);
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) bv.Bv_Details(D, i, j) = bv.Bv_Details(1, i, j);
  // This one has the user day as its second index.
  bv.Bv_DiffrentInAirTemp.at(0, D) = bv.Bv_DiffrentInAirTemp.at(0, 1);
  bv.Bv_DiffrentInAirTemp.at(1, D) = bv.Bv_DiffrentInAirTemp.at(1, 1);
  CopyDay(bv.Bv_DiffrentInAirTempValue, D);
  for (int n = 1; n <= 4; ++n)
    for (int m = 0; m <= 1; ++m) bv.Bv_VerkningsgradVariabel(D, m, n) = bv.Bv_VerkningsgradVariabel(1, m, n);
  for (int k = 1; k <= 4; ++k) bv.Bv_VerkningsgradVariUse.at(D, k) = bv.Bv_VerkningsgradVariUse.at(1, k);
  CopyDay(bv.Bv_VerkningsgradFull, D);
  CopyDay(bv.Bv_VerkningsgradLimit, D);
  CopyDayRange(bv.Bv_SpecialInairI, 1, 4, D);
  CopyDayRange(bv.Bv_SpecialInairV, 0, 12, D);
}

}  // namespace qn7
