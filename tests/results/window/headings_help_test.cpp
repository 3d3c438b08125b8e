/*
 * Checks the texts the result window builds from its settings and results: headings with a
 * bracketed unit or cost, the explanation box beside a figure, and the tab-separated table text.
 * The fixtures build on a map-backed form, and each one first lets the base reset the program-wide
 * state and then puts in its own settings and figures. Language texts read "T" and their number,
 * so an expected string tells which text was picked. The handlers read the settings, the year's
 * results and the stored bars directly, so a test changes those and calls the handler again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "results/window/headings.h"
#include "results/window/help_box.h"
#include "results/window/res_form_fixture.h"
#include "results/window/result_table_text.h"
#include "results/window/result_window_vars.h"

namespace qn7 {
namespace {

class HeadingsTest : public test::ResFormTest {
 protected:
  void SetUp() override {
    ResFormTest::SetUp();
    test::SetTexts({7024, 7027, 2871, 7023, 7025, 2875});
    ProgramSettings& s = popt();
    // The four sort texts all differ, so the brackets reveal which setting was used.
    s.StaplesPropESortText = "E";
    s.StaplesPropPSortText = "P";
    s.EnergyCostSort = "kr";
    s.PowerCostSort = "kr/kW";
  }
};

// Mode1 1 means energy; 2 and the other values tried (0, -1, 4) give power. Mode2 0 is the chart
// title, and 1 or 3 the figures' heading. With the energy cost switch on and its table switch off,
// the title reads "T7027 [kr]" but the figures' heading stays "T2871 [E]".
TEST_F(HeadingsTest, QuantityTextAndBracketedUnitOrCost) {
  struct Case {
    Long energyCost, energyTable, powerCost, powerTable;
    Integer Mode1, Mode2;
    const char* heading;
    const char* sort;
  };
  const Case cases[] = {
      {0, 1, 0, 1, 1, 0, "T7024 [E]", "E"},
      {0, 1, 0, 1, 1, 1, "T2871 [E]", "E"},
      {0, 1, 0, 1, 2, 0, "T7023 [P]", "P"},
      {0, 1, 0, 1, 2, 1, "T2875 [P]", "P"},
      // The chart title switches to cost on the cost switch alone, the figures' heading needs
      // the table switch too.
      {1, 0, 0, 1, 1, 0, "T7027 [kr]", "kr"},
      {1, 0, 0, 1, 1, 1, "T2871 [E]", "E"},
      {1, 1, 0, 1, 1, 1, "T7027 [kr]", "kr"},
      {0, 1, 1, 0, 2, 0, "T7025 [kr/kW]", "kr/kW"},
      {0, 1, 1, 0, 2, 3, "T2875 [P]", "P"},
      {0, 1, 1, 1, 0, 1, "T7025 [kr/kW]", "kr/kW"},
      {0, 1, 1, 1, -1, 1, "T7025 [kr/kW]", "kr/kW"},
      {0, 1, 1, 1, 4, 1, "T7025 [kr/kW]", "kr/kW"},
  };
  for (const Case& c : cases) {
    ProgramSettings& s = popt();
    s.UseEnergyCost = c.energyCost;
    s.UseEnergyCostTable = c.energyTable;
    s.UsePowerCost = c.powerCost;
    s.UsePowerCostTable = c.powerTable;
    EXPECT_EQ(HeadWithSort(c.Mode1, c.Mode2), c.heading) << c.Mode1 << "," << c.Mode2;
    EXPECT_EQ(GetSortText(c.Mode1, c.Mode2), c.sort) << c.Mode1 << "," << c.Mode2;
  }
}

// Button 1 explains with text 2905 and button 0 with 2906, both followed by 3230 on a new line.
// The panel is also brought to the front, and it closes from its cancel button as well as from a
// click on the panel itself.
TEST_F(HeadingsTest, NetNeedHelpPanel) {
  test::SetTexts({7046, 2905, 2906, 3230});
  res.At("HelpMenu").visible = false;
  Help_N_Click(res, 1);
  EXPECT_EQ(res.Caption({"HelpText", 0}), "T2905\rT3230");
  EXPECT_EQ(res.Caption({"HelpText", 1}), "T7046");
  EXPECT_TRUE(res.Visible("HelpMenu"));
  EXPECT_EQ(res.LookOf("HelpMenu").frontCount, 1);
  Help_N_Click(res, 0);
  EXPECT_EQ(res.Caption({"HelpText", 0}), "T2906\rT3230");
  HelpCancel_Click(res);
  EXPECT_FALSE(res.Visible("HelpMenu"));
  Help_N_Click(res, 0);
  HelpMenu_Click(res);
  EXPECT_FALSE(res.Visible("HelpMenu"));
}

class HelpBoxTest : public test::ResFormTest {
 protected:
  void SetUp() override {
    ResFormTest::SetUp();
    popt().StaplesPropESort = 1;
    popt().StaplesPropPSort = 0;
    popt().Precentation_Mode_G = 1;
    popt().Precentation_Mode_D = 1;
    Bv().Bv_Totalyta = 100;
    ResVars().BarUnitText = "u";
    // With the series list hidden the box explains the latest run, not a stored bar.
    res.At("SERIE").visible = false;
    res.LookOf("Full_text_box").width = 1500;
    for (const char* n : {"Restot_E", "Resdag_E", "Resnatt_E"}) {
      res.LookOf({n, 3}).top = 1260;
      res.LookOf({n, 3}).width = 800;
    }
    // The columns stand in the order day, night, total, while their indexes are 1, 2 and 0. The
    // different lefts let a test see which label the box was placed against.
    res.LookOf({"Resdag_E", 3}).left = 2000;
    res.LookOf({"Resnatt_E", 3}).left = 3000;
    res.LookOf({"Restot_E", 3}).left = 4000;
    res.SetBackColor({"Restot_E", 3}, 0x00C0C0C0);
    YearResult().TotalHeat().SetEne(0, 12345);
    YearResult().TotalHeat().SetEne(1, 2000);
    YearResult().TotalHeat().SetMaxEff(0, 12.5);
  }
};

// For the total and the night the box ends where the label begins (4000 - 1500 = 2500) and its
// text is right-aligned. For the day it starts where the label ends (2000 + 800 = 2800) and is
// left-aligned. The last argument reaches neither caption.
TEST_F(HelpBoxTest, LatestRunFigureInThreeDecimalsBesideTheLabel) {
  ShowFulltext(res, 0, 3, "ignored");
  EXPECT_EQ(res.Caption({"Full_text", 0}), "12.345 u");  // 12345 Wh/m² in kWh/m²
  EXPECT_EQ(res.Caption({"Full_text", 1}), "");
  EXPECT_EQ(res.BackColor("Full_text_box"), 0x00C0C0C0);
  EXPECT_DOUBLE_EQ(res.Left("Full_text_box"), 4000 - 1500);
  EXPECT_DOUBLE_EQ(res.Top("Full_text_box"), 1260);
  EXPECT_EQ(res.Alignment({"Full_text", 0}), kAlignRight);
  EXPECT_TRUE(res.Visible("Full_text_box"));

  ShowFulltext(res, 1, 3, "");
  EXPECT_EQ(res.Caption({"Full_text", 0}), "2.000 u");
  EXPECT_DOUBLE_EQ(res.Left("Full_text_box"), 2000 + 800);
  EXPECT_EQ(res.Alignment({"Full_text", 1}), kAlignLeft);

  ShowFulltext(res, 2, 3, "");
  EXPECT_DOUBLE_EQ(res.Left("Full_text_box"), 3000 - 1500);
  EXPECT_EQ(res.Alignment({"Full_text", 0}), kAlignRight);
}

// Presentation mode 2 gives the power whatever the figures show; in mode 3 the display mode
// decides, 4 for power and 3 for energy. The power 12.5 is not divided by 1000 as the energy is.
TEST_F(HelpBoxTest, PowersInThePowerViewAndWithPowerFigures) {
  popt().Precentation_Mode_G = 2;
  EXPECT_EQ(ActText(res, 0, 3), "12.500 u");
  popt().Precentation_Mode_G = 3;
  popt().Precentation_Mode_D = 4;
  EXPECT_EQ(ActText(res, 0, 3), "12.500 u");
  popt().Precentation_Mode_D = 3;
  EXPECT_EQ(ActText(res, 0, 3), "12.345 u");
}

TEST_F(HelpBoxTest, RowsWithoutAnExplanationGiveAnEmptyWhiteBox) {
  for (Integer row : {20, 21, 38}) {
    EXPECT_EQ(ActText(res, 0, row), "") << row;
    EXPECT_EQ(res.BackColor("Full_text_box"), 0x00FFFFFF) << row;
  }
  // Row 47 gets its label here and takes its figure from BuildingHeat: 5000 becomes 5.000.
  res.Add("Restot_E", "Label", 47);
  YearResult().BuildingHeat().SetEne(0, 5000);
  EXPECT_EQ(ActText(res, 0, 47), "5.000 u");
}

// A visible series list with a selected line switches the box to the stored bar, list index 0
// being bar 1. The latest run's 12345 must then not appear.
TEST_F(HelpBoxTest, StoredBarWithItsFigurePerSquareMetre) {
  res.AddItem("SERIE", "A");
  res.AddItem("SERIE", "B");
  res.At("SERIE").visible = true;
  res.At("SERIE").listIndex = 0;  // bar 1
  ResultBars().SetStoredDataMem(3, 1, 6, 5000);
  ShowFulltext(res, 0, 3, "");
  EXPECT_EQ(res.Caption({"Full_text", 0}), "5.000 u");
  EXPECT_EQ(res.Caption({"Full_text", 1}), "50.000 u");  // 5 / 100 m² x 1000
  // An area of 0 gives 0.000 instead of a division by zero.
  Bv().Bv_Totalyta = 0;
  ShowFulltext(res, 0, 3, "");
  EXPECT_EQ(res.Caption({"Full_text", 1}), "0.000 u");
}

// The switch governs only whether the box shows; its text is still worked out.
TEST_F(HelpBoxTest, SwitchedOffTheBoxIsFilledButHidden) {
  appState().HelpBoxSwitches[1] = false;
  ShowFulltext(res, 0, 3, "");
  EXPECT_EQ(res.Caption({"Full_text", 0}), "12.345 u");
  EXPECT_FALSE(res.Visible("Full_text_box"));
}

class TableTextTest : public test::ResFormTest {
 protected:
  void SetUp() override {
    ResFormTest::SetUp();
    test::SetTexts({2913, 2914, 2875, 481, 480, 2876, 2871});
    ProgramSettings& s = popt();
    s.StaplesPropPSort = 0;
    s.StaplesPropPSortText = "W/m²";
    s.StaplesPropESortText = "kWh/m²,Year";
    s.ResDecimals = 1;
    res.SetCaption({"Text1", 0}, "Kontor");
    res.SetCaption({"Text2", 0}, "Typhus");
    // Each row caption carries its row number, so the expected text also fixes the order of the
    // rows.
    for (Integer row = 0; row <= 11; ++row) res.SetCaption({"Desc_E", row}, "R" + std::to_string(row));
    FysikalClass& cool = YearResult().CoolMachWaterEl();  // row 5, electricity
    // Index 1 is the day, 2 the night and 0 the total, but the text prints them as day, night,
    // total.
    cool.SetEff(1, 1.5);
    cool.SetEff(2, 0.5);
    cool.SetEff(0, 2);
    cool.SetMaxEff(0, 99);  // the window's rows show these; the text does not
    YearResult().HeatRad().SetEff(0, 10);  // row 0, heat
  }
  // One table line: caption, three figures and the power unit, ended by a lone carriage return.
  static std::string Row(const char* caption, const char* day, const char* night, const char* total) {
    return std::string(caption) + "\t" + day + "\t" + night + "\t" + total + "\tW/m²\r";
  }
};

// Rows 5 to 11 come first and rows 0 to 4 after them. The energy heading closes the text with no
// figures below it, and its sort text keeps its comma.
TEST_F(TableTextTest, PowersOfTheElectricityAndHeatRows) {
  const std::string expected = "T2913Kontor\tT2914Typhus\r"
                               "\tT2875 W/m²\r"
                               "\tT481\tT480\tT2876\r" +
                               Row("R5", "1.5", "0.5", "2.0") + Row("R6", "0.0", "0.0", "0.0") +
                               Row("R7", "0.0", "0.0", "0.0") + Row("R8", "0.0", "0.0", "0.0") +
                               Row("R9", "0.0", "0.0", "0.0") + Row("R10", "0.0", "0.0", "0.0") +
                               Row("R11", "0.0", "0.0", "0.0") + Row("R0", "0.0", "0.0", "10.0") +
                               Row("R1", "0.0", "0.0", "0.0") + Row("R2", "0.0", "0.0", "0.0") +
                               Row("R3", "0.0", "0.0", "0.0") + Row("R4", "0.0", "0.0", "0.0") +
                               "\r"
                               "\tT2871 kWh/m²,Year\r";
  popt().UsePowerCost = 1;  // the window's switches are not consulted
  EXPECT_EQ(OUT_Text(res), expected);
}

// The trigger is the energy cost sort, although powers are priced. Row 5 uses the electricity
// price, 1.5 x 3 = 4.5, and not the 100 for cooling; row 0 uses the heat price, 10 x 2 = 20. The
// unit column still reads W/m².
TEST_F(TableTextTest, PowerPricesApplyWhenAnEnergyCostSortIsChosen) {
  ProgramSettings& s = popt();
  s.EnergyCostSort = "kr";
  s.PowerCostHeat = 2;
  s.PowerCostElectr = 3;
  s.PowerCostCool = 100;
  const std::string text = OUT_Text(res);
  EXPECT_NE(text.find(Row("R5", "4.5", "1.5", "6.0")), std::string::npos) << text;
  EXPECT_NE(text.find(Row("R0", "0.0", "0.0", "20.0")), std::string::npos) << text;
}

TEST_F(TableTextTest, AlwaysTheLatestRunInSeventeenLines) {
  res.AddItem("SERIE", "A");
  res.At("SERIE").visible = true;
  res.At("SERIE").listIndex = 0;
  // A stored figure for row 5 of the selected bar, which the text must pass over.
  ResultBars().SetStoredDataMem(5, 1, 3, 1234);
  const std::string text = OUT_Text(res);
  EXPECT_NE(text.find(Row("R5", "1.5", "0.5", "2.0")), std::string::npos);
  // Three heading lines, twelve rows, an empty line and the energy heading make 17.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 17);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.back(), '\r');
}

}  // namespace
}  // namespace qn7
