// The analysis' time texts and progress line, and the pricing of a case against its reference:
// fixed prices, manual measures, and the reserved values of cases without a proper investment.
#include <gtest/gtest.h>

#include "settings/program_settings.h"

#include <memory>
#include <string>
#include <vector>

#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/pricing.h"
#include "economy/measures/progress_texts.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

using namespace analysis;

TEST(AnalysisTimeTexts, SecondsMinutesAndHours) {
  struct Case {
    Long seconds;
    const char* text;
  };
  for (const Case& c : {Case{0, "0sek "}, Case{59, "59sek "}, Case{60, "1min 0sek "}, Case{3599, "59min 59sek "},
                        Case{3600, "1tim 0min "}, Case{7322, "2tim 2min "}}) {
    EXPECT_EQ(TidVisning(c.seconds), c.text) << c.seconds;
  }
}

TEST(AnalysisTimeTexts, TheEstimateMovesAQuarterOfTheWayOnceAThousandthIsDone) {
  TotalAnalysClass a;
  a.Starttid = Date(45000.0);
  const Date oneMinuteLater = Date(45000.0 + 60.0 / 86400.0);
  a.TotalTid = 100;
  a.KvarvarandeTid = 40;
  a.ActualSimulations = 3;
  a.SimuleringsAntal[0] = 6;
  // 0.0005 done: both estimates stand.
  EXPECT_EQ(InfoOfAnalyticText(a, 0.0005f, 0, oneMinuteLater),
            "Genomförd analys = 0%.  Totalt tid = 1min 40sek  Kvarvarande tid = 40sek 3 årssimuleringar klara av "
            "totalt 6st. ");
  // Half done after 60 s: 60 / 0.5 × 0.25 + 100 × 0.75 = 105; remaining 0.5 × 105 = 52.5 → 52.
  const std::string half = InfoOfAnalyticText(a, 0.5f, 0, oneMinuteLater);
  EXPECT_EQ(a.TotalTid, 105);
  EXPECT_EQ(a.KvarvarandeTid, 52);
  EXPECT_EQ(half,
            "Genomförd analys = 50%.  Totalt tid = 1min 45sek  Kvarvarande tid = 52sek 3 årssimuleringar klara av "
            "totalt 6st. ");
  // Overshoot shows 100 % and nothing left.
  InfoOfAnalyticText(a, 1.5f, 0, oneMinuteLater);
  EXPECT_EQ(a.KvarvarandeTid, 0);
  a.CombinedBuilding = true;
  a.SimuleringsAntal[1] = 2;
  a.SimuleringsAntal[2] = 4;
  const std::string combined = InfoOfAnalyticText(a, 0.0f, 1, oneMinuteLater);
  EXPECT_NE(combined.find("4 årssimuleringar"), std::string::npos);
  EXPECT_NE(combined.find("st. (2st. byggnadssimuleringar och 4st. zoner)"), std::string::npos);
}

// The English program's progress line, the same figures in English words and units.
TEST(AnalysisTimeTexts, TheProgressLineIsInTheLanguageOfTheProgram) {
  const std::string kept = popt().Language().LanguageName;
  popt().Language().LanguageName = "english";
  TotalAnalysClass a;
  a.Starttid = Date(45000.0);
  a.TotalTid = 100;
  a.KvarvarandeTid = 40;
  a.ActualSimulations = 3;
  a.SimuleringsAntal[0] = 6;
  a.CombinedBuilding = true;
  a.SimuleringsAntal[1] = 2;
  a.SimuleringsAntal[2] = 4;
  const std::string line = InfoOfAnalyticText(a, 0.0005f, 0, Date(45000.0 + 60.0 / 86400.0));
  EXPECT_EQ(TidVisning(3600), "1h 0min ");
  popt().Language().LanguageName = kept;
  EXPECT_EQ(line,
            "Analysis done = 0%.  Total time = 1min 40s  Time left = 40s 3 year simulations done of 6 in all. "
            "(2 building simulations and 4 zones)");
}

class AnalysisPricing : public test::StateTest {
 protected:
  TotalAnalysClass a;
  void SetUp() override {
    test::StateTest::SetUp();
    a.PrisVärme = 0.5f;
    a.PrisEl = 1.25f;
    a.PrisKyla = 0.75f;
  }
};

