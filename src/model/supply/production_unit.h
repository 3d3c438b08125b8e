#pragma once
// One heat production unit of the heat supply: district heating, a boiler, an electric boiler, a
// heat pump, a solar collector, solar cells or a unit of the user's own type. It holds every
// setting of the unit (catalogue references, fuel and price, priorities per demand kind, power
// and efficiency curves with their limits, heat-pump COP data and system temperatures, storage
// tank, solar-collector geometry, solar-cell use, day-time control) and what the calculation
// leaves in it per outdoor-temperature class, part of day and demand kind.
//
// Index conventions: demand kind 1 radiators, 2 ventilation heating, 3 hot water (0, where a
// table has it, all kinds: their sum or their largest); part of day 1 day, 2 night, 0 the whole
// day or the larger of both; class -100..100. A table whose property is a plain element is the
// public table itself, named as the property: u.Prior(1, k), u.DayPower(2, p, k, T); .at()
// checks the bounds (error 9). Integers are 16-bit, Booleans bool (16-bit -1/0 in files).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"
#include "model/run/class_tables.h"
#include "model/supply/copied_on_write_table.h"
#include "model/supply/energy_price.h"
#include "model/supply/fuel_record.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

// The share of a solar-cell field's radiation times its efficiencies that the building gets as
// electricity: the warm cells, the wiring and the inverter take the rest.
inline constexpr double kSolarCellSystemShare = 0.79;

class Canvas;
// The hours of the year on a field's plane, shared by the copies of a unit (solar_collector.cpp).
struct FieldHoursOfYear;

// A table kept with what it was formed from: For forms it anew, form(now, table), when `now`
// differs from that (and says so). Its forming reads only what it is handed and what that alone
// determines, so the key holds all the table is made of; a copy takes the key with the table.
template <class From, class Table>
struct TableKeptFor {
  std::optional<From> from;
  Table table{};
  template <class Form>
  bool For(const From& now, Form&& form) {
    if (from && *from == now) return false;
    form(now, table);
    from = now;
    return true;
  }
};

// A collector field's output by the hours is formed from the plane's hours (held, so that hours
// made anew where freed ones stood are never taken for them) and its figures: its absorbing areas
// of direct and diffuse sun and its losing area, W/K, its medium's temperature; behind a horizon,
// its shares of each kind of sun in cold and in warm weather and the temperatures between which
// they change; and the efficiencies, which weigh the plane's sun over the horizontal's.
struct FieldFigures {
  Single direct = 0.0f, diffuse = 0.0f, loss = 0.0f, medium = 0.0f;
  bool shaded = false;
  Single directCold = 1.0f, directWarm = 1.0f, diffuseCold = 1.0f, diffuseWarm = 1.0f, cold = 0.0f, warm = 0.0f;
  Single efficiencyDirect = 0.0f, efficiencyDiffuse = 0.0f;
  bool operator==(const FieldFigures&) const = default;
};
struct FieldFormedFrom {
  std::shared_ptr<const FieldHoursOfYear> hours;
  FieldFigures figures;
  bool operator==(const FieldFormedFrom&) const = default;
};

// What a field makes of a day part's and month's sun when each hour loses x times the hours'
// mean sun (x = 0, 0.05, .. 10): the mean over those hours of max(0, sun / mean - x), and the
// share of the hours whose sun is above x times their mean sun (the hours its circulation pump
// runs), by day part 1..2 and month 1..12 (index (12 (part - 1) + month - 1) x 201 + x / 0.05).
struct FieldUsableSun {
  std::array<Single, 24 * 201> usable{}, running{};
};
// PlaneOverHorizon of every day part and month (of[part - 1][month - 1]) as the field output is
// formed with: the run's classes read it for every class.
struct FieldOverHorizon {
  double of[2][12] = {};
};
// A field's output, W, as the mean of the outputs of its plane's hours (each hour's absorbed sun
// less its loss to the air at that hour's temperature, when positive) in each day part 1..2 and
// class, and the share of those hours in which it gives heat; each also over the part's hours.
struct FieldClassMeans {
  std::array<Single, 2 * 201> output{}, running{};
  std::array<Single, 2> outputOfPart{}, runningOfPart{};
};
// The factors that bring what the run's classes read of the means above over their hours to the
// part's year, formed from those means and the run's classes (day part 1..2 x class: the hours,
// then the day part's temperature).
struct FieldFitFrom {
  FieldFormedFrom field;
  std::array<Single, 4 * 201> classes{};
  bool operator==(const FieldFitFrom& o) const;
};
struct FieldFit {
  std::array<Single, 2> output{1.0f, 1.0f}, running{1.0f, 1.0f};
};
// What the plane's own hours make by day part, month and the run's class, each hour's output at
// its own temperature when positive: the hours (a class a heavier envelope's mapping shares an hour with takes its share of it), their
// output, Wh, and the hours of it that give heat, of all hours and of those at or above the field's
// lowest outdoor temperature. Formed from the field's hours and figures, that temperature and the
// mapping of the run's classes.
struct FieldClassMonthsFrom {
  FieldFormedFrom field;
  Single lowest = 0.0f;
  ClassMapping mapping;
  bool operator==(const FieldClassMonthsFrom&) const = default;
};
struct FieldClassMonths {
  struct Cell {
    float hours = 0.0f, made = 0.0f, giving = 0.0f, madeRunning = 0.0f, givingRunning = 0.0f;
  };
  // Day part 1..2's and month 1..12's classes from first[k] on, count[k] of them, in
  // cells[offset[k]..] (k = 12 (part - 1) + month - 1): the classes its hours reach.
  std::array<std::int16_t, 24> first{}, count{};
  std::array<std::int32_t, 24> offset{};
  std::vector<Cell> cells;
  // Class c's cell in the part and month, none where no hour reaches it.
  const Cell* At(int part, int month, int c) const {
    const std::size_t k = static_cast<std::size_t>(12 * (part - 1) + month - 1);
    const int i = c - first[k];
    return i >= 0 && i < count[k] ? &cells[static_cast<std::size_t>(offset[k] + i)] : nullptr;
  }
};
// A collector field's kept tables: its plane's sun over the horizontal's (formed with the field
// output: the output in force), its usable sun, its output by month and class and by day part and
// class (each formed when a class first reads it), the latter's factors for the run's classes, its
// own hours by the run's classes, and, for a plane without a horizon, the weighing of its surfaces'
// shares, all 1, by the tilt's angle, cosine and sine and the direction.
struct FieldKeptTables {
  TableKeptFor<FieldFormedFrom, FieldOverHorizon> over;
  TableKeptFor<FieldFormedFrom, FieldUsableSun> usable;
  TableKeptFor<FieldFormedFrom, std::array<Single, 12 * 201>> monthOutput;
  TableKeptFor<FieldFormedFrom, FieldClassMeans> byClass;
  TableKeptFor<FieldFitFrom, FieldFit> fit;
  TableKeptFor<FieldClassMonthsFrom, std::shared_ptr<const FieldClassMonths>> classMonths;
  TableKeptFor<std::array<Single, 4>, Single> unshadedAcross;
};

