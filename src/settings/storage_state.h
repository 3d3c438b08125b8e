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

  // Where the project writer writes: a backup copy while Pl_BackupSave is non-zero, the
  // measures analysis' copy while Pv_SaveElsewhere is 1, else the project's own path.
  int Pl_BackupSave = 0;
  std::string Ps_BackupFile;
  int Pv_SaveElsewhere = 0;
  std::string Ps_SaveElsewhereFile;
  // -1 after a failed or declined project write or load, 0 after a complete one.
  int Pl_LoadAborted = 0;
  // The format version of the file last read or written.
  long Pv_FileVersion = 0;

  // The path a loaded template was saved under (it travels inside the template).
  std::string Ps_LoadedFilePath;
};

StorageState& storageState();
void resetStorageState();

}  // namespace qn7
