/*
 * Turns the climate-control settings into flags and uses them to complete or clear a result set's
 * heating coil, cooling, district-cooling and chiller-electricity parts. ClassifyCoilAndCooling
 * comes first: it works out the flags and the combined factor, rewrites the parts and returns the
 * flags. SetElectricityTotal then needs those flags, while SetCoolingTotal reads the parts already
 * rewritten. The combined factor lives in the run tables, so it is shared state and not part of
 * the returned flags.
 */
#include "calc/cooling_classification.h"

#include <algorithm>

#include "calc/month_summaries.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/resultat_class.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr Single kNoUpperSupplyTemp = -999.0f;

bool WithoutAirUnit(Integer system) { return system == 4 || system == 5; }

}  // namespace

// coolingOff is or-ed into the three flags after it, so a caller that tests one of those need not
// test coolingOff as well. With two systems a part is dropped only when neither user day needs it:
// factors 1 and 3 leave both skipDistrict and skipChillerEl false, so district cooling and chiller
// electricity are both kept.
CoolFlags CoolingFlags() {
  const BvInput& bv = Bv();
  const auto& sys = bv.Bv_Systemval;
  const auto& high = bv.Bv_SupplyAirTemp_high;
  const auto& cf = bv.Bv_CoolFactor;
  CoolFlags f{};
  if (Bl().HVACDAY == 1) {
    f.noAirUnit = WithoutAirUnit(sys.at(1)) && WithoutAirUnit(sys.at(2));
    f.coolingOff = f.noAirUnit || (high.at(1) == kNoUpperSupplyTemp && high.at(2) == kNoUpperSupplyTemp);
    f.skipDistrict = f.coolingOff || (cf.at(1) != 1.0f && cf.at(2) != 1.0f);
    f.skipChillerEl = f.coolingOff || (cf.at(1) == 1.0f && cf.at(2) == 1.0f);
    f.noWaterCooling = f.coolingOff || (sys.at(1) != 3 && sys.at(2) != 3);
  } else {
    f.noAirUnit = WithoutAirUnit(sys.at(1));
    f.coolingOff = f.noAirUnit || high.at(1) == kNoUpperSupplyTemp;
    f.skipDistrict = f.coolingOff || cf.at(1) != 1.0f;
    f.skipChillerEl = f.coolingOff || cf.at(1) == 1.0f;
    f.noWaterCooling = f.coolingOff || sys.at(1) != 3;
  }
  return f;
}

DayPartValues OwnValues(const FysikalClass& c) { return {c.Eff(1), c.Eff(2), c.Ene(1), c.Ene(2)}; }

// The sum is held in double, but each product is narrowed to Single first; adding the unrounded
// products could change the last digits.
void AddScaled(DayPartValues& a, const FysikalClass& c, double factor) {
  a.p1 += static_cast<Single>(c.Eff(1) * factor);
  a.p2 += static_cast<Single>(c.Eff(2) * factor);
  a.e1 += static_cast<Single>(c.Ene(1) * factor);
  a.e2 += static_cast<Single>(c.Ene(2) * factor);
}

void SetFrom(FysikalClass& c, const DayPartValues& v) { SetResultBothCases(c, v.p1, v.p2, v.e1, v.e2); }
void ClearPart(FysikalClass& c) { SetResultBothCases(c, 0, 0, 0, 0); }

// Without chiller electricity to weight by, the user days count by their days of the week, as
// every other figure of the run does.
static Single WeekMeanOfUserDays(Single weekday, Single holiday) {
  const double d1 = Lv().Lv_DaysPerWeek.at(1);
  const double d2 = Lv().Lv_DaysPerWeek.at(2);
  // Zero days for both would divide by zero, so the weekday factor stands in. With 5 and 2 days,
  // factors 3 and 2 give (15 + 4) / 7 = 2.71.
  if (!(d1 + d2 > 0.0)) return weekday;
  return static_cast<Single>((d1 * weekday + d2 * holiday) / (d1 + d2));
}

