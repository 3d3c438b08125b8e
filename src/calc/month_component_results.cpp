#include "calc/month_component_results.h"

#include "calc/month_summaries.h"
#include "calc/result_summing.h"
#include "common/runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

constexpr int kMonthSumErrorText = 1307;
constexpr int kMonthSumErrorTitle = 1308;
constexpr Single kNoCooling = -999.0f;

// Load groups of the monthly operating shares.
constexpr Integer kShareBuilding = 0;
constexpr Integer kShareLighting = 1;
constexpr Integer kSharePersons = 2;
constexpr Integer kShareAppliances = 3;
constexpr Integer kShareHotWater = 5;
constexpr Integer kShareExtraEl = 6;

struct CoolFlags {
  bool noAirUnit;
  bool coolingOff;
  bool skipDistrict;
  bool skipChillerEl;
  bool noWaterCooling;
};

bool WithoutAirUnit(Integer system) { return system == 4 || system == 5; }

CoolFlags CoolingFlags(const BvInput& bv, bool split) {
  const auto& sys = bv.Bv_Systemval;
  const auto& high = bv.Bv_SupplyAirTemp_high;
  const auto& cf = bv.Bv_CoolFactor;
  CoolFlags f{};
  if (split) {
    f.noAirUnit = WithoutAirUnit(sys.at(1)) && WithoutAirUnit(sys.at(2));
    f.coolingOff = f.noAirUnit || (high.at(1) == kNoCooling && high.at(2) == kNoCooling);
    f.skipDistrict = f.coolingOff || (cf.at(1) != 1.0f && cf.at(2) != 1.0f);
    f.skipChillerEl = f.coolingOff || (cf.at(1) == 1.0f && cf.at(2) == 1.0f);
    f.noWaterCooling = f.coolingOff || (sys.at(1) != 3 && sys.at(2) != 3);
  } else {
    f.noAirUnit = WithoutAirUnit(sys.at(1));
    f.coolingOff = f.noAirUnit || high.at(1) == kNoCooling;
    f.skipDistrict = f.coolingOff || cf.at(1) != 1.0f;
    f.skipChillerEl = f.coolingOff || cf.at(1) == 1.0f;
    f.noWaterCooling = f.coolingOff || sys.at(1) != 3;
  }
  return f;
}

// Power of day parts 1 and 2 and energy of day parts 1 and 2, as the writers take them.
struct Four {
  double p1 = 0, p2 = 0, e1 = 0, e2 = 0;
};

Four Own(const FysikalClass& c) { return {c.Eff(1), c.Eff(2), c.Ene(1), c.Ene(2)}; }

void AddScaled(Four& a, const FysikalClass& c, double factor) {
  // Each product is stored as the component would store it before it joins the sum.
  a.p1 += static_cast<Single>(c.Eff(1) * factor);
  a.p2 += static_cast<Single>(c.Eff(2) * factor);
  a.e1 += static_cast<Single>(c.Ene(1) * factor);
  a.e2 += static_cast<Single>(c.Ene(2) * factor);
}

void Set(FysikalClass& c, const Four& v) { SetResultBothCases(c, v.p1, v.p2, v.e1, v.e2); }
void Clear(FysikalClass& c) { SetResultBothCases(c, 0, 0, 0, 0); }

void HeatingPowers(ResultatClass& r) {
  const EffDimRecord& dim = Bv().EffDim;
  if (dim.Fixed != 0) {
    // The locked powers in the power unit of the results (column 0), rows day and night; the
    // radiators take the locked building heat with the secondary heat as when computed.
    for (int p = 1; p <= 2; ++p) {
      r.BuildingHeat().SetEff(p, dim.DUTEffA.at(p - 1, 0));
      r.HeatRad().SetEff(p, static_cast<double>(r.BuildingHeat().Eff(p)) + r.SecHeat().Eff(p));
      r.HeatBatt().SetEff(p, dim.EUTEff.at(p - 1, 0));
      r.HeatHX().SetEff(p, dim.EUTEffA.at(p - 1, 0));
    }
  } else {
    for (int p = 1; p <= 2; ++p)
      r.HeatRad().SetEff(p, static_cast<double>(r.BuildingHeat().Eff(p)) + r.SecHeat().Eff(p));
  }
}

