/*
 * Draws the panel in layers, from background and shaded areas through limit lines, grid and titles
 * to the duration curve on top. The limits and shares come from the model, while the curve comes
 * from the run tables, which must therefore be filled beforehand. The colours chosen at the start
 * are used for the background and the texts and are returned to the caller.
 */
#include "model/loads/hot_water_year_parts_diagram.h"

#include <cmath>
#include <string>

#include "model/loads/hot_water_class.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/format.h"
#include "settings/form_translation.h"

namespace qn7 {

// Named apart from the other diagrams of this folder, which build as one unit.
namespace year_parts_diagram {
// Colours, red in the low byte.
constexpr Long kErrorBack = 0x0040C0;  // (192, 64, 0)
constexpr Long kPaperWhite = 0xFFFFFF;
constexpr Long kInkBlack = 0x000000;
constexpr Long kSummerArea = 0xC0C0FF;  // (255, 192, 192)
constexpr Long kWinterArea = 0xFFFF00;  // (0, 255, 255)
constexpr Long kSummerMark = 0x0000FF;
constexpr Long kWinterMark = 0xFF0000;
constexpr Long kMinorGrid = 0xC0C0C0;
constexpr Long kMajorGrid = 0x808080;
constexpr double kYearHours = 8760;
constexpr double kHoursPerPercent = 87.6;

// Moves the canvas's current position, so the text starts at x, y in the units of the scale.
void PrintLabel(Canvas& picture, double x, double y, const std::string& text) {
  picture.SetCurrentX(x);
  picture.SetCurrentY(y);
  picture.Print(text);
}
}  // namespace year_parts_diagram



YearPartsLook DrawYearPartsDuration(Canvas& picture, const HotWater_Class& model) {
  using namespace year_parts_diagram;
  picture.Cls();
  picture.Scale(-1000, 40, 9700, -30);

  YearPartsLook look;
  // Equal limits are not an error.
  look.error = model.SommerTemp < model.WinterTemp;
  look.backColour = look.error ? kErrorBack : kPaperWhite;
  look.textColour = look.error ? kPaperWhite : kInkBlack;
  // Cls alone does not give the error colour, so the whole scale area is filled.
  picture.Line(-1000, 40, 9700, -30, look.backColour, LineForm::FilledBox);

  picture.SetDrawWidth(1);
  CanvasFont font;
  font.name = "Arial";
  font.size = 8;
  picture.SetFont(font);
  picture.SetForeColor(look.textColour);
  // The scale runs upwards, so a text height may come out negative; the offsets below need its
  // size only.
  const double h = std::fabs(picture.TextHeight("I"));

  const double Ts = model.SommerTemp;
  const double Tw = model.WinterTemp;
  // The shares are fractions of the year. The summer share is measured back from the right edge:
  // 0.25 gives 6570, so the area covers the last 2190 hours. A winter share of 0.3 ends at hour
  // 2628.
  const double summerFrom = (1 - static_cast<double>(model.SommerTempAndel)) * kYearHours;
  const double winterTo = static_cast<double>(model.WinterTempAndel) * kYearHours;
  picture.Line(summerFrom, Ts, kYearHours, 30, kSummerArea, LineForm::FilledBox);
  picture.Line(0, -20, winterTo, Tw, kWinterArea, LineForm::FilledBox);

  picture.SetDrawWidth(3);
  picture.Line(0, Ts, kYearHours, Ts, kSummerMark);
  picture.Line(summerFrom, -22, summerFrom, 30, kSummerMark);
  picture.Line(0, Tw, kYearHours, Tw, kWinterMark);
  picture.Line(winterTo, -22, winterTo, 30, kWinterMark);

  picture.SetDrawWidth(1);
  for (int t = -20; t <= 30; t += 5) picture.Line(0, t, kYearHours, t, kMinorGrid);
  // The major lines go over the minor ones at the same places, so each loop pair must keep this
  // order.
  for (int t = -20; t <= 30; t += 10) {
    picture.Line(0, t, kYearHours, t, kMajorGrid);
    const std::string label = Format(static_cast<double>(t), "0");
    // Half a text height upwards centres the label on its grid line.
    PrintLabel(picture, -500 - 0.3 * picture.TextWidth(label), t + h / 2, label);
  }
  for (int hours = 0; hours <= 8500; hours += 500) picture.Line(hours, -20, hours, 30, kMinorGrid);
  for (int hours = 0; hours <= 8000; hours += 1000) {
    picture.Line(hours, -20, hours, 30, kMajorGrid);
    const std::string label = Format(static_cast<double>(hours), "0");
    PrintLabel(picture, hours - picture.TextWidth(label) / 2, -25 + 0.4 * h, label);
  }

  picture.Line(0, -20, 0, 30, kInkBlack);
  picture.Line(kYearHours, -20, kYearHours, 20, kInkBlack);
  picture.Line(0, -20, kYearHours, -20, kInkBlack);
  picture.Line(0, 20, kYearHours, 20, kInkBlack);

  PrintLabel(picture, -500, 35 + 0.4 * h, CaptionByLanguage("Utetemperatur[°C]", "Outdoor temperature[°C]"));
  const std::string hoursTitle = CaptionByLanguage("Varaktighet[timmar]", "Duration[hours]");
  // Blanks the grid behind the title. The box is as wide as the text, which differs between the
  // languages.
  picture.Line(5500, -15 + 0.4 * h, 5500 + picture.TextWidth(hoursTitle), -15 - 0.4 * h, look.backColour,
               LineForm::FilledBox);
  PrintLabel(picture, 5500, -15 + 0.4 * h, hoursTitle);

  // The curve: hours of the year at or below each class of the climate (class c is c/2 degC).
  const RunTables& rt = runTables();
  const int lo = rt.Kv_LowestClass.at(0);
  const int hi = rt.Kv_HighestClass.at(0);
  // The table holds cumulative per cent: 25 gives 2190 hours.
  const auto hoursAtOrBelow = [&rt](int c) { return rt.Kv_ClimatePartOfYear.at(0, c) * kHoursPerPercent; };
  picture.SetDrawWidth(3);
  // The end pieces tie the curve to the corners of the diagram, from hour 0 at -20 to hour 8760 at
  // 30. If lo equals hi, they are all that is drawn.
  picture.Line(0, -20, hoursAtOrBelow(lo), lo / 2.0, kInkBlack);
  for (int c = lo + 1; c <= hi; ++c)
    picture.Line(hoursAtOrBelow(c - 1), (c - 1) / 2.0, hoursAtOrBelow(c), c / 2.0, kInkBlack);
  picture.Line(hoursAtOrBelow(hi), hi / 2.0, kYearHours, 30, kInkBlack);
  return look;
}

}  // namespace qn7
