// qn7_measures_bench: every combination of the office renovation package's measures on the
// office type building as a user opens it from the start panel, each case a copy of the building
// made, its measures applied and run twice on a worker, side by side with the others, and
// collected and priced in order as soon as it and those before it are done, while the workers run
// the later ones: the wall time on all cores and on one, and the cost of one case copy. The unit
// files the measures read (the solar cells') are read once before the work is handed out; a
// measure not applied is an error. Wall times, so read them on an idle machine (or say how busy
// it was).
//
//   qn7_measures_bench [measures] [one-core | workers]   (default 10 measures: 1024 cases;
//                                        "one-core" also times them on one worker; a number
//                                        times them on that many workers)
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../load_average.h"
#include "../started_program.h"
#include "app/program.h"
#include "calc/run_driver.h"
#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/presets.h"
#include "economy/measures/pricing.h"
#include "model/economy/total_analys_class.h"
#include "model/supply/heat_supply.h"
#include "platform/system_values.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

using qn7::bench::LoadAverage;

// The office renovation package on the office building, cut to its first n measures; the
// prices are the analysis' own defaults.
void Fill(qn7::TotalAnalysClass& a, int n) {
  a.SetCatalogueAndDefaults();
  qn7::Set_Kontor_Ombyggnad(a);
  for (int m = a.AntalÅtgärder; m > n; --m) a.Deldata(m);
}

