/*
 * Lays out a white page with two blocks of outdoor, supply and return temperatures and a last row
 * for a single supply temperature, and puts a print button under it. The labels carry starting
 * texts and are named by a word and an index, so that code working through Form() can address each
 * of them. The indices follow a row numbering that differs between the two blocks, while the grid
 * lines simply run downwards. Instance reuses the page that is open or makes one, and
 * UpdatePrintButton has to follow each translation of the captions.
 */
#include "gui/dialogs/supply/heat_system_print_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "dialogs/supply/heat_system_print.h"
#include "dialogs/supply/heat_system_printout.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/common/translate_form.h"
#include "gui/platform/window_registry.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace heat_system_print_page {

// "Skriv ut" / "Print".
constexpr Integer kHeatSystemPrintButtonText = 9721;

// The page's Swedish captions and their English.
constexpr CaptionPair kSystemprintEnglish[] = {
    {"Utskrift av värmesystemet", "Printout of the heating system"},
    {"Byggnadsdata", "Building data"},
    {"Framledningstemp", "Supply temp"},
    {"Returtemp", "Return temp"},
    {"Min utetemp [°C]", "Min outdoor temp [°C]"},
    {"Max utetemp [°C]", "Max outdoor temp [°C]"},
    {"Brytpunkt 1", "Break point 1"},
    {"Antal brytpunkter mellan max och minvärdet", "Number of break points between the max and min values"},
    {"Visa returtemp", "Show return temp"},
    {"under detta värde är värdet konstant", "below this value the value is constant"},
    {"över detta värde är värdet konstant", "above this value the value is constant"},
    {"Framledningstemperatur", "Supply temperature"},
    {"Skriv ut", "Print"}};

// MakeLabel gives the plain name and NameControl then adds the index that tells equal names apart.
// An index of -1 is used for labels that stand alone, such as "FramWater".
QLabel* PageLabel(QWidget* parent, const char* name, int index, const char* caption) {
  QLabel* label = MakeLabel(parent, name, caption);
  NameControl(label, name, index);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// One block of rows: lowest outdoor temperature, break points, highest.
void AddCurveBlock(QGridLayout* grid, QWidget* page, int block, int firstRow) {
  int line = firstRow;
  grid->addWidget(PageLabel(page, "Framlc", block, "Framledningstemp"), line, 2);
  grid->addWidget(PageLabel(page, "ReturC", block, "Returtemp"), line, 4);
  ++line;
  // These are control indices, not grid lines. In block 0 the lowest temperature has index 0 and
  // the highest 2; in block 1 they are 12 and 10, so the index of the lowest is the larger one
  // there.
  const int minRow = block == 0 ? 0 : 12;
  const int maxRow = block == 0 ? 2 : 10;
  int rows[10] = {minRow};
  for (int k = 1; k <= 8; ++k) rows[k] = HeatSystemPrintBreakRow(block, k);
  rows[9] = maxRow;
  // The position i decides caption and starting texts, while r only names the controls. Position 0
  // is the lowest temperature, 1 to 8 are the break points and 9 is the highest.
  for (int i = 0; i < 10; ++i) {
    const int r = rows[i];
    const char* caption = i == 0 ? "Min utetemp [°C]" : i == 9 ? "Max utetemp [°C]" : "Brytpunkt 1";
    grid->addWidget(PageLabel(page, "FrLeLabel", r, caption), line, 0);
    const char* values[3] = {i == 0 ? "-17" : i == 9 ? "18" : "0", i == 0 ? "60" : "17", i == 0 ? "40" : "17"};
    const char* names[3] = {"OutDTemp", "FramTemp", "ReturTemp"};
    for (int c = 0; c < 3; ++c) {
      grid->addWidget(PageLabel(page, names[c], r, values[c]), line, 1 + 2 * c);
      // Three unit labels belong to each row, numbered from its index: row 12 gets 36, 37 and 38.
      // Values stand in columns 1, 3 and 5 and their units in 2, 4 and 6.
      grid->addWidget(PageLabel(page, "Sort", 3 * r + c, "[°C]"), line, 2 + 2 * c);
    }
    ++line;
  }
  grid->addWidget(PageLabel(page, "Label27", block, "Antal brytpunkter mellan max och minvärdet"), line, 0, 1, 3);
  grid->addWidget(PageLabel(page, "FramLedningsBryt", block, "0"), line, 3);
  ++line;
  const char* checks[3][2] = {{"ReturShow", "Visa returtemp"},
                              {"LowConst", "under detta värde är värdet konstant"},
                              {"HighConst", "över detta värde är värdet konstant"}};
  for (const auto& check : checks) {
    auto* box = NamedControl(new QCheckBox(QString::fromUtf8(check[1]), page), check[0], block);
    // The boxes only show a state on the printout; disabled, they cannot be changed by the user.
    box->setEnabled(false);
    grid->addWidget(box, line++, 0, 1, 6);
  }
}

}  // namespace heat_system_print_page

