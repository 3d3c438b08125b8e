// A user chart drawn from the owner's tables onto the chart control, and bound to the
// graph-options form through its controls' names.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/canvas.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/charts/graph.h"
#include "results/charts/legends.h"
#include "runtime/locale_signs.h"
#include "support/error_number.h"
#include "support/graph_option_controls.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Two variables in two runs; the second run's project name is its identity text 2.
Graph TwoRunDefinition() {
  Graph g;
  g.SetVariablelistData(1, "Värme");
  g.SetVariablelistData(2, "El");
  g.SetNameVariable(1, "Uppvärmning");
  g.SetNameVariable(2, "Fastighetsel");
  g.SetFilelistData(0, "Bas.QN7");
  g.SetFilelistData(1, "Tillägg.QN7");
  g.SetVariableValue(1, 0, "120,5");
  g.SetVariableValue(2, 0, "30");
  g.SetVariableValue(1, 1, "100");
  g.SetVariableValue(2, 1, "25.25");
  g.SetVariableValue(-2, 1, "Projekt X");
  g.SerieCount = 2;
  g.SetSerieRefText(1, "Värme");
  g.SetSerieInfoIndex(1, 3);
  g.SetSerieRefText(2, "El");
  g.SetSerieInfoIndex(2, 2);
  g.SetSerieInfoText(2, "El kWh");
  g.FileCount = 3;
  g.SetFileRefIndex(1, 1);
  g.SetFileInfoIndex(1, 2);
  g.SetFileRefIndex(2, 2);
  g.SetFileInfoIndex(2, 4);  // "Filename's id project": variable 2 - 4 = -2
  // File 3 was never shown: no file position.
  return g;
}

class ChartDrawing : public test::StateTest {
 protected:
  ScriptedMessageBoxes boxes;
  ScopedLocaleSigns point{defaultLocaleSigns()};
  RecordingChart chart;
  Legends legends;
};

