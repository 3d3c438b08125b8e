/*
 * Fills a heat supply with units and energies, calls SetPrimenergySiff on a test form, and reads
 * back the captions, visibility and looks it set. The controls come in three groups: 1 is produced
 * heat with the need in brackets, 2 the bought amounts or their CO2, 3 the costs; a trailing s in
 * a name marks the sums. The supply, the program state and the building input are reached through
 * global accessors, so a test sets what it depends on before the call. Units are numbered from 1
 * in the order they are added, while the form's rows count from 0.
 */
#include "results/output/supply_figures.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "results/window/res_form_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

// Uses in the order of the cells R, V, T, Sum.
constexpr Integer kUses[] = {1, 2, 3, 0};

class SupplyFiguresTest : public test::ResFormTest {
 protected:
  void SetUp() override {
    ResFormTest::SetUp();
    // The expectations read these texts as T plus the number, such as T4341 for the heading, so
    // they need no wording from a real language.
    test::SetTexts({4331, 4332, 4333, 4334, 4335, 4341});
    // Slot -1 gets the name R, the sort that the amount unit test uses for units that do not count
    // against a common amount unit.
    HeatCatalogue().Sorts.reset(-1, 1);
    HeatCatalogue().Sorts.Unit(-1).Name = "R";
    // With the count at zero the first AddUnit gives unit 1, the number the tests then pass to
    // SetUses.
    supply().UnitNr = 0;
    supply().OkCalc = true;
    // A marker caption: it must survive a call without units and give way to the heading text once
    // there is one.
    res.SetCaption({"HeadLable", 1}, "design");
  }
  static Primärenergi& supply() { return *MyPrimEnergy(); }
  // The defaults are a price of 1 and the fuel name F, which shows up in the amount rows as in "10
  // m3 F". The unit is returned by reference so that a test can change its price or fuel data.
  static PrimärEnergiUnits& AddUnit(const char* name, const char* sort) {
    PrimärEnergiUnits& unit = test::AddSupplyUnit(supply());
    unit.Name = name;
    unit.Sort = sort;
    unit.Fuel.NameShort = "F";
    unit.Price.SetValue(0, 1.0f);
    return unit;
  }
  // kind 1 need, 2 produced, 3 bought; values by use 1, 2, 3 and 0.
  static void SetUses(Integer unit, Integer kind, double r, double v, double t, double sum) {
    // The sum is stored as given, not added up here, so the caller must keep it consistent.
    // SetUses(1, 3, 10, 0, 2, 12) writes 10, 0 and 2 to uses 1, 2 and 3, and 12 to use 0.
    const double values[] = {r, v, t, sum};
    for (int c = 0; c < 4; ++c) supply().SetEnergy(0, kUses[c], kind, unit, static_cast<Single>(values[c]));
  }
  std::string Cells(const char* group, int row) const {
    const std::string g(group);
    return res.Caption({"ValueR" + g, row}) + "|" + res.Caption({"ValueV" + g, row}) + "|" +
           res.Caption({"ValueT" + g, row}) + "|" + res.Caption({"ValueSum" + g, row});
  }
  std::string Sums(const char* group) const {
    const std::string g(group);
    return res.Caption("ValueR" + g + "s") + "|" + res.Caption("ValueV" + g + "s") + "|" +
           res.Caption("ValueT" + g + "s") + "|" + res.Caption("ValueSum" + g + "s");
  }
};

TEST_F(SupplyFiguresTest, NoUnitsHideTheRowsAndTheAmountSums) {
  res.At({"Graf", 2}).value = 0;
  SetPrimenergySiff(res);
  EXPECT_TRUE(res.Visible("EnergySupplyInSiff"));
  for (int i = 0; i <= 8; ++i) EXPECT_FALSE(res.Visible({"ValueR1", i})) << i;
  // A zero sum is written out as "0 kWh", while a zero in a unit row becomes "- - -".
  EXPECT_EQ(Sums("1"), "0 kWh|0 kWh|0 kWh|0 kWh");
  EXPECT_FALSE(res.Visible("ValueR2s"));
  EXPECT_FALSE(res.Visible({"DescriptLab2Sum", 0}));
  EXPECT_FALSE(res.Enabled({"Graf", 2}));
  EXPECT_EQ(res.Caption({"HeadLable", 1}), "design");
}

