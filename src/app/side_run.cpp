#include "app/side_run.h"

#include <algorithm>
#include <iterator>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/program.h"
#include "calc/run_driver.h"
#include "calc/solarcells/solar_cell_calc.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/loads/shema_grupp.h"
#include "model/project.h"
#include "model/results/multi_result_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_state.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/system_values.h"
#include "runtime/file_thread_rule.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

// The application values of the current context without its window references: a case has no
// window of its own.
std::unique_ptr<AppState> AppValuesOfCurrent() {
  auto app = std::make_unique<AppState>();
  static_cast<AppValues&>(*app) = appState();
  app->CurrentForm = nullptr;
  app->PreviousForm = nullptr;
  app->StartForm = nullptr;
  app->VentForm = nullptr;
  return app;
}

// A case's climate or balance tables: `from`'s, but those every run writes before it reads them,
// which start unset in fresh storage and keep what an earlier case left in its storage.
template <class Tables>
void TakeCaseTables(OwnedPart<Tables>& to, const OwnedPart<Tables>& from) {
  if (const Tables* source = from.made()) {
    if (Tables* kept = to.made())
      kept->TakeRunReadPartsOf(*source);
    else
      to.emplace(*source, UnfilledTable{});
  } else {
    to.reset();
  }
}

// What a run starts from of the run before it: its tables (but the work and window tables, which
// a case starts at their defaults, and the heat-unit ones, which a case in fresh storage starts at
// 0), and the names of its year result and of its user days'
// combination, which a run of two user days takes back and marks anew from the names the sets
// had. The result sets' figures, the heat delivered per user day (cleared at the run's start) and the
// solar-cell and regulation breakdowns are formed anew by every run, so a case starts them empty.
//
// `earlier`, when given, is the run state of a case done with: the tables are assigned into its
// storage, all but the work tables, which the run writes before it reads them, the window tables,
// which no run reaches, and the heat-unit tables, which keep their own figures with their marks,
// as does the heat delivered per user day; the run zeroes what the marks hold before anything
// reads it, so the figures a case gets are those of a fresh copy. Its year result is renewed in
// its own records, as is its user days' combination, and its month sets kept as spares that the
// run renews as it reads their slots (ResultatClass::RenewNamedAs, MonthResultTable::SpareAll):
// new sets in storage that exists. Its solar-cell calculation starts as a fresh one, its tables
// kept as spares (SolarcellDetailedClass::StartAfresh).
std::unique_ptr<RunState> RunStartOfCurrent(std::unique_ptr<RunState> earlier) {
  const RunState& from = *CurrentContext().run;
  std::unique_ptr<RunState> run;
  if (earlier != nullptr && earlier->tables.has() && from.tables.has()) {
    run = std::move(earlier);
    static_cast<RunTablesBesideHeatUnits&>(run->tables.get()) =
        static_cast<const RunTablesBesideHeatUnits&>(*from.tables.made());
    run->userDayShares.reset();
    // The year result is renewed in its records below; without one to take the names of, the
    // case has none, as a fresh copy would.
    if (!from.yearResult.made()) run->yearResult.reset();
    // The month sets are made anew as the run reads them, in the storage of the earlier case's.
    if (MonthResultTable* months = run->monthResults.made()) months->SpareAll();
    run->coRunResult.reset();
    run->specificEnergyBreakdown.reset();
    // A fresh object's state in the earlier case's tables.
    if (SolarcellDetailedClass* cells = run->solarCells.made()) cells->StartAfresh();
  } else {
    run = std::make_unique<RunState>();
    // Fresh storage: the work and window tables start at their defaults and the heat-unit tables
    // at 0 rather than as copies, as the run writes the first before it reads them, never reaches
    // the second and zeroes the classes the open run's marks name of the third before it reads them.
    if (const RunTables* tables = from.tables.made())
      run->tables.emplace(static_cast<const RunTablesBesideHeatUnits&>(*tables), UnfilledTable{});
  }
  TakeCaseTables(run->climate, from.climate);
  TakeCaseTables(run->balance, from.balance);
  if (const ResultatClass* year = from.yearResult.made()) {
    if (ResultatClass* kept = run->yearResult.made())
      kept->RenewNamedAs(*year);
    else
      run->yearResult.emplace(ResultatClass::NamesOf{}, *year);
  }
  // The user days' combination marks its names as the year result does, and is renewed in the
  // earlier case's storage as the year result is.
  if (const MultiResultClass* multi = from.multiResult.made(); multi != nullptr && multi->SharedRes()) {
    if (MultiResultClass* kept = run->multiResult.made())
      kept->RenewNamedAs(*multi->SharedRes());
    else
      run->multiResult.emplace(std::make_shared<ResultatClass>(ResultatClass::NamesOf{}, *multi->SharedRes()));
  } else {
    run->multiResult.reset();
  }
  // A copy made in one of the open run's pauses is no run under way: it would refuse to run.
  run->tables.get().Ps_RunActive = false;
  return run;
}

