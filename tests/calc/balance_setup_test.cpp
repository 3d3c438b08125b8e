// The set-up of a user day's energy balance: flow limits, fan schedule and design flows, cleared
// work tables, the heat supply's starting energies and the mean hot-water powers.
#include "calc/balance_setup.h"

#include <gtest/gtest.h>

#include <set>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/design_point_setup.h"
#include "support/error_number.h"
#include "support/heat_supply_units.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Each test works on one supply and one work record owned by the fixture. The record holds a plain
// pointer to the supply, so a test that adds units or changes energies sees the same object the
// set-up works on. The set-up reads its inputs from the shared state, which is why the helpers
// below must run before the call under test.
class BalanceSetUp : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    UserDay(1);
    // Equal lowest and highest classes make this entry a range of one class, class 0.
    balanceTables().Kv_LowestUsedClass.at(0) = 0;
    balanceTables().Kv_HighestUsedClass.at(0) = 0;
    w.HeatSupply = &supply;
  }
  // The user day is held twice, in the run tables and in the work record. Both are moved together
  // so that code reading either one sees the same day.
  void UserDay(Integer u) {
    runTables().USERDAY_I = u;
    w.U = u;
  }
  // Replaces the system and flows of one user day. In the hygienic flow, index 1 is the day part
  // and index 2 the night.
  static void Flows(Integer u, Integer system, Single dim, Single hygDay, Single hygNight) {
    Bv().Bv_Systemval.at(u) = system;
    Bv().Bv_SupplyAirFlow_Dim.at(u) = dim;
    Bv().Bv_HygienFlow.at(u, 1) = hygDay;
    Bv().Bv_HygienFlow.at(u, 2) = hygNight;
  }
  // Hygienic flow until 08:00, full flow 08:00-13:00, half flow 13:00-18:00, hygienic after.
  static Shema& FanSchedule(Integer u) {
    // A reference to the stored schedule, not a copy: what the set-up writes into it can be read
    // back through the returned object.
    Shema& s = *popt().GS().LShema(u, 0, 1, 1);
    // Three rows lie between the ends of the day; the ends, minute 0 and minute 1440, take rows 0
    // and 4.
    s.Ntal = 3;
    // Column 0 is the minute at which a level starts and column 1 the level. Level 0 still means
    // the hygienic flow, not a stopped fan.
    const Single rows[5][2] = {{0, 0.0f}, {480, 1.0f}, {780, 0.5f}, {1080, 0.0f}, {1440, 0.0f}};
    for (int k = 0; k < 5; ++k) {
      s.Mat(k, 0) = rows[k][0];
      s.Mat(k, 1) = rows[k][1];
    }
    // Half of the full flow 2.0 used in the factor test: (300 x 2.0 + 300 x 1.0) / 600 minutes =
    // 1.5.
    s.VagHalv = 1.0f;
    // Starts at 1 so that the 0 expected after the set-up has to be written by it.
    s.MaxEVärdeAuto = 1;
    return s;
  }
  void AddUnits(int n) { test::AddDefaultUnits(supply, n); }

  Primärenergi supply;
  BalanceWork w;
  ScriptedMessageBoxes boxes;
};