class PrimEnergyData;
class Primärenergi;
class SystemDialog;
class Variant;

class PrimärEnergiUnits {
 public:
  static constexpr Integer kMaxCurvePoints = 255;
  static constexpr Integer kMaxCatalogueData = 50;
  static constexpr Integer kMaxReadLines = 800;
  static constexpr Integer kMaxParameters = 255;
  // Solar-cell use by one index: 0..11 the unit's own settings, 12..86 the three per-unit tables.
  static constexpr Integer kMaxSolcellerUse = 86;

  PrimärEnergiUnits();

  // ---- Public fields, in their declared order -----------------------------------------------
  Integer DayTimeControlPatternNr = 0;
  Integer DayTimeControlWorkdayHollydayDiff = 0;
  Single DayTimeControlWorkday_Usage = 100.0f;
  Single DayTimeControlHollyday_Usage = 100.0f;
  bool HeatCircHighLimit_Flag = false;
  bool HeatCircLowLimit_Flag = false;
  bool BrineLowLimit_Flag = false;
  bool BrineHighLimit_Flag = false;
  bool NoLoEff_Flag = false;
  bool UMinDt_Flag = false;
  Integer LimetedPowerOfAir = 0;
  Single LimetedSourceHeatPowerValue_V = 0.0f;
  Single LimetedSourceHeatPowerValue_S = 0.0f;
  Single LimetedSourceHeatPowerValue_Act = 0.0f;
  Single LimetedSourcePower_AirFlowPart = 0.0f;
  Single LimetedSourcePower_ExhaustTemp = 0.0f;
  Single PE = 0.0f;
  Integer CompressorPower = 1;
  std::string Name;
  Integer ID = 0;
  Integer TypeNr = 1;
  Single BrineLowLimit = 1.0f;
  Single BrineHighLimit = 1.0f;
  Single HeatCircLowLimit = 1.0f;
  Single HeatCircHighLimit = 1.0f;
  Single BrineLow = 1.0f;
  Single BrineHigh = 1.0f;
  Single HeatCircLow = 1.0f;
  Single HeatCircHigh = 1.0f;
  Single COPBrineHighHeatCircHigh = 1.0f;
  Single COPBrineLowHeatCircHigh = 1.0f;
  Single COPBrineHighHeatCircLow = 1.0f;
  Single COPBrineLowHeatCircLow = 1.0f;
  Single BrineTemp = 0.0f;
  Integer UseHorisont = 0;
  Integer NoLimitSolarCell = 0;
  Integer Solceller_Export = 1;
  Integer Solceller_YearAcumulate = 0;
  Integer Solceller_UseForLight_U = 3;
  Integer Solceller_UseForLight_B = 1;
  Integer Solceller_UseForAux_U = 3;
  Integer Solceller_UseForAux_B = 1;
  Integer Solceller_UseForExtra_U = 3;
  Integer Solceller_UseForExtra_B = 1;
  Integer Solceller_UseForCool_A = 1;
  Integer Solceller_UseForCool_W = 1;
  Integer Solceller_UseForFan = 1;
  Integer Solceller_UseAllHeater = 1;
  Single FuelCO2 = 0.0f;
  Integer DoRad = 1;
  Integer DoVent = 1;
  Integer DoWater = 1;
  Integer DoEl = 0;
  Single DeTemp = 0.0f;
  Single OutdoorTempMin = kNoTemperatureLimit;
  Single OutdoorTempMax = 1.0f;
  Single OutdoorTempLow = 1.0f;
  Single OutdoorTempHigh = 1.0f;
  Single SysTempBrineHigh = 0.0f;
  Single SysTempBrineLow = 0.0f;
  Single HeatCircTempMaxCOPRes = 0.0f;
  Single HeatCircTempMinCOPRes = 0.0f;
  Integer FuelsMenyNr = 0;
  Integer FuelNr = 0;  // catalogue fuel number; 3 is electricity
  Integer SortNr = 0;
  std::string Sort = "kWh";
  Integer OptionsMenyNr = 0;
  Integer IStartOptions = 0;
  Integer IStopOptions = 0;
  Integer NrOfOptions = 0;
  Integer OptionVALUE = 0;
  Integer COPMenyNr = 0;
  Integer IStartCOP = 0;
  Integer IStopCOP = 0;
  Integer NrOfCOP = 0;
  Integer COPVALUE = 0;
  Integer SysTempMenyNr = 0;
  Integer SysTempNr = 0;
  Integer IStartSysTemp = 0;
  Integer IStopSysTemp = 0;
  Integer NrOfSysTemp = 0;
  Integer SysTempVALUE = 0;
  Integer ShowAllSort = 0;
  Integer UseEnergy = 0;
  Single Energy = 9960.0f;  // kWh per unit of Sort
  Integer Advance = 0;
  Single Efficiency = 0.0f;
  Integer AckTank = 0;
  Integer Limited = 0;
  Single LimitedPower = 0.0f;  // kW
  Single LimitedPowerTemp = 0.0f;
  // What a heat pump's LimitedPower limits: 0 the compressor's power, 1 the heat it gives at the
  // heating factor LimitedPowerTypeData, which limits the compressor to LimitedPower over that
  // factor (the catalogue's pumps take 3): at a better factor the pump gives more heat than typed.
  Integer LimitedPowerType = 0;
  Single LimitedPowerTypeData = 0.0f;
  Single LimitedPowerSource = 0.0f;
  Single CapitalCost = 0.0f;
  Single LifeTime = 0.0f;
  Integer Heater_Nr = 0;  // catalogue heater; 14 solar cells, 10 solar collectors
  bool Heater_is_electric = false;
  Integer Heater_FuelNr = 0;
  // Calculation type: 0 or 1 ordinary unit, 2 heat pump, 3 solar collector.
  Integer Heater_TypeNr = 1;
  Integer TestFlag = 0;
  Single SolarCirkPumpCap = 0.0f;
  Single SolarCirkPumpEff = 1.0f;
  Single SolarEfficiencyDiffuse = 0.8f;
  Single SolarEfficiencyDirect = 0.8f;
  Single SolarMediaTemp = 0.0f;
  Single SolarUValue = 0.0f;
  Single SolarMediaMass = 0.0f;
  Single SolarOptimation = 0.0f;
  Single SolarArea = 1.0f;  // m2
  Integer SolarDirection = 15;  // degrees
  Integer SolarInClin = 45;     // degrees
  Single SolarVariation = 0.0f;
  Integer SolarModes = 0;
  Single SolarOutTempLowLimit = 0.0f;
  // The part of the class's production a collector may give in this call: with heating zones the
  // zones it serves share its production, each by its part of the need (the heat supply sets it
  // for each zone's call and puts it back to 1).
  Single CollectorProductionShare = 1.0f;
  // The months of the class's hours (as the climate's month shares of the class give them) that
  // the collector's last call delivered its heat and left its surplus in; all 0 until a call
  // found the field's months.
  std::array<Single, 12> CollectorGivenMonths{};
  std::array<Single, 12> CollectorSurplusMonths{};
  Integer UseOwnHeater = 0;
  Integer UseOwnFuel = 0;
  Integer UseOwnSort = 0;
  Single TPower = 0.0f;
  Integer Use = 1;
  Integer UseDispName = 0;
  std::string DispName;
  Integer Complexity = 1;
  Integer PowerType = 0;
  Integer EffiType = 0;
  Integer MaxPowerCH = 0;
  Single MaxPower = 1.0f;
  Single MaxXPower = kNoLimit;
  Integer MinPowerCH = 0;
  Single MinPower = 1.0f;
  Integer MaxPowerTempCH = 0;
  Integer MinPowerTempCH = 0;
  Integer MaxEffiCH = 0;
  Single MaxEffi = 1.0f;
  Integer MinEffiCH = 0;
  Single MinEffi = 1.0f;
  Integer MaxEffiTempCH = 0;
  Integer MinEffiTempCH = 0;
  Single SPower = 1.0f;
  Single SEffi = 0.0f;
  Integer NrOfSetPointP = 0;
  Integer NrOfSetPointE = 0;
  Integer NrOfSetPointV = 0;
  Integer NrOfSetPointPW = 0;
  Integer NrOfSetPointEf = 0;
  Single MinCOP = 0.8f;
  Single MaxTempP = 20.0f;
  Single MaxTempE = 20.0f;
  Single MinTempP = -20.0f;
  Single MinTempE = -20.0f;
  Single MaxTempPP = 1.0f;
  Single MaxTempEE = 1.0f;
  Single MinTempPP = 1.0f;
  Single MinTempEE = 0.0f;
  Single MaxTempHP = 65.0f;  // degC
  Single DeadTime = 60.0f;
  // Work mode: 0 off, 1 each kind separately, 12 radiators and ventilation together, 123 all three.
  Integer Connect = 12;
  Integer HighPointOfPowerCurve = 0;
  Integer LowPointOfPowerCurve = 0;
  Integer NrPointsOfPowerCurve = 0;
  Integer HighPointOfEffiCurve = 0;
  Integer LowPointOfEffiCurve = 0;
  Integer NrPointsOfEffiCurve = 0;
  Single AcumulatedEnergyLimit = 0.0f;
  Single AcumulatedEnergy = 0.0f;
  Single InclinationPart2 = 0.0f;
  Single InclinationPart3 = 0.0f;
  Single InclinationFak5s = 0.0f;
  Single InclinationWork = 0.0f;
  Single DirectionWork = 0.0f;
  // The sun on the unit's plane from the site's hourly year, W/m2: by day part 1..2 the mean
  // over the part's hours whose own temperature falls in class -100..100, the direct through
  // the cover, the diffuse of the sky and the ground. Set by Right for a solar unit: from the
  // climate's hourly year, or, without one, from the program's synthetic year of the site;
  // PlaneSunSet false when the year brings no sun.
  std::array<Single, 2 * 201> PlaneDirectSun{};
  std::array<Single, 2 * 201> PlaneDiffuseSun{};
  bool PlaneSunSet = false;
  // The plane's mean sun over all hours of each day part (part 1..2 x direct, diffuse), W/m2, and
  // the factors that bring what the run's classes read of the tables above over their hours to it.
  std::array<Single, 4> PlaneSunOfPart{};
  std::array<Single, 4> PlaneSunFit{1.0f, 1.0f, 1.0f, 1.0f};
  // The plane's direct and diffuse sun and the horizontal's whole sun over the same hours, by day
  // part 1..2 and month 1..12 (index 12 (part - 1) + month - 1), Wh/m2, from the year the
  // tables above came from.
  std::array<Single, 24> PlaneMonthDirect{};
  std::array<Single, 24> PlaneMonthDiffuse{};
  std::array<Single, 24> HorizonMonthSun{};
  // For solar cells, with PlaneSunFit: what a class yields per unit of its hours' own sun on the
  // plane (OwnPlaneSun), so that the classes' yields make the year the classes read; false when
  // the run carried no sun of the classes' own hours.
  bool OwnSunLevelled = false;
  double OwnSunLevel = 0.0;
  // What the plane's sun was worked out from (angles, site, ground, the year's sums and the
  // year itself): a run on the same keeps it, as the year is read hour by hour.
  std::array<double, 7> PlaneSunFrom{};
  const void* PlaneSunYear = nullptr;
  // Each hour of that year on the plane: its temperature, class, part and month and its sun.
  std::shared_ptr<const FieldHoursOfYear> PlaneHours;
  // The plane's hours of the year in force, month, day and hour in order, when Right worked them
  // out for the plane, place, year and ground as they stand; none when it did not.
  const FieldHoursOfYear* PlaneSunOfHours() const;
  // What a collector's field keeps between runs, each table with what it was formed from (a
  // copy of the unit takes them whole).
  mutable FieldKeptTables FieldKept;
  Integer ReadMax = 0;
  std::string DPSt;
  std::string NDPSt;
  Integer PreTextNr = 6;
  Single UMinDt = 0.0f;
  Integer NoLoEff = 0;
  // The picture the heat-pump cycle test draws on (a window's canvas); not owned.
  Canvas* mPicW = nullptr;
  Long PicWc = 0;
  Single IntegradPower = 0.0f;
  Single IntegradCool = 0.0f;
  Integer LimetedSourcePower = 0;
  Single LimetedSourcePowerValue = 0.0f;
  Single LimetedSourcePowerValue_v = 0.0f;
  Single LimetedSourcePowerValue_s = 0.0f;
  Integer EfficencyMode = 0;
  // "COP follows the load" (EfficencyMode 1) reads the heating circuit's window and rows as total
  // powers, kW. A catalogue pump's are its catalogue row's heating-circuit temperatures, which no
  // load is "below" as a power: set at a run's start, its COP then follows the circuit's
  // temperature, the unit they are in (CopModeInUse). Not stored.
  bool LoadCopWithoutPowers = false;
  // Whether the user has been told the pump has no powers for the load mode (once per unit).
  bool LoadCopWithoutPowersTold = false;
  // Whether a class load of the run lay below the heating-circuit window read as powers (a COP
  // of 0), set by the classes' COPs and cleared at a run's start. A pump that gave nothing over a
  // run so says why (TellLoadBelowPowerWindow). Not stored.
  bool LoadBelowPowerWindow = false;
  bool LoadBelowPowerWindowTold = false;
  Integer CopModeInUse() const {
    return LoadCopWithoutPowers && EfficencyMode != 0 && EfficencyMode != 2 ? 0 : EfficencyMode;
  }
  // In the load mode with the heating circuit's window and rows (HeatCircLowLimit, HeatCircHighLimit,
  // HeatCircLow, HeatCircHigh) still those of its catalogue COP row: temperatures, no powers.
  bool LoadModeHoldsCatalogueTemperatures(const PrimEnergyData& catalogue) const;
  Single PartOfSourceHeat = 0.0f;
  Single HeatFromSourceNeed = 0.0f;
  Single HeatFromSourceMax = 0.0f;

