/*
 * Evaluates the fitted solar curves of a direction and kind at an outdoor temperature. The
 * temperature is shifted to the curves' centre, CurvePolynomial gives the stored value, and
 * SolarValue converts the unit and applies the storage factor. A hook, when one is set, replaces
 * the curves altogether. SetSolarStorageScales fills the scales that the storage factor reads, so
 * it has to run after the coefficients, class hours and storage factors are in the tables and
 * before values are taken from the curves.
 */
#include "model/envelope/solar_factor_for_direction.h"

#include "runtime/convert.h"
#include "runtime/hot_inline.h"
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

// The curve of a kind and direction in its stored unit at t, degrees from the curves' centre:
// the polynomial inside the fitted range, the fixed values outside it.
QN7_HOT inline double CurvePolynomial(const ClimateTables& climate, Integer direction, Integer kind, double t,
                                      int set) {
  const SolarCoefficients& k = climate.Kv_SolarCoef;
  // The curve's nine values, index -4..4, lie a fixed stride apart: one checked index reaches all.
  const std::size_t stride = SolarCoefficients::Index(1, 1, 0, -3) - SolarCoefficients::Index(1, 1, 0, -4);
  const Single* curve = &k.cells[SolarCoefficients::Index(set, kind, direction, -4)];
  auto c = [curve, stride](int index) { return curve[static_cast<std::size_t>(index + 4) * stride]; };
  // Index -4 and -2 hold the lower and upper end of the fitted range, -3 and -1 the values used
  // below and above it, and 0..4 the coefficients by power. A temperature exactly on an end still
  // uses the polynomial.
  if (t < c(-4)) return c(-3);
  if (t > c(-2)) return c(-1);
  return c(0) + c(1) * t + c(2) * t * t + c(3) * t * t * t + c(4) * t * t * t * t;
}

// The storage's move of both curves towards the centre temperature, when the building has one.
struct StorageMove {
  bool on = false;
  Single factor = 1.0f;
};

// What the move of a direction reads whatever the temperature.
struct StorageMoveCurve {
  bool on = false;
  double f = 0.0;
  double centre = 0.0;
  double scale = 1.0;
  // The factor falls with the square of the distance from the centre, equally on both sides. With
  // f = 2, centre 10 and outdoor temperature 20 it is 1 - 100 * 2 / 1000 = 0.8 before the scale; a
  // scale of 1.25 brings it to 1.
  Single At(Single outdoorTemp) const {
    const double dt = static_cast<double>(outdoorTemp) - centre;
    return static_cast<Single>((1.0 - dt * dt * f / 1000.0) * scale);
  }
};

QN7_HOT inline StorageMoveCurve StorageMoveCurveOf(Integer direction) {
  const RunTables& run = runTables();
  const Single f = run.Pv_SolStorageFac.at(run.Kv_SizeGroup, direction);
  StorageMoveCurve m;
  // A factor of 0.0001 or less counts as no storage. SetSolarStorageScales uses the same limit,
  // and the two must agree.
  if (f > 0.0001f) {
    m.on = true;
    m.f = f;
    m.centre = run.Kv_SolarTempRange.at(0);
    const Single scale = run.Kv_SolarStorageScale.at(direction);
    // A scale that is not positive counts as 1, so a table not yet filled leaves the move unscaled
    // instead of wiping out the sun.
    m.scale = scale > 0.0f ? static_cast<double>(scale) : 1.0;
  }
  return m;
}

QN7_HOT inline StorageMove StorageMoveAt(Integer direction, Single outdoorTemp) {
  const StorageMoveCurve curve = StorageMoveCurveOf(direction);
  StorageMove m;
  if (curve.on) {
    m.on = true;
    m.factor = curve.At(outdoorTemp);
  }
  return m;
}

Single SolarValue(const ClimateTables& climate, double v, const StorageMove& m) {
  double result = v * kSolarCurveUnit;
  if (m.on) result *= static_cast<double>(m.factor);
  // Without SOLBELASTNING the result is 0 whatever the curve and the storage give.
  if (!climate.SOLBELASTNING) return 0.0f;
  return static_cast<Single>(result);
}

// Half the shift is taken off: a shift of 4 moves an outdoor temperature of 10 to 8. Only the
// curves use this temperature; the storage move takes the outdoor temperature unshifted.
double CurveTemperature(const ClimateTables& climate, Single outdoorTemp) {
  return static_cast<double>(outdoorTemp) - static_cast<double>(climate.Kv_SolarTempShift[0]) / 2.0;
}

Single SolarCurveValue(Integer set, Integer direction, Integer kind, Single outdoorTemp) {
  const ClimateTables& climate = climateTables();
  const double v = CurvePolynomial(climate, direction, kind, CurveTemperature(climate, outdoorTemp), set);
  return SolarValue(climate, v, StorageMoveAt(direction, outdoorTemp));
}

}  // namespace

// One hook for the whole program, empty until something is assigned through the reference.
SolarFactorForDirectionHook& solarFactorForDirectionHook() {
  static SolarFactorForDirectionHook hook;
  return hook;
}

Single GetSolarFactorForDirection(Integer direction, Integer kind, Single outdoorTemp) {
  return GetSolarFactorForDirectionOfSet(climateTables().Kv_SolarCoefSet, direction, kind, outdoorTemp);
}

