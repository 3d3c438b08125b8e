#include "calc/balance_rows.h"

#include <gtest/gtest.h>

#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BalanceRows : public test::StateTest {
 protected:
  // The first result set makes the project, whose defaults set the user day: made before a test
  // sets it.
  void SetUp() override {
    StateTest::SetUp();
    YearResult();
  }
};

struct BalanceRowCase {
  Integer row;
  FysikalClass& (*record)(ResultatClass&);
  Integer sign;
};

FysikalClass& TransmissionOf(ResultatClass& s, int part) { return s.Transmission(1, part); }

TEST_F(BalanceRows, EachRowNamesItsComponentAndSign) {
  const BalanceRowCase cases[] = {
      {1, [](ResultatClass& s) -> FysikalClass& { return s.HeatRad(); }, 1},
      {2, [](ResultatClass& s) -> FysikalClass& { return s.HeatBatt(); }, 1},
      {3, [](ResultatClass& s) -> FysikalClass& { return s.SolarPart(); }, 1},
      {4, [](ResultatClass& s) -> FysikalClass& { return s.PersonPart(); }, 1},
      {5, [](ResultatClass& s) -> FysikalClass& { return s.FanPart(); }, 1},
      {6, [](ResultatClass& s) -> FysikalClass& { return s.AuxPart(); }, 1},
      {7, [](ResultatClass& s) -> FysikalClass& { return s.LightPart(); }, 1},
      {8, [](ResultatClass& s) -> FysikalClass& { return s.CoolBatt(); }, -1},
      {9, [](ResultatClass& s) -> FysikalClass& { return s.CoolMachWater(); }, -1},
      {10, [](ResultatClass& s) -> FysikalClass& { return s.CoolMachWaterFree(); }, -1},
      {11, [](ResultatClass& s) -> FysikalClass& { return TransmissionOf(s, 6); }, -1},
      {12, [](ResultatClass& s) -> FysikalClass& { return TransmissionOf(s, 11); }, -1},
      {13, [](ResultatClass& s) -> FysikalClass& { return TransmissionOf(s, 16); }, -1},
      {14, [](ResultatClass& s) -> FysikalClass& { return TransmissionOf(s, 24); }, -1},
      {15, [](ResultatClass& s) -> FysikalClass& { return TransmissionOf(s, 1); }, -1},
      {16, [](ResultatClass& s) -> FysikalClass& { return s.Vent(1); }, -1},
      {17, [](ResultatClass& s) -> FysikalClass& { return s.OfriVent(1); }, -1},
      // Any other number: the ground slab, with the sign +1.
      {0, [](ResultatClass& s) -> FysikalClass& { return TransmissionOf(s, 1); }, 1},
      {18, [](ResultatClass& s) -> FysikalClass& { return TransmissionOf(s, 1); }, 1},
      {-3, [](ResultatClass& s) -> FysikalClass& { return TransmissionOf(s, 1); }, 1},
  };
  for (const BalanceRowCase& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(&GetBalanceComponent(c.row), &c.record(YearResult()));
    EXPECT_EQ(BalanceRowSign(c.row), c.sign);
  }
  // The record itself: a change through it is a change of the year result.
  GetBalanceComponent(12).SetEne(0, 42.0);
  EXPECT_EQ(YearResult().Transmission(1, 11).Ene(0), 42.0f);
  // Sub-part 2 of a heat-loss row, for the monthly balance.
  EXPECT_EQ(&BalanceRowRecord(YearResult(), 16, 2), &YearResult().Vent(2));
  EXPECT_EQ(&BalanceRowRecord(YearResult(), 13, 2), &YearResult().Transmission(2, 16));
}

// Gains 1, 2, 4, ... 64; cooling 128, 256, 512; heat lost 1024 ... 65536 (sub-part 1) and heat
// gained through the same paths 3 each (sub-part 2), each times (period + 1), so every sum is
// exact and a missing, doubled or wrongly signed term shows.
void FillBalanceRows(ResultatClass& set, Single scale = 1.0f) {
  for (int p = 0; p < 3; ++p) {
    const Single f = scale * static_cast<Single>(p + 1);
    for (Integer row = 1; row <= 17; ++row)
      BalanceRowRecord(set, row, 1).SetEne(p, f * static_cast<Single>(1 << (row - 1)));
    for (Integer row = 11; row <= 17; ++row) BalanceRowRecord(set, row, 2).SetEne(p, f * 3.0f);
  }
}

