// The heat pump's coefficient of performance per outdoor-temperature class: the brine and
// heating-circuit temperatures from the system-temperature lines, the operating windows, and the
// COP from the four-corner table, along the circuit temperature (mode 0) or along the total power
// offered (modes 1 and 2), with the power limit that a limited heat source allows.
#include "common/numeric_helpers.h"
#include "runtime/runtime_error.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

// The windows accept values up to 0.05 beyond their limits; the bounds are Singles.
bool HpInWindow(Single value, Single low, Single high) {
  // With a high limit of 35, 35.04 is inside and 35.06 is outside.
  return value >= low - 0.05f && value <= high + 0.05f;
}

// a / b with the classic run-time's division faults (11, or 6 for 0 / 0).

// The mean COP of the three kinds weighted by the offered demand.

Single HpCopDivide(Single a, Single b) {
  // The error raised here ends the calculation of the class; CalcHeatPumpCOPAll catches it and
  // returns its number.
  if (b == 0.0f) [[unlikely]]
    RaiseDivisionError(a, true);
  return a / b;
}

// COPs 4, 3 and 2 with demands 6, 2 and 2 and a total of 10 give (24 + 6 + 4) / 10 = 3.4. With
// next to no demand there is nothing to weight by, so the COP of kind 1 stands for the mean.
Single HpMeanCop(const DemandMatrix& cop, const DemandMatrix& demand, Integer p, Single total) {
  if (total > 0.001f)
    return (cop(p, 1) * demand(p, 1) + cop(p, 2) * demand(p, 2) + cop(p, 3) * demand(p, 3)) / total;
  return cop(p, 1);
}

// Books the part of the delivered heat that comes from the source: a COP of 4 gives 1 - 1/4 =
// 0.75, so 75 of 100 units. It reads COPResAll as it stands, and both callers run it before they
// store new COPs, so moving the call changes the booked heat.
void HpBookSourceHeat(PrimärEnergiUnits& u, Integer p, Integer T) {
  const Integer flags[4] = {0, u.DoRad, u.DoVent, u.DoWater};
  for (Integer k = 1; k <= 3; ++k) {
    // A skipped kind keeps its earlier DayPower entry, which still goes into the sum in place 0.
    if (u.DayAcc(k) != 1 || flags[k] != 1) continue;
    const Single cop = u.COPResAll(p, k);
    u.DayPower(5, p, k, T) = cop != 0.0f ? (1.0f - 1.0f / cop) * u.HeatPartKind(p, k) : 0.0f;
  }
  u.DayPower(5, p, 0, T) = u.DayPower(5, p, 1, T) + u.DayPower(5, p, 2, T) + u.DayPower(5, p, 3, T);
}

// Reduces the four table corners to two values at the current brine temperature, one for each end
// of the circuit or power range. BrineTemp must be set first. Halfway between brine points with
// COPs 3 and 5 the result is 4.
void HpCopCornersAtBrine(PrimärEnergiUnits& u) {
  u.HeatCircTempMaxCOPRes =
      InterpolateLinear(u.BrineTemp, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircHigh, u.COPBrineHighHeatCircHigh);
  u.HeatCircTempMinCOPRes =
      InterpolateLinear(u.BrineTemp, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircLow, u.COPBrineHighHeatCircLow);
}

// Needs the two corner values from HpCopCornersAtBrine. With 4.5 at 35 degrees and 2.9 at 55
// degrees, a circuit at 45 degrees gets 3.7; outside the window the COP is 0.
Single HpCopAtCircuitTemp(const PrimärEnergiUnits& u, Integer k) {
  if (!HpInWindow(u.HeatCircTemp(k), u.HeatCircLowLimit, u.HeatCircHighLimit)) return 0.0f;
  return InterpolateLinear(u.HeatCircTemp(k), u.HeatCircLow, u.HeatCircHigh, u.HeatCircTempMinCOPRes,
                           u.HeatCircTempMaxCOPRes);
}

void HpCopByCircuitTemp(PrimärEnergiUnits& u, Integer p) {
  HpCopCornersAtBrine(u);
  for (Integer k = 1; k <= 3; ++k) u.COPResAll(p, k) = HpCopAtCircuitTemp(u, k);
  // The COP does not depend on power in this mode, so both limits are lifted, which also clears
  // values left by an earlier calculation.
  u.HeatFromSourceMax = kNoLimit;
  u.HeatPumpPowerLimit(p) = kNoLimit;
}

