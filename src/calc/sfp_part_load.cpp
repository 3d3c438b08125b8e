#include "calc/sfp_part_load.h"

#include <cmath>
#include <string>

#include "common/numeric_helpers.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

constexpr Integer kVariableAirVolume = 2;
constexpr double kSpeedExponent = 1.5;
constexpr double kVaneExponent = 1.0;
// Below a quarter of the design flow a fan of typical efficiency gains a loss that grows
// fourfold for every further 6 % of the design flow.
constexpr double kLowFlowShare = 0.25;
constexpr double kLowFlowStepPercent = 6.0;
constexpr double kLowFlowCeiling = 10000.0;

double Power(double base, double exponent) { return std::exp(exponent * std::log(base)); }

// Between the break flow and the design flow the SFP rises from Smin to S; it never falls
// below Smin, also when the break flow lies above the design flow (a ratio below 0, whose power
// is undefined).
double RiseAboveMinimum(double S, double Q, double q, double qb, double Smin, double exponent) {
  if (!(q > qb && Q != qb && S > Smin)) return Smin;
  const double d = (q - qb) / (Q - qb);
  if (d <= 0.0) return Smin;
  return (S - Smin) * Power(d, exponent) + Smin;
}

double LowFlowAddition(double S, double Q, double q, double Smin) {
  const Single c = static_cast<Single>(kLowFlowShare * Q);
  if (q > c) return 0.0;
  const Single v = static_cast<Single>((c - q) * 100.0 / Q / kLowFlowStepPercent);
  double e = S * std::pow(4.0, static_cast<double>(v)) / 100.0;
  if (!(e < Smin)) e = Smin;
  if (!(e < kLowFlowCeiling)) e = kLowFlowCeiling;
  return e;
}

}  // namespace

Single GetSFP_foraflow(Integer curveType, Integer system, Single S, Integer speedControl, Single Q, Single q,
                       Single qb, Single Smin) {
  if (q <= 0.0f || Q <= 0.0f) return S;
  const double s = S, dq = q, dQ = Q, dqb = qb, smin = Smin;
  double result = s;
  switch (curveType) {
    case kSfpStandard:
      if (system == kVariableAirVolume)
        result = s * Power(dq / dQ, speedControl == 1 ? kSpeedExponent : kVaneExponent);
      break;
    case kSfpLinear:
      result = InterpolateWithinRange(dq, dqb, dQ, smin, s);
      break;
    case kSfpSpeedWithMin:
      result = RiseAboveMinimum(s, dQ, dq, dqb, smin, kSpeedExponent);
      break;
    case kSfpVanesWithMin:
      result = RiseAboveMinimum(s, dQ, dq, dqb, smin, kVaneExponent);
      break;
    case kSfpSpeedTypical:
      result = s * Power(dq / dQ, kSpeedExponent) + LowFlowAddition(s, dQ, dq, smin);
      break;
    case kSfpVanesTypical:
      result = s * Power(dq / dQ, kVaneExponent) + LowFlowAddition(s, dQ, dq, smin);
      break;
    case kSfpConstant:
      break;
    default:
      MsgBox("Cant handle index in rutine GetSFP_foraflow index=" + std::to_string(curveType), vbOKOnly);
      break;
  }
  return static_cast<Single>(result);
}

}  // namespace qn7
