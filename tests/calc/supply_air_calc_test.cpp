// Supply-air temperatures of a class: the intake air with fan heat, the outdoor-compensated curve
// and the air-conditioning switches, forced night cooling, and the cap at the extrapolated room
// temperature.
#include "calc/supply_air_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/night_cool_setup.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// User day 1, CAV, every class's outdoor and intake temperature its own (c / 2) in both day
// parts; the colder classes' room temperatures are warm enough that the cap never bites, the
// supply-air curve runs from 22 degC at -20 degC outdoors to 16 degC at +15 degC.
class SupplyAirCalcTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(2715, "<2715>");
    RunTables& rt = runTables();
    rt.USERDAY_I = 1;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      for (int dp = 1; dp <= 2; ++dp) {
        rt.Kv_DayPartTemp.at(dp, c) = static_cast<Single>(c) / 2.0f;
        rt.Kv_IntakeTemp(1, dp, c) = static_cast<Single>(c) / 2.0f;
        rt.Lv_ClassIndoorTemp.at(1, dp, c) = 40.0f;
      }
    }
    BvInput& bv = Bv();
    bv.Bv_Systemval.at(1) = 1;
    bv.Bv_SupplyAirTemp_low.at(1) = 16.0f;
    bv.Bv_SupplyAirTemp_high.at(1) = 22.0f;
    bv.Bv_UteTempMin_inblås.at(1) = -20.0f;
    bv.Bv_UteTempMax_inblås.at(1) = 15.0f;
  }
  static void Intake(int c, Single day, Single night) {
    runTables().Kv_IntakeTemp(1, 1, c) = day;
    runTables().Kv_IntakeTemp(1, 2, c) = night;
  }
  static void Switches(Integer x, Integer ac, Integer acNight) {
    Bv().Bv_SpecialInairI.at(1, 4) = x;
    Bl().Bl_AC.at(1) = ac;
    Bl().Bl_ACnight.at(1) = acNight;
  }
  static Single S(int slot, int c) { return runTables().Lv_SupplyAirTemp.at(1, slot, c); }
  static Single Copy(int dp, int c) { return runTables().Lv_SupplyAirTempCopy.at(1, dp, c); }

  ScriptedMessageBoxes boxes;
};

