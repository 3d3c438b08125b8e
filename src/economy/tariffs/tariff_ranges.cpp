#include "economy/tariffs/tariff_ranges.h"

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

}  // namespace qn7
