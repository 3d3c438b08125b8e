// The road of one outdoor-temperature class's heat demand through the production units, and the
// bookkeeping of demand, delivered heat and bought energy per unit, part of day, consumer and
// month. AddEnergy runs for every class and user day of every run: no allocation.
#include <algorithm>
#include <cmath>

#include "runtime/hot_inline.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "common/program_context.h"
#include "model/input/month_distrub_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

constexpr Integer kAccSolarCellHeater = 14;
constexpr Integer kAccHeatPumpType = 2;
constexpr Integer kAccSolarCollectorType = 3;
// Month 0 of the building's month shares below this: the run uses operating periods.
constexpr Single kAccFullYearShare = 0.9999f;

// The class's hours of the current user day in the day and the night part, weighted.
FixedTable<Single, DayPart> AccClassTime(Integer T, Single fact) {
  const RunTables& run = runTables();
  FixedTable<Single, DayPart> time;
  time(1) = run.Kv_UserDayHours.at(1, T) * fact;
  time(2) = run.Kv_UserDayHours.at(2, T) * fact;
  return time;
}

// One (part 0..2, consumer 0..3) block of an energy table, part fastest: grows by M x the part's
// weight x the consumer's share, and its part-0 and consumer-0 sums are formed again.
QN7_HOT inline void AccBookBlock(Single* block, const DemandMatrix& M, Single w1, Single w2, const Single (&share)[4]) {
  auto cell = [block](int p, int c) -> Single& { return block[p + 3 * c]; };
  for (int c = 1; c <= 3; ++c) {
    cell(1, c) += M(1, c) * w1 * share[c];
    cell(2, c) += M(2, c) * w2 * share[c];
    cell(0, c) = cell(1, c) + cell(2, c);
  }
  for (int p = 1; p <= 2; ++p) cell(p, 0) = cell(p, 1) + cell(p, 2) + cell(p, 3);
  cell(0, 0) = cell(1, 0) + cell(2, 0);
}

Single AccSumOf(const DemandMatrix& m) {
  return m(1, 1) + m(1, 2) + m(1, 3) + m(2, 1) + m(2, 2) + m(2, 3);
}

// A demand and a weight each below this in size give a finite product.
constexpr Single kAccBoundedFactor = 1e19f;

bool AccBounded(Single v) { return std::fabs(v) < kAccBoundedFactor; }

bool AccBoundedDemand(const DemandMatrix& m) {
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= 3; ++c)
      if (!AccBounded(m(p, c))) return false;
  return true;
}

// A unit's class powers (demand offered, heat given, fuel bought) added over the zones it was
// offered to one by one.
struct ZonePowers {
  DemandMatrix offered{};
  DemandMatrix given{};
  DemandMatrix fuel{};
  Integer zones = 0;
  void Add(const PrimärEnergiUnits& unit, Integer T) {
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 3; ++k) {
        offered(p, k) += unit.DayPower.at(1, p, k, T);
        given(p, k) += unit.DayPower.at(2, p, k, T);
        fuel(p, k) += unit.DayPower.at(3, p, k, T);
      }
    ++zones;
  }
};

// "COP follows the load" on a pump whose heating-circuit values are its catalogue row's
// temperatures: read as powers every class load lay below the window, the COP was 0 and the pump
// gave nothing, without a word. Its COP follows the circuit's temperature, and the user is told
// once (a case of an analysis tells nothing).
constexpr Integer kLoadCopWithoutPowersText = 9789;
void TakeTheLoadCopsUnits(PrimärEnergiUnits& unit) {
  unit.LoadBelowPowerWindow = false;
  unit.LoadCopWithoutPowers = unit.LoadModeHoldsCatalogueTemperatures(HeatCatalogue());
  if (!unit.LoadCopWithoutPowers || unit.LoadCopWithoutPowersTold || InSideRun()) return;
  unit.LoadCopWithoutPowersTold = true;
  MsgBox(Replace(popt().Language().Strings(kLoadCopWithoutPowersText), "%1", ShownUnitName(unit)), vbOKOnly + vbInformation);
}