  // ---- Tables ------------------------------------------------------------------------------------
  FixedTable<Single, PartOfDay> SolarCellEnergy{};
  FixedTable<Single, PartOfDay> SolarCellEnergysVärme{};
  // Part 0..2, entry 0..4: entries 1 and 2 two outdoor temperatures, 3 and 4 the values at them.
  FixedTable<Single, PartOfDay, Bounds<0, 4>> LimetedSourceHeatPowerValue_n{};
  FixedTable<Single, PartOfDay, Bounds<0, 4>> LimetedSourceHeatPowerValue_Def_n{};
  FixedTable<Integer, MonthOfYear> MonthDays{};
  // Per unit 0..25: priority of this unit's solar-cell electricity for that unit's heat.
  FixedTable<Integer, UnitPlace> Solceller_UseForRad{};
  FixedTable<Integer, UnitPlace> Solceller_UseForVent{};
  FixedTable<Integer, UnitPlace> Solceller_UseForHotWater{};
  FixedTable<Single, ConsumerKind> HeatCircTemp{};
  FixedTable<Single, ConsumerKind> SysTempHeatCircLow{};
  FixedTable<Single, ConsumerKind> SysTempHeatCircHigh{};
  FixedTable<Single, ConsumerKind> COPres{};
  FixedTable<Single, DayPart, ConsumerKind> COPResAll{};
  FixedTable<Integer, ConsumerKind> DayAcc{};
  FixedTable<Single, Bounds<-3, kMaxCatalogueData>> OptionData{};
  FixedTable<Single, Bounds<-3, kMaxCatalogueData>> COPData{};
  FixedTable<Single, Bounds<-3, kMaxCatalogueData>> SysTempData{};
  PriceAdvanced Price;
  // Level 1..3 by kind 1..3: 1 when the unit serves the kind at that level.
  FixedTable<Integer, Bounds<1, 3>, ConsumerKind> Prior{};
  FixedTable<Single, Bounds<1, kMaxCurvePoints>> TempP{};
  FixedTable<Single, Bounds<-5, 260>> TempPR{};
  FixedTable<Single, Bounds<1, kMaxCurvePoints>> TempE{};
  FixedTable<Single, Bounds<-5, 260>> TempER{};
  FixedTable<Single, Bounds<1, kMaxCurvePoints>> TempV{};
  FixedTable<Single, Bounds<1, kMaxCurvePoints>> POwer{};
  // Heat-pump detail values in places 3..11.
  FixedTable<Single, Bounds<-5, 260>> POwerR{};
  FixedTable<Single, Bounds<1, kMaxCurvePoints>> Effi{};
  FixedTable<Single, Bounds<-5, 260>> Effir{};
  FixedTable<Single, Bounds<-2, 3>> DtSet{};
  FixedTable<Single, Bounds<-3, 3>> StorageTankVolume{};
  // The lines of the unit file last read and the parameters' names and units: 1,300 texts that
  // only the files and the windows read, shared by a unit's copies (a side case copies the open
  // project's units for every case) until one of them writes.
  CopiedOnWriteTable<FixedTable<std::string, Bounds<0, kMaxReadLines>>> ReadM;
  CopiedOnWriteTable<FixedTable<std::string, Bounds<0, kMaxParameters>>> PreText;
  CopiedOnWriteTable<FixedTable<std::string, Bounds<0, kMaxParameters>>> PostText;
  // Power limit of the heat pump per part of day; kNoLimit when the source is not limited.
  FixedTable<Single, DayPart> HeatPumpPowerLimit{};
  // Per kind: -1 while the heat pump serves it in the current part of day, else 0.
  FixedTable<Integer, ConsumerKind> HeatPumpOn{};
  FixedTable<Single, PartOfDay, Consumer> HeatPartKind{};
  FixedTable<Single, PartOfDay, Consumer> ReserveTableA{};
  FixedTable<Single, PartOfDay, Consumer> ReserveTableB{};
  FixedTable<Single, PartOfDay> ReserveRowA{};
  FixedTable<Single, PartOfDay> ReserveRowB{};
  FixedTable<Single, PartOfDay> ReserveRowC{};
  // Largest DayPower quantity 1..3 over the classes, per part and kind.
  FixedTable<Single, Bounds<1, 3>, PartOfDay, Consumer> PowerMax{};
  FixedTable<bool, Bounds<0, 2>> ReserveFlags{};
  PrimEnergyDataFuel Fuel;
  FixedTable<Integer, PartOfDay, Consumer> UseTime{};
  FixedTable<Single, PartOfDay, TempClass> SolCellEnergy{};
  FixedTable<Single, PartOfDay, TempClass> SolCellEnergysVärme{};
  // What SolarCellEnergy holds, by the months the run booked it in (month 0 the year): the months
  // the total electricity takes it off in, weighed by user day as the year is.
  FixedTable<Single, PartOfDay, MonthOfYear> SolCellMonthCounted{};
  // Quantity 1 demand offered, 2 heat delivered, 3 fuel amount, 4 delivered / fuel amount,
  // 5 heat drawn from the source; per part, kind and class. With heating zones, the zones' sums
  // once they are served: a unit offered zone by zone records its class again as their sum, a heat
  // pump or a limited unit meets them together.
  FixedTable<Single, Bounds<1, 5>, PartOfDay, Consumer, TempClass> DayPower{};
  // An electric heater's largest electric power, kW (a collector's pump heats nothing: none).
  FixedTable<Single, PartOfDay> MaxPower_Electric{};
  FixedTable<Single, PartOfDay, Consumer> MaxPower_Tot{};
  FixedTable<Single, Bounds<1, 12>> MontUsage{};
  FixedTable<Single, Bounds<0, 8>> AdvancedCOP{};

