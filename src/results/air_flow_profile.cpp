/*
 * Picks round axis limits for the largest supply-air flow, then paints a grid, the flow curves and
 * a legend on a canvas. The drawing first scans the classes in use for that flow, has the axes
 * computed from it and sets the canvas scale, since the coordinates after that are class units and
 * flows. The run and balance tables are shared state that is only read here. Later strokes cover
 * earlier ones, so the order of drawing decides what stays visible.
 */
#include "results/air_flow_profile.h"

#include <cmath>
#include <string>

#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

constexpr Long kProfileMinorGrey = MakeColour(224, 224, 224);
constexpr Long kProfileMajorGrey = MakeColour(192, 192, 192);
constexpr Long kProfileRed = MakeColour(255, 0, 0);
constexpr Long kProfileBlue = MakeColour(0, 0, 255);
constexpr Long kProfileGreen = MakeColour(0, 255, 0);
constexpr Long kProfileYellow = MakeColour(255, 255, 0);
// The weekday day curve is lifted a little so that it stays visible over an equal night curve.
constexpr double kProfileDayLift = 1.0025;

// The flow axis: the top rounded up and its grid step, tested in this order.
struct ProfileTopRow {
  // A row applies when above < flow <= atMost: a flow of 37 gives top 50 with step 10.
  double above, atMost, top, step;
};
constexpr ProfileTopRow kProfileTopRows[] = {
    {1000, 1e300, 10000, 1000}, {100, 1000, 1000, 100}, {50, 100, 100, 10},   {10, 50, 50, 10},
    {5, 10, 10, 1},             {1, 5, 5, 1},           {0.5, 1, 1, 0.1},     {0.1, 0.5, 0.5, 0.1},
    {0.05, 0.1, 0.1, 0.01},     {0.01, 0.05, 0.05, 0.01},
};

// The values 0, step, 2 step ... up to limit, each as a whole multiple so that no sum drifts.
template <typename F>
void ProfileEvery(double step, double limit, F&& draw) {
  // The small addition keeps the last line when the division lands just under a whole number: 0.3
  // / 0.1 gives 2.9999999999999996, which floor alone would turn into 2.
  const long last = static_cast<long>(std::floor(limit / step + 1e-6));
  for (long i = 0; i <= last; ++i) draw(static_cast<double>(i) * step);
}

void ProfileText(Canvas& graf, double x, double y, const std::string& text) {
  graf.SetCurrentX(x);
  graf.SetCurrentY(y);
  graf.Print(text);
}

void ProfileLegend(Canvas& graf, double x, double lineY, double textY, Long colour, const char* swedish,
                   const char* english) {
  graf.Line(x - 5, lineY, x - 1, lineY, colour);
  ProfileText(graf, x, textY, CaptionByLanguage(swedish, english));
}

}  // namespace

AirFlowProfileAxes AirFlowProfileAxesFor(Single largestFlow, Integer lo, Integer hi) {
  AirFlowProfileAxes axes;
  axes.top = largestFlow;
  // The top is replaced while the loop runs, so the rows must go from large to small: 300 becomes
  // 1000 in the second row, and no later row reaches that high. A flow that matches no row keeps
  // its own value as top, with step 1.
  for (const ProfileTopRow& row : kProfileTopRows) {
    const double top = axes.top;
    if (top > row.above && top <= row.atMost) {
      axes.top = static_cast<Single>(row.top);
      axes.step = row.step;
    }
  }
  // Rounds lo down and hi up to tens: lo -13 gives x0 -20, hi 43 gives x1 50, and hi 40 stays 40.
  // A class outside the tested range leaves its bound at 0.
  for (Integer t = -100; t <= 100; t += 10) {
    if (t <= lo && lo < t + 10) axes.x0 = t;
    if (t < hi && hi <= t + 10) axes.x1 = static_cast<Integer>(t + 10);
  }
  return axes;
}

