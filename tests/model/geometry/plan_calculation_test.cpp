// The shape editor's geometry calculation on plans worked out by hand: levels, wall and window
// sums per facade, floor, roof and ground areas, exposed lengths and the sketch tables; and the
// single steps on small figures.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_calculation.h"
#include "model/geometry/plan_calculation_steps.h"
#include "model/geometry/polynomclass.h"
#include "results_test_support.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::test {
namespace {

// Facade results: 1 south, 2 east, 3 west, 4 north.
constexpr Integer kSouth = 1, kEast = 2, kWest = 3, kNorth = 4;

struct Box {
  float x0, y0, x1, y1;
  float height = 3;
  float base = 0;
  Integer floors = 1;
  float angle = 0;
  Integer roofRef = 1;
};

// Constructions 1 wall U 0.2 (heaviness class 1), 2 window U 1.0, glass 0.8, solar factor 0.5
// (class 0), 3 roof U 0.1, 4 ground slab U 0.15, 5 roof U 0.2. Facade-data records 1 roof
// (construction 3), 2 base (4), 3 wall with 20 % window, 4 wall with 5 % window, 5 roof (5).
// A body's default references give its sides 1 and 3 (north and south) record 3, its sides 2 and
// 4 (east and west) record 4, its roof record 1 and its base record 2. So per wall piece of area a:
//   north/south: window 0.2 a, U 0.2*0.8 + 1.0*0.2 = 0.36, solar area 0.5*0.8*0.2 a = 0.08 a
//   east/west:   window 0.05 a, U 0.2*0.95 + 1.0*0.05 = 0.24, solar area 0.02 a.
class PlanCalculation : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    AddConstruct(0.2f, 1, 1).LeakageRef = -1;  // no leakage record: 0.1
    AddWindow(1.0f, 0.8f, 0.5f);
    AddConstruct(0.1f, 0, 1);
    AddConstruct(0.15f, 2, 1);
    AddConstruct(0.2f, 0, 1);
    AddRow(AddRecord(0), 3, 0, 0);
    AddRow(AddRecord(2), 4, 0, 0);
    FasadeData& ns = AddRecord(1);
    AddRow(ns, 2, 1, 0.2f);
    AddRow(ns, 1, 0, 0);
    FasadeData& ew = AddRecord(1);
    AddRow(ew, 2, 1, 0.05f);
    AddRow(ew, 1, 0, 0);
    AddRow(AddRecord(0), 5, 0, 0);
  }

  // Bodies by south-west and north-east corner (before turning), drawn on the plan in this order.
  static void Build(std::initializer_list<Box> bodies) { Build(std::span<const Box>(bodies.begin(), bodies.size())); }
  static void Build(std::span<const Box> bodies) {
    QN7ArchFile& d = doc();
    d.CubeNr = static_cast<Integer>(bodies.size());
    Integer n = 0;
    for (const Box& box : bodies) {
      CubeClass& b = d.Cube(++n);
      b.XL = box.x1 - box.x0;
      b.YL = box.y1 - box.y0;
      b.Xo = box.x0 + b.XL / 2;
      b.Yo = box.y0 + b.YL / 2;
      b.Height = box.height;
      b.Baselevel = box.base;
      b.NrFloor = box.floors;
      b.Angle = box.angle;
      b.FasadDataRef(0, box.roofRef);
    }
    d.CalcMyBuilding();
  }
  static Integer Run() { return CalculatePlan(plan(), {}); }
  static GraphResultClass& R() { return plan().Results(); }
  static Single Window(Integer facade) { return R().Fasade(facade).WindowArea; }

  static Integer PointAt(float x, float y) { return plan().Punkt(0).ExsistPunkt(x, y); }
  // The summed exposed length, in direction d at level h, of the lines of `body` lying on the
  // segment (x1, y1)-(x2, y2) (the pieces the splitting made of it included).
  static Single ExposedOn(Integer body, float x1, float y1, float x2, float y2, Integer d, Integer h = 1) {
    Single sum = 0;
    for (Integer i = 1; i <= plan().StreckNr; ++i) {
      const LineClass& l = plan().Streck(i);
      if (l.MyBodyNr() != body) continue;
      const bool onX = std::fabs(x1 - x2) < 1e-4f;
      const bool lies = onX ? std::fabs(l.Xmin - x1) < 1e-3f && std::fabs(l.Xmax - x1) < 1e-3f &&
                                  l.Ymin >= std::fmin(y1, y2) - 1e-3f && l.Ymax <= std::fmax(y1, y2) + 1e-3f
                            : std::fabs(l.Ymin - y1) < 1e-3f && std::fabs(l.Ymax - y1) < 1e-3f &&
                                  l.Xmin >= std::fmin(x1, x2) - 1e-3f && l.Xmax <= std::fmax(x1, x2) + 1e-3f;
      if (lies) sum += l.ExposedArea(d, h);
    }
    return sum;
  }
};

// ---- Whole plans -----------------------------------------------------------------------------------

