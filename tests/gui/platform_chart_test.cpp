#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "platform/chart_control.h"
#include "platform/clipboard.h"
#include "runtime/locale_signs.h"
#include "gui/shots.h"

namespace qn7::gui {
namespace qt_chart_test {
namespace {

constexpr Long kRed = 0x0000FF;
constexpr Long kBlue = 0xFF0000;
constexpr Long kLightGreen = 0x80FF80;

// Two bars of two stacked series: series 1 (red) 2 and 6, series 2 (blue) 4 and 2.
ChartGrid RedUnderBlue() {
  ChartGrid grid(3, 3);
  grid.At(0, 1) = "Red";
  grid.At(0, 2) = "Blue";
  grid.At(1, 0) = "First";
  grid.At(2, 0) = "Second";
  grid.At(1, 1) = 2.0;
  grid.At(1, 2) = 4.0;
  grid.At(2, 1) = 6.0;
  grid.At(2, 2) = 2.0;
  return grid;
}

void SetUpStacked(ChartControl& chart) {
  chart.SetChartData(RedUnderBlue());
  chart.SetChartType(chart_type::Bar2d);
  chart.SetStacking(true);
  chart.SetShowLegend(false);
  chart.SetLook(1, SeriesLook{brush_style::Solid, 0, 0, kRed});
  chart.SetLook(2, SeriesLook{brush_style::Solid, 0, 0, kBlue});
  ValueScale scale;
  scale.automatic = false;
  scale.maximum = 10;
  scale.minimum = 0;
  scale.majorDivision = 5;
  chart.SetScale(ChartAxis::Y, scale);
}

bool Near(std::uint32_t rgba, int r, int g, int b) {
  const int pr = static_cast<int>(rgba >> 24), pg = static_cast<int>((rgba >> 16) & 0xFF),
            pb = static_cast<int>((rgba >> 8) & 0xFF);
  return std::abs(pr - r) < 40 && std::abs(pg - g) < 40 && std::abs(pb - b) < 40;
}

struct Spot {
  int count = 0;
  double x = 0, y = 0;  // mean position
  int top = 1 << 30, bottom = -1;
};

// Pixels near the colour within columns x0..x1-1 (the whole picture by default).
Spot Find(const ImageData& image, int r, int g, int b, int x0 = 0, int x1 = -1) {
  Spot s;
  if (x1 < 0) x1 = image.width;
  for (int y = 0; y < image.height; ++y)
    for (int x = x0; x < x1; ++x)
      if (Near(image.Pixel(x, y), r, g, b)) {
        ++s.count;
        s.x += x;
        s.y += y;
        s.top = std::min(s.top, y);
        s.bottom = std::max(s.bottom, y);
      }
  if (s.count > 0) {
    s.x /= s.count;
    s.y /= s.count;
  }
  return s;
}

TEST(QtChartControl, DrawsStackedSeriesInTheirColoursAndHitTestsThem) {
  QWidget window;
  window.setObjectName("Res");
  auto* chart = new QtChartControl(&window);
  chart->setObjectName("ChartEP");
  const double tpp = chart->Width() / chart->width();  // twips a pixel of this screen
  chart->Move(0, 0, 480 * tpp, 360 * tpp);
  EXPECT_EQ(chart->width(), 480);
  SetUpStacked(*chart);

  const ImageData picture = chart->Picture();
  ASSERT_EQ(picture.width, 480);
  const Spot red = Find(picture, 255, 0, 0);
  const Spot blue = Find(picture, 0, 0, 255);
  ASSERT_GT(red.count, 500);
  ASSERT_GT(blue.count, 500);
  // Bar totals 6 and 8 of 10: the red part 2 + 6 = 8 units, the blue one 4 + 2 = 6 units wide.
  EXPECT_NEAR(static_cast<double>(red.count) / blue.count, 8.0 / 6.0, 0.25);
  // Series 1 sits at the foot of the stack.
  EXPECT_GT(red.bottom, blue.bottom);

  // The middle of the first bar's blue part and of the second bar's red part.
  const int half = picture.width / 2;
  const Spot firstBlue = Find(picture, 0, 0, 255, 0, half);
  const Spot secondRed = Find(picture, 255, 0, 0, half);
  EXPECT_EQ(chart->HitTest(firstBlue.x * tpp, firstBlue.y * tpp), (ChartPart{ChartPartKind::Point, 2, 1}));
  EXPECT_EQ(chart->HitTest(secondRed.x * tpp, secondRed.y * tpp), (ChartPart{ChartPartKind::Point, 1, 2}));
  EXPECT_EQ(chart->HitTest(2 * tpp, 2 * tpp).kind, ChartPartKind::Chart);

  // Reached by its name through the window's form access.
  QtFormAccess access(&window);
  EXPECT_EQ(access.Kind("ChartEP"), "MSChart");
  EXPECT_EQ(&ChartOf(access, "ChartEP"), static_cast<ChartControl*>(chart));

  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  EXPECT_TRUE(SaveShot(ToQImage(picture), shots.filePath("Chart_stacked.png")));
}

// The value labels that the chart writes, as they stand in its scene.
QStringList ValueLabels(QtChartControl& chart) {
  QStringList labels;
  for (QGraphicsItem* item : chart.findChild<QChartView*>()->scene()->items()) {
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
      const QString t = text->toPlainText();
      if (QRegularExpression("^-?[0-9]+[.,][0-9]+$").match(t).hasMatch()) labels << t;
    }
  }
  return labels;
}

// The labels of a chart drawn while the given number signs are in force.
QStringList LabelsDrawnWith(const LocaleSigns& signs) {
  ScopedLocaleSigns scoped(signs);
  QWidget window;
  auto* chart = new QtChartControl(&window);
  const double tpp = chart->Width() / chart->width();
  chart->Move(0, 0, 480 * tpp, 360 * tpp);
  SetUpStacked(*chart);
  chart->Picture();
  return ValueLabels(*chart);
}

TEST(QtChartControl, ValueLabelsCarryTheProgramsDecimalSign) {
  // The scale 0 to 10 in five steps: labels 0,0 2,0 ... 10,0.
  const QStringList comma = LabelsDrawnWith(swedishLocaleSigns());
  EXPECT_TRUE(comma.contains("10,0")) << comma.join(' ').toStdString();
  for (const QString& l : comma) EXPECT_FALSE(l.contains('.')) << l.toStdString();
  const QStringList point = LabelsDrawnWith(defaultLocaleSigns());
  EXPECT_TRUE(point.contains("10.0")) << point.join(' ').toStdString();
  for (const QString& l : point) EXPECT_FALSE(l.contains(',')) << l.toStdString();
}

// The texts the chart shows, with where they stand in its scene.
std::vector<std::pair<QString, QRectF>> PlacedTexts(QtChartControl& chart) {
  std::vector<std::pair<QString, QRectF>> shown;
  for (QGraphicsItem* item : chart.findChild<QChartView*>()->scene()->items())
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible())
      shown.emplace_back(text->toPlainText(), text->sceneBoundingRect());
  return shown;
}

// A name to each bar group where there is room for it, else every n-th group named in full
// (n of 1, 2, 5, 10, 20, 50 ...), no name cut and no two over each other. In a chart 540 px
// wide the plot is about 460 px: 81 temperature classes leave 5.7 px a class and a name such as
// "-19.5C" with its gap needs some 40 px, 7 classes, so every 10th is named (-20, -15 ... 20: 9
// names). In one 900 px wide (plot about 820 px) a year's 365 days leave 2.2 px a day and
// "Day 365" with its gap some 65 px, 29 days, so every 50th (Day 1, Day 51 ... Day 351: 8
// names); 4 groups have room for all. A heat supply's four units with long names, in the printed
// summary's chart of 669 px (10035 twips at 15 a pixel), have some 150 px a group, less than
// "Unit:2 Ground-source heat pump (borehole)" takes on one line (some 250 px) but more than its
// longest word: each unit's whole name stands under its group, wrapped onto lines.
TEST(QtChartControl, ManyBarGroupsNameEveryNthInFullAndFewNameEach) {
  struct Case {
    int width, groups;
    QString (*name)(int);
    QStringList named;
  };
  const auto classes = [](int i) { return QString::number(-20 + i / 2.0) + "C"; };
  const auto days = [](int i) { return "Day " + QString::number(i + 1); };
  const auto few = [](int i) { return QString("Group %1").arg(i + 1); };
  const auto units = [](int i) {
    const char* names[] = {"Unit:1 District heating", "Unit:2 Ground-source heat pump (borehole)",
                           "Unit:3 Solar collector", "Unit:4 Solar cells"};
    return QString(names[i]);
  };
  const Case cases[] = {
      {540, 81, classes, {"-20C", "-15C", "-10C", "-5C", "0C", "5C", "10C", "15C", "20C"}},
      {900, 365, days, {"Day 1", "Day 51", "Day 101", "Day 151", "Day 201", "Day 251", "Day 301", "Day 351"}},
      {540, 4, few, {"Group 1", "Group 2", "Group 3", "Group 4"}},
      {669, 4, units, {units(0), units(1), units(2), units(3)}},
  };
  for (const Case& c : cases) {
    QWidget window;
    auto* chart = new QtChartControl(&window);
    const double tpp = chart->Width() / chart->width();
    chart->Move(0, 0, c.width * tpp, 400 * tpp);
    ChartGrid grid(c.groups + 1, 2);
    grid.At(0, 1) = "Heat";
    QStringList all;
    for (int i = 0; i < c.groups; ++i) {
      all << c.name(i);
      grid.At(i + 1, 0) = all.back().toStdString();
      grid.At(i + 1, 1) = 1.0 + i % 3;
    }
    chart->SetChartData(grid);
    chart->SetChartType(chart_type::Bar2d);
    chart->SetShowLegend(false);
    chart->Picture();
    std::vector<QRectF> boxes;
    QStringList named;
    for (auto [text, box] : PlacedTexts(*chart)) {
      EXPECT_FALSE(text.contains(QChar(0x2026)) || text.contains("...")) << text.toStdString();
      text.replace(QChar::LineSeparator, ' ').replace('\n', ' ');  // a name wrapped onto lines
      if (!all.contains(text)) continue;
      named << text;
      for (const QRectF& other : boxes) EXPECT_FALSE(box.intersects(other)) << text.toStdString();
      boxes.push_back(box);
    }
    std::sort(named.begin(), named.end(), [&all](const QString& a, const QString& b) { return all.indexOf(a) < all.indexOf(b); });
    EXPECT_EQ(named, c.named) << c.groups << " groups";
  }
}

TEST(QtChartControl, APatternBrushShowsThePatternColourOverTheFill) {
  QtChartControl chart;
  const double tpp = chart.Width() / chart.width();
  chart.Move(0, 0, 300 * tpp, 300 * tpp);
  SetUpStacked(chart);
  chart.SetColumnCount(1);
  chart.SetLook(1, SeriesLook{brush_style::Pattern, brush_pattern::Down, 0, kLightGreen});
  const ImageData picture = chart.Picture();
  const Spot fill = Find(picture, 128, 255, 128);
  ASSERT_GT(fill.count, 300);
  // Black hatch pixels inside the bar, between its fill pixels.
  int hatch = 0;
  for (int y = fill.top + 2; y < fill.bottom - 2; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (Near(picture.Pixel(x, y), 0, 0, 0) && x > 0 && Near(picture.Pixel(x - 1, y), 128, 255, 128)) ++hatch;
  EXPECT_GT(hatch, 50);
  // A picture of another size is drawn at that size.
  const ImageData big = chart.Picture(600, 200);
  EXPECT_EQ(big.width, 600);
  EXPECT_EQ(big.height, 200);
  EXPECT_GT(Find(big, 128, 255, 128).count, 300);
  EXPECT_EQ(chart.Picture().width, 300);  // the window keeps its own size
}

TEST(QtChartControl, MouseEventsReachTheHandlerAndAClickOnABarSelectsIt) {
  QtChartControl chart;
  const double tpp = chart.Width() / chart.width();
  chart.Move(0, 0, 480 * tpp, 360 * tpp);
  SetUpStacked(chart);
  const ImageData picture = chart.Picture();
  const Spot red = Find(picture, 255, 0, 0, picture.width / 2);
  ASSERT_GT(red.count, 0);
  const QPointF at(red.x, red.y);

  std::vector<ChartEvent> events;
  chart.SetEventHandler([&](const ChartEvent& e) { events.push_back(e); });
  QWidget* viewport = chart.findChild<QChartView*>()->viewport();
  QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(viewport, &move);
  QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &press);

  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, ChartEvent::Kind::MouseMove);
  EXPECT_EQ(events[0].shift, 1);
  EXPECT_NEAR(events[0].x, at.x() * tpp, tpp);
  EXPECT_EQ(events[1].kind, ChartEvent::Kind::MouseDown);
  EXPECT_EQ(events[1].button, 1);
  EXPECT_EQ(events[2].kind, ChartEvent::Kind::PointSelected);
  EXPECT_EQ(events[2].series, 1);
  EXPECT_EQ(events[2].point, 2);
  EXPECT_EQ(chart.SelectedPart(), (ChartPart{ChartPartKind::Point, 1, 2}));

