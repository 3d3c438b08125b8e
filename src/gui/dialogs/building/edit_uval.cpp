/*
 * Runs the modal editor for the material table. Edits go to the working table work_, which
 * Form_Load fills from the material library and ok_k_Click hands back through StoreMaterialTable.
 * A list row and a table row share one index, so the handlers that add, remove or sort have to
 * keep both in step. FillList and lmaterial_Click bring the table to the screen, and the *_Change
 * handlers carry typed text back into it. Nearly all button and edit handlers are held off while
 * printing_ is set.
 */
#include "gui/dialogs/building/edit_uval.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <string>

#include "dialogs/building/edit_uval_store.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/uval_calc.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/material_library.h"
#include "platform/message_box.h"
#include "printing/material_table_print.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Language text numbers read through EuText. Sortk shows text 663 at rest and 692 while
// Sortk_Click is working.
constexpr Integer kEditUvalSortText = 663;
constexpr Integer kEditUvalSortingText = 692;
constexpr Integer kEditUvalThicknessLabelText = 669;
constexpr Integer kEditUvalFullText = 677;
constexpr Integer kEditUvalRestoreText = 678;
constexpr Integer kEditUvalStoreFailedText = 9245;
// Indexed by material kind, like typ: design puts the text for the chosen kind above the egenskap
// box, so the order must follow the radio buttons.
constexpr Integer kEditUvalKindLabelTexts[] = {670, 675, 676};

// Slots are called from Qt's event loop, which must not have an exception thrown through it, so
// whatever a handler throws ends here as a report.
void EuSafe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

QString EuQ(const std::string& s) { return QString::fromStdString(s); }
std::string EuText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

Edit_Uval::Edit_Uval(QWidget* parent) : FormWindow(parent) {
  setObjectName(QStringLiteral("Edit_Uval"));
  setWindowTitle(QStringLiteral("Redigera materialtabeller"));
  SetTextNumber(this, 655);
  // The dialog deletes itself once closed, so ShowModal must not touch its pointer after exec()
  // returns.
  setAttribute(Qt::WA_DeleteOnClose);
  Build();
  Connect();
  LoadForm();
}

Edit_Uval::~Edit_Uval() { ForgetInstance(); }

void Edit_Uval::ShowModal(QWidget* parent) {
  auto* window = new Edit_Uval(parent != nullptr ? parent : MainWindow());
  window->setModal(true);
  window->exec();
}

