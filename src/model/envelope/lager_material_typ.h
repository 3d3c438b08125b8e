#pragma once
// One layer of the settings' layer lists (ProgramSettings::LagerMaterial, LagerMaterial_T): which
// library material, how thick, and two flags. The two outer lists (-1 and 12) use Tjocklek for the
// outer and inner surface resistance.
#include "runtime/types.h"

namespace qn7 {

class LagerMaterialTyp {
 public:
  LagerMaterialTyp() { Initialize(); }

  Integer nr = 0;        // the material's entry in the material library
  Single Tjocklek = 0;   // the layer's thickness (a surface resistance in the outer lists)
  bool Editerad = false; // the thickness was set by hand and stays when the material changes
  bool Exist = false;    // the slot holds a layer (or the surface resistance is counted)

  void Initialize();
};

}  // namespace qn7
