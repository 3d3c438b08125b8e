#pragma once
// The climate-control system at one outdoor temperature, as the last run left it per class: the
// class below the temperature and its blending weight, the air-handling unit's figures and the
// heat-pump block's. The status window and its printout take their figures from here, so that
// screen and paper never differ.
#include <array>

#include "runtime/types.h"

namespace qn7 {

// What one status view shows: user day (1 workday, 2 weekend), day part (1 day, 2 night), the
// temperature, the lower class k of the two around it and the weight w of class k (k + 1 gets
// 1 - w). `upper` and `span` are the upper class's temperature minus t and minus the lower's.
struct ClimateStatusSelection {
  Integer week = 1;
  Integer dayPart = 1;
  Single temp = 0.0f;
  Integer klass = 0;
  Single upper = 0.0f;
  Single span = 0.0f;
  Single weight = 1.0f;
};

// The first class from -100 up whose class temperature is above t gives k = that class - 1;
// when none is warmer, `start` stays.
Integer StatusClassBelow(Integer dayPart, Single t, Integer start);
// The weight of class sel.klass for sel.temp: (T(k+1) - t) / (T(k+1) - T(k)) when T(k+1) > T(k),
// else 1 with upper and span as they were. The class must lie in -100..99.
void StatusWeigh(ClimateStatusSelection& sel);
// (1 - w) x(k+1) + w x(k), in Single.
Single StatusBlend(Single lower, Single upper, Single weight);

// Value over its maximum when the maximum is above 0, else 0; not limited.
Single StatusShare(Single value, Single max);

// The air-handling half: values in the units shown (l/s,m², fraction, kW, degC) and their shares
// of the yearly maxima of the day part; temperatures 0..8 along the air paths (outdoor, after the
// intake, after the coils, into the room twice, room, exhaust 1..3).
struct AirHandlingStatus {
  Single airFlow = 0, airFlowShare = 0;
  Single efficiency = 0, efficiencyShare = 0;
  Single recoveredHeat = 0, recoveredCool = 0;  // kW
  Single heating = 0, heatingShare = 0;          // kW
  Single radiators = 0, radiatorsShare = 0;      // kW
  Single cooling = 0, coolingShare = 0;          // kW
  Single coolingCoil = 0, coolingCoilShare = 0;  // kW
  std::array<Single, 9> temps{};
};
// The class must lie in -100..99. The battery, coil, radiator and recovered powers are W/m2 of
// the run's user day `week` times the floor area / 1000.
AirHandlingStatus AirHandlingStatusAt(Integer week, Integer dayPart, Integer klass, Single weight);

// The supply air's cooling along its duct after the unit, K, by its exchange with the outdoor
// air, the ground and a fixed temperature, as the air path keeps it for user day `week`: the
// heat flow (supply air - what the duct faces) x the duct's conductance over the air stream's
// capacity flow (+ 0.01 W/K, never 0), at the supply air, outdoor air and flow of `air`. A kind
// the user day has off, every kind when the duct's exchange as a whole is off or the user day's
// system has no air-handling unit, is not there.
struct SupplyDuctLosses {
  std::array<bool, 3> on{};
  std::array<Single, 3> cooling{};
  bool Any() const { return on[0] || on[1] || on[2]; }
};
SupplyDuctLosses SupplyDuctLossesAt(Integer week, const AirHandlingStatus& air);
// The window's keyed texts of the three kinds and the duct panels' lines that show them.
inline constexpr const char* kSupplyDuctLossKeys[3] = {"Lossis due-to UA to outdoorair", "Lossis due-to UA to outdoor",
                                                       "Lossis due-to UA to fixtemp"};
inline constexpr const char* kSupplyDuctLossLines[3] = {"Lossis_UA_1", "Lossis_UA_2", "Lossis_UA_3"};

// The yearly maxima of the heat-pump block, over the user days the run calculated: table
// [kind][day part 0..2][unit group -1..4]; kind 0..2 heat of radiators, ventilation, hot water;
// 3..5 electricity for them; 6..8 free energy (heat less electricity); 9..11 the sums of heat,
// electricity and free energy over the three circuits. Day part 0 is the larger of day and night;
// unit group 0 units 1 and 2 together, 1 and 2 the single units, -1 the larger single unit; 3 and
// 4 stay 0.
struct HeatPumpMaxima {
  static constexpr int kKinds = 12;
  std::array<std::array<std::array<Single, 6>, 3>, kKinds> table{};
  Single& at(int kind, int dayPart, int group) { return table[kind][dayPart][group + 1]; }
  Single at(int kind, int dayPart, int group) const { return table[kind][dayPart][group + 1]; }
  // The scale of the heat-pump block: the summed heat maximum of units 1 and 2.
  Single HeatSum(int dayPart) const { return at(9, dayPart, 0); }
};
HeatPumpMaxima ComputeHeatPumpMaxima();

// One circuit (or the sum) of the heat-pump block: total, supplementary heat, electricity and
// free energy in kW, each with its share of the block's scale (unlimited: the texts show it),
// and the bar heights as fractions of the frame (stacked, each share limited to 0..1).
struct HeatPumpCircuitStatus {
  Single total = 0, supplementary = 0, electricity = 0, free = 0;
  Single totalShare = 0, supplementaryShare = 0, electricityShare = 0, freeShare = 0;
  Single freeBar = 0, electricityBar = 0, supplementaryBar = 0;
};
struct HeatPumpStatus {
  Single heatFactor = 0;     // heat over electricity of unit 1 (0 without either)
  Single heatFactorBar = 0;  // heatFactor / 5, at most 1
  std::array<HeatPumpCircuitStatus, 4> circuits{};  // radiators, ventilation, hot water, sum
  std::array<Single, 3> circuitTemps{};              // the heat carrier's, class k
  Single brineTemp = 0;                              // class k
};
// Units 1 and 2 as the run booked them for user day `week` (1..2); `scale` is
// HeatPumpMaxima::HeatSum of the day part.
HeatPumpStatus HeatPumpStatusAt(Integer week, Integer dayPart, Integer klass, Single weight, Single scale);

}  // namespace qn7
