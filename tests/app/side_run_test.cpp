#include "app/side_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <vector>

#include "app/program.h"
#include "calc/run_backup.h"
#include "calc/run_closing.h"
#include "calc/run_driver.h"
#include "calc/solarcells/solar_cell_calc.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_to_load.h"
#include "model/climate/sveby16_data_class.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/um_class.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project.h"
#include "model/results/run_results.h"
#include "model/run/run_state.h"
#include "model/run/run_tables.h"
#include "model/shading/horizon_window.h"
#include "model/shading/shading_factor.h"
#include "model/supply/energy_price.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "platform/system_values.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/file_thread_rule.h"
#include "runtime/runtime_error.h"
#include "settings/context_own_parts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/project_file_fields.h"
#include "storage/project_open.h"
#include "support/run_dump_writer.h"
#include "support/side_case_dump.h"
#include "support/solar_cell_unit.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"
#include "support/state_fixture.h"
#include "support/two_zone_project.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTypeBuildings[] = {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"};

// The dump of the current context's last run, as qn7_run_dump writes it: the boxes of the run are
// `shown`'s, which also takes those of the report variables.
std::string DumpOfCurrent(ScriptedMessageBoxProvider& shown) {
  return test::RunDump([&] { return shown.Prompts(); });
}

// The same without the run's boxes: what a later run or a side run must not change.
std::string ResultsOfCurrent() {
  ScriptedMessageBoxes local;
  return DumpOfCurrent(local);
}

// The dump of a case's last run: its recorded boxes, then those the report variables show on the
// calling thread.
std::string DumpOf(const SideCase& c, ScriptedMessageBoxProvider& shown) { return test::SideCaseDump(c, shown); }

// Every schedule of the current context's group, values exactly.
std::string SchedulesOfCurrent() {
  ShemaGrupp& gs = popt().GS();
  std::string text;
  char buf[32];
  for (int day = 1; day <= 2; ++day)
    for (int type = 0; type <= ShemaGrupp::kLastType; ++type)
      for (int part = 1; part <= 2; ++part)
        for (int room = 1; room <= ShemaGrupp::kLastRoom; ++room) {
          if (gs.ExistShema(day, type, part, room) == 0) continue;
          const Shema* s = gs.LShema(day, type, part, room);
          if (s == nullptr) continue;
          text += std::to_string(day) + "," + std::to_string(type) + "," + std::to_string(part) + "," +
                  std::to_string(room) + ":";
          for (int i = -2; i <= 100; ++i)
            for (int j = 0; j <= 1; ++j) {
              std::snprintf(buf, sizeof buf, " %a", static_cast<double>(s->Mat(i, j)));
              text += buf;
            }
          text += "\n";
        }
  return text;
}

// Names, sizes and times of the files in the backups folder.
std::string BackupsFolderListing() {
  std::string text;
  std::error_code ec;
  const fs::path folder = RunBackupFolder();
  if (!fs::is_directory(folder, ec)) return "no folder";
  std::vector<std::string> lines;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    std::error_code e2;
    lines.push_back(e.path().filename().string() + " " + std::to_string(fs::file_size(e.path(), e2)) + " " +
                    std::to_string(fs::last_write_time(e.path(), e2).time_since_epoch().count()));
  }
  std::sort(lines.begin(), lines.end());
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// What of the open project a side run must leave as it was.
struct OpenProjectState {
  std::string path;
  std::string name;
  bool inputChanged = false;
  double savedChangeTime = 0.0;
  double changeTime = 0.0;
  std::string schedules;
  std::string backups;
  Integer runCount = 0;
  friend bool operator==(const OpenProjectState&, const OpenProjectState&) = default;
};

OpenProjectState OpenState() {
  OpenProjectState s;
  s.path = appState().Ps_AktuelProjectFile;
  s.name = appState().Ps_ProjectFileName;
  s.inputChanged = appState().Pl_InputChanged;
  s.savedChangeTime = appState().Pv_SavedChangeTime;
  s.changeTime = Pv().Pv_ChangeTime;
  s.schedules = SchedulesOfCurrent();
  s.backups = BackupsFolderListing();
  s.runCount = runTables().Ps_RunCount;
  return s;
}

void RunOpenProject() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0); }

// Counts every call of the window links a run may make; a side run makes none of them.
struct WindowLinkCalls {
  int count = 0;
  WindowLinkCalls() {
    RunDriverLinks& run = runDriverLinks();
    run.SetCalcTimer = [this](bool) { ++count; };
    run.ShowRunCount = [this](Integer) { ++count; };
    run.BBR_Calc = [this] { ++count; };
    runClosingLinks().ReportRunEnded = [this] { ++count; };
    mainWindowServices().SetMousePointer = [this](Integer) { ++count; };
  }
  ~WindowLinkCalls() {
    RunDriverLinks& run = runDriverLinks();
    run.SetCalcTimer = nullptr;
    run.ShowRunCount = nullptr;
    run.BBR_Calc = nullptr;
    runClosingLinks().ReportRunEnded = nullptr;
    mainWindowServices().SetMousePointer = nullptr;
  }
};

fs::path Shipped(const char* building) { return fs::path(QN7_BUILD_DATA_DIR) / building; }

// One zone as the files are, or two.
enum class Zones { One, Two };

std::string ZonesName(Zones zones) { return zones == Zones::Two ? "TwoZones" : "OneZone"; }

class SideRunTypeBuilding : public ::testing::TestWithParam<std::tuple<const char*, Zones>> {};

// A copy run on the calling thread calculates what the open project's run does, to the bit, and
// leaves the open project, its schedules, its backups and the boxes shown as they were.
TEST_P(SideRunTypeBuilding, ACopyRunOnTheCallingThreadDumpsAsTheOpenProjectRun) {
  const auto [building, zones] = GetParam();
  test::StartedProgram program(building);
  ASSERT_TRUE(program.loaded());
  if (zones == Zones::Two) test::SwitchToTwoZones();
  ScriptedMessageBoxes shown;
  // As a saved project with unsaved edits would be.
  appState().Ps_AktuelProjectFile = (fs::temp_directory_path() / "Projekt i arbete.qn7").string();
  appState().Pl_InputChanged = true;
  SideCase copy;
  const OpenProjectState before = OpenState();
  const std::string openResults = ResultsOfCurrent();
  {
    const WindowLinkCalls calls;
    RunSideCase(copy);
    EXPECT_EQ(calls.count, 0);
  }
  EXPECT_EQ(OpenState(), before);
  EXPECT_TRUE(ResultsOfCurrent() == openResults);
  EXPECT_EQ(shown.Records().size(), 0u);

  shown.Clear();
  RunOpenProject();
  const std::string open = DumpOfCurrent(shown);
  const std::string side = DumpOf(copy, shown);
  EXPECT_EQ(side.size(), open.size());
  EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
  // The heat each unit delivered, which a copy leaves out and the dump does not hold, is formed
  // by the copy's run as by the open project's.
  const HeatGenPowerTable& openPower = runHeatGenPower();
  {
    const ContextScope scope(copy.Context());
    EXPECT_TRUE(runHeatGenPower() == openPower);
  }
  // The open project's run counts once more; the copy counted in its own tables.
  EXPECT_EQ(runTables().Ps_RunCount, before.runCount + 1);
}

INSTANTIATE_TEST_SUITE_P(SideRun, SideRunTypeBuilding,
                         ::testing::Combine(::testing::ValuesIn(kTypeBuildings),
                                            ::testing::Values(Zones::One, Zones::Two)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param);
                           name = name.substr(0, name.find('.'));
                           return name + ZonesName(std::get<1>(info.param));
                         });

class SideRunFanOut : public ::testing::TestWithParam<Zones> {};

