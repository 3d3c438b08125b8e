#pragma once
// The program's material library as a printed list: per material its name, kind, thermal
// conductivity and thickness, under the page frame and four column heads.
#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kUValuePrintErrorTitle = "PRINTOUT UVALUE";
// The list's lines from the top of a page and their pitch, centimetres; a line that would lie
// below the foot goes to a new page with its frame and heads.
inline constexpr double kUValuePrintFirstLine = 4.65;
inline constexpr double kUValuePrintPitch = 0.35;
inline constexpr double kUValuePrintFoot = 27.0;

// Prints entries -1 .. NrOfMaterial on the prepared printer and ends the job (not in preview).
// Entries never made print an empty name and zeros; nothing is made by printing. Errors end it
// with a message, the job left open.
void PrintUValue();

}  // namespace qn7
