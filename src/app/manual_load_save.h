#pragma once
// The plain load-and-save window's load and save of the project, each after its question.
#include "dialogs/common/manual_save_and_store.h"

namespace qn7 {

// Loads the named project after asking (unsaved changes first); true when the window is to close.
// A name that is no file gets its message and nothing changes.
bool ManualLoad(const ManualFileMemory& place);
// Saves the project to the named file after asking (overwriting asked as such); the file becomes
// the project's file. True when it was written; a failed write keeps the project's names.
bool ManualSave(const ManualFileMemory& place);

}  // namespace qn7