// The last number given to NamedControl and MakeButton is the control's language text. Sortk, for
// instance, gets 663, the same number Sortk_Click uses to put its caption back.
void Edit_Uval::Build() {
  auto* top = new QHBoxLayout(this);

  auto* listSide = new QVBoxLayout;
  top->addLayout(listSide, 3);
  komentersrad[0] = NamedControl(new QLabel(QStringLiteral("Material"), this), "komentersrad", 0, 673);
  lmaterial = NamedControl(new QListWidget(this), "lmaterial");
  lmaterial->setMinimumSize(LayoutPixels(3600), LayoutPixels(4200));
  listSide->addWidget(komentersrad[0]);
  listSide->addWidget(lmaterial);
  Verifiera = NamedControl(new QCheckBox(QStringLiteral("Verifiera borttagning"), this), "Verifiera", -1, 9247);
  Verifiera->setChecked(true);
  listSide->addWidget(Verifiera);

  auto* fields = new QGridLayout;
  top->addLayout(fields, 3);
  komentersrad[1] = NamedControl(new QLabel(QStringLiteral("Valt material nr"), this), "komentersrad", 1, 674);
  nr = NamedControl(new QLineEdit(this), "nr", -1, 664);
  komentersrad[2] = NamedControl(new QLabel(QString::fromUtf8("Namn på material"), this), "komentersrad", 2, 672);
  namnet = NamedControl(new QLineEdit(this), "namnet", -1, 665);
  komentersrad[3] = NamedControl(new QLabel(QStringLiteral("Typ av data"), this), "komentersrad", 3, 671);
  static constexpr const char* kKindCaptions[] = {"&Värmeledande matrial", "&Luftspalt (typiskt värde)",
                                                  "&Material med fixt värmemotstånd"};
  static constexpr int kKindTexts[] = {667, 668, 658};
  auto* kinds = new QVBoxLayout;
  // The position i serves as control index, caption index and, in typ_Click, as the material kind
  // that is stored, so the buttons cannot be reordered on their own.
  for (int i = 0; i < 3; ++i) {
    typ[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(QString::fromUtf8(kKindCaptions[i]), this), "typ", i, kKindTexts[i]);
    kinds->addWidget(typ[static_cast<std::size_t>(i)]);
  }
  typ[0]->setChecked(true);
  komentersrad[4] = NamedControl(new QLabel(QString::fromUtf8("Lamdavärde [W/m,K]"), this), "komentersrad", 4, 670);
  egenskap = NamedControl(new QLineEdit(this), "egenskap", -1, 666);
  komentersrad[5] = NamedControl(new QLabel(QStringLiteral("Typisk tjocklek [mm]"), this), "komentersrad", 5, 669);
  Tjocklek = NamedControl(new QLineEdit(this), "Tjocklek", -1, 659);
  fields->addWidget(komentersrad[1], 0, 0);
  fields->addWidget(nr, 1, 0);
  fields->addWidget(komentersrad[2], 2, 0);
  fields->addWidget(namnet, 3, 0);
  fields->addWidget(komentersrad[3], 4, 0);
  fields->addLayout(kinds, 5, 0);
  fields->addWidget(komentersrad[4], 6, 0);
  fields->addWidget(egenskap, 7, 0);
  fields->addWidget(komentersrad[5], 8, 0);
  fields->addWidget(Tjocklek, 9, 0);
  // The empty row 10 takes the spare height and keeps the fields together at the top.
  fields->setRowStretch(10, 1);
  namnet->setMinimumWidth(LayoutPixels(3000));

  auto* buttons = new QVBoxLayout;
  top->addLayout(buttons, 2);
  Addera = MakeButton(this, "Addera", "&Lägg till ett material", -1, 662);
  takeaway = MakeButton(this, "takeaway", "&Ta bort ett material", -1, 661);
  Edit = MakeButton(this, "Edit", "&Ändra", -1, 9246);
  Sortk = MakeButton(this, "Sortk", "&Sortera", -1, 663);
  Sortk->setStyleSheet(QStringLiteral("QPushButton { background-color: #C0C0C0; }"));
  ater = MakeButton(this, "ater", "&Återställ originallistan", -1, 660);
  Save_file = MakeButton(this, "Save_file", "Spara ", -1, 9248);
  skriv = MakeButton(this, "skriv", "Skriv &ut", -1, 38);
  ok_k = MakeButton(this, "ok_k", "&OK", -1, 286);
  cancel_k = MakeButton(this, "cancel_k", "&Avbryt", -1, 287);
  for (QPushButton* b : {Addera, takeaway, Edit, Sortk, ater}) buttons->addWidget(b);
  buttons->addStretch();
  for (QPushButton* b : {Save_file, skriv, ok_k, cancel_k}) buttons->addWidget(b);
  // Removing and editing need a selected row; lmaterial_Click switches both buttons on when it
  // gets a valid one.
  takeaway->setEnabled(false);
  Edit->setEnabled(false);
  // Stays hidden until the mouse is pressed in the list; see eventFilter.
  Save_file->hide();

  // The print panel lies over the whole dialog while printing.
  Utskr_panel = MakeRaisedPanel(this, "Utskr_panel");
  auto* panel = new QVBoxLayout(Utskr_panel);
  abrutskr = MakeButton(Utskr_panel, "abrutskr", "&Avbryrt", -1, 287);
  panel->addStretch();
  panel->addWidget(abrutskr, 0, Qt::AlignCenter);
  panel->addStretch();
  Utskr_panel->hide();
}