  MemoryClipboard board;
  ScopedClipboard scope(board);
  chart.CopyPicture();
  ASSERT_TRUE(board.GetImage().has_value());
  EXPECT_EQ(board.GetImage()->width, 480);
}

// Two x-y series of four rows: series 1 (columns 1, 2) rises from (0, 0) to (10, 10), stays to
// (20, 10) and falls to (30, 0); series 2 (columns 3, 4) runs level at 5 from x 0 to 30 by 10s.
ChartGrid TwoXySeries() {
  ChartGrid grid(5, 5);
  const double rows[4][4] = {{0, 0, 0, 5}, {10, 10, 10, 5}, {20, 10, 20, 5}, {30, 0, 30, 5}};
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) grid.At(r, c) = rows[r - 1][c - 1];
  return grid;
}

// The axis labels the scene shows, stale ones of an earlier drawing included.
QStringList ShownTexts(QtChartControl& chart) {
  QStringList texts;
  for (QGraphicsItem* item : chart.findChild<QChartView*>()->scene()->items())
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible())
      texts << text->toPlainText();
  return texts;
}

TEST(QtChartControl, AnXyChartDrawsEachPairOfColumnsAsALineOnTwoValueAxes) {
  QtChartControl chart;
  const double tpp = chart.Width() / chart.width();
  chart.Move(0, 0, 480 * tpp, 360 * tpp);
  chart.Picture();  // the sample bars drawn first: nothing of them may stay
  chart.SetChartData(TwoXySeries());
  chart.SetChartType(chart_type::Xy2d);
  chart.SetShowLegend(false);
  chart.SetLook(1, SeriesLook{brush_style::Solid, 0, 0, 0xFFFFFF, 3, pen_style::Solid, kRed});
  chart.SetLook(3, SeriesLook{brush_style::Solid, 0, 0, 0xFFFFFF, 3, pen_style::Solid, kBlue});
  ValueScale x;
  x.automatic = false;
  x.minimum = 0;
  x.maximum = 30;
  x.majorDivision = 3;
  chart.SetScale(ChartAxis::X, x);
  chart.SetAxisTitle(ChartAxis::X, "Utetemp");
  chart.SetAxisTitle(ChartAxis::Y, "Temp");

  const auto series = chart.chart()->series();
  ASSERT_EQ(series.size(), 2);
  auto* first = qobject_cast<QLineSeries*>(series[0]);
  auto* second = qobject_cast<QLineSeries*>(series[1]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->points(), (QList<QPointF>{{0, 0}, {10, 10}, {20, 10}, {30, 0}}));
  EXPECT_EQ(second->points(), (QList<QPointF>{{0, 5}, {10, 5}, {20, 5}, {30, 5}}));
  EXPECT_EQ(first->pen().color(), QColor(255, 0, 0));
  EXPECT_EQ(first->pen().widthF(), 3.0);
  const auto horizontal = chart.chart()->axes(Qt::Horizontal);
  const auto vertical = chart.chart()->axes(Qt::Vertical);
  ASSERT_EQ(horizontal.size(), 1);
  ASSERT_EQ(vertical.size(), 1);
  auto* xAxis = qobject_cast<QValueAxis*>(horizontal[0]);
  auto* yAxis = qobject_cast<QValueAxis*>(vertical[0]);
  ASSERT_NE(xAxis, nullptr);
  ASSERT_NE(yAxis, nullptr);
  // The manual scale as set: 0 to 30 in three steps; the automatic one spans the values 0..10.
  EXPECT_EQ(xAxis->min(), 0);
  EXPECT_EQ(xAxis->max(), 30);
  EXPECT_EQ(xAxis->tickCount(), 4);
  EXPECT_LE(yAxis->min(), 0);
  EXPECT_GE(yAxis->max(), 10);
  EXPECT_LE(yAxis->max(), 12);
  EXPECT_EQ(xAxis->titleText().toStdString(), "Utetemp");
  EXPECT_EQ(yAxis->titleText().toStdString(), "Temp");

  const ImageData picture = chart.Picture();
  EXPECT_GT(Find(picture, 255, 0, 0).count, 200);
  EXPECT_GT(Find(picture, 0, 0, 255).count, 200);
  const QStringList texts = ShownTexts(chart);
  EXPECT_FALSE(texts.contains("R1")) << texts.join(' ').toStdString();
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  EXPECT_TRUE(SaveShot(ToQImage(picture), shots.filePath("Chart_xy.png")));

  // A hit on a point names the series by its first column and the point by its row; a hit
  // between points names the series.
  const QPointF top = chart.chart()->mapToPosition(QPointF(20, 10), first);
  EXPECT_EQ(chart.HitTest(top.x() * tpp, top.y() * tpp), (ChartPart{ChartPartKind::Point, 1, 3}));
  const QPointF level = chart.chart()->mapToPosition(QPointF(15, 5), second);
  EXPECT_EQ(chart.HitTest(level.x() * tpp, level.y() * tpp), (ChartPart{ChartPartKind::Series, 3}));
  const QPointF empty = chart.chart()->mapToPosition(QPointF(25, 9), first);
  EXPECT_EQ(chart.HitTest(empty.x() * tpp, empty.y() * tpp).kind, ChartPartKind::Plot);

  // Type 3: every column a line over the bar groups.
  chart.SetChartType(chart_type::Line2d);
  ASSERT_EQ(chart.chart()->series().size(), 4);
  auto* third = qobject_cast<QLineSeries*>(chart.chart()->series()[2]);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->points(), (QList<QPointF>{{0, 0}, {1, 10}, {2, 20}, {3, 30}}));
  ASSERT_EQ(chart.chart()->axes(Qt::Horizontal).size(), 1);
  EXPECT_NE(qobject_cast<QBarCategoryAxis*>(chart.chart()->axes(Qt::Horizontal)[0]), nullptr);
}

