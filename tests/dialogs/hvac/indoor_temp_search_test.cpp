// The indoor-temperature search against a fake run whose cooling power is a known function of
// the highest allowed temperature (1000 m2, so W per m2 read as kW): the steps it takes, what it
// leaves in the model, and its stops, Cancel and OK.
#include "dialogs/hvac/indoor_temp_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/hvac/typed_number.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using SearchEnd = Indoortempcalc_Dialog::SearchEnd;

struct FakeRun {
  std::string operation;
  Single maxTemp;
};

class IndoorTempSearch : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(kIndoorTempSearchStopText, "Stopp");
    popt().Language().SetStrings(kTypedNoNumberText, "Inget tal");
    popt().Language().SetStrings(kNothingChangedText, "Inget har ändrats");
    Bv().Bv_Totalyta = 1000.0f;
    runTables().USERDAY_I = 1;
    LvInput& lv = Lv();
    lv.Lv_MaxTillatenTemp.at(1, 1) = 24.0f;
    lv.Lv_BörTemp.at(1, 1) = 23.5f;
    lv.Lv_MinTillatenTemp.at(1, 1) = 22.0f;
    // The other user day and day part are not the search's.
    lv.Lv_MaxTillatenTemp.at(2, 1) = 27.0f;
    lv.Lv_MaxTillatenTemp.at(1, 2) = 28.0f;
    runTables().Kv_HighestClass.at(0) = 52;
    supplyAir = 18.0f;
    // 2 kW for every degree below 30 degC, none above.
    powerOf = [](Single t) { return t < 30.0f ? 2.0f * (30.0f - t) : 0.0f; };
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      const Single t = Lv().Lv_MaxTillatenTemp.at(1, 1);
      runs.push_back({appState().CurrentOperation, t});
      // Day and night apart: the larger counts. The chillers' electric power stands still, as
      // it may: the search must follow the cooling.
      YearResult().CoolBatt().SetEff(1, powerOf(t) - 1.0f);
      YearResult().CoolMachWater().SetEff(1, 1.0f);
      YearResult().CoolBatt().SetEff(2, powerOf(t) / 2);
      YearResult().CoolMachEl().SetEff(1, 3.0f);
      YearResult().CoolMachWaterEl().SetEff(1, 3.0f);
      runTables().Lv_SupplyAirTemp.at(1, 1, 52) = supplyAir;
      runTables().Lv_SupplyAirTemp.at(1, 2, 52) = supplyAir - 1.0f;
    };
    Run();
    runs.clear();
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    mainWindowServices().DoEvents = nullptr;
    test::StateTest::TearDown();
  }

  void Run() { runDriverHook()(Variant(), Variant(), true, MyPrimEnergy(), 1, 0); }

  std::vector<std::string> Operations() const {
    std::vector<std::string> out;
    for (const FakeRun& r : runs) out.push_back(r.operation);
    return out;
  }
  static std::vector<std::string> Repeat(const char* operation, int n) { return std::vector<std::string>(n, operation); }
  static std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::function<Single(Single)> powerOf;
  Single supplyAir = 18.0f;
  std::vector<FakeRun> runs;
  Indoortempcalc_Dialog dialog;
};

TEST_F(IndoorTempSearch, ChillerPowerIsTheLargerDayPartSumOfTheCoolingOverTheFloorArea) {
  // Cooling coil and water circuit: day 3 W/m2 (1 + 2), night 5 W/m2 (5 + 0) on 1000 m2: 5 kW.
  YearResult().CoolBatt().SetEff(1, 1.0f);
  YearResult().CoolMachWater().SetEff(1, 2.0f);
  YearResult().CoolBatt().SetEff(2, 5.0f);
  YearResult().CoolMachWater().SetEff(2, 0.0f);
  // The electric power that drives them is not the cooling.
  YearResult().CoolMachEl().SetEff(2, 40.0f);
  YearResult().CoolMachWaterEl().SetEff(1, 40.0f);
  EXPECT_FLOAT_EQ(MaxKylaskin(), 5.0f);
  // Day 7 against night 5: 7 kW.
  YearResult().CoolMachWater().SetEff(1, 6.0f);
  EXPECT_FLOAT_EQ(MaxKylaskin(), 7.0f);
}

