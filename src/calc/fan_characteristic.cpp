#include "calc/fan_characteristic.h"

#include <cmath>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "common/value_functions.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr Integer kVariableAirVolumeSystem = 2;
constexpr Integer kNaturalDraught = 5;
constexpr Integer kEfficiencyCurveLow = 4;
constexpr Integer kEfficiencyCurveHigh = 5;
// Below this relative position the power curves would take the logarithm of 0.
constexpr Single kLeastPosition = 0.000001f;
// Below a quarter of the design flow a typical fan loses efficiency fast.
constexpr double kLowFlowRatio = 0.25;

// a^n as exp(n ln a); the classic logarithm refuses a value not above 0.
double PowerByLog(double a, double n) {
  if (!(a > 0.0)) Raise(Err::InvalidCall);
  return std::exp(n * std::log(a));
}

// Modes 1..3: from the break point (bf, bs) to the design point (xm, F).
Single BreakPointCurve(Integer mode, double x, double xm, double F, Single bf, Single bs) {
  if (x < bf) return CSng(Divide(bs * x, F));
  const Single top = CSng(xm - 0.1);
  if (x > top) return CSng(x);
  const Single s = CSng(Divide(x - bf, xm - bf));
  double e = s;
  if (mode == 2) e = PowerByLog(MaxSingle(s, kLeastPosition), 1.5);
  if (mode == 3) e = MaxSingle(s, kLeastPosition);
  const double sfp = bs + (F - bs) * e;
  return CSng(Divide(x * sfp, F));
}

// Modes 4 and 5: a typical fan efficiency, capped at the break point's relative SFP.
Single TypicalEfficiencyCurve(Integer mode, double x, double xm, double F, Single bs) {
  const Single r = CSng(Divide(x, xm));
  double z = PowerByLog(r, mode == 4 ? 2.5 : 2.0);
  if (r < kLowFlowRatio) z += PowerByLog(4.0, (25.0 - 100.0 * r) / 6.0) / 100.0;
  z = MinSingle(z, Divide(bs, F));
  return CSng(x * z);
}

}  // namespace

Single CharacteristicByMode(Integer Mode, Single x, Single xm, Single F, Single p) {
  const BvInput& bv = Bv();
  const Integer u = runTables().USERDAY_I;
  const Single breakFlow = bv.Bv_SFP_SV.at(u, 1), breakSfp = bv.Bv_SFP_SV.at(u, 2);
  switch (Mode) {
    case 1:
    case 2:
    case 3:
      return BreakPointCurve(Mode, x, xm, F, breakFlow, breakSfp);
    case 4:
    case 5:
      return TypicalEfficiencyCurve(Mode, x, xm, F, breakSfp);
    default:
      break;
  }
  if (bv.Bv_Systemval.at(u) != kVariableAirVolumeSystem) return x;
  double n = bv.Bv_FreqContr.at(u) != 0 ? 1.5 : 1.0;
  if (bv.Bv_UseAdvancedSystem.at(u) == 1) n = bv.Bv_SFP_Exponent.at(u);
  return CSng(p + (static_cast<double>(xm) - p) * PowerByLog(CSng(Divide(x, xm)), n));
}

Single FanPowerEquivalentFlow(Integer u, Single x, Single xm, Single p) {
  const BvInput& bv = Bv();
  // Natural draught moves the air without fans: no electricity and no fan heat, whatever the
  // stored fan figures say.
  if (bv.Bv_Systemval.at(u) == kNaturalDraught) return 0.0f;
  const Integer mode = bv.Bv_SFP_SVType.at(u, 0);
  const Single power = CharacteristicByMode(mode, x, xm, bv.Bv_Fantal.at(u), p);
  if (mode != kEfficiencyCurveLow && mode != kEfficiencyCurveHigh) return power > xm ? xm : power;
  if (power > CSng(10.0 * xm)) return CSng(Divide(static_cast<double>(bv.Bv_SFP_SV.at(u, 1)) * xm, bv.Bv_Fantal.at(u)));
  return power;
}

}  // namespace qn7
