#pragma once
// The building's heat supply: up to 25 production units in priority order, optional heating
// zones that each take a share of every consumer's demand and are served by their own choice of
// units, the day-time control patterns units refer to by number, the solar-cell and electric-heat
// bookkeeping, the supply-temperature curves and the energy and power tables of a calculation
// run. One per project (Project::heatSupply); MyPrimEnergy() is the slot the run works with.
//
// Index conventions: part of day 0 whole day, 1 day (10 h), 2 night (14 h); consumer 1
// radiators, 2 ventilation heating coils, 3 hot water, 0 the sum; unit place 1..25 the units in
// priority order, 0 the whole system; month 1..12, 0 the year; energy kind 1 demand offered,
// 2 heat delivered, 3 energy bought (the Energy properties add 4 cost and 5 CO2).
//
// A table whose property is a plain element is the public table itself, named as the property:
// ZoneSize(z, c), ZoneCrossValue(z, c, u); .at() checks the bounds (error 9).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/types.h"
#include "model/loads/shema.h"
#include "model/supply/production_unit.h"
#include "model/supply/supply_tables.h"

namespace qn7 {

class Primärenergi {
 public:
  using UnitRef = std::shared_ptr<PrimärEnergiUnits>;
  using PatternRef = std::shared_ptr<Shema>;
  using EnergyKind = Bounds<0, 4>;
  using EnergyMonthKind = Bounds<0, 3>;

  Primärenergi();
  // A copy owns copies of the units and patterns (a unit held in two places stays one unit).
  Primärenergi(const Primärenergi& o);
  Primärenergi& operator=(const Primärenergi& o);
  Primärenergi(Primärenergi&&) noexcept = default;
  Primärenergi& operator=(Primärenergi&&) noexcept = default;
  ~Primärenergi();

  // ---- Settings, in declaration order ---------------------------------------------------------
  Integer DayTimeControlPattern_NrOf = 0;
  // 1 splits the demand over the heating zones.
  Integer UseZone = 0;
  Integer MaxType = 0;
  Integer UnitNr = 0;
  Integer TypeNr = 1;
  Integer Advanced = 0;
  Integer SamePrimEnergi = 0;
  Integer NrOfUnits = 1;
  // False while some outdoor-temperature class of the last run left demand uncovered.
  bool OkCalc = false;
  Integer FrRadCurvReturShow = 0;
  Integer FrRadCurvLowConst = 0;
  Integer FrRadCurvHighConst = 0;
  Integer FrRadCurvFrBryt = 0;
  Integer FrVentCurvReturShow = 0;
  Integer FrVentCurvLowConst = 0;
  Integer FrVentCurvHighConst = 0;
  Integer FrVentCurvFrBryt = 0;
  Integer FrMode = 0;
  Single FrWaterFram = 60.0f;   // degC
  Single FrWaterTemp = 50.0f;   // degC
  Single FrWaterRetur = 50.0f;  // degC
  Integer IncludeSolarcell = 0;
  // The eleven fixed solar-cell electricity consumers 0..10; the export choice (0) is the first
  // solar-cell unit's own (Solceller_Export()).
  Integer Solceller_YearAcumulate = 0;
  Integer Solceller_ProdToLight_U = 0;
  Integer Solceller_ProdToLight_B = 0;
  Integer Solceller_ProdToAux_U = 0;
  Integer Solceller_ProdToAux_B = 0;
  Integer Solceller_ProdToExtra_U = 0;
  Integer Solceller_ProdToExtra_B = 0;
  Integer Solceller_ProdToCool_A = 0;
  Integer Solceller_ProdToCool_W = 0;
  Integer Solceller_ProdToFan = 0;
  Integer Solceller_UseAllHeater = 0;
  Integer SolarcellNr = 0;
  Integer ElectricHeatUnitNr = 0;