// The hygienic day flow acts as a lower limit, and 0.001 is what remains when both flows give
// nothing. The night flow of 3.0 in two of the cases must leave the result alone.
TEST_F(BalanceSetUp, DimensioningFlowIsRaisedToTheHygienicDayFlowAndNeverLeftAtOrBelowZero) {
  struct Case {
    const char* name;
    Integer system;
    Single dim, hygDay, hygNight, want;
  };
  const Case cases[] = {
      {"zero flows", 1, 0.0f, 0.0f, 0.0f, 0.001f},
      {"negative flow of a VAV system", 2, -1.0f, 0.0f, 0.0f, 0.001f},
      {"hygienic day flow above the flow", 1, 1.0f, 1.5f, 3.0f, 1.5f},
      {"night flow does not raise it", 4, 1.0f, 0.5f, 3.0f, 1.0f},
      {"no system keeps its flow", 0, 2.0f, 1.0f, 0.0f, 2.0f},
  };
  for (const Case& k : cases) {
    // The limited flow is written back over the input it came from, so the inputs have to be given
    // anew for every case.
    Flows(1, k.system, k.dim, k.hygDay, k.hygNight);
    auto& work = runTables().Lv_SupplyAirWork;
    // Marks other than 0 tell a cleared element from one that was never touched: rows 0 and 1 must
    // lose the 7, row 2 must keep it.
    work.Fill(7.0f);
    FixedArray<Single, 1, 2> rise{};
    rise.Fill(3.0f);
    PrepareUserDayFlowLimits(rise);
    EXPECT_FLOAT_EQ(Bv().Bv_SupplyAirFlow_Dim.at(1), k.want) << k.name;
    EXPECT_EQ(rise.at(1), 0.0f) << k.name;
    EXPECT_EQ(rise.at(2), 0.0f) << k.name;
    for (int j = 0; j <= 2; ++j) {
      EXPECT_EQ(work.at(0, j), 0.0f) << k.name;
      EXPECT_EQ(work.at(1, j), 0.0f) << k.name;
      EXPECT_EQ(work.at(2, j), 7.0f) << k.name << ": row 2 is kept across user days";
    }
  }
}

// In a parametric study only a VAV system's flow is scaled, and before the hygienic limit.
TEST_F(BalanceSetUp, ParametricStudyScalesTheVavFlowBeforeTheHygienicLimit) {
  struct Case {
    Integer system, study;
    Single dim, hygDay, want;
  };
  const Case cases[] = {
      {2, 1, 2.0f, 0.5f, 3.0f},  // 2 x 1.5
      {2, 1, 0.2f, 0.5f, 0.5f},  // 0.3 is raised to the hygienic 0.5
      {2, 0, 2.0f, 0.5f, 2.0f},  // no study
      {1, 1, 2.0f, 0.5f, 2.0f},  // CAV is not scaled here
  };
  for (const Case& k : cases) {
    // The scaled flow replaces the input, so without this reset a case would start from the
    // previous case's result.
    Flows(1, k.system, k.dim, k.hygDay, 0.0f);
    appState().ParamStudyActive = k.study;
    // The factor stays at 1.5 in the case without a study too, which shows that the switch decides
    // and not the factor.
    appState().ParamStudyFlowFactor = 1.5f;
    FixedArray<Single, 1, 2> rise{};
    PrepareUserDayFlowLimits(rise);
    EXPECT_FLOAT_EQ(Bv().Bv_SupplyAirFlow_Dim.at(1), k.want) << k.system << " " << k.dim;
  }
  // The study settings live in the application state, outside the fixture's members, so they are
  // put back to no study and a neutral factor.
  appState().ParamStudyActive = 0;
  appState().ParamStudyFlowFactor = 1.0f;
}

