#include "calc/month_means.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/spreadsheet.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using MonthMeans = test::StateTest;

TEST_F(MonthMeans, DividesEachDayPartByItsWeightAndBlendsTenDayAndFourteenNightHours) {
  auto& mm = runTables().Lv_MonthMeans;
  // January: both day parts weighted. Columns 1/2 weights, 4/5 room, 7/8 class, 10/11 air sums.
  const Single january[12] = {0, 2, 4, 0, 40, 60, 0, 10, -8, 0, 6, 12};
  // February: day part 2 has no weight, so its sums stand as they are.
  const Single february[12] = {0, 0.5f, 0, 0, 10, 7, 0, 1, 3, 0, 0, -24};
  for (int col = 0; col <= 11; ++col) {
    mm(col, 1) = january[col];
    mm(col, 2) = february[col];
    mm(col, 0) = 100.0f + col;  // the year column is not the step's
  }
  mm(0, 1) = 9.0f;
  FinishMonthMeans();

  const struct {
    int month, column;
    Single expected;
  } cases[] = {
      {1, 1, 2}, {1, 2, 4},                // weights untouched
      {1, 4, 20}, {1, 5, 15},              // 40 / 2, 60 / 4
      {1, 7, 5}, {1, 8, -2}, {1, 10, 3}, {1, 11, 3},
      {1, 3, 410.0f / 24},                 // (14 * 15 + 10 * 20) / 24
      {1, 6, 22.0f / 24},                  // (14 * -2 + 10 * 5) / 24
      {1, 9, 3},                           // (14 * 3 + 10 * 3) / 24
      {1, 0, 9},
      {2, 4, 20}, {2, 7, 2}, {2, 10, 0},   // 10 / 0.5, 1 / 0.5, 0 / 0.5
      {2, 5, 7}, {2, 8, 3}, {2, 11, -24},  // sums kept
      {2, 3, 298.0f / 24},                 // (14 * 7 + 10 * 20) / 24
      {2, 6, 62.0f / 24},                  // (14 * 3 + 10 * 2) / 24
      {2, 9, -14},                         // (14 * -24 + 0) / 24
      {3, 3, 0}, {3, 4, 0},                // a month without sums stays zero, no 0 / 0
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(mm(c.column, c.month), c.expected) << c.month << "/" << c.column;
  for (int col = 0; col <= 11; ++col) EXPECT_EQ(mm(col, 0), 100.0f + col);
}

// User day 2 of a run whose highest class is 60 (30 degC): persons 300/400 Wh/m2 with peaks 3/4,
// solar totals 800/900 Wh/m2 with peaks 8/9 W/m2, and solar months that hold 700/600 Wh/m2
// (January 200/100, July 500/500, the month totals left wrong at 1). User day 1 holds other
// figures.
class FreeGainsInRunResult : public test::StateTest {
 protected:
  void Prepare(Single personLimit) {
    ResetAllState();
    // The project's defaults are made on first use and pass through both user days: first.
    popt();
    Bv().Bv_FreePersonalHeat = personLimit;
    FysikalClass& person = YearResult().PersonPart();
    for (int p = 0; p <= 2; ++p) person.SetEne(p, p == 0 ? 110 : 55), person.SetEff(p, 5), person.SetMaxEff(p, 5);
    RunTables& rt = runTables();
    rt.USERDAY_I = 2;
    balanceTables().Kv_HighestUsedClass.at(0) = 60;
    auto& t = rt.Lv_FreeGainTotals;
    t.at(2, 4, 1) = 300, t.at(2, 4, 2) = 400, t.at(2, 5, 1) = 3, t.at(2, 5, 2) = 4;
    t.at(2, 8, 1) = 800, t.at(2, 8, 2) = 900, t.at(2, 9, 1) = 8, t.at(2, 9, 2) = 9;
    for (int e = 0; e <= 9; ++e) t.at(1, e, 1) = t.at(1, e, 2) = -1;
    for (int m = 1; m <= 12; ++m) {
      FysikalClass& s = MonthResults(2, m).SolarPart();
      s.SetEne(1, m == 1 ? 200 : m == 7 ? 500 : 0);
      s.SetEne(2, m == 1 ? 100 : m == 7 ? 500 : 0);
      s.SetEne(0, 1);
      MonthResults(1, m).SolarPart().SetEne(1, 1000);  // another user day's months
    }
  }
  static void ExpectComponent(FysikalClass& part, Single e1, Single e2, Single peak, const char* what) {
    EXPECT_EQ(part.Ene(1), e1) << what;
    EXPECT_EQ(part.Ene(2), e2) << what;
    EXPECT_EQ(part.Ene(0), e1 + e2) << what;
    for (int p = 0; p <= 2; ++p) {
      EXPECT_EQ(part.Eff(p), peak) << what << " Eff " << p;
      EXPECT_EQ(part.MaxEff(p), peak) << what << " MaxEff " << p;
    }
  }
};

TEST_F(FreeGainsInRunResult, PersonsOnlyWhenTheirLimitLiesBelowTheHighestClassIndex) {
  const struct {
    Single limit;
    bool overwritten;
  } cases[] = {{99, false}, {60, false}, {59.9f, true}, {20, true}};
  for (const auto& c : cases) {
    Prepare(c.limit);
    StoreFreeGainsInRunResult();
    if (c.overwritten)
      ExpectComponent(YearResult().PersonPart(), 300, 400, 3, "persons");  // day part 1's peak
    else
      ExpectComponent(YearResult().PersonPart(), 55, 55, 5, "persons kept");
    // The solar year is what its months hold, 200 + 500 by day and 100 + 500 at night, and
    // each month's total its parts' (300 in January, 1000 in July); the peak is the totals'.
    ExpectComponent(YearResult().SolarPart(), 700, 600, 8, "solar");
    EXPECT_EQ(MonthResults(2, 1).SolarPart().Ene(0), 300.0f);
    EXPECT_EQ(MonthResults(2, 7).SolarPart().Ene(0), 1000.0f);
    EXPECT_EQ(MonthResults(2, 3).SolarPart().Ene(0), 0.0f);
  }
}

// Classes -3..2 in use; the row of class -1 (row 6). Loss part of component k in day part d is
// 10k + d W/m2 (the gain part 999, never written); leakage 0.5d, exhaust heat 3d, hot water 2.5;
// 100 hours by day, 200 by night.
class ClassExportRow : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    balanceTables().Kv_LowestUsedClass.at(0) = -3;
    balanceTables().Kv_HighestUsedClass.at(0) = 2;
    runTables().Pl_ExportSheet = &sheet_;
    for (int d = 1; d <= 2; ++d) {
      for (int k = 0; k <= 24; ++k) flows_.at(1, d, k) = 10.0f * k + d, flows_.at(2, d, k) = 999;
      leakage_.at(1, d) = 0.5f * d, leakage_.at(2, d) = 999;
      for (int s = 0; s <= 5; ++s) vent_.at(s, d) = s == 1 ? 3.0f * d : 999;
    }
    for (int c = -3; c <= 2; ++c) hours_.at(1, c) = 100, hours_.at(2, c) = 200;
    hours_.at(1, -3) = 7;
    runTables().Lv_HotWaterPower(0, 0, -1) = 2.5f;
    runTables().Lv_HotWaterPower(1, 0, -1) = 999;
    runTables().Lv_HotWaterPower(0, 1, -1) = 999;
  }
  void Write(Integer c) { WriteClassExportRow(c, flows_, leakage_, vent_, hours_); }

  MemoryWorksheet sheet_{"Blad1"};
  EnvelopeComponentFlows flows_{};
  LeakageFlowTable leakage_{};
  FixedArray2<Single, 0, 5, 1, 2> vent_{};
  EffectiveHoursTable hours_{};
};

