#pragma once
// The power and flow chain of the 2017 hot-water dialog without its window: building area ->
// flats -> norm flow per flat -> total norm flow -> probable flow -> accumulator -> power ->
// specific power. One input-type entry says which field is typed; the fields before it are
// hidden and those after it are computed. The fields are texts as the window shows them: each
// step reads the rounded text of the one before, so what is shown is what is carried on.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

// Entries of the input-type list.
enum HotWaterBenPowerEntry : int {
  kBenEntryArea = 0,
  kBenEntryFlats = 1,
  kBenEntryNormFlow = 2,
  kBenEntryProbableFlow = 3,
  kBenEntryPower = 4,
  kBenEntrySpecificPower = 5,
};

// The fields in chain order.
enum HotWaterBenPowerField : int {
  kBenFieldArea = 0,
  kBenFieldFlats,
  kBenFieldFlowPerFlat,
  kBenFieldNormFlow,
  kBenFieldProbableFlow,
  kBenFieldAccumulator,
  kBenFieldPower,
  kBenFieldSpecificPower,
  kBenFieldCount
};

struct HotWaterBenChainInput {
  int entry = kBenEntryArea;
  bool areaSameAsBuilding = false;
  Single buildingArea = 0;  // Bv_Totalyta, m2
  std::string areaPerFlat;  // the detail panel's text, m2 per flat
  Single gm = 0, Fi = 0, a = 0, racp = 0;
  Single tempDiffSummer = 0, tempDiffWinter = 0;  // K
  Single peakPowerEstimate = 0;                   // kW
  // Shown where a divisor is zero.
  std::string areaPerFlatZeroText = "Area per läg. är noll";
  std::string areaZeroText = "Area är noll";
};

struct HotWaterBenChainFields {
  std::array<std::string, kBenFieldCount> text;
  std::array<bool, kBenFieldCount> typed{};  // else computed and locked
  std::array<bool, kBenFieldCount> shown{};
};

// Runs the chain from the building area on. The typed fields keep their texts; the others get
// theirs. A flat count beyond 16 bits is refused with "-", which the later steps read as 0.
void RunHotWaterBenPowerChain(const HotWaterBenChainInput& in, HotWaterBenChainFields& fields);

}  // namespace qn7