  // ---- Zones, patterns, units --------------------------------------------------------------------
  // Patterns 1..DayTimeControlPattern_NrOf; State is true for the highest number reached.
  FixedTable<PatternRef, Bounds<1, kMaxDayTimeControlPatterns>> DayTimeControlPatterns{};
  FixedTable<bool, Bounds<1, kMaxDayTimeControlPatterns>> DayTimeControlPatternState{};
  Integer ZoneNrOf = 1;
  // Share of the consumer's demand the zone takes.
  FixedTable<Single, ZoneNumber, ConsumerKind> ZoneSize{};
  FixedTable<std::string, ZoneNumber> ZoneName{};
  // 1 when the unit serves the zone for that consumer.
  FixedTable<Integer, ZoneNumber, ConsumerKind, UnitNumber> ZoneCrossValue{};
  bool UpToDate = false;
  bool Sufficient = false;
  // The unit places 0..25; places above UnitNr may be empty.
  FixedTable<UnitRef, UnitPlace> Units{};
  FixedTable<Integer, UnitPlace> SolarcellId{};
  FixedTable<Integer, UnitPlace> ElectricHeatUnitId{};

  // ---- Supply-temperature curves: column 1 outdoor, 2 supply, 3 return temperature (degC) by
  // point -1..256; point 0 the coldest (design) point, -1 the warmest ----------------------------
  using Curve = FixedTable<Single, Bounds<1, 3>, Bounds<-1, 256>>;
  Curve FrRadCurv{};
  Curve FrVentCurv{};

  // ---- Energy tables of a run ------------------------------------------------------------------
  // Raw tables; the Energy, EnergyMonth and EnergyMonth_CAL properties below add the computed
  // kinds.
  FixedTable<Single, PartOfDay, Consumer, EnergyKind, UnitPlace> EnergyTable{};
  FixedTable<Single, PartOfDay, Consumer, EnergyMonthKind, UnitPlace, MonthOfYear> EnergyMonthTable{};
  // Element (0, 3, unit): hot-water heat a unit reports as surplus.
  FixedTable<Single, PartOfDay, Consumer, Bounds<0, 66>> UnitSolarSurplus{};
  // A solar collector's hot-water heat above its classes' day-mean need that its store has not
  // yet handed on to the hot water of the units after it (kWh, weighted with the classes' hours
  // like the energy tables; month 0 the year).
  FixedTable<Single, MonthOfYear, UnitPlace> SolarSurplusEnergy{};
  // With heating zones, the hot water each unit delivered in each zone by month (kWh, weighted as
  // the energy tables; month 0 unused): a collector's surplus goes only to the zones it serves.
  // Written by BookZoneWater alone (the surplus's share only scales it).
  FixedTable<Single, MonthOfYear, ZoneNumber, UnitPlace> ZoneWaterMonth{};
  FixedTable<Single, PartOfDay, Consumer> UncoveredHeatDemand{};
  // The heat no unit delivered over the run (kWh, weighted with the classes' hours like the energy
  // tables), and the largest such demand of a class (kW). The regulation check buys it as
  // electricity for direct heating: a real installation has that backup.
  FixedTable<Single, PartOfDay, Consumer> UncoveredHeatEnergy{};
  FixedTable<Single, PartOfDay> UncoveredHeatPower{};
  // That heat by month (kWh, months 1..12 weighted as the energy tables' months): the months the
  // backup buys it in, which a seasonal tariff prices.
  FixedTable<Single, Bounds<1, 12>> UncoveredHeatMonth{};
  // The electricity the heat side buys in each class and day part (kW): the electric units' fuel
  // and the uncovered heat's direct electricity of the same hour, the larger of the user days';
  // what the building's own electricity adds to, hour by hour, for the power a tariff bills.
  FixedTable<Single, PartOfDay, TempClass> BoughtElectricPowerByClass{};
  // The zero matrix the zone accumulation starts its work matrices from.
  DemandMatrix ZeroMatrix{};
  FixedTable<Single, PartOfDay> SolarCellEnergy{};
  FixedTable<Single, PartOfDay> SolarCellEnergysVärme{};
  FixedTable<Single, PartOfDay, Consumer> ElecticHeat{};
  FixedTable<Single, PartOfDay> MaxPower_Electric{};
  FixedTable<Single, PartOfDay, Consumer> MaxPower_Tot{};
  // The electric heaters' installed power together, kW: each unit's InstalledElectricPower.
  Single InstalledElectricPower = 0.0f;
  FixedTable<Single, Bounds<0, 2>> MaxPower_Electric_Acc{};
  FixedTable<Single, Bounds<1, 2>> Solarcell{};
  // Row -2 solar collectors, -1 electricity-fuelled units, 0 all units, h the units of heater h;
  // consumer, part and kind 0..5.
  FixedTable<Single, Bounds<-2, 25>, Bounds<0, 5>, Bounds<0, 5>, Bounds<0, 5>> Combined{};
  FixedTable<Integer, UnitPlace> Solceller_ProdToRad{};
  FixedTable<Integer, UnitPlace> Solceller_ProdToVent{};
  FixedTable<Integer, UnitPlace> Solceller_ProdToHotWater{};
  // Entry 0..25 by field 1 (unit) and 2 (consumer).
  FixedTable<Integer, Bounds<0, 25>, Bounds<1, 2>> Solceller_Use_Heat{};