TEST_F(SupplyAirCalcTest, ExhaustAirAndNaturalDraughtTakeTheIntakeAirAsItIs) {
  for (Integer system : {4, 5}) {
    Bv().Bv_Systemval.at(1) = system;
    Intake(10, 7.0f, 3.0f);
    runTables().Lv_SupplyAirTempCopy.at(1, 1, 10) = -7.0f;
    runTables().Lv_SupplyAirTemp.at(1, -1, 10) = -7.0f;
    SupplyAirCalc(10);
    EXPECT_EQ(S(1, 10), 7.0f) << system;
    EXPECT_EQ(S(2, 10), 3.0f) << system;
    EXPECT_EQ(Copy(1, 10), -7.0f) << system;
    EXPECT_EQ(S(-1, 10), -7.0f) << system;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(SupplyAirCalcTest, WithoutHighTemperatureTheIntakeAirGetsOneKelvinOrTheLowTemperature) {
  Bv().Bv_SupplyAirTemp_high.at(1) = -50.0f;
  Switches(1, 1, 1);  // the curve's switches do nothing without a high temperature
  // The outdoor temperature decides, the intake air is what is warmed: the intake here is 4 K
  // above the outdoor air.
  struct Case {
    int c;
    Single expected;
  };
  const Case cases[] = {{30, 20.0f}, {29, 16.0f}, {60, 35.0f}, {0, 16.0f}};
  for (const Case& k : cases) {
    const Single out = static_cast<Single>(k.c) / 2.0f;
    Intake(k.c, out + 4.0f, out + 4.0f);
    SupplyAirCalc(k.c);
    EXPECT_EQ(S(1, k.c), k.expected) << k.c;
    EXPECT_EQ(S(2, k.c), k.expected) << k.c;
    EXPECT_EQ(Copy(1, k.c), k.expected) << k.c;
    EXPECT_EQ(Copy(2, k.c), k.expected) << k.c;
  }
}

TEST_F(SupplyAirCalcTest, AirConditioningFollowsTheCurveOfOutdoorOrIntakeTemperature) {
  Switches(0, 1, 1);
  struct Case {
    int c;
    Single expected;
  };
  const Case cases[] = {{-5, 19.0f}, {-60, 22.0f}, {-40, 22.0f}, {30, 16.0f}, {40, 16.0f}};
  for (const Case& k : cases) {
    SupplyAirCalc(k.c);
    EXPECT_FLOAT_EQ(S(1, k.c), k.expected) << k.c;
    EXPECT_FLOAT_EQ(S(2, k.c), k.expected) << k.c;
  }
  // Driven by the intake air: an intake of -2.5 degC at +20 degC outdoors.
  Bv().Bv_InAirTempRef.at(1) = 1;
  Intake(40, -2.5f, -2.5f);
  SupplyAirCalc(40);
  EXPECT_FLOAT_EQ(S(1, 40), 19.0f);
  EXPECT_FLOAT_EQ(S(2, 40), 19.0f);
}

TEST_F(SupplyAirCalcTest, WaterCoolingWithOwnIntakeSpansTheCurveOverTheClimate) {
  Bv().Bv_Systemval.at(1) = 3;
  Bv().Bv_DiffrentInAirTemp.at(0, 1) = true;
  runTables().Kv_LowestTemp.at(0) = -10.0f;
  runTables().Kv_HighestTemp.at(0) = 20.0f;
  Switches(0, 1, 1);
  SupplyAirCalc(10);  // +5 degC: the middle of -10..20
  EXPECT_FLOAT_EQ(S(1, 10), 19.0f);
  Bv().Bv_DiffrentInAirTemp.at(0, 1) = false;
  SupplyAirCalc(10);  // the user's -20..15
  EXPECT_FLOAT_EQ(S(1, 10), 22.0f - 6.0f * 25.0f / 35.0f);
}

// Per switch setting (X = outdoor-compensated without air conditioning, AC, AC at night): the day
// and night temperatures at a warm intake (25 degC, above high) and a cold one (-2.5 degC).
TEST_F(SupplyAirCalcTest, SwitchesDecideWhichDayPartsFollowTheCurve) {
  Bv().Bv_SupplyAirTemp_high.at(1) = 18.0f;  // curve 18 .. 16; at -2.5 degC outdoors 17
  struct Case {
    Integer x, ac, acNight;
    Single warmDay, warmNight, coldDay, coldNight;
  };
  // Warm intake: base value in + 1 = 26. Cold intake: the base value is low, 16.
  const Case cases[] = {
      {0, 0, 0, 25.0f, 26.0f, 18.0f, 16.0f},  // constant high by day, base at night
      {0, 0, 1, 25.0f, 25.0f, 18.0f, 18.0f},  // constant high by night too
      {1, 0, 0, 25.0f, 25.0f, 17.0f, 17.0f},  // the curve, not below the intake air
      {1, 0, 1, 25.0f, 25.0f, 17.0f, 17.0f},
      {0, 1, 0, 16.0f, 26.0f, 17.0f, 16.0f},  // cooled by day only
      {0, 1, 1, 16.0f, 16.0f, 17.0f, 17.0f},
      {1, 1, 0, 16.0f, 25.0f, 17.0f, 17.0f},  // night raised to the intake without night AC
      {2, 0, 1, 26.0f, 26.0f, 16.0f, 16.0f},  // neither switch value: the base values
  };
  for (const Case& k : cases) {
    Switches(k.x, k.ac, k.acNight);
    Intake(40, 25.0f, 25.0f);  // +20 degC outdoors
    SupplyAirCalc(40);
    EXPECT_FLOAT_EQ(S(1, 40), k.warmDay) << k.x << k.ac << k.acNight;
    EXPECT_FLOAT_EQ(S(2, 40), k.warmNight) << k.x << k.ac << k.acNight;
    Intake(-5, -2.5f, -2.5f);
    SupplyAirCalc(-5);
    EXPECT_FLOAT_EQ(S(1, -5), k.coldDay) << k.x << k.ac << k.acNight;
    EXPECT_FLOAT_EQ(S(2, -5), k.coldNight) << k.x << k.ac << k.acNight;
  }
}

TEST_F(SupplyAirCalcTest, ForcedNightCoolingSetsTheNightByItsOwnLimits) {
  Switches(0, 1, 1);
  AktivNattKylaRecord& fnc = test::NightCoolingOnWideWindow();
  fnc.MinInAirTemp = 15.0f;
  fnc.MaxInAirTemp = 18.0f;
  struct Case {
    Single intake;
    Integer minSet, maxSet;
    Single useCooling;
    Single expected;
  };
  // low 16, high 22; n = intake + 1.
  const Case cases[] = {
      {9.0f, 0, 0, 0.0f, 15.0f},   // the night-cooling minimum
      {9.0f, 1, 0, 0.0f, 16.0f},   // the low supply-air temperature
      {14.5f, 0, 0, 0.0f, 15.5f},
      {16.0f, 0, 0, 0.0f, 17.0f},  // within the limits
      {24.0f, 0, 1, 1.0f, 22.0f},  // the high supply-air temperature
      {24.0f, 0, 0, 1.0f, 18.0f},  // the night-cooling maximum
      {24.0f, 0, 0, 0.0f, 25.0f},  // no cooling: no maximum
  };
  for (const Case& k : cases) {
    fnc.MinInAirTempSet = k.minSet;
    fnc.MaxInAirTempSet = k.maxSet;
    fnc.UseCoolingset = k.useCooling;
    runTables().Lv_NightCoolLowestTemp = 9999.0f;
    Intake(-5, 12.0f, k.intake);
    SupplyAirCalc(-5);  // -2.5 degC: the curve gives 19
    EXPECT_FLOAT_EQ(S(2, -5), k.expected) << k.intake << " " << k.minSet << k.maxSet << k.useCooling;
    EXPECT_FLOAT_EQ(S(1, -5), 19.0f);  // the day is not touched
  }
  // Outside the outdoor window the curve holds at night.
  fnc.MaxTempUte = -4.0f;
  runTables().Lv_NightCoolLowestTemp = 9999.0f;
  SupplyAirCalc(-5);
  EXPECT_FLOAT_EQ(S(2, -5), 19.0f);
}

TEST_F(SupplyAirCalcTest, CapAtTheExtrapolatedRoomTemperatureKeepsTheValuesBefore) {
  Switches(0, 1, 1);
  RunTables& rt = runTables();
  // Day rooms of the colder classes 17, 18, 19 degC (c - 3 .. c - 1): the trend is 19 + 1 = 20;
  // night rooms 18, 18, 18 with a lowest permitted night temperature of 18.5.
  for (int k = 1; k <= 3; ++k) {
    rt.Lv_ClassIndoorTemp.at(1, 1, -40 - k) = 20.0f - static_cast<Single>(k);
    rt.Lv_ClassIndoorTemp.at(1, 2, -40 - k) = 18.0f;
  }
  rt.Lv_InDoorTemp_Min.at(1, -40, 2) = 18.5f;
  SupplyAirCalc(-40);  // the curve gives 22 in both day parts
  EXPECT_FLOAT_EQ(S(1, -40), 20.0f);
  EXPECT_FLOAT_EQ(S(2, -40), 18.5f);
  EXPECT_FLOAT_EQ(S(-1, -40), 22.0f);
  EXPECT_FLOAT_EQ(S(-2, -40), 22.0f);
  EXPECT_FLOAT_EQ(Copy(1, -40), 20.0f);
  EXPECT_FLOAT_EQ(Copy(2, -40), 18.5f);
  EXPECT_EQ(S(0, -40), 0.0f);  // slot 0 is not this routine's
}

TEST_F(SupplyAirCalcTest, TheColdestClassesAreNotCappedAndShowNoError) {
  Switches(0, 1, 1);
  RunTables& rt = runTables();
  for (int c = kClassMin; c <= kClassMin + 3; ++c) rt.Lv_ClassIndoorTemp.at(1, 1, c) = 10.0f;
  rt.Lv_InDoorTemp_Min.at(1, kClassMin + 3, 1) = 0.0f;
  for (int c = kClassMin; c < kClassMin + 3; ++c) {
    SupplyAirCalc(c);
    EXPECT_FLOAT_EQ(S(1, c), 22.0f) << c;
    EXPECT_FLOAT_EQ(Copy(1, c), 22.0f) << c;
  }
  SupplyAirCalc(kClassMin + 3);  // the first class with three colder ones is capped
  EXPECT_FLOAT_EQ(S(1, kClassMin + 3), 10.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// Every class of a run may meet the same error: the run shows the first, a new run shows its own.
TEST_F(SupplyAirCalcTest, AnErrorShowsOneWarningAndLeavesTheTables) {
  runTables().Lv_SupplyAirTemp.at(1, 1, 100) = 5.0f;
  EXPECT_FALSE(SupplyAirCalc(101));
  EXPECT_FALSE(SupplyAirCalc(101));
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  runTables().Ps_ErrorShown = 0;  // the next run
  runTables().USERDAY_I = 3;
  EXPECT_FALSE(SupplyAirCalc(10));
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  const auto& r = boxes.Records()[0];
  EXPECT_EQ(r.title, "Module:GLOBAL-SupplyAirCalc");
  EXPECT_EQ(r.prompt.rfind("<2715> : ", 0), 0u) << r.prompt;
  EXPECT_NE(r.prompt.find("\n  Step = "), std::string::npos);
  EXPECT_EQ(r.prompt.substr(r.prompt.size() - 9), "  Step = ");
  EXPECT_EQ(MsgBoxIcon(r.buttons), vbExclamation);
  EXPECT_EQ(runTables().Lv_SupplyAirTemp.at(1, 1, 100), 5.0f);
}

// The class's passes take its supply air as its first pass left it: nothing a pass changes (the
// class's own room temperatures, gains, loss factors and the guesses) may move it. At +5 degC the
// compensated curve gives 22 - (5 + 20) / 35 x 6 = 17.714 degC by day and by night.
TEST_F(SupplyAirCalcTest, WhatTheClassPassesChangeLeavesItsSupplyAirAlone) {
  Switches(1, 0, 0);
  const Single expected = static_cast<Single>(22.0 - 25.0 / 35.0 * 6.0);
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(SupplyAirCalc(10));
    for (int dp = 1; dp <= 2; ++dp) {
      EXPECT_NEAR(S(dp, 10), expected, 1e-5) << round << " " << dp;
      EXPECT_NEAR(Copy(dp, 10), expected, 1e-5) << round << " " << dp;
    }
    RunTables& rt = runTables();
    BalanceTables& bt = balanceTables();
    for (int slot = -2; slot <= 2; ++slot) rt.Lv_ClassIndoorTemp.at(1, slot, 10) = 0.5f;
    for (int dp = 1; dp <= 2; ++dp) {
      for (int kind = 0; kind <= 4; ++kind) bt.Lv_PowerSet.at(1, kind, dp, 10) = 55.0f;
      bt.Lv_ClassLossFactor.at(dp - 1, 10) = 9.0f;
      bt.Lv_ClassLossRecip.at(dp - 1, 10) = 0.1f;
      rt.Lv_IndoorTempGuess.at(dp - 1) = 31.0f;
    }
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
