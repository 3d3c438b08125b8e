// The automatic analysis end to end on the office type building: the order it takes the
// measures in, the rejected step, the accumulated values, the result rows of the measures
// window, fixed places, a stop request, and one worker against all of them.
#include "economy/measures/auto_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "calc/run_backup.h"
#include "common/app_state.h"
#include "common/numeric_helpers.h"
#include "economy/measures/analysis_report.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "economy/measures/result_rows.h"
#include "export/total_export.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "platform/spreadsheet.h"
#include "runtime/format.h"
#include "settings/program_settings.h"
#include "settings/language_texts.h"
#include "settings/settings_state.h"
#include "settings/settings_startup.h"
#include "settings/storage_state.h"
#include "support/run_dump_writer.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using namespace analysis;

bool Same(Single x, Single y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// The report variables of the dump show boxes of their own: a provider of its own keeps them.
std::string ResultsOfCurrent() {
  ScriptedMessageBoxes local;
  return test::RunDump([] { return std::vector<std::string>{}; });
}

std::string BackupsListing() {
  std::string text;
  std::error_code ec;
  const fs::path folder = RunBackupFolder();
  if (!fs::is_directory(folder, ec)) return "none";
  for (const auto& e : fs::directory_iterator(folder, ec)) text += e.path().filename().string() + "\n";
  return text;
}

// A roof at half its U-value for 1000 kr over 10 years, fans of 0.5 lower specific power for 20 kr
// over 30 years, a manual measure that saves nothing for 100 kr and a facade of no known kind, which cannot be
// carried out.
void FourMeasures(TotalAnalysClass& a) {
  a.PrisVärme = 0.5f;
  a.PrisEl = 1.0f;
  a.ValKod = 2;
  a.BrukstidsTid(1) = 10.0f;
  a.BrukstidsTid(2) = 30.0f;
  struct MeasureRow {
    const char* name;
    Integer typ, sub;
    const char* data;
    Single cost;
    Integer life;
  };
  const MeasureRow rows[] = {{"Tak", 4, 1, "0,5", 1000.0f, 1},
                        {"Fläktar", 6, 4, "0,5", 20.0f, 2},
                        {"Ingenting", 1, 0, "0", 100.0f, 1},
                        {"Okänd", 2, 9, "0", 10.0f, 1}};
  for (Integer m = 1; m <= 4; ++m) {
    const MeasureRow& s = rows[m - 1];
    TotalAnalysÅtgärdClass& measure = a.Åtgärd(m);
    measure.Namn = s.name;
    measure.typ = s.typ;
    measure.UnderTyp = s.sub;
    measure.Data(1, s.data);
    measure.kostnad = s.cost;
    measure.KostnadSort = 0;
    measure.Brukstid = s.life;
  }
}

MapFormAccess& OpenAnalysisWindow(MapForms& forms) {
  MapFormAccess& w = forms.Open(kAnalysisWindow);
  for (int k = 0; k < kResultColumns; ++k) {
    w.Add("Resultatlista", "ListBox", k);
    w.Add("Resultatlistap", "ListBox", k);
  }
  w.Add("ResCoop", "Label");
  w.Add("RunindicSiffX", "Label");
  return w;
}

class AutomaticAnalysisTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string();
    // A tried measure's outcome, and a step's accepted row, as the Swedish language file words them.
    popt().Language().SetStrings(9603, "Ingen vinst");
    popt().Language().SetStrings(9259, "Vald");
  }
};

