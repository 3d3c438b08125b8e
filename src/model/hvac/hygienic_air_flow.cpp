/*
 * Adds up the outdoor air that the persons in the room types need, plus an area share under rule
 * 0, and divides the sum by the floor area. One calculation fills a table of eight flows; the text
 * and hand-over functions only read that table and calculate no flow themselves. The overload that
 * takes just a rule reads the project's current loads and area at the moment of the call.
 */
#include "model/hvac/hygienic_air_flow.h"

#include <algorithm>

#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

constexpr double kHygRate[5] = {7.0, 8.0, 10.0, 12.0, 15.0};
constexpr double kHygAreaFlow = 0.35;  // l/s per m² floor of rule 0
constexpr Integer kHygPersonLoad = 5;
constexpr Integer kHygPersonFactor = 2;

// Turns the 1-based triple into a flat index 0..7 with the user day running fastest: (2, 1, 2)
// gives 1 + 2 × (0 + 2 × 1) = 5. The check comes first because a bad index would otherwise hit
// another cell or leave the array.
std::size_t HygFlowIndex(Integer u, Integer d, Integer s) {
  if (u < 1 || u > 2 || d < 1 || d > 2 || s < 1 || s > 2) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>((u - 1) + 2 * ((d - 1) + 2 * (s - 1)));
}

}  // namespace

double HygienicFlowRate(Integer rule) { return rule >= 0 && rule <= 4 ? kHygRate[rule] : 0.0; }

Single HygienicFlows::at(Integer userDay, Integer dayPart, Integer season) const {
  return flows_[HygFlowIndex(userDay, dayPart, season)];
}
Single& HygienicFlows::at(Integer userDay, Integer dayPart, Integer season) {
  return flows_[HygFlowIndex(userDay, dayPart, season)];
}

HygienicFlows CalculateHygienicFlows(Integer rule, const LvInput& lv, Single floorArea) {
  HygienicFlows out;
  const double rate = HygienicFlowRate(rule);
  const double A = floorArea;
  const bool oneType = lv.Ll_Max_rumstyper == 1.0f;
  // The load tables hold room types up to kRoomTypeMax.
  const Integer types = oneType ? 1 : std::clamp<Integer>(CInt(static_cast<double>(lv.Ll_Max_rumstyper)), 0, kRoomTypeMax);
  for (Integer u = 1; u <= 2; ++u)
    for (Integer d = 1; d <= 2; ++d)
      for (Integer s = 1; s <= 2; ++s) {
        double flow = 0.0;
        for (Integer t = 1; t <= types; ++t) {
          const double persons = static_cast<double>(lv.Lv_Load.at(u, kHygPersonLoad, d, s, t)) *
                                 static_cast<double>(lv.Lv_SamEne.at(u, kHygPersonFactor, d, s, t));
          flow += persons * rate;
          // The area term is added once per room type, so the shares in per cent decide how much
          // of the floor counts. With one type, 200 m² and 4 persons, rule 0 gives 4 × 7 + 200 ×
          // 0.35 = 98 l/s, or 0.49 l/s per m².
          if (rule == 0)
            flow += oneType ? A * kHygAreaFlow : A * static_cast<double>(lv.Lv_diff_area.at(t)) / 100.0 * kHygAreaFlow;
        }
        out.at(u, d, s) = A == 0.0 ? 0.0f : static_cast<Single>(flow / A);
      }
  return out;
}

HygienicFlows CalculateHygienicFlows(Integer rule) { return CalculateHygienicFlows(rule, Lv(), Bv().Bv_Totalyta); }

std::string HygFlowPeriodName(Integer row, Integer column) {
  if (row < 0 || row > 5 || column < 0 || column > 2) Raise(Err::SubscriptOutOfRange);
  // Even rows are days and odd rows nights; rows 0 and 1 get no season.
  std::string name = row % 2 == 0 ? "Dag" : "Natt";
  if (row >= 4)
    name += " sommartid";
  else if (row >= 2)
    name += " vintertid";
  if (column == 1) name += " veckodagar";
  if (column == 2) name += " helger";
  return name;
}

std::string HygFlowResultText(const HygienicFlows& flows, Integer index) {
  if (index < 0 || index > 3) Raise(Err::SubscriptOutOfRange);
  const Integer d = index % 2 + 1;
  const bool winter = index < 2;
  // Index 1 gives d = 2 and row 3, "Natt vintertid"; index 2 gives d = 1 and row 4, "Dag
  // sommartid". Winter comes first here although its season number is the higher one.
  const Integer nameRow = (d - 1) + (winter ? 2 : 4);
  const Integer season = winter ? kHygWinterSeason : kHygSummerSeason;
  const std::string flow = Format(flows.at(1, d, season), "0.00") + " l/sm2";
  if (IsEnglishLanguage())
    return std::string(d == 1 ? "Day" : "Night") + (winter ? " in winter" : " in summer") + " on weekdays gives a flow of " +
           flow;
  return HygFlowPeriodName(nameRow, 1) + " ger ett flöde på " + flow;
}

Single HygFlowHandedDay(const HygienicFlows& flows) { return flows.at(1, 1, kHygWinterSeason); }
Single HygFlowHandedNight(const HygienicFlows& flows) { return flows.at(1, 2, kHygWinterSeason); }

}  // namespace qn7
