#include "results/figures/detailed_day.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Two curves, "Sol" and "Värme", over three rows: the day block labels -12.5, 0 and 12.5 degC,
// the night block -13, -1 and 11; day values 10 r + k, night values 100 r + k for curve k.
class DetailedDay : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    t.XStart = 0;
    t.XStop = 3;
    t.YStop = 5;  // 2n + 1 with n = 2
    t.SetHeadermatrix(0, 0, "Temp");
    t.SetHeadermatrix(0, 2, "Sol");
    t.SetHeadermatrix(0, 3, "Värme");
    t.SetHeadermatrix(0, 5, "Sol");
    t.SetHeadermatrix(0, 6, "Värme");
    const Single dayLabels[] = {-12.5f, 0.0f, 12.5f}, nightLabels[] = {-13.0f, -1.0f, 11.0f};
    for (int r = 1; r <= 3; ++r) {
      t.SetDataMatrix(0, r, 1, dayLabels[r - 1]);
      t.SetDataMatrix(0, r, 4, nightLabels[r - 1]);
      for (int k = 1; k <= 2; ++k) {
        t.SetDataMatrix(0, r, 1 + k, static_cast<Single>(10 * r + k));
        t.SetDataMatrix(0, r, 4 + k, static_cast<Single>(100 * r + k));
      }
    }
  }
  DetailedDayTable t;
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(DetailedDay, EachPartOfDayGivesItsSeriesRowsAndLabels) {
  struct Case {
    DetailedDayPeriod period;
    std::vector<std::string> names;
    std::vector<Single> secondSeries;  // rows 1..3 of series 2
    std::string firstLabel;
  };
  const Case cases[] = {
      {DetailedDayPeriod::DayAndNight, {"Sol dag", "Värme dag", "Sol natt", "Värme natt"}, {12, 22, 32}, "-12.5 C"},
      {DetailedDayPeriod::Day, {"Sol", "Värme"}, {12, 22, 32}, "-12.5 C"},
      {DetailedDayPeriod::Night, {"Sol", "Värme"}, {102, 202, 302}, "-13.0 C"},
      {DetailedDayPeriod::Sum, {"Sol", "Värme"}, {12 + 102, 22 + 202, 32 + 302}, "-12.5 C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.period));
    const DetailedDayChart chart = BuildDetailedDayChart(t, c.period);
    EXPECT_EQ(chart.corner, "Temp");
    EXPECT_EQ(chart.seriesNames, c.names);
    ASSERT_EQ(chart.rowLabels.size(), 3u);
    EXPECT_EQ(chart.rowLabels[0], c.firstLabel);
    ASSERT_GE(chart.values.size(), 2u);
    EXPECT_EQ(chart.values[1], c.secondSeries);
  }
  // Day and night: the night series of curve 1 is the night block's first column.
  EXPECT_EQ(BuildDetailedDayChart(t, DetailedDayPeriod::DayAndNight).values[2], (std::vector<Single>{101, 201, 301}));
  // Less than one whole curve, or no option: nothing to draw.
  t.YStop = 1;
  EXPECT_TRUE(BuildDetailedDayChart(t, DetailedDayPeriod::Day).seriesNames.empty());
  t.YStop = 5;
  EXPECT_TRUE(BuildDetailedDayChart(t, DetailedDayPeriod::None).rowLabels.empty());
  // One curve (YStop 3): two series in day and night, one otherwise.
  t.YStop = 3;
  EXPECT_EQ(BuildDetailedDayChart(t, DetailedDayPeriod::DayAndNight).seriesNames.size(), 2u);
  EXPECT_EQ(BuildDetailedDayChart(t, DetailedDayPeriod::Sum).seriesNames.size(), 1u);
}

TEST_F(DetailedDay, TheMatricesRefuseIndexesOutsideTheirBoundsAndSeriesTakeTheirColours) {
  EXPECT_EQ(test::ErrorNumberOf([&] { t.SetDataMatrix(3, 0, 0, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { t.SetDataMatrix(0, 367, 0, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { t.SetDataMatrix(0, 0, 251, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { t.SetHeadermatrix(0, -1, "x"); }), 9);
  t.SetDataMatrix(0, -100, 250, 7);
  EXPECT_EQ(t.DataMatrix(0, -100, 250), 7);
  struct Case {
    int series;
    Long fill;
    bool hatched;
  };
  // Colour numbers red + 256 green + 65536 blue.
  const Case cases[] = {{1, 255, false},     {2, 16711680, false}, {7, 0, false},        {15, 16777215, false},
                        {16, 255, true},     {21, 12632256, true}, {22, 12632319, true}, {29, 16777215, true},
                        {30, 0, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(DesignStaple(c.series).fill, c.fill) << c.series;
    EXPECT_EQ(DesignStaple(c.series).hatched, c.hatched) << c.series;
  }
}

// Rows 1..18 show each component's plain mean over the classes with hours in the part of day;
// the whole day counts a class with day or night hours; the run's own hour table is left as it
// was. The typed number only names the headline and, within -50..50, the balance views' chosen
// outdoor temperature.
TEST_F(DetailedDay, TheSideTableShowsMeanComponentsOverTheClassesWithHours) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  for (int c = kClassMin; c <= kClassMax; ++c)
    for (int p = 0; p <= 2; ++p) rt.Kv_UserDayHours.at(p, c) = 0;
  rt.Kv_UserDayHours.at(1, -4) = 10;  // day hours at -2 and 0 degC, night hours at 0 and 3 degC
  rt.Kv_UserDayHours.at(1, 0) = 5;
  rt.Kv_UserDayHours.at(2, 0) = 7;
  rt.Kv_UserDayHours.at(2, 6) = 3;
  rt.Kv_UserDayHours.at(0, 0) = 99;  // whatever the run left there
  bt.Lv_ClassBalance.at(1, 4, -4) = 2.0f;
  bt.Lv_ClassBalance.at(1, 4, 0) = 4.0f;
  bt.Lv_ClassBalance.at(2, 4, 0) = 10.0f;
  bt.Lv_ClassBalance.at(2, 4, 6) = 20.0f;
  bt.Lv_ClassBalance.at(0, 4, -4) = 1.0f;
  bt.Lv_ClassBalance.at(0, 4, 0) = 2.0f;
  bt.Lv_ClassBalance.at(0, 4, 6) = 6.0f;
  bt.Lv_ClassBalance.at(1, 4, 50) = 1000.0f;  // a class without hours counts for nothing

  const DetailedDaySideTable s = FillDetailedDaySideTable("77");
  EXPECT_EQ(s.HeadLine, "Effekter för dagnr = 77 i W/m²");
  EXPECT_EQ(s.cells[1][0], "Dag");
  EXPECT_EQ(s.cells[2][0], "Natt");
  EXPECT_EQ(s.cells[0][0], "Totalt");
  EXPECT_EQ(s.cells[1][4], "3.00");   // (2 + 4) / 2
  EXPECT_EQ(s.cells[2][4], "15.00");  // (10 + 20) / 2
  EXPECT_EQ(s.cells[0][4], "3.00");   // (1 + 2 + 6) / 3
  EXPECT_EQ(s.cells[1][5], "0.00");
  EXPECT_EQ(s.cells[0][19], "0.00");
  EXPECT_EQ(s.cells[1][20], "Frekvens i timmar");
  EXPECT_EQ(rt.Kv_UserDayHours.at(0, 0), 99);
  EXPECT_FLOAT_EQ(appState().BalanceViewSettings.at(3), 50);
  FillDetailedDaySideTable("-7,5");
  EXPECT_FLOAT_EQ(appState().BalanceViewSettings.at(3), -7.5f);
  FillDetailedDaySideTable("abc");
  EXPECT_FLOAT_EQ(appState().BalanceViewSettings.at(3), 0);
}

// The window as its controls see it: the chart loaded with the chosen part of day's series in
// their colours, the side table shown exactly while "Tabell" is ticked.
TEST_F(DetailedDay, TheWindowsChartAndSideTableFollowTheChoices) {
  MapFormAccess form(kShowDetailedDayFormName);
  RecordingChart& chart = form.AddChart("EnergyBalanceChart");
  form.Add("ViewTable", "CheckBox");
  form.Add("TableBack", "PictureBox");
  form.Add("Text1", "TextBox");
  form.Add("HeadLine", "Label");
  for (const char* column : {"DataT", "DataT1", "DataT2"})
    for (int i = 0; i <= 21; ++i) form.Add(column, "Label", i);
  form.SetText("Text1", "3");
  form.SetVisible("TableBack", false);

  DrawEnergyBalance(form, t, DetailedDayPeriod::DayAndNight);
  const ChartGrid grid = chart.ChartData();
  ASSERT_EQ(grid.Rows(), 4);
  ASSERT_EQ(grid.Cols(), 5);
  EXPECT_EQ(CStr(grid.At(0, 3)), "Sol natt");
  EXPECT_EQ(CStr(grid.At(1, 0)), "-12.5 C");
  EXPECT_EQ(CDbl(grid.At(2, 3)), 201);
  EXPECT_EQ(chart.ChartType(), chart_type::Bar2d);
  EXPECT_FALSE(chart.Stacking());
  EXPECT_TRUE(chart.ShowLegend());
  EXPECT_EQ(chart.AxisTitle(ChartAxis::Y), "[-]");
  EXPECT_EQ(chart.Look(2).fillColour, 16711680);  // series 2 blue
  EXPECT_FALSE(form.Visible("TableBack"));

  form.SetValue("ViewTable", 1);
  DrawEnergyBalance(form, t, DetailedDayPeriod::Sum);
  EXPECT_EQ(chart.ChartData().Cols(), 3);
  EXPECT_EQ(CDbl(chart.ChartData().At(1, 1)), 11 + 101);
  EXPECT_TRUE(form.Visible("TableBack"));
  EXPECT_EQ(form.Caption("HeadLine"), "Effekter för dagnr = 3 i W/m²");
  EXPECT_EQ(form.Caption(ControlId("DataT", 0)), "Totalt");
  EXPECT_EQ(form.Caption(ControlId("DataT1", 20)), "Frekvens i timmar");
}

}  // namespace
}  // namespace qn7
