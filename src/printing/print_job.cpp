#include "printing/print_job.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/app_state.h"
#include "common/kept_value.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/arch_print.h"
#include "printing/diagram_routines.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/result_diagrams.h"
#include "runtime/variant.h"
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

bool& PrintJobOpen() {
  static bool open = false;
  return open;
}

}  // namespace

bool HasDrawnBuilding() {
  const QN7ArchFile& drawn = ProjectArchFile();
  return drawn.CubeNr > 0 || drawn.FasadeDataNr() > 0;
}

PrintJobScope::PrintJobScope() : previous_(PrintJobOpen()) { PrintJobOpen() = true; }
PrintJobScope::~PrintJobScope() { PrintJobOpen() = previous_; }
bool InPrintJob() { return PrintJobOpen(); }

ResultSheetLinks& resultSheetLinks() {
  static ResultSheetLinks links;
  return links;
}

bool ResultRunChoosersOffered() {
  const ProgramSettings& ps = popt();
  const auto mode = ps.Precentation_Mode_G;
  return (mode == 1 || mode == 2 || mode == 6) && ps.StaplesPropNrOfCol > 1;
}

std::vector<Integer> StoredResultRowRuns(Integer row) {
  if (!ResultRunChoosersOffered() || row < 0 || row > 2) return {0};
  const ProgramSettings& ps = popt();
  const Long choice = ps.StaplesprintX(row);
  if (choice >= 1 && choice <= ps.StaplesPropNrOfCol) return {static_cast<Integer>(choice)};
  std::vector<Integer> runs;
  for (Integer c = 1; c <= ps.StaplesPropNrOfCol; ++c) runs.push_back(c);
  return runs;
}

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
  PrintState& s = printState();
  if (s.AllsidesValue != 0)
    printer.NewPage();
  else
    printer.EndDoc();
  // In a job that numbers its pages the next page takes the next number.
  if (s.PrintPageTotal > 0) ++s.PrintPageNr;
}

void SheetPageBreak() {
  Printer& target = PrintTarget();
  if (auto* recording = dynamic_cast<RecordingPrinter*>(&target); recording != nullptr && recording->CurrentPage().ops.empty())
    return;
  target.NewPage();
  // The print menu's selection window prints its sheets with no diagram printout under way
  // (ActivePrint 0) before its first diagram: a job's page count, set while it runs, numbers the
  // next page as well.
  if (InJob() || printState().PrintPageTotal > 0) ++printState().PrintPageNr;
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
  const PrintJobScope job;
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
    s.PrintPageNr = 0;
    s.PrintPageTotal = 0;
    throw;
  }
  p.ActivePrint = 0;
  // The counters end with the job: a page printed later on its own carries no number of this job.
  s.PrintPageNr = 0;
  s.PrintPageTotal = 0;
}

void PrintResultDiagram(Integer kind, Integer variant, Integer userDay, const std::string& part, bool frame) {
  static const Integer kTypes[4] = {1, -1, -2, 0};
  static const Integer kTitles[4][2] = {{2766, 2767}, {2766, 2768}, {2769, 2770}, {2771, 3336}};
  if (kind < 0 || kind > 3 || variant < 0 || variant > 2) throw RuntimeError(Err::SubscriptOutOfRange);
  AppState& app = appState();
  const Language& texts = popt().Language();
  app.DiagramType = kTypes[kind];
  app.Pv_DayPart = variant == 1 ? 2 : 1;
  app.DiagramPrintPlace = variant == 2 ? 2.0f : 1.0f;
  if (frame) PrintBlankett(texts.Strings(kTitles[kind][0]), 1, texts.Strings(kTitles[kind][1]) + " " + part, false);
  auto curves = [kind] {
    switch (kind) {
      case 0: DrawBuilding(0, 0); break;
      case 1: Draw_Build_Temp(0, 0); break;
      case 2: DrawBuildingTemperatur(Variant(), 0); break;
      default: Draw_Klimat_FTemp(0, -1); break;
    }
  };
  SetAutoDiagramScale();
  ProcessPendingEvents();
  runTables().USERDAY_I = userDay;
  Integer pane = app.Pv_DayPart;
  Axlar(pane, 0xE0E0E0, 0, 0xFFFFFF);
  ProcessPendingEvents();
  curves();
  if (variant == 2) {
    app.DiagramPrintPlace = 3;
    app.Pv_DayPart = 2;
    pane = 2;
    Axlar(pane, 0xE0E0E0, 0, 0xFFFFFF);
    ProcessPendingEvents();
    curves();
  }
  ProcessPendingEvents();
}

void InstallBuiltSheetPrintouts() {
  // The result diagrams draw on the preview page as the other printouts do, so a preview shows them.
  diagramPrintServices().PreviewPage = []() -> Canvas* { return &PreviewPage(); };
  for (Integer sheet = 0; sheet < kResultDiagramSheets; ++sheet) {
    SheetPrintout& diagram = sheetPrintouts()[static_cast<size_t>(sheet)];
    diagram.pageCount = [](Integer) { return 1.0; };
    diagram.print = [sheet](Integer, Integer) {
      static const Integer kParts[3] = {481, 480, 2765};
      // The page's user day and day part are its own: the windows' diagrams keep theirs.
      const KeptValue userDay(runTables().USERDAY_I);
      const KeptValue dayPart(appState().Pv_DayPart);
      const KeptValue place(appState().DiagramPrintPlace);
      const KeptValue type(appState().DiagramType);
      const KeptValue previewed(popt().prints().ActivePrint);
      // The diagram routines draw on a page only while a printout is under way.
      popt().prints().ActivePrint = -1;
      PrintResultDiagram(static_cast<Integer>(sheet / 3), static_cast<Integer>(sheet % 3), 1,
                         popt().Language().Strings(kParts[sheet % 3]), true);
    };
  }
  SheetPrintout& simple = sheetPrintouts()[26];
  simple.pageCount = [](Integer) { return 1.0; };
  simple.print = [](Integer, Integer) {
    PrintBlankett(popt().Language().Strings(kSimpleGraphicTitleText), 1, std::string(), false);
  };
  // The architecture text is counted by the pages it prints (none without a drawn building), so
  // the page numbers after it stay right when the text runs over several pages.
  // With Auto it prints only for a drawn building: without bodies or facade data the text is no
  // more than its empty counts.
  SheetPrintout& arch = sheetPrintouts()[27];
  arch.pageCount = [](Integer autoValue) {
    if (autoValue != 0 && !HasDrawnBuilding()) return 0.0;
    return static_cast<double>(ArchTextPrintout().NrOfPage());
  };
  arch.print = [](Integer, Integer autoValue) {
    PrintArch& text = ArchTextPrintout();
    if (autoValue != 0 && (!HasDrawnBuilding() || text.NrOfPage() < 1)) return;
    text.PrintData(true);
  };
  InstallPrintoutSheets();
}

}  // namespace qn7
