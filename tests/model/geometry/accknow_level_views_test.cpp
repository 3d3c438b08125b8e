// The approval dialog's drawings on a small hand plan: two levels (0-3 m and 3-6 m), level 1 the
// rectangle x 10..30, y 5..15 and level 2 the rectangle x 10..20, y 5..15, on a 4000 x 4000 twips
// picture. The twips positions below are worked out from the scale corners the views set.
#include "model/geometry/accknow_level_views.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace accknow_level_views_test {

struct Segment {
  double x1, y1, x2, y2;
};

std::vector<LineOp> LinesOf(const RecordingCanvas& c, Long colour) {
  std::vector<LineOp> found;
  for (const CanvasOp& op : c.Ops())
    if (const auto* line = std::get_if<LineOp>(&op); line != nullptr && line->pen.colour == colour) found.push_back(*line);
  return found;
}

// Outlines (no fill) or filled boxes in that pen colour.
std::vector<RectOp> BoxesOf(const RecordingCanvas& c, Long colour, bool filled) {
  std::vector<RectOp> found;
  for (const CanvasOp& op : c.Ops())
    if (const auto* box = std::get_if<RectOp>(&op);
        box != nullptr && box->pen.colour == colour && (box->brush.style == fill_style::Solid) == filled)
      found.push_back(*box);
  return found;
}

// Every expected segment is drawn once (either direction), and nothing else.
void ExpectSegments(const std::vector<LineOp>& lines, const std::vector<Segment>& expected) {
  ASSERT_EQ(lines.size(), expected.size());
  for (const Segment& s : expected) {
    int hits = 0;
    for (const LineOp& l : lines) {
      const auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
      if (near(l.from.x, s.x1) && near(l.from.y, s.y1) && near(l.to.x, s.x2) && near(l.to.y, s.y2)) ++hits;
    }
    EXPECT_EQ(hits, 1) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
  }
}

class AccknowLevelViewsTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ResetGraphMenu();
    ResetProjectArchFile();
    plan().HeigthNr = 2;
    plan().Heigth(0) = 0;
    plan().Heigth(1) = 3;
    plan().Heigth(2) = 6;
    Rectangle(1, 1, 10, 30);
    Rectangle(2, 5, 10, 20);
    Site(40, 40);
  }
  void TearDown() override {
    ResetGraphMenu();
    ResetProjectArchFile();
    StateTest::TearDown();
  }
  static PlanModel& plan() { return Graph_Menu(); }
  static void Site(Single w, Single l) {
    ProjectArchFile().Lot_Width = w;
    ProjectArchFile().Lot_Length = l;
  }
  // One run of four lines from `first` on: x0..x1 by y 5..15, counter-clockwise.
  static void Rectangle(Integer level, Integer first, Single x0, Single x1) {
    plan().PstrecknrX(level, 1) = 1;
    plan().PstrecknrX(level, 4) = first;
    plan().PstrecknrX(level, 5) = static_cast<Integer>(first + 3);
    const Single pts[5][2] = {{x0, 5}, {x1, 5}, {x1, 15}, {x0, 15}, {x0, 5}};
    for (Integer e = 0; e < 4; ++e) {
      plan().PStreckXToWrite()(level, first + e, 1) = pts[e][0];
      plan().PStreckXToWrite()(level, first + e, 2) = pts[e][1];
      plan().PStreckXToWrite()(level, first + e, 3) = pts[e + 1][0];
      plan().PStreckXToWrite()(level, first + e, 4) = pts[e + 1][1];
    }
  }
  AccknowLevelViews Views() const {
    AccknowLevelViews views;
    views.CopyTables(plan().PstrecknrX, plan().PStreckX());
    return views;
  }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  RecordingCanvas snitt{4000, 4000};
  RecordingCanvas side{4000, 4000};
};

