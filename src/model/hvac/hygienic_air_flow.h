#pragma once
// The hygienic air flow of the building [l/s per m² floor] from the persons present in its room
// types: for user days 1..2, day parts 1 (day) and 2 (night) and seasons 1 (summer) and 2
// (winter), by one of five rules: rule 0 0.35 l/s per m² floor plus 7 l/s per person, rules
// 1..4 8, 10, 12 and 15 l/s per person.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct LvInput;

inline constexpr Integer kHygSummerSeason = 1;
inline constexpr Integer kHygWinterSeason = 2;
// The rule the calculator opens with: 10 l/s per person.
inline constexpr Integer kHygDefaultRule = 2;

// l/s per person of rule 0..4; 0 for any other rule.
double HygienicFlowRate(Integer rule);

class HygienicFlows {
 public:
  Single at(Integer userDay, Integer dayPart, Integer season) const;
  Single& at(Integer userDay, Integer dayPart, Integer season);

 private:
  std::array<Single, 8> flows_{};
};

// The persons of room type t are Lv_Load(u, 5, d, s, t) × Lv_SamEne(u, 2, d, s, t). One room type
// (Ll_Max_rumstyper exactly 1) takes the whole floor area for the area term; several share it by
// Lv_diff_area (%). A floor area of 0 gives flows of 0.
HygienicFlows CalculateHygienicFlows(Integer rule, const LvInput& lv, Single floorArea);
// The same on the project's loads and Bv_Totalyta (SelOption_Click).
HygienicFlows CalculateHygienicFlows(Integer rule);

// Period names, row 0..5 and column 0..2: "Dag", "Natt", then the two with " vintertid" and
// with " sommartid"; column 1 adds " veckodagar", column 2 " helger".
std::string HygFlowPeriodName(Integer row, Integer column);
// ResText(0..3): 0 day winter, 1 night winter, 2 day summer, 3 night summer, of user day 1
// named as weekdays: "Dag vintertid veckodagar ger ett flöde på 1,05 l/sm2".
std::string HygFlowResultText(const HygienicFlows& flows, Integer index);
// What "Lägg in flöden som hygienflöden" hands to the ventilation dialog, formatted "0.00":
// the winter flows of user day 1 for the day (HygDayExc(0)) and the night (HygNightExc(0)).
Single HygFlowHandedDay(const HygienicFlows& flows);
Single HygFlowHandedNight(const HygienicFlows& flows);

}  // namespace qn7
