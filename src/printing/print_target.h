#pragma once
// What every print primitive shares: the surface it draws on (the program's printer, or the
// preview page while the print settings ask for a preview), page centimetres clamped into the
// printable area and turned into the surface's units, the print progress, and the two sheet
// tables of the print selection.
//
// The preview page is a recording printer with the current printer's paper and margins, and
// every primitive draws on it exactly as on paper, so the preview shows what prints.
#include <array>
#include <functional>

#include "platform/printer.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kPrintSheetCount = 51;  // sheet tables 0..50

// Program-wide state of the printing module; all 0 at start but AllsidesValue.
struct PrintState {
  Integer PrintProgressCount = 0;
  Integer PrintProgressOn = 0;     // 1: the print selection's progress bar is driven
  Integer PrintProgressSheet = 0;  // index into Count_Form_Max
  std::array<Integer, kPrintSheetCount> SheetSelected{};
  std::array<Integer, kPrintSheetCount> SheetAuto{};
  // Page being printed and pages of the whole job (0 outside a job over the print selection).
  Integer PrintPageNr = 0;
  Integer PrintPageTotal = 0;
  // 0: the co-run file list fits one page; 1, 2: its first or second page.
  Integer BatchPagePart = 0;
  // Where the printer's font list last held the print font.
  Integer PrinterFontIndex = 0;
  // The last position the font search tried (shared with the diagram routines).
  Integer CurveIndex = 0;
  // Non-zero: the pages of a print job go into one document, each page ending with a new page;
  // zero: each page ends its own document. 1 at start, never stored.
  Integer AllsidesValue = 1;
};
PrintState& printState();

// The preview page; made on first use with the current printer's paper, orientation and
// margins. Referring to it does not show it.
RecordingPrinter& PreviewPage();
bool PreviewPageLoaded();
// Drops the preview page (the next use makes a fresh one).
void UnloadPreviewPage();

// The surface of the primitives: the preview page while prints().preview is set, else the
// program's printer. Chosen afresh at every call.
Printer& PrintTarget();
bool PrintingToPaper();

// A page x (y) in centimetres clamped 0.01 cm inside the printable area; a changed value is
// written back. The result is the clamped value times the scale, in the surface's units.
Single DeviceX(double& x);
Single DeviceY(double& y);

// Moves a text span into the printable area, sets the surface's CurrentX (CurrentY) to the
// span's start in surface units and writes that start back; false, changing nothing, when the
// span is wider than the area.
bool FitSpanX(double& start, double& end);
bool FitSpanY(double& start, double& end);

// One printed item: counts, drives the progress bar while PrintProgressOn is 1 and lets pending
// window events run. At 32767 the count stays and nothing else happens.
void StepPrintProgress();

// The progress bar of the print selection: the filled part as a share (0..1) of the bar. The
// window that shows the bar installs it; without one the step only counts and yields.
std::function<void(Single share)>& printProgressBar();

// Sheet tables; error 9 for a sheet outside 0..50.
void SetSheetAuto(Integer sheet, Integer value);
void SetSheetSelected(Integer sheet, Integer value);

// Zero scales become 1 (the text cells' guard; the setting keeps the 1).
void GuardZeroScales();

// Clears the module state, the preview page and the progress bar (tests, a fresh program).
void ResetPrintState();

// A window's printout of several pages numbered as a print job numbers its own ("page 2 (6)")
// while it lives. Inside a job that numbers its pages already it changes nothing.
class NumberedPrintout {
 public:
  explicit NumberedPrintout(Integer pages);
  ~NumberedPrintout();
  NumberedPrintout(const NumberedPrintout&) = delete;
  NumberedPrintout& operator=(const NumberedPrintout&) = delete;
  // The next page's frame carries the next number; call before each page's frame.
  void NextPage();

 private:
  bool active_ = false;
  Integer page_ = 0;
};

}  // namespace qn7
