#include "model/envelope/solar_factor_for_direction.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// West (direction 3), direct radiation, coefficient set 2: fitted from -10 to 20 degC,
// 7 below and 9 above, v = 100 + 2 T + 0.5 T^2 + 0.001 T^4 inside.
class SolarCurve : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ClimateTables& climate = climateTables();
    climate.Kv_SolarCoefSet = 2;
    const float k[9] = {-10.f, 7.f, 20.f, 9.f, 100.f, 2.f, 0.5f, 0.f, 0.001f};
    for (int n = -4; n <= 4; ++n) climate.Kv_SolarCoef.at(2, 1, 3, n) = k[n + 4];
    climate.SOLBELASTNING = true;
  }
};

TEST_F(SolarCurve, EvaluatesThePolynomialInsideTheFittedRangeAndTheFixedValuesOutside) {
  struct Case {
    float t;
    float expected;
  };
  const Case cases[] = {
      {0.f, 8.6f},       // 100 x 0.086
      {10.f, 15.48f},    // 100 + 20 + 50 + 10 = 180
      {-10.f, 12.04f},   // the lower limit itself is on the curve: 100 - 20 + 50 + 10 = 140
      {20.f, 43.f},      // the upper limit too: 100 + 40 + 200 + 160 = 500
      {-10.5f, 0.602f},  // 7 x 0.086
      {20.5f, 0.774f},   // 9 x 0.086
  };
  for (const Case& c : cases) EXPECT_NEAR(GetSolarFactorForDirection(3, 1, c.t), c.expected, 1e-4f) << c.t;
  // Other directions and the other set are other curves (all 0 here).
  EXPECT_EQ(GetSolarFactorForDirection(2, 1, 0.f), 0.f);
  climateTables().Kv_SolarCoefSet = 1;
  EXPECT_EQ(GetSolarFactorForDirection(3, 1, 0.f), 0.f);
}

TEST_F(SolarCurve, ATemperatureShiftMovesTheCurveByHalfTheShift) {
  climateTables().Kv_SolarTempShift[0] = 4.f;
  EXPECT_NEAR(GetSolarFactorForDirection(3, 1, 2.f), 8.6f, 1e-4f);     // evaluated at 0
  EXPECT_NEAR(GetSolarFactorForDirection(3, 1, -8.5f), 0.602f, 1e-4f);  // -10.5: below the range
}

TEST_F(SolarCurve, StorageMovesRadiationTowardsTheCentreTemperature) {
  RunTables& run = runTables();
  run.Kv_SizeGroup = 3;
  run.Kv_SolarTempRange[0] = 10.f;
  run.Pv_SolStorageFac.at(3, 3) = 0.5f;
  // 8.6 x (1 - (0 - 10)^2 x 0.5 / 1000) = 8.6 x 0.95
  EXPECT_NEAR(GetSolarFactorForDirection(3, 1, 0.f), 8.17f, 1e-4f);
  EXPECT_NEAR(GetSolarFactorForDirection(3, 1, 10.f), 15.48f, 1e-4f);  // at the centre: unchanged
  // Out-of-range values are moved too: 0.774 x (1 - 10.5^2 x 0.5 / 1000)
  EXPECT_NEAR(GetSolarFactorForDirection(3, 1, 20.5f), 0.774f * (1.f - 110.25f * 0.5f / 1000.f), 1e-5f);
  // Another storage class has its own factor.
  run.Kv_SizeGroup = 2;
  EXPECT_NEAR(GetSolarFactorForDirection(3, 1, 0.f), 8.6f, 1e-4f);

  // The threshold: 0.0001 moves nothing, a little more does.
  run.Kv_SizeGroup = 3;
  run.Pv_SolStorageFac.at(3, 3) = 0.0001f;
  EXPECT_NEAR(GetSolarFactorForDirection(3, 1, 0.f), 8.6f, 1e-6f);
  run.Pv_SolStorageFac.at(3, 3) = 0.0002f;
  EXPECT_NEAR(GetSolarFactorForDirection(3, 1, -50.f), 0.602f * (1.f - 3600.f * 0.0002f / 1000.f), 1e-6f);
}

TEST_F(SolarCurve, TheStoragesFactorsOfManyTemperaturesAreEachTemperaturesOwn) {
  RunTables& run = runTables();
  run.Kv_SizeGroup = 3;
  run.Kv_SolarTempRange[0] = 10.f;
  run.Pv_SolStorageFac.at(3, 3) = 0.5f;
  run.Kv_SolarStorageScale.at(3) = 1.25f;
  const Single temps[4] = {0.f, 10.f, 20.f, -10.f};
  // (1 - (T - 10)^2 x 0.5 / 1000) x 1.25: 0.95, 1, 0.95 and 0.8 times 1.25
  const Single expected[4] = {1.1875f, 1.25f, 1.1875f, 1.0f};
  Single factors[4] = {};
  SolarStorageMoveFactors(3, temps, 4, factors);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(factors[i], expected[i], 1e-6f) << temps[i];
    // Bit for bit what one temperature at a time gives.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(factors[i]), std::bit_cast<std::uint32_t>(SolarStorageMoveFactor(3, temps[i])));
  }
  // No storage, or another direction without one: 1 everywhere.
  SolarStorageMoveFactors(2, temps, 4, factors);
  for (const Single f : factors) EXPECT_EQ(f, 1.0f);
  run.Pv_SolStorageFac.at(3, 3) = 0.0001f;
  SolarStorageMoveFactors(3, temps, 4, factors);
  for (const Single f : factors) EXPECT_EQ(f, 1.0f);
}

