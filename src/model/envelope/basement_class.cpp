/*
 * Copies, resets and streams the basement's inputs: four surfaces, a few flags and four sets of
 * operating values. Lookups by week and day go through ValueSetSlot, which reads the two
 * difference flags at each call, so changing a flag changes which stored set is reached without
 * moving any data. Copying, saving and reading address the sets by raw position instead. Each save
 * and read pair walks its fields in the same order, and that order is the record layout. The
 * end-of-file check is kept apart in RequireWholeRecord, to be made once after the last field.
 */
#include "model/envelope/basement_class.h"

#include "common/numeric_helpers.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace envelope_detail {

// An argument whose flag is off is replaced by 1 without a range check, so week 7 passes while
// differentWeek is 0. With both flags on, (2, 1) gives slot 1 and (1, 2) gives slot 2; with only
// the day flag, (2, 2) becomes (1, 2) and gives 2.
int ValueSetSlot(Integer differentWeek, Integer differentDay, Integer week, Integer day) {
  const bool byWeek = differentWeek != 0;
  const bool byDay = differentDay != 0;
  if (byWeek && (week < 1 || week > 2)) Raise(Err::SubscriptOutOfRange);
  if (byDay && (day < 1 || day > 2)) Raise(Err::SubscriptOutOfRange);
  return RawSlot(byWeek ? week : 1, byDay ? day : 1);
}

void RequireWholeRecord(int fileNr) {
  if (Eof(fileNr)) Raise(Err::InputPastEndOfFile);
}

}  // namespace envelope_detail


// ---- Area_Class --------------------------------------------------------------------------------

void Area_Class::CopyOf(const Area_Class& source) {
  Area = source.Area;
  Uval = source.Uval;
  // UA is carried as its own value and not recomputed from Area and Uval, so a change to those two
  // alone does not reach it.
  UA = source.UA;
}

void Area_Class::Zero() {
  Area = 0.0f;
  Uval = 0.0f;
  UA = 0.0f;
}

void Area_Class::Save(int fileNr) const {
  Put(fileNr, Area);
  Put(fileNr, Uval);
  Put(fileNr, UA);
}

void Area_Class::ReadFields(int fileNr) {
  Get(fileNr, Area);
  Get(fileNr, Uval);
  Get(fileNr, UA);
}

// ---- Basement_Value_Class ----------------------------------------------------------------------

void Basement_Value_Class::SetTempCurve() {
  // The extremes are ordered by value, since the temperature for cold weather may be the higher of
  // the two.
  SetTemp_Max = MaxValue(BasementTemp_High, BasementTemp_Low);
  SetTemp_Min = MinValue(BasementTemp_High, BasementTemp_Low);
  // Dividing by 2.0 keeps the half degrees of odd classes: class -35 stands for -17.5 °C.
  for (Integer i = -100; i <= 100; ++i)
    setTemp_.at(i) =
        static_cast<Single>(InterpolateInRange(i / 2.0, OutDoorTemp_High, OutDoorTemp_Low, BasementTemp_High, BasementTemp_Low));
}

void Basement_Value_Class::Clear() {
  BasementTemp_High = 16.0f;
  BasementTemp_Low = 16.0f;
  OutDoorTemp_High = 17.0f;
  OutDoorTemp_Low = -17.0f;
  FromZone_Flow = 0.0f;
  FromOutAir_Flow = 0.0f;
  HeatFree = 0.0f;
  HeatEl = 0.0f;
  // Comes last because the curve and its extremes are derived from the inputs set above.
  SetTempCurve();
}

void Basement_Value_Class::CopyOf(const Basement_Value_Class& source) {
  BasementTemp_High = source.BasementTemp_High;
  BasementTemp_Low = source.BasementTemp_Low;
  OutDoorTemp_High = source.OutDoorTemp_High;
  OutDoorTemp_Low = source.OutDoorTemp_Low;
  FromZone_Flow = source.FromZone_Flow;
  FromOutAir_Flow = source.FromOutAir_Flow;
  HeatFree = source.HeatFree;
  HeatEl = source.HeatEl;
}

