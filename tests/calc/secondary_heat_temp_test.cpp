// The secondary heater's temperature: the supply air that covers the room's losses less its
// gains, cut at the heating set point, and the ways the heater stays off (no flow, too small a
// rise, a room already warm enough to take the cold air's fall, a room that floats above the
// minimum flow's warming or, with air colder than the room, above its cooling).
#include "calc/secondary_heat_temp.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kHeaterClass = -20;  // -10 degC
constexpr Single kHeaterUnset = 99.0f;

// 100 m² of floor; leakage 0.5 x 600 m³ / 3600 x 1215.6 = 101.3 W/K, envelope 150 + 50 W/K, base
// 50 W/K towards 5 degC; gains 10 W/m²; the day part's outdoor air -8 degC. Room 20 by day and 18
// by night, set points 30 and 19; supply air 15 degC at the room.
// Day: required = 20 + (101.3 x 28 + 200 x 30 + 50 x 15 - 1000) / (q x 1.2156 x 100), at q = 10
// 20 + 8586.4 / 1215.6 = 27.0635. Night: 18 + (101.3 x 26 + 200 x 28 + 50 x 13 - 1000) / 1215.6
// = 24.4855.
class SecondaryHeatTemp : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    BalanceTables& bt = balanceTables();
    BvInput& bv = Bv();
    rt.USERDAY_I = 1;
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_Systemval.at(1) = 2;
    bv.Bv_Leaking = 0.5f;
    bv.Bv_VOLYM = 600.0f;
    bv.Bv_HygienFlow.at(1, 1) = bv.Bv_HygienFlow.at(1, 2) = 0.35f;
    rt.Lv_EnvelopeUA.at(6) = 150.0f;
    rt.Lv_EnvelopeUA.at(8) = 50.0f;
    rt.Bv_BaseUA = 50.0f;
    rt.Lv_ClassIndoorTemp.at(1, 1, kHeaterClass) = 20.0f;
    rt.Lv_ClassIndoorTemp.at(1, 2, kHeaterClass) = 18.0f;
    rt.Lv_ClassIndoorTemp.at(1, -1, kHeaterClass) = 19.0f;
    rt.Lv_InDoorTemp_Min.at(1, kHeaterClass, 1) = 30.0f;
    rt.Lv_InDoorTemp_Min.at(1, kHeaterClass, 2) = 19.0f;
    for (int d = 1; d <= 2; ++d) {
      rt.Kv_BaseZoneTemp(0, d, kHeaterClass) = 5.0f;
      rt.Lv_SupplyAirTemp.at(1, d, kHeaterClass) = 15.0f;
      rt.Lv_SecHeatTemp.at(1, d, kHeaterClass) = kHeaterUnset;
      bt.Lv_PowerSet.at(1, 0, d, kHeaterClass) = 10.0f;
      bt.Lv_ClassLossRecip.at(d - 1, kHeaterClass) = 0.5f;
    }
  }
  // The heater temperature of day part d at flow q; outdoor receives the outdoor temperature.
  static Single Heater(Integer d, Single q, Single* outdoor = nullptr) {
    Single t = kHeaterUnset;
    SecondaryHeatTempForClass(t, kHeaterClass, d, q, -8.0f);
    if (outdoor != nullptr) *outdoor = t;
    return runTables().Lv_SecHeatTemp.at(1, d, kHeaterClass);
  }
};

TEST_F(SecondaryHeatTemp, CoversTheLossesUpToTheSetPoint) {
  struct Case {
    const char* what;
    Single setPoint, balanceShift, supply, expected;
  };
  const Case cases[] = {
      {"below the set point", 30.0f, 0.0f, 15.0f, 27.0635f},
      {"cut at the set point", 25.0f, 0.0f, 15.0f, 25.0f},
      {"balance temperature 2 K under its reference", 30.0f, -2.0f, 15.0f, 25.0635f},
      {"0.16 K above the supply air", 30.0f, 0.0f, 26.9f, 27.0635f},
      {"0.09 K above the supply air: off", 30.0f, 0.0f, 26.97f, 26.97f},
  };
  for (const Case& k : cases) {
    SetUp();
    runTables().Lv_InDoorTemp_Min.at(1, kHeaterClass, 1) = k.setPoint;
    balanceTables().Lv_BalansTemp.at(1, 1, kHeaterClass) = k.balanceShift;
    runTables().Lv_SupplyAirTemp.at(1, 1, kHeaterClass) = k.supply;
    Single outdoor = 0.0f;
    EXPECT_NEAR(Heater(1, 10.0f, &outdoor), k.expected, 1e-3f) << k.what;
    EXPECT_FLOAT_EQ(outdoor, -10.0f) << k.what;
    EXPECT_FLOAT_EQ(runTables().Lv_SecHeatTemp.at(1, 2, kHeaterClass), kHeaterUnset) << k.what;
  }
}

