/*
 * Checks how the result table's rows are filled, from the year's result parts, from the heat
 * supply's maximum powers or from a stored bar. GetObject finds the part behind a row and sets the
 * price kind as a side effect, and set_2_rad then turns that part's figures into three captions
 * using the presentation mode, units and prices. Dataval_Click does this for the whole table,
 * including the net need rows, the description and the lock marker. The tests put known figures
 * into the shared program state and read the captions back.
 */
#include "results/window/result_window_rows.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "results/window/result_window_vars.h"
#include "results/window/res_form_fixture.h"

namespace qn7 {
namespace {

// Fixes the units, decimals and floor area, so that expected captions can be worked out by hand.
// With 100 m², a figure per m² in Wh or W becomes kWh or kW for the building when multiplied by
// 100 / 1000 = 0.1.
class ResultRowsTest : public test::ResFormTest {
 protected:
  void SetUp() override {
    ResFormTest::SetUp();
    ProgramSettings& s = popt();
    s.StaplesPropESort = 1;  // kWh/m²: Wh/m² / 1000
    s.StaplesPropPSort = 0;  // W/m² unchanged
    s.ResDecimals = 1;
    Bv().Bv_Totalyta = 100;
    // While the list of bars is hidden, the table shows the latest run. Tests that want a stored
    // bar make the list visible and select one.
    res.At("SERIE").visible = false;
  }
  // Index 0 holds the total, 1 the day and 2 the night, although the arguments come in the order
  // of the columns.
  static void SetEnergies(FysikalClass& part, double day, double night, double total) {
    part.SetEne(1, day);
    part.SetEne(2, night);
    part.SetEne(0, total);
  }
  // Uses the same indexes as the energies. The total is passed separately because the highest
  // power of the whole period is not the sum of day and night.
  static void SetMaxPowers(FysikalClass& part, double day, double night, double total) {
    part.SetMaxEff(1, day);
    part.SetMaxEff(2, night);
    part.SetMaxEff(0, total);
  }
  // GetObject is called for the same row because it also sets the price kind that set_2_rad uses
  // for costs. A part looked up earlier could be priced as another row's kind.
  void Fill(Integer row) { set_2_rad(res, kLatestRun, row, GetObject(row), 40); }
  std::string Figures(Integer row) const {
    return res.Caption({"Resdag_E", row}) + "|" + res.Caption({"Resnatt_E", row}) + "|" + res.Caption({"Restot_E", row});
  }
};

// Price kind 1 is heat, 2 electricity and 3 cooling, and parts that belong to neither heat nor
// electricity count as 3 too. The cases lie mostly at the edges of the row ranges, where a shifted
// limit would show.
TEST_F(ResultRowsTest, ComponentsAndPriceKindsOfTheRows) {
  struct Case {
    Integer row;
    ResultPart part;
    Integer kind;
  };
  const Case cases[] = {{0, ResultPart::HeatRad, 1},          {4, ResultPart::HeatHX, 1},
                        {5, ResultPart::CoolMachWaterEl, 2},  {11, ResultPart::ElTotal, 2},
                        {12, ResultPart::CoolMachWater, 3},   {16, ResultPart::PrimEnergy_Radiator, 3},
                        {20, ResultPart::PrimEnergy_SolarCollector, 3}, {21, ResultPart::BBR, 3},
                        {36, ResultPart::PersonPart, 3},      {38, ResultPart::CoolDistrict, 3},
                        {40, ResultPart::SolCellPart, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetObject(c.row), &YearResult().Part(c.part)) << c.row;
    EXPECT_EQ(ResVars().PriceKind, c.kind) << c.row;
  }
  // Sets the price kind to 1, so the loop can see that rows without a part leave it alone.
  GetObject(0);
  for (Integer row : {22, 35, 39, 41, 50}) {
    EXPECT_EQ(GetObject(row), nullptr) << row;
    EXPECT_EQ(ResVars().PriceKind, 1) << "a row without a component keeps the price kind";
  }
}

// Mode G picks energies for 1 and powers for 2. For 3 the choice passes to mode D, where 1 and 3
// give energies and 2 and 4 powers. In the cases with G 1 or 2, D stays at 1.
TEST_F(ResultRowsTest, FiguresByPresentationModeUnitsAndCosts) {
  SetEnergies(YearResult().HeatRad(), 12300, 2400, 14700);
  SetMaxPowers(YearResult().HeatRad(), 25.2, 3.1, 25.2);
  SetEnergies(YearResult().LightPart(), 1000, 500, 1500);
  SetEnergies(YearResult().PersonPart(), 1000, 0, 1000);
  struct Case {
    Long G, D;
    Long useEnergyCost;
    Integer row;
    const char* figures;
  };
  const Case cases[] = {
      {1, 1, 0, 0, "12.3|2.4|14.7"},  // kWh/m²
      {2, 1, 0, 0, "25.2|3.1|25.2"},  // maximum powers in W/m²
      {3, 1, 0, 0, "12.3|2.4|14.7"},  // duration view, energy figures
      {3, 3, 0, 0, "12.3|2.4|14.7"},
      {3, 2, 0, 0, "25.2|3.1|25.2"},  // duration view, power figures
      {3, 4, 0, 0, "25.2|3.1|25.2"},
      // Costs: kWh of the whole building (x 100 m² / 1000) times the price of the row's kind.
      {1, 1, 1, 0, "615.0|120.0|735.0"},   // heat 0.5
      {1, 1, 1, 7, "200.0|100.0|300.0"},   // electricity 2
      {1, 1, 1, 36, "300.0|0.0|300.0"},    // free energy counts as cooling: 3
  };
  // Worked through for row 0: 12300 Wh/m² x 100 m² / 1000 = 1230 kWh, and at 0.5 that is 615.0.
  // The three prices differ, so a wrong price kind gives a wrong figure.
  popt().EnergyCostHeat = 0.5f;
  popt().EnergyCostElectr = 2.0f;
  popt().EnergyCostCool = 3.0f;
  for (const Case& c : cases) {
    popt().Precentation_Mode_G = c.G;
    popt().Precentation_Mode_D = c.D;
    popt().UseEnergyCost = c.useEnergyCost;
    Fill(c.row);
    EXPECT_EQ(Figures(c.row), c.figures) << "G " << c.G << " D " << c.D << " row " << c.row;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(ResultRowsTest, PowerCostsAreKilowattsOfTheBuildingTimesThePowerPrice) {
  SetMaxPowers(YearResult().HeatRad(), 20, 10, 30);  // W/m²
  popt().Precentation_Mode_G = 2;
  popt().UsePowerCost = 1;
  popt().PowerCostHeat = 4;
  Fill(0);
  // 20 W/m² x 100 m² / 1000 = 2 kW, x 4 = 8.
  EXPECT_EQ(Figures(0), "8.0|4.0|12.0");
}

// Rows 16 and 19 read their powers from the supply's table, whose first index is the period and
// the second the use. Row 16 takes use 1 and row 19 takes use 0.
TEST_F(ResultRowsTest, SupplyRowsTakeTheirPowersFromTheHeatSupply) {
  popt().Precentation_Mode_G = 2;
  // These figures must not appear. A row 16 showing 99.0 would mean that the part was read instead
  // of the supply.
  SetMaxPowers(YearResult().PrimEnergy_Radiator(), 99, 99, 99);
  SetMaxPowers(YearResult().PrimEnergy_SolarCollector(), 7, 8, 9);
  Primärenergi& supply = *MyPrimEnergy();
  supply.MaxPower_Tot(1, 1) = 40;  // day, radiators
  supply.MaxPower_Tot(2, 1) = 30;
  supply.MaxPower_Tot(0, 1) = 50;
  supply.MaxPower_Tot(0, 0) = 77;  // all uses
  Fill(16);
  EXPECT_EQ(Figures(16), "40.0|30.0|50.0");
  Fill(19);
  EXPECT_EQ(res.Caption({"Restot_E", 19}), "77.0");
  Fill(20);  // the solar collector keeps its own component
  EXPECT_EQ(Figures(20), "7.0|8.0|9.0");
}

// An unknown mode gives one message naming the value, and the row is still filled, with powers, so
// the table is not left with old figures.
TEST_F(ResultRowsTest, UnknownPresentationModeIsReportedAndShownAsPowers) {
  popt().Precentation_Mode_G = 5;
  SetMaxPowers(YearResult().HeatRad(), 1, 2, 3);
  Fill(0);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Error in RES.Set_2_Rad-step 25 Precentation_Mode_G=5");
  EXPECT_EQ(Figures(0), "1.0|2.0|3.0");
}

// The three energy slots of this part hold something else than energies: slot 1 the number shown
// without decimals, slot 2 the requirement and slot 0 the building's level. They are not divided
// by 1000, so 90 reads "90.0". A level equal to the requirement already gets the red colours, so
// the comparison is strict.
TEST_F(ResultRowsTest, RegulationRowIsGreenOnlyBelowTheRequirement) {
  struct Case {
    double requirement, level;
    const char* levelText;
    std::int32_t labels, shape;
  };
  const Case cases[] = {{90, 80, "80.0", 0x008000, 0xC0FFC0},
                        {90, 90, "90.0", 0x0000FF, 0x8080FF},
                        {90, 95.5, "95.5", 0x0000FF, 0x8080FF}};
  for (const Case& c : cases) {
    FysikalClass& bbr = YearResult().BBR();
    bbr.SetEne(1, 2022);
    bbr.SetEne(2, c.requirement);
    bbr.SetEne(0, c.level);
    popt().Precentation_Mode_G = 1;
    set_2_rad(res, 3, kRegulationRow, GetObject(kRegulationRow), 40);  // a stored bar: still the latest run
    EXPECT_EQ(res.Caption({"Resdag_E", 21}), "2022");
    EXPECT_EQ(res.Caption({"Resnatt_E", 21}), "90.0");
    EXPECT_EQ(res.Caption({"Restot_E", 21}), c.levelText);
    for (const char* n : {"Resdag_E", "Resnatt_E", "Restot_E", "Desc_E"})
      EXPECT_EQ(res.BackColor({n, 21}), c.labels) << n << " level " << c.level;
    EXPECT_EQ(res.LookOf("BBRShape").fillColor, c.shape) << c.level;
  }
}

// List index 1 means bar 2, since bars count from 1 in the list. In the store, columns 4, 5 and 6
// hold day, night and total, so 3000, 1000 and 4000 Wh/m² read "3.0|1.0|4.0".
TEST_F(ResultRowsTest, StoredBarSelectedInTheListIsShown) {
  popt().Precentation_Mode_G = 1;
  popt().ShowBuildingNetNeed = 1;
  // The latest run gets figures that would read 99.0, so showing it instead of the selected bar
  // would be noticed.
  SetEnergies(YearResult().TotalHeat(), 99000, 99000, 99000);
  for (const char* name : {"A", "B", "C"}) res.AddItem("SERIE", name);
  res.At("SERIE").visible = true;
  res.At("SERIE").listIndex = 1;  // bar 2
  ResultBars().SetStoredDataMem(3, 2, 4, 3000);
  ResultBars().SetStoredDataMem(3, 2, 5, 1000);
  ResultBars().SetStoredDataMem(3, 2, 6, 4000);
  ResultBars().SetStoredDataMem(16, 2, 6, 8000);  // net row 0 reads memory row 16
  Dataval_Click(res, 0);
  EXPECT_EQ(Figures(3), "3.0|1.0|4.0");
  EXPECT_EQ(res.Caption({"Restot_N", 0}), "8");  // no decimals: nothing sets NrOfDecimals
  // Index -1 plus 1 gives bar 0, where this test has stored nothing, so the row reads zeros and
  // not the figures of the last shown bar.
  res.At("SERIE").listIndex = -1;  // nothing selected: bar 0
  Dataval_Click(res, 0);
  EXPECT_EQ(Figures(3), "0.0|0.0|0.0");
}

// D = 4 makes the ordinary rows show powers, yet the net need rows keep showing energies: 3000
// Wh/m² reads "3". The net need panel and the supply panel are not shown together, and the value 2
// switches the net need off.
TEST_F(ResultRowsTest, NetNeedShowsEnergiesInTheDurationViewAndHidesWhenSwitchedOff) {
  popt().Precentation_Mode_G = 3;
  popt().Precentation_Mode_D = 4;
  popt().ShowBuildingNetNeed = 1;
  SetEnergies(YearResult().BuildingCool(), 3000, 1000, 4000);
  SetEnergies(YearResult().BuildingHeat(), 2000, 0, 2000);
  SetMaxPowers(YearResult().HeatRad(), 5, 6, 7);
  Dataval_Click(res, 0);
  EXPECT_EQ(Figures(0), "5.0|6.0|7.0");
  EXPECT_EQ(res.Caption({"Resdag_N", 0}), "3");
  EXPECT_EQ(res.Caption({"Restot_N", 1}), "2");
  EXPECT_TRUE(res.Visible("BuildingNetNeed"));
  EXPECT_FALSE(res.Visible("EnergySupplyInSiff"));
  popt().ShowBuildingNetNeed = 2;
  Dataval_Click(res, 0);
  EXPECT_FALSE(res.Visible("BuildingNetNeed"));
  EXPECT_FALSE(res.Visible("BuildingNetNeedLabel"));
}

// The selected bar lies outside the store, so the fill fails on its first row. The failure ends in
// one message box and the caption already there stays.
TEST_F(ResultRowsTest, AFailingFillIsReportedAndKeepsTheRowsBefore) {
  test::SetTexts({1307});
  popt().Precentation_Mode_G = 1;
  for (int i = 0; i < 30; ++i) res.AddItem("SERIE", "x");
  res.At("SERIE").visible = true;
  res.At("SERIE").listIndex = 29;  // bar 30: outside the store's bars 0..25
  res.SetCaption({"Restot_E", 0}, "old");
  Dataval_Click(res, 0);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "ResSiff-dataval");
  // A result of 0 from rfind with start position 0 means that the prompt begins with the text.
  // What follows it is left open.
  EXPECT_EQ(boxes.Records()[0].prompt.rfind("T1307", 0), 0u);
  EXPECT_EQ(res.Caption({"Restot_E", 0}), "old");
}

// The description depends on the energy unit and on the cost switch. Units 0, 1 and 3 give the
// text for figures per m², and 4 and 5 the one for the whole building. Costs give the latter even
// with unit 1, because they are worked out for the building.
TEST_F(ResultRowsTest, LockMarkerAndDescription) {
  test::SetTexts({2881, 2884});
  popt().Precentation_Mode_G = 1;
  appState().Ps_PowerDimFixed = 1;
  // The description names what the energies are: per m² in kWh/m², the whole building's in kWh and
  // as costs.
  const struct {
    Long unit;
    Long useCost;
    const char* description;
  } cases[] = {{1, 0, "T2881"}, {0, 0, "T2881"}, {3, 0, "T2881"}, {4, 0, "T2884"}, {5, 0, "T2884"}, {1, 1, "T2884"}};
  for (const auto& c : cases) {
    popt().StaplesPropESort = c.unit;
    popt().UseEnergyCost = c.useCost;
    Dataval_Click(res, 0);
    EXPECT_EQ(res.Caption("Description"), c.description) << c.unit << " " << c.useCost;
  }
  popt().StaplesPropESort = 1;
  popt().UseEnergyCost = 0;
  Dataval_Click(res, 0);
  EXPECT_TRUE(res.Visible("Lockp"));
  appState().Ps_PowerDimFixed = 0;
  // The marker is refreshed by this handler as well as by Dataval_Click, so clearing the setting
  // takes effect on the next click of either.
  dataval21_Click(res, 0);
  EXPECT_FALSE(res.Visible("Lockp"));
}

// Some rows join two texts with a carriage return. Rows without a text of their own, here 16, 21,
// 25 and 40, fall back to text 302.
TEST_F(ResultRowsTest, RowHelpTexts) {
  test::SetTexts({7046, 2907, 3230, 2912, 2902, 302, 7597});
  res.LookOf("HelpMenu").height = 2000;
  struct Case {
    Integer row;
    const char* text;
  };
  const Case cases[] = {{0, "T2907\rT3230"}, {2, "T2912"}, {13, "T2902\rT3230"}, {36, "T7597"},
                        {16, "T302"},        {21, "T302"}, {40, "T302"},         {25, "T302"}};
  for (const Case& c : cases) {
    ShowRowHelp(res, c.row);
    EXPECT_EQ(res.Caption({"HelpText", 0}), c.text) << c.row;
  }
  EXPECT_EQ(res.Caption({"HelpText", 1}), "T7046");
  // The menu stands one and a half times its own height above 10000: with a height of 2000 its top
  // is at 7000.
  EXPECT_DOUBLE_EQ(res.Top("HelpMenu"), 10000 - 1.5 * 2000);
  EXPECT_TRUE(res.Visible("HelpMenu"));
  // The menu is brought to the front once per call, and the loop makes eight calls.
  EXPECT_EQ(res.LookOf("HelpMenu").frontCount, 8);
}

}  // namespace
}  // namespace qn7