  // ---- Properties over the tables ---------------------------------------------------------
  // Kind 3 LimetedSourcePowerValue_v, 4 LimetedSourcePowerValue_s, any other 0; writes to other
  // kinds are ignored.
  Single LimetedSourceHeatPowerValue_Def(Integer kind) const;
  void SetLimetedSourceHeatPowerValue_Def(Integer kind, Single value);
  // The unit keeps no zones: reads give 0 (an empty text), writes do nothing.
  Single Zone_NrOf(Integer = 0) const { return 0.0f; }
  void SetZone_NrOf(Integer, Single) {}
  Single Zone_Data(Integer = 0) const { return 0.0f; }
  void SetZone_Data(Integer, Single) {}
  std::string Zone_Name(Integer = 0) const { return {}; }
  void SetZone_Name(Integer, const std::string&) {}
  Single Zones() const { return 0.0f; }
  void SetZones(Single) {}
  // One index over every solar-cell use setting (kMaxSolcellerUse and below); above it the read
  // gives -1 and the write is ignored; a negative index is error 9. Writes round halves to even
  // (error 6 beyond the Integer range).
  Integer Solceller_Use(Integer index) const;
  void Solceller_Use_(Integer index, Single value);
  // Solar-cell electricity of a month (0 the year) for a part of day, as the run booked it in the
  // month's results (SolCellMonthCounted).
  Single SolCellMonthEnergy(Integer part, Integer month) const;
  void SetUseTime(Integer part, Integer kind, Single value);
  void SetDayAcc(Integer kind, Single value);
  void SolarCellEnergy_Add(Integer part, Single value) { SolarCellEnergy.at(part) += value; }
  void SolarCellEnergysVärme_Add(Integer part, Single value) { SolarCellEnergysVärme.at(part) += value; }
  // Clears MaxPower_Electric and MaxPower_Tot.
  void MaxPower_Electric_Zero();
  Single HeatCircTempMin(Integer = 0) const { return 0.0f; }
  Single HeatCircTempMax(Integer = 0) const { return 0.0f; }
  Single& HeatCircutTemp(Integer kind) { return HeatCircTemp.at(kind); }
  // COPres(kind); there is no write.
  Single ResultingCOP(Integer kind) const { return COPres.at(kind); }
  std::string& PreTextSort(Integer index) { return PostText.at(index); }
  void PowerMaxZero() { PowerMax.Fill(0.0f); }
  // Part 0 of each kind the larger of both parts, then kind 0 of each part the largest kind.
  void PowerMaxSet();
  // DayPower(2, p, k, T) = value for every part 0..2 and kind 0..3.
  void SetSolarCellPower(Single value, Integer T);
  // This unit as a copy of the source's stored settings (its calculation results, working values,
  // day-time control and storage-tank data stay); the price and fuel are copied into this unit's
  // own. Nothing happens for no source.
  void CopyOf(const PrimärEnergiUnits* source);
  void CopyOf(const PrimärEnergiUnits& source) { CopyOf(&source); }
  // CopyOf and every other field the unit record stores (the storage tank, the heat pump's
  // limits, the last run's reserve tables, all price values): a copy that goes back into the
  // project as the unit it came from.
  void CopyRecordOf(const PrimärEnergiUnits& source);

