/*
 * Connects the page forms to the two tables that start them: the print selection's page bodies and
 * the print job's sheets. InstallPageFormSheets fills both with functions that look up the heat
 * supply and the envelope when they are called, so they print the model as it stands then. A heat
 * unit takes the same body routine on either path; PrintHeatUnit adds the frame, the message for a
 * wrong number and the end of the document.
 */
#include "printing/pages/page_sheets.h"

#include <algorithm>
#include <string>

#include "model/envelope/um_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/collector_print_page.h"
#include "printing/form_sheet.h"
#include "printing/pages/bar_chart_pages.h"
#include "printing/pages/heat_generation_pages.h"
#include "printing/pages/heat_pump_page.h"
#include "printing/pages/u_value_pages.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Single kHeatUnitTopCm = 4.5f;

// Gives 0 without a heat supply, so the range checks built on it refuse every number before
// MyPrimEnergy() is dereferenced.
Integer HeatUnitCount() {
  const Primärenergi* supply = MyPrimEnergy();
  return supply != nullptr ? supply->UnitNr : 0;
}

// Draws on the current page without a frame, and expects the caller to have checked `n`. The heat
// pump's page takes no top because it sets its own.
void PrintHeatUnitBody(const PrimärEnergiUnits& unit, Integer n) {
  switch (unit.Heater_TypeNr) {
    case 0:  // an ordinary unit as type 1
    case 1: PrintPrimEnergyForm().PrintDataEnhet(unit, n, kHeatUnitTopCm, 0); break;
    case 2: PrintPrimEnergyHeatPumpForm().PrintData(unit, n); break;
    case 3: {
      PrintPrimEnergySolar page;
      page.PrintData(unit, n, kHeatUnitTopCm);
      break;
    }
    default: break;
  }
}

}  // namespace

void PrintHeatUnit(Integer n) {
  // Checked before the frame is printed, so a wrong number leaves no empty page behind.
  if (n < 1 || n > HeatUnitCount()) {
    MsgBox("Cant Print Värmegenerings system nr " + std::to_string(n));
    return;
  }
  PrintBlankett(popt().Language().Strings(kHeatUnitFrameText), 1, std::string(), false);
  PrintHeatUnitBody(MyPrimEnergy()->Unit(n), n);
  const PrinterProp& p = popt().prints();
  // While a job is active the document stays open, since further units or sheets may follow in it.
  if (!p.preview && p.ActivePrint == 0) CurrentPrinter().EndDoc();
}

double ThermalBridgeSheetPages(Integer autoValue) {
  const Integer n = Um().TotalNrBridge();
  if (autoValue != 0 && n < 1) return 0;
  // The quotient is returned unrounded: 60 groups give 2.4, 10 groups give 1.
  return std::max(static_cast<double>(n) / 25.0, 1.0);
}

void InstallPageFormSheets() {
  // The print-selection window frames these pages itself and prints only their bodies.
  PrintSelectionPages& pages = printSelectionPages();
  pages.PrintHeatGenerationSummary = [] { PrintPrimEnergyForm().PrintData(0); };
  pages.PrintHeatGenerationUnit = [](Integer n) {
    // A number out of range is passed over silently here, while PrintHeatUnit reports it.
    if (n >= 1 && n <= HeatUnitCount()) PrintHeatUnitBody(MyPrimEnergy()->Unit(n), n);
  };
  pages.PrintThermalBridges = [] { PrintUval1Page().PrinHole(Um()); };
  pages.PrintUValueSummary = [] { PrintUval1Page().PrintPose(Um()); };
  pages.PrintEnergyBars = [](double topCm) { PrintStaplePage().Energy(static_cast<Single>(topCm)); };
  pages.PrintPowerBars = [](double topCm) { PrintStaplePage().POwer(static_cast<Single>(topCm)); };
  SheetPrintout& energyBars = sheetPrintouts()[static_cast<std::size_t>(kEnergyBarSheet)];
  energyBars.pageCount = [](Integer) { return 1.0; };
  energyBars.print = [](Integer, Integer) { PrintStaplePage().Energy(static_cast<Single>(kHeatUnitTopCm)); };
  SheetPrintout& powerBars = sheetPrintouts()[static_cast<std::size_t>(kPowerBarSheet)];
  powerBars.pageCount = [](Integer) { return 1.0; };
  powerBars.print = [](Integer, Integer) { PrintStaplePage().POwer(static_cast<Single>(kHeatUnitTopCm)); };
  SheetPrintout& bridges = sheetPrintouts()[static_cast<std::size_t>(kThermalBridgeSheet)];
  bridges.pageCount = ThermalBridgeSheetPages;
  bridges.print = [](Integer, Integer autoValue) {
    // The same condition under which ThermalBridgeSheetPages counts 0 pages, tested before the
    // frame so that nothing at all is printed.
    if (Um().TotalNrBridge() < 1 && autoValue != 0) return;
    PrintBlankett(popt().Language().Strings(kThermalBridgeFrameText), 1, std::string(), false);
    PrintUval1Page().PrinHole(Um());
  };
  // The summary's page carries the results' title (the input title stood over it).
  SheetPrintout& summary = sheetPrintouts()[static_cast<std::size_t>(kHeatSummarySheet)];
  summary.pageCount = [](Integer) { return 1.0; };
  summary.print = [](Integer, Integer) {
    PrintBlankett(popt().Language().Strings(kSummaryFrameText), 1, std::string(), false);
    PrintPrimEnergyForm().PrintData(0);
  };
  SheetPrintout& units = sheetPrintouts()[static_cast<std::size_t>(kHeatUnitSheet)];
  units.pageCount = [](Integer) { return static_cast<double>(std::max<Integer>(HeatUnitCount(), 1)); };
  // In a whole job every unit prints, a page each; the preview asks for one unit.
  units.print = [](Integer subPage, Integer) {
    // A negative `subPage` stands for all units. 0 counts as a unit number and ends in
    // PrintHeatUnit's message.
    if (subPage >= 0) {
      PrintHeatUnit(subPage);
      return;
    }
    for (Integer u = 1; u <= HeatUnitCount(); ++u) {
      // The break comes before each unit but the first, so three units make two breaks and no
      // blank page at either end.
      if (u > 1) SheetPageBreak();
      PrintHeatUnit(u);
    }
  };
}

}  // namespace qn7
