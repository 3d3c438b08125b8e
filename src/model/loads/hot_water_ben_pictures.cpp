/*
 * Paints the hot-water pictures onto a canvas whose scale is set first, with days or months
 * across, so later lines can use the data's own numbers. Each drawing clears the canvas before
 * anything else, then lays bars or curves over the background or grid. The year pictures share one
 * frame helper and mostly one curve helper.
 */
#include "model/loads/hot_water_ben_pictures.h"

#include "model/loads/hot_water_chain.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {
constexpr Long kBenPicLightGrey = MakeColour(224, 224, 224);
constexpr Long kBenPicGrey = MakeColour(128, 128, 128);
constexpr Long kBenPicSilver = MakeColour(192, 192, 192);
constexpr Long kBenPicRed = MakeColour(255, 0, 0);
constexpr Long kBenPicBlue = MakeColour(0, 0, 255);
constexpr Long kBenPicGreen = MakeColour(0, 255, 0);
// Below one ten-thousandth of the other the smaller bar is left out.
constexpr double kBenPicLeastRatio = 0.0001, kBenPicMostRatio = 10000;

using BenMonthly = std::array<Single, 14>;

double BenMonth(const BenMonthly& values, int m) { return values[static_cast<std::size_t>(m)]; }

void BenCurve(Canvas& picture, const BenMonthly& values, Long colour) {
  // Twelve months make eleven segments, so items 0 and 13 of the table are not read.
  for (int m = 1; m <= 11; ++m) picture.Line(m, BenMonth(values, m), m + 1, BenMonth(values, m + 1), colour);
}

// Cleared, months 1..12 across from 0 to 13, and a grid line up each month.
void BenYearFrame(Canvas& picture, double top, double gridTop, Long grid) {
  picture.Cls();
  // The top value is passed before the lower bottom value, so y grows upward; the bottom of -0.1
  // leaves room for the axis at 0.
  picture.Scale(0, top, 13, -0.1);
  for (int m = 1; m <= 12; ++m) picture.Line(m, 0, m, gridTop, grid);
}

}  // namespace

void DrawHotWaterWeek(Canvas& picture, double weekdayShare, double holidayShare, double weekdays, double holidays) {
  picture.Cls();
  picture.Scale(-0.5, 12, 7.5, -1);
  // The last step below leaves the width at 3, so a redraw has to put it back to 1.
  picture.SetDrawWidth(1);
  const double week = weekdays + holidays;
  picture.Line(0, 11, week, 0, kBenPicLightGrey, LineForm::FilledBox);
  if (HotWaterShareInRange(weekdayShare) && HotWaterShareInRange(holidayShare) && weekdays > 0 && holidays > 0) {
    // Per cent a day; the part used more a day is 10 high.
    const double w = weekdayShare / weekdays, h = holidayShare / holidays;
    // The small addend keeps the division defined when the weekend share is 0; with an ordinary
    // weekday share r then passes the upper limit and no weekend bar is drawn.
    const double r = w / (h + 1e-10);
    if (r >= 0.97 && r <= 1.03) {
      picture.Line(0, 0, week, 10, kBenPicRed, LineForm::FilledBox);
    } else if (r > 1.03) {
      // Shares of 80 and 20 over 5 and 2 days give 16 and 10 a day, so r is 1.6 and the weekend
      // bar 6.25 high.
      if (r < kBenPicMostRatio) picture.Line(weekdays, 0, week, 10 / r, kBenPicRed, LineForm::FilledBox);
      picture.Line(0, 0, weekdays, 10, kBenPicRed, LineForm::FilledBox);
    } else {
      picture.Line(weekdays, 0, week, 10, kBenPicRed, LineForm::FilledBox);
      if (r > kBenPicLeastRatio) picture.Line(0, 0, weekdays, 10 * r, kBenPicRed, LineForm::FilledBox);
    }
  }
  for (int d = 0; d <= static_cast<int>(week); ++d) picture.Line(d, 0, d, 8, kBenPicGrey);
  picture.SetDrawWidth(3);
  picture.Line(weekdays, 0, weekdays, 11, kBenPicGrey);
}

void DrawHotWaterBenYearProfile(Canvas& picture, int profile, bool chosen, const HotWaterBenYearCurves& curves) {
  const Long grid = chosen ? kBenPicSilver : kBenPicLightGrey;
  const Long axis = chosen ? kColourBlack : kBenPicSilver;
  const Long main = chosen ? kBenPicRed : kBenPicSilver;
  const Long second = chosen ? kBenPicBlue : kBenPicSilver;
  const Long third = chosen ? kBenPicGreen : kBenPicSilver;
  BenYearFrame(picture, 1.4, 1.3, grid);
  picture.Line(1, 1, 12, 1, grid);
  picture.Line(1, 0, 12, 0, axis);
  picture.Line(1, 0, 1, 1.3, axis);
  switch (profile) {
    case 0: {
      BenMonthly even{};
      even.fill(1);
      BenCurve(picture, even, main);
      break;
    }
    case 1:
      BenCurve(picture, curves.energy, main);
      break;
    case 2:
      if (curves.temperatureRise) BenCurve(picture, *curves.temperatureRise, main);
      break;
    case 3:
      // The three curves advance together month by month, and the product comes last in each step
      // so that it covers the other two where they meet.
      for (int m = 1; m <= 11; ++m) {
        if (curves.temperatureRise) {
          const BenMonthly& rise = *curves.temperatureRise;
          picture.Line(m, BenMonth(rise, m), m + 1, BenMonth(rise, m + 1), second);
        }
        picture.Line(m, BenMonth(curves.flow, m), m + 1, BenMonth(curves.flow, m + 1), third);
        if (curves.temperatureRise) {
          const BenMonthly& rise = *curves.temperatureRise;
          picture.Line(m, BenMonth(curves.flow, m) * BenMonth(rise, m), m + 1,
                       BenMonth(curves.flow, m + 1) * BenMonth(rise, m + 1), main);
        }
      }
      break;
    default:
      break;
  }
}

void DrawColdWaterYear(Canvas& picture, const std::array<Single, 14>& temps) {
  BenYearFrame(picture, 20.1, 20, kBenPicSilver);
  picture.Line(1, 0, 1, 20, kColourBlack);
  for (int t : {1, 6, 11, 16}) picture.Line(1, t, 12, t, kBenPicSilver);
  // The temperatures are not clamped, so a month above 20.1 degrees runs past the top of the
  // scale.
  BenCurve(picture, temps, kBenPicRed);
}

}  // namespace qn7
