#include "model/shading/shading_factor.h"

#include "model/project.h"

namespace qn7 {

ShadingFactor& BuildingHorizon() { return CurrentProject().buildingHorizon.get(); }
ShadingFactor& CollectorHorizon() { return CurrentProject().collectorHorizon.get(); }
ShadingFactor& HorizonWorkCopy() { return CurrentProject().horizonWorkCopy.get(); }

void ReleaseHorizonWorkCopy() { CurrentProject().horizonWorkCopy.reset(); }

void resetHorizons() {
  Project& project = CurrentProject();
  project.buildingHorizon.reset();
  project.collectorHorizon.reset();
  project.horizonWorkCopy.reset();
}

}  // namespace qn7
