#pragma once
// Where windows open and which window is current: centring in the main window or on the screen,
// the current window for the Edit menu, and counting open windows. Positions and sizes are in
// twips (1440 to the inch); a free window's position is in screen coordinates, a child window's
// in its parent's.
#include <optional>
#include <string_view>

#include "runtime/types.h"

class QWidget;

namespace qn7::gui {

// A window's outer rectangle in twips.
struct TwipsRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};
TwipsRect WindowRectTwips(const QWidget* window);
void MoveWindowTwips(QWidget* window, double left, double top);
// The outer width or height (frame included).
void SetWindowWidthTwips(QWidget* window, double width);
void SetWindowHeightTwips(QWidget* window, double height);
// Gives the window the outer rectangle WindowRectTwips read from it, as a stored placement is
// restored at a start: a window not yet framed is given it again once framed, so that its frame
// stands where it stood rather than the window growing by its frame each start.
void PlaceWindowRectTwips(QWidget* window, const TwipsRect& outer);

// Makes the window CurrentForm and its state normal, sets the width and height when given, and
// puts it at ((main width - width) \ 2, (main height - height) \ 2) (differences rounded to whole
// twips, halves to even; no lower limit). Without a loaded main window the screen's size stands
// in for the main window's.
void CenterFormInMainWindow(QWidget* window, std::optional<double> width = std::nullopt,
                            std::optional<double> height = std::nullopt);

// Mode 1: centred on the main window (a child window at 0 where it is wider or taller than the
// main window); any other mode, or no main window loaded: centred on the screen, at 0 where it is
// wider or taller than the screen. Then pending window events are processed once.
void CenterForm(int mode, QWidget* window);

// PreviousForm takes CurrentForm, then the window becomes CurrentForm.
void SetActiveForm(QWidget* window);

// The open windows of that name (without regard to case) that are visible and three-dimensional
// (the property "Appearance", when set, is 1).
Long CountOpenForms(std::string_view name);

// Reads the primary screen's size and pixels per logical inch into the platform's screen metrics
// and ScreenWidthTwips, ScreenHeightTwips. The start-up window calls it when it loads.
void StoreScreenSizeTwips();

}  // namespace qn7::gui
