#include "calc/regulation_result.h"

#include <gtest/gtest.h>

#include "calc/result_summing.h"
#include "calc/run_closing.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr ResultPart kPrimaryParts[] = {ResultPart::PrimEnergy_Radiator, ResultPart::PrimEnergy_Ventilation,
                                        ResultPart::PrimEnergy_Hotwater, ResultPart::PrimEnergy_Total,
                                        ResultPart::PrimEnergy_SolarCollector};

// Combined sums (kWh) of a heat supply on 200 m²: fuel bought (kind 3) by all units for
// radiators 10, ventilation 20, hot water 30, all uses 60, and heat produced (kind 2) by the
// solar collectors 4, each times the period number + 1. Decoys in the neighbouring kinds and
// rows show a sum read from the wrong place.
class RegulationResult : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 200.0f;
    for (int p = 0; p <= 2; ++p) {
      const Single n = static_cast<Single>(p + 1);
      for (int use = 0; use <= 3; ++use) {
        supply.Combined.at(0, use, p, 3) = n * (use == 0 ? 60.0f : 10.0f * use);
        supply.Combined.at(0, use, p, 2) = -1000.0f;
        supply.Combined.at(-2, use, p, 3) = -2000.0f;
        supply.Combined.at(-1, use, p, 3) = -3000.0f;
      }
      supply.Combined.at(-2, 0, p, 2) = 4.0f * n;
    }
    // What an earlier step may have left in the powers.
    for (const ResultPart part : kPrimaryParts)
      for (int p = 0; p <= 2; ++p) {
        YearResult().Part(part).SetEff(p, 7.0);
        YearResult().Part(part).SetMaxEff(p, 8.0);
      }
  }
  void TearDown() override {
    runClosingLinks() = RunClosingLinks{};
    resultSummingHooks() = ResultSummingHooks{};
    StateTest::TearDown();
  }

  static Single Energy(int i, int p) { return YearResult().Part(kPrimaryParts[i]).Ene(p); }

  Primärenergi supply;
};

TEST_F(RegulationResult, PrimaryEnergyPerUseIsTheCombinedSumPerFloorAreaInWh) {
  StoreRegulationResult(&supply);
  // Period p: radiators 10 (p+1) kWh / 200 m² x 1000 = 50 (p+1) Wh/m², ventilation 100 (p+1),
  // hot water 150 (p+1), all uses 300 (p+1), solar collectors 4 (p+1) / 200 x 1000 = 20 (p+1).
  const Single expected[] = {50, 100, 150, 300, 20};
  for (int p = 0; p <= 2; ++p) {
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(testing::Message() << "component " << i << " period " << p);
      EXPECT_EQ(Energy(i, p), expected[i] * static_cast<Single>(p + 1));
      EXPECT_EQ(YearResult().Part(kPrimaryParts[i]).Eff(p), 0.0f);
      EXPECT_EQ(YearResult().Part(kPrimaryParts[i]).MaxEff(p), 0.0f);
    }
  }
}

// Heat no unit delivered is bought as direct electricity: each use's bought energy carries its
// share, as the regulation's figure counts it; the solar collectors' heat does not.
TEST_F(RegulationResult, UncoveredHeatIsBoughtEnergyOfItsUse) {
  // Uncovered (kWh) by period p: radiators 2 (p+1), ventilation 4 (p+1), hot water 0, all 6 (p+1).
  for (int p = 0; p <= 2; ++p) {
    const Single n = static_cast<Single>(p + 1);
    supply.UncoveredHeatEnergy.at(p, 1) = 2.0f * n;
    supply.UncoveredHeatEnergy.at(p, 2) = 4.0f * n;
    supply.UncoveredHeatEnergy.at(p, 3) = 0.0f;
    supply.UncoveredHeatEnergy.at(p, 0) = 6.0f * n;
  }
  StoreRegulationResult(&supply);
  // (10 + 2) (p+1) / 200 x 1000 = 60 (p+1); (20 + 4) -> 120; 30 -> 150; (60 + 6) -> 330; 20.
  const Single expected[] = {60, 120, 150, 330, 20};
  for (int p = 0; p <= 2; ++p)
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(testing::Message() << "component " << i << " period " << p);
      EXPECT_FLOAT_EQ(Energy(i, p), expected[i] * static_cast<Single>(p + 1));
    }
  // A supply of no unit at all: the block is the uncovered heat alone, not 0.
  supply.Combined.Fill(0.0f);
  StoreRegulationResult(&supply);
  EXPECT_FLOAT_EQ(Energy(0, 0), 10.0f);  // 2 / 200 x 1000
  EXPECT_FLOAT_EQ(Energy(3, 0), 30.0f);  // 6 / 200 x 1000
}

