#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "results/output/bar_charts.h"
#include "results/window/result_window_refresh.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace bar_charts_test {
namespace {

constexpr Long kWhite = 16777215, kLightRed = 8421631, kLightGreen = 8454016, kLightBlue = 16744576;

// A stored bar's values, Wh/m² a year for energies, W/m² for powers.
struct Bar {
  std::string name;
  float factor;  // cooling factor (slot 6)
  float heat, cool, el, aux, light, extra, solar;  // energies: slots 7, 8, 9, 10, 11, 14, 15
  float heatP, coolP, elP, auxP, lightP, extraP;  // powers: slots 1, 2, 3, 4, 5, 13
};

class BarChartsTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 1000;
    ProgramSettings& s = popt();
    s.StaplesPropShowInternalElec = 1;
    s.StaplesPropStacking = true;
    s.StaplesPropBW = false;
    s.StaplesPropCool = false;
    s.UseEnergyCost = 0;
    s.UsePowerCost = 0;
    s.StaplesPropESort = 1;  // kWh/m²
    s.StaplesPropPSort = 0;  // W/m²
    const std::pair<int, const char*> texts[] = {{7016, "Värme"}, {7017, "El"}, {7018, "Kyla"},
                                                 {7019, "Kylmaskiner"}, {1476, "Övrig el"}, {879, "Belysning"},
                                                 {7274, "Fläktar"}, {881, "Maskiner"}, {7279, "Extra el"}, {7029, "Fläktel"},
                                                 {7030, "Belysningsel"}, {4340, "Producerad värme"},
                                                 {4341, "Köpt bränsle"}, {4342, "Bränslekostnad"}};
    for (const auto& [n, text] : texts) popt().Language().SetStrings(static_cast<Integer>(n), text);
  }

  void Store(int b, const Bar& bar) {
    ResultBarStore& store = ResultBars();
    store.SetStaplename(static_cast<Integer>(b), bar.name);
    const std::pair<int, float> slots[] = {{6, bar.factor}, {7, bar.heat},   {8, bar.cool},    {9, bar.el},
                                           {10, bar.aux},   {11, bar.light}, {14, bar.extra},  {15, bar.solar},
                                           {1, bar.heatP},  {2, bar.coolP},  {3, bar.elP},     {4, bar.auxP},
                                           {5, bar.lightP}, {13, bar.extraP}};
    for (const auto& [slot, v] : slots) store.SetStoredData(static_cast<Integer>(b), static_cast<Integer>(slot), v);
    popt().StaplesPropNrOfCol = static_cast<Integer>(std::max<int>(popt().StaplesPropNrOfCol, b));
  }

  // Three bars: cooling bought as cooling, by machines with factor 2.5, and a factor 0 without a
  // name.
  void StoreThreeBars() {
    popt().StaplesPropNrOfCol = 1;
    Store(1, {"Bas", 1, 50000, 10000, 30000, 5000, 8000, 2000, 1000, 40, 10, 30, 5, 8, 2});
    Store(2, {"Kylmaskin", 2.5f, 50000, 10000, 30000, 5000, 8000, 2000, 1000, 40, 10, 30, 5, 8, 2});
    Store(3, {"", 0, 20000, 10000, 10000, 1000, 1000, 0, 0, 20, 10, 10, 1, 1, 0});
  }

  static double Cell(const ChartGrid& t, int r, int c) { return t.At(r, c).ToDouble(); }
  static void ExpectRow(const ChartGrid& t, int r, const std::string& label, std::initializer_list<double> values) {
    EXPECT_EQ(t.At(r, 0).ToString(), label) << "row " << r;
    int c = 1;
    for (double v : values) {
      EXPECT_NEAR(Cell(t, r, c), v, 1e-6) << "row " << r << " column " << c;
      ++c;
    }
  }
};

