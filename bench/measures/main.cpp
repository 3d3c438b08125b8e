// qn7_measures_bench: every combination of the office measures on the office type building,
// each case a copy of the building with its measures applied, run twice side by side with the
// others, then collected and priced in order: the wall time on all cores and on one, and the
// cost of one case copy. Wall times, so read them on an idle machine (or say how busy it was).
//
//   qn7_measures_bench [measures] [one-core]     (default 10 measures: 1024 cases; "one-core"
//                                                also times them on one worker)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/program.h"
#include "calc/run_driver.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/pricing.h"
#include "model/economy/total_analys_class.h"
#include "model/supply/heat_supply.h"
#include "support/isolated_user_folders.h"
#include "support/started_program.h"

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

struct MeasureSpec {
  const char* name;
  qn7::Integer typ;
  qn7::Integer sub;
  const char* data;
  qn7::Single cost;  // kkr
};

// Measures an office renovation takes up: envelope, fans, cooling and two typed-in savings.
constexpr MeasureSpec kOffice[] = {
    {"Tilläggsisolering tak 100 mm", 4, 5, "100", 250},  {"Tak u-värde -20 %", 4, 4, "20", 120},
    {"Bottenplatta u-värde 0,9", 5, 1, "0,9", 300},      {"Bottenplatta nytt u-värde", 5, 3, "0,2", 500},
    {"Nya fläktar SFP 1,5", 6, 5, "1,5", 400},            {"Sänkt SFP 0,2", 6, 4, "0,2", 150},
    {"Fjärrkyla", 6, 6, "0", 200},                        {"Belysningsstyrning", 1, 0, "0", 80},
    {"Injustering värme", 1, 0, "0", 40},                 {"Tak faktor 0,8", 4, 1, "0,8", 90},
};

void Fill(qn7::TotalAnalysClass& a, int n) {
  a.PrisVärme = 0.8f;
  a.PrisEl = 1.2f;
  a.PrisKyla = 0.6f;
  a.BrukstidsTid(1) = 25.0f;
  for (int m = 1; m <= n; ++m) {
    const MeasureSpec& s = kOffice[m - 1];
    qn7::TotalAnalysÅtgärdClass& measure = a.Åtgärd(m);
    measure.Namn = s.name;
    measure.typ = s.typ;
    measure.UnderTyp = s.sub;
    measure.Data(1, s.data);
    measure.kostnad = s.cost;
    measure.KostnadSort = 1;
  }
}

// Every subset of the n measures: copy, apply, two runs on `threads` workers, collect and price
// into entry 1 against the base in entry 0, in subset order. Returns the sum of the savings so
// that the work cannot be left out.
double AllCombinations(qn7::TotalAnalysClass& a, int n, unsigned threads, qn7::SideRunCopy& base) {
  using namespace qn7;
  const std::size_t cases = std::size_t{1} << n;
  const std::size_t batch = std::max<std::size_t>(64, 4 * std::max(1u, std::thread::hardware_concurrency()));
  double total = 0.0;
  for (std::size_t from = 0; from < cases; from += batch) {
    const std::size_t to = std::min(cases, from + batch);
    std::vector<std::unique_ptr<SideRunCopy>> copies;
    std::vector<SideRunCopy*> run;
    std::vector<Single> cost;
    for (std::size_t s = from; s < to; ++s) {
      {
        const ContextScope scope(base.Context());
        copies.push_back(CopyCurrentCase());
      }
      const ContextScope scope(copies.back()->Context());
      Single c = 0.0f;
      for (int m = 1; m <= n; ++m) {
        if ((s >> (m - 1)) & 1u) {
          SetTotalAnalysFaktorer(a, static_cast<Integer>(m));
          c += TotalKostnad(a.Åtgärd(m), 0.0f);
        }
      }
      cost.push_back(c);
      run.push_back(copies.back().get());
    }
    RunCaseCopies(run, threads, "Totalanalys 2");
    for (std::size_t k = 0; k < copies.size(); ++k) {
      const ContextScope scope(copies[k]->Context());
      SetEkonomiResultat(a, 1, 0, cost[k], 0);
      total += analysis::Besparing(a, 0, 1);
    }
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 10) : 10;
  const bool oneCore = argc > 2 && std::string_view(argv[2]) == "one-core";
  qn7::test::IsolatedUserFolders folders;
  folders.Create();
  qn7::StartMainProgram();
  int rc = 0;
  {
    qn7::test::StartedProgram program("Kontor.QN7");
    if (!program.loaded()) {
      std::fprintf(stderr, "qn7_measures_bench: Kontor.QN7 was not read\n");
      rc = 1;
    } else {
      qn7::D____M_A_I_N(qn7::Variant(), qn7::Variant(), true, qn7::MyPrimEnergy(), 0, 0);
      qn7::TotalAnalysClass a;
      Fill(a, n);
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
      const double all = AllCombinations(a, n, 0, *base);
      const double allTime = Seconds(start);
      std::printf("%zu cases of %d measures on %u cores: %.2f s (%.1f ms a case)\n", cases, n,
                  std::max(1u, std::thread::hardware_concurrency()), allTime, allTime / cases * 1000.0);
      if (oneCore) {
        start = Clock::now();
        const double one = AllCombinations(a, n, 1, *base);
        const double oneTime = Seconds(start);
        std::printf("the same on one core: %.2f s; the same savings: %s\n", oneTime, one == all ? "yes" : "NO");
        if (one != all) rc = 1;
      }
    }
  }
  qn7::EndMainProgram();
  folders.Remove();
  return rc;
}
