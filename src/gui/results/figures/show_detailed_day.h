#pragma once
// The window ShowDetailedDay ("Värmebalans vid olika temperaturer"): the curves an opener hands
// over as a table, drawn as bar series of the day, the night, both or their sum, with a side
// table of the latest run's heat-balance components. The opener fills Table(), sets the caption
// of WhereInDiagram and shows the window modally; the window writes nothing back to it.
#include <QDialog>

#include <array>
#include <memory>

#include "results/figures/detailed_day.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace qn7::gui {

class QtChartControl;
class QtFormAccess;

class ShowDetailedDay : public QDialog {
  Q_OBJECT

 public:
  explicit ShowDetailedDay(QWidget* parent = nullptr);
  ~ShowDetailedDay() override;

  DetailedDayTable& Table() { return table_; }
  // The opener's second step: a new, empty chart array.
  void RedimData() {}

  QtChartControl* EnergyBalanceChart = nullptr;
  std::array<QRadioButton*, 4> DayPeriod{};
  QCheckBox* ViewTable = nullptr;
  QLabel* WhereInDiagram = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* SerieShow = nullptr;
  QWidget* TableBack = nullptr;
  QLabel* HeadLine = nullptr;
  std::array<QLabel*, 22> DataT{}, DataT1{}, DataT2{};
  QTimer* Timer = nullptr;
  QTimer* UnloadTimer = nullptr;

  void DrawEnergyBalance();
  DetailedDayPeriod Period() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  DetailedDayTable table_;
  std::unique_ptr<QtFormAccess> form_;
};

}  // namespace qn7::gui
