#pragma once
// The way back over the last calculation run: before each run the run driver keeps the project
// in three rotating copies (calc/run_backup.h); the main window's undo item MnuBackUp_1 reads the
// copy from before the last run and recalculates.
#include "runtime/types.h"

namespace qn7 {

// Shows the undo item while copy 2 exists, else hides it; makes the backup folder when it is
// missing. Nothing happens without a main window holding the item.
void ShowRestorePos();

// Reads copy `copy` (1..3; any other number reads nothing) as the project, then runs the
// calculation twice, the first run storing new copies. A copy that holds what the project holds
// now (whatever its edit stamp) is passed over for the next older one. A missing copy is reported
// ("Hittar ej filen " and its path), and so is finding no copy of this session's project that
// differs from it; either way nothing is read, run or written. A copy read makes the project
// count as changed unless it is the state last saved. Errors reach the caller.
void RestoreBackUp(Integer copy);

// Registers the undo item's command (copy 2).
void RegisterUndoMenuCommands();

}  // namespace qn7