TEST_F(SupplyFiguresTest, UnitRowsWithNeedAmountAndCost) {
  AddUnit("Panna", "m3").Price.SetValue(0, 2.0f);
  SetUses(1, 1, 80, 0, 20, 100);    // need
  SetUses(1, 2, 100, 0, 20, 120);   // produced
  SetUses(1, 3, 10, 0, 2, 12);      // bought m3
  SetPrimenergySiff(res);
  EXPECT_EQ(res.Caption({"DescriptLab1", 0}), "Panna");
  EXPECT_EQ(res.Caption({"DescriptLab3", 0}), "Panna");
  EXPECT_TRUE(res.Visible({"ValueSum3", 0}));
  EXPECT_FALSE(res.Visible({"ValueSum3", 1}));
  // The need appears in brackets where it differs from the produced heat: 100 against 80 gives
  // "100 (80)", but 20 against 20 gives plain "20".
  EXPECT_EQ(Cells("1", 0), "100 (80) kWh|- - -|20 kWh|120 (100) kWh");
  EXPECT_EQ(Cells("2", 0), "10 m3 F|- - -|2.0 m3 F|12 m3 F");
  EXPECT_EQ(Cells("3", 0), "20 kr|- - -|4 kr|24 kr");  // x 2 kr per m3
  EXPECT_EQ(res.Caption({"HeadLable", 1}), "T4341");
  // One amount unit: the amount sums carry it.
  EXPECT_TRUE(res.Visible("ValueR2s"));
  EXPECT_EQ(Sums("2"), "10 m3|0 m3|2.0 m3|12 m3");
  EXPECT_EQ(Sums("3"), "20 kr|0 kr|4 kr|24 kr");
  // With OkCalc true the sums leave out the need, although the unit row above shows it.
  EXPECT_EQ(Sums("1"), "100 kWh|0 kWh|20 kWh|120 kWh");
  EXPECT_EQ(res.Caption("PrimEnergyMessage"), "T4331");
  EXPECT_EQ(res.LookOf("PrimEnergyMessage").backStyle, kBackTransparent);
  EXPECT_FALSE(res.Visible({"Underprod", 0}));
}

TEST_F(SupplyFiguresTest, AmountUnitsDecideTheAmountSumsAndTheChartChoice) {
  struct Case {
    const char* sort1;
    const char* sort2;
    bool oneUnit;
  };
  // Amounts can be summed when the units share one sort: m3 and ton cannot, while R beside m3
  // leaves m3 as the common one.
  const Case cases[] = {{"m3", "ton", false}, {"m3", "m3", true}, {"R", "m3", true}, {"R", "R", true}};
  for (const Case& c : cases) {
    // Starting again from zero keeps the two units of the case as numbers 1 and 2.
    supply().UnitNr = 0;
    AddUnit("A", c.sort1);
    AddUnit("B", c.sort2);
    SetUses(1, 3, 1, 1, 1, 3);
    SetUses(2, 3, 2, 2, 2, 6);
    // The amount chart is selected beforehand, so a mixed pair must both disable it and move the
    // selection to the cost chart.
    res.SetValue({"Graf", 3}, 0);
    res.SetValue({"Graf", 2}, -1);
    SetPrimenergySiff(res);
    EXPECT_EQ(res.Visible("ValueSum2s"), c.oneUnit) << c.sort1 << " " << c.sort2;
    EXPECT_EQ(res.Enabled({"Graf", 2}), c.oneUnit) << c.sort1 << " " << c.sort2;
    EXPECT_EQ(res.Value({"Graf", 3}) != 0, !c.oneUnit) << "the chart moves to the cost option";
  }
  // Every unit counted in R: the sums show the numbers alone.
  EXPECT_EQ(res.Caption("ValueSum2s"), "9.0");
}