TEST_F(AutomaticAnalysisTest, TakesTheBestRateEachStepUntilAStepGainsNothing) {
  MapForms forms;
  const ScopedForms scoped(forms);
  MapFormAccess& window = OpenAnalysisWindow(forms);
  ScriptedMessageBoxes shown;
  appState().Pl_InputChanged = true;
  const std::string path = appState().Ps_AktuelProjectFile;
  const Single roofU = Bv().Bv_Roof[2];
  const Integer runs = runTables().Ps_RunCount;
  const double changeTime = Pv().Pv_ChangeTime;
  const int saveElsewhere = storageState().Pv_SaveElsewhere;
  const Long fileVersion = popt().FileVersion;
  const std::string backups = BackupsListing();
  const std::string openResults = ResultsOfCurrent();

  TotalAnalysClass a;
  FourMeasures(a);
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  // The roof and the fans are taken in the order of their rates; the manual measure saves
  // nothing, so its step is rejected (no gain) and stays free; the measure of no type fails.
  EXPECT_EQ(a.AntalImplementeringar, 2);
  EXPECT_EQ(a.AntalÅtgärderValda, 2);
  EXPECT_EQ((std::set<Integer>{a.ValdÅtgärd(1), a.ValdÅtgärd(2)}), (std::set<Integer>{1, 2}));
  EXPECT_GE(IntRänta(a, 1), IntRänta(a, 2));
  EXPECT_EQ(a.TotalAnalysOrdning(a.ValdÅtgärd(1)), 1);
  EXPECT_EQ(a.TotalAnalysOrdning(a.ValdÅtgärd(2)), 2);
  EXPECT_EQ(a.TotalAnalysOrdning(3), 0);
  EXPECT_EQ(a.ÅtgärdOK(4), 0);
  EXPECT_EQ(a.ÅtgärdMarkerad(1) + a.ÅtgärdMarkerad(2), 2);
  EXPECT_EQ(a.ÅtgärdMarkerad(3), 0);
  // 1000 + 20 kr over (10 × 1000 + 30 × 20) / 1020 = 10.392 years, whatever the order.
  EXPECT_EQ(KostnadTot(a, 2), 1020.0f);
  EXPECT_NEAR(BruksTidTot(a, 2), 10.3922f, 1e-3f);
  EXPECT_NEAR(a.MedelBrukstid, 10.3922f, 1e-3f);
  EXPECT_EQ(a.TotalInvestering, 1020.0f);
  // Each step saves against the step before; the package saves their sum against the base.
  EXPECT_GT(EnergiBesparing(a, 0, 1), 0.0f);
  EXPECT_GT(EnergiBesparing(a, 0, 2), 0.0f);
  EXPECT_NEAR(EnergiBesparing(a, 0, 0), EnergiResult(a, 0, 0) - EnergiResult(a, 0, 2), 0.01);
  EXPECT_EQ(EnergiBesparingTot(a, 0, 2), EnergiBesparing(a, 0, 0));
  EXPECT_NEAR(Besparing(a, 0, 0), Besparing(a, 0, 1) + Besparing(a, 0, 2), 0.05);

  // The accepted rows: the two steps, named by the measure each step took. The rejected step
  // is no chosen measure: its candidate stays among the trial rows with the reason.
  ASSERT_EQ(window.ListCount(ControlId("Resultatlista", 0)), 2);
  // Each step's accepted row says in words that the step took its measure.
  EXPECT_EQ(window.List(ControlId("Resultatlista", 0), 0), "1 - Vald");
  EXPECT_EQ(window.List(ControlId("Resultatlista", 0), 1), "2 - Vald");
  EXPECT_EQ(window.List(ControlId("Resultatlista", 1), 0), a.Åtgärd(a.ValdÅtgärd(1)).Namn);
  EXPECT_EQ(window.ListCount(ControlId("Resultatlista", 9)), 3);  // and the closing's " "
  bool refusedShown = false;
  for (int row = 0; row < window.ListCount(ControlId("Resultatlistap", 0)); ++row)
    refusedShown = refusedShown || window.List(ControlId("Resultatlistap", 0), row) == "3 - Ingen vinst";
  EXPECT_TRUE(refusedShown);
  EXPECT_EQ(window.Caption("ResCoop").rfind("Totalt antal åtgärder 2 Energibesparing = ", 0), 0u);
  // The manual measure was tried at steps 1, 2 and 3: its stored list shows those three rows,
  // each labelled by its outcome, a measure that saves nothing.
  Print_Selection(a, 3);
  ASSERT_EQ(window.ListCount(ControlId("Resultatlistap", 0)), 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(window.List(ControlId("Resultatlistap", 0), row), "3 - Ingen vinst") << row;
  }
  EXPECT_EQ(window.List(ControlId("Resultatlistap", 1), 2), "Ingenting");
  // A trial row shows the package it would make: tried at step 3, the measure that saves nothing
  // adds nothing to the two steps' total saving (column 17, kkr) and energy saving (column 20);
  // the measure taken at step 2, tried there, shows the very package its accepted row shows.
  const auto accepted = [&](int column, int row) { return window.List(ControlId("Resultatlista", column), row); };
  const auto trial = [&](int column, int row) { return window.List(ControlId("Resultatlistap", column), row); };
  for (const int column : {17, 20}) EXPECT_EQ(trial(column, 2), accepted(column, 1)) << column;
  Print_Selection(a, a.ValdÅtgärd(2));
  ASSERT_EQ(window.ListCount(ControlId("Resultatlistap", 0)), 2);
  for (const int column : {17, 20}) EXPECT_EQ(trial(column, 1), accepted(column, 1)) << column;
  EXPECT_NE(accepted(20, 1), "0");
  EXPECT_NE(accepted(17, 1), "0.0");

  // The open project was never the working model.
  EXPECT_EQ(Bv().Bv_Roof[2], roofU);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, path);
  EXPECT_TRUE(appState().Pl_InputChanged);
  EXPECT_EQ(runTables().Ps_RunCount, runs);
  EXPECT_EQ(Pv().Pv_ChangeTime, changeTime);
  EXPECT_EQ(storageState().Pv_SaveElsewhere, saveElsewhere);
  EXPECT_EQ(popt().FileVersion, fileVersion);
  EXPECT_EQ(BackupsListing(), backups);
  EXPECT_TRUE(ResultsOfCurrent() == openResults);
  // The one box: the failing measure's message, shown once however often it is tried.
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0], "Kan inte tolka. undetyp nr 9 ej implementerad!");
}

