// The result chart's mouse handlers: the description box over the bars, the bar options on a
// right click, the move panel that copies a selected bar onto another position, and the chart
// filling its holder.
#include "results/window/chart_interaction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/app_state.h"
#include "model/results/result_bar_store.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "results/window/bar_choice.h"
#include "results/window/result_window_fake.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_vars.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Gives the tests twelve named bars and a counter in place of the layout pass, so a test can tell
// whether a handler asked for a new layout. Both sets of links are program-wide, which is why they
// are set before each test and put back after it.
class ChartInteractionTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    chartInteractionLinks() = ChartInteractionLinks{};
    // Saved before the next line replaces Form_Resize. The replacement holds this fixture's
    // address, so TearDown must put the saved links back before the fixture is destroyed.
    savedRefreshLinks_ = resultRefreshLinks();
    resultRefreshLinks().Form_Resize = [this](FormAccess&) { ++layouts_; };
    // Bars count from 1 and the Flytta buttons from 0, so button i stands for bar i + 1.
    for (Integer i = 1; i <= 12; ++i) ResultBars().SetStaplename(i, "Stapel " + std::to_string(i));
  }
  void TearDown() override {
    chartInteractionLinks() = ChartInteractionLinks{};
    resultRefreshLinks() = savedRefreshLinks_;
    test::StateTest::TearDown();
  }

  test::FakeResultWindow window_;
  // Bound to the form inside window_, so window_ has to be declared first.
  MapFormLayout& res_ = *window_.res;
  ScriptedMessageBoxes boxes_;
  int layouts_ = 0;
  ResultRefreshLinks savedRefreshLinks_;
};

// With a single bar there is no other position to copy to: the click starts no timer and leaves
// ChartSelBar at 0.
TEST_F(ChartInteractionTest, OneBarNeverOpensTheMovePanel) {
  popt().StaplesPropNrOfCol = 1;
  ChartEP_PointSelected(res_, 1, 1);
  EXPECT_FALSE(res_.Visible("Flyttaruta"));
  EXPECT_FALSE(res_.Enabled("Flyttarutatimer"));
  EXPECT_EQ(BarChoice().ChartSelBar, 0);
}

// Each slot and row of bar 2 gets a value of its own (slot 7 holds 107, row 40 holds 240), so a
// skipped or swapped one shows up after the copy.
TEST_F(ChartInteractionTest, TheMovePanelCopiesTheSelectedBarWhole) {
  popt().StaplesPropNrOfCol = 4;
  ResultBarStore& bars = ResultBars();
  for (Integer slot = 0; slot <= 25; ++slot) bars.SetStoredData(2, slot, 100.0f + slot);
  for (Integer row = 0; row <= 50; ++row) bars.SetStoredDataMem(row, 2, 6, 200.0f + row);
  // Leftovers in the target must not survive the copy: slot 15 has to read 115 and row 40 has to
  // read 240, not 9.
  bars.SetStoredData(4, 15, 9.0f);        // the target's solar cells, from another run
  bars.SetStoredDataMem(40, 4, 6, 9.0f);  // and its solar-cell row
  ChartEP_PointSelected(res_, 3, 2);
  EXPECT_TRUE(res_.Visible("Flyttaruta"));
  EXPECT_TRUE(res_.Enabled("Flyttarutatimer"));
  // With four bars, buttons 0 to 3 carry the names of bars 1 to 4 and the other eight are hidden
  // with the caption "disable". Button 1 is the selected bar 2 itself, so it cannot be picked as
  // the target.
  for (int i = 0; i <= 11; ++i) {
    const ControlId button("Flytta", i);
    SCOPED_TRACE(i);
    EXPECT_EQ(res_.Visible(button), i < 4);
    EXPECT_EQ(res_.Caption(button), i < 4 ? "Stapel " + std::to_string(i + 1) : "disable");
    if (i < 4) {
      EXPECT_EQ(res_.Enabled(button), i != 1);
    }
  }
  Flytta_Click(res_, 3);
  EXPECT_FALSE(res_.Visible("Flyttaruta"));
  EXPECT_FALSE(res_.Enabled("Flyttarutatimer"));
  for (Integer slot = 0; slot <= 25; ++slot) EXPECT_EQ(CSng(bars.GetStoredData(4, slot)), 100.0f + slot) << slot;
  for (Integer row = 0; row <= 50; ++row) EXPECT_EQ(bars.StoredDataMem_Pub(row, 4, 6), 200.0f + row) << row;
  // The source keeps its figures and the target keeps its own name: only the data is copied. One
  // layout pass follows.
  EXPECT_EQ(CSng(bars.GetStoredData(2, 7)), 107.0f);
  EXPECT_EQ(CStr(bars.GetStaplename(4)), "Stapel 4");
  EXPECT_EQ(layouts_, 1);
}

