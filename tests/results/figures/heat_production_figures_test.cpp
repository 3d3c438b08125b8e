// The heat-production figures per unit: the number and cell texts as tables of cases, the three
// blocks of a two-unit supply worked by hand (per m² of 100 m²), the common fuel sort, the
// shortfall, and the chart's table cut to seven decimals.
#include "results/figures/heat_production_figures.h"

#include <gtest/gtest.h>

#include <string>

#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/chart_control.h"
#include "platform/form_layout.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7::result_co_energy {
namespace {

// The system's decimal sign read as a point.
std::string Pointed(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

TEST(HeatProductionNumbers, DecimalsFollowTheSizeOfTheValue) {
  struct Case {
    double v;
    const char* fstr;
    const char* fstrX;
  };
  const Case cases[] = {{0.04, "0", "0.0"},          {0.5, "0.50", "0.500"},  {-0.5, "-0.50", "-0.500"},
                        {5, "5.0", "5.00"},          {500, "500", "500.0"},   {1000000, "1000000", "1000000.0"},
                        {2000000, "2.0E+06", "2.00E+06"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Pointed(Fstr(c.v)), c.fstr) << c.v;
    EXPECT_EQ(Pointed(FstrX(c.v)), c.fstrX) << c.v;
  }
}

TEST(HeatProductionNumbers, MoneyInGroupsChosenByTheUnroundedValue) {
  struct Case {
    double v;
    const char* text;
  };
  // Above a million the last groups read as zeros: 1 234 567 is 1 234 000.
  const Case cases[] = {{0.005, "0"},          {5, "5.00"},           {500, "500.0"},
                        {12345.6, "12 346"},   {-12345.6, "-12 346"}, {1234567, "1 234 000"},
                        {999999.6, "1000 000"}, {2.5e9, "2 500 000 000"}, {2e12, "2.0E+12"}};
  for (const Case& c : cases) EXPECT_EQ(Pointed(FstrKr(c.v)), c.text) << c.v;
}

class HeatProductionFigures : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    for (int b = 1; b <= 3; ++b)
      for (int r = 0; r < kUnitRows; ++r) {
        window.Add("DescriptLab" + std::to_string(b), "Label", r);
        for (const char* cell : {"ValueR", "ValueV", "ValueT", "ValueSum"})
          window.Add(cell + std::to_string(b), "Label", r);
      }
    for (int b = 1; b <= 3; ++b)
      for (const char* cell : {"ValueR", "ValueV", "ValueT", "ValueSum"})
        window.Add(cell + std::to_string(b) + "s", "Label");
    window.Add("DescriptLab1Sum", "Label", 0);
    window.Add("DescriptLab2Sum", "Label", 0);
    window.Add("DescriptLab3Sum", "Label", 1);
    for (int k = 0; k < 3; ++k) window.Add("Underprod", "Label", k);
    for (int k = 1; k <= 3; ++k) window.Add("Graf", "OptionButton", k);
    window.Add("PrimEnergyMessage", "Label");
  }
  // Unit 1 "Panna": radiators 5000 kWh produced of 6000 asked, ventilation 2000 of 2000, hot
  // water 1000 of 1000, all 8000 of 9000; 8800 kWh oil bought (kWh), 1.20 kr each. Unit 2
  // "Pellets": radiators 1000 of 1000, all 1000; 0.25 tonnes bought at 2000 kr.
  void TwoUnits(const std::string& secondSort) {
    PrimärEnergiUnits& a = test::AddSupplyUnit(supply);
    a.Name = "Panna";
    a.Sort = "kWh";
    a.Fuel.NameShort = "Olja";
    a.Price.PriceValues(0, 0) = 1.2f;
    PrimärEnergiUnits& b = test::AddSupplyUnit(supply);
    b.Name = "Pellets";
    b.Sort = secondSort;
    b.Fuel.NameShort = "Pellets";
    b.Price.PriceValues(0, 0) = 2000;
    const Single produced1[4] = {8000, 5000, 2000, 1000}, asked1[4] = {9000, 6000, 2000, 1000};
    const Single fuel1[4] = {8800, 5500, 2200, 1100};
    for (Integer use = 0; use <= 3; ++use) {
      supply.SetEnergy(0, use, 2, 1, produced1[use]);
      supply.SetEnergy(0, use, 1, 1, asked1[use]);
      supply.SetEnergy(0, use, 3, 1, fuel1[use]);
    }
    for (Integer use : {0, 1}) {
      supply.SetEnergy(0, use, 2, 2, 1000);
      supply.SetEnergy(0, use, 1, 2, 1000);
      supply.SetEnergy(0, use, 3, 2, 0.25f);
    }
  }
  Primärenergi supply;
  MapFormLayout window{"ResultCoEnergy"};
};

