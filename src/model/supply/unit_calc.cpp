// One production unit's calculation for one outdoor-temperature class: what was asked of it,
// what it delivered, the fuel it used and, for a heat pump, the heat drawn from its source; with
// running maxima over the run. Runs for every unit, class and user day: no allocation.
#include <algorithm>
#include <utility>
#include <cmath>
#include <limits>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "common/value_functions.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

// The smallest magnitude of the divisor from delivered heat to fuel amount.
constexpr Single kCalcSmallestDivisor = 1e-7f;
// Below this magnitude a fuel amount gives no delivered-to-fuel ratio.
constexpr Single kCalcNoFuelRatio = 1e-5f;
// A source limit at or below this takes the heat pump out of the part of day.
constexpr Single kCalcNoSourceHeat = 0.0001f;
constexpr int kCalcSourceSearchPasses = 11;
constexpr Integer kCalcCollectorType = 3;
// A source heat this much over the limit has the compressor's power shared again, at most so often.
constexpr Single kCalcSourceTolerance = 0.001f;
constexpr int kCalcSourceRedistributions = 4;

}  // namespace

Single PrimärEnergiUnits::SourceHeatOf(Integer p, const DemandMatrix& load) const {
  const bool served[4] = {false, DoRad == 1, DoVent == 1, DoWater == 1};
  Single heat = 0.0f;
  for (int k = 1; k <= 3; ++k) {
    const Single cop = COPResAll(p, k);
    if (served[k] && cop != 0.0f) heat += (1.0f - 1.0f / cop) * load(p, k);
  }
  return heat;
}

Single PrimärEnergiUnits::SourceLimitedPower(Integer T, Integer p, const DemandMatrix& needLeft,
                                             const DemandMatrix& given, Single source, DemandMatrix& load) {
  const Single limit = LimetedSourcePowerValue;
  const bool served[4] = {false, DoRad == 1, DoVent == 1, DoWater == 1};
  // The share of the load whose source heat is the limit: found at once where the COP does not
  // follow the load, in a few steps where it does.
  DemandMatrix scaled = given;
  Single factor = 1.0f;
  int passes = 0;
  while (source > 0.0f && std::fabs(source - limit) > 0.01f * limit && passes < kCalcSourceSearchPasses) {
    factor *= limit / source;
    ++passes;
    for (int k = 1; k <= 3; ++k) {
      load(p, k) = factor * needLeft(p, k);
      scaled(p, k) = factor * given(p, k);
    }
    if (CopModeInUse() == 1)
      if (const Integer e = CalcHeatPumpCOPAll(0, T, load)) throw RuntimeError(e);
    source = SourceHeatOf(p, scaled);
  }
  Single compressor = 0.0f;
  for (int k = 1; k <= 3; ++k)
    if (served[k] && COPResAll(p, k) != 0.0f) compressor += scaled(p, k) / COPResAll(p, k);
  return LimitedPowerTemp > compressor ? compressor : LimitedPowerTemp;
}