TEST_F(SupplyFiguresTest, TariffCostsAreSharesOfTheTariffsTotal) {
  PrimärEnergiUnits& unit = AddUnit("Fjärrvärme", "kWh");
  // The tariff replaces the price per unit: a use costs total x use / sum, here 1000 x 300 / 500 =
  // 600 kr, not 300 x 1.
  unit.Price.TaxeSystem = 1;
  unit.Price.Taxa.Totalkostnad_Resultat = 1000;
  SetUses(1, 3, 300, 100, 100, 500);
  PrimärEnergiUnits& small = AddUnit("Liten", "kWh");
  small.Price.TaxeSystem = 1;
  small.Price.Taxa.Totalkostnad_Resultat = 400;
  SetUses(2, 3, 0.002, 0.002, 0.001, 0.005);  // bought 0.005: no share in the sums
  SetPrimenergySiff(res);
  EXPECT_EQ(Cells("3", 0), "600 kr|200 kr|200 kr|1 000 kr");
  // The small unit still shows its own shares, 400 x 0.002 / 0.005 = 160 kr, but the sums below
  // stay at 1 000 kr instead of 1 400.
  EXPECT_EQ(Cells("3", 1), "160 kr|160 kr|80 kr|400 kr");
  EXPECT_EQ(Sums("3"), "600 kr|200 kr|200 kr|1 000 kr");
}

TEST_F(SupplyFiguresTest, DeficitShowsTheNeedAndTheWarnings) {
  supply().OkCalc = false;
  AddUnit("A", "kWh");
  SetUses(1, 1, 50, 0, 0, 50);
  SetUses(1, 2, 40, 0, 0, 40);
  SetPrimenergySiff(res);
  // In a deficit the sums carry the need as a negative number in brackets, and the empty uses turn
  // into dashes.
  EXPECT_EQ(Sums("1"), "40 (-50) kWh|- - -|- - -|40 (-50) kWh");
  EXPECT_EQ(res.Caption("PrimEnergyMessage"), "T4335");
  EXPECT_EQ(res.LookOf("PrimEnergyMessage").foreColor, 0x0000C0);
  EXPECT_EQ(res.BackColor("PrimEnergyMessage"), 0x00FFFFFF);
  EXPECT_EQ(res.LookOf("PrimEnergyMessage").backStyle, kBackOpaque);
  for (int i = 0; i <= 2; ++i) EXPECT_TRUE(res.Visible({"Underprod", i}));
  EXPECT_EQ(res.Caption({"DescriptLab3Sum", 1}), "T4334");
}

// A heat pump too small for the building: the 7 933 kWh no unit delivered are bought as direct
// electricity, at the cost views' price of electricity, in the cost sums; the unit's own rows keep
// what it bought.
TEST_F(SupplyFiguresTest, HeatNoUnitDeliveredIsPaidAsDirectElectricityInTheCostSums) {
  supply().OkCalc = false;
  // This differs from the unit's own price of 1.25, so mixing them up would show: 50 + 7000 x 1.25
  // = 8 800 instead of 14 050.
  popt().EnergyCostElectr = 2.0f;
  AddUnit("Värmepump", "kWh").Price.SetValue(0, 1.25f);
  SetUses(1, 3, 40, 0, 8, 48);  // bought: 40 x 1.25 = 50 kr, 8 x 1.25 = 10 kr, 60 kr in all
  const Single uncovered[] = {7933, 7000, 933, 0};  // all uses, radiators, ventilation, hot water
  // Here the array index is the use number itself, so the total stands first; in SetUses it comes
  // last.
  for (Integer use = 0; use <= 3; ++use) supply().UncoveredHeatEnergy.at(0, use) = uncovered[use];
  struct Case {
    Integer perM2;
    Single area;
    const char* unitRow;
    const char* sums;
  };
  const Case cases[] = {
      // 50 + 7000 x 2 = 14 050; 933 x 2 = 1 866; 10 + 0 = 10; 60 + 7933 x 2 = 15 926.
      {0, 100, "50 kr|- - -|10 kr|60 kr", "14 050 kr|1 866 kr|10 kr|15 926 kr"},
      // The same over 100 m²: 140.5, 18.66, 0.1 and 159.26 kr/m².
      {1, 100, "0.5 kr/m²|- - -|0.1 kr/m²|0.6 kr/m²", "140.5 kr/m²|18.7 kr/m²|0.1 kr/m²|159.3 kr/m²"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perM2);
    appState().Ps_PerM2Index = c.perM2;
    Bv().Bv_Totalyta = c.area;
    SetPrimenergySiff(res);
    EXPECT_EQ(Cells("3", 0), c.unitRow);
    EXPECT_EQ(Sums("3"), c.sums);
    // The amount is said once, under the produced heat, the whole building's whatever the view.
    EXPECT_NE(res.Caption({"Underprod", 0}).find("lämnar 7933 kWh otäckt"), std::string::npos)
        << res.Caption({"Underprod", 0});
    for (int i : {1, 2}) EXPECT_EQ(res.Caption({"Underprod", i}).find("kWh"), std::string::npos) << i;
  }
  // No unit at all: the sums are the direct electricity alone, 7933 x 2 = 15 866 kr.
  appState().Ps_PerM2Index = 0;
  supply().UnitNr = 0;
  SetPrimenergySiff(res);
  // The uncovered heat is still set, so the sums lose just the unit's own 50, 10 and 60 kr.
  EXPECT_EQ(Sums("3"), "14 000 kr|1 866 kr|0 kr|15 866 kr");
}

