// The systems dialog's efficiency and power editors on a map-backed form: the three-row point
// windows, typing into a row, the count buttons, the kinds and limit groups, the sort, the charts,
// a unit's curves through the panel into the project, and the solar unit's orientation boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/project_activation.h"
#include "dialogs/supply/heat_system_dialog.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "support/heat_system_curve_form.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

// What the unit's exchange with the panel reaches besides the curve tabs.
void AddHscBindingControls(MapFormAccess& form) {
  for (const char* box : {"MinPowerCH", "MaxPowerCH", "MinPowerTempCH", "MaxPowerTempCH", "MinEffiCH", "MaxEffiCH",
                          "MinEffiTempCH", "MaxEffiTempCH"})
    form.Add(box, "CheckBox");
  for (int k = 0; k < 6; ++k) {
    form.Add("PrioUse", "CheckBox", k).value = 1;
    form.Add("PriorName", "Label", k);
  }
  for (int k = 0; k < 5; ++k) {
    form.Add("PowerType", "OptionButton", k);
    form.Add("EffiType", "OptionButton", k);
  }
  for (const char* box : {"SEffi", "NrOfPointP", "PPower", "MinPower", "MaxPower", "MaxXPower", "MinPowerTemp",
                          "MinPowerTempP", "MaxPowerTemp", "MaxPowerTempP", "NrOfPointE", "MinEffi", "MaxEffi",
                          "MinEffiTemp", "MinEffiTempE", "MaxEffiTemp", "MaxEffiTempE"})
    form.Add(box, "TextBox");
  form.Add("OptionText", "TextBox", 0);
  form.Add("PEffiLs", "Label").caption = "-";
  for (int k = 0; k < 3; ++k) form.Add("MEffiLS", "Label", k).caption = "-";
  form.Add("MinEffiCHL", "Label", 0).caption = "-";
  form.Add("MaxEffiCHL", "Label", 0).caption = "-";
}

class HeatSystemCurvesTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    AddHscBindingControls(form);
    test::AddHeatSystemCurveControls(form);
    dialog = std::make_unique<HeatSystemDialog>(form);
    // Point i: temperature -10 + i, efficiency i/100 (as Singles), power 10 i.
    for (Integer i = 1; i <= 255; ++i) {
      dialog->TempE(i) = static_cast<Single>(-10 + i);
      dialog->Effi(i) = static_cast<Single>(i) / 100.0f;
      dialog->TempP(i) = static_cast<Single>(-10 + i);
      dialog->POwer(i) = static_cast<Single>(10 * i);
    }
  }

  // The point numbers the efficiency rows show, "" for a hidden row.
  std::vector<std::string> EffiRows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < 3; ++r) rows.push_back(form.Visible({"TempNrE", r}) ? form.Caption({"TempNrE", r}) : "");
    return rows;
  }
  std::vector<std::string> PowerRows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < 3; ++r) rows.push_back(form.Visible({"TempNrP", r}) ? form.Caption({"TempNrP", r}) : "");
    return rows;
  }
  void EffiCount(const char* count) {
    form.SetText("NrOfPointE", count);
    dialog->NrOfPointE_KeyUp();
  }
  RecordingChart& ChartE() { return static_cast<RecordingChart&>(*form.Chart("mychartE")); }
  RecordingChart& ChartP() { return static_cast<RecordingChart&>(*form.Chart("mychartP")); }

  MapFormAccess form{kHeatSystemFormName};
  std::unique_ptr<HeatSystemDialog> dialog;
};

using Rows = std::vector<std::string>;

