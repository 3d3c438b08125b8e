/*
 * Reads the figures behind a ventilation unit's fan losses and draws the unit as a schematic. Two
 * readers copy input and run tables into plain structs, forcing their indexes into range.
 * LayOutFanSchematic decides which parts exist and where they stand, and DrawFanSchematic paints
 * that result with the help of the stroke, flow and motor functions. Painting depends on order:
 * the scale is set before any shape, and solid shapes cover what was drawn earlier.
 */
#include "model/hvac/ventilation_losses.h"

#include <algorithm>
#include <cmath>

#include "model/hvac/climate_control_work_set.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

// A stored choice beyond the list falls to the nearest end: 5 with last = 1 gives 1, and -1 gives
// 0.
Integer OptionIndex(Single stored, Integer last) { return std::clamp<Integer>(CInt(stored), 0, last); }

constexpr Long kLossesDuctColour = 0xC0C0C0;   // grey ducts
constexpr Long kLossesHxColour = 0x808000;     // the heat exchanger
constexpr Long kLossesMotorColour = 0x808080;
constexpr Long kLossesOutOfRangeColour = 0x0000FF;  // red (BGR)
constexpr Long kLossesMarkColour = 0x800000;
constexpr double kLossesFanRadius = 360.0;

void LossesBox(Canvas& c, double x1, double y1, double x2, double y2, Long fill) {
  c.SetFillStyle(fill_style::Solid);
  c.SetFillColor(fill);
  c.Line(x1, y1, x2, y2, kColourBlack, LineForm::Box);
  // Callers rely on the fill being transparent again: the position circles in DrawFanSchematic set
  // no fill style of their own.
  c.SetFillStyle(fill_style::Transparent);
}

void LossesText(Canvas& c, double x, double y, const std::string& text) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text, PrintEnd::SameLine);
}

void LossesStrokes(Canvas& c, const std::array<SchematicStroke, 3>& strokes) {
  for (const SchematicStroke& k : strokes) c.Line(k.x1, k.y1, k.x2, k.y2, kColourBlack);
}

// A fan: its housing and a triangle pointing the way the air goes.
void LossesFan(Canvas& c, double x, double y, double bladeX1, double bladeX2) {
  c.SetFillStyle(fill_style::Solid);
  c.SetFillColor(kColourWhite);
  c.Circle(x + kLossesFanRadius, y, kLossesFanRadius, kColourBlack);
  c.SetFillStyle(fill_style::Transparent);
  LossesStrokes(c, FanBladeStrokes(bladeX1, bladeX2, y));
}

void LossesMotor(Canvas& c, double x, double yTop, bool outOfRange) {
  // x is the left edge of the fan, the same value LossesFan receives, so the motor follows its fan
  // when the layout moves it.
  const double left = x + kSchematicMotorInset, right = left + kSchematicMotorWidth;
  LossesBox(c, left, yTop, right, yTop + 300, outOfRange ? kLossesOutOfRangeColour : kLossesMotorColour);
  if (outOfRange) {
    c.Line(left, yTop, right, yTop + 300, kColourBlack);
    c.Line(left, yTop + 300, right, yTop, kColourBlack);
  }
}

}  // namespace

VentilationLossesFields ReadVentilationLossesFields(const ClimateControlCopies& work, Integer userDay) {
  const Integer u = userDay == 2 ? 2 : 1;
  VentilationLossesFields f;
  f.system = work.Bvt_Systemval[u];
  f.lowLimit = work.Bvt_InAirProtected[u];
  const auto& t = work.Bvt_Details;
  // Rows 1 and 2 of the table become shares 0 to 2 and 3 to 5, the numbers painted on the supply
  // and exhaust ducts.
  f.share[0] = t(u, 1, 1);
  f.share[1] = t(u, 1, 2);
  f.share[2] = t(u, 1, 3);
  f.share[3] = t(u, 2, 1);
  f.share[4] = t(u, 2, 2);
  f.share[5] = t(u, 2, 3);
  f.share[7] = t(u, 5, 1);
  f.supplyMotorEff = t(u, 3, 1);
  f.supplyFanEff = t(u, 3, 2);
  f.supplyPosition = OptionIndex(t(u, 3, 3), 1);
  f.supplyMotorPlace = OptionIndex(t(u, 3, 4), 2);
  f.exhaustMotorEff = t(u, 4, 1);
  f.exhaustFanEff = t(u, 4, 2);
  f.exhaustPosition = OptionIndex(t(u, 4, 3), 1);
  f.exhaustMotorPlace = OptionIndex(t(u, 4, 4), 2);
  return f;
}

