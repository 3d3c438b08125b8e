// Selecting bodies on the site plan, picking one into the working values, resizing by its side
// handles, and moving, resizing and turning it with the mouse up to the release.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "model/geometry/site_plan_picking.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "site_plan_edit_support.h"

namespace qn7::test {
namespace site_plan_mouse_test {

struct XY {
  Single x, y;
};

void ExpectSlot(Long slot, XY want, const char* what, Single tolerance = 1e-3f) {
  EXPECT_NEAR(Graph_Menu().DrawX(slot), want.x, tolerance) << what << ", slot " << slot << " x";
  EXPECT_NEAR(Graph_Menu().DrawY(slot), want.y, tolerance) << what << ", slot " << slot << " y";
}

int EllipseCount(const RecordingCanvas& c) {
  int n = 0;
  for (const CanvasOp& op : c.Ops()) n += std::holds_alternative<EllipseOp>(op) ? 1 : 0;
  return n;
}

// ---- Selecting -----------------------------------------------------------------------------

// Body 1 at (20, 20) and body 2 at (28, 20), both 10 m square: their boxes (widened by the 1 m
// handle radius, 14..26 and 22..34 in x) overlap from 22 to 26.
class Selecting : public SitePlanEditTest {
 protected:
  void SetUp() override {
    SitePlanEditTest::SetUp();
    AddBody(20, 20, 10, 10);
    AddBody(28, 20, 10, 10);
    Build();
  }
};

struct PressCase {
  const char* what;
  Integer modeBefore, valdBefore;
  Integer button, shift;
  Single x, y;
  Integer vald, mode;
  bool menu, list;
};

TEST_F(Selecting, EachButtonAndModifierRule) {
  const PressCase cases[] = {
      {"left in the overlap: the lower number", 0, 0, 1, 0, 24, 20, 1, 5, false, false},
      {"left on the second body alone", 0, 0, 1, 0, 32, 20, 2, 5, false, false},
      {"left on empty ground", 0, 0, 1, 0, 60, 50, 0, 0, false, false},
      {"left beside the picked body lets it go", 5, 1, 1, 0, 60, 50, 0, 0, false, false},
      // (32, 20) is 12 m from body 1's centre, beyond its radius 7.07 + 1: a miss of body 1.
      {"left on another body while one is picked lets go", 5, 1, 1, 0, 32, 20, 0, 0, false, false},
      {"left on the picked body's centre keeps it", 5, 1, 1, 0, 20, 20, 1, 5, false, false},
      {"the menu's clearing press at (2000, 2000)", 5, 1, 1, 0, 2000, 2000, 0, 0, false, false},
      {"right on a body: picked, body menu", 0, 0, 2, 0, 32, 20, 2, 5, true, false},
      {"right on empty ground: the part list", 0, 0, 2, 0, 60, 50, 0, 0, false, true},
      {"right on empty ground while picked keeps the mode", 5, 1, 2, 0, 60, 50, 0, 5, false, true},
      // Centres 4.5 m and 3.5 m away.
      {"shift: the nearest centre", 0, 0, 1, 1, 24.5f, 20, 2, 5, true, false},
      // Both centres 4 m away.
      {"control and right button, a tie: the lower number", 0, 0, 2, 2, 24, 20, 1, 5, true, false},
      {"alt far from every body still picks the nearest", 5, 1, 1, 4, 90, 60, 2, 5, true, false},
      {"middle button: nothing", 0, 0, 4, 0, 20, 20, 0, 0, false, false},
  };
  for (const PressCase& c : cases) {
    plan().GraphicMode = c.modeBefore;
    plan().ValdFigur = c.valdBefore;
    plan().RotateStarted = 1;
    const SitePlanReply r = Down(c.x, c.y, c.button, c.shift);
    EXPECT_EQ(plan().ValdFigur, c.vald) << c.what;
    EXPECT_EQ(plan().GraphicMode, c.mode) << c.what;
    EXPECT_EQ(r.ShowPartMenu, c.menu) << c.what;
    EXPECT_EQ(r.ShowPartSelection, c.list) << c.what;
    if (c.menu) {
      EXPECT_EQ(r.MenuX, c.x) << c.what;
      EXPECT_EQ(r.MenuY, c.y) << c.what;
    }
    // Every press marks the project changed, hides the result window and the part list, and
    // records where it was.
    EXPECT_TRUE(r.Changed && r.HideResults && r.HidePartSelection) << c.what;
    EXPECT_EQ(plan().MouseDownX, c.x) << c.what;
    EXPECT_EQ(plan().MouseDownY, c.y) << c.what;
    EXPECT_EQ(plan().DrawX(-1), c.x) << c.what;
    EXPECT_EQ(plan().RotateStarted, 0) << c.what;
  }
}

TEST_F(Selecting, PressWithNothingPickedClearsTheMovementFlag) {
  plan().Moved = 1;
  Down(60, 50, 2);
  EXPECT_EQ(plan().Moved, 0);
}

TEST_F(Selecting, APickedBodyIsDrawnMarkedAndAMissDrawsNone) {
  Down(60, 50);
  EXPECT_EQ(EllipseCount(lot), 0);
  Down(20, 20);
  ASSERT_EQ(plan().ValdFigur, 1);
  // The turning ring, the centre, four corners (the body is not turned) and four mid-points.
  EXPECT_EQ(EllipseCount(lot), 10);
}

TEST_F(SitePlanEditTest, AModifierPressWithoutBodiesSelectsNothingAndShowsNoMenu) {
  const SitePlanReply r = Down(10, 10, 1, 1);
  EXPECT_EQ(plan().ValdFigur, 0);
  EXPECT_EQ(plan().GraphicMode, 0);
  EXPECT_FALSE(r.ShowPartMenu);
  EXPECT_FALSE(r.ShowPartSelection);
}

TEST_F(Selecting, PartListNamesEveryBody) {
  EXPECT_EQ(PartSelectionItems(plan()), (std::vector<std::string>{"1 Kropp 1", "2 Kropp 2"}));
  EXPECT_EQ(PartSelectionText(), popt().Language().Strings(4098));
}

// ---- Picking -------------------------------------------------------------------------------

struct PickCase {
  Single angle;
  XY slots[9];  // 0, corners 1..4, mid-points 11..14
  Single sector;
};

TEST_F(SitePlanEditTest, PickingCopiesTheBodyAndItsHandlePositions) {
  // A 10 m by 20 m body at (50, 30). Not turned: corners NW, NE, SE, SW; mid-points MittPunkt(1..4)
  // towards +y, -x, -y, +x. Turned 90 degrees clockwise, (x, y) relative to the centre goes to
  // (y, -x): NW (-5, 10) to (10, 5), the +y mid-point (0, 10) to (10, 0), and so on.
  const PickCase cases[] = {
      {0, {{50, 30}, {45, 40}, {55, 40}, {55, 20}, {45, 20}, {50, 40}, {45, 30}, {50, 20}, {55, 30}}, 1},
      {90, {{50, 30}, {60, 35}, {60, 25}, {40, 25}, {40, 35}, {60, 30}, {50, 35}, {40, 30}, {50, 25}}, 2},
  };
  const Long slots[9] = {0, 1, 2, 3, 4, 11, 12, 13, 14};
  for (const PickCase& c : cases) {
    ResetGraphMenu();
    ResetProjectArchFile();
    AddBody(50, 30, 10, 20, c.angle);
    Build();
    plan().RotateStarted = 1;
    EXPECT_EQ(PickUpCube(plan(), 1, 51, 31), 0);
    EXPECT_EQ(plan().PickedXL, 10);
    EXPECT_EQ(plan().PickedYL, 20);
    EXPECT_EQ(plan().PickedAngle, c.angle);
    EXPECT_EQ(plan().AngleSector, c.sector);
    EXPECT_EQ(plan().AngleStep, 1);
    EXPECT_EQ(plan().RotateStarted, 0);
    ExpectSlot(-1, {51, 31}, "pick point");
    for (int k = 0; k < 9; ++k) ExpectSlot(slots[k], c.slots[k], c.angle == 0 ? "at 0" : "at 90");
  }
}

TEST_F(SitePlanEditTest, AngleSectorAndStep) {
  struct Case {
    Single angle, sector;
    Integer step;
  };
  // sector = Int((a + 45) / 90) + 1 after bringing a into -45..315; r = a - (sector - 1) 90.
  const Case cases[] = {
      {100, 2, 1},  // r = 10
      {170, 3, 1},  // r = -10
      {40, 1, 3},   // r = 40
      {20, 1, 2},   // r = 20
      {330, 1, 1},  // -30: r = -30
      {-100, 4, 1}, // 260: r = -10
      {315, 1, 1},  // -45: r = -45
      {45, 2, 1},   // r = -45
      {-45, 1, 1},
  };
  for (const Case& c : cases) {
    plan().PickedAngle = c.angle;
    EXPECT_EQ(CalcAngleMode(plan()), 0);
    EXPECT_EQ(plan().AngleSector, c.sector) << c.angle;
    EXPECT_EQ(plan().AngleStep, c.step) << c.angle;
    EXPECT_EQ(plan().PickedAngle, c.angle);
  }
}

// ---- Resizing by a side handle ------------------------------------------------------------------

struct ResizeCase {
  const char* what;
  Single angle;
  Integer mode;
  Single dx, dy;
  Single xl, yl;
  Long moved[2];  // the two corners of the dragged side
  XY movedTo[2];
  Long still[2];  // the opposite corners
  XY centre;
};

TEST_F(SitePlanEditTest, ResizingByEachSideHandle) {
  // A 10 m square at (50, 30). Corners 1..4: at 0 (45, 35) (55, 35) (55, 25) (45, 25); at 90
  // (55, 35) (55, 25) (45, 25) (45, 35); at 180 (55, 25) (45, 25) (45, 35) (55, 35); at 270
  // (45, 25) (45, 35) (55, 35) (55, 25). The dragged side moves by the whole shift, the centre by
  // half of it, the other side stays; only the mouse component across the side counts.
  const ResizeCase cases[] = {
      {"11 at 0: +y side up 3", 0, 11, 4, 3, 10, 13, {1, 2}, {{45, 38}, {55, 38}}, {3, 4}, {50, 31.5f}},
      {"12 at 0: +x side east 2", 0, 12, 2, 5, 12, 10, {2, 3}, {{57, 35}, {57, 25}}, {1, 4}, {51, 30}},
      {"13 at 0: -y side up 12, length kept at 0.2", 0, 13, 1, 12, 10, 0.2f, {4, 3}, {{45, 37}, {55, 37}}, {1, 2},
       {50, 36}},
      {"14 at 0: -x side west 4", 0, 14, -4, 0, 14, 10, {4, 1}, {{41, 25}, {41, 35}}, {2, 3}, {48, 30}},
      {"11 at 90: the east side east 3", 90, 11, 3, 1, 10, 13, {1, 2}, {{58, 35}, {58, 25}}, {3, 4}, {51.5f, 30}},
      {"12 at 180: the west side west 2", 180, 12, -2, 0, 12, 10, {2, 3}, {{43, 25}, {43, 35}}, {1, 4}, {49, 30}},
      {"13 at 270: the east side east 2", 270, 13, 2, 0, 10, 12, {4, 3}, {{57, 25}, {57, 35}}, {1, 2}, {51, 30}},
  };
  for (const ResizeCase& c : cases) {
    ResetGraphMenu();
    ResetProjectArchFile();
    CubeClass& body = AddBody(50, 30, 10, 10, c.angle);
    Build();
    PickUpCube(plan(), 1, 50, 30);
    const XY still[2] = {{plan().DrawX(c.still[0]), plan().DrawY(c.still[0])},
                         {plan().DrawX(c.still[1]), plan().DrawY(c.still[1])}};
    plan().MouseDownX = 50;
    plan().MouseDownY = 30;
    ChangeSizePickedFigure(plan(), c.mode, body, 50 + c.dx, 30 + c.dy, plan().PickedAngle);
    EXPECT_NEAR(plan().PickedXL, c.xl, 1e-4) << c.what;
    EXPECT_NEAR(plan().PickedYL, c.yl, 1e-4) << c.what;
    for (int k = 0; k < 2; ++k) {
      ExpectSlot(c.moved[k], c.movedTo[k], c.what);
      ExpectSlot(c.still[k], still[k], c.what);
    }
    ExpectSlot(0, c.centre, c.what);
    EXPECT_EQ(plan().LastChangeX, 50 + c.dx) << c.what;
    EXPECT_EQ(plan().LastChangeY, 30 + c.dy) << c.what;
    // The body keeps its values until the release.
    EXPECT_EQ(body.XL, 10) << c.what;
    EXPECT_EQ(body.YL, 10) << c.what;
  }
}

TEST_F(SitePlanEditTest, ResizingBringsTheAngleIntoRangeAndUsesItsQuarter) {
  struct Case {
    Single angleIn, angleOut;
    Single dx, dy;
    Single yl;  // handle 11: quarter 1 YL + dy, 2 YL + dx, 3 YL - dy, 4 YL - dx
  };
  const Case cases[] = {
      {330, -30, 5, 2, 12},   // quarter 1
      {-100, 260, 2, 5, 8},   // quarter 4
      {315, 315, 2, 5, 8},    // quarter 4
      {45, 45, 5, 2, 12},     // quarter 1
      {135, 135, 2, 5, 12},   // quarter 2
      {200, 200, 5, 2, 8},    // quarter 3
      {-45, -45, 5, 2, 12},   // quarter 1
  };
  CubeClass& body = AddBody(50, 30, 10, 10);
  Build();
  for (const Case& c : cases) {
    PickUpCube(plan(), 1, 50, 30);
    plan().MouseDownX = 50;
    plan().MouseDownY = 30;
    Single angle = c.angleIn;
    ChangeSizePickedFigure(plan(), 11, body, 50 + c.dx, 30 + c.dy, angle);
    EXPECT_EQ(angle, c.angleOut) << c.angleIn;
    EXPECT_NEAR(plan().PickedYL, c.yl, 1e-4) << c.angleIn;
  }
}

TEST_F(SitePlanEditTest, AnotherHandleOnlyRecordsThePosition) {
  CubeClass& body = AddBody(50, 30, 10, 10);
  Build();
  PickUpCube(plan(), 1, 50, 30);
  plan().MouseDownX = 50;
  plan().MouseDownY = 30;
  Single angle = 400;
  ChangeSizePickedFigure(plan(), 5, body, 53, 34, angle);
  EXPECT_EQ(angle, 40);
  EXPECT_EQ(plan().LastChangeX, 53);
  EXPECT_EQ(plan().LastChangeY, 34);
  EXPECT_EQ(plan().PickedXL, 10);
  EXPECT_EQ(plan().PickedYL, 10);
  ExpectSlot(0, {50, 30}, "centre");
  ExpectSlot(1, {45, 35}, "corner 1");
}

TEST_F(SitePlanEditTest, WorkingShapeAboutTheWorkingCentre) {
  AddBody(50, 30, 10, 20);
  Build();
  PickUpCube(plan(), 1, 50, 30);
  plan().DrawX(0) = 70;
  plan().DrawY(0) = 40;
  plan().PickedAngle = 90;
  EXPECT_EQ(CalcMyCube(plan()), 0);
  // As the body turned 90 degrees in the picking test, about (70, 40) instead of (50, 30).
  const XY want[8] = {{80, 45}, {80, 35}, {60, 35}, {60, 45}, {80, 40}, {70, 45}, {60, 40}, {70, 35}};
  const Long slots[8] = {1, 2, 3, 4, 11, 12, 13, 14};
  for (int k = 0; k < 8; ++k) ExpectSlot(slots[k], want[k], "working shape");
}

// ---- Mouse editing ---------------------------------------------------------------------------

// One 10 m square at (50, 30), picked by a press and a release without movement; the pointer
// then shows the handle under it.
class MouseEditing : public SitePlanEditTest {
 protected:
  void SetUp() override {
    SitePlanEditTest::SetUp();
    AddBody(50, 30, 10, 10);
    Build();
    Down(50, 30);
    const SitePlanReply r = Up(50, 30);
    ASSERT_EQ(plan().ValdFigur, 1);
    ASSERT_EQ(plan().GraphicMode, 5);
    ASSERT_FALSE(r.Changed);  // a release without movement keeps the pick
  }
};

TEST_F(MouseEditing, MovingByTheCentreHandle) {
  EXPECT_EQ(Move(50, 30).MousePointer, kPointerMove);
  EXPECT_EQ(plan().ValdFigurControl, 5);
  Down(50, 30);
  ASSERT_EQ(plan().ValdFigur, 1);
  Move(51, 31, 1);
  Move(53, 34, 1);
  // Travel (1, 1) then (2, 3): every working point has moved by (3, 4).
  ExpectSlot(0, {53, 34}, "centre");
  ExpectSlot(1, {48, 39}, "corner 1");
  ExpectSlot(3, {58, 29}, "corner 3");
  ExpectSlot(13, {53, 29}, "mid-point 13");
  EXPECT_EQ(plan().Moved, 1);
  EXPECT_EQ(plan().NotFigur, 0);
  EXPECT_EQ(Body(1).Xo, 50);  // the body changes only on release

  // The working outline is drawn in black from corner to corner.
  bool outline = false;
  for (const CanvasOp& op : lot.Ops()) {
    if (const auto* l = std::get_if<LineOp>(&op)) {
      outline = outline || (l->pen.mode == draw_mode::Blackness &&
                            l->from == CanvasPoint{lot.ToTwipsX(48), lot.ToTwipsY(39)} &&
                            l->to == CanvasPoint{lot.ToTwipsX(58), lot.ToTwipsY(39)});
    }
  }
  EXPECT_TRUE(outline);

  const SitePlanReply r = Up(53, 34);
  EXPECT_TRUE(r.Changed);
  EXPECT_NEAR(Body(1).Xo, 53, 1e-4);
  EXPECT_NEAR(Body(1).Yo, 34, 1e-4);
  EXPECT_EQ(Body(1).XL, 10);
  EXPECT_EQ(Body(1).YL, 10);
  EXPECT_EQ(Body(1).Angle, 0);
  EXPECT_EQ(plan().ValdFigur, 0);
  EXPECT_EQ(plan().GraphicMode, 5);
  EXPECT_EQ(plan().Moved, 0);
  // The plan follows the body.
  EXPECT_NEAR(plan().Punkt(Body(1).CenterPunkt).x, 53, 1e-4);
  EXPECT_NEAR(plan().Punkt(Body(1).Corner(1)).Y, 39, 1e-4);

  // With no body picked after the drag, the next press only ends the mode; a further one picks.
  Down(53, 34);
  EXPECT_EQ(plan().GraphicMode, 0);
  EXPECT_EQ(plan().ValdFigur, 0);
  Down(53, 34);
  EXPECT_EQ(plan().ValdFigur, 1);
}

TEST_F(MouseEditing, ADragFromInsideMovesByTheMousesTravel) {
  // (47, 27) lies 4.2 m from the centre, more than 1 m from every mid-point and inside the
  // body's box shrunk by the handle radius (46..54): the inside code, default pointer.
  EXPECT_EQ(Move(47, 27).MousePointer, kPointerDefault);
  EXPECT_EQ(plan().ValdFigurControl, -1);
  Down(47, 27);
  Move(48, 28, 1);
  Move(49, 26, 1);
  Up(49, 26);
  // Travel (2, -1).
  EXPECT_NEAR(Body(1).Xo, 52, 1e-4);
  EXPECT_NEAR(Body(1).Yo, 29, 1e-4);
  EXPECT_EQ(Body(1).XL, 10);
  EXPECT_EQ(Body(1).YL, 10);
}

TEST_F(MouseEditing, ResizingIsPacedAndLosesNoMovement) {
  EXPECT_EQ(Move(50, 35).MousePointer, kPointerNorthSouth);  // the +y mid-point, sector 1
  EXPECT_EQ(plan().ValdFigurControl, 11);
  Down(50, 35);
  SitePlanReply r = Move(50, 36, 1);
  EXPECT_TRUE(r.StartGraphTimer);
  EXPECT_EQ(plan().WaitFlag, 1);
  EXPECT_NEAR(plan().PickedYL, 11, 1e-4);

  // While the timer runs a step is dropped whole.
  r = Move(50, 38, 1);
  EXPECT_FALSE(r.StartGraphTimer);
  EXPECT_NEAR(plan().PickedYL, 11, 1e-4);
  EXPECT_EQ(plan().DrawY(-1), 36);

  // The timer fired: the next step is measured from the press, 3.04 m.
  plan().WaitFlag = 0;
  r = Move(50, 38.04f, 1);
  EXPECT_TRUE(r.StartGraphTimer);
  EXPECT_NEAR(plan().PickedYL, 13.04, 1e-4);
  ExpectSlot(0, {50, 31.52f}, "centre");

  // Written back to 0.1 m: the south side stays at 25.
  Up(50, 38.04f);
  EXPECT_NEAR(Body(1).YL, 13, 1e-4);
  EXPECT_NEAR(Body(1).Yo, 31.5, 1e-4);
  EXPECT_NEAR(Body(1).Xo, 50, 1e-4);
  EXPECT_EQ(Body(1).XL, 10);
}

TEST_F(MouseEditing, TurningByTheMouse) {
  // 7 m from the centre at 30 degrees: outside the shrunk box, within radius 7.07 + 1.
  Single x = 0, y = 0;
  Polar(50, 30, 30, 7, x, y);
  EXPECT_EQ(Move(x, y).MousePointer, kPointerNoDrop);
  EXPECT_EQ(plan().ValdFigurControl, 25);
  Down(x, y);
  ASSERT_EQ(plan().ValdFigur, 1);

  // The first event only records where the turn began (pointer angle reversed: -30).
  Move(x, y, 1);
  EXPECT_EQ(plan().RotateStarted, 1);
  EXPECT_NEAR(plan().RotateStartPointerAngle, -30, 1e-3);
  EXPECT_EQ(plan().PickedAngle, 0);

  // At 40.4 degrees: 0 + Int(-40.4 + 30) = -11, about the unchanged working centre.
  Polar(50, 30, 40.4, 7, x, y);
  Move(x, y, 1);
  EXPECT_EQ(plan().PickedAngle, -11);
  EXPECT_EQ(plan().AngleSector, 1);
  ExpectSlot(0, {50, 30}, "centre");
  // Corner 1 (-5, 5) turned 11 degrees counter-clockwise: (-5 cos 11 - 5 sin 11, -5 sin 11 +
  // 5 cos 11) = (-5.862, 3.954), to 0.1 m: (44.1, 34.0).
  ExpectSlot(1, {44.1f, 34.0f}, "corner 1", 1e-3f);

  // At 19.6 degrees: 0 + Int(-19.6 + 30) = 10.
  Polar(50, 30, 19.6, 7, x, y);
  Move(x, y, 1);
  EXPECT_EQ(plan().PickedAngle, 10);

  Up(x, y);
  EXPECT_EQ(Body(1).Angle, 10);
  EXPECT_NEAR(Body(1).Xo, 50, 1e-4);
  EXPECT_NEAR(Body(1).Yo, 30, 1e-4);
  EXPECT_EQ(Body(1).XL, 10);
}

TEST_F(MouseEditing, AResetForgetsATurnBegun) {
  plan().RotatePointerAngle = 12;
  plan().RotateStartPointerAngle = -30;
  plan().RotateStarted = 1;
  plan().TurnStartAngle = 5;
  plan().reset();
  EXPECT_EQ(plan().RotatePointerAngle, 0);
  EXPECT_EQ(plan().RotateStartPointerAngle, 0);
  EXPECT_EQ(plan().RotateStarted, 0);
  EXPECT_EQ(plan().TurnStartAngle, 0);
}

TEST_F(MouseEditing, ReleaseSnapsTheWorkingValues) {
  plan().DrawX(0) = 50.06f;
  plan().DrawY(0) = 29.94f;
  plan().PickedXL = 10.04f;
  plan().PickedYL = 9.96f;
  plan().PickedAngle = 12.6f;
  plan().Moved = 1;
  EXPECT_TRUE(Up(50, 30).Changed);
  EXPECT_NEAR(Body(1).Xo, 50.1, 1e-4);
  EXPECT_NEAR(Body(1).Yo, 29.9, 1e-4);
  EXPECT_NEAR(Body(1).XL, 10, 1e-4);
  EXPECT_NEAR(Body(1).YL, 10, 1e-4);
  EXPECT_EQ(Body(1).Angle, 13);
}

TEST_F(MouseEditing, ReleaseWithNothingPickedOnlyClearsTheMovementFlag) {
  plan().GraphicMode = 0;
  plan().DrawX(0) = 70;
  plan().Moved = 1;
  EXPECT_FALSE(Up(70, 30).Changed);
  EXPECT_EQ(plan().Moved, 0);
  EXPECT_EQ(Body(1).Xo, 50);
  EXPECT_EQ(plan().GraphicMode, 0);
}

TEST_F(MouseEditing, OtherButtonsAndNoPickChangeNothing) {
  plan().Moved = 0;
  const SitePlanReply r = Move(55, 30, 2);
  EXPECT_EQ(r.MousePointer, -1);
  EXPECT_EQ(plan().Moved, 0);

  // A left drag with no body picked only marks the movement.
  plan().ValdFigur = 0;
  Move(60, 40, 1);
  EXPECT_EQ(plan().Moved, 1);
  ExpectSlot(0, {50, 30}, "centre");

  // With no body picked no handle is under the pointer.
  EXPECT_EQ(Move(50, 30).MousePointer, kPointerDefault);
  EXPECT_EQ(plan().ValdFigurControl, 0);
}

TEST_F(SitePlanEditTest, PointerOverHandleByHandleAndSector) {
  PlanModel& p = plan();
  struct Case {
    Integer code;
    Integer pointer[4];  // sectors 1..4
  };
  const Case cases[] = {
      {5, {15, 15, 15, 15}}, {11, {7, 9, 7, 9}}, {12, {9, 7, 9, 7}}, {13, {7, 9, 7, 9}},
      {14, {9, 7, 9, 7}},    {25, {12, 12, 12, 12}}, {0, {-1, -1, -1, -1}}, {-1, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    for (int s = 1; s <= 4; ++s) {
      p.AngleSector = static_cast<Single>(s);
      EXPECT_EQ(SelectCubeControl(p, c.code), c.pointer[s - 1]) << c.code << " sector " << s;
    }
  }
  p.AngleSector = 0;
  EXPECT_EQ(SelectCubeControl(p, 11), -1);
  EXPECT_EQ(SelectCubeControl(p, 5), 15);
}

TEST_F(SitePlanEditTest, SideOneHandleOfABodyInSectorTwoShowsWestEast) {
  AddBody(50, 30, 10, 10, 90);
  Build();
  Down(50, 30);
  Up(50, 30);
  // At 90 degrees MittPunkt(1) lies east of the centre, at (55, 30).
  EXPECT_EQ(Move(55, 30).MousePointer, kPointerWestEast);
  EXPECT_EQ(plan().ValdFigurControl, 11);
}

TEST_F(SitePlanEditTest, BodyMenuGoesOncePointerIsBeyondTwentyUnits) {
  // Left 100, top 50, 30 wide, 20 high: it stays for x 80..150 and y 10..70.
  const PartMenuPlace menu{100, 50, 30, 20};
  struct Case {
    Single x, y;
    bool hide;
  };
  const Case cases[] = {{80, 10, false},  {150, 70, false},  {115, 40, false},  {79.9f, 40, true},
                        {150.1f, 40, true}, {115, 70.1f, true}, {115, 9.9f, true}};
  for (const Case& c : cases) EXPECT_EQ(Move(c.x, c.y, 0, &menu).HidePartMenu, c.hide) << c.x << ", " << c.y;
  EXPECT_FALSE(Move(500, 500).HidePartMenu);  // no menu shown
}

}  // namespace site_plan_mouse_test
}  // namespace qn7::test
