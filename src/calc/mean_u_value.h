#pragma once
// The mean U-value (Um, W/m²K) of the building envelope: the heat-loss coefficient of its opaque
// parts, windows, doors and thermal bridges over the gross envelope area.
#include <array>

#include "runtime/types.h"

namespace qn7 {

struct BvInput;
class UmClass;

// One of the six envelope parts: 0 the roof, 1..4 the facades, 5 the ground-contact part; m² and
// W/m²K.
struct EnvelopePart {
  double gross = 0, opaqueU = 0;
  double windowArea = 0, windowU = 0;
  double doorArea = 0, doorU = 0;
  // The thermal bridges of the part's direction: the area-type bridges' surface, m², and the
  // point, linear and area-type bridges' conductances, W/K.
  double bridgeArea = 0, pointUA = 0, lengthUA = 0, areaUA = 0;
};
using EnvelopeParts = std::array<EnvelopePart, 6>;

struct MeanU {
  Single value = 0;  // W/m²K; -1 when the envelope has no area or no number
  // Windows, doors and area bridges of some part cover more than the part: its net opaque area
  // is negative (and counted so).
  bool overFilled = false;
  // The envelope's conductance over its area is no number a Single holds (an infinity, NaN): no
  // figure is made of it (value -1), so that none is stored that a saved file could not carry.
  bool noNumber = false;
};

// A part of practically no area adds only its bridges: below 0.00001 m² (the roof and the ground
// part) or 0.000001 m² (a facade). The older regulation sheet counts a roof of exactly
// 0.00001 m² as empty too (`roofLimitIncluded`).
MeanU MeanUOf(const EnvelopeParts& parts, bool roofLimitIncluded = false);
// The envelope from the building data and the per-direction bridge figures of `um`, which the
// caller has brought up to date.
EnvelopeParts ReadEnvelopeParts(const BvInput& bv, const UmClass& um);

// Um from the project's envelope data and the thermal-bridge groups of `Um()`, whose bridge sums
// it refreshes first; -1 when the envelope has no area or its figures give no number. Changes
// nothing but `Um()`.
Single CalcMeanUValue();
// Whether the project's envelope gives a mean U that is a number (MeanU::noNumber false), its
// bridge sums refreshed as CalcMeanUValue refreshes them.
bool MeanUValueIsANumber();

}  // namespace qn7
