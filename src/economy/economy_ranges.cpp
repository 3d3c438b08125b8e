#include "economy/economy_ranges.h"

#include <string>


namespace qn7 {

namespace economy_range_detail {

constexpr FieldRange kRanges[] = {
    // A price emptied was stored as 0 and the costs fell to nothing without a word.
    {0.0, 1.0e4, true, true, "", 0, false},       // EnergyPrice
    {0.0, 1.0e6, true, true, "", 0, false},       // PowerPrice
    {-100.0, 100.0, false, true, "%", 0, true},   // PriceChange
    {-100.0, 100.0, false, true, "%", 0, true},   // InterestRate
    // A calculation over less than a year prices nothing: 0 (or a blank) is refused.
    {1.0, 200.0, true, true, "", 0, true},        // Period
    {-1.0e10, 1.0e10, true, true, "", 0, true},   // Money
    {0.0, 1.0e7, true, true, "MWh", 0, true},     // Energy
    // An empty investment was compared as one of 0 kr.
    {-1.0e10, 1.0e10, true, true, "", 0, false},  // Investment
    {0.0, 1.0e4, true, true, "", 0, true},        // ComparisonPrice
    {0.0, 100.0, true, true, "kr/kWh", 0, false}, // AnalysisPrice
};

}  // namespace economy_range_detail

using namespace economy_range_detail;

const FieldRange& RangeOf(EconomyField field) { return kRanges[static_cast<int>(field)]; }

FieldCheck CheckEconomyText(EconomyField field, std::string_view text, const std::string& boxName) {
  return CheckEconomyRangeText(RangeOf(field), text, boxName);
}

FieldCheck CheckEconomyText(EconomyField field, std::string_view text, const std::string& boxName,
                            const std::string& unit) {
  FieldRange r = RangeOf(field);
  r.unit = unit.c_str();
  return CheckEconomyRangeText(r, text, boxName);
}

FieldCheck CheckEconomyRangeText(const FieldRange& r, std::string_view text, const std::string& boxName) {
  // A blank box is called empty, as in every other window: '"" is not a number' said nothing.
  return CheckRangeText(r, text, boxName);
}

}  // namespace qn7
