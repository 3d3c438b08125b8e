#pragma once
// Side runs reached from the floors below the program: a measures analysis or a batch study in
// the economy makes copies of a project, changes them on the calling thread and has them
// calculated side by side, each in a context of its own, as the program calculates the open
// project. The program installs the runner at start (app/measure_side_runs.h); the work itself
// is the program's side run, so there is one engine.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/program_context.h"
#include "platform/message_box.h"

namespace qn7 {

class SideRunCopy {
 public:
  virtual ~SideRunCopy() = default;
  // Current while the copy runs; the caller makes it current to change the copy or read it.
  virtual const ProgramContext& Context() const = 0;
  // The boxes of the copy's last run, each answered with its default button.
  virtual const std::vector<ScriptedMessageBoxProvider::Record>& Messages() const = 0;
  // What escaped the last run (null when nothing did).
  virtual std::exception_ptr Failure() const = 0;
  // Whether the last run met an error of its own (its run tables' mark).
  virtual bool RunErrorMet() const = 0;
};

struct SideRunner {
  // A copy of the current context's project and run state in a context of its own.
  std::function<std::unique_ptr<SideRunCopy>()> MakeCopy;
  // One whole run of each copy, side by side on `threads` workers (0: one per core).
  std::function<void(std::span<SideRunCopy* const> copies, unsigned threads)> Run;
  // For every i below count, on `threads` workers (0: one per core): a copy of `start` (made in
  // the storage of one of `spares` while any is left), `prepare(i)` with the copy's context
  // current, then, unless that returned false, `runs` whole runs of it. The copies by index, for
  // the caller to collect and to hand back as spares or to Release; the calling thread makes,
  // runs and frees none of them. `start` is only read meanwhile. A copy keeps what it is
  // collected by (its project, year result, boxes and marks), not what only its runs needed (the
  // run's tables, month sets and solar-cell hours), and is not run again.
  std::function<std::vector<std::unique_ptr<SideRunCopy>>(
      const SideRunCopy& start, std::size_t count, const std::function<bool(std::size_t)>& prepare, int runs,
      std::vector<std::unique_ptr<SideRunCopy>>& spares, unsigned threads)>
      MakeRunCopies;
  // MakeRunCopies with each copy collected as soon as it and those before it are done:
  // collect(i, copy) on the calling thread in the order of the copies while the workers make and
  // run the later ones, each copy then a spare a later one is made in; at most `window` copies
  // made and not yet collected. The spares left are given back in `spares`.
  std::function<void(const SideRunCopy& start, std::size_t count, const std::function<bool(std::size_t)>& prepare,
                     int runs, const std::function<void(std::size_t, SideRunCopy&)>& collect,
                     std::vector<std::unique_ptr<SideRunCopy>>& spares, std::size_t window, unsigned threads)>
      MakeAndCollectRunCopies;
  // Frees the copies on the workers.
  std::function<void(std::vector<std::unique_ptr<SideRunCopy>>& copies, unsigned threads)> Release;
  // The project file at `path` read into a copy of its own (with the file's schedules, not yet
  // calculated); null when it is not a project file the reader reads whole.
  std::function<std::unique_ptr<SideRunCopy>(const std::string& path)> ReadCopy;
};

SideRunner& sideRunner();

}  // namespace qn7
