#include "model/input/field_ranges.h"

#include <array>
#include <cmath>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

// Named rather than anonymous: the folder's sources are compiled as one unit.
namespace field_range_detail {

constexpr Integer kNotANumberText = 9370;
constexpr Integer kEmptyText = 9371;
constexpr Integer kOutsideText = 9372;
constexpr Integer kFromToText = 9373;
constexpr Integer kAboveAtMostText = 9374;
constexpr Integer kFromBelowText = 9375;
constexpr Integer kAboveBelowText = 9376;
constexpr Integer kUnchangedText = 9377;
constexpr Integer kWholeText = 9562;
constexpr Integer kYearText = 736;  // the language's "år" in units per year

// The quantities; the largest figures a building has with a wide margin.
constexpr FieldRange Area(Integer name) { return {0.0, 1.0e6, true, true, "m²", name}; }
// No part that is there lets all heat through unhindered, nor none at all.
constexpr FieldRange UValue(Integer name) { return {0.0, 10.0, true, true, "W/m²·°C", name, false, true}; }
constexpr FieldRange Factor(Integer name) { return {0.0, 1.0, true, true, "", name}; }
constexpr FieldRange Percent(Integer name) { return {0.0, 100.0, true, true, "%", name}; }
constexpr FieldRange Temperature(Integer name) { return {-60.0, 60.0, true, true, "°C", name}; }

struct Row {
  RangedField field;
  FieldRange range;
};

constexpr Row kRows[] = {
    {RangedField::FloorArea, {0.0, 1.0e7, false, true, "m²", 9807}},
    {RangedField::Flats, {0.0, 32767.0, true, true, "", 966}},
    {RangedField::StoreyFloorArea, {0.0, 1.0e7, false, true, "m²", 350}},
    // The summary's storeys may count an attic or a souterrain as part of one; a type building
    // is scaled to whole storeys: 1,5 there is a slip.
    {RangedField::Storeys, {1.0, 300.0, true, true, "", 355}},
    {RangedField::WholeStoreys, {1.0, 300.0, true, true, "", 355, false, false, true}},
    {RangedField::InnerVolume, {0.0, 1.0e8, false, true, "m³", 372}},
    {RangedField::RoomHeight, {0.0, 100.0, false, true, "m", 374}},
    {RangedField::Leakage, {0.0, 50.0, true, true, "1/h", 3629}},
    {RangedField::LeakageAt20K, {0.0, 50.0, true, true, "1/h", 3630}},
    {RangedField::BuildingAngle, {-360.0, 360.0, true, true, "°", 373}},
    {RangedField::WallArea, Area(1961)},
    {RangedField::WallHeaviness, Factor(1952)},
    {RangedField::WallUValue, UValue(1935)},
    {RangedField::WallHeavinessClass, {0.0, 3.0, true, true, "", 1945}},
    {RangedField::WindowArea, Area(2029)},
    // Glass that lets no sun through is no window: 0 only for a facade without windows.
    {RangedField::WindowSolarFactor, {0.0, 1.0, true, true, "", 855, false, true}},
    {RangedField::WindowUValue, UValue(1934)},
    {RangedField::WindowGlassShare, Percent(2018)},
    {RangedField::CurtainSolarFactor, Factor(3425)},
    {RangedField::RoofArea, Area(341)},
    {RangedField::RoofHeaviness, Factor(343)},
    {RangedField::RoofUValue, UValue(347)},
    {RangedField::RoofWindowArea, Area(3624)},
    {RangedField::RoofGlassShare, Percent(2018)},
    {RangedField::RoofSolarFactor, {0.0, 1.0, true, true, "", 855, false, true}},
    {RangedField::RoofWindowUValue, UValue(349)},
    {RangedField::DoorArea, {0.0, 1.0e6, true, true, "m²", 1888, true}},
    {RangedField::DoorUValue, UValue(1889)},
    {RangedField::SlabArea, Area(363)},
    {RangedField::SlabUValue, UValue(358)},
    {RangedField::GroundTemperature, Temperature(361)},
    {RangedField::SlabOutdoorShare, Factor(7584)},
    {RangedField::BasementWallArea, Area(363)},
    {RangedField::BasementWallUValue, UValue(358)},
    {RangedField::HotWaterFlats, {0.0, 1.0e5, true, true, "", 976}},
    {RangedField::HotWaterNormFlowPerTap, {0.0, 10.0, true, true, "l/s", 2802}},
    {RangedField::HotWaterNormFlow, {0.0, 1.0e4, true, true, "l/s", 2800}},
    {RangedField::HotWaterProbableFlow, {0.0, 1.0e4, true, true, "l/s", 980}},
    {RangedField::HotWaterPowerPerArea, {0.0, 1000.0, true, true, "W/m²", 2799}},
    {RangedField::HotWaterPowerWhole, {0.0, 1.0e5, true, true, "kW", 2799}},
    {RangedField::HotWaterEnergyPerArea, {0.0, 1000.0, true, true, "kWh/m²", 2791}},
    {RangedField::HotWaterEnergyWhole, {0.0, 1.0e5, true, true, "MWh", 2791}},
    {RangedField::HotWaterCirculationLoss, {0.0, 1000.0, true, true, "kWh/m²", 9418}},
    {RangedField::HotWaterTapEnergy, {0.0, 1000.0, true, true, "kWh/m²", 9419}},
    {RangedField::HotWaterUseHours, {0.0, 8760.0, true, true, "h", 2793}},
    {RangedField::HotWaterDayShare, Percent(2810)},
    {RangedField::HotWaterHeatToBuilding, Percent(9424)},
    {RangedField::ColdWaterTemperature, {0.0, 100.0, true, true, "°C", 2784}},
    {RangedField::HotWaterTemperature, {0.0, 100.0, true, true, "°C", 2781}},
    {RangedField::FloorAreaPerFlat, {0.0, 1.0e4, false, true, "m²", 2783}},
    {RangedField::FlowPerFlat, {0.0, 10.0, true, true, "l/s", 2780}},
    {RangedField::MaxFlowPerFlat, {0.0, 10.0, true, true, "l/s", 2779}},
    {RangedField::ExceedanceFactor, Factor(2776)},
    {RangedField::FlowExceedanceFactor, {0.0, 100.0, true, true, "", 2778}},
    // Water's 4,18 is kJ a litre and kelvin: MJ/m³K.
    {RangedField::WaterHeatCapacity, {0.0, 1.0e4, false, true, "MJ/m³K", 2777}},
    // A room the climate system keeps below freezing is no room of a building this program
    // heats and cools (no frost protection is set below 0 °C): -30 °C is a slip.
    {RangedField::IndoorTemperature, {0.0, 60.0, true, true, "°C", 1046}},
    // A highest temperature far above any room's (the flats' 99 °C) is no limit at all.
    {RangedField::IndoorTemperatureLimit, {-60.0, 100.0, true, true, "°C", 1046, true}},
    {RangedField::SupplyAirTemperature, Temperature(2591)},
    {RangedField::OutdoorTemperatureLimit, Temperature(5466)},
    {RangedField::HeatRecoveryEfficiency, Percent(5472)},
    {RangedField::SpecificFanPower, {0.0, 20.0, true, true, "kW/(m³/s)", 5577}},
    // Its unit is the list's beside the box (l/s, l/s m², air changes, ...); the bound is any.
    {RangedField::AirFlow, {0.0, 1.0e6, true, true, "", 9551}},
    {RangedField::LoadShareOfUserElectricity, Percent(0)},
    {RangedField::InternalLoadPower, {0.0, 1.0e4, true, true, "", 0}},
    {RangedField::EnergyDiversityFactor, Factor(3123)},
    {RangedField::PowerDiversityFactor, Factor(3122)},
    {RangedField::PersonHeat, {0.0, 1.0e4, true, true, "W", 0}},
    {RangedField::ZoneHeatingShare, Percent(0)},
    {RangedField::RoomTypeShare, Percent(0)},
    {RangedField::RoomTypeArea, {0.0, 1.0e7, true, true, "m²", 0}},
    // The climate-control system of the input version 2017 and the extra electricity users; a
    // name of 0 is the caption the window shows beside the box.
    // A limit of nothing is no limit but a coil that is not there.
    {RangedField::CoilPowerLimit, {0.0, 1.0e5, false, true, "kW", 0}},
    {RangedField::ExtraElCount, {0.0, 1.0e5, true, true, "", 984, false, false, true}},
    {RangedField::ExtraElHours, {0.0, 8760.0, true, true, "h", 1094}},
    {RangedField::ExtraElUnitPower, {0.0, 1.0e5, true, true, "kW", 1100}},
    {RangedField::ExtraElFactor, {0.0, 1.0e3, true, true, "", 1101}},
    {RangedField::ExtraElPressure, {0.0, 1.0e5, true, true, "Pa", 1102}},
    {RangedField::ExtraElFlow, {0.0, 1.0e4, true, true, "m³/s", 1103}},
    {RangedField::ExtraElEfficiency, {0.0, 100.0, false, true, "%", 1104}},
    // ---- the heat supply and the calculators
    // A constant heating factor is typed here too, hence above 1.
    // A heat supply gives at most the energy it is fed; a heat pump's COP has its own box.
    {RangedField::SupplyEfficiency, {0.0, 1.0, false, true, "", 5472}},
    {RangedField::SupplyOutdoorTemperature, Temperature(5466)},
    // Heating circuits run hotter than any room or outdoor air.
    {RangedField::SupplyWaterTemperature, {-60.0, 120.0, true, true, "°C", 544}},
    // 0 marks an unused point.
    {RangedField::HeatPumpCOP, {0.0, 20.0, true, true, "", 7504}},
    {RangedField::SupplyPower, {0.0, 1.0e5, true, true, "kW", 5370}},
    // A limited unit of 0 kW gives no heat at all; the power list's first choice is no limit.
    {RangedField::UnitPowerLimit, {0.0, 1.0e5, false, true, "kW", 5370}},
    // A collector unit of no area is no collector; the analysis's area for solar measures may be
    // none.
    {RangedField::CollectorArea, {0.0, 1.0e6, false, true, "m²", 2085}},
    {RangedField::SolarMeasureArea, Area(2085)},
    // Direct or diffuse: a collector or cell that takes none of the sun is none.
    {RangedField::CollectorEfficiency, {0.0, 1.0, false, true, "", 5472}},
    // A good collector loses some 3 to 5 W/m²K; the bound is far above any.
    {RangedField::CollectorLossCoefficient, {0.0, 100.0, true, true, "W/m²K", 0}},
    // The heat capacity of the collector and its medium, in the unit the window shows beside it.
    {RangedField::CollectorMediaFlow, {0.0, 1.0e4, true, true, "Wh/K", 0}},
    // A direction either way round from south; a field tilted past the vertical faces the ground.
    {RangedField::CollectorDirection, {-360.0, 360.0, true, true, "°", 5435}},
    {RangedField::CollectorTilt, {0.0, 90.0, true, true, "°", 5393}},
    // Left blank, or 0: not given, as a new unit has them.
    {RangedField::CapitalCost, {0.0, 1.0e10, true, true, "", 5398, true}},
    {RangedField::LifeTime, {0.0, 200.0, true, true, "", 5405, true}},
    {RangedField::FuelEnergyContent, {0.0, 1.0e6, true, true, "", 5375}},
    {RangedField::FuelCO2, {0.0, 100.0, true, true, "kg/kWh", 5358}},
    {RangedField::FuelPrice, {0.0, 1.0e6, true, true, "", 5376}},
    {RangedField::ChartScale, {0.0, 1.0e9, false, true, "", 0}},
    // Whole numbers in 16 bits; no list of uses is longer than the bound.
    {RangedField::SolarCellPriority, {0.0, 999.0, true, true, "", 0}},
    {RangedField::LayerThickness, {0.0, 1.0e4, true, true, "mm", 9262}},
    {RangedField::InnerSurfaceResistance, {0.0, 10.0, true, true, "m²K/W", 3472}},
    {RangedField::OuterSurfaceResistance, {0.0, 10.0, true, true, "m²K/W", 3473}},
    // An air gap's resistance divides by it.
    {RangedField::AirConductivity, {0.0, 10.0, false, true, "W/mK", 9103}},
    // A layer's resistance divides by it; copper is far below the bound.
    {RangedField::MaterialConductivity, {0.0, 1000.0, false, true, "W/mK", 9339}},
    {RangedField::SlabPerimeter, {0.0, 1.0e5, false, true, "m", 3185}},
    {RangedField::FloorResistance, {0.0, 100.0, true, true, "m²K/W", 676}},
    // ---- a construction of the drawn building; named by the captions beside the boxes
    {RangedField::ConstructUValue, UValue(0)},
    {RangedField::ConstructThickness, {0.0, 100.0, true, true, "m", 0}},
    {RangedField::ConstructGlassShare, Factor(0)},
    {RangedField::ConstructSolarFactor, Factor(0)},
    // ---- the detailed hot-water dialog; a name of 0 is the caption beside the box
    {RangedField::HotWaterConsumption, {0.0, 1.0e7, true, true, "", 0}},
    {RangedField::HotWaterLossConductance, {0.0, 1.0e5, true, true, "W/°C", 0}},
    {RangedField::HotWaterCirculationPower, {0.0, 1.0e6, true, true, "W", 0}},
    {RangedField::HotWaterShare, Percent(0)},
    {RangedField::HotWaterDimPower, {0.0, 1.0e5, true, true, "kW", 0}},
    {RangedField::HotWaterMaxFlow, {0.0, 1.0e5, true, true, "l/min", 0}},
    {RangedField::HotWaterMaxFlowMinutes, {0.0, 32767.0, true, true, "min", 0}},
    {RangedField::HotWaterAccumulatorVolume, {0.0, 1.0e7, true, true, "l", 0}},
    // ---- the calculators
    {RangedField::OutdoorTemperature, Temperature(0)},
    {RangedField::Conductance, {0.0, 1.0e6, true, true, "W/°C", 0}},
    {RangedField::WindSpeed, {0.0, 100.0, true, true, "m/s", 0}},
    // The sun gives some 1 000 W/m² at most; the margin takes a reflecting surrounding.
    {RangedField::SolarIrradiance, {0.0, 2000.0, true, true, "W/m²", 0}},
    {RangedField::WindReferenceHeight, {0.0, 1000.0, false, true, "m", 0}},
    {RangedField::WindDirection, {-360.0, 360.0, true, true, "°", 0}},
    {RangedField::WindIncidence, {-90.0, 90.0, true, true, "°", 0}},
    // A slope typed beyond 90 degrees computes and draws as 90.
    {RangedField::RoofPitch, {-180.0, 180.0, true, true, "°", 0}},
    {RangedField::WindFormFactor, {-10.0, 10.0, true, true, "", 0}},
    {RangedField::AreaShare, Percent(0)},
    // Thousandths of the room's depth, width and height.
    {RangedField::RoomPosition, {0.0, 1000.0, true, true, "", 0}},
    {RangedField::SurfaceReflectance, Percent(0)},
    // ---- the horizon and the site
    {RangedField::HorizonDirection, {-360.0, 360.0, true, true, "°", 0}},
    {RangedField::HorizonElevation, {0.0, 90.0, true, true, "°", 0}},
    {RangedField::HorizonDensity, Factor(0)},
    {RangedField::HorizonShadingFactor, Factor(0)},
    {RangedField::ObstructionHeight, {0.0, 1000.0, true, true, "m", 0}},
    {RangedField::ObstructionDistance, {0.0, 1.0e5, true, true, "m", 0}},
    {RangedField::ClimateTemperatureCorrection, {-30.0, 30.0, true, true, "K", 0}},
    // More days than the month has count as the whole month; the bound is a year's.
    {RangedField::SeasonDays, {0.0, 366.0, true, true, "", 0}},
    // More hours than a year has are the window's own warning; the bound is far beyond it.
    {RangedField::OwnClimateHours, {0.0, 1.0e6, true, true, "h", 0}},
    // A shift that moves hours beyond the climate's classes is the window's own refusal; these
    // bounds only keep out what is no temperature at all.
    {RangedField::OwnClimateMean, {-100.0, 100.0, true, true, "°C", 0}},
    {RangedField::OwnClimateMeanShift, {-100.0, 100.0, true, true, "K", 0}},
    // Blank: no position given, as a new window shows them.
    {RangedField::SiteLatitude, {-90.0, 90.0, true, true, "°", 0, true}},
    {RangedField::SiteLongitude, {-180.0, 180.0, true, true, "°", 0, true}},
    // A coefficient may have either sign; the bound is far beyond any fitted curve's.
    {RangedField::SolarCurveCoefficient, {-1.0e6, 1.0e6, true, true, "", 0}},
    {RangedField::SolarCurveLevel, {0.0, 1.0e5, true, true, "", 0}},
    {RangedField::SolarCurveBreak, Temperature(0)},
    {RangedField::SolarDaytimeShare, Percent(0)},
    {RangedField::SolarStorageFactor, Factor(0)},
    {RangedField::GroundReflectance, Factor(0)},
    // Above 1 the window asks whether it is meant; below 0 it lets through a negative radiation.
    {RangedField::SolarShadeFactor, {0.0, 10.0, true, true, "", 0}},
    {RangedField::DesignConductance, {0.0, 1.0e4, true, true, "kW/°C", 0}},
    // In the unit the window's choice shows beside it (W/m² or kW).
    {RangedField::DesignHeatGain, {0.0, 1.0e5, true, true, "", 0}},
    // ---- a heat source's power from its medium; named by the frames around the boxes
    {RangedField::SourceFlow, {0.0, 1.0e6, true, true, "", 0}},
    // Air or water, the water warmer than any air.
    {RangedField::SourceTemperature, {-60.0, 120.0, true, true, "°C", 0}},
    {RangedField::SourceMoisture, Percent(0)},
    // Both of its kinds: minutes of an hour, or a share up to 1.
    {RangedField::SourceDefrosting, {0.0, 60.0, true, true, "", 0}},
    {RangedField::SourceEfficiency, Factor(0)},
    {RangedField::SourcePower, {0.0, 1.0e6, true, true, "", 0}},
    // ---- the recent-files list; named by the labels beside the boxes
    {RangedField::RecentFilesMax, {1.0, 14.0, true, true, "", 0}},
    {RangedField::RecentFilesInUse, {0.0, 14.0, true, true, "", 0}},
    // ---- the curves export's test panel: the temperatures of the calculation's classes
    {RangedField::CurveTestTemperature, {-50.0, 50.0, true, true, "°C", 9385}},
    // ---- named by the window beside the box (its row and column)
    // The bound is a hundred times a passive house's whole need.
    // A loss left blank is none.
    {RangedField::ExtraLossEnergy, {0.0, 1.0e4, true, true, "kWh/m²", 0, true}},
    {RangedField::ExtraLossShare, {0.0, 100.0, true, true, "%", 0, true}},
    {RangedField::MonthPeriodShare, Percent(0)},
    {RangedField::MonthPeriodDays, {0.0, 31.0, true, true, "", 0}},
    {RangedField::PointBridgeValue, {0.0, 100.0, true, true, "W/°C", 0}},
    {RangedField::LinearBridgeValue, {0.0, 10.0, true, true, "W/°C,m", 0}},
    {RangedField::AreaBridgeValue, {0.0, 10.0, true, true, "W/°C,m²", 0}},
    {RangedField::BridgeLength, {0.0, 1.0e6, true, true, "m", 0}},
    {RangedField::BridgeArea, Area(0)},
    {RangedField::BridgeQuantity, {0.0, 1.0e6, true, true, "", 0}},
    {RangedField::CoolingPower, {0.0, 1.0e5, true, true, "kW", 0}},
    // Electricity in, heat out: a pump that gives nothing has no point.
    {RangedField::HeatPumpPointCOP, {0.0, 20.0, false, true, "", 7504}},
    // ---- the leakage test's calculator; named by the labels beside the boxes
    {RangedField::LeakTestFlow, {0.0, 1.0e6, true, true, "", 0}},
    {RangedField::LeakTestPressure, {0.0, 1.0e4, false, true, "Pa", 0}},
    {RangedField::OwnWindPressure, {0.0, 1.0e4, true, true, "Pa", 0}},
    // Blank until a facade is chosen.
    {RangedField::EnvelopeArea, {0.0, 1.0e7, true, true, "m²", 0, true}},
    {RangedField::BuildingHeight, {0.0, 1000.0, true, true, "m", 0}},
    {RangedField::TemperatureDifference, {-100.0, 100.0, true, true, "K", 0}},
    // The facades' lengths divide by it.
    {RangedField::BuildingLength, {0.0, 1.0e4, false, true, "m", 0}},
    // ---- the regulation's settings; named by the labels beside the boxes
    {RangedField::RegulationEnergyPerArea, {0.0, 1.0e4, true, true, "kWh/m²", 0}},
    {RangedField::PropertyElectricityShare, Percent(0)},
    {RangedField::RuleVersion, {0.0, 1000.0, true, true, "", 0}},
    // The rule's factors run from 0,8 to 1,9.
    {RangedField::GeographicFactor, {0.8, 1.9, true, true, "", 0}},
    {RangedField::HoursPerWeek, {0.0, 168.0, true, true, "h", 0}},
    {RangedField::RuleCoefficient, {0.0, 100.0, true, true, "", 0}},
    // A Double has no more digits to show.
    {RangedField::DigitCount, {0.0, 15.0, true, true, "", 0}},
    {RangedField::PlanCoordinate, {-1.0e5, 1.0e5, true, true, "m", 0}},
    // ---- a measure of the measures analysis; the box names the row
    {RangedField::MeasureInvestment, {0.0, 1.0e10, true, true, "", 0}},
    // A measure may lower the running cost, and a saving may be a use added.
    {RangedField::MeasureRunningCost, {-1.0e10, 1.0e10, true, true, "", 0}},
    {RangedField::MeasureGroupCost, {0.0, 1.0e10, true, true, "", 0}},
    // A measure on none of the building does nothing; a facade it leaves out takes 0 below.
    {RangedField::MeasureBuildingShare, {0.0, 1.0, false, true, "", 0}},
    {RangedField::MeasureCoveredShare, {0.0, 1.0, true, true, "", 0}},
    {RangedField::MeasureRatio, {0.0, 10.0, true, true, "", 0}},
    {RangedField::MeasureSolarFactor, {0.0, 1.0, true, true, "", 0}},
    {RangedField::MeasureGlassSolarFactor, {0.0, 1.0, false, true, "", 0}},
    // The U-value a measure gives a part that is there.
    {RangedField::MeasureUValue, {0.0, 10.0, false, true, "W/m²·°C", 0}},
    {RangedField::MeasureAddedUValue, {0.0, 10.0, false, true, "W/m²·°C", 0}},
    {RangedField::MeasurePercent, {0.0, 100.0, true, true, "%", 0}},
    {RangedField::MeasureWoolThickness, {0.0, 2000.0, true, true, "mm", 0}},
    {RangedField::MeasurePower, {0.0, 1.0e7, true, true, "W", 0}},
    {RangedField::MeasureTemperatureChange, {-60.0, 60.0, true, true, "K", 0}},
    {RangedField::MeasureIndoorTemperature, {-60.0, 60.0, true, true, "°C", 0}},
    {RangedField::MeasureOutdoorTemperature, {-60.0, 60.0, true, true, "°C", 0}},
    {RangedField::MeasureFlowPerArea, {0.0, 100.0, true, true, "l/s,m²", 0}},
    {RangedField::MeasureFanPower, {0.0, 20.0, true, true, "W/(l/s)", 0}},
    {RangedField::MeasureEnergyPerArea, {0.0, 1.0e4, true, true, "kWh/år,m²", 0}},
    // The losses' boxes take -9999 besides, which keeps the building's value.
    {RangedField::MeasureExtraHeatPerArea, {0.0, 1.0e4, true, true, "kWh/år,m²", 0}},
    {RangedField::MeasureExtraHeatPercent, {0.0, 100.0, true, true, "%", 0}},
    {RangedField::MeasureAirChanges, {0.0, 50.0, true, true, "1/h", 0}},
    {RangedField::MeasureSavingPercent, {-100.0, 100.0, true, true, "%", 0}},
    {RangedField::MeasureSavingEnergy, {-1.0e6, 1.0e6, true, true, "MWh/år", 0}},
    {RangedField::MeasureSavingPerArea, {-1.0e4, 1.0e4, true, true, "kWh/m²,år", 0}},
    {RangedField::MeasureDirection, {-180.0, 180.0, true, true, "°", 0}},
    {RangedField::MeasureElevation, {0.0, 90.0, true, true, "°", 0}},
    {RangedField::MeasureLowestOperatingTemperature, {-100.0, 60.0, true, true, "°C", 0}},
    {RangedField::MeasureOpticalEfficiency, {0.0, 1.0, true, true, "", 0}},
    {RangedField::MeasureMediaTemperature, {0.0, 100.0, true, true, "°C", 0}},
    {RangedField::MeasureCollectorUValue, {0.0, 100.0, true, true, "W/°C,m²", 0}},
    {RangedField::MeasureThermalMass, {0.0, 1.0e9, true, true, "Wh/°C", 0}},
    // A part the measure covers is there: like the construction's own U-value, it never reaches 0.
    {RangedField::MeasureUFactor, {0.0, 10.0, false, true, "", 0}},
    {RangedField::MeasureUImprovement, {0.0, 100.0, true, false, "%", 0}},
    // A row no panel shows: a finite number of a sensible size.
    {RangedField::MeasureAnyNumber, {-1.0e9, 1.0e9, true, true, "", 0}},
    {RangedField::MeasureLifeClass, {1.0, 100.0, true, true, "", 0}},
    {RangedField::TariffEnergyPrice, {0.0, 100.0, true, true, "kr/kWh", 0}},
    {RangedField::TariffPowerPrice, {0.0, 1.0e5, true, true, "kr/kW", 0}},
    {RangedField::TariffFixedFee, {0.0, 1.0e8, true, true, "kr/år", 0}},
    {RangedField::TariffPowerLimit, {0.0, 1.0e6, true, true, "kW", 0}},
    {RangedField::TariffDimensioningPower, {0.0, 1.0e6, true, true, "kW", 0}},
    {RangedField::TariffDimensioningFlow, {0.001, 1.0e4, true, true, "l/s", 0}},
    {RangedField::TariffTemperature, {0.0, 200.0, true, true, "°C", 0}},
    {RangedField::TariffExtraCostValue, {-100.0, 200.0, true, true, "", 0}},
    {RangedField::TariffExtraCostAmount, {-1.0e5, 1.0e5, true, true, "", 0}},
};

constexpr std::size_t kFieldCount = static_cast<std::size_t>(RangedField::Count);

// The table by field; a field without its row is a fault of the table, found at the first use.
const std::array<const FieldRange*, kFieldCount>& Table() {
  static const std::array<const FieldRange*, kFieldCount> table = [] {
    std::array<const FieldRange*, kFieldCount> t{};
    for (const Row& row : kRows) t[static_cast<std::size_t>(row.field)] = &row.range;
    for (const FieldRange* range : t)
      if (range == nullptr) throw std::logic_error("a ranged field has no range");
    return t;
  }();
  return table;
}

std::string Text(Integer n) { return popt().Language().Strings(n); }

std::string Replaced(std::string text, std::string_view mark, const std::string& with) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

bool InRange(const FieldRange& r, double value) {
  if (!std::isfinite(value)) return false;
  const bool aboveMin = r.minIncluded ? value >= r.min : value > r.min;
  const bool belowMax = r.maxIncluded ? value <= r.max : value < r.max;
  return aboveMin && belowMax && (!r.whole || value == std::floor(value));
}

std::string NameOf(const FieldRange& r, const std::string& boxName) {
  if (!boxName.empty()) return boxName;
  return r.nameText != 0 ? Text(r.nameText) : std::string();
}

// `typed`: the refusal of a box's text, which also says that the project kept its value.
FieldCheck Refused(const FieldRange& r, const std::string& boxName, const std::string& why, bool typed) {
  FieldCheck check;
  const std::string name = NameOf(r, boxName);
  check.message = (name.empty() ? std::string() : name + ":\n") + why + "\n" + AllowedRangeText(r);
  if (typed) check.message += "\n" + Text(kUnchangedText);
  return check;
}

}  // namespace field_range_detail

