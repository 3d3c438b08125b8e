#include "gui/economy/total_analys_result.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "dialogs/economy/total_analys_links.h"
#include "economy/measures/analysis_report.h"
#include "economy/simple/analysis_charts.h"
#include "gui/common/translate_form.h"
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_calcyl.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/economy/total_analys_class.h"
#include "platform/clipboard.h"
#include "settings/language_texts.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/draw_o.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "runtime/date.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

using Tables = TotalAnalysResultTables;

QString ResultQ(const std::string& text) { return QString::fromStdString(text); }

// The group heading over column c, and the first column it spans: the main table pairs its
// energy and money columns; the second table has one column a heading.
bool ResultGroupStarts(int c) { return c <= 1 || c >= 14 || c % 2 == 0; }

QListWidget* ResultList(QWidget* parent, int column) {
  auto* list = NamedControl(new QListWidget(parent), "CList", column);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Only the first list of each table scrolls; the others show the rows in view.
  if (column != 0 && column != 14) list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

void FillResultList(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& r : rows) list->addItem(ResultQ(r));
}

// The headings and the lists of the columns first..last, in a grid of their own.
void PlaceResultColumns(QWidget* parent, QGridLayout* grid, int first, int last,
                        std::array<QListWidget*, Tables::kColumns>& lists, std::array<QLabel*, 16>& groups,
                        std::array<QLabel*, Tables::kColumns>& subs, int& groupIndex) {
  for (int c = first; c <= last; ++c) {
    const int col = c - first;
    if (ResultGroupStarts(c)) {
      QLabel* g = MakeLabel(parent, "ResLabel", "");
      NameControl(g, "ResLabel", groupIndex);
      g->setText(ResultQ(ResultColumnHeading(c)));
      g->setAlignment(Qt::AlignCenter);
      g->setWordWrap(true);
      const bool pair = c >= 2 && c <= 13;
      grid->addWidget(g, 0, col, 1, pair ? 2 : 1);
      groups[static_cast<std::size_t>(groupIndex++)] = g;
    }
    const std::string sub = ResultWindowSubHeading(c);
    if (!sub.empty()) {
      QLabel* s = MakeLabel(parent, "Label3", "");
      NameControl(s, "Label3", c);
      s->setText(ResultQ(sub));
      s->setAlignment(Qt::AlignCenter);
      grid->addWidget(s, 1, col);
      subs[static_cast<std::size_t>(c)] = s;
    }
    QListWidget* list = ResultList(parent, c);
    grid->addWidget(list, 2, col);
    grid->setColumnStretch(col, c == 0 || c == 14 ? 4 : 1);
    lists[static_cast<std::size_t>(c)] = list;
  }
}

// A figure column as wide as its widest row: a list cuts a row it has no room for.
void FitResultColumn(QListWidget* list, const Tables& tables, int column, int rows) {
  const QFontMetrics metrics = list->fontMetrics();
  int widest = 0;
  for (int r = 0; r < rows; ++r) widest = std::max(widest, metrics.horizontalAdvance(ResultQ(tables.Cell(column, r))));
  // The item's text stands inside the style's focus margin on both sides.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  list->setMinimumWidth(widest + 2 * margin + 2 * list->frameWidth() + 2);
}

CanvasWidget* ResultChartBox(QWidget* parent, const char* name, double widthTwips, double heightTwips) {
  auto* box = NamedControl(new CanvasWidget(parent), name);
  box->setFixedSize(LayoutPixels(widthTwips, parent), LayoutPixels(heightTwips, parent));
  return box;
}

QPointer<TotalAnalysResultat> loadedResult;

// A diagram surface bound to a picture box, drawing into it.
struct ResultBoxSurface {
  explicit ResultBoxSurface(Canvas& box) : surface(d) {
    d.DrawArea = &box;
    d.Draw = 1;
  }
  DrawO d;
  DrawOChartSurface surface;
};

}  // namespace

