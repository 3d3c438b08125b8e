#include "model/shading/shading_factor.h"

namespace qn7 {

namespace {

struct Horizons {
  std::unique_ptr<ShadingFactor> building;
  std::unique_ptr<ShadingFactor> collector;
  std::unique_ptr<ShadingFactor> workCopy;
};

Horizons& horizons() {
  static Horizons h;
  return h;
}

ShadingFactor& MadeOnFirstUse(std::unique_ptr<ShadingFactor>& slot) {
  if (!slot) slot = std::make_unique<ShadingFactor>();
  return *slot;
}

}  // namespace

ShadingFactor& BuildingHorizon() { return MadeOnFirstUse(horizons().building); }
ShadingFactor& CollectorHorizon() { return MadeOnFirstUse(horizons().collector); }
ShadingFactor& HorizonWorkCopy() { return MadeOnFirstUse(horizons().workCopy); }

void ReleaseHorizonWorkCopy() { horizons().workCopy.reset(); }

void resetHorizons() {
  horizons().building.reset();
  horizons().collector.reset();
  horizons().workCopy.reset();
}

}  // namespace qn7
