// The heat-pump data window: test points edited through their boxes, the built-in rating of the
// pump list, and the COP matrix with its switches and chart.
#include "dialogs/supply/heat_pump_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Builds the dialog's window in memory and drives the dialog through it. Control changes made
// through the form come back to the dialog as events, just as its own writes do, while buttons the
// form does not hold are pressed by calling OnEvent directly. Results are read in three places:
// the form's controls, the dialog's PumpData and the recording chart. Each test starts from the
// state SetUp leaves after Form_Load.
class HeatPumpDialogTest : public test::StateTest {
 protected:
  // Order matters here: the controls come first because the dialog finds them by name, then the
  // event handler, so that what Form_Load writes already reaches the dialog as events.
  void SetUp() override {
    StateTest::SetUp();
    form.Add("IndataPoints_List", "ListBox");
    form.Add("IndataPoints_Nr_TB", "TextBox").text = "0";
    form.Add("PowerControl", "CheckBox");
    const char* boxes[7] = {"Name_TB", "HC_TB", "B_TB", "powerout", "PowerIn", "COP", "Control"};
    const char* defaults[7] = {"", "-", "-", "10", "10", "3", "50"};
    for (int i = 0; i < 7; ++i) form.Add(boxes[i], "TextBox").text = defaults[i];
    form.Add("Standard_Option", "OptionButton", 0).caption = "EN 255";
    form.Add("Standard_Option", "OptionButton", 1).caption = "EN 14511";
    form.Add("SelectFromList_PB", "PictureBox");
    form.Add("SelectFromList_L", "ListBox");
    form.Add("SelectFromList_OK", "CommandButton");
    form.Add("SetCurve", "PictureBox").visible = false;
    form.Add("SelectPump", "ComboBox");
    // The last three brine columns share the header 20, so a widened chart has neighbouring points
    // with the same x.
    const char* brine[7] = {"-18", "-10", "0", "10", "20", "20", "20"};
    const char* carrier[9] = {"67", "60", "50", "40", "30", "20", "10", "0", "-10"};
    for (int c = 0; c < 7; ++c) form.Add("brain", "TextBox", c).text = brine[c];
    for (int r = 0; r < 9; ++r) {
      form.Add("varm", "TextBox", r).text = carrier[r];
      form.Add("Colo", "Shape", r).visible = r < 3;
    }
    // The matrix has 9 carrier rows of 7 brine columns, and row r, column c is cell 7 * r + c; row
    // 4, column 4 is cell 32.
    for (int i = 0; i < 63; ++i) form.Add("Data", "TextBox", i).text = "1";
    // The first three columns and rows have no switch. BrainUse i therefore governs column i + 3
    // and varmUse i row i + 3: BrainUse 2 stands for column 5, varmUse 3 for row 6.
    for (int i = 0; i < 4; ++i) form.Add("BrainUse", "CheckBox", i);
    for (int i = 0; i < 6; ++i) form.Add("varmUse", "CheckBox", i);
    chart = &form.AddChart("mychart");
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      dialog.OnEvent(form, name, index, event);
    });
    dialog.Form_Load(form);
  }
  void Choose(int point) { form.SetListIndex("IndataPoints_List", point); }
  void Tick(const char* name, int index, int value) {
    form.SetValue(ControlId(name, index), value);  // fires the click as the user's does
  }
  // The chart's value at curve k and brine point r (both from 0).
  double X(int k, int r) const { return chart->Value(r + 1, 2 * k + 1); }
  // Chart rows and columns count from 1 and each curve owns two columns, x before y. Curve 2 has
  // its x in column 5 and its y in column 6.
  double Y(int k, int r) const { return chart->Value(r + 1, 2 * k + 2); }

  MapFormAccess form{kHeatPumpFormName};
  RecordingChart* chart = nullptr;
  HeatPumpDialog dialog;
};

