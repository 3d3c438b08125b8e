#include "gui/common/window_placement.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/program.h"
#include "common/app_state.h"
#include "common/window_state.h"
#include "gui/common/form_ref.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/screen_fit.h"
#include "gui/platform/window_registry.h"
#include "platform/form_access.h"
#include "platform/system_values.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Windows are measured at the widget's logical dots per inch; the offscreen screen has 96, and
// with a font no larger than the design font one pixel is 15 twips.
class GuiWindowPlacement : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    QFont small = QApplication::font();
    small.setPixelSize(8);
    QApplication::setFont(small);
    ASSERT_EQ(LayoutTwipsPerPixel(), 15);
    main = std::make_unique<QMainWindow>();
    main->setObjectName("Grunden");
    main->setGeometry(50, 40, 600, 400);  // 9000 x 6000 twips at 750, 600
    RegisterWindow(main.get());
    dialog = std::make_unique<QWidget>();
    dialog->setObjectName("Bygg");
    dialog->resize(200, 100);  // 3000 x 1500 twips
    ASSERT_EQ(dialog->logicalDpiX(), 96);
    ASSERT_EQ(dialog->logicalDpiY(), 96);
  }
  void TearDown() override {
    dialog.reset();
    main.reset();
    QApplication::setFont(font);
    StateTest::TearDown();
  }

  const QFont font = QApplication::font();

  std::unique_ptr<QMainWindow> main;
  std::unique_ptr<QWidget> dialog;
};

TEST_F(GuiWindowPlacement, TwipsGeometryFollowsTheWindow) {
  const TwipsRect r = WindowRectTwips(main.get());
  EXPECT_DOUBLE_EQ(r.left, 750);
  EXPECT_DOUBLE_EQ(r.top, 600);
  EXPECT_DOUBLE_EQ(r.width, 9000);
  EXPECT_DOUBLE_EQ(r.height, 6000);
  MoveWindowTwips(dialog.get(), 1500, -300);
  SetWindowWidthTwips(dialog.get(), 4500);
  SetWindowHeightTwips(dialog.get(), 3000);
  EXPECT_EQ(dialog->geometry(), QRect(100, -20, 300, 200));
}

TEST_F(GuiWindowPlacement, CenterFormInMainWindowCentresOnTheMainWindowsSize) {
  MapFormAccess previous("Tidigare");
  appState().PreviousForm = &previous;
  dialog->setWindowState(Qt::WindowMinimized);
  CenterFormInMainWindow(dialog.get());
  EXPECT_FALSE(dialog->windowState() & Qt::WindowMinimized);
  // (9000 - width) \ 2 and (6000 - height) \ 2 of the outer size (a native window has a frame),
  // in screen coordinates for a free window.
  const QRect outer = dialog->frameGeometry();
  const int left = (9000 - 15 * outer.width()) / 2;
  const int top = (6000 - 15 * outer.height()) / 2;
  EXPECT_EQ(dialog->pos(), QPoint(static_cast<int>(std::lround(left / 15.0)), static_cast<int>(std::lround(top / 15.0))));
  EXPECT_EQ(outer.topLeft(), dialog->pos());
  EXPECT_EQ(appState().CurrentForm, FormRef(dialog.get()));
  EXPECT_EQ(appState().PreviousForm, &previous);
}

TEST_F(GuiWindowPlacement, CenterFormInMainWindowSetsTheGivenSizeFirst) {
  CenterFormInMainWindow(dialog.get(), 4500, 3000);
  EXPECT_EQ(dialog->geometry(), QRect(150, 100, 300, 200));
  CenterFormInMainWindow(dialog.get(), std::nullopt, 1500);
  EXPECT_EQ(dialog->geometry(), QRect(150, 150, 300, 100));
}

// A window larger than the main window is centred beyond the screen's edge, (9000 - 12000) \ 2
// twips = -100 px: it is moved whole onto the screen instead, its left and top edges at the screen's.
TEST_F(GuiWindowPlacement, CenterFormInMainWindowKeepsAWiderWindowOnTheScreen) {
  dialog->resize(800, 500);  // 12000 x 7500 twips
  CenterFormInMainWindow(dialog.get());
  // Not yet framed: its frame, 8 px each side and 32 above, starts at the screen's corner, the
  // window itself at (0 + 8, 0 + 32).
  EXPECT_EQ(dialog->pos(), QPoint(8, 32));
}

// Placed windows stand whole within the free area of the screen they open on, whatever the
// centring gave; one that fits is left where the centring put it.
TEST_F(GuiWindowPlacement, PlacedWindowsStandWholeOnTheirScreen) {
  struct Case {
    QRect screen;
    QSize size;
    QPoint expected;
    const char* what;
  };
  // A free window's frame is not known before it is shown: 8 px each side, 32 above, 8 below; its
  // position is then that of its inside, the frame standing around it.
  const Case cases[] = {
      // Centred at (9000 - 3000) \ 2 = 3000 twips = 200 px, (6000 - 1500) \ 2 = 150 px: inside.
      {QRect(0, 0, 1280, 1024), QSize(200, 100), QPoint(200, 150), "fits: left where centred"},
      // The screen starts at x 300 (a second screen): the left edge moves onto it.
      // The frame's left edge onto it, the window 8 px further right.
      {QRect(300, 0, 1280, 1024), QSize(200, 100), QPoint(308, 150), "left of a second screen"},
      // A screen 320 px wide: 200 + 16 px of frame must end by 320, so the frame starts at
      // 320 - 216 = 104 and the window at 104 + 8 = 112.
      {QRect(0, 0, 320, 1024), QSize(200, 100), QPoint(112, 150), "beyond the right edge"},
      // 200 px high on a screen 180 high: larger than the screen, its title bar stays in view: the
      // frame at 0, the window at 0 + 32.
      {QRect(0, 0, 1280, 180), QSize(200, 200), QPoint(200, 32), "taller than the screen"},
  };
  for (const Case& c : cases) {
    SetScreenAreaOverride(c.screen);
    dialog->resize(c.size);
    CenterFormInMainWindow(dialog.get());
    EXPECT_EQ(dialog->pos(), c.expected) << c.what;
    dialog->move(-194, -125);
    CenterForm(0, dialog.get());
    EXPECT_TRUE(c.screen.contains(dialog->pos())) << c.what;
    // However it was placed, a window that fits its screen is shown within it.
    dialog->move(c.screen.left() - 106, c.screen.top() + 40);
    FitToScreen(dialog.get());
    EXPECT_EQ(dialog->pos().x(), c.screen.left() + 8) << c.what;
  }
  SetScreenAreaOverride(QRect(0, 0, 8000, 6000));
}

