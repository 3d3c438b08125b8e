// The ground dialog's panel diagrams: the basement's set-temperature diagram and the floor
// heating's curves with their legend and control states, against figures worked out by hand from
// the picture's scale and the basement's steady-state balance.
#include "model/envelope/ground_panel_curves.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/envelope/building_sheild_class.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "support/allocation_counter.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long kGpcGrey = MakeColour(192, 192, 192);
constexpr Long kGpcRed = MakeColour(255, 0, 0);
constexpr Long kGpcBasementColour = MakeColour(192, 0, 0);
constexpr Long kGpcMediumColour = MakeColour(0, 0, 128);
constexpr Long kGpcPowerColour = MakeColour(0, 128, 0);

struct GpcSegment {
  double x1, y1, x2, y2, widthTwips;
};

class GroundPanelCurves : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    for (const char* box : {"AutoTemp", "FloorTemp_HighAuto"}) form.Add(box, "CheckBox");
    form.Add("FloorTemp_High", "TextBox");
    form.Add("OutDoorTemp_Low", "TextBox", 0);
    form.Add("OutDoorTemp_High", "TextBox", 0);
    form.Add("La", "Label", 2);
    form.Add("La", "Label", 3);
    form.Add("Line5", "Line");
    form.Add("Line6", "Line");
    form.Add("AutoTempPicture", "PictureBox").visible = false;
    for (int n = 0; n < 3; ++n) form.Add("LineInfo", "Label", n).visible = false;
    form.Add("bvarde", "TextBox", 3);
  }

  void SetRange(Integer day, Integer lo, Integer hi) {
    runTables().Kv_LowestClass.at(day) = lo;
    runTables().Kv_HighestClass.at(day) = hi;
  }

  // The lines of one colour in picture units, in drawing order.
  static std::vector<GpcSegment> Lines(const RecordingCanvas& picture, Long colour) {
    std::vector<GpcSegment> out;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* line = std::get_if<LineOp>(&op); line && line->pen.colour == colour)
        out.push_back({picture.FromTwipsX(line->from.x), picture.FromTwipsY(line->from.y),
                       picture.FromTwipsX(line->to.x), picture.FromTwipsY(line->to.y), line->pen.widthTwips});
    return out;
  }

  static void ExpectSegment(const GpcSegment& s, double x1, double y1, double x2, double y2, const char* what) {
    EXPECT_NEAR(s.x1, x1, 1e-3) << what;
    EXPECT_NEAR(s.y1, y1, 1e-3) << what;
    EXPECT_NEAR(s.x2, x2, 1e-3) << what;
    EXPECT_NEAR(s.y2, y2, 1e-3) << what;
  }

  bool Shown(const ControlId& id) const { return form.At(id).visible; }
  std::string Legend(int n) const { return form.At(ControlId("LineInfo", n)).caption; }

  void DrawBasement(Integer week, Integer day) { Draw_BasementTemp(basementPicture, local, week, day); }
  void DrawFloor(Integer week = 1, Integer day = 1) { Draw_FloorHeat(form, autoTempPicture, local, week, day); }

  // A basement without floor heating whose balance is linear in the outdoor temperature:
  // slab 100 m² x 0.2 = 20 W/K to the ground, 10 W/K to the outdoor air, no air flows, no zone
  // surface, no heat. T0 = (Tout x 10 + Tg x 20) / 30.
  void PlainBasement() {
    Basement_Class& b = local.Base.Basement;
    b.Enabled = 1;
    b.GroundSlabAuto = 1;
    b.GroundSlab.Area = 100.0f, b.GroundSlab.Uval = 0.2f, b.GroundSlab.UA = b.GroundSlab.Area * b.GroundSlab.Uval;
    b.Outdoor.UA = 10.0f;
    local.Base.FloorHeat.Enabled = 0;
    form.At("AutoTemp").value = 1;
    form.At(ControlId("bvarde", 3)).text = "8,0";
  }

  RecordingCanvas basementPicture{2415, 1335};
  RecordingCanvas autoTempPicture{2415, 1335};
  BuildingSheild_Class local;
  MapFormAccess form{"Kon_base"};
};

// ---- The legend's power texts -------------------------------------------------------------------

