// qn7_side_run_bench: copies of the office type building as a user opens it from the start panel
// (a standard site), each copied and run as a side run, on
// 1, 2, 4, 8 and all cores: the runs per second, the speed-up against one core, the minor page
// faults a case takes (which the machine's load does not change) and the processor time a case
// takes on all threads (which grows where the threads wait on what they share: memory, caches,
// locks), beside the same of the runs alone; and the cost of one project
// copy (of a source, as MakeSideCases makes them) against one run. Wall times, so read them on an
// idle machine (or say how busy it was).
//
//   qn7_side_run_bench [copies per core] [repeats]     (default 8 and 3)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "../load_average.h"
#include "../started_program.h"
#include "app/program.h"
#include "app/side_run.h"
#include "calc/run_driver.h"
#include "model/loads/shema_grupp.h"
#include "model/results/run_results.h"
#include "model/project.h"
#include "model/run/run_state.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/system_values.h"
#include "settings/program_settings.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The best of `repeats` timings of `body`, in seconds.
template <class Body>
double Best(int repeats, Body body) {
  double best = 1e300;
  for (int r = 0; r < repeats; ++r) {
    const Clock::time_point start = Clock::now();
    body();
    best = std::min(best, Seconds(start));
  }
  return best;
}

// The processor time of the whole process (all its threads), seconds: unlike the wall time, the
// machine's other work does not lengthen it, though it may slow the cores' caches.
double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The minor page faults of the process so far, every thread's: a case made in storage whose
// pages the process has in use takes none.
long MinorFaults() {
  rusage usage{};
  return ::getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_minflt : 0;
}

// The resident memory of the process.
long ResidentKiB() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  long pages = 0, resident = 0;
  const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return read == 2 ? resident * 4 : 0;
}

// The machine's load (runnable threads, one-minute mean), for the figures' context.
void PrintLoad(const char* when) {
  std::printf("load average %s: %.1f on %u usable cores\n", when, qn7::bench::LoadAverage(), qn7::UsableCores());
}