TEST_F(IndoorTempSearch, LoadShowsTheTemperatureAndOffersThePresentPower) {
  dialog.Form_Load();
  // 24 degC: 2 x 6 = 12 kW.
  EXPECT_EQ(dialog.View().indoortemp, "24,00");
  EXPECT_EQ(dialog.View().aktuell_coolm, "12,00");
  EXPECT_EQ(dialog.View().kylmask, "12,00");
  EXPECT_FALSE(dialog.View().okEnabled);
  EXPECT_FALSE(dialog.View().stepVisible);
  EXPECT_TRUE(runs.empty());
}

TEST_F(IndoorTempSearch, TooLittleCoolingRaisesInDegreesThenLowersInTenths) {
  Lv().Lv_BörTemp.at(1, 1) = 26.5f;
  dialog.Form_Load();
  // 7.5 kW: 25 -> 10, 26 -> 8, 27 -> 6 <= 7.5; then down: 26.9 -> 6.2 ... 26.3 -> 7.4,
  // 26.2 -> 7.6 >= 7.5. The set point 26.5 follows from 26.4 down.
  EXPECT_EQ(dialog.opt1_Click("7,5"), SearchEnd::Completed);
  EXPECT_EQ(Operations(), Join(Repeat("Inomhustempertur 10", 3), Repeat("Inomhustempertur 8", 8)));
  EXPECT_FLOAT_EQ(runs[2].maxTemp, 27.0f);
  EXPECT_NEAR(Lv().Lv_MaxTillatenTemp.at(1, 1), 26.2f, 1e-4);
  EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(1, 1), Lv().Lv_MaxTillatenTemp.at(1, 1));
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 22.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(2, 1), 27.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 2), 28.0f);
  EXPECT_EQ(dialog.View().indoortemp, "26.2");
  EXPECT_EQ(dialog.View().aktuell_coolm, "7,6");
  EXPECT_TRUE(dialog.View().okEnabled);
  EXPECT_TRUE(dialog.View().opt1Enabled);
  EXPECT_FALSE(dialog.View().stepVisible);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(IndoorTempSearch, SpareCoolingLowersInDegreesThenRaisesInTenths) {
  dialog.Form_Load();
  // 16.9 kW: 23 -> 14, 22 -> 16, 21 -> 18 >= 16.9; then up: 21.1 -> 17.8 ... 21.5 -> 17.0,
  // 21.6 -> 16.8 <= 16.9. Set point and lowest temperature follow the whole degrees down only.
  EXPECT_EQ(dialog.opt1_Click("16.9"), SearchEnd::Completed);
  EXPECT_EQ(Operations(), Join(Repeat("Inomhustempertur 5", 3), Repeat("Inomhustempertur 6", 6)));
  EXPECT_NEAR(Lv().Lv_MaxTillatenTemp.at(1, 1), 21.6f, 1e-4);
  EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(1, 1), 21.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 21.0f);
}

TEST_F(IndoorTempSearch, ProgressIsTheTargetOverThePowerBeforeEachRun) {
  std::vector<double> shares;
  dialog.OnViewChanged = [&] {
    if (dialog.View().searching) {
      EXPECT_FALSE(dialog.View().okEnabled);
      EXPECT_FALSE(dialog.View().opt1Enabled);
      EXPECT_TRUE(dialog.View().stepVisible);
    }
  };
  mainWindowServices().DoEvents = [&] { shares.push_back(dialog.View().stepShare); };
  dialog.Form_Load();
  // 9 kW: 25 -> 10 (share 9 / 12), 26 -> 8 (9 / 10); then 25.9 -> 8.2 (9 / 8) ... 25.5 -> 9.0.
  EXPECT_EQ(dialog.opt1_Click("9"), SearchEnd::Completed);
  ASSERT_GE(shares.size(), 3u);
  EXPECT_DOUBLE_EQ(shares[0], 0.75);
  EXPECT_DOUBLE_EQ(shares[1], 0.9);
  EXPECT_DOUBLE_EQ(shares[2], 9.0 / 8.0);
}

