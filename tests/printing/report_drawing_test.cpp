// The diagram frame's mapping from user coordinates to the frame and the value axis labels.
#include "printing/report_drawing.h"

#include <gtest/gtest.h>

#include "runtime/locale_signs.h"

namespace qn7 {
namespace {

TEST(ReportDrawingFrame, UserWindowSpansTheFrameAndAFailedScaleKeepsTheOldOne) {
  ReportDrawingFrame frame;
  frame.SetFrame(100, 50, 200, 120);
  EXPECT_EQ(frame.FrameRight, 300);
  EXPECT_EQ(frame.FrameBottom, 170);
  ASSERT_TRUE(frame.Scalw(-10, 110, -10, 110));
  // x 0 is 10 units of 200 / 120 pt right of the left edge; y 0 is 10 pt above the bottom.
  EXPECT_NEAR(frame.X(0), 100 + 10 * 200.0 / 120, 1e-4);
  EXPECT_NEAR(frame.X(110), 300, 1e-4);
  EXPECT_NEAR(frame.Y(0), 160, 1e-4);
  EXPECT_NEAR(frame.Y(110), 50, 1e-4);
  // A y range narrower than a millionth: every y on the bottom edge.
  ASSERT_TRUE(frame.Scalw(0, 10, 5, 5.0000005));
  EXPECT_EQ(frame.ScaleY, 0);
  EXPECT_EQ(frame.Y(1000), 170);
  // x0 = x1: the origin moves, the scales stay.
  const Single scaleX = frame.ScaleX;
  EXPECT_FALSE(frame.Scalw(7, 7, 0, 100));
  EXPECT_EQ(frame.OriginX, 7);
  EXPECT_EQ(frame.ScaleX, scaleX);
  EXPECT_EQ(frame.OriginY, 5);
}

TEST(ReportDrawingFrame, AxisLabelsHaveOneToFourDecimalsOrNoneWithTheUsersSign) {
  for (const LocaleSigns& signs : {defaultLocaleSigns(), swedishLocaleSigns()}) {
    ScopedLocaleSigns scope(signs);
    const std::string d = signs.decimal;
    struct Case {
      double value;
      int decimals;
      std::string text;
    };
    const Case cases[] = {{12.5, 2, "12" + d + "50"}, {12.5, 1, "12" + d + "5"}, {0.25, 3, "0" + d + "250"},
                          {3, 4, "3" + d + "0000"}, {12.4, 7, "12"}, {12.4, 0, "12"}, {100, 0, "100"}};
    for (const Case& c : cases) EXPECT_EQ(AxisLabelText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
  }
}

}  // namespace
}  // namespace qn7
