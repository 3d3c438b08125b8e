#include "model/envelope/ground_panel_curves.h"

#include <string>
#include <string_view>
#include <utility>

#include "model/envelope/building_sheild_class.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Both pictures: 2415 x 1335 units, y upwards; every curve lies in the band 300 .. 1035.
constexpr double kGpcWidth = 2415;
constexpr double kGpcHeight = 1335;
constexpr double kGpcBandBottom = 300;
constexpr double kGpcBandSpan = 735;
constexpr double kGpcMiddle = 667;
// A span of at most this is drawn as a constant, never divided by.
constexpr double kGpcFlatSpan = 0.1;

constexpr Long kGpcGrid = MakeColour(192, 192, 192);
constexpr Long kGpcZeroLine = MakeColour(255, 0, 0);

// The legend labels' text colours, which are also their curves' colours: basement temperature,
// medium temperature, floor-heating power. The form access has no text colour to read them from.
constexpr Long kGpcLegendColour[3] = {MakeColour(192, 0, 0), MakeColour(0, 0, 128), MakeColour(0, 128, 0)};

bool GpcValidPeriod(Integer week, Integer day) { return (week == 1 || week == 2) && (day == 1 || day == 2); }

// The climate's class range of a day part and the classes per picture unit across it.
struct GpcRange {
  Integer lo = 0;
  Integer hi = 0;
  double step = 1;
  double X(Integer i) const { return (i - lo) / step; }
};

GpcRange GpcClassRange(Integer day) {
  GpcRange r;
  r.lo = runTables().Kv_LowestClass.at(day);
  r.hi = runTables().Kv_HighestClass.at(day);
  r.step = (r.hi - r.lo) / kGpcWidth;
  if (r.step == 0) r.step = 1;
  return r;
}

void GpcPrepare(Canvas& picture) {
  picture.Cls();
  picture.Scale(0, kGpcHeight, kGpcWidth, 0);
  picture.SetDrawStyle(draw_style::Solid);
}

std::string GpcOneDecimal(Single value) { return Format(value, "0.0"); }

// One curve of a per-class table mapped so that `base` lies at the band's bottom and base + span
// at its top.
template <class Values>
void GpcCurve(Canvas& picture, const GpcRange& range, const Values& v, double base, double span, Long colour) {
  const double k = span / kGpcBandSpan;
  auto y = [&](Integer i) { return (v(i) - base) / k + kGpcBandBottom; };
  picture.SetCurrentX(0);
  picture.SetCurrentY(y(range.lo));
  for (Integer i = range.lo; i <= range.hi; ++i) picture.LineTo(range.X(i), y(i), colour);
}

void GpcShowManual(FormAccess& dialog, bool manual) {
  dialog.SetVisible("Line5", manual);
  dialog.SetVisible("Line6", manual);
  dialog.SetVisible(ControlId("OutDoorTemp_Low", 0), manual);
  dialog.SetVisible(ControlId("OutDoorTemp_High", 0), manual);
  dialog.SetVisible(ControlId("La", 2), manual);
  dialog.SetVisible(ControlId("La", 3), manual);
  dialog.SetVisible("AutoTempPicture", !manual);
  for (int n = 0; n < 3; ++n) dialog.SetVisible(ControlId("LineInfo", n), !manual);
}

}  // namespace