TEST_F(PlanCalculation, OneBox) {
  Build({{0, 0, 10, 20}});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(plan().HeigthNr, 1);
  EXPECT_EQ(plan().Heigth(1), 3.0f);
  // Walls: perimeter 60 x 3 = 180; north and south 30 each at 0.36, east and west 60 each at 0.24:
  // (60*0.36 + 120*0.24) / 180 = 50.4 / 180 = 0.28. Heaviness: 0.2*0.05 + 0.8*0.02 = 0.026 and
  // 0.05*0.05 + 0.95*0.02 = 0.0215: (60*0.026 + 120*0.0215) / 180 = 0.023.
  EXPECT_NEAR(R().WallArea, 180.0f, 1e-3);
  EXPECT_NEAR(R().WallUval, 0.28f, 1e-4);
  EXPECT_NEAR(R().WallHeavy, 0.023f, 1e-4);
  EXPECT_NEAR(R().WallLeakage1, 0.1f, 1e-5);
  // The second U-value sums give nothing: both stay 0.
  EXPECT_EQ(plan().LevelResults(1).WallUvalF, 0.0f);
  EXPECT_EQ(plan().LevelResults(1).WallUvalW, 0.0f);
  EXPECT_EQ(R().WallUvalF, 0.0f);
  // Windows: north and south 0.2 * 30 = 6, east and west 0.05 * 60 = 3.
  EXPECT_NEAR(Window(kNorth), 6.0f, 1e-4);
  EXPECT_NEAR(Window(kSouth), 6.0f, 1e-4);
  EXPECT_NEAR(Window(kEast), 3.0f, 1e-4);
  EXPECT_NEAR(Window(kWest), 3.0f, 1e-4);
  EXPECT_NEAR(R().Fasade(kSouth).SolarArea, 2.4f, 1e-4);  // 0.08 * 30
  EXPECT_NEAR(R().Fasade(kEast).SolarArea, 1.2f, 1e-4);   // 0.02 * 60
  EXPECT_NEAR(R().Fasade(kNorth).WindowUval, 1.0f, 1e-4);
  EXPECT_NEAR(R().Fasade(kNorth).WindowSolarfactor, 0.5f, 1e-4);
  EXPECT_NEAR(R().Fasade(kNorth).WindowProp, 80.0f, 1e-3);  // glass share 0.8 in per cent
  // Floor 10 x 20, one storey of 3 m; roof and ground the same footprint.
  EXPECT_NEAR(R().FloorArea, 200.0f, 1e-3);
  EXPECT_NEAR(R().NrFloor, 1.0f, 1e-5);
  EXPECT_NEAR(R().UserArea, 200.0f, 1e-3);
  EXPECT_NEAR(R().Volume, 600.0f, 1e-3);
  EXPECT_NEAR(R().RoofArea, 200.0f, 1e-3);
  EXPECT_NEAR(R().RoofUVal, 0.1f, 1e-5);
  EXPECT_NEAR(R().BaseArea, 200.0f, 1e-3);
  EXPECT_NEAR(R().BaseUval, 0.15f, 1e-5);
  EXPECT_EQ(R().IndoorHeavy, 500000.0f);
  // Each wall is seen from its own side only.
  EXPECT_NEAR(ExposedOn(1, 0, 20, 10, 20, 1), 10.0f, 1e-4);
  EXPECT_NEAR(ExposedOn(1, 0, 20, 10, 20, 3), 0.0f, 1e-4);
  EXPECT_NEAR(ExposedOn(1, 0, 0, 10, 0, 3), 10.0f, 1e-4);
  EXPECT_NEAR(ExposedOn(1, 0, 0, 10, 0, 1), 0.0f, 1e-4);
  EXPECT_NEAR(ExposedOn(1, 10, 0, 10, 20, 2), 20.0f, 1e-4);
  EXPECT_NEAR(ExposedOn(1, 0, 0, 0, 20, 4), 20.0f, 1e-4);
  EXPECT_NEAR(ExposedOn(1, 0, 0, 0, 20, 2), 0.0f, 1e-4);
  // Box of the drawing, and the shares the hand-over splits the walls by.
  EXPECT_EQ(plan().HouseCorner(1, 1), 0.0f);
  EXPECT_EQ(plan().HouseCorner(2, 2), 20.0f);
  EXPECT_EQ(plan().OutlineWidthX, 10.0f);
  EXPECT_EQ(plan().OutlineWidthY, 20.0f);
  // One outline; its 4 sides and the closing edge of the start point listed twice, edges 1..5.
  EXPECT_EQ(plan().PstrecknrX(1, 1), 1);
  EXPECT_EQ(plan().PstrecknrX(1, 4), 1);
  EXPECT_EQ(plan().PstrecknrX(1, 5), 5);
  EXPECT_EQ(plan().PStreckX()(0, 0, 3), 10.0f);
  EXPECT_EQ(plan().PStreckX()(0, 0, 4), 20.0f);
  // Sketch: 4 top edges, 4 vertical edges, 4 ground edges; (x, y) at height z drawn at
  // (x + y/5, y/5 + z): x from 0 to 10 + 20/5 = 14, y from 0 to 20/5 + 3 = 7.
  EXPECT_EQ(plan().lStreckNr, 12);
  EXPECT_NEAR(plan().StreckX(0, 1), 0.0f, 1e-5);
  EXPECT_NEAR(plan().StreckX(0, 2), 0.0f, 1e-5);
  EXPECT_NEAR(plan().StreckX(0, 3), 14.0f, 1e-4);
  EXPECT_NEAR(plan().StreckX(0, 4), 7.0f, 1e-4);
}

// Plans of bodies of one storey (3 m) on one level. Windows are 0.2 and 0.05 of the exposed wall
// area of the north/south and east/west faces.
struct PlanCase {
  const char* name;
  std::initializer_list<Box> bodies;
  Single floor;       // union of the footprints
  Single walls;       // outline length x 3
  Single north, south, east, west;
  Integer outlines;   // outline polygons of level 1
};

