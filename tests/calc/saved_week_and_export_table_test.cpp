// What a run reads of the project and of the run before it: the working days a saved project
// was given weigh its user days after it is read back, and the export table of the classes
// holds only what this run wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "calc/steady_climate_fixture.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"

namespace qn7 {
namespace {

using test::SteadyCase;
using test::SteadyClimateCases;

class SavedWeek : public SteadyClimateCases {};

// Every hour at -5 degC, no gains, no ventilation, only the envelope and the leakage: each user
// day's room heat is H x (Ti - To) x 8760 h with H the conductance per m2 of floor. The weekday
// holds 21 degC and the holiday 15 degC, so with six working days the week's heat is
// H x (6/7 x 26 K + 1/7 x 20 K) x 8760 h = H x 25.143 K x 8760 h, where five days would give
// H x (5/7 x 26 + 2/7 x 20) = H x 24.286 K x 8760 h, 3.4 % less.
TEST_F(SavedWeek, SixWorkingDaysSavedAndReadWeighTheRunsUserDays) {
  const SteadyCase k{"Leakage", -5.0f, 21.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f};
  Prepare(k);
  Bl().HVACDAY = 1;
  for (int d = 1; d <= 2; ++d) {
    Lv().Lv_MinTillatenTemp.at(2, d) = 15.0f;
    Lv().Lv_BörTemp.at(2, d) = 15.0f;
  }
  Lv().Lv_DaysPerWeek.at(1) = 6.0f;
  Lv().Lv_DaysPerWeek.at(2) = 1.0f;
  const std::filesystem::path file = folder_.path() / "Sexdagars.QN7";
  appState().Ps_AktuelProjectFile = file.string();
  ASSERT_TRUE(WriteProjectFile());

  // The project as a fresh start has it, then the saved one read over it.
  Lv().Lv_DaysPerWeek.at(1) = 5.0f;
  Lv().Lv_DaysPerWeek.at(2) = 2.0f;
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(file.string(), 0);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(Lv().Lv_DaysPerWeek.at(1), 6.0f);
  EXPECT_EQ(Lv().Lv_DaysPerWeek.at(2), 1.0f);

  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const double envelope = static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8);
  const double leakage = static_cast<double>(bv.Bv_Leaking) * bv.Bv_VOLYM / 3600.0 * 1215.6;
  const double h = (envelope + leakage) / bv.Bv_Totalyta;
  const double week = h * (6.0 / 7.0 * 26.0 + 1.0 / 7.0 * 20.0) * 8760.0;
  EXPECT_NEAR(YearResult().HeatRad().Ene(0), week, 1e-3 * week);
  EXPECT_NEAR(MonthResults(1, 0).HeatRad().Ene(0), week, 1e-3 * week);
}

// A file that holds no week of seven days (a project saved before anything set them) is
// calculated with five working days and two others.
TEST_F(SavedWeek, AFileWithoutAWeekReadsFiveAndTwo) {
  const SteadyCase k{"Leakage", -5.0f, 21.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f};
  Prepare(k);
  Lv().Lv_DaysPerWeek.at(1) = 0.0f;
  Lv().Lv_DaysPerWeek.at(2) = 0.0f;
  const std::filesystem::path file = folder_.path() / "Utanvecka.QN7";
  appState().Ps_AktuelProjectFile = file.string();
  ASSERT_TRUE(WriteProjectFile());
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(file.string(), 0);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(Lv().Lv_DaysPerWeek.at(1), 5.0f);
  EXPECT_EQ(Lv().Lv_DaysPerWeek.at(2), 2.0f);
}

class ExportTable : public SteadyClimateCases {
 protected:
  // The steady year at another temperature, read again although its site is the loaded one.
  void ChangeSteadyClimate(float outdoor) {
    MyClimate().SiteNr = 0;
    UseSteadyClimate(outdoor);
    ASSERT_EQ(MyClimate().SiteNr, kStation);
  }
  static std::vector<Single> Table() {
    const auto& t = runTables().ClassCurveTable;
    std::vector<Single> v;
    for (int c = kClassMin; c <= kClassMax; ++c)
      for (int column = 1; column <= 40; ++column) v.push_back(t.at(c, column));
    return v;
  }
};

// Every hour of a steady year lies in its one class: the warm year at +5 degC (class 10) puts
// all 8760 hours there, day and night together, and none in the class of -10 degC (class -20)
// that a cold year ran before it, whose rows are then empty as in a fresh run.
TEST_F(ExportTable, AWarmerRunAfterAColderOneKeepsNothingOfIt) {
  const SteadyCase k{"Leakage", 5.0f, 21.0f, 0.5f, 0, 0.0f, 0.0f, 1.0f};
  Prepare(k);
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const std::vector<Single> fresh = Table();
  const auto& t = runTables().ClassCurveTable;
  EXPECT_NEAR(static_cast<double>(t.at(10, 3)) + t.at(10, 4), 8760.0, 1.0);

  ChangeSteadyClimate(-10.0f);
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  EXPECT_NEAR(static_cast<double>(t.at(-20, 3)) + t.at(-20, 4), 8760.0, 1.0);

  ChangeSteadyClimate(5.0f);
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  for (int column = 1; column <= 40; ++column) EXPECT_EQ(t.at(-20, column), 0.0f) << "column " << column;
  EXPECT_EQ(Table(), fresh);
}

}  // namespace
}  // namespace qn7
