#pragma once
// Carries a value of one outdoor-temperature class (a power, an energy rate, a price factor) into
// the result sets of the twelve months of the current user day, MonthResults(USERDAY_I, 1..12),
// in proportion to how the class's hours fall into the months. A month in which the class has no
// hours is not touched, and its set is not created.
//
// Each booking comes in two forms: by component name, as ResultatClass::Unit takes it (an
// unknown name shows Unit's message and then raises error 91 on the first month touched), and by
// a ResultUnit resolved once, which the per-class loops of the energy balance use because a name
// costs a search of the component list in every month.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/hot_inline.h"
#include "runtime/types.h"
#include "model/results/resultat_class.h"
#include "model/run/run_tables.h"

namespace qn7 {

class MonthResultTable;
class QuietFlowComponents;

// One component of a result set: a single part, or an element of User, Exch, Transmission, Vent
// or OfriVent, checked when a month set is reached through it as the set's own accessors check
// (error 9 for Transmission, Vent and OfriVent; User and Exch give no record, error 91).
struct ResultUnit {
  ResultatClass::Family family = ResultatClass::Family::Single;
  ResultPart part = ResultPart::FanPart;
  int index1 = 0;
  int index2 = 0;

  static ResultUnit Of(ResultPart part) { return {ResultatClass::Family::Single, part, 0, 0}; }
  static ResultUnit User(int kind, int season) { return {ResultatClass::Family::User, {}, kind, season}; }
  static ResultUnit Exch(int kind, int season) { return {ResultatClass::Family::Exch, {}, kind, season}; }
  static ResultUnit Transmission(int lossOrGain, int component) {
    return {ResultatClass::Family::Transmission, {}, lossOrGain, component};
  }
  static ResultUnit Vent(int index) { return {ResultatClass::Family::Vent, {}, index, 0}; }
  static ResultUnit OfriVent(int index) { return {ResultatClass::Family::OfriVent, {}, index, 0}; }

  // The component in the given set.
  QN7_HOT FysikalClass& In(ResultatClass& set) const {
    using F = ResultatClass::Family;
    switch (family) {
      case F::Single: return set.Part(part);
      case F::User:
      case F::Exch: return UserOrExchIn(set);
      case F::Transmission: return set.Transmission(index1, index2);
      case F::Vent: return set.Vent(index1);
      case F::OfriVent: break;
    }
    return set.OfriVent(index1);
  }
  FysikalClass& UserOrExchIn(ResultatClass& set) const;
};

// Raises Eff(DayPart) of the component to Power in every month in which the class occurs.
// Nothing happens when the class has no hours in the year.
void SetMonthlyMaxForTempClass(const ResultUnit& unit, Single Power, Integer ClassIndex, Integer DayPart);

// Multiplies KostEff(DayPart) and KostEne(DayPart) of the component by Factor in every month in
// which the class occurs.
void ScaleMonthlyCostForTempClass(const ResultUnit& unit, Single Factor, Integer ClassIndex, Integer DayPart);

// Adds Power x the class's hours in each month to Ene(DayPart) and raises Eff(DayPart) to Power.
// Hours is the class's hours of the day part over the year (as a rule Kv_UserDayHours). With the
// monthly operating shares on, the hours of a month are scaled by the operating share of the
// component's load group (lighting, persons, appliances, solar, hot water, extra electricity;
// any other component 1), and when the building is not in operation all year they are taken
// from the effective hours and the building's monthly operation instead of Hours.
void AddMonthlyEnergyForTempClass(const ResultUnit& unit, Single Power, Single Hours, Integer ClassIndex,
                                  Integer DayPart);

// The solar heat of a class and day part, Power over Hours, into the current user day's months as
// the sun falls in them: each surface's part of the class's gain (Kv_SolarClass) by its month
// shares of the climate (Kv_SolarMonthShare, at the class's real outdoor temperature, both day
// parts' months by their shares of the class's radiation). False, booking nothing, where the climate has
// no such shares, the class has no sun or monthly operating shares are in force: the class's
// hours then spread it (AddMonthlyEnergyForTempClass).
bool BookSolarMonths(Single Power, Single Hours, Integer ClassIndex, Integer DayPart);

// The months of the sun the storage moves between classes, for the current user day, once its
// classes' sun (Lv_ClassSolar) is levelled to their own hours': the storage moves heat by hours
// and days, so what a class gains by the move is booked in the months of the sun the other
// classes lost, and every month keeps the sun that shone in it.
void FormMovedSunMonths();

// A class power of the balance booked as energy: into the months by AddMonthlyEnergyForTempClass
// and Hours x Power into Ene(DayPart) of the run's year result.
void BookClassEnergy(const ResultUnit& unit, Single Power, Single Hours, Integer ClassIndex, Integer DayPart);
// The months into which a class's hours of a day part fall, with the hours of each, worked out
// once and then used for many components: BookMonths books as AddMonthlyEnergyForTempClass and
// BookEnergy as BookClassEnergy with the plan's hours, class and day part, to the last bit. Where a
// month's hours would overflow, or the hours are not finite, every booking takes the month-by-
// month way so that the error comes where it always came. A plan lives while the month sets of
// its user day and the year result stay as they are.
class ClassMonthPlan {
 public:
  ClassMonthPlan(Single Hours, Integer ClassIndex, Integer DayPart);
  void BookMonths(const ResultUnit& unit, Single Power);
  void BookEnergy(const ResultUnit& unit, Single Power);
  // BookMonths of the single parts Parts[i] with Powers[i], i = 0..Count-1, in that order: the
  // months' sets are reached by the first part and found by the others.
  void BookPartMonths(const ResultPart* Parts, const Single* Powers, int Count);
  // The class's flows of one side: BookEnergy of Transmission(Side, h) with Envelope[h * Stride]
  // for the 25 envelope components h in order, then of OfriVent(Side) with Leakage and of
  // Vent(Side) with Ventilation, to the last bit and with the same errors; with Quiet given, a
  // quiet flow's +0 is passed over (it would change nothing).
  void BookSideFlows(int Side, const Single* Envelope, std::ptrdiff_t Stride, Single Leakage, Single Ventilation,
                     QuietFlowComponents* Quiet);