// Copies of all three type buildings, more of them than the process has cores (the fan-out's
// workers, one a core it may run on), run side by side: each dumps as the open-project run of its
// file, and the open project is untouched. The copies are made before the open run, so what a run
// leaves behind where a copy cannot see it shows.
TEST_P(SideRunFanOut, CopiesOfTheThreeTypeBuildingsRunSideBySideAsTheirOpenRuns) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  const unsigned cores = UsableCores();
  const unsigned perBuilding = cores / 3 + 2;
  std::vector<std::unique_ptr<SideCase>> cases;
  std::map<const SideCase*, std::string> expected;
  std::string lastOpenResults;
  for (const char* building : kTypeBuildings) {
    if (building != kTypeBuildings[0]) {
      OpenProjectFile(Shipped(building).string(), 0);
      ASSERT_EQ(storageState().Pl_LoadAborted, 0) << building;
    }
    if (GetParam() == Zones::Two) test::SwitchToTwoZones();
    std::vector<SideCase*> mine;
    for (unsigned i = 0; i < perBuilding; ++i) {
      cases.push_back(std::make_unique<SideCase>());
      mine.push_back(cases.back().get());
    }
    shown.Clear();
    RunOpenProject();
    const std::string open = DumpOfCurrent(shown);
    for (const auto& [other, dump] : expected) ASSERT_FALSE(dump == open) << building << " is calculated as before";
    for (const SideCase* c : mine) expected[c] = open;
    lastOpenResults = ResultsOfCurrent();
  }
  ASSERT_GT(cases.size(), cores);

  const OpenProjectState before = OpenState();
  shown.Clear();
  std::vector<SideCase*> all;
  for (auto& c : cases) all.push_back(c.get());
  {
    const WindowLinkCalls calls;
    RunSideCases(all);
    EXPECT_EQ(calls.count, 0);
  }
  EXPECT_EQ(OpenState(), before);
  EXPECT_EQ(shown.Records().size(), 0u);
  EXPECT_TRUE(ResultsOfCurrent() == lastOpenResults);

  for (const SideCase* c : all) {
    EXPECT_FALSE(c->Failure());
    const std::string side = DumpOf(*c, shown);
    EXPECT_TRUE(side == expected[c]) << test::FirstDumpDifference(expected[c], side);
  }
}

INSTANTIATE_TEST_SUITE_P(SideRun, SideRunFanOut, ::testing::Values(Zones::One, Zones::Two),
                         [](const auto& info) { return ZonesName(info.param); });

class SideRunEarlierStorage : public ::testing::TestWithParam<Zones> {};

// A copy made in the storage of an earlier case dumps as the open run, although that case was a
// variant (every facade wall's U-value doubled) whose heat-unit tables hold other figures, which
// the copy does not overwrite: the run zeroes what they hold before it reads them. The earlier
// case's tables are then filled in every class, as a colder climate's run would leave them, so
// that a class the copy's run does not reach shows in the dump unless it was zeroed.
TEST_P(SideRunEarlierStorage, ACopyInTheStorageOfAVariantDumpsAsTheOpenRun) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  if (GetParam() == Zones::Two) {
    test::SwitchToTwoZones();
    // A run of two user days, whose combination the cases take the names of.
    RunOpenProject();
    ASSERT_NE(CurrentRun().multiResult.made(), nullptr);
  }
  auto variant = std::make_unique<SideCase>();
  {
    const ContextScope scope(variant->Context());
    for (int f = 0; f <= 3; ++f) Bv().Bv_Wall(f, 2) *= 2.0f;
  }
  RunSideCase(*variant);
  ASSERT_FALSE(variant->Failure());
  RunTables* storage = &variant->run().tables.get();
  storage->MarkHeatUnitClasses(kClassMin, kClassMax);
  for (int c = kClassMin; c <= kClassMax; ++c) {
    storage->KVI_HEATGEN(1, 1, c) += 1.0f;
    storage->UnitHeatDetail(1, 1, kUnitHeatDelivered, 1, c) += 1.0f;
    storage->Pv_UnitHeatSaved(1, 1, kUnitHeatDelivered, 1, c) += 1.0f;
  }
  // On the heap: the tables are 1.2 MB.
  const auto variantUnits = std::make_unique<RunHeatUnitTables>(*storage);
  // The variant's result sets, whose storage the copy's take (the month sets as spares), are left
  // as no run would leave them: every figure and name of every record changed, class energies
  // written, a ventilation slot that creation leaves empty filled, and a month set in a slot the run does not make. The copy's sets must come out as new
  // ones do.
  {
    const ContextScope scope(variant->Context());
    const auto leaveBehind = [](ResultatClass& set) {
      for (int p = 0; p < ResultatClass::kSingleParts; ++p) {
        FysikalClass& r = set.Part(static_cast<ResultPart>(p));
        for (int d = 0; d <= 2; ++d) {
          r.SetEff(d, 1.0 + p);
          r.SetMaxEff(d, 2.0 + p);
          r.SetKostEff(d, 3.0 + p);
          r.SetEne(d, 4.0 + p);
          r.SetKostEne(d, 5.0 + p);
          r.SetEnergy(d, 0, 6.0f);
        }
        r.SetNamn("left behind");
        r.SetsNamn("left");
      }
      set.Transmission(1, 3).SetMaxEff(1, 7.0);
      set.Vent(2).SetNamn("left behind");
      set.Vent(4).SetNamn("left behind");
    };
    leaveBehind(YearResult());
    // The user days' combination, which the copy renews in its storage as the year result.
    leaveBehind(MultiResult().Res());
    MultiResult().Name = "left behind";
    MultiResult().Fact = "0,5";
    bool extraMade = false;
    for (int u = 0; u < MonthResultTable::kUserDays; ++u)
      for (int m = 0; m < MonthResultTable::kMonths; ++m) {
        if (!MonthResultsTable().has(u, m)) {
          if (extraMade) continue;
          extraMade = true;
        }
        leaveBehind(MonthResults(u, m));
      }
    ASSERT_TRUE(extraMade);
  }

  const ResultatClass* variantCombination = variant->run().multiResult.get().SharedRes().get();
  // Made before the open run, whose year result's names a run marks once more.
  const SideCaseSource source;
  SideCase copy(source, std::move(variant));
  ASSERT_EQ(&copy.run().tables.get(), storage);
  if (GetParam() == Zones::Two) {
    const MultiResultClass& combination = copy.run().multiResult.get();
    EXPECT_EQ(combination.SharedRes().get(), variantCombination);
    EXPECT_EQ(combination.Name, "Result");
    EXPECT_EQ(combination.Fact, "");
  }
  EXPECT_TRUE(copy.run().tables.get().KVI_HEATGEN == variantUnits->KVI_HEATGEN);
  EXPECT_TRUE(copy.run().tables.get().Pv_UnitHeatSaved == variantUnits->Pv_UnitHeatSaved);
  RunOpenProject();
  const std::string open = DumpOfCurrent(shown);
  ASSERT_FALSE(variantUnits->KVI_HEATGEN == runTables().KVI_HEATGEN);
  ASSERT_FALSE(variantUnits->UnitHeatDetail == runTables().UnitHeatDetail);
  RunSideCase(copy);
  EXPECT_FALSE(copy.Failure());
  const std::string side = DumpOf(copy, shown);
  EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
}

INSTANTIATE_TEST_SUITE_P(SideRun, SideRunEarlierStorage, ::testing::Values(Zones::One, Zones::Two),
                         [](const auto& info) { return ZonesName(info.param); });

class SideRunSource : public ::testing::TestWithParam<Zones> {};

// Cases made of a source, as MakeSideCases makes them, in fresh storage and in the storage of a
// case run before, dump as the open run; the source is made before that run, so what the run
// leaves behind where a source cannot see it shows.
TEST_P(SideRunSource, CasesMadeOfASourceDumpAsTheOpenRun) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  if (GetParam() == Zones::Two) test::SwitchToTwoZones();
  ScriptedMessageBoxes shown;
  const SideCaseSource source;
  SideCase fresh(source);
  auto earlier = std::make_unique<SideCase>(source);
  RunSideCase(*earlier);
  ASSERT_FALSE(earlier->Failure());
  RunOpenProject();
  const std::string open = DumpOfCurrent(shown);
  SideCase again(source, std::move(earlier));
  for (SideCase* c : {&fresh, &again}) {
    RunSideCase(*c);
    EXPECT_FALSE(c->Failure());
    const std::string side = DumpOf(*c, shown);
    EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
  }
}

INSTANTIATE_TEST_SUITE_P(SideRun, SideRunSource, ::testing::Values(Zones::One, Zones::Two),
                         [](const auto& info) { return ZonesName(info.param); });

// A case takes the names of its year result and user days' combination from the open run's sets:
// a language text changed since that run, or records renamed in those sets, reach the case's
// results as they reach the open project's next run (the month sets, named anew by each run,
// included), in fresh storage and in an earlier case's.
TEST(SideRunNames, ACaseNamesItsResultsAsTheOpenProjectsNextRun) {
  struct Edit {
    const char* what;
    std::function<void()> apply;
    const char* shown;
  };
  const Edit edits[] = {
      // The open project's month sets made anew as well: the sets a run makes are named in the
      // language of that run, and a case makes all of its own.
      {"a language text",
       [] {
         popt().Language().SetStrings(1487, "Värme enligt nya texter");
         for (int u = 0; u < MonthResultTable::kUserDays; ++u) MonthResultsTable().Drop(u);
       },
       "Värme enligt nya texter"},
      {"renamed records",
       [] {
         YearResult().Transmission(1, 2).SetNamn("Vägg, omdöpt");
         MultiResult().Res().Transmission(2, 3).SetsNamn("Fönster, omdöpt");
       },
       "Vägg, omdöpt"},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    test::StartedProgram program(kTypeBuildings[0]);
    ASSERT_TRUE(program.loaded());
    test::SwitchToTwoZones();
    ScriptedMessageBoxes shown;
    RunOpenProject();
    edit.apply();
    const SideCaseSource source;
    SideCase fresh(source);
    auto earlier = std::make_unique<SideCase>(source);
    RunSideCase(*earlier);
    SideCase again(source, std::move(earlier));
    RunOpenProject();
    const std::string open = DumpOfCurrent(shown);
    EXPECT_NE(open.find(edit.shown), std::string::npos);
    for (SideCase* c : {&fresh, &again}) {
      RunSideCase(*c);
      EXPECT_FALSE(c->Failure());
      const std::string side = DumpOf(*c, shown);
      EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
    }
  }
}

