#include "calc/activ_cool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/allocation_counter.h"
#include "support/night_cool_setup.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Single kCoolUnwritten = -77.0f;

// 100 m² of floor behind 100 W/K and no air leakage: every class's loss factor is 1 W/(m²K).
// No climate-control system and the lowest permitted temperature equal to the set point, so the
// system calculation holds each class at that temperature whatever the guess. Gains 40 W/m², of
// which 13 W/m² persons; 10 hours of day and night in every class.
class ActivCoolTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    widths.clear();
    unloads = 0;
    calcShowLink().SetBarWidth = [this](double w) { widths.push_back(w); };
    calcShowLink().Unload = [this] { ++unloads; };
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_ForcedNightCool_ON.at(1) = 7.0f;
    RunTables& run = runTables();
    run.USERDAY_I = 1;
    run.Lv_EnvelopeUA.at(6) = 100.0f;
    run.Bv_StorageArea = 100.0f;
    BalanceTables& balance = balanceTables();
    for (int c = kClassMin; c <= kClassMax; ++c) {
      SetClassTemp(c, 20.0f);
      for (int d = 1; d <= 2; ++d) {
        run.Kv_EffectiveHours.at(d, c) = 10.0f;
        run.Kv_DayPartTemp.at(d, c) = c / 2.0f;
        balance.Lv_PowerSet.at(1, 0, d, c) = 40.0f;
        balance.Lv_PowerSet.at(1, 2, d, c) = 13.0f;
      }
      for (int s = -1; s <= 2; ++s) run.Lv_ClassIndoorTemp.at(1, s, c) = kCoolUnwritten;
    }
    for (int i = 0; i <= 8; ++i) run.Lv_RegimeMarks.at(i) = 7.0f;
    SetGuess(20.0f, 20.0f);
    SetRange(0, 0);
  }
  void TearDown() override {
    calcShowLink() = {};
    test::StateTest::TearDown();
  }
  static void SetClassTemp(int c, Single t) {
    RunTables& run = runTables();
    for (int s = 1; s <= 2; ++s) {
      run.Lv_InDoorTemp_Min.at(1, c, s) = t;
      run.Lv_InDoorTemp_Set.at(1, c, s) = t;
    }
  }
  static void SetRange(int low, int high) {
    balanceTables().Kv_LowestUsedClass.at(0) = low;
    balanceTables().Kv_HighestUsedClass.at(0) = high;
  }
  static void SetGuess(Single day, Single night) {
    runTables().Lv_IndoorTempGuess.at(0) = day;
    runTables().Lv_IndoorTempGuess.at(1) = night;
  }
  static Single Indoor(int slot, int c) { return runTables().Lv_ClassIndoorTemp.at(1, slot, c); }
  static Single Gains(int kind, int d, int c) { return balanceTables().Lv_PowerSet.at(1, kind, d, c); }
  // The bar is set to 0 before the first class and once after every pass of a class.
  int Passes() const { return static_cast<int>(widths.size()) - 1; }

  std::vector<double> widths;
  int unloads = 0;
};

// From a guess more than 1 K off the result the class is repeated, the guess moving 0.5 K a pass
// towards the result, until it is within 1 K (exactly 1 K agrees): 25 -> 21 takes 8 moves, the
// 9th pass agrees. At most 50 passes; one with the scenarios' quality 2. Afterwards the guess is
// the result.
TEST_F(ActivCoolTest, GuessMovesHalfAKelvinAPassUntilWithinOneKelvin) {
  struct Case {
    Single day, night;
    Integer quality;
    int passes;
  };
  const Case cases[] = {
      {21.0f, 19.0f, 0, 1},  {21.5f, 20.0f, 0, 2}, {25.0f, 20.0f, 0, 9}, {20.0f, 17.0f, 0, 5},
      {25.0f, 17.0f, 0, 9},  {60.0f, 20.0f, 0, 50}, {25.0f, 20.0f, 2, 1},
  };
  for (const Case& x : cases) {
    SetUp();
    SetGuess(x.day, x.night);
    runTables().Ps_CalcQuality = x.quality;
    ActivCool();
    SCOPED_TRACE(testing::Message() << x.day << " / " << x.night << " quality " << x.quality);
    EXPECT_EQ(Passes(), x.passes);
    EXPECT_EQ(runTables().Lv_IndoorTempGuess.at(0), 20.0f);
    EXPECT_EQ(runTables().Lv_IndoorTempGuess.at(1), 20.0f);
    TearDown();
  }
}

