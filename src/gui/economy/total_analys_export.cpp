/*
 * Puts a measures analysis out in three ways: a preview in label grids laid over the window, a new
 * spreadsheet workbook, and an input file for the outside measure tool. The constructor builds the
 * buttons and the hidden preview panel, whose labels are found again by row name and column index.
 * A click fetches the analysis through the working_ callback and hands it to one export object,
 * made on first use and then kept. A preview writes into the labels before the panel is shown, and
 * eventFilter closes it on a click in certain places.
 */
#include "gui/economy/total_analys_export.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "export/total_export.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "model/economy/total_analys_class.h"
#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// "The measure-tool file could not be written:" / the spreadsheet export's failure.
constexpr Integer kBelokFailedText = 9036;
constexpr Integer kWorkbookFailedText = 9037;

// The names of a grid's rows: "PreView_ExcelLabel_R1".."R10" and "PreView_ExcelLabel_A_R1"..
// "A_R10"; the headers "PreView_ExcelLabel_H" and "PreView_ExcelLabe_A_H".
const char* const kGridRowNames[2][11] = {
    {"PreView_ExcelLabel_H", "PreView_ExcelLabel_R1", "PreView_ExcelLabel_R2", "PreView_ExcelLabel_R3",
     "PreView_ExcelLabel_R4", "PreView_ExcelLabel_R5", "PreView_ExcelLabel_R6", "PreView_ExcelLabel_R7",
     "PreView_ExcelLabel_R8", "PreView_ExcelLabel_R9", "PreView_ExcelLabel_R10"},
    {"PreView_ExcelLabe_A_H", "PreView_ExcelLabel_A_R1", "PreView_ExcelLabel_A_R2", "PreView_ExcelLabel_A_R3",
     "PreView_ExcelLabel_A_R4", "PreView_ExcelLabel_A_R5", "PreView_ExcelLabel_A_R6", "PreView_ExcelLabel_A_R7",
     "PreView_ExcelLabel_A_R8", "PreView_ExcelLabel_A_R9", "PreView_ExcelLabel_A_R10"}};

// The rows whose labels close the preview: grid 1 row 7, grid 2 rows 1 and 3 and its header.
bool ClosesPreview(int grid, int row) { return (grid == 0 && row == 7) || (grid == 1 && (row == 0 || row == 1 || row == 3)); }

std::string ExportText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

// The window is the Qt parent, so it deletes this object along with its own widgets. A callback is
// kept instead of a reference, so that a click works on the analysis current at that moment.
TotalAnalysExportCommands::TotalAnalysExportCommands(QWidget* window, QBoxLayout* where,
                                                     std::function<TotalAnalysClass&()> working)
    : QObject(window), window_(window), working_(std::move(working)) {
  setObjectName("TotalAnalysExportCommands");
  ToExcel[0] = MakeButton(window, "ToExcel", "Förhandsgranska export", 0);
  ToExcel[1] = MakeButton(window, "ToExcel", "Exportera till Excel", 1);
  ToBelok = MakeButton(window, "ToBelok", "Skapa indatafil till BELOK program");
  auto* row = new QHBoxLayout;
  for (QPushButton* b : {ToExcel[0], ToExcel[1], ToBelok}) row->addWidget(b);
  where->addLayout(row);

  PreView_Excel = MakeRaisedPanel(window, "PreView_Excel");
  PreView_Excel->setAutoFillBackground(true);
  // The grid's places are fixed in twips (headers 400 high, number columns 1000 wide): a small
  // font lets the titles wrap inside them.
  QFont small = PreView_Excel->font();
  // Three quarters of the panel's size with a floor of 5 points: 8 becomes 6, while 6 would give
  // 4.5 and is held at 5. A font set in pixels reports -1 and lands on the floor too.
  small.setPointSizeF(std::max(5.0, small.pointSizeF() * 0.75));
  PreView_Excel->setFont(small);
  PreView_Excel->installEventFilter(this);
  for (int g = 0; g < 2; ++g) {
    for (int r = 0; r <= kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        QLabel* l = MakeLabel(PreView_Excel, kGridRowNames[g][r], "");
        // Row name plus column index is the key that the lookup in ToExcel_Click gives back, so
        // both must use kGridRowNames in the same way.
        NameControl(l, kGridRowNames[g][r], c);
        l->installEventFilter(this);
        // The filter is handed a bare QObject; these two properties tell it which cell was
        // clicked.
        l->setProperty("previewGrid", g);
        l->setProperty("previewRow", r);
        if (r == 0) {
          l->setWordWrap(true);
          Header[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)] = l;
        } else {
          Cells[static_cast<std::size_t>(g)][static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = l;
        }
      }
    }
  }
  ToExcel[2] = MakeButton(PreView_Excel, "ToExcel", "Exportera till Excel", 2);
  hideprewie = MakeButton(PreView_Excel, "hideprewie", "avbryt", 3);
  // In twips: this button runs from 120 to 2520 and the next starts at 2640, which leaves a gap of
  // 120.
  ToExcel[2]->setGeometry(LayoutPixels(120, window), LayoutPixels(8400, window), LayoutPixels(2400, window),
                          LayoutPixels(400, window));
  hideprewie->setGeometry(LayoutPixels(2640, window), LayoutPixels(8400, window), LayoutPixels(1600, window),
                          LayoutPixels(400, window));
  PreView_Excel->hide();

  for (int k = 0; k < 3; ++k)
    connect(ToExcel[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { RunReported([this, k] { ToExcel_Click(k); }); });
  connect(ToBelok, &QPushButton::clicked, this, [this] { RunReported([this] { ToBelok_Click(); }); });
  connect(hideprewie, &QPushButton::clicked, this, [this] { hideprewie_Click(); });
}

