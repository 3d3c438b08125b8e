#pragma once
// The fixed content of the report-variable catalogue: every variable that reports, printed forms
// and exports can show, with its number, unit code, value kind, groups, name and help text, and
// the names of the groups. Names and help texts are the program's own texts, blanks and
// spellings as they stand: reports and saved report definitions refer to them.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

struct ReportVariableEntry {
  Integer number = 0;
  // Selects the unit text and the special value texts (data_container.h).
  Integer unitCode = 0;
  // 0 text, 1 single value, 2 per m² or whole building, 3 result quantity, 4 per facade.
  Integer kind = 0;
  Integer level1 = 0;
  Integer level2 = 0;
  std::string_view name;
  std::string_view help;
};

inline constexpr int kReportVariableCount = 294;
// The variables of the bar groups: eleven per stored result bar 1..12.
inline constexpr int kBarVariablesPerBar = 11;
inline constexpr int kCatalogueBars = 12;

// All variables, in the order they are entered: group 1 to 4 as listed, then bar by bar.
const std::array<ReportVariableEntry, kReportVariableCount>& ReportVariableCatalogue();

// First-level groups 1..6 (6 is an empty slot) and their second-level counts; the second-level
// names of group g at 1..12 (empty beyond the count). Group 5 has one second-level group per bar.
inline constexpr int kFirstLevelGroupsInUse = 5;
std::string_view FirstLevelGroupName(int group);
Integer SecondLevelGroupCount(int group);
// "Staple nr n" for group 5 is made, not stored: the caller gets it as text.
std::string SecondLevelGroupName(int group, int index);

// A variable's or group's name as the lists show it: in Swedish outside the English program, in
// English spelt right. The catalogue's own name stays the key that report definitions and the
// variable codes hold.
std::string ReportVariableShownName(std::string_view name);

}  // namespace qn7
