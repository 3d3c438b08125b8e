/*
 * Hands out the three horizons held by the current project and makes detached copies of one. Each
 * accessor looks the project up anew, so a reference obtained earlier belongs to the project that
 * was current then.
 */
#include "model/shading/shading_factor.h"

#include "model/project.h"

namespace qn7 {

std::unique_ptr<ShadingFactor> ShadingFactor::Clone() const {
  // The copy constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<ShadingFactor> made(new ShadingFactor(*this));
  made->CopyOwnParts();
  return made;
}

ShadingFactor& BuildingHorizon() { return CurrentProject().buildingHorizon.get(); }
ShadingFactor& CollectorHorizon() { return CurrentProject().collectorHorizon.get(); }
ShadingFactor& HorizonWorkCopy() { return CurrentProject().horizonWorkCopy.get(); }
const ShadingFactor& BuildingHorizonToRead() { return CurrentProject().buildingHorizon.read(); }
const ShadingFactor& CollectorHorizonToRead() { return CurrentProject().collectorHorizon.read(); }

void ReleaseHorizonWorkCopy() { CurrentProject().horizonWorkCopy.reset(); }

void resetHorizons() {
  Project& project = CurrentProject();
  project.buildingHorizon.reset();
  project.collectorHorizon.reset();
  project.horizonWorkCopy.reset();
}

}  // namespace qn7
