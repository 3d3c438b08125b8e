// Heat priced by every source on every kind of heating system of the three type buildings: each
// production unit by its own price or tariff on what it bought itself, worked out here from the
// tariff's text, against the analysis's running costs and savings, the comparison's fetched cost,
// and the measures' rates against a bisection of their present values.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/side_run.h"
#include "calc/run_driver.h"
#include "economy/comparison_entries.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/pricing.h"
#include "economy/multi_calkyl.h"
#include "model/economy/total_analys_class.h"
#include "model/supply/energy_price.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_cost.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/analysis_workbook.h"
#include "support/measure_rows.h"
#include "support/openpyxl_cells.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace heating_system_prices {
namespace {

namespace fs = std::filesystem;
using namespace analysis;

// The standard district-heating tariff as its text gives it: the power class is the highest whose
// lower limit (0, 31, 111, 251, 421 kW) the billed power reaches; each class a fixed fee a year and
// a fee per billed kW; every month's heat at 0.734 kr/kWh in winter (December to February), 0.141
// in summer (June to August) and 0.394 in between, the months scaled to the year's heat.
double StandardTariff(double power, const double (&months)[13], double year) {
  const double limits[5] = {0.0, 31.0, 111.0, 251.0, 421.0};
  const double fixed[5] = {9060.0, 9060.0, 24984.0, 44628.0, 64704.0};
  const double perKw[5] = {1100.0, 960.0, 810.0, 708.0, 648.0};
  int k = 0;
  while (k < 4 && power >= limits[k + 1]) ++k;
  double sum = 0.0, fee = 0.0;
  for (int m = 1; m <= 12; ++m) sum += months[m];
  for (int m = 1; m <= 12; ++m) {
    const double price = (m == 12 || m <= 2) ? 0.734 : (m >= 6 && m <= 8) ? 0.141 : 0.394;
    fee += price * (sum > 0.0 ? months[m] * year / sum : year / 12.0);
  }
  return fixed[k] + perKw[k] * power + fee;
}

// The present-value factor and the rate (percent) at which `saving` a year for `life` years is
// worth `cost`: a plain bisection between -100 % and 10,000 %.
double Pvf(double r, double n) { return r == 0.0 ? n : (1.0 - std::pow(1.0 + r, -n)) / r; }
double RateByBisection(double cost, double saving, double life) {
  double lo = -1.0 + 1e-12, hi = 100.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (saving * Pvf(mid, life) > cost ? lo : hi) = mid;
  }
  return 50.0 * (lo + hi);
}

enum class System { DistrictFixed, DistrictTariff, Boiler, HeatPumpFirst, CollectorFirst, TwoDistrict };
constexpr System kSystems[] = {System::DistrictFixed, System::DistrictTariff, System::Boiler,
                               System::HeatPumpFirst, System::CollectorFirst, System::TwoDistrict};
const char* Name(System s) {
  switch (s) {
    case System::DistrictFixed: return "district heat at 0.95 kr/kWh";
    case System::DistrictTariff: return "district heat on its tariff";
    case System::Boiler: return "oil boiler of 0.85 at 1.10 kr/kWh";
    case System::HeatPumpFirst: return "heat pump before district heat on its tariff";
    case System::CollectorFirst: return "collector before district heat at 0.95 kr/kWh";
    case System::TwoDistrict: return "district heat at 0.95 up to 5 kW, then on its tariff";
  }
  return "";
}

// The sources of the analysis's price of heat shared by one run of each case.
enum PriceFrom { kUnits, kOwnPrice, kOwnTariff, kSources };

constexpr Integer kDistrictHeat = 2, kOil = 4, kElectricity = 3, kCollector = 10, kKerosene = 15;
const std::string kHeatPlants = "HeatPlants";

std::string ShippedPlant(const char* file) { return (fs::path(popt().SROOTDIR) / kHeatPlants / file).string(); }

