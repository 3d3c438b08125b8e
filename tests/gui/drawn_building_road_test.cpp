// The drawn building's whole road on the office type building, with nothing stood in: the
// building menu's editor works the body out (the plan calculation), the approval dialog shows the
// computed values and is accepted, the accepted values reach the input, the calculation runs and
// the results replace the editor. The figures are checked against the body's own dimensions.
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/dialogs/building/accknow.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/graph_menu.h"
#include "gui/modal_driver.h"
#include "gui/results/result_window_ref.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class DrawnBuildingRoad : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder_.path();
    test::StartProgramInShippedFolder(root);
    links_ = buildingWindowLinks();
    InstallGraphMenuLinks();
    InstallAccknowLinks();
    ASSERT_TRUE(test::OpenShippedTypeBuilding(root, "Kontor.QN7"));
    // The building menu's first step into the drawn building: one body from the typed input.
    ProjectArchFile().NewSet();
    ASSERT_EQ(ProjectArchFile().CubeNr, 1);
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Graph_Menu" || w->objectName() == "Res") delete w;
    buildingWindowLinks() = links_;
    StateTest::TearDown();
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  BuildingWindowLinks links_;
};

TEST_F(DrawnBuildingRoad, CalculateApproveAndRunWithTheBodysOwnFigures) {
  const CubeClass& body = ProjectArchFile().Cube(1);
  // One box: the footprint is XL x YL, each storey has that floor, the roof and the slab cover it.
  const double footprint = static_cast<double>(body.XL) * body.YL;
  const double total = footprint * body.NrFloor;
  ASSERT_GT(footprint, 0);

  buildingWindowLinks().ShowGraph_Menu();
  GraphMenuWindow* editor = GraphMenuWindow::Open();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());

  double shownFloorArea = -1;
  test::ModalDriver<Accknow> driver([&](Accknow* d) {
    shownFloorArea = Graph_Menu().Results().FloorArea;
    d->Acnolige->click();
  });
  editor->Calculate->click();
  ASSERT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(Graph_Menu().StatusFlag, 1);

  EXPECT_NEAR(shownFloorArea, footprint, 0.01);
  EXPECT_NEAR(Bv().Bv_Floor.at(0), footprint, 0.01);
  EXPECT_NEAR(Bv().Bv_Totalyta, total, 0.01);
  EXPECT_NEAR(Bv().Bv_Roof.at(0), footprint, 0.01);
  EXPECT_NEAR(Bv().Bv_Base.at(0), footprint, 0.01);
  EXPECT_EQ(appState().CurrentOperation, "Grafisk meny 1");
  EXPECT_FALSE(editor->isVisible());
  ASSERT_NE(ResultWindow(), nullptr);
  EXPECT_TRUE(ResultWindow()->isVisible());
}

}  // namespace
}  // namespace qn7::gui