// The timer handler is called directly, so the test neither waits nor checks the interval. Bar 3
// is selected, hence button 2 is the disabled one.
TEST_F(ChartInteractionTest, FiveSecondsWithoutAChoiceCloseTheMovePanel) {
  popt().StaplesPropNrOfCol = 3;
  ChartEP_PointSelected(res_, 1, 3);
  EXPECT_FALSE(res_.Enabled(ControlId("Flytta", 2)));
  Flyttarutatimer_Timer(res_);
  EXPECT_FALSE(res_.Visible("Flyttaruta"));
  EXPECT_FALSE(res_.Enabled("Flyttarutatimer"));
}

class DescriptionBoxTest : public ChartInteractionTest {
 protected:
  void SetUp() override {
    ChartInteractionTest::SetUp();
    // Row 0 holds the series names, column 0 the bar names, and the other cells the values: (1, 1)
    // is Värme of bar 1, 120. The 0 at (1, 2) serves the zero-value cases.
    ChartGrid grid(3, 3);
    grid.At(0, 1) = "Värme";
    grid.At(0, 2) = "Kyla";
    grid.At(1, 0) = "Stapel 1";
    grid.At(2, 0) = "Stapel 2";
    grid.At(1, 1) = 120.0;
    grid.At(1, 2) = 0.0;
    grid.At(2, 1) = 80.0;
    grid.At(2, 2) = 30.0;
    window_.chart->SetChartData(grid);
    window_.chart->Move(10, 10, 9000, 6000);
    // The hit test ignores the pointer and returns hit_, so a test picks the hovered part freely.
    // The coordinates then matter only for placing the box and for the height rule.
    window_.chart->SetHitTest([this](double, double) { return hit_; });
    res_.LookOf("ChartHolder") = {.left = 200, .top = 500, .width = 9020, .height = 6020};
    res_.LookOf("DescriptionBox") = {.width = 2000, .height = 1200};
    res_.SetScaleSize(15000, 10000);
    ResVars().BarUnitText = "kWh/m²";
  }
  ChartPart hit_{ChartPartKind::Point, 1, 1};
};

TEST_F(DescriptionBoxTest, TheBoxNamesTheHoveredSeriesAndItsValue) {
  ChartEP_MouseMove(res_, 0, 0, 3000, 2000);
  EXPECT_TRUE(res_.Visible("DescriptionBox"));
  EXPECT_FALSE(res_.Visible("TypeOfDuration"));
  EXPECT_EQ(window_.chart->SelectedPart(), hit_);
  // 10 + 200 + 3000 + 1000 and 10 + 500 + 2000 + 1000.
  EXPECT_EQ(res_.Left("DescriptionBox"), 4210);
  EXPECT_EQ(res_.Top("DescriptionBox"), 3510);
  EXPECT_EQ(res_.Caption(ControlId("DescriptionBox_text", 0)), "");
  EXPECT_EQ(res_.Caption(ControlId("DescriptionBox_text", 1)), "Värme");
  EXPECT_EQ(res_.Caption(ControlId("DescriptionBox_text", 2)), "120 kWh/m²");
  // The next series: the current column follows the pointer.
  hit_ = {ChartPartKind::Point, 2, 1};
  ChartEP_MouseMove(res_, 0, 0, 3000, 2000);
  EXPECT_EQ(res_.Caption(ControlId("DescriptionBox_text", 1)), "Kyla");
  // Off the series the box goes.
  hit_ = {ChartPartKind::Plot, 0, 0};
  ChartEP_MouseMove(res_, 0, 0, 3000, 2000);
  EXPECT_FALSE(res_.Visible("DescriptionBox"));
}

// The box's own background is the hovered series' swatch: series 1..7 have one, others none.
TEST_F(DescriptionBoxTest, TheBoxIsPaintedAsTheHoveredSeries) {
  struct Case {
    int series;
    std::int32_t back;  // 0x00BBGGRR; 0 when no swatch is painted
  };
  const Case cases[] = {{1, 0x80FF80}, {5, 0x80FF80}, {6, 0x8080FF}, {7, 0xFF8080}, {8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.series);
    ChartGrid grid(2, 9);
    // Eight series, one more than have a swatch, all with the value 10 so that no zero value can
    // keep the box from showing.
    for (int col = 1; col <= 8; ++col) grid.At(1, col) = 10.0;
    window_.chart->SetChartData(grid);
    RecordingCanvas box(600, 300);
    // Starting from 0 means that reading 0 back for series 8 proves the background was left alone.
    box.SetBackColor(0);
    chartInteractionLinks().DescriptionBoxCanvas = [&box](FormAccess&) { return &box; };
    hit_ = {ChartPartKind::Point, c.series, 1};
    ChartEP_MouseMove(res_, 0, 0, 3000, 2000);
    EXPECT_EQ(box.BackColor(), c.back);
  }
}

