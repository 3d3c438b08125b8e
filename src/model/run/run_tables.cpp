#include "model/run/run_tables.h"

#include "model/run/run_state.h"

namespace qn7 {

RunTables& run_tables_detail::Make() { return CurrentRun().tables.get(); }
void resetRunTables() { CurrentRun().tables.reset(); }

}  // namespace qn7
