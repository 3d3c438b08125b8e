#pragma once
// The ventilation losses viewer: what it takes from the climate-control working set when it
// opens, the run's air-path temperatures it shows at a chosen outdoor temperature, and the
// schematic of the air-handling unit it draws. It writes nothing back.
#include <array>
#include <string>

#include "runtime/types.h"
#include "model/hvac/fan_heat_distribution.h"

namespace qn7 {

class Canvas;
struct ClimateControlCopies;
struct RunTables;

// The fan fields of one user day, from the working set's Bvt_Details, Bvt_Systemval and
// Bvt_InAirProtected.
struct VentilationLossesFields {
  Integer system = 0;
  Single lowLimit = 0.0f;
  // Lees(0..5) and Lees(7); index 6 (the remainder) is computed, not read.
  std::array<Single, 8> share{};
  Single supplyMotorEff = 0.0f;
  Single supplyFanEff = 0.0f;
  Single exhaustMotorEff = 0.0f;
  Single exhaustFanEff = 0.0f;
  // The selected option of InFan_position / ExhaustFan_position (0..1) and of the motor places
  // InFan_EngHeat / ExhaustFan_EngHeat (0..2).
  Integer supplyPosition = 0;
  Integer supplyMotorPlace = 0;
  Integer exhaustPosition = 0;
  Integer exhaustMotorPlace = 0;
};

// A stored option index is rounded and held inside its options, so one option is always chosen.
VentilationLossesFields ReadVentilationLossesFields(const ClimateControlCopies& work, Integer userDay);

// The class of an outdoor temperature T: Int(2T), at most 100, at least -100.
Integer LossesViewClass(double T);

// What the temperature view shows, unrounded: Intemp(0..13), Uttemp(0..6) and the fan power
// shares of ChTemp(0..3) (1, 5, 10 and 25 % of the fans' electric power).
struct LossesTemperatures {
  std::array<double, 14> supply{};
  std::array<double, 7> exhaust{};
  std::array<double, 4> fanPower{};
};
// dayPart 1 for "Dag", 2 for "Natt"; userDay 1..2.
LossesTemperatures ReadLossesTemperatures(const RunTables& run, Integer userDay, Integer dayPart, double T);
// ChTemp(i): "1%=", "5%=", "10%=" or "25%=" followed by the power share, "0.00".
std::string FanPowerShareText(Integer i, double value);

// ---- The schematic, in twips of the drawing.
inline constexpr double kSchematicWidth = 8700.0;
inline constexpr double kSchematicHeight = 5100.0;
inline constexpr double kSchematicExhaustY = 1920.0;  // centre line of the extract duct
inline constexpr double kSchematicSupplyY = 3480.0;   // centre line of the supply duct
inline constexpr double kSchematicDuctHalf = 240.0;
inline constexpr double kSchematicRoomLeft = 7455.0;
inline constexpr double kSchematicHxLeft = 3360.0;
inline constexpr double kSchematicHxRight = 5160.0;
// The x of loss positions 0..5 (0..2 on the supply duct, 3..5 on the extract duct).
inline constexpr std::array<double, 6> kSchematicPositionX{1320.0, 4260.0, 6480.0, 6480.0, 4260.0, 1320.0};

struct FanSchematic {
  Integer system = 0;
  bool supplyDuct = false;
  double exhaustDuctLeft = 360.0;
  double exhaustDuctWidth = 7095.0;
  bool heatRecovery = false;
  bool supplyFan = false;
  double supplyFanX = 0.0;
  double exhaustFanX = 0.0;
  // FanPart(0..2) of the supply fan and FanPart(3..5) of the exhaust fan: the first runs from
  // x1 to x1 (the upright side), the other two from x2 to x1.
  double supplyBladeX1 = 0.0, supplyBladeX2 = 0.0;
  double exhaustBladeX1 = 0.0, exhaustBladeX2 = 0.0;
  // Ends of the connecting lines Oline(1), Oline(7), Oline(10); Oline(13) to the room.
  double supplyInletEnd = 0.0;
  double exhaustRoomEnd = 0.0;
  double exhaustOutletEnd = 0.0;
  bool supplyToRoom = false;
  // Which positions 0..5 are drawn.
  std::array<bool, 6> position{};
  // The motor pictures Fange(0..3): 0/2 the supply motor, 1/3 the exhaust motor, 2/3 for an
  // efficiency out of range.
  std::array<bool, 4> motor{};
  // The room's name and the heat-recovery formula as the picture writes them.
  std::string roomText = "RUM";
  std::string recoveryText = "Värmeåtervinning = ( t2 - t1 ) / ( t4 - t1 ) ";
};

// One stroke of the schematic, twips.
struct SchematicStroke {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
// A fan's triangle on a duct's centre line y: the upright side at bladeX1, then the two sides
// from the point at bladeX2 back to it.
std::array<SchematicStroke, 3> FanBladeStrokes(double bladeX1, double bladeX2, double y);
// A flow line on y and the two strokes of its arrow head at `to`.
std::array<SchematicStroke, 3> FlowStrokes(double from, double to, double y);

// The four flows: outdoor air into the supply duct, supply air into the room, extract air from
// the room and exhaust air out; a flow from a point to itself is not drawn.
struct SchematicFlow {
  bool drawn = false;
  bool supplySide = false;
  double from = 0.0, to = 0.0;
};
std::array<SchematicFlow, 4> SchematicFlows(const FanSchematic& s);
// The motor pictures that are drawn, as FanSchematic::motor; a supply motor only with its fan.
std::array<bool, 4> SchematicMotorsDrawn(const FanSchematic& s);
// A motor's box stands this far right of its fan's left, this wide.
inline constexpr double kSchematicMotorInset = 120.0;
inline constexpr double kSchematicMotorWidth = 480.0;
inline constexpr double kSchematicSupplyDuctLeft = 360.0;
// Where t1..t4 stand along the ducts when there is heat recovery: t1 and t2 on the supply duct
// before and after the exchanger, t3 the exhaust air leaving it and t4 the extract air entering.
inline constexpr std::array<double, 4> kSchematicTemperatureX{360.0, 5220.0, 360.0, 7215.0};

// The schematic for the fields as they stand; heatRecovery is "Verkningsgrad" above 0.
FanSchematic LayOutFanSchematic(const FanHeatInputs& in, const FanHeatDistribution& d, bool heatRecovery);
// Clears the canvas (twips) and draws the ducts, the heat exchanger, the fans and motors, the
// room and the position marks.
void DrawFanSchematic(Canvas& canvas, const FanSchematic& s);

}  // namespace qn7
