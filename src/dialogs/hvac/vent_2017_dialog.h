#pragma once
// The logic of the air-handling unit list VENT_2017 ("Ventilationsaggreagat") and of one unit's
// settings dialog VENT_CAV ("CAV Inställningar"): the list's entries of a period, the period
// caption, the unit dialog's caption, the adding of a unit and the version buttons. The list
// works on a copy of the project's units (Aggregates()); its OK stores the copy, without a run.
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Aggregate_All_Class;

inline constexpr char kVent2017FormName[] = "VENT_2017";
inline constexpr char kVentCavFormName[] = "VENT_CAV";
// The period caption's design text, which the unit dialog replaces by the unit's type.
inline constexpr char kVentPeriodCaption[] = "Klimathållningssystem";
// The period caption's first part in the language in use.
std::string VentPeriodBase();
inline constexpr int kAggregatTypes = 7;

// The short name of a system type 0..6 ("CAV", "VAV", ...); empty for any other index.
std::string VentShortTypeName(Integer index);

// The list's entries of a period: units 0..NrOfAggregat (missing ones are made), each its name,
// a blank and its type's short name, with " (Används ej!)" for a unit not in use.
std::vector<std::string> AggregateListEntries(Aggregate_All_Class& units, Integer year, Integer week);

// One more unit in every period; false (nothing changes) when the list already shows the 256
// units a period can hold.
bool AddAggregate(Aggregate_All_Class& units);

// The caption naming the period shown, by the two division check boxes and the chosen parts.
std::string VentPeriodCaption(Integer yearDivided, Integer weekDivided, Integer yearPart, Integer weekPart);

// The unit dialog's caption: the list's caption with every "Klimathållningssystem" replaced by
// the short name of the unit's type.
std::string VentCavCaption(const std::string& listCaption, Integer aggregatTyp);

// The list's OK: the project's units become a copy of the edited ones. The project is marked
// changed only when a unit or the count differs; a unit the list made only by showing it counts
// as the one an empty place would give. True when something changed.
bool StoreAggregates(const Aggregate_All_Class& edited);

// The ventilation input version of the buttons "2017", "2018" and "2018 II" (0..2).
Integer VentVersionOfButton(int button);

}  // namespace qn7
