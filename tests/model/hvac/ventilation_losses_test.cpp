/*
 * Follows ventilation data from stored cells and run tables to what the losses view shows.
 * ReadVentilationLossesFields picks one user day's settings, and ReadLossesTemperatures turns an
 * outdoor temperature into a class and reads that class's results for one user day and day part.
 * For the schematic, FanHeatInputs go through UpdateFanDetails into LayOutFanSchematic, which
 * yields plain positions and flags, and DrawFanSchematic then paints them. The layout can
 * therefore be checked without a canvas, while the drawing is checked by counting the operations a
 * RecordingCanvas has kept.
 */
#include "model/hvac/ventilation_losses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <variant>

#include "model/hvac/climate_control_work_set.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"

namespace qn7 {
namespace {

TEST(VentilationLossesFields, UserDayCellsReachTheirFieldsAndOptionsStayInRange) {
  ClimateControlCopies w;
  // The first index is the user day. In Bvt_Details the second is a group: 1 and 2 fill shares 0
  // to 5, 5 fills share 7, 3 describes the supply fan and 4 the exhaust fan.
  w.Bvt_Systemval[2] = 3;
  w.Bvt_InAirProtected[2] = 4.5f;
  w.Bvt_Details(2, 1, 1) = 1;
  w.Bvt_Details(2, 1, 2) = 2;
  w.Bvt_Details(2, 1, 3) = 3;
  w.Bvt_Details(2, 2, 1) = 4;
  w.Bvt_Details(2, 2, 2) = 5;
  w.Bvt_Details(2, 2, 3) = 6;
  w.Bvt_Details(2, 5, 1) = 7;
  // Within a fan's group the columns are motor efficiency, fan efficiency, position and motor
  // place. The last two are options kept as floats, so they are rounded and then limited to the
  // choices that exist.
  w.Bvt_Details(2, 3, 1) = 81;
  w.Bvt_Details(2, 3, 2) = 82;
  w.Bvt_Details(2, 3, 3) = 0.6f;  // rounds to 1
  w.Bvt_Details(2, 3, 4) = 7;     // beyond the three motor places: the last
  w.Bvt_Details(2, 4, 1) = 91;
  w.Bvt_Details(2, 4, 2) = 92;
  w.Bvt_Details(2, 4, 3) = -3;  // below the options: the first
  w.Bvt_Details(2, 4, 4) = 1.4f;
  // User day 1 holds other values that must not show.
  w.Bvt_Details(1, 1, 1) = 55;
  const VentilationLossesFields f = ReadVentilationLossesFields(w, 2);
  EXPECT_EQ(f.system, 3);
  EXPECT_FLOAT_EQ(f.lowLimit, 4.5f);
  // Share 6 has no cell among those filled above and stays 0.
  const float shares[8] = {1, 2, 3, 4, 5, 6, 0, 7};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(f.share[i], shares[i]) << i;
  EXPECT_FLOAT_EQ(f.supplyMotorEff, 81);
  EXPECT_FLOAT_EQ(f.supplyFanEff, 82);
  EXPECT_FLOAT_EQ(f.exhaustMotorEff, 91);
  EXPECT_FLOAT_EQ(f.exhaustFanEff, 92);
  EXPECT_EQ(f.supplyPosition, 1);
  EXPECT_EQ(f.supplyMotorPlace, 2);
  EXPECT_EQ(f.exhaustPosition, 0);
  EXPECT_EQ(f.exhaustMotorPlace, 1);
  EXPECT_FLOAT_EQ(ReadVentilationLossesFields(w, 1).share[0], 55);
}

TEST(VentilationLossesView, ClassOfTheOutdoorTemperature) {
  // Int(2T), then at most 100 and at least -100.
  const struct {
    // Int rounds down, not toward zero: -0.3 doubles to -0.6 and gives -1, where a cast would give
    // 0. 75 doubles to 150 and is held at 100.
    double T;
    Integer c;
  } cases[] = {{-0.3, -1}, {0.7, 1}, {0.0, 0}, {-0.5, -1}, {0.49, 0}, {75.0, 100}, {-80.0, -100}, {50.0, 100}};
  for (const auto& k : cases) EXPECT_EQ(LossesViewClass(k.T), k.c) << k.T;
}

class VentilationLossesRun : public ::testing::Test {
 protected:
  // Class -1 (T = -0.3): day part d's values are 10·d + the point's number, the night part's
  // deliberately different from the day's.
  void SetUp() override {
    // d is the day part. Kv_DayPartTemp is indexed by day part and class alone, while the other
    // tables have the user day in front.
    for (int d = 1; d <= 2; ++d) {
      const float b = 10.0f * d;
      run->Kv_DayPartTemp.at(d, -1) = b - 5;
      run->InAirTemp_1.at(1, d, -1) = b + 1;
      run->InAirTemp_2.at(1, d, -1) = b + 3;
      run->InAirTemp_3.at(1, d, -1) = b + 6;
      run->Lv_SupplyAirTemp.at(1, d, -1) = b + 10;
      run->Lv_ClassIndoorTemp.at(1, d, -1) = b + 12;
      run->ReturnTemp_1.at(1, d, -1) = b + 11;
      run->ReturnTemp_2.at(1, d, -1) = b + 4;
      run->ReturnTemp_3.at(1, d, -1) = b + 2;
      run->Lv_FanPowerTable(1, d, -1) = 200.0f * d;
    }
    run->InAirTemp_1.at(2, 1, -1) = 99;  // user day 2 is not shown for user day 1
  }
  std::unique_ptr<RunTables> run = std::make_unique<RunTables>();
};

TEST_F(VentilationLossesRun, DayAndNightShowTheirOwnDayPart) {
  // The outdoor temperature -0.3 selects class -1, the one class SetUp fills, so a wrong class
  // would read zeros.
  for (int d = 1; d <= 2; ++d) {
    const double b = 10.0 * d;
    // Entries 0 to 4 are temperatures along the supply path, 5 to 9 stay 0, and 10 to 13 are the
    // steps between neighbours, the first being (b + 1) - (b - 5) = 6.
    const LossesTemperatures v = ReadLossesTemperatures(*run, 1, d, -0.3);
    // Outdoor b-5, path b+1, b+3, b+6, b+10: steps 6, 2, 3, 4.
    const double supply[14] = {b - 5, b + 1, b + 3, b + 6, b + 10, 0, 0, 0, 0, 0, 6, 2, 3, 4};
    for (int i = 0; i < 14; ++i) EXPECT_DOUBLE_EQ(v.supply[i], supply[i]) << d << " Intemp " << i;
    // Room b+12, then b+11, b+4, b+2: steps -1, -7, -2.
    const double exhaust[7] = {b + 12, b + 11, b + 4, b + 2, -1, -7, -2};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(v.exhaust[i], exhaust[i]) << d << " Uttemp " << i;
    // 1, 5, 10 and 25 % of 200·d.
    const double fan[4] = {2.0 * d, 10.0 * d, 20.0 * d, 50.0 * d};
    // Shares such as 1 % have no exact binary form, hence the tolerance.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v.fanPower[i], fan[i], 1e-4) << d << " ChTemp " << i;
  }
}

TEST_F(VentilationLossesRun, BeforeAnyRunEverythingIsZero) {
  const auto fresh = std::make_unique<RunTables>();
  const LossesTemperatures v = ReadLossesTemperatures(*fresh, 2, 1, 12.0);
  for (double x : v.supply) EXPECT_EQ(x, 0.0);
  for (double x : v.exhaust) EXPECT_EQ(x, 0.0);
  for (double x : v.fanPower) EXPECT_EQ(x, 0.0);
}

TEST(VentilationLossesView, FanPowerShareCaptions) {
  const char* leads[4] = {"1%=", "5%=", "10%=", "25%="};
  for (int i = 0; i < 4; ++i) {
    const std::string t = FanPowerShareText(i, 2.5);
    // The lead must stand at the very start, since "25%=" also contains "5%=".
    EXPECT_EQ(t.rfind(leads[i], 0), 0u) << t;
    // The value is shown with two decimals as passed in, not multiplied by the share. Either
    // decimal sign is accepted.
    EXPECT_TRUE(t.ends_with("2.50") || t.ends_with("2,50")) << t;
  }
}

// Efficiencies of 90 lie within the allowed range, so no motor is marked unless a test changes
// one.
FanHeatInputs SchematicInputs(Integer system) {
  FanHeatInputs in;
  in.system = system;
  in.supplyMotorEff = in.supplyFanEff = in.exhaustMotorEff = in.exhaustFanEff = 90;
  in.SFP = 2;
  return in;
}

TEST(FanSchematicLayout, FanPlacesFollowTheirPositions) {
  const struct {
    bool supplyAfter, exhaustAfter;
    double supplyX, supplyB1, supplyB2, inletEnd, exhaustX, exhaustB1, exhaustB2, roomEnd, outletEnd;
  } cases[] = {
      {false, false, 2520, 2640, 3240, 2280, 5160, 5760, 5160, 5880, 3360},
      {true, true, 5160, 5280, 5880, 3360, 2520, 3120, 2520, 5160, 2280},
  };
  // The two ducts run in opposite directions, so both fans use the same two places, 2520 and 5160,
  // but a supply fan after the exchanger stands where an exhaust fan before it does. The blade
  // ends move with the fan: for supply at x + 120 and x + 720, for exhaust at x + 600 and x.
  for (const auto& k : cases) {
    FanHeatInputs in = SchematicInputs(2);
    in.supplyFanAfterHx = k.supplyAfter;
    in.exhaustFanAfterHx = k.exhaustAfter;
    const FanSchematic s = LayOutFanSchematic(in, UpdateFanDetails(in), true);
    EXPECT_TRUE(s.supplyFan);
    EXPECT_TRUE(s.supplyDuct);
    EXPECT_DOUBLE_EQ(s.supplyFanX, k.supplyX);
    EXPECT_DOUBLE_EQ(s.supplyBladeX1, k.supplyB1);
    EXPECT_DOUBLE_EQ(s.supplyBladeX2, k.supplyB2);
    EXPECT_DOUBLE_EQ(s.supplyInletEnd, k.inletEnd);
    EXPECT_DOUBLE_EQ(s.exhaustFanX, k.exhaustX);
    EXPECT_DOUBLE_EQ(s.exhaustBladeX1, k.exhaustB1);
    EXPECT_DOUBLE_EQ(s.exhaustBladeX2, k.exhaustB2);
    EXPECT_DOUBLE_EQ(s.exhaustRoomEnd, k.roomEnd);
    EXPECT_DOUBLE_EQ(s.exhaustOutletEnd, k.outletEnd);
    EXPECT_DOUBLE_EQ(s.exhaustDuctLeft, 360);
    EXPECT_DOUBLE_EQ(s.exhaustDuctWidth, 7095);
  }
}

TEST(FanSchematicLayout, ExhaustOnlyDrawsTheShortDuctAndOnePosition) {
  const FanHeatInputs in = SchematicInputs(4);
  const FanSchematic s = LayOutFanSchematic(in, UpdateFanDetails(in), true);
  EXPECT_FALSE(s.supplyFan);
  EXPECT_FALSE(s.supplyDuct);
  // The layout was asked for an exchanger by the last argument, but an exhaust-only system
  // overrides that.
  EXPECT_FALSE(s.heatRecovery);
  EXPECT_DOUBLE_EQ(s.exhaustDuctLeft, 4440);
  // The short duct ends where the long one does: 4440 + 3015 = 360 + 7095 = 7455. Its start is
  // moved, not its room end.
  EXPECT_DOUBLE_EQ(s.exhaustDuctWidth, 3015);
  EXPECT_DOUBLE_EQ(s.exhaustFanX, 4680);
  EXPECT_DOUBLE_EQ(s.exhaustBladeX1, 5280);
  EXPECT_DOUBLE_EQ(s.exhaustBladeX2, 4680);
  const std::array<bool, 6> only3{false, false, false, true, false, false};
  EXPECT_EQ(s.position, only3);
  for (bool m : s.motor) EXPECT_FALSE(m);
}

TEST(FanSchematicLayout, AChoiceOutsideTheSystemsKeepsTheDesignsExhaustDuct) {
  // Choice 0: no supply duct nor supply fan; the exhaust fan as any two-fan system places it.
  const FanHeatInputs in = SchematicInputs(0);
  const FanSchematic s = LayOutFanSchematic(in, UpdateFanDetails(in), true);
  EXPECT_FALSE(s.supplyDuct);
  EXPECT_FALSE(s.supplyFan);
  EXPECT_FALSE(s.heatRecovery);
  EXPECT_DOUBLE_EQ(s.exhaustDuctLeft, 360);
  EXPECT_DOUBLE_EQ(s.exhaustFanX, 5160);
  RecordingCanvas canvas(kSchematicWidth, kSchematicHeight);
  DrawFanSchematic(canvas, s);
  int housings = 0;
  // An ellipse with a radius above 300 is taken as a fan housing, which leaves out smaller ones.
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* e = std::get_if<EllipseOp>(&op); e != nullptr && e->radiusX > 300) ++housings;
  EXPECT_EQ(housings, 1);
}

TEST(FanSchematicLayout, NoHeatRecoveryHidesItsPositionsAndMotorsFollowTheirRange) {
  FanHeatInputs in = SchematicInputs(1);
  in.supplyMotorEff = 120;  // out of range, outside the air stream
  in.exhaustMotorInDuct = true;
  const FanSchematic s = LayOutFanSchematic(in, UpdateFanDetails(in), false);
  // Places 1 and 4 are the ones that go away without heat recovery.
  const std::array<bool, 6> withoutHx{true, false, true, true, false, true};
  EXPECT_EQ(s.position, withoutHx);
  const std::array<bool, 4> motors{false, false, true, false};
  EXPECT_EQ(s.motor, motors);
}

struct SchematicCount {
  int hxDiagonals = 0;
  int fanHousings = 0;
  int redMotors = 0;
  int rects = 0;
  bool room = false;
};

// Sorts the recorded operations by kind. A motor is a rectangle, so a red one counts in both rects
// and redMotors. Diagonals are recognised by running from the exchanger's left edge to its right,
// whichever way they slope.
SchematicCount CountOps(const RecordingCanvas& c) {
  SchematicCount n;
  for (const CanvasOp& op : c.Ops()) {
    if (const auto* e = std::get_if<EllipseOp>(&op)) {
      if (e->radiusX > 300) ++n.fanHousings;
    } else if (const auto* r = std::get_if<RectOp>(&op)) {
      ++n.rects;
      // Red sits in the low byte, as in Windows colour values.
      if (r->brush.colour == 0x0000FF && r->brush.style == fill_style::Solid) ++n.redMotors;
    } else if (const auto* t = std::get_if<TextOp>(&op)) {
      if (t->text == "RUM") n.room = true;
    } else if (const auto* l = std::get_if<LineOp>(&op)) {
      // The exchanger's diagonals run corner to corner over both ducts.
      if (std::abs(l->from.x - kSchematicHxLeft) < 1 && std::abs(l->to.x - kSchematicHxRight) < 1) ++n.hxDiagonals;
    }
  }
  return n;
}

TEST(FanSchematicDrawing, TwoFansWithExchangerAgainstExhaustOnly) {
  RecordingCanvas canvas(kSchematicWidth, kSchematicHeight);
  FanHeatInputs in = SchematicInputs(2);
  // 150 is out of range, so this motor is the one painted red.
  in.exhaustMotorEff = 150;
  DrawFanSchematic(canvas, LayOutFanSchematic(in, UpdateFanDetails(in), true));
  SchematicCount n = CountOps(canvas);
  EXPECT_TRUE(n.room);
  EXPECT_EQ(n.fanHousings, 2);
  EXPECT_EQ(n.hxDiagonals, 2);
  EXPECT_EQ(n.redMotors, 1);
  // Room, two ducts, the exchanger and two motors.
  EXPECT_EQ(n.rects, 6);

  const FanHeatInputs alone = SchematicInputs(4);
  // The canvas is reused, so the counts below also show that a new drawing replaces the old one.
  // With the first drawing's operations still there, they would be 3 housings and 8 rectangles.
  DrawFanSchematic(canvas, LayOutFanSchematic(alone, UpdateFanDetails(alone), true));
  n = CountOps(canvas);
  EXPECT_TRUE(n.room);
  EXPECT_EQ(n.fanHousings, 1);
  EXPECT_EQ(n.hxDiagonals, 0);
  EXPECT_EQ(n.redMotors, 0);
  EXPECT_EQ(n.rects, 2);  // the room and the short extract duct
}

}  // namespace
}  // namespace qn7