TEST_F(GroundPanelCurves, PowerTextsFollowTheirTable) {
  struct Case {
    double value;
    const char* text;
  };
  const Case pointCases[] = {
      {50.2, "50.2"},     {100, "100.0"},       {950, "950"},         {1000, "1000"},
      {1500, "1.5k"},     {10000, "10.0k"},     {25000, "25k"},       {1000000, "1000k"},
      {2500000, "2.5M"},  {10000000, "10.0M"},  {25000000, "25M"},    {0, "0.0"},
      {-2500, "-2500.0"},
  };
  {
    ScopedLocaleSigns signs(defaultLocaleSigns());
    for (const Case& c : pointCases) EXPECT_EQ(FKM_Format(c.value), c.text) << c.value;
  }
  ScopedLocaleSigns signs(swedishLocaleSigns());
  EXPECT_EQ(FKM_Format(1500), "1,5k");
  EXPECT_EQ(FKM_Format(50.2), "50,2");
  EXPECT_EQ(FKM_Format(25000000), "25M");
}

// ---- Basement set-temperature diagram --------------------------------------------------------------

TEST_F(GroundPanelCurves, EqualBreakPointTemperaturesGiveOnlyTheMiddleLine) {
  // A new set: 16 °C at 17 °C and at -17 °C outdoors, so the span is 0.
  SetRange(1, -40, 40);
  DrawBasement(1, 1);
  ASSERT_EQ(basementPicture.Ops().size(), 1u);
  const std::vector<GpcSegment> black = Lines(basementPicture, kColourBlack);
  ASSERT_EQ(black.size(), 1u);
  ExpectSegment(black[0], 0, 667, 2415, 667, "middle line");
  EXPECT_EQ(black[0].widthTwips, 30);  // 2 pixels of 15 twips
}

TEST_F(GroundPanelCurves, ARampBetweenTheBreakPointsIsDrawnOnItsGrid) {
  // 10 °C at and below -10 °C outdoors, 18 °C at and above +10 °C; climate -20 .. +20 °C.
  Basement_Value_Class& set = local.Base.Basement.Value(1, 1);
  set.BasementTemp_Low = 10;
  set.OutDoorTemp_Low = -10;
  set.BasementTemp_High = 18;
  set.OutDoorTemp_High = 10;
  SetRange(1, -40, 40);
  DrawBasement(1, 1);

  // x(i) = (i + 40) / (80 / 2415) = (i + 40) x 30.1875; y(T) = 300 + (T - 10) x 735 / 8 = 300 + (T - 10) x 91.875.
  const std::vector<GpcSegment> red = Lines(basementPicture, kGpcRed);
  ASSERT_EQ(red.size(), 2u);
  ExpectSegment(red[0], 0, -618.75, 2415, -618.75, "0 °C in the basement, below the picture");
  ExpectSegment(red[1], 1207.5, 0, 1207.5, 1335, "0 °C outdoors");
  EXPECT_EQ(red[0].widthTwips, 15);

  // 21 + 21 fine lines (every 5), then 11 + 11 wide ones (every 10).
  const std::vector<GpcSegment> grey = Lines(basementPicture, kGpcGrey);
  ASSERT_EQ(grey.size(), 64u);
  ExpectSegment(grey[13], 0, 759.375, 2415, 759.375, "15 °C");  // T = -50 + 13 x 5
  ExpectSegment(grey[21 + 8], 905.625, 0, 905.625, 1335, "class -10");  // (-10 + 40) x 30.1875
  ExpectSegment(grey[21 + 11], 1358.4375, 0, 1358.4375, 1335, "class 5");  // 45 x 30.1875
  EXPECT_EQ(grey[0].widthTwips, 15);
  EXPECT_EQ(grey[42].widthTwips, 30);
  ExpectSegment(grey[42 + 7], 0, 1218.75, 2415, 1218.75, "20 °C wide");  // 300 + 10 x 91.875

  // One line per class -40 .. 40; the first from the start point to itself.
  const std::vector<GpcSegment> curve = Lines(basementPicture, kColourBlack);
  ASSERT_EQ(curve.size(), 81u);
  ExpectSegment(curve[0], 0, 300, 0, 300, "start");
  for (int n = 1; n <= 20; ++n) EXPECT_NEAR(curve[n].y2, 300, 1e-3) << "flat left of -10 °C, class " << n - 40;
  ExpectSegment(curve[20], 573.5625, 300, 603.75, 300, "at -10 °C");
  // From class -1 (13.8 °C: 300 + 3.8 x 91.875) to 14 °C at 0 °C outdoors.
  ExpectSegment(curve[40], 1177.3125, 649.125, 1207.5, 667.5, "at 0 °C outdoors");
  ExpectSegment(curve[60], 1781.0625, 1016.625, 1811.25, 1035, "18 °C at +10 °C");
  for (int n = 61; n <= 80; ++n) EXPECT_NEAR(curve[n].y2, 1035, 1e-3) << "flat right of +10 °C";
  EXPECT_NEAR(curve[80].x2, 2415, 1e-3);
  EXPECT_EQ(curve[80].widthTwips, 30);

  // The next store redraws from its values: a flat set leaves only the middle line.
  set.BasementTemp_High = 10;
  DrawBasement(1, 1);
  ASSERT_EQ(basementPicture.Ops().size(), 1u);
  ExpectSegment(Lines(basementPicture, kColourBlack)[0], 0, 667, 2415, 667, "redrawn");
}

