#pragma once
// Backups of the inputs before a run that does not follow the previous one at once: a rotation
// of three backup files and a dated copy in the backup folder.
#include <filesystem>
#include <functional>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class Primärenergi;

// The folder of the backups: the backup object's area, or the standard one before it is known.
std::filesystem::path RunBackupFolder();
// The rotating copy `copy` (1 the newest, 2, 3) in that folder.
std::filesystem::path RunBackupCopy(int copy);

// Forms the backup of the project as it stands (nothing while backups are suppressed) and has it
// written: later when RunBackupWriteLater takes it, else at once. Any failure ends it silently.
// A backup left for later waits in memory through its run and the paint of its figures, so that
// the run's road to the screen holds no file work: a crash in that time leaves the copies one
// backup older.
void BackupRun();
// Writes a backup formed and not yet written, if there is one; any failure ends it silently. The
// copies' readers here call it first; whoever else reads the folder, and the program's end, too.
void WritePendingRunBackup();
// Set by the windows: asked after a backup was formed, true when it has WritePendingRunBackup
// called once the events now waiting (the run's figures painted) are done.
std::function<bool()>& RunBackupWriteLater();
// True when copy `copy` was written in this session from the project now open (the same project
// file, whatever was edited since): a copy of another project, or one an earlier session left,
// holds nothing of it to go back to.
bool RunBackupIsOfTheOpenProject(int copy);
// True when copy `copy` was written in this session from the project file now open and holds
// what the project holds now, whatever its edit stamp says: not edited since, or edited back.
// Restoring it would give back what is already there.
bool RunBackupHoldsTheProjectAsItIs(int copy);
// The energy-supply windows' recalculation: clears the per-run tables that carry over, lets the
// backup object prepare its backup and runs the calculation with the same arguments.
void BackupAndRecalculate(const Variant& first, const Variant& second, bool show, Primärenergi*& heatSupply,
                          Integer aggregate, Integer last);

}  // namespace qn7
