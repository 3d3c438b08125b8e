/*
 * Drives whole calculation runs through the fixture's Run and judges them by what they leave
 * behind: recorded balance calls, run tables, year results, scripted message boxes and the order
 * of callbacks. The energy balance is replaced by a recording hook, so a test that needs figures
 * from it plants them in the global tables through onBalance_. Inputs, tables and application
 * state are global, so a test sets its inputs before Run, and loops that run repeatedly set or
 * clear again what the previous run changed. Time stands still unless Wait moves it. The fan heat
 * test stands apart: it needs no started program and calls FanHeatShare directly.
 */
#include "calc/run_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/loads/shema_grupp.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/calculation_abandoned.h"
#include "model/climate/climate_class.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/shading/horizon_window_fixture.h"
#include "model/results/resultat_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "settings/main_window_services.h"
#include "settings/run_backups.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::RunDriverFixture;

// ---- The fans' heat in the supply air ----

using FanHeat = test::StateTest;

// Each fan in the air stream adds half of its loss share. For choice 2 the supply fan gives (1 -
// 0.9) / 2 = 0.05 and the exhaust fan (1 - 0.8) / 2 = 0.1, together 0.15. For choice 3 the supply
// motor at place 2 adds nothing, which leaves (1 - 0.6) / 2 = 0.2 from the exhaust fan.
TEST_F(FanHeat, ShareBySystemChoiceAndTheFansInTheAirStream) {
  struct Case {
    Integer choice;
    Single supplyPlace, supplyLoss, exhaustPlace, exhaustLoss;
    Single share;
  };
  // A fan heats the air stream when its motor is placed 0 ("i kanal"), as the ventilation
  // dialogs store it; 1 is the heated space, 2 an unheated one.
  const Case cases[] = {
      {0, 0, 20, 0, 20, 0.0f},   // no system
      {1, 0, 20, 1, 90, 0.4f},   // (1 - 20 / 100) / 2, the exhaust fan in the heated space
      {2, 0, 90, 0, 80, 0.15f},  // 0.05 + 0.1
      {3, 2, 20, 0, 60, 0.2f},   // the supply motor in an unheated space
      {4, 0, 20, 0, 60, 0.0f},   // exhaust air: the fan after the rooms heats only the exhaust air
      {4, 0, 20, 1, 60, 0.0f},
      {5, 0, 20, 0, 20, 0.0f},   // natural draught
      {6, 0, 20, 0, 20, 0.0f},   // no such choice
  };
  // Row 3 of the details is the supply fan and row 4 the exhaust fan; column 4 holds the motor's
  // place and column 2 the percentage that enters the share. User day 2 is written and asked for,
  // so a share taken from a fixed first user day would not match.
  BvInput& bv = Bv();
  for (const Case& c : cases) {
    bv.Bv_Systemval.at(2) = c.choice;
    bv.Bv_Details(2, 3, 4) = c.supplyPlace;
    bv.Bv_Details(2, 3, 2) = c.supplyLoss;
    bv.Bv_Details(2, 4, 4) = c.exhaustPlace;
    bv.Bv_Details(2, 4, 2) = c.exhaustLoss;
    EXPECT_NEAR(FanHeatShare(2), c.share, 1e-6f) << c.choice;
  }
}

// ---- Passes of a run ----

class RunPasses : public RunDriverFixture {};

TEST_F(RunPasses, OneUserDayWithoutFanHeatRunsOneBalance) {
  Bv().Bv_Systemval.at(1) = 1;
  FansOutsideTheAirStream();
  Run();
  ASSERT_EQ(balanceCalls_.size(), 1u);
  EXPECT_EQ(balanceCalls_[0].userDay, 1);
  EXPECT_FALSE(balanceCalls_[0].secondOuterPass);
  EXPECT_DOUBLE_EQ(balanceCalls_[0].step, 0.950531);
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_DOUBLE_EQ(runTables().Ps_RunStep, 0.96);
}

TEST_F(RunPasses, FanHeatAboveOnePercentRunsASecondInnerPassFromTheFirstPassTemperatures) {
  Bv().Bv_Systemval.at(1) = 1;
  FansOutsideTheAirStream();
  Bv().Bv_Details(1, 3, 4) = 0;
  Bv().Bv_Details(1, 3, 2) = 20;  // share 0.4
  onBalance_ = [] {
    // What the first pass leaves is where the second starts.
    runTables().Lv_ClassIndoorTemp.at(1, 1, 0) = 23.5f;
  };
  Run();
  ASSERT_EQ(balanceCalls_.size(), 2u);
  EXPECT_FLOAT_EQ(runTables().Bv_FanHeatShare, 0.4f);
  EXPECT_FLOAT_EQ(runTables().Lv_ClassStartTemp(1, 0, 1), 23.5f);
}

// The inner passes lie within the outer ones: fan heat gives two inner passes and the ventilation
// setting two outer ones, so four balances. Pl_RepeatPass has to fall back to false at the third
// balance, or the second outer pass would begin as if it were a repeat.
TEST_F(RunPasses, TheRepeatedInnerPassIsMarkedAndEveryOuterPassStartsUnmarked) {
  Bv().Bv_Systemval.at(1) = 1;
  FansOutsideTheAirStream();
  Bv().Bv_Details(1, 3, 4) = 0;
  Bv().Bv_Details(1, 3, 2) = 20;
  Bv().Bv_VerkningsgradVariUse.at(1, 4) = 1.0f;  // no heating after recovery: two outer passes
  std::vector<bool> repeated;
  onBalance_ = [&] { repeated.push_back(runTables().Pl_RepeatPass); };
  Run();
  EXPECT_EQ(repeated, (std::vector<bool>{false, true, false, true}));
}

