#pragma once
// The heat-plant text file of a production unit: lines ending in CR LF, the first one the header
// below, further lines "key", one separator character, value. A unit reads the lines into its
// line table ReadM (line 1 in place 1) and looks keys up there; see PrimärEnergiUnits::LoadName
// and LoadLong. The unit's whole record rides in one such line, as hexadecimal text.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"
#include "common/value_ref.h"

namespace qn7 {

inline constexpr char kHeatPlantHeader[] = "QN7 HEATPLANT FILE";
// The highest place of a unit's line table; a file of more lines does not fit.
inline constexpr Integer kHeatPlantMaxLine = 800;

// Creates or replaces the file with the header line and then `lines`. False, and the old file as
// it was, when it cannot be written.
bool WriteHeatPlantFile(const std::string& fileName, std::span<const std::string> lines = {});

// The file's lines without their line ends, in order; nullopt when the file cannot be opened or
// read or holds more than kHeatPlantMaxLine lines.
std::optional<std::vector<std::string>> ReadHeatPlantLines(const std::string& fileName);

// The decimal sign of the system's number format and the other of point and comma.
std::string SystemDecimalSign();
std::string OtherDecimalSign(std::string_view decimalSign);

// Looks the key up in lines[pos..readMax], then lines[1..pos] (lines[i] is place i of the line
// table; places beyond the table are empty). A line matches when it starts with the key, case
// included. On a match at place i the text behind the key and one separator character goes into
// the field: a text field as it stands; a number field as the number at its start with "." as
// decimal sign (a text with commas and no point has its commas read as points), converted as an
// assignment to the field converts (error 6 when it does not fit); pos becomes i + 1. Without a
// match the field gets "0" or 0 and pos becomes 1.
void HeatPlantFindValue(std::span<const std::string> lines, Integer readMax, Integer& pos, std::string_view key,
                        ValueRef value);

// The key of the line that holds the unit record: the format version (4 bytes) and the record
// FileIt writes, as two hexadecimal digits a byte.
inline constexpr char kHeatPlantRecordKey[] = "Unit";
// The key of the line that holds what the unit holds beside its record (unit_beside_record.h),
// as hexadecimal text; no other key starts with it, nor it with another.
inline constexpr char kHeatPlantBesideKey[] = "BesideRecord";

std::string HeatPlantHex(std::string_view bytes);
// The bytes of a text of hexadecimal digit pairs; nullopt for any other text.
std::optional<std::string> HeatPlantHexBytes(std::string_view hex);

// What `write` puts into a binary scratch file of the temporary folder (removed again);
// nullopt when the scratch file or `write` fails.
std::optional<std::string> HeatPlantScratchWrite(const std::function<void(int fileNumber)>& write);
// Hands a binary scratch file holding `bytes`, positioned at its start, to `read` (the file is
// removed again). False when the file or `read` fails or `read` leaves bytes unread.
bool HeatPlantScratchRead(std::string_view bytes, const std::function<void(int fileNumber)>& read);

}  // namespace qn7
