// The result window's layout pass over a map-backed window built from the window's design.
#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/run/run_tables.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_layout.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_state.h"
#include "results/window/result_window_vars.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7::res {
namespace {

class ResultWindowLayoutTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    AddResultWindowControls(form);
    // A maximised window keeps its own size: 15000 × 10000 twips.
    form.SetWindowState(2);
    redraws = 0;
    resultRefreshLinks().DrawResultDiagrams = [this] { ++redraws; };
  }
  void TearDown() override {
    resultRefreshLinks() = installedLinks;
    StateTest::TearDown();
  }
  void Settings(Long g, Long d, Long pe = 1) {
    popt().Precentation_Mode_G = g;
    popt().Precentation_Mode_D = d;
    popt().Precentation_Mode_PE = pe;
    ResVars().myPrecentation_Mode_D = 0;
  }

  // The program's own links, put back after each test.
  ResultRefreshLinks installedLinks = resultRefreshLinks();
  MapFormLayout form{"Res"};
  int redraws = 0;
};

TEST_F(ResultWindowLayoutTest, ViewButtonsShareTheWidthBelowTheirRow) {
  Settings(1, 1);
  Form_Resize(form);
  // (15000 - 180) / 4 = 3705; lefts 45 + k * (3705 + 45).
  EXPECT_FLOAT_EQ(ResWindow().MyWitdhF, 3705.0f);
  const char* const buttons[] = {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect", "ViewSystemSelect"};
  const double lefts[] = {45, 3795, 7545, 11295};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(form.Left(buttons[k]), lefts[k]) << buttons[k];
    EXPECT_DOUBLE_EQ(form.Width(buttons[k]), 3705) << buttons[k];
    EXPECT_DOUBLE_EQ(form.Top(buttons[k]), 45) << buttons[k];
    EXPECT_FALSE(form.FontBold(buttons[k]));
  }
  // The row's switch on: the areas start 90 below the 375 high buttons.
  EXPECT_FLOAT_EQ(ResWindow().MyTopF, 465.0f);
  EXPECT_DOUBLE_EQ(form.Top("ViewResInSiff"), 465);

  // 180 wide or narrower: buttons 180 wide; the row switched off: areas from the top.
  form.SetWidth("", 180);
  form.SetValue("ShowButton", 0);
  Form_Resize(form);
  EXPECT_FLOAT_EQ(ResWindow().MyWitdhF, 180.0f);
  EXPECT_FLOAT_EQ(ResWindow().MyTopF, 0.0f);
  EXPECT_DOUBLE_EQ(form.Top("ViewResInSiff"), 0);
  EXPECT_DOUBLE_EQ(form.Left("ViewSystemSelect"), 45 + 3 * 225);
}

TEST_F(ResultWindowLayoutTest, AreasFollowTheDisplayMode) {
  struct Case {
    Long g, d, pe;
    double figuresWidth, supplyWidth, chartLeft, chartWidth;
  } const cases[] = {
      // S = 15000, H = 10000, top 465: the chart beside 5730 wide figures from 5820, 15000 - 5730 - 90 wide.
      {1, 1, 1, 5730, 5730, 5820, 9180},
      {2, 2, 1, 5730, 5730, 5820, 9180},
      {3, 4, 1, 5730, 5730, 5820, 9180},
      // 6: 12250 wide supply figures, the chart from 12340, 15000 - 12250 - 90 wide.
      {6, 1, 2, 12250, 12250, 12340, 2660},
      // 0: no figures, the chart over the whole width.
      {1, 0, 1, 0, 0, 0, 15000},
  };
  for (const Case& c : cases) {
    Settings(c.g, c.d, c.pe);
    Form_Resize(form);
    const std::string what = std::to_string(c.g) + "/" + std::to_string(c.d);
    EXPECT_DOUBLE_EQ(form.Width("ViewResInSiff"), c.figuresWidth) << what;
    EXPECT_DOUBLE_EQ(form.Width("EnergySupplyInSiff"), c.supplyWidth) << what;
    EXPECT_DOUBLE_EQ(form.Left("ChartHolder"), c.chartLeft) << what;
    EXPECT_DOUBLE_EQ(form.Width("ChartHolder"), c.chartWidth) << what;
    EXPECT_DOUBLE_EQ(form.Top("ChartHolder"), 465) << what;
    EXPECT_DOUBLE_EQ(form.Height("ChartHolder"), 10000 - 465) << what;
    if (c.figuresWidth > 0) {
      EXPECT_DOUBLE_EQ(form.Left("ViewResInSiff"), 45) << what;
      EXPECT_DOUBLE_EQ(form.Height("ViewResInSiff"), 20000) << what;
      EXPECT_TRUE(form.Visible("ViewResInSiff")) << what;
    }
  }
}