// A part the cases of a source share with it until one writes: what the current context holds of
// it (read without taking a copy), a write through the part's real writer that leaves `tag` to be
// read, and that reading (which takes no copy either). The open project lends what windows keep
// references to (a whole part) to no one; tables only its own code reaches it shares.
struct SharedPartCase {
  const char* name;
  bool openLends;
  const void* (*held)();
  void (*write)(Integer tag);
  Integer (*read)();
};

// The first unit's price and its manual tariff's extra costs, as the unit and tariff windows
// write them.
const PriceAdvanced& FirstUnitPrice() { return std::as_const(*MyPrimEnergy()).Unit(1).Price; }

// The shape editor's plan (its test field and a height, as the editor's window writes them), the
// drawn building (construction records added as the construction window adds them; the tag is
// their count on top of what the document had), the first unit's price grid, its tariff's extra
// costs and the shield's ground temperatures (whose cells no accessor shows: `held` null).
Integer archFileBase = 0;
const SharedPartCase kSharedParts[] = {
    {"Plan", false, []() -> const void* { return CurrentProject().plan.peek(); },
     [](Integer tag) {
       Graph_Menu().MyTest = tag;
       Graph_Menu().Heigth(2) = static_cast<Single>(tag) / 2;
     },
     [] {
       const PlanModel& plan = *CurrentProject().plan.peek();
       EXPECT_EQ(plan.Heigth(2), static_cast<Single>(plan.MyTest) / 2);
       return plan.MyTest;
     }},
    {"ArchFile", false, []() -> const void* { return CurrentProject().archFile.peek(); },
     [](Integer tag) {
       while (ProjectArchFile().ConstructNr() < archFileBase + tag) ConstructData().Add();
     },
     [] { return static_cast<Integer>(CurrentProject().archFile.peek()->ConstructNr() - archFileBase); }},
    {"UnitPriceValues", true, []() -> const void* { return &FirstUnitPrice().PriceValues.cells(); },
     [](Integer tag) { MyPrimEnergy()->Unit(1).Price.SetValue(0, static_cast<Single>(tag)); },
     [] { return static_cast<Integer>(FirstUnitPrice().Value(0)); }},
    {"TariffExtraCosts", true, []() -> const void* { return &FirstUnitPrice().Taxa_man.ExtraEnergi.cells(); },
     [](Integer tag) {
       Taxesystem_man_Class& tariff = MyPrimEnergy()->Unit(1).Price.Taxa_man;
       tariff.ExtraEnergiNamn(3) = "Extra " + std::to_string(tag);
       tariff.ExtraEnergi(5, 3) = static_cast<Single>(tag);
     },
     [] {
       const Taxesystem_man_Class& tariff = FirstUnitPrice().Taxa_man;
       EXPECT_EQ(tariff.ExtraEnergiNamn(3), "Extra " + std::to_string(static_cast<int>(tariff.ExtraEnergi(5, 3))));
       return static_cast<Integer>(tariff.ExtraEnergi(5, 3));
     }},
    {"ShieldGroundTemps", true, nullptr,
     [](Integer tag) { BS().Base.GroundTemp_FloorHeat(1, 2, -7) = static_cast<Single>(tag); },
     [] { return static_cast<Integer>(std::as_const(BS()).Base.GroundTemp_FloorHeat(1, 2, -7)); }},
};

void PrintTo(const SharedPartCase& part, std::ostream* out) { *out << part.name; }

class SideRunSharedPart : public ::testing::TestWithParam<SharedPartCase> {};

// The cases of a source share the parts their runs only read: a run takes no copy, and a write on
// any side (a case, the open project) stays on that side.
TEST_P(SideRunSharedPart, CasesShareItAndAWriteStaysOnTheSideThatMadeIt) {
  const SharedPartCase& part = GetParam();
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  archFileBase = ProjectArchFile().ConstructNr();
  const QN7ArchFile* openArchFile = &ProjectArchFile();
  const PlanModel* openPlan = &Graph_Menu();
  part.write(11);
  const SideCaseSource source;
  SideCase first(source);
  SideCase second(source);
  const auto heldBy = [&](const SideCase& c) {
    const ContextScope scope(c.Context());
    return part.held();
  };
  const auto seenBy = [&](const SideCase& c) {
    const ContextScope scope(c.Context());
    return part.read();
  };
  EXPECT_EQ(&Graph_Menu(), openPlan) << "the open project lent its plan";
  EXPECT_EQ(&ProjectArchFile(), openArchFile) << "the open project lent its drawn building";
  const bool held = part.held != nullptr;
  if (held) {
    EXPECT_EQ(heldBy(first) == part.held(), part.openLends);
    EXPECT_EQ(heldBy(first), heldBy(second));
  }
  RunSideCase(second);
  EXPECT_FALSE(second.Failure());
  if (held) {
    EXPECT_EQ(heldBy(first), heldBy(second)) << "the run took a copy";
  }
  EXPECT_EQ(seenBy(first), 11);
  {
    const ContextScope scope(first.Context());
    part.write(22);
  }
  if (held) {
    EXPECT_NE(heldBy(first), heldBy(second));
  }
  EXPECT_EQ(seenBy(first), 22);
  EXPECT_EQ(seenBy(second), 11);
  EXPECT_EQ(part.read(), 11) << "a case's write reached the open project";
  part.write(33);
  EXPECT_EQ(part.read(), 33);
  EXPECT_EQ(seenBy(second), 11) << "the open project's write reached a case";
  EXPECT_EQ(seenBy(first), 22) << "the open project's write reached a case";
  EXPECT_EQ(&Graph_Menu(), openPlan);
  EXPECT_EQ(&ProjectArchFile(), openArchFile);
  // A case made after the writes shares the source's part as it was made: the source, not the
  // open project, is what the cases are copies of.
  SideCase third(source);
  if (held) {
    EXPECT_EQ(heldBy(third), heldBy(second));
  }
  EXPECT_EQ(seenBy(third), 11);
}

INSTANTIATE_TEST_SUITE_P(SideRunSource, SideRunSharedPart, ::testing::ValuesIn(kSharedParts),
                         [](const auto& info) { return std::string(info.param.name); });

// A clear sky in the day hours of every day (W/m2 direct 400, diffuse 100 from 8 to 16) and a
// year from -5 to +6 degrees: the cells produce in every month, and what they produce is shared
// out over the building's consumers.
class ClearDaysYear : public SolarCellHourlyClimate {
 public:
  Single Radiation_Clean(int typ, int /*month*/, int hour, int /*day*/) const override {
    if (hour < 8 || hour > 16) return 0.0f;
    return typ == 1 ? 400.0f : 100.0f;
  }
  Single Temp(int month, int /*day*/, int /*hour*/) const override { return static_cast<Single>(10 * (month - 6)); }
};

// Every figure of the solar-cell calculation a window or the regulation reads, as bits: the hourly
// production, the demand and the covered part by hour, the sums by day, month and year of the
// demand and of the unit's place, and the priority levels.
std::vector<std::uint32_t> SolarCellFiguresOfCurrent(Integer place) {
  const SolarcellDetailedClass& calc = SolarcellDetailed();
  std::vector<std::uint32_t> bits;
  const auto put = [&](Single v) { bits.push_back(std::bit_cast<std::uint32_t>(v)); };
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) {
      for (int h = 0; h <= 24; ++h) {
        put(calc.COLLECTED_Pos(m, d, h));
        for (const Integer u : {Integer{0}, place})
          for (int c = -1; c <= 100; ++c) put(calc.EnergiDemand(u, m, d, h, c));
      }
      for (const Integer u : {Integer{0}, place})
        for (int c = -1; c <= 100; ++c) put(calc.DaySums(u, m, d, c));
    }
  for (const Integer u : {Integer{0}, place})
    for (int c = -1; c <= 100; ++c) {
      put(calc.YearSums(u, c));
      for (int m = 1; m <= 12; ++m) put(calc.MonthSums(u, m, c));
    }
  bits.push_back(static_cast<std::uint32_t>(calc.LevelMax(place)));
  for (int level = 0; level <= 100; ++level) {
    bits.push_back(static_cast<std::uint32_t>(calc.LevelCount(place, level)));
    for (int k = 0; k <= 100; ++k) bits.push_back(static_cast<std::uint32_t>(calc.LevelChannel(place, level, k)));
  }
  return bits;
}

