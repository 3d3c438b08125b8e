#pragma once
// The schedule editors' graph: the frame GrafFolder with the value axis, the time axis, their
// ticks and labels, drawn in the frame's own scale (x minutes of the day, y the level, growing
// upwards), and the place of the plotting picture Graf inside it, into which the schedule then
// draws its own curve (Shema::DrawShema). Also the number formatter of the axis labels and the
// point table and the texts of the error views.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class Shema;

// The frame's size in twips: every redraw passes 4695 (its height) and 7800 (its width).
inline constexpr double kGrafFolderHeightTwips = 4695;
inline constexpr double kGrafFolderWidthTwips = 7800;
inline constexpr Long kGrafFolderBackground = 0x80C0FF;  // RGB(255, 192, 128)

// A whole number (formatted "0") when the value lies within 0.01 of its whole part; below 0.05
// the exponent form "0,00E+00"; otherwise the pattern ("0.00" or "00.00").
std::string Formatera_tal(Single value, std::string_view pattern);

// Where Graf lies in the frame, twips from the frame's upper-left corner.
struct ScheduleGraphArea {
  bool Drawn = false;  // false: the maximum is not above 0 and nothing was drawn
  double LeftTwips = 0, TopTwips = 0, WidthTwips = 0, HeightTwips = 0;
};

// Runs SetMax; with a maximum above 0 clears the frame to its background and draws the axes
// with their ticks and labels: the fan axis for the fan schedule (TypNr 0, whose maximum is set
// to 1.2 and so stored), the value axis by ScaleVärde for every other one. Returns the plotting
// area: minute 0 to 1440 by level 0 to the maximum.
ScheduleGraphArea DrawGrafFolder(Canvas& grafFolder, Shema& schedule, Integer TypNr);

// The texts of ErrorViewSh(0..6), by their language texts.
inline constexpr int kScheduleErrorViews = 7;
inline constexpr std::array<Integer, kScheduleErrorViews> kScheduleErrorViewTexts = {2211, 2211, 2211, 2211,
                                                                                    2210, 2209, 2226};
inline constexpr int kScheduleErrorViewMilliseconds = 1000;

}  // namespace qn7
