// The heat-pump operation test: the outdoor class of the fictitious temperature, the needs taken
// from the last run, the utilisation cells, the radiators-with-ventilation rule, the chart frame
// per display and the cycle simulation with its stop.
#include "dialogs/supply/heat_pump_test_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class HeatPumpTestFormTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const char* boxes[4][2] = {{"Temp", "5"}, {"Kompressoreffekt", "5"}, {"DeadTime", "30"}, {"DeTemp", "5"}};
    for (const auto& b : boxes) form.Add(b[0], "TextBox").text = b[1];
    form.Add("RadVent", "CheckBox");
    form.Add("Autos", "CheckBox");
    for (int i = 0; i <= 44; ++i) form.Add("Powerneed", "TextBox", i).text = i >= 42 ? "100" : "5";
    for (int i = 0; i <= 53; ++i) form.Add("Energyneed", "TextBox", i).text = "5";
    for (int i = 0; i <= 25; ++i) form.Add("Label2", "Label", i);
    constexpr std::int32_t kSwatches[6] = {0xFF, 0xFF00, 0xFF0000, 0x80, 0x8000, 0x800000};
    for (int i = 0; i < 6; ++i) {
      form.Add("Draw", "CheckBox", i);
      form.Add("Colorch", "Label", i).backColor = kSwatches[i];
    }
    form.Add("Displaytype", "ComboBox");
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      if (test != nullptr) test->OnEvent(name, index, event);
    });
    RunTables& rt = runTables();
    rt.Kv_DayPartTemp.at(1, 10) = 6.5f;
    rt.Kv_DayPartTemp.at(2, 10) = 3.25f;
    rt.Lv_RadiatorPowerClass.at(1, 10) = 3.0f;
    rt.Lv_RadiatorPowerClass.at(2, 10) = 4.0f;
    rt.Lv_VentHeatPowerClass.at(1, 10) = 1.5f;
    rt.Lv_VentHeatPowerClass.at(2, 10) = 0.5f;
    rt.Lv_HotWaterPowerClass.at(1, 10) = 0.25f;
    rt.Lv_HotWaterPowerClass.at(2, 10) = 0.125f;
    test = std::make_unique<HeatPumpTestForm>(form, graf, [this] {
      if (pressStopOnYield) test->OnEvent("Stopp", -1, "Click");
    });
    unit.Connect = 0;
    unit.LimitedPowerTypeData = 1;  // the compressor's full power available
    // Radiator circuit at 45 degC whatever the outdoor temperature.
    unit.SysTempHeatCircLow.at(1) = 45.0f;
    unit.SysTempHeatCircHigh.at(1) = 45.0f;
    test->Start(HeatPumpTestOpening{&unit, nullptr, {}});
  }
  std::string Cell(int i) const { return form.Text(ControlId("Powerneed", i)); }
  std::string Result(int i) const { return form.Text(ControlId("Energyneed", i)); }
  void SetCell(int i, const std::string& text) { form.SetText(ControlId("Powerneed", i), text); }
  int Lines(Long colour) const {
    int n = 0;
    for (const CanvasOp& op : graf.Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->pen.colour == colour) ++n;
    return n;
  }

  MapFormAccess form{kHeatPumpTestForm};
  RecordingCanvas graf{9000, 6000};
  PrimärEnergiUnits unit;
  std::unique_ptr<HeatPumpTestForm> test;
  bool pressStopOnYield = false;
};

TEST_F(HeatPumpTestFormTest, InstallsItselfAsTheOpenTestWindowWhileItLives) {
  EXPECT_EQ(&HeatPumpTest(), test.get());
  test.reset();
  EXPECT_THROW(HeatPumpTest(), RuntimeError);
}

TEST_F(HeatPumpTestFormTest, FictitiousTemperatureGivesTheClassHalvesToEvenWithinFiftyDegrees) {
  const struct {
    const char* typed;
    Integer cls;
  } kCases[] = {{"5", 10}, {"2,25", 4}, {"-0,25", 0}, {"0.75", 2}, {"80", 100}, {"-60", -100}};
  for (const auto& c : kCases) {
    form.SetText("Temp", c.typed);
    EXPECT_EQ(test->TempClass, c.cls) << c.typed;
  }
}

