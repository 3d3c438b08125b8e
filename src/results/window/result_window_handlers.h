#pragma once
// Small operations of the result window that other windows call: the rebuild after the bar
// options and the shape of the graph-copy panel's chart.
#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7::res {

// Rebuilds the window: a fresh one, refreshed, captioned "Nytt projekt" for a project never
// saved, else with the project's file name.
void StoredataAreaCancel_Click();
// The copy chart twice as wide as high ("Wide", 0) or square ("Square", 1).
void Wop_Click(FormAccess& res, Integer Index);

}  // namespace qn7::res
