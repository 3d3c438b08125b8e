/*
 * Creates, copies, hands out and replaces the working set of the current project, and clears the
 * hygiene values for natural draught.
 */
#include "model/hvac/climate_control_work_set.h"

#include "model/loads/shema_grupp.h"
#include "model/project.h"

namespace qn7 {

// Constructor, destructor and move assignment are defined here because GSt's unique_ptr needs the
// full ShemaGrupp type, which the header only declares.
ClimateControlWorkSet::ClimateControlWorkSet() : GSt(std::make_unique<ShemaGrupp>()) {}
ClimateControlWorkSet::~ClimateControlWorkSet() = default;
ClimateControlWorkSet& ClimateControlWorkSet::operator=(ClimateControlWorkSet&&) noexcept = default;

std::unique_ptr<ClimateControlWorkSet> ClimateControlWorkSet::Clone() const {
  auto copy = std::make_unique<ClimateControlWorkSet>();
  static_cast<ClimateControlCopies&>(*copy) = *this;
  GSt->tilldela_NyShemagrupp(*copy->GSt);
  return copy;
}

ClimateControlWorkSet& ClimateWork() { return CurrentProject().climateWork.get(); }
void resetClimateWork() { CurrentProject().climateWork.reset(); }

void NaturalDraughtWithoutSupportVentilation(ClimateControlWorkSet& w, Integer d) {
  w.Bvt_HygExist.at(d) = 0;
  w.Bvt_HygienFlow.at(d, 1) = 0.0f;
  w.Bvt_HygienFlow.at(d, 2) = 0.0f;
}

}  // namespace qn7