TEST_F(SolarCurve, GivesNothingWhileTheSolarLoadIsOff) {
  climateTables().SOLBELASTNING = false;
  runTables().Kv_SizeGroup = 3;
  runTables().Pv_SolStorageFac.at(3, 3) = 0.5f;
  for (float t : {-50.f, 0.f, 10.f, 50.f}) EXPECT_EQ(GetSolarFactorForDirection(3, 1, t), 0.f);
}

TEST_F(SolarCurve, AnIndexOutsideTheTablesIsReportedOnceAndGivesZero) {
  ScriptedMessageBoxes boxes;
  popt().Language().SetStrings(1745, "Fel i solkurvan");
  popt().Language().SetStrings(1743, "Komponent: ");
  EXPECT_EQ(GetSolarFactorForDirection(5, 1, 0.f), 0.f);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const auto& box = boxes.Records()[0];
  EXPECT_EQ(box.title, "Fel i solkurvan");
  EXPECT_EQ(box.buttons, vbAbortRetryIgnore + vbExclamation);
  EXPECT_NE(box.prompt.find("\nKomponent: 1\nvstreck=5"), std::string::npos) << box.prompt;

  EXPECT_EQ(GetSolarFactorForDirection(3, 0, 0.f), 0.f);
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
}

// Both curves at once are what each curve gives on its own, to the bit, in every branch: inside
// and outside the fitted ranges, with and without storage, the load off, a hook, a bad index
// (one box per curve, the direct one first).
TEST_F(SolarCurve, BothCurvesAtOnceAreEachCurveOnItsOwn) {
  // The diffuse curve: fitted from -5 to 15 degC, 3 below and 4 above, 50 + T + 0.01 T^3 inside.
  const float k[9] = {-5.f, 3.f, 15.f, 4.f, 50.f, 1.f, 0.f, 0.01f, 0.f};
  for (int n = -4; n <= 4; ++n) climateTables().Kv_SolarCoef.at(2, 2, 3, n) = k[n + 4];
  Single direct = 0.f;
  Single diffuse = 0.f;
  GetSolarFactorsForDirection(3, 10.f, direct, diffuse);
  EXPECT_NEAR(direct, 15.48f, 1e-4f);  // 180 x 0.086
  EXPECT_NEAR(diffuse, 6.02f, 1e-4f);  // (50 + 10 + 10) x 0.086

  struct Case {
    const char* name;
    Integer direction;
    float t;
    Single storage;
    bool load;
    bool hook;
  };
  const Case cases[] = {
      {"inside both", 3, 2.5f, 0.f, true, false},   {"below the diffuse range", 3, -7.f, 0.f, true, false},
      {"above both", 3, 30.f, 0.f, true, false},    {"moved by the storage", 3, 12.f, 0.5f, true, false},
      {"the load off", 3, 2.5f, 0.5f, false, false}, {"a hook", 3, 2.5f, 0.f, true, true},
      {"no such direction", 5, 2.5f, 0.f, true, false},
  };
  ScriptedMessageBoxes boxes;
  RunTables& run = runTables();
  run.Kv_SizeGroup = 3;
  run.Kv_SolarTempRange[0] = 4.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run.Pv_SolStorageFac.at(3, 3) = c.storage;
    climateTables().SOLBELASTNING = c.load;
    solarFactorForDirectionHook() = nullptr;
    if (c.hook)
      solarFactorForDirectionHook() = [](Integer d, Integer kind, Single t) {
        return static_cast<Single>(d * 100 + kind * 10) + t;
      };
    boxes.Clear();
    const Single one = GetSolarFactorForDirection(c.direction, 1, c.t);
    const Single two = GetSolarFactorForDirection(c.direction, 2, c.t);
    const auto alone = boxes.Records();
    boxes.Clear();
    GetSolarFactorsForDirection(c.direction, c.t, direct, diffuse);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(direct), std::bit_cast<std::uint32_t>(one));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(diffuse), std::bit_cast<std::uint32_t>(two));
    ASSERT_EQ(boxes.Records().size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(boxes.Records()[i].prompt, alone[i].prompt);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);  // the bad direction's two curves
}

TEST_F(SolarCurve, TheHookAnswersInsteadOfTheCurves) {
  solarFactorForDirectionHook() = [](Integer d, Integer k, Single t) { return static_cast<Single>(d * 100 + k * 10) + t; };
  EXPECT_EQ(GetSolarFactorForDirection(3, 1, 0.5f), 310.5f);
}

}  // namespace
}  // namespace qn7