TEST(BarChartRounding, CutsTowardsMinusInfinity) {
  const struct {
    double v, six, seven;
  } cases[] = {
      {0.1234567, 0.123456, 0.1234567},
      {-0.0000001, -0.000001, -0.0000001},
      {2.0, 2.0, 2.0},
      {-1.23456789, -1.234568, -1.2345679},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(round6(c.v), c.six, 1e-12) << c.v;
    EXPECT_NEAR(round7(c.v), c.seven, 1e-13) << c.v;
  }
  EXPECT_EQ(Colorit(0x7F123456), 0x123456);
}

TEST_F(BarChartsTest, EnergyBarsSplitTheElectricityAndTheCoolingByItsFactor) {
  StoreThreeBars();
  RecordingChart chart;
  DrawEnergy(chart, 1, 1);
  const ChartGrid& t = ResultCharts().BarChartTable;
  ASSERT_EQ(t.Rows(), 4);
  ASSERT_EQ(t.Cols(), 8);
  // The fourth column holds the appliances' energy (slot 10) and is named so.
  const char* captions[] = {"Kylmaskiner", "Övrig el", "Belysning", "Maskiner", "Extra el", "Värme", "Kyla"};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(t.At(0, c).ToString(), captions[c - 1]);
  // Columns: cooling machines, other el, lighting, appliances, extra, heating, cooling; kWh/m².
  // Bar 1 (factor 1): other = 30 - 8 - 5 - 2 + 1 solar = 16, the cooling 10 bought as cooling.
  ExpectRow(t, 1, "Bas", {0, 16, 8, 5, 2, 50, 10});
  // Bar 2 (factor 2.5): machines 10 / 2.5 = 4, other = 30 - 4 - 5 - 2 - 8 + 1 = 12, no cooling.
  ExpectRow(t, 2, "Kylmaskin", {4, 12, 8, 5, 2, 50, 0});
  // Bar 3 (factor 0): no cooling at all; other = 10 - 1 - 1 = 8; no name gives "x".
  ExpectRow(t, 3, "x", {0, 8, 1, 1, 0, 20, 0});

  // The cooling of bar 1 shows the cooling series; the unnamed bar gets no label.
  EXPECT_EQ(chart.ColumnCount(), 7);
  EXPECT_EQ(chart.Value(1, 7), 10);
  chart.SetRow(3);
  EXPECT_EQ(chart.RowLabel(), "");
  chart.SetRow(2);
  EXPECT_EQ(chart.RowLabel(), "Kylmaskin");
  EXPECT_TRUE(chart.ShowLegend());
  EXPECT_TRUE(chart.Stacking());
  EXPECT_EQ(chart.ChartType(), chart_type::Bar2d);
  EXPECT_EQ(chart.LegendLocationType(), 1);
  EXPECT_TRUE(chart.Scale(ChartAxis::Y).automatic);
  EXPECT_TRUE(chart.UniformAxis());
  EXPECT_EQ(chart.MajorGridStyle(ChartAxis::Y), pen_style::Solid);
  EXPECT_EQ(chart.MinorGridStyle(ChartAxis::Y), pen_style::Dotted);
  // Colour looks: heating red on light red, cooling blue 25 % on light blue, the electricity
  // parts black patterns on light green.
  EXPECT_EQ(chart.Look(6), (SeriesLook{2, 16, 255, kLightRed, 1, 1, 0}));
  EXPECT_EQ(chart.Look(7), (SeriesLook{2, 7, 16711680, kLightBlue, 1, 1, 0}));
  const int patterns[] = {13, 12, 14, 11, 10};
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(chart.Look(s), (SeriesLook{2, patterns[s - 1], 0, kLightGreen, 1, 1, 0})) << s;
}

