/*
 * Checks that Dd_PowerSet spreads the seasonal internal gains over the outdoor classes of the
 * current user day, with their totals and peaks. Each test writes its inputs into the shared
 * global state, calls Dd_PowerSet and reads Lv_PowerSet and Lv_PowerSetPeak back through Gain and
 * Peak. Inputs must therefore be in place before the call.
 */
#include "calc/power_settings.h"

#include <gtest/gtest.h>

#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "support/allocation_counter.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using PowerSettings = test::StateTest;

// Kind 0 is the total; 1, 2 and 3 are lighting, persons and machines.
Single Gain(int u, int kind, int dp, int c) { return balanceTables().Lv_PowerSet.at(u, kind, dp, c); }
Single Peak(int i) { return balanceTables().Lv_PowerSetPeak.at(i); }

// Gains after the day/night shift, W/m2: lighting, persons, machines of (season, day part).
void SetExch(int season, int dp, Single lighting, Single persons, Single machines) {
  // Exch's first index runs in the same order as kinds 1 to 3 in Gain; season 1 is summer and 2 is
  // winter.
  YearResult().Exch(1, season)->SetEff(dp, lighting);
  YearResult().Exch(2, season)->SetEff(dp, persons);
  YearResult().Exch(3, season)->SetEff(dp, machines);
}

// All these values and their sums are exact in binary, so the totals can be compared with
// EXPECT_EQ.
void SetSeasonGains() {
  SetExch(1, 1, 1.f, 2.f, 4.f);    // summer day: 7
  SetExch(1, 2, .5f, 1.f, 2.f);    // summer night: 3.5
  SetExch(2, 1, 3.f, 5.f, 6.f);    // winter day: 14
  SetExch(2, 2, 1.5f, 2.5f, 3.f);  // winter night: 7
}

TEST_F(PowerSettings, ClassesBelowZeroTakeTheWinterGainsAndTheOthersTheSummerGains) {
  SetSeasonGains();
  runTables().USERDAY_I = 2;
  // Marker values that must survive the call. They also show that the solar kind stays out of the
  // total: class -100 by day must give 14, not 14 + 99 = 113.
  for (int c : {-100, -1, 0, 100}) {
    balanceTables().Lv_PowerSet.at(2, 4, 1, c) = 99.f;  // the solar kind
    balanceTables().Lv_PowerSet.at(1, 0, 1, c) = 55.f;  // the other user day
  }
  for (int i = 0; i <= 2; ++i) balanceTables().Lv_PowerSetPeak.at(i) = 42.f;
  Dd_PowerSet();  // the objects it reads are made on first use
  {
    test::AllocationCount allocations;
    Dd_PowerSet();
    EXPECT_EQ(allocations.Count(), 0u);
  }

  struct Case {
    int c, dp;
    Single lighting, persons, machines, total;
  };
  // Classes -1 and 0 lie on either side of the season switch, so 0 itself already counts as
  // summer.
  const Case cases[] = {
      {-100, 1, 3.f, 5.f, 6.f, 14.f}, {-1, 1, 3.f, 5.f, 6.f, 14.f}, {-1, 2, 1.5f, 2.5f, 3.f, 7.f},
      {0, 1, 1.f, 2.f, 4.f, 7.f},     {0, 2, .5f, 1.f, 2.f, 3.5f},   {100, 1, 1.f, 2.f, 4.f, 7.f},
  };
  for (const Case& x : cases) {
    EXPECT_EQ(Gain(2, 1, x.dp, x.c), x.lighting) << x.c << " " << x.dp;
    EXPECT_EQ(Gain(2, 2, x.dp, x.c), x.persons) << x.c << " " << x.dp;
    EXPECT_EQ(Gain(2, 3, x.dp, x.c), x.machines) << x.c << " " << x.dp;
    EXPECT_EQ(Gain(2, 0, x.dp, x.c), x.total) << x.c << " " << x.dp;
  }
  for (int c : {-100, -1, 0, 100}) {
    EXPECT_EQ(Gain(2, 4, 1, c), 99.f) << c;
    EXPECT_EQ(Gain(1, 0, 1, c), 55.f) << c;
  }
  // Slots 4 and 5 hold the summer day and night totals and slot 3 the larger, max(7, 3.5) = 7.
  // Slots 7, 8 and 6 do the same for winter, max(14, 7) = 14.
  EXPECT_EQ(Peak(4), 7.f);
  EXPECT_EQ(Peak(5), 3.5f);
  EXPECT_EQ(Peak(3), 7.f);
  EXPECT_EQ(Peak(7), 14.f);
  EXPECT_EQ(Peak(8), 7.f);
  EXPECT_EQ(Peak(6), 14.f);
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(Peak(i), 42.f) << i;
}

TEST_F(PowerSettings, TheHotWatersHeatKeptInTheBuildingIsAddedToTheTotalsOnly) {
  struct Case {
    Single heatBalance;
    Single added;  // per day part
  };
  // 7.3 kWh/m2 of the day part's 3650 hours at 50 % is 1 W/m2; 10.42 over 5110 hours likewise.
  const Case cases[] = {{0.f, 0.f}, {-10.f, 0.f}, {50.f, 1.f}};
  for (const Case& x : cases) {
    // The reset clears the previous case's results and also the gains, so these must be set again
    // each time.
    ResetAllState();
    SetSeasonGains();
    hotWater().HeatBalance = x.heatBalance;
    QVV().SetEne(1, 7.3f);
    QVV().SetEne(2, 10.42f);
    Dd_PowerSet();
    EXPECT_NEAR(Gain(1, 0, 1, -1), 14.f + x.added, 1e-5f) << x.heatBalance;
    EXPECT_NEAR(Gain(1, 0, 2, 0), 3.5f + x.added, 1e-5f) << x.heatBalance;
    // The persons' gain stays exactly 5 even when the total rises.
    EXPECT_EQ(Gain(1, 2, 1, -1), 5.f) << x.heatBalance;
    EXPECT_NEAR(Peak(4), 7.f + x.added, 1e-5f) << x.heatBalance;
    EXPECT_NEAR(Peak(8), 7.f + x.added, 1e-5f) << x.heatBalance;
    EXPECT_NEAR(Peak(6), 14.f + x.added, 1e-5f) << x.heatBalance;
  }
}

TEST_F(PowerSettings, AnErrorIsShownUnderItsOwnTitleAndTheRunGoesOn) {
  Dd_PowerSet();  // the objects it reads are made on first use
  ScriptedMessageBoxes boxes;
  // User day 3 is outside the table, so the indexing fails inside Dd_PowerSet, which reports it in
  // a box and returns normally.
  runTables().USERDAY_I = 3;
  Dd_PowerSet();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Dd_PowerSet in Global");
  EXPECT_EQ(boxes.Records()[0].prompt, "Subscript out of range");
  EXPECT_EQ(boxes.Records()[0].buttons, vbQuestion);
}

}  // namespace
}  // namespace qn7
