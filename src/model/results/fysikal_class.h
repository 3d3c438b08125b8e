#pragma once
// One result quantity of one component (fan electricity, radiator heat, transmission through one
// facade part, ...): power, maximum power, energy and the costs of power and energy for the whole
// day (period 0), the day part (1) and the night part (2), a long and a short display name, and
// the energy per period and outdoor-temperature class. Result sets hold their records through
// shared pointers; copying values from one record into another is done by the operations below,
// never by sharing.
//
// Everything but the class energies is stored inside the record, the names included: the energy
// balance writes records in its innermost loops and every run copies and combines whole result
// sets, so no read, write or operation allocates. The class energies (2.4 kB, nine tenths of a
// record) are held apart and made when the table is first zeroed or written: only the chillers'
// records carry them, and the balance zeroes those before its class loops, so a new result set
// costs a tenth of what it did, and a table never made reads 0.
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "common/value_functions.h"

namespace qn7 {

// A display name held in fixed storage. Every combination of result sets marks a name with one
// more "*", so a name that is never renamed grows with each run; past the capacity a name keeps
// what fits (whole characters only).
class ResultName {
 public:
  static constexpr std::size_t kCapacity = 94;

  ResultName() = default;
  ResultName(std::string_view text) { assign(text); }  // NOLINT: a name is written as a text

  void assign(std::string_view text);
  void append(std::string_view text);

  std::string_view view() const { return {chars_, size_}; }
  operator std::string_view() const { return view(); }  // NOLINT: read as a text
  std::string str() const { return std::string(view()); }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  friend bool operator==(const ResultName& a, const ResultName& b) { return a.view() == b.view(); }
  friend bool operator==(const ResultName& a, std::string_view b) { return a.view() == b; }

 private:
  std::uint8_t size_ = 0;
  char chars_[kCapacity + 1] = {};
};

namespace fysikal_detail {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// The period of an index given as a number, or -1 outside 0..2. A fractional index is tested
// against 0 and 2 before it is rounded (half to even), as the property always did.
template <Number T>
QN7_HOT inline int PeriodOf(T index) {
  if constexpr (std::is_integral_v<T>) {
    return (index >= 0 && index <= 2) ? static_cast<int>(index) : -1;
  } else {
    const double d = static_cast<double>(index);
    if (!(d >= 0.0 && d <= 2.0)) return -1;
    return static_cast<int>(std::nearbyint(d));
  }
}

// A written value as stored: error 6 when it does not fit a Single.
[[noreturn]] void RaiseOverflow();
QN7_HOT inline Single Stored(double value) {
  const Single s = static_cast<Single>(value);
  if (std::isinf(s) && !std::isinf(value)) [[unlikely]]
    RaiseOverflow();
  return s;
}
// A result of Single arithmetic on finite values: error 6 when it left the Single range.
QN7_HOT inline Single Finite(Single value) {
  if (!std::isfinite(value)) [[unlikely]]
    RaiseOverflow();
  return value;
}

}  // namespace fysikal_detail

class FysikalClass {
 public:
  static constexpr int kPeriods = 3;
  static constexpr int kClassLow = -100;
  static constexpr int kClassHigh = 100;
  static constexpr int kClassCount = kClassHigh - kClassLow + 1;
  // The largest energy a single write stores.
  static constexpr double kEnergyCap = 1e12;

  FysikalClass() = default;
  // A new record (every value 0, no class energies) with the names of `named`: what a new record
  // given TakeNamesOf(named) is, made without first clearing the names it takes.
  struct NamedAs {};
  FysikalClass(NamedAs, const FysikalClass& named) : namn_(named.namn_), sNamn_(named.sNamn_) {}

  // ---- Per-period properties: a read outside 0..2 gives 0, a write there is ignored --------
  template <fysikal_detail::Number I>
  QN7_HOT Single Eff(I period) const { return Read(eff_, period); }
  template <fysikal_detail::Number I>
  QN7_HOT void SetEff(I period, double value) { Write(eff_, period, value); }
  // Raises the period's power, and then the period-0 power, to the value when it is larger.
  template <fysikal_detail::Number I>
  void Eff_Add(I period, double value);