TEST_F(PlanCalculation, PlansOfOneLevel) {
  const PlanCase cases[] = {
      // 10x10 squares overlapping by 5x5: floor 100 + 100 - 25 = 175; outline 80 - 4*5 = 60. Exposed
      // to the north: the second body's 10 and the first body's 5 beside it.
      {"overlap", {{0, 0, 10, 10}, {5, 5, 15, 15}}, 175, 180, 0.2f * 15 * 3, 0.2f * 15 * 3, 0.05f * 15 * 3,
       0.05f * 15 * 3, 1},
      // An L of 20x10 and 10x10 on top of its west half: floor 300; outline 20+10+10+10+10+20 = 80.
      {"L", {{0, 0, 20, 10}, {0, 10, 10, 20}}, 300, 240, 0.2f * 20 * 3, 0.2f * 20 * 3, 0.05f * 20 * 3,
       0.05f * 20 * 3, 1},
      // Two 10x10 side by side: the shared wall is no outer wall: outline 60.
      {"shared wall", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 200, 180, 0.2f * 20 * 3, 0.2f * 20 * 3,
       0.05f * 10 * 3, 0.05f * 10 * 3, 1},
      // A courtyard ring of four bars, 30x30 outside and 10x10 inside: floor 900 - 100 = 800; walls
      // of both rings (120 + 40) x 3 = 480. The courtyard's walls stand behind the outer walls in
      // every direction, so only the outer 30 of each face is exposed.
      {"courtyard",
       {{0, 0, 30, 10}, {0, 20, 30, 30}, {0, 10, 10, 20}, {20, 10, 30, 20}},
       800, 480, 0.2f * 30 * 3, 0.2f * 30 * 3, 0.05f * 30 * 3, 0.05f * 30 * 3, 2},
      // Two bodies that do not touch: nothing is split, both outlines stand.
      {"apart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, 200, 240, 0.2f * 20 * 3, 0.2f * 20 * 3, 0.05f * 10 * 3,
       0.05f * 10 * 3, 2},
      // The same 10x10 drawn twice: floor 100, one outline.
      {"twice", {{0, 0, 10, 10}, {0, 0, 10, 10}}, 100, 120, 0.2f * 10 * 3, 0.2f * 10 * 3, 0.05f * 10 * 3,
       0.05f * 10 * 3, 1},
      // The same twice with a 10x6 touching the east side in the middle: both copies of that side
      // are cut in three, so the outline shared by the pair is a ring of six lines. Floor 100 + 60;
      // outline 40 - 6 + 10 + 6 + 10 = 60; exposed north and south 10 + 10, east 2 + 6 + 2, west 10.
      {"twice, cut sides", {{0, 0, 10, 10}, {0, 0, 10, 10}, {10, 2, 20, 8}}, 160, 180, 0.2f * 20 * 3,
       0.2f * 20 * 3, 0.05f * 10 * 3, 0.05f * 10 * 3, 1},
      // Three bodies whose east sides lie on one line x = 19, each standing west of it: 80, the
      // second's 18 less 12 under the first, the third's 40 less the 30 + 16 - 12 the two cover:
      // 80 + 6 + 6 = 92. Outline (11,13) (11,23) (19,23) (19,10) (17,10) (17,11) (14,11) (14,13):
      // 10+8+13+2+1+3+2+3 = 42. Exposed: north 8, south 3+3+2, east 13, west 10+2+1.
      {"same side", {{11, 13, 19, 23}, {17, 10, 19, 19}, {14, 11, 19, 19}}, 92, 126, 0.2f * 8 * 3,
       0.2f * 8 * 3, 0.05f * 13 * 3, 0.05f * 13 * 3, 1},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGraphMenu();
    Build(c.bodies);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(plan().HeigthNr, 1);
    EXPECT_NEAR(R().FloorArea, c.floor, 1e-3);
    EXPECT_NEAR(plan().LevelResults(1).FloorArea, c.floor, 1e-3);
    EXPECT_NEAR(R().Volume, c.floor * 3, 1e-2);
    EXPECT_NEAR(R().RoofArea, c.floor, 1e-3);
    EXPECT_NEAR(R().BaseArea, c.floor, 1e-3);
    EXPECT_NEAR(R().NrFloor, 1.0f, 1e-5);
    EXPECT_NEAR(R().WallArea, c.walls, 1e-3);
    EXPECT_EQ(plan().PstrecknrX(1, 1), c.outlines);
    EXPECT_NEAR(Window(kNorth), c.north, 1e-4);
    EXPECT_NEAR(Window(kSouth), c.south, 1e-4);
    EXPECT_NEAR(Window(kEast), c.east, 1e-4);
    EXPECT_NEAR(Window(kWest), c.west, 1e-4);
  }
}

TEST_F(PlanCalculation, SharedWallIsHiddenFromEveryDirection) {
  Build({{0, 0, 10, 10}, {10, 0, 20, 10}});
  ASSERT_EQ(Run(), 0);
  for (Integer d = 1; d <= 4; ++d) {
    EXPECT_EQ(ExposedOn(1, 10, 0, 10, 10, d), 0.0f) << d;
    EXPECT_EQ(ExposedOn(2, 10, 0, 10, 10, d), 0.0f) << d;
  }
  EXPECT_NEAR(ExposedOn(2, 20, 0, 20, 10, 2), 10.0f, 1e-4);
  EXPECT_NEAR(ExposedOn(1, 0, 0, 0, 10, 4), 10.0f, 1e-4);
}

