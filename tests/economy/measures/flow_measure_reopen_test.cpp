// A change of air flow made by the measures analysis, put into the project and saved: the project
// opened again has the flows and the figures the measure gave, whatever system it has.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/supply_air_flows.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// The year's fan electricity, heat and electricity.
std::vector<Single> YearFigures() {
  ResultatClass& year = YearResult();
  std::vector<Single> figures;
  for (ResultPart part : {ResultPart::FanPart, ResultPart::TotalHeat, ResultPart::ElTotal})
    figures.push_back(year.Part(part).Ene(0));
  return figures;
}

void RunAsTheLoadDoes() {
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 1);
}

// The office's flow texts: highest 4, hygiene 1.2 by day and 0.1 by night, l/(s m²) as typed.
// The typed highest flow is 1.48753, as a run under the automatic selection leaves it. The
// measure's flow 1.0: a constant flow takes it as its highest, the other systems keep the
// highest their text gives; hygiene flows above it come down to it (a water-cooled system's both).
TEST(FlowMeasureReopen, TheProjectOpenedAgainHasTheMeasuresFlowsAndFigures) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  const fs::path project = folder.path() / "Kontoret.QN7";
  const std::string office = test::ReadFile(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7");
  const auto open = [&] {
    storageState().Ps_QuietLoad = 1;
    OpenFileByPath(project.string(), 0, 1);
    return storageState().Pl_LoadAborted == 0;
  };
  const struct Case {
    Integer system;
    Single highest, hygieneDay, hygieneNight;  // user day 1 after the measure
  } cases[] = {{1, 1.0f, 1.0f, 0.1f}, {2, 4.0f, 1.0f, 0.1f}, {3, 4.0f, 1.0f, 0.1f}, {4, 4.0f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    test::WriteFile(project, office);
    ASSERT_TRUE(open());
    BvInput& bv = Bv();
    for (int u = 1; u <= 2; ++u) {
      bv.Bv_Systemval.at(u) = c.system;
      Bl().Bl_UserFlowSel.at(u) = -1;
      bv.Bv_SupplyAirFlow_Max.at(u) = 1.48753f;
    }
    TotalAnalysClass analysis;
    TotalAnalysÅtgärdClass& measure = analysis.Åtgärd(1);
    measure.typ = 6;
    measure.UnderTyp = 3;
    measure.Data(1, "1.0");
    measure.Data(2, "2");
    ASSERT_TRUE(SetTotalAnalysFaktorer(analysis, 1));
    EXPECT_EQ(bv.Bv_SupplyAirFlow_Max.at(1), c.highest);
    EXPECT_EQ(bv.Bv_HygienFlow(1, 1), c.hygieneDay);
    EXPECT_EQ(bv.Bv_HygienFlow(1, 2), c.hygieneNight);
    RunAsTheLoadDoes();
    const std::vector<Single> flows = test::SupplyAirFlows();
    const std::vector<Single> figures = YearFigures();

    appState().Ps_AktuelProjectFile = project.string();
    ASSERT_TRUE(WriteProjectFile());
    ASSERT_TRUE(open());
    RunAsTheLoadDoes();
    EXPECT_EQ(test::SupplyAirFlows(), flows);
    EXPECT_EQ(YearFigures(), figures);
  }
}

}  // namespace
}  // namespace qn7