void Draw_BasementTemp(Canvas& picture, BuildingSheild_Class& local, Integer Week_Old, Integer Day_Old) {
  // No period shown yet: the picture keeps what it has.
  if (!GpcValidPeriod(Week_Old, Day_Old)) return;
  GpcPrepare(picture);
  Basement_Value_Class& set = local.Base.Basement.Value(Week_Old, Day_Old);
  set.SetTempCurve();
  picture.SetDrawWidth(2);
  const GpcRange range = GpcClassRange(Day_Old);
  const Single r = set.SetTemp_Max - set.SetTemp_Min;
  if (!(static_cast<double>(r) > kGpcFlatSpan)) {
    picture.Line(0, kGpcMiddle, kGpcWidth, kGpcMiddle, kColourBlack);
    return;
  }
  const double ys = r / kGpcBandSpan;
  const double tMin = set.SetTemp_Min;
  auto y = [&](double t) { return kGpcBandBottom + (t - tMin) / ys; };
  // Fine grid, then every second line again wider: basement temperature every 5 and 10 degrees,
  // outdoor classes every 5 and 10 (2.5 and 5 degrees outdoors).
  for (const auto& [width, stepBy] : {std::pair<Integer, int>{1, 5}, std::pair<Integer, int>{2, 10}}) {
    picture.SetDrawWidth(width);
    for (int t = -50; t <= 50; t += stepBy) picture.Line(0, y(t), kGpcWidth, y(t), kGpcGrid);
    for (int k = -50; k <= 50; k += stepBy) picture.Line(range.X(k), 0, range.X(k), kGpcHeight, kGpcGrid);
  }
  picture.SetDrawWidth(1);
  picture.Line(0, y(0), kGpcWidth, y(0), kGpcZeroLine);
  picture.Line(range.X(0), 0, range.X(0), kGpcHeight, kGpcZeroLine);
  picture.SetDrawWidth(2);
  GpcCurve(
      picture, range, [&](Integer i) { return static_cast<double>(set.SetTemp(i)); }, tMin, r, kColourBlack);
}

