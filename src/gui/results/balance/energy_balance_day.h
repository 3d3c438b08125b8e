#pragma once
// The window EnergybalanceDay ("Värmebalans vid olika temperaturer"): the run's energy balance for
// each day of the climate year at its outdoor-temperature class, for a part of day in W/m² or kW,
// and beside it the table of every component's mean over the year's classes with the hours of a
// chosen day's class. Choosing a bar chooses the day; choosing a series names it.
#include <QDialog>

#include <array>

#include "platform/chart_control.h"
#include "results/balance/day_balance.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class QtChartControl;

class EnergybalanceDay : public QDialog {
  Q_OBJECT

 public:
  explicit EnergybalanceDay(QWidget* parent = nullptr);
  ~EnergybalanceDay() override;

  static EnergybalanceDay* ShowModal();

  QtChartControl* EnergyBalanceChart = nullptr;
  std::array<QPushButton*, 3> ChangePeriod{};
  std::array<QRadioButton*, 3> DayPeriod{};
  std::array<QRadioButton*, 2> SortOption{};
  QCheckBox* ViewTable = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* SerieShow = nullptr;
  QFrame* TableBack = nullptr;
  QLabel* HeadLine = nullptr;
  std::array<QLabel*, 22> DataT1{};
  std::array<QLabel*, 22> DataT2{};
  std::array<QLabel*, 22> DataT{};

  // Draws the chart for the chosen part of day and unit; a day without a class leaves it as it was.
  void DrawEnergyBalance();
  void Text1_Change();
  // The chart's selection events.
  void Chart_Event(const ChartEvent& e);
  Integer PartOfDay() const { return dayPart_; }
  Integer Unit() const { return unit_; }
  int Drawings() const { return drawings_; }

 private:
  // The choices are drawn once the events of the moment are over: several choices, one drawing.
  void DrawSoon();

  Integer dayPart_ = 0;
  Integer unit_ = 0;
  ChartGrid grid_;
  Single componentSum_ = 0;
  bool drawPending_ = false;
  int drawings_ = 0;
};

}  // namespace qn7::gui