// A pump whose COP follows the load and that gave no heat over the run while loads lay below its
// heating-circuit window read as powers: its window and rows are no powers of the building's
// loads (temperatures typed beside the catalogue's, 60 for its 65, are read as kW). It is told
// once, naming the pump and the window's lowest power (a case of an analysis tells nothing).
constexpr Integer kLoadBelowPowerWindowText = 9896;

// A cell below 0 is rounding in the units' sharing, not heat given back.
Single AccUncovered(Single v) { return v > 0.0f ? v : 0.0f; }

}  // namespace

void Primärenergi::PrepareClassWeights(Integer T, const FixedTable<Single, DayPart>& time, ClassWeights& w) const {
  CheckSubscript(T, kClassMin, kClassMax);
  w.time = time;
  const MonthShareTable& monthShare = climateTables().Kv_MonthShare;
  const EffectiveHoursTable& climateHours = runTables().Kv_EffectiveHours;
  // With operating periods a month weighs the climate's hours by the building's share of it.
  const bool periods = PeriodMode() > 0 && MonthShares(0, 0) < kAccFullYearShare;
  for (int m = 1; m <= 12; ++m) {
    const Single whole = monthShare.at(0, m, T);
    w.monthShare(m) = whole;
    for (int k = 1; k <= 3; ++k) w.kindShare(k, m) = whole;
    // Each day part by its own hours of the month, as the month results book the class: the
    // whole day's share for both gave the night's heat the day's months (the school's radiators
    // 4.6 in February beside the month's own 4.5, the year alike). The share above is the whole
    // day's, so each part takes its share in proportion to it; a month without hours of the
    // class books its share of 0 as before.
    for (int p = 1; p <= 2; ++p) {
      const Single hours = periods ? climateHours.at(p, T) * MonthShares(0, m) : time(p);
      w.byWholeDay(p, m) = hours;
      w.month(p, m) = whole > 0.0f ? hours * (monthShare.at(p, m, T) / whole) : hours;
    }
  }
}

void Primärenergi::BookIntoEnergy(Integer U, Integer K, const DemandMatrix& M, const ClassWeights& w) {
  CheckSubscript(U, 0, kMaxUnits);
  CheckSubscript(K, 0, 3);
  AccBookBlock(&EnergyTable(0, 0, K, U), M, w.time(1), w.time(2), {1.0f, 1.0f, 1.0f, 1.0f});
  // A month without hours of the class adds demand x weight x 0 to each cell: with no product
  // overflowing, a zero, which leaves the block as it is. Only this booking writes a month block
  // between the clearing of a run (or the copy of such a table) and its end, so none of its cells
  // is -0 (they start at +0 and only add) and its sums are those of its cells.
  const bool bounded = AccBoundedDemand(M);
  for (int m = 1; m <= 12; ++m) {
    const Single share[4] = {0.0f, w.kindShare(1, m), w.kindShare(2, m), w.kindShare(3, m)};
    if (bounded && share[1] == 0.0f && share[2] == 0.0f && share[3] == 0.0f && AccBounded(w.month(1, m)) &&
        AccBounded(w.month(2, m)))
      continue;
    AccBookBlock(&EnergyMonthTable(0, 0, K, U, m), M, w.month(1, m), w.month(2, m), share);
  }
}

