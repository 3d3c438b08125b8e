// The automatic analysis on the office type building against figures found outside it: each
// measure type's booked saving against two ordinary runs of the same change, the district heat
// priced by the tariff's rules, and the candidates ranked by their exact rates.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "dialogs/economy/total_analys_result.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/auto_analysis.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/presets.h"
#include "export/total_export.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "platform/spreadsheet_xlsx.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/settings_startup.h"
#include "support/measure_rows.h"
#include "support/openpyxl_cells.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using namespace analysis;

// The present-value factor and the rate that makes `saving` a year for `life` years worth
// `cost`, by bisection here, not by the code under test.
double Pvf(double r, double n) { return r == 0.0 ? n : (1.0 - std::pow(1.0 + r, -n)) / r; }
double RateByBisection(double cost, double saving, double life) {
  double lo = -0.99, hi = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (saving * Pvf(mid, life) > cost ? lo : hi) = mid;
  }
  return 50.0 * (lo + hi);
}

using test::MeasureRow;

// The analysis' own defaults (prices, life classes, catalogue) without its standard list.
void Defaults(TotalAnalysClass& a) {
  a.SetCatalogueAndDefaults();
  for (int m = a.AntalÅtgärder; m >= 1; --m) a.Deldata(m);
}

void Put(TotalAnalysClass& a, int slot, const MeasureRow& r) { test::PutMeasure(a, slot, r); }

// What the open project's run bought, kWh: the heat its units bought of fuels other than
// electricity, and heat, electricity and cooling together as the analysis files a case.
constexpr Integer kElectricFuel = 3;
struct Bought {
  double heat = 0.0;
  double total = 0.0;
};
Bought BoughtNow() {
  Primärenergi* supply = MyPrimEnergy();
  Bought b;
  for (Integer u = 1; u <= supply->UnitNr; ++u) {
    if (supply->UnitPtr(u)->FuelNr != kElectricFuel) b.heat += supply->Energy(0, 0, 3, u);
  }
  TotalAnalysClass reader;
  SetEnergiResultat(reader, 0, 0);
  b.total = static_cast<double>(EnergiResult(reader, 1, 0)) + EnergiResult(reader, 2, 0) + EnergiResult(reader, 3, 0);
  return b;
}

// The run as the program runs it after an edit, twice: the second starts from the first one's
// supply and class limits, as a case of the analysis does.
void OrdinaryRuns() {
  for (int k = 0; k < 2; ++k) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
}

// The office's own district heat, changed, as unit files a heating measure reads: an electric
// boiler of 90 % in place of it, and 100 m² of solar cells facing south at 45 degrees that turn
// 14 % of the sun's radiation into electricity.
struct OfficeUnits {
  std::string boiler, cells;
};
OfficeUnits SaveOfficeUnits() {
  const fs::path folder = fs::temp_directory_path() / "qn7_office_measures";
  fs::create_directories(folder);
  OfficeUnits files{(folder / "boiler.huu").string(), (folder / "cells.huu").string()};
  test::StartedProgram program{"Kontor.QN7"};
  EXPECT_TRUE(program.loaded());
  PrimärEnergiUnits unit = *MyPrimEnergy()->UnitPtr(1);
  unit.Name = "Elpanna";
  unit.FuelNr = 3;
  unit.Efficiency = 0.9f;
  EXPECT_TRUE(SaveUnitFile(files.boiler, unit));
  unit = *MyPrimEnergy()->UnitPtr(1);
  unit.Name = "Solceller";
  unit.Heater_Nr = 14;
  unit.SolarArea = 100.0f;
  unit.SolarEfficiencyDiffuse = unit.SolarEfficiencyDirect = 0.14f;
  EXPECT_TRUE(SaveUnitFile(files.cells, unit));
  return files;
}

// Kind K of the internal loads (2 person heat, 3 appliances) of the office's one room type,
// every user day, day part and season, times f.
void ScaleLoads(int K, Single f) {
  for (int d = 1; d <= 2; ++d)
    for (int p = 1; p <= 2; ++p)
      for (int z = 1; z <= 2; ++z) Lv().Lv_Load.at(d, K, p, z, 1) *= f;
}

// The building's leakage at a small and at a large temperature difference, and its increase
// between them in % per sqrt(K), worked out by hand.
void Leakage(Single small, Single large, Single increase) {
  Bv().Bv_Leaking = small;
  Bv().Bv_Leaking2 = large;
  Bv().Bv_Leakfakt = increase;
}

// The 18 parameters of a loss measure: the first loss given, the other 15 left as they are
// (-9999), neither day and night apart nor spread by temperature difference.
std::vector<std::string> LossData(const std::string& first) {
  std::vector<std::string> data(18, "-9999");
  data[0] = first;
  data[16] = data[17] = "0";
  return data;
}

// The office renovation package on the open project; analysed, every measure taken whatever its
// rate (UseAllMeasure).
void OfficePackage(TotalAnalysClass& a) {
  a.SetCatalogueAndDefaults();
  Set_Kontor_Ombyggnad(a);
}
bool AnalyseWholeOfficePackage(TotalAnalysClass& a) {
  OfficePackage(a);
  a.UseAllMeasure = 1;
  return AutoAnalys(a, false, 0);
}

