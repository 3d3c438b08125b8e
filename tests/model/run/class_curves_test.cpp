#include "model/run/class_curves.h"

#include <gtest/gtest.h>

#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

using ClassCurves = test::StateTest;

TEST_F(ClassCurves, BetweenLimitsGivesTheHighValueWhileTheLimitsAreUnset) {
  for (float x : {-50.f, -999.f, 0.f, 30.f}) EXPECT_EQ(InterpolateBetweenLimits(x, 1.f, 2.f), 2.f);
}

TEST_F(ClassCurves, BetweenLimitsUsesElementOneOfTheLimitTables) {
  RunTables& st = runTables();
  st.Kv_Temp20Percent[0] = 100.f;
  st.Kv_Temp20Percent[1] = -10.f;
  st.Kv_Temp80Percent[1] = 10.f;
  st.Kv_Temp80Percent[2] = -100.f;
  EXPECT_EQ(InterpolateBetweenLimits(0.f, 0.f, 100.f), 50.f);
  EXPECT_EQ(InterpolateBetweenLimits(-20.f, 0.f, 100.f), 0.f);
  EXPECT_EQ(InterpolateBetweenLimits(20.f, 0.f, 100.f), 100.f);
  EXPECT_EQ(InterpolateBetweenLimits(10.f, 0.f, 100.f), 100.f);
  EXPECT_EQ(InterpolateBetweenLimits(-10.f, 0.f, 100.f), 0.f);
  // Limits closer than 0.1: the high value.
  st.Kv_Temp20Percent[1] = 5.f;
  st.Kv_Temp80Percent[1] = 5.05f;
  EXPECT_EQ(InterpolateBetweenLimits(0.f, 1.f, 2.f), 2.f);
}

TEST_F(ClassCurves, ResultCurveTrendContinuesTheMeanStepAboveTheBound) {
  RunTables& st = runTables();
  st.USERDAY_I = 2;
  st.Lv_ClassIndoorTemp.at(2, 1, 9) = 20.f;
  st.Lv_ClassIndoorTemp.at(2, 1, 8) = 19.f;
  st.Lv_ClassIndoorTemp.at(2, 1, 7) = 17.f;
  st.Lv_ClassIndoorTemp.at(1, 1, 9) = 99.f;  // another user day: not read
  st.Lv_InDoorTemp_Min.at(2, 10, 1) = 18.f;
  EXPECT_EQ(ResultCurveTrend(1, 10), 21.5f);  // 20 + (1 + 2) / 2
  st.Lv_InDoorTemp_Min.at(2, 10, 1) = 22.f;
  EXPECT_EQ(ResultCurveTrend(1, 10), 22.f);
}

TEST_F(ClassCurves, ResultCurveTrendReportsIndexesOutsideTheTables) {
  EXPECT_EQ(ErrorNumberOf([] { ResultCurveTrend(3, 10); }), 9);
  EXPECT_EQ(ErrorNumberOf([] { ResultCurveTrend(-3, 10); }), 9);
  EXPECT_EQ(ErrorNumberOf([] { ResultCurveTrend(1, -98); }), 9);  // needs class -101
  EXPECT_EQ(ErrorNumberOf([] { ResultCurveTrend(1, -97); }), 0);
  EXPECT_EQ(ErrorNumberOf([] { ResultCurveTrend(1, 101); }), 9);  // the bound's class
  runTables().USERDAY_I = 0;
  EXPECT_EQ(ErrorNumberOf([] { ResultCurveTrend(1, 10); }), 9);
}

}  // namespace
}  // namespace qn7