TotalAnalysResultat::TotalAnalysResultat(TotalAnalysClass& analysis, QWidget* parent)
    : QDialog(parent), held_(std::make_unique<TotalAnalysClass>(analysis)), analysis_(*held_) {
  setObjectName(QString::fromUtf8(kTotalAnalysResultatName));
  setWindowTitle(TextByLanguage("Resultat av totalanalys", "Result of the total analysis"));
  setAttribute(Qt::WA_DeleteOnClose);
  RegisterWindow(this);
  auto* outer = new QVBoxLayout(this);
  SSTab = NamedControl(new QTabWidget(this), "SSTab");
  GD = ResultChartBox(SSTab, "GD", 17175, 7215);
  GL = ResultChartBox(SSTab, "GL", 17175, 7215);
  GLE = ResultChartBox(SSTab, "GLE", 17175, 7215);
  SSTab->addTab(GD, TextByLanguage("Totalanalysdiagram", "Total analysis diagram"));
  SSTab->addTab(GL, TextByLanguage("Före-efter energi diagram", "Energy before and after"));
  SSTab->addTab(GLE, TextByLanguage("Före-efter driftkostnader diagram", "Running costs before and after"));
  outer->addWidget(SSTab);
  auto* commands = new QHBoxLayout;
  Print = MakeButton(this, "Print", ByLanguage("Skriv ut", "Print"));
  Label1 = MakeLabel(this, "Label1", "");
  NameControl(Label1, "Label1", 0);
  commands->addWidget(Print);
  Calcyl = MakeButton(this, "Calcyl", ByLanguage("Investeringskalkyl", "Investment calculation"));
  commands->addWidget(Calcyl);
  commands->addStretch();
  commands->addWidget(Label1);
  outer->addLayout(commands);
  int groupIndex = 0;
  auto* main = new QGridLayout;
  main->setSpacing(1);
  PlaceResultColumns(this, main, 0, 13, CList, ResLabel, Label3, groupIndex);
  outer->addLayout(main, 3);
  auto* second = new QGridLayout;
  second->setSpacing(1);
  PlaceResultColumns(this, second, 14, 21, CList, ResLabel, Label3, groupIndex);
  outer->addLayout(second, 1);
  const int row = CList[0]->fontMetrics().height() + 2;
  for (int c = 0; c < Tables::kColumns; ++c) {
    CList[static_cast<std::size_t>(c)]->setFixedHeight(row * (c < 14 ? 12 : 3) + 6);
  }

  for (int index : {0, 14}) {
    connect(CList[static_cast<std::size_t>(index)]->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, index] { RunReported([this, index] { CList_Scroll(index); }); });
  }
  connect(Print, &QPushButton::clicked, this, [this] { RunReported([this] { Print_Click(); }); });
  connect(Calcyl, &QPushButton::clicked, this,
          [this] { RunReported([this] { TotalAnalysCalcyl::ShowFor(analysis_, this); }); });
  // The calculation is of the steps the run took.
  Calcyl->setEnabled(analysis_.AntalImplementeringar > 0);
  const bool printing = TotalAnalysPrintingAvailable();
  Print->setEnabled(printing);
  if (!printing) Print->setToolTip(ResultQ(popt().Language().Strings(kOutputNotAvailableText)));
  Form_Load();
  // The steps the total diagram plots, as the window found them, for the analysis's own charts.
  analysis.AntalSimulationPoints = analysis_.AntalSimulationPoints;
}

TotalAnalysResultat::~TotalAnalysResultat() = default;

