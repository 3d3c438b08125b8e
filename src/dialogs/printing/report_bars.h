#pragma once
// The bar-diagram definition every report diagram entry carries: up to five staples of up to
// five levels. The report holds, stores and reads it back; nothing edits it but the defaults a
// new entry gets, a definition file and a variable's rename.
#include <optional>

#include "export/word_fixture.h"
#include "runtime/types.h"

namespace qn7 {

struct ReportDefinition;
struct ReportValueMemory;

// The first defaults of entry `Index` (0..999, else error 9 with nothing changed): 2 staples of
// 2 levels, empty level variables, red and blue on staple 1, "Reference" and "New version".
void InitNewGraph(ReportDefinition& def, Integer Index);
// The defaults the graph panel gives a new entry when it opens: every level variable "1", every
// staple file 1, the axis settings 100, 1, 1, 1, 1. Error 9 outside 0..999, nothing changed.
void ApplyGraphPanelDefaults(ReportDefinition& def, Integer Index);

// The height of level l of staple s of entry g: the value text of the level's variable in the
// column of the staple's file, as a number (the locale's decimal sign or a point); 0 when the
// level has no variable, the file has no column or the text is no number.
double StapleLevelValue(const ReportDefinition& def, const ReportValueMemory& memory, Integer g, Integer l, Integer s);

// Entry g's bar diagram as the document draws it: its staples and levels in use, each level's
// height from the reading and its colour; a level's legend text is its own text (kind 1) or its
// variable's catalogue name (kind 2), and the legend is drawn when any level has one. The value
// axis reaches the entry's first axis setting, or the tallest stack rounded up to a whole ten
// when that is higher (or the setting is not above 0). None when the entry has no staple or level.
std::optional<StapleDiagram> ReportStapleDiagram(const ReportDefinition& def, const ReportValueMemory& memory, Integer g);

}  // namespace qn7