const Primärenergi::ClassWeights& Primärenergi::MonthsOfUnit(const PrimärEnergiUnits& unit, Integer /*T*/,
                                                            const DemandMatrix& offered, const DemandMatrix& delivered,
                                                            ClassWeights& rest, ClassWeights& own) {
  if (unit.Heater_TypeNr != kAccSolarCollectorType) return rest;
  double made = 0.0, over = 0.0, hours = 0.0;
  for (int m = 1; m <= 12; ++m) {
    made += unit.CollectorGivenMonths[static_cast<std::size_t>(m - 1)];
    over += unit.CollectorSurplusMonths[static_cast<std::size_t>(m - 1)];
    hours += rest.monthShare(m);
  }
  if (!(made > 0.0)) return rest;
  // The collector's months are the whole day's: in its class every unit shares the months so, or
  // the day and the night of what it and the rest give would not add up to their year.
  rest.month = rest.byWholeDay;
  own = rest;
  for (int k = 1; k <= 3; ++k) {
    double before = 0.0, given = 0.0, kindHours = 0.0;
    for (int p = 1; p <= 2; ++p) {
      before += static_cast<double>(offered(p, k)) * rest.time(p);
      given += static_cast<double>(delivered(p, k)) * rest.time(p);
    }
    if (!(given > 0.0) || !(before > 0.0)) continue;
    for (int m = 1; m <= 12; ++m) kindHours += rest.kindShare(k, m);
    const double covered = std::min(1.0, given / before);
    for (int m = 1; m <= 12; ++m) {
      const double share = unit.CollectorGivenMonths[static_cast<std::size_t>(m - 1)] * kindHours / made;
      own.kindShare(k, m) = static_cast<Single>(share);
      // What is left has the months the demand had less those the collector took.
      if (covered < 1.0)
        rest.kindShare(k, m) = static_cast<Single>(std::max(0.0, (rest.kindShare(k, m) - covered * share) / (1.0 - covered)));
    }
  }
  if (over > 0.0)
    for (int m = 1; m <= 12; ++m)
      own.monthShare(m) = static_cast<Single>(unit.CollectorSurplusMonths[static_cast<std::size_t>(m - 1)] * hours / over);
  return own;
}

void Primärenergi::BookUncovered(const DemandMatrix& left, const ClassWeights& w, Integer T,
                                 const ElectricUnitsPower& units) {
  for (int p = 1; p <= 2; ++p) {
    Single power = 0.0f;
    for (int c = 1; c <= 3; ++c) {
      const Single v = AccUncovered(left(p, c));
      UncoveredHeatEnergy(p, c) += v * w.time(p);
      power += v;
      if (v != 0.0f)
        for (int m = 1; m <= 12; ++m) UncoveredHeatMonth(m) += v * w.month(p, m) * w.kindShare(c, m);
    }
    // A class-part without hours never happens: what it leaves is no power the backup needs.
    if (!(w.time(p) > 0.0f)) continue;
    if (power > UncoveredHeatPower(p)) UncoveredHeatPower(p) = power;
    if (power > UncoveredHeatPower(0)) UncoveredHeatPower(0) = power;
    // The electric units the class was offered to buy their fuel in the same hour as the backup.
    const Single electric = power + units.power[p];
    Single& booked = BoughtElectricPowerByClass.at(p, T);
    if (electric > booked) booked = electric;
  }
}

void Primärenergi::AddEnergyPerIndex(Integer Unit, Integer Kind, const DemandMatrix& M,
                                     const FixedTable<Single, DayPart>& Time, Integer T) {
  ClassWeights w;
  PrepareClassWeights(T, Time, w);
  BookIntoEnergy(Unit, Kind, M, w);
}

void Primärenergi::ClearClassHeatGen(Integer T) {
  // The supply's own units alone: nothing in a run writes another place's entries, and the run's
  // start zeroes what an earlier run, with more units, left in them. Unit runs fastest in the
  // first table, after part, consumer and quantity in the second.
  RunTables& run = runTables();
  const Integer n = std::clamp<Integer>(UnitNr, 0, kMaxUnits);
  for (int q = 1; q <= 12; ++q) std::fill_n(&run.KVI_HEATGEN(1, q, T), n, 0.0f);
  std::fill_n(&run.UnitHeatDetail(1, 1, 1, 1, T), 2 * 3 * 4 * n, 0.0f);
  // Only the current user day's entries: the other user day's stay for the power table.
  const Integer d = run.USERDAY_I;
  CheckSubscript(d, 1, 2);
  CheckSubscript(T, kClassMin, kClassMax);
  runHeatGenPower().ClearDayClass(d, T);
}

