#include "model/run/balance_tables.h"

#include "model/run/run_state.h"

namespace qn7 {

BalanceTables& balance_table_detail::Make() { return CurrentRun().balance.get(); }
void resetBalanceTables() { CurrentRun().balance.reset(); }

}  // namespace qn7