Integer LossesViewClass(double T) {
  // Classes are half a degree wide: 20.3 gives 40 and -0.2 gives -1, since floor rounds down below
  // zero too. The limits stand for -50 and 50 degrees. With this argument order a NaN becomes 100
  // instead of reaching the integer cast.
  const double c = std::floor(2.0 * T);
  return static_cast<Integer>(std::max(-100.0, std::min(100.0, c)));
}

LossesTemperatures ReadLossesTemperatures(const RunTables& run, Integer userDay, Integer dayPart, double T) {
  const Integer u = userDay == 2 ? 2 : 1;
  const Integer d = dayPart == 2 ? 2 : 1;
  const Integer c = LossesViewClass(T);
  LossesTemperatures v;
  const double outdoor = run.Kv_DayPartTemp.at(d, c);
  const double s1 = run.InAirTemp_1.at(u, d, c);
  const double s2 = run.InAirTemp_2.at(u, d, c);
  const double s3 = run.InAirTemp_3.at(u, d, c);
  const double s4 = run.Lv_SupplyAirTemp.at(u, d, c);
  // Elements 0 to 4 are the temperatures along the supply path, and 10 to 13 are the rises between
  // neighbours, so the padding between them must stay for the later indexes to hold.
  v.supply = {outdoor, s1, s2, s3, s4, 0.0,
              // Intemp(6..9): no calculation of ours writes these four values.
              0.0, 0.0, 0.0, 0.0, s1 - outdoor, s2 - s1, s3 - s2, s4 - s3};
  const double e1 = run.Lv_ClassIndoorTemp.at(u, d, c);
  const double e2 = run.ReturnTemp_1.at(u, d, c);
  const double e3 = run.ReturnTemp_2.at(u, d, c);
  const double e4 = run.ReturnTemp_3.at(u, d, c);
  // Four temperatures along the extract path, then the three changes between them in elements 4 to
  // 6.
  v.exhaust = {e1, e2, e3, e4, e2 - e1, e3 - e2, e4 - e3};
  const double p = run.Lv_FanPowerTable(u, d, c);
  // The order must match the labels in FanPowerShareText. A table value of 200 gives 2, 10, 20 and
  // 50.
  v.fanPower = {0.01 * p, 0.05 * p, 0.1 * p, 0.25 * p};
  return v;
}

std::string FanPowerShareText(Integer i, double value) {
  static constexpr const char* kLead[4] = {"1%=", "5%=", "10%=", "25%="};
  return std::string(kLead[std::clamp<Integer>(i, 0, 3)]) + Format(value, "0.00");
}

std::array<SchematicStroke, 3> FanBladeStrokes(double bladeX1, double bladeX2, double y) {
  const double h = kLossesFanRadius * 0.6;
  // The upright edge stands at bladeX1 and the tip at bladeX2, so their order sets the direction:
  // 5280 and 5880 point right, 5760 and 5160 point left.
  return {SchematicStroke{bladeX1, y - h, bladeX1, y + h}, SchematicStroke{bladeX2, y, bladeX1, y - h},
          SchematicStroke{bladeX2, y, bladeX1, y + h}};
}

std::array<SchematicStroke, 3> FlowStrokes(double from, double to, double y) {
  // The barbs lie back along the line from its end: a flow from 120 to 2280 has them at 2160.
  const double dir = to > from ? -1.0 : 1.0;
  return {SchematicStroke{from, y, to, y}, SchematicStroke{to, y, to + dir * 120, y - 80},
          SchematicStroke{to, y, to + dir * 120, y + 80}};
}

