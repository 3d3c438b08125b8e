// The close of a user day's energy balance after its classes: the uncovered-heat report, the
// peaks and the heat-production diagram, the summing of the result sets, what user day 1 keeps
// for user day 2, and the tariff pricing of the units.
#include "calc/balance_after_loop.h"

#include <gtest/gtest.h>

#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

constexpr int kDelivered = 1;
constexpr int kRatio = 4;

class AfterClassLoopTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(7478, "<7478>");
    supply = MyPrimEnergy();
    w.HeatSupply = supply;
    w.U = 1;
    runTables().USERDAY_I = 1;
    balanceTables().Kv_LowestUsedClass.at(0) = -2;
    balanceTables().Kv_HighestUsedClass.at(0) = 1;
    // Free gains are counted at every temperature: no rebooking.
    Bv().Bv_FreeSolarHeat = 99.0f;
    Bv().Bv_FreePersonalHeat = 99.0f;
    res.Add("DrawHP", "PictureBox").visible = true;
    analysis.Add("VÄRMESAKNAS", "Label").visible = false;
    BalanceWindowLinks& links = balanceWindowLinks();
    links.ResultWindow = [this] { return &res; };
    links.HeatDiagramPicture = [this] { return &picture; };
    links.AnalysisWindow = [this] { return &analysis; };
    runDriverLinks().BBR_Calc = [this] { ++regulationChecks; };
  }
  void TearDown() override {
    balanceWindowLinks() = {};
    runDriverLinks().BBR_Calc = nullptr;
    test::StateTest::TearDown();
  }
  PrimärEnergiUnits& AddUnit() { return test::AddSupplyUnit(*supply); }

  Primärenergi* supply = nullptr;
  BalanceWork w;
  ScriptedMessageBoxes boxes;
  MapFormAccess res{"Res"};
  MapFormAccess analysis{"TotalAnalys"};
  RecordingCanvas picture{6000, 3000};
  int regulationChecks = 0;
};

// The message comes once while the program runs; in the measures analysis the window's label is
// shown instead; the supply is marked not covered every time.
TEST_F(AfterClassLoopTest, AnUncoveredDemandIsReportedOnceOrOnTheAnalysisWindow) {
  w.UnmetFlag = 0;
  AfterClassLoop(w);
  EXPECT_TRUE(supply->OkCalc);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  for (int run = 0; run < 2; ++run) {
    BalanceWork again;
    again.HeatSupply = supply;
    again.UnmetFlag = 1;
    AfterClassLoop(again);
    EXPECT_FALSE(supply->OkCalc) << run;
  }
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "<7478>");
  EXPECT_FALSE(analysis.Visible("VÄRMESAKNAS"));

  runTables().Pl_NoHeatMessageShown = 0;
  runTables().Pl_AnalysisRunning = -1;
  w.UnmetFlag = 1;
  AfterClassLoop(w);
  EXPECT_TRUE(analysis.Visible("VÄRMESAKNAS"));
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(runTables().Pl_NoHeatMessageShown, 0);
}

TEST_F(AfterClassLoopTest, TheNoHeatTextIsInBothShippedLanguages) {
  for (const char* file : {"english.cod", "svenska.cod"}) EXPECT_EQ(test::ShippedTextNumbers(file).count(7478), 1u) << file;
}

// Two units over classes -2..1. Stacked day-part-1 heat: class -2 1 + 2 = 3, class 0 4 + 5 = 9;
// class 2 (not in use) and day part 2 would give more and must not count.
TEST_F(AfterClassLoopTest, ThePeaksComeFromTheDayPartOneHeatOfTheClassesInUse) {
  AddUnit();
  AddUnit();
  UnitHeatDetailTable& heat = runTables().UnitHeatDetail;
  heat(1, 1, kDelivered, 1, -2) = 1.0f;
  heat(1, 3, kDelivered, 2, -2) = 2.0f;
  heat(1, 2, kDelivered, 1, 0) = 4.0f;
  heat(1, 2, kDelivered, 2, 0) = 5.0f;
  heat(1, 2, kRatio, 2, 1) = 0.8f;
  heat(1, 1, kRatio, 1, -1) = 0.6f;
  heat(1, 1, kDelivered, 1, 2) = 50.0f;
  heat(2, 1, kDelivered, 1, 0) = 50.0f;
  heat(1, 1, kRatio, 1, 2) = 9.0f;
  heat(2, 1, kRatio, 1, 0) = 9.0f;
  // The diagram's quantity 3 (the bought energy) is not the ratio.
  heat(1, 1, 3, 1, 0) = 7.0f;
  FindHeatProductionPeaks(w);
  EXPECT_EQ(w.HeatProdPeak, 9.0f);
  EXPECT_EQ(w.LoadRatioPeak, 0.8f);
}

