#include "model/climate/sommar_deff_class.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using SeasonDefinition = test::StateTest;

TEST_F(SeasonDefinition, DefaultsAtCreation) {
  SommarDeffClass s;
  const float summer[13] = {0, 0, 0, 0, 0, 0, 100, 100, 100, 0, 0, 0, 0};
  const float winter[13] = {0, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(s.Part(1, m), summer[m]) << m;
    EXPECT_EQ(s.Part(2, m), winter[m]) << m;
    EXPECT_EQ(s.Part(0, m), 100 - summer[m] - winter[m]) << m;
    EXPECT_FLOAT_EQ(s.Day(0, m) + s.Day(1, m) + s.Day(2, m), static_cast<float>(s.MonthDays(m))) << m;
  }
  EXPECT_EQ(s.Day(0, 4), 30.0f);
  EXPECT_EQ(s.Day(2, 2), 28.0f);
  EXPECT_EQ(s.ActiveSort, 1);
  EXPECT_EQ(s.NoSprinAutum(), 0);
  EXPECT_EQ(s.PartOf(0, 0), 0.0f);
  EXPECT_EQ(s.MonthDays(0), -9999);
  EXPECT_EQ(s.MonthDays(13), -9999);
}

TEST_F(SeasonDefinition, ShareWritesRebalanceTheMonth) {
  struct Case {
    const char* what;
    int season, month;
    float value;
    float spring, summer, winter;
  };
  const Case cases[] = {
      {"summer in a spring month", 1, 5, 60, 40, 60, 0},
      {"summer in a winter month", 1, 1, 30, 0, 30, 70},
      {"winter in a summer month", 2, 7, 25, 0, 75, 25},
      {"above 100", 1, 4, 150, 0, 100, 0},
      {"below 0", 2, 1, -5, 100, 0, 0},
      {"season 0 is only rebalanced", 0, 5, 20, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SommarDeffClass s;
    s.Part(c.season, c.month, c.value);
    EXPECT_EQ(s.Part(0, c.month), c.spring) << c.what;
    EXPECT_EQ(s.Part(1, c.month), c.summer) << c.what;
    EXPECT_EQ(s.Part(2, c.month), c.winter) << c.what;
    const float days = static_cast<float>(s.MonthDays(c.month));
    EXPECT_FLOAT_EQ(s.Day(1, c.month), c.summer / 100 * days) << c.what;
    EXPECT_FLOAT_EQ(s.Day(0, c.month), c.spring / 100 * days) << c.what;
    EXPECT_EQ(s.ActiveSort, 2) << c.what;
  }
  SommarDeffClass s;
  s.Part(1, 5, 60);
  EXPECT_FLOAT_EQ(s.Day(1, 5), 18.6f);
  EXPECT_FLOAT_EQ(s.Day(0, 5), 12.4f);
  EXPECT_EQ(s.Day(2, 5), 0.0f);
}

TEST_F(SeasonDefinition, DayWritesRebalanceTheMonth) {
  SommarDeffClass s;
  s.Day(2, 2, 30);
  EXPECT_EQ(s.Day(2, 2), 28.0f);
  s.Day(1, 2, 10);
  EXPECT_EQ(s.Day(2, 2), 18.0f);
  EXPECT_EQ(s.Day(0, 2), 0.0f);
  EXPECT_FLOAT_EQ(s.Part(1, 2), 10.0f / 28.0f * 100.0f);
  EXPECT_EQ(s.ActiveSort, 1);
  s.Day(1, 4, 10);  // a spring month: spring takes the rest
  EXPECT_EQ(s.Day(0, 4), 20.0f);
  s.Day(2, 4, -3);
  EXPECT_EQ(s.Day(2, 4), 0.0f);
}

TEST_F(SeasonDefinition, ModeWithoutSpringAndAutumn) {
  SommarDeffClass s;
  s.NoSprinAutum(1);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(s.Part(0, m), 0.0f) << m;
  s.Part(1, 4, 40);
  EXPECT_EQ(s.Part(2, 4), 60.0f);
  EXPECT_EQ(s.Part(0, 4), 0.0f);
  s.Day(2, 4, 12);
  EXPECT_EQ(s.Day(1, 4), 18.0f);

  SommarDeffClass t;
  t.Set_NoSprinAutum(1);  // summer becomes what winter leaves
  EXPECT_EQ(t.Part(1, 4), 100.0f);
  EXPECT_EQ(t.Day(1, 4), 30.0f);
  EXPECT_EQ(t.Part(0, 4), 100.0f);  // spring and autumn, mode and ActiveSort untouched
  EXPECT_EQ(t.NoSprinAutum(), 0);
  t.Set_NoSprinAutum(0);  // winter becomes what summer leaves
  EXPECT_EQ(t.Part(2, 4), 0.0f);
  EXPECT_EQ(t.Part(2, 7), 0.0f);
  EXPECT_EQ(t.Part(2, 1), 100.0f);
}

TEST_F(SeasonDefinition, IndexesOutsideTheirRangesFailAndChangeNothing) {
  SommarDeffClass s;
  EXPECT_THROW(s.Part(1, 13, 50), RuntimeError);
  EXPECT_THROW(s.Day(1, -1, 5), RuntimeError);
  EXPECT_THROW(s.Part(3, 1), RuntimeError);
  EXPECT_THROW(s.Day(0, 13), RuntimeError);
  EXPECT_THROW(s.PartOf(4, 0), RuntimeError);
  EXPECT_THROW(s.PartOf(0, 101), RuntimeError);
  EXPECT_EQ(s.ActiveSort, 1);
  EXPECT_EQ(s.Part(1, 12), 0.0f);
}

TEST_F(SeasonDefinition, FrequencySpreadsTheClassHoursOverTheSeasons) {
  MonthShareTable& w = climateTables().Kv_MonthShare;
  EffectiveHoursTable& hours = runTables().Kv_EffectiveHours;
  // Class -20 (-10 degC): half its hours in January, half in April. Class 30: all in July.
  for (int p = 0; p <= 2; ++p) {
    w.at(p, 1, -20) = 0.5f;
    w.at(p, 4, -20) = 0.5f;
    w.at(p, 7, 30) = 1.0f;
  }
  hours.at(1, -20) = 40;
  hours.at(2, -20) = 60;
  hours.at(1, 30) = 7;
  hours.at(2, 30) = 3;
  SommarDeffClass s;
  s.Part(1, 4, 25);  // April: 25 % summer, 75 % spring and autumn
  s.CreateFrequence();
  EXPECT_FLOAT_EQ(s.PartOf(2, -20), 0.5f * 100 * 100);
  EXPECT_FLOAT_EQ(s.PartOf(0, -20), 0.5f * 100 * 75);
  EXPECT_FLOAT_EQ(s.PartOf(1, -20), 0.5f * 100 * 25);
  EXPECT_FLOAT_EQ(s.PartOf(1, 30), 10.0f * 100);
  EXPECT_EQ(s.PartOf(0, 30), 0.0f);
  EXPECT_EQ(s.PartOf(3, 30), 0.0f);
  EXPECT_EQ(s.PartOf(0, 0), 0.0f);
  // The three seasons add up to 100 x the month-weighted hours of the class.
  for (int c : {-20, 30})
    EXPECT_FLOAT_EQ(s.PartOf(0, c) + s.PartOf(1, c) + s.PartOf(2, c), 100.0f * (hours.at(1, c) + hours.at(2, c)));

  // A later write does not change the table until it is built again.
  s.Part(2, 4, 100);
  EXPECT_FLOAT_EQ(s.PartOf(2, -20), 0.5f * 100 * 100);
  s.CreateFrequence();
  EXPECT_FLOAT_EQ(s.PartOf(2, -20), 100.0f * 100);
}

// A class of mild winter days and of summer nights: the day's hours count in the season of the
// day's months, the night's in that of the night's.
TEST_F(SeasonDefinition, DayAndNightHoursOfAClassCountInTheSeasonsOfTheirOwnMonths) {
  MonthShareTable& w = climateTables().Kv_MonthShare;
  EffectiveHoursTable& hours = runTables().Kv_EffectiveHours;
  w.at(1, 1, 10) = 1.0f;  // 40 day hours, all in January
  w.at(2, 7, 10) = 1.0f;  // 60 night hours, all in July
  w.at(0, 1, 10) = 0.4f;  // both together: what the hours give
  w.at(0, 7, 10) = 0.6f;
  hours.at(1, 10) = 40;
  hours.at(2, 10) = 60;
  SommarDeffClass s;
  s.CreateFrequence();
  EXPECT_FLOAT_EQ(s.PartOf(2, 10), 40.0f * 100);  // winter
  EXPECT_FLOAT_EQ(s.PartOf(1, 10), 60.0f * 100);  // summer
  EXPECT_EQ(s.PartOf(0, 10), 0.0f);
}

}  // namespace
}  // namespace qn7
