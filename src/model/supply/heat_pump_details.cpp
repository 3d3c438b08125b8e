// Heat-pump figures outside the yearly calculation: the COP at one outdoor temperature for the
// heat-pump test of the supply dialogs, and Carnot-based figures from the detail values in
// POwerR (3, 4 supply and 5, 6 source temperatures at the outdoor temperatures 9 and 10, 7 the
// smallest lift, 11 the efficiency factor).
#include <cmath>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "model/supply/production_unit.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

// Turns degrees Celsius into kelvins, which the Carnot ratio of supply temperature to lift needs.
constexpr double kHpKelvin = 273.0;

double HpDetailDivide(double a, double b) { return Divide(a, b); }

// The COP on the high and on the low circuit row at the unit's brine temperature.
void HpDetailCorners(PrimärEnergiUnits& u) {
  u.HeatCircTempMaxCOPRes =
      InterpolateLinear(u.BrineTemp, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircHigh, u.COPBrineHighHeatCircHigh);
  u.HeatCircTempMinCOPRes =
      InterpolateLinear(u.BrineTemp, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircLow, u.COPBrineHighHeatCircLow);
}

}  // namespace

// Leaves its results in COPres, not in COPResAll. Each path also sets the brine and circuit
// temperatures, and the limits apply without the 0.05 tolerance of the yearly calculation.
void PrimärEnergiUnits::CalcHeatPumpCOP(Single T) {
  if (T < OutdoorTempMin || T > OutdoorTempMax) {
    // The COPs are 0 here, yet the temperatures and corner values are still set, so none remain
    // from an earlier call.
    BrineTemp = BrineLowLimit;
    for (Integer k = 1; k <= 3; ++k) HeatCircTemp(k) = HeatCircTempMin(k);
    HpDetailCorners(*this);
    for (Integer k = 1; k <= 3; ++k) COPres(k) = 0.0f;
    return;
  }
  // Here the brine follows the COP table's own brine temperatures between the system points.
  BrineTemp = InterpolateLinear(T, OutdoorTempLow, OutdoorTempHigh, BrineLow, BrineHigh);
  if (BrineTemp < BrineLowLimit || BrineTemp > BrineHighLimit) {
    // The brine is moved to the limit it passed, and the corner values come straight from that
    // side of the table without interpolation.
    if (BrineLowLimit > BrineTemp) {
      HeatCircTempMaxCOPRes = COPBrineLowHeatCircHigh;
      HeatCircTempMinCOPRes = COPBrineLowHeatCircLow;
      BrineTemp = BrineLowLimit;
      for (Integer k = 1; k <= 3; ++k) HeatCircTemp(k) = HeatCircLowLimit;
    }
    if (BrineHighLimit < BrineTemp) {
      HeatCircTempMinCOPRes = COPBrineHighHeatCircLow;
      HeatCircTempMaxCOPRes = COPBrineHighHeatCircHigh;
      BrineTemp = BrineHighLimit;
      for (Integer k = 1; k <= 3; ++k) HeatCircTemp(k) = HeatCircHighLimit;
    }
    for (Integer k = 1; k <= 3; ++k) COPres(k) = 0.0f;
    return;
  }
  // Must come before the loop, which interpolates between the two corner values.
  HpDetailCorners(*this);
  for (Integer k = 1; k <= 3; ++k) {
    HeatCircTemp(k) =
        InterpolateLinear(T, OutdoorTempLow, OutdoorTempHigh, SysTempHeatCircLow(k), SysTempHeatCircHigh(k));
    if (HeatCircLowLimit <= HeatCircTemp(k) && HeatCircTemp(k) <= HeatCircHighLimit) {
      COPres(k) = InterpolateLinear(HeatCircTemp(k), HeatCircLow, HeatCircHigh, HeatCircTempMinCOPRes,
                                    HeatCircTempMaxCOPRes);
    } else {
      // The stored temperature is moved to the limit but the COP stays 0: with a limit of 55, a
      // circuit at 60 is kept as 55.
      if (HeatCircTemp(k) < HeatCircLowLimit) HeatCircTemp(k) = HeatCircLowLimit;
      if (HeatCircTemp(k) > HeatCircHighLimit) HeatCircTemp(k) = HeatCircHighLimit;
      COPres(k) = 0.0f;
    }
  }
}