TEST_F(SecondaryHeatTemp, NoFlowKeepsTheSupplyAirAndTheCallersOutdoorTemperature) {
  Single outdoor = 0.0f;
  EXPECT_FLOAT_EQ(Heater(1, 0.0f, &outdoor), 15.0f);
  EXPECT_FLOAT_EQ(outdoor, kHeaterUnset);
  // Any flow sets the class temperature, halves included: class -41 is -20.5 degC.
  Single t = kHeaterUnset;
  SecondaryHeatTempForClass(t, -41, 1, 1.0f, -8.0f);
  EXPECT_FLOAT_EQ(t, -20.5f);
}

TEST_F(SecondaryHeatTemp, ARoomAboveItsSetPointGetsNoHeat) {
  struct Case {
    const char* what;
    Integer dayPart;
    Single day, night, setPoint;
    Single expected;
  };
  // The night is judged by its own room temperature (18), never by the case code of slot -2.
  // With the day warmer the day is judged by its own (20), otherwise by slot -1 (19). The supply
  // air of 15 degC at the least flow of 0.35 l/(s m2) lowers the day's room by
  // (15 - 20) x 0.35 x 1.2156 x 0.5 = 1.064 K and the night's by (15 - 18) x 0.35 x 1.2156 x 0.5
  // = 0.638 K: a room less than that above its set point gets the heater, which brings the air up
  // to the set point (the losses would ask for 27.06 by day and 24.49 at night).
  const Case cases[] = {
      {"warmer day above its set point", 1, 20.0f, 18.0f, 18.5f, 15.0f},
      {"warmer day above its set point by less than the air's fall", 1, 20.0f, 18.0f, 19.5f, 19.5f},
      {"warmer day at its set point", 1, 20.0f, 18.0f, 20.0f, 20.0f},
      {"equal rooms: slot -1 above the set point", 1, 20.0f, 20.0f, 17.5f, 15.0f},
      {"equal rooms: slot -1 above the set point by less than the air's fall", 1, 20.0f, 20.0f, 18.5f, 18.5f},
      {"equal rooms: slot -1 below the set point", 1, 20.0f, 20.0f, 19.5f, 19.5f},
      {"night above its set point after a warmer day", 2, 20.0f, 18.0f, 17.0f, 15.0f},
      {"night above its set point by less than the air's fall", 2, 20.0f, 18.0f, 17.5f, 17.5f},
      {"night below its set point after a warmer day", 2, 20.0f, 18.0f, 19.0f, 19.0f},
      {"night above its set point after a cooler day", 2, 16.0f, 18.0f, 17.0f, 15.0f},
  };
  for (const Case& k : cases) {
    SetUp();
    RunTables& rt = runTables();
    rt.Lv_ClassIndoorTemp.at(1, -2, kHeaterClass) = 0.0f;  // a case code of the CAV calculation
    rt.Lv_ClassIndoorTemp.at(1, 1, kHeaterClass) = k.day;
    rt.Lv_ClassIndoorTemp.at(1, 2, kHeaterClass) = k.night;
    rt.Lv_InDoorTemp_Min.at(1, kHeaterClass, k.dayPart) = k.setPoint;
    EXPECT_NEAR(Heater(k.dayPart, 10.0f), k.expected, 1e-4f) << k.what;
  }
}

TEST_F(SecondaryHeatTemp, ARoomFloatingAboveTheMinimumFlowsWarmingGetsNoHeat) {
  // Gains of 100 W/m²: free rise (101.3 x -8 - 2000 + 250 + 10000) / 351.3 - 20 = 1.18 K against
  // the minimum flow's (15 - 20) x 0.35 x 1.2156 x 0.5 = -1.06 K; still 19.66 degC required.
  balanceTables().Lv_PowerSet.at(1, 0, 1, kHeaterClass) = 100.0f;
  EXPECT_FLOAT_EQ(Heater(1, 10.0f), 15.0f);
  // With 10 W/m² the free rise is -24.4 K and the heater runs.
  balanceTables().Lv_PowerSet.at(1, 0, 1, kHeaterClass) = 10.0f;
  EXPECT_NEAR(Heater(1, 10.0f), 27.0635f, 1e-3f);
}

