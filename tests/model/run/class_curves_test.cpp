#include "model/run/class_curves.h"

#include <gtest/gtest.h>

#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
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

// A month's class c drawn by f towards its mean class: place c - (1 - f) (c - mean), within the
// classes, split between the class below it and the one above.
TEST_F(ClassCurves, AClassDrawnTowardsItsMonthsMeanLiesBetweenTheTwoClassesAroundItsPlace) {
  const struct {
    double c, mean, f;
    int below;
    double upper;
  } cases[] = {
      {10.0, 0.0, 0.5, 5, 0.0},      // 10 - 0.5 x 10 = 5: on a class
      {11.0, 0.0, 0.5, 5, 0.5},      // 11 - 0.5 x 11 = 5.5
      {-11.0, 0.0, 0.5, -6, 0.5},    // -11 + 0.5 x 11 = -5.5: below it -6
      {7.0, 2.0, 0.25, 3, 0.25},     // 7 - 0.75 x 5 = 3.25
      {-20.0, -10.0, 1.0, -20, 0.0}, // f 1 leaves it
      {30.0, 10.0, 0.0, 10, 0.0},    // f 0 takes it to the mean
      {90.0, 0.0, 1.5, 100, 0.0},    // stretched to 135: the highest class
      {-90.0, 0.0, 1.5, -100, 0.0},  // stretched to -135: the lowest
  };
  for (const auto& k : cases) {
    const DrawnClass drawn = ClassDrawnTowardsMean(k.c, k.mean, k.f);
    EXPECT_EQ(drawn.below, k.below) << k.c << " towards " << k.mean << " by " << k.f;
    EXPECT_DOUBLE_EQ(drawn.upper, k.upper) << k.c << " towards " << k.mean << " by " << k.f;
  }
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

// A row of a class's passes: each column ends with the value and caption of the last pass that
// set it, a column no pass set keeps the table's value and caption, and nothing reaches the table
// before the row is written (or another class begins in it).
TEST_F(ClassCurves, ARowOfPassesWritesEachColumnsLastValueOnceTheClassIsDone) {
  Language& texts = popt().Language();
  texts.SetStrings(456, "Ts");
  texts.SetStrings(451, "Te");
  texts.SetStrings(1332, "F2");
  RunTables& rt = runTables();
  for (int column : {7, 8, 9, 17}) {
    rt.ClassCurveTable.at(5, column) = -1.0f;
    rt.ClassCurveTable.at(6, column) = -1.0f;
    rt.ClassCurveCaptions.at(column) = "old";
  }
  ClassCurveRow row;
  // Pass 1 sets columns 7, 8 and 17; pass 2 only 7 and 8, with other values.
  const struct {
    int column;
    Integer text;
    double value;
  } passes[] = {{7, 456, 1.5}, {8, 451, 2.5}, {17, 1332, 3.5}, {7, 456, 11.5}, {8, 451, 12.5}};
  for (const auto& p : passes) ClassCurveWriter(5, &row).Set(p.column, p.text, p.value);
  EXPECT_EQ(rt.ClassCurveTable.at(5, 7), -1.0f);
  EXPECT_EQ(rt.ClassCurveCaptions.at(7), "old");
  row.Write();
  EXPECT_EQ(rt.ClassCurveTable.at(5, 7), 11.5f);
  EXPECT_EQ(rt.ClassCurveTable.at(5, 8), 12.5f);
  EXPECT_EQ(rt.ClassCurveTable.at(5, 17), 3.5f);
  EXPECT_EQ(rt.ClassCurveTable.at(5, 9), -1.0f);
  EXPECT_EQ(rt.ClassCurveCaptions.at(7), "Ts");
  EXPECT_EQ(rt.ClassCurveCaptions.at(8), "Te");
  EXPECT_EQ(rt.ClassCurveCaptions.at(17), "F2");
  EXPECT_EQ(rt.ClassCurveCaptions.at(9), "old");
  EXPECT_EQ(rt.ClassCurveTable.at(6, 7), -1.0f);

  // Written once: a second writing changes nothing the table got since.
  rt.ClassCurveTable.at(5, 7) = -2.0f;
  row.Write();
  EXPECT_EQ(rt.ClassCurveTable.at(5, 7), -2.0f);

  // The next class's first value writes what the row still holds of the class before.
  ClassCurveWriter(5, &row).Set(9, 456, 4.0);
  ClassCurveWriter(6, &row).Set(9, 456, 5.0);
  EXPECT_EQ(rt.ClassCurveTable.at(5, 9), 4.0f);
  EXPECT_EQ(rt.ClassCurveTable.at(6, 9), -1.0f);
  row.Write();
  EXPECT_EQ(rt.ClassCurveTable.at(6, 9), 5.0f);

  // The errors come where the value is set: a value beyond a Single (6), a column outside the
  // table (9); neither is kept.
  EXPECT_EQ(ErrorNumberOf([&] { ClassCurveWriter(5, &row).Set(9, 456, 1e39); }), 6);
  EXPECT_EQ(ErrorNumberOf([&] { ClassCurveWriter(5, &row).Set(41, 456, 1.0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { ClassCurveWriter(101, &row).Set(9, 456, 1.0); }), 9);
  row.Write();
  EXPECT_EQ(rt.ClassCurveTable.at(5, 9), 4.0f);
}

}  // namespace
}  // namespace qn7
