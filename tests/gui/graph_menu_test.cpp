// The shape editor on the office type building set up as drawn bodies: what the site plan shows,
// its translation and screenshots in Swedish and English, Calculate through the approval dialog
// into the input and the result window (and, when the run fails, the message, the editor
// kept and the input as it was), the part list, the body menu's commands and the new body.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/init_program.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/building/graph_menu_commands.h"
#include "gui/dialogs/building/accknow.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/graph_menu.h"
#include "gui/event_wait.h"
#include "gui/modal_driver.h"
#include "gui/platform/canvas_widget.h"
#include "gui/results/result_window_ref.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiGraphMenu : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder_.path();
    test::StartProgramInShippedFolder(root);
    LoadLanguage("svenska");
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      runs.push_back(appState().CurrentOperation);
      if (runFails) throw RuntimeError(Err::Overflow);
    };
    // The geometry calculation's answer for the office: 300 m2 of wall, 500 m2 of floor.
    planCalculationHook() = [this](PlanModel& plan, const std::function<void(Integer)>& progress,
                               Canvas* picture) -> Integer {
      if (progress) progress(70);
      if (GraphMenuWindow* w = GraphMenuWindow::Open())
        barWhileCalculating = w->ShowCalcs->isVisible() ? w->ShowCalcs->value() : -1;
      plan.Results().WallArea = 300;
      plan.Results().UserArea = 500;
      plan.Results().FloorArea = 250;
      plan.OutlineWidthX = 20;
      plan.OutlineWidthY = 20;
      // The outline it found, on the site plan it is given: the square 0..20, 5 pixels wide.
      if (picture != nullptr) {
        picture->SetDrawWidth(5);
        const double square[4][4] = {{0, 0, 20, 0}, {20, 0, 20, 20}, {20, 20, 0, 20}, {0, 20, 0, 0}};
        for (const auto& e : square) picture->Line(e[0], e[1], e[2], e[3], kColourBlack);
        picture->SetDrawWidth(1);
      }
      // The sketch the approval dialog shows: the square's extents.
      const Single extent[4] = {0, 0, 20, 20};
      for (Long j = 1; j <= 4; ++j) plan.StreckX(0, j) = extent[j - 1];
      return 0;
    };
    links_ = buildingWindowLinks();
    InstallGraphMenuLinks();
    // The building-part and construction dialogs only where a test gives a stand-in.
    buildingWindowLinks().ShowBuildPart = nullptr;
    buildingWindowLinks().ShowBygg_kon = nullptr;
    buildingWindowLinks().ShowConstructSpecModal = nullptr;
    // The approval dialog itself, answered on screen with OK (answer 1) or Cancel (2).
    buildingWindowLinks().ShowAccknowModal = [this] {
      ++approvals;
      if (GraphMenuWindow* w = GraphMenuWindow::Open()) outlineAtApproval = WideBlackLines(w);
      test::ModalDriver<Accknow> driver([this](Accknow* d) { (answer == 1 ? d->Acnolige : d->Cancel)->click(); });
      Accknow::ShowModal();
      if (driver.Acted() && !driver.TimedOut()) ++answeredOnScreen;
    };
    LoadOffice();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Graph_Menu" || w->objectName() == "Res") delete w;
    buildingWindowLinks() = links_;
    runDriverHook() = nullptr;
    planCalculationHook() = nullptr;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // The office type building, set up as drawn bodies from its input, as the building menu does.
  void LoadOffice() {
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    ProjectArchFile().NewSet();
    ASSERT_GT(ProjectArchFile().CubeNr, 0);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static GraphMenuWindow* Editor() {
    buildingWindowLinks().ShowGraph_Menu();
    GraphMenuWindow* w = GraphMenuWindow::Open();
    QApplication::processEvents();
    return w;
  }
  // The body sides drawn on the site plan (red, blue, silver and green lines).
  static int BodySides(GraphMenuWindow* w) {
    int n = 0;
    for (const CanvasOp& op : w->Lot->canvas().Ops())
      if (const auto* l = std::get_if<LineOp>(&op))
        n += l->pen.colour == 0xFF || l->pen.colour == 0xFF0000 || l->pen.colour == 0xC0C0C0 || l->pen.colour == 0xC000;
    return n;
  }
  // The outline edges drawn 5 pixels wide in black.
  static int WideBlackLines(GraphMenuWindow* w) {
    int n = 0;
    const RecordingCanvas& c = w->Lot->canvas();
    for (const CanvasOp& op : c.Ops())
      if (const auto* l = std::get_if<LineOp>(&op))
        n += l->pen.colour == 0 && std::lround(l->pen.widthTwips / c.TwipsPerPixelX()) == 5 ? 1 : 0;
    return n;
  }
  // A press of the mouse on the site plan at the plan point (x, y).
  static void Press(GraphMenuWindow* w, Qt::MouseButton button, double x, double y) {
    const Canvas& c = w->Lot->canvas();
    const QPointF at(c.ToTwipsX(x) / c.TwipsPerPixelX(), c.ToTwipsY(y) / c.TwipsPerPixelY());
    QMouseEvent press(QEvent::MouseButtonPress, at, w->Lot->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w->Lot, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->Lot->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->Lot, &release);
  }
  static void ClickItem(QLabel* item) {
    const QPointF at(item->width() / 2.0, item->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, item->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(item, &release);
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  BuildingWindowLinks links_;
  std::vector<std::string> runs;
  int approvals = 0;
  int answeredOnScreen = 0;
  int outlineAtApproval = -1;
  int barWhileCalculating = -2;
  Integer answer = 1;
  bool runFails = false;
};

TEST_F(GuiGraphMenu, ShowsTheBodiesOnTheSitePlanInBothLanguages) {
  const Integer bodies = ProjectArchFile().CubeNr;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    GraphMenuWindow* w = Editor();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(BodySides(w), 4 * bodies);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(w->NewSquar->text(), english ? "New part" : "Ny del");
    EXPECT_EQ(w->Side->text(), english ? "fill screen" : QString::fromUtf8("fyll skärm"));
    EXPECT_EQ(w->Calculate->text(), english ? "Calculate" : QString::fromUtf8("Beräkna"));
    EXPECT_EQ(w->windowTitle(), english ? "Drawn building" : "Ritad byggnad");
    EXPECT_EQ(w->PropL[0]->text(), english ? "Properties" : "Egenskaper");
    EXPECT_EQ(w->PropL[3]->text(), english ? "Delete" : "Ta bort");
    EXPECT_EQ(w->Rotera->text(), english ? "Turn" : "Rotera");
    EXPECT_EQ(w->Degrq->toolTip(), english ? "Angle of turning in degrees" : "Vridningsvinkel i grader");
    // The settings window is offered.
    EXPECT_TRUE(w->options->isEnabled());
    EXPECT_EQ(w->options->text(), english ? "Settings" : QString::fromUtf8("Inställningar"));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Graph_Menu_%1.png").arg(language))));

    // Fill screen: the overview and the scroll bar come, and the plan fills the picture.
    w->Side->click();
    EXPECT_TRUE(w->ScrollPic->isVisible());
    EXPECT_TRUE(w->PicScroll->isVisible());
    EXPECT_EQ(BodySides(w), 4 * bodies);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Graph_Menu_fill_screen_%1.png").arg(language))));
    w->Side->click();
    delete w;
  }
}

TEST_F(GuiGraphMenu, LeavingHidesTheEditorAndShowingAgainFindsTheSameWindow) {
  QPointer<GraphMenuWindow> w = Editor();
  ProjectArchFile().Cube(1).Xo += 1;  // a change that must survive hiding
  w->Cancel->click();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isVisible());
  ASSERT_NE(ResultWindow(), nullptr);
  EXPECT_TRUE(ResultWindow()->isVisible());
  EXPECT_EQ(Editor(), w.data());
  EXPECT_TRUE(w->isVisible());
  buildingWindowLinks().HideGraph_Menu();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w.isNull());
  // Escape leaves as Avbryt does: the results come back.
  EXPECT_EQ(Editor(), w.data());
  ResultWindow()->hide();
  w->reject();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(ResultWindow()->isVisible());
}

