#pragma once
// The test-year climate statistics window ClimateData_Sveby ("Data för klimat"), modal from the
// main window's location-information item while the project uses a test-year site. The logic is
// dialogs/climate/climate_data_sveby_dialog.h; it only reads the climate and keeps its settings.
#include <QDialog>

#include <functional>
#include <memory>

#include "dialogs/climate/climate_data_sveby_dialog.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

class QtFormAccess;

class ClimateData_Sveby : public QDialog {
  Q_OBJECT

 public:
  explicit ClimateData_Sveby(QWidget* parent = nullptr);
  ~ClimateData_Sveby() override;

  static void ShowModal();

 private:
  void Run(FunctionRef<void()> handler);

  std::unique_ptr<QtFormAccess> form_;
  ClimateDataSvebyState state_;
};

}  // namespace qn7::gui