// Class 0 keeps 20 degC and agrees at once; class 1 keeps 26 degC and starts from class 0's
// result: 20 -> 25 takes 10 moves, the 11th pass agrees. The bar ends full.
TEST_F(ActivCoolTest, EachClassStartsFromThePreviousClassResult) {
  SetRange(0, 1);
  SetClassTemp(1, 26.0f);
  ActivCool();
  EXPECT_EQ(Passes(), 1 + 11);
  EXPECT_EQ(widths.back(), 3735.0);
  EXPECT_EQ(runTables().Lv_IndoorTempGuess.at(0), 26.0f);
  EXPECT_EQ(Indoor(1, 1), 26.0f);
  EXPECT_EQ(Bv().Bv_ForcedNightCool_ON.at(1), 51.0f);
  EXPECT_EQ(unloads, 1);
}

// Each class's curve columns hold what its last pass found (the range's temperatures in the day
// and night, start and end of the first period) and their captions, whether the passes keep them
// until the class is done or, with a window's events running between the passes, write them at
// once: class 0 at 20 degC after one pass, class 1 at 26 degC after 11.
TEST_F(ActivCoolTest, EachClassesCurvesAreThoseOfItsLastPass) {
  for (const bool events : {false, true}) {
    SetUp();
    SCOPED_TRACE(events ? "events between the passes" : "no events");
    int eventRounds = 0;
    if (events) mainWindowServices().DoEvents = [&] { ++eventRounds; };
    Language& texts = popt().Language();
    const Integer numbers[] = {456, 451, 457, 458};
    for (int i = 0; i < 4; ++i) texts.SetStrings(numbers[i], "curve " + std::to_string(i));
    RunTables& run = runTables();
    for (int column = 7; column <= 10; ++column) {
      run.ClassCurveCaptions.at(column) = "old";
      for (int c = -1; c <= 2; ++c) run.ClassCurveTable.at(c, column) = kCoolUnwritten;
    }
    SetRange(0, 1);
    SetClassTemp(1, 26.0f);
    ActivCool();
    EXPECT_EQ(Passes(), 1 + 11);
    EXPECT_EQ(eventRounds, events ? Passes() + 1 : 0);
    for (int column = 7; column <= 10; ++column) {
      EXPECT_EQ(run.ClassCurveTable.at(0, column), 20.0f) << column;
      EXPECT_EQ(run.ClassCurveTable.at(1, column), 26.0f) << column;
      EXPECT_EQ(run.ClassCurveTable.at(-1, column), kCoolUnwritten) << column;
      EXPECT_EQ(run.ClassCurveTable.at(2, column), kCoolUnwritten) << column;
      EXPECT_EQ(run.ClassCurveCaptions.at(column), "curve " + std::to_string(column - 7)) << column;
    }
    mainWindowServices().DoEvents = nullptr;
    TearDown();
  }
}

