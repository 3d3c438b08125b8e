// qn7_study_bench: a building study of about 100 values of the U-value factor on the office type
// building as a user opens it from the start panel, every value calculated on a copy side by side
// on all the cores the process may use, as the study window runs it, and then on one worker;
// prints the time of each whole sweep (the aims: at most 2 s, and 0.5 s on one core) and the
// rows per second. Wall times, so read them on an idle machine (or say how busy it was).
//
//   qn7_study_bench [values] [repeats]     (default 101 and 3)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../load_average.h"
#include "../started_program.h"
#include "economy/batch/study_sweep.h"
#include "platform/system_values.h"

namespace {

using Clock = std::chrono::steady_clock;

using qn7::bench::LoadAverage;

}  // namespace

int main(int argc, char** argv) {
  const int values = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
  const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  int rc = 0;
  {
    const qn7::bench::OfficeFromTheStartPanel office("qn7_study_bench");
    if (!office.Opened()) return 1;
    qn7::StudySweep sweep;
    sweep.parameter = qn7::StudyParameter::UValue;
    sweep.diagramChoice = 1;
    // 0.5 .. 1.5 by 1/(values-1): single-precision stepping gives about `values` rows.
    sweep.values = qn7::StudyStepValues(0.5f, 1.5f, 1.0f / static_cast<float>(std::max(1, values - 1)));
    const unsigned cores = qn7::UsableCores();
    std::printf("load average before: %.1f on %u usable cores\n", LoadAverage(), cores);
    std::size_t rows = 0, failed = 0;
    for (const unsigned workers : {cores, 1u}) {
      sweep.threads = workers;
      double best = 1e300;
      for (int r = 0; r < repeats; ++r) {
        const Clock::time_point start = Clock::now();
        const std::vector<qn7::StudyRow> result = qn7::RunStudySweep(sweep);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        rows = result.size();
        failed += static_cast<std::size_t>(std::count(result.begin(), result.end(), std::nullopt));
      }
      const double aim = workers == 1 ? 0.5 : 2.0;
      std::printf("%zu values of the U-value factor on the office, side by side on %u workers: %.3f s (%.0f rows/s)%s\n",
                  rows, workers, best, static_cast<double>(rows) / best, best <= aim ? "" : workers == 1 ? "  ABOVE 0.5 s" : "  ABOVE 2 s");
    }
    std::printf("load average after: %.1f\n", LoadAverage());
    if (failed != 0) {
      std::fprintf(stderr, "qn7_study_bench: %zu runs failed\n", failed);
      rc = 1;
    }
  }
  return rc;
}