TEST_F(AfterClassLoopTest, TheDiagramIsDrawnWhenAskedForElseHiddenOnceResultsWereSummed) {
  AddUnit();
  runTables().UnitHeatDetail(1, 1, kDelivered, 1, 0) = 6.0f;
  runTables().Kv_UserDayHours.at(1, 0) = 100.0f;
  AfterClassLoop(w);
  EXPECT_TRUE(picture.Ops().empty());
  EXPECT_TRUE(res.Visible("DrawHP")) << "not summed yet: left as it was";

  runTables().ResultsAggregated = -1;
  AfterClassLoop(w);
  EXPECT_FALSE(res.Visible("DrawHP"));

  runTables().Pl_ShowPrimHeatTemp = 1;
  BalanceWork fresh;
  fresh.HeatSupply = supply;
  AfterClassLoop(fresh);
  EXPECT_TRUE(res.Visible("DrawHP"));
  EXPECT_FALSE(picture.Ops().empty());
  EXPECT_EQ(picture.ScaleTop(), 6.0 + 2.0) << "the diagram is as high as the peak";
  EXPECT_EQ(regulationChecks, 3);
}

// Flow-hour means per condition; the air-handling sums scaled to the year's day-part hours; the
// solar cells' total the sum of the day parts.
TEST_F(AfterClassLoopTest, RunSumsBecomeMeansAndYearFigures) {
  RunTables& rt = runTables();
  rt.Lv_SupplyAirWork.at(0, 0) = 30.0f;
  rt.Lv_SupplyAirWork.at(1, 0) = 10.0f;
  rt.Lv_SupplyAirWork.at(0, 1) = 0.0f;
  rt.Lv_SupplyAirWork.at(1, 1) = 0.0f;
  rt.Lv_SupplyAirWork.at(0, 2) = 5.0f;
  rt.Lv_SupplyAirWork.at(1, 2) = 2.0f;
  rt.Kv_ClimateHoursScale.at(1) = 2.0f;
  rt.Kv_ClimateHoursScale.at(2) = 0.5f;
  rt.Lv_AirHeatingPower.at(1, 101) = 10.0f;
  rt.Lv_AirHeatingPower.at(2, 101) = 10.0f;
  rt.Lv_AirCoolingPower.at(1, 101) = 4.0f;
  rt.Lv_AirCoolingPower.at(2, 101) = 4.0f;
  rt.Lv_AirHeatingPower.at(1, 100) = 10.0f;
  YearResult().SolCellPart().SetEne(1, 3.0);
  YearResult().SolCellPart().SetEne(2, 4.0);
  YearResult().SolCellPart().SetEne(0, 99.0);
  AfterClassLoop(w);
  EXPECT_NEAR(rt.Lv_SupplyAirWork.at(0, 0), 3.0f, 1e-6);
  EXPECT_EQ(rt.Lv_SupplyAirWork.at(0, 1), 0.0f);
  EXPECT_NEAR(rt.Lv_SupplyAirWork.at(0, 2), 2.5f, 1e-6);
  EXPECT_EQ(rt.Lv_AirHeatingPower.at(1, 101), 20.0f);
  EXPECT_EQ(rt.Lv_AirHeatingPower.at(2, 101), 5.0f);
  EXPECT_EQ(rt.Lv_AirCoolingPower.at(1, 101), 8.0f);
  EXPECT_EQ(rt.Lv_AirCoolingPower.at(2, 101), 2.0f);
  EXPECT_EQ(rt.Lv_AirHeatingPower.at(1, 100), 10.0f);
  EXPECT_EQ(YearResult().SolCellPart().Ene(0), 7.0f);
}

// The month sums become means only when the climate brought its temperature statistics.
TEST_F(AfterClassLoopTest, MonthMeansOnlyWithTheClimatesStatistics) {
  for (const Integer statistics : {0, 1}) {
    runTables().Lv_MonthMeans.at(1, 3) = 2.0f;  // weight of day part 1 in March
    runTables().Lv_MonthMeans.at(4, 3) = 10.0f;
    climateTables().Kv_HasTempStatistics = statistics;
    AfterClassLoop(w);
    EXPECT_EQ(runTables().Lv_MonthMeans.at(4, 3), statistics == 1 ? 5.0f : 10.0f) << statistics;
  }
}