TEST_F(RegulationResult, DoublingTheFloorAreaHalvesEveryComponent) {
  StoreRegulationResult(&supply);
  Single before[5][3];
  for (int i = 0; i < 5; ++i)
    for (int p = 0; p <= 2; ++p) before[i][p] = Energy(i, p);
  Bv().Bv_Totalyta = 400.0f;
  StoreRegulationResult(&supply);
  for (int i = 0; i < 5; ++i)
    for (int p = 0; p <= 2; ++p) EXPECT_EQ(Energy(i, p), before[i][p] / 2.0f) << i << " " << p;
}

TEST_F(RegulationResult, WithoutSolarCollectorsOrHeatSupplyTheirShareIs0) {
  for (int p = 0; p <= 2; ++p) supply.Combined.at(-2, 0, p, 2) = 0.0f;
  StoreRegulationResult(&supply);
  for (int p = 0; p <= 2; ++p) EXPECT_EQ(Energy(4, p), 0.0f);
  EXPECT_EQ(Energy(3, 0), 300.0f);

  StoreRegulationResult(nullptr);
  for (int i = 0; i < 5; ++i)
    for (int p = 0; p <= 2; ++p) EXPECT_EQ(Energy(i, p), 0.0f) << i << " " << p;
}

// The BBR component's slots carry the specific energy use, the version and the requirement.
TEST_F(RegulationResult, TheRegulationFiguresGoIntoTheBbrSlots) {
  runClosingLinks().RegulationFigures = [] {
    return RegulationCheckFigures{Variant(87.25), 24.0f, Variant(static_cast<Integer>(90))};
  };
  StoreRegulationResult(&supply);
  EXPECT_EQ(YearResult().BBR().Ene(0), 87.25f);
  EXPECT_EQ(YearResult().BBR().Ene(1), 24.0f);
  EXPECT_EQ(YearResult().BBR().Ene(2), 90.0f);
}

TEST_F(RegulationResult, WithoutTheRegulationLinkTheBbrComponentIsNotWritten) {
  // The program installs the link; without it:
  runClosingLinks().RegulationFigures = nullptr;
  YearResult().BBR().SetEne(1, 5.0);
  StoreRegulationResult(&supply);
  EXPECT_EQ(YearResult().BBR().Ene(0), 0.0f);
  EXPECT_EQ(YearResult().BBR().Ene(1), 5.0f);
}

// A floor area of 0 fails as the classic division does (11; 6 for 0 / 0) and the year result,
// the regulation figures included, stays as it was.
TEST_F(RegulationResult, AZeroFloorAreaFailsAndLeavesTheYearResult) {
  runClosingLinks().RegulationFigures = [] { return RegulationCheckFigures{Variant(1.0), 1.0f, Variant(1.0)}; };
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { StoreRegulationResult(&supply); }), 11);
  EXPECT_EQ(test::ErrorNumberOf([&] { StoreRegulationResult(nullptr); }), 6);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Energy(i, 0), 0.0f);
    EXPECT_EQ(YearResult().Part(kPrimaryParts[i]).Eff(1), 7.0f);
    EXPECT_EQ(YearResult().Part(kPrimaryParts[i]).MaxEff(2), 8.0f);
  }
  EXPECT_EQ(YearResult().BBR().Ene(0), 0.0f);
}

// A regulation figure that is no number fails before anything is written.
TEST_F(RegulationResult, AFigureThatIsNoNumberFailsAndLeavesTheYearResult) {
  runClosingLinks().RegulationFigures = [] { return RegulationCheckFigures{Variant("-"), 24.0f, Variant(1.0)}; };
  EXPECT_EQ(test::ErrorNumberOf([&] { StoreRegulationResult(&supply); }), 13);
  EXPECT_EQ(Energy(3, 0), 0.0f);
  EXPECT_EQ(YearResult().BBR().Ene(1), 0.0f);
}

TEST_F(RegulationResult, AHookInstalledForTheStepRunsInItsPlace) {
  int calls = 0;
  resultSummingHooks().storeRegulationResult = [&] { ++calls; };
  StoreRegulationResult(&supply);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Energy(3, 0), 0.0f);
  EXPECT_EQ(YearResult().Part(kPrimaryParts[3]).Eff(0), 7.0f);
}

}  // namespace
}  // namespace qn7
