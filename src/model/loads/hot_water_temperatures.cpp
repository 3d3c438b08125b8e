/*
 * Checks the hot-water text against its own field range first and returns that refusal unchanged.
 * Only a value that passes is compared with the warmest readable cold-water text, and a colder one
 * is refused with a message built from a narrowed copy of the range.
 */
#include "model/loads/hot_water_temperatures.h"

#include <optional>

#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kColderThanColdText = 8702;
constexpr Integer kUnchangedText = 9377;

std::string Text(Integer n) { return popt().Language().Strings(n); }

}  // namespace

FieldCheck CheckHotWaterTemperature(std::string_view hotText, const std::vector<std::string>& coldTexts,
                                    const std::string& hotName) {
  const FieldCheck hot = CheckFieldText(RangedField::HotWaterTemperature, hotText, hotName);
  if (!hot.ok) return hot;
  // Stays empty when no cold text is a number, which is different from a cold water of 0 °C.
  std::optional<double> warmest;
  for (const std::string& text : coldTexts) {
    const std::optional<double> cold = StrictNumber(text);
    if (cold && (!warmest || *cold > *warmest)) warmest = cold;
  }
  // Equal temperatures pass, which is why the range shown below includes its lower bound. Hot 10
  // against cold 5 and 15 is refused, with 15 as the new minimum.
  if (!warmest || hot.value >= *warmest) return hot;
  FieldRange above = RangeOf(RangedField::HotWaterTemperature);
  above.min = *warmest;
  above.minIncluded = true;
  const std::string name = hotName.empty() ? Text(above.nameText) : hotName;
  FieldCheck refused;
  refused.message = name + ":\n" + Replace(Text(kColderThanColdText), "%1", RangeBoundText(*warmest) + " °C") + "\n" +
                    AllowedRangeText(above) + "\n" + Text(kUnchangedText);
  return refused;
}

}  // namespace qn7
