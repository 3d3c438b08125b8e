/*
 * Builds one fixed-size dialog with hidden panels stacked over its main area, and runs a scenario
 * calculation from the counts typed there. Counts() turns the count fields into numbers for the
 * estimate, the variant panels, the stock table, the split grid and the run. Calc_Click checks and
 * locks the counts, then calls RunScenario, whose callback updates ResultView and pumps events, so
 * CancelCalc_Click and closeEvent can set stopCalc_ while the run is still on the stack. The split
 * grid is edited through one floating box, txtEdit, which eventFilter steers and CommitEdit writes
 * back.
 */
#include "gui/economy/scenario_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "dialogs/economy/scenario_window_logic.h"
#include "economy/batch/scenario_chart.h"
#include "economy/measures/case_copies.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"

namespace qn7::gui {

namespace {

// The literals hold å, ä and ö as UTF-8, so they are decoded explicitly; fromStdString in the
// overload below reads UTF-8 as well.
QString ScenText(const char* text) { return QString::fromUtf8(text); }
QString ScenText(const std::string& text) { return QString::fromStdString(text); }

int ScenPx(double twips) { return LayoutPixels(twips); }

// Positions and sizes are given in twips and turned into pixels here. A size is raised to at least
// one pixel, so a width of 0 gives a 1 pixel strip; code that needs a truly empty bar calls resize
// directly, as Calc_Click does.
void ScenPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(ScenPx(left), ScenPx(top), std::max(1, ScenPx(width)), std::max(1, ScenPx(height)));
}

// The palette colour shows only because autoFillBackground is switched on; without it a child
// frame leaves its background unpainted and whatever lies beneath a panel shows through.
void ScenFill(QFrame* f, const QColor& colour) {
  f->setAutoFillBackground(true);
  QPalette p = f->palette();
  p.setColor(QPalette::Window, colour);
  f->setPalette(p);
}

// The window as designed, twips.
constexpr double kScenWidth = 14400;
constexpr double kScenHeight = 9600;
// Width of the two progress frames. Calc_Click also hands it to ScenarioProgressCells, so the
// cells are laid out for the same width the frames have.
constexpr double kScenPicture1Width = 6735;
// Vertical step between count rows. The PrimRoul buttons use the same step, which keeps each one
// beside its count field.
constexpr double kScenRow = 360;
constexpr const char* kScenWait = "You have to wait for the software";

// The window's Swedish captions with their English.
constexpr CaptionPair kScenarioEnglish[] = {
    {"Antal Klimatfiler", "Number of climate files"},
    {"Antal typer av byggnader", "Number of building types"},
    {"Antal åldersklasser", "Number of age classes"},
    {"Antal storleksklasser", "Number of size classes"},
    {"Antal fönsterstorlekar", "Number of window sizes"},
    {"Antal fasadytor", "Number of facade areas"},
    {"Antal uvärdesvariationer", "Number of U-value variations"},
    {"Antal internvärme", "Number of internal heat levels"},
    {"Antal Klimathållningssystem", "Number of climate systems"},
    {"Antal inomhustemperaturer", "Number of indoor temperatures"},
    {"Antal primärvärmesystem", "Number of heating systems"},
    {"Antal scenarioberäkningar", "Number of scenario runs"},
    {"Bostäder,Kontor, Industrifastigheter , m.m.", "Dwellings, offices, industry, etc."},
    {"Primärförändring", "Primary change"},
    {"Kvalitet 0", "Quality 0"},
    {"Kvalitet 1", "Quality 1"},
    {"Kvalitet 2 (fullständiga iterationer)", "Quality 2 (full iterations)"},
    {"Sätt ", "Set"},
    {"Del av byggnadsbestånd [0-1]", "Share of building stock [0-1]"},
    {"Förändring av parameter", "Change of parameter"},
    {"Standardvärde", "Standard value"},
    {"Fördelning av energi-generering", "Distribution of the energy generation"},
    {"Systemspec", "System"},
    {"ID-dels effekt andel", "Part's share of power"},
    {"ID-dels verkningsgrad", "Part's efficiency"},
    {"Byggnadsstocken", "The building stock"},
    {"Avbryt beräkning", "Cancel calculation"},
    {"Körning av ett scenario", "Running a scenario"},
    {"Väntar på avslutning av beräkningar", "Waiting for the calculations to end"},
};

}  // namespace

