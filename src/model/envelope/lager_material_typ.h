#pragma once
// One layer of the settings' layer lists (ProgramSettings::LagerMaterial, LagerMaterial_T): which
// library material, how thick, and two flags. The two outer lists (-1 and 12) use Tjocklek for the
// outer and inner surface resistance.
#include "runtime/types.h"

namespace qn7 {

class LagerMaterialTyp {
 public:
  // Bytes of the stored record: nr (2), Tjocklek (4), Editerad (2), Exist (2).
  static constexpr int kRecordBytes = 10;

  LagerMaterialTyp() { Initialize(); }

  Integer nr = 0;        // the material's entry in the material library
  Single Tjocklek = 0;   // the layer's thickness (a surface resistance in the outer lists)
  bool Editerad = false; // the thickness was set by hand and stays when the material changes
  bool Exist = false;    // the slot holds a layer (or the surface resistance is counted)

  void Initialize();

  // The 10-byte record at the current position of a file open for Binary. False when the file
  // operation fails; the error goes no further. A record cut short by the end of the file is a
  // failure too and leaves the fields as they were.
  bool Save(int FileNr) const;
  bool load(int FileNr);
};

}  // namespace qn7