TEST_F(PlanCalculation, LowAndHighBody) {
  // A 10x10 of 3 m with one storey beside a 10x10 of 6 m with two storeys, the high one with roof
  // record 5 (U 0.2).
  Build({{0, 0, 10, 10, 3, 0, 1}, {10, 0, 20, 10, 6, 0, 2, 0, 5}});
  ASSERT_EQ(Run(), 0);
  ASSERT_EQ(plan().HeigthNr, 2);
  EXPECT_EQ(plan().Heigth(0), 0.0f);
  EXPECT_EQ(plan().Heigth(1), 3.0f);
  EXPECT_EQ(plan().Heigth(2), 6.0f);
  // Level 1: the outline of both, 60 x 3 = 180; level 2: the high body alone, 40 x 3 = 120,
  // including its west wall above the low roof.
  EXPECT_NEAR(plan().LevelResults(1).WallArea, 180.0f, 1e-3);
  EXPECT_NEAR(plan().LevelResults(2).WallArea, 120.0f, 1e-3);
  EXPECT_NEAR(R().WallArea, 300.0f, 1e-3);
  EXPECT_NEAR(ExposedOn(2, 10, 0, 10, 10, 4, 1), 0.0f, 1e-4);
  EXPECT_NEAR(ExposedOn(2, 10, 0, 10, 10, 4, 2), 10.0f, 1e-4);
  EXPECT_NEAR(ExposedOn(1, 0, 0, 0, 10, 4, 2), 0.0f, 1e-4);
  // West windows: 0.05 * 30 at each level. North: 0.2 * 60 at level 1 and 0.2 * 30 at level 2.
  EXPECT_NEAR(Window(kWest), 3.0f, 1e-4);
  EXPECT_NEAR(Window(kEast), 3.0f, 1e-4);
  EXPECT_NEAR(Window(kNorth), 18.0f, 1e-4);
  EXPECT_NEAR(Window(kSouth), 18.0f, 1e-4);
  // Roof: the high body's 100 at U 0.2, the low one's uncovered 100 at U 0.1: mean 0.15.
  EXPECT_NEAR(R().RoofArea, 200.0f, 1e-3);
  EXPECT_NEAR(R().RoofUVal, 0.15f, 1e-5);
  EXPECT_NEAR(R().BaseArea, 200.0f, 1e-3);
  // Floors: level 1 has 200 m² of one storey each (the high body 2 storeys * 3/6); level 2 the
  // high body's 100 of one storey: user area 300 over the ground floor's 200 = 1.5 storeys.
  EXPECT_NEAR(R().FloorArea, 200.0f, 1e-3);
  EXPECT_NEAR(R().UserArea, 300.0f, 1e-3);
  EXPECT_NEAR(R().NrFloor, 1.5f, 1e-5);
  EXPECT_NEAR(R().Volume, 900.0f, 1e-2);  // 200 * 3 + 100 * 3
  EXPECT_EQ(R().IndoorHeavy, 500000.0f);
}

TEST_F(PlanCalculation, TurnedBody) {
  // A 10x20 turned a quarter: its first side (north, 20 % window) faces east now and its fourth
  // (west, 5 %) north. Floor and walls stay: 200 and 60 x 3.
  Build({{10, 15, 20, 35, 3, 0, 1, 90}});
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(R().FloorArea, 200.0f, 1e-3);
  EXPECT_NEAR(R().WallArea, 180.0f, 1e-2);
  EXPECT_NEAR(Window(kEast), 6.0f, 1e-3);   // 0.2 * 10 * 3
  EXPECT_NEAR(Window(kWest), 6.0f, 1e-3);
  EXPECT_NEAR(Window(kNorth), 3.0f, 1e-3);  // 0.05 * 20 * 3
  EXPECT_NEAR(Window(kSouth), 3.0f, 1e-3);

  // A square of side 10*sqrt(2) turned 45 degrees: corners 10 from its centre on the axes. Each
  // side is seen from two directions over a projection of 10 and is counted there with the
  // window area of that projection's share: a side of record 3 gives 0.2 * 3 * 10 / sqrt(2) =
  // 4.2426 to each of its two directions, one of record 4 gives 1.0607. Every direction sees one
  // of each: 5.3033. The four add up to the unturned windows, 2 * (0.2 + 0.05) * 3 * 14.1421 = 21.213.
  ResetGraphMenu();
  const float s = 10.0f * std::sqrt(2.0f);
  Build({{20 - s / 2, 20 - s / 2, 20 + s / 2, 20 + s / 2, 3, 0, 1, 45}});
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(R().FloorArea, 200.0f, 1e-2);
  EXPECT_NEAR(R().WallArea, 4 * 14.1421f * 3, 1e-2);
  Single sum = 0;
  for (Integer f = 1; f <= 4; ++f) {
    EXPECT_NEAR(Window(f), 5.3033f, 1e-3) << f;
    sum += Window(f);
  }
  EXPECT_NEAR(sum, 21.213f, 1e-2);
}

TEST_F(PlanCalculation, NoBodyLeavesTheResults) {
  R().FloorArea = 123;
  EXPECT_EQ(Run(), kPlanNoBodiesText);
  EXPECT_EQ(R().FloorArea, 123.0f);
}

TEST_F(PlanCalculation, FailedSplitStopsAndKeepsTheResults) {
  // A small body turned 83 degrees across the corner of a box: the crossings snap onto points of
  // the lines themselves and the splitting warns of a line listed twice at a point; Cancel puts
  // the plan into its error state.
  Build({{0, 0, 10, 10}, {6.7f, 10, 12.7f, 16, 3, 0, 1, 83}});
  R().FloorArea = 123;
  boxes.QueueAnswer(vbCancel);
  EXPECT_EQ(Run(), kPlanSplitFailedText);
  EXPECT_EQ(plan().Katastrof, 1);
  EXPECT_EQ(CountPrompts("already Line owner"), 1);
  EXPECT_EQ(R().FloorArea, 123.0f);
}

TEST_F(PlanCalculation, CircleOfFacadeReferencesStopsEachDirection) {
  Build({{0, 0, 10, 10}});
  doc().Cube(1).FasadDataRef(1, 2);
  doc().Cube(1).FasadDataRef(2, 1);
  ASSERT_EQ(Run(), 0);
  // Every direction meets the looping face 1 first (the body's first line): one message each,
  // naming the body, and that direction's window sums stay empty.
  const std::string message = popt().Language().Strings(4097) + " 1";
  int shown = 0;
  for (const auto& p : boxes.Prompts()) shown += p == message ? 1 : 0;
  EXPECT_EQ(shown, 4);
  for (Integer f = 1; f <= 4; ++f) {
    EXPECT_EQ(Window(f), 0.0f) << f;
    EXPECT_EQ(R().Fasade(f).SolarArea, 0.0f) << f;
  }
  EXPECT_NEAR(R().FloorArea, 100.0f, 1e-3);
}