TEST_F(BalanceSetUp, FanScheduleGivesTheFactorsAndTheDaysDesignFlow) {
  // Day 08-18: 300 min full (2.0) and 300 min half (1.0) -> 1.5 = 0.75 x 2; night: the hygienic
  // 0.3 all 840 minutes -> 0.15 x 2. The day's hygienic flow 0.5 is below the flow.
  Flows(1, 1, 2.0f, 0.5f, 0.3f);
  Bv().Bv_SFP_ZeroFlow.at(1) = 25.0f;
  Shema& fan = FanSchedule(1);
  SetUpUserDayBalance(w);
  const auto& factor = runTables().Lv_FanScheduleFactor;
  // The factors are shares of the dimensioning flow 2.0: 1.5 / 2.0 by day and 0.3 / 2.0 by night.
  EXPECT_FLOAT_EQ(factor.at(1), 0.75f);
  EXPECT_FLOAT_EQ(factor.at(2), 0.15f);
  // By day the design flow is reduced by the factor, 0.75 x 2.0. The night's entry stays at the
  // whole 2.0 although its factor is 0.15.
  EXPECT_FLOAT_EQ(w.PartDesignFlow.at(1), 1.5f);
  EXPECT_FLOAT_EQ(w.PartDesignFlow.at(2), 2.0f);
  // The schedule's own flow levels are overwritten from the inputs: the dimensioning flow as the
  // full level, then the hygienic flows of day and night.
  EXPECT_EQ(fan.VagHel, 2.0f);
  EXPECT_EQ(fan.VagHygDag, 0.5f);
  EXPECT_EQ(fan.VagHygNatt, 0.3f);
  EXPECT_EQ(fan.MaxEVärdeAuto, 0);
  // 25 % of 2.0 l/(s m2).
  EXPECT_FLOAT_EQ(w.ZeroFlowFanFlow, 0.5f);
  EXPECT_FALSE(w.NoFlowAtAll);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(BalanceSetUp, WithoutAFanScheduleBothFactorsAreOneAndTheDesignFlowsTheFlow) {
  Flows(1, 1, 0.0f, 0.0f, 0.0f);
  // Stands for factors left by an earlier user day: without a schedule the set-up must write 1,
  // not leave what it finds.
  runTables().Lv_FanScheduleFactor.Fill(0.4f);
  SetUpUserDayBalance(w);
  EXPECT_EQ(runTables().Lv_FanScheduleFactor.at(1), 1.0f);
  EXPECT_EQ(runTables().Lv_FanScheduleFactor.at(2), 1.0f);
  EXPECT_FLOAT_EQ(w.PartDesignFlow.at(1), 0.001f);
  EXPECT_FLOAT_EQ(w.PartDesignFlow.at(2), 0.001f);
  // The least flow is a flow: only a zero design flow with no hygienic flow is no flow at all.
  EXPECT_FALSE(w.NoFlowAtAll);
}

TEST_F(BalanceSetUp, WaterBorneCoolingSetsTheScheduleFromTheHygienicFlowsAndKeepsFactorsOne) {
  // The design point is the warmest class in use by day, 2 x 25 degC = class 50 (the climate's
  // own warmest, 20 degC, is only the step's reference); the step works on that class's
  // supply-air temperature itself and leaves it at the room's 22 degC.
  test::SetUpDesignPointDay();
  runTables().Kv_HighestTemp.at(1) = 20.0f;
  // A value unlike the expected 22 degC, so the check below proves that the step wrote this class.
  runTables().Lv_SupplyAirTemp.at(1, 1, test::kDesignPointClass) = 0.0f;
  Flows(1, 3, 4.0f, 0.5f, 0.8f);
  Shema& fan = FanSchedule(1);
  SetUpUserDayBalance(w);
  EXPECT_EQ(runTables().Lv_SupplyAirTemp.at(1, 1, test::kDesignPointClass), 22.0f);
  // The dimensioning flow 4.0 does not become the schedule's full level here. The higher hygienic
  // flow, 0.8, does, and the lower, 0.5, fills both hygienic levels.
  EXPECT_EQ(fan.VagHel, 0.8f);
  EXPECT_EQ(fan.VagHygDag, 0.5f);
  EXPECT_EQ(fan.VagHygNatt, 0.5f);
  EXPECT_EQ(runTables().Lv_FanScheduleFactor.at(1), 1.0f);
  EXPECT_EQ(runTables().Lv_FanScheduleFactor.at(2), 1.0f);
  // Compared with the flow as it stands after the call, since the set-up may rewrite that input.
  EXPECT_FLOAT_EQ(w.PartDesignFlow.at(1), Bv().Bv_SupplyAirFlow_Dim.at(1));
}

TEST_F(BalanceSetUp, AMissingFanScheduleIsShownTwiceInARunAndCountedEveryTime) {
  Flows(1, 1, 2.0f, 0.0f, 0.0f);
  // A number assigned with nothing in its list slot.
  popt().GS().ExistShema(1, 0, 1, 1) = 7;
  for (int pass = 1; pass <= 3; ++pass) {
    // Spoiled before every pass, so each pass has to fall back to 1 by itself, also the third,
    // which shows no message.
    runTables().Lv_FanScheduleFactor.Fill(0.4f);
    SetUpUserDayBalance(w);
    EXPECT_EQ(runTables().Lv_FanScheduleFactor.at(1), 1.0f);
    EXPECT_EQ(runTables().Lv_FanScheduleFactor.at(2), 1.0f);
    EXPECT_EQ(w.PartDesignFlow.at(1), 2.0f);
  }
  // The count goes on after the messages stop and is not cleared by the set-up: three passes are
  // counted, two boxes shown.
  EXPECT_EQ(runTables().Ps_FanScheduleMsgCount, 3);
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Prompts().at(0), "Kan ej hitta schema för fläkt, var god att åtgärda detta!");
}

