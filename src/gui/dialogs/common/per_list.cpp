/*
 * Two lists side by side show a page of activities and their heat, both refilled from one shared
 * scroll bar. A click in either list selects the same row in both and enables the insert button,
 * which hands the heat text to PerList_Insert and closes the window once that succeeds. Showing
 * the window locks the main window; closing or destroying it releases the lock, and locked_ keeps
 * the two calls paired.
 */
#include "gui/dialogs/common/per_list.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QCloseEvent>
#include <QShowEvent>

#include "app/menu_commands.h"
#include "dialogs/common/person_heat.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"

namespace qn7::gui {

using namespace message_box_parts;

PerList::PerList(QWidget* parent) : QDialog(parent) {
  setObjectName("PerList");
  setWindowTitle(QString::fromUtf8("Värmeavgivning från personer"));
  // Closing also deletes the object, so a pointer from ShowModeless or Loaded must not be kept
  // past the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  SizeTwips(this, 7800, 6300);
  Picture1 = NamedControl(new QFrame(this), "Picture1");
  PlaceTwips(Picture1, {0, 0, 7800, 6300});
  reftext = MakeLabel(Picture1, "reftext", "", 3509);
  reftext->setWordWrap(true);
  reftext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(reftext, {120, 120, 7560, 1455});
  Tabellbesk[0] = NamedControl(new QLabel("Aktivitet", Picture1), "Tabellbesk", 0, 2174);
  PlaceTwips(Tabellbesk[0], {120, 1680, 4800, 255});
  Tabellbesk[1] = NamedControl(new QLabel(QString::fromUtf8("Ungefärlig värmeavgivning"), Picture1), "Tabellbesk", 1, 2175);
  Tabellbesk[1]->setWordWrap(true);
  PlaceTwips(Tabellbesk[1], {5040, 1560, 2280, 495});
  Label1 = MakeLabel(Picture1, "Label1", "[W]");
  PlaceTwips(Label1, {5040, 2040, 1200, 240});
  for (int i = 0; i < 2; ++i) {
    QListWidget* list = NamedControl(new QListWidget(Picture1), "List", i);
    // Neither list shows a bar of its own; Scroll refills both together, which keeps an activity
    // beside its heat.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(list, &QListWidget::itemClicked, this, [this, i] { List_Click(i); });
    List[static_cast<std::size_t>(i)] = list;
  }
  PlaceTwips(List[0], {120, 2280, 4800, 2040});
  PlaceTwips(List[1], {5040, 2280, 2040, 2040});
  Scroll = NamedControl(new QScrollBar(Qt::Vertical, Picture1), "Scroll");
  PlaceTwips(Scroll, {7080, 2280, 255, 2040});
  connect(Scroll, &QScrollBar::valueChanged, this, [this](int v) { FillRows(v); });
  Label2 = MakeLabel(Picture1, "Label2", "-");
  PlaceTwips(Label2, {120, 4380, 7560, 255});
  OK_knapp[0] = MakeButton(Picture1, "OK_knapp", ByLanguage("Lägg in värdet", "Put in the value"), 0);
  OK_knapp[0]->setEnabled(false);
  PlaceTwips(OK_knapp[0], {120, 4680, 2055, 495});
  Label3 = MakeLabel(Picture1, "Label3",
                     ByLanguage("Detta ger bara effekt om du har valt att ange internvärme från personer som antal "
                                "personer i indatamenyn för internvärme.",
                                "This has an effect only if you have chosen to enter the internal heat from persons as a "
                                "number of persons in the input menu for internal heat."));
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(Label3, {2280, 4680, 3600, 1455});
  Chancel_knapp = MakeButton(Picture1, "Chancel_knapp", "&Avbryt", -1, 287);
  PlaceTwips(Chancel_knapp, {6000, 4680, 1335, 495});
  // Over the insert button and its note while the project's schedules decide the loads.
  Shema = NamedControl(new QFrame(Picture1), "Shema");
  Shema->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shema->setAutoFillBackground(true);
  PlaceTwips(Shema, {120, 4440, 5760, 1695});
  ShemaText = NamedControl(new QLabel(QString::fromUtf8("När schema används måste värdena läggas in manuellt"), Shema),
                           "ShemaText", -1, 2171);
  ShemaText->setWordWrap(true);
  PlaceTwips(ShemaText, {120, 120, 5520, 1455});
  Shema->hide();
  connect(OK_knapp[0], &QPushButton::clicked, this, &PerList::OK_knapp_Click);
  connect(Chancel_knapp, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  Form_Load();
}

// Catches a deletion that never passed through closeEvent, for instance when the parent is
// destroyed. After a normal close locked_ is already false, so nothing is unlocked twice.
PerList::~PerList() {
  if (locked_) UnlockMainWindow();
}

void PerList::closeEvent(QCloseEvent* event) {
  if (locked_) UnlockMainWindow();
  locked_ = false;
  QDialog::closeEvent(event);
}

PerList* PerList::Loaded() {
  auto* open = qobject_cast<PerList*>(WindowRegistry::Instance().Find("PerList"));
  // A closed window lives on until Qt's deferred deletion runs; the visibility test keeps it from
  // being reused meanwhile.
  return open != nullptr && open->isVisible() ? open : nullptr;
}

PerList* PerList::ShowModeless() {
  if (PerList* open = Loaded()) {
    open->raise();
    open->activateWindow();
    return open;
  }
  // An empty library: nothing to pick from.
  if (PerListRowCount() == 0) return nullptr;
  auto* w = new PerList(MainWindow());
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

void PerList::Form_Load() {
  const PerListScroll scroll = PerListScrollOf(PerListRowCount());
  Scroll->setVisible(scroll.visible);
  Scroll->setRange(0, scroll.max);
  Scroll->setValue(0);
  // A new bar already stands at 0, so setting 0 emits no valueChanged and the first page has to be
  // filled explicitly.
  FillRows(0);
}

void PerList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void PerList::Form_Activate() {
  TranslateForm(this);
  setWindowTitle(QString::fromStdString(popt().Language().Strings(2169)));
  SetActiveForm(this);
  if (PerListSchedulesInUse()) Shema->show();
  // Show events can come more than once, for example after minimising, so the lock is taken only
  // the first time.
  if (!locked_) {
    LockMainWindow();
    locked_ = true;
  }
}

// Both lists get one item per row in the same pass, so equal positions belong together; List_Click
// and OK_knapp_Click rely on that.
void PerList::FillRows(int first) {
  for (QListWidget* list : List) list->clear();
  for (const PerListRow& row : PerListRows(first)) {
    List[0]->addItem(QString::fromStdString(row.Activity));
    List[1]->addItem(QString::fromStdString(row.HeatText));
  }
}

void PerList::List_Click(int index) {
  OK_knapp[0]->setEnabled(true);
  const int row = List[static_cast<std::size_t>(index)]->currentRow();
  // Clicking the third activity gives row 2, and both lists then move to row 2. setCurrentRow
  // emits no itemClicked, so this handler does not trigger itself.
  for (QListWidget* list : List) list->setCurrentRow(row);
}

void PerList::OK_knapp_Click() {
  QListWidgetItem* item = List[1]->currentItem();
  // Scrolling clears both lists and their current row but leaves the button enabled, so a click
  // can arrive with nothing selected.
  if (item == nullptr) return;
  if (!PerList_Insert(item->text().toStdString())) return;
  // The main window is unlocked in closeEvent during this call. The object itself is deleted
  // later, from the event loop, so the handler can still finish.
  close();
  SetMainWindowPointer(kPointerDefault);
}

void InstallPerListOpener() {
  RegisterMenuCommand("MNUEdit_percalc", [] { PerList::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_per_list.cpp"
