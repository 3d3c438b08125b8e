// One production unit's calculation for one outdoor-temperature class: what was asked of it,
// what it delivered, the fuel it used and, for a heat pump, the heat drawn from its source; with
// running maxima over the run. Runs for every unit, class and user day: no allocation.
#include <cmath>
#include <limits>

#include "common/numeric_helpers.h"
#include "common/runtime/convert.h"
#include "common/value_functions.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

// The smallest magnitude of the divisor from delivered heat to fuel amount.
constexpr Single kCalcSmallestDivisor = 1e-7f;
// Below this magnitude a fuel amount gives no delivered-to-fuel ratio.
constexpr Single kCalcNoFuelRatio = 1e-5f;

}  // namespace

void PrimärEnergiUnits::CalcForTemp(Primärenergi* Owner, Integer T, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                    DemandMatrix& FuelAmount, Single /*SpareValue*/, Single& SolarSurplus) {
  const bool served[4] = {false, DoRad != 0, DoVent != 0, DoWater != 0};

  if (LimetedSourcePower == 1)
    LimetedSourcePowerValue = static_cast<Single>(InterpolateLinear(static_cast<Single>(T) / 2.0f, -10.0f, 10.0f,
                                                                    LimetedSourcePowerValue_v, LimetedSourcePowerValue_s));
  CheckSubscript(T, kClassMin, kClassMax);
  for (int q = 1; q <= 5; ++q)
    for (int p = 0; p <= 2; ++p)
      for (int k = 0; k <= 3; ++k) DayPower(q, p, k, T) = 0.0f;

  Single NeedTotal = 0.0f;
  for (int p = 1; p <= 2; ++p) {
    for (int k = 1; k <= 3; ++k) {
      DayPower(1, p, k, T) = NeedLeft(p, k);
      if (served[k]) {
        NeedTotal += NeedLeft(p, k);
        if (NeedLeft(p, k) > PowerMax(1, p, k)) PowerMax(1, p, k) = NeedLeft(p, k);
      }
      HeatGiven(p, k) = 0.0f;
    }
    DayPower(1, p, 0, T) = DayPower(1, p, 1, T) + DayPower(1, p, 2, T) + DayPower(1, p, 3, T);
  }
  // Part 0 of a power table is the larger part, not the sum.
  for (int k = 0; k <= 3; ++k) DayPower(1, 0, k, T) = MaxSingle(DayPower(1, 1, k, T), DayPower(1, 2, k, T));

  if (NeedTotal == 0.0f) {
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 3; ++k) FuelAmount(p, k) = 0.0f;
  } else {
    Single EnergyDivisor = Efficiency * Energy;
    if (std::fabs(EnergyDivisor) < kCalcSmallestDivisor) EnergyDivisor = kCalcSmallestDivisor;
    switch (Heater_TypeNr) {
      case 0:
      case 1:
        Distrub(Limited, LimitedPower, NeedTotal, EnergyDivisor, LimitedPower / NeedTotal, Prior, NeedLeft, HeatGiven,
                FuelAmount);
        break;
      default:  // takes nothing
        break;
    }
  }

  for (int p = 1; p <= 2; ++p) {
    DayPower(2, p, 0, T) = 0.0f;
    DayPower(3, p, 0, T) = 0.0f;
    DayPower(4, p, 0, T) = 0.0f;
    for (int k = 1; k <= 3; ++k) {
      if (HeatGiven(p, k) > PowerMax(2, p, k)) PowerMax(2, p, k) = HeatGiven(p, k);
      if (FuelAmount(p, k) > PowerMax(3, p, k)) PowerMax(3, p, k) = FuelAmount(p, k);
      DayPower(2, p, k, T) = HeatGiven(p, k);
      DayPower(3, p, k, T) = FuelAmount(p, k);
      DayPower(4, p, k, T) = std::fabs(FuelAmount(p, k)) < kCalcNoFuelRatio ? 0.0f : HeatGiven(p, k) / FuelAmount(p, k);
      DayPower(2, p, 0, T) += HeatGiven(p, k);
      DayPower(3, p, 0, T) += FuelAmount(p, k);
    }
    DayPower(4, p, 0, T) =
        std::fabs(DayPower(3, p, 0, T)) < kCalcNoFuelRatio ? 0.0f : DayPower(2, p, 0, T) / DayPower(3, p, 0, T);
  }
  for (int k = 0; k <= 3; ++k)
    for (int q = 2; q <= 4; ++q) DayPower(q, 0, k, T) = MaxSingle(DayPower(q, 1, k, T), DayPower(q, 2, k, T));
  for (int p = 0; p <= 2; ++p)
    for (int k = 0; k <= 3; ++k)
      if (!(MaxPower_Tot(p, k) >= DayPower(3, p, k, T))) MaxPower_Tot(p, k) = DayPower(3, p, k, T);

  if (Fuel.nr == 3) {
    Heater_is_electric = true;
    Primärenergi* supply = Owner != nullptr ? Owner : MyPrimEnergy();
    for (int p = 1; p <= 2; ++p) {
      const Single electric = DayPower(3, p, 0, T);
      // Solar-cell electricity of the class is used up by the electric units in priority order.
      if (supply != nullptr && supply->IncludeSolarcell == 1 && supply->MaxPower_Electric_Acc(p) > 0.0f) {
        const Single left = supply->MaxPower_Electric_Acc(p) - electric;
        supply->MaxPower_Electric_Acc(p) = left > 0.0f ? left : 0.0f;
      }
      if (electric > MaxPower_Electric(0)) MaxPower_Electric(0) = electric;
      if (electric > MaxPower_Electric(p)) MaxPower_Electric(p) = electric;
    }
  }
}

void PrimärEnergiUnits::CalcForTempx(Primärenergi* Owner, Integer T, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                     DemandMatrix& FuelAmount, Single SpareValue, Single& SolarSurplus) {
  CalcForTemp(Owner, T, NeedLeft, HeatGiven, FuelAmount, SpareValue, SolarSurplus);
}

void PrimärEnergiUnits::start(Integer K) {
  CheckSubscript(K, 0, 4);
  for (int p = 1; p <= 2; ++p) {
    LimetedSourceHeatPowerValue_n(p, K) =
        LimetedSourcePower == 1
            ? static_cast<Single>(InterpolateLinear(static_cast<Single>(K) / 2.0f, LimetedSourceHeatPowerValue_Def_n(p, 1),
                                                    LimetedSourceHeatPowerValue_Def_n(p, 2),
                                                    LimetedSourceHeatPowerValue_Def_n(p, 3),
                                                    LimetedSourceHeatPowerValue_Def_n(p, 4)))
            : std::numeric_limits<Single>::infinity();
  }
}

}  // namespace qn7