TEST_F(PlanCalculation, RepeatedRunGivesTheSameResults) {
  Build({{0, 0, 10, 10}, {5, 5, 15, 15}, {0, 10, 5, 20, 6, 0, 2}});
  ASSERT_EQ(Run(), 0);
  const GraphResultClass first = R();
  const Integer lines = plan().StreckNr;
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(plan().StreckNr, lines);
  EXPECT_EQ(R().FloorArea, first.FloorArea);
  EXPECT_EQ(R().WallArea, first.WallArea);
  EXPECT_EQ(R().RoofArea, first.RoofArea);
  EXPECT_EQ(Window(kNorth), first.Fasade(kNorth).WindowArea);
  // 100 + 100 - 25 for the overlapping pair, and the third body's 5 x 10 touching both: 225.
  EXPECT_NEAR(first.FloorArea, 225.0f, 1e-3);
}

TEST_F(PlanCalculation, ProgressReachesEachStep) {
  Build({{0, 0, 10, 10, 3}, {10, 0, 20, 10, 6, 0, 2}});
  std::vector<Integer> seen;
  ASSERT_EQ(CalculatePlan(plan(), [&seen](Integer p) { seen.push_back(p); }), 0);
  ASSERT_GE(seen.size(), 5u);
  // 35 and 70 for the two levels, then 80, 90, 100.
  const std::vector<Integer> tail(seen.end() - 5, seen.end());
  EXPECT_EQ(tail, (std::vector<Integer>{35, 70, 80, 90, 100}));
}

TEST_F(PlanCalculation, BodyOverTheCornerOfAnL) {
  // An L of a 20x10 and a 10x10 on its west half, and a 10x10 from (5, 5) over its inner corner.
  // The third body's overlap with the two before it is itself an L, 10x5 + 5x5 = 75, so it adds
  // 100 - 75 = 25: 200 + 100 + 25 = 325. The wall the first two share is no boundary of it.
  Build({{0, 0, 20, 10}, {0, 10, 10, 20}, {5, 5, 15, 15}});
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(plan().LevelResults(1).FloorArea, 325.0f, 1e-3);
  EXPECT_NEAR(R().RoofArea, 325.0f, 1e-3);
  EXPECT_NEAR(R().BaseArea, 325.0f, 1e-3);
  // Outline (0,0) (20,0) (20,10) (15,10) (15,15) (10,15) (10,20) (0,20): 20+10+5+5+5+5+10+20 = 80.
  EXPECT_NEAR(R().WallArea, 80.0f * 3, 1e-2);

  // The same with the corner body drawn first: it takes its 100, the L's long arm 200 - 50 and
  // its short arm 100 - 25; the arms' shared wall bounds no overlap with the first body.
  ResetGraphMenu();
  Build({{5, 5, 15, 15}, {0, 0, 20, 10}, {0, 10, 10, 20}});
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(plan().LevelResults(1).FloorArea, 325.0f, 1e-3);
  EXPECT_NEAR(R().BaseArea, 325.0f, 1e-3);
}

TEST_F(PlanCalculation, BodyOverTwoBodiesBackToBack) {
  // 5x6 at (16,19), 6x2 at (12,18), 4x6 at (19,13) below the first (back to back along y = 19),
  // and 4x4 at (20,17) over both of those. Shares: 30; 12 - 2 under the first; 24; and the last
  // 16 less its 1x2 under the first and 3x2 under the third: 8. Floor 30 + 10 + 24 + 8 = 72. The
  // wall the first and third share runs through the last one's overlap and bounds none of it.
  Build({{16, 19, 21, 25}, {12, 18, 18, 20}, {19, 13, 23, 19}, {20, 17, 24, 21}});
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(R().FloorArea, 72.0f, 1e-3);
  EXPECT_NEAR(R().RoofArea, 72.0f, 1e-3);
  EXPECT_NEAR(R().BaseArea, 72.0f, 1e-3);
}

TEST_F(PlanCalculation, AnyTwoBoxesCountTheirUnionOnce) {
  // Boxes of whole metres placed by a fixed sequence: the floor, roof and ground are the two
  // footprints less their overlap, (min of the right edges - max of the left) times the same in y.
  std::mt19937 pick(7);
  for (int t = 0; t < 60; ++t) {
    std::array<std::array<float, 4>, 2> box{};
    for (auto& b : box) {
      const float w = static_cast<float>(2 + pick() % 9), h = static_cast<float>(2 + pick() % 9);
      const float x = static_cast<float>(10 + pick() % 11), y = static_cast<float>(10 + pick() % 11);
      b = {x, y, x + w, y + h};
    }
    const float ox = std::fmax(0.0f, std::fmin(box[0][2], box[1][2]) - std::fmax(box[0][0], box[1][0]));
    const float oy = std::fmax(0.0f, std::fmin(box[0][3], box[1][3]) - std::fmax(box[0][1], box[1][1]));
    const float expected = (box[0][2] - box[0][0]) * (box[0][3] - box[0][1]) +
                           (box[1][2] - box[1][0]) * (box[1][3] - box[1][1]) - ox * oy;
    SCOPED_TRACE(::testing::Message() << "{" << box[0][0] << "," << box[0][1] << "," << box[0][2] << ","
                                      << box[0][3] << "} {" << box[1][0] << "," << box[1][1] << "," << box[1][2]
                                      << "," << box[1][3] << "}");
    ResetGraphMenu();
    Build({{box[0][0], box[0][1], box[0][2], box[0][3]}, {box[1][0], box[1][1], box[1][2], box[1][3]}});
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(R().FloorArea, expected, 1e-3);
    EXPECT_NEAR(R().RoofArea, expected, 1e-3);
    EXPECT_NEAR(R().BaseArea, expected, 1e-3);
  }
}

