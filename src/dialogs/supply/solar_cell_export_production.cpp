/*
 * Exports one heat quantity, split by use and month, to a text file or a spreadsheet.
 * RunExportProduction picks the target from the choices; the sheet and text writers lay out the
 * same figures, and both take each figure from ExportProductionValue and their labels from the
 * title and unit functions. The choices live in one shared object, while the figures are read from
 * the heat supply at the time of the export.
 */
#include "dialogs/supply/solar_cell_export_production.h"

#include <fstream>
#include <stdexcept>

#include "dialogs/supply/solar_cell_production.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "runtime/codepage.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/project_sheet_head.h"

namespace qn7 {

namespace {

constexpr int kExportProductionFailedText = 9944;
// Column order of both outputs, index for index with the names below; use 0, the total, comes
// last.
constexpr Integer kExportProductionUses[4] = {1, 2, 3, 0};
const char* const kExportProductionUseNames[4] = {"Radiatorer", "Ventilation", "Varmvatten", "Totalt"};

// Translates the dialog's type into the kind number that Energy and EnergyMonth expect; type 0 and
// unknown types give kind 1.
Integer ExportProductionKind(Integer type) {
  switch (type) {
    case 1: return 3;
    case 2: return 4;
    case 3: return 5;
    default: return 1;
  }
}

}  // namespace

ExportProductionChoices& exportProductionChoices() {
  static ExportProductionChoices choices;
  return choices;
}

std::vector<std::string> ExportProductionUnitList(const Primärenergi& supply) {
  std::vector<std::string> list{"Summa produktion"};
  // A place without a unit still gets an empty entry, so that the list index stays equal to the
  // unit number stored in Ps_ExportProdUnit.
  for (Integer u = 1; u <= supply.NrOfUnits; ++u) list.push_back(supply.HasUnit(u) ? ShownUnitName(supply.Unit(u)) : std::string());
  return list;
}

std::string ExportProductionTitle(Integer type) {
  switch (type) {
    case 1: return "Köpt värme";
    case 2: return "Värmekostnad";
    case 3: return "CO2 utsläpp";
    default: return "Producerad värme";
  }
}

std::string ExportProductionMonthUnit(Integer type, bool perArea) {
  const std::string base = type == 2 ? "kr" : type == 3 ? "ton CO2" : "kWh";
  return perArea ? base + "/m²" : base;
}

std::string ExportProductionYearUnit(Integer type, bool perArea) {
  // The per-area unit already has a slash, so the year is joined with a point: "kWh/m².år" against
  // "kWh/år".
  return ExportProductionMonthUnit(type, perArea) + (perArea ? ".år" : "/år");
}

// Any month outside 1..12 gives the year, and a day part outside 0..2 is taken as 0. Unit 0 adds
// up all units, while a unit number above NrOfUnits or a place without a unit gives 0.
Single ExportProductionValue(const Primärenergi& supply, const ExportProductionChoices& c, Integer unit,
                             Integer month, Integer use) {
  const Integer kind = ExportProductionKind(c.Ps_ExportProdType);
  const Integer part = c.Ps_ExportProdDayPart >= 0 && c.Ps_ExportProdDayPart <= 2 ? c.Ps_ExportProdDayPart : Integer{0};
  const double area = Bv().Bv_Totalyta;
  const auto one = [&](Integer u) -> double {
    if (!supply.HasUnit(u)) return 0.0;
    const double v = month >= 1 && month <= 12 ? supply.EnergyMonth(part, use, kind, u, month) : supply.Energy(part, use, kind, u);
    if (c.Ps_ExportProdPerArea != 1) return v;
    // 12000 kWh on 150 m2 gives 80; a floor area of 0 gives 0 instead of a division by zero.
    return area != 0.0 ? v / area : 0.0;
  };
  if (unit > 0) return unit <= supply.NrOfUnits ? static_cast<Single>(one(unit)) : 0.0f;
  double sum = 0.0;
  for (Integer u = 1; u <= supply.NrOfUnits; ++u) sum += one(u);
  return static_cast<Single>(sum);
}

void WriteExportProductionSheet(Worksheet& sheet, const Primärenergi& supply, const ExportProductionChoices& c) {
  const bool perArea = c.Ps_ExportProdPerArea == 1;
  // The project the figures are of heads the sheet, as on the program's other workbooks.
  WriteProjectSheetHead(sheet, 1);
  // Everything below counts from this head row: title in row 2, uses in 3, year units in 4, the
  // year in 5, month units in 6 and the months in rows 7..18, with labels in column 1 and uses in
  // 2..5. The range that RunExportProduction copies, 18 rows by 5 columns, has to follow any
  // change here.
  constexpr Long kHeadRows = 1;
  sheet.SetFormula(kHeadRows + 1, 2, Variant(ExportProductionTitle(c.Ps_ExportProdType)));
  for (int i = 0; i < 4; ++i) {
    sheet.SetFormula(kHeadRows + 2, 2 + i, Variant(std::string(kExportProductionUseNames[i])));
    sheet.SetFormula(kHeadRows + 3, 2 + i, Variant(ExportProductionYearUnit(c.Ps_ExportProdType, perArea)));
    sheet.SetFormula(kHeadRows + 4, 2 + i, Variant(ExportProductionValue(supply, c, c.Ps_ExportProdUnit, 0, kExportProductionUses[i])));
    sheet.SetFormula(kHeadRows + 5, 2 + i, Variant(ExportProductionMonthUnit(c.Ps_ExportProdType, perArea)));
  }
  sheet.SetFormula(kHeadRows + 4, 1, Variant(std::string("Året")));
  for (Integer m = 1; m <= 12; ++m) {
    sheet.SetFormula(kHeadRows + 5 + m, 1, Variant(MonthName(m)));
    for (int i = 0; i < 4; ++i)
      sheet.SetFormula(kHeadRows + 5 + m, 2 + i, Variant(ExportProductionValue(supply, c, c.Ps_ExportProdUnit, m, kExportProductionUses[i])));
  }
}

std::string ExportProductionText(const Primärenergi& supply, const ExportProductionChoices& c) {
  const bool perArea = c.Ps_ExportProdPerArea == 1;
  std::string out = ExportProductionTitle(c.Ps_ExportProdType) + "\r\n-";
  for (const char* name : kExportProductionUseNames) out += std::string("\t") + name;
  out += "\r\n-";
  for (int i = 0; i < 4; ++i) out += "\t" + ExportProductionYearUnit(c.Ps_ExportProdType, perArea);
  // Returns the four values with the line end included, so the caller puts the row label before
  // it. Lines without a label start with "-" to keep the columns aligned.
  const auto values = [&](Integer month) {
    std::string line;
    for (Integer use : kExportProductionUses)
      line += "\t" + Format(ExportProductionValue(supply, c, c.Ps_ExportProdUnit, month, use), "0.00");
    return line + "\r\n";
  };
  out += "\r\nÅret" + values(0) + "-";
  for (int i = 0; i < 4; ++i) out += "\t" + ExportProductionMonthUnit(c.Ps_ExportProdType, perArea);
  out += "\r\n";
  for (Integer m = 1; m <= 12; ++m) out += MonthName(m) + values(m);
  return out;
}

void RunExportProduction(const Primärenergi& supply, const ExportProductionChoices& c) {
  try {
    if (c.Ps_ExportProdToText == 1) {
      FileDialogRequest request;
      request.title = "Exportera data till textfil";
      request.filter = "Alla filer (*.*)|*.*";
      request.defaultExt = "txt";
      request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
      const FileDialogResult chosen = ShowSave(request);
      if (chosen.cancelled || chosen.fileName.empty()) return;
      // Binary mode keeps the CR LF already in the text; text mode on Windows would add a second
      // CR.
      std::ofstream file(chosen.fileName, std::ios::binary | std::ios::trunc);
      file << Utf8ToCp1252(ExportProductionText(supply, c));
      file.close();
      // Checked after close, so that a failed open, write or final flush all end up here; the
      // catch below shows the file name with the message.
      if (!file) throw std::runtime_error(chosen.fileName.string());
      return;
    }
    HandOverSolarCellSheet([&](Worksheet& sheet) { WriteExportProductionSheet(sheet, supply, c); }, CellRange{1, 1, 18, 5},
                           "Värmeproduktion");
  } catch (const std::exception& e) {
    MsgBox(popt().Language().Strings(kExportProductionFailedText) + " " + e.what(), vbExclamation);
  }
}

}  // namespace qn7