TEST_F(BalanceSetUp, NoFlowAtAllOnlyWithoutDayDesignFlowAndBothHygienicFlows) {
  Flows(1, 1, 2.0f, 0.0f, 0.0f);
  // A schedule that never runs the fan by day gives a day design flow of 0.
  Shema& fan = FanSchedule(1);
  // With every level at 0 the fan gives the hygienic flow all day, and that is 0 in this test.
  for (int k = 0; k <= 4; ++k) fan.Mat(k, 1) = 0.0f;
  SetUpUserDayBalance(w);
  // The least flow 0.001 does not help here: it limits the dimensioning flow, which is 2.0, while
  // the day's factor is 0, and 0 x 2.0 = 0.
  EXPECT_EQ(w.PartDesignFlow.at(1), 0.0f);
  EXPECT_TRUE(w.NoFlowAtAll);

  // A night flow alone is enough to lift the flag. The second set-up on the same record also shows
  // that the flag is worked out again and does not stick.
  Bv().Bv_HygienFlow.at(1, 2) = 0.2f;
  SetUpUserDayBalance(w);
  EXPECT_FALSE(w.NoFlowAtAll);
}

TEST_F(BalanceSetUp, ClearsTheResultSetsAndTheTablesTheClassLoopFills) {
  Flows(1, 1, 1.0f, 0.0f, 0.0f);
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  // Seeds results that must go, the year's and those of user day 1, beside a month of user day 2
  // that must survive.
  YearResult().FanPart().SetEne(1, 5.0);
  MonthResults(1, 12).FanPart().SetEne(2, 5.0);
  MonthResults(2, 3).FanPart().SetEne(2, 5.0);
  // Both ends and the middle of the class range, so that a clearing loop that starts late or stops
  // early shows.
  for (int c : {kClassMin, 0, kClassMax}) {
    bt.Lv_CoolPowers.at(1, 1, c) = 4.0f;
    bt.Lv_CoolPowers.at(3, 2, c) = 4.0f;
    bt.Lv_ClassBalance.at(2, 25, c) = 4.0f;
  }
  // These tables have a place one beyond the highest class, and it must be cleared as well.
  bt.Lv_ClassBalance.at(0, 1, kClassMax + 1) = 4.0f;
  rt.Lv_AirHeatingPower.at(2, kClassMax + 1) = 4.0f;
  rt.Lv_AirCoolingPower.at(1, -3) = 4.0f;
  rt.Lv_MonthMeans.at(11, 12) = 4.0f;
  rt.Lv_MonthMeans.at(0, 1) = 4.0f;
  w.ClassFlag.at(kClassMax + 1) = 1;
  w.HourWork.at(24, 3) = 4.0f;
  // Starts at 6 to show that the set-up adds one to this counter, while the tables around it are
  // zeroed.
  rt.Pl_MainFlowRunCount = 6;
  // The captions are taken from the language texts during the set-up, so the texts must be in
  // place before the call.
  popt().Language().SetStrings(1309, "<1309>");
  popt().Language().SetStrings(1310, "<1310>");

  SetUpUserDayBalance(w);

  EXPECT_EQ(YearResult().FanPart().Ene(1), 0.0f);
  EXPECT_EQ(MonthResults(1, 12).FanPart().Ene(2), 0.0f);
  EXPECT_EQ(MonthResults(2, 3).FanPart().Ene(2), 5.0f) << "the other user day's sets stay";
  for (int c : {kClassMin, 0, kClassMax}) {
    EXPECT_EQ(bt.Lv_CoolPowers.at(3, 2, c), 0.0f) << c;
    EXPECT_EQ(bt.Lv_CoolPowers.at(1, 1, c), 4.0f) << c << ": items 0 and 1 are not the set-up's";
    EXPECT_EQ(bt.Lv_ClassBalance.at(2, 25, c), 0.0f) << c;
  }
  EXPECT_EQ(bt.Lv_ClassBalance.at(0, 1, kClassMax + 1), 0.0f);
  EXPECT_EQ(rt.Lv_AirHeatingPower.at(2, kClassMax + 1), 0.0f);
  EXPECT_EQ(rt.Lv_AirCoolingPower.at(1, -3), 0.0f);
  EXPECT_EQ(rt.Lv_MonthMeans.at(11, 12), 0.0f);
  EXPECT_EQ(rt.Lv_MonthMeans.at(0, 1), 0.0f);
  EXPECT_EQ(w.ClassFlag.at(kClassMax + 1), 0);
  EXPECT_EQ(w.HourWork.at(24, 3), 0.0f);
  EXPECT_EQ(rt.Pl_MainFlowRunCount, 7);
  EXPECT_EQ(rt.Pv_ClimateDiagramMark.at(1), 100.0f);
  EXPECT_EQ(rt.Pv_ClimateDiagramMark.at(2), 100.0f);
  EXPECT_EQ(rt.ClassCurveCaptions.at(3), "<1309>");
  EXPECT_EQ(rt.ClassCurveCaptions.at(4), "<1310>");
}