// The building's own district-heating unit made into the system's units.
void SetUpSystem(System s) {
  Primärenergi& supply = *MyPrimEnergy();
  ASSERT_EQ(supply.UnitNr, 1);
  PrimärEnergiUnits& district = *supply.UnitPtr(1);
  ASSERT_EQ(district.FuelNr, kDistrictHeat);
  ASSERT_EQ(district.Price.Value(), 0.95f);
  district.Price.TaxeSystem = 0;
  switch (s) {
    case System::DistrictFixed: break;
    case System::DistrictTariff: district.Price.TaxeSystem = 1; break;
    case System::Boiler:
      district.FuelNr = kOil;
      district.Efficiency = 0.85f;
      district.Sort = "kWh";
      district.Price.SetValue(0, 1.10f);
      break;
    case System::HeatPumpFirst: {
      district.Price.TaxeSystem = 1;
      auto pump = std::make_shared<PrimärEnergiUnits>();
      // The supply window's reader of the shipped plants.
      ASSERT_TRUE(pump->LoadHeatPlant(ShippedPlant("Luft-vatten-varmepump.qn7heatp")));
      ASSERT_EQ(pump->FuelNr, kElectricity);
      ASSERT_TRUE(supply.Add_SpecItem(pump, 1));
      break;
    }
    case System::CollectorFirst: {
      auto collector = std::make_shared<PrimärEnergiUnits>();
      collector->Heater_Nr = kCollector;
      ASSERT_EQ(collector->SetStandardValues(HeatCatalogue(), kCollector), 0);
      collector->FuelNr = HeatCatalogue().Heaters.Unit(kCollector).HeatersFuelNr();
      collector->Name = "Solfångare";
      collector->SolarArea = 30.0f;
      ASSERT_TRUE(supply.Add_SpecItem(collector, 1));
      break;
    }
    case System::TwoDistrict: {
      auto second = std::make_shared<PrimärEnergiUnits>(district);
      second->Name = "Fjärrvärme 2";
      second->Price.TaxeSystem = 1;
      district.Limited = 1;
      district.LimitedPower = 5.0f;
      ASSERT_TRUE(supply.Add_SpecItem(second, 2));
      break;
    }
  }
}

// The shipped oil boiler burning catalogue fuel `fuelNr` at `price` kr per unit, the fuel set as
// the supply window's choice of it sets it: its unit, content and price.
std::shared_ptr<PrimärEnergiUnits> ShippedBoilerOf(Integer fuelNr, Single price) {
  auto boiler = std::make_shared<PrimärEnergiUnits>();
  EXPECT_TRUE(boiler->LoadHeatPlant(ShippedPlant("Oljepanna.qn7heatp")));
  const PrimEnergyDataUnitBlockUnit& row = HeatCatalogue().Fuels.Unit(fuelNr);
  boiler->FuelNr = fuelNr;
  boiler->SortNr = row.FuelsSortNr();
  boiler->Sort = HeatCatalogue().Sorts.Unit(boiler->SortNr).Name;
  boiler->Energy = row.FuelsEnergy();
  boiler->Price.TaxeSystem = 0;
  boiler->Price.SetValue(0, price);
  return boiler;
}

// One measure, a tenth less heat loss through the facade for 60 000 kr over 40 years; heat priced
// by the units that bought it, electricity at 1.50 kr/kWh.
void FacadeMeasureAtTheUnitsPrices(TotalAnalysClass& a) {
  a.SetCatalogueAndDefaults();
  for (int m = a.AntalÅtgärder; m >= 1; --m) a.Deldata(m);
  test::PutMeasure(a, 1, {"Fasad", 2, 3, {"0.13", "10"}, 60000.0f, 3});
  a.PrisVärmeVal = 1;
  a.PrisVärmeTaxeUseSystem = 0;
  a.PrisEl = 1.5f;
  a.PrisElTaxeUseSystem = 0;
}

