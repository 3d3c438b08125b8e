#pragma once
// The chart control drawn with Qt Charts. Its state is held in a recording chart, so that it
// reads back exactly what was set; the Qt chart is rebuilt from that state once the calls of one
// drawing are over, and at the latest when its window paints its next frame (or at once when a
// picture or a hit test needs it). Form access finds it by
// its object name (kind "MSChart"). Bars by default; type 3 draws lines over the bar groups and
// type 16 x-y lines on two value axes.
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "platform/chart_control.h"

QT_BEGIN_NAMESPACE
class QChart;
class QPointF;
class QChartView;
QT_END_NAMESPACE

namespace qn7::gui {

class QtChartControl : public QWidget, public ChartControl {
  Q_OBJECT

 public:
  explicit QtChartControl(QWidget* parent = nullptr);
  ~QtChartControl() override;

  // The Qt chart as last built (rebuilt first when the state has changed).
  QChart* chart();

  void SetChartData(const ChartGrid& grid) override;
  ChartGrid ChartData() const override { return state_.ChartData(); }
  bool ShowLegend() const override { return state_.ShowLegend(); }
  void SetShowLegend(bool show) override;
  int LegendLocationType() const override { return state_.LegendLocationType(); }
  void SetLegendLocationType(int type) override;
  int ChartType() const override { return state_.ChartType(); }
  void SetChartType(int type) override;
  bool Stacking() const override { return state_.Stacking(); }
  void SetStacking(bool stacking) override;
  void SetPieStartAngle(double degrees) override;
  int ColumnCount() const override { return state_.ColumnCount(); }
  void SetColumnCount(int count) override;
  int RowCount() const override { return state_.RowCount(); }
  void SetRowCount(int count) override;
  int Column() const override { return state_.Column(); }
  void SetColumn(int column) override { state_.SetColumn(column); }
  int Row() const override { return state_.Row(); }
  void SetRow(int row) override { state_.SetRow(row); }
  std::string ColumnLabel() const override { return state_.ColumnLabel(); }
  void SetColumnLabel(const std::string& label) override;
  std::string RowLabel() const override { return state_.RowLabel(); }
  void SetRowLabel(const std::string& label) override;
  int RowLabelCount() const override { return state_.RowLabelCount(); }
  std::string Data() const override { return state_.Data(); }
  void SetData(const std::string& value) override;
  SeriesLook Look(int series) const override { return state_.Look(series); }
  void SetLook(int series, const SeriesLook& look) override;
  ValueScale Scale(ChartAxis axis) const override { return state_.Scale(axis); }
  void SetScale(ChartAxis axis, const ValueScale& scale) override;
  bool UniformAxis() const override { return state_.UniformAxis(); }
  void SetUniformAxis(bool uniform) override;
  int MajorGridStyle(ChartAxis axis) const override { return state_.MajorGridStyle(axis); }
  void SetMajorGridStyle(ChartAxis axis, int penStyle) override;
  int MinorGridStyle(ChartAxis axis) const override { return state_.MinorGridStyle(axis); }
  void SetMinorGridStyle(ChartAxis axis, int penStyle) override;
  std::string AxisTitle(ChartAxis axis) const override { return state_.AxisTitle(axis); }
  void SetAxisTitle(ChartAxis axis, const std::string& title) override;
  ChartPart HitTest(double x, double y) const override;
  void SelectPart(const ChartPart& part) override;
  ChartPart SelectedPart() const override { return state_.SelectedPart(); }
  void Move(double left, double top, double width, double height) override;
  double Left() const override;
  double Top() const override;
  double Width() const override;
  double Height() const override;
  ImageData Picture(int widthPixels = 0, int heightPixels = 0) const override;
  ValueScale ShownScale(ChartAxis axis) const override;
  ChartRect ShownPlotRect() const override;
  void Reset() override;
  void Refresh() override;

 protected:
  void TextLookChanged() override { Changed(); }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void FireKind(ChartEvent::Kind kind) const;
  // A left press on the plot's background starts moving the plot; the release places it.
  std::optional<QPointF> plotDragFrom_;
  void Changed();
  void Build() const;
  void BuildBars() const;
  void BuildPie() const;
  ChartPart HitTestPie(const QPointF& point) const;
  // Type 3 (over the categories) and type 16 (x-y) as line series.
  void BuildLines(bool xy) const;
  // Type 5, and type 7 as a level step across each bar group, filled in the series' colours.
  void BuildAreas(bool steps = false) const;
  // The second value axis at the right, on the first one's span unless it has its own scale.
  void AddSecondAxis() const;
  // The plot rectangle and a legend in its own rectangle, once the chart is laid out.
  void PlaceParts(const QSize& size) const;
  ChartPart HitTestBars(const QPointF& point) const;
  ChartPart HitTestLines(const QPointF& point) const;
  void EnsureBuilt() const;
  // The fonts and the backdrop set on the control, onto the built chart.
  void ApplyTextLook() const;
  void FitChart(const QSize& size) const;
  double TwipsPerPixelX() const;
  double TwipsPerPixelY() const;

  RecordingChart state_;
  QChartView* view_ = nullptr;
  mutable bool dirty_ = true;
  // The size and resolution the chart was last laid out at, since it was built.
  mutable bool fitted_ = false;
  mutable QSize fittedSize_;
  mutable int fittedDpi_ = 0;
  bool rebuildPosted_ = false;
  // The window whose next frame builds the changed chart first, watched until that frame.
  QPointer<QWidget> frameWindow_;
};

}  // namespace qn7::gui