TEST_F(GroundPanelCurves, TheHorizontalRangeIsThatOfTheShownDayPart) {
  Basement_Value_Class& set = local.Base.Basement.Value(1, 1);  // no day split: both parts share it
  set.BasementTemp_Low = 10;
  set.BasementTemp_High = 18;
  SetRange(1, -40, 40);  // day -20 .. +20 °C
  SetRange(2, -20, 60);  // night -10 .. +30 °C
  struct Case {
    Integer day;
    std::size_t classes;
    double zeroX;  // (0 - lo) x 2415 / (hi - lo)
  };
  for (const Case& c : {Case{1, 81, 1207.5}, Case{2, 81, 603.75}}) {
    DrawBasement(1, c.day);
    const std::vector<GpcSegment> red = Lines(basementPicture, kGpcRed);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_NEAR(red[1].x1, c.zeroX, 1e-3) << c.day;
    const std::vector<GpcSegment> curve = Lines(basementPicture, kColourBlack);
    ASSERT_EQ(curve.size(), c.classes) << c.day;
    EXPECT_NEAR(curve.back().x2, 2415, 1e-3) << c.day;
  }
}

TEST_F(GroundPanelCurves, AOneClassRangeDrawsItsCurveAsAPointAtTheLeftEdge) {
  Basement_Value_Class& set = local.Base.Basement.Value(1, 1);
  set.BasementTemp_Low = 10;
  set.OutDoorTemp_Low = -10;
  set.BasementTemp_High = 18;
  set.OutDoorTemp_High = 10;
  SetRange(1, 4, 4);  // only +2 °C outdoors
  DrawBasement(1, 1);
  // Step 1: x(k) = k - 4. Set temperature at +2 °C: 10 + 12 / 20 x 8 = 14.8; y = 300 + 4.8 x 91.875 = 741.
  const std::vector<GpcSegment> red = Lines(basementPicture, kGpcRed);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_NEAR(red[1].x1, -4, 1e-9);
  const std::vector<GpcSegment> grey = Lines(basementPicture, kGpcGrey);
  ASSERT_EQ(grey.size(), 64u);
  EXPECT_NEAR(grey[21].x1, -54, 1e-9);  // class -50
  const std::vector<GpcSegment> curve = Lines(basementPicture, kColourBlack);
  ASSERT_EQ(curve.size(), 1u);
  ExpectSegment(curve[0], 0, 741, 0, 741, "single point");
}

TEST_F(GroundPanelCurves, NoShownPeriodDrawsNothingAndChangesNothing) {
  Basement_Value_Class& set = local.Base.Basement.Value(1, 1);
  set.BasementTemp_Low = 10;
  set.BasementTemp_High = 18;
  SetRange(1, -40, 40);
  DrawBasement(1, 1);
  const CanvasPage basementBefore = basementPicture.Page();
  set.BasementTemp_High = 30;  // not yet drawn: its extremes must stay as the last drawing left them
  PlainBasement();
  form.At("FloorTemp_HighAuto").value = 1;
  autoTempPicture.Line(0, 0, 10, 10);
  const CanvasPage floorBefore = autoTempPicture.Page();
  const Floorheat_Value_Class floorSet = local.Base.FloorHeat.Value(1, 1);

  using Period = std::pair<Integer, Integer>;
  const Period unshown[] = {{-1, -1}, {1, -1}, {-1, 2}, {0, 1}, {3, 1}, {1, 3}};
  for (const auto& [week, day] : unshown) {
    DrawBasement(week, day);
    EXPECT_EQ(DescribeDifference(basementPicture.Page(), basementBefore), "") << week << " " << day;
    EXPECT_EQ(set.SetTemp_Max, 18.0f);
    DrawFloor(week, day);
    EXPECT_EQ(DescribeDifference(autoTempPicture.Page(), floorBefore), "") << week << " " << day;
  }
  EXPECT_TRUE(form.Events().empty());
  EXPECT_FALSE(Shown("AutoTempPicture"));
  EXPECT_TRUE(Shown("Line5"));
  EXPECT_EQ(local.Base.GroundTemp_NoFloorHeat_Fix, 0.0f);
  EXPECT_EQ(local.Base.Basement.Value(1, 1).IndoorTemp_Max, 0.0f);
  EXPECT_EQ(local.Base.FloorHeat.Value(1, 1).FloorTemp_High, floorSet.FloorTemp_High);
  EXPECT_EQ(local.Base.FloorHeat.Value(1, 1).MediaTemp_Max, floorSet.MediaTemp_Max);
}