// What the run's units cost by hand (kr a year): the heat the analysis books (every unit but the
// heat pump's electricity and the collector's sun), `share` of it where a manual measure lowered
// it, and every unit as the comparison fetches the run's production.
struct Hand {
  double heatBought = 0.0;  // kWh
  double heat = 0.0;        // kr
  double all = 0.0;         // kr
  int buying = 0;           // units that bought heat
};
Hand HandPrices(double share = 1.0) {
  const Primärenergi& supply = *MyPrimEnergy();
  Hand h;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = *supply.UnitPtr(u);
    // The analysis books the fuels other than district heat, waste heat and kerosene in whole kWh.
    const bool whole = unit.FuelNr != 1 && unit.FuelNr != kDistrictHeat && unit.FuelNr != kKerosene;
    const double raw = supply.Energy(0, 0, 3, u);
    const double bought = whole ? std::round(raw) : raw;
    const auto cost = [&](double energy) {
      if (unit.Price.TaxeSystem != 1) return unit.Price.Value() * energy;
      double months[13] = {};
      for (int m = 1; m <= 12; ++m) months[m] = unit.Price.Taxa.MånadsEnergi(m);
      return StandardTariff(unit.Price.Taxa.MaxEffekt_Resultat, months, energy);
    };
    // The comparison fetches what each unit bought as the run gave it, not in whole kWh, and
    // rounds only the sum of the costs to whole kr.
    h.all += cost(raw);
    if (unit.FuelNr == kElectricity || unit.FuelNr == -1) continue;
    h.heatBought += share * bought;
    h.heat += cost(share * bought);
    if (bought > 1.0) ++h.buying;
  }
  return h;
}

// The analysis's own tariff (the standard one, billing the highest daily mean power as the units
// do) on what entry i books.
double OwnTariffOf(TotalAnalysClass& a, int i) {
  double months[13] = {};
  for (int m = 1; m <= 12; ++m) months[m] = a.VärmeMånad(m, i);
  return StandardTariff(a.EffektResult(kCarrierHeat, i), months, EnergiResult(a, kCarrierHeat, i));
}

// What the comparison's fetch of the heat production makes the alternative's yearly heat cost.
double ComparisonHeatCost() {
  MultiCalkyl calk;
  calk.FetchOption = 1;
  calk.EqualEnergyprice = 0;
  ComparisonFetchSettings settings;
  const ComparisonFetchSources sources = CurrentFetchSources();
  FetchAlternative(calk, 0, sources, settings);
  // Several units: their cost in kr at 1 kr; one: its MWh at the fetched kr/kWh.
  return sources.units.size() > 1 ? calk.energivh(0) * calk.EnergyCostH(0) : calk.energivh(0) * 1000.0 * calk.EnergyCostH(0);
}

using test::MeasureRow;

// 40 m² of solar cells facing south at 45 degrees, 14 % of the sun's radiation made electricity.
std::string SolarCellFile() {
  PrimärEnergiUnits unit;
  unit.Heater_Nr = 14;
  EXPECT_EQ(unit.SetStandardValues(HeatCatalogue(), 14), 0);
  unit.Name = "Solceller";
  unit.SolarArea = 40.0f;
  unit.SolarDirection = 0;
  unit.SolarInClin = 45;
  unit.SolarEfficiencyDiffuse = unit.SolarEfficiencyDirect = 0.14f;
  const fs::path file = fs::temp_directory_path() / "qn7_heating_system_prices_cells.huu";
  EXPECT_TRUE(SaveUnitFile(file.string(), unit));
  return file.string();
}

class HeatingSystemPrices : public ::testing::Test {
 protected:
  void SetUp() override { settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string(); }
  // `body` on each type building opened and run, the heat priced by its units; no box shown.
  template <class Body>
  void OnEachTypeBuilding(Body body) {
    for (const char* building : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) {
      SCOPED_TRACE(building);
      test::StartedProgram program{building};
      ASSERT_TRUE(program.loaded());
      ScriptedMessageBoxes boxes;
      popt().EnergyCostHeatOwn = 0;
      // Objects a run makes on first use are made by the open project's own run.
      D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
      body();
      EXPECT_EQ(boxes.MsgBoxCount(), 0u);
    }
  }
};