// Interpolates in three steps: along the brine temperature, along each kind's circuit temperature,
// then along the total power. When the source is limited, power and COP depend on each other and
// are found by repetition.
void HpCopByPowerAdvanced(PrimärEnergiUnits& u, Integer p, Integer T, const DemandMatrix& demand) {
  Single v1, vh, v4, vl;
  // Equal brine points leave no width to interpolate over, so each pair is averaged instead: 3 and
  // 4 give 3.5.
  if (u.BrineLow == u.BrineHigh) {
    v1 = (u.AdvancedCOP(1) + u.AdvancedCOP(3)) / 2.0f;
    vh = (u.COPBrineLowHeatCircHigh + u.COPBrineHighHeatCircHigh) / 2.0f;
    v4 = (u.AdvancedCOP(4) + u.AdvancedCOP(6)) / 2.0f;
    vl = (u.COPBrineLowHeatCircLow + u.COPBrineHighHeatCircLow) / 2.0f;
  } else {
    v1 = InterpolateLinear(u.BrineTemp, u.BrineLow, u.BrineHigh, u.AdvancedCOP(1), u.AdvancedCOP(3));
    vh = InterpolateLinear(u.BrineTemp, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircHigh, u.COPBrineHighHeatCircHigh);
    v4 = InterpolateLinear(u.BrineTemp, u.BrineLow, u.BrineHigh, u.AdvancedCOP(4), u.AdvancedCOP(6));
    vl = InterpolateLinear(u.BrineTemp, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircLow, u.COPBrineHighHeatCircLow);
  }
  // Rows A and B: the COP of each kind at the high and at the low end of the power range.
  Single rowA[4] = {}, rowB[4] = {};
  for (Integer k = 1; k <= 3; ++k) {
    // A kind outside the window keeps the zeros of both rows, so its COP is 0 at whatever power.
    if (HpInWindow(u.HeatCircTemp(k), u.HeatCircLowLimit, u.HeatCircHighLimit)) {
      rowA[k] = InterpolateLinear(u.HeatCircTemp(k), u.HeatCircLow, u.HeatCircHigh, v1, vh);
      rowB[k] = InterpolateLinear(u.HeatCircTemp(k), u.HeatCircLow, u.HeatCircHigh, v4, vl);
    }
  }
  HpBookSourceHeat(u, p, T);

  const Integer flags[4] = {0, u.DoRad, u.DoVent, u.DoWater};
  // Sums only the kinds whose flag is set, whereas HpCopByPower adds all three.
  u.TPower = 0.0f;
  for (Integer k = 1; k <= 3; ++k)
    if (flags[k] == 1) u.TPower += demand(p, k);
  if (u.TPower < u.HeatCircLowLimit - 0.05f) {
    for (Integer k = 1; k <= 3; ++k) u.COPResAll(p, k) = 0.0f;
    u.HeatPumpPowerLimit(p) = kNoLimit;
    // No demand at all is not reported as a load below the window. The flag is only set here,
    // never cleared.
    if (u.TPower > 0.0f) u.LoadBelowPowerWindow = true;
    return;
  }
  // Above the window the COPs stay at the high-power row, and the source limit is not looked at.
  if (u.TPower > u.HeatCircHighLimit + 0.05f) {
    for (Integer k = 1; k <= 3; ++k) u.COPResAll(p, k) = rowA[k];
    u.HeatPumpPowerLimit(p) = kNoLimit;
    return;
  }
  for (Integer k = 1; k <= 3; ++k)
    u.COPResAll(p, k) = InterpolateLinear(u.TPower, u.HeatCircLow, u.HeatCircHigh, rowB[k], rowA[k]);
  Single m = HpMeanCop(u.COPResAll, demand, p, u.TPower);
  // The source supplies (m - 1) / m of the heat: a mean COP of 4 gives 0.75, so a total of 10
  // needs 7.5 from the source. A mean of 0 raises the division error.
  u.PartOfSourceHeat = HpCopDivide(m - 1.0f, m);
  u.HeatFromSourceNeed = u.PartOfSourceHeat * u.TPower;

  if (u.LimetedSourcePower == 1 && u.HeatFromSourceNeed > u.LimetedSourcePowerValue) {
    // Dividing the source limit by a share near zero would give a huge or negative power, so the
    // high-power COPs and the full total are used.
    if (u.PartOfSourceHeat < 0.01f) {
      for (Integer k = 1; k <= 3; ++k) u.COPResAll(p, k) = rowA[k];
      u.HeatFromSourceMax = u.TPower;
      u.HeatPumpPowerLimit(p) = HpCopDivide(u.HeatFromSourceMax, u.COPResAll(p, 1));
      return;
    }
    // The heat output that the limited source can carry: a limit of 6 at a share of 0.75 allows 8.
    Single x = HpCopDivide(u.LimetedSourcePowerValue, u.PartOfSourceHeat);
    // The COP at the reduced power changes the share, which changes the power again. If the mean
    // COP at 8 is 3.5, the share is 0.714 and the next x is 8.4.
    for (int pass = 0; pass < 4; ++pass) {
      for (Integer k = 1; k <= 3; ++k)
        u.COPResAll(p, k) = InterpolateLinear(x, u.HeatCircLow, u.HeatCircHigh, rowB[k], rowA[k]);
      m = HpMeanCop(u.COPResAll, demand, p, u.TPower);
      u.PartOfSourceHeat = HpCopDivide(m - 1.0f, m);
      x = HpCopDivide(u.LimetedSourcePowerValue, u.PartOfSourceHeat);
    }
    u.HeatFromSourceMax = x;
  } else {
    u.HeatFromSourceMax = u.TPower;
  }
  // Heat output divided by the mean COP gives the power the pump itself may draw: 8.4 / 3.5 = 2.4.
  u.HeatPumpPowerLimit(p) = HpCopDivide(u.HeatFromSourceMax, m);
}