void RunInCase(SideCase& sideCase, ScriptedMessageBoxProvider& boxes) {
  const ContextScope scope(sideCase.Context());
  const ThreadMessageBoxScope recorded(boxes);
  const NoOpenFormsScope noWindows;
  boxes.Clear();
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
}

// The parts of a run state that only a run reads and writes: the tables, the heat delivered per
// user day, the user days' shares, the month sets and the solar-cell calculation. What a batch's
// case is collected by stays with it: its year result, its user days' combination and the marks
// of its run (SideCase::RunErrorMet).
void MoveRunOnlyParts(RunState& from, RunState& to) {
  to.tables = std::move(from.tables);
  to.climate = std::move(from.climate);
  to.balance = std::move(from.balance);
  to.heatGenPower = std::move(from.heatGenPower);
  to.userDayShares = std::move(from.userDayShares);
  to.monthResults = std::move(from.monthResults);
  to.solarCells = std::move(from.solarCells);
}

// What a worker keeps of the cases it made, for the next one it makes: the run-only parts of
// the last (MoveRunOnlyParts), so that a case is made in storage its pages are already in and a
// batch's cases hold only what they are collected by. Dropped by ReleaseSideCases.
std::unique_ptr<RunState>& WorkerRunStorage() {
  static thread_local std::unique_ptr<RunState> kept;
  return kept;
}

}  // namespace

SideCase::SideCase() : SideCase(CurrentContext(), nullptr) {}

SideCase::SideCase(std::unique_ptr<SideCase> earlier)
    : SideCase(CurrentContext(), earlier && !earlier->failure_ ? std::move(earlier->run_) : nullptr) {}

SideCase::SideCase(const SideCaseSource& source, std::unique_ptr<SideCase> earlier)
    : SideCase(source.copy_.Context(), earlier ? std::move(earlier->run_) : nullptr) {}

SideCase::SideCase(const ProgramContext& from, std::unique_ptr<RunState> storage) {
  // What is copied is read through the accessors of `from`: its project, run, application values
  // and schedule group.
  const ContextScope scope(from);
  project_ = std::make_unique<Project>(*from.project);
  // The standard-site table is made by listing the climate folders, which a worker may not do.
  if (const ClimateClass* climate = from.project->climate.made()) project_->climate.get().TakeSiteTableOf(*climate);
  run_ = RunStartOfCurrent(std::move(storage));
  app_ = AppValuesOfCurrent();
  own_.schedules = MakePart<ShemaGrupp>();
  if (popt().HasGS()) popt().GS().ExactCopy(*own_.schedules);
  context_ = program().ContextFor(*project_, *run_);
  context_.app = app_.get();
  context_.own = &own_;
  context_.sideRun = true;
}

SideCaseSource::SideCaseSource() {
  copy_.project().plan.LendToCopies();
  copy_.project().archFile.LendToCopies();
  // The copy's own table (copied of the open project's), which the cases' runs only read.
  if (copy_.project().climate.made()) copy_.project().climate.get().LendSiteTable();
}

SideCase::~SideCase() = default;

bool SideCase::RunErrorMet() const {
  if (const RunTables* tables = run_->tables.made()) return tables->Ps_RunErrorMet;
  return runErrorMet_;
}

const ProgramContext& SideCase::ContextOf(const SideCaseSource& source) { return source.copy_.Context(); }

void RunSideCase(SideCase& sideCase) {
  // Without its tables a run would start from none, not from the run before it.
  if (sideCase.handedBack_) Raise(Err::ObjectNotSet);
  RunInCase(sideCase, sideCase.boxes_);
}

