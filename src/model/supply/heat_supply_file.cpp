// The heat-supply record (inside the project file, the heating-system files and the unit-list
// files), the reset for a new project, the copy the supply dialogs work on, and the dialogs'
// unit-list and unit files.
#include "model/supply/heat_supply_file.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/path_helpers.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/unit_beside_record.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"
#include "settings/program_settings.h"
#include "settings/refused_file_text.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Versions of the heat-supply record.
constexpr Long kFirstMarkerAfter = 201010;
constexpr Long kSecondMarkerAfter = 201200;
constexpr Long kZonesSince = 201703;
// A version below this is the MaxType the caller has read itself.
constexpr Long kMaxTypeFromCaller = 1000;
constexpr Long kVersionWithCallersMaxType = 201009;
constexpr Integer kClearedMaxType = 9;
// CopyOf takes the zone data of the first zones and units only.
constexpr Integer kCopiedZones = 4;
constexpr Integer kCopiedZoneUnits = 5;
// The versions a supply file may carry in its stamp, as the project file's.
constexpr Long kOldestSupplyFileVersion = 199500;
constexpr Long kNewestSupplyFileVersion = 300000;

struct ZoneSection {
  Integer UseZone = 0;
  Integer ZoneNrOf = 0;
  decltype(Primärenergi::ZoneName) ZoneName;
  decltype(Primärenergi::ZoneSize) ZoneSize;
  decltype(Primärenergi::ZoneCrossValue) ZoneCrossValue;
};

// The zones a record without a zone section stands for.
void DefaultZones(ZoneSection& z) {
  z.UseZone = 0;
  z.ZoneNrOf = 2;
  for (Integer zone = 1; zone <= kMaxZones; ++zone) z.ZoneName.at(zone) = "zon " + CStr(static_cast<Long>(zone));
  z.ZoneSize.Fill(0.0f);
  z.ZoneCrossValue.Fill(0);
}

}  // namespace

void Primärenergi::FileIt(int FileNr, std::string_view Mode, Single VersionSingle, Long& Version) {
  if (Mode != "Read") {
    // The units take only "Save"; refusing first keeps a half record out of the file.
    if (Mode != "Save" && UnitNr > 0) Raise(Err::InvalidCall);
    Put(FileNr, Version);
    Put(FileNr, MaxType);
    Put(FileNr, UnitNr);
    Put(FileNr, Advanced);
    for (Integer u = 1; u <= UnitNr; ++u) Unit(u).FileIt(FileNr, Mode, VersionSingle, Version);
    Put(FileNr, Version);
    Put(FileNr, UseZone);
    Put(FileNr, ZoneNrOf);
    for (Integer z = 1; z <= ZoneNrOf; ++z) {
      WriteFileString(FileNr, ZoneName.at(z));
      for (Integer c = 1; c <= 3; ++c) {
        Put(FileNr, ZoneSize.at(z, c));
        for (Integer u = 1; u <= UnitNr; ++u) Put(FileNr, ZoneCrossValue.at(z, c, u));
      }
    }
    return;
  }
  ReadRecord(FileNr, VersionSingle, Version, {});
}