// The window's events run between the passes only while the bar is seen; a hidden bar still
// moves. Classes 0 and 1, class 1 at 26 degC: 1 + 11 passes, a bar step before the first and one in
// each pass, so 1 + 12 = 13 event rounds when seen, none when hidden.
TEST_F(ActivCoolTest, EventsRunBetweenThePassesOnlyWhileTheBarIsSeen) {
  for (const bool seen : {false, true}) {
    SetUp();
    SCOPED_TRACE(seen ? "bar seen" : "bar hidden");
    int eventRounds = 0;
    mainWindowServices().DoEvents = [&] { ++eventRounds; };
    calcShowLink().Shown = [seen] { return seen; };
    SetRange(0, 1);
    SetClassTemp(1, 26.0f);
    ActivCool();
    EXPECT_EQ(Passes(), 12);
    EXPECT_EQ(eventRounds, seen ? 13 : 0);
    EXPECT_FALSE(widths.empty());
    mainWindowServices().DoEvents = nullptr;
    TearDown();
  }
}

// The progress bar: 0 before the pass, then (c - low) / (high - low) x 3735 twips per class
// (every class holds 20 degC and agrees on its first pass): -2..2 gives 0, 933.75, 1867.5,
// 2801.25, 3735. A range of one class has no width to divide; its only class fills the bar.
TEST_F(ActivCoolTest, TheBarGrowsWithTheClassesAndOneClassFillsIt) {
  struct Case {
    int low, high;
    std::vector<double> widths;
  };
  const Case cases[] = {
      {-2, 2, {0.0, 0.0, 933.75, 1867.5, 2801.25, 3735.0}},
      {5, 5, {0.0, 3735.0}},
      {0, 0, {0.0, 3735.0}},
  };
  for (const Case& c : cases) {
    SetUp();
    SetRange(c.low, c.high);
    ActivCool();
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(unloads, 1);
    TearDown();
  }
}

// With the persons' heat following the indoor temperature, the latent share x is halved towards
// (T - 20) x 13 / 13 W/m², all 13 from 33 degC on: at 30 degC x = 6.5, 9.75, 11.375, 10.5625,
// 10.15625, 9.953125, 10.0546875, 10.00390625, which is within 0.01 of 10 on the 9th pass; at
// 35 degC x runs 6.5 .. 12.99365234375 and agrees on the 12th. The total gains lose x, the
// persons keep 13 - x. At 20 degC or with the switch off nothing changes.
TEST_F(ActivCoolTest, PersonsLatentShareFollowsTheIndoorTemperature) {
  struct Case {
    Integer variated;
    Single t;
    int passes;
    Single total, persons;
  };
  const Case cases[] = {
      {1, 30.0f, 9, 40.0f - 10.00390625f, 13.0f - 10.00390625f},
      {1, 35.0f, 12, 40.0f - 12.99365234375f, 13.0f - 12.99365234375f},
      {1, 20.0f, 1, 40.0f, 13.0f},
      {0, 30.0f, 1, 40.0f, 13.0f},
  };
  for (const Case& x : cases) {
    SetUp();
    Bv().Bv_PersonVariated = x.variated;
    SetClassTemp(0, x.t);
    SetGuess(x.t, x.t);
    ActivCool();
    SCOPED_TRACE(testing::Message() << "switch " << x.variated << " at " << x.t);
    EXPECT_EQ(Passes(), x.passes);
    for (int d = 1; d <= 2; ++d) {
      EXPECT_FLOAT_EQ(Gains(0, d, 0), x.total) << d;
      EXPECT_FLOAT_EQ(Gains(2, d, 0), x.persons) << d;
    }
    TearDown();
  }
}