TEST_F(ResultWindowLayoutTest, SupplyFiguresAloneSpanTheWindowAndLeaveTheChartWhereItWas) {
  form.SetLeft("ChartHolder", 777);
  form.SetWidth("ChartHolder", 888);
  Settings(6, 1, 0);
  Form_Resize(form);
  EXPECT_EQ(ResVars().myPrecentation_Mode_D, 5);
  EXPECT_DOUBLE_EQ(form.Width("ViewResInSiff"), 15000);
  EXPECT_DOUBLE_EQ(form.Width("EnergySupplyInSiff"), 15000);
  EXPECT_DOUBLE_EQ(form.Height("EnergySupplyInSiff"), 20000);
  EXPECT_DOUBLE_EQ(form.Left("ChartHolder"), 777);
  EXPECT_DOUBLE_EQ(form.Width("ChartHolder"), 888);
}

TEST_F(ResultWindowLayoutTest, DerivedDisplayModeIsKeptUntilCleared) {
  Settings(1, 2);
  Form_Resize(form);
  EXPECT_EQ(ResVars().myPrecentation_Mode_D, 2);
  popt().Precentation_Mode_D = 0;
  Form_Resize(form);
  EXPECT_EQ(ResVars().myPrecentation_Mode_D, 2);
  EXPECT_DOUBLE_EQ(form.Width("ViewResInSiff"), 5730);
}

TEST_F(ResultWindowLayoutTest, DurationDiagramsStackBesideTheFiguresAndParkOtherwise) {
  Settings(3, 1);
  runTables().USERDAY_I = 2;
  Form_Resize(form);
  // Left 5820, width 15000 - 5820 - 90 = 9090; V = 10000 - 465 - 45 = 9490, 10/24 and 14/24 of it.
  for (int pane = 1; pane <= 2; ++pane) {
    EXPECT_DOUBLE_EQ(form.Left(ControlId("Varak", pane)), 5820);
    EXPECT_DOUBLE_EQ(form.Width(ControlId("Varak", pane)), 9090);
  }
  EXPECT_DOUBLE_EQ(form.Top(ControlId("Varak", 1)), 465);
  EXPECT_NEAR(form.Height(ControlId("Varak", 1)), 3954.1667, 1e-3);
  EXPECT_NEAR(form.Top(ControlId("Varak", 2)), 465 + 3954.1667 + 45, 1e-3);
  EXPECT_NEAR(form.Height(ControlId("Varak", 2)), 5535.8333, 1e-3);
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_EQ(redraws, 1);

  Settings(1, 1);
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Left(ControlId("Varak", 1)), 222000);
  EXPECT_DOUBLE_EQ(form.Left(ControlId("Varak", 2)), 222000);
  EXPECT_EQ(redraws, 1);
}

TEST_F(ResultWindowLayoutTest, DurationDiagramsWithoutFiguresStartAtTheLeftEdge) {
  // Presentation mode 3 with display mode 0: figures 0 wide (still shown) and the pictures from
  // the left edge; the climate label does not go negative.
  Settings(3, 0);
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Width("ViewResInSiff"), 0);
  EXPECT_DOUBLE_EQ(form.Left(ControlId("Varak", 1)), 0);
  EXPECT_DOUBLE_EQ(form.Width(ControlId("Varak", 1)), 15000 - 90);
  EXPECT_DOUBLE_EQ(form.Width("SiteShowLabel"), 0);

  // With the figures hidden the pictures stand side by side: U = 15000 - 135.
  form.SetVisible("ViewResInSiff", false);
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Left(ControlId("Varak", 1)), 0);
  EXPECT_NEAR(form.Width(ControlId("Varak", 1)), 14865.0 * 10 / 24, 1e-9);
  EXPECT_NEAR(form.Left(ControlId("Varak", 2)), 14865.0 * 10 / 24 + 45, 1e-9);
  EXPECT_NEAR(form.Width(ControlId("Varak", 2)), 14865.0 * 14 / 24, 1e-9);
  EXPECT_DOUBLE_EQ(form.Height(ControlId("Varak", 2)), 10000 - 465 - 45);
}

TEST_F(ResultWindowLayoutTest, DurationChoicesOfferHolidaysOnlyWithTwoUserDays) {
  Settings(1, 1);
  runTables().Bl_TwoUserDays = true;
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Left("TypeOfDuration"), form.Left("ViewDurationSelect"));
  EXPECT_DOUBLE_EQ(form.Height("TypeOfDuration"), 2700);
  // Halved, the captions with the day's name were clipped: each column keeps the view button's
  // width (3705 twips), the holiday column beside the weekday one.
  EXPECT_DOUBLE_EQ(form.Width("TypeOfDuration"), 2 * 3705.0);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(form.Width(ControlId("TypeOfDurSelV", i)), 3705);
    EXPECT_DOUBLE_EQ(form.Left(ControlId("TypeOfDurSelH", i)), 3705);
    EXPECT_DOUBLE_EQ(form.Width(ControlId("TypeOfDurSelH", i)), 3705);
    EXPECT_TRUE(form.Visible(ControlId("TypeOfDurSelH", i)));
  }
  runTables().Bl_TwoUserDays = false;
  Form_Resize(form);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(form.Width(ControlId("TypeOfDurSelV", i)), 3705);
    EXPECT_FALSE(form.Visible(ControlId("TypeOfDurSelH", i)));
  }
}

