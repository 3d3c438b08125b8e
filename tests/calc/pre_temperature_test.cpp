#include "calc/pre_temperature.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/allocation_counter.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Single kUnwritten = -77.0f;

// 100 m² of floor behind 100 W/K towards outdoors and no air leakage: every
// class's loss factor is 1 W/(m²K), so its gain rise equals its gains. Base
// 2500 x 1 W/K: ground factor g = 2500 / (100 x 100) = 0.25. The base record's
// outer temperature is 10 degC, the temperature beyond the base 8 degC. Limits:
// day 20..26, night 18..24 degC; gains 8 W/m² by day, 4 by night.
class PreTemperature : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_Base.at(0) = 2500.0f;
    bv.Bv_Base.at(2) = 1.0f;
    bv.Bv_Base.at(3) = 10.0f;
    bv.Bv_Verkningsgrad.at(1) = 80.0f;
    RunTables& run = runTables();
    run.USERDAY_I = 1;
    run.Lv_EnvelopeUA.at(6) = 60.0f;
    run.Lv_EnvelopeUA.at(8) = 40.0f;
    BalanceTables& balance = balanceTables();
    for (int c = kClassMin; c <= kClassMax; ++c) {
      for (int d = 1; d <= 2; ++d) {
        run.Lv_InDoorTemp_Min.at(1, c, d) = d == 1 ? 20.0f : 18.0f;
        run.Lv_InDoorTemp_Max.at(1, c, d) = d == 1 ? 26.0f : 24.0f;
        run.Kv_BaseZoneTemp(0, d, c) = 8.0f;
        balance.Lv_PowerSet.at(1, 0, d, c) = d == 1 ? 8.0f : 4.0f;
        balance.Lv_BalansTemp.at(1, d, c) = kUnwritten;
        balance.Lv_GainRise.at(1, d, c) = kUnwritten;
        balance.Lv_ClassLossRecip.at(d - 1, c) = kUnwritten;
      }
      for (int s = -1; s <= 2; ++s) run.Lv_ClassIndoorTemp.at(1, s, c) = kUnwritten;
    }
    for (int i = 0; i <= 8; ++i) run.Lv_RegimeMarks.at(i) = 7.0f;
    run.Lv_RegimeFirst.at(1) = 5.0f;
    SetRange(20, 60);
  }
  static void SetRange(int lowest, int highest) {
    balanceTables().Kv_LowestUsedClass.at(0) = lowest;
    balanceTables().Kv_HighestUsedClass.at(0) = highest;
  }
  static Single Balans(int d, int c) { return balanceTables().Lv_BalansTemp.at(1, d, c); }
  static Single Indoor(int slot, int c) { return runTables().Lv_ClassIndoorTemp.at(1, slot, c); }
  static Single Rise(int d, int c) { return balanceTables().Lv_GainRise.at(1, d, c); }
  static Single Mark(int i) { return runTables().Lv_RegimeMarks.at(i); }
};