class OfficeAnalysis : public ::testing::Test {
 protected:
  void SetUp() override { settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string(); }
};

// Each measure alone, taken whatever its rate (UseAllMeasure): the heat the analysis books as
// saved is what two ordinary runs of the open project, before and after the same change, find.
TEST_F(OfficeAnalysis, EachMeasureTypeBooksTheSavingOfTwoOrdinaryRuns) {
  struct Case {
    MeasureRow row;
    // The same change made by hand on the open project; none: made by the measure's own applier.
    std::function<void()> byHand;
    // What the office is given first, for the analysis and the runs alike.
    std::function<void()> setup = nullptr;
  };
  const auto systems = [](Integer choice) {
    return [choice] { Bv().Bv_Systemval[1] = Bv().Bv_Systemval[2] = choice; };
  };
  const OfficeUnits units = SaveOfficeUnits();
  const std::string& boiler = units.boiler;
  const std::string& cells = units.cells;
  const auto unitAt = [](const std::string& file, Integer place, bool replace) -> std::function<void()> {
    return [file, place, replace] {
      auto unit = std::make_shared<PrimärEnergiUnits>();
      ASSERT_TRUE(LoadUnitFile(file, *unit));
      Primärenergi& supply = *MyPrimEnergy();
      ASSERT_TRUE(replace ? supply.Replace_SpecItem(unit, place) : supply.Add_SpecItem(unit, place));
    };
  };
  const Case cases[] = {
      {{"Fasad", 2, 3, {"0.13", "10"}, 1000.0f, 3}, nullptr},
      {{"Fönster", 3, 1, {"1", "0.3", "100"}, 1000.0f, 3}, nullptr},
      {{"Tak", 4, 3, {"0.09", "10"}, 1000.0f, 3}, nullptr},
      {{"Grund", 5, 3, {"0.1", "0"}, 1000.0f, 3}, nullptr},
      // The office recovers 80 % of the exhaust heat; the window's field raised to 85 %.
      {{"FTX 85%", 6, 2, {"85", "*"}, 1000.0f, 2},
       [] {
         Bv().Bv_Verkningsgrad[1] = 85.0f;
         Bv().Bv_Verkningsgrad[2] = 85.0f;
       }},
      // The office's fans run at a specific fan power of 1.5; the better fans at 1.0.
      {{"Fläktar", 6, 5, {"1.0"}, 1000.0f, 1}, nullptr},
      {{"Belysning", 7, 4, {"1", "50"}, 1000.0f, 1}, nullptr},
      {{"Tätare klimatskal", 2, 1, {"0.1"}, 1000.0f, 3}, nullptr},
      // The office's water-cooled system runs at its hygiene flows: 1.2 l/(s m²) on workdays,
      // 0.1 at night and on holidays. Control by demand at 1.0 lowers the workday's day flow
      // only.
      {{"Behovsstyrd ventilation", 6, 3, {"1", "2"}, 1000.0f, 1}, [] { Bv().Bv_HygienFlow(1, 1) = 1.0f; }},
      // The same with a variable flow: it falls to the hygiene flows when nothing asks for more.
      {{"Behovsstyrd VAV", 6, 3, {"1", "2"}, 1000.0f, 1}, [] { Bv().Bv_HygienFlow(1, 1) = 1.0f; }, systems(2)},
      // A constant flow: the computed flow capped at 1.0, and the day's hygiene floor with it.
      {{"Behovsstyrd CAV", 6, 3, {"1", "2"}, 1000.0f, 1},
       [] {
         for (int d = 1; d <= 2; ++d) {
           Bl().Bl_UserFlowSel[d] = 0;
           Bv().Bv_SupplyAirFlow_Max[d] = 1.0f;
         }
         Bv().Bv_HygienFlow(1, 1) = 1.0f;
       },
       systems(1)},
      // A fifth less hot water.
      {{"Varmvatten", 11, 4, {"20"}, 1000.0f, 1}, nullptr},
      // The district heat replaced by the boiler, and the solar cells put up before it.
      {{"Elpanna", 8, 2, {boiler, "", "", "", "1", "1"}, 1000.0f, 2}, unitAt(boiler, 1, true)},
      {{"Solceller", 8, 4, {cells, "", "", "", "1", "0"}, 1000.0f, 2}, unitAt(cells, 1, false)},
      // Solar cells the office has already produce before and after: no saving of the boiler's.
      {{"Elpanna och solceller", 8, 2, {boiler, "", "", "", "2", "2"}, 1000.0f, 2}, unitAt(boiler, 2, true),
       unitAt(cells, 1, false)},
      // The office's appliances (8 W/m² by day, 1.5 at night, summer and winter alike) and its
      // person heat (4 W/m² by day) halved in its one room type.
      {{"Apparater", 9, 4, {"50", "50", "50", "50"}, 1000.0f, 1}, [] { ScaleLoads(3, 0.5); }},
      {{"Personvärme", 15, 4, {"50", "50", "50", "50"}, 1000.0f, 1}, [] { ScaleLoads(2, 0.5); }},
      // The lowest allowed temperature 1 K lower on both user days: 21 -> 20 on workdays, the
      // holidays' own 18 -> 17, not raised to the workdays' value.
      {{"Sänkt innetemperatur", 10, 1, {"0", "0", "0", "0", "-1", "0", "0"}, 1000.0f, 1},
       [] {
         for (int p = 1; p <= 2; ++p) {
           Lv().Lv_MinTillatenTemp(1, p) = 20.0f;
           Lv().Lv_MinTillatenTemp(2, p) = 17.0f;
         }
       }},
      // The office's windows given the solar protection its roof has (factors 1 below 10 °C, direct
      // 0 above 15 °C), and every factor of it halved.
      {{"Solskydd", 12, 4, {"50", "50", "50", "50"}, 1000.0f, 1},
       [] {
         for (int f = 0; f <= 4; ++f)
           for (int t = 0; t <= 1; ++t) {
             Bv().Bv_ShadeFaktorDir(f, t) *= 0.5f;
             Bv().Bv_ShadeFaktorDiff(f, t) *= 0.5f;
           }
       },
       [] {
         for (int f = 0; f <= 3; ++f) Bl().Bl_Avskuggning[f] = 1;
       }},
      // 5 kWh/m² a year of radiator heat lost, the same share all year; every other loss as it is
      // (the office has none).
      {{"Förluster", 14, 1, LossData("5"), 1000.0f, 1},
       [] {
         Bv().Bv_LossisFactor[0] = 5.0f;
         Bv().Bv_LossisSet = 1;
         Bv().Bv_LossisChoice1 = Bv().Bv_LossisChoice2 = Bv().Bv_LossisChoice3 = 0;
       }},
      // The office leaks 0.05 air changes an hour at a small temperature difference and 0.07 at a
      // large one. New values 0.03 at both: no increase with the temperature difference left.
      {{"Nytt läckage", 16, 3, {"0.03", "0.03"}, 1000.0f, 1}, [] { Leakage(0.03f, 0.03f, 0.0f); }},
      // 0.02 less at both: 0.03 and 0.05, an increase of (0.05 / 0.03 - 1) / sqrt(20) x 100
      // = 14.907 % per sqrt(K).
      {{"Tätning", 16, 2, {"0.02"}, 1000.0f, 1}, [] { Leakage(0.03f, 0.05f, 14.907f); }},
      // 10 m² of doors of U 1.0 on the first facade, exchanged for doors of U 0.5.
      {{"Dörrar", 17, 1, {"0.5"}, 1000.0f, 3},
       [] {
         for (int c = 0; c <= 3; ++c) Bv().Bv_PortUVal[c] = 0.5f;
       },
       [] { Bv().Bv_PortArea[0] = 10.0f; }},
      // A measure of the type that changes nothing.
      {{"Ingen ändring", 13, 1, {}, 1000.0f, 1}, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.name);
    test::StartedProgram program{"Kontor.QN7"};
    ASSERT_TRUE(program.loaded());
    if (c.setup) c.setup();
    ScriptedMessageBoxes shown;
    TotalAnalysClass a;
    Defaults(a);
    a.UseAllMeasure = 1;
    Put(a, 1, c.row);
    ASSERT_TRUE(AutoAnalys(a, false, 0));
    ASSERT_EQ(a.AntalImplementeringar, 1);
    ASSERT_EQ(a.ValdÅtgärd(1), 1);

    OrdinaryRuns();
    const Bought before = BoughtNow();
    if (c.byHand) {
      c.byHand();
    } else {
      ASSERT_TRUE(SetTotalAnalysFaktorer(a, 1));
    }
    OrdinaryRuns();
    const Bought after = BoughtNow();
    EXPECT_NEAR(EnergiBesparing(a, 2, 1), before.heat - after.heat, 0.1);
    const double total = EnergiBesparing(a, 1, 1) + EnergiBesparing(a, 2, 1) + EnergiBesparing(a, 3, 1);
    EXPECT_NEAR(total, before.total - after.total, 0.1);
    if (c.row.typ == 13) {
      EXPECT_NEAR(total, 0.0, 0.1);
    } else {
      // Every other change moves what the building buys.
      EXPECT_GT(std::fabs(before.total - after.total), 1.0);
    }
  }
}

