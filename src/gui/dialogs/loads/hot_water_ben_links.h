#pragma once
// What the energy input, the year profiles and the water-use panel's OK of the 2017 hot-water
// dialog need from the rest of that dialog: the monthly input, the peak estimate, the power
// chain from the building area and the water-use panel. Each entry stays empty until its part
// is installed; the dialog then skips the step, and a control that needs it is disabled with
// the "not available yet" tool tip.
#include <QString>

#include <functional>

#include "runtime/types.h"

namespace qn7::gui {

class HotWater_BEN;

struct HotWaterBenLinks {
  std::function<void(HotWater_BEN&)> Minput_Combo_Click;            // the year's energy from one month
  std::function<void(HotWater_BEN&)> Calc;                          // the peak estimate
  std::function<Single(const HotWater_BEN&)> YearEnergyFromMonth;   // MWh a year, last worked out
  std::function<void(HotWater_BEN&)> HotWater_BuildingArea_Change;  // the power chain from the area
  // The water-use panel: the hot-water volume it worked out (m3 a year, as shown), and hiding it.
  std::function<QString(const HotWater_BEN&)> WizardVolume;
  std::function<void(HotWater_BEN&)> HideWizard;
};
HotWaterBenLinks& hotWaterBenLinks();

}  // namespace qn7::gui