// Day: G = 0.25 x (20 - 10) = 2.5, heating below 2.5 + 20 - 8 = 14.5 degC; the upper limit from
// (26 - 8) + 0.25 x (26 - 8) = 22.5 degC; floating indoor = (t + 8) - 0.25 x (t + 8 - 8).
// Night: G = 0.25 x (18 - 10) = 2, heating below 2 + 18 - 4 = 16; the upper limit from
// (24 - 4) + 0.25 x (24 - 8) = 24; floating indoor = (t + 4) - 0.25 x (t + 4 - 8).
TEST_F(PreTemperature, EachClassHeatsFloatsOrSitsAtItsUpperLimit) {
  PreTemp();
  struct Case {
    int c, d;
    Single balans, indoor;
  };
  const Case cases[] = {
      {20, 1, 14.5f, 20.0f},    // t = 10: heating
      {29, 1, 14.5f, 18.875f},  // t = 14.5, the heating threshold: floats, 22.5 - 0.25 x 14.5
      {40, 1, 20.0f, 23.0f},    // t = 20: floats, 28 - 0.25 x 20
      {45, 1, 22.5f, 26.0f},    // t = 22.5 is the upper threshold: at the limit
      {60, 1, 22.5f, 26.0f},    // t = 30
      {20, 2, 16.0f, 18.0f},    // t = 10: heating
      {29, 2, 16.0f, 18.0f},    // t = 14.5 < 16: heating
      {32, 2, 16.0f, 17.0f},    // t = 16 is the threshold: floats, 20 - 0.25 x 12
      {45, 2, 22.5f, 21.875f},  // t = 22.5: floats, 26.5 - 0.25 x 18.5
      {48, 2, 24.0f, 24.0f},    // t = 24 is the upper threshold
      {60, 2, 24.0f, 24.0f},    // t = 30
  };
  for (const Case& x : cases) {
    EXPECT_FLOAT_EQ(Balans(x.d, x.c), x.balans) << x.c << "/" << x.d;
    EXPECT_FLOAT_EQ(Indoor(x.d, x.c), x.indoor) << x.c << "/" << x.d;
    EXPECT_FLOAT_EQ(Indoor(x.d == 1 ? 0 : -1, x.c), x.indoor) << x.c << "/" << x.d;
    EXPECT_FLOAT_EQ(Rise(x.d, x.c), x.d == 1 ? 8.0f : 4.0f) << x.c;
  }
  EXPECT_FLOAT_EQ(balanceTables().Lv_ClassLossRecip.at(0, 40), 1.0f);
  EXPECT_FLOAT_EQ(balanceTables().Lv_ClassRecovery.at(0, 40), 0.8f);
  EXPECT_FLOAT_EQ(balanceTables().Lv_ClassRecovery.at(1, 40), 0.8f);
  // Heating and floating were met by day and by night.
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Mark(i), 0.0f) << i;
  for (int i = 4; i <= 7; ++i) EXPECT_EQ(Mark(i), 101.0f) << i;
  EXPECT_EQ(Mark(8), 0.0f);
  EXPECT_EQ(runTables().Lv_RegimeFirst.at(0), -9999.0f);
  EXPECT_EQ(runTables().Lv_RegimeFirst.at(1), 5.0f);
}

TEST_F(PreTemperature, ClassesOutsideTheRangeTakeOnlyTheNearestGainRise) {
  balanceTables().Lv_PowerSet.at(1, 0, 1, 20) = 3.0f;
  balanceTables().Lv_PowerSet.at(1, 0, 2, 60) = 6.0f;
  PreTemp();
  for (int c : {-100, 0, 19}) {
    EXPECT_FLOAT_EQ(Rise(1, c), 3.0f) << c;
    EXPECT_FLOAT_EQ(Rise(2, c), 4.0f) << c;
  }
  for (int c : {61, 100}) {
    EXPECT_FLOAT_EQ(Rise(1, c), 8.0f) << c;
    EXPECT_FLOAT_EQ(Rise(2, c), 6.0f) << c;
  }
  for (int c : {19, 61}) {
    EXPECT_EQ(Balans(1, c), kUnwritten) << c;
    EXPECT_EQ(Indoor(2, c), kUnwritten) << c;
    EXPECT_EQ(balanceTables().Lv_ClassRecovery.at(0, c), 0.0f) << c;
  }
}

TEST_F(PreTemperature, ASingleClassInUseMarksOnlyItsOwnRegimes) {
  SetRange(60, 60);  // at the upper limit day and night
  PreTemp();
  EXPECT_FLOAT_EQ(Indoor(1, 60), 26.0f);
  EXPECT_FLOAT_EQ(Rise(1, -100), 8.0f);
  EXPECT_FLOAT_EQ(Rise(2, 100), 4.0f);
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Mark(i), 7.0f) << i;

  SetRange(32, 32);  // t = 16: floats by day, sits on the threshold by night and
                     // so floats too
  for (int i = 0; i <= 3; ++i) runTables().Lv_RegimeMarks.at(i) = 7.0f;
  PreTemp();
  EXPECT_EQ(Mark(0), 0.0f);
  EXPECT_EQ(Mark(1), 7.0f);
  EXPECT_EQ(Mark(2), 7.0f);
  EXPECT_EQ(Mark(3), 0.0f);
}

