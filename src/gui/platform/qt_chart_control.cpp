#include "gui/platform/qt_chart_control.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QFontMetrics>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/locale_signs.h"
#include "runtime/twips.h"
#include "settings/formatting.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"

namespace qn7::gui {

namespace {

QString ChartText(const std::string& text) { return QString::fromStdString(text); }

// The value labels are written with the decimal sign of the program's language and, as its figures
// are, without thousands signs.
QLocale NumberLocale() {
  QLocale locale = LanguageDecimalSign() == "," ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale::c();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

Qt::PenStyle ChartPenStyle(int style) {
  switch (style) {
    case pen_style::Null: return Qt::NoPen;
    case pen_style::Dashed: return Qt::DashLine;
    case pen_style::Dotted: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// The classic pattern numbers in Qt's brush patterns; the densities come in fewer steps.
Qt::BrushStyle ChartBrushPattern(int pattern) {
  switch (pattern) {
    case brush_pattern::Solid: return Qt::SolidPattern;
    case 1: return Qt::Dense1Pattern;
    case 2: return Qt::Dense2Pattern;
    case 3:
    case 4: return Qt::Dense3Pattern;
    case 5: return Qt::Dense4Pattern;
    case 6:
    case 7: return Qt::Dense5Pattern;
    case 8: return Qt::Dense6Pattern;
    case 9: return Qt::Dense7Pattern;
    case brush_pattern::Cross: return Qt::CrossPattern;
    case brush_pattern::Horizontal: return Qt::HorPattern;
    case brush_pattern::Vertical: return Qt::VerPattern;
    case brush_pattern::Down: return Qt::FDiagPattern;
    case brush_pattern::Up: return Qt::BDiagPattern;
    case brush_pattern::Checks: return Qt::Dense4Pattern;
    case brush_pattern::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

// A pattern brush shows the pattern colour over the fill colour, so it is painted as a texture.
QBrush ChartBrush(const SeriesLook& look) {
  if (look.brushStyle == brush_style::Null) return Qt::NoBrush;
  if (look.brushStyle == brush_style::Solid) return QBrush(ToQColor(look.fillColour));
  QImage tile(8, 8, QImage::Format_RGB32);
  tile.fill(ToQColor(look.fillColour));
  QPainter painter(&tile);
  painter.fillRect(tile.rect(), QBrush(ToQColor(look.patternColour), ChartBrushPattern(look.brushPattern)));
  painter.end();
  return QBrush(tile);
}

Qt::Alignment ChartLegendAlignment(int locationType) {
  switch (locationType) {
    case 3: return Qt::AlignLeft;
    case 4: return Qt::AlignRight;
    case 5:
    case 6:
    case 7: return Qt::AlignBottom;
    default: return Qt::AlignTop;
  }
}

}  // namespace

QtChartControl::QtChartControl(QWidget* parent) : QWidget(parent) {
  setProperty("Kind", "MSChart");
  view_ = new QChartView(new QChart(), this);
  // The view shows the scene one to one from its corner, so that a point of the control is the
  // same point of the chart.
  view_->setFrameShape(QFrame::NoFrame);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  view_->setRenderHint(QPainter::Antialiasing, false);
  view_->setMouseTracking(true);
  view_->viewport()->setMouseTracking(true);
  view_->viewport()->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setGeometry(rect());
  state_.ClearLog();
  Changed();
}

QtChartControl::~QtChartControl() = default;

QChart* QtChartControl::chart() {
  EnsureBuilt();
  // The caller may change what the layout rests on.
  fitted_ = false;
  return view_->chart();
}

void QtChartControl::Changed() {
  dirty_ = true;
  // A window may paint at once, ahead of the queued rebuild (the result window paints the figures
  // of a run so): the frame that shows the new figures beside the chart builds the chart first,
  // so that no frame shows new figures beside old bars.
  view_->viewport()->update();
  if (QWidget* top = window(); top != frameWindow_) {
    if (frameWindow_ != nullptr) frameWindow_->removeEventFilter(this);
    frameWindow_ = top;
    top->installEventFilter(this);
  }
  if (rebuildPosted_) return;
  rebuildPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        rebuildPosted_ = false;
        EnsureBuilt();
      },
      Qt::QueuedConnection);
}

void QtChartControl::EnsureBuilt() const {
  if (dirty_) Build();
  // Laid out once for a chart, a size and a screen's resolution (its fonts' measures follow it):
  // the rebuild queued after a frame that built the chart first would only lay it out again.
  if (fitted_ && fittedSize_ == size() && fittedDpi_ == logicalDpiY()) return;
  FitChart(size());
}

namespace {

constexpr const char* kLegendFont = "qn7LegendFont";
constexpr double kSmallestLegendPoints = 6.0;
// A legend across the chart is written at most this much smaller before it goes to the side: the
// side gives a name only part of the chart's width, where a long one is cut.
constexpr double kSmallestLegendAcrossPoints = 7.0;

// The width a legend across the chart needs for every name whole in `font`.
double LegendAcrossWidth(const QLegend* legend, const QFont& font) {
  const QFontMetrics metrics(font);
  double needed = 0;
  // A marker's own visibility is the legend layout's last verdict, which hides the names that did
  // not fit: the series says whether its name is to be shown.
  for (QLegendMarker* marker : legend->markers())
    if (marker->series() == nullptr || marker->series()->isVisible())
      needed += metrics.horizontalAdvance(marker->label()) + 3.0 * metrics.height();
  return needed;
}

// A legend across the chart that has no room for every name whole is written smaller, and where
// even that leaves no room it stands at the right instead, a name to a line: a cut name no longer
// says which bar it is.
void FitLegend(QChart* chart, const QSize& size) {
  QLegend* legend = chart->legend();
  if (!legend->isVisible() || (legend->alignment() & (Qt::AlignTop | Qt::AlignBottom)) == 0) return;
  const double room = 0.9 * size.width();
  QFont font = legend->font();
  if (LegendAcrossWidth(legend, font) <= room) return;
  while (font.pointSizeF() - 0.5 >= kSmallestLegendAcrossPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    if (LegendAcrossWidth(legend, font) <= room) {
      if (!legend->property(kLegendFont).isValid()) legend->setProperty(kLegendFont, legend->font());
      legend->setFont(font);
      return;
    }
  }
  legend->setAlignment(Qt::AlignRight);
}

bool LegendNameCut(const QLegend* legend) {
  const QList<QGraphicsItem*> top = legend->childItems();
  std::vector<QGraphicsItem*> items(top.begin(), top.end());
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (QGraphicsItem* child : items[i]->childItems()) items.push_back(child);
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(items[i]); text != nullptr && text->isVisible()) {
      const QString shown = text->toPlainText();
      if (shown.contains(QChar(0x2026)) || shown.contains(QStringLiteral("..."))) return true;
    }
  }
  return false;
}

void LayOut(QChart* chart) {
  if (chart->layout() != nullptr) chart->layout()->activate();
  // The legend lays its markers out on its own; new series would otherwise wait for the loop.
  if (chart->legend()->layout() != nullptr) {
    chart->legend()->layout()->invalidate();
    chart->legend()->layout()->activate();
  }
}

constexpr const char* kStepAxis = "qn7StepAxis";

// Every n-th of the names on the axis of their own under the groups' axis.
void ShowStepNames(QChart* chart, QBarCategoryAxis* groups, QCategoryAxis* steps, const QStringList& names, int step) {
  const int n = static_cast<int>(names.size());
  QStringList shown;
  for (int i = 0; i < n; i += step) shown << names[i];
  if (steps != nullptr && steps->categoriesLabels() == shown) return;
  if (steps == nullptr) {
    steps = new QCategoryAxis;
    steps->setProperty(kStepAxis, true);
    steps->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    steps->setLineVisible(false);
    steps->setGridLineVisible(false);
    chart->addAxis(steps, Qt::AlignBottom);
  }
  for (const QString& name : steps->categoriesLabels()) steps->remove(name);
  steps->setLabelsFont(groups->labelsFont());
  steps->setLabelsColor(groups->labelsColor());
  steps->setLabelsAngle(groups->labelsAngle());
  // The title under the names, where it stood.
  if (!groups->titleText().isEmpty()) {
    steps->setTitleText(groups->titleText());
    steps->setTitleFont(groups->titleFont());
    groups->setTitleText(QString());
  }
  steps->setStartValue(-0.5);
  steps->setRange(-0.5, n - 0.5);
  for (int i = 0; i < n; i += step) steps->append(names[i], i);
  groups->setLabelsVisible(false);
  LayOut(chart);
}

// More bar groups than their names have room for (a year's 365 days, 81 temperature classes):
// every n-th group is named in full, n from 1, 2, 5, 10, 20, 50 ..., where a name to each group
// would be cut to nothing. The names stand on an axis of their own under the groups' axis, which
// keeps the groups and shows no names then.
void StepCategoryNames(QChart* chart) {
  const QList<QAbstractAxis*> horizontal = chart->axes(Qt::Horizontal);
  QBarCategoryAxis* groups = nullptr;
  QCategoryAxis* steps = nullptr;
  for (QAbstractAxis* axis : horizontal) {
    if (groups == nullptr) groups = qobject_cast<QBarCategoryAxis*>(axis);
    if (axis->property(kStepAxis).toBool()) steps = qobject_cast<QCategoryAxis*>(axis);
  }
  if (groups == nullptr) return;
  const QStringList names = groups->categories();
  const int n = static_cast<int>(names.size());
  const double room = n > 0 ? chart->plotArea().width() / n : 0;
  const QFontMetricsF metrics(groups->labelsFont());
  double widest = 0;
  for (const QString& name : names) widest = std::max(widest, metrics.horizontalAdvance(name));
  // A name reads as its own with a gap of two letters beside it.
  const double needed = widest + 2 * metrics.averageCharWidth();
  // Long names of few groups (a heat supply's units) wrap at their spaces onto lines of their
  // group's width, so that each group keeps its name, before any group is left unnamed. The axis
  // of names gives each of them the plot's width over one more than their number.
  const double gap = 2 * metrics.averageCharWidth();
  const double lineRoom = n > 0 ? chart->plotArea().width() / (n + 1) : 0;
  if (room > 0 && widest + gap > room) {
    QStringList wrapped;
    double widestLine = 0;
    int mostLines = 1;
    for (const QString& name : names) {
      QStringList lines;
      QString line;
      for (const QString& word : name.split(' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(joined) + gap > lineRoom) {
          lines << line;
          line = word;
        } else {
          line = joined;
        }
      }
      lines << line;
      for (const QString& l : lines) widestLine = std::max(widestLine, metrics.horizontalAdvance(l));
      mostLines = std::max(mostLines, static_cast<int>(lines.size()));
      QStringList escaped;
      for (const QString& l : lines) escaped << l.toHtmlEscaped();
      wrapped << escaped.join("<br>");
    }
      // At most four lines, under a quarter of the plot's height.
    if (widestLine + gap <= lineRoom && mostLines <= 4 && mostLines * metrics.lineSpacing() < chart->plotArea().height() / 4) {
      ShowStepNames(chart, groups, steps, wrapped, 1);
      return;
    }
  }
  int step = 1;
  for (int decade = 1; room > 0 && step * room < needed && decade <= n; decade *= 10)
    for (int factor : {1, 2, 5})
      if (step * room < needed) step = factor * decade;
  if (step == 1) {
    if (steps != nullptr) {
      groups->setTitleText(steps->titleText());
      chart->removeAxis(steps);
      delete steps;
      groups->setLabelsVisible(true);
      LayOut(chart);
    }
    return;
  }
  ShowStepNames(chart, groups, steps, names, step);
}

}  // namespace

// A hidden window gets its resize events only when shown; the chart is laid out here instead.
void QtChartControl::FitChart(const QSize& size) const {
  fitted_ = true;
  fittedSize_ = size;
  fittedDpi_ = logicalDpiY();
  QChart* chart = view_->chart();
  QLegend* legend = chart->legend();
  // Each size starts from the legend's own font: a wider chart may have room for it again.
  if (const QVariant full = legend->property(kLegendFont); full.isValid()) legend->setFont(full.value<QFont>());
  FitLegend(chart, size);
  view_->scene()->setSceneRect(QRectF(QPointF(0, 0), size));
  chart->setGeometry(QRectF(QPointF(0, 0), size));
  LayOut(chart);
  StepCategoryNames(chart);
  PlaceParts(size);
  // The chart gives a legend at its side only part of its width: names still cut there are
  // written smaller, as a cut name no longer says which bar it is.
  if (!legend->isVisible() || (legend->alignment() & (Qt::AlignLeft | Qt::AlignRight)) == 0) return;
  QFont font = legend->font();
  if (!legend->property(kLegendFont).isValid()) legend->setProperty(kLegendFont, font);
  while (LegendNameCut(legend) && font.pointSizeF() - 0.5 >= kSmallestLegendPoints) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    legend->setFont(font);
    LayOut(chart);
  }
}

void QtChartControl::Build() const {
  dirty_ = false;
  fitted_ = false;
  // A new chart each time: the old one's axes would leave their drawing in the scene until the
  // event loop deletes it, and a picture taken before then would show both.
  QChart* old = view_->chart();
  auto* chart = new QChart();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setLocalizeNumbers(true);
  chart->setLocale(NumberLocale());
  view_->setChart(chart);
  delete old;
  switch (chart_type::Flat(state_.ChartType())) {
    case chart_type::Line2d: BuildLines(false); break;
    case chart_type::Step2d: BuildAreas(true); break;
    case chart_type::Area2d: BuildAreas(); break;
    case chart_type::Xy2d: BuildLines(true); break;
    case chart_type::Pie2d: BuildPie(); break;
    default: BuildBars(); break;
  }
  if (SecondAxisShown() && state_.ChartType() != chart_type::Pie2d) AddSecondAxis();
  chart->legend()->setVisible(state_.ShowLegend());
  chart->legend()->setAlignment(ChartLegendAlignment(state_.LegendLocationType()));
  ApplyTextLook();
}

namespace {
void ChartScaleAxisFixed(QValueAxis* axis, const ValueScale& scale);
}  // namespace

void QtChartControl::AddSecondAxis() const {
  QChart* chart = view_->chart();
  const QList<QAbstractAxis*> vertical = chart->axes(Qt::Vertical);
  auto* first = vertical.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(vertical.front());
  auto* second = new QValueAxis;
  const ValueScale own = state_.Scale(ChartAxis::Y2);
  if (!own.automatic) {
    ChartScaleAxisFixed(second, own);
  } else if (first != nullptr) {
    second->setRange(first->min(), first->max());
    second->setTickCount(first->tickCount());
    second->setMinorTickCount(first->minorTickCount());
  }
  second->setGridLineVisible(false);
  second->setTitleText(ChartText(state_.AxisTitle(ChartAxis::Y2)));
  chart->addAxis(second, Qt::AlignRight);
}

void QtChartControl::PlaceParts(const QSize& size) const {
  QChart* chart = view_->chart();
  const double px = TwipsPerPixelX();
  const double py = TwipsPerPixelY();
  auto toPixels = [&](const ChartRect& r) {
    return QRectF(QPointF(r.left / px, r.top / py), QPointF(r.right / px, r.bottom / py)).normalized() &
           QRectF(QPointF(0, 0), size);
  };
  if (PlotRect()) {
    const QRectF plot = toPixels(*PlotRect());
    if (plot.width() >= 1 && plot.height() >= 1) {
      chart->setPlotArea(plot);
      LayOut(chart);
    }
  }
  // The outline follows the plot wherever the layout or the rectangle puts it.
  if (PlotOutline()) {
    constexpr int kOutlineKey = 0x5157;
    QGraphicsRectItem* outline = nullptr;
    for (QGraphicsItem* item : chart->childItems())
      if (item->data(kOutlineKey).toBool()) outline = static_cast<QGraphicsRectItem*>(item);
    if (outline == nullptr) {
      outline = new QGraphicsRectItem(chart);
      outline->setData(kOutlineKey, true);
      outline->setZValue(10);
      outline->setBrush(Qt::NoBrush);
    }
    outline->setPen(QPen(ToQColor(*PlotOutline())));
    outline->setRect(chart->plotArea());
  }
  QLegend* legend = chart->legend();
  if (legend->isVisible() && state_.LegendLocationType() == legend_location::Custom) {
    const QRectF box = toPixels(LegendRect());
    if (box.width() >= 1 && box.height() >= 1) {
      legend->detachFromChart();
      legend->setGeometry(box);
      legend->update();
    }
  }
}

namespace {
QFont WithChartFont(QFont font, const ChartFont& f) {
  if (!f.name.empty()) font.setFamily(QString::fromStdString(f.name));
  if (f.size > 0) font.setPointSizeF(f.size);
  if (!f.name.empty() || f.size > 0 || f.style != 0) {
    font.setBold((f.style & 1) != 0);
    font.setItalic((f.style & 2) != 0);
  }
  if (f.effect != 0) {
    font.setStrikeOut((f.effect & 256) != 0);
    font.setUnderline((f.effect & 512) != 0);
  }
  return font;
}
QColor FromBgr(std::int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
}  // namespace

void QtChartControl::ApplyTextLook() const {
  QChart* chart = view_->chart();
  QLegend* legend = chart->legend();
  if (LegendFont() != ChartFont{}) {
    legend->setFont(WithChartFont(legend->font(), LegendFont()));
    legend->setProperty(kLegendFont, legend->font());
    legend->setLabelColor(FromBgr(LegendFont().colour));
  }
  if (LegendBackdrop().fillStyle == 1) {
    legend->setBackgroundVisible(true);
    legend->setBrush(QBrush(FromBgr(LegendBackdrop().fillColour)));
    legend->setPen(QPen(Qt::black));
  }
  const QList<QAbstractAxis*> horizontal = chart->axes(Qt::Horizontal);
  const QList<QAbstractAxis*> vertical = chart->axes(Qt::Vertical);
  QAbstractAxis* axes[kChartFontAxes] = {horizontal.isEmpty() ? nullptr : horizontal.front(),
                                         vertical.isEmpty() ? nullptr : vertical.front(),
                                         vertical.size() > 1 ? vertical[1] : nullptr};
  // Labels turned as the control's orientation codes say: 1 vertical and 2 up read upwards.
  if (axes[0] != nullptr && !CategoryLabelAuto()) {
    static constexpr int kAngles[4] = {0, -90, -90, 90};
    axes[0]->setLabelsAngle(kAngles[CategoryLabelOrientation()]);
  }
  for (int a = 0; a < kChartFontAxes; ++a) {
    if (axes[a] == nullptr) continue;
    if (AxisTitleFont(a) != ChartFont{}) axes[a]->setTitleFont(WithChartFont(axes[a]->titleFont(), AxisTitleFont(a)));
    if (AxisLabelFont(a) != ChartFont{}) axes[a]->setLabelsFont(WithChartFont(axes[a]->labelsFont(), AxisLabelFont(a)));
  }
  // A set backdrop takes the whole chart: its frame is drawn round the control's edge.
  const ChartBackdrop& b = Backdrop();
  if (b == ChartBackdrop{}) return;
  if (b.fillStyle == 1) chart->setBackgroundBrush(FromBgr(b.fillColour));
  chart->setBackgroundPen(Qt::NoPen);
  chart->setBackgroundRoundness(0);
}

namespace {

void ChartGridPens(QValueAxis* axis, int majorStyle, int minorStyle) {
  QPen major = axis->gridLinePen();
  major.setStyle(ChartPenStyle(majorStyle));
  axis->setGridLinePen(major);
  QPen minor = axis->minorGridLinePen();
  minor.setStyle(ChartPenStyle(minorStyle));
  axis->setMinorGridLinePen(minor);
}

void ChartScaleAxisFixed(QValueAxis* axis, const ValueScale& scale) {
  axis->setRange(scale.minimum, scale.maximum);
  axis->setTickCount(std::max(scale.majorDivision, 1) + 1);
  axis->setMinorTickCount(std::max(scale.minorDivision - 1, 0));
}

// A manual scale as it was set; an automatic one spans low..high with round steps.
void ChartScaleAxis(QValueAxis* axis, const ValueScale& scale, double low, double high) {
  if (scale.automatic) {
    if (high <= low) {
      low -= 0.5;
      high += 0.5;
    }
    axis->setRange(low, high);
    axis->applyNiceNumbers();
  } else {
    ChartScaleAxisFixed(axis, scale);
  }
}

QPen ChartEdgePen(const SeriesLook& look, bool selected) {
  QPen edge(ToQColor(look.edgeColour));
  edge.setWidthF(std::max(look.edgeWidth, 1.0));
  edge.setStyle(ChartPenStyle(look.edgeStyle));
  if (selected) edge.setWidthF(edge.widthF() + 2);
  return edge;
}

// The bar groups' names must differ; equal or empty labels are told apart by invisible marks.
QStringList ChartCategories(const ChartGrid& data, int rows) {
  QStringList categories;
  for (int r = 1; r <= rows; ++r) {
    QString label = ChartText(data.At(r, 0).ToString());
    while (categories.contains(label)) label += QChar(0x200B);
    categories << label;
  }
  return categories;
}

}  // namespace

void QtChartControl::BuildBars() const {
  QChart* chart = view_->chart();
  const int rows = state_.RowCount();
  const int cols = state_.ColumnCount();
  QAbstractBarSeries* series = state_.Stacking() ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                                 : static_cast<QAbstractBarSeries*>(new QBarSeries);
  const ChartPart selected = state_.SelectedPart();
  const ChartGrid data = state_.ChartData();
  for (int c = 1; c <= cols; ++c) {
    auto* set = new QBarSet(ChartText(data.At(0, c).ToString()));
    for (int r = 1; r <= rows; ++r) set->append(state_.Value(r, c));
    const SeriesLook look = state_.Look(c);
    set->setBrush(ChartBrush(look));
    set->setPen(ChartEdgePen(look, selected.kind != ChartPartKind::Chart && selected.index1 == c));
    series->append(set);
  }
  chart->addSeries(series);

  auto* categoryAxis = new QBarCategoryAxis;
  categoryAxis->append(ChartCategories(data, rows));
  categoryAxis->setTitleText(ChartText(state_.AxisTitle(ChartAxis::X)));
  chart->addAxis(categoryAxis, Qt::AlignBottom);
  series->attachAxis(categoryAxis);

  auto* valueAxis = new QValueAxis;
  double low = 0, high = 0;
  for (int r = 1; r <= rows; ++r) {
    double up = 0, down = 0;
    for (int c = 1; c <= cols; ++c) {
      const double v = state_.Value(r, c);
      if (state_.Stacking()) {
        (v >= 0 ? up : down) += v;
      } else {
        up = std::max(up, v);
        down = std::min(down, v);
      }
    }
    high = std::max(high, up);
    low = std::min(low, down);
  }
  if (high <= low) high = low + 1;
  ChartScaleAxis(valueAxis, state_.Scale(ChartAxis::Y), low, high);
  ChartGridPens(valueAxis, state_.MajorGridStyle(ChartAxis::Y), state_.MinorGridStyle(ChartAxis::Y));
  valueAxis->setTitleText(ChartText(state_.AxisTitle(ChartAxis::Y)));
  chart->addAxis(valueAxis, Qt::AlignLeft);
  series->attachAxis(valueAxis);
}

void QtChartControl::BuildLines(bool xy) const {
  QChart* chart = view_->chart();
  const int rows = state_.RowCount();
  const int cols = state_.ColumnCount();
  const ChartPart selected = state_.SelectedPart();
  const ChartGrid data = state_.ChartData();
  // An x-y series takes two columns; an odd last column is drawn by none.
  const int step = xy ? 2 : 1;
  double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
  bool any = false;
  std::vector<QLineSeries*> lines;
  for (int c = 1; c + step - 1 <= cols; c += step) {
    auto* line = new QLineSeries;
    line->setName(ChartText(data.At(0, c).ToString()));
    line->setProperty("Column", c);
    for (int r = 1; r <= rows; ++r) {
      const double x = xy ? state_.Value(r, c) : r - 1;
      const double y = state_.Value(r, c + step - 1);
      line->append(x, y);
      if (!any) {
        xLow = xHigh = x;
        yLow = yHigh = y;
        any = true;
      }
      xLow = std::min(xLow, x);
      xHigh = std::max(xHigh, x);
      yLow = std::min(yLow, y);
      yHigh = std::max(yHigh, y);
    }
    line->setPen(ChartEdgePen(state_.Look(c), selected.kind != ChartPartKind::Chart && selected.index1 == c));
    chart->addSeries(line);
    lines.push_back(line);
  }

  QAbstractAxis* xAxis = nullptr;
  if (xy) {
    auto* valueX = new QValueAxis;
    const ValueScale xScale = state_.Scale(ChartAxis::X);
    const ValueScale yScale = state_.Scale(ChartAxis::Y);
    // A uniform scale gives both automatic axes the span of all values.
    if (state_.UniformAxis() && xScale.automatic && yScale.automatic) {
      xLow = yLow = std::min(xLow, yLow);
      xHigh = yHigh = std::max(xHigh, yHigh);
    }
    ChartScaleAxis(valueX, xScale, xLow, xHigh);
    ChartGridPens(valueX, state_.MajorGridStyle(ChartAxis::X), state_.MinorGridStyle(ChartAxis::X));
    xAxis = valueX;
  } else {
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(ChartCategories(data, rows));
    xAxis = categoryAxis;
    // Lines over categories keep the bars' rule: the value axis starts at 0 or below.
    yLow = std::min(yLow, 0.0);
    yHigh = std::max(yHigh, 0.0);
  }
  xAxis->setTitleText(ChartText(state_.AxisTitle(ChartAxis::X)));
  chart->addAxis(xAxis, Qt::AlignBottom);

  auto* valueAxis = new QValueAxis;
  ChartScaleAxis(valueAxis, state_.Scale(ChartAxis::Y), yLow, yHigh);
  ChartGridPens(valueAxis, state_.MajorGridStyle(ChartAxis::Y), state_.MinorGridStyle(ChartAxis::Y));
  valueAxis->setTitleText(ChartText(state_.AxisTitle(ChartAxis::Y)));
  chart->addAxis(valueAxis, Qt::AlignLeft);
  for (QLineSeries* line : lines) {
    line->attachAxis(xAxis);
    line->attachAxis(valueAxis);
  }
}

void QtChartControl::BuildAreas(bool steps) const {
  QChart* chart = view_->chart();
  const int rows = state_.RowCount();
  const int cols = state_.ColumnCount();
  const ChartGrid data = state_.ChartData();
  std::vector<double> base(static_cast<std::size_t>(rows), 0.0);
  double low = 0, high = 0;
  std::vector<QAreaSeries*> areas;
  for (int c = 1; c <= cols; ++c) {
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    for (int r = 1; r <= rows; ++r) {
      const double under = state_.Stacking() ? base[static_cast<std::size_t>(r - 1)] : 0.0;
      const double top = under + state_.Value(r, c);
      if (steps) {
        upper->append(r - 1.5, top);
        upper->append(r - 0.5, top);
        lower->append(r - 1.5, under);
        lower->append(r - 0.5, under);
      } else {
        upper->append(r - 1, top);
        lower->append(r - 1, under);
      }
      if (state_.Stacking()) base[static_cast<std::size_t>(r - 1)] = top;
      low = std::min({low, top, under});
      high = std::max({high, top, under});
    }
    auto* area = new QAreaSeries(upper, lower);
    area->setName(ChartText(data.At(0, c).ToString()));
    const SeriesLook look = state_.Look(c);
    area->setBrush(ChartBrush(look));
    area->setPen(ChartEdgePen(look, false));
    chart->addSeries(area);
    areas.push_back(area);
  }
  if (high <= low) high = low + 1;
  auto* categoryAxis = new QBarCategoryAxis;
  categoryAxis->append(ChartCategories(data, rows));
  categoryAxis->setTitleText(ChartText(state_.AxisTitle(ChartAxis::X)));
  chart->addAxis(categoryAxis, Qt::AlignBottom);
  auto* valueAxis = new QValueAxis;
  ChartScaleAxis(valueAxis, state_.Scale(ChartAxis::Y), low, high);
  ChartGridPens(valueAxis, state_.MajorGridStyle(ChartAxis::Y), state_.MinorGridStyle(ChartAxis::Y));
  valueAxis->setTitleText(ChartText(state_.AxisTitle(ChartAxis::Y)));
  chart->addAxis(valueAxis, Qt::AlignLeft);
  for (QAreaSeries* area : areas) {
    area->attachAxis(categoryAxis);
    area->attachAxis(valueAxis);
  }
}

ValueScale QtChartControl::ShownScale(ChartAxis axis) const {
  EnsureBuilt();
  QChart* chart = view_->chart();
  const QList<QAbstractAxis*> axes = chart->axes(axis == ChartAxis::X ? Qt::Horizontal : Qt::Vertical);
  const int at = axis == ChartAxis::Y2 ? 1 : 0;
  ValueScale scale = state_.Scale(axis);
  if (axes.size() <= at) return scale;
  const auto* value = qobject_cast<const QValueAxis*>(axes[at]);
  if (value == nullptr) return scale;
  scale.maximum = value->max();
  scale.minimum = value->min();
  scale.majorDivision = std::max(value->tickCount() - 1, 1);
  scale.minorDivision = value->minorTickCount() + 1;
  return scale;
}

void QtChartControl::Reset() {
  state_.Reset();
  ChartControl::Reset();
  Changed();
}

void QtChartControl::Refresh() {
  EnsureBuilt();
  view_->viewport()->update();
}

void QtChartControl::SetChartData(const ChartGrid& grid) {
  state_.SetChartData(grid);
  Changed();
}
void QtChartControl::SetShowLegend(bool show) {
  state_.SetShowLegend(show);
  Changed();
}
void QtChartControl::SetLegendLocationType(int type) {
  state_.SetLegendLocationType(type);
  Changed();
}
void QtChartControl::SetChartType(int type) {
  state_.SetChartType(type);
  Changed();
}
void QtChartControl::SetPieStartAngle(double degrees) {
  ChartControl::SetPieStartAngle(degrees);
  Changed();
}

void QtChartControl::BuildPie() const {
  QChart* chart = view_->chart();
  auto* series = new QPieSeries;
  const ChartGrid data = state_.ChartData();
  // Qt's angles run clockwise from twelve o'clock; the control's counter-clockwise from three.
  const double start = 90.0 - PieStartAngle();
  series->setPieStartAngle(start);
  series->setPieEndAngle(start + 360.0);
  for (int c = 1; c <= state_.ColumnCount(); ++c) {
    const double value = state_.RowCount() >= 1 ? state_.Value(1, c) : 0.0;
    QPieSlice* slice = series->append(ChartText(data.At(0, c).ToString()), std::max(value, 0.0));
    const SeriesLook look = state_.Look(c);
    slice->setBrush(ChartBrush(look));
    slice->setPen(ChartEdgePen(look, false));
  }
  chart->addSeries(series);
}

void QtChartControl::SetStacking(bool stacking) {
  state_.SetStacking(stacking);
  Changed();
}
void QtChartControl::SetColumnCount(int count) {
  state_.SetColumnCount(count);
  Changed();
}
void QtChartControl::SetRowCount(int count) {
  state_.SetRowCount(count);
  Changed();
}
void QtChartControl::SetColumnLabel(const std::string& label) {
  state_.SetColumnLabel(label);
  Changed();
}
void QtChartControl::SetRowLabel(const std::string& label) {
  state_.SetRowLabel(label);
  Changed();
}
void QtChartControl::SetData(const std::string& value) {
  state_.SetData(value);
  Changed();
}
void QtChartControl::SetLook(int series, const SeriesLook& look) {
  state_.SetLook(series, look);
  Changed();
}
void QtChartControl::SetScale(ChartAxis axis, const ValueScale& scale) {
  state_.SetScale(axis, scale);
  Changed();
}
void QtChartControl::SetUniformAxis(bool uniform) {
  state_.SetUniformAxis(uniform);
  Changed();
}
void QtChartControl::SetMajorGridStyle(ChartAxis axis, int penStyle) {
  state_.SetMajorGridStyle(axis, penStyle);
  Changed();
}
void QtChartControl::SetMinorGridStyle(ChartAxis axis, int penStyle) {
  state_.SetMinorGridStyle(axis, penStyle);
  Changed();
}
void QtChartControl::SetAxisTitle(ChartAxis axis, const std::string& title) {
  state_.SetAxisTitle(axis, title);
  Changed();
}
void QtChartControl::SelectPart(const ChartPart& part) {
  const bool changed = !(part == state_.SelectedPart());
  state_.SelectPart(part);
  if (changed) Changed();
}

double QtChartControl::TwipsPerPixelX() const { return kTwipsPerInch / LayoutDpiX(this); }
double QtChartControl::TwipsPerPixelY() const { return kTwipsPerInch / LayoutDpiY(this); }

void QtChartControl::Move(double left, double top, double width, double height) {
  setGeometry(static_cast<int>(std::lround(left / TwipsPerPixelX())), static_cast<int>(std::lround(top / TwipsPerPixelY())),
              static_cast<int>(std::lround(std::max(width, 0.0) / TwipsPerPixelX())),
              static_cast<int>(std::lround(std::max(height, 0.0) / TwipsPerPixelY())));
  view_->setGeometry(rect());
}

double QtChartControl::Left() const { return x() * TwipsPerPixelX(); }
double QtChartControl::Top() const { return y() * TwipsPerPixelY(); }
double QtChartControl::Width() const { return width() * TwipsPerPixelX(); }
double QtChartControl::Height() const { return height() * TwipsPerPixelY(); }

ChartPart QtChartControl::HitTest(double x, double y) const {
  EnsureBuilt();
  QChart* chart = view_->chart();
  const QPointF point = chart->mapFromScene(QPointF(x / TwipsPerPixelX(), y / TwipsPerPixelY()));
  if (chart->legend()->isVisible() && chart->legend()->geometry().contains(point)) return {ChartPartKind::Legend};
  const QRectF plot = chart->plotArea();
  if (!plot.contains(point)) {
    if (point.x() < plot.left() && point.y() >= plot.top() && point.y() <= plot.bottom())
      return {ChartPartKind::Axis, 1};
    if (point.y() > plot.bottom() && point.x() >= plot.left() && point.x() <= plot.right())
      return {ChartPartKind::Axis, 0};
    return {};
  }
  if (chart->series().isEmpty()) return {ChartPartKind::Plot};
  const int type = state_.ChartType();
  if (type == chart_type::Pie2d) return HitTestPie(point);
  return type == chart_type::Line2d || type == chart_type::Xy2d ? HitTestLines(point) : HitTestBars(point);
}

ChartPart QtChartControl::HitTestPie(const QPointF& point) const {
  QChart* chart = view_->chart();
  auto* pie = qobject_cast<QPieSeries*>(chart->series().isEmpty() ? nullptr : chart->series().first());
  if (pie == nullptr) return {ChartPartKind::Plot};
  const QRectF area = chart->plotArea();
  const QPointF centre = area.center();
  const double radius = pie->pieSize() * std::min(area.width(), area.height()) / 2;
  const double dx = point.x() - centre.x(), dy = point.y() - centre.y();
  if (std::hypot(dx, dy) > radius) return {ChartPartKind::Plot};
  // Degrees clockwise from twelve o'clock, as the slices measure them.
  double angle = std::atan2(dx, -dy) * 180.0 / 3.14159265358979323846;
  const QList<QPieSlice*> slices = pie->slices();
  for (int i = 0; i < slices.size(); ++i) {
    const double from = slices[i]->startAngle();
    double a = angle;
    while (a < from) a += 360.0;
    while (a >= from + 360.0) a -= 360.0;
    if (a < from + slices[i]->angleSpan()) return {ChartPartKind::Series, i + 1, 0};
  }
  return {ChartPartKind::Plot};
}

ChartPart QtChartControl::HitTestBars(const QPointF& point) const {
  QChart* chart = view_->chart();
  auto* bars = static_cast<QAbstractBarSeries*>(chart->series().first());
  const QPointF value = chart->mapToValue(point, bars);
  const int rows = state_.RowCount();
  const int cols = state_.ColumnCount();
  const int group = static_cast<int>(std::lround(value.x()));
  const double width = bars->barWidth();
  if (group < 0 || group >= rows || std::abs(value.x() - group) > width / 2) return {ChartPartKind::Plot};
  if (state_.Stacking()) {
    double up = 0, down = 0;
    for (int c = 1; c <= cols; ++c) {
      const double v = state_.Value(group + 1, c);
      const double from = v >= 0 ? up : down + v;
      const double to = v >= 0 ? up + v : down;
      (v >= 0 ? up : down) += v;
      if (value.y() >= from && value.y() <= to && v != 0) return {ChartPartKind::Point, c, group + 1};
    }
    return {ChartPartKind::Plot};
  }
  const double slot = width / std::max(cols, 1);
  const int c = std::clamp(static_cast<int>((value.x() - (group - width / 2)) / slot), 0, cols - 1) + 1;
  const double v = state_.Value(group + 1, c);
  if ((v >= 0 && value.y() >= 0 && value.y() <= v) || (v < 0 && value.y() <= 0 && value.y() >= v))
    return {ChartPartKind::Point, c, group + 1};
  return {ChartPartKind::Plot};
}

// A point of a line within a few pixels is that point; the line between two points is the series.
ChartPart QtChartControl::HitTestLines(const QPointF& point) const {
  constexpr double kNearPixels = 5;
  QChart* chart = view_->chart();
  ChartPart best{ChartPartKind::Plot};
  double bestPoint = kNearPixels, bestLine = kNearPixels;
  for (QAbstractSeries* series : chart->series()) {
    auto* line = qobject_cast<QLineSeries*>(series);
    if (line == nullptr) continue;
    const int column = line->property("Column").toInt();
    QPointF previous;
    for (int i = 0; i < line->count(); ++i) {
      const QPointF at = chart->mapToPosition(line->at(i), line);
      const double d = std::hypot(at.x() - point.x(), at.y() - point.y());
      if (d <= bestPoint) {
        bestPoint = d;
        best = {ChartPartKind::Point, column, i + 1};
      }
      if (i > 0 && best.kind != ChartPartKind::Point) {
        const QPointF seg = at - previous;
        const double length2 = QPointF::dotProduct(seg, seg);
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(point - previous, seg) / length2, 0.0, 1.0) : 0.0;
        const QPointF foot = previous + t * seg;
        const double e = std::hypot(foot.x() - point.x(), foot.y() - point.y());
        if (e <= bestLine) {
          bestLine = e;
          best = {ChartPartKind::Series, column};
        }
      }
      previous = at;
    }
  }
  return best;
}

ImageData QtChartControl::Picture(int widthPixels, int heightPixels) const {
  EnsureBuilt();
  const QSize size(widthPixels > 0 ? widthPixels : std::max(width(), 1), heightPixels > 0 ? heightPixels : std::max(height(), 1));
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The chart is laid out again at the picture's size and then back at the window's.
  FitChart(size);
  const ChartBackdrop& backdrop = Backdrop();
  if (backdrop.fillStyle == 1) image.fill(FromBgr(backdrop.fillColour));
  view_->scene()->render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
  if (backdrop.frameStyle == 1) {
    const int w = std::max(1, static_cast<int>(std::lround(backdrop.frameWidth / 15.0)));
    painter.setPen(QPen(Qt::black, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(w / 2.0, w / 2.0, size.width() - w, size.height() - w));
  }
  painter.end();
  FitChart(this->size());
  return ToImageData(image);
}

void QtChartControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
  // A wider chart may have room again for the legend where it was set.
  if (QChart* chart = view_->chart(); chart != nullptr && chart->legend()->isVisible()) {
    chart->legend()->setAlignment(ChartLegendAlignment(state_.LegendLocationType()));
    FitChart(size());
  }
}

ChartRect QtChartControl::ShownPlotRect() const {
  if (PlotRect()) return *PlotRect();
  EnsureBuilt();
  const QRectF plot = view_->chart()->plotArea();
  return ChartRect{plot.left() * TwipsPerPixelX(), plot.top() * TwipsPerPixelY(), plot.right() * TwipsPerPixelX(),
                   plot.bottom() * TwipsPerPixelY()};
}

void QtChartControl::FireKind(ChartEvent::Kind kind) const {
  ChartEvent e;
  e.kind = kind;
  Fire(e);
}

void QtChartControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  FireKind(ChartEvent::Kind::GotFocus);
}

void QtChartControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  FireKind(ChartEvent::Kind::LostFocus);
}

bool QtChartControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frameWindow_ && watched != view_->viewport()) {
    if (event->type() == QEvent::UpdateRequest) {
      frameWindow_->removeEventFilter(this);
      frameWindow_ = nullptr;
      if (dirty_) EnsureBuilt();
    }
    return false;
  }
  if (watched != view_->viewport()) return QWidget::eventFilter(watched, event);
  const auto type = event->type();
  if (type == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    ChartEvent activated;
    activated.kind = ChartEvent::Kind::ChartActivated;
    activated.button = PictureBoxButtons(Qt::MouseButtons(mouse->button()));
    Fire(activated);
    return false;
  }
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
    return QWidget::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (type == QEvent::MouseButtonPress && !hasFocus()) setFocus(Qt::MouseFocusReason);
  ChartEvent e;
  const QPointF at = mouse->position();
  e.x = at.x() * TwipsPerPixelX();
  e.y = at.y() * TwipsPerPixelY();
  e.button = PictureBoxButtons(type == QEvent::MouseMove ? mouse->buttons() : Qt::MouseButtons(mouse->button()));
  e.shift = PictureBoxShift(mouse->modifiers());
  e.kind = type == QEvent::MouseMove ? ChartEvent::Kind::MouseMove
           : type == QEvent::MouseButtonPress ? ChartEvent::Kind::MouseDown
                                                : ChartEvent::Kind::MouseUp;
  Fire(e);
  // A left click on a bar selects it, as the classic control reports a point selection.
  if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
    const ChartPart part = HitTest(e.x, e.y);
    if (part.kind == ChartPartKind::Point) {
      SelectPart(part);
      ChartEvent selected;
      selected.kind = ChartEvent::Kind::PointSelected;
      selected.series = part.index1;
      selected.point = part.index2;
      selected.x = e.x;
      selected.y = e.y;
      Fire(selected);
    } else if ((part.kind == ChartPartKind::Series || part.kind == ChartPartKind::SeriesLabel) && part.index1 > 0) {
      SelectPart(part);
      ChartEvent selected;
      selected.kind = ChartEvent::Kind::SeriesSelected;
      selected.series = part.index1;
      selected.x = e.x;
      selected.y = e.y;
      Fire(selected);
    } else if (part.kind == ChartPartKind::Axis) {
      SelectPart(part);
      ChartEvent selected;
      selected.kind = ChartEvent::Kind::AxisSelected;
      selected.axisId = part.index1;
      selected.axisIndex = 1;
      selected.button = e.button;
      Fire(selected);
    } else if (part.kind == ChartPartKind::Chart || part.kind == ChartPartKind::Plot) {
      SelectPart(part);
      if (part.kind == ChartPartKind::Plot) plotDragFrom_ = at;
      ChartEvent selected;
      selected.kind = ChartEvent::Kind::ChartSelected;
      selected.button = e.button;
      Fire(selected);
    }
  }
  if (type == QEvent::MouseButtonRelease && plotDragFrom_) {
    const QPointF moved = at - *plotDragFrom_;
    plotDragFrom_.reset();
    if (moved.manhattanLength() >= 1.0) {
      ChartRect plot = ShownPlotRect();
      const double dx = moved.x() * TwipsPerPixelX(), dy = moved.y() * TwipsPerPixelY();
      plot.left += dx;
      plot.right += dx;
      plot.top += dy;
      plot.bottom += dy;
      SetPlotRect(plot);
      FireKind(ChartEvent::Kind::PlotUpdated);
    }
  }
  return false;
}

}  // namespace qn7::gui

#include "moc_qt_chart_control.cpp"