  template <fysikal_detail::Number I>
  QN7_HOT Single MaxEff(I period) const { return Read(maxEff_, period); }
  template <fysikal_detail::Number I>
  QN7_HOT void SetMaxEff(I period, double value) { Write(maxEff_, period, value); }

  template <fysikal_detail::Number I>
  QN7_HOT Single KostEff(I period) const { return Read(kostEff_, period); }
  template <fysikal_detail::Number I>
  QN7_HOT void SetKostEff(I period, double value) { Write(kostEff_, period, value); }

  template <fysikal_detail::Number I>
  QN7_HOT Single KostEne(I period) const { return Read(kostEne_, period); }
  template <fysikal_detail::Number I>
  QN7_HOT void SetKostEne(I period, double value) { Write(kostEne_, period, value); }

  // Energy writes store a value above 1E12 as 1E12; there is no lower limit. The cap applies to
  // the written value, so repeated Ene_Add can carry an energy past it.
  template <fysikal_detail::Number I>
  QN7_HOT Single Ene(I period) const { return Read(ene_, period); }
  template <fysikal_detail::Number I>
  QN7_HOT void SetEne(I period, double value) { Write(ene_, period, Capped(value)); }
  template <fysikal_detail::Number I>
  void Ene_Add(I period, double value);
  template <fysikal_detail::Number I>
  void Ene_Sub(I period, double value);

  // ---- Names ---------------------------------------------------------------------------------
  std::string_view Namn() const { return namn_.view(); }
  void SetNamn(std::string_view text) { namn_.assign(text); }
  std::string_view sNamn() const { return sNamn_.view(); }
  void SetsNamn(std::string_view text) { sNamn_.assign(text); }

  // ---- Energy by period 0..2 and outdoor-temperature class -100..100 (error 9 outside) -------
  QN7_HOT Single Energy(int Dag, int Temp) const {
    const int d = Dag_(Dag);
    const int t = Temp_(Temp);
    return energy_ ? (*energy_)[d][t] : 0.0f;
  }
  QN7_HOT void SetEnergy(int Dag, int Temp, Single value) {
    const int d = Dag_(Dag);
    const int t = Temp_(Temp);
    ClassEnergies()[d][t] = value;
  }
  QN7_HOT void AddEnergy(int Dag, int Temp, Single Value) {
    const int d = Dag_(Dag);
    const int t = Temp_(Temp);
    Single& cell = ClassEnergies()[d][t];
    cell = fysikal_detail::Finite(cell + Value);
  }
  // Whether the class-energy table has been made (zeroed or written).
  bool HasClassEnergies() const { return static_cast<bool>(energy_); }

  // ---- Small single-record operations --------------------------------------------------------
  // Raises the period's power to calcul; with Zero 0 a negative result is stored as 0. Error 9
  // for a period outside 0..2 or a class outside -100..100, before anything changes.
  QN7_HOT void InitMax(int Period, int TempI, Single calcul, int Zero = 1) {
    CheckSubscript(Period, 0, kPeriods - 1);
    CheckSubscript(TempI, kClassLow, kClassHigh);
    Single value = eff_[Period];
    if (value < calcul) value = calcul;
    eff_[Period] = (Zero == 0 && value < 0.0f) ? 0.0f : value;
  }
  // Energy and then power of the period times (1 + Correc); another index changes nothing.
  void EneK(int Index, Single Correc);
  // Period-0 energy := day + night energy (the costs stay).
  void SumEne();
  // MaxEff(Index) when Tv is not 0, else Ene(Index); 0 outside 0..2.
  Single SelectType(int Tv, int Index) const;

  // ---- Copies --------------------------------------------------------------------------------
  // The other's five per-period values and both names; the class energy stays. No cap.
  void CopyOf(const FysikalClass& InFysikal);
  void SetTo(const FysikalClass& InFysikal) { CopyOf(InFysikal); }
  void SET_ONE(const FysikalClass& Indata) { CopyOf(Indata); }
  // Names that are the marks a combination gave `marked` (both names equal and ending in "*")
  // lose that last "*": the names they had before the mark.
  void TakeBackMarkOf(const FysikalClass& marked);

