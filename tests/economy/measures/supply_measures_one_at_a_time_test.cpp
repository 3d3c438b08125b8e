// The catalogue office given solar cells, the shipped air-to-water heat pump and a 20 m² solar
// collector as measures of the analysis, carried out one at a time with the runs of an opening
// after each, in every order, the cells' electricity exported or not: the electricity the
// building buys and the heat are those of the three applied at once, and of the project saved
// and opened again. Without export the cells count only what the building uses, so the demand
// they meet (the heat pump's electricity among it) is part of the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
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
namespace supply_measures_one_at_a_time {

namespace fs = std::filesystem;
using namespace analysis;

constexpr Integer kSolarCellHeater = 14;
constexpr Integer kCollectorHeater = 10;

struct Bought {
  double el = 0.0, heat = 0.0;
};

// The runs of an opening, then what the building buys as the analysis files a case, kWh.
Bought RunAndRead() {
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 1);
  TotalAnalysClass reader;
  SetEnergiResultat(reader, 0, 0);
  return {EnergiResult(reader, kCarrierEl, 0), EnergiResult(reader, kCarrierHeat, 0)};
}

// A unit file of a catalogue heater's standard values, with `area` m².
fs::path UnitFile(const fs::path& folder, Integer heater, const char* name, Single area, bool exported) {
  PrimärEnergiUnits unit;
  unit.Heater_Nr = heater;
  EXPECT_EQ(unit.SetStandardValues(HeatCatalogue(), heater), 0);
  unit.FuelNr = HeatCatalogue().Heaters.Unit(heater).HeatersFuelNr();
  unit.Name = name;
  unit.SolarArea = area;
  unit.SolarDirection = 0;
  unit.SolarInClin = 45;
  if (heater == kSolarCellHeater) unit.Solceller_Export = unit.Solceller_YearAcumulate = exported ? 1 : 0;
  const fs::path file = folder / (std::string(name) + ".huu");
  EXPECT_TRUE(SaveUnitFile(file.string(), unit));
  return file;
}

class SupplyMeasuresOneAtATime : public ::testing::Test {
 protected:
  void SetUp() override { settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string(); }
  bool Open(const fs::path& file) {
    storageState().Ps_QuietLoad = 1;
    OpenFileByPath(file.string(), 0, 1);
    return storageState().Pl_LoadAborted == 0;
  }
  bool Fresh() {
    test::WriteFile(project_, test::ReadFile(fs::path(QN7_BUILD_DATA_DIR) / "TypicalBuildings" / "Kontor" / "Typkontor.qn7"));
    return Open(project_);
  }

  test::StartedProgram program_{"Kontor.QN7"};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  const fs::path project_ = folder_.path() / "Kontoret.QN7";
};

TEST_F(SupplyMeasuresOneAtATime, GiveTheFiguresOfTheThreeAtOnceAndOfTheSavedFile) {
  ASSERT_TRUE(program_.loaded());
  const fs::path pump = fs::path(QN7_BUILD_DATA_DIR) / "HeatPlants" / "Luft-vatten-varmepump.qn7heatp";
  for (const bool exported : {true, false}) {
    const fs::path cells = UnitFile(folder_.path(), kSolarCellHeater, "Solceller", 237.0f, exported);
    const fs::path collector = UnitFile(folder_.path(), kCollectorHeater, "Solfångare", 20.0f, exported);
    TotalAnalysClass analysis;
    test::PutMeasure(analysis, 1, {"Solceller", 8, 4, {cells.string(), "", "", "", "1", "0"}, 1.0f, 2});
    test::PutMeasure(analysis, 2, {"Värmepump", 8, 4, {pump.string(), "", "", "", "1", "0"}, 1.0f, 2});
    test::PutMeasure(analysis, 3, {"Solfångare", 8, 4, {collector.string(), "", "", "", "1", "0"}, 1.0f, 2});

    SCOPED_TRACE(exported ? "exported" : "not exported");
    // Each measure puts its unit first: the order they are carried out in is the units' order.
    std::array<Integer, 3> order = {1, 2, 3};
    do {
      SCOPED_TRACE(std::to_string(order[0]) + " " + std::to_string(order[1]) + " " + std::to_string(order[2]));
      // The three at once.
      ASSERT_TRUE(Fresh());
      RunAndRead();
      for (const Integer m : order) ASSERT_TRUE(SetTotalAnalysFaktorer(analysis, m)) << m;
      ASSERT_EQ(MyPrimEnergy()->Solceller_Export(), exported ? 1 : 0);
      const Bought atOnce = RunAndRead();
      // One at a time with the runs between.
      ASSERT_TRUE(Fresh());
      RunAndRead();
      Bought last;
      for (const Integer m : order) {
        ASSERT_TRUE(SetTotalAnalysFaktorer(analysis, m)) << m;
        last = RunAndRead();
      }
      // Saved and opened again.
      appState().Ps_AktuelProjectFile = project_.string();
      ASSERT_TRUE(WriteProjectFile());
      ASSERT_TRUE(Open(project_));
      const Bought reopened = RunAndRead();
      EXPECT_NEAR(atOnce.el, reopened.el, 0.01) << "kWh, at once";
      EXPECT_NEAR(atOnce.heat, reopened.heat, 0.01) << "kWh, at once";
      EXPECT_NEAR(last.el, reopened.el, 0.01) << "kWh, one at a time";
      EXPECT_NEAR(last.heat, reopened.heat, 0.01) << "kWh, one at a time";
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

}  // namespace supply_measures_one_at_a_time
}  // namespace
}  // namespace qn7
