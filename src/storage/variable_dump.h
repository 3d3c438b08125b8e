#pragma once
// A plain-text listing of the open project's input variables, for comparing projects: the tests
// observe by it what a new or a loaded project gives the run.

#include <string>

namespace qn7 {

// The listing's path: "prfil.txt" in the program's temporary folder.
std::string VariableDumpPath();

// Writes the listing of the current user day's inputs over any earlier one (one line per value:
// label, "=", the value as Print # writes it) and clears Pl_InputChanged. A failure is reported
// in a message box; the lines written before it stay.
void DumpVariablesToText();

}  // namespace qn7