void PrimärEnergiUnits::CalcHeatPumpShare(Integer T, Single NeedTotal, Single EnergyDivisor,
                                          DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                          DemandMatrix& FuelAmount) {
  FixedTable<Single, DayPart> capacity{};
  const Single startCapacity =
      CopModeInUse() == 1 && LimitedPowerTemp > LimetedSourcePowerValue ? LimetedSourcePowerValue : LimitedPowerTemp;
  capacity(1) = startCapacity;
  capacity(2) = startCapacity;

  // The COP model reports its errors by number; a heat pump must not go on with COPs it left half
  // updated, so the error ends the class as any other would.
  const auto updateCop = [&](const DemandMatrix& offered) {
    if (const Integer e = CalcHeatPumpCOPAll(0, T, offered)) throw RuntimeError(e);
  };
  DemandMatrix load = NeedLeft;
  updateCop(load);
  DayPartValues classHours{};
  for (int p = 1; p <= 2; ++p) classHours(p) = runTables().Kv_UserDayHours.at(p, T);
  if (HeatPumpPowerLimit(1) < 1e20f) {
    capacity(1) = HeatPumpPowerLimit(1);
    capacity(2) = HeatPumpPowerLimit(2);
  }

  const bool sourceLimited = LimetedSourcePower == 1;
  const Single limit = LimetedSourcePowerValue;
  if (sourceLimited) {
    // The source gives what the pump gives in each part of day, and that is the load as the day's
    // accumulation moves it between the parts, of every use the pump serves.
    DemandMatrix given = NeedLeft;
    AccumulateOverDay(given, classHours);
    for (int p = 1; p <= 2; ++p) {
      const Single source = SourceHeatOf(p, given);
      if (!(source > limit)) continue;
      if (!(limit > kCalcNoSourceHeat)) {
        for (int k = 1; k <= 3; ++k) load(p, k) = 0.0f;
        if (CopModeInUse() == 1) updateCop(load);
        capacity(p) = 0.0f;
        continue;
      }
      capacity(p) = SourceLimitedPower(T, p, NeedLeft, given, source, load);
    }
  }

  // The source heat is the heat given less the compressor's power.
  const auto drawnIn = [&](int p) {
    Single drawn = 0.0f;
    for (int k = 1; k <= 3; ++k) drawn += HeatGiven(p, k) - FuelAmount(p, k) * EnergyDivisor;
    return drawn;
  };
  const DemandMatrix asked = NeedLeft;
  DistrubHeatPump(1, capacity, NeedTotal, EnergyDivisor, Prior, NeedLeft, HeatGiven, FuelAmount, classHours);
  if (sourceLimited) {
    // Where the priorities sent the compressor's power to the uses that draw most from the
    // source, the compressor gets less, the priorities still deciding whom it serves.
    for (int pass = 0; pass < kCalcSourceRedistributions; ++pass) {
      bool over = false;
      for (int p = 1; p <= 2; ++p) {
        const Single drawn = drawnIn(p);
        if (!(drawn > limit * (1.0f + kCalcSourceTolerance))) continue;
        Single used = 0.0f;
        for (int k = 1; k <= 3; ++k) used += FuelAmount(p, k) * EnergyDivisor;
        capacity(p) = used * limit / drawn;
        over = true;
      }
      if (!over) break;
      NeedLeft = asked;
      DistrubHeatPump(1, capacity, NeedTotal, EnergyDivisor, Prior, NeedLeft, HeatGiven, FuelAmount, classHours);
    }
    // What is left over the limit is less of every use; the rest goes on to the next unit.
    for (int p = 1; p <= 2; ++p) {
      const Single drawn = drawnIn(p);
      if (!(drawn > limit)) continue;
      const Single keep = limit > 0.0f ? limit / drawn : 0.0f;
      for (int k = 1; k <= 3; ++k) {
        const Single kept = HeatGiven(p, k) * keep;
        NeedLeft(p, k) += HeatGiven(p, k) - kept;
        HeatGiven(p, k) = kept;
        FuelAmount(p, k) *= keep;
      }
    }
  }
  for (int p = 1; p <= 2; ++p) {
    for (int k = 1; k <= 3; ++k)
      DayPower(5, p, k, T) = MaxSingle(0.0f, HeatGiven(p, k) - FuelAmount(p, k) * EnergyDivisor);
    DayPower(5, p, 0, T) = DayPower(5, p, 1, T) + DayPower(5, p, 2, T) + DayPower(5, p, 3, T);
  }
  for (int k = 0; k <= 3; ++k) DayPower(5, 0, k, T) = MaxSingle(DayPower(5, 1, k, T), DayPower(5, 2, k, T));
}

