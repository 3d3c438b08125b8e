/*
 * Turns the per-class tables of the last run into figures for one outdoor temperature by mixing
 * the values of the two classes around it. StatusClassBelow finds the lower class and StatusWeigh
 * its weight, the pair that AirHandlingStatusAt and HeatPumpStatusAt take. SupplyDuctLossesAt
 * works on a finished AirHandlingStatus, and HeatPumpStatusAt on a scale drawn from
 * ComputeHeatPumpMaxima, so those two come second. Nothing is kept here between calls; the figures
 * follow the shared run, balance and input tables as they stand.
 */
#include "results/status/climate_status.h"

#include <algorithm>

#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Quantity q (1..6) of day part d of unit `unit` in user day `week`, kW: the run's own table per
// user day, since the heat supply's working table keeps only the user day it booked last.
Single StatusHeatGen(Integer week, Integer unit, Integer quantity, Integer dayPart, Integer klass) {
  return runHeatGenPower().at(week, unit, quantity, dayPart, klass);
}

Single StatusLimitedShare(Single share) { return std::clamp(share, 0.0f, 1.0f); }

// Blending also reads class klass + 1, so the top class cannot serve as the lower one: 99 lies in
// the range, 100 does not.
void StatusRequireBlendClass(Integer klass) { CheckSubscript(klass, kClassMin, kClassMax - 1); }

}  // namespace

// The comparison is strict, so a class exactly at t still counts as below: with neighbouring
// classes at -5, -3 and -1 degC and t = -3, the hit is the class at -1 and the result the one at
// -3. If even kClassMin is warmer than t, the result is kClassMin - 1, which is outside the range
// StatusRequireBlendClass checks.
Integer StatusClassBelow(Integer dayPart, Single t, Integer start) {
  const RunTables& run = runTables();
  for (Integer c = kClassMin; c <= kClassMax; ++c)
    if (run.Kv_DayPartTemp.at(dayPart, c) > t) return static_cast<Integer>(c - 1);
  return start;
}

// With class temperatures -5 and -3 and temp = -4.5, upper is 1.5, span 2 and weight 0.75: the
// nearer the temperature is to the lower class, the more that class counts.
void StatusWeigh(ClimateStatusSelection& sel) {
  StatusRequireBlendClass(sel.klass);
  const RunTables& run = runTables();
  const Single lower = run.Kv_DayPartTemp.at(sel.dayPart, sel.klass);
  const Single upper = run.Kv_DayPartTemp.at(sel.dayPart, sel.klass + 1);
  // Two classes at the same temperature would make the span 0; the lower class then takes the
  // whole weight and nothing is divided.
  if (upper > lower) {
    sel.upper = upper - sel.temp;
    sel.span = upper - lower;
    sel.weight = sel.upper / sel.span;
  } else {
    sel.weight = 1.0f;
  }
}

// Weight 0.75 on a lower value of 2 and an upper value of 4 gives 0.25 * 4 + 0.75 * 2 = 2.5.
Single StatusBlend(Single lower, Single upper, Single weight) {
  return static_cast<Single>((1.0f - weight) * upper + weight * lower);
}

Single StatusShare(Single value, Single max) { return max > 0.0f ? value / max : 0.0f; }