TEST_F(GuiGraphMenu, CalculateHandsTheAcceptedValuesOverAndGivesWayToTheResults) {
  GraphMenuWindow* w = Editor();
  w->Calculate->click();
  EXPECT_EQ(approvals, 1);
  EXPECT_EQ(answeredOnScreen, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(barWhileCalculating, 70);  // the bar shows how far the calculation has come
  EXPECT_EQ(outlineAtApproval, 4);  // the approval sees the outline the calculation drew on the plan
  EXPECT_EQ(runs, (std::vector<std::string>{"Grafisk meny 1"}));
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 500);
  EXPECT_FLOAT_EQ(Bv().Bv_Floor.at(0), 250);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->ShowCalcs->isVisible());
  ASSERT_NE(ResultWindow(), nullptr);
  EXPECT_TRUE(ResultWindow()->isVisible());
}

TEST_F(GuiGraphMenu, ACancelledOrFailedHandOverKeepsTheEditorAndTheInput) {
  GraphMenuWindow* w = Editor();
  const Single area = Bv().Bv_Totalyta;
  const Integer wallMode = Bl().Bl_Wall.at(0);
  answer = 2;
  w->Calculate->click();
  EXPECT_EQ(approvals, 1);
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  answer = 1;
  runFails = true;
  w->Calculate->click();
  EXPECT_EQ(approvals, 2);
  EXPECT_EQ(answeredOnScreen, 2);
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0].rfind(popt().Language().Strings(kGraphMenuHandoverFailedText), 0), 0u);
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, area);
  EXPECT_EQ(Bl().Bl_Wall.at(0), wallMode);
}

