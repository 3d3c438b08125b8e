/*
 * Gathers the figures of the solar-cell units and of the electricity users set against them, and
 * hands them to diagrams, spreadsheet and printer. Load must run first: it lists the solar-cell
 * units, copies their monthly energy and finds the temperature range, while class values and
 * consumer figures are read from the model at each call. Raw figures are Wh per m2 of floor area,
 * and Convert turns them into the unit chosen in SortChoice. DayPart, ShownSolarUnit and
 * SortChoice therefore steer the later calls without a new Load.
 */
#include "dialogs/supply/solar_cell_production.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "results/output/result_output_links.h"
#include "platform/canvas.h"
#include "platform/clipboard.h"
#include "platform/printer.h"
#include "printing/collector_print_page.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "storage/project_sheet_head.h"
#include "settings/form_translation.h"
#include "settings/user_files.h"

namespace qn7 {

namespace {

constexpr int kSolarCellSheetFailedText = 9942;
constexpr int kSolarCellPrintFailedText = 9943;
constexpr int kSolarCellMonthSlots = 14;  // months 0..13

}  // namespace

SolarCellProductionView::SolarCellProductionView(Primärenergi& supply) : supply_(supply) {}

// Rebuilds the list of solar-cell units, recognised by Heater_Nr 14, and returns their count. Run
// it again when units are added, removed or recalculated, since the stored places and monthly
// values do not follow such changes.
Integer SolarCellProductionView::Load() {
  unitPlaces_.clear();
  monthValues_.clear();
  ShownSolarUnit = 1;
  // The range starts inverted so that the first class with energy sets both ends. Without any such
  // class it stays inverted, and loops from lowest to highest do not run.
  LowestTempClass = 100;
  HighestTempClass = -100;
  for (Integer p = 1; p <= supply_.UnitNr; ++p) {
    if (!supply_.HasUnit(p) || supply_.Unit(p).Heater_Nr != 14) continue;
    unitPlaces_.push_back(p);
    const PrimärEnergiUnits& unit = supply_.Unit(p);
    for (Integer d = 0; d <= 2; ++d)
      for (Integer m = 0; m < kSolarCellMonthSlots; ++m)
        monthValues_.push_back(m >= 1 && m <= 12 ? unit.SolCellMonthEnergy(d, m) : 0.0f);
    for (Integer t = kClassMin; t <= kClassMax; ++t) {
      // Only part 0 decides the range, so it stays the same when another DayPart is chosen.
      if (unit.SolCellEnergy.at(0, t) == 0.0f) continue;
      LowestTempClass = std::min(LowestTempClass, t);
      HighestTempClass = std::max(HighestTempClass, t);
    }
  }
  return SolarUnitCount();
}

Single SolarCellProductionView::MonthValue(Integer unit, Integer part, Integer month) const {
  if (unit < 1 || unit > SolarUnitCount() || part < 0 || part > 2 || month < 0 || month >= kSolarCellMonthSlots)
    return 0.0f;
  // Unit 2, part 1, month 3 is found at (1 * 3 + 1) * 14 + 3 = 59.
  return monthValues_[static_cast<std::size_t>(((unit - 1) * 3 + part) * kSolarCellMonthSlots + month)];
}

// Unlike the monthly values, this reads the unit in the heat supply directly, through its place
// from Load. Numbers outside the ranges give 0.
Single SolarCellProductionView::ClassValue(Integer i, Integer t) const {
  if (i < 1 || i > SolarUnitCount() || t < kClassMin || t > kClassMax || DayPart < 0 || DayPart > 2) return 0.0f;
  return Convert(supply_.Unit(SolarUnitNumber(i)).SolCellEnergy.at(DayPart, t));
}

// The category numbers are the ones RawMonthValue switches on, so this order, the English list
// below and that switch must stay in step.
std::string SolarCellProductionView::CategoryCaption(Integer category) {
  static const char* const kCaptions[] = {"Fastighetsbelysning", "Fastighetsmaskiner", "Fastighetsel extra",
                                          "Kompressor luftkyla", "Kompressor vattenkyla", "Fläktel",
                                          "Brukarbelysning",     "Brukarmaskiner",     "Brukarextrael",
                                          "Radiatorvärme",       "Värme ventilation",  "Värme varmvatten"};
  return category >= 1 && category <= kCategories ? kCaptions[category - 1] : "";
}

std::string SolarCellProductionView::CategoryCaptionShown(Integer category) {
  static const char* const kEnglish[] = {"Building lighting",        "Building machines",        "Extra building electricity",
                                         "Compressor, air cooling",  "Compressor, water cooling", "Fan electricity",
                                         "Tenant lighting",          "Tenant machines",          "Extra tenant electricity",
                                         "Radiator heat",            "Ventilation heat",         "Hot-water heat"};
  if (category < 1 || category > kCategories) return "";
  return CaptionByLanguage(CategoryCaption(category), kEnglish[category - 1]);
}

// A raw 2500 Wh/m2 on 200 m2 becomes 500 kWh or 0.5 MWh. An unknown SortChoice gives 0, and
// sorttext then gives no unit.
Single SolarCellProductionView::Convert(Single raw) const {
  const double area = Bv().Bv_Totalyta;
  switch (SortChoice) {
    case kKWh: return static_cast<Single>(raw * area / 1000.0);
    case kMWh: return static_cast<Single>(raw * area / 1000000.0);
    case kWhPerSquareMetre: return raw;
    default: return 0.0f;
  }
}

// The leading space lets callers append the text straight to a number; WriteSheet cuts it off.
std::string SolarCellProductionView::sorttext() const {
  switch (SortChoice) {
    case kKWh: return " kWh";
    case kMWh: return " MWh";
    case kWhPerSquareMetre: return " Wh/m²";
    default: return "";
  }
}

Single SolarCellProductionView::GetMonthValue(Integer Kind, Integer Category, Integer Month) const {
  return Convert(RawMonthValue(Kind, Category, Month));
}

// Returns Wh/m2 before any display unit is applied. Kind 1 is the production of the shown
// solar-cell unit and ignores the category; any other kind is the consumption of the category. A
// DayPart outside 0..2 is read as part 0 here, whereas GetTempValue and ClassValue give 0 for it.
Single SolarCellProductionView::RawMonthValue(Integer Kind, Integer Category, Integer Month) const {
  const Integer d = DayPart >= 0 && DayPart <= 2 ? DayPart : Integer{0};
  if (Kind == 1) return MonthValue(ShownSolarUnit, d, Month);
  if (Category < 1 || Category > kCategories) return 0.0f;
  if (Category >= 10) {
    // The electric units' heat of the month, kWh for the building, as Wh/m2; every electric
    // unit serving the use counts.
    const Integer kind = Category - 9;
    const double area = Bv().Bv_Totalyta;
    double kWh = 0.0;
    for (Integer n = 1; n <= supply_.UnitNr; ++n) {
      if (!supply_.HasUnit(n)) continue;
      const PrimärEnergiUnits& unit = supply_.Unit(n);
      const Integer serves = kind == 1 ? unit.DoRad : kind == 2 ? unit.DoVent : unit.DoWater;
      if (unit.FuelNr != kElectricityFuel || serves == 0) continue;
      // Month 0 asks for the year's energy, the other months for their own.
      kWh += Month == 0 ? supply_.Energy(0, kind, 1, n) : supply_.EnergyMonth_CAL(0, kind, 1, n, Month);
    }
    // 3000 kWh on 150 m2 become 20000 Wh/m2, which Convert turns back into 3000 kWh.
    return area > 0.0 ? static_cast<Single>(kWh * 1000.0 / area) : 0.0f;
  }
  // Categories 1..3 and 7..9 read the same three energies and differ only in the factor, the
  // building's or the tenants': 10000 Wh/m2 with a factor of 0.3 counts as 3000. Compressors and
  // fans, 4..6, are taken whole.
  ResultatClass& r = MonthResults(std::min<Integer>(ShownSolarUnit, 2), Month);
  const BBR_Class& bbr = RegulationCheck();
  Single raw = 0.0f;
  switch (Category) {
    case 1: raw = r.LightPart().Ene(d) * bbr.GETFASTPART(1); break;
    case 2: raw = r.AuxPart().Ene(d) * bbr.GETFASTPART(2); break;
    case 3: raw = r.ExtraEl().Ene(d) * bbr.GETFASTPART(3); break;
    case 4: raw = r.CoolMachEl().Ene(d); break;
    case 5: raw = r.CoolMachWaterEl().Ene(d); break;
    case 6: raw = r.FanPart().Ene(d); break;
    case 7: raw = r.LightPart().Ene(d) * bbr.GETBRUKPART(1); break;
    case 8: raw = r.AuxPart().Ene(d) * bbr.GETBRUKPART(2); break;
    default: raw = r.ExtraEl().Ene(d) * bbr.GETBRUKPART(3); break;
  }
  return raw;
}

Single SolarCellProductionView::GetTempValue(Integer Month) const {
  if (DayPart < 0 || DayPart > 2) return 0.0f;
  return Convert(MonthValue(ShownSolarUnit, DayPart, Month));
}

// Writes two tables side by side with the same rows: headings in row 2, the year in row 3 and the
// months in rows 4..15. The heat columns are fixed before the tables are written, so both get the
// same ones.
void SolarCellProductionView::WriteSheet(Worksheet& sheet) const {
  // The project the figures are of heads the sheet in its first row, above the tables.
  WriteProjectSheetHead(sheet, 1);
  const Integer solarColumns = SolarUnitCount();
  std::vector<Integer> heatCategories;  // per column: category 10..12 of electric unit `heatUnits`
  std::vector<Integer> heatUnits;
  for (Integer g = 1; g <= supply_.UnitNr; ++g) {
    if (!supply_.HasUnit(g) || supply_.Unit(g).FuelNr != kElectricityFuel) continue;
    const PrimärEnergiUnits& unit = supply_.Unit(g);
    for (Integer kind = 1; kind <= 3; ++kind) {
      if ((kind == 1 ? unit.DoRad : kind == 2 ? unit.DoVent : unit.DoWater) == 0) continue;
      // One column per electric unit and use it serves, whereas RawMonthValue adds the units
      // together. The two lists are filled in pairs and read with the same index.
      heatCategories.push_back(9 + kind);
      heatUnits.push_back(g);
    }
  }
  const double area = Bv().Bv_Totalyta;
  // Table 1 in the display unit, table 2 in kWh per m2; raw figures are Wh/m2.
  const auto table = [&](Long label, bool perSquareMetre) {
    const auto shown = [&](Single raw) { return perSquareMetre ? raw / 1000.0f : Convert(raw); };
    // The test for an empty text is needed because substr(1) throws on an empty string.
    const std::string unitText = sorttext().empty() ? std::string() : sorttext().substr(1);
    sheet.SetFormula(2, label, Variant(perSquareMetre ? std::string("kWh/m2") : unitText));
    sheet.SetFormula(2, label + 1, Variant(CaptionByLanguage("Solceller", "Solar cells")));
    Long c = label + 1;
    for (Integer f = 0; f <= 12; ++f) {
      const Long row = f + 3;
      sheet.SetFormula(row, label, Variant(MonthNameShown(f)));
      c = label + 1;
      Single solar = 0.0f;
      // The year is added up from the months, since month 0 of the stored production holds 0.
      for (Integer m = f == 0 ? 1 : f; m <= (f == 0 ? 12 : f); ++m) solar += RawMonthValue(1, 1, m);
      for (Integer s = 0; s < solarColumns; ++s) sheet.SetFormula(row, c++, Variant(shown(solar)));
      for (Integer k = 1; k <= 9; ++k, ++c) {
        sheet.SetFormula(2, c, Variant(CategoryCaptionShown(k)));
        sheet.SetFormula(row, c, Variant(shown(RawMonthValue(2, k, f))));
      }
      for (std::size_t h = 0; h < heatUnits.size(); ++h, ++c) {
        const Integer kind = heatCategories[h] - 9;
        const Integer g = heatUnits[h];
        const double kWh = f == 0 ? supply_.Energy(0, kind, 1, g) : supply_.EnergyMonth_CAL(0, kind, 1, g, f);
        sheet.SetFormula(2, c, Variant(CategoryCaptionShown(heatCategories[h])));
        sheet.SetFormula(row, c, Variant(shown(area > 0.0 ? static_cast<Single>(kWh * 1000.0 / area) : 0.0f)));
      }
    }
    // The first free column. With one solar-cell unit and two heat columns, the table from column
    // 2 fills 2..14 and returns 15, so the second starts at 17 with two empty columns between.
    return c;
  };
  const Long d = table(2, false);
  table(d + 2, true);
}

// Calls `write` once on a new sheet, then either puts the `copied` range on the clipboard as text
// or opens the whole workbook for the user. Exceptions are not caught here; the callers turn them
// into a message.
void HandOverSolarCellSheet(const std::function<void(Worksheet&)>& write, const CellRange& copied,
                            const std::string& workbookName) {
  Workbook book;
  MemoryWorksheet& sheet = book.AddSheet(CaptionByLanguage("Blad1", "Sheet1"));
  write(sheet);
  if (popt().ExcelExportToClipboard == 1) {
    sheet.Select(copied);
    clipboard().Clear();
    clipboard().SetText(RangeAsText(sheet, copied));
    return;
  }
  OpenWorkbookForUser(book, workbookName);
}

void ExportSolarCellSheet(const SolarCellProductionView& view) {
  try {
    // The copied range is fixed, not measured: it takes in both tables' rows, but columns beyond
    // 100 would not reach the clipboard.
    HandOverSolarCellSheet([&](Worksheet& sheet) { view.WriteSheet(sheet); }, CellRange{1, 1, 16, 100},
                           CaptionByLanguage("Solceller", "Solar cells"));
  } catch (const std::exception& e) {
    MsgBox(popt().Language().Strings(kSolarCellSheetFailedText) + " " + e.what(), vbExclamation);
  }
}

// False means that the printing links are not set and nothing was tried. A failed print still
// returns true, because the user has already been told by then.
bool PrintSolarCellPage(const Picture& diagram) {
  const ResultOutputLinks& links = resultOutputLinks();
  if (!links.PreparePrinter || !links.PrintBlankett) return false;
  // Fetched outside the try block so that the handler can still drop the unfinished job with
  // KillDoc.
  Printer& printer = CurrentPrinter();
  try {
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    links.PrintBlankett(CaptionByLanguage("Solcell", "Solar cell"), 1, "", 0);
    if (links.PrintPictureBox)
      links.PrintPictureBox(diagram, 3.6, 5.0, 13, 15, 0);
    else
      PrintPictureBoxAt(printer, diagram, 3.6, 5.0);
    printer.EndDoc();
  } catch (const std::exception& e) {
    printer.KillDoc();
    MsgBox(popt().Language().Strings(kSolarCellPrintFailedText) + " " + e.what(), vbExclamation);
  }
  return true;
}

}  // namespace qn7