// The standard tariff's rules, class 0 (below 31 kW): 9060 kr a year, 1100 kr/kW of billed
// power, each month's heat at 0.734 (December to February), 0.394 (March to May, September to
// November) or 0.141 kr/kWh (June to August), the months scaled to the year's heat.
double TariffByHand(TotalAnalysClass& a, int i) {
  double months = 0.0, fee = 0.0;
  for (int m = 1; m <= 12; ++m) months += a.VärmeMånad(m, i);
  for (int m = 1; m <= 12; ++m) {
    const double price = (m == 12 || m <= 2) ? 0.734 : (m >= 6 && m <= 8) ? 0.141 : 0.394;
    fee += price * a.VärmeMånad(m, i) * EnergiResult(a, 2, i) / months;
  }
  return 9060.0 + 1100.0 * a.EffektResult(2, i) + fee;
}

// The office buys district heat for 21,572.40 kr a year, as its own run prices it: 9060 kr, 1100
// kr/kW x 6.6722 kW (the highest daily mean power) = 7339.38 kr and 5173.02 kr of heat by season.
TEST_F(OfficeAnalysis, DistrictHeatIsPricedByTheTariffAsTheRunPricesIt) {
  test::StartedProgram program{"Kontor.QN7"};
  ASSERT_TRUE(program.loaded());
  TotalAnalysClass a;
  Defaults(a);
  // The analysis's own tariff overrides the heating unit's price.
  a.PrisVärmeVal = 0;
  a.PrisVärmeTaxeUseSystem = 1;
  a.UseAllMeasure = 1;
  Put(a, 1, {"Fasad", 2, 3, {"0.13", "10"}, 1000.0f, 3});
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  EXPECT_NEAR(a.EffektResult(2, 0), 6.6722f, 0.001f);
  EXPECT_NEAR(DriftKostnad(a, 2, 0), 21572.40f, 1.0f);
  EXPECT_NEAR(DriftKostnad(a, 2, 0), TariffByHand(a, 0), 1.0);
  // The better facade: its own months and billed power by the same rules. It saves heat in the
  // dear winter months and lowers the peak: well above the 714 kr the year spread evenly at no
  // power fee gave it.
  EXPECT_LT(a.EffektResult(2, 1), a.EffektResult(2, 0));
  EXPECT_NEAR(DriftKostnad(a, 2, 1), TariffByHand(a, 1), 1.0);
  EXPECT_NEAR(Besparing(a, 2, 1), TariffByHand(a, 0) - TariffByHand(a, 1), 1.0);
  EXPECT_GT(Besparing(a, 2, 1), 1500.0f);
}

