// The construction summary's section picture: storey heights, the ground, the roofs and the
// limits of the storey boxes, against figures worked out by hand.
#include "model/envelope/storey_section_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The colour is the key by which the tests find a part of the picture: Lines and Boxes compare it
// exactly. White and black come from the shared colour constants instead.
constexpr Long kEarth = 0x404080;
constexpr Long kWall = 0xFF0000;
constexpr Long kStorey = 0x0000FF;
constexpr Long kWindow = 0x00FFFF;
constexpr Long kRoof = 0x00FF00;

struct Segment {
  double x1, y1, x2, y2;
};

// Picture units with y growing upwards, so bottom is the smaller number: the ground runs from 0 up
// to 200.
struct FilledBox {
  Long colour;
  double left, bottom, right, top;
};

class StoreySectionPicture : public test::StateTest {
 protected:
  // 1000 x 1000 twips: one twip a picture unit.
  RecordingCanvas husbild{1000, 1000};

  // Sets both storey boxes before drawing. The picture may rewrite them, so a test that reads
  // boxes after Draw sees the limited texts, not the ones it passed in.
  void Draw(const std::string& above, const std::string& below, bool vind = false) {
    boxes.floor_ov = above;
    boxes.floor_un = below;
    DrawBuildingPicture(husbild, boxes, vind);
  }

  // The lines of one colour in picture units, in drawing order.
  std::vector<Segment> Lines(Long colour) const {
    // The pen's from and to are kept as drawn, so an expected segment must have its ends in the
    // drawing direction, not just the same two points.
    std::vector<Segment> out;
    for (const CanvasOp& op : husbild.Ops())
      if (const auto* line = std::get_if<LineOp>(&op); line && line->pen.colour == colour)
        out.push_back({husbild.FromTwipsX(line->from.x), husbild.FromTwipsY(line->from.y),
                       husbild.FromTwipsX(line->to.x), husbild.FromTwipsY(line->to.y)});
    return out;
  }

  // Solid rectangles only, in drawing order. A later box covers an earlier one, so the index tells
  // what lies on top.
  std::vector<FilledBox> Boxes() const {
    std::vector<FilledBox> out;
    for (const CanvasOp& op : husbild.Ops())
      if (const auto* box = std::get_if<RectOp>(&op); box && box->brush.style == fill_style::Solid)
        out.push_back({box->brush.colour, husbild.FromTwipsX(box->rect.left), husbild.FromTwipsY(box->rect.bottom),
                       husbild.FromTwipsX(box->rect.right), husbild.FromTwipsY(box->rect.top)});
    return out;
  }

  // Heights of the horizontal lines of a colour.
  std::vector<double> Levels(Long colour) const {
    std::vector<double> out;
    // Keeps floors and drops walls and slopes. Exact comparison works because both ends of a level
    // line convert from the same twips height.
    for (const Segment& s : Lines(colour))
      if (s.y1 == s.y2) out.push_back(s.y1);
    return out;
  }

  static void ExpectSegments(const std::vector<Segment>& actual, const std::vector<Segment>& expected,
                             const char* what) {
    // A fatal assertion leaves only this helper. It stops the loop from indexing past a shorter
    // list, while the calling test goes on to its next check.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(actual[i].x1, expected[i].x1, 1e-9) << what << " " << i;
      EXPECT_NEAR(actual[i].y1, expected[i].y1, 1e-9) << what << " " << i;
      EXPECT_NEAR(actual[i].x2, expected[i].x2, 1e-9) << what << " " << i;
      EXPECT_NEAR(actual[i].y2, expected[i].y2, 1e-9) << what << " " << i;
    }
  }

  static void ExpectLevels(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " " << i;
  }

  // Width of the first line drawn, standing for the whole picture; 0 when no line was drawn.
  double PenWidthTwips() const {
    for (const CanvasOp& op : husbild.Ops())
      if (const auto* line = std::get_if<LineOp>(&op)) return line->pen.widthTwips;
    return 0;
  }

  // Input and output of the drawing: the storey counts as typed text, written back when a limit
  // changes them.
  StoreySectionBoxes boxes;
};

