/*
 * Lays out the modal operation test dialog and connects its controls to HeatPumpTestForm, which
 * does the work. The tables in the anonymous namespace decide which cell index lands in which grid
 * position, and the constructor walks them. Control events go through Fire to test_ and are
 * dropped until the deferred start, queued by showEvent, has begun. A close request during a run
 * is held back: closeEvent asks the run to stop, and RunFinished closes the window afterwards.
 * ShowModal blocks its caller until the dialog is gone.
 */
#include "gui/dialogs/supply/heat_pump_test.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/supply/heat_pump.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

// The width limits come from the box's own font, so a cell always has room for about nine
// characters and stops growing at about eleven. Index -1 names a box that is not part of an array.
QLineEdit* HptwCell(QWidget* parent, const char* name, int index, const char* text) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00:00:000")));
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000.000")));
  return box;
}

// A block of the value grid: its caption, the column headings' Label2 indices (radiators,
// ventilation; -1 without) and its cells per column, day then night (-1 none).
struct HptwBlock {
  const char* caption;
  int radiatorHeading, ventHeading;
  int day[4], night[4];
};
// Together the rows use every Powerneed index from 0 to 44 exactly once, so a new cell needs a
// number of its own. The block with the empty caption is a second line under "Effektbehov": it has
// neither headings nor a night row.
constexpr HptwBlock kHptwGrid[] = {
    {"Utetemp", -1, -1, {40, -1, -1, -1}, {41, -1, -1, -1}},
    {"Effektbehov", 0, 1, {0, 1, 2, 21}, {3, 4, 5, 22}},
    {"", -1, -1, {42, 43, 44, -1}, {-1, -1, -1, -1}},
    {"Värmebärartemp", 3, 4, {6, 7, 8, -1}, {31, 32, 33, -1}},
    {"Köldbärartemp", 15, 10, {9, 10, 11, -1}, {34, 35, 36, -1}},
    {"COP", 19, 18, {12, 13, 14, -1}, {37, 38, 39, -1}},
    {"Max utagbar effekt", 7, 8, {15, 16, 17, -1}, {18, 19, 20, -1}},
    {"Utnyttjningsgrad", 14, 13, {23, 24, 25, 29}, {26, 27, 28, 30}},
};

// The result blocks: their caption and the position of their cell in a case's nine.
struct HptwResultBlock {
  const char* caption;
  int slot;
};
// These seven slots and the two in kHptwEnergies cover the nine positions 0 to 8 of a case once
// each.
constexpr HptwResultBlock kHptwResults[] = {{"Starttemperatur", 0}, {"medeltemperatur", 1}, {"Stoptemperatur", 2},
                                            {"drifttid per cykel", 3}, {"cykeltid", 4}, {"Utnyttjningsgrad", 5},
                                            {"COP", 6}};
constexpr HptwResultBlock kHptwEnergies[] = {{"Inmatad energi", 7}, {"Uttagen energi", 8}};
// One colour for each Colorch index. Entries 3 to 5 use the same byte as entries 0 to 2 at 0x80
// instead of 0xFF, so a night case gets the darker shade of the day case above it.
constexpr std::int32_t kHptwSwatches[6] = {0xFF, 0xFF00, 0xFF0000, 0x80, 0x8000, 0x800000};

QLabel* HptwHeading(QWidget* parent, int index, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  NameControl(label, "Label2", index);
  return label;
}

// An index of -1 gives a plain label without a control name. The hot-water and sum headings are
// never named, so they cannot be looked up by name and index.
void HptwHeadings(QWidget* parent, QGridLayout* grid, int row, int radiator, int vent, bool summa) {
  grid->addWidget(radiator >= 0 ? HptwHeading(parent, radiator, "          Radiator")
                                : new QLabel(QStringLiteral("          Radiator"), parent),
                  row, 2);
  grid->addWidget(vent >= 0 ? HptwHeading(parent, vent, "Ventilation") : new QLabel(QStringLiteral("Ventilation"), parent),
                  row, 3);
  grid->addWidget(new QLabel(QStringLiteral("TappVarmvatten"), parent), row, 4);
  if (summa) grid->addWidget(new QLabel(QStringLiteral("Summa"), parent), row, 5);
}