// Creates every panel up front and leaves the overlays hidden until a handler shows them. The
// signals are connected near the end, after the initial texts are set, so filling the fields sets
// off no handler on a half-built window.
Scenario::Scenario(QWidget* parent) : QDialog(parent) {
  // The same name is passed to OpenWindow in Loaded, so the two must stay equal for an open window
  // to be found again.
  setObjectName(kScenarioWindowName);
  // ShowModeless creates the window without keeping an owner for it, so the window has to delete
  // itself once a close is accepted.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ScenText("Scenario"));
  setFixedSize(ScenPx(kScenWidth), ScenPx(kScenHeight));

  // Count rows: 0 and 1 at the top left, 2..10 in a frame, 11 at the lower right.
  auto* frame = NamedControl(new QGroupBox(this), "Frame1");
  ScenPlace(frame, 120, 960, 7200, 9 * kScenRow + 600);
  for (int i = 0; i < kScenarioCountRows; ++i) {
    // Rows 2 to 10 are children of the frame, so their coordinates count from the frame's corner
    // and not from the window's.
    QWidget* owner = (i >= 2 && i <= 10) ? static_cast<QWidget*>(frame) : this;
    ParamvDesc[static_cast<std::size_t>(i)] =
        NamedControl(new QLabel(ScenText(kScenarioCountLabels[static_cast<std::size_t>(i)]), owner), "ParamvDesc", i);
    Paramv[static_cast<std::size_t>(i)] =
        NamedControl(new QLineEdit(ScenText(kScenarioCountInitial[static_cast<std::size_t>(i)]), owner), "Paramv", i);
    double top = 0, left = 120;
    if (i <= 1) {
      top = 120 + i * kScenRow;
    } else if (i <= 10) {
      // Row 2 lands at 480 and row 10 at 480 + 8 * 360 = 3360 inside the frame, whose height is 9
      // * 360 + 600 = 3840.
      top = 480 + (i - 2) * kScenRow;
    } else {
      left = 7800;
      top = 8160;
    }
    ScenPlace(ParamvDesc[static_cast<std::size_t>(i)], left, top, 2900, 300);
    ScenPlace(Paramv[static_cast<std::size_t>(i)], left + 3000, top, 900, 300);
  }
  EDITClim = NamedControl(new QPushButton(ScenText("EDIT"), this), "EDITClim");
  EDITBulid = NamedControl(new QPushButton(ScenText("EDIT"), this), "EDITBulid");
  ScenPlace(EDITClim, 4080, 120, 700, 300);
  ScenPlace(EDITBulid, 4080, 480, 700, 300);
  EDITBulid->setEnabled(false);
  auto* kinds = NamedControl(new QLabel(ScenText("Bostäder,Kontor, Industrifastigheter , m.m."), this), "Label1");
  ScenPlace(kinds, 4860, 480, 3300, 300);
  one = NamedControl(new QPushButton(ScenText("1"), frame), "one");
  ScenPlace(one, 4200, 120, 400, 300);
  for (int i = 0; i < 9; ++i) {
    PrimRoul[static_cast<std::size_t>(i)] = NamedControl(new QPushButton(ScenText("Primärförändring"), frame), "PrimRoul", i);
    // Button i belongs to count row i + 2 and shares its top: button 8 sits at 480 + 8 * 360 =
    // 3360, the same as row 10. PrimRoul_Click and Paramv_Change rely on this offset of 2.
    ScenPlace(PrimRoul[static_cast<std::size_t>(i)], 4200, 480 + i * kScenRow, 2100, 300);
  }
  const char* qualities[] = {"Kvalitet 0", "Kvalitet 1", "Kvalitet 2 (fullständiga iterationer)"};
  for (int k = 0; k < 3; ++k) {
    RealSimulation[static_cast<std::size_t>(k)] =
        NamedControl(new QRadioButton(ScenText(qualities[k]), this), "RealSimulation", k);
    ScenPlace(RealSimulation[static_cast<std::size_t>(k)], 8400, 120 + k * 300, 4200, 300);
  }
  RealSimulation[1]->setChecked(true);
  // The trailing space belongs to the caption: kScenarioEnglish pairs exactly this text with its
  // English.
  SetSize = NamedControl(new QPushButton(ScenText("Sätt "), this), "SetSize");
  ScenPlace(SetSize, 12900, 120, 1200, 300);
  // All three labels start as children of the window; number 0 is moved into ResultView further
  // down, while 1 and 2 stay in the main area and show the estimate.
  for (int k = 0; k < 3; ++k) ResText[static_cast<std::size_t>(k)] = NamedControl(new QLabel(ScenText("-"), this), "ResText", k);
  for (int k = 1; k <= 2; ++k) {
    ResText[static_cast<std::size_t>(k)]->setWordWrap(true);
    ScenPlace(ResText[static_cast<std::size_t>(k)], 7800, 1320 + (k - 1) * 1200, 6360, 1000);
  }
  Calc = NamedControl(new QPushButton(ScenText("Calc"), this), "Calc");
  Cancel = NamedControl(new QPushButton(TextByLanguage("Avbryt", "Cancel"), this), "Cancel");
  ScenPlace(Calc, 11900, 8760, 1000, 360);
  ScenPlace(Cancel, 13020, 8760, 1000, 360);

  // Variant panels: k columns of share above factor.
  for (int k = 1; k <= kScenarioMaxVariants; ++k) {
    auto* p = NamedControl(new QFrame(this), "PrimTrimPanel", k);
    p->setFrameShape(QFrame::Box);
    ScenFill(p, palette().color(QPalette::Window));
    // Only the size matters here. PrimRoul_Click centres the panel each time it opens, using the
    // width and height set now.
    ScenPlace(p, 0, 0, 9600, 3000);
    PrimTrimPanel[static_cast<std::size_t>(k)] = p;
    // The heading contains the number k, so it is put together in the chosen language here and not
    // looked up among the fixed caption pairs.
    const std::string head = IsEnglishLanguage()
                                 ? (k == 1 ? std::string("Primary change, 1 choice")
                                           : "Primary change, " + std::to_string(k) + " different choices")
                                 : (k == 1 ? std::string("Primär förändring 1 val")
                                           : "Primär förändring " + std::to_string(k) + " olika val");
    PrimTrimHead[static_cast<std::size_t>(k)] = NamedControl(new QLabel(ScenText(head), p), "PrimTrimHead", k);
    ScenPlace(PrimTrimHead[static_cast<std::size_t>(k)], 120, 120, 4200, 300);
    PrimTrimId[static_cast<std::size_t>(k)] = NamedControl(new QLabel(p), "PrimTrimId", k);
    ScenPlace(PrimTrimId[static_cast<std::size_t>(k)], 5400, 120, 4000, 300);
    // Panel 1 gets neither of these row labels. PrimTrim_Ok_Click looks them up by name and passes
    // an empty text when they are missing.
    if (k >= 2) {
      ScenPlace(NamedControl(new QLabel(ScenText("Del av byggnadsbestånd [0-1]"), p), "PartOfStockL", k), 120, 840,
                2700, 300);
      ScenPlace(NamedControl(new QLabel(ScenText("Förändring av parameter"), p), "TrimL", k), 120, 1320, 2700, 300);
    }
    for (int j = 1; j <= k; ++j) {
      // The fields of all variant panels share the flat arrays Part and Trim. ScenarioPanelField
      // turns panel k and column j into the index, and every access has to go through the same
      // mapping.
      const int m = ScenarioPanelField(k, j);
      Part[static_cast<std::size_t>(m)] = NamedControl(new QLineEdit(ScenText("Part"), p), "Part", m);
      Trim[static_cast<std::size_t>(m)] = NamedControl(new QLineEdit(ScenText("Trim"), p), "Trim", m);
      ScenPlace(Part[static_cast<std::size_t>(m)], 2900 + (j - 1) * 1300, 840, 1200, 300);
      ScenPlace(Trim[static_cast<std::size_t>(m)], 2900 + (j - 1) * 1300, 1320, 1200, 300);
    }
    StandardValue[static_cast<std::size_t>(k)] =
        NamedControl(new QPushButton(ScenText("Standardvärde"), p), "StandardValue", k);
    PrimTrim_Ok[static_cast<std::size_t>(k)] = NamedControl(new QPushButton(ScenText("OK"), p), "PrimTrim_Ok", k);
    PrimTrim_Cancel[static_cast<std::size_t>(k)] =
        NamedControl(new QPushButton(TextByLanguage("Avbryt", "Cancel"), p), "PrimTrim_Cancel", k);
    ScenPlace(StandardValue[static_cast<std::size_t>(k)], 120, 2400, 1900, 360);
    ScenPlace(PrimTrim_Ok[static_cast<std::size_t>(k)], 6600, 2400, 1200, 360);
    ScenPlace(PrimTrim_Cancel[static_cast<std::size_t>(k)], 7920, 2400, 1200, 360);
    // Hidden explicitly, because a child that is not hidden appears together with its parent when
    // the dialog is shown.
    p->hide();
  }

  // The energy-generation panel: 21 columns of four fields.
  PrimTrimPanelEG = NamedControl(new QFrame(this), "PrimTrimPanelEG");
  PrimTrimPanelEG->setFrameShape(QFrame::Box);
  ScenFill(PrimTrimPanelEG, palette().color(QPalette::Window));
  ScenPlace(PrimTrimPanelEG, 0, 0, kScenarioEgDesignWidth, 3000);
  ScenPlace(NamedControl(new QLabel(ScenText("Fördelning av energi-generering"), PrimTrimPanelEG), "EGHead"), 120, 120,
            5000, 300);
  const char* egLabels[] = {"Del av byggnadsbestånd [0-1]", "Systemspec", "ID-dels effekt andel",
                            "ID-dels verkningsgrad"};
  for (int r = 0; r < 4; ++r) {
    EGLabel[static_cast<std::size_t>(r)] = NamedControl(new QLabel(ScenText(egLabels[r]), PrimTrimPanelEG), "EGLabel", r);
    ScenPlace(EGLabel[static_cast<std::size_t>(r)], 120, 540 + r * 420, 2600, 300);
  }
  for (int i = 0; i < kScenarioEgColumns; ++i) {
    const auto u = static_cast<std::size_t>(i);
    EGPart[u] = NamedControl(new QLineEdit(ScenText("EGPart"), PrimTrimPanelEG), "EGPart", i);
    EGType[u] = NamedControl(new QComboBox(PrimTrimPanelEG), "EGType", i);
    // No entries are added to the list, so the system is typed in; PrimTrimEG_Ok_Click reads it
    // with currentText.
    EGType[u]->setEditable(true);
    EGTrim1[u] = NamedControl(new QLineEdit(ScenText("EGTrim"), PrimTrimPanelEG), "EGTrim1", i);
    EGTrim2[u] = NamedControl(new QLineEdit(ScenText("EGTrimP"), PrimTrimPanelEG), "EGTrim2", i);
    QWidget* fields[] = {EGPart[u], EGType[u], EGTrim1[u], EGTrim2[u]};
    // All columns are stacked at the first position for now. PrimRoul_Click spreads out the ones
    // the count asks for and hides the others.
    for (int r = 0; r < 4; ++r) ScenPlace(fields[r], kScenarioEgFirstColumn, 540 + r * 420, 900, 300);
  }
  // Slot 6 of StandardValue belongs to the energy-generation panel, and StandardValue_Click tells
  // the panels apart by this number. The variant panels must therefore keep to lower slots.
  StandardValue[6] = NamedControl(new QPushButton(ScenText("Standardvärde"), PrimTrimPanelEG), "StandardValue", 6);
  PrimTrimEG_Ok = NamedControl(new QPushButton(ScenText("OK"), PrimTrimPanelEG), "PrimTrimEG_Ok");
  PrimTrimEG_Cancel = NamedControl(new QPushButton(TextByLanguage("Avbryt", "Cancel"), PrimTrimPanelEG), "PrimTrimEG_Cancel");
  ScenPlace(StandardValue[6], 120, 2400, 1900, 360);
  ScenPlace(PrimTrimEG_Ok, 2760, 2400, 1200, 360);
  ScenPlace(PrimTrimEG_Cancel, 4080, 2400, 1200, 360);
  PrimTrimPanelEG->hide();

  // The building-stock panel.
  Stock = NamedControl(new QFrame(this), "Stock");
  Stock->setFrameShape(QFrame::Box);
  ScenFill(Stock, palette().color(QPalette::Window));
  ScenPlace(NamedControl(new QLabel(ScenText("Byggnadsstocken"), Stock), "StockHead"), 120, 120, 4000, 300);
  StockTable = NamedControl(new QTableWidget(Stock), "StockTable");
  // The table follows the counts and nothing keeps it: typing into it would be lost at Ok.
  StockTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Stock_Ok = NamedControl(new QPushButton(ScenText("OK"), Stock), "Stock_Ok");
  Stock_Cancel = NamedControl(new QPushButton(TextByLanguage("Avbryt", "Cancel"), Stock), "Stock_Cancel");
  Stock->hide();

  // The result panel.
  ResultView = NamedControl(new QFrame(this), "ResultView");
  ResultView->setFrameShape(QFrame::Box);
  ScenFill(ResultView, palette().color(QPalette::Window));
  const double rw = kScenWidth - 240;
  const double rh = kScenHeight - 240;
  ScenPlace(ResultView, 120, 120, rw, rh);
  CancelCalc = NamedControl(new QPushButton(ScenText("Avbryt beräkning"), ResultView), "CancelCalc");
  ScenPlace(CancelCalc, 120, 120, 2400, 360);
  ScenPlace(NamedControl(new QLabel(ScenText("Körning av ett scenario"), ResultView), "Label2"), 2760, 120, 4000, 360);
  ResText[0]->setParent(ResultView);
  ResText[0]->setWordWrap(true);
  ScenPlace(ResText[0], 120, 600, rw - 240, 720);
  for (int k = 0; k < 2; ++k) {
    Picture1[static_cast<std::size_t>(k)] = NamedControl(new QFrame(ResultView), "Picture1", k);
    Picture1[static_cast<std::size_t>(k)]->setFrameShape(QFrame::Box);
    MYl[static_cast<std::size_t>(k)] = NamedControl(new QFrame(Picture1[static_cast<std::size_t>(k)]), "MYl", k);
    ScenFill(MYl[static_cast<std::size_t>(k)], QColor(0, 0, 128));
  }
  ScenPlace(Picture1[0], 120, 1440, kScenPicture1Width, 240);
  ScenPlace(Picture1[1], 120, 1800, kScenPicture1Width, 900);
  ScenPlace(MYl[0], 0, 0, 0, 240);
  // The overall bar takes the bottom strip of its frame: 720 + 180 = 900, the frame's height. The
  // climate and building cells lie above it, ending at 360 + 240 = 600.
  ScenPlace(MYl[1], 0, 720, 0, 180);
  // Index 0 is created but stays hidden; the cells used during a run count from 1, matching the
  // numbers in the progress reports.
  for (int i = 0; i <= kScenarioMaxCells; ++i) {
    auto* c = NamedControl(new QFrame(Picture1[1]), "ClimateTypeShow", i);
    auto* b = NamedControl(new QFrame(Picture1[1]), "BuildingTypeShow", i);
    ClimateTypeShow[static_cast<std::size_t>(i)] = c;
    BuildingTypeShow[static_cast<std::size_t>(i)] = b;
    if (i == 0) {
      ScenFill(c, QColor(255, 0, 0));
      ScenFill(b, QColor(255, 0, 0));
      ScenPlace(c, 120, 60, 200, 240);
      ScenPlace(b, 120, 360, 200, 240);
      c->hide();
      b->hide();
    } else {
      c->hide();
      b->hide();
    }
  }
  Staple = NamedControl(new CanvasWidget(ResultView), "Staple");
  ScenPlace(Staple, 120, 2820, rw / 2 - 180, rh - 2940);
  ResList = NamedControl(new QListWidget(ResultView), "ResList");
  ScenPlace(ResList, rw / 2 + 60, 2820, rw / 2 - 180, rh - 2940);
  ResultView->hide();
  besked = NamedControl(new QFrame(this), "besked");
  besked->setFrameShape(QFrame::Box);
  ScenFill(besked, palette().color(QPalette::Window));
  ScenPlace(besked, 4200, 4200, 6000, 900);
  ScenPlace(NamedControl(new QLabel(ScenText("Väntar på avslutning av beräkningar"), besked), "Label3"), 240, 240, 5500,
            400);
  besked->hide();

  // The type-building split panel.
  TypicalBuilding_Split = NamedControl(new QFrame(this), "TypicalBuilding_Split");
  ScenFill(TypicalBuilding_Split, palette().color(QPalette::Window));
  ReDraw_1 = NamedControl(new QPushButton(TextByLanguage("Rita om", "Redraw"), TypicalBuilding_Split), "ReDraw_1");
  Hide_1 = NamedControl(new QPushButton(TextByLanguage("Dölj", "Hide"), TypicalBuilding_Split), "Hide_1");
  ScenPlace(ReDraw_1, 120, 120, 1095, 255);
  ScenPlace(Hide_1, 1320, 120, 615, 255);
  SplitCaption = NamedControl(new QLabel(ScenText("Körning av ett scenario"), TypicalBuilding_Split), "Label4");
  ScenPlace(SplitCaption, 2160, 240, 12000, 495);
  Grid = NamedControl(new QTableWidget(TypicalBuilding_Split), "Grid");
  // Cell editing goes through txtEdit, so the table's own editor must not open beside it.
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  // The table itself receives the keys and the focus, while mouse presses go to its viewport.
  // eventFilter needs both, hence two installations.
  Grid->installEventFilter(this);
  Grid->viewport()->installEventFilter(this);
  txtEdit = NamedControl(new QLineEdit(TypicalBuilding_Split), "txtEdit");
  ScenPlace(txtEdit, 7200, 5400, 855, 285);
  txtEdit->installEventFilter(this);
  txtEdit->hide();
  TypicalBuilding_Split->hide();

  // Each handler that can throw is wrapped in RunReported, so an exception does not travel through
  // Qt's event dispatch. The lambdas capture the index by value because the loop variable is gone
  // when they run.
  for (int i = 0; i < kScenarioCountRows; ++i)
    connect(Paramv[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i] { RunReported([this, i] { Paramv_Change(i); }); });
  connect(one, &QPushButton::clicked, this, [this] { RunReported([this] { one_Click(); }); });
  for (int i = 0; i < 9; ++i)
    connect(PrimRoul[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { RunReported([this, i] { PrimRoul_Click(i); }); });
  for (int k = 1; k <= kScenarioMaxVariants; ++k) {
    connect(PrimTrim_Ok[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { RunReported([this, k] { PrimTrim_Ok_Click(k); }); });
    connect(PrimTrim_Cancel[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { PrimTrimPanel[static_cast<std::size_t>(k)]->hide(); });
  }
  for (int k = 1; k <= 6; ++k)
    connect(StandardValue[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { RunReported([this, k] { StandardValue_Click(k); }); });
  connect(PrimTrimEG_Ok, &QPushButton::clicked, this, [this] { RunReported([this] { PrimTrimEG_Ok_Click(); }); });
  connect(PrimTrimEG_Cancel, &QPushButton::clicked, PrimTrimPanelEG, &QWidget::hide);
  connect(SetSize, &QPushButton::clicked, this, [this] { RunReported([this] { SetSize_Click(); }); });
  connect(Stock_Ok, &QPushButton::clicked, Stock, &QWidget::hide);
  connect(Stock_Cancel, &QPushButton::clicked, Stock, &QWidget::hide);
  connect(Calc, &QPushButton::clicked, this, [this] { RunReported([this] { Calc_Click(); }); });
  connect(CancelCalc, &QPushButton::clicked, this, [this] { RunReported([this] { CancelCalc_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  connect(EDITClim, &QPushButton::clicked, this, [this] { RunReported([this] { ReDraw_1_Click(); }); });
  connect(ReDraw_1, &QPushButton::clicked, this, [this] { RunReported([this] { ReDraw_1_Click(); }); });
  connect(Hide_1, &QPushButton::clicked, TypicalBuilding_Split, &QWidget::hide);
  // clickOutsideCells_ was set by eventFilter at the mouse press, which comes before the double
  // click. Code 32 sets this apart from a typed start, since eventFilter passes on only codes 33
  // to 126.
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] {
    if (!clickOutsideCells_) RunReported([this] { StartCellEdit(32); });
  });
  connect(Grid, &QTableWidget::currentCellChanged, this, [this] {
    if (!rowMoveActive_) CommitEdit();
  });

  // Form_Load: the timing run, the time per calculation, empty bars, the variant buttons, the estimate.
  test_ = new QTimer(this);
  // The single shot lets the window appear first; Test_Timer then does its timing run about 100 ms
  // after the event loop takes over.
  test_->setSingleShot(true);
  test_->setInterval(100);
  connect(test_, &QTimer::timeout, this, [this] { RunReported([this] { Test_Timer(); }); });
  test_->start();
  secPerCalc_ = 0.15f;
  // The initial texts were set before the signals were connected, so the change handler is called
  // by hand to give each PrimRoul button its visibility and to fill the estimate.
  for (int i = 2; i <= 10; ++i) Paramv_Change(i);
  Paramv_Change(0);
  // Runs after all controls exist, because it works on the captions already present under this
  // window.
  ShowCaptionsInEnglish(this, kScenarioEnglish);
  RegisterWindow(this);
}

Scenario::~Scenario() = default;

Scenario* Scenario::Loaded() { return OpenWindow<Scenario>(kScenarioWindowName); }

// Keeps to one window: an open one is brought to the front with its typed counts intact, and a new
// one is made only when Loaded finds none.
Scenario* Scenario::ShowModeless() {
  if (Scenario* open = Loaded()) {
    ShowInFront(open);
    return open;
  }
  auto* w = new Scenario;
  w->show();
  return w;
}

// Position i in the result is count row i. Row 0 counts the climates and row 1 the building types;
// rows 2 to 10 belong to the variant buttons. The fields are read afresh on each call, so callers
// that need steady numbers keep the returned array.
std::array<double, kScenarioCountRows> Scenario::Counts() const {
  std::array<std::string, kScenarioCountRows> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = Paramv[i]->text().toStdString();
  return ScenarioCountsOf(texts);
}

// Runs on every change of text, so ScenarioCountsOf also gets empty and half-typed fields. Both
// estimate texts are renewed for any index. Only rows 2 to 10 have a button: a change in row 4
// shows or hides PrimRoul[2], while calls with 0 or 11 merely refresh the texts.
void Scenario::Paramv_Change(int index) {
  const auto counts = Counts();
  const ScenarioEstimate e = ScenarioEstimateTexts(counts);
  ResText[1]->setText(ScenText(e.perBuilding));
  ResText[2]->setText(ScenText(e.whole));
  if (index >= 2 && index <= 10)
    PrimRoul[static_cast<std::size_t>(index - 2)]->setVisible(
        ScenarioVariantButtonVisible(counts[static_cast<std::size_t>(index)]));
}

// Each field whose text really changes emits textChanged, so Paramv_Change updates the estimate
// and the buttons without a call from here.
void Scenario::one_Click() {
  for (int i = 2; i <= 10; ++i) Paramv[static_cast<std::size_t>(i)]->setText(ScenText("1"));
}

void Scenario::PrimRoul_Click(int index) {
  // Remembered for PrimTrim_Ok_Click, which stores the panel's fields under this row. It has to be
  // set before a panel opens.
  primTrimRow_ = index + 2;
  const double n = Counts()[static_cast<std::size_t>(primTrimRow_)];
  // Button 8 stands for row 10, the one row edited in the energy-generation panel; the other rows
  // use the variant panel that fits their count.
  if (index == 8) {
    const ScenarioEgLayout l = ScenarioEgPanelLayout(n, kScenWidth);
    const double h = 3000;
    ScenPlace(PrimTrimPanelEG, l.panelLeft, (kScenHeight - h) / 2, l.panelWidth, h);
    for (int i = 0; i < kScenarioEgColumns; ++i) {
      const auto u = static_cast<std::size_t>(i);
      // columnLeft holds one position for each visible column. With 3 entries, columns 0 to 2 are
      // placed and shown and the remaining ones are hidden.
      const bool shown = u < l.columnLeft.size();
      QWidget* fields[] = {EGPart[u], EGType[u], EGTrim1[u], EGTrim2[u]};
      for (int r = 0; r < 4; ++r) {
        fields[r]->setVisible(shown);
        if (shown) ScenPlace(fields[r], l.columnLeft[u], 540 + r * 420, l.fieldWidth, 300);
      }
      // A column stored before shows what its Ok kept.
      const AppState::ScenarioEgPart& kept = appState().PrimTrimEGData[u];
      if (shown && kept.stored) {
        EGPart[u]->setText(ScenText(ScenarioPanelText(kept.share)));
        EGType[u]->setEditText(ScenText(kept.system));
        EGTrim1[u]->setText(ScenText(ScenarioPanelText(kept.powerShare)));
        EGTrim2[u]->setText(ScenText(ScenarioPanelText(kept.efficiency)));
      }
    }
    // PrimTrimEG_Ok_Click reads this many columns, so hidden fields with old texts are left out.
    // The layout must give no more columns than the kScenarioEgColumns fields that exist.
    egColumns_ = static_cast<int>(l.columnLeft.size());
    PrimTrimPanelEG->show();
    PrimTrimPanelEG->raise();
    return;
  }
  const ScenarioPanelOpening o = ScenarioPanelFor(n);
  // The panel is optional: for some counts ScenarioPanelFor may name none, and then at most the
  // wait message below appears.
  if (o.panel && *o.panel >= 1) {
    const int k = *o.panel;
    QFrame* p = PrimTrimPanel[static_cast<std::size_t>(k)];
    // Panels are shared between the rows, so the caption of the row being edited is copied in at
    // each opening.
    PrimTrimId[static_cast<std::size_t>(k)]->setText(ParamvDesc[static_cast<std::size_t>(primTrimRow_)]->text());
    p->move((width() - p->width()) / 2, (height() - p->height()) / 2);
    p->show();
    p->raise();
  }
  // Fills the fields with what is stored for this row, element 0 being the share and element 1 the
  // factor. ScenarioPanelFor must name a panel whenever it sets fill, since k is taken from it.
  if (o.fill) {
    const int k = *o.panel;
    const ScenarioVariantTable& t = PrimTrimData();
    for (int j = 1; j <= k; ++j) {
      const auto m = static_cast<std::size_t>(ScenarioPanelField(k, j));
      const auto& v = t[static_cast<std::size_t>(primTrimRow_)][static_cast<std::size_t>(j)];
      Part[m]->setText(ScenText(ScenarioPanelText(v[0])));
      Trim[m]->setText(ScenText(ScenarioPanelText(v[1])));
    }
  }
  if (o.waitMessage) MsgBox(kScenWait, vbOKOnly);
}

// Hands the texts to StoreScenarioPanel, which either stores them or returns a refusal. On a
// refusal the panel stays open with the offending field selected, so nothing typed is lost.
void Scenario::PrimTrim_Ok_Click(int k) {
  std::vector<std::string> parts(Part.size()), trims(Trim.size());
  // The fields of every panel are collected, because StoreScenarioPanel receives k and the flat
  // arrays together. Every slot of Part and Trim must therefore hold a field made in the
  // constructor.
  for (std::size_t m = 0; m < Part.size(); ++m) {
    parts[m] = Part[m]->text().toStdString();
    trims[m] = Trim[m]->text().toStdString();
  }
  QFrame* panel = PrimTrimPanel[static_cast<std::size_t>(k)];
  // Searches inside this panel only, since the other panels have labels of the same name. The
  // texts go along so that a refusal can name the field.
  const auto label = [panel](const char* name) {
    const QLabel* l = panel->findChild<QLabel*>(QString::fromLatin1(name));
    return l != nullptr ? l->text().toStdString() : std::string();
  };
  if (const auto refused = StoreScenarioPanel(k, primTrimRow_, parts, trims, label("PartOfStockL"), label("TrimL"))) {
    MsgBox(refused->message, vbOKOnly | vbExclamation);
    QLineEdit* box = (refused->trim ? Trim : Part)[static_cast<std::size_t>(refused->field)];
    box->setFocus();
    box->selectAll();
    return;
  }
  panel->hide();
}

void Scenario::PrimTrimEG_Ok_Click() {
  std::vector<std::string> shares, systems, powers, efficiencies;
  for (int i = 0; i < egColumns_; ++i) {
    const auto u = static_cast<std::size_t>(i);
    shares.push_back(EGPart[u]->text().toStdString());
    systems.push_back(EGType[u]->currentText().toStdString());
    powers.push_back(EGTrim1[u]->text().toStdString());
    efficiencies.push_back(EGTrim2[u]->text().toStdString());
  }
  // Row 1, the system, is left out: the names cover the rows typed as numbers, 0, 2 and 3.
  const std::array<std::string, 3> names = {EGLabel[0]->text().toStdString(), EGLabel[2]->text().toStdString(),
                                            EGLabel[3]->text().toStdString()};
  if (const auto refused = StoreScenarioEgPanel(egColumns_, shares, systems, powers, efficiencies, names)) {
    MsgBox(refused->message, vbOKOnly | vbExclamation);
    const auto u = static_cast<std::size_t>(refused->column);
    // The refusal's row uses the numbering of EGLabel. Row 0 is the share, row 2 the power share,
    // and anything else is taken as row 3, the efficiency.
    QLineEdit* box = refused->row == 0 ? EGPart[u] : refused->row == 2 ? EGTrim1[u] : EGTrim2[u];
    box->setFocus();
    box->selectAll();
    return;
  }
  PrimTrimPanelEG->hide();
}

// Puts standard values into the panel's fields without storing them; they are kept only when OK is
// pressed, and Cancel leaves the stored ones alone. The index is the number of the panel.
void Scenario::StandardValue_Click(int index) {
  if (index == 6) {
    MsgBox(kScenWait, vbOKOnly);
    return;
  }
  const auto values = ScenarioStandardValues(index);
  for (std::size_t j = 0; j < values.size(); ++j) {
    // Columns count from 1 and the list from 0, so values[0] goes to column 1 of the panel.
    const auto m = static_cast<std::size_t>(ScenarioPanelField(index, static_cast<int>(j) + 1));
    Part[m]->setText(ScenText(ScenarioStandardText(values[j][0])));
    Trim[m]->setText(ScenText(ScenarioStandardText(values[j][1])));
  }
}

void Scenario::SetSize_Click() {
  ScenPlace(Stock, 120, 120, kScenWidth - 240, kScenHeight - 240);
  ScenPlace(StockTable, 120, 540, kScenWidth - 480, kScenHeight - 1380);
  ScenPlace(Stock_Ok, kScenWidth - 2880, kScenHeight - 720, 1200, 360);
  ScenPlace(Stock_Cancel, kScenWidth - 1560, kScenHeight - 720, 1200, 360);
  const auto counts = Counts();
  // The table is rebuilt from the first two counts at every opening, so it follows changes made
  // since the last time.
  const auto table = ScenarioStockTable(counts[0], counts[1]);
  StockTable->clear();
  StockTable->setRowCount(static_cast<int>(table.size()));
  // The first row decides the number of columns, so all rows should be equally long. An empty
  // table is tested first because it has no row 0 to ask.
  StockTable->setColumnCount(table.empty() ? 0 : static_cast<int>(table[0].size()));
  for (std::size_t r = 0; r < table.size(); ++r)
    for (std::size_t c = 0; c < table[r].size(); ++c)
      StockTable->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(ScenText(table[r][c])));
  Stock->show();
  Stock->raise();
}

// The fields become read-only and not disabled, which keeps the counts readable and selectable
// during a run.
void Scenario::LockCounts(bool locked) {
  Calc->setEnabled(!locked);
  for (QLineEdit* p : Paramv) p->setReadOnly(locked);
}

// Checks the counts, resets the result panel and then runs the scenario inside this call. The
// function returns only when the run has ended, while PumpEvents in the callback keeps the window
// responsive. The flags, the locked fields and the cursor must be put back on both the normal and
// the throwing path.
void Scenario::Calc_Click() {
  // Events are handled during a run, so a second call can arrive while the first is still on the
  // stack; it must not reset the state in use.
  if (running_) return;
  std::array<std::string, kScenarioCountRows> texts, labels;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i] = Paramv[i]->text().toStdString();
    labels[i] = ParamvDesc[i]->text().toStdString();
  }
  // The raw texts are checked before the converted counts are used, so a field that cannot be
  // accepted is named and selected instead of silently becoming some number.
  if (const auto refused = CheckScenarioCountFields(texts, labels)) {
    MsgBox(refused->message, vbOKOnly | vbExclamation);
    Paramv[static_cast<std::size_t>(refused->index)]->setFocus();
    Paramv[static_cast<std::size_t>(refused->index)]->selectAll();
    return;
  }
  const auto counts = Counts();
  // Zero means the counts are accepted; any other value is the number of the message in the
  // language texts.
  if (const Integer why = ScenarioRefusal(counts); why != 0) {
    MsgBox(popt().Language().Strings(why), vbOKOnly | vbExclamation);
    return;
  }
  ResultView->show();
  ResultView->raise();
  calculations_.clear();
  Staple->canvas().Cls();
  ResList->clear();
  // Lets the emptied result panel be painted before the long work begins.
  PumpEvents();
  Paramv_Change(11);
  secPerCalc_ = 0.15f;
  total_ = ScenarioCalculations(counts);
  pairTotal_ = ScenarioPairCalculations(counts);
  for (int row = 0; row < 2; ++row) {
    const int n = static_cast<int>(counts[static_cast<std::size_t>(row)]);
    // Row 0 gives the climate cells and row 1 the building cells. The list counts from 0 and the
    // frames from 1, so frame i takes cells[i - 1]; frames beyond the list are hidden, which also
    // clears away those of an earlier, larger run.
    const auto cells = ScenarioProgressCells(kScenPicture1Width, 120, n);
    auto& show = row == 0 ? ClimateTypeShow : BuildingTypeShow;
    for (int i = 1; i <= kScenarioMaxCells; ++i) {
      QFrame* f = show[static_cast<std::size_t>(i)];
      if (static_cast<std::size_t>(i) <= cells.size()) {
        ScenPlace(f, cells[static_cast<std::size_t>(i - 1)].left, row == 0 ? 60 : 360, cells[static_cast<std::size_t>(i - 1)].width, 240);
        ScenFill(f, palette().color(QPalette::Window));
        f->show();
      } else {
        f->hide();
      }
    }
  }
  MYl[0]->resize(0, MYl[0]->height());
  MYl[1]->resize(0, MYl[1]->height());
  // Must be cleared before RunScenario gets its address, because the previous run left it set.
  stopCalc_ = false;
  running_ = true;
  LockCounts(true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto started = std::chrono::steady_clock::now();
  ScenarioPlan plan;
  // The run works on this copy of the counts, taken before the fields were locked.
  plan.counts = counts;
  // The button number is the quality. Quality 1 is the fallback when neither 0 nor 2 is checked.
  plan.quality = RealSimulation[0]->isChecked() ? 0 : RealSimulation[2]->isChecked() ? 2 : 1;
  plan.folder = settingsStartupState().Ps_TempFolder;
  ScenarioRunResult r;
  try {
    // This callback touches widgets and pumps events, so RunScenario has to call it on the
    // window's own thread. At BuildingStart the report must carry the list of finished
    // calculations, which is read here.
    r = RunScenario(plan, &stopCalc_, [this, started](const ScenarioProgress& p) {
      if (p.stage == ScenarioStage::BuildingStart) {
        const double elapsed = std::floor(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        const double j = static_cast<double>(p.done->size());
        // Elapsed time is cut to whole seconds: 7.8 s after 2 calculations gives 7 / 2 = 3.5 s
        // each. A quotient under 0.001, as in the first second when elapsed is 0, gives 10 s
        // instead. Before the first calculation is done, the starting 0.15 stays.
        if (j > 0 && elapsed / j >= 0.001) secPerCalc_ = static_cast<Single>(elapsed / j);
        else if (j > 0) secPerCalc_ = 10.0f;
        ResText[0]->setText(ScenText(ScenarioProgressText(j, total_, secPerCalc_, elapsed)));
      }
      ShowProgress(p);
      // A pending request to stop is carried out from within the run. The flag is cleared first,
      // so one request cancels one run.
      if (stopAtNext_) {
        stopAtNext_ = false;
        CancelCalc_Click();
      }
      // Gives clicks on the cancel button and attempts to close the window a chance to be handled
      // between reports.
      PumpEvents();
    });
  } catch (...) {
    // Left at true, running_ would make Calc_Click return at once and closeEvent refuse every
    // close, so it is reset before the exception goes on to RunReported.
    running_ = false;
    LockCounts(false);
    QApplication::restoreOverrideCursor();
    besked->hide();
    throw;
  }
  running_ = false;
  LockCounts(false);
  QApplication::restoreOverrideCursor();
  besked->hide();
  const double elapsed =
      std::floor(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  // A stopped run gets neither the closing text nor the beep; its panel was usually hidden by the
  // cancel already.
  if (!r.stopped) {
    ResText[0]->setText(ScenText(ScenarioEndText(static_cast<double>(calculations_.size()), elapsed)));
    QApplication::beep();
  }
  // With no run left to wait for, this makes CancelCalc_Click simply hide the result panel without
  // raising the waiting notice.
  stopCalc_ = true;
  emit RunFinished(r.stopped);
}

// Colours the cells by stage, background for waiting, grey for under way and red for done, and
// then adds whatever calculations have finished since the last report.
void Scenario::ShowProgress(const ScenarioProgress& p) {
  const QColor grey(192, 192, 192);
  if (p.stage == ScenarioStage::ClimateStart) {
    // The building types are gone through again for each climate, so their cells return to the
    // background colour.
    for (int b = 1; b <= kScenarioMaxCells; ++b) ScenFill(BuildingTypeShow[static_cast<std::size_t>(b)], palette().color(QPalette::Window));
    // Numbers above kScenarioMaxCells have no cell; the run goes on and just these markings are
    // skipped.
    if (p.climate <= kScenarioMaxCells) ScenFill(ClimateTypeShow[static_cast<std::size_t>(p.climate)], grey);
  } else if (p.stage == ScenarioStage::BuildingStart) {
    if (p.building <= kScenarioMaxCells) ScenFill(BuildingTypeShow[static_cast<std::size_t>(p.building)], grey);
  } else if (p.stage == ScenarioStage::BuildingEnd) {
    if (p.building <= kScenarioMaxCells) ScenFill(BuildingTypeShow[static_cast<std::size_t>(p.building)], QColor(255, 0, 0));
  } else if (p.stage == ScenarioStage::ClimateEnd) {
    if (p.climate <= kScenarioMaxCells) ScenFill(ClimateTypeShow[static_cast<std::size_t>(p.climate)], QColor(255, 0, 0));
  }
  if (p.done != nullptr && p.done->size() != calculations_.size()) {
    // Adds only the new lines: with 3 calculations known and 5 reported, entries 3 and 4 are
    // appended. It must come before calculations_ is replaced, since its old size is the starting
    // point.
    for (std::size_t i = calculations_.size(); i < p.done->size(); ++i) ResList->addItem(ScenText((*p.done)[i].line));
    calculations_ = *p.done;
    DrawScenarioChart(Staple->canvas(), total_, calculations_);
    Staple->update();
    const double full = Picture1[0]->width();
    // Overall bar: 3 of 12 calculations fill a quarter of the width. The lower limit of 1.0
    // prevents a division by zero.
    MYl[1]->resize(static_cast<int>(full * static_cast<double>(calculations_.size()) / std::max(1.0, total_)),
                   MYl[1]->height());
    // Counts back from the newest calculation for as long as it belongs to the current climate and
    // building, which works because the results of one pair lie next to each other. With 2 such
    // results and pairTotal_ at 8 the upper bar reaches a quarter.
    std::size_t kp = 0;
    for (auto it = calculations_.rbegin();
         it != calculations_.rend() && it->climate == p.climate && it->building == p.building; ++it)
      ++kp;
    MYl[0]->resize(static_cast<int>(full * static_cast<double>(kp) / std::max(1.0, pairTotal_)), MYl[0]->height());
  }
}

// Serves two situations. During a run it raises the waiting notice and asks the run to stop;
// Calc_Click hides the notice once RunScenario has returned. After a finished run stopCalc_ is
// already set, so the button merely closes the result panel.
void Scenario::CancelCalc_Click() {
  if (!stopCalc_.load()) {
    besked->show();
    besked->raise();
  }
  stopCalc_ = true;
  ResultView->hide();
}

// Skipped when the side runner is not set up or a scenario is running. The timer fires once, so a
// skipped timing is not repeated and TimingDone is not emitted.
void Scenario::Test_Timer() {
  // Timed on a copy of the open project, which stays as it was.
  if (!sideRunner().MakeCopy || !sideRunner().Run || running_) return;
  std::unique_ptr<SideRunCopy> copy = CopyCurrentCase();
  {
    // While the scope lives, appState() refers to the copy's context, so both settings land in the
    // copy. The braces end it before the run starts.
    const ContextScope scope(copy->Context());
    appState().ScenarioRunning = true;
    appState().CurrentOperation = "Senario 2";
  }
  const auto t0 = std::chrono::steady_clock::now();
  SideRunCopy* one[] = {copy.get()};
  sideRunner().Run(one, 1);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // A time under a millisecond is too short to build on, so the default of 0.15 s is used instead.
  secPerCalc_ = s >= 0.001 ? static_cast<Single>(s) : 0.15f;
  Paramv_Change(0);
  emit TimingDone();
}

// Serves both the Redraw button and EDITClim. It lays the grid out anew from the first two counts,
// so it can be repeated after they change.
void Scenario::ReDraw_1_Click() {
  ScenPlace(TypicalBuilding_Split, 0, 0, kScenWidth, kScenHeight);
  const auto counts = Counts();
  const ScenarioGridLayout g = ScenarioGridFor(kScenWidth, kScenHeight, counts[0], counts[1]);
  ScenPlace(Grid, g.left, g.top, g.width, g.height);
  Grid->setColumnCount(g.columns);
  Grid->setRowCount(g.rows);
  for (int c = 0; c < g.columns; ++c) Grid->setColumnWidth(c, ScenPx(g.columnWidth));
  for (int r = 0; r < g.rows; ++r) Grid->setRowHeight(r, ScenPx(g.rowHeight));
  TypicalBuilding_Split->show();
  TypicalBuilding_Split->raise();
}

// Numbers the first column and the first row of the grid from 1, which makes row 0 and column 0
// headings; the corner cell is left alone. The table takes ownership of the new items and deletes
// those they replace.
void Scenario::Form_Click() {
  txtEdit->setFont(Grid->font());
  // Rows may not become lower than the edit box, so the box fits over a cell. eventFilter also
  // passes this minimum on when it judges where a click fell.
  Grid->verticalHeader()->setMinimumSectionSize(txtEdit->height());
  if (Grid->columnCount() > 0) Grid->setColumnWidth(0, Grid->columnWidth(0) / 2);
  for (int r = 1; r < Grid->rowCount(); ++r) {
    auto* item = new QTableWidgetItem(QString::number(r));
    item->setTextAlignment(Qt::AlignCenter);
    Grid->setItem(r, 0, item);
  }
  for (int c = 1; c < Grid->columnCount(); ++c) {
    auto* item = new QTableWidgetItem(QString::number(c));
    item->setTextAlignment(Qt::AlignCenter);
    Grid->setItem(0, c, item);
  }
  txtEdit->clear();
  rowMoveActive_ = false;
  CommitEdit();
}

// Opens txtEdit exactly over the current cell. ScenarioStartCellEdit decides from the key and the
// cell's text what the box starts with and which part is selected.
void Scenario::StartCellEdit(int key) {
  const int r = Grid->currentRow();
  const int c = Grid->currentColumn();
  // The table reports -1 when it has no current cell, and then there is nothing to edit.
  if (r < 0 || c < 0) return;
  QTableWidgetItem* item = Grid->item(r, c);
  const ScenarioCellEdit e = ScenarioStartCellEdit(key, item ? item->text().toStdString() : std::string());
  txtEdit->setText(ScenText(e.text));
  // The selection is limited to the length of the text, since the requested length may exceed it.
  txtEdit->setSelection(e.selectionStart, std::min<int>(e.selectionLength, static_cast<int>(e.text.size())));
  if (e.selectionLength == 0) txtEdit->setCursorPosition(e.selectionStart);
  // An empty cell has no item, but visualItemRect needs one to find the cell's rectangle.
  if (item == nullptr) {
    item = new QTableWidgetItem;
    Grid->setItem(r, c, item);
  }
  const QRect cell = Grid->visualItemRect(item);
  // The rectangle is relative to the table's viewport while the box is a child of the split panel,
  // so the corner is converted; otherwise the box would be off by the table's position.
  const QPoint at = Grid->viewport()->mapTo(TypicalBuilding_Split, cell.topLeft());
  txtEdit->setGeometry(at.x(), at.y(), cell.width(), cell.height());
  txtEdit->show();
  txtEdit->raise();
  txtEdit->setFocus();
}

void Scenario::ShowCellDebugText() {
  const QTableWidgetItem* item = Grid->currentItem();
  MsgBox(ScenarioCellDebugText(Grid->currentColumn(), Grid->currentRow(),
                               item != nullptr ? item->text().toStdString() : std::string()),
         vbOKOnly);
}

// Writes the box into the current cell and hides it. It is reached from several events for the
// same edit, and the visibility test makes the later calls harmless. A refused text is dropped
// here and the cell keeps its old content.
void Scenario::CommitEdit() {
  if (!txtEdit->isVisible()) return;
  const int r = Grid->currentRow();
  const int c = Grid->currentColumn();
  if (const auto refused = ScenarioCellRefusal(txtEdit->text().toStdString(), SplitCaption->text().toStdString())) {
    // Hidden first: the message takes the focus, which would commit the box once more.
    txtEdit->hide();
    MsgBox(*refused, vbOKOnly | vbExclamation);
    return;
  }
  if (r >= 0 && c >= 0) {
    if (Grid->item(r, c) == nullptr) Grid->setItem(r, c, new QTableWidgetItem);
    Grid->item(r, c)->setText(txtEdit->text());
  }
  txtEdit->hide();
}

// Handles keys and focus for the grid and its edit box. Returning true swallows the event;
// whatever falls through goes on to the control as usual.
bool Scenario::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Grid && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_D && (k->modifiers() & Qt::ControlModifier)) {
      ShowCellDebugText();
      return true;
    }
    const QString t = k->text();
    // Visible ASCII characters start an edit with that character: typing 5 passes code 53. Space,
    // control codes and keys without text stay with the table, so its navigation still works.
    if (!t.isEmpty() && t[0].unicode() > 32 && t[0].unicode() < 127) {
      StartCellEdit(t[0].unicode());
      return true;
    }
  }
  // Focus returning to the grid ends an edit. At a mouse press this comes before the current cell
  // changes, so the text lands in the cell it was typed for.
  if (watched == Grid && event->type() == QEvent::FocusIn && !rowMoveActive_) CommitEdit();
  if (watched == Grid->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(event);
    std::vector<double> widths;
    for (int c = 0; c < Grid->columnCount(); ++c)
      if (!Grid->isColumnHidden(c)) widths.push_back(Grid->columnWidth(c));
    const QPoint p = m->position().toPoint();
    // The verdict is only noted, for the double-click handler; the press itself is passed on so
    // the table can select the cell.
    clickOutsideCells_ = ScenarioClickOutsideCells(p.x(), p.y(), Grid->verticalHeader()->minimumSectionSize(),
                                                   Grid->rowCount(), Grid->rowCount() > 0 ? Grid->rowHeight(0) : 0,
                                                   widths, Grid->columnCount() > 0 ? Grid->columnWidth(0) : 0);
  }
  if (watched == txtEdit && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    switch (k->key()) {
      case Qt::Key_Escape:
        // Hidden before the grid takes the focus: CommitEdit then finds no visible box, and the
        // typed text is discarded.
        txtEdit->hide();
        Grid->setFocus();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A text that is no number keeps the box open over its cell.
        if (const auto refused =
                ScenarioCellRefusal(txtEdit->text().toStdString(), SplitCaption->text().toStdString())) {
          MsgBox(*refused, vbOKOnly | vbExclamation);
          txtEdit->setFocus();
          return true;
        }
        // Taking the focus normally commits through the FocusIn branch above. The direct call
        // covers the case where no such event arrives, and does nothing otherwise.
        Grid->setFocus();
        CommitEdit();
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down: {
        // The text has to be stored before the row changes, because CommitEdit writes to whichever
        // cell is current.
        Grid->setFocus();
        CommitEdit();
        const int r = Grid->currentRow();
        const bool up = k->key() == Qt::Key_Up;
        // Row 0 holds the headings, so Up stops at row 1; with 5 rows, Down stops at row 4. At
        // either end the edit is still committed but the cell stays.
        if ((up && r > 1) || (!up && r < Grid->rowCount() - 1)) {
          // Keeps the currentCellChanged handler and the FocusIn branch from calling CommitEdit
          // while the row is being moved.
          rowMoveActive_ = true;
          Grid->setCurrentCell(up ? r - 1 : r + 1, Grid->currentColumn());
          rowMoveActive_ = false;
        }
        return true;
      }
      default:
        break;
    }
    const QString t = k->text();
    // Drops characters that ScenarioEditKeyTaken does not accept. Backspace is let through by its
    // key because it carries a control character as text, and keys without text, such as Left and
    // Right, pass as well.
    if (!t.isEmpty() && !(k->key() == Qt::Key_Backspace) && !ScenarioEditKeyTaken(t[0].unicode())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Clicks on the bare surface of the split panel arrive here because the frame does not handle
// them, and they number the grid. With the panel hidden, a click has no effect of its own.
void Scenario::mousePressEvent(QMouseEvent* event) {
  if (TypicalBuilding_Split->isVisible()) RunReported([this] { Form_Click(); });
  QDialog::mousePressEvent(event);
}

void Scenario::closeEvent(QCloseEvent* event) {
  // A run under way ends after its calculations in progress before the window goes.
  if (running_) {
    // Calc_Click is still on the stack and will use the window's members when RunScenario returns,
    // so the close is refused and the run is only asked to stop. The window can be closed once
    // running_ is false again.
    stopCalc_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace qn7::gui

#include "moc_scenario_window.cpp"