// A balance may lower the power table in place, so the run has to put the gains back before the
// inner pass repeats. Otherwise the second pass would begin 1.0 lower in both entries, and the
// reduction would count twice.
TEST_F(RunPasses, TheSecondInnerPassStartsFromTheGainsThePowerSettingsGave) {
  Bv().Bv_Systemval.at(1) = 1;
  FansOutsideTheAirStream();
  Bv().Bv_Details(1, 3, 4) = 0;
  Bv().Bv_Details(1, 3, 2) = 20;
  std::vector<Single> totals, persons;
  onBalance_ = [&] {
    // As the system step does with the persons' latent share: lowered in place.
    BalanceTables& bt = balanceTables();
    // Recorded before the lowering, so each entry shows what the pass was handed and not what it
    // left.
    totals.push_back(bt.Lv_PowerSet.at(1, 0, 1, 0));
    persons.push_back(bt.Lv_PowerSet.at(1, 2, 1, 0));
    bt.Lv_PowerSet.at(1, 0, 1, 0) -= 1.0f;
    bt.Lv_PowerSet.at(1, 2, 1, 0) -= 1.0f;
  };
  Run();
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[1], totals[0]);
  EXPECT_EQ(persons[1], persons[0]);
}

// The limit is exclusive: a share of 0.01 keeps one pass, and (1 - 0.979) / 2 = 0.0105 brings the
// second. A change from "greater than" to "at least" would fail the first check.
TEST_F(RunPasses, FanHeatOfExactlyOnePercentStaysAtOnePass) {
  Bv().Bv_Systemval.at(1) = 1;
  FansOutsideTheAirStream();
  Bv().Bv_Details(1, 3, 4) = 0;
  Bv().Bv_Details(1, 3, 2) = 98;  // (1 - 0.98) / 2 = 0.01
  Run();
  EXPECT_EQ(balanceCalls_.size(), 1u);
  Bv().Bv_Details(1, 3, 2) = 97.9f;  // 0.0105
  balanceCalls_.clear();
  Run();
  EXPECT_EQ(balanceCalls_.size(), 2u);
}

// Any one of the three splits is enough for two user days, and all of them together still give
// two, not more.
TEST_F(RunPasses, UserDaysBySplit) {
  struct Case {
    Integer hotWaterSplit, workHoliday, twoZones;
    size_t userDays;
  };
  // The hot-water split alone calculates its holiday too, with the weekday's ventilation.
  const Case cases[] = {{0, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2}, {0, 0, 1, 2}, {1, 1, 1, 2}};
  // System choice 0 has no fan heat, so there is one inner pass for each user day and the number
  // of balances equals the number of user days.
  for (const Case& c : cases) {
    BlInput& bl = Bl();
    bl.Bl_HotWaterWeekSplit = c.hotWaterSplit;
    bl.HVACDAY = c.workHoliday;
    bl.Bl_TwoZone = c.twoZones;
    Bv().Bv_Systemval.at(1) = 0;
    Bv().Bv_Systemval.at(2) = 0;
    balanceCalls_.clear();
    Run();
    ASSERT_EQ(balanceCalls_.size(), c.userDays);
    EXPECT_EQ(balanceCalls_.back().userDay, static_cast<Integer>(c.userDays));
    EXPECT_EQ(runTables().Bl_TwoUserDays, c.userDays == 2);
  }
}

// User day 1 gets 20 and user day 2 gets 50 in the coldest used class. The first run's summary
// must show 50, while the table by class keeps 20 under user day 1. The second run has no holiday,
// so its summary must fall to 20 and the entry of user day 2 to 0; without that clearing the old
// 50 would still count.
TEST_F(RunPasses, TheYearSummaryFindsEachUserDaysPowersAndNoEarlierRunsHoliday) {
  Bv().Bv_Systemval.at(1) = 1;
  Bv().Bv_Systemval.at(2) = 1;
  FansOutsideTheAirStream();
  Integer coldest = 0;
  onBalance_ = [&coldest] {
    // The class is looked up during the balance, when the run has settled it, and kept for the
    // checks after the run.
    coldest = balanceTables().Kv_LowestUsedClass.at(0);
    balanceTables().Lv_HeatPowers.at(3, 1, coldest) = runTables().USERDAY_I == 2 ? 50.0f : 20.0f;
  };
  Bl().HVACDAY = 1;
  Run();
  EXPECT_EQ(YearResult().BuildingHeat().Eff(1), 50.0f);
  EXPECT_EQ(balanceTables().HeatPowerByClass.at(1, 3, 1, coldest), 20.0f);
  Bl().HVACDAY = 0;
  Run();
  EXPECT_EQ(YearResult().BuildingHeat().Eff(1), 20.0f);
  EXPECT_EQ(balanceTables().HeatPowerByClass.at(2, 3, 1, coldest), 0.0f);
}

