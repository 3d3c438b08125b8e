#pragma once
// What the simplified facade dialog Wall_Simple stores: the standard sun-protection choices of a
// facade into the solar-protection arrays, and its OK's values into the facade of the
// simple-wall input.
//
// The simple-wall facades are numbered 1 south, 2 west, 3 east, 4 north; the solar-protection
// arrays and the standard table go by surface, 0 roof, 1 south, 2 east, 3 west, 4 north.
#include <array>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class XX_WallSimple_Class;

// The surface of simple-wall facade n (1 S, 2 W, 3 E, 4 N); error 9 for any other n.
Integer SimpleWallSurface(Integer n);

using SunProtectionTable = FixedArray2<Single, -1, 4, 0, 1>;

// The three solar-protection tables one writer works on, [surface, season 0 winter / 1 summer].
struct SunProtectionArrays {
  SunProtectionTable& direct;   // factor for direct radiation (0 tight, 1 no damping)
  SunProtectionTable& diffuse;  // factor for diffuse radiation
  SunProtectionTable& limits;   // outdoor temperatures between which the shading is used, °C
};

// The standard choices, in the order of the dialog's options.
enum class StandardSunProtection : int {
  None = 0,          // "Inget solskydd"
  Film = 1,          // "Solskyddsfilm"
  FixedSolid = 2,    // "Fast homogent solskydd"
  FixedSparse = 3,   // "Fast glest solskydd"
  Awning = 4,        // "Uppfällbar markis"
  Own = 5,           // "Egna": nothing changes
};

// A break temperature the climate preparation has not filled yet.
inline constexpr Single kBreakTemperatureUnset = -999.0f;

// Writes choice `choice` (0..5) for `surface` (0..4) into the arrays: the factors of the choice
// and its limits, where the film and the fixed shadings take the climate's winter and summer
// break temperatures (a break temperature still unset keeps that limit). True when a stored
// value changed. Error 9 for a choice or surface outside the table.
bool StoreStandardSunProtection(int choice, Integer surface, Single breakLow, Single breakHigh,
                                const SunProtectionArrays& arrays);

// The dialog's panel: choice `choice` for simple-wall facade `wallIndex`, into the construction
// summary's pending set while the summary is open (the summary's OK takes it into the project),
// else into the project, with the break temperatures of the last run. A change marks the pending
// set touched, or the project changed. Gives the arrays written, for the panel to show.
SunProtectionArrays StoreStandardSunProtectionOfFacade(int choice, Integer wallIndex);

// The six values the panel shows for `surface`: direct and diffuse winter factor, winter and
// summer limit, direct and diffuse summer factor.
std::array<Single, 6> SunProtectionPanelValues(Integer surface, const SunProtectionArrays& arrays);

// Whether the dialog's OK changed anything of the facade it stores: name, list choices and the
// values the dialog shows.
bool SimpleWallDialogValuesEqual(const XX_WallSimple_Class& a, const XX_WallSimple_Class& b);

}  // namespace qn7
