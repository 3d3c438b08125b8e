#pragma once
// The window EnergybalanceTemp ("Värmebalans vid olika temperaturer"): the run's energy balance per
// outdoor-temperature class as stacked bars over a chosen range, for a part of day in one of four
// units, beside the table of every component at one chosen temperature. Its choices outlive it in
// AppState's BalanceViewSettings.
#include <QDialog>

#include <array>

#include "results/balance/temperature_balance.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace qn7::gui {

class BalanceSwatch;
class QtChartControl;

class EnergybalanceTemp : public QDialog {
  Q_OBJECT

 public:
  explicit EnergybalanceTemp(QWidget* parent = nullptr);
  ~EnergybalanceTemp() override;

  static EnergybalanceTemp* ShowModeless();
  // Modal to the whole program, without a nested wait.
  static EnergybalanceTemp* ShowModal();

  QtChartControl* EnergyBalanceChart = nullptr;
  QFrame* TableFrame = nullptr;
  QFrame* ControlFrame = nullptr;
  QLineEdit* Frtemp = nullptr;
  QLineEdit* Tltemp = nullptr;
  QLineEdit* FTempToView = nullptr;
  QScrollBar* ScrollTemp = nullptr;
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  QPushButton* All = nullptr;
  QCheckBox* ShowTable = nullptr;
  QLabel* HeadLine = nullptr;
  std::array<QLabel*, 4> TempX{};
  // Desc<n>, DataT1 / DataT2 / DataT element n (0 the heading); 20 and 21 of Desc do not exist.
  std::array<QLabel*, 25> Desc{};
  std::array<QLabel*, 25> DataT1{};
  std::array<QLabel*, 25> DataT2{};
  std::array<QLabel*, 25> DataT{};
  std::array<BalanceSwatch*, 25> Shape{};
  QLabel* Label5 = nullptr;
  QPushButton* Year = nullptr;
  QPushButton* Month = nullptr;
  QPushButton* Day = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Excel_Command = nullptr;

  // Draws the chart from the current choices and refreshes the table.
  void DrawEnergyBalance();
  void FTempToView_Change();
  void ShowTable_Click();
  void All_Click();
  void EXCEL_Command_Click();
  const TempBalanceView& View() const { return view_; }
  const TempBalanceTable& Table() const { return table_; }

 private:
  // A range or temperature box left: refused with a message and given back its stored value, or
  // stored and drawn.
  void RangeBoxDone(QLineEdit* box, int setting);
  void TemperatureBoxDone();

  bool ready_ = false;
  TempBalanceView view_;
  TempBalanceTable table_;
};

}  // namespace qn7::gui
