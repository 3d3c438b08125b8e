#pragma once
// The printed page of the U-value summary (the print page PrintUval1): the table of the
// construction summary's pending envelope with the thermal bridges of a mean-U object, as the
// summary's panel shows it. The construction summary and the mean U-value dialog print it.
#include <functional>
#include <string>

namespace qn7 {

class Canvas;
class Printer;
class UmClass;
struct UValueSummaryTable;

// Where the table stands on the page, centimetres from the drawing area's upper-left corner.
inline constexpr double kSummaryPageLeftCm = 1.6;
inline constexpr double kSummaryPageTopCm = 5.0;
// The construction summary's page title.
inline constexpr char kUValueSummaryPageTitle[] = "Sammanställning av U-värden";

// Draws the table with its headers, captions and the cells the panel shows, its upper-left
// corner at (leftTwips, topTwips), shrunk to the drawing area's width when it is wider; a table
// with a negative net area is crossed out under "Areafel!". Gives the height drawn, twips; leaves
// the canvas in twips.
double DrawUValueSummary(Canvas& canvas, const UValueSummaryTable& table, double leftTwips, double topTwips);

// Prepares the printer and starts its page with the page frame holding `title`; false when the
// printer dialog was cancelled.
bool PrintUValuePageFrame(const std::string& title);

// Draws a table on a picture whose corner stands at (leftCm, topCm) of the page, shrunk to the
// printable area less 1 mm (the page frame's line runs on its edge), and prints the picture as large as the table
// (`naturalWidthTwips` wide at most, as high as `draw` gives); gives what `draw` gives.
double PrintTableAsPicture(double leftCm, double topCm, double naturalWidthTwips,
                           const std::function<double(Canvas&)>& draw);

// The whole printout on the program's printer: the page frame with `title`, the table of the
// pending set as it stands with the bridges of `bridges` (recalculated from the pending set),
// and the end of the job.
void PrintUval1(UmClass& bridges, const std::string& title = kUValueSummaryPageTitle);

}  // namespace qn7
