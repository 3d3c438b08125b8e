#pragma once
// The logic of the two windows about the persons' heat: the activity table of the people library
// (PerList), which inserts a row's heat emission as the project's heat per person and runs the
// calculation again, and the read-only view of the last run's person and solar gains (Persol).
#include <array>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

// Rows shown at a time beside the scroll bar, one more than the scroll bar's last position shows.
inline constexpr int kPerListShownRows = 8;
inline constexpr int kPerListScrollRows = 7;

// The library's activity rows before its end marker, at most 100. The reader ends the table with
// "end"; the language's end-of-list text (1427) ends it as well.
int PerListRowCount();

struct PerListRow {
  std::string Activity;
  std::string HeatText;
};
// The rows from `first` on, at most eight, stopping at the end marker.
std::vector<PerListRow> PerListRows(int first);

// The scroll bar: shown above seven rows, over 0 .. rows - 7.
struct PerListScroll {
  bool visible = false;
  int max = 0;
};
PerListScroll PerListScrollOf(int rows);

// "Lägg in värdet": a heat text that reads as a number above 0 becomes the project's heat per
// person (the project is then changed and calculated again); any other gets its message and
// changes nothing. True when it was inserted.
bool PerList_Insert(const std::string& heatText);

// Whether the project's schedules give the current user day a schedule anywhere (type 0..3,
// part 1..2, room 0..100): the window then says that such values are typed by hand.
bool PerListSchedulesInUse();

// The six lines of the gains view for the current user day: solar day-time, night-time, total,
// then the persons' heat the same way, in kWh/m² with one decimal.
std::array<std::string, 6> PersolTexts();

}  // namespace qn7