Systemprint::Systemprint(QWidget* parent) : QDialog(parent) {
  using namespace heat_system_print_page;
  setObjectName(QString::fromUtf8(kHeatSystemPrintForm));
  // A title for the user, not the window's name.
  setWindowTitle(QString::fromUtf8("Utskrift av värmesystemet"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* outer = new QVBoxLayout(this);
  auto* holder = NamedControl(new QFrame(this), "HOLDER");
  holder->setProperty("Kind", QStringLiteral("PictureBox"));
  // A child widget does not paint its own background by default, so the white palette below would
  // have no effect without this.
  holder->setAutoFillBackground(true);
  QPalette palette = holder->palette();
  palette.setColor(QPalette::Window, Qt::white);
  holder->setPalette(palette);
  auto* grid = new QGridLayout(holder);
  QLabel* title = PageLabel(holder, "Label1", 0, "Byggnadsdata");
  QFont font = title->font();
  font.setPointSizeF(13.5);
  title->setFont(font);
  grid->addWidget(title, 0, 0, 1, 7);
  AddCurveBlock(grid, holder, 0, 1);
  AddCurveBlock(grid, holder, 1, 17);
  grid->addWidget(PageLabel(holder, "Label2", -1, "Framledningstemperatur"), 33, 0, 1, 2);
  grid->addWidget(PageLabel(holder, "FramWater", -1, "0"), 33, 3);
  grid->addWidget(PageLabel(holder, "Sort", 60, "[°C]"), 33, 4);
  outer->addWidget(holder);
  // Made over the whole dialog once the page's labels exist; the click handler below dereferences
  // it.
  form_ = std::make_unique<QtFormAccess>(this);
  Print = MakeButton(this, "Print", "Skriv ut");
  connect(Print, &QPushButton::clicked, this, [this] {
    try {
      PrintSystemprint(*form_);
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Print);
  outer->addLayout(buttons);
  // The translation comes first, because UpdatePrintButton then replaces the button's text and
  // tool tip with those that fit its state.
  ShowCaptionsInEnglish(this, kSystemprintEnglish);
  UpdatePrintButton();
  RegisterWindow(this);
}

// Takes the caption from the current language on each call, so it can be repeated after a change
// of language. When printing is possible the tool tip is set empty, which removes one left by a
// translation.
void Systemprint::UpdatePrintButton() {
  using heat_system_print_page::kHeatSystemPrintButtonText;
  const bool can = CanPrintSystemprint();
  Print->setText(QString::fromStdString(popt().Language().Strings(kHeatSystemPrintButtonText)));
  Print->setEnabled(can);
  Print->setToolTip(can ? QString() : QString::fromStdString(popt().Language().Strings(kOutputNotAvailableText)));
}

Systemprint::~Systemprint() { WindowRegistry::Instance().Unregister(this); }

Systemprint* Systemprint::Loaded() { return OpenWindow<Systemprint>(kHeatSystemPrintForm); }

// The parent counts only when a page has to be made; an open page keeps the one it has. The result
// is not shown here, and it is deleted on closing, so callers should ask again rather than keep
// the pointer.
Systemprint* Systemprint::Instance(QWidget* parent) {
  Systemprint* page = Loaded();
  return page != nullptr ? page : new Systemprint(parent);
}

}  // namespace qn7::gui

#include "moc_heat_system_print_page.cpp"
