/*
 * Picks the storage class and the fixed daytime share for a building, and overwrites a whole
 * solar-load table for the caller; the default fill passes through the program-wide storage
 * factors on the way and has to put them back.
 */
#include "model/run/solar_load_rules.h"

#include "common/numeric_helpers.h"
#include "model/run/run_tables.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr Integer kOlderShares[4][6] = {
    {80, 83, 57, 81, 72, 80},
    {73, 75, 68, 60, 65, 73},
    {67, 68, 64, 55, 60, 67},
    {65, 66, 60, 56, 59, 65},
};

}  // namespace

Integer OlderDaytimeShare(int storageClass, int direction) {
  CheckSubscript(storageClass, 0, 3);
  CheckSubscript(direction, 0, 5);
  return kOlderShares[storageClass][direction];
}

Integer BuildingStorageClass(double heatStorage) { return SizeClassOf(heatStorage); }

Integer DominantStorageClass(double heatStorage, double internalShadeWeight) {
  // A weight of exactly 0.5 still takes the building's own class, since only a larger one gives 0.
  return internalShadeWeight > 0.5 ? 0 : BuildingStorageClass(heatStorage);
}

void FillFromOlderAlgorithm(SolarLoadDistributionTable& table) {
  for (int kind = 1; kind <= 2; ++kind)
    for (int d = 0; d <= 5; ++d)
      for (int season = 1; season <= 2; ++season)
        for (int c = 0; c <= 3; ++c)
          for (int band = 0; band <= 9; ++band) table.at(kind, d, season, c, band) = OlderDaytimeShare(c, d);
}

void FillWithDefaults(SolarLoadDistributionTable& table, SolarStorageFactorTable& factors) {
  // Held by value, not by reference, because FillSolarLoadTable overwrites the program-wide
  // factors before they are restored below.
  const SolarStorageFactorTable programFactors = runTables().Pv_SolStorageFac;
  table = SolarLoadDistributionTable{};
  FillSolarLoadTable(table);
  runTables().Pv_SolStorageFac = programFactors;
  SetDefaultSolarStorageFactors(factors);
}

}  // namespace qn7
