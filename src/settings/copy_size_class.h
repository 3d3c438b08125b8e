#pragma once
// One saved size of the window that copies a chart as a picture: a name, a font, the picture's
// size and two drawing options. The settings object keeps up to 101 (StapleSizeData 0..100).
#include <string>

#include "runtime/types.h"
#include "settings/settings_part.h"

namespace qn7 {

class CopySizeClass {
 public:
  // ---- Members, in this order ---------------------------------------------------------------
  std::string Name = "Undifined";
  Single Fontsize = 12;
  std::string FontName = "Arial";
  bool FontBold = false;
  bool FontItalic = false;
  Single Height = 5000;
  Single Width = 10000;
  bool Legend = true;
  bool BW = false;  // black and white

  // The nine lines of the settings file, each named PreText followed by the member's name:
  // "Name" as "String", the rest as "Long" (so a fraction is written with the system's decimal
  // sign). Direction 1 writes, 2 reads; the next line only while the last one answered 1.
  // Returns the answer of the last line filed (1, or 6/7 at the end of the file), 0 when a line
  // could not be stored.
  Integer Fileing(int fileNumber, Integer direction, const std::string& PreText);
};

PartPtr<CopySizeClass> MakeCopySize();

}  // namespace qn7
