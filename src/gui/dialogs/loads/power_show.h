#pragma once
// The heater power table Power_show ("Effekter i värmare"), modeless from the main window's
// item "Max värmeeffekter ": a read-only grid of labels with the peak heat-production power of
// each unit of the heat supply after the last run, built when the window loads. What it shows
// is dialogs/loads/heater_power_table.h; its texts are fixed Swedish texts.
#include <array>
#include <vector>

#include "dialogs/loads/heater_power_table.h"
#include "gui/platform/form_window.h"

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

namespace qn7::gui {

inline constexpr char kPowerShowName[] = "Power_show";

class Power_show : public FormWindow<Power_show> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Power_show(QWidget* parent = nullptr);
  ~Power_show() override;

  // The label of a row (0 the sum row, 4u + kind for unit u) and column 0..11; null for a row
  // the table has not.
  QLabel* CellLabel(int row, int column) const;

  std::array<QLabel*, kHeaterPowerColumns> Mall{};
  std::array<QLabel*, 3> Head{};
  QFrame* Line1 = nullptr;
  // The units' rows, which scroll when there are more than five units.
  QScrollArea* UnitRows = nullptr;

 private:
  void Form_Load();
  // The twelve labels of one row on `parent`, `offset` twips above their place in the window.
  void SetCaptionRow(QWidget* parent, const HeaterPowerRow& row, Long offset, const HeaterPowerView& view);

  std::vector<std::array<QLabel*, kHeaterPowerColumns>> CellLabels;
};

// The main window's item "Max värmeeffekter ".
void RegisterPowerShowMenuCommand();

}  // namespace qn7::gui
