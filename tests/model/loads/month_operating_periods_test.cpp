#include "model/loads/month_operating_periods.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

MonthPeriodGrid MonthPeriodFullPercentGrid() {
  MonthPeriodGrid g;
  g.kind = kMonthPeriodPercent;
  for (auto& row : g.values) row.fill(100.0f);
  g.copyChoice = {0, 0, 2, 2, 0, 2, 2, 0, 0};
  return g;
}

TEST(MonthPeriodStore, PercentKindStoresSharesDaysAndRatios) {
  MonthDistrubInput d;
  MonthPeriodGrid g = MonthPeriodFullPercentGrid();
  g.values[1].fill(50.0f);          // lighting at half of every month
  g.values[2][7] = 100.0f;          // persons in July...
  g.values[0][7] = 0.0f;            // ...while the building is closed in July
  g.copyChoice[5] = 4;
  StoreMonthPeriods(d, g);

  EXPECT_EQ(d.MonthDistrub_Control.at(1), 1);
  EXPECT_EQ(d.MonthDistrub_Control.at(2), kMonthPeriodPercent);
  EXPECT_EQ(d.MonthDistrub_Control.at(3 + 5), 4);
  EXPECT_EQ(d.MonthDistrub_Control.at(3 + 2), 2);

  // Row 3 keeps its own shares whatever the building does in July.
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(3, 1), 1.0f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(3, 0), 12.0f);
  EXPECT_FLOAT_EQ(d.DaysOnMonth.at(3, 0), 365.0f);
  // Lighting: share 0.5; January 31 × 0.5 = 15.5 days; the year 6 shares and 182.5 days.
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(1, 0), 6.0f);
  EXPECT_FLOAT_EQ(d.DaysOnMonth.at(1, 1), 15.5f);
  EXPECT_FLOAT_EQ(d.DaysOnMonth.at(1, 0), 182.5f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_FactorsInd(0, 1, 1), 50.0f);
  // Ratio 1 − 1 + 0.5 = 0.5 in the eleven open months, July 1 − 0 + 0.5 = 1.5 capped at 1:
  // the year (11 × 0.5 + 1) / 12.
  EXPECT_FLOAT_EQ(d.MonthPart_Factors.at(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(d.MonthPart_Factors.at(1, 7), 1.0f);
  EXPECT_NEAR(d.MonthPart_Factors.at(1, 0), 6.5 / 12.0, 1e-6);
  // Persons in July: 1 − 0 + 1 = 2, capped at 1; in the other months 1 − 1 + 1 = 1.
  EXPECT_FLOAT_EQ(d.MonthPart_Factors.at(2, 7), 1.0f);
  EXPECT_FLOAT_EQ(d.MonthPart_Factors.at(2, 0), 1.0f);
  // Row 0 has no ratio of its own; its year entry is cleared.
  EXPECT_FLOAT_EQ(d.MonthPart_Factors.at(0, 0), 0.0f);
}

TEST(MonthPeriodStore, DaysKindKeepsThePercentagesAndTheRatios) {
  MonthDistrubInput d;
  d.MonthDistrub_FactorsInd(0, 3, 2) = 77.0f;
  d.MonthPart_Factors.at(3, 2) = 0.25f;
  d.MonthPart_Factors.at(3, 0) = 0.75f;
  MonthPeriodGrid g;
  g.kind = kMonthPeriodDays;
  for (std::size_t r = 0; r < g.values.size(); ++r)
    for (Integer m = 1; m <= 12; ++m) g.values[r][static_cast<std::size_t>(m)] = static_cast<Single>(MonthPeriodDays(m));
  g.values[3][2] = 14.0f;  // half of February
  StoreMonthPeriods(d, g);

  EXPECT_EQ(d.MonthDistrub_Control.at(2), kMonthPeriodDays);
  // 14 / 28 = 0.5 of February, 14 days; the year 11.5 shares and 365 − 14 = 351 days.
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(3, 2), 0.5f);
  EXPECT_FLOAT_EQ(d.DaysOnMonth.at(3, 2), 14.0f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(3, 0), 11.5f);
  EXPECT_FLOAT_EQ(d.DaysOnMonth.at(3, 0), 351.0f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_FactorsInd(1, 3, 2), 14.0f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_FactorsInd(0, 3, 2), 77.0f);
  EXPECT_FLOAT_EQ(d.MonthPart_Factors.at(3, 2), 0.25f);
  EXPECT_FLOAT_EQ(d.MonthPart_Factors.at(3, 0), 0.75f);
}

