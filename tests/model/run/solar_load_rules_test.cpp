// The storage-class rule at its limits, the internal-shade weight that hands a direction to the
// no-storage class, and the two fills on a working copy that leave the program's factors alone.
#include "model/run/solar_load_rules.h"

#include <gtest/gtest.h>

#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using SolarLoadRules = test::StateTest;

TEST_F(SolarLoadRules, StorageClassAtTheLimitsAndTheShadeWeight) {
  struct Case {
    double storage;
    double weight;
    Integer building;
    Integer dominant;
  };
  const Case cases[] = {
      {299999, 0.0, 1, 1}, {300000, 0.5, 2, 2}, {1250000, 0.0, 2, 2}, {1250001, 0.0, 3, 3},
      {1250001, 0.51, 3, 0}, {0, 0.6, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildingStorageClass(c.storage), c.building) << c.storage;
    EXPECT_EQ(DominantStorageClass(c.storage, c.weight), c.dominant) << c.storage << " " << c.weight;
  }
}

TEST_F(SolarLoadRules, OlderFillPutsOneShareInEveryBandAndKeepsTheFactors) {
  SolarLoadDistributionTable table;
  FillSolarLoadTable(table);
  SolarStorageFactorTable factors;
  factors.at(2, 1) = 0.7f;
  const SolarStorageFactorTable before = factors;
  FillFromOlderAlgorithm(table);
  for (int band = 0; band <= 9; ++band) {
    EXPECT_EQ(table.at(2, 1, 2, 0, band), 83) << band;  // no storage, south
    EXPECT_EQ(table.at(1, 2, 1, 1, band), 68) << band;  // light, east
    EXPECT_EQ(table.at(1, 0, 1, 3, band), 65) << band;  // the spare column takes the horizontal share
  }
  EXPECT_EQ(factors, before);
}

TEST_F(SolarLoadRules, DefaultsGoIntoTheCopyOnlyAndClearTheSpareColumn) {
  SolarLoadDistributionTable defaults;
  FillSolarLoadTable(defaults);
  runTables().Pv_SolStorageFac.at(3, 2) = 0.9f;
  const SolarStorageFactorTable program = runTables().Pv_SolStorageFac;
  SolarLoadDistributionTable table;
  FillFromOlderAlgorithm(table);
  SolarStorageFactorTable factors;
  FillWithDefaults(table, factors);
  for (int d = 0; d <= 5; ++d) {
    EXPECT_FLOAT_EQ(factors.at(0, d), 0.0f);
    EXPECT_FLOAT_EQ(factors.at(1, d), 0.0f);
    EXPECT_FLOAT_EQ(factors.at(2, d), 0.1f);
    EXPECT_FLOAT_EQ(factors.at(3, d), 0.5f);
  }
  for (int band = 0; band <= 9; ++band) EXPECT_EQ(table.at(1, 0, 1, 2, band), 0);
  EXPECT_EQ(table, defaults);
  EXPECT_EQ(runTables().Pv_SolStorageFac, program);
}

}  // namespace
}  // namespace qn7