// With air leakage the loss factors follow the indoor temperature: 300 m³ at 1 air change an hour
// is 300 / 3600 x 1215.6 = 101.3 W/K, times 1 + 10 x sqrt(T - 0) / 100 at 0 degC outdoors. Each
// pass balances the gains against the loss at its guess; the class ends with the loss at its own
// temperature (20 degC: 146.6027 W/K, 2.466027 W/(m²K) with the 100 W/K envelope). From 25 degC
// the last of 9 passes guesses 21 degC by day (2.477215 W/(m²K)): balance 20 - 40 / 2.477215 =
// 3.852834; at night, and by day from a guess of 20, 20 - 40 / 2.466027 = 3.779580.
TEST_F(ActivCoolTest, TheClassEndsWithTheLossOfItsTemperatureAndBalancesAtItsLastGuess) {
  struct Case {
    Single guessDay;
    int passes;
    double balanceDay;
  };
  const Case cases[] = {{25.0f, 9, 3.852834}, {20.0f, 1, 3.779580}};
  for (const Case& x : cases) {
    SetUp();
    BvInput& bv = Bv();
    bv.Bv_VOLYM = 300.0f;
    bv.Bv_Leaking = 1.0f;
    bv.Bv_Leakfakt = 10.0f;
    SetGuess(x.guessDay, 20.0f);
    ActivCool();
    SCOPED_TRACE(testing::Message() << "guess " << x.guessDay);
    EXPECT_EQ(Passes(), x.passes);
    const BalanceTables& balance = balanceTables();
    EXPECT_NEAR(runTables().Lv_ClassLeakConductance.at(0), 146.6027, 1e-3);
    for (int d = 0; d <= 1; ++d) {
      EXPECT_NEAR(balance.Lv_ClassLossFactor.at(d, 0), 2.466027, 1e-5) << d;
      EXPECT_NEAR(balance.Lv_ClassLossRecip.at(d, 0), 1.0 / 2.466027, 1e-5) << d;
    }
    EXPECT_NEAR(balance.Lv_BalansTemp.at(1, 1, 0), x.balanceDay, 1e-5);
    EXPECT_NEAR(balance.Lv_BalansTemp.at(1, 2, 0), 3.779580, 1e-5);
    TearDown();
  }
}

// A class is repeated for the persons' heat only while both day parts iterate. At -30 degC the
// free temperature (about -30 + 40) lies below both minimums: the day is held at 30, the night at
// 20 degC and out of the iteration, so the day's first estimate, half the persons' heat, stays
// after one pass.
TEST_F(ActivCoolTest, OneDayPartAloneDoesNotRepeatTheClass) {
  Bv().Bv_PersonVariated = 1;
  SetRange(-60, -60);
  runTables().Lv_InDoorTemp_Min.at(1, -60, 1) = 30.0f;
  runTables().Lv_InDoorTemp_Set.at(1, -60, 1) = 30.0f;
  SetGuess(30.0f, 20.0f);
  ActivCool();
  EXPECT_EQ(Passes(), 1);
  EXPECT_EQ(Indoor(1, -60), 30.0f);
  EXPECT_EQ(Indoor(2, -60), 20.0f);
  EXPECT_EQ(Gains(0, 1, -60), 40.0f - 6.5f);
  EXPECT_EQ(Gains(2, 1, -60), 13.0f);
  EXPECT_EQ(Gains(0, 2, -60), 40.0f);
}

// Class 1 sits at 20 degC but is repeated because class 0's 30 degC guess is off: its day parts
// did not start the persons' iteration and keep their own gains (7 W/m² persons), not class 0's.
TEST_F(ActivCoolTest, DayPartThatDidNotStartStaysOutOfTheRepeatedClass) {
  Bv().Bv_PersonVariated = 1;
  SetRange(0, 1);
  SetClassTemp(0, 30.0f);
  SetGuess(30.0f, 30.0f);
  for (int d = 1; d <= 2; ++d) balanceTables().Lv_PowerSet.at(1, 2, d, 1) = 7.0f;
  ActivCool();
  EXPECT_EQ(Passes(), 9 + 19);  // 30 -> 21 takes 18 moves
  for (int d = 1; d <= 2; ++d) {
    EXPECT_EQ(Gains(0, d, 1), 40.0f) << d;
    EXPECT_EQ(Gains(2, d, 1), 7.0f) << d;
    EXPECT_FLOAT_EQ(Gains(2, d, 0), 13.0f - 10.00390625f) << d;
  }
}

