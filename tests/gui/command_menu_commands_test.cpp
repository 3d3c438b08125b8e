// The menu commands registered by the window layer: the Building menu unloads the start-up
// window, the refresh unlocks and runs twice.
#include "gui/common/command_menu_commands.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/common/form_ref.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class GuiCommandMenuCommands : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    RegisterCommandMenuCommands();
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  int runs = 0;
};

TEST_F(GuiCommandMenuCommands, EveryCommandIsRegisteredUnderItsItem) {
  for (const char* item : {"MNUBuilding", "MNU_emerge", "MNUEdit_copy", "MNUEdit_cut", "MNUEdit_paste",
                           "MNUEdit_clear", "MNUEdit_delete", "MNUHelp_ShowResInSiff", "MNUEdit_sunDelete", "MNU_ex"})
    EXPECT_NE(FindMenuCommand(item), nullptr) << item;
  // Insert has nothing to act on: the item stays without a command, so it shows disabled.
  EXPECT_EQ(FindMenuCommand("MNUEdit_insert"), nullptr);
}

TEST_F(GuiCommandMenuCommands, OpeningTheBuildingMenuUnloadsTheStartWindow) {
  QPointer<QWidget> start = new QWidget;
  start->setObjectName("Present_2017");
  appState().StartForm = FormRef(start);
  ASSERT_TRUE(RunMenuCommand("MNUBuilding"));
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(start.isNull());
  EXPECT_EQ(appState().StartForm, nullptr);
  EXPECT_TRUE(RunMenuCommand("MNUBuilding"));  // nothing left to unload
}

TEST_F(GuiCommandMenuCommands, RefreshRunsTwice) {
  ASSERT_TRUE(RunMenuCommand("MNU_emerge"));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(appState().CurrentOperation, "Refresh");
}

}  // namespace
}  // namespace qn7::gui
