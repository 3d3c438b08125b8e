/*
 * Calculates one worksheet column on a side case and turns the stored bars and the supply's energy
 * sums into three sets of figures. The column is read in a scope that closes before the run; a
 * second scope then stays open while the results are collected. The figures are written only after
 * both the reading and the run have succeeded.
 */
#include "app/multirun_column_run.h"

#include "app/side_run.h"
#include "common/program_context.h"
#include "economy/batch/multirun_input_sheet.h"
#include "model/geometry/floor_area_units.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

bool RunMultirunColumnOnSideCase(const MemoryWorksheet& input, const std::string& letters,
                                 std::array<MultirunOutputFigures, 3>& figures) {
  SideCase sideCase;
  {
    ContextScope scope(sideCase.Context());
    if (ReadMultirunColumn(input, letters).failedRow != 0) return false;
  }
  RunSideCase(sideCase);
  if (sideCase.Failure() != nullptr) return false;
  ContextScope scope(sideCase.Context());
  // Reads the current context's run tables, so it has to come after the scope above.
  if (RunMetAnError(runTables())) return false;
  // The column's own run as a bar of a store of its own, not the program's bar store.
  ResultBarStore store;
  store.SetAllValuesToMem(1);
  const ProgramSettings& settings = popt();
  for (Integer k = 0; k < 3; ++k) {
    MultirunOutputFigures& f = figures[static_cast<std::size_t>(k)];
    // For k = 1 (night) the power is read as kind 2 and the energy as kind 5.
    const Integer powerKind = k + 1;  // 1 day, 2 night, 3 whole day; energies 3 kinds further
    for (Integer i = 0; i < 16; ++i) {
      f.power[static_cast<std::size_t>(i)] =
          ToPowerUnit(store.StoredDataMem_Pub(i, 1, powerKind), static_cast<double>(settings.StaplesPropPSort));
      f.energy[static_cast<std::size_t>(i)] =
          ToEnergyUnit(store.StoredDataMem_Pub(i, 1, powerKind + 3), static_cast<double>(settings.StaplesPropESort));
    }
    // Both start at zero for each output kind and stay zero when MyPrimEnergy() gives null.
    Single produced[4] = {};
    Single bought[4] = {};
    if (const Primärenergi* supply = MyPrimEnergy()) {
      for (Integer use = 0; use <= 3; ++use)
        for (Integer unit = 1; unit <= supply->NrOfUnits; ++unit) {
          produced[use] += supply->Energy(0, use, 2, unit);
          bought[use] += supply->Energy(0, use, 3, unit);
        }
    }
    // Radiators, ventilation, hot water, then all uses.
    f.produced = {produced[1], produced[2], produced[3], produced[0]};
    f.bought = {bought[1], bought[2], bought[3], bought[0]};
  }
  return true;
}

}  // namespace qn7
