// The schedule editor's graph frame on a recording canvas of the editor's size, 7800 by 4695
// twips: the value axis by the automatic maximum's tick scheme, the fan axis, the time axis, the
// place of the plotting picture; the number formatter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "dialogs/loads/schedules/schedule_graph.h"
#include "model/loads/shema.h"
#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ScheduleGraphTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  }
  // A load schedule of the given levels between 08:00 and 18:00, the rest of the day at 0.
  static Shema Load(Single dayLevel) {
    Shema s;
    s.Ntal = 2;
    const Single times[4] = {0, 480, 1080, 1440};
    const Single levels[4] = {0, dayLevel, 0, 0};
    for (int i = 0; i < 4; ++i) {
      s.Mat(i, 0) = times[i];
      s.Mat(i, 1) = levels[i];
    }
    s.MaxEVärdeAuto = 1;
    return s;
  }
  // The frame's x in twips: the user scale runs from -90 to 1462.5 minutes over 7800 twips.
  static double X(double minutes) { return (minutes + 90.0) * 7800.0 / 1552.5; }

  std::vector<LineOp> Lines() const {
    std::vector<LineOp> lines;
    for (const CanvasOp& op : frame.Ops())
      if (const auto* line = std::get_if<LineOp>(&op)) lines.push_back(*line);
    return lines;
  }
  // The value ticks: horizontal lines that end on the value axis at -9 minutes.
  std::vector<LineOp> ValueTicks() const {
    std::vector<LineOp> ticks;
    for (const LineOp& l : Lines())
      if (std::fabs(l.from.y - l.to.y) < 0.01 && std::fabs(l.to.x - X(-9)) < 0.5) ticks.push_back(l);
    return ticks;
  }
  // Labels left-aligned at the frame's left edge are the value labels; the others the hours.
  std::vector<std::string> Labels(bool valueLabels) const {
    std::vector<std::string> texts;
    for (const CanvasOp& op : frame.Ops())
      if (const auto* text = std::get_if<TextOp>(&op))
        if ((std::fabs(text->at.x) < 0.5) == valueLabels) texts.push_back(text->text);
    return texts;
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  RecordingCanvas frame{kGrafFolderWidthTwips, kGrafFolderHeightTwips};
};

