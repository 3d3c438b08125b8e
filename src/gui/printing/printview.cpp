/*
 * Builds the dialog where the user picks what to print, and passes the user's actions to
 * PrintViewLogic(). The constructor makes the controls from PrintViewDesign(), lets the logic load
 * its state through form_, and connects the signals last. From then on a signal travels through
 * ConnectPrintViewControls and Run to OnEvent, which reaches the controls through form_. The logic
 * object and the progress callback live outside the window, so the window points them at itself.
 * The menu commands that open the printing windows are registered at the end.
 */
#include "gui/printing/printview.h"
#include "gui/printing/print_view_widgets.h"
#include "gui/printing/printview2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

#include "app/menu_commands.h"
#include "dialogs/printing/print_view.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/shading/shading_factor.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "results/output/result_output_links.h"
#include "settings/main_window_services.h"

namespace qn7::gui {

namespace {

// Returns a reference to the static pointer, so the constructor and destructor can write it and
// Loaded() can read it.
printview*& OpenPrintView() {
  static printview* open = nullptr;
  return open;
}

}  // namespace

template <class F>
void printview::Run(F&& f) {
  // Set again before each call, so that the shared logic closes this window. With
  // WA_DeleteOnClose, close() defers the deletion to the event loop, so the handler that asked for
  // the unload can still return through here.
  PrintViewLogic().Unload = [this] {
    closing_ = true;
    close();
  };
  // Handlers run inside Qt's event dispatch, which exceptions must not cross, so they end here as
  // a report.
  try {
    f();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// The design captions without a language text, in English.
constexpr CaptionPair kPrintViewEnglish[] = {
    {"Indata", "Input"},
    {"Resultat", "Results"},
    {"Diagram", "Diagrams"},
    {"Inställningar", "Settings"},
    {"Sätt alla", "Select all"},
    {"Avmarkera alla", "Clear all"},
    {"Horisontavskärmning för byggnad", "Horizon shading of the building"},
    {"Horisontavskärmning för solfångare", "Horizon shading of the solar collectors"},
    {"Veckodagar", "Workdays"},
    {"Helgdagar", "Holidays"},
    {"Behåll alla sidorna i samma pdf dokument", "Keep all pages in one PDF document"},
};

printview::printview(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kPrintViewFormName));
  setWindowTitle(QStringLiteral("Printing"));
  setProperty("Tag", QStringLiteral("2736"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Stored before Form_Load runs, so Loaded() already finds the window while the logic is loading.
  OpenPrintView() = this;
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  RegisterWindow(this);
  // The page total starts at 0 with OK disabled, the Auto boxes as designed.
  Control("Ok_button")->setEnabled(false);
  // The callback captures this, so the destructor has to clear it. The bar is the share of its
  // background strip: with a strip 457 wide, a share of 0.5 gives a width of 228, the fraction cut
  // off.
  printProgressBar() = [this](Single share) {
    QWidget* bar = Control("vier", 1);
    QWidget* whole = Control("vier", 0);
    if (bar != nullptr && whole != nullptr) bar->setFixedWidth(static_cast<int>(whole->width() * share));
  };
  // Needs the controls from Build(). It runs before Connect(), so values the logic sets while
  // loading do not come back to it as events.
  Run([this] { PrintViewLogic().Form_Load(*form_); });
  ShowCaptionsInEnglish(this, kPrintViewEnglish);
  Connect();
}

printview::~printview() {
  if (OpenPrintView() == this) OpenPrintView() = nullptr;
  // Without this, a later progress call would run a lambda holding a deleted window.
  printProgressBar() = nullptr;
}

printview* printview::Loaded() { return OpenPrintView(); }

// At most one window is opened this way: a second call raises the open one and returns it. open()
// returns at once, so the caller gets a window that is still showing and that deletes itself on
// closing.
printview* printview::ShowModal() {
  if (printview* open = Loaded()) {
    open->raise();
    return open;
  }
  // Set before the controls are built; closeEvent puts the default pointer back.
  SetMainWindowPointer(kPointerHourglass);
  auto* window = new printview(MainWindow());
  window->open();
  return window;
}

// Index -1, the default, is the key of controls without an index. An unknown key gives nullptr,
// which Build() does not test, so every name it places must be in the design.
QWidget* printview::Control(const char* name, int index) const {
  auto it = controls_.find({name, index});
  return it == controls_.end() ? nullptr : it->second;
}

// Places the controls tab by tab, then the rows below the tabs and the floating panels. Adding a
// widget to a layout also moves it to the parent that layout serves, so the order of creation does
// not matter here.
void printview::Build() {
  auto* outer = new QVBoxLayout(this);
  // Every control of the design, made once; the layouts below place them.
  for (const PrintViewElement& e : PrintViewDesign()) {
    QWidget* w = MakePrintViewWidget(e, this);
    w->setVisible(e.visible);
    // The key must be unique in the design: a repeated name and index would replace the earlier
    // entry, leaving that widget unplaced and unconnected.
    controls_[{e.name, e.index}] = w;
  }
  for (int n = 0; n < kPrintViewSheetBoxes; ++n) {
    auto* box = static_cast<QCheckBox*>(Control("AutoPrint", n));
    // The starting ticks by sheet number; for example 7 and 8 start ticked and 9 and 10 clear. No
    // signal is connected yet, so setting them raises no event.
    const bool ticked = n == 3 || n == 5 || n == 7 || n == 8 || n == 11 || n == 12 || n == 14 || n == 21 || n == 22;
    box->setChecked(ticked);
  }
  auto* tabs = static_cast<QTabWidget*>(Control("SSTab1"));
  outer->addWidget(tabs);

  // Fills three neighbouring columns with the controls of sheet n, which is why the second block
  // of sheets starts at column 3.
  auto sheetRow = [this](QGridLayout* grid, int row, int column, int n) {
    grid->addWidget(Control("klar", n), row, column);
    grid->addWidget(Control("Qption", n), row, column + 1);
    grid->addWidget(Control("AutoPrint", n), row, column + 2);
  };
  // Input tab: two columns of sheet rows, the buttons under them.
  auto* input = new QWidget;
  auto* inputGrid = new QGridLayout(input);
  for (size_t i = 0; i < kPrintViewInputSheets.size(); ++i) {
    // Nine sheets per block: i = 10 goes to row 1, column 3. Rows 9 and 10 hold the buttons, and
    // the layout has room for 18 sheets before cells are used twice.
    const int column = i < 9 ? 0 : 3;
    sheetRow(inputGrid, static_cast<int>(i % 9), column, kPrintViewInputSheets[i]);
  }
  inputGrid->addWidget(Control("Hela_huset", 0), 9, 1);
  inputGrid->addWidget(Control("Hela_huset", 1), 9, 2);
  inputGrid->addWidget(Control("SetAll"), 10, 1);
  inputGrid->addWidget(Control("ResetAll"), 10, 4);
  // The empty last row takes the spare height, keeping the rows above together at the top.
  inputGrid->setRowStretch(11, 1);
  // The Swedish title is the key that kPrintViewEnglish pairs with "Input"; a changed title needs
  // a changed pair.
  tabs->addTab(input, QStringLiteral("Indata"));

  // Result tab: the three tables with their unit columns, then the heat generation and distribution.
  auto* result = new QWidget;
  auto* resultGrid = new QGridLayout(result);
  resultGrid->addWidget(Control("Label8"), 0, 2);
  resultGrid->addWidget(Control("Label9", 0), 0, 3);
  const char* units[3][2] = {{"EneVal0", "EffVal0"}, {"EneVal1", "EffVal1"}, {"EneVal2", "EffVal2"}};
  // Sheet numbers of the three result tables. Their AutoPrint boxes are not placed on this tab but
  // beside the run choosers further down, which index this same array, so kPrintViewRunChoosers
  // must not exceed 3.
  const int tables[3] = {4, 6, 13};
  for (int t = 0; t < 3; ++t) {
    resultGrid->addWidget(Control("klar", tables[t]), t + 1, 0);
    resultGrid->addWidget(Control("Qption", tables[t]), t + 1, 1);
    resultGrid->addWidget(Control(units[t][0]), t + 1, 2);
    resultGrid->addWidget(Control(units[t][1]), t + 1, 3);
  }
  for (int r = 0; r < 2; ++r) {
    const int n = r == 0 ? 9 : 16;
    resultGrid->addWidget(Control("klar", n), 4 + r, 0);
    // Spans columns 1 and 2, as these two sheets have no unit boxes.
    resultGrid->addWidget(Control("Qption", n), 4 + r, 1, 1, 2);
    resultGrid->addWidget(Control("AutoPrint", n), 4 + r, 3);
  }
  resultGrid->setRowStretch(6, 1);
  tabs->addTab(result, QStringLiteral("Resultat"));

  // Diagram tab: the weekday and holiday grids, the bar charts beside them.
  auto* diagram = new QWidget;
  auto* diagramRow = new QHBoxLayout(diagram);
  auto* duration = static_cast<QGroupBox*>(Control("DurationFrame"));
  auto* grid = new QGridLayout(duration);
  // The column heads ("Temperatur", "Inomhus-temperatur", "Klimathåll-ningssystem") stand apart
  // rather than run into each other.
  grid->setHorizontalSpacing(12);
  grid->addWidget(Control("Label4", 0), 0, 1, 1, 2);
  grid->addWidget(Control("Label3", 0), 1, 1);
  grid->addWidget(Control("Label_Balanstemperatur", 1), 1, 2);
  auto* indoor = new QVBoxLayout;
  indoor->addWidget(Control("Label10", 0));
  indoor->addWidget(Control("Label11", 2));
  grid->addLayout(indoor, 1, 3);
  auto* system = new QVBoxLayout;
  system->addWidget(Control("Label12", 0));
  system->addWidget(Control("Label12", 1));
  grid->addLayout(system, 1, 4);
  grid->addWidget(Control("Label2"), 2, 0, 1, 5);
  for (int v = 0; v < 3; ++v) {
    grid->addWidget(Control("Label7", v), 3 + v, 0);
    for (int k = 0; k < 4; ++k) {
      auto* cell = new QHBoxLayout;
      // The weekday grid is numbered down the columns, three to a column: row v = 1 in column k =
      // 2 is 3 * 2 + 1 = 7. The grid covers 0 to 11.
      cell->addWidget(Control("DurationCheck", 3 * k + v));
      cell->addWidget(Control("bock", 3 * k + v));
      grid->addLayout(cell, 3 + v, 1 + k);
    }
  }
  grid->addWidget(Control("Label14"), 6, 0, 1, 5);
  for (int v = 0; v < 3; ++v) {
    grid->addWidget(Control("Label7", 3 + v), 7 + v, 0);
    for (int k = 0; k < 4; ++k) {
      auto* cell = new QHBoxLayout;
      // The holiday grid is numbered along the rows instead, four to a row, from 14: v = 1, k = 2
      // is 14 + 2 + 4 = 20. It covers 14 to 25, leaving 12 and 13 for the bar charts.
      cell->addWidget(Control("DurationCheck", 14 + k + 4 * v));
      cell->addWidget(Control("bock", 14 + k + 4 * v));
      grid->addLayout(cell, 7 + v, 1 + k);
    }
  }
  diagramRow->addWidget(duration);
  auto* bars = static_cast<QGroupBox*>(Control("Frame1"));
  auto* barGrid = new QGridLayout(bars);
  for (int b = 0; b < 2; ++b) {
    barGrid->addWidget(Control("Label3", 1 + b), 0, b);
    auto* cell = new QHBoxLayout;
    cell->addWidget(Control("DurationCheck", 12 + b));
    cell->addWidget(Control("bock", 12 + b));
    barGrid->addLayout(cell, 1, b);
  }
  barGrid->setRowStretch(2, 1);
  // Top alignment keeps this group at its own height instead of stretching it to match the taller
  // grid.
  diagramRow->addWidget(bars, 0, Qt::AlignTop);
  tabs->addTab(diagram, QStringLiteral("Diagram"));

  auto* settings = new QWidget;
  auto* settingsColumn = new QVBoxLayout(settings);
  for (const char* name : {"mm_scale", "Allsides", "sbkr"}) settingsColumn->addWidget(Control(name));
  settingsColumn->addWidget(Control("Standardutskrift", 1), 0, Qt::AlignLeft);
  settingsColumn->addStretch(1);
  tabs->addTab(settings, QString::fromUtf8("Inställningar"));

  // The run choosers show on every tab.
  auto* runs = new QGridLayout;
  runs->addWidget(Control("SelectUnitLabel"), 0, 0);
  for (int c = 0; c < kPrintViewRunChoosers; ++c) {
    // Chooser and box alternate: c = 2 uses columns 5 and 6, so column 7 is free to take the spare
    // width.
    runs->addWidget(Control("SelectUnit", c), 0, 1 + 2 * c);
    runs->addWidget(Control("AutoPrint", tables[c]), 0, 2 + 2 * c);
  }
  runs->setColumnStretch(7, 1);
  outer->addLayout(runs);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Control("Standardutskrift", 0));
  bottom->addWidget(Control("MLo"));
  bottom->addStretch(1);
  bottom->addWidget(Control("Label1"));
  bottom->addWidget(Control("ToBeWr"));
  bottom->addWidget(Control("preprint"));
  bottom->addWidget(Control("Ok_button"));
  bottom->addWidget(Control("Chancel_button"));
  bottom->addWidget(Control("text", 0));
  outer->addLayout(bottom);
  Control("MLo")->setFixedSize(12, 12);

  // Panels over the window: the progress, the check page and the page miniature.
  auto* progress = Control("gholder");
  auto* progressColumn = new QVBoxLayout(progress);
  progressColumn->addWidget(Control("Label5"));
  auto* pages = new QHBoxLayout;
  for (QWidget* w : {Control("Label6", 0), Control("nowpage"), Control("Label6", 1), Control("totpage")}) pages->addWidget(w);
  progressColumn->addLayout(pages);
  // Even indexes are background strips and the next odd one is the bar in front: 0 with 1, 2 with
  // 3.
  for (int i = 0; i < 4; i += 2) {
    QWidget* whole = Control("vier", i);
    whole->setFixedSize(457, 14);
    whole->setStyleSheet(QStringLiteral("background: #e0e0e0"));
    progressColumn->addWidget(whole);
    QWidget* bar = Control("vier", i + 1);
    // As a child of its strip the bar is positioned from the strip's left edge. It starts with
    // width 0, and the progress callback widens the first one.
    bar->setParent(whole);
    bar->setGeometry(0, 0, 0, 14);
    bar->setStyleSheet(QStringLiteral("background: #ff8000"));
  }
  progressColumn->addStretch(1);
  // A child widget does not paint its background by default, and the controls behind the panel
  // would show through.
  static_cast<QFrame*>(progress)->setAutoFillBackground(true);
  auto* check = Control("PrePanel");
  auto* checkColumn = new QVBoxLayout(check);
  for (int i = 0; i < 5; ++i) checkColumn->addWidget(Control("DiagramText", i));
  checkColumn->addWidget(Control("A4"));
  checkColumn->addWidget(Control("nextpagebutt"));
  static_cast<QFrame*>(check)->setAutoFillBackground(true);
  auto* miniature = Control("Paga");
  // Makes the shapes children of the miniature, so their coordinates count from its corner and
  // they show and hide with it.
  for (const char* shape : {"Sidas", "prbl", "Gra"}) Control(shape)->setParent(miniature);
  Control("Sidas")->setGeometry(0, 0, 84, 118);
}

// The window is also the connection context, so Qt drops the connections when it is destroyed.
void printview::Connect() {
  ConnectPrintViewControls(this, controls_, [this](const std::string& name, int index, const char* event) {
    Run([&] { PrintViewLogic().OnEvent(*form_, name, index, event); });
  });
}

// Qt sends a show event each time the window is shown, so Form_Activate can run more than once.
// The captions are translated again afterwards to cover any that it has set.
void printview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Run([this] { PrintViewLogic().Form_Activate(*form_); });
  ShowCaptionsInEnglish(this, kPrintViewEnglish);
}

void printview::closeEvent(QCloseEvent* event) {
  SetMainWindowPointer(kPointerDefault);
  QDialog::closeEvent(event);
}

// Call once the menu is ready to take commands; the lambdas capture nothing and so depend on no
// window.
void InstallPrintViewCommands() {
  // The horizon pages print through the horizon window's printout.
  printSelectionPages().PrintHorizon = [](Integer which) {
    // The links are looked up at print time, so they may be filled in after this call. An empty
    // PrintHorizon prints nothing; 0 selects the building's horizon and any other number the
    // collectors'.
    const HorizonWindowLinks& links = horizonWindowLinks();
    if (links.PrintHorizon) links.PrintHorizon(which == 0 ? BuildingHorizon() : CollectorHorizon(), 0);
  };
  RegisterMenuCommand("MNUPrint", [] { printview::ShowModal(); });
  // Runs the standard printout directly, without opening a window here.
  RegisterMenuCommand("mnuStandardPrint", [] { mnuStandardPrint_Click(); });
  RegisterMenuCommand("MNUPrintPreview", [] { printview2::ShowModal(); });
}

}  // namespace qn7::gui

#include "moc_printview.cpp"