// The office's electricity on the analysis's own standard tariff: each month at its season's
// price, 0.734, 0.394 or 0.141 kr/kWh, the months scaled to the year, beside the fixed fee and the
// power fee of the class of its power (limits 31, 111, 251 and 421 kW).
struct ElTariff {
  double fees = 0.0, energy = 0.0;  // the fixed and the power fee; the energy's
};
ElTariff ElTariffByHand(TotalAnalysClass& a, int i) {
  constexpr double kFixed[] = {9060, 9060, 24984, 44628, 64704}, kPower[] = {1100, 960, 810, 708, 648};
  constexpr double kLimits[] = {31, 111, 251, 421};
  const double P = a.EffektResult(kCarrierEl, i);
  int k = 0;
  while (k < 4 && P >= kLimits[k]) ++k;
  double months = 0.0;
  ElTariff t{kFixed[k] + kPower[k] * P, 0.0};
  for (int m = 1; m <= 12; ++m) months += a.EnergiMånad(kCarrierEl, m, i);
  for (int m = 1; m <= 12; ++m) {
    const double price = (m == 12 || m <= 2) ? 0.734 : (m >= 6 && m <= 8) ? 0.141 : 0.394;
    t.energy += price * a.EnergiMånad(kCarrierEl, m, i) * EnergiResult(a, kCarrierEl, i) / months;
  }
  return t;
}

// 100 m² of solar cells on the office under the analysis's seasonal electricity tariff: the
// months of each case add up to its year, and the electricity they save is priced month by month,
// most of it at the summer's and the spring's prices: below the flat mean of the seasons,
// (3 x 0.734 + 6 x 0.394 + 3 x 0.141) / 12 = 0.41575 kr/kWh.
TEST_F(OfficeAnalysis, SolarCellsArePricedByTheMonthsTheyGiveTheirElectricity) {
  const OfficeUnits units = SaveOfficeUnits();
  test::StartedProgram program{"Kontor.QN7"};
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  TotalAnalysClass a;
  Defaults(a);
  a.PrisElTaxeUseSystem = 1;
  a.UseAllMeasure = 1;
  Put(a, 1, {"Solceller", 8, 4, {units.cells, "", "", "", "1", "0"}, 100000.0f, 2});
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  ASSERT_EQ(a.AntalImplementeringar, 1);
  for (int i = 0; i <= 1; ++i) {
    double months = 0.0, summer = 0.0;
    for (int m = 1; m <= 12; ++m) months += a.EnergiMånad(kCarrierEl, m, i);
    for (int m = 6; m <= 8; ++m) summer += a.EnergiMånad(kCarrierEl, m, i);
    EXPECT_NEAR(months, EnergiResult(a, kCarrierEl, i), 1e-3 * EnergiResult(a, kCarrierEl, i)) << i;
    EXPECT_GT(summer, 0.0) << i;
  }
  const double saved = EnergiBesparing(a, kCarrierEl, 1);
  ASSERT_GT(saved, 1000.0);
  const ElTariff before = ElTariffByHand(a, 0), after = ElTariffByHand(a, 1);
  EXPECT_NEAR(DriftKostnad(a, kCarrierEl, 0), before.fees + before.energy, 1.0);
  EXPECT_NEAR(Besparing(a, kCarrierEl, 1), before.fees + before.energy - after.fees - after.energy, 1.0);
  EXPECT_LT(before.energy - after.energy, 0.41575 * saved);
}

