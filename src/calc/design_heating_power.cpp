/*
 * Works out, for each day part, the heat the building loses at a design outdoor temperature and
 * the heat the coil must add to the ventilation air, and adds the two. CalcDesignHeatingPower
 * first settles the building's temperature and class, then the ventilation air's, follows that air
 * through preheating, fan heat and heat recovery up to the coil, and last converts to the chosen
 * unit. The class functions turn temperatures into indexes for the run's tables, which must be
 * filled beforehand. One branch also writes to those tables, so a calculation can change what
 * later readers find there.
 */
#include "calc/design_heating_power.h"

#include <cmath>
#include <string>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "common/physical_constants.h"
#include "common/value_functions.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

constexpr Single kNoValue = -999.0f;

// The searches stop at the table's warmest class when no class qualifies.
constexpr Integer kNoClassFound = kClassMax;

Integer FirstClassWarmerThan(Integer dayPart, Single T) {
  const EffectiveHoursTable& temp = runTables().Kv_DayPartTemp;
  for (Integer c = kClassMin + 1; c <= kClassMax; ++c)
    if (temp.at(dayPart, c) > T) return c;
  return kNoClassFound;
}

// The first class whose temperature differs from the next one's: the lowest class the climate
// step actually filled.
Integer FirstClassOfTheScale(Integer dayPart) {
  const EffectiveHoursTable& temp = runTables().Kv_DayPartTemp;
  // Stops one short of the warmest class because each class is compared with the one above it.
  for (Integer c = kClassMin + 1; c < kClassMax; ++c)
    if (temp.at(dayPart, c) != temp.at(dayPart, c + 1)) return c;
  return kNoClassFound;
}

Single OneDecimal(Single x) { return CSng(Format(x, "0.0")); }

Single Div(Single x, Single y) { return static_cast<Single>(Divide(x, y)); }

}  // namespace

// Classes are half degrees: -18.5 degC is class -37, and 49.5 is still converted, to 99.
Integer ClassIndexOfTemp(Single T) {
  if (T > 49.5f) return 100;
  if (T < -49.5f) return -100;
  return CInt(2.0 * T);
}

Integer ShiftedClassIndexOfTemp(Single T, Integer DayPart) {
  const RunTables& rt = runTables();
  if (T > 49.5f) return 100;
  // Above the day part's highest temperature, T moves up by as much as the run's highest used
  // temperature exceeds it. With 30 and 31.5, a T of 32 becomes 33.5, class 67.
  if (T > rt.Kv_HighestTemp.at(DayPart)) {
    Single h = T + MaxSingle(0, rt.Kv_HighestUsedTemp.at(DayPart) - rt.Kv_HighestTemp.at(DayPart));
    if (h > 50) h = 50;
    return CInt(2.0 * h);
  }
  if (T < -49.5f) return -100;
  if (T < rt.Kv_LowestTemp.at(0)) {
    Single h = T + MaxSingle(0, rt.Kv_LowestUsedTemp.at(DayPart) - rt.Kv_LowestTemp.at(DayPart));
    if (h < -50) h = -50;
    return CInt(2.0 * h);
  }
  const Integer d = DayPart == 1 ? 1 : 2;
  // The result is never below T's own class: for T = 5 with class 14 as the first warmer one, the
  // larger of 10 and 14 gives 14.
  return CInt(MaxSingle(2.0f * T, FirstClassWarmerThan(d, T)));
}