void SetCombinedCoolFactor() {
  const auto& cf = Bv().Bv_CoolFactor;
  RunTables& rt = runTables();
  if (Bl().HVACDAY != 1) {
    rt.Bv_CoolFactorCombined = cf.at(1);
  } else if (cf.at(1) == 1.0f || cf.at(2) == 1.0f) {
    // When both factors are 1 neither branch assigns. ClassifyCoilAndCooling does not use the
    // value then, because skipChillerEl is set.
    if (cf.at(1) != 1.0f)
      rt.Bv_CoolFactorCombined = cf.at(1);
    else if (cf.at(2) != 1.0f)
      rt.Bv_CoolFactorCombined = cf.at(2);
  } else {
    const Single l1 = rt.Lv_ChillerElUserDay.at(1);
    const Single l2 = rt.Lv_ChillerElUserDay.at(2);
    const Single s = l1 + l2;
    // Factors 3 and 2 with chiller electricity 10 and 30 give (30 + 60) / 40 = 2.25. The threshold
    // keeps a sum at or near zero out of the divisor.
    if (s > 0.001f)
      rt.Bv_CoolFactorCombined = static_cast<Single>((static_cast<double>(cf.at(1)) * l1 + cf.at(2) * l2) / s);
    else
      rt.Bv_CoolFactorCombined = WeekMeanOfUserDays(cf.at(1), cf.at(2));
  }
}

CoolFlags ClassifyCoilAndCooling(ResultatClass& r) {
  const CoolFlags fl = CoolingFlags();
  SetCombinedCoolFactor();
  if (fl.noAirUnit)
    ClearPart(r.HeatBatt());
  else
    SetTotalFromParts(r.HeatBatt());

  const double combined = runTables().Bv_CoolFactorCombined;
  // Starts at zero, so with cooling off the write below stores zeros. Electricity 10 at factor 3
  // plus district cooling 5 gives 35. The sources must be read here, before the later steps
  // complete or clear them.
  DayPartValues chiller;
  if (!fl.coolingOff) {
    if (!fl.skipChillerEl) AddScaled(chiller, r.CoolMachEl(), combined);
    if (!fl.skipDistrict) AddScaled(chiller, r.CoolMachDi(), 1.0);
  }
  SetFrom(r.CoolMach(), chiller);

  DayPartValues water;
  if (!fl.noWaterCooling) {
    if (!fl.skipChillerEl) AddScaled(water, r.CoolMachWaterEl(), combined);
    if (!fl.skipDistrict) AddScaled(water, r.CoolMachWaterDi(), 1.0);
  }
  SetFrom(r.CoolMachWater(), water);

  for (ResultPart part : {ResultPart::CoolMach, ResultPart::CoolBatt, ResultPart::CoolNeed, ResultPart::CoolHX,
                          ResultPart::CoolCh}) {
    if (fl.coolingOff)
      ClearPart(r.Part(part));
    else
      SetTotalFromParts(r.Part(part));
  }

  if (fl.skipDistrict) {
    ClearPart(r.CoolMachDi());
    ClearPart(r.CoolMachWaterDi());
    ClearPart(r.CoolDistrict());
  } else {
    SetTotalFromParts(r.CoolMachDi());
    // District cooling is the air-side part alone here, and the sum of the water-borne and
    // air-side parts in the other branch.
    if (fl.noWaterCooling) {
      ClearPart(r.CoolMachWaterDi());
      SetFrom(r.CoolDistrict(), OwnValues(r.CoolMachDi()));
    } else {
      SetTotalFromParts(r.CoolMachWaterDi());
      DayPartValues district = OwnValues(r.CoolMachWaterDi());
      AddScaled(district, r.CoolMachDi(), 1.0);
      SetFrom(r.CoolDistrict(), district);
    }
  }

  if (fl.skipChillerEl) {
    ClearPart(r.CoolMachEl());
    ClearPart(r.CoolMachWaterEl());
  } else {
    SetTotalFromParts(r.CoolMachEl());
    if (fl.noWaterCooling)
      ClearPart(r.CoolMachWaterEl());
    else
      SetTotalFromParts(r.CoolMachWaterEl());
  }

  if (fl.noWaterCooling) {
    ClearPart(r.CoolMachWater());
    ClearPart(r.CoolMachWaterFree());
  } else {
    SetTotalFromParts(r.CoolMachWater());
    SetTotalFromParts(r.CoolMachWaterFree());
  }
  return fl;
}