TEST_F(ClassExportRow, WritesTheYearlyLossesOfEveryColumnAndClearsTheFirst) {
  sheet_.SetFormula(6, 1, Variant("old"));
  sheet_.SetFormula(6, 50, Variant("beside"));
  Write(-1);
  const struct {
    Long column;
    double expected;
  } cases[] = {
      {2, 2100}, {3, 4400},      // component 2: 21 x 100, 22 x 200
      {4, 3100}, {5, 6400},      // component 3
      {30, 16100}, {31, 32400},  // component 16
      {32, 1100}, {33, 2400},    // the base (component 1), not component 17
      {34, 22100}, {35, 44400},  // opaque roof (22)
      {36, 23100}, {37, 46400},  // roof windows (23)
      {38, 24100}, {39, 48400},  // the roof (24)
      {40, 100}, {41, 400},      // the whole envelope (0): 1 x 100, 2 x 200
      {42, 50}, {43, 200},       // leakage 0.5 x 100, 1 x 200
      {44, 300}, {45, 1200},     // exhaust air 3 x 100, 6 x 200
      {46, 250}, {47, 500},      // hot water 2.5 x 100, 2.5 x 200
      {48, 100}, {49, 200},      // the hours
  };
  for (const auto& c : cases) {
    const SheetCell& cell = sheet_.Cell(6, c.column);
    EXPECT_EQ(cell.kind, SheetCell::Kind::Number) << c.column;
    EXPECT_EQ(cell.number, c.expected) << c.column;
  }
  EXPECT_TRUE(sheet_.Formula(6, 1).IsEmpty());
  EXPECT_EQ(sheet_.Formula(6, 50).ToString(), "beside");
  EXPECT_EQ(sheet_.Cells().size(), 49u) << "columns 2..49 and the neighbour, nothing in other rows";
}

TEST_F(ClassExportRow, TheLowestClassWritesRowFourAndEachClassAboveOneRowLower) {
  for (int c = -3; c <= 2; ++c) Write(c);
  EXPECT_EQ(sheet_.Formula(4, 48).ToDouble(), 7.0);  // class -3 with its own day hours
  for (Long row = 4; row <= 9; ++row) EXPECT_EQ(sheet_.Formula(row, 49).ToDouble(), 200.0) << row;
  EXPECT_TRUE(sheet_.Formula(3, 49).IsEmpty());
  EXPECT_TRUE(sheet_.Formula(10, 49).IsEmpty());
}

TEST_F(ClassExportRow, WithoutAnOpenWorksheetRaisesObjectNotSet) {
  runTables().Pl_ExportSheet = nullptr;
  EXPECT_EQ(ErrorNumberOf([&] { Write(-1); }), 91);
}

}  // namespace
}  // namespace qn7
