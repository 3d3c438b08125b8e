#pragma once
// The range of every typed physical quantity, beside the fields it guards, and the one check that
// the input windows run on a box's text before their OK stores anything. A range is what a real
// building can have: a figure outside it is a typing slip, and a calculation on it would show a
// verdict on nonsense.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// One entry per typed field (the model member it fills in the comment).
enum class RangedField {
  // the building
  FloorArea,            // Bv_Totalyta, A-temp
  Flats,                // Bv_Byggnad_Typ[1], flats of a dwelling
  StoreyFloorArea,      // Bv_Floor[0], floor area per storey
  Storeys,              // Bv_Floor[3], storeys above ground
  WholeStoreys,         // the storeys a type building is scaled to: whole
  InnerVolume,          // Bv_VOLYM
  RoomHeight,           // the room height that gives the volume
  Leakage,              // Bv_Leaking, air changes per hour without driving force
  LeakageAt20K,         // Bv_Leaking2, air changes per hour at 20 K
  BuildingAngle,        // Omgivning().ByggnadsVinkel, degrees from south
  // facades
  WallArea,             // Bv_Wall(d, 0)
  WallHeaviness,        // Bv_Wall(d, 1)
  WallUValue,           // Bv_Wall(d, 2)
  WallHeavinessClass,   // the class 1..3 that gives Bv_Wall(d, 1); 0 keeps the factor
  // windows
  WindowArea,           // Bv_Window(d, 0)
  WindowSolarFactor,    // Bv_Window(d, 1)
  WindowUValue,         // Bv_Window(d, 2)
  WindowGlassShare,     // Bv_Window(d, 3), percent
  CurtainSolarFactor,   // Lv_InternalShade, Bv_Roof[8]
  // roof
  RoofArea,             // Bv_Roof[0]
  RoofHeaviness,        // Bv_Roof[1]
  RoofUValue,           // Bv_Roof[2]
  RoofWindowArea,       // Bv_Roof[3]
  RoofGlassShare,       // Bv_Roof[4], percent
  RoofSolarFactor,      // Bv_Roof[5]
  RoofWindowUValue,     // Bv_Roof[6]
  // doors
  DoorArea,             // Bv_PortArea[d]
  DoorUValue,           // Bv_PortUVal[d]
  // the ground
  SlabArea,             // Bv_Base[0]
  SlabUValue,           // Bv_Base[2]
  GroundTemperature,    // Bv_Base[3]
  SlabOutdoorShare,     // Bv_BaseFloor_AirInfluence
  BasementWallArea,     // the cellar walls' areas against the ground and outdoor air
  BasementWallUValue,   // and their U-values
  // hot water (QVV())
  HotWaterFlats,             // Lägenh
  HotWaterNormFlowPerTap,    // Normflper
  HotWaterNormFlow,          // Normfl
  HotWaterProbableFlow,      // sannofl
  HotWaterPowerPerArea,      // QtvvPow per floor area
  HotWaterPowerWhole,        // QtvvPow of the whole building
  HotWaterEnergyPerArea,     // Tvvenergi per floor area
  HotWaterEnergyWhole,       // Tvvenergi of the whole building
  HotWaterCirculationLoss,   // the circulation's loss of a split energy
  HotWaterTapEnergy,         // the tap water's part of a split energy
  HotWaterUseHours,          // Utnytj, hours of full use a year
  HotWaterDayShare,          // ford, percent of the day's use by day or by night
  HotWaterHeatToBuilding,    // HeatBalance, percent
  ColdWaterTemperature,      // TempKallvatten
  HotWaterTemperature,       // TempVarmvatten
  FloorAreaPerFlat,          // YtaPerlagenh
  FlowPerFlat,               // gm
  MaxFlowPerFlat,            // Qm
  ExceedanceFactor,          // Fi
  FlowExceedanceFactor,      // a
  WaterHeatCapacity,         // racp, MJ/m³K (kJ a litre and kelvin)
  // the climate-control system
  IndoorTemperature,         // the lowest, highest and set-point indoor temperatures by day and night
  IndoorTemperatureLimit,    // the same as a limit of the climate system, where a blank means none
  // an air-handling unit
  SupplyAirTemperature,      // the supply-air temperatures and their limits
  OutdoorTemperatureLimit,   // the outdoor temperatures where the supply air or the flow changes
  HeatRecoveryEfficiency,    // percent
  SpecificFanPower,          // SFP, kW/(m³/s)
  AirFlow,                   // a flow in the unit its list shows
  // an internal heat source of the loads
  LoadShareOfUserElectricity,  // AndelBrukarEl, percent
  InternalLoadPower,           // Power_Average, day and night
  EnergyDiversityFactor,       // Sammanlagring_Energy
  PowerDiversityFactor,        // Sammanlagring_Power
  PersonHeat,                  // the heat of a person, W
  ZoneHeatingShare,            // Andelsomvärmzon, percent
  RoomTypeShare,               // Lvt_diff_area, a room type's share of the floor area, percent
  RoomTypeArea,                // the same share typed as an area, m²
  // the climate-control system of the input version 2017 and the extra electricity users
  CoilPowerLimit,              // Bv_PowerLimit, the design power a coil is limited to, kW; a coil
                               // that is not to give anything is not limited but unticked
  ExtraElCount,                // a user's number of units
  ExtraElHours,                // a user's hours of use a year
  ExtraElUnitPower,            // the power of one unit, kW
  ExtraElFactor,               // the factor on that power
  ExtraElPressure,             // a fan's or pump's pressure, Pa
  ExtraElFlow,                 // its flow, m³/s
  ExtraElEfficiency,           // its efficiency, percent
  // ---- the heat supply and the calculators
  SupplyEfficiency,          // Efficiency of a unit with a constant one; bought energy divides by it
  SupplyOutdoorTemperature,  // OutdoorTempMin/Max/Low/High, the outdoor bounds of a unit's operation
  SupplyWaterTemperature,    // a heat pump's brine and heating-circuit temperatures and their limits
  HeatPumpCOP,               // the heating factors of a heat pump's COP points
  SupplyPower,               // the source's limited heat power and an installed power, kW
  UnitPowerLimit,            // LimitedPower, the most a unit with a limited power gives, kW
  CollectorArea,             // SolarArea of a collector or cells unit
  SolarMeasureArea,          // the measures analysis's SolarArea, the area the solar measures may cover
  CollectorEfficiency,       // SolarEfficiencyDiffuse, SolarEfficiencyDirect
  CollectorLossCoefficient,  // SolarUValue, the collector's heat loss, W/m²K
  CollectorMediaFlow,        // SolarMediaMass, in the unit the catalogue gives beside the box
  CollectorDirection,        // SolarDirection, degrees from south, west positive
  CollectorTilt,             // SolarInClin, degrees from the horizontal
  CapitalCost,               // CapitalCost of a unit
  LifeTime,                  // LifeTime of a unit, years
  FuelEnergyContent,         // Energy, the fuel's energy content per its unit
  FuelCO2,                   // FuelCO2, kg/kWh
  FuelPrice,                 // the fuel's price per its unit
  ChartScale,                // a diagram's fixed end of an axis; the axis divides by it
  SolarCellPriority,         // Solceller_UseFor…, the order in which the cells' power serves a use; 0 none
  LayerThickness,            // LagerMaterial_T(k).Tjocklek of a layer, mm
  InnerSurfaceResistance,    // LagerMaterial_T(12).Tjocklek, Rsi
  OuterSurfaceResistance,    // LagerMaterial_T(-1).Tjocklek, Rse
  AirConductivity,           // the air's conductivity in an air gap
  MaterialConductivity,      // a layer's lambda, W/mK
  SlabPerimeter,             // UvalBase().golvomkrets
  FloorResistance,           // UvalBase().rf, the floor's own resistance
  // ---- a construction of the drawn building (ConstructData)
  ConstructUValue,           // Uval, W/m²K
  ConstructThickness,        // Thickness, m
  ConstructGlassShare,       // GlasPart, the glass's share of a window's area
  ConstructSolarFactor,      // SolarFactor
  // ---- the detailed hot-water dialog (HotWater_Class)
  HotWaterConsumption,       // Consume, in the unit its list shows
  HotWaterLossConductance,   // HeatBalance_i, HeatBalance_o and UA, W/°C
  HotWaterCirculationPower,  // VVC_Power, W
  HotWaterShare,             // HeatBalance_re, VVC_PowerToWater and the summer, weekend and night shares, percent
  HotWaterDimPower,          // DimEffekt, kW
  HotWaterMaxFlow,           // MaxFlow, l/min
  HotWaterMaxFlowMinutes,    // DurationOfMaxflow, minutes in a 16-bit number
  HotWaterAccumulatorVolume, // Volume, litres
  // ---- the calculators, which store nothing: their figures are shown only on numbers in range
  OutdoorTemperature,        // an outdoor temperature typed into a calculator, °C
  Conductance,               // a UA value of the transmission sheet, W/°C
  WindSpeed,                 // m/s
  SolarIrradiance,           // on a facade, W/m²
  WindReferenceHeight,       // the wind profile takes its logarithm: 0 is refused
  WindDirection,             // the wind's direction against the ridge, degrees
  WindIncidence,             // the wind's angle of incidence on the first facade, degrees
  RoofPitch,                 // a roof slope, degrees from the horizontal, either way
  WindFormFactor,            // a pressure coefficient typed in place of the computed one
  AreaShare,                 // a face's share of its area, percent
  RoomPosition,              // OperativTemp_Class x, Y, Z: the observer's place, as its scroll bars give it
  SurfaceReflectance,        // the reflectance of the room's surfaces, percent
  // ---- the horizon and the site
  HorizonDirection,          // a horizon part's start and stop direction, degrees from south
  HorizonElevation,          // an obstruction's upper and lower elevation angle, degrees
  HorizonDensity,            // the share of the radiation an obstruction takes away
  HorizonShadingFactor,      // ShadingFactors typed in by hand
  ObstructionHeight,         // the heights of the angle help, m
  ObstructionDistance,       // the angle help's distance, m; at 0 the obstruction stands straight up
  ClimateTemperatureCorrection,  // Bv_SpecialInairV(u, 12), K added to the climate's temperatures
  SeasonDays,                // SommarDeffClass Day(season, month): a month's days of the season
  OwnClimateHours,           // the own climate's hours by day and by night of a year
  OwnClimateMean,            // the own climate's new mean temperature, °C
  OwnClimateMeanShift,       // Kv_SolarTempShift(0), the difference to the climate's mean, K
  SiteLatitude,              // a site's latitude, degrees north
  SiteLongitude,             // a site's longitude, degrees east
  // ---- the solar curves and the solar load's distribution
  SolarCurveCoefficient,     // Kv_SolarCoef rows 0..4, the curve's polynomial in the temperature
  SolarCurveLevel,           // Kv_SolarCoef rows -1 and -3, the curve's high and low level
  SolarCurveBreak,           // Kv_SolarCoef rows -2 and -4, the temperatures where a level takes over
  SolarDaytimeShare,         // Pv_SolLastFlyttningFacLat, percent of the solar heat that warms by day
  SolarStorageFactor,        // Pv_SolStorageFac, 0 no storing between days, 1 the mean sun each day
  GroundReflectance,         // Kv_MarkReflektion, the ground's reflectance
  SolarShadeFactor,          // a solar protection's factor on the direct or diffuse radiation
  // ---- the power dimensioning (EffDim)
  DesignConductance,         // UA, the building's conductance, kW/°C
  DesignHeatGain,            // DUT_EgA, the own heat gain counted at the design temperature
  // ---- a heat source's power from its medium (CalculatePointMaxPFF_Class)
  SourceFlow,                // Flow, in the unit its list shows
  SourceTemperature,         // High_temp, Low_temp, the medium before and after the power is taken, °C
  SourceMoisture,            // High_temp_moister, Low_temp_moister, relative humidity, percent
  SourceDefrosting,          // Defrosting, minutes an hour or a share 0..1 as its list says
  SourceEfficiency,          // Effichency, 0..1
  SourcePower,               // the power typed by hand, in the unit its list shows
  // the program's settings
  RecentFilesMax,            // ProjectFileMemoryNrMax, as the list editor offers it
  RecentFilesInUse,          // ProjectFileMemoryNrAct
  // the curves export's test panel, stored nowhere
  CurveTestTemperature,      // TestRefText0, the outdoor temperature the panel shows, °C
  // ---- values the calculation divides by or sums over the year
  ExtraLossEnergy,           // Bv_LossisFactor of an absolute loss, kWh/m² a year
  ExtraLossShare,            // Bv_LossisFactor of a relative loss, percent
  MonthPeriodShare,          // a month's share of a period of operation, percent
  MonthPeriodDays,           // a month's days of a period of operation
  PointBridgeValue,          // a point bridge's χ, W/°C
  LinearBridgeValue,         // a linear bridge's ψ, W/°C,m
  AreaBridgeValue,           // an area bridge's added U, W/°C,m²
  BridgeLength,              // a linear bridge's length, m
  BridgeArea,                // an area bridge's area, m²
  BridgeQuantity,            // a group's bridges on one facade
  CoolingPower,              // the largest cooling or heating power of a system, kW
  HeatPumpPointCOP,          // the COP of a rated point of a heat pump
  // ---- the leakage test's calculator (its inputs are kept with the building)
  LeakTestFlow,              // the flow at the test pressure, in the unit its list shows
  LeakTestPressure,          // the test pressure, Pa; the leakage coefficient divides by it
  OwnWindPressure,           // a wind pressure typed in place of the site's, Pa
  EnvelopeArea,              // the enveloping area the leakage spreads over, m²
  BuildingHeight,            // the building's height, m
  TemperatureDifference,     // the difference between indoor and outdoor air, K
  // ---- the type-building catalogue
  BuildingLength,            // a length or width the type building is scaled to, m
  // ---- the regulation's settings
  RegulationEnergyPerArea,   // the property electricity and the own free cooling, kWh/m² a year
  PropertyElectricityShare,  // the property electricity as a share of the use, percent
  RuleVersion,               // the version of the standard user data
  GeographicFactor,          // Primärenergifaktor_Ort, the site's geographic adjustment factor
  HoursPerWeek,              // Verksamhetstid, hours of operation a week
  RuleCoefficient,           // the criteria's coefficients e and f and the mean efficiency
  // ---- a result table's figures
  DigitCount,                // the number of decimals or of significant digits shown
  // ---- the drawn building
  PlanCoordinate,            // a body's centre on the site plan, m either way from the origin
  // ---- a measure of the measures analysis, in the order of MeasureField: its costs and shares,
  // the rows of its input panels (known by the unit a row shows) and its detail rows
  MeasureInvestment,
  MeasureRunningCost,
  MeasureGroupCost,
  MeasureBuildingShare,
  MeasureCoveredShare,
  MeasureRatio,
  MeasureSolarFactor,
  MeasureGlassSolarFactor,
  MeasureUValue,
  MeasureAddedUValue,
  MeasurePercent,
  MeasureWoolThickness,
  MeasurePower,
  MeasureTemperatureChange,
  MeasureIndoorTemperature,
  MeasureOutdoorTemperature,
  MeasureFlowPerArea,
  MeasureFanPower,
  MeasureEnergyPerArea,
  MeasureExtraHeatPerArea,
  MeasureExtraHeatPercent,
  MeasureAirChanges,
  MeasureSavingPercent,
  MeasureSavingEnergy,
  MeasureSavingPerArea,
  MeasureDirection,
  MeasureElevation,
  MeasureLowestOperatingTemperature,
  MeasureOpticalEfficiency,
  MeasureMediaTemperature,
  MeasureCollectorUValue,
  MeasureThermalMass,
  MeasureUFactor,
  MeasureUImprovement,
  MeasureAnyNumber,
  MeasureLifeClass,          // a life-time class of the analysis, years
  // ---- the district-heating tariffs: their windows, their files and the project's record
  TariffEnergyPrice,         // kr/kWh per season, period or class
  TariffPowerPrice,          // kr/kW and year
  TariffFixedFee,            // kr per year
  TariffPowerLimit,          // kW, a class limit or a level's upper power
  TariffDimensioningPower,   // PowerDim, kW
  TariffDimensioningFlow,    // FlowDim, l/s; the return temperature divides by it, so 0 is no flow
  TariffTemperature,         // supply and return temperatures, °C
  TariffExtraCostValue,      // the value an extra cost's condition compares with
  TariffExtraCostAmount,     // the amount an extra cost changes the cost by
  // the end of the table
  Count
};