void TotalAnalysResultat::Form_Load() {
  Label1->setText(ResultQ(std::to_string(analysis_.AntalSimulations) + " - " + std::to_string(analysis_.AntalÅtgärder)));
  if (!tables_.BuildShowingErrors(analysis_, Tables::Variant::Window)) return;
  for (int c = 1; c < Tables::kColumns; ++c) {
    if (c == 14) continue;
    FitResultColumn(CList[static_cast<std::size_t>(c)], tables_, c, c < 14 ? tables_.MainLast + 1 : tables_.SecondCount);
  }
  FillResultList(CList[0], tables_.ListRows(0, 0));
  CList_Scroll(0);
  FillResultList(CList[14], tables_.ListRows(14, 0));
  CList_Scroll(14);
  try {
    ResultBoxSurface energy(GL->canvas()), cost(GLE->canvas()), total(GD->canvas());
    DrawEnergyBeforeAfter(energy.surface, analysis_, true, 1.0f);
    DrawCostBeforeAfter(cost.surface, analysis_, true, 1.0f);
    DrawTotalDiagram(total.surface, analysis_, true, 1.0f, analysis_.AntalSimulationPoints);
  } catch (const RuntimeError& e) {
    MsgBox(e.Description(), vbOKOnly);
  }
}

void TotalAnalysResultat::CList_Scroll(int index) {
  if (index != 0 && index != 14) return;
  QListWidget* first = CList[static_cast<std::size_t>(index)];
  const int top = std::max(0, first->verticalScrollBar()->value());
  const int last = index == 0 ? 13 : 21;
  for (int c = index + 1; c <= last; ++c) FillResultList(CList[static_cast<std::size_t>(c)], tables_.ListRows(c, top));
}

void TotalAnalysResultat::Print_Click() {
  const int tab = SSTab->currentIndex();
  PrintTotalAnalysResultPage(analysis_, tab);
}

TotalAnalysResultat* TotalAnalysResultat::Loaded() { return loadedResult.data(); }

TotalAnalysResultat* TotalAnalysResultat::ShowFor(TotalAnalysClass& analysis, QWidget* parent) {
  Unload();
  auto* window = new TotalAnalysResultat(analysis, parent);
  loadedResult = window;
  window->setModal(false);
  ShowInFront(window);
  return window;
}

void TotalAnalysResultat::Unload() {
  if (TotalAnalysResultat* w = loadedResult.data()) {
    loadedResult = nullptr;
    // Gone from the open windows and the screen at once, deleted only when the event loop comes
    // back: it is unloaded from handlers of events the toolkit may still be telling it of.
    WindowRegistry::Instance().Unregister(w);
    w->hide();
    w->deleteLater();
  }
}

// ---- The page ----

