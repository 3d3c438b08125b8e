#pragma once
// Side runs: a variant of a project (a measures case, a batch row, a report's comparison) is a
// copy calculated on a context of its own, on any thread, exactly as the open project is
// calculated after an edit, while the open project, its windows and its files stay as they were.
//
// A case owns everything the run writes: the project, the run's tables and results, the schedule
// group (which the settings object holds for the open project), the application values (run mode,
// the study and scenario factors; window references cleared) and the boxes the run showed. Its
// context is marked as a side run (common/program_context.h), so the run touches no window and
// writes no backup.
//
// Files: the runtime's file table and Dir are process-wide and unlocked, and they stay so. Every
// file is read on the calling thread (the project before a case is made, the climate and
// libraries while the open project was activated), and each worker of RunSideCases is barred from
// the file table (runtime/file_thread_rule.h), so a run that reaches for a file fails loudly
// instead of racing. Objects the program makes on first use are made by the open project's own
// run before the cases are handed out.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "common/program_context.h"
#include "platform/message_box.h"
#include "settings/context_own_parts.h"

namespace qn7 {

struct AppState;
class Project;
class RunState;
class SideCase;
class SideCaseSource;

// From the first side run on, blocks below this size are taken from and given back to the
// process's own free storage, not mapped from the system one by one (a case's tables among them).
inline constexpr int kSideRunMapThreshold = 32 << 20;

// Prepares case `index` with its context current; false leaves it unrun.
using SideCaseMake = std::function<bool(std::size_t index)>;
// Collects case `index` on the calling thread (its context not made current).
using SideCaseCollect = std::function<void(std::size_t index, SideCase& sideCase)>;

class SideCase {
 public:
  // A copy of the current context's project and run state (the open project, as a rule), with
  // copies of its schedule group and application values; the heat-unit tables start at 0, as the
  // run zeroes the classes the open run's marks name before it reads them. A project read into a scratch project
  // with its own parts (ReadProjectIntoScratch of app/storage_link_services.h) is copied with the
  // file's schedules when its context, carrying those parts, is current.
  SideCase();
  // The same copy made in the storage of `earlier`, a case done with whose run did not fail (null:
  // afresh): its run tables are assigned rather than allocated, and its heat-unit tables, which
  // the run zeroes where they hold figures before it reads them, are not copied at all. A list
  // of projects run one after another so touches one case's tables, not a fresh 2 MB a project.
  explicit SideCase(std::unique_ptr<SideCase> earlier);
  // The same copy made of `source` rather than of the current context (which need not be its):
  // the parts the source lends are borrowed, not copied (SideCaseSource). Made in the storage of
  // `earlier`, a case done with that still has its run tables (null: afresh), its run tables are
  // assigned rather than allocated, and the heat-unit tables, which the run zeroes where they
  // hold figures before it reads them, are not copied at all.
  explicit SideCase(const SideCaseSource& source, std::unique_ptr<SideCase> earlier = nullptr);
  ~SideCase();
  SideCase(const SideCase&) = delete;
  SideCase& operator=(const SideCase&) = delete;

  Project& project() { return *project_; }
  RunState& run() { return *run_; }
  // The case's context: current while the case runs; a caller makes it current (ContextScope) to
  // change the copy before the run or to read its results after.
  const ProgramContext& Context() const { return context_; }

  // The boxes of the last run, in the order shown, each answered with its default button.
  const std::vector<ScriptedMessageBoxProvider::Record>& Messages() const { return boxes_.Records(); }
  // What escaped the run on a worker thread (the run reports its own errors as boxes); null when
  // nothing did.
  std::exception_ptr Failure() const { return failure_; }
  // Whether the last run met an error of its own (the mark of its run tables), also for a case of
  // MakeSideCases, which hands its tables back once run.
  bool RunErrorMet() const;

 private:
  // Made in `storage`, the run state of a case done with (null: afresh).
  SideCase(const ProgramContext& from, std::unique_ptr<RunState> storage);
  static const ProgramContext& ContextOf(const SideCaseSource& source);
  // A batch's case made of `source` on worker w: in what the worker kept of its last case, else in
  // the run state of the spare one of `spares` (the lock held) the worker made itself, else in any.
  static std::unique_ptr<SideCase> MadeOnWorker(const SideCaseSource& source, unsigned w,
                                                std::vector<std::unique_ptr<SideCase>>& spares, std::mutex& spareLock);
  // make(i) and the runs of a batch's case on its worker, its run-only parts then handed back.
  void RunOnWorker(std::size_t i, const SideCaseMake& make, int runs);

  std::unique_ptr<Project> project_;
  std::unique_ptr<RunState> run_;
  std::unique_ptr<AppState> app_;
  ContextOwnParts own_;
  ProgramContext context_;
  ScriptedMessageBoxProvider boxes_;
  std::exception_ptr failure_;
  bool runErrorMet_ = false;
  // Its run-only parts handed back (MakeSideCases): it is collected, not run again.
  bool handedBack_ = false;
  // The worker of MakeSideCases that made it, for a worker to make its next case in a spare of its own.
  unsigned maker_ = ~0u;

