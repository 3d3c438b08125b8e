/*
 * Reads and resets the surroundings object kept in the current project.
 */
#include "model/geometry/omgivning.h"

#include "model/project.h"

namespace qn7 {

OmgivningClass& Omgivning() { return CurrentProject().surroundings.get(); }
void ResetOmgivning() { CurrentProject().surroundings.reset(); }

}  // namespace qn7
