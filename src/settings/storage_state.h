#pragma once
// Program-wide state of the project-file storage: what the readers and writers of the binary
// files share between calls.
#include <string>

namespace qn7 {

struct StorageState {
  // The decimal sign of the machine that wrote the project file being read, as its reader took
  // it from the file; numbers stored as text are read back with the running system's sign in its
  // place. Empty: they come back as stored.
  std::string Ps_FileDecimalSign;
};

StorageState& storageState();
void resetStorageState();

}  // namespace qn7
