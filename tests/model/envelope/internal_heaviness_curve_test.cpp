// The internal heaviness diagram: the fall and rise of the curve for typed factors, worked out by
// hand, and the cut at the graph's edges for factors whose figures leave it.
#include "model/envelope/internal_heaviness_curve.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

struct CurveSegment {
  double x1, y1, x2, y2;
};

class InternalHeavinessCurve : public test::StateTest {
 protected:
  // 2055 x 1455 twips, the graph's size in the dialog.
  RecordingCanvas graf{2055, 1455};

  std::vector<CurveSegment> Curve(const char* factor) {
    DrawInternalHeavinessCurve(graf, factor);
    std::vector<CurveSegment> out;
    for (const CanvasOp& op : graf.Ops())
      if (const auto* line = std::get_if<LineOp>(&op))
        out.push_back({graf.FromTwipsX(line->from.x), graf.FromTwipsY(line->from.y), graf.FromTwipsX(line->to.x),
                       graf.FromTwipsY(line->to.y)});
    return out;
  }

  // The two frames, in the graph's units.
  std::vector<CanvasRect> Frames() const {
    std::vector<CanvasRect> out;
    for (const CanvasOp& op : graf.Ops())
      if (const auto* box = std::get_if<RectOp>(&op))
        out.push_back({graf.FromTwipsX(box->rect.left), graf.FromTwipsY(box->rect.top),
                       graf.FromTwipsX(box->rect.right), graf.FromTwipsY(box->rect.bottom)});
    return out;
  }
};

TEST_F(InternalHeavinessCurve, FactorZeroIsAStraightLineAtTenOverTwoFrames) {
  for (const char* factor : {"0", "0,0", " 0.0 "}) {
    const std::vector<CurveSegment> curve = Curve(factor);
    ASSERT_EQ(curve.size(), 24u) << factor;
    for (std::size_t i = 0; i < curve.size(); ++i) {
      EXPECT_NEAR(curve[i].x1, static_cast<double>(i), 1e-9) << factor;
      EXPECT_NEAR(curve[i].x2, static_cast<double>(i + 1), 1e-9) << factor;
      EXPECT_NEAR(curve[i].y1, 10, 1e-9) << factor;
      EXPECT_NEAR(curve[i].y2, 10, 1e-9) << factor;
    }
  }
  const std::vector<CanvasRect> frames = Frames();
  ASSERT_EQ(frames.size(), 2u);
  // Corners (0, 0)-(10, 10) and (10, 0)-(24, 10); y grows upwards, so the top edge is 10.
  EXPECT_NEAR(frames[0].left, 0, 1e-9);
  EXPECT_NEAR(frames[0].right, 10, 1e-9);
  EXPECT_NEAR(frames[0].top, 10, 1e-9);
  EXPECT_NEAR(frames[0].bottom, 0, 1e-9);
  EXPECT_NEAR(frames[1].left, 10, 1e-9);
  EXPECT_NEAR(frames[1].right, 24, 1e-9);
  // The graph's scale: -1 .. 25 across, 11 at the top to -1 at the bottom.
  EXPECT_NEAR(graf.FromTwipsX(0), -1, 1e-9);
  EXPECT_NEAR(graf.FromTwipsX(2055), 25, 1e-9);
  EXPECT_NEAR(graf.FromTwipsY(0), 11, 1e-9);
  EXPECT_NEAR(graf.FromTwipsY(1455), -1, 1e-9);
}

// A factor is read as typed: "0,5" is a half in either language, as "0.5" is (10 e^-0.5 = 6.0653
// after the first hour); a text that is no number draws the frames and no curve, where a leading
// number's reading took "0,5" for 0 and drew a flat line.
TEST_F(InternalHeavinessCurve, AFactorIsReadWithEitherDecimalSignAndNonsenseDrawsNoCurve) {
  for (const char* half : {"0,5", "0.5"}) {
    const std::vector<CurveSegment> curve = Curve(half);
    ASSERT_EQ(curve.size(), 24u) << half;
    EXPECT_NEAR(curve[0].y2, 6.06531, 1e-5) << half;
  }
  for (const char* nonsense : {"abc", "", "0,5 kg", "1,2,3"}) {
    EXPECT_TRUE(Curve(nonsense).empty()) << nonsense;
    EXPECT_EQ(Frames().size(), 2u) << nonsense;
  }
}