TEST_F(AnalysisPricing, FixedPricesOfEachKindAndNoneForOtherTexts) {
  // 2000 kWh of heat at 0.5 kr = 1000 kr; before − after.
  EXPECT_FLOAT_EQ(GetPrice(a, "Värme", 0, 2000.0f, 0, 1, 1, 1, 0), 1000.0f);
  EXPECT_FLOAT_EQ(GetPrice(a, "VÄRME", 0, 2000.0f, 0, 1, 1, 1, 0), 1000.0f);
  EXPECT_FLOAT_EQ(GetPrice(a, "el", 0, 800.0f, 0, 0, 0, 0, 0), 1000.0f);
  EXPECT_FLOAT_EQ(GetPrice(a, "Kyla", 0, 400.0f, 0, 0, 0, 0, 0), 300.0f);
  EXPECT_EQ(GetPrice(a, "Gas", 0, 400.0f, 0, 0, 0, 0, 0), 0.0f);
  EXPECT_FLOAT_EQ(GetPriceOfSaving(a, "El", 0, 0, 1000.0f, 600.0f, 0, 0, 0, 0, 0), 500.0f);
}

// The standard tariff by hand: class k from limit k (0, 31, 111, 251, 421 kW); fixed fee 9060,
// 9060, 24984, 44628, 64704 kr; power fee 1100, 960, 810, 708, 648 kr/kW; energy fee 0.734 in the
// three winter months, 0.394 in the six of spring and autumn, 0.141 in the three summer months,
// so a year's energy spread evenly costs E / 12 × 4.989 kr.
TEST_F(AnalysisPricing, EachKindWithItsSwitchSetIsPricedByItsOwnTariff) {
  a.PrisVärmeTaxeUseSystem = 1;
  a.PrisElTaxeUseSystem = 1;
  a.PrisKylaTaxeUseSystem = 1;
  a.PrisElTaxeSystem().FastPris(3) = 40000.0f;  // the kinds' tariffs are apart
  struct Case {
    const char* kind;
    Single power, energy, cost;
    Integer powerClass;
  };
  // Heat 50 kW, class 1: 9060 + 960 × 50 + 10000 × 4.989 = 106950.
  // Electricity 300 kW, class 3, fixed fee set to 40000: 40000 + 708 × 300 + 50000 × 4.989 = 501850.
  // Cooling 20 kW, class 0: 9060 + 1100 × 20 + 2000 × 4.989 = 41038.
  // A power on a limit is in the higher class: 111 kW heat, class 2: 24984 + 810 × 111 + 1000 × 4.989 = 119883.
  for (const Case& c : {Case{"Värme", 50.0f, 120000.0f, 106950.0f, 1}, Case{"El", 300.0f, 600000.0f, 501850.0f, 3},
                        Case{"KYLA", 20.0f, 24000.0f, 41038.0f, 0}, Case{"värme", 111.0f, 12000.0f, 119883.0f, 2}}) {
    SCOPED_TRACE(c.kind);
    EXPECT_NEAR(GetPrice(a, c.kind, c.power, c.energy, 0, 1, 1, 1, 0), c.cost, 0.5f);
    const std::string upper = c.kind[0] == 'E' ? "EL" : (c.kind[0] == 'K' ? "KYLA" : "VÄRME");
    Taxesystem_Class& tariff = upper == "EL" ? a.PrisElTaxeSystem()
                                             : (upper == "KYLA" ? a.PrisKylaTaxeSystem() : a.PrisVärmeTaxeSystem());
    EXPECT_EQ(tariff.EffektKlass_Resultat, c.powerClass);
  }
  // Saving of heat from 50 kW / 120000 kWh to 40 kW / 96000 kWh: 106950 − (9060 + 38400 + 39912).
  EXPECT_NEAR(GetPriceOfSaving(a, "Värme", 50.0f, 40.0f, 120000.0f, 96000.0f, 0, 1, 1, 1, 0), 19578.0f, 0.5f);
  // Switches off again: the fixed prices, whatever the tariffs say.
  a.PrisVärmeTaxeUseSystem = 0;
  a.PrisElTaxeUseSystem = 2;
  EXPECT_FLOAT_EQ(GetPrice(a, "Värme", 50.0f, 2000.0f, 0, 1, 1, 1, 0), 1000.0f);
  EXPECT_FLOAT_EQ(GetPrice(a, "El", 300.0f, 800.0f, 0, 0, 0, 0, 0), 1000.0f);
}

