#pragma once
// A production unit keeps the fuel texts the heat-production catalogue gave it (the fuel's name,
// its short name, the sort it is bought in) in the language of the program that set it up, and
// the user may type others. Pages and windows show a text that is the shipped catalogue's own
// for that fuel or sort, in either language, as the catalogue of the language shown names it, and
// a text the user typed as typed; the stored texts never change.
#include <string>

namespace qn7 {

class PrimärEnergiUnits;

std::string ShownFuelName(const PrimärEnergiUnits& unit);
std::string ShownFuelShortName(const PrimärEnergiUnits& unit);
std::string ShownFuelSort(const PrimärEnergiUnits& unit);
// The sort and the short name, the unit a bought amount of the fuel is counted in ("kWh DH").
std::string ShownFuelUnit(const PrimärEnergiUnits& unit);

// The unit's name as shown: the name the shipped catalogue gives its kind of heater in either
// language ("Fjärrvärme", "District heating"), alone or as the heat supply proposes it with the
// unit's number ("Enhet:2 Fjärrvärme"), shows as the language shown names that kind; a name the
// user typed shows as typed. The stored name, which files and lookups compare, never changes.
std::string ShownUnitName(const PrimärEnergiUnits& unit);
// What a box that shows the unit's name (ShownUnitName) puts back as its name.
std::string StoredUnitName(const std::string& box, const PrimärEnergiUnits& unit);

// What a box that was given the text `shown` for the unit's text `stored` puts back: the unit's
// own text while the box still shows it, so that looking changes nothing; else what it holds.
std::string StoredFuelText(const std::string& box, const std::string& shown, const std::string& stored);

}  // namespace qn7
