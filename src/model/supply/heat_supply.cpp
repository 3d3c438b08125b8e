/*
 * Keeps a project's production units, control patterns and stored energy tables, and the slot
 * through which callers reach the current heat supply. Copying a supply gives the copy its own
 * units and patterns, whereas the list operations move shared references between places. UnitNr
 * bounds the unit lists here; NrOfUnits is a separate count that adding and removing units leaves
 * alone. The energy readers take stored kinds 1 to 3 from the tables and form cost and CO2 from
 * the unit's present price and factor, so a changed price shows without a new run.
 */
#include "model/supply/heat_supply.h"

#include <map>

#include "runtime/convert.h"
#include "common/program_context.h"
#include "model/program_libraries.h"
#include "model/project.h"
#include "model/supply/heat_catalogue.h"
#include "platform/message_box.h"

namespace qn7 {

Primärenergi::Primärenergi() { SetStartValues(); }

// The large tables are made as copies rather than zeroed first and assigned (a side case copies
// the heat supply of the open project for every case).
Primärenergi::Primärenergi(const Primärenergi& o)
    : FrRadCurv(o.FrRadCurv), FrVentCurv(o.FrVentCurv), EnergyTable(o.EnergyTable),
      EnergyMonthTable(o.EnergyMonthTable), UnitSolarSurplus(o.UnitSolarSurplus),
      SolarSurplusEnergy(o.SolarSurplusEnergy), ZoneWaterMonth(o.ZoneWaterMonth), Combined(o.Combined) {
  // The initialiser list has already copied the large tables, so false keeps them from being
  // copied twice.
  CopyFrom(o, false);
}

Primärenergi& Primärenergi::operator=(const Primärenergi& o) {
  // Without this test a self-assignment would replace each unit and pattern by a copy, and
  // references held elsewhere would no longer lead to the objects in this supply.
  if (this != &o) CopyFrom(o, true);
  return *this;
}

Primärenergi::~Primärenergi() = default;

void Primärenergi::SetStartValues() {
  UseZone = 0;
  for (Integer z = 1; z <= 4; ++z) ZoneName(z) = "Uppvärmningszon " + CStr(z);
  // The two zones' shares add up to 1 for each consumer: radiators 0.4 + 0.6, ventilation and hot
  // water 1.0 + 0.0, so together they take the whole demand.
  constexpr Single kZone1[3] = {0.4f, 1.0f, 1.0f};
  constexpr Single kZone2[3] = {0.6f, 0.0f, 0.0f};
  for (Integer c = 1; c <= 3; ++c) {
    ZoneSize(1, c) = kZone1[c - 1];
    ZoneSize(2, c) = kZone2[c - 1];
  }
  ZoneNrOf = 1;
  NrOfUnits = 1;
  // The first place gets a unit of its own that takes over the standard unit's values; sharing the
  // catalogue's object would let edits here reach the catalogue. UnitNr stays 0 although the place
  // is filled.
  Units(1) = std::make_shared<PrimärEnergiUnits>();
  Units(1)->CopyOf(CatalogueStdUnit());
  // Both curves start with two points: at 20 degrees outdoors supply and return are also 20, and
  // at -18 supply is 70 and return 60.
  for (Curve* curve : {&FrRadCurv, &FrVentCurv}) {
    (*curve)(1, -1) = 20.0f;
    (*curve)(2, -1) = 20.0f;
    (*curve)(3, -1) = 20.0f;
    (*curve)(1, 0) = -18.0f;
    (*curve)(2, 0) = 70.0f;
    (*curve)(3, 0) = 60.0f;
  }
}

// The members are listed by hand, so a new one must be added here too; otherwise an assignment
// leaves its old value and a copy its default.
void Primärenergi::CopyFrom(const Primärenergi& o, bool largeTables) {
  // Members by value first, then fresh copies of the referenced objects in place of the shared
  // references; a unit or pattern held in two places stays one object in the copy.
  DayTimeControlPattern_NrOf = o.DayTimeControlPattern_NrOf;
  UseZone = o.UseZone;
  MaxType = o.MaxType;
  UnitNr = o.UnitNr;
  TypeNr = o.TypeNr;
  Advanced = o.Advanced;
  SamePrimEnergi = o.SamePrimEnergi;
  NrOfUnits = o.NrOfUnits;
  OkCalc = o.OkCalc;
  FrRadCurvReturShow = o.FrRadCurvReturShow;
  FrRadCurvLowConst = o.FrRadCurvLowConst;
  FrRadCurvHighConst = o.FrRadCurvHighConst;
  FrRadCurvFrBryt = o.FrRadCurvFrBryt;
  FrVentCurvReturShow = o.FrVentCurvReturShow;
  FrVentCurvLowConst = o.FrVentCurvLowConst;
  FrVentCurvHighConst = o.FrVentCurvHighConst;
  FrVentCurvFrBryt = o.FrVentCurvFrBryt;
  FrMode = o.FrMode;
  FrWaterFram = o.FrWaterFram;
  FrWaterTemp = o.FrWaterTemp;
  FrWaterRetur = o.FrWaterRetur;
  IncludeSolarcell = o.IncludeSolarcell;
  Solceller_YearAcumulate = o.Solceller_YearAcumulate;
  Solceller_ProdToLight_U = o.Solceller_ProdToLight_U;
  Solceller_ProdToLight_B = o.Solceller_ProdToLight_B;
  Solceller_ProdToAux_U = o.Solceller_ProdToAux_U;
  Solceller_ProdToAux_B = o.Solceller_ProdToAux_B;
  Solceller_ProdToExtra_U = o.Solceller_ProdToExtra_U;
  Solceller_ProdToExtra_B = o.Solceller_ProdToExtra_B;
  Solceller_ProdToCool_A = o.Solceller_ProdToCool_A;
  Solceller_ProdToCool_W = o.Solceller_ProdToCool_W;
  Solceller_ProdToFan = o.Solceller_ProdToFan;
  Solceller_UseAllHeater = o.Solceller_UseAllHeater;
  SolarcellNr = o.SolarcellNr;
  ElectricHeatUnitNr = o.ElectricHeatUnitNr;
  DayTimeControlPatternState = o.DayTimeControlPatternState;
  ZoneNrOf = o.ZoneNrOf;
  ZoneSize = o.ZoneSize;
  ZoneName = o.ZoneName;
  ZoneCrossValue = o.ZoneCrossValue;
  UpToDate = o.UpToDate;
  Sufficient = o.Sufficient;
  SolarcellId = o.SolarcellId;
  ElectricHeatUnitId = o.ElectricHeatUnitId;
  // This block and the copy constructor's initialiser list must name the same tables: one missing
  // here is lost on assignment, one missing there on copy construction.
  if (largeTables) {
    FrRadCurv = o.FrRadCurv;
    FrVentCurv = o.FrVentCurv;
    EnergyTable = o.EnergyTable;
    EnergyMonthTable = o.EnergyMonthTable;
    UnitSolarSurplus = o.UnitSolarSurplus;
    SolarSurplusEnergy = o.SolarSurplusEnergy;
    ZoneWaterMonth = o.ZoneWaterMonth;
    Combined = o.Combined;
  }
  UncoveredHeatDemand = o.UncoveredHeatDemand;
  UncoveredHeatEnergy = o.UncoveredHeatEnergy;
  UncoveredHeatPower = o.UncoveredHeatPower;
  BoughtElectricPowerByClass = o.BoughtElectricPowerByClass;
  UncoveredHeatMonth = o.UncoveredHeatMonth;
  uncoveredKept_ = o.uncoveredKept_;
  zoneWaterBooked_ = o.zoneWaterBooked_;
  ZeroMatrix = o.ZeroMatrix;
  SolarCellEnergy = o.SolarCellEnergy;
  SolarCellEnergysVärme = o.SolarCellEnergysVärme;
  ElecticHeat = o.ElecticHeat;
  MaxPower_Electric = o.MaxPower_Electric;
  MaxPower_Tot = o.MaxPower_Tot;
  InstalledElectricPower = o.InstalledElectricPower;
  MaxPower_Electric_Acc = o.MaxPower_Electric_Acc;
  Solarcell = o.Solarcell;
  Solceller_ProdToRad = o.Solceller_ProdToRad;
  Solceller_ProdToVent = o.Solceller_ProdToVent;
  Solceller_ProdToHotWater = o.Solceller_ProdToHotWater;
  Solceller_Use_Heat = o.Solceller_Use_Heat;

  std::map<const PrimärEnergiUnits*, UnitRef> units;
  // Runs over all places, not just up to UnitNr, so place 0 and units left above the count are
  // copied as well.
  for (Integer u = 0; u <= kMaxUnits; ++u) {
    const UnitRef& from = o.Units(u);
    if (!from) {
      Units(u).reset();
      continue;
    }
    // The lookup makes an empty entry the first time a source unit is met and finds the finished
    // copy after that. If places 2 and 3 hold one unit, place 2 makes the copy and place 3 takes
    // the same one.
    UnitRef& copy = units[from.get()];
    if (!copy) copy = std::make_shared<PrimärEnergiUnits>(*from);
    Units(u) = copy;
  }
  std::map<const Shema*, PatternRef> patterns;
  for (Integer n = 1; n <= kMaxDayTimeControlPatterns; ++n) {
    const PatternRef& from = o.DayTimeControlPatterns(n);
    if (!from) {
      DayTimeControlPatterns(n).reset();
      continue;
    }
    PatternRef& copy = patterns[from.get()];
    if (!copy) copy = std::make_shared<Shema>(*from);
    DayTimeControlPatterns(n) = copy;
  }
}

// ---- Properties ------------------------------------------------------------------------------

Shema& Primärenergi::DayTimeControlPattern(Integer nr) {
  // The limit is the number of patterns in use, not the table's size: with a count of 0 even
  // pattern 1 raises error 9.
  if (nr < 1 || nr > DayTimeControlPattern_NrOf) Raise(Err::SubscriptOutOfRange);
  const PatternRef& pattern = DayTimeControlPatterns.at(nr);
  if (!pattern) Raise(Err::ObjectNotSet);
  return *pattern;
}

void Primärenergi::SetDayTimeControlPattern(Integer nr, PatternRef pattern) {
  if (nr < 1 || nr > DayTimeControlPattern_NrOf) Raise(Err::SubscriptOutOfRange);
  // The count must already include nr, as storing doesn't raise it. An empty reference is accepted
  // here and raises error 91 when the pattern is next asked for.
  DayTimeControlPatterns.at(nr) = std::move(pattern);
}

PrimärEnergiUnits& Primärenergi::Unit(Integer place) {
  const UnitRef& unit = Units.at(place);
  if (!unit) Raise(Err::ObjectNotSet);
  return *unit;
}

const PrimärEnergiUnits& Primärenergi::Unit(Integer place) const {
  const UnitRef& unit = Units.at(place);
  if (!unit) Raise(Err::ObjectNotSet);
  return *unit;
}

void Primärenergi::SetUnit(Integer place, UnitRef unit) {
  // Unlike a pattern, an empty unit is refused, and before the place is checked. UnitNr isn't
  // changed by storing a unit.
  if (!unit) Raise(Err::ObjectNotSet);
  Units.at(place) = std::move(unit);
}

Single Primärenergi::Energy(Integer part, Integer consumer, Integer kind, Integer unit) const {
  switch (kind) {
    case 1:
    case 2:
    case 3: return EnergyTable.at(part, consumer, kind, unit);
    // Cost and CO2 need a unit in the place and raise error 91 without one; the stored kinds can
    // be read from an empty place. At a price of 1.2, 500 kWh bought cost 600.
    case 4: return Unit(unit).Price.Value(0) * EnergyTable.at(part, consumer, 3, unit);
    case 5: return Unit(unit).FuelCO2 * EnergyTable.at(part, consumer, 3, unit);
    default: return kUndefinedKind;
  }
}

void Primärenergi::SetEnergy(Integer part, Integer consumer, Integer kind, Integer unit, Single value) {
  // Kinds 0 and 4 can be stored, but Energy doesn't give them back: 0 reads as kUndefinedKind and
  // 4 is computed from kind 3.
  EnergyTable.at(part, consumer, kind, unit) = value;
}

Single Primärenergi::EnergyMonth(Integer part, Integer consumer, Integer kind, Integer unit, Integer month) const {
  switch (kind) {
    case 1:
    case 2:
    case 3: return EnergyMonthTable.at(part, consumer, kind, unit, month);
    case 4: return Unit(unit).Price.Value(0) * EnergyMonthTable.at(part, consumer, 3, unit, month);
    // Kind 5 lands here too; EnergyMonth_CAL is the reader that gives CO2 by month.
    default: return kUndefinedKind;
  }
}

void Primärenergi::SetEnergyMonth(Integer part, Integer consumer, Integer kind, Integer unit, Integer month,
                                  Single value) {
  EnergyMonthTable.at(part, consumer, kind, unit, month) = value;
}

Single Primärenergi::EnergyMonth_CAL(Integer part, Integer consumer, Integer kind, Integer unit, Integer month) const {
  if (kind < 1 || kind > 5) return kUndefinedKind;
  // Cost and CO2 are rescaled as bought energy first and multiplied by price or factor at the end.
  const Integer base = kind <= 3 ? kind : 3;
  const Single year = EnergyTable.at(part, consumer, base, unit);
  // These checked reads come before the loop, which uses the unchecked access with the same part,
  // consumer, kind and unit.
  const Single value = EnergyMonthTable.at(part, consumer, base, unit, month);
  Single sum = 0.0f;
  for (Integer m = 1; m <= 12; ++m) sum += EnergyMonthTable(part, consumer, base, unit, m);
  // With a year of 1200 and months adding up to 600, a stored month of 50 becomes 100. When the
  // months sum to nearly nothing, the division is avoided and each month gets a twelfth of the
  // difference, so the twelve still add up to the year.
  Single result = std::abs(sum) > 1e-10f ? year * value / sum : (year - sum) / 12.0f + value;
  if (kind == 4) result *= Unit(unit).Price.Value(0);
  if (kind == 5) result *= Unit(unit).FuelCO2;
  return result;
}

Single Primärenergi::UncoveredHeatInMonth(Integer m) const {
  const Single year = UncoveredHeat();
  double sum = 0.0;
  for (Integer k = 1; k <= 12; ++k) sum += UncoveredHeatMonth.at(k);
  // Written as a negated comparison so that a sum that is not a number also takes the even spread.
  // Otherwise a year of 120 with months summing to 60 turns a month of 15 into 30.
  if (!(std::abs(sum) > 1e-10)) return year / 12.0f;
  return static_cast<Single>(static_cast<double>(year) * UncoveredHeatMonth.at(m) / sum);
}

// ---- Day-time control patterns --------------------------------------------------------------

Integer Primärenergi::SetNew_DayTimeControlPattern(Integer nr, const std::string& name) {
  // An nr within the table reuses or creates that pattern, a larger one is reported and gives 0,
  // and one below 1 appends a new pattern.
  if (nr >= 1 && nr <= kMaxDayTimeControlPatterns) {
    if (DayTimeControlPattern_NrOf < nr) {
      DayTimeControlPattern_NrOf = nr;
      DayTimeControlPatternState(nr) = true;
    }
    // Raising the count can open a gap. From 2 patterns with nr 5, places 3 to 5 are filled as
    // "Unknown" and 5 then gets its name, so no counted place is empty. Only place 5 gets its
    // state set.
    for (Integer n = 1; n <= DayTimeControlPattern_NrOf; ++n) {
      if (DayTimeControlPatterns(n)) continue;
      DayTimeControlPatterns(n) = std::make_shared<Shema>();
      DayTimeControlPatterns(n)->New_DayTimeControlPattern("Unknown");
    }
    // Called on the object already in the place, so everyone sharing that pattern sees the change.
    DayTimeControlPatterns(nr)->New_DayTimeControlPattern(name);
    return nr;
  }
  if (nr > kMaxDayTimeControlPatterns) {
    MsgBox("Old schedule greater than 255!", vbOKOnly);
    return 0;
  }
  if (DayTimeControlPattern_NrOf >= kMaxDayTimeControlPatterns) return 0;
  const Integer added = ++DayTimeControlPattern_NrOf;
  DayTimeControlPatternState(added) = true;
  DayTimeControlPatterns(added) = std::make_shared<Shema>();
  DayTimeControlPatterns(added)->New_DayTimeControlPattern(name);
  return added;
}

// ---- Unit lists --------------------------------------------------------------------------------

bool Primärenergi::SolarcellExist() {
  // Despite its name this rebuilds the list: units 2 and 5 with heater 14 give SolarcellId(1) = 2
  // and SolarcellId(2) = 5. The list holds places, so it must be built again after units move, and
  // entries beyond SolarcellNr may be left from an earlier call.
  SolarcellNr = 0;
  for (Integer u = 1; u <= UnitNr; ++u) {
    if (Unit(u).Heater_Nr != 14) continue;
    ++SolarcellNr;
    SolarcellId(SolarcellNr) = u;
  }
  return SolarcellNr > 0;
}

bool Primärenergi::ElectricHeatExist() {
  // The same rebuild, by fuel instead of heater; the tests are independent, so one unit can stand
  // in both lists.
  ElectricHeatUnitNr = 0;
  for (Integer u = 1; u <= UnitNr; ++u) {
    if (Unit(u).FuelNr != kElectricityFuel) continue;
    ++ElectricHeatUnitNr;
    ElectricHeatUnitId(ElectricHeatUnitNr) = u;
  }
  return ElectricHeatUnitNr > 0;
}

Integer Primärenergi::CheckAndSetDim_Units(Integer n) {
  if (n == UnitNr) return 0;
  if (n < 0 || n > kMaxUnits) Raise(Err::SubscriptOutOfRange);
  // At most one of the two loops runs. From 3 units, n = 5 makes places 4 and 5, and n = 1 empties
  // places 2 and 3. The caller must then set UnitNr to n, or the lists would reach emptied places.
  for (Integer u = UnitNr + 1; u <= n; ++u) Units(u) = std::make_shared<PrimärEnergiUnits>();
  for (Integer u = n + 1; u <= UnitNr; ++u) Units(u).reset();
  return 1;
}

Integer Primärenergi::Additem() {
  if (UnitNr >= kMaxUnits) Raise(Err::SubscriptOutOfRange);
  ++UnitNr;
  // A fresh unit replaces whatever reference the place still held from before the count was
  // lowered.
  Units(UnitNr) = std::make_shared<PrimärEnergiUnits>();
  Units(UnitNr)->Name = "new system nr " + CStr(UnitNr);
  return 1;
}

bool Primärenergi::Add_SpecItem(UnitRef unit, Integer pos) {
  // UnitNr + 1 is allowed and appends. A wrong position returns false before a full list or an
  // empty unit can raise an error, and all the checks precede the first change.
  if (pos < 1 || pos > UnitNr + 1) return false;
  if (UnitNr >= kMaxUnits) Raise(Err::SubscriptOutOfRange);
  if (!unit) Raise(Err::ObjectNotSet);
  ++UnitNr;
  // The units from pos on move one place down and the new one takes pos: the new last place gets
  // its unit from the place before it (or is pos), so it needs none of its own first.
  for (Integer u = UnitNr; u > pos; --u) Units(u) = Units(u - 1);
  Units(pos) = std::move(unit);
  return true;
}

bool Primärenergi::Replace_SpecItem(UnitRef unit, Integer pos) {
  // Only an occupied position will do here, so unlike an insertion it can't append.
  if (pos < 1 || pos > UnitNr) return false;
  if (!unit) Raise(Err::ObjectNotSet);
  Units(pos) = std::move(unit);
  return true;
}

bool Primärenergi::Remove_SpecItem(Integer pos) {
  if (pos < 1 || pos > UnitNr) return false;
  --UnitNr;
  // Removing place 2 of 4 moves 3 to 2 and 4 to 3. Place 4, now above the count, keeps its
  // reference until an addition overwrites it.
  for (Integer u = pos; u <= UnitNr; ++u) Units(u) = Units(u + 1);
  return true;
}

Integer Primärenergi::SubItem(Integer) {
  --UnitNr;
  return 1;
}

// Covers every unit place, also those above UnitNr. The uncovered heat, the solar surplus and the
// combined results keep their values.
void Primärenergi::Zero() {
  for (Integer u = 0; u <= kMaxUnits; ++u)
    if (Units(u)) Units(u)->MaxPower_Electric_Zero();
  for (Integer p = 0; p <= 2; ++p)
    for (Integer c = 0; c <= 3; ++c)
      for (Integer k = 0; k <= 3; ++k)
        for (Integer u = 0; u <= kMaxUnits; ++u) {
          EnergyTable(p, c, k, u) = 0.0f;
          for (Integer m = 0; m <= 12; ++m) EnergyMonthTable(p, c, k, u, m) = 0.0f;
        }
  ElecticHeat.Fill(0.0f);
  SolarCellEnergy.Fill(0.0f);
}

// ---- The project's heat supply -----------------------------------------------------------------

Primärenergi*& MyPrimEnergy() {
  Project& project = CurrentProject();
  Primärenergi*& slot = project.heatSupplySlot.p;
  // Filled in on first use only: a slot that a caller has pointed at another supply stays so. The
  // slot itself is returned by reference, which is what lets a caller redirect it.
  if (slot == nullptr) slot = &project.heatSupply.get();
  return slot;
}

void resetMyPrimEnergy() {
  Project& project = CurrentProject();
  // The slot is emptied along with the supply; otherwise MyPrimEnergy would find it set and go on
  // returning the old pointer.
  project.heatSupplySlot.p = nullptr;
  project.heatSupply.reset();
}

const PrimärEnergiUnits* CatalogueStdUnit() {
  // Outside a program context (a bare object in a test) there is no catalogue; a fresh unit holds
  // the same start values as an unchanged standard unit.
  if (!HasProgramContext() || CurrentContext().libraries == nullptr) return nullptr;
  // Points into the catalogue, which keeps ownership; callers copy from it.
  return &HeatCatalogue().StdUnit;
}

}  // namespace qn7
