#include "model/loads/hot_water_design_power.h"

#include "model/loads/qvv_class.h"
#include "model/regulation/bbr_class.h"

namespace qn7 {

namespace {

// The regulation's building categories from here down are dwellings (houses, blocks of flats).
constexpr Integer kLastDwellingCategory = 1;
constexpr double kDwellingPeakHourShare = 1.0 / 8.0;
constexpr double kPremisesPeakHourShare = 1.0 / 5.0;
// The hot-water use record's kinds and the power each started with before sizing.
constexpr Integer kDwellingHotWaterType = 0;
constexpr Integer kPremisesHotWaterType = 1;
constexpr Single kOldDwellingDefaultPower = 109.35f;
constexpr Single kOldPremisesDefaultPower = 129.0f;

}  // namespace

Single HotWaterDesignPower(const QVV_Class& use) {
  return HotWaterDesignPowerOfKind(use, RegulationCheck().Byggnads_Index <= kLastDwellingCategory);
}

Single HotWaterDesignPowerOfKind(const QVV_Class& use, bool dwelling) {
  const double share = dwelling ? kDwellingPeakHourShare : kPremisesPeakHourShare;
  const double dayWh = static_cast<double>(use.Ene(0)) * 1000.0 / 365.0;
  return dayWh > 0.0 ? static_cast<Single>(dayWh * share) : 0.0f;
}

bool IsDwellingHotWaterUse(const QVV_Class& use) { return use.QVV_Type == kDwellingHotWaterType; }

bool SizeUntouchedHotWaterPower(QVV_Class& use) {
  Single old;
  if (IsDwellingHotWaterUse(use))
    old = kOldDwellingDefaultPower;
  else if (use.QVV_Type == kPremisesHotWaterType)
    old = kOldPremisesDefaultPower;
  else
    return false;
  for (int n = 0; n <= 2; ++n)
    if (use.Eff(n) != old) return false;
  // The old power went with the hot water's kind, and so does the busiest hour's share.
  const Single power = HotWaterDesignPowerOfKind(use, IsDwellingHotWaterUse(use));
  for (int n = 0; n <= 2; ++n) use.SetEff(n, power);
  return true;
}

}  // namespace qn7