std::array<SchematicFlow, 4> SchematicFlows(const FanSchematic& s) {
  const auto flow = [](bool shown, bool supply, double from, double to) {
    return SchematicFlow{shown && from != to, supply, from, to};
  };
  // Each flow runs from its first x to its second, which also turns the arrowhead. If the supply
  // fan stands right of the exchanger's left edge, the arrow to the room starts at the fan's tip,
  // otherwise at the exchanger's right edge.
  return {flow(s.supplyDuct, true, 120, s.supplyInletEnd),
          flow(s.supplyToRoom, true, s.supplyFanX > kSchematicHxLeft ? s.supplyBladeX2 : kSchematicHxRight,
               kSchematicRoomLeft),
          flow(true, false, kSchematicRoomLeft, s.exhaustRoomEnd),
          flow(true, false, std::max(s.exhaustOutletEnd, s.exhaustDuctLeft),
               std::min(s.exhaustOutletEnd, s.exhaustDuctLeft) - (s.system == 4 ? 0.0 : 240.0))};
}

std::array<bool, 4> SchematicMotorsDrawn(const FanSchematic& s) {
  // Flags 0 and 1 are the normal supply and exhaust motors, 2 and 3 the same motors out of range.
  // The layout can set a supply flag without a supply fan, so that is tested here.
  return {s.supplyFan && s.motor[0], s.motor[1], s.supplyFan && s.motor[2], s.motor[3]};
}

FanSchematic LayOutFanSchematic(const FanHeatInputs& in, const FanHeatDistribution& d, bool heatRecovery) {
  FanSchematic s;
  s.system = in.system;
  const bool twoFans = in.system >= 1 && in.system <= 3;
  s.position[3] = true;
  if (twoFans) {
    s.supplyDuct = true;
    s.heatRecovery = heatRecovery;
    // Positions 1 and 4 belong to the exchanger and appear only with heat recovery.
    s.position = {true, heatRecovery, true, true, heatRecovery, true};
  }
  // System 4 gets its own shorter exhaust duct and returns early, so no supply fan, motor or air
  // to the room is set for it.
  if (in.system == 4) {
    s.exhaustDuctLeft = 4440.0;
    s.exhaustDuctWidth = 3015.0;
    s.exhaustFanX = 4680.0;
    s.exhaustBladeX1 = 5280.0;
    s.exhaustBladeX2 = 4680.0;
    s.exhaustRoomEnd = 5520.0;
    s.exhaustOutletEnd = 3360.0;
    return s;
  }
  // Only a two-fan system has a supply duct for its supply fan.
  s.supplyFan = twoFans;
  if (in.supplyFanAfterHx) {
    s.supplyFanX = 5160.0;
    s.supplyBladeX1 = 5280.0;
    s.supplyBladeX2 = 5880.0;
    s.supplyInletEnd = 3360.0;
  } else {
    s.supplyFanX = 2520.0;
    s.supplyBladeX1 = 2640.0;
    s.supplyBladeX2 = 3240.0;
    s.supplyInletEnd = 2280.0;
  }
  // Extract air runs from right to left, so after the exchanger means the left-hand place here,
  // but the right-hand place for the supply fan.
  if (in.exhaustFanAfterHx) {
    s.exhaustFanX = 2520.0;
    s.exhaustBladeX1 = 3120.0;
    s.exhaustBladeX2 = 2520.0;
    s.exhaustRoomEnd = 5160.0;
    s.exhaustOutletEnd = 2280.0;
  } else {
    s.exhaustFanX = 5160.0;
    s.exhaustBladeX1 = 5760.0;
    s.exhaustBladeX2 = 5160.0;
    s.exhaustRoomEnd = 5880.0;
    s.exhaustOutletEnd = 3360.0;
  }
  // Being out of range moves the flag up by two, so at most one flag is set for each fan.
  if (d.supplyMotorShown) s.motor[d.supplyMotorOutOfRange ? 2 : 0] = true;
  if (d.exhaustMotorShown) s.motor[d.exhaustMotorOutOfRange ? 3 : 1] = true;
  s.supplyToRoom = true;
  return s;
}