TEST_F(BarChartsTest, WithoutCoolingTheSeriesCountFollowsTheCoolingSetting) {
  popt().StaplesPropNrOfCol = 1;
  Store(1, {"A", 2, 50000, 10000, 30000, 5000, 8000, 2000, 0, 40, 10, 30, 5, 8, 2});
  const struct {
    int detailed;
    bool coolSetting;
    int series;
  } cases[] = {{1, false, 6}, {1, true, 7}, {0, false, 2}, {0, true, 3}};
  for (const auto& c : cases) {
    popt().StaplesPropShowInternalElec = static_cast<Integer>(c.detailed);
    popt().StaplesPropCool = c.coolSetting;
    RecordingChart chart;
    DrawEnergy(chart, 1, 1);
    EXPECT_EQ(chart.ColumnCount(), c.series) << c.detailed << c.coolSetting;
    // One bar: no bar label at all.
    chart.SetRow(1);
    EXPECT_EQ(chart.RowLabel(), "") << c.detailed << c.coolSetting;
  }
}

TEST_F(BarChartsTest, SimpleEnergyLayoutAndCostsUseTheirOwnUnits) {
  StoreThreeBars();
  popt().StaplesPropShowInternalElec = 0;
  popt().StaplesPropESort = 5;  // kWh for the building: Wh/m² x 1000 m² / 1000
  RecordingChart chart;
  DrawEnergy(chart, 1, 1);  // the unit passed counts only for the detailed layout
  const ChartGrid& t = ResultCharts().BarChartTable;
  ASSERT_EQ(t.Cols(), 4);
  EXPECT_EQ(t.At(0, 1).ToString(), "El");
  EXPECT_EQ(t.At(0, 2).ToString(), "Värme");
  EXPECT_EQ(t.At(0, 3).ToString(), "Kyla");
  // Electricity = el + extra: 30000 + 2000; cooling only with factor 1.
  ExpectRow(t, 1, "Bas", {32000, 50000, 10000});
  ExpectRow(t, 2, "Kylmaskin", {32000, 50000, 0});

  // Costs: the detailed layout prices kWh of the whole building whatever unit is asked for.
  popt().StaplesPropShowInternalElec = 1;
  popt().UseEnergyCost = 1;
  popt().EnergyCostElectr = 2;
  popt().EnergyCostHeat = 0.5f;
  popt().EnergyCostCool = 3;
  DrawEnergy(chart, 1, 1);
  // Bar 1: other 16000 kWh x 2, lighting 8000 x 2, fans 5000 x 2, extra 2000 x 2, heating
  // 50000 x 0.5, cooling 10000 x 3.
  ExpectRow(ResultCharts().BarChartTable, 1, "Bas", {0, 32000, 16000, 10000, 4000, 25000, 30000});
}

TEST_F(BarChartsTest, PowerBarsTakeTheExtraElectricityOutOfTheOther) {
  StoreThreeBars();
  RecordingChart chart;
  DrawPower(chart, 1, 0);
  const ChartGrid& t = ResultCharts().BarChartTable;
  // W/m². Bar 1: other = 30 - 0 - 5 - 2 - 8 = 15. Bar 2: machines 10 / 2.5 = 4, other 11.
  ExpectRow(t, 1, "Bas", {0, 15, 8, 5, 2, 40, 10});
  ExpectRow(t, 2, "Kylmaskin", {4, 11, 8, 5, 2, 40, 0});
  ExpectRow(t, 3, "x", {0, 8, 1, 1, 0, 20, 0});

  popt().StaplesPropShowInternalElec = 0;
  DrawPower(chart, 1, 0);
  // Electricity = extra + el.
  ExpectRow(ResultCharts().BarChartTable, 1, "Bas", {32, 40, 10});

  // Power costs: detailed in kW of the building (W/m² x 1000 m² / 1000), then priced.
  popt().StaplesPropShowInternalElec = 1;
  popt().UsePowerCost = 1;
  popt().PowerCostElectr = 10;
  popt().PowerCostHeat = 1;
  popt().PowerCostCool = 2;
  DrawPower(chart, 1, 0);
  ExpectRow(ResultCharts().BarChartTable, 1, "Bas", {0, 150, 80, 50, 20, 40, 20});
}