// The run writes the weekday's system choice into the input itself, not into a working copy: the 0
// entered for user day 2 is 4 afterwards.
TEST_F(RunPasses, HotWaterSplitAloneGivesTheHolidayTheWeekdaysVentilation) {
  Bl().Bl_HotWaterWeekSplit = 1;
  Bv().Bv_Systemval.at(1) = 4;
  Bv().Bv_Systemval.at(2) = 0;
  Run();
  EXPECT_EQ(Bv().Bv_Systemval.at(2), 4);
}

// Choice 0 rules out a second inner pass, so both balances here are outer passes, told apart by
// Ps_SecondOuterPass.
TEST_F(RunPasses, NoHeatingAfterTheHeatRecoveryRepeatsTheOuterPassOnce) {
  Bv().Bv_Systemval.at(1) = 0;
  Bv().Bv_VerkningsgradVariUse.at(1, 4) = 1.0f;
  Run();
  ASSERT_EQ(balanceCalls_.size(), 2u);
  EXPECT_FALSE(balanceCalls_[0].secondOuterPass);
  EXPECT_TRUE(balanceCalls_[1].secondOuterPass);
}

// This ending sets the last run time to the present clock although no balance was formed, unlike a
// run ended by an error, which keeps the earlier time.
TEST_F(RunPasses, AnUnattendedRunThatAlreadyFailedEndsWithAnEmptyResult) {
  appState().RunMode = -99;
  Run();
  EXPECT_TRUE(balanceCalls_.empty());
  EXPECT_EQ(runTables().Ps_LastRunTime, clock_);
}

// ---- Heat sources that cannot buy fuel ----

// A heat source's fuel is what it delivers divided by its efficiency times its fuel's energy
// content. At or below zero there is no bought energy to form: the run names the unit, forms no
// balance and leaves no figure of an earlier run standing.
TEST_F(RunDriverFixture, AHeatSourceWithoutEfficiencyOrEnergyContentIsNamedAndTheRunFormsNoFigure) {
  // The texts are set here so that the whole prompt can be compared, for example "Värmekällan 1
  // (Panna A) kan inte köpa bränsle: 0 x 1".
  popt().Language().SetStrings(9660, "Värmekällan");
  popt().Language().SetStrings(9661, "kan inte köpa bränsle:");
  struct Case {
    Single efficiency, energy;
    const char* shown;
  };
  // Either factor may spoil the product, by being zero or negative: 0.9 x -2 is -1.8 and stops the
  // run just as 0 x 1 does. The prompt shows the two factors and not their product, so the user
  // sees which one to correct.
  const Case cases[] = {
      {0.0f, 1.0f, "0 x 1"}, {1.0f, 0.0f, "1 x 0"}, {-0.5f, 1.0f, "-0.5 x 1"}, {0.9f, -2.0f, "0.9 x -2"}};
  Primärenergi& supply = *MyPrimEnergy();
  ASSERT_EQ(supply.UnitNr, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    PrimärEnergiUnits& unit = supply.Unit(1);
    unit.Name = "Panna A";
    unit.Efficiency = c.efficiency;
    unit.Energy = c.energy;
    // Figures as an earlier run would leave them. They must read 0 afterwards, or the refused run
    // would seem to have a result.
    YearResult().HeatRad().SetEne(0, 12345.0);
    YearResult().BBR().SetEne(0, 8.3e8);
    YearResult().PrimEnergy_Total().SetEne(0, 8.3e8);
    balanceCalls_.clear();
    boxes_.Clear();
    Run();
    const auto boxes = BoxesTitled("Module:GLOBAL-D____M_A_I_N");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, std::string("Värmekällan 1 (Panna A) kan inte köpa bränsle: ") + c.shown);
    EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
    EXPECT_TRUE(balanceCalls_.empty());
    EXPECT_TRUE(runTables().Ps_RunErrorMet);
    EXPECT_EQ(YearResult().HeatRad().Ene(0), 0.0f);
    EXPECT_EQ(YearResult().BBR().Ene(0), 0.0f);
    EXPECT_EQ(YearResult().PrimEnergy_Total().Ene(0), 0.0f);
    Wait(5);
  }
  // The same unit with a working divisor runs; so does one without one that serves no use.
  for (const bool serves : {true, false}) {
    PrimärEnergiUnits& unit = supply.Unit(1);
    unit.Efficiency = serves ? 0.9f : 0.0f;
    unit.Energy = 1.0f;
    // All three uses are switched together, so the case without a divisor shows that a unit
    // serving none of them does not stop the run.
    unit.DoRad = unit.DoVent = unit.DoWater = serves ? 1 : 0;
    balanceCalls_.clear();
    boxes_.Clear();
    Run();
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << serves;
    EXPECT_FALSE(balanceCalls_.empty()) << serves;
    EXPECT_FALSE(runTables().Ps_RunErrorMet) << serves;
    Wait(5);
  }
}

// ---- Start of a run ----

TEST_F(RunDriverFixture, ClassLimitsComeFromTheInputsAtEveryRunAlsoRightAfterAnother) {
  // The first run's balance spoils the minimum with 99, and the second run, one second later, must
  // have read it again from the input before its own balance. The check sits in the hook because
  // that is where the limit is used; the count at the end proves that the hook was reached in both
  // runs.
  const Single nightMinimum = Lv().Lv_MinTillatenTemp.at(1, 2);
  FansOutsideTheAirStream();
  onBalance_ = [] { runTables().Lv_InDoorTemp_Min.at(1, 0, 2) = 99.0f; };
  Run();
  Wait(1);
  onBalance_ = [&] { EXPECT_FLOAT_EQ(runTables().Lv_InDoorTemp_Min.at(1, 0, 2), nightMinimum); };
  Run();
  EXPECT_EQ(balanceCalls_.size(), 2u);
}

