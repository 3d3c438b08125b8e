#include "settings/printer_prop.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/binary_primitives.h"
#include "settings/named_value_lines.h"

namespace qn7 {

bool PrinterProp::Save(int fileNumber) const {
  Print(fileNumber, {"FontNAME", FontName});
  Print(fileNumber, {"FontNr", FontNr});
  Print(fileNumber, {"FontSize", Fontsize});
  Print(fileNumber, {"FontBold", FontBold});
  Print(fileNumber, {"FontItalic", FontItalic});
  Print(fileNumber, {"Xo", Xo});
  Print(fileNumber, {"Yo", Yo});
  Print(fileNumber, {"Xs", Xs});
  Print(fileNumber, {"Ys", Ys});
  Print(fileNumber, {"ActivePrint", ActivePrint});
  Print(fileNumber, {"preview", preview});
  Print(fileNumber, {"Scale_X0", Scale_X0});
  Print(fileNumber, {"Scale_Y0", Scale_Y0});
  Print(fileNumber, {"Scale_X1", Scale_X1});
  Print(fileNumber, {"Scale_Y1", Scale_Y1});
  Print(fileNumber, {"Max_X", Max_X});
  Print(fileNumber, {"Max_Y", Max_Y});
  Print(fileNumber, {"Min_X", Min_X});
  Print(fileNumber, {"Min_Y", Min_Y});
  return false;
}

bool PrinterProp::StoreBin(int fileNumber) const {
  WriteFileString(fileNumber, FontName);
  Put(fileNumber, FontNr);
  Put(fileNumber, Fontsize);
  Put(fileNumber, FontBold);
  Put(fileNumber, FontItalic);
  Put(fileNumber, Xo);
  Put(fileNumber, Yo);
  Put(fileNumber, Xs);
  Put(fileNumber, Ys);
  Put(fileNumber, ActivePrint);
  Put(fileNumber, preview);
  Put(fileNumber, Scale_X0);
  Put(fileNumber, Scale_Y0);
  Put(fileNumber, Scale_X1);
  Put(fileNumber, Scale_Y1);
  Put(fileNumber, Max_X);
  Put(fileNumber, Max_Y);
  Put(fileNumber, Min_X);
  Put(fileNumber, Min_Y);
  return false;
}

bool PrinterProp::load(int fileNumber) {
  FontName = ReadFileString(fileNumber);
  Get(fileNumber, FontNr);
  Get(fileNumber, Fontsize);
  Get(fileNumber, FontBold);
  Get(fileNumber, FontItalic);
  Get(fileNumber, Xo);
  Get(fileNumber, Yo);
  Get(fileNumber, Xs);
  Get(fileNumber, Ys);
  Get(fileNumber, ActivePrint);
  Get(fileNumber, preview);
  Get(fileNumber, Scale_X0);
  Get(fileNumber, Scale_Y0);
  Get(fileNumber, Scale_X1);
  Get(fileNumber, Scale_Y1);
  Get(fileNumber, Max_X);
  Get(fileNumber, Max_Y);
  Get(fileNumber, Min_X);
  Get(fileNumber, Min_Y);
  return false;
}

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
    return 0;
  }
  return 1;
}

PartPtr<PrinterProp> MakePrinterProp() { return MakePart<PrinterProp>(); }

}  // namespace qn7
