/*
 * Reaches or discards the climate tables that the current RunState owns.
 */
#include "model/run/climate_tables.h"

#include "model/run/run_state.h"

namespace qn7 {

ClimateTables& climate_table_detail::Make() { return CurrentRun().climate.get(); }
void resetClimateTables() { CurrentRun().climate.reset(); }

}  // namespace qn7
