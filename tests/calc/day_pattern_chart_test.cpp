// A segment of the day-pattern chart: the curve's points in hours and degC, the row of figures a
// segment fills by its start hour and step, the marker line, empty steps and reference records.
#include "calc/day_pattern_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/canvas.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long kYellow = MakeColour(255, 255, 0);
constexpr Long kGreen = MakeColour(0, 192, 0);
constexpr Integer kChartClass = 10;

struct ChartLine {
  double x1, y1, x2, y2;
  Long colour;
};

void ExpectLine(const ChartLine& line, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(line.x1, x1, 1e-6);
  EXPECT_NEAR(line.y1, y1, 1e-6);
  EXPECT_NEAR(line.x2, x2, 1e-6);
  EXPECT_NEAR(line.y2, y2, 1e-6);
}

// The chart of the view: hours 0..24 across 2400 twips, 30 degC at the top to 10 at the bottom
// over 2000 twips, so that a line's twips read back as hours and degC.
class DayPatternChartTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    chart.Scale(0, 30, 24, 10);
    MapFormAccess& view = forms.Open("ShowPattern");
    for (const char* box : {"nrtex", "st", "Starttemp", "Stopptemp", "totemp", "Aver", "KURVF"})
      for (int r = 0; r <= 3; ++r) view.Add(box, "TextBox", r).text = "old";
    view.Add("max", "TextBox").text = "30";
    view.Add("min", "TextBox").text = "10";
  }
  MapFormAccess& View() { return static_cast<MapFormAccess&>(*forms.Find("ShowPattern")); }
  std::string Box(const char* name, int r) { return View().At(ControlId(name, r)).text; }

  // A rising record L 20, H 26, k 0.5, time 2, period 10, start 0, state 3.
  CavStepRecord& Rising(Integer step, Single start = 0.0f) {
    CavStepRecord& rec = records.at(step, kChartClass);
    rec.course[1] = 1.0f;
    rec.course[2] = 26.0f;
    rec.course[3] = 20.0f;
    rec.course[5] = 23.5f;
    rec.course[6] = 2.0f;
    rec.course[7] = 22.25f;
    rec.course[8] = 10.0f;
    rec.course[9] = 0.5f;
    rec.start = start;
    rec.state = 3;
    return rec;
  }
  std::vector<ChartLine> Lines() const {
    std::vector<ChartLine> out;
    for (const CanvasOp& op : chart.Ops()) {
      if (const auto* line = std::get_if<LineOp>(&op)) {
        out.push_back({chart.FromTwipsX(line->from.x), chart.FromTwipsY(line->from.y), chart.FromTwipsX(line->to.x),
                       chart.FromTwipsY(line->to.y), line->pen.colour});
      }
    }
    return out;
  }
  std::vector<ChartLine> LinesOf(Long colour) const {
    std::vector<ChartLine> out;
    for (const ChartLine& s : Lines())
      if (s.colour == colour) out.push_back(s);
    return out;
  }

  RecordingCanvas chart{2400, 2000};
  CavStepRecordTable records{};
  MapForms forms;
  ScopedForms scope{forms};
};

TEST_F(DayPatternChartTest, RisingCourseIsElevenPointsAlongTheExponential) {
  Rising(1);
  DrawPatternChart(0, 1, kChartClass, chart, kColourBlack, records);
  const std::vector<ChartLine> lines = LinesOf(kColourBlack);
  ASSERT_EQ(lines.size(), 11u);
  // The first line has no length: from the start point to itself.
  ExpectLine(lines[0], 0.0, 20.0, 0.0, 20.0);
  // At i = 0.5: x = 1, y = 20 + 6 (1 - e^-0.5) = 22.3608
  EXPECT_NEAR(lines[5].x2, 1.0, 1e-6);
  EXPECT_NEAR(lines[5].y2, 22.3608, 1e-4);
  // At i = 1: x = 2, y = 26 - 6 e^-1 = 23.7927
  EXPECT_NEAR(lines[10].x2, 2.0, 1e-6);
  EXPECT_NEAR(lines[10].y2, 23.7927, 1e-4);
  for (size_t n = 1; n < lines.size(); ++n) {
    EXPECT_NEAR(lines[n].x1, lines[n - 1].x2, 1e-9);  // one joined course
    EXPECT_NEAR(lines[n].y1, lines[n - 1].y2, 1e-9);
  }
}

TEST_F(DayPatternChartTest, FallingCourseIsDrawnOverTheShorterOfTimeAndPeriod) {
  CavStepRecord& rec = Rising(1, 12.0f);
  rec.course[1] = -1.0f;
  rec.course[6] = 6.0f;  // time longer than the period
  rec.course[8] = 4.0f;
  DrawPatternChart(1, 1, kChartClass, chart, kYellow, records);
  const std::vector<ChartLine> lines = LinesOf(kYellow);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_NEAR(lines[0].y1, 26.0, 1e-6);
  // Over the period 4: x = 16, y = 26 - 6 (1 - e^-2) = 20.8120
  EXPECT_NEAR(lines[10].x2, 16.0, 1e-6);
  EXPECT_NEAR(lines[10].y2, 20.8120, 1e-4);
}

