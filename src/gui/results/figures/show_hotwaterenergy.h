#pragma once
// The window ShowHotwaterenergy ("Varmvatten"): a fixed grid of hot-water figures by season, kind
// of day and part of day that a caller fills cell by cell and then shows modally. Fixed Swedish
// texts; it is not translated and has no buttons.
#include <QDialog>

#include <array>
#include <optional>
#include <string>

#include "dialogs/loads/hot_water_energy_table.h"

class QLabel;

namespace qn7::gui {

class ShowHotwaterenergy : public QDialog, public HotWaterEnergyTable {
  Q_OBJECT

 public:
  explicit ShowHotwaterenergy(QWidget* parent = nullptr);

  std::array<QLabel*, 39> Head{};
  std::array<QLabel*, 3> SuperHeadLabel{};
  std::array<QLabel*, 10> Descrp{};
  std::array<QLabel*, 10> SortLabel{};
  // Data_n(r) at [n - 1][r].
  std::array<std::array<QLabel*, 10>, 27> Data{};

  // The interface of the filling; `column` is the row of the grid.
  void Color3D() override;
  void ClearRows() override;
  void SuperHead(int line, const std::string& text) override;
  void SetHead(int row, int colourMode, const std::string& text) override;
  void SetSort(int row, int colourMode, const std::string& text) override;
  void SetData(int yearData, int weekData, int dayData, int row, int colourMode, std::optional<double> value) override;
  // The cell of the index rule; nullptr (after the message) for an index outside 0..2.
  QLabel* GetObject(int yearData, int weekData, int dayData, int row);
};

// Installs the hot-water dialog's link that fills the table and shows it modally.
void InstallHotWaterEnergyTableLink();

}  // namespace qn7::gui
