#pragma once
// The table of how much power a heat source can take from a fluid (air or water) over the outdoor
// temperature: up to 256 points (CalculatePointMaxPFF_Class) sharing medium, flow unit, defrosting
// kind, result unit and mode, the texts of those settings for the dialogs, and a result table of
// temperature, power and energy per day part for every outdoor-temperature class −100..100
// (class / 2 = degC) built from the points. The program keeps one table, SourcePowerTable.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "model/hvac/calculate_point_max_pff_class.h"

namespace qn7 {

class FormAccess;
struct ControlId;

class CalculateMaxPFF_Class {
 public:
  static constexpr Integer kMaxPoints = 256;

  CalculateMaxPFF_Class();

  Integer Media = 0;           // 0 air, 1 water, 2 manual
  Integer Flowsort = 0;        // 0 l/s per m² of floor, 1 m³/h
  Integer DefrostingSort = 0;  // 0 minutes per hour, 1 a factor 0..1
  Integer ResultSort = 0;      // 0 kW, 1 W/m² of floor
  Integer ModeNr = 0;          // 0 one value all year, 1 winter and summer point, 2 break points

  // Day part 0..2 (whole day 24 h, day 10 h, night 14 h), kind 0..2 (temperature, power, energy
  // of the day part), class −100..100; error 9 outside.
  Single ResultatArray(Integer dayPart, Integer kind, Integer outdoorClass) const;

  // The point in slot i (0..255; error 9 outside); empty slots hold nothing.
  std::shared_ptr<CalculatePointMaxPFF_Class> Point(Integer i) const;
  // The point in slot i, made with a new point's values when the slot is empty; error 9 outside
  // 0..255.
  CalculatePointMaxPFF_Class& Slot(Integer i);

  Integer NrOfPoint() const { return count_; }
  // Releases the points in slots n..count − 1 and creates new ones in slots count..n − 1; error 9
  // for n outside 0..256, nothing changed.
  void NrOfPoint(Integer n);

  // Exchanges the contents of points a and b; each keeps the Index of its slot.
  void Switch(Integer a, Integer b);
  // A copy with points of its own (a point held in two slots is one copy) whose Mother is the copy.
  std::unique_ptr<CalculateMaxPFF_Class> Clone() const;
  // A deep copy of the source: settings, points and result table.
  void CopyOf(const CalculateMaxPFF_Class& source);

  // Fill a combo box with the texts of the setting, index 0 first, so a list index equals the
  // setting's value.
  void Set_Medialist(FormAccess& form, const ControlId& control) const;
  void Set_Flowsortlist(FormAccess& form, const ControlId& control) const;
  void Set_DefrostingSortlist(FormAccess& form, const ControlId& control) const;
  void Set_ResultSortlist(FormAccess& form, const ControlId& control) const;

  std::string Medialisttext(Integer i) const;
  std::string Flowsorttext(Integer i) const;
  std::string DefrostingSortText(Integer i) const;
  std::string ResultSortText(Integer i) const;

  // Orders the points by outdoor temperature, lowest first.
  void Sort();
  // Creates point i when its slot is empty and calculates it with the table's settings and all
  // its own inputs; returns the point's text.
  std::string Calculate(Integer i);
  // Builds the result table by ModeNr; always 0.
  Integer CalculateAll();

  // The parts of the result table. A point's class is 2 × its outdoor temperature rounded to the
  // nearest whole number (halves to even); classes beyond −100..100 are not written.
  void SetStartPart(Integer PointNr, bool whole);
  void SetMidPart(Integer PointNr1, Integer PointNr2);
  void SetEndPart(Integer PointNr);

  // The language text of a key in the maximum-power dialog's section, with its first letter in
  // capitals (StdLang_Class.S_FirstLarge); without a lookup the key itself is shaped that way.
  using LanguageLookup = std::function<std::string(const std::string& key, const std::string& section)>;
  static void SetLanguageLookup(LanguageLookup lookup);

 private:
  // Shares the points: only Clone uses it, and then copies them.
  CalculateMaxPFF_Class(const CalculateMaxPFF_Class&) = default;
  static constexpr int kClasses = 201;
  // The power of point i as its text reads.
  double PointPower(Integer i);
  void WriteClass(long outdoorClass, double temperature, double power);
  static std::string LanguageText(const std::string& key);

  Integer count_ = 0;
  std::array<std::shared_ptr<CalculatePointMaxPFF_Class>, kMaxPoints> points_;
  std::array<Single, 3 * 3 * kClasses> result_{};
};

// The program's source-power table, created on first use; reset to a new table.
CalculateMaxPFF_Class& SourcePowerTable();
void resetSourcePowerTable();

}  // namespace qn7