using namespace field_range_detail;

const FieldRange& RangeOf(RangedField field) {
  const auto index = static_cast<std::size_t>(field);
  if (index >= kFieldCount) throw std::out_of_range("no such ranged field");
  return *Table()[index];
}

std::string RangeBoundText(double value) {
  const std::string& decimal = popt().SDECIMAL.empty() ? std::string(".") : popt().SDECIMAL;
  // to_chars writes a point whatever the C library's locale, so the point found is the one written.
  char buffer[64];
  if (std::fabs(value) >= 1.0e12) {
    // Far beyond any bound: the power of ten says it, the digits would not.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3);
    std::string text(buffer, written.ptr);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimal);
    return text;
  }
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 6);
  std::string digits(buffer, written.ptr);
  // Trailing zeros of the fraction, and a bare point, say nothing.
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (!digits.empty() && digits.back() == '.') digits.pop_back();
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ' ';
    grouped += whole[i];
  }
  std::string text = value < 0.0 ? "-" + grouped : grouped;
  if (!fraction.empty()) text += decimal + fraction;
  return text;
}

// A unit as the language writes it: the ranges give it in Swedish, "kr/år", and the year is the
// language's own word (kept as it is where no language gives one).
std::string RangeUnitText(std::string_view unit) {
  const std::string year = Text(kYearText);
  return year.empty() ? std::string(unit) : Replaced(std::string(unit), "år", year);
}

