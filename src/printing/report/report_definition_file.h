#pragma once
// The report definition file (.QN7Report): Windows-1252 text, CR LF lines. Line 0 is the field
// separator alone; every further line is a key, the separator and the value, so lines may come
// in any order and keys no reader asks for are ignored. Indexed keys are "Name(i)"; a staple
// line appends "1" and the staple's digit, a level line the level's and the staple's digits.
//
// A read takes the whole file or nothing: a damaged file (no separator line, a separator the
// program cannot offer, more lines than the reader holds, counts beyond their tables, a short
// axis line, a number beyond 16 bits, a variable the catalogue has no number for) leaves the definition, the free texts and the separator as
// they were and says why.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

struct ReportDefinition;
struct ReportFreeTexts;

inline constexpr std::string_view kReportFileExtension = ".QN7Report";

// The reports folder of the folder table, then `name`, with one separator between them.
std::string WithDir(std::string_view name);
// name & "(" & index & ")".
std::string ArrayName(std::string_view name, Long index);

// The separators the program offers: the characters of the 1252 codes 33..254 in code order,
// each shown as the character, " (", its code in three digits and ")".
std::vector<std::string> SeparatorListEntries();
// The list row of a separator (code - 33); -1 for one the list does not hold (a blank, say).
int SeparatorListIndex(std::string_view splitSign);

// The file's bytes for the definition and its free texts, fields separated by `splitSign` (one
// character). A line break inside a text is written as a blank: the format has one line a value.
std::string ReportDefinitionFileBytes(const ReportDefinition& def, const ReportFreeTexts& freeTexts,
                                      std::string_view splitSign);

// Writes the file whole (the old one stays until the new one is complete). Empty on success,
// else what went wrong.
std::string WriteReportDefinitionFile(const std::filesystem::path& path, const ReportDefinition& def,
                                      const ReportFreeTexts& freeTexts, std::string_view splitSign);

struct ReportFileReadResult {
  bool ok = false;
  std::string why;        // the refusal's reason, naming the file; empty on success
  std::string splitSign;  // the file's separator (UTF-8) on success
};

// Reads `bytes` (the whole file) into `def` and `freeTexts`. On success the counts, tables and
// properties the file names are replaced (entries beyond the new counts keep their contents); on
// failure nothing is changed.
ReportFileReadResult ReadReportDefinitionBytes(std::string_view bytes, ReportDefinition& def,
                                               ReportFreeTexts& freeTexts);
ReportFileReadResult ReadReportDefinitionFile(const std::filesystem::path& path, ReportDefinition& def,
                                              ReportFreeTexts& freeTexts);

// The window's save after its dialog: writes the program's free texts with the program's
// separator and, on success, makes the file's folder the reports folder. False after a message
// naming the file when it could not be written; false without one for an empty name.
bool SaveReportDefinitionAs(const std::string& path, const ReportDefinition& def);
// The window's read of report `name` (with extension, relative to the reports folder) into `def`
// and the program's free texts; the file's separator becomes the program's. False after a
// message when the file is missing or damaged; nothing is changed then.
bool OpenReportDefinition(std::string_view name, ReportDefinition& def);

}  // namespace qn7
