// How an ordinary unit or a solar collector takes its share of the remaining demand. Expected
// values are worked out by hand; the comments give the arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/supply/production_unit.h"

namespace qn7 {
namespace {

struct DistrubCase {
  std::string name;
  Integer connect;
  Integer heaterType;
  Integer powerLimited;
  Single powerAvailable;
  std::vector<std::pair<int, int>> marked;  // (level, kind) set to 1 in Prior
  Single need[2][3];                        // part 1..2 by kind 1..3
  Single wantGiven[2][3];
};

DemandMatrix DistrubMatrixOf(const Single v[2][3]) {
  DemandMatrix m;
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 3; ++k) m(p, k) = v[p - 1][k - 1];
  return m;
}

// The case distributed by `unit` (its use boxes as the caller left them) and checked.
void ExpectTheCase(const DistrubCase& c, PrimärEnergiUnits& unit) {
  unit.Connect = c.connect;
  unit.Heater_TypeNr = c.heaterType;
  unit.Prior.Fill(0);
  for (auto [level, kind] : c.marked) unit.Prior(level, kind) = 1;

  DemandMatrix need = DistrubMatrixOf(c.need);
  const DemandMatrix before = need;
  DemandMatrix given{};
  DemandMatrix fuel;
  fuel.Fill(99.0f);  // the caller does not clear it
  const Single divisor = 0.5f;
  unit.Distrub(c.powerLimited, c.powerAvailable, divisor, unit.Prior, need, given, fuel);

  for (int p = 1; p <= 2; ++p) {
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE("part " + std::to_string(p) + " kind " + std::to_string(k));
      EXPECT_NEAR(given(p, k), c.wantGiven[p - 1][k - 1], 1e-4);
      EXPECT_NEAR(need(p, k), before(p, k) - c.wantGiven[p - 1][k - 1], 1e-4);
      // A collector buys nothing; any other unit buys delivered / divisor.
      EXPECT_NEAR(fuel(p, k), c.heaterType == 3 ? 0.0f : c.wantGiven[p - 1][k - 1] / divisor, 1e-4);
    }
  }
}

class UnitDistrubCases : public ::testing::TestWithParam<DistrubCase> {};

TEST_P(UnitDistrubCases, DeliversAndLeavesTheRest) {
  PrimärEnergiUnits unit;
  ExpectTheCase(GetParam(), unit);
}