TEST_F(HeatingSystemPrices, EachUnitIsPricedByItsOwnPriceOnWhatItBought) {
  OnEachTypeBuilding([&] {
    const std::vector<MeasureRow> measures = {
        {"Fasad", 2, 3, {"0.13", "10"}, 60000.0f, 3},
        {"Fönster", 3, 1, {"1", "0.3", "100"}, 90000.0f, 2},
        // The shipped heat pump put in first, read as the supply window reads it.
        {"Värmepump", 8, 4, {ShippedPlant("Luft-vatten-varmepump.qn7heatp"), "", "", "", "1", "0"}, 120000.0f, 1},
        {"Solceller", 8, 4, {SolarCellFile(), "", "", "", "1", "0"}, 80000.0f, 2},
        // A tenth of the heat less, typed in: priced on the units' tariffs as a changed year.
        {"Manuell", 1, 1, {"10", "", "", "", "0", "", ""}, 5000.0f, 1},
    };
    // Each measure's life in years, as the analysis takes it for the rate.
    const Single lives[] = {40.0f, 30.0f, 15.0f, 25.0f, 10.0f};
    constexpr int kManual = 5;
    for (System system : kSystems) {
      SCOPED_TRACE(Name(system));
      std::unique_ptr<TotalAnalysClass> a[kSources];
      for (int s = 0; s < kSources; ++s) {
        a[s] = std::make_unique<TotalAnalysClass>();
        TotalAnalysClass& x = *a[s];
        x.SetCatalogueAndDefaults();
        for (int m = x.AntalÅtgärder; m >= 1; --m) x.Deldata(m);
        for (std::size_t m = 0; m < measures.size(); ++m) test::PutMeasure(x, static_cast<int>(m + 1), measures[m]);
        x.PrisVärmeVal = s == kUnits ? 1 : 0;
        x.PrisVärmeTaxeUseSystem = s == kOwnTariff ? 1 : 0;
        x.PrisVärmeTaxeSystem().EffektberäkningsTyp = 0;
        x.PrisVärme = 0.8f;
        x.PrisEl = 1.5f;
        x.PrisElTaxeUseSystem = 0;
      }
      Hand hand[6];
      for (int k = 0; k <= static_cast<int>(measures.size()); ++k) {
        SCOPED_TRACE(k == 0 ? "base case" : measures[k - 1].name);
        SideCase side;
        const ContextScope scope(side.Context());
        ASSERT_NO_FATAL_FAILURE(SetUpSystem(system));
        if (k > 0 && k != kManual) {
          ASSERT_TRUE(SetTotalAnalysFaktorer(*a[0], static_cast<Integer>(k)));
        }
        D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
        hand[k] = HandPrices(k == kManual ? 0.9 : 1.0);
        for (int s = 0; s < kSources; ++s) {
          TotalAnalysClass& x = *a[s];
          SetEnergiResultat(x, k, k);
          Brukstid(x, k) = k > 0 ? lives[k - 1] : 0.0f;
          PriceEntry(x, k, 0, k > 0 ? measures[k - 1].cost : 0.0f, k);
        }
        // The heat the analysis books is what the heat units bought.
        EXPECT_NEAR(EnergiResult(*a[kUnits], kCarrierHeat, k), hand[k].heatBought, 0.5 + 1e-5 * hand[k].heatBought);
        // The comparison fetches every unit at its own price or tariff, the sum in whole kr (0.5).
        EXPECT_NEAR(ComparisonHeatCost(), hand[k].all, 1.0 + 1e-5 * hand[k].all);
      }
      // The system's units all buy in the base case (the limited first unit leaves the rest).
      if (system == System::TwoDistrict) {
        EXPECT_EQ(hand[0].buying, 2);
      }
      for (int k = 0; k <= static_cast<int>(measures.size()); ++k) {
        SCOPED_TRACE(k == 0 ? "base case" : measures[k - 1].name);
        const double expected[kSources] = {hand[k].heat, 0.8 * EnergiResult(*a[kOwnPrice], kCarrierHeat, k),
                                           OwnTariffOf(*a[kOwnTariff], k)};
        const double before[kSources] = {hand[0].heat, 0.8 * EnergiResult(*a[kOwnPrice], kCarrierHeat, 0),
                                         OwnTariffOf(*a[kOwnTariff], 0)};
        for (int s = 0; s < kSources; ++s) {
          SCOPED_TRACE(s);
          TotalAnalysClass& x = *a[s];
          const double tolerance = 0.1 + 2e-6 * expected[s];
          EXPECT_NEAR(DriftKostnad(x, kCarrierHeat, k), expected[s], tolerance);
          if (k == 0) continue;
          EXPECT_NEAR(Besparing(x, kCarrierHeat, k), before[s] - expected[s], 2.0 * tolerance);
          // Electricity at 1.5 kr/kWh: what the heat pump and the cells change.
          const double el = 1.5 * (EnergiResult(x, kCarrierEl, 0) - EnergiResult(x, kCarrierEl, k));
          EXPECT_NEAR(Besparing(x, kCarrierEl, k), el, 0.1 + 2e-6 * std::fabs(el));
          const double saving = Besparing(x, 0, k);
          const MeasureRow& m = measures[k - 1];
          if (saving > 0.0) {
            EXPECT_NEAR(IntRänta(x, k), RateByBisection(m.cost, saving, lives[k - 1]), 1e-4);
          } else {
            EXPECT_EQ(IntRänta(x, k), kNeverRepaysRate);
          }
        }
      }
    }
  });
}

