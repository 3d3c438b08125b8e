/*
 * Checks how losses typed in by the user become a loss per temperature class, against values
 * worked out by hand. AbsoluteLossForClass spreads a yearly amount by dividing it by a
 * distribution base, while RelativeLossForClass takes a percentage of the power passed in. Both
 * read their inputs and choices from shared state, so a test must set these before it calls them.
 * SetUp writes round bases; the yearly test has SumLossDistributionBases replace them and then
 * adds the classes up to the input again.
 */
#include "calc/climate_system_losses.h"

#include <gtest/gtest.h>

#include "calc/loss_distribution_bases.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Entries of the loss inputs: (weekday 0 / holiday 1, slot 0..3, group 0..3).
int LossInputIndex(int column, int slot, int group) { return column + 2 * slot + 8 * group; }

// Switches the losses on and gives the three base rows equal numbers, so an expected value does
// not depend on which row is read. A test that cares about the row changes it itself.
class ClimateSystemLosses : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_LossisSet = 1;
    Bv().Bv_LossisChoice1 = 0;
    auto& heat = balanceTables().Lv_LossisHeatBase;
    auto& cool = balanceTables().Lv_LossisCoolBase;
    for (int k = 0; k <= 2; ++k) {
      // Column 0 is day plus night (3000 = 1000 + 2000). The expected values divide by column 1
      // for day part 1 and by column 2 for day part 2. The cooling base has other sizes, so using
      // the wrong base shows in the result.
      heat(k, 0) = 3000.0f;
      heat(k, 1) = 1000.0f;
      heat(k, 2) = 2000.0f;
      cool(k, 0) = 1200.0f;
      cool(k, 1) = 400.0f;
      cool(k, 2) = 800.0f;
    }
    for (int u = 1; u <= 2; ++u)
      for (int d = 1; d <= 2; ++d) {
        Lv().Lv_MinTillatenTemp(u, d) = 20.0f;
        Lv().Lv_BörTemp(u, d) = 25.0f;
      }
  }
  static void Input(int column, int slot, int group, float value) {
    // Input(0, 3, 2, ...) lands in entry 0 + 6 + 16 = 22, and the highest index is 1 + 6 + 24 =
    // 31.
    Bv().Bv_LossisFactor[static_cast<std::size_t>(LossInputIndex(column, slot, group))] = value;
  }
};

struct AbsoluteCase {
  const char* name;
  int spreading, daySplit, weekSplit;
  bool twoDays;
  // a and b together pick the kind: (1, 1) radiators, (1, 2) ventilation heating, (2, 2) cooling,
  // (2, 1) hot water. c counts half degrees, so -10 means -5 degC. U is the user day, and d is 1
  // for day or 2 for night.
  int a, b, c, U, d;
  float want;
};

