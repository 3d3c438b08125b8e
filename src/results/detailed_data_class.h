#pragma once
// The detail table behind the monthly result views: the view's four settings, a table of the
// energies of the result rows (column 0 the year, 1..12 the months of the week: user day 1, plus
// user day 2 when the run has two),
// their display texts, and the column headers written into the view's labels.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7 {

class DetailedData_Class {
 public:
  static constexpr Integer kLastRow = 50;
  static constexpr Integer kLastColumn = 12;

  // Part of day: 0 whole day, 1 day, 2 night.
  Integer DayPart = 0;
  // The view's energy unit (0 kWh, 1 MWh, 2 Wh/m²); only kept here.
  Integer Sort = 0;
  // The view's quantity (0 energy, 1 power); the kind asked of the heat supply for rows 16..23.
  Integer Types = 0;
  // 0 the month table (Total, Jan..Dec); any other value the year table by day type (9 columns).
  Integer TableType = 0;

  // Error 9 outside rows 0..50, columns 0..12.
  Single Value(Integer Row, Integer Column) const;
  // The display text of a cell.
  const std::string& CellText(Integer Row, Integer Column) const;

  // LabelType "Header": the header of column `Column` for the current table type; "Value": the
  // text cell (Row, Column). Then Caption, Visible and FontSize of the label, in that order. Any
  // other type changes nothing and shows a message.
  void SetLabel(FormAccess& form, const ControlId& LabelItem, std::string_view LabelType, Integer Row,
                Integer Column) const;

  // Fills the number table for part of day DP and forms the texts of rows 0..15, 36 and 37.
  void SetValue(Integer DP);
  void SetRowValue(Integer Row, Integer DP);
  // Both fill one column (month index 0..12) from the week's month result sets and the heat
  // supply; they differ only in the order of their writes.
  void SetTotalColumn(Integer Column, Integer DP);
  void SetColumn(Integer Column, Integer DP);

 private:
  static constexpr std::size_t kColumns = kLastColumn + 1;
  static std::size_t Cell(Integer Row, Integer Column);
  void FillEnergyRows(Integer Column, Integer DP, bool lastTwo);
  void FillSupplyRows(Integer Column, Integer DP);

  std::array<Single, (kLastRow + 1) * kColumns> values_{};
  std::array<std::string, (kLastRow + 1) * kColumns> texts_{};
};

}  // namespace qn7