TEST_F(HeatSystemCurvesTest, TheRowsShowThreePointsOfTheCount) {
  struct Case {
    const char* typed;
    Rows rows;
    bool scroll;
    double max;
    const char* boxAfter;  // the count box as it is left
  };
  // A count above 255 (or beyond 16 bits) is written back as 255 and shows 253..255; below 0 as
  // 0. 2,5 rounds to the even 2; 3,5 to 4.
  const Case cases[] = {
      {"0", {"", "", ""}, false, 0, "0"},        {"3", {"1", "2", "3"}, false, 3, "3"},
      {"4", {"2", "3", "4"}, true, 4, "4"},      {"2", {"1", "2", ""}, false, 2, "2"},
      {"10", {"8", "9", "10"}, true, 10, "10"},  {"300", {"253", "254", "255"}, true, 255, "255"},
      {"99999", {"253", "254", "255"}, true, 255, "255"}, {"-4", {"", "", ""}, false, 0, "0"},
      {"2,5", {"1", "2", ""}, false, 2, "2,5"},  {"3,5", {"2", "3", "4"}, true, 4, "3,5"},
      {"", {"", "", ""}, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EffiCount(c.typed);
    EXPECT_EQ(EffiRows(), c.rows);
    EXPECT_EQ(form.Visible("EffiScroll"), c.scroll);
    EXPECT_EQ(form.Max("EffiScroll"), c.max);
    EXPECT_EQ(form.Value("EffiScroll"), c.max);
    if (c.scroll) {
      EXPECT_EQ(form.Min("EffiScroll"), 3);
    }
    EXPECT_EQ(form.Text("NrOfPointE"), c.boxAfter);
  }
  // Count 4, rows 2..4: row 1 holds point 3 (-10 + 3).
  EffiCount("4");
  EXPECT_EQ(form.Text({"MTempE", 1}), "-7");
  // The scroll bar at 3 shows points 1..3.
  form.SetValue("EffiScroll", 3);
  dialog->EffiScroll_Change();
  EXPECT_EQ(EffiRows(), (Rows{"1", "2", "3"}));
  EXPECT_EQ(form.Text({"MTempE", 0}), "-9");
  // A value below 3 changes nothing.
  form.SetValue("EffiScroll", 2);
  dialog->EffiScroll_Change();
  EXPECT_EQ(EffiRows(), (Rows{"1", "2", "3"}));
  // The power side works alike: count 5 shows 3..5, power 30..50.
  form.SetText("NrOfPointP", "5");
  dialog->NrOfPointP_KeyUp();
  EXPECT_EQ(PowerRows(), (Rows{"3", "4", "5"}));
  EXPECT_EQ(form.Text({"MPower", 2}), "50");
  EXPECT_TRUE(form.Visible("PowerScroll"));
  // Below 4 points each row shows the point after its index (row 2: point 3, x -7, power 30)
  // and the rows beyond the count are hidden.
  form.SetText("NrOfPointP", "3");
  dialog->NrOfPointP_KeyUp();
  EXPECT_EQ(PowerRows(), (Rows{"1", "2", "3"}));
  EXPECT_EQ(form.Text({"MTempP", 2}), "-7");
  EXPECT_EQ(form.Text({"MPower", 2}), "30");
  EXPECT_FALSE(form.Visible("PowerScroll"));
  form.SetText("NrOfPointP", "2");
  dialog->NrOfPointP_KeyUp();
  EXPECT_EQ(PowerRows(), (Rows{"1", "2", ""}));
}

TEST_F(HeatSystemCurvesTest, TypingStoresIntoThePointTheRowShows) {
  struct Case {
    bool power;
    const char* count;
    double scroll;  // 0: left where the count puts it
    void (HeatSystemDialog::*keyUp)(Integer);
    const char* box;
    int row;
    const char* typed;
    Single& (SystemDialog::*table)(Integer);
    Integer point;
    Single stored;
  };
  // Count 10, scroll 7: row 0 shows point 7 - 2 = 5. Count 2: row 1 is point 2. Count 6 at
  // its own scroll 6: row 2 is 2 + 6 - 2 = 6. A text that is no number stores 0.
  const Case cases[] = {
      {false, "10", 7, &HeatSystemDialog::MEffi_KeyUp, "MEffi", 0, "55", &SystemDialog::Effi, 5, 55.0f},
      {false, "2", 0, &HeatSystemDialog::MTempE_KeyUp, "MTempE", 1, "-7,5", &SystemDialog::TempE, 2, -7.5f},
      {true, "6", 0, &HeatSystemDialog::MPower_KeyUp, "MPower", 2, "12.25", &SystemDialog::POwer, 6, 12.25f},
      {true, "3", 0, &HeatSystemDialog::MTempP_KeyUp, "MTempP", 0, "x", &SystemDialog::TempP, 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const bool power = c.power;
    form.SetText(power ? "NrOfPointP" : "NrOfPointE", c.count);
    power ? dialog->NrOfPointP_KeyUp() : dialog->NrOfPointE_KeyUp();
    if (c.scroll > 0) {
      form.SetValue(power ? "PowerScroll" : "EffiScroll", c.scroll);
      power ? dialog->PowerScroll_Change() : dialog->EffiScroll_Change();
    }
    const Single before = ((*dialog).*c.table)(c.point + 1);
    form.SetText({c.box, c.row}, c.typed);
    ((*dialog).*c.keyUp)(c.row);
    EXPECT_EQ(((*dialog).*c.table)(c.point), c.stored);
    EXPECT_EQ(((*dialog).*c.table)(c.point + 1), before);  // its neighbour untouched
  }
}

TEST_F(HeatSystemCurvesTest, CountButtonsKeepTheCountWithin0To254) {
  struct Case {
    const char* count;
    int button;
    const char* after;
  };
  // Buttons 0/1 step the efficiency count, 2/3 the power count; 254 is the highest "+" reaches.
  const Case cases[] = {{"0", 1, "0"}, {"0", 0, "1"}, {"254", 0, "254"}, {"253", 0, "254"}, {"254", 1, "253"},
                        {"0", 3, "0"}, {"254", 2, "254"}, {"7", 2, "8"}, {"7", 3, "6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " button " << c.button);
    const char* box = c.button < 2 ? "NrOfPointE" : "NrOfPointP";
    form.SetText(box, c.count);
    dialog->IncEffi_Click(c.button);
    EXPECT_EQ(form.Text(box), c.after);
  }
  // "+" from 0 shows row 0 as point 1 with point 1's values (-9; 0,01).
  EffiCount("0");
  dialog->IncEffi_Click(0);
  EXPECT_EQ(EffiRows(), (Rows{"1", "", ""}));
  EXPECT_EQ(form.Text({"MTempE", 0}), "-9");
  // Lowering 5 to 2 and raising it back brings points 3..5 back as they were.
  EffiCount("5");
  form.SetText({"MEffi", 2}, "0,9");
  dialog->MEffi_KeyUp(2);  // point 5
  for (int k = 0; k < 3; ++k) dialog->IncEffi_Click(1);
  EXPECT_EQ(EffiRows(), (Rows{"1", "2", ""}));
  for (int k = 0; k < 3; ++k) dialog->IncEffi_Click(0);
  EXPECT_EQ(EffiRows(), (Rows{"3", "4", "5"}));
  EXPECT_EQ(form.Text({"MTempE", 0}), "-7");
  EXPECT_FLOAT_EQ(dialog->Effi(5), 0.9f);
}

TEST_F(HeatSystemCurvesTest, KindsShowTheirPartsAndCaptions) {
  form.SetText("NrOfPointE", "3");
  dialog->EffiType_Click(3);
  EXPECT_TRUE(form.Visible("MEs"));
  EXPECT_TRUE(form.Visible("mychartE"));
  EXPECT_FALSE(form.Visible("PEffiFr"));
  EXPECT_EQ(form.Caption("LowTempEFrame"), "Lägsta Effekt");
  EXPECT_EQ(form.Caption("HighTempEFrame"), "Högsta Effekt");
  EXPECT_EQ(form.Caption({"MinEffiCHL", 1}), "kW");
  EXPECT_EQ(form.Caption("MinEffiTempCH"), "Begränsat effektuttag under effekt");
  EXPECT_EQ(form.Caption({"MaxEffiCHL", 3}), "vg över denna effekt är");
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(form.Caption({"MTempEL", r}), "Effekt");
    EXPECT_EQ(form.Caption({"MTempELS", r}), "kW");
  }
  dialog->EffiType_Click(1);
  EXPECT_EQ(form.Caption("LowTempEFrame"), "Lägsta temperatur");
  EXPECT_EQ(form.Caption("MaxEffiTempCH"), "Begränsat effektuttag över temperaturen");
  EXPECT_EQ(form.Caption({"MTempEL", 2}), "Temp");
  EXPECT_EQ(form.Caption({"MTempELS", 0}), "°C");
  dialog->EffiType_Click(2);
  EXPECT_EQ(form.Caption({"MTempEL", 1}), "Framledningstemp");
  // "Konstant" hides the point panel and the limits but keeps count and points.
  dialog->EffiType_Click(0);
  EXPECT_FALSE(form.Visible("MEs"));
  EXPECT_FALSE(form.Visible("mychartE"));
  EXPECT_TRUE(form.Visible("PEffiFr"));
  for (const char* frame : {"MinEffiFrame", "MaxEffiFrame", "LowTempEFrame", "HighTempEFrame"})
    EXPECT_FALSE(form.Visible(frame)) << frame;
  EXPECT_EQ(form.Caption({"MTempEL", 1}), "Framledningstemp");  // no caption changes
  dialog->EffiType_Click(1);
  EXPECT_TRUE(form.Visible("HighTempEFrame"));
  EXPECT_EQ(form.Text("NrOfPointE"), "3");
  EXPECT_EQ(EffiRows(), (Rows{"1", "2", "3"}));

  struct PowerCase {
    Integer kind;
    bool curve, box;
    const char *low, *unit, *minTempCheck, *minText, *x, *xUnit;
  };
  const PowerCase powers[] = {
      {0, false, false, "", "", "", "", "Utetemp", "°C"},
      {1, false, true, "", "", "", "", "Utetemp", "°C"},
      {2, true, false, "Lägsta temperatur", "°C", "Begränsat effektuttag under temperaturen", "effekt under denna temp är",
       "Utetemp", "°C"},
      {3, true, false, "Lägsta temperatur", "°C", "Begränsat effektuttag under temperaturen", "effekt under denna temp är",
       "Framledningstemp", "°C"},
      {4, true, false, "Lägsta Solinstrålning", "W/m²", "Begränsat effektuttag under Solinstrålning",
       "effekt under denna Solinstrålning är", "Solinstrål.", "W/m²"},
  };
  for (const PowerCase& p : powers) {
    SCOPED_TRACE(p.kind);
    dialog->PowerType_Click(p.kind);
    EXPECT_EQ(form.Visible("MP"), p.curve);
    EXPECT_EQ(form.Visible("mychartP"), p.curve);
    EXPECT_EQ(form.Visible("PPowerFr"), !p.curve);
    EXPECT_EQ(form.Visible("MaxPowerFrame"), p.curve);
    if (!p.curve) {
      EXPECT_EQ(form.Visible("PPower"), p.box);
      EXPECT_EQ(form.Visible({"PPowerLs", 1}), p.box);
      EXPECT_TRUE(form.Visible("PPowerobg"));  // seen where the box is hidden
    } else {
      EXPECT_EQ(form.Caption("LowTempPFrame"), p.low);
      EXPECT_EQ(form.Caption({"MaxPowerCHL", 1}), p.unit);
      EXPECT_EQ(form.Caption("MinPowerTempCH"), p.minTempCheck);
      EXPECT_EQ(form.Caption({"MinPowerCHL", 3}), p.minText);
    }
    EXPECT_EQ(form.Caption({"MTempPL", 2}), p.x);
    EXPECT_EQ(form.Caption({"MTempPLS", 0}), p.xUnit);
  }
  EXPECT_EQ(form.Caption("HighTempPFrame"), "Högsta Solinstrålning");
  EXPECT_EQ(form.Caption("MaxPowerTempCH"), "Begränsat effektuttag över Solinstrålning");
  EXPECT_EQ(form.Caption({"MaxPowerCHL", 3}), "effekt över denna Solinstrålning är");
}

TEST_F(HeatSystemCurvesTest, LimitBoxesShowTheirGroup) {
  struct Case {
    const char* check;
    void (SystemDialog::*click)();
    std::vector<std::pair<const char*, int>> shown;
    std::pair<const char*, int> kept;  // stays in view; {nullptr} for none
  };
  const Case cases[] = {
      {"MinEffiCH", &SystemDialog::MinEffiCH_Click, {{"MinEffi", -1}, {"MinEffiCHL", 0}}, {nullptr, -1}},
      {"MaxEffiCH", &SystemDialog::MaxEffiCH_Click, {{"MaxEffi", -1}, {"MaxEffiCHL", 0}}, {nullptr, -1}},
      {"MinEffiTempCH", &SystemDialog::MinEffiTempCH_Click,
       {{"MinEffiTemp", -1}, {"MinEffiTempE", -1}, {"MinEffiCHL", 1}, {"MinEffiCHL", 2}, {"MinEffiCHL", 3}},
       {nullptr, -1}},
      {"MaxEffiTempCH", &SystemDialog::MaxEffiTempCH_Click,
       {{"MaxEffiTemp", -1}, {"MaxEffiTempE", -1}, {"MaxEffiCHL", 1}, {"MaxEffiCHL", 2}, {"MaxEffiCHL", 3}},
       {nullptr, -1}},
      {"MinPowerCH", &SystemDialog::MinPowerCH_Click, {{"MinPower", -1}, {"MinPowerCHL", 0}}, {nullptr, -1}},
      {"MaxPowerCH", &SystemDialog::MaxPowerCH_Click, {{"MaxPower", -1}, {"MaxPowerCHL", 0}}, {nullptr, -1}},
      {"MinPowerTempCH", &SystemDialog::MinPowerTempCH_Click,
       {{"MinPowerTemp", -1}, {"MinPowerTempP", -1}, {"MinPowerCHL", 1}, {"MinPowerCHL", 2}}, {"MinPowerCHL", 3}},
      {"MaxPowerTempCH", &SystemDialog::MaxPowerTempCH_Click,
       {{"MaxPowerTemp", -1}, {"MaxPowerTempP", -1}, {"MaxPowerCHL", 1}, {"MaxPowerCHL", 2}, {"MaxPowerCHL", 3}},
       {nullptr, -1}},
  };
  SystemDialog& d = *dialog;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    for (double value : {0.0, 1.0, 2.0, 1.0}) {  // only 1 counts as ticked
      form.SetValue(c.check, value);
      (d.*c.click)();
      for (const auto& [name, index] : c.shown)
        EXPECT_EQ(form.Visible(ControlId(name, index)), value == 1) << name << " " << index << " at " << value;
      if (c.kept.first != nullptr) {
        EXPECT_TRUE(form.Visible(ControlId(c.kept.first, c.kept.second)));
      }
    }
  }
}

TEST_F(HeatSystemCurvesTest, SortOrdersThePowerPointsByX) {
  // Points 1..4 with x 10, -5, 10, 0 and powers 1, 2, 3, 4: -5 (2), 0 (4), 10 (1), 10 (3).
  const Single xs[4] = {10, -5, 10, 0};
  for (Integer i = 1; i <= 4; ++i) {
    dialog->TempP(i) = xs[i - 1];
    dialog->POwer(i) = static_cast<Single>(i);
  }
  form.SetText("NrOfPointP", "4");
  dialog->SortP_Click();
  const Single sortedX[4] = {-5, 0, 10, 10};
  const Single sortedP[4] = {2, 4, 1, 3};
  for (Integer i = 1; i <= 4; ++i) {
    EXPECT_EQ(dialog->TempP(i), sortedX[i - 1]) << i;
    EXPECT_EQ(dialog->POwer(i), sortedP[i - 1]) << i;
  }
  EXPECT_EQ(dialog->TempP(5), -5.0f);  // beyond the count: -10 + 5, untouched
  // The rows are refreshed: points 2..4.
  EXPECT_EQ(PowerRows(), (Rows{"2", "3", "4"}));
  EXPECT_EQ(form.Text({"MTempP", 0}), "0");
  EXPECT_EQ(form.Text({"MPower", 0}), "4");
}

TEST_F(HeatSystemCurvesTest, ChartsShowTheCurveOfThePoints) {
  // Three efficiency points (-9; 0,01), (-8; 0,02), (-7; 0,03) against the outdoor temperature.
  form.SetText("NrOfPointE", "3");
  form.SetValue({"EffiType", 1}, -1);
  dialog->EffiType_Click(1);
  RecordingChart& e = ChartE();
  EXPECT_EQ(e.ChartType(), chart_type::Xy2d);
  ASSERT_EQ(e.RowCount(), 3);
  ASSERT_EQ(e.ColumnCount(), 2);
  EXPECT_EQ(e.Value(1, 1), -9.0);
  EXPECT_FLOAT_EQ(static_cast<float>(e.Value(3, 2)), 0.03f);
  EXPECT_EQ(e.AxisTitle(ChartAxis::X), "Temp [°C]");
  EXPECT_EQ(e.AxisTitle(ChartAxis::Y), "Verkningsgrad [-]");
  const ValueScale x = e.Scale(ChartAxis::X);
  EXPECT_FALSE(x.automatic);
  EXPECT_EQ(x.minimum, -9.0);
  EXPECT_EQ(x.maximum, -7.0);
  EXPECT_EQ(x.majorDivision, 2);
  EXPECT_EQ(x.minorDivision, 5);
  const ValueScale y = e.Scale(ChartAxis::Y);
  EXPECT_FALSE(y.automatic);
  EXPECT_FLOAT_EQ(static_cast<float>(y.minimum), 0.01f);
  EXPECT_FLOAT_EQ(static_cast<float>(y.maximum), 0.03f);
  EXPECT_EQ(y.majorDivision, 2);
  EXPECT_EQ(y.minorDivision, 1);
  EXPECT_FALSE(e.UniformAxis());
  // A typed value redraws: point 2's efficiency 0,5 raises the top of the value axis.
  form.SetText({"MEffi", 1}, "0,5");
  dialog->MEffi_KeyUp(1);
  EXPECT_FLOAT_EQ(static_cast<float>(e.Value(2, 2)), 0.5f);
  EXPECT_FLOAT_EQ(static_cast<float>(e.Scale(ChartAxis::Y).maximum), 0.5f);
  // "+" adds point 4 (-6; 0,04) to the curve.
  dialog->IncEffi_Click(0);
  EXPECT_EQ(e.RowCount(), 4);
  EXPECT_EQ(e.Scale(ChartAxis::X).maximum, -6.0);
  // One point has no extent: both axes scale themselves.
  EffiCount("1");
  EXPECT_TRUE(e.Scale(ChartAxis::X).automatic);
  EXPECT_TRUE(e.Scale(ChartAxis::Y).automatic);
  // "Konstant" hides the chart and draws nothing more.
  form.SetValue({"EffiType", 0}, -1);
  dialog->EffiType_Click(0);
  e.ClearLog();
  EffiCount("5");
  EXPECT_TRUE(e.Log().empty());
  EXPECT_FALSE(form.Visible("mychartE"));
  // The power chart against the solar radiation, after the kind's relabelling: points 1..2,
  // x -9, -8, power 10, 20.
  form.SetText("NrOfPointP", "2");
  form.SetValue({"PowerType", 4}, -1);
  dialog->PowerType_Click(4);
  RecordingChart& p = ChartP();
  EXPECT_TRUE(form.Visible("mychartP"));
  EXPECT_EQ(p.AxisTitle(ChartAxis::X), "Solinstrål. [W/m²]");
  EXPECT_EQ(p.AxisTitle(ChartAxis::Y), "Effekt [kW]");
  EXPECT_EQ(p.Value(2, 2), 20.0);
  EXPECT_EQ(p.Scale(ChartAxis::Y).minimum, 10.0);
}

// The English program relabels the kinds in English, and the chart's axes, composed of a row's
// caption and its unit, follow: the efficiency against the produced power, then the power
// against the solar radiation, in the units of the Swedish program.
TEST_F(HeatSystemCurvesTest, TheEnglishProgramRelabelsTheKindsAndTheChartAxesInEnglish) {
  popt().Language().LanguageName = "english";
  form.SetText("NrOfPointE", "2");
  form.SetValue({"EffiType", 3}, -1);
  dialog->EffiType_Click(3);
  EXPECT_EQ(form.Caption("LowTempEFrame"), "Lowest power");
  EXPECT_EQ(form.Caption("MinEffiTempCH"), "Power output limited below the power");
  EXPECT_EQ(form.Caption({"MaxEffiCHL", 3}), "efficiency above this power is");
  EXPECT_EQ(form.Caption({"MTempEL", 0}), "Power");
  EXPECT_EQ(ChartE().AxisTitle(ChartAxis::X), "Power [kW]");
  form.SetText("NrOfPointP", "2");
  form.SetValue({"PowerType", 4}, -1);
  dialog->PowerType_Click(4);
  EXPECT_EQ(form.Caption("HighTempPFrame"), "Highest solar radiation");
  EXPECT_EQ(form.Caption("MaxPowerTempCH"), "Power output limited above the solar radiation");
  EXPECT_EQ(form.Caption({"MinPowerCHL", 3}), "power below this solar radiation is");
  EXPECT_EQ(form.Caption({"MinPowerCHL", 1}), "W/m²");
  EXPECT_EQ(ChartP().AxisTitle(ChartAxis::X), "Solar rad. [W/m²]");
  // Back to the outdoor temperature: the rows' x in English again.
  dialog->PowerType_Click(2);
  EXPECT_EQ(form.Caption("LowTempPFrame"), "Lowest temperature");
  EXPECT_EQ(ChartP().AxisTitle(ChartAxis::X), "Outdoor temp [°C]");
  popt().Language().LanguageName = "svenska";
}

TEST_F(HeatSystemCurvesTest, AUnitsCurvesGoThroughThePanelIntoTheProject) {
  Primärenergi project;
  MyPrimEnergy() = &project;
  PrimärEnergiUnits& stored = test::AddSupplyUnit(project);
  stored.PowerType = 2;
  stored.NrOfSetPointP = 4;
  stored.EffiType = 1;
  stored.NrOfSetPointE = 3;
  stored.SEffi = 0.9f;
  stored.MinPowerTempCH = 1;
  stored.MinTempP = -20;
  stored.MinTempPP = 5;
  stored.MaxEffiCH = 0;
  for (Integer i = 1; i <= 4; ++i) {
    stored.TempP.at(i) = static_cast<Single>(-20 + 10 * i);  // -10, 0, 10, 20
    stored.POwer.at(i) = static_cast<Single>(100 - 10 * i);  // 90, 80, 70, 60
  }
  for (Integer i = 1; i <= 3; ++i) {
    stored.TempE.at(i) = static_cast<Single>(5 * i);
    stored.Effi.at(i) = 0.8f;
  }
  MarkProjectUnchanged();
  dialog->WorkingCopy().CopyOf(project);
  PrimärEnergiUnits& unit = dialog->WorkingCopy().Unit(1);
  unit.SetDataToForm(*dialog);
  // The panel shows the unit: power curve rows 2..4 (x 0, 10, 20), the low limit group open,
  // efficiency rows 1..3, no scroll bar there.
  EXPECT_TRUE(form.Visible("MP"));
  EXPECT_EQ(PowerRows(), (Rows{"2", "3", "4"}));
  EXPECT_EQ(form.Text({"MTempP", 0}), "0");
  EXPECT_TRUE(form.Visible("MinPowerTemp"));
  EXPECT_FALSE(form.Visible("MaxEffi"));
  EXPECT_EQ(EffiRows(), (Rows{"1", "2", "3"}));
  EXPECT_FALSE(form.Visible("EffiScroll"));
  EXPECT_EQ(ChartP().RowCount(), 4);

  // The user raises the efficiency count to 10, scrolls to 7 and types 0,55 into row 0 (point 5).
  EffiCount("10");
  form.SetValue("EffiScroll", 7);
  dialog->EffiScroll_Change();
  form.SetText({"MEffi", 0}, "0,55");
  dialog->MEffi_KeyUp(0);
  // The power points get x 10, -5, 10, 0 and are sorted: -5 (80), 0 (60), 10 (90), 10 (70).
  const char* xs[4] = {"10", "-5", "10", "0"};
  form.SetValue("PowerScroll", 3);
  dialog->PowerScroll_Change();
  for (int r = 0; r < 3; ++r) {
    form.SetText({"MTempP", r}, xs[r]);
    dialog->MTempP_KeyUp(r);
  }
  form.SetValue("PowerScroll", 4);
  dialog->PowerScroll_Change();
  form.SetText({"MTempP", 2}, xs[3]);
  dialog->MTempP_KeyUp(2);
  dialog->SortP_Click();
  // The low limit group is closed, the kind becomes the supply-temperature curve.
  form.SetText("PPower", "12,5");
  form.SetValue("MinPowerTempCH", 0);
  dialog->MinPowerTempCH_Click();
  form.SetValue({"PowerType", 3}, -1);
  dialog->PowerType_Click(3);

  unit.GetDataFromForm(*dialog);
  dialog->OkGen_Click();
  const PrimärEnergiUnits& result = project.Unit(1);
  EXPECT_EQ(result.PowerType, 3);
  EXPECT_EQ(result.NrOfSetPointP, 4);
  const Single sortedX[4] = {-5, 0, 10, 10};
  const Single sortedP[4] = {80, 60, 90, 70};
  for (Integer i = 1; i <= 4; ++i) {
    EXPECT_EQ(result.TempP.at(i), sortedX[i - 1]) << i;
    EXPECT_EQ(result.POwer.at(i), sortedP[i - 1]) << i;
  }
  EXPECT_EQ(result.SPower, 12.5f);
  EXPECT_EQ(result.MinPowerTempCH, 0);
  EXPECT_EQ(result.MinTempP, -20.0f);
  EXPECT_EQ(result.EffiType, 1);
  EXPECT_EQ(result.NrOfSetPointE, 10);
  EXPECT_FLOAT_EQ(result.Effi.at(5), 0.55f);
  EXPECT_EQ(result.TempE.at(2), 10.0f);  // the unit's own point 2 came back
  EXPECT_EQ(result.TempE.at(4), -6.0f);  // points 4..10 from the panel's tables (-10 + 4)
  EXPECT_FLOAT_EQ(result.SEffi, 0.9f);
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  MyPrimEnergy() = nullptr;
}

TEST_F(HeatSystemCurvesTest, OrientationOptionsAndDegreesFollowEachOther) {
  const auto selected = [this](int first, int last) {
    for (int k = first; k <= last; ++k)
      if (form.Value({"DirectionOption", k}) != 0) return k;
    return -1;
  };
  // Choosing an option writes its degrees; "egen" leaves the box as it was.
  struct Click {
    int option;
    const char* box;
    const char* text;
  };
  const Click clicks[] = {{1, "RiktningDegree", "-90"}, {3, "RiktningDegree", "180"}, {4, "RiktningDegree", "180"},
                          {2, "RiktningDegree", "90"},  {0, "RiktningDegree", "0"},   {6, "InclinationDegree", "90"},
                          {7, "InclinationDegree", "90"}, {5, "InclinationDegree", "0"}};
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.option);
    form.SetValue({"DirectionOption", c.option}, -1);
    dialog->DirectionOption_Click(c.option);
    EXPECT_EQ(form.Text(c.box), c.text);
    EXPECT_EQ(selected(c.option <= 4 ? 0 : 5, c.option <= 4 ? 4 : 7), c.option);
  }
  // Typed degrees select the option of exactly that number, else "egen"; an empty box reads 0.
  struct Typed {
    const char* box;
    const char* text;
    int option;
  };
  const Typed typed[] = {{"RiktningDegree", "180", 3}, {"RiktningDegree", "45", 4}, {"RiktningDegree", "-90", 1},
                         {"RiktningDegree", "90,5", 4}, {"RiktningDegree", "", 0},  {"InclinationDegree", "90", 6},
                         {"InclinationDegree", "30", 7}, {"InclinationDegree", "", 5}};
  for (const Typed& t : typed) {
    SCOPED_TRACE(testing::Message() << t.box << " " << t.text);
    const bool direction = std::string(t.box) == "RiktningDegree";
    form.SetText(t.box, t.text);
    direction ? dialog->RiktningDegree_Change() : dialog->InclinationDegree_Change();
    EXPECT_EQ(selected(direction ? 0 : 5, direction ? 4 : 7), t.option);
    EXPECT_EQ(form.Text(t.box), t.text);  // the box keeps what was typed
  }
}

}  // namespace
}  // namespace qn7
