// The unit files of an analysis read once on the calling thread: a measure that adds a unit of a
// file is then applied on a thread barred from the file system, as on the calling thread.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "calc/run_driver.h"
#include "calc/side_run_hook.h"
#include "common/program_context.h"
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

}  // namespace
}  // namespace qn7