namespace {

// The workers FanOut starts: by default one for each core the process may run on, not each the
// machine has (a pinned or limited process would otherwise start more workers than it has cores).
unsigned WorkerCount(std::size_t count, unsigned threads) {
  if (threads == 0) threads = UsableCores();
  return static_cast<unsigned>(std::min<std::size_t>(threads, count));
}

// The workers of the side runs, kept from one call to the next: a thread started afresh for each
// batch starts with an allocator arena of its own that has none of the pages the cases of the
// batch before were made in, and faults every case's tables in anew (a case then cost three runs).
// Worker w runs body(w) of one call at a time; one caller at a time has them. They wait for work
// to the end of the process and are never joined: an exit would otherwise wait on a worker in
// the middle of a case, and a child process (fork) has none of its parent's threads to join.
class KeptWorkers {
 public:
  KeptWorkers() = default;
  KeptWorkers(const KeptWorkers&) = delete;
  KeptWorkers& operator=(const KeptWorkers&) = delete;

  // Runs body(w) on workers 0 .. threads - 1 and returns when all are done; false, having run
  // nothing, while another caller has the workers (a call from one of them among those), and in
  // a child process, where the workers of its parent do not run.
  // The workers started so far.
  unsigned Started() {
    const std::lock_guard<std::mutex> lock(lock_);
    return static_cast<unsigned>(threads_.size());
  }

  // `caller`, when given, runs on the calling thread while the workers run body.
  bool TryRun(unsigned threads, const std::function<void(unsigned)>& body, const std::function<void()>* caller = nullptr) {
    if (::getpid() != process_) return false;
    const std::unique_lock<std::mutex> call(callLock_, std::try_to_lock);
    if (!call.owns_lock()) return false;
    {
      const std::lock_guard<std::mutex> lock(lock_);
      while (threads_.size() < threads) threads_.emplace_back(&KeptWorkers::Loop, this, static_cast<unsigned>(threads_.size()));
      body_ = &body;
      wanted_ = threads;
      running_ = threads;
      ++call_;
    }
    wake_.notify_all();
    if (caller != nullptr) (*caller)();
    std::unique_lock<std::mutex> lock(lock_);
    done_.wait(lock, [this] { return running_ == 0; });
    body_ = nullptr;
    return true;
  }

 private:
  void Loop(unsigned w) {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(lock_);
    for (;;) {
      wake_.wait(lock, [&] { return call_ != seen && w < wanted_; });
      seen = call_;
      const std::function<void(unsigned)>* body = body_;
      lock.unlock();
      (*body)(w);
      lock.lock();
      if (--running_ == 0) done_.notify_all();
    }
  }

  const pid_t process_ = ::getpid();
  std::mutex callLock_;
  std::mutex lock_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  const std::function<void(unsigned)>* body_ = nullptr;
  unsigned wanted_ = 0, running_ = 0;
  std::uint64_t call_ = 0;
};

// A case's tables are blocks of hundreds of kilobytes: glibc maps each such block on its own and
// unmaps it when freed, or gives a worker's freed storage back to the system, so that the next
// case faults every page of its tables in again (a case on a worker then cost 1.5-1.8 runs).
// Kept in the process instead, from the first side run on, as qn7-run keeps them from its start.
void KeepFreedStorageInProcess() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kSideRunMapThreshold);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
#endif
}

KeptWorkers& SideWorkers() {
  static KeptWorkers* const workers = [] {
    KeepFreedStorageInProcess();
    return new KeptWorkers;
  }();
  return *workers;
}

