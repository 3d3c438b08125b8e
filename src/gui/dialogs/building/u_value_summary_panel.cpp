/*
 * Builds a fixed grid of labels for a table of U-values and fills it from the envelope model on
 * demand. The constructor creates the header, letter, caption and value labels once and leaves the
 * value cells empty. Fill computes a fresh table and writes text and visibility into those same
 * labels, so it can run again whenever the data change. Printing takes its data from the model and
 * not from the labels. The installer at the end puts two lambdas into the shared building window
 * links, through which a caller can make and fill a panel as a plain QWidget.
 */
#include "gui/dialogs/building/u_value_summary_panel.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "model/envelope/u_value_summary.h"
#include "printing/u_value_summary_page.h"
#include "settings/form_translation.h"

namespace qn7::gui {

namespace {

// The value labels of the rows A to O, each indexed by the column.
constexpr std::array<const char*, kUValueSummaryRows> kCellNames = {
    "SVaArea", "SVaUval", "SVaWin", "SVUvalWin", "SVaPort", "SVUvalPort", "SVAvgUval", "SVaUAval",
    "SVaPK",   "SVaLK",   "SVa_YK", "SVaYK",     "SVa",     "SV",         "SVaAreaT"};
// The header label of each column: its index in LK_FasadspecLabel.
constexpr std::array<int, kUValueSummaryColumns> kHeaderIndex = {17, 16, 14, 13, 12, 15, 18};
// Design captions of the headers and rows (the language texts of the same numbers replace them).
constexpr std::array<const char*, kUValueSummaryColumns> kHeaderCaptions = {
    "Tak", "Söder Vägg", "Öster Vägg", "Väster Vägg", "Norr Vägg", "botten platta", "summa"};
// The index here is also the index into kCellNames, kUValueSummaryRowTexts and kSummaryRowTops, so
// a new row must be put at the same place in all of them. A list that is one entry short still
// compiles and leaves a null pointer at its end.
constexpr std::array<const char*, kUValueSummaryRows> kRowCaptions = {
    "Del exkl.ytor nedan [m²]",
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

constexpr int kWarningText = 3980;
constexpr int kPrintText = 38;
constexpr int kClassicDataText = 3981;
constexpr int kReturnText = 287;
constexpr double kHeaderHeight = 470;
constexpr double kUmCellHeight = 375;
constexpr double kUmCellPoints = 12;
constexpr double kButtonHeight = 375;
constexpr double kBottomTop = 6240;

// Takes design units, like the constants above, and scales each number by itself. A pixel value
// passed here would be scaled a second time.
void Place(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), LayoutPixels(width), LayoutPixels(height));
}

// Red is in the lowest byte and blue in the third, the reverse of the usual hex notation: 0x0000FF
// gives rgb(255, 0, 0) and 0xFF0000 gives rgb(0, 0, 255).
QString ColourSheet(Long colour) {
  const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return QString("color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b);
}

}  // namespace

UValueSummaryPanel::UValueSummaryPanel(QWidget* parent) : QFrame(parent) {
  NameControl(this, "GraphicdataActive");
  setProperty("Kind", "PictureBox");
  // The panel lies on top of other controls, and without a filled background those would show
  // through between the labels.
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  Place(this, 0, 0, kSummaryPanelWidth, kSummaryPanelHeight);

  GraphicdataActiveL = NamedControl(
      new QLabel(QString::fromUtf8("Grafiska data används. Du kan inte rita en graf från ändrade numeriska indata"), this),
      "GraphicdataActiveL", -1, kWarningText);
  Place(GraphicdataActiveL, 120, 60, 10500, kButtonHeight);
  UMPrint = MakeButton(this, "UMPrint", "Skrivut", -1, kPrintText);
  Place(UMPrint, 10860, 60, 1395, kButtonHeight);
  GraphicdataActiveCom =
      MakeButton(this, "GraphicdataActiveCom", "ANVÄND KLASSISKA NUMERISKA DATA (grafiska data används inte!)", -1, kClassicDataText);
  Place(GraphicdataActiveCom, 120, kBottomTop, 5400, kButtonHeight);
  Return = MakeButton(this, "Return", "Återgå", -1, kReturnText);
  Place(Return, 10860, kBottomTop, 1395, kButtonHeight);

  for (int p = 0; p < kUValueSummaryColumns; ++p) {
    const auto i = static_cast<std::size_t>(p);
    QLabel* h = NamedControl(new QLabel(QString::fromUtf8(kHeaderCaptions[i]), this), "LK_FasadspecLabel",
                             kHeaderIndex[i], kUValueSummaryColumnTexts[i]);
    h->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    h->setWordWrap(true);
    Place(h, SummaryColumnLeft(p), kSummaryHeaderTop, SummaryCellWidth(p), kHeaderHeight);
    header[i] = h;
  }
  for (int row = 0; row < kUValueSummaryRows; ++row) {
    const auto r = static_cast<std::size_t>(row);
    const double top = kSummaryRowTops[r];
    // Row 0 becomes "A" and row 14 becomes "O".
    QLabel* id = NamedControl(new QLabel(QString(QChar('A' + row)), this), "ID", row);
    Place(id, kSummaryLetterLeft, top, kSummaryCaptionLeft - kSummaryLetterLeft, kSummaryLineHeight);
    letter[r] = id;
    QLabel* c = NamedControl(new QLabel(QString::fromUtf8(kRowCaptions[r]), this), "RowCaption", row,
                             kUValueSummaryRowTexts[r]);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption ends 60 units before the first column, so its right-aligned text does not touch
    // the figures.
    Place(c, kSummaryCaptionLeft, top, kSummaryFirstColumnLeft - 60 - kSummaryCaptionLeft, kSummaryLineHeight);
    caption[r] = c;
    for (int p = 0; p < kUValueSummaryColumns; ++p) {
      QLabel* v = NamedControl(new QLabel(this), kCellNames[r], p);
      v->setAlignment(Qt::AlignCenter);
      v->setStyleSheet(ColourSheet(SummaryRowColour(row)));
      // One cell stands out, the mean value of the whole envelope, where the Um row meets the sum
      // column. It gets a larger font and needs the greater height so that the text is not cut
      // off.
      const bool um = row == kSummaryUm && p == kUValueSummarySum;
      if (um) {
        QFont f = v->font();
        f.setPointSizeF(kUmCellPoints);
        v->setFont(f);
      }
      Place(v, SummaryColumnLeft(p), top, SummaryCellWidth(p), um ? kUmCellHeight : kSummaryLineHeight);
      cell[r][static_cast<std::size_t>(p)] = v;
    }
  }
  connect(UMPrint, &QPushButton::clicked, this, &UValueSummaryPanel::UMPrint_Click);
}

void UValueSummaryPanel::Fill() {
  const UValueSummaryTable t = FillUvalueSummary();
  for (int row = 0; row < kUValueSummaryRows; ++row)
    for (int p = 0; p < kUValueSummaryColumns; ++p) {
      QLabel* v = cell[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)];
      // Text is written to hidden cells as well. Visibility is set both ways on each call, so a
      // cell hidden by an earlier Fill comes back when its figure applies again.
      v->setText(QString::fromStdString(UValueSummaryFigure(t.at(row, p))));
      v->setVisible(t.Shown(row, p));
    }
}

void UValueSummaryPanel::UMPrint_Click() {
  PrintUval1(SummaryBridges(), CaptionByLanguage(kUValueSummaryPageTitle, "Summary of U-values"));
}

void InstallUValueSummaryPanelLinks() {
  BuildingWindowLinks& links = buildingWindowLinks();
  links.MakeUValueSummaryPanel = [](QWidget* parent) -> QWidget* { return new UValueSummaryPanel(parent); };
  links.FillUValueSummaryPanel = [](QWidget* panel) {
    // The class has no Q_OBJECT macro, so the test uses dynamic_cast and not qobject_cast. A null
    // pointer or another kind of widget is passed over without effect.
    if (auto* summary = dynamic_cast<UValueSummaryPanel*>(panel)) summary->Fill();
  };
}

}  // namespace qn7::gui
