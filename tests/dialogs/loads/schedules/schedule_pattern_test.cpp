// The regular pattern tool: replacing and merging, the bounds of the day and of the point
// table, the fan states of the ventilation schedule and what the preview shows.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "dialogs/loads/schedules/schedule_editor_fixture.h"
#include "platform/canvas.h"

namespace qn7 {
namespace {

class SchedulePatternTest : public test::ScheduleEditorTest {
 protected:
  void SetUp() override {
    ScheduleEditorTest::SetUp();
    AddTemplate("Dag");
    OpenMode("0");
    editor.MNU_tools_insert_Click();
  }
  SchedulePatternPanel& panel() { return editor.PatternPanel; }
};

TEST_F(SchedulePatternTest, TheDesignValuesOnAnEmptyDay) {
  SetPoints(editor.Edit(), {{0, 0}, {1440, 0}});
  EXPECT_FALSE(panel().FanBoxes);
  EXPECT_TRUE(editor.m_ok_Click());
  EXPECT_FALSE(panel().Visible);
  // Four sequences of 45 + 15 minutes from 08:00; nothing closes the last one at 12:00.
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 1}, {525, 0}, {540, 1}, {585, 0}, {600, 1}, {645, 0},
                               {660, 1}, {705, 0}, {1440, 0}});
}

TEST_F(SchedulePatternTest, ReplaceDropsThePointsInsideThePatternAndMergeKeepsThem) {
  panel().påsl = "2";
  SetPoints(editor.Edit(), {{0, 0}, {510, 5}, {1440, 5}});
  EXPECT_TRUE(editor.m_ok_Click());
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 1}, {525, 0}, {540, 1}, {585, 0}, {1440, 0}});

  panel().Mönster_integrera = true;
  SetPoints(editor.Edit(), {{0, 0}, {510, 5}, {1440, 5}});
  EXPECT_TRUE(editor.m_ok_Click());
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 1}, {510, 5}, {525, 0}, {540, 1}, {585, 0}, {1440, 0}});
}

TEST_F(SchedulePatternTest, APointAtTheStartGivesWayAndEarlierPointsStay) {
  panel().påsl = "1";
  SetPoints(editor.Edit(), {{0, 2}, {360, 3}, {480, 7}, {1200, 4}, {1440, 2}});
  EXPECT_TRUE(editor.m_ok_Click());
  // After the pattern the schedule's own point at 20:00 follows; the end takes its level.
  ExpectPoints(editor.Edit(), {{0, 2}, {360, 3}, {480, 1}, {525, 0}, {1200, 4}, {1440, 4}});
  panel().Mönster_integrera = true;
  SetPoints(editor.Edit(), {{0, 2}, {360, 3}, {480, 7}, {1200, 4}, {1440, 2}});
  EXPECT_TRUE(editor.m_ok_Click());
  // Merged, the end of the day takes the level of the pattern's last point.
  ExpectPoints(editor.Edit(), {{0, 2}, {360, 3}, {480, 1}, {525, 0}, {1200, 4}, {1440, 0}});
}

TEST_F(SchedulePatternTest, NothingWrapsPastMidnight) {
  SetPoints(editor.Edit(), {{0, 0}, {1440, 0}});
  panel().påsl = "2";
  panel().Kl1 = "23:30";
  panel().Mönster_SekvTid = {"20", "20"};
  EXPECT_TRUE(editor.m_ok_Click());
  ExpectPoints(editor.Edit(), {{0, 0}, {1410, 1}, {1430, 0}, {1440, 0}});
  // A start at 24:00 generates nothing: the day is rebuilt from its own points.
  SetPoints(editor.Edit(), {{0, 0}, {600, 3}, {1440, 0}});
  panel().Kl1 = "24:00";
  EXPECT_TRUE(editor.m_ok_Click());
  ExpectPoints(editor.Edit(), {{0, 0}, {600, 3}, {1440, 3}});
}

TEST_F(SchedulePatternTest, AStartThatIsNoTimeGeneratesNothing) {
  // Read as 00:00, the pattern ran from midnight.
  for (const char* start : {"abc", "", "25:00", "-600"}) {
    SetPoints(editor.Edit(), {{0, 0}, {600, 3}, {1440, 0}});
    panel().Kl1 = start;
    EXPECT_FALSE(editor.m_ok_Click()) << start;
    ExpectPoints(editor.Edit(), {{0, 0}, {600, 3}, {1440, 0}});
  }
}

