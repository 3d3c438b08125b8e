#pragma once
// The stored bars' maximum powers and energies on a spreadsheet page: one table of powers and
// one of energies with the day, night and total figure of the sixteen result rows for every bar
// shown, and the two net-need tables when those are shown.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Worksheet;

// The range the clipboard option copies: the captions, headings and figures of bar 1.
inline constexpr const char* kResultSheetClipboardRange = "A1:D38";

// Fills the page from the store, the settings and the captions of `res`'s labels Desc_E(0..15).
void WriteResultSheet(Worksheet& sheet, const FormAccess& res);

// The window's command: the page in a new workbook shown in the desktop's spreadsheet program, or
// with ExcelExportToClipboard 1 the range A1:D38 on the clipboard as text. The window is red while
// it works; a failure is reported and the window's colour comes back.
void CopyToExcel_Click();

}  // namespace qn7
