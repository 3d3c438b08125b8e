#pragma once
// What the pressure-test window WindCalculation_II keeps and stores: its remembered inputs
// (LeakTestInput) and its results put into the building as the leakage air changes.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr char kLeakTestOperation[] = "Provtryckningsvärden";

// The window's inputs as it remembers them: the boxes FloorArea, BuildinVolume, Flow, the unit
// list's index, PressureMeasurment, AverageWindValue, Surroundingarea, Höjd and Temp read as
// numbers, the four wind options and the six envelope-part boxes (0 or 1).
struct LeakTestInputs {
  std::array<Single, 9> values{};
  std::array<bool, 4> windOptions{};
  std::array<Integer, 6> parts{};
};

// Remembers the inputs in LeakTestInput, which is then Stored; its texts are left as they are.
// The project is marked changed when the record changed.
void RememberLeakTestInputs(const LeakTestInputs& inputs);

// The slab box's answer for the building: whether the ground slab counts in the envelope area
// (Bl_FloorInEnvelope); the project is marked changed when the flag changed.
void StoreSlabInEnvelope(bool counts);

// The temperature factor [% per √K] that makes leaking at a 20 K difference equal leakingAt20:
// 0 while leaking is 0.01 or less.
Single LeakFactorFor(Single leaking, Single leakingAt20);

// Stores the shown air changes (wind alone, wind and thermal pressure; the box texts) as
// Bv_Leaking and Bv_Leaking2 with their temperature factor, marks the project changed and runs
// the calculation twice. Refused with a message, storing nothing, while the calculation has no
// valid result (its boxes then show 0 or the values of an earlier calculation).
bool StoreLeakTestResults(bool resultValid, const std::string& windChanges, const std::string& combinedChanges);

}  // namespace qn7
