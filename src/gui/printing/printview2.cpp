/*
 * Builds the dialog that offers sheets with a preview button each, and passes the user's actions
 * to PrintView2Logic(). Construction makes the controls, lets the logic load its state, and then
 * connects the signals; later events go through Run to OnEvent. The logic asks for a preview
 * through its OpenPreview callback, which opens a PrePrintForm over this window. The destructor
 * tells the logic that the form is going while the controls still exist.
 */
#include "gui/printing/printview2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

#include "dialogs/printing/print_view2.h"
#include "gui/app/main_window_ref.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/printing/pre_print_window.h"
#include "gui/printing/print_view_widgets.h"
#include "settings/main_window_services.h"

namespace qn7::gui {

namespace {

// One slot for the open window, returned by reference so that the constructor can fill it and the
// destructor can empty it.
printview2*& OpenPrintView2() {
  static printview2* open = nullptr;
  return open;
}

}  // namespace

template <class F>
void printview2::Run(F&& f) {
  // Renewed on every call so that Unload closes the window now in use. close() leaves the deletion
  // to the event loop, and the running handler can finish first.
  PrintView2Logic().Unload = [this] { close(); };
  try {
    f();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

printview2::printview2(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kPrintView2FormName));
  setWindowTitle(QStringLiteral("Printing"));
  setProperty("Tag", QStringLiteral("2736"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Loaded() must already answer during Form_Load, so the pointer is set before anything else can
  // ask for it.
  OpenPrintView2() = this;
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  RegisterWindow(this);
  Control("Ok_button")->setEnabled(false);
  // Captures no window but looks it up when called, so the callback may outlive this one. With no
  // selection window open the preview is placed over the main window.
  PrintView2Logic().OpenPreview = [](Integer sheet) {
    QWidget* parent = printview2::Loaded();
    PrePrintForm::ShowSheet(sheet, parent != nullptr ? parent : MainWindow());
  };
  // Comes after Build(), because the logic works on the controls, and before Connect(), so that
  // loading raises no events.
  Run([this] { PrintView2Logic().Form_Load(*form_); });
  Connect();
}

printview2::~printview2() {
  if (OpenPrintView2() == this) OpenPrintView2() = nullptr;
  // Runs in the destructor body, where form_ and the child widgets are still alive; Qt deletes the
  // children afterwards. Loaded() may already return nullptr at this point.
  if (form_ != nullptr) PrintView2Logic().Form_Unload(*form_);
}

printview2* printview2::Loaded() { return OpenPrintView2(); }

// Returns the open window if there is one, so a repeated menu choice does not build a second. The
// window deletes itself on closing, so a kept pointer becomes invalid then.
printview2* printview2::ShowModal() {
  if (printview2* open = Loaded()) {
    open->raise();
    return open;
  }
  auto* window = new printview2(MainWindow());
  window->open();
  return window;
}

// Gives nullptr for a name and index that the design lacks. Build() uses the result unchecked, so
// design and layout must be changed together.
QWidget* printview2::Control(const char* name, int index) const {
  auto it = controls_.find({name, index});
  return it == controls_.end() ? nullptr : it->second;
}

void printview2::Build() {
  for (const PrintViewElement& e : PrintView2Design()) {
    QWidget* w = MakePrintViewWidget(e, this);
    w->setVisible(e.visible);
    controls_[{e.name, e.index}] = w;
  }
  // Starts at 12, so boxes with lower numbers are left as made. For example 15 and 23 to 27 start
  // ticked, while 16 starts clear.
  for (int n = 12; n < kPrintView2Sheets; ++n) {
    const bool set = n == 15 || n == 19 || n == 23 || n == 24 || n == 25 || n == 26 || n == 27;
    static_cast<QCheckBox*>(Control("AutoPrint", n))->setChecked(set);
  }
  for (int n = 0; n < kPrintView2Sheets; ++n) static_cast<QPushButton*>(Control("Look", n))->setFixedWidth(28);
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  // The duration-diagram grid, sheets 3 x column + row, and the bar charts under it.
  auto* left = new QVBoxLayout;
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
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(Control("Label7", row), 2 + row, 0);
    for (int column = 0; column < 4; ++column) {
      auto* cell = new QHBoxLayout;
      // Sheets are numbered down the columns: column 2, row 1 is 3 * 2 + 1 = 7. Look and
      // Selections share that number, so the preview button and the box in a cell belong to the
      // same sheet.
      const int n = 3 * column + row;
      cell->addWidget(Control("Look", n));
      cell->addWidget(Control("Selections", n));
      grid->addLayout(cell, 2 + row, 1 + column);
    }
  }
  left->addWidget(duration);
  auto* bars = static_cast<QGroupBox*>(Control("Frame1"));
  auto* barRow = new QHBoxLayout(bars);
  // The numbers following the grid's last one, 3 * 3 + 2 = 11.
  for (int n : {12, 13}) {
    barRow->addWidget(Control("Look", n));
    barRow->addWidget(Control("Selections", n));
  }
  barRow->addStretch(1);
  left->addWidget(bars);
  auto* units = new QGridLayout;
  units->addWidget(Control("SelectUnitLabel"), 0, 1);
  units->addWidget(Control("Label8"), 0, 2);
  units->addWidget(Control("Label9", 0), 0, 3);
  const char* boxes[3][2] = {{"EneVal0", "EffVal0"}, {"EneVal1", "EffVal1"}, {"EneVal2", "EffVal2"}};
  // Grid row 0 holds the heads, so chooser c and its two unit boxes go on row 1 + c.
  for (int c = 0; c < 3; ++c) {
    units->addWidget(Control("SelectUnit", c), 1 + c, 1);
    units->addWidget(Control(boxes[c][0]), 1 + c, 2);
    units->addWidget(Control(boxes[c][1]), 1 + c, 3);
  }
  units->addWidget(Control("Hela_huset", 0), 4, 2);
  units->addWidget(Control("Hela_huset", 1), 4, 3);
  left->addLayout(units);
  left->addStretch(1);
  top->addLayout(left);
  // The two columns of sheet rows.
  auto* tables = new QGridLayout;
  tables->addWidget(Control("text", 0), 0, 0, 1, 6);
  // Uses three columns from the given one, so the left list starts at 0 and the right list at 3,
  // and the text above them spans all 6.
  auto row = [&](int line, int column, int n) {
    tables->addWidget(Control("Look", n), line, column);
    tables->addWidget(Control("Selections", n), line, column + 1);
    tables->addWidget(Control("AutoPrint", n), line, column + 2);
  };
  // The first sheet goes on row 1, as row 0 holds the text.
  for (size_t i = 0; i < kPrintView2LeftRows.size(); ++i) row(static_cast<int>(i) + 1, 0, kPrintView2LeftRows[i]);
  for (size_t i = 0; i < kPrintView2RightRows.size(); ++i) row(static_cast<int>(i) + 1, 3, kPrintView2RightRows[i]);
  // The row after the left list takes the spare height. A right list longer than the left would
  // put one of its rows there.
  tables->setRowStretch(static_cast<int>(kPrintView2LeftRows.size()) + 1, 1);
  top->addLayout(tables);
  outer->addLayout(top);
  auto* bottom = new QHBoxLayout;
  for (QWidget* w : {Control("Standardutskrift", 0), Control("Standardutskrift", 1), Control("sbkr"), Control("mm_scale")})
    bottom->addWidget(w);
  bottom->addStretch(1);
  for (QWidget* w : {Control("Label1"), Control("ToBeWr"), Control("Ok_button"), Control("Chancel_button")}) bottom->addWidget(w);
  outer->addLayout(bottom);
  // The hidden progress panel and page miniature.
  auto* progress = new QVBoxLayout(Control("gholder"));
  for (QWidget* w : {Control("Label5"), Control("Label6", 0), Control("nowpage"), Control("Label6", 1), Control("totpage")})
    progress->addWidget(w);
  // Given a parent but no place in its layout, so the panel's column does not arrange them and
  // their geometry is set separately.
  for (int i = 0; i < 4; ++i) Control("vier", i)->setParent(Control("gholder"));
  for (const char* shape : {"Sidas", "prbl", "Gra"}) Control(shape)->setParent(Control("Paga"));
  Control("unitsk")->setParent(Control("Paga"));
}

// Must run once per window: a second call would connect the signals again and deliver events
// twice.
void printview2::Connect() {
  ConnectPrintViewControls(this, controls_, [this](const std::string& name, int index, const char* event) {
    Run([&] { PrintView2Logic().OnEvent(*form_, name, index, event); });
  });
}

// The base class handles the event first; Form_Activate then runs on each showing, not just the
// first.
void printview2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Run([this] { PrintView2Logic().Form_Activate(*form_); });
}

}  // namespace qn7::gui

#include "moc_printview2.cpp"
