#pragma once
// The heat-pump operation test window HeatPumpTest ("Test av värmepumpsdrift"), opened modally
// from the heat-supply dialogs (and from System) through heatPumpTestLinks().Show. While it is
// open it is the program's test window that the unit's cycle simulation writes to. Its logic is
// the core's (dialogs/supply/heat_pump_test_form.h).
#include <QDialog>

#include <memory>

#include "dialogs/supply/heat_pump_test_form.h"

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class HeatPumpTestDialog : public QDialog {
  Q_OBJECT

 public:
  HeatPumpTestDialog(const HeatPumpTestOpening& opening, QWidget* parent = nullptr);
  ~HeatPumpTestDialog() override;

  QtFormAccess& form() { return *form_; }
  HeatPumpTestForm& test() { return *test_; }
  CanvasWidget* graf() const { return graf_; }
  // The deferred start has run.
  bool Started() const { return started_; }

  static void ShowModal(const HeatPumpTestOpening& opening);

 signals:
  void started();
  void runFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Fire(const char* name, int index, const char* event);

  HeatPumpTestOpening opening_;
  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<HeatPumpTestForm> test_;
  CanvasWidget* graf_ = nullptr;
  bool loading_ = false;  // the start has begun: the controls' events count from here
  bool started_ = false;
  bool closePending_ = false;
};

// Installs heatPumpTestLinks(): the test window and the heat-pump data window.
void InstallHeatPumpLinks();

}  // namespace qn7::gui