  // ---- Properties ------------------------------------------------------------------------------
  // Pattern 1..DayTimeControlPattern_NrOf (error 9 outside, 91 for an empty place).
  Shema& DayTimeControlPattern(Integer nr);
  void SetDayTimeControlPattern(Integer nr, PatternRef pattern);
  // The unit in place 0..25 (error 9 outside, 91 for an empty place).
  PrimärEnergiUnits& Unit(Integer place);
  const PrimärEnergiUnits& Unit(Integer place) const;
  // Stores the reference itself (shared, not copied), making an empty place a unit first.
  void SetUnit(Integer place, UnitRef unit);
  // The reference in a place, empty for an empty place (error 9 outside 0..25).
  const UnitRef& UnitPtr(Integer place) const { return Units.at(place); }
  bool HasUnit(Integer place) const { return Units.at(place) != nullptr; }

  // Kinds 1..3 the stored value, 4 the unit's price x bought energy, 5 its FuelCO2 x bought
  // energy; any other kind kUndefinedKind. The write stores into kinds 0..4.
  Single Energy(Integer part, Integer consumer, Integer kind, Integer unit) const;
  void SetEnergy(Integer part, Integer consumer, Integer kind, Integer unit, Single value);
  // Kinds 1..3 the stored value, 4 the price x bought energy; any other kind kUndefinedKind. The
  // write stores into kinds 0..3.
  Single EnergyMonth(Integer part, Integer consumer, Integer kind, Integer unit, Integer month) const;
  void SetEnergyMonth(Integer part, Integer consumer, Integer kind, Integer unit, Integer month, Single value);
  // A month of the run's energy, the stored months rescaled to add up to the stored year (spread
  // evenly when they hold nothing); kinds 4 and 5 from kind 3 times price or CO2 factor.
  Single EnergyMonth_CAL(Integer part, Integer consumer, Integer kind, Integer unit, Integer month) const;

  // ---- Operations --------------------------------------------------------------------------------
  // Pattern nr 1..255 made sure to exist with the standard content for `name`, or a new pattern
  // when nr < 1; the number used, 0 for none.
  Integer SetNew_DayTimeControlPattern(Integer nr, const std::string& name);
  bool SolarcellExist();
  bool ElectricHeatExist();
  // Places UnitNr + 1..n get new units, places n + 1..UnitNr are emptied; UnitNr is the caller's.
  Integer CheckAndSetDim_Units(Integer n);
  Integer Additem();
  bool Add_SpecItem(UnitRef unit, Integer pos);
  bool Replace_SpecItem(UnitRef unit, Integer pos);
  bool Remove_SpecItem(Integer pos);
  Integer SubItem(Integer pos);
  Integer MoveUp(Integer) { return 1; }
  Integer MoveDown(Integer) { return 1; }
  // Clears the energy tables, ElecticHeat, SolarCellEnergy and the units' electric maxima.
  void Zero();

  // ---- Storage and copies (heat_supply_file.cpp) ------------------------------------------------
  // The heat-supply record at the current position of an open binary file: Mode "Read" reads,
  // any other text writes (the units take only "Save"). Version selects the reading rules and is
  // written as the two markers; below 1000 it is the MaxType the caller has read, and the caller's
  // Version becomes 201009. A read goes into new units and a copy of the zones: a record that is
  // damaged (error 9) or cut short (error 62) leaves this object as it was.
  void FileIt(int FileNr, std::string_view Mode, Single VersionSingle, Long& Version);
  // Reads the record as FileIt does, and hands the units read (places 1..count) to `more` before
  // this object takes them, to read what follows the record into them; a throw from it leaves
  // this object as it was.
  using ReadAfterRecord = std::function<void(const FixedTable<UnitRef, UnitPlace>& units, Integer count)>;
  void ReadRecord(int FileNr, Single VersionSingle, Long& Version, const ReadAfterRecord& more);
  // For a new project: one unit with the catalogue's standard heater, MaxType 9.
  void Clear();
  // The stored settings, units (each whole, CopyRecordOf), curves and the first zones of another
  // supply; a unit missing there is reported and made.
  void CopyOf(Primärenergi& Other);

