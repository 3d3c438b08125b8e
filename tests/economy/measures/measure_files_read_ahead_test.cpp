// The unit files of an analysis read once on the calling thread: a measure that adds a unit of a
// file is then applied on a thread barred from the file system, as on the calling thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "calc/run_driver.h"
#include "calc/side_run_hook.h"
#include "common/program_context.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/auto_analysis.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/presets.h"
#include "model/economy/total_analys_class.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/file_thread_rule.h"
#include "runtime/variant.h"
#include "support/run_dump_writer.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

std::string DumpOf(const SideRunCopy& copy) {
  const ContextScope scope(copy.Context());
  return test::RunDump([] { return std::vector<std::string>{}; });
}

// The office package's solar cells (a unit file the package writes) applied to one copy here and
// to another on a barred thread with the files read ahead: both copies take the unit and calculate
// alike, and not as a copy without it; without the read-ahead the barred thread may not read it.
TEST(MeasureFilesReadAhead, TheSolarCellsAreAppliedOnABarredThreadAsOnTheCallingThread) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  TotalAnalysClass a;
  a.SetCatalogueAndDefaults();
  Set_Kontor_Ombyggnad(a);
  Integer cells = 0;
  for (Integer m = 1; m <= a.AntalÅtgärder && cells == 0; ++m) {
    if (a.Åtgärd(m).typ == 8 && a.Åtgärd(m).UnderTyp == 4) cells = m;
  }
  ASSERT_NE(cells, 0);
  ASSERT_TRUE(MeasureReadsFiles(a.Åtgärd(cells)));

  std::unique_ptr<SideRunCopy> without = CopyCurrentCase();
  std::unique_ptr<SideRunCopy> here = CopyCurrentCase();
  {
    const ContextScope scope(here->Context());
    ASSERT_TRUE(SetTotalAnalysFaktorer(a, cells)) << a.ÅtgärdFelText(cells);
  }

  std::unique_ptr<SideRunCopy> barredCopy = CopyCurrentCase();
  bool applied = false;
  auto applyBarred = [&] {
    std::thread worker([&] {
      const FileAccessBarredScope barred;
      const ContextScope scope(barredCopy->Context());
      try {
        applied = SetTotalAnalysFaktorer(a, cells);
      } catch (...) {
        applied = false;
      }
    });
    worker.join();
  };
#ifdef NDEBUG
  applyBarred();
  EXPECT_FALSE(applied) << "the unit file was read on a barred thread";
#endif
  {
    const MeasureFilesReadAhead ahead(a);
    EXPECT_TRUE(ahead.Covers(a.Åtgärd(cells)));
    barredCopy = CopyCurrentCase();
    applyBarred();
  }
  ASSERT_TRUE(applied) << a.ÅtgärdFelText(cells);

  SideRunCopy* copies[] = {without.get(), here.get(), barredCopy.get()};
  RunCaseCopies(std::span<SideRunCopy* const>(copies), 1, "Totalanalys 2");
  const std::string withCells = DumpOf(*here);
  EXPECT_TRUE(DumpOf(*barredCopy) == withCells);
  EXPECT_FALSE(DumpOf(*without) == withCells);
}

// The office package cut to its solar cells, the measure that reads a unit file.
Integer CellsOnly(TotalAnalysClass& a) {
  a.SetCatalogueAndDefaults();
  Set_Kontor_Ombyggnad(a);
  for (Integer m = a.AntalÅtgärder; m >= 1; --m) {
    if (!(a.Åtgärd(m).typ == 8 && a.Åtgärd(m).UnderTyp == 4)) a.Deldata(m);
  }
  return a.AntalÅtgärder;
}

bool CellsFigureAlike(Single x, Single y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// The analysis with the solar cells: every case is made on the workers (the unit file read once
// before), and the figures are those of the same analysis made wholly on the calling thread,
// where the cells' file is read as it is applied. A case refused on a worker would keep its
// starting figures and differ.
TEST(MeasureFilesReadAhead, AnAnalysisWithTheSolarCellsMakesItsCasesOnTheWorkersAsOnTheCallingThread) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const struct {
    const char* name;
    std::function<bool(TotalAnalysClass&)> analysis;
  } drivers[] = {
      {"automatic", [](TotalAnalysClass& a) { return AutoAnalys(a, false, 2); }},
  };
  SideRunner& runner = sideRunner();
  const auto makeRunCopies = runner.MakeRunCopies;
  ASSERT_TRUE(makeRunCopies);
  for (const auto& driver : drivers) {
    SCOPED_TRACE(driver.name);
    TotalAnalysClass onWorkers, here;
    ASSERT_EQ(CellsOnly(onWorkers), 1);
    ASSERT_EQ(CellsOnly(here), 1);

    std::atomic<int> applied{0};
    runner.MakeRunCopies = [&](const SideRunCopy& start, std::size_t count, const std::function<bool(std::size_t)>& prepare,
                               int runs, std::vector<std::unique_ptr<SideRunCopy>>& spares, unsigned threads) {
      const auto counted = [&](std::size_t i) {
        const bool ok = prepare(i);
        if (ok) ++applied;
        return ok;
      };
      return makeRunCopies(start, count, counted, runs, spares, threads);
    };
    const bool ranOnWorkers = driver.analysis(onWorkers);
    runner.MakeRunCopies = nullptr;
    const bool ranHere = driver.analysis(here);
    runner.MakeRunCopies = makeRunCopies;
    ASSERT_TRUE(ranOnWorkers);
    ASSERT_TRUE(ranHere);
    EXPECT_GE(applied.load(), 1) << "the cells' case was not made on the workers";
    EXPECT_EQ(onWorkers.ÅtgärdOK(1), 1) << onWorkers.ÅtgärdFelText(1);
    EXPECT_EQ(here.ÅtgärdOK(1), 1) << here.ÅtgärdFelText(1);
    // The cells make electricity: the case buys less of it than the base case.
    EXPECT_LT(analysis::EnergiResult(here, 1, 1), analysis::EnergiResult(here, 1, 0));
    for (int i = 0; i < TotalAnalysClass::kEntries; ++i) {
      SCOPED_TRACE(i);
      for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
        for (int v = 0; v < TotalAnalysClass::kCarrierValues; ++v) {
          const auto value = static_cast<TotalAnalysClass::CarrierValue>(v);
          ASSERT_TRUE(CellsFigureAlike(onWorkers.Carrier(value, c, i), here.Carrier(value, c, i))) << v << " " << c;
        }
        ASSERT_TRUE(CellsFigureAlike(onWorkers.EffektResult(c, i), here.EffektResult(c, i))) << c;
      }
      for (int v = 0; v < TotalAnalysClass::kEntryValues; ++v) {
        const auto value = static_cast<TotalAnalysClass::EntryValue>(v);
        ASSERT_TRUE(CellsFigureAlike(onWorkers.Entry(value, i), here.Entry(value, i))) << v;
      }
    }
  }
}

}  // namespace
}  // namespace qn7
