#include "calc/run_closing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/result_summing.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "settings/main_window_services.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Every step the closing calls records its name (and the set it got) in order; the run's result
// has known energies: each main quantity q has MaxEff(0) = 100 q, day energy 10 q and night
// energy q (so 11 q in all after summing); the regulation step stores primary energy and the
// regulation figure the way the aggregation does, after the set was summed.
class RunClosingTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ResultSummingHooks& h = resultSummingHooks();
    h = ResultSummingHooks{};
    h.storeCaseEnergies = [this] { Log("cases"); };
    h.sumYearComponentResults = [this] { Log("year"); };
    h.closeYearEnergyBalance = [this] { Log("closeYear"); };
    h.closeMonthlyEnergyBalances = [this] { Log("closeMonths"); };
    h.buildSignedBalanceTables = [this] { Log("signed"); };
    h.sumTransmissionDirections = [this] { Log("directions"); };
    h.sumTransmissionGroupsAndFacades = [this](ResultatClass& set) {
      if (&set == &YearResult()) {
        Log("groups year");
        return;
      }
      for (int m = 0; m <= 12; ++m)
        if (&set == &MonthResults(1, m)) Log("groups " + std::to_string(m));
    };
    h.storeRegulationResult = [this] {
      Log("storeRegulation");
      ResultatClass& sum = YearResult();
      for (int i = 0; i < 5; ++i) {
        FysikalClass& pe = sum.Part(static_cast<ResultPart>(static_cast<int>(ResultPart::PrimEnergy_Radiator) + i));
        pe.SetMaxEff(0, 16 + i);
        pe.SetEne(0, 1600 + 100 * i);
      }
      sum.BBR().SetMaxEff(0, 99.0);
      sum.BBR().SetEne(0, 87.5);
    };
    RunClosingLinks& l = runClosingLinks();
    l = RunClosingLinks{};
    l.RegulationCalc = [this] { Log("regulation " + std::to_string(runTables().Ps_RunStep)); };
    l.ReportRunEnded = [this] { Log("report"); };
    l.ReloadAirFlowWindow = [this] { Log("airflow"); };
    mainWindowServices().SetMousePointer = [this](Integer p) { Log("pointer " + std::to_string(p)); };

    Bv().Bv_CoolFactor.at(1) = 2.5f;
    Bv().Bv_CoolFactor.at(2) = 9.0f;
    FillRun(1.0f);
  }
  void TearDown() override {
    resultSummingHooks() = ResultSummingHooks{};
    runClosingLinks() = RunClosingLinks{};
    mainWindowServices().SetMousePointer = nullptr;
    StateTest::TearDown();
  }

  void Log(const std::string& what) { calls.push_back(what); }

  // The main quantities of the run's result, scaled by `scale`.
  static void FillRun(Single scale) {
    static constexpr ResultPart parts[] = {
        ResultPart::TotalHeat, ResultPart::CoolTotal, ResultPart::ElTotal,      ResultPart::AuxPart,
        ResultPart::LightPart, ResultPart::ExtraEl,   ResultPart::PersonPart,   ResultPart::SolarPart,
        ResultPart::CoolDistrict, ResultPart::SolCellPart, ResultPart::HeatRad, ResultPart::HeatBatt,
        ResultPart::HotWater};
    for (int q = 1; q <= 13; ++q) {
      FysikalClass& part = YearResult().Part(parts[q - 1]);
      part.SetMaxEff(0, 100.0 * q * scale);
      part.SetEne(1, 10.0 * q * scale);
      part.SetEne(2, 1.0 * q * scale);
    }
  }

  static Single S(int q, int column) { return runTables().Ps_RunSummary(q, column); }
  // Quantities 1..13 as FillRun(current) gives them, and the reference as FillRun(reference) gave
  // them up to quantity `referenceTo` (0 beyond).
  static void ExpectMainQuantities(Single current, Single reference, int referenceTo = 13) {
    for (int q = 1; q <= 13; ++q) {
      SCOPED_TRACE(q);
      const Single ref = q <= referenceTo ? reference : 0.0f;
      EXPECT_EQ(S(q, 2), 100.0f * q * current);
      EXPECT_EQ(S(q, 3), 100.0f * q * ref);
      EXPECT_EQ(S(q, 4), 11.0f * q * current);
      EXPECT_EQ(S(q, 5), 11.0f * q * ref);
    }
  }

  std::vector<std::string> calls;
};

const std::vector<std::string> kSums = {"year", "closeYear", "closeMonths", "signed", "directions", "groups year",
                                        "groups 0", "groups 1", "groups 2", "groups 3", "groups 4", "groups 5",
                                        "groups 6", "groups 7", "groups 8", "groups 9", "groups 10", "groups 11",
                                        "groups 12"};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(RunClosingTest, ShortEndingSumsTheRunAndMakesNoSummary) {
  runTables().USERDAY_I = 2;
  CloseRun(1, nullptr);
  EXPECT_EQ(calls, Joined({"cases"}, kSums));
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_EQ(runTables().Ps_RunStep, 0.95056);
  EXPECT_EQ(YearResult().TotalHeat().Ene(0), 11.0f);  // 10 + 1: the set was summed
  for (int q = 0; q <= 40; ++q)
    for (int col = 0; col <= 5; ++col) EXPECT_EQ(S(q, col), 0.0f) << q << "," << col;
}

