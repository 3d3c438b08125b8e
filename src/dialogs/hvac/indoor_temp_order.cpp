/*
 * Reads the temperature texts of a page as numbers, compares them in pairs and describes the first
 * pair out of order by its two boxes and the texts to show. The interactive check repeats find,
 * ask and correct on the caller's own texts until nothing is found or an answer corrects nothing.
 * The check over both user days uses the same search but only reports. No state is kept between
 * calls.
 */
#include "dialogs/hvac/indoor_temp_order.h"

#include <cmath>
#include <limits>
#include <utility>

#include "dialogs/hvac/indoor_temp_limits.h"
#include "runtime/runtime_error.h"
#include "settings/number_input.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace indoor_temp_order_rules {

// False when either value is missing, so a requirement that does not count can never cause a
// conflict; equal values are not above each other.
bool Above(const std::optional<double>& a, const std::optional<double>& b) { return a && b && *a > *b; }

TvardeConflict Conflict(IndoorTempConflict kind, Integer dayPart) {
  TvardeConflict c;
  c.kind = kind;
  c.dayPart = dayPart;
  c.question = IndoorTempConflictText(kind);
  // The three correcting answers are numbered directly after their question: 3357 is followed by
  // 3358, 3359 and 3360. The text for going back is shared by the three kinds.
  c.answers = {static_cast<Integer>(c.question + 1), static_cast<Integer>(c.question + 2),
               static_cast<Integer>(c.question + 3), 0, kTemperatureConflictBackText};
  switch (kind) {
    case IndoorTempConflict::LowestAboveHighest:
      c.belowBox = TvardeLowest(dayPart);
      c.aboveBox = TvardeHighest(dayPart);
      break;
    case IndoorTempConflict::SetPointAboveHighest:
      c.belowBox = TvardeSetPoint(dayPart);
      c.aboveBox = TvardeHighest(dayPart);
      break;
    case IndoorTempConflict::LowestAboveSetPoint:
      c.belowBox = TvardeLowest(dayPart);
      c.aboveBox = TvardeSetPoint(dayPart);
      break;
  }
  return c;
}

IndoorTempTriple PageTriple(const TvardeTexts& texts, bool setPointControl, Integer dayPart) {
  IndoorTempTriple t;
  t.lowest = IndoorTempNumber(texts[TvardeLowest(dayPart)]);
  t.highest = IndoorTempNumber(texts[TvardeHighest(dayPart)]);
  // Without control by set point the value stays missing, which switches off both comparisons that
  // involve it, whatever the box still holds.
  if (setPointControl) t.setPoint = IndoorTempNumber(texts[TvardeSetPoint(dayPart)]);
  return t;
}

}  // namespace indoor_temp_order_rules

IndoorTempConflicts FindIndoorTempConflicts(const IndoorTempTriple& triple) {
  using indoor_temp_order_rules::Above;
  IndoorTempConflicts found;
  found.lowestAboveHighest = Above(triple.lowest, triple.highest);
  found.setPointAboveHighest = Above(triple.setPoint, triple.highest);
  found.lowestAboveSetPoint = Above(triple.lowest, triple.setPoint);
  return found;
}

Integer IndoorTempConflictText(IndoorTempConflict kind) {
  switch (kind) {
    case IndoorTempConflict::LowestAboveHighest: return kLowestAboveHighestText;
    case IndoorTempConflict::SetPointAboveHighest: return kSetPointAboveHighestText;
    case IndoorTempConflict::LowestAboveSetPoint: return kLowestAboveSetPointText;
  }
  return 0;
}