// After user day 1 the supply's stored energies, kind 0 included, and the units' day-part-1 heat
// of every class in use, the highest too, are kept; user day 2 keeps nothing.
TEST_F(AfterClassLoopTest, UserDayOneKeepsTheSupplysEnergiesAndTheHeatOfEveryClassInUse) {
  AddUnit();
  AddUnit();
  supply->EnergyTable.at(1, 2, 0, 2) = 4.0f;
  supply->EnergyTable.at(0, 3, 3, 1) = 5.0f;
  supply->EnergyTable.at(2, 0, 2, 2) = 6.0f;
  UnitHeatDetailTable& heat = runTables().UnitHeatDetail;
  heat(1, 1, kDelivered, 1, -2) = 1.0f;
  heat(1, 3, kDelivered, 2, 1) = 2.0f;
  heat(1, 2, kDelivered, 1, 2) = 3.0f;  // above the classes in use
  heat(2, 2, kDelivered, 1, 0) = 8.0f;  // day part 2
  KeepUserDayOneHeat(*supply);
  const RunTables& rt = runTables();
  EXPECT_EQ(rt.Pv_HeatSupplyEnergySnapshot.at(1, 2, 0, 2), 4.0f);
  EXPECT_EQ(rt.Pv_HeatSupplyEnergySnapshot.at(0, 3, 3, 1), 5.0f);
  EXPECT_EQ(rt.Pv_HeatSupplyEnergySnapshot.at(2, 0, 2, 2), 6.0f);
  EXPECT_EQ(rt.Pv_UnitHeatSaved.at(1, 1, kDelivered, 1, -2), 1.0f);
  EXPECT_EQ(rt.Pv_UnitHeatSaved.at(1, 3, kDelivered, 2, 1), 2.0f);
  EXPECT_EQ(rt.Pv_UnitHeatSaved.at(1, 2, kDelivered, 1, 2), 0.0f);
  EXPECT_EQ(rt.Pv_UnitHeatSaved.at(2, 2, kDelivered, 1, 0), 0.0f);

  // The whole step keeps them after user day 1 only (SumEnergy rebuilds the sums of place 0).
  runTables().Pv_HeatSupplyEnergySnapshot.at(0, 3, 3, 1) = 0.0f;
  w.U = 2;
  AfterClassLoop(w);
  EXPECT_EQ(rt.Pv_HeatSupplyEnergySnapshot.at(0, 3, 3, 1), 0.0f);
  w.U = 1;
  AfterClassLoop(w);
  EXPECT_EQ(rt.Pv_HeatSupplyEnergySnapshot.at(0, 3, 3, 1), supply->EnergyTable.at(0, 3, 3, 1));
}

// Only units with the seasonal tariff are priced, and only by the pass whose figures stand: a
// pass that another follows leaves the tariff and the billing as they were.
TEST_F(AfterClassLoopTest, UnitsWithTheSeasonalTariffArePriced) {
  PrimärEnergiUnits& tariffed = AddUnit();
  PrimärEnergiUnits& plain = AddUnit();
  tariffed.Price.TaxeSystem = 1;
  plain.Price.Taxa.Totalkostnad_Resultat = -1.0f;
  tariffed.Price.Taxa.Totalkostnad_Resultat = -1.0f;
  tariffed.Price.Billing.billedPower = -1.0f;
  runTables().Pl_ProvisionalPass = true;
  AfterClassLoop(w);
  runTables().Pl_ProvisionalPass = false;
  EXPECT_EQ(tariffed.Price.Taxa.Totalkostnad_Resultat, -1.0f);
  EXPECT_EQ(tariffed.Price.Billing.billedPower, -1.0f);
  AfterClassLoop(w);
  EXPECT_EQ(tariffed.Price.Taxa.Totalkostnad_Resultat, 9060.0f) << "no heat: the class-0 fixed fee";
  EXPECT_EQ(tariffed.Price.Billing.billedPower, 0.0f) << "no heat";
  EXPECT_EQ(plain.Price.Taxa.Totalkostnad_Resultat, -1.0f);
}

// A unit count above the 25 places reads the first 25 only.
TEST_F(AfterClassLoopTest, PeaksAndTheKeptHeatStopAtTheTwentyFifthUnit) {
  supply->UnitNr = 30;
  supply->EnergyTable.at(0, 1, 2, 25) = 3.0f;
  runTables().UnitHeatDetail(1, 1, kDelivered, 25, 0) = 2.0f;
  FindHeatProductionPeaks(w);
  KeepUserDayOneHeat(*supply);
  EXPECT_EQ(w.HeatProdPeak, 2.0f);
  EXPECT_EQ(runTables().Pv_HeatSupplyEnergySnapshot.at(0, 1, 2, 25), 3.0f);
  EXPECT_EQ(runTables().Pv_UnitHeatSaved.at(1, 1, kDelivered, 25, 0), 2.0f);
}

}  // namespace
}  // namespace qn7
