#pragma once
// The report generator's value memory: the finished value texts of every report variable and
// equation per project column, as the catalogue formatted them when that column's project was
// the calculated one. Everything that shows or writes report values reads these tables.
//
// Columns: -1 the reference project's economy reference, 0 the reference project, 1..31 the
// simulation files in list order (-5..-2 and 32 are never written). Rows of ValueMemory: 0 the
// column's label, -1..-7 the project's identification texts (catalogue numbers 1..7), 1.. the
// report variables. Rows of EquationMemory: 1.. the equations.
#include <string>
#include <string_view>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class DataContainer;
struct ReportDefinition;

struct ReportValueMemory {
  static constexpr Long kFirstRow = -10;
  static constexpr Long kLastRow = 999;
  static constexpr Long kFirstColumn = -5;
  static constexpr Long kLastColumn = 32;
  static constexpr Integer kLastSimulationFile = 31;

  ReportValueMemory();

  BoundedArray<std::string> ValueMemory;
  BoundedArray<std::string> EquationMemory;
  // The handshake with the run's end: 0 at a reading's start, 1 while a run is asked for, 2 once
  // it has ended.
  Integer Star = 0;
  // 1 from the first reading on: the evaluator then takes a name's value from the memory.
  Integer DataReadFlag = 0;
  // The simulation files the last reading read, 0..31.
  Integer NrOfSimFiles = 0;
};

// Fills column `Index` (-5..32, else error 9) of both memories from the project of the current
// context with the catalogue's formatted values. An empty marker is a real reading (column 0 also
// fills the economy column -1); a marker fills the identification rows with the marker, a blank
// and the text, the variable rows with "0000 " and the marker, and leaves column -1 alone.
// Equations are evaluated with the memory column being filled as their source.
void SetDataMemory(ReportValueMemory& memory, const ReportDefinition& def, DataContainer& catalogue, Integer Index,
                   std::string_view Marker);

// The window's load: the memory counts as unread, and columns 0..4 hold the current project's
// values, so that every view has values before any reading.
void FillReportMemoryAtLoad(ReportValueMemory& memory, const ReportDefinition& def, DataContainer& catalogue);
// A report picked from the list: column 0 from the current project labelled "Present", column 1
// labelled "Present ref", columns 2..4 marked "unset" for the example views.
void FillReportMemoryForExamples(ReportValueMemory& memory, const ReportDefinition& def, DataContainer& catalogue);

}  // namespace qn7
