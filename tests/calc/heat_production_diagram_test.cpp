// The heat-production diagram: its frame and grid, the stacked lines of the units' heat per kind
// over the duration or the outdoor temperature, and the heat pump's load-ratio lines.
#include "calc/heat_production_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <variant>
#include <vector>

#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long kHpRed = MakeColour(255, 0, 0);
constexpr Long kHpBlue = MakeColour(0, 0, 255);
constexpr Long kHpGreen = MakeColour(0, 255, 0);
constexpr Long kHpLightGrey = MakeColour(224, 224, 224);
constexpr Long kHpSilver = MakeColour(192, 192, 192);

struct HpSegment {
  double x1, y1, x2, y2;
};

class HeatProductionDiagramTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    res.Add("DrawHP", "PictureBox").visible = false;
    runTables().USERDAY_I = 1;
  }
  void Classes(Integer low, Integer high) {
    balanceTables().Kv_LowestUsedClass.at(0) = low;
    balanceTables().Kv_HighestUsedClass.at(0) = high;
  }
  void AddUnit(Integer type) {
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->Heater_TypeNr = type;
    ++supply.UnitNr;
    supply.Units(supply.UnitNr) = unit;
  }
  static void Heat(Integer u, int kind, Integer c, Single delivered, Single ratio = 0.0f) {
    runTables().UnitHeatDetail(1, kind, 1, u, c) = delivered;
    runTables().UnitHeatDetail(1, kind, 4, u, c) = ratio;
  }
  // The lines of one colour, in twips, in the order drawn.
  std::vector<LineOp> Lines(Long colour) const {
    std::vector<LineOp> out;
    for (const CanvasOp& op : pic.Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.colour == colour) out.push_back(*l);
    return out;
  }
  // Lines neither vertical nor horizontal: not part of the grid.
  std::vector<LineOp> Slanted(Long colour) const {
    std::vector<LineOp> out;
    for (const LineOp& l : Lines(colour))
      if (l.from.x != l.to.x && l.from.y != l.to.y) out.push_back(l);
    return out;
  }
  void ExpectSegments(const std::vector<LineOp>& got, const std::vector<HpSegment>& want) const {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].from.x, pic.ToTwipsX(want[i].x1), 0.01) << i;
      EXPECT_NEAR(got[i].from.y, pic.ToTwipsY(want[i].y1), 0.01) << i;
      EXPECT_NEAR(got[i].to.x, pic.ToTwipsX(want[i].x2), 0.01) << i;
      EXPECT_NEAR(got[i].to.y, pic.ToTwipsY(want[i].y2), 0.01) << i;
    }
  }

  MapFormAccess res{"Res"};
  RecordingCanvas pic{6000, 3000};
  Primärenergi supply;
};

TEST_F(HeatProductionDiagramTest, SwitchedOffItDrawsNothingAndLeavesThePictureHidden) {
  AddUnit(1);
  Classes(-2, 1);
  Heat(1, 1, -2, 4.0f);
  runTables().Kv_UserDayHours.at(1, -2) = 100.0f;
  DrawHeatProductionDiagram(res, pic, supply, kHeatDiagramOff, 10.0f, 1.0f);
  EXPECT_TRUE(pic.Ops().empty());
  EXPECT_FALSE(res.Visible("DrawHP"));
}