TEST_F(ChartDrawing, TheMatrixHoldsTheRunsAsRowsAndTheVariablesAsColumns) {
  Graph g = TwoRunDefinition();
  g.DrawGraph(chart, legends);
  const ChartGrid data = chart.ChartData();
  ASSERT_EQ(data.Rows(), 4);
  ASSERT_EQ(data.Cols(), 3);
  EXPECT_EQ(data.At(0, 1).ToString(), "Uppvärmning");  // the variable's display name
  EXPECT_EQ(data.At(0, 2).ToString(), "El kWh");       // the series' own text
  EXPECT_EQ(data.At(1, 0).ToString(), "Bas.QN7");
  EXPECT_EQ(data.At(2, 0).ToString(), "Projekt X");
  EXPECT_EQ(data.At(3, 0).ToString(), "");
  // "120,5" reads its comma as the decimal point.
  EXPECT_DOUBLE_EQ(chart.Value(1, 1), 120.5);
  EXPECT_DOUBLE_EQ(chart.Value(1, 2), 30);
  EXPECT_DOUBLE_EQ(chart.Value(2, 1), 100);
  EXPECT_DOUBLE_EQ(chart.Value(2, 2), 25.25);
  EXPECT_DOUBLE_EQ(chart.Value(3, 1), 0);
  EXPECT_EQ(g.SerieRefIndex(2), 2);

  // A series whose variable is not in the table shows variable 0.
  g.SetSerieRefText(2, "Kyla");
  g.SetVariableValue(0, 0, "7");
  g.SetData();
  EXPECT_EQ(g.SerieRefIndex(2), 0);
  EXPECT_DOUBLE_EQ(g.Datatograph(1, 2).ToDouble(), 7);
  EXPECT_EQ(test::ErrorNumberOf([&] { (void)g.Datatograph(4, 0); }), 9);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ChartDrawing, TheDrawingSetsTypeColoursAxesPlotAndLegendOnAResetChart) {
  Graph g = TwoRunDefinition();
  g.SetSerieFillColor(1, MakeColour(255, 0, 0));
  g.SetSerieFillColorAuto(1, 1);  // the stored colour is drawn all the same
  g.SetSerieFillColor(2, MakeColour(0, 0, 255));
  g.StoreFont("Arial", 9, 512, 0xFF, 1);
  g.CatAxLabOrient = 0;  // down
  g.ScaleAuto = 0;
  g.SetScale(1500, 600, 7500, 4800);
  g.SetSize(0, 0, 9000, 6000);
  g.UsePrimAxis = 1;
  g.PrimAxisValue = {0, 150, -10, 2.5f, 3.5f};  // divisions round half to even: 2 and 4
  g.UseSecAxis = 1;
  g.SecAxisValue = {0, 40, 0, 4, 0};
  g.Stacking = 1;
  g.LegendName = "Standard";
  chart.SetAxisTitle(ChartAxis::X, "från förr");
  chart.ClearLog();
  g.DrawGraph(chart, legends);

  EXPECT_EQ(chart.Log().front(), "Reset");
  EXPECT_EQ(chart.Log().back(), "Refresh");
  EXPECT_EQ(chart.AxisTitle(ChartAxis::X), "");  // reset
  EXPECT_EQ(chart.Backdrop().fillStyle, 1);
  EXPECT_EQ(chart.Backdrop().fillColour, kColourWhite);
  EXPECT_EQ(chart.ChartType(), 9);
  EXPECT_TRUE(chart.Stacking());
  EXPECT_EQ(chart.Look(1).fillColour, 0x0000FF);
  EXPECT_EQ(chart.Look(2).fillColour, 0xFF0000);
  EXPECT_EQ(chart.Look(2).edgeColour, kColourBlack);
  EXPECT_EQ(chart.PlotOutline(), std::optional<std::int32_t>(kColourBlack));
  const ChartFont labels{"Arial", 9, 1, 0, 0};  // name, size and style only
  for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(chart.AxisLabelFont(axis), labels) << axis;
  EXPECT_FALSE(chart.CategoryLabelAuto());
  EXPECT_EQ(chart.CategoryLabelOrientation(), 3);
  EXPECT_TRUE(chart.SecondAxisShown());
  EXPECT_EQ(chart.PlotRect(), std::optional<ChartRect>(ChartRect{1500, 600, 7500, 4800}));
  EXPECT_EQ(chart.Width(), 9000);
  EXPECT_EQ(chart.Scale(ChartAxis::Y), (ValueScale{false, 150, -10, 2, 4}));
  EXPECT_EQ(chart.Scale(ChartAxis::Y2), (ValueScale{false, 40, 0, 4, 0}));
  EXPECT_FALSE(chart.UniformAxis());
  EXPECT_TRUE(chart.ShowLegend());
  EXPECT_EQ(chart.LegendFont().name, "Arial");
  EXPECT_EQ(chart.LegendFont().size, 14);

  // No legend name, no axis in use, the chart places its plot itself.
  g.LegendName.clear();
  g.UsePrimAxis = g.UseSecAxis = 0;
  g.ScaleAuto = 1;
  g.DrawGraph(chart, legends);
  EXPECT_FALSE(chart.ShowLegend());
  EXPECT_TRUE(chart.UniformAxis());
  EXPECT_TRUE(chart.Scale(ChartAxis::Y).automatic);
  EXPECT_FALSE(chart.PlotRect().has_value());
}

TEST_F(ChartDrawing, EveryChartTypeDrawsItsCodeAndAnUnknownOneSaysSo) {
  Graph g = TwoRunDefinition();
  const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 16};
  for (int t = 0; t < 12; ++t) {
    g.GraphType = t;
    g.DrawGraph(chart, legends);
    EXPECT_EQ(chart.ChartType(), codes[t]) << t;
  }
  EXPECT_TRUE(boxes.Records().empty());
  g.GraphType = 12;
  g.DrawGraph(chart, legends);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Fel! Kod 2004-389-12"});
  EXPECT_EQ(chart.ChartType(), chart_type::Bar3d);  // the reset chart's type
  EXPECT_EQ(chart.RowCount(), 3);                   // drawing went on

  // No series: the chart is left reset, white and refreshed.
  g.GraphType = 3;
  g.SerieCount = 0;
  chart.ClearLog();
  g.DrawGraph(chart, legends);
  EXPECT_EQ(chart.Log(), (std::vector<std::string>{"Reset", "Refresh"}));
  EXPECT_EQ(chart.Backdrop().fillColour, kColourWhite);
  EXPECT_EQ(chart.ChartType(), chart_type::Bar3d);
}

