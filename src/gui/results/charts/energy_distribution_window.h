#pragma once
// The window EnergyDistribution, not modal, from the main window's item MNUEnergyDistribution: how
// the year's heat losses of the last run divide over walls, windows, doors, floor, roof, air
// leakage, ventilation and waste water, as a table of shares or Wh/m² and a stacked bar chart.
#include <QDialog>

#include <array>

#include "printing/energy_distribution_print.h"
#include "results/charts/energy_distribution.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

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

  // The copy view: the bar chart alone at a size of its own, copied as a bitmap or a picture
  // object or saved as a bitmap file; the options panel sets how.
  Integer ViewMode = 0;  // 0 being laid out, 1 copy view, 2 normal view
  QSize NormalSize, CopySize;
  QWidget* NormalView = nullptr;
  QFrame* CopyHolder = nullptr;
  QtChartControl* Chart3 = nullptr;
  QPushButton* CopyGraphOption = nullptr;
  QPushButton* CopyGraphOk = nullptr;
  QPushButton* CopyGraphCancel = nullptr;
  QFrame* OptionScreen = nullptr;
  QCheckBox* Check1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 3> CopyOption{};
  QCheckBox* Showlegends = nullptr;
  QLineEdit* FontSizes = nullptr;
  QPushButton* Command1 = nullptr;
  std::array<QFrame*, kDistributionLegendBoxes> Shape{};

  QMenuBar* menus = nullptr;
  QMenu* mnuArkiv = nullptr;
  QMenu* mnuPrint = nullptr;
  QMenu* MnuEdit = nullptr;
  QMenu* MnuEdit3 = nullptr;
  QAction* mnuPrintgraph = nullptr;
  QAction* mnuedit1 = nullptr;
  QAction* mnuedit2 = nullptr;
  QAction* mnucopytext = nullptr;
  QAction* MNUCopyGraph = nullptr;
  QAction* MNUCopy = nullptr;
  QAction* MNUCancel = nullptr;
  QAction* mnuoption = nullptr;

  void CopyGraph_Click();
  void CopyGraphOk_Click();
  void CopyGraphCancel_Click();
  void CopyGraphOption_Click();
  void Command1_Click();
  // "print graph": the window's page on the printer.
  void mnuPrintgraph_Click();
  void Printme_Click();
  // What the page prints: the labels as shown, the legend boxes and the charts' pictures.
  EnergyDistributionPrintInput PrintInput() const;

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

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  EnergyDistributionOptions Options() const;
  // The chart's series names as the window's captions give them.
  std::array<std::string, 9> ChartLabels(bool detailed) const;
  // The copy view's chart: set up as the bar chart, with the legend and font size of the options.
  void SetUpCopyChart();
  // Reads the font size box; false (with a message, the box back) when it holds no size.
  bool ReadFontSize();
  EnergyDistributionFigures figures_;
  double fontSize_ = 10;
};

}  // namespace qn7::gui