// ---- Floor-heating curves ------------------------------------------------------------------------

TEST_F(GroundPanelCurves, ManualModeShowsTheSketchAndClearsAutoOnce) {
  // The panel's own change handling of the "Auto" box stores it and draws again.
  int draws = 0;
  form.SetEventHandler([&](const std::string& name, int, const std::string& event) {
    if (name == "FloorTemp_HighAuto" && event == "Click") {
      local.Base.FloorHeat.Value(1, 1).FloorTemp_HighAuto = static_cast<Single>(form.Value(name));
      ++draws;
      DrawFloor();
    }
  });
  form.At("AutoTemp").value = 0;
  form.At("FloorTemp_HighAuto").value = 1;
  form.At("FloorTemp_High").enabled = false;
  form.At("AutoTempPicture").visible = true;
  for (int n = 0; n < 3; ++n) form.At(ControlId("LineInfo", n)).visible = true;
  for (const ControlId& id : {ControlId("Line5"), ControlId("Line6"), ControlId("OutDoorTemp_Low", 0),
                              ControlId("OutDoorTemp_High", 0), ControlId("La", 2), ControlId("La", 3)})
    form.At(id).visible = false;
  local.Base.FloorHeat.Value(1, 1).FloorTemp_HighAuto = 1;
  const Single highBefore = local.Base.FloorHeat.Value(1, 1).FloorTemp_High;

  ++draws;
  DrawFloor();

  EXPECT_EQ(draws, 2);
  EXPECT_EQ(form.Events(), std::vector<std::string>{"FloorTemp_HighAuto.Click"});
  for (const ControlId& id : {ControlId("Line5"), ControlId("Line6"), ControlId("OutDoorTemp_Low", 0),
                              ControlId("OutDoorTemp_High", 0), ControlId("La", 2), ControlId("La", 3)})
    EXPECT_TRUE(Shown(id)) << DescribeControl(id);
  for (const ControlId& id : {ControlId("AutoTempPicture"), ControlId("LineInfo", 0), ControlId("LineInfo", 1),
                              ControlId("LineInfo", 2), ControlId("FloorTemp_HighAuto")})
    EXPECT_FALSE(Shown(id)) << DescribeControl(id);
  EXPECT_EQ(form.Value("FloorTemp_HighAuto"), 0);
  EXPECT_TRUE(form.At("FloorTemp_High").enabled);
  EXPECT_EQ(local.Base.FloorHeat.Value(1, 1).FloorTemp_HighAuto, 0.0f);
  EXPECT_EQ(local.Base.FloorHeat.Value(1, 1).FloorTemp_High, highBefore);
  EXPECT_TRUE(autoTempPicture.Ops().empty());
}