// Each lambda reads one table for a class c, so the same reader serves both the blend of k and k +
// 1 and the scan for the maximum. That keeps a value and its maximum in the same unit, which the
// shares depend on.
AirHandlingStatus AirHandlingStatusAt(Integer wk, Integer p, Integer k, Single w) {
  StatusRequireBlendClass(k);
  const RunTables& run = runTables();
  const BalanceTables& bal = balanceTables();
  const Single area = Bv().Bv_Totalyta;
  auto blend = [&](auto&& table) { return StatusBlend(table(k), table(k + 1), w); };
  auto flow = [&](Integer c) { return bal.Lv_SupplyAirFlow.at(wk, p, c); };
  // This table counts day parts from 0, so day part 1 reads row 0; it also has no user-day index,
  // unlike the others here.
  auto eff = [&](Integer c) { return bal.Lv_ClassRecovery.at(p - 1, c); };
  auto heat = [&](Integer c) { return bal.HeatPowerByClass.at(wk, 1, p, c); };
  // The radiators' heat of the chosen user day: the building's and the secondary heat the balance
  // gives them, kW. The heat supply's table holds only the user day it booked last, the holidays'
  // in place of the workdays'.
  auto rad = [&](Integer c) {
    return static_cast<Single>((bal.HeatPowerByClass.at(wk, 3, p, c) + bal.HeatPowerByClass.at(wk, 2, p, c)) * area / 1000.0f);
  };
  auto cool = [&](Integer c) { return run.Lv_CoolBattPower.at(wk, p, c); };
  auto coil = [&](Integer c) { return run.Lv_CoolWaterPower.at(wk, p, c); };
  auto recHeat = [&](Integer c) { return run.Lv_HeatHXPower.at(wk, p, c); };
  auto recCool = [&](Integer c) { return run.Lv_CoolHXPower.at(wk, p, c); };

  // The maxima run over all classes of this user day and day part. They start at 0, so a quantity
  // that is never positive keeps maximum 0 and StatusShare gives it share 0.
  Single maxAir = 0, maxEff = 0, maxHeat = 0, maxRad = 0, maxCool = 0, maxCoil = 0;
  for (Integer c = kClassMin; c <= kClassMax; ++c) {
    maxAir = std::max(maxAir, flow(c));
    maxEff = std::max(maxEff, eff(c));
    maxHeat = std::max(maxHeat, heat(c));
    maxRad = std::max(maxRad, rad(c));
    maxCool = std::max(maxCool, cool(c));
    maxCoil = std::max(maxCoil, coil(c));
  }

  AirHandlingStatus s;
  auto temp = [&](Integer c) { return run.Kv_DayPartTemp.at(p, c); };
  s.temps[0] = blend(temp);
  s.temps[1] = blend([&](Integer c) { return run.InAirTemp_1.at(wk, p, c); });
  s.temps[2] = blend([&](Integer c) { return run.InAirTemp_3.at(wk, p, c); });
  s.temps[3] = blend([&](Integer c) { return run.Lv_SupplyAirTemp.at(wk, p, c); });
  s.temps[4] = s.temps[3];
  s.temps[5] = blend([&](Integer c) { return run.Lv_ClassIndoorTemp.at(wk, p, c); });
  s.temps[6] = blend([&](Integer c) { return run.ReturnTemp_1.at(wk, p, c); });
  s.temps[7] = blend([&](Integer c) { return run.ReturnTemp_2.at(wk, p, c); });
  s.temps[8] = blend([&](Integer c) { return run.ReturnTemp_3.at(wk, p, c); });

  s.airFlow = blend(flow);
  s.airFlowShare = StatusShare(s.airFlow, maxAir);
  s.efficiency = blend(eff);
  s.efficiencyShare = StatusShare(s.efficiency, maxEff);
  s.recoveredHeat = static_cast<Single>(blend(recHeat) * area / 1000.0f);
  s.recoveredCool = static_cast<Single>(blend(recCool) * area / 1000.0f);
  // The share is taken from the W/m2 value because maxHeat is in W/m2 too; only the shown figure
  // is converted to kW. Cooling and coil below work the same way, while rad is already in kW on
  // both sides.
  const Single heatWm2 = blend(heat);
  s.heating = static_cast<Single>(heatWm2 * area / 1000.0f);
  s.heatingShare = StatusShare(heatWm2, maxHeat);
  s.radiators = blend(rad);
  s.radiatorsShare = StatusShare(s.radiators, maxRad);
  const Single coolWm2 = blend(cool);
  s.cooling = static_cast<Single>(coolWm2 * area / 1000.0f);
  s.coolingShare = StatusShare(coolWm2, maxCool);
  const Single coilWm2 = blend(coil);
  s.coolingCoil = static_cast<Single>(coilWm2 * area / 1000.0f);
  s.coolingCoilShare = StatusShare(coilWm2, maxCoil);
  return s;
}

