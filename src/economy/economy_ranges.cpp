#include "economy/economy_ranges.h"

#include <cmath>

#include "settings/number_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace economy_range_detail {

// The input windows' own message texts.
constexpr Integer kNotANumberText = 9370;
constexpr Integer kOutsideText = 9372;
constexpr Integer kFromToText = 9373;
constexpr Integer kAboveAtMostText = 9374;
constexpr Integer kUnchangedText = 9377;

constexpr FieldRange kRanges[] = {
    {-1.0e4, 1.0e4, true, true, "", 0, true},     // EnergyPrice
    {-1.0e6, 1.0e6, true, true, "", 0, true},     // PowerPrice
    {-100.0, 100.0, false, true, "%", 0, true},   // PriceChange
    {-100.0, 100.0, false, true, "%", 0, true},   // InterestRate
    {0.0, 200.0, true, true, "", 0, true},        // Period
    {-1.0e10, 1.0e10, true, true, "", 0, true},   // Money
    {0.0, 1.0e7, true, true, "MWh", 0, true},     // Energy
};

std::string Text(Integer n) { return popt().Language().Strings(n); }

std::string Replaced(std::string text, std::string_view mark, const std::string& with) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

std::string Allowed(const FieldRange& r) {
  std::string text = Replaced(Replaced(Text(r.minIncluded ? kFromToText : kAboveAtMostText), "%1",
                                       RangeBoundText(r.min)),
                              "%2", RangeBoundText(r.max));
  if (r.unit[0] != '\0') text += std::string(" ") + r.unit;
  return text + ".";
}

}  // namespace economy_range_detail

using namespace economy_range_detail;

const FieldRange& RangeOf(EconomyField field) { return kRanges[static_cast<int>(field)]; }

FieldCheck CheckEconomyText(EconomyField field, std::string_view text, const std::string& boxName) {
  return CheckEconomyRangeText(RangeOf(field), text, boxName);
}

FieldCheck CheckEconomyRangeText(const FieldRange& r, std::string_view text, const std::string& boxName) {
  bool blank = true;
  for (const char c : text)
    if (c != ' ' && c != '\t') blank = false;
  const std::optional<double> value = blank && r.blankIsZero ? std::optional<double>(0.0) : StrictNumber(text);
  if (value && std::isfinite(*value) && (r.minIncluded ? *value >= r.min : *value > r.min) &&
      (r.maxIncluded ? *value <= r.max : *value < r.max))
    return {true, *value, {}};
  FieldCheck check;
  const std::string why = value ? Replaced(Text(kOutsideText), "%1", std::string(text))
                                : Replaced(Text(kNotANumberText), "%1", std::string(text));
  check.message = (boxName.empty() ? std::string() : boxName + ":\n") + why + "\n" + Allowed(r) + "\n" +
                  Text(kUnchangedText);
  return check;
}

}  // namespace qn7