  // ---- Combinations (the table of near twins: which values are added, which keep the larger) -
  // Powers, maximum powers and costs of power the larger; energies and costs of energy added
  // (Time × the other's); names appended.
  void AddOneTime(const FysikalClass& InFysikal, Single Time = 1.0f);
  // Powers and costs of power the larger; energies and costs of energy of periods 1 and 2 added,
  // period 0 their sum; maximum powers and names stay.
  void AddOne(const FysikalClass& Indata);
  // This record := InData_2 combined with InData_3; names := InData_3's followed by "*".
  //   AddTime: the larger of the unscaled powers; energies InData_2 + TimeMulti × InData_3;
  //            TimeMulti 0 copies InData_2.
  //   AddArea: all five values InData_2 + AreaMulti × InData_3 (powers add).
  // Either source may be this record.
  void AddTime(const FysikalClass& InData_2, const FysikalClass& InData_3, Single TimeMulti = 1.0f);
  void AddArea(const FysikalClass& InData_2, const FysikalClass& InData_3, Single AreaMulti = 1.0f);
  // Adds Factor / (days of Month) of Indata's day and night energies, scaling Indata itself;
  // Factor 0 or less clears Indata and lifts negative powers here to 0.
  void AddSimpMonth(FysikalClass& Indata, Single Factor, Integer Month);

  // ---- Operations on this record alone ---------------------------------------------------------
  // Powers, maximum powers, energies and both costs of periods 0..2 to 0.
  void SetNew();
  // Powers and energies of periods 0..2 to 0.
  void Zero();
  void ZeroEffect();
  // The whole class-energy table to 0.
  void ZeroEnergy();
  void RenewNamedAs(const FysikalClass& named);
  // Period 0: the smaller of the day and night powers and costs of power; the sums of energies and
  // costs of energy.
  void SumDay();
  // Period-0 energy and cost of energy := the sums of periods 1 and 2.
  void SetSumEne();
  // Energies of periods 1 and 2 times Multiplic, period 0 their sum; costs are not scaled.
  void MultiplyEnergy(Single Multiplic);
  // Error 9 for a period outside 0..2, before anything changes.
  QN7_HOT void CalcCost(Single Value, int Period) {
    CheckSubscript(Period, 0, kPeriods - 1);
    kostEff_[Period] = fysikal_detail::Finite(kostEff_[Period] * Value);
    kostEne_[Period] = fysikal_detail::Finite(kostEne_[Period] * Value);
  }
  QN7_HOT void AddSimp(Single Value, int DayPart) {
    CheckSubscript(DayPart, 0, kPeriods - 1);
    ene_[DayPart] = fysikal_detail::Finite(ene_[DayPart] + Value);
  }
  QN7_HOT void AddSimpX(Single Value, Single Time, int DayPart) {
    CheckSubscript(DayPart, 0, kPeriods - 1);
    AddSimpXAt(Value, Time, DayPart);
  }
  QN7_HOT void SetMax(Single Value, int DayPart) {
    CheckSubscript(DayPart, 0, kPeriods - 1);
    SetMaxAt(Value, DayPart);
  }
  // Every power and energy whose magnitude is below NU becomes NU.
  void SetMin(Single NU);
  // Names from the chosen language's text table.
  void Rename(Integer NameNr, Integer ShortNameNr);

 private:
  // The month plans of the balance book many components into months whose day part they have
  // checked once.
  friend struct MonthPlanAccess;
  using PeriodValues = Single[kPeriods];

  // AddSimpX and SetMax with DayPart known to be 0..2. A product that is not finite leaves the
  // sum not finite, so one test of the sum raises where the product's own test did.
  QN7_HOT void AddSimpXAt(Single Value, Single Time, int DayPart) {
    ene_[DayPart] = fysikal_detail::Finite(ene_[DayPart] + Value * Time);
    eff_[DayPart] = MaxSingle(eff_[DayPart], Value);
  }
  QN7_HOT void SetMaxAt(Single Value, int DayPart) { eff_[DayPart] = MaxSingle(eff_[DayPart], Value); }