// A step rejected for a rate below the limit shows in its row the candidate it judged, the one
// with the best rate: its figures are that candidate's trial row's, not those of the measure
// tried last.
// A step the limits refuse is no chosen measure: the chosen list stays empty, and the step's
// entry keeps the candidate it judged (the best rate of its trial rows), not the last one tried.
TEST_F(AutomaticAnalysisTest, ARejectedStepKeepsTheCandidateItJudgedOutOfTheChosenList) {
  MapForms forms;
  const ScopedForms scoped(forms);
  MapFormAccess& window = OpenAnalysisWindow(forms);
  ScriptedMessageBoxes shown;
  TotalAnalysClass a;
  FourMeasures(a);
  a.LägstaLönsamhetInd = 100000.0f;  // no measure's own rate reaches it
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  EXPECT_EQ(a.AntalImplementeringar, 0);
  EXPECT_EQ(window.ListCount(ControlId("Resultatlista", 0)), 0);
  double bestRate = -1e9;
  for (Integer m = 1; m <= 3; ++m) {
    Print_Selection(a, m);
    if (window.ListCount(ControlId("Resultatlistap", 0)) == 0) continue;
    const std::string rate = window.List(ControlId("Resultatlistap", 18), 0);  // the measure's own rate
    const bool number = !rate.empty() && rate.find_first_not_of("-0123456789.") == std::string::npos;
    if (number) bestRate = std::max(bestRate, std::stod(rate));
  }
  ASSERT_GT(bestRate, -1e9);
  EXPECT_NEAR(a.Entry(TotalAnalysClass::IntRäntaSpar, 1), bestRate, 0.006);  // shown to two decimals
}

TEST_F(AutomaticAnalysisTest, AFixedFirstPlaceIsTakenWithoutAProfitabilityTest) {
  TotalAnalysClass a;
  FourMeasures(a);
  a.Åtgärd(3).prioritet = 1.0f;  // "first"
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  EXPECT_EQ(a.AutoPlats(1), 3);
  EXPECT_EQ(a.AutoNummer(3), 1);
  EXPECT_EQ(a.ValdÅtgärd(1), 3);
  EXPECT_EQ(a.AntalImplementeringar, 3);
  EXPECT_EQ(a.TotalAnalysOrdning(3), 1);
}