TEST_F(IndoorTempSearch, ATargetEqualToThePowerRunsNothing) {
  dialog.Form_Load();
  EXPECT_EQ(dialog.opt1_Click("12"), SearchEnd::Completed);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(dialog.View().aktuell_coolm, "12,0");
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 24.0f);
}

TEST_F(IndoorTempSearch, TheOfferedPowerIsRoundedSoMoreDecimalsStartAShortSearch) {
  powerOf = [](Single t) { return t < 30.0f ? 2.0f * (30.0f - t) + 0.004f : 0.0f; };
  Run();
  runs.clear();
  dialog.Form_Load();
  // 12.004 kW offered as 12,00: 25 -> 10.004, then 24.9 -> 10.204 ... 24.0 -> 12.004 >= 12.
  ASSERT_EQ(dialog.View().kylmask, "12,00");
  EXPECT_EQ(dialog.opt1_Click(dialog.View().kylmask), SearchEnd::Completed);
  EXPECT_EQ(Operations(), Join(Repeat("Inomhustempertur 10", 1), Repeat("Inomhustempertur 8", 10)));
  EXPECT_NEAR(Lv().Lv_MaxTillatenTemp.at(1, 1), 24.0f, 1e-4);
}

// A search that finds no temperature says so in words, puts back what the window opened on
// (one run with the values as they were) and leaves OK nothing to store.
TEST_F(IndoorTempSearch, ASearchThatFindsNothingPutsEverythingBackAndOkStoresNothing) {
  const std::string stop = "Stopp.\nInget har ändrats";
  struct Case {
    const char* name;
    Single maxTemp;
    Single supply;
    std::function<Single(Single)> power;
    const char* target;
    std::vector<std::string> operations;
  };
  const Case cases[] = {
      // 1 kW for every degree below 60: at 50 degC still 10 kW, more than 0 available; 25..50
      // stepped and run, then 51 leaves the range.
      {"past fifty", 24.0f, 18.0f, [](Single t) { return 60.0f - t; }, "0",
       Join(Repeat("Inomhustempertur 10", 26), Repeat("Inomhustemperatur 1", 1))},
      // 12 kW needed, 5 available: -2 is not yet within 0..50.
      {"below zero", -3.0f, 18.0f, [](Single t) { return t < 30.0f ? 2.0f * (30.0f - t) : 0.0f; }, "5",
       {"Inomhustemperatur 1"}},
      // 17 kW: 23 -> 14; at 22 the supply air of 22.2 degC is not below: 22.7 is set and run.
      {"supply air", 24.0f, 22.2f, [](Single t) { return t < 30.0f ? 2.0f * (30.0f - t) : 0.0f; }, "17",
       {"Inomhustempertur 5", "Inomhustempertur 4", "Inomhustemperatur 1"}},
      // A warmer room needs more: 24 + t/2 kW, 36 at 24 degC, 36.5 at 25; 30 available. The one
      // step up moves away from 30: no temperature reaches it, said after that step.
      {"warmer needs more", 24.0f, 18.0f, [](Single t) { return 24.0f + t / 2; }, "30",
       {"Inomhustempertur 10", "Inomhustemperatur 1"}},
      // 41 kW at 24 degC, 40 at every temperature from 25 on: 25 lowers it, then three degrees
      // without a change (26, 27, 28) end the search.
      {"no change", 24.0f, 18.0f, [](Single t) { return t < 25.0f ? 41.0f : 40.0f; }, "10",
       Join(Repeat("Inomhustempertur 10", 4), Repeat("Inomhustemperatur 1", 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lv().Lv_MaxTillatenTemp.at(1, 1) = c.maxTemp;
    Lv().Lv_BörTemp.at(1, 1) = 23.5f;
    Lv().Lv_MinTillatenTemp.at(1, 1) = 22.0f;
    Bl().Bl_UserFlowSel.at(1) = 1;
    supplyAir = c.supply;
    powerOf = c.power;
    Run();
    runs.clear();
    boxes.Clear();
    Pv().Pv_ChangeTime = 0;
    appState().Ps_StoreResultPending = 0;
    dialog.Form_Load();
    EXPECT_EQ(dialog.opt1_Click(c.target), SearchEnd::Stopped);
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{stop});
    EXPECT_EQ(Operations(), c.operations);
    EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), c.maxTemp);
    EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(1, 1), 23.5f);
    EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 22.0f);
    EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), 1);
    // The boxes as the window opened; Bestäm may try another power; OK is not offered, and
    // stores nothing and runs nothing.
    EXPECT_EQ(dialog.View().indoortemp, Format(c.maxTemp, "0.00"));
    EXPECT_FALSE(dialog.View().okEnabled);
    EXPECT_TRUE(dialog.View().opt1Enabled);
    runs.clear();
    dialog.ok_Click();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_EQ(appState().Ps_StoreResultPending, 0);
  }
}