void Primärenergi::StartClass(Integer T, Single Fact, ClassWeights& w, bool book) {
  MaxPower_Electric_Acc.Fill(0.0f);
  Solarcell(1) = 0.0f;
  if (!book) return;
  PrepareClassWeights(T, AccClassTime(T, Fact), w);
  ClearClassHeatGen(T);
}

void Primärenergi::OfferToUnit(Integer u, PrimärEnergiUnits& unit, Integer T, DemandMatrix& need, ClassWeights& w,
                               bool book, DemandMatrix* deliveredOut, ClassWeights* givenOut) {
  DemandMatrix delivered{};
  DemandMatrix bought{};
  if (book) BookIntoEnergy(u, 1, need, w);
  const DemandMatrix offered = need;
  const Single surplusBefore = UnitSolarSurplus(0, 3, u);
  unit.CalcForTemp(this, T, need, delivered, bought, 0.0f, UnitSolarSurplus(0, 3, u));
  if (deliveredOut != nullptr) *deliveredOut = delivered;
  if (!book) return;
  ClassWeights own;
  if (givenOut != nullptr) *givenOut = w;
  const ClassWeights& given = MonthsOfUnit(unit, T, offered, delivered, w, own);
  if (givenOut != nullptr && &given == &own) *givenOut = own;
  // The surplus is a power over all the class's hours: its heat is weighted as the bookings are,
  // into the months the field made it in.
  if (const Single surplus = UnitSolarSurplus(0, 3, u) - surplusBefore; surplus > 0.0f) {
    SolarSurplusEnergy(0, u) += surplus * (given.time(1) + given.time(2));
    for (int m = 1; m <= 12; ++m)
      SolarSurplusEnergy(m, u) += surplus * (given.month(1, m) + given.month(2, m)) * given.monthShare(m);
  }

  // Added, not set: with zones a unit is offered the demand of every zone it serves.
  RunTables& run = runTables();
  HeatGenTable& heatGen = run.KVI_HEATGEN;
  UnitHeatDetailTable& detail = run.UnitHeatDetail;
  HeatGenPowerTable& power = runHeatGenPower();
  const Integer d = run.USERDAY_I;
  CheckSubscript(d, 1, 2);
  CheckSubscript(T, kClassMin, kClassMax);
  power.MarkWritten(d, T);
  for (int c = 1; c <= 3; ++c) {
    heatGen(u, c, T) += delivered(1, c);
    heatGen(u, c + 6, T) += delivered(2, c);
    heatGen(u, c + 3, T) += bought(1, c);
    heatGen(u, c + 9, T) += bought(2, c);
  }
  for (int p = 1; p <= 2; ++p) {
    for (int c = 1; c <= 3; ++c) {
      detail(p, c, 1, u, T) += delivered(p, c);
      power(d, u, c, p, T) += delivered(p, c);
      power(d, u, c + 3, p, T) += bought(p, c);
      detail(p, c, 2, u, T) += need(p, c);
      detail(p, c, 3, u, T) += bought(p, c);
      detail(p, c, 4, u, T) = detail(p, c, 1, u, T) / (detail(p, c, 3, u, T) + 1e-20f);
    }
  }
  BookIntoEnergy(u, 2, delivered, given);
  BookIntoEnergy(u, 3, bought, given);
}

void Primärenergi::BookZoneWater(Integer z, Integer u, const DemandMatrix& delivered, const ClassWeights& w) {
  CheckSubscript(z, 1, kMaxZones);
  CheckSubscript(u, 0, kMaxUnits);
  zoneWaterBooked_ = true;
  for (int m = 1; m <= 12; ++m)
    if (w.kindShare(3, m) != 0.0f)
      ZoneWaterMonth(m, z, u) +=
          (delivered(1, 3) * w.month(1, m) + delivered(2, 3) * w.month(2, m)) * w.kindShare(3, m);
}