double KeptChillerPower(ResultatClass& r, const CoolFlags& fl, ResultPart chiller, int dayPart) {
  // Without chiller electricity ClassifyCooling has cleared the water-borne chillers' too.
  if (fl.skipChillerEl || (chiller == ResultPart::CoolMachWaterEl && fl.noWaterCooling)) return 0.0;
  return r.Part(chiller).MaxEff(dayPart);
}

double BuildingElectricityPower(ResultatClass& r, int dayPart) {
  return static_cast<double>(r.LightPart().MaxEff(dayPart)) + r.FanPart().MaxEff(dayPart) +
         r.AuxPart().MaxEff(dayPart) + r.ExtraEl().MaxEff(dayPart);
}

// Undoes the power sum of SetElectricityTotal, so ElTotal must be set first: a total of 12 with 9
// for the building leaves 3. A difference below zero becomes 0.
double ChillerElectricityOfTotal(ResultatClass& r, int dayPart) {
  if (r.CoolMachEl().MaxEff(dayPart) == 0.0f && r.CoolMachWaterEl().MaxEff(dayPart) == 0.0f) return 0.0;
  return std::max(0.0, static_cast<double>(r.ElTotal().MaxEff(dayPart)) - BuildingElectricityPower(r, dayPart));
}

void SetElectricityTotal(ResultatClass& r, const CoolFlags& fl, bool lessSolarCells, const ChillerPowers* chillers) {
  double q[3], w[3];
  for (int p = 1; p <= 2; ++p) {
    q[p] = BuildingElectricityPower(r, p);
    w[p] = static_cast<double>(r.LightPart().Ene(p)) + r.FanPart().Ene(p) + r.AuxPart().Ene(p) +
           r.ExtraEl().Ene(p);
    // Given powers replace the flag-filtered maxima, but the chiller energies below still follow
    // the flags. Adding the two maxima can exceed what any single hour draws, as they may fall in
    // different hours.
    q[p] += chillers != nullptr ? chillers->power[p]
                                : KeptChillerPower(r, fl, ResultPart::CoolMachEl, p) +
                                      KeptChillerPower(r, fl, ResultPart::CoolMachWaterEl, p);
    if (!fl.skipChillerEl) {
      w[p] += r.CoolMachEl().Ene(p);
      if (!fl.noWaterCooling) w[p] += r.CoolMachWaterEl().Ene(p);
    }
    // Only the energy is reduced; the maximum power stays as it is.
    if (lessSolarCells) w[p] -= r.SolCellPart().Ene(p);
  }
  SetResultBothCases(r.ElTotal(), q[1], q[2], w[1], w[2]);
}

void SetCoolingTotal(ResultatClass& r) {
  DayPartValues total = OwnValues(r.CoolMachWater());
  AddScaled(total, r.CoolBatt(), 1.0);
  SetFrom(r.CoolTotal(), total);
}

LockedHeatingPowers LockedHeatingPowersOf(int dayPart) {
  // Column 0 holds the powers in the results' unit; row 0 is the day, row 1 the night.
  const EffDimRecord& dim = Bv().EffDim;
  // The values fill the struct by position, so their order must match its fields. Whether the
  // powers are locked is not tested here; the caller has to check Fixed.
  return {dim.DUTEffA.at(dayPart - 1, 0), dim.EUTEff.at(dayPart - 1, 0), dim.EUTEffA.at(dayPart - 1, 0)};
}

}  // namespace qn7