// One COP serves all three kinds here. HeatCircLow, HeatCircHigh and their limits are compared
// with TPower, so in this mode they bound power and not temperature.
void HpCopByPower(PrimärEnergiUnits& u, Integer p, Integer T, const DemandMatrix& demand) {
  HpCopCornersAtBrine(u);
  HpBookSourceHeat(u, p, T);
  u.TPower = demand(p, 1) + demand(p, 2) + demand(p, 3);
  if (u.TPower < u.HeatCircLowLimit - 0.05f) {
    for (Integer k = 1; k <= 3; ++k) u.COPResAll(p, k) = 0.0f;
    u.HeatPumpPowerLimit(p) = kNoLimit;
    if (u.TPower > 0.0f) u.LoadBelowPowerWindow = true;
    return;
  }
  if (u.TPower > u.HeatCircHighLimit + 0.05f) {
    for (Integer k = 1; k <= 3; ++k) u.COPResAll(p, k) = u.HeatCircTempMaxCOPRes;
    u.HeatPumpPowerLimit(p) = kNoLimit;
    return;
  }
  Single c = InterpolateLinear(u.TPower, u.HeatCircLow, u.HeatCircHigh, u.HeatCircTempMinCOPRes, u.HeatCircTempMaxCOPRes);
  // Only kind 1 is set at this point; each branch below fills in the other kinds, and the last
  // line divides by kind 1's COP.
  u.COPResAll(p, 1) = c;
  u.PartOfSourceHeat = HpCopDivide(c - 1.0f, c);
  u.HeatFromSourceNeed = u.PartOfSourceHeat * u.TPower;
  if (u.LimetedSourcePower == 1 && u.HeatFromSourceNeed > u.LimetedSourcePowerValue) {
    if (u.PartOfSourceHeat < 0.01f) {
      for (Integer k = 1; k <= 3; ++k) u.COPResAll(p, k) = u.HeatCircTempMaxCOPRes;
      u.HeatFromSourceMax = u.TPower;
    } else {
      Single x = HpCopDivide(u.LimetedSourcePowerValue, u.PartOfSourceHeat);
      for (int pass = 0; pass < 2; ++pass) {
        c = InterpolateLinear(x, u.HeatCircLow, u.HeatCircHigh, u.HeatCircTempMinCOPRes, u.HeatCircTempMaxCOPRes);
        u.PartOfSourceHeat = HpCopDivide(c - 1.0f, c);
        x = HpCopDivide(u.LimetedSourcePowerValue, u.PartOfSourceHeat);
      }
      // The loop ends with a new x, so the COP is taken once more at that x. The stored COP and
      // HeatFromSourceMax then belong to the same power.
      c = InterpolateLinear(x, u.HeatCircLow, u.HeatCircHigh, u.HeatCircTempMinCOPRes, u.HeatCircTempMaxCOPRes);
      for (Integer k = 1; k <= 3; ++k) u.COPResAll(p, k) = c;
      u.HeatFromSourceMax = x;
    }
  } else {
    u.COPResAll(p, 2) = c;
    u.COPResAll(p, 3) = c;
    u.HeatFromSourceMax = u.TPower;
  }
  u.HeatPumpPowerLimit(p) = HpCopDivide(u.HeatFromSourceMax, u.COPResAll(p, 1));
}

}  // namespace