TEST(MonthPeriodStore, GroupsNineAndTenAreNeverTouched) {
  MonthDistrubInput d;
  d.MonthDistrub_Factors.at(9, 4) = 0.3f;
  d.DaysOnMonth.at(10, 0) = 100.0f;
  d.MonthDistrub_FactorsInd(0, 10, 5) = 40.0f;
  MonthPeriodGrid g = MonthPeriodFullPercentGrid();
  StoreMonthPeriods(d, g);
  ClearMonthPeriods(d, g.copyChoice);
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(9, 4), 0.3f);
  EXPECT_FLOAT_EQ(d.DaysOnMonth.at(10, 0), 100.0f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_FactorsInd(0, 10, 5), 40.0f);
}

TEST(MonthPeriodStore, ClearResetsToAWholeYearWithTheDefaultCopyChoices) {
  MonthDistrubInput d;
  MonthPeriodGrid g = MonthPeriodFullPercentGrid();
  g.values[4].fill(20.0f);
  g.copyChoice = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  StoreMonthPeriods(d, g);
  ASSERT_FLOAT_EQ(d.DaysOnMonth.at(4, 3), 6.2f);  // 31 × 0.2

  ClearMonthPeriods(d, {0, 1, 1, 1, 1, 1, 1, 3, 5});
  EXPECT_EQ(d.MonthDistrub_Control.at(1), 0);
  EXPECT_EQ(d.MonthDistrub_Control.at(2), kMonthPeriodPercent);
  constexpr Integer kDefaults[9] = {0, 0, 2, 2, 0, 2, 2, 3, 5};  // rows 7 and 8 keep what was given
  for (Integer r = 0; r < 9; ++r) EXPECT_EQ(d.MonthDistrub_Control.at(3 + r), kDefaults[r]) << "row " << r;
  EXPECT_FLOAT_EQ(d.MonthDistrub_FactorsInd(0, 4, 6), 100.0f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(4, 6), 1.0f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(4, 0), 12.0f);
  EXPECT_FLOAT_EQ(d.DaysOnMonth.at(4, 0), 365.0f);
  // The months' days and the ratios are left as they were: with the periods off nothing reads them.
  EXPECT_FLOAT_EQ(d.DaysOnMonth.at(4, 3), 6.2f);
}

TEST(MonthPeriodStore, CancelPutsBackTheFlagsAsLoaded) {
  MonthDistrubInput d;
  d.MonthDistrub_Control.at(2) = 0;  // never edited
  const MonthPeriodFlags saved = SaveMonthPeriodFlags(d);
  d.MonthDistrub_Control.at(2) = 1;
  d.MonthDistrub_Control.at(5) = 7;
  d.MonthDistrub_Control.at(11) = 9;  // beyond the dialog's positions
  RestoreMonthPeriodFlags(d, saved);
  EXPECT_EQ(d.MonthDistrub_Control.at(2), 0);
  EXPECT_EQ(d.MonthDistrub_Control.at(5), saved[5]);
  EXPECT_EQ(d.MonthDistrub_Control.at(11), 9);
}

