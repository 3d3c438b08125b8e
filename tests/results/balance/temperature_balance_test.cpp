// The balance against the outdoor temperature: a component's value per class in the four units,
// worked by hand from the class power, the class hours and the floor area; the chart's range and
// class labels; storage without the hot water; the table at one temperature and its sheet.
#include "results/balance/temperature_balance.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/spreadsheet.h"
#include "runtime/format.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class TemperatureBalance : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 600;
    BalanceTables& t = balanceTables();
    t.Kv_LowestUsedClass.at(0) = -56;
    t.Kv_HighestUsedClass.at(0) = 60;
    // Class 4 (2 °C): 100 day hours, 50 night hours.
    runTables().Kv_EffectiveHours.at(1, 4) = 100;
    runTables().Kv_EffectiveHours.at(2, 4) = 50;
    t.Lv_ClassBalance.at(0, 1, 4) = 10;   // radiators, whole day
    t.Lv_ClassBalance.at(1, 1, 4) = 12;   // by day
    t.Lv_ClassBalance.at(0, 11, 4) = -4;  // walls
    t.Lv_ClassBalance.at(0, 21, 4) = 3;   // hot-water heat kept indoors: outside the storage
  }
};

TEST_F(TemperatureBalance, AClassValueInEachUnitIsThePowerTimesHoursAndArea) {
  const struct {
    Integer p, u;
    float expected;
  } cases[] = {
      {0, 0, 10.0F},   // W/m²
      {0, 1, 1500.0F},  // 10 x (100 + 50) Wh/m²
      {0, 2, 6.0F},    // 10 x 600 / 1000 kW
      {0, 3, 900.0F},  // 10 x 150 x 600 / 1000 kWh
      {0, 7, 900.0F},  // any other unit is kWh
      {1, 1, 1200.0F},  // by day: 12 x 100
      {2, 1, 0.0F},    // nothing by night
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.p << " unit " << c.u);
    EXPECT_FLOAT_EQ(SetDataForTemp(1, 4, c.p, c.u), c.expected);
  }
  const struct {
    Integer series, number;
  } curves[] = {{0, 999}, {1, 20}, {2, 21}, {9, 1}, {10, 8}, {19, 17}, {20, 22}, {21, 9999}, {22, 9999}, {-1, 9999}};
  for (const auto& c : curves) EXPECT_EQ(GetIndexOfCurve(c.series), c.number) << c.series;
}

TEST_F(TemperatureBalance, TheRangeIsLimitedRoundedHalfToEvenAndAnEmptyOneDrawsNothing) {
  TempBalanceView view;
  ASSERT_TRUE(BuildTempBalanceView(-20, 20, 0, 0, view));
  ASSERT_EQ(view.grid.Rows(), 82);  // 81 classes and the labels
  EXPECT_EQ(view.grid.Cols(), 23);
  EXPECT_EQ(view.grid.At(1, 0).ToString(), "-20 °C");
  EXPECT_EQ(view.grid.At(2, 0).ToString(), "-19.5 °C");
  EXPECT_EQ(view.grid.At(81, 0).ToString(), "20 °C");
  EXPECT_EQ(view.grid.At(0, 22).ToString(), "Obalans");
  // Class 4 is row 45: radiators in series 9, walls in 13, kept hot water in 2; storage is minus
  // radiators and walls alone: -(10 - 4) = -6; the imbalance is 0.
  EXPECT_FLOAT_EQ(static_cast<float>(view.grid.At(45, 9).ToDouble()), 10.0F);
  EXPECT_FLOAT_EQ(static_cast<float>(view.grid.At(45, 2).ToDouble()), 3.0F);
  EXPECT_FLOAT_EQ(static_cast<float>(view.grid.At(45, 21).ToDouble()), -6.0F);
  EXPECT_EQ(view.grid.At(45, 22).ToDouble(), 0.0);
  EXPECT_FLOAT_EQ(view.Storage(0, 4), -6.0F);
  EXPECT_FLOAT_EQ(view.Storage(1, 4), -12.0F) << "every part of day, for every class in use";

  const struct {
    float from, to;
    int rows;
    const char* first;
  } ranges[] = {{30, 40, 1, "25 °C"}, {-20.3F, 0.25F, 42, "-20.5 °C"}, {-30, -25, 1, "-25 °C"}};
  for (const auto& r : ranges) {
    SCOPED_TRACE(r.first);
    TempBalanceView v;
    ASSERT_TRUE(BuildTempBalanceView(r.from, r.to, 0, 0, v));
    EXPECT_EQ(v.grid.Rows(), r.rows + 1);
    EXPECT_EQ(v.grid.At(1, 0).ToString(), r.first);
  }
  // From 10 to 5: nothing changes.
  EXPECT_FALSE(BuildTempBalanceView(10, 5, 0, 0, view));
  EXPECT_EQ(view.grid.Rows(), 82);
}