// Defaulted here because the header only declares Total_Export_Class, and the unique_ptr needs the
// complete type to delete it.
TotalAnalysExportCommands::~TotalAnalysExportCommands() = default;

Total_Export_Class& TotalAnalysExportCommands::Exporter() {
  if (exporter_ == nullptr) exporter_ = std::make_unique<Total_Export_Class>();
  return *exporter_;
}

QLabel* TotalAnalysExportCommands::Object_PreView_ExcelLabel(int row, int column) {
  // The column is tested first, so row 0 with column 22 raises the error instead of giving
  // nullptr. Row 10 reads Cells[0][9].
  if (column < 0 || column >= kColumns) Raise(Err::SubscriptOutOfRange);
  if (row < 1 || row > kRows) return nullptr;
  return Cells[0][static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

void TotalAnalysExportCommands::ToExcel_Click(int index) {
  TotalAnalysClass& analysis = working_();
  if (index == 0) {
    QtFormAccess form(window_);
    // The exporter's grid 1 is name table 0 and its other grid is table 1. The form and the grids
    // are locals, so they serve this one EXCEL call and must not be kept by it.
    FormPreviewGrids grids(form, form, [](int grid, int row, int column) {
      return FormPreviewGrids::CellLabel{kGridRowNames[grid == 1 ? 0 : 1][row], column};
    });
    // Every label emptied first: a second preview shows nothing of the first.
    for (auto& grid : Cells)
      for (auto& r : grid)
        for (QLabel* l : r) l->clear();
    Exporter().EXCEL(0, 0, analysis, nullptr, &grids);
    // Sized at each preview, since the window may have been resized after the last one.
    PreView_Excel->setGeometry(window_->rect());
    PreView_Excel->show();
    PreView_Excel->raise();
    return;
  }
  try {
    // A RuntimeError becomes a message here; other exceptions pass on to the caller.
    ExportAnalysisToSpreadsheet(Exporter(), analysis);
  } catch (const RuntimeError& e) {
    MsgBox(ExportText(kWorkbookFailedText) + " " + e.Description(), vbOKOnly);
  }
}

void TotalAnalysExportCommands::ToBelok_Click() {
  const BelokExportResult result = Exporter().CompressData(working_());
  if (!result.ok) MsgBox(ExportText(kBelokFailedText) + " " + result.why, vbOKOnly);
}

void TotalAnalysExportCommands::hideprewie_Click() { PreView_Excel->hide(); }

bool TotalAnalysExportCommands::eventFilter(QObject* watched, QEvent* event) {
  // The release is what counts, not the press. A click on the bare panel hides it and is still
  // passed on.
  if (event->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(watched, event);
  if (watched == PreView_Excel) {
    PreView_Excel->hide();
    return false;
  }
  const QVariant grid = watched->property("previewGrid");
  if (!grid.isValid()) return QObject::eventFilter(watched, event);
  if (ClosesPreview(grid.toInt(), watched->property("previewRow").toInt())) PreView_Excel->hide();
  // A label's click is its own: the panel beneath does not take it as a click outside the labels.
  return true;
}

}  // namespace qn7::gui

#include "moc_total_analys_export.cpp"