namespace {

void PlaceAt(QWidget* w, double left, double top, double width, double height) {
  QWidget* p = w->parentWidget();
  w->setGeometry(LayoutPixels(left, p), LayoutPixels(top, p), LayoutPixels(width, p), LayoutPixels(height, p));
}

// The page's texts print at this size (a little smaller than the 9 pt of its lists, so that a row's
// letters keep clear of the next row's), and a name wraps within its column less this margin.
constexpr double kPagePrintedFontFactor = 0.9;
constexpr double kPageTextColumn = 3600, kPageTextMargin = 90;

// `text` in lines no wider than `room` twips as the page prints them: at spaces, a word wider
// than a line alone at its letters.
std::vector<std::string> WrappedPageText(const std::string& text, double room, double pointSize) {
  RecordingCanvas measure(kPageTextColumn, 240);
  measure.SetScaleMode(scale_mode::Twips);
  measure.SetFontSize(kPagePrintedFontFactor * pointSize);
  const auto fits = [&](const QString& line) { return measure.TextWidth(line.toStdString()) <= room; };
  std::vector<std::string> lines;
  QString line;
  for (const QString& word : QString::fromStdString(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (fits(longer)) {
      line = longer;
      continue;
    }
    if (!line.isEmpty()) lines.push_back(line.toStdString());
    line = word;
    while (line.size() > 1 && !fits(line)) {
      int cut = static_cast<int>(line.size()) - 1;
      while (cut > 1 && !fits(line.left(cut))) --cut;
      lines.push_back(line.left(cut).toStdString());
      line = line.mid(cut);
    }
  }
  if (!line.isEmpty() || lines.empty()) lines.push_back(line.toStdString());
  return lines;
}

// The page's lists of columns first..last, each table row as many 240-twip lines as the text of
// its first column takes wrapped, the figures on its first line.
std::vector<std::vector<std::string>> WrappedPageRows(const TotalAnalysResultTables& tables, int first, int last,
                                                      int count, double pointSize) {
  std::vector<std::vector<std::string>> lists(static_cast<std::size_t>(last - first + 1));
  for (int r = 0; r < count; ++r) {
    const std::vector<std::string> lines =
        WrappedPageText(tables.Cell(first, r), kPageTextColumn - kPageTextMargin, pointSize);
    for (int c = first; c <= last; ++c) {
      std::vector<std::string>& list = lists[static_cast<std::size_t>(c - first)];
      if (c == first) {
        list.insert(list.end(), lines.begin(), lines.end());
      } else {
        list.push_back(tables.Cell(c, r));
        list.insert(list.end(), lines.size() - 1, std::string());
      }
    }
  }
  return lists;
}

// Columns of the page's tables across its 16575 twips: the text column wide, the figures even.
void PlacePageColumns(QWidget* page, int first, int last, double top, std::array<QListWidget*, Tables::kColumns>& lists,
                      std::array<QLabel*, 16>& groups, std::array<QLabel*, Tables::kColumns>& subs, int& groupIndex,
                      int rows) {
  const double textWidth = 3600, left0 = 120;
  const double figure = (16575 - textWidth) / (last - first);
  const double rowHeight = 240;
  for (int c = first; c <= last; ++c) {
    const double left = c == first ? left0 : left0 + textWidth + (c - first - 1) * figure;
    const double width = c == first ? textWidth : figure;
    if (ResultGroupStarts(c)) {
      QLabel* g = MakeLabel(page, "ResLabel", "");
      NameControl(g, "ResLabel", groupIndex);
      g->setText(ResultQ(ResultColumnHeading(c)));
      g->setAlignment(Qt::AlignCenter);
      g->setWordWrap(true);
      // The headings a point smaller than the rows: a column's longest word fits its width.
      QFont heading = page->font();
      heading.setPointSizeF(8.0);
      g->setFont(heading);
      const bool pair = c >= 2 && c <= 13;
      // A heading without a sub-heading under it has both lines for its words.
      PlaceAt(g, left, top, pair ? 2 * width : width, ResultColumnSubHeading(c).empty() ? 480 : 240);
      groups[static_cast<std::size_t>(groupIndex++)] = g;
    }
    const std::string sub = ResultColumnSubHeading(c);
    if (!sub.empty()) {
      QLabel* s = MakeLabel(page, "Label3", "");
      NameControl(s, "Label3", c);
      s->setText(ResultQ(sub));
      s->setAlignment(Qt::AlignCenter);
      QFont heading = page->font();
      heading.setPointSizeF(8.0);
      s->setFont(heading);
      PlaceAt(s, left, top + 240, width, 240);
      subs[static_cast<std::size_t>(c)] = s;
    }
    auto* list = NamedControl(new QListWidget(page), "CList", c);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceAt(list, left, top + 480, width, rows * rowHeight + 60);
    lists[static_cast<std::size_t>(c)] = list;
  }
}

}  // namespace

TotalAnalysResultatPrint::TotalAnalysResultatPrint(TotalAnalysClass& analysis) : QWidget(nullptr), analysis_(analysis) {
  setObjectName(QString::fromUtf8(kTotalAnalysResultatPrintName));
  setAttribute(Qt::WA_DontShowOnScreen);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  setPalette(white);
  // The tables first: the page makes room for every row they hold (12 steps' rows and 3 measures
  // left out fit the sheet as designed; more lengthen it, and the printout scales it to the paper).
  const bool built = tables_.BuildShowingErrors(analysis_, Tables::Variant::Page);
  // A long name wraps onto the lines under it, the row's figures beside its first line.
  const double pointSize = 9.0;
  const std::vector<std::vector<std::string>> mainRows =
      built ? WrappedPageRows(tables_, 0, 13, tables_.MainLast + 1, pointSize) : std::vector<std::vector<std::string>>();
  const std::vector<std::vector<std::string>> leftOutRowsShown =
      built ? WrappedPageRows(tables_, 14, Tables::kColumns - 1, tables_.SecondCount, pointSize)
            : std::vector<std::vector<std::string>>();
  const int stepRows = built ? std::max(12, static_cast<int>(mainRows.front().size())) : 12;
  const int leftOutRows = built ? std::max(3, static_cast<int>(leftOutRowsShown.front().size())) : 3;
  moreSteps_ = (stepRows - 12) * 240.0;
  moreLeftOut_ = (leftOutRows - 3) * 240.0;
  setFixedSize(LayoutPixels(17475, this), LayoutPixels(11790 + moreSteps_ + moreLeftOut_, this));
  // 9 pt in the 240-twip rows of the tables: readable once the sheet is fitted to the paper.
  QFont small = font();
  small.setPointSizeF(pointSize);
  setFont(small);
  QLabel* title = MakeLabel(this, "Label2", ByLanguage("Resultat av totalanalys", "Result of the total analysis"));
  QFont bold = small;
  bold.setBold(true);
  title->setFont(bold);
  PlaceAt(title, 180, 90, 8000, 250);
  GL = NamedControl(new CanvasWidget(this), "GL");
  // The diagram a little lower than the box is wide for it, so that the tables' rows have room.
  PlaceAt(GL, 120, 360, 16455, 5400);
  int groupIndex = 0;
  // Just under the diagram box, which reaches 5760 twips.
  PlacePageColumns(this, 0, 13, 5790, CList, ResLabel, Label3, groupIndex, stepRows);
  PlacePageColumns(this, 14, 21, 9300 + moreSteps_, CList, ResLabel, Label3, groupIndex, leftOutRows);
  for (int k = 0; k < 2; ++k) {
    auto* c = NamedControl(new QListWidget(this), "Comments", k);
    c->setFrameShape(QFrame::NoFrame);
    c->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Comments[static_cast<std::size_t>(k)] = c;
  }
  if (built) {
    // Every row of the page's tables at once: the page does not scroll.
    for (int c = 0; c < Tables::kColumns; ++c) {
      const bool main = c <= 13;
      const std::vector<std::string>& rows =
          main ? mainRows[static_cast<std::size_t>(c)] : leftOutRowsShown[static_cast<std::size_t>(c - 14)];
      QListWidget* list = CList[static_cast<std::size_t>(c)];
      FillResultList(list, rows);
      // Each row takes its 240 twips on paper, not the screen's line height.
      for (int r = 0; r < list->count(); ++r) list->item(r)->setSizeHint(QSize(1, LayoutPixels(240, this)));
    }
    for (int k = 0; k < 2; ++k) {
      for (const std::string& line : tables_.Comments[static_cast<std::size_t>(k)])
        Comments[static_cast<std::size_t>(k)]->addItem(ResultQ(line));
    }
  }
  ShowDiss(tables_.Page.secondTable);
}

TotalAnalysResultatPrint::~TotalAnalysResultatPrint() = default;

void TotalAnalysResultatPrint::ShowDiss(bool show) {
  for (int g = 8; g <= 15; ++g) {
    if (ResLabel[static_cast<std::size_t>(g)] != nullptr) ResLabel[static_cast<std::size_t>(g)]->setVisible(show);
  }
  for (int c = 14; c <= 21; ++c) {
    CList[static_cast<std::size_t>(c)]->setVisible(show);
    if (Label3[static_cast<std::size_t>(c)] != nullptr) Label3[static_cast<std::size_t>(c)]->setVisible(show);
  }
  const double top = show ? 11040 + moreSteps_ + moreLeftOut_ : 9480 + moreSteps_, height = show ? 615 : 2370;
  PlaceAt(Comments[0], 120, top, tables_.Page.comment0Width, height);
  PlaceAt(Comments[1], 8520, top, 8175, height);
}

void TotalAnalysResultatPrint::DrawDiagram(Single scale) {
  ResultBoxSurface box(GL->canvas());
  ChartSurface& c = box.surface;
  switch (TypeOfDiagram) {
    case 1: DrawEnergyBeforeAfter(c, analysis_, true, scale); break;
    case 2: DrawCostBeforeAfter(c, analysis_, true, scale); break;
    case 3: DrawTotalDiagram(c, analysis_, true, scale, analysis_.AntalSimulationPoints); break;
    default: break;
  }
}

// ---- Printing ----

bool TotalAnalysPrintingAvailable() { return static_cast<bool>(resultOutputLinks().PreparePrinter); }

namespace {

// The page as a drawing in twips: every shown label and list row as text where it stands, the
// diagram box's own drawing in its place. Text stays text on paper and in a PDF.
Picture ResultPagePicture(TotalAnalysResultatPrint& page) {
  const double twips = LayoutTwips(page.width(), &page), high = LayoutTwips(page.height(), &page);
  RecordingCanvas sheet(twips, high);
  sheet.SetScaleMode(scale_mode::Twips);
  sheet.Line(0, 0, twips, high, kColourWhite, LineForm::FilledBox);
  const auto at = [&](QWidget* w, QPoint inside) {
    const QPoint p = w->mapTo(&page, inside);
    return QPointF(LayoutTwips(p.x(), &page), LayoutTwips(p.y(), &page));
  };
  // room: the twips the text may take before the next column; 0 for no limit. fit: the twips of a
  // figure's column, where `inside` is its left edge; 0 for a text placed as it is.
  const auto text = [&](QWidget* w, QPoint inside, const QString& t, const QFont& f, double room = 0, double fit = 0) {
    if (t.isEmpty()) return;
    const QPointF p = at(w, inside);
    // A little smaller than on screen, so that a row's letters keep clear of the next row's.
    const double size = kPagePrintedFontFactor * (f.pointSizeF() > 0 ? f.pointSizeF() : 9);
    sheet.SetFontSize(size);
    sheet.SetFontBold(f.bold());
    sheet.SetForeColor(kColourBlack);
    sheet.SetCurrentX(p.x());
    sheet.SetCurrentY(p.y());
    std::string shown = t.toStdString();
    // Words in a figure's column (a rate that is none) that are wider than it print smaller, clear
    // of the columns beside.
    if (fit > 0) {
      const double inside = fit - 60;
      if (sheet.TextWidth(shown) > inside) sheet.SetFontSize(std::max(4.0, size * inside / sheet.TextWidth(shown)));
      sheet.SetCurrentX(p.x() + (fit - sheet.TextWidth(shown)) / 2);
    }
    // A name wider than its column despite its wrapping ends in an ellipsis at the column's edge.
    if (room > 0 && sheet.TextWidth(shown) > room) {
      QString cut = t;
      while (cut.size() > 1 && sheet.TextWidth((cut + QStringLiteral("\u2026")).toStdString()) > room) cut.chop(1);
      shown = (cut.trimmed() + QStringLiteral("\u2026")).toStdString();
    }
    sheet.Print(shown, PrintEnd::None);
  };
  for (QLabel* l : page.findChildren<QLabel*>()) {
    if (!l->isVisibleTo(&page)) continue;
    const int w = l->fontMetrics().horizontalAdvance(l->text());
    const int x = l->alignment() & Qt::AlignHCenter ? std::max(0, (l->width() - w) / 2) : 0;
    text(l, QPoint(x, 0), l->text(), l->font());
  }
  for (QListWidget* list : page.findChildren<QListWidget*>()) {
    if (!list->isVisibleTo(&page)) continue;
    list->doItemsLayout();
    // A figure stands in the middle of its column, under its heading, which is centred too;
    // the measures' texts from the left.
    const int index = list->property("Index").toInt();
    const bool figures = list->objectName() == QLatin1String("CList") && index != 0 && index != 14;
    // The column beside, whose empty row a figure's words may take too.
    QListWidget* next = figures && index + 1 <= 13 ? page.CList[static_cast<std::size_t>(index + 1)] : nullptr;
    for (int i = 0; i < list->count(); ++i) {
      const QRect r = list->visualItemRect(list->item(i));
      if (r.top() >= list->viewport()->height()) break;
      const QString row = list->item(i)->text();
      QPoint from = r.topLeft();
      double fit = 0;
      if (figures) {
        int width = list->viewport()->width();
        // One text for a row's two rates (a free step's "no investment") stands over both.
        if (next != nullptr && i < next->count() && next->item(i)->text().isEmpty() &&
            list->fontMetrics().horizontalAdvance(row) > width)
          width += next->viewport()->width();
        from.rx() = 0;
        fit = LayoutTwips(width, &page);
      }
      const double room = figures ? 0 : std::max(1.0, LayoutTwips(list->viewport()->width() - from.x(), &page) - 30);
      text(list->viewport(), from, row, list->font(), room, fit);
    }
  }
  // The sheet's frame, and its header: the title on the left, the project's name, the day of the
  // printout and the page on the right, a rule under them.
  const double margin = 60;
  sheet.Line(margin, margin, twips - margin, high - margin, kColourBlack, LineForm::Box);
  sheet.Line(margin, 350, twips - margin, 350, kColourBlack, LineForm::Line);
  sheet.SetFontSize(8);
  sheet.SetFontBold(false);
  sheet.SetForeColor(kColourBlack);
  const std::string right = AnalysisReportTitle() + "   " + Format(Today(), "yyyy-mm-dd") + "   " +
                            CaptionByLanguage("sida", "page") + " 1 (1)";
  sheet.SetCurrentX(std::max(margin, twips - margin - 120 - sheet.TextWidth(right)));
  sheet.SetCurrentY(100);
  sheet.Print(right, PrintEnd::None);
  const QPointF box = at(page.GL, QPoint(0, 0));
  sheet.PaintPicture(page.GL->canvas().Snapshot(), box.x(), box.y(), LayoutTwips(page.GL->width(), &page),
                     LayoutTwips(page.GL->height(), &page));
  return Picture::FromDrawing(sheet.Page());
}

// The picture on one sheet, as large as the printable area allows with its proportions kept.
// The prepared page scale is an upright page's; a landscape sheet is painted in the printer's
// own centimetres, which are the same both ways.
void PrintResultPagePicture(const Picture& shot) {
  const double width = PictureWidthCm(shot), height = PictureHeightCm(shot);
  if (width <= 0 || height <= 0) return;
  if (popt().prints().preview) {
    double w = 0, h = 0;
    PrintPictureBox(shot, 0.5, 0.5, 1, w, h);
    return;
  }
  Printer& printer = CurrentPrinter();
  const double margin = 0.5;
  const double roomX = printer.ScaleWidth() - 2 * margin, roomY = printer.ScaleHeight() - 2 * margin;
  const double fit = std::min(roomX / width, roomY / height);
  printer.PaintPicture(shot, printer.ScaleLeft() + margin, printer.ScaleTop() + margin, width * fit, height * fit);
}

}  // namespace

bool PrintTotalAnalysResultPage(TotalAnalysClass& analysis, int tab) {
  if (!TotalAnalysPrintingAvailable()) return false;
  const bool preview = popt().prints().preview;
  Printer& printer = CurrentPrinter();
  const Integer orientation = printer.Orientation();
  if (!preview) printer.SetOrientation(page_orientation::Landscape);
  if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) {
    printer.SetOrientation(orientation);
    return false;
  }
  if (!preview) printer.SetOrientation(page_orientation::Landscape);
  TotalAnalysResultatPrint page(analysis);
  page.TypeOfDiagram = tab == 1 ? 1 : tab == 2 ? 2 : 3;
  const double pageWidth = 17475;
  const double printerWidth = printer.WidthTwips();
  const Single scale = static_cast<Single>(printerWidth > 0 ? printerWidth / pageWidth : 1.0);
  page.DrawDiagram(scale);
  PrintResultPagePicture(ResultPagePicture(page));
  if (!preview) {
    printer.EndDoc();
    // The next printout finds the printer held as it was.
    printer.SetOrientation(orientation);
  }
  return true;
}