// The heat supply's own price: a tariff unit's year cost, the building's, shared by its bought
// heat. One unit produced and bought 1000 kWh for radiators, all it bought; floor 100 m²; asked
// for those 1000 kWh the price is the tariff's whole total, not a square metre's (total / 100).
// The tariff is the one the unit names.
TEST_F(AnalysisPricing, TheHeatSupplysPriceTakesTheTariffTheUnitNames) {
  Primärenergi& supply = *MyPrimEnergy();
  PrimärEnergiUnits& unit = test::AddSupplyUnit(supply);
  unit.FuelNr = 1;
  supply.SetEnergy(0, 1, 2, 1, 1000.0f);
  supply.SetEnergy(0, 1, 3, 1, 1000.0f);
  supply.SetEnergy(0, 0, 3, 1, 1000.0f);
  Bv().Bv_Totalyta = 100.0f;
  unit.Price.Taxa.Totalkostnad_Resultat = 9000.0f;
  unit.Price.Taxa_man.Totalkostnad_Resultat = 5000.0f;
  a.PrisVärmeVal = 1;
  const struct {
    Integer system;
    Single price;
  } cases[] = {{1, 9000.0f}, {2, 5000.0f}};
  for (const auto& c : cases) {
    unit.Price.TaxeSystem = c.system;
    EXPECT_FLOAT_EQ(GetPrice(a, "Värme", 0, 1000.0f, 0, 1, 0, 0, 0), c.price) << c.system;
  }
}

