/*
 * Checks that the free functions of the main window services reach a registered main window, and
 * what they do when there is none. A window that counts the calls it gets is registered under the
 * name Grunden, and its counters, cursor and menu are read back. The fixture installs the services
 * before each case and resets them afterwards, so nothing installed here stays for other tests.
 */
#include "settings/main_window_services.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <memory>

#include "common/program_end.h"
#include "gui/common/main_window_link_install.h"
#include "gui/platform/window_registry.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class CountingMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  int resizes = 0, activations = 0, ends = 0;
  // The services know nothing of this class, so the calls come in by name through Qt's
  // meta-object: Q_INVOKABLE and the exact spelling are both needed.
  Q_INVOKABLE void Resize() { ++resizes; }
  Q_INVOKABLE void MDIForm_Activate() { ++activations; }
  Q_INVOKABLE void End_Program_Execute() { ++ends; }
};

class GuiMainWindowServices : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    InstallMainWindowServices();
  }
  void TearDown() override {
    mainWindowServices() = MainWindowServices{};
    StateTest::TearDown();
  }
};

TEST_F(GuiMainWindowServices, TheLoadedMainWindowServesPointerMethodsAndMenus) {
  auto main = std::make_unique<CountingMainWindow>();
  main->setObjectName("Grunden");
  QMenu* file = main->menuBar()->addMenu("Arkiv");
  file->setObjectName("MNUFile");
  RegisterWindow(main.get());

  SetMainWindowPointer(kPointerHourglass);
  EXPECT_EQ(main->cursor().shape(), Qt::WaitCursor);
  SetMainWindowPointer(kPointerDefault);
  EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);

  MainWindowResize();
  MainWindowActivate();
  MainWindowEndProgram();
  EXPECT_EQ(main->resizes, 1);
  EXPECT_EQ(main->activations, 1);
  EXPECT_EQ(main->ends, 1);

  MainWindowEnableMenus(false);
  EXPECT_FALSE(file->menuAction()->isVisible());
  MainWindowEnableMenus(true);
  EXPECT_TRUE(file->menuAction()->isVisible());
  ProcessPendingEvents();
}

// Without a window the pointer and resize calls pass quietly, but a request to end the program
// must not be lost, so it is thrown as ProgramEndRequest.
TEST_F(GuiMainWindowServices, WithoutAMainWindowTheProgramEndRequestIsRaised) {
  EXPECT_NO_THROW(SetMainWindowPointer(kPointerHourglass));
  EXPECT_NO_THROW(MainWindowResize());
  EXPECT_THROW(MainWindowEndProgram(), ProgramEndRequest);
}

}  // namespace
}  // namespace qn7::gui

#include "main_window_services_test.moc"
