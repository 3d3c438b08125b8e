/*
 * Resets the print settings to their defaults and carries them to or from the settings file. One
 * table of name, member and type text drives both directions, so writing and reading go through
 * the same lines in the same order.
 */
#include "settings/printer_prop.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/named_value_lines.h"

namespace qn7 {

// These values repeat the member initialisers of the class, so a changed default has to be changed
// in both places, or a reset object would differ from a new one.
void PrinterProp::Initialize() {
  FontName = "Arial";
  FontNr = 0;
  Fontsize = 8;
  FontBold = 0;
  FontItalic = 0;
  Xo = 0;
  Xs = 0;
  Yo = 0;
  Ys = 0;
  ActivePrint = 0;
  preview = false;
  Scale_X0 = 0;
  Scale_Y0 = 0;
  Scale_X1 = 0;
  Scale_Y1 = 0;
  Max_X = 0;
  Max_Y = 0;
  Min_X = 0;
  Min_Y = 0;
}

Integer PrinterProp::filing(int fileNumber, Integer direction, std::string& description) {
  struct Line {
    const char* name;
    ValueRef field;
    const char* type;
  };
  // Each row refers to the member itself, so reading stores straight into it. The row order is the
  // line order in the file.
  const Line lines[] = {
      {"PrinterPropClass:", description, "String"},
      {"FontName", FontName, "String"},
      {"FontNr", FontNr, "Integer"},
      {"FontSize", Fontsize, "Integer"},
      {"FontBold", FontBold, "Integer"},
      {"FontItalic", FontItalic, "Integer"},
      {"Xo", Xo, "Single"},
      {"Xs", Xs, "Single"},
      {"Yo", Yo, "Single"},
      {"Ys", Ys, "Single"},
      {"ActivePrint", ActivePrint, "Integer"},
      {"preview", preview, "Boolean"},
      {"Scale_X0", Scale_X0, "Single"},
      {"Scale_Y0", Scale_Y0, "Single"},
      {"Scale_X1", Scale_X1, "Single"},
      {"Scale_Y1", Scale_Y1, "Single"},
      {"Max_X", Max_X, "Single"},
      {"Max_Y", Max_Y, "Single"},
      {"Min_X", Min_X, "Single"},
      {"Min_Y", Min_Y, "Single"},
      {"mm_scale", mm_scale, "Integer"},
      {"Status", Status, "Integer"},
  };
  try {
    // The end of the file's answer goes up to the caller, so that the user is asked only once.
    for (const Line& line : lines) {
      const Integer status = FileNamedValue(fileNumber, line.field, direction, line.type, line.name);
      if (status != 1) return status;
    }
  } catch (const RuntimeError&) {
    // The error stops here and becomes the answer 0; lines filed before it are not undone.
    return 0;
  }
  return 1;
}

PartPtr<PrinterProp> MakePrinterProp() { return MakePart<PrinterProp>(); }

}  // namespace qn7
