#pragma once
// The climate data window ClimateData ("Data för klimat"), modal from the main window's
// location-information item while the project uses an ordinary climate file: the statistics of
// the climate in force with its degree-hour table, and the energy and ASHRAE reference views.
// The logic is dialogs/climate/climate_data_dialog.h. It only reads.
#include <QDialog>

#include <functional>
#include <memory>

#include "dialogs/climate/climate_data_dialog.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

class QtFormAccess;

class ClimateData : public QDialog {
  Q_OBJECT

 public:
  explicit ClimateData(QWidget* parent = nullptr);
  ~ClimateData() override;

  static void ShowModal();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Run(FunctionRef<void()> handler);

  std::unique_ptr<QtFormAccess> form_;
  ClimateDataState state_;
  bool activated_ = false;
};

// The location-information item's window: the test-year statistics while a test-year site is in
// use, else this window.
void ShowClimateInformationWindow();
// The main window's climate information item (MNULoc_selinfo) opens the window above.
void RegisterClimateInfoMenuCommand();

}  // namespace qn7::gui