TEST_F(RunClosingTest, TwoUserDaysTakeTheWeekFromTheAccumulatedResult) {
  MultiResult().Res().TotalHeat().SetEne(1, 50.0);
  MultiResult().Res().TotalHeat().SetEne(2, 20.0);
  runTables().Bl_TwoUserDays = false;
  CloseRun(1, nullptr);
  EXPECT_EQ(YearResult().TotalHeat().Ene(0), 11.0f);
  runTables().Bl_TwoUserDays = true;
  CloseRun(1, nullptr);
  EXPECT_EQ(YearResult().TotalHeat().Ene(0), 70.0f);
}

TEST_F(RunClosingTest, AutomaticCalculationPassesOnlyARunWithoutErrorBoxes) {
  appState().AutoCalcActive = 1;
  CloseRun(0, nullptr);
  EXPECT_EQ(runTables().Ps_StatusText, "Passed");
  EXPECT_EQ(calls, (std::vector<std::string>{"cases", "pointer 0"}));
  EXPECT_EQ(S(0, 0), 0.0f);

  runTables().Ps_StatusText.clear();
  runTables().Ps_ErrorShown = -1;
  CloseRun(0, nullptr);
  EXPECT_EQ(runTables().Ps_StatusText, "");
  // A step that met an error and showed it in its own box.
  runTables().Ps_ErrorShown = 0;
  runTables().Ps_RunErrorMet = true;
  CloseRun(0, nullptr);
  EXPECT_EQ(runTables().Ps_StatusText, "");
  runTables().Ps_RunErrorMet = false;
  // The short ending is no automatic-calculation ending.
  runTables().Ps_ErrorShown = 0;
  CloseRun(1, nullptr);
  EXPECT_EQ(runTables().Ps_StatusText, "");
}

TEST_F(RunClosingTest, FullEndingRunsItsStepsInOrder) {
  CloseRun(0, nullptr);
  EXPECT_EQ(calls, Joined(Joined({"cases"}, kSums), {"regulation 0.950580", "storeRegulation", "pointer 0", "report",
                                                     "airflow"}));
  EXPECT_EQ(runTables().Ps_RunStep, 0.9506);

  calls.clear();
  runTables().Pl_AutoAnalysis = true;
  CloseRun(0, nullptr);
  EXPECT_EQ(calls.back(), "report");  // the automatic measures analysis leaves the air-flow window alone
}

TEST_F(RunClosingTest, FirstFullRunFillsTheSummaryAndTheReferenceOfTheFirstNineQuantities) {
  Primärenergi supply;
  CloseRun(0, &supply);
  EXPECT_EQ(S(0, 0), 1.0f);
  EXPECT_EQ(S(0, 1), 1.0f);
  EXPECT_EQ(S(1, 0), 2.5f);
  EXPECT_EQ(S(1, 1), 2.5f);
  // The reference of the solar cells, radiators, coils and hot water keeps what it held before.
  ExpectMainQuantities(1.0f, 1.0f, 9);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(S(16 + i, 2), 16.0f + i);
    EXPECT_EQ(S(16 + i, 4), 1600.0f + 100.0f * i);
  }
  EXPECT_EQ(S(21, 2), 0.0f);  // the regulation figure has no power
  EXPECT_EQ(S(21, 4), 87.5f);
}

TEST_F(RunClosingTest, LaterRunsMoveTheReferenceUpUnlessItIsKeptFixed) {
  CloseRun(0, nullptr);
  FillRun(2.0f);
  Bv().Bv_CoolFactor.at(1) = 3.0f;
  CloseRun(0, nullptr);
  EXPECT_EQ(S(1, 0), 3.0f);
  EXPECT_EQ(S(1, 1), 2.5f);
  ExpectMainQuantities(2.0f, 1.0f);

  runTables().Ps_KeepPreviousRun = false;
  FillRun(3.0f);
  CloseRun(0, nullptr);
  EXPECT_EQ(S(1, 1), 2.5f);
  ExpectMainQuantities(3.0f, 1.0f);
}

TEST_F(RunClosingTest, WasteHotWaterIsTheShareThatDoesNotStayInTheBuilding) {
  struct Case {
    Single heatBalance, lostShare;
  };
  // Hot water: day 130, night 13, 143 in all.
  for (const Case c : {Case{100.0f, 0.0f}, Case{0.0f, 1.0f}, Case{25.0f, 0.75f}}) {
    SCOPED_TRACE(c.heatBalance);
    hotWater().HeatBalance = c.heatBalance;
    CloseRun(0, nullptr);
    const FysikalClass& waste = YearResult().HeatWaterWaist();
    EXPECT_FLOAT_EQ(waste.Ene(0), 143.0f * c.lostShare);
    EXPECT_FLOAT_EQ(waste.Ene(1), 130.0f * c.lostShare);
    EXPECT_FLOAT_EQ(waste.Ene(2), 13.0f * c.lostShare);
  }
}

