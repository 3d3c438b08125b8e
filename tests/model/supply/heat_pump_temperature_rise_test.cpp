// The heat-pump cycle test. A pump of constant COP 3 and 2 kW compressor power (6 kW of heat)
// serves a radiator load of 3 kW at 45 degC from a circuit of 100 litres: heat capacity
// 4131.246 x 0.1 = 413.1246 kJ/K. The carrier rises at (6 - 3) / 413.1 K/s and falls at about
// 3 / 413.1 K/s, so a 5 K band takes some 690 s each way. While running the net heat stored
// is the capacity times the band: 413.1246 x 5 = 2065.6 kJ; the load draws as much while the
// pump stands still.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "model/supply/heat_pump_test_window.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

const Long kHpRed = MakeColour(255, 0, 0);

// Cells 1..9 of part of day 1, radiators.
constexpr int kHpRadDayCells[10] = {-1, 0, 1, 2, 18, 24, 30, 36, 42, 48};

class HeatPumpCycleTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    for (int i = 0; i <= 53; ++i) form_.Add("Energyneed", "TextBox", i).text = "x";
    window_.RUNNING = 1;
    previous_ = SetHeatPumpTestWindow(&window_);
    canvas_.Scale(0, 70, 25, 0);
    PrimärEnergiUnits& u = unit_;
    u.COPBrineLowHeatCircLow = u.COPBrineHighHeatCircLow = 3.0f;
    u.COPBrineLowHeatCircHigh = u.COPBrineHighHeatCircHigh = 3.0f;
    u.HeatCircLow = 30.0f;
    u.HeatCircHigh = 60.0f;
    u.DeTemp = 5.0f;
    u.MaxTempHP = 65.0f;
    u.DeadTime = 0.0f;
    u.LimitedPowerType = 0;
    u.LimitedPowerTypeData = 3.0f;  // the pump gives at most 3 x 2 = 6 kW
    u.StorageTankVolume(-1) = 0.0f;
    u.StorageTankVolume(1) = 100.0f;
    u.mPicW = &canvas_;
    u.PicWc = kHpRed;
  }
  void TearDown() override {
    SetHeatPumpTestWindow(previous_);
    test::StateTest::TearDown();
  }

  void Run(Single target, Single compressor = 2.0f, Single need = 3.0f, Integer kind = 1) {
    unit_.TempIncrease(kind, 0.0f, 1, target, -2, -3, compressor, need);
  }
  const std::string& Cell(int n) const { return form_.At(ControlId("Energyneed", kHpRadDayCells[n])).text; }
  double Number(int n) const {
    std::string text = Cell(n);
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
  }
  double Seconds(int n) const {
    const std::string& t = Cell(n);
    EXPECT_EQ(t.size(), 8u) << t;
    return std::stod(t.substr(0, 2)) * 3600 + std::stod(t.substr(3, 2)) * 60 + std::stod(t.substr(6, 2));
  }
  std::vector<LineOp> Lines() const {
    std::vector<LineOp> lines;
    for (const CanvasOp& op : canvas_.Ops())
      if (const auto* line = std::get_if<LineOp>(&op)) lines.push_back(*line);
    return lines;
  }

  MapFormAccess form_{kHeatPumpTestForm};
  HeatPumpTestWindow window_{form_};
  HeatPumpTestWindow* previous_ = nullptr;
  RecordingCanvas canvas_{6000, 4000};
  PrimärEnergiUnits unit_;
};

TEST_F(HeatPumpCycleTest, CycleAroundTheTarget) {
  Run(45.0f);
  EXPECT_NEAR(Number(1), 45.0, 0.3);                  // mean carrier temperature
  EXPECT_NEAR(Number(3), 1.0, 0.03);                  // half the time at 2 kW
  EXPECT_NEAR(Number(6), 3.0, 0.1);                   // effective COP of a constant-COP pump
  EXPECT_NEAR(Number(5) - Number(4), 5.0, 1e-3);      // the band
  EXPECT_NEAR(Number(8), 2.0656, 0.006);              // MJ stored while running
  EXPECT_NEAR(Number(9), 2.0656, 0.006);              // MJ drawn while standing
  EXPECT_NEAR(Seconds(2), 690, 40);                   // running, "hh:mm:ss"
  EXPECT_NEAR(Seconds(7), 1380, 80);                  // a whole cycle
  EXPECT_NEAR(Seconds(2) / Seconds(7), 0.5, 0.015);
}

TEST_F(HeatPumpCycleTest, CurveRepeatsTheCycleOverTheDay) {
  Run(45.0f);
  const std::vector<LineOp> lines = Lines();
  ASSERT_GT(lines.size(), 86000u);
  double lastX = 0, low = 1e9, high = -1e9;
  for (const LineOp& line : lines) {
    ASSERT_EQ(line.pen.colour, kHpRed);
    lastX = std::max(lastX, canvas_.FromTwipsX(line.to.x));
    low = std::min(low, canvas_.FromTwipsY(line.from.y));
    high = std::max(high, canvas_.FromTwipsY(line.from.y));
  }
  EXPECT_GE(lastX, 24.0);
  EXPECT_LT(lastX, 25.0);
  EXPECT_NEAR(high - low, 5.0, 0.05);
  EXPECT_NEAR(canvas_.FromTwipsX(lines.front().from.x), 1.0 / 3600, 1e-6);
}

