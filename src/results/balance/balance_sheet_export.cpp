#include "results/balance/balance_sheet_export.h"

#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "storage/project_sheet_head.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "settings/settings_startup.h"
#include "settings/user_files.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {
constexpr Integer kEnergiesText = 2871;
// The project, its edit stamp and the unit stand above the table, as on the program's other sheets.
constexpr Long kHeadRows = 3;

std::string SheetText(Integer n) { return popt().Language().Strings(n); }
}  // namespace

void WriteBalanceSheet(Worksheet& sheet, const BalanceTable& table, BalanceSheetKind kind) {
  const bool month = kind == BalanceSheetKind::Month;
  sheet.SetFormula(1, 1, Variant(ProjectHeadText()));
  sheet.SetFormula(2, 1, Variant(ChangedHeadText()));
  sheet.SetFormula(3, 1, Variant(SheetText(kEnergiesText) + " [" + table.Text(1, month ? 13 : 4) + "]"));
  sheet.SetBold(CellRange{3, 1, 3, 1}, true);
  // A caption that reads as a number becomes a number cell, whatever the decimal sign; an empty
  // caption leaves its cell empty.
  auto put = [&sheet](Long row, Long column, const std::string& caption) {
    if (!caption.empty()) sheet.SetFormula(kHeadRows + row, column, NumberOrText(caption));
  };
  if (month) {
    for (int i = 3; i <= 14; ++i) put(1, i, table.Text(0, i - 2));
  } else {
    for (int i = 4; i <= 6; ++i) put(1, i - 1, table.Text(0, i));
  }
  const int columns = month ? 14 : 4;
  for (int i = 1; i <= columns; ++i)
    for (int r = 1; r <= kLegendRows; ++r) put(r + 1, i + 1, table.Text(r, i - 1));
}

std::filesystem::path ExportBalanceSheet(const BalanceTable& table, BalanceSheetKind kind) {
  Workbook book;
  MemoryWorksheet& sheet = book.AddSheet(IsEnglishLanguage() ? "Sheet1" : "Blad1");
  WriteBalanceSheet(sheet, table, kind);
  const std::filesystem::path file = OpenWorkbookForUser(book, kind == BalanceSheetKind::Month ? CaptionByLanguage("Energibalans månadsvis", "Energy balance by month")
                                      : CaptionByLanguage("Energibalans", "Energy balance"));
  appState().Ps_ExcelApplication = file.string();
  return file;
}

}  // namespace qn7