// Heat gained through a loss path is heat the year received, as in a month: the year's losses
// are its cooling and its heat lost less what the same paths brought in.
TEST_F(BalanceRows, YearSumsCountGainsWholeAndLossesNegativeNetOfTheHeatGainedThroughThem) {
  FillBalanceRows(YearResult());
  for (Integer p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    const Single f = static_cast<Single>(p + 1);
    EXPECT_EQ(BalanceGainsTotal(p), f * 127.0f);  // 2^7 - 1
    // Cooling 896 and heat lost 130048 (2^17 - 1 less the gains), gained 7 x 3.
    EXPECT_EQ(BalanceLossesTotal(p), -f * (131071.0f - 127.0f) + f * 21.0f);
  }
  EXPECT_EQ(BalanceGainsTotal(3), 0.0f);  // no such period
}

TEST_F(BalanceRows, AnEmptyYearIsBalanced) {
  EXPECT_EQ(BalanceGainsTotal(0), 0.0f);
  EXPECT_EQ(BalanceLossesTotal(0), 0.0f);
  EXPECT_EQ(BalanceGainsTotal(0) + BalanceLossesTotal(0), 0.0f);
}

// The month of the week: user day 1's set, and user day 2's when the run has two (each already
// weighted by its days per week), whichever user day was calculated last.
TEST_F(BalanceRows, MonthSumsReadTheWeekAndNetTheLossSubParts) {
  FillBalanceRows(MonthResults(1, 4), 100.0f);
  FillBalanceRows(MonthResults(2, 4));
  FillBalanceRows(YearResult(), 1000.0f);
  struct Case {
    bool twoUserDays;
    Integer lastUserDay;
    Single scale;  // user day 1 x 100, plus user day 2 x 1 with two user days
  };
  for (const Case c : {Case{true, 1, 101.0f}, Case{true, 2, 101.0f}, Case{false, 2, 100.0f}}) {
    runTables().Bl_TwoUserDays = c.twoUserDays;
    runTables().USERDAY_I = c.lastUserDay;
    for (Integer p = 0; p < 3; ++p) {
      SCOPED_TRACE(testing::Message() << c.twoUserDays << " " << c.lastUserDay << " " << p);
      const Single f = c.scale * static_cast<Single>(p + 1);
      EXPECT_EQ(BalanceGainsForMonth(p, 4), f * 127.0f);
      // Cooling 896; heat lost 1024 + ... + 65536 = 130048, gained 7 x 3.
      EXPECT_EQ(BalanceLossesForMonth(p, 4), -f * 896.0f + f * (21.0f - 130048.0f));
    }
  }
}

TEST_F(BalanceRows, AMonthWhoseLossSubPartsAreEqualLosesOnlyItsCooling) {
  ResultatClass& set = MonthResults(1, 7);
  FillBalanceRows(set);
  for (Integer row = 11; row <= 17; ++row)
    for (int p = 0; p < 3; ++p) BalanceRowRecord(set, row, 2).SetEne(p, BalanceRowRecord(set, row, 1).Ene(p));
  EXPECT_EQ(BalanceLossesForMonth(0, 7), -896.0f);
}

TEST_F(BalanceRows, AMonthNeverMadeIsMadeAndGivesZero) {
  runTables().Bl_TwoUserDays = true;
  ASSERT_FALSE(MonthResultsTable().has(2, 12));
  EXPECT_EQ(BalanceGainsForMonth(0, 12), 0.0f);
  EXPECT_TRUE(MonthResultsTable().has(2, 12));
  EXPECT_EQ(BalanceLossesForMonth(1, 11), 0.0f);
  EXPECT_EQ(BalanceGainsForMonth(2, 10), 0.0f);
  EXPECT_TRUE(MonthResultsTable().has(2, 10));
}

}  // namespace
}  // namespace qn7