TEST_F(RunClosingTest, MonthlyHotWaterOfBothUserDaysIsTheSumOfDayAndNight) {
  for (int u = 0; u <= 2; ++u) {
    for (int m = 0; m <= 12; ++m) {
      FysikalClass& hw = MonthResults(u, m).HotWater();
      hw.SetEne(0, -1.0);
      hw.SetEne(1, 2.0 + m);
      hw.SetEne(2, 3.0);
    }
  }
  CloseRun(0, nullptr);
  for (int m = 0; m <= 12; ++m) {
    SCOPED_TRACE(m);
    // User day 1's sets were rewritten from the hot-water use when the case energies were stored.
    const FysikalClass& day1 = MonthResults(1, m).HotWater();
    EXPECT_EQ(day1.Ene(0), day1.Ene(1) + day1.Ene(2));
    EXPECT_EQ(MonthResults(2, m).HotWater().Ene(0), 5.0f + m);
    EXPECT_EQ(MonthResults(0, m).HotWater().Ene(0), -1.0f);
  }
}

TEST_F(RunClosingTest, TheCaseEnergiesStartFromTheHotWaterUse) {
  QVV().SetEne(0, 12.0f);  // kWh/m2 a year, a quarter of it by day
  QVV().ford = 25.0f;
  Single dayEnergyAtCases = 0.0f;
  resultSummingHooks().storeCaseEnergies = [&] { dayEnergyAtCases = MonthResults(1, 0).HotWater().Ene(1); };
  CloseRun(1, nullptr);
  EXPECT_EQ(dayEnergyAtCases, 3000.0f);  // 12 x 25 x 10 Wh/m2
  EXPECT_EQ(MonthResults(1, 0).HotWater().Ene(2), 9000.0f);
}

// The ventilation's and the leakage's totals are the heat they lose plus the heat they bring in,
// as those stand after the closing moved the heat lost: year and month alike, day, night and all.
TEST_F(RunClosingTest, TheVentilationAndLeakageTotalsAreTheirLostPlusTheirGainedHeatAfterTheClosing) {
  for (ResultatClass* set : {&YearResult(), &MonthResults(1, 3)}) {
    // Formed before the closing: 300 + 20 by day, 100 + 5 by night.
    set->Vent(1).SetEne(1, 300.0);
    set->Vent(1).SetEne(2, 100.0);
    set->Vent(2).SetEne(1, 20.0);
    set->Vent(2).SetEne(2, 5.0);
    set->OfriVent(1).SetEne(1, 40.0);
    set->OfriVent(1).SetEne(2, 60.0);
    set->SetSumEne_Transmission();
  }
  // The closing scales the heat lost by a tenth.
  resultSummingHooks().closeMonthlyEnergyBalances = [] {
    for (ResultatClass* set : {&YearResult(), &MonthResults(1, 3)})
      for (int p = 0; p <= 2; ++p) {
        set->Vent(1).SetEne(p, set->Vent(1).Ene(p) * 1.1);
        set->OfriVent(1).SetEne(p, set->OfriVent(1).Ene(p) * 1.1);
      }
  };
  CloseRun(1, nullptr);
  for (ResultatClass* set : {&YearResult(), &MonthResults(1, 3)}) {
    // Day 330 + 20, night 110 + 5; leakage 44 and 66, it brings no heat in.
    const Single vent[] = {465.0f, 350.0f, 115.0f};
    const Single leak[] = {110.0f, 44.0f, 66.0f};
    for (int p = 0; p <= 2; ++p) {
      EXPECT_FLOAT_EQ(set->Vent(0).Ene(p), vent[p]) << "period " << p;
      EXPECT_FLOAT_EQ(set->OfriVent(0).Ene(p), leak[p]) << "period " << p;
    }
  }
}

// Without a hook the closing's own regulation step runs: the run's heat supply (here without
// units) gives no primary energy, and the regulation figure of the link reaches the summary.
TEST_F(RunClosingTest, TheRegulationStepStoresTheRegulationFiguresOfTheLink) {
  resultSummingHooks().storeRegulationResult = nullptr;
  runClosingLinks().RegulationFigures = [] { return RegulationCheckFigures{Variant(87.25), 24.0f, Variant(90.0)}; };
  Bv().Bv_Totalyta = 100.0f;
  Primärenergi supply;
  CloseRun(0, &supply);
  EXPECT_EQ(S(21, 4), 87.25f);
  EXPECT_EQ(YearResult().BBR().Ene(1), 24.0f);
  for (int q = 16; q <= 20; ++q) {
    EXPECT_EQ(S(q, 2), 0.0f) << q;
    EXPECT_EQ(S(q, 4), 0.0f) << q;
  }
}

}  // namespace
}  // namespace qn7