// Unlimited, the box would stand at 10 + 200 + 14000 + 1000 = 15210 and 10 + 500 + 9500 + 1000 =
// 11010. It is held back so that its right and bottom edges meet the window's.
TEST_F(DescriptionBoxTest, TheBoxStaysInsideTheWindow) {
  ChartEP_MouseMove(res_, 0, 0, 14000, 9500);
  EXPECT_EQ(res_.Left("DescriptionBox"), 15000 - 2000);
  EXPECT_EQ(res_.Top("DescriptionBox"), 10000 - 1200);
}

TEST_F(DescriptionBoxTest, WhenTheBoxShows) {
  struct Case {
    const char* name;
    double holderWidth, holderHeight;
    bool helpSwitch;
    Single y;
    int column;  // the column current before the move: its value decides below y 1000
    bool shown;
  };
  // Both holder sides must exceed 5000, so 5001 passes and exactly 5000 does not.
  const Case cases[] = {
      {"large holder", 5001, 5001, true, 2000, 1, true},
      {"holder 5000 wide", 5000, 6000, true, 2000, 1, false},
      {"holder 5000 high", 6000, 5000, true, 2000, 1, false},
      {"help boxes off", 9000, 6000, false, 2000, 1, false},
      {"zero value low in the chart", 9000, 6000, true, 2000, 2, false},
      {"zero value near the top", 9000, 6000, true, 999, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    res_.LookOf("ChartHolder").width = c.holderWidth;
    res_.LookOf("ChartHolder").height = c.holderHeight;
    appState().HelpBoxSwitches[2] = c.helpSwitch;
    // The current cell is set anew each turn because an earlier move may have changed it. The
    // pointer stays on series 1 with its 120, so column 2 shows that the old column's 0 counts:
    // hidden at y 2000, shown at 999.
    window_.chart->SetRow(1);
    window_.chart->SetColumn(c.column);
    ChartEP_MouseMove(res_, 0, 0, 100, c.y);
    EXPECT_EQ(res_.Visible("DescriptionBox"), c.shown);
  }
}

// The grid has only series 1 and 2. The refusal ends the handler before it touches the box, which
// stays visible as set here, and no message box comes up.
TEST_F(DescriptionBoxTest, AFailureWhileFollowingTheMouseEndsTheHandlerQuietly) {
  res_.SetVisible("DescriptionBox", true);
  hit_ = {ChartPartKind::Point, 5, 1};  // no such series: the chart refuses the column
  ChartEP_MouseMove(res_, 0, 0, 3000, 2000);
  EXPECT_TRUE(res_.Visible("DescriptionBox"));
  EXPECT_TRUE(boxes_.Records().empty());
}

// In presentation mode 6 no button press tried here opens the options, so the count stays at 2.
TEST_F(ChartInteractionTest, AButtonOtherThanTheLeftOpensTheBarOptions) {
  int shown = 0;
  chartInteractionLinks().ShowOptionRes = [&shown] { ++shown; };
  popt().Precentation_Mode_G = 1;
  ChartEP_MouseDown(res_, 1, 0, 0, 0);
  EXPECT_EQ(shown, 0);
  ChartEP_MouseDown(res_, 2, 0, 0, 0);
  ChartEP_MouseDown(res_, 4, 0, 0, 0);
  EXPECT_EQ(shown, 2);
  popt().Precentation_Mode_G = 6;
  ChartEP_MouseDown(res_, 2, 0, 0, 0);
  EXPECT_EQ(shown, 2);
}

// A margin of 10 is kept on each side: 1000 - 20 = 980 and 800 - 20 = 780. A holder 15 high would
// give -5, which becomes 0.
TEST_F(ChartInteractionTest, TheChartFillsItsHolder) {
  res_.LookOf("ChartHolder") = {.width = 1000, .height = 800};
  ChartHolder_Resize(res_);
  RecordingChart& chart = *window_.chart;
  EXPECT_EQ(chart.Left(), 10);
  EXPECT_EQ(chart.Top(), 10);
  EXPECT_EQ(chart.Width(), 980);
  EXPECT_EQ(chart.Height(), 780);
  res_.LookOf("ChartHolder") = {.width = 20, .height = 15};
  ChartHolder_Resize(res_);
  EXPECT_EQ(chart.Width(), 0);
  EXPECT_EQ(chart.Height(), 0);
  res_.SetVisible("TypeOfDuration", true);
  ChartHolder_MouseMove(res_, 0, 0, 5, 5);
  EXPECT_FALSE(res_.Visible("TypeOfDuration"));
}

}  // namespace
}  // namespace qn7