TEST_F(GuiWindowPlacement, CenterFormInMainWindowWorksInWholeTwips) {
  // 9000 - 3015 = 5985 twips; \ 2 gives 2992 twips, 199.47 pixels.
  dialog->resize(201, 100);
  CenterFormInMainWindow(dialog.get());
  EXPECT_DOUBLE_EQ(WindowRectTwips(dialog.get()).left, 199 * 15);
}

TEST_F(GuiWindowPlacement, CenterFormInMainWindowUsesTheScreenWithoutAMainWindow) {
  main.reset();
  appState().ScreenWidthTwips = 28800;
  appState().ScreenHeightTwips = 16200;
  CenterFormInMainWindow(dialog.get());
  EXPECT_EQ(dialog->pos(), QPoint(860, 490));
}

TEST_F(GuiWindowPlacement, CenterFormMode1PutsAChildWithinTheMainWindow) {
  auto* child = new QWidget(main.get());
  child->setObjectName("Res");
  child->resize(200, 100);
  CenterForm(1, child);
  EXPECT_EQ(child->pos(), QPoint(200, 150));
  child->resize(700, 100);  // wider than the main window
  CenterForm(1, child);
  EXPECT_EQ(child->pos(), QPoint(0, 150));
  child->resize(200, 450);  // taller
  CenterForm(1, child);
  EXPECT_EQ(child->pos(), QPoint(200, 0));
}

TEST_F(GuiWindowPlacement, CenterFormMode1PutsAFreeWindowOverTheMainWindow) {
  CenterForm(1, dialog.get());
  EXPECT_EQ(dialog->pos(), QPoint(50 + 200, 40 + 150));
  dialog->resize(800, 100);  // wider: its left edge, 50 - 100 = -50, would lie beyond the screen's
  CenterForm(1, dialog.get());
  // Its frame's left edge at 0, the window 8 px inside it.
  EXPECT_EQ(dialog->pos(), QPoint(8, 40 + 150));
}

TEST_F(GuiWindowPlacement, CenterFormOtherModesCentreOnTheScreen) {
  appState().ScreenWidthTwips = 28800;
  appState().ScreenHeightTwips = 16200;
  for (int mode : {0, 2}) {
    dialog->move(5, 5);
    CenterForm(mode, dialog.get());
    EXPECT_EQ(dialog->pos(), QPoint(860, 490)) << mode;
  }
  dialog->resize(2000, 100);
  CenterForm(0, dialog.get());
  // Wider than the screen: its frame's left edge at 0, the window 8 px inside it.
  EXPECT_EQ(dialog->pos(), QPoint(8, 490));
}

TEST_F(GuiWindowPlacement, ReferencesFollowSetActiveFormAndEndWithTheirWindow) {
  auto other = std::make_unique<QWidget>();
  SetActiveForm(dialog.get());
  SetActiveForm(other.get());
  EXPECT_EQ(appState().CurrentForm, FormRef(other.get()));
  EXPECT_EQ(appState().PreviousForm, FormRef(dialog.get()));
  EXPECT_EQ(WindowOf(appState().PreviousForm), dialog.get());
  EXPECT_EQ(appState().PreviousForm->Name(), "Bygg");
  dialog.reset();
  EXPECT_EQ(appState().PreviousForm, nullptr);
  EXPECT_NE(appState().CurrentForm, nullptr);
  other.reset();
  EXPECT_EQ(appState().CurrentForm, nullptr);
}

TEST_F(GuiWindowPlacement, CountOpenFormsCountsVisibleThreeDimensionalWindowsByName) {
  auto second = std::make_unique<QWidget>();
  second->setObjectName("BYGG");
  auto hidden = std::make_unique<QWidget>();
  hidden->setObjectName("bygg");
  auto flat = std::make_unique<QWidget>();
  flat->setObjectName("Bygg");
  flat->setProperty("Appearance", 0);
  for (QWidget* w : {dialog.get(), second.get(), hidden.get(), flat.get()}) RegisterWindow(w);
  dialog->show();
  second->show();
  flat->show();
  EXPECT_EQ(CountOpenForms("bygg"), 2);
  EXPECT_EQ(CountOpenForms("Vent"), 0);
  second->hide();
  EXPECT_EQ(CountOpenForms("Bygg"), 1);
}

TEST_F(GuiWindowPlacement, ScreenSizeInTwipsComesFromThePrimaryScreen) {
  const ScreenMetrics saved = CurrentScreenMetrics();
  StoreScreenSizeTwips();
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const double twipsPerPixel = 15;
  EXPECT_FLOAT_EQ(appState().ScreenWidthTwips, static_cast<float>(screen->geometry().width() * twipsPerPixel));
  EXPECT_EQ(CurrentScreenMetrics().widthPixels, screen->geometry().width());
  SetScreenMetrics(saved);
}

}  // namespace
}  // namespace qn7::gui