// The school with a roof of exporting solar cells sells more than it buys: a net-negative year of
// electricity. Its lighting measure under the seasonal tariff is priced by the months of both
// cases, each at its season's price (the summer's export at 0.141, the winter's purchase at 0.734
// kr/kWh), not at the flat mean of the seasons.
TEST_F(OfficeAnalysis, ANetNegativeYearOfElectricityIsPricedByItsMonthsOnBothSides) {
  const fs::path cells = fs::temp_directory_path() / "qn7_school_export_cells.huu";
  {
    test::StartedProgram program{"Skola.QN7"};
    ASSERT_TRUE(program.loaded());
    PrimärEnergiUnits unit;
    unit.Heater_Nr = 14;
    unit.SetStandardValues(HeatCatalogue(), 14);
    unit.SolarArea = 400.0f;
    unit.SolarInClin = 45;
    unit.SolarEfficiencyDiffuse = unit.SolarEfficiencyDirect = 0.14f;
    unit.Solceller_Export = 1;
    ASSERT_TRUE(SaveUnitFile(cells, unit));
  }
  test::StartedProgram program{"Skola.QN7"};
  ASSERT_TRUE(program.loaded());
  auto unit = std::make_shared<PrimärEnergiUnits>();
  ASSERT_TRUE(LoadUnitFile(cells, *unit));
  ASSERT_TRUE(MyPrimEnergy()->Add_SpecItem(unit, 1));
  ScriptedMessageBoxes shown;
  TotalAnalysClass a;
  Defaults(a);
  a.PrisElTaxeUseSystem = 1;
  a.UseAllMeasure = 1;
  Put(a, 1, {"Belysning", 7, 4, {"1", "50"}, 8000.0f, 1});
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  ASSERT_EQ(a.AntalImplementeringar, 1);
  for (int i = 0; i <= 1; ++i) {
    ASSERT_LT(EnergiResult(a, kCarrierEl, i), 0.0f) << i;
    double winter = 0.0, summer = 0.0;
    for (int m : {12, 1, 2}) winter += a.EnergiMånad(kCarrierEl, m, i);
    for (int m : {6, 7, 8}) summer += a.EnergiMånad(kCarrierEl, m, i);
    EXPECT_GT(winter, 0.0) << i;
    EXPECT_LT(summer, 0.0) << i;
  }
  const ElTariff before = ElTariffByHand(a, 0), after = ElTariffByHand(a, 1);
  EXPECT_NEAR(DriftKostnad(a, kCarrierEl, 0), before.fees + before.energy, 1.0);
  EXPECT_NEAR(DriftKostnad(a, kCarrierEl, 1), after.fees + after.energy, 1.0);
  EXPECT_NEAR(Besparing(a, kCarrierEl, 1), before.fees + before.energy - after.fees - after.energy, 1.0);
  ASSERT_GT(EnergiBesparing(a, kCarrierEl, 1), 100.0f);
  // The flat mean of the seasons, (3 x 0.734 + 6 x 0.394 + 3 x 0.141) / 12 = 0.41575 kr/kWh,
  // would sell the whole net year at it: far from what its months are worth.
  const double flat = 0.41575 * EnergiResult(a, kCarrierEl, 0);
  EXPECT_GT(before.energy - flat, 1000.0);
}

// Step 1 tries every measure; a limit no rate reaches rejects it, so each candidate's rate stays
// recorded beside the best one's. The best is the highest exact rate, and each rate is the root
// of its own cash flows.
TEST_F(OfficeAnalysis, CandidatesRankByTheirExactRates) {
  test::StartedProgram program{"Kontor.QN7"};
  ASSERT_TRUE(program.loaded());
  TotalAnalysClass a;
  Defaults(a);
  a.PrisVärmeTaxeUseSystem = 1;
  a.ValKod = 2;
  a.LägstaLönsamhetInd = 1e9f;
  const MeasureRow rows[] = {
      {"Fasad", 2, 3, {"0.13", "10"}, 60000.0f, 3},  {"Tak", 4, 3, {"0.09", "10"}, 30000.0f, 3},
      {"Fönster", 3, 1, {"1", "0.3", "100"}, 90000.0f, 3}, {"FTX 85%", 6, 2, {"85", "*"}, 3000.0f, 2},
      {"Belysning", 7, 4, {"1", "50"}, 8000.0f, 1},
  };
  for (int m = 1; m <= 5; ++m) Put(a, m, rows[m - 1]);
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  EXPECT_EQ(a.AntalImplementeringar, 0);
  double best = -1e9;
  for (int m = 1; m <= 5; ++m) {
    SCOPED_TRACE(rows[m - 1].name);
    const TotalAnalysClass::Trial& t = a.Försök(m);
    ASSERT_TRUE(t.tried);
    const double life = a.BrukstidsTid(rows[m - 1].life);
    const double exact = t.saving > 0.0f ? RateByBisection(rows[m - 1].cost, t.saving, life) : -100.0;
    EXPECT_NEAR(t.rate, exact, 0.0005);
    best = std::max(best, exact);
  }
  EXPECT_NEAR(a.Entry(TotalAnalysClass::IntRäntaSpar, 1), best, 0.0005);
}

