#include "calc/operativ_temp_calc.h"

#include <cmath>

#include "calc/solar_gains.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"

namespace qn7 {

namespace {

// The inner surface resistance, m2K/W, that the surface temperatures assume; the part of the
// surface resistances that a wall's U-value holds besides it.
constexpr double kOperativInnerResistance = 0.13;
constexpr double kOperativWallOtherResistance = 0.18;
// Above 40 degC a window gives off more of its heat inwards than the plain resistance says.
constexpr double kOperativWindowCap = 40.0;
constexpr double kOperativHotWindowResistance = 0.06;

double OperativWallSurface(double U, double indoor, double outdoor) {
  // The U-values are Singles: 1/0.18 arrives as 5.5555553, whose divisor is 2e-9, not 0.
  if (U == 0.0) return indoor;
  const double rest = 1.0 / U - kOperativWallOtherResistance;
  if (std::fabs(rest) < 1e-6) return indoor;
  return indoor - kOperativInnerResistance * (indoor - outdoor) / rest;
}

}  // namespace

double ArcTanDiv(double p, double q) {
  if (std::fabs(q) < 0.000001) return 1.5708;
  if (std::fabs(p) < 0.000001) return 0.0;
  return std::atan(std::fabs(p / q));
}

double Outdoortemperatur(Integer d, Integer c) {
  const double T = runTables().Kv_DayPartTemp.at(d, c);
  const double half = c / 2.0;
  const Single t = static_cast<Single>(half);
  if (T >= 0.0) return t > T ? half - 50.0 : T;
  return t < T ? half + 50.0 : T;
}

void calcangle(OperativTempCalcState& state, Integer d, Integer c, double x, double y, double reflectance) {
  const RunTables& run = runTables();
  const BalanceTables& balance = balanceTables();
  const BvInput& bv = Bv();
  auto& value = state.CurveValue;

  value.at(kClassTempCurve) = c / 2.0;
  // Slot d of the class's indoor temperatures: 1 the day part, 2 the night part.
  const double indoor = run.Lv_ClassIndoorTemp.at(run.USERDAY_I, d, c);
  value.at(kIndoorCurve) = indoor;

  state.PrevOutdoorTemp = value.at(kOutdoorCurve);
  double outdoor = Outdoortemperatur(d, c);
  // The mean of a class may jump below the coldest class's or above the warmest's; the curve
  // then climbs half a degree from the class before instead.
  const Integer lowest = balance.Kv_LowestUsedClass.at(0);
  if (c > lowest) {
    if (outdoor < Outdoortemperatur(d, lowest)) outdoor = state.PrevOutdoorTemp + 0.5;
    if (outdoor > Outdoortemperatur(d, balance.Kv_HighestUsedClass.at(0))) outdoor = state.PrevOutdoorTemp + 0.5;
  }
  value.at(kOutdoorCurve) = outdoor;

  // The plan: south plus west against north plus east gives the room's proportions, 1000 on the
  // longer side. South is the side x = L, east y = 0, west y = B, north x = 0.
  const double ratio =
      (bv.Bv_Wall.at(0, 0) + static_cast<double>(bv.Bv_Wall.at(2, 0))) /
      (static_cast<double>(bv.Bv_Wall.at(3, 0)) + bv.Bv_Wall.at(1, 0) + 0.0001);
  const double L = ratio > 1.0 ? 1000.0 : 1000.0 * ratio;
  const double B = ratio > 1.0 ? 1000.0 / ratio : 1000.0;
  const double a = L - x;
  const double b = B - y;
  double angle[4];
  angle[0] = 3.1416 - ArcTanDiv(a, y) - ArcTanDiv(a, b);
  angle[1] = 3.1416 - ArcTanDiv(y, x) - ArcTanDiv(y, a);
  angle[2] = 3.1416 - ArcTanDiv(b, a) - ArcTanDiv(b, x);
  angle[3] = 6.2832 - angle[0] - angle[1] - angle[2];

  // The solar term is the direction's solar value spread over the hours of the part of day.
  const double hours = d == 1 ? 10.0 : 14.0;
  double window[4];
  for (int k = 0; k < 4; ++k) {
    const double I = SolarRadiationOnSurface(d, static_cast<Integer>(k + 1), static_cast<Single>(outdoor));
    const double U = bv.Bv_Window.at(k, 2);
    const double g = bv.Bv_Window.at(k, 1);
    double t = indoor - kOperativInnerResistance * U * (indoor - outdoor) +
               (1.0 - g) * (1.0 - reflectance) * I * U * kOperativInnerResistance / hours;
    if (t > kOperativWindowCap)
      t = kOperativWindowCap + (t - kOperativWindowCap) * kOperativHotWindowResistance / kOperativInnerResistance;
    window[k] = t;
    value.at(5 + k) = t;
  }
  double wall[4];
  for (int k = 0; k < 4; ++k) {
    wall[k] = OperativWallSurface(bv.Bv_Wall.at(k, 2), indoor, outdoor);
    value.at(1 + k) = wall[k];
  }

  double radiant = 0.0;
  for (int k = 0; k < 4; ++k) {
    const double area = bv.Bv_Wall.at(k, 0);
    const double glass = bv.Bv_Window.at(k, 0);
    state.FacadeMean.at(k) = ((area - glass) * wall[k] + glass * window[k]) / (area + 0.0001);
    radiant += state.FacadeMean.at(k) * angle[k];
  }
  value.at(kOperativeCurve) = radiant / 4.0 / 3.1416 + indoor / 2.0;

  for (int n = 1; n <= kLastOperativTempCurve; ++n) state.CurveSeries.at(c, n) = value.at(n);
}

void StartOperativTempPass(OperativTempCalcState& state, Integer d, double reflectance) {
  for (int c = kClassMin; c <= 0; ++c) state.CurveSeries.at(c, kOutdoorCurve) = -9999.0;
  const Integer lowest = balanceTables().Kv_LowestUsedClass.at(0);
  calcangle(state, d, lowest, 500.0, 500.0, reflectance);
  calcangle(state, d, lowest, 500.0, 500.0, reflectance);
}

}  // namespace qn7
