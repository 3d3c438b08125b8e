#include "economy/tariffs/tariff_ranges.h"

#include <cmath>
#include <optional>

#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

// The input windows' texts of a refused box.
constexpr Integer kNotANumberText = 9370;
constexpr Integer kEmptyText = 9371;
constexpr Integer kOutsideText = 9372;
constexpr Integer kFromToText = 9373;
constexpr Integer kUnchangedText = 9377;

std::string Text(Integer n) { return popt().Language().Strings(n); }

std::string Replaced(std::string text, std::string_view mark, const std::string& with) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

}  // namespace

const FieldRange& RangeOf(TariffField field) {
  static const FieldRange kRanges[] = {
      {0.0, 100.0, true, true, "kr/kWh"},     {0.0, 1.0e5, true, true, "kr/kW"},
      {0.0, 1.0e8, true, true, "kr/år"},      {0.0, 1.0e6, true, true, "kW"},
      {0.0, 1.0e6, true, true, "kW"},         {0.0, 1.0e4, true, true, "l/s"},
      {0.0, 200.0, true, true, "°C"},         {-100.0, 200.0, true, true, ""},
      {-1.0e5, 1.0e5, true, true, ""},
  };
  return kRanges[static_cast<int>(field)];
}

FieldCheck CheckTariffText(TariffField field, std::string_view text, const std::string& boxName) {
  const FieldRange& r = RangeOf(field);
  const auto refused = [&](const std::string& why) {
    FieldCheck check;
    std::string allowed = Replaced(Replaced(Text(kFromToText), "%1", RangeBoundText(r.min)), "%2", RangeBoundText(r.max));
    if (r.unit[0] != '\0') allowed += std::string(" ") + r.unit;
    check.message = boxName + ":\n" + why + "\n" + allowed + ".\n" + Text(kUnchangedText);
    return check;
  };
  bool blank = true;
  for (const char c : text)
    if (c != ' ' && c != '\t') blank = false;
  const std::optional<double> value = StrictNumber(text);
  if (!value) return refused(blank ? Text(kEmptyText) : Replaced(Text(kNotANumberText), "%1", std::string(text)));
  if (!std::isfinite(*value) || *value < r.min || *value > r.max)
    return refused(Replaced(Text(kOutsideText), "%1", std::string(text)));
  return {true, *value, {}};
}

}  // namespace qn7
