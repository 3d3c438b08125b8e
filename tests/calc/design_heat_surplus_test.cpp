// The design heat surplus of the user day. Floor 100 m2, base 50 W/K with 10 degC beyond it,
// classes -4..4 with gains 5 W/m2, loss factor 1 W/(K m2), highest indoor temperature 26/24 degC
// except 25/23 in the warmest class 4. The warmest classes in use are 4 (day) and 3 (night, loss
// factor 2), the coldest -4 and -3 (night, loss factor 2).
#include "calc/design_heat_surplus.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class DesignHeatSurplusTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    BalanceTables& bt = balanceTables();
    rt.USERDAY_I = 1;
    Bv().Bv_Totalyta = 100.0f;
    rt.Lv_BaseUA = 50.0f;
    rt.Kv_BaseZoneTempAtTop.at(0, 1) = rt.Kv_BaseZoneTempAtTop.at(0, 2) = 10.0f;
    rt.Kv_FirstClass.at(0) = -4;
    rt.Kv_LastClass.at(0) = 4;
    for (int c = -4; c <= 4; ++c) {
      for (int dp = 1; dp <= 2; ++dp) {
        bt.Lv_PowerSet.at(1, 0, dp, c) = 5.0f;
        bt.Lv_ClassLossFactor.at(dp - 1, c) = 1.0f;
      }
      rt.Lv_InDoorTemp_Max.at(1, c, 1) = c == 4 ? 25.0f : 26.0f;
      rt.Lv_InDoorTemp_Max.at(1, c, 2) = c == 4 ? 23.0f : 24.0f;
    }
    bt.Lv_ClassLossFactor.at(1, 3) = bt.Lv_ClassLossFactor.at(1, -3) = 2.0f;
    for (int k : {4, 5, 7, 8}) bt.Lv_PowerSetPeak.at(k) = 5.0f;
    bt.Kv_HighestUsedClass.at(1) = 4;
    bt.Kv_HighestUsedClass.at(2) = 3;
    bt.Kv_LowestUsedClass.at(1) = -4;
    bt.Kv_LowestUsedClass.at(2) = -3;
    rt.Kv_HighestUsedTemp.at(1) = 2.0f;
    rt.Kv_HighestUsedTemp.at(2) = 1.5f;
    rt.Kv_LowestUsedTemp.at(1) = -2.0f;
    rt.Kv_LowestUsedTemp.at(2) = -1.5f;
  }
  struct Result {
    double P = 0.0;
    Integer K = -1;
    Single B = 0.0f;
  };
  static Result Run() {
    Result r;
    DesignHeatSurplus(r.P, r.K, r.B);
    return r;
  }
};

TEST_F(DesignHeatSurplusTest, EqualGainsTakeTheLastClassAsThePeak) {
  // Peak at class 4 (2 degC): base losses (25 - 10) x 50 / 100 = 7.5 by day, 6.5 by night.
  // Night: 5 + (2 - 23) - 6.5 = -22.5 beats the day's 5 + (2 - 25) - 7.5 = -25.5.
  const Result r = Run();
  EXPECT_DOUBLE_EQ(r.P, -22.5);
  EXPECT_EQ(r.K, 0);
  EXPECT_EQ(r.B, 5.0f);
}

TEST_F(DesignHeatSurplusTest, FirstLargestGainsFixThePeakClass) {
  BalanceTables& bt = balanceTables();
  RunTables& rt = runTables();
  // Equal maxima later (the same class's night, a warmer night) do not move the peak from -2.
  bt.Lv_PowerSet.at(1, 0, 1, -2) = 8.0f;
  bt.Lv_PowerSet.at(1, 0, 2, -2) = 8.0f;
  bt.Lv_PowerSet.at(1, 0, 2, 1) = 8.0f;
  rt.Lv_InDoorTemp_Max.at(1, -2, 1) = 22.0f;
  rt.Lv_InDoorTemp_Max.at(1, -2, 2) = 21.0f;
  bt.Lv_ClassLossFactor.at(1, -2) = 0.5f;
  // Night at -1 degC: 8 + 0.5 x (-1 - 21) - (21 - 10) x 50 / 100 = -8.5.
  const Result r = Run();
  EXPECT_DOUBLE_EQ(r.P, -8.5);
  EXPECT_EQ(r.K, 0);
  EXPECT_EQ(r.B, 8.0f);
}

TEST_F(DesignHeatSurplusTest, EachSeasonPeakCanWinAndTiesKeepTheEarlierPoint) {
  struct Case {
    int peakEntry;
    Single gains;
    double P;
    Integer K;
    Single B;
  };
  const Case cases[] = {
      {4, 100.0f, 100.0 + (2.0 - 25.0) - 7.5, 1, 100.0f},
      {5, 100.0f, 100.0 + 2.0 * (1.5 - 23.0) - 6.5, 2, 100.0f},
      {7, 100.0f, 100.0 + (-2.0 - 25.0) - 7.5, 3, 100.0f},
      {8, 100.0f, 100.0 + 2.0 * (-1.5 - 23.0) - 6.5, 4, 100.0f},
      // 8 + (2 - 25) - 7.5 = -22.5 equals the largest-gains night point.
      {4, 8.0f, -22.5, 0, 5.0f},
  };
  for (const Case& k : cases) {
    SetUp();
    balanceTables().Lv_PowerSetPeak.at(k.peakEntry) = k.gains;
    const Result r = Run();
    EXPECT_DOUBLE_EQ(r.P, k.P) << k.peakEntry << " " << k.gains;
    EXPECT_EQ(r.K, k.K) << k.peakEntry << " " << k.gains;
    EXPECT_EQ(r.B, k.B) << k.peakEntry << " " << k.gains;
  }
}

TEST_F(DesignHeatSurplusTest, NoFloorAreaIsAnErrorForTheCaller) {
  Bv().Bv_Totalyta = 0.0f;
  Result r;
  EXPECT_EQ(test::ErrorNumberOf([&] { DesignHeatSurplus(r.P, r.K, r.B); }), 11);
  EXPECT_EQ(r.K, -1);
}

}  // namespace
}  // namespace qn7
