#include "printing/print_job.h"

#include <cmath>
#include <string>

#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "printing/printout_sheets.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kSimpleGraphicTitleText = 3613;

// A 16-bit sum of a fractional page count, halves to even where it is added.
Integer AddPages(Integer total, double pages) {
  const double sum = std::nearbyint(static_cast<double>(total) + pages);
  if (sum > 32767 || sum < -32768) throw RuntimeError(Err::Overflow);
  return static_cast<Integer>(sum);
}

bool InJob() { return popt().prints().ActivePrint != 0; }

}  // namespace

std::array<SheetPrintout, kPrintSelectionSheets>& sheetPrintouts() {
  static std::array<SheetPrintout, kPrintSelectionSheets> sheets;
  return sheets;
}

PrintSelectionPages& printSelectionPages() {
  static PrintSelectionPages pages;
  return pages;
}

double SheetPageCount(Integer sheet, Integer autoValue) {
  if (sheet < 0 || sheet >= kPrintSelectionSheets) return 0;
  const SheetPrintout& s = sheetPrintouts()[static_cast<size_t>(sheet)];
  if (!s.print) return 0;
  return s.pageCount ? s.pageCount(autoValue) : 1.0;
}

void PrintJobPageEnd() {
  if (!PrintingToPaper()) return;
  Printer& printer = CurrentPrinter();
  if (printState().AllsidesValue != 0)
    printer.NewPage();
  else
    printer.EndDoc();
}

void SheetPageBreak() {
  Printer& target = PrintTarget();
  if (auto* recording = dynamic_cast<RecordingPrinter*>(&target); recording != nullptr && recording->CurrentPage().ops.empty())
    return;
  target.NewPage();
  if (InJob()) ++printState().PrintPageNr;
}

void PrintSheet(Integer sheet, Integer subPage) {
  if (sheet < 0 || sheet >= kPrintSelectionSheets) {
    MsgBox("You have tried to print a sheet width PageNr=" + std::to_string(sheet) +
           " and ActSubPageNr=" + std::to_string(subPage));
    SheetPageBreak();
    return;
  }
  const SheetPrintout& s = sheetPrintouts()[static_cast<size_t>(sheet)];
  if (s.print) s.print(subPage, printState().SheetAuto[static_cast<size_t>(sheet)]);
  SheetPageBreak();
}

void PrintSelectedSheets() {
  BusyPointer busy;
  PrinterProp& p = popt().prints();
  if (!p.preview && !PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF)) return;
  PrintState& s = printState();
  s.PrintPageTotal = 0;
  s.PrintPageNr = 0;
  p.ActivePrint = -1;
  try {
    for (Integer sheet = 0; sheet < kPrintSelectionSheets; ++sheet) {
      if (s.SheetSelected[static_cast<size_t>(sheet)] == 0) continue;
      s.PrintPageTotal = AddPages(s.PrintPageTotal, SheetPageCount(sheet, s.SheetAuto[static_cast<size_t>(sheet)]));
    }
    bool printed = false;
    s.PrintPageNr = 1;  // the place of the page being drawn
    for (Integer sheet = 0; sheet < kPrintSelectionSheets; ++sheet) {
      if (s.SheetSelected[static_cast<size_t>(sheet)] == 0) continue;
      if (SheetPageCount(sheet, s.SheetAuto[static_cast<size_t>(sheet)]) <= 0) continue;  // Auto: nothing to print
      PrintSheet(sheet, -1);
      printed = true;
    }
    if (printed && !p.preview) CurrentPrinter().EndDoc();
  } catch (...) {
    p.ActivePrint = 0;
    throw;
  }
  p.ActivePrint = 0;
}

void InstallBuiltSheetPrintouts() {
  SheetPrintout& simple = sheetPrintouts()[26];
  simple.pageCount = [](Integer) { return 1.0; };
  simple.print = [](Integer, Integer) {
    PrintBlankett(popt().Language().Strings(kSimpleGraphicTitleText), 1, std::string(), false);
  };
  InstallPrintoutSheets();
}

}  // namespace qn7
