#pragma once
// The spreadsheet import as the window runs it: the workbook chosen in a file dialog, its sheet
// "BYGGNAD" read in the variant's column into copies of the project's values, and only a sheet
// read whole taken into the project, which then counts as changed; then the chosen site's
// climate is loaded and the project calculated twice. A workbook that cannot be read, a missing
// sheet or a cell that cannot be taken is named in a message, and the project stays as it was.
#include <filesystem>
#include <string>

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

// "Hämta mallfil": asks for a file (no filter); a chosen one sets the project folder. True when a
// file was chosen.
bool ChooseExcelImportTemplate();

}  // namespace qn7