 private:
  void SetStartValues();
  // Every member of o; the large tables (curves, energy tables, solar surplus, combined results)
  // only when largeTables, as the copy constructor makes them copies beforehand.
  void CopyFrom(const Primärenergi& o, bool largeTables);

 public:
  // ---- Energy accumulation of a run, matrices, sums and combined results ----------------------
  // One class T of the current user day: the demand goes through the units in priority order (or
  // per heating zone when UseZone is 1) and is booked per unit, part of day, consumer and month;
  // Fact weighs the class's hours. Remaining is the demand no unit covered (at least 0). Without
  // zones Demand is left holding it; the zone form leaves Demand as it was. An error of a unit's
  // calculation reaches the caller; what was booked before it stays.
  // With Book false the units answer the demand as they would (their maxima, limits, source heat
  // and Remaining form alike) but nothing is booked: no energy, month or uncovered-heat entry and
  // no per-class heat-generation entry is touched, for a pass whose bookings the next pass's start
  // clears or restores.
  void AddEnergy(DemandMatrix& Demand, DemandMatrix& Spare, Integer T, Single& Remaining, Single& Extra,
                 Single Spare2 = 0.0f, Single Spare3 = 0.0f, Single Spare4 = 0.0f, Single Fact = 1.0f,
                 bool Book = true);
  void AddEnergy_org(DemandMatrix& Demand, DemandMatrix& Spare, Integer T, Single& Remaining, Single& Extra,
                     Single Spare2, Single Spare3, Single Spare4, Single Fact, bool Book = true);
  void AddEnergy_Zone(DemandMatrix& Demand, DemandMatrix& Spare, Integer T, Single& Remaining, Single& Extra,
                      Single Spare2, Single Spare3, Single Spare4, Single Fact, bool Book = true);
  // Books M as kind Kind of unit Unit for class T, with the hours of the day and night part.
  void AddEnergyPerIndex(Integer Unit, Integer Kind, const DemandMatrix& M, const FixedTable<Single, DayPart>& Time,
                         Integer T);
  // Start of a run: clears the energy tables and the units' maxima, gives empty places a unit and
  // prepares every unit.
  void ClearEnergy();
  // The energy tables of kinds 1..3 from another heat supply; NrOfUnits becomes 0.
  void SetEnergy(const Primärenergi& Other);
  // The energy tables grow by Factor x the other's (a project by its floor-area share, a period by
  // its share of time).
  void AddArea(const Primärenergi& Other, Single Factor);
  void AddTime(const Primärenergi& Other, Single Factor);
  // The uncovered heat, the collectors' surplus and the zones' hot water at the end of the first
  // user day, and the second user day's passes started from them: each pass of a user day books
  // its classes anew, as the energy tables are restored.
  void KeepUserDayOneSums();
  void RestoreUserDayOneSums();

  static void Const_Mat(DemandMatrix& A, Single v);
  static void Add_Mat(DemandMatrix& A, const DemandMatrix& B);
  static void PartOfB_Mat(DemandMatrix& A, const DemandMatrix& B, const DemandMatrix& C);
  // A = B + ZoneSize(z) x C.
  void ZonPart_Mat(DemandMatrix& A, const DemandMatrix& B, const DemandMatrix& C, Integer z) const;
  // A = the part of C that unit u serves in zone z, B = the rest.
  void ZonEnabled_Mat(DemandMatrix& A, DemandMatrix& B, const DemandMatrix& C, Integer u, Integer z) const;
  static void ZonAdd_Mat(DemandMatrix& A, const DemandMatrix& B, const DemandMatrix& C);
  // KVI_HEATGEN of unit u and class T: 123 the delivered heat (quantities 1..3, 7..9), 456 the
  // bought energy (4..6, 10..12), from the day and night rows of M.
  void Equal_KVI_HEATGEN_123(Integer u, Integer T, const DemandMatrix& M);
  void Equal_KVI_HEATGEN_456(Integer u, Integer T, const DemandMatrix& M);
  void Add_KVI_HEATGEN_123(Integer u, Integer T, const DemandMatrix& M);
  void Add_KVI_HEATGEN_456(Integer u, Integer T, const DemandMatrix& M);