// ---- Heat supply ----

// A distinct value per element, so a shifted index shows.
Single EnergyMark(int a, int b, int k, int unit, int m = 0) {
  // The factors 1, 3, 12 and 48 are the sizes of the inner dimensions (a to 2, b to 3, k to 3), so
  // no two places share a value. With two units the part before the month stays at or below 144,
  // well under 2000. Example: (1, 1, 2, 1) in month 4 gives 1 + 1 + 3 + 24 + 48 + 8000 = 8077. The
  // leading 1 keeps the first place from looking cleared.
  return static_cast<Single>(1 + a + 3 * b + 12 * k + 48 * unit + 2000 * m);
}

// Calls the heat supply's step directly, so the zeros come from that step and not from the
// clearing of results in the whole set-up.
TEST_F(BalanceSetUp, UserDayOneStartsTheHeatSupplyFromNothing) {
  AddUnits(2);
  supply.EnergyTable.at(1, 2, 3, 2) = 9.0f;
  supply.EnergyMonthTable.at(2, 1, 2, 1, 5) = 9.0f;
  supply.SolarCellEnergy.at(0) = 9.0f;
  supply.SolarCellEnergysVärme.at(2) = 9.0f;
  supply.Unit(2).SolarCellEnergy.at(1) = 9.0f;
  ResultatClass& run = YearResult();
  run.SolCellPart().SetEne(0, 9.0);
  run.HeatBatt().SetEne(2, 9.0);
  run.BuildingHeat().SetEne(1, 9.0);
  run.SecHeat().SetEne(2, 9.0);
  // The electricity of the cooling machines is marked per class, once at a negative and once at a
  // positive class number.
  run.CoolMachEl().SetEnergy(1, -7, 9.0f);
  run.CoolMachWaterEl().SetEnergy(2, 30, 9.0f);
  runTables().Pv_SolarProdSum = 9.0f;

  SetUpHeatSupplyForUserDay(w);

  EXPECT_EQ(supply.EnergyTable.at(1, 2, 3, 2), 0.0f);
  EXPECT_EQ(supply.EnergyMonthTable.at(2, 1, 2, 1, 5), 0.0f);
  EXPECT_EQ(supply.SolarCellEnergy.at(0), 0.0f);
  EXPECT_EQ(supply.SolarCellEnergysVärme.at(2), 0.0f);
  EXPECT_EQ(supply.Unit(2).SolarCellEnergy.at(1), 0.0f);
  EXPECT_EQ(run.SolCellPart().Ene(0), 0.0f);
  EXPECT_EQ(run.HeatBatt().Ene(2), 0.0f);
  EXPECT_EQ(run.BuildingHeat().Ene(1), 0.0f);
  EXPECT_EQ(run.SecHeat().Ene(2), 0.0f);
  EXPECT_EQ(run.CoolMachEl().Energy(1, -7), 0.0f);
  EXPECT_EQ(run.CoolMachWaterEl().Energy(2, 30), 0.0f);
  EXPECT_EQ(runTables().Pv_SolarProdSum, 0.0f);
}

