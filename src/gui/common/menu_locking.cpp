#include "gui/common/menu_locking.h"

#include <QWidget>

#include <initializer_list>

#include "common/app_state.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/form_ref.h"
#include "gui/platform/qt_form_access.h"
#include "gui/results/result_window_ref.h"

namespace qn7::gui {

namespace {

// The menus a lock greys, in this order.
constexpr std::initializer_list<const char*> kLockedMenus = {"MNUFile", "MNUFile_id", "MNULoc", "MNUBuilding",
                                                            "MNUData"};

void SetMenusEnabled(QtFormAccess& main, std::initializer_list<const char*> menus, bool enabled) {
  for (const char* menu : menus)
    if (main.HasControl(menu)) main.SetEnabled(menu, enabled);
}

void SetMenusVisible(QtFormAccess& main, std::initializer_list<const char*> menus, bool visible) {
  for (const char* menu : menus)
    if (main.HasControl(menu)) main.SetVisible(menu, visible);
}

void ShowEnergyMenuForDiagram(QtFormAccess& main) {
  SetMenusVisible(main, {"MNUHelp_ShowEnergy"}, appState().DiagramType == 0);
}

void SetResultWindowEnabled(bool enabled) {
  if (QWidget* res = ResultWindow()) res->setEnabled(enabled);
}

}  // namespace

void EnableMainMenus(bool show) {
  QWidget* window = MainWindow();
  if (window == nullptr) return;
  QtFormAccess grunden(window);
  if (show) {
    SetMenusVisible(grunden,
                    {"MNULoc", "MNUBuilding", "MNUVkv", "MNUPrint", "MNU11", "MNUFile_save", "MNUFile_save_as", "MNUData",
                     "MNUFile", "MNUFile_id", "MNUEDit_m15", "MNUHelp_aboat", "MNUFileExport"},
                    true);
  } else {
    SetMenusVisible(grunden,
                    {"MNULoc", "MNUBuilding", "MNUVkv", "MNUPrint", "MNU11", "MNUFile_save", "MNUFile_save_as", "MNUData",
                     "MNUFile", "MNUEdit", "MNUFile_id", "MNUEDit_m15", "MNUHelp_aboat", "MNUFileExport"},
                    false);
  }
  ShowEnergyMenuForDiagram(grunden);
}

void LockMainWindow() {
  SetResultWindowEnabled(false);
  if (QWidget* window = MainWindow()) {
    window->setCursor(Qt::WaitCursor);
    QtFormAccess grunden(window);
    SetMenusEnabled(grunden, kLockedMenus, false);
  }
  UnloadForm(WindowOf(appState().StartForm));
}

void UnlockMainWindow() {
  SetResultWindowEnabled(true);
  QWidget* window = MainWindow();
  if (window == nullptr) return;
  QtFormAccess grunden(window);
  SetMenusEnabled(grunden, kLockedMenus, true);
  window->setVisible(true);
  ShowEnergyMenuForDiagram(grunden);
}

}  // namespace qn7::gui
