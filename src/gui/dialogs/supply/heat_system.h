#pragma once
// The heat-production systems dialog "System" ("systems"), modeless from the test window's entry
// 3545: a working copy of the project's heat supply as one, two or any number of primary heat
// sources, per system the energy produced and the fuel consumed, the unit panels laid over the
// window and OK storing the copy. The logic is dialogs/supply/heat_system_dialog.h; the window
// forwards the user's events and keeps the overlays centred.
#include <QDialog>

#include <functional>
#include <memory>
#include "runtime/function_ref.h"

class QBoxLayout;
class QEvent;
class QResizeEvent;

namespace qn7 {
class HeatSystemDialog;
}

namespace qn7::gui {

class QtFormAccess;

class HeatSystemWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HeatSystemWindow(QWidget* parent = nullptr);
  ~HeatSystemWindow() override;

  static HeatSystemWindow* ShowModeless();
  static HeatSystemWindow* Loaded();

  HeatSystemDialog& Core() { return *core_; }
  QtFormAccess& Form() { return *form_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  // Runs a handler of the dialog; change events that its own writes raise are not forwarded.
  void Handle(FunctionRef<void()> handler);
  void PlaceOverlays();
  // The page of the curves, filled from the working copy and the curve table, shown modeless.
  void PrintBuild_Click();
  void PlaceOverlay(QWidget* panel);
  // The supply and return temperature editors (heat_system_supply_temp_panels.cpp): a user event
  // forwarded to the dialog, the frame's three buttons and the two panels.
  std::function<void()> Forward(std::function<void(HeatSystemDialog&)> handler);
  void AddSupplyTempButtons(QWidget* frame, QBoxLayout* row);
  void BuildSupplyTempPanels();

  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<HeatSystemDialog> core_;
  int depth_ = 0;
};

// The main window's heat-system file and part-file commands.
void RegisterHeatSystemMenuCommands();

}  // namespace qn7::gui
