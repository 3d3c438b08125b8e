#pragma once
// What the stored files need from higher floors: the calculation run after a system file has
// been loaded, the project-file reader for taking a climate-control system out of another
// project, and the air-flow units, notes file and climate-site factors of the project file. The
// composition root installs them at start; while one is empty its step is skipped (the run) or
// fails (the reader).
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Project;
class Shema;

struct StorageLinks {
  // One whole calculation of the current project, as after any input change.
  std::function<void()> Recalculate;
  // Reads the project file at `path` into `scratch` (a fresh project) and its two ventilation
  // fan schedules (user days 1 and 2) into the two schedules given, touching nothing of the
  // current project or of the program's schedule group. False, after its own message, when the
  // file cannot be read.
  std::function<bool(const std::string& path, Project& scratch, Shema& fanDay1, Shema& fanDay2)>
      ReadProjectForVentSystem;
  // The same read without a message: the reader's result (0 read whole, 1 not read, 2 after its
  // version notice). While empty nothing is read and the result is 1.
  std::function<int(const std::string& path, Project& scratch)> ReadProjectIntoScratch;
  // A typed air flow in the internal unit: (text, unit sort, floor area, volume, base text).
  // While empty the project writer leaves user day 2's derived flows as they are.
  std::function<Single(const std::string& text, Integer sort, Single area, Single volume,
                       const std::string& baseText)>
      FlowTextToInternal;
  // Copies the formatted notes' working file to `target` (which the user may change), as the
  // project writer does with notes kept in a file. While empty the notes path is stored as given.
  std::function<void(const std::string& source, std::string& target)> SaveNotesFile;
  // The working file of the formatted notes.
  std::function<std::string()> NotesTempFile;
  // Takes the climate site's factors into the regulation check after a read; `keep` is the 2008
  // climate zone read from the file (0: derive it from the site code).
  std::function<void(Integer keep)> ApplySvebySiteFactors;
  // Lets the status message box close itself shortly (its Stopme timer), as a template load
  // does at its end. While empty nothing happens.
  std::function<void()> CloseStatusMessageLater;
  // Closes the start window if it is still loaded (the batch-list commands do so first). While
  // empty nothing happens.
  std::function<void()> CloseStartForm;
  // Writes the run's backup that waits to be written, before a project is opened over the open
  // one or saved. While empty nothing happens.
  std::function<void()> WritePendingBackup;
};

StorageLinks& storageLinks();

// After a system file was loaded: names the change (CurrentOperation) and runs the calculation
// twice, as the input dialogs do after a change.
void RecalculateAfterSystemLoad(const std::string& changedItem);

}  // namespace qn7
