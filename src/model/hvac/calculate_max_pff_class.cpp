/*
 * Builds a table of temperature, power and energy per outdoor-temperature class from a few break
 * points. CalculateAll sorts the points by outdoor temperature and then lays out the stretch below
 * the first point, the stretches between points and the stretch above the last; WriteClass stores
 * each class and ResultatArray reads it back. The table is not refreshed when a point or setting
 * changes, so CalculateAll has to run again. The remaining methods manage the point slots, copy
 * the table and supply the texts for the dialog lists.
 */
#include "model/hvac/calculate_max_pff_class.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "common/shared_copies.h"
#include "model/project.h"
#include "platform/form_access.h"

namespace qn7 {

namespace {

constexpr long kFirstClass = -100;
constexpr long kLastClass = 100;
constexpr const char* kSection = "CalculateMaxPower_fromFluid";

// One lookup is shared by all tables. While it is empty, LanguageText falls back to the key itself
// with a capital first letter.
CalculateMaxPFF_Class::LanguageLookup& Lookup() {
  static CalculateMaxPFF_Class::LanguageLookup lookup;
  return lookup;
}

// 2 × the outdoor temperature to the nearest whole number, halves to even; far-off temperatures
// are held well outside the table so that they never wrap.
long PointClass(Single outDoorTemp) {
  // Two classes make one degree: 5 degrees is class 10, and 2.25 degrees gives 4.5, which rounds
  // to 4.
  const double c = std::nearbyint(2.0 * static_cast<double>(outDoorTemp));
  // Written as a negated comparison so that a NaN also ends here instead of reaching the cast.
  if (!(c > -1e6)) return -1000000;
  if (c > 1e6) return 1000000;
  return static_cast<long>(c);
}

void CheckSlot(Integer i) {
  if (i < 0 || i >= CalculateMaxPFF_Class::kMaxPoints) Raise(Err::SubscriptOutOfRange);
}

std::string FirstLarge(const std::string& text) {
  std::string s = text;
  bool first = true;
  for (char& ch : s) {
    // toupper and tolower need a non-negative value, hence the unsigned char.
    const auto u = static_cast<unsigned char>(ch);
    if (u >= 0x80) continue;  // letters beyond ASCII stay as they are
    ch = static_cast<char>(first ? std::toupper(u) : std::tolower(u));
    // The first ASCII character uses up the capital even if it is no letter, so a text starting
    // with "0 - 1" stays in lower case.
    first = false;
  }
  return s;
}

}  // namespace

CalculateMaxPFF_Class::CalculateMaxPFF_Class() { NrOfPoint(1); }

void CalculateMaxPFF_Class::SetLanguageLookup(LanguageLookup lookup) { Lookup() = std::move(lookup); }

std::string CalculateMaxPFF_Class::LanguageText(const std::string& key) {
  if (Lookup()) return Lookup()(key, kSection);
  return FirstLarge(key);
}

Single CalculateMaxPFF_Class::ResultatArray(Integer dayPart, Integer kind, Integer outdoorClass) const {
  if (dayPart < 0 || dayPart > 2 || kind < 0 || kind > 2 || outdoorClass < kFirstClass || outdoorClass > kLastClass) {
    Raise(Err::SubscriptOutOfRange);
  }
  // Three kinds follow each other within a day part, each with a full run of classes; day part 2,
  // kind 1 is row 7. Kinds are 0 temperature, 1 power and 2 power times hours, as WriteClass
  // stores them.
  return result_[static_cast<std::size_t>((dayPart * 3 + kind) * kClasses + (outdoorClass - kFirstClass))];
}

std::shared_ptr<CalculatePointMaxPFF_Class> CalculateMaxPFF_Class::Point(Integer i) const {
  CheckSlot(i);
  return points_[static_cast<std::size_t>(i)];
}

CalculatePointMaxPFF_Class& CalculateMaxPFF_Class::Slot(Integer i) {
  CheckSlot(i);
  auto& p = points_[static_cast<std::size_t>(i)];
  // Unlike Point, which may return an empty pointer, this creates the missing point, so the
  // reference is always valid. It does not change count_.
  if (!p) p = std::make_shared<CalculatePointMaxPFF_Class>();
  return *p;
}

void CalculateMaxPFF_Class::NrOfPoint(Integer n) {
  if (n < 0 || n > kMaxPoints) Raise(Err::SubscriptOutOfRange);
  // Points from n upwards are dropped, while a caller that still holds one keeps it alive. Growing
  // puts new points in the added slots, and the points below both counts stay untouched.
  for (Integer i = n; i < count_; ++i) points_[static_cast<std::size_t>(i)].reset();
  for (Integer i = count_; i < n; ++i) points_[static_cast<std::size_t>(i)] = std::make_shared<CalculatePointMaxPFF_Class>();
  count_ = n;
}

void CalculateMaxPFF_Class::Switch(Integer a, Integer b) {
  CalculatePointMaxPFF_Class& pa = Slot(a);
  CalculatePointMaxPFF_Class& pb = Slot(b);
  CalculatePointMaxPFF_Class temp;
  // The temporary is needed because pa is overwritten before pb is filled. The point objects stay
  // in their slots, so a pointer obtained from Point(a) still belongs to slot a.
  temp.CopyOf(&pa, -1);
  pa.CopyOf(&pb, a);
  pb.CopyOf(&temp, b);
}

std::unique_ptr<CalculateMaxPFF_Class> CalculateMaxPFF_Class::Clone() const {
  std::unique_ptr<CalculateMaxPFF_Class> made(new CalculateMaxPFF_Class(*this));
  SharedCopies copies;
  for (auto& point : made->points_) {
    point = copies.Of(point);
    // Points that named the original as their Mother must name the clone instead, or they would
    // lead back to the original table.
    if (point && point->Mother == this) point->Mother = made.get();
  }
  return made;
}

void CalculateMaxPFF_Class::CopyOf(const CalculateMaxPFF_Class& source) {
  if (&source == this) return;
  Media = source.Media;
  Flowsort = source.Flowsort;
  DefrostingSort = source.DefrostingSort;
  ResultSort = source.ResultSort;
  ModeNr = source.ModeNr;
  // Sets the slot count first; the points are then copied into this table's own objects rather
  // than shared. The results come along too, so no new calculation is needed.
  NrOfPoint(source.count_);
  for (Integer i = 0; i < count_; ++i) Slot(i).CopyOf(source.points_[static_cast<std::size_t>(i)].get(), -1);
  result_ = source.result_;
}

void CalculateMaxPFF_Class::Set_Medialist(FormAccess& form, const ControlId& control) const {
  form.Clear(control);
  // Items are added in index order, so a list position equals the Media value it stands for; the
  // other three lists work the same way with their own settings.
  for (Integer i = 0; i <= 2; ++i) form.AddItem(control, Medialisttext(i));
}

void CalculateMaxPFF_Class::Set_Flowsortlist(FormAccess& form, const ControlId& control) const {
  form.Clear(control);
  for (Integer i = 0; i <= 1; ++i) form.AddItem(control, Flowsorttext(i));
}

void CalculateMaxPFF_Class::Set_DefrostingSortlist(FormAccess& form, const ControlId& control) const {
  form.Clear(control);
  for (Integer i = 0; i <= 1; ++i) form.AddItem(control, DefrostingSortText(i));
}

void CalculateMaxPFF_Class::Set_ResultSortlist(FormAccess& form, const ControlId& control) const {
  form.Clear(control);
  for (Integer i = 0; i <= 1; ++i) form.AddItem(control, ResultSortText(i));
}

std::string CalculateMaxPFF_Class::Medialisttext(Integer i) const {
  switch (i) {
    case 0:
      return LanguageText("air");
    case 1:
      return LanguageText("water");
    case 2:
      return LanguageText("manuell");
    default:
      return "Media unknewn index=" + CStr(i);
  }
}

std::string CalculateMaxPFF_Class::Flowsorttext(Integer i) const {
  switch (i) {
    case 0:
      return "l/s.m²";
    case 1:
      return "m³/h";
    default:
      return "Sort unknewn index=" + CStr(i);
  }
}

std::string CalculateMaxPFF_Class::DefrostingSortText(Integer i) const {
  switch (i) {
    case 0:
      return LanguageText("minutes per hour when defrosting");
    case 1:
      return LanguageText("0 - 1 depending on efficency");
    default:
      return "DefrostingSort unknewn index=" + CStr(i);
  }
}

std::string CalculateMaxPFF_Class::ResultSortText(Integer i) const {
  switch (i) {
    case 0:
      return "KW";
    case 1:
      return "W/m²";
    default:
      return "ResultSort unknewn index=" + CStr(i);
  }
}

void CalculateMaxPFF_Class::Sort() {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (Integer i = 0; i + 1 < count_ && !swapped; ++i) {
      for (Integer j = i + 1; j < count_; ++j) {
        // The strict comparison leaves equal temperatures alone, which lets the loop end. For 5,
        // -10, 0 the first pass gives -10, 5, 0, the second -10, 0, 5, and the third finds nothing
        // to swap.
        if (Slot(i).OutDoorTemp > Slot(j).OutDoorTemp) {
          Switch(i, j);
          swapped = true;  // and the scan starts again from the first point
          break;
        }
      }
    }
  }
}