void ExtraElectricity(ResultatClass& r, Integer month, double f, double a1, double a2) {
  const BvInput& bv = Bv();
  double power = 0.0, energy = 0.0;
  for (Integer i = 0; i < bv.Bv_Antal_ExtraEl; ++i) {
    if (bv.Bv_Totalyta == 0.0f) Raise(Err::DivisionByZero);
    const ExtraElRecord& e = bv.Bv_ExtraEl.at(i);
    power += static_cast<double>(e.Effekt) * 1000.0 / bv.Bv_Totalyta;
    energy += static_cast<double>(e.Effekt) * 1000.0 * e.Drifttid / bv.Bv_Totalyta;
  }
  double scale = f;
  if (PeriodMode() == 1) {
    const double building = MonthShares(kShareBuilding, month);
    double w = 0.0;
    for (Integer i = 1; i <= 12; ++i) w += MonthShares(kShareExtraEl, i) * building;
    scale *= MonthShares(kShareExtraEl, month) * building * (w / 12.0);
  }
  SetResultBothCases(r.ExtraEl(), power, power, energy * a1 * scale, energy * a2 * scale);
}

void HotWater(ResultatClass& r, Integer month, double f) {
  const double g = projectInput().DistSTAR_Aktiv != 0 ? Pv().Pv_HotWaterMonthProfile.at(month) : 1.0;
  const HotWater_Class& detailed = hotWater();
  if (detailed.Menu != 0) {
    SetResultBothCases(r.HotWater(), detailed.Qm(month, 1) * g, detailed.Qm(month, 2) * g,
                       detailed.Qm(month, 3) * g, detailed.Qm(month, 4) * g);
    return;
  }
  const QVV_Class& qvv = QVV();
  const double year = qvv.Ene(0);
  double e1 = qvv.ford * year / 100.0 * f;
  double e2 = (100.0 - qvv.ford) * year / 100.0 * f;
  double scale = g;
  if (PeriodMode() == 1) {
    const double building = MonthShares(kShareBuilding, month);
    double w = 0.0;
    for (Integer i = 1; i <= 12; ++i) w += g * MonthShares(kShareHotWater, i) * building;
    scale = MonthShares(kShareHotWater, month) * g * building * (w / 12.0);
  }
  e1 *= scale;
  e2 *= scale;
  SetResultBothCases(r.HotWater(), qvv.Eff(1), qvv.Eff(2), e1, e2);
}

void HeatTotal(ResultatClass& r) {
  const QVV_Class& qvv = QVV();
  double t[3], h[3];
  for (int p = 1; p <= 2; ++p) {
    t[p] = static_cast<double>(r.HeatRad().Eff(p)) + r.HeatBatt().Eff(p) + qvv.Eff(p);
    if (qvv.Eff(p) > t[p]) t[p] = qvv.Eff(p);
    h[p] = static_cast<double>(r.HeatRad().Ene(p)) + r.HeatBatt().Ene(p) + r.HotWater().Ene(p);
  }
  SetResultBothCases(r.TotalHeat(), t[1], t[2], h[1], h[2]);
}

// A load group's month energy of the free-gains step, scaled by its monthly operating share.
void GroupMonthEnergy(FysikalClass& c, Integer group, Integer month) {
  const auto& energy = runTables().Lv_GroupMonthEnergy;
  const double share = MonthShares(group, month);
  c.SetEne(1, energy.at(3 * group + 1, month) * share);
  c.SetEne(2, energy.at(3 * group + 2, month) * share);
}

