#pragma once
// The favourites of the measures analysis: named packages that fill an analysis in one step. A
// favourite's code is "*" (nothing), empty (the count re-read), "¤" and a built-in package's
// name, or the path of an analysis file. Also the step that brings an analysis' measure slots
// into line with the count its window shows, and the window's own heat-pump package.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

// The most favourites the window keeps (the settings file holds as many).
inline constexpr int kMaxFavourites = 256;
// The count box takes 0 to the analysis' last measure that its record keeps.
inline constexpr int kMaxMeasureCount = TotalAnalysClass::kSlots - 2;

enum class FavouriteKind { Nothing, Empty, Package, HeatPumps, Unknown, Template };
FavouriteKind KindOfFavourite(const std::string& code);

// Builds the built-in package of one of the six "¤" codes into the analysis (the heat pumps are
// the window's own: SetHeatPumpPackage); false for any other code, nothing changed.
bool BuildStandardPackage(TotalAnalysClass& analysis, const std::string& code);

// Five ground-source heat pumps of rising power and cost in one non-combination group, in place
// of every measure the analysis held.
void SetHeatPumpPackage(TotalAnalysClass& analysis);

// The count box's text as a measure count: the whole text a number (comma or point as decimal
// sign) rounded halves to even. Empty for a text that is no number and outside 0..kMaxMeasureCount.
std::optional<Integer> MeasureCountOf(std::string_view text);

// The analysis holds `count` measures: every slot from known + 1 to count gets a measure when it
// has none; a smaller count leaves the measures beyond it in their slots. `known` takes count.
void SetMeasureCount(TotalAnalysClass& analysis, Integer& known, Integer count);

// The favourites the window edits, entries 0..count − 1 of names and codes (tables of
// kMaxFavourites entries).
// "Ny favorit" after the last; its code is what the table held at that place. False when full.
bool AddFavourite(Integer& count, std::vector<std::string>& names);
// Entry i goes, the later ones move up one place.
void DeleteFavourite(Integer& count, std::vector<std::string>& names, std::vector<std::string>& files, int i);
// The seven standard favourites of the settings object.
void ResetFavourites(Integer& count, std::vector<std::string>& names, std::vector<std::string>& files);

}  // namespace qn7
