#pragma once
// The window DimEffekt ("Beräkning av dimensionerande effekt"), not modal, from the main
// window's items MNU_DimEff and MNUData_dim; the main window stays locked while it is open. The
// logic is dialogs/supply/power_dim_dialog.h.
#include <QDialog>

#include <functional>
#include <memory>
#include "runtime/function_ref.h"

namespace qn7::gui {

class QtFormAccess;

// Opens the design outdoor temperature window (DimUtetemp_Form); DUT_Command is disabled while
// it is empty.
std::function<void()>& DesignOutdoorTempOpener();

class PowerDimWindow : public QDialog {
  Q_OBJECT

 public:
  explicit PowerDimWindow(QWidget* parent = nullptr);
  ~PowerDimWindow() override;

  static PowerDimWindow* ShowModeless();
  QtFormAccess& Form() { return *form_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Whether every box the user can reach holds a number in its range; else the first is named.
  bool TypedBoxesInRange();
  void Guarded(FunctionRef<void()> work);

  std::unique_ptr<QtFormAccess> form_;
};

void RegisterPowerDimMenuCommands();

}  // namespace qn7::gui
