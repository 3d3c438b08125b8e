#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/investment/total_analys_calcyl_class.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The calculation window as the panel sees it: numbers per measure as value controls, the
// options panel's boxes, the ten rows, the totals labels and the row names.
class InvestmentPanelTest : public test::StateTest {
 protected:
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  MapFormLayout w{"Calcyl"};
  TotalAnalysCalcylClass calc;
  int preSorts = 0;

  void SetUp() override {
    test::StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    w.Add("Nro", "TextBox").text = "0";
    const char* numbers[] = {"MyKost",       "MyBruk",     "MyTBesp",     "MyTBespKvot",  "TA.MyNuKost",
                             "MyVBesp",      "MyEBesp",    "MyOBesp",     "MyVBespkWh",   "MyEBespkWh",
                             "MyVBespkWhM2", "MyEBespkWhM2", "MyProc",    "MyProcAccA",   "MyProcAccN",
                             "MyProcS",      "MyDelAct"};
    for (const char* name : numbers) {
      for (int i = 0; i < 12; ++i) w.Add(name, "Number", i);
    }
    for (int i = 0; i < 12; ++i) {
      w.Add("names", "Label", i);
      w.LookOf({"names", i}).top = 400.0 + 250.0 * i;
      w.Add("DelAct", "CheckBox", i);
    }
    for (int i = 0; i < 10; ++i) {
      w.Add("besp", "Label", i);
      w.Add("LV", "Label", i);
      w.Add("LVX", "Label", i);
      w.Add("Totals", "Label", i);
    }
    for (int k = 0; k < 3; ++k) {
      w.Add("DRK", "CheckBox", k);
      w.Add("DRKF", "PictureBox", k);
    }
    w.Add("Antal_brukstider", "Label");
    for (const char* box : {"OptionVALUE.Autoscale", "OptionVALUE.UseLiftimeColor", "OptionVALUE.MsX0",
                            "OptionVALUE.MsP0", "OptionVALUE.MsX1", "OptionVALUE.MsP1", "OptionVALUE.TotalMode"}) {
      w.Add(box, "TextBox");
    }
    w.At("OptionVALUE.Autoscale").text = "1";
    w.Add("VPrim", "OptionButton", 0);
    w.Add("VPrim", "OptionButton", 1);
    w.Add("ResetError", "CommandButton").enabled = false;
    w.Add("MeanLifeTime", "TextBox");
    w.Add("Command3", "CommandButton");
    w.Add("ebespSortIn", "ComboBox", 0).items = {"Kr", "kWh"};
    w.Add("ebespSortIn", "ComboBox", 1).items = {"Kr", "kWh"};
    w.Add("SOEBespData", "Number", 0);
    w.Add("SOEBespData", "Number", 1);
    w.Add("SortLabel", "Label", 3);
    w.Add("SortLabel", "Label", 4);
    TotalAnalysCalcylClass::WindowHooks hooks;
    hooks.PreSortCalc = [this] { ++preSorts; };
    calc.SetWindow(&w, hooks);
    calc.CFB = 1.0f;
    calc.CFC = 1.0f;
  }

  void Measures(const std::vector<double>& lives) {
    w.At("Nro").text = std::to_string(lives.size());
    for (std::size_t i = 0; i < lives.size(); ++i) w.At({"MyBruk", static_cast<int>(i)}).value = lives[i];
  }
};