void DrawFanSchematic(Canvas& c, const FanSchematic& s) {
  c.SetBackColor(kColourWhite);
  c.Cls();
  // The design's twips, stretched to the canvas as it is.
  c.Scale(0, 0, kSchematicWidth, kSchematicHeight);
  c.SetDrawWidth(1);
  const double ye = kSchematicExhaustY;
  const double ys = kSchematicSupplyY;
  const double h = kSchematicDuctHalf;

  // The room the supply air enters and the extract air leaves.
  LossesBox(c, kSchematicRoomLeft, ye - 720, kSchematicWidth - 120, ys + 720, kColourWhite);
  LossesText(c, kSchematicRoomLeft + 240, (ye + ys) / 2 - 120, s.roomText);

  // Ducts are painted before the exchanger, arrows and fans, which would otherwise be hidden under
  // the solid grey.
  LossesBox(c, s.exhaustDuctLeft, ye - h, s.exhaustDuctLeft + s.exhaustDuctWidth, ye + h, kLossesDuctColour);
  if (s.supplyDuct) LossesBox(c, kSchematicSupplyDuctLeft, ys - h, kSchematicRoomLeft, ys + h, kLossesDuctColour);

  if (s.heatRecovery) {
    // The block spans both ducts and stands out 120 beyond each, which shows that the two air
    // streams meet in it.
    LossesBox(c, kSchematicHxLeft, ye - h - 120, kSchematicHxRight, ys + h + 120, kLossesHxColour);
    c.Line(kSchematicHxLeft, ye - h - 120, kSchematicHxRight, ys + h + 120, kColourBlack);
    c.Line(kSchematicHxLeft, ys + h + 120, kSchematicHxRight, ye - h - 120, kColourBlack);
    const auto& x = kSchematicTemperatureX;
    LossesText(c, x[0], ys + h + 60, "t1");
    LossesText(c, x[1], ys + h + 60, "t2");
    LossesText(c, x[2], ye - h - 300, "t3");
    LossesText(c, x[3], ye - h - 240, "t4");
    LossesText(c, 2400, 120, s.recoveryText);
  }

  // Outside air in, extract air out, and the air to and from the room.
  for (const SchematicFlow& flow : SchematicFlows(s))
    if (flow.drawn) LossesStrokes(c, FlowStrokes(flow.from, flow.to, flow.supplySide ? ys : ye));

  if (s.supplyFan) LossesFan(c, s.supplyFanX, ys, s.supplyBladeX1, s.supplyBladeX2);
  LossesFan(c, s.exhaustFanX, ye, s.exhaustBladeX1, s.exhaustBladeX2);
  const std::array<bool, 4> motors = SchematicMotorsDrawn(s);
  // The supply motor hangs below its fan and the exhaust motor sits above, both with a gap of 60:
  // the exhaust box runs from ye - 720 to ye - 420, and the fan's top is at ye - 360.
  if (motors[0] || motors[2]) LossesMotor(c, s.supplyFanX, ys + kLossesFanRadius + 60, motors[2]);
  if (motors[1] || motors[3]) LossesMotor(c, s.exhaustFanX, ye - kLossesFanRadius - 360, motors[3]);

  // The loss positions, numbered as their share boxes.
  c.SetForeColor(kLossesMarkColour);
  for (Integer i = 0; i < 6; ++i) {
    if (!s.position[i]) continue;
    const double y = i < 3 ? ys : ye;
    c.Circle(kSchematicPositionX[i], y, 120, kLossesMarkColour);
    LossesText(c, kSchematicPositionX[i] - 45, y - 110, std::to_string(i));
  }
  // The texts are printed without a colour argument, so the mark colour must not stay behind for
  // the next drawing's room and temperature labels.
  c.SetForeColor(kColourBlack);
}

}  // namespace qn7