void Edit_Uval::Connect() {
  // While printing only the abort button acts: the panel covers the rest, and the keyboard too
  // must not change the table being printed.
  auto guarded = [this](std::function<void()> handler) {
    // The handler is copied into the slot because it must outlive Connect, and printing_ is tested
    // when the signal arrives, not when it is connected.
    return [this, handler] {
      if (!printing_) EuSafe(handler);
    };
  };
  auto click = [&](QPushButton* b, void (Edit_Uval::*handler)()) {
    connect(b, &QPushButton::clicked, this, guarded([this, handler] { (this->*handler)(); }));
  };
  click(Addera, &Edit_Uval::Addera_Click);
  click(takeaway, &Edit_Uval::takeaway_Click);
  click(Edit, &Edit_Uval::Edit_Click);
  click(Sortk, &Edit_Uval::Sortk_Click);
  click(ater, &Edit_Uval::ater_Click);
  click(Save_file, &Edit_Uval::Save_file_Click);
  click(skriv, &Edit_Uval::skriv_Click);
  click(cancel_k, &Edit_Uval::cancel_k_Click);
  connect(ok_k, &QPushButton::clicked, this, guarded([this] { ok_k_Click(); }));
  // Left unguarded, since this button has to work exactly while printing_ is true.
  connect(abrutskr, &QPushButton::clicked, this, [this] { abrutskr_Click(); });
  connect(lmaterial, &QListWidget::currentRowChanged, this,
          [this](int row) { EuSafe([this, row] { lmaterial_Click(row); }); });
  // Only what the user types is a change of the material.
  connect(namnet, &QLineEdit::textEdited, this, guarded([this] { namnet_Change(); }));
  // textEdited stays silent on setText, so lmaterial_Click can fill the boxes without the values
  // being written back to the table.
  connect(egenskap, &QLineEdit::textEdited, this, guarded([this] { egenskap_Change(); }));
  connect(Tjocklek, &QLineEdit::textEdited, this, guarded([this] { Tjocklek_Change(); }));
  // clicked is not emitted by setChecked either, so design can check a button without running
  // typ_Click.
  for (int i = 0; i < 3; ++i)
    connect(typ[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, guarded([this, i] { typ_Click(i); }));
  // Two filters are needed: key presses arrive at the list widget itself, mouse presses at its
  // viewport.
  lmaterial->installEventFilter(this);
  lmaterial->viewport()->installEventFilter(this);
}

// A mouse press is passed on, so the list still selects the row. Delete and F1 return true and
// never reach the list.
bool Edit_Uval::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lmaterial->viewport() && event->type() == QEvent::MouseButtonPress) Save_file->show();
  if (watched == lmaterial && event->type() == QEvent::KeyPress && !printing_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Delete) {
      EuSafe([this] { takeaway_Click(); });
      return true;
    }
    if (key == Qt::Key_F1) {
      EuSafe([] { MsgBox("HELP FILE ?", vbOKOnly); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Edit_Uval::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The panel is in no layout, so it has to be resized by hand to keep covering the dialog.
  Utskr_panel->setGeometry(rect());
}

int Edit_Uval::Selected() const { return lmaterial->currentRow(); }

void Edit_Uval::Form_Load() {
  TranslateForm(this, "en");
  Utskr_panel->move(0, 0);
  work_.Load(Material());
  FillList(0);
}

void Edit_Uval::FillList(int select) {
  // Clearing and refilling would move the current row and run lmaterial_Click on a half-filled
  // list. It is therefore silenced here and called once at the end.
  const QSignalBlocker quiet(lmaterial);
  lmaterial->clear();
  for (const MaterialTableRow& row : work_.Rows()) lmaterial->addItem(EuQ(row.name));
  // With five rows, a select of 7 becomes 4. With an empty table it becomes -1, which Qt reads as
  // no current row and lmaterial_Click as nothing selected.
  if (select >= work_.Count()) select = work_.Count() - 1;
  lmaterial->setCurrentRow(select);
  lmaterial_Click(select);
}

// Selecting a row locks the fields, and Edit_Click or Addera_Click opens them, so a material is
// not changed just by browsing the list.
void Edit_Uval::Lock(bool locked) {
  for (QWidget* w : std::initializer_list<QWidget*>{nr, namnet, egenskap, Tjocklek, typ[0], typ[1], typ[2]})
    w->setEnabled(!locked);
}

void Edit_Uval::design(Integer kind) {
  // Any kind other than the first two is treated as a fixed resistance, which keeps k a valid
  // index for typ and the label texts.
  const int k = kind == kMaterialConducting || kind == kMaterialAirGap ? kind : kMaterialFixedResistance;
  typ[static_cast<std::size_t>(k)]->setChecked(true);
  komentersrad[4]->setText(EuQ(EuText(kEditUvalKindLabelTexts[k])));
  komentersrad[5]->setText(EuQ(EuText(kEditUvalThicknessLabelText)));
  komentersrad[5]->setVisible(k != kMaterialFixedResistance);
  // An air gap hides the value box and a fixed resistance hides the thickness box; a conducting
  // material shows both.
  egenskap->setVisible(k != kMaterialAirGap);
  Tjocklek->setVisible(k != kMaterialFixedResistance);
}

// Runs from the list's signal, and directly from FillList and takeaway_Click, which block that
// signal.
void Edit_Uval::lmaterial_Click(int p) {
  if (p < 0 || p >= work_.Count()) {
    // Nothing selected (an empty list): nothing to show or change.
    for (QLineEdit* box : {nr, namnet, egenskap, Tjocklek}) box->clear();
    Lock(true);
    takeaway->setEnabled(false);
    Edit->setEnabled(false);
    return;
  }
  const MaterialTableRow& row = work_.Row(p);
  // The number shown is the row index, so the first material has number 0.
  nr->setText(EuQ(CStr(static_cast<Integer>(p))));
  namnet->setText(EuQ(row.name));
  egenskap->setText(EuQ(CStr(row.value)));
  Tjocklek->setText(EuQ(CStr(row.thickness)));
  Lock(true);
  takeaway->setEnabled(true);
  Edit->setEnabled(true);
  design(row.kind);
  // Lets repaints through while mouse and key input waits, so no user action can start inside this
  // handler.
  PumpEvents(QEventLoop::ExcludeUserInputEvents);
}

void Edit_Uval::Edit_Click() { Lock(false); }

void Edit_Uval::namnet_Change() {
  const int p = Selected();
  if (p < 0 || p >= work_.Count()) return;
  work_.SetName(p, namnet->text().toStdString());
  // The list item holds its own copy of the name and has to follow each keystroke.
  lmaterial->item(p)->setText(namnet->text());
}

void Edit_Uval::egenskap_Change() {
  const int p = Selected();
  // The text is passed on as typed; making a number of it is left to the working table.
  if (p >= 0 && p < work_.Count()) work_.SetValueText(p, egenskap->text().toStdString());
}

void Edit_Uval::Tjocklek_Change() {
  const int p = Selected();
  if (p >= 0 && p < work_.Count()) work_.SetThicknessText(p, Tjocklek->text().toStdString());
}

void Edit_Uval::typ_Click(int i) {
  const int p = Selected();
  if (p < 0 || p >= work_.Count()) return;
  work_.SetKind(p, static_cast<Integer>(i));
  design(static_cast<Integer>(i));
}

void Edit_Uval::Addera_Click() {
  // Add returns false when there is no room for another material, and then the list stays as it
  // was.
  if (!work_.Add()) {
    MsgBox(EuText(kEditUvalFullText), vbOKOnly);
    return;
  }
  const int p = work_.Count() - 1;
  lmaterial->addItem(EuQ(work_.Row(p).name));
  // This runs lmaterial_Click, which locks the fields, so the unlocking below has to come after
  // it.
  lmaterial->setCurrentRow(p);
  design(kMaterialConducting);
  Lock(false);
  namnet->setFocus();
}

void Edit_Uval::takeaway_Click() {
  const int k = Selected();
  if (Verifiera->isChecked()) {
    // The Delete key can get here with no row selected, so the name is read only for a valid k.
    const std::string name = k >= 0 && k < work_.Count() ? work_.Row(k).name : std::string();
    const std::string question = "Vill du ta bort material nr " + CStr(static_cast<Long>(k)) + " " + name;
    if (MsgBox(question, vbYesNo, "Borttagning!") != vbYes) return;
  }
  // The table decides first: the list item goes only when Remove has succeeded, so the two cannot
  // drift apart.
  if (work_.Count() < 1 || !work_.Remove(k)) {
    Beep();
    return;
  }
  {
    const QSignalBlocker quiet(lmaterial);
    // takeItem hands the item over to the caller, who must delete it.
    delete lmaterial->takeItem(k);
  }
  // Of five rows, removing row 2 selects the material that moved up into row 2, and removing row 4
  // selects row 3. Removing the last one left gives -1.
  const int next = k < lmaterial->count() ? k : lmaterial->count() - 1;
  {
    const QSignalBlocker quiet(lmaterial);
    lmaterial->setCurrentRow(next);
  }
  lmaterial_Click(next);
}

void Edit_Uval::Sortk_Click() {
  // The caption says it is sorting; the window is repainted between the steps, but what the
  // user does waits until the sort is done.
  work_.Sort([this](bool before) {
    Sortk->setText(EuQ(EuText(before ? kEditUvalSortingText : kEditUvalSortText)));
    PumpEvents(QEventLoop::ExcludeUserInputEvents);
  });
  // The row position stays selected, not the material: with row 3 selected, whatever the sort put
  // in row 3 is shown next.
  FillList(Selected());
}

void Edit_Uval::ater_Click() {
  OkFormQuestion question;
  question.Info = EuText(kEditUvalRestoreText);
  // Only kOkAnswerNo stops the restore. It acts on the working table; the library follows when the
  // table is stored.
  if (AskOkForm(question) == kOkAnswerNo) return;
  RestoreMaterialTable(work_);
  TranslateForm(this, "en");
  FillList(0);
}

bool Edit_Uval::ok_k_Click() {
  std::string why;
  if (!StoreMaterialTable(work_, why)) {
    MsgBox(EuText(kEditUvalStoreFailedText) + why, vbOKOnly | vbExclamation);
    return false;
  }
  // An open calculator is refreshed only after a successful store; Loaded() gives null when there
  // is none.
  if (Uval_calc* calculator = Uval_calc::Loaded()) calculator->RefreshLayerRows();
  return true;
}

void Edit_Uval::Save_file_Click() {
  // After a failed store the button stays visible, so the user can try again.
  if (ok_k_Click()) Save_file->hide();
}

void Edit_Uval::skriv_Click() {
  // Clears an abort left from an earlier print, which would otherwise stop this one at its first
  // check.
  PrintAbort = false;
  printing_ = true;
  Utskr_panel->setGeometry(rect());
  Utskr_panel->raise();
  Utskr_panel->show();
  PumpEvents();
  // The destructor takes the panel down on every way out, also when printing throws; otherwise
  // printing_ would stay true and block the guarded handlers.
  struct PanelDown {
    Edit_Uval* w;
    ~PanelDown() {
      w->printing_ = false;
      w->Utskr_panel->hide();
    }
  } down{this};
  PrintMaterialTable(work_, [this] {
    // Handling events here is what lets a click on abrutskr arrive during the print and set
    // PrintAbort.
    PumpEvents();
    return PrintAbort;
  });
}

void Edit_Uval::abrutskr_Click() { PrintAbort = true; }

// Closes without storing; edits not yet stored through OK are lost with work_.
void Edit_Uval::cancel_k_Click() { close(); }

}  // namespace qn7::gui

#include "moc_edit_uval.cpp"
