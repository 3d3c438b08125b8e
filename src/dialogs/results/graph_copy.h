#pragma once
// The graph copy window's drawing and its size sets: the result window's bar chart (energy or
// power) drawn into the window's chart at the chosen font, legend and black-and-white option, or
// the main window's duration diagram drawn into the window's picture for one part of the day or
// for day and night in one of four layouts; and the named size sets kept in the program settings.
#include <string>

#include "platform/chart_control.h"
#include "runtime/types.h"

namespace qn7 {

class CopySizeClass;

// The window's choices as its boxes hold them.
struct GraphCopyChoices {
  bool blackWhite = false;
  bool legend = true;
  std::string fontName = "Ariel";
  std::string fontSize = "12";
  bool bold = false;
  bool italic = false;
  int durationLayout = 2;  // the duration-layout button chosen, 0..5; -1 none
};

// The chart's text size from the size box: the number rounded to whole points, halves to the even
// one (10.5 gives 10, 11.5 gives 12); 0 for a text that is no positive number.
double GraphCopyChartPoints(const std::string& sizeText);

// The chart's texts in the chosen font, its legend, and a white backdrop without a frame.
void ApplyGraphCopyLook(ChartControl& chart, const GraphCopyChoices& choices);

// Draws the duration diagram of layout 1..6 (day, night, side by side, one above the other, in
// one diagram, the whole day) into the copy window's picture; another code draws nothing. The
// diagram routines draw there only for the time of the drawing (VarakPropType back to 0 in every
// case) and never on a printer page.
void ScreenGraph(int layout, const GraphCopyChoices& choices);

// ---- Size sets --------------------------------------------------------------------------------

// The fields a size set moves between the window and the settings; sizes are the window's outer
// size in twips.
struct GraphCopySize {
  std::string name;
  std::string fontSize = "12";
  std::string fontName = "Ariel";
  bool bold = false;
  bool italic = false;
  std::string width = "0";
  std::string height = "0";
  bool legend = true;
};

enum class SizeSetMode { Save, Load, Delete };

// The information under the list for row `row` (0 "New", n set n).
std::string SizeSetInfo(int row);
// The question before the panel's OK, and its title.
std::string SizeSetQuestion(SizeSetMode mode, int row);
std::string SizeSetQuestionTitle(SizeSetMode mode);

// Sizes below these are taken as these, above as those (twips): a set never holds a window that
// cannot be shown.
inline constexpr double kGraphCopyMinWidth = 1500, kGraphCopyMinHeight = 1200;
inline constexpr double kGraphCopyMaxWidth = 30000, kGraphCopyMaxHeight = 22000;
double ClampGraphCopyWidth(double twips);
double ClampGraphCopyHeight(double twips);

// Saves the fields into set `row` (row 0: a new set after the last). Returns the set's number, 0
// when all 100 named sets are in use (nothing changed).
int SaveSizeSet(int row, const GraphCopySize& fields);
// The fields of set `row` (row 0 reads set 0); the name is not read.
GraphCopySize LoadSizeSet(int row);
// Deletes named set `row` (the later ones move down); the row to select afterwards.
int DeleteSizeSet(int row);

// Set 0, the settings last used: read at opening (false when it does not exist) and written at
// closing with the window's size and the black-and-white option.
bool ReadLastGraphCopy(GraphCopySize& fields, bool& blackWhite);
void StoreLastGraphCopy(const GraphCopySize& fields, bool blackWhite);
// A resize stores the window's outer size into set 0 (created with the record's defaults).
void StoreLastGraphCopySize(double width, double height);

}  // namespace qn7