TEST_F(TemperatureBalance, TheTableAtOneTemperatureShowsEveryPartOfDayAndTheHours) {
  TempBalanceView view;
  ASSERT_TRUE(BuildTempBalanceView(-20, 20, 0, 1, view));
  const struct {
    float typed;
    Integer cls;
  } classes[] = {{2.5F, 5}, {0.0F, 0}, {-0.25F, 0}, {0.75F, 2}, {1.25F, 2}, {60.0F, 100}};
  for (const auto& c : classes) EXPECT_EQ(BuildTempBalanceTable(c.typed, 0, view).outdoorClass, c.cls) << c.typed;

  const TempBalanceTable t = BuildTempBalanceTable(2.0F, 1, view);
  EXPECT_EQ(t.headline, "Energier vid fiktiv utetemperatur = 2.0 °C i Wh/m²");
  EXPECT_EQ(t.cells[0][1], "1500.00");
  EXPECT_EQ(t.cells[1][1], "1200.00");
  EXPECT_EQ(t.cells[2][1], "0.00");
  EXPECT_EQ(t.cells[0][22], "450.00") << "the kept hot water: 3 x 150";
  EXPECT_EQ(t.cells[0][18], Format(view.Storage(0, 4), "0.00"));
  EXPECT_EQ(t.cells[0][21], "150.00");
  EXPECT_EQ(t.cells[1][21], "100.00");
  EXPECT_EQ(t.cells[2][21], "50.00");
  EXPECT_EQ(BuildTempBalanceTable(60.0F, 0, view).headline, "Effekter vid fiktiv utetemperatur = 50.0 °C i W/m²");

  MemoryWorksheet sheet("Blad1");
  WriteTempBalanceSheet(sheet, t);
  Long lastRow = 0, lastColumn = 0;
  for (const auto& [at, cell] : sheet.Cells()) {
    lastRow = std::max(lastRow, at.first);
    lastColumn = std::max(lastColumn, at.second);
    EXPECT_NE(at.first, 12) << "row 12 stays empty";
  }
  // Row 1 the project's head, the table below it.
  EXPECT_EQ(lastRow, 24);
  EXPECT_EQ(lastColumn, 4);
  EXPECT_EQ(sheet.Formula(2, 1).ToString(), t.headline);
  EXPECT_EQ(sheet.Formula(2, 4).ToString(), "Dygn");
  EXPECT_EQ(sheet.Formula(3, 1).ToString(), "Radiatorvärme");
  EXPECT_EQ(sheet.Formula(3, 2).ToDouble(), 1200.0);
  EXPECT_EQ(sheet.Formula(10, 1).ToString(), "Värme från tappvatten");
  EXPECT_EQ(sheet.Formula(24, 1).ToString(), "Lagring");
}

TEST_F(TemperatureBalance, TheEnglishHeadlineNamesPowerOrEnergyAndTheUnitInEnglish) {
  popt().Language().LanguageName = "English";
  TempBalanceView view;
  ASSERT_TRUE(BuildTempBalanceView(-20, 20, 0, 0, view));
  const struct {
    Integer unit;
    const char* headline;
  } units[] = {
      {0, "Power at fictive outdoor temperature = -1.5 °C in W/m²"},
      {1, "Energy at fictive outdoor temperature = -1.5 °C in Wh/m²"},
      {2, "Power at fictive outdoor temperature = -1.5 °C in kW"},
      {3, "Energy at fictive outdoor temperature = -1.5 °C in kWh"},
      {7, "Energy at fictive outdoor temperature = -1.5 °C in kWh"},  // any other unit is kWh
  };
  for (const auto& u : units) EXPECT_EQ(BuildTempBalanceTable(-1.5F, u.unit, view).headline, u.headline) << u.unit;
  MemoryWorksheet sheet("Sheet1");
  WriteTempBalanceSheet(sheet, BuildTempBalanceTable(-1.5F, 0, view));
  EXPECT_EQ(sheet.Formula(2, 4).ToString(), "24 hours");
}

}  // namespace
}  // namespace qn7
