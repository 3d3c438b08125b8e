#pragma once
// What the hot-water dialog HotWater reads when it opens and stores on OK: the project's
// hot-water record QVV(), a few values of the hot-water model hotWater() and the program values
// of the circulation split and the year distribution. The window reads its controls into
// HotWaterDialogInput; the store writes the model and the run follows.
#include <optional>

#include "model/loads/hot_water_chain.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr char kHotWaterOperation[] = "Varmvatten";

// The controls' values as OK reads them (typed numbers read as typed numbers are); power and
// energy in the shown unit.
struct HotWaterDialogInput {
  bool monthlyDistribution = false;  // "Verklig fördelning över året"
  Integer vvcSplit = 0;
  Single vvcLoss = 0, vvcHotWater = 0;  // kWh/m2 a year
  Single heatBalance = 0;               // %
  Integer dimEntry = 0;
  bool wholeBuilding = false;
  Single power = 0, energy = 0;  // kW and MWh a year for the whole building, else W/m2, kWh/m2
  Integer lagenhC = 1, normflperC = 1, normflc = 1, sannoflc = 1, qtvvPowc = 1, utnytjc = 1, tvvenergic = 1;
  Single lagenh = 0, normflper = 0, normfl = 0, sannofl = 0, utnytj = 1000;
  Single ytaPerlagenh = 0, tempKallvatten = 0, tempVarmvatten = 0;
  HotWaterHelperValues helper;
  HotWaterFlowConstants flow;
  Single racp = 0;
  Single dayShare = 0;  // ford, %
  std::optional<Integer> buildingType;  // none selected: the stored type stays
};

// Writes the model as the dialog's OK does and marks the project changed; hotWater().Menu
// becomes 0. In the whole-building mode power and energy are divided by the floor area; with a
// floor area of 0 the stored power and energy stay as they were.
void StoreHotWater(const HotWaterDialogInput& input);
// The two runs that follow the dialog's OK, named "Varmvatten", the results to be stored again.
void RunAfterHotWater();

}  // namespace qn7
