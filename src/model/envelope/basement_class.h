#pragma once
// The basement under the heated building, treated as a zone of its own: its surfaces towards the
// outdoor air, the building zone and the ground, its own floor slab, and four sets of operating
// values (week part 1..2 by day part 1..2) of which two difference flags pick the one in force.
//
// Units: areas m², U-values W/(°C·m²), UA W/°C, air flows l/s per m² of slab, heat sources W/m²
// of slab, temperatures °C. Tables are indexed by outdoor-temperature class -100..100 (class i
// stands for i/2 °C); an index outside is error 9.
#include <array>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

// One surface with its conductance.
class Area_Class {
 public:
  static constexpr int kRecordBytes = 12;

  Single Area = 0.0f;
  Single Uval = 0.0f;
  Single UA = 0.0f;

  void CopyOf(const Area_Class& source);
  void Zero();

  void Save(int fileNr) const;
  // The fields without the end-of-file check, for the records that enclose this one.
  void ReadFields(int fileNr);
};

// One set of basement operating values.
class Basement_Value_Class {
 public:
  static constexpr int kRecordBytes = 32;

  Basement_Value_Class() { Clear(); }

  // Stored inputs, in stored order.
  Single BasementTemp_High = 16.0f;  // set temperature from OutDoorTemp_High up
  Single BasementTemp_Low = 16.0f;   // set temperature below OutDoorTemp_Low
  Single OutDoorTemp_High = 17.0f;
  Single OutDoorTemp_Low = -17.0f;
  Single FromZone_Flow = 0.0f;       // exhaust air from the building zone, l/s·m²
  Single FromOutAir_Flow = 0.0f;     // outdoor air and leakage, l/s·m²
  Single HeatFree = 0.0f;            // constant free heat, W/m²
  Single HeatEl = 0.0f;              // constant electric heat, W/m²

  // Derived values (not stored): the set-temperature extremes, and the extremes the basement
  // dialog fills for its charts.
  Single SetTemp_Max = 0.0f;
  Single SetTemp_Min = 0.0f;
  Single IndoorTemp_Max = 0.0f;
  Single IndoorTemp_Min = 0.0f;
  Single HeatingPower_Max = 0.0f;
  Single HeatingPower_Min = 0.0f;

  // Per class: set temperature, calculated basement temperature, heating power.
  Single& SetTemp(Integer TempIndex) { return setTemp_.at(TempIndex); }
  Single SetTemp(Integer TempIndex) const { return setTemp_.at(TempIndex); }
  Single& indoortemp(Integer TempIndex) { return indoorTemp_.at(TempIndex); }
  Single indoortemp(Integer TempIndex) const { return indoorTemp_.at(TempIndex); }
  Single& HeatingPower(Integer TempIndex) { return heatingPower_.at(TempIndex); }
  Single HeatingPower(Integer TempIndex) const { return heatingPower_.at(TempIndex); }

  // Set-temperature extremes and the curve between the two outdoor break points.
  void SetTempCurve();
  // The default inputs, then the curve.
  void Clear();
  // The eight stored inputs only; the tables stay until the curve is rebuilt.
  void CopyOf(const Basement_Value_Class& source);

  void Save(int fileNr) const;
  void ReadFields(int fileNr);

 private:
  FixedArray<Single, -100, 100> setTemp_{};
  FixedArray<Single, -100, 100> indoorTemp_{};
  FixedArray<Single, -100, 100> heatingPower_{};
};

class Basement_Class {
 public:
  static constexpr int kRecordBytes = 186;

  Basement_Class() { Zero(); }

  Integer Enabled = 0;
  Area_Class Outdoor;      // surfaces towards the outdoor air
  Area_Class BuildingZon;  // floor between the building zone and the basement
  Area_Class Ground;       // surfaces towards the ground
  Area_Class GroundSlab;   // the basement's own floor slab
  // 1: the slab of the basement balance is GroundSlab above; 0: the base part's ground slab.
  Integer GroundSlabAuto = 1;
  Integer DifferentZoneEnabled = 0;
  Integer Different_Day = 0;
  Integer Different_Week = 0;

  // The set in force for week part `week` and day part `day`: (week, day) with both difference
  // flags, (week, 1) with only the week flag, (1, day) with only the day flag, else (1, 1). An
  // argument the flags use must be 1 or 2 (error 9).
  Basement_Value_Class& Value(Integer week, Integer day);
  const Basement_Value_Class& Value(Integer week, Integer day) const;

  void Zero();
  // The flags and surfaces, then the four sets (1,1), (1,2), (2,1), (2,2) from the source's
  // Value of each (so a source without differences gives four copies of its shared set).
  void CopyOf(const Basement_Class& source);

  void Save(int fileNr) const;
  void ReadFields(int fileNr);

 private:
  // Sets by (week - 1) + 2 * (day - 1).
  std::array<Basement_Value_Class, 4> sets_{};
};

namespace envelope_detail {
// The element of a four-set list that a week part and day part pick under the difference flags.
int ValueSetSlot(Integer differentWeek, Integer differentDay, Integer week, Integer day);
// The raw element of set (week, day), week and day 1..2.
constexpr int RawSlot(int week, int day) { return (week - 1) + 2 * (day - 1); }
// The order the sets are stored and copied in: (1,1), (1,2), (2,1), (2,2) as (week, day).
inline constexpr std::array<int, 4> kStoredSetOrder{RawSlot(1, 1), RawSlot(1, 2), RawSlot(2, 1), RawSlot(2, 2)};
inline constexpr std::array<std::array<int, 2>, 4> kStoredSetWeekDay{{{1, 1}, {1, 2}, {2, 1}, {2, 2}}};
// Raises 62 when the last read ran past the end of the file. Once a read runs past the end every
// later one does, so checking after a record's last field covers the whole record.
void RequireWholeRecord(int fileNr);
}  // namespace envelope_detail

}  // namespace qn7