std::string AllowedRangeText(const FieldRange& r) {
  const Integer pattern = r.minIncluded ? (r.maxIncluded ? kFromToText : kFromBelowText)
                                        : (r.maxIncluded ? kAboveAtMostText : kAboveBelowText);
  std::string text = Replaced(Replaced(Text(pattern), "%1", RangeBoundText(r.min)), "%2", RangeBoundText(r.max));
  if (r.unit[0] != '\0') text += " " + RangeUnitText(r.unit);
  if (r.whole) text += " " + Text(kWholeText);
  return text + ".";
}

FieldCheck CheckFieldValue(RangedField field, double value, const std::string& boxName) {
  return CheckRangeValue(RangeOf(field), value, boxName);
}

FieldCheck CheckRangeValue(const FieldRange& r, double value, const std::string& boxName) {
  if (InRange(r, value)) return {true, value, {}};
  const std::string shown = std::isfinite(value) ? RangeBoundText(value) : std::string("?");
  return Refused(r, boxName, Replaced(Text(kOutsideText), "%1", shown), false);
}

FieldCheck CheckFieldText(RangedField field, std::string_view text, const std::string& boxName) {
  return CheckRangeText(RangeOf(field), text, boxName);
}

FieldCheck CheckPartFieldText(RangedField field, std::string_view text, std::string_view areaText,
                              const std::string& boxName) {
  const std::optional<double> area = StrictNumber(areaText);
  bool blankArea = true;
  for (const char c : areaText)
    if (c != ' ' && c != '\t') blankArea = false;
  // An area that is no number is the area box's own refusal; the part counts as there.
  const bool partThere = !blankArea && (!area || *area != 0.0);
  return CheckRangeText(PartRangeOf(field, partThere), text, boxName);
}

