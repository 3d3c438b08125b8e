// A user chart drawn on the program's chart control: the plot stands in the definition's
// rectangle, the bars reach the heights the fixed scale gives them, the second value axis and a
// freely placed legend are drawn; the pictures are kept under screenshots/charts.
#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QCheckBox>
#include <QLineEdit>
#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QLegend>
#include <QValueAxis>
#include <QWidget>

#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "results/charts/graph.h"
#include "results/charts/legends.h"
#include "runtime/locale_signs.h"
#include "gui/shots.h"

namespace qn7::gui {
namespace user_chart_test {
namespace {

// Rows are counted from the top of the picture, both ends included. With no match the start values
// remain, top at 1 << 30 and bottom at -1, so a caller checks count before it trusts the rows.
struct ColourSpan {
  int count = 0;
  int top = 1 << 30;
  int bottom = -1;
};

// Pixels of exactly this colour (bars are drawn unsmoothed).
ColourSpan SpanOf(const ImageData& image, int r, int g, int b) {
  ColourSpan s;
  // Red sits in the top byte and alpha in the lowest, so pure red is 0xFF0000FF and only fully
  // opaque pixels match. The casts come before the shifts because 255 << 24 does not fit a signed
  // int.
  const std::uint32_t want = (static_cast<std::uint32_t>(r) << 24) | (static_cast<std::uint32_t>(g) << 16) |
                             (static_cast<std::uint32_t>(b) << 8) | 0xFFu;
  // The whole picture is scanned, not just the plot, so anything else drawn in the same colour
  // would widen the span.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.Pixel(x, y) == want) {
        ++s.count;
        s.top = std::min(s.top, y);
        s.bottom = std::max(s.bottom, y);
      }
  return s;
}

void SaveChartShot(const ImageData& picture, const char* name) {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots/charts");
  // The folder stands beside the test program, whatever the working directory is, and is made
  // before the picture is written into it.
  QDir().mkpath(shots.path());
  EXPECT_TRUE(SaveShot(ToQImage(picture), shots.filePath(name)));
}

// Heat 50 and electricity 25 in one run, on a fixed scale 0..100 in the rectangle
// (1500, 600)-(7500, 4800) twips of a chart 9000 by 6000 twips.
Graph HeatAndElectricity() {
  // Runs count from 0 in the data lists but from 1 in the file slots, while variables and series
  // count from 1. A second run therefore takes data index 1 and slot 2.
  Graph g;
  g.SetVariablelistData(1, "Värme");
  g.SetVariablelistData(2, "El");
  g.SetFilelistData(0, "Bas.QN7");
  g.SetVariableValue(1, 0, "50");
  g.SetVariableValue(2, 0, "25");
  g.SerieCount = 2;
  g.SetSerieRefText(1, "Värme");
  g.SetSerieInfoIndex(1, 2);
  g.SetSerieInfoText(1, "Värme");
  g.SetSerieRefText(2, "El");
  g.SetSerieInfoIndex(2, 2);
  g.SetSerieInfoText(2, "El");
  g.FileCount = 1;
  g.SetFileRefIndex(1, 1);
  g.SetFileInfoIndex(1, 2);
  g.GraphType = 1;
  g.ScaleAuto = 0;
  g.SetScale(1500, 600, 7500, 4800);
  g.SetSize(0, 0, 9000, 6000);
  g.UsePrimAxis = 1;
  // Index 1 holds the maximum, 2 the minimum, 3 the major divisions and 4 the minor ones: 0 to 100
  // in 5 steps of 20. The second axis below runs from 0 to 40 in 4 steps of 10.
  g.PrimAxisValue = {0, 100, 0, 5, 0};
  g.UseSecAxis = 1;
  g.SecAxisValue = {0, 40, 0, 4, 0};
  return g;
}

TEST(GuiUserChart, BarsStandInThePlotRectangleAtTheHeightsOfTheFixedScale) {
  ScopedLocaleSigns point(defaultLocaleSigns());
  ScriptedMessageBoxes boxes;
  QWidget window;
  // The window owns the chart and deletes it at the end of the test.
  auto* chart = new QtChartControl(&window);
  chart->setObjectName("mschart");
  // Measured before drawing, since DrawGraph resizes the control. At 15 twips a pixel the 9000
  // twips become 600 pixels.
  const double tpp = chart->Width() / chart->width();  // twips a pixel of this screen
  Graph g = HeatAndElectricity();
  Legends legends;
  g.DrawGraph(*chart, legends);
  ASSERT_TRUE(boxes.Records().empty());
  ASSERT_NEAR(chart->width(), 9000 / tpp, 1);

  // The plot rectangle in pixels.
  const double left = 1500 / tpp, top = 600 / tpp, right = 7500 / tpp, bottom = 4800 / tpp;
  const QRectF plot = chart->chart()->plotArea();
  EXPECT_NEAR(plot.left(), left, 1);
  EXPECT_NEAR(plot.top(), top, 1);
  EXPECT_NEAR(plot.right(), right, 1);
  EXPECT_NEAR(plot.bottom(), bottom, 1);

  const ImageData picture = chart->Picture();
  const ColourSpan heat = SpanOf(picture, 255, 0, 0);  // series 1 red
  const ColourSpan el = SpanOf(picture, 0, 255, 0);    // series 2 green
  // A missing colour stops the test here, before the start values of an empty span are compared as
  // heights.
  ASSERT_GT(heat.count, 100);
  ASSERT_GT(el.count, 100);
  // 50 of 100: half-way down the plot; 25 of 100: three quarters down; both stand on 0.
  const double height = bottom - top;
  // At 15 twips a pixel the plot runs from row 40 to row 320, so the bars should begin near rows
  // 180 and 250.
  EXPECT_NEAR(heat.top, top + 0.5 * height, 3);
  EXPECT_NEAR(el.top, top + 0.75 * height, 3);
  EXPECT_NEAR(heat.bottom, bottom, 3);
  EXPECT_NEAR(el.bottom, bottom, 3);

  // The second value axis at the right with its own scale.
  const QList<QAbstractAxis*> vertical = chart->chart()->axes(Qt::Vertical);
  ASSERT_EQ(vertical.size(), 2);
  auto* second = qobject_cast<QValueAxis*>(vertical[1]);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->alignment(), Qt::AlignRight);
  EXPECT_DOUBLE_EQ(second->max(), 40);
  // The definition names no legend, so none may show.
  EXPECT_FALSE(chart->chart()->legend()->isVisible());
  SaveChartShot(picture, "UserChart_bars.png");
}

TEST(GuiUserChart, AFreeLegendStandsInItsRectangleInItsColours) {
  ScopedLocaleSigns point(defaultLocaleSigns());
  ScriptedMessageBoxes boxes;
  QWidget window;
  auto* chart = new QtChartControl(&window);
  const double tpp = chart->Width() / chart->width();
  Graph g = HeatAndElectricity();
  g.LegendName = "Standard";
  g.GraphType = 5;  // 2D area
  // An area needs two points along the axis to have any width, hence a second run with 80 and 10.
  g.FileCount = 2;
  g.SetFilelistData(1, "Tillägg.QN7");
  g.SetVariableValue(1, 1, "80");
  g.SetVariableValue(2, 1, "10");
  g.SetFileRefIndex(2, 2);
  g.SetFileInfoIndex(2, 2);
  Legends legends;
  LegendStyle& s = legends.Style(1);
  s.LocationType = 3;  // custom
  // Left, top, right and bottom in twips follow the first element. The box starts at 7600, just
  // right of the plot's edge at 7500, and ends inside the chart's 9000.
  s.Scales = {0, 7600, 600, 8900, 2000};
  s.Background = 1;
  s.BackgroundColor = MakeColour(255, 255, 0);
  s.Fontsize = 8;
  g.DrawGraph(*chart, legends);
  const ImageData picture = chart->Picture();
  QLegend* legend = chart->chart()->legend();
  ASSERT_TRUE(legend->isVisible());
  const QRectF box = legend->geometry();
  EXPECT_NEAR(box.left(), 7600 / tpp, 1);
  EXPECT_NEAR(box.top(), 600 / tpp, 1);
  EXPECT_NEAR(box.right(), 8900 / tpp, 1);
  EXPECT_NEAR(box.bottom(), 2000 / tpp, 1);
  const ColourSpan yellow = SpanOf(picture, 255, 255, 0);
  EXPECT_GT(yellow.count, 200);
  // The casts cut off fractions, and one row is allowed for rounding: at 15 twips a pixel yellow
  // must stay within rows 39 to 134.
  EXPECT_GE(yellow.top, static_cast<int>(600 / tpp) - 1);
  EXPECT_LE(yellow.bottom, static_cast<int>(2000 / tpp) + 1);
  SaveChartShot(picture, "UserChart_area_legend.png");

  // The same control and definition are drawn again, so this also covers changing the type and
  // dropping the legend on a chart already in use.
  g.GraphType = 7;  // 2D step
  g.LegendName.clear();
  g.DrawGraph(*chart, legends);
  SaveChartShot(chart->Picture(), "UserChart_step.png");
  EXPECT_TRUE(boxes.Records().empty());
}

TEST(GuiUserChart, TickedAxisValuesBecomeTheScaleTheChartChoseAndStayFixed) {
  ScopedLocaleSigns point(defaultLocaleSigns());
  ScriptedMessageBoxes boxes;
  QWidget window;
  window.setObjectName("GraphOption");
  auto* chart = new QtChartControl(&window);
  chart->setObjectName("mschart");
  for (int i = 0; i < 4; ++i) {
    auto* tick = new QCheckBox(&window);
    tick->setObjectName("Axis1Auto");
    tick->setProperty("Index", i);
    // Control index i belongs to axis value i + 1, so the unticked box 3 is PrimAxisValue[4].
    tick->setChecked(i != 3);  // the minor division stays as typed
    auto* box = new QLineEdit(&window);
    box->setObjectName("Axis1");
    box->setProperty("Index", i);
    // A 7 left in a ticked box would show that the chart's own value never replaced it.
    box->setText("7");
  }
  QtFormAccess form(&window);
  Graph g = HeatAndElectricity();
  // The chart now picks its own scale, and it must be drawn before SetXaxis so that there is a
  // chosen scale to take over.
  g.UsePrimAxis = 0;
  Legends legends;
  g.DrawGraph(*chart, legends);
  auto* shown = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical).front());
  ASSERT_NE(shown, nullptr);
  const double max = shown->max(), min = shown->min();
  const int ticks = shown->tickCount();
  ASSERT_GE(max, 50);  // the automatic scale holds the values 50 and 25
  ASSERT_LE(min, 0);

  g.SetXaxis(1, form);
  EXPECT_EQ(g.PrimAxisValue[1], static_cast<Single>(max));
  EXPECT_EQ(g.PrimAxisValue[2], static_cast<Single>(min));
  // Ticks include both ends: 6 ticks bound 5 divisions.
  EXPECT_EQ(g.PrimAxisValue[3], static_cast<Single>(ticks - 1));
  EXPECT_EQ(g.PrimAxisValue[4], 7.0f);
  EXPECT_EQ(form.Text(ControlId("Axis1", 0)), QString::number(max).toStdString());
  EXPECT_EQ(form.Text(ControlId("Axis1", 3)), "7");
  const ValueScale kept = chart->Scale(ChartAxis::Y);
  // Taking the values over also ends the automatic scaling, with the limits unchanged.
  EXPECT_FALSE(kept.automatic);
  EXPECT_DOUBLE_EQ(kept.maximum, max);
  EXPECT_DOUBLE_EQ(kept.minimum, min);
  EXPECT_TRUE(boxes.Records().empty());
}

}  // namespace
}  // namespace user_chart_test
}  // namespace qn7::gui
