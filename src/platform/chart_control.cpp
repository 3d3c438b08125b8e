/*
 * Holds a chart's table and appearance in memory and writes a log line for most changes, without
 * drawing anything. A ChartGrid carries data in and out with labels in row 0 and column 0, while
 * RecordingChart splits it into separate label lists and one row-by-row array of numbers. The base
 * ChartControl keeps fonts, backdrops and layout, and calls TextLookChanged after storing a
 * change. A current row and column, counted from 1, choose the cell that Data and the label
 * methods work on, so they are set first. ChartOf fetches a form's chart by its id.
 */
#include "platform/chart_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/form_access.h"

namespace qn7 {

namespace {

// A value cell of the loaded table: numbers as they are, anything else (a stray text) 0.
double CellNumber(const Variant& cell) {
  // An empty cell is not a string and gives 0; a string gets a conversion attempt first, so the
  // text "12" counts as 12 and only unreadable text becomes 0.
  if (cell.IsEmpty() || !cell.IsNumber()) {
    if (!cell.IsString()) return 0;
    try {
      return cell.ToDouble();
    } catch (const RuntimeError&) {
      return 0;
    }
  }
  return cell.ToDouble();
}

// Labels must not stop a table from loading, so a value that has no text form gives an empty label
// instead of an error.
std::string CellText(const Variant& cell) {
  if (cell.IsEmpty()) return {};
  if (cell.IsString()) return cell.GetString();
  try {
    return cell.ToString();
  } catch (const RuntimeError&) {
    return {};
  }
}

// Positions here count from 1. With a count of 0 every value is refused, which protects the array
// lookups of an empty table.
void RequireInRange(int value, int count) {
  if (value < 1 || value > count) Raise(Err::InvalidPropertyValue);
}

}  // namespace

// Discards the old contents: every cell is empty afterwards, even where the old and new sizes
// overlap.
void ChartGrid::Resize(int rows, int cols) {
  if (rows < 0 || cols < 0) Raise(Err::SubscriptOutOfRange);
  rows_ = rows;
  cols_ = cols;
  cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), Variant());
}

// Counts from 0, unlike the chart's own rows and columns. Cells lie row by row, so in a grid 5
// columns wide At(2, 3) is element 2 * 5 + 3 = 13.
Variant& ChartGrid::At(int row, int col) {
  CheckSubscript(row, 0, rows_ - 1);
  CheckSubscript(col, 0, cols_ - 1);
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
}

// Borrows the non-const version for its bounds checks; that one changes nothing itself, and the
// result is handed out as const again.
const Variant& ChartGrid::At(int row, int col) const { return const_cast<ChartGrid*>(this)->At(row, col); }

void ChartControl::CopyPicture() const { clipboard().SetImage(Picture()); }

namespace {
// Returns the checked axis so that it can stand directly inside a subscript; a bad number raises
// before the array is touched.
int ChartFontAxis(int axis) {
  if (axis < 0 || axis >= kChartFontAxes) Raise(Err::InvalidPropertyValue);
  return axis;
}
}  // namespace

// Like the setters below, this notifies even when the new value equals the old one.
void ChartControl::SetLegendFont(const ChartFont& font) {
  legendFont_ = font;
  TextLookChanged();
}
const ChartFont& ChartControl::AxisTitleFont(int axis) const { return axisTitleFonts_[ChartFontAxis(axis)]; }
void ChartControl::SetAxisTitleFont(int axis, const ChartFont& font) {
  axisTitleFonts_[ChartFontAxis(axis)] = font;
  TextLookChanged();
}
const ChartFont& ChartControl::AxisLabelFont(int axis) const { return axisLabelFonts_[ChartFontAxis(axis)]; }
void ChartControl::SetAxisLabelFont(int axis, const ChartFont& font) {
  axisLabelFonts_[ChartFontAxis(axis)] = font;
  TextLookChanged();
}
void ChartControl::SetBackdrop(const ChartBackdrop& backdrop) {
  backdrop_ = backdrop;
  TextLookChanged();
}

