/*
 * Builds the texts of the unit list and the unit dialog, and writes an edited set of units back to
 * the project. The captions share one base text: VentPeriodCaption starts from it, and
 * VentCavCaption searches for it again to put the type name in its place, so both need the same
 * language in use. AddAggregate only raises the count; the unit itself comes into being when
 * AggregateListEntries reads its place. StoreAggregates compares before it copies and leaves the
 * project untouched when nothing differs.
 */
#include "dialogs/hvac/vent_2017_dialog.h"

#include "model/hvac/aggregate_all_class.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "storage/change_stamp.h"

namespace qn7 {

std::string VentShortTypeName(Integer index) {
  static const char* const kShortNames[kAggregatTypes] = {"CAV",        "VAV",        "Vattenburen kyla", "Frånluft",
                                                          "Självdrag", "Kylbafflar", "Luft/Luft"};
  static const char* const kEnglishNames[kAggregatTypes] = {"CAV",       "VAV",           "Water-borne cooling",
                                                            "Exhaust air", "Natural draught", "Chilled beams",
                                                            "Air/air"};
  if (index < 0 || index >= kAggregatTypes) return {};
  return CaptionByLanguage(kShortNames[index], kEnglishNames[index]);
}

std::vector<std::string> AggregateListEntries(Aggregate_All_Class& units, Integer year, Integer week) {
  std::vector<std::string> entries;
  // NrOfAggregat + 1 entries: the count is the last index shown.
  for (Integer index = 0; index <= units.NrOfAggregat && index < Aggregate_All_Class::kUnits; ++index) {
    const auto unit = units.Aggregat(year, week, index);
    std::string entry = unit->Name + " " + VentShortTypeName(unit->AggregatTyp);
    if (unit->Enabled == 0) entry += CaptionByLanguage(" (Används ej!)", " (Not in use!)");
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string VentPeriodBase() { return CaptionByLanguage(kVentPeriodCaption, "Climate-control system"); }

bool AddAggregate(Aggregate_All_Class& units) {
  // The count is the last index in use, so it may reach kUnits - 1 and no further: with 256
  // places, 254 still grows to 255, and 255 is refused.
  if (units.NrOfAggregat >= Aggregate_All_Class::kUnits - 1) return false;
  ++units.NrOfAggregat;
  return true;
}

// A part counts only while its division is on, and any non-zero part means holiday or winter. With
// both on, yearPart 0 and weekPart 1 give " - Helg - Sommar" after the base.
std::string VentPeriodCaption(Integer yearDivided, Integer weekDivided, Integer yearPart, Integer weekPart) {
  const std::string base = VentPeriodBase();
  const auto t = [](const char* swedish, const char* english) { return CaptionByLanguage(swedish, english); };
  if (yearDivided == 0 && weekDivided == 0) return base;
  if (yearDivided == 0) return base + (weekPart == 0 ? t(" - Vardagar", " - Workdays") : t(" - Helger", " - Holidays"));
  if (weekDivided == 0) return base + (yearPart == 0 ? t(" - Sommar", " - Summer") : t(" - Vinter", " - Winter"));
  if (yearPart == 0)
    return base + (weekPart == 0 ? t(" - Vardag - Sommar", " - Workday - Summer") : t(" - Helg - Sommar", " - Holiday - Summer"));
  return base + (weekPart == 0 ? t(" - Vardag - Vinter", " - Workday - Winter") : t(" - Helg - Vinter", " - Holiday - Winter"));
}

std::string VentCavCaption(const std::string& listCaption, Integer aggregatTyp) {
  const std::string from = VentPeriodBase();
  const std::string to = VentShortTypeName(aggregatTyp);
  std::string caption;
  std::size_t start = 0;
  for (std::size_t at = listCaption.find(from); at != std::string::npos; at = listCaption.find(from, start)) {
    caption.append(listCaption, start, at - start).append(to);
    // Searching resumes behind the replaced text, so an inserted type name is not searched itself.
    // Type 1 turns "Klimathållningssystem - Vardagar" into "VAV - Vardagar".
    start = at + from.size();
  }
  return caption.append(listCaption, start, std::string::npos);
}

namespace {

// A unit as compared: an empty place as the unit reading it would make.
Aggregate_One_Class VentUnitAt(const Aggregate_All_Class& units, Integer year, Integer week, Integer index) {
  // Aggregat makes a missing unit, so it is called only for a place that HasAggregat confirms;
  // this keeps the const_cast from changing the set during a comparison.
  if (units.HasAggregat(year, week, index))
    return *const_cast<Aggregate_All_Class&>(units).Aggregat(year, week, index);
  Aggregate_One_Class made;
  made.nr = static_cast<Integer>(index + 1);
  made.Name = "Aggregat " + CStr(made.nr);
  return made;
}

// These six fields alone decide whether StoreAggregates copies at all; a further field that should
// count as an edit needs its own term here.
bool VentUnitsDiffer(const Aggregate_One_Class& a, const Aggregate_One_Class& b) {
  return a.Name != b.Name || a.Year != b.Year || a.Week != b.Week || a.nr != b.nr || a.Enabled != b.Enabled ||
         a.AggregatTyp != b.AggregatTyp;
}

}  // namespace

bool StoreAggregates(const Aggregate_All_Class& edited) {
  Aggregate_All_Class& stored = Aggregates();
  // A differing count settles the matter at once; otherwise the loops run until the first
  // differing unit.
  bool changed = edited.NrOfAggregat != stored.NrOfAggregat;
  for (Integer year = 0; year <= 2 && !changed; ++year)
    for (Integer week = 0; week <= 2 && !changed; ++week)
      for (Integer index = 0; index < Aggregate_All_Class::kUnits && !changed; ++index)
        changed = VentUnitsDiffer(VentUnitAt(edited, year, week, index), VentUnitAt(stored, year, week, index));
  if (!changed) return false;
  stored.CopyOf(edited);
  MarkProjectChanged();
  return true;
}

// The index is an offset from 2016 and is not range-checked: button 0 gives 2016, button 2 gives
// 2018.
Integer VentVersionOfButton(int button) { return static_cast<Integer>(2016 + button); }

}  // namespace qn7