// Copies of a source made of the current context, as MakeSideCases makes them, in fresh storage
// (the cases before dropped) and in the storage of a case done with (a spare) (which drops the rest of it),
// each a function of its own so that callgrind can collect inside it alone (--toggle-collect);
// and copies straight of the current context.
[[gnu::noinline]] void FreshCopies(const qn7::SideCaseSource& source, std::vector<std::unique_ptr<qn7::SideCase>>& cases) {
  for (auto& c : cases) c = std::make_unique<qn7::SideCase>(source);
}
[[gnu::noinline]] void CopiesOfTheOpenProject(std::vector<std::unique_ptr<qn7::SideCase>>& cases) {
  for (auto& c : cases) c = std::make_unique<qn7::SideCase>();
}
[[gnu::noinline]] void DroppedCases(std::vector<std::unique_ptr<qn7::SideCase>>& cases) {
  for (auto& c : cases) c.reset();
}
[[gnu::noinline]] void CopiesIntoEarlierCases(const qn7::SideCaseSource& source,
                                            std::vector<std::unique_ptr<qn7::SideCase>>& cases) {
  for (auto& c : cases) c = std::make_unique<qn7::SideCase>(source, std::move(c));
}
// The first run of each case (what a case of MakeSideCases pays) and a run of cases run before.
[[gnu::noinline]] void FirstRuns(std::vector<std::unique_ptr<qn7::SideCase>>& cases) {
  for (auto& c : cases) qn7::RunSideCase(*c);
}
// As FirstRuns; a function of its own for the cases made in the storage of earlier ones.
[[gnu::noinline]] void FirstRunsInEarlierStorage(std::vector<std::unique_ptr<qn7::SideCase>>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) qn7::RunSideCase(*cases[i]);
}
// Last to first, so that the compiler does not fold the two into one.
[[gnu::noinline]] void SteadyRuns(std::vector<std::unique_ptr<qn7::SideCase>>& cases) {
  for (auto c = cases.rbegin(); c != cases.rend(); ++c) qn7::RunSideCase(**c);
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned perCore = argc > 1 ? static_cast<unsigned>(std::max(1, std::atoi(argv[1]))) : 8u;
  const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const unsigned cores = qn7::UsableCores();
  int rc = 0;
  {
    const qn7::bench::OfficeFromTheStartPanel office("qn7_side_run_bench");
    if (!office.Opened()) {
      rc = 1;
    } else {
      PrintLoad("before");

      // One copy and one run, each alone on the calling thread.
      constexpr int kSingles = 50;
      std::vector<std::unique_ptr<qn7::SideCase>> singles(kSingles);
      std::unique_ptr<qn7::SideCaseSource> source;
      const double sourceMade = Best(repeats, [&] {
        source.reset();
        source = std::make_unique<qn7::SideCaseSource>();
      });
      const long rssBefore = ResidentKiB();
      for (auto& c : singles) c = std::make_unique<qn7::SideCase>(*source);
      std::printf("a copy holds %.1f MB\n", (ResidentKiB() - rssBefore) / 1024.0 / kSingles);
      for (auto& c : singles) c.reset();
      const double openCopy = Best(repeats, [&] {
                                DroppedCases(singles);
                                CopiesOfTheOpenProject(singles);
                              }) / kSingles;
      const double copy = Best(repeats, [&] {
                            DroppedCases(singles);
                            FreshCopies(*source, singles);
                          }) / kSingles;
      const Clock::time_point firstRuns = Clock::now();
      FirstRuns(singles);
      const double firstRun = Seconds(firstRuns) / kSingles;
      const double run = Best(repeats, [&] { SteadyRuns(singles); }) / kSingles;
      // A run that failed (a file reached on a worker among the reasons) would time nothing.
      std::size_t failed = 0;
      for (const auto& c : singles) failed += c->Failure() ? 1 : 0;
      // Copies into the storage of the cases just run, once: a second time would find their
      // results not yet made.
      const Clock::time_point intoEarlier = Clock::now();
      CopiesIntoEarlierCases(*source, singles);
      const double reusedCopy = Seconds(intoEarlier) / kSingles;
      // One case after another copied and run, each in fresh storage once the one before is
      // dropped, and each in the storage of the one before, as MakeSideCases makes them of
      // the spares of a batch before. A copy's first run does what a first run does once, so these two stand beside each
      // other, not beside `run`.
      std::unique_ptr<qn7::SideCase> one;
      const double freshCase = Best(repeats, [&] {
                                 for (int i = 0; i < kSingles; ++i) {
                                   one.reset();
                                   one = std::make_unique<qn7::SideCase>(*source);
                                   qn7::RunSideCase(*one);
                                 }
                               }) / kSingles;
      const double reusedCase = Best(repeats, [&] {
                                  for (int i = 0; i < kSingles; ++i) {
                                    one = std::make_unique<qn7::SideCase>(*source, std::move(one));
                                    qn7::RunSideCase(*one);
                                  }
                                }) / kSingles;
      one.reset();
      // Run, so that what is dropped is what a worker drops: the first runs of cases in the
      // storage of earlier ones, as MakeSideCases runs them in its spares.
      const Clock::time_point intoEarlierRuns = Clock::now();
      FirstRunsInEarlierStorage(singles);
      const double reusedFirstRun = Seconds(intoEarlierRuns) / kSingles;
      DroppedCases(singles);
      singles.clear();
      source.reset();
      {
        std::vector<std::unique_ptr<qn7::Project>> projects(kSingles);
        std::vector<std::unique_ptr<qn7::RunState>> runs(kSingles);
        const double project = Best(repeats, [&] {
                                 for (auto& p : projects) p = std::make_unique<qn7::Project>(qn7::program().OpenProject());
                               }) / kSingles;
        // What a case in fresh storage takes of the run before it: the tables, not the result sets.
        const double runState = Best(repeats, [&] {
                                  for (auto& r : runs) {
                                    r = std::make_unique<qn7::RunState>();
                                    r->tables.emplace(static_cast<const qn7::RunTablesBesideHeatUnits&>(
                                                          qn7::program().Run().tables.get()),
                                                      qn7::UnfilledTable{});
                                    r->climate = qn7::program().Run().climate;
                                    r->balance = qn7::program().Run().balance;
                                  }
                                }) / kSingles;
        std::vector<qn7::ShemaGrupp> groups(kSingles);
        const double schedules = Best(repeats, [&] {
                                   for (auto& g : groups) qn7::popt().GS().ExactCopy(g);
                                 }) / kSingles;
        std::printf("of which the project %.3f ms, the run tables %.3f ms, the schedules %.3f ms\n", project * 1e3,
                    runState * 1e3, schedules * 1e3);
        // The run tables part by part, as a case in fresh storage starts them: the tables it copies,
        // the work tables at their defaults, the heat-unit tables at 0; and the climate and balance
        // tables, which it copies as well.
        const qn7::RunTables& open = qn7::program().Run().tables.get();
        std::vector<std::unique_ptr<qn7::RunTablesBesideHeatUnits>> copied(kSingles);
        std::vector<std::unique_ptr<qn7::RunWorkTables>> work(kSingles);
        std::vector<std::unique_ptr<qn7::RunHeatUnitTables>> units(kSingles);
        const double copiedTables = Best(repeats, [&] {
                                      for (auto& t : copied) t = std::make_unique<qn7::RunTablesBesideHeatUnits>(open);
                                    }) / kSingles;
        const double workTables = Best(repeats, [&] {
                                    for (auto& t : work) t = std::make_unique<qn7::RunWorkTables>();
                                  }) / kSingles;
        const double unitTables = Best(repeats, [&] {
                                    for (auto& t : units) t = std::make_unique<qn7::RunHeatUnitTables>();
                                  }) / kSingles;
        const double climateBalance = Best(repeats, [&] {
                                        for (auto& r : runs) {
                                          r->climate = qn7::program().Run().climate;
                                          r->balance = qn7::program().Run().balance;
                                        }
                                      }) / kSingles;
        std::printf("the run tables: copied (%.0f kB) %.3f ms, the work tables at their defaults (%.0f kB) %.3f ms, "
                    "the heat-unit tables at 0 (%.0f kB) %.3f ms; the climate and balance tables copied whole %.3f ms\n",
                    sizeof(qn7::RunTablesBesideHeatUnits) / 1024.0, copiedTables * 1e3,
                    sizeof(qn7::RunWorkTables) / 1024.0, workTables * 1e3, sizeof(qn7::RunHeatUnitTables) / 1024.0,
                    unitTables * 1e3, climateBalance * 1e3);
      }
      std::printf("one copy in fresh storage %.3f ms, one run %.3f ms: a copy costs %.3f of a run\n", copy * 1e3,
                  run * 1e3, copy / run);
      std::printf("the source the copies are made of %.3f ms once; a copy straight of the open project %.3f ms (%.3f of a run)\n",
                  sourceMade * 1e3, openCopy * 1e3, openCopy / run);
      std::printf("the first run of a fresh copy %.3f ms (%.2f of a run)\n", firstRun * 1e3, firstRun / run);
      // What MakeSideCases pays for every case made in a spare's storage.
      std::printf("one copy into the storage of a case run before, the rest of it dropped, %.3f ms (%.3f of a run)\n",
                  reusedCopy * 1e3, reusedCopy / run);
      std::printf("the first run of a copy in an earlier case's storage %.3f ms (%.2f of a run)\n",
                  reusedFirstRun * 1e3, reusedFirstRun / run);
      std::printf("a case copied and run: %.3f ms in fresh storage, %.3f ms in an earlier case's\n", freshCase * 1e3,
                  reusedCase * 1e3);

      const std::size_t count = static_cast<std::size_t>(perCore) * cores;
      std::vector<unsigned> threadCounts = {1, 2, 4, 8, cores};
      std::sort(threadCounts.begin(), threadCounts.end());
      threadCounts.erase(std::unique(threadCounts.begin(), threadCounts.end()), threadCounts.end());
      std::printf("%zu copies of the office, each copied and run (the page faults and processor milliseconds of the rounds\n"
                  "after the first); beside them the runs alone, %u cases a thread run again and again:\n",
                  count, perCore);
      std::printf("%8s %12s %10s %12s %14s %10s %14s %12s %10s\n", "threads", "runs/s", "speed-up", "per thread",
                  "faults a case", "cpu ms", "runs alone/s", "per thread", "cpu ms");
      double oneThread = 0.0, oneThreadAlone = 0.0;
      for (unsigned t : threadCounts) {
        if (t > cores) continue;
        std::vector<double> heat(count);
        // The faults of the rounds after the first, which faults in what the process had not used.
        long faultsBefore = MinorFaults();
        double cpuBefore = ProcessorSeconds();
        int round = 0;
        const double took = Best(repeats, [&] {
          if (round++ == 1) {
            faultsBefore = MinorFaults();
            cpuBefore = ProcessorSeconds();
          }
          // As the measures' side runs: the cases made and run on the workers, collected here,
          // then freed on the workers.
          std::vector<std::unique_ptr<qn7::SideCase>> spares;
          std::vector<std::unique_ptr<qn7::SideCase>> cases =
              qn7::MakeSideCases(std::make_unique<qn7::SideCaseSource>(), count, {}, 1, spares, t);
          for (std::size_t i = 0; i < count; ++i) {
            const qn7::ContextScope scope(cases[i]->Context());
            heat[i] = qn7::YearResult().Part(qn7::ResultPart::TotalHeat).Ene(0);
            failed += cases[i]->Failure() ? 1 : 0;
          }
          qn7::ReleaseSideCases(cases, t);
        });
        const double roundsAfter = static_cast<double>(count * static_cast<std::size_t>(std::max(1, repeats - 1)));
        const double cpu = (ProcessorSeconds() - cpuBefore) / roundsAfter;
        const double faults = static_cast<double>(MinorFaults() - faultsBefore) / roundsAfter;
        const double rate = static_cast<double>(count) / took;
        if (t == 1) oneThread = rate;
        const double speedUp = oneThread > 0.0 ? rate / oneThread : 0.0;
        // The same number of runs a thread of cases made and run once before, what the machine
        // gives a run on t threads at once: the side cases' speed-up stands beside it.
        std::vector<std::unique_ptr<qn7::SideCase>> made(static_cast<std::size_t>(perCore) * t);
        for (auto& c : made) c = std::make_unique<qn7::SideCase>();
        std::vector<qn7::SideCase*> alone;
        for (auto& c : made) alone.push_back(c.get());
        qn7::RunSideCases(alone, t);
        const double aloneCpuBefore = ProcessorSeconds();
        const double aloneRate = static_cast<double>(alone.size()) / Best(repeats, [&] { qn7::RunSideCases(alone, t); });
        const double aloneCpu =
            (ProcessorSeconds() - aloneCpuBefore) / static_cast<double>(alone.size() * static_cast<std::size_t>(repeats));
        for (const qn7::SideCase* c : alone) failed += c->Failure() ? 1 : 0;
        if (t == 1) oneThreadAlone = aloneRate;
        std::printf("%8u %12.1f %10.2f %12.2f %14.1f %10.3f %14.1f %12.2f %10.3f\n", t, rate, speedUp, speedUp / t, faults,
                    cpu * 1e3, aloneRate, aloneRate / oneThreadAlone / t, aloneCpu * 1e3);
      }
      PrintLoad("after");
      if (failed != 0) {
        std::fprintf(stderr, "qn7_side_run_bench: %zu runs failed\n", failed);
        rc = 1;
      }
    }
  }
  return rc;
}