TEST(MonthPeriodOpen, ANeverEditedProjectOpensAtAFullYear) {
  MonthDistrubInput d;
  d.MonthDistrub_Control.at(2) = 0;
  for (Integer r = 0; r < 9; ++r) d.MonthDistrub_Control.at(3 + r) = 1;
  d.MonthDistrub_FactorsInd(0, 4, 3) = 12.0f;
  d.MonthDistrub_FactorsInd(1, 4, 3) = 9.0f;
  const MonthPeriodFlags saved = SaveMonthPeriodFlags(d);
  const MonthPeriodWork w = OpenMonthPeriods(d);
  EXPECT_EQ(w.kind, kMonthPeriodPercent);
  EXPECT_FLOAT_EQ(w.values[0][4][3], 100.0f);
  EXPECT_FLOAT_EQ(w.values[0][10][12], 100.0f);
  EXPECT_FLOAT_EQ(w.values[1][4][3], 9.0f);  // the days stay as typed
  EXPECT_EQ(d.MonthDistrub_Control.at(2), kMonthPeriodPercent);
  constexpr Integer kOpened[9] = {0, 0, 2, 2, 0, 2, 2, 1, 1};
  for (Integer r = 0; r < 9; ++r) EXPECT_EQ(d.MonthDistrub_Control.at(3 + r), kOpened[r]) << r;
  // Cancel on that first opening: the next opening starts from the defaults again.
  RestoreMonthPeriodFlags(d, saved);
  EXPECT_EQ(d.MonthDistrub_Control.at(2), 0);
  EXPECT_EQ(d.MonthDistrub_Control.at(5), 1);

  // An edited project opens with what was typed, in its kind.
  d.MonthDistrub_Control.at(2) = kMonthPeriodDays;
  const MonthPeriodWork edited = OpenMonthPeriods(d);
  EXPECT_EQ(edited.kind, kMonthPeriodDays);
  EXPECT_FLOAT_EQ(edited.values[0][4][3], 12.0f);
  EXPECT_EQ(d.MonthDistrub_Control.at(5), 1);
}

TEST(MonthPeriodDatesRead, CutsAndLimitsTheBoxes) {
  struct Case {
    double sd, sm, ed, em;
    Integer startDay, startMonth, stopDay, stopMonth;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {6, 14, 31, 15, 6, 12, 31, 12},   // month 14 is December
      {40, 2, 28, 2, 28, 2, 28, 2},     // day 40 of February is the 28th
      {0, 0, 3.9, 1, 1, 1, 3, 1},       // 0 lifts to 1; 3.9 is cut to 3
      {2, 5, 9, 3, 2, 5, 9, 5},         // a stop month before the start month becomes it
      {nan, nan, 5, 1, 1, 1, 5, 1},     // no number reads as the lowest
      {10, 7, 10, 7, 10, 7, 10, 7},     // one day
  };
  for (const Case& c : cases) {
    const auto p = ReadMonthPeriodDates(c.sd, c.sm, c.ed, c.em);
    ASSERT_TRUE(p.has_value()) << c.sd << "/" << c.sm;
    EXPECT_EQ(p->startDay, c.startDay);
    EXPECT_EQ(p->startMonth, c.startMonth);
    EXPECT_EQ(p->stopDay, c.stopDay);
    EXPECT_EQ(p->stopMonth, c.stopMonth);
  }
}

TEST(MonthPeriodDatesRead, RefusesAStopDayBeforeTheStartDay) {
  EXPECT_FALSE(ReadMonthPeriodDates(20, 7, 10, 7).has_value());
  // Stop month 3 before start month 5 becomes May, and the 3rd lies before the 10th.
  EXPECT_FALSE(ReadMonthPeriodDates(10, 5, 3, 3).has_value());
  // The same days a month apart are a period.
  EXPECT_TRUE(ReadMonthPeriodDates(20, 7, 10, 8).has_value());
  // The window's message for the refusal is shipped in both languages.
  EXPECT_TRUE(test::ShippedTextNumbers("svenska.cod").count(kMonthPeriodStopBeforeStartText));
  EXPECT_TRUE(test::ShippedTextNumbers("english.cod").count(kMonthPeriodStopBeforeStartText));
}

std::array<Single, 13> MonthPeriodFullDays() {
  std::array<Single, 13> a{};
  for (Integer m = 1; m <= 12; ++m) a[static_cast<std::size_t>(m)] = static_cast<Single>(MonthPeriodDays(m));
  return a;
}