TEST_F(ScheduleGraphTest, TheValueAxisFollowsTheAutomaticMaximumAndItsTickScheme) {
  struct Case {
    Single largest;
    Single top;
    std::vector<std::string> labels;
    size_t ticks;
  };
  const std::vector<Case> cases = {
      // 7.3 rounds up to 10, scheme 1: tenths of 10, whole numbers without decimals.
      {7.3f, 10, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 11},
      // 1.5 rounds up to 2, scheme 2: quarters of 2.
      {1.5f, 2, {"0", "0.50", "1", "1.50", "2"}, 5},
      // 3 rounds up to 5, scheme 5: eleven ticks, labels at the even tenths 0, 1, ... 5.
      {3, 5, {"0", "1", "2", "3", "4", "5"}, 11},
      // Exact hits stay.
      {2, 2, {"0", "0.50", "1", "1.50", "2"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    Shema s = Load(c.largest);
    const ScheduleGraphArea area = DrawGrafFolder(frame, s, 1);
    ASSERT_TRUE(area.Drawn);
    EXPECT_FLOAT_EQ(s.MaxEVärde, c.top);
    EXPECT_EQ(Labels(true), c.labels);
    EXPECT_EQ(ValueTicks().size(), c.ticks);
    for (const LineOp& tick : ValueTicks()) EXPECT_NEAR(tick.from.x, X(-27), 0.5);
  }
}

TEST_F(ScheduleGraphTest, AFixedMaximumKeepsTheSchemeLeftAndAnUnknownSchemeDrawsOnlyTheAxis) {
  Shema s = Load(3);
  s.MaxEVärdeAuto = 0;
  s.MaxEVärde = 5;
  s.ScaleVärde = 1;
  ASSERT_TRUE(DrawGrafFolder(frame, s, 2).Drawn);
  EXPECT_EQ(Labels(true), (std::vector<std::string>{"0", "0.50", "1", "1.50", "2", "2.50", "3", "3.50", "4",
                                                    "4.50", "5"}));
  s.ScaleVärde = 0;
  ASSERT_TRUE(DrawGrafFolder(frame, s, 2).Drawn);
  EXPECT_TRUE(ValueTicks().empty());
  EXPECT_TRUE(Labels(true).empty());
  // The axis line alone, at -9 minutes from level 0 to 5.
  size_t axis = 0;
  for (const LineOp& l : Lines())
    if (std::fabs(l.from.x - X(-9)) < 0.5 && std::fabs(l.to.x - X(-9)) < 0.5) ++axis;
  EXPECT_EQ(axis, 1u);
}

TEST_F(ScheduleGraphTest, TheTimeAxisHasHourTicksThreeHourTicksAndCentredHourLabels) {
  Shema s = Load(10);
  ASSERT_TRUE(DrawGrafFolder(frame, s, 1).Drawn);
  // 25 hour ticks and 9 three-hour ticks, each a vertical line on a full hour.
  size_t ticks = 0;
  for (const LineOp& l : Lines()) {
    if (std::fabs(l.from.x - l.to.x) > 0.01 || l.from.x < X(0) - 0.5) continue;
    const double minutes = l.from.x * 1552.5 / 7800.0 - 90.0;
    EXPECT_NEAR(std::fmod(minutes + 0.5, 60.0), 0.5, 0.01);
    ++ticks;
  }
  EXPECT_EQ(ticks, 25u + 9u);
  EXPECT_EQ(Labels(false), (std::vector<std::string>{"0", "3", "6", "9", "12", "15", "18", "21", "24"}));
  // "12" is centred on 12:00: its cell starts half its width before X(720).
  for (const CanvasOp& op : frame.Ops()) {
    const auto* text = std::get_if<TextOp>(&op);
    if (text != nullptr && text->text == "12") {
      EXPECT_NEAR(text->at.x + frame.TextWidthTwips("12") / 2, X(720), 1.0);
    }
  }
}

TEST_F(ScheduleGraphTest, ThePlottingAreaIsTheDayByTheMaximum) {
  Shema s = Load(10);
  const ScheduleGraphArea area = DrawGrafFolder(frame, s, 1);
  ASSERT_TRUE(area.Drawn);
  // y runs from 10 + 0.6 / 4 = 10.15 at the top to -0.6 at the bottom: 4695 / 10.75 = 436.74
  // twips a level. Minute 0 lies 90 minutes in: 90 * 7800 / 1552.5 = 452.17 twips.
  EXPECT_NEAR(area.LeftTwips, 452.17, 0.5);
  EXPECT_NEAR(area.TopTwips, 0.15 * 436.744, 0.5);         // 65.51
  EXPECT_NEAR(area.WidthTwips, 1440 * 7800 / 1552.5, 0.5);  // 7234.78
  EXPECT_NEAR(area.HeightTwips, 10 * 436.744, 0.5);         // 4367.44
  EXPECT_EQ(frame.Page().background, kGrafFolderBackground);
}

TEST_F(ScheduleGraphTest, TheFanAxisLabelsTheStatesAndTheMaximumBecomes1Point2) {
  Shema s = Load(1);
  s.MaxEVärdeAuto = 0;
  s.MaxEVärde = 10;
  s.UppEVärde = 1;
  ASSERT_TRUE(DrawGrafFolder(frame, s, 0).Drawn);
  EXPECT_FLOAT_EQ(s.MaxEVärde, 1.2f);
  EXPECT_EQ(Labels(true), (std::vector<std::string>{"Hygienflöde", "På"}));
  for (const LineOp& tick : ValueTicks()) EXPECT_NEAR(tick.from.x, X(-18), 0.5);
  // The axis runs from level 0 to 1: y from 1.2 + 0.072 / 4 = 1.218 down to -0.072, 4695 / 1.29
  // twips a level, so level 1 lies 0.218 * 3639.5 = 793.4 twips down.
  bool axis = false;
  for (const LineOp& l : Lines())
    if (std::fabs(l.from.x - X(-9)) < 0.5 && std::fabs(l.to.x - X(-9)) < 0.5) {
      axis = true;
      EXPECT_NEAR(l.to.y, 793.4, 1.0);
    }
  EXPECT_TRUE(axis);
  s.UppEVärde = 0.5f;
  ASSERT_TRUE(DrawGrafFolder(frame, s, 0).Drawn);
  EXPECT_EQ(Labels(true), (std::vector<std::string>{"Hyg.", "Halvfart", "Helfart"}));
}

TEST_F(ScheduleGraphTest, AMaximumNotAbove0DrawsNothing) {
  Shema s = Load(0);
  frame.Line(0, 0, 100, 100);
  const size_t before = frame.Ops().size();
  EXPECT_FALSE(DrawGrafFolder(frame, s, 1).Drawn);
  EXPECT_FLOAT_EQ(s.MaxEVärde, 0);
  EXPECT_EQ(frame.Ops().size(), before);
}

TEST_F(ScheduleGraphTest, TheNumberFormatter) {
  struct Case {
    Single value;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      {3.004f, "0.00", "3"},      // within 0.01 of 3
      {2.999f, "0.00", "3.00"},   // 0.999 from 2: the pattern
      {0, "0.00", "0"},
      {5.5f, "00.00", "05.50"},   // the scrolling table's pattern
      {12.5f, "0.00", "12.50"},
      {0.03f, "0.00", "300E-04"},  // three integer digits: 300 * 10^-4
  };
  for (const Case& c : cases) EXPECT_EQ(Formatera_tal(c.value, c.pattern), c.text) << c.value;
}

// The point table writes its levels through the same formatter: whole levels without decimals.
TEST_F(ScheduleGraphTest, TheTableShowsItsLevelsThroughTheFormatter) {
  PowerScheEditor editor;
  Shema& s = editor.Edit();
  s.Ntal = 2;
  const Single times[4] = {0, 480, 1080, 1440};
  const Single levels[4] = {2, 10, 0.03f, 2};
  for (int i = 0; i < 4; ++i) {
    s.Mat(i, 0) = times[i];
    s.Mat(i, 1) = levels[i];
  }
  const SchedulePointTable t = editor.Table();
  EXPECT_EQ(t.Rows[0].Level, "2");
  EXPECT_EQ(t.Rows[1].Level, "10");
  EXPECT_EQ(t.Rows[2].Level, "300E-04");
}

}  // namespace
}  // namespace qn7