  // ---- Storage, parameters and dialog binding (unit_file.cpp, unit_parameters.cpp,
  // unit_dialog_binding.cpp) -------------------------------------------------------------------
  // The unit record at the current position of an open binary file: "Save" writes, "Read" reads
  // (exactly these texts; any other is error 5). The fields later versions added are written and
  // read as FileVersion allows. A read goes into a copy: a record that is damaged (error 9) or
  // cut short (error 62) leaves the unit as it was. Returns 0.
  Integer FileIt(int FileNr, std::string_view Direction, Single ProgramVersion, Long FileVersion);
  // The record FileIt writes, with every field a version added, to tell whether two units would
  // be stored alike; nullopt when the scratch file cannot be written.
  std::optional<std::string> RecordBytes() const;
  // The heat-plant text file: SaveLong writes its header line, the keys Id, Name and Nr and the
  // unit record (the lines of the file last read left out) in the line Unit, and what the unit
  // holds beside its record in the line BesideRecord when it holds more; it gives 1, and the
  // file on disk stays as it was, when the file cannot be written. LoadName and LoadLong read the
  // lines into ReadM and take Id and Name, or Nr and the whole unit from the record; a file of the
  // header and keys alone gives the keys only. A file that cannot be read, is too long or holds
  // a damaged record changes nothing (LoadName gives the empty text, LoadLong 1); one without the
  // header changes only the lines. LoadName gives the name read. A record that names a fuel
  // outside the catalogue is damaged; `refusal`, where given, then gets the message naming the
  // file and the number.
  Integer SaveLong(const std::string& FileName);
  std::string LoadName(const std::string& FileName);
  Integer LoadLong(const std::string& FileName, std::string* refusal = nullptr);
  // The unit of a heat-plant file (".qn7heatp", the supply window's and the shipped plants'):
  // its name and its whole record, or false and this unit as it was when the file is none, cannot
  // be read or holds a damaged record (`refusal` as for LoadLong).
  bool LoadHeatPlant(const std::string& FileName, std::string* refusal = nullptr);
  // Parameters 1..6 by number (TypeNr 0..2): LimitedPower, CapitalCost, LifeTime, Efficiency,
  // Energy, the price's Value; empty for any other number or type. A value that is no number is
  // error 13 and stores nothing.
  Variant ValueOf(Integer Index) const;
  void SetValueOf(Integer Index, const Variant& Value);
  // The parameters' names and unit texts for the calculation type.
  void SetPreText();
  // The name, solar-cell flag and power and efficiency curves into the systems dialog's unit
  // panel and back. Reading back goes into a copy: a missing control or a number that does not
  // fit leaves the unit as it was.
  void SetDataToForm(SystemDialog& Dialog) const;
  void GetDataFromForm(SystemDialog& Dialog);