TEST_F(ClimateSystemLosses, AbsoluteLossOfEachKindSpreadingAndUserDay) {
  Input(0, 0, 0, 10.0f);  // radiator heating, day (or whole day)
  Input(0, 1, 0, 20.0f);  // radiator heating, night
  Input(1, 0, 0, 14.0f);  // radiator heating, holiday
  Input(0, 2, 0, 8.0f);   // cooling
  Input(0, 0, 2, 6.0f);   // ventilation heating
  Input(0, 2, 2, 3.0f);   // hot water, day
  Input(0, 3, 2, 4.0f);   // hot water, night
  // The factor 1000 turns kWh into Wh; without a day split each day part gets half, hence 500. By
  // degree-hours the distance to the set point multiplies in: class -10 is 25 degrees below 20, so
  // 25 x 10 / 1000 x 500 = 125. The week shares 5/7 and 2/7 enter only with two user days.
  const AbsoluteCase cases[] = {
      {"radiator by hours, day", 0, 0, 0, false, 1, 1, 0, 1, 1, 10.0f / 1000 * 500},
      {"radiator by hours, night", 0, 0, 0, false, 1, 1, 0, 1, 2, 10.0f / 2000 * 500},
      {"radiator, night given apart", 0, 1, 0, false, 1, 1, 0, 1, 2, 20.0f / 2000 * 1000},
      {"cooling spreads over the cooling base", 0, 0, 0, false, 2, 2, 0, 1, 1, 8.0f / 400 * 500},
      {"cooling takes the week share of its base", 0, 0, 0, true, 2, 2, 0, 2, 1, 8.0f / 400 * 500 * 2 / 7},
      {"ventilation heating", 0, 0, 0, false, 1, 2, 0, 1, 1, 6.0f / 1000 * 500},
      {"weekday share of user day 1", 0, 0, 0, true, 1, 1, 0, 1, 1, 10.0f / 1000 * 500 * 5 / 7},
      {"holiday reads the weekday input", 0, 0, 0, true, 1, 2, 0, 2, 1, 6.0f / 1000 * 500 * 2 / 7},
      {"holiday input with the week split", 0, 0, 1, true, 1, 1, 0, 2, 1, 14.0f / 1000 * 500 * 2 / 7},
      {"week split ignored with one user day", 0, 0, 1, false, 1, 1, 0, 2, 1, 10.0f / 1000 * 500},
      {"hot water is its input", 0, 0, 0, false, 2, 1, 0, 1, 2, 3.0f},
      {"hot water at night given apart", 1, 1, 0, false, 2, 1, 0, 1, 2, 4.0f},
      {"radiator by degree-hours", 1, 0, 0, false, 1, 1, -10, 1, 1, 25.0f * 10 / 1000 * 500},
      {"radiator above its set point", 1, 0, 0, false, 1, 1, 42, 1, 1, 0.0f},
      {"radiator weekday by degree-hours", 1, 0, 0, true, 1, 1, 0, 1, 1, 20.0f * 10 / 1000 * 500 * 5 / 7},
      {"radiator holiday by degree-hours", 1, 0, 0, true, 1, 1, 0, 2, 1, 20.0f * 10 / 1000 * 500 * 2 / 7},
      {"ventilation weekday by degree-hours", 1, 0, 0, true, 1, 2, 0, 1, 1, 6.0f * 20 / 1000 * 500 * 5 / 7},
      {"cooling holiday by degree-hours", 1, 0, 0, true, 2, 2, 60, 2, 2, 8.0f * 5 / 800 * 500 * 2 / 7},
      {"ventilation above its set point", 1, 0, 0, false, 1, 2, 44, 1, 1, 0.0f},
      {"ventilation by degree-hours", 1, 1, 0, false, 1, 2, 20, 1, 1, 10.0f * 6 / 1000 * 1000},
      {"cooling by degree-hours", 1, 0, 0, false, 2, 2, 60, 1, 2, 5.0f * 8 / 800 * 500},
      {"cooling below its set point", 1, 0, 0, false, 2, 2, 40, 1, 1, 0.0f},
      {"unknown spreading", 2, 0, 0, false, 1, 1, 0, 1, 1, 0.0f},
      {"unknown kind", 0, 0, 0, false, 1, 3, 0, 1, 1, 0.0f},
  };
  for (const AbsoluteCase& k : cases) {
    // Every switch is written for each case, so nothing carries over from the case before.
    Bv().Bv_LossisChoice1 = k.spreading;
    Bv().Bv_LossisChoice2 = k.daySplit;
    Bv().Bv_LossisChoice3 = k.weekSplit;
    runTables().Bl_TwoUserDays = k.twoDays;
    EXPECT_NEAR(AbsoluteLossForClass(k.a, k.b, k.c, k.U, k.d), k.want, 1e-4f) << k.name;
  }
}

TEST_F(ClimateSystemLosses, LossesOffOrZeroBaseGiveNothing) {
  for (float& f : Bv().Bv_LossisFactor) f = 10.0f;
  // Only row 0 is cleared, yet the calls pass user day 1: with one user day the base comes from
  // row 0.
  balanceTables().Lv_LossisHeatBase(0, 1) = 0.0f;
  EXPECT_EQ(AbsoluteLossForClass(1, 1, 0, 1, 1), 0.0f);
  Bv().Bv_LossisChoice1 = 1;
  EXPECT_EQ(AbsoluteLossForClass(1, 2, 0, 1, 1), 0.0f);
  // The night base is still 2000, so the loss is 20 x 10 / 2000 x 500 = 50.
  EXPECT_GT(AbsoluteLossForClass(1, 1, 0, 1, 2), 0.0f);

  Bv().Bv_LossisSet = 0;
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b)
      for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(AbsoluteLossForClass(a, b, -20, 1, d), 0.0f);
        EXPECT_EQ(RelativeLossForClass(a, b, 100.0f, 1, d), 0.0f);
      }
}

