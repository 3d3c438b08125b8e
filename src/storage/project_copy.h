#pragma once
// Work on a copy of the open project that takes its place only when the work succeeds: a
// reader or a default procedure that fails part-way leaves the open project whole.
#include <functional>
#include <memory>

namespace qn7 {

// Runs `body` with a copy of the open project and its run state as the current ones. When body
// returns true the copies replace the open project and run state; otherwise they are dropped,
// and the program's parts that a project file carries (schedules, layer list, the user's names,
// result bars, the file settings) are put back as they were. Returns body's result.
bool OnProjectCopy(const std::function<bool()>& body);
// The same on a copy of the project and run the program's start made (KeepStartProject of
// model/program_libraries.h), or of the open ones while the start kept none, with the start's
// schedules, layer list and names put in place of the open project's and the climate reports
// forgotten: what a project file, a template or a new project is made over, so that nothing of
// the project open before reaches the one made.
bool OnStartProjectCopy(const std::function<bool()>& body);

// The parts of a project file that live with the program rather than with a project: the
// schedule group, the layer list, the user's names, the result bars and a few settings. Taken
// when made; Restore puts them back (once). A context with a schedule group of its own
// (settings/context_own_parts.h) keeps what is read into it. A read into a scratch project restores them always,
// a read that replaces the open project only when it fails.
class ProgramPartsInFile {
 public:
  ProgramPartsInFile();
  ~ProgramPartsInFile();
  ProgramPartsInFile(const ProgramPartsInFile&) = delete;
  ProgramPartsInFile& operator=(const ProgramPartsInFile&) = delete;
  void Restore();

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace qn7
