/*
 * Computes values for the dialog's side panels without touching a control: it resets the advanced
 * heat-recovery input, decides how the night-operation box follows active night cooling, and
 * prepares the flows and captions of the SFP specification. The functions are independent of each
 * other and keep no state; the last two return a result for the caller to apply.
 */
#include "dialogs/hvac/v_cav_subdialogs.h"

#include "calc/air_flow_units.h"
#include "model/input/hvac_view_input.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

constexpr Integer kCavKindConstantVolume = 1;
constexpr Integer kCavNightOperationLockedText = 3275;
constexpr Integer kCavSubNightOperationText = 3276;
constexpr Integer kCavCubicMetresPerSecond = 5;

}  // namespace

void ClearCavAdvancedHeatRecovery(HvacViewInput& view, Integer ud) {
  view.Bv_VVXLimitOn.at(ud) = 0;
  for (int k = 1; k <= 10; ++k) view.Bv_VVXFlags.at(ud, k) = 0;
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 4; ++b) view.Bv_VVXData(ud, a, b) = 0;
  for (int b = 5; b <= 10; ++b) view.Bv_VVXData(ud, 1, b) = 0;
  // In row 2 columns 6, 8 and 9 are left as they are, unlike row 1, which is cleared from 1 to 10.
  view.Bv_VVXData(ud, 2, 5) = 0;
  view.Bv_VVXData(ud, 2, 7) = 0;
  view.Bv_VVXData(ud, 2, 10) = 0;
  view.Bv_VVXFullUse.at(ud) = 0;
}

CavNightFanChange CavNightFanForActiveCooling(Integer kind, bool activeNightCooling) {
  CavNightFanChange change;
  // Kind 1 returns before touch is set, so the caller gets the default change.
  if (kind == kCavKindConstantVolume) return change;
  change.touch = true;
  // Active night cooling ticks and locks the box; without it the box is unticked and freed, so an
  // earlier tick is not restored.
  change.tick = activeNightCooling;
  change.enabled = !activeNightCooling;
  change.captionText = activeNightCooling ? kCavNightOperationLockedText : kCavSubNightOperationText;
  return change;
}

CavSfpSpecRows CavSfpSpecFlows(const CavSfpSpecInputs& in, const std::array<std::string, 3>& texts) {
  CavSfpSpecRows rows;
  // Sort 0 reads the number as it stands, decimal comma or point.
  rows.flows[0] = FlowTextToInternal(in.maxFlowInternal, 0, in.floorArea, in.volume, in.percentBase);
  rows.flows[1] = FlowTextToInternal(in.dayFlowText, in.daySort, in.floorArea, in.volume, in.percentBase);
  rows.flows[2] = FlowTextToInternal(in.nightFlowText, in.nightSort, in.floorArea, in.volume, in.percentBase);
  for (int i = 0; i < 3; ++i) {
    // Goes from the internal flow to unit 5 for the caption only; rows.flows keeps the unrounded
    // value. A result of 0.256 is shown with two decimals, as 0.26.
    const Single m3s = FlowToDisplayUnit(rows.flows[i], kCavCubicMetresPerSecond, in.floorArea, in.volume, in.percentBase);
    rows.captions[i] = texts[i] + " (" + Format(m3s, "0.00") + " m3/s)";
  }
  return rows;
}

}  // namespace qn7
