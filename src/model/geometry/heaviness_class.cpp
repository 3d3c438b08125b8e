/*
 * Sorts a heaviness coefficient into three classes; 0.02, for example, gives 1.
 */
#include "model/geometry/heaviness_class.h"

namespace qn7 {

Integer HeavinessClassOf(Single value) {
  if (value > 0.035f) return 0;
  if (value < 0.01375f) return 2;
  return 1;
}

}  // namespace qn7