// The open project (on `zones`) with a south-facing solar-cell unit under `sky`; the unit's place.
Integer WithSolarCellsUnderClearDays(Zones zones, const ClearDaysYear& sky) {
  if (zones == Zones::Two) test::SwitchToTwoZones();
  projectInput().SVEBY16_Generation = 0;
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
  SolarcellDetailed().SetClimate(&sky);
  return place;
}

// The office open with a solar-cell unit under clear days (its place `place_`), run once.
class SideRunSolarCells : public ::testing::TestWithParam<Zones> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.loaded());
    place_ = WithSolarCellsUnderClearDays(GetParam(), sky_);
    RunOpenProject();
  }
  test::StartedProgram program_{kTypeBuildings[0]};
  ScriptedMessageBoxes shown_;
  const ClearDaysYear sky_{};
  Integer place_ = 0;
};

// Runs the open project, then `copy`: the case's dump and its solar-cell figures at each of
// `places` are the open project's, to the bit.
void ExpectTheOpenProjectsFigures(SideCase& copy, ScriptedMessageBoxes& shown, std::initializer_list<Integer> places) {
  shown.Clear();
  RunOpenProject();
  const std::string open = DumpOfCurrent(shown);
  std::vector<std::vector<std::uint32_t>> openCells;
  for (const Integer place : places) openCells.push_back(SolarCellFiguresOfCurrent(place));
  RunSideCase(copy);
  EXPECT_FALSE(copy.Failure());
  const std::string side = DumpOf(copy, shown);
  EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
  const ContextScope scope(copy.Context());
  std::size_t k = 0;
  for (const Integer place : places) EXPECT_TRUE(SolarCellFiguresOfCurrent(place) == openCells[k++]) << place;
}

// The office with a solar-cell unit: a copy's first run, which makes its solar-cell tables as it
// needs them, gives the figures of the open project's run on tables that earlier runs filled, to
// the bit, the dump and the solar-cell figures both. Energy in = energy out: what the unit
// collects over the year is what the building takes of it plus the export.
TEST_P(SideRunSolarCells, AFreshCopyOfABuildingWithSolarCellsCalculatesAsTheOpenProject) {
  SideCase copy;
  {
    const ContextScope scope(copy.Context());
    ASSERT_FALSE(CurrentRun().solarCells.has());
    SolarcellDetailed().SetClimate(&sky_);
  }
  ExpectTheOpenProjectsFigures(copy, shown_, {place_});
  const ContextScope scope(copy.Context());
  const SolarcellDetailedClass& calc = SolarcellDetailed();
  double collected = 0.0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= SolarcellDetailedClass::NrOfDays(m, 2017); ++d)
      for (int h = 0; h <= 23; ++h) collected += calc.COLLECTED_Pos(m, d, h) / 1000.0;
  // 50 m2 at 15 %, 9 hours a day at up to 500 W/m2 on the panel: some 10 000 kWh a year.
  ASSERT_GT(collected, 1000.0);
  EXPECT_NEAR(calc.YearSums(place_, 96), collected, 1e-3 * collected);
  EXPECT_NEAR(calc.YearSums(place_, 95) + calc.YearSums(place_, -1), collected, 1e-3 * collected);
  EXPECT_GT(calc.YearSums(place_, 95), 0.0f);
}

// The year result's figures of every single part and period, as bits.
std::vector<std::uint32_t> YearFiguresOfCurrent() {
  std::vector<std::uint32_t> bits;
  ResultatClass& year = YearResult();
#define QN7_YEAR_PART_BITS(name)                                                   \
  for (int p = 0; p < FysikalClass::kPeriods; ++p) {                               \
    bits.push_back(std::bit_cast<std::uint32_t>(year.Part(ResultPart::name).Ene(p))); \
    bits.push_back(std::bit_cast<std::uint32_t>(year.Part(ResultPart::name).Eff(p))); \
  }
  QN7_RESULT_SINGLE_PARTS(QN7_YEAR_PART_BITS)
#undef QN7_YEAR_PART_BITS
  return bits;
}

// A batch's cases are kept until they are collected, and the collection reads their year result:
// cases made one after another on one worker, each in the storage the one before handed back,
// have the open project's year figures to the bit, the solar cells' part among them. What only
// their runs needed (the run tables, month sets, heat delivered per user day and the solar cells'
// calculation with its hours of a year, megabytes a case) is not theirs once run, and a run of
// such a case fails rather than start from no tables. A case whose making failed keeps its
// failure, and the worker's next case calculates as the others.
TEST_P(SideRunSolarCells, ABatchsCasesKeepTheirYearResultsAndHandBackWhatOnlyTheirRunsNeed) {
  RunOpenProject();
  const std::vector<std::uint32_t> open = YearFiguresOfCurrent();
  ASSERT_GT(YearResult().Part(ResultPart::SolCellPart).Ene(0), 0.0f);
  constexpr std::size_t kFailing = 2;
  std::vector<std::unique_ptr<SideCase>> spares;
  std::vector<std::unique_ptr<SideCase>> cases = MakeSideCases(
      std::make_unique<SideCaseSource>(), 4,
      [&](std::size_t i) {
        SolarcellDetailed().SetClimate(&sky_);
        if (i == kFailing) Raise(Err::InvalidCall);
        return true;
      },
      2, spares, 1);
  ASSERT_EQ(cases.size(), 4u);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    SideCase& c = *cases[i];
    if (i == kFailing) {
      EXPECT_TRUE(c.Failure());
      continue;
    }
    EXPECT_FALSE(c.Failure());
    EXPECT_FALSE(c.RunErrorMet());
    EXPECT_FALSE(c.run().tables.has());
    EXPECT_FALSE(c.run().monthResults.has());
    EXPECT_FALSE(c.run().heatGenPower.has());
    EXPECT_FALSE(c.run().solarCells.has());
    {
      const ContextScope scope(c.Context());
      EXPECT_TRUE(YearFiguresOfCurrent() == open);
    }
    EXPECT_THROW(RunSideCase(c), RuntimeError);
  }
  ReleaseSideCases(cases, 1);
}

// A case made in the storage of one whose solar cells were another: its own unit twice as large
// and a second unit at the next place. The case's run gives the open project's figures to the
// bit, at the unit's place and at the place the earlier case used, which reads 0 as it never was.
TEST_P(SideRunSolarCells, ACaseInTheStorageOfOneWithOtherSolarCellsCalculatesAsTheOpenProject) {
  auto earlier = std::make_unique<SideCase>();
  Integer other = 0;
  {
    const ContextScope scope(earlier->Context());
    SolarcellDetailed().SetClimate(&sky_);
    MyPrimEnergy()->Unit(place_).SolarArea *= 2.0f;
    other = test::AddSouthFacingSolarCells(*MyPrimEnergy());
  }
  RunSideCase(*earlier);
  ASSERT_FALSE(earlier->Failure());
  {
    const ContextScope scope(earlier->Context());
    ASSERT_GT(SolarcellDetailed().YearSums(other, 96), 0.0f);
  }
  const SideCaseSource source;
  SideCase copy(source, std::move(earlier));
  {
    const ContextScope scope(copy.Context());
    SolarcellDetailed().SetClimate(&sky_);
  }
  ExpectTheOpenProjectsFigures(copy, shown_, {place_, other});
}

INSTANTIATE_TEST_SUITE_P(SideRun, SideRunSolarCells, ::testing::Values(Zones::One, Zones::Two),
                         [](const auto& info) { return ZonesName(info.param); });

