// The source power window's logic: opening on a copy of SourcePowerTable(), the mode switches,
// what each medium shows, the power worked from the typed fluid data, OK and Cancel, the typed
// manual power, and the diagram on a recording canvas.
#include "dialogs/supply/source_power_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/hvac/calculate_max_pff_class.h"
#include "model/input/pv_input.h"
#include "source_power_fixture.h"

namespace qn7 {
namespace {

using SourcePowerWindowLogic = test::SourcePowerTest;

// A new point on 1000 m² of floor: q = 0.35 × 1000 = 350 l/s, m = 350 × 1.293 = 452.55 g/s,
// ΔT = 22 − (−15) = 37 K, f = (60 − 3) / 60 = 0.95: 452.55 × 37 × 1.005 / 1000 × 0.95 = 15.99 kW.
constexpr const char* kNewPointPower = "15.99";

TEST_F(SourcePowerWindowLogic, OpeningShowsTheColumnsOfTheMode) {
  struct Case {
    Integer mode;
    bool bothColumns;
    const char* right;  // Result(1): point 0 in mode 0, point 1 in mode 1
  };
  // Mode 1's summer point at 10 °C high temperature: ΔT 25, 452.55 × 25 × 1.005 / 1000 × 0.95 = 10.80 kW.
  for (const Case& c : {Case{0, false, kNewPointPower}, Case{1, true, "10.80"}}) {
    SCOPED_TRACE(c.mode);
    resetSourcePowerTable();
    SourcePowerTable().ModeNr = c.mode;
    SourcePowerTable().NrOfPoint(2);
    SourcePowerTable().Point(1)->High_temp = 10.0f;
    SourcePowerDialog& d = Open();
    ASSERT_NE(d.EditTable, nullptr);
    EXPECT_NE(d.EditTable.get(), &SourcePowerTable());  // a copy, not the table itself
    EXPECT_EQ(d.Ready, 1);
    EXPECT_EQ(form_.Value(ControlId("Option1", c.mode)), -1);
    for (int header : {5, 10, 11}) EXPECT_EQ(Shown("Label1", header), c.bothColumns) << header;
    EXPECT_EQ(Shown("Flow", 0), c.bothColumns);
    EXPECT_EQ(Shown("High_temp", 0), c.bothColumns);
    EXPECT_TRUE(Shown("Flow", 1));
    EXPECT_EQ(Caption("Result", 0), kNewPointPower);
    EXPECT_EQ(Caption("Result", 1), c.right);
    EXPECT_EQ(Text("Flow", 1), "0.35");
    EXPECT_EQ(Text("High_temp", 1), c.mode == 1 ? "10" : "22");
    EXPECT_EQ(Text("Low_temp", 1), "-15");
    // The break-point controls belong to mode 2.
    for (const char* name : {"AntalBrytPunkt_Text", "Brytpunktlista", "DefUteTEmpText", "Label2", "Label6"})
      EXPECT_FALSE(Shown(name)) << name;
    EXPECT_EQ(Caption("Label5"), "------");
    d.Cancel_Click();
  }
}

TEST_F(SourcePowerWindowLogic, ModeSwitchesCarryAndPlaceThePoints) {
  Open();
  Type("Flow", 1, "0.5");  // point 0's flow
  ChooseMode(2);
  ASSERT_EQ(Edit().NrOfPoint(), 4);
  const float temps[] = {-50, -10, 10, 50};
  for (Integer i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(P(i).OutDoorTemp, temps[i]);
    EXPECT_FLOAT_EQ(P(i).Flow, 0.5f);  // every break point starts as point 0
    EXPECT_EQ(P(i).Index, i);
  }
  EXPECT_EQ(Text("AntalBrytPunkt_Text"), "4");
  ASSERT_EQ(form_.ListCount("Brytpunktlista"), 4);
  EXPECT_EQ(form_.List("Brytpunktlista", 0), "Brytpunkt nr 1");
  EXPECT_EQ(form_.List("Brytpunktlista", 3), "Brytpunkt nr 4");
  EXPECT_EQ(form_.ListIndex("Brytpunktlista"), 0);
  EXPECT_TRUE(Shown("Label5"));
  EXPECT_EQ(Caption("Label5"), "Brytpunkt nr 1 : Utetemp = -50[°C]");
  EXPECT_TRUE(Shown("Brytpunktlista"));
  EXPECT_EQ(D().CountReady, 1);
  EXPECT_EQ(D().ListReady, 1);

  // Back to winter and summer: points 0 and 1 keep their values and move to −10 and 10 °C.
  ClickEntries({1}, 1);
  Type("High_temp", 1, "12");
  ChooseMode(1);
  ASSERT_EQ(Edit().NrOfPoint(), 2);
  EXPECT_EQ(Edit().Point(2), nullptr);  // released
  EXPECT_FLOAT_EQ(P(0).OutDoorTemp, -10.0f);
  EXPECT_FLOAT_EQ(P(1).OutDoorTemp, 10.0f);
  EXPECT_FLOAT_EQ(P(0).High_temp, 22.0f);
  EXPECT_FLOAT_EQ(P(1).High_temp, 12.0f);
  EXPECT_EQ(Text("High_temp", 0), "22");
  EXPECT_EQ(Text("High_temp", 1), "12");
  EXPECT_EQ(Text("AntalBrytPunkt_Text"), "-");
  EXPECT_FALSE(Shown("Label5"));
  EXPECT_TRUE(Shown("Label1", 10));

  ChooseMode(0);
  EXPECT_EQ(Edit().NrOfPoint(), 1);
  EXPECT_FALSE(Shown("Flow", 0));
  EXPECT_EQ(D().Ready, 1);
  // The mode already shown: nothing changes and the window goes on reacting.
  ChooseMode(0);
  EXPECT_EQ(D().Ready, 1);
}

TEST_F(SourcePowerWindowLogic, EachMediumShowsItsInputs) {
  struct Case {
    int medium;
    bool airFrames, defrosting, moistureBox, manualBox, curvesOfFluid;
  };
  for (const Case& c : {Case{0, true, true, true, false, true}, Case{1, true, false, false, false, true},
                        Case{2, false, false, false, true, false}}) {
    SCOPED_TRACE(c.medium);
    Open();
    Tick(1);
    Tick(2);
    Choose("Media", c.medium);
    EXPECT_EQ(Edit().Media, c.medium);
    for (int frame : {0, 1, 2, 5}) EXPECT_EQ(Shown("FrameIndata", frame), c.airFrames) << frame;
    EXPECT_EQ(Shown("Flow", 1), c.airFrames);
    EXPECT_EQ(Shown("FrameIndata", 3), c.defrosting);
    EXPECT_TRUE(Shown("FrameIndata", 4));
    EXPECT_EQ(Shown("High_temp_moister_Check"), c.moistureBox);
    EXPECT_EQ(Shown("ResultIn", 1), c.manualBox);
    EXPECT_FALSE(Shown("ResultIn", 0));  // the left column belongs to mode 1
    for (int curve : {1, 2}) {
      EXPECT_EQ(form_.Enabled(ControlId("KurvVal_Check", curve)), c.curvesOfFluid);
      EXPECT_EQ(form_.Value(ControlId("KurvVal_Check", curve)), c.curvesOfFluid ? 1 : 0);
    }
    D().Cancel_Click();
  }
  Open();
  ChooseMode(1);
  Choose("Media", 2);
  EXPECT_TRUE(Shown("ResultIn", 0));
  EXPECT_TRUE(Shown("ResultIn", 1));
}

// The power from the typed data, the medium and the units chosen in the lists (1000 m² of floor).
TEST_F(SourcePowerWindowLogic, ThePowerFollowsTheTypedFluid) {
  struct Case {
    int medium, flowUnit, defrostKind, resultUnit;
    const char *flow, *high, *low, *defrost, *efficiency;
    const char* power;
  };
  const Case cases[] = {
      // Air, 0.5 l/s.m²: q 500 l/s, m 646.5 g/s; 646.5 × 37 × 1.005 / 1000 × 0.95 = 22.84 kW.
      {0, 0, 0, 0, "0.5", "22", "-15", "3", "1", "22.84"},
      // Water, 3.6 m³/h = 1 l/s, m 997 g/s, ΔT 5: 997 × 5 × 4.19 / 1000 × 0.95 = 19.84 kW.
      {1, 1, 0, 0, "3.6", "10", "5", "3", "1", "19.84"},
      // Air, 1000 m³/h = 277.78 l/s, m 359.17 g/s, a defrosting factor 0.2:
      // 359.17 × 37 × 1.005 / 1000 × 0.8 = 10.68 kW.
      {0, 1, 1, 0, "1000", "22", "-15", "0.2", "1", "10.68"},
      // Efficiency 0.5, per floor area: 16828 W × 0.95 × 0.5 / 1000 m² = 7.99 W/m².
      {0, 0, 0, 1, "0.35", "22", "-15", "3", "0.5", "7.99"},
      // Defrosting the whole hour leaves nothing; a negative time counts only the efficiency:
      // 452.55 × 37 × 1.005 / 1000 = 16.83 kW.
      {0, 0, 0, 0, "0.35", "22", "-15", "61", "1", "0.00"},
      {0, 0, 0, 0, "0.35", "22", "-15", "-1", "1", "16.83"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow) + " " + c.defrost + " " + c.power);
    resetSourcePowerTable();
    Open();
    Choose("Media", c.medium);
    Choose("Flowsort", c.flowUnit);
    Choose("DefrostingSort", c.defrostKind);
    Choose("ResultSort", c.resultUnit);
    Type("Flow", 1, c.flow);
    Type("High_temp", 1, c.high);
    Type("Low_temp", 1, c.low);
    Type("Defrosting", 1, c.defrost);
    Type("Effichency", 1, c.efficiency);
    EXPECT_EQ(Caption("Result", 1), c.power);
    // In mode 0 the hidden left column follows: both stand for point 0.
    EXPECT_EQ(Caption("Result", 0), c.power);
    EXPECT_EQ(Text("Flow", 0), c.flow);
    EXPECT_NEAR(P(0).Result, std::stod(c.power), 0.005);
    D().Cancel_Click();
  }
}

// Shown again after OK, the result label gives the power of the point its column stands for.
TEST_F(SourcePowerWindowLogic, ReopenedTheResultIsThatOfTheShownPoint) {
  Open();
  Type("Flow", 1, "0.5");
  D().ok_Click();
  Open();
  EXPECT_EQ(Text("Flow", 1), "0.5");
  EXPECT_EQ(Caption("Result", 1), "22.84");  // not the new point that slot 1 gets (15.99)
  D().Cancel_Click();
}

TEST_F(SourcePowerWindowLogic, OkHandsTheCopyBackAndBuildsItsPowerTable) {
  Pv().Pv_ChangeTime = 0;
  Open();
  ChooseMode(1);
  Type("High_temp", 1, "10");  // the summer point
  EXPECT_EQ(SourcePowerTable().ModeNr, 0);  // not yet
  D().ok_Click();
  EXPECT_EQ(D().EditTable, nullptr);
  CalculateMaxPFF_Class& t = SourcePowerTable();
  EXPECT_EQ(t.ModeNr, 1);
  ASSERT_EQ(t.NrOfPoint(), 2);
  EXPECT_FLOAT_EQ(t.Point(1)->High_temp, 10.0f);
  // Winter −10 °C (class −20) and below: 15.99 kW; summer 10 °C (class 20) and above: 10.80 kW
  // (ΔT 25); the day's energy 10.80 × 24 = 259.2 kWh.
  EXPECT_FLOAT_EQ(t.ResultatArray(0, 1, -100), 15.99f);
  EXPECT_FLOAT_EQ(t.ResultatArray(0, 1, -20), 15.99f);
  EXPECT_FLOAT_EQ(t.ResultatArray(0, 1, 100), 10.80f);
  EXPECT_NEAR(t.ResultatArray(0, 2, 100), 259.2, 0.001);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(host_.stored, 1);
}

TEST_F(SourcePowerWindowLogic, CancelLeavesTheTableAsItWas) {
  Pv().Pv_ChangeTime = 0;
  Open();
  Type("Flow", 1, "0.9");
  Choose("Media", 1);
  ChooseMode(2);
  Type("AntalBrytPunkt_Text", "7");
  D().Cancel_Click();
  EXPECT_EQ(D().EditTable, nullptr);
  const CalculateMaxPFF_Class& t = SourcePowerTable();
  EXPECT_EQ(t.ModeNr, 0);
  EXPECT_EQ(t.Media, 0);
  EXPECT_EQ(t.NrOfPoint(), 1);
  EXPECT_FLOAT_EQ(t.Point(0)->Flow, 0.35f);
  EXPECT_FLOAT_EQ(t.ResultatArray(0, 1, 0), 0.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(host_.stored, 0);
}

// The manual medium: the typed power is the point's power through redraws and into the table.
TEST_F(SourcePowerWindowLogic, ManualPowersStayAsTyped) {
  Open();
  Choose("Media", 2);
  Type("ResultIn", 1, "12.5");
  EXPECT_FLOAT_EQ(P(0).Result, 12.5f);
  EXPECT_EQ(Caption("Result", 1), "12.5");
  EXPECT_EQ(Text("ResultIn", 0), "12.5");
  Tick(0);  // the diagram recalculates every point
  EXPECT_FLOAT_EQ(P(0).Result, 12.5f);
  EXPECT_FLOAT_EQ(D().Diagram.ExplMax.at(1), 12.5f);
  D().ok_Click();
  // Mode 0: every class 12.5 kW, the day part's energy 12.5 × 10 h = 125 kWh.
  EXPECT_FLOAT_EQ(SourcePowerTable().ResultatArray(0, 1, -100), 12.5f);
  EXPECT_FLOAT_EQ(SourcePowerTable().ResultatArray(1, 2, 40), 125.0f);
}

// ---- The diagram ------------------------------------------------------------------------------

class SourcePowerDiagramTest : public test::SourcePowerTest {
 protected:
  std::vector<const TextOp*> TextOps() const {
    std::vector<const TextOp*> texts;
    for (const CanvasOp& op : host_.canvas.Ops())
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t);
    return texts;
  }
  const TextOp* TextNamed(const std::string& s) const {
    for (const TextOp* t : TextOps())
      if (t->text == s) return t;
    return nullptr;
  }
  // Marker radii (user units) at the x of a point, the filled and the outlined one.
  std::vector<double> RadiiAt(double x) const {
    const RecordingCanvas& c = host_.canvas;
    std::vector<double> radii;
    for (const CanvasOp& op : c.Ops())
      if (const auto* e = std::get_if<EllipseOp>(&op))
        if (std::fabs(c.FromTwipsX(e->centre.x) - x) < 0.01)
          radii.push_back(c.FromTwipsX(e->centre.x + e->radiusX) - c.FromTwipsX(e->centre.x));
    return radii;
  }
};

TEST_F(SourcePowerDiagramTest, NoCurveChosenDrawsTheGridOnly) {
  Open();
  D().Redraw();
  // Mode 0, one point at 0 °C: the axis runs −5..5 and no temperature is printed.
  EXPECT_EQ(D().Diagram.GridStartTemp, -5);
  EXPECT_EQ(D().Diagram.GridEndTemp, 5);
  EXPECT_TRUE(TextOps().empty());
  EXPECT_FALSE(host_.canvas.Ops().empty());
}

TEST_F(SourcePowerDiagramTest, ChosenCurvesWithTheirScaleTextsSideBySide) {
  Open();
  ChooseMode(1);  // points at −10 and 10 °C, widened by 5: the axis −15..15
  Tick(0);
  Tick(1);
  EXPECT_EQ(D().Diagram.GridStartTemp, -15);
  EXPECT_EQ(D().Diagram.GridEndTemp, 15);
  for (const char* label : {"-10", "0", "10", "Resultat", "Temperatur"}) EXPECT_NE(TextNamed(label), nullptr) << label;
  EXPECT_EQ(TextNamed("Flöde"), nullptr);
  // The power's top 15.99 kW prints "16" with the result list's text, half of it "8.0".
  const TextOp* top = TextNamed("16KW");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(TextNamed("8.0KW"), nullptr);
  const RecordingCanvas& c = host_.canvas;
  EXPECT_NEAR(c.FromTwipsX(top->at.x), 10, 0.01);
  EXPECT_NEAR(c.FromTwipsY(top->at.y), 990, 0.01);
  // The temperature's top 22 °C stands after it: 10 + width of "16KW" + 10.
  const TextOp* second = TextNamed("22°C");
  ASSERT_NE(second, nullptr);
  const double expected = 10 + host_.canvas.TextWidth("16KW") + 10;
  EXPECT_NEAR(c.FromTwipsX(second->at.x), expected, 0.5);
}

TEST_F(SourcePowerDiagramTest, TheUnitIsTheTextTheListShows) {
  Open();
  Tick(0);
  form_.SetText("ResultSort", "kW/aggr");  // typed into the list's text line: no handler
  EXPECT_EQ(Edit().ResultSort, 0);
  Tick(1);
  EXPECT_NE(TextNamed("16kW/aggr"), nullptr);
}

TEST_F(SourcePowerDiagramTest, TheChosenBreakPointIsMarkedLarger) {
  Open();
  ChooseMode(2);  // −50, −10, 10, 50 °C: AmpX = 1000 / 100 = 10
  ClickEntries({1}, 1);
  Tick(0);
  // −10 °C lies at (−10 + 50) × 10 = 400; −50 °C at 0.
  for (const auto& [x, radius] : {std::pair{400.0, 20.0}, std::pair{0.0, 10.0}}) {
    const std::vector<double> radii = RadiiAt(x);
    ASSERT_EQ(radii.size(), 2u) << x;  // filled, then outlined
    for (double r : radii) EXPECT_NEAR(r, radius, 0.01) << x;
  }
  for (const char* label : {"-50", "0", "50"}) EXPECT_NE(TextNamed(label), nullptr) << label;
}

}  // namespace
}  // namespace qn7