TEST_F(GroundPanelCurves, AutomaticModeComputesTheBasementBalanceAndDrawsThreeCurves) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  PlainBasement();
  SetRange(1, -20, 20);  // -10 .. +10 °C
  Floorheat_Value_Class& floor = local.Base.FloorHeat.Value(1, 1);
  floor.FloorTemp_Low = 22;
  floor.FloorTemp_High = 32;
  // Without floor heating the balance leaves the medium and power tables as they are: 35 °C and
  // 2300 W at -10 °C down to 25 °C and 450 W at +10 °C.
  for (Integer i = -20; i <= 20; ++i) {
    floor.MediaTemp(i) = static_cast<Single>(30 - 0.25 * i);
    floor.HeatingPower(i) = static_cast<Single>(1375 - 46.25 * i);
  }
  form.At("FloorTemp_High").text = "32";

  DrawFloor();

  // Tg = 8 from "8,0"; T0 = (Tout x 10 + 160) / 30: 2.0 at -10 °C, 5.333 at 0 °C, 8.667 at +10 °C.
  EXPECT_EQ(local.Base.GroundTemp_NoFloorHeat_Fix, 8.0f);
  const Basement_Value_Class& basement = local.Base.Basement.Value(1, 1);
  EXPECT_NEAR(basement.indoortemp(-20), 2.0, 1e-5);
  EXPECT_NEAR(basement.indoortemp(0), 160.0 / 30, 1e-5);
  EXPECT_NEAR(basement.IndoorTemp_Max, 260.0 / 30, 1e-5);
  EXPECT_NEAR(basement.IndoorTemp_Min, 2.0, 1e-5);
  EXPECT_EQ(floor.MediaTemp_Max, 35.0f);
  EXPECT_EQ(floor.MediaTemp_Min, 25.0f);
  EXPECT_EQ(floor.HeatingPower_Max, 2300.0f);
  EXPECT_EQ(floor.HeatingPower_Min, 450.0f);

  EXPECT_EQ(Legend(0), "Temp i källare. Max=8.7°C Min=2.0°C ");
  EXPECT_EQ(Legend(1), "Mediatemperatur. Max=35.0°C Min=25.0°C ");
  EXPECT_EQ(Legend(2), "Golvvärmeeffekt. Max=2.3kW Min=450W ");
  for (const ControlId& id : {ControlId("AutoTempPicture"), ControlId("LineInfo", 0), ControlId("LineInfo", 1),
                              ControlId("LineInfo", 2), ControlId("FloorTemp_HighAuto")})
    EXPECT_TRUE(Shown(id)) << DescribeControl(id);
  for (const ControlId& id : {ControlId("Line5"), ControlId("Line6"), ControlId("OutDoorTemp_Low", 0),
                              ControlId("OutDoorTemp_High", 0), ControlId("La", 2), ControlId("La", 3)})
    EXPECT_FALSE(Shown(id)) << DescribeControl(id);
  EXPECT_TRUE(form.At("FloorTemp_High").enabled);
  EXPECT_EQ(form.Text("FloorTemp_High"), "32");  // not automatic: left as typed
  EXPECT_EQ(floor.FloorTemp_High, 32.0f);
  EXPECT_TRUE(form.Events().empty());

  // x(i) = (i + 20) x 2415 / 40 = (i + 20) x 60.375, in the order basement, medium, power.
  ASSERT_EQ(autoTempPicture.Ops().size(), 3u * 41u);
  const std::vector<GpcSegment> bc = Lines(autoTempPicture, kGpcBasementColour);
  const std::vector<GpcSegment> mc = Lines(autoTempPicture, kGpcMediumColour);
  const std::vector<GpcSegment> pc = Lines(autoTempPicture, kGpcPowerColour);
  ASSERT_EQ(bc.size(), 41u);
  ASSERT_EQ(mc.size(), 41u);
  ASSERT_EQ(pc.size(), 41u);
  EXPECT_EQ(std::get<LineOp>(autoTempPicture.Ops()[41]).pen.colour, kGpcMediumColour);
  EXPECT_EQ(bc[0].widthTwips, 30);
  // Basement 2 .. 8.667 fills the band: 300 at -10 °C, 667.5 at 0 °C, 1035 at +10 °C.
  ExpectSegment(bc[0], 0, 300, 0, 300, "basement start");
  // From -0.5 °C (T0 = 155 / 30: 300 + 0.475 x 735) to 0 °C.
  ExpectSegment(bc[20], 1147.125, 649.125, 1207.5, 667.5, "basement at 0 °C");
  EXPECT_NEAR(bc[40].x2, 2415, 1e-3);
  EXPECT_NEAR(bc[40].y2, 1035, 1e-3);
  // Medium on the band 22 .. 32: y = (m - 22) x 73.5 + 300; 35 °C at 1255.5 lies above the band.
  ExpectSegment(mc[0], 0, 1255.5, 0, 1255.5, "medium start");
  EXPECT_NEAR(mc[40].y2, 520.5, 1e-3);
  // Power 450 .. 2300: 1035 at -10 °C, 300 at +10 °C.
  ExpectSegment(pc[0], 0, 1035, 0, 1035, "power start");
  EXPECT_NEAR(pc[20].y2, 667.5, 1e-3);  // 1375 W
  EXPECT_NEAR(pc[40].y2, 300, 1e-3);
}