void ChartControl::SetLegendLayout(const LegendTextLayout& layout) {
  legendLayout_ = layout;
  TextLookChanged();
}
void ChartControl::SetLegendBackdrop(const ChartFill& fill) {
  legendBackdrop_ = fill;
  TextLookChanged();
}
void ChartControl::SetLegendRect(const ChartRect& rect) {
  legendRect_ = rect;
  TextLookChanged();
}
void ChartControl::SetPlotRect(const std::optional<ChartRect>& rect) {
  plotRect_ = rect;
  TextLookChanged();
}
// Without a rectangle of its own the plot takes the whole control, measured from the control's
// corner, so the result follows later size changes.
ChartRect ChartControl::ShownPlotRect() const {
  if (plotRect_) return *plotRect_;
  return ChartRect{0, 0, Width(), Height()};
}
void ChartControl::SetPlotOutline(const std::optional<std::int32_t>& colour) {
  plotOutline_ = colour;
  TextLookChanged();
}
void ChartControl::SetCategoryLabelAuto(bool automatic) {
  categoryLabelAuto_ = automatic;
  TextLookChanged();
}
void ChartControl::SetCategoryLabelOrientation(int orientation) {
  // Checked before storing, so a refused value leaves the old orientation and sends no
  // notification.
  if (orientation < 0 || orientation > 3) Raise(Err::InvalidPropertyValue);
  categoryLabelOrientation_ = orientation;
  TextLookChanged();
}
void ChartControl::SetSecondAxisShown(bool shown) {
  secondAxisShown_ = shown;
  TextLookChanged();
}

// Writes the fields directly instead of through the setters, so that TextLookChanged runs once for
// the whole reset.
void ChartControl::Reset() {
  pieStartAngle_ = 0;
  legendFont_ = {};
  for (int a = 0; a < kChartFontAxes; ++a) axisTitleFonts_[a] = axisLabelFonts_[a] = {};
  backdrop_ = {};
  legendLayout_ = {};
  legendBackdrop_ = {};
  legendRect_ = {};
  plotRect_.reset();
  plotOutline_.reset();
  categoryLabelAuto_ = true;
  categoryLabelOrientation_ = 0;
  secondAxisShown_ = false;
  TextLookChanged();
}

// A missing control and a control of another kind are told apart: the first goes to
// RaiseControlNotFound, the second raises error 13 with the control's description.
ChartControl& ChartOf(FormAccess& form, const ControlId& id) {
  if (!form.HasControl(id)) RaiseControlNotFound(id);
  ChartControl* chart = form.Chart(id);
  if (chart == nullptr)
    throw RuntimeError(13, DescribeControl(id) + " is not a chart", "ChartOf");
  return *chart;
}

RecordingChart::RecordingChart() { Start(); }

void RecordingChart::Reset() {
  ChartControl::Reset();
  columnLabels_.clear();
  rowLabels_.clear();
  values_.clear();
  // SetChartData keeps the looks of columns that already exist, so they must be emptied here for
  // the sample table to start with default ones.
  looks_.clear();
  row_ = column_ = 1;
  showLegend_ = false;
  legendLocation_ = 0;
  chartType_ = chart_type::Bar3d;
  stacking_ = false;
  uniformAxis_ = false;
  for (AxisState& a : axes_) a = AxisState{};
  selected_ = {};
  // Start ends by clearing the log. The earlier entries are set aside and put back, so a reset
  // adds "Reset" but no entry for loading the sample table.
  std::vector<std::string> log = std::move(log_);
  Start();
  log_ = std::move(log);
  Note("Reset");
}