TEST_F(AutomaticAnalysisTest, AStopRequestEndsTheRunWithTheStepsRecordedSoFar) {
  TotalAnalysClass a;
  FourMeasures(a);
  RecordingProgress progress;
  progress.StopAtValue(3);  // the base case and two candidates of step 1
  EXPECT_FALSE(AutoAnalys(a, false, 0, progress));
  EXPECT_EQ(a.AnalysisAbort, -1);
  EXPECT_EQ(a.ActualSimulations, 3);
  EXPECT_EQ(a.AntalImplementeringar, 0);
}

TEST_F(AutomaticAnalysisTest, OneWorkerGivesWhatAllWorkersGive) {
  TotalAnalysClass one, all;
  FourMeasures(one);
  FourMeasures(all);
  ASSERT_TRUE(AutoAnalys(one, false, 1));
  ASSERT_TRUE(AutoAnalys(all, false, std::max(2u, std::thread::hardware_concurrency())));
  ASSERT_EQ(one.AntalImplementeringar, all.AntalImplementeringar);
  for (int i = 0; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(one.ValdÅtgärd(i), all.ValdÅtgärd(i));
    for (int v = 0; v < TotalAnalysClass::kCarrierValues; ++v) {
      for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
        const auto value = static_cast<TotalAnalysClass::CarrierValue>(v);
        EXPECT_TRUE(Same(one.Carrier(value, c, i), all.Carrier(value, c, i))) << v << " " << c;
      }
    }
    for (int v = 0; v < TotalAnalysClass::kEntryValues; ++v) {
      const auto value = static_cast<TotalAnalysClass::EntryValue>(v);
      EXPECT_TRUE(Same(one.Entry(value, i), all.Entry(value, i))) << v;
    }
  }
  for (int list = 0; list <= 4; ++list) {
    for (int row = 0; row <= 4; ++row) {
      for (int k = 0; k < kResultColumns; ++k) EXPECT_EQ(one.ResultatListText(list, row, k), all.ResultatListText(list, row, k));
    }
  }
}

// The office's batch list names no part files.
TEST_F(AutomaticAnalysisTest, AComposedBuildingWithoutAListOfPartsIsRefusedWithAMessage) {
  ScriptedMessageBoxes shown;
  TotalAnalysClass a;
  FourMeasures(a);
  EXPECT_FALSE(AutoAnalys(a, true, 1));
  ASSERT_EQ(shown.Records().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0], popt().Language().Strings(9926));
  EXPECT_EQ(a.ActualSimulations, 0);
}

// Manual measures whose typed heat savings are whole MWh at 1 kr/kWh, each 1000 kr over 10
// years: their savings and order are known by hand.
void ManualSavings(TotalAnalysClass& a, std::initializer_list<const char*> mwh) {
  a.PrisVärme = 1.0f;
  a.PrisEl = 1.0f;
  a.ValKod = 2;
  a.BrukstidsTid(1) = 10.0f;
  Integer m = 0;
  for (const char* amount : mwh) {
    TotalAnalysÅtgärdClass& measure = a.Åtgärd(++m);
    measure.Namn = std::string("Manuell ") + amount;
    measure.typ = 1;
    measure.Data(1, amount);
    measure.Data(5, "1");  // MWh of heat
    measure.Data(6, "9");  // no electricity change
    measure.Data(7, "9");
    measure.kostnad = 1000.0f;
    measure.KostnadSort = 0;
    measure.Brukstid = 1;
  }
}

