#include "model/envelope/floorheat_class.h"

#include "common/numeric_helpers.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/envelope/basement_class.h"

namespace qn7 {


// ---- Floorheat_Value_Class ---------------------------------------------------------------------

void Floorheat_Value_Class::SetMediaCurve() {
  MediaTemp_Max = MaxValue(FloorTemp_High, FloorTemp_Low);
  MediaTemp_Min = MinValue(FloorTemp_High, FloorTemp_Low);
  HeatingPower_Max = 0.0f;
  HeatingPower_Min = 0.0f;
  for (Integer i = -100; i <= 100; ++i) {
    mediaTemp_.at(i) =
        static_cast<Single>(InterpolateInRange(i / 2.0, OutDoorTemp_High, OutDoorTemp_Low, FloorTemp_High, FloorTemp_Low));
    heatingPower_.at(i) = 0.0f;
  }
}

void Floorheat_Value_Class::Clear() {
  FloorTemp_High = 32.0f;
  FloorTemp_Low = 22.0f;
  OutDoorTemp_High = 17.0f;
  OutDoorTemp_Low = -20.0f;
  CoolingEnabled = 0;
  FloorTemp_HighAuto = 0.0f;
  SetMediaCurve();
}

void Floorheat_Value_Class::CopyOf(const Floorheat_Value_Class& source) {
  FloorTemp_HighAuto = source.FloorTemp_HighAuto;
  FloorTemp_High = source.FloorTemp_High;
  FloorTemp_Low = source.FloorTemp_Low;
  OutDoorTemp_High = source.OutDoorTemp_High;
  OutDoorTemp_Low = source.OutDoorTemp_Low;
  CoolingEnabled = source.CoolingEnabled;
}

void Floorheat_Value_Class::Save(int fileNr) const {
  Put(fileNr, FloorTemp_High);
  Put(fileNr, FloorTemp_Low);
  Put(fileNr, OutDoorTemp_High);
  Put(fileNr, OutDoorTemp_Low);
  Put(fileNr, CoolingEnabled);
  Put(fileNr, FloorTemp_HighAuto);
}

void Floorheat_Value_Class::ReadFields(int fileNr) {
  Get(fileNr, FloorTemp_High);
  Get(fileNr, FloorTemp_Low);
  Get(fileNr, OutDoorTemp_High);
  Get(fileNr, OutDoorTemp_Low);
  Get(fileNr, CoolingEnabled);
  Get(fileNr, FloorTemp_HighAuto);
}

// ---- FloorheatClass ----------------------------------------------------------------------------

Floorheat_Value_Class& FloorheatClass::Value(Integer week, Integer day) {
  return sets_[static_cast<std::size_t>(envelope_detail::ValueSetSlot(Different_Week, Different_Day, week, day))];
}

const Floorheat_Value_Class& FloorheatClass::Value(Integer week, Integer day) const {
  return sets_[static_cast<std::size_t>(envelope_detail::ValueSetSlot(Different_Week, Different_Day, week, day))];
}

void FloorheatClass::Zero() {
  Enabled = 0;
  Different_Day = 0;
  Different_Week = 0;
  UpperUVAL = 1.0f;
  LowerUVAL = 0.05f;
  AutoTemp = 0;
  PartOfHeating = 1.0f;
  PartOfGround = 1.0f;
  for (auto& set : sets_) set.Clear();
}

void FloorheatClass::CopyOf(const FloorheatClass& source) {
  if (&source == this) return;
  Enabled = source.Enabled;
  Different_Day = source.Different_Day;
  Different_Week = source.Different_Week;
  UpperUVAL = source.UpperUVAL;
  LowerUVAL = source.LowerUVAL;
  AutoTemp = source.AutoTemp;
  PartOfHeating = source.PartOfHeating;
  PartOfGround = source.PartOfGround;
  for (std::size_t n = 0; n < 4; ++n) {
    const auto& wd = envelope_detail::kStoredSetWeekDay[n];
    sets_[static_cast<std::size_t>(envelope_detail::kStoredSetOrder[n])].CopyOf(
        source.Value(static_cast<Integer>(wd[0]), static_cast<Integer>(wd[1])));
  }
}

void FloorheatClass::Save(int fileNr) const {
  Put(fileNr, Enabled);
  Put(fileNr, Different_Day);
  Put(fileNr, Different_Week);
  Put(fileNr, UpperUVAL);
  Put(fileNr, LowerUVAL);
  Put(fileNr, AutoTemp);
  Put(fileNr, PartOfHeating);
  Put(fileNr, PartOfGround);
  for (int slot : envelope_detail::kStoredSetOrder) sets_[static_cast<std::size_t>(slot)].Save(fileNr);
}

void FloorheatClass::ReadFields(int fileNr) {
  Get(fileNr, Enabled);
  Get(fileNr, Different_Day);
  Get(fileNr, Different_Week);
  Get(fileNr, UpperUVAL);
  Get(fileNr, LowerUVAL);
  Get(fileNr, AutoTemp);
  Get(fileNr, PartOfHeating);
  Get(fileNr, PartOfGround);
  for (int slot : envelope_detail::kStoredSetOrder) sets_[static_cast<std::size_t>(slot)].ReadFields(fileNr);
}

}  // namespace qn7
