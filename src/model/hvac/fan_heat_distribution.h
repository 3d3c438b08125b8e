#pragma once
// How the fans warm the air of an air-handling unit. The part of the fan power that reaches the
// air as pressure is dissipated by the pressure drops, spread over positions 0..5 by the user's
// loss shares; the fans' own losses (and the motor's, when the motor sits in the air stream)
// heat the air at the fan. A what-if on the window's fields: nothing is stored.
#include <array>
#include <optional>

#include "common/physical_constants.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr double kFanSupplySetTemp = 16.0;

// Efficiencies and shares in percent (90 meaning 90 %), SFP in kW/(m³/s).
struct FanHeatInputs {
  // The user day's system choice; 4 is an exhaust fan alone, any other a supply and an
  // exhaust fan.
  Integer system = 1;
  double supplyMotorEff = 0.0;   // InFan_EngEff
  double supplyFanEff = 0.0;     // InFan_FanEff
  double exhaustMotorEff = 0.0;  // ExhaustFan_EngEff
  double exhaustFanEff = 0.0;    // ExhaustFan_FanEff
  bool supplyMotorInDuct = false;   // InFan_EngHeat option 0 "i kanal"
  bool exhaustMotorInDuct = false;  // ExhaustFan_EngHeat option 0
  bool supplyFanAfterHx = false;    // InFan_position option 1 "efter värmeväxlare"
  bool exhaustFanAfterHx = false;   // ExhaustFan_position option 1
  // Lees(0..5) and Lees(7): the shares at positions 0..5 and after the supply-air sensor;
  // index 6 is not read.
  std::array<double, 8> share{};
  double SFP = 0.0;  // Lees(8)
  // The SFP the motors' own heat is reckoned from when it is another than SFP (the
  // constant-air-volume dialog's SFP box while its panel edits a copy); none: SFP.
  std::optional<double> motorSFP;
  // The supply-air temperature the sensor's rise is added to.
  double sensorBaseTemp = kFanSupplySetTemp;
};

// The warming of air that takes up share (0..1) of the fan power: an SFP in kW/(m³/s) is the
// fan's energy in kJ per m³ of air, and a m³ of air takes 1.2156 kJ per kelvin.
inline double FanAirTempRise(double sfp, double share) { return share * 1000.0 * sfp / kAirHeatCapacity; }

struct FanHeatDistribution {
  double remainderShare = 0.0;            // Lees(6), "0.0"
  std::array<double, 6> positionRise{};   // DiffTemp(0..5) [°C], "0.00°C"
  double supplyFanRise = 0.0;             // DiffTemp(6) [°C]
  double exhaustFanRise = 0.0;            // DiffTemp(7) [°C]
  // DiffTemp(8), DiffTemp(9) [kW/(m³/s)], "0.00 kW/(m³/s)"; shown only for a motor outside the
  // air stream of a two-fan system.
  double supplyMotorHeat = 0.0;
  double exhaustMotorHeat = 0.0;
  bool supplyMotorShown = false;
  bool exhaustMotorShown = false;
  // A motor efficiency outside 0..100 shows the motor's out-of-range picture.
  bool supplyMotorOutOfRange = false;
  bool exhaustMotorOutOfRange = false;
  double supplyAirTemp = kFanSupplySetTemp;  // DiffTemp(10) [°C], "0.00 °C"
};

// The whole distribution from the fields as they stand; the window calls it on every change of
// an efficiency, a motor place, a fan position, a share or the SFP.
FanHeatDistribution UpdateFanDetails(const FanHeatInputs& in);

// The six shares 0..5 once the user has typed the share lost to the surroundings: together they
// make 100 again. An exhaust fan alone (system 4) has only share 3; otherwise the shares are
// scaled in proportion, or spread evenly when they sum to (nearly) nothing. Reckoned in single
// precision, as the boxes hold the shares.
std::array<double, 6> SharesForSurroundings(Integer system, const std::array<double, 6>& share, double surroundings);

}  // namespace qn7
