#include "model/hvac/fan_heat_distribution.h"

#include <cmath>

#include "common/numeric_helpers.h"
#include "common/physical_constants.h"

namespace qn7 {

namespace {

constexpr Integer kExhaustOnlySystem = 4;

bool MotorEffOutOfRange(double eff) { return eff < 0.0 || eff > 100.0; }

}  // namespace

FanHeatDistribution UpdateFanDetails(const FanHeatInputs& in) {
  FanHeatDistribution out;
  const bool exhaustOnly = in.system == kExhaustOnlySystem;
  const double etaS = in.supplyFanEff * in.supplyMotorEff / 10000.0;
  const double etaE = in.exhaustFanEff * in.exhaustMotorEff / 10000.0;

  // lambda: the share of the fan power lost in the fans; sigma: the share of a fan's power that
  // heats the air at the fan itself.
  double lambda = 0.0;
  double sigmaS = 0.0;
  double sigmaE = 0.0;
  double etaSUsed = 0.0;
  double etaEUsed = 0.0;
  if (exhaustOnly) {
    lambda = 1.0 - etaE;
    sigmaE = in.exhaustMotorInDuct ? 1.0 - etaE : 1.0 - in.exhaustFanEff / 100.0;
    // The supply side stands in for the missing supply fan so that the fan formulas below
    // put all of the loss at the exhaust fan.
    etaSUsed = lambda;
    etaEUsed = 0.0;
  } else {
    lambda = 1.0 - (etaS + etaE) / 2.0;
    sigmaS = in.supplyMotorInDuct ? 1.0 - etaS : 1.0 - in.supplyFanEff / 100.0;
    sigmaE = in.exhaustMotorInDuct ? 1.0 - etaE : 1.0 - in.exhaustFanEff / 100.0;
    etaSUsed = etaS;
    etaEUsed = etaE;
    // Each fan draws half of the SFP.
    const double motorSFP = in.motorSFP.value_or(in.SFP);
    out.supplyMotorHeat = (1.0 - in.supplyMotorEff / 100.0) * motorSFP / 2.0;
    out.exhaustMotorHeat = (1.0 - in.exhaustMotorEff / 100.0) * motorSFP / 2.0;
    out.supplyMotorShown = !in.supplyMotorInDuct;
    out.exhaustMotorShown = !in.exhaustMotorInDuct;
    out.supplyMotorOutOfRange = out.supplyMotorShown && MotorEffOutOfRange(in.supplyMotorEff);
    out.exhaustMotorOutOfRange = out.exhaustMotorShown && MotorEffOutOfRange(in.exhaustMotorEff);
  }
  if (!out.supplyMotorShown) out.supplyMotorHeat = 0.0;
  if (!out.exhaustMotorShown) out.exhaustMotorHeat = 0.0;

  const auto& L = in.share;
  out.remainderShare = exhaustOnly ? 100.0 - L[3] : 100.0 - (L[0] + L[1] + L[2] + L[3] + L[4] + L[5]);

  // SFP in kW/(m³/s) is kJ/m³: k is the rise in °C per percent of the whole fan power, w per
  // percent of the share that reaches the air as pressure.
  const double k = FanAirTempRise(in.SFP, 0.01);
  const double w = k * (1.0 - lambda);
  for (std::size_t i = 0; i < 6; ++i) out.positionRise[i] = L[i] * w;
  // A supply fan after the heat exchanger adds its own losses at position 2.
  if (in.supplyFanAfterHx) out.positionRise[2] = (L[2] + 100.0 * sigmaS) * w;

  if (std::abs(1.0 - etaSUsed) > 0.001) {
    const double both = etaSUsed + etaEUsed;
    out.supplyFanRise =
        100.0 * k * lambda * SafeDivide(sigmaS, 1.0 - etaSUsed) * SafeDivide(etaEUsed, both);
    out.exhaustFanRise =
        100.0 * k * lambda * SafeDivide(sigmaE, 1.0 - etaEUsed) * SafeDivide(etaSUsed, both);
  }
  out.supplyAirTemp = in.sensorBaseTemp + L[7] * w;
  return out;
}

std::array<double, 6> SharesForSurroundings(Integer system, const std::array<double, 6>& share, double surroundings) {
  std::array<double, 6> out = share;
  if (system == kExhaustOnlySystem) {
    out[3] = 100.0 - surroundings;
    return out;
  }
  Single sum = 0.0f;
  for (double p : share) sum = static_cast<Single>(sum + p);
  // What the six lack to make 100 with the surroundings.
  const Single lack = static_cast<Single>(((1.0 - sum / 100.0) - surroundings / 100.0) * 100.0);
  const bool proportional = std::fabs(sum) >= 0.01f;
  for (std::size_t i = 0; i < 6; ++i)
    out[i] = proportional ? share[i] + (share[i] / sum) * lack : share[i] + lack / 6.0;
  return out;
}

}  // namespace qn7