// Fills the COPs of both day parts for one class and returns 0, or the number of the run-time
// error. After an error, fields already written keep their new values.
Integer PrimärEnergiUnits::CalcHeatPumpCOPAll(Integer /*unused*/, const Integer& classIndex,
                                              const DemandMatrix& demand) {
  try {
    const Integer T = classIndex;
    // Inside the try block, so a class out of range also comes back as an error number.
    CheckSubscript(T, kClassMin, kClassMax);
    RunTables& run = runTables();
    const Integer mode = CopModeInUse();
    for (Integer p = 1; p <= 2; ++p) {
      const Single tOut = run.Kv_DayPartTemp.at(p, T);
      // This test has no tolerance. A part outside the range gets COP 0 but keeps its earlier
      // power limit, and the loop goes on to the other part.
      if (tOut < OutdoorTempMin || tOut > OutdoorTempMax) {
        for (Integer k = 1; k <= 3; ++k) COPResAll(p, k) = 0.0f;
        continue;
      }
      // A heat pump buys electricity, so its CO2 is electricity's.
      FuelCO2 = HeatCatalogue().Fuels.Unit(kElectricityFuel).FuelsCO2();
      BrineTemp = InterpolateLinear(tOut, OutdoorTempLow, OutdoorTempHigh, SysTempBrineLow, SysTempBrineHigh);
      // Kept per class, not per day part: when both parts get this far, the value of part 2
      // remains.
      run.ClassBrineTemp[T] = BrineTemp;
      // Mode 1 works from power alone and leaves the circuit temperatures as they were.
      if (mode == 0 || mode == 2) {
        for (Integer k = 1; k <= 3; ++k) {
          HeatCircTemp(k) = InterpolateLinear(tOut, OutdoorTempLow, OutdoorTempHigh, SysTempHeatCircLow(k),
                                              SysTempHeatCircHigh(k));
          run.ClassHeatCircTemp(k, T) = HeatCircTemp(k);
        }
      }
      if (!HpInWindow(BrineTemp, BrineLowLimit, BrineHighLimit)) {
        // The corner values are cleared as well, so none stay behind from another brine
        // temperature.
        HeatCircTempMaxCOPRes = 0.0f;
        HeatCircTempMinCOPRes = 0.0f;
        for (Integer k = 1; k <= 3; ++k) COPResAll(p, k) = 0.0f;
        continue;
      }
      if (mode == 0) {
        HpCopByCircuitTemp(*this, p);
      } else if (mode == 2) {
        HpCopByPowerAdvanced(*this, p, T, demand);
      } else {
        HpCopByPower(*this, p, T, demand);
      }
    }
    return 0;
  } catch (const RuntimeError& e) {
    return static_cast<Integer>(e.Number());
  }
}

// Works by circuit temperature whatever the COP mode, since it gets no demand, and has no
// outdoor-temperature test. Unlike CalcHeatPumpCOPAll it lets a subscript error through to the
// caller.
Integer PrimärEnergiUnits::CalcHeatPumpCOPone(Integer part, Integer /*flag*/, Integer classIndex) {
  CheckSubscript(part, 1, 2);
  CheckSubscript(classIndex, kClassMin, kClassMax);
  const Single tOut = runTables().Kv_DayPartTemp.at(part, classIndex);
  BrineTemp = InterpolateLinear(tOut, OutdoorTempLow, OutdoorTempHigh, SysTempBrineLow, SysTempBrineHigh);
  for (Integer k = 1; k <= 3; ++k)
    HeatCircTemp(k) =
        InterpolateLinear(tOut, OutdoorTempLow, OutdoorTempHigh, SysTempHeatCircLow(k), SysTempHeatCircHigh(k));
  if (!HpInWindow(BrineTemp, BrineLowLimit, BrineHighLimit)) {
    HeatCircTempMaxCOPRes = 0.0f;
    HeatCircTempMinCOPRes = 0.0f;
    for (Integer k = 1; k <= 3; ++k) COPResAll(part, k) = 0.0f;
    return 0;
  }
  HpCopCornersAtBrine(*this);
  // With this connection the corner values are renewed but the COPs in COPResAll stay untouched.
  if (Connect == 123) return 0;
  for (Integer k = 1; k <= 3; ++k) {
    if (Connect == 12 && k == 2) continue;  // ventilation goes with the radiators' COP
    COPResAll(part, k) = HpCopAtCircuitTemp(*this, k);
  }
  return 0;
}

}  // namespace qn7