TEST_F(BarChartsTest, FixedScalesAndTheUnstackedLayoutRebuildHeatingAndCooling) {
  StoreThreeBars();
  ProgramSettings& s = popt();
  s.StaplesPropEMax = 200;
  s.StaplesPropEMin = -10;
  s.StaplesPropELab = 4;
  s.StaplesPropETic = 2;
  s.StaplesPropPMax = 90;
  s.StaplesPropPMin = 0;
  s.StaplesPropPLab = 9;
  s.StaplesPropPTic = 3;
  s.StaplesPropStacking = false;
  RecordingChart chart;
  DrawEnergy(chart, 0, 1);
  EXPECT_EQ(chart.Scale(ChartAxis::Y), (ValueScale{false, 200, -10, 4, 2}));
  // The heating and cooling series come back with their captions and the table's values.
  ASSERT_EQ(chart.ColumnCount(), 7);
  chart.SetColumn(6);
  EXPECT_EQ(chart.ColumnLabel(), "Värme");
  chart.SetColumn(7);
  EXPECT_EQ(chart.ColumnLabel(), "Kyla");
  EXPECT_EQ(chart.Value(1, 6), 50);
  EXPECT_EQ(chart.Value(3, 6), 20);
  EXPECT_EQ(chart.Value(1, 7), 10);
  EXPECT_EQ(chart.Value(2, 5), 2);  // the electricity parts keep their values
  EXPECT_TRUE(chart.Stacking());

  DrawPower(chart, 0, 0);
  EXPECT_EQ(chart.Scale(ChartAxis::Y), (ValueScale{false, 90, 0, 9, 3}));

  // Black and white: the cooling series is plain white, the others black patterns on white.
  s.StaplesPropBW = true;
  DrawEnergy(chart, 1, 1);
  EXPECT_EQ(chart.Look(7), (SeriesLook{1, 16, 0, kWhite, 1, 1, 0}));
  EXPECT_EQ(chart.Look(6), (SeriesLook{2, 16, 0, kWhite, 1, 1, 0}));
  EXPECT_EQ(chart.Look(3), (SeriesLook{2, 14, 0, kWhite, 1, 1, 0}));
}

TEST_F(BarChartsTest, FigureTablesOfTheTextOutput) {
  StoreThreeBars();
  DrawEnergyFig();
  DrawPowerFig();
  const ResultChartTables& t = ResultCharts();
  EXPECT_EQ(t.FigureCaptions[0], "Energy");
  EXPECT_EQ(t.FigureCaptions[1], "Värme");
  EXPECT_EQ(t.FigureCaptions[6], "Belysningsel");
  EXPECT_EQ(t.FigureCaptions[7], "Power");
  EXPECT_EQ(t.FigureCaptions[10], "Kylmaskiner");
  EXPECT_EQ(t.FigureLabels[2], "Kylmaskin");
  EXPECT_EQ(t.FigureLabels[3], "");
  // Energy, kWh/m²: heating, cooling, machines, other (el - machines - fans - lighting), fans,
  // lighting. Bar 2: other = 30 - 4 - 5 - 8 = 13.
  const float energy2[] = {50, 0, 4, 13, 5, 8};
  for (int c = 1; c <= 6; ++c) EXPECT_NEAR(t.FigureValues[2][c], energy2[c - 1], 1e-5) << c;
  // Power, W/m², rows 8..13 in the same order; the extra electricity stays in the other:
  // 30 - 4 - 5 - 8 = 13.
  const float power2[] = {40, 0, 4, 13, 5, 8};
  for (int c = 8; c <= 13; ++c) EXPECT_NEAR(t.FigureValues[2][c], power2[c - 8], 1e-5) << c;
  EXPECT_EQ(t.FigureUnitText[1], EnergyUnitText(1.0));
  EXPECT_EQ(t.FigureUnitText[2], PowerUnitText(0.0));

  // Simple layout: each caption stands over its own row.
  popt().StaplesPropShowInternalElec = 0;
  DrawEnergyFig();
  DrawPowerFig();
  EXPECT_EQ(t.FigureCaptions[2], "Kyla");
  EXPECT_EQ(t.FigureCaptions[3], "El");
  EXPECT_EQ(t.FigureCaptions[4], "");
  EXPECT_EQ(t.FigureCaptions[9], "Kyla");
  EXPECT_EQ(t.FigureCaptions[10], "El");
  EXPECT_EQ(t.FigureCaptions[11], "");
  // Bar 1: heating, cooling (factor 1), electricity without the extra.
  const float simple1[] = {50, 10, 30, 0, 0, 0};
  for (int c = 1; c <= 6; ++c) EXPECT_NEAR(t.FigureValues[1][c], simple1[c - 1], 1e-5) << c;
  const float simplePower1[] = {40, 10, 30, 0, 0, 0};
  for (int c = 8; c <= 13; ++c) EXPECT_NEAR(t.FigureValues[1][c], simplePower1[c - 8], 1e-5) << c;
}

