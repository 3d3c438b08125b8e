#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "calc/run_driver_fixture.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_year_generator.h"
#include "model/project_input.h"
#include "model/run/balance_tables.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

// A climate whose every hour has the same outdoor temperature, no sun and no wind, as the
// project's climate.
class SteadyClimate : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
  }
  void UseSteadyClimate(float outdoor) {
    SyntheticClimateYear year;
    year.temperature.assign(kClimateYearHours, outdoor);
    year.humidity.assign(kClimateYearHours, 50.0f);
    year.windSpeed.assign(kClimateYearHours, 0.0f);
    year.windDirection.assign(kClimateYearHours, 0.0f);
    year.direct.assign(kClimateYearHours, 0.0f);
    year.diffuse.assign(kClimateYearHours, 0.0f);
    ClassicClimateHeader header;
    header.name = "Steady";
    header.description = "Steady";
    header.latitude = 59.0;
    header.longitude = 18.0;
    header.station = kStation;
    {
      std::ofstream out(folder_.path() / "Climate" / (std::to_string(kStation) + " Steady.clm"), std::ios::binary);
      out << ClassicClimateFileBytes(year, header);
    }
    projectInput().SVEBY16 = 0;
    LoadClimateFile(kStation);
  }
  static constexpr int kStation = 99001;
};

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

class TypeBuildingBalances : public test::RunDriverFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
};

TEST_P(TypeBuildingBalances, RunWithoutAMessageAndBookHeat) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  Run();
  for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
  EXPECT_FALSE(runTables().Ps_RunErrorMet);
  ResultatClass& year = YearResult();
  // Swedish buildings of these kinds need their rooms heated over a year: kWh/m2, not Wh/m2.
  EXPECT_GT(year.BuildingHeat().Ene(0), 5000.0f);
  EXPECT_LT(year.BuildingHeat().Ene(0), 300000.0f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TypeBuildingBalances, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"));

}  // namespace
}  // namespace qn7
