// The supply and return temperature panels of the systems dialog on a map-backed form: loading a
// circuit's curve, the break-point row and its selector, the order test of OK, the chart's rows
// and the hot-water panel, all on the dialog's working heat supply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/supply/heat_system_dialog.h"
#include "model/supply/heat_supply.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using Point = RecordingChart::XyPoint;

void AddSupplyTempControls(MapFormAccess& form) {
  for (const char* panel : {"FramledningOptions", "FramleldningWaterOptions", "Roth"})
    form.Add(panel, "PictureBox").visible = false;
  for (const char* label : {"Namv", "Label27", "Snnr", "Framlc", "ReturC", "Label1", "Label2"}) form.Add(label, "Label");
  for (int k = 0; k < 3; ++k) form.Add("FrLeLabel", "Label", k);
  for (int k = 0; k < 10; ++k) form.Add("Sort", "Label", k).caption = "[°C]";
  for (const char* box : {"FramLedningsBryt", "FramWater"}) form.Add(box, "TextBox");
  for (int k = 0; k < 3; ++k)
    for (const char* field : {"OutDTemp", "FramTemp", "ReturTemp"}) form.Add(field, "TextBox", k);
  for (const char* box : {"LowConst", "HighConst", "ReturShow"}) form.Add(box, "CheckBox");
  form.Add("VScroll2", "VScrollBar");
  for (const char* line : {"Line1", "Line2"}) form.Add(line, "Line");
  for (const char* button : {"FramledningOk", "FramledningCancel", "FramWaterOk", "FramWaterCancel"})
    form.Add(button, "CommandButton");
}

class HeatSystemSupplyTempTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    AddSupplyTempControls(form);
    chart = &form.AddChart("MyChartFra");
    dialog = std::make_unique<HeatSystemDialog>(form);
  }

  Primärenergi& Copy() { return dialog->WorkingCopy(); }
  // A radiator curve of n break points: point 0 (-20, 60, 40), point i (-20 + 5 i, 60 - 5 i,
  // 40 - 2 i), point -1 (15, 25, 22).
  void RadiatorCurve(Integer n) {
    Primärenergi::Curve& c = Copy().FrRadCurv;
    c.at(1, 0) = -20; c.at(2, 0) = 60; c.at(3, 0) = 40;
    for (Integer i = 1; i <= n; ++i) {
      c.at(1, i) = -20.0f + 5.0f * i;
      c.at(2, i) = 60.0f - 5.0f * i;
      c.at(3, i) = 40.0f - 2.0f * i;
    }
    c.at(1, -1) = 15; c.at(2, -1) = 25; c.at(3, -1) = 22;
    Copy().FrRadCurvFrBryt = n;
  }
  void Type(const ControlId& id, const std::string& text) {
    form.SetText(id, text);
    if (id.name == "FramLedningsBryt") dialog->FramLedningsBryt_Change();
    else if (id.name == "OutDTemp") dialog->OutDTemp_Change(id.index);
    else if (id.name == "FramTemp") dialog->FramTemp_Change(id.index);
    else if (id.name == "ReturTemp") dialog->ReturTemp_Change(id.index);
  }
  void Select(int k) {
    form.SetValue("VScroll2", k);
    dialog->VScroll2_Change();
  }
  void Tick(const char* box, int value) {
    form.SetValue(box, value);
    if (std::string(box) == "ReturShow") dialog->ReturShow_Click();
    else if (std::string(box) == "LowConst") dialog->LowConst_Click();
    else dialog->HighConst_Click();
  }
  std::vector<Point> Series(int k) const { return chart->XySeries(k); }

  MapFormAccess form{kHeatSystemFormName};
  RecordingChart* chart = nullptr;
  std::unique_ptr<HeatSystemDialog> dialog;
  ScriptedMessageBoxes boxes;
};

