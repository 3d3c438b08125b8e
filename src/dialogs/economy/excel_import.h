#pragma once
// The spreadsheet import as the window runs it: the workbook chosen in a file dialog, its sheet
// "BYGGNAD" read in the variant's column into copies of the project's values, and only a sheet
// read whole taken into the project, which then counts as changed; then the chosen site's
// climate is loaded and the project calculated twice. A workbook that cannot be read, a missing
// sheet or a cell that cannot be taken is named in a message, and the project stays as it was.
// The data grid's template is read whole into the window's rows; it changes nothing else.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "economy/batch/import_variable_catalogue.h"
#include "runtime/types.h"

namespace qn7 {

// Texts of the import's file choice and messages.
inline constexpr int kExcelImportNotANumberText = 9116;
inline constexpr int kExcelImportNoWorkbookText = 9117;
inline constexpr int kExcelImportNotAClassText = 9118;
inline constexpr int kExcelImportNoStoreysText = 9119;
inline constexpr int kExcelImportChooseText = 9133;
inline constexpr int kExcelImportFilterText = 9134;
inline constexpr int kExcelImportUnchangedText = 9135;
// What names the runs of the import.
inline constexpr const char* kExcelImportOperation = "IMPORT FROM EXCEL";

// Imports `workbook` in the value column of variant 0..3; true when the project took it.
bool ImportBuildingWorkbook(const std::filesystem::path& workbook, int variant);

// Asks for the workbook and imports it; false (nothing said) when the choice is cancelled.
bool ChooseAndImportBuildingWorkbook(int variant);

// One row of the data grid as a template gives it.
struct ImportTemplateRow {
  int position = 0;  // of the name in the catalogue, 1..Count()
  std::array<Integer, 6> indices{};
  std::string file, sheet, cell, kind;
  Long rows = 0, columns = 0;
};

// A template of the data grid: a text (Windows-1252 or UTF-8) with one grid row a line, its
// fields separated by semicolons or tabs in the grid's column order: name; Index_1..Index_6;
// file; sheet; cell; type of data; rows; columns. Fields left out are empty; an empty index or
// count is 0. A first line beginning "DataNamn" is the heading; empty lines are passed over. The
// template is taken whole or not at all: `error` names the line and field of the first fault.
struct ImportTemplate {
  std::vector<ImportTemplateRow> rows;
  std::string error;
};
ImportTemplate ReadImportTemplate(const std::filesystem::path& file, const ImportVariableCatalogue& catalogue);

// "Hämta mallfil": asks for a file (no filter); a chosen one sets the project folder and is read
// as a template, whose fault is told. The template when one was read.
std::optional<ImportTemplate> ChooseExcelImportTemplate(const ImportVariableCatalogue& catalogue);

}  // namespace qn7