// The results of one block: "Dag" and "Natt" rows of the three columns.
void HptwResultRows(QWidget* parent, QGridLayout* grid, int& row, const HptwResultBlock& block) {
  grid->addWidget(new QLabel(QString::fromUtf8(block.caption), parent), row, 0);
  for (int part = 0; part < 2; ++part) {
    grid->addWidget(new QLabel(part == 0 ? QStringLiteral("Dag") : QStringLiteral("Natt"), parent), row, 1);
    // The case number is 3 * part + k: "Natt" and "Ventilation" give 3 * 1 + 1 = 4.
    for (int k = 0; k < 3; ++k)
      grid->addWidget(HptwCell(parent, "Energyneed", HeatPumpTestResultCell(3 * part + k, block.slot), "5"), row, k + 2);
    // The row is the caller's own counter, so each block moves it on by two and the next block
    // continues below.
    ++row;
  }
}

HeatPumpTestDialog* hptwOpen = nullptr;

constexpr int kHptwCaptionText = 9442;
constexpr int kHptwCloseText = 9445;
constexpr int kHptwStopText = 9446;
constexpr int kHptwStaticText = 9447;
constexpr int kHptwDynamicText = 9448;


}  // namespace

// The controls are created first, then form_, then test_, which works on both the form and the
// canvas; the event connections come last.
HeatPumpTestDialog::HeatPumpTestDialog(const HeatPumpTestOpening& opening, QWidget* parent)
    : QDialog(parent), opening_(opening) {
  setObjectName(QString::fromLatin1(kHeatPumpTestForm));
  setWindowTitle(QString::fromUtf8("Test av värmepumpsdrift"));
  SetTextNumber(this, kHptwCaptionText);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  auto* outer = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  left->addWidget(MakeLabel(this, "StaticHeading", "Statisk drift (effektreglerad-kompressor)", kHptwStaticText));
  auto* inputs = new QGridLayout;
  struct Input {
    const char* name;
    const char* caption;
    const char* text;
  };
  constexpr Input kInputs[4] = {{"Temp", "Fiktiv Utetemp för dygn", "5"},
                                {"Kompressoreffekt", "Kompressoreffekt [kW]", "5"},
                                {"DeadTime", "Dötid i VP [sek]", "30"},
                                {"DeTemp", "Tempvillkår dT", "5"}};
  for (int i = 0; i < 4; ++i) {
    inputs->addWidget(new QLabel(QString::fromUtf8(kInputs[i].caption), this), i, 0);
    inputs->addWidget(HptwCell(this, kInputs[i].name, -1, kInputs[i].text), i, 1);
  }
  auto* radVent = NamedControl(
      new QCheckBox(QString::fromUtf8("Värme till radiator och ventilation görs samtidigt"), this), "RadVent");
  auto* autos = NamedControl(new QCheckBox(QStringLiteral("Auto"), this), "Autos");
  inputs->addWidget(radVent, 4, 0, 1, 2);
  inputs->addWidget(autos, 5, 0);
  left->addLayout(inputs);

  auto* grid = new QGridLayout;
  int row = 0;
  // A block with headings takes one extra grid row before its values. The sum heading appears only
  // where day[3] holds a cell, as with 21 in "Effektbehov" and 29 in "Utnyttjningsgrad".
  for (const HptwBlock& b : kHptwGrid) {
    if (b.radiatorHeading >= 0) {
      HptwHeadings(this, grid, row, b.radiatorHeading, b.ventHeading, b.day[3] >= 0);
      ++row;
    }
    grid->addWidget(new QLabel(QString::fromUtf8(b.caption), this), row, 0);
    for (int part = 0; part < 2; ++part) {
      const int* cells = part == 0 ? b.day : b.night;
      // The first cell decides whether the row exists at all, so a block must fill its cells from
      // the left. A skipped row does not use up a grid row.
      if (cells[0] < 0) continue;
      if (b.caption[0] != '\0')
        grid->addWidget(new QLabel(part == 0 ? QStringLiteral("Dag") : QStringLiteral("Natt"), this), row, 1);
      // Cells start in grid column 2, after the caption and the day or night label. Cells 42 to 44
      // start at "100", the others at "5".
      for (int c = 0; c < 4; ++c)
        if (cells[c] >= 0) grid->addWidget(HptwCell(this, "Powerneed", cells[c], cells[c] >= 42 ? "100" : "5"), row, c + 2);
      ++row;
    }
  }
  left->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  QPushButton* calc = MakeButton(this, "Calc", ByLanguage("Beräkna", "Calculate"));
  QPushButton* stopp = MakeButton(this, "Stopp", "Stoppa beräkning", -1, kHptwStopText);
  QPushButton* cancel = MakeButton(this, "Cancel", "Stäng fönster", -1, kHptwCloseText);
  for (QPushButton* b : {calc, stopp, cancel}) buttons->addWidget(b);
  buttons->addStretch(1);
  left->addLayout(buttons);
  auto* energies = new QGridLayout;
  int energyRow = 0;
  HptwHeadings(this, energies, energyRow++, -1, -1, false);
  for (const HptwResultBlock& b : kHptwEnergies) HptwResultRows(this, energies, energyRow, b);
  left->addLayout(energies);
  left->addStretch(1);
  outer->addLayout(left);

  auto* right = new QVBoxLayout;
  right->addWidget(MakeLabel(this, "DynamicHeading", "Dynamisk drift (effektreglerad-kompressor)", kHptwDynamicText));
  graf_ = NamedControl(new CanvasWidget(this), "Graf");
  graf_->setMinimumSize(520, 300);
  right->addWidget(graf_, 1);
  auto* display = NamedControl(new QComboBox(this), "Displaytype");
  right->addWidget(display);
  auto* cases = new QGridLayout;
  cases->addWidget(new QLabel(QStringLiteral("Dag"), this), 1, 0);
  cases->addWidget(new QLabel(QStringLiteral("Natt"), this), 2, 0);
  std::vector<QCheckBox*> draws;
  std::vector<QPushButton*> swatches;
  // Cases 0 to 2 fill the day row and 3 to 5 the night row. Case 4 gives row 1 + 4 / 3 = 2, with
  // its check box in column 1 + 2 * 1 = 3 and its swatch in column 4.
  for (int d = 0; d < 6; ++d) {
    auto* draw = NamedControl(new QCheckBox(QStringLiteral("rita"), this), "Draw", d);
    auto* swatch = MakeButton(this, "Colorch", "", d);
    swatch->setFixedSize(20, 20);
    swatch->setProperty("Kind", QStringLiteral("Label"));
    cases->addWidget(draw, 1 + d / 3, 1 + 2 * (d % 3));
    cases->addWidget(swatch, 1 + d / 3, 2 + 2 * (d % 3));
    draws.push_back(draw);
    swatches.push_back(swatch);
  }
  right->addLayout(cases);
  auto* results = new QGridLayout;
  int resultRow = 0;
  HptwHeadings(this, results, resultRow++, 25, 24, false);
  for (const HptwResultBlock& b : kHptwResults) {
    // The last two blocks get headings of their own: five blocks fill rows 1 to 10, the second
    // headings take row 11 and "Utnyttjningsgrad" starts at row 12.
    if (b.slot == 5) HptwHeadings(this, results, resultRow++, 20, 21, false);
    HptwResultRows(this, results, resultRow, b);
  }
  right->addLayout(results);
  outer->addLayout(right, 1);

  form_ = std::make_unique<QtFormAccess>(this);
  for (int d = 0; d < 6; ++d) form_->SetBackColor(ControlId("Colorch", d), kHptwSwatches[d]);
  // The first chart run, at the start, simulates nothing (no case is ticked yet): it does not yield.
  test_ = std::make_unique<HeatPumpTestForm>(*form_, graf_->canvas(), [this] {
    if (started_) PumpEvents();
  });
  // A close that closeEvent refused is repeated here. The zero timer runs it from the event loop,
  // after test_ has returned from this callback, and not in the middle of test_'s own call.
  test_->RunFinished = [this] {
    emit runFinished();
    if (closePending_) QTimer::singleShot(0, this, &QWidget::close);
  };
  PrepareHeatPumpWindow(this, [this](const char* name, int index) { Fire(name, index, "Change"); });
  // The clicked and activated signals come from the user, not from the program setting a value, so
  // changes the logic makes to these controls do not come back as events. Text boxes differ: they
  // report program changes too.
  connect(radVent, &QCheckBox::clicked, this, [this] { Fire("RadVent", -1, "MouseUp"); });
  for (QCheckBox* draw : draws)
    connect(draw, &QCheckBox::clicked, this, [this, draw] { Fire("Draw", draw->property("Index").toInt(), "MouseUp"); });
  for (QPushButton* swatch : swatches)
    connect(swatch, &QPushButton::clicked, this,
            [this, swatch] { Fire("Colorch", swatch->property("Index").toInt(), "Click"); });
  connect(display, &QComboBox::activated, this, [this] { Fire("Displaytype", -1, "Click"); });
  connect(graf_, &CanvasWidget::mousePressed, this, [this] { Fire("Graf", -1, "Click"); });
  connect(calc, &QPushButton::clicked, this, [this] { Fire("Calc", -1, "Click"); });
  connect(stopp, &QPushButton::clicked, this, [this] { Fire("Stopp", -1, "Click"); });
  // The button takes the same way as the title bar's close button, through closeEvent and its
  // check for a running simulation.
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

HeatPumpTestDialog::~HeatPumpTestDialog() {
  WindowRegistry::Instance().Unregister(this);
  // The comparison leaves the pointer alone if it already refers to another dialog.
  if (hptwOpen == this) hptwOpen = nullptr;
}

// Text changes made while the window is being built and translated are dropped here, because
// loading_ is still false. Exceptions are reported on the spot, since they must not pass through
// Qt's event dispatch.
void HeatPumpTestDialog::Fire(const char* name, int index, const char* event) {
  if (!loading_) return;
  try {
    test_->OnEvent(name, index, event);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void HeatPumpTestDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (loading_) return;
  // The work starts once the window is on screen.
  QTimer::singleShot(0, this, [this] {
    // The window may be shown again before the first timer fires, which queues a second one. This
    // repeated check keeps Start from running twice.
    if (loading_) return;
    loading_ = true;
    try {
      test_->Start(opening_);
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
    // Set even if Start failed, so later runs yield to the event loop and started() is still sent.
    started_ = true;
    emit started();
  });
}

void HeatPumpTestDialog::closeEvent(QCloseEvent* event) {
  // The simulation works on this window's unit and cells: it ends its pass first.
  if (test_->Busy()) {
    // Clearing RUNNING asks the run to end. The window stays open until RunFinished finds
    // closePending_ set and closes it again.
    test_->RUNNING = 0;
    closePending_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void HeatPumpTestDialog::ShowModal(const HeatPumpTestOpening& opening) {
  // With WA_DeleteOnClose, Qt normally deletes the dialog itself when exec ends. The QPointer then
  // turns null and the delete below does nothing; a plain pointer would delete twice.
  QPointer<HeatPumpTestDialog> window = new HeatPumpTestDialog(opening, MainWindow());
  hptwOpen = window;
  window->exec();
  // Gone when the opener goes on: the unit's simulation no longer finds it.
  delete window.data();
}

// Must run before a HeatSystemWindow is created: that constructor checks ShowHeatPumpData and
// disables its heat-pump button while the link is empty.
void InstallHeatPumpLinks() {
  heatPumpTestLinks().Show = [](const HeatPumpTestOpening& opening) { HeatPumpTestDialog::ShowModal(opening); };
  heatPumpTestLinks().ShowHeatPumpData = [] { HeatPumpWindow::ShowModeless(); };
}

}  // namespace qn7::gui

#include "moc_heat_pump_test.cpp"
