/*
 * Fits a leakage curve through the single test point, then reads it backwards at the chosen wind
 * pressure, alone and with the stack pressure added. Flows are carried in l/s whatever unit was
 * typed, and turned back only for the boxes. Steps that could leave the number range are followed
 * by a check that returns early, so valid is set only once the figures are finite.
 */
#include "model/envelope/air_change_calc.h"

#include <cmath>

namespace qn7 {

namespace {

constexpr double kFlowOffset = 0.00001;
constexpr double kValidLimit = 0.001;
constexpr double kStackPressure = 0.0435;  // Pa per m and K
constexpr double kHourFactor = 3.6;        // l/s to m³/h
constexpr double kExponent = 1.5;

double OneForZero(double v) { return v == 0.0 ? 1.0 : v; }

// Boxes 4 to 6 stay empty, and so does box 7 unless the caller passes a figure.
AirChangeResult AirChangeInvalid(std::optional<double> combinedChanges = std::nullopt) {
  AirChangeResult r;
  for (int i = 0; i <= 3; ++i) r.boxes[static_cast<std::size_t>(i)] = 0.0;
  r.boxes[7] = combinedChanges;
  return r;
}

}  // namespace

AirChangeResult AirChangeCalc(const AirChangeInputs& in) {
  const double pt = in.testPressure;
  const double F = in.flow;
  // Written as a negation so that NaN in either figure is rejected too.
  if (!(pt > kValidLimit && F + kFlowOffset > kValidLimit)) return AirChangeInvalid();
  const double Ae = OneForZero(in.envelopeArea);
  const double Af = OneForZero(in.floorArea);
  const double V = OneForZero(in.volume);
  const double pth = kStackPressure * in.height * in.tempDiff / 2.0;

  double pw = 0.0, k = 0.0;
  if (in.windOption[0]) {
    pw = 10.0, k = 2.0;
  } else if (in.windOption[1]) {
    pw = 5.0, k = 2.0;
  } else if (in.windOption[2]) {
    pw = in.ownWindPressure, k = 2.0;
  } else if (in.windOption[3]) {
    pw = pt, k = 1.0;
  }
  // k is still 0 only when no option was set; with several set, the first wins.
  if (k == 0.0) return AirChangeInvalid();

  double q = 0.0;
  switch (in.flowSort) {
    case 0:
      q = (F + kFlowOffset) * Ae;
      break;
    case 1:
      q = F / kHourFactor * Ae;
      break;
    case 2:
      q = F + kFlowOffset;
      break;
    case 3:
      q = F / kHourFactor;
      break;
    default:
      break;
  }
  const double qPow = std::pow(q, kExponent);
  // Stops NaN from a negative flow, overflow, and the zero an unknown flowSort leaves, before
  // dividing.
  if (!std::isfinite(qPow) || qPow == 0.0) return AirChangeInvalid();
  const double C = pt / qPow;
  // With 50 Pa at 100 l/s, C = 50 / 1000 = 0.05; 5 Pa then gives 100^(2/3) = 21.5, halved to 10.8
  // l/s.
  const double Qw = std::pow(pw / C, 1.0 / kExponent) / k;
  const double Qwt = std::pow((pw + pth) / C, 1.0 / kExponent) / k;
  const double changesW = kHourFactor * Qw / V;
  const double changesWt = kHourFactor * Qwt / V;
  if (!std::isfinite(changesW) || !std::isfinite(changesWt)) return AirChangeInvalid();

  const bool perHour = in.flowSort == 1 || in.flowSort == 3;
  const double unit = perHour ? kHourFactor : 1.0;
  // The order must match boxes 1 to 6, which are filled by position.
  const std::array<double, 6> flows{Qw / Ae * unit, Qw / Af * unit, Qw * unit, Qwt * unit, Qwt / Af * unit, Qwt / Ae * unit};
  for (double f : flows)
    if (!std::isfinite(f)) return AirChangeInvalid(changesWt);

  AirChangeResult r;
  r.valid = true;
  r.cubicMetresPerHour = perHour;
  r.boxes[0] = changesW;
  r.boxes[7] = changesWt;
  for (int i = 0; i < 6; ++i) r.boxes[static_cast<std::size_t>(i + 1)] = flows[static_cast<std::size_t>(i)];
  return r;
}

}  // namespace qn7