void ElectricityTotal(ResultatClass& r, const CoolFlags& fl) {
  double q[3], w[3];
  for (int p = 1; p <= 2; ++p) {
    q[p] = static_cast<double>(r.LightPart().MaxEff(p)) + r.FanPart().MaxEff(p) + r.AuxPart().MaxEff(p) +
           r.ExtraEl().MaxEff(p);
    w[p] = static_cast<double>(r.LightPart().Ene(p)) + r.FanPart().Ene(p) + r.AuxPart().Ene(p) +
           r.ExtraEl().Ene(p);
    if (!fl.skipChillerEl) {
      q[p] += r.CoolMachEl().MaxEff(p);
      w[p] += r.CoolMachEl().Ene(p);
      if (!fl.noWaterCooling) {
        q[p] += r.CoolMachWaterEl().MaxEff(p);
        w[p] += r.CoolMachWaterEl().Ene(p);
      }
    }
  }
  SetResultBothCases(r.ElTotal(), q[1], q[2], w[1], w[2]);
}

void Cooling(ResultatClass& r, const CoolFlags& fl) {
  const double combined = runTables().Bv_CoolFactorCombined;
  Four chiller;
  if (!fl.coolingOff) {
    if (!fl.skipChillerEl) AddScaled(chiller, r.CoolMachEl(), combined);
    if (!fl.skipDistrict) AddScaled(chiller, r.CoolMachDi(), 1.0);
  }
  Set(r.CoolMach(), chiller);

  Four water;
  if (!fl.noWaterCooling) {
    if (!fl.skipChillerEl) AddScaled(water, r.CoolMachWaterEl(), combined);
    if (!fl.skipDistrict) AddScaled(water, r.CoolMachWaterDi(), 1.0);
  }
  Set(r.CoolMachWater(), water);

  for (ResultPart part : {ResultPart::CoolMach, ResultPart::CoolBatt, ResultPart::CoolNeed, ResultPart::CoolHX,
                          ResultPart::CoolCh}) {
    if (fl.coolingOff)
      Clear(r.Part(part));
    else
      SetTotalFromParts(r.Part(part));
  }

  if (fl.skipDistrict) {
    Clear(r.CoolMachDi());
    Clear(r.CoolMachWaterDi());
    Clear(r.CoolDistrict());
  } else {
    SetTotalFromParts(r.CoolMachDi());
    if (fl.noWaterCooling) {
      Clear(r.CoolMachWaterDi());
      Set(r.CoolDistrict(), Own(r.CoolMachDi()));
    } else {
      SetTotalFromParts(r.CoolMachWaterDi());
      Four district = Own(r.CoolMachWaterDi());
      AddScaled(district, r.CoolMachDi(), 1.0);
      Set(r.CoolDistrict(), district);
    }
  }

  if (fl.skipChillerEl) {
    Clear(r.CoolMachEl());
    Clear(r.CoolMachWaterEl());
  } else {
    SetTotalFromParts(r.CoolMachEl());
    if (fl.noWaterCooling)
      Clear(r.CoolMachWaterEl());
    else
      SetTotalFromParts(r.CoolMachWaterEl());
  }

  if (fl.noWaterCooling) {
    Clear(r.CoolMachWater());
    Clear(r.CoolMachWaterFree());
  } else {
    SetTotalFromParts(r.CoolMachWater());
    SetTotalFromParts(r.CoolMachWaterFree());
  }
}