TEST_F(GuiGraphMenu, ThePartListAndTheBodyMenusCommands) {
  GraphMenuWindow* w = Editor();
  QN7ArchFile& doc = ProjectArchFile();
  const Integer bodies = doc.CubeNr;
  // A right press on empty ground lists every body by number and name.
  Press(w, Qt::RightButton, 95, 5);
  ASSERT_TRUE(w->PartSelection->isVisible());
  ASSERT_EQ(w->PartSelection->count(), bodies);
  EXPECT_EQ(w->PartSelection->itemText(0).toStdString(), "1 " + doc.Cube(1).Name);
  EXPECT_EQ(w->PartSelection->placeholderText(), QString::fromUtf8("Välj ett objekt"));
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("Graph_Menu_part_list.png")));

  // Choosing the first body selects it and opens its menu.
  emit w->PartSelection->activated(0);
  EXPECT_FALSE(w->PartSelection->isVisible());
  EXPECT_EQ(Graph_Menu().ValdFigur, 1);
  ASSERT_TRUE(w->PartProperty->isVisible());
  EXPECT_EQ(w->PropL[0]->text(), "Egenskaper");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("Graph_Menu_body_menu.png")));

  // Without the building-part dialog its item says that it is not there yet.
  EXPECT_FALSE(w->PropL[0]->isEnabled());
  EXPECT_EQ(w->PropL[0]->toolTip().toStdString(), popt().Language().Strings(9780));

  // Egenskaper opens the building-part dialog on the selected body.
  std::vector<Integer> shownParts;
  buildingWindowLinks().ShowBuildPart = [&](Integer nr) { shownParts.push_back(nr); };
  w->ShowPart(50, 30);
  ASSERT_TRUE(w->PropL[0]->isEnabled());
  ClickItem(w->PropL[0]);
  EXPECT_EQ(shownParts, (std::vector<Integer>{1}));
  EXPECT_FALSE(w->PartProperty->isVisible());

  // A copy of body 1 after the last one.
  const std::string name = doc.Cube(1).Name;
  Graph_Menu().ValdFigur = 1;
  w->ShowPart(50, 30);
  ClickItem(w->PropL[2]);
  ASSERT_EQ(doc.CubeNr, bodies + 1);
  EXPECT_EQ(doc.Cube(bodies + 1).Name, "Kopia av " + name);
  EXPECT_EQ(BodySides(w), 4 * (bodies + 1));

  // Deleting it needs a Yes; No leaves the bodies.
  Graph_Menu().ValdFigur = static_cast<Integer>(bodies + 1);
  w->ShowPart(50, 30);
  boxes.QueueAnswer(vbNo);
  ClickItem(w->PropL[3]);
  EXPECT_EQ(doc.CubeNr, bodies + 1);
  Graph_Menu().ValdFigur = static_cast<Integer>(bodies + 1);
  w->ShowPart(50, 30);
  boxes.QueueAnswer(vbYes);
  ClickItem(w->PropL[3]);
  EXPECT_EQ(doc.CubeNr, bodies);
  EXPECT_EQ(BodySides(w), 4 * bodies);
}