TEST_F(GroundPanelCurves, WithoutABasementItsLegendIsHiddenAndTheOtherCurvesDrawn) {
  PlainBasement();
  local.Base.Basement.Enabled = 0;
  SetRange(1, -20, 20);
  Floorheat_Value_Class& floor = local.Base.FloorHeat.Value(1, 1);
  for (Integer i = -20; i <= 20; ++i) {
    floor.MediaTemp(i) = static_cast<Single>(30 - 0.25 * i);
    floor.HeatingPower(i) = static_cast<Single>(1375 - 46.25 * i);
  }
  DrawFloor();
  EXPECT_FALSE(Shown(ControlId("LineInfo", 0)));
  EXPECT_TRUE(Shown(ControlId("LineInfo", 1)));
  EXPECT_TRUE(Shown(ControlId("LineInfo", 2)));
  EXPECT_TRUE(Lines(autoTempPicture, kGpcBasementColour).empty());
  EXPECT_EQ(Lines(autoTempPicture, kGpcMediumColour).size(), 41u);
  EXPECT_EQ(Lines(autoTempPicture, kGpcPowerColour).size(), 41u);
  // The basement temperatures are still computed and kept.
  EXPECT_NEAR(local.Base.Basement.Value(1, 1).IndoorTemp_Max, 260.0 / 30, 1e-5);
}

TEST_F(GroundPanelCurves, AutomaticDesignTemperatureTakesTheHighestMediumTemperatureOnce) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  // Floor heating under a basement: slab 100 m² x 0.2, a tenth of it heated, U above 1; 12 W/K to
  // the outdoor air. H_floor = 0.1 x 100 x 1 = 10, H_ground = 0.9 x 100 x 0.2 = 18, sum 30.
  // Tg = 5: T0 = (Tout x 12 + 5 x 18) / 30 = 0.4 Tout + 3. With FloorTemp_Low 22 and share 1:
  // t = 22 x 10 / 30 + T0, medium = (22 - t) / 10 x 30 = 44 - 3 T0 = 35 - 1.2 Tout:
  // 47 at -10 °C, 23 at +10 °C. The basement reads its cold-season set temperature, 12 °C.
  Basement_Class& b = local.Base.Basement;
  b.Enabled = 1;
  b.GroundSlabAuto = 1;
  b.GroundSlab.Area = 100.0f, b.GroundSlab.Uval = 0.2f, b.GroundSlab.UA = b.GroundSlab.Area * b.GroundSlab.Uval;
  b.Outdoor.UA = 12.0f;
  b.Value(1, 1).BasementTemp_Low = 12;
  FloorheatClass& fh = local.Base.FloorHeat;
  fh.Enabled = 1;
  fh.AutoTemp = 1;
  fh.PartOfGround = 0.1f;
  fh.PartOfHeating = 1;
  fh.UpperUVAL = 1;
  Floorheat_Value_Class& floor = fh.Value(1, 1);
  floor.FloorTemp_HighAuto = 1;
  floor.FloorTemp_Low = 22;
  floor.FloorTemp_High = 60;  // above every medium temperature: it must not stay
  SetRange(1, -20, 20);
  form.At("AutoTemp").value = 1;
  form.At("FloorTemp_HighAuto").value = 1;
  form.At("FloorTemp_High").text = "60";
  form.At(ControlId("bvarde", 3)).text = "5";

  // The panel's change handling of the design temperature stores the box and draws again.
  int draws = 0;
  form.SetEventHandler([&](const std::string& name, int, const std::string& event) {
    if (name == "FloorTemp_High" && event == "Change") {
      floor.FloorTemp_High = CSng(NumValue(std::string_view(form.Text(name))));
      ++draws;
      DrawFloor();
    }
  });
  ++draws;
  DrawFloor();

  EXPECT_EQ(draws, 2);
  EXPECT_EQ(form.Events(), std::vector<std::string>{"FloorTemp_High.Change"});
  EXPECT_NEAR(floor.FloorTemp_High, 47.0, 1e-4);
  EXPECT_EQ(form.Text("FloorTemp_High"), "47,0");
  EXPECT_FALSE(form.At("FloorTemp_High").enabled);
  EXPECT_TRUE(Shown("FloorTemp_HighAuto"));
  EXPECT_EQ(Legend(0), "Temp i källare. Konstant=12,0°C (ingen graf)");
  EXPECT_EQ(Legend(1), "Mediatemperatur. Max=47,0°C Min=23,0°C ");
  EXPECT_EQ(Legend(2), "Golvvärmeeffekt. Konstant=0,0W (ingen graf)");
  EXPECT_NEAR(b.Value(1, 1).indoortemp(-20), 12.0, 1e-6);

  // Only the medium curve, on the band 22 .. 47: y = (m - 22) x 735 / 25 + 300.
  EXPECT_TRUE(Lines(autoTempPicture, kGpcBasementColour).empty());
  EXPECT_TRUE(Lines(autoTempPicture, kGpcPowerColour).empty());
  const std::vector<GpcSegment> mc = Lines(autoTempPicture, kGpcMediumColour);
  ASSERT_EQ(mc.size(), 41u);
  ExpectSegment(mc[0], 0, 1035, 0, 1035, "47 °C at -10 °C");
  EXPECT_NEAR(mc[40].y2, 329.4, 1e-3);  // 23 °C
  EXPECT_NEAR(mc[20].y2, 682.2, 1e-3);  // 35 °C at 0 °C: 13 x 29.4 + 300
}