// Every early return hands back the default losses, with all kinds off and 0 K. A negative cooling
// means that the duct faces something warmer than the supply air, so the air gains heat.
SupplyDuctLosses SupplyDuctLossesAt(Integer wk, const AirHandlingStatus& air) {
  CheckSubscript(wk, 1, 2);
  const BvInput& bv = Bv();
  SupplyDuctLosses losses;
  // Only the air path through a unit (CAV, VAV, water-borne cooling) exchanges heat along its
  // ducts.
  const Integer system = bv.Bv_Systemval[wk];
  if (system < 1 || system > 3) return losses;
  // Items 5..7 of the user day's air-path table; item 5 faces the outdoor air, so its free
  // fixed-temperature cell switches the exchange as a whole.
  constexpr Integer kFirstItem = 5;
  if (bv.Bv_VerkningsgradVariabel(wk, 1, kFirstItem) != 1.0f) return losses;
  // 1000 m2 at 1.5 l/s,m2 gives 1000 * 1.5 * 1215.6 / 1000 + 0.01 = 1823.41 W/K. The small addend
  // keeps the divisor above 0 when there is no air flow.
  const double capacity = static_cast<double>(bv.Bv_Totalyta) * air.airFlow * 1215.6 / 1000 + 0.01;  // W/K
  // The order must match the items: kind 0 is item 5 (outdoor air), kind 1 item 6 (ground), kind 2
  // item 7 (fixed temperature). Row 1 of the table holds the fixed temperature for item 7, and row
  // 0 holds each item's conductance.
  const double facing[3] = {air.temps[0], bv.Bv_Base[3], bv.Bv_VerkningsgradVariabel(wk, 1, kFirstItem + 2)};
  for (Integer kind = 0; kind < 3; ++kind) {
    const Integer item = static_cast<Integer>(kFirstItem + kind);
    if (bv.Bv_VerkningsgradVariUse(wk, item) != 1.0f) continue;
    losses.on[kind] = true;
    losses.cooling[kind] =
        static_cast<Single>((air.temps[3] - facing[kind]) * bv.Bv_VerkningsgradVariabel(wk, 0, item) / capacity);
  }
  return losses;
}

// Fills the table in an order that matters: first the peaks of kinds 0..8 for the single units and
// both together, then group -1 from the single units, and last the sums 9..11, which read all of
// those groups. The -999 start lets a first negative value, possible for free energy, still count
// as a peak.
HeatPumpMaxima ComputeHeatPumpMaxima() {
  HeatPumpMaxima m;
  for (int kind = 0; kind < HeatPumpMaxima::kKinds; ++kind)
    for (int p = 0; p <= 2; ++p)
      for (int g = -1; g <= 2; ++g) m.at(kind, p, g) = -999.0f;
  // Kind 0..2 heat, 3..5 electricity, 6..8 free energy of circuit 1..3, for one unit.
  auto value = [](Integer week, int kind, Integer unit, Integer p, Integer c) -> Single {
    const Integer circuit = static_cast<Integer>(kind % 3 + 1);
    if (kind < 3) return StatusHeatGen(week, unit, circuit, p, c);
    if (kind < 6) return StatusHeatGen(week, unit, circuit + 3, p, c);
    return StatusHeatGen(week, unit, circuit, p, c) - StatusHeatGen(week, unit, circuit + 3, p, c);
  };
  // The year's peaks: over every user day the run calculated, whichever of them it booked last.
  const Integer weeks = runTables().Bl_TwoUserDays ? 2 : 1;
  // Strictly larger values replace; day part 0 follows the larger of the two.
  auto raise = [&m](int kind, int p, int g, Single v) {
    if (v > m.at(kind, p, g)) {
      m.at(kind, p, g) = v;
      if (m.at(kind, 0, g) < m.at(kind, p, g)) m.at(kind, 0, g) = m.at(kind, p, g);
    }
  };
  for (Integer week = 1; week <= weeks; ++week)
    for (Integer c = kClassMin; c <= kClassMax; ++c)
      for (int kind = 0; kind < 9; ++kind)
        for (Integer p = 1; p <= 2; ++p) {
          const Single one = value(week, kind, 1, p, c);
          const Single two = value(week, kind, 2, p, c);
          // Group 0 is the peak of both units at the same class, not the sum of their separate
          // peaks: 5 and 7 kW in one class and 9 and 1 kW in another give 12, while groups 1 and 2
          // give 9 and 7.
          raise(kind, p, 0, static_cast<Single>(one + two));
          raise(kind, p, 1, one);
          raise(kind, p, 2, two);
        }
  for (int kind = 0; kind < 9; ++kind)
    for (int p = 0; p <= 2; ++p) m.at(kind, p, -1) = std::max(m.at(kind, p, 1), m.at(kind, p, 2));
  // These are sums of three peaks that may fall in different classes or user days, so they can
  // exceed what the circuits reach at any one moment.
  for (int sum = 0; sum < 3; ++sum)
    for (int p = 0; p <= 2; ++p)
      for (int g = -1; g <= 2; ++g)
        m.at(9 + sum, p, g) = m.at(3 * sum, p, g) + m.at(3 * sum + 1, p, g) + m.at(3 * sum + 2, p, g);
  return m;
}

