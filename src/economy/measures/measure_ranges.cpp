#include "economy/measures/measure_ranges.h"

#include <array>
#include <optional>

#include "economy/economy_ranges.h"
#include "settings/number_input.h"

namespace qn7 {

namespace measure_range_detail {

// In the order of MeasureField; the largest figures a building has with a wide margin.
constexpr std::array<FieldRange, static_cast<std::size_t>(MeasureField::Count)> kMeasureRanges{{
    {0.0, 1.0e10, true, true, "", 0},            // Investment
    {-1.0e10, 1.0e10, true, true, "", 0},        // RunningCost
    {0.0, 1.0e10, true, true, "", 0},            // GroupCost
    {0.0, 1.0, true, true, "", 0},               // BuildingShare
    {0.0, 1.0, true, true, "", 0},               // CoveredShare
    {0.0, 10.0, true, true, "", 0},              // Ratio
    {0.0, 1.0, true, true, "", 0},               // SolarFactor
    {0.0, 10.0, true, true, "W/m²K", 0},         // UValue
    {0.0, 10.0, false, true, "W/m²K", 0},        // AddedUValue
    {0.0, 100.0, true, true, "%", 0},            // Percent
    {0.0, 2000.0, true, true, "mm", 0},          // WoolThickness
    {0.0, 1.0e7, true, true, "W", 0},            // Power
    {-60.0, 60.0, true, true, "K", 0},           // TemperatureChange
    {-60.0, 60.0, true, true, "°C", 0},          // IndoorTemperature
    {-60.0, 60.0, true, true, "°C", 0},          // OutdoorTemperature
    {0.0, 100.0, true, true, "l/s,m²", 0},       // FlowPerArea
    {0.0, 20.0, true, true, "W/(l/s)", 0},       // FanPower
    {0.0, 1.0e4, true, true, "kWh/år,m²", 0},    // EnergyPerArea
    {0.0, 1.0e4, true, true, "kWh/år,m²", 0},    // ExtraHeatPerArea; -9999 besides: keeps the building's
    {0.0, 100.0, true, true, "%", 0},            // ExtraHeatPercent; the same
    {0.0, 50.0, true, true, "1/h", 0},           // AirChanges
    {-100.0, 100.0, true, true, "%", 0},         // SavingPercent
    {-1.0e6, 1.0e6, true, true, "MWh/år", 0},    // SavingEnergy
    {-1.0e4, 1.0e4, true, true, "kWh/m²,år", 0}, // SavingPerArea
    {-180.0, 180.0, true, true, "°", 0},         // Direction
    {0.0, 90.0, true, true, "°", 0},             // Elevation
    {-100.0, 60.0, true, true, "°C", 0},         // LowestOperatingTemperature
    {0.0, 1.0, true, true, "", 0},               // OpticalEfficiency
    {0.0, 100.0, true, true, "°C", 0},           // MediaTemperature
    {0.0, 100.0, true, true, "W/°C,m²", 0},      // CollectorUValue
    {0.0, 1.0e9, true, true, "Wh/°C", 0},        // ThermalMass
    {-1.0e9, 1.0e9, true, true, "", 0},          // AnyNumber
}};

MeasureField WallRoofSlabField(Integer subtype) {
  switch (subtype) {
    case 1: return MeasureField::Ratio;
    case 2: return MeasureField::AddedUValue;
    case 3: return MeasureField::UValue;
    case 4: return MeasureField::Percent;
    case 5: return MeasureField::WoolThickness;
    default: return MeasureField::AnyNumber;
  }
}

}  // namespace measure_range_detail

using namespace measure_range_detail;

const FieldRange& RangeOf(MeasureField field) { return kMeasureRanges.at(static_cast<std::size_t>(field)); }

FieldCheck CheckMeasureText(MeasureField field, std::string_view text, const std::string& boxName) {
  // The losses' mark for "leave the building's value": the one figure outside their range.
  if (field == MeasureField::ExtraHeatPerArea || field == MeasureField::ExtraHeatPercent) {
    const std::optional<double> value = StrictNumber(text);
    if (value && *value == kKeepLossValue) return {true, *value, {}};
  }
  return CheckEconomyRangeText(RangeOf(field), text, boxName);
}

FieldCheck CheckMeasureValue(MeasureField field, double value, const std::string& boxName) {
  return CheckRangeValue(RangeOf(field), value, boxName);
}

MeasureField PanelRowField(Integer type, Integer subtype, int row, Integer listIndex) {
  using F = MeasureField;
  switch (type) {
    case 1:
      if (row > 3) return F::AnyNumber;
      return listIndex == 0 ? F::SavingPercent : listIndex == 2 ? F::SavingPerArea : F::SavingEnergy;
    case 2:
      if (row == 2) return F::Percent;
      return row == 1 ? WallRoofSlabField(subtype) : F::AnyNumber;
    case 4:
    case 5:
      return row == 1 ? WallRoofSlabField(subtype) : F::AnyNumber;
    case 3:
      return row == 1 ? F::SolarFactor : row == 2 ? F::UValue : row == 3 ? F::Percent : F::AnyNumber;
    case 6:
      if (row == 1) return subtype == 2 ? F::Percent : F::FlowPerArea;
      if (row == 2) {
        if (subtype == 5) return F::Percent;
        return listIndex == 0 ? F::FanPower : listIndex == 3 ? F::Percent : F::AnyNumber;
      }
      return F::AnyNumber;
    case 7:
    case 9:
    case 15:
      if (row > 8) return F::AnyNumber;
      return subtype == 1 ? F::Ratio : subtype == 4 ? F::Percent : subtype == 2 || subtype == 3 ? F::Power : F::AnyNumber;
    case 10:
      if (row > 6) return F::AnyNumber;
      return subtype == 1 ? F::TemperatureChange : F::IndoorTemperature;
    case 11:
      if (row != 1) return F::AnyNumber;
      return subtype == 1 ? F::Ratio : subtype == 4 ? F::Percent : F::EnergyPerArea;
    case 12:
      if (row <= 4) return subtype == 4 ? F::Percent : F::SolarFactor;
      return row <= 6 ? F::OutdoorTemperature : F::AnyNumber;
    case 14:
      // Day and night boxes in pairs, the pairs in turn an absolute and a relative extra heat.
      if (row < 1 || row > 16) return F::AnyNumber;
      return ((row - 1) / 2) % 2 == 0 ? F::ExtraHeatPerArea : F::ExtraHeatPercent;
    case 16:
      if (row == 1) return subtype == 1 ? F::Ratio : subtype == 4 ? F::Percent : F::AirChanges;
      return row == 2 ? F::AirChanges : F::AnyNumber;
    case 17:
      return row == 1 ? F::UValue : F::AnyNumber;
    default:
      return F::AnyNumber;
  }
}

MeasureField DetailRowField(Integer type, Integer i) {
  using F = MeasureField;
  if (type != 14 && type != 15) return F::AnyNumber;
  switch (i) {
    case 1: return F::Direction;
    case 2: return F::Elevation;
    case 3: return F::LowestOperatingTemperature;
    case 4:
    case 5: return F::OpticalEfficiency;
    case 7: return type == 14 ? F::MediaTemperature : F::AnyNumber;
    case 8: return type == 14 ? F::CollectorUValue : F::AnyNumber;
    case 9: return type == 14 ? F::ThermalMass : F::AnyNumber;
    default: return F::AnyNumber;
  }
}

bool IsDetailTextRow(Integer type, Integer i) { return (type == 14 || type == 15) && i == 6; }

}  // namespace qn7