// With heating last, the heating measures are judged in a phase of their own by its own limits.
// The facade (1000 kr, 40 years) pays far above any limit here; the solar cells (100,000 kr, 30
// years) at the rate their own saving gives. Each row sets the ordinary limit and the heat
// phase's own limit on opposite sides of that rate, so only the heat phase's can decide: a
// refused facade leaves the cells the first step, a heat limit above their rate refuses them.
TEST_F(OfficeAnalysis, TheHeatPhaseLimitDecidesOnAHeatingMeasure) {
  const OfficeUnits units = SaveOfficeUnits();
  const auto analyse = [&](TotalAnalysClass& a, Single ordinary, Single heat) {
    Defaults(a);
    a.TaVärmeSist = 1;
    a.LägstaLönsamhet = a.LägstaLönsamhetVärme = -50.0f;
    a.LägstaLönsamhetInd = ordinary;
    a.LägstaLönsamhetIndVärme = heat;
    Put(a, 1, {"Fasad", 2, 3, {"0.13", "10"}, 1000.0f, 3});
    Put(a, 2, {"Solceller", 8, 4, {units.cells, "", "", "", "1", "0"}, 100000.0f, 2});
    return AutoAnalys(a, false, 0);
  };
  double rate = 0.0;
  {
    test::StartedProgram program{"Kontor.QN7"};
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes shown;
    TotalAnalysClass a;
    ASSERT_TRUE(analyse(a, -50.0f, -50.0f));
    ASSERT_TRUE(a.Försök(2).tried);
    ASSERT_GT(a.Försök(2).saving, 0.0f);
    rate = RateByBisection(100000.0, a.Försök(2).saving, 30.0);
    // Both taken, the cells in the heat phase.
    ASSERT_EQ(a.AntalÅtgärderValda, 2);
    EXPECT_EQ(a.ValdÅtgärd(2), 2);
    EXPECT_EQ(a.CalcPart(2), 2);
  }
  struct Case {
    const char* what;
    Single ordinary, heat;  // own limits: points above the cells' rate, or (1000, -100) % as they stand
    Integer taken;          // steps taken
    Integer first;          // the measure of step 1
  };
  const Case cases[] = {
      {"ordinary limit refuses all, heat limit below the cells' rate", 1000.0f, -0.5f, 1, 2},
      {"ordinary limit takes all, heat limit above the cells' rate", -100.0f, 0.5f, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::StartedProgram program{"Kontor.QN7"};
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes shown;
    TotalAnalysClass a;
    const auto limit = [&](Single above) { return above >= 100.0f || above <= -100.0f ? above : CSng(rate + above); };
    ASSERT_TRUE(analyse(a, limit(c.ordinary), limit(c.heat)));
    EXPECT_EQ(a.AntalÅtgärderValda, c.taken);
    EXPECT_EQ(a.ValdÅtgärd(1), c.first);
    EXPECT_EQ(a.ÅtgärdMarkerad(2), c.first == 2 ? 1 : 0);
  }
}

// The office renovation package, every measure taken whatever its rate: the workbook has one
// column per step, in the order taken, each with its own measure, energies and rate, and lacks
// only the measure its exclusion group shut out ("FTX 70%" beside "FTX 90%").
TEST_F(OfficeAnalysis, TheWorkbookHasAColumnOfItsOwnForEveryStep) {
  test::StartedProgram program{"Kontor.QN7"};
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  TotalAnalysClass a;
  ASSERT_TRUE(AnalyseWholeOfficePackage(a));
  const Integer steps = a.AntalÅtgärderValda;
  ASSERT_EQ(steps, a.AntalÅtgärder - 1);
  Total_Export_Class exporter;
  Workbook book;
  exporter.EXCEL(0, 0, a, &book);
  const MemoryWorksheet& sheet = book.Sheet(1);
  std::set<std::string> names;
  // Each column's bought and saved energies (rows 5 to 14) and its solar-cell production (row 20):
  // a measure that changes no heat, as the solar cells, still has energies of its own.
  std::set<std::vector<double>> energies;
  for (Integer p = 1; p <= steps; ++p) {
    const Integer m = a.ValdÅtgärd(p);
    SCOPED_TRACE(a.Åtgärd(m).Namn);
    const int column = 4 + p;  // column D is the building before any measure
    EXPECT_EQ(sheet.Formula(1, column).ToString(), std::to_string(m));
    EXPECT_EQ(sheet.Formula(2, column).ToString(), a.Åtgärd(m).Namn);
    EXPECT_NEAR(sheet.Formula(5, column).ToDouble(), a.Carrier(TotalAnalysClass::EnergiResult, kCarrierHeatFuel12, p), 0.01);
    EXPECT_NEAR(sheet.Formula(17, column).ToDouble(), a.Entry(TotalAnalysClass::IntRänta, p), 0.0001);
    names.insert(a.Åtgärd(m).Namn);
    std::vector<double> column_energies;
    for (const int row : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20}) column_energies.push_back(sheet.Formula(row, column).ToDouble());
    energies.insert(column_energies);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(steps));
  EXPECT_EQ(energies.size(), static_cast<std::size_t>(steps));
  EXPECT_EQ(names.count("FTX 70%"), 0u);
  // Beside the steps only measures left out, each with its trial's outcome, none a step's.
  for (int column = 5 + steps; !sheet.Formula(1, column).ToString().empty(); ++column) {
    const std::string name = sheet.Formula(2, column).ToString();
    SCOPED_TRACE(name);
    EXPECT_EQ(names.count(name), 0u);
    EXPECT_NE(sheet.Formula(Total_Export_Class::kOutcomeRow, column).ToString().find(" - "), std::string::npos);
    EXPECT_LT(column, 5 + steps + 2);  // the package takes all but one
  }
}

