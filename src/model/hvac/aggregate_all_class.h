#pragma once
// The air-handling units of the building per year part 0..2 and week part 0..2, up to 256 each
// (unit index 0..255), and one unit. A place of the table is empty until it is read or set; a
// unit may be held by several places and by callers at once. The project holds one table,
// Aggregates(), which the unit list dialog edits through a copy; no calculation reads it.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Aggregate_One_Class {
 public:
  std::string Name;
  Integer Year = 0;   // year part
  Integer Week = 0;   // week part
  Integer nr = 0;     // number of the unit, 1-based
  Integer Enabled = 0;
  Integer AggregatTyp = 0;

  // Every field of another unit.
  void CopyOf(const Aggregate_One_Class& source);
};

class Aggregate_All_Class {
 public:
  static constexpr int kUnits = 256;

  // Place (1, 1, 0) holds unit 1, "Aggregat 1", of year part 1 and week part 1.
  Aggregate_All_Class();

  Integer NrOfAggregat = 1;  // number of units

  // The unit of a place; an empty place first gets a new unit numbered index + 1 and named
  // "Aggregat " followed by that number. Error 9 for a year or week part outside 0..2 or an
  // index outside 0..255.
  std::shared_ptr<Aggregate_One_Class> Aggregat(Integer year, Integer week, Integer index);
  // Whether a place holds a unit, without creating one.
  bool HasAggregat(Integer year, Integer week, Integer index) const;

  // NrOfAggregat and every unit, each as a copy of its own; the places empty in the source are
  // emptied.
  void CopyOf(const Aggregate_All_Class& source);
  // A table of its own units, for a copy of the project.
  std::unique_ptr<Aggregate_All_Class> Clone() const;

 private:
  static std::size_t PlaceOf(Integer year, Integer week, Integer index);
  static std::shared_ptr<Aggregate_One_Class> NewUnit(Integer index);

  std::array<std::shared_ptr<Aggregate_One_Class>, 3 * 3 * kUnits> units_{};
};

// The project's units.
Aggregate_All_Class& Aggregates();

}  // namespace qn7