// The processor time of the whole process (all its threads), seconds: unlike the wall time, the
// machine's other work does not lengthen it.
double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Every subset of the n measures: each case's copy made in the storage of one done with, its
// measures applied to it (each measure the case's own copy, the analysis as it was at the start
// only read) and its year run twice, all on the `threads` workers; meanwhile, on the calling
// thread, which makes, applies, runs and frees no copy, each case's record entered into the
// analysis and the case collected and priced into entry 1 against the base in entry 0, in subset
// order, as soon as it and the cases before it are done. Returns the sum of the savings so that
// the work cannot be left out. `notApplied` counts the measures that could not be applied.
double AllCombinations(qn7::TotalAnalysClass& a, int n, unsigned threads, qn7::SideRunCopy& base,
                       std::size_t& notAppliedCount) {
  using namespace qn7;
  std::atomic<std::size_t> notApplied{0};
  const std::size_t cases = std::size_t{1} << n;
  // Four rounds of the workers made and not yet collected, at least 64 cases: the copies' memory
  // is that of the window, whatever the number of cases.
  const std::size_t workers = threads != 0 ? threads : qn7::UsableCores();
  const std::size_t window = std::max<std::size_t>(64, 4 * workers);
  std::atomic<long long> appliedNs{0};
  double collectS = 0.0;
  std::vector<std::unique_ptr<SideRunCopy>> spares;
  std::vector<Single> cost(cases);
  double total = 0.0;
  const MeasuresRead read(a);
  std::vector<CaseMeasures> measures;
  measures.reserve(cases);
  for (std::size_t k = 0; k < cases; ++k) measures.emplace_back(read);
  const auto prepare = [&](std::size_t s) {
    Single c = 0.0f;
    const auto t0 = Clock::now();
    for (int m = 1; m <= n; ++m) {
      if ((s >> (m - 1)) & 1u) {
        if (!measures[s].Apply(static_cast<Integer>(m))) ++notApplied;
        c += TotalKostnad(measures[s].Measure(static_cast<Integer>(m)), 0.0f);
      }
    }
    cost[s] = c;
    appliedNs += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
    appState().CurrentOperation = "Totalanalys 2";
    return true;
  };
  const auto collect = [&](std::size_t s, SideRunCopy& copy) {
    const auto c0 = Clock::now();
    ShowRecordedBoxes(measures[s].Enter(a));
    const ContextScope scope(copy.Context());
    SetEkonomiResultat(a, 1, 0, cost[s], 0);
    total += analysis::Besparing(a, 0, 1);
    collectS += Seconds(c0);
  };
  sideRunner().MakeAndCollectRunCopies(base, cases, prepare, 2, collect, spares, window, threads);
  sideRunner().Release(spares, threads);
  std::printf("applying %.3f s on the workers in all (side by side), entering and collecting %.3f s (calling thread)\n",
              appliedNs.load() * 1e-9, collectS);
  notAppliedCount = notApplied.load();
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 10) : 10;
  const bool oneCore = argc > 2 && std::string_view(argv[2]) == "one-core";
  // A number in place of "one-core": that many workers for the timed run (0: one per core).
  const unsigned workers = argc > 2 && !oneCore ? static_cast<unsigned>(std::max(0, std::atoi(argv[2]))) : 0u;
  int rc = 0;
  {
    const qn7::bench::OfficeFromTheStartPanel office("qn7_measures_bench");
    if (!office.Opened()) {
      rc = 1;
    } else {
      qn7::TotalAnalysClass a;
      Fill(a, n);
      // Read here, so that every case, the solar cells' included, is made on the workers.
      const qn7::MeasureFilesReadAhead ahead(a);
      for (int m = 1; m <= n; ++m) {
        if (!ahead.Covers(a.Åtgärd(m))) {
          std::fprintf(stderr, "qn7_measures_bench: measure %d reads a file on the workers\n", m);
          rc = 1;
        }
      }
      std::unique_ptr<qn7::SideRunCopy> base = qn7::CopyCurrentCase();
      {
        qn7::SideRunCopy* b = base.get();
        qn7::RunCaseCopies(std::span<qn7::SideRunCopy* const>(&b, 1), 1, "Totalanalys 2");
        const qn7::ContextScope scope(base->Context());
        qn7::SetEkonomiResultat(a, 0, 0, 0.0f, 0);
      }
      constexpr int kCopies = 50;
      Clock::time_point start = Clock::now();
      for (int k = 0; k < kCopies; ++k) {
        const qn7::ContextScope scope(base->Context());
        std::unique_ptr<qn7::SideRunCopy> copy = qn7::CopyCurrentCase();
      }
      std::printf("one case copy: %.2f ms\n", Seconds(start) / kCopies * 1000.0);
      const std::size_t cases = std::size_t{1} << n;
      start = Clock::now();
      const double cpu0 = ProcessorSeconds();
      std::size_t notApplied = 0;
      const double all = AllCombinations(a, n, workers, *base, notApplied);
      const double allTime = Seconds(start);
      const double allCpu = ProcessorSeconds() - cpu0;
      std::printf("%zu cases of %d measures on %u workers (%u cores usable, load average %.1f): %.3f s (%.2f ms a case); "
                  "processor time %.2f s (%.2f ms a case)\n",
                  cases, n, workers != 0 ? workers : qn7::UsableCores(), qn7::UsableCores(), LoadAverage(), allTime,
                  allTime / cases * 1000.0, allCpu, allCpu / cases * 1000.0);
      // Every digit, so that a change that must not move a figure can be checked against the last.
      std::printf("the savings of all cases summed: %.17g\n", all);
      if (oneCore) {
        start = Clock::now();
        std::size_t notAppliedOnOne = 0;
        const double one = AllCombinations(a, n, 1, *base, notAppliedOnOne);
        const double oneTime = Seconds(start);
        std::printf("the same on one core: %.3f s, %.2f times the workers' wall time; the same savings: %s\n", oneTime,
                    oneTime / allTime, one == all ? "yes" : "NO");
        if (one != all) rc = 1;
        notApplied += notAppliedOnOne;
      }
      // A package measure that cannot be applied would make the cases cheaper than they are.
      if (notApplied != 0) {
        std::fprintf(stderr, "qn7_measures_bench: measures not applied: %zu\n", notApplied);
        for (int m = 1; m <= n; ++m) {
          if (!a.ÅtgärdFelText(m).empty()) std::fprintf(stderr, "  measure %d: %s\n", m, a.ÅtgärdFelText(m).c_str());
        }
        for (const std::string& prompt : office.Boxes().Prompts()) std::fprintf(stderr, "  %s\n", prompt.c_str());
        rc = 1;
      }
    }
  }
  return rc;
}