bool PrintTotalAnalysReport(TotalAnalysClass& analysis) {
  if (!TotalAnalysPrintingAvailable()) return false;
  const bool preview = popt().prints().preview;
  if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return false;
  RecordingCanvas box(kAnalysisChartBoxWidthTwips, kAnalysisChartBoxHeightTwips);
  ResultBoxSurface surface(box);
  AnalysisReportOutput out;
  out.paper = &PrintTarget();
  out.keepAllPagesInOneDocument = preview || printState().AllsidesValue != 0;
  out.endDocument = !preview;
  NumberedPrintout numbers(AnalysisReportPageCount(analysis, box, surface.surface, PrintTarget()));
  out.frame = [&numbers](const std::string& title) {
    numbers.NextPage();
    PrintBlankett(title, 0, std::string(), false);
  };
  out.picture = [](const Picture& picture, double x, double y, double w, double h) {
    PrintPictureBox(picture, x, y, 1, w, h);
  };
  PrintAnalysisReport(analysis, box, surface.surface, out);
  return true;
}

void CopyTotalAnalysChart(TotalAnalysClass& analysis, int chart) {
  RecordingCanvas box(kAnalysisChartBoxWidthTwips, kAnalysisChartBoxHeightTwips);
  ResultBoxSurface surface(box);
  DrawAnalysisChart(chart, surface.surface, analysis);
  const QImage image = RenderPage(box.Page());
  clipboard().Clear();
  clipboard().SetImage(ToImageData(image));
}

