/*
 * Works in two stages: energies are gathered into values_ column by column, then texts_ is formed
 * from them row by row, and value labels show those texts. SetValue runs both stages in that
 * order, so it comes before any SetLabel call for a value. The month result sets supply the energy
 * rows and the heat supply gives its own block of rows. Types is read during the fill, so a change
 * to it takes effect at the next one.
 */
#include "results/detailed_data_class.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/geometry/floor_area_units.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "results/result_rows.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr std::array<const char*, 13> kMonthHeaders = {"Total", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                                       "Jul",   "Aug", "Sep", "Okt", "Nov", "Dec"};
// Columns come in threes: whole, day, night. Column 4 = 3 * 1 + 1 is therefore the day part of the
// weekdays. The English array needs the same order, because the column number indexes both.
constexpr std::array<const char*, 9> kDayTypeHeaders = {"Total",       "Total Dag",  "Total Natt",
                                                        "Total Vardag", "Vardag Dag", "Vardag Natt",
                                                        "Total Helg",  "Helg Dag",   "Helg Natt"};

constexpr std::array<const char*, 13> kEnglishMonthHeaders = {"Total", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul",   "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 9> kEnglishDayTypeHeaders = {"Total",         "Total Day",   "Total Night",
                                                               "Total Weekday", "Weekday Day", "Weekday Night",
                                                               "Total Weekend", "Weekend Day", "Weekend Night"};

// A column outside the current table gives "Unknown" instead of an error, so a form can run
// through all its labels even for the shorter day-type table.
std::string HeaderText(Integer tableType, Integer column) {
  const bool english = IsEnglishLanguage();
  if (tableType == 0) {
    if (column < 0 || column > 12) return "Unknown";
    return (english ? kEnglishMonthHeaders : kMonthHeaders)[static_cast<std::size_t>(column)];
  }
  if (column < 0 || column > 8) return "Unknown";
  return (english ? kEnglishDayTypeHeaders : kDayTypeHeaders)[static_cast<std::size_t>(column)];
}

// Converts and rounds for display only; values_ keeps the unconverted number. The text keeps the
// ResDecimals in force when it was formed, so a changed setting needs SetRowValue again.
std::string DisplayText(Single x) {
  return FormatSignificant(popt().ResDecimals, ToEnergyUnit(x, 0.0), 0, kFormatSignificantMode);
}

}  // namespace

// Row-major position: row 2, column 3 is 2 * 13 + 3 = 29. Both subscripts are checked separately,
// since column 13 of row 0 would otherwise land silently on column 0 of row 1.
std::size_t DetailedData_Class::Cell(Integer Row, Integer Column) {
  CheckSubscript(Row, 0, kLastRow);
  CheckSubscript(Column, 0, kLastColumn);
  return static_cast<std::size_t>(Row) * kColumns + static_cast<std::size_t>(Column);
}

Single DetailedData_Class::Value(Integer Row, Integer Column) const { return values_[Cell(Row, Column)]; }

const std::string& DetailedData_Class::CellText(Integer Row, Integer Column) const {
  return texts_[Cell(Row, Column)];
}

void DetailedData_Class::SetLabel(FormAccess& form, const ControlId& LabelItem, std::string_view LabelType,
                                  Integer Row, Integer Column) const {
  std::string caption;
  if (LabelType == "Header") {
    caption = HeaderText(TableType, Column);
  } else if (LabelType == "Value") {
    caption = CellText(Row, Column);
  } else {
    MsgBox("Calling function DetailedData_Class:SetLabel with variable LabelType=" + std::string(LabelType) +
           " select between Header,Footer and Sort");
    return;
  }
  form.SetCaption(LabelItem, caption);
  // In the day-type table, columns 9 to 12 have no header and are hidden.
  form.SetVisible(LabelItem, TableType == 0 || Column <= 8);
  form.SetFontSize(LabelItem, TableType == 0 ? 8 : 6);
}

void DetailedData_Class::FillEnergyRows(Integer Column, Integer DP, bool lastTwo) {
  // The week, as the other monthly views read it: after a run USERDAY_I is 1, whose months
  // alone are only the weekdays' share of the week.
  ResultatClass& weekdays = MonthResults(1, Column);
  ResultatClass* holidays = runTables().Bl_TwoUserDays ? &MonthResults(2, Column) : nullptr;
  for (Integer row : kResultSetRows) {
    // Each call writes the rows on one side of kPersonRow, so a complete column takes one call
    // with false and one with true.
    if ((row >= kPersonRow) != lastTwo) continue;
    Single e = RowEnergy(weekdays, row, DP);
    if (holidays) e += RowEnergy(*holidays, row, DP);
    values_[Cell(row, Column)] = e;
  }
}

void DetailedData_Class::FillSupplyRows(Integer Column, Integer DP) {
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer unit = 1; unit <= 2; ++unit) {
    for (Integer i = 0; i < 4; ++i) {
      const Single e = supply.EnergyMonth(DP, kSupplyUses[i], Types, unit, Column);
      // The four uses of unit 1 come first, then those of unit 2: unit 2 with i = 3 is row 16 + 4
      // + 3 = 23.
      values_[Cell(static_cast<Integer>(kFirstSupplyRow + 4 * (unit - 1) + i), Column)] = PerFloorArea(e);
    }
  }
}

void DetailedData_Class::SetTotalColumn(Integer Column, Integer DP) {
  // For any other table type the column keeps its earlier numbers, and SetValue still forms texts
  // from them.
  if (TableType != 0 && TableType != 1) return;
  FillEnergyRows(Column, DP, false);
  FillEnergyRows(Column, DP, true);
  FillSupplyRows(Column, DP);
}

void DetailedData_Class::SetColumn(Integer Column, Integer DP) {
  if (TableType != 0 && TableType != 1) return;
  FillEnergyRows(Column, DP, false);
  FillSupplyRows(Column, DP);
  FillEnergyRows(Column, DP, true);
}

void DetailedData_Class::SetValue(Integer DP) {
  SetTotalColumn(0, DP);
  for (Integer m = 1; m <= 12; ++m) SetColumn(m, DP);
  // Texts come after all columns are filled, because the total electricity row also reads the two
  // cooling machine rows. The supply rows get numbers here but no texts.
  for (Integer r = 0; r <= 15; ++r) SetRowValue(r, DP);
  SetRowValue(kPersonRow, DP);
  SetRowValue(kSolarRow, DP);
}

void DetailedData_Class::SetRowValue(Integer Row, Integer /*DP*/) {
  CheckSubscript(Row, 0, kLastRow);
  for (Integer c = 0; c <= kLastColumn; ++c) {
    Single x = values_[Cell(Row, c)];
    // The cooling machines' electricity is shown as 0, so the total electricity is shown without
    // it and the shown rows still add up.
    if (Row == kCoolMachWaterElRow || Row == kCoolMachElRow) x = 0.0f;
    // Subtracts the stored numbers, which are not zeroed: a total of 100 with machines at 20 and 5
    // is shown as 75, while Value still returns 100, 20 and 5.
    if (Row == kElTotalRow) x = x - values_[Cell(kCoolMachWaterElRow, c)] - values_[Cell(kCoolMachElRow, c)];
    texts_[Cell(Row, c)] = DisplayText(x);
  }
}

}  // namespace qn7