// One boiler, classes -2..1 with 100, 0, 200 and 300 day hours; kind 1 delivers 4 in class -2
// (and 9 in the hourless class -1), kind 2 delivers 2 in class 0. Start stack 4, 4, 4.
//   class -2, x 0 -> 100: red 4 -> 4, blue 4 -> 4, green 4 -> 4
//   class -1: no hours, x stays 100, nothing drawn, the stack stays 4, 4, 4
//   class 0, x 100 -> 300: red 4 -> 0, blue 4 -> 0 + 2, green 4 -> 2
//   class 1, x 300 -> 600: red 0 and 0, no line; blue 2 -> 0, green 2 -> 0
TEST_F(HeatProductionDiagramTest, DurationDiagramStacksTheKindsOverTheCumulatedHours) {
  AddUnit(1);
  Classes(-2, 1);
  const Single hours[] = {100.0f, 0.0f, 200.0f, 300.0f};
  for (int c = -2; c <= 1; ++c) runTables().Kv_UserDayHours.at(1, c) = hours[c + 2];
  Heat(1, 1, -2, 4.0f);
  Heat(1, 1, -1, 9.0f);
  Heat(1, 2, 0, 2.0f);
  DrawHeatProductionDiagram(res, pic, supply, kHeatDiagramDuration, 10.0f, 1.0f);

  EXPECT_TRUE(res.Visible("DrawHP"));
  EXPECT_EQ(pic.ScaleLeft(), -5.0);
  EXPECT_EQ(pic.ScaleTop(), 12.0);
  EXPECT_EQ(pic.ScaleWidth(), 3805.0);
  EXPECT_EQ(pic.ScaleHeight(), -14.0);
  // Grid: verticals every 100 over 0..3700 (38) and rows 0..10 (11) light grey; verticals
  // 0, 1000, 2000, 3000 and rows 0, 5, 10 silver.
  EXPECT_EQ(Lines(kHpLightGrey).size(), 38u + 11u);
  EXPECT_EQ(Lines(kHpSilver).size(), 4u + 3u);
  ExpectSegments(Lines(kHpRed), {{0, 4, 100, 4}, {100, 4, 300, 0}});
  ExpectSegments(Lines(kHpBlue), {{0, 4, 100, 4}, {100, 4, 300, 2}, {300, 2, 600, 0}});
  ExpectSegments(Lines(kHpGreen), {{0, 4, 100, 4}, {100, 4, 300, 2}, {300, 2, 600, 0}});
  std::size_t whiteBoxes = 0;
  for (const CanvasOp& op : pic.Ops())
    if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.colour == kColourWhite) ++whiteBoxes;
  EXPECT_EQ(whiteBoxes, 1u);
}

// A heat pump first, the climate from -12 to 8 degC, peak 10 and peak ratio 4; classes -2..0 at
// -1, -0.5 and 0 degC with 10 hours each; kind 1 delivers 2 in each with ratios 0, 2, 4, so the
// ratio line is 10 * ratio / 4 = 0, 5, 10 and starts only at its second positive class.
TEST_F(HeatProductionDiagramTest, TemperatureDiagramStartsAtTheIntakeAndDrawsTheHeatPumpRatios) {
  AddUnit(2);
  Classes(-2, 0);
  runTables().Kv_LowestTemp.at(0) = -12.0f;
  runTables().Kv_HighestTemp.at(0) = 8.0f;
  runTables().Kv_IntakeTemp(1, 1, -2) = -3.0f;
  const Single ratio[] = {0.0f, 2.0f, 4.0f};
  for (int c = -2; c <= 0; ++c) {
    runTables().Kv_UserDayHours.at(1, c) = 10.0f;
    runTables().Kv_DayPartTemp.at(1, c) = static_cast<Single>(c) / 2.0f;
    Heat(1, 1, c, 2.0f, ratio[c + 2]);
  }
  DrawHeatProductionDiagram(res, pic, supply, 2, 10.0f, 4.0f);

  EXPECT_EQ(pic.ScaleLeft(), -14.0);
  EXPECT_EQ(pic.ScaleWidth(), 24.0);
  // Verticals every 5 from -20 to 10 (7) and rows 0..10 (11) light grey; every 10 from -30 to
  // 10 (5) and rows 0, 5, 10 silver, one silver ratio segment.
  EXPECT_EQ(Lines(kHpLightGrey).size(), 7u + 11u);
  EXPECT_EQ(Lines(kHpSilver).size(), 5u + 3u + 1u);
  ExpectSegments(Slanted(kHpSilver), {{-0.5, 5, 0, 10}});
  // The 0 degC axis, then the combined ratio, which equals kind 1's as the others deliver nothing.
  ExpectSegments(Lines(kColourBlack), {{0, 10, 0, 0}, {-0.5, 5, 0, 10}});
  ExpectSegments(Lines(kHpRed), {{-3, 2, -1, 2}, {-1, 2, -0.5, 2}, {-0.5, 2, 0, 2}});
}

TEST_F(HeatProductionDiagramTest, RatioLinesBelongToAHeatPumpOnly) {
  AddUnit(1);
  Classes(-2, 0);
  for (int c = -2; c <= 0; ++c) {
    runTables().Kv_UserDayHours.at(1, c) = 10.0f;
    Heat(1, 1, c, 2.0f, 3.0f);
  }
  DrawHeatProductionDiagram(res, pic, supply, kHeatDiagramDuration, 10.0f, 4.0f);
  EXPECT_TRUE(Slanted(kHpSilver).empty());
  EXPECT_TRUE(Lines(kColourBlack).empty());
}

}  // namespace
}  // namespace qn7