TEST_F(InternalHeavinessCurve, FactorOneFallsAndRisesAgain) {
  const std::vector<CurveSegment> curve = Curve("1");
  ASSERT_EQ(curve.size(), 24u);
  // 10 e^-1 = 3.6788; 10 e^-10 = 0.000454; then 0.000454 + 10 - 10 e^-1 = 6.3217 at 11, and
  // 0.000454 + 10 - 10 e^-14 = 10.00045 at 24.
  EXPECT_NEAR(curve[0].y1, 10, 1e-9);
  EXPECT_NEAR(curve[0].y2, 3.67879, 1e-5);
  EXPECT_NEAR(curve[9].y2, 0.000454, 1e-6);
  EXPECT_NEAR(curve[10].y1, 0.000454, 1e-6);
  EXPECT_NEAR(curve[10].y2, 6.32166, 1e-5);
  EXPECT_NEAR(curve[23].x2, 24, 1e-9);
  EXPECT_NEAR(curve[23].y2, 10.00045, 1e-5);
}

TEST_F(InternalHeavinessCurve, ARiseBeyondTheTopIsCutAtTheEdge) {
  const std::vector<CurveSegment> curve = Curve("0.1");
  // y10 = 10 e^-1 = 3.6787944; y23 = 13.6787944 - 10 e^-1.3 = 10.9534765 (inside);
  // y24 = 13.6787944 - 10 e^-1.4 = 11.2128248 (beyond 11). The last hour is cut where its
  // segment reaches 11: 23 + (11 - 10.9534765) / (11.2128248 - 10.9534765) = 23.179387.
  ASSERT_EQ(curve.size(), 24u);
  EXPECT_NEAR(curve[22].y2, 10.9534765, 1e-6);
  EXPECT_NEAR(curve[23].x1, 23, 1e-9);
  EXPECT_NEAR(curve[23].x2, 23.179387, 1e-5);
  EXPECT_NEAR(curve[23].y2, 11, 1e-9);
}

TEST_F(InternalHeavinessCurve, ANegativeFactorRisesFirst) {
  const std::vector<CurveSegment> curve = Curve("-0.005");
  ASSERT_EQ(curve.size(), 24u);
  // 10 e^0.005 = 10.0501; 10 e^0.05 = 10.5127 at 10; then falling to
  // 10.5127 + 10 - 10 e^0.07 = 9.7877 at 24.
  EXPECT_NEAR(curve[0].y2, 10.0501, 1e-4);
  for (std::size_t i = 1; i < 10; ++i) EXPECT_GT(curve[i].y2, curve[i].y1) << i;
  EXPECT_NEAR(curve[9].y2, 10.5127, 1e-4);
  EXPECT_NEAR(curve[23].y2, 9.7877, 1e-4);
}

TEST_F(InternalHeavinessCurve, FactorsWhoseFiguresOverflowDrawAClippedGraph) {
  for (const char* factor : {"-6.2", "-8.6", "-1000", "-1e300"}) {
    std::vector<CurveSegment> curve;
    ASSERT_NO_THROW(curve = Curve(factor)) << factor;
    ASSERT_FALSE(curve.empty()) << factor;
    // The first hour rises through the top at once: 10 e^6.2 = 4927 at x = 1.
    EXPECT_NEAR(curve[0].x1, 0, 1e-9) << factor;
    EXPECT_NEAR(curve[0].y1, 10, 1e-9) << factor;
    EXPECT_NEAR(curve[0].y2, 11, 1e-9) << factor;
    EXPECT_LT(curve[0].x2, 0.001) << factor;
    for (const CurveSegment& s : curve) {
      for (double y : {s.y1, s.y2}) {
        EXPECT_GE(y, -1 - 1e-9) << factor;
        EXPECT_LE(y, 11 + 1e-9) << factor;
      }
      for (double x : {s.x1, s.x2}) {
        EXPECT_GE(x, 0) << factor;
        EXPECT_LE(x, 24) << factor;
      }
    }
    EXPECT_EQ(Frames().size(), 2u) << factor;
  }
}

TEST_F(InternalHeavinessCurve, AFactorTooLargeToReadDrawsTheFramesAlone) {
  EXPECT_TRUE(Curve("1e400").empty());
  EXPECT_EQ(Frames().size(), 2u);
}

}  // namespace
}  // namespace qn7