// Spread by the bases of the classes in use, a loss adds up over the year to what was entered;
// with two user days each day's classes take it whole and the week weighs them by their days,
// whatever the days and the set points of each.
TEST_F(ClimateSystemLosses, AbsoluteLossAddsUpToTheYearlyInput) {
  balanceTables().Kv_LowestUsedClass.at(0) = -20;
  balanceTables().Kv_HighestUsedClass.at(0) = 60;  // to 30 degC: above the cooling set point
  for (int c = -20; c <= 60; ++c) {
    // Day hours rise from 10 to 90 over the classes while night hours fall from 110 to 30, so
    // bases taken from the wrong day part would spoil the sum.
    runTables().Kv_UserDayHours.at(1, c) = 30.0f + static_cast<float>(c);
    runTables().Kv_UserDayHours.at(2, c) = 90.0f - static_cast<float>(c);
  }
  // User day 2 colder: classes 7..9 degC are above its set points but below user day 1's.
  Lv().Lv_MinTillatenTemp(2, 1) = 7.0f;
  Lv().Lv_MinTillatenTemp(2, 2) = 6.0f;
  Input(0, 0, 0, 12.0f);  // radiators, day or whole day
  Input(0, 1, 0, 4.0f);   // radiators, night
  Input(0, 0, 2, 12.0f);  // supply air, day or whole day
  Input(0, 1, 2, 4.0f);   // supply air, night
  Input(0, 2, 0, 12.0f);  // cooling, day or whole day
  Input(0, 3, 0, 4.0f);   // cooling, night
  struct Kind {
    int a, b;
  } const kinds[] = {{1, 1}, {1, 2}, {2, 2}};
  struct Week {
    bool two;
    float weekdays, holidays;
  } const weeks[] = {{false, 5, 2}, {true, 5, 2}, {true, 7, 0}, {true, 4, 3}};
  for (const Week& week : weeks)
    for (int spreading = 0; spreading <= 1; ++spreading)
      for (int daySplit = 0; daySplit <= 1; ++daySplit)
        for (const Kind& kind : kinds) {
          runTables().Bl_TwoUserDays = week.two;
          Lv().Lv_DaysPerWeek[1] = week.weekdays;
          Lv().Lv_DaysPerWeek[2] = week.holidays;
          Bv().Bv_LossisChoice1 = spreading;
          Bv().Bv_LossisChoice2 = daySplit;
          // Must follow the settings above and precede the losses below, since the bases depend on
          // them and replace those from SetUp.
          SumLossDistributionBases();
          double wh = 0.0;
          for (int u = 1; u <= (week.two ? 2 : 1); ++u) {
            // The loss already carries the week share, so the base must carry it too for this
            // weighting to add up: 5/7 x 12000 + 2/7 x 12000 = 12000. With 7 + 0 days the second
            // share is 0, but the loss must still be finite, as 0 times NaN is NaN.
            const double share = week.two ? Lv().Lv_DaysPerWeek[u] / 7.0 : 1.0;
            for (int c = -20; c <= 60; ++c)
              for (int d = 1; d <= 2; ++d)
                wh += share * AbsoluteLossForClass(kind.a, kind.b, c, u, d) * runTables().Kv_UserDayHours.at(d, c);
          }
          // The whole-day value, or the day's and the night's added; kWh to Wh.
          const double want = daySplit ? (12.0 + 4.0) * 1000.0 : 12.0 * 1000.0;
          // The tolerance is relative, 1.2 Wh on 12000, to allow for float rounding over many
          // classes.
          EXPECT_NEAR(wh, want, want * 1e-4) << "kind (" << kind.a << ", " << kind.b << "), spreading " << spreading
                                             << ", day split " << daySplit << ", days " << week.weekdays << " + "
                                             << week.holidays << (week.two ? "" : " (one user day)");
        }
}

TEST_F(ClimateSystemLosses, RelativeLossTakesTheKindsPercentage) {
  Input(0, 0, 1, 10.0f);  // radiator heating, day
  Input(0, 1, 1, 30.0f);  // radiator heating, night
  Input(1, 0, 1, 50.0f);  // radiator heating, holiday
  Input(0, 2, 1, 5.0f);   // cooling
  Input(0, 0, 3, 20.0f);  // ventilation heating
  Input(0, 3, 3, 40.0f);  // hot water, night
  // The percentage applies to a power of 200, so 10 % gives 20. A holiday gets its full 50 %, 100,
  // with no week share. Night falls back to the day's 10 % unless the day split is on, and an
  // unknown kind gives 0.
  struct Case {
    int daySplit, weekSplit;
    bool twoDays;
    int a, b, U, d;
    float want;
  } const cases[] = {
      {0, 0, false, 1, 1, 1, 2, 20.0f}, {1, 0, false, 1, 1, 1, 2, 60.0f}, {0, 1, true, 1, 1, 2, 1, 100.0f},
      {0, 1, false, 1, 1, 2, 1, 20.0f}, {0, 0, false, 2, 2, 1, 1, 10.0f}, {0, 0, false, 1, 2, 1, 1, 40.0f},
      {1, 0, false, 2, 1, 1, 2, 80.0f}, {0, 0, false, 3, 1, 1, 1, 0.0f},
  };
  for (const Case& k : cases) {
    Bv().Bv_LossisChoice2 = k.daySplit;
    Bv().Bv_LossisChoice3 = k.weekSplit;
    runTables().Bl_TwoUserDays = k.twoDays;
    EXPECT_NEAR(RelativeLossForClass(k.a, k.b, 200.0f, k.U, k.d), k.want, 1e-4f)
        << "kind (" << k.a << ", " << k.b << ") user day " << k.U << " day part " << k.d;
  }
}

}  // namespace
}  // namespace qn7
