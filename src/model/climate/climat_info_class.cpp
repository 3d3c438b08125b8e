/*
 * Loads the list of installed climate files into parallel arrays and answers lookups by index.
 * ReadFile hands each entry line to ParseLine, and the lookups pass their index through
 * CheckedIndex before touching an array. Before the first successful read the lookups find blank
 * entries.
 */
#include "model/climate/climat_info_class.h"

#include <memory>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"

namespace qn7 {

namespace {

int CheckedIndex(Long i) {
  if (i < 0 || i >= ClimatInfoClass::kEntries) Raise(Err::SubscriptOutOfRange);
  return static_cast<int>(i);
}

}  // namespace

ClimatInfoClass::ClimatInfoClass() = default;

// Fields are taken from left to right and the first missing TAB ends the work, so the fields after
// it keep what entry i of `into` already held. For example "12", TAB, "A.clm", TAB, "Lund" sets id
// 12 and file name "A.clm" but leaves the name alone.
void ClimatInfoClass::ParseLine(const std::string& line, int i, Entries& into) {
  const std::size_t p1 = line.find('\t');
  if (p1 == std::string::npos) return;
  into.idNr[static_cast<std::size_t>(i)] = CLng(Val(std::string_view(line).substr(0, p1)));
  const std::size_t p2 = line.find('\t', p1 + 1);
  if (p2 == std::string::npos) return;
  into.fileName[static_cast<std::size_t>(i)] = line.substr(p1 + 1, p2 - p1 - 1);
  const std::size_t p3 = line.find('\t', p2 + 1);
  if (p3 == std::string::npos) return;
  into.name[static_cast<std::size_t>(i)] = line.substr(p2 + 1, p3 - p2 - 1);
  const std::size_t p4 = line.find('\t', p3 + 1);
  if (p4 == std::string::npos) return;
  into.dates[static_cast<std::size_t>(i)] = CDate(Variant(line.substr(p3 + 1, p4 - p3 - 1)));
  // Fields after the date are not kept.
}

bool ClimatInfoClass::ReadFile(int fileNumber) {
  // Read into a copy: a list that breaks off part-way leaves the entries as they were.
  auto copy = std::make_unique<Entries>(entries_);
  int i = 0;
  Long lineNo = 1;
  try {
    if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);  // an empty list is no list
    while (!Eof(fileNumber)) {
      const std::string line = LineInput(fileNumber);
      // A comment line (the shipped list closes with one) is no entry.
      if (line.empty() || line.front() != '\'') {
        // Checked before parsing because ParseLine indexes the arrays unchecked; the entry after
        // index 999 ends the read here.
        CheckedIndex(i);
        ParseLine(line, i, *copy);
        ++i;
      }
      // Comment lines count here but not in i, so the error text names the true line of the file.
      ++lineNo;
    }
  } catch (const RuntimeError& e) {
    lastReadError_ = "Line " + std::to_string(lineNo) + ": " + e.Description();
    return false;
  }
  entries_ = std::move(*copy);
  nrOfFiles_ = static_cast<Integer>(i);
  lastReadError_.clear();
  return true;
}

Long ClimatInfoClass::IdNr(int i) const { return entries_.idNr[static_cast<std::size_t>(CheckedIndex(i))]; }

std::string ClimatInfoClass::FileName(int i) const {
  return entries_.fileName[static_cast<std::size_t>(CheckedIndex(i))];
}

Date ClimatInfoClass::Dates(int i) const { return entries_.dates[static_cast<std::size_t>(CheckedIndex(i))]; }

std::string ClimatInfoClass::Name(int i) const { return entries_.name[static_cast<std::size_t>(CheckedIndex(i))]; }

// SetClimateNr accepts any number, so the current climate number is range-checked here, on use.
std::string ClimatInfoClass::Name() const { return entries_.name[static_cast<std::size_t>(CheckedIndex(climateNr_))]; }

}  // namespace qn7