TEST_F(HeatPumpDialogTest, NewDialogListsTwoDefaultPointsAndFillsTheBoxesOfAChosenOne) {
  ASSERT_EQ(form.ListCount("IndataPoints_List"), 2);
  EXPECT_EQ(form.List("IndataPoints_List", 0), "(B0/45)");
  EXPECT_EQ(form.List("IndataPoints_List", 1), "(B0/45)");
  EXPECT_EQ(form.Text("IndataPoints_Nr_TB"), "2");
  EXPECT_EQ(form.Value("PowerControl"), 1);
  EXPECT_EQ(form.ListIndex("IndataPoints_List"), -1);

  Choose(1);
  EXPECT_EQ(form.Text("HC_TB"), "45");
  EXPECT_EQ(form.Text("B_TB"), "0");
  EXPECT_EQ(form.Text("powerout"), "17.3");
  EXPECT_EQ(form.Text("PowerIn"), "3.6");
  EXPECT_EQ(form.Text("Control"), "60");
  // 17.3 / 3.6 = 4.8055553 as a Single, shown with seven digits.
  EXPECT_EQ(form.Text("COP"), "4.805555");
  EXPECT_NE(form.Value(ControlId("Standard_Option", 0)), 0);
  EXPECT_EQ(form.Value(ControlId("Standard_Option", 1)), 0);
  // The box wrote back what it showed.
  EXPECT_FLOAT_EQ(dialog.PumpData.Point(1)->COP, 4.805555f);
}

// Each box writes to the point selected in the list, so the tests check the neighbouring point as
// well as the edited one.
TEST_F(HeatPumpDialogTest, TypedValuesGoIntoTheCurrentPointOnly) {
  form.SetText("COP", "9");  // nothing chosen yet: no point changes
  EXPECT_FLOAT_EQ(dialog.PumpData.Point(0)->COP, 17.3f / 3.6f);
  EXPECT_FLOAT_EQ(dialog.PumpData.Point(1)->COP, 17.3f / 3.6f);

  Choose(0);
  for (const char* typed : {"3,5", "3.5"}) {
    // Sets the COP to 1 first, so that the second spelling has to be parsed itself and cannot pass
    // on the 3.5 left by the one before. Comma and point both count as the decimal sign.
    form.SetText("COP", "1");
    form.SetText("COP", typed);
    EXPECT_FLOAT_EQ(dialog.PumpData.Point(0)->COP, 3.5f) << typed;
  }
  // A text that is no COP a pump has leaves the point's: letters, none at all, below or at 0, 1e30.
  for (const char* nonsense : {"abc", "", "0", "-600", "1e30"}) {
    form.SetText("COP", nonsense);
    EXPECT_FLOAT_EQ(dialog.PumpData.Point(0)->COP, 3.5f) << nonsense;
  }
  form.SetText("Name_TB", "Min punkt");
  EXPECT_EQ(dialog.PumpData.Point(0)->Name, "Min punkt");
  EXPECT_EQ(form.List("IndataPoints_List", 0), "Min punkt");
  EXPECT_EQ(form.List("IndataPoints_List", 1), "(B0/45)");
  Tick("Standard_Option", 1, 1);
  EXPECT_EQ(dialog.PumpData.Point(0)->Standard, "EN 14511");
  EXPECT_EQ(dialog.PumpData.Point(1)->Standard, "EN 255");
  // Index -1 addresses a control that is not part of a control array.
  Tick("PowerControl", -1, 0);
  EXPECT_EQ(dialog.PumpData.PowerControl, 0);
}

