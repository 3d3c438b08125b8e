/*
 * Empties a layer slot; Exist marks it empty, as nr 0 is itself a library entry.
 */
#include "model/envelope/lager_material_typ.h"

namespace qn7 {

void LagerMaterialTyp::Initialize() {
  nr = 0;
  Tjocklek = 0;
  Editerad = false;
  Exist = false;
}

}  // namespace qn7
