#pragma once
// The window EnergyDistribution, not modal, from the main window's item MNUEnergyDistribution: how
// the year's heat losses of the last run divide over walls, windows, doors, floor, roof, air
// leakage, ventilation and waste water, as a table of shares or Wh/m² and a stacked bar chart.
#include <QDialog>

#include <array>

#include "results/charts/energy_distribution.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qn7::gui {

class QtChartControl;

class EnergyDistribution : public QDialog {
  Q_OBJECT

 public:
  explicit EnergyDistribution(QWidget* parent = nullptr);
  ~EnergyDistribution() override;

  static EnergyDistribution* ShowModeless();

  Integer TypeData = 1;
  QComboBox* TypeD = nullptr;
  QCheckBox* ABS_CH = nullptr;
  QCheckBox* DayP = nullptr;
  QCheckBox* Detail = nullptr;
  QCheckBox* Vent = nullptr;
  QtChartControl* Chart = nullptr;
  QtChartControl* Chart2 = nullptr;
  QFrame* Showdetal = nullptr;
  std::array<QLabel*, kDistributionLabels> Benamning{}, Dagvarde{}, Nattvarde{}, Totvarde{};
  std::array<QLabel*, 2> EnergySort{};
  std::array<QLabel*, 4> ub1{};
  std::array<QLabel*, 2> DagHeader{}, NattHeader{}, TotHeader{};
  QPushButton* Ok = nullptr;
  QPushButton* excel = nullptr;
  QPushButton* Printme = nullptr;
  QPushButton* copytext = nullptr;
  QPushButton* CopyGraph = nullptr;
  QPushButton* Command2 = nullptr;

  void DrawAll();
  // The table on the clipboard as text.
  void copytext_Click();
  // Gives the rows' labels the highlight colour; -1 for no second row.
  void mark(int first, int second = -1);
  // A series picked in the bar chart, a slice in the pie.
  void Chart_SeriesSelected(int series);
  void Chart2_SeriesSelected(int series);
  const EnergyDistributionFigures& Figures() const { return figures_; }
  // Whether a row's labels carry the highlight.
  bool Marked(int row) const;

 private:
  EnergyDistributionFigures figures_;
};

}  // namespace qn7::gui