// The fans run at their design flow of 1 l/(s m²) in both day parts.
void FansAtDesignFlow(Single flow) {
  Bv().Bv_SupplyAirFlow_Dim.at(1) = flow;
  runTables().Lv_FanScheduleFactor.at(1) = 1.0f;
  runTables().Lv_FanScheduleFactor.at(2) = 1.0f;
}

// Fan heat to the room: share 0.5 x 1 l/(s m²) x 2 W per l/s = 1 W/m². The gain rise adds it to
// the total gains once; the total gains themselves stay without it: 40 - x, rise 41 - x.
TEST_F(ActivCoolTest, FanHeatCountsOnceInTheGainRise) {
  Bv().Bv_PersonVariated = 1;
  Bv().Bv_Fantal.at(1) = 2.0f;
  runTables().Bv_FanHeatShare = 0.5f;
  FansAtDesignFlow(1.0f);
  for (int d = 1; d <= 2; ++d) balanceTables().Lv_SupplyAirFlow.at(1, d, 0) = 1.0f;
  SetClassTemp(0, 30.0f);
  SetGuess(30.0f, 30.0f);
  ActivCool();
  for (int d = 1; d <= 2; ++d) {
    EXPECT_FLOAT_EQ(runTables().Lv_FanHeatGain.at(d - 1, 0), 1.0f) << d;
    EXPECT_FLOAT_EQ(Gains(0, d, 0), 40.0f - 10.00390625f) << d;
    EXPECT_FLOAT_EQ(balanceTables().Lv_GainRise.at(1, d, 0), 41.0f - 10.00390625f) << d;
  }
}

// The room gets the fans' heat of the power they take, which the energy balance books as the fan
// row: a variable-air-volume fan at half its design flow of 2 l/(s m²), speed-controlled
// (exponent 1.5), takes the power of 2 x 0.5^1.5 = 0.70711 l/(s m²) at the design SFP of 2 W per
// l/s, not of 1 l/(s m²). Share 0.5: 0.5 x 2 x 0.70711 = 0.70711 W/m². Below 0.01 l/(s m²), or
// with no design flow, the fans stand still and heat nothing.
TEST_F(ActivCoolTest, FanHeatFollowsTheFansPartLoadPower) {
  Bv().Bv_Systemval.at(1) = 2;
  Bv().Bv_FreqContr.at(1) = 1;
  Bv().Bv_Fantal.at(1) = 2.0f;
  runTables().Bv_FanHeatShare = 0.5f;
  SetRange(0, 1);
  FansAtDesignFlow(2.0f);
  for (int d = 1; d <= 2; ++d) {
    balanceTables().Lv_SupplyAirFlow.at(1, d, 0) = 1.0f;
    balanceTables().Lv_SupplyAirFlow.at(1, d, 1) = 0.005f;
  }
  ActivCool();
  for (int d = 1; d <= 2; ++d) {
    EXPECT_NEAR(runTables().Lv_FanHeatGain.at(d - 1, 0), 0.70711f, 1e-5f) << d;
    EXPECT_EQ(runTables().Lv_FanHeatGain.at(d - 1, 1), 0.0f) << d;
  }
}