  // ---- Standard values from the catalogue and the solar collector --------------------------
  // Fills the unit with the standard values of heater row heaterRow of the catalogue: type,
  // COP or solar-collector data, system temperatures, served kinds, fuel, price, efficiency and
  // power limit. 0, or the error number of the first catalogue access that failed (what was set
  // before it stays). A parameter the catalogue lacks is shown and keeps its value.
  Integer SetStandardValues(PrimEnergyData& catalogue, Integer heaterRow);
  // Before a run: inclination and direction into 0..360 degrees with their weights, the power
  // limit in effect, and the day and night parts of the per-part tables cleared. 0, or the
  // error number of a numeric error.
  Integer Right();
  // The collector's heat production at the outdoor-temperature class (W, 0 or more), from the
  // plane's own sun of the site's hourly year (else the site's solar values of the five
  // surfaces), the horizon shading and the losses. Reads the working angles and the plane's sun
  // Right left. Error 9 for a class outside -100..100.
  Single SolarProdFast(Integer classIndex) const;
  // What a run of a class takes of the field's output by the hours of its plane's year, worked out
  // with its production: the months FieldMonthShares weighs by and FieldRunningShare of day parts
  // 1..2. Not known where the production is not formed from the sun the class's hours carried.
  struct FieldOfClass {
    bool known = false;
    double months[12] = {};
    Single running[2] = {};
  };
  // SolarProdFast of the hours the unit runs in: an hour colder than OutdoorTempMin gives nothing
  // (of a collector's field by its plane's own hours the class holds; else a day part colder than
  // it), its hours still counted in the class's mean. With `field`, what it was formed of.
  Single SolarProdRunning(Integer classIndex, FieldOfClass* field = nullptr) const;
  // The share of the plane's sun (kind 1 direct, 2 diffuse) its horizon lets through at an
  // outdoor temperature, as the run's classes take it; 1 without a horizon. Needs Right.
  Single HorizonShareOfPlane(Integer kind, Single outdoorTemp) const;
  // Whether the plane sees a horizon: without one every share above is 1.
  bool PlaneSeesHorizon() const;
  // Sets the plane's sun from the hourly year for the working angles (part of Right).
  void SetPlaneSun();
  // Sets PlaneSunFit for the run's class hours and temperatures as they stand (and the cells'
  // OwnSunLevel; a collector's field output in force).
  void FitPlaneSunToClasses();
  // A collector's field output by the hours of its plane's year, for its figures as they stand;
  // false (the tables untouched) for any other unit or without such a year or sun.
  bool SetFieldOutput() const;
  // The months of class c's collector heat: the class's share of hours in each month (given)
  // times the field's mean output in that month's hours at the class's temperature (of the day
  // parts the unit runs in, as SolarProdRunning), brought back to the shares' sum. False (shares
  // unchanged) without a field output or when it gives none.
  // With `field` known, its months are the field's output by month.
  bool FieldMonthShares(Integer c, Single (&share)[12], const FieldOfClass* field = nullptr) const;
  // A collector's output, Wh, by month of the run's hours of class c: its plane's own hours the
  // class holds, each at its own temperature, where the class's months are those its hours lie
  // in; else the sun they carried with them (OwnPlaneSun), each part's and month's losing its
  // hours' loss as the field's usable sun spreads it. False (all 0) where the run carried none.
  bool FieldOutputByMonth(Integer c, double (&output)[12]) const;
  // The share of class c's hours in day part 1..2 in which the collector's field gives heat and
  // its circulation pump runs: by the hours of its plane's year where it has one, as the field's
  // output is formed from them (of the class's own hours, those at or above OutdoorTempMin); else
  // the hours a day over which its production takes the loss to the air, the day part's first,
  // none in a part colder than OutdoorTempMin. Error 9 for a class outside -100..100 or another
  // part.
  Single FieldRunningShare(Integer c, Integer part) const;
  // The plane's sun over the horizontal's in day part 1..2 and month 1..12, the direct and the
  // diffuse weighed by the unit's efficiencies; 1 without the plane's sun of a year.
  double PlaneOverHorizon(Integer part, Integer month) const;
  // The sun on the plane that the run's hours of class c brought with them, by day part 1..2 and
  // month 1..12 (the horizontal's the mapping of the hours carried along, by the plane's ratio to
  // it in the part and month), times area and efficiencies; false (all 0) when the run carried
  // none or the plane has no sun of a year.
  bool OwnPlaneSun(Integer c, double (&sun)[2][12]) const;
  // PlaneOverHorizon of every day part and month, for a caller that reads them for many classes;
  // and OwnPlaneSun from that table.
  void PlaneOverHorizonByMonth(double (&over)[2][12]) const;
  bool OwnPlaneSun(Integer c, const double (&over)[2][12], double (&sun)[2][12]) const;