TEST_F(HeatPumpCycleTest, DeadTimeOnlyCools) {
  unit_.DeadTime = 60.0f;
  Run(45.0f);
  const std::vector<LineOp> lines = Lines();
  ASSERT_GT(lines.size(), 60u);
  // Steps 1..59 of the first cycle cool; step 60 is the first that heats.
  const auto rises = [&](const LineOp& line) { return canvas_.FromTwipsY(line.to.y) > canvas_.FromTwipsY(line.from.y); };
  for (int j = 0; j < 58; ++j) EXPECT_FALSE(rises(lines[j])) << j;
  EXPECT_TRUE(rises(lines[58]));
}

TEST_F(HeatPumpCycleTest, BandStopsAtTheHighestPumpTemperature) {
  // One cycle between 60 and 65 degC; cell 5 keeps the unclamped 63 + 2.5.
  Run(63.0f);
  EXPECT_EQ(Cell(4), "60.000");
  EXPECT_EQ(Cell(5), "65.500");
}

TEST_F(HeatPumpCycleTest, RadiatorBandStartsAtTwentyOneDegrees) {
  // 22 - 2.5 lies below 21: one cycle from 21 to 26.
  Run(22.0f, 2.0f, 0.5f);
  EXPECT_EQ(Cell(4), "21.000");
  EXPECT_NEAR(Number(8), 2.0656, 0.006);
}

TEST_F(HeatPumpCycleTest, VolumePerKilowatt) {
  // 10 litres per kW of the 2 kW compressor times the power factor 3: 0.06 m3, 247.87476 kJ/K,
  // 1239.4 kJ stored over the 5 K band; with LimitedPowerType 1 the compressor power drops out:
  // 0.03 m3, 619.7 kJ.
  unit_.StorageTankVolume(-1) = -3.0f;
  unit_.StorageTankVolume(-3) = 10.0f;
  Run(45.0f);
  EXPECT_NEAR(Number(8), 1.2394, 0.006);
  unit_.LimitedPowerType = 1;
  Run(45.0f);
  EXPECT_NEAR(Number(8), 0.6197, 0.006);
}

TEST_F(HeatPumpCycleTest, NothingToSimulate) {
  unit_.IntegradPower = 1500.0f;
  unit_.IntegradCool = 250.0f;
  Run(45.0f, 2.0f, 0.0f);  // no demand: cells 1..6 emptied, nothing else
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Cell(n), "") << n;
  EXPECT_EQ(Cell(8), "x");
  // A demand above the pump's 6 kW: the stored energies of an earlier run.
  Run(45.0f, 2.0f, 6.5f);
  EXPECT_EQ(Cell(8), "1.500");
  EXPECT_EQ(Cell(9), "0.250");
  EXPECT_TRUE(canvas_.Ops().empty());
}

TEST_F(HeatPumpCycleTest, PumpTooSmallStopsWithAMessage) {
  ScriptedMessageBoxes boxes;
  unit_.LimitedPowerTypeData = 10.0f;
  Run(45.0f, 0.5f, 3.0f);  // 1.5 kW of heat against a 3 kW load
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"to small pump"});
  EXPECT_EQ(Cell(4), "1");
  EXPECT_EQ(Cell(8), "x");
}

TEST_F(HeatPumpCycleTest, WithoutPictureOnlyTheEnergies) {
  unit_.mPicW = nullptr;
  Run(45.0f);
  EXPECT_EQ(Cell(1), "");
  EXPECT_EQ(Cell(4), "1");  // the iteration number stays
  EXPECT_NEAR(Number(8), 2.0656, 0.006);
  EXPECT_TRUE(canvas_.Ops().empty());
}

TEST_F(HeatPumpCycleTest, BandMovesUntilTheMeanMeetsTheTargetUnlessStopped) {
  // A wide band is lopsided: the carrier lingers where it cools slowly, so the first cycle's
  // mean misses 45 degC and the band is moved; six cycles at the most, one when stopped.
  unit_.mPicW = nullptr;
  unit_.DeTemp = 20.0f;
  Run(45.0f, 2.0f, 1.0f);
  EXPECT_GT(std::stoi(Cell(4)), 1);
  unit_.DeTemp = 30.0f;
  Run(45.0f, 2.0f, 5.0f);
  EXPECT_EQ(Cell(4), "6");
  window_.RUNNING = 0;
  Run(45.0f, 2.0f, 5.0f);
  EXPECT_EQ(Cell(4), "1");
}

TEST_F(HeatPumpCycleTest, RefusesInputWithoutMeaning) {
  EXPECT_EQ(test::ErrorNumberOf([&] { Run(20.0f); }), 5);  // no radiator load at 20 degC
  unit_.StorageTankVolume(1) = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { Run(45.0f); }), 5);
  SetHeatPumpTestWindow(nullptr);
  EXPECT_EQ(test::ErrorNumberOf([&] { Run(45.0f); }), 91);
}

}  // namespace
}  // namespace qn7
