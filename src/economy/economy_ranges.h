#pragma once
// The ranges of the economy windows' typed figures, checked as every input window checks its
// boxes before its OK stores anything: a text that is no number, or a number outside the range,
// is refused with a message naming the box, the allowed range and that nothing was changed.
#include <string>
#include <string_view>

#include "model/input/field_ranges.h"

namespace qn7 {

enum class EconomyField {
  EnergyPrice,     // a price per kWh: bought energy costs something or nothing, but a blank is
                   // no price at all
  PowerPrice,      // a price per installed kW, likewise
  PriceChange,     // a real yearly price change, %: above -100, where the discount factor ends
  InterestRate,    // a calculation interest rate, %: above -100 likewise
  Period,          // a calculation period, years
  Money,           // a yearly cost or an investment, kr
  Energy,          // a yearly energy, MWh
  Investment,      // an investment, kr: a blank one is no figure, where a blank yearly cost is none
  ComparisonPrice,  // the comparison's price per kWh: blank in a column not in use, or hidden
                    // beside a yearly cost typed directly, where it stands for none
  AnalysisPrice,    // the measures analysis's own price per kWh of heat, electricity or cooling
};

const FieldRange& RangeOf(EconomyField field);

// An empty box reads as 0 where the field allows it (the economy windows store an empty entry as
// 0); `boxName` names the box in the message.
FieldCheck CheckEconomyText(EconomyField field, std::string_view text, const std::string& boxName);
// The same, its range written with the unit the window shows beside the box (a price in the
// currency the user typed: "kr/kWh").
FieldCheck CheckEconomyText(EconomyField field, std::string_view text, const std::string& boxName,
                            const std::string& unit);
// The same check on a range of another table of the economy (the measures').
FieldCheck CheckEconomyRangeText(const FieldRange& range, std::string_view text, const std::string& boxName);

}  // namespace qn7