void Primärenergi::OfferToZonesTogether(Integer u, PrimärEnergiUnits& unit, Integer T, DemandMatrix* need,
                                        const DemandMatrix* carried, Integer zones, ClassWeights* weights,
                                        bool book) {
  DemandMatrix offered = ZeroMatrix;
  Integer first = 0;
  for (Integer z = 1; z <= zones; ++z) {
    if (!(AccSumOf(carried[z]) > 0.0f)) continue;
    if (first == 0) first = z;
    ZonAdd_Mat(offered, offered, need[z]);
  }
  if (first == 0) return;
  const DemandMatrix whole = offered;
  DemandMatrix delivered{};
  // A unit with a power limit is no collector: it leaves each zone's months as they were.
  ClassWeights together = weights[first];
  OfferToUnit(u, unit, T, offered, together, book, &delivered);
  for (Integer z = 1; z <= zones; ++z) {
    if (!(AccSumOf(carried[z]) > 0.0f)) continue;
    const DemandMatrix mine = need[z];
    DemandMatrix water = ZeroMatrix;
    for (int k = 1; k <= 3; ++k) {
      // A store's day mean can move need into a part of day none was offered in: that part goes
      // by the zones' parts of the kind's day (10 hours day, 14 night, as the day mean weighs them).
      const Single kindDay = 10.0f * whole(1, k) + 14.0f * whole(2, k);
      for (int p = 1; p <= 2; ++p) {
        const Single share = whole(p, k) > 0.0f ? mine(p, k) / whole(p, k)
                             : kindDay > 0.0f   ? (10.0f * mine(1, k) + 14.0f * mine(2, k)) / kindDay
                             : z == first       ? 1.0f
                                                : 0.0f;
        need[z](p, k) = offered(p, k) * share;
        if (k == 3) water(p, 3) = delivered(p, 3) * share;
      }
    }
    // The zone's hot water, kept apart for a collector's store to read.
    if (book) BookZoneWater(z, u, water, weights[z]);
  }
}

void Primärenergi::AddEnergy(DemandMatrix& Demand, DemandMatrix& Spare, Integer T, Single& Remaining, Single& Extra,
                             Single Spare2, Single Spare3, Single Spare4, Single Fact, bool Book) {
  if (UseZone == 1)
    AddEnergy_Zone(Demand, Spare, T, Remaining, Extra, Spare2, Spare3, Spare4, Fact, Book);
  else
    AddEnergy_org(Demand, Spare, T, Remaining, Extra, Spare2, Spare3, Spare4, Fact, Book);
}

void Primärenergi::AddEnergy_org(DemandMatrix& Demand, DemandMatrix& /*Spare*/, Integer T, Single& Remaining,
                                 Single& /*Extra*/, Single, Single, Single, Single Fact, bool Book) {
  ClassWeights w;
  StartClass(T, Fact, w, Book);
  ElectricUnitsPower electricUnits;

  // A failing unit calculation reaches the caller: ending the class quietly would leave the later
  // units unserved and the demand uncounted.
  for (Integer u = 1; u <= UnitNr; ++u) {
    PrimärEnergiUnits& unit = Unit(u);
    if (unit.Use == 0) continue;
    if (unit.Heater_Nr == kAccSolarCellHeater) {
      for (int p = 0; p <= 2; ++p) MaxPower_Electric_Acc(p) += unit.SolCellEnergy.at(p, T);
      continue;
    }
    OfferToUnit(u, unit, T, Demand, w, Book);
    electricUnits.Add(unit, T);
    if (!(AccSumOf(Demand) > 0.0f)) break;
  }

  const Single left = AccSumOf(Demand);
  Remaining = left > 0.0f ? left : 0.0f;
  if (!Book) return;
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= 3; ++c) UncoveredHeatDemand(p, c) += Demand(p, c);
  BookUncovered(Demand, w, T, electricUnits);
}