TEST_F(PlanCalculation, SixOverlappingBodiesCountTheirUnionOnce) {
  // Row by row of the metre grid (x ranges covered): y 11-15: 12-21, 4 x 9 = 36; y 15-16: 11-21,
  // 10; y 16-18: 10-21, 2 x 11 = 22; y 18-19: 10-21, 11; y 19-23: 10-13, 11-18 and 16-21 make 10-21,
  // 4 x 11 = 44; y 23-25: 11-21, 2 x 10 = 20; y 25-26: 16-21, 5. 36 + 10 + 22 + 11 + 44 + 20 + 5
  // = 148 m2.
  Build({{10, 16, 13, 23}, {12, 11, 20, 16}, {11, 18, 18, 25}, {17, 11, 21, 18}, {16, 18, 21, 26}, {11, 15, 18, 19}});
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(plan().LevelResults(1).FloorArea, 148.0f, 1e-3);
  EXPECT_NEAR(R().FloorArea, 148.0f, 1e-3);
  EXPECT_NEAR(R().RoofArea, 148.0f, 1e-3);
  EXPECT_NEAR(R().BaseArea, 148.0f, 1e-3);
}

TEST_F(PlanCalculation, AnyPlanOfUpToEightBoxesCountsItsUnionOnce) {
  // Boxes of whole metres placed by a fixed sequence; the union counted cell by cell on the
  // metre grid, which is exact for such boxes.
  std::mt19937 pick(11);
  for (int t = 0; t < 40; ++t) {
    const int n = 3 + static_cast<int>(pick() % 6);
    std::vector<Box> boxes;
    std::array<std::array<bool, 32>, 32> cell{};
    ::testing::Message plan;
    for (int k = 0; k < n; ++k) {
      const int w = 2 + static_cast<int>(pick() % 9), h = 2 + static_cast<int>(pick() % 9);
      const int x = 10 + static_cast<int>(pick() % 11), y = 10 + static_cast<int>(pick() % 11);
      boxes.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w), static_cast<float>(y + h)});
      for (int i = x; i < x + w; ++i)
        for (int j = y; j < y + h; ++j) cell[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
      plan << "{" << x << "," << y << "," << x + w << "," << y + h << "} ";
    }
    float expected = 0;
    for (const auto& column : cell)
      for (bool c : column) expected += c ? 1.0f : 0.0f;
    SCOPED_TRACE(plan);
    ResetGraphMenu();
    Build(boxes);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(R().FloorArea, expected, 1e-3);
    EXPECT_NEAR(R().RoofArea, expected, 1e-3);
    EXPECT_NEAR(R().BaseArea, expected, 1e-3);
  }
}

TEST_F(PlanCalculation, ABodyTurnedOverAnotherCountsTheirUnionOnce) {
  // A 10 x 10 square and the same square turned 45 degrees about its centre: the turned corners
  // lie 7.071 m from the centre, on the plan's 0.1 m grid 7.1 m. The first square takes its
  // 100 m2; the turned one covers all of it but the four corners beyond |x| + |y| = 7.1, each
  // a triangle of legs 10 - 7.1 = 2.9 (4.205 m2), and adds 100 - (100 - 16.82) = 16.82 m2:
  // 116.82 m2 (200 - 82.84 = 117.16 without the grid).
  Build({{0, 0, 10, 10}, {0, 0, 10, 10, 3, 0, 1, 45}});
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(R().FloorArea, 116.82f, 1e-2);
  EXPECT_NEAR(R().RoofArea, 116.82f, 1e-2);
  EXPECT_NEAR(R().BaseArea, 116.82f, 1e-2);
}

// ---- Steps ---------------------------------------------------------------------------------------

class PlanSteps : public PlanCalculation {
 protected:
  // Polygon p of the given plan points (by coordinates), entries 1..n.
  static Polynomclass& PolygonOf(Integer p, std::initializer_list<std::array<float, 2>> points) {
    Polynomclass& q = plan().Polynom(p);
    Integer k = 0;
    for (const auto& xy : points) q.Punkt(++k, AddPoint(xy[0], xy[1]));
    q.PunktNr(static_cast<Single>(k));
    return q;
  }
};

TEST_F(PlanSteps, LineIsInLineRemovesTheTurningPoint) {
  // P1 (0,0), P2 (10,0), P3 (5,0), P4 (5,5): at P2 the outline runs back along itself.
  Polynomclass& q = PolygonOf(1, {{0, 0}, {10, 0}, {5, 0}, {5, 5}});
  const Single p1 = q.Punkt(1), p3 = q.Punkt(3), p4 = q.Punkt(4);
  q.Punkt(0, p4);
  EXPECT_TRUE(LineIsInLine(plan(), 1));
  EXPECT_EQ(q.PunktNr(), 3.0f);
  EXPECT_EQ(q.Punkt(1), p4);
  EXPECT_EQ(q.Punkt(2), p1);
  EXPECT_EQ(q.Punkt(3), p3);

  // A rectangle with a point in the middle of a side: the outline goes straight on there.
  Polynomclass& r = PolygonOf(2, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {0, 5}});
  r.Punkt(0, r.Punkt(5));
  r.Punkt(6, r.Punkt(1));
  EXPECT_FALSE(LineIsInLine(plan(), 2));
  EXPECT_EQ(r.PunktNr(), 5.0f);

  plan().Polynom(3).PunktNr(1);
  EXPECT_FALSE(LineIsInLine(plan(), 3));
}