// With costs the split figures price the whole building's kWh and kW (Wh/m² x 1000 m² / 1000),
// so their unit is the plain currency; the simple figures stay per m² and say so.
TEST_F(BarChartsTest, CostFiguresNameTheUnitTheirValuesAreIn) {
  StoreThreeBars();
  ProgramSettings& s = popt();
  s.UseEnergyCost = 1;
  s.UsePowerCost = 1;
  s.EnergyCostSort = "kr";
  s.PowerCostSort = "kr";
  s.EnergyCostHeat = 0.5f;
  s.PowerCostHeat = 2;
  s.StaplesPropESort = 1;  // kWh/m²
  s.StaplesPropPSort = 0;  // W/m²
  const struct {
    Integer detailed;
    double heatCost, powerCost;
    const char* unit;
  } cases[] = {{1, 50000.0 * 1000 / 1000 * 0.5, 40.0 * 1000 / 1000 * 2, "kr"}, {0, 50.0 * 0.5, 40.0 * 2, "kr/m²"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.detailed);
    s.StaplesPropShowInternalElec = c.detailed;
    DrawEnergyFig();
    DrawPowerFig();
    const ResultChartTables& t = ResultCharts();
    EXPECT_NEAR(t.FigureValues[1][1], c.heatCost, 1e-3);
    EXPECT_NEAR(t.FigureValues[1][8], c.powerCost, 1e-3);
    EXPECT_EQ(t.FigureUnitText[1], c.unit);
    EXPECT_EQ(t.FigureUnitText[2], c.unit);
  }
}

class HeatProductionChartTest : public BarChartsTest {
 protected:
  void SetUp() override {
    BarChartsTest::SetUp();
    for (int i = 1; i <= 4; ++i) res_.Add("Graf", "OptionButton", i);
    const char* parts[] = {"Radiatorer", "Ventilation", "Tappvatten"};
    for (int p = 0; p < 3; ++p) res_.Add("PartLab", "Label", p).caption = parts[p];
    Primärenergi& supply = *MyPrimEnergy();
    PrimärEnergiUnits& boiler = test::AddSupplyUnit(supply);
    boiler.Name = "Panna";
    PrimärEnergiUnits& spare = test::AddSupplyUnit(supply);
    spare.Name = "Reserv";
    spare.Use = 0;
    PrimärEnergiUnits& district = test::AddSupplyUnit(supply);
    district.Name = "Fjärrvärme";
    // Produced heat (kind 2) and bought fuel (kind 3) of the three parts, kWh.
    const float produced[3][3] = {{1000, 2000, 500}, {0, 0, 0}, {3000, 0, 1000}};
    for (Integer u = 1; u <= 3; ++u)
      for (Integer p = 1; p <= 3; ++p) {
        supply.SetEnergy(0, p, 2, u, produced[u - 1][p - 1]);
        supply.SetEnergy(0, p, 3, u, produced[u - 1][p - 1] * 2);
      }
    district.Price.SetValue(0, 0.5f);
    district.Price.TaxeSystem = 1;
    district.Price.Taxa.Totalkostnad_Resultat = 8000;
    boiler.Price.SetValue(0, 0.25f);
  }
  MapFormAccess res_{"Res"};
};

