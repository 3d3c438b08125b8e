#include "calc/solar_factors.h"

#include <gtest/gtest.h>

#include "model/climate/climate_class.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// South (direction 1), direct radiation, summer: band b of storage class k holds 10 b + k for
// every band, so an interpolated value shows both the latitude and the class.
class SolarFactors : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    SolarLoadDistributionTable& lat = Pv().Pv_SolLastFlyttningFacLat;
    for (int kind = 1; kind <= 2; ++kind)
      for (int d = 0; d <= 5; ++d)
        for (int s = 1; s <= 2; ++s)
          for (int k = 0; k <= 3; ++k)
            for (int b = 0; b <= 9; ++b) lat.at(kind, d, s, k, b) = static_cast<Integer>(10 * b + k + (kind == 2 ? 1 : 0));
    // Winter rows of the south: 50 in every band and class.
    for (int kind = 1; kind <= 2; ++kind)
      for (int k = 0; k <= 3; ++k)
        for (int b = 0; b <= 9; ++b) lat.at(kind, 1, 2, k, b) = 50;
  }
  static Single Fac(int kind, int d, int season, int k) { return Pv().Pv_SolLastFlyttningFac.at(kind, d, season, k); }
  static Single N(int kind, int d, int season) { return Pv().Pv_SolLastFlyttningFacN.at(kind, d, season); }
};

TEST_F(SolarFactors, InterpolatesTheTableToTheSiteLatitude) {
  struct Case {
    float latitude;
    float expected;  // direct, summer, class 2
  };
  const Case cases[] = {
      {55.f, 57.f},    // halfway between band 5 (52) and band 6 (62)
      {80.f, 82.f},    // exactly on band 8: bands 8 and 7, the band-8 value
      {80.5f, 82.5f},  // just above: between bands 8 and 9
      {95.f, 92.f},    // beyond the table: band 9
      {0.5f, 2.5f},    // between bands 0 and 1
      {0.f, 2.f},      // at or south of the equator: band 0 (our choice; the table has nothing below)
      {-20.f, 2.f},
  };
  for (const Case& c : cases) {
    MyClimate().Latitude = c.latitude;
    SetSolarFactorsForLatitude();
    EXPECT_NEAR(Fac(1, 1, 1, 2), c.expected, 1e-4f) << c.latitude;
    EXPECT_NEAR(Fac(2, 3, 1, 0), c.expected - 2.f + 1.f, 1e-4f) << c.latitude;  // diffuse, west, class 0
  }
}

TEST_F(SolarFactors, TheStorageColumnFollowsTheInternalMassAndShadeWeighsInTheNoStorageColumn) {
  MyClimate().Latitude = 60.f;  // band 6: direct summer south holds 60 + k
  struct Case {
    float mass;
    float share;  // storage column's day share, direct
  };
  const Case cases[] = {
      {0.f, 0.61f},        {299999.f, 0.61f},  {300000.f, 0.62f}, {1250000.f, 0.62f},
      {1250001.f, 0.63f},  {4000000.f, 0.63f}, {4000001.f, 0.5f},  // beyond the table: a half
  };
  for (const Case& c : cases) {
    Lv().Lv_MaxStoreEffekt = c.mass;
    runTables().Pv_SolarShadeWeight.at(1) = 0.f;
    SetSolarFactorsForLatitude();
    EXPECT_NEAR(N(1, 1, 1), c.share, 1e-6f) << c.mass;
    // Drawn curtains everywhere: the no-storage column (60 %) whatever the mass.
    runTables().Pv_SolarShadeWeight.at(1) = 1.f;
    SetSolarFactorsForLatitude();
    EXPECT_NEAR(N(1, 1, 1), 0.60f, 1e-6f) << c.mass;
  }
  // Half shaded, normal building: 0.5 x 0.62 + 0.5 x 0.60.
  Lv().Lv_MaxStoreEffekt = 500000.f;
  runTables().Pv_SolarShadeWeight.at(1) = 0.5f;
  SetSolarFactorsForLatitude();
  EXPECT_NEAR(N(1, 1, 1), 0.61f, 1e-6f);
  // Season 0 is winter less summer: 0.5 - 0.61.
  EXPECT_NEAR(N(1, 1, 0), -0.11f, 1e-6f);
}

TEST_F(SolarFactors, TheRoofTakesTheHorizontalValues) {
  MyClimate().Latitude = 57.f;
  Pv().Pv_SolLastFlyttningFacLat.at(1, 5, 1, 2, 5) = 90;
  Pv().Pv_SolLastFlyttningFacLat.at(1, 5, 1, 2, 6) = 20;
  Lv().Lv_MaxStoreEffekt = 500000.f;
  Pv().Pv_SolLastFlyttningFacN.at(1, 0, 0) = 7.f;
  SetSolarFactorsForLatitude();
  EXPECT_NEAR(Fac(1, 0, 1, 2), 41.f, 1e-4f);  // 90 + 0.7 x (20 - 90)
  EXPECT_EQ(Fac(1, 0, 1, 2), Fac(1, 5, 1, 2));
  EXPECT_NEAR(N(1, 0, 1), 0.41f, 1e-6f);
  EXPECT_EQ(N(1, 0, 2), N(1, 5, 2));
  EXPECT_EQ(N(1, 0, 0), 7.f);  // left as it was
}

TEST_F(SolarFactors, TheOlderRuleGivesOneShareADirectionByTheBandOfTheMass) {
  struct Case {
    float mass;
    float shade;
    float south;  // Pv_SolLastFlyttning(1)
  };
  const Case cases[] = {
      {0.f, 0.5f, 0.89f},         // Min(0.9, 0.75 + 0.1 + 0.08 x 0.5)
      {0.f, 1.f, 0.9f},           // capped
      {50000.f, 0.f, 0.80f},      // 0.75 + (0.1 - 0.05)
      {99000.f, 1.f, 0.83f},      // second band: no cap, 0.75 + 0.08
      {300000.f, 1.f, 0.83f},     // 0.68 + 0.15
      {2020000.f, 1.f, 0.83f},    // 0.66 + 0.17
      {4000000.f, 0.f, 0.60f},    // Max(0.5, 0.66 - 2 x 0.03)
      {10000000.f, 0.f, 0.51f},   // 0.66 - 5 x 0.03
      {20000000.f, 0.f, 0.5f},    // floor
  };
  for (const Case& c : cases) {
    Lv().Lv_MaxStoreEffekt = c.mass;
    runTables().Pv_SolarShadeWeight.at(1) = c.shade;
    SetSolarFactorsForLatitude();
    EXPECT_NEAR(Pv().Pv_SolLastFlyttning.at(1), c.south, 1e-6f) << c.mass << " " << c.shade;
  }
  // West has its own figures: 0.55 + 0.26 x 1 for a normal building.
  Lv().Lv_MaxStoreEffekt = 500000.f;
  runTables().Pv_SolarShadeWeight.at(3) = 1.f;
  SetSolarFactorsForLatitude();
  EXPECT_NEAR(Pv().Pv_SolLastFlyttning.at(3), 0.81f, 1e-6f);
}

TEST_F(SolarFactors, TheHookRunsInsteadWhenSet) {
  int calls = 0;
  solarFactorsHook() = [&calls] { ++calls; };
  Pv().Pv_SolLastFlyttningFac.at(1, 1, 1, 2) = -1.f;
  SetSolarFactorsForLatitude();
  solarFactorsHook() = nullptr;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Fac(1, 1, 1, 2), -1.f);
}

}  // namespace
}  // namespace qn7