// A measure in percent takes its share of what the steps before it left, on the office and the
// school alike. With E the heat the building buys before any measure (entry 0):
//   5 MWh, then 10 %:   the second saves 0.1 x (E - 5000) = 0.1 E - 500 (not 0.1 E, a tenth
//                       of heat the first had already taken);
//   10 %, then 5 MWh:   the second saves 5,000 kWh of the 0.9 E left;
//   10 %, then 20 %:    the second saves 0.2 x 0.9 E = 0.18 E.
// The first is placed first ("first"), the second last.
TEST(ManualMeasuresInPercent, TakeTheirShareOfWhatTheStepsBeforeLeft) {
  struct Case {
    const char* what;
    const char* firstAmount;
    const char* firstKind;  // "1" MWh, "0" percent
    const char* secondAmount;
    const char* secondKind;
    double secondSavesOfE;  // the second step's saving = share x E + kWh
    double secondSavesKwh;
  };
  const Case cases[] = {
      {"MWh then percent", "5", "1", "10", "0", 0.1, -500.0},
      {"percent then MWh", "10", "0", "5", "1", 0.0, 5000.0},
      {"percent then percent", "10", "0", "20", "0", 0.18, 0.0},
  };
  for (const char* file : {"Skola.QN7", "Kontor.QN7"}) {
    test::StartedProgram program{file};
    ASSERT_TRUE(program.loaded());
    settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(file) + ": " + c.what);
      TotalAnalysClass a;
      ManualSavings(a, {c.firstAmount, c.secondAmount});
      a.PrisVärmeVal = 0;
      a.UseAllMeasure = 1;
      a.Åtgärd(1).Data(5, c.firstKind);
      a.Åtgärd(2).Data(5, c.secondKind);
      a.Åtgärd(1).prioritet = 1.0f;  // "first"
      a.Åtgärd(2).prioritet = 2.0f;  // "last"
      ASSERT_TRUE(AutoAnalys(a, false, 0));
      ASSERT_EQ(a.AntalImplementeringar, 2);
      ASSERT_EQ(a.ValdÅtgärd(1), 1);
      ASSERT_EQ(a.ValdÅtgärd(2), 2);
      const double E = EnergiResult(a, kCarrierHeat, 0);
      ASSERT_GT(E, 6000.0);  // more than 5 MWh is left after 10 %
      const double expected = c.secondSavesOfE * E + c.secondSavesKwh;
      EXPECT_NEAR(EnergiBesparing(a, kCarrierHeat, 2), expected, 0.05);
    }
  }
}

// The present value at rate r of yearly flows over their lives less their investments, each year
// discounted on its own: what a consultant's bisection weighs, not the code's own sum.
struct Flow {
  double cost, saving, life;
};
double PresentValue(double r, const std::vector<Flow>& flows) {
  double worth = 0.0;
  for (const Flow& f : flows) {
    worth -= f.cost;
    for (int t = 1; t <= static_cast<int>(f.life); ++t) worth += f.saving / std::pow(1.0 + r, t);
  }
  return worth;
}

// A package whose yearly savings sum below 0 and that still repays, on the catalogue flats: a
// tighter envelope (6 MWh of heat a year for 40 years, 60,000 kr), a heat pump (9 MWh for 30
// years, 100,000 kr) and a demand-controlled ventilation that loses 16 MWh a year for 15 years
// (12,000 kr), heat at 1 kr/kWh. The savings sum to 6000 + 9000 - 16000 = -1000 kr a year, yet
// undiscounted they bring 240,000 + 270,000 - 240,000 = 270,000 kr for 172,000: the package's
// rate is 1.7218 % (bisected by hand on the flows above), not "no rate".
TEST(PackageRateOfTheAnalysis, APackageWhoseSavingsSumBelowZeroIsRatedByItsFlows) {
  test::StartedProgram program{"TypicalBuildings/Bostad/Hyresfastighet.qn7"};
  ASSERT_TRUE(program.loaded());
  settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string();
  ScriptedMessageBoxes shown;
  TotalAnalysClass a;
  ManualSavings(a, {"6", "9", "-16"});
  a.PrisVärmeVal = 0;
  a.UseAllMeasure = 1;
  const Single costs[] = {60000.0f, 100000.0f, 12000.0f};
  const Single lives[] = {40.0f, 30.0f, 15.0f};
  for (Integer m = 1; m <= 3; ++m) {
    a.Åtgärd(m).kostnad = costs[m - 1];
    a.BrukstidsTid(m) = lives[m - 1];
    a.Åtgärd(m).Brukstid = m;
  }
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  ASSERT_EQ(a.AntalImplementeringar, 3);
  std::vector<Flow> flows;
  double sum = 0.0;
  for (Integer v = 1; v <= 3; ++v) {
    const Integer m = a.ValdÅtgärd(v);
    ASSERT_GE(m, 1);
    // Each step saves what its MWh are worth, whichever steps came before.
    const double mwh[] = {6.0, 9.0, -16.0};
    EXPECT_NEAR(Besparing(a, 0, v), 1000.0 * mwh[m - 1], 0.5);
    EXPECT_EQ(kostnad(a, v), costs[m - 1]);
    EXPECT_EQ(Brukstid(a, v), lives[m - 1]);
    flows.push_back({kostnad(a, v), Besparing(a, 0, v), Brukstid(a, v)});
    sum += Besparing(a, 0, v);
  }
  ASSERT_LT(sum, 0.0);
  // The consultant's bisection of the analysis's own flows: repaid undiscounted, lost at 100 %.
  double lo = 0.0, hi = 1.0;
  ASSERT_GT(PresentValue(lo, flows), 0.0);
  ASSERT_LT(PresentValue(hi, flows), 0.0);
  for (int k = 0; k < 100; ++k) (PresentValue(0.5 * (lo + hi), flows) > 0.0 ? lo : hi) = 0.5 * (lo + hi);
  const double bisected = 50.0 * (lo + hi);
  EXPECT_NEAR(bisected, 1.7218, 5e-4);
  EXPECT_NEAR(IntRäntaTot(a, 3), bisected, 1e-3);
}

