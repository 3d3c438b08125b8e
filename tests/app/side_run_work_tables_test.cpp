// What a side case does not copy of the run tables: the work tables, which every run writes before
// it reads them, and the window tables, which no run reaches.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "app/side_run.h"
#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "model/run/run_state.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "support/run_dump_writer.h"
#include "support/side_case_dump.h"
#include "support/started_program.h"
#include "support/two_zone_project.h"

namespace qn7 {
namespace {

// Every byte of the work tables may be set to anything: no entry of them is a pointer or a bool.
static_assert(std::is_trivially_copyable_v<RunWorkTables>);

// What the work tables of a case are filled with before its run.
enum class WorkTableGarbage { Bytes5A, QuietNaNs };

void FillWorkTables(RunWorkTables& work, WorkTableGarbage garbage) {
  if (garbage == WorkTableGarbage::Bytes5A) {
    std::memset(static_cast<void*>(&work), 0x5A, sizeof work);
    return;
  }
  constexpr std::uint32_t kQuietNaN = 0x7FC00001u;
  auto* bytes = reinterpret_cast<unsigned char*>(&work);
  for (std::size_t at = 0; at + sizeof kQuietNaN <= sizeof work; at += sizeof kQuietNaN)
    std::memcpy(bytes + at, &kQuietNaN, sizeof kQuietNaN);
}

std::string WorkTablesCaseDump(const SideCase& c) {
  ScriptedMessageBoxes shown;
  return test::SideCaseDump(c, shown);
}

void RunOpenProjectForWorkTables() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0); }

// The ventilation system choice of both user days, 1..5; 0 the file's own, two zones as well.
struct ProjectVariant {
  const char* building;
  int system;
  bool twoZones;
};

void MakeProjectVariant(int system, bool twoZones) {
  if (twoZones) test::SwitchToTwoZones();
  if (system != 0)
    for (int u = 1; u <= 2; ++u) Bv().Bv_Systemval.at(u) = static_cast<Integer>(system);
}

class SideRunWorkTables : public ::testing::TestWithParam<ProjectVariant> {};

// A case whose work tables hold garbage before its run, in fresh storage and in the storage of an
// earlier case of another variant, dumps after its run exactly as the open project's run: what
// the work tables held never reaches a figure, so a case need not copy them.
TEST_P(SideRunWorkTables, ACaseWhoseWorkTablesHoldGarbageDumpsAsTheOpenRun) {
  const ProjectVariant v = GetParam();
  test::StartedProgram program(v.building);
  ASSERT_TRUE(program.loaded());
  MakeProjectVariant(v.system, v.twoZones);
  ScriptedMessageBoxes shown;
  RunOpenProjectForWorkTables();
  const SideCaseSource source;
  // Another variant: another system, every facade wall's U-value doubled.
  auto other = std::make_unique<SideCase>(source);
  {
    const ContextScope scope(other->Context());
    for (int u = 1; u <= 2; ++u) Bv().Bv_Systemval.at(u) = static_cast<Integer>(v.system % 5 + 1);
    for (int f = 0; f <= 3; ++f) Bv().Bv_Wall(f, 2) *= 2.0f;
  }
  RunSideCase(*other);
  ASSERT_FALSE(other->Failure());
  shown.Clear();
  RunOpenProjectForWorkTables();
  const std::string open = test::RunDump([&] { return shown.Prompts(); });

  const auto check = [&](std::unique_ptr<SideCase> c, WorkTableGarbage garbage, const char* what) {
    FillWorkTables(c->run().tables.get(), garbage);
    RunSideCase(*c);
    EXPECT_FALSE(c->Failure()) << what;
    const std::string side = WorkTablesCaseDump(*c);
    EXPECT_TRUE(side == open) << what << ": " << test::FirstDumpDifference(open, side);
    return c;
  };
  check(std::make_unique<SideCase>(source), WorkTableGarbage::Bytes5A, "fresh, bytes 0x5A");
  other = check(std::make_unique<SideCase>(source, std::move(other)), WorkTableGarbage::QuietNaNs, "earlier storage, NaNs");
  check(std::make_unique<SideCase>(source, std::move(other)), WorkTableGarbage::Bytes5A, "earlier storage, bytes 0x5A");
}

std::vector<ProjectVariant> ProjectVariants() {
  std::vector<ProjectVariant> all;
  for (const char* b : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) {
    all.push_back({b, 0, false});
    all.push_back({b, 0, true});
    for (int s = 1; s <= 5; ++s) all.push_back({b, s, false});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(SideRun, SideRunWorkTables, ::testing::ValuesIn(ProjectVariants()), [](const auto& info) {
  std::string name = info.param.building;
  name = name.substr(0, name.find('.'));
  if (info.param.twoZones) return name + "TwoZones";
  return name + (info.param.system == 0 ? std::string("AsShipped") : "System" + std::to_string(info.param.system));
});

// A case made while the open project's energy-distribution export reruns the calculation (a copy
// made in one of its pauses) takes neither the export's switch nor its sheet: its run writes no
// row into the sheet of the open project's window, from whichever thread it runs on.
TEST(SideRunWindowTables, ACaseMadeWhileTheOpenExportRunsLeavesTheExportsSheetAlone) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  RunOpenProjectForWorkTables();
  MemoryWorksheet sheet("Energy distribution");
  runTables().Pl_ExportSheet = &sheet;
  runTables().Ps_SheetExportActive = -1;
  const SideCaseSource source;
  SideCase fresh;
  SideCase ofSource(source);
  runTables().Ps_SheetExportActive = 0;
  runTables().Pl_ExportSheet = nullptr;
  for (SideCase* c : {&fresh, &ofSource}) {
    EXPECT_EQ(c->run().tables.get().Pl_ExportSheet, nullptr);
    EXPECT_EQ(c->run().tables.get().Ps_SheetExportActive, 0);
    RunSideCase(*c);
    EXPECT_FALSE(c->Failure());
  }
  EXPECT_TRUE(sheet.Cells().empty()) << sheet.Cells().size() << " cells written";
}

}  // namespace
}  // namespace qn7