struct FieldRange {
  double min = 0.0;
  double max = 0.0;
  bool minIncluded = true;
  bool maxIncluded = true;
  const char* unit = "";  // as the messages write it after the bounds; may be empty
  Integer nameText = 0;   // the language text that names the box; 0: its window names it
  bool blankIsZero = false;  // a box left blank means none (a facade without doors)
  // 0 only for a part that is not there: its area is 0 (a facade direction without a wall).
  bool zeroOnlyWithoutArea = false;
  bool whole = false;  // a count of things: no fraction of one (2,5 lifts)
};

const FieldRange& RangeOf(RangedField field);

// What the check found in a box's text: its number when it holds one in its range, else the
// message that says why not, naming the box, its unit and the allowed range.
struct FieldCheck {
  bool ok = false;
  double value = 0.0;
  std::string message;
};

// The text read strictly (StrictNumber) and then checked against the range. `boxName` names the
// box where the window knows a better name than the table's (an indexed row, say); empty takes
// the table's text.
FieldCheck CheckFieldText(RangedField field, std::string_view text, const std::string& boxName = {});
// The range of a field of a part that is there (`partThere`) or not: a field that is 0 only
// without the part excludes 0 for a part that is there; any other field's range as it stands.
FieldRange PartRangeOf(RangedField field, bool partThere);
// The same check for a box of a part whose area box holds `areaText`: a field that is 0 only without
// the part refuses 0 where the area is not 0 (or is no number).
FieldCheck CheckPartFieldText(RangedField field, std::string_view text, std::string_view areaText,
                              const std::string& boxName = {});
