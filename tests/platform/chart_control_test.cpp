/*
 * Drives a RecordingChart through loading a grid, moving its current row and column, changing the
 * number of series and firing events, and checks the state after these steps. The shared sample
 * grid keeps labels in row 0 and column 0, so bar r of series c sits at grid cell (r, c) and the
 * chart counts both from 1. SetRow and SetColumn choose the cell that Data, SetData and the label
 * calls then use, so they have to come first, while Value names its own cell. Rejected calls are
 * compared by error number through ErrorNumberOf.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime/runtime_error.h"
#include "platform/chart_control.h"
#include "platform/clipboard.h"
#include "platform/form_access.h"
#include "support/error_number.h"

namespace qn7 {
namespace chart_control_test {
namespace {

using test::ErrorNumberOf;

// Two bars (rows) by three series (columns), one value cell holding a stray text.
ChartGrid TwoBarsThreeSeries() {
  // One row and one column more than the data, to make room for the labels; the corner cell (0, 0)
  // stays unset.
  ChartGrid grid(3, 4);
  grid.At(0, 1) = "El";
  grid.At(0, 2) = "Heat";
  grid.At(0, 3) = "Cool";
  grid.At(1, 0) = "A";
  grid.At(2, 0) = "";
  grid.At(1, 1) = 1.5;
  // The numbers are stored in different numeric types on purpose: the chart has to read them all
  // as doubles, so Single(2) comes back as 2.0.
  grid.At(1, 2) = Single(2);
  grid.At(1, 3) = Integer(3);
  grid.At(2, 1) = "not a number";
  grid.At(2, 2) = -4.25;
  grid.At(2, 3) = Long(6);
  return grid;
}

TEST(ChartControl, LoadsLabelsAndValuesFromTheTableAndGivesThemBack) {
  RecordingChart chart;
  // Moves the current column away from 1 before loading, so that finding 1 afterwards proves that
  // loading resets it.
  chart.SetColumn(3);
  chart.SetChartData(TwoBarsThreeSeries());
  EXPECT_EQ(chart.RowCount(), 2);
  EXPECT_EQ(chart.ColumnCount(), 3);
  EXPECT_EQ(chart.Row(), 1);
  EXPECT_EQ(chart.Column(), 1);
  EXPECT_EQ(chart.ColumnLabel(), "El");
  EXPECT_EQ(chart.RowLabel(), "A");
  EXPECT_EQ(chart.Value(1, 2), 2.0);
  EXPECT_EQ(chart.Value(2, 1), 0.0);  // a text among the values counts 0
  EXPECT_EQ(chart.Value(2, 2), -4.25);
  chart.SetRow(2);
  chart.SetColumn(2);
  // Data gives the current cell as text, so the expected text is made by CStr too instead of being
  // spelled out here.
  EXPECT_EQ(chart.Data(), CStr(-4.25));
  EXPECT_EQ(chart.RowLabel(), "");

  // The returned grid has its label row and column again: 2 bars by 3 series come out as 3 by 4.
  const ChartGrid back = chart.ChartData();
  ASSERT_EQ(back.Rows(), 3);
  ASSERT_EQ(back.Cols(), 4);
  EXPECT_EQ(back.At(0, 3).ToString(), "Cool");
  EXPECT_EQ(back.At(1, 0).ToString(), "A");
  EXPECT_EQ(back.At(2, 3).ToDouble(), 6.0);
}

TEST(ChartControl, ShrinkingTheSeriesDropsTheirValuesAndRebuildingFillsThemAgain) {
  RecordingChart chart;
  chart.SetChartData(TwoBarsThreeSeries());
  // Gives series 3 a look of its own, so that its loss after the shrinking can be seen.
  chart.SetLook(3, SeriesLook{brush_style::Pattern, brush_pattern::Dense25, 0xFF0000, 0xFF8080});
  chart.SetColumnCount(1);
  EXPECT_EQ(ErrorNumberOf([&] { chart.SetColumn(2); }), 380);
  // Growing back from 1 to 3 makes new series: the label is the default "C3", not the loaded
  // "Cool", and the old value 6 is now 0.
  chart.SetColumnCount(3);
  chart.SetColumn(3);
  EXPECT_EQ(chart.ColumnLabel(), "C3");
  EXPECT_EQ(chart.Value(2, 3), 0.0);
  EXPECT_EQ(chart.Look(3), SeriesLook{});  // an added series starts with the plain look
  EXPECT_EQ(chart.Value(2, 1), 0.0);
  EXPECT_EQ(chart.Value(1, 1), 1.5);  // the kept series keeps its values

  chart.SetColumnLabel("Cool");
  chart.SetRow(2);
  // Writes to the current cell, row 2 of series 3, since the column chosen above still holds. Text
  // that is no number then stores 0 over the 7.5 instead of raising or keeping the old value.
  chart.SetData(CStr(7.5));
  EXPECT_EQ(chart.Value(2, 3), 7.5);
  chart.SetData("abc");
  EXPECT_EQ(chart.Value(2, 3), 0.0);
  EXPECT_EQ(chart.ChartData().At(0, 3).ToString(), "Cool");
}

// Rows, columns and counts of the chart raise 380, while a cell outside the grid itself raises 9.
// The limits are tried right at the edge: with 2 bars, rows 0 and 3 are the nearest wrong ones,
// and a grid of 3 rows ends at index 2.
TEST(ChartControl, OutOfRangeRowsColumnsAndCellsRaise) {
  RecordingChart chart;
  chart.SetChartData(TwoBarsThreeSeries());
  const struct {
    const char* what;
    std::function<void()> call;
    int error;
  } cases[] = {
      {"row 0", [&] { chart.SetRow(0); }, 380},
      {"row past the bars", [&] { chart.SetRow(3); }, 380},
      {"column past the series", [&] { chart.SetColumn(4); }, 380},
      {"look of series 0", [&] { chart.SetLook(0, {}); }, 380},
      {"column count 0", [&] { chart.SetColumnCount(0); }, 380},
      {"value past the bars", [&] { (void)chart.Value(3, 1); }, 380},
      {"grid cell outside", [&] { (void)TwoBarsThreeSeries().At(3, 0); }, 9},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorNumberOf(c.call), c.error) << c.what;
}

TEST(ChartControl, AFormsChartIsReachedByItsName) {
  MapFormAccess form("Res");
  RecordingChart& chart = form.AddChart("ChartEP");
  // A control that exists but is no chart, to tell a wrong kind from a missing name.
  form.Add("ChartHolder", "PictureBox");
  RecordingChart& second = form.AddChart("Graf", 2);
  EXPECT_EQ(form.Kind("ChartEP"), "MSChart");
  EXPECT_EQ(&ChartOf(form, "ChartEP"), &chart);
  EXPECT_EQ(&ChartOf(form, ControlId("Graf", 2)), &second);
  // Chart answers null for a control of another kind, where ChartOf raises 13. An unknown name
  // raises 730, and a known array without the asked index raises 340.
  EXPECT_EQ(form.Chart("ChartHolder"), nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { ChartOf(form, "ChartHolder"); }), 13);
  EXPECT_EQ(ErrorNumberOf([&] { ChartOf(form, "Nothing"); }), 730);
  EXPECT_EQ(ErrorNumberOf([&] { ChartOf(form, ControlId("Graf", 1)); }), 340);
  form.Remove("ChartEP");
  EXPECT_EQ(ErrorNumberOf([&] { ChartOf(form, "ChartEP"); }), 730);
}

TEST(ChartControl, EventsGoToTheWindowsHandlerAndThePictureToTheClipboard) {
  RecordingChart chart;
  chart.Move(100, 200, 3000, 1500);
  std::vector<ChartEvent> seen;
  chart.Fire(ChartEvent{});  // no handler yet: nothing happens
  chart.SetEventHandler([&](const ChartEvent& e) { seen.push_back(e); });
  ChartEvent selected;
  selected.kind = ChartEvent::Kind::PointSelected;
  selected.series = 2;
  selected.point = 4;
  chart.Fire(selected);
  // One event, not two: the one fired before the handler was set is dropped, not kept for later.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].point, 4);

  chart.SetHitTest([](double x, double) {
    return x < 500 ? ChartPart{ChartPartKind::Point, 3, 1} : ChartPart{ChartPartKind::Legend};
  });
  EXPECT_EQ(chart.HitTest(10, 10), (ChartPart{ChartPartKind::Point, 3, 1}));
  EXPECT_EQ(chart.HitTest(900, 10).kind, ChartPartKind::Legend);

  MemoryClipboard board;
  // Puts the test's board in place as the clipboard, so CopyPicture has to run while this scope
  // lives.
  ScopedClipboard scope(board);
  // Old text is put there first, so that the last check shows the picture replacing it.
  board.SetText("old");
  chart.CopyPicture();
  ASSERT_TRUE(board.GetImage().has_value());
  EXPECT_EQ(board.GetImage()->width, 200);  // 3000 twips at 15 a pixel
  EXPECT_EQ(board.GetImage()->height, 100);
  EXPECT_FALSE(board.HasText());
}

}  // namespace
}  // namespace chart_control_test
}  // namespace qn7
