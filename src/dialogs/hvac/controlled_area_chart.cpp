#include "dialogs/hvac/controlled_area_chart.h"

#include <optional>

#include "model/envelope/external_building_part.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/format.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace controlled_area_chart_detail {

constexpr Long kZoneChartLightGrey = 0xC0C0C0;
constexpr Long kZoneChartPaleGrey = 0xE0E0E0;
constexpr Long kZoneChartGrey = 0x808080;
constexpr Long kZoneChartGreen = 0x00FF00;
constexpr Long kZoneChartBlue = 0xFF0000;
constexpr Long kZoneChartRed = 0x0000FF;
constexpr Long kZoneChartDarkRed = 0x000080;
// Powers from this value up would leave the picture.
constexpr double kZoneChartPowerTop = 50.0;

struct ZoneChartPass {
  Integer dayPart;       // 2 the night, 1 the day
  Integer mixedPeriod;   // the area's period in force for that day part
  Integer startPeriod;   // its winter column
  Long limitColour;
  std::optional<Long> zoneColour;  // none: the picture's fore colour
  Long returnColour;
  bool widthBackToOne;
};

void ZoneChartFrame(Canvas& p) {
  p.Scale(-25, 60, 45, -10);
  p.SetDrawWidth(1);
  p.Line(-25, -10, 45, 60, kColourWhite, LineForm::FilledBox);
  p.Line(0, 0, 60, 60, kZoneChartLightGrey);
  for (int x = -20; x <= 40; ++x) p.Line(x, 0, x, -1);
  for (int x = -20; x <= 40; x += 10) {
    p.Line(x, 0, x, -2);
    p.SetCurrentX(x - 1);
    p.SetCurrentY(-2);
    p.Print(Format(static_cast<double>(x), "0"));
  }
  p.Line(-20, 0, 40, 0);
  for (int y = 0; y <= 50; ++y) p.Line(-0.5, y, 0.5, y);
  for (int y = 0; y <= 50; y += 10) {
    p.Line(-1, y, 1, y);
    p.SetCurrentX(1);
    p.SetCurrentY(y + 3);
    p.Print(Format(static_cast<double>(y), "0"));
  }
  p.Line(0, 0, 0, 50);
}

struct ZoneChartLimits {
  double low = 0, start = 0, stop = 0, high = 0;
};

ZoneChartLimits ZoneChartLimitsOf(const ExternalBuildingPart& a, Integer period) {
  return {a.LowTemp(period), a.StartAirtempcooltemp(period), a.StopAirtempcooltemp(period), a.MaxTemp(period)};
}

void ZoneChartRun(ExternalBuildingPart& a, Canvas& p, const ZoneChartPass& pass, double& heatSum, double& coolSum) {
  const RunTables& run = runTables();
  const Integer u = run.USERDAY_I;
  const Integer dp = pass.dayPart;
  const Integer first = run.Kv_LowestClass.at(0);
  const Integer last = run.Kv_HighestClass.at(0);
  heatSum = 0;
  coolSum = 0;
  Single previousTemp = a.LowTemp(pass.startPeriod);
  double previousX = 0;
  ZoneChartLimits previous;
  for (Integer i = first; i <= last; ++i) {
    const double x = run.Kv_DayPartTemp.at(dp, i);
    const Single t = a.GetATemp(run.Lv_ClassIndoorTemp.at(u, dp, i), previousTemp, dp, i);
    const double hours = run.Kv_EffectiveHours.at(dp, i);
    const double heat = a.Heat(i);
    const double cool = a.Cool(i);
    heatSum += heat * hours;
    coolSum += cool * hours;

    // No class was taken before the first: its segments start at the class itself.
    const bool firstClass = i == first;
    const double fromX = firstClass ? x : previousX;
    if (heat > 0 && heat < kZoneChartPowerTop) p.Line(fromX, firstClass ? heat : a.Heat(i - 1), x, heat, kZoneChartGreen);
    if (cool > 0 && cool < kZoneChartPowerTop) p.Line(fromX, firstClass ? cool : a.Cool(i - 1), x, cool, kZoneChartBlue);

    const ZoneChartLimits now = ZoneChartLimitsOf(a, pass.mixedPeriod);
    if (!firstClass) {
      p.SetDrawWidth(1);
      p.Line(previousX, previous.low, x, now.low, pass.limitColour);
      p.Line(previousX, previous.start, x, now.start, pass.limitColour);
      p.Line(previousX, previous.stop, x, now.stop, pass.limitColour);
      p.Line(previousX, previous.high, x, now.high, pass.limitColour);
      p.SetDrawWidth(2);
      p.Line(previousX, previousTemp, x, t, pass.zoneColour);
      p.Line(previousX, run.ReturnTemp_2.at(u, dp, i - 1), x, run.ReturnTemp_2.at(u, dp, i), pass.returnColour);
      if (pass.widthBackToOne) p.SetDrawWidth(1);
    }
    previousTemp = t;
    previousX = x;
    previous = now;
  }
}

}  // namespace controlled_area_chart_detail

ControlledAreaEnergy DrawControlledAreaChart(ExternalBuildingPart& area, Canvas& picture) {
  using namespace controlled_area_chart_detail;
  // Each drawing replaces the last one whole; the white box would cover it anyway.
  picture.Cls();
  ZoneChartFrame(picture);
  ControlledAreaEnergy e;
  ZoneChartRun(area, picture, {2, -2, 1, kZoneChartPaleGrey, kZoneChartGrey, kZoneChartRed, true}, e.heatingNight,
               e.coolingNight);
  // The day's widths stay at 2 after its first class, its heating and cooling lines too.
  ZoneChartRun(area, picture, {1, -1, 0, kZoneChartLightGrey, std::nullopt, kZoneChartDarkRed, false}, e.heatingDay,
               e.coolingDay);
  return e;
}

}  // namespace qn7
