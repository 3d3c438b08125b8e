#pragma once
// How printouts are made: the font of printed pages, the page offsets and margins, the printable
// area and device scale of the output under way, and the print/preview flags. The settings
// object owns one (ProgramSettings::prints()). It stores itself in the settings file as
// named-value lines.
#include <string>

#include "runtime/types.h"
#include "settings/settings_part.h"

namespace qn7 {

class ProgramSettings;

class PrinterProp {
 public:
  // ---- Members, in this order ---------------------------------------------------------------
  std::string FontName = "Arial";
  Integer FontNr = 0;  // stored and restored only
  Integer Fontsize = 8;
  Integer FontBold = 0;    // bold when not 0
  Integer FontItalic = 0;  // italic when not 0
  Single Xo = 0;  // left page offset, cm: the printer's origin moves to -Xo
  Single Xs = 0;  // page margin, cm
  Single Yo = 0;  // top page offset, cm
  Single Ys = 0;  // page margin, cm
  Integer ActivePrint = 0;  // a print job is under way
  bool preview = false;     // output goes to the preview page
  Single Scale_X0 = 0;
  Single Scale_Y0 = 0;
  Single Scale_X1 = 0;  // device scale of the current output: cm times scale = device units
  Single Scale_Y1 = 0;
  Single Max_X = 0;  // printable area of the current output, cm
  Single Max_Y = 0;
  Single Min_X = 0;
  Single Min_Y = 0;
  Integer mm_scale = 0;  // draw diagrams in millimetres; kept by Initialize
  Integer Status = 0;    // kept by Initialize
  ProgramSettings* Parent = nullptr;

  // Back to the defaults; mm_scale, Status and Parent stay.
  void Initialize();
  // The block of the settings file: "PrinterPropClass:" with the description, then the members
  // (Xo, Xs, Yo, Ys in this order here). Direction 1 writes, 2 reads; the next line only while
  // the last one answered 1. Returns 1 when every line was filed, the user's answer (6 or 7)
  // when the file ended inside the block, 0 when a line could not be stored (the members from
  // that line on keep their values).
  Integer filing(int fileNumber, Integer direction, std::string& description);
};

// The printer properties of a settings object, made on demand.
PartPtr<PrinterProp> MakePrinterProp();

}  // namespace qn7
