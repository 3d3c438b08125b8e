// The result window's figures of the shipped office after a whole run, as a user reads them: the
// heat supply's block, the regulation frame's electric power and the supply view's unit.
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver_fixture.h"
#include "runtime/locale_signs.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_layout.h"
#include "results/output/supply_figures.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_rows.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

class OfficeResultFigures : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
    res::AddResultWindowControls(res);
    for (const char* label : {"Lockp", "Description"})
      if (!res.HasControl(label)) res.Add(label, "Label");
  }
  double Shown(const char* label, int row) const { return std::stod(res.Caption({label, row})); }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  MapFormLayout res{"Res"};
};

// The office buys district heat, which reaches the building as it is bought: the primary-energy
// block shows the bought heat per m² in the table's unit, kWh/m² a year, the same figures as the
// heat rows (radiators 11, all heat 14 for this office), never the Wh/m² the record holds.
TEST_F(OfficeResultFigures, ThePrimaryEnergyBlockShowsTheBoughtHeatInTheTablesUnit) {
  popt().Precentation_Mode_G = 1;
  popt().Precentation_Mode_D = 1;
  popt().StaplesPropESort = 1;  // kWh/m², a year
  popt().ResDecimals = 0;
  res.SetVisible("SERIE", false);  // one bar: the figures are the latest run's
  Dataval_Click(res, 0);
  const double total = Shown("Restot_E", 19);
  EXPECT_GT(total, 5.0);
  EXPECT_LT(total, 150.0);
  EXPECT_EQ(res.Caption({"Restot_E", 19}), res.Caption({"Restot_E", 3}));  // Summa värme = heat Totalt
  EXPECT_NEAR(Shown("Restot_E", 16), Shown("Restot_E", 0), 1.0);           // Radiatorvärme = Radiator
  EXPECT_NEAR(YearResult().PrimEnergy_Total().Ene(0), YearResult().TotalHeat().Ene(0),
              0.005 * YearResult().TotalHeat().Ene(0));
}

// Its one production unit is district heating, named as such in the supply view; no electricity
// heats the office, so the regulation frame's installed electric power for heating is 0.
TEST_F(OfficeResultFigures, TheSupplyViewNamesTheDistrictHeatingAndNoElectricityHeats) {
  const Primärenergi& supply = *MyPrimEnergy();
  ASSERT_EQ(supply.UnitNr, 1);
  EXPECT_EQ(supply.MaxPower_Electric(0), 0.0f);
  SetPrimenergySiff(res);
  EXPECT_EQ(res.Caption({"DescriptLab1", 0}), "Fjärrvärme");
  for (const char* group : {"1", "2", "3"}) {
    for (const char* column : {"ValueR", "ValueV", "ValueT", "ValueSum"}) {
      const std::string cell = res.Caption({std::string(column) + group, 0});
      EXPECT_EQ(cell.find("unset"), std::string::npos) << column << group << ": " << cell;
    }
  }
}

}  // namespace
}  // namespace qn7