std::string CalculateMaxPFF_Class::Calculate(Integer i) {
  CalculatePointMaxPFF_Class& p = Slot(i);
  Single flow = CalculatePointMaxPFF_Class::kNotGiven;
  Single defrosting = CalculatePointMaxPFF_Class::kNotGiven;
  Single tempDiff = CalculatePointMaxPFF_Class::kNotGiven;
  Single efficiency = CalculatePointMaxPFF_Class::kNotGiven;
  Single moisture = CalculatePointMaxPFF_Class::kNotGiven;
  // All five inputs go in as kNotGiven, whereas SetMidPart hands over interpolated values for all
  // but moisture.
  return p.Calculate(Media, Flowsort, DefrostingSort, ResultSort, flow, defrosting, tempDiff, efficiency, moisture);
}

double CalculateMaxPFF_Class::PointPower(Integer i) { return CDbl(Calculate(i)); }

Integer CalculateMaxPFF_Class::CalculateAll() {
  switch (ModeNr) {
    case 0:
      SetStartPart(0, true);
      break;
    case 1:
      // Sorting must come first, since the three parts rely on slots running from cold to warm.
      // Neighbouring parts share the class of their common point, and the later part overwrites
      // it.
      Sort();
      SetStartPart(0, false);
      SetMidPart(0, 1);
      SetEndPart(1);
      break;
    case 2:
      if (count_ < 1) break;  // no break points, nothing to lay out
      Sort();
      SetStartPart(0, false);
      // With a single point this loop has nothing to do, and the start and end parts cover the
      // whole range from that point.
      SetMidPart(0, count_ - 1);
      SetEndPart(count_ - 1);
      break;
    default:
      break;
  }
  return 0;
}

