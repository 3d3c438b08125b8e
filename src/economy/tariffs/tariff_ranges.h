#pragma once
// The ranges of the tariff windows' boxes, checked as every input window checks its boxes before
// OK stores anything: a text that is no number, or a number outside what a real tariff can hold,
// is refused with a message naming the box, its unit and the allowed range. The ranges are the
// input table's (src/model/input), which the tariff files and the project's record check too.
#include <string>
#include <string_view>

#include "model/input/field_ranges.h"

namespace qn7 {

enum class TariffField {
  EnergyPrice,        // kr/kWh per season, period or class
  PowerPrice,         // kr/kW and year
  FixedFee,           // kr per year
  PowerLimit,         // kW, a class limit or a level's upper power
  DimensioningPower,  // kW
  DimensioningFlow,   // l/s, never 0: the return temperature divides by it
  Temperature,        // degC, supply and return temperatures
  ExtraCostValue,     // the value an extra cost's condition compares with
  ExtraCostAmount,    // the amount an extra cost changes the cost by
};

RangedField RangedFieldOf(TariffField field);
const FieldRange& RangeOf(TariffField field);
// The same message and reading as CheckFieldText of the input windows.
FieldCheck CheckTariffText(TariffField field, std::string_view text, const std::string& boxName);
// A class's power limit: in the range of PowerLimit and above the limit before it (`previous`,
// the text of the box or file value before; empty for the first), since the classes rise. A
// previous text that is itself refused sets no bound: its own check says why.
FieldCheck CheckTariffClassLimitText(std::string_view text, std::string_view previous, const std::string& boxName);

}  // namespace qn7