TEST_F(SupplyFiguresTest, CarbonDioxideInPlaceOfTheAmounts) {
  PrimärEnergiUnits& unit = AddUnit("A", "m3");
  unit.FuelCO2 = 0.5f;
  unit.Energy = 10;
  SetUses(1, 3, 100, 0, 0, 100);  // CO2 basis 50, x Energy 10 = 500 kg
  res.SetValue("CO2show", 1);
  SetPrimenergySiff(res);
  EXPECT_EQ(res.Caption({"HeadLable", 1}), "Producerad mängd CO2");
  EXPECT_EQ(Cells("2", 0), "500 kg co²|- - -|- - -|500 kg co²");
  EXPECT_EQ(res.Caption({"DescriptLab2Sum", 0}), "Summa prod co2");
  EXPECT_EQ(res.Caption("ValueR2s"), "500 kg co²");
}

TEST_F(SupplyFiguresTest, PerSquareMetreRowsAndSums) {
  appState().Ps_PerM2Index = 1;
  Bv().Bv_Totalyta = 100;
  AddUnit("A", "kWh").Price.SetValue(0, 2.0f);
  SetUses(1, 1, 1000, 0, 0, 1000);
  SetUses(1, 2, 1000, 0, 0, 1000);
  SetUses(1, 3, 500, 0, 0, 500);
  SetPrimenergySiff(res);
  EXPECT_EQ(res.Caption({"ValueR1", 0}), "10.0 kWh/m²");
  // 500 kWh over 100 m² is 5, printed with two decimals, where 10 gets one.
  EXPECT_EQ(res.Caption({"ValueR2", 0}), "5.00 kWh F/m²");
  EXPECT_EQ(res.Caption({"ValueR3", 0}), "10.0 kr/m²");  // 5 kWh/m² x 2 kr
  EXPECT_EQ(res.Caption("ValueR1s"), "10.0 kWh/m²");
  EXPECT_EQ(res.Caption("ValueR3s"), "10.0 kr/m²");
  Bv().Bv_Totalyta = 0;  // no floor area: 0 per m², not a failure
  SetPrimenergySiff(res);
  EXPECT_EQ(res.Caption({"ValueR1", 0}), "- - -");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(SupplyFiguresTest, UnitsBeyondNineCountInTheSumsOnly) {
  for (int u = 1; u <= 10; ++u) {
    AddUnit("U", "kWh");
    SetUses(static_cast<Integer>(u), 2, 1, 0, 0, 1);
  }
  SetPrimenergySiff(res);
  EXPECT_EQ(res.Caption("ValueSum1s"), "10 kWh");
  // Index 8 is the ninth and last row; the tenth unit has none, yet its 1 kWh is in the sum of 10.
  EXPECT_TRUE(res.Visible({"ValueR1", 8}));
}

}  // namespace
}  // namespace qn7