// Cases collected as they are done (MakeAndCollectSideCases), on a window of two cases: each is
// collected once, in the order of the cases, and none is made more than the window ahead of the
// collecting. Each case is a variant (every facade wall's U-value as it is, doubled or halved, in
// turns) made in the storage of the cases before it, other variants, and has the year figures of
// its own variant run as the open project, to the bit; a case whose making failed is collected
// with its failure and the cases after it calculate as the others. What escapes the collecting
// reaches the caller once every case is made, and the collecting stops there.
TEST(SideRunCollected, EachCaseIsCollectedInOrderOnceDoneAndCalculatesAsItsVariantAlone) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  constexpr std::array<float, 3> kFactors = {1.0f, 2.0f, 0.5f};
  const auto scaleWalls = [](float factor) {
    for (int f = 0; f <= 3; ++f) Bv().Bv_Wall(f, 2) *= factor;
  };
  std::vector<std::vector<std::uint32_t>> variants;
  std::array<Single, 4> walls{};
  for (int f = 0; f <= 3; ++f) walls[static_cast<std::size_t>(f)] = Bv().Bv_Wall(f, 2);
  for (const float factor : kFactors) {
    scaleWalls(factor);
    RunOpenProject();
    variants.push_back(YearFiguresOfCurrent());
    for (int f = 0; f <= 3; ++f) Bv().Bv_Wall(f, 2) = walls[static_cast<std::size_t>(f)];
  }
  ASSERT_FALSE(variants[0] == variants[1]);
  ASSERT_FALSE(variants[0] == variants[2]);
  RunOpenProject();

  constexpr std::size_t kCases = 9, kWindow = 2, kFailing = 4;
  for (const unsigned threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    std::atomic<std::size_t> collectedSoFar{0};
    std::atomic<std::size_t> made{0};
    std::array<bool, kCases> withinWindow{};
    std::vector<std::size_t> order;
    std::vector<bool> failed;
    std::vector<std::vector<std::uint32_t>> figures;
    const SideCaseMake make = [&](std::size_t i) {
      ++made;
      withinWindow[i] = i < collectedSoFar.load() + kWindow;
      if (i == kFailing) Raise(Err::InvalidCall);
      scaleWalls(kFactors[i % kFactors.size()]);
      return true;
    };
    const SideCaseCollect collect = [&](std::size_t i, SideCase& c) {
      order.push_back(i);
      failed.push_back(c.Failure() != nullptr);
      const ContextScope scope(c.Context());
      figures.push_back(YearFiguresOfCurrent());
      collectedSoFar = i + 1;
    };
    std::vector<std::unique_ptr<SideCase>> spares;
    MakeAndCollectSideCases(std::make_unique<SideCaseSource>(), kCases, make, 1, collect, spares, kWindow, threads);
    EXPECT_EQ(made.load(), kCases);
    ASSERT_EQ(order.size(), kCases);
    for (std::size_t i = 0; i < kCases; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(order[i], i);
      EXPECT_TRUE(withinWindow[i]);
      EXPECT_EQ(failed[i], i == kFailing);
      if (i != kFailing) {
        EXPECT_TRUE(figures[i] == variants[i % kFactors.size()]);
      }
    }

    // The collecting stops at what escaped it; the cases are still made and handed back.
    made = 0;
    order.clear();
    const SideCaseCollect failing = [&](std::size_t i, SideCase&) {
      order.push_back(i);
      if (i == 1) Raise(Err::InvalidCall);
    };
    EXPECT_THROW(MakeAndCollectSideCases(std::make_unique<SideCaseSource>(), kCases,
                                         [&](std::size_t) { return ++made, true; }, 1, failing, spares, kWindow,
                                         threads),
                 RuntimeError);
    EXPECT_EQ(made.load(), kCases);
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1}));
    EXPECT_FALSE(spares.empty());
    ReleaseSideCases(spares, threads);
  }
  EXPECT_EQ(shown.Records().size(), 0u);
}

