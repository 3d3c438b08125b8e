#include "dialogs/results/energy_distribution_export.h"

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kProjectText = 2913;
constexpr Integer kNoFileText = 2893;
constexpr Integer kChangedText = 2914;

constexpr const char* kTitles[23] = {
    "Transmision South façade [Wh/m²]", "Transmision East façade [Wh/m²]",   "Transmision West façade [Wh/m²]",
    "Transmision North façade [Wh/m²]", "Transmision All Façade [Wh/m²]",    "Transmision South windows [Wh/m²]",
    "Transmision East windows [Wh/m²]", "Transmision West windows [Wh/m²]",  "Transmision North windows [Wh/m²]",
    "Transmision All windows [Wh/m²]",  "Transmision South doors [Wh/m²]",   "Transmision East doors [Wh/m²]",
    "Transmision West doors [Wh/m²]",   "Transmision North doors [Wh/m²]",   "Transmision All doors [Wh/m²]",
    "Transmision Ground slab [Wh/m²]",  "Transmision Roof construction [Wh/m²]", "Transmision Roof windows [Wh/m²]",
    "Transmision Roof total [Wh/m²]",   "Transmision Total [Wh/m²]",         "Leakage [Wh/m²]",
    "Ventilation [Wh/m²]",              "Avloppsförluster [Wh/m²]",
};

std::string Text(Integer n) { return popt().Language().Strings(n); }

// Raised for one run; lowered however the run ends.
class ClassRowsToSheet {
 public:
  explicit ClassRowsToSheet(Worksheet& sheet) {
    runTables().Pl_ExportSheet = &sheet;
    runTables().Ps_SheetExportActive = -1;
    runTables().Pl_ExportFirstUserDay.clear();
  }
  ~ClassRowsToSheet() {
    runTables().Ps_SheetExportActive = 0;
    runTables().Pl_ExportSheet = nullptr;
    runTables().Pl_ExportFirstUserDay.clear();
  }
  ClassRowsToSheet(const ClassRowsToSheet&) = delete;
  ClassRowsToSheet& operator=(const ClassRowsToSheet&) = delete;
};

}  // namespace

void WriteEnergyDistributionHeadings(Worksheet& sheet) {
  const std::string& identity = appState().Ps_RunIdentity;
  sheet.SetFormula(1, 1, Variant(Text(kProjectText) + (identity.empty() ? Text(kNoFileText) : identity)));
  sheet.SetFormula(1, 2, Variant(Text(kChangedText) + Str(Pv().Pv_ChangeTime).substr(Pv().Pv_ChangeTime >= 0 ? 1 : 0)));
  sheet.SetFormula(2, 1, Variant(std::string("FTemp [°C]")));
  for (int i = 0; i < 23; ++i) sheet.SetFormula(2, 2 * (i + 1), Variant(std::string(kTitles[i])));
  sheet.SetFormula(2, 48, Variant(std::string("Duration [h]")));
  sheet.SetFormula(2, 49, Variant(std::string("Duration [h]")));
  for (int i = 1; i <= 24; ++i) {
    sheet.SetFormula(3, 2 * i, Variant(std::string("Dag")));
    sheet.SetFormula(3, 2 * i + 1, Variant(std::string("Natt")));
  }
}

std::filesystem::path ExportEnergyDistributionSheet() {
  Workbook book;
  MemoryWorksheet& sheet = book.AddSheet(IsEnglishLanguage() ? "Sheet1" : "Blad1");
  WriteEnergyDistributionHeadings(sheet);
  appState().CurrentOperation = "Energifördelning";
  {
    ClassRowsToSheet rows(sheet);
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  // A run that failed has told why; its rows would be a part of the classes.
  if (runTables().Ps_RunErrorMet) return {};
  // The row writer leaves column 1 to the export: the class's temperature.
  const BalanceTables& b = balanceTables();
  for (Integer c = b.Kv_LowestUsedClass.at(0); c <= b.Kv_HighestUsedClass.at(0); ++c) {
    const Long row = c - b.Kv_LowestUsedClass.at(0) + 4;
    if (!sheet.Formula(row, 2).IsEmpty()) sheet.SetFormula(row, 1, Variant(static_cast<double>(c) / 2.0));
  }
  const std::string& folder = settingsStartupState().Ps_TempFolder;
  const std::filesystem::path file =
      OpenWorkbookInSpreadsheetProgram(book, folder.empty() ? TempFolder() : std::filesystem::path(folder), "Energifördelning");
  appState().Ps_ExcelApplication = file.string();
  return file;
}

}  // namespace qn7
