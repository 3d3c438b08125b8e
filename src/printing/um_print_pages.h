#pragma once
// The two printouts of the integrated mean U-value dialog, for its working thermal-bridge set and
// the pending envelope: the summary page ("Skrivut sammanfattning") and the input page ("Skrivut
// indata"), which stacks the tables of the point, linear and area groups from 5 cm down and adds
// the summary at 18 cm while the tables end above it. Each prepares the printer and frames its
// page as the U-value summary page does; the tables are placed as pictures.
#include "model/envelope/um_summary_figures.h"

namespace qn7 {

class Canvas;
class UmClass;

// The list of one kind's groups on its light-grey ground: its heading, the captions of the
// value, size and direction columns on grey, and a white row per group (at most
// kBridgeGroupTableRows), its upper-left corner at (leftTwips, topTwips), shrunk to the drawing
// area's width when it is wider. Gives the list's height, twips: 240 a group also past the rows
// listed, which leaves an empty band below the last row. Leaves the canvas in twips.
double DrawBridgeGroupTable(Canvas& canvas, const UmClass& bridges, BridgeGroupKind kind, double leftTwips,
                            double topTwips);
inline constexpr int kBridgeGroupTableRows = 25;
inline constexpr double kBridgeGroupTableWidth = 10620;
// The list's height at its own size: the heading and captions, and 240 twips a group.
constexpr double BridgeGroupTableHeight(int groups) { return 975 + 240.0 * groups; }

// Where the input page puts its parts, centimetres from the drawing area's upper-left corner: the
// tables' left edge, the first table's top, the gap below a table and the summary's top.
inline constexpr double kUmInputLeftCm = 1.6;
inline constexpr double kUmInputFirstTopCm = 5.0;
inline constexpr double kUmInputGapCm = 0.3;
inline constexpr double kUmInputSummaryTopCm = 18.0;

// The summary page on the program's printer.
void PrintUmSummaryPage(const UmClass& bridges);
// The input page on the program's printer. A set without groups asks first whether to print the
// empty page; false when the answer was No and nothing was printed.
bool PrintUmInputPage(const UmClass& bridges);

}  // namespace qn7
