#pragma once
// The page "Systemprint" on paper: the page panel HOLDER as the page window shows it (every shown
// text at its place on the panel, the check boxes with their marks), through the result printing
// services.
namespace qn7 {

class Canvas;
class FormAccess;

// Where the panel's upper-left corner lies on the page, centimetres; the panel, twips.
inline constexpr double kSystemprintPageLeftCm = 1.0;
inline constexpr double kSystemprintPageTopCm = 5.0;
inline constexpr double kSystemprintPanelWidth = 10455;
inline constexpr double kSystemprintPanelHeight = 12975;

// Draws the shown controls of the page panel in twips, the panel's corner at (left, top).
void DrawSystemprintPanel(Canvas& canvas, const FormAccess& page, double left, double top);

// Whether the page can be printed: the result printing services are installed.
bool CanPrintSystemprint();
// The page as one document on the program's printer, titled with the page's heading; a failure
// abandons the document and shows its description. Nothing without the services.
void PrintSystemprint(const FormAccess& page);

}  // namespace qn7
