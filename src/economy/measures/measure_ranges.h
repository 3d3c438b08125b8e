#pragma once
// The ranges of the figures typed into a measure: its costs and shares, the rows of the input
// panel of each measure type (known by the unit the row shows) and the detail rows. A box refuses
// a text that is no number or a number outside its range with the economy windows' message
// (the box, the allowed range, nothing changed), and the measure keeps its value. The ranges
// are rows of the one table of field ranges.
#include <string>
#include <string_view>

#include "model/input/field_ranges.h"
#include "runtime/types.h"

namespace qn7 {

enum class MeasureField {
  Investment,         // kostnad, in the unit of its cost kind; a negative one would rank first
  RunningCost,        // DriftKostnad: a measure may lower the running cost
  GroupCost,          // a group's set-up cost
  BuildingShare,      // Andel
  CoveredShare,       // fasad(1..4), ROOF, Ground
  Ratio,              // "[-]": new to old, or a factor on a use
  SolarFactor,        // a shade's factor on the radiation, 0..1
  GlassSolarFactor,   // a new window's: glass that lets no sun through is no window
  UValue,             // a new U-value
  AddedUValue,        // the U-value of a layer added in series: 0 would be no layer at all
  Percent,            // a share or a reduction in percent
  WoolThickness,      // mm of mineral wool added
  Power,              // W of a load
  TemperatureChange,  // K added to an indoor temperature
  IndoorTemperature,  // °C
  OutdoorTemperature, // °C where a shade changes
  FlowPerArea,        // l/s per m² of floor
  FanPower,           // a new SFP, W per l/s
  EnergyPerArea,      // hot water, kWh a year per m²
  ExtraHeatPerArea,   // the losses' extra heat, kWh a year per m²; kKeepLossValue leaves it as it is
  ExtraHeatPercent,   // the same relative to the heat, percent
  AirChanges,         // leakage, changes an hour
  SavingPercent,      // a hand-typed saving: percent of the use (negative: a use added)
  SavingEnergy,       // MWh a year
  SavingPerArea,      // kWh a year per m²
  Direction,          // a collector's direction, degrees from south
  Elevation,          // its tilt, degrees from straight up
  LowestOperatingTemperature,  // °C; -99 stands for "no limit"
  OpticalEfficiency,  // 0..1
  MediaTemperature,   // °C
  CollectorUValue,    // W/°C per m²
  ThermalMass,        // Wh/°C
  UFactor,            // "[-]": a part's new U-value over its old; 0 would be a part that lets no heat through
  UImprovement,       // a part's U-value lowered by a percentage; 100 would be no heat through it at all
  AnyNumber,          // a row no panel shows: a finite number of a sensible size
  Count
};

const FieldRange& RangeOf(MeasureField field);

// A losses box's figure that leaves the building's value as it is.
inline constexpr double kKeepLossValue = -9999.0;

// `boxName` names the box in the message (its caption).
FieldCheck CheckMeasureText(MeasureField field, std::string_view text, const std::string& boxName);
// The same for a figure read from a file.
FieldCheck CheckMeasureValue(MeasureField field, double value, const std::string& boxName);

// What value row `row` (1..16) of the input panel of measure type `type`, subtype `subtype`
// holds. `listIndex` is the row's unit list for type 1 (0 %, 1 MWh/år, 2 kWh/m².år) and the
// method list for type 6 (0 a new value, 3 percent); −1 none.
MeasureField PanelRowField(Integer type, Integer subtype, int row, Integer listIndex);

// What detail row `i` (1-based) of a measure of type `type` holds.
MeasureField DetailRowField(Integer type, Integer i);

// The detail row that names a horizon description file, whose value is a text: the
// "Horisontavskärmning" row of the solar measures (standard text "ingen").
bool IsDetailTextRow(Integer type, Integer i);

}  // namespace qn7
