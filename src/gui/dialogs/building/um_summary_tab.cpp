/*
 * Turns the figure table from UmSummaryFigures into a grid of labels. The labels are created once,
 * when the page is made; a refresh only rewrites their text and visibility, so the widgets are all
 * that lives on between refreshes. Callers hold the page as a plain QWidget, and the refresh gets
 * back to the page class, which is local to this code, by a dynamic cast. The printouts start from
 * the thermal-bridge set and not from the labels, so they don't depend on a refresh.
 */
#include "gui/dialogs/building/um_summary_tab.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <array>

#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "model/envelope/um_summary_figures.h"
#include "platform/message_box.h"
#include "printing/um_print_pages.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The value labels of the rows A to O, each indexed by the column, and the captions' labels.
constexpr std::array<const char*, kUValueSummaryRows> kUmTabCellNames = {
    "SVaArea", "SVaUval", "SVaWin", "SVUvalWin", "SVaPort", "SVUvalPort", "SVAvgUval", "SVaUAval",
    "SVaPK",   "SVaLK",   "SVa_YK", "SVaYK",     "SVa",     "SV",         "SVaAreaT"};
// Runs parallel to kUmTabCellNames, kUmTabCaptions and the row constants of the figures header:
// one row index picks from them all. A new row needs an entry at the same place in each, since a
// std::array with too few initialisers still compiles and leaves null names at its end.
constexpr std::array<const char*, kUValueSummaryRows> kUmTabCaptionNames = {
    "Label10", "Label2", "Label17", "Label19", "Label26", "Label27", "Label28", "Label1",
    "Label4",  "Label3", "Label34", "Label30", "Label18", "Label29", "Label35"};
// Design captions; the language texts of kUValueSummaryRowTexts and kUmSummaryColumnTexts
// replace them.
constexpr std::array<const char*, kUValueSummaryRows> kUmTabCaptions = {
    "Del som består av baskonstruktion [m²]",
    "U-värde",
    "Del som består av fönster [m²]",
    "U-värde fönster [W/m²·°C]",
    "Del som består av portar [m²]",
    "U-värde portar [W/m²·°C]",
    "medel  U-värde exkl. köldbryggor   [W/m²·°C]",
    "UA-värde (utan köldbryggor)  [W/°C]",
    "UA för punktformiga köldbryggor  [W/°C]",
    "UA för linjära köldbryggor  [W/°C]",
    "del som består av köldbryggor med yta  [m²]",
    "UA för köldbryggor MED YTA  [W/°C]",
    "Summa UA  [W/°C]",
    "Um  [W/m²·°C]",
    "summa areor [m²]"};
constexpr std::array<const char*, kUValueSummaryColumns> kUmTabHeaders = {
    "Tak", "Söder vägg", "Öster vägg", "Väster vägg", "Norr vägg", "Botten platta", "Summa"};

// The page lies below the tab strip, whose height the tab control's twips include.
constexpr double kUmTabStripHeight = 360;
constexpr double kUmTabWidth = 12255;
// 6015 - 360 = 5655 twips remain for the page itself.
constexpr double kUmTabHeight = 6015 - kUmTabStripHeight;
constexpr double kUmTabLetterLeft = 120;
constexpr double kUmTabCaptionLeft = 360;
constexpr double kUmTabHeaderHeight = 470;

// `top` is measured from the top of the tab control, strip included, so the strip height comes off
// here: a top of 1360 lands at 1000 on the page. Width and height are kept at 1 pixel or more,
// however small the scaled value gets.
void UmTabPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(gui::LayoutPixels(left), gui::LayoutPixels(top - kUmTabStripHeight),
                 std::max(1, gui::LayoutPixels(width)), std::max(1, gui::LayoutPixels(height)));
}

