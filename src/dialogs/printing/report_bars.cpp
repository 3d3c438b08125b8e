/*
 * Fills bar chart entries of a report definition with defaults and turns a stored entry into a
 * diagram ready to draw. An entry is addressed by chart, level and staple, where levels are the
 * parts stacked in one staple and both count from 1. The entry holds references rather than
 * numbers: a level names a variable and a staple names a simulation file. ReportStapleDiagram
 * resolves them through StapleLevelValue when the diagram is built, so changed values show without
 * touching the definition.
 */
#include "dialogs/printing/report_bars.h"

#include <algorithm>
#include <cmath>

#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Touching the entry's first cell raises error 9 before anything is written.
void CheckBarEntry(const ReportDefinition& def, Integer g) { static_cast<void>(def.NrOfStapesv(g)); }

}  // namespace

// The variables of levels 1 and 2 are cleared for all staples, not just the two in use, so that
// raising the staple count later does not bring back old references.
void InitNewGraph(ReportDefinition& def, Integer Index) {
  CheckBarEntry(def, Index);
  def.NrOfLevelsv(Index) = 2;
  def.NrOfStapesv(Index) = 2;
  for (Integer s = 1; s <= ReportDefinition::kLastStaple; ++s) {
    def.LevelsRefVariable(Index, 1, s).clear();
    def.LevelsRefVariable(Index, 2, s).clear();
  }
  def.LevelsRefColor(Index, 1, 1) = 255;
  def.LevelsRefColor(Index, 2, 1) = 16711680;
  for (Integer s = 1; s <= 2; ++s) {
    def.StapleRefNr(Index, s) = 0;
    def.StapleRefType(Index, s) = 0;
  }
  // The new chart's own words, in the program's language; once stored they are the user's.
  def.StapleRefText(Index, 1) = CaptionByLanguage("Referens", "Reference");
  def.StapleRefText(Index, 2) = CaptionByLanguage("Ny version", "New version");
  // The first value is the top of the axis, which ReportStapleDiagram reads as MaxY.
  constexpr Integer kYax[] = {100, 0, 2, 1, 1};
  for (Integer k = 1; k <= 5; ++k) def.Yax(Index, k) = kYax[k - 1];
}

// Unlike InitNewGraph, this points all levels at variable 1 and all staples at file 1, and leaves
// texts and colours as they are.
void ApplyGraphPanelDefaults(ReportDefinition& def, Integer Index) {
  CheckBarEntry(def, Index);
  def.NrOfLevelsv(Index) = 2;
  def.NrOfStapesv(Index) = 2;
  for (Integer l = 1; l <= ReportDefinition::kLastStaple; ++l)
    for (Integer s = 1; s <= ReportDefinition::kLastStaple; ++s) def.LevelsRefVariable(Index, l, s) = "1";
  for (Integer s = 1; s <= ReportDefinition::kLastStaple; ++s) def.StapleRefNr(Index, s) = 1;
  constexpr Integer kYax[] = {100, 1, 1, 1, 1};
  for (Integer k = 1; k <= 5; ++k) def.Yax(Index, k) = kYax[k - 1];
}

// A level without a variable, or a file number out of range, gives 0 and so adds no height. File 0
// is a valid number.
double StapleLevelValue(const ReportDefinition& def, const ReportValueMemory& memory, Integer g, Integer l, Integer s) {
  const Integer v = def.LevelVariable(g, l, s);
  const Integer file = def.StapleRefNr(g, s);
  if (v < 1 || file < 0 || file > ReportValueMemory::kLastSimulationFile) return 0;
  return TextToDouble(memory.ValueMemory(v, file));
}

std::optional<StapleDiagram> ReportStapleDiagram(const ReportDefinition& def, const ReportValueMemory& memory, Integer g) {
  const Integer staples = def.NrOfStapesv(g), levels = def.NrOfLevelsv(g);
  if (staples < 1 || levels < 1) return std::nullopt;
  StapleDiagram d;
  d.NrStaple = staples;
  d.NrLevel = levels;
  d.StapleWidth = 100;
  // One extra row and column let the arrays be indexed from 1 by level and staple; position 0
  // stays unused.
  const auto rows = static_cast<std::size_t>(levels) + 1, cols = static_cast<std::size_t>(staples) + 1;
  d.reftext.assign(rows, std::vector<std::string>(cols));
  d.RefColor.assign(rows, std::vector<Long>(cols, 0));
  d.RefValue.assign(rows, std::vector<Single>(cols, 0));
  double tallest = 0;
  for (Integer s = 1; s <= staples; ++s) {
    double stack = 0;
    for (Integer l = 1; l <= levels; ++l) {
      const auto j = static_cast<std::size_t>(l), i = static_cast<std::size_t>(s);
      d.RefValue[j][i] = static_cast<Single>(StapleLevelValue(def, memory, g, l, s));
      d.RefColor[j][i] = def.LevelsRefColor(g, l, s);
      const Integer v = def.LevelVariable(g, l, s);
      // Type 1 takes the level's own text and type 2 the variable's name. Other types leave it
      // empty, and a single non-empty text turns the legend on.
      switch (def.LevelsRefTextType(g, l, s)) {
        case 1: d.reftext[j][i] = def.LevelsRefText(g, l, s); break;
        case 2: d.reftext[j][i] = v >= 1 ? def.NameVariable(v) : std::string(); break;
        default: break;
      }
      if (!d.reftext[j][i].empty()) d.Legent = 1;
      stack += d.RefValue[j][i];
    }
    tallest = std::max(tallest, stack);
  }
  d.MaxY = def.Yax(g, 1);
  // The stored top is kept while the tallest stack fits. Otherwise it becomes the stack rounded up
  // to a ten, at least 10: a stack of 123 over a top of 100 gives 130, and a top of 0 with a stack
  // of 4 gives 10.
  if (d.MaxY <= 0 || tallest > d.MaxY) d.MaxY = std::max(10.0, std::ceil(tallest / 10) * 10);
  return d;
}

}  // namespace qn7