TEST_F(BalanceSetUp, UserDayTwoStartsFromTheYearAndMonthEnergiesUserDayOneLeft) {
  AddUnits(2);
  for (int unit = 1; unit <= 2; ++unit)
    for (int a = 0; a <= 2; ++a)
      for (int b = 0; b <= 3; ++b)
        for (int k = 0; k <= 3; ++k) {
          // The year's table carries the month-0 marks, because the month argument is left at its
          // default.
          supply.EnergyTable.at(a, b, k, unit) = EnergyMark(a, b, k, unit);
          for (int m = 0; m <= 12; ++m) supply.EnergyMonthTable.at(a, b, k, unit, m) = EnergyMark(a, b, k, unit, m);
        }
  supply.EnergyTable.at(2, 3, 4, 2) = 77.0f;
  // Takes the copy that user day 2 starts from. It must come after the tables are filled and
  // before the first set-up of user day 2.
  KeepHeatSupplyEnergies(supply);

  // Two passes of user day 2, each adding its own heat: the second must not start from the
  // first's months.
  UserDay(2);
  for (int pass = 1; pass <= 2; ++pass) {
    SetUpHeatSupplyForUserDay(w);
    for (int unit = 1; unit <= 2; ++unit)
      for (int a = 0; a <= 2; ++a)
        for (int b = 0; b <= 3; ++b)
          for (int k = 0; k <= 3; ++k) {
            ASSERT_EQ(supply.EnergyTable.at(a, b, k, unit), EnergyMark(a, b, k, unit)) << pass;
            for (int m = 0; m <= 12; ++m)
              ASSERT_EQ(supply.EnergyMonthTable.at(a, b, k, unit, m), EnergyMark(a, b, k, unit, m))
                  << "pass " << pass << " (" << a << ", " << b << ", " << k << ", " << unit << ", " << m << ")";
          }
    // Plays the part of the heat user day 2 adds. If the set-up went on from the live tables, or
    // if this reached the kept copy, the second pass would find 100 too much in these two places.
    supply.EnergyTable.at(1, 1, 2, 1) += 100.0f;
    supply.EnergyMonthTable.at(1, 1, 2, 1, 4) += 100.0f;
    supply.EnergyTable.at(2, 3, 4, 2) = 55.0f;
  }
  EXPECT_EQ(supply.EnergyTable.at(2, 3, 4, 2), 55.0f) << "the kept kinds end at 3";
}

TEST_F(BalanceSetUp, UserDayTwoRestoresOnlyTheSupplysUnits) {
  AddUnits(3);
  supply.EnergyTable.at(0, 0, 1, 3) = 8.0f;
  supply.EnergyMonthTable.at(0, 0, 1, 3, 2) = 8.0f;
  KeepHeatSupplyEnergies(supply);
  // The energies were kept with three units, and now the supply has two. Unit 3's kept 8 must not
  // come back over the live 5.
  supply.UnitNr = 2;
  supply.EnergyTable.at(0, 0, 1, 3) = 5.0f;
  supply.EnergyMonthTable.at(0, 0, 1, 3, 2) = 5.0f;
  supply.EnergyTable.at(0, 0, 1, 0) = 5.0f;
  UserDay(2);
  SetUpHeatSupplyForUserDay(w);
  EXPECT_EQ(supply.EnergyTable.at(0, 0, 1, 3), 5.0f);
  EXPECT_EQ(supply.EnergyMonthTable.at(0, 0, 1, 3, 2), 5.0f);
  EXPECT_EQ(supply.EnergyTable.at(0, 0, 1, 0), 5.0f) << "the whole system's place is summed, not kept";
}