// Values are planted at the outer corners of the cleared ranges and just beyond them. Trace
// columns up to 224 and curve columns up to 25 are cleared for the lowest and highest class, while
// columns 225 and 26 keep their values. Widening either range would wipe data that has to outlive
// the pass.
TEST_F(RunDriverFixture, EachOuterPassClearsTheTracesAndCurvesItOwnsOnly) {
  RunTables& rt = runTables();
  rt.CalcTrace.at(kClassMin, 1) = 3;
  rt.CalcTrace.at(kClassMax, 224) = 2;
  rt.CalcTrace.at(0, 225) = 1;
  rt.ClassCurveTable.at(kClassMax, 25) = 5.0f;
  rt.ClassCurveTable.at(0, 26) = 7.0f;
  Run();
  EXPECT_EQ(rt.CalcTrace.at(kClassMin, 1), 0);
  EXPECT_EQ(rt.CalcTrace.at(kClassMax, 224), 0);
  EXPECT_EQ(rt.CalcTrace.at(0, 225), 1);
  EXPECT_EQ(rt.ClassCurveTable.at(kClassMax, 25), 0.0f);
  EXPECT_EQ(rt.ClassCurveTable.at(0, 26), 7.0f);
}

// The order matters: the refresh timer goes off before the new count is shown and comes on again
// towards the end, with the solar cells after it. The count goes up by one with each run.
TEST_F(RunDriverFixture, TheRunCounterAndTheResultWindowsTimer) {
  std::vector<std::string> calls;
  RunDriverLinks& links = runDriverLinks();
  links.SetCalcTimer = [&](bool on) { calls.push_back(on ? "timer on" : "timer off"); };
  links.ShowRunCount = [&](Integer n) { calls.push_back("runs " + std::to_string(n)); };
  links.SolarCellsRunAll = [&] { calls.push_back("solar cells"); };
  Run();
  Run();
  const std::vector<std::string> expected = {"timer off", "runs 1", "timer on", "solar cells",
                                             "timer off", "runs 2", "timer on", "solar cells"};
  EXPECT_EQ(calls, expected);
  // The largest value of a signed 16-bit number, so counting one run more overflows.
  runTables().Ps_RunCount = 32767;
  EXPECT_THROW(Run(), RuntimeError);  // before the run's own handler: the caller sees it
}

// Each limit class is checked together with the class just below it: the class itself lies above
// the limit and its neighbour does not, which makes it the first one.
TEST_F(RunDriverFixture, LimitClassesAndUserDayHours) {
  Run();
  const RunTables& rt = runTables();
  for (int p = 1; p <= 2; ++p) {
    const Integer c80 = rt.Kv_Class80Percent.at(p);
    const Integer c20 = rt.Kv_Class20Percent.at(p);
    ASSERT_GT(c80, -999);
    ASSERT_LT(c20, c80);
    // the first classes above 80 % and 20 % of the day part's hours
    EXPECT_GT(rt.Kv_FikPartOfYear.at(p, c80), 80.0f);
    EXPECT_LE(rt.Kv_FikPartOfYear.at(p, c80 - 1), 80.0f);
    EXPECT_GT(rt.Kv_FikPartOfYear.at(p, c20), 20.0f);
    EXPECT_LE(rt.Kv_FikPartOfYear.at(p, c20 - 1), 20.0f);
  }
  const Integer c = rt.Kv_Class80Percent.at(1);
  // Without operating periods the user day's hours equal the effective hours. Index 0 holds the
  // sum of the two day parts.
  EXPECT_FLOAT_EQ(rt.Kv_UserDayHours.at(1, c), rt.Kv_EffectiveHours.at(1, c));
  EXPECT_FLOAT_EQ(rt.Kv_UserDayHours.at(0, c), rt.Kv_EffectiveHours.at(1, c) + rt.Kv_EffectiveHours.at(2, c));
}

// Control 1 switches the operating periods on. With the factor 0.5 in all twelve months the class
// keeps half of its effective hours, whichever months those hours fall in.
TEST_F(RunDriverFixture, OperatingPeriodsWeighTheUserDaysClassHours) {
  MonthDistrubInput& months = MonthDistrub();
  months.MonthDistrub_Control.at(1) = 1;
  for (int m = 1; m <= 12; ++m) months.MonthDistrub_Factors.at(0, m) = 0.5f;  // half of every month
  Run();
  const RunTables& rt = runTables();
  const Integer c = rt.Kv_Class80Percent.at(1);
  // With no hours in the class the comparison below would pass as 0 = 0 and prove nothing.
  ASSERT_GT(rt.Kv_EffectiveHours.at(1, c), 0.0f);
  EXPECT_FLOAT_EQ(rt.Kv_UserDayHours.at(1, c), rt.Kv_EffectiveHours.at(1, c) * 0.5f);
}