TEST(MonthPeriodWrite, CountsStartAndStopDayInEveryMonthTheyFallIn) {
  struct Case {
    Integer mode;
    MonthPeriodDates dates;
    std::array<Single, 13> expected;  // index 0 unused
  };
  const Case cases[] = {
      // Break 10..20 July: 11 days off, July 31 − 11 = 20.
      {1, {10, 7, 20, 7}, {0, 31, 28, 31, 30, 31, 30, 20, 31, 30, 31, 30, 31}},
      // Break 20 June..10 August: June runs the 1st..19th (19), July is closed, August runs
      // the 11th..31st (31 − 10 = 21).
      {1, {20, 6, 10, 8}, {0, 31, 28, 31, 30, 31, 19, 0, 21, 30, 31, 30, 31}},
      // Break 15 March..5 June over four months: March 14, April and May 0, June 30 − 5 = 25.
      {1, {15, 3, 5, 6}, {0, 31, 28, 14, 0, 0, 25, 31, 31, 30, 31, 30, 31}},
      // Operating time 20 June..10 August: June 20th..30th (30 − 20 + 1 = 11), July 31,
      // August 10; the year 52 days.
      {2, {20, 6, 10, 8}, {0, 0, 0, 0, 0, 0, 11, 31, 10, 0, 0, 0, 0}},
      // Operating time 1..31 March: March 31, all else 0.
      {2, {1, 3, 31, 3}, {0, 0, 0, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Operating time of one day, 31 December..31 December.
      {2, {31, 12, 31, 12}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      // Operating time 31 January..1 February: one day in each.
      {2, {31, 1, 1, 2}, {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::array<Single, 13> row = MonthPeriodFullDays();
    WriteMonthPeriod(c.mode, c.dates, row);
    for (std::size_t m = 1; m <= 12; ++m)
      EXPECT_FLOAT_EQ(row[m], c.expected[m]) << "mode " << c.mode << " from " << c.dates.startDay << "/"
                                             << c.dates.startMonth << " month " << m;
  }
  std::array<Single, 13> row = MonthPeriodFullDays();
  WriteMonthPeriod(2, {20, 6, 10, 8}, row);
  EXPECT_FLOAT_EQ(std::accumulate(row.begin() + 1, row.end(), 0.0f), 52.0f);
}

TEST(MonthPeriodWrite, ABreakLeavesOtherMonthsAsTheyWere) {
  std::array<Single, 13> row{0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  WriteMonthPeriod(1, {20, 6, 10, 8}, row);
  const std::array<Single, 13> expected{0, 5, 6, 7, 8, 9, 19, 0, 21, 13, 14, 15, 16};
  for (std::size_t m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(row[m], expected[m]) << "month " << m;
  // No period button: nothing changes.
  std::array<Single, 13> same = expected;
  WriteMonthPeriod(0, {1, 1, 31, 12}, same);
  for (std::size_t m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(same[m], expected[m]);
}

// The store's gate: a share of 0..100 % of each month, or days up to the month's own (February 28,
// the year 365); anything else is refused naming its month, and a grid in range passes.
using MonthPeriodGate = test::StateTest;

TEST_F(MonthPeriodGate, RefusesAMonthOutsideItsRange) {
  struct Case {
    Integer kind;
    int month;
    Single value;
    bool passes;
  };
  const Case cases[] = {
      {kMonthPeriodPercent, 1, 100.0f, true},  {kMonthPeriodPercent, 1, 100.5f, false},
      {kMonthPeriodPercent, 6, -600.0f, false}, {kMonthPeriodPercent, 12, 0.0f, true},
      {kMonthPeriodDays, 1, 31.0f, true},      {kMonthPeriodDays, 1, 32.0f, false},
      {kMonthPeriodDays, 2, 28.0f, true},      {kMonthPeriodDays, 2, 29.0f, false},
      {kMonthPeriodDays, 4, 1.0e30f, false},
  };
  for (const Case& c : cases) {
    MonthPeriodGrid grid;
    grid.kind = c.kind;
    for (auto& row : grid.values) row.fill(0.0f);
    grid.values[3][static_cast<std::size_t>(c.month)] = c.value;
    EXPECT_EQ(MonthPeriodsRefusal(grid).empty(), c.passes) << c.kind << " " << c.month << " " << c.value;
  }
  EXPECT_EQ(MonthPeriodRange(kMonthPeriodDays, 0).max, 365.0);
}

}  // namespace
}  // namespace qn7