  friend void RunSideCase(SideCase& sideCase);
  friend std::vector<std::unique_ptr<SideCase>> MakeSideCases(std::unique_ptr<SideCaseSource> source, std::size_t count,
                                                              const SideCaseMake& make, int runs,
                                                              std::vector<std::unique_ptr<SideCase>>& spares,
                                                              unsigned threads);
  friend void MakeAndCollectSideCases(std::unique_ptr<SideCaseSource> source, std::size_t count,
                                      const SideCaseMake& make, int runs, const SideCaseCollect& collect,
                                      std::vector<std::unique_ptr<SideCase>>& spares, std::size_t window,
                                      unsigned threads);
  friend void RunSideCases(std::span<SideCase* const> cases, unsigned threads);
  friend void ReleaseSideCases(std::vector<std::unique_ptr<SideCase>>& cases, unsigned threads);
};

// What the cases of a batch are copied from: a case made once of the current context, on the
// calling thread, that lends its copies the parts a run never reaches (the shape editor's plan,
// the drawn building), so that each case borrows them for reading instead of copying them, and a
// case that writes one takes its own first; its climate's standard-site table, which no run
// writes, is shared by all of them (ClimateClass::LendSiteTable). It is never run, and it shares nothing with the project it was made of:
// the open project's parts stay its own, as the windows that keep references to them need. A case
// made of it starts as one made of the current context does.
class SideCaseSource {
 public:
  SideCaseSource();
  SideCaseSource(const SideCaseSource&) = delete;
  SideCaseSource& operator=(const SideCaseSource&) = delete;

 private:
  SideCase copy_;
  friend class SideCase;
};

// One whole run of the case on the calling thread, as the program runs the open project after an
// edit (the solar gains recalculated, the full ending). Its boxes are recorded, not shown.
void RunSideCase(SideCase& sideCase);

// Runs the cases side by side on `threads` worker threads (0: one per core; never more than
// cases) and returns when every case is done. The workers are kept from one call to the next (as
// they are for the calls below), so that a batch finds the storage the batch before it freed. Each worker takes the next case not yet taken and
// is barred from the file table while it works. A failure that escaped a run is kept with its
// case (Failure()) and the others run on.
void RunSideCases(std::span<SideCase* const> cases, unsigned threads = 0);

// For every i below count, on `threads` workers (0: one per core): a case copied of `source`,
// `make(i)` with the case's context current, and, unless that returned false, `runs` whole runs
// of it, one after the other. Returns the cases by index, for the caller to collect with each
// case's context current and to hand back as spares or to ReleaseSideCases; the calling thread
// makes, runs and frees none of them. Once run, a case keeps what it is collected by (its
// project, year result, user days' combination, boxes, Failure() and RunErrorMet()) and hands
// what only a run needs (its run tables, month sets, heat-power table and solar-cell
// calculation) back to its worker, which makes its next case in that storage, renewing a spare's
// year result in it: a batch's memory grows by a case's results, not by its tables. Such a case
// is not run again (a run of it fails). While its worker kept nothing, a case is made in the
// storage of one of `spares`, while any is left (the spare itself is freed on the worker). The
// source is freed by the worker that made the last copy, while the others run on (on the calling
// thread only when no copy could be made). What escapes `make` or a run is kept with its case
// (Failure()).
std::vector<std::unique_ptr<SideCase>> MakeSideCases(std::unique_ptr<SideCaseSource> source, std::size_t count,
                                                     const SideCaseMake& make, int runs,
                                                     std::vector<std::unique_ptr<SideCase>>& spares,
                                                     unsigned threads = 0);
// MakeSideCases with each case collected as soon as it and the cases before it are done:
// collect(i, case) on the calling thread in the order of the cases while the workers make and run
// the later ones, each case then a spare that a later case is made in. At most `window` cases
// are made and not yet collected, so that a call's memory is bounded by the window, not by
// count, and no worker waits for the slowest case of a batch before it takes the next. The spares
// left are given back in `spares`, still to be handed on or freed by ReleaseSideCases. What escapes
// collect stops the collecting (the cases are still made, run and kept as spares) and reaches
// the caller once all are done, as does what escapes the making of a case.
void MakeAndCollectSideCases(std::unique_ptr<SideCaseSource> source, std::size_t count, const SideCaseMake& make,
                             int runs, const SideCaseCollect& collect, std::vector<std::unique_ptr<SideCase>>& spares,
                             std::size_t window, unsigned threads = 0);
// Frees the cases on the workers, side by side, each on the worker that made it (where it can),
// and what the workers kept of the cases they made. `threads` is the number of workers when the
// kept ones cannot be had.
void ReleaseSideCases(std::vector<std::unique_ptr<SideCase>>& cases, unsigned threads = 0);

}  // namespace qn7
