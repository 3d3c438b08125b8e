/*
 * Builds the heat-pump window in code and hands the events of its controls to the logic in
 * dialog_, which works on the window through form_. The constructor makes the operating points at
 * the left, the chart at the right and two panels that lie over them, then translates, connects
 * and finally loads. Fire takes an event to the logic as a control name, an element index or -1,
 * and an event word. ShowModeless keeps one window between showings, so closing it only hides it
 * and its contents stay.
 */
#include "gui/dialogs/supply/heat_pump.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

// The minimum width is measured from a sample number in the box's font. The box may still grow
// with its layout unless HpwCell caps it.
QLineEdit* HpwBox(QWidget* parent, const char* name, const char* text, int index = -1) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-000.0")));
  return box;
}

// A header or cell of the COP matrix: room for a factor or a temperature.
QLineEdit* HpwCell(QWidget* parent, const char* name, const char* text, int index) {
  QLineEdit* box = HpwBox(parent, name, text, index);
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")));
  return box;
}

// The window made by ShowModeless, or null. The destructor clears it, so it does not dangle when
// the parent deletes the window.
HeatPumpWindow* hpwInstance = nullptr;

// Language text numbers for the captions that have one. Captions without a number get their
// English wording from kHeatPumpEnglish or from a pair given on the spot, as the CANCEL button
// does.
constexpr int kHpwCancelText = 15;
constexpr int kHpwCaptionText = 9441;
constexpr int kHpwPointsText = 9443;
constexpr int kHpwSelectFromListText = 9444;
constexpr int kHpwShowCurvesText = 9449;

// The captions of the heat-pump windows that have no text number.
constexpr CaptionPair kHeatPumpEnglish[] = {
    {"Effektstyrd", "Power controlled"},
    {"Driftpunkt", "Operating point"},
    {"Värmebärartemperatur", "Heat-carrier temperature"},
    {"Köldbärartemperatur", "Brine temperature"},
    {"Nominell avgiven värmeeffekt", "Nominal heat output"},
    {"Inmatad eleffekt", "Electric power input"},
    {"Effektläge", "Power setting"},
    {"Data enligt standard", "Data by standard"},
    {"Antal enheter", "Number of units"},
    {"Total effekt är ca 15KW", "The total power is about 15 kW"},
    {"Nominell avgiven värmeeffekt (B0/W35) enligt EN 14511.", "Nominal heat output (B0/W35) by EN 14511."},
    {"Avgiven värmeeffekt (B0/W35) enligt EN 255 inkl. cirkulationspumpar.",
     "Heat output (B0/W35) by EN 255 incl. circulation pumps."},
    {"COP (B0/W35) enligt EN 14511.", "COP (B0/W35) by EN 14511."},
    {"COP (B0/W35) enligt EN 255 inkl. cirkulationspumpar.", "COP (B0/W35) by EN 255 incl. circulation pumps."},
    {"Köldbärartemperaturer -->", "Brine temperatures -->"},
    {"Värmebärartemperaturer", "Heat-carrier temperatures"},
    {"använd", "use"},
    {"ok", "OK"},
    {"Test av värmepumpsdrift", "Test of the heat pump's operation"},
    {"Utetemp", "Outdoor temp."},
    {"Effektbehov", "Power demand"},
    {"Värmebärartemp", "Heat-carrier temp."},
    {"Köldbärartemp", "Brine temp."},
    {"Max utagbar effekt", "Highest power to take out"},
    {"Utnyttjningsgrad", "Utilisation"},
    {"Starttemperatur", "Start temperature"},
    {"medeltemperatur", "mean temperature"},
    {"Stoptemperatur", "Stop temperature"},
    {"drifttid per cykel", "running time per cycle"},
    {"cykeltid", "cycle time"},
    {"Inmatad energi", "Energy put in"},
    {"Uttagen energi", "Energy taken out"},
    {"TappVarmvatten", "Hot tap water"},
    {"Summa", "Sum"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Fiktiv Utetemp för dygn", "Fictive outdoor temp. of the day"},
    {"Kompressoreffekt [kW]", "Compressor power [kW]"},
    {"Dötid i VP [sek]", "Dead time of the heat pump [s]"},
    {"Tempvillkår dT", "Temperature condition dT"},
    {"Värme till radiator och ventilation görs samtidigt", "Heat to radiators and ventilation at the same time"},
    {"rita", "draw"}};

}  // namespace

