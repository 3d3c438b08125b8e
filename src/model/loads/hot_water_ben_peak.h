#pragma once
// The two year figures of the 2017 hot-water dialog without its window: the year's energy from
// one month's measured value and the chosen year profile, and the estimate of the year's peak
// hot-water power from the year profile and the day and week shares.
//
// Year profiles, as the dialog's options: 0 even over the year, 1 the typical energy profile,
// 2 constant flow heated by the month's temperature rise, 3 the typical flow profile with that
// temperature rise. Monthly tables are indexed by month 1..12 (0 and 13 unused).
#include <array>
#include <optional>

#include "runtime/types.h"

namespace qn7 {

using HotWaterBenMonthTable = std::array<Single, 14>;

struct HotWaterBenProfiles {
  HotWaterBenMonthTable energy{};    // the typical energy profile
  HotWaterBenMonthTable flow{};      // the typical flow profile
  HotWaterBenMonthTable tempRise{};  // each month's temperature rise over its yearly mean
};

// The number the dialog shows for a profile: 1 to 3, 0 for the even one and for any other.
int HotWaterBenProfileNumber(int profile);

// MWh a year from v MWh in month 1..12: v x 12 x mean / month's value of the profile (the typical
// energy profile adds 0.07 MWh). None when the month's value is zero, so the year is undefined.
std::optional<Single> HotWaterBenYearFromMonth(int profile, int month, Single v, const HotWaterBenProfiles& p);

struct HotWaterBenPeakInput {
  int profile = 0;
  Single dayShare = 0;      // % of a day's hot water in the 10 day hours
  Single weekdayShare = 0;  // % of a week's hot water on the working days
  Single workingDays = 5;   // days of the working week
  Single energy = 0;        // the building's energy, MWh a year
  HotWaterBenMonthTable monthFactors{};  // the program's monthly factors (profile 1)
  HotWaterBenMonthTable tempRise{};      // the month's temperature rise factors (profile 2)
};

// The factor of winter and of summer against an even year; none where the profile gives none
// (profile 3) or its months sum to nothing.
struct HotWaterBenYearPartFactors {
  Single winter = 0;
  Single summer = 0;
};
std::optional<HotWaterBenYearPartFactors> HotWaterBenYearPartFactorsOf(int profile, const HotWaterBenMonthTable& f);

// The peak in kW: the year's mean power E x 1000 / 8760 times M, the largest of the eight factors
// year part x week part x day part.
// Weekdays get w = share / (working days / 7), holidays 2 - w; the day d = share / (10 / 24),
// the night 2 - d. 0 without year-part factors and without a working day.
Single HotWaterBenPeakPower(const HotWaterBenPeakInput& in);

}  // namespace qn7
