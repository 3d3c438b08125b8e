#pragma once
// The files of the supply dialogs: the unit-list file (".hsu", the format version as a Long, then
// the heat-supply record) and the unit file (".huu", the version, then one unit record). Written
// whole or not at all; a file that cannot be read gets a message and changes nothing.
#include <filesystem>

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

bool SaveUnitFile(const std::filesystem::path& path, PrimärEnergiUnits& unit);
bool LoadUnitFile(const std::filesystem::path& path, PrimärEnergiUnits& unit);

}  // namespace qn7
