#pragma once
// The three type buildings (office, block of flats, school) as new Swedish buildings of their
// kind: a tight, well-insulated envelope with its thermal bridges, ventilation with heat
// recovery at normal fan powers, the user data of the Swedish standard for each kind, and each
// its own regulation category. Laid over the new project's values once both user days are set.
#include "storage/project_defaults.h"

namespace qn7 {

// The regulation the type buildings are built to: the version of 2020 on.
inline constexpr Integer kTypeBuildingRegulationVersion = 29;

// Does nothing for the general project.
void MakeTypeBuildingOfItsKind(BuildingType type);

}  // namespace qn7
