#include "calc/hot_water_classes.h"

#include <cstddef>

#include "runtime/runtime_error.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Hours of the year of the whole day, the day part (10 h) and the night part (14 h), in
// thousands: an energy in kWh/m2 over them is a power in W/m2.
constexpr double kWholeDayKiloHours = 8.76;
constexpr double kDayKiloHours = 3.65;
constexpr double kNightKiloHours = 5.11;

// The parts 0..2 and months 0..12 of one class.
constexpr int kHotWaterClassCells = 3 * 13;

struct PartPowers {
  double p[3] = {0.0, 0.0, 0.0};
};

// The three part powers of one class; `hasHours` says whether the class has hours in part k.
template <typename HasHours>
PartPowers ClassPowers(const QVV_Class& use, HasHours&& hasHours) {
  PartPowers r;
  if (use.SeasongDistrub != 0) {
    r.p[1] = hasHours(1) ? use.Ene(1) / kDayKiloHours : 0.0;
    r.p[2] = hasHours(2) ? use.Ene(2) / kNightKiloHours : 0.0;
    r.p[0] = (14.0 * r.p[2] + 10.0 * r.p[1]) / 24.0;
  } else {
    const double whole = hasHours(0) ? use.Ene(0) / kWholeDayKiloHours : 0.0;
    r.p[0] = r.p[1] = r.p[2] = whole;
  }
  return r;
}

}  // namespace

void CalcMonthOutdoorTemps() {
  RunTables& rt = runTables();
  const ClimateTables& ct = climateTables();
  for (int m = 1; m <= 12; ++m) {
    double sumW = 0.0;
    double sumWT = 0.0;
    // By hours, not by the month's share of each class: a share would give a class of few hours
    // the weight of one that fills the month. The climate's own hours, since a heavy building's
    // effective classes move hours between classes but not between months.
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double w = ct.Kv_MonthClassHours.at(m, c);
      if (w <= 0.0) continue;
      sumW += w;
      sumWT += w * (c / 2.0);
    }
    if (sumW == 0.0) Raise(Err::Overflow);
    rt.Lv_MonthOutdoorTemp.at(m) = static_cast<Single>(sumWT / sumW);
  }
}

void FitWaterTempLine() {
  RunTables& rt = runTables();
  const auto& profile = Pv().Pv_HotWaterMonthProfile;
  double sx = 0.0, sxx = 0.0, sy = 0.0, sxy = 0.0;
  Single highest = rt.Lv_MonthOutdoorTemp.at(1);
  Single lowest = highest;
  for (int m = 1; m <= 12; ++m) {
    const double x = rt.Lv_MonthOutdoorTemp.at(m);
    const double y = profile.at(m);
    sx += x;
    sxx += x * x;
    sy += y;
    sxy += x * y;
    if (rt.Lv_MonthOutdoorTemp.at(m) > highest) highest = rt.Lv_MonthOutdoorTemp.at(m);
    if (rt.Lv_MonthOutdoorTemp.at(m) < lowest) lowest = rt.Lv_MonthOutdoorTemp.at(m);
  }
  if (sxx == 0.0) Raise(Err::DivisionByZero);
  const double denominator = 12.0 - sx * sx / sxx;
  if (denominator == 0.0) Raise(Err::DivisionByZero);
  const double intercept = (sy - sx * sxy / sxx) / denominator;
  rt.Lv_WaterTempIntercept = static_cast<Single>(intercept);
  rt.Lv_WaterTempSlope = static_cast<Single>((sxy - sx * intercept) / sxx);
  rt.Lv_MonthOutdoorTempMax = highest;
  rt.Lv_MonthOutdoorTempMin = lowest;
}

Single ClampedLinearOfOutdoorTemp(Integer c) {
  const RunTables& rt = runTables();
  Single t = static_cast<Single>(c / 2.0);
  if (t >= rt.Lv_MonthOutdoorTempMin) {
    if (t > rt.Lv_MonthOutdoorTempMax) t = rt.Lv_MonthOutdoorTempMax;
  } else {
    t = rt.Lv_MonthOutdoorTempMin;
  }
  return static_cast<Single>(static_cast<double>(rt.Lv_WaterTempSlope) * t + rt.Lv_WaterTempIntercept);
}

void CalcHotWaterClassPowers() {
  RunTables& rt = runTables();
  const QVV_Class& use = QVV();
  const double kept = hotWater().HeatBalance / 100.0;
  auto& power = rt.Lv_HotWaterPower;
  auto& heat = rt.Lv_HotWaterHeat;
  // Without month statistics there are no monthly hours to take means of.
  const bool monthStatistics = climateTables().Kv_HasTempStatistics == 1;
  if (monthStatistics) CalcMonthOutdoorTemps();

  if (projectInput().DistSTAR_Aktiv != 0 && monthStatistics) {
    FitWaterTempLine();
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const PartPowers p = ClassPowers(use, [&](int k) { return rt.Kv_EffectiveHours.at(k, c) > 0; });
      for (int k = 0; k <= 2; ++k) {
        power(k, 0, c) = 0.0f;
        heat(k, 0, c) = 0.0f;
      }
      for (int m = 1; m <= 12; ++m) {
        for (int k = 0; k <= 2; ++k) {
          power(k, m, c) = static_cast<Single>(p.p[k]);
          heat(k, m, c) = static_cast<Single>(kept * power(k, m, c));
          power(k, 0, c) += power(k, m, c);
          heat(k, 0, c) += heat(k, m, c);
        }
      }
      for (int k = 0; k <= 2; ++k) {
        power(k, 0, c) /= 12.0f;
        heat(k, 0, c) /= 12.0f;
      }
    }
    return;
  }

  // No monthly data: the year's figures stand for every month.
  for (int c = kClassMin; c <= kClassMax; ++c) {
    const PartPowers p = ClassPowers(use, [&](int k) { return rt.Kv_FikPartOfYear.at(k, c) > 0; });
    // A class's parts and months lie side by side, the part fastest: filled in one sweep.
    Single* const powers = &power(0, 0, c);
    Single* const heats = &heat(0, 0, c);
    if (&power(2, 12, c) - powers == kHotWaterClassCells - 1 && &heat(2, 12, c) - heats == kHotWaterClassCells - 1) {
      Single pk[3];
      Single hk[3];
      for (int k = 0; k <= 2; ++k) {
        pk[k] = static_cast<Single>(p.p[k]);
        hk[k] = static_cast<Single>(kept * pk[k]);
      }
      for (int i = 0; i < kHotWaterClassCells; i += 3) {
        for (int k = 0; k <= 2; ++k) {
          powers[i + k] = pk[k];
          heats[i + k] = hk[k];
        }
      }
      continue;
    }
    for (int k = 0; k <= 2; ++k) {
      const Single pk = static_cast<Single>(p.p[k]);
      const Single hk = static_cast<Single>(kept * pk);
      // Months 0 and 12 reached through the checked index; the months between lie a fixed step
      // apart.
      Single* const power0 = &power(k, 0, c);
      Single* const heat0 = &heat(k, 0, c);
      const std::ptrdiff_t powerStep = (&power(k, 12, c) - power0) / 12;
      const std::ptrdiff_t heatStep = (&heat(k, 12, c) - heat0) / 12;
      for (int m = 0; m <= 12; ++m) {
        power0[m * powerStep] = pk;
        heat0[m * heatStep] = hk;
      }
    }
  }
}

}  // namespace qn7