// The colour holds red in its lowest byte and blue in its third, the reverse of the usual RRGGBB.
// 0xC08040 gives r = 64, g = 128, b = 192.
QString UmTabColour(Long colour) {
  const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return QString("color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b);
}

class UmSummaryPage : public QWidget {
 public:
  explicit UmSummaryPage(QWidget* parent) : QWidget(parent) {
    gui::NameControl(this, "UmSummaryTab");
    // The labels get fixed positions and no layout, so nothing else would give the page its size.
    resize(gui::LayoutPixels(kUmTabWidth), gui::LayoutPixels(kUmTabHeight));
    for (int p = 0; p < kUValueSummaryColumns; ++p) {
      const auto i = static_cast<std::size_t>(p);
      QLabel* h = gui::NamedControl(new QLabel(QString::fromUtf8(kUmTabHeaders[i]), this), "SVHeader", p,
                                    kUmSummaryColumnTexts[i]);
      // Bottom alignment keeps a one-line header next to the first row while a wrapped one grows
      // upwards.
      h->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
      h->setWordWrap(true);
      UmTabPlace(h, UmSummaryColumnLeft(p), kUmSummaryHeaderTop, SummaryCellWidth(p), kUmTabHeaderHeight);
    }
    for (int row = 0; row < kUValueSummaryRows; ++row) {
      const auto r = static_cast<std::size_t>(row);
      const double top = kUmSummaryRowTops[r];
      // The letter comes from the row index: row 0 is A and row 14 is O.
      QLabel* id = gui::NamedControl(new QLabel(QString(QChar('A' + row)), this), "ID", row);
      UmTabPlace(id, kUmTabLetterLeft, top, kUmTabCaptionLeft - kUmTabLetterLeft, kSummaryLineHeight);
      // The -1 fills the index argument, as each caption has a name of its own and is no element
      // of a control array. The text number can then follow it.
      QLabel* c = gui::NamedControl(new QLabel(QString::fromUtf8(kUmTabCaptions[r]), this), kUmTabCaptionNames[r],
                                    -1, kUValueSummaryRowTexts[r]);
      c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The right-aligned caption ends 60 twips before the first value column.
      UmTabPlace(c, kUmTabCaptionLeft, top, kUmSummaryFirstColumnLeft - 60 - kUmTabCaptionLeft, kSummaryLineHeight);
      for (int p = 0; p < kUValueSummaryColumns; ++p) {
        QLabel* v = gui::NamedControl(new QLabel(this), kUmTabCellNames[r], p);
        v->setAlignment(Qt::AlignCenter);
        v->setStyleSheet(UmTabColour(SummaryRowColour(row)));
        UmTabPlace(v, UmSummaryColumnLeft(p), top, SummaryCellWidth(p), kSummaryLineHeight);
        cell[r][static_cast<std::size_t>(p)] = v;
      }
    }
  }

  // Text and visibility are both set for each cell on each call, so a cell hidden by one table
  // comes back when the next one shows it. The table must have the same row and column order as
  // `cell`.
  void Fill(const UValueSummaryTable& t) {
    for (int row = 0; row < kUValueSummaryRows; ++row)
      for (int p = 0; p < kUValueSummaryColumns; ++p) {
        QLabel* v = cell[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)];
        v->setText(QString::fromStdString(UValueSummaryFigure(t.at(row, p))));
        v->setVisible(t.Shown(row, p));
      }
  }

  // Indexed by row, then column. The page owns the labels as their Qt parent; these pointers are
  // only for access.
  std::array<std::array<QLabel*, kUValueSummaryColumns>, kUValueSummaryRows> cell{};
};

}  // namespace

QWidget* MakeUmSummaryTab(QWidget* parent) { return new UmSummaryPage(parent); }

// Accepts the page itself or a widget that contains it. With a null `tab`, or when no page is
// found, it returns before any figures are worked out.
void RefreshUmSummaryTab(QWidget* tab, const UmClass& bridges) {
  auto* page = dynamic_cast<UmSummaryPage*>(tab);
  // UmSummaryPage has no Q_OBJECT, so the search asks for a QWidget by object name and the cast
  // then checks the class. The name must stay the one given in the constructor.
  if (page == nullptr && tab != nullptr) page = dynamic_cast<UmSummaryPage*>(tab->findChild<QWidget*>("UmSummaryTab"));
  if (page == nullptr) return;
  const UValueSummaryTable t = UmSummaryFigures(bridges);
  page->Fill(t);
  // Comes after Fill, so the new figures are already in the labels while the message waits for its
  // OK.
  if (t.negativeNetArea) MsgBox(popt().Language().Strings(kUValueSummaryNegativeAreaText), vbOKOnly);
}

void PrintUmSummary(const UmClass& bridges) { PrintUmSummaryPage(bridges); }

void PrintUmInput(const UmClass& bridges) { PrintUmInputPage(bridges); }

}  // namespace qn7
