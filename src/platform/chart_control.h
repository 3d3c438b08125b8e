#pragma once
// The chart control of the result windows and dialogs: a bar, line or x-y chart fed from a table
// whose row 0 names the series and whose column 0 names the bar groups. It keeps a current row
// and column (1-based) the way the classic chart control does, so that a caller can read or
// overwrite one value, one label or a whole series after the table has been loaded. The program
// reaches a window's chart by its control name through the window's form access
// (`FormAccess::Chart`, `ChartOf`).
//
// Numbers follow the classic control: chart type 1 is two-dimensional bars, 3 lines, 16 x-y;
// brush style 0 none, 1 solid, 2 pattern; pen style 0 none, 1 solid, 2 dashed, 3 dotted; brush
// patterns 0 solid,
// 1..9 densities from 94 % down to 6 %, 10 cross, 11 horizontal, 12 vertical, 13 downward
// diagonal, 14 upward diagonal, 15 checks, 16 diagonal cross. Colours are 0x00BBGGRR.
// Positions are twips from the chart's upper-left corner.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/variant.h"
#include "platform/clipboard.h"

namespace qn7 {

class FormAccess;
struct ControlId;

// Rows 0..rows-1 by columns 0..cols-1 of values; cell (0, 0) is not read.
class ChartGrid {
 public:
  ChartGrid() = default;
  ChartGrid(int rows, int cols) { Resize(rows, cols); }
  // Discards every cell (the table's re-dimensioning).
  void Resize(int rows, int cols);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  // Raises 9 outside the table.
  Variant& At(int row, int col);
  const Variant& At(int row, int col) const;

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<Variant> cells_;
};

// Type 16 pairs the value columns: columns 2k-1 and 2k are the x and y of series k, drawn as a line
// through its rows in order. Such a series is known by its first column: its look is Look(2k-1)
// and a hit on it names series 2k-1. Type 3 draws every column as a line over the bar groups.
// Type 14 is a pie of row 1: one slice per column in its series' fill colour, the first slice
// starting at the start angle (degrees, counter-clockwise from three o'clock).
// Types 0, 2, 4, 6 and 8 are the three-dimensional forms of 1, 3, 5, 7 and 9 and are drawn as
// those. Type 5 fills the area under each line (stacked: between the lines), 7 draws each value
// as a level step across its bar group, 9 (combination) draws bars.
namespace chart_type {
constexpr int Bar3d = 0, Bar2d = 1, Line3d = 2, Line2d = 3, Area3d = 4, Area2d = 5, Step3d = 6, Step2d = 7,
              Combination3d = 8, Combination2d = 9, Pie2d = 14, Xy2d = 16;
// The flat form a type is drawn as.
constexpr int Flat(int type) { return type >= Bar3d && type <= Combination3d && type % 2 == 0 ? type + 1 : type; }
}
namespace brush_style {
constexpr int Null = 0, Solid = 1, Pattern = 2;
}
namespace pen_style {
constexpr int Null = 0, Solid = 1, Dashed = 2, Dotted = 3;
}
namespace brush_pattern {
constexpr int Solid = 0, Dense94 = 1, Dense25 = 7, Dense06 = 9, Cross = 10, Horizontal = 11,
              Vertical = 12, Down = 13, Up = 14, Checks = 15, DiagonalCross = 16;
}

// The axes of the chart: 0 the category axis, 1 the value axis, 2 the second value axis (at the
// right; no series is drawn against it, it shows its own scale).
enum class ChartAxis { X = 0, Y = 1, Y2 = 2 };

// The look of every data point of one series.
struct SeriesLook {
  int brushStyle = brush_style::Solid;
  int brushPattern = brush_pattern::Solid;
  std::int32_t patternColour = 0;
  std::int32_t fillColour = 0xFFFFFF;
  double edgeWidth = 1;
  int edgeStyle = pen_style::Solid;
  std::int32_t edgeColour = 0;
  bool operator==(const SeriesLook&) const = default;
};

struct ValueScale {
  bool automatic = true;
  double maximum = 100;
  double minimum = 0;
  int majorDivision = 5;
  int minorDivision = 0;
  bool operator==(const ValueScale&) const = default;
};

// The font of a text part of the chart; an empty name or a size of 0 keeps the control's own.
struct ChartFont {
  std::string name;
  double size = 0;  // points
  int style = 0;    // 1 bold plus 2 italic
  int effect = 0;   // 256 strikethrough plus 512 underline
  std::int32_t colour = 0;
  bool operator==(const ChartFont&) const = default;
};

// A rectangle of the chart, twips from its upper-left corner.
struct ChartRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool operator==(const ChartRect&) const = default;
};