TEST_F(HeatProductionChartTest, OneBarGroupPerUnitInUseAndTheTariffSharedOverTheParts) {
  res_.At(ControlId("Graf", 1)).value = -1;
  Integer type = 3;
  RecordingChart chart;
  appState().Ps_PerM2Index = 0;
  DrawPrimEnergy(res_, chart, 1, 0, type);
  EXPECT_EQ(type, 1);  // the option set wins over the type passed
  const ChartGrid& t = ResultCharts().BarChartTable;
  ASSERT_EQ(t.Rows(), 3);  // the spare unit is not in use
  EXPECT_EQ(ResultCharts().UnitRowCount, 2);
  EXPECT_EQ(t.At(0, 2).ToString(), "Ventilation");
  ExpectRow(t, 1, "Panna", {1000, 2000, 500});
  ExpectRow(t, 2, "Fjärrvärme", {3000, 0, 1000});
  EXPECT_EQ(chart.AxisTitle(ChartAxis::Y), "Producerad värme [kWh]");
  EXPECT_EQ(chart.ColumnCount(), 2);  // StaplesPropCool off: no hot-water series
  EXPECT_EQ(chart.Look(2), (SeriesLook{1, 16, 255, 8438015, 1, 1, 0}));
  EXPECT_EQ(chart.Look(1), (SeriesLook{1, 16, 255, 8454143, 1, 1, 0}));

  // Fuel cost per m²: the boiler's fixed price 0.25 x fuel (2 x produced) / 1000 m²; the
  // district heating's tariff total 8000 shared by its part costs 3000 : 0 : 1000.
  res_.At(ControlId("Graf", 1)).value = 0;
  res_.At(ControlId("Graf", 3)).value = -1;
  appState().Ps_PerM2Index = 1;
  popt().StaplesPropCool = true;
  DrawPrimEnergy(res_, chart, 1, 0, type);
  EXPECT_EQ(type, 3);
  ExpectRow(ResultCharts().BarChartTable, 1, "Panna", {0.5, 1, 0.25});
  ExpectRow(ResultCharts().BarChartTable, 2, "Fjärrvärme", {6, 0, 2});
  EXPECT_EQ(chart.AxisTitle(ChartAxis::Y), "Bränslekostnad [kr/m²]");
  EXPECT_EQ(chart.ColumnCount(), 3);

  // A fixed scale takes the power settings; black and white: hot water plain white.
  popt().StaplesPropPMax = 70;
  popt().StaplesPropPLab = 7;
  popt().StaplesPropEMax = 500;
  popt().StaplesPropBW = true;
  DrawPrimEnergy(res_, chart, 0, 0, type);
  EXPECT_EQ(chart.Scale(ChartAxis::Y).maximum, 70);
  EXPECT_EQ(chart.Scale(ChartAxis::Y).majorDivision, 7);
  EXPECT_EQ(chart.Look(3), (SeriesLook{1, 16, 0, kWhite, 1, 1, 0}));
  EXPECT_EQ(chart.Look(1), (SeriesLook{2, 13, 0, kWhite, 1, 1, 0}));
}