FieldRange PartRangeOf(RangedField field, bool partThere) {
  FieldRange r = RangeOf(field);
  if (r.zeroOnlyWithoutArea && partThere && r.min == 0.0) r.minIncluded = false;
  return r;
}

FieldCheck CheckRangeText(const FieldRange& r, std::string_view text, const std::string& boxName) {
  bool blank = true;
  for (const char c : text)
    if (c != ' ' && c != '\t') blank = false;
  if (blank && r.blankIsZero) return CheckRangeText(r, "0", boxName);
  const std::optional<double> value = StrictNumber(text);
  if (!value) {
    if (blank) return Refused(r, boxName, Text(kEmptyText), true);
    return Refused(r, boxName, Replaced(Text(kNotANumberText), "%1", std::string(text)), true);
  }
  if (InRange(r, *value)) return {true, *value, {}};
  // The text as typed: a bound written back would hide what was wrong with it.
  return Refused(r, boxName, Replaced(Text(kOutsideText), "%1", std::string(text)), true);
}

double InputGate::Keep(const FieldCheck& check) {
  if (check.ok) return check.value;
  if (refusal_.empty()) refusal_ = check.message;
  return 0.0;
}

double InputGate::Text(RangedField field, std::string_view text, const std::string& boxName) {
  return Keep(CheckFieldText(field, text, boxName));
}

double InputGate::Value(RangedField field, double value, const std::string& boxName) {
  return Keep(CheckFieldValue(field, value, boxName));
}

}  // namespace qn7