TEST_F(IndoorTempSearch, NoCoolingLeftWhileLoweringStopsAndPutsBack) {
  // No chiller at all: spare cooling at every temperature.
  powerOf = [](Single) { return 1.0f; };
  YearResult().CoolBatt().SetEff(1, 0.0f);
  YearResult().CoolMachWater().SetEff(1, 0.0f);
  YearResult().CoolBatt().SetEff(2, 0.0f);
  dialog.Form_Load();
  EXPECT_EQ(dialog.opt1_Click("5"), SearchEnd::Stopped);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Stopp.\nInget har ändrats"});
  EXPECT_EQ(Operations(), std::vector<std::string>{"Inomhustemperatur 1"});
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 24.0f);
  EXPECT_FALSE(dialog.View().okEnabled);
  EXPECT_TRUE(dialog.View().opt1Enabled);
}

// A building that cools to its set point needs the same power whatever the highest allowed
// temperature: the search moves the set point. Power 2 kW per degree of set point below 30.
TEST_F(IndoorTempSearch, ABuildingThatCoolsToItsSetPointIsSearchedByTheSetPoint) {
  const auto fake = runDriverHook();
  runDriverHook() = [&](const Variant& a, const Variant& b, bool show, Primärenergi*& supply, Integer g, Integer l) {
    fake(a, b, show, supply, g, l);
    const Single p = 2.0f * (30.0f - Lv().Lv_BörTemp.at(1, 1));
    YearResult().CoolBatt().SetEff(1, p - 1.0f);
    YearResult().CoolBatt().SetEff(2, p / 2);
  };
  Lv().Lv_BörTemp.at(1, 1) = 21.0f;
  Run();
  runs.clear();
  dialog.Form_Load();
  // 18 kW at 21 degC. 10.9 available: 25 allowed moves nothing (back to 24); the set point 22 ->
  // 16, 23 -> 14, 24 -> 12, 25 -> 10 <= 10.9, the allowed one raised with it to 25; then down in
  // tenths: 24.9 -> 10.2 ... 24.5 -> 11.0 >= 10.9.
  EXPECT_EQ(dialog.opt1_Click("10.9"), SearchEnd::Completed);
  EXPECT_EQ(Operations(), Join(Repeat("Inomhustempertur 10", 5), Repeat("Inomhustempertur 8", 5)));
  EXPECT_NEAR(Lv().Lv_BörTemp.at(1, 1), 24.5f, 1e-4);
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 25.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 22.0f);
  EXPECT_EQ(dialog.View().indoortemp, "24.5");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(IndoorTempSearch, ATemperatureWithoutUpperLimitOrATargetThatIsNoNumberChangesNothing) {
  struct Case {
    Single maxTemp;
    const char* target;
    const char* message;
  };
  for (const Case& c : {Case{999.0f, "5", "Stopp"}, Case{24.0f, "kW", "Inget tal"}, Case{24.0f, "", "Inget tal"}}) {
    Lv().Lv_MaxTillatenTemp.at(1, 1) = c.maxTemp;
    Bl().Bl_UserFlowSel.at(1) = 1;
    ClimateWork().Blt_UserFlowSel.at(1) = -1;
    boxes.Clear();
    dialog.Form_Load();
    EXPECT_EQ(dialog.opt1_Click(c.target), SearchEnd::Refused) << c.target;
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(runs.empty());
    EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), c.maxTemp);
    EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), 1);
    EXPECT_EQ(ClimateWork().Blt_UserFlowSel.at(1), -1);
  }
}