void RecordingChart::Start() {
  // The classic control starts with a small sample table.
  ChartGrid start(4, 5);
  // The 4 by 5 grid includes the label row and column, which leaves 3 rows and 4 columns of data.
  // Each value is row times column, so row 2, column 3 holds 6. The corner cell stays empty;
  // SetChartData does not read it.
  for (int r = 1; r < 4; ++r) {
    start.At(r, 0) = "R" + std::to_string(r);
    for (int c = 1; c < 5; ++c) start.At(r, c) = static_cast<double>(r * c);
  }
  for (int c = 1; c < 5; ++c) start.At(0, c) = "C" + std::to_string(c);
  SetChartData(start);
  log_.clear();
}

// With 4 columns, Value(2, 3) reads element 1 * 4 + 2 = 6. The column must be checked too, since
// one too large would otherwise land in the next row.
double RecordingChart::Value(int row, int column) const {
  RequireInRange(row, RowCount());
  RequireInRange(column, ColumnCount());
  return values_[static_cast<std::size_t>(row - 1) * columnLabels_.size() + static_cast<std::size_t>(column - 1)];
}

// Each series takes two neighbouring columns: series 1 uses columns 1 and 2, series 2 uses columns
// 3 and 4. There is one point per row, in row order.
std::vector<RecordingChart::XyPoint> RecordingChart::XySeries(int k) const {
  RequireInRange(k, XySeriesCount());
  std::vector<XyPoint> points(static_cast<std::size_t>(RowCount()));
  for (int r = 1; r <= RowCount(); ++r)
    points[static_cast<std::size_t>(r - 1)] = {Value(r, 2 * k - 1), Value(r, 2 * k)};
  return points;
}

void RecordingChart::SetChartData(const ChartGrid& grid) {
  // A grid of 0 by 0 would give -1 here; held at 0, it loads as an empty table and no cell is
  // read.
  const int rows = std::max(grid.Rows() - 1, 0);
  const int cols = std::max(grid.Cols() - 1, 0);
  rowLabels_.assign(static_cast<std::size_t>(rows), {});
  columnLabels_.assign(static_cast<std::size_t>(cols), {});
  values_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0.0);
  // Columns that remain keep their look when new data arrives; only added columns get a default
  // one.
  looks_.resize(static_cast<std::size_t>(cols));
  for (int c = 1; c <= cols; ++c) columnLabels_[static_cast<std::size_t>(c - 1)] = CellText(grid.At(0, c));
  for (int r = 1; r <= rows; ++r) {
    rowLabels_[static_cast<std::size_t>(r - 1)] = CellText(grid.At(r, 0));
    for (int c = 1; c <= cols; ++c)
      values_[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c - 1)] =
          CellNumber(grid.At(r, c));
  }
  // The position returns to the first cell even when the table is empty, which is why the label
  // and data methods check it again.
  row_ = 1;
  column_ = 1;
  Note("ChartData=" + std::to_string(rows) + "x" + std::to_string(cols));
}

// The reverse of SetChartData. Values come back as the stored numbers, so a text that was loaded
// as 0 returns as 0.
ChartGrid RecordingChart::ChartData() const {
  ChartGrid grid(RowCount() + 1, ColumnCount() + 1);
  for (int c = 1; c <= ColumnCount(); ++c) grid.At(0, c) = columnLabels_[static_cast<std::size_t>(c - 1)];
  for (int r = 1; r <= RowCount(); ++r) {
    grid.At(r, 0) = rowLabels_[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= ColumnCount(); ++c) grid.At(r, c) = Value(r, c);
  }
  return grid;
}

void RecordingChart::SetShowLegend(bool show) {
  showLegend_ = show;
  Note(std::string("ShowLegend=") + (show ? "1" : "0"));
}

void RecordingChart::SetLegendLocationType(int type) {
  legendLocation_ = type;
  Note("LegendLocationType=" + std::to_string(type));
}

void RecordingChart::SetChartType(int type) {
  chartType_ = type;
  Note("ChartType=" + std::to_string(type));
}

void RecordingChart::SetStacking(bool stacking) {
  stacking_ = stacking;
  Note(std::string("Stacking=") + (stacking ? "1" : "0"));
}

