/*
 * Puts the slab calculator's inputs back to the same values as the member initialisers.
 */
#include "model/envelope/uval_base_type.h"

namespace qn7 {

void UvalBaseType::Initialize() {
  Mode = 0;
  Minne = 0;
  golvyta = 234;
  golvomkrets = 100;
  Rfinval = 0;
  ri = 0.13f;
  ry = 0;
  lamda = 1;
  lamdaval = 1.0f;
  Rfval = 1;
  rf = 1.0f;
  u = 1.0f;
}

}  // namespace qn7