// Each start file's renovation package at flat prices, every measure taken: each step's saving in
// the workbook's cost sheet as openpyxl reads it back (the district heat, the electricity for
// heating, for the chillers and for other uses saved, the district cooling bought less, and the
// solar cells' worth gained), less the measure's running cost, is the saving the result window
// shows for the step, to its 0.01 kkr. The solar cells' step saves none of the carriers bought;
// its cells are worth their yield of the energy sheet at the electricity's price. Under the
// analysis's own tariffs, which price each carrier's fees apart, the cells' step still gains in the
// sheet what the window shows.
TEST_F(OfficeAnalysis, TheWorkbooksCostSheetSavesWhatTheWindowShowsForEveryStep) {
  struct Case {
    const char* file;
    void (*package)(TotalAnalysClass&);
    bool flat;
  };
  for (const Case& c : {Case{"Kontor.QN7", Set_Kontor_Ombyggnad, true}, Case{"Skola.QN7", Set_Skola_Ombyggnad, true},
                        Case{"Hyresfast.QN7", Set_Flerbostadshus_Ombyggnad, true},
                        Case{"Kontor.QN7", Set_Kontor_Ombyggnad, false}}) {
    SCOPED_TRACE(std::string(c.file) + (c.flat ? " at flat prices" : " under the tariffs"));
    test::StartedProgram program{c.file};
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes shown;
    TotalAnalysClass a;
    a.SetCatalogueAndDefaults();
    c.package(a);
    a.UseAllMeasure = 1;
    if (c.flat) {
      a.PrisVärmeVal = 0;
      a.PrisVärmeTaxeUseSystem = 0;
      a.PrisElTaxeUseSystem = 0;
      a.PrisKylaTaxeUseSystem = 0;
    }
    ASSERT_TRUE(AutoAnalys(a, false, 0));
    const Integer steps = a.AntalImplementeringar;
    ASSERT_GE(steps, 2);
    Total_Export_Class exporter;
    Workbook book;
    exporter.EXCEL(0, 0, a, &book);
    test::ScratchFolder folder;
    const fs::path file = folder.path() / "analys.xlsx";
    SaveWorkbookAsXlsx(book, file);
    const test::OpenpyxlBook read = test::ReadWithOpenpyxl(file);
    ASSERT_TRUE(read.read) << read.why;
    const auto number = [&](const char* sheet, int row, Integer column) {
      const std::string ref = std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row);
      const test::OpenpyxlCell* cell = read.At(sheet, ref);
      EXPECT_TRUE(cell != nullptr && cell->number) << sheet << "!" << ref;
      return cell != nullptr && cell->number ? cell->value : -1.0e9;
    };
    const char* const cost = "Kostnad lönsam.ord";
    const char* const energy = "Lönsamhetsordning";
    TotalAnalysResultTables t;
    t.Build(a, TotalAnalysResultTables::Variant::Window);
    bool cellsSeen = false;
    for (Integer p = 1; p <= steps; ++p) {
      const Integer m = a.ValdÅtgärd(p);
      SCOPED_TRACE(a.Åtgärd(m).Namn);
      const Integer column = 4 + p, before = column - 1;  // column D is the building before any measure
      double carriers = 0.0;
      for (const int row : {6, 8, 10, 12}) carriers += number(cost, row, column);
      carriers += number(cost, 16, before) - number(cost, 16, column);
      const double cells = number(cost, 20, column) - number(cost, 20, before);
      const std::string window = t.Cell(11, static_cast<int>(p));
      const double shown = 1000.0 * std::stod(window.substr(0, window.find(' ')));
      if (c.flat) {
        EXPECT_NEAR(carriers + cells - NormDriftKostnad(a.Åtgärd(m)), shown, 5.5) << window;
      }
      if (a.Åtgärd(m).Namn == "Solceller") {
        cellsSeen = true;
        EXPECT_NEAR(carriers, 0.0, 1.0);
        EXPECT_NEAR(cells - NormDriftKostnad(a.Åtgärd(m)), shown, 5.5) << window;
        const double yield = number(energy, 20, column) - number(energy, 20, before);
        ASSERT_GT(yield, 1000.0);
        if (c.flat) {
          EXPECT_NEAR(cells, a.PrisEl * yield, 1.0);
        }
      }
    }
    EXPECT_TRUE(cellsSeen);
  }
}