// Without envelope conductance the base conductance 0.5 x 0.5 = 0.25 stands undivided, and the
// loss factor's reciprocal is 1e15, so the gains are set to 0.
// Day: G = 0.25 x (20 - 10) = 2.5; at t = 20 the class heats from 2.5 + 20 - 0 = 22.5 degC.
TEST_F(PreTemperature, WithoutEnvelopeConductanceTheBaseProductIsTheGroundFactor) {
  runTables().Lv_EnvelopeUA.at(6) = 0.0f;
  runTables().Lv_EnvelopeUA.at(8) = 0.0f;
  Bv().Bv_Base.at(0) = 0.5f;
  Bv().Bv_Base.at(2) = 0.5f;
  balanceTables().Lv_PowerSet.at(1, 0, 1, 40) = 0.0f;
  SetRange(40, 40);
  PreTemp();
  EXPECT_FLOAT_EQ(Balans(1, 40), 22.5f);
  EXPECT_FLOAT_EQ(Indoor(1, 40), 20.0f);
}

TEST_F(PreTemperature, RunsWithoutAllocating) {
  PreTemp();
  test::AllocationCount allocations;
  PreTemp();
  EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(PreTemperature, AnErrorIsShownUnderItsTitleAndKeepsWhatWasWritten) {
  appState().Pv_DayPart = 3;
  struct Case {
    const char* what;
    void (*spoil)();
    const char* prompt;
  };
  const Case cases[] = {
      {"no floor", [] { Bv().Bv_Totalyta = 0.0f; }, "Division by zero  Pv_DayPart = 3\nLA = "},
      {"range beyond the classes", [] { SetRange(95, 101); }, "Subscript out of range  Pv_DayPart = 3\nLA = "},
  };
  for (const Case& x : cases) {
    SetUp();
    appState().Pv_DayPart = 3;
    x.spoil();
    ScriptedMessageBoxes boxes;
    PreTemp();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << x.what;
    EXPECT_EQ(boxes.Records()[0].title, "PreTemp_error") << x.what;
    EXPECT_EQ(boxes.Records()[0].prompt, x.prompt) << x.what;
    EXPECT_EQ(boxes.Records()[0].buttons, vbExclamation) << x.what;
    EXPECT_EQ(Mark(4), 101.0f) << x.what;
  }
  // The classes before the faulty one were calculated.
  EXPECT_FLOAT_EQ(Indoor(1, 100), 26.0f);
  EXPECT_EQ(Rise(1, 94), kUnwritten);
}

// An error a figure causes (a division by zero, an overflow) tells the user what to check; other
// errors do not. A run that meets its error again (a pass per user day) shows it once.
TEST_F(PreTemperature, AFigureErrorCarriesTheAdviceAndARunShowsItOnce) {
  popt().Language().SetStrings(9534, "<advice>");
  struct Case {
    const char* what;
    void (*spoil)();
    const char* prompt;
  };
  const Case cases[] = {
      {"no floor", [] { Bv().Bv_Totalyta = 0.0f; }, "Division by zero  Pv_DayPart = 3\nLA = \n\n<advice>"},
      {"range beyond the classes", [] { SetRange(95, 101); }, "Subscript out of range  Pv_DayPart = 3\nLA = "},
  };
  for (const Case& x : cases) {
    SetUp();
    popt().Language().SetStrings(9534, "<advice>");
    appState().Pv_DayPart = 3;
    runTables().Ps_ErrorShown = 0;  // a run's start
    x.spoil();
    ScriptedMessageBoxes boxes;
    PreTemp();
    PreTemp();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << x.what;
    EXPECT_EQ(boxes.Records()[0].prompt, x.prompt) << x.what;
    EXPECT_TRUE(runTables().Ps_RunErrorMet) << x.what;
  }
}

}  // namespace
}  // namespace qn7
