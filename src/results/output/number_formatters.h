#pragma once
// Cell texts of the result window's heat-supply figures. Fstr (energies, amounts, masses) and
// FstrKr (money, digit groups of three) choose the decimals from the size of the value, `extra`
// (0..3) adding decimals; the cell formatters build on them and show a zero as "- - -". The M2
// twins are for values per m² of floor. The unit number is the 1-based production unit of the
// current heat supply (MyPrimEnergy()); the A, CO2 and D formatters do not read it.
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr char kEmptyFigure[] = "- - -";

std::string Fstr(double value, Integer extra);
std::string FstrKr(double value, Integer extra);

// Produced heat with the building's need (value2) in parentheses.
std::string AFstr(Integer unit, double value1, double value2);
std::string AFstrM2(Integer unit, double value1, double value2);
// A value with the negated value2 in parentheses.
std::string DFstr(double value1, double value2);
std::string DFstrM2(double value1, double value2);
// An amount with the unit's amount unit and fuel short name.
std::string BFstr(Integer unit, double value);
std::string BFstrM2(Integer unit, double value);
// The cost of the amount at the unit's price.
std::string CFstr(Integer unit, double value);
std::string CFstrM2(Integer unit, double value);
// A CO2 mass in kilograms, in tons above 1000 kg; CO2Fstr follows Ps_PerM2Index for its unit text.
std::string CO2Fstr(Integer unit, double value);

}  // namespace qn7
