#pragma once
// Windows are placed in twips that were chosen for a small design font: an 8 pt sans serif whose
// average lower-case letter is 5 pixels wide and whose line is 13 pixels high at 96 dots an inch.
// Wherever the font in use is larger, text would overrun its control. So every twips position
// and size of a window, and the twips of its drawing surfaces, turn into pixels at a layout
// resolution: the screen's, times the ratio of the application's font to the design font (the
// larger of the width and height ratios, so that both fit and drawings keep their proportions;
// never below 1), with twips per pixel rounded down to a whole number, as the classic screens had
// them (15, 12, ...). DejaVu Sans 9 pt gives a ratio of 1.35 and 11 twips per pixel.
class QWidget;

namespace qn7::gui {

// Pixels per inch of twips on this widget's screen (the primary screen without a widget).
double LayoutDpiX(const QWidget* widget = nullptr);
double LayoutDpiY(const QWidget* widget = nullptr);
// Whole twips per pixel of the layout, as a window's TwipsPerPixelX reports them.
int LayoutTwipsPerPixel(const QWidget* widget = nullptr);

// Twips to the nearest whole pixel (halves away from zero) and back.
int LayoutPixels(double twips, const QWidget* widget = nullptr);
double LayoutTwips(double pixels, const QWidget* widget = nullptr);

}  // namespace qn7::gui
