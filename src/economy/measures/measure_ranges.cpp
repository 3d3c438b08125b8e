/*
 * Finds the range that a figure typed into or read for a measure must keep to, and checks the
 * figure against it. PanelRowField and DetailRowField turn a measure's type, subtype and row into
 * a MeasureField, RangeOf turns that field into a row of the shared range table, and the two
 * checks apply that row to a text or a number. No state is kept between calls. A combination with
 * no meaning of its own yields AnyNumber instead of an error, so a caller still gets a range to
 * check against.
 */
#include "economy/measures/measure_ranges.h"

#include <optional>
#include <stdexcept>

#include "economy/economy_ranges.h"
#include "settings/number_input.h"

namespace qn7 {

namespace measure_range_detail {

// The measures' rows of the one table follow MeasureField's order.
static_assert(static_cast<int>(RangedField::MeasureAnyNumber) - static_cast<int>(RangedField::MeasureInvestment) + 1 ==
              static_cast<int>(MeasureField::Count));

// Row 1 of types 2, 4 and 5 shares this choice, so a change here reaches all three.
MeasureField WallRoofSlabField(Integer subtype) {
  switch (subtype) {
    case 1: return MeasureField::UFactor;
    case 2: return MeasureField::AddedUValue;
    case 3: return MeasureField::UValue;
    case 4: return MeasureField::UImprovement;
    case 5: return MeasureField::WoolThickness;
    default: return MeasureField::AnyNumber;
  }
}

}  // namespace measure_range_detail

using namespace measure_range_detail;

// The field's number is an offset from MeasureInvestment, so Investment lands on that row and
// RunningCost on the next. The assertion above compares only the number of rows: two entries
// swapped in one enum would still compile and give each other's range.
const FieldRange& RangeOf(MeasureField field) {
  if (field < MeasureField::Investment || field >= MeasureField::Count) throw std::out_of_range("no such measure field");
  return RangeOf(static_cast<RangedField>(static_cast<int>(RangedField::MeasureInvestment) + static_cast<int>(field)));
}

FieldCheck CheckMeasureText(MeasureField field, std::string_view text, const std::string& boxName) {
  // The losses' mark for "leave the building's value": the one figure outside their range.
  if (field == MeasureField::ExtraHeatPerArea || field == MeasureField::ExtraHeatPercent) {
    // Any text but the mark itself, one that is no number included, goes on to the ordinary check
    // below.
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
      // List index −1 or 1 reads as MWh a year.
      return listIndex == 0 ? F::SavingPercent : listIndex == 2 ? F::SavingPerArea : F::SavingEnergy;
    case 2:
      if (row == 2) return F::Percent;
      return row == 1 ? WallRoofSlabField(subtype) : F::AnyNumber;
    case 4:
    case 5:
      return row == 1 ? WallRoofSlabField(subtype) : F::AnyNumber;
    case 3:
      return row == 1 ? F::GlassSolarFactor : row == 2 ? F::UValue : row == 3 ? F::Percent : F::AnyNumber;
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
      // Subtype 1 adds to the temperature, so −2 means two degrees lower.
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
      // Rows 1 and 2 give 0 (per area), rows 3 and 4 give 1 (percent), rows 5 and 6 give 0 again.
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

// DetailRowField answers AnyNumber for this row, so ask here first, before treating its value as a
// figure.
bool IsDetailTextRow(Integer type, Integer i) { return (type == 14 || type == 15) && i == 6; }

}  // namespace qn7
