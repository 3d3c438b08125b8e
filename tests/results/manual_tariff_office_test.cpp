// The shipped office with its district heating priced by a manual tariff the user typed in: the
// run prices the unit by that tariff and the result window's cost figure shows its cost.
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver_fixture.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_layout.h"
#include "results/output/supply_figures.h"
#include "results/window/result_window_controls.h"
#include "runtime/locale_signs.h"
#include "settings/settings_state.h"
#include "common/app_state.h"

namespace qn7 {
namespace {

constexpr Integer kManualTariff = 2;

class OfficeOnTheManualTariff : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    ASSERT_EQ(MyPrimEnergy()->UnitNr, 1);
  }
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  MapFormLayout res{"Res"};
};

// One unlimited level with a fixed fee of 12000 kr and no power fee, one energy fee of 0.5 kr/kWh
// the year round: the year costs 12000 + 0.5 x the heat the unit bought, as the supply counts it.
TEST_F(OfficeOnTheManualTariff, TheRunPricesTheUnitByItAndTheCostFigureShowsIt) {
  PriceAdvanced& price = MyPrimEnergy()->Unit(1).Price;
  price.TaxeSystem = kManualTariff;
  Taxesystem_man_Class& tariff = price.Taxa_man;
  tariff.EffektValP = 1;
  tariff.MaxEffekt(1) = -1.0f;
  tariff.Fastavgift(1) = 12000.0f;
  tariff.Effektavgift(1) = 0.0f;
  tariff.EnergiValP = 1;
  tariff.SetEnergiavgift(1, 0.5f);
  tariff.SetEnergiavgift_Extra(1, 0);
  tariff.Totalkostnad_Resultat = -1.0f;
  price.Taxa.Totalkostnad_Resultat = -1.0f;
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);

  const double bought = MyPrimEnergy()->Energy(0, 0, 3, 1);  // kWh a year
  ASSERT_GT(bought, 1000.0);
  const double expected = 12000.0 + 0.5 * bought;
  EXPECT_NEAR(tariff.Totalkostnad_Resultat, expected, 0.001 * expected);
  EXPECT_NEAR(tariff.EnergiYear_Resultat, bought, 0.001 * bought);
  EXPECT_EQ(price.Taxa.Totalkostnad_Resultat, -1.0f) << "the seasonal tariff is not the unit's";

  // The whole-year cost cell of the unit, in kr: the digits of the figure shown.
  appState().Ps_PerM2Index = 0;
  res::AddResultWindowControls(res);
  SetPrimenergySiff(res);
  std::string digits;
  for (char ch : res.Caption({"ValueSum3", 0}))
    if (ch >= '0' && ch <= '9') digits += ch;
  ASSERT_FALSE(digits.empty()) << res.Caption({"ValueSum3", 0});
  EXPECT_NEAR(std::stod(digits), expected, 1.0 + 0.001 * expected);
}

// The office's week has two user days and the run passes over a user day twice: each tariff bills
// the heat the supply counts as bought, each user day once.
TEST_F(OfficeOnTheManualTariff, EachTariffBillsTheHeatTheSupplyBought) {
  PriceAdvanced& price = MyPrimEnergy()->Unit(1).Price;
  for (Integer system : {1, 2}) {
    price.TaxeSystem = system;
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
    ASSERT_TRUE(runTables().Bl_TwoUserDays);
    const double bought = MyPrimEnergy()->Energy(0, 0, 3, 1);
    const Single billed = system == 1 ? price.Taxa.EnergiYear_Resultat : price.Taxa_man.EnergiYear_Resultat;
    EXPECT_NEAR(billed, bought, 0.001 * bought) << system;
  }
}

}  // namespace
}  // namespace qn7