// A measure's own running cost is part of what the package saves, in the window's summary and in
// the report alike. 1 MWh and 2 MWh of heat at 1 kr/kWh, the second with 500 kr a year of its own
// running: the package saves 1000 + 2000 - 500 = 2500 kr a year (the carriers alone: 3000).
TEST_F(AutomaticAnalysisTest, ThePackageSavesItsStepsLessTheirRunningCostsInWindowAndReport) {
  MapForms forms;
  const ScopedForms scoped(forms);
  MapFormAccess& window = OpenAnalysisWindow(forms);
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Swedish");
    popt().Language().DefinedLanguage = english ? "English" : "Svenska";
    TotalAnalysClass a;
    ManualSavings(a, {"1", "2"});
    a.PrisVärmeVal = 0;
    a.Åtgärd(2).DriftKostnad = 500.0f;
    a.Åtgärd(2).DriftKostnadSort = 0;  // kr a year
    ASSERT_TRUE(AutoAnalys(a, false, 0));
    ASSERT_EQ(a.AntalImplementeringar, 2);
    EXPECT_NEAR(Besparing(a, 0, 0), 2500.0, 0.5);
    EXPECT_NEAR(BesparingTot(a, 0, 2), 2500.0, 0.5);
    const std::string kkr = Format(2.5, "0.0") + " kkr";
    const std::string summary = window.Caption("ResCoop");
    EXPECT_NE(summary.find(kkr), std::string::npos) << summary;
    const std::vector<std::string> report = AnalysisResultLines(a);
    ASSERT_GE(report.size(), 2u);
    EXPECT_NE(report.back().find(kkr), std::string::npos) << report.back();
  }
}

// A free step after a paid one: the package still costs what the paid one cost, so it keeps a
// rate, profitability and life of its own. Measure 2 (2 MWh, 10,000 kr) goes first; measure 1
// (1 MWh, nothing) is placed last. The package: 10,000 kr for 3000 kr a year over 10 years,
// PVF(r, 10) = 3.3333 at r = 27.32 % (bisection by hand: PVF(0.2732, 10) = 3.3334); 3000 /
// 10,000 = 0.3 kr/kr; life 10 years, the free step weighing nothing.
TEST_F(AutomaticAnalysisTest, AFreeStepKeepsThePackagesOwnRate) {
  TotalAnalysClass a;
  ManualSavings(a, {"1", "2"});
  a.Åtgärd(1).kostnad = 0.0f;
  a.Åtgärd(2).kostnad = 10000.0f;
  a.Åtgärd(1).prioritet = 2.0f;  // "last"
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  ASSERT_EQ(a.ValdÅtgärd(1), 2);
  ASSERT_EQ(a.ValdÅtgärd(2), 1);
  EXPECT_NEAR(IntRäntaTot(a, 2), 27.32, 0.05);
  EXPECT_NEAR(LönsamhetTot(a, 2), 0.3, 1e-6);
  EXPECT_NEAR(BruksTidTot(a, 2), 10.0, 1e-6);
  // The free step has no rate of its own.
  EXPECT_EQ(a.Step(TotalAnalysClass::IntRäntaI, 2), 9999.0f);
}