void Primärenergi::AddEnergy_Zone(DemandMatrix& Demand, DemandMatrix& /*Spare*/, Integer T, Single& Remaining,
                                  Single& /*Extra*/, Single, Single, Single, Single Fact, bool Book) {
  ClassWeights w;
  StartClass(T, Fact, w, Book);

  const Integer zones = std::clamp<Integer>(ZoneNrOf, 0, kMaxZones);
  ElectricUnitsPower electricUnits;
  // Each zone's demand as the units before the current one left it. The units are visited in
  // priority order, each for every zone, so that a unit with a production of its own (a
  // collector) sees every zone's need before it gives any of it away.
  DemandMatrix carried[kMaxZones + 1];
  for (Integer z = 1; z <= zones; ++z) {
    carried[z] = ZeroMatrix;
    ZonPart_Mat(carried[z], carried[z], Demand, z);
  }
  DemandMatrix enabled[kMaxZones + 1];
  DemandMatrix notEnabled[kMaxZones + 1];
  // Each zone's months of its demand as the units before the current one left them.
  ClassWeights weights[kMaxZones + 1];
  for (Integer z = 1; z <= zones; ++z) weights[z] = w;
  for (Integer u = 1; u <= UnitNr; ++u) {
    PrimärEnergiUnits& unit = Unit(u);
    const bool offered = unit.Use != 0 && unit.Heater_Nr != kAccSolarCellHeater;
    // A collector's production is one for all the zones it serves: each zone may use the part
    // its need is of the zones' need together, so that none gets more than it needs and all of
    // them together no more than the sun gave.
    Single collectorNeed = 0.0f;
    Integer firstServed = 0;
    for (Integer z = 1; z <= zones; ++z) {
      ZonEnabled_Mat(enabled[z], notEnabled[z], carried[z], u, z);
      if (!offered || unit.Heater_TypeNr != kAccSolarCollectorType || !(AccSumOf(carried[z]) > 0.0f)) continue;
      collectorNeed += unit.CollectorNeed(enabled[z]);
      if (firstServed == 0 && AccSumOf(enabled[z]) > 0.0f) firstServed = z;
    }
    if (unit.Use != 0 && unit.Heater_Nr == kAccSolarCellHeater)
      // A solar-cell unit's electricity joins the class's pool once, however many zones reach it.
      for (int p = 0; p <= 2; ++p) MaxPower_Electric_Acc(p) += unit.SolCellEnergy.at(p, T);
    // A power limit is the unit's, not each zone's: such a unit meets the zones' need together.
    const bool together = offered && unit.HasPowerLimit();
    if (together) OfferToZonesTogether(u, unit, T, enabled, carried, zones, weights, Book);
    // A unit offered zone by zone has one power in the class, the zones' added: its peaks are
    // put back and raised by that sum once the zones are served.
    const PrimärEnergiUnits::RecordedPeaks peaks = offered && !together ? unit.Peaks() : PrimärEnergiUnits::RecordedPeaks{};
    ZonePowers zonePowers;
    for (Integer z = 1; z <= zones; ++z) {
      // What a unit leaves of the demand it is enabled for goes on to the next unit with what it
      // was not enabled for; only what the zone's last unit leaves is uncovered.
      if (!(AccSumOf(carried[z]) > 0.0f)) continue;
      if (offered && !together) {
        if (unit.Heater_TypeNr == kAccSolarCollectorType)
          unit.CollectorProductionShare = collectorNeed > 0.0f ? unit.CollectorNeed(enabled[z]) / collectorNeed
                                          : z == firstServed    ? 1.0f
                                                                : 0.0f;
        DemandMatrix delivered{};
        ClassWeights given;
        OfferToUnit(u, unit, T, enabled[z], weights[z], Book, &delivered, &given);
        if (Book) BookZoneWater(z, u, delivered, given);
        zonePowers.Add(unit, T);
      }
      ZonAdd_Mat(carried[z], enabled[z], notEnabled[z]);
    }
    if (zonePowers.zones > 1) {
      unit.RestorePeaks(peaks);
      unit.RecordClassPowers(T, zonePowers.offered, zonePowers.given, zonePowers.fuel);
    }
    if (together || zonePowers.zones > 0) electricUnits.Add(unit, T);
    unit.CollectorProductionShare = 1.0f;
  }

  Single left = 0.0f;
  DemandMatrix uncovered = ZeroMatrix;
  for (Integer z = 1; z <= zones; ++z) {
    for (int p = 1; p <= 2 && Book; ++p)
      for (int c = 1; c <= 3; ++c) {
        UncoveredHeatDemand(p, c) += carried[z](p, c);
        uncovered(p, c) += AccUncovered(carried[z](p, c));
      }
    left += AccSumOf(carried[z]);
  }
  Remaining = left > 0.0f ? left : 0.0f;
  if (Book) BookUncovered(uncovered, w, T, electricUnits);
}

