/*
 * Scales one month's measured hot-water energy up to a year, and estimates the peak power by
 * taking the largest combination of season, week and day factors over the year's mean power. The
 * peak needs the year-part factors first, and a profile without them ends in 0.
 */
#include "model/loads/hot_water_ben_peak.h"

#include <cmath>

namespace qn7 {

namespace {

Single BenMonthMean(const HotWaterBenMonthTable& t) {
  Single s = 0;
  for (int m = 1; m <= 12; ++m) s += t[static_cast<std::size_t>(m)];
  return s / 12;
}

std::optional<Single> BenFinite(Single y) {
  if (!std::isfinite(y)) return std::nullopt;
  return y;
}

}  // namespace

int HotWaterBenProfileNumber(int profile) { return profile >= 1 && profile <= 3 ? profile : 0; }

std::optional<Single> HotWaterBenYearFromMonth(int profile, int month, Single v, const HotWaterBenProfiles& p) {
  if (month < 1 || month > 12) return std::nullopt;
  const auto m = static_cast<std::size_t>(month);
  switch (HotWaterBenProfileNumber(profile)) {
    case 1: {
      if (p.energy[m] == 0) return std::nullopt;
      return BenFinite(v * 12 * BenMonthMean(p.energy) / p.energy[m] + 0.07f);
    }
    case 2: {
      if (p.tempRise[m] == 0) return std::nullopt;
      return BenFinite(v * 12 * BenMonthMean(p.tempRise) / p.tempRise[m]);
    }
    case 3: {
      if (p.flow[m] == 0 || p.tempRise[m] == 0) return std::nullopt;
      HotWaterBenMonthTable product{};
      for (std::size_t i = 1; i <= 12; ++i) product[i] = p.flow[i] * p.tempRise[i];
      // The product is averaged after multiplying, since the mean of products differs from the
      // product of the two means.
      return BenFinite(v * 12 * BenMonthMean(product) / p.flow[m] / p.tempRise[m]);
    }
    default:
      return v * 12;
  }
}

std::optional<HotWaterBenYearPartFactors> HotWaterBenYearPartFactorsOf(int profile, const HotWaterBenMonthTable& f) {
  if (profile == 0) return HotWaterBenYearPartFactors{1, 1};
  if (profile != 1 && profile != 2) return std::nullopt;
  // Spring and autumn months count half to each side.
  const Single warm = f[6] + f[7] + f[8] + (f[4] / 2 + f[5] + f[9] + f[10] / 2);
  // Each side adds up to six months' weight, April and October giving half to both, so an even
  // profile makes both sums equal.
  const Single cold = f[12] + f[1] + f[2] + (f[4] / 2 + f[3] + f[11] + f[10] / 2);
  const Single mean = (warm + cold) / 2;
  if (mean == 0 || !std::isfinite(mean)) return std::nullopt;
  HotWaterBenYearPartFactors y;
  // Sums of 5 warm and 7 cold have mean 6, giving summer 0.75 and winter 1.25; apart from rounding
  // the two add up to 2.
  y.summer = 1 + 1.5f * (warm - mean) / mean;
  y.winter = 1 + 1.5f * (cold - mean) / mean;
  return y;
}

Single HotWaterBenPeakPower(const HotWaterBenPeakInput& in) {
  if (in.workingDays == 0) return 0;
  const std::optional<HotWaterBenYearPartFactors> y =
      HotWaterBenYearPartFactorsOf(in.profile, in.profile == 2 ? in.tempRise : in.monthFactors);
  if (!y) return 0;
  // A share of 80 % on 5 days gives 0.8 x 7 / 5 = 1.12, leaving 0.88 for the other days.
  const Single w = in.weekdayShare / 100 * 7 / in.workingDays;
  const Single d = in.dayShare * 24 / 1000;
  // The model's year part 1 is winter, 2 summer.
  const Single year[2] = {y->winter, y->summer};
  const Single week[2] = {w, 2 - w};
  const Single day[2] = {d, 2 - d};
  Single peak = 0;
  for (Single yf : year)
    for (Single wf : week)
      for (Single df : day) {
        const Single factor = yf * wf * df;
        if (factor > peak) peak = factor;
      }
  // 8.76 MWh a year is a mean of 1 kW, so the peak then equals the factor itself.
  return in.energy * 1000 / 8760 * peak;
}

}  // namespace qn7