// Forced night cooling at class 20 (10 degC outdoors, intake 12 degC). The fans add 1 K along
// the supply path and 0.5 K at the room: fan factor (100 x 100) / 20000 = 0.5, 2.4312 W per l/s,
// 1000 / 1215.6 x 0.5 x 2.4312 = 1 K. Systems with an air-handling unit start from the outdoor
// air unless the protected intake is warmer than the intake, then take the limits; exhaust air
// and natural draught take the warmer of intake and protected intake as it is.
TEST_F(ActivCoolTest, NightSupplyAirDuringForcedNightCooling) {
  struct Case {
    Integer system;
    Single protectedIntake, low, high;
    Integer minSet;
    Single minT, cooling;
    Integer maxSet;
    Single maxT, supply, drop;
  };
  const Case cases[] = {
      {1, 5.0f, 16.0f, 30.0f, 1, 0.0f, 0.0f, 1, 0.0f, 16.5f, 0.0f},    // 11 below the low 16
      {1, 14.0f, 10.0f, 30.0f, 1, 0.0f, 0.0f, 1, 0.0f, 15.0f, 0.0f},   // 14 + 1 within the limits
      {2, 5.0f, 16.0f, 30.0f, 0, 13.0f, 0.0f, 1, 0.0f, 13.5f, 0.0f},   // 11 below its own 13
      {1, 14.0f, 10.0f, 12.0f, 1, 0.0f, 1.0f, 1, 0.0f, 12.5f, 3.0f},   // 15 cooled to the high 12
      {0, 14.0f, 10.0f, 30.0f, 0, 0.0f, 1.0f, 0, 13.0f, 13.5f, 2.0f},  // 15 cooled to its own 13
      {1, 14.0f, 10.0f, -999.0f, 1, 0.0f, 1.0f, 1, 0.0f, 15.0f, 0.0f}, // no high given: no cap
      {1, 14.0f, 10.0f, 12.0f, 1, 0.0f, 0.0f, 1, 0.0f, 15.0f, 0.0f},   // no cooling at night
      {4, 5.0f, 16.0f, 30.0f, 0, 20.0f, 1.0f, 0, 0.0f, 12.0f, 0.0f},   // the intake as it is
      {5, 14.0f, 16.0f, 30.0f, 0, 20.0f, 1.0f, 0, 0.0f, 14.0f, 0.0f},
  };
  for (const Case& x : cases) {
    SetUp();
    ScriptedMessageBoxes boxes;
    AktivNattKylaRecord& fnc = test::NightCoolingOnWideWindow();
    BvInput& bv = Bv();
    bv.Bv_Systemval.at(1) = x.system;
    bv.Bv_Fantal.at(1) = 2.4312f;
    bv.Bv_Details(1, 3, 1) = 100.0f;
    bv.Bv_Details(1, 3, 2) = 100.0f;
    bv.Bv_Details(1, 1, 1) = 100.0f;
    bv.Bv_Details(1, 5, 1) = 50.0f;
    bv.Bv_InAirProtected.at(1) = x.protectedIntake;
    bv.Bv_SupplyAirTemp_low.at(1) = x.low;
    bv.Bv_SupplyAirTemp_high.at(1) = x.high;
    fnc.MinInAirTempSet = x.minSet;
    fnc.MinInAirTemp = x.minT;
    fnc.UseCoolingset = x.cooling;
    fnc.MaxInAirTempSet = x.maxSet;
    fnc.MaxInAirTemp = x.maxT;
    runTables().Kv_IntakeTemp(1, 2, 20) = 12.0f;
    runTables().Lv_NightCoolCoilDrop = kCoolUnwritten;
    SetRange(20, 20);
    ActivCool();
    SCOPED_TRACE(testing::Message() << "system " << x.system << " supply " << x.supply);
    EXPECT_NEAR(runTables().Lv_SupplyAirTemp.at(1, 2, 20), x.supply, 1e-5);
    EXPECT_NEAR(runTables().Lv_NightCoolCoilDrop, x.drop, 1e-5);
    for (const auto& box : boxes.Records()) EXPECT_NE(box.title, "ActivCool_error");
    TearDown();
  }
}

