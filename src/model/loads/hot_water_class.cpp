/*
 * Keeps the project's hot-water record: checked access to its tables, its binary form in the
 * project file, its copies and the instance the current project holds. Writing, reading and
 * copying all run through the same two field visitors, with the private arrays walked in between,
 * so the field order is laid down once. A load picks one of three readers by file version and
 * fills a fresh object. It then settles the season limits, recalculates on the shares and moves
 * the result into place. The derived tables are never stored; the calculation rebuilds them.
 */
#include "model/loads/hot_water_class.h"

#include <memory>
#include <utility>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/qvv_class.h"
#include "model/project.h"

namespace qn7 {

namespace {
// Equal daily use over the week the run weights: user day 2's days of seven, percent.
Single EqualWeekendPercent() { return static_cast<Single>(Lv().Lv_DaysPerWeek[2] * 100.0 / 7); }
}  // namespace

namespace {

// The version of the project file from which the detailed record is stored whole.
constexpr Single kDetailedRecordVersion = 201201.0f;

}  // namespace

// ---- Tables ----------------------------------------------------------------------------------

Single& HotWater_Class::Parts3::at(int a, int b, int c) {
  // The checks must come first, since the array's own subscript operator checks nothing. With a
  // fastest, (1, 2, 0) is cell 1 + 6 + 0 = 7 and (2, 2, 2) is cell 26, the last of 27.
  CheckSubscript(a, 0, 2);
  CheckSubscript(b, 0, 2);
  CheckSubscript(c, 0, 2);
  return cells[static_cast<std::size_t>(a + 3 * b + 9 * c)];
}
// Casting const away lets both forms share one set of checks and one index formula. Nothing is
// written, as the cell is returned by value.
Single HotWater_Class::Parts3::at(int a, int b, int c) const { return const_cast<Parts3*>(this)->at(a, b, c); }

Single& HotWater_Class::ClassTable::at(int week, int day, int outdoorClass) {
  CheckSubscript(week, 0, 2);
  CheckSubscript(day, 0, 2);
  // Classes run from -100, so 100 is added to start the cells at 0: (0, 0, -100) is cell 0, (0, 0,
  // 0) is cell 900 and (2, 2, 100) is cell 1808, the last of 1809.
  CheckSubscript(outdoorClass, -100, 100);
  return cells[static_cast<std::size_t>(week + 3 * day + 9 * (outdoorClass + 100))];
}
Single HotWater_Class::ClassTable::at(int week, int day, int outdoorClass) const {
  return const_cast<ClassTable*>(this)->at(week, day, outdoorClass);
}

HotWater_Class::HotWater_Class() = default;

Single HotWater_Class::GetDistrubFactors(int year, int week, int day) const { return distrubFactors_.at(year, week, day); }
Single HotWater_Class::GetDistrubFactorsC(int year, int week, int day) const {
  return distrubFactorsC_.at(year, week, day);
}
Single HotWater_Class::GetDistrubFactorsShow(int year, int week, int day) const {
  return distrubFactorsShow_.at(year, week, day);
}
Single HotWater_Class::GetPartOfFactors(int year, int week, int day) const { return partOfFactors_.at(year, week, day); }
Single HotWater_Class::GetDistrubEnergyShow(int year, int week, int day) const {
  return distrubEnergyShow_.at(year, week, day);
}
Single HotWater_Class::AveragePower(int week, int day, int outdoorClass) const {
  return averagePower_.at(week, day, outdoorClass);
}
Single HotWater_Class::RunTime(int week, int day, int outdoorClass) const { return runTime_.at(week, day, outdoorClass); }

Single HotWater_Class::VarmWaterRecy(int i, int j) const {
  CheckSubscript(i, 0, 2);
  CheckSubscript(j, 0, 2);
  return varmWaterRecy_[static_cast<std::size_t>(i + 3 * j)];
}
void HotWater_Class::SetVarmWaterRecy(int i, int j, Single value) {
  CheckSubscript(i, 0, 2);
  CheckSubscript(j, 0, 2);
  varmWaterRecy_[static_cast<std::size_t>(i + 3 * j)] = value;
}
Single HotWater_Class::q(int Energy) const {
  CheckSubscript(Energy, 1, 4);
  return q_[static_cast<std::size_t>(Energy - 1)];
}
void HotWater_Class::Setq(int Energy, Single value) {
  CheckSubscript(Energy, 1, 4);
  q_[static_cast<std::size_t>(Energy - 1)] = value;
}
Single HotWater_Class::Qm(int Month, int Energy) const {
  CheckSubscript(Month, 0, 12);
  CheckSubscript(Energy, 1, 4);
  // Unlike the other tables, the last index runs fastest here: four kinds per month, with month 0
  // first. Month 12, kind 4 is 48 + 4 - 1 = 51, the last of 52.
  return qm_[static_cast<std::size_t>(Month * 4 + Energy - 1)];
}
void HotWater_Class::SetQm(int Month, int Energy, Single value) {
  CheckSubscript(Month, 0, 12);
  CheckSubscript(Energy, 1, 4);
  qm_[static_cast<std::size_t>(Month * 4 + Energy - 1)] = value;
}
Single HotWater_Class::HotWaterEnergy(int i, int j) const {
  CheckSubscript(i, 0, 2);
  CheckSubscript(j, 0, 2);
  return hotWaterEnergy_[static_cast<std::size_t>(i + 3 * j)];
}
Single HotWater_Class::PartOfTime(int i, int j) const {
  CheckSubscript(i, 1, 3);
  CheckSubscript(j, 1, 2);
  // Both indexes count from 1 and are shifted to 0 first: (3, 2) is cell 2 + 3 = 5, the last of 6.
  return partOfTime_[static_cast<std::size_t>((i - 1) + 3 * (j - 1))];
}
Single HotWater_Class::LoadShare(int i, int j) const {
  CheckSubscript(i, 1, 3);
  CheckSubscript(j, 1, 2);
  return loadShare_[static_cast<std::size_t>((i - 1) + 3 * (j - 1))];
}
Single HotWater_Class::DistrubShowMax(int g) const {
  CheckSubscript(g, 1, 4);
  return distrubShowMax_[static_cast<std::size_t>(g - 1)];
}
Single HotWater_Class::DistrubEnergyShowMax(int g) const {
  CheckSubscript(g, 1, 4);
  return distrubEnergyShowMax_[static_cast<std::size_t>(g - 1)];
}

// ---- The stored fields, in the order of the record ---------------------------------------------

namespace {

// Calls f with every stored field of two records, pairwise, in the order of the record (a record
// visits itself with a and b the same). `inverses` false skips the two inverse shares, which the
// copies leave alone.
template <class A, class B, class F>
void VisitStored(A& a, B& b, bool inverses, F&& f) {
  // This order is the file layout, and each field's type sets how many bytes it takes. Moving,
  // adding or retyping a field shifts everything after it and makes stored projects unreadable.
  f(a.VVC_Exist, b.VVC_Exist);
  f(a.VVC_Power, b.VVC_Power);
  f(a.VVC_PowerToWater, b.VVC_PowerToWater);
  f(a.SommerTemp, b.SommerTemp);
  f(a.WinterTemp, b.WinterTemp);
  f(a.SommerTempAndel, b.SommerTempAndel);
  f(a.WinterTempAndel, b.WinterTempAndel);
  f(a.BetweenTempAndel, b.BetweenTempAndel);
  f(a.SommerPart, b.SommerPart);
  f(a.WinterPart, b.WinterPart);
  if (inverses) {
    f(a.SommerPartInv, b.SommerPartInv);
    f(a.WinterPartInv, b.WinterPartInv);
  }
  f(a.MenuTab, b.MenuTab);
  f(a.DurationOfMaxflow, b.DurationOfMaxflow);
  f(a.DetaledInputs, b.DetaledInputs);
  f(a.Menu, b.Menu);
  f(a.Consume, b.Consume);
  f(a.ConsumeSort, b.ConsumeSort);
  f(a.ColdWaterTempSummer, b.ColdWaterTempSummer);
  f(a.ColdWaterTempWinter, b.ColdWaterTempWinter);
  f(a.ColdWatertempAuto, b.ColdWatertempAuto);
  f(a.HotWatertemp, b.HotWatertemp);
  f(a.PartSummerTime, b.PartSummerTime);
  f(a.PartSummerTimeAuto, b.PartSummerTimeAuto);
  f(a.PartWeekendTime, b.PartWeekendTime);
  f(a.PartWeekendTimeAuto, b.PartWeekendTimeAuto);
  f(a.PartNightTime, b.PartNightTime);
  f(a.PartNightTimeAuto, b.PartNightTimeAuto);
  f(a.VolumeAuto, b.VolumeAuto);
  f(a.Volume, b.Volume);
  f(a.PartDaytime, b.PartDaytime);
  f(a.PartDaytimeAuto, b.PartDaytimeAuto);
  f(a.UA, b.UA);
  f(a.UA_Int, b.UA_Int);
  f(a.MaxFlow, b.MaxFlow);
  f(a.MaxFlowAuto, b.MaxFlowAuto);
  f(a.MaxFlowDuration, b.MaxFlowDuration);
  f(a.HeatBalance, b.HeatBalance);
  f(a.HeatBalance_i, b.HeatBalance_i);
  f(a.HeatBalance_o, b.HeatBalance_o);
  f(a.HeatBalance_re, b.HeatBalance_re);
  f(a.HeatBalance_inc, b.HeatBalance_inc);
}

// Separate from VisitStored because varmWaterRecy_ lies between the two groups in the record. That
// array is private, so the member functions walk it themselves.
template <class A, class B, class F>
void VisitStoredTail(A& a, B& b, F&& f) {
  f(a.DimEffekt, b.DimEffekt);
  f(a.DimEffektAuto, b.DimEffektAuto);
  f(a.Ackumlatorberäkning, b.Ackumlatorberäkning);
  f(a.ToIndoor, b.ToIndoor);
}

}  // namespace

// Any change here needs the same change in ReadRecord. The bytes add up to kRecordBytes: 18
// Integers of 2 and 97 Singles of 4, 36 + 388 = 424.
void HotWater_Class::store(int fileNumber) const {
  // The visitor hands over fields in pairs; with the record on both sides, the second of each pair
  // is the same field and is ignored.
  const auto put = [fileNumber](auto value, auto) { Put(fileNumber, value); };
  Put(fileNumber, kRecordVersion);
  VisitStored(*this, *this, true, put);
  for (Single v : varmWaterRecy_) Put(fileNumber, v);
  VisitStoredTail(*this, *this, put);
  for (Single v : q_) Put(fileNumber, v);
  for (Single v : qm_) Put(fileNumber, v);
  Put(fileNumber, Distrub_Sort);
  Put(fileNumber, SommerCorr);
  Put(fileNumber, WinterCorr);
}

void HotWater_Class::ReadRecord(int fileNumber) {
  const auto get = [fileNumber](auto& value, auto&) { Get(fileNumber, value); };
  Integer recordVersion = 0;  // read and not used: one record form so far
  // The read is needed all the same, as it moves the file position on to the first field.
  Get(fileNumber, recordVersion);
  VisitStored(*this, *this, true, get);
  for (Single& v : varmWaterRecy_) Get(fileNumber, v);
  VisitStoredTail(*this, *this, get);
  for (Single& v : q_) Get(fileNumber, v);
  for (Single& v : qm_) Get(fileNumber, v);
  Get(fileNumber, Distrub_Sort);
  Get(fileNumber, SommerCorr);
  Get(fileNumber, WinterCorr);
}

// Reads the shorter form of version 201201. Fields it does not carry, such as Menu and Consume,
// keep the creation defaults of the fresh record that load passes in.
void HotWater_Class::ReadRecord201201(int fileNumber) {
  SommerTemp = -999;
  WinterTemp = -999;
  Get(fileNumber, ColdWatertempAuto);
  Get(fileNumber, HotWatertemp);
  Get(fileNumber, PartNightTimeAuto);
  Get(fileNumber, PartNightTime);
  // That version stored the day share.
  PartNightTime = 100 - PartNightTime;
  // The automatic share is the 14 night hours of 24, 58.33 %, whatever figure was stored.
  if (PartNightTimeAuto == 1) PartNightTime = static_cast<Single>(1400.0 / 24);
  Get(fileNumber, PartSummerTimeAuto);
  Get(fileNumber, PartSummerTime);
  if (PartSummerTimeAuto == 1) PartSummerTime = 50;
  // The summer share and flag just read give way to the even split here; reading them still keeps
  // the file position in step for Volume and what follows.
  PartWeekendTimeAuto = 1;
  PartSummerTimeAuto = 1;
  PartSummerTime = 50;
  SommerTemp = 14;
  WinterTemp = 0;
  Distrub_Sort = 0;
  // Depends on the week table at hand during the load: two weekend days give 200 / 7 = 28.57 %.
  PartWeekendTime = EqualWeekendPercent();
  Get(fileNumber, Volume);
  Get(fileNumber, UA);
  Get(fileNumber, UA_Int);
  Get(fileNumber, MaxFlow);
  Get(fileNumber, MaxFlowDuration);
  Get(fileNumber, HeatBalance);
  Get(fileNumber, HeatBalance_i);
  Get(fileNumber, HeatBalance_o);
  Get(fileNumber, HeatBalance_inc);
  // In this form the design power comes before varmWaterRecy_, the reverse of ReadRecord, so the
  // shared visitors cannot read it.
  Get(fileNumber, DimEffekt);
  Get(fileNumber, DimEffektAuto);
  for (Single& v : varmWaterRecy_) Get(fileNumber, v);
  Get(fileNumber, Ackumlatorberäkning);
  Get(fileNumber, ToIndoor);
}

// Reads nothing from the file. The QVV record, the building area and the week table must already
// hold this project's values when load is called.
void HotWater_Class::BuildFromOldRecord() {
  const QVV_Class& old = QVV();
  Menu = 1;
  // Both limits stay unset, so SeasonLimits in load falls back to half summer and half winter.
  SommerTemp = -999;
  WinterTemp = -999;
  Consume = old.Ene(0);
  ConsumeSort = 1;
  ColdWaterTempSummer = old.TempKallvatten;
  ColdWaterTempWinter = old.TempKallvatten;
  ColdWatertempAuto = 1;
  HotWatertemp = old.TempVarmvatten;
  PartNightTimeAuto = 1;
  // The night's part of the yearly energy: 30 of 50 gives 60 %. With practically no energy the
  // quotient means nothing, and the 14 night hours of 24 decide.
  PartNightTime = old.Ene(0) > 0.0001f ? static_cast<Single>(static_cast<double>(old.Ene(2)) / old.Ene(0) * 100)
                                       : static_cast<Single>(1400.0 / 24);
  PartSummerTime = 50;
  PartWeekendTime = EqualWeekendPercent();
  PartSummerTimeAuto = 1;
  PartWeekendTimeAuto = 1;
  Volume = 0;
  UA = 0;
  UA_Int = 1;
  Distrub_Sort = 0;
  // The lift and DimEffekt must both be set before MaxFlow, which divides one by the other: 20.905
  // kW over 50 K is 20.905 / 50 / 4.181 = 0.1 l/s, times 60 = 6 l/min.
  tempDiff_ = old.TempVarmvatten - old.TempKallvatten;
  // From W/m2 to kW for the whole building: 5 W/m2 on 2000 m2 gives 10 kW.
  DimEffekt = static_cast<Single>(static_cast<double>(Bv().Bv_Totalyta) * old.Eff(0) / 1000);
  MaxFlowDuration = 15;
  HeatBalance_i = 0;
  HeatBalance_o = 0;
  // Hot water no warmer than the cold water gives no flow; the old record is still taken over.
  MaxFlow = tempDiff_ != 0 ? static_cast<Single>(DimEffekt / static_cast<double>(tempDiff_) / 4.181 * 60) : 0.0f;
  DimEffektAuto = 1;
  HeatBalance_inc = 1;
  HeatBalance = UA;
  varmWaterRecy_.fill(0);
  Ackumlatorberäkning = 4;
  ToIndoor = 0;
}

void HotWater_Class::load(int fileNumber, Single version) {
  // Read into a fresh record (the creation defaults) and take it over only when all went well.
  HotWater_Class read;
  // A Single holds whole numbers up to 16777216 exactly, so the equality test for 201201 below can
  // match.
  if (version > kDetailedRecordVersion) {
    read.ReadRecord(fileNumber);
    if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
  } else if (version == kDetailedRecordVersion) {
    read.ReadRecord201201(fileNumber);
    if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
  } else {
    read.BuildFromOldRecord();
  }
  // Has to come before CalcOnShares, which works on the shares as they stand. The result can be
  // ignored: with unset limits the shares have already been set to the halves.
  read.SeasonLimits();
  // No dialog is passed, so no share box is written while a project loads.
  read.CalcOnShares(nullptr);
  *this = std::move(read);
}

// ---- Copies ----------------------------------------------------------------------------------

template <class Copy>
void HotWater_Class::CopyStored(const HotWater_Class& source, Copy&& copy) {
  // Only stored fields are copied. The derived tables, texts and working values stay the target's
  // own until its next Calc, whereas the move in load takes over everything.
  VisitStored(*this, source, false, copy);
  for (std::size_t i = 0; i < varmWaterRecy_.size(); ++i) copy(varmWaterRecy_[i], source.varmWaterRecy_[i]);
  VisitStoredTail(*this, source, copy);
  for (std::size_t i = 0; i < q_.size(); ++i) copy(q_[i], source.q_[i]);
  for (std::size_t i = 0; i < qm_.size(); ++i) copy(qm_[i], source.qm_[i]);
  copy(Distrub_Sort, source.Distrub_Sort);
  copy(SommerCorr, source.SommerCorr);
  copy(WinterCorr, source.WinterCorr);
}

void HotWater_Class::CopyOf(const HotWater_Class& source) {
  if (&source == this) return;
  CopyStored(source, [](auto& own, const auto& from) { own = from; });
}

bool HotWater_Class::CopyOfCheck(const HotWater_Class& source) {
  bool changed = false;
  if (&source == this) return false;
  CopyStored(source, [&changed](auto& own, const auto& from) {
    // Compares exactly, without tolerance, so the smallest difference counts as a change. A NaN
    // differs even from itself and would report a change on each call.
    if (own != from) {
      own = from;
      changed = true;
    }
  });
  return changed;
}

// ---- The program-wide record -----------------------------------------------------------------

namespace {

// Apart, so that the balance's calls in every class step save no registers for the first use.
[[gnu::noinline, gnu::cold]] HotWater_Class& MakeHotWaterFirst() { return CurrentProject().hotWater.get(); }

}  // namespace

// The record belongs to the current project, so the answer follows CurrentProject(). The usual
// path is one pointer test; a null pointer means the record is not made yet, and the cold function
// creates it.
HotWater_Class& hotWater() {
  if (HotWater_Class* made = CurrentProject().hotWater.made()) [[likely]]
    return *made;
  return MakeHotWaterFirst();
}

void resetHotWater() { CurrentProject().hotWater.reset(); }

}  // namespace qn7