TEST_F(PlanSteps, LineIsNotCrossing) {
  Polynomclass& square = PolygonOf(1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  square.Punkt(0, square.Punkt(4));
  const Integer a = PointAt(0, 0), c = PointAt(10, 10), b = PointAt(10, 0);
  // The diagonal only touches the edges at its own ends; an edge itself is skipped.
  EXPECT_FALSE(LineIsNotCrossing(plan(), a, c, 1));
  EXPECT_FALSE(LineIsNotCrossing(plan(), a, b, 1));
  EXPECT_FALSE(LineIsNotCrossing(plan(), b, a, 1));
  // The other diagonal as an edge is crossed in the middle.
  Polynomclass& cross = PolygonOf(2, {{0, 10}, {10, 0}});
  cross.Punkt(0, cross.Punkt(2));
  EXPECT_TRUE(LineIsNotCrossing(plan(), a, c, 2));
  // A segment along an edge lies in it (code 1).
  const Integer mid = AddPoint(5, 0);
  EXPECT_TRUE(LineIsNotCrossing(plan(), mid, AddPoint(15, 0), 1));
  plan().Polynom(3).PunktNr(0);
  EXPECT_FALSE(LineIsNotCrossing(plan(), a, c, 3));
}

TEST_F(PlanSteps, PolygonAreas) {
  struct AreaCase {
    const char* name;
    std::initializer_list<std::array<float, 2>> points;
    Single area;
  };
  const AreaCase cases[] = {
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 6},                       // 4 * 3 / 2
      {"rectangle, start twice", {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}}, 50},
      // An L: 20x10 and 10x10 = 300; its reflex corner must not be cut as an ear.
      {"L", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 300},
      // A U, 30x20 less the 10x10 notch at the top middle: 500. The diagonal across the notch
      // crosses no edge, but its triangle lies outside.
      {"U", {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 500},
      {"two points", {{0, 0}, {4, 0}}, 0},
  };
  Integer p = 0;
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    PolygonOf(++p, c.points);
    EXPECT_NEAR(CalcAreaForPolygon(plan(), p), c.area, 1e-3);
    EXPECT_LE(plan().Polynom(p).PunktNr(), 3.0f);
  }
}

TEST_F(PlanSteps, PolygonColoursStepRound) {
  const Long order[] = {0xFF, 0xFF0000, 0xFF00, 0xC0C0C0, 0x404080, 0xFFFF00, 0xC0FFC0, 0};
  plan().PolygonColor = 0;
  for (Long expected : order) {
    DrawPolynom(plan(), 1);
    EXPECT_EQ(plan().PolygonColor, expected);
  }
  plan().PolygonColor = 0x123456;
  DrawPolynom(plan(), 1);
  EXPECT_EQ(plan().PolygonColor, 0x123456);
}

TEST_F(PlanSteps, MarkingOfTwoBodies) {
  // Apart: the outline marks all 8 lines, the overlap none and builds no polygon.
  Build({{0, 0, 10, 10}, {20, 0, 30, 10}});
  CalcHeights(plan());
  ASSERT_TRUE(SplitAllLines(plan()));
  EXPECT_EQ(plan().StreckNr, 8);
  SetInOrOutOnAllLinesSurr(plan(), 1, 1, 2, 2);
  Integer marked = 0;
  for (Integer i = 1; i <= plan().StreckNr; ++i) marked += plan().Streck(i).Used;
  EXPECT_EQ(marked, 8);
  plan().CubeOrder.at(1) = 1;
  plan().CubeOrder.at(2) = 2;
  SetInOrOutOnAllLines(plan(), 1, 1, 2, 2);
  marked = 0;
  for (Integer i = 1; i <= plan().StreckNr; ++i) marked += plan().Streck(i).Used;
  EXPECT_EQ(marked, 0);
  CreatePolygons(plan(), 1);
  EXPECT_EQ(plan().PolynomNr, 0);
  EXPECT_NEAR(CalcAreaForTwoCube(plan(), 1, 1, 2), 200.0f, 1e-3);

  // Crossing at a corner: each crossing splits both lines (8 + 4 pieces); the overlap is bounded
  // by the two pieces of each body inside the other: one polygon of 4 lines, area 5 x 5.
  ResetGraphMenu();
  Build({{0, 0, 10, 10}, {5, 5, 15, 15}});
  CalcHeights(plan());
  ASSERT_TRUE(SplitAllLines(plan()));
  EXPECT_EQ(plan().StreckNr, 12);
  plan().CubeOrder.at(1) = 1;
  plan().CubeOrder.at(2) = 2;
  SetInOrOutOnAllLines(plan(), 1, 1, 2, 2);
  marked = 0;
  for (Integer i = 1; i <= plan().StreckNr; ++i) marked += plan().Streck(i).Used;
  EXPECT_EQ(marked, 4);
  CreatePolygons(plan(), 1);
  ASSERT_EQ(plan().PolynomNr, 1);
  EXPECT_EQ(plan().Polynom(1).StreckNr(), 4.0f);
  EXPECT_NEAR(CalcAreaForPolygon(plan(), 1), 25.0f, 1e-3);

  // A body that does not span the level has none of its lines marked.
  doc().Cube(2).HeightRef(1, 0);
  SetInOrOutOnAllLinesSurr(plan(), 1, 1, 2, 2);
  for (Integer i = 1; i <= plan().StreckNr; ++i) {
    if (plan().Streck(i).MyBodyNr() == 2) {
      EXPECT_EQ(plan().Streck(i).Used, 0) << i;
    }
  }
  EXPECT_FALSE(TheCubeIsOne(plan(), 0, 1));
}

TEST_F(PlanSteps, LongSharedStretchIsSettledWhole) {
  // A 10x10 in the south-west corner of a 20x20; four 2x3 bodies outside split the shared south
  // and west edges into five pieces each, a shared stretch of ten coinciding lines. The corner
  // body adds nothing to the floor, the small ones their 6 each: 400 + 4 * 6 = 424.
  Build({{10, 10, 30, 30}, {10, 10, 20, 20}, {12, 7, 14, 10}, {16, 7, 18, 10}, {7, 12, 10, 14}, {7, 16, 10, 18}});
  ASSERT_EQ(Run(), 0);
  EXPECT_NEAR(R().FloorArea, 424.0f, 1e-3);
  EXPECT_NEAR(R().RoofArea, 424.0f, 1e-3);
  EXPECT_NEAR(R().BaseArea, 424.0f, 1e-3);
  // Outline: the 20x20's 80 less the 4 x 2 its small neighbours cover, and their 4 x (3 + 2 + 3).
  EXPECT_NEAR(R().WallArea, 104.0f * 3, 1e-2);
}