// A use whose box is off gets nothing of the unit, whatever its priorities and work mode say, and
// its demand is left for the next unit; the other uses are served as the branch serves them.
TEST(UnitDistrub, GivesAUseWhoseBoxIsOffNothing) {
  struct BoxCase {
    DistrubCase c;
    Integer doRad, doVent, doWater;
  };
  const BoxCase cases[] = {
      // No limit, the pair together: the hot water, marked first, is left.
      {{"PairWithoutHotWater", 12, 1, 0, 0.0f, {{1, 1}, {1, 2}, {1, 3}}, {{5, 4, 3}, {2, 1, 1}}, {{5, 4, 0}, {2, 1, 0}}},
       1, 1, 0},
      // All three together on one mark: the two uses served.
      {{"AllThreeWithoutHotWater", 123, 1, 0, 0.0f, {{2, 2}}, {{5, 4, 3}, {2, 1, 1}}, {{5, 4, 0}, {2, 1, 0}}}, 1, 1, 0},
      // The pair together, the radiators' box off: the supply air alone.
      {{"PairWithoutRadiators", 12, 1, 0, 0.0f, {{1, 1}, {1, 2}, {1, 3}}, {{5, 4, 3}, {2, 1, 1}}, {{0, 4, 3}, {0, 1, 1}}},
       0, 1, 1},
      // Power 5, all first: by day the served need 8 + 4 = 12 > 5 shares 5/12 (3.3333, 1.6667), the
      // power and no more, and no hot water (which got 4 x 5/12 = 1.6667 more, 6.67 kW in all); by
      // night 2 + 1 = 3 < 5 is covered in full.
      {{"ShareWithoutHotWater", 1, 1, 1, 5.0f, {{1, 1}, {1, 2}, {1, 3}}, {{8, 4, 4}, {2, 1, 1}},
        {{3.333333f, 1.666667f, 0}, {2, 1, 0}}},
       1, 1, 0},
      // Power 10, hot water first and the pair second: the hot water's level has nothing to give,
      // the pair's 12 > 10 shares 10/12 (6.6667, 3.3333); by night 3 < 10 in full.
      {{"LevelsWithoutHotWater", 1, 1, 1, 10.0f, {{1, 3}, {2, 1}, {2, 2}}, {{8, 4, 3}, {2, 1, 1}},
        {{6.666667f, 3.333333f, 0}, {2, 1, 0}}},
       1, 1, 0},
  };
  for (const BoxCase& b : cases) {
    SCOPED_TRACE(b.c.name);
    PrimärEnergiUnits unit;
    unit.DoRad = b.doRad;
    unit.DoVent = b.doVent;
    unit.DoWater = b.doWater;
    ExpectTheCase(b.c, unit);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Branches, UnitDistrubCases,
    ::testing::Values(
        // No limit, kinds apart: only hot water is marked (at level 2), so only it is covered.
        DistrubCase{"SeparateKindsCoverMarkedOnly", 1, 1, 0, 0.0f, {{2, 3}},
                    {{5, 4, 3}, {2, 1, 1}}, {{0, 0, 3}, {0, 0, 1}}},
        // No limit, radiators and ventilation together: radiators marked at level 3 bring ventilation.
        DistrubCase{"PairCoveredTogether", 12, 1, 0, 0.0f, {{3, 1}},
                    {{5, 4, 3}, {2, 1, 1}}, {{5, 4, 0}, {2, 1, 0}}},
        // All three together: one mark anywhere covers every kind.
        DistrubCase{"AllThreeTogether", 123, 1, 0, 0.0f, {{2, 2}},
                    {{5, 4, 3}, {2, 1, 1}}, {{5, 4, 3}, {2, 1, 1}}},
        // Switched off: nothing.
        DistrubCase{"SwitchedOff", 0, 1, 0, 0.0f, {{1, 1}, {1, 2}, {1, 3}},
                    {{5, 4, 3}, {2, 1, 1}}, {{0, 0, 0}, {0, 0, 0}}},
        // Power above the need: ample, even with the limit on.
        DistrubCase{"AmplePowerWithLimit", 1, 1, 1, 100.0f, {{1, 1}},
                    {{5, 4, 3}, {2, 1, 1}}, {{5, 0, 0}, {2, 0, 0}}},
        // All three first priorities, power 5 in every hour: by day the need of 16 > 5, so every
        // entry gets 5/16 of its need (8 x 5/16 = 2.5, 4 x 5/16 = 1.25); by night 4 < 5 is
        // covered in full. The night's spare kilowatt is no power for the day.
        DistrubCase{"ProportionalShare", 1, 1, 1, 5.0f, {{1, 1}, {1, 2}, {1, 3}},
                    {{8, 4, 4}, {2, 1, 1}}, {{2.5f, 1.25f, 1.25f}, {2, 1, 1}}},
        // Level 1 hot water 3 (R = 7), level 2 radiators and ventilation 12 > 7: share 7/12, so
        // 8 x 7/12 = 4.6667 and 4 x 7/12 = 2.3333; part 2 starts again at 10 and covers 2 + 1.
        DistrubCase{"PriorityLevels", 1, 1, 1, 10.0f, {{1, 3}, {2, 1}, {2, 2}},
                    {{8, 4, 3}, {2, 1, 0}}, {{4.666667f, 2.333333f, 3}, {2, 1, 0}}},
        // A kind partly served at level 1 is not served again at level 2: radiators 8 at level 1
        // get 6/8 (6 left of 8), ventilation (level 2 only) gets the 0 that is left.
        DistrubCase{"PartialShareNotServedAgain", 1, 1, 1, 6.0f, {{1, 1}, {2, 1}, {2, 2}},
                    {{8, 4, 0}, {0, 0, 0}}, {{6, 0, 0}, {0, 0, 0}}},
        // Power equal to the need is not ample: all first priorities give the levels (share 1).
        DistrubCase{"EqualPowerIsLevels", 1, 1, 1, 12.0f, {{1, 1}, {1, 2}, {1, 3}},
                    {{5, 4, 3}, {0, 0, 0}}, {{5, 4, 3}, {0, 0, 0}}},
        // Limited and nothing marked at level 1: by day (12 > 5) nothing, even with later levels
        // marked; by night the power is ample (4 < 5) and the marked kinds are covered in full.
        DistrubCase{"NoFirstLevelNothing", 1, 1, 1, 5.0f, {{2, 1}, {3, 2}},
                    {{5, 4, 3}, {2, 1, 1}}, {{0, 0, 0}, {2, 1, 0}}},
        // A collector follows the same rules and reports no fuel.
        DistrubCase{"CollectorNoFuel", 1, 3, 1, 5.0f, {{1, 1}, {1, 2}, {1, 3}},
                    {{8, 4, 4}, {2, 1, 1}}, {{2.5f, 1.25f, 1.25f}, {2, 1, 1}}}),
    [](const ::testing::TestParamInfo<DistrubCase>& info) { return info.param.name; });

}  // namespace
}  // namespace qn7
