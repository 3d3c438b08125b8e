// The part editor's previews of the detailed horizon dialog: the grey of a ray by the densities
// at its limits, the rays of the side views and of the plan, and the help panel's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "model/shading/horizon_previews.h"
#include "platform/canvas.h"

namespace qn7 {
namespace {

constexpr Long PreviewGrey(int level) { return MakeColour(level, level, level); }
constexpr Long kPreviewBlack = PreviewGrey(0);
constexpr Long kPreviewWhite = PreviewGrey(255);

std::vector<LineOp> HorizonPreviewLines(const RecordingCanvas& c) {
  std::vector<LineOp> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* l = std::get_if<LineOp>(&op)) out.push_back(*l);
  return out;
}

// A 1500-twip square: one scale unit of the previews' 0..100 is 15 twips.
constexpr double kPreviewUnit = 15;

TEST(HorizonRayColour, GreyFollowsTheDensityBetweenTheLimits) {
  struct Case {
    double x, x1, x2, q2, q1;
    Long expected;
  };
  const Case cases[] = {
      {0.3, 0.5, 0.5, 0.2, 0.8, kPreviewBlack},       // equal limits: black
      {0.2, 0.0, 0.5, 1.0, 1.0, kPreviewBlack},       // density 1 everywhere: 255 - 255
      {0.2, 0.0, 0.5, 0.0, 0.0, kPreviewWhite},       // density 0: invisible on white
      {0.0, 0.0, 1.0, 0.8, 0.2, PreviewGrey(204)},    // at x1 q1 = 0.2: 255 - 51
      {1.0, 0.0, 1.0, 0.8, 0.2, PreviewGrey(51)},     // at x2 q2 = 0.8: 255 - 204
      {0.5, 0.0, 1.0, 0.8, 0.2, PreviewGrey(127)},    // midway q 0.5: 127.5 rounds to even 128
      {0.0, 0.0, 1.0, 0.2, 0.8, PreviewGrey(51)},     // reversed: 0.8 at x1 ...
      {1.0, 0.0, 1.0, 0.2, 0.8, PreviewGrey(204)},    // ... 0.2 at x2: the same grey for the same density
      {0.5, 0.0, 1.0, 1.5, 1.5, kPreviewBlack},       // above 1 clamps to black
      {0.5, 0.0, 1.0, -0.5, -0.5, kPreviewWhite},     // below 0 clamps to white
      {0.5, 0.0, 1.0, 2.0, 1.0, kPreviewBlack},       // 1.5 between the limits: black
      {0.5, 0.0, 1.0, NAN, 0.2, kPreviewBlack},       // no number: black
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HorizonRayColour(c.x, c.x1, c.x2, c.q2, c.q1), c.expected)
        << "x " << c.x << " x1 " << c.x1 << " x2 " << c.x2 << " q2 " << c.q2 << " q1 " << c.q1;
  }
}

TEST(HorizonSidePreview, RaysRunFromTheLowerToTheUpperAngleShadedByDensity) {
  HorizonEditorValues v{};
  v[4] = 0;     // lower angle at the start direction
  v[2] = 30;    // upper angle: 30 * 3.1416 / 180 = 0.5236 rad
  v[6] = 0.2;   // density at the lower angle
  v[10] = 0.8;  // density at the upper angle
  RecordingCanvas side(1500, 1500);
  DrawHorizonSidePreview(side, v, false);
  const std::vector<LineOp> lines = HorizonPreviewLines(side);
  // Rays at 0, 0.01 ... 0.52 (53) and the two axes.
  ASSERT_EQ(lines.size(), 55u);
  // The first ray lies flat: (20, 80) to (100, 80), in the lower density's grey 255 - 51.
  EXPECT_NEAR(lines[0].from.x, 20 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[0].from.y, 80 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[0].to.x, 100 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[0].to.y, 80 * kPreviewUnit, 0.5);
  EXPECT_EQ(lines[0].pen.colour, PreviewGrey(204));
  // The last ray at 0.52 rad: q = 0.2 + 0.52 / 0.5236 * 0.6 = 0.7959, g = 202.95 -> 203, 255 - 203.
  EXPECT_EQ(lines[52].pen.colour, PreviewGrey(52));
  for (std::size_t k = 1; k < 53; ++k) EXPECT_LE(ColourRed(lines[k].pen.colour), ColourRed(lines[k - 1].pen.colour));
  // The axes last: (5, 80)-(95, 80) and (20, 5)-(20, 95).
  EXPECT_NEAR(lines[53].from.x, 5 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[53].to.x, 95 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[54].from.y, 5 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[54].to.y, 95 * kPreviewUnit, 0.5);
}