// The fuels of the shipped catalogue and their prices (kr/kWh, every fuel in kWh), as its text
// lists them.
struct CatalogueFuel {
  Integer nr;
  Single price;
};
constexpr CatalogueFuel kCatalogueFuels[] = {
    {-1, 0.0f}, {0, 1.0f},  {1, 0.3f},  {2, 0.95f}, {3, 1.9f},  {4, 1.8f},  {5, 1.4f},
    {6, 0.85f}, {7, 2.2f},  {8, 1.5f},  {9, 0.6f},  {10, 0.35f}, {11, 1.6f}, {12, 2.0f},
    {13, 1.4f}, {14, 2.1f}, {15, 2.5f}, {16, 0.8f}, {17, 1.6f}, {18, 2.3f}};

// Every fuel of the catalogue on the shipped oil boiler: the analysis's base running cost of heat
// is what the boiler bought at the fuel's price (kWh × kr/kWh by hand), which is what the run's
// supply costs; a tenth less heat loss through the facade saves the fuel's price on the kWh it
// spares. Electricity (fuel 3) is bought electricity at the analysis's price of it. The fuel's
// own row of the cost sheets (fuels 1 and 2, kerosene 15, or the other fuels) holds the same kr,
// the other two rows nothing: a cost, never the kWh.
TEST_F(HeatingSystemPrices, EveryFuelOfTheCatalogueIsPricedAsTheRunPricesIt) {
  OnEachTypeBuilding([&] {
    const PrimEnergyDataUnitBlock& fuels = HeatCatalogue().Fuels;
    ASSERT_EQ(fuels.IndexStart, kCatalogueFuels[0].nr);
    ASSERT_EQ(fuels.IndexStop, std::end(kCatalogueFuels)[-1].nr);
    for (const CatalogueFuel& fuel : kCatalogueFuels) {
      SCOPED_TRACE(fuel.nr);
      ASSERT_EQ(fuels.Unit(fuel.nr).FuelsPrice(), fuel.price);
      TotalAnalysClass a;
      FacadeMeasureAtTheUnitsPrices(a);
      double bought[2] = {}, runCost = 0.0;
      for (int k = 0; k <= 1; ++k) {
        SideCase side;
        const ContextScope scope(side.Context());
        Primärenergi& supply = *MyPrimEnergy();
        ASSERT_EQ(supply.UnitNr, 1);
        supply.SetUnit(1, ShippedBoilerOf(fuel.nr, fuel.price));
        if (k == 1) {
          ASSERT_TRUE(SetTotalAnalysFaktorer(a, 1));
        }
        D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
        bought[k] = supply.Energy(0, 0, 3, 1);
        if (k == 0) runCost = HeatSupplyCost(supply, kAllHeatUses, 0);
        SetEnergiResultat(a, k, k);
        Brukstid(a, k) = k > 0 ? 40.0f : 0.0f;
        PriceEntry(a, k, 0, k > 0 ? 60000.0f : 0.0f, k);
      }
      if (fuel.nr == -1) {
        // A boiler without fuel buys nothing.
        EXPECT_EQ(EnergiResult(a, kCarrierHeat, 0), 0.0f);
        EXPECT_EQ(DriftKostnad(a, kCarrierHeat, 0), 0.0f);
        EXPECT_EQ(runCost, 0.0);
        continue;
      }
      ASSERT_GT(bought[0], bought[1]);
      if (fuel.nr == kElectricity) {
        // The boiler's electricity is bought electricity, beside the building's own.
        EXPECT_NEAR(EnergiResult(a, kCarrierElFuel3, 0), bought[0], 1e-3);
        EXPECT_EQ(EnergiResult(a, kCarrierHeat, 0), 0.0f);
        EXPECT_EQ(DriftKostnad(a, kCarrierHeat, 0), 0.0f);
        EXPECT_NEAR(EnergiBesparing(a, kCarrierElFuel3, 1), bought[0] - bought[1], 1e-3 + 1e-6 * bought[0]);
        const double spared = 1.5 * EnergiBesparing(a, kCarrierEl, 1);
        EXPECT_NEAR(Besparing(a, kCarrierEl, 1), spared, 0.1 + 1e-5 * std::fabs(spared));
        continue;
      }
      // Fuels other than district heat, waste heat and kerosene are booked in whole kWh.
      const bool whole = fuel.nr != 1 && fuel.nr != kDistrictHeat && fuel.nr != kKerosene;
      const double kWh[2] = {whole ? std::round(bought[0]) : bought[0], whole ? std::round(bought[1]) : bought[1]};
      const double cost = fuel.price * kWh[0];
      EXPECT_NEAR(EnergiResult(a, kCarrierHeat, 0), kWh[0], 1e-6 * kWh[0] + 1e-3);
      EXPECT_NEAR(DriftKostnad(a, kCarrierHeat, 0), cost, 0.1 + 2e-6 * cost);
      EXPECT_NEAR(DriftKostnad(a, kCarrierHeat, 0), runCost, 0.6 * fuel.price + 2e-6 * cost);
      const double spared = fuel.price * (kWh[0] - kWh[1]);
      EXPECT_NEAR(Besparing(a, kCarrierHeat, 1), spared, 0.2 + 4e-6 * cost);
      const int own = fuel.nr == 1 || fuel.nr == kDistrictHeat ? kCarrierHeatFuel12
                      : fuel.nr == kKerosene                   ? kCarrierFuel15
                                                               : kCarrierOtherFuel;
      for (const int carrier : {kCarrierHeatFuel12, kCarrierOtherFuel, kCarrierFuel15}) {
        SCOPED_TRACE(carrier);
        const bool mine = carrier == own;
        EXPECT_NEAR(EnergiResult(a, carrier, 0), mine ? kWh[0] : 0.0, 1e-6 * kWh[0] + 1e-3);
        EXPECT_NEAR(DriftKostnad(a, carrier, 0), mine ? cost : 0.0, 0.1 + 2e-6 * cost);
        EXPECT_NEAR(Besparing(a, carrier, 1), mine ? spared : 0.0, 0.2 + 4e-6 * cost);
      }
      if (fuel.price > 0.0f) {
        EXPECT_GT(IntRänta(a, 1), kNeverRepaysRate);
      }
    }
  });
}