TEST_F(GroundPanelCurves, AOneClassRangeGivesConstantLegendsAndAStartPoint) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  struct Case {
    Single floorHigh;
    GpcSegment medium;  // the one medium line
  };
  // Medium 26 °C on the band 22 .. 32: (26 - 22) x 73.5 + 300 = 594; a band of 0.1 gives the
  // line at 300 across.
  for (const Case& c : {Case{32, {0, 594, 0, 594, 30}}, Case{22.05f, {0, 300, 2415, 300, 30}}}) {
    PlainBasement();
    SetRange(1, 6, 6);  // +3 °C only
    Floorheat_Value_Class& floor = local.Base.FloorHeat.Value(1, 1);
    floor.FloorTemp_Low = 22;
    floor.FloorTemp_High = c.floorHigh;
    floor.MediaTemp(6) = 26;
    floor.HeatingPower(6) = 800;
    DrawFloor();
    // T0 = (3 x 10 + 8 x 20) / 30 = 6.333.
    EXPECT_EQ(Legend(0), "Temp i källare. Konstant=6.3°C (ingen graf)") << c.floorHigh;
    EXPECT_EQ(Legend(1), "Mediatemperatur. Konstant=26.0°C") << c.floorHigh;
    EXPECT_EQ(Legend(2), "Golvvärmeeffekt. Konstant=800W (ingen graf)") << c.floorHigh;
    ASSERT_EQ(autoTempPicture.Ops().size(), 1u) << c.floorHigh;
    const std::vector<GpcSegment> mc = Lines(autoTempPicture, kGpcMediumColour);
    ASSERT_EQ(mc.size(), 1u);
    ExpectSegment(mc[0], c.medium.x1, c.medium.y1, c.medium.x2, c.medium.y2, "medium");
  }
}

TEST_F(GroundPanelCurves, ARedrawOverTheWholeClassRangeAllocatesNothingPerClass) {
  Basement_Value_Class& set = local.Base.Basement.Value(1, 1);
  set.BasementTemp_Low = 10;
  set.BasementTemp_High = 18;
  PlainBasement();
  SetRange(1, -100, 100);
  Floorheat_Value_Class& floor = local.Base.FloorHeat.Value(1, 1);
  for (Integer i = -100; i <= 100; ++i) {
    floor.MediaTemp(i) = static_cast<Single>(30 - 0.05 * i);
    floor.HeatingPower(i) = static_cast<Single>(1000 - 5 * i);
  }
  // The first drawing sizes the pictures' lists.
  DrawBasement(1, 1);
  DrawFloor();
  ASSERT_EQ(autoTempPicture.Ops().size(), 3u * 201u);
  {
    test::AllocationCount count;
    DrawBasement(1, 1);
    EXPECT_EQ(count.Count(), 0u);
  }
  test::AllocationCount count;
  DrawFloor();
  // Only the three legend texts are built; one allocation a class would be 201 or more.
  EXPECT_LT(count.Count(), 20u);
}

}  // namespace
}  // namespace qn7