void SumMonth(Integer u, Integer m) {
  ResultatClass& r = MonthResults(u, m);
  const double f = DaysInMonth(m) / 365.0;
  const double a1 = 10.0 / 24.0;
  const double a2 = 14.0 / 24.0;

  HeatingPowers(r);
  for (ResultPart part : {ResultPart::BuildingHeat, ResultPart::HeatBatt, ResultPart::HeatHX})
    Set(r.Part(part), Own(r.Part(part)));
  for (int p = 1; p <= 2; ++p)
    r.HeatRad().SetEne(p, static_cast<double>(r.BuildingHeat().Ene(p)) + r.SecHeat().Ene(p));
  ExtraElectricity(r, m, f, a1, a2);
  HotWater(r, m, f);
  HeatTotal(r);
  Set(r.HeatRad(), Own(r.HeatRad()));
  const FysikalClass& ch = r.CoolCh();
  SetResultBothCases(r.BuildingCool(), -ch.Eff(1), -ch.Eff(2), -ch.Ene(1), -ch.Ene(2));

  const BvInput& bv = Bv();
  const CoolFlags fl = CoolingFlags(bv, Bl().HVACDAY == 1);
  SetCombinedCoolFactor();
  if (fl.noAirUnit)
    Clear(r.HeatBatt());
  else
    SetTotalFromParts(r.HeatBatt());
  Cooling(r, fl);
  SetTotalFromParts(r.HotWater());
  SetTotalFromParts(r.ExtraEl());
  SetTotalFromParts(r.HeatHX());

  const bool shares = PeriodMode() == 1;
  if (shares) GroupMonthEnergy(r.LightPart(), kShareLighting, m);
  SetTotalFromParts(r.LightPart());
  SetTotalFromParts(r.FanPart());
  if (shares) GroupMonthEnergy(r.PersonPart(), kSharePersons, m);
  SetTotalFromParts(r.PersonPart());
  if (shares) GroupMonthEnergy(r.AuxPart(), kShareAppliances, m);
  SetTotalFromParts(r.AuxPart());
  SetTotalFromParts(r.SecHeat());

  ElectricityTotal(r, fl);

  if (bv.Bv_CoolFactor.at(1) != bv.Bv_CoolFactor.at(2)) {
    // Each user day's months turn their chiller electricity back with their own factor.
    Four own;
    AddScaled(own, r.CoolMachEl(), bv.Bv_CoolFactor.at(u));
    AddScaled(own, r.CoolMachDi(), 1.0);
    Set(r.CoolMach(), own);
  }

  Four total = Own(r.CoolMachWater());
  AddScaled(total, r.CoolBatt(), 1.0);
  Set(r.CoolTotal(), total);
}

}  // namespace

void SetCombinedCoolFactor() {
  const auto& cf = Bv().Bv_CoolFactor;
  RunTables& rt = runTables();
  if (Bl().HVACDAY != 1) {
    rt.Bv_CoolFactorCombined = cf.at(1);
  } else if (cf.at(1) == 1.0f || cf.at(2) == 1.0f) {
    if (cf.at(1) != 1.0f)
      rt.Bv_CoolFactorCombined = cf.at(1);
    else if (cf.at(2) != 1.0f)
      rt.Bv_CoolFactorCombined = cf.at(2);
  } else {
    const Single l1 = rt.Lv_ChillerElUserDay.at(1);
    const Single l2 = rt.Lv_ChillerElUserDay.at(2);
    const Single s = l1 + l2;
    if (s > 0.001f)
      rt.Bv_CoolFactorCombined = static_cast<Single>((static_cast<double>(cf.at(1)) * l1 + cf.at(2) * l2) / s);
    else
      rt.Bv_CoolFactorCombined = static_cast<Single>((5.0 * cf.at(1) + 2.0 * cf.at(2)) / 7.0);
  }
}

void SumComponentResultsForMonthStep(Integer userDay, Integer month) {
  try {
    SumMonth(userDay, month);
  } catch (const RuntimeError& e) {
    const auto& texts = popt().Language();
    MsgBox(texts.Strings(kMonthSumErrorText) + e.Description(), vbOKOnly + vbInformation,
           texts.Strings(kMonthSumErrorTitle));
  }
}

void SumComponentResultsForMonth(Integer userDay, Integer month) {
  if (const auto& hook = resultSummingHooks().sumComponentResultsForMonth) {
    hook(userDay, month);
    return;
  }
  SumComponentResultsForMonthStep(userDay, month);
}

}  // namespace qn7
