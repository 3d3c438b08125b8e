// The duration diagram of the year-part panel: the shaded summer and winter hours, the limit
// marks, the climate's duration curve and the error colours of limits in the wrong order.
#include "model/loads/hot_water_year_parts_diagram.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_diagram_test_support.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "support/state_fixture.h"

namespace qn7::test {
namespace {

class HotWaterYearPartsDiagram : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // A climate of classes -2..2 (-1..1 degC): 10, 30, 50, 80 and 100 % of the hours at or below.
    RunTables& rt = runTables();
    rt.Kv_LowestClass.at(0) = -2;
    rt.Kv_HighestClass.at(0) = 2;
    const float cumulative[5] = {10, 30, 50, 80, 100};
    for (int c = -2; c <= 2; ++c) rt.Kv_ClimatePartOfYear.at(0, c) = cumulative[c + 2];
    model.SommerTemp = 10;
    model.WinterTemp = 0;
    model.SommerTempAndel = 0.2f;
    model.WinterTempAndel = 0.25f;
  }
  static bool Near(double a, double b) { return std::fabs(a - b) < 0.01; }
  static std::vector<Drawn> Filled(const std::vector<Drawn>& all, Long colour) {
    return Only(all, Drawn::FilledBox, colour);
  }
  static std::vector<Drawn> Lines(const std::vector<Drawn>& all, Long colour, int width) {
    return Only(all, Drawn::Line, colour, width);
  }

  HotWater_Class model;
  RecordingCanvas picture{5700, 4600};
};

TEST_F(HotWaterYearPartsDiagram, ShadesTheYearPartsAndDrawsTheCurve) {
  const YearPartsLook look = DrawYearPartsDuration(picture, model);
  EXPECT_FALSE(look.error);
  EXPECT_EQ(look.backColour, 0xFFFFFF);
  EXPECT_EQ(look.textColour, 0x000000);
  const std::vector<Drawn> all = Decode(picture);

  // Summer: from (1 - 0.2) x 8760 = 7008 h to 8760 h, 10 to 30 degC, light red (255, 192, 192).
  const std::vector<Drawn> summer = Filled(all, 0xC0C0FF);
  ASSERT_EQ(summer.size(), 1u);
  EXPECT_TRUE(Near(summer[0].x1, 7008) && Near(summer[0].x2, 8760)) << Show(summer[0]);
  EXPECT_TRUE(Near(summer[0].y1, 10) && Near(summer[0].y2, 30)) << Show(summer[0]);
  // Winter: 0 to 0.25 x 8760 = 2190 h, -20 to 0 degC, cyan (0, 255, 255).
  const std::vector<Drawn> winter = Filled(all, 0xFFFF00);
  ASSERT_EQ(winter.size(), 1u);
  EXPECT_TRUE(Near(winter[0].x1, 0) && Near(winter[0].x2, 2190)) << Show(winter[0]);
  EXPECT_TRUE(Near(winter[0].y1, -20) && Near(winter[0].y2, 0)) << Show(winter[0]);

  // The limit marks, 3 pixels: a red horizontal at 10 degC and vertical at 7008 h, blue at 0 degC
  // and 2190 h.
  const std::vector<Drawn> red = Lines(all, 0x0000FF, 3);
  ASSERT_EQ(red.size(), 2u);
  EXPECT_TRUE(Near(red[0].y1, 10) && Near(red[0].y2, 10)) << Show(red[0]);
  EXPECT_TRUE(Near(red[1].x1, 7008) && Near(red[1].x2, 7008)) << Show(red[1]);
  const std::vector<Drawn> blue = Lines(all, 0xFF0000, 3);
  ASSERT_EQ(blue.size(), 2u);
  EXPECT_TRUE(Near(blue[1].x1, 2190)) << Show(blue[1]);

  // The curve, black, 3 pixels: (0, -20) to class -2 at 10 % = 876 h, one segment per class up
  // to class 2 at 100 % = 8760 h and 1 degC, then up to (8760, 30).
  const std::vector<Drawn> curve = Lines(all, 0x000000, 3);
  ASSERT_EQ(curve.size(), 6u);
  EXPECT_TRUE(Near(curve[0].x1, 0) && Near(curve[0].y1, -20) && Near(curve[0].x2, 876) && Near(curve[0].y2, -1))
      << Show(curve[0]);
  // Class -1 (-0.5 degC) at 30 % = 2628 h to class 0 (0 degC) at 50 % = 4380 h.
  EXPECT_TRUE(Near(curve[2].x1, 2628) && Near(curve[2].y1, -0.5) && Near(curve[2].x2, 4380) && Near(curve[2].y2, 0))
      << Show(curve[2]);
  EXPECT_TRUE(Near(curve[5].x1, 8760) && Near(curve[5].y1, 1) && Near(curve[5].x2, 8760) && Near(curve[5].y2, 30))
      << Show(curve[5]);
}

TEST_F(HotWaterYearPartsDiagram, LimitsInTheWrongOrderTurnThePictureRed) {
  struct Case {
    Single summer, winter;
    bool error;
  };
  for (const Case c : {Case{-5, 0, true}, Case{0, 0, false}, Case{0.5f, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.summer << " / " << c.winter);
    model.SommerTemp = c.summer;
    model.WinterTemp = c.winter;
    const YearPartsLook look = DrawYearPartsDuration(picture, model);
    EXPECT_EQ(look.error, c.error);
    // (192, 64, 0) with white text in the error state.
    EXPECT_EQ(look.backColour, c.error ? 0x0040C0 : 0xFFFFFF);
    EXPECT_EQ(look.textColour, c.error ? 0xFFFFFF : 0x000000);
    const std::vector<Drawn> all = Decode(picture);
    ASSERT_FALSE(all.empty());
    const std::vector<Drawn> back = Filled(all, look.backColour);
    ASSERT_FALSE(back.empty());
    EXPECT_TRUE(Near(back[0].x1, -1000) && Near(back[0].x2, 9700)) << Show(back[0]);
  }
}

TEST_F(HotWaterYearPartsDiagram, OneClassClimateDrawsTheFirstAndLastSegmentsOnly) {
  runTables().Kv_LowestClass.at(0) = 0;
  runTables().Kv_HighestClass.at(0) = 0;
  DrawYearPartsDuration(picture, model);
  EXPECT_EQ(Lines(Decode(picture), 0x000000, 3).size(), 2u);
}

}  // namespace
}  // namespace qn7::test