TEST_F(HeatPumpDialogTest, PumpListLoadsTheTenRatedPointsAndCancelKeepsThePoints) {
  // The form holds no control named SelectFromList or SelectFromList_Cancel, so their clicks are
  // handed to the dialog directly.
  dialog.OnEvent(form, "SelectFromList", -1, "Click");
  EXPECT_TRUE(form.Visible("SelectFromList_PB"));
  // OK stays hidden until a row is chosen, so the list cannot be confirmed without a pump.
  EXPECT_FALSE(form.Visible("SelectFromList_OK"));
  ASSERT_EQ(form.ListCount("SelectFromList_L"), 1);
  EXPECT_EQ(form.List("SelectFromList_L", 0), "IVT X15");
  dialog.OnEvent(form, "SelectFromList_Cancel", -1, "Click");
  EXPECT_FALSE(form.Visible("SelectFromList_PB"));
  EXPECT_EQ(dialog.PumpData.PointsNr, 2);

  dialog.OnEvent(form, "SelectFromList", -1, "Click");
  form.SetListIndex("SelectFromList_L", 0);
  EXPECT_TRUE(form.Visible("SelectFromList_OK"));
  dialog.OnEvent(form, "SelectFromList_OK", -1, "Click");
  EXPECT_FALSE(form.Visible("SelectFromList_PB"));
  ASSERT_EQ(dialog.PumpData.PointsNr, 10);
  EXPECT_EQ(form.Text("IndataPoints_Nr_TB"), "10");
  ASSERT_EQ(form.ListCount("IndataPoints_List"), 10);
  EXPECT_EQ(form.List("IndataPoints_List", 0), "30Hz(B0/35)");
  EXPECT_EQ(form.List("IndataPoints_List", 9), "20Hz(B0/45)");
  // Loading replaces the points and leaves none selected, so typing changes no point until one is
  // chosen again.
  EXPECT_EQ(form.ListIndex("IndataPoints_List"), -1);

  Choose(9);
  // A rated point may hold -1, and the box shows it unchanged; point 2 has the same in its
  // electrical power.
  EXPECT_EQ(form.Text("COP"), "-1");
  EXPECT_EQ(form.Text("powerout"), "4.5");
  EXPECT_EQ(form.Text("Control"), "20");
  EXPECT_NE(form.Value(ControlId("Standard_Option", 1)), 0);
  EXPECT_EQ(form.Value(ControlId("Standard_Option", 0)), 0);
  Choose(4);
  EXPECT_EQ(form.Text("powerout"), "11.7");
  EXPECT_EQ(form.Text("PowerIn"), "3.6");
  // The rated COP is kept as listed and not worked out from the two powers, which would give 11.7
  // / 3.6 = 3.25.
  EXPECT_EQ(form.Text("COP"), "3.2");
  EXPECT_EQ(form.Text("HC_TB"), "45");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(dialog.PumpData.Point(i)->Standard, "EN 14511") << i;
    EXPECT_FLOAT_EQ(dialog.PumpData.Point(i)->BrineTemp, 0.0f) << i;
  }
  EXPECT_FLOAT_EQ(dialog.PumpData.Point(2)->ElectricalPower, -1.0f);
}

