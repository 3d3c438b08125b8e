#pragma once
// Program-wide state of the project-file storage: what the readers and writers of the binary
// files share between calls.
#include <string>

namespace qn7 {

struct StorageState {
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

  // ---- Opening a project file ----
  // -1: loads show no information window, notice or generation message (the measures analysis).
  int Ps_QuietLoad = 0;
  // -1 once a file to load was missing or not a project file; the batch analysis clears it.
  int Pl_LoadFileError = 0;
  // 1 after OpenFileByPath loaded and activated a file.
  int Pl_FileOpened = 0;
  // The path chosen last; its last three characters tell a project from a template. A loaded
  // template or 1996-generation file puts in the path it was saved under, which it carries.
  std::string Ps_LoadedFilePath;
  // The name without folder of the file chosen last.
  std::string Ps_AktuelFileName;
  // The project file being read.
  std::string Ps_ReadFilePath;
  // Why the reader refused the project file, where it can say more than that it could not be
  // read (a fuel outside the catalogue); empty otherwise. Every load clears it.
  std::string Ps_ReadRefusal;
  // The result bar a load stores its results in automatically; -1 none (every load sets it).
  int Ps_LastStapleCol = -1;
  // True while a load waits for the user to close a notice: other loads and saves are refused
  // meanwhile, since the events the wait lets through could start them.
  bool FileNoticeWaiting = false;
  // Set by the callers of the project reader. Not 0: the reader reads the format version itself.
  int Pl_ReaderReadsVersion = 0;
  // True while a project file is read into a project that does not become the open one (a
  // preview, an import of parts, another project's climate system): the open project's menus and
  // the notes' working file are not the read project's to set.
  bool ScratchRead = false;
  // True once a project read replaced values of the file that the windows cannot show.
  bool Pl_ReadBroughtIntoRange = false;
  // The open project's file held such values: the project differs from that file, whatever the
  // edit stamps say, until it is written to its own path again.
  bool Pl_OpenBroughtIntoRange = false;
  // Above 0: the version the next read takes instead of the file's; cleared by that read.
  long Pv_ForcedFileVersion = 0;
  // 2 while a scenario run loads its files: the run keeps its own climate site.
  int Pl_ScenarioMode = 0;
  // 1 or 2 while the restore window loads a file of one of two older builds.
  int Pl_OldFileCompat = 0;
  // 1 while the stored result bars do not belong to the current input.
  int Pl_ResultsOutdated = 0;
};

StorageState& storageState();
void resetStorageState();

}  // namespace qn7
