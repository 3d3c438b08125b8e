// Every source of the price of heat prices the office's whole year: the heating unit's fixed
// price, the heating unit's district-heating tariff, the analysis's own tariff with its own power
// rule, and a price of the analysis's own; the base case's heat cost and the better facade's
// saving each by hand, and the result views' price of heat the cost over the heat delivered.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/auto_analysis.h"
#include "economy/measures/energy_results.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/energy_price.h"
#include "model/supply/heat_supply_cost.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using namespace analysis;

// The standard tariff below 31 kW (power class 0): 9060 kr a year, 1100 kr per billed kW, and
// 0.734, 0.394 and 0.141 kr/kWh in winter (December to February), spring and autumn, and summer
// (June to August), on the months' energies scaled to the year's.
double StandardTariffByHand(double billedPower, const double (&months)[13], double year) {
  double sum = 0.0, fee = 0.0;
  for (int m = 1; m <= 12; ++m) sum += months[m];
  for (int m = 1; m <= 12; ++m) {
    const double price = (m == 12 || m <= 2) ? 0.734 : (m >= 6 && m <= 8) ? 0.141 : 0.394;
    fee += price * months[m] * year / sum;
  }
  return 9060.0 + 1100.0 * billedPower + fee;
}

// The heat the analysis books of entry i as the standard tariff bills it, at `billedPower`.
double TariffOfEntry(TotalAnalysClass& a, int i, double billedPower) {
  double months[13] = {};
  for (int m = 1; m <= 12; ++m) months[m] = a.VärmeMånad(m, i);
  return StandardTariffByHand(billedPower, months, EnergiResult(a, kCarrierHeat, i));
}

enum class Source { UnitPrice, UnitTariff, AnalysisTariff, OwnPrice };

class HeatPriceSources : public ::testing::Test {
 protected:
  void SetUp() override { settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string(); }

  // The office's heating unit: district heat at efficiency 1, 0.95 kr/kWh, or on the standard
  // tariff billing its highest daily mean power.
  static PrimärEnergiUnits& HeatingUnit() { return *MyPrimEnergy()->UnitPtr(1); }

  // The analysis of the better facade alone (U 0.13, 1000 kr, 40 years), taken whatever its rate,
  // with heat priced by `source`.
  static bool Analyse(TotalAnalysClass& a, Source source) {
    a.SetCatalogueAndDefaults();
    for (int m = a.AntalÅtgärder; m >= 1; --m) a.Deldata(m);
    TotalAnalysÅtgärdClass& facade = a.Åtgärd(1);
    facade.Namn = "Fasad";
    facade.typ = 2;
    facade.UnderTyp = 3;
    facade.Data(1, "0.13");
    facade.Data(2, "10");
    facade.kostnad = 1000.0f;
    facade.KostnadSort = 0;
    facade.Brukstid = 3;
    a.UseAllMeasure = 1;
    HeatingUnit().Price.TaxeSystem = source == Source::UnitTariff ? 1 : 0;
    a.PrisVärmeVal = source == Source::UnitPrice || source == Source::UnitTariff ? 1 : 0;
    a.PrisVärmeTaxeUseSystem = source == Source::AnalysisTariff ? 1 : 0;
    // The analysis's own tariff bills the highest power of a day part, the unit's rule the daily
    // mean.
    a.PrisVärmeTaxeSystem().EffektberäkningsTyp = 1;
    a.PrisVärme = 0.8f;
    return AutoAnalys(a, false, 0);
  }
};

// The power the office's own run bills when its unit is on the standard tariff with power rule
// `rule` (0 the highest daily mean, 1 the highest power of a day part), kW: the tariff's own
// calculation of the run, apart from the analysis. 6.696 and 7.362 kW.
double BilledByTheUnitsOwnTariff(Integer rule) {
  PrimärEnergiUnits& unit = *MyPrimEnergy()->UnitPtr(1);
  const PriceAdvanced kept = unit.Price;
  unit.Price.TaxeSystem = 1;
  unit.Price.Taxa.EffektberäkningsTyp = rule;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const double billed = unit.Price.Taxa.MaxEffekt_Resultat;
  unit.Price = kept;
  return billed;
}