void Primärenergi::ReadRecord(int FileNr, Single VersionSingle, Long& Version, const ReadAfterRecord& more) {
  // Read into new units and a zone copy; nothing of this object changes unless the whole record
  // is read.
  Long v = Version;
  Long marker = 0;
  if (v > kFirstMarkerAfter) Get(FileNr, marker);
  Integer maxType = 0;
  if (v < kMaxTypeFromCaller) {
    maxType = static_cast<Integer>(v);
    v = kVersionWithCallersMaxType;
  } else {
    Get(FileNr, maxType);
  }
  Integer unitNr = 0;
  Integer advanced = 0;
  Get(FileNr, unitNr);
  if (unitNr > kMaxUnits) Raise(Err::SubscriptOutOfRange);
  Get(FileNr, advanced);
  FixedTable<UnitRef, UnitPlace> units{};
  for (Integer u = 1; u <= unitNr; ++u) {
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->FileIt(FileNr, "Read", VersionSingle, v);
    units.at(u) = std::move(unit);
  }
  if (v > kSecondMarkerAfter) Get(FileNr, marker);

  ZoneSection zones{UseZone, ZoneNrOf, ZoneName, ZoneSize, ZoneCrossValue};
  if (v < kZonesSince) {
    DefaultZones(zones);
  } else {
    const Long position = Seek(FileNr);
    Get(FileNr, zones.UseZone);
    if (zones.UseZone != 0 && zones.UseZone != 1) {
      // The two bytes belong to whatever follows the record.
      Seek(FileNr, position);
      DefaultZones(zones);
    } else {
      Get(FileNr, zones.ZoneNrOf);
      if (zones.ZoneNrOf > kMaxZones) Raise(Err::SubscriptOutOfRange);
      for (Integer z = 1; z <= zones.ZoneNrOf; ++z) {
        zones.ZoneName.at(z) = ReadFileString(FileNr);
        for (Integer c = 1; c <= 3; ++c) {
          Get(FileNr, zones.ZoneSize.at(z, c));
          for (Integer u = 1; u <= unitNr; ++u) Get(FileNr, zones.ZoneCrossValue.at(z, c, u));
        }
      }
    }
  }
  if (Eof(FileNr)) Raise(Err::InputPastEndOfFile);
  if (more) more(units, unitNr);

  for (Integer u = 1; u <= kMaxUnits; ++u) Units.at(u) = std::move(units.at(u));
  MaxType = maxType;
  UnitNr = unitNr;
  NrOfUnits = unitNr;
  Advanced = advanced;
  UseZone = zones.UseZone;
  ZoneNrOf = zones.ZoneNrOf;
  ZoneName = std::move(zones.ZoneName);
  ZoneSize = zones.ZoneSize;
  ZoneCrossValue = zones.ZoneCrossValue;
  Version = v;
}

void Primärenergi::Clear() {
  Sufficient = false;
  MaxType = kClearedMaxType;
  for (Integer u = 2; u <= UnitNr; ++u) Units.at(u).reset();
  UnitNr = 1;
  NrOfUnits = 1;
  PrimEnergyData& catalogue = HeatCatalogue();
  const Integer standard = catalogue.Heaters.StandardNr;
  if (!HasUnit(1)) Units.at(1) = std::make_shared<PrimärEnergiUnits>();
  PrimärEnergiUnits& first = Unit(1);
  first.Heater_Nr = standard;
  first.SetStandardValues(catalogue, first.Heater_Nr);
  first.Name = catalogue.Heaters.Unit(standard).HeatersName();
}

void Primärenergi::CopyOf(Primärenergi& Other) {
  Advanced = Other.Advanced;
  MaxType = Other.MaxType;
  SamePrimEnergi = Other.SamePrimEnergi;
  for (Integer u = 2; u <= UnitNr; ++u) Units.at(u).reset();
  UnitNr = Other.UnitNr;
  for (Integer u = 1; u <= UnitNr; ++u) {
    if (!HasUnit(u)) Units.at(u) = std::make_shared<PrimärEnergiUnits>();
    if (!Other.HasUnit(u)) {
      MsgBox("Unit nr " + CStr(static_cast<Long>(u)) + " do not exist!", vbOKOnly);
      Other.Units.at(u) = std::make_shared<PrimärEnergiUnits>();
    }
    // The supply windows' copy goes back into the project: each unit whole, as its record stores it.
    Unit(u).CopyRecordOf(Other.Unit(u));
  }
  FrRadCurv = Other.FrRadCurv;
  FrRadCurvReturShow = Other.FrRadCurvReturShow;
  FrRadCurvLowConst = Other.FrRadCurvLowConst;
  FrRadCurvHighConst = Other.FrRadCurvHighConst;
  FrRadCurvFrBryt = Other.FrRadCurvFrBryt;
  FrVentCurv = Other.FrVentCurv;
  FrVentCurvReturShow = Other.FrVentCurvReturShow;
  FrVentCurvLowConst = Other.FrVentCurvLowConst;
  FrVentCurvHighConst = Other.FrVentCurvHighConst;
  FrVentCurvFrBryt = Other.FrVentCurvFrBryt;
  FrMode = Other.FrMode;
  FrWaterFram = Other.FrWaterFram;
  FrWaterTemp = Other.FrWaterTemp;
  FrWaterRetur = Other.FrWaterRetur;
  UseZone = Other.UseZone;
  ZoneNrOf = Other.ZoneNrOf;
  for (Integer z = 1; z <= kCopiedZones; ++z) {
    ZoneName.at(z) = Other.ZoneName.at(z);
    for (Integer c = 1; c <= 3; ++c) {
      ZoneSize.at(z, c) = Other.ZoneSize.at(z, c);
      for (Integer u = 1; u <= kCopiedZoneUnits; ++u) ZoneCrossValue.at(z, c, u) = Other.ZoneCrossValue.at(z, c, u);
    }
  }
}