// The office package, every measure taken whatever its rate: each step books what two ordinary
// runs find before and after its measure, the measures of the steps before it made first, in the
// order taken. The tighter envelope saves heat in whatever place it comes, and the solar cells
// save electricity only: they give no heat and take none.
TEST_F(OfficeAnalysis, EachStepOfThePackageBooksWhatOrdinaryRunsInTheSameOrderFind) {
  std::vector<Integer> order;
  std::vector<Bought> booked;
  {
    test::StartedProgram program{"Kontor.QN7"};
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes shown;
    TotalAnalysClass a;
    ASSERT_TRUE(AnalyseWholeOfficePackage(a));
    for (Integer p = 1; p <= a.AntalÅtgärderValda; ++p) {
      order.push_back(a.ValdÅtgärd(p));
      booked.push_back({EnergiBesparing(a, 2, p), static_cast<double>(EnergiBesparing(a, 1, p)) +
                                                      EnergiBesparing(a, 2, p) + EnergiBesparing(a, 3, p)});
    }
  }
  ASSERT_EQ(order.size(), 10u);  // all but "FTX 70%", shut out by "FTX 90%"
  test::StartedProgram program{"Kontor.QN7"};
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  TotalAnalysClass a;
  OfficePackage(a);
  OrdinaryRuns();
  Bought before = BoughtNow();
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::string& name = a.Åtgärd(order[k]).Namn;
    SCOPED_TRACE(name);
    ASSERT_TRUE(SetTotalAnalysFaktorer(a, order[k]));
    OrdinaryRuns();
    const Bought after = BoughtNow();
    EXPECT_NEAR(booked[k].heat, before.heat - after.heat, 0.1);
    EXPECT_NEAR(booked[k].total, before.total - after.total, 0.1);
    if (name == "Tätare klimatskal") {
      EXPECT_GT(before.heat - after.heat, 100.0);
    }
    if (name == "Solceller") {
      EXPECT_NEAR(before.heat - after.heat, 0.0, 0.01);
      EXPECT_GT(before.total - after.total, 1000.0);
    }
    before = after;
  }
}

// The package's tighter envelope on the office, which leaks 0.05 air changes an hour at a small
// temperature difference and 0.07 at a large one: 0.08 / 0.13 of both, 0.0308 and 0.0431. Less
// air leaks out, so the office buys less heat, alone and after the better heat recovery alike.
TEST_F(OfficeAnalysis, TheTighterEnvelopeSavesHeatAloneAndAfterTheHeatRecovery) {
  constexpr int kFtx90 = 5, kTighter = 11;
  for (const bool afterRecovery : {false, true}) {
    SCOPED_TRACE(afterRecovery ? "after FTX 90%" : "alone");
    test::StartedProgram program{"Kontor.QN7"};
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes shown;
    TotalAnalysClass a;
    OfficePackage(a);
    if (afterRecovery) {
      ASSERT_TRUE(SetTotalAnalysFaktorer(a, kFtx90));
    }
    OrdinaryRuns();
    const Bought before = BoughtNow();
    ASSERT_TRUE(SetTotalAnalysFaktorer(a, kTighter));
    EXPECT_NEAR(Bv().Bv_Leaking, 0.0308f, 0.0001f);
    EXPECT_NEAR(Bv().Bv_Leaking2, 0.0431f, 0.0001f);
    OrdinaryRuns();
    EXPECT_GT(before.heat - BoughtNow().heat, 100.0);
  }
}

// A radiator loss of 5 kWh/m² a year, the same share all year, over the office's 600 m² is
// 5 x 600 = 3000 kWh more heat bought from the district heat, which delivers what it is paid for:
// the warm hours, when the rooms need no heat, lose their share too.
TEST_F(OfficeAnalysis, ARadiatorLossSpreadOverTheYearIsBoughtWhole) {
  test::StartedProgram program{"Kontor.QN7"};
  ASSERT_TRUE(program.loaded());
  ASSERT_FLOAT_EQ(Bv().Bv_Totalyta, 600.0f);
  OrdinaryRuns();
  const Bought before = BoughtNow();
  Bv().Bv_LossisFactor[0] = 5.0f;
  Bv().Bv_LossisSet = 1;
  Bv().Bv_LossisChoice1 = Bv().Bv_LossisChoice2 = Bv().Bv_LossisChoice3 = 0;
  OrdinaryRuns();
  EXPECT_NEAR(BoughtNow().heat - before.heat, 3000.0, 0.5);
}

}  // namespace
}  // namespace qn7