void CalculateMaxPFF_Class::WriteClass(long outdoorClass, double temperature, double power) {
  if (outdoorClass < kFirstClass || outdoorClass > kLastClass) return;
  // Hours of day parts 0, 1 and 2, where 24 = 10 + 14. A power of 5 is stored as 5 for each part,
  // with 120, 50 and 70 as kind 2.
  static constexpr double kHours[3] = {24.0, 10.0, 14.0};
  const auto at = [&](int dayPart, int kind) -> Single& {
    return result_[static_cast<std::size_t>((dayPart * 3 + kind) * kClasses + (outdoorClass - kFirstClass))];
  };
  for (int j = 0; j <= 2; ++j) {
    at(j, 0) = CSng(temperature);
    at(j, 1) = CSng(power);
    at(j, 2) = CSng(power * kHours[j]);
  }
}

void CalculateMaxPFF_Class::SetStartPart(Integer PointNr, bool whole) {
  const double power = PointPower(PointNr);
  const CalculatePointMaxPFF_Class& p = Slot(PointNr);
  // A point at 5 degrees fills classes -100..10. A point colder than class -100 writes nothing
  // here.
  const long last = whole ? kLastClass : std::min(PointClass(p.OutDoorTemp), kLastClass);
  for (long c = kFirstClass; c <= last; ++c) WriteClass(c, p.High_temp, power);
}

void CalculateMaxPFF_Class::SetEndPart(Integer PointNr) {
  const double power = PointPower(PointNr);
  const long first = std::max(PointClass(Slot(PointNr).OutDoorTemp), kFirstClass);
  // The temperature comes from slot 0 here and in the middle part, so after a sorted layout the
  // whole table carries the coldest point's High_temp.
  const Single temperature = Slot(0).High_temp;
  for (long c = first; c <= kLastClass; ++c) WriteClass(c, temperature, power);
}

void CalculateMaxPFF_Class::SetMidPart(Integer PointNr1, Integer PointNr2) {
  for (Integer k = PointNr1 + 1; k <= PointNr2; ++k) {
    CalculatePointMaxPFF_Class& a = Slot(k - 1);
    CalculatePointMaxPFF_Class& b = Slot(k);
    const long ca = PointClass(a.OutDoorTemp);
    const long cb = PointClass(b.OutDoorTemp);
    // Two points in the same class leave no stretch between them, and the division below would be
    // by zero.
    if (ca == cb) continue;
    const auto between = [](double x, double y, double t) { return x + t * (y - x); };
    for (long i = std::max(ca, kFirstClass); i <= std::min(cb, kLastClass); ++i) {
      // Only the loop is clipped to the table; the fraction uses the unclipped classes, so the
      // slope stays right for points outside it. Between -10 and 5 degrees (classes -20 and 10),
      // class -5 gives 15 / 30 = 0.5.
      const double t = static_cast<double>(i - ca) / static_cast<double>(cb - ca);
      const double high = between(a.High_temp, b.High_temp, t);
      const double low = between(a.Low_temp, b.Low_temp, t);
      Single flow = CSng(between(a.Flow, b.Flow, t));
      Single defrosting = CSng(between(a.Defrosting, b.Defrosting, t));
      Single efficiency = CSng(between(a.Effichency, b.Effichency, t));
      Single tempDiff = CSng(high - low);
      Single moisture = CalculatePointMaxPFF_Class::kNotGiven;
      double power;
      // Formatting rounds to two decimals: between 10 and 5, a third of the way gives 8.33.
      if (Media == 2) {
        // Typed powers run straight from one point to the next.
        power = CDbl(Format(CSng(between(a.Result, b.Result, t)), "0.00"));
      } else {
        // The power is computed anew from the interpolated inputs instead of being interpolated
        // itself, so it need not follow a straight line between the points.
        power = CDbl(b.Calculate(Media, Flowsort, DefrostingSort, ResultSort, flow, defrosting, tempDiff, efficiency,
                                 moisture));
      }
      WriteClass(i, Slot(0).High_temp, power);
    }
  }
}

// The table is looked up in the current project at each call.
CalculateMaxPFF_Class& SourcePowerTable() { return CurrentProject().sourcePower.get(); }

void resetSourcePowerTable() { CurrentProject().sourcePower.reset(); }

}  // namespace qn7
