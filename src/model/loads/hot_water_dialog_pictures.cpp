/*
 * Paints two dialog pictures straight onto the canvas it is given. Each function clears the canvas
 * and sets its own scale first, so no picture depends on an earlier one. What is drawn later
 * covers what lies below it, so backgrounds come first and marks or curves last.
 */
#include "model/loads/hot_water_dialog_pictures.h"

#include "model/loads/hot_water_chain.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {
constexpr Long kHwPictureNightGrey = 0xE0E0E0;
constexpr Long kHwPictureWhite = 0xFFFFFF;
constexpr Long kHwPictureRed = 0xFF;
constexpr Long kHwPictureHourMarks = 0x808080;
constexpr Long kHwPictureSilver = 0xC0C0C0;
constexpr Long kHwPictureBlack = 0;
}  // namespace

void DrawHotWaterDay(Canvas& picture, double dayShare, double nightShare) {
  picture.Cls();
  picture.Scale(-1, 12, 25, -1);
  picture.SetDrawWidth(1);
  picture.Line(0, 11, 24, 0, kHwPictureNightGrey, LineForm::FilledBox);
  picture.Line(8, 11, 18, 0, kHwPictureWhite, LineForm::FilledBox);
  // One share out of range skips the bars, while the hour marks below are still drawn.
  if (HotWaterShareInRange(dayShare) && HotWaterShareInRange(nightShare)) {
    // Per cent an hour; the part used more per hour is 10 high.
    const double d = dayShare / 10, n = nightShare / 14;
    // The 0.01 keeps the ratio finite at a night share of 0. Shares of 50 and 50 give d = 5, n =
    // 3.57 and r = 1.40, so the night bars are 10 / 1.40 = 7.2 high.
    const double r = d / (n + 0.01);
    if (r >= 0.97 && r <= 1.03) {
      picture.Line(0, 0, 24, 10, kHwPictureRed, LineForm::FilledBox);
    } else if (r > 1.03) {
      picture.Line(0, 0, 8, 10 / r, kHwPictureRed, LineForm::FilledBox);
      picture.Line(8, 0, 18, 10, kHwPictureRed, LineForm::FilledBox);
      picture.Line(18, 0, 24, 10 / r, kHwPictureRed, LineForm::FilledBox);
    } else {
      picture.Line(0, 0, 8, 10, kHwPictureRed, LineForm::FilledBox);
      picture.Line(8, 0, 18, 10 * r, kHwPictureRed, LineForm::FilledBox);
      picture.Line(18, 0, 24, 10, kHwPictureRed, LineForm::FilledBox);
    }
  }
  for (int h = 0; h <= 24; ++h) picture.Line(h, 0, h, 5, kHwPictureHourMarks);
  // Longer marks are laid over the shorter ones at the same hours, so hour 6 ends up 11 high.
  for (int h = 0; h <= 24; h += 3) picture.Line(h, 0, h, 8, kHwPictureHourMarks);
  for (int h = 0; h <= 24; h += 6) picture.Line(h, 0, h, 11, kHwPictureHourMarks);
  picture.SetDrawWidth(3);
  for (int h : {0, 12, 24}) picture.Line(h, 0, h, 11, kHwPictureHourMarks);
}

void DrawHotWaterYear(Canvas& picture, int item, std::span<const Single, 14> monthFactors) {
  picture.Cls();
  picture.Scale(0, 1.4, 13, -0.1);
  for (int m = 1; m <= 12; ++m) picture.Line(m, 0, m, 1.3, kHwPictureSilver);
  picture.Line(1, 1, 12, 1, kHwPictureSilver);
  picture.Line(1, 0, 12, 0, kHwPictureBlack);
  picture.Line(1, 0, 1, 1.3, kHwPictureBlack);
  // Stops at 11 because each step also reads month m + 1; entries 0 and 13 of the table are not
  // used.
  for (int m = 1; m <= 11; ++m) {
    const double from = item == 0 ? 1.0 : monthFactors[static_cast<std::size_t>(m)];
    const double to = item == 0 ? 1.0 : monthFactors[static_cast<std::size_t>(m + 1)];
    picture.Line(m, from, m + 1, to, kHwPictureBlack);
  }
}

}  // namespace qn7