TEST_F(PlanSteps, HeightLevels) {
  Build({{0, 0, 10, 10, 3}, {20, 0, 30, 10, 6}, {40, 0, 50, 10, 3}});
  CalcHeights(plan());
  ASSERT_EQ(plan().HeigthNr, 2);
  EXPECT_EQ(plan().Heigth(1), 3.0f);
  EXPECT_EQ(plan().Heigth(2), 6.0f);
  EXPECT_EQ(doc().Cube(1).HeightRef(1), 1);
  EXPECT_EQ(doc().Cube(1).HeightRef(2), 0);
  EXPECT_EQ(doc().Cube(2).HeightRef(1), 1);
  EXPECT_EQ(doc().Cube(2).HeightRef(2), 1);
  EXPECT_EQ(doc().Cube(2).HeightRef(3), 0);

  // A body below the ground makes the lowest level; a later run without it starts from 0 again.
  doc().Cube(3).Baselevel = -3;
  doc().Cube(3).Height = 0;
  CalcHeights(plan());
  ASSERT_EQ(plan().HeigthNr, 3);
  EXPECT_EQ(plan().Heigth(0), -3.0f);
  EXPECT_EQ(doc().Cube(3).HeightRef(1), 1);
  EXPECT_EQ(doc().Cube(1).HeightRef(1), 0);
  doc().CubeNr = 2;
  CalcHeights(plan());
  EXPECT_EQ(plan().HeigthNr, 2);
  EXPECT_EQ(plan().Heigth(0), 0.0f);
}

TEST_F(PlanSteps, BodyWithItsTopBelowGroundIsPlacedToo) {
  // A 5x4 cellar from -3 to -1 alone: levels -3, -1 and the ground 0; it spans the first level
  // and takes its place in the order although its top is below 0.
  Build({{0, 0, 5, 4, -1, -3}});
  CalcHeights(plan());
  ASSERT_EQ(plan().HeigthNr, 2);
  EXPECT_EQ(plan().Heigth(0), -3.0f);
  EXPECT_EQ(plan().Heigth(1), -1.0f);
  plan().CubeOrder.at(1) = 0;
  CalcArea(plan(), 1);
  EXPECT_EQ(plan().CubeOrder.at(1), 1);
  EXPECT_NEAR(plan().LevelResults(1).FloorArea, 20.0f, 1e-4);
}

TEST_F(PlanSteps, ExposedStretches) {
  // Lines of one body on one level, direction 1 (seen from the north): M along y = 0 and test
  // lines in front of it.
  doc().CubeNr = 1;
  doc().Cube(1).HeightRef(1, 1);
  const auto line = [](float x1, float y1, float x2, float y2) {
    return plan().Fasade(plan().Fasade(0).Add(1, AddPoint(x1, y1), AddPoint(x2, y2))).Streck(1);
  };
  const Integer M = line(0, 0, 10, 0);
  const Integer T = line(2, 5, 6, 5);
  CalcProjcting(plan(), 1, 1);
  EXPECT_NEAR(plan().Streck(M).ExposedArea(1, 1), 6.0f, 1e-5);  // [0,2] and [6,10]
  EXPECT_NEAR(plan().Streck(T).ExposedArea(1, 1), 4.0f, 1e-5);  // M stands behind it

  line(1, 8, 3, 8);
  CalcProjcting(plan(), 1, 1);
  EXPECT_NEAR(plan().Streck(M).ExposedArea(1, 1), 5.0f, 1e-5);  // [0,1] and [6,10]
  line(3, 7, 5, 7);  // over a part already hidden
  CalcProjcting(plan(), 1, 1);
  EXPECT_NEAR(plan().Streck(M).ExposedArea(1, 1), 5.0f, 1e-5);

  // Behind M: nothing hidden. Wholly in front: code -1.
  Single s1 = -1, s2 = -1;
  const Integer behind = line(0, -5, 10, -5);
  EXPECT_EQ(GetShading(plan(), plan().Streck(M), plan().Streck(behind), 1, s1, s2), 0);
  EXPECT_EQ(s1, 0.0f);
  EXPECT_EQ(s2, 0.0f);
  const Integer wide = line(-1, 20, 11, 20);
  EXPECT_EQ(GetShading(plan(), plan().Streck(M), plan().Streck(wide), 1, s1, s2), -1);
  EXPECT_EQ(s1, 0.0f);
  EXPECT_EQ(s2, 10.0f);
  CalcProjcting(plan(), 1, 1);
  EXPECT_EQ(plan().Streck(M).ExposedArea(1, 1), 0.0f);
  // A line along y has its zero x extent; a body that does not reach the level gives 0.
  const Integer across = line(12, 0, 12, 10);
  CalcProjcting(plan(), 1, 1);
  EXPECT_EQ(plan().Streck(across).ExposedArea(1, 1), 0.0f);
  doc().Cube(1).HeightRef(1, 0);
  CalcProjcting(plan(), 1, 1);
  EXPECT_EQ(plan().Streck(wide).ExposedArea(1, 1), 0.0f);
}

TEST_F(PlanSteps, TwinLinesCountOnce) {
  // Two lines with the same end points: the first examined keeps its length, its twin gets 0.
  doc().CubeNr = 2;
  doc().Cube(1).HeightRef(1, 1);
  doc().Cube(2).HeightRef(1, 1);
  const Integer a = AddPoint(0, 0), b = AddPoint(10, 0);
  const Integer first = plan().Fasade(plan().Fasade(0).Add(1, a, b)).Streck(1);
  const Integer twin = plan().Fasade(plan().Fasade(0).Add(2, b, a)).Streck(1);
  CalcProjcting(plan(), 1, 1);
  EXPECT_NEAR(plan().Streck(first).ExposedArea(1, 1), 10.0f, 1e-5);
  EXPECT_EQ(plan().Streck(twin).ExposedArea(1, 1), 0.0f);
}

}  // namespace
}  // namespace qn7::test