void AddTotalAnalysReportCommand(QMenu* arkiv, std::function<TotalAnalysClass&()> working) {
  QAction* report = arkiv->addAction(TextByLanguage("Skriv ut rapport", "Print the report"));
  report->setObjectName("MNU_Print_Report");
  const bool printing = TotalAnalysPrintingAvailable();
  report->setEnabled(printing);
  if (!printing) report->setToolTip(ResultQ(popt().Language().Strings(kOutputNotAvailableText)));
  QObject::connect(report, &QAction::triggered, arkiv,
                   [working] { RunReported([&working] { PrintTotalAnalysReport(working()); }); });
}

void AddTotalAnalysChartCopyCommands(QMenu* redigera, std::function<TotalAnalysClass&()> working) {
  redigera->setObjectName("MNUEdit");
  const char* const names[3] = {"MNU_Copy_Total", "MNU_Copy_BA_Energy", "MNU_Copy_BA_Costs"};
  const char* const captions[3][2] = {
      {"Kopiera totalanalysdiagrammet", "Copy the total analysis diagram"},
      {"Kopiera energidiagrammet före och efter", "Copy the energy diagram before and after"},
      {"Kopiera kostnadsdiagrammet före och efter", "Copy the cost diagram before and after"}};
  for (int k = 0; k < 3; ++k) {
    QAction* copy = redigera->addAction(TextByLanguage(captions[k][0], captions[k][1]));
    copy->setObjectName(names[k]);
    QObject::connect(copy, &QAction::triggered, redigera,
                     [working, k] { RunReported([&working, k] { CopyTotalAnalysChart(working(), k); }); });
  }
}

void InstallTotalAnalysResultLinks() {
  // A child of the measures window: it reads that window's working copy and goes with it.
  totalAnalysLinks().ShowResultWindow = [](TotalAnalysClass& working) {
    TotalAnalysResultat::ShowFor(working, TotalAnalys::Loaded());
  };
  totalAnalysLinks().UnloadResultWindow = [] { TotalAnalysResultat::Unload(); };
}

}  // namespace qn7::gui

#include "moc_total_analys_result.cpp"