// An unknown system shows its number at every pass under night cooling (one pass per class
// here); the night supply air keeps the call's last value, 0 before any was formed.
TEST_F(ActivCoolTest, UnknownSystemIsNamedAndTheSupplyAirKeepsItsLastValue) {
  ScriptedMessageBoxes boxes;
  test::NightCoolingOnWideWindow();
  Bv().Bv_Systemval.at(1) = 7;
  runTables().Ps_CalcQuality = 2;
  SetRange(20, 21);
  ActivCool();
  int named = 0;
  for (const auto& box : boxes.Records()) named += box.prompt == "Unknown system type 7" ? 1 : 0;
  EXPECT_EQ(named, 2);
  EXPECT_EQ(runTables().Lv_SupplyAirTemp.at(1, 2, 20), 0.0f);
  EXPECT_EQ(runTables().Lv_SupplyAirTemp.at(1, 2, 21), 0.0f);
}

// Without night hours in the range the call stops after the hour sums and the fan heat.
TEST_F(ActivCoolTest, NoHoursInTheRangeStopsAfterTheSums) {
  SetRange(0, 2);
  for (int c = 0; c <= 2; ++c) runTables().Kv_EffectiveHours.at(2, c) = 0.0f;
  runTables().Kv_EffectiveHours.at(1, 1) = 4.0f;
  Bv().Bv_Fantal.at(1) = 2.0f;
  runTables().Bv_FanHeatShare = 0.5f;
  FansAtDesignFlow(3.0f);
  balanceTables().Lv_SupplyAirFlow.at(1, 2, 1) = 3.0f;
  ActivCool();
  EXPECT_EQ(runTables().Kv_EffectiveHoursSum.at(1), 24.0f);
  EXPECT_EQ(runTables().Kv_EffectiveHoursSum.at(2), 0.0f);
  EXPECT_EQ(runTables().Lv_FanHeatGain.at(1, 1), 3.0f);
  EXPECT_EQ(runTables().Lv_RegimeMarks.at(1), 101.0f);
  EXPECT_EQ(runTables().Lv_RegimeMarks.at(4), 7.0f);
  EXPECT_EQ(Bv().Bv_ForcedNightCool_ON.at(1), 7.0f);
  EXPECT_EQ(Indoor(1, 1), kCoolUnwritten);
  EXPECT_TRUE(widths.empty());
}

// The range is held to the classes; the classes outside it repeat the nearest class in use,
// with slots 0 and -1 repeating day and night.
TEST_F(ActivCoolTest, ClassesOutsideTheRangeRepeatTheNearestClassInUse) {
  SetRange(-101, -99);
  SetClassTemp(-100, 20.0f);
  SetClassTemp(-99, 24.0f);
  SetGuess(20.0f, 20.0f);
  ActivCool();
  EXPECT_EQ(balanceTables().Kv_LowestUsedClass.at(0), -100);
  for (int c : {-98, 0, 100}) {
    for (int s = -1; s <= 2; ++s) EXPECT_EQ(Indoor(s, c), 24.0f) << c << " slot " << s;
    for (int d = 1; d <= 2; ++d) {
      EXPECT_EQ(balanceTables().Lv_BalansTemp.at(1, d, c), balanceTables().Lv_BalansTemp.at(1, d, -99));
      EXPECT_EQ(balanceTables().Lv_ClassBalanceTemp.at(1, d, c), balanceTables().Lv_ClassBalanceTemp.at(1, d, -99));
      EXPECT_EQ(balanceTables().Lv_ClassBalanceAux.at(d - 1, c), balanceTables().Lv_ClassBalanceAux.at(d - 1, -99));
    }
  }
}

// An error (no floor area: the loss factors divide by it) ends the call with its box; what
// follows the classes is left out.
TEST_F(ActivCoolTest, ErrorShowsItsBoxAndLeavesTheRestOut) {
  ScriptedMessageBoxes boxes;
  Bv().Bv_Totalyta = 0.0f;
  appState().Pv_DayPart = 3;
  SetRange(4, 6);
  ActivCool();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "ActivCool_error");
  EXPECT_EQ(boxes.Records()[0].prompt, "Division by zero  Pv_DayPart = 3\nFTempI = 4\nnivo= 1\nLA = ");
  EXPECT_EQ(boxes.Records()[0].buttons, vbExclamation);
  EXPECT_EQ(Indoor(1, 100), kCoolUnwritten);
  EXPECT_EQ(unloads, 1);
}

