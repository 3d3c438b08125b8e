#pragma once
// What the power chain, the monthly input, the peak estimate and the wizard of the 2017
// hot-water dialog take from the dialog's year-profile, energy and panel handlers. Each entry is
// empty until those handlers install it; an empty entry gives no factors and does nothing.
#include <array>
#include <functional>

#include "runtime/types.h"

namespace qn7::gui {

class HotWater_BEN;

struct HotWaterBenLinks {
  // The month's temperature rise over its yearly mean, months 1..12, from the dialog's
  // temperatures as they stand.
  std::function<std::array<Single, 14>(const HotWater_BEN&)> monthTempRiseFactor;
  // Redraws the year-profile pictures after a cold-water temperature changed.
  std::function<void(HotWater_BEN&)> drawYearProfiles;
  // The energy input type's handler, run again when the lock to standard user data is released.
  std::function<void(HotWater_BEN&)> energyDataTypeClick;
  // What the wizard's Ok hands over before its panel hides.
  std::function<void(HotWater_BEN&)> wizardOk;
  // Run when the result unit changes, for the displays that show it.
  std::function<void(HotWater_BEN&)> unitChanged;
};
HotWaterBenLinks& hotWaterBenLinks();

}  // namespace qn7::gui