TEST_F(SchedulePatternTest, GenerationStopsAtNinetyNinePoints) {
  SetPoints(editor.Edit(), {{0, 0}, {1440, 0}});
  panel().påsl = "500";
  panel().Kl1 = "1:00";
  panel().Mönster_SekvTid = {"1", "1"};
  EXPECT_TRUE(editor.m_ok_Click());
  // Point 0 kept, 98 generated (01:00, 01:01, ..., 02:37), then the end of the day.
  const Shema& s = editor.Edit();
  ASSERT_EQ(s.Ntal, 98);
  EXPECT_FLOAT_EQ(s.Mat(1, 0), 60);
  EXPECT_FLOAT_EQ(s.Mat(98, 0), 157);
  EXPECT_FLOAT_EQ(s.Mat(98, 1), 0);
  EXPECT_FLOAT_EQ(s.Mat(99, 0), 1440);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(SchedulePatternTest, APatternThatDoesNotFitChangesNothing) {
  Shema& s = editor.Edit();
  // 60 switch points at 15:00, 15:01, ... merged with 80 pattern points every 5 minutes from
  // 08:00: 140 switch points, where a schedule holds 99.
  s.Ntal = 60;
  s.Mat(0, 0) = 0;
  s.Mat(0, 1) = 0;
  for (int i = 1; i <= 60; ++i) {
    s.Mat(i, 0) = static_cast<Single>(900 + i - 1);
    s.Mat(i, 1) = 2;
  }
  s.Mat(61, 0) = 1440;
  s.Mat(61, 1) = 0;
  panel().påsl = "40";
  panel().Mönster_SekvTid = {"5", "5"};
  for (bool merge : {false, true}) {
    panel().Mönster_integrera = merge;
    EXPECT_FALSE(editor.m_ok_Click()) << merge;
    EXPECT_TRUE(panel().Visible);
    EXPECT_EQ(s.Ntal, 60);
    EXPECT_FLOAT_EQ(s.Mat(1, 0), 900);
  }
  EXPECT_EQ(boxes.Prompts().at(0),
            "Mönstret får inte plats i schemat: ett schema rymmer högst 99 förändringar. Schemat är oförändrat.");
  // 19 sequences make 38 + 60 = 98 switch points, which fit.
  panel().Mönster_integrera = true;
  panel().påsl = "19";
  EXPECT_TRUE(editor.m_ok_Click());
  EXPECT_EQ(s.Ntal, 98);
}

TEST_F(SchedulePatternTest, NoSequencesLeaveThePanelOpen) {
  SetPoints(editor.Edit(), {{0, 3}, {1440, 3}});
  for (const char* n : {"0", "", "-2"}) {
    panel().påsl = n;
    EXPECT_FALSE(editor.m_ok_Click()) << n;
    EXPECT_TRUE(panel().Visible);
    EXPECT_FALSE(editor.PatternPreview().Drawn);
  }
  // A start at 00:00 keeps no point and half a sequence generates none.
  panel().påsl = "0,5";
  panel().Kl1 = "0:00";
  EXPECT_FALSE(editor.m_ok_Click());
  ExpectPoints(editor.Edit(), {{0, 3}, {1440, 3}});
}

TEST_F(SchedulePatternTest, ThePreviewPutsItsLabelsAwayFromThePattern) {
  struct Case {
    const char* start;
    const char* count;
    bool left;
  };
  // The labels go left when T0 > 1440 - E, E = T0 + N x 60.
  const Case cases[] = {
      {"8:00", "4", false},   // 480 > 1440 - 720 = 720? no
      {"14:00", "4", true},   // 840 > 1440 - 1080 = 360
      {"4:00", "16", false},  // 240 > 1440 - 1200 = 240? no, exactly equal
  };
  for (const Case& c : cases) {
    panel().Kl1 = c.start;
    panel().påsl = c.count;
    const SchedulePatternPreview v = editor.PatternPreview();
    EXPECT_TRUE(v.Shown) << c.start;
    EXPECT_EQ(v.LabelsLeft, c.left) << c.start;
    EXPECT_EQ(v.Levels.Label1, "1.00");
    EXPECT_EQ(v.Levels.Label2, "0.00");
  }
  panel().Mönster_Eff = {"2", "2"};
  EXPECT_FALSE(editor.PatternPreview().Shown);
  // Equal levels are still written.
  panel().påsl = "1";
  panel().Kl1 = "8:00";
  SetPoints(editor.Edit(), {{0, 0}, {1440, 0}});
  EXPECT_TRUE(editor.m_ok_Click());
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 2}, {525, 2}, {1440, 2}});
}

