/*
 * Builds the window for the result names from a table: kTabs gives six tabs of rows with a label,
 * an edit and a check box, and a seventh tab holds the word pairs. The dialog logic finds the
 * controls through a QtFormAccess by object name and index, so these two must agree with what it
 * expects. Form_Load runs once the widgets exist. Each button ends in Unload, and ok first lets
 * the logic work on the form.
 */
#include "gui/dialogs/common/benamningar_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

#include "dialogs/common/result_names_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

// One row of a tab. The index becomes the "Index" property of the row's label, edit and check box,
// which ties the three together.
struct NamedItem {
  int index;
  const char* caption;
};

// An initializer_list only refers to its items. It is sound as a member here because kTabs has
// static storage and its item arrays live as long; a NamesTab filled from a temporary list would
// be left pointing at nothing.
struct NamesTab {
  const char* caption;
  std::initializer_list<NamedItem> items;
};

// Rows are told apart by their index only: several read "Totalt", two "Kylmaskiner".
const NamesTab kTabs[] = {
    {"Konstruktionsdelar",
     {{0, "Fasader"}, {1, "Fönster"}, {2, "Tak"}, {3, "Platta mot mark"}, {4, "Portar"}, {5, "Köldbryggor"}}},
    {"Värmeenheter",
     {{6, "Radiator"}, {7, "Värmebatt"}, {8, "Solfångarvärme"}, {9, "Totalt"}, {10, "Återvinning"}, {26, "Tappvarmv"}}},
    {"Elekrtiska enheter",
     {{11, "Kylmaskiner"},
      {12, "Kylmaskiner"},
      {13, "Belysning"},
      {14, "Maskiner"},
      {15, "Fläktar"},
      {16, "Extra"},
      {17, "Lokal elproduktion"},
      {18, "Totalt"}}},
    {"Enheter för kyla", {{19, "Vattenkrets"}, {20, "Kylbatt"}, {21, "Totalt"}, {22, "Återvinning"}}},
    {"Passiv sol- och personvärme", {{23, "Person"}, {24, "Solinstrålning"}}},
    {"Fjärrkyla", {{25, "Total Fjärrkyla"}}},
};

// Looked up by the Swedish text, so one entry serves each place where that text stands: "Totalt"
// is on three tabs. A key must equal its caption letter for letter, "Elekrtiska enheter" included.
// "Extra" has no entry and reads the same in English.
constexpr CaptionPair kResultNamesEnglish[] = {
    {"Konstruktionsdelar", "Building elements"},
    {"Fasader", "Facades"},
    {"Fönster", "Windows"},
    {"Tak", "Roofs"},
    {"Platta mot mark", "Slab on ground"},
    {"Portar", "Doors"},
    {"Köldbryggor", "Thermal bridges"},
    {"Värmeenheter", "Heating units"},
    {"Radiator", "Radiators"},
    {"Värmebatt", "Heating coil"},
    {"Solfångarvärme", "Solar collector heat"},
    {"Totalt", "Total"},
    {"Återvinning", "Heat recovery"},
    {"Tappvarmv", "Hot water"},
    {"Elekrtiska enheter", "Electrical units"},
    {"Kylmaskiner", "Chillers"},
    {"Belysning", "Lighting"},
    {"Maskiner", "Appliances"},
    {"Fläktar", "Fans"},
    {"Lokal elproduktion", "Local power generation"},
    {"Enheter för kyla", "Cooling units"},
    {"Vattenkrets", "Water circuit"},
    {"Kylbatt", "Cooling coil"},
    {"Passiv sol- och personvärme", "Passive solar and body heat"},
    {"Person", "Persons"},
    {"Solinstrålning", "Solar radiation"},
    {"Fjärrkyla", "District cooling"},
    {"Total Fjärrkyla", "Total district cooling"},
    {"Byt all förkomst", "Replace everywhere"},
    {"Ord som ska ersättas", "Word to replace"},
    {"Ersättningsord", "Replacement word"},
    {"Valda ord i programmet", "Chosen words in the program"},
    {"Använd standard-text", "Use the standard texts"},
    {"Avbryt", "Cancel"},
    {"Ok", "OK"},
    {"Benämningar", "Words"},
};

// Gives a widget the name and index by which it is addressed as a member of a control array. It
// returns the widget with its own type, so that creating, naming and adding to a grid fit in one
// expression.
template <class W>
W* Indexed(W* widget, const char* name, int index) {
  widget->setObjectName(name);
  widget->setProperty("Index", index);
  return widget;
}

}  // namespace

