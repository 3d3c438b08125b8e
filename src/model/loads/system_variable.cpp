/*
 * Copies the three switches between objects and reads them from a binary file.
 */
#include "model/loads/system_variable.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"

namespace qn7 {

void SystemVariable::CopyOf(const SystemVariable& other) {
  Rad = other.Rad;
  Vent = other.Vent;
  HotWater = other.HotWater;
}

void SystemVariable::load(int fileNr) {
  Integer rad = 0, vent = 0, hotWater = 0;
  Get(fileNr, rad);
  Get(fileNr, vent);
  Get(fileNr, hotWater);
  // Eof turns true only after a Get came up short, so a complete final record passes.
  if (Eof(fileNr)) Raise(Err::InputPastEndOfFile);
  Rad = rad;
  Vent = vent;
  HotWater = hotWater;
}

}  // namespace qn7
