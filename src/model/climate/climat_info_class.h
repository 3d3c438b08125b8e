#pragma once
// The list of installed climate files ("ClimateFiles.qni" in the climate folder): per entry an
// id number, a file name, a name and a date. The climate loaders read it when they cannot find
// the climate file they look for. One instance, owned by the settings object
// (popt().ClimatInfo()).
//
// The list is a text file, one entry a line, fields separated by TABs: id, file name, name,
// date, then fields that are not kept. A field is taken only when a TAB follows it. The first
// line is entry 0, every line up to the last is an entry; a comment line (beginning with "'",
// such as the line that closes the shipped list) is none.
#include <array>
#include <string>

#include "runtime/date.h"
#include "runtime/types.h"

namespace qn7 {

class ClimatInfoClass {
 public:
  static constexpr int kEntries = 1000;

  ClimatInfoClass();

  // Reads the whole list from the file open for input under `fileNumber`. Entries of a complete
  // read replace those at their indexes (later entries stay) and NrOfFiles becomes the count. A
  // list that cannot be read (an empty file, a date that is no date,
  // more than 1000 entries, a number that is not open) changes nothing; the result is then
  // false and LastReadError() tells why.
  bool ReadFile(int fileNumber);
  const std::string& LastReadError() const { return lastReadError_; }

  // The current climate number, used by Name() without an index.
  void SetClimateNr(Long number) { climateNr_ = number; }

  // Error 9 for an index outside 0..999.
  Long IdNr(int i) const;
  std::string FileName(int i) const;
  Date Dates(int i) const;
  std::string Name(int i) const;
  // The entry whose index is the current climate number (error 9 outside 0..999).
  std::string Name() const;
  Integer NrOfFiles() const { return nrOfFiles_; }

 private:
  struct Entries {
    std::array<Long, kEntries> idNr{};
    std::array<std::string, kEntries> fileName{};
    std::array<std::string, kEntries> name{};
    std::array<Date, kEntries> dates{};
  };
  // One line into entry i of `into`.
  static void ParseLine(const std::string& line, int i, Entries& into);

  Entries entries_;
  Integer nrOfFiles_ = 0;
  Long climateNr_ = 0;
  std::string lastReadError_;
};

}  // namespace qn7
