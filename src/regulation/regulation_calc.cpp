#include "model/regulation/bbr_class.h"

namespace qn7 {

// The check itself is computed with the version objects.
void BBR_Class::Calc() {}

}  // namespace qn7
