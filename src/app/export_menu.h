#pragma once
// The File menu's export section: either the export submenu (MNUFileExport with its items for
// input data, results, curves, the spreadsheet workbook and the settings) or, in one-export mode,
// a single export item and a settings item directly in the File menu; and the Help menu's manual.
#include <filesystem>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// Gives the export section its shape from appState().exportSettings; run at every activation
// of the main window, so a change in the export settings shows at the next one.
void SetExportMenu(FormAccess& main);

// What the spreadsheet result item runs: the result window's quick export of its table, the
// confirmation that adds the current run to the chosen workbook, or the workbook export dialog.
enum class ExcelExport { Quick, Confirm, Dialog };
// The quick export unless the export version setting is 2 and the item has no check mark; then
// the confirmation when the workbook export is on (makeExcelSheet 1) with a run stored already.
ExcelExport ExcelExportChoice(Integer exportVersion, bool itemChecked, Integer makeExcelSheet, Integer actNrOfRun);

// The manual of the language (a language file's name, as "english"): "qn7_manual_english.PDF" of
// the program folder when it is there, else "qn7_manual.PDF", the Swedish manual every
// installation has.
std::filesystem::path ManualFile(const std::filesystem::path& programFolder, std::string_view languageName);

// Opens the manual of the language in use with its program; when that fails, language texts 239,
// 240 and 241 on three lines.
void MNUManual_Click();

// Registers the manual item's command.
void RegisterExportMenuCommands();

}  // namespace qn7
