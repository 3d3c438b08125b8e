// The user days of a run share the surfaces' solar gains. A share that outlived its run would
// show the figures of inputs edited since: each edit below, made between two runs of the office
// (working days and holidays), must give the solar figures of a freshly loaded office with the
// same edit, and must change them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

void RunForDayShares() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0); }

// The solar gains of both user days per class and day part, the radiation rows of every class,
// and the year's solar, heating and cooling energies.
std::vector<double> SolarFigures() {
  std::vector<double> v;
  const GainsByClass& gains = balanceTables().Lv_PowerSet;
  for (int u = 1; u <= 2; ++u)
    for (int p = 1; p <= 2; ++p)
      for (int c = kClassMin; c <= kClassMax; ++c) v.push_back(gains.at(u, 4, p, c));
  const auto& rows = runTables().Kv_SolarClass;
  for (int r = 0; r <= 35; ++r)
    for (int c = kClassMin; c <= kClassMax; ++c) v.push_back(rows.at(r, c));
  for (const ResultPart part : {ResultPart::SolarPart, ResultPart::TotalHeat, ResultPart::CoolNeed})
    v.push_back(YearResult().Part(part).Ene(0));
  return v;
}

struct Edit {
  const char* name;
  std::function<void()> apply;
};

void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }

// Inputs the surfaces' gains are made of, and the temperature correction of the user days.
const Edit kEdits[] = {
    {"BuildingTurnedAQuarter", [] { Omgivning().ByggnadsVinkel += 90.0f; }},
    {"WindowsLetHalfTheSunIn",
     [] {
       for (int f = 0; f <= 3; ++f) Bv().Bv_Window(f, 1) *= 0.5f;
     }},
    {"GroundReflectsMore", [] { projectInput().Kv_MarkReflektion += 0.3f; }},
    {"FirstDirectionShadedWhenWarm",
     [] {
       Bl().Bl_Avskuggning.at(0) = 1;
       Bv().Bv_ShadeOnTemp.at(1, 0) = 10.0f;
       Bv().Bv_ShadeOnTemp.at(1, 1) = 20.0f;
       Bv().Bv_ShadeFaktorDir.at(1, 0) = 1.0f;
       Bv().Bv_ShadeFaktorDir.at(1, 1) = 0.3f;
       Bv().Bv_ShadeFaktorDiff.at(1, 0) = 1.0f;
       Bv().Bv_ShadeFaktorDiff.at(1, 1) = 0.6f;
     }},
    {"OutdoorTemperatureCorrectedByThreeDegrees",
     [] {
       Bv().Bv_SpecialInairI.at(1, 4) = 1;
       Bv().Bv_SpecialInairV.at(1, 12) = 3.0f;
     }},
};

class UserDayShares : public ::testing::TestWithParam<Edit> {};

TEST_P(UserDayShares, AnEditBetweenRunsGivesTheFiguresOfAFreshlyLoadedProject) {
  const Edit& edit = GetParam();
  std::vector<double> unedited;
  std::vector<double> editedBetweenRuns;
  {
    test::StartedProgram program("Kontor.QN7");
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes boxes;
    RunForDayShares();
    ASSERT_TRUE(runTables().Bl_TwoUserDays);
    unedited = SolarFigures();
    edit.apply();
    RunForDayShares();
    editedBetweenRuns = SolarFigures();
    EXPECT_FALSE(RunMetAnError(runTables()));
  }
  std::vector<double> fresh;
  {
    test::StartedProgram program("Kontor.QN7");
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes boxes;
    edit.apply();
    RunForDayShares();
    RunForDayShares();
    fresh = SolarFigures();
    EXPECT_FALSE(RunMetAnError(runTables()));
  }
  ASSERT_EQ(editedBetweenRuns.size(), fresh.size());
  EXPECT_TRUE(editedBetweenRuns != unedited) << "the edit changes no solar figure";
  std::size_t differ = 0;
  std::size_t first = fresh.size();
  for (std::size_t i = 0; i < fresh.size(); ++i)
    if (editedBetweenRuns[i] != fresh[i]) {
      ++differ;
      if (first == fresh.size()) first = i;
    }
  EXPECT_EQ(differ, 0u) << "first at " << first << " of " << fresh.size();
}

INSTANTIATE_TEST_SUITE_P(SolarGains, UserDayShares, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qn7
