// The yearly transmission summary: conductance x hours x positive temperature difference per
// class, by day and night, from typed values and from the project with one working week.
#include "calc/transmission_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class TransmissionSummary : public test::StateTest {
 protected:
  // Three classes with hours; every other class has none.
  void SetUp() override {
    test::StateTest::SetUp();
    Hours(0, 1000, 2000, 2, -2);
    Hours(-20, 500, 0, -8, -9);
    Hours(50, 100, 50, 26, 24);
  }
  static void Hours(int k, Single day, Single night, Single outDay, Single outNight) {
    RunTables& rt = runTables();
    rt.Kv_EffectiveHours.at(1, k) = day;
    rt.Kv_EffectiveHours.at(2, k) = night;
    rt.Kv_DayPartTemp.at(1, k) = outDay;
    rt.Kv_DayPartTemp.at(2, k) = outNight;
  }
  static std::string Point(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
  }
};

TEST_F(TransmissionSummary, TypedValuesSumOnlyPositiveDifferencesOverTheClasses) {
  TransmissionTyped typed;
  typed.indoorTemp = 20;
  typed.uaUndamped = 2;
  typed.uaDamped = 1;
  typed.uaFixed = 0.5;
  typed.groundTemp = 8;
  typed.uaLeakage = 0.1;
  const TransmissionSummaryTable t = CalcTransmissionSummary(typed);
  // Facades and roof against the class temperature k/2: day 1000*1*20 + 500*1*30 = 35000 (class
  // 50 at 25 degC adds nothing); night 2000*1*20 = 40000.
  EXPECT_DOUBLE_EQ(t.Row(1, 0), 35000);
  EXPECT_DOUBLE_EQ(t.Row(2, 0), 40000);
  EXPECT_DOUBLE_EQ(t.Row(0, 0), 75000);
  // Windows and doors against the day-part outdoor temperature: day 1000*2*18 + 500*2*28 =
  // 64000; night 2000*2*22 = 88000 (class 50's 26 and 24 degC add nothing).
  EXPECT_DOUBLE_EQ(t.Row(1, 1), 64000);
  EXPECT_DOUBLE_EQ(t.Row(2, 1), 88000);
  // Slab against 8 degC in every class: day 1600 h*0.5*12 = 9600, night 2050 h*0.5*12 = 12300.
  EXPECT_DOUBLE_EQ(t.Row(1, 2), 9600);
  EXPECT_DOUBLE_EQ(t.Row(2, 2), 12300);
  // Leakage like the windows with 0.1: day 3200, night 4400.
  EXPECT_NEAR(t.Row(1, 3), 3200, 1e-9);
  EXPECT_NEAR(t.Row(2, 3), 4400, 1e-9);
  // 75000 + 152000 + 21900 + 7600.
  EXPECT_NEAR(t.Sum(0), 256500, 1e-6);
}

TEST_F(TransmissionSummary, ZeroConductancesAndACoolIndoorGiveNothing) {
  TransmissionTyped none;
  none.uaLeakage = 0;
  EXPECT_EQ(CalcTransmissionSummary(none).Sum(0), 0);
  // -30 degC indoors lies below every class, outdoor and slab temperature with hours: the
  // negative differences subtract nothing.
  TransmissionTyped cool;
  cool.indoorTemp = -30;
  cool.uaDamped = cool.uaUndamped = cool.uaFixed = cool.uaLeakage = 1;
  EXPECT_EQ(CalcTransmissionSummary(cool).Sum(0), 0);
}

TEST_F(TransmissionSummary, ProjectValuesWeighOneWorkingWeekByTheDaysPerWeek) {
  BvInput& bv = Bv();
  bv.Bv_Totalyta = 100;
  bv.Bv_Window.at(0, 0) = 10;  // 10 m² of windows at U 2: 20 W/K, 0.2 W/K per m² of floor
  bv.Bv_Window.at(0, 2) = 2;
  bv.Bv_Leakfakt = 0;  // leakage 0.5 * 360 / 3600 * 1215.6 = 60.78 W/K, 0.6078 per m²
  bv.Bv_Leaking = 0.5f;
  bv.Bv_VOLYM = 360;
  RunTables& rt = runTables();
  for (int k : {-20, 50}) Hours(k, 0, 0, 0, 0);
  Hours(0, 1000, 0, 0, 0);
  rt.Lv_ClassIndoorTemp.at(1, 1, 0) = 21;
  rt.Lv_ClassIndoorTemp.at(2, 1, 0) = 14;
  Lv().Lv_DaysPerWeek.at(1) = 6;
  Lv().Lv_DaysPerWeek.at(2) = 1;
  struct Case {
    Integer split;
    double diff;  // the week's mean day-part difference
  } const cases[] = {
      {1, (1 * 14.0 + 6 * 21.0) / 7},  // 20: 6 weekdays and 1 holiday, not 5 and 2 (19)
      {0, 21},                         // no split: user day 1 all week
  };
  for (const Case& c : cases) {
    Bl().HVACDAY = c.split;
    TransmissionSummaryTable t;
    ASSERT_TRUE(CalcProjectTransmissionSummary(t));
    EXPECT_NEAR(t.Row(1, 1), 1000 * 0.2 * c.diff, 1e-3) << c.split;
    EXPECT_NEAR(t.Row(1, 3), 1000 * 0.6078 * c.diff, 1e-2) << c.split;
    EXPECT_EQ(t.Row(2, 1), 0);
  }
  const TransmissionProjectValues v = ProjectTransmissionValues();
  ASSERT_TRUE(v.hasFloorArea);
  EXPECT_NEAR(v.ua[0], 0.2, 1e-6);
  EXPECT_NEAR(v.ua[4], 0.6078, 1e-5);
}

TEST_F(TransmissionSummary, NoFloorAreaGivesNoPerSquareMetreValues) {
  Bv().Bv_Totalyta = 0;
  Bv().Bv_Window.at(0, 0) = 10;
  Bv().Bv_Window.at(0, 2) = 2;
  runTables().Kv_BaseZoneTemp(0, 1, 0) = 7.5f;
  TransmissionSummaryTable t;
  EXPECT_FALSE(CalcProjectTransmissionSummary(t));
  const auto texts = ProjectTransmissionTexts();
  for (int i : {0, 1, 2, 4}) EXPECT_EQ(texts[i], "-") << i;
  EXPECT_EQ(Point(texts[3]), "7.5");
}

}  // namespace
}  // namespace qn7
