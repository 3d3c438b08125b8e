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

  // Set by the callers of the project reader. Not 0: the reader reads the format version itself.
  int Pl_ReaderReadsVersion = 0;
  // Above 0: the version the next read takes instead of the file's; cleared by that read.
  long Pv_ForcedFileVersion = 0;
  // 2 while a scenario run loads its files: the run keeps its own climate site.
  int Pl_ScenarioMode = 0;
  // 1 or 2 while the restore window loads a file of one of two older builds.
  int Pl_OldFileCompat = 0;
  // Not 0: a load without questions (the measures analysis' reads).
  int Ps_QuietLoad = 0;
  // 1 while the stored result bars do not belong to the current input.
  int Pl_ResultsOutdated = 0;
};

StorageState& storageState();
void resetStorageState();

}  // namespace qn7
