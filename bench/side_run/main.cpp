// qn7_side_run_bench: copies of the office type building, each copied and run as a side run, on
// 1, 2, 4 and all cores: the runs per second and the speed-up against one core; and the cost of
// one project copy against one run. Wall times, so read them on an idle machine (or say how busy
// it was).
//
//   qn7_side_run_bench [copies per core] [repeats]     (default 8 and 3)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "app/program.h"
#include "app/side_run.h"
#include "calc/run_driver.h"
#include "model/supply/heat_supply.h"
#include "support/isolated_user_folders.h"
#include "support/started_program.h"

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

}  // namespace

int main(int argc, char** argv) {
  const unsigned perCore = argc > 1 ? static_cast<unsigned>(std::max(1, std::atoi(argv[1]))) : 8u;
  const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  qn7::test::IsolatedUserFolders folders;
  folders.Create();
  qn7::StartMainProgram();
  int rc = 0;
  {
    qn7::test::StartedProgram program("Kontor.QN7");
    if (!program.loaded()) {
      std::fprintf(stderr, "qn7_side_run_bench: Kontor.QN7 was not read\n");
      rc = 1;
    } else {
      qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);

      // One copy and one run, each alone on the calling thread.
      constexpr int kSingles = 50;
      std::vector<std::unique_ptr<qn7::SideCase>> singles(kSingles);
      const double copy = Best(repeats, [&] {
                            for (auto& c : singles) c = std::make_unique<qn7::SideCase>();
                          }) / kSingles;
      const double run = Best(repeats, [&] {
                           for (auto& c : singles) qn7::RunSideCase(*c);
                         }) / kSingles;
      singles.clear();
      std::printf("one copy %.3f ms, one run %.3f ms: a copy costs %.3f of a run\n", copy * 1e3, run * 1e3,
                  copy / run);

      const std::size_t count = static_cast<std::size_t>(perCore) * cores;
      std::vector<unsigned> threadCounts = {1, 2, 4, cores};
      std::sort(threadCounts.begin(), threadCounts.end());
      threadCounts.erase(std::unique(threadCounts.begin(), threadCounts.end()), threadCounts.end());
      std::printf("%zu copies of the office, each copied and run:\n", count);
      std::printf("%8s %12s %10s %12s\n", "threads", "runs/s", "speed-up", "per thread");
      double oneThread = 0.0;
      for (unsigned t : threadCounts) {
        if (t > cores) continue;
        const double took = Best(repeats, [&] { (void)qn7::RunSideCopies(count, {}, t); });
        const double rate = static_cast<double>(count) / took;
        if (t == 1) oneThread = rate;
        const double speedUp = oneThread > 0.0 ? rate / oneThread : 0.0;
        std::printf("%8u %12.1f %10.2f %12.2f\n", t, rate, speedUp, speedUp / t);
      }
    }
  }
  qn7::EndMainProgram();
  folders.Remove();
  return rc;
}