TEST_F(SchedulePatternTest, TheFanScheduleTakesFanStates) {
  OpenMode("9");
  editor.TwoFS = 0;
  editor.MNU_tools_insert_Click();
  EXPECT_TRUE(panel().FanBoxes);
  EXPECT_FALSE(panel().HalfSpeed);
  EXPECT_EQ(panel().Label10[0], "Hygienflöde");
  EXPECT_EQ(panel().Label10[1], "På");
  SchedulePatternLevels levels = editor.PatternLevels();
  EXPECT_FLOAT_EQ(levels.P1, 0);
  EXPECT_EQ(levels.Label1, "hyg.");
  EXPECT_FLOAT_EQ(levels.P2, 1);
  EXPECT_EQ(levels.Label2, "hel");

  editor.TwoFS = 1;
  editor.MNU_tools_insert_Click();
  EXPECT_TRUE(panel().HalfSpeed);
  EXPECT_EQ(panel().Label10[2], "Halvfart");
  EXPECT_EQ(panel().Label10[1], "Helfart");

  // Ticking a box unticks the other two of its part; unticking the only one leaves level 0.
  editor.Fan_a_MouseUp(0, 1, true);
  EXPECT_EQ(panel().Fan[0], (std::array<bool, 3>{false, true, false}));
  levels = editor.PatternLevels();
  EXPECT_FLOAT_EQ(levels.P1, 0.5f);
  EXPECT_EQ(levels.Label1, "halv");
  editor.Fan_a_MouseUp(1, 2, false);
  levels = editor.PatternLevels();
  EXPECT_FLOAT_EQ(levels.P2, 0);
  EXPECT_EQ(levels.Label2, "");

  panel().påsl = "1";
  EXPECT_TRUE(editor.m_ok_Click());
  ExpectPoints(editor.Edit(), {{0, 0}, {480, 0.5f}, {525, 0}, {1080, 0}, {1440, 0}});
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

class SchedulePatternDrawingTest : public SchedulePatternTest {
 protected:
  struct Counts {
    int grey = 0, curve = 0, texts = 0;
    double lastCurveX = 0;  // twips
  };
  // Lines in grey RGB(128, 128, 128) and curve lines in black; texts.
  static Counts Count(const RecordingCanvas& c) {
    Counts n;
    for (const CanvasOp& op : c.Ops()) {
      if (const auto* line = std::get_if<LineOp>(&op)) {
        if (line->pen.colour == 0x808080) ++n.grey;
        if (line->pen.colour == kColourBlack) {
          ++n.curve;
          n.lastCurveX = line->to.x;
        }
      }
      if (std::holds_alternative<TextOp>(op)) ++n.texts;
    }
    return n;
  }
  RecordingCanvas picture{4000, 2000};
};

TEST_F(SchedulePatternDrawingTest, ThePreviewDrawsLevelsMarksAndSequences) {
  // Design values: two level lines and six length marks in grey, four whole sequences of five
  // lines, the two labels and the two lengths.
  editor.m_ritagraf(picture);
  Counts n = Count(picture);
  EXPECT_EQ(n.grey, 8);
  EXPECT_EQ(n.curve, 20);
  EXPECT_EQ(n.texts, 4);

  // From 23:00 the first sequence reaches midnight: an edge, part 1, the fall and part 2 cut at
  // 24:00.
  panel().Kl1 = "23:00";
  editor.m_ritagraf(picture);
  n = Count(picture);
  EXPECT_EQ(n.curve, 4);
  EXPECT_NEAR(picture.FromTwipsX(n.lastCurveX), 1440, 1e-6);

  // Lengths of 0 never advance: the drawing still ends.
  panel().Kl1 = "8:00";
  panel().påsl = "1000000";
  panel().Mönster_SekvTid = {"0", "0"};
  editor.m_ritagraf(picture);
  EXPECT_EQ(Count(picture).curve, 5 * 2880);
}

TEST_F(SchedulePatternDrawingTest, NoPreviewLeavesThePictureAsItWas) {
  editor.m_ritagraf(picture);
  const std::size_t drawn = picture.Ops().size();
  panel().Mönster_Eff = {"3", "3"};
  EXPECT_FALSE(editor.m_ritagraf(picture).Shown);
  panel().Mönster_Eff = {"1", "0"};
  panel().påsl = "0";
  EXPECT_FALSE(editor.m_ritagraf(picture).Drawn);
  EXPECT_EQ(picture.Ops().size(), drawn);
}

}  // namespace
}  // namespace qn7
