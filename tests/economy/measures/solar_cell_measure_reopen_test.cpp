// Solar cells that export their electricity, added to a building by any road: the measures
// analysis, a unit put into the supply as the supply window and its part file do, the building
// with the measures after an analysis. Each road's run
// is the run of the project saved and opened again, and the analysis's saving is that run's
// electricity, heat and cooling at the analysis's prices.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/economy/total_analys_reset.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/auto_analysis.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "settings/settings_startup.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "support/file_bytes.h"
#include "support/measure_rows.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {
namespace cell_roads {

namespace fs = std::filesystem;
using namespace analysis;

constexpr Integer kSolarCellHeater = 14;
constexpr Single kCellsArea = 237.0f;  // m2 of roof
constexpr Single kElPrice = 1.5f, kHeatPrice = 0.8f, kCoolPrice = 1.0f;  // kr/kWh

struct Bought {
  double el = 0.0, heat = 0.0, cool = 0.0;
};

// Two runs, as opening a project does, then what the building buys as the analysis files a case.
Bought RunAndRead() {
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 1);
  TotalAnalysClass reader;
  SetEnergiResultat(reader, 0, 0);
  return {EnergiResult(reader, kCarrierEl, 0), EnergiResult(reader, kCarrierHeat, 0),
          EnergiResult(reader, kCarrierCool, 0)};
}

// Cells that export what the building does not use: south at 45 degrees, 14 %.
PrimärEnergiUnits ExportingCells() {
  PrimärEnergiUnits unit;
  unit.Heater_Nr = kSolarCellHeater;
  unit.SetStandardValues(HeatCatalogue(), kSolarCellHeater);
  unit.Name = "Solceller";
  unit.SolarArea = kCellsArea;
  unit.SolarDirection = 0;
  unit.SolarInClin = 45;
  unit.SolarEfficiencyDiffuse = unit.SolarEfficiencyDirect = 0.14f;
  unit.Solceller_Export = 1;
  return unit;
}

class SolarCellRoads : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string(); }
  // A copy of the shipped building, opened; false when it would not open.
  bool Open() {
    storageState().Ps_QuietLoad = 1;
    OpenFileByPath(project_.string(), 0, 1);
    return storageState().Pl_LoadAborted == 0;
  }
  bool Fresh() {
    test::WriteFile(project_, test::ReadFile(fs::path(QN7_BUILD_DATA_DIR) / GetParam()));
    return Open();
  }
  // The run of the open project, and of the same project saved and opened again.
  void RunAndReopen(Bought& asRun, Bought& reopened) {
    asRun = RunAndRead();
    appState().Ps_AktuelProjectFile = project_.string();
    ASSERT_TRUE(WriteProjectFile());
    ASSERT_TRUE(Open());
    reopened = RunAndRead();
  }

  test::StartedProgram program_{GetParam()};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  const fs::path project_ = folder_.path() / "Byggnaden.QN7";
  const fs::path cells_ = folder_.path() / "Solceller.huu";
};