TEST(CanvasWidgetPointer, ReportsThePointerInThePicturesOwnScale) {
  CanvasWidget picture;
  picture.resize(200, 100);
  picture.show();
  picture.canvas().Scale(0, 0, 700, 1000);  // the duration panes' scale
  std::vector<std::tuple<int, int, double, double>> moved, released;
  QObject::connect(&picture, &CanvasWidget::mouseMoved,
                   [&](int b, int s, double x, double y) { moved.emplace_back(b, s, x, y); });
  QObject::connect(&picture, &CanvasWidget::mouseReleased,
                   [&](int b, int s, double x, double y) { released.emplace_back(b, s, x, y); });
  const QPointF at(100, 25);
  QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
  QCoreApplication::sendEvent(&picture, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&picture, &release);
  ASSERT_EQ(moved.size(), 1u);
  // Pixel (100, 25) of 200 x 100 is half way across and a quarter down: (350, 250).
  EXPECT_EQ(std::get<0>(moved[0]), 1);
  EXPECT_EQ(std::get<1>(moved[0]), 2);
  EXPECT_NEAR(std::get<2>(moved[0]), 350, 1e-6);
  EXPECT_NEAR(std::get<3>(moved[0]), 250, 1e-6);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(std::get<0>(released[0]), 2);
}

}  // namespace
}  // namespace qt_chart_test
}  // namespace qn7::gui
