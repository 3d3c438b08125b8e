// The water-temperature and distribution diagrams of the hot-water record, and the season curve
// with its legend entry that all three diagrams use.
#include <algorithm>
#include <cmath>

#include "runtime/convert.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_diagram_frame.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "settings/form_translation.h"

namespace qn7 {

using namespace hot_water_diagram;

namespace {

// A line that would run into the outdoor title box stops short of it.
double LineEnd(Single temperature) { return temperature < 15 ? 45 : 50; }

// The split of the distribution: 1 none, 2 day and night, 3 weekday and weekend, 4 both.
int SplitCase(const HotWater_Class& w) {
  // A flag of 1 means that the year is not divided that way, so with the week flag alone set only
  // day and night are left: case 2.
  const bool weekAuto = w.PartWeekendTimeAuto == 1;
  const bool nightAuto = w.PartNightTimeAuto == 1;
  if (weekAuto && nightAuto) return 1;
  if (weekAuto) return 2;
  if (nightAuto) return 3;
  return 4;
}

// One curve with its legend entry. Week and day are the indexes handed to the distribution
// getters; 0 stands for a division that the curve does not make.
struct Curve {
  const char* text;
  const char* english;
  Long colour;
  double height;  // share of the top value
  int week;
  int day;
};

}  // namespace

// Draws a season curve and its legend entry. The curve is level at value1 up to WinterTemp, runs
// straight to value2 at SommerTemp and stays level from there, so WinterTemp is expected to be the
// lower of the two.
void HotWater_Class::DrawMyText(Canvas& surface, const std::string& text, Long colour, Single x, Single y,
                                Single value1, Single value2) {
  const double w = surface.TextWidth(text);
  const double h = std::fabs(surface.TextHeight(text));
  surface.SetDrawWidth(3);
  surface.Line(-50, value1, WinterTemp, value1, colour);
  surface.Line(WinterTemp, value1, SommerTemp, value2, colour);
  surface.Line(SommerTemp, value2, 50, value2, colour);
  // Painted after the curve, so that the legend text stays readable where the two cross. The box
  // and the text are both centred on y.
  surface.Line(x, y - h / 2, x + w, y + h / 2, kWhite, LineForm::FilledBox);
  surface.SetFillColor(colour);
  surface.SetFillStyle(fill_style::Solid);
  surface.Circle(x - 5, y, 1, colour);
  surface.SetCurrentX(x);
  surface.SetCurrentY(y + h / 2);
  surface.Print(text);
}

void HotWater_Class::DrawMyText_2(Canvas& surface, const std::string& text, Long colour, Single x, Single y,
                                  Single value1, Single value2) {
  const double w = surface.TextWidth(text);
  const double h = std::fabs(surface.TextHeight(text));
  surface.SetDrawWidth(3);
  // Unlike DrawMyText, the curve and the white box are left out unless both values are above 0.
  // The dot and the text are drawn in either case, so the legend still names the entry.
  if (value1 > 0 && value2 > 0) {
    surface.Line(-50, value1, WinterTemp, value1, colour);
    surface.Line(WinterTemp, value1, SommerTemp, value2, colour);
    surface.Line(SommerTemp, value2, 50, value2, colour);
    surface.Line(x, y - h / 2, x + w, y + h / 2, kWhite, LineForm::FilledBox);
  }
  surface.SetFillColor(colour);
  surface.SetFillStyle(fill_style::Solid);
  surface.Circle(x - 5, y, 1, colour);
  surface.SetCurrentX(x);
  surface.SetCurrentY(y + h / 2);
  surface.Print(text);
}

void HotWater_Class::Draw_WaterTemp(HotWaterDialog& dialog) {
  if (!dialog.Watertempgraph) return;
  Canvas& picture = *dialog.Watertempgraph;
  Frame frame;
  frame.top = 100;
  frame.scaleTop = 105;
  frame.scaleBottom = -15;
  frame.minorStep = 5;
  frame.majorStep = 10;
  frame.majorTop = 100;
  frame.verticalTitle = CaptionByLanguage("Vattentemp[°C]", "Water temp.[°C]");
  frame.verticalBoxLow = 94;
  frame.verticalBoxHigh = 105;
  frame.outdoorBoxLow = 4;
  frame.outdoorBoxHigh = 15;
  frame.outdoorTitleY = 10;
  // The frame clears the picture, so it has to come before the temperature lines.
  DrawFrame(picture, SommerTemp, WinterTemp, frame);

  picture.SetDrawWidth(3);
  // The outdoor title's box starts at x = 45 and covers 4 to 15 degrees, so a line below 15 ends
  // at 45 and a warmer one runs to the border at 50.
  picture.Line(-50, HotWatertemp, LineEnd(HotWatertemp), HotWatertemp, kRed);
  // Cold water follows the season: the winter temperature up to WinterTemp, a straight change to
  // the summer one at SommerTemp, then level.
  picture.Line(-50, ColdWaterTempWinter, WinterTemp, ColdWaterTempWinter, kBlue);
  picture.Line(WinterTemp, ColdWaterTempWinter, SommerTemp, ColdWaterTempSummer, kBlue);
  picture.Line(SommerTemp, ColdWaterTempSummer, LineEnd(ColdWaterTempSummer), ColdWaterTempSummer, kBlue);
}

void HotWater_Class::Draw_Distrub(HotWaterDialog& dialog) {
  if (!dialog.Distrub_graph) return;
  Canvas& picture = *dialog.Distrub_graph;
  // The split decides both which maximum sets the axis and which curves are drawn, so the two
  // switches must agree on its numbers.
  const int split = SplitCase(*this);
  const bool percent = Distrub_Sort == 0;

  const Axis axis =
      DistributionAxis(percent, percent ? DistrubShowMax(split) : DistrubEnergyShowMax(split));
  // Too little to show: the picture keeps what it had.
  if (!axis.drawn) return;
  const double T = axis.top;
  const double major = axis.majorStep;

  Frame frame;
  frame.top = T;
  // The same proportions as the fixed limits of the water-temperature diagram, where the top is
  // 100, now as shares of T.
  frame.scaleTop = 1.05 * T;
  frame.scaleBottom = -0.15 * T;
  frame.minorStep = major / 2;
  frame.majorStep = major;
  frame.majorTop = T;
  frame.verticalTitle = percent ? CaptionByLanguage("Andel av årsförbrukningen [%]", "Share of the year's use [%]")
                                 : CaptionByLanguage("Förbrukningen [kWh/m²]", "Use [kWh/m²]");
  frame.verticalBoxLow = 0.94 * T;
  frame.verticalBoxHigh = 1.05 * T;
  frame.outdoorBoxLow = 0.04 * T;
  frame.outdoorBoxHigh = 0.15 * T;
  frame.outdoorTitleY = 0.1 * T;
  DrawFrame(picture, SommerTemp, WinterTemp, frame);

  // The climate's hours per class as a low background band, a quarter of the top at its peak.
  const int low = balanceTables().Kv_LowestUsedClass.at(0);
  const int high = balanceTables().Kv_HighestUsedClass.at(0);
  const auto& hours = runTables().Kv_EffectiveHours;
  // Adds the two rows of hours, so the band shows the class's total.
  auto classHours = [&hours](int c) {
    return static_cast<double>(hours.at(1, c)) + static_cast<double>(hours.at(2, c));
  };
  double largest = 0;
  for (int c = low; c <= high; ++c) largest = std::max(largest, classHours(c));
  // With no hours at all there is nothing to scale by, and the division below would be by 0.
  if (largest > 0) {
    // With T = 60 and a peak of 400 hours the factor is 0.0375, so a class of 200 hours is drawn
    // at 7.5 and the peak at 15.
    const double factor = 0.25 * T / largest;
    // Classes are half degrees, so class 20 lies at 10 °C. Each segment joins a class to the one
    // before it, hence the start at low + 1.
    for (int i = low + 1; i <= high; ++i)
      picture.Line((i - 1) / 2.0, classHours(i - 1) * factor, i / 2.0, classHours(i) * factor, kLightGrey);
  }

  picture.SetDrawWidth(3);
  static constexpr Curve kNoSplit[] = {{"", "", kRed, 0.9, 0, 0}};
  static constexpr Curve kDayNight[] = {{"Andel Dagtid", "Share daytime", kRed, 0.9, 0, 1},
                                        {"Andel Nattid", "Share night-time", kBlue, 0.8, 0, 2}};
  static constexpr Curve kWeek[] = {{"Andel Vardag", "Share workday", kRed, 0.9, 1, 0},
                                    {"Andel Helg", "Share weekend", kGreen, 0.8, 2, 0}};
  // Four entries stand 0.05 of the top apart, half the distance used for two, to keep the legend
  // in the upper part of the diagram.
  static constexpr Curve kBoth[] = {{"Andel Dagtid Vardag", "Share daytime workday", kRed, 0.9, 1, 1},
                                    {"Andel Nattid Vardag", "Share night-time workday", kBlue, 0.85, 1, 2},
                                    {"Andel Dagtid Helg", "Share daytime weekend", kGreen, 0.8, 2, 1},
                                    {"Andel Nattid Helg", "Share night-time weekend", kYellow, 0.75, 2, 2}};
  const Curve* curves = kNoSplit;
  int count = 1;
  // Case 1 keeps the single curve set above.
  switch (split) {
    case 2: curves = kDayNight; count = 2; break;
    case 3: curves = kWeek; count = 2; break;
    case 4: curves = kBoth; count = 4; break;
    default: break;
  }
  for (int k = 0; k < count; ++k) {
    const Curve& c = curves[k];
    // Part of year 1 is winter, 2 summer.
    const Single winter = percent ? GetDistrubFactorsShow(1, c.week, c.day) : GetDistrubEnergyShow(1, c.week, c.day);
    const Single summer = percent ? GetDistrubFactorsShow(2, c.week, c.day) : GetDistrubEnergyShow(2, c.week, c.day);
    // The legend height is a share of the top: 0.9 with T = 60 puts the entry at 54.
    DrawMyText(picture, CaptionByLanguage(c.text, c.english), c.colour, 30, static_cast<Single>(c.height * T), winter, summer);
  }

  // HelpFactor brings the average power to the scale of the axis and is a divisor, so without a
  // positive value these curves are left out. They do not depend on the split.
  if (HelpFactor > 0) {
    // 200 half-degree segments; the first runs from index -100 to -99, so the curves span -50 to
    // 50 °C, the full width of the frame.
    for (int i = -99; i <= 100; ++i) {
      picture.Line((i - 1) / 2.0, AveragePower(1, 1, i - 1) / HelpFactor, i / 2.0, AveragePower(1, 1, i) / HelpFactor,
                   kDarkRed);
      picture.Line((i - 1) / 2.0, AveragePower(1, 2, i - 1) / HelpFactor, i / 2.0, AveragePower(1, 2, i) / HelpFactor,
                   kDarkBlue);
    }
  }
}

}  // namespace qn7
