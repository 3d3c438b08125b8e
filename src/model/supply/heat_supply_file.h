#pragma once
// The files of the supply dialogs: the unit-list file (".hsu", the format version as a Long, then
// the heat-supply record) and the unit file (".huu", the version, then one unit record). Written
// whole or not at all; a file that cannot be read gets a message and changes nothing.
#include <filesystem>
#include <span>

#include "runtime/types.h"

namespace qn7 {

class Primärenergi;
class PrimärEnergiUnits;

// The version the program writes into its records.
inline constexpr Long kSupplyFileVersion = 201705;

bool SaveUnitListFile(const std::filesystem::path& path, Primärenergi& supply);
// Reads the file into `supply` (units, zones and the stored settings) with the version found in
// it. False after a message when the file is missing, damaged or cut short.
bool LoadUnitListFile(const std::filesystem::path& path, Primärenergi& supply);

// What the units of a file's record hold beside their records follows the record, behind a mark
// and its length, when a unit holds more than its record gives back. A reader that knows nothing
// of it reads no further than the record; a file without it (an older one, or one an older
// writer's longer file left its tail behind in) gives each unit what its record gives.
// GetBesideRecords reads it into the units just read and raises for a damaged one.
void PutBesideRecords(int fileNumber, std::span<PrimärEnergiUnits* const> units);
void GetBesideRecords(int fileNumber, std::span<PrimärEnergiUnits* const> units);

bool SaveUnitFile(const std::filesystem::path& path, PrimärEnergiUnits& unit);
bool LoadUnitFile(const std::filesystem::path& path, PrimärEnergiUnits& unit);

}  // namespace qn7