TEST_F(HeatProductionChartTest, TypeZeroDrawsNothingAndATariffWithoutCostsGivesZeros) {
  Integer type = 0;
  RecordingChart chart;
  chart.ClearLog();
  DrawPrimEnergy(res_, chart, 1, 0, type);
  EXPECT_TRUE(chart.Log().empty());
  EXPECT_EQ(ResultCharts().BarChartTable.Rows(), 3);  // the table is made all the same

  // Type 3 passed in and no option set: the fuel-cost chart; all part costs 0 under a tariff.
  Primärenergi& supply = *MyPrimEnergy();
  for (Integer p = 1; p <= 3; ++p) supply.SetEnergy(0, p, 3, 3, 0);
  type = 3;
  DrawPrimEnergy(res_, chart, 1, 0, type);
  ExpectRow(ResultCharts().BarChartTable, 2, "Fjärrvärme", {0, 0, 0});

  // Types outside 1..4 chart zeros under an empty title.
  type = 7;
  DrawPrimEnergy(res_, chart, 1, 0, type);
  ExpectRow(ResultCharts().BarChartTable, 1, "Panna", {0, 0, 0});
  EXPECT_EQ(chart.AxisTitle(ChartAxis::Y), "");
}

TEST(BarChartFigures, ThePointerOverTheFiguresHidesThePrintChoice) {
  MapFormAccess res("Res");
  res.Add("ViewPrint", "Frame");
  SifferRes_MouseMove(res);
  EXPECT_FALSE(res.Visible("ViewPrint"));
}

TEST_F(HeatProductionChartTest, TheRefreshDrawsInTheWindowsChartThroughItsLinks) {
  RecordingChart& chart = res_.AddChart("ChartEP");
  StoreThreeBars();
  InstallResultChartLinks();
  resultRefreshLinks().DrawPower(res_, 0, 0);
  EXPECT_EQ(chart.Value(2, 1), 4);  // bar 2's cooling machines, W/m²
  EXPECT_FALSE(chart.Scale(ChartAxis::Y).automatic);
  resultRefreshLinks().DrawEnergy(res_, 1, 1);
  EXPECT_EQ(chart.Value(1, 6), 50);  // bar 1's heating, kWh/m²
  resultRefreshLinks().DrawPrimEnergy(res_, 1, 1, 1);
  EXPECT_EQ(chart.RowCount(), 2);  // the two units in use
  EXPECT_EQ(chart.Value(2, 1), 3000);
  resultRefreshLinks() = {};
}

TEST(LegendSwatch, DrawsTheHatchOfItsPatternInTheMatchingLineColour) {
  const struct {
    int style, pattern;
    Long back;
    size_t lines;
    Long lineColour;
  } cases[] = {
      {2, 16, kLightRed, 61 + 61, MakeColour(255, 144, 144)},
      {2, 13, kLightGreen, 61, MakeColour(160, 255, 160)},
      {2, 14, kLightBlue, 61, MakeColour(144, 144, 255)},
      {2, 12, kLightGreen, 51, MakeColour(160, 255, 160)},
      {2, 11, kWhite, 51, 0},
      {2, 10, kLightGreen, 0, 0},
      {2, 7, kLightBlue, 0, 0},
      {1, 16, kLightRed, 0, 0},
  };
  for (const auto& c : cases) {
    RecordingCanvas box(600, 300);
    SetPattern_PB(box, static_cast<Integer>(c.style), static_cast<Integer>(c.pattern), 0, c.back);
    EXPECT_EQ(box.BackColor(), c.back);
    size_t lines = 0, filled = 0;
    for (const auto& op : box.Page().ops) {
      if (const auto* line = std::get_if<LineOp>(&op)) {
        ++lines;
        EXPECT_EQ(line->pen.colour, c.lineColour) << c.pattern;
      }
      if (std::holds_alternative<RectOp>(op)) ++filled;
    }
    EXPECT_EQ(lines, c.lines) << c.pattern;
    EXPECT_EQ(filled, c.lines > 0 ? 1u : 0u) << c.pattern;
  }
}

}  // namespace
}  // namespace bar_charts_test
}  // namespace qn7
