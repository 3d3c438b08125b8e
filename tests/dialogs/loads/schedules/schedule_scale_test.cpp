// The scale tool (a varying schedule mapped onto a new range, a constant one given a new level,
// the refusals) and the fan-state columns of the point table.
#include <gtest/gtest.h>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "dialogs/loads/schedules/schedule_editor_fixture.h"

namespace qn7 {
namespace {

namespace ev = schedule_error_view;

class ScheduleScaleTest : public test::ScheduleEditorTest {
 protected:
  void SetUp() override {
    ScheduleEditorTest::SetUp();
    AddTemplate("Dag");
    OpenMode("0");
  }
  ScheduleScalePanel& panel() { return editor.ScalePanel; }
  int Scale(const char* newMax, const char* newMin) {
    editor.MNU_tools_scal_Click();
    panel().scalMaxNew0 = newMax;
    panel().scalMinNew = newMin;
    return editor.scal_ok_Click();
  }
};

TEST_F(ScheduleScaleTest, TheCurrentRangeMapsOntoTheNewOne) {
  SetPoints(editor.Edit(), {{0, 0}, {480, 5}, {1080, 10}, {1440, 0}});
  editor.MNU_tools_scal_Click();
  EXPECT_EQ(panel().scalMaxAkt0, "10.000");
  EXPECT_EQ(panel().scalMinAkt, "0.000");
  EXPECT_EQ(panel().scalMaxNew0, "10.000");
  EXPECT_EQ(panel().Frame, 0);
  EXPECT_TRUE(panel().Visible);

  struct Case {
    const char* max;
    const char* min;
    Single levels[4];  // points 0, 1, 2 and the end
  };
  const Case cases[] = {
      {"20", "2", {2, 11, 20, 2}},     // 2 + level x 18 / 10
      {"2", "8", {8, 5, 2, 8}},        // a maximum below the minimum turns it round
      {"0", "3", {3, 1.5f, 0, 3}},     // upside down
      {"5,5", "0", {0, 2.75f, 5.5f, 0}},
  };
  for (const Case& c : cases) {
    SetPoints(editor.Edit(), {{0, 0}, {480, 5}, {1080, 10}, {1440, 0}});
    EXPECT_EQ(Scale(c.max, c.min), kNoErrorView) << c.max << "/" << c.min;
    EXPECT_FALSE(panel().Visible);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(editor.Edit().Mat(i, 1), c.levels[i]) << c.max << " point " << i;
  }
  // Levels 4 and 10 onto 0 and 5: the current minimum becomes the new one.
  SetPoints(editor.Edit(), {{0, 4}, {480, 10}, {1440, 4}});
  EXPECT_EQ(Scale("5", "0"), kNoErrorView);
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 5}, {1440, 0}});
}

TEST_F(ScheduleScaleTest, RefusedRangesChangeNothing) {
  struct Case {
    const char* max;
    const char* min;
    int view;
  };
  const Case cases[] = {
      {"-1", "-5", ev::kNegativeMaximum},  // the maximum is looked at first
      {"-1", "2", ev::kNegativeMaximum},
      {"4", "-0,5", ev::kNegativeMinimum},
      {"0", "0", ev::kBothZero},
      {"", "abc", ev::kBothZero},  // no number reads 0
  };
  for (const Case& c : cases) {
    SetPoints(editor.Edit(), {{0, 1}, {480, 3}, {1440, 1}});
    EXPECT_EQ(Scale(c.max, c.min), c.view) << c.max << "/" << c.min;
    EXPECT_TRUE(panel().Visible);
    ExpectPoints(editor.Edit(), {{0, 1}, {480, 3}, {1440, 1}});
  }
}

TEST_F(ScheduleScaleTest, AConstantScheduleGetsOneNewLevel) {
  SetPoints(editor.Edit(), {{0, 0}, {480, 0}, {1440, 0}});
  editor.MNU_tools_scal_Click();
  EXPECT_EQ(panel().Frame, 1);
  EXPECT_EQ(panel().scalMaxAkt1, "0.000");
  panel().scalMaxNew1 = "0";
  EXPECT_EQ(editor.scal_ok_Click(), ev::kZeroLevel);
  panel().scalMaxNew1 = "-2";
  EXPECT_EQ(editor.scal_ok_Click(), ev::kNegativeMaximum);
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 0}, {1440, 0}});
  panel().scalMaxNew1 = "7";
  EXPECT_EQ(editor.scal_ok_Click(), kNoErrorView);
  ExpectPoints(editor.Edit(), {{0, 7}, {480, 7}, {1440, 7}});

  // Equal to three decimals counts as constant.
  SetPoints(editor.Edit(), {{0, 2.0001f}, {480, 2.0004f}, {1440, 2.0001f}});
  editor.MNU_tools_scal_Click();
  EXPECT_EQ(panel().Frame, 1);
  // The end of the day takes part in neither search.
  SetPoints(editor.Edit(), {{0, 1}, {480, 3}, {1440, 9}});
  editor.MNU_tools_scal_Click();
  EXPECT_EQ(panel().scalMaxAkt0, "3.000");
  EXPECT_EQ(panel().scalMinAkt, "1.000");
}

TEST_F(ScheduleScaleTest, AFanBoxSetsTheLevelOfItsRowsPoint) {
  OpenMode("9");
  SetPoints(editor.Edit(), {{0, 0}, {480, 0.5f}, {1080, 0}, {1440, 0}});
  // Full speed on the row of the half-speed point.
  EXPECT_TRUE(editor.FanState_MouseUp(2, 1, true));
  EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 1), 1);
  SchedulePointTable t = editor.Table();
  EXPECT_TRUE(t.Rows[1].Helfart);
  EXPECT_FALSE(t.Rows[1].Halvfart);
  // The ticked box clicked again: nothing changes.
  EXPECT_FALSE(editor.FanState_MouseUp(2, 1, false));
  EXPECT_FLOAT_EQ(editor.Edit().Mat(1, 1), 1);
  EXPECT_TRUE(editor.FanState_MouseUp(0, 2, true));
  EXPECT_FLOAT_EQ(editor.Edit().Mat(2, 1), 0);
  EXPECT_TRUE(editor.FanState_MouseUp(1, 0, true));
  EXPECT_FLOAT_EQ(editor.Edit().Mat(0, 1), 0.5f);
}

}  // namespace
}  // namespace qn7
