// The drawn building's whole road on the office type building, with nothing stood in: the
// building menu's editor works the body out (the plan calculation), the approval dialog shows the
// computed values and is accepted, the accepted values reach the input, the calculation runs and
// the results replace the editor. The figures are checked against the body's own dimensions.
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/init_program.h"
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
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class DrawnBuildingRoad : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path data = QN7_BUILD_DATA_DIR;
    const fs::path root = folder_.path();
    for (const char* entry : {"Window_Descript", "People_Descript", "Authority_Descript", "Material_Descript", "HeatPlants"})
      fs::copy(data / entry, root / entry, fs::copy_options::recursive);
    fs::create_directories(root / "Climate");
    for (const auto& e : fs::directory_iterator(data / "Climate"))
      if (e.path().filename() != "Sveby16") fs::copy(e.path(), root / "Climate" / e.path().filename(), fs::copy_options::recursive);
    popt().Adress().reset(root.string());
    popt().Language().DefinedLanguage = "Svenska";
    popt().DontUseReg = -1;
    InitProgram();
    popt().NewStart = 0;
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = "svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    links_ = buildingWindowLinks();
    InstallGraphMenuLinks();
    InstallAccknowLinks();
    const fs::path project = root / "Kontor.QN7";
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", project, fs::copy_options::overwrite_existing);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(project.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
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