void CalcDesignHeatingPower(DimEffektRecord& r) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const BvInput& bv = Bv();
  const Integer u = rt.USERDAY_I;
  CheckSubscript(u, 1, 2);
  const Single A = bv.Bv_Totalyta;
  if (A == 0) Raise(Err::DivisionByZero);  // before any field or table is touched

  const bool countOwn = (r.Flags & 1) != 0;
  const bool countSlab = (r.Flags & 2) != 0;
  const bool countVent = (r.Flags & 4) != 0;
  const bool countSun = (r.Flags & 8) != 0;
  const bool countInternal = (r.Flags & 16) != 0;
  const bool hxRise = (r.Flags & 32) != 0;
  const bool fanRise = (r.Flags & 64) != 0;
  auto X = [&](Integer row, Integer column) -> Single { return bv.Bv_Details(u, row, column); };

  // Without a design-temperature choice the building keeps the previous day part's values.
  Single Tb = 0, S = 0, Tsup = 0;
  // These live outside the loop so that day part 2 can inherit them; in day part 1 they start as 0
  // degC and class 0.
  Integer cb = 0;
  for (Integer p = 1; p <= 2; ++p) {
    const std::size_t g = static_cast<std::size_t>(p - 1);
    // With a common day part, i is the one with the lower lowest class, and a tie gives 2. The
    // solar gain is then read from day part 2 for the program's temperature and for choice 1.
    const Integer i = r.DiffDay != 0 ? p : (rt.Kv_LowestClass.at(1) < rt.Kv_LowestClass.at(2) ? 1 : 2);
    const Integer s = r.DiffDay != 0 ? p : 2;

    // Design outdoor temperature of the building.
    bool chosen = true;
    Single Tdut = 0;
    if (r.DUT_Choice[0] != 0) {
      Tdut = static_cast<Single>(rt.Kv_LowestClass.at(i) / 2.0);
      cb = bt.Kv_LowestUsedClass.at(i);
      Tb = static_cast<Single>(cb / 2.0);
      S = bt.Lv_PowerSet.at(u, 4, s, rt.Kv_LowestClass.at(p));
    } else if (r.DUT_Choice[1] != 0 || r.DUT_Choice[2] != 0) {
      Tdut = r.DUT_Own[g];
      const Integer c1 = ClassIndexOfTemp(Tdut);
      // Choice 1 uses the class of the temperature directly, choice 2 the class shifted onto the
      // run's scale. The solar gain is read at the unshifted class c1 in both cases.
      const bool ownIsLowest = r.DUT_Choice[1] == 0;
      cb = ownIsLowest ? ShiftedClassIndexOfTemp(Tdut, p) : c1;
      Tb = static_cast<Single>(cb / 2.0);
      S = bt.Lv_PowerSet.at(u, 4, ownIsLowest ? p : s, c1);
    } else {
      chosen = false;
    }
    if (chosen) {
      r.DUT_Shown[g] = OneDecimal(Tdut);
      r.UA_TempShown[g] = OneDecimal(Tb);
    }

    // Outdoor temperature and class of the ventilation air.
    r.EUT_Program[g] = static_cast<Single>(rt.Kv_LowestClass.at(i) / 2.0);
    Single Te;
    Integer ce;
    if (r.EUT_Choice[0] != 0) {
      Te = r.EUT_Program[g];
      ce = bt.Kv_LowestUsedClass.at(i);
    } else {
      Te = r.EUT_Own[g];
      // The day part's shown design temperatures and EUT_Program are already set by now; its other
      // results keep what the record held before.
      if (Te < -49.5f || Te > 49.5f) {
        r.CoilPower[g] = kNoValue;
        return;
      }
      if (rt.Kv_LowestClass.at(p) / 2.0 > Te) {
        // Colder than the climate's lowest: scale onto the run's lowest class and give that
        // class the lowest class's supply air.
        const Single x = Div(Te, rt.Kv_LowestClass.at(0)) * bt.Kv_LowestUsedClass.at(p);
        // With Te = -25, a lowest class of -40 and a lowest used class of -36, x is -22.5 degC and
        // ce is -45.
        ce = CInt(2.0 * x);
        const Integer lowest = bt.Kv_LowestUsedClass.at(p);
        const Integer pTemp = r.DiffDay != 0 ? p : i;
        const Single supply = rt.Lv_SupplyAirTemp.at(u, pTemp, lowest);
        const Single flow = bt.Lv_SupplyAirFlow.at(u, p, lowest);
        // These cells must be written before the flow and supply temperature are read at ce below.
        // They stay changed in the run's tables after the call.
        rt.Lv_SupplyAirTemp.at(u, p, ce) = supply;
        bt.Lv_SupplyAirFlow.at(u, p, ce) = flow;
      } else if (rt.Kv_DayPartTemp.at(p, kClassMin + 1) > Te) {
        ce = FirstClassOfTheScale(p);
      } else {
        ce = FirstClassWarmerThan(p, Te);
      }
    }
    const Single q = r.DiffDay != 0 ? bt.Lv_SupplyAirFlow.at(u, p, ce)
                                    : MaxSingle(bt.Lv_SupplyAirFlow.at(u, 1, ce), bt.Lv_SupplyAirFlow.at(u, 2, ce));

    switch (bv.Bv_Systemval.at(u)) {
      case 0: Tsup = kNoValue; break;
      case 1: case 2: case 3: Tsup = rt.Lv_SupplyAirTemp.at(u, p, ce); break;
      case 4: case 5: Tsup = Te; break;
      default: break;
    }
    // Exhaust and natural-draught systems bring the outdoor air in as it is: no unit before the
    // room warms it, so it has no preheating, fan heat, heat recovery or coil.
    const Integer system = bv.Bv_Systemval.at(u);
    // For these systems Tsup equals Te, and nothing below changes Te, so the coil power comes out
    // as 0.
    const bool outdoorAirAsIs = system == 4 || system == 5;

    // Preheating to the lowest intake temperature, W/m2.
    Single pre = 0;
    const Single minIntake = bv.Bv_InAirProtected.at(u);
    if (!outdoorAirAsIs && !(Te > minIntake)) {
      // The preheating power is kept apart and added back in the coil sum, because the steps below
      // start from the raised Te.
      pre = static_cast<Single>((minIntake - Te) * q * kAirHeatCapacity / 1000);
      Te = minIntake;
    }

    // Fan heat, K, at the fans' part load.
    const Single dim = bv.Bv_SupplyAirFlow_Dim.at(u);
    Single f = 1;
    // Half the design flow gives 0.7 x 0.5^2.5 + 0.3 = 0.42 of the full value; at or above the
    // design flow the factor stays 1.
    if (q <= 1e-10f || outdoorAirAsIs) f = 0;
    else if (dim > q) f = static_cast<Single>(0.7 * std::pow(static_cast<double>(q / dim), 2.5) + 0.3);
    const Single dT = static_cast<Single>((X(4, 2) * X(4, 1) + X(3, 2) * X(3, 1)) / 20000 *
                                          (1000 * bv.Bv_Fantal.at(u) * f / kAirHeatCapacity));
    // The rise is split by where it enters: a before the heat exchanger, b after it, and dx on the
    // room air going into it. A nonzero X(3, 3) moves the (1 - e1) share from a to b.
    Single a = dT * X(1, 1) / 100;
    Single b = dT * X(1, 3) / 100;
    const Single e1 = X(3, 4) != 0 ? X(3, 2) / 100 : X(3, 2) * X(3, 1) / 10000;
    (X(3, 3) != 0 ? b : a) += (1 - e1) * dT / 2;
    Single dx = dT * X(2, 1) / 100;
    const Single e2 = X(4, 4) != 0 ? X(4, 2) / 100 : X(4, 2) * X(4, 1) / 10000;
    if (X(4, 3) != 0) dx += (1 - e2) * dT / 2;

    // Temperatures before the coil.
    if (fanRise) Te += a;
    const Single Tx = fanRise ? r.I_Temp + dx : r.I_Temp;
    r.FanRise[g] = static_cast<Single>(rt.Lv_HxEfficiency.at(u, 0)) * dx / 100 + b;  // the 0 degC class
    // Tx 21, Te -5 and 60 percent give a rise of 15.6 K. The rise is reported even when its flag
    // is off, but then Te is left alone.
    const Single h = outdoorAirAsIs ? 0.0f : (Tx - Te) * bv.Bv_Verkningsgrad.at(u) / 100;
    r.HxRise[g] = h;
    if (hxRise) Te += h;
    if (fanRise) Te += b;

    // Te is captured by reference, so the second call below sees the adjusted inlet temperature.
    auto coil = [&] { return static_cast<Single>(pre + (Tsup - Te) * q * kAirHeatCapacity / 1000); };
    Single W = coil();
    if (W != 0 && hxRise && fanRise && r.EUT_Choice[0] == -1) {
      // A small gap to the last run's coil power is the run's own rounding: take the run's.
      const double HB = YearResult().HeatBatt().Eff(p);
      // k is the temperature gap between this calculation and the last run. With Tsup 18, Te 14.95
      // and a last run worth 3 K, k is 0.05 and Te becomes 15; W is then the preheating plus the
      // run's coil power.
      const Single k = static_cast<Single>((Tsup - Te) - 1000 * HB / (kAirHeatCapacity * q));
      if (std::abs(static_cast<double>(k)) < 0.1) {
        Te += k;
        r.HxRise[g] += k;
        W = coil();
      }
    }
    r.CoilInletTemp[g] = Te;

    // The building and the contributions, for the whole building or per floor area.
    const Single L = LeakageHeatConductance(p, r.I_Temp, Tb);
    const Single I = bt.Lv_PowerSet.at(u, 2, p, cb) + bt.Lv_PowerSet.at(u, 3, p, cb) + bt.Lv_PowerSet.at(u, 1, p, cb);
    const Single dTin = r.I_Temp - Tb;
    // Ground colder than the room makes this negative, so the slab then counts as a loss in the
    // gain sum.
    const Single slabDiff = bv.Bv_Base.at(3) - r.I_Temp;
    // UA is in kW/K but L in W/K, hence the different factors. For 40 K, UA 0.5, L 100 and 1000
    // m2, the first branch gives 20 + 4 = 24 kW and the second 24 W/m2.
    if (r.Sort == 1) {
      r.BuildingGross[g] = dTin * r.UA + dTin * L / 1000;
      r.GainSlab[g] = slabDiff * rt.Bv_BaseUA / 1000;
      r.GainVent[g] = static_cast<Single>((Tsup - r.I_Temp) * q * kAirHeatCapacity * A / 1000000);
      r.GainSolar[g] = S * A / 1000;
      r.GainInternal[g] = I * A / 1000;
      r.CoilPower[g] = W * A / 1000;
      r.AirFlow[g] = q * A;
    } else {
      r.BuildingGross[g] = dTin * r.UA / A * 1000 + dTin * L / A;
      r.GainSlab[g] = slabDiff * rt.Bv_BaseUA / A;
      r.GainVent[g] = static_cast<Single>((Tsup - r.I_Temp) * q * kAirHeatCapacity / 1000);
      r.GainSolar[g] = S;
      r.GainInternal[g] = I;
      r.CoilPower[g] = W;
      r.AirFlow[g] = q;
    }
    r.UA_Temp[g] = Tb;

    Single sum = 0;
    if (countSlab) sum += r.GainSlab[g];
    if (countVent) sum += r.GainVent[g];
    if (countSun) sum += r.GainSolar[g];
    if (countInternal) sum += r.GainInternal[g];
    r.GainSum[g] = sum;
    // The own contribution is subtracted separately and is not part of GainSum. It is used
    // unconverted, so it must already be in the unit Sort selects. A net below 0 is kept and
    // lowers the total.
    r.BuildingNet[g] = r.BuildingGross[g] - (countOwn ? r.GainOwn[g] : 0) - r.GainSum[g];
    r.TotalPower[g] = r.CoilPower[g] + r.BuildingNet[g];
  }
}

}  // namespace qn7
