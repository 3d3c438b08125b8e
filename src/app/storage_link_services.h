#pragma once
// The services of the calculation and the program that the stored files use, installed into
// storageLinks() at start.
#include <string>

namespace qn7 {

struct ContextOwnParts;
struct StorageLinks;
class Project;
class Shema;

void InstallStorageLinks(StorageLinks& links);

// Reads the project file at `path` into `scratch` (a fresh project) and hands over the fan
// schedules of its two user days. The open project, its run, the program's schedule group and
// the main window's menus stay as they were, and no notes working copy is written. False, after
// a message, when the file is not one the project reader reads or its read fails; errors of the
// file system reach the caller.
bool ReadProjectForVentSystem(const std::string& path, Project& scratch, Shema& fanDay1, Shema& fanDay2);

// Reads the project file at `path` into `scratch` in the same way, without a message of its own:
// the reader's result (0 read whole, 1 not a file the reader reads or a failed read, 2 after the
// reader's version notice). Errors of the file system reach the caller.
int ReadProjectIntoScratch(const std::string& path, Project& scratch);
// The same, keeping the file's schedule group in `own`: a side run of `scratch` with these parts
// (app/side_run.h) is calculated with the file's schedules, not the open project's.
int ReadProjectIntoScratch(const std::string& path, Project& scratch, ContextOwnParts& own);

}  // namespace qn7
