// The supply-temperature curves of the radiator and ventilation circuits, the hot-water circuit's
// fixed temperatures, and the look-up of a unit's power and efficiency curve.
#include <algorithm>
#include <array>

#include "runtime/runtime_error.h"
#include "model/supply/heat_supply.h"

namespace qn7 {

namespace {

// The outdoor temperature of a unit's curve limit that stands for "no limit".
constexpr Single kOpenLimit = 1e10f;
// Key for the efficiency look-up of hot water. It is fixed, and does not follow FrWaterFram.
constexpr Single kHotWaterKeyTemp = 60.0f;  // degC

// breakPoints counts the points between the two ends and may be 0. A nonzero lowConst or highConst
// holds the end point's values beyond that end; zero lets the line run on.
struct CurveSettings {
  Integer breakPoints;
  Integer lowConst;
  Integer highConst;
};

// A curve's supply and return at an outdoor temperature. Point 0 is the coldest point, 1..n the
// break points, -1 the warmest.
void CurveAt(const Primärenergi::Curve& curve, const CurveSettings& s, Single x, Single& supply, Single& ret) {
  const Integer n = s.breakPoints;
  const auto T = [&](Integer i) { return curve.at(1, i); };
  const auto S = [&](Integer i) { return curve.at(2, i); };
  const auto R = [&](Integer i) { return curve.at(3, i); };
  const auto line = [&](Integer a, Integer b) {
    supply = Primärenergi::ExtraP(x, T(a), T(b), S(a), S(b));
    ret = Primärenergi::ExtraP(x, T(a), T(b), R(a), R(b));
  };
  if (x < T(0)) {
    if (s.lowConst != 0) {
      supply = S(0);
      ret = R(0);
    } else {
      // Without break points the slope comes from the two ends alone.
      const Integer c = n > 0 ? 1 : -1;
      supply = Primärenergi::ExtraP(x, T(0), T(c), S(0), S(c));
      ret = Primärenergi::ExtraP(x, T(0), T(c), R(0), R(c));
    }
    return;
  }
  if (x > T(-1)) {
    if (s.highConst != 0) {
      supply = S(-1);
      ret = R(-1);
    } else {
      // Above the curve the line runs through point 1 (not the last break point) and the warmest.
      line(n > 0 ? 1 : 0, -1);
    }
    return;
  }
  bool onPoint = false;
  // Where several points share x, supply and return each take their own lowest value: supplies of
  // 55 and 50 at the same temperature give 50. Returning here also keeps x strictly between two
  // points below, so the line never gets two equal temperatures.
  for (Integer i = -1; i <= n; ++i) {
    if (x != T(i)) continue;
    supply = onPoint ? std::min(supply, S(i)) : S(i);
    ret = onPoint ? std::min(ret, R(i)) : R(i);
    onPoint = true;
  }
  if (onPoint) return;
  // Needs break points in rising order. With points 1 and 2 at -5 and 5, x = 0 stops at j = 1 and
  // uses points 1 and 2; x = 10 stops at j = 2 and uses point 2 and the warmest.
  Integer j = 0;
  while (j < n && x > T(j + 1)) ++j;
  line(j, j < n ? j + 1 : -1);
}

}  // namespace

// Equal X values give the marker -999 even when Y1 equals Y2, so callers must rule them out or
// test for it. From (-20, 60) to (20, 20), X = 0 gives 60 + 20 * (-40) / 40 = 40.
Single Primärenergi::ExtraP(Single X, Single X1, Single X2, Single Y1, Single Y2) {
  if (X1 == X2) return kNoTemperatureLimit;
  if (Y1 == Y2) return Y1;
  // The same line, anchored at the nearer end; no clamping.
  if (X > X2) return Y2 + (X - X2) * (Y2 - Y1) / (X2 - X1);
  return Y1 + (X - X1) * (Y2 - Y1) / (X2 - X1);
}

void Primärenergi::FindFramRadTemp(Single OutTemp, Single& Supply, Single& Return) const {
  CurveAt(FrRadCurv, {FrRadCurvFrBryt, FrRadCurvLowConst, FrRadCurvHighConst}, OutTemp, Supply, Return);
}

void Primärenergi::FindFramVentTemp(Single OutTemp, Single& Supply, Single& Return) const {
  CurveAt(FrVentCurv, {FrVentCurvFrBryt, FrVentCurvLowConst, FrVentCurvHighConst}, OutTemp, Supply, Return);
}

void Primärenergi::FindFramWaterTemp(Single /*OutTemp*/, Single& Supply, Single& Return) const {
  Supply = FrWaterFram;
  Return = FrWaterRetur;
}

// With set points the unit follows a curve through them; without, its two limits alone decide.
// Outside a limit that is set, the power is 0.
void Primärenergi::FindTemp(Single Temp, const PrimärEnergiUnits& unit, Single& Power, Single& Effi) {
  const bool lowSet = unit.MinTempE != kNoTemperatureLimit;
  const bool highSet = unit.MaxTempE != kNoTemperatureLimit;
  const Integer n = unit.NrOfSetPointE;
  if (n != 0) {
    if (n < -1 || n > PrimärEnergiUnits::kMaxCurvePoints) Raise(Err::SubscriptOutOfRange);
    // Points 0..n + 1: the low limit, the set points, the high limit.
    struct Point {
      Single temp, power, effi;
    };
    std::array<Point, PrimärEnergiUnits::kMaxCurvePoints + 2> p{};
    // An open end lies so far out that the line towards it is practically flat: with MinPower 0
    // and a first set point of power 8 at 5 degrees, -10 degrees still gives about 8.
    p[0] = {lowSet ? unit.MinTempE : -kOpenLimit, unit.MinPower, unit.MinEffi};
    for (Integer i = 1; i <= n; ++i) p[i] = {unit.TempE.at(i), unit.POwer.at(i), unit.Effi.at(i)};
    p[n + 1] = {highSet ? unit.MaxTempE : kOpenLimit, unit.MaxPower, unit.MaxEffi};
    if (Temp < p[0].temp || Temp > p[n + 1].temp) {
      Power = 0.0f;
      Effi = unit.MinEffi;
      return;
    }
    // Power and efficiency take their minimum separately, so at a shared temperature they may come
    // from different points.
    bool onPoint = false;
    for (Integer i = 0; i <= n + 1; ++i) {
      if (Temp != p[i].temp) continue;
      Power = onPoint ? std::min(Power, p[i].power) : p[i].power;
      Effi = onPoint ? std::min(Effi, p[i].effi) : p[i].effi;
      onPoint = true;
    }
    if (onPoint) return;
    // j climbs from the low end and k descends from the high end until they enclose Temp. For
    // temperatures -10, 0, 10, 20 and Temp 5, j stops at 1 and k at 2.
    Integer j = 0;
    while (j < n && Temp > p[j + 1].temp) ++j;
    Integer k = n + 1;
    while (k > 0 && Temp < p[k - 1].temp) --k;
    Power = ExtraP(Temp, p[j].temp, p[k].temp, p[j].power, p[k].power);
    Effi = ExtraP(Temp, p[j].temp, p[k].temp, p[j].effi, p[k].effi);
    return;
  }
  // The tests for being outside a limit must come before the single-limit case, which does not
  // check the range itself.
  if (!lowSet && !highSet) {
    Power = unit.MinPower;
    Effi = unit.MinEffi;
  } else if (highSet && Temp > unit.MaxTempE) {
    Power = 0.0f;
    Effi = unit.MaxEffi;
  } else if (lowSet && Temp < unit.MinTempE) {
    Power = 0.0f;
    Effi = unit.MinEffi;
  } else if (lowSet != highSet) {
    const bool atHigh = highSet && Temp == unit.MaxTempE;
    Power = atHigh ? unit.MaxPower : unit.MinPower;
    Effi = atHigh ? unit.MaxEffi : unit.MinEffi;
  } else if (Temp > unit.MinTempE && Temp < unit.MaxTempE) {
    Power = ExtraP(Temp, unit.MinTempE, unit.MaxTempE, unit.MinPower, unit.MaxPower);
    Effi = ExtraP(Temp, unit.MinTempE, unit.MaxTempE, unit.MinEffi, unit.MaxEffi);
  } else {
    Power = unit.MinPower;
    Effi = unit.MinEffi;
  }
}

// Returns the efficiency; the power found with it is dropped.
Single Primärenergi::FindEffekt(Single Temp, const PrimärEnergiUnits& unit) {
  Single power = 0.0f;
  Single effi = 0.0f;
  FindTemp(Temp, unit, power, effi);
  return effi;
}

// PowerType 0 and 1 look the curve up by outdoor temperature, 2 by the supply temperature of the
// circuit. Any other PowerType, or an unknown Kind with type 2, leaves all three outputs
// untouched, so the caller must set them beforehand.
void Primärenergi::FindTempP(Single OutTemp, Integer Kind, const PrimärEnergiUnits& unit, Single& Power, Single& Effi,
                             Single& KeyTemp) const {
  if (unit.PowerType == 0 || unit.PowerType == 1) {
    FindTemp(OutTemp, unit, Power, Effi);
    KeyTemp = OutTemp;
    return;
  }
  if (unit.PowerType != 2) return;
  Single key = 0.0f;
  Single ret = 0.0f;
  // Kind is numbered differently from Consumer: here 0 is ventilation, 1 radiators and 2 hot
  // water.
  switch (Kind) {
    case 0:
      FindFramVentTemp(OutTemp, key, ret);
      break;
    case 1:
      FindFramRadTemp(OutTemp, key, ret);
      break;
    case 2:
      key = kHotWaterKeyTemp;
      break;
    default:
      return;
  }
  FindTemp(key, unit, Power, Effi);
  KeyTemp = key;
}

// Index picks the curve's row: 1 temperature, 2 supply, 3 return. The result is 0 wherever the
// curve is not held constant, including between its ends.
Single Primärenergi::DrawFramledning(Single OutTemp, Integer Index) const {
  if (OutTemp < FrRadCurv.at(1, 0) && FrRadCurvLowConst != 0) return FrRadCurv.at(Index, 0);
  if (OutTemp > FrRadCurv.at(1, -1) && FrRadCurvHighConst != 0) return FrRadCurv.at(Index, -1);
  return 0.0f;
}

}  // namespace qn7
