#include "storage/project_file_extension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/climate_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/unit_beside_record.h"
#include "settings/binary_primitives.h"
#include "storage/manual_tariff_record.h"
#include "storage/project_file_fields.h"

namespace qn7::project_file {

namespace {

// The window-reflection model of the window dialog: 1..3, 1 in a project without a choice.
ExtensionRecord SolarCoefSetRecord() {
  return {
      .key = "Kv_SolarCoefSet",
      .needed = [] { return climateTables().Kv_SolarCoefSet != 1; },
      .write = [](int fn) { Put(fn, climateTables().Kv_SolarCoefSet); },
      .read =
          [](int fn, Long length) {
            if (length < 2) return false;
            Integer set = 0;
            Get(fn, set);
            if (set < 1 || set > 3) return false;
            climateTables().Kv_SolarCoefSet = set;
            return true;
          },
      .absent = [] { climateTables().Kv_SolarCoefSet = 1; },
  };
}

// A ventilation table of the project, its elements one after the other in the table's own order
// (the user day fastest), Integers of 2 bytes or Singles of 4. A project that never set the
// table has it all zero. The values are the dialogs' own: the record takes them as they are.
template <auto Table>
auto VentilationTable() {
  auto& t = Bv().*Table;
  return std::span(t.data(), t.size());
}

template <auto Table>
ExtensionRecord VentilationTableRecord(const char* key) {
  using Element = typename decltype(VentilationTable<Table>())::value_type;
  static_assert(sizeof(Element) == 2 || sizeof(Element) == 4);
  return {
      .key = key,
      .since = kVentilationRecordsSince,
      .needed =
          [] {
            for (const Element v : VentilationTable<Table>())
              if (v != Element{0}) return true;
            return false;
          },
      .write = [](int fn) { for (const Element v : VentilationTable<Table>()) Put(fn, v); },
      .read =
          [](int fn, Long length) {
            const auto values = VentilationTable<Table>();
            if (length < static_cast<Long>(values.size() * sizeof(Element))) return false;
            for (Element& v : values) Get(fn, v);
            return true;
          },
      .absent = [] { std::ranges::fill(VentilationTable<Table>(), Element{0}); },
  };
}

// The day option of each user day's ventilation (1: the hygiene flows run by day), which the
// field list has no place for. Two Integers; 0 in a project that never set it. A system whose
// hygiene flows follow it takes them from its flow texts again, as the body took them before the
// option was known.
ExtensionRecord VentDayOptionRecord() {
  const auto set = [](const Integer (&option)[2]) {
    for (int u = 1; u <= 2; ++u) {
      Integer& now = Bl().Bl_VentDayOption.at(u);
      if (now == option[u - 1]) continue;
      now = option[u - 1];
      if (Bv().Bv_Systemval.at(u) == 5) DeriveFlowsFromTexts(u);
    }
  };
  return {
      .key = "Bl_VentDayOption",
      .needed = [] { return Bl().Bl_VentDayOption.at(1) != 0 || Bl().Bl_VentDayOption.at(2) != 0; },
      .write = [](int fn) { for (int u = 1; u <= 2; ++u) Put(fn, Bl().Bl_VentDayOption.at(u)); },
      .read =
          [set](int fn, Long length) {
            if (length < 4) return false;
            Integer option[2] = {};
            for (Integer& o : option) {
              Get(fn, o);
              if (o != 0 && o != 1) return false;
            }
            set(option);
            return true;
          },
      .absent = [set] { set({0, 0}); },
  };
}

// The reference object's maintenance and investment when it was taken: the economy records of
// the field list have no place for them. Two Singles; 0 in a project that never took them.
ExtensionRecord ReferenceEconomyRecord() {
  return {
      .key = "RefKalkyl",
      .needed = [] { return Bv().RefKalkyl.Underhåll != 0.0f || Bv().RefKalkyl.Investering != 0.0f; },
      .write =
          [](int fn) {
            Put(fn, Bv().RefKalkyl.Underhåll);
            Put(fn, Bv().RefKalkyl.Investering);
          },
      .read =
          [](int fn, Long length) {
            if (length < 8) return false;
            Single maintenance = 0.0f, investment = 0.0f;
            Get(fn, maintenance);
            Get(fn, investment);
            if (!std::isfinite(maintenance) || !std::isfinite(investment)) return false;
            Bv().RefKalkyl.Underhåll = maintenance;
            Bv().RefKalkyl.Investering = investment;
            return true;
          },
      .absent = [] { Bv().RefKalkyl.Underhåll = 0.0f, Bv().RefKalkyl.Investering = 0.0f; },
  };
}

// What the heat supply's units hold beside their records: the unit count and the bytes of one
// unit (a later writer may add values after ours), then the units in their order. Written when
// a unit holds other values than its record alone gives back; a file without it leaves each unit
// as its record made it.
ExtensionRecord UnitsBesideRecordRecord() {
  return {
      .key = "UnitsBesideRecord",
      .needed =
          [] {
            const Primärenergi& supply = *MyPrimEnergy();
            for (Integer u = 1; u <= supply.UnitNr; ++u)
              if (supply.HasUnit(u) && HoldsMoreThanItsRecord(supply.Unit(u))) return true;
            return false;
          },
      .write =
          [](int fn) {
            std::array<PrimärEnergiUnits*, kMaxUnits> all{};
            PutUnitsBesideRecords(fn, UnitsInPlaces(MyPrimEnergy()->Units, MyPrimEnergy()->UnitNr, all));
          },
      .read =
          [](int fn, Long length) {
            std::array<PrimärEnergiUnits*, kMaxUnits> all{};
            return GetUnitsBesideRecords(fn, length, UnitsInPlaces(MyPrimEnergy()->Units, MyPrimEnergy()->UnitNr, all));
          },
      .absent = [] {},
  };
}

std::vector<std::string>& BroughtIntoRange() {
  static thread_local std::vector<std::string> lines;
  return lines;
}

// The 1-based position one past the last byte of the file.
Long EndOfFile(int fn) { return Lof(fn) + 1; }

}  // namespace

const std::vector<ExtensionRecord>& ExtensionRecords() {
  static const std::vector<ExtensionRecord> records{
      SolarCoefSetRecord(),
      VentilationTableRecord<&BvInput::Bv_NoFlowDaytime>("Bv_NoFlowDaytime"),
      VentilationTableRecord<&BvInput::Bv_InAirTempRef>("Bv_InAirTempRef"),
      VentilationTableRecord<&BvInput::Bv_PowerLimitOn>("Bv_PowerLimitOn"),
      VentilationTableRecord<&BvInput::Bv_PowerLimitValue>("Bv_PowerLimitValue"),
      VentilationTableRecord<&BvInput::Bv_AirPathFactor>("Bv_AirPathFactor"),
      VentilationTableRecord<&BvInput::Bv_HygExist>("Bv_HygExist"),
      VentilationTableRecord<&BvInput::Bv_SFP_Aux>("Bv_SFP_Aux"),
      VentilationTableRecord<&BvInput::Bv_SFP_Detail>("Bv_SFP_Detail"),
      VentilationTableRecord<&BvInput::Bv_KomcoolMax>("Bv_KomcoolMax"),
      ManualTariffRecord(),
      ReferenceEconomyRecord(),
      VentDayOptionRecord(),
      UnitsBesideRecordRecord(),
  };
  return records;
}

void WriteExtensionSection(int fileNumber, Single version) { WriteExtensionSection(fileNumber, version, ExtensionRecords()); }

void WriteExtensionSection(int fileNumber, Single version, std::span<const ExtensionRecord> records) {
  const auto wanted = [version](const ExtensionRecord& r) { return r.since <= version && r.needed(); };
  bool any = false;
  for (const ExtensionRecord& r : records) any = any || wanted(r);
  if (!any) return;
  Put(fileNumber, kExtensionMark);
  const Long countAt = Seek(fileNumber);
  Put(fileNumber, Long{0});
  for (const ExtensionRecord& r : records) {
    if (!wanted(r)) continue;
    WriteFileString(fileNumber, r.key);
    const Long lengthAt = Seek(fileNumber);
    Put(fileNumber, Long{0});
    r.write(fileNumber);
    const Long end = Seek(fileNumber);
    // The lengths are known only once the data is written: put them in place afterwards.
    Seek(fileNumber, lengthAt);
    Put(fileNumber, static_cast<Long>(end - lengthAt - 4));
    Seek(fileNumber, end);
  }
  const Long end = Seek(fileNumber);
  Seek(fileNumber, countAt);
  Put(fileNumber, static_cast<Long>(end - countAt - 4));
  Seek(fileNumber, end);
}

void NoteBroughtIntoRange(std::string line) { BroughtIntoRange().push_back(std::move(line)); }

std::vector<std::string> TakeBroughtIntoRange() { return std::exchange(BroughtIntoRange(), {}); }

bool ReadExtensionSection(int fileNumber, Single version) { return ReadExtensionSection(fileNumber, version, ExtensionRecords()); }

bool ReadExtensionSection(int fileNumber, Single version, std::span<const ExtensionRecord> records) {
  BroughtIntoRange().clear();
  for (const ExtensionRecord& r : records) r.absent();
  // Positions in 64 bits, and every count and length checked against the bytes left before it
  // is added to one: a count near the top of its 32 bits would otherwise wrap past the check.
  const std::int64_t fileEnd = EndOfFile(fileNumber);
  const auto at = [fileNumber] { return static_cast<std::int64_t>(Seek(fileNumber)); };
  const std::int64_t start = at();
  if (fileEnd - start < 4) return true;
  Single mark = 0.0f;
  Get(fileNumber, mark);
  if (mark != kExtensionMark) {
    Seek(fileNumber, static_cast<Long>(start));
    return true;
  }
  if (fileEnd - at() < 4) return false;
  Long count = 0;
  Get(fileNumber, count);
  if (count < 0 || count > fileEnd - at()) return false;
  const std::int64_t sectionEnd = at() + count;
  try {
    while (at() < sectionEnd) {
      // A key is read from inside the section only; a damaged code in it raises its error.
      const std::string key = ReadFileString(fileNumber);
      if (Eof(fileNumber) || sectionEnd - at() < 4) return false;
      Long length = 0;
      Get(fileNumber, length);
      const std::int64_t dataAt = at();
      if (length < 0 || length > sectionEnd - dataAt) return false;
      for (const ExtensionRecord& r : records) {
        if (r.key != key || r.since > version) continue;
        if (!r.read(fileNumber, length) || at() > dataAt + length) return false;
        break;
      }
      Seek(fileNumber, static_cast<Long>(dataAt + length));
    }
  } catch (const RuntimeError&) {
    return false;
  }
  return at() == sectionEnd;
}

}  // namespace qn7::project_file
