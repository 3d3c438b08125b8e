/*
 * Checks how a monthly result table is reconciled with separately stored year figures. The tests
 * write months, years and heat supply energies into the shared run state through the fixture's
 * helpers, build a table and read it back. EVal1 takes row, month and day part, with month 0 for
 * the year, and EValTotal takes row and day part. Both read what was copied when the table was
 * constructed or start() last ran, so inputs must be in place before that. EVal_Spec instead
 * follows the supply as it stands at the call.
 */
#include "results/month_value_to_show_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "results/result_views_fixture.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// These add up to 6, so a year of 60 gives a factor of 10. Scaling multiplies, which is why the
// last six months stay 0, while the spread case adds the same amount to all twelve.
constexpr Single kOnes6[12] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
constexpr Single kZeros[12] = {};
constexpr Single kMonthNumbers[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // sum 78

class MonthValueToShow : public test::ResultViewsTest {};

// Row 0 (HeatRad), day part: months and year as written, then what the table shows. The raw
// sum, flag and factor (months 13..15) are not readable from outside; the shown months are.
struct ReconcileCase {
  const char* what;
  std::vector<Single> months;
  Single year;
  // Index 0 is January, while EVal1 counts months from 1, hence the m - 1 in the loop below.
  std::vector<Single> shown;
};

TEST_F(MonthValueToShow, ShownMonthsAddUpToTheYear) {
  // The next float above the limit. The two neighbouring values pin the comparison as inclusive:
  // 0.00001f is still spread, and this one is already multiplied by 12 / justAbove.
  const Single justAbove = std::nextafter(0.00001f, 1.0f);
  const std::vector<ReconcileCase> cases = {
      // factor 12 / 6 = 2
      {"scaled", {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 12, {2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0}},
      // nothing to scale: 12 / 12 = 1 added to each month
      {"spread", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // a sum of exactly 0.00001 still counts as nothing: 0.00001 + 1 and 1
      {"at the limit", {0.00001f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 12,
       {0.00001f + 1.0f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // just above it is scaled: the whole year lands in January
      {"above the limit", {justAbove, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 12, {12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // a year of 0 scales the months away
      {"no year", {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // +1 and -1 add up to 0: 0 / 12 added, the months stay
      {"cancelling", {1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const ReconcileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share global state, so each starts from a reset. The floor area is set after it so
    // that the reset cannot undo the value.
    ResetAllState();
    Bv().Bv_Totalyta = 100.0f;
    for (Integer m = 1; m <= 12; ++m) Put(MonthResults(1, m), ResultPart::HeatRad, 1, c.months[m - 1]);
    Put(YearResult(), ResultPart::HeatRad, 1, c.year);
    MonthValueToShow_Class table;
    EXPECT_EQ(table.EVal1(0, 0, 1), c.year);
    EXPECT_EQ(table.EValTotal(0, 1), c.year);
    for (Integer m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(table.EVal1(0, m, 1), c.shown[m - 1]) << "month " << m;
  }
}

TEST_F(MonthValueToShow, ReconcilesEveryRowAndPeriodOfAHandFilledRun) {
  // Lighting: day months 1..12 (sum 78) against a year of 156, night nothing against 24, whole
  // day 1 a month against 12.
  PutMonths(1, ResultPart::LightPart, 1, kMonthNumbers);
  PutMonths(1, ResultPart::LightPart, 2, kZeros);
  Single ones[12];
  std::fill(std::begin(ones), std::end(ones), 1.0f);
  PutMonths(1, ResultPart::LightPart, 0, ones);
  Put(YearResult(), ResultPart::LightPart, 1, 156);
  Put(YearResult(), ResultPart::LightPart, 2, 24);
  // The whole-day year is 12 and not 156 + 24 = 180, so the checks fail if day part 0 is built
  // from day and night instead of being reconciled on its own figures.
  Put(YearResult(), ResultPart::LightPart, 0, 12);
  // Solar gain (row 37) and persons (row 36) are read like the other parts.
  PutMonths(1, ResultPart::SolarPart, 0, kOnes6);
  Put(YearResult(), ResultPart::SolarPart, 0, 60);
  PutMonths(1, ResultPart::PersonPart, 2, kMonthNumbers);
  Put(YearResult(), ResultPart::PersonPart, 2, 78);

  MonthValueToShow_Class table;
  for (Integer m = 1; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(table.EVal1(7, m, 1), 2.0f * m) << m;  // 156 / 78 = 2
    EXPECT_FLOAT_EQ(table.EVal1(7, m, 2), 2.0f) << m;      // 24 / 12 added to 0
    EXPECT_FLOAT_EQ(table.EVal1(7, m, 0), 1.0f) << m;      // 12 / 12 = 1
    EXPECT_FLOAT_EQ(table.EVal1(37, m, 0), m <= 6 ? 10.0f : 0.0f) << m;  // 60 / 6
    EXPECT_FLOAT_EQ(table.EVal1(36, m, 2), static_cast<Single>(m)) << m;
  }
  for (Integer d = 0; d <= 2; ++d) {
    Single sum = 0;
    for (Integer m = 1; m <= 12; ++m) sum += table.EVal1(7, m, d);
    EXPECT_FLOAT_EQ(sum, table.EValTotal(7, d));
    // Rows 24 to 35 lie inside the table but hold nothing here. Months up to 15 can be read
    // without an error; 16 is the first that fails.
    for (Integer r = 24; r <= 35; ++r) {
      EXPECT_EQ(table.EValTotal(r, d), 0.0f);
      for (Integer m = 0; m <= 15; ++m) EXPECT_EQ(table.EVal1(r, m, d), 0.0f);
    }
    for (Integer m = 13; m <= 15; ++m) EXPECT_EQ(table.EVal1(7, m, d), 0.0f) << "the shown table ends at December";
  }
}

TEST_F(MonthValueToShow, ShownTotalHeatingIsTheSumOfItsShownParts) {
  PutMonths(1, ResultPart::HeatRad, 0, kMonthNumbers);
  Put(YearResult(), ResultPart::HeatRad, 0, 78);
  PutMonths(1, ResultPart::HeatBatt, 0, kOnes6);
  Put(YearResult(), ResultPart::HeatBatt, 0, 12);
  PutMonths(1, ResultPart::HotWater, 0, kZeros);
  Put(YearResult(), ResultPart::HotWater, 0, 24);
  PutMonths(1, ResultPart::TotalHeat, 0, kOnes6);
  // Neither the months (sum 6) nor the year of 999 agrees with the parts, which add up to 78 + 12
  // + 24 = 114. EValTotal hands back the stored 999, while EVal1 shows the sum of the parts even
  // for month 0. For March that is 3 + 2 + 2 = 7, for September 9 + 0 + 2 = 11.
  Put(YearResult(), ResultPart::TotalHeat, 0, 999);

  MonthValueToShow_Class table;
  EXPECT_EQ(table.EValTotal(3, 0), 999.0f) << "the year as read";
  EXPECT_FLOAT_EQ(table.EVal1(3, 0, 0), 78.0f + 12.0f + 24.0f);
  for (Integer m = 1; m <= 12; ++m) {
    // radiators m, heating coil 2 in the first half year, hot water 24 / 12 = 2
    EXPECT_FLOAT_EQ(table.EVal1(3, m, 0), m + (m <= 6 ? 2.0f : 0.0f) + 2.0f) << m;
  }
}

TEST_F(MonthValueToShow, SecondUserDayCountsOnlyWhenTwoAreCalculated) {
  Single ones[12];
  std::fill(std::begin(ones), std::end(ones), 1.0f);
  PutMonths(1, ResultPart::FanPart, 0, ones);
  PutMonths(2, ResultPart::FanPart, 0, kMonthNumbers);
  // The year covers both user days. With both counted the months add up to 90 and stay as they
  // are; with the first alone they add up to 12, and the same year scales each by 90 / 12 = 7.5.
  Put(YearResult(), ResultPart::FanPart, 0, 12 + 78);

  runTables().Bl_TwoUserDays = true;
  MonthValueToShow_Class table;
  for (Integer m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(table.EVal1(9, m, 0), 1.0f + m) << m;  // factor 90 / 90

  runTables().Bl_TwoUserDays = false;
  // Changing the flag does not touch a table already built; start() reads the months again under
  // the new setting.
  table.start();
  for (Integer m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(table.EVal1(9, m, 0), 7.5f) << m;  // 1 x 90 / 12
}

TEST_F(MonthValueToShow, HeatSupplyRowsArePerSquareMetre) {
  // Area 100 m²: kWh x 1000 / 100 = x 10. Rows 16..19 produced heat of unit 1, rows 20..23
  // kind TypeVal (1) of unit 2; uses 1, 2, 3, 0.
  Supply().UnitNr = 2;
  // The arguments are unit, use, kind and the year's kWh. The helper shares the year over the
  // months by month number, so month m holds m / 78 of it.
  PutSupply(1, 1, 2, 78);
  PutSupply(1, 3, 2, 7.8f);
  PutSupply(1, 0, 2, 85.8f);
  PutSupply(2, 2, 1, 39);
  PutSupply(2, 2, 2, 1000);  // another kind: not shown

  MonthValueToShow_Class table;
  EXPECT_FLOAT_EQ(table.EValTotal(16, 1), 780.0f);
  EXPECT_FLOAT_EQ(table.EValTotal(17, 1), 0.0f);
  EXPECT_FLOAT_EQ(table.EValTotal(18, 2), 78.0f);
  EXPECT_FLOAT_EQ(table.EValTotal(19, 0), 858.0f);
  EXPECT_FLOAT_EQ(table.EValTotal(21, 0), 390.0f);
  EXPECT_FLOAT_EQ(table.EValTotal(20, 0), 0.0f);
  for (Integer m = 1; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(table.EVal1(16, m, 1), 10.0f * m) << m;  // 780 / 78 a month-number share
    EXPECT_FLOAT_EQ(table.EVal1(21, m, 0), 5.0f * m) << m;
  }
}

TEST_F(MonthValueToShow, ZeroFloorAreaShowsZeroPerSquareMetreAndFillsTheRest) {
  Supply().UnitNr = 2;
  PutSupply(1, 1, 2, 78);
  PutSupply(2, 0, 1, 78);
  PutMonths(1, ResultPart::HeatRad, 1, kMonthNumbers);
  Put(YearResult(), ResultPart::HeatRad, 1, 156);
  Put(YearResult(), ResultPart::SolarPart, 2, 24);
  // With no area a per-m² figure would divide by zero, so the supply rows must come out as exactly
  // 0. Rows 0 and 37 do not depend on the area: 156 / 78 = 2 and 24 / 12 = 2.
  Bv().Bv_Totalyta = 0.0f;

  MonthValueToShow_Class table;
  for (Integer r = 16; r <= 23; ++r)
    for (Integer d = 0; d <= 2; ++d) {
      EXPECT_EQ(table.EValTotal(r, d), 0.0f) << r;
      for (Integer m = 0; m <= 12; ++m) EXPECT_EQ(table.EVal1(r, m, d), 0.0f) << r << " " << m;
    }
  for (Integer m = 1; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(table.EVal1(0, m, 1), 2.0f * m) << m;
    EXPECT_FLOAT_EQ(table.EVal1(37, m, 2), 2.0f) << "rows after the supply rows are filled too";
  }
  // The last argument picks the measure: 1, 2 and 3 give energy per m², 0 and 4 the energy itself,
  // which needs no area.
  EXPECT_EQ(table.EVal_Spec(1, 1, 2, 0, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(table.EVal_Spec(1, 1, 2, 0, 1, 4), 78.0f) << "not per m²: the energy itself";
}

TEST_F(MonthValueToShow, EnergyOfOneOrAllProductionUnits) {
  MonthValueToShow_Class table;
  EXPECT_EQ(table.EVal_Spec(0, 1, 3, 0, 0, 1), 0.0f) << "no unit in use";

  // The table was built before these units were entered and start() is not called again, yet the
  // sums below include them.
  Supply().UnitNr = 3;
  PutSupply(1, 1, 3, 78);
  PutSupply(2, 1, 3, 156);
  PutSupply(3, 1, 3, 7.8f);
  PutSupply(4, 1, 3, 1000);  // beyond the units in use
  // unit 0: 78 + 156 + 7.8 kWh; per m² x 10
  EXPECT_FLOAT_EQ(table.EVal_Spec(0, 1, 3, 0, 0, 4), 241.8f);
  EXPECT_FLOAT_EQ(table.EVal_Spec(0, 1, 3, 0, 0, 2), 2418.0f);
  EXPECT_FLOAT_EQ(table.EVal_Spec(2, 1, 3, 0, 1, 3), 1560.0f);
  // March: 3 / 78 of each year
  EXPECT_FLOAT_EQ(table.EVal_Spec(0, 1, 3, 3, 2, 0), 241.8f * 3 / 78);
  // UnitNr limits only the sum asked for as unit 0. Unit 4 lies beyond the 3 in use but is still
  // found by its own number.
  EXPECT_FLOAT_EQ(table.EVal_Spec(4, 1, 3, 12, 0, 4), 1000.0f * 12 / 78) << "a unit asked for by number";
}

TEST_F(MonthValueToShow, IsASnapshotUntilStartRunsAgain) {
  Put(YearResult(), ResultPart::CoolBatt, 0, 5);
  MonthValueToShow_Class table;
  EXPECT_EQ(table.TypeVal, 1);
  // Only the stored year changes here; the table keeps its 5 until start() runs.
  Put(YearResult(), ResultPart::CoolBatt, 0, 7);
  EXPECT_EQ(table.EValTotal(13, 0), 5.0f);
  table.start();
  EXPECT_EQ(table.EValTotal(13, 0), 7.0f);
}

TEST_F(MonthValueToShow, IndexesOutsideTheTablesFail) {
  MonthValueToShow_Class table;
  // Each call goes just past one bound: rows end at 37, months at 15 and day parts at 2, and a
  // negative row fails the same way.
  EXPECT_EQ(ErrorNumberOf([&] { table.EVal1(38, 0, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { table.EVal1(0, 16, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { table.EVal1(0, 0, 3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { table.EValTotal(-1, 0); }), 9);
  // SetMONTHdata has a tighter month bound than EVal1: 13 fails here, although EVal1 reads months
  // 13 to 15 as 0.
  EXPECT_EQ(ErrorNumberOf([&] { table.SetMONTHdata(0, 13, 1); }), 9);
}

}  // namespace
}  // namespace qn7