// ---- The supply dialogs' files -----------------------------------------------------------------

namespace {

void CloseSupplyFileQuietly(int fileNumber) {
  try {
    Close(fileNumber);
  } catch (const RuntimeError&) {
  }
}

std::string SupplyFileErrorDetail(const std::exception& e) {
  if (const auto* r = dynamic_cast<const RuntimeError*>(&e)) return r->Description();
  return e.what();
}

// Writes the version and what `body` writes to a file beside the target, then puts it in the
// target's place: a failure leaves the old file as it was.
template <class Body>
bool SaveSupplyFile(const std::filesystem::path& path, const Body& body) {
  const std::filesystem::path temp = TempPathBeside(path);
  const int fileNumber = FreeFile();
  try {
    Open(temp.string(), OpenMode::Binary, fileNumber, OpenAccess::ReadWrite);
    Put(fileNumber, kSupplyFileVersion);
    body(fileNumber);
    Close(fileNumber);
    std::filesystem::rename(temp, path);
    return true;
  } catch (const std::exception& e) {
    CloseSupplyFileQuietly(fileNumber);
    std::error_code ignore;
    std::filesystem::remove(temp, ignore);
    MsgBox("Filen kunde inte sparas: " + path.string() + " (" + SupplyFileErrorDetail(e) + ")",
           vbOKOnly + vbExclamation);
    return false;
  }
}

// Reads the version and hands it to `body`. The price records inside follow the program's file
// version, so it is the file's own while the records are read.
template <class Body>
bool LoadSupplyFile(const std::filesystem::path& path, const Body& body) {
  const int fileNumber = FreeFile();
  Long& programVersion = popt().FileVersion;
  const Long savedVersion = programVersion;
  try {
    Open(path.string(), OpenMode::Binary, fileNumber, OpenAccess::Read);
    // The records go into the project, whose reader refuses a value that is no number.
    const FiniteReadsOnly finite(fileNumber);
    Long version = 0;
    Get(fileNumber, version);
    // The project reader's range: a stamp outside it is no file of this program.
    if (version < kOldestSupplyFileVersion || version > kNewestSupplyFileVersion)
      throw RuntimeError(static_cast<int>(Err::TypeMismatch), "okänd formatversion " + CStr(version), "LoadSupplyFile");
    programVersion = version;
    body(fileNumber, version);
    programVersion = savedVersion;
    Close(fileNumber);
    return true;
  } catch (const std::exception& e) {
    programVersion = savedVersion;
    CloseSupplyFileQuietly(fileNumber);
    MsgBox(RefusedFileText(e, path.string(), "Filen kan inte läsas: " + path.string() + " (" + SupplyFileErrorDetail(e) + ")"),
           vbOKOnly + vbExclamation);
    return false;
  }
}

// A set holds 1..kMaxUnits units; the count is looked at before anything is read, because the
// record reader takes 0 (and less) as a set without units.
void RequireUnitCountInRange(int fileNumber, Long version) {
  const Long start = Seek(fileNumber);
  if (version > kFirstMarkerAfter) {
    Long marker = 0;
    Get(fileNumber, marker);
  }
  Integer maxType = 0;
  Integer unitNr = 0;
  Get(fileNumber, maxType);
  Get(fileNumber, unitNr);
  if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
  if (unitNr < 1 || unitNr > kMaxUnits)
    throw RuntimeError(static_cast<int>(Err::SubscriptOutOfRange), "antal enheter " + CStr(static_cast<Long>(unitNr)),
                       "LoadUnitListFile");
  Seek(fileNumber, start);
}

// The mark in front of what the units hold beside their records: "QSBR".
constexpr Long kBesideRecordsMark = 0x52425351;

}  // namespace