// The same check against a range that a window's own table holds (one outside this table).
FieldCheck CheckRangeText(const FieldRange& range, std::string_view text, const std::string& boxName);
// The same for a value the program holds (an area read from the project, say).
FieldCheck CheckFieldValue(RangedField field, double value, const std::string& boxName = {});
// The same against a range of another table (a figure read from a file cell).
FieldCheck CheckRangeValue(const FieldRange& range, double value, const std::string& boxName);

// The gate of a store: every value of one OK or one file row is checked before anything is
// written; the first refusal's message is kept and the store then writes nothing.
class InputGate {
 public:
  // The text read strictly and checked; its value, or 0 when refused.
  double Text(RangedField field, std::string_view text, const std::string& boxName = {});
  // A value the program already holds as a number (a file cell read as one, say).
  double Value(RangedField field, double value, const std::string& boxName = {});
  bool Passed() const { return refusal_.empty(); }
  // The first refusal's message; empty when every value passed.
  const std::string& Refusal() const { return refusal_; }

 private:
  double Keep(const FieldCheck& check);
  std::string refusal_;
};

// A bound as the messages write it: the language's decimal sign, digit groups of a space, no
// exponent.
std::string RangeBoundText(double value);

// The message line "Allowed: ..." of a field's range (of RangeOf(field) for a field's own).
std::string AllowedRangeText(const FieldRange& range);

}  // namespace qn7
