#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "model/regulation/bbr_version_data.h"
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

  // The office on a test-year site, whose hourly year the calculation reads.
  void OfficeInLund() {
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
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
    boxes_.Clear();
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
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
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

// A hand sum of a field's year from the hourly radiation on the horizontal (W/m2 of clock hour
// h:00-h:59, standard time UTC+1): the sun in the middle of the hour, the direct part times
// cos i / sin(altitude), the diffuse of an isotropic sky times (1 + cos tilt) / 2; the cover
// glass passing 0.967 of the direct (clear glass, 1 - 0.1 (1 / 0.75 - 1), at a year's mean cos i
// 0.75); 15 % efficiency, 0.79 of it reaching the building. kWh a year.
double HandYield(const SVEBY16_ClimateClass& year, double latitude, double longitude, double area, double tilt,
                 double azimuthFromSouthWest) {
  constexpr double kPi = 3.14159265358979323846;
  const double rad = kPi / 180.0;
  const double beta = tilt * rad, gamma = azimuthFromSouthWest * rad;
  const double nSouth = std::sin(beta) * std::cos(gamma), nWest = std::sin(beta) * std::sin(gamma);
  const double nUp = std::cos(beta);
  const double phi = latitude * rad;
  double sum = 0.0;
  int n = 0;
  for (int m = 1; m <= 12; ++m) {
    const int days = m == 2 ? 28 : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
    for (int d = 1; d <= days; ++d) {
      ++n;
      const double decl = 23.45 * rad * std::sin(2.0 * kPi * (284 + n) / 365.0);
      const double B = 2.0 * kPi * (n - 81) / 364.0;
      const double equationOfTime = 9.87 * std::sin(2 * B) - 7.53 * std::cos(B) - 1.5 * std::sin(B);  // minutes
      for (int h = 0; h <= 23; ++h) {
        const double Ib = year.Radiation_Clean(1, m, h, d);
        const double Id = year.Radiation_Clean(2, m, h, d);
        const double solarTime = h + 0.5 + (4.0 * (longitude - 15.0) + equationOfTime) / 60.0;
        const double omega = (solarTime - 12.0) * 15.0 * rad;
        const double up = std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(omega);
        const double south = std::sin(phi) * std::cos(decl) * std::cos(omega) - std::cos(phi) * std::sin(decl);
        const double west = std::cos(decl) * std::sin(omega);
        const double cosIncidence = nUp * up + nSouth * south + nWest * west;
        double beam = 0.0;
        if (Ib > 0.0 && up > 0.02 && cosIncidence > 0.0) beam = std::min(Ib / up, 1367.0) * cosIncidence * 0.967;
        sum += (beam + Id * (1.0 + nUp) / 2.0) * 0.15 * area * 0.79;
      }
    }
  }
  return sum / 1000.0;
}

// The yield the results book (by outdoor-temperature class) is the field's year: within 3 % of
// its own hour-by-hour yield and of the hand sum, south 30 and 45 degrees and east, vertical.
TEST_F(SolarCellRuns, TheClassYieldIsTheHourlyYieldOfTheField) {
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
  cells.SolarArea = 20.0f;
  InstallSolarCellRun();
  struct Case {
    Integer tilt, direction;  // the collector's angles: 270 is east
    double azimuth;           // from south, west positive
  };
  for (const Case& c : {Case{30, 0, 0.0}, Case{45, 0, 0.0}, Case{90, 270, -90.0}}) {
    SCOPED_TRACE(testing::Message() << c.tilt << " " << c.direction);
    cells.SolarInClin = c.tilt;
    cells.SolarDirection = c.direction;
    RunFigures();
    const double hourly = SolarcellDetailed().YearSums(place, 96);
    const double booked = YearResult().SolCellPart().Ene(0) / 1000.0 * Bv().Bv_Totalyta;
    const double hand = HandYield(MyClimate().D().SVEBYFIL(), MyClimate().Latitude, MyClimate().Longitude, 20.0,
                                  c.tilt, c.azimuth);
    // 20 m2 at 15 % in southern Sweden: about 1100 kWh/m2 a year on a south-tilted plane, x 0.15 x 0.79.
    EXPECT_GT(hand, 1000.0);
    EXPECT_NEAR(booked, hourly, 0.03 * hourly);
    EXPECT_NEAR(booked, hand, 0.03 * hand);
  }
}

// A solar collector takes the same sun: with no heat loss and no medium to warm, its heat over
// the classes of a run (each class's mean power times its hours) is its efficiency times the
// radiation on its plane, the hand sum above without the cells' 0.15 x 0.79; 10 m2 at 0.8 of
// both the direct and the diffuse. South 30 and 45 degrees, east vertical; within 3 %.
TEST_F(SolarCellRuns, ACollectorsHeatIsItsEfficiencyTimesTheRadiationOnItsPlane) {
  ASSERT_NO_FATAL_FAILURE(OfficeInLund());
  RunFigures();
  PrimärEnergiUnits collector;
  collector.Heater_TypeNr = 3;
  collector.SolarArea = 10.0f;
  collector.SolarEfficiencyDirect = 0.8f;
  collector.SolarEfficiencyDiffuse = 0.8f;
  collector.SolarUValue = 0.0f;
  collector.SolarMediaMass = 0.0f;
  collector.UseHorisont = 0;
  const RunTables& run = runTables();
  struct Case {
    Integer tilt, direction;
    double azimuth;
  };
  for (const Case& c : {Case{30, 0, 0.0}, Case{45, 0, 0.0}, Case{90, 270, -90.0}}) {
    SCOPED_TRACE(testing::Message() << c.tilt << " " << c.direction);
    collector.SolarInClin = c.tilt;
    collector.SolarDirection = c.direction;
    ASSERT_EQ(collector.Right(), 0);
    double heat = 0.0;  // kWh
    for (int t = kClassMin; t <= kClassMax; ++t) {
      const double hours = static_cast<double>(run.Kv_EffectiveHours.at(1, t)) * run.Kv_EffectiveHoursScale.at(1) +
                           static_cast<double>(run.Kv_EffectiveHours.at(2, t)) * run.Kv_EffectiveHoursScale.at(2);
      heat += static_cast<double>(collector.SolarProdFast(static_cast<Integer>(t))) * hours / 1000.0;
    }
    const double hand = HandYield(MyClimate().D().SVEBYFIL(), MyClimate().Latitude, MyClimate().Longitude, 10.0,
                                  c.tilt, c.azimuth) /
                        (0.15 * 0.79) * 0.8;
    // 10 m2 x 0.8 x some 1100 kWh/m2 a year on a south-tilted plane.
    EXPECT_GT(hand, 4000.0);
    EXPECT_NEAR(heat, hand, 0.03 * hand);
  }
}

// 20 m2 of cells, south 30 degrees, on the office: each kWh they deliver lowers the primary-energy
// number once, at the weight of the use it covers (property electricity at the version's factor
// for electricity, the chillers' electricity at the cooling multiplier times the weight of
// electricity), and never by more than the whole output at the largest of those weights.
TEST_F(SolarCellRuns, TheCellsLowerThePrimaryEnergyNumberOnceByTheUsesTheyCover) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  const Integer place = test::AddSouthFacingSolarCells(*MyPrimEnergy());
  PrimärEnergiUnits& cells = MyPrimEnergy()->Unit(place);
  cells.SolarInClin = 30;
  cells.SolarArea = 0.0f;
  const Figures without = RunFigures();
  cells.SolarArea = 20.0f;
  const Figures with = RunFigures();
  BBR_Class& check = RegulationCheck();
  ASSERT_GT(check.Solceller_Tot_ÄrVärde, 1.0f);  // kWh/m2
  ASSERT_GT(check.Kyla_Solceller_ÄrVärde, 0.0f) << "the office's chillers take a share";
  EXPECT_EQ(check.Värmeel_Solceller_ÄrVärde, 0.0f);  // district heating: no electric heat to cover
  BBRVersionData& v = *check.VERSIONSDATA();
  const double property = v.Primärenergifaktor("El");
  const double cooling = static_cast<double>(check.KylUppräkning) * v.Viktningsfaktor("El");
  const double byHand = check.Fastighetsel_Solceller_ÄrVärde_Tot * property + check.Kyla_Solceller_ÄrVärde * cooling;
  const double drop = without.primary - with.primary;
  EXPECT_NEAR(drop, byHand, 0.01);
  EXPECT_LE(drop, check.Solceller_Tot_ÄrVärde * std::max(property, cooling) + 0.01);
  // What the cells cover and what they export is their whole output.
  EXPECT_NEAR(check.Fastighetsel_Solceller_ÄrVärde_Tot + check.Kyla_Solceller_ÄrVärde +
                  check.Brukarel_Solceller_ÄrVärde_Tot + check.Solceller_Export_ÄrVärde,
              check.Solceller_Tot_ÄrVärde, 0.02f * check.Solceller_Tot_ÄrVärde);
}

}  // namespace
}  // namespace qn7