// The solar-cell report in the temporary folder is the open project's: a case's run, its panel
// twice as large, leaves the report as the open project's run wrote it.
TEST_P(SideRunSolarCells, ACaseLeavesTheOpenProjectsReportAsItsRunWroteIt) {
  const auto report = [] {
    std::ifstream in(SolarcellDetailedClass::ReportPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::filesystem::remove(SolarcellDetailedClass::ReportPath());
  RunOpenProject();
  const std::string open = report();
  ASSERT_NE(open.find("Export el"), std::string::npos);
  SideCase copy;
  {
    const ContextScope scope(copy.Context());
    SolarcellDetailed().SetClimate(&sky_);
    MyPrimEnergy()->Unit(place_).SolarArea *= 2.0f;
  }
  RunSideCase(copy);
  EXPECT_FALSE(copy.Failure());
  EXPECT_EQ(report(), open);
}

// The regulation check's solar-cell figures and working tables after a run, as bits.
std::vector<std::uint32_t> SolarCheckFiguresOfCurrent() {
  const BBR_Class& check = RegulationCheck();
  std::vector<std::uint32_t> bits;
  const auto put = [&](Single v) { bits.push_back(std::bit_cast<std::uint32_t>(v)); };
  for (const Single v :
       {check.Fastighetsel_Solceller_ÄrVärde_Tot, check.Fastighetsel_Solceller_ÄrVärde_Bel,
        check.Fastighetsel_Solceller_ÄrVärde_Aux, check.Fastighetsel_Solceller_ÄrVärde_Ext,
        check.Fastighetsel_Solceller_ÄrVärde_Fan, check.Brukarel_Solceller_ÄrVärde_Tot,
        check.Brukarel_Solceller_ÄrVärde_Bel, check.Brukarel_Solceller_ÄrVärde_Aux,
        check.Brukarel_Solceller_ÄrVärde_Ext, check.Kyla_Solceller_ÄrVärde, check.Kyla_Solceller_ÄrVärde_Komp,
        check.Kyla_Solceller_ÄrVärde_SubKomp, check.Solceller_ÄrVärde, check.Värme_FrånSolceller_ÄrVärde,
        check.Kyla_Kylmask_Water_Solceller_ÄrVärde, check.Kyla_Kylmask_Air_Solceller_ÄrVärde,
        check.Värmeel_Solceller_ÄrVärde, check.Energi, check.Byggnadens_primärenergital})
    put(v);
  for (const Single v : check.Solceller_Tillgång.cells()) put(v);
  for (const Single v : check.Solceller_Behov.cells()) put(v);
  for (const Single v : check.Solceller_Levererat.cells()) put(v);
  for (const Single v : check.Solceller_BehovSumma.cells()) put(v);
  for (const Single v : check.Solceller_Produktion.cells()) put(v);
  return bits;
}

// The regulation check's solar-cell working tables, which a copy does not take, are read by the
// check alone, which fills them first (a run reaches neither): a case whose tables start as
// garbage (bytes 0x5A) gives the open project's dump, and its check after the run the open
// project's solar-cell figures and tables, to the bit, in a building whose cells produce and
// cover some of its electricity (so that the tables are worked through), on one zone and two.
TEST_P(SideRunSolarCells, ACaseWhoseSolarCheckTablesStartAsGarbageCalculatesAsTheOpenProject) {
  SideCase copy;
  const Single garbage = std::bit_cast<Single>(0x5A5A5A5Au);
  {
    const ContextScope scope(copy.Context());
    SolarcellDetailed().SetClimate(&sky_);
    BBR_Class& check = RegulationCheck();
    check.Solceller_Tillgång.Fill(garbage);
    check.Solceller_Behov.Fill(garbage);
    check.Solceller_Levererat.Fill(garbage);
    check.Solceller_BehovSumma.Fill(garbage);
    check.Solceller_Produktion.Fill(garbage);
  }
  shown_.Clear();
  RunOpenProject();
  const std::string open = DumpOfCurrent(shown_);
  RegulationCheck().Calc();
  const std::vector<std::uint32_t> openCheck = SolarCheckFiguresOfCurrent();
  ASSERT_GT(RegulationCheck().Fastighetsel_Solceller_ÄrVärde_Tot + RegulationCheck().Brukarel_Solceller_ÄrVärde_Tot,
            0.0f);
  RunSideCase(copy);
  EXPECT_FALSE(copy.Failure());
  const std::string side = DumpOf(copy, shown_);
  EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
  const ContextScope scope(copy.Context());
  RegulationCheck().Calc();
  EXPECT_TRUE(SolarCheckFiguresOfCurrent() == openCheck);
}

// A variant differs from the open project in its copy only: doubling the U-value of every facade
// wall doubles each facade's net wall conductance (UA = U A, and doubling is exact in binary
// floating point), the copy needs more heat, and the open project's results stay as they were.
// Copies made and changed on the workers: the odd ones are variants, the even ones plain copies,
// which come out as the open project does.
TEST(SideRunVariant, AWallUValueDoubledInTheCopyChangesTheCopyAlone) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  RunOpenProject();
  const std::string openBefore = ResultsOfCurrent();
  Single openWallUA[4];
  for (int d = 1; d <= 4; ++d) openWallUA[d - 1] = Um().NetArea_UA(d);
  const double openHeat = YearResult().Part(ResultPart::TotalHeat).Ene(0);

  constexpr std::size_t kCopies = 6;
  struct Collected {
    Single wallUA[4] = {};
    double heat = 0.0;
    bool failed = true;
  };
  std::vector<Collected> got(kCopies);
  std::vector<std::unique_ptr<SideCase>> spares;
  std::vector<std::unique_ptr<SideCase>> cases = MakeSideCases(
      std::make_unique<SideCaseSource>(), kCopies,
      [](std::size_t i) {
        if (i % 2 == 1)
          for (int f = 0; f <= 3; ++f) Bv().Bv_Wall(f, 2) *= 2.0f;
        return true;
      },
      1, spares, 3);
  ASSERT_EQ(cases.size(), kCopies);
  for (std::size_t i = 0; i < kCopies; ++i) {
    const ContextScope scope(cases[i]->Context());
    for (int d = 1; d <= 4; ++d) got[i].wallUA[d - 1] = Um().NetArea_UA(d);
    got[i].heat = YearResult().Part(ResultPart::TotalHeat).Ene(0);
    got[i].failed = cases[i]->Failure() != nullptr || cases[i]->RunErrorMet();
  }
  ReleaseSideCases(cases, 3);

  EXPECT_TRUE(ResultsOfCurrent() == openBefore);
  EXPECT_EQ(shown.Records().size(), 0u);
  for (std::size_t i = 0; i < kCopies; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(got[i].failed);
    const Single factor = i % 2 == 1 ? 2.0f : 1.0f;
    for (int d = 1; d <= 4; ++d) {
      ASSERT_GT(openWallUA[d - 1], 0.0f) << d;
      EXPECT_EQ(got[i].wallUA[d - 1], factor * openWallUA[d - 1]) << d;
    }
    if (i % 2 == 1)
      EXPECT_GT(got[i].heat, openHeat);
    else
      EXPECT_EQ(got[i].heat, openHeat);
  }
}

#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kThreadSanitizer = true;
#else
constexpr bool kThreadSanitizer = false;
#endif
#else
constexpr bool kThreadSanitizer = false;
#endif

// The workers of one batch make the next: a worker started afresh for each batch would have to
// fault in anew what the cases before it left. A counter of the worker's own counts the cases it
// made: three batches of four on one worker, twelve. A batch handed out from a case being made on
// a worker (the kept workers busy with the batch around it) runs on workers of its own and ends,
// as does one in a child process.
TEST(SideRunWorkers, OneBatchsWorkersMakeTheNextAndABatchStartedOnAWorkerRunsToo) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  RunOpenProject();
  static thread_local int madeOnThisThread = 0;
  int lastCount = 0;
  const std::thread::id caller = std::this_thread::get_id();
  bool madeOnTheCaller = false;
  for (int batch = 0; batch < 3; ++batch) {
    std::vector<std::unique_ptr<SideCase>> spares;
    std::vector<std::unique_ptr<SideCase>> cases = MakeSideCases(
        std::make_unique<SideCaseSource>(), 4,
        [&](std::size_t) {
          lastCount = ++madeOnThisThread;
          madeOnTheCaller = madeOnTheCaller || std::this_thread::get_id() == caller;
          return false;
        },
        1, spares, 1);
    ReleaseSideCases(cases, 1);
  }
  EXPECT_EQ(lastCount, 12);
  EXPECT_FALSE(madeOnTheCaller);

  // A child process has none of its parent's workers: its batch runs on workers of its own, and
  // it ends without waiting on any.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::atomic<int> made{2};
    // The thread sanitizer starts no thread in a child of a process with threads.
    if (!kThreadSanitizer) {
      made = 0;
      std::vector<std::unique_ptr<SideCase>> childSpares;
      std::vector<std::unique_ptr<SideCase>> childCases = MakeSideCases(
          std::make_unique<SideCaseSource>(), 2, [&](std::size_t) { return ++made, false; }, 1, childSpares, 2);
      ReleaseSideCases(childCases, 2);
    }
    std::exit(made == 2 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  SideCase inner;
  std::vector<SideCase*> innerCases = {&inner};
  std::vector<std::unique_ptr<SideCase>> spares;
  std::vector<std::unique_ptr<SideCase>> outer = MakeSideCases(
      std::make_unique<SideCaseSource>(), 2,
      [&](std::size_t i) {
        if (i == 0) RunSideCases(innerCases, 1);
        return false;
      },
      1, spares, 2);
  ReleaseSideCases(outer, 2);
  EXPECT_EQ(inner.Failure(), nullptr);
  const double openHeat = YearResult().Part(ResultPart::TotalHeat).Ene(0);
  const ContextScope scope(inner.Context());
  EXPECT_EQ(YearResult().Part(ResultPart::TotalHeat).Ene(0), openHeat);
  EXPECT_EQ(shown.Records().size(), 0u);
}

// Once side runs have run, a block of megabytes, as a case's tables are, comes from the process's
// own storage and goes back to it: glibc by default maps a block above 128 kB from the system on
// its own (the mapped bytes grow by its size) and a case freed and made again faults its pages in
// anew. 16 MB lies below the threshold the side runs set and far above glibc's own.
TEST(SideRunWorkers, ABlockOfACasesSizeIsNotMappedOnItsOwnOnceSideRunsRan) {
#if defined(__GLIBC__)
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  std::vector<std::unique_ptr<SideCase>> spares;
  std::vector<std::unique_ptr<SideCase>> cases =
      MakeSideCases(std::make_unique<SideCaseSource>(), 2, [](std::size_t) { return false; }, 1, spares, 2);
  ReleaseSideCases(cases, 2);
  constexpr std::size_t kBlock = 16u << 20;
  static_assert(kBlock < static_cast<std::size_t>(kSideRunMapThreshold));
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  auto* block = static_cast<volatile unsigned char*>(std::malloc(kBlock));
  ASSERT_NE(block, nullptr);
  block[kBlock - 1] = 1;
  const std::size_t mappedWith = mallinfo2().hblkhd;
  std::free(const_cast<unsigned char*>(block));
  EXPECT_LT(mappedWith, mappedBefore + kBlock);
#else
  GTEST_SKIP() << "the allocator's thresholds are glibc's";
#endif
}

// The horizon's factors follow a new latitude on the run's progress window; a side run works them
// out on a window nobody sees and comes out as the open project's run on its shown window does.
TEST(SideRunHorizon, AStaleHorizonIsWorkedOutInTheCopyAsInTheOpenProject) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  const Single latitude = MyClimate().Latitude;
  ASSERT_GT(latitude, 50.0f);
  BuildingHorizon().EditData = 1;
  BuildingHorizon().LattitudeDeg = latitude - 10.0f;
  BuildingHorizon().Actual = 0;
  SideCase copy;
  RunSideCase(copy);

  struct ShownProgress {
    MapFormAccess form{kShowShadinCalculationForm};
    NullProgress bar;
    HorizonWindow window{form, bar};
    int shownCount = 0;
    ShownProgress() {
      for (const char* name : {"NameLabel", "ActV"}) form.Add(name, "Label");
      for (const char* name : {"Actvate", "ManualMode"}) form.Add(name, "Frame");
      form.Add("Manual", "CheckBox");
    }
  } progress;
  runDriverLinks().ShowShadingProgress = [&](const std::string&) {
    ++progress.shownCount;
    return &progress.window;
  };
  shown.Clear();
  RunOpenProject();
  runDriverLinks().ShowShadingProgress = nullptr;
  ASSERT_EQ(progress.shownCount, 1);
  EXPECT_EQ(BuildingHorizon().LattitudeDeg, latitude);
  const std::string open = DumpOfCurrent(shown);
  {
    const ContextScope scope(copy.Context());
    EXPECT_EQ(BuildingHorizon().LattitudeDeg, latitude);
    EXPECT_EQ(BuildingHorizon().Actual, 1);
  }
  const std::string side = DumpOf(copy, shown);
  EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
}

// A copy shares the horizons with the project it came from while neither side writes them, and
// its run only reads them; an edit on either side afterwards stays on that side: the open
// project's edit reaches no copy made before it, and a copy's edit leaves the open project's and
// the other copies' horizons as they were.
TEST(SideRunHorizon, ACopySharesTheHorizonsUntilOneSideEditsThem) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  RunOpenProject();
  const ShadingFactor* openBuilding = &BuildingHorizonToRead();
  const ShadingFactor* openCollector = &CollectorHorizonToRead();
  const Single latitude = BuildingHorizonToRead().LattitudeDeg;
  const Integer collectorActual = CollectorHorizonToRead().Actual;

  SideCase first;
  SideCase second;
  RunSideCase(first);
  {
    const ContextScope scope(first.Context());
    EXPECT_EQ(&BuildingHorizonToRead(), openBuilding) << "the run wrote the horizon it only reads";
    EXPECT_EQ(&CollectorHorizonToRead(), openCollector);
    BuildingHorizon().LattitudeDeg = latitude + 7.0f;
    CollectorHorizon().Actual = collectorActual + 3;
    EXPECT_NE(&BuildingHorizonToRead(), openBuilding);
  }
  EXPECT_EQ(&BuildingHorizonToRead(), openBuilding);
  EXPECT_EQ(BuildingHorizonToRead().LattitudeDeg, latitude);
  EXPECT_EQ(CollectorHorizonToRead().Actual, collectorActual);
  BuildingHorizon().LattitudeDeg = latitude - 5.0f;
  {
    const ContextScope scope(second.Context());
    EXPECT_EQ(BuildingHorizonToRead().LattitudeDeg, latitude) << "the open project's edit reached a copy";
  }
  {
    const ContextScope scope(first.Context());
    EXPECT_EQ(BuildingHorizonToRead().LattitudeDeg, latitude + 7.0f);
    EXPECT_EQ(CollectorHorizonToRead().Actual, collectorActual + 3);
  }
  EXPECT_EQ(BuildingHorizonToRead().LattitudeDeg, latitude - 5.0f);
  EXPECT_EQ(CollectorHorizonToRead().Actual, collectorActual) << "a copy's edit reached the open project";
}