TEST_F(AccknowLevelViewsTest, TheChosenLevelIsDrawnInBlackOverLevelOneInGreyAndAsItsExtentInTheSideView) {
  Views().DrawChosenLevel(snitt, side, plan(), 2);
  // Top view of the 40 x 40 site: x from 0.8, y from 40.8 down, 100 twips a metre:
  // twips x = (x - 0.8)·100, y = (40.8 - y)·100.
  ExpectSegments(LinesOf(snitt, kAccknowReferenceGrey),
                 {{920, 3580, 2920, 3580}, {2920, 3580, 2920, 2580}, {2920, 2580, 920, 2580}, {920, 2580, 920, 3580}});
  ExpectSegments(LinesOf(snitt, kColourBlack),
                 {{920, 3580, 1920, 3580}, {1920, 3580, 1920, 2580}, {1920, 2580, 920, 2580}, {920, 2580, 920, 3580}});
  const auto frame = BoxesOf(snitt, kColourWhite, false);
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].rect, (CanvasRect{0, 0, 4000, 4000}));  // the square site's box on the edges

  // Side view: H = 6 < W = 40, so S = 40: x from -0.8 over 41.6 m, y from 42.8 down over 43.6 m.
  // Ground line y = 42.8·4000/43.6 = 3926.61, three pixels wide.
  const auto ground = LinesOf(side, kColourBlack);
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_NEAR(ground[0].from.x, 0, 0.01);
  EXPECT_NEAR(ground[0].to.x, 4000, 0.01);
  EXPECT_NEAR(ground[0].from.y, 3926.61, 0.01);
  EXPECT_EQ(ground[0].pen.widthTwips, 45);
  // Level 2 once more with grey outlines, 3..6 m: y (42.8 - 6)·91.743 = 3376.15 to (42.8 - 3)·91.743
  // = 3651.38; its line x 10..20: (10.8)·96.154 = 1038.46 to 20.8·96.154 = 2000.
  const auto grey = BoxesOf(side, kAccknowReferenceGrey, false);
  ASSERT_EQ(grey.size(), 4u);
  bool bottomLine = false;
  for (const RectOp& b : grey) {
    EXPECT_NEAR(b.rect.top, 3376.15, 0.01);
    EXPECT_NEAR(b.rect.bottom, 3651.38, 0.01);
    if (std::abs(b.rect.left - 1038.46) < 0.01 && std::abs(b.rect.right - 2000) < 0.01) bottomLine = true;
  }
  EXPECT_TRUE(bottomLine);
  // Every level filled black (4 + 4), then the chosen one again (4); white outlines under the fills.
  EXPECT_EQ(BoxesOf(side, kColourBlack, true).size(), 12u);
  EXPECT_EQ(BoxesOf(side, kColourWhite, false).size(), 1u + 8u);
}