// The message does not end the run: the balance is still formed once and the step reaches 0.96.
// The motors are placed in the heated space so that the counts below belong to a single inner
// pass.
TEST_F(RunDriverFixture, AnUnknownFlowSelectionIsReportedAndTheRunGoesOn) {
  popt().Language().SetStrings(1194, "Okänt flödesval");
  Bv().Bv_Systemval.at(1) = 1;
  Bv().Bv_SupplyAirTemp_high.at(1) = 30.0f;
  Bl().Bl_UserFlowSel.at(1) = 2;
  FansOutsideTheAirStream();
  Run();
  // Once before the inner pass and once by the inner pass's own dimensioning.
  const auto boxes = BoxesTitled("Modul: Zadivi Dovavude");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].prompt, "Okänt flödesval");
  EXPECT_EQ(boxes[0].buttons, vbOKOnly + vbQuestion);
  EXPECT_EQ(balanceCalls_.size(), 1u);
  EXPECT_DOUBLE_EQ(runTables().Ps_RunStep, 0.96);
}

// For these choices the run replaces the selection 2 by 1 in the input itself. That is why the
// loop enters 2 again each time; the second choice would otherwise start from an already corrected
// value.
TEST_F(RunDriverFixture, SystemsWithHygieneFlowsSelectTheMaximumWithoutAMessage) {
  for (Integer choice : {3, 4, 5}) {
    Bv().Bv_Systemval.at(1) = choice;
    Bl().Bl_UserFlowSel.at(1) = 2;
    boxes_.Clear();
    Run();
    EXPECT_TRUE(BoxesTitled("Modul: Zadivi Dovavude").empty()) << choice;
    EXPECT_EQ(Bl().Bl_UserFlowSel.at(1), 1) << choice;
  }
}

// ---- Errors ----

TEST_F(RunDriverFixture, AnErrorEndsTheRunWithItsStepAndLeavesTheLastRunTime) {
  // The error thrown in the balance is caught by the run, which names the step reached, 0.950531,
  // and then still closes down: the regulation check is made once, the run is no longer active and
  // the step ends at 0.961 instead of 0.96. The last run time remains that of the good run before.
  popt().Language().SetStrings(2715, "Fel i beräkningen");
  Run();
  const Date firstEnd = runTables().Ps_LastRunTime;
  std::vector<bool> timer;
  runDriverLinks().SetCalcTimer = [&](bool on) { timer.push_back(on); };
  int regulationChecks = 0;
  runDriverLinks().BBR_Calc = [&] { ++regulationChecks; };
  onBalance_ = [] { throw RuntimeError(Err::DivisionByZero); };
  // The clock has to move, or the kept time and a newly stored one would be equal and the check
  // below could not tell them apart.
  Wait(10);
  boxes_.Clear();
  Run();
  const auto boxes = BoxesTitled("Module:GLOBAL-D____M_A_I_N");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].prompt, "Fel i beräkningen : Division by zero\n  Step = 0.950531");
  EXPECT_EQ(boxes[0].buttons, vbOKOnly + vbExclamation);
  EXPECT_EQ(regulationChecks, 1);
  EXPECT_EQ(runTables().Ps_LastRunTime, firstEnd);
  EXPECT_EQ(timer, std::vector<bool>{false});  // the refresh timer stays off
  EXPECT_DOUBLE_EQ(runTables().Ps_RunStep, 0.961);
  EXPECT_TRUE(runTables().Ps_RunErrorMet);
  EXPECT_FALSE(runTables().Ps_RunActive);
}

// An edited horizon one degree away from the site's latitude makes the run ask for the progress
// window, and that happens before a step is set. The prompt then ends after "Step = " with nothing
// behind it, not with a 0.
TEST_F(RunDriverFixture, AnErrorBeforeTheFirstStepShowsAnEmptyStep) {
  popt().Language().SetStrings(2715, "Fel");
  runDriverLinks().ShowShadingProgress = [](const std::string&) -> HorizonWindow* {
    throw RuntimeError(Err::ObjectNotSet);
  };
  BuildingHorizon().EditData = 1;
  BuildingHorizon().LattitudeDeg = MyClimate().Latitude + 1.0f;
  Run();
  const auto boxes = BoxesTitled("Module:GLOBAL-D____M_A_I_N");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].prompt, "Fel : Object variable or With block variable not set\n  Step = ");
  EXPECT_TRUE(balanceCalls_.empty());
}

// The work day split gives two user days, and the hook fails in the averaging of one of them at a
// time. The step in the prompt tells which: 0.950533 for user day 1 and 0.950534 for user day 2.
TEST_F(RunDriverFixture, AnErrorInTheAveragingOfAUserDayNamesItsStep) {
  popt().Language().SetStrings(2715, "Fel");
  Bl().HVACDAY = 1;
  for (Integer failingDay : {1, 2}) {
    resultSummingHooks().sumComponentResultsForMonth = [failingDay](Integer userDay, Integer) {
      if (userDay == failingDay) throw RuntimeError(Err::SubscriptOutOfRange);
    };
    boxes_.Clear();
    Run();
    const auto boxes = BoxesTitled("Module:GLOBAL-D____M_A_I_N");
    ASSERT_EQ(boxes.size(), 1u);
    // The week's mean flows of user day 2 move the step on.
    const std::string step = failingDay == 1 ? "0.950533" : "0.950534";
    EXPECT_EQ(boxes[0].prompt, "Fel : Subscript out of range\n  Step = " + step);
  }
}

