#pragma once
// Which row of the solar-load table applies to a building, and the two fills the solar-load
// dialog offers on its working copy: the fixed shares of the older algorithm and the built-in
// defaults.
#include "model/run/solar_load_table.h"
#include "runtime/types.h"

namespace qn7 {

// The older algorithm's daytime share in percent by storage class 0..3 and table direction
// 0..5, the same for both kinds, both seasons and every latitude.
Integer OlderDaytimeShare(int storageClass, int direction);

// Storage class 1 light, 2 normal or 3 heavy from the building's heat-storage figure
// (Lv_MaxStoreEffekt): below 300000 light, up to and including 1250000 normal, above heavy.
Integer BuildingStorageClass(double heatStorage);

// Class 0 (no storage) when more than half of a direction's radiation falls on internal shades,
// otherwise the building's class.
Integer DominantStorageClass(double heatStorage, double internalShadeWeight);

// Every kind, season and band of class c and direction d (0..5) takes OlderDaytimeShare(c, d);
// the storage factors are not touched.
void FillFromOlderAlgorithm(SolarLoadDistributionTable& table);

// The built-in defaults into the table (direction 0 cleared) and into the factors. The
// program-wide storage factors are left as they were: a dialog's working copy stays its own.
void FillWithDefaults(SolarLoadDistributionTable& table, SolarStorageFactorTable& factors);

}  // namespace qn7
