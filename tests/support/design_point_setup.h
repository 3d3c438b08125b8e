#pragma once
// A user day whose every design point is one class, for the design-flow tests. Floor 100 m2
// under a roof of 100 m2 at U 0.5 and nothing else (50 W/K to outdoors, no leakage, base or
// controlled area). Class 50 (+25 degC) carries 30 W/m2 of gains with 26 degC highest, 20 degC
// lowest and 21 degC set-point indoor temperature; intake air 25 degC, other classes at 22 degC
// indoors (which caps the supply air of class 50 at 22). CAV with the night fan on; supply air
// 16 degC low, no high value; maximum flow 3, dimensioning flow 2.5, hygiene flows 0.5 / 0.35,
// low-speed flow 0.8 l/(s m2).
//   loss factor 50 / 100 = 0.5 W/(K m2); design surplus 30 + 0.5 x (25 - 26) = 29.5 W/m2, load 30
//   flow per kelvin at 26 degC: (30 - 50 x (26 - 25) / 100) / 1215.6 x 1000 = 24.267851
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7::test {

inline constexpr Integer kDesignPointClass = 50;

inline void SetUpDesignPointDay() {
  constexpr Integer c0 = kDesignPointClass;
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  BvInput& bv = Bv();
  rt.USERDAY_I = 1;
  bv.Bv_Totalyta = 100.0f;
  bv.Bv_Roof.at(0) = 100.0f;
  bv.Bv_Roof.at(2) = 0.5f;
  bv.Bv_Leaking = 0.0f;
  bv.Bv_Systemval.at(1) = 1;
  bv.Bv_NightFan.at(1) = 1;
  bv.Bv_SupplyAirTemp_low.at(1) = 16.0f;
  bv.Bv_SupplyAirTemp_high.at(1) = -999.0f;
  bv.Bv_SupplyAirFlow_Max.at(1) = 3.0f;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 2.5f;
  bv.Bv_HygienFlow.at(1, 1) = 0.5f;
  bv.Bv_HygienFlow.at(1, 2) = 0.35f;
  bv.Bv_MinFlow.at(1, 0) = 0.8f;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    for (int p = 1; p <= 2; ++p) {
      rt.Lv_InDoorTemp_Max.at(1, c, p) = 26.0f;
      rt.Lv_InDoorTemp_Min.at(1, c, p) = 20.0f;
      rt.Lv_InDoorTemp_Set.at(1, c, p) = 21.0f;
      rt.Lv_ClassIndoorTemp.at(1, p, c) = 22.0f;
    }
  }
  for (int p = 0; p <= 2; ++p) {
    rt.Kv_HighestUsedTemp.at(p) = rt.Kv_LowestUsedTemp.at(p) = 25.0f;
    bt.Kv_HighestUsedClass.at(p) = bt.Kv_LowestUsedClass.at(p) = c0;
    rt.Kv_DayPartTemp.at(p, c0) = 25.0f;
  }
  rt.Kv_FirstClass.at(0) = rt.Kv_LastClass.at(0) = c0;
  for (int p = 1; p <= 2; ++p) {
    bt.Lv_PowerSet.at(1, 0, p, c0) = 30.0f;
    rt.Kv_IntakeTemp(1, p, c0) = 25.0f;
  }
}

}  // namespace qn7::test
