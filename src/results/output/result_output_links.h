#pragma once
// What the result window's output commands (text, file, spreadsheet, printouts, batch view) need
// of the floors above them: the window's own activation, other windows, the project activation
// and the printouts. The layer that owns the work fills an entry; an empty printing entry leaves
// its button disabled with the "not yet available" tool tip (UpdateOutputCommandAvailability),
// an empty entry is skipped when called.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct Picture;

struct ResultOutputLinks {
  // The program options window with its option `proj` cleared, shown modally.
  std::function<void()> ShowProgramOptions;
  // The same window not modal, as the co-run window opens it.
  std::function<void()> ShowProgramOptionsModeless;
  // The co-run window `Batch`, not modal.
  std::function<void()> ShowCoRunWindow;
  // The main window's About and Exit commands (Exit asks about saving and ends the program).
  std::function<void()> ShowAbout;
  std::function<void()> ExitProgram;
  // Makes the loaded project the active one and calculates it (AktivateProj).
  std::function<void(Integer mode1, Integer mode2)> AktivateProj;

  // Printouts.
  std::function<void(Integer a, Long frameColor, Integer b, Long backColor)> PreparePrinter;
  std::function<void(const std::string& title, Integer pageKind, const std::string& subtitle, Integer frameStyle)>
      PrintBlankett;
  std::function<void(Integer preview)> PrintResultsTable;
  std::function<void()> PrintBatch;
  std::function<void(Integer table, Long powerUnit, Long energyUnit)> PrintResultatTabAll;
  // Printing.PrintPictureBox: a picture box's picture at (x, y) centimetres on the page, with
  // the three further values of its callers. Empty: the caller paints the picture itself.
  std::function<void(const Picture& picture, double xCm, double yCm, Integer a, Integer b, Integer c)>
      PrintPictureBox;
};

ResultOutputLinks& resultOutputLinks();

// The result window "Res"; nullptr while it is not loaded.
FormAccess* ResultWindowForm();

// The colours every printout of the result window prepares the printer with: frame, page.
inline constexpr Long kResultPrintFrameColor = 0xE0E0E0;
inline constexpr Long kResultPrintPageColor = 0xFFFFFF;

// The language text of a command whose service is not built yet.
inline constexpr Integer kOutputNotAvailableText = 9780;

// Disables, with the "not yet available" tool tip, the result window's buttons whose service is
// not linked: `Print`, `printmu2` and the batch panel's `Knappar` 0..6; enables those that are.
// Controls the form lacks are passed over.
void UpdateOutputCommandAvailability(FormAccess& res);

}  // namespace qn7
