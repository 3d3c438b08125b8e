#include "dialogs/results/energy_distribution_export.h"

#include "calc/balance_rows.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "storage/project_sheet_head.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"

namespace qn7 {

namespace {

constexpr Integer kProjectText = 2913;

// The headings in the language shown: the sheet is read, nothing looks its headings up.
constexpr const char* kTitles[2][23] = {
    {"Transmission södra fasaden [Wh/m²]", "Transmission östra fasaden [Wh/m²]",
     "Transmission västra fasaden [Wh/m²]", "Transmission norra fasaden [Wh/m²]",
     "Transmission alla fasader [Wh/m²]", "Transmission södra fönster [Wh/m²]",
     "Transmission östra fönster [Wh/m²]", "Transmission västra fönster [Wh/m²]",
     "Transmission norra fönster [Wh/m²]", "Transmission alla fönster [Wh/m²]",
     "Transmission södra dörrar [Wh/m²]", "Transmission östra dörrar [Wh/m²]",
     "Transmission västra dörrar [Wh/m²]", "Transmission norra dörrar [Wh/m²]",
     "Transmission alla dörrar [Wh/m²]", "Transmission grundplatta [Wh/m²]",
     "Transmission takkonstruktion [Wh/m²]", "Transmission takfönster [Wh/m²]",
     "Transmission tak totalt [Wh/m²]", "Transmission totalt [Wh/m²]",
     "Läckage [Wh/m²]", "Ventilation [Wh/m²]", "Avloppsförluster [Wh/m²]"},
    {"Transmission South façade [Wh/m²]", "Transmission East façade [Wh/m²]",
     "Transmission West façade [Wh/m²]", "Transmission North façade [Wh/m²]",
     "Transmission All façades [Wh/m²]", "Transmission South windows [Wh/m²]",
     "Transmission East windows [Wh/m²]", "Transmission West windows [Wh/m²]",
     "Transmission North windows [Wh/m²]", "Transmission All windows [Wh/m²]",
     "Transmission South doors [Wh/m²]", "Transmission East doors [Wh/m²]",
     "Transmission West doors [Wh/m²]", "Transmission North doors [Wh/m²]",
     "Transmission All doors [Wh/m²]", "Transmission Ground slab [Wh/m²]",
     "Transmission Roof construction [Wh/m²]", "Transmission Roof windows [Wh/m²]",
     "Transmission Roof total [Wh/m²]", "Transmission Total [Wh/m²]",
     "Leakage [Wh/m²]", "Ventilation [Wh/m²]", "Waste-water losses [Wh/m²]"},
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

// The result record of each loss path's day column (the night's follows it), as the class rows
// are written: transmission components 2..16 from column 2 on, the ground slab, the roof's
// three and the whole transmission after them, then leakage and ventilation.
FysikalClass* LossPathRecord(ResultatClass& r, Long column) {
  if (column >= 2 && column <= 30) return &r.Transmission(1, static_cast<int>(column / 2 + 1));
  switch (column) {
    case 32: return &r.Transmission(1, 1);
    case 34: return &r.Transmission(1, 22);
    case 36: return &r.Transmission(1, 23);
    case 38: return &r.Transmission(1, 24);
    case 40: return &r.Transmission(1, 0);
    case 42: return &r.OfriVent(1);
    case 44: return &r.Vent(1);
    default: return nullptr;
  }
}

// The run closes each month's balance after the classes were written: each loss path's class
// rows of a day part are scaled to what the months of the week hold after the closing, so that
// the workbook's figures are the ones the month table shows.
void ScaleClassRowsToTheClosedMonths(MemoryWorksheet& sheet, Long firstRow, Long lastRow) {
  const Integer userDays = LastWeekUserDay();
  for (Long column = 2; column <= 44; column += 2) {
    for (Long d = 0; d <= 1; ++d) {
      double months = 0.0;
      for (Integer u = 1; u <= userDays; ++u)
        for (Integer m = 1; m <= 12; ++m) months += LossPathRecord(MonthResults(u, m), column)->Ene(static_cast<int>(d + 1));
      double rows = 0.0;
      for (Long row = firstRow; row <= lastRow; ++row)
        if (const Variant v = sheet.Formula(row, column + d); !v.IsEmpty()) rows += v.GetDouble();
      if (rows == 0.0) continue;
      const double factor = months / rows;
      for (Long row = firstRow; row <= lastRow; ++row)
        if (const Variant v = sheet.Formula(row, column + d); !v.IsEmpty())
          sheet.SetFormula(row, column + d, Variant(CSng(v.GetDouble() * factor)));
    }
  }
}

}  // namespace

void WriteEnergyDistributionHeadings(Worksheet& sheet) {
  // The run's identity names the project once a results workbook gave it one; before that the
  // project's own file does, and only a project without one is said to have none.
  const std::string& identity = appState().Ps_RunIdentity;
  WriteProjectSheetHead(sheet, 1);
  if (!identity.empty()) sheet.SetFormula(1, 1, Variant(Text(kProjectText) + identity));
  const bool english = IsEnglishLanguage();
  sheet.SetFormula(2, 1, Variant(std::string(english ? "Damped outdoor temperature [°C]" : "Dämpad utetemperatur [°C]")));
  for (int i = 0; i < 23; ++i) sheet.SetFormula(2, 2 * (i + 1), Variant(std::string(kTitles[english ? 1 : 0][i])));
  const std::string duration = english ? "Duration [h]" : "Varaktighet [h]";
  sheet.SetFormula(2, 48, Variant(duration));
  sheet.SetFormula(2, 49, Variant(duration));
  for (int i = 1; i <= 24; ++i) {
    sheet.SetFormula(3, 2 * i, Variant(std::string(english ? "Day" : "Dag")));
    sheet.SetFormula(3, 2 * i + 1, Variant(std::string(english ? "Night" : "Natt")));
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
  ScaleClassRowsToTheClosedMonths(sheet, 4, b.Kv_HighestUsedClass.at(0) - b.Kv_LowestUsedClass.at(0) + 4);
  const std::filesystem::path file =
      OpenWorkbookForUser(book, CaptionByLanguage("Energifördelning", "Energy distribution"));
  appState().Ps_ExcelApplication = file.string();
  return file;
}

}  // namespace qn7
