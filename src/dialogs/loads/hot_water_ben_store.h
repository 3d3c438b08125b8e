#pragma once
// What the 2017 hot-water dialog HotWater_BEN reads when it opens and stores on OK. It edits the
// same records as HotWater (QVV(), hotWater()) but stores far less: the method, the display
// unit, the building type, the year profile, the heat balance, the circulation losses and the
// energy and power it was given. The run after OK is HotWater's (RunAfterHotWater).
#include <optional>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class QVV_Class;

// The selections of the power input list made while loading, in order: first one for every
// chain flag that is 0 (area, flats, norm flow per flat, norm flow, probable flow, power), then
// one for every flag that is not 1 (area 0, flats 1, norm flow per flat 3, norm flow 4,
// probable flow 5, a typed power 4 "Effekt" for the whole building or 5 "Specifik Effekt" per
// floor area). The last one is what the list shows.
std::vector<int> HotWaterBenLoadedPowerTypes(const QVV_Class& q);

struct HotWaterBenDialogInput {
  bool typicalEnergyProfile = false;  // year profile "Typisk energifördelning"
  Single heatBalance = 0;             // %
  Single vvsLossis = 0;               // kWh/m2 a year
  Integer dimEntry = 0;
  bool wholeBuilding = false;
  std::optional<Single> energyPerArea;  // typed, kWh/m2 a year; none: the stored one stays
  std::optional<Single> powerPerArea;   // typed, W/m2; none: the stored one stays
  std::optional<Integer> buildingType;  // 0 to 3; "Övriga" (3) and none keep the stored type
};

// Writes the model as the dialog's OK does and marks the project changed; hotWater().Menu
// becomes 0.
void StoreHotWaterBen(const HotWaterBenDialogInput& input);

}  // namespace qn7