// Legend locations as the classic control numbers them; Custom places it in the legend rectangle.
namespace legend_location {
constexpr int TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Right = 4, BottomLeft = 5, Bottom = 6,
              BottomRight = 7, Custom = 8;
}

// How the legend lays its texts out, in the control's codes: horizontal 0 left, 1 right,
// 2 centre, 3 fill, 4 flush; vertical 0 top, 1 bottom, 2 centre; orientation 0 horizontal,
// 1 vertical (letters stacked), 2 up, 3 down.
struct LegendTextLayout {
  int horzAlignment = 2;
  int vertAlignment = 2;
  int orientation = 0;
  bool wordWrap = false;
  bool operator==(const LegendTextLayout&) const = default;
};

// The legend's box: fill style 0 none, 1 the brush (brush style 1 solid in the colour).
struct ChartFill {
  int fillStyle = 0;
  int brushStyle = brush_style::Solid;
  std::int32_t fillColour = 0xFFFFFF;
  bool operator==(const ChartFill&) const = default;
};
// Axes as the fonts count them: 0 the category axis, 1 the value axis, 2 the second value axis.
inline constexpr int kChartFontAxes = 3;

// The chart's background: fill style 0 none (the control's own), 1 the brush's colour; frame
// style 0 none, 1 a single line of the frame width (twips; 0 the thinnest).
struct ChartBackdrop {
  int fillStyle = 0;
  std::int32_t fillColour = 0xFFFFFF;
  int frameStyle = 0;
  double frameWidth = 0;
  bool operator==(const ChartBackdrop&) const = default;
};

// The part of the chart under a point, as the classic hit test names it.
enum class ChartPartKind {
  Chart = 0, Title = 1, Footnote = 2, Legend = 3, Plot = 4, Series = 5, SeriesLabel = 6,
  Point = 7, PointLabel = 8, Axis = 9, AxisLabel = 10, AxisTitle = 11
};
struct ChartPart {
  ChartPartKind kind = ChartPartKind::Chart;
  int index1 = 0;  // series (1-based), 0 when none
  int index2 = 0;  // data point, the bar group (1-based), 0 when none
  int index3 = 0;
  int index4 = 0;
  bool operator==(const ChartPart&) const = default;
};

// Mouse buttons as the classic events pass them: 1 left, 2 right, 4 middle.
struct ChartEvent {
  // SeriesSelected: a click on a series as a whole (its legend entry); `series` names it.
  // GotFocus, LostFocus: the control's keyboard focus. ChartSelected: a click on the chart's
  // background; AxisSelected: on an axis (`axisId` 0 the category axis, 1 the value axis, 2 the
  // second value axis; `axisIndex` 1). ChartActivated: a double click (`button` the mouse flags).
  // ChartUpdated: the chart was moved or resized by the user; PlotUpdated: the plot rectangle was.
  enum class Kind {
    MouseMove, MouseDown, MouseUp, PointSelected, SeriesSelected,
    GotFocus, LostFocus, ChartSelected, AxisSelected, ChartActivated, ChartUpdated, PlotUpdated
  };
  Kind kind = Kind::MouseMove;
  int button = 0;
  int shift = 0;
  double x = 0;  // twips of the chart
  double y = 0;
  int series = 0;  // PointSelected: series and data point
  int point = 0;
  int axisId = 0;  // AxisSelected
  int axisIndex = 0;
};

class ChartControl {
 public:
  using EventHandler = std::function<void(const ChartEvent&)>;
  virtual ~ChartControl() = default;