TEST_P(SolarCellRoads, EveryRoadRunsTheCellsAsTheProjectSavedAndOpenedAgain) {
  ASSERT_TRUE(program_.loaded());
  PrimärEnergiUnits cells = ExportingCells();
  ASSERT_TRUE(SaveUnitFile(cells_, cells));
  const struct Road {
    const char* what;
    std::function<bool()> add;
  } roads[] = {
      {"the analysis's measure",
       [&] {
         TotalAnalysClass analysis;
         test::PutMeasure(analysis, 1, {"Solceller", 8, 4, {cells_.string(), "", "", "", "1", "0"}, 1.0f, 2});
         return SetTotalAnalysFaktorer(analysis, 1);
       }},
      {"a unit put into the supply (supply window, part file)",
       [&] {
         auto unit = std::make_shared<PrimärEnergiUnits>();
         return LoadUnitFile(cells_, *unit) && MyPrimEnergy()->Add_SpecItem(unit, 1);
       }},
      {"the building with the measures after an analysis",
       [&] {
         // The analysis keeps the building before its measures as a copy, and the package.
         const fs::path base = folder_.path() / "Grundfall.QN7";
         appState().Ps_AktuelProjectFile = base.string();
         if (!WriteProjectFile()) return false;
         appState().Ps_AktuelProjectFile = project_.string();
         TotalAnalysClass& a = ProjectTotalAnalys();
         test::PutMeasure(a, 1, {"Solceller", 8, 4, {cells_.string(), "", "", "", "1", "0"}, 1.0f, 2});
         a.AntalÅtgärder = 1;
         a.Åtgärd(1).OrdningsPlats = 1;
         a.AntalÅtgärderValda = 1;
         a.ValdÅtgärd(1) = 1;
         a.memory(0, 0, 0) = a.memory(-1, 0, 0) = base.string();
         return LoadBackBuilding(BuildingChoice::Measured, std::vector<bool>(kResetMeasureBoxes, true));
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    ASSERT_TRUE(Fresh());
    const Bought without = RunAndRead();
    ASSERT_TRUE(road.add());
    Bought asRun, reopened;
    ASSERT_NO_FATAL_FAILURE(RunAndReopen(asRun, reopened));
    // 237 m2 x 0.14 x some 1000 kWh/m2 of sun: far more than the building's own use in summer.
    ASSERT_GT(without.el - reopened.el, 10000.0);
    EXPECT_NEAR(asRun.el, reopened.el, 1e-4 * without.el);
    EXPECT_NEAR(asRun.heat, reopened.heat, 1e-4 * without.heat + 0.01);
  }
}

// The analysis of the one cells measure at fixed prices saves what the project with the cells,
// saved and opened again, buys less than the building without them, each carrier at its price.
TEST_P(SolarCellRoads, TheCellsMeasureSavesWhatTheReopenedProjectBuysLess) {
  ASSERT_TRUE(program_.loaded());
  PrimärEnergiUnits cells = ExportingCells();
  ASSERT_TRUE(SaveUnitFile(cells_, cells));
  const test::MeasureRow row{"Solceller", 8, 4, {cells_.string(), "", "", "", "1", "0"}, 355500.0f, 2};
  auto priced = [](TotalAnalysClass& a) {
    a.SetCatalogueAndDefaults();
    for (int m = a.AntalÅtgärder; m >= 1; --m) a.Deldata(m);
    a.PrisVärmeVal = 0;
    a.PrisVärme = kHeatPrice, a.PrisEl = kElPrice, a.PrisKyla = kCoolPrice;
    a.UseAllMeasure = 1;
  };
  ASSERT_TRUE(Fresh());
  TotalAnalysClass a;
  priced(a);
  test::PutMeasure(a, 1, row);
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  ASSERT_EQ(a.AntalImplementeringar, 1);
  const double saving = Besparing(a, 0, 1);

  ASSERT_TRUE(Fresh());
  const Bought without = RunAndRead();
  TotalAnalysClass measure;
  test::PutMeasure(measure, 1, row);
  ASSERT_TRUE(SetTotalAnalysFaktorer(measure, 1));
  Bought asRun, with;
  ASSERT_NO_FATAL_FAILURE(RunAndReopen(asRun, with));
  const double byHand = kElPrice * (without.el - with.el) + kHeatPrice * (without.heat - with.heat) +
                        kCoolPrice * (without.cool - with.cool);
  ASSERT_GT(byHand, 15000.0);
  EXPECT_NEAR(saving, byHand, 1e-4 * byHand);
}

INSTANTIATE_TEST_SUITE_P(CatalogueAndStartFiles, SolarCellRoads,
                         ::testing::Values("TypicalBuildings/Kontor/Typkontor.qn7", "TypicalBuildings/Skola/Typskola.qn7",
                                           "TypicalBuildings/Bostad/Hyresfastighet.qn7", "Kontor.QN7"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return fs::path(info.param).stem().string();
                         });

}  // namespace cell_roads
}  // namespace
}  // namespace qn7
