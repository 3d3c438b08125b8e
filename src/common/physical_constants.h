#pragma once
// Physical constants the calculations share.

namespace qn7 {

// Heat capacity of air per volume (density × specific heat), J/(m³·K): an air flow of q l/s
// carries q × kAirHeatCapacity / 1000 W/K.
inline constexpr double kAirHeatCapacity = 1215.6;

}  // namespace qn7