void RecordingChart::SetColumnCount(int count) {
  if (count < 1) Raise(Err::InvalidPropertyValue);
  const int oldCols = ColumnCount();
  // The column count is the stride of the array, so a plain resize would shift the rows. Going
  // from 4 to 5 columns, the first value of the second row moves from element 4 to element 5.
  std::vector<double> values(static_cast<std::size_t>(RowCount()) * static_cast<std::size_t>(count), 0.0);
  for (int r = 0; r < RowCount(); ++r)
    for (int c = 0; c < std::min(oldCols, count); ++c)
      values[static_cast<std::size_t>(r * count + c)] = values_[static_cast<std::size_t>(r * oldCols + c)];
  values_ = std::move(values);
  columnLabels_.resize(static_cast<std::size_t>(count));
  for (int c = oldCols; c < count; ++c) columnLabels_[static_cast<std::size_t>(c)] = "C" + std::to_string(c + 1);
  looks_.resize(static_cast<std::size_t>(count));
  for (int c = oldCols; c < count; ++c) looks_[static_cast<std::size_t>(c)] = SeriesLook{};
  // A current column that has been cut off moves to the last one left, keeping later Data calls in
  // range.
  column_ = std::min(column_, count);
  Note("ColumnCount=" + std::to_string(count));
}

void RecordingChart::SetRowCount(int count) {
  if (count < 1) Raise(Err::InvalidPropertyValue);
  const int oldRows = RowCount();
  // Rows lie one after another, so resizing adds zeros at the end or drops the last rows without
  // moving the others.
  values_.resize(static_cast<std::size_t>(count) * columnLabels_.size(), 0.0);
  rowLabels_.resize(static_cast<std::size_t>(count));
  for (int r = oldRows; r < count; ++r) rowLabels_[static_cast<std::size_t>(r)] = "R" + std::to_string(r + 1);
  row_ = std::min(row_, count);
  Note("RowCount=" + std::to_string(count));
}

void RecordingChart::SetColumn(int column) {
  RequireInRange(column, ColumnCount());
  column_ = column;
  Note("Column=" + std::to_string(column));
}

void RecordingChart::SetRow(int row) {
  RequireInRange(row, RowCount());
  row_ = row;
  Note("Row=" + std::to_string(row));
}

std::string RecordingChart::ColumnLabel() const {
  // Needed although SetColumn checks as well: a table without columns still has 1 as its current
  // column.
  RequireInRange(column_, ColumnCount());
  return columnLabels_[static_cast<std::size_t>(column_ - 1)];
}

void RecordingChart::SetColumnLabel(const std::string& label) {
  RequireInRange(column_, ColumnCount());
  columnLabels_[static_cast<std::size_t>(column_ - 1)] = label;
  Note("ColumnLabel=" + label);
}

std::string RecordingChart::RowLabel() const {
  RequireInRange(row_, RowCount());
  return rowLabels_[static_cast<std::size_t>(row_ - 1)];
}

void RecordingChart::SetRowLabel(const std::string& label) {
  RequireInRange(row_, RowCount());
  rowLabels_[static_cast<std::size_t>(row_ - 1)] = label;
  Note("RowLabel=" + label);
}

std::string RecordingChart::Data() const { return CStr(Value(row_, column_)); }

// Text that is not a number is stored as 0, while the log keeps the text as given.
void RecordingChart::SetData(const std::string& value) {
  RequireInRange(row_, RowCount());
  RequireInRange(column_, ColumnCount());
  values_[static_cast<std::size_t>(row_ - 1) * columnLabels_.size() + static_cast<std::size_t>(column_ - 1)] =
      CellNumber(Variant(value));
  Note("Data=" + value);
}

// Returns a copy; a change to it takes effect only when passed back through SetLook.
SeriesLook RecordingChart::Look(int series) const {
  RequireInRange(series, ColumnCount());
  return looks_[static_cast<std::size_t>(series - 1)];
}