TEST_F(GuiGraphMenu, AChoiceInThePartListSelectsWithoutPickingAndOpensTheMenuAboveTheList) {
  GraphMenuWindow* w = Editor();
  w->NewSquar->click();  // a second body, standing at (10, 10)
  ASSERT_GE(ProjectArchFile().CubeNr, 2);
  w->PartProperty->adjustSize();
  const int menuHeight = w->PartProperty->height();
  const int roomy = w->Lot->height() / 2;
  ASSERT_GT(roomy, menuHeight);
  struct Case {
    const char* what;
    int index;
    int listTop;
    int menuTop;  // the menu's height above the list's top, and no higher than the plan's top
  };
  const Case cases[] = {{"the second body, room above the list", 1, roomy, roomy - menuHeight},
                        {"the first body, the list near the top", 0, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Press(w, Qt::RightButton, 95, 5);
    ASSERT_TRUE(w->PartSelection->isVisible());
    w->PartSelection->move(40, c.listTop);
    emit w->PartSelection->activated(c.index);
    EXPECT_EQ(Graph_Menu().ValdFigur, c.index + 1);
    EXPECT_EQ(Graph_Menu().GraphicMode, 0);  // selected, not picked
    EXPECT_FALSE(w->PartSelection->isVisible());
    ASSERT_TRUE(w->PartProperty->isVisible());
    EXPECT_NEAR(w->PartProperty->y(), c.menuTop, 1);
    EXPECT_NEAR(w->PartProperty->x(), 40, 1);
  }
}

TEST_F(GuiGraphMenu, TheBodyMenuStaysOnThePlanAndLightsTheItemUnderThePointer) {
  GraphMenuWindow* w = Editor();
  Graph_Menu().ValdFigur = 1;
  // Opened at the south-east corner: moved up to 1.5 times its height and left to end at the
  // picture's right edge.
  w->ShowPart(100, 0);
  const Canvas& c = w->Lot->canvas();
  const QRect menu = w->PartProperty->geometry();
  const double height = std::abs(c.FromTwipsY(menu.height() * c.TwipsPerPixelY()) - c.FromTwipsY(0));
  const double onePixel = std::abs(c.FromTwipsY(c.TwipsPerPixelY()) - c.FromTwipsY(0));
  EXPECT_NEAR(c.FromTwipsY(menu.top() * c.TwipsPerPixelY()), 1.5 * height, onePixel);
  EXPECT_NEAR(menu.left() + menu.width(), w->Lot->width(), 1);

  // The item under the pointer in white on blue, the others black on the panel's grey.
  const QPointF at(5, 5);
  QMouseEvent move(QEvent::MouseMove, at, w->PropL[2]->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w->PropL[2], &move);
  EXPECT_EQ(w->PropL[2]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_TRUE(w->PropL[2]->autoFillBackground());
  EXPECT_EQ(w->PropL[2]->palette().color(QPalette::Window), QColor(0, 0, 255));
  EXPECT_EQ(w->PropL[0]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_FALSE(w->PropL[0]->autoFillBackground());
  QMouseEvent away(QEvent::MouseMove, at, w->PartProperty->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w->PartProperty, &away);
  EXPECT_FALSE(w->PropL[2]->autoFillBackground());
}

TEST_F(GuiGraphMenu, TheOtherBuildingWindowsRedrawTheSitePlanThroughTheLinks) {
  GraphMenuWindow* w = Editor();
  const int sides = BodySides(w);
  ASSERT_GT(sides, 0);
  const BuildingWindowLinks& links = buildingWindowLinks();
  for (const auto& redraw : {links.Graph_Menu_DrawAll, links.Graph_Menu_Form_Resize}) {
    w->Lot->canvas().Cls();
    ASSERT_EQ(BodySides(w), 0);
    redraw();
    EXPECT_EQ(BodySides(w), sides);
  }
  ASSERT_TRUE(links.Graph_Menu_ToFront);
  links.Graph_Menu_ToFront();
  EXPECT_TRUE(w->isVisible());
  ASSERT_TRUE(links.Graph_Menu_SelectCube);
  links.Graph_Menu_SelectCube(1, 10, 10);
}

TEST_F(GuiGraphMenu, ANewPartIsAddedAndDrawnAtOnce) {
  GraphMenuWindow* w = Editor();
  const Integer bodies = ProjectArchFile().CubeNr;
  const int sides = BodySides(w);
  w->NewSquar->click();
  ASSERT_EQ(ProjectArchFile().CubeNr, bodies + 1);
  EXPECT_EQ(ProjectArchFile().Cube(bodies + 1).Name, "Byggnadsdel " + std::to_string(bodies + 1));
  EXPECT_EQ(BodySides(w), sides + 4);
}

TEST_F(GuiGraphMenu, AResizeStepWaitsForTheTimerBeforeTheNext) {
  GraphMenuWindow* w = Editor();
  const CubeClass& body = ProjectArchFile().Cube(1);
  ASSERT_EQ(body.Angle, 0);
  const double x = body.Xo, yMid = body.Yo + body.YL / 2;
  // A press and release on the body's centre picks it.
  Press(w, Qt::LeftButton, body.Xo, body.Yo);
  ASSERT_EQ(Graph_Menu().ValdFigur, 1);
  const Canvas& c = w->Lot->canvas();
  const auto at = [&c](double px, double py) {
    return QPointF(c.ToTwipsX(px) / c.TwipsPerPixelX(), c.ToTwipsY(py) / c.TwipsPerPixelY());
  };
  // Over the +y mid-point, pressed and dragged one metre north: one resize step, then the timer.
  QMouseEvent hover(QEvent::MouseMove, at(x, yMid), w->Lot->mapToGlobal(at(x, yMid)), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w->Lot, &hover);
  QMouseEvent down(QEvent::MouseButtonPress, at(x, yMid), w->Lot->mapToGlobal(at(x, yMid)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->Lot, &down);
  QMouseEvent move(QEvent::MouseMove, at(x, yMid + 1), w->Lot->mapToGlobal(at(x, yMid + 1)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->Lot, &move);
  EXPECT_EQ(Graph_Menu().WaitFlag, 1);
  ASSERT_TRUE(w->GraphTimer->isActive());
  EXPECT_EQ(w->GraphTimer->interval(), 300);
  ASSERT_TRUE(test::WaitForTimeoutNow(w->GraphTimer));
  EXPECT_EQ(Graph_Menu().WaitFlag, 0);
  EXPECT_FALSE(w->GraphTimer->isActive());
}

}  // namespace
}  // namespace qn7::gui
