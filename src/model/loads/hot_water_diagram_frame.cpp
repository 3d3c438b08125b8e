/*
 * Chooses value axes with round top values and draws the background on which a hot-water diagram
 * puts its curves. A diagram first gets its Axis or sets fixed limits, copies them into a Frame
 * and calls DrawFrame, which clears the picture, so curves must be drawn afterwards. Later strokes
 * cover earlier ones, which fixes the order inside DrawFrame: season limits, light grid, labelled
 * grid, border, titles.
 */
#include "model/loads/hot_water_diagram_frame.h"

#include <cmath>

#include "runtime/convert.h"
#include "model/loads/hot_water_class.h"
#include "platform/canvas.h"
#include "settings/form_translation.h"

namespace qn7::hot_water_diagram {

namespace {

void PrintAt(Canvas& picture, double x, double y, const std::string& text) {
  picture.SetCurrentX(x);
  picture.SetCurrentY(y);
  picture.Print(text);
}

}  // namespace

const std::string& OutdoorTitle() {
  static const std::string swedish = "Utetemp[°C]", english = "Outdoor temp.[°C]";
  return CaptionByLanguage(swedish, english);
}

Axis DistributionAxis(bool percent, Single largest) {
  Axis axis;
  if (percent) {
    // The next ten at or above the largest value: 57 gives 60, and exactly 60 stays 60.
    double T = 10;
    while (largest > T) T += 10;
    axis.top = T;
    axis.majorStep = T > 200 ? 20 : 10;
  } else {
    if (largest < 0.001f) return axis;
    const double M = largest;
    // 10^e is a power of ten above M, then reduced to a fifth or a half while it stays above M.
    // For 30: e = 2, T = 100, 20 is too low, 50 fits. Below 1 both cuts can apply: 0.3 goes from
    // 10 to 2 to 1.
    const double e = 1 - Fix(-std::log10(M));
    double T = std::pow(10.0, e);
    if (0.2 * T > M) T = 0.2 * T;
    if (0.5 * T > M) T = 0.5 * T;
    axis.top = T;
    axis.majorStep = T / 10;
  }
  axis.drawn = !(axis.top < 0.01);
  return axis;
}

Axis LossAxis(double M) {
  struct Band {
    double upTo;
    double top;
    Integer digits;
  };
  static constexpr Band kBands[] = {{0.1, 0.1, -2}, {0.2, 0.2, -2}, {0.5, 0.5, -2}, {1, 1, -1}, {2, 2, -1},
                                    {5, 5, -1},     {10, 10, 1},    {20, 20, 1},    {50, 50, 1}};
  Axis axis;
  axis.drawn = M > 0;
  bool found = false;
  for (const Band& band : kBands) {
    if (M <= band.upTo) {
      axis.top = band.top;
      axis.digits = band.digits;
      found = true;
      break;
    }
  }
  // Above 50 the top is computed: 120 gives e = 3 and T = 1000, cut to 200. The 3 digits make
  // MyFormat cut to tens, which leaves labels in steps of 20 intact.
  if (!found) {
    const double e = 1 - Fix(-std::log10(M));
    double T = std::pow(10.0, e);
    if (0.2 * T > M) T = 0.2 * T;
    if (0.5 * T > M) T = 0.5 * T;
    axis.top = T;
    axis.digits = static_cast<Integer>(std::nearbyint(e));
  }
  axis.majorStep = axis.top / 10;
  return axis;
}

int StepCount(double limit, double step) {
  if (!(step > 0) || !(limit >= 0)) return 0;
  // 0.3 / 0.1 comes out just below 3 in floating point; without the small addition the top line
  // would be lost.
  return static_cast<int>(std::floor(limit / step + 1e-7));
}

double DrawFrame(Canvas& picture, Single sommerTemp, Single winterTemp, const Frame& f) {
  const double T = f.top;
  picture.Cls();
  // The y axis grows upwards, so the text height below is taken without its sign. It is measured
  // after the font is set, since it depends on it.
  picture.Scale(-60, f.scaleTop, 60, f.scaleBottom);
  picture.Line(-60, f.scaleTop, 60, f.scaleBottom, kWhite, LineForm::FilledBox);

  picture.SetDrawWidth(1);
  picture.SetFontName("Arial");
  picture.SetFontSize(8);
  const double h = std::fabs(picture.TextHeight("I"));

  picture.SetDrawWidth(4);
  picture.Line(sommerTemp, 0, sommerTemp, T, kLightRed);
  picture.Line(winterTemp, 0, winterTemp, T, kCyan);
  picture.SetDrawWidth(1);

  for (int x = -50; x <= 50; x += 5) picture.Line(x, 0, x, T, kLightGrey);
  const int minorLines = StepCount(T, f.minorStep);
  for (int k = 0; k <= minorLines; ++k) {
    const double y = k * f.minorStep;
    picture.Line(-50, y, 50, y, kLightGrey);
  }

  for (int x = -50; x <= 50; x += 10) {
    picture.Line(x, 0, x, T, kGrey);
    const std::string label = CStr(static_cast<Long>(x));
    PrintAt(picture, x - picture.TextWidth(label) / 1.2, -0.3 * h, label);
  }

  const int majorLines = StepCount(f.majorTop, f.majorStep);
  for (int k = 0; k <= majorLines; ++k) {
    const double y = k * f.majorStep;
    picture.Line(-50, y, 50, y, kGrey);
    const std::string label = f.labelWithDigits ? HotWater_Class::MyFormat(y, f.labelDigits) : CStr(y);
    PrintAt(picture, -52 - picture.TextWidth(label), y + 0.4 * h, label);
  }

  picture.Line(-50, 0, 50, 0, kBlack);
  picture.Line(-50, 0, -50, T, kBlack);
  picture.Line(-50, T, 50, T, kBlack);
  picture.Line(50, 0, 50, T, kBlack);

  const double wv = picture.TextWidth(f.verticalTitle);
  // The white box hides the grid behind the title and follows the text's width, with one unit of
  // margin on either side, so a change of language needs no new numbers.
  picture.Line(-46, f.verticalBoxLow, wv - 44, f.verticalBoxHigh, kWhite, LineForm::FilledBox);
  PrintAt(picture, -45, T + 0.4 * h, f.verticalTitle);
  const double wo = picture.TextWidth(OutdoorTitle());
  picture.Line(45, f.outdoorBoxLow, wo + 47, f.outdoorBoxHigh, kWhite, LineForm::FilledBox);
  PrintAt(picture, 46, f.outdoorTitleY + 0.4 * h, OutdoorTitle());
  return h;
}

}  // namespace qn7::hot_water_diagram
