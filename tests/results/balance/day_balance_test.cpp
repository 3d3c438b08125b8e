// The day-by-day balance: each day at the class of its daytime temperature (never the night's),
// in W/m² or kW; storage closing every bar; a climate without daily temperatures leaving the chart
// as it was; and the table's plain means over the classes that have hours.
#include "results/balance/day_balance.h"

#include <gtest/gtest.h>

#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class DayBalance : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 500;
    ClimateClass& climate = MyClimate();
    climate.DetaljedTemp = true;
    runTables().Kv_HeavinessRow = 0;
    // Every day 1.25 °C by day (class 2, half to even) and -10 by night; day 100 at 1.75 (class 4).
    for (int d = 0; d <= 370; ++d) {
      climate.OutdoorTempDay(1, d, 0, 1.25F);
      climate.OutdoorTempDay(2, d, 0, -10.0F);
    }
    climate.OutdoorTempDay(1, 100, 0, 1.75F);
    auto& t = balanceTables().Lv_ClassBalance;
    t.at(0, 1, 2) = 8;    // radiators at class 2
    t.at(0, 11, 2) = -5;  // walls
    t.at(0, 1, 4) = 6;
    t.at(1, 1, 2) = 9;    // by day
    t.at(0, 18, 2) = -3;  // the run's residual of the class
    // Class 2 has 40 day and 20 night hours, class 4 only 10 day hours.
    runTables().Kv_EffectiveHours.at(1, 2) = 40;
    runTables().Kv_EffectiveHours.at(2, 2) = 20;
    runTables().Kv_EffectiveHours.at(1, 4) = 10;
  }
};

TEST_F(DayBalance, EachDayShowsItsDaytimeClassAndStorageClosesTheBar) {
  ChartGrid grid;
  Single sum = 0;
  ASSERT_TRUE(BuildDayBalanceGrid(0, 0, grid, sum));
  ASSERT_EQ(grid.Rows(), 366);
  ASSERT_EQ(grid.Cols(), 20);
  EXPECT_EQ(grid.At(0, 0).ToString(), "+");
  EXPECT_EQ(grid.At(0, 19).ToString(), "Obalans");
  EXPECT_EQ(grid.At(1, 0).ToString(), "Dag 1");
  EXPECT_EQ(grid.At(365, 0).ToString(), "Dag 365");
  EXPECT_EQ(grid.At(1, 1).ToDouble(), 8.0);
  EXPECT_EQ(grid.At(1, 18).ToDouble(), -3.0) << "storage: -(8 - 5)";
  EXPECT_EQ(grid.At(1, 19).ToDouble(), 0.0);
  EXPECT_EQ(grid.At(100, 1).ToDouble(), 6.0) << "1.75 °C is class 4";
  EXPECT_EQ(sum, 3.0F) << "the component sum of day 365";

  // The night part still takes the day's class; kW multiplies by the floor area / 1000.
  ASSERT_TRUE(BuildDayBalanceGrid(1, 1, grid, sum));
  EXPECT_FLOAT_EQ(static_cast<float>(grid.At(1, 1).ToDouble()), 4.5F);  // 9 x 500 / 1000
}

TEST_F(DayBalance, AClimateWithoutDailyTemperaturesLeavesTheChartAsItWas) {
  ChartGrid grid;
  Single sum = 0;
  ASSERT_TRUE(BuildDayBalanceGrid(0, 0, grid, sum));
  MyClimate().DetaljedTemp = false;  // every day reads -999
  EXPECT_FALSE(BuildDayBalanceGrid(1, 0, grid, sum));
  EXPECT_EQ(grid.At(1, 1).ToDouble(), 8.0);
  EXPECT_EQ(sum, 3.0F);
}

TEST_F(DayBalance, TheTableMeansTheClassesWithHoursAndShowsTheChosenDaysHours) {
  const DayBalanceTable t = BuildDayBalanceTable("100", 0, 3.0F);
  EXPECT_EQ(t.headline, "Effekter för dagnr = 100 i W/m²");
  // Whole day: classes 2 and 4 have hours: (8 + 6) / 2 = 7. Day part likewise: (9 + 0) / 2.
  EXPECT_EQ(t.cells[0][1], "7.00");
  EXPECT_EQ(t.cells[1][1], "4.50");
  // Night part: class 2 alone: its night radiator power is 0.
  EXPECT_EQ(t.cells[2][1], "0.00");
  EXPECT_EQ(t.cells[0][18], "-1.50") << "the run's residual, not the chart's storage";
  EXPECT_EQ(t.cells[1][19], "3.00");
  // Day 100 is class 4: 10 hours by day, none by night.
  EXPECT_EQ(t.cells[0][21], "10.00");
  EXPECT_EQ(t.cells[1][21], "10.00");
  EXPECT_EQ(t.cells[2][21], "0.00");
  EXPECT_EQ(runTables().Kv_EffectiveHours.at(0, 2), 0.0F) << "the run's table is left alone";

  EXPECT_EQ(BuildDayBalanceTable("", 1, 0).headline, "Effekter för dagnr =  i kW");
  const std::string language = popt().Language().LanguageName;
  popt().Language().LanguageName = "English";
  EXPECT_EQ(BuildDayBalanceTable("100", 0, 0).headline, "Power on day no. = 100 in W/m²");
  EXPECT_EQ(BuildDayBalanceTable("7", 1, 0).headline, "Power on day no. = 7 in kW");
  popt().Language().LanguageName = language;
  EXPECT_EQ(BuildDayBalanceTable("1", 1, 0).cells[0][1], "3.50") << "7 x 500 / 1000";
  EXPECT_EQ(BuildDayBalanceTable("400", 0, 0).cells[0][21], "-") << "no such day";
  MyClimate().DetaljedTemp = false;
  EXPECT_EQ(BuildDayBalanceTable("5", 0, 0).cells[0][21], "-") << "no daily temperatures";
  // Before any run no class has hours: no mean.
  runTables().Kv_EffectiveHours = {};
  EXPECT_EQ(BuildDayBalanceTable("5", 0, 0).cells[0][1], "-");
}

}  // namespace
}  // namespace qn7
