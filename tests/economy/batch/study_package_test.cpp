// The measures package: the ticked measures carried out on the open project in ascending order,
// each on top of the last (two halvings of the roof's U give a quarter, by hand), the unticked
// ones left out, the project marked changed and calculated; a template file read back by name,
// a damaged one refused with the list kept.
#include "economy/batch/study_package.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/measures/analysis_files.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "runtime/variant.h"
#include "platform/message_box.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

class MeasurePackageTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  test::ScratchFolder folder;
  ScriptedMessageBoxes shown;
  TotalAnalysClass analys;
  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    // 1 and 3 halve the roof's U-value (type 4, factor), 2 takes the slab's to 0.8 of it.
    const struct {
      Integer typ, sub;
      const char* data;
      const char* name;
    } measures[] = {{4, 1, "0.5", "Tak halva"}, {5, 1, "0.8", "Platta"}, {4, 1, "0.5", "Tak halva igen"}};
    for (Integer i = 0; i < 3; ++i) {
      TotalAnalysÅtgärdClass& m = analys.Åtgärd(i + 1);
      m.typ = measures[i].typ;
      m.UnderTyp = measures[i].sub;
      m.Data(1, measures[i].data);
      m.Namn = measures[i].name;
    }
  }
};

TEST_F(MeasurePackageTest, TickedMeasuresGoIntoTheProjectInOrderWhichIsMarkedChangedAndCalculated) {
  ASSERT_EQ(analys.AntalÅtgärder, 3);
  EXPECT_EQ(MeasurePackageCaption(2, MeasurePackageNames(analys)[1]), "2 - Platta");
  const Single roof = Bv().Bv_Roof[2];
  const Single slab = Bv().Bv_Base[2];
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  const double heat = YearResult().TotalHeat().Ene(0);
  ASSERT_GT(heat, 0.0);
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
  // Box 4 has no measure: its tick does nothing.
  EXPECT_EQ(ApplyMeasurePackage(analys, {true, false, true, true}), 2);
  EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], roof * 0.5f * 0.5f);
  EXPECT_EQ(Bv().Bv_Base[2], slab);
  EXPECT_NE(Pv().Pv_ChangeTime, appState().Pv_SavedChangeTime);
  // A better roof: less heat in the new calculation.
  EXPECT_LT(YearResult().TotalHeat().Ene(0), heat);
  EXPECT_EQ(shown.MsgBoxCount(), 0u);
}

TEST_F(MeasurePackageTest, ATemplateIsReadBackByNameAndADamagedOneKeepsTheList) {
  const std::string path = (folder.path() / "paket.tot").string();
  ASSERT_TRUE(SaveAnalysis(analys, 0, path));
  TotalAnalysClass window;
  ASSERT_TRUE(ReadMeasurePackage(window, path));
  EXPECT_EQ(window.SparaMall_filnamn, path);
  EXPECT_EQ(MeasurePackageNames(window), (std::vector<std::string>{"Tak halva", "Platta", "Tak halva igen"}));
  const std::string bad = (folder.path() / "trasig.tot").string();
  std::ofstream(bad) << "no analysis";
  EXPECT_FALSE(ReadMeasurePackage(window, bad));
  EXPECT_EQ(shown.MsgBoxCount(), 1u);
  EXPECT_EQ(window.SparaMall_filnamn, path);
  EXPECT_EQ(MeasurePackageNames(window).size(), 3u);
}

}  // namespace
}  // namespace qn7
