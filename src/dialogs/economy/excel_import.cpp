#include "dialogs/economy/excel_import.h"

#include <utility>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/batch/import_building_sheet.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/envelope/building_sheild_class.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/xlsx_workbook.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// The failure prefix the import's messages carry, with its blank.
constexpr const char* kExcelImportError = "ERROR! ";

// "ERROR! ", what is wrong, where, and that nothing was taken.
void ShowExcelImportFault(int text, const std::string& where) {
  const Language& texts = popt().Language();
  MsgBox(kExcelImportError + texts.Strings(static_cast<Integer>(text)) + " " + where + ". " +
             texts.Strings(kExcelImportUnchangedText),
         vbOKOnly);
}

int ExcelImportFaultText(BuildingSheetFault::Kind kind) {
  switch (kind) {
    case BuildingSheetFault::Kind::NotANumber: return kExcelImportNotANumberText;
    case BuildingSheetFault::Kind::NotAClass: return kExcelImportNotAClassText;
    case BuildingSheetFault::Kind::NoStoreys: return kExcelImportNoStoreysText;
    default: return kExcelImportNoWorkbookText;
  }
}

}  // namespace

bool ImportBuildingWorkbook(const std::filesystem::path& workbook, int variant) {
  Workbook book;
  try {
    book = ReadWorkbookFromXlsx(workbook);
  } catch (const RuntimeError&) {
    ShowExcelImportFault(kExcelImportNoWorkbookText, workbook.string());
    return false;
  }
  ProjectInput input = projectInput();
  BuildingSheild_Class shield = BS();
  const BuildingSheetFault fault = ReadBuildingSheet(book, variant, input, shield, MyClimate().D());
  if (fault) {
    ShowExcelImportFault(ExcelImportFaultText(fault.kind),
                         fault.kind == BuildingSheetFault::Kind::NoSheet ? workbook.string() : fault.cell);
    return false;
  }
  projectInput() = std::move(input);
  BS() = std::move(shield);
  MarkProjectChanged();

  LoadSvebyClimate();
  appState().CurrentOperation = kExcelImportOperation;
  appState().RunLabel2 = kExcelImportOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return true;
}

bool ChooseAndImportBuildingWorkbook(int variant) {
  Language& texts = popt().Language();
  FileDialogRequest request;
  request.initialFolder = popt().Adress().Project().Dir;
  request.fileName = "*.xlsx";
  request.filter = texts.Strings(kExcelImportFilterText);
  request.defaultExt = "xlsx";
  request.filterIndex = 1;
  request.title = texts.Strings(kExcelImportChooseText);
  request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) return false;
  return ImportBuildingWorkbook(chosen.fileName, variant);
}

bool ChooseExcelImportTemplate() {
  FileDialogRequest request;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) return false;
  popt().Adress().Project().SetDir(chosen.fileName.string());
  return true;
}

}  // namespace qn7
