// What the choice of building after an analysis offers and applies: the partial choice's boxes
// (at most 40, the package's ticked), the measures of each choice in their order, and a copy
// that is not there refused with nothing changed.
#include "dialogs/economy/total_analys_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "storage/project_file_writer.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BuildingChoices : public test::StateTest {};

TEST_F(BuildingChoices, ThePartialChoiceOffersTheFirstFortyWithThePackageTicked) {
  const struct {
    int measures;
    std::size_t boxes;
  } cases[] = {{0, 0}, {3, 3}, {40, 40}, {45, 40}};
  for (const auto& c : cases) {
    TotalAnalysClass a;
    for (int m = 1; m <= c.measures; ++m) {
      a.Åtgärd(m).Namn = "Åtgärd " + std::to_string(m);
      a.Åtgärd(m).OrdningsPlats = static_cast<Integer>(m % 2 == 0 ? m / 2 : 0);
    }
    a.AntalÅtgärder = static_cast<Integer>(c.measures);
    const std::vector<ResetMeasureBox> boxes = PartialChoiceBoxes(a);
    ASSERT_EQ(boxes.size(), c.boxes) << c.measures;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      EXPECT_EQ(boxes[k].name, "Åtgärd " + std::to_string(k + 1));
      EXPECT_EQ(boxes[k].ticked, (k + 1) % 2 == 0) << k;
    }
  }
}

TEST_F(BuildingChoices, EachChoiceAppliesItsMeasuresInItsOrder) {
  TotalAnalysClass a;
  for (int m = 1; m <= 45; ++m) a.Åtgärd(m).Namn = "M";
  a.AntalÅtgärderValda = 3;
  a.ValdÅtgärd(1) = 7, a.ValdÅtgärd(2) = 2, a.ValdÅtgärd(3) = 44;
  std::vector<bool> ticked(kResetMeasureBoxes, false);
  ticked[4] = ticked[0] = ticked[39] = true;
  const struct {
    BuildingChoice choice;
    std::vector<Integer> measures;
  } cases[] = {{BuildingChoice::Original, {}},
               {BuildingChoice::Measured, {7, 2, 44}},  // package order, beyond the 40th too
               {BuildingChoice::Partial, {1, 5, 40}}};
  for (const auto& c : cases) EXPECT_EQ(MeasuresOfChoice(a, c.choice, ticked), c.measures) << static_cast<int>(c.choice);
  EXPECT_TRUE(MeasuresOfChoice(a, BuildingChoice::Partial, std::vector<bool>(kResetMeasureBoxes, false)).empty());
}

TEST_F(BuildingChoices, ACopyThatIsNotThereChangesNothing) {
  ScriptedMessageBoxes boxes;
  TotalAnalysClass& a = ProjectTotalAnalys();
  a.Åtgärd(1).Namn = "Tak";
  a.memory(-1, 0, 0) = "/ingen/sådan/Grundfall.qn7";
  a.memory(0, 0, 0) = "0";
  Pv().Pv_ChangeTime = 0;
  appState().CurrentOperation = "före";
  for (BuildingChoice c : {BuildingChoice::Original, BuildingChoice::Measured, BuildingChoice::Partial}) {
    EXPECT_FALSE(LoadBackBuilding(c, std::vector<bool>(kResetMeasureBoxes, true)));
  }
  ASSERT_EQ(boxes.MsgBoxCount(), 3u);
  EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(9004) + " /ingen/sådan/Grundfall.qn7");
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(appState().CurrentOperation, "före");
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Tak");
}


// A measure whose energy the user typed by hand changes no input of the building: the building
// "with the measures" is the flats as they were, heat 72 kWh/m² as before, and the program says
// so once, naming the measure, where it showed the flats' own figures without a word. The
// unchanged building and a package without such a measure say nothing.
TEST(BuildingChoicesAfterAnAnalysis, ManualMeasuresAreNamedAsNotInTheBuilding) {
  test::StartedProgram program("Hyresfast.QN7");
  ASSERT_TRUE(program.loaded());
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  std::string language = "svenska.cod";
  ASSERT_EQ(popt().Language().SetLanguage(language), 2);
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  const double heat = YearResult().TotalHeat().Ene(0);
  test::ScratchFolder folder;
  const std::string copy = (folder.path() / "Grundfall.qn7").string();
  const std::string path = appState().Ps_AktuelProjectFile;
  appState().Ps_AktuelProjectFile = copy;
  ASSERT_TRUE(WriteProjectFile());
  appState().Ps_AktuelProjectFile = path;
  TotalAnalysClass& a = ProjectTotalAnalys();
  a.AntalÅtgärder = 1;
  a.Åtgärd(1).Namn = "Injusterad värme";
  a.Åtgärd(1).typ = 1;
  a.Åtgärd(1).OrdningsPlats = 1;
  a.AntalÅtgärderValda = 1;
  a.ValdÅtgärd(1) = 1;
  a.memory(0, 0, 0) = copy;
  a.memory(-1, 0, 0) = copy;
  const std::string said = popt().Language().Strings(8680) + "\nInjusterad värme";
  ASSERT_FALSE(popt().Language().Strings(8680).empty());
  struct Case {
    BuildingChoice choice;
    bool told;
  };
  for (const Case& c : {Case{BuildingChoice::Measured, true}, Case{BuildingChoice::Partial, true}, Case{BuildingChoice::Original, false}}) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    boxes.Clear();
    ASSERT_TRUE(LoadBackBuilding(c.choice, std::vector<bool>(kResetMeasureBoxes, true)));
    EXPECT_NEAR(YearResult().TotalHeat().Ene(0), heat, 1e-3 * heat);
    ASSERT_EQ(boxes.MsgBoxCount(), c.told ? 1u : 0u) << testing::PrintToString(boxes.Prompts());
    if (c.told) { EXPECT_EQ(boxes.Prompts()[0], said); }
  }
  EXPECT_NEAR(heat / 1000.0, 72.0, 0.5);
}

}  // namespace
}  // namespace qn7
