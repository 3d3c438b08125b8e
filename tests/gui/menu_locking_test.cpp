/*
 * Checks what locking, unlocking and showing the menus do to a main window built by hand from
 * menus and entries with object names. SetUp registers that window and a second one, and puts a
 * start-up form into the application state. The functions under test take no window, so the tests
 * call them bare and read the result from the widgets and the state.
 */
#include "gui/common/menu_locking.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/app_state.h"
#include "gui/common/form_ref.h"
#include "gui/platform/window_registry.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class GuiMenuLocking : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    main = std::make_unique<QMainWindow>();
    main->setObjectName("Grunden");
    QMenu* file = Menu("MNUFile");
    Entry(file, "MNUFile_id");
    Entry(file, "MNUFile_save");
    Entry(file, "MNUFile_save_as");
    Entry(file, "MNUFileExport");
    for (const char* name : {"MNULoc", "MNUBuilding", "MNUVkv", "MNUData", "MNUPrint", "MNU11"}) Menu(name);
    Entry(Menu("MNUEdit"), "MNUEDit_m15");
    QMenu* help = Menu("MNUHelp");
    Entry(help, "MNUHelp_aboat");
    Entry(help, "MNUHelp_ShowEnergy");
    RegisterWindow(main.get());

    res = std::make_unique<QWidget>();
    res->setObjectName("Res");
    RegisterWindow(res.get());

    // Not held by a unique_ptr, because locking is expected to destroy this window; the QPointer
    // then turns null and the delete in TearDown does nothing.
    start = new QWidget;
    start->setObjectName("Present_2017");
    appState().StartForm = FormRef(start);
  }
  void TearDown() override {
    delete start.data();
    res.reset();
    main.reset();
    StateTest::TearDown();
  }

  QMenu* Menu(const char* name) {
    QMenu* menu = main->menuBar()->addMenu(name);
    menu->setObjectName(name);
    return menu;
  }
  QAction* Entry(QMenu* menu, const char* name) {
    QAction* action = menu->addAction(name);
    action->setObjectName(name);
    return action;
  }
  // A menu is greyed or hidden through its menuAction, which gets no object name here, so menus
  // are looked up first and plain entries second. An unknown name gives null, which the tests
  // dereference, so a name in their lists must be built in SetUp.
  QAction* Item(const char* name) const {
    if (auto* menu = main->findChild<QMenu*>(name)) return menu->menuAction();
    return main->findChild<QAction*>(name);
  }

  static constexpr const char* kLocked[] = {"MNUFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData"};
  // MNUEdit itself is left out although its entry MNUEDit_m15 is listed; findChild compares case,
  // so both spellings must match SetUp.
  static constexpr const char* kShown[] = {"MNULoc",  "MNUBuilding",  "MNUVkv",        "MNUPrint",      "MNU11",
                                           "MNUFile_save", "MNUFile_save_as", "MNUData", "MNUFile", "MNUFile_id",
                                           "MNUEDit_m15", "MNUHelp_aboat", "MNUFileExport"};

  std::unique_ptr<QMainWindow> main;
  std::unique_ptr<QWidget> res;
  QPointer<QWidget> start;
};

TEST_F(GuiMenuLocking, LockGreysTheProjectMenusAndTheResultWindow) {
  LockMainWindow();
  for (const char* name : kLocked) EXPECT_FALSE(Item(name)->isEnabled()) << name;
  // An entry has its own flag: MNUFile_save still reads enabled under the greyed MNUFile.
  for (const char* name : {"MNUVkv", "MNUPrint", "MNUEdit", "MNUFile_save"}) EXPECT_TRUE(Item(name)->isEnabled()) << name;
  EXPECT_FALSE(res->isEnabled());
  EXPECT_EQ(main->cursor().shape(), Qt::WaitCursor);
}

TEST_F(GuiMenuLocking, LockUnloadsTheStartUpWindow) {
  LockMainWindow();
  // No event loop runs in this test, so a deferred delete would stay queued without this call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(start.isNull());
  EXPECT_EQ(appState().StartForm, nullptr);
  EXPECT_NO_THROW(LockMainWindow());  // a start-up window already gone
}

TEST_F(GuiMenuLocking, OneUnlockUndoesAnyNumberOfLocks) {
  LockMainWindow();
  LockMainWindow();
  UnlockMainWindow();
  for (const char* name : kLocked) EXPECT_TRUE(Item(name)->isEnabled()) << name;
  EXPECT_TRUE(res->isEnabled());
  // SetUp never shows the main window, so this visibility comes from the unlock.
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->cursor().shape(), Qt::WaitCursor);  // the pointer is the caller's to reset
}

TEST_F(GuiMenuLocking, TheShowEnergyEntryFollowsTheDiagramType) {
  for (Integer type : {0, 1, -3, 4}) {
    appState().DiagramType = type;
    UnlockMainWindow();
    EXPECT_EQ(Item("MNUHelp_ShowEnergy")->isVisible(), type == 0) << type;
    // Puts the entry in the wrong state first, so that EnableMainMenus has to correct it: for type
    // 0 it is hidden and must come back, for type 1 it is shown and must go.
    Item("MNUHelp_ShowEnergy")->setVisible(type != 0);
    EnableMainMenus();
    EXPECT_EQ(Item("MNUHelp_ShowEnergy")->isVisible(), type == 0) << type;
  }
}

TEST_F(GuiMenuLocking, HidingAndShowingTheMainMenusLeavesEditHidden) {
  EnableMainMenus(false);
  for (const char* name : kShown) EXPECT_FALSE(Item(name)->isVisible()) << name;
  EXPECT_FALSE(Item("MNUEdit")->isVisible());
  EnableMainMenus(true);
  for (const char* name : kShown) EXPECT_TRUE(Item(name)->isVisible()) << name;
  EXPECT_FALSE(Item("MNUEdit")->isVisible());
  EXPECT_TRUE(Item("MNUHelp")->isVisible());
}

TEST_F(GuiMenuLocking, WithoutAMainWindowOnlyTheOtherWindowsChange) {
  main.reset();
  LockMainWindow();
  EXPECT_FALSE(res->isEnabled());
  UnlockMainWindow();
  EXPECT_TRUE(res->isEnabled());
  EXPECT_NO_THROW(EnableMainMenus(false));
}

}  // namespace
}  // namespace qn7::gui
