#pragma once
// The heat-production distribution window, not modal: per production unit (or all) and consumer
// (or all), the energy delivered or used by month, optionally split into workdays and weekends and
// into day and night, a monthly bar chart and its exports. Two roles: the main menu's
// (Heatdiffracton, from MNU_HeatProdDistrubition: fixed colours, a text file) and the test
// window's (Heatdiffracton_17: chart and table on two tabs, unit colours the user picks, the
// one-unit bars split by part of day and of week).
#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "results/heatproduction/distribution_chart.h"
#include "results/heatproduction/distribution_split_chart.h"
#include "results/heatproduction/distribution_values.h"

class QCheckBox;
class QTabWidget;
class QComboBox;
class QLabel;
class QPushButton;

namespace qn7 {
struct DistributionExportView;
}

namespace qn7::gui {

namespace heatdiffracton {
struct SelectorLayout;
}
class CanvasWidget;
class PictureBox;

class Heatdiffracton : public QDialog {
  Q_OBJECT

 public:
  explicit Heatdiffracton(DistributionRole role, QWidget* parent = nullptr);
  ~Heatdiffracton() override;

  static Heatdiffracton* ShowModeless(DistributionRole role = DistributionRole::MainMenu);

  // The table's layout for the two split boxes, and the cell label of a row, week code and day
  // code (1..3) under them.
  void SetTable();
  void SetVisible_Head_1(bool week, bool day);
  void SetPos_Head_1(int level);
  QLabel* GetTable(int row, int week, int day) const;
  // A label's caption for the exports: empty when hidden or "-", a number in the general format.
  std::string CellValue(const QLabel* label) const;

  void GetValue(Integer unit, Integer consumer, Integer energyType);
  void DrawPicture();
  void List_Click();
  void Split_Click();
  void File_Command_Click();
  void EXCEL_Command_Click();
  // The test window's colour boxes: the colour dialog, preset to the box's colour, recolours it.
  void UnitShapeBack_Click(int k);
  void UnitShapeFore_Click(int k);

  const HeatDistribution& Distribution() const { return *distribution_; }
  // Where the unit column stands (twips): 5640, 7560 or 13320 by the layout.
  int UnitColumnLeft() const { return unitColumnLeft_; }
  DistributionExportView ExportView() const;
  DistributionRole Role() const { return role_; }
  // The test window's legends as the last redraw left them.
  const DistributionSplitLegend& SplitLegend() const { return splitLegend_; }

  QLabel* SelectUnit_Label = nullptr;
  QComboBox* SelectUnit = nullptr;
  QCheckBox* WeekDaySplit = nullptr;
  QCheckBox* DayAndNightSplit = nullptr;
  QLabel* SelectConsumerLabel = nullptr;
  QComboBox* SelectConsumer = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* EnergyType = nullptr;
  std::array<QLabel*, 4> UnitShape{};
  std::array<QLabel*, 4> NameOfUnit{};
  QLabel* Slach = nullptr;
  CanvasWidget* Curve = nullptr;
  std::array<QLabel*, 3> TableHead_1{}, TableHead_21{}, TableHead_22{}, TableHead_23{};
  QLabel* TableHead_Sort = nullptr;
  std::array<QLabel*, 13> TableMonth{}, TableSort{};
  // TableValue_g_c: [g - 1][c - 1][row].
  std::array<std::array<std::array<QLabel*, 13>, 3>, 3> TableValue{};
  std::array<CanvasWidget*, 3> LegendPB{};
  std::array<QLabel*, 3> LegendLabel{};
  QPushButton* EXCEL_Command = nullptr;
  QPushButton* File_Command = nullptr;
  // The test window's own controls.
  QTabWidget* SSTab1 = nullptr;
  std::array<PictureBox*, 4> UnitShapeBack{}, UnitShapeFore{};
  // UnitShap_1_1, UnitShap_1_2, UnitShap_2_1, UnitShap_2_2: [row][unit column 0..3].
  std::array<std::array<PictureBox*, 4>, 4> UnitShap{};
  std::array<QLabel*, 4> UnitShapLabel{};

 private:
  void BuildSelectors(const heatdiffracton::SelectorLayout& at);
  void BuildTable(QWidget* parent);
  void BuildMainControls();
  void BuildTestControls();
  void Form_Load();
  void DrawSplitPicture();
  void PickUnitColour(PictureBox* box);
  // Places a control of the chart or the table: the test window's stand on tab pages, below the
  // tab strip.
  void PlaceInTab(QWidget* control, int left, int top, int width, int height) const;
  std::vector<std::string> UnitNames() const;

  DistributionRole role_;
  std::unique_ptr<HeatDistribution> distribution_;
  DistributionLegend legend_;
  DistributionSplitLegend splitLegend_;
  std::array<int, 11> ColumnLeft{};
  std::array<int, 13> rowTop_{};
  int headTop_ = 2040;
  int tabOffset_ = 0;
  int unitColumnLeft_ = 5640;
};

void RegisterHeatProductionMenuCommands();

}  // namespace qn7::gui