double IndoorTempNumber(std::string_view text) {
  try {
    return TextToDouble(text);
  } catch (const RuntimeError&) {
    // The number was too large to read, so only its sign is taken, from the first character that
    // is not blank. An infinity still compares correctly with ordinary numbers.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const bool negative = first != std::string_view::npos && text[first] == '-';
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
}

std::optional<Single> IndoorTempSingle(std::string_view text) {
  const double value = IndoorTempNumber(text);
  // Tested before the cast, because converting a value outside the range of a Single is undefined;
  // an infinity fails here as well.
  if (!(std::fabs(value) <= std::numeric_limits<Single>::max())) return std::nullopt;
  return static_cast<Single>(value);
}

std::optional<TvardeConflict> FindTvardeConflict(const TvardeTexts& texts, bool setPointControl) {
  using namespace indoor_temp_order_rules;
  // Both day parts are judged up front because the kind of conflict ranks before the day part: a
  // night lowest above its highest comes before a set point conflict by day.
  const IndoorTempConflicts day = FindIndoorTempConflicts(PageTriple(texts, setPointControl, 1));
  const IndoorTempConflicts night = FindIndoorTempConflicts(PageTriple(texts, setPointControl, 2));
  if (day.lowestAboveHighest) return Conflict(IndoorTempConflict::LowestAboveHighest, 1);
  if (night.lowestAboveHighest) return Conflict(IndoorTempConflict::LowestAboveHighest, 2);
  if (day.setPointAboveHighest) return Conflict(IndoorTempConflict::SetPointAboveHighest, 1);
  if (night.setPointAboveHighest) return Conflict(IndoorTempConflict::SetPointAboveHighest, 2);
  if (day.lowestAboveSetPoint) return Conflict(IndoorTempConflict::LowestAboveSetPoint, 1);
  if (night.lowestAboveSetPoint) return Conflict(IndoorTempConflict::LowestAboveSetPoint, 2);
  return std::nullopt;
}

bool CorrectTvardeConflict(TvardeTexts& texts, const TvardeConflict& conflict, Integer answer) {
  // The texts are changed, not the numbers read from them, so the typed form is kept. With 24
  // below and 22 above, answer 0 leaves 22 and 22, answer 1 leaves 24 and 24, and answer 2 leaves
  // 22 and 24.
  std::string& below = texts[conflict.belowBox];
  std::string& above = texts[conflict.aboveBox];
  switch (answer) {
    case 0: below = above; return true;
    case 1: above = below; return true;
    case 2: std::swap(below, above); return true;
    default: return false;
  }
}

bool CheckTemperatures(TvardeTexts& texts, bool setPointControl, const TemperatureChooser& chooser) {
  // Each correction leaves fewer pairs out of order (a set point is judged only once no lowest lies
  // above its highest), so this ends.
  while (const std::optional<TvardeConflict> conflict = FindTvardeConflict(texts, setPointControl)) {
    // Without a chooser the answer is -1, which corrects nothing and so ends the loop with false.
    const Integer answer = chooser ? chooser(*conflict) : Integer{-1};
    if (!CorrectTvardeConflict(texts, *conflict, answer)) return false;
  }
  return true;
}

std::optional<IndoorTempFailure> FirstTvardeFailure(const FixedArray<TvardeDay, 1, 2>& days) {
  for (Integer u = 1; u <= 2; ++u) {
    const TvardeDay& day = days[u];
    for (Integer p = 1; p <= 2; ++p) {
      const std::array<int, 3> compared = {TvardeLowest(p), TvardeHighest(p), TvardeSetPoint(p)};
      // The set point stands last in the list, so a count of 2 leaves it out.
      const std::size_t count = day.setPointControl ? 3 : 2;
      for (std::size_t k = 0; k < count; ++k) {
        if (IndoorTempSingle(day.texts[compared[k]])) continue;
        return IndoorTempFailure{u, p, kIndoorTempLimitsRangeText, kTvardeName, compared[k]};
      }
    }
    // Reached only when the compared boxes of this day fit a Single. A lowest of 1e39 is therefore
    // reported as out of range and not as lying above the highest.
    if (const std::optional<TvardeConflict> conflict = FindTvardeConflict(day.texts, day.setPointControl))
      return IndoorTempFailure{u, conflict->dayPart, conflict->question, kTvardeName, conflict->belowBox};
  }
  return std::nullopt;
}

}  // namespace qn7
