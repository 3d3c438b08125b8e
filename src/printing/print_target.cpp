/*
 * Chooses, afresh on each call, between the program's printer and one preview page made on demand,
 * and turns page centimetres into that surface's units. The position helpers take limits and
 * scales from the print settings, so the printer preparation has to fill those first. Page
 * numbers, sheet tables and progress live in one program-wide state that a reset puts back to its
 * defaults.
 */
#include "printing/print_target.h"

#include <algorithm>
#include <memory>

#include "runtime/runtime_error.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// An empty slot means no preview page is loaded. The slot alone owns the page, so a reference
// obtained from it dangles once the slot is reset.
std::unique_ptr<RecordingPrinter>& PreviewPageSlot() {
  static std::unique_ptr<RecordingPrinter> slot;
  return slot;
}

// Clamps v into [lo + 0.01, hi - 0.01]; the lower bound wins when the area is too narrow.
void ClampIntoArea(double& v, double lo, double hi) {
  if (v > static_cast<double>(hi) - 0.01) v = static_cast<double>(hi) - 0.01;
  if (v < static_cast<double>(lo) + 0.01) v = static_cast<double>(lo) + 0.01;
}

// The span is shifted, not shortened. With an area of 1.4 to 19.7 and scale 0.5, a span 18 to 21
// moves to 16.7 to 19.7; start then comes back as 8.35 in surface units while end stays in
// centimetres, so start must not be passed in again as centimetres.
bool FitSpanInArea(double& start, double& end, double lo, double hi, double scale, bool horizontal) {
  const double width = end - start;
  if (width > hi - lo) return false;
  if (end > hi) {
    start = hi - width;
    end = hi;
  }
  if (start < lo) start = lo;
  start = start * scale;
  Printer& target = PrintTarget();
  if (horizontal) {
    target.SetCurrentX(start);
  } else {
    target.SetCurrentY(start);
  }
  return true;
}

}  // namespace

PrintState& printState() {
  static PrintState state;
  return state;
}

// Only the outermost numbering becomes active; a nested one leaves the totals alone, in its
// destructor too, so the surrounding job keeps its count.
NumberedPrintout::NumberedPrintout(Integer pages) : active_(printState().PrintPageTotal <= 0 && pages > 0) {
  if (!active_) return;
  printState().PrintPageTotal = std::min<Integer>(pages, 999);
  printState().PrintPageNr = 0;
}

NumberedPrintout::~NumberedPrintout() {
  if (!active_) return;
  printState().PrintPageNr = 0;
  printState().PrintPageTotal = 0;
}

void NumberedPrintout::NextPage() {
  // The object's own count overwrites PrintPageNr, so a page end that has already advanced the
  // number does not count the page twice.
  if (active_) printState().PrintPageNr = ++page_;
}

RecordingPrinter& PreviewPage() {
  auto& slot = PreviewPageSlot();
  if (!slot) {
    slot = std::make_unique<RecordingPrinter>();
    const Printer& printer = CurrentPrinter();
    slot->SetPaperSize(printer.PaperSize());
    slot->SetOrientation(printer.Orientation());
    slot->SetMargins(printer.Margins());
  }
  return *slot;
}

bool PreviewPageLoaded() { return static_cast<bool>(PreviewPageSlot()); }

void UnloadPreviewPage() { PreviewPageSlot().reset(); }

bool PrintingToPaper() { return !popt().prints().preview; }

Printer& PrintTarget() {
  if (popt().prints().preview) return PreviewPage();
  return CurrentPrinter();
}

Single DeviceX(double& x) {
  const PrinterProp& p = popt().prints();
  ClampIntoArea(x, p.Min_X, p.Max_X);
  return static_cast<Single>(x * p.Scale_X1);
}

Single DeviceY(double& y) {
  const PrinterProp& p = popt().prints();
  ClampIntoArea(y, p.Min_Y, p.Max_Y);
  return static_cast<Single>(y * p.Scale_Y1);
}

bool FitSpanX(double& start, double& end) {
  const PrinterProp& p = popt().prints();
  return FitSpanInArea(start, end, p.Min_X, p.Max_X, p.Scale_X1, true);
}

bool FitSpanY(double& start, double& end) {
  const PrinterProp& p = popt().prints();
  return FitSpanInArea(start, end, p.Min_Y, p.Max_Y, p.Scale_Y1, false);
}

std::function<void(Single share)>& printProgressBar() {
  static std::function<void(Single)> bar;
  return bar;
}

void StepPrintProgress() {
  PrintState& s = printState();
  if (s.PrintProgressCount >= 32767) return;  // the count would overflow: the step ends quietly
  ++s.PrintProgressCount;
  if (s.PrintProgressOn != 1) return;
  if (s.PrintProgressSheet < 0 || s.PrintProgressSheet > 255) return;
  const Integer full = popt().Count_Form_Max(s.PrintProgressSheet);
  // The count is at least 1 here, so the comparison also rules out dividing by a zero maximum.
  // With a maximum of 8 the second item shows 0.25; beyond the maximum the bar stays put while
  // events still run.
  if (full >= s.PrintProgressCount && printProgressBar())
    printProgressBar()(static_cast<Single>(s.PrintProgressCount) / static_cast<Single>(full));
  ProcessPendingEvents();
}

void SetSheetAuto(Integer sheet, Integer value) {
  if (sheet < 0 || sheet >= kPrintSheetCount) throw RuntimeError(Err::SubscriptOutOfRange);
  printState().SheetAuto[static_cast<size_t>(sheet)] = value;
}

void SetSheetSelected(Integer sheet, Integer value) {
  if (sheet < 0 || sheet >= kPrintSheetCount) throw RuntimeError(Err::SubscriptOutOfRange);
  printState().SheetSelected[static_cast<size_t>(sheet)] = value;
}

void GuardZeroScales() {
  PrinterProp& p = popt().prints();
  if (p.Scale_X1 == 0) p.Scale_X1 = 1;
  if (p.Scale_Y1 == 0) p.Scale_Y1 = 1;
}

void ResetPrintState() {
  printState() = PrintState{};
  UnloadPreviewPage();
  printProgressBar() = nullptr;
}

}  // namespace qn7
