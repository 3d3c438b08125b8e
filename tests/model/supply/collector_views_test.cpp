/*
 * Draws the collector's direction and tilt pictures on a recording canvas and checks both results
 * of a call: the angle written back through its reference and the lines left on the canvas. The
 * fixture loads compass words into the program's language table first, because the front and back
 * names are compared with them. LinesOf then picks the recorded lines of one pen colour and turns
 * them from twips into the picture's own scale, where the drawing is about one unit from its
 * centre.
 */
#include "model/supply/collector_views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class CollectorViews : public test::StateTest {
 protected:
  // Six compass words are set here. The 300 degree case also expects "SydOst" and "NordVäst",
  // which do not come from these lines.
  void SetUp() override {
    StateTest::SetUp();
    Language& texts = popt().Language();
    texts.SetStrings(617, "Norr");
    texts.SetStrings(618, "Öster");
    texts.SetStrings(619, "Väster");
    texts.SetStrings(620, "Söder");
    texts.SetStrings(7346, "SydVäst");
    texts.SetStrings(7349, "NordOst");
  }
  // The lines of a drawing in the picture's own scale, by colour.
  static std::vector<LineOp> LinesOf(const RecordingCanvas& canvas, Long colour) {
    std::vector<LineOp> lines;
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->pen.colour == colour) {
        // The recorded operation stays as it is; the copy gets new end points and keeps its pen.
        LineOp scaled = *l;
        scaled.from = {canvas.FromTwipsX(l->from.x), canvas.FromTwipsY(l->from.y)};
        scaled.to = {canvas.FromTwipsX(l->to.x), canvas.FromTwipsY(l->to.y)};
        lines.push_back(scaled);
      }
    return lines;
  }
};

TEST_F(CollectorViews, TheDirectionIsNormalisedDrawnAndNamed) {
  struct Case {
    float direction;
    float stored;
    const char* front;
    const char* back;
  };
  // 0 is south and the angle grows through west (90) and north to east (270). A name starts at the
  // lower edge of its sector: 22.5 is already "SydVäst" and 337.5 already "Söder". -90 is stored
  // as 270, but 720 as 360 and not as 0.
  const Case cases[] = {
      {0.f, 0.f, "Söder", "Norr"},       {-90.f, 270.f, "Öster", "Väster"}, {22.5f, 22.5f, "SydVäst", "NordOst"},
      {337.5f, 337.5f, "Söder", "Norr"}, {90.f, 90.f, "Väster", "Öster"},   {200.f, 200.f, "Norr", "Söder"},
      {225.f, 225.f, "NordOst", "SydVäst"}, {300.f, 300.f, "SydOst", "NordVäst"}, {720.f, 360.f, "Söder", "Norr"},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(1500, 1500);
    Single direction = c.direction;
    std::string front, back;
    DrawCollectorDirection(canvas, direction, front, back);
    EXPECT_EQ(direction, c.stored) << c.direction;
    EXPECT_EQ(front, c.front) << c.direction;
    EXPECT_EQ(back, c.back) << c.direction;
    EXPECT_EQ(LinesOf(canvas, kColourBlack).size(), 2u);
    EXPECT_EQ(LinesOf(canvas, kCollectorFaceColour).size(), 11u);
    EXPECT_EQ(canvas.DrawWidth(), 4);
  }
}

TEST_F(CollectorViews, FacingSouthTheFrameLiesAcrossThePicture) {
  RecordingCanvas canvas(1500, 1500);
  Single direction = 0.f;
  std::string front, back;
  DrawCollectorDirection(canvas, direction, front, back);
  // Index 0 relies on the frame being the first of the two black lines drawn.
  const auto black = LinesOf(canvas, kColourBlack);
  // From P(0) = (1, 0) to P(180) = (-1, 0).
  EXPECT_NEAR(black[0].from.x, 1.0, 1e-3);
  EXPECT_NEAR(black[0].from.y, 0.0, 1e-3);
  EXPECT_NEAR(black[0].to.x, -1.0, 1e-3);
  EXPECT_NEAR(black[0].to.y, 0.0, 1e-3);
}

TEST_F(CollectorViews, ATiltOfFourHundredAndFiftyIsAVerticalPlane) {
  RecordingCanvas canvas(1500, 1500);
  Single tilt = 450.f;
  // 450 - 360 = 90, which the call writes back into `tilt`.
  DrawCollectorTilt(canvas, tilt);
  EXPECT_EQ(tilt, 90.f);
  const auto black = LinesOf(canvas, kColourBlack);
  ASSERT_EQ(black.size(), 1u);
  EXPECT_NEAR(black[0].from.x, 0.0, 1e-3);
  EXPECT_NEAR(black[0].to.x, 0.0, 1e-3);
  EXPECT_NEAR(black[0].from.y, 1.0, 1e-3);  // y grows upwards
  EXPECT_NEAR(black[0].to.y, -1.0, 1e-3);
  // Four light lines on the side the collector faces (towards 180 degrees: x < 0).
  const auto face = LinesOf(canvas, kCollectorFaceColour);
  ASSERT_EQ(face.size(), 4u);
  // The sum of both x values is twice the line's midpoint, so a negative sum puts the midpoint
  // left of the plane.
  for (const LineOp& l : face) EXPECT_LT(l.from.x + l.to.x, 0.0);

  // At this size neighbouring floats lie much further apart than 360, so adding one turn at a time
  // would not change the value and would not end. Only the range is checked, since the angle
  // itself has no meaning left.
  Single huge = -1.0e30f;
  DrawCollectorTilt(canvas, huge);
  EXPECT_GE(huge, 0.f);
  EXPECT_LE(huge, 360.f);
}

}  // namespace
}  // namespace qn7