HeatPumpStatus HeatPumpStatusAt(Integer wk, Integer p, Integer k, Single w, Single scale) {
  StatusRequireBlendClass(k);
  CheckSubscript(wk, 1, 2);
  const RunTables& run = runTables();
  auto blend = [&](Integer unit, Integer q) {
    return StatusBlend(StatusHeatGen(wk, unit, q, p, k), StatusHeatGen(wk, unit, q, p, k + 1), w);
  };
  auto blendSum = [&](Integer first) {
    auto at = [&](Integer c) {
      return static_cast<Single>(StatusHeatGen(wk, 1, first, p, c) + StatusHeatGen(wk, 1, first + 1, p, c) +
                                 StatusHeatGen(wk, 1, first + 2, p, c));
    };
    return StatusBlend(at(k), at(k + 1), w);
  };
  HeatPumpStatus s;
  const Single heatTotal = blendSum(1);
  // Negative electricity is cut to 0, and the factor then stays 0 instead of dividing by it. 30 kW
  // of heat on 10 kW of electricity gives factor 3 and bar 0.6.
  const Single elTotal = std::max(0.0f, blendSum(4));
  s.heatFactor = heatTotal > 0.0f && elTotal > 0.0f ? heatTotal / elTotal : 0.0f;
  s.heatFactorBar = std::min(1.0f, s.heatFactor / 5.0f);

  auto finish = [scale](HeatPumpCircuitStatus& c) {
    c.total = c.electricity + c.free + c.supplementary;
    c.totalShare = StatusShare(c.total, scale);
    c.supplementaryShare = StatusShare(c.supplementary, scale);
    c.electricityShare = StatusShare(c.electricity, scale);
    c.freeShare = StatusShare(c.free, scale);
    // The bars are cumulative heights, so each one needs the one before it. With scale 20, free 8,
    // electricity 4 and supplementary 2, they become 0.4, 0.6 and 0.7. Negative free energy keeps
    // its negative share but adds no height.
    c.freeBar = StatusLimitedShare(c.freeShare);
    c.electricityBar = StatusLimitedShare(c.electricityShare) + c.freeBar;
    c.supplementaryBar = StatusLimitedShare(c.supplementaryShare) + c.electricityBar;
  };
  HeatPumpCircuitStatus& sum = s.circuits[3];
  for (Integer circuit = 1; circuit <= 3; ++circuit) {
    HeatPumpCircuitStatus& c = s.circuits[circuit - 1];
    const Single heat = std::max(0.0f, blend(1, circuit));
    c.electricity = std::max(0.0f, blend(1, static_cast<Integer>(circuit + 3)));
    // Electricity plus free energy is the heat of unit 1 again, so the total in finish is that
    // heat plus the heat of unit 2, which counts as supplementary.
    c.free = heat - c.electricity;
    c.supplementary = std::max(0.0f, blend(2, circuit));
    finish(c);
    sum.supplementary += c.supplementary;
    sum.electricity += c.electricity;
    sum.free += c.free;
    s.circuitTemps[circuit - 1] = run.ClassHeatCircTemp(circuit, k);
  }
  // The sum gets its total and shares only now, once all three circuits have added their parts.
  finish(sum);
  s.brineTemp = run.ClassBrineTemp[k];
  return s;
}

}  // namespace qn7