TEST_F(InvestmentPanelTest, NoMeasuresWarnsOnceUntilARefreshWithMeasures) {
  ScriptedMessageBoxes boxes;
  calc.Autos_Click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Antalet åtgärder är fel: ange minst en åtgärd.");
  EXPECT_TRUE(calc.CalcError);
  EXPECT_TRUE(w.At("ResetError").enabled);
  calc.Autos_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(preSorts, 0);
  // A refresh with measures clears the state without a message.
  Measures({20});
  calc.Autos_Click();
  EXPECT_FALSE(calc.CalcError);
  EXPECT_EQ(preSorts, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  // Without measures again: the warning once more.
  w.At("Nro").text = "0";
  calc.Autos_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
}

TEST_F(InvestmentPanelTest, LifeTimeGroups) {
  struct Case {
    std::vector<double> lives;
    int count;
    std::vector<float> groups;
  };
  const Case cases[] = {
      {{20, 20, 30}, 2, {20, 30}},
      {{10, 15, 20, 25}, 3, {10, 15, 25}},  // a fourth life takes the third place
      {{1, 0.5}, 2, {1, 1}},                // raised to 1 after the comparison: 1 enters twice
      {{0.5, 30}, 2, {0.5f, 30}},           // the first is taken as it is
      {{40}, 1, {40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first life " << c.lives[0] << ", " << c.lives.size() << " measures");
    Measures(c.lives);
    calc.Autos_Click();
    ASSERT_EQ(calc.LifeTimeCountNow(), c.count);
    for (int k = 0; k < c.count; ++k) EXPECT_EQ(calc.LifeTime(k + 1), c.groups[k]) << k;
    EXPECT_EQ(w.At("Antal_brukstider").visible, c.count > 1);
    EXPECT_EQ(w.At("Antal_brukstider").caption, "Antal brukstider = " + std::to_string(c.count));
    EXPECT_EQ(w.At({"DRK", 1}).visible, c.count > 1);
    EXPECT_EQ(w.At({"DRKF", 0}).visible, c.count > 1);
    EXPECT_EQ(w.At({"DRK", 2}).visible, c.count > 2);
    EXPECT_EQ(w.At({"DRKF", 2}).visible, c.count > 2);
    EXPECT_EQ(w.At("OptionVALUE.UseLiftimeColor").text, c.count > 1 ? "1" : "0");
  }
  Measures({20, 20, 30});
  calc.Autos_Click();
  EXPECT_EQ(w.At({"DRK", 1}).caption, "Kurva för 30 år");
  // A number of years takes the plural ("years"), not the unit word of "kr/year".
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  calc.Autos_Click();
  EXPECT_EQ(w.At({"DRK", 1}).caption, "Curve for 30 years");
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  Measures({1, 0.5});
  calc.Autos_Click();
  EXPECT_EQ(w.At({"MyBruk", 1}).value, 1.0);
}

// Axis maxima: the next multiple of the sum's power of ten above it, that power the step.
// Costs are entered in thousands (SOKost multiplies by 1000) and weighted by CFC.
TEST_F(InvestmentPanelTest, AxisScalesAndMeanLife) {
  Measures({10, 30});
  w.At({"MyTBesp", 0}).value = 3000;
  w.At({"MyTBesp", 1}).value = 456;
  w.At({"MyKost", 0}).value = 1;    // 1000 kr
  w.At({"MyKost", 1}).value = 3;    // 3000 kr
  calc.Autos_Click();
  EXPECT_EQ(w.At("OptionVALUE.MsX1").text, "4000");
  EXPECT_EQ(w.At("OptionVALUE.MsP1").text, "1000");
  EXPECT_EQ(w.At("OptionVALUE.MsX0").text, "5000");
  EXPECT_EQ(w.At("OptionVALUE.MsP0").text, "1000");
  // (1000 x 10 + 3000 x 30) / 4000 = 25 years.
  EXPECT_EQ(w.At("MeanLifeTime").text, "25");

  // A sum of 0.5 gives 0.6 and 0.1; nothing at all gives 1 and 0.1, and no mean life.
  w.At({"MyTBesp", 0}).value = 0.25;
  w.At({"MyTBesp", 1}).value = 0.25;
  calc.CFC = 0.0f;
  calc.Autos_Click();
  EXPECT_EQ(w.At("OptionVALUE.MsX1").text, "0,6");
  EXPECT_EQ(w.At("OptionVALUE.MsP1").text, "0,1");
  EXPECT_EQ(w.At("OptionVALUE.MsX0").text, "1");
  EXPECT_EQ(w.At("OptionVALUE.MsP0").text, "0,1");
  EXPECT_EQ(w.At("MeanLifeTime").text, "0");
}

// A step that saves nothing and a set of steps that saves nothing never repay: the rows and the
// totals say so, as the analysis's rows do, in the window's language; a loss keeps its negative
// rate.
TEST_F(InvestmentPanelTest, AStepThatNeverRepaysSaysSo) {
  Measures({10, 10});
  w.At({"MyProc", 0}).value = TotalAnalysCalcylClass::Itteration_1(1000.0f, 0.0f, 10, 10, 0, 0, 1, 0).ToDouble();
  w.At({"MyProc", 1}).value = TotalAnalysCalcylClass::Itteration_1(1000.0f, 80.0f, 10, 10, 0, 0, 1, 0).ToDouble();
  for (int i = 0; i < 2; ++i) w.Add("My_Kost", "Number", i).value = 1000;
  w.At({"MyProcAccN", 1}).value = calc.KalcylRäntaAccN(1);
  w.At("OptionVALUE.TotalMode").text = "4";
  calc.Autos_Click();
  EXPECT_EQ(w.At({"LV", 0}).caption, "Betalar sig aldrig");
  EXPECT_EQ(w.At({"LV", 1}).caption, "-3,86");  // 80 x PVF(-3.8642 %, 10) = 1000
  EXPECT_EQ(w.At({"LVX", 1}).caption, "Betalar sig aldrig");
  EXPECT_EQ(w.At({"Totals", 9}).caption, "Betalar sig aldrig");
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  calc.Autos_Click();
  EXPECT_EQ(w.At({"LV", 0}).caption, "Never repays");
  EXPECT_EQ(w.At({"Totals", 9}).caption, "Never repays");
}

TEST_F(InvestmentPanelTest, RowsAndTotals) {
  Measures({10, 10, 10, 10});
  w.At({"MyProc", 0}).value = 100;
  w.At({"MyProc", 1}).value = 99.5;
  w.At({"MyTBesp", 0}).value = 12345;
  w.At({"MyProcAccA", 3}).value = 7.25;
  for (int i = 0; i < 4; ++i) w.At({"MyKost", i}).value = 250;
  w.At("OptionVALUE.TotalMode").text = "3";
  struct ModeColour {
    short mode;
    std::int32_t colour;
  };
  const ModeColour colours[] = {{1, 0x80FFFF}, {2, 0xC0E0FF}, {0, static_cast<std::int32_t>(0x8000000F)}};
  for (const ModeColour& m : colours) {
    calc.TotalMode = m.mode;
    calc.Autos_Click();
    EXPECT_EQ(w.At({"LV", 5}).backColor, m.colour) << m.mode;
  }
  EXPECT_EQ(w.At({"LV", 0}).caption, "100");
  EXPECT_EQ(w.At({"LV", 1}).caption, "99,50");
  EXPECT_EQ(w.At({"besp", 0}).caption, "12,35");  // thousands
  EXPECT_EQ(w.At({"Totals", 1}).caption, "1000");
  EXPECT_EQ(w.At({"Totals", 8}).caption, "-");
  EXPECT_EQ(w.At({"Totals", 9}).caption, "7,25");
  // Four measures: the totals stand 100 below the fifth row's name; twelve at 3360.
  EXPECT_EQ(w.LookOf({"Totals", 0}).top, 400.0 + 250.0 * 4 + 100.0);
  EXPECT_EQ(w.LookOf({"Totals", 9}).top, 400.0 + 250.0 * 4 + 100.0);
  w.At("Nro").text = "12";
  calc.Autos_Click();
  EXPECT_EQ(w.LookOf({"Totals", 3}).top, 3360.0);
  EXPECT_EQ(w.LookOf({"Totals", 2}).alignment, kAlignCenter);
  EXPECT_EQ(w.LookOf({"Totals", 3}).alignment, kAlignLeft);
  w.At({"VPrim", 0}).value = -1;
  calc.Autos_Click();
  EXPECT_EQ(w.LookOf({"Totals", 2}).alignment, kAlignLeft);
  EXPECT_EQ(w.LookOf({"Totals", 3}).alignment, kAlignCenter);
}

}  // namespace
}  // namespace qn7