TEST_F(HeatProductionFigures, TheBlocksOfTwoUnitsPerSquareMetre) {
  TwoUnits("kWh");
  supply.OkCalc = true;
  SetPrimenergySiff(window, supply, 100, "-");
  EXPECT_EQ(window.Caption({"DescriptLab1", 0}), "Panna");
  EXPECT_EQ(window.Caption({"DescriptLab3", 1}), "Pellets");
  EXPECT_TRUE(window.Visible({"ValueR1", 1}));
  EXPECT_FALSE(window.Visible({"ValueR1", 2}));
  // Radiators: 5000 kWh * 1000 / 100 m² = 50000 Wh/m², asked 60000; ventilation as asked.
  EXPECT_EQ(window.Caption({"ValueR1", 0}), "50000 (60000) Wh/m²");
  EXPECT_EQ(window.Caption({"ValueV1", 0}), "20000 Wh/m²");
  // Fuel 5500 / 100 = 55 kWh/m²; cost 55 * 1.20 = 66 kr/m².
  EXPECT_EQ(Pointed(window.Caption({"ValueR2", 0})), "55.0 kWh/m² Olja");
  EXPECT_EQ(Pointed(window.Caption({"ValueR3", 0})), "66.0 kr/m²");
  // Unit 2 produced no hot water: nothing shown; its 0.25 / 100 = 0.0025 kWh/m² cost 5 kr/m².
  EXPECT_EQ(window.Caption({"ValueT1", 1}), "- - -");
  EXPECT_EQ(Pointed(window.Caption({"ValueR2", 1})), "0.0 kWh/m² Pellets");
  EXPECT_EQ(Pointed(window.Caption({"ValueR3", 1})), "5.00 kr/m²");
  // Sums: radiators 50000 + 10000 Wh/m²; all uses 80000 + 10000; fuel 55 + 0.0025; cost 66 + 5.
  EXPECT_EQ(window.Caption("ValueR1s"), "60000 Wh/m²");
  EXPECT_EQ(window.Caption("ValueSum1s"), "90000 Wh/m²");
  EXPECT_EQ(window.Caption("ValueR2s"), "55 kWh/m²");
  EXPECT_EQ(Pointed(window.Caption("ValueR3s")), "71.0 kr/m²");
  EXPECT_TRUE(window.Visible("ValueR2s"));
  EXPECT_TRUE(window.Enabled({"Graf", 2}));
  EXPECT_EQ(window.Caption("PrimEnergyMessage"), popt().Language().Strings(4331));
  EXPECT_FALSE(window.Visible({"Underprod", 1}));
}

TEST_F(HeatProductionFigures, TwoSortsHideTheFuelSumsAndTheShortfallShowsTheDemand) {
  TwoUnits("ton");
  supply.OkCalc = false;
  window.SetValue({"Graf", 2}, -1);
  SetPrimenergySiff(window, supply, 100, "-");
  EXPECT_FALSE(window.Visible("ValueR2s"));
  EXPECT_FALSE(window.Visible({"DescriptLab2Sum", 0}));
  EXPECT_FALSE(window.Enabled({"Graf", 2}));
  EXPECT_NE(window.Value({"Graf", 3}), 0);
  EXPECT_EQ(window.Value({"Graf", 2}), 0);
  // Produced 60000 Wh/m² against the 60000 asked of unit 1: the produced sum alone; all uses
  // 90000 against 90000 the same; ventilation 20000 against 20000.
  EXPECT_EQ(window.Caption("ValueR1s"), "60000 Wh/m²");
  // Hot water 10000 produced against 10000: equal; a sort of -1 joins no test.
  EXPECT_EQ(window.Caption("PrimEnergyMessage"), popt().Language().Strings(4335));
  EXPECT_EQ(window.LookOf("PrimEnergyMessage").foreColor, 0x0000C0);
  EXPECT_TRUE(window.Visible({"Underprod", 2}));
  // The neutral sort leaves one sort: the block-2 sums come back, with the sort unit's text.
  SetPrimenergySiff(window, supply, 100, "ton");
  EXPECT_TRUE(window.Visible("ValueR2s"));
  EXPECT_EQ(window.Caption("ValueR2s"), "55 kWh/m²");
}