// Air colder than the room takes heat from it: with the minimum flow's fall larger than the
// room's own free fall the heater must still run, or nobody heats that air. A least flow of 3.5
// l/(s m2) at 0 degC falls (0 - 20) x 3.5 x 1.2156 x 0.5 = -42.546 K; the free rise is
// (101.3 x -8 - 2000 + 250 + 100 g) / 351.3 - 20 with the gains g W/m2.
TEST_F(SecondaryHeatTemp, ColdSupplyAirIsHeatedWhileTheRoomWouldFallBelowItsTemperature) {
  struct Case {
    const char* what;
    Single supply, gains, fans, flow, expected;
  };
  const Case cases[] = {
      // Free rise -24.44 K: the room falls with or without the air.
      {"no gains to speak of", 0.0f, 10.0f, 0.0f, 10.0f, 27.0635f},
      // Free rise 21439.6 / 351.3 - 20 = 41.029 K, 1.517 K short of the fall; required
      // 20 + (6000 + 2836.4 + 750 - 24000) / 1215.6 = 8.1428 degC.
      {"gains just short of the air's fall", 0.0f, 240.0f, 0.0f, 10.0f, 8.1428f},
      // Free rise 22439.6 / 351.3 - 20 = 43.876 K, 1.33 K above the fall; required 7.32 degC.
      {"gains that hold the room against the air", 0.0f, 250.0f, 0.0f, 10.0f, 0.0f},
      // 20 W/m2 of the fans' heat in the room, as the balance temperature counts it: required
      // 20 + (9586.4 - 3000) / 1215.6 = 25.4183 degC.
      {"the fans' heat among the gains", 0.0f, 10.0f, 20.0f, 10.0f, 25.4183f},
      // Supply air above the room: the room heats unless it floats above the least flow's rise
      // (22 - 20) x 3.5 x 0.6078 = +4.25 K. Free rise 6674.7 / 351.3 - 20 = -1.0 K; at 1 l/(s m2)
      // required 20 + 351.3 / 121.56 = 22.890 degC.
      {"warmer supply air, room 1 K below its free temperature", 22.0f, 92.351f, 0.0f, 1.0f, 22.890f},
      // Warmer supply air keeps to the gains alone: required 27.0635 degC as without fans.
      {"warmer supply air and the fans' heat", 22.0f, 10.0f, 20.0f, 10.0f, 27.0635f},
  };
  for (const Case& k : cases) {
    SetUp();
    Bv().Bv_HygienFlow.at(1, 1) = 3.5f;
    runTables().Lv_SupplyAirTemp.at(1, 1, kHeaterClass) = k.supply;
    balanceTables().Lv_PowerSet.at(1, 0, 1, kHeaterClass) = k.gains;
    runTables().Bv_FanHeatShare = k.fans > 0.0f ? 1.0f : 0.0f;
    runTables().Lv_FanHeatGain.at(0, kHeaterClass) = k.fans;
    EXPECT_NEAR(Heater(1, k.flow), k.expected, 2e-3f) << k.what;
  }
}

TEST_F(SecondaryHeatTemp, NoConductanceAtAllIsADivisionError) {
  Bv().Bv_Leaking = 0.0f;
  runTables().Lv_EnvelopeUA.at(6) = runTables().Lv_EnvelopeUA.at(8) = 0.0f;
  runTables().Bv_BaseUA = 0.0f;
  // required 20 - 1000 / 1215.6 = 19.18 degC: the free-running test divides by 0.
  EXPECT_EQ(test::ErrorNumberOf([] { Heater(1, 10.0f); }), 11);
  EXPECT_FLOAT_EQ(runTables().Lv_SecHeatTemp.at(1, 1, kHeaterClass), kHeaterUnset);
  // Without gains as well it is 0 / 0 (the room's 20 degC is still above the supply air).
  balanceTables().Lv_PowerSet.at(1, 0, 1, kHeaterClass) = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([] { Heater(1, 10.0f); }), 6);
}

}  // namespace
}  // namespace qn7
