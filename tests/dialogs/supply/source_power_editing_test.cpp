// The source power window's editing: which points a typed value goes to in each mode, several
// break points edited at once, the manual power, the break-point count, their outdoor
// temperatures, the order check and sorting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/supply/source_power_dialog.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "platform/message_box.h"
#include "source_power_fixture.h"

namespace qn7 {
namespace {

class SourcePowerEditing : public test::SourcePowerTest {
 protected:
  void SetUp() override {
    test::SourcePowerTest::SetUp();
    previous_ = setMessageBoxProvider(&boxes_);
  }
  void TearDown() override {
    setMessageBoxProvider(previous_);
    test::SourcePowerTest::TearDown();
  }
  std::vector<float> Temps() {
    std::vector<float> t;
    for (Integer i = 0; i < Edit().NrOfPoint(); ++i) t.push_back(P(i).OutDoorTemp);
    return t;
  }
  // Mode 2 with its four break points at −50, −10, 10 and 50 °C.
  void OpenWithBreakPoints() {
    Open();
    ChooseMode(2);
  }

  ScriptedMessageBoxProvider boxes_;
  MessageBoxProvider* previous_ = nullptr;
};

TEST_F(SourcePowerEditing, EachModeWritesThePointsItsColumnsStandFor) {
  // Mode 0: the right column is point 0; the left follows it.
  Open();
  Type("Flow", 1, "0.5");
  EXPECT_FLOAT_EQ(P(0).Flow, 0.5f);
  EXPECT_EQ(Text("Flow", 0), "0.5");
  // q 500 l/s, m 646.5 g/s: 646.5 × 37 × 1.005 / 1000 × 0.95 = 22.84 kW.
  EXPECT_EQ(Caption("Result", 0), "22.84");
  EXPECT_EQ(Caption("Result", 1), "22.84");

  // Mode 1: each column its own point.
  ChooseMode(1);
  Type("High_temp", 0, "10");
  EXPECT_FLOAT_EQ(P(0).High_temp, 10.0f);
  EXPECT_FLOAT_EQ(P(1).High_temp, 22.0f);
  Type("High_temp", 1, "12");
  EXPECT_FLOAT_EQ(P(0).High_temp, 10.0f);
  EXPECT_FLOAT_EQ(P(1).High_temp, 12.0f);
  // Point 0: ΔT 25, 646.5 × 25 × 1.005 / 1000 × 0.95 = 15.43 kW.
  EXPECT_EQ(Caption("Result", 0), "15.43");

  // Mode 2: the current break point.
  ChooseMode(2);
  ClickEntries({2}, 2);
  EXPECT_EQ(Caption("Label5"), "Brytpunkt nr 3 : Utetemp = 10[°C]");
  Type("Low_temp", 1, "-5");
  EXPECT_FLOAT_EQ(P(2).Low_temp, -5.0f);
  for (Integer i : {0, 1, 3}) EXPECT_FLOAT_EQ(P(i).Low_temp, -15.0f) << i;
  // A value that is no number, or too large for the point, is not taken.
  for (const char* text : {"abc", "", "1e39"}) {
    Type("Low_temp", 1, text);
    EXPECT_FLOAT_EQ(P(2).Low_temp, -5.0f) << text;
  }
}

TEST_F(SourcePowerEditing, SeveralChosenBreakPointsAreEditedTogether) {
  OpenWithBreakPoints();
  ClickEntries({1, 3}, 3);
  EXPECT_EQ(Caption("Label5"), "Brytpunkt nr 2, 4 : Utetemp = -10, 50[°C]");
  EXPECT_EQ(Text("DefUteTEmpText"), "  ");  // the temperatures differ
  Type("Flow", 1, "0.4");
  for (Integer i : {1, 3}) EXPECT_FLOAT_EQ(P(i).Flow, 0.4f) << i;
  for (Integer i : {0, 2}) EXPECT_FLOAT_EQ(P(i).Flow, 0.35f) << i;
  // q 400 l/s, m 517.2 g/s: 517.2 × 37 × 1.005 / 1000 × 0.95 = 18.27 kW, the same for both.
  EXPECT_EQ(Caption("Result", 1), "18.27");

  // Break point 4 alone gets another low temperature; shown together again the boxes that differ
  // stay blank and each point keeps its own.
  ClickEntries({3}, 3);
  Type("Low_temp", 1, "-10");
  ClickEntries({1, 3}, 3);
  EXPECT_EQ(Text("Low_temp", 1), "  ");
  EXPECT_EQ(Text("Flow", 1), "0.40");
  EXPECT_EQ(Caption("Result", 1), "  ");  // 18.27 and 15.80 kW
  EXPECT_FLOAT_EQ(P(1).Low_temp, -15.0f);
  EXPECT_FLOAT_EQ(P(3).Low_temp, -10.0f);
  Type("Flow", 1, "0.3");
  for (Integer i : {1, 3}) EXPECT_FLOAT_EQ(P(i).Flow, 0.3f) << i;
  EXPECT_FLOAT_EQ(P(3).Low_temp, -10.0f);
}

// Showing a selection rounds its shared values to two decimals; the points keep theirs.
TEST_F(SourcePowerEditing, ShowingASelectionLeavesItsValuesUnrounded) {
  OpenWithBreakPoints();
  ClickEntries({1, 2}, 2);
  Type("Flow", 1, "0.125");
  ClickEntries({0}, 0);
  ClickEntries({1, 2}, 2);
  for (Integer i : {1, 2}) EXPECT_FLOAT_EQ(P(i).Flow, 0.125f) << i;
  for (Integer i : {1, 2}) EXPECT_TRUE(P(i).Selected) << i;
  EXPECT_FALSE(P(0).Selected);
}

// Choosing the medium in mode 2 leaves the current break point's values as they are.
TEST_F(SourcePowerEditing, AMediumChosenInModeTwoKeepsTheBreakPoint) {
  OpenWithBreakPoints();
  ClickEntries({2}, 2);
  Type("Flow", 1, "0.6");
  Type("High_temp", 1, "18");
  Choose("Media", 1);
  EXPECT_FLOAT_EQ(P(2).Flow, 0.6f);
  EXPECT_FLOAT_EQ(P(2).High_temp, 18.0f);
  EXPECT_FLOAT_EQ(P(0).Flow, 0.35f);
  // Water, 0.6 l/s.m² = 600 l/s, m = 600 × 997 = 598200 g/s, ΔT 18 − (−15) = 33 K:
  // 598200 × 33 × 4.19 / 1000 × 0.95 = 78577.46 kW.
  EXPECT_NEAR(std::stod(Caption("Result", 1)), 78577.46, 0.05);
}

TEST_F(SourcePowerEditing, TheManualPowerGoesToTheShownPoints) {
  OpenWithBreakPoints();
  Choose("Media", 2);
  ClickEntries({1}, 1);
  Type("ResultIn", 1, "7.5");
  EXPECT_FLOAT_EQ(P(1).Result, 7.5f);
  EXPECT_EQ(Caption("Result", 1), "7.5");
  ClickEntries({2, 3}, 3);
  Type("ResultIn", 1, "4");
  EXPECT_FLOAT_EQ(P(2).Result, 4.0f);
  EXPECT_FLOAT_EQ(P(3).Result, 4.0f);
  EXPECT_FLOAT_EQ(P(1).Result, 7.5f);
  // Mode 1: each column its own point.
  ChooseMode(1);
  Type("ResultIn", 0, "9");
  Type("ResultIn", 1, "3");
  EXPECT_FLOAT_EQ(P(0).Result, 9.0f);
  EXPECT_FLOAT_EQ(P(1).Result, 3.0f);
  EXPECT_EQ(Caption("Result", 0), "9");
}

TEST_F(SourcePowerEditing, TheCountBoxSetsTheBreakPoints) {
  OpenWithBreakPoints();
  struct Case {
    const char* text;
    int entries;
    Integer points;
  };
  // 4,5 and 5,5 are read with the comma as a decimal point and rounded halves to even.
  for (const Case& c : {Case{"300", 255, 255}, Case{"6", 6, 6}, Case{"0", 0, 6}, Case{"abc", 0, 6},
                        Case{"4,5", 4, 4}, Case{"5.5", 6, 6}, Case{"-3", 0, 6}, Case{"1e999", 255, 255}}) {
    SCOPED_TRACE(c.text);
    Type("AntalBrytPunkt_Text", c.text);
    EXPECT_EQ(form_.ListCount("Brytpunktlista"), c.entries);
    EXPECT_EQ(Edit().NrOfPoint(), c.points);
    if (c.entries > 0) {
      EXPECT_EQ(form_.List("Brytpunktlista", c.entries - 1), "Brytpunkt nr " + std::to_string(c.entries));
      EXPECT_EQ(form_.ListIndex("Brytpunktlista"), 0);
    }
  }
  // With the list emptied no break point is chosen: a typed flow goes nowhere.
  Type("AntalBrytPunkt_Text", "0");
  Type("Flow", 1, "0.9");
  for (Integer i = 0; i < Edit().NrOfPoint(); ++i) EXPECT_FLOAT_EQ(P(i).Flow, 0.35f) << i;
  // The low temperature first fills the list again from the table's points.
  Type("Low_temp", 1, "-5");
  EXPECT_EQ(form_.ListCount("Brytpunktlista"), 255);
  EXPECT_EQ(form_.ListIndex("Brytpunktlista"), 0);
}

TEST_F(SourcePowerEditing, AnOutOfOrderTemperatureHoldsOkUntilSorted) {
  OpenWithBreakPoints();
  ClickEntries({1}, 1);
  Type("Flow", 1, "0.4");  // marks the point that moves
  Type("DefUteTEmpText", "20");
  EXPECT_EQ(Temps(), (std::vector<float>{-50, 20, 10, 50}));
  EXPECT_FALSE(form_.Enabled("ok"));
  EXPECT_TRUE(form_.Enabled("Sort_Command"));
  EXPECT_EQ(Caption("InfoLabel"), "punkterna ligger ej i ordning! Tryck på sortera!");
  // Back in order by hand: OK again.
  Type("DefUteTEmpText", "-20");
  EXPECT_TRUE(form_.Enabled("ok"));
  EXPECT_EQ(Caption("InfoLabel"), "");
  Type("DefUteTEmpText", "20");
  D().Sort_Command_Click();
  EXPECT_EQ(Temps(), (std::vector<float>{-50, 10, 20, 50}));
  EXPECT_FLOAT_EQ(P(2).Flow, 0.4f);  // the point moved with its values
  EXPECT_EQ(P(2).Index, 2);
  EXPECT_TRUE(form_.Enabled("ok"));
  EXPECT_FALSE(form_.Enabled("Sort_Command"));
  EXPECT_EQ(Caption("InfoLabel"), "");
  EXPECT_EQ(form_.ListIndex("Brytpunktlista"), 0);
}

TEST_F(SourcePowerEditing, TwoChosenPointsGetOneTemperatureAndAreSortedAtOnce) {
  OpenWithBreakPoints();
  ClickEntries({0, 2}, 2);  // −50 and 10 °C
  Type("DefUteTEmpText", "5");
  EXPECT_EQ(Temps(), (std::vector<float>{-10, 5, 5, 50}));
  // The moved points stay chosen, in their new places.
  EXPECT_TRUE(host_.ListSelected(1));
  EXPECT_TRUE(host_.ListSelected(2));
  EXPECT_FALSE(host_.ListSelected(0));
  EXPECT_TRUE(P(1).Selected);
  EXPECT_TRUE(P(2).Selected);
  EXPECT_EQ(Caption("Label5"), "Brytpunkt nr 2, 3 : Utetemp = 5[°C]");
  EXPECT_EQ(Text("DefUteTEmpText"), "5");
}

TEST_F(SourcePowerEditing, ATemperatureWithoutAChosenPointIsRefused) {
  OpenWithBreakPoints();
  form_.SetListIndex("Brytpunktlista", -1);
  Type("DefUteTEmpText", "7");
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Välj punkt innan ändring!"}));
  EXPECT_EQ(Temps(), (std::vector<float>{-50, -10, 10, 50}));
}

TEST_F(SourcePowerEditing, TheMoistureBoxesGoTogether) {
  Open();
  form_.SetValue("High_temp_moister_Check", 1);
  D().High_temp_moister_Check_Click();
  EXPECT_EQ(form_.Value("Low_temp_moister_Check"), 1);
  EXPECT_TRUE(P(0).Use_HighTemp_moister);
  EXPECT_TRUE(P(0).Use_LowTemp_moister);
  EXPECT_FALSE(P(0).Use_moister_calc);
  EXPECT_TRUE(Shown("High_temp_moister", 1));
  EXPECT_TRUE(Shown("Low_temp_moister", 1));
  EXPECT_FALSE(Shown("High_temp_moister", 0));  // the left column belongs to mode 1
}

}  // namespace
}  // namespace qn7
