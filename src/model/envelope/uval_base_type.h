#pragma once
// Inputs of the ground-slab U-value calculator (slab on ground), kept by the settings object
// (ProgramSettings::UvalBase) between uses of the calculator dialog.
#include "runtime/types.h"

namespace qn7 {

class UvalBaseType {
 public:
  UvalBaseType() { Initialize(); }

  Integer Mode = 0;          // bit set: where the calculator delivers its result (open dialogs)
  Integer Minne = 0;         // the calculator's memory value
  Single golvyta = 234;      // floor area, m²
  Single golvomkrets = 100;  // floor perimeter, m
  Integer Rfinval = 0;       // input option: 0 resistances given, 1 U-value given
  Single ri = 0.13f;         // inner surface resistance, m²K/W
  Single ry = 0;             // outer surface resistance, m²K/W
  Integer lamda = 1;         // chosen ground type
  Single lamdaval = 1.0f;    // thermal conductivity of the ground, W/m K
  Integer Rfval = 1;         // chosen construction preset
  Single rf = 1.0f;          // thermal resistance of the base construction, m²K/W
  Single u = 1.0f;           // U-value of the base construction without the ground, W/m²K

  void Initialize();
};

}  // namespace qn7