TEST_F(IndoorTempSearch, CancelAfterASearchPutsBackTemperaturesAndFlowSelections) {
  Bl().Bl_UserFlowSel.at(1) = 1;
  ClimateWork().Blt_UserFlowSel.at(1) = -1;
  dialog.Form_Load();
  ASSERT_EQ(dialog.opt1_Click("16.9"), SearchEnd::Completed);
  // The search ran with the computed flow and showed the own flow in the working copy.
  EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), -1);
  EXPECT_EQ(ClimateWork().Blt_UserFlowSel.at(1), 1);
  runs.clear();
  EXPECT_TRUE(dialog.cancel_Click());
  EXPECT_EQ(Operations(), std::vector<std::string>{"Inomhustemperatur 1"});
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 24.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_BörTemp.at(1, 1), 23.5f);
  EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 22.0f);
  EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), 1);
  EXPECT_EQ(ClimateWork().Blt_UserFlowSel.at(1), -1);
}

TEST_F(IndoorTempSearch, CancelDuringTheSearchStopsAfterTheRunInProgress) {
  Bl().Bl_UserFlowSel.at(1) = 1;
  bool unloadAtOnce = true;
  mainWindowServices().DoEvents = [&] {
    if (runs.size() == 2) unloadAtOnce = dialog.cancel_Click();
  };
  dialog.Form_Load();
  EXPECT_EQ(dialog.opt1_Click("7,5"), SearchEnd::Cancelled);
  EXPECT_FALSE(unloadAtOnce);
  EXPECT_EQ(Operations(),
            (std::vector<std::string>{"Inomhustempertur 10", "Inomhustempertur 10", "Inomhustemperatur 1"}));
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 24.0f);
  EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), 1);
}

TEST_F(IndoorTempSearch, AnErrorOutOfARunEndsTheSearchSoThatCancelStillCloses) {
  const auto fake = runDriverHook();
  runDriverHook() = [&](const Variant& a, const Variant& b, bool show, Primärenergi*& supply, Integer g, Integer l) {
    fake(a, b, show, supply, g, l);
    if (runs.size() == 2) Raise(Err::Overflow);
  };
  dialog.Form_Load();
  EXPECT_THROW(dialog.opt1_Click("7,5"), RuntimeError);
  EXPECT_FALSE(dialog.View().searching);
  EXPECT_TRUE(dialog.View().opt1Enabled);
  EXPECT_TRUE(dialog.cancel_Click());
  EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 24.0f);
}

TEST_F(IndoorTempSearch, OkKeepsTheTemperatureFoundAndMarksTheProjectChanged) {
  Pv().Pv_ChangeTime = 0;
  dialog.Form_Load();
  ASSERT_EQ(dialog.opt1_Click("16.9"), SearchEnd::Completed);
  runs.clear();
  dialog.ok_Click();
  EXPECT_EQ(Operations(), std::vector<std::string>{"Inomhustemperatur 2"});
  EXPECT_NEAR(Lv().Lv_MaxTillatenTemp.at(1, 1), 21.6f, 1e-4);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
}

}  // namespace
}  // namespace qn7