BenamningarForm::BenamningarForm(QWidget* parent) : QDialog(parent) {
  setObjectName(kResultNamesFormName);
  setWindowTitle(kResultNamesFormName);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  // All seven tabs in view, as one row.
  SSTab1->setUsesScrollButtons(false);
  layout->addWidget(SSTab1);

  for (const NamesTab& tab : kTabs) {
    auto* page = new QWidget(SSTab1);
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const NamedItem& item : tab.items) {
      // The three widgets take the same index but different names. The index runs on across the
      // tabs and not always in order: the heating tab goes from 6 to 10 and then to 26.
      grid->addWidget(Indexed(new QLabel(item.caption, page), "Label", item.index), row, 0);
      grid->addWidget(Indexed(new QLineEdit(page), "text", item.index), row, 1);
      grid->addWidget(Indexed(new QCheckBox("Byt all förkomst", page), "Check1", item.index), row, 2);
      ++row;
    }
    // row is now one past the last item. Giving that empty row the stretch keeps the items
    // together at the top, also on a tab with a single item.
    grid->setRowStretch(row, 1);
    SSTab1->addTab(page, tab.caption);
  }

  auto* words = new QWidget(SSTab1);
  auto* grid = new QGridLayout(words);
  grid->addWidget(Indexed(new QLabel("Ord som ska ersättas", words), "Label1", 0), 0, 0);
  grid->addWidget(Indexed(new QLabel("Ersättningsord", words), "Label1", 1), 0, 1);
  // Row 0 holds the two headings, so pair j stands in row j + 1 and the stretch goes to the row
  // after the last pair.
  for (int j = 0; j < kResultNameWordPairs; ++j) {
    grid->addWidget(Indexed(new QLineEdit(words), "OrgText", j), j + 1, 0);
    grid->addWidget(Indexed(new QLineEdit(words), "NyText", j), j + 1, 1);
  }
  grid->setRowStretch(kResultNameWordPairs + 1, 1);
  SSTab1->addTab(words, "Valda ord i programmet");

  auto* buttons = new QHBoxLayout;
  ok = new QPushButton("Ok", this);
  ok->setObjectName("ok");
  reset = new QPushButton("Använd standard-text", this);
  reset->setObjectName("reset");
  Cancel = new QPushButton("Avbryt", this);
  Cancel->setObjectName("Cancel");
  buttons->addWidget(ok);
  buttons->addWidget(reset);
  buttons->addStretch(1);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);
  // In a QDialog push buttons are auto-default, so Enter in an edit would press one of them and
  // close the window. Switching this off for all three leaves Enter harmless while typing.
  ok->setAutoDefault(false);
  reset->setAutoDefault(false);
  Cancel->setAutoDefault(false);

  connect(ok, &QPushButton::clicked, this, &BenamningarForm::ok_Click);
  connect(reset, &QPushButton::clicked, this, &BenamningarForm::reset_Click);
  connect(Cancel, &QPushButton::clicked, this, &BenamningarForm::Cancel_Click);

  // Both calls work on the window's widgets, so they must stay after the last one has been made.
  Form_Load();
  ShowCaptionsInEnglish(this, kResultNamesEnglish);
}

BenamningarForm* BenamningarForm::ShowModeless() {
  // The cast gives null both when nothing is registered under the name and when the window found
  // is of another class; a new window is made in either case. Its constructor registers it, so
  // that the next call can find it.
  auto* open = qobject_cast<BenamningarForm*>(WindowRegistry::Instance().Find(kResultNamesFormName));
  if (open == nullptr) open = new BenamningarForm(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void BenamningarForm::Form_Load() {
  QtFormAccess form(this);
  Benämningar_Form_Load(form);
  RegisterWindow(this);
}

// The logic must get the form before Unload, while the edits still hold the user's text.
void BenamningarForm::ok_Click() {
  QtFormAccess form(this);
  Benämningar_ok_Click(form);
  Unload();
}

// Unlike ok, this gives the logic no access to the form, so the edits are not handed over before
// the window closes.
void BenamningarForm::reset_Click() {
  Benämningar_reset_Click();
  Unload();
}

void BenamningarForm::Cancel_Click() { Unload(); }

// WA_DeleteOnClose makes close() delete the window, but Qt defers this to the event loop, so the
// calling slot can still return normally.
void BenamningarForm::Unload() { close(); }

}  // namespace qn7::gui

#include "moc_benamningar_form.cpp"
