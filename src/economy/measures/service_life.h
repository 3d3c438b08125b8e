#pragma once
// The service-life classes of an analysis as its panel edits them: rows 1..25 of years and
// colours, the repeated years removed when they are stored, and one class added from the
// measure editor. A measure names its class by number, so removing a class renumbers the
// measures that follow it.
#include <array>
#include <optional>
#include <string_view>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kLifeRows = 25;
// Rows 0..25 of the panel; row r shows class r.
using LifeYearRows = std::array<Single, kLifeRows + 1>;
using LifeColourRows = std::array<Long, kLifeRows + 1>;

// The panel's row count from the text of its count box: nothing while the box is empty or holds
// no number, else the number rounded (halves to even) and held to 1..25.
std::optional<Integer> LifeRowCount(std::string_view text);

// Removes every later row whose years equal an earlier row's (the first of each set keeps its
// colour) from rows 1..count. Returns, for each old row 1..count, the class number it has now:
// a removed row takes its twin's.
std::array<Integer, kLifeRows + 1> RemoveRepeatedLives(LifeYearRows& years, LifeColourRows& colours, Integer& count);

// The panel's OK: the rows without repeats become classes 1..count of the analysis, with the two
// chart options; every measure whose class moved follows it.
void StoreServiceLives(TotalAnalysClass& analysis, LifeYearRows years, LifeColourRows colours, Integer count,
                       Integer useColours, Integer drawLines);

// The add dialog's OK: a new class after the last, unless one of classes 1..AntalBrukstider has
// exactly these years, or the analysis holds the 25 classes its record and copies keep; then
// nothing changes.
enum class LifeAdded { Added, Exists, Full };
LifeAdded AddServiceLife(TotalAnalysClass& analysis, Single years, Long colour);

}  // namespace qn7