// Ends like an error, with the error mark set, the step at 0.961 and the last run time kept, but
// without the run's own box.
TEST_F(RunDriverFixture, ACalculationGivenUpInAStepsBoxEndsTheRunWithoutAFurtherBox) {
  Run();
  const Date firstEnd = runTables().Ps_LastRunTime;
  onBalance_ = [] { throw CalculationAbandoned(); };
  Wait(10);
  boxes_.Clear();
  Run();
  EXPECT_TRUE(BoxesTitled("Module:GLOBAL-D____M_A_I_N").empty());
  EXPECT_EQ(runTables().Ps_LastRunTime, firstEnd);
  EXPECT_TRUE(runTables().Ps_RunErrorMet);
  EXPECT_DOUBLE_EQ(runTables().Ps_RunStep, 0.961);
}

// "Passed" is planted as if left by an earlier run, so the empty text shows that it was cleared
// and not merely never set.
TEST_F(RunDriverFixture, AFailedRunNeverEndsPassedAndTheStatusIsClearedAtTheStart) {
  runTables().Ps_StatusText = "Passed";
  onBalance_ = [] { throw RuntimeError(Err::Overflow); };
  Run();
  EXPECT_EQ(runTables().Ps_StatusText, "");
}

// Ps_RunActive is true while the balance works. The inner Run must return without a balance, and
// the load must report itself as aborted. The mark falls at the end of the run, so the next Run is
// accepted.
TEST_F(RunDriverFixture, ARunOrALoadAskedForDuringARunIsRefused) {
  bool sawRunUnderWay = false;
  FansOutsideTheAirStream();
  onBalance_ = [&] {
    sawRunUnderWay = runTables().Ps_RunActive;
    // The fixture records the call before this hook, so the count is 1 the first time. If the
    // inner run were not refused, this return would keep it from nesting without end; it also lets
    // the last run of the test pass straight through.
    if (balanceCalls_.size() > 1) return;
    Run();  // refused: no second balance from it
    storageState().Pl_LoadAborted = 0;
    OpenProjectFile("/any/project.QN7", 0);
    EXPECT_EQ(storageState().Pl_LoadAborted, -1);
  };
  Run();
  EXPECT_TRUE(sawRunUnderWay);
  EXPECT_EQ(balanceCalls_.size(), 1u);
  EXPECT_FALSE(runTables().Ps_RunActive);
  Run();  // the next one runs again
  EXPECT_EQ(balanceCalls_.size(), 2u);
}

// With a hook set, Run calls it once and does nothing of its own, so no balance is recorded.
TEST_F(RunDriverFixture, TheHookTakesThePlaceOfTheRun) {
  int hooked = 0;
  runDriverHook() = [&](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++hooked; };
  Run();
  // The fixture's TearDown does not clear this hook, and it refers to a local variable of the
  // test.
  runDriverHook() = nullptr;
  EXPECT_EQ(hooked, 1);
  EXPECT_TRUE(balanceCalls_.empty());
}

// ---- Backups, endings and the status ----

class RunBackups : public RunDriverFixture {
 protected:
  // The base must come first: it starts the program and checks that no message box appeared.
  void SetUp() override {
    RunDriverFixture::SetUp();
    programBackup().BackupFileArea = (folder_.path() / "backups").string();
  }
  // The backup folder is global state and points into this test's scratch folder, so it is emptied
  // before the base is torn down.
  void TearDown() override {
    programBackup().BackupFileArea.clear();
    RunDriverFixture::TearDown();
  }
  // Whether this run wrote a backup of the inputs; the backup is removed again.
  bool RunWroteBackup() {
    // The old backup is removed before the run, so a file found afterwards can only come from this
    // run. The removal reports through an error code and does not throw when there is nothing to
    // remove yet.
    const std::filesystem::path latest = folder_.path() / "backups" / "QN7_BackUp.qn7";
    std::error_code ec;
    std::filesystem::remove(latest, ec);
    Run();
    return std::filesystem::exists(latest);
  }
};

// A pause of exactly three seconds is enough and two are not. A negative pause counts as too
// short: with the clock a day back the last run lies ahead and no backup is written. The clock
// counts in days, so one day is 1.0.
TEST_F(RunBackups, OnlyARunThreeSecondsOrMoreAfterThePreviousWritesABackup) {
  EXPECT_TRUE(RunWroteBackup());  // the first run of the session
  Wait(2);
  EXPECT_FALSE(RunWroteBackup());
  Wait(3);
  EXPECT_TRUE(RunWroteBackup());
  clock_ = clock_ - 1.0;  // the clock set back a day: the last run lies ahead
  EXPECT_FALSE(RunWroteBackup());
}

// The first run of a session would otherwise write a backup, so its absence here is the work of
// the noBackup setting.
TEST_F(RunBackups, SuppressedBackupsAreNotWrittenAfterAPause) {
  programBackup().BackupFileArea = (folder_.path() / "backups").string();
  CurrentSettingsState().noBackup = true;
  EXPECT_FALSE(RunWroteBackup());
  CurrentSettingsState().noBackup = false;
}

// Ending mode 1 is the short ending and mode 0 the full one; the first summary entry turns from 0
// to 1 with the full one.
TEST_F(RunDriverFixture, TheShortEndingLeavesTheRunSummaryAlone) {
  Run(1);
  EXPECT_FLOAT_EQ(runTables().Ps_RunSummary.at(0, 0), 0.0f);
  Run(0);
  EXPECT_FLOAT_EQ(runTables().Ps_RunSummary.at(0, 0), 1.0f);
}

