/*
 * Prints the material library as a four-column list that runs over as many pages as it needs.
 * PrintUValue catches runtime errors around UValueBody, which draws the page head, steps down line
 * by line and repeats the head after each page break.
 */
#include "printing/u_value_material_print.h"

#include <string>

#include "model/envelope/material_library.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/print_job.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kUValuePrintTitleText = 681;
constexpr Integer kUValuePrintHeadTexts[] = {683, 684, 685, 686};
constexpr double kUValuePrintColumns[] = {2, 7, 10, 13};

void UValueCell(const std::string& text, double x, double y) {
  FieldFonts f;
  f.labelSize = f.valueSize = 8;
  PrintTextField(text, "", x, y, 4, 0.6, 1, 0, f);
}

// A heading shared with a window's caption loses its access-key mark on paper ("&&" stays "&").
std::string UValueHeading(Integer n) {
  const std::string text = popt().Language().Strings(n);
  std::string out;
  // Single marks are dropped and doubled ones kept once: "&Name" becomes "Name" and "A && B"
  // becomes "A & B". Skipping the second mark keeps it from being examined again.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

void UValuePageHead() {
  PrintBlankett(popt().Language().Strings(kUValuePrintTitleText), 0, std::nullopt, false);
  for (int c = 0; c < 4; ++c) UValueCell(UValueHeading(kUValuePrintHeadTexts[c]), kUValuePrintColumns[c], 4);
}

void UValueBody() {
  const MaterialLibrary& library = Material();
  UValuePageHead();
  double y = kUValuePrintFirstLine;
  for (int i = -1; i <= library.NrOfMaterial; ++i) {
    // Tested before a line is drawn, so a list that just fills a page adds no empty one. From 4.65
    // in steps of 0.35 a page takes 64 lines, the last at 26.70.
    if (y > kUValuePrintFoot) {
      SheetPageBreak();
      UValuePageHead();
      y = kUValuePrintFirstLine;
    }
    static const MaterialSpec kNeverMade;
    const MaterialSpec* m = library.Entry(i);
    // Standing in a default material for a null entry keeps the line in the list and the reads
    // below valid.
    if (m == nullptr) m = &kNeverMade;
    UValueCell(m->Name, kUValuePrintColumns[0], y);
    UValueCell(CStr(m->Types), kUValuePrintColumns[1], y);
    UValueCell(CStr(m->Lambda), kUValuePrintColumns[2], y);
    UValueCell(CStr(m->Thickness), kUValuePrintColumns[3], y);
    y += kUValuePrintPitch;
  }
  if (!popt().prints().preview) CurrentPrinter().EndDoc();
}

}  // namespace

void PrintUValue() {
  try {
    UValueBody();
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, kUValuePrintErrorTitle);
  }
}

}  // namespace qn7
