// The combination of kept cell results: area zones add by their weights within a time zone, time
// zones add their energies by the share of the week and keep the larger power; the weights are
// never normalised, and a cell without a result or a missing total refuses the whole run.
#include "economy/batch/co_run_combination.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/batch/co_run_setup.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

// A cell whose heat is `energy` Wh/m² and `power` W/m² at its peak.
std::unique_ptr<ResultatClass> Cell(double energy, double power) {
  auto r = std::make_unique<ResultatClass>();
  r->TotalHeat().SetEne(0, energy);
  r->TotalHeat().SetMaxEff(0, power);
  r->ElTotal().SetEne(0, energy / 10);
  return r;
}

struct CoRunCombinationTest : ::testing::Test {
  CoRunCellStore store;
  BvInput bv;
  void Counts(Integer times, Integer areas) {
    bv.Bv_ZonAntalTime = static_cast<Single>(times);
    bv.Bv_ZonAntalArea = static_cast<Single>(areas);
  }
};

TEST_F(CoRunCombinationTest, AreaZonesWeighByTheirModeAndTimeZonesByTheWeek) {
  struct Case {
    const char* name;
    Integer sort;       // AreaSort of both zones
    Single area1, area2;  // Area of the definitions
    Single file1, file2;  // TotArea of the definitions
    Single T;
    double w1, w2, S;
  };
  // File areas 300 and 100 of T = 400: 0.75 and 0.25, S = 400. Percent 60/40 of 1000: 0.6, 0.4,
  // S = 1000. Percent 60/30: 0.6, 0.3, S = 900 (90 % of the building). m² 250/150 of 500: 0.5, 0.3.
  const Case cases[] = {{"file area", 0, 100, 100, 300, 100, 400, 0.75, 0.25, 400},
                        {"percent", 0, 60, 40, 0, 0, 1000, 0.6, 0.4, 1000},
                        {"percent short", 0, 60, 30, 0, 0, 1000, 0.6, 0.3, 900},
                        {"square metres", 1, 250, 150, 0, 0, 500, 0.5, 0.3, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.ClearAll();
    Counts(1, 2);
    bv.Bv_BatchFiler(0, 0).TotArea = c.T;
    bv.Bv_BatchFiler(0, 1) = {0, 0, c.area1, c.sort, {}, 0, {}, c.file1};
    bv.Bv_BatchFiler(0, 2) = {0, 0, c.area2, c.sort, {}, 0, {}, c.file2};
    store.SetResult(1, 1, Cell(1000, 40));
    store.SetResult(1, 2, Cell(2000, 10));
    popt().Batch_minne = false;
    const CoRunCombination out = CombineCoRunCells(bv, store);
    ASSERT_EQ(out.refusal, "");
    EXPECT_TRUE(popt().Batch_minne);
    ResultatClass& C = store.Combined();
    // Within a time zone every quantity adds by weight, powers too: w1·40 + w2·10.
    EXPECT_NEAR(C.TotalHeat().Ene(0), c.w1 * 1000 + c.w2 * 2000, 1e-2);
    EXPECT_NEAR(C.ElTotal().Ene(0), c.w1 * 100 + c.w2 * 200, 1e-3);
    EXPECT_NEAR(C.TotalHeat().MaxEff(0), c.w1 * 40 + c.w2 * 10, 1e-3);
    EXPECT_NEAR(out.S, c.S, 1e-3);
    EXPECT_NEAR(out.zoneAreas[0], c.S, 1e-3);
    EXPECT_NEAR(out.zoneAreas[1] + out.zoneAreas[2], c.S, 1e-3);
  }
}

TEST_F(CoRunCombinationTest, TimeZonesAddEnergiesByTheWeekAndKeepTheLargerPower) {
  // One area zone of 700 m², two time zones of 5 and 2 days: 5/7·1400 + 2/7·700 = 1200 Wh/m²;
  // the power is the larger of 30 and 55.
  Counts(2, 1);
  bv.Bv_BatchFiler(0, 1).TotArea = 700;
  bv.Bv_BatchFiler(1, 0).Time = 5;
  bv.Bv_BatchFiler(2, 0).Time = 2;
  store.SetResult(1, 1, Cell(1400, 30));
  store.SetResult(2, 1, Cell(700, 55));
  const CoRunCombination out = CombineCoRunCells(bv, store);
  ASSERT_EQ(out.refusal, "");
  EXPECT_NEAR(store.Combined().TotalHeat().Ene(0), 1200, 1e-2);
  EXPECT_NEAR(store.Combined().TotalHeat().MaxEff(0), 55, 1e-4);
  EXPECT_EQ(out.S, 700.0f);
  // A second RUN builds the combination anew: the same figures, not twice them.
  ASSERT_EQ(CombineCoRunCells(bv, store).refusal, "");
  EXPECT_NEAR(store.Combined().TotalHeat().Ene(0), 1200, 1e-2);

  // Seven time zones of one day each: every zone enters with 1/7; energy in = energy out.
  Counts(7, 1);
  double expected = 0;
  for (Integer t = 1; t <= 7; ++t) {
    bv.Bv_BatchFiler(t, 0) = {1, 0, 0, 0, {}, 0, {}, 0};
    store.SetResult(t, 1, Cell(100.0 * t, t));
    expected += 100.0 * t / 7;
  }
  ASSERT_EQ(CombineCoRunCells(bv, store).refusal, "");
  EXPECT_NEAR(store.Combined().TotalHeat().Ene(0), expected, 1e-2);  // 400
  EXPECT_NEAR(store.Combined().TotalHeat().MaxEff(0), 7, 1e-5);

  // One cell alone: the combination is the cell's own result.
  Counts(1, 1);
  EXPECT_EQ(CombineCoRunCells(bv, store).refusal, "");
  EXPECT_NEAR(store.Combined().TotalHeat().Ene(0), 100, 1e-3);
}

TEST_F(CoRunCombinationTest, AMissingResultOrTotalRefusesAndKeepsTheLastCombination) {
  Counts(1, 2);
  bv.Bv_BatchFiler(0, 0).TotArea = 400;
  bv.Bv_BatchFiler(0, 1) = {0, 0, 50, 0, {}, 0, {}, 0};
  bv.Bv_BatchFiler(0, 2) = {0, 0, 50, 0, {}, 0, {}, 0};
  store.SetResult(1, 1, Cell(1000, 1));
  store.SetResult(1, 2, Cell(3000, 1));
  ASSERT_EQ(CombineCoRunCells(bv, store).refusal, "");
  const double before = store.Combined().TotalHeat().Ene(0);
  EXPECT_NEAR(before, 2000, 1e-2);
  store.Clear(1, 2);
  EXPECT_NE(CombineCoRunCells(bv, store).refusal, "");
  EXPECT_EQ(store.Combined().TotalHeat().Ene(0), before);
  // m² with no total: refused; percent needs none.
  store.SetResult(1, 2, Cell(3000, 1));
  bv.Bv_BatchFiler(0, 0).TotArea = 0;
  bv.Bv_BatchFiler(0, 1).AreaSort = 1;
  bv.Bv_BatchFiler(0, 2).AreaSort = 1;
  EXPECT_EQ(CombineCoRunCells(bv, store).refusal, "För liten totalarea (0)");
  bv.Bv_BatchFiler(0, 1).AreaSort = 0;
  bv.Bv_BatchFiler(0, 2).AreaSort = 0;
  EXPECT_EQ(CombineCoRunCells(bv, store).refusal, "");
  // Slots outside 0..10 are refused.
  EXPECT_THROW(store.Result(11, 1), RuntimeError);
  EXPECT_FALSE(store.Has(-1, 0));
}

}  // namespace
}  // namespace qn7
