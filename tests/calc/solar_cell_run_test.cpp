#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "calc/run_driver_fixture.h"
#include "calc/solarcells/solar_cell_calc.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_to_load.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/solar_cell_unit.h"

namespace qn7 {
namespace {

// Whole runs of a shipped type building on its shipped hourly climate year.
class SolarCellRuns : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The test years are found when the program starts.
    fs::create_directories(folder_.path() / "Climate");
    fs::create_directory_symlink(fs::path(QN7_BUILD_DATA_DIR) / "Climate" / "Sveby16",
                                 folder_.path() / "Climate" / "Sveby16");
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
    popt().SROOTDIR = folder_.path().string();
    resetMyClimate();
    settingsStartupState().Ps_TempFolder = folder_.path().string();
  }

  struct Figures {
    double specific, primary;
  };
  Figures RunFigures() {
    Run();
    for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
    boxes_.Clear();
    BBR_Class& check = RegulationCheck();
    check.Calc();
    return {YearResult().BBR().Ene(0), check.Byggnadens_primärenergital};
  }
};

TEST_F(SolarCellRuns, EveryRunComputesTheSolarCellsAndLeavesTheFiguresAsTheyWere) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  // The office on a test-year site, whose hourly year the calculation reads.
  SVEBY16_DataClass& sites = MyClimate().D();
  Integer lund = 0;
  for (int i = 1; i <= sites.NrOfSite; ++i)
    if (sites.SiteName(i, 0) == "Lund") lund = static_cast<Integer>(i);
  ASSERT_GT(lund, 0);
  projectInput().SVEBY16 = lund;
  projectInput().SVEBY16_SiteName = "Lund";
  projectInput().SVEBY16_Generation = 0;
  ClimateToBeLoad().SiteNr = MyClimate().SiteNr;
  LoadSvebyClimate();
  for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
  ASSERT_GT(MyClimate().D().SVEBYFIL().STRL(1), 0.0f);
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());

  const Figures without = RunFigures();
  InstallSolarCellRun();
  const Figures with = RunFigures();
  EXPECT_DOUBLE_EQ(with.specific, without.specific);
  EXPECT_DOUBLE_EQ(with.primary, without.primary);

  const SolarcellDetailedClass& calc = SolarcellDetailed();
  // Energy in = energy out over the year: produced = covered + exported.
  double produced = 0.0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= SolarcellDetailedClass::NrOfDays(m, 2017); ++d)
      for (int h = 0; h <= 23; ++h) produced += calc.COLLECTED_Pos(m, d, h) / 1000.0;
  const double year = calc.YearSums(place, 96);
  EXPECT_NEAR(year, produced, 1e-3 * produced);
  EXPECT_NEAR(calc.YearSums(place, 95) + calc.YearSums(place, -1), year, 1e-3 * year);
  // 50 m2 at 15 % in Sweden: some 1000 kWh/m2 a year on the panel's plane, times 0.15 and the
  // 0.79 of the losses: 6000 kWh; between half and twice that.
  EXPECT_GT(year, 3000.0);
  EXPECT_LT(year, 12000.0);
  // The office's lighting and fans take part of it; an office needs power in every hour.
  EXPECT_GT(calc.YearSums(place, 95), 0.0);
  EXPECT_GT(calc.YearSums(0, 0), calc.YearSums(place, 95));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "qn7_collectedsol.txt"));
}

}  // namespace
}  // namespace qn7
