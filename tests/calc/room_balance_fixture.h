#pragma once
// One class of one user day whose hours all fall in January, for the room steps of the balance:
// 100 day hours and 140 night hours, a floor of 100 m2, a loss factor of 2 W/(K m2) and a room
// at its set point of 20 degC.
#include <gtest/gtest.h>

#include "calc/balance_work.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"
#include "support/class_month_shares.h"

namespace qn7::test {

class RoomBalanceTest : public StateTest {
 protected:
  static constexpr int kClass = 10;  // 5 degC
  static constexpr float kArea = 100.0f;
  static constexpr float kDayHours = 100.0f;
  static constexpr float kNightHours = 140.0f;
  static constexpr float kLossFactor = 2.0f;
  static constexpr float kSetPoint = 20.0f;

  void SetUp() override {
    StateTest::SetUp();
    popt();
    runTables().USERDAY_I = 1;
    Bv().Bv_Totalyta = kArea;
    climateTables().Kv_MonthClassHours.at(0, kClass) = 240;
    test::ClassHoursInOneMonth(kClass, 1, 240.0f);
    w.U = 1;
    w.FtempI = kClass;
    for (int d = 1; d <= 2; ++d) {
      runTables().Kv_UserDayHours.at(d, kClass) = d == 1 ? kDayHours : kNightHours;
      balanceTables().Lv_ClassLossFactor.at(d - 1, kClass) = kLossFactor;
      runTables().Lv_InDoorTemp_Min.at(1, kClass, d) = kSetPoint;
      runTables().Lv_ClassIndoorTemp.at(1, d, kClass) = kSetPoint;
      runTables().Lv_SupplyAirTemp.at(1, d, kClass) = 18.0f;
      runTables().Lv_SecHeatTemp.at(1, d, kClass) = 18.0f;
      balanceTables().Lv_SupplyAirFlow.at(1, d, kClass) = 1.0f;
      w.OutdoorTempDP.at(d) = 5.0f;
    }
  }

  void SetBalanceTemp(int d, float t) { balanceTables().Lv_BalansTemp.at(1, d, kClass) = t; }
  static float Hours(int d) { return d == 1 ? kDayHours : kNightHours; }
  static ResultatClass& January() { return MonthResults(1, 1); }

  BalanceWork w;
};

}  // namespace qn7::test