void Basement_Value_Class::Save(int fileNr) const {
  for (Single v : {BasementTemp_High, BasementTemp_Low, OutDoorTemp_High, OutDoorTemp_Low, FromZone_Flow,
                   FromOutAir_Flow, HeatFree, HeatEl})
    Put(fileNr, v);
}

void Basement_Value_Class::ReadFields(int fileNr) {
  // Pointers let Get fill the members themselves. The curve still reflects the earlier inputs
  // until SetTempCurve runs.
  for (Single* v : {&BasementTemp_High, &BasementTemp_Low, &OutDoorTemp_High, &OutDoorTemp_Low, &FromZone_Flow,
                    &FromOutAir_Flow, &HeatFree, &HeatEl})
    Get(fileNr, *v);
}

// ---- Basement_Class ----------------------------------------------------------------------------

Basement_Value_Class& Basement_Class::Value(Integer week, Integer day) {
  return sets_[static_cast<std::size_t>(envelope_detail::ValueSetSlot(Different_Week, Different_Day, week, day))];
}

const Basement_Value_Class& Basement_Class::Value(Integer week, Integer day) const {
  return sets_[static_cast<std::size_t>(envelope_detail::ValueSetSlot(Different_Week, Different_Day, week, day))];
}

void Basement_Class::Zero() {
  Enabled = 0;
  Outdoor.Zero();
  BuildingZon.Zero();
  Ground.Zero();
  GroundSlab.Zero();
  GroundSlabAuto = 1;
  DifferentZoneEnabled = 0;
  Different_Day = 0;
  Different_Week = 0;
  // Goes over the array directly: with both flags now 0, Value would reach only the first set.
  for (auto& set : sets_) set.Clear();
}

void Basement_Class::CopyOf(const Basement_Class& source) {
  // Copying onto itself with the flags off would overwrite the three unused sets with the shared
  // one.
  if (&source == this) return;
  Enabled = source.Enabled;
  Outdoor.CopyOf(source.Outdoor);
  BuildingZon.CopyOf(source.BuildingZon);
  Ground.CopyOf(source.Ground);
  GroundSlab.CopyOf(source.GroundSlab);
  GroundSlabAuto = source.GroundSlabAuto;
  DifferentZoneEnabled = source.DifferentZoneEnabled;
  Different_Day = source.Different_Day;
  Different_Week = source.Different_Week;
  // Targets are raw slots, so the flags just copied do not redirect the writes. From a source with
  // only the week flag set, slots 0 and 2 get its set 0, and slots 1 and 3 get its set 1.
  for (std::size_t n = 0; n < 4; ++n) {
    const auto& wd = envelope_detail::kStoredSetWeekDay[n];
    sets_[static_cast<std::size_t>(envelope_detail::kStoredSetOrder[n])].CopyOf(
        source.Value(static_cast<Integer>(wd[0]), static_cast<Integer>(wd[1])));
  }
}

void Basement_Class::Save(int fileNr) const {
  Put(fileNr, Enabled);
  Outdoor.Save(fileNr);
  BuildingZon.Save(fileNr);
  Ground.Save(fileNr);
  GroundSlab.Save(fileNr);
  Put(fileNr, GroundSlabAuto);
  Put(fileNr, DifferentZoneEnabled);
  Put(fileNr, Different_Day);
  Put(fileNr, Different_Week);
  // All four sets are written whatever the flags say, in slot order 0, 2, 1, 3, which keeps the
  // record at a fixed 2 + 48 + 8 + 128 = 186 bytes.
  for (int slot : envelope_detail::kStoredSetOrder) sets_[static_cast<std::size_t>(slot)].Save(fileNr);
}

void Basement_Class::ReadFields(int fileNr) {
  Get(fileNr, Enabled);
  Outdoor.ReadFields(fileNr);
  BuildingZon.ReadFields(fileNr);
  Ground.ReadFields(fileNr);
  GroundSlab.ReadFields(fileNr);
  Get(fileNr, GroundSlabAuto);
  Get(fileNr, DifferentZoneEnabled);
  Get(fileNr, Different_Day);
  Get(fileNr, Different_Week);
  for (int slot : envelope_detail::kStoredSetOrder) sets_[static_cast<std::size_t>(slot)].ReadFields(fileNr);
}

}  // namespace qn7