  template <fysikal_detail::Number I>
  QN7_HOT static Single Read(const PeriodValues& values, I period) {
    const int p = fysikal_detail::PeriodOf(period);
    return p < 0 ? 0.0f : values[p];
  }
  template <fysikal_detail::Number I>
  QN7_HOT static void Write(PeriodValues& values, I period, double value) {
    const int p = fysikal_detail::PeriodOf(period);
    if (p >= 0) values[p] = fysikal_detail::Stored(value);
  }
  QN7_HOT static double Capped(double value) { return value > kEnergyCap ? kEnergyCap : value; }
  QN7_HOT static int Dag_(int dag) {
    CheckSubscript(dag, 0, kPeriods - 1);
    return dag;
  }
  QN7_HOT static int Temp_(int temp) {
    CheckSubscript(temp, kClassLow, kClassHigh);
    return temp - kClassLow;
  }
  // The five per-period values of one period.
  struct PeriodSet {
    Single eff, maxEff, kostEff, ene, kostEne;
  };
  PeriodSet At(int p) const;
  void Put(int p, const PeriodSet& values);
  void MarkFrom(const FysikalClass& source);
  void AppendNames(const FysikalClass& other);

  Single eff_[kPeriods] = {};
  Single ene_[kPeriods] = {};
  Single kostEff_[kPeriods] = {};
  Single kostEne_[kPeriods] = {};
  Single maxEff_[kPeriods] = {};
  ResultName namn_;
  ResultName sNamn_;
  using ClassEnergyTable = std::array<std::array<Single, kClassCount>, kPeriods>;
  // The table, made zeroed when first wanted.
  QN7_HOT ClassEnergyTable& ClassEnergies() {
    if (!energy_) [[unlikely]]
      MakeClassEnergies();
    return *energy_;
  }
  void MakeClassEnergies();
  // Copied deeply with the record.
  struct ClassEnergyHolder {
    std::unique_ptr<ClassEnergyTable> table;
    ClassEnergyHolder() = default;
    ClassEnergyHolder(const ClassEnergyHolder& o);
    ClassEnergyHolder& operator=(const ClassEnergyHolder& o);
    ClassEnergyHolder(ClassEnergyHolder&&) noexcept = default;
    ClassEnergyHolder& operator=(ClassEnergyHolder&&) noexcept = default;
    explicit operator bool() const { return table != nullptr; }
    ClassEnergyTable& operator*() const { return *table; }
  };
  ClassEnergyHolder energy_;
};

template <fysikal_detail::Number I>
void FysikalClass::Eff_Add(I period, double value) {
  const int p = fysikal_detail::PeriodOf(period);
  if (p < 0) return;
  const Single v = fysikal_detail::Stored(value);
  if (v > eff_[p]) eff_[p] = v;
  if (v > eff_[0]) eff_[0] = v;
}

template <fysikal_detail::Number I>
void FysikalClass::Ene_Add(I period, double value) {
  const int p = fysikal_detail::PeriodOf(period);
  if (p < 0) return;
  ene_[p] = fysikal_detail::Stored(static_cast<double>(ene_[p]) + Capped(value));
}

template <fysikal_detail::Number I>
void FysikalClass::Ene_Sub(I period, double value) {
  const int p = fysikal_detail::PeriodOf(period);
  if (p < 0) return;
  ene_[p] = fysikal_detail::Stored(static_cast<double>(ene_[p]) - Capped(value));
}

// A record reached by name or through an array member that may hold none. Using an empty one is
// the classic "object not set" error (91), never a crash.
class FysikalRef {
 public:
  FysikalRef() = default;
  explicit FysikalRef(std::shared_ptr<FysikalClass> record) : record_(std::move(record)) {}

  explicit operator bool() const { return record_ != nullptr; }
  FysikalClass* operator->() const { return &Checked(); }
  FysikalClass& operator*() const { return Checked(); }
  FysikalClass* get() const { return record_.get(); }
  // The shared record itself, for a holder that keeps it.
  const std::shared_ptr<FysikalClass>& shared() const { return record_; }

 private:
  FysikalClass& Checked() const {
    if (!record_) [[unlikely]]
      Raise(Err::ObjectNotSet);
    return *record_;
  }
  std::shared_ptr<FysikalClass> record_;
};

}  // namespace qn7