Single GetSolarFactorForDirectionOfSet(Integer set, Integer direction, Integer kind, Single outdoorTemp) {
  // The hook is not told the set, so with a hook every set gives the same value. It is called
  // outside the try block, and its errors go to the caller.
  if (const auto& hook = solarFactorForDirectionHook()) return hook(direction, kind, outdoorTemp);
  try {
    return SolarCurveValue(set, direction, kind, outdoorTemp);
  } catch (const RuntimeError& e) {
    const Language& texts = popt().Language();
    MsgBox(e.Description() + "\n" + texts.Strings(kComponentText) + CStr(static_cast<Long>(kind)) + "\n" +
               "vstreck=" + CStr(static_cast<Long>(direction)),
           vbAbortRetryIgnore + vbExclamation, texts.Strings(kCurveErrorTitle));
    return 0.0f;
  }
}

// Values from GetSolarFactorForDirection already contain this factor when they come from the
// curves, so it must not be applied to them again.
Single SolarStorageMoveFactor(Integer direction, Single outdoorTemp) {
  const StorageMove m = StorageMoveAt(direction, outdoorTemp);
  return m.on ? m.factor : 1.0f;
}

void SolarStorageMoveFactors(Integer direction, const Single* outdoorTemps, int n, Single* factors) {
  // The tables are read once for the direction, not once per temperature. `factors` needs room for
  // n values; with n of 0 nothing is written.
  const StorageMoveCurve curve = StorageMoveCurveOf(direction);
  for (int i = 0; i < n; ++i) factors[i] = curve.on ? curve.At(outdoorTemps[i]) : 1.0f;
}

// Chooses each scale so that the storage moves sun between temperatures without changing its total
// over the class hours. Two classes with 100 of sun each and factors 1.0 and 0.6 give bare 200 and
// moved 160, hence a scale of 1.25. The curve unit is left out because it cancels in the quotient.
void SetSolarStorageScales() {
  RunTables& run = runTables();
  // Reset first, so that directions skipped below, or all of them when a hook is set, stay at 1.
  for (int d = 0; d < SolarStorageFactorTable::kDirections; ++d) run.Kv_SolarStorageScale.at(d) = 1.0f;
  if (solarFactorForDirectionHook()) return;
  const ClimateTables& climate = climateTables();
  const int set = climate.Kv_SolarCoefSet;
  const Single centre = run.Kv_SolarTempRange.at(0);
  for (int d = 0; d <= 4; ++d) {
    const double f = run.Pv_SolStorageFac.at(run.Kv_SizeGroup, d);
    if (!(f > 0.0001)) continue;
    double bare = 0.0;
    double moved = 0.0;
    try {
      for (int c = kClassMin; c <= kClassMax; ++c) {
        const double hours = static_cast<double>(run.Kv_ClimateHours.at(1, 1, c)) + run.Kv_ClimateHours.at(2, 1, c);
        if (!(hours > 0.0)) continue;
        // Classes are half degrees: class 21 stands for 10.5.
        const Single T = static_cast<Single>(c) / 2.0f;
        const double t = CurveTemperature(climate, T);
        const double sun = hours * (CurvePolynomial(climate, d, 1, t, set) + CurvePolynomial(climate, d, 2, t, set));
        const double dt = static_cast<double>(T) - static_cast<double>(centre);
        bare += sun;
        // The same expression as in StorageMoveCurve::At, without the scale. If one changes, the
        // other must follow, or the total is no longer kept.
        moved += sun * (1.0 - dt * dt * f / 1000.0);
      }
    } catch (const RuntimeError&) {
      continue;  // the curves report their own error where the run reads them
    }
    // Without sun, or when the moved sum is not positive, no usable quotient exists and the scale
    // stays 1.
    if (bare > 0.0 && moved > 0.0) run.Kv_SolarStorageScale.at(d) = static_cast<Single>(bare / moved);
  }
}

// The sum of both kinds from set 1, whatever set is chosen, and without the storage move. An error
// gives 0 with no message box.
Single BareSolarCurve(Integer direction, Single outdoorTemp) {
  if (const auto& hook = solarFactorForDirectionHook()) return hook(direction, 1, outdoorTemp) + hook(direction, 2, outdoorTemp);
  constexpr Integer kBareSet = 1;
  try {
    const ClimateTables& climate = climateTables();
    const double t = CurveTemperature(climate, outdoorTemp);
    const double v = CurvePolynomial(climate, direction, 1, t, kBareSet) + CurvePolynomial(climate, direction, 2, t, kBareSet);
    return SolarValue(climate, v, StorageMove{});
  } catch (const RuntimeError&) {
    return 0.0f;
  }
}

void GetSolarFactorsForDirection(Integer direction, Single outdoorTemp, Single& direct, Single& diffuse) {
  if (!solarFactorForDirectionHook()) {
    try {
      // Both kinds share one temperature and one storage move, which saves the second lookup. The
      // results are assigned only after the table reads have succeeded, so an error leaves both
      // outputs for the calls below to fill.
      const ClimateTables& climate = climateTables();
      const double t = CurveTemperature(climate, outdoorTemp);
      const double v1 = CurvePolynomial(climate, direction, 1, t, climate.Kv_SolarCoefSet);
      const double v2 = CurvePolynomial(climate, direction, 2, t, climate.Kv_SolarCoefSet);
      const StorageMove m = StorageMoveAt(direction, outdoorTemp);
      direct = SolarValue(climate, v1, m);
      diffuse = SolarValue(climate, v2, m);
      return;
    } catch (const RuntimeError&) {
      // Each curve on its own, with its own box.
    }
  }
  // Reached with a hook or after an error. Each kind is then taken separately, so a fault in one
  // curve does not cost the other its value.
  direct = GetSolarFactorForDirection(direction, 1, outdoorTemp);
  diffuse = GetSolarFactorForDirection(direction, 2, outdoorTemp);
}

}  // namespace qn7