void PrimärEnergiUnits::CalcSolarCollectorShare(Integer T, Single EnergyDivisor, DemandMatrix& NeedLeft,
                                                DemandMatrix& HeatGiven, DemandMatrix& FuelAmount,
                                                Single& SolarSurplus) {
  // The field stands still in a day part too cold for it, not in the class's other part. Its
  // months and its pump's hours come with its production, worked out once for the class.
  FieldOfClass field;
  const Single production = CollectorProductionShare * SolarProdRunning(T, &field) / 1000.0f;  // W to kW
  const bool runs = production > 0.0f;
  CollectorGivenMonths.fill(0.0f);
  CollectorSurplusMonths.fill(0.0f);
  if (runs) {
    if (SolarOptimation != 1.0f) {
      // The field's power is each part of day's to share by the priorities, among the uses the
      // collector serves: neither part gets more than the field makes.
      const bool served[4] = {false, DoRad != 0, DoVent != 0, DoWater != 0};
      std::array<Single, 12> months{};
      Single monthsGiven = 0.0f;
      for (int p = 1; p <= 2; ++p) {
        DemandMatrix partNeed{};
        Single partTotal = 0.0f;
        for (int k = 1; k <= 3; ++k)
          if (served[k]) {
            partNeed(p, k) = NeedLeft(p, k);
            partTotal += NeedLeft(p, k);
          }
        if (!(partTotal > kCalcSmallestDivisor) || !(production > kCalcSmallestDivisor)) continue;
        // A month of the class's hours gives the part no more than the part's need.
        Single usable = production;
        Single over = 0.0f;
        CollectorMonthsOfClass(T, production, partTotal, usable, over, &field);
        if (!(usable > kCalcSmallestDivisor)) continue;
        for (int m = 0; m < 12; ++m) months[static_cast<std::size_t>(m)] += usable * CollectorGivenMonths[static_cast<std::size_t>(m)];
        monthsGiven += usable;
        DemandMatrix partGiven{};
        DemandMatrix partFuel{};
        Distrub(1, usable, EnergyDivisor, Prior, partNeed, partGiven, partFuel);
        for (int k = 1; k <= 3; ++k) {
          if (!served[k]) continue;
          HeatGiven(p, k) = partGiven(p, k);
          NeedLeft(p, k) = partNeed(p, k);
        }
      }
      // The months of both parts', each by what it was given.
      for (int m = 0; m < 12; ++m)
        CollectorGivenMonths[static_cast<std::size_t>(m)] =
            monthsGiven > 0.0f ? months[static_cast<std::size_t>(m)] / monthsGiven : 0.0f;
    } else {
      // Hot water only, against the day-mean demand: the store evens out the day. What the store
      // gives the hot water is what the field made, up to what the hot water needs; what the
      // hot water cannot take stays in the store as surplus.
      // A month of the class's hours gives no more than its need: the store evens out the day, not
      // the year; what a sunny month makes over its need stays in the store as that month's surplus.
      const Single dayMean = CollectorNeed(NeedLeft);
      Single usable = production;
      Single over = 0.0f;
      CollectorMonthsOfClass(T, production, dayMean, usable, over, &field);
      if (over > 0.0f) SolarSurplus += over;
      if (production > dayMean) {
        for (int p = 1; p <= 2; ++p) {
          HeatGiven(p, 3) = usable;
          NeedLeft(p, 3) = dayMean - usable;
        }
        const Integer hours = CInt(static_cast<double>(dayMean * 24.0f / production));
        UseTime(0, 3) = hours;
        UseTime(1, 3) = CInt(static_cast<double>(hours) * 10.0 / 24.0);
        UseTime(2, 3) = CInt(static_cast<double>(hours) * 14.0 / 24.0);
      } else {
        for (int p = 1; p <= 2; ++p) {
          HeatGiven(p, 3) = usable;
          NeedLeft(p, 3) = dayMean - usable;
        }
        UseTime(0, 3) = 24;
        UseTime(1, 3) = 10;
        UseTime(2, 3) = 14;
      }
    }
  }
  // The collector buys only its circulation pump's electricity, in the hours its field gives
  // heat (a store carries the heat into the others), on the uses the class's heat went to. The
  // heat the pump leaves in the fluid is no sun of the field's: it is not credited.
  const Single perFuel = std::fabs(Energy) < kCalcSmallestDivisor ? kCalcSmallestDivisor : Energy;
  const Single pumpFuel = CollectorProductionShare * SolarCirkPumpCap / perFuel;
  const RunTables& run = runTables();
  Single kindGiven[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  for (int k = 1; k <= 3; ++k) {
    for (int p = 1; p <= 2; ++p) kindGiven[k] += HeatGiven(p, k) * MaxSingle(0.0f, run.Kv_EffectiveHours.at(p, T));
    kindGiven[0] += kindGiven[k];
  }
  const bool pumps = runs && kindGiven[0] > 0.0f && pumpFuel > 0.0f;
  for (int p = 1; p <= 2; ++p) {
    const Single share = !pumps       ? 0.0f
                         : field.known ? field.running[p - 1]
                                       : FieldRunningShare(T, static_cast<Integer>(p));
    const Single running = pumps ? pumpFuel * share : 0.0f;
    for (int k = 1; k <= 3; ++k) FuelAmount(p, k) = pumps ? running * kindGiven[k] / kindGiven[0] : 0.0f;
  }
}

void PrimärEnergiUnits::CollectorMonthsOfClass(Integer T, Single P, Single N, Single& given, Single& surplus,
                                               const FieldOfClass* ofClass) {
  const MonthShareTable& hours = climateTables().Kv_MonthShare;
  Single field[12];
  Single sum = 0.0f;
  for (int m = 1; m <= 12; ++m) sum += field[m - 1] = hours.at(0, m, T);
  given = MinSingle(P, N);
  surplus = MaxSingle(0.0f, P - N);
  for (int m = 0; m < 12; ++m) CollectorGivenMonths[static_cast<std::size_t>(m)] = CollectorSurplusMonths[static_cast<std::size_t>(m)] = 0.0f;
  if (!(sum > 0.0f) || !(P > 0.0f)) return;
  Single hourShare[12];
  for (int m = 0; m < 12; ++m) hourShare[m] = field[m] / sum;
  const bool byField = FieldMonthShares(T, field, ofClass);
  // Each month's mean power over the class's hours in it, against the need in each of them.
  double kept = 0.0, over = 0.0;
  double keptMonths[12], overMonths[12];
  for (int m = 0; m < 12; ++m) {
    const double power = hourShare[m] > 0.0f ? static_cast<double>(P) * (field[m] / sum) / hourShare[m] : 0.0;
    keptMonths[m] = hourShare[m] * std::min(power, static_cast<double>(N));
    overMonths[m] = hourShare[m] * std::max(0.0, power - N);
    kept += keptMonths[m];
    over += overMonths[m];
  }
  if (byField) {
    given = static_cast<Single>(kept);
    surplus = static_cast<Single>(over);
  }
  for (int m = 0; m < 12; ++m) {
    CollectorGivenMonths[static_cast<std::size_t>(m)] = static_cast<Single>(kept > 0.0 ? keptMonths[m] / kept : hourShare[m]);
    CollectorSurplusMonths[static_cast<std::size_t>(m)] = static_cast<Single>(over > 0.0 ? overMonths[m] / over : hourShare[m]);
  }
}

Single PrimärEnergiUnits::CollectorNeed(const DemandMatrix& NeedLeft) const {
  if (SolarOptimation == 1.0f) return (10.0f * NeedLeft(1, 3) + 14.0f * NeedLeft(2, 3)) / 24.0f;
  const bool served[4] = {false, DoRad != 0, DoVent != 0, DoWater != 0};
  Single need = 0.0f;
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 3; ++k)
      if (served[k]) need += NeedLeft(p, k);
  return need;
}

