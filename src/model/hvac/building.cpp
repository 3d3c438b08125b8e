/*
 * Stores the working values of one building and computes its leakage conductance. The indexed
 * setters go through StoreSingle, which converts the value once the cell has been found. The
 * leakage members read the leakage constants and the volume from Bv() when called, so these must
 * be filled in first and a later change needs a new calculation. The building and its
 * ForcedNightCool refer to each other, and FNC and the destructor keep that back pointer in step.
 */
#include "model/hvac/building.h"

#include <cmath>

#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/hvac/forced_night_cool.h"
#include "model/input/bv_input.h"

namespace qn7 {

namespace {

// Halves go to the even neighbour: 2.5 gives class 2 and 3.5 gives class 4.
Long ClassOf(double FtempI) { return CLng(FtempI); }

// A load type 1..6 and day part 1..2 as one row of the load table; error 9 outside.
Long LoadRow(Integer LoadType, Integer DayPeriod) {
  // Both numbers are checked before they are combined, because a bad pair could still give a valid
  // row: type 1 with day part 3 would land on row 2, which belongs to type 2, day part 1. Valid
  // pairs fill rows 0..11, for example type 3, day part 2 is row 5.
  if (LoadType < 1 || LoadType > 6 || DayPeriod < 1 || DayPeriod > 2) Raise(Err::SubscriptOutOfRange);
  return (LoadType - 1) * 2 + (DayPeriod - 1);
}

// The cell is an argument, so its index is checked first (see below).
void StoreSingle(Single& cell, double value) { cell = CSng(value); }

}  // namespace

Building::~Building() {
  // The object is shared and may outlive this building. Its back pointer is cleared only while it
  // still names this building, since another one may have taken the object over.
  if (fnc_ && fnc_->GetBuilding() == this) fnc_->SetBuilding(nullptr);
}

// The index is checked before the value is converted, so a bad index writes nothing either way.
void Building::IndoorTempAverage(Integer DayPeriod, Integer FtempI, double value) {
  StoreSingle(indoorTempAverage_.at(DayPeriod, FtempI), value);
}
Single Building::IndoorTempMax(double FtempI) const { return indoorTempMax_.at(ClassOf(FtempI)); }
void Building::IndoorTempMax(double FtempI, double value) {
  StoreSingle(indoorTempMax_.at(ClassOf(FtempI)), value);
}
Single Building::IndoorTempMin(double FtempI) const { return indoorTempMin_.at(ClassOf(FtempI)); }
void Building::IndoorTempMin(double FtempI, double value) {
  StoreSingle(indoorTempMin_.at(ClassOf(FtempI)), value);
}
void Building::LimitTemp_Set(Integer DayPeriod, double value) {
  StoreSingle(limitTempSet_.at(DayPeriod), value);
}
void Building::LimitTemp_Max(Integer DayPeriod, double value) {
  StoreSingle(limitTempMax_.at(DayPeriod), value);
}
void Building::LimitTemp_Min(Integer DayPeriod, double value) {
  StoreSingle(limitTempMin_.at(DayPeriod), value);
}
void Building::AirLeakage(Integer DayPeriod, Integer FtempI, double value) {
  StoreSingle(airLeakage_.at(DayPeriod, FtempI), value);
}
void Building::TimeFlowIsMax(Integer DayPeriod, Integer FtempI, double value) {
  StoreSingle(timeFlowIsMax_.at(DayPeriod, FtempI), value);
}
void Building::TimeFlowIsMin(Integer DayPeriod, Integer FtempI, double value) {
  StoreSingle(timeFlowIsMin_.at(DayPeriod, FtempI), value);
}
void Building::TimeFlowIsHalf(Integer DayPeriod, Integer FtempI, double value) {
  StoreSingle(timeFlowIsHalf_.at(DayPeriod, FtempI), value);
}
void Building::TimeFlowIsVariable(Integer DayPeriod, Integer FtempI, double value) {
  StoreSingle(timeFlowIsVariable_.at(DayPeriod, FtempI), value);
}
void Building::TimeFlowIsVariableLevel(Integer DayPeriod, Integer FtempI, double value) {
  StoreSingle(timeFlowIsVariableLevel_.at(DayPeriod, FtempI), value);
}
void Building::LimitTemp(Integer DayPeriod, double value) {
  StoreSingle(limitTemp_.at(DayPeriod), value);
}
void Building::FullFlow(Integer DayPeriod, double value) {
  StoreSingle(fullFlow_.at(DayPeriod), value);
}
void Building::MinFlow(Integer DayPeriod, double value) {
  StoreSingle(minFlow_.at(DayPeriod), value);
}
void Building::InairTemp(Integer DayPeriod, Integer FtempI, double value) {
  StoreSingle(inairTemp_.at(DayPeriod, FtempI), value);
}
Single Building::LoadCurv(Integer LoadType, Integer DayPeriod, Integer FtempI) const {
  return loadCurv_.at(LoadRow(LoadType, DayPeriod), FtempI);
}
void Building::LoadCurv(Integer LoadType, Integer DayPeriod, Integer FtempI, double value) {
  StoreSingle(loadCurv_.at(LoadRow(LoadType, DayPeriod), FtempI), value);
}

void Building::FNC(std::shared_ptr<ForcedNightCool> value) {
  // The old object is released from this building before it is replaced; storing the same object
  // again skips this step.
  if (fnc_ && fnc_ != value && fnc_->GetBuilding() == this) fnc_->SetBuilding(nullptr);
  fnc_ = std::move(value);
  if (fnc_) fnc_->SetBuilding(this);
}

Single Building::LeakageOf(double fix, double variab, double indoor, double outdoor) {
  // The absolute difference keeps the root defined when it is warmer outside. With fix 0.2, variab
  // 10, 20 degrees inside and -5 outside, the root is 5 and the factor 0.2 × 1.5 = 0.3 air changes
  // per hour; dividing by 3600 below makes that a flow per second.
  const double factor = fix * (1.0 + variab * std::sqrt(std::fabs(indoor - outdoor)) / 100.0);
  return CSng(factor * static_cast<double>(Bv().Bv_VOLYM) / 3600.0 * kAirHeatCapacity);
}

Single Building::AirLeakage_Calc(Integer DayPeriod, Integer FtempI, Single indoortemp) {
  // Dividing by 2.0 keeps the half degrees: class -15 means -7.5 degrees.
  return AirLeakage_Calc(DayPeriod, FtempI, indoortemp, static_cast<Single>(FtempI / 2.0));
}

Single Building::AirLeakage_Calc(Integer DayPeriod, Integer FtempI, Single indoortemp, Single OutDoorTemp) {
  // Taking the cell first checks the indexes before anything is computed.
  Single& cell = airLeakage_.at(DayPeriod, FtempI);
  cell = LeakageOf(AirLeakageConst_Fix, AirLeakageConst_Variab, indoortemp, OutDoorTemp);
  return cell;
}

void Building::AirLeakage_CalcAll() {
  // The day set point serves the night column too, so LimitTemp_Set(1) must be set before this
  // call.
  const double indoor = LimitTemp_Set(1);
  for (Integer i = -100; i <= 100; ++i) {
    const Single g = LeakageOf(AirLeakageConst_Fix, AirLeakageConst_Variab, indoor, i / 2.0);
    airLeakage_.at(1, i) = g;
    airLeakage_.at(2, i) = g;
  }
}

void Building::AirLeakage_Clear() {
  for (Integer i = -100; i <= 100; ++i) {
    airLeakage_.at(1, i) = 0.0f;
    airLeakage_.at(2, i) = 0.0f;
  }
}

}  // namespace qn7
