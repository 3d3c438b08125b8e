#pragma once
// The year window EnergyBalance ("Energibalans") and the month window EnergyBalanceMonth
// ("Energibalans månadsvis"): the energy balance of the last run as stacked bars beside a value
// table whose swatches serve as the chart's legend. Each draws once, when it opens; one instance
// of each at a time. Their navigation buttons close the window and then open the other.
#include <QDialog>

#include <array>
#include <vector>

#include "gui/app/main_window_ref.h"
#include "gui/platform/window_registry.h"
#include "results/balance/balance_sheet_export.h"
#include "results/balance/balance_tables.h"

class QLabel;
class QPushButton;

namespace qn7::gui {

class QtChartControl;

// A legend swatch: the component's colour, plain or hatched as its bar.
class BalanceSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit BalanceSwatch(QWidget* parent = nullptr);
  void SetDesign(Long colour, int fillStyle);
  Long Colour() const { return colour_; }
  int FillStyle() const { return fillStyle_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Long colour_ = 0xFFFFFF;
  int fillStyle_ = kSwatchPlain;
};

class EnergyBalanceWindowBase : public QDialog {
  Q_OBJECT

 public:
  ~EnergyBalanceWindowBase() override;

  QtChartControl* EnergyBalanceChart = nullptr;
  // Rad<n> element e, as the table shows it; Rad20 does not exist.
  std::array<std::vector<QLabel*>, kTableArrays> Rad{};
  // Shape<n>; 18..20 do not exist.
  std::array<BalanceSwatch*, kTableArrays> Shape{};
  QLabel* Label5 = nullptr;
  QPushButton* Print = nullptr;
  QPushButton* Excel_Command = nullptr;
  QPushButton* Cancel = nullptr;
  // The navigation buttons: year or month, temperature, day.
  QPushButton* Other = nullptr;
  QPushButton* Temp = nullptr;
  QPushButton* Day = nullptr;

  const BalanceTable& Table() const { return table_; }
  // The text a label of the table shows (the grid's SelectText).
  QString ShownText(int legendRow, int element) const;

  void Print_Click();
  void EXCEL_Command_Click();

 protected:
  EnergyBalanceWindowBase(QWidget* parent, BalanceSheetKind kind);
  // Builds the controls and the table of `elements` label columns.
  void Build(const char* otherName, const char* otherSv, const char* otherEn);
  // Shows the table and the chart of a drawing.
  void Show(const ChartGrid& grid, const BalanceTable& table);
  virtual void OpenOther() = 0;
  virtual void OpenTemp() = 0;

  BalanceSheetKind kind_;
  BalanceTable table_;
};

class EnergyBalance : public EnergyBalanceWindowBase {
  Q_OBJECT

 public:
  explicit EnergyBalance(QWidget* parent = nullptr);
  // Draws the three bars and the table from the year result.
  void DrawEnergyBalance();
  static EnergyBalance* ShowModeless();
  // As the other windows open it: modal to the application, without waiting.
  static EnergyBalance* ShowModal();

 protected:
  void OpenOther() override;
  void OpenTemp() override;
};

class EnergyBalanceMonth : public EnergyBalanceWindowBase {
  Q_OBJECT

 public:
  explicit EnergyBalanceMonth(QWidget* parent = nullptr);
  void DrawEnergyBalanceM();
  static EnergyBalanceMonth* ShowModeless();
  static EnergyBalanceMonth* ShowModal();

 protected:
  void OpenOther() override;
  void OpenTemp() override;
};

// The one window of that name shown modal to the whole program, without a nested wait: the
// handler that opens it ends, and the window blocks the others until it is closed.
template <class W>
W* ShowBalanceWindowModal(const char* name) {
  W* window = OpenWindow<W>(name);
  if (window == nullptr) window = new W(MainWindow());
  if (window->windowModality() != Qt::ApplicationModal) {
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
  }
  ShowInFront(window);
  return window;
}

void RegisterEnergyBalanceMenuCommands();

}  // namespace qn7::gui