bool PrimärEnergiUnits::HasPowerLimit() const {
  return Heater_TypeNr == 2 || ((Heater_TypeNr == 0 || Heater_TypeNr == 1) && Limited != 0);
}

Single PrimärEnergiUnits::CompressorPowerLimit() const {
  return HeatPumpCompressorLimit(LimitedPowerType, LimitedPower, LimitedPowerTypeData);
}

Single PrimärEnergiUnits::InstalledElectricPower() const {
  const Single drawn = MaxPower_Electric.at(0);
  const bool heatPump = Heater_TypeNr == 2;
  if (Fuel.nr != 3 || !(heatPump || Heater_TypeNr == 0 || Heater_TypeNr == 1)) return drawn;
  const Integer served[4] = {0, DoRad, DoVent, DoWater};
  bool serves = false;
  for (int k = 1; k <= 3; ++k) serves = serves || (served[k] != 0 && Prior(1, k) + Prior(2, k) + Prior(3, k) > 0);
  if (Use == 0 || Connect == 0 || !serves) return drawn;
  // A heat pump's compressor always bounds it; a boiler or heater only when its power is limited.
  if (!heatPump && Limited == 0) return drawn;
  const Single limit = heatPump ? CompressorPowerLimit() : LimitedPower;
  if (!(limit > 0.0f && limit < kUnlimitedPower)) return drawn;
  // The limit is in heat (a pump's in compressor heat units): what it buys is the limit over the
  // unit's efficiency and energy per unit of fuel, as the run buys it.
  Single divisor = Efficiency * Energy;
  if (std::fabs(divisor) < kCalcSmallestDivisor) divisor = kCalcSmallestDivisor;
  return MaxSingle(limit / divisor, drawn);
}

