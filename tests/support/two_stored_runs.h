#pragma once
// Two stored runs, "Bas" and "Tillägg", whose heating powers differ: 917 and 643 W/m² by day, by
// night and over the year, shown in W/m² without decimals, so that a printed page tells which run
// it shows.
#include "model/results/result_bar_store.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::test {

inline constexpr float kFirstRunHeating = 917.0F;
inline constexpr float kSecondRunHeating = 643.0F;

inline void StoreTwoRunsOfDifferentHeating() {
  ResultBarStore& bars = ResultBars();
  bars.SetStaplename(1, "Bas");
  bars.SetStaplename(2, "Tillägg");
  for (Integer kind = 1; kind <= 3; ++kind) {
    bars.SetStoredDataMem(0, 1, kind, kFirstRunHeating);
    bars.SetStoredDataMem(0, 2, kind, kSecondRunHeating);
  }
  ProgramSettings& ps = popt();
  ps.StaplesPropNrOfCol = 2;
  ps.StaplesPropPSort = 0;  // W/m²
  ps.ResDecimals = 0;
}

}  // namespace qn7::test
