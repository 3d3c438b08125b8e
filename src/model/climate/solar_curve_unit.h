#pragma once
// The unit of the climate files' radiation curves (Kv_SolarCoef): a curve value times this
// factor is W/m2, the mean intensity over all hours of the outdoor-temperature class. Every
// climate file the program writes holds its curves in this unit.
namespace qn7 {

inline constexpr double kSolarCurveUnit = 0.086;

}  // namespace qn7