// Base case and the facade: the heat's cost and the facade's saving (kr a year) by hand from the
// heat the analysis books (kWh) and its months, for every source of the price. The unit's tariff
// gives the base case 21,572.40 kr, not 21,572.40 / 600 m² = 35.95 kr, and the facade a saving of
// the building, not of a square metre; the analysis's own tariff bills the power by its own rule,
// the highest power of a day part, not the unit's daily mean.
TEST_F(HeatPriceSources, EachSourcePricesTheWholeBuildingsHeatAndItsSaving) {
  test::StartedProgram program{"Kontor.QN7"};
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  const double dailyMean = BilledByTheUnitsOwnTariff(0), dayPart = BilledByTheUnitsOwnTariff(1);
  EXPECT_NEAR(dailyMean, 6.672, 0.001);
  EXPECT_NEAR(dayPart, 7.362, 0.001);

  const Source sources[] = {Source::UnitPrice, Source::UnitTariff, Source::AnalysisTariff, Source::OwnPrice};
  for (Source source : sources) {
    SCOPED_TRACE(static_cast<int>(source));
    TotalAnalysClass a;
    ASSERT_TRUE(Analyse(a, source));
    const double e0 = EnergiResult(a, kCarrierHeat, 0), e1 = EnergiResult(a, kCarrierHeat, 1);
    ASSERT_GT(e0, 5000.0);  // the building's kWh, not a square metre's
    ASSERT_GT(e0 - e1, 100.0);
    double cost0 = 0.0, cost1 = 0.0;
    switch (source) {
      case Source::UnitPrice:  // 0.95 kr per kWh bought
        cost0 = 0.95 * e0, cost1 = 0.95 * e1;
        break;
      case Source::UnitTariff:  // the unit's rule: the highest daily mean power
        EXPECT_NEAR(a.EffektResult(kCarrierHeat, 0), dailyMean, 0.001);
        cost0 = TariffOfEntry(a, 0, a.EffektResult(kCarrierHeat, 0));
        cost1 = TariffOfEntry(a, 1, a.EffektResult(kCarrierHeat, 1));
        EXPECT_NEAR(cost0, 21572.40, 1.0);
        break;
      case Source::AnalysisTariff:  // its own rule: the highest power of a day part
        EXPECT_NEAR(a.EffektResult(kCarrierHeat, 0), dayPart, 0.001);
        cost0 = TariffOfEntry(a, 0, a.EffektResult(kCarrierHeat, 0));
        cost1 = TariffOfEntry(a, 1, a.EffektResult(kCarrierHeat, 1));
        break;
      case Source::OwnPrice:  // 0.8 kr per kWh
        cost0 = 0.8 * e0, cost1 = 0.8 * e1;
        break;
    }
    EXPECT_NEAR(DriftKostnad(a, kCarrierHeat, 0), cost0, 1.0);
    EXPECT_NEAR(DriftKostnad(a, kCarrierHeat, 1), cost1, 1.0);
    EXPECT_NEAR(Besparing(a, kCarrierHeat, 1), cost0 - cost1, 1.0);
    // The facade pays: its saving is hundreds of kr a year on 1000 kr over 40 years.
    EXPECT_GT(IntRänta(a, 1), 10.0f);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The result views' price of heat is the year's cost over the heat delivered (kWh): the unit's
// fixed price 0.95 kr/kWh as it is; its tariff's 21,572.40 kr over the some 9,000 kWh the office
// buys, about 2.4 kr/kWh, not 0.0040; a price of the user's own as typed.
TEST_F(HeatPriceSources, TheResultViewsPriceIsTheCostOverTheHeatDelivered) {
  test::StartedProgram program{"Kontor.QN7"};
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  ProgramSettings& s = popt();
  s.EnergyCostHeat = 1.25f;
  struct Case {
    Integer taxeSystem;
    Integer own;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.taxeSystem * 10 + c.own);
    HeatingUnit().Price.TaxeSystem = c.taxeSystem;
    s.EnergyCostHeatOwn = c.own;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    const PrimärEnergiUnits& unit = HeatingUnit();
    const Primärenergi& supply = *MyPrimEnergy();
    double delivered = 0.0;
    for (Integer k = 1; k <= 3; ++k) delivered += supply.Energy(0, k, 2, 1);
    // The heat delivered is the building's: its radiators', coil's and hot water's year.
    const double A = Bv().Bv_Totalyta;
    EXPECT_NEAR(delivered, YearResult().TotalHeat().Ene(0) * A / 1000.0, 0.01 * delivered);
    double expected = 0.0;
    if (c.own != 0) {
      expected = 1.25;
    } else if (c.taxeSystem == 0) {
      expected = 0.95;
    } else {
      double months[13] = {};
      for (int m = 1; m <= 12; ++m) months[m] = unit.Price.Taxa.MånadsEnergi(m);
      const double year = supply.Energy(0, 0, 3, 1);
      const double cost = StandardTariffByHand(unit.Price.Taxa.MaxEffekt_Resultat, months, year);
      EXPECT_NEAR(cost, 21572.40, 1.0);
      expected = cost / delivered;
      EXPECT_GT(expected, 2.0);
    }
    const HeatPriceInUse price = CostViewHeatPrice();
    EXPECT_EQ(price.own, c.own != 0);
    EXPECT_NEAR(price.price, expected, 0.0001);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
