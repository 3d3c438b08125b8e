// The simulation step: starting copies of the entries, cases made from them with a measure or a
// whole combination group, the cost and life of a group, and cases that cannot be made or run.
#include "economy/measures/simulation_step.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "economy/measures/analysis_results.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "settings/settings_startup.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using namespace analysis;

bool SameSingleBits(Single x, Single y) { return std::memcmp(&x, &y, sizeof x) == 0; }

class SimulationStepTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  TotalAnalysClass a;
  RecordingProgress progress;

  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    settingsStartupState().Ps_TempFolder = fs::temp_directory_path().string();
    a.PrisVärme = 0.5f;
    a.PrisEl = 1.0f;
    a.BrukstidsTid(1) = 10.0f;
    a.BrukstidsTid(2) = 20.0f;
    TotalAnalysÅtgärdClass& roof = a.Åtgärd(1);
    roof.typ = 4;
    roof.UnderTyp = 1;
    roof.Data(1, "0,5");
    roof.kostnad = 100.0f;
    roof.KostnadSort = 0;
    roof.Brukstid = 1;
    roof.KombinationsIndex = 3;
    TotalAnalysÅtgärdClass& slab = a.Åtgärd(2);
    slab.typ = 5;
    slab.UnderTyp = 1;
    slab.Data(1, "0,8");
    slab.kostnad = 300.0f;
    slab.KostnadSort = 0;
    slab.Brukstid = 2;
    slab.KombinationsIndex = 3;
    a.GruppStatus(2, 3) = "0";
    a.Åtgärd(3).typ = 2;  // a facade of no known kind: cannot be carried out
    a.Åtgärd(3).UnderTyp = 9;
    a.Åtgärd(3).kostnad = 50.0f;
    a.Åtgärd(3).KostnadSort = 0;
    a.Åtgärd(3).Brukstid = 1;
  }
};

TEST_F(SimulationStepTest, AGroupIsAppliedWholeAndCountsItsCostAndWeightedLife) {
  ScriptedMessageBoxes shown;
  const Single roofU = Bv().Bv_Roof[2];
  AnalysisCases cases(a, 0, progress);
  cases.SaveÅtgärdadByggnad(0, 0, 0);
  EXPECT_TRUE(fs::exists(a.memory(0, 0, 0)));
  EXPECT_EQ(fs::path(a.memory(0, 0, 0)).filename(), "TotalAnalys_0.qn7");
  cases.RunAndSetResultat(0, 0, 0);
  cases.RunAndSetResultat(1, 0, 1);
  // The group of 100 kr over 10 years and 300 kr over 20: 400 kr, (100 × 10 + 300 × 20) / 400 =
  // 17.5 years.
  EXPECT_EQ(kostnad(a, 1), 400.0f);
  EXPECT_FLOAT_EQ(Brukstid(a, 1), 17.5f);
  EXPECT_GT(EnergiBesparing(a, 2, 1), 0.0f);
  // A status of 1 leaves the group's measures apart: the roof alone, 100 kr over 10 years.
  a.GruppStatus(2, 3) = "1";
  cases.RunAndSetResultat(2, 0, 1);
  EXPECT_EQ(kostnad(a, 2), 400.0f);  // the group's cost still counts
  EXPECT_GT(EnergiBesparing(a, 2, 1), EnergiBesparing(a, 2, 2));
  EXPECT_GT(EnergiBesparing(a, 2, 2), 0.0f);
  // The open project is not the working model.
  EXPECT_EQ(Bv().Bv_Roof[2], roofU);
  EXPECT_EQ(shown.Records().size(), 0u);
  EXPECT_EQ(a.ActualSimulations, 3);
  EXPECT_EQ(progress.LastValue(), 3);
}

TEST_F(SimulationStepTest, ACaseThatCannotBeMadeOrAppliedKeepsItsStart) {
  ScriptedMessageBoxes shown;
  AnalysisCases cases(a, 1, progress);
  cases.SaveÅtgärdadByggnad(0, 0, 0);
  cases.RunAndSetResultat(0, 0, 0);
  // A measure that cannot be carried out: no run, the cost 999999, the start's energies.
  cases.RunAndSetResultat(1, 0, 3);
  EXPECT_EQ(a.ÅtgärdOK(3), 0);
  EXPECT_EQ(kostnad(a, 1), 999999.0f);
  for (int c = 0; c < TotalAnalysClass::kCarriers; ++c) {
    EXPECT_TRUE(SameSingleBits(EnergiResult(a, c, 1), EnergiResult(a, c, 0))) << c;
  }
  EXPECT_EQ(EnergiBesparing(a, 0, 1), 0.0f);
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0], "Kan inte tolka. undetyp nr 9 ej implementerad!");
  shown.Clear();
  // An entry shares the copy of another without a file of its own.
  cases.SaveÅtgärdadByggnad(4, 0, 0);
  EXPECT_EQ(a.memory(4, 0, 0), a.memory(0, 0, 0));
  EXPECT_EQ(cases.Copy(4), cases.Copy(0));
  // No copy of entry 7: the case says so and nothing is entered.
  kostnad(a, 5) = 12.0f;
  cases.RunAndSetResultat(5, 7, 1);
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0], "Kan ej öppna ref (7)");
  EXPECT_EQ(kostnad(a, 5), 12.0f);
  EXPECT_EQ(EnergiResult(a, 0, 5), 0.0f);
  // A heating measure in a group while heating comes last stops the case without results.
  shown.Clear();
  a.TaVärmeSist = 1;
  a.Åtgärd(2).typ = 8;
  const Integer done = a.ActualSimulations;
  cases.RunAndSetResultat(6, 0, 1);
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0].rfind("Du kan inte ha en uppvärmningsåtgärd i en kombination", 0), 0u);
  EXPECT_EQ(a.ActualSimulations, done);
  EXPECT_EQ(EnergiResult(a, 0, 6), 0.0f);
}

// The copy of an entry is a project file a later run reads back: a whole one gives the entry's
// building, a damaged one says so and gives no case.
TEST_F(SimulationStepTest, AnEntrysCopyIsReadBackFromItsFile) {
  ScriptedMessageBoxes shown;
  const Single roofU = Bv().Bv_Roof[2];
  {
    AnalysisCases first(a, 0, progress);
    first.SaveÅtgärdadByggnad(0, 0, 0);
    a.Åtgärd(1).KombinationsIndex = 0;
    first.SaveÅtgärdadByggnad(1, 0, 1);
  }
  const std::string file = a.memory(1, 0, 0);
  ASSERT_TRUE(fs::exists(file));
  {
    AnalysisCases later(a, 0, progress);
    SideRunCopy* copy = later.Copy(1);
    ASSERT_NE(copy, nullptr);
    const ContextScope scope(copy->Context());
    EXPECT_EQ(Bv().Bv_Roof[2], roofU * 0.5f);  // halving is exact
  }
  EXPECT_EQ(Bv().Bv_Roof[2], roofU);
  EXPECT_EQ(shown.Records().size(), 0u);
  fs::resize_file(file, fs::file_size(file) / 2);
  AnalysisCases damaged(a, 0, progress);
  kostnad(a, 2) = 7.0f;
  damaged.RunAndSetResultat(2, 1, 0);
  ASSERT_EQ(shown.Prompts().size(), 2u);
  EXPECT_EQ(shown.Prompts()[0], "Fel i GetUtgångsData vid läsning av fil (" + file + ")");
  EXPECT_EQ(shown.Prompts()[1], "Kan ej öppna ref (1)");
  EXPECT_EQ(kostnad(a, 2), 7.0f);
}

}  // namespace
}  // namespace qn7
