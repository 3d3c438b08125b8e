/*
 * Counts the hours in which a run's indoor temperature lies above a level and shows them as
 * stacked night and day bars. SetHr counts from the run tables; the drawing and the pointer
 * read-out both call it once for the day part and once for the night part. The drawing first finds
 * a maximum to choose a scale and then works in the canvas's own coordinates, where x is the level
 * less 20. Nothing is kept between calls.
 */
#include "results/charts/extremes_bars.h"

#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

// Colours are packed as red + 256 * green + 65536 * blue, so kHolidayFrame is red 255, green 192,
// blue 192.
constexpr Long kGreyLight = 192 + 256 * 192 + 65536 * 192;
constexpr Long kGreyLighter = 224 + 256 * 224 + 65536 * 224;
constexpr Long kGrey = 128 + 256 * 128 + 65536 * 128;
constexpr Long kWeekdayFrame = 255 + 256 * 255 + 65536 * 192;
constexpr Long kHolidayFrame = 255 + 256 * 192 + 65536 * 192;
constexpr Long kWhite = 0xFFFFFF;
constexpr Long kBlack = 0;

void TextAt(Canvas& c, double x, double y, const std::string& text) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text);
}

}  // namespace

Long SetHr(Integer dayPart, Single level, Integer userDay, const ExtremesChartChoice& choice) {
  const RunTables& run = runTables();
  // Temperature classes are half a degree wide: 2 * 21.3 °C = 42.6 gives class 43.
  const Integer lo = CInt(static_cast<double>(static_cast<Single>(2.0F * run.Kv_LowestUsedTemp.at(dayPart))));
  const Integer hi = CInt(static_cast<double>(static_cast<Single>(2.0F * run.Kv_HighestUsedTemp.at(dayPart))));
  if (hi < lo) return 0;
  // The day's indoor temperature is slot -1, the night's -2.
  const Integer slot = dayPart == 1 ? Integer{-1} : Integer{-2};
  Long sum = 0;
  for (Integer c = hi; c >= lo; --c) {
    if (c < -100 || c > 100) continue;
    // The sum is rounded after each class that counts, not once at the end: three classes of 0.4
    // hours add up to 0.
    if (run.Lv_LowIndoorTemp.at(userDay, slot, c) > level) sum = CLng(static_cast<double>(sum) + run.Kv_EffectiveHours.at(dayPart, c));
  }
  if (!choice.weekSplit) return sum;
  // In a split week 700 hours become 500 for weekdays and 200 for holidays.
  return CLng(static_cast<double>(sum) * (choice.dayType == 0 ? 5.0 : 2.0) / 7.0);
}

ExtremesScale ExtremesScaleFor(Long maximum) {
  // The limits are strict: a maximum of 1000 keeps the top at 1000, while 1001 moves it to 2000.
  if (maximum > 5000) return {10000, 1000, 500};
  if (maximum > 2000) return {5000, 1000, 500};
  if (maximum > 1000) return {2000, 200, 100};
  if (maximum > 500) return {1000, 100, 50};
  if (maximum > 200) return {500, 100, 50};
  if (maximum > 100) return {200, 20, 10};
  return {100, 10, 1};
}

void DrawStaples(Canvas& picture, const ExtremesChartChoice& choice) {
  // The maximum that sets the scale is always the weekday's (user day 1).
  ExtremesChartChoice plain = choice;
  Long maximum = 1;
  for (int t = 20; t <= 30; ++t) {
    const Long h = SetHr(1, static_cast<Single>(t), 1, plain) + SetHr(2, static_cast<Single>(t), 1, plain);
    if (h > maximum) maximum = h;
  }
  const ExtremesScale s = ExtremesScaleFor(maximum);
  picture.Cls();
  // The larger y comes first, so hours grow upwards; the margins left of 0 and below 0 hold the
  // axis labels.
  picture.Scale(-1.5, 1.01 * s.top, 11, -0.1 * s.top);
  picture.Line(-1.5, 1.01 * s.top, 11, -0.1 * s.top, kWhite, LineForm::FilledBox);
  if (choice.weekSplit) {
    const Long frame = choice.dayType == 0 ? kWeekdayFrame : kHolidayFrame;
    picture.Line(11, 1.01 * s.top, 11, -0.1 * s.top, frame);
    picture.Line(-1.5, 1.01 * s.top, -1.5, -0.1 * s.top, frame);
    picture.Line(-1.5, 1.01 * s.top, 11, 1.01 * s.top, frame);
    picture.Line(-1.5, -0.1 * s.top, 11, -0.1 * s.top, frame);
  }
  for (int x = 1; x <= 10; ++x) picture.Line(x, 0, x, s.top, kGreyLight);
  for (double y = 0; y <= s.top; y += s.minor) picture.Line(0, y, 10, y, kGreyLighter);
  for (double y = 0; y <= s.top; y += s.major) picture.Line(0, y, 10, y, kGreyLight);
  picture.Line(0, 0, 0, s.top, kBlack);
  picture.Line(0, 0, 10, 0, kBlack);
  picture.SetForeColor(kBlack);
  for (int t = 20; t <= 30; ++t) TextAt(picture, t - 20.2, -0.04 * s.top, Str(static_cast<Long>(t)));
  for (double y = 0; y <= s.top; y += s.major) TextAt(picture, -1.4, y - 0.004 * s.top, Str(static_cast<Long>(y)));
  const Integer userDay = choice.weekSplit ? static_cast<Integer>(choice.dayType + 1) : Integer{1};
  // The bound lies half a step past the last level, 29.9, so the rounding drift of the added 0.1F
  // cannot add or drop a bar: 100 are drawn.
  for (Single t = 20.0F; t <= 29.95F; t += 0.1F) {
    if (choice.weekSplit) TextAt(picture, 7.5, 0.75 * s.top, choice.dayTypeText);
    const Long day = SetHr(1, t, userDay, choice);
    const Long night = SetHr(2, t, userDay, choice);
    const double x0 = t - 20.0;
    const double x1 = x0 + 0.1;
    picture.Line(x0, 0, x1, static_cast<double>(night), kGrey, LineForm::FilledBox);
    picture.Line(x0, static_cast<double>(night), x1, static_cast<double>(night + day), kGreyLight, LineForm::FilledBox);
    // Outlines follow both fills, which would otherwise cover them.
    picture.Line(x0, 0, x1, static_cast<double>(night), kBlack, LineForm::Box);
    picture.Line(x0, static_cast<double>(night), x1, static_cast<double>(night + day), kBlack, LineForm::Box);
  }
}

ExtremesReadOut ReadOutAt(double x, double y, const ExtremesChartChoice& choice) {
  // x 3.5 reads level 23.5; the level is not snapped to the 0.1 steps of the bars.
  const Single level = static_cast<Single>(x + 20.0);
  const Long day = SetHr(1, level, 1, choice);
  const Long night = SetHr(2, level, 1, choice);
  return {Format(static_cast<Long>(day + night), "0"), Format(day, "0"), Format(night, "0"), Format(level, "0.0"),
          Format(y, "0")};
}

}  // namespace qn7