 private:
  template <bool kYear>
  void Book(const ResultUnit& unit, Single Power);
  // BookEnergy of Vent(Side) (kVentilation) or OfriVent(Side), the records reached without the
  // accessors' checks once the side and the day part are known to be in range.
  template <bool kVentilation>
  void BookFlowOfSide(int Side, Single Power);
  // The envelope components of a row, with the side's quiet row, if any.
  void BookEnvelopeRow(int LossOrGain, const Single* Powers, std::ptrdiff_t Stride, int Count, std::uint32_t* quiet);

  static constexpr int kMonths = 12;
  Single hours_;
  Integer classIndex_;
  Integer dayPart_;
  bool planned_ = false;
  bool operatingShares_ = false;
  int userDay_ = 0;
  MonthResultTable* sets_ = nullptr;
  ResultatClass* year_ = nullptr;
  int count_ = 0;
  int month_[kMonths] = {};
  Single time_[kMonths] = {};
  // Each month's set, reached when the first component is booked into it.
  ResultatClass* set_[kMonths] = {};
};

// The months in which a class occurs, as SetMonthlyMaxForTempClass finds them, found once and
// used for many components: BookPeak books as BookClassPeak with the plan's class and day part.
// A plan lives while the month sets of its user day and the year result stay as they are.
class ClassPeakPlan {
 public:
  ClassPeakPlan(Integer ClassIndex, Integer DayPart);
  void BookPeak(const ResultUnit& unit, Single Power, Integer Zero);
  // SetMonthlyMaxForTempClass with the plan's class and day part.
  void BookMonthlyMax(const ResultUnit& unit, Single Power);
  // BookPeak of Transmission(LossOrGain, h) with Powers[h * Stride] for h = 0..Count-1, in that
  // order, to the last bit and with the same errors. With Quiet given, a quiet component's +0 is
  // passed over (it would change nothing).
  void BookTransmissionPeaks(int LossOrGain, const Single* Powers, std::ptrdiff_t Stride, int Count, Integer Zero,
                             QuietFlowComponents* Quiet = nullptr);

 private:
  // The months' maxima, and with `year` the year's class peak (a class with hours).
  void Book(const ResultUnit& unit, Single Power, bool year, Integer Zero);
  static constexpr int kMonths = 12;
  Integer classIndex_;
  Integer dayPart_;
  bool hasHours_ = false;
  int userDay_ = 0;
  MonthResultTable* sets_ = nullptr;
  ResultatClass* year_ = nullptr;
  int count_ = 0;
  int month_[kMonths] = {};
  // Each month's set, reached when the first component is booked into it.
  ResultatClass* set_[kMonths] = {};
};

// Whether the climate has hours of the class in the day part (1, 2; any other both): a class
// without them sets no peak.
bool ClassHasHours(Integer ClassIndex, Integer DayPart);

// A class peak of the balance: into the months in which the class occurs, then the year result's
// per-class maximum (InitMax with its Zero flag).
void BookClassPeak(const ResultUnit& unit, Single Power, Integer ClassIndex, Integer DayPart, Integer Zero);
// The balance's peak of a class and day part, through its plan when one is given. A pass that another
// follows books none: every part booked so is cleared at the next pass's start.
QN7_HOT inline void BookClassPeak(ClassPeakPlan* plan, const ResultUnit& unit, Single Power, Integer ClassIndex,
                                  Integer DayPart, Integer Zero) {
  if (runTables().Pl_ProvisionalPass) return;
  if (plan != nullptr)
    plan->BookPeak(unit, Power, Zero);
  else
    BookClassPeak(unit, Power, ClassIndex, DayPart, Zero);
}
// The balance's energy of a class and day part, through the day part's month plan when one is given
// (its hours then), booked by no pass that another follows, as the peaks.
QN7_HOT inline void BookClassEnergy(ClassMonthPlan* plan, const ResultUnit& unit, Single Power, Single Hours,
                                    Integer ClassIndex, Integer DayPart) {
  if (runTables().Pl_ProvisionalPass) return;
  if (plan != nullptr)
    plan->BookEnergy(unit, Power);
  else
    BookClassEnergy(unit, Power, Hours, ClassIndex, DayPart);
}

}  // namespace qn7