// The refresh stores the run summary as a bar, so only an ending that fills it starts the refresh.
TEST_F(RunDriverFixture, OnlyTheFullEndingStartsTheResultWindowsRefresh) {
  // Every run switches the timer off at its start. Two short endings therefore give two times
  // false, and the full ending adds false and then true.
  std::vector<bool> timer;
  runDriverLinks().SetCalcTimer = [&](bool on) { timer.push_back(on); };
  Run(1);
  Run(1);
  EXPECT_EQ(timer, (std::vector<bool>{false, false}));
  Run(0);
  EXPECT_EQ(timer, (std::vector<bool>{false, false, false, true}));
}

// The second run reaches the normal end, shown by the step 0.96 and not 0.961, yet the error mark
// alone is enough to withhold "Passed". The text from the first run must be gone as well.
TEST_F(RunDriverFixture, TheAutomaticCalculationPassesOnlyARunWithoutErrors) {
  appState().AutoCalcActive = 1;
  Run();
  EXPECT_EQ(runTables().Ps_StatusText, "Passed");
  // A step that reports its error itself and lets the run go on.
  onBalance_ = [] { runTables().Ps_RunErrorMet = true; };
  Run();
  EXPECT_EQ(runTables().Ps_StatusText, "");
  EXPECT_DOUBLE_EQ(runTables().Ps_RunStep, 0.96);
  appState().AutoCalcActive = 0;
}

// ---- Heat supply and horizons ----

TEST_F(RunDriverFixture, UnitWarningsAreClearedAndTheHorizonOfTheCollectorsFound) {
  struct Case {
    Integer collectorHorizonEdited;
    Integer first, second;  // UseHorisont of units 1 and 2
    Integer state;
  };
  // Units are gone through in order. With the collectors' horizon edited, 2 followed by 1 gives
  // state 1, since the later unit takes it over, and 1 followed by 2 stays at 1. Without an edited
  // one, a unit with 1 or 2 gives state 2. When no unit uses a horizon the state is 0.
  const Case cases[] = {
      {1, 1, 2, 1},  // the facades' horizon first keeps it
      {1, 2, 1, 1},  // a later unit on the facades' horizon takes it
      {1, 2, 0, 2}, {1, 0, 0, 0}, {0, 1, 0, 2}, {0, 0, 2, 2}, {0, 0, 0, 0},
  };
  Primärenergi* supply = MyPrimEnergy();
  ASSERT_NE(supply, nullptr);
  supply->NrOfUnits = 2;
  supply->SetUnit(1, std::make_shared<PrimärEnergiUnits>());
  supply->SetUnit(2, std::make_shared<PrimärEnergiUnits>());
  // Units that can buy their fuel, or the run stops before the horizons.
  supply->Unit(1).Efficiency = 1.0f;
  supply->Unit(2).Efficiency = 1.0f;
  for (const Case& c : cases) {
    CollectorHorizon().EditData = c.collectorHorizonEdited;
    supply->Unit(1).UseHorisont = c.first;
    supply->Unit(2).UseHorisont = c.second;
    // The warnings are raised again before every run and on the last unit, so the clearing has to
    // reach all the way to it each time.
    supply->Unit(2).BrineLowLimit_Flag = true;
    supply->Unit(2).UMinDt_Flag = true;
    Run();
    EXPECT_EQ(runTables().Ps_HorizonState, c.state) << c.first << " " << c.second;
    EXPECT_FALSE(supply->Unit(2).BrineLowLimit_Flag);
    EXPECT_FALSE(supply->Unit(2).UMinDt_Flag);
  }
}

TEST_F(RunDriverFixture, AnEditedHorizonFollowsTheSitesLatitudeThroughTheProgressWindow) {
  std::vector<std::string> labels;
  runDriverLinks().ShowShadingProgress = [&](const std::string& label) -> HorizonWindow* {
    labels.push_back(label);
    return nullptr;  // no window yet: the horizon waits for a later run
  };
  ShadingFactor& horizon = BuildingHorizon();
  horizon.EditData = 1;
  horizon.LattitudeDeg = MyClimate().Latitude + 0.001f;
  Run();
  EXPECT_TRUE(labels.empty());  // within a thousandth of a degree
  horizon.LattitudeDeg = MyClimate().Latitude + 0.01f;
  Run();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0], "Beräkning av horisontskuggning");
  EXPECT_FLOAT_EQ(horizon.LattitudeDeg, MyClimate().Latitude + 0.01f);
}

// Use 2 together with an edited horizon at latitude 40 starts the recalculation. Afterwards the
// horizon has the site's latitude and Actual is 1, and the window is unloaded once. The single
// label shows that the building's own horizon was not recalculated along with it.
TEST_F(RunDriverFixture, TheCollectorsHorizonIsRecalculatedWhenAUnitUsesItsOwn) {
  test::TestHorizonWindow progress(kShowShadinCalculationForm);
  std::vector<std::string> calls;
  runDriverLinks().ShowShadingProgress = [&](const std::string& label) -> HorizonWindow* {
    calls.push_back(label);
    return &progress.window;
  };
  runDriverLinks().UnloadShadingProgress = [&] { calls.push_back("unloaded"); };
  Primärenergi* supply = MyPrimEnergy();
  supply->NrOfUnits = 1;
  supply->SetUnit(1, std::make_shared<PrimärEnergiUnits>());
  supply->Unit(1).Efficiency = 1.0f;  // a unit that can buy its fuel
  supply->Unit(1).UseHorisont = 2;
  ShadingFactor& collectors = CollectorHorizon();
  collectors.EditData = 1;
  collectors.Actual = 0;
  collectors.LattitudeDeg = 40.0f;
  Run();
  const std::vector<std::string> expected = {"Beräkning av horisontskuggning för solfångare", "unloaded"};
  EXPECT_EQ(calls, expected);
  EXPECT_FLOAT_EQ(collectors.LattitudeDeg, MyClimate().Latitude);
  EXPECT_EQ(collectors.Actual, 1);
}