TEST(HorizonSidePreview, DensityEdgeCasesAndTheStopDirectionsBoxes) {
  struct Case {
    double lowerDensity, upperDensity;
    Long first, last;
  };
  const Case cases[] = {
      {1, 1, kPreviewBlack, kPreviewBlack},
      {0, 0, kPreviewWhite, kPreviewWhite},
      {1.7, 1.2, kPreviewBlack, kPreviewBlack},     // above 1: black
      {-0.3, -1, kPreviewWhite, kPreviewWhite},     // below 0: white
  };
  for (const Case& c : cases) {
    HorizonEditorValues v{};
    // The stop direction's boxes: 5 lower, 3 upper, 7 lower density, 11 upper density; the start
    // direction's hold an empty range that would draw nothing.
    v[4] = 50;
    v[2] = 10;
    v[5] = 10;
    v[3] = 20;
    v[7] = c.lowerDensity;
    v[11] = c.upperDensity;
    RecordingCanvas side(1500, 1500);
    DrawHorizonSidePreview(side, v, true);
    const std::vector<LineOp> lines = HorizonPreviewLines(side);
    // 10..20 degrees = 0.17453..0.34907 rad: rays 0.17453 + 0.01 k for k 0..17, then the axes.
    ASSERT_EQ(lines.size(), 20u) << c.lowerDensity;
    EXPECT_EQ(lines.front().pen.colour, c.first) << c.lowerDensity;
    EXPECT_EQ(lines[17].pen.colour, c.last) << c.lowerDensity;
  }
  // Equal limit angles: one black ray whatever the densities.
  HorizonEditorValues equal{};
  equal[4] = equal[2] = 20;
  equal[6] = equal[10] = 0;
  RecordingCanvas side(1500, 1500);
  DrawHorizonSidePreview(side, equal, false);
  const std::vector<LineOp> lines = HorizonPreviewLines(side);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].pen.colour, kPreviewBlack);
  // An empty range (start above stop) draws the axes alone.
  HorizonEditorValues empty{};
  empty[4] = 40;
  empty[2] = 10;
  RecordingCanvas none(1500, 1500);
  DrawHorizonSidePreview(none, empty, false);
  EXPECT_EQ(HorizonPreviewLines(none).size(), 2u);
}

TEST(HorizonPlanPreview, DirectionsTurnFromSouthUpTowardsWestRight) {
  HorizonEditorValues v{};
  v[0] = 90;
  v[1] = -90;
  RecordingCanvas plan(1500, 1500);
  DrawHorizonPlanPreview(plan, v);
  std::vector<LineOp> lines = HorizonPreviewLines(plan);
  // Start 90, stop -90: only the axes (5, 50)-(95, 50) and (50, 5)-(50, 95).
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].from.x, 5 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[0].to.x, 95 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[1].from.y, 5 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[1].to.y, 95 * kPreviewUnit, 0.5);

  v[0] = -90;
  v[1] = 0;
  DrawHorizonPlanPreview(plan, v);
  lines = HorizonPreviewLines(plan);
  // -1.5708 .. 0 rad in steps of 0.01: 158 rays and the axes; the picture was cleared first.
  ASSERT_EQ(lines.size(), 160u);
  // East (-90) points left: (50 - 40, 50); the last ray, at -0.0008 rad, points up to (50, 10).
  EXPECT_NEAR(lines[0].to.x, 10 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[0].to.y, 50 * kPreviewUnit, 0.5);
  EXPECT_NEAR(lines[157].to.x, 50 * kPreviewUnit, 1.0);  // 40 sin(-0.0008) = -0.03 units
  EXPECT_NEAR(lines[157].to.y, 10 * kPreviewUnit, 0.5);
  EXPECT_EQ(lines[0].pen.colour, kPreviewBlack);
}

// A span typed far beyond a turn draws as a whole turn, one that is no number draws only the
// axes: neither draws without end.
TEST(HorizonPlanPreview, ASpanBeyondAWholeTurnDrawsAsOne) {
  struct Case {
    double start, stop;
    std::size_t lines;
  };
  // -pi .. pi in steps of 0.01 (pi as 3.1416): 629 rays and the two axes.
  const Case cases[] = {{-180, 180, 631}, {-180, 1e30, 631}, {-1e30, 1e30, 2}, {0, std::nan(""), 2}};
  for (const Case& c : cases) {
    HorizonEditorValues v{};
    v[0] = c.start;
    v[1] = c.stop;
    RecordingCanvas plan(1500, 1500);
    DrawHorizonPlanPreview(plan, v);
    EXPECT_EQ(HorizonPreviewLines(plan).size(), c.lines) << c.start << " " << c.stop;
    HorizonEditorValues side{};
    side[4] = c.start;
    side[2] = c.stop;
    RecordingCanvas view(1500, 1500);
    DrawHorizonSidePreview(view, side, false);
    EXPECT_EQ(HorizonPreviewLines(view).size(), c.lines) << c.start << " " << c.stop;
  }
}

TEST(HorizonHelpText, EachButtonHasItsTextAndOthersNone) {
  const std::string density = "Här anges i ett tal från 0 till 1 hur mycket som hindret tar bort av solstrålning.";
  const std::string buildUp =
      "Bygg upp solavskärmningen med ett eller flera olika delar. Lägg till dessa genom knapp 'Lägg till'";
  EXPECT_EQ(HorizonHelpText(0), "Här anges den övre höjd vinkel som hindret för solstrålning har.");
  EXPECT_EQ(HorizonHelpText(1), density);
  EXPECT_EQ(HorizonHelpText(3), density);
  EXPECT_EQ(HorizonHelpText(2), "Här anges den nedre höjd vinkel som hindret för solstrålning har.");
  EXPECT_EQ(HorizonHelpText(5), "Klicka på den del av solstrålningshinder som skall editeras eller tas bort ");
  for (int i : {6, 7, 8}) EXPECT_EQ(HorizonHelpText(i), buildUp) << i;
  EXPECT_EQ(HorizonHelpText(9), "");
}

}  // namespace
}  // namespace qn7