void Primärenergi::TellLoadBelowPowerWindow() {
  for (Integer u = 1; u <= std::clamp<Integer>(UnitNr, 0, kMaxUnits); ++u) {
    if (!HasUnit(u)) continue;
    PrimärEnergiUnits& unit = Unit(u);
    if (unit.Heater_TypeNr != kAccHeatPumpType || unit.CopModeInUse() == 0 || !unit.LoadBelowPowerWindow) continue;
    if (!(EnergyTable(0, 0, 1, u) > 0.0f) || EnergyTable(0, 0, 2, u) > 0.0f) continue;
    if (unit.LoadBelowPowerWindowTold || InSideRun()) continue;
    unit.LoadBelowPowerWindowTold = true;
    const std::string text = Replace(Replace(popt().Language().Strings(kLoadBelowPowerWindowText), "%1", ShownUnitName(unit)),
                                     "%2", CStr(unit.HeatCircLowLimit));
    MsgBox(text, vbOKOnly + vbExclamation);
  }
}

void Primärenergi::ClearEnergy() {
  IncludeSolarcell = 0;
  // Cleared whatever the unit count: with no units the uncovered demand must not pile up over runs.
  UncoveredHeatDemand.Fill(0.0f);
  UncoveredHeatEnergy.Fill(0.0f);
  UncoveredHeatPower.Fill(0.0f);
  BoughtElectricPowerByClass.Fill(0.0f);
  UncoveredHeatMonth.Fill(0.0f);
  uncoveredKept_.demand.Fill(0.0f);
  uncoveredKept_.energy.Fill(0.0f);
  uncoveredKept_.power.Fill(0.0f);
  uncoveredKept_.electricByClass.Fill(0.0f);
  uncoveredKept_.month.Fill(0.0f);
  uncoveredKept_.solarSurplus.Fill(0.0f);
  uncoveredKept_.zoneWaterBooked = false;
  ClearZoneWater();
  for (Integer u = 1; u <= UnitNr; ++u) {
    if (!HasUnit(u)) Units(u) = std::make_shared<PrimärEnergiUnits>();
    PrimärEnergiUnits& unit = Unit(u);
    unit.MaxPower_Electric_Zero();
    unit.AcumulatedEnergy = 0.0f;
    for (int p = 0; p <= 2; ++p) {
      for (int c = 0; c <= 3; ++c) {
        UnitSolarSurplus(p, c, u) = 0.0f;
        if (p == 0 && c == 0)
          for (int m = 0; m <= 12; ++m) SolarSurplusEnergy(m, u) = 0.0f;
        for (int k = 0; k <= 3; ++k) {
          EnergyTable(p, c, k, u) = 0.0f;
          for (int m = 0; m <= 12; ++m) EnergyMonthTable(p, c, k, u, m) = 0.0f;
        }
      }
    }
    unit.PowerMaxZero();
    if (unit.Heater_TypeNr == kAccHeatPumpType) {
      TakeTheLoadCopsUnits(unit);
      unit.LimitedPowerTemp = unit.CompressorPowerLimit();
    }
    unit.Right();
  }
  // The places beyond the units up to the count the views show (NrOfUnits, which taking a unit
  // out leaves): this run writes none of them, and the readers that go by that count must find no
  // earlier run's energy. The places beyond both no reader reaches, so no run pays for them.
  const Integer last = std::clamp<Integer>(UnitNr, 0, kMaxUnits);
  if (const Integer shown = std::clamp<Integer>(NrOfUnits, 0, kMaxUnits); last < shown) {
    std::fill(&EnergyTable(0, 0, 0, last + 1), &EnergyTable(2, 3, 4, shown) + 1, 0.0f);
    for (int m = 0; m <= 12; ++m)
      std::fill(&EnergyMonthTable(0, 0, 0, last + 1, m), &EnergyMonthTable(2, 3, 3, shown, m) + 1, 0.0f);
  }
  Sufficient = true;
}

