#pragma once
// One print job over the sheets of the print selection (0..31): the chosen sheets' pages are
// counted, the printer is prepared once, every chosen sheet prints in number order with each
// page numbered by its place in the job, and the job ends as one document.
#include <array>
#include <functional>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kPrintSelectionSheets = 32;

// A sheet's printout: its page count for an Auto value (0 when it has nothing to print) and the
// printout itself (the sub-page is -1 in a whole job, 1..n from the preview window). A sheet
// whose printout is not installed counts no page and prints nothing.
struct SheetPrintout {
  std::function<double(Integer autoValue)> pageCount;
  std::function<void(Integer subPage, Integer autoValue)> print;
};
std::array<SheetPrintout, kPrintSelectionSheets>& sheetPrintouts();

// Pages of a sheet with this Auto value.
double SheetPageCount(Integer sheet, Integer autoValue);
// Prints one sheet and ends its last page; a sheet outside 0..31 is told in a message.
void PrintSheet(Integer sheet, Integer subPage);
// The job of SheetSelected and SheetAuto; one document when any sheet printed.
void PrintSelectedSheets();
// Ends the current page of a sheet when it holds a drawing; the next page takes the next number.
void SheetPageBreak();

// The sheets whose printouts are built (26: the simplified graphic input's frame; the input and
// result pages).
void InstallBuiltSheetPrintouts();

}  // namespace qn7