// Divides SEffi by the Carnot figure and stores the quotient in POwerR(11), which GetHeatPumpVF
// needs beforehand. Supply 35 and source 0 give 308 / 35 = 8.8, so an SEffi of 4.4 gives 0.5.
Single PrimärEnergiUnits::GetHeatPumpDft() {
  const double supply = POwerR.at(3);
  const double minLift = POwerR.at(7);
  const double lift = supply - POwerR.at(5);
  double carnot;
  if (minLift == 0.0 && std::abs(lift) < 1e-12) {
    // Stands in for a division by zero when there is neither a lift nor a smallest lift.
    carnot = 1e12;
  } else if (std::abs(lift) < minLift) {
    // A lift of 3 with a smallest lift of 10 is counted as 10, which keeps the Carnot figure from
    // growing without bound.
    carnot = HpDetailDivide(supply + kHpKelvin, minLift);
  } else {
    carnot = HpDetailDivide(supply + kHpKelvin, lift);
  }
  POwerR.at(11) = static_cast<Single>(HpDetailDivide(SEffi, carnot));
  return POwerR.at(11);
}

// The reverse of GetHeatPumpDft at another outdoor temperature: it interpolates source and supply
// at x and multiplies the Carnot figure by the stored factor. At the temperature in POwerR(9) the
// example gives 8.8 * 0.5 = 4.4 again.
Single PrimärEnergiUnits::GetHeatPumpVF(Single x) const {
  const Single source = InterpolateOrAverage(x, POwerR.at(10), POwerR.at(9), POwerR.at(6), POwerR.at(5));
  const Single supply = InterpolateOrAverage(x, POwerR.at(10), POwerR.at(9), POwerR.at(4), POwerR.at(3));
  const double lift = static_cast<double>(supply) - source;
  const double minLift = POwerR.at(7);
  double carnot;
  if (std::abs(minLift) < 1e-12 && std::abs(lift) < 1e-12) {
    // The same large figure as in GetHeatPumpDft, so it cancels against a factor that was formed
    // with it.
    carnot = 1e12;
  } else if (lift < minLift) {  // the lift compared with its sign
    carnot = HpDetailDivide(supply + kHpKelvin, minLift);
  } else {
    carnot = HpDetailDivide(supply + kHpKelvin, lift);
  }
  return static_cast<Single>(carnot * POwerR.at(11));
}

// Forms the same quotient as GetHeatPumpDft from the caller's supply temperature and smallest
// lift, but does not store it. The gate only decides whether the result is 0; its size has no
// effect.
Single PrimärEnergiUnits::GetHeatPumpYearFactor(Single gate, Single /*unused*/, Single supplyTemp,
                                                Single minLift) const {
  if (std::abs(gate) < 1e-20f) return 0.0f;
  const double lift = static_cast<double>(supplyTemp) - POwerR.at(5);
  const double carnot = std::abs(lift) < minLift ? HpDetailDivide(supplyTemp + kHpKelvin, minLift)
                                                 : HpDetailDivide(supplyTemp + kHpKelvin, lift);
  return static_cast<Single>(HpDetailDivide(SEffi, carnot));
}

std::string HeatPumpPowerLimitCaption(bool heatAtHeatingFactor, Single heatingFactor) {
  constexpr Integer kCompressorLimitText = 9786, kHeatLimitText = 9787;
  const Language& texts = popt().Language();
  if (!heatAtHeatingFactor) return texts.Strings(kCompressorLimitText);
  // CStr writes the factor in the system's number format, so its decimal sign can differ between
  // systems.
  return Replace(texts.Strings(kHeatLimitText), "%1", CStr(heatingFactor));
}

// Brings a limit to compressor power. Type 0 is already one; type 1 is heat, so 12 at a factor of
// 4 gives 3. Other types give 0.
Single HeatPumpCompressorLimit(Integer limitType, Single limit, Single heatingFactor) {
  switch (limitType) {
    case 0:
      return limit;
    case 1:
      // The tiny addend prevents division by a factor of 0 and is lost in rounding for ordinary
      // factors.
      return limit / (heatingFactor + 1e-12f);
    default:
      return 0.0f;
  }
}

}  // namespace qn7
