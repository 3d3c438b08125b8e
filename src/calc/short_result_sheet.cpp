/*
 * Lays out the short result summary as a one-page sheet and delivers it to the user. The export
 * gathers the summary, has the sheet written into a workbook in memory, and then either copies a
 * range of it as text to the clipboard or opens the workbook for the user. Rows and columns are
 * fixed numbers, and the number formats, the header alignment and the copied range refer to the
 * same cells by address. A row that is moved must therefore be moved in all of these places.
 */
#include "calc/short_result_sheet.h"

#include <exception>
#include <filesystem>

#include "common/app_state.h"
#include "runtime/variant.h"
#include "model/supply/heat_supply.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "storage/project_sheet_head.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"

namespace qn7 {

namespace {

// Numbers of texts in the language table, fetched with SheetText. The other labels carry both
// languages in the code and go through SheetLabel.
constexpr Integer kPowersText = 2875;
constexpr Integer kExportFailedText = 2915;
constexpr Integer kExportTitleText = 2916;

constexpr Long kColA = 1, kColB = 2, kColC = 3, kColD = 4, kColE = 5, kColF = 6;
// The two blocks of unit rows start below their header rows; the all-units row is the fourth.
constexpr Long kHeatingHeaderRow = 9;
// Unit row i stands i rows below its header: heating in rows 10 to 13, hot water in 16 to 19. The
// headers must stay at least five rows apart, or the all-units row of the first block would be
// overwritten.
constexpr Long kHotWaterHeaderRow = 15;
constexpr int kSheetAllUnitsRow = 4;

std::string SheetLabel(const std::string& swedish, const std::string& english) {
  return CaptionByLanguage(swedish, english);
}

std::string SheetText(Integer n) { return popt().Language().Strings(n); }

// Holds a reference to the sheet, which must outlive it. The two forms of Put keep text and
// figures apart, so that figures reach the sheet as numbers and the number formats can act on
// them.
class SummaryPage {
 public:
  explicit SummaryPage(Worksheet& sheet) : sheet_(sheet) {}
  void Put(Long row, Long column, const std::string& text) { sheet_.SetFormula(row, column, Variant(text)); }
  void Put(Long row, Long column, Single figure) { sheet_.SetFormula(row, column, Variant(figure)); }
  // A label in column A and its figure in column B.
  void Line(Long row, const std::string& label, Single figure) {
    Put(row, kColA, label);
    Put(row, kColB, figure);
  }
  // The headers of a block of bought energy: energy, cost, power and, unless told otherwise, the
  // bought fuel.
  void Headers(Long row, bool withFuel) {
    Put(row, kColB, SheetLabel("Energi", "Energy") + " [kWh]");
    Put(row, kColC, SheetLabel("Kostnad", "Cost") + " [kkr]");
    Put(row, kColD, SheetLabel("Effekt", "Power") + " [kW]");
    if (withFuel) Put(row, kColF, SheetLabel("Verkligt köpt bränsle", "Real bought fuel"));
  }
  void UnitRow(Long row, const std::string& name, Single energy, Single cost, Single power, const std::string& fuel) {
    Put(row, kColA, name);
    Put(row, kColB, energy);
    Put(row, kColC, cost);
    Put(row, kColD, power);
    Put(row, kColF, fuel);
  }