// A copy made in one of the open run's pauses (its run marked under way) is a run of its own: it
// runs rather than being refused as a second run of the open project would be.
TEST(SideRunMessages, ACopyMadeWhileTheOpenRunIsUnderWayRuns) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  const Integer runs = runTables().Ps_RunCount;
  runTables().Ps_RunActive = true;
  SideCase copy;
  runTables().Ps_RunActive = false;
  RunSideCase(copy);
  const ContextScope scope(copy.Context());
  EXPECT_EQ(runTables().Ps_RunCount, runs + 1);
  EXPECT_DOUBLE_EQ(runTables().Ps_RunStep, 0.96);
  EXPECT_FALSE(runTables().Ps_RunActive);
}

class SideRunSchedules : public test::StateTest {};

// A context with a schedule group of its own reads and replaces that one through the program's
// accessors and never reaches the program's group, not even to clear it.
TEST_F(SideRunSchedules, AContextWithAGroupOfItsOwnNeverReachesTheProgramsGroup) {
  popt().SetGS(MakePart<ShemaGrupp>());
  ShemaGrupp* programs = &popt().GS();
  ContextOwnParts own;
  own.schedules = MakePart<ShemaGrupp>();
  ShemaGrupp* mine = own.schedules.get();
  Project project;
  RunState run;
  ProgramContext context = program().ContextFor(project, run);
  context.own = &own;
  {
    const ContextScope scope(context);
    EXPECT_EQ(&popt().GS(), mine);
    popt().SetGS({});
    EXPECT_TRUE(popt().HasGS());
    EXPECT_EQ(&popt().GS(), mine);
    PartPtr<ShemaGrupp> other = MakePart<ShemaGrupp>();
    ShemaGrupp* replaced = other.get();
    popt().SetGS(std::move(other));
    EXPECT_EQ(&popt().GS(), replaced);
  }
  EXPECT_EQ(&popt().GS(), programs);
}

// A measure that changes a schedule changes the case's alone. The open project is given
// schedules (lighting in room 1, summer and winter sharing one, and the fan's, which the run
// itself writes); one case's lighting then falls to 0 at every switch point. The open project and
// a second case keep every schedule, and the second case dumps as the open run; a schedule edited
// in the open project afterwards reaches no case.
TEST(SideRunScheduleEdit, AScheduleEditedThroughACaseChangesThatCaseAlone) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  {
    ShemaGrupp& gs = popt().GS();
    Shema day;
    day.Ntal = 2;
    day.Mat(1, 0) = 480;
    day.Mat(1, 1) = 1;
    day.Mat(2, 0) = 1080;
    day.Mat(3, 0) = 1440;
    gs.Tilldela_PShema(1, 1, 1, 1, day);
    gs.ExistShema(1, 1, 2, 1) = gs.ExistShema(1, 1, 1, 1);
    gs.Tilldela_PShema(1, 0, 1, 1, day);
  }
  RunOpenProject();
  // The cases start where the open project stands; its next run is what they must do.
  const SideCaseSource source;
  SideCase edited(source);
  SideCase plain(source);
  RunOpenProject();
  const std::string open = DumpOfCurrent(shown);
  const std::string openSchedules = SchedulesOfCurrent();
  const auto darkened = [](ShemaGrupp& gs) {
    Shema* lights = gs.LShema(1, 1, 1, 1);
    if (lights == nullptr) return false;
    for (int i = -2; i <= 100; ++i) lights->Mat(i, 1) = 0.0f;
    return true;
  };
  {
    const ContextScope scope(edited.Context());
    ASSERT_TRUE(darkened(popt().GS()));
    ASSERT_NE(SchedulesOfCurrent(), openSchedules);
  }
  const std::string editedSchedules = [&] {
    const ContextScope scope(edited.Context());
    return SchedulesOfCurrent();
  }();
  RunSideCase(edited);
  RunSideCase(plain);
  EXPECT_EQ(SchedulesOfCurrent(), openSchedules);
  const std::string side = DumpOf(plain, shown);
  EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
  const auto schedulesOf = [](const SideCase& c) {
    const ContextScope scope(c.Context());
    return SchedulesOfCurrent();
  };
  EXPECT_EQ(schedulesOf(plain), openSchedules);
  EXPECT_EQ(schedulesOf(edited), editedSchedules);

  ASSERT_TRUE(darkened(popt().GS()));
  EXPECT_EQ(schedulesOf(plain), openSchedules);
}

// A box of a side run is recorded and answered with its default button; the program shows none
// of them.
TEST(SideRunMessages, BoxesAreRecordedAndNotShown) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  SideCase sound;
  SideCase broken;
  {
    const ContextScope scope(broken.Context());
    Primärenergi& supply = *MyPrimEnergy();
    // A serving boiler whose efficiency times fuel energy is zero cannot buy fuel: the run stops
    // with a box naming it.
    bool made = false;
    for (Integer j = 1; j <= supply.UnitNr && !made; ++j) {
      if (!supply.HasUnit(j)) continue;
      PrimärEnergiUnits& unit = supply.Unit(j);
      if (unit.DoRad == 0 && unit.DoVent == 0 && unit.DoWater == 0) continue;
      if (unit.Heater_TypeNr < 0 || unit.Heater_TypeNr > 3) continue;
      unit.Efficiency = 0.0f;
      made = true;
    }
    ASSERT_TRUE(made);
  }
  SideCase* cases[] = {&sound, &broken};
  RunSideCases(cases, 2);

  EXPECT_EQ(shown.Records().size(), 0u);
  EXPECT_TRUE(sound.Messages().empty());
  ASSERT_EQ(broken.Messages().size(), 1u);
  EXPECT_TRUE(broken.Messages()[0].answeredByDefault);
  EXPECT_EQ(broken.Messages()[0].answer, vbOK);
  {
    const ContextScope scope(broken.Context());
    EXPECT_TRUE(runTables().Ps_RunErrorMet);
  }
}

// A worker thread never reaches the process-wide file table: it fails loudly instead of racing.
// Here without assertions, so with the run's error 75.
TEST(SideRunFileRule, ABarredThreadThatOpensAFileFails) {
#ifdef NDEBUG
  std::thread worker([] {
    const FileAccessBarredScope barred;
    int number = -1;
    try {
      Open("/nonexistent/any.txt", OpenMode::Input, 1);
    } catch (const RuntimeError& e) {
      number = e.Number();
    }
    EXPECT_EQ(number, 75);
  });
  worker.join();
  // The scope bars its own thread only: the calling thread reaches the files as before.
  EXPECT_NO_THROW(RequireFileAccess("Open"));
#else
  EXPECT_DEATH(
      {
        const FileAccessBarredScope barred;
        Open("/nonexistent/any.txt", OpenMode::Input, 1);
      },
      "side-run thread");
#endif
}

// A folder listing is a walk of the file system as much as a file read: a barred thread that
// lists one, by Dir, to find a name without regard to case, or to build the standard-site table
// (the climate folders), fails in the same way.
TEST(SideRunFileRule, ABarredThreadThatListsAFolderFails) {
  const fs::path folder = fs::temp_directory_path() / ("qn7_barred_listing_" + std::to_string(::getpid()));
  fs::create_directories(folder / "Climate" / "Sveby16");
  std::FILE* f = std::fopen((folder / "Climate" / "Sveby16" / "Abisko Sveby16.csv").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  struct Listing {
    const char* name;
    std::function<void()> list;
  };
  const Listing listings[] = {
      {"Dir", [&] { Dir((folder / "Climate" / "*.*").string(), vbDirectory); }},
      {"a name without regard to case", [&] { FindFileNoCase(folder / "Climate", "sveby16"); }},
      {"the standard-site table", [&] { SVEBY16_DataClass sites(folder.string()); }},
  };
  for (const Listing& l : listings) {
    SCOPED_TRACE(l.name);
#ifdef NDEBUG
    int number = -1;
    std::thread worker([&] {
      const FileAccessBarredScope barred;
      try {
        l.list();
      } catch (const RuntimeError& e) {
        number = e.Number();
      }
    });
    worker.join();
    EXPECT_EQ(number, 75);
#else
    EXPECT_DEATH(
        {
          const FileAccessBarredScope barred;
          l.list();
        },
        "side-run thread");
#endif
    // Unbarred, the same listing goes through.
    EXPECT_NO_THROW(l.list());
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}

// The office opened from the start panel, on a standard site, and run twice: the dump of its
// second run.
class SideRunClimate : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.loaded());
    ASSERT_TRUE(test::OpenFromStartPanel(kTypeBuildings[0]));
    ASSERT_GT(projectInput().SVEBY16, 0);
    RunOpenProject();
    shown.Clear();
    RunOpenProject();
    open = DumpOfCurrent(shown);
  }
  test::StartedProgram program_{kTypeBuildings[0], true};
  ScriptedMessageBoxes shown;
  std::string open;
};