  // ---- Heat pump: COP model, demand distribution and its schemes, detail values, cycle test ----
  using DayPartValues = FixedTable<Single, DayPart>;
  using PriorTable = FixedTable<Integer, Bounds<1, 3>, ConsumerKind>;
  using OnFlags = FixedTable<Integer, ConsumerKind>;
  // Electric power per part of day: 1..3 each kind's need, 0 their sum, -1..-3 each kind's share.
  using ElectricNeedTable = FixedTable<Single, DayPart, Bounds<-3, 3>>;
  // COPResAll of both parts of day of class T (and the brine and circuit temperatures, the
  // source share and HeatPumpPowerLimit), from the system-temperature lines and the COP table;
  // the power-dependent modes read the demand offered. Returns 0, or the number of the error
  // that stopped it (a zero COP where it divides, a class outside -100..100).
  Integer CalcHeatPumpCOPAll(Integer unused, const Integer& classIndex, const DemandMatrix& demand);
  // One part of day of class T for the heat-pump test window, temperature-dependent, by Connect.
  Integer CalcHeatPumpCOPone(Integer part, Integer flag, Integer classIndex);
  // The heat pump's share of the remaining demand of one class: HeatGiven, FuelAmount (the
  // electricity, heat / EnergyDivisor / COP) and NeedLeft, within the compressor power available
  // per part of day; classHours are the class's hours of each part of day (Kv_UserDayHours),
  // which weigh the accumulated demand. NeedTotal is not read.
  void DistrubHeatPump(Integer PowerLimited, const DayPartValues& PowerAvailable, Single NeedTotal,
                       Single EnergyDivisor, const PriorTable& prior, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                       DemandMatrix& FuelAmount, const DayPartValues& classHours);
  // The demand of the kinds whose heat is accumulated over the day (by DayAcc and the work mode)
  // as its mean over the class's hours of both parts of day: what the heat pump is asked for in
  // each part, the same heat over the class's hours as the demand.
  void AccumulateOverDay(DemandMatrix& need, const DayPartValues& classHours) const;
  // The coverage rules of one part of day d; PowerLeft is the compressor power left in it.
  void DistrubHeatPumpXCX(Integer Kind, Integer d, Integer PriorValue, bool& open, Single& PowerLeft,
                          Single EnergyDivisor, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                          DemandMatrix& FuelAmount);
  void DistrubHeatPumpXCX12(Integer Kind, Integer d, Integer PriorValue, bool& open, Single& PowerLeft,
                            Single EnergyDivisor, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                            DemandMatrix& FuelAmount);
  void DistrubHeatPumpWaterFirstThen12(Integer d, Single& PowerLeft, Single EnergyDivisor, DemandMatrix& NeedLeft,
                                       DemandMatrix& HeatGiven, DemandMatrix& FuelAmount);
  void DistrubHeatPumpWaterAnd12(Integer d, Single& PowerLeft, Single EnergyDivisor, DemandMatrix& NeedLeft,
                                 DemandMatrix& HeatGiven, DemandMatrix& FuelAmount);
  void DistrubHeatPumpAll(Integer d, Single& PowerLeft, Single EnergyDivisor, DemandMatrix& NeedLeft,
                          DemandMatrix& HeatGiven, DemandMatrix& FuelAmount);
  void DistrubHeatPump12FirstThenWater(Integer d, Single& PowerLeft, Single EnergyDivisor, DemandMatrix& NeedLeft,
                                       DemandMatrix& HeatGiven, DemandMatrix& FuelAmount);
  void DistrubPart_Complet_HeatPump(Integer d, const OnFlags& on, Single EnergyDivisor, DemandMatrix& HeatGiven,
                                    DemandMatrix& NeedLeft, DemandMatrix& FuelAmount);
  void DistrubPart_Complet_HeatPump_123(Integer d, const OnFlags& on, Single EnergyDivisor, DemandMatrix& HeatGiven,
                                        DemandMatrix& NeedLeft, DemandMatrix& FuelAmount, Single COPLowest);
  // COPres per kind at one outdoor temperature (the supply dialogs' heat-pump test).
  void CalcHeatPumpCOP(Single T);
  // Carnot figures from the detail values of POwerR; GetHeatPumpDft stores its factor in POwerR(11).
  Single GetHeatPumpDft();
  Single GetHeatPumpVF(Single x) const;
  Single GetHeatPumpYearFactor(Single gate, Single unused, Single supplyTemp, Single minLift) const;
  // The on/off cycle of the heat pump for a constant demand of one kind in one part of day,
  // written to the heat-pump test window and drawn on mPicW (a Canvas) in the colour PicWc.
  // Error 5 for a target temperature at or below the load's base temperature (20 degC, hot
  // water 8 degC) or a circuit without water; error 91 while the test window is not open.
  void TempIncrease(Integer kind, Single outdoorTemp, Integer part, Single targetTemp, Integer check,
                    Integer volumeIndex, Single compressorPower, Single powerNeed);
  void HeatPumpProdFast(Single) {}