 private:
  Worksheet& sheet_;
};

}  // namespace

// Writes the contents first and the formats last. unitText is used in the Swedish heading only,
// and unitCount decides which of the numbered unit rows may appear.
void WriteShortResultSheet(Worksheet& sheet, const ShortResultSummary& s, const std::string& unitText,
                           Integer unitCount) {
  SummaryPage page(sheet);
  page.Put(1, kColA, ProjectHeadText());
  page.Put(1, kColB, ChangedHeadText());
  // The sheet holds the year's energies in kWh and the powers in kW: the heading names both, in the
  // language of the sheet (the unit text is the Swedish "kWh/år").
  page.Put(2, kColA,
           SheetLabel("Energi", "Energy") + " [" + (IsEnglishLanguage() ? std::string("kWh/year") : unitText) + "], " +
               SheetText(kPowersText) + " [kW]");
  page.Put(3, kColA, SheetLabel("Resultat från QN7", "Result from QN7"));
  sheet.SetBold(ParseCellRange("A3"), true);

  page.Put(4, kColA, SheetLabel("VÄRMEENERGIBEHOV", "HEAT ENERGY NEED"));
  page.Put(4, kColB, " kWh / " + SheetLabel("år", "Year"));
  page.Put(4, kColC, " kkr / " + SheetLabel("år", "Year"));
  page.Put(4, kColD, " kW");
  page.Line(5, SheetLabel("Radiatorsystem", "Radiator system"), s.HeatNeedRadiators);
  page.Line(6, "Ventilation", s.HeatNeedVentilation);
  page.Line(7, SheetLabel("Tappvarmvatten", "Hot water"), s.HeatNeedHotWater);
  page.Line(8, SheetLabel("VÄRMEENERGIBEHOV TOTALT", "HEAT ENERGY NEED TOTAL"), s.HeatNeedTotal);

  page.Put(kHeatingHeaderRow, kColA,
           SheetLabel("Köpt energi till uppvärmning och ventilation", "Bought energy for heat and ventilation"));
  page.Headers(kHeatingHeaderRow, true);
  page.Put(kHotWaterHeaderRow, kColA, SheetLabel("Köpt energi till VV", "Bought energy for hot water"));
  page.Headers(kHotWaterHeaderRow, true);
  // A unit row only for a unit the supply has and the summary lists (a unit that buys nothing,
  // solar cells say, has no row to show); the all-units row always.
  for (int i = 1; i <= kSheetAllUnitsRow; ++i) {
    // A skipped unit leaves its rows empty and nothing moves up: with two units, rows 12 and 18
    // stay blank while the all-units figures remain in 13 and 19. The count is tested first, so
    // entries beyond it are not looked at.
    if (i < kSheetAllUnitsRow && (unitCount < i || s.UnitRows.at(i).Name.empty())) continue;
    const ShortResultUnitRow& r = s.UnitRows.at(i);
    page.UnitRow(kHeatingHeaderRow + i, r.Name, r.HeatingEnergy, r.HeatingCost, r.HeatingPower, r.HeatingFuelText);
    page.UnitRow(kHotWaterHeaderRow + i, r.Name, r.HotWaterEnergy, r.HotWaterCost, r.HotWaterPower,
                 r.HotWaterFuelText);
  }

  page.Put(21, kColA, SheetLabel("Producerad energi med sol", "Produced energy with solar"));
  page.Line(22, SheetLabel("Uppvärmning och ventilation", "Heat and ventilation"), s.SolarHeatingVentilation);
  page.Line(23, SheetLabel("Tappvarmvatten", "Hot water"), s.SolarHotWater);
  page.Line(24, SheetLabel("PRODUCERAD ENERGI MED SOL TOTALT", "PRODUCED ENERGY WITH SOLAR TOTAL"), s.SolarTotal);
  page.Line(26, SheetLabel("Köpt Fjärrkyla", "Bought district cool"), s.DistrictCooling);

  page.Put(28, kColA, SheetLabel("Elenergi", "Elec.energy"));
  page.Line(29, SheetLabel("Kylmaskiner (vätskekrets)", "Cooling machines (liquid circuit)"), s.CoolingMachinesLiquid);
  page.Line(30, SheetLabel("Kylmaskiner (luft)", "Cooling machines (air-cooled)"), s.CoolingMachinesAir);
  page.Line(31, SheetLabel("Belysning och apparater", "Lighting and appliances"), s.LightingAndAppliances);
  page.Line(32, SheetLabel("Fläktar", "Fans"), s.Fans);
  page.Line(33, SheetLabel("Extra elförbrukare fastighetsel", "Additional electric building"), s.ExtraBuilding);
  page.Line(34, SheetLabel("Extra elförbrukare verksamhetsel", "Additional electric tenant"), s.ExtraTenant);
  // The total of the electricity rows above it: building and tenant electricity together.
  page.Line(35, SheetLabel("TOTALT", "TOTAL"), s.BuildingElectricity + s.TenantElectricity);
  page.Line(36, SheetLabel("FASTIGHETSEL TOTALT", "BUILDING ELECTRIC TOTAL"), s.BuildingElectricity);
  page.Line(37, SheetLabel("VERKSAMHETSEL TOTALT", "TENANT ELECTRIC TOTAL"), s.TenantElectricity);
  // The electric heating figures buy no separate fuel, so the fuel heading is left out and column
  // E gets the solar heading instead.
  page.Headers(38, false);
  page.Put(38, kColE, SheetLabel("Sol", "Solar") + " [kWh]");
  page.Put(39, kColA, SheetLabel("UPPVÄRMNINGSEL", "ELECTRICAL HEAT"));
  page.Put(39, kColB, s.ElectricHeatingEnergy);
  page.Put(39, kColC, s.ElectricHeatingCost);
  page.Put(39, kColD, s.ElectricHeatingPower);
  // The result window's electricity total is less the cells' yield: the electricity rows less
  // the cells are that total.
  if (s.SolarCells != 0.0f) {
    page.Line(40, SheetLabel("Solceller (avgår)", "Solar cells (deducted)"), s.SolarCells);
    page.Line(41, SheetLabel("TOTALT NETTO EFTER SOLCELLER", "TOTAL NET OF SOLAR CELLS"),
              s.BuildingElectricity + s.TenantElectricity - s.SolarCells);
  }

  sheet.SetColumnWidth(kColA, kColA, 30);
  sheet.SetColumnWidth(kColB, kColD, 10);
  // Whole numbers for the block come first, then two decimals for the power column inside it. In
  // the opposite order the wider range would take the decimals away again.
  sheet.SetNumberFormat(ParseCellRange("B5:L30"), "0");
  // The extra height gives the wrapped headings of this row room for several lines.
  sheet.SetRowHeight(kHeatingHeaderRow, kHeatingHeaderRow, 47.25);
  CellAlignment headers;
  headers.wrapText = true;
  sheet.SetAlignment(ParseCellRange("A9:K9"), headers);
  sheet.SetNumberFormat(ParseCellRange("D5:D30"), "0.00");
  sheet.SetNumberFormat(ParseCellRange("J10:J13"), "0.00");
  sheet.Select(ParseCellRange("J10:J13"));
}

// The whole job lies inside the try, so a failure in gathering, writing, copying or opening ends
// in one message with the exception's text and does not reach the caller.
void ExportShortResultsToExcel(const std::string& unitText) {
  try {
    const ShortResultSummary summary = GatherShortResultSummary();
    Workbook book;
    MemoryWorksheet& sheet = book.AddSheet(SheetLabel("Blad1", "Sheet1"));
    WriteShortResultSheet(sheet, summary, unitText, MyPrimEnergy()->UnitNr);
    // On the clipboard path no workbook is opened and the stored file path keeps its old value.
    if (popt().ExcelExportToClipboard == 1) {
      // The choice of range uses the same test as the writing of rows 40 and 41. If one is changed
      // without the other, the copy could lack the net total or include empty rows.
      clipboard().SetText(
          RangeAsText(sheet, ParseCellRange(summary.SolarCells != 0.0f ? kShortSummaryPageWithCells : kShortSummaryPage)));
      return;
    }
    const std::filesystem::path file =
        OpenWorkbookForUser(book, SheetLabel("Kortfattad data", "Short results"));
    // Reached only when the workbook was opened without an exception, so a failed export leaves
    // the earlier path in place.
    appState().Ps_ExcelApplication = file.string();
  } catch (const std::exception& e) {
    MsgBox(SheetText(kExportFailedText) + e.what(), vbExclamation, SheetText(kExportTitleText));
  }
}

}  // namespace qn7
