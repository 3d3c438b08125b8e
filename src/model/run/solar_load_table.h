#pragma once
// The built-in solar-load distribution: of the solar heat a building receives, the percentage
// that heats it in daytime (8:00 to 18:00), by radiation kind, surface direction, season, storage
// class and latitude band; and the default between-day storage factors of solar heat.
#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

// Index ranges of the solar-load table.
//   kind 1..2 (1 direct, 2 diffuse); direction 0..5 (1 south, 2 east, 3 west, 4 north,
//   5 horizontal; 0 is carried but never filled by the defaults); season 1..2 (1 summer,
//   2 winter); storage class 0..3 (none, light, normal, heavy); latitude band 0..9 (k x 10 deg).
struct SolarLoadDistributionTable {
  static constexpr int kKinds = 2, kDirections = 6, kSeasons = 2, kClasses = 4, kBands = 10;
  static constexpr int kCells = kKinds * kDirections * kSeasons * kClasses * kBands;  // 960

  // Whole percentages 0..100.
  Integer cells[kKinds][kDirections][kSeasons][kClasses][kBands] = {};

  // Checked access by the table's own indexes; error 9 outside them.
  Integer& at(int kind, int direction, int season, int storageClass, int band);
  Integer at(int kind, int direction, int season, int storageClass, int band) const;

  friend bool operator==(const SolarLoadDistributionTable&, const SolarLoadDistributionTable&) = default;
};

// Between-day storage of solar heat by storage class 0..3 and direction 0..5: 0 no storage
// between days, 1 storage such that the mean solar gain is obtained every day.
struct SolarStorageFactorTable {
  static constexpr int kClasses = 4, kDirections = 6;
  Single cells[kClasses][kDirections] = {};

  Single& at(int storageClass, int direction);
  Single at(int storageClass, int direction) const;

  friend bool operator==(const SolarStorageFactorTable&, const SolarStorageFactorTable&) = default;
};

// The solar-load table brought to the site's latitude (percentages 0..100): kind 1..2,
// direction 0..5 (0 a copy of 5), season 1..2, storage class 0..3.
struct SolarDayShareTable {
  static constexpr int kKinds = 2, kDirections = 6, kSeasons = 2, kClasses = 4;
  Single cells[kKinds][kDirections][kSeasons][kClasses] = {};

  Single& at(int kind, int direction, int season, int storageClass);

  friend bool operator==(const SolarDayShareTable&, const SolarDayShareTable&) = default;
};

// Share 0..1 of the solar heat that warms the building in the day part, for the building's own
// storage and shading: kind 1..2, direction 0..5, season 1..2; season 0 holds season 2 minus
// season 1.
struct SolarDayFractionTable {
  static constexpr int kKinds = 2, kDirections = 6, kSeasons = 3;
  Single cells[kKinds][kDirections][kSeasons] = {};

  // In line: the solar gains read it for every surface in every class step.
  QN7_HOT Single& at(int kind, int direction, int season) {
    CheckSubscript(kind, 1, kKinds);
    CheckSubscript(direction, 0, kDirections - 1);
    CheckSubscript(season, 0, kSeasons - 1);
    return cells[kind - 1][direction][season];
  }
  QN7_HOT Single at(int kind, int direction, int season) const {
    return const_cast<SolarDayFractionTable*>(this)->at(kind, direction, season);
  }

  friend bool operator==(const SolarDayFractionTable&, const SolarDayFractionTable&) = default;
};

// Writes the 80 built-in rows (directions 1..5) into the table, leaving direction 0 as it was,
// then resets the program-wide Pv_SolStorageFac to its defaults, whichever table was passed (so
// filling a dialog's working copy resets the program-wide factors at once).
void FillSolarLoadTable(SolarLoadDistributionTable& table);

// The default storage factors: class 0 and 1 give 0, class 2 gives 0.1, class 3 gives 0.5, for
// every direction.
void SetDefaultSolarStorageFactors(SolarStorageFactorTable& factors);

}  // namespace qn7
