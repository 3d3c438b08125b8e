/*
 * Starts a new total analysis and assigns a separately constructed QN7_2012_HVAC to each of the
 * three slots in all three HvacView levels.
 */
#include "app/version_objects.h"

#include "model/economy/total_analys_class.h"
#include "model/hvac/qn7_2012_hvac.h"
#include "model/input/hvac_view_input.h"

namespace qn7 {

void CreateVersionObjects() {
  NewProjectTotalAnalys();
  HvacViewInput& hvac = HvacView();
  for (int i = 0; i <= 2; ++i) {
    hvac.HvacSettings.at(i) = QN7_2012_HVAC();
    hvac.HvacSettingsEdit.at(i) = QN7_2012_HVAC();
    hvac.HvacSettingsSubEdit.at(i) = QN7_2012_HVAC();
  }
}

}  // namespace qn7