TEST_F(HeatSystemSupplyTempTest, OpeningLoadsTheCircuitAndTheSelectorWalksItsBreakPoints) {
  RadiatorCurve(3);
  Copy().FrRadCurvReturShow = 1;
  Copy().FrRadCurvHighConst = 1;
  EXPECT_EQ(dialog->pFRCurvTemp(1, 0), 0.0f);  // nothing loaded yet
  dialog->Framledninsopt_Click(0);
  EXPECT_EQ(dialog->FramCircuit, 0);
  EXPECT_TRUE(form.Visible("FramledningOptions"));
  EXPECT_TRUE(form.Visible("Roth"));
  EXPECT_EQ(form.Caption("Namv"), "Fram/Retur temperaturer radiatorkrets");
  EXPECT_EQ(form.Text("FramLedningsBryt"), "3");
  EXPECT_EQ(form.Value("ReturShow"), 1);
  EXPECT_EQ(form.Value("HighConst"), 1);
  EXPECT_EQ(form.Value("LowConst"), 0);
  EXPECT_EQ(form.Text({"OutDTemp", 0}), "-20");
  EXPECT_EQ(form.Text({"ReturTemp", 2}), "22");
  EXPECT_EQ(form.Caption({"FrLeLabel", 2}), "Brytpunkt");
  // The row shows break point 1: (-15, 55, 38).
  EXPECT_EQ(form.Value("VScroll2"), 1);
  EXPECT_EQ(form.Max("VScroll2"), 3);
  EXPECT_EQ(form.Caption("Snnr"), "1");
  EXPECT_EQ(form.Text({"OutDTemp", 1}), "-15");
  EXPECT_EQ(form.Text({"FramTemp", 1}), "55");
  EXPECT_EQ(form.Text({"ReturTemp", 1}), "38");
  for (Integer point : {-1, 0, 1, 2, 3})
    for (Integer column = 1; column <= 3; ++column)
      EXPECT_EQ(dialog->pFRCurvTemp(column, point), Copy().FrRadCurv.at(column, point)) << column << " " << point;

  // Point 2 is (-10, 50, 36); an edit of the middle row goes to the point shown.
  Select(2);
  EXPECT_EQ(form.Caption("Snnr"), "2");
  EXPECT_EQ(form.Text({"FramTemp", 1}), "50");
  Type({"FramTemp", 1}, "48,5");
  EXPECT_EQ(dialog->pFRCurvTemp(2, 2), 48.5f);
  EXPECT_EQ(dialog->pFRCurvTemp(2, 1), 55.0f);
  EXPECT_EQ(Copy().FrRadCurv.at(2, 2), 50.0f);  // not before OK
  dialog->FramledningOk_Click();
  EXPECT_FALSE(form.Visible("FramledningOptions"));
  EXPECT_FALSE(form.Visible("Roth"));
  EXPECT_EQ(Copy().FrRadCurv.at(2, 2), 48.5f);
  EXPECT_EQ(Copy().FrRadCurvFrBryt, 3);
  EXPECT_EQ(Copy().FrRadCurvReturShow, 1);
  EXPECT_EQ(Copy().FrRadCurvHighConst, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(HeatSystemSupplyTempTest, TheCountShowsTheBreakPointRowAndItsSelector) {
  struct Case {
    const char* count;
    bool row, selector;
    double last;  // the selector's range end when the row is shown
  };
  const Case cases[] = {{"0", false, false, 0}, {"1", true, false, 1}, {"3", true, true, 3},
                        {"-2", false, false, 0}, {"2,5", true, true, 2}};  // 2.5 rounds to the even 2
  RadiatorCurve(0);
  Copy().FrRadCurvReturShow = 1;
  dialog->Framledninsopt_Click(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Type("FramLedningsBryt", c.count);
    for (const ControlId id : {ControlId("FrLeLabel", 2), ControlId("OutDTemp", 1), ControlId("FramTemp", 1),
                               ControlId("ReturTemp", 1), ControlId("Sort", 3), ControlId("Sort", 5)})
      EXPECT_EQ(form.Visible(id), c.row) << DescribeControl(id);
    EXPECT_EQ(form.Visible("VScroll2"), c.selector);
    EXPECT_EQ(form.Visible("Snnr"), c.selector);
    EXPECT_TRUE(form.Visible({"OutDTemp", 0}));
    EXPECT_TRUE(form.Visible({"OutDTemp", 2}));
    if (c.row) {
      EXPECT_EQ(form.Max("VScroll2"), c.last);
    }
  }
  // Raised counts show what the working table holds there: zeros in a fresh dialog.
  Type("FramLedningsBryt", "3");
  Select(3);
  EXPECT_EQ(form.Text({"OutDTemp", 1}), "0");
  // Unticking the return column hides all of it; its values stay in the table.
  Tick("ReturShow", 0);
  for (const ControlId id : {ControlId("Line2"), ControlId("ReturC"), ControlId("ReturTemp", 0), ControlId("ReturTemp", 1),
                             ControlId("ReturTemp", 2), ControlId("Sort", 2), ControlId("Sort", 5), ControlId("Sort", 8)})
    EXPECT_FALSE(form.Visible(id)) << DescribeControl(id);
  EXPECT_EQ(dialog->pFRCurvTemp(3, 0), 40.0f);
}

TEST_F(HeatSystemSupplyTempTest, OkTestsTheOrderOfTheRoundedOutdoorTemperatures) {
  struct Case {
    const char* lowest;
    const char* breakPoint;
    bool accepted;
  };
  // 2.4 rounds to 2 <= 2.3; 2.6 rounds to 3 > 2.3; 2.5 rounds to the even 2 <= 2.3; equal ones pass.
  const Case cases[] = {{"2,4", "2,3", true}, {"2.6", "2.3", false}, {"2,5", "2,3", true}, {"5", "5", true},
                        {"-3", "-4", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lowest) + " " + c.breakPoint);
    RadiatorCurve(1);
    boxes.Clear();
    dialog->Framledninsopt_Click(0);
    Type({"OutDTemp", 0}, c.lowest);
    Type({"OutDTemp", 1}, c.breakPoint);
    dialog->FramledningOk_Click();
    EXPECT_EQ(form.Visible("FramledningOptions"), !c.accepted);
    if (c.accepted) {
      EXPECT_EQ(boxes.MsgBoxCount(), 0u);
      EXPECT_EQ(Copy().FrRadCurv.at(1, 1), dialog->pFRCurvTemp(1, 1));
      EXPECT_EQ(Copy().FrRadCurv.at(1, 0), dialog->pFRCurvTemp(1, 0));
    } else {
      EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Temperaturer är ej i ordning"});
      EXPECT_EQ(Copy().FrRadCurv.at(1, 0), -20.0f);  // untouched
      EXPECT_EQ(Copy().FrRadCurv.at(1, 1), -15.0f);
    }
  }
  // The highest end is tested too: the break point 16 rounds above 15.
  RadiatorCurve(1);
  boxes.Clear();
  dialog->Framledninsopt_Click(0);
  Type({"OutDTemp", 1}, "16");
  dialog->FramledningOk_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  // Count 0 tests only the two ends and stores points -1 and 0.
  Type("FramLedningsBryt", "0");
  Type({"OutDTemp", 2}, "14,6");
  dialog->FramledningOk_Click();
  EXPECT_FALSE(form.Visible("FramledningOptions"));
  EXPECT_EQ(Copy().FrRadCurvFrBryt, 0);
  EXPECT_EQ(Copy().FrRadCurv.at(1, -1), 14.6f);
  EXPECT_EQ(Copy().FrRadCurv.at(1, 1), -15.0f);  // beyond the count: kept
}

TEST_F(HeatSystemSupplyTempTest, OkRefusesACountOutsideTheTable) {
  if (!popt().HasAdress()) popt().SetAdress(MakeAdress());
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  RadiatorCurve(2);
  dialog->Framledninsopt_Click(0);
  for (const char* count : {"-1", "257", "300"}) {
    SCOPED_TRACE(count);
    boxes.Clear();
    Type("FramLedningsBryt", count);
    dialog->FramledningOk_Click();
    EXPECT_EQ(boxes.Prompts(),
              std::vector<std::string>{"Antalet brytpunkter ska ligga mellan 0 och 256. Inget har sparats."});
    EXPECT_TRUE(form.Visible("FramledningOptions"));
    EXPECT_EQ(Copy().FrRadCurvFrBryt, 2);
  }
  // 256 is the table's last break point; 256,4 rounds to it. Points 3..256 hold zeros, in order
  // between -10 and 15.
  boxes.Clear();
  Type("FramLedningsBryt", "256,4");
  EXPECT_EQ(form.Max("VScroll2"), 256);
  dialog->FramledningOk_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(Copy().FrRadCurvFrBryt, 256);
}

TEST_F(HeatSystemSupplyTempTest, CancelKeepsTheEditsInTheTableAndReopeningReloadsTheCircuit) {
  RadiatorCurve(2);
  // A ventilation curve with more break points than the radiator curve.
  Primärenergi::Curve& vent = Copy().FrVentCurv;
  for (Integer i = 1; i <= 4; ++i) vent.at(1, i) = static_cast<Single>(i);
  Copy().FrVentCurvFrBryt = 4;
  dialog->Framledninsopt_Click(0);
  Type({"OutDTemp", 0}, "-25");
  dialog->FramledningCancel_Click();
  EXPECT_FALSE(form.Visible("FramledningOptions"));
  EXPECT_EQ(dialog->pFRCurvTemp(1, 0), -25.0f);  // the table keeps the cancelled edit
  EXPECT_EQ(Copy().FrRadCurv.at(1, 0), -20.0f);
  dialog->Framledninsopt_Click(0);
  EXPECT_EQ(form.Text({"OutDTemp", 0}), "-20");
  EXPECT_EQ(form.Text({"OutDTemp", 1}), "-15");

  dialog->Framledninsopt_Click(1);
  EXPECT_EQ(dialog->FramCircuit, 1);
  EXPECT_EQ(form.Caption("Namv"), "Fram/Retur temperaturer ventilationskrets");
  EXPECT_EQ(form.Text("FramLedningsBryt"), "4");
  // Point 0 is the new supply's (-18, 70, 60); the break points are 1..4.
  EXPECT_EQ(form.Text({"OutDTemp", 0}), "-18");
  for (Integer i = 1; i <= 4; ++i) EXPECT_EQ(dialog->pFRCurvTemp(1, i), static_cast<Single>(i));
  Select(4);
  EXPECT_EQ(form.Text({"OutDTemp", 1}), "4");
  dialog->FramledningOk_Click();
  EXPECT_EQ(Copy().FrVentCurvFrBryt, 4);
  EXPECT_EQ(Copy().FrRadCurvFrBryt, 2);
}

TEST_F(HeatSystemSupplyTempTest, ChartRowsFollowTheCountTheFlagsAndTheReturnColumn) {
  RadiatorCurve(2);
  dialog->Framledninsopt_Click(0);
  Type("FramLedningsBryt", "0");
  // Count 0, no flags, return hidden: one series of the two ends (-20, 60) and (15, 25).
  EXPECT_EQ(chart->ChartType(), chart_type::Xy2d);
  EXPECT_EQ(chart->ColumnCount(), 2);
  EXPECT_EQ(Series(1), (std::vector<Point>{{-20, 60}, {15, 25}}));
  EXPECT_EQ(chart->AxisTitle(ChartAxis::X), "Utetemp [°C]");
  EXPECT_EQ(chart->AxisTitle(ChartAxis::Y), "Framledningstemp [°C]");
  EXPECT_FALSE(chart->UniformAxis());
  EXPECT_TRUE(form.Visible("MyChartFra"));

  // Count 2, both flags, return shown: 2 + 2 + 1 + 1 = 6 rows of 4 columns; rows 1 and 6 run on
  // 5 degC beyond the ends with the end values.
  Type("FramLedningsBryt", "2");
  Tick("LowConst", 1);
  Tick("HighConst", 1);
  Tick("ReturShow", 1);
  ASSERT_EQ(chart->RowCount(), 6);
  ASSERT_EQ(chart->ColumnCount(), 4);
  EXPECT_EQ(Series(1), (std::vector<Point>{{-25, 60}, {-20, 60}, {-15, 55}, {-10, 50}, {15, 25}, {20, 25}}));
  EXPECT_EQ(Series(2), (std::vector<Point>{{-25, 40}, {-20, 40}, {-15, 38}, {-10, 36}, {15, 22}, {20, 22}}));
  EXPECT_EQ(chart->AxisTitle(ChartAxis::Y), "Fram/Returledningstemp [°C]");

  // A half-typed number redraws at once: "-" reads as 0.
  Type({"OutDTemp", 0}, "-");
  EXPECT_EQ(Series(1)[0], (Point{-5, 60}));
  EXPECT_EQ(Series(1)[1], (Point{0, 60}));
  Tick("ReturShow", 0);
  EXPECT_EQ(chart->ColumnCount(), 2);
  EXPECT_EQ(chart->AxisTitle(ChartAxis::Y), "Framledningstemp [°C]");
}

TEST_F(HeatSystemSupplyTempTest, HotWaterPanelStoresTheTypedSupplyTemperature) {
  dialog->Framledninsopt_Click(2);
  EXPECT_EQ(dialog->FramCircuit, 2);
  EXPECT_TRUE(form.Visible("FramleldningWaterOptions"));
  EXPECT_TRUE(form.Visible("Roth"));
  EXPECT_EQ(form.Text("FramWater"), "60");
  form.SetText("FramWater", "55,5");
  dialog->FramWaterOk_Click();
  EXPECT_EQ(Copy().FrWaterFram, 55.5f);
  EXPECT_FALSE(form.Visible("FramleldningWaterOptions"));
  EXPECT_FALSE(form.Visible("Roth"));
  dialog->Framledninsopt_Click(2);
  form.SetText("FramWater", "40");
  dialog->FramWaterCancel_Click();
  EXPECT_EQ(Copy().FrWaterFram, 55.5f);
}

}  // namespace
}  // namespace qn7
