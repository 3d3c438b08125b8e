/*
 * Copies the monthly result table from the window into a worksheet and opens it as a new workbook.
 * WriteMonthSheet takes captions, units and row visibility from the form but the numbers from the
 * month state, so both must describe the same calculation when it is called. ExportMonthSheet
 * builds the workbook, has the sheet written before the book is opened, and then records the path
 * in the shared application state.
 */
#include "results/monthly/month_sheet_export.h"

#include <array>
#include <string>

#include "common/app_state.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "storage/project_sheet_head.h"
#include "results/monthly/month_data.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/settings_startup.h"
#include "settings/user_files.h"

namespace qn7 {

void WriteMonthSheet(Worksheet& sheet, const FormAccess& form, const MonthDataState& state) {
  // The project and its edit stamp head the sheet, as on the program's other result workbooks;
  // the table stands below them.
  WriteProjectSheetHead(sheet, 1);
  constexpr Long kHeadRows = 1;
  auto text = [&sheet](Long row, Long column, const std::string& caption) {
    sheet.SetFormula(kHeadRows + row, column, Variant(caption));
  };
  const Integer decimals = popt().ResDecimals;
  // Three decimals give the format 0.000; a setting outside 1 to 19 falls back to one decimal.
  const std::string format = decimals >= 1 && decimals <= 19 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0.0";
  auto values = [&](Long sheetRow, Integer row) {
    const auto& figures = state.Figures.at(static_cast<std::size_t>(row));
    for (int m = 0; m <= 12; ++m) sheet.SetFormula(kHeadRows + sheetRow, 3 + m, Variant(figures[static_cast<std::size_t>(m)]));
    sheet.SetNumberFormat(CellRange{kHeadRows + sheetRow, 3, kHeadRows + sheetRow, 15}, format);
  };
  // The table's first row: B stays empty, the first description is no number.
  for (int m = 0; m <= 12; ++m) text(1, 3 + m, form.Caption(ControlId("MyLabel", m)));
  const std::array<std::pair<Long, std::pair<const char*, int>>, 4> groups = {
      {{2, {"Label1", 1}}, {7, {"Label3", 2}}, {14, {"Label4", 2}}, {18, {"Label4", 0}}}};
  std::size_t g = 0;
  Long sheetRow = 2;
  auto plainRow = [&](Integer row) {
    if (g < groups.size() && groups[g].first == sheetRow) {
      text(sheetRow, 1, form.Caption(ControlId(groups[g].second.first, groups[g].second.second)));
      ++g;
    }
    text(sheetRow, 2, form.Caption(ControlId("Desc_E", row)));
    values(sheetRow, row);
    ++sheetRow;
  };
  for (Integer r = 0; r <= 15; ++r) plainRow(r);
  plainRow(36);
  plainRow(37);
  text(20, 1, form.Caption(ControlId("Label3", 0)));
  for (int i = 0; i <= 2; ++i)
    if (form.HasControl(ControlId("Heat_type", i)) && form.Value(ControlId("Heat_type", i)) != 0)
      text(20, 17, form.Caption(ControlId("Heat_type", i)));
  for (Integer k = 16; k <= 23; ++k) {
    if (!form.Visible(ControlId("Desc_E", k))) continue;
    const Long row = k + 4;
    text(row, 2, form.Caption(ControlId("Desc_E", k)));
    const std::string unitArray = MonthRowArray(k);  // the id only views its name
    const ControlId unit(unitArray, 13);
    if (form.HasControl(unit)) text(row, 16, form.Caption(unit));
    values(row, k);
  }
  for (Integer r = 24; r <= 26; ++r) {
    text(r + 4, 2, form.Caption(ControlId("Desc_E", r)));
    values(r + 4, r);
  }
}

std::filesystem::path ExportMonthSheet(const FormAccess& form, const MonthDataState& state) {
  Workbook book;
  MemoryWorksheet& sheet = book.AddSheet(IsEnglishLanguage() ? "Sheet1" : "Blad1");
  WriteMonthSheet(sheet, form, state);
  const std::filesystem::path file = OpenWorkbookForUser(book, CaptionByLanguage("Månadsdata", "Monthly data"));
  // Reached only if opening did not throw; a failed export keeps the earlier path.
  appState().Ps_ExcelApplication = file.string();
  return file;
}

}  // namespace qn7
