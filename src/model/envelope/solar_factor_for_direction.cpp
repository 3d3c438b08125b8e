#include "model/envelope/solar_factor_for_direction.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/climate/solar_curve_unit.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kComponentText = 1743;
constexpr Integer kCurveErrorTitle = 1745;

Single SolarCurveValue(Integer direction, Integer kind, Single outdoorTemp) {
  const ClimateTables& climate = climateTables();
  const int set = climate.Kv_SolarCoefSet;
  const SolarCoefficients& k = climate.Kv_SolarCoef;
  const double t = static_cast<double>(outdoorTemp) - static_cast<double>(climate.Kv_SolarTempShift[0]) / 2.0;
  // The curve's nine values, index -4..4, lie a fixed stride apart: one checked index reaches all.
  const std::size_t stride = SolarCoefficients::Index(1, 1, 0, -3) - SolarCoefficients::Index(1, 1, 0, -4);
  const Single* curve = &k.cells[SolarCoefficients::Index(set, kind, direction, -4)];
  auto c = [curve, stride](int index) { return curve[static_cast<std::size_t>(index + 4) * stride]; };
  double v;
  if (t < c(-4)) {
    v = c(-3);
  } else if (t > c(-2)) {
    v = c(-1);
  } else {
    v = c(0) + c(1) * t + c(2) * t * t + c(3) * t * t * t + c(4) * t * t * t * t;
  }
  const RunTables& run = runTables();
  const Single f = run.Pv_SolStorageFac.at(run.Kv_SizeGroup, direction);
  double result = v * kSolarCurveUnit;
  if (f > 0.0001f) {
    const double dt = static_cast<double>(outdoorTemp) - static_cast<double>(run.Kv_SolarTempRange.at(0));
    const auto move = static_cast<Single>(1.0 - dt * dt * static_cast<double>(f) / 1000.0);
    result *= static_cast<double>(move);
  }
  if (!climate.SOLBELASTNING) return 0.0f;
  return static_cast<Single>(result);
}

}  // namespace

SolarFactorForDirectionHook& solarFactorForDirectionHook() {
  static SolarFactorForDirectionHook hook;
  return hook;
}

Single GetSolarFactorForDirection(Integer direction, Integer kind, Single outdoorTemp) {
  if (const auto& hook = solarFactorForDirectionHook()) return hook(direction, kind, outdoorTemp);
  try {
    return SolarCurveValue(direction, kind, outdoorTemp);
  } catch (const RuntimeError& e) {
    const Language& texts = popt().Language();
    MsgBox(e.Description() + "\n" + texts.Strings(kComponentText) + CStr(static_cast<Long>(kind)) + "\n" +
               "vstreck=" + CStr(static_cast<Long>(direction)),
           vbAbortRetryIgnore + vbExclamation, texts.Strings(kCurveErrorTitle));
    return 0.0f;
  }
}

}  // namespace qn7