TEST_F(AccknowLevelViewsTest, TheTopViewScalesTheLongerSideOfTheSiteAcrossThePicture) {
  struct Case {
    Single w, l;
    double left, top, width, height;
    CanvasRect frame;
  };
  const Case cases[] = {
      // Square: (0.8, 40.8) to (40.8, 0.8).
      {40, 40, 0.8, 40.8, 40, -40, {0, 0, 4000, 4000}},
      // Wider, d = 20: (1, 10 + 30.6) to (51, -10); box (1, 30.6)-(51, 0.6) at 4000/50.6 twips a metre
      // in y: top 10·79.051 = 790.51, bottom 40·79.051 = 3162.06.
      {50, 30, 1, 40.6, 50, -50.6, {0, 790.51, 4000, 3162.06}},
      // Longer, d = 20: (0.6 - 10, 51) to (30.6 + 10, 1); 80 twips a metre: box x 10·80 .. 40·80.
      {30, 50, -9.4, 51, 50, -50, {800, 0, 3200, 4000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    Site(c.w, c.l);
    Views().DrawChosenLevel(snitt, side, plan(), 1);
    EXPECT_NEAR(snitt.ScaleLeft(), c.left, 1e-4);
    EXPECT_NEAR(snitt.ScaleTop(), c.top, 1e-4);
    EXPECT_NEAR(snitt.ScaleWidth(), c.width, 1e-4);
    EXPECT_NEAR(snitt.ScaleHeight(), c.height, 1e-4);
    const auto frame = BoxesOf(snitt, kColourWhite, false);
    ASSERT_EQ(frame.size(), 1u);  // the view was cleared first
    EXPECT_NEAR(frame[0].rect.left, c.frame.left, 0.01);
    EXPECT_NEAR(frame[0].rect.top, c.frame.top, 0.01);
    EXPECT_NEAR(frame[0].rect.right, c.frame.right, 0.01);
    EXPECT_NEAR(frame[0].rect.bottom, c.frame.bottom, 0.01);
  }
}

TEST_F(AccknowLevelViewsTest, TheSideViewTakesTheHeightAsItsScaleWhenTheBuildingIsHigherThanTheSiteIsWide) {
  struct Case {
    Single siteWidth, top;
    double s;
  };
  const Case cases[] = {{40, 6, 40}, {10, 20, 20}, {20, 20, 20}, {20, 19.5f, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.siteWidth);
    Site(c.siteWidth, 40);
    plan().Heigth(2) = c.top;
    Views().DrawChosenLevel(snitt, side, plan(), 1);
    // (-0.02 S, 1.07 S) to (1.02 S, -0.02 S).
    EXPECT_NEAR(side.ScaleLeft(), -0.02 * c.s, 1e-4);
    EXPECT_NEAR(side.ScaleTop(), 1.07 * c.s, 1e-4);
    EXPECT_NEAR(side.ScaleWidth(), 1.04 * c.s, 1e-4);
    EXPECT_NEAR(side.ScaleHeight(), -1.09 * c.s, 1e-4);
  }
}

TEST_F(AccknowLevelViewsTest, ALevelWithoutRunsDrawsNothingAndLineNumbersUpTo999AreDrawn) {
  plan().PstrecknrX(2, 1) = 0;
  plan().PstrecknrX(1, 4) = 998;
  plan().PstrecknrX(1, 5) = 999;
  plan().PStreckXToWrite()(1, 998, 1) = 10;
  plan().PStreckXToWrite()(1, 998, 2) = 5;
  plan().PStreckXToWrite()(1, 998, 3) = 30;
  plan().PStreckXToWrite()(1, 998, 4) = 5;
  plan().PStreckXToWrite()(1, 999, 1) = 30;
  plan().PStreckXToWrite()(1, 999, 2) = 5;
  plan().PStreckXToWrite()(1, 999, 3) = 30;
  plan().PStreckXToWrite()(1, 999, 4) = 15;
  Views().DrawChosenLevel(snitt, side, plan(), 2);
  ExpectSegments(LinesOf(snitt, kAccknowReferenceGrey), {{920, 3580, 2920, 3580}, {2920, 3580, 2920, 2580}});
  EXPECT_TRUE(LinesOf(snitt, kColourBlack).empty());
  EXPECT_TRUE(BoxesOf(side, kAccknowReferenceGrey, false).empty());
  EXPECT_EQ(BoxesOf(side, kColourBlack, true).size(), 2u);  // level 1's two lines only
}

TEST_F(AccknowLevelViewsTest, TheIntervalListRunsFromTheTopIntervalDownToLevelOne) {
  popt().Language().SetStrings(4007, "Från");
  popt().Language().SetStrings(4008, "till");
  plan().HeigthNr = 3;
  plan().Heigth(3) = 8.5f;
  EXPECT_EQ(AccknowIntervalEntries(plan()),
            (std::vector<std::string>{"Från 6 till 8.5 m", "Från 3 till 6 m", "Från 0 till 3 m"}));
  EXPECT_EQ(AccknowChosenLevel(3, 0), 3);
  EXPECT_EQ(AccknowChosenLevel(3, 2), 1);
  plan().HeigthNr = 0;
  EXPECT_TRUE(AccknowIntervalEntries(plan()).empty());
}

TEST_F(AccknowLevelViewsTest, TheOverviewFillsTheMiddleWithAFifthOfItsExtentFreeOnEachSide) {
  BoundedArray<Single> streck(0, 999, 1, 4);
  const Single extent[4] = {0, 0, 30, 10};  // minimum x, minimum y, maximum x, maximum y
  const Single lines[3][4] = {{0, 0, 30, 0}, {0, 10, 30, 10}, {5, 5, 6, 6}};
  for (Long j = 1; j <= 4; ++j) {
    streck(0, j) = extent[j - 1];
    for (Long i = 1; i <= 3; ++i) streck(i, j) = lines[i - 1][j - 1];
  }
  RecordingCanvas overview(4200, 1400);
  overview.Line(0, 0, 100, 100);  // erased by the overview
  DrawAccknowOverview(overview, 2, streck);
  // (-6, 12) to (36, -2): 42 by 14 units on 4200 by 1400 twips, 100 twips a unit.
  ExpectSegments(LinesOf(overview, kColourBlack), {{600, 1200, 3600, 1200}, {600, 200, 3600, 200}});
}

}  // namespace accknow_level_views_test
}  // namespace qn7
