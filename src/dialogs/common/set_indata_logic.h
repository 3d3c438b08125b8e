#pragma once
// The typical-values helper's logic that does not depend on a tab: the window-type table's length
// and the eight rows shown from a scroll position (the activity table pages through person_heat.h),
// and the choices the helper remembers in the project between openings.
#include <array>
#include <string>
#include <vector>

#include "dialogs/common/person_heat.h"

namespace qn7 {

// The window library's rows before its end marker, at most 500. The reader ends the table with the
// language's end-of-list text (1427); "end" ends it as well, as the activity table, and so does an
// empty row (a library that could not be read).
int SetIndataWindowRowCount();

struct SetIndataWindowRow {
  std::string TypeName;
  std::string UValueText;
  std::string SolarFactorText;
};
// The rows from `first` on, at most eight, stopping at the end marker.
std::vector<SetIndataWindowRow> SetIndataWindowRows(int first);

// The scroll bar of either table: shown above seven rows, over 0 .. rows - 7.
inline PerListScroll SetIndataScrollOf(int rows) { return PerListScrollOf(rows); }

// What the helper remembers in the project: the standard user-data source, the source of persons
// per flat, the flats of each size class and the day-time share of presence [%].
struct SetIndataRemembered {
  int norm = 0;
  int source = 3;
  std::array<float, 7> flats{};
  float dayShare = 30.0f;
};
SetIndataRemembered SetIndataLoadRemembered();
// Stored when the window closes. A source index outside 0..4, a negative flat count or a day share
// outside 0..100 keeps the project's value, so a damaged box never lands in the file.
void SetIndataStoreRemembered(const SetIndataRemembered& values);

}  // namespace qn7