TEST_F(BalanceSetUp, UserDayTwoClearsTheSolarCellTotalOnlyWhenTheSupplyHasUnits) {
  UserDay(2);
  FysikalClass& solarCells = YearResult().SolCellPart();
  solarCells.SetEne(0, 6.0);
  solarCells.SetEne(1, 6.0);
  SetUpHeatSupplyForUserDay(w);
  // With no units the total, period 0, is left alone, while period 1 is cleared all the same.
  EXPECT_EQ(solarCells.Ene(0), 6.0f);
  EXPECT_EQ(solarCells.Ene(1), 0.0f);

  AddUnits(1);
  // The unit's own solar cell energy is cleared on user day 2 too; it is not among the energies
  // carried over from user day 1.
  supply.Unit(1).SolarCellEnergy.at(2) = 6.0f;
  SetUpHeatSupplyForUserDay(w);
  EXPECT_EQ(solarCells.Ene(0), 0.0f);
  EXPECT_EQ(supply.Unit(1).SolarCellEnergy.at(2), 0.0f);
}

TEST_F(BalanceSetUp, WithoutAHeatSupplyTheSetUpIsAnError) {
  // The work record merely points to the supply, so a missing one has to be reported as an error
  // before it is used.
  w.HeatSupply = nullptr;
  EXPECT_EQ(test::ErrorNumberOf([&] { SetUpHeatSupplyForUserDay(w); }), 91);
}

TEST_F(BalanceSetUp, MeanHotWaterPowersOfTheDayParts) {
  // Losses on, given per day part: absolute 2 (day) and 3 (night) kWh/m2, relative 10 % and 5 %.
  BvInput& bv = Bv();
  bv.Bv_LossisSet = 1;
  bv.Bv_LossisChoice2 = 1;
  // Places 20 and 22 hold the absolute losses of day and night, 28 and 30 the relative ones in
  // percent. The absolute loss is added to the use first, and the percentage is then taken on the
  // sum.
  bv.Bv_LossisFactor[20] = 2.0f;
  bv.Bv_LossisFactor[22] = 3.0f;
  bv.Bv_LossisFactor[28] = 10.0f;
  bv.Bv_LossisFactor[30] = 5.0f;
  QVV().SetEne(0, 20.0f);
  struct Case {
    const char* name;
    // The day's share of the hot water is in percent and the night gets the rest. Each part's
    // yearly energy is spread over its own hours, 10 by day and 14 by night, hence 24/10 and
    // 24/14; x 1000 / 8760 turns kWh a year into mean W.
    Single ford, area, day, night;
  };
  // Given apart, each day part's loss is its own, whatever share of the use it has.
  const Case cases[] = {
      // (0.4 x 20 + 2) x 24/10 x 1000 / 8760 = 2.7397260, x 1.10;
      // (0.6 x 20 + 3) x 24/14 x 1000 / 8760 = 2.9354207, x 1.05.
      {"40 % by day", 40.0f, 1000.0f, 3.0136986f, 3.0821918f},
      // 24/10 x 22 x 1000 / 8760 = 6.0273973, x 1.10; the night's loss alone:
      // 3 x 24/14 x 1000 / 8760 = 0.5870841, x 1.05.
      {"all by day", 100.0f, 1000.0f, 6.6301370f, 0.6164384f},
      {"no floor area", 40.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& k : cases) {
    QVV().ford = k.ford;
    // The powers are per floor area, and an area of 0 gives 0 for both parts instead of an error.
    bv.Bv_Totalyta = k.area;
    SetUpHeatSupplyForUserDay(w);
    EXPECT_NEAR(w.HotWaterPowerDay, k.day, 1e-5f) << k.name;
    EXPECT_NEAR(w.HotWaterPowerNight, k.night, 1e-5f) << k.name;
  }
}

// Needs no fixture, as it reads nothing but the text numbers of the language files. The two
// numbers are those the set-up copies into the class curve captions, so a file without them would
// lack a label.
TEST(BalanceSetUpTexts, BothLanguagesLabelTheClassHourRows) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    for (int n : {1309, 1310}) EXPECT_TRUE(numbers.count(n)) << file << " " << n;
  }
}

}  // namespace
}  // namespace qn7
