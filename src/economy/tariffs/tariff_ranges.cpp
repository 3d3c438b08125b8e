#include "economy/tariffs/tariff_ranges.h"

#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

RangedField RangedFieldOf(TariffField field) {
  switch (field) {
    case TariffField::EnergyPrice: return RangedField::TariffEnergyPrice;
    case TariffField::PowerPrice: return RangedField::TariffPowerPrice;
    case TariffField::FixedFee: return RangedField::TariffFixedFee;
    case TariffField::PowerLimit: return RangedField::TariffPowerLimit;
    case TariffField::DimensioningPower: return RangedField::TariffDimensioningPower;
    case TariffField::DimensioningFlow: return RangedField::TariffDimensioningFlow;
    case TariffField::Temperature: return RangedField::TariffTemperature;
    case TariffField::ExtraCostValue: return RangedField::TariffExtraCostValue;
    case TariffField::ExtraCostAmount: break;
  }
  return RangedField::TariffExtraCostAmount;
}

const FieldRange& RangeOf(TariffField field) { return RangeOf(RangedFieldOf(field)); }

FieldCheck CheckTariffText(TariffField field, std::string_view text, const std::string& boxName) {
  return CheckRangeText(RangeOf(field), text, boxName);
}

FieldCheck CheckTariffClassLimitText(std::string_view text, std::string_view previous, const std::string& boxName) {
  FieldRange range = RangeOf(TariffField::PowerLimit);
  if (!previous.empty()) {
    const FieldCheck before = CheckTariffText(TariffField::PowerLimit, previous, boxName);
    if (before.ok) {
      range.min = before.value;
      range.minIncluded = false;
    }
  }
  FieldCheck check = CheckRangeText(range, text, boxName);
  constexpr Integer kRisingClassesText = 9707;
  if (!check.ok && range.min != RangeOf(TariffField::PowerLimit).min)
    check.message += "\n" + popt().Language().Strings(kRisingClassesText);
  return check;
}

}  // namespace qn7