TEST_F(StoreySectionPicture, TwoStoreysAboveNoneBelowWithAPitchedRoof) {
  Draw("2", "0");
  // y0 210, top 2 x 200 + 210 = 610, step 400 / 2 = 200; ridge 610 + 0.75 x 200 = 760.
  const std::vector<FilledBox> filled = Boxes();
  ASSERT_EQ(filled.size(), 2u);
  EXPECT_EQ(filled[0].colour, kColourWhite);
  EXPECT_EQ(filled[1].colour, kEarth);
  EXPECT_NEAR(filled[1].left, 0, 1e-9);
  EXPECT_NEAR(filled[1].bottom, 0, 1e-9);
  EXPECT_NEAR(filled[1].right, 1000, 1e-9);
  // The ground ends at 200, 10 units under the lowest floor at 210.
  EXPECT_NEAR(filled[1].top, 200, 1e-9);
  ExpectSegments(Lines(kStorey), {{200, 210, 800, 210}, {200, 410, 800, 410}}, "storeys");
  ExpectSegments(Lines(kWall), {{800, 210, 800, 610}, {200, 610, 200, 210}}, "walls");
  // Window marks from half to eight tenths of each storey: 210 + 100 .. 210 + 160, 410 + ...
  ExpectSegments(Lines(kWindow),
                 {{200, 310, 200, 370}, {800, 310, 800, 370}, {200, 510, 200, 570}, {800, 510, 800, 570}},
                 "windows");
  // The flat line at 610 has the roof's colour, which is why the storey colour has two lines and
  // not three. The eaves reach 100 units outside the walls at 200 and 800, and the ridge stands
  // midway at 500.
  ExpectSegments(Lines(kRoof), {{200, 610, 800, 610}, {900, 610, 500, 760}, {500, 760, 100, 610}}, "roof");
  EXPECT_TRUE(Lines(kColourBlack).empty());
  EXPECT_EQ(PenWidthTwips(), 30);  // 2 pixels of 15 twips
}

TEST_F(StoreySectionPicture, ThreeAboveOneBelowIsLimitedAtTheTopAndHasAnAttic) {
  Draw("3", "1", true);
  // y0 100, top 4 x 200 + 100 = 900 limited to 750, step 650 / 4 = 162.5.
  const std::vector<FilledBox> filled = Boxes();
  ASSERT_EQ(filled.size(), 3u);
  EXPECT_EQ(filled[1].colour, kEarth);
  // With a basement the ground rises half a storey above the lowest floor: 100 + 81.25.
  EXPECT_NEAR(filled[1].top, 181.25, 1e-9);  // (1 - 0.5) x 162.5 + 100
  // Drawn after the ground, this white box clears the earth between the walls, so soil remains
  // only to the left of 200 and to the right of 800.
  EXPECT_EQ(filled[2].colour, kColourWhite);
  EXPECT_NEAR(filled[2].left, 200, 1e-9);
  EXPECT_NEAR(filled[2].bottom, 100, 1e-9);
  EXPECT_NEAR(filled[2].right, 800, 1e-9);
  EXPECT_NEAR(filled[2].top, 1000, 1e-9);
  // One basement storey gives two black lines, its floor and its ceiling. The ceiling at 262.5 is
  // drawn in the storey colour as well, as the first level below.
  ExpectSegments(Lines(kColourBlack), {{200, 100, 800, 100}, {200, 262.5, 800, 262.5}}, "basement floors");
  // Storeys 1..3 at 262.5, 425, 587.5, and the attic's floor at the top.
  ExpectLevels(Levels(kStorey), {262.5, 425, 587.5, 750}, "storeys");
  ExpectSegments(Lines(kWall), {{800, 100, 800, 750}, {200, 750, 200, 100}}, "walls");
  // Attic: top + step 912.5, top + step / 2 831.25, ridge top + 1.9 step 1058.75.
  ExpectSegments(Lines(kRoof),
                 {{600, 912.5, 400, 912.5},
                  {700, 912.5, 500, 1058.75},
                  {300, 912.5, 500, 1058.75},
                  {900, 750, 700, 831.25},
                  {300, 831.25, 100, 750}},
                 "roof");
  const std::vector<Segment> windows = Lines(kWindow);
  ASSERT_EQ(windows.size(), 8u);  // three storeys of two, and the attic's two
  // Attic windows fill the upper half of their storey, from 0.5 to 1.0 step over the top, where
  // ordinary ones stop at 0.8.
  ExpectSegments({windows[6], windows[7]}, {{700, 831.25, 700, 912.5}, {300, 831.25, 300, 912.5}}, "attic windows");
}