// A project opened from the start panel has a standard site, whose table lists five climate
// folders when it is made. A copy carries the table of the project it was copied from, so that
// copies run on the workers (barred from the file system) as the open project runs, and a copy of
// a copy keeps it as well.
TEST_F(SideRunClimate, CopiesOfAProjectOnAStandardSiteRunOnTheWorkersAsTheOpenProject) {
  const SideCaseSource source;
  std::vector<std::unique_ptr<SideCase>> cases;
  for (int i = 0; i < 3; ++i) cases.push_back(std::make_unique<SideCase>(source));
  {
    const ContextScope scope(cases[0]->Context());
    cases.push_back(std::make_unique<SideCase>());
  }
  std::vector<SideCase*> all;
  for (auto& c : cases) all.push_back(c.get());
  RunSideCases(all);
  for (const SideCase* c : all) {
    ASSERT_FALSE(c->Failure()) << [&] {
      try {
        std::rethrow_exception(c->Failure());
      } catch (const std::exception& e) {
        return std::string(e.what());
      } catch (...) {
        return std::string("?");
      }
    }();
    const std::string side = DumpOf(*c, shown);
    EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
    const ContextScope scope(c->Context());
    const SVEBY16_DataClass& sites = MyClimate().D();
    EXPECT_GT(sites.NrOfSite, 300);
    EXPECT_FALSE(sites.FileName(projectInput().SVEBY16, 0).empty());
  }
}


// The cases of a batch read one standard-site table, their source's, instead of a copy each. A
// case whose site is loaded anew (another test year) reads a table of its own from then on: the
// other cases' table stays as it was, and they still calculate as the open project does. Lund's
// test year was measured at Lund (55.7 N, 13.2 E), Gothenburg's at Gothenburg (57.7 N, 12.0 E).
TEST_F(SideRunClimate, TheCasesOfABatchShareTheirSourcesSiteTableAndALoadInOneLeavesTheOthersTheirs) {
  const SVEBY16_DataClass* openTable = &MyClimate().D();
  std::vector<std::unique_ptr<SideCase>> cases;
  {
    const SideCaseSource source;
    for (int i = 0; i < 3; ++i) cases.push_back(std::make_unique<SideCase>(source));
  }
  std::vector<const SVEBY16_DataClass*> tables;
  for (const auto& c : cases) {
    const ContextScope scope(c->Context());
    EXPECT_TRUE(MyClimate().SiteTableShared());
    tables.push_back(&MyClimate().D());
  }
  EXPECT_NE(tables[0], openTable);
  EXPECT_EQ(tables[0], tables[1]);
  EXPECT_EQ(tables[1], tables[2]);
  {
    const ContextScope scope(cases[0]->Context());
    const NoOpenFormsScope noWindows;
    const SVEBY16_DataClass& sites = MyClimate().D();
    int lund = 0;
    for (int i = 1; i <= sites.NrOfSite; ++i)
      if (sites.SiteName(i, 0) == "Lund") lund = i;
    ASSERT_GT(lund, 0);
    ProjectInput& in = projectInput();
    in.SVEBY16 = static_cast<Integer>(lund);
    in.SVEBY16_Generation = 0;
    in.SVEBY16_SiteName = "Lund";
    ClimateToBeLoad().SiteNr = MyClimate().SiteNr;
    MyClimate().SiteNr = 0;
    LoadSvebyClimate();
    EXPECT_FALSE(MyClimate().SiteTableShared());
    const std::optional<YearPlace> place = MyClimate().D().PlaceOfTheRun();
    ASSERT_TRUE(place.has_value());
    EXPECT_NEAR(place->latitude, 55.7, 0.2);
    EXPECT_NEAR(place->longitude, 13.2, 0.2);
  }
  for (int i = 1; i <= 2; ++i) {
    const ContextScope scope(cases[i]->Context());
    EXPECT_EQ(&MyClimate().D(), tables[i]);
    const std::optional<YearPlace> place = MyClimate().D().PlaceOfTheRun();
    ASSERT_TRUE(place.has_value());
    EXPECT_NEAR(place->latitude, 57.7, 0.2);
    EXPECT_NEAR(place->longitude, 12.0, 0.2);
  }
  std::vector<SideCase*> others = {cases[1].get(), cases[2].get()};
  RunSideCases(others);
  for (const SideCase* c : others) {
    ASSERT_FALSE(c->Failure());
    const std::string side = DumpOf(*c, shown);
    EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
  }
}

// An edit a measure makes, on the open project before its first run after it.
struct OpenEdit {
  const char* name;
  Zones zones;
  std::function<void()> apply;
};

void SetVentilationSystem(Integer system) {
  for (int u = 1; u <= 2; ++u) Bv().Bv_Systemval.at(u) = system;
}

const OpenEdit kOpenEdits[] = {
    {"System1", Zones::One, [] { SetVentilationSystem(1); }},
    {"System2", Zones::One, [] { SetVentilationSystem(2); }},
    {"System3", Zones::One, [] { SetVentilationSystem(3); }},
    {"System4", Zones::One, [] { SetVentilationSystem(4); }},
    {"System5", Zones::One, [] { SetVentilationSystem(5); }},
    {"System1TwoZones", Zones::Two, [] { SetVentilationSystem(1); }},
    {"System4TwoZones", Zones::Two, [] { SetVentilationSystem(4); }},
    {"System5TwoZones", Zones::Two, [] { SetVentilationSystem(5); }},
    {"WallUDoubled", Zones::One, [] { for (int f = 0; f <= 3; ++f) Bv().Bv_Wall(f, 2) *= 2.0f; }},
    {"HeatRecovery", Zones::One, [] { for (int u = 1; u <= 2; ++u) Bv().Bv_Verkningsgrad[u] = 0.5f; }},
    {"FanPower", Zones::One, [] { for (int u = 1; u <= 2; ++u) Bv().Bv_Fantal[u] *= 1.5f; }},
};

void PrintTo(const OpenEdit& edit, std::ostream* out) { *out << edit.name; }

class SideRunAfterAnEdit : public ::testing::TestWithParam<OpenEdit> {};

// A case copied right after an edit, before the open project has run on it, calculates as the
// open project's run on the edit does, and its second run as the open project's second: the open
// run leaves nothing behind that its figures depend on and a copy does not carry.
TEST_P(SideRunAfterAnEdit, ACaseCopiedBeforeTheOpenRunDumpsAsTheOpenRunsTwice) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  if (GetParam().zones == Zones::Two) test::SwitchToTwoZones();
  ScriptedMessageBoxes shown;
  GetParam().apply();
  SideCase copy;
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    shown.Clear();
    RunOpenProject();
    const std::string open = DumpOfCurrent(shown);
    RunSideCase(copy);
    ASSERT_FALSE(copy.Failure());
    const std::string side = DumpOf(copy, shown);
    EXPECT_TRUE(side == open) << test::FirstDumpDifference(open, side);
  }
}

INSTANTIATE_TEST_SUITE_P(SideRun, SideRunAfterAnEdit, ::testing::ValuesIn(kOpenEdits),
                         [](const auto& info) { return std::string(info.param.name); });


// A backup writes the second user day's flows as the flow texts give them for natural draught,
// which here differ from those the project holds; the project's own stay, so that the run after a
// backup calculates on what it would have without one.
TEST(RunBackupFlows, ABackupLeavesTheFlowsTheRunCalculatesOnAsTheyWere) {
  test::StartedProgram program(kTypeBuildings[0]);
  ASSERT_TRUE(program.loaded());
  SetVentilationSystem(5);
  const auto flows = [] {
    BvInput& bv = Bv();
    return std::array<Single, 4>{bv.Bv_SupplyAirFlow_Max.at(2), bv.Bv_MinFlow(2, 0), bv.Bv_HygienFlow(2, 1),
                                 bv.Bv_HygienFlow(2, 2)};
  };
  const std::array<Single, 4> before = flows();
  BackupRun();
  ASSERT_TRUE(fs::exists(RunBackupCopy(1)));
  EXPECT_EQ(flows(), before);
  // What the file takes differs: the test would pass on a writer that changed nothing as well.
  project_file::DeriveFlowsFromTexts(2);
  EXPECT_NE(flows(), before);
}

}  // namespace
}  // namespace qn7