TEST_F(AutomaticAnalysisTest, AMustGroupTakesAStepWholeAndAnExclusionGroupShutsOutTheRest) {
  TotalAnalysClass a;
  ManualSavings(a, {"1", "2", "3", "4"});
  a.Åtgärd(1).SkallGrupp = 1;
  a.Åtgärd(2).SkallGrupp = 1;
  a.Åtgärd(3).EjKombinationsIndex = 5;
  a.Åtgärd(4).EjKombinationsIndex = 5;
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  // The must-group goes first and its last member tried stands for it; then the best rate of
  // the rest (4 MWh), which shuts its exclusion partner out.
  EXPECT_EQ(a.ValdÅtgärd(1), 2);
  EXPECT_EQ(a.TotalAnalysOrdning(1), 1);
  EXPECT_EQ(a.TotalAnalysOrdning(2), 1);
  EXPECT_EQ(a.ÅtgärdMarkerad(1), 1);
  EXPECT_EQ(a.Åtgärd(1).OrdningsPlats, 1);
  EXPECT_EQ(a.ValdÅtgärd(2), 4);
  EXPECT_EQ(a.TotalAnalysOrdning(4), 2);
  EXPECT_EQ(a.TotalAnalysOrdning(3), 999);
  EXPECT_EQ(a.AntalImplementeringar, 2);
  // The group's cost is both members' 1000 kr; its own typed saving is 2 MWh.
  EXPECT_EQ(kostnad(a, 1), 2000.0f);
  // The package costs its steps: the group's 2000 kr and measure 4's 1000 kr.
  EXPECT_EQ(a.TotalInvestering, 3000.0f);
  EXPECT_FLOAT_EQ(EnergiBesparing(a, 2, 1), 2000.0f);
  EXPECT_FLOAT_EQ(Besparing(a, 0, 1), 2000.0f);
}

// A manual measure's typed saving reaches the carriers the workbook shows apart: the office
// buys all its heat as district heat, so 2 MWh less heat is 2 MWh less district heat bought, in
// the step's column and as its saving, as the window shows the heat.
TEST_F(AutomaticAnalysisTest, AManualSavingIsBoughtAndSavedInTheWorkbookAsInTheWindow) {
  TotalAnalysClass a;
  ManualSavings(a, {"2"});
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  ASSERT_EQ(a.AntalImplementeringar, 1);
  const double base = EnergiResult(a, kCarrierHeat, 0);
  ASSERT_NEAR(a.Carrier(TotalAnalysClass::EnergiResult, kCarrierHeatFuel12, 0), base, 0.01);
  EXPECT_NEAR(EnergiResult(a, kCarrierHeat, 1), base - 2000.0, 0.01);
  Total_Export_Class exporter;
  Workbook book;
  exporter.EXCEL(0, 0, a, &book);
  const MemoryWorksheet& sheet = book.Sheet(1);
  EXPECT_EQ(sheet.Formula(2, 5), Variant("Manuell 2"));
  EXPECT_NEAR(sheet.Formula(5, 4).ToDouble(), base, 0.01);           // bought before
  EXPECT_NEAR(sheet.Formula(5, 5).ToDouble(), base - 2000.0, 0.01);  // bought after the measure
  EXPECT_NEAR(sheet.Formula(6, 5).ToDouble(), 2000.0, 0.01);         // its saving
}