  // Loads the values, the series labels (row 0) and the bar labels (column 0); a text cell among
  // the values counts 0. Row and column counts follow the table; current row and column become 1.
  virtual void SetChartData(const ChartGrid& grid) = 0;
  // The values and labels as they are now, in the same shape.
  virtual ChartGrid ChartData() const = 0;

  virtual bool ShowLegend() const = 0;
  virtual void SetShowLegend(bool show) = 0;
  virtual int LegendLocationType() const = 0;
  virtual void SetLegendLocationType(int type) = 0;
  virtual int ChartType() const = 0;
  virtual void SetChartType(int type) = 0;
  virtual bool Stacking() const = 0;
  virtual void SetStacking(bool stacking) = 0;

  // Series. Lowering the count drops the last series with their values; raising it adds empty
  // ones labelled "C<n>".
  virtual int ColumnCount() const = 0;
  virtual void SetColumnCount(int count) = 0;
  // Bar groups, likewise labelled "R<n>" when added.
  virtual int RowCount() const = 0;
  virtual void SetRowCount(int count) = 0;
  // The current column and row; 380 outside 1..count.
  virtual int Column() const = 0;
  virtual void SetColumn(int column) = 0;
  virtual int Row() const = 0;
  virtual void SetRow(int row) = 0;
  virtual std::string ColumnLabel() const = 0;
  virtual void SetColumnLabel(const std::string& label) = 0;
  virtual std::string RowLabel() const = 0;
  virtual void SetRowLabel(const std::string& label) = 0;
  // Levels of bar labels: 1 (column 0 of the table).
  virtual int RowLabelCount() const = 0;
  // The value at the current row and column as text, as CStr writes it; setting reads a number
  // from the text the same way (a text that is no number stores 0).
  virtual std::string Data() const = 0;
  virtual void SetData(const std::string& value) = 0;

  // The look of one series (1-based; 380 outside the series count), all its data points.
  virtual SeriesLook Look(int series) const = 0;
  virtual void SetLook(int series, const SeriesLook& look) = 0;

  virtual ValueScale Scale(ChartAxis axis) const = 0;
  virtual void SetScale(ChartAxis axis, const ValueScale& scale) = 0;
  // The scale as drawn: an automatic scale with the maximum, minimum and divisions the chart
  // chose for the values it holds (the set scale where the chart chooses nothing).
  virtual ValueScale ShownScale(ChartAxis axis) const { return Scale(axis); }
  virtual bool UniformAxis() const = 0;
  virtual void SetUniformAxis(bool uniform) = 0;
  virtual int MajorGridStyle(ChartAxis axis) const = 0;
  virtual void SetMajorGridStyle(ChartAxis axis, int penStyle) = 0;
  virtual int MinorGridStyle(ChartAxis axis) const = 0;
  virtual void SetMinorGridStyle(ChartAxis axis, int penStyle) = 0;
  virtual std::string AxisTitle(ChartAxis axis) const = 0;
  virtual void SetAxisTitle(ChartAxis axis, const std::string& title) = 0;

  // The part of the chart at (x, y), twips of the chart.
  virtual ChartPart HitTest(double x, double y) const = 0;
  // Marks a part as selected (a series or point is drawn highlighted); kind Chart clears it.
  virtual void SelectPart(const ChartPart& part) = 0;
  virtual ChartPart SelectedPart() const = 0;

  // Place and size in the holding window, twips.
  virtual void Move(double left, double top, double width, double height) = 0;
  virtual double Left() const = 0;
  virtual double Top() const = 0;
  virtual double Width() const = 0;
  virtual double Height() const = 0;

  // The chart drawn as a picture of that many pixels (its own size when 0).
  virtual ImageData Picture(int widthPixels = 0, int heightPixels = 0) const = 0;
  // Puts the picture of the chart on the platform clipboard (clipboard()).
  void CopyPicture() const;

