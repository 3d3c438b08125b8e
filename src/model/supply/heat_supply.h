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
#include <memory>
#include <string>

#include "common/runtime/types.h"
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
  // The eleven fixed solar-cell electricity consumers 0..10.
  Integer Solceller_Export = 0;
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
  FixedTable<Single, PartOfDay, Consumer> UncoveredHeatDemand{};
  // The zero matrix the zone accumulation starts its work matrices from.
  DemandMatrix ZeroMatrix{};
  FixedTable<Single, PartOfDay> SolarCellEnergy{};
  FixedTable<Single, PartOfDay> SolarCellEnergysVärme{};
  FixedTable<Single, PartOfDay, Consumer> ElecticHeat{};
  FixedTable<Single, PartOfDay> MaxPower_Electric{};
  FixedTable<Single, PartOfDay, Consumer> MaxPower_Tot{};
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
  static std::string GetHeatSystemText(Integer index);
  static std::string GetHeatSystemTextX(Integer index);
  static std::string GetHeatSystemSortText(Integer index);
  // Clears the energy tables, ElecticHeat, SolarCellEnergy and the units' electric maxima.
  void Zero();

 private:
  void SetStartValues();
  void CopyFrom(const Primärenergi& o);
};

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