void PrimärEnergiUnits::CalcForTemp(Primärenergi* Owner, Integer T, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                    DemandMatrix& FuelAmount, Single /*SpareValue*/, Single& SolarSurplus) {
  const bool served[4] = {false, DoRad != 0, DoVent != 0, DoWater != 0};

  if (LimetedSourcePower == 1)
    LimetedSourcePowerValue = static_cast<Single>(InterpolateLinear(static_cast<Single>(T) / 2.0f, -10.0f, 10.0f,
                                                                    LimetedSourcePowerValue_v, LimetedSourcePowerValue_s));
  CheckSubscript(T, kClassMin, kClassMax);
  // The source heat a heat pump books during its share; the other quantities are recorded after.
  std::fill_n(&DayPower(1, 0, 0, T), 5 * 3 * 4, 0.0f);

  const DemandMatrix offered = NeedLeft;
  Single NeedTotal = 0.0f;
  for (int p = 1; p <= 2; ++p) {
    for (int k = 1; k <= 3; ++k) {
      if (served[k]) NeedTotal += NeedLeft(p, k);
      HeatGiven(p, k) = 0.0f;
    }
  }

  if (NeedTotal == 0.0f) {
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 3; ++k) FuelAmount(p, k) = 0.0f;
  } else {
    Single EnergyDivisor = Efficiency * Energy;
    if (std::fabs(EnergyDivisor) < kCalcSmallestDivisor) EnergyDivisor = kCalcSmallestDivisor;
    switch (Heater_TypeNr) {
      case 0:
      case 1:
        Distrub(Limited, LimitedPower, EnergyDivisor, Prior, NeedLeft, HeatGiven, FuelAmount);
        break;
      case 2: {
        // A use whose box is off is no demand of the pump's, whatever its priorities say: the
        // pump shares its power among the uses it serves, and the other demand stays for the next
        // unit.
        DemandMatrix unserved{};
        for (int p = 1; p <= 2; ++p)
          for (int k = 1; k <= 3; ++k)
            if (!served[k]) std::swap(unserved(p, k), NeedLeft(p, k));
        CalcHeatPumpShare(T, NeedTotal, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount);
        for (int p = 1; p <= 2; ++p)
          for (int k = 1; k <= 3; ++k)
            if (!served[k]) NeedLeft(p, k) = unserved(p, k);
        break;
      }
      case 3:
        CalcSolarCollectorShare(T, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount, SolarSurplus);
        break;
      default:  // takes nothing
        break;
    }
  }

  RecordClassPowers(T, offered, HeatGiven, FuelAmount);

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
    }
  }
}