TEST_F(HeatProductionFigures, ShortfallSumsShowTheFirstUnitsDemandNegated) {
  TwoUnits("kWh");
  // Radiators asked 7000 of unit 1: 70000 Wh/m², shown as -70000 beside the 60000 produced.
  supply.SetEnergy(0, 1, 1, 1, 7000);
  supply.OkCalc = false;
  SetPrimenergySiff(window, supply, 100, "-");
  EXPECT_EQ(window.Caption("ValueR1s"), "60000 (-70000) Wh/m²");
  EXPECT_EQ(DFstr(0, 0), "- - -");
  EXPECT_EQ(DFstr(0, 500), "- - - (-500) Wh/m²");
}

// Heat no unit delivered is bought as direct electricity at the cost views' price of electricity:
// the cost sums carry it, the units' rows do not.
TEST_F(HeatProductionFigures, HeatNoUnitDeliveredIsPaidAsDirectElectricityInTheCostSums) {
  TwoUnits("kWh");
  supply.OkCalc = false;
  popt().EnergyCostElectr = 2.0f;
  const Single uncovered[] = {7933, 7000, 933, 0};  // all uses, radiators, ventilation, hot water
  for (Integer use = 0; use <= 3; ++use) supply.UncoveredHeatEnergy.at(0, use) = uncovered[use];
  SetPrimenergySiff(window, supply, 100, "-");
  EXPECT_EQ(Pointed(window.Caption({"ValueR3", 0})), "66.0 kr/m²");
  // Radiators 66 + 5 + 7000 / 100 x 2 = 211; ventilation 22 x 1.2 + 933 / 100 x 2 = 45.06;
  // hot water 11 x 1.2 = 13.2; all uses 88 x 1.2 + 5 + 7933 / 100 x 2 = 269.26.
  EXPECT_EQ(Pointed(window.Caption("ValueR3s")), "211.0 kr/m²");
  EXPECT_EQ(Pointed(window.Caption("ValueV3s")), "45.1 kr/m²");
  EXPECT_EQ(Pointed(window.Caption("ValueT3s")), "13.2 kr/m²");
  EXPECT_EQ(Pointed(window.Caption("ValueSum3s")), "269.3 kr/m²");
}

TEST_F(HeatProductionFigures, NoUnitsAndNoFloorArea) {
  supply.OkCalc = true;
  SetPrimenergySiff(window, supply, 100, "-");
  EXPECT_FALSE(window.Visible({"ValueR1", 0}));
  EXPECT_EQ(window.Caption("ValueSum1s"), "0 Wh/m²");
  EXPECT_EQ(window.Caption("ValueSum3s"), "0 kr/m²");
  EXPECT_FALSE(window.Visible("ValueSum2s"));
  EXPECT_FALSE(window.Enabled({"Graf", 2}));
  TwoUnits("kWh");
  SetPrimenergySiff(window, supply, 0, "-");
  EXPECT_EQ(window.Caption({"ValueR1", 0}), "- - -");
  EXPECT_EQ(window.Caption({"ValueR3", 0}), "- - -");
}

TEST_F(HeatProductionFigures, TheChartTableHoldsUnitsOfUseOneCutToSevenDecimals) {
  TwoUnits("kWh");
  supply.Unit(2).Use = 0;
  supply.SetEnergy(0, 1, 2, 1, 0.12345678f);
  supply.SetEnergy(0, 2, 2, 1, -0.12345678f);
  ChartGrid table;
  std::string title;
  ASSERT_TRUE(PrimEnergyChartTable(supply, 1, table, title));
  EXPECT_EQ(title, popt().Language().Strings(4343));
  ASSERT_EQ(table.Rows(), 2);
  EXPECT_EQ(table.At(0, 1).ToString(), popt().Language().Strings(4346));
  EXPECT_EQ(table.At(1, 0).ToString(), "Panna");
  // The Single 0.12345678 is 0.123456783...; cut down at the seventh decimal.
  EXPECT_DOUBLE_EQ(table.At(1, 1).ToDouble(), 0.1234567);
  EXPECT_DOUBLE_EQ(table.At(1, 2).ToDouble(), -0.1234568);
  EXPECT_DOUBLE_EQ(table.At(1, 3).ToDouble(), 1000);
  // The cost chart: 8800 kWh * 1.20 kr in all; radiators 5500 * 1.2 = 6600.
  ASSERT_TRUE(PrimEnergyChartTable(supply, 3, table, title));
  EXPECT_NEAR(table.At(1, 1).ToDouble(), 6600, 0.01);
  EXPECT_FALSE(PrimEnergyChartTable(supply, 0, table, title));
  EXPECT_FALSE(PrimEnergyChartTable(supply, 4, table, title));
}

}  // namespace
}  // namespace qn7::result_co_energy
