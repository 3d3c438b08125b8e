#include "printing/ventilation_loss_page.h"

#include <cmath>

#include "common/numeric_helpers.h"
#include "model/hvac/fan_heat_distribution.h"
#include "model/input/bv_input.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr Integer kVentLossExhaustOnly = 4;

}  // namespace

CAVLossFigures CalcCAVLossFigures(Integer d) {
  if (d < 1 || d > 2) throw RuntimeError(Err::SubscriptOutOfRange, "CalcCAVLossFigures");
  const BvInput& bv = Bv();
  CAVLossFigures f;
  f.SystemChoice = bv.Bv_Systemval[d];
  f.HeatRecovery = bv.Bv_Verkningsgrad[d];
  f.SupplyAirTempLow = bv.Bv_SupplyAirTemp_low[d];
  f.LowLimit = bv.Bv_InAirProtected[d];
  f.SFP = bv.Bv_Fantal[d];
  const auto cell = [&](int i, int k) { return bv.Bv_Details(d, i, k); };
  f.SupplyMotorEff = cell(3, 1);
  f.SupplyFanEff = cell(3, 2);
  f.SupplyFanPlace = cell(3, 3);
  f.SupplyMotorPlace = cell(3, 4);
  f.ExhaustMotorEff = cell(4, 1);
  f.ExhaustFanEff = cell(4, 2);
  f.ExhaustFanPlace = cell(4, 3);
  f.ExhaustMotorPlace = cell(4, 4);
  for (int k = 0; k < 3; ++k) {
    f.PartShare[static_cast<std::size_t>(k)] = cell(1, k + 1);
    f.PartShare[static_cast<std::size_t>(k + 3)] = cell(2, k + 1);
  }
  f.SensorShare = cell(5, 1);

  // The dialog's model: a motor heats its air stream when it sits in the duct, and a supply fan
  // after the heat exchanger puts its own losses into the supply duct.
  FanHeatInputs in;
  in.system = f.SystemChoice;
  in.supplyMotorEff = f.SupplyMotorEff;
  in.supplyFanEff = f.SupplyFanEff;
  in.exhaustMotorEff = f.ExhaustMotorEff;
  in.exhaustFanEff = f.ExhaustFanEff;
  in.supplyMotorInDuct = f.SupplyMotorPlace == 0;
  in.exhaustMotorInDuct = f.ExhaustMotorPlace == 0;
  in.supplyFanAfterHx = f.SupplyFanPlace == 1.0f;
  in.exhaustFanAfterHx = f.ExhaustFanPlace == 1.0f;
  for (std::size_t k = 0; k < 6; ++k) in.share[k] = f.PartShare[k];
  in.share[7] = f.SensorShare;
  in.SFP = f.SFP;
  const FanHeatDistribution shown = UpdateFanDetails(in);

  const bool exhaustOnly = f.SystemChoice == kVentLossExhaustOnly;
  const double q = f.SupplyFanEff * static_cast<double>(f.SupplyMotorEff) / 10000;
  const double m = f.ExhaustFanEff * static_cast<double>(f.ExhaustMotorEff) / 10000;
  const double exhaustLoss = in.exhaustMotorInDuct ? 1 - m : 1 - f.ExhaustFanEff / 100.0;
  if (exhaustOnly) {
    // The one fan's loss share stands where the supply fan's product would.
    f.SupplyEffProduct = static_cast<Single>(1 - m);
    f.FanLossShare = f.SupplyEffProduct;
    f.ExhaustEffProduct = 0;
    f.SupplyAirShare = 0;
    f.SupplyMotorLoss = 0;
    f.ExhaustMotorLoss = static_cast<Single>((1 - f.ExhaustMotorEff / 100.0) * f.SFP);
  } else {
    f.SupplyEffProduct = static_cast<Single>(q);
    f.ExhaustEffProduct = static_cast<Single>(m);
    f.FanLossShare = static_cast<Single>(1 - (m + q) / 2);
    f.SupplyAirShare = static_cast<Single>(in.supplyMotorInDuct ? 1 - q : 1 - f.SupplyFanEff / 100.0);
    f.SupplyMotorLoss = static_cast<Single>((1 - f.SupplyMotorEff / 100.0) * f.SFP / 2);
    f.ExhaustMotorLoss = static_cast<Single>((1 - f.ExhaustMotorEff / 100.0) * f.SFP / 2);
  }
  f.ExhaustAirShare = static_cast<Single>(exhaustLoss);
  f.SurroundShare = static_cast<Single>(shown.remainderShare);
  f.FanRiseScale = static_cast<Single>(FanAirTempRise(f.SFP, 0.01));
  f.RisePerPercent = static_cast<Single>((1 - static_cast<double>(f.FanLossShare)) * f.FanRiseScale);
  for (std::size_t k = 0; k < 6; ++k) f.PartRise[k] = static_cast<Single>(shown.positionRise[k]);
  f.FanRisesValid = std::abs(1 - static_cast<double>(f.SupplyEffProduct)) > 0.001;
  f.SupplyFanRise = static_cast<Single>(shown.supplyFanRise);
  f.ExhaustFanRise = static_cast<Single>(shown.exhaustFanRise);
  f.SensorRise = static_cast<Single>(shown.supplyAirTemp - in.sensorBaseTemp);
  f.SupplyMotorApart = shown.supplyMotorShown;
  f.ExhaustMotorApart = shown.exhaustMotorShown;
  f.SupplyMotorReversed = shown.supplyMotorOutOfRange;
  f.ExhaustMotorReversed = shown.exhaustMotorOutOfRange;
  return f;
}

}  // namespace qn7