TEST_F(HeatPumpDialogTest, FreshChartDrawsThreeFlatCurvesAtTheNominalCop) {
  ASSERT_EQ(chart->RowCount(), 3);
  ASSERT_EQ(chart->ColumnCount(), 6);
  // An x-y chart: one pair of columns per curve, three curves of three points.
  EXPECT_EQ(chart->ChartType(), chart_type::Xy2d);
  ASSERT_EQ(chart->XySeriesCount(), 3);
  const std::vector<RecordingChart::XyPoint> third = chart->XySeries(3);
  EXPECT_EQ(third, (std::vector<RecordingChart::XyPoint>{{-18, 3}, {-10, 3}, {0, 3}}));
  for (int k = 0; k < 3; ++k) {
    // Brine -18, -10, 0 degC; factor 1 x COP box 3 = 3.
    EXPECT_DOUBLE_EQ(X(k, 0), -18);
    EXPECT_DOUBLE_EQ(X(k, 2), 0);
    // A curve's height is the matrix cell times the COP box: 1 x 3 = 3 at every point.
    for (int r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(Y(k, r), 3) << k << r;
  }
  // With rising headers the axis is fixed to the first and last brine temperature in use.
  const ValueScale brine = chart->Scale(ChartAxis::X);
  EXPECT_FALSE(brine.automatic);
  EXPECT_DOUBLE_EQ(brine.minimum, -18);
  EXPECT_DOUBLE_EQ(brine.maximum, 0);
  EXPECT_TRUE(chart->Scale(ChartAxis::Y).automatic);
  EXPECT_EQ(chart->AxisTitle(ChartAxis::Y), "COP");
  EXPECT_EQ(chart->AxisTitle(ChartAxis::X), "Braintemp [C]");
  // The look of a curve sits on the first column of its pair, hence 1, 3 and 5. Colours are stored
  // blue-green-red, so 0x0000FF is red and 0xFF0000 blue.
  EXPECT_EQ(chart->Look(1).edgeColour, 0x0000FF);
  EXPECT_EQ(chart->Look(3).edgeColour, 0x00FF00);
  EXPECT_EQ(chart->Look(5).edgeColour, 0xFF0000);
}

TEST_F(HeatPumpDialogTest, SwitchesCascadeAndWidenTheCurves) {
  // Ticking a switch also ticks those before it, so the columns in use stay contiguous; the one
  // after it stays off. In use are 3 + 3 = 6 columns.
  Tick("BrainUse", 2, 1);  // column 5
  EXPECT_EQ(form.Value(ControlId("BrainUse", 0)), 1);
  EXPECT_EQ(form.Value(ControlId("BrainUse", 1)), 1);
  EXPECT_EQ(form.Value(ControlId("BrainUse", 3)), 0);
  EXPECT_TRUE(form.Visible("SetCurve"));
  EXPECT_TRUE(form.Visible(ControlId("Data", 5)));
  EXPECT_FALSE(form.Visible(ControlId("Data", 6)));
  ASSERT_EQ(chart->RowCount(), 6);  // columns -18, -10, 0, 10, 20, 20
  EXPECT_DOUBLE_EQ(X(0, 5), 20);
  EXPECT_DOUBLE_EQ(chart->Scale(ChartAxis::X).maximum, 20);

  Tick("varmUse", 3, 1);  // row 6
  EXPECT_EQ(form.Value(ControlId("varmUse", 0)), 1);
  EXPECT_TRUE(form.Visible(ControlId("Colo", 6)));
  EXPECT_TRUE(form.Visible(ControlId("Colo", 3)));
  // Rows 0 to 6 give seven curves of two columns each, 7 x 2 = 14.
  EXPECT_EQ(chart->ColumnCount(), 14);  // seven curves
  // Unticking cascades the other way: a switch going off takes the later ones with it, leaving the
  // three fixed rows.
  Tick("varmUse", 0, 0);  // row 3 off takes rows 4..6 with it
  for (int i = 0; i < 6; ++i) EXPECT_EQ(form.Value(ControlId("varmUse", i)), 0) << i;
  for (int r = 3; r < 9; ++r) EXPECT_FALSE(form.Visible(ControlId("Colo", r))) << r;
  EXPECT_FALSE(form.Visible(ControlId("varm", 3)));
  EXPECT_FALSE(form.Visible(ControlId("Data", 7 * 3)));
  EXPECT_EQ(chart->ColumnCount(), 6);
}

TEST_F(HeatPumpDialogTest, BuiltInTableSetsHeadersCellsAndCurves) {
  // Turns on a fourth column first, so that the check further down proves the table switches it
  // off again.
  Tick("BrainUse", 0, 1);
  // This is cell 32. The table fills only the first three rows and columns, so a value typed here
  // must survive.
  form.SetText(ControlId("Data", 7 * 4 + 4), "7");  // outside the table: kept
  form.SetText("SelectPump", kHeatPumpCurveTableName);
  dialog.OnEvent(form, "SelectPump", -1, "Click");
  EXPECT_EQ(form.Text("COP"), "3");
  EXPECT_EQ(form.Text(ControlId("varm", 0)), "70");
  EXPECT_EQ(form.Text(ControlId("brain", 0)), "-10");
  EXPECT_EQ(form.Value(ControlId("BrainUse", 0)), 0);
  EXPECT_EQ(form.Text(ControlId("Data", 7 * 4 + 4)), "7");
  ASSERT_EQ(chart->RowCount(), 3);
  // factor x nominal 3: 70 degC 1, 1, 3 -> 3, 3, 9; 60 and 50 degC 1, 1, 2 -> 3, 3, 6.
  const double expected[3][3] = {{3, 3, 9}, {3, 3, 6}, {3, 3, 6}};
  // The cells hold factors and the chart shows them multiplied by the nominal COP, so the table's
  // 3 at 70 degC is drawn as 9.
  for (int k = 0; k < 3; ++k)
    for (int r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(Y(k, r), expected[k][r]) << k << r;
  EXPECT_DOUBLE_EQ(X(0, 0), -10);
  EXPECT_DOUBLE_EQ(X(0, 2), 10);

  // The prompt changes no cell; an empty cell draws at COP 0.
  form.SetText(ControlId("Data", 1), "");
  form.SetText("SelectPump", kHeatPumpCurvePrompt);
  dialog.OnEvent(form, "SelectPump", -1, "Click");
  // Cell 2 still holds the table's factor, which shows that choosing the prompt neither clears nor
  // refills the matrix.
  EXPECT_EQ(form.Text(ControlId("Data", 2)), "3");
  EXPECT_DOUBLE_EQ(Y(0, 1), 0);
}

// The headers in use become -18, -10, -30. The last is below the first, so the two ends no longer
// make a valid minimum and maximum, and the chart scales the axis itself.
TEST_F(HeatPumpDialogTest, FallingBrineTemperaturesLeaveTheBrineAxisAutomatic) {
  form.SetText(ControlId("brain", 2), "-30");
  EXPECT_TRUE(chart->Scale(ChartAxis::X).automatic);
}

}  // namespace
}  // namespace qn7
