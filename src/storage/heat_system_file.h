#pragma once
// Heating-system files (".qnh", the heat supply with all its production units) and heating-
// system part files (".qhp", one production unit), both exactly the heat-supply model's own
// records.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Primärenergi;
class PrimärEnergiUnits;

// The version the files are written with: the version the reader reads them with (the program's
// file version), so that every field the units write is read back.
inline constexpr Long kHeatSystemFileVersion = 201705;

// Writes the project's heat supply to `path` through a file beside it that replaces it only
// when complete; false after the message "Misslyckade att lagra Uppvärmningssystem".
bool WriteHeatSystemFile(const std::string& path);
// Reads the file into the project's heat supply, which takes nothing unless the whole record
// was read; false after the message "Misslyckade att hämta Uppvärmningssystem" (for a damaged
// file, one that names it).
bool ReadHeatSystemFile(const std::string& path);
// Writes production unit unitIndex (1-based) of the project's heat supply; false after the
// message "Misslyckade att lagra Uppvärmningssystem".
bool WriteHeatSystemPartFile(const std::string& path, Integer unitIndex);
// Reads a part file into `unit`, which takes nothing unless the whole record was read; false
// (without a message) when the file cannot be read, and then `refusal` (when given) holds the
// message for a damaged file, or nothing when the reader's own message fits.
bool ReadHeatSystemPartFile(const std::string& path, PrimärEnergiUnits& unit, std::string* refusal = nullptr);

// The main window's commands and the part windows' save, with the shared file dialog; a
// cancelled dialog counts as a failure and gets the failure message. Loading recalculates twice
// after a successful read. Each tells whether the file was written or the system loaded.
bool LoadHeatSystemFile();
bool SaveHeatSystemFile();
bool SaveHeatSystemPartFile(Integer unitIndex);

}  // namespace qn7
