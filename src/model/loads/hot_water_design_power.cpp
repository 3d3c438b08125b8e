#include "model/loads/hot_water_design_power.h"

#include "model/loads/qvv_class.h"
#include "model/regulation/bbr_class.h"

namespace qn7 {

namespace {

// The regulation's building categories from here down are dwellings (houses, blocks of flats).
constexpr Integer kLastDwellingCategory = 1;
constexpr double kDwellingPeakHourShare = 1.0 / 8.0;
constexpr double kPremisesPeakHourShare = 1.0 / 5.0;

}  // namespace

Single HotWaterDesignPower(const QVV_Class& use) {
  const bool dwelling = RegulationCheck().Byggnads_Index <= kLastDwellingCategory;
  const double share = dwelling ? kDwellingPeakHourShare : kPremisesPeakHourShare;
  const double dayWh = static_cast<double>(use.Ene(0)) * 1000.0 / 365.0;
  return dayWh > 0.0 ? static_cast<Single>(dayWh * share) : 0.0f;
}

}  // namespace qn7
