// The unit record of a production unit (inside the heat-supply record and in the unit files of
// the supply dialogs) and the unit's heat-plant text file.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_plant_file.h"
#include "model/supply/production_unit.h"
#include "model/supply/unit_beside_record.h"
#include "runtime/convert.h"
#include "settings/binary_primitives.h"
#include "settings/program_settings.h"
#include "settings/refused_file_text.h"
#include "settings/settings_state.h"
#include "settings/typed_binary_values.h"

namespace qn7 {

namespace {

// Versions that added fields to the unit record.
constexpr Long kUseHorisontSince = 200800;
constexpr Long kFuelCO2Since = 201201;
constexpr Long kSourcePowerSince = 201206;
constexpr Long kSolarCellUseSince = 201606;
constexpr Long kAdvancedCOPSince = 201619;
constexpr Long kCompressorPowerSince = 201620;

// One field of the record read, through FileBinaryValue with its direction.
struct RecordIo {
  int fileNumber;
  std::string_view direction;
  void operator()(Integer& v) const { Field(v); }
  void operator()(Single& v) const { Field(v); }
  void operator()(bool& v) const { Field(v); }
  void operator()(std::string& v) const { Field(v); }

 private:
  template <class T>
  void Field(T& v) const {
    FileBinaryValue(fileNumber, direction, ValueRef(v));
  }
};

// The record written: its values wait and go to the file a stretch at a time, the bytes
// FileBinaryValue writes for each; what writes by another road first sends what waits.
struct RecordWriter {
  HeldFields& held;
  void operator()(Integer& v) const { held.Add(v); }
  void operator()(Single& v) const { held.Add(v); }
  void operator()(bool& v) const { held.Add(v ? kTrue16 : kFalse16); }
  void operator()(std::string& v) const { held.AddText(v); }
};

template <class Table, class Io>
void RecordRange(Table& table, Long first, Long last, const Io& io) {
  for (Long i = first; i <= last; ++i) io(table.at(i));
}

// A table that the unit's copies share (its texts) is read, not made the unit's own, to be saved.
template <class Io>
bool OnlyReadsTheRecord(const Io& io) {
  if constexpr (std::is_same_v<Io, RecordWriter>) {
    return true;
  } else {
    return io.direction == "Save";
  }
}

template <class Table, class Io>
void RecordRange(CopiedOnWriteTable<Table>& table, Long first, Long last, const Io& io) {
  if (OnlyReadsTheRecord(io)) {
    for (Long i = first; i <= last; ++i) {
      auto value = std::as_const(table).at(i);
      io(value);
    }
    return;
  }
  for (Long i = first; i <= last; ++i) io(table.at(i));
}

// Items 1 to 48 of the record, the price and fuel records through the callbacks.
template <class U, class Io, class PriceRecord, class FuelRecord>
void RecordHead(U& u, const Io& io, const PriceRecord& price, const FuelRecord& fuel) {
  io(u.Name);
  io(u.ID), io(u.TypeNr);
  io(u.BrineLowLimit), io(u.BrineHighLimit), io(u.HeatCircLowLimit), io(u.HeatCircHighLimit);
  io(u.BrineLow), io(u.BrineHigh), io(u.HeatCircLow), io(u.HeatCircHigh);
  io(u.COPBrineHighHeatCircHigh), io(u.COPBrineLowHeatCircHigh), io(u.COPBrineHighHeatCircLow);
  io(u.COPBrineLowHeatCircLow), io(u.BrineTemp);
  io(u.OutdoorTempMin), io(u.OutdoorTempMax), io(u.OutdoorTempLow), io(u.OutdoorTempHigh);
  RecordRange(u.HeatCircTemp, 1, 3, io);
  RecordRange(u.SysTempHeatCircLow, 1, 3, io);
  RecordRange(u.SysTempHeatCircHigh, 1, 3, io);
  io(u.SysTempBrineHigh), io(u.SysTempBrineLow);
  RecordRange(u.COPres, 1, 3, io);
  for (Integer k = 1; k <= 3; ++k) io(u.COPResAll.at(1, k)), io(u.COPResAll.at(2, k));
  io(u.HeatCircTempMaxCOPRes), io(u.HeatCircTempMinCOPRes);
  io(u.FuelsMenyNr), io(u.FuelNr), io(u.SortNr);
  io(u.Sort);
  io(u.OptionsMenyNr), io(u.IStartOptions), io(u.IStopOptions), io(u.NrOfOptions);
  // A count is written or read just before its table, so the table runs to the count in force.
  RecordRange(u.OptionData, -3, u.NrOfOptions, io);
  io(u.OptionVALUE), io(u.COPMenyNr), io(u.IStartCOP), io(u.IStopCOP), io(u.NrOfCOP);
  RecordRange(u.COPData, -3, u.NrOfCOP, io);
  io(u.COPVALUE), io(u.SysTempMenyNr), io(u.SysTempNr), io(u.IStartSysTemp), io(u.IStopSysTemp);
  io(u.NrOfSysTemp);
  RecordRange(u.SysTempData, -3, u.NrOfSysTemp, io);
  io(u.SysTempVALUE), io(u.ShowAllSort), io(u.UseEnergy);
  io(u.Energy), io(u.Advance), io(u.Efficiency), io(u.AckTank), io(u.Limited), io(u.LimitedPower);
  io(u.LimitedPowerTemp), io(u.LimitedPowerType), io(u.LimitedPowerTypeData), io(u.CapitalCost);
  io(u.LifeTime);
  price();
  io(u.Heater_Nr), io(u.Heater_FuelNr), io(u.Heater_TypeNr), io(u.TestFlag);
  io(u.SolarEfficiencyDiffuse), io(u.SolarEfficiencyDirect), io(u.SolarMediaTemp), io(u.SolarUValue);
  io(u.SolarMediaMass), io(u.SolarOptimation), io(u.SolarArea);
  io(u.SolarDirection), io(u.SolarInClin), io(u.SolarVariation), io(u.SolarModes);
  io(u.SolarOutTempLowLimit);
  io(u.UseOwnHeater), io(u.UseOwnFuel), io(u.UseOwnSort), io(u.Use), io(u.UseDispName);
  io(u.DispName);
  io(u.Complexity);
  for (Integer k = 1; k <= 3; ++k) io(u.Prior.at(1, k)), io(u.Prior.at(2, k)), io(u.Prior.at(3, k));
  io(u.PowerType), io(u.EffiType), io(u.MaxPowerCH), io(u.MaxPower), io(u.MaxXPower), io(u.MinPowerCH);
  io(u.MinPower), io(u.MaxPowerTempCH), io(u.MinPowerTempCH), io(u.MaxEffiCH), io(u.MaxEffi);
  io(u.MinEffiCH), io(u.MinEffi), io(u.MaxEffiTempCH), io(u.MinEffiTempCH), io(u.SPower), io(u.SEffi);
  io(u.NrOfSetPointP);
  RecordRange(u.TempP, 1, u.NrOfSetPointP, io);
  RecordRange(u.TempPR, -5, u.NrOfSetPointP + 5, io);
  io(u.NrOfSetPointE);
  RecordRange(u.TempE, 1, u.NrOfSetPointE, io);
  RecordRange(u.TempER, -5, u.NrOfSetPointE + 5, io);
  io(u.NrOfSetPointV);
  RecordRange(u.TempV, 1, u.NrOfSetPointV, io);
  io(u.NrOfSetPointPW);
  RecordRange(u.POwer, 1, u.NrOfSetPointPW, io);
  RecordRange(u.POwerR, -5, u.NrOfSetPointPW + 5, io);
  io(u.NrOfSetPointEf);
  RecordRange(u.Effi, 1, u.NrOfSetPointEf, io);
  RecordRange(u.Effir, -5, u.NrOfSetPointEf + 5, io);
  io(u.MaxTempP), io(u.MaxTempE), io(u.MinTempP), io(u.MinTempE);
  io(u.MaxTempPP), io(u.MaxTempEE), io(u.MinTempPP), io(u.MinTempEE);
  io(u.HighPointOfPowerCurve), io(u.LowPointOfPowerCurve), io(u.NrPointsOfPowerCurve);
  io(u.HighPointOfEffiCurve), io(u.LowPointOfEffiCurve), io(u.NrPointsOfEffiCurve);
  io(u.AcumulatedEnergyLimit), io(u.AcumulatedEnergy), io(u.InclinationPart2), io(u.InclinationPart3);
  io(u.InclinationFak5s), io(u.InclinationWork), io(u.DirectionWork);
  io(u.ReadMax);
  RecordRange(u.ReadM, 0, u.ReadMax, io);
  io(u.DispName), io(u.DPSt), io(u.NDPSt);
  // The first lines of ReadM a second time: a reader ends with these.
  io(u.PreTextNr);
  RecordRange(u.ReadM, 0, u.PreTextNr, io);
  RecordRange(u.PreText, 0, u.PreTextNr, io);
  RecordRange(u.PostText, 0, u.PreTextNr, io);
  for (Integer d = 0; d <= 3; ++d) {
    for (Integer p = 0; p <= 2; ++p) {
      io(u.HeatPartKind.at(p, d)), io(u.ReserveTableA.at(p, d)), io(u.ReserveTableB.at(p, d));
      io(u.ReserveRowA.at(p)), io(u.ReserveRowB.at(p)), io(u.ReserveRowC.at(p));
      io(u.PowerMax.at(1, p, d)), io(u.PowerMax.at(2, p, d)), io(u.PowerMax.at(3, p, d));
    }
  }
  RecordRange(u.ReserveFlags, 0, 2, io);
  io(u.UMinDt), io(u.NoLoEff);
  fuel();
  RecordRange(u.StorageTankVolume, -3, 3, io);
  RecordRange(u.DtSet, -2, 3, io);
  io(u.MaxTempHP), io(u.DeadTime), io(u.Connect);
  RecordRange(u.DayAcc, 1, 3, io);
}

template <class U, class Io>
void SourcePowerFields(U& u, const Io& io) {
  io(u.LimetedSourcePower), io(u.LimetedSourcePowerValue_v), io(u.LimetedSourcePowerValue_s);
  io(u.EfficencyMode);
}

template <class U, class Io>
void SolarCellUseFields(U& u, const Io& io) {
  io(u.Solceller_Export), io(u.Solceller_YearAcumulate), io(u.Solceller_UseForLight_U);
  io(u.Solceller_UseForLight_B), io(u.Solceller_UseForAux_U), io(u.Solceller_UseForAux_B);
  io(u.Solceller_UseForExtra_U), io(u.Solceller_UseForExtra_B);
  for (Integer n = 0; n <= kMaxUnits; ++n) {
    io(u.Solceller_UseForRad.at(n)), io(u.Solceller_UseForVent.at(n)), io(u.Solceller_UseForHotWater.at(n));
  }
  io(u.Solceller_UseForCool_A), io(u.Solceller_UseForCool_W), io(u.Solceller_UseForFan);
  io(u.Solceller_UseAllHeater);
}

// What a record of an older version leaves out gets the values those versions meant.
void ApplyOlderVersionDefaults(PrimärEnergiUnits& u, Long version) {
  const PrimEnergyData& catalogue = HeatCatalogue();
  if (version < kUseHorisontSince) u.UseHorisont = 0;
  if (version < kFuelCO2Since) {
    u.FuelNr = catalogue.Heaters.Unit(catalogue.Heaters.StandardNr).FuelsMenyNr();
    u.FuelCO2 = catalogue.Fuels.Unit(2).FuelsCO2();
    u.Solceller_Export = 0;
  }
  if (version < kSourcePowerSince) {
    u.LimetedSourcePower = 0;
    u.FuelCO2 = catalogue.Fuels.Unit(2).FuelsCO2();
    u.LimetedSourcePowerValue_v = 0.0f;
    u.LimetedSourcePowerValue_s = 0.0f;
    u.LimetedSourceHeatPowerValue_Def_n.at(1, 3) = kNoLimit;
    u.LimetedSourceHeatPowerValue_Def_n.at(1, 4) = kNoLimit;
    u.EfficencyMode = 0;
  }
  u.LimetedSourceHeatPowerValue_Def_n.at(1, 1) = -10.0f;
  u.LimetedSourceHeatPowerValue_Def_n.at(1, 2) = 10.0f;
  for (Integer e = 1; e <= 4; ++e)
    u.LimetedSourceHeatPowerValue_Def_n.at(2, e) = u.LimetedSourceHeatPowerValue_Def_n.at(1, e);
  if (version < kAdvancedCOPSince) {
    constexpr Single kStart[8] = {4, 55, 5, 4, 55, 5, 35, 35};
    for (Integer i = 1; i <= 8; ++i) u.AdvancedCOP.at(i) = kStart[i - 1];
  }
  if (version < kCompressorPowerSince) u.CompressorPower = 1;
  // Before system-temperature sets, a heater without one ran on these temperatures.
  if (version <= kAdvancedCOPSince && catalogue.Heaters.Unit(u.Heater_Nr).HeatersSysTemp() == 0) {
    if (u.OutdoorTempLow == 0) u.OutdoorTempLow = -20.0f;
    if (u.OutdoorTempHigh == 0) u.OutdoorTempHigh = 20.0f;
    constexpr Single kLow[3] = {50, 50, 60};
    constexpr Single kHigh[3] = {20, 20, 60};
    for (Integer k = 1; k <= 3; ++k) {
      if (u.SysTempHeatCircLow.at(k) == 0) u.SysTempHeatCircLow.at(k) = kLow[k - 1];
      if (u.SysTempHeatCircHigh.at(k) == 0) u.SysTempHeatCircHigh.at(k) = kHigh[k - 1];
    }
  }
}

// What the record does not hold is the catalogue's for the unit's heater, as choosing the heater
// set it: the uses it serves (a solar collector the hot water alone, solar cells no heat) and a
// collector's circulation pump. A unit read gets these from its heater, not from the unit that
// held its place before; a heater the catalogue lacks serves every use, as a new unit does.
// `Values` is the unit or the heater's values apart (HeaterGiven).
template <class Values>
void TakeFromTheHeater(Integer heaterNr, Integer copMenyNr, Values& u) {
  const PrimEnergyData& catalogue = HeatCatalogue();
  const PrimEnergyDataUnitBlockUnit* heater = catalogue.Heaters.Find(heaterNr);
  u.DoRad = heater != nullptr ? heater->DoRad : 1;
  u.DoVent = heater != nullptr ? heater->DoVent : 1;
  u.DoWater = heater != nullptr ? heater->DoWater : 1;
  u.DoEl = heater != nullptr ? heater->DoEl : 0;
  // The catalogue's COP entries of the solar collectors.
  if (copMenyNr != 5 && copMenyNr != 7) return;
  if (const PrimEnergyDataUnitBlockUnit* entry = catalogue.COPs.Find(copMenyNr)) {
    entry->ReadParam("SolarCirkPumpCap", u.SolarCirkPumpCap);
    entry->ReadParam("SolarCirkPumpEff", u.SolarCirkPumpEff);
  }
}

// The values a unit's heater gives it, without a unit to hold them.
struct HeaterGiven {
  Integer DoRad = 1;
  Integer DoVent = 1;
  Integer DoWater = 1;
  Integer DoEl = 0;
  Single SolarCirkPumpCap = 0.0f;
  Single SolarCirkPumpEff = 1.0f;
};

void TakeWhatTheRecordLacksFromItsHeater(PrimärEnergiUnits& u) { TakeFromTheHeater(u.Heater_Nr, u.COPMenyNr, u); }

// A new unit's values beside the record depend on nothing: one new unit gives them to every
// read and comparison, where making one each time cost a whole unit's tables.
const PrimärEnergiUnits& NewUnit() {
  static const std::unique_ptr<const PrimärEnergiUnits> unit = std::make_unique<const PrimärEnergiUnits>();
  return *unit;
}

// The values beside the record, in the order a file holds them.
using Units = PrimärEnergiUnits;
constexpr Integer Units::* kBesideIntegers[] = {
    &Units::DoRad,           &Units::DoVent,           &Units::DoWater,
    &Units::DoEl,            &Units::NoLimitSolarCell, &Units::LimetedPowerOfAir,
    &Units::DayTimeControlPatternNr, &Units::DayTimeControlWorkdayHollydayDiff,
};
// The uses served are flags the calculation adds up: nothing else is one.
constexpr std::size_t kBesideFlags = 4;
static_assert(kBesideIntegers[0] == &Units::DoRad && kBesideIntegers[1] == &Units::DoVent &&
              kBesideIntegers[2] == &Units::DoWater && kBesideIntegers[3] == &Units::DoEl);
constexpr Single Units::* kBesideSingles[] = {
    &Units::SolarCirkPumpCap,
    &Units::SolarCirkPumpEff,
    &Units::LimetedSourceHeatPowerValue_V,
    &Units::LimetedSourceHeatPowerValue_S,
    &Units::LimetedSourcePower_AirFlowPart,
    &Units::LimetedSourcePower_ExhaustTemp,
    &Units::DayTimeControlWorkday_Usage,
    &Units::DayTimeControlHollyday_Usage,
};
// The first singles are the collector's pump, which the heater gives.
constexpr std::size_t kBesideSinglesFromHeater = 2;
static_assert(kBesideSingles[0] == &Units::SolarCirkPumpCap && kBesideSingles[1] == &Units::SolarCirkPumpEff);
static_assert(kBesideRecordBytes == std::size(kBesideIntegers) * sizeof(Integer) +
                                        (std::size(kBesideSingles) + 12) * sizeof(Single));

bool SameSingle(Single a, Single b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

void CopyWhatTheRecordLacks(PrimärEnergiUnits& to, const PrimärEnergiUnits& from) {
  for (const auto field : kBesideIntegers) to.*field = from.*field;
  for (const auto field : kBesideSingles) to.*field = from.*field;
  to.MontUsage = from.MontUsage;
}

namespace {

// What the record alone gives a unit read from it: a new unit's values, then its heater's; never
// those of the unit that held its place before.
void TakeWhatTheRecordAloneGives(PrimärEnergiUnits& u) {
  CopyWhatTheRecordLacks(u, NewUnit());
  TakeWhatTheRecordLacksFromItsHeater(u);
}

}  // namespace

bool HoldsMoreThanItsRecord(const PrimärEnergiUnits& u) {
  // What TakeWhatTheRecordAloneGives would give the unit: its heater's values over a new unit's.
  const PrimärEnergiUnits& fresh = NewUnit();
  HeaterGiven heater;
  heater.SolarCirkPumpCap = fresh.SolarCirkPumpCap;
  heater.SolarCirkPumpEff = fresh.SolarCirkPumpEff;
  TakeFromTheHeater(u.Heater_Nr, u.COPMenyNr, heater);
  if (u.DoRad != heater.DoRad || u.DoVent != heater.DoVent || u.DoWater != heater.DoWater || u.DoEl != heater.DoEl)
    return true;
  if (!SameSingle(u.SolarCirkPumpCap, heater.SolarCirkPumpCap) || !SameSingle(u.SolarCirkPumpEff, heater.SolarCirkPumpEff))
    return true;
  for (std::size_t i = kBesideFlags; i < std::size(kBesideIntegers); ++i)
    if (u.*kBesideIntegers[i] != fresh.*kBesideIntegers[i]) return true;
  for (std::size_t i = kBesideSinglesFromHeater; i < std::size(kBesideSingles); ++i)
    if (!SameSingle(u.*kBesideSingles[i], fresh.*kBesideSingles[i])) return true;
  for (Integer m = 1; m <= 12; ++m)
    if (!SameSingle(u.MontUsage.at(m), fresh.MontUsage.at(m))) return true;
  return false;
}

namespace {

void PutWhatTheRecordLacks(int fileNumber, const PrimärEnergiUnits& u) {
  for (const auto field : kBesideIntegers) Put(fileNumber, u.*field);
  for (const auto field : kBesideSingles) Put(fileNumber, u.*field);
  for (Integer m = 1; m <= 12; ++m) Put(fileNumber, u.MontUsage.at(m));
}

// Reads kBesideRecordBytes into `u`; false (and `u` as it was) when a value is outside what the
// windows can set.
bool GetWhatTheRecordLacks(int fileNumber, PrimärEnergiUnits& u) {
  Integer integers[std::size(kBesideIntegers)] = {};
  Single singles[std::size(kBesideSingles) + 12] = {};
  for (Integer& v : integers) Get(fileNumber, v);
  for (Single& v : singles) Get(fileNumber, v);
  for (std::size_t i = 0; i < kBesideFlags; ++i)
    if (integers[i] != 0 && integers[i] != 1) return false;
  for (const Single v : singles)
    if (!std::isfinite(v)) return false;
  for (std::size_t i = 0; i < std::size(kBesideIntegers); ++i) u.*kBesideIntegers[i] = integers[i];
  for (std::size_t i = 0; i < std::size(kBesideSingles); ++i) u.*kBesideSingles[i] = singles[i];
  for (Integer m = 1; m <= 12; ++m) u.MontUsage.at(m) = singles[std::size(kBesideSingles) + static_cast<std::size_t>(m) - 1];
  return true;
}

// The count and the bytes of one unit in front of the units' values.
constexpr Long kUnitsBesideHead = 4;

}  // namespace

std::span<PrimärEnergiUnits* const> UnitsInPlaces(const FixedTable<std::shared_ptr<PrimärEnergiUnits>, UnitPlace>& places,
                                                  Integer count, std::array<PrimärEnergiUnits*, kMaxUnits>& all) {
  const Integer n = std::clamp<Integer>(count, 0, kMaxUnits);
  for (Integer u = 1; u <= n; ++u) all.at(static_cast<std::size_t>(u - 1)) = places.at(u).get();
  return std::span(all).first(static_cast<std::size_t>(n));
}

void PutUnitsBesideRecords(int fileNumber, std::span<PrimärEnergiUnits* const> units) {
  Put(fileNumber, static_cast<Integer>(units.size()));
  Put(fileNumber, static_cast<Integer>(kBesideRecordBytes));
  for (const PrimärEnergiUnits* u : units) {
    if (u == nullptr) Raise(Err::ObjectNotSet);
    PutWhatTheRecordLacks(fileNumber, *u);
  }
}

bool GetUnitsBesideRecords(int fileNumber, Long length, std::span<PrimärEnergiUnits* const> units) {
  if (length < kUnitsBesideHead) return false;
  Integer count = 0, bytes = 0;
  Get(fileNumber, count);
  Get(fileNumber, bytes);
  if (count != static_cast<Long>(units.size()) || bytes < kBesideRecordBytes) return false;
  if (length - kUnitsBesideHead < static_cast<Long>(count) * bytes) return false;
  for (PrimärEnergiUnits* u : units) {
    const Long at = Seek(fileNumber);
    if (u == nullptr || !GetWhatTheRecordLacks(fileNumber, *u)) return false;
    Seek(fileNumber, at + bytes);
  }
  return true;
}

Integer PrimärEnergiUnits::FileIt(int FileNr, std::string_view Direction, Single /*ProgramVersion*/, Long FileVersion) {
  const bool reading = Direction == "Read";
  if (!reading && Direction != "Save") Raise(Err::InvalidCall);
  const auto tail = [&](PrimärEnergiUnits& u, const auto& io) {
    if (!reading || FileVersion >= kUseHorisontSince) io(u.UseHorisont);
    if (FileVersion >= kFuelCO2Since) io(u.FuelCO2), io(u.Solceller_Export), io(u.Solceller_Export);
    if (FileVersion >= kSourcePowerSince) SourcePowerFields(u, io);
    if (!reading || FileVersion >= kSolarCellUseSince) SolarCellUseFields(u, io);
    if (FileVersion >= kAdvancedCOPSince) RecordRange(u.AdvancedCOP, 1, 8, io);
    if (FileVersion >= kCompressorPowerSince) io(u.CompressorPower);
  };

  if (!reading) {
    HeldFields held(FileNr);
    const RecordWriter out{held};
    RecordHead(
        *this, out,
        [&] {
          held.Send();
          Price.FileIt(FileNr, Direction);
        },
        [&] {
          held.Send();
          Fuel.FileIt(FileNr, Direction);
        });
    tail(*this, out);
    held.Send();
    return 0;
  }
  // Read into a copy, so that a damaged or cut record leaves this unit as it was.
  const RecordIo io{FileNr, Direction};
  PrimärEnergiUnits read(*this);
  RecordHead(
      read, io, [&] { read.Price.FileIt(FileNr, Direction); }, [&] { read.Fuel.FileIt(FileNr, Direction); });
  tail(read, io);
  if (Eof(FileNr)) Raise(Err::InputPastEndOfFile);
  ApplyOlderVersionDefaults(read, FileVersion);
  // The fuel record's own number is checked as it is read; this one chooses the catalogue row.
  RequireCatalogueFuel(read.FuelNr);
  TakeWhatTheRecordAloneGives(read);
  *this = std::move(read);
  return 0;
}

std::optional<std::string> PrimärEnergiUnits::RecordBytes() const {
  // Every field a version added, whatever version the program writes at the moment.
  const Long version = kCompressorPowerSince;
  // FileIt takes its unit for both directions; a copy keeps this one untouched.
  PrimärEnergiUnits written(*this);
  return HeatPlantScratchWrite(
      [&](int fileNumber) { written.FileIt(fileNumber, "Save", static_cast<Single>(version), version); });
}

namespace {

// The version the unit record of a heat-plant file is written with, and the oldest one it is
// read from.
constexpr Long kHeatPlantRecordVersion = 201705;
constexpr Long kOldestHeatPlantRecord = 199500;

// A value line of the heat-plant file; a line end in the value would start a line of its own.
std::string HeatPlantLine(std::string_view key, std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return std::string(key) + "=" + value;
}

}  // namespace

Integer PrimärEnergiUnits::SaveLong(const std::string& FileName) {
  // The lines of the file last read and its decimal signs are that file's, not settings of the
  // unit; the reader sets them anew.
  PrimärEnergiUnits stored(*this);
  stored.ReadM = decltype(stored.ReadM){};
  stored.ReadMax = 0;
  stored.DPSt.clear();
  stored.NDPSt.clear();
  const std::optional<std::string> record = HeatPlantScratchWrite([&](int fileNumber) {
    const Long version = kHeatPlantRecordVersion;
    Put(fileNumber, version);
    stored.FileIt(fileNumber, "Save", static_cast<Single>(version), version);
  });
  if (!record) return 1;
  const std::string id = CStr(ID);
  std::vector<std::string> lines = {HeatPlantLine("Id", id), HeatPlantLine("Name", Name), HeatPlantLine("Nr", id),
                                    HeatPlantLine(kHeatPlantRecordKey, HeatPlantHex(*record))};
  if (HoldsMoreThanItsRecord(stored)) {
    PrimärEnergiUnits* const units[] = {&stored};
    const std::optional<std::string> beside =
        HeatPlantScratchWrite([&](int fileNumber) { PutUnitsBesideRecords(fileNumber, units); });
    if (!beside) return 1;
    lines.push_back(HeatPlantLine(kHeatPlantBesideKey, HeatPlantHex(*beside)));
  }
  return WriteHeatPlantFile(FileName, lines) ? 0 : 1;
}

namespace {

// What a heat-plant file gives a unit, gathered before anything of the unit changes.
struct HeatPlantRead {
  decltype(PrimärEnergiUnits::ReadM) lines;
  Integer readMax = 0;
  bool isHeatPlant = false;
};

bool ReadHeatPlant(const std::string& fileName, const PrimärEnergiUnits& unit, HeatPlantRead& out) {
  const auto lines = ReadHeatPlantLines(fileName);
  if (!lines) return false;
  out.lines = unit.ReadM;
  for (std::size_t i = 0; i < lines->size(); ++i) out.lines.at(static_cast<Long>(i + 1)) = (*lines)[i];
  out.readMax = static_cast<Integer>(lines->size() + 1);
  // The place after the last line belongs to this file too: nothing of an earlier file may stay there.
  if (out.readMax <= PrimärEnergiUnits::kMaxReadLines) out.lines.at(out.readMax).clear();
  out.isHeatPlant = out.lines.at(1) == kHeatPlantHeader;
  return true;
}

void TakeLines(PrimärEnergiUnits& unit, HeatPlantRead& read) {
  unit.ReadM = std::move(read.lines);
  unit.ReadMax = read.readMax;
  unit.DPSt = SystemDecimalSign();
  unit.NDPSt = OtherDecimalSign(unit.DPSt);
}

std::span<const std::string> LinesOf(const HeatPlantRead& read) {
  return {read.lines.cells().data(), read.lines.cells().size()};
}

}  // namespace

std::string PrimärEnergiUnits::LoadName(const std::string& FileName) {
  HeatPlantRead read;
  if (!ReadHeatPlant(FileName, *this, read)) return {};
  Integer id = ID;
  std::string name = Name;
  if (read.isHeatPlant) {
    try {
      Integer pos = 1;
      HeatPlantFindValue(LinesOf(read), read.readMax, pos, "Id", ValueRef(id));
      HeatPlantFindValue(LinesOf(read), read.readMax, pos, "Name", ValueRef(name));
    } catch (const RuntimeError&) {
      return {};
    }
  }
  TakeLines(*this, read);
  if (!read.isHeatPlant) return {};
  ID = id;
  Name = std::move(name);
  return Name;
}

namespace {

// The bytes of the file's hexadecimal line for `key`, nullopt for a line that is no such text;
// false without the line.
bool HexLineBytes(const HeatPlantRead& read, const char* key, std::optional<std::string>& bytes) {
  std::string hex;
  Integer pos = 1;
  HeatPlantFindValue(LinesOf(read), read.readMax, pos, key, ValueRef(hex));
  if (pos == 1) return false;
  bytes = HeatPlantHexBytes(hex);
  return true;
}

// The values beside the record of the file's line for them read into `unit`: true with no such
// line (a file of an older writer, or of a unit its record gives back whole).
bool ReadHeatPlantBeside(const HeatPlantRead& read, PrimärEnergiUnits& unit) {
  std::optional<std::string> bytes;
  if (!HexLineBytes(read, kHeatPlantBesideKey, bytes)) return true;
  if (!bytes) return false;
  PrimärEnergiUnits* const units[] = {&unit};
  return HeatPlantScratchRead(*bytes, [&](int fileNumber) {
    if (!GetUnitsBesideRecords(fileNumber, static_cast<Long>(bytes->size()), units)) Raise(Err::TypeMismatch);
  });
}

// The unit record of the file's record line read into `unit`: true with no such line (a file
// of the header and keys alone), false for a record that is damaged or cut short; one naming a
// fuel outside the catalogue gives `refusal` the message.
bool ReadHeatPlantRecord(const HeatPlantRead& read, PrimärEnergiUnits& unit, const std::string& fileName,
                         std::string* refusal) {
  std::optional<std::string> bytes;
  if (!HexLineBytes(read, kHeatPlantRecordKey, bytes)) return true;
  if (!bytes) return false;
  // The price record inside follows the program's file version: the record's own while read.
  Long& programVersion = popt().FileVersion;
  const Long savedVersion = programVersion;
  const bool done = HeatPlantScratchRead(*bytes, [&](int fileNumber) {
    Long version = 0;
    Get(fileNumber, version);
    if (version < kOldestHeatPlantRecord || version > kHeatPlantRecordVersion) Raise(Err::TypeMismatch);
    programVersion = version;
    try {
      unit.FileIt(fileNumber, "Read", static_cast<Single>(kHeatPlantRecordVersion), version);
    } catch (const FuelOutsideCatalogue& e) {
      if (refusal) *refusal = RefusedFileText(e, fileName, {});
      throw;
    }
  });
  programVersion = savedVersion;
  return done && ReadHeatPlantBeside(read, unit);
}

}  // namespace

Integer PrimärEnergiUnits::LoadLong(const std::string& FileName, std::string* refusal) {
  HeatPlantRead read;
  if (!ReadHeatPlant(FileName, *this, read)) return 1;
  // Everything is gathered in a copy: a damaged file leaves this unit as it was.
  PrimärEnergiUnits loaded(*this);
  Integer id = ID;
  if (read.isHeatPlant) {
    try {
      Integer pos = 1;
      HeatPlantFindValue(LinesOf(read), read.readMax, pos, "Nr", ValueRef(id));
      Variant notKept;
      HeatPlantFindValue(LinesOf(read), read.readMax, pos, "SystemNr", ValueRef(notKept));
      HeatPlantFindValue(LinesOf(read), read.readMax, pos, "InClin", ValueRef(notKept));
    } catch (const RuntimeError&) {
      return 1;
    }
    if (!ReadHeatPlantRecord(read, loaded, FileName, refusal)) return 1;
  }
  TakeLines(loaded, read);
  if (read.isHeatPlant) loaded.ID = id;
  *this = std::move(loaded);
  return 0;
}

bool PrimärEnergiUnits::LoadHeatPlant(const std::string& FileName, std::string* refusal) {
  // Read into a spare unit: a file that is no heat-plant file leaves this one as it was.
  PrimärEnergiUnits read(*this);
  if (read.LoadName(FileName).empty()) return false;
  if (read.LoadLong(FileName, refusal) != 0) return false;
  *this = std::move(read);
  return true;
}

}  // namespace qn7