TEST_F(ResultWindowLayoutTest, ScrollBarOnlyForFiguresTallerThanTheWindow) {
  Settings(1, 1);
  MyClimate().Name = "Stockholm";
  form.SetTop("EnergiInSiff", 1440);
  form.SetHeight("EnergiInSiff", 7800);
  form.SetHeight("BBR_Frame", 1900);
  Form_Resize(form);
  // Label top 1440 + 7800 + 1900 + 10 = 11150, content end 11850 > 10000 - 465: overflow 2315.
  EXPECT_DOUBLE_EQ(form.Top("SiteShowLabel"), 11150);
  EXPECT_DOUBLE_EQ(form.Left("SiteShowLabel"), 2);
  EXPECT_DOUBLE_EQ(form.Width("SiteShowLabel"), 5726);
  EXPECT_EQ(form.Caption("SiteShowLabel"), "Klimatfil\rStockholm");
  EXPECT_TRUE(form.Visible("VScroll"));
  EXPECT_DOUBLE_EQ(form.Max("VScroll"), 2315);
  EXPECT_DOUBLE_EQ(form.Min("VScroll"), 0);
  EXPECT_DOUBLE_EQ(form.Value("VScroll"), 0);
  EXPECT_DOUBLE_EQ(form.Top("VScroll"), 475);
  // Right of the totals column: 45 + 4600 + 780 = 5425.
  EXPECT_DOUBLE_EQ(form.Left("VScroll"), 5590);
  EXPECT_DOUBLE_EQ(form.Height("VScroll"), 10000 - 475);
  EXPECT_DOUBLE_EQ(form.Left("EnergiInSiff"), 0);
  // Scrolled, the figures move up from their own top below the view buttons.
  const double figuresTop = form.Top("ViewResInSiff");
  form.SetValue("VScroll", 300);
  VScroll_Change(form);
  EXPECT_DOUBLE_EQ(form.Top("ViewResInSiff"), figuresTop - 300);

  // Beside shown supply figures the bar stands at their left edge.
  form.SetVisible("EnergySupplyInSiff", true);
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Left("VScroll"), 45 - 255);

  // Exactly tall enough inside (12315 - 465 = 11850): no bar, the table 45 from the edge.
  form.SetScaleSize(15000, 12315);
  Form_Resize(form);
  EXPECT_FALSE(form.Visible("VScroll"));
  EXPECT_DOUBLE_EQ(form.Left("EnergiInSiff"), 45);
}

TEST_F(ResultWindowLayoutTest, ReenteredPassOnlyMovesTheCover) {
  Settings(1, 1);
  Form_Resize(form);
  ResWindow().InResize = true;
  form.SetLeft("ChartHolder", 1);
  form.SetTop("ViewResInSiff", 700);
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Left("ChartHolder"), 1);
  EXPECT_DOUBLE_EQ(form.Top("HIDECALC"), 700);
  EXPECT_TRUE(ResWindow().InResize);
  ResWindow().InResize = false;
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Left("ChartHolder"), 5820);
  EXPECT_FALSE(ResWindow().InResize);
}

TEST_F(ResultWindowLayoutTest, CoverHidesTheWholeWindowUntilTheFirstResults) {
  Settings(1, 1);
  appState().Ps_FirstCalculation = 1;
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Width("HIDECALC"), 15000);
  EXPECT_DOUBLE_EQ(form.Height("HIDECALC"), 10000);
  appState().Ps_FirstCalculation = 0;
  Form_Resize(form);
  // Over the figures down to the energy table: its width, the table's top as height.
  EXPECT_DOUBLE_EQ(form.Top("HIDECALC"), 465);
  EXPECT_DOUBLE_EQ(form.Left("HIDECALC"), 45);
  EXPECT_DOUBLE_EQ(form.Width("HIDECALC"), form.Width("EnergiInSiff"));
  EXPECT_DOUBLE_EQ(form.Height("HIDECALC"), 1440);
}

TEST_F(ResultWindowLayoutTest, NormalWindowTakesTheMainWindowsClientArea) {
  Settings(1, 1);
  form.SetWindowState(0);
  form.SetLeft("", 300);
  appState().MainClientWidth = 20000;
  appState().MainClientHeight = 12000;
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Left(""), 0);
  EXPECT_DOUBLE_EQ(form.Width(""), 20000);
  EXPECT_DOUBLE_EQ(form.Height(""), 12000);
  // A maximised window keeps its size.
  form.SetWindowState(2);
  appState().MainClientWidth = 9000;
  Form_Resize(form);
  EXPECT_DOUBLE_EQ(form.Width(""), 20000);
}

}  // namespace
}  // namespace qn7::res
