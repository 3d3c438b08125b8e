#include "model/envelope/lager_material_typ.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"

namespace qn7 {

void LagerMaterialTyp::Initialize() {
  nr = 0;
  Tjocklek = 0;
  Editerad = false;
  Exist = false;
}

bool LagerMaterialTyp::Save(int FileNr) const {
  try {
    Put(FileNr, nr);
    Put(FileNr, Tjocklek);
    Put(FileNr, Editerad);
    Put(FileNr, Exist);
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

bool LagerMaterialTyp::load(int FileNr) {
  try {
    LagerMaterialTyp read;
    Get(FileNr, read.nr);
    Get(FileNr, read.Tjocklek);
    Get(FileNr, read.Editerad);
    Get(FileNr, read.Exist);
    // The last Get sets EOF when any of them ran past the end.
    if (Eof(FileNr)) return false;
    *this = read;
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

}  // namespace qn7