void RecordingChart::SetLook(int series, const SeriesLook& look) {
  RequireInRange(series, ColumnCount());
  looks_[static_cast<std::size_t>(series - 1)] = look;
  Note("Look(" + std::to_string(series) + ")");
}

// An enum can carry a number outside its named values through a cast, so the index is checked
// before it reaches the three axis states.
RecordingChart::AxisState& RecordingChart::AxisAt(ChartAxis axis) {
  const int a = static_cast<int>(axis);
  if (a < 0 || a > 2) Raise(Err::InvalidPropertyValue);
  return axes_[a];
}

const RecordingChart::AxisState& RecordingChart::AxisAt(ChartAxis axis) const {
  const int a = static_cast<int>(axis);
  if (a < 0 || a > 2) Raise(Err::InvalidPropertyValue);
  return axes_[a];
}

ValueScale RecordingChart::Scale(ChartAxis axis) const { return AxisAt(axis).scale; }

void RecordingChart::SetScale(ChartAxis axis, const ValueScale& scale) {
  // AxisAt raises before anything is stored or logged, so a refused axis leaves no entry. The
  // entry names the axis but not the new scale.
  AxisAt(axis).scale = scale;
  Note("Scale(" + std::to_string(static_cast<int>(axis)) + ")");
}

void RecordingChart::SetUniformAxis(bool uniform) {
  uniformAxis_ = uniform;
  Note(std::string("UniformAxis=") + (uniform ? "1" : "0"));
}

int RecordingChart::MajorGridStyle(ChartAxis axis) const { return AxisAt(axis).majorGrid; }

void RecordingChart::SetMajorGridStyle(ChartAxis axis, int penStyle) {
  AxisAt(axis).majorGrid = penStyle;
  Note("MajorPen(" + std::to_string(static_cast<int>(axis)) + ")=" + std::to_string(penStyle));
}

int RecordingChart::MinorGridStyle(ChartAxis axis) const { return AxisAt(axis).minorGrid; }

void RecordingChart::SetMinorGridStyle(ChartAxis axis, int penStyle) {
  AxisAt(axis).minorGrid = penStyle;
  Note("MinorPen(" + std::to_string(static_cast<int>(axis)) + ")=" + std::to_string(penStyle));
}

std::string RecordingChart::AxisTitle(ChartAxis axis) const { return AxisAt(axis).title; }

void RecordingChart::SetAxisTitle(ChartAxis axis, const std::string& title) {
  AxisAt(axis).title = title;
  Note("AxisTitle(" + std::to_string(static_cast<int>(axis)) + ")=" + title);
}

ChartPart RecordingChart::HitTest(double x, double y) const {
  // The answer comes from the installed function; with none set, every point gives a default
  // ChartPart.
  return hitTest_ ? hitTest_(x, y) : ChartPart{};
}

void RecordingChart::SelectPart(const ChartPart& part) {
  selected_ = part;
  Note("SelectPart(" + std::to_string(static_cast<int>(part.kind)) + "," + std::to_string(part.index1) + "," +
       std::to_string(part.index2) + ")");
}

// Negative sizes become 0, and unlike the other setters here a move is not logged.
void RecordingChart::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = std::max(width, 0.0);
  height_ = std::max(height, 0.0);
}

ImageData RecordingChart::Picture(int widthPixels, int heightPixels) const {
  // Each side left at 0 or below is derived separately from the control's size at 15 twips a
  // pixel: 3000 twips give 200 pixels. The minimum of 1 keeps a control of no size from asking for
  // an image without pixels.
  if (widthPixels <= 0) widthPixels = std::max(1, static_cast<int>(std::lround(width_ / 15)));
  if (heightPixels <= 0) heightPixels = std::max(1, static_cast<int>(std::lround(height_ / 15)));
  return ImageData::Blank(widthPixels, heightPixels);
}

}  // namespace qn7
