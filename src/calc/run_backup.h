#pragma once
// Backups of the inputs before a run that does not follow the previous one at once: a rotation
// of three backup files and a dated copy in the backup folder.
#include <filesystem>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class Primärenergi;

// The folder of the backups: the backup object's area, or the standard one before it is known.
std::filesystem::path RunBackupFolder();
// The rotating copy `copy` (1 the newest, 2, 3) in that folder.
std::filesystem::path RunBackupCopy(int copy);

// Writes the backup (nothing while backups are suppressed); any failure ends it silently.
void BackupRun();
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