  void SolarCellEnergy_Add(Integer part, Single value) { SolarCellEnergy.at(part) += value; }
  void SolarCellEnergysVärme_Add(Integer part, Single value) { SolarCellEnergysVärme.at(part) += value; }
  void ElecticHeat_Add(Integer part, Integer consumer, Single value) { ElecticHeat.at(part, consumer) += value; }
  void MaxPower_Zero();
  // One index over all solar-cell consumers: 0..10 the settings, 11 none (0), 12..36, 37..61 and
  // 62..86 the radiator, ventilation and hot-water settings of units 1..25; above 86 -1 (writes
  // ignored); error 9 below 0.
  Integer Solceller_Prod(Integer i) const;
  void Solceller_Prod_(Integer i, Single value);
  // The export choice of the supply's solar cells: the first solar-cell unit's, 0 without one.
  // The unit carries it, so every road that adds, replaces or reads a unit prices its cells alike.
  Integer Solceller_Export() const;
  // Lists the electric heat uses (unit, consumer) of the electricity-fuelled units; their count.
  Integer Solceller_Use_HeatMax();
  // The solar-cell setting of the listed use n.
  Integer Solceller_Use_HeatGet(Integer n) const;
  // Electricity demand of solar-cell consumer Kind for class T, user day 1..2 (0 both) and part of
  // day, from the run's gains; rounded (error 6 beyond the Integer range).
  Integer Energy_Demand(Single Spare, Integer T, Integer UserDay, Integer DayPart, Integer Kind) const;
  // End of a run: a hot-water collector's surplus replaces the hot water of later units, then the
  // part and consumer sums.
  void SumEnergy();
  void SumEnergySum();
  // End of a run: a heat pump whose COP follows the load and that gave nothing because every
  // load lay below its heating-circuit window read as powers tells the user so, once.
  void TellLoadBelowPowerWindow();
  // Energy per heater type (rows 1..25), electricity-fuelled units (-1), solar collectors (-2) and
  // all units (0); part 0 the sum of the day and night parts. Error 9 for a heater outside -2..25.
  void set_Combined();
  // The largest electric power of a single electric unit, the sum of their total maxima, and the
  // electric heaters' installed power together.
  void Set_MaxElectricalPower();
  // The installed electric power for heating and hot water (kW): what all the electric heaters
  // can give together (a collector's circulation pump is auxiliary electricity, not heating
  // power), and the direct electric backup that covers the heat the units left.
  Single ElectricHeatingPower() const { return InstalledElectricPower + UncoveredHeatPower.at(0); }
  // The heat no unit delivered over the run, kWh (0 when the units covered it all).
  Single UncoveredHeat() const { return UncoveredHeatEnergy.at(0, 0); }
  // Its share of month m (1..12), kWh: the year in the months it was booked in, evenly when none
  // was, as a unit's months are read.
  Single UncoveredHeatInMonth(Integer m) const;
  // Exchanges the units in places A and B (1..NrOfUnits, A not B); nothing else moves.
  void SwitchUnit(Integer A, Integer B);
  // Clears the solar-cell consumer settings but export and yearly accumulation.
  void Calc_SolarCellDistrub();
  Single GetSolarEl_OfUser(Integer) const { return 0.0f; }