// Calls work(i) for every i below count on `threads` workers (0: one per core, never more than
// count), each taking the next index not yet taken, and returns when all are done. The workers
// are barred from the file table. What escapes work(i) stops no other index; the first of it
// reaches the caller once all are done. work(i, w) runs on worker w, below WorkerCount(count, threads).
// The kept workers do it, or, while another caller has them, workers started for the call.
// `caller`, when given, runs on the calling thread meanwhile; nothing may escape it.
void FanOut(std::size_t count, unsigned threads, const std::function<void(std::size_t, unsigned)>& work,
            const std::function<void()>& caller = nullptr) {
  if (count == 0) return;
  threads = WorkerCount(count, threads);
  std::atomic<std::size_t> next{0};
  std::mutex failureLock;
  std::exception_ptr failure;
  const std::function<void(unsigned)> worker = [&](unsigned w) {
    const FileAccessBarredScope noFiles;
    for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      try {
        work(i, w);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  if (!SideWorkers().TryRun(threads, worker, caller ? &caller : nullptr)) {
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(worker, t);
    if (caller) caller();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void RunSideCases(std::span<SideCase* const> cases, unsigned threads) {
  FanOut(cases.size(), threads, [&](std::size_t i, unsigned) {
    SideCase& sideCase = *cases[i];
    sideCase.failure_ = nullptr;
    try {
      if (sideCase.handedBack_) Raise(Err::ObjectNotSet);
      RunInCase(sideCase, sideCase.boxes_);
    } catch (...) {
      sideCase.failure_ = std::current_exception();
    }
  });
}

std::unique_ptr<SideCase> SideCase::MadeOnWorker(const SideCaseSource& source, unsigned w,
                                                 std::vector<std::unique_ptr<SideCase>>& spares, std::mutex& spareLock) {
  std::unique_ptr<SideCase> spare;
  {
    // A spare this worker made first: its blocks are in the worker's own allocator arena, and
    // freeing another worker's waits on that arena's lock while its worker allocates in it (the
    // most of a batch's waits once the cases applied their measures side by side).
    const std::lock_guard<std::mutex> lock(spareLock);
    auto own = std::find_if(spares.rbegin(), spares.rend(), [w](const auto& s) { return s->maker_ == w; });
    if (own == spares.rend() && !spares.empty()) own = spares.rbegin();
    if (own != spares.rend()) {
      spare = std::move(*own);
      spares.erase(std::next(own).base());
    }
  }
  // The case is made in what the worker kept of its last case, the spare's year result and user
  // days' combination renewed in it; without that, in the spare's run state. The rest of the
  // spare goes here.
  std::unique_ptr<RunState> storage = std::move(WorkerRunStorage());
  if (storage != nullptr && storage->tables.has()) {
    if (spare != nullptr) {
      storage->yearResult = std::move(spare->run_->yearResult);
      storage->multiResult = std::move(spare->run_->multiResult);
    }
  } else if (spare != nullptr) {
    storage = std::move(spare->run_);
  }
  spare.reset();
  std::unique_ptr<SideCase> sideCase(new SideCase(ContextOf(source), std::move(storage)));
  sideCase->maker_ = w;
  return sideCase;
}

void SideCase::RunOnWorker(std::size_t i, const SideCaseMake& make, int runs) {
  try {
    bool run = true;
    if (make) {
      const ContextScope scope(Context());
      run = make(i);
    }
    for (int k = 0; run && k < runs; ++k) RunInCase(*this, boxes_);
  } catch (...) {
    failure_ = std::current_exception();
  }
  // A batch's cases are all kept until they are collected, which reads none of what only a run
  // needs (megabytes a case): that stays with the worker for its next case, the solar cells'
  // hour tables of a year among it, which the next case's calculation writes in place
  // (SolarcellDetailedClass::StartAfresh) rather than in 7.6 MB taken and given back for every
  // case; what a run that failed half-way left goes.
  if (const RunTables* tables = run_->tables.made()) runErrorMet_ = tables->Ps_RunErrorMet;
  std::unique_ptr<RunState>& kept = WorkerRunStorage();
  kept = std::make_unique<RunState>();
  MoveRunOnlyParts(*run_, *kept);
  handedBack_ = true;
  if (failure_) kept.reset();
}

std::vector<std::unique_ptr<SideCase>> MakeSideCases(std::unique_ptr<SideCaseSource> source, std::size_t count,
                                                     const SideCaseMake& make, int runs,
                                                     std::vector<std::unique_ptr<SideCase>>& spares,
                                                     unsigned threads) {
  std::vector<std::unique_ptr<SideCase>> cases(count);
  std::mutex spareLock;
  std::atomic<std::size_t> copied{0};
  FanOut(count, threads, [&](std::size_t i, unsigned w) {
    std::unique_ptr<SideCase> sideCase = SideCase::MadeOnWorker(*source, w, spares, spareLock);
    // Every copy is made once the last one is: that worker frees the source.
    if (copied.fetch_add(1) + 1 == count) source.reset();
    sideCase->RunOnWorker(i, make, runs);
    cases[i] = std::move(sideCase);
  });
  return cases;
}

void MakeAndCollectSideCases(std::unique_ptr<SideCaseSource> source, std::size_t count, const SideCaseMake& make,
                             int runs, const SideCaseCollect& collect, std::vector<std::unique_ptr<SideCase>>& spares,
                             std::size_t window, unsigned threads) {
  if (count == 0) return;
  window = std::max<std::size_t>(window, 1);
  std::vector<std::unique_ptr<SideCase>> cases(count);
  // Case i made (or its making failed): set by its worker, waited for by the calling thread.
  const std::unique_ptr<std::atomic<unsigned>[]> done(new std::atomic<unsigned>[count]);
  for (std::size_t i = 0; i < count; ++i) done[i].store(0, std::memory_order_relaxed);
  std::atomic<std::size_t> collected{0};
  std::mutex spareLock;
  spares.reserve(spares.size() + window);
  std::atomic<std::size_t> copied{0};
  std::mutex failureLock;
  std::exception_ptr failure;
  FanOut(
      count, threads,
      [&](std::size_t i, unsigned w) {
        for (std::size_t c = collected.load(std::memory_order_acquire); i >= c + window;
             c = collected.load(std::memory_order_acquire))
          collected.wait(c, std::memory_order_acquire);
        try {
          std::unique_ptr<SideCase> sideCase = SideCase::MadeOnWorker(*source, w, spares, spareLock);
          if (copied.fetch_add(1) + 1 == count) source.reset();
          sideCase->RunOnWorker(i, make, runs);
          cases[i] = std::move(sideCase);
        } catch (...) {
          const std::lock_guard<std::mutex> lock(failureLock);
          if (!failure) failure = std::current_exception();
        }
        done[i].store(1, std::memory_order_release);
        done[i].notify_one();
      },
      [&] {
        bool collecting = true;
        for (std::size_t i = 0; i < count; ++i) {
          while (done[i].load(std::memory_order_acquire) == 0) done[i].wait(0, std::memory_order_acquire);
          std::unique_ptr<SideCase> sideCase = std::move(cases[i]);
          if (sideCase != nullptr && collecting) {
            try {
              collect(i, *sideCase);
            } catch (...) {
              collecting = false;
              const std::lock_guard<std::mutex> lock(failureLock);
              if (!failure) failure = std::current_exception();
            }
          }
          if (sideCase != nullptr) {
            const std::lock_guard<std::mutex> lock(spareLock);
            spares.push_back(std::move(sideCase));
          }
          collected.fetch_add(1, std::memory_order_release);
          collected.notify_all();
        }
      });
  if (failure) std::rethrow_exception(failure);
}

void ReleaseSideCases(std::vector<std::unique_ptr<SideCase>>& cases, unsigned threads) {
  // Each case freed by the worker that made it, into that worker's own allocator arena: freed by
  // another, its blocks wait on the arena's lock while the arena's worker frees its own cases (a
  // third of the futex calls of a measures analysis on 15 workers were frees waiting so), and the
  // allocator's records travel between the cores' caches. Then what the workers kept for the cases
  // of a next batch, with the batches' last cases. A case made elsewhere (on the calling thread,
  // or by workers started for one call) goes to a worker by its index.
  KeptWorkers& workers = SideWorkers();
  const unsigned started = workers.Started();
  std::vector<unsigned> freer(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const unsigned maker = cases[i] != nullptr ? cases[i]->maker_ : ~0u;
    freer[i] = maker < started ? maker : static_cast<unsigned>(i % std::max(1u, started));
  }
  const bool freedByMakers = started != 0 && workers.TryRun(started, [&](unsigned w) {
    const FileAccessBarredScope noFiles;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      if (freer[i] == w) cases[i].reset();
    }
    WorkerRunStorage().reset();
  });
  if (!freedByMakers) FanOut(cases.size(), threads, [&](std::size_t i, unsigned) { cases[i].reset(); });
  cases.clear();
}

}  // namespace qn7
