// The air changes from a pressure test: the worked case, the test pressure as the wind pressure,
// the m³/h units, the validity limits on each side, and the inputs the formulas cannot take.
#include "model/envelope/air_change_calc.h"

#include <gtest/gtest.h>

namespace qn7 {
namespace {

// 50 Pa, 0.6 l/s per m² envelope area, 500 m² envelope, 300 m² floor, 900 m³, a normal site,
// 10 m high, 20 K difference.
AirChangeInputs AirChangeWorkedCase() {
  AirChangeInputs in;
  in.testPressure = 50, in.flow = 0.6, in.flowSort = 0;
  in.envelopeArea = 500, in.floorArea = 300, in.volume = 900, in.height = 10, in.tempDiff = 20;
  in.windOption = {false, true, false, false};
  return in;
}

double AirChangeBox(const AirChangeResult& r, int i) {
  EXPECT_TRUE(r.boxes[static_cast<std::size_t>(i)].has_value()) << "box " << i;
  return r.boxes[static_cast<std::size_t>(i)].value_or(-999.0);
}

TEST(AirChangeCalc, TheWorkedCaseGivesItsAirChangesAndFlows) {
  const AirChangeResult r = AirChangeCalc(AirChangeWorkedCase());
  ASSERT_TRUE(r.valid);
  EXPECT_FALSE(r.cubicMetresPerHour);
  // q = 0.60001 · 500 = 300.005 l/s; Qw = q · (5/50)^(2/3) / 2 = 300.005 · 0.215443 / 2 = 32.317;
  // p_th = 0.0435 · 10 · 20 / 2 = 4.35 Pa; Qwt = q · (9.35/50)^(2/3) / 2 = 300.005 · 0.32700 / 2
  // = 49.051.
  EXPECT_NEAR(AirChangeBox(r, 0), 0.12927, 1e-4);  // 3.6 · 32.317 / 900, shown 0.13
  EXPECT_NEAR(AirChangeBox(r, 1), 0.064634, 1e-5);  // / 500, shown 0.06
  EXPECT_NEAR(AirChangeBox(r, 2), 0.10772, 1e-4);  // / 300
  EXPECT_NEAR(AirChangeBox(r, 3), 32.317, 1e-2);
  EXPECT_NEAR(AirChangeBox(r, 4), 49.051, 1e-2);
  EXPECT_NEAR(AirChangeBox(r, 5), 0.16350, 1e-4);  // / 300
  EXPECT_NEAR(AirChangeBox(r, 6), 0.098102, 1e-4);  // / 500, shown 0.10
  EXPECT_NEAR(AirChangeBox(r, 7), 0.19620, 1e-4);  // 3.6 · 49.051 / 900, shown 0.20
}

TEST(AirChangeCalc, PressureAsAtTheTestGivesTheTestFlowAndZeroAreasCountAsOne) {
  AirChangeInputs in;
  in.testPressure = 50, in.flow = 36, in.flowSort = 2;  // l/s in total
  in.windOption = {false, false, false, true};
  for (const auto& [height, temp] : {std::pair{0.0, 20.0}, std::pair{10.0, 0.0}}) {
    in.height = height, in.tempDiff = temp;
    const AirChangeResult r = AirChangeCalc(in);
    ASSERT_TRUE(r.valid);
    // Undivided at the test's own pressure: both flows are q = 36.00001 l/s; the areas and the
    // volume of 0 divide as 1.
    EXPECT_NEAR(AirChangeBox(r, 3), 36.00001, 1e-9);
    EXPECT_NEAR(AirChangeBox(r, 4), 36.00001, 1e-9);
    EXPECT_NEAR(AirChangeBox(r, 1), 36.00001, 1e-9);
    EXPECT_NEAR(AirChangeBox(r, 5), 36.00001, 1e-9);
    EXPECT_NEAR(AirChangeBox(r, 0), 129.600036, 1e-6);  // 3.6 · 36.00001 / 1
    EXPECT_NEAR(AirChangeBox(r, 7), 129.600036, 1e-6);
  }
}

TEST(AirChangeCalc, CubicMetresPerHourReadTheFlowSmallerAndShowTheSameFlows) {
  AirChangeInputs in = AirChangeWorkedCase();
  in.flowSort = 1;
  const AirChangeResult r = AirChangeCalc(in);
  ASSERT_TRUE(r.valid);
  EXPECT_TRUE(r.cubicMetresPerHour);
  // q = 0.6 / 3.6 · 500 = 83.333 l/s; Qw = 83.333 · 0.215443 / 2 = 8.9768 l/s = 32.316 m³/h.
  EXPECT_NEAR(AirChangeBox(r, 0), 0.035907, 1e-5);  // 3.6 · 8.9768 / 900: 3.6 times smaller
  EXPECT_NEAR(AirChangeBox(r, 1), 0.064633, 1e-5);  // 32.316 m³/h / 500, as the l/s case's 0.064634
  EXPECT_NEAR(AirChangeBox(r, 3), 32.316, 1e-2);
}

TEST(AirChangeCalc, InputsOutsideTheLimitsOrTheFormulasGiveTheInvalidDisplay) {
  struct Case {
    const char* what;
    void (*change)(AirChangeInputs&);
    bool valid;
  };
  const Case cases[] = {
      {"flow 0.00099: 0.001 with the offset, not above", [](AirChangeInputs& in) { in.flow = 0.00099; }, false},
      {"flow 0.001: 0.00101 with the offset", [](AirChangeInputs& in) { in.flow = 0.001; }, true},
      {"test pressure 0.001", [](AirChangeInputs& in) { in.testPressure = 0.001; }, false},
      {"test pressure 0.0011", [](AirChangeInputs& in) { in.testPressure = 0.0011; }, true},
      {"no wind option", [](AirChangeInputs& in) { in.windOption = {}; }, false},
      {"negative envelope area in a per-area unit", [](AirChangeInputs& in) { in.envelopeArea = -500; }, false},
      {"negative own wind pressure",
       [](AirChangeInputs& in) { in.windOption = {false, false, true, false}, in.ownWindPressure = -1; }, false},
      {"own wind pressure 0", [](AirChangeInputs& in) { in.windOption = {false, false, true, false}; }, true},
      {"a unit the list does not have", [](AirChangeInputs& in) { in.flowSort = 4; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AirChangeInputs in = AirChangeWorkedCase();
    c.change(in);
    const AirChangeResult r = AirChangeCalc(in);
    EXPECT_EQ(r.valid, c.valid);
    if (c.valid) continue;
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(AirChangeBox(r, i), 0.0);
    for (int i = 4; i <= 7; ++i) EXPECT_FALSE(r.boxes[static_cast<std::size_t>(i)].has_value()) << "box " << i;
  }
}

TEST(AirChangeCalc, ANegativeStackPressureBeyondTheWindKeepsTheCombinedBoxes) {
  AirChangeInputs in = AirChangeWorkedCase();
  in.tempDiff = -30;  // p_th = 0.0435 · 10 · -30 / 2 = -6.525 Pa, beyond the 5 Pa of the wind
  const AirChangeResult r = AirChangeCalc(in);
  EXPECT_FALSE(r.valid);
  EXPECT_EQ(AirChangeBox(r, 0), 0.0);
  EXPECT_FALSE(r.boxes[7].has_value());
  in.tempDiff = -20;  // -4.35 Pa: 0.65 Pa remain
  EXPECT_TRUE(AirChangeCalc(in).valid);
}

}  // namespace
}  // namespace qn7
