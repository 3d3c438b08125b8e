#pragma once
// The drawing frame that the three hot-water diagrams share: outdoor temperature -50..50 degC
// across, a value axis from 0 to a top value up, the season limits, a grid with labels, the
// frame and the two axis titles.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

namespace hot_water_diagram {

// Colours, red in the low byte.
inline constexpr Long kWhite = 0xFFFFFF;
inline constexpr Long kLightRed = 0xC0C0FF;   // (255, 192, 192)
inline constexpr Long kCyan = 0xFFFF00;       // (0, 255, 255)
inline constexpr Long kLightGrey = 0xC0C0C0;
inline constexpr Long kGrey = 0x808080;
inline constexpr Long kBlack = 0x000000;
inline constexpr Long kRed = 0x0000FF;
inline constexpr Long kBlue = 0xFF0000;
inline constexpr Long kGreen = 0x00FF00;
inline constexpr Long kYellow = 0x00FFFF;
inline constexpr Long kDarkRed = 0x000080;    // (128, 0, 0)
inline constexpr Long kDarkBlue = 0x800000;   // (0, 0, 128)

// The outdoor axis title in the language in use.
const std::string& OutdoorTitle();

struct Frame {
  double top = 0;  // T: the season limits, grid and frame run from 0 to it
  double scaleTop = 0;
  double scaleBottom = 0;
  double minorStep = 0;
  double majorStep = 0;
  double majorTop = 0;   // the labelled horizontal lines run up to this
  Integer labelDigits = 0;
  bool labelWithDigits = false;  // labels by MyFormat with labelDigits, else the plain number
  std::string verticalTitle;
  double verticalBoxLow = 0;
  double verticalBoxHigh = 0;
  double outdoorBoxLow = 0;
  double outdoorBoxHigh = 0;
  double outdoorTitleY = 0;  // the outdoor title's top is this plus 0.4 text heights
};

// Clears the picture and draws the frame; returns the height of a text line in user units.
double DrawFrame(Canvas& picture, Single sommerTemp, Single winterTemp, const Frame& frame);

// The value axis of a diagram: its top, the step of its labelled lines and the label digits.
struct Axis {
  bool drawn = false;  // false: the diagram is not drawn and the picture keeps what it had
  double top = 0;
  double majorStep = 0;
  Integer digits = 0;
};

// The distribution diagram's axis for its largest value: shares in per cent (tens, labelled every
// 10, every 20 above 200) or energy per m² (1, 2 or 5 times a power of ten, ten labelled steps).
Axis DistributionAxis(bool percent, Single largest);
// The loss diagram's axis for its largest stacked total (above 0), W/m²; the digits are those of
// HotWater_Class::MyFormat.
Axis LossAxis(double largest);

// Values k * step for k = 0, 1, ... up to `limit`, counted so that rounding does not drop the
// last one.
int StepCount(double limit, double step);

}  // namespace hot_water_diagram
}  // namespace qn7