// Call it when the boxes have been made: it connects just those it finds at that moment, at any
// depth in the window. The function changed is copied into each connection, so whatever it refers
// to must live as long as the window.
void PrepareHeatPumpWindow(QWidget* window, const std::function<void(const char* name, int index)>& changed) {
  RegisterWindow(window);
  // A failure here costs captions only: it is reported, and the boxes below are connected all the
  // same.
  try {
    TranslateForm(window);
    ShowCaptionsInEnglish(window, kHeatPumpEnglish);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  // Connecting after the translation keeps texts written by it from arriving as changes.
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    QObject::connect(box, &QLineEdit::textChanged, window, [box, changed] {
      // A box without the property Index is reported with -1. The name pointer is valid only
      // during the call, so changed must not keep it.
      const QVariant index = box->property("Index");
      changed(box->objectName().toUtf8().constData(), index.isValid() ? index.toInt() : -1);
    });
  }
}

HeatPumpWindow::HeatPumpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(kHeatPumpFormName));
  setWindowTitle(QString::fromUtf8("VÄRMEPUMP"));
  SetTextNumber(this, kHpwCaptionText);
  setModal(false);
  auto* outer = new QHBoxLayout(this);

  // Points, their boxes and the fixed texts at the left.
  auto* left = new QVBoxLayout;
  left->addWidget(MakeLabel(this, "IndataPoints_L", "Driftpunkter för värmepump", kHpwPointsText));
  auto* list = NamedControl(new QListWidget(this), "IndataPoints_List");
  // Room for about eight lines at the current font, whatever its size.
  list->setMinimumHeight(list->fontMetrics().height() * 8);
  left->addWidget(list);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(HpwBox(this, "IndataPoints_Nr_TB", "0"));
  auto* powerControl = NamedControl(new QCheckBox(QString::fromUtf8("Effektstyrd"), this), "PowerControl");
  countRow->addWidget(powerControl);
  countRow->addStretch(1);
  left->addLayout(countRow);

  auto* frame = NamedControl(new QGroupBox(QString::fromUtf8("Driftpunkt"), this), "IndataPoints_Frame");
  auto* grid = new QGridLayout(frame);
  grid->addWidget(HpwBox(frame, "Name_TB", ""), 0, 0, 1, 2);
  grid->addWidget(MakeButton(frame, "Typvalues", "..."), 0, 2);
  struct Row {
    const char* box;
    const char* caption;
    const char* unit;
    const char* text;
  };
  // The box names are also what the logic receives with a Change event, so a name altered here no
  // longer matches the one the logic knows.
  constexpr Row kRows[6] = {{"HC_TB", "Värmebärartemperatur", "[°C]", "-"},
                            {"B_TB", "Köldbärartemperatur", "[°C]", "-"},
                            {"powerout", "Nominell avgiven värmeeffekt", "[kW]", "10"},
                            {"PowerIn", "Inmatad eleffekt", "[kW]", "10"},
                            {"COP", "COP", "[-]", "3"},
                            {"Control", "Effektläge", "[Hz]", "50"}};
  // Grid row 0 holds the name box, so entry r goes to row r + 1: HC_TB to 1 and Control to 6,
  // which leaves row 7 for the standards.
  for (int r = 0; r < 6; ++r) {
    grid->addWidget(new QLabel(QString::fromUtf8(kRows[r].caption), frame), r + 1, 0);
    grid->addWidget(HpwBox(frame, kRows[r].box, kRows[r].text), r + 1, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(kRows[r].unit), frame), r + 1, 2);
  }
  auto* standards = new QGroupBox(QString::fromUtf8("Data enligt standard"), frame);
  auto* standardRow = new QHBoxLayout(standards);
  // Option 0 is EN 255 and option 1 is EN 14511. Their common parent makes Qt switch one off when
  // the other is chosen.
  for (int k = 0; k < 2; ++k)
    standardRow->addWidget(NamedControl(new QRadioButton(QString::fromUtf8(k == 0 ? "EN 255" : "EN 14511"), standards),
                                        "Standard_Option", k));
  grid->addWidget(standards, 7, 0, 1, 3);
  left->addWidget(frame);
  left->addWidget(MakeButton(this, "SelectFromList", "Välj från lista", -1, kHpwSelectFromListText));
  auto* units = new QHBoxLayout;
  units->addWidget(MakeLabel(this, "Label1", "Antal enheter"));
  units->addWidget(HpwBox(this, "NrOfUnits", "1"));
  units->addStretch(1);
  left->addLayout(units);
  // These captions carry no text number, so their wording has to agree with the entries of
  // kHeatPumpEnglish that supply the English text.
  for (const auto& [name, text] :
       {std::pair{"Label2", "Total effekt är ca 15KW"},
        std::pair{"Label6", "Nominell avgiven värmeeffekt (B0/W35) enligt EN 14511."},
        std::pair{"Label7", "Avgiven värmeeffekt (B0/W35) enligt EN 255 inkl. cirkulationspumpar."},
        std::pair{"Label8", "COP (B0/W35) enligt EN 14511."},
        std::pair{"Label9", "COP (B0/W35) enligt EN 255 inkl. cirkulationspumpar."}})
    left->addWidget(MakeLabel(this, name, text));
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = MakeButton(this, "OK", "OK");
  QPushButton* cancel = MakeButton(this, "CANCEL", ByLanguage("Avbryt", "Cancel"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  left->addLayout(buttons);
  left->addStretch(1);
  outer->addLayout(left);

  // The chart and its table choice at the right.
  auto* right = new QVBoxLayout;
  auto* chartRow = new QHBoxLayout;
  chartRow->addWidget(MakeButton(this, "ShowCurves", "visa data för kurvor", -1, kHpwShowCurvesText));
  auto* selectPump = NamedControl(new QComboBox(this), "SelectPump");
  selectPump->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  chartRow->addWidget(selectPump);
  chartRow->addStretch(1);
  right->addLayout(chartRow);
  mychart_ = NamedControl(new QtChartControl(this), "mychart");
  mychart_->setMinimumSize(480, 360);
  right->addWidget(mychart_, 1);
  outer->addLayout(right, 1);

  // The COP matrix: an overlay over the left half, hidden until asked for.
  setCurve_ = MakeRaisedPanel(this, "SetCurve");
  auto* matrix = new QGridLayout(setCurve_);
  matrix->addWidget(MakeLabel(setCurve_, "Label4", "Köldbärartemperaturer -->"), 0, 3, 1, 7);
  matrix->addWidget(MakeLabel(setCurve_, "Label5", "Värmebärartemperaturer"), 1, 0, 1, 2);
  std::vector<QCheckBox*> brainUse, varmUse;
  // Starting texts, one for each column and each row: kHeatPumpBrineColumns must not exceed 7 and
  // kHeatPumpCarrierRows must not exceed 9, or the loops would read past these arrays.
  constexpr const char* kBrine[7] = {"-18", "-10", "0", "10", "20", "20", "20"};
  constexpr const char* kCarrier[9] = {"67", "60", "50", "40", "30", "20", "10", "0", "-10"};
  for (int c = 0; c < kHeatPumpBrineColumns; ++c) {
    // The first three columns have no check box, so the numbering starts at the fourth:
    // BrainUse(0) belongs to brain(3) and stands above it in grid column 6.
    if (c >= 3) {
      auto* use = NamedControl(new QCheckBox(QString::fromUtf8("använd"), setCurve_), "BrainUse", c - 3);
      matrix->addWidget(use, 1, c + 3);
      brainUse.push_back(use);
    }
    matrix->addWidget(HpwCell(setCurve_, "brain", kBrine[c], c), 2, c + 3);
  }
  for (int r = 0; r < kHeatPumpCarrierRows; ++r) {
    // The rows follow the same pattern: varmUse(0) belongs to varm(3), in grid row 6.
    if (r >= 3) {
      auto* use = NamedControl(new QCheckBox(QString::fromUtf8("använd"), setCurve_), "varmUse", r - 3);
      // A row after the last usable one still gets its check box, only hidden, so varmUse(r - 3)
      // exists for each row from 3 on.
      use->setVisible(r <= kHeatPumpLastUsableRow);
      matrix->addWidget(use, r + 3, 0);
      varmUse.push_back(use);
    }
    auto* swatch = NamedControl(new QFrame(setCurve_), "Colo", r);
    swatch->setProperty("Kind", QStringLiteral("Shape"));
    swatch->setFixedSize(14, 14);
    matrix->addWidget(swatch, r + 3, 1);
    matrix->addWidget(HpwCell(setCurve_, "varm", kCarrier[r], r), r + 3, 2);
    // The cells are numbered row by row, seven to a row: row 2, column 3 is Data(17). The fixed 7
    // ties the numbering to seven brine columns; with another count the numbers would repeat or
    // leave gaps.
    for (int c = 0; c < kHeatPumpBrineColumns; ++c)
      matrix->addWidget(HpwCell(setCurve_, "Data", "1", 7 * r + c), r + 3, c + 3);
  }
  // The last matrix row stands in grid row kHeatPumpCarrierRows + 2, so the button comes right
  // below it, under the seventh brine column.
  matrix->addWidget(MakeButton(setCurve_, "OKSetCurve", "OK"), kHeatPumpCarrierRows + 3, 9);

  // The pump list: at its design place when the window opens; spread over the window when used.
  pumpList_ = MakeRaisedPanel(this, "SelectFromList_PB");
  auto* pumpLayout = new QVBoxLayout(pumpList_);
  auto* pumps = NamedControl(new QListWidget(pumpList_), "SelectFromList_L");
  pumpLayout->addWidget(pumps);
  auto* pumpButtons = new QHBoxLayout;
  QPushButton* pumpOk = MakeButton(pumpList_, "SelectFromList_OK", "ok");
  QPushButton* pumpCancel = MakeButton(pumpList_, "SelectFromList_Cancel", "Avbryt", -1, kHpwCancelText);
  pumpButtons->addWidget(pumpOk);
  pumpButtons->addWidget(pumpCancel);
  pumpLayout->addLayout(pumpButtons);

  // Fire and the final load both dereference form_, so it has to exist before the signals are
  // connected.
  form_ = std::make_unique<QtFormAccess>(this);
  for (int r = 0; r < kHeatPumpCarrierRows; ++r) {
    form_->SetFillColor(ControlId("Colo", r), HeatPumpSwatchColour(r));
    form_->SetBackColor(ControlId("Colo", r), HeatPumpSwatchColour(r));
  }
  // At the start only the swatches of the first three rows show, the rows that have no check box.
  // Filling is switched on because Qt does not otherwise paint the palette background of a plain
  // child widget.
  for (QFrame* swatch : setCurve_->findChildren<QFrame*>(QStringLiteral("Colo"))) {
    swatch->setAutoFillBackground(true);
    swatch->setVisible(swatch->property("Index").toInt() < 3);
  }
  // This happens before the load, so box texts that Form_Load changes reach the logic as Change
  // events.
  PrepareHeatPumpWindow(this, [this](const char* name, int index) { Fire(name, index, "Change"); });
  // The row is -1 when the list loses its current entry, for example on clearing, and that must
  // not count as a click. The signal stays silent when the user presses the entry that is already
  // current.
  connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) Fire("IndataPoints_List", -1, "Click");
  });
  connect(pumps, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) Fire("SelectFromList_L", -1, "Click");
  });
  for (int k = 0; k < 2; ++k) {
    // Relies on the window having no other radio buttons: findChildren gives the two in the order
    // they were made. A further one made earlier would shift them. The index sent on comes from
    // the property, not from k.
    auto* option = findChildren<QRadioButton*>()[k];
    connect(option, &QRadioButton::clicked, this, [this, option] { Fire("Standard_Option", option->property("Index").toInt(), "Click"); });
  }
  // clicked comes from the user's action and not from setChecked, so a state that the logic sets
  // is not sent back to it. The check boxes below use it for the same effect.
  connect(powerControl, &QCheckBox::clicked, this, [this] { Fire("PowerControl", -1, "Click"); });
  for (QCheckBox* use : brainUse)
    connect(use, &QCheckBox::clicked, this, [this, use] { Fire("BrainUse", use->property("Index").toInt(), "Click"); });
  for (QCheckBox* use : varmUse)
    connect(use, &QCheckBox::clicked, this, [this, use] { Fire("varmUse", use->property("Index").toInt(), "Click"); });
  // activated likewise reports only the user's choice, and does so even when the same entry is
  // picked again.
  connect(selectPump, &QComboBox::activated, this, [this] { Fire("SelectPump", -1, "Click"); });
  // The names are string literals, so the pointer captured by each lambda stays valid.
  for (const char* name : {"ShowCurves", "OKSetCurve", "SelectFromList_OK", "SelectFromList_Cancel"}) {
    auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, [this, name] { Fire(name, -1, "Click"); });
  }
  // Connected apart from the loop above because the panel must also be spread out. The logic gets
  // the event first; then the list takes the window's present inner area and goes above the
  // matrix.
  connect(findChild<QPushButton*>(QStringLiteral("SelectFromList")), &QPushButton::clicked, this, [this] {
    Fire("SelectFromList", -1, "Click");
    pumpList_->setGeometry(rect());
    pumpList_->raise();
  });
  // Both close the window; its points stay for the next showing.
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);

  // A list with the focus makes its first entry current; after loading no point is chosen.
  findChild<QPushButton*>(QStringLiteral("SelectFromList"))->setFocus();
  // The window takes the size its layouts ask for. The two panels belong to none of these layouts,
  // so each is sized and placed by hand.
  adjustSize();
  setCurve_->adjustSize();
  setCurve_->move(7, 249);  // 100, 3735 twips
  // Hidden explicitly, so the matrix does not appear together with the window.
  setCurve_->setVisible(false);
  // At 15 twips to the pixel, the rate of the move above, this is the point (480, 256) and a size
  // of 337 by 337.
  PlaceTwips(pumpList_, 7200, 3840, 5055, 5055);
  pumpList_->raise();
  // The load comes last because it works on finished controls and live connections. If it throws,
  // the error is reported and the window can still be shown.
  try {
    dialog_.Form_Load(*form_);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

HeatPumpWindow::~HeatPumpWindow() {
  WindowRegistry::Instance().Unregister(this);
  // A window made directly, not by ShowModeless, must leave the pointer to the shared one alone.
  if (hpwInstance == this) hpwInstance = nullptr;
}

// Exceptions of the logic end here, because they must not pass through Qt's signal delivery.
void HeatPumpWindow::Fire(const char* name, int index, const char* event) {
  try {
    dialog_.OnEvent(*form_, name, index, event);
    // After these four controls the matrix goes to the top, above the pump list where the two
    // overlap. raise changes the stacking order only, so a hidden matrix stays hidden. When
    // OnEvent throws, this step is skipped.
    if (std::string_view(name) == "ShowCurves" || std::string_view(name) == "BrainUse" ||
        std::string_view(name) == "varmUse" || std::string_view(name) == "SelectPump")
      setCurve_->raise();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// The constructor and its load run only when no window exists. A later call shows the same object
// again with what it held.
HeatPumpWindow* HeatPumpWindow::ShowModeless() {
  if (hpwInstance == nullptr) {
    hpwInstance = new HeatPumpWindow(MainWindow());
    // Deletes the window while the application object still exists. If the parent has deleted it
    // before, the destructor has set the pointer to null and the delete does nothing.
    if (QCoreApplication* app = QCoreApplication::instance())
      QObject::connect(app, &QCoreApplication::aboutToQuit, [] { delete hpwInstance; });
  }
  ShowInFront(hpwInstance);
  return hpwInstance;
}

}  // namespace qn7::gui

#include "moc_heat_pump.cpp"