TEST_F(ActivCoolTest, AllClassesWithoutAllocation) {
  Bv().Bv_PersonVariated = 1;
  SetRange(kClassMin, kClassMax);
  for (int c = kClassMin; c <= kClassMax; ++c) SetClassTemp(c, 20.0f + c / 20.0f);
  calcShowLink() = {};
  ActivCool();
  test::AllocationCount count;
  ActivCool();
  EXPECT_EQ(count.Count(), 0u);
}

// Balance temperature minus the balance referred to the indoor temperature, per class: a middle
// class that jumps against both neighbours takes their mean, and counts as the left neighbour
// of the next class: with (-1, 2, 0.5, -1) class 1 becomes -0.25, and then class 2 (0.5 between
// -0.25 and -1) becomes -0.625; against the original 2 it would have stayed.
TEST_F(ActivCoolTest, SmoothingReplacesIsolatedJumps) {
  struct Case {
    Single d0, d1, d2;
    bool replaced;
  };
  const Case cases[] = {
      {-1.0f, 0.3f, -1.0f, true},   {-1.0f, 0.25f, -1.0f, false}, {-1.0f, 1.1f, 0.0f, true},
      {-1.0f, 1.0f, 0.5f, false},   {0.0f, -0.3f, 1.0f, true},    {0.5f, -0.3f, 0.0f, false},
      {0.5f, -1.5f, 0.0f, true},    {0.5f, -0.25f, 0.5f, false},
  };
  // Referred balances 10, 15, 14 (mean of the neighbours 12) and a further term 0, 10, 4 (2).
  const Single referred[3] = {10.0f, 15.0f, 14.0f};
  const Single aux[3] = {0.0f, 10.0f, 4.0f};
  BalanceTables& b = balanceTables();
  for (const Case& x : cases) {
    const Single d[3] = {x.d0, x.d1, x.d2};
    for (int day = 1; day <= 2; ++day) {
      for (int j = 0; j < 3; ++j) {
        b.Lv_BalansTemp.at(1, day, j) = referred[j] + d[j];
        b.Lv_ClassBalanceTemp.at(1, day, j) = referred[j];
        b.Lv_ClassBalanceAux.at(day - 1, j) = aux[j];
      }
    }
    SmoothClassBalanceTemps(1, 0, 2);
    SCOPED_TRACE(testing::Message() << x.d0 << ", " << x.d1 << ", " << x.d2);
    for (int day = 1; day <= 2; ++day) {
      EXPECT_FLOAT_EQ(b.Lv_BalansTemp.at(1, day, 1), x.replaced ? 12.0f + (x.d0 + x.d2) / 2 : 15.0f + x.d1);
      EXPECT_EQ(b.Lv_ClassBalanceTemp.at(1, day, 1), x.replaced ? 12.0f : 15.0f);
      EXPECT_EQ(b.Lv_ClassBalanceAux.at(day - 1, 1), x.replaced ? 2.0f : 10.0f);
    }
  }
  const Single chain[4] = {-1.0f, 2.0f, 0.5f, -1.0f};
  for (int j = 0; j < 4; ++j) {
    b.Lv_BalansTemp.at(1, 1, j) = 10.0f + chain[j];
    b.Lv_ClassBalanceTemp.at(1, 1, j) = 10.0f;
  }
  SmoothClassBalanceTemps(1, 0, 3);
  EXPECT_FLOAT_EQ(b.Lv_BalansTemp.at(1, 1, 1), 10.0f - 0.25f);
  EXPECT_FLOAT_EQ(b.Lv_BalansTemp.at(1, 1, 2), 10.0f - 0.625f);
}

}  // namespace
}  // namespace qn7