TEST_F(ChartDrawing, ColoursPassAsRedGreenBlue) {
  SeriesLook look;
  Graph::Colorit(look, 255);
  EXPECT_EQ(look.fillColour, MakeColour(255, 0, 0));
  look.fillColour = MakeColour(0, 0, 255);
  EXPECT_EQ(Graph::GetColor(look), 255 << 16);
  Graph g;
  g.SeriePresent = 3;
  for (int n : {0, 65, 70}) EXPECT_EQ(g.SerieFillColor(n), MakeColour(0, 0, 255)) << n;  // series 3's blue
}

TEST_F(ChartDrawing, TheFormShowsTheDefinitionAndTakesTheChartsOwnAxisValues) {
  MapFormAccess form("GraphOption");
  test::AddGraphOptionControls(form);
  Graph g = TwoRunDefinition();
  g.SetFileInfoIndex(2, 9);  // "Filename's id date"
  g.SetVariableValue(-7, 1, "2026-12-24");
  g.PrimAxisAuto = {0, 1, 1, 1, 1};
  g.PrimAxisValue = {0, 9, 9, 9, 9};
  g.SecAxisAuto = {0, 1, 0, 0, 0};
  g.LegendName = "Standard";
  bool clicked = false;
  g.SetSelectebly(form);
  EXPECT_EQ(form.ListCount("GraphType"), 12);
  EXPECT_EQ(form.List("GraphType", 11), "2D XY");
  EXPECT_EQ(form.ListCount("VariableList"), 2);  // entry 0 never offered
  EXPECT_EQ(form.ListCount("SelectedFile"), 2);
  g.SetDataToForm(form, legends, [&] { clicked = form.Value("Legent") == 1; });
  EXPECT_TRUE(clicked);
  EXPECT_EQ(form.ListIndex("GraphType"), 9);
  EXPECT_EQ(form.ListCount("SelectedSerie"), 2);
  EXPECT_EQ(form.ListIndex("SelectedSerie"), 0);
  EXPECT_EQ(form.Text("SerieInfoText"), "Uppvärmning");
  EXPECT_FALSE(form.Enabled("SerieInfoText"));
  EXPECT_EQ(form.BackColor("SerieColor"), MakeColour(255, 0, 0));
  EXPECT_EQ(form.Text(ControlId("PictureboxSize", 2)), "9000");
  EXPECT_EQ(form.Text(ControlId("PictureBoxScale", 3)), "5000");
  EXPECT_TRUE(form.Visible("PrimAxisHide"));
  // The chart's automatic primary scale (100 .. 0, 5 major, 0 minor) replaces every ticked value.
  EXPECT_EQ(g.PrimAxisValue, (std::array<Single, 5>{0, 100, 0, 5, 0}));
  EXPECT_EQ(form.Text(ControlId("Axis1", 0)), "100");
  EXPECT_EQ(form.Text(ControlId("Axis2", 1)), "0");
  EXPECT_FALSE(form.Chart("mschart")->Scale(ChartAxis::Y).automatic);
  // A box typed with the Swedish decimal comma keeps its fraction.
  form.SetText(ControlId("Axis2", 1), "12,5");
  g.SetXaxis(2, form);
  EXPECT_EQ(g.SecAxisValue[2], 12.5f);

  g.ViewFile(form, 2);
  EXPECT_EQ(form.ListIndex("DefStapleInfoChoise"), 8);  // the last entry
  EXPECT_EQ(form.Text("DefStapleInfo"), "2026-12-24");
  EXPECT_FALSE(form.Enabled("DefStapleInfo"));
  EXPECT_EQ(g.FilePresent, 2);

  form.Clear("SelectedFile");
  g.ViewFile(form, 3);
  EXPECT_EQ(form.List("SelectedFile", 0), "Inga data");  // the Swedish program's
  EXPECT_EQ(g.FileRefIndex(3), 1);  // raised to 1 once shown

  g.GraphType = 20;
  g.SetDataToForm(form, legends);
  EXPECT_EQ(boxes.Prompts().front(), "Diagramtypen finns inte i listan");
}

}  // namespace
}  // namespace qn7