TEST_F(AutomaticAnalysisTest, ACombinationGroupIsTriedOnceAndTakenWhole) {
  TotalAnalysClass a;
  ManualSavings(a, {"1", "2", "5"});
  a.Åtgärd(1).KombinationsIndex = 2;
  a.Åtgärd(2).KombinationsIndex = 2;
  ASSERT_TRUE(AutoAnalys(a, false, 0));
  // Step 1 tries the group once (through measure 1: 1 + 2 MWh for 2000 kr, 1.5 kr/kr) and
  // measure 3 (5 MWh for 1000 kr, 5 kr/kr): 3 goes first; the group follows.
  EXPECT_EQ(a.ValdÅtgärd(1), 3);
  EXPECT_EQ(a.ValdÅtgärd(2), 1);
  EXPECT_EQ(a.TotalAnalysOrdning(1), 2);
  EXPECT_EQ(a.TotalAnalysOrdning(2), 2);
  EXPECT_EQ(a.Åtgärd(2).OrdningsPlats, 2);
  EXPECT_EQ(a.ÅtgärdMarkerad(2), 1);
  EXPECT_EQ(kostnad(a, 2), 2000.0f);
  // With all measures: 1000 kr for measure 3 and the group's 2 x 1000 kr.
  EXPECT_EQ(a.TotalInvestering, 3000.0f);
  // Step 2 saves the group's 3 MWh against step 1.
  EXPECT_FLOAT_EQ(EnergiBesparing(a, 2, 2), 3000.0f);
  EXPECT_FLOAT_EQ(EnergiBesparing(a, 2, 0), 8000.0f);  // the package: 5 + 1 + 2 MWh
  // Measure 2 was never a candidate of its own: its stored list holds no row.
  EXPECT_EQ(a.ResultatListText(2, 0, 0), kEndOfList);
}

// A free measure is judged by its own saving, and a step the limits refuse goes to the next
// best candidate. Heat at 1 kr/kWh; own limit 12 %, package limit 5 %; rates by bisection by
// hand: (1) 2 MWh for 10,000 kr over 10 years, 0.2 kr/kr, 2000 PVF(r, 10) = 10,000 at 15.0984 %;
// (2) free, 1 MWh more heat; (3) 0.5 MWh for 3000 kr over 30 years, 0.167 kr/kr, at 16.4958 %;
// (4) 1 MWh for 2500 kr over 3 years, 0.4 kr/kr, at 9.7010 %, below the own limit; (5) free,
// 0.1 MWh. The free saver goes first under every criterion; the free loser, which summed with
// the steps before it looked free of cost and gainful, never repays and is left out, as is (4);
// (1) and (3), inside both limits, are taken whichever (4) outranked.
TEST_F(AutomaticAnalysisTest, AFreeMeasureIsJudgedByItsOwnSavingAndARefusedCandidateLeavesTheStepToTheNext) {
  for (const Integer criterion : {0, 1, 2}) {
    SCOPED_TRACE(criterion);
    TotalAnalysClass a;
    ManualSavings(a, {"2", "-1", "0.5", "1", "0.1"});
    a.ValKod = criterion;
    a.BrukstidsTid(2) = 30.0f;
    a.BrukstidsTid(3) = 3.0f;
    const Single costs[] = {10000.0f, 0.0f, 3000.0f, 2500.0f, 0.0f};
    const Integer lives[] = {1, 1, 2, 3, 1};
    for (Integer m = 1; m <= 5; ++m) {
      a.Åtgärd(m).kostnad = costs[m - 1];
      a.Åtgärd(m).Brukstid = lives[m - 1];
    }
    a.LägstaLönsamhetInd = 12.0f;
    a.LägstaLönsamhet = 5.0f;
    ASSERT_TRUE(AutoAnalys(a, false, 0));
    ASSERT_EQ(a.AntalImplementeringar, 3);
    EXPECT_EQ(a.ValdÅtgärd(1), 5);
    EXPECT_EQ(IntRänta(a, 1), 99999.0f);
    EXPECT_EQ((std::set<Integer>{a.ValdÅtgärd(2), a.ValdÅtgärd(3)}), (std::set<Integer>{1, 3}));
    EXPECT_EQ(a.TotalAnalysOrdning(2), 0);
    EXPECT_EQ(a.TotalAnalysOrdning(4), 0);
    EXPECT_EQ(a.Försök(2).rate, kNeverRepaysRate);
    EXPECT_NEAR(a.Försök(4).rate, 9.7010, 1e-3);
    for (Integer k = 2; k <= 3; ++k) {
      const double rate = a.ValdÅtgärd(k) == 1 ? 15.0984 : 16.4958;
      EXPECT_NEAR(IntRänta(a, k), rate, 1e-3) << k;
    }
  }
}

}  // namespace
}  // namespace qn7