TEST_F(HeatPumpTestFormTest, WithoutAutoATemperatureOnlyRewritesTheOutdoorCells) {
  form.SetText("Temp", "4");
  form.SetText("Temp", "5");
  EXPECT_EQ(Cell(40), "6.50");
  EXPECT_EQ(Cell(41), "3.25");
  EXPECT_EQ(Cell(0), "5");
  EXPECT_EQ(Cell(5), "5");
}

TEST_F(HeatPumpTestFormTest, AutoTakesTheRunsPowersAndTogetherAddsVentilationToRadiators) {
  form.SetValue("Autos", 1);
  form.SetText("Temp", "4");
  form.SetText("Temp", "5");  // class 10
  EXPECT_EQ(Cell(0), "3.000");
  EXPECT_EQ(Cell(1), "1.500");
  EXPECT_EQ(Cell(2), "0.250");
  EXPECT_EQ(Cell(3), "4.000");
  EXPECT_EQ(Cell(5), "0.125");
  EXPECT_EQ(Cell(21), "4.750");  // 3 + 1.5 + 0.25
  EXPECT_EQ(Cell(22), "4.625");  // 4 + 0.5 + 0.125
  EXPECT_EQ(test->NeedEditsRecalc, 1);

  form.SetValue("RadVent", 1);
  test->OnEvent("RadVent", -1, "MouseUp");
  EXPECT_EQ(Cell(0), "4.500");  // 3 + 1.5
  EXPECT_EQ(Cell(3), "4.500");  // 4 + 0.5
  EXPECT_EQ(test->TestUnit.Connect, 12);
  EXPECT_EQ(form.Caption(ControlId("Label2", 0)), "Radiator och ventilation");
  EXPECT_EQ(form.Caption(ControlId("Label2", 19)), "Radiator och ventilation");
  EXPECT_FALSE(form.Visible(ControlId("Label2", 1)));
  EXPECT_FALSE(form.Visible(ControlId("Powerneed", 7)));
  EXPECT_FALSE(form.Visible(ControlId("Draw", 1)));
  EXPECT_EQ(Result(3), "0");  // ventilation day mean temperature

  // Separate again: the ventilation circuit takes the radiators' volume.
  SetCell(42, "250");
  form.SetValue("RadVent", 0);
  test->OnEvent("RadVent", -1, "MouseUp");
  EXPECT_EQ(Cell(43), "250");
  EXPECT_EQ(form.Caption(ControlId("Label2", 3)), "          Radiator");
  EXPECT_TRUE(form.Visible(ControlId("Draw", 4)));
}

TEST_F(HeatPumpTestFormTest, UtilisationIsNeedOverLargestOutputAndRedAboveOne) {
  // Largest output = K x COP = 4 x 1.25 = 5 kW in every column of the day.
  for (int k = 1; k <= 3; ++k) test->TestUnit.COPResAll.at(1, k) = 1.25f;
  form.SetText("Kompressoreffekt", "4");
  SetCell(0, "6");
  SetCell(1, "5");
  SetCell(2, "0");
  test->calcPowerneed(false);
  EXPECT_EQ(Cell(15), "5.000");
  EXPECT_EQ(Cell(23), "1.200");  // 6 / 5
  EXPECT_EQ(form.BackColor(ControlId("Powerneed", 23)), 0x0000FF);
  EXPECT_EQ(Cell(24), "1.000");  // 5 / 5: not marked
  EXPECT_EQ(form.BackColor(ControlId("Powerneed", 24)), 0xFFFFFF);
  EXPECT_EQ(Cell(25), "0.000");
  EXPECT_EQ(Cell(29), "2.200");  // 1.2 + 1 + 0
  EXPECT_EQ(form.BackColor(ControlId("Powerneed", 29)), 0x0000FF);
  // Night: COP 0 gives largest output 0, a need of 0 over it 0 (no division fault).
  SetCell(3, "0");
  test->calcPowerneed(false);
  EXPECT_EQ(Cell(26), "0.000");
}

