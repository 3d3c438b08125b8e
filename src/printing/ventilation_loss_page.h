#pragma once
// The figures of the printed ventilation-loss page for one user day: where the fans' electric
// power ends up (the share dissipated in each part of the air handling, how much each part and
// each fan warms the air, what the motors give off outside the air streams), worked out from the
// user day's stored ventilation settings by the same fan-heat model the ventilation dialog shows.
// A calculation only: nothing is stored.
#include <array>

#include "printing/cav_loss_print.h"
#include "runtime/types.h"

namespace qn7 {

struct CAVLossFigures {
  Integer SystemChoice = 0;
  Single HeatRecovery = 0;      // %
  Single SupplyAirTempLow = 0;  // °C
  Single LowLimit = 0;          // °C
  Single SFP = 0;               // kW/(m³/s)
  Single SupplyMotorEff = 0, SupplyFanEff = 0, ExhaustMotorEff = 0, ExhaustFanEff = 0;  // %
  // As stored: fan place 0 before, 1 after the heat exchanger; motor place 0 in the duct, 1 in a
  // heated, 2 in an unheated space.
  Single SupplyFanPlace = 0, SupplyMotorPlace = 0, ExhaustFanPlace = 0, ExhaustMotorPlace = 0;
  // Outdoor-air duct, heat exchanger and supply duct; extract duct, heat exchanger and exhaust
  // duct: % of the fans' air power.
  std::array<Single, 6> PartShare{};
  Single SensorShare = 0;    // % of the supply side's losses after the supply-air sensor
  Single SurroundShare = 0;  // % lost to the surroundings
  Single SupplyEffProduct = 0;   // q
  Single ExhaustEffProduct = 0;  // m
  Single FanLossShare = 0;       // lambda, the fraction of the fan power lost in the fans
  Single SupplyAirShare = 0;     // the fraction of the supply fan's power that heats its air stream
  Single ExhaustAirShare = 0;
  Single SupplyMotorLoss = 0;   // kW/(m³/s)
  Single ExhaustMotorLoss = 0;
  Single FanRiseScale = 0;    // °C per % of the fan power
  Single RisePerPercent = 0;  // °C per % of loss share
  std::array<Single, 6> PartRise{};  // °C
  bool FanRisesValid = false;
  Single SupplyFanRise = 0, ExhaustFanRise = 0;  // °C
  Single SensorRise = 0;                         // °C
  // The motor's loss shown apart from the air stream (its motor outside the duct), and with the
  // reversed heat flow (its efficiency outside 0..100).
  bool SupplyMotorApart = false, ExhaustMotorApart = false;
  bool SupplyMotorReversed = false, ExhaustMotorReversed = false;
};

// Error 9 for a user day outside 1..2.
CAVLossFigures CalcCAVLossFigures(Integer d);

// The print form of the ventilation-loss sheet, kept for the run: the twin of the ventilation
// dialog's diagram filled from a user day's stored settings.
class PrintCAVLoss {
 public:
  // Fills the page for user day d (1 or 2) from a fresh design, so nothing of an earlier fill
  // stays; error 9, nothing drawn, for another day.
  void PRI(Integer d);
  // Whether both user days give the same page: every input of the figures exactly equal.
  static bool Equal();
  // Takes one value and does nothing.
  void SetMe(Integer /*x*/) {}
  const CavLossDiagram& Page() const { return page_; }

 private:
  CavLossDiagram page_ = CavLossTwinDesign();
};
PrintCAVLoss& VentilationLossPage();

}  // namespace qn7
