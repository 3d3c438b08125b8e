#pragma once
// The constant-air-volume dialog's switches of optional functions and what its detailed-SFP panel
// shows when it opens: the advanced heat recovery cleared with its check box, the night-operation
// box locked by active night cooling, and the three flows of the fan-power panel.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct HvacViewInput;

// Clearing "advanced" switches user day ud's advanced heat recovery off in the dialog's copies;
// FiVari and the duct test keep their values.
void ClearCavAdvancedHeatRecovery(HvacViewInput& view, Integer ud);

// What active night cooling does to the night-operation box nightfan(0) for a kind of system:
// nothing for constant air volume (kind 1); otherwise ticked and locked while it is on,
// unlocked (its tick kept) when it goes off, with the caption of that state.
struct CavNightFanChange {
  bool touch = false;
  bool tick = false;  // tick the box
  bool enabled = true;
  Integer captionText = 0;
};
CavNightFanChange CavNightFanForActiveCooling(Integer kind, bool activeNightCooling);

// The boxes the fan-power panel reads when it opens, as they stand.
struct CavSfpSpecInputs {
  std::string maxFlowInternal;  // invalueMaxFlow, already in l/(s m²)
  std::string dayFlowText;      // HygDayExc(0)
  Integer daySort = 0;
  std::string nightFlowText;  // HygNightExc(0)
  Integer nightSort = 0;
  Single floorArea = 0;
  Single volume = 0;
  Single percentBase = 1;
};
// Full flow, day and night hygienic flow in l/(s m²), and the row captions: each caption's
// text, then the flow in m³/s for the whole floor.
struct CavSfpSpecRows {
  std::array<Single, 3> flows{};
  std::array<std::string, 3> captions;
};
CavSfpSpecRows CavSfpSpecFlows(const CavSfpSpecInputs& in, const std::array<std::string, 3>& texts);

}  // namespace qn7