// ---- Start of a run: pointer, zones, season ----

TEST_F(RunDriverFixture, TheHourglassShowsWhileTheRunWorksOutsideTheStart) {
  // Pointer 11 is the hourglass and 0 the default. The default must come back after a failed run
  // too, or the window would look busy for good.
  std::vector<Integer> pointers;
  mainWindowServices().SetMousePointer = [&](Integer p) { pointers.push_back(p); };
  Run();
  ASSERT_FALSE(pointers.empty());
  EXPECT_EQ(pointers.front(), 11);
  EXPECT_EQ(pointers.back(), 0);
  pointers.clear();
  onBalance_ = [] { throw RuntimeError(Err::Overflow); };
  Run();
  ASSERT_FALSE(pointers.empty());
  EXPECT_EQ(pointers.back(), 0);
  pointers.clear();
  popt().NewStart = -1;  // while the program starts the pointer is left alone
  Run();
  EXPECT_TRUE(pointers.empty());
  // These callbacks write to a local list of the test, so they are removed before it goes out of
  // scope.
  mainWindowServices() = MainWindowServices{};
}

// The copy is made at every run and not just when the second zone has no schedule: the first
// zone's start moves from minute 480 to 420, and the second zone follows at the next run. A
// schedule entered for the second zone would be overwritten in the same way.
TEST_F(RunDriverFixture, TheSecondZoneTakesTheFirstZonesFanScheduleWhenItHasNone) {
  Bl().Bl_TwoZone = 1;
  Bl().HVACDAY = 0;
  ShemaGrupp& gs = popt().GS();
  Shema* zone1 = gs.LShema(1, 0, 1, 1);
  ASSERT_NE(zone1, nullptr);
  zone1->Ntal = 1;
  zone1->Mat(1, 0) = 480.0f;  // full flow from 08:00
  zone1->Mat(1, 1) = 1.0f;
  ASSERT_EQ(gs.ExistShema(2, 0, 1, 1), 0);
  Run();
  ASSERT_NE(gs.ExistShema(2, 0, 1, 1), 0);
  EXPECT_EQ(gs.LShema(2, 0, 1, 1)->Ntal, 1);
  EXPECT_FLOAT_EQ(gs.LShema(2, 0, 1, 1)->Mat(1, 0), 480.0f);
  // Later the second zone's own schedule becomes a copy of the first's.
  zone1->Mat(1, 0) = 420.0f;
  Run();
  EXPECT_FLOAT_EQ(gs.LShema(2, 0, 1, 1)->Mat(1, 0), 420.0f);
}

// Row 0 holds the operation and row 1 the lighting. With control 0 the lighting's 0.5 must not
// reach the month factors, which stay at 1 in both rows for all twelve months.
TEST_F(RunDriverFixture, WithoutOperatingPeriodsTheSeasonDoesNotReduceTheMonths) {
  MonthDistrubInput& months = MonthDistrub();
  months.MonthDistrub_Control.at(1) = 0;
  for (int m = 1; m <= 12; ++m) {
    months.MonthDistrub_Factors.at(0, m) = 1.0f;
    months.MonthDistrub_Factors.at(1, m) = 0.5f;  // lighting half of the operation
  }
  Run();
  for (int m = 1; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(runTables().MonthFactors.at(1, m), 1.0f) << m;
    EXPECT_FLOAT_EQ(runTables().MonthFactors.at(2, m), 1.0f) << m;
  }
}

// ---- Memory curves ----

TEST_F(RunDriverFixture, TheCurvesOfThePreviousRunAreKeptByTheirOptions) {
  // A curve enters the memory at the start of the following run, so two runs are needed: the first
  // leaves 24.25 in the table and the second keeps it. The balance load goes the same way but has
  // an option of its own, and stays 0 until that is switched on.
  Bv().Bv_Systemval.at(1) = 0;
  appState().Pl_MemRoomTemp = 1;
  onBalance_ = [] {
    runTables().Lv_ClassIndoorTemp.at(1, 1, 4) = 24.25f;
    balanceTables().Lv_ClassBalanceLoad.at(1, 2, 4) = 7.5f;
  };
  Run();
  onBalance_ = nullptr;
  Run();
  EXPECT_FLOAT_EQ(runTables().Lv_ClassIndoorTempMemory.at(1, 1, 4), 24.25f);
  EXPECT_FLOAT_EQ(runTables().Lv_ClassBalanceLoadMemory.at(1, 2, 4), 0.0f);  // its option is off
  appState().Pl_MemBalance = 1;
  onBalance_ = [] { balanceTables().Lv_ClassBalanceLoad.at(1, 2, 4) = 7.5f; };
  Run();
  // The first of these two runs puts 7.5 into the table, and the second moves it into the memory.
  Run();
  EXPECT_FLOAT_EQ(runTables().Lv_ClassBalanceLoadMemory.at(1, 2, 4), 7.5f);
}

}  // namespace
}  // namespace qn7