void Draw_FloorHeat(FormAccess& dialog, Canvas& autoTempPicture, BuildingSheild_Class& local, Integer Week_Old,
                    Integer Day_Old) {
  if (!GpcValidPeriod(Week_Old, Day_Old)) return;

  if (dialog.Value("AutoTemp") == 0) {
    GpcShowManual(dialog, true);
    dialog.SetVisible("FloorTemp_HighAuto", false);
    // Only a real change of the box runs the panel's store and brings us back here once more.
    if (dialog.Value("FloorTemp_HighAuto") != 0) dialog.SetValue("FloorTemp_HighAuto", 0);
    dialog.SetEnabled("FloorTemp_High", true);
    return;
  }

  Basement_Value_Class& basement = local.Base.Basement.Value(Week_Old, Day_Old);
  Floorheat_Value_Class& floor = local.Base.FloorHeat.Value(Week_Old, Day_Old);

  const double highAuto = dialog.Value("FloorTemp_HighAuto");
  dialog.SetVisible("FloorTemp_HighAuto", true);
  dialog.SetEnabled("FloorTemp_High", highAuto == 0);
  // The basement calculation raises it again to the highest medium temperature.
  if (highAuto == 1) floor.FloorTemp_High = 0.0f;
  GpcShowManual(dialog, false);

  GpcPrepare(autoTempPicture);
  autoTempPicture.SetDrawWidth(2);
  const GpcRange range = GpcClassRange(Day_Old);
  local.Base.GroundTemp_NoFloorHeat_Fix = CSng(NumValue(std::string_view(dialog.Text(ControlId("bvarde", 3)))));

  basement.IndoorTemp_Max = -1e25f;
  basement.IndoorTemp_Min = 1e25f;
  floor.MediaTemp_Max = -1e25f;
  floor.MediaTemp_Min = 1e25f;
  floor.HeatingPower_Max = -1e25f;
  floor.HeatingPower_Min = 1e25f;
  for (Integer i = range.lo; i <= range.hi; ++i) {
    const Single t = local.TempOfBasement(Week_Old, Day_Old, i);
    basement.indoortemp(i) = t;
    if (basement.IndoorTemp_Max < t) basement.IndoorTemp_Max = t;
    if (basement.IndoorTemp_Min > t) basement.IndoorTemp_Min = t;
    const Single media = floor.MediaTemp(i);
    if (floor.MediaTemp_Max < media) floor.MediaTemp_Max = media;
    if (floor.MediaTemp_Min > media) floor.MediaTemp_Min = media;
    const Single power = floor.HeatingPower(i);
    if (floor.HeatingPower_Max < power) floor.HeatingPower_Max = power;
    if (floor.HeatingPower_Min > power) floor.HeatingPower_Min = power;
  }

  if (local.Base.Basement.Enabled != 0) {
    const ControlId legend("LineInfo", 0);
    const Single r = basement.IndoorTemp_Max - basement.IndoorTemp_Min;
    if (static_cast<double>(r) > kGpcFlatSpan) {
      dialog.SetCaption(legend, "Temp i källare. Max=" + GpcOneDecimal(basement.IndoorTemp_Max) + "°C " + "Min=" +
                                    GpcOneDecimal(basement.IndoorTemp_Min) + "°C ");
      GpcCurve(
          autoTempPicture, range, [&](Integer i) { return static_cast<double>(basement.indoortemp(i)); },
          basement.IndoorTemp_Min, r, kGpcLegendColour[0]);
    } else {
      dialog.SetCaption(legend, "Temp i källare. Konstant=" + GpcOneDecimal(basement.IndoorTemp_Max) +
                                    "°C (ingen graf)");
    }
  } else {
    dialog.SetVisible(ControlId("LineInfo", 0), false);
  }

  {
    const ControlId legend("LineInfo", 1);
    const Single r = floor.MediaTemp_Max - floor.MediaTemp_Min;
    if (static_cast<double>(r) > kGpcFlatSpan)
      dialog.SetCaption(legend, "Mediatemperatur. Max=" + GpcOneDecimal(floor.MediaTemp_Max) + "°C " + "Min=" +
                                    GpcOneDecimal(floor.MediaTemp_Min) + "°C ");
    else
      dialog.SetCaption(legend, "Mediatemperatur. Konstant=" + GpcOneDecimal(floor.MediaTemp_Max) + "°C");
    // The curve is scaled to the design band, not to the medium temperatures' own range.
    const Single rf = floor.FloorTemp_High - floor.FloorTemp_Low;
    if (static_cast<double>(rf) > kGpcFlatSpan)
      GpcCurve(
          autoTempPicture, range, [&](Integer i) { return static_cast<double>(floor.MediaTemp(i)); },
          floor.FloorTemp_Low, rf, kGpcLegendColour[1]);
    else
      autoTempPicture.Line(0, kGpcBandBottom, kGpcWidth, kGpcBandBottom, kGpcLegendColour[1]);
  }

  {
    const ControlId legend("LineInfo", 2);
    const Single r = floor.HeatingPower_Max - floor.HeatingPower_Min;
    if (static_cast<double>(r) > kGpcFlatSpan) {
      dialog.SetCaption(legend, "Golvvärmeeffekt. Max=" + FKM_Format(floor.HeatingPower_Max) + "W " + "Min=" +
                                    FKM_Format(floor.HeatingPower_Min) + "W ");
      GpcCurve(
          autoTempPicture, range, [&](Integer i) { return static_cast<double>(floor.HeatingPower(i)); },
          floor.HeatingPower_Min, r, kGpcLegendColour[2]);
    } else {
      dialog.SetCaption(legend, "Golvvärmeeffekt. Konstant=" + FKM_Format(floor.HeatingPower_Max) + "W (ingen graf)");
    }
  }

  if (highAuto == 1) {
    // Writing the same text again is no change, so the panel's store and redraw end here.
    const std::string text = GpcOneDecimal(floor.FloorTemp_High);
    if (dialog.Text("FloorTemp_High") != text) dialog.SetText("FloorTemp_High", text);
  }
}

std::string FKM_Format(double value) {
  if (value > 10000000) return Format(value / 1000000, "0") + "M";
  if (value > 1000000) return Format(value / 1000000, "0.0") + "M";
  if (value > 10000) return Format(value / 1000, "0") + "k";
  if (value > 1000) return Format(value / 1000, "0.0") + "k";
  if (value > 100) return Format(value, "0");
  return Format(value, "0.0");
}

}  // namespace qn7
