#pragma once
// The logic of the plain load-and-save window: the place it remembers for the rest of the run,
// the file name a click in the file list gives, and
// the removal of the program's traces from the file dialogs' history in the registry store.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// The last confirmed place; empty at start, never written to a file.
struct ManualFileMemory {
  std::string Drive;
  std::string Folder;
  std::string ListFolder;
  std::string FileName;
};
ManualFileMemory& manualFileMemory();

// The folder and the file's name joined with one separator.
std::string ManualFileName(std::string_view folder, std::string_view file);

// The numbered values of a key below HKEY_CURRENT_USER whose program name contains "QN7" (any
// case) removed; the number removed. A key that does not exist counts 0.
Integer CheckReg(std::string_view keyPath);
// Every trace of the program in the file dialogs' history; the number removed (the list of
// project files as one), told in a message.
Integer ClearFileDialogMemory();

}  // namespace qn7