TEST_F(DayPatternChartTest, ConstantStretchIsOneLineAtItsStart) {
  CavStepRecord& rec = Rising(2, 10.0f);
  rec.course[1] = 99.0f;
  rec.course[2] = 23.0f;  // unequal, to tell the ends apart
  rec.course[3] = 21.0f;
  DrawPatternChart(0, 2, kChartClass, chart, kColourBlack, records);
  const std::vector<ChartLine> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  ExpectLine(lines[0], 10.0, 21.0, 10.0, 23.0);
  // A constant stretch counts as rising: from L towards H.
  EXPECT_EQ(Box("Starttemp", 3), "21");
  EXPECT_EQ(Box("totemp", 3), "23");
}

TEST_F(DayPatternChartTest, StartHourAndStepChooseTheRowAndTheMarker) {
  struct Case {
    double s;
    Integer step;
    int row;
    bool marker;
  };
  const Case cases[] = {
      {0.0, 1, 0, false},  {0.0, 2, 1, false},  {0.0, 3, 0, false},  {0.0, 4, 3, false},
      {4.5, 1, 1, true},   {9.99, 4, 1, true},  {10.0, 1, 2, false}, {10.0, 3, 2, false},
      {10.0, 2, 3, false}, {10.0, 4, 3, false}, {13.5, 3, 3, true},  {23.9, 2, 3, true},
      {24.0, 2, 0, false}, {30.0, 3, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "s " << k.s << " step " << k.step);
    const PatternRow place = PatternRowOf(k.s, k.step);
    EXPECT_EQ(place.row, k.row);
    EXPECT_EQ(place.markerWhenFilled, k.marker);
  }
}

TEST_F(DayPatternChartTest, CurrentSegmentInsideTheNightFillsRowThreeAndDrawsTheGreenMarker) {
  CavStepRecord& rec = Rising(3, 13.5f);
  DrawPatternChart(0, 3, kChartClass, chart, kColourBlack, records);
  const std::vector<ChartLine> marker = LinesOf(kGreen);
  ASSERT_EQ(marker.size(), 1u);
  ExpectLine(marker[0], 13.5, 30.0, 13.5, 10.0);
  EXPECT_EQ(LinesOf(kColourBlack).size(), 11u);
  EXPECT_EQ(Box("nrtex", 3), "3");
  EXPECT_EQ(Box("st", 3), "13.5");
  EXPECT_EQ(Box("Starttemp", 3), "20");
  EXPECT_EQ(Box("Stopptemp", 3), "23.5");
  EXPECT_EQ(Box("totemp", 3), "26");
  EXPECT_EQ(Box("Aver", 3), "22.25");
  EXPECT_EQ(Box("KURVF", 3), "0.5");
  EXPECT_EQ(Box("nrtex", 0), "old");  // other rows untouched

  // Falling: from H towards L.
  rec.course[1] = 0.0f;
  DrawPatternChart(0, 3, kChartClass, chart, kColourBlack, records);
  EXPECT_EQ(Box("Starttemp", 3), "26");
  EXPECT_EQ(Box("totemp", 3), "20");
}

TEST_F(DayPatternChartTest, EmptyCurrentStepIsBlankedAndNotDrawnButAReferenceCopyIsDrawn) {
  Rising(2, 0.0f).state = -1;
  DrawPatternChart(0, 2, kChartClass, chart, kColourBlack, records);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Box("nrtex", 1), "*");  // step 2 at hour 0 is row 1
  EXPECT_EQ(Box("st", 1), popt().Language().Strings(1329));
  for (const char* box : {"Starttemp", "Stopptemp", "totemp", "Aver", "KURVF"}) EXPECT_EQ(Box(box, 1), "") << box;
  EXPECT_EQ(Box("nrtex", 0), "old");

  DrawPatternChart(1, 2, kChartClass, chart, kYellow, records);
  EXPECT_EQ(LinesOf(kYellow).size(), 11u);
}

TEST_F(DayPatternChartTest, ReferenceRecordFillsNoBoxAndDrawsNoMarker) {
  Rising(3, 13.5f);
  View().At("max").text = "not a number";  // not read for a reference record
  DrawPatternChart(1, 3, kChartClass, chart, kYellow, records);
  EXPECT_EQ(LinesOf(kYellow).size(), 11u);
  EXPECT_TRUE(LinesOf(kGreen).empty());
  for (const char* box : {"nrtex", "st", "Starttemp", "Stopptemp", "totemp", "Aver", "KURVF"})
    EXPECT_EQ(Box(box, 3), "old") << box;
}

TEST_F(DayPatternChartTest, FailuresEndTheDrawingQuietlyAndKeepWhatWasDone) {
  Rising(3, 13.5f);
  View().At("min").text = "";
  DrawPatternChart(0, 3, kChartClass, chart, kColourBlack, records);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Box("nrtex", 3), "old");

  View().At("min").text = "10";
  DrawPatternChart(0, 9, kChartClass, chart, kColourBlack, records);     // no step 9
  DrawPatternChart(1, 1, kClassMax + 1, chart, kYellow, records);  // no such class
  EXPECT_TRUE(Lines().empty());

  forms.Close("ShowPattern");  // the view is gone: the current records need it
  DrawPatternChart(0, 3, kChartClass, chart, kColourBlack, records);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace qn7
