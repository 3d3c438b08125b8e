// The electricity power the analysis bills is the largest hour's of what the building buys
// together: its lighting, appliances, fans and extra electricity at their day part's peak, the
// chillers at their hour, and an electric heat pump with its direct-electric backup at the cold
// hour where they run, not each at its own peak.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "calc/run_driver.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/pricing.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/variant.h"
#include "settings/settings_startup.h"
#include "support/started_program.h"

namespace qn7 {
namespace {
namespace billed_electricity {

using namespace analysis;

struct Building {
  const char* file;
  bool chillers;  // electric chillers, whose summer hour may be the year's largest
};
constexpr Building kBuildings[] = {
    {"Kontor.QN7", true},
    {"Skola.QN7", false},
    {"Hyresfast.QN7", false},
    {"TypicalBuildings/Kontor/Typkontor.qn7", true},
    {"TypicalBuildings/Skola/Typskola.qn7", false},
    {"TypicalBuildings/Bostad/Hyresfastighet.qn7", false},
};

// The shipped air-to-water heat pump in place of the building's heating unit.
void PutInAHeatPump() {
  auto unit = std::make_shared<PrimärEnergiUnits>();
  const auto file = std::filesystem::path(QN7_DATA_DIR) / "HeatPlants" / "Luft-vatten-varmepump.qn7heatp";
  ASSERT_TRUE(unit->LoadHeatPlant(file.string()));
  ASSERT_EQ(unit->FuelNr, 3);
  ASSERT_TRUE(MyPrimEnergy()->Replace_SpecItem(unit, 1));
}

// The record's own day-part peaks, kW: lighting + appliances + fans + extra electricity, and the
// total electricity (those and the chillers at their hour).
double BuildingPeak(int p) {
  ResultatClass& r = YearResult();
  const double perM2 = static_cast<double>(r.LightPart().MaxEff(p)) + r.AuxPart().MaxEff(p) + r.FanPart().MaxEff(p) +
                       r.ExtraEl().MaxEff(p);
  return perM2 * Bv().Bv_Totalyta / 1000.0;
}
double RecordTotalPeak() { return static_cast<double>(YearResult().ElTotal().MaxEff(0)) * Bv().Bv_Totalyta / 1000.0; }

TEST(BilledElectricityPower, IsTheLargestHourOfWhatTheBuildingBuysTogether) {
  settingsStartupState().Ps_TempFolder = std::filesystem::temp_directory_path().string();
  for (const Building& b : kBuildings) {
    for (const bool heatPump : {false, true}) {
      SCOPED_TRACE(std::string(b.file) + (heatPump ? " with a heat pump" : ""));
      test::StartedProgram program{b.file};
      ASSERT_TRUE(program.loaded());
      if (heatPump) PutInAHeatPump();
      for (int k = 0; k < 2; ++k) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
      TotalAnalysClass a;
      SetEnergiResultat(a, 0, 0);
      const double billed = a.EffektResult(kCarrierEl, 0);
      // The building's own parts: the larger day part's peak (the schedules' largest hour).
      EXPECT_NEAR(a.EffektResult(kCarrierBuildingEl, 0), std::max(BuildingPeak(1), BuildingPeak(2)), 0.002);
      if (!heatPump) {
        // District heat: what is bought of electricity is the record's total, hour for hour.
        EXPECT_NEAR(billed, RecordTotalPeak(), 0.002);
        continue;
      }
      // The heat pump and its backup peak together at the coldest class of a day part; the
      // building's parts hold their peak through it.
      const PrimärEnergiUnits& pump = MyPrimEnergy()->Unit(1);
      double winter = 0.0, heatSide = 0.0;
      for (int p = 1; p <= 2; ++p) {
        const double coldest = static_cast<double>(pump.MaxPower_Tot.at(p, 0)) + MyPrimEnergy()->UncoveredHeatPower.at(p);
        winter = std::max(winter, BuildingPeak(p) + coldest);
        heatSide = std::max(heatSide, coldest);
      }
      EXPECT_NEAR(a.EffektResult(kCarrierElFuel3, 0), heatSide, 0.002);
      if (!b.chillers) {
        EXPECT_NEAR(billed, winter, 0.002);
        continue;
      }
      // With chillers the summer hour may be larger: it holds the chillers and what the pump
      // draws for hot water then, never the pump's and backup's winter peak besides.
      EXPECT_GE(billed, std::max(winter, RecordTotalPeak()) - 0.002);
      EXPECT_LT(billed, RecordTotalPeak() + static_cast<double>(pump.MaxPower_Tot.at(0, 0)));
    }
  }
}

// The heat a heat pump leaves to its direct-electric backup falls short in the cold months and is
// priced there: under the standard seasonal tariff (0.734 kr/kWh in December to February, 0.394
// in spring and autumn, 0.141 in June to August; fixed and power fees alike in both cases) the
// shortfall S of the school with the shipped air-to-water pump adds sum over months of S(m) x the
// month's price to the electricity's cost, never less than S x 0.394, where the building's own
// month profile gave it about 0.38. Its months hold the year's shortfall and none of it in summer,
// and the electricity's months the year's electricity.
TEST(BilledElectricityPower, TheShortfallIsPricedInTheMonthsItFallsIn) {
  settingsStartupState().Ps_TempFolder = std::filesystem::temp_directory_path().string();
  test::StartedProgram program{"Skola.QN7"};
  ASSERT_TRUE(program.loaded());
  PutInAHeatPump();
  for (int k = 0; k < 2; ++k) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const Primärenergi& supply = *MyPrimEnergy();
  const double S = supply.UncoveredHeat();
  ASSERT_GT(S, 100.0);
  double months = 0.0, priced = 0.0;
  for (int m = 1; m <= 12; ++m) {
    const double share = supply.UncoveredHeatInMonth(m);
    months += share;
    const double price = (m == 12 || m <= 2) ? 0.734 : (m >= 6 && m <= 8) ? 0.141 : 0.394;
    priced += share * price;
    if (m >= 6 && m <= 8) {
      EXPECT_LT(share, 1e-3) << m;  // no more than rounding
    }
  }
  EXPECT_NEAR(months, S, 1e-4 * S);
  EXPECT_GE(priced, 0.394 * S);

  TotalAnalysClass a;
  a.PrisElTaxeUseSystem = 1;
  SetEnergiResultat(a, 0, 0);
  // The electricity's months hold all it buys over the year, the shortfall with the rest.
  double year = 0.0;
  for (int m = 1; m <= 12; ++m) year += a.EnergiMånad(kCarrierEl, m, 0);
  EXPECT_NEAR(year, EnergiResult(a, kCarrierEl, 0), 1e-4 * year);
  // Entry 1: the same case without its shortfall, in the year and in its months.
  EnergiResult(a, kCarrierEl, 1) = EnergiResult(a, kCarrierEl, 0) - static_cast<Single>(S);
  a.EffektResult(kCarrierEl, 1) = a.EffektResult(kCarrierEl, 0);
  for (int m = 1; m <= 12; ++m)
    a.EnergiMånad(kCarrierEl, m, 1) = a.EnergiMånad(kCarrierEl, m, 0) - supply.UncoveredHeatInMonth(m);
  const auto cost = [&](Integer entry) {
    return GetPrice(a, "El", a.EffektResult(kCarrierEl, entry), EnergiResult(a, kCarrierEl, entry), 0, 0, 0, 0, 0.0f,
                    entry, kCarrierEl);
  };
  EXPECT_NEAR(cost(0) - cost(1), priced, 1e-3 * priced);
}

}  // namespace billed_electricity
}  // namespace
}  // namespace qn7