 private:
  // The class's hours per part of day and, per month, their weight and the class's month share;
  // by consumer 1..3 the months of its demand (the class's, until a collector before the unit
  // has taken the demand of its sunny months).
  struct ClassWeights {
    FixedTable<Single, DayPart> time{};
    // Each day part's hours in the month; byWholeDay the same with the whole day's month shares,
    // which a collector's months (given by the whole day) are shared by.
    FixedTable<Single, DayPart, Bounds<1, 12>> month{};
    FixedTable<Single, DayPart, Bounds<1, 12>> byWholeDay{};
    FixedTable<Single, Bounds<1, 12>> monthShare{};
    FixedTable<Single, Bounds<1, 3>, Bounds<1, 12>> kindShare{};
  };
  void PrepareClassWeights(Integer T, const FixedTable<Single, DayPart>& time, ClassWeights& w) const;
  // The months of what unit u delivered in class T of the demand offered (rest's months): a
  // collector's are those its call found it gave in (into own, returned; its surplus's in own's
  // month shares), and rest takes the months of what it left; any other unit's are rest's.
  static const ClassWeights& MonthsOfUnit(const PrimärEnergiUnits& unit, Integer T, const DemandMatrix& offered,
                                          const DemandMatrix& delivered, ClassWeights& rest, ClassWeights& own);
  void BookIntoEnergy(Integer U, Integer K, const DemandMatrix& M, const ClassWeights& w);
  void ClearClassHeatGen(Integer T);
  // Clears the class's electric pool and solar-cell value; when booking, its heat-generation
  // entries too, and forms its weights.
  void StartClass(Integer T, Single Fact, ClassWeights& w, bool book);
  // Lets unit u take its share of the demand offered (need keeps what it leaves); when booking,
  // books the demand offered and what it delivered and bought.
  // w's months of the demand become those of what the unit left; givenOut (when booking) takes
  // those of what it delivered.
  void OfferToUnit(Integer u, PrimärEnergiUnits& unit, Integer T, DemandMatrix& need, ClassWeights& w, bool book,
                   DemandMatrix* deliveredOut = nullptr, ClassWeights* givenOut = nullptr);
  // Unit u with a power limit meets the zones' demand together (need[z] of each zone whose
  // carried demand is left), so that its limit is the unit's, not each zone's; each zone keeps of
  // what it delivered and left the part its demand was of the demand.
  void OfferToZonesTogether(Integer u, PrimärEnergiUnits& unit, Integer T, DemandMatrix* need,
                            const DemandMatrix* carried, Integer zones, ClassWeights* weights, bool book);
  // Books the hot water delivered in zone z by unit u, by month.
  void BookZoneWater(Integer z, Integer u, const DemandMatrix& delivered, const ClassWeights& w);
  // Books what the units left of the class's demand as uncovered heat and power.
  // The fuel power (kW) of the electric units a class was offered to, by day part 1..2.
  struct ElectricUnitsPower {
    Single power[3] = {};
    void Add(const PrimärEnergiUnits& unit, Integer T) {
      if (unit.FuelNr != 3) return;
      for (int p = 1; p <= 2; ++p) power[p] += unit.DayPower.at(3, p, 0, T);
    }
  };
  // Books what the units left of the class's demand as uncovered heat and power, and the class's
  // bought electricity: the backup's and the electric units'.
  void BookUncovered(const DemandMatrix& left, const ClassWeights& w, Integer T, const ElectricUnitsPower& units);
  Integer* SolcellerProdSetting(Integer i);

  struct UncoveredHeatTables {
    FixedTable<Single, PartOfDay, Consumer> demand{};
    FixedTable<Single, PartOfDay, Consumer> energy{};
    FixedTable<Single, PartOfDay> power{};
    FixedTable<Single, PartOfDay, TempClass> electricByClass{};
    FixedTable<Single, Bounds<1, 12>> month{};
    FixedTable<Single, MonthOfYear, UnitPlace> solarSurplus{};
    FixedTable<Single, MonthOfYear, ZoneNumber, UnitPlace> zoneWater{};
    // Whether zoneWater holds what was kept; else what was kept was all zero.
    bool zoneWaterBooked = false;
  };
  UncoveredHeatTables uncoveredKept_{};
  // False while ZoneWaterMonth is all zero: a run without heating zones books none of its 34 kB,
  // and clears, keeps and puts back none of it.
  bool zoneWaterBooked_ = false;
  void ClearZoneWater();
};

// What the solar-cell consumers' electricity demand reads of the run and of the building
// regulation: whether two user days are calculated, and the shares (per cent) of lighting,
// appliance and extra electricity that count as property electricity. The run installs the hook;
// empty, one user day and no property shares.
struct EnergyDemandSettings {
  bool twoUserDays = false;
  Single Fastighetsel_Belysning_Andel = 0.0f;
  Single Fastighetsel_Maskiner_Andel = 0.0f;
  Single Fastighetsel_Extra_Andel = 0.0f;
};
std::function<EnergyDemandSettings()>& energyDemandSettingsHook();

// The heat-supply object of the current project's run. The run driver may hand back another one,
// so callers pass this reference and read it again after the run. Empty, it points at the
// project's own heat supply on the next call.
Primärenergi*& MyPrimEnergy();
// A fresh heat supply for the current project; the slot points at it on the next call.
void resetMyPrimEnergy();

// The catalogue's standard unit, which a new heat supply copies into its first place; null while
// the catalogue holds none.
const PrimärEnergiUnits* CatalogueStdUnit();

}  // namespace qn7
