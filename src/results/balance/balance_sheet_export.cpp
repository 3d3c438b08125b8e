#include "results/balance/balance_sheet_export.h"

#include <fstream>

#include "common/app_state.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "settings/settings_startup.h"
#include "settings/user_files.h"

namespace qn7 {

void WriteBalanceSheet(Worksheet& sheet, const BalanceTable& table, BalanceSheetKind kind) {
  const bool month = kind == BalanceSheetKind::Month;
  // A caption that reads as a number becomes a number cell, whatever the decimal sign; an empty
  // caption leaves its cell empty.
  auto put = [&sheet](Long row, Long column, const std::string& caption) {
    if (!caption.empty()) sheet.SetFormula(row, column, NumberOrText(caption));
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

BalanceExportTarget StaringExport(const Variant& workMode) {
  BalanceExportTarget target;
  double mode = -1;
  try {
    mode = workMode.ToDouble();
  } catch (...) {
    return target;
  }
  if (mode == 0) {
    clipboard().Clear();
    target.kind = BalanceExportTargetKind::Clipboard;
  } else if (mode == 1) {
    FileDialogRequest request;
    request.fileName = "*.txt";
    request.filter = popt().Language().Strings(829);
    request.defaultExt = "txt";
    request.title = popt().Language().Strings(831);
    request.flags = cdlOFNOverwritePrompt;
    const FileDialogResult chosen = ShowSave(request);
    if (chosen.cancelled) return target;
    if (chosen.fileName.empty()) {
      target.closeWindow = true;
      return target;
    }
    // The file is made and closed at once: no handle is left open for a writer that never comes.
    std::ofstream made(chosen.fileName, std::ios::binary | std::ios::trunc);
    if (!made) return target;
    target.kind = BalanceExportTargetKind::TextFile;
    target.file = chosen.fileName;
  } else if (mode == 2) {
    Workbook book;
    book.AddSheet(IsEnglishLanguage() ? "Sheet1" : "Blad1");
    target.file = OpenWorkbookForUser(book, CaptionByLanguage("Energibalans", "Energy balance"));
    appState().Ps_ExcelApplication = target.file.string();
    target.kind = BalanceExportTargetKind::Workbook;
  }
  return target;
}

}  // namespace qn7
