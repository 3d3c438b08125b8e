/*
 * Hands out the current project's record of the climate to load.
 */
#include "model/climate/climate_to_load.h"

#include "model/project.h"

namespace qn7 {

ClimateToBeLoadRecord& ClimateToBeLoad() { return CurrentProject().climateToBeLoad.get(); }

}  // namespace qn7