void DrawAirFlowProfile(Canvas& Graf) {
  const RunTables& rt = runTables();
  const UserDayPartClassTable& flow = balanceTables().Lv_SupplyAirFlow;
  const bool split = rt.Bl_TwoUserDays;
  const Integer lo = rt.Kv_LowestClass.at(0);
  const Integer hi = rt.Kv_HighestClass.at(0);
  Graf.Cls();

  // Starting from 0 means that negative flows never set the axis.
  Single largest = 0;
  const auto raise = [&largest](Single v) {
    if (v > largest) largest = v;
  };
  for (Integer t = lo; t <= hi; ++t) {
    for (int u = 1; u <= (split ? 2 : 1); ++u) {
      raise(flow.at(u, 1, t));
      raise(flow.at(u, 2, t));
    }
  }
  const AirFlowProfileAxes axes = AirFlowProfileAxesFor(largest, lo, hi);
  const double top = axes.top;
  const double s = axes.step;
  const double x0 = axes.x0;
  const double x1 = axes.x1;
  // Flows too small for the table end here, so below this point top and step come from a table row
  // and the scale has a height.
  if (top < 0.01) {
    Graf.Scale(0, 0, 1, 1);
    return;
  }
  // The larger flow is given first so that the axis points upwards; the margins hold the labels
  // and the legend.
  Graf.Scale(x0 - 7, top + 0.1 * top, x1 + 4, -0.1 * top);

  ProfileEvery(s / 10, top, [&](double y) { Graf.Line(x0, y, x1, y, kProfileMinorGrey); });
  // Half a step of slack secures the line at the top itself without reaching the next one: top 50
  // and step 10 give the limit 55 and lines from 0 to 50.
  ProfileEvery(s, top + 0.5 * s, [&](double y) {
    Graf.Line(x0, y, x1, y, kProfileMajorGrey);
    ProfileText(Graf, x0 - 5, y + 0.1 * s, CStr(y));
  });
  ProfileText(Graf, x0 - 5, top + 0.4 * s, CaptionByLanguage("LuftFlöde [l/s m²]", "Airflow [l/s m²]"));

  ProfileEvery(2, x1 - x0, [&](double dx) { Graf.Line(x0 + dx, 0, x0 + dx, top, kProfileMinorGrey); });
  // Ten class units are 5 degC, so the label is x / 2: x = -20 reads -10. Half the character
  // count, taken as x units, roughly centres it.
  ProfileEvery(10, x1 - x0, [&](double dx) {
    const double x = x0 + dx;
    Graf.Line(x, 0, x, top, kProfileMajorGrey);
    const std::string label = CStr(x / 2);
    ProfileText(Graf, x - static_cast<double>(label.size()) / 2, -0.05 * top, label);
  });
  ProfileText(Graf, x1 - 18, 0.1 * top, CaptionByLanguage("Utetemperatur [°C]", "Outdoor temperature [°C]"));

  // Each segment is one class wide and ends at the class's mean outdoor temperature.
  for (Integer t = static_cast<Integer>(lo + 1); t <= hi; ++t) {
    const double xd = 2.0 * rt.Kv_DayPartTemp.at(1, t);
    const double xn = 2.0 * rt.Kv_DayPartTemp.at(2, t);
    // Holidays go first, so the weekday curves lie on top where they coincide.
    if (split) {
      Graf.Line(xd - 1, flow.at(2, 1, t - 1), xd, flow.at(2, 1, t), kProfileGreen);
      Graf.Line(xn - 1, flow.at(2, 2, t - 1), xn, flow.at(2, 2, t), kProfileYellow);
    }
    Graf.Line(xd - 1, kProfileDayLift * flow.at(1, 1, t - 1), xd, kProfileDayLift * flow.at(1, 1, t), kProfileRed);
    Graf.Line(xn - 1, flow.at(1, 2, t - 1), xn, flow.at(1, 2, t), kProfileBlue);
  }

  // The legend stands above the grid in the 10 % margin. Step s is at most a fifth of top, so the
  // highest position, top + 0.5 * s, stays within 1.1 * top.
  const double xa = x0 + (x1 - x0) / 3;
  const double xb = x0 + 2 * (x1 - x0) / 3;
  if (split) {
    ProfileLegend(Graf, xa, top + 0.15 * s, top + 0.25 * s, kProfileGreen, "LuftFlöde dagtid helg", "Airflow by day, holidays");
    ProfileLegend(Graf, xb, top + 0.15 * s, top + 0.25 * s, kProfileYellow, "LuftFlöde nattid helg", "Airflow at night, holidays");
    ProfileLegend(Graf, xa, top + 0.4 * s, top + 0.5 * s, kProfileRed, "LuftFlöde dagtid vardag", "Airflow by day, workdays");
    ProfileLegend(Graf, xb, top + 0.4 * s, top + 0.5 * s, kProfileBlue, "LuftFlöde nattid vardag", "Airflow at night, workdays");
  } else {
    ProfileLegend(Graf, xa, top + 0.3 * s, top + 0.4 * s, kProfileRed, "LuftFlöde dagtid", "Airflow by day");
    ProfileLegend(Graf, xb, top + 0.3 * s, top + 0.4 * s, kProfileBlue, "LuftFlöde nattid", "Airflow at night");
  }
}

}  // namespace qn7