void Primärenergi::SetEnergy(const Primärenergi& Other) {
  NrOfUnits = 0;
  UncoveredHeatEnergy = Other.UncoveredHeatEnergy;
  UncoveredHeatPower = Other.UncoveredHeatPower;
  BoughtElectricPowerByClass = Other.BoughtElectricPowerByClass;
  UncoveredHeatMonth = Other.UncoveredHeatMonth;
  for (Integer u = 0; u <= kMaxUnits; ++u)
    for (Integer k = 1; k <= 3; ++k)
      for (Integer c = 0; c <= 3; ++c)
        for (Integer p = 0; p <= 2; ++p) {
          EnergyTable(p, c, k, u) = Other.Energy(p, c, k, u);
          for (Integer m = 0; m <= 12; ++m) EnergyMonthTable(p, c, k, u, m) = Other.EnergyMonth(p, c, k, u, m);
        }
}

void Primärenergi::AddArea(const Primärenergi& Other, Single Factor) {
  for (Integer p = 0; p <= 2; ++p) {
    for (Integer c = 0; c <= 3; ++c) UncoveredHeatEnergy(p, c) += Factor * Other.UncoveredHeatEnergy(p, c);
    UncoveredHeatPower(p) += Factor * Other.UncoveredHeatPower(p);
    for (Integer T = kClassMin; T <= kClassMax; ++T)
      BoughtElectricPowerByClass.at(p, T) += Factor * Other.BoughtElectricPowerByClass.at(p, T);
  }
  for (int m = 1; m <= 12; ++m) UncoveredHeatMonth(m) += Factor * Other.UncoveredHeatMonth(m);
  for (Integer u = 0; u <= kMaxUnits; ++u)
    for (Integer k = 1; k <= 3; ++k)
      for (Integer c = 0; c <= 3; ++c)
        for (Integer p = 0; p <= 2; ++p) {
          EnergyTable(p, c, k, u) += Factor * Other.Energy(p, c, k, u);
          for (Integer m = 0; m <= 12; ++m) EnergyMonthTable(p, c, k, u, m) += Factor * Other.EnergyMonth(p, c, k, u, m);
        }
}

void Primärenergi::AddTime(const Primärenergi& Other, Single Factor) { AddArea(Other, Factor); }

void Primärenergi::KeepUserDayOneSums() {
  uncoveredKept_.demand = UncoveredHeatDemand;
  uncoveredKept_.energy = UncoveredHeatEnergy;
  uncoveredKept_.power = UncoveredHeatPower;
  uncoveredKept_.electricByClass = BoughtElectricPowerByClass;
  uncoveredKept_.month = UncoveredHeatMonth;
  uncoveredKept_.solarSurplus = SolarSurplusEnergy;
  uncoveredKept_.zoneWaterBooked = zoneWaterBooked_;
  if (zoneWaterBooked_) uncoveredKept_.zoneWater = ZoneWaterMonth;
}

void Primärenergi::RestoreUserDayOneSums() {
  UncoveredHeatDemand = uncoveredKept_.demand;
  UncoveredHeatEnergy = uncoveredKept_.energy;
  UncoveredHeatPower = uncoveredKept_.power;
  BoughtElectricPowerByClass = uncoveredKept_.electricByClass;
  UncoveredHeatMonth = uncoveredKept_.month;
  SolarSurplusEnergy = uncoveredKept_.solarSurplus;
  if (uncoveredKept_.zoneWaterBooked) {
    ZoneWaterMonth = uncoveredKept_.zoneWater;
    zoneWaterBooked_ = true;
  } else {
    ClearZoneWater();
  }
}

void Primärenergi::ClearZoneWater() {
  if (!zoneWaterBooked_) return;
  ZoneWaterMonth.Fill(0.0f);
  zoneWaterBooked_ = false;
}

}  // namespace qn7