  // ---- Calculation per outdoor-temperature class and demand distribution ---------------------
  // Class T of the demand the units before this one left: NeedLeft in, what this unit leaves out;
  // HeatGiven and FuelAmount out (a unit of another calculation type than 0..3 leaves FuelAmount
  // as passed). Owner is the heat supply whose solar-cell electricity an electric unit uses up
  // (the current project's when null). A collector in hot-water mode adds to SolarSurplus the
  // production it cannot use. Error 9 for a class outside -100..100.
  void CalcForTemp(Primärenergi* Owner, Integer T, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                   DemandMatrix& FuelAmount, Single SpareValue, Single& SolarSurplus);
  // LimetedSourceHeatPowerValue_n(1..2, K) at K / 2 degC on the line of the Def_n entries, or
  // +infinity without a source limit. Error 9 for K outside 0..4.
  void start(Integer K);
  // The need a collector measures its production against in NeedLeft: the day-mean hot water in
  // hot-water mode, else the demand of the kinds it serves.
  Single CollectorNeed(const DemandMatrix& NeedLeft) const;
  // Of production P (kW, the class's mean) against a need N (kW) in every hour of class T: what
  // the field gives (each month of the class's hours at most the need; P's months as its field
  // makes them), and what it makes over the need; the months of both into CollectorGivenMonths
  // and CollectorSurplusMonths (by the hours' month shares of the class without the field's).
  void CollectorMonthsOfClass(Integer T, Single P, Single N, Single& given, Single& surplus,
                              const FieldOfClass* ofClass = nullptr);
  // A unit whose power bounds what it delivers in a class: a boiler with a power limit, and a
  // heat pump, whose compressor power always does (and whose COP goes by its whole load).
  bool HasPowerLimit() const;
  // A heat pump's compressor power limit, kW, from LimitedPower and what it limits.
  Single CompressorPowerLimit() const;
  // The electric power this unit can give for heating and hot water, kW: an electric heater's
  // rating where it has one (a heat pump's compressor limit, a limited boiler's or heater's limit
  // in electricity), else, and never below, its largest draw in the run. A collector's pump heats
  // nothing; a unit out of use or serving no use is no heating apparatus.
  Single InstalledElectricPower() const;
  // An amount of the unit's fuel, in the fuel's unit of measure, in kWh: the run buys the heat over
  // efficiency x `Energy`, so `Energy` turns the amount back into kWh, also one the user typed.
  Single BoughtKWh(Single amount) const { return amount * Energy; }
  // The class's DayPower quantities 1..4 from the demand offered, the heat given and the fuel
  // bought, and the peaks (PowerMax, MaxPower_Tot, MaxPower_Electric) raised to them.
  void RecordClassPowers(Integer T, const DemandMatrix& offered, const DemandMatrix& given, const DemandMatrix& fuel);
  // The peaks as they stand, to put back before a class's powers are recorded again as a whole.
  struct RecordedPeaks {
    FixedTable<Single, Bounds<1, 3>, PartOfDay, Consumer> powerMax;
    FixedTable<Single, PartOfDay, Consumer> total;
    FixedTable<Single, PartOfDay> electric;
  };
  RecordedPeaks Peaks() const;
  void RestorePeaks(const RecordedPeaks& peaks);
  // Takes this unit's share of NeedLeft within PowerAvailable (when PowerLimited is not 0) by its
  // work mode and priority levels; FuelAmount = HeatGiven / EnergyDivisor, 0 for a collector.
  // PowerAvailable is a power in every hour: each part of day gets up to all of it against the
  // demand of the kinds the unit serves in that part.
  void Distrub(Integer PowerLimited, Single PowerAvailable, Single EnergyDivisor, const PriorTable& prior,
               DemandMatrix& NeedLeft, DemandMatrix& HeatGiven, DemandMatrix& FuelAmount) const;
  // A heat pump whose source is limited: the compressor's power in part of day p (class T) at
  // which the source gives its limit, at most the pump's own, the first estimate its share of the
  // class takes; and in `load` the part of `needLeft` that power serves. `given` is `needLeft` as
  // the day's accumulation moves it between the parts, `source` the heat it asks of the source, at
  // the COPs the model left (which follow the load where the COP does).
  Single SourceLimitedPower(Integer T, Integer p, const DemandMatrix& needLeft, const DemandMatrix& given,
                            Single source, DemandMatrix& load);

 private:
  // Heat the source gives in part p for the load of the kinds the unit serves, at the COPs of
  // the class.
  Single SourceHeatOf(Integer p, const DemandMatrix& load) const;
  void CalcHeatPumpShare(Integer T, Single NeedTotal, Single EnergyDivisor, DemandMatrix& NeedLeft,
                         DemandMatrix& HeatGiven, DemandMatrix& FuelAmount);
  void CalcSolarCollectorShare(Integer T, Single EnergyDivisor, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                               DemandMatrix& FuelAmount, Single& SolarSurplus);
};

// The caption of a heat pump's typed power limit, naming the power it limits: the compressor's,
// or the heat at the heating factor given.
std::string HeatPumpPowerLimitCaption(bool heatAtHeatingFactor, Single heatingFactor);

// The compressor power a heat pump's typed limit holds it to, kW, as a run holds it: the limit
// itself given as compressor power (LimitedPowerType 0), the heat power over the unit's heating
// factor given as heat (1), none otherwise (0).
Single HeatPumpCompressorLimit(Integer limitType, Single limit, Single heatingFactor);

// The heat supply proposes a new unit's name as "Enhet:2 Panna" ("Unit:2 ..."), the number it had
// when it was added. Where the unit's number in the supply stands beside its name, the
// proposal's own, which may since have changed, is left out ("Unit 3 Unit:2 Panna" read as two
// numbers of one unit).
std::string WithoutProposedNumber(const std::string& name);
// The word "Enhet"/"Unit" the proposal starts with, in the language shown (3059 is the word for a
// disk drive).
inline constexpr Integer kProposedUnitWordText = 8725;

}  // namespace qn7