  // Fonts of the legend, of the axes' titles and of their labels (axis 0..2; another raises 380).
  const ChartFont& LegendFont() const { return legendFont_; }
  void SetLegendFont(const ChartFont& font);
  const ChartFont& AxisTitleFont(int axis) const;
  void SetAxisTitleFont(int axis, const ChartFont& font);
  const ChartFont& AxisLabelFont(int axis) const;
  void SetAxisLabelFont(int axis, const ChartFont& font);
  const ChartBackdrop& Backdrop() const { return backdrop_; }
  void SetBackdrop(const ChartBackdrop& backdrop);

  // The legend's text layout, its box and its rectangle (used at location Custom).
  const LegendTextLayout& LegendLayout() const { return legendLayout_; }
  void SetLegendLayout(const LegendTextLayout& layout);
  const ChartFill& LegendBackdrop() const { return legendBackdrop_; }
  void SetLegendBackdrop(const ChartFill& fill);
  const ChartRect& LegendRect() const { return legendRect_; }
  void SetLegendRect(const ChartRect& rect);
  // The plot's rectangle; none: the chart places its plot itself.
  const std::optional<ChartRect>& PlotRect() const { return plotRect_; }
  void SetPlotRect(const std::optional<ChartRect>& rect);
  // The plot's rectangle as drawn: the one set, else where the chart put it (the whole chart
  // where the control cannot tell).
  virtual ChartRect ShownPlotRect() const;
  // The pen round the plot, 0x00BBGGRR; none: no outline.
  const std::optional<std::int32_t>& PlotOutline() const { return plotOutline_; }
  void SetPlotOutline(const std::optional<std::int32_t>& colour);
  // The category axis' labels: laid out by the chart (turned as room needs), or in the
  // orientation given (the legend's orientation codes).
  bool CategoryLabelAuto() const { return categoryLabelAuto_; }
  void SetCategoryLabelAuto(bool automatic);
  int CategoryLabelOrientation() const { return categoryLabelOrientation_; }
  void SetCategoryLabelOrientation(int orientation);
  // The second value axis drawn at the right of the plot.
  bool SecondAxisShown() const { return secondAxisShown_; }
  void SetSecondAxisShown(bool shown);

  // Back to the control's defaults: every setting above, the type, legend, scales, looks and
  // a small sample table.
  virtual void Reset();
  // Draws the chart as it is set now (the settings of one drawing are otherwise drawn once the
  // window gets to it).
  virtual void Refresh() {}

  // The angle the first slice of a pie starts at, degrees.
  double PieStartAngle() const { return pieStartAngle_; }
  virtual void SetPieStartAngle(double degrees) { pieStartAngle_ = degrees; }

  // The window's handler of the chart's mouse and selection events; one at a time.
  void SetEventHandler(EventHandler handler) { handler_ = std::move(handler); }
  // Delivers an event to the handler (the toolkit side, and tests).
  void Fire(const ChartEvent& event) const {
    if (handler_) handler_(event);
  }

 protected:
  // A font or the backdrop changed (the drawing control redraws).
  virtual void TextLookChanged() {}

 private:
  EventHandler handler_;
  double pieStartAngle_ = 0;
  ChartFont legendFont_;
  ChartFont axisTitleFonts_[kChartFontAxes];
  ChartFont axisLabelFonts_[kChartFontAxes];
  ChartBackdrop backdrop_;
  LegendTextLayout legendLayout_;
  ChartFill legendBackdrop_;
  ChartRect legendRect_;
  std::optional<ChartRect> plotRect_;
  std::optional<std::int32_t> plotOutline_;
  bool categoryLabelAuto_ = true;
  int categoryLabelOrientation_ = 0;
  bool secondAxisShown_ = false;
};

// The chart control `id` of the form: raises 730 (340 for an element of a control array) when
// the form has no such control and 13 when the control is not a chart.
ChartControl& ChartOf(FormAccess& form, const ControlId& id);

// A chart that keeps its state and draws nothing: for tests and for code that runs without
// windows. Every property call is logged ("ColumnCount=6", "Look(7)", ...) in order.
class RecordingChart : public ChartControl {
 public:
  RecordingChart();