// A unit's power figure is its own largest bought power, in kW by its energy unit: two electric
// heat units of 3 and 5 kW (hot water 1 and 2 of it) and district heating of 40 kW give 3, 5 and
// 40 kW, and a unit given in MWh 1000 times its figure; the supply's table of its electric units
// by use (radiators 2 + 3, hot water 1 + 2) is no unit's power.
TEST_F(AnalysisPricing, AUnitsPowerFigureIsItsOwnPeak) {
  Primärenergi& supply = *MyPrimEnergy();
  const struct {
    Integer fuel;
    const char* sort;
    Single radiators, water, figure;
  } units[] = {{3, "kWh", 2.0f, 1.0f, 3.0f}, {3, "kWh", 3.0f, 2.0f, 5.0f}, {1, "kWh", 40.0f, 0.0f, 40.0f},
               {1, "MWh", 0.03f, 0.0f, 30.0f}};
  for (const auto& u : units) {
    PrimärEnergiUnits& unit = test::AddSupplyUnit(supply);
    unit.FuelNr = u.fuel;
    unit.Sort = u.sort;
    unit.MaxPower_Tot(0, 1) = u.radiators;
    unit.MaxPower_Tot(0, 3) = u.water;
    unit.MaxPower_Tot(0, 0) = u.radiators + u.water;
  }
  supply.Set_MaxElectricalPower();
  ASSERT_FLOAT_EQ(supply.MaxPower_Tot(0, 3), 3.0f);
  for (Integer i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(GetEff(i, 3), units[i - 1].figure) << "unit " << i;
}

TEST_F(AnalysisPricing, ExistingPriceChoiceForElectricityOrCoolingWarnsAndTakesTheFixedPrice) {
  ScriptedMessageBoxes shown;
  a.PrisElTaxeUseSystem = 1;
  a.PrisKylaTaxeUseSystem = 1;
  a.PrisElVal = 1;
  a.PrisKylaVal = 1;
  EXPECT_FLOAT_EQ(GetPrice(a, "El", 300.0f, 800.0f, 0, 0, 0, 0, 0), 1000.0f);
  EXPECT_FLOAT_EQ(GetPrice(a, "Kyla", 20.0f, 400.0f, 0, 0, 0, 0, 0), 300.0f);
  EXPECT_EQ(shown.Prompts(), (std::vector<std::string>{"Cant use existing price!", "Cant use existing price!"}));
  EXPECT_EQ(GetPrice(a, "Gas", 0, 400.0f, 0, 0, 0, 0, 0), 0.0f);
  EXPECT_EQ(shown.MsgBoxCount(), 2u);
}

TEST_F(AnalysisPricing, TariffsAreMadeOnceSharedWhenSetAndNotTakenByACopy) {
  Taxesystem_Class& first = a.PrisElTaxeSystem();
  EXPECT_EQ(&a.PrisElTaxeSystem(), &first);
  EXPECT_NE(&a.PrisVärmeTaxeSystem(), &first);
  auto outside = std::make_shared<Taxesystem_Class>();
  outside->EffektPris(0) = 2000.0f;
  a.SetPrisKylaTaxeSystem(outside);
  EXPECT_EQ(&a.PrisKylaTaxeSystem(), outside.get());
  a.PrisKylaTaxeUseSystem = 1;
  // 10 kW, class 0: 9060 + 2000 × 10 + 1200 × 4.989 = 35046.8, and the holder sees the result.
  EXPECT_NEAR(GetPrice(a, "Kyla", 10.0f, 14400.0f, 0, 0, 0, 0, 0), 35046.8f, 0.5f);
  EXPECT_NEAR(outside->Effektavgift_Resultat, 20000.0f, 0.01f);
  TotalAnalysClass copy;
  Taxesystem_Class& own = copy.PrisKylaTaxeSystem();
  copy.CopyOf(a);
  EXPECT_EQ(&copy.PrisKylaTaxeSystem(), &own);
  EXPECT_EQ(own.EffektPris(0), 1100.0f);
  EXPECT_EQ(copy.PrisKylaTaxeUseSystem, 0);
}

// A case priced entry by entry takes each entry's power into its heat tariff.
TEST_F(AnalysisPricing, EntriesWithAHeatTariffArePricedByTheirOwnPower) {
  a.PrisVärmeTaxeUseSystem = 1;
  a.Åtgärd(1).typ = 13;
  EnergiResult(a, 2, 0) = 120000.0f;
  a.EffektResult(2, 0) = 50.0f;
  EnergiResult(a, 2, 1) = 96000.0f;
  a.EffektResult(2, 1) = 40.0f;
  PriceEntry(a, 0, 0, 0.0f, 0);
  EXPECT_NEAR(DriftKostnad(a, 2, 0), 106950.0f, 0.5f);
  EXPECT_NEAR(DriftKostnad(a, 0, 0), 106950.0f, 0.5f);
  PriceEntry(a, 1, 0, 0.0f, 1);
  EXPECT_NEAR(DriftKostnad(a, 2, 1), 87372.0f, 0.5f);
  EXPECT_NEAR(Besparing(a, 2, 1), 19578.0f, 0.5f);
  EXPECT_NEAR(Besparing(a, 0, 1), 19578.0f, 0.5f);
  EXPECT_EQ(Lönsamhet(a, 1), 99999.0f);
}

// The standard heat tariff by its rules, class 0 (below 31 kW): 9060 kr a year, 1100 kr/kW of
// billed power, 0.734 kr/kWh in December to February, 0.394 in March to May and September to
// November, 0.141 in June to August, each month's energy at its season's price.
TEST_F(AnalysisPricing, AHeatTariffPricesEachEntrysOwnMonthsAndBilledPower) {
  a.PrisVärmeTaxeUseSystem = 1;
  a.Åtgärd(1).typ = 13;
  // kWh a month in winter, in spring and autumn, in summer.
  const auto fill = [&](int i, Single winter, Single between, Single summer, Single power) {
    Single year = 0.0f;
    for (int m = 1; m <= 12; ++m) {
      const Single e = (m == 12 || m <= 2) ? winter : (m >= 6 && m <= 8) ? summer : between;
      a.VärmeMånad(m, i) = e;
      year += e;
    }
    EnergiResult(a, 2, i) = year;
    a.EffektResult(2, i) = power;
  };
  // Base: 3 x 1000 + 6 x 500 + 3 x 100 = 6300 kWh at 7.15 kW:
  // 9060 + 1100 x 7.15 + 0.734 x 3000 + 0.394 x 3000 + 0.141 x 300 = 9060 + 7865 + 3426.3 = 20351.3
  // (spread evenly the energy would cost 525 x 4.989 = 2619.2 instead of 3426.3).
  fill(0, 1000, 500, 100, 7.15f);
  PriceEntry(a, 0, 0, 0.0f, 0);
  EXPECT_NEAR(DriftKostnad(a, 2, 0), 20351.3f, 0.5f);
  struct Case {
    const char* what;
    Single winter, between, summer, power;
    Single running, saving;
  };
  const Case cases[] = {
      // The same energy at a peak of 5 kW: only the power fee falls, 1100 x 2.15 = 2365.
      {"lower peak only", 1000, 500, 100, 5.0f, 17986.3f, 2365.0f},
      // 200 kWh less in each winter month and 6 kW: 9060 + 6600 + 0.734 x 2400 + 1182 + 42.3 =
      // 18645.9; saving 20351.3 - 18645.9 = 1705.4 (winter heat saved at the winter price).
      {"less winter heat", 800, 500, 100, 6.0f, 18645.9f, 1705.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fill(1, c.winter, c.between, c.summer, c.power);
    PriceEntry(a, 1, 0, 1000.0f, 1);
    EXPECT_NEAR(DriftKostnad(a, 2, 1), c.running, 0.5f);
    EXPECT_NEAR(Besparing(a, 2, 1), c.saving, 0.5f);
  }
}

// The analysis's own electricity and cooling tariffs by the same seasonal rules, each carrier's
// months at their seasons' prices. Solar cells that give nothing in winter, 300 kWh a month in
// spring and autumn and 800 in summer on a building that buys 1000 kWh every month save
// 6 x 300 x 0.394 + 3 x 800 x 0.141 = 709.2 + 338.4 = 1047.6 kr, not the 4200 kWh at the flat
// mean of the seasons, 4200 x 4.989 / 12 = 1746.15 kr. Power 7.15 kW, class 0, both cases.
TEST_F(AnalysisPricing, ElectricityAndCoolingTariffsPriceEachEntrysOwnMonths) {
  a.PrisElTaxeUseSystem = 1;
  a.PrisKylaTaxeUseSystem = 1;
  a.Åtgärd(1).typ = 13;
  const auto fill = [&](int c, int i, Single winter, Single between, Single summer) {
    Single year = 0.0f;
    for (int m = 1; m <= 12; ++m) {
      const Single e = (m == 12 || m <= 2) ? winter : (m >= 6 && m <= 8) ? summer : between;
      a.EnergiMånad(c, m, i) = e;
      year += e;
    }
    EnergiResult(a, c, i) = year;
    a.EffektResult(c, i) = 7.15f;
  };
  fill(kCarrierEl, 0, 1000, 1000, 1000);
  fill(kCarrierEl, 1, 1000, 700, 200);
  // Cooling of 0, 100 and 600 kWh a month, all of it saved: 6 x 100 x 0.394 + 3 x 600 x 0.141 =
  // 236.4 + 253.8 = 490.2 kr (the flat mean: 2400 x 0.41575 = 997.8).
  fill(kCarrierCool, 0, 0, 100, 600);
  fill(kCarrierCool, 1, 0, 0, 0);
  a.EffektResult(kCarrierCool, 1) = 0.0f;
  PriceEntry(a, 0, 0, 0.0f, 0);
  // 9060 + 1100 x 7.15 + 12000 x 4.989 / 12 = 9060 + 7865 + 4989 = 21914.
  EXPECT_NEAR(DriftKostnad(a, kCarrierEl, 0), 21914.0f, 0.5f);
  PriceEntry(a, 1, 0, 1000.0f, 1);
  EXPECT_NEAR(Besparing(a, kCarrierEl, 1), 1047.6f, 0.5f);
  // The cooling's power fee falls with it, 1100 x 7.15 = 7865; the fixed fee stays.
  EXPECT_NEAR(Besparing(a, kCarrierCool, 1), 7865.0f + 490.2f, 0.5f);
  // An entry without months of its own is spread evenly as before.
  EXPECT_NEAR(GetPrice(a, "El", 7.15f, 12000.0f, 0, 0, 0, 0, 0), 21914.0f, 0.5f);
}

// Saving and restoring an entry keeps the electricity's months with the heat's.
TEST(AnalysisSavedEntry, TheElectricityMonthsAreSavedAndRestoredWithTheEntry) {
  TotalAnalysClass a;
  a.EnergiMånad(kCarrierEl, 7, 3) = 250.0f;
  SparaResultat(a, 3);
  a.EnergiMånad(kCarrierEl, 7, 3) = 1.0f;
  ÅterställResultat(a, 3);
  EXPECT_EQ(a.EnergiMånad(kCarrierEl, 7, 3), 250.0f);
  const EntryFigures kept = KeepEntry(a, 3);
  a.EnergiMånad(kCarrierEl, 7, 3) = 2.0f;
  PutEntry(a, 3, kept);
  EXPECT_EQ(a.EnergiMånad(kCarrierEl, 7, 3), 250.0f);
}

TEST_F(AnalysisPricing, ManualMeasuresChangeTheEntrysEnergyAndNeverBelowZero) {
  Bv().Bv_Totalyta = 600.0f;
  TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
  m.typ = 1;
  struct Case {
    const char* elKind;
    const char* elAmount;
    const char* heatKind;
    const char* heatAmount;
    Single el, heat, mea, mva;
  };
  // 10 % of 50000 leaves 45000 and adds 10 % of the 45000 left; 60 MWh off 50000 kWh leaves 0;
  // 5 kWh/m² × 600 m² = 3000 kWh off 20000.
  for (const Case& c : {Case{"0", "10", "2", "5", 45000.0f, 17000.0f, 4500.0f, 3000.0f},
                        Case{"1", "60", "9", "5", 0.0f, 20000.0f, 60000.0f, 0.0f}}) {
    SCOPED_TRACE(c.elKind);
    m.Data(6, c.elKind);
    m.Data(2, c.elAmount);
    m.Data(5, c.heatKind);
    m.Data(1, c.heatAmount);
    EnergiResult(a, 1, 4) = 50000.0f;
    EnergiResult(a, 2, 4) = 20000.0f;
    a.MEA = 0.0f;
    a.MVA = 0.0f;
    SetManuellÅtgärd(a, 4, 1);
    EXPECT_FLOAT_EQ(EnergiResult(a, 1, 4), c.el);
    EXPECT_FLOAT_EQ(EnergiResult(a, 2, 4), c.heat);
    EXPECT_FLOAT_EQ(a.MEA, c.mea);
    EXPECT_FLOAT_EQ(a.MVA, c.mva);
  }
}

// A manual saving of heat is a saving of the heat bought: the district heat, the other fuel and
// fuel 15 that make it up fall with it in proportion, the electricity a heat pump buys stays
// where it is, in the electricity bought. Heat 200 + 50 + 14.1 = 264.1 kWh beside 5000 kWh of the
// pump's electricity and 3000 of the building's own: half of it saved leaves 100, 25 and 7.05;
// 10 MWh saved leaves none, and 8000 kWh of electricity in every case.
TEST_F(AnalysisPricing, AManualHeatSavingLowersTheHeatsOwnFuelsAndLeavesTheElectricity) {
  TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
  m.typ = 1;
  struct Case {
    const char* kind;
    const char* amount;
    Single heat, districtHeat, otherFuel, fuel15;
  };
  for (const Case& c : {Case{"0", "50", 132.05f, 100.0f, 25.0f, 7.05f}, Case{"1", "10", 0.0f, 0.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.kind);
    m.Data(5, c.kind);
    m.Data(1, c.amount);
    m.Data(6, "0");
    m.Data(2, "0");
    EnergiResult(a, kCarrierHeat, 4) = 264.1f;
    EnergiResult(a, kCarrierHeatFuel12, 4) = 200.0f;
    EnergiResult(a, kCarrierOtherFuel, 4) = 50.0f;
    EnergiResult(a, kCarrierFuel15, 4) = 14.1f;
    EnergiResult(a, kCarrierEl, 4) = 8000.0f;
    EnergiResult(a, kCarrierElFuel3, 4) = 5000.0f;
    EnergiResult(a, kCarrierBuildingEl, 4) = 3000.0f;
    SetManuellÅtgärd(a, 4, 1);
    EXPECT_NEAR(EnergiResult(a, kCarrierHeat, 4), c.heat, 1e-3);
    EXPECT_NEAR(EnergiResult(a, kCarrierHeatFuel12, 4), c.districtHeat, 1e-3);
    EXPECT_NEAR(EnergiResult(a, kCarrierOtherFuel, 4), c.otherFuel, 1e-3);
    EXPECT_NEAR(EnergiResult(a, kCarrierFuel15, 4), c.fuel15, 1e-3);
    EXPECT_NEAR(EnergiResult(a, kCarrierHeatFuel12, 4) + EnergiResult(a, kCarrierOtherFuel, 4) +
                    EnergiResult(a, kCarrierFuel15, 4),
                EnergiResult(a, kCarrierHeat, 4), 1e-3);
    EXPECT_EQ(EnergiResult(a, kCarrierEl, 4), 8000.0f);
    EXPECT_EQ(EnergiResult(a, kCarrierElFuel3, 4), 5000.0f);
    EXPECT_EQ(EnergiResult(a, kCarrierBuildingEl, 4), 3000.0f);
  }
}

TEST_F(AnalysisPricing, CasesWithoutAProperInvestmentGetTheReservedValues) {
  // Reference entry 0 buys 10000 kWh heat and 4000 kWh electricity; entry 1 saves 2000 and 1000.
  EnergiResult(a, 2, 0) = 10000.0f;
  EnergiResult(a, 1, 0) = 4000.0f;
  EnergiResult(a, 2, 1) = 8000.0f;
  EnergiResult(a, 1, 1) = 3000.0f;
  a.Åtgärd(1).typ = 13;
  a.Entry(TotalAnalysClass::Brukstid, 1) = 20.0f;
  // The base case is priced first, against itself: no saving, cost, rate or life.
  PriceEntry(a, 0, 0, 0.0f, 0);
  EXPECT_FLOAT_EQ(EnergiResult(a, 0, 0), 14000.0f);
  EXPECT_FLOAT_EQ(DriftKostnad(a, 2, 0), 5000.0f);
  EXPECT_EQ(EnergiBesparing(a, 0, 0), 0.0f);
  EXPECT_EQ(Lönsamhet(a, 0), 0.0f);
  EXPECT_EQ(Brukstid(a, 0), 0.0f);
  struct Case {
    Single cost;
    Single lönsamhet;
  };
  // Saving 2000 × 0.5 + 1000 × 1.25 = 2250 kr a year; 0 cost: 99999; negative: 999999;
  // 22500 kr: 0.1 a year.
  for (const Case& c : {Case{0.0f, 99999.0f}, Case{-5000.0f, 999999.0f}, Case{22500.0f, 0.1f}}) {
    SCOPED_TRACE(c.cost);
    PriceEntry(a, 1, 0, c.cost, 1);
    EXPECT_FLOAT_EQ(Besparing(a, 0, 1), 2250.0f);
    EXPECT_FLOAT_EQ(EnergiBesparing(a, 0, 1), 3000.0f);
    EXPECT_FLOAT_EQ(DriftKostnad(a, 0, 1), 8000.0f * 0.5f + 3000.0f * 1.25f);
    EXPECT_FLOAT_EQ(Lönsamhet(a, 1), c.lönsamhet);
  }
  // 0.1 a year for 20 years: r / (1 − (1 + r)^−20) = 0.1 at r = 7.7547 % (bisection by hand). The
  // search stops within 0.001 of the factor, whose slope there is 0.752: a band of ±0.133 %.
  EXPECT_NEAR(IntRänta(a, 1), 7.7547f, 0.133f);
}

// Saving an entry keeps every saved family; restoring brings them back after the entry was
// overwritten, the power and the heat months too: the accepted candidate is the next step's
// reference, priced by its own power, not by the last candidate tried.
TEST(AnalysisSavedEntry, RestoringBringsBackWhatWasSavedWithThePowerAndMonths) {
  TotalAnalysClass a;
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    EnergiResult(a, c, 3) = 100.0f + c;
    Besparing(a, c, 3) = 10.0f + c;
    DriftKostnad(a, c, 3) = 1.0f + c;
  }
  kostnad(a, 3) = 5000.0f;
  IntRänta(a, 3) = 7.5f;
  a.EffektResult(2, 3) = 40.0f;
  a.VärmeMånad(1, 3) = 900.0f;
  SparaResultat(a, 3);
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    EnergiResult(a, c, 3) = -1.0f;
    Besparing(a, c, 3) = -1.0f;
    DriftKostnad(a, c, 3) = -1.0f;
  }
  kostnad(a, 3) = -1.0f;
  IntRänta(a, 3) = -1.0f;
  a.EffektResult(2, 3) = 55.0f;
  a.VärmeMånad(1, 3) = 1.0f;
  ÅterställResultat(a, 3);
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    EXPECT_EQ(EnergiResult(a, c, 3), 100.0f + c);
    EXPECT_EQ(Besparing(a, c, 3), 10.0f + c);
    EXPECT_EQ(DriftKostnad(a, c, 3), 1.0f + c);
  }
  EXPECT_EQ(kostnad(a, 3), 5000.0f);
  EXPECT_EQ(IntRänta(a, 3), 7.5f);
  EXPECT_EQ(a.EffektResult(2, 3), 40.0f);
  EXPECT_EQ(a.VärmeMånad(1, 3), 900.0f);
}

}  // namespace
}  // namespace qn7
