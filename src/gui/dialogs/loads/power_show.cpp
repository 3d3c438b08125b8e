/*
 * Fills a read-only window with the heater power table that CurrentHeaterPowerTable returns, taken
 * once while the window loads. The constructor makes the headings, the line and the scroll area;
 * Form_Load then places them and adds the cell labels through SetCaptionRow, the unit rows inside
 * the scroll area and the sum row on the window itself. Places and sizes are in twips and come
 * from the table's view, so the window's fixed size follows from it.
 */
#include "gui/dialogs/loads/power_show.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <string>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/window_placement.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace power_show_window {

// Columns 4 to 10 are hidden, headings and cells alike, when the view does not ask for allColumns.
constexpr int kFirstSplitColumn = 4;
constexpr int kLastSplitColumn = 10;
constexpr int kUnitColumn = 11;
constexpr Long kLineLeft = 120;
constexpr Long kLineHeight = 15;
constexpr Long kRowStep = 250;
// Between the scroll bar and the window's edge.
constexpr Long kBarMargin = 15;

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr CaptionPair kPowerShowEnglish[] = {{"Effekter i värmare", "Powers of the heaters"},
                                             {"Enheter", "Units"},
                                             {"Totalt", "Total"},
                                             {"Dag", "Day"},
                                             {"Natt", "Night"},
                                             {"Veckodagar", "Weekdays"},
                                             {"Helger", "Holidays"}};

bool SplitColumn(int k) { return k >= kFirstSplitColumn && k <= kLastSplitColumn; }

// The unit column is the one whose left edge comes with the view; the others stand at fixed
// places.
Long ColumnLeft(int k, const HeaterPowerView& view) {
  return k == kUnitColumn ? view.kwLeft : kColumnLefts[static_cast<std::size_t>(k)];
}

}  // namespace power_show_window

// LoadForm stays last, because Form_Load places the labels, the line and the scroll area made
// above it.
Power_show::Power_show(QWidget* parent) : FormWindow(parent) {
  using power_show_window::kPowerShowEnglish;
  SetUpForm(kPowerShowName, "Effekter i värmare");
  setWindowTitle(CaptionFromPairs("Effekter i värmare", kPowerShowEnglish));
  for (int k = 0; k < kHeaterPowerColumns; ++k)
    Mall[static_cast<std::size_t>(k)] = NamedControl(
        new QLabel(CaptionFromPairs(kColumnCaptions[static_cast<std::size_t>(k)], kPowerShowEnglish), this), "Mall", k);
  for (int g = 0; g < 3; ++g)
    Head[static_cast<std::size_t>(g)] = NamedControl(
        new QLabel(CaptionFromPairs(kGroupCaptions[static_cast<std::size_t>(g)], kPowerShowEnglish), this), "Head", g);
  Line1 = NamedControl(new QFrame(this), "Line1");
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Plain);
  UnitRows = NamedControl(new QScrollArea(this), "UnitRows");
  UnitRows->setFrameShape(QFrame::NoFrame);
  UnitRows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  UnitRows->setWidgetResizable(false);
  LoadForm();
}

Power_show::~Power_show() { ForgetInstance(); }

QLabel* Power_show::CellLabel(int row, int column) const {
  // A negative row is refused before the cast to size_t would turn it into a huge index. A row
  // inside the vector that was not filled gives null as well.
  if (row < 0 || static_cast<std::size_t>(row) >= CellLabels.size() || column < 0 || column >= kHeaterPowerColumns)
    return nullptr;
  return CellLabels[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void Power_show::Form_Load() {
  using namespace power_show_window;
  const HeaterPowerView view = CurrentHeaterPowerTable();
  // Drops just the pointers; the labels belong to their parent widgets.
  CellLabels.clear();

  for (int k = 0; k < kHeaterPowerColumns; ++k) {
    QLabel* heading = Mall[static_cast<std::size_t>(k)];
    PlaceTwips(heading, ColumnLeft(k, view), kHeaderTop, ColumnWidth(k), kCellHeight);
    if (!view.allColumns && SplitColumn(k)) heading->hide();
  }
  Mall[kUnitColumn]->setAlignment(Qt::AlignCenter);
  for (int g = 0; g < 3; ++g) {
    QLabel* group = Head[static_cast<std::size_t>(g)];
    PlaceTwips(group, kGroupLefts[static_cast<std::size_t>(g)], kGroupTop, kGroupWidth, kCellHeight);
    if (!view.allColumns) group->hide();
  }

  // More units than the window shows at once: the rows scroll, and the bar gets room of its own.
  auto* rows = new QWidget;
  rows->setObjectName(QStringLiteral("UnitRowsContent"));
  const bool scrolls = view.unitsHeight > view.unitsShownHeight;
  // With a bar extent of 240 twips, say, the window and the scroll area grow by 240 + 15 = 255;
  // without scrolling by 0.
  const Long bar =
      scrolls ? static_cast<Long>(LayoutTwips(style()->pixelMetric(QStyle::PM_ScrollBarExtent), this)) + kBarMargin : 0;
  const Long width = view.width + bar;
  // The rows' tops count from the window, but their parent begins at unitsTop: a row with top
  // equal to unitsTop lands at 0.
  for (const HeaterPowerRow& row : view.unitRows) SetCaptionRow(rows, row, view.unitsTop, view);
  PlaceTwips(rows, 0, 0, view.width, view.unitsHeight);
  UnitRows->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  UnitRows->verticalScrollBar()->setSingleStep(LayoutPixels(kRowStep, this));
  // The content is not resizable by the area, so it has its size before it is handed over; the
  // area owns it from here.
  UnitRows->setWidget(rows);
  PlaceTwips(UnitRows, 0, view.unitsTop, width, view.unitsShownHeight);

  PlaceTwips(Line1, kLineLeft, view.lineTop, view.width - 2 * kLineLeft, kLineHeight);
  // The sum row is a child of the window, not of the scroll area, so it stays put while the units
  // scroll.
  SetCaptionRow(this, view.sumRow, 0, view);
  SetWindowWidthTwips(this, width);
  SetWindowHeightTwips(this, view.height);
  setFixedSize(size());
}

void Power_show::SetCaptionRow(QWidget* parent, const HeaterPowerRow& row, Long offset, const HeaterPowerView& view) {
  using namespace power_show_window;
  const std::size_t r = static_cast<std::size_t>(row.row);
  // Rows may come in any order: row 6 coming first grows the vector to 7 and leaves rows 0 to 5
  // null until they are set.
  if (CellLabels.size() <= r) CellLabels.resize(r + 1, std::array<QLabel*, kHeaterPowerColumns>{});
  for (int k = 0; k < kHeaterPowerColumns; ++k) {
    const std::string name = "MyTexts_" + std::to_string(row.row) + "_" + std::to_string(k);
    auto* label = NamedControl(new QLabel(Q(row.cells[static_cast<std::size_t>(k)]), parent), name.c_str());
    PlaceTwips(label, ColumnLeft(k, view), row.top - offset, ColumnWidth(k), kCellHeight);
    if (k == kUnitColumn) label->setAlignment(Qt::AlignCenter);
    if (!view.allColumns && SplitColumn(k)) label->hide();
    CellLabels[r][static_cast<std::size_t>(k)] = label;
  }
}

void RegisterPowerShowMenuCommand() {
  RegisterMenuCommand("MNUMaxHeatPower", [] { Power_show::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_power_show.cpp"