// An oil boiler (fuel 4, 1.80 kr/kWh) held to 2 kW before a kerosene boiler (fuel 15, 2.50 kr/kWh)
// on the office, with and without a tenth less heat loss through the facade, saved as the
// measures-analysis workbook in Swedish and in English and read back by openpyxl: the cost sheets'
// rows of the other fuel (13, 14) and of fuel 15 (21) hold each boiler's kWh at its fuel's price,
// worked out here from the run's bought kWh (the oil in whole kWh, as the analysis books it); the
// other fuel's number (row 15) is 4 on every sheet, as is the mean U-value of row 19.
TEST_F(HeatingSystemPrices, TheCostSheetsPriceTheOtherFuelAndFuel15AtTheirPrices) {
  test::StartedProgram program{"Kontor.QN7"};
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  constexpr Single kOilPrice = 1.8f, kKerosenePrice = 2.5f;
  TotalAnalysClass a;
  FacadeMeasureAtTheUnitsPrices(a);
  double oil[2] = {}, kerosene[2] = {};
  for (int k = 0; k <= 1; ++k) {
    SideCase side;
    const ContextScope scope(side.Context());
    Primärenergi& supply = *MyPrimEnergy();
    auto first = ShippedBoilerOf(kOil, kOilPrice);
    first->Limited = 1;
    first->LimitedPower = 2.0f;
    supply.SetUnit(1, first);
    ASSERT_TRUE(supply.Add_SpecItem(ShippedBoilerOf(kKerosene, kKerosenePrice), 2));
    if (k == 1) {
      ASSERT_TRUE(SetTotalAnalysFaktorer(a, 1));
    }
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    ASSERT_EQ(supply.UnitNr, 2);
    oil[k] = std::round(supply.Energy(0, 0, 3, 1));
    kerosene[k] = supply.Energy(0, 0, 3, 2);
    SetEnergiResultat(a, k, k);
    Brukstid(a, k) = k > 0 ? 40.0f : 0.0f;
    PriceEntry(a, k, 0, k > 0 ? 60000.0f : 0.0f, k);
  }
  ASSERT_GT(oil[0], 1000.0);
  ASSERT_GT(kerosene[0], 1000.0);
  ASSERT_GT(oil[0] + kerosene[0], oil[1] + kerosene[1]);
  a.ValdÅtgärd(1) = 1;
  const double um = EnergiResult(a, kCarrierMeanU, 1);
  ASSERT_GT(um, 0.0);
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english);
    popt().Language().LanguageName = english ? "english" : "svenska";
    test::ScratchFolder dir;
    RecordingShell shell;
    Total_Export_Class exporter;
    const fs::path book = test::SaveAnalysisWorkbook(exporter, a, dir.path(), dir.path(), shell);
    const test::OpenpyxlBook read = test::ReadWithOpenpyxl(book);
    ASSERT_TRUE(read.read) << read.why;
    const std::string energy = english ? "Profitability order" : "Lönsamhetsordning";
    const std::string cost = english ? "Cost profit.order" : "Kostnad lönsam.ord";
    const auto number = [&](const std::string& sheet, const std::string& ref) {
      const test::OpenpyxlCell* c = read.At(sheet, ref);
      EXPECT_TRUE(c != nullptr && c->number) << sheet << "!" << ref;
      return c != nullptr && c->number ? c->value : -12345.0;
    };
    const auto title = [&](const std::string& sheet, const std::string& ref) {
      const test::OpenpyxlCell* c = read.At(sheet, ref);
      return c == nullptr ? std::string("(none)") : c->text;
    };
    EXPECT_EQ(title(cost, "C13"), english ? "Bought other fuel [kr]" : "Köpt annat bränsle [kr]");
    EXPECT_EQ(title(cost, "C21"), english ? "Bought fuel 15 [kr]" : "Köpt bränsle 15 [kr]");
    // Column D the building as it is, E with the measure; kWh on the energy sheet, kr on the cost.
    const char* columns[2] = {"D", "E"};
    for (int k = 0; k <= 1; ++k) {
      SCOPED_TRACE(k);
      const std::string c = columns[k];
      EXPECT_NEAR(number(energy, c + "13"), oil[k], 0.5);
      EXPECT_NEAR(number(cost, c + "13"), kOilPrice * oil[k], 0.05 + 2e-6 * oil[k]);
      EXPECT_NEAR(number(energy, c + "21"), kerosene[k], 0.01 + 1e-6 * kerosene[k]);
      EXPECT_NEAR(number(cost, c + "21"), kKerosenePrice * kerosene[k], 0.05 + 3e-6 * kerosene[k]);
      for (const std::string& sheet : {energy, cost}) {
        EXPECT_EQ(number(sheet, c + "15"), 4.0) << sheet;
        EXPECT_NEAR(number(sheet, c + "19"), EnergiResult(a, kCarrierMeanU, k), 1e-6) << sheet;
      }
    }
    // What the measure saves of the oil: its kWh spared at the oil's price.
    EXPECT_NEAR(number(energy, "E14"), oil[0] - oil[1], 0.5);
    EXPECT_NEAR(number(cost, "E14"), kOilPrice * (oil[0] - oil[1]), 0.1 + 2e-6 * oil[0]);
  }
  popt().Language().LanguageName = "svenska";
  // The only boxes are the two saves' notes of where the workbook went.
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  for (const auto& r : boxes.Records()) EXPECT_NE(r.prompt.find(".xlsx"), std::string::npos) << r.prompt;
}

}  // namespace
}  // namespace heating_system_prices
}  // namespace qn7