TEST_F(StoreySectionPicture, ManyStoreysDrawThinner) {
  Draw("12", "0");
  // top 12 x 200 + 210 limited to 750, step 540 / 12 = 45.
  const std::vector<double> levels = Levels(kStorey);
  ASSERT_EQ(levels.size(), 12u);
  EXPECT_NEAR(levels[1] - levels[0], 45, 1e-9);
  // The twelfth floor is at 705, one step of 45 below the limited top at 750.
  EXPECT_NEAR(levels[11], 210 + 11 * 45, 1e-9);
  // One pixel of 15 twips, against two pixels for the two-storey house.
  EXPECT_EQ(PenWidthTwips(), 15);
  ExpectSegments(Lines(kWall), {{800, 210, 800, 750}, {200, 750, 200, 210}}, "walls");
}

// Two kinds of limit. Too low a count is corrected in the box itself: above to at least 1, below
// to at least 0. Too high a count leaves the text alone and caps only what is drawn, at 25 storeys
// above and 5 below. "1,5" rounds to 2 storeys yet keeps its text.
TEST_F(StoreySectionPicture, TheLimitsRewriteTheBoxesBelowAndOnlyDrawAbove) {
  struct Case {
    const char* above;
    const char* below;
    const char* aboveAfter;
    const char* belowAfter;
    std::size_t storeys;      // storey lines drawn
    std::size_t basementLines;  // black lines drawn
  };
  const Case cases[] = {
      {"0", "0", "1", "0", 1, 0},
      {"0,5", "0", "1", "0", 1, 0},  // a half rounds to the even 0
      {"1,5", "0", "1,5", "0", 2, 0},
      {"2", "-2", "2", "0", 2, 0},
      {"40", "0", "40", "0", 25, 0},
      {"1e9", "0", "1e9", "0", 25, 0},
      {"2", "9", "2", "9", 2, 6},  // five basement storeys: floors 0..5
      {"2", "2", "2", "2", 2, 3},
  };
  for (const Case& c : cases) {
    // The cases share one canvas and one set of boxes. The line counts hold per case because each
    // drawing replaces the last.
    Draw(c.above, c.below);
    EXPECT_EQ(boxes.floor_ov, c.aboveAfter) << c.above << " " << c.below;
    EXPECT_EQ(boxes.floor_un, c.belowAfter) << c.above << " " << c.below;
    EXPECT_EQ(Lines(kStorey).size(), c.storeys) << c.above << " " << c.below;
    EXPECT_EQ(Lines(kColourBlack).size(), c.basementLines) << c.above << " " << c.below;
  }
}

// The choice between plain ground and basement follows the rounded count, not the text: "0,4" is
// above zero, so it stays in the box, but it rounds to 0 and gives the same ground and floors as
// "0".
TEST_F(StoreySectionPicture, ABasementCountThatRoundsToNoneDrawsThePlainGround) {
  Draw("2", "0,4");
  EXPECT_EQ(boxes.floor_un, "0,4");
  const std::vector<FilledBox> filled = Boxes();
  ASSERT_EQ(filled.size(), 2u);
  EXPECT_EQ(filled[1].colour, kEarth);
  EXPECT_NEAR(filled[1].top, 200, 1e-9);
  EXPECT_TRUE(Lines(kColourBlack).empty());
  ExpectLevels(Levels(kStorey), {210, 410}, "storeys");
}

TEST_F(StoreySectionPicture, ARedrawReplacesThePicture) {
  Draw("2", "0");
  // Only the number of operations is compared; a drawing that added to the old one would double
  // it.
  const std::size_t first = husbild.Ops().size();
  Draw("2", "0");
  EXPECT_EQ(husbild.Ops().size(), first);
}

}  // namespace
}  // namespace qn7
