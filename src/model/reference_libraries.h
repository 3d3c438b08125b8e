#pragma once
// The three small reference libraries read at start from the language's library files: window
// types with their U-value and solar factor, human activities with their heat emission, and the
// three sections of regulation texts. The lists that show them stop at the end marker behind
// the last entry: language text 1427 as a window type name, "end" as an activity, "-*-" then
// "§" in an authority section. Number fields are kept as the texts the file holds.
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

struct WindowLibraryEntry {
  std::string TypeName;
  std::string UValueText;       // W/m²K
  std::string SolarFactorText;  // dimensionless
};

struct PeopleLibraryEntry {
  std::string Activity;
  std::string HeatText;  // approximate heat emission, as written
};

struct ReferenceLibraries {
  static constexpr int kLastWindow = 500;     // entries 0..499, the marker at most at 500
  static constexpr int kLastActivity = 100;   // entries 0..99, "end" at most at 100
  static constexpr int kLastAuthorityRow = 100;  // rows 0..98, "-*-" and "§" behind them

  FixedArray<WindowLibraryEntry, 0, kLastWindow> WindowLibrary;
  FixedArray<PeopleLibraryEntry, 0, kLastActivity> PeopleLibrary;
  // (section 1..3, row)
  FixedArray2<std::string, 1, 3, 0, kLastAuthorityRow> AuthorityTexts;
};

// The program's libraries (model/program_libraries.h).
ReferenceLibraries& referenceLibraries();
inline FixedArray<WindowLibraryEntry, 0, ReferenceLibraries::kLastWindow>& WindowLibrary() {
  return referenceLibraries().WindowLibrary;
}
inline FixedArray<PeopleLibraryEntry, 0, ReferenceLibraries::kLastActivity>& PeopleLibrary() {
  return referenceLibraries().PeopleLibrary;
}
inline FixedArray2<std::string, 1, 3, 0, ReferenceLibraries::kLastAuthorityRow>& AuthorityTexts() {
  return referenceLibraries().AuthorityTexts;
}

}  // namespace qn7
