#pragma once
// The heat-pump data window HeatPump ("VÄRMEPUMP"): one program-wide instance, shown modeless
// and kept loaded, so its test points stay until the program ends. Its logic is the core's
// (dialogs/supply/heat_pump_dialog.h).
#include <QDialog>

#include <functional>
#include <memory>

#include "dialogs/supply/heat_pump_dialog.h"

class QFrame;

namespace qn7::gui {

class QtChartControl;
class QtFormAccess;

class HeatPumpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HeatPumpWindow(QWidget* parent = nullptr);
  ~HeatPumpWindow() override;

  QtFormAccess& form() { return *form_; }
  HeatPumpDialog& dialog() { return dialog_; }
  QtChartControl* chart() const { return mychart_; }

  // The window of the program, made and loaded on first use, shown in front.
  static HeatPumpWindow* ShowModeless();

 private:
  void Fire(const char* name, int index, const char* event);

  std::unique_ptr<QtFormAccess> form_;
  HeatPumpDialog dialog_;
  QtChartControl* mychart_ = nullptr;
  QFrame* pumpList_ = nullptr;
  QFrame* setCurve_ = nullptr;
};

// Registers and translates a heat-pump window; then every text box of it reports each change of
// its text, the program's too, as the windows' logic expects: `changed` gets its name and index
// (-1 outside an array).
void PrepareHeatPumpWindow(QWidget* window, const std::function<void(const char* name, int index)>& changed);

}  // namespace qn7::gui
