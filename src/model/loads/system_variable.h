#pragma once
// Three switches, one each for radiator heating, ventilation and hot water (1 = on).
#include "runtime/types.h"

namespace qn7 {

class SystemVariable {
 public:
  Integer Rad = 1;
  Integer Vent = 1;
  Integer HotWater = 1;

  void CopyOf(const SystemVariable& other);
  // Reads Rad, Vent and HotWater, three 16-bit little-endian integers, at the open binary file's
  // position (6 bytes). A record cut short by the end of the file raises error 62 and a file
  // error reaches the caller; either way the switches keep their values.
  void load(int fileNr);
};

}  // namespace qn7