void PutBesideRecords(int fileNumber, std::span<PrimärEnergiUnits* const> units) {
  if (std::ranges::none_of(units, [](const PrimärEnergiUnits* u) { return u != nullptr && HoldsMoreThanItsRecord(*u); }))
    return;
  Put(fileNumber, kBesideRecordsMark);
  const Long lengthAt = Seek(fileNumber);
  Put(fileNumber, Long{0});
  PutUnitsBesideRecords(fileNumber, units);
  const Long end = Seek(fileNumber);
  // The length is known only once the values are written.
  Seek(fileNumber, lengthAt);
  Put(fileNumber, static_cast<Long>(end - lengthAt - 4));
  Seek(fileNumber, end);
}

void GetBesideRecords(int fileNumber, std::span<PrimärEnergiUnits* const> units) {
  constexpr Long kHead = 8;
  const Long start = Seek(fileNumber);
  const Long left = Lof(fileNumber) + 1 - start;
  if (left < kHead) return;
  Long mark = 0;
  Get(fileNumber, mark);
  if (mark != kBesideRecordsMark) {
    Seek(fileNumber, start);
    return;
  }
  Long length = 0;
  Get(fileNumber, length);
  if (length < 0 || length > left - kHead || !GetUnitsBesideRecords(fileNumber, length, units))
    throw RuntimeError(static_cast<int>(Err::TypeMismatch), "enheternas värden utanför posten", "GetBesideRecords");
  Seek(fileNumber, start + kHead + length);
}

bool SaveUnitListFile(const std::filesystem::path& path, Primärenergi& supply) {
  return SaveSupplyFile(path, [&](int fileNumber) {
    Long version = kSupplyFileVersion;
    supply.FileIt(fileNumber, "Save", static_cast<Single>(version), version);
    std::array<PrimärEnergiUnits*, kMaxUnits> all{};
    PutBesideRecords(fileNumber, UnitsInPlaces(supply.Units, supply.UnitNr, all));
  });
}

bool LoadUnitListFile(const std::filesystem::path& path, Primärenergi& supply) {
  return LoadSupplyFile(path, [&](int fileNumber, Long version) {
    RequireUnitCountInRange(fileNumber, version);
    supply.ReadRecord(fileNumber, static_cast<Single>(version), version,
                      [&](const FixedTable<Primärenergi::UnitRef, UnitPlace>& units, Integer count) {
                        std::array<PrimärEnergiUnits*, kMaxUnits> all{};
                        GetBesideRecords(fileNumber, UnitsInPlaces(units, count, all));
                      });
  });
}

bool SaveUnitFile(const std::filesystem::path& path, PrimärEnergiUnits& unit) {
  return SaveSupplyFile(path, [&](int fileNumber) {
    unit.FileIt(fileNumber, "Save", static_cast<Single>(kSupplyFileVersion), kSupplyFileVersion);
    PrimärEnergiUnits* const units[] = {&unit};
    PutBesideRecords(fileNumber, units);
  });
}

bool LoadUnitFile(const std::filesystem::path& path, PrimärEnergiUnits& unit) {
  return LoadSupplyFile(path, [&](int fileNumber, Long version) {
    // Read into a copy: a damaged part after the record leaves the unit as it was.
    PrimärEnergiUnits read(unit);
    read.FileIt(fileNumber, "Read", static_cast<Single>(kSupplyFileVersion), version);
    PrimärEnergiUnits* const units[] = {&read};
    GetBesideRecords(fileNumber, units);
    unit = std::move(read);
  });
}

}  // namespace qn7
