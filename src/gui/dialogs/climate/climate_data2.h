#pragma once
// The own-climate window ClimateData2, modal from the main window's item MNUClimateChange: the
// climate views of the climate data window, and the panels for an own climate by a new mean or
// from monthly or yearly values with their pictures. The logic is
// dialogs/climate/own_climate_dialog.h.
#include <QDialog>

#include <functional>
#include <memory>

#include "dialogs/climate/own_climate_dialog.h"
#include "gui/common/ranged_boxes.h"
#include "runtime/function_ref.h"

class QAction;
class QMenuBar;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class ClimateData2 : public QDialog {
  Q_OBJECT

 public:
  explicit ClimateData2(QWidget* parent = nullptr);
  ~ClimateData2() override;

  static void ShowModal();

  QMenuBar* menuBar = nullptr;
  QAction* MNUCreate = nullptr;
  QAction* MNUDegreeHour = nullptr;
  QAction* MNUInfo = nullptr;
  QAction* MNUMonth = nullptr;
  QAction* MNUSimmple = nullptr;
  CanvasWidget* Kurva = nullptr;
  CanvasWidget* VarakKurvs = nullptr;

  const OwnClimateState& State() const { return state_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Run(FunctionRef<void()> handler);
  // A typed box with its range and the name the window shows for it; no field for the others.
  RangedBox Typed(QLineEdit* box) const;
  void Generated(FunctionRef<void()> handler);
  QWidget* MakeMonthPanel(QWidget* parent);
  QWidget* MakeSimplePanel(QWidget* parent);
  QWidget* MakeCreatePanel(QWidget* parent);
  void Connect();

  std::unique_ptr<QtFormAccess> form_;
  OwnClimateState state_;
  OwnClimateLinks links_;
  // The duration picture shows curves once the window has generated.
  bool curves_ = false;
};

void RegisterClimateChangeMenuCommand();

}  // namespace qn7::gui
