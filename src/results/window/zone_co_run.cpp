/*
 * Plain arithmetic on the values passed in, giving the share of each zone in the combined result.
 */
#include "results/window/zone_co_run.h"

namespace qn7::res {

namespace {

constexpr Single kNoPercentage = -1;
constexpr Single kDaysPerWeek = 7;

}  // namespace

Single CoRunZoneArea(const CoRunAreaZone& zone, bool totalGiven, Single totalArea) {
  if (zone.areaGiven) return zone.areaOrPercent;
  // 25 percent of a given total of 400 counts as 100; without a given total the percentage is
  // taken of the zone's own area.
  if (zone.areaOrPercent != kNoPercentage) return zone.areaOrPercent / 100 * (totalGiven ? totalArea : zone.areaValue);
  return zone.areaValue;
}

CoRunWeight CoRunZoneWeight(const CoRunAreaZone& zone, Integer zones, Single S, Single floorArea) {
  // A total of 0 would give an infinite weight and spoil the whole combined result.
  const auto over = [S](Single area) { return S > 0 ? area / S : Single{0}; };
  if (zones == 1) return {1, 0};
  if (zone.areaGiven) return {over(zone.areaOrPercent), zone.areaOrPercent};
  if (zone.areaOrPercent != kNoPercentage) {
    // 25 percent with S at 400 gives weight 0.25 and area 100.
    const Single w = zone.areaOrPercent / 100;
    return {w, w * S};
  }
  return {over(floorArea), floorArea};
}

Single CoRunTimeShare(const CoRunTimeZone& zone, Integer timeZones) {
  if (timeZones == 1) return 1;
  // Five days give 5/7, about 0.71.
  if (zone.shareMode == 0) return zone.share / kDaysPerWeek;
  return zone.share / 100;
}

}  // namespace qn7::res