void PrimärEnergiUnits::RecordClassPowers(Integer T, const DemandMatrix& offered, const DemandMatrix& given,
                                          const DemandMatrix& fuel) {
  const bool served[4] = {false, DoRad != 0, DoVent != 0, DoWater != 0};
  CheckSubscript(T, kClassMin, kClassMax);
  // The class's 60 entries lie together, quantity fastest, then part and kind.
  Single* const classPower = &DayPower(1, 0, 0, T);
  auto power = [classPower](int q, int p, int k) -> Single& { return classPower[(q - 1) + 5 * p + 15 * k]; };
  // A part of day the class has no hours in gives no energy: its power raises no peak.
  const RunTables& run = runTables();
  const bool hours[3] = {false, run.Kv_UserDayHours.at(1, T) > 0.0f, run.Kv_UserDayHours.at(2, T) > 0.0f};
  for (int p = 1; p <= 2; ++p) {
    for (int k = 1; k <= 3; ++k) {
      power(1, p, k) = offered(p, k);
      if (hours[p] && served[k] && offered(p, k) > PowerMax(1, p, k)) PowerMax(1, p, k) = offered(p, k);
    }
    power(1, p, 0) = power(1, p, 1) + power(1, p, 2) + power(1, p, 3);
  }
  // Part 0 of a power table is the larger part, not the sum.
  for (int k = 0; k <= 3; ++k) power(1, 0, k) = MaxSingle(power(1, 1, k), power(1, 2, k));

  for (int p = 1; p <= 2; ++p) {
    power(2, p, 0) = 0.0f;
    power(3, p, 0) = 0.0f;
    power(4, p, 0) = 0.0f;
    for (int k = 1; k <= 3; ++k) {
      if (hours[p] && given(p, k) > PowerMax(2, p, k)) PowerMax(2, p, k) = given(p, k);
      if (hours[p] && fuel(p, k) > PowerMax(3, p, k)) PowerMax(3, p, k) = fuel(p, k);
      power(2, p, k) = given(p, k);
      power(3, p, k) = fuel(p, k);
      power(4, p, k) = std::fabs(fuel(p, k)) < kCalcNoFuelRatio ? 0.0f : given(p, k) / fuel(p, k);
      power(2, p, 0) += given(p, k);
      power(3, p, 0) += fuel(p, k);
    }
    power(4, p, 0) =
        std::fabs(power(3, p, 0)) < kCalcNoFuelRatio ? 0.0f : power(2, p, 0) / power(3, p, 0);
  }
  for (int k = 0; k <= 3; ++k)
    for (int q = 2; q <= 4; ++q) power(q, 0, k) = MaxSingle(power(q, 1, k), power(q, 2, k));
  for (int k = 0; k <= 3; ++k) {
    for (int p = 1; p <= 2; ++p)
      if (hours[p] && !(MaxPower_Tot(p, k) >= power(3, p, k))) MaxPower_Tot(p, k) = power(3, p, k);
    // Part 0 the larger part with hours.
    const Single whole = hours[1] && hours[2] ? power(3, 0, k) : hours[1] ? power(3, 1, k) : power(3, 2, k);
    if ((hours[1] || hours[2]) && !(MaxPower_Tot(0, k) >= whole)) MaxPower_Tot(0, k) = whole;
  }

  // A collector's electricity drives its circulation pump: auxiliary power, no heating power,
  // which the installed electric power for heating (and so an electrically heated building) is.
  if (Fuel.nr == 3 && Heater_TypeNr != kCalcCollectorType) {
    for (int p = 1; p <= 2; ++p) {
      if (!hours[p]) continue;
      const Single electric = power(3, p, 0);
      if (electric > MaxPower_Electric(0)) MaxPower_Electric(0) = electric;
      if (electric > MaxPower_Electric(p)) MaxPower_Electric(p) = electric;
    }
  }
}

PrimärEnergiUnits::RecordedPeaks PrimärEnergiUnits::Peaks() const {
  return {PowerMax, MaxPower_Tot, MaxPower_Electric};
}

void PrimärEnergiUnits::RestorePeaks(const RecordedPeaks& peaks) {
  PowerMax = peaks.powerMax;
  MaxPower_Tot = peaks.total;
  MaxPower_Electric = peaks.electric;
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
