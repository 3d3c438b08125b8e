#pragma once
// The project file's extension section, after its last field: the stored values the field list
// has no place for. Little-endian, no padding:
//
//   marker 9970 (Single), byte count n (Long) of the records that follow
//   per record: key (text of 16-bit codes), length L (Long), L bytes of the record's own data
//
// A reader passes over a record whose key it does not know, and over bytes a later writer
// appended to a record it knows; so programs that know fewer records read newer files, and
// programs without the section stop before it (they read nothing after the last field). A
// record is written only when its value differs from its default, and the section only when it
// holds a record, so a project without such values keeps the bytes older programs wrote; a
// file without a record gives its value the default. The marker cannot be taken for the file's
// end: nothing follows the last field in files without the section.
//
// A record that came with a format version is written and read only for files of that version
// on; in an older file a reader passes over it as over an unknown key, and it keeps its default.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7::project_file {

inline constexpr Single kExtensionMark = 9970.0f;
// The ventilation settings the climate-control dialogs keep per user day.
inline constexpr Single kVentilationRecordsSince = 201705.0f;

struct ExtensionRecord {
  std::string key;
  // The first format version that carries the record; 0 for every version.
  Single since = 0.0f;
  // Whether the value differs from its default, so that the record must be written.
  std::function<bool()> needed;
  // Puts the record's data at the current position.
  std::function<void(int fileNumber)> write;
  // Gets the record's data from the current position; `length` bytes are there. False when
  // the data is damaged (a short record, a value outside its range).
  std::function<bool(int fileNumber, Long length)> read;
  // Gives the value its default, for a file without the record.
  std::function<void()> absent;
};

// The records the program knows, in the order they are written. A new stored value adds its
// entry here.
const std::vector<ExtensionRecord>& ExtensionRecords();

// Writes the section at the current position when a record of `version` is needed.
void WriteExtensionSection(int fileNumber, Single version);
// The same for a file of another kind, with the records it knows (a template's).
void WriteExtensionSection(int fileNumber, Single version, std::span<const ExtensionRecord> records);

// Reads the section at the current position when the file holds one there, after giving every
// known record its default. False when the section is damaged (a byte count or record length
// beyond the file or the section, a key that is no text, a damaged record), never an error;
// what it read is then incomplete and the caller drops the read. `version` is the file's format
// version.
bool ReadExtensionSection(int fileNumber, Single version);
bool ReadExtensionSection(int fileNumber, Single version, std::span<const ExtensionRecord> records);

// A record that brought a value into its list or range notes it here, a line each; the reader
// shows them in one message once the section is read. ReadExtensionSection starts afresh.
void NoteBroughtIntoRange(std::string line);
std::vector<std::string> TakeBroughtIntoRange();

}  // namespace qn7::project_file