  // What the hit test answers; by default the chart itself.
  void SetHitTest(std::function<ChartPart(double x, double y)> hitTest) { hitTest_ = std::move(hitTest); }
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // The value of series `column` in bar group `row` (both 1-based).
  double Value(int row, int column) const;
  // The points of x-y series k (1-based: columns 2k-1 and 2k) in row order; 380 when the chart
  // has no such pair of columns.
  struct XyPoint {
    double x = 0;
    double y = 0;
    bool operator==(const XyPoint&) const = default;
  };
  std::vector<XyPoint> XySeries(int k) const;
  int XySeriesCount() const { return ColumnCount() / 2; }

  void SetChartData(const ChartGrid& grid) override;
  ChartGrid ChartData() const override;
  bool ShowLegend() const override { return showLegend_; }
  void SetShowLegend(bool show) override;
  int LegendLocationType() const override { return legendLocation_; }
  void SetLegendLocationType(int type) override;
  int ChartType() const override { return chartType_; }
  void SetChartType(int type) override;
  bool Stacking() const override { return stacking_; }
  void SetStacking(bool stacking) override;
  int ColumnCount() const override { return static_cast<int>(columnLabels_.size()); }
  void SetColumnCount(int count) override;
  int RowCount() const override { return static_cast<int>(rowLabels_.size()); }
  void SetRowCount(int count) override;
  int Column() const override { return column_; }
  void SetColumn(int column) override;
  int Row() const override { return row_; }
  void SetRow(int row) override;
  std::string ColumnLabel() const override;
  void SetColumnLabel(const std::string& label) override;
  std::string RowLabel() const override;
  void SetRowLabel(const std::string& label) override;
  int RowLabelCount() const override { return 1; }
  std::string Data() const override;
  void SetData(const std::string& value) override;
  SeriesLook Look(int series) const override;
  void SetLook(int series, const SeriesLook& look) override;
  ValueScale Scale(ChartAxis axis) const override;
  void SetScale(ChartAxis axis, const ValueScale& scale) override;
  bool UniformAxis() const override { return uniformAxis_; }
  void SetUniformAxis(bool uniform) override;
  int MajorGridStyle(ChartAxis axis) const override;
  void SetMajorGridStyle(ChartAxis axis, int penStyle) override;
  int MinorGridStyle(ChartAxis axis) const override;
  void SetMinorGridStyle(ChartAxis axis, int penStyle) override;
  std::string AxisTitle(ChartAxis axis) const override;
  void SetAxisTitle(ChartAxis axis, const std::string& title) override;
  ChartPart HitTest(double x, double y) const override;
  void SelectPart(const ChartPart& part) override;
  ChartPart SelectedPart() const override { return selected_; }
  void Move(double left, double top, double width, double height) override;
  double Left() const override { return left_; }
  double Top() const override { return top_; }
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  // A white picture of the asked size (the chart's size at 15 twips a pixel when 0).
  ImageData Picture(int widthPixels = 0, int heightPixels = 0) const override;
  void Reset() override;
  void Refresh() override { Note("Refresh"); }

 private:
  void Start();
  struct AxisState {
    ValueScale scale;
    int majorGrid = pen_style::Solid;
    int minorGrid = pen_style::Null;
    std::string title;
  };
  AxisState& AxisAt(ChartAxis axis);
  const AxisState& AxisAt(ChartAxis axis) const;
  void Note(std::string entry) { log_.push_back(std::move(entry)); }

  std::vector<std::string> columnLabels_;
  std::vector<std::string> rowLabels_;
  std::vector<double> values_;  // row-major, RowCount() x ColumnCount()
  std::vector<SeriesLook> looks_;
  int row_ = 1;
  int column_ = 1;
  bool showLegend_ = false;
  int legendLocation_ = 0;
  int chartType_ = chart_type::Bar3d;
  bool stacking_ = false;
  bool uniformAxis_ = false;
  AxisState axes_[3];
  ChartPart selected_;
  double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  std::function<ChartPart(double, double)> hitTest_;
  std::vector<std::string> log_;
};

}  // namespace qn7