TEST_F(HeatPumpTestFormTest, ChartFrameHasTheGridOfTheDisplayAndNothingElseWithoutTicks) {
  // Entry 0: hours 0..3 (4 lines) and the ten temperature lines -20..70, two axes.
  EXPECT_EQ(Lines(0xE0E0E0), 4 + 10);
  EXPECT_EQ(Lines(0), 2);
  const struct {
    int entry;
    int vertical;
  } kDisplays[] = {{1, 25}, {3, 25}, {4, 2}};
  for (const auto& d : kDisplays) {
    graf.Cls();
    form.SetListIndex("Displaytype", d.entry);
    EXPECT_EQ(Lines(0xE0E0E0), d.vertical + 10) << d.entry;
    EXPECT_EQ(Lines(0), 2) << d.entry;
  }
  EXPECT_DOUBLE_EQ(graf.ScaleLeft(), -0.05);
  EXPECT_DOUBLE_EQ(graf.ScaleWidth(), 1.1);
}

TEST_F(HeatPumpTestFormTest, SwatchTakesTheChosenColourAndKeepsItsOwnOnCancel) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scoped{dialogs};
  dialogs.QueueColor(0x123456);
  test->OnEvent("Colorch", 2, "Click");
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].color.color, 0xFF0000);  // offered the swatch's own colour
  EXPECT_EQ(form.BackColor(ControlId("Colorch", 2)), 0x123456);
  dialogs.QueueCancel(ScriptedDialogs::Kind::Color);
  test->OnEvent("Colorch", 2, "Click");
  EXPECT_EQ(form.BackColor(ControlId("Colorch", 2)), 0x123456);
}

class HeatPumpTestCycleRun : public HeatPumpTestFormTest {
 protected:
  void SetUp() override {
    HeatPumpTestFormTest::SetUp();
    // A pump of COP 1 (the unit's corner values), 5 kW compressor, 2 kW radiator need at a
    // 45 degC carrier, 100 l of circuit water: 0.1 m3 x 4131.246 kJ/(m3 K) = 413.12 kJ/K.
    SetCell(0, "2");
    form.SetValue(ControlId("Draw", 0), 1);
    test->OnEvent("Draw", 0, "MouseUp");
  }
};

TEST_F(HeatPumpTestCycleRun, TickedCaseIsDrawnAndItsEnergyBalanceCloses) {
  test->OnEvent("Calc", -1, "Click");
  EXPECT_EQ(Cell(6), "45.00");
  EXPECT_GT(Lines(0xFF), 1000);  // the day's curve in the swatch's red
  EXPECT_TRUE(form.Visible(ControlId("Energyneed", 48)));
  EXPECT_FALSE(form.Visible(ControlId("Energyneed", 49)));
  const double in = std::stod(Result(42));
  const double out = std::stod(Result(48));
  // Over a whole cycle the water ends where it started: the heat the running pump leaves in it
  // equals what the load draws in the dead time and the pause, at least the band's 413.12 x 5
  // = 2065.6 kJ, and little more (the dead time's dip: 30 s x 2 kW / 413 = 0.15 K).
  EXPECT_NEAR(in, out, 0.01);
  EXPECT_GT(in, 2.06);
  EXPECT_LT(in, 2.25);
  EXPECT_NEAR(std::stod(Result(0)), 45.0, 0.3);  // mean carrier temperature meets the target
}

TEST_F(HeatPumpTestCycleRun, StopEndsTheIterationAfterTheCurrentPassButStillDraws) {
  pressStopOnYield = true;
  test->OnEvent("Calc", -1, "Click");
  EXPECT_EQ(test->RUNNING, 0);
  // Stopped in the first pass, the band stays where it began: 45 - 5 / 2.
  EXPECT_EQ(Result(18), "42.500");
  EXPECT_GT(Lines(0xFF), 1000);
}

TEST_F(HeatPumpTestCycleRun, CaseTheSimulationCannotRunIsRefusedWithOneMessage) {
  // A carrier below the radiators' 20 degC base.
  test->TestUnit.SysTempHeatCircLow.at(1) = 15.0f;
  test->TestUnit.SysTempHeatCircHigh.at(1) = 15.0f;
  ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(vbOK);
  test->OnEvent("Calc", -1, "Click");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(Lines(0xFF), 0);
}

}  // namespace
}  // namespace qn7
