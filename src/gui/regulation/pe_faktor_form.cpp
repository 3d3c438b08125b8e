/*
 * Shows a modeless table with two factor boxes per energy carrier and passes typing, focus changes
 * and button clicks to a Qt-free logic object. ShowModeless creates the window, whose constructor
 * builds the controls and loads the values for the given version. A failed load is reported and
 * leaves the window marked as not loaded, and it is then deleted unseen. A shown window deletes
 * itself when it closes.
 */
#include "gui/regulation/pe_faktor_form.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/regulation/energy_carriers.h"

namespace qn7::gui {

namespace {

// The "Index" set here is the row that eventFilter reads back.
template <class W>
W* PeNamed(W* widget, const char* name, int index = kNoIndex) {
  widget->setObjectName(QString::fromUtf8(name));
  if (index != kNoIndex) widget->setProperty("Index", index);
  return widget;
}

// Which column and row a box of the window is, from its name and index.
PE_Faktor_Dialog::Column ColumnOf(const QObject* box) {
  // The names must match those given in Build; another object counts as no column.
  if (box->objectName() == QLatin1String("PE_Vikt_TB")) return PE_Faktor_Dialog::Column::Vikt;
  if (box->objectName() == QLatin1String("PE_Tal_TB")) return PE_Faktor_Dialog::Column::Tal;
  return PE_Faktor_Dialog::Column::None;
}

}  // namespace

PE_Faktor_Form::PE_Faktor_Form(Integer bbrVersion, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kPeFaktorFormName));
  setWindowTitle(TextByLanguage("PE faktorer", "Primary energy factors"));
  // The window lives on the heap and frees itself, so a pointer from ShowModeless is valid only
  // until the window closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  RegisterWindow(this);
  // Must be set before Form_Load, which fills the window for this version.
  logic_.BBRVERSION = bbrVersion;
  try {
    logic_.Form_Load(*form_);
    loaded_ = true;
  } catch (...) {
    // The exception ends here so that the constructor completes; loaded_ stays false and tells
    // ShowModeless to give up.
    ReportUnhandledError(std::current_exception());
  }
}

PE_Faktor_Form::~PE_Faktor_Form() = default;

void PE_Faktor_Form::Build() {
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  STD_Check = PeNamed(new QCheckBox(this), "STD_Check");
  left->addWidget(STD_Check);

  auto* grid = new QGridLayout;
  Name_Label[0] = PeNamed(new QLabel(TextByLanguage("Bränsle", "Fuel"), this), "Name_Label", 0);
  Head[0] = PeNamed(new QLabel(TextByLanguage("Viktningsfaktor", "Weighting factor"), this), "Head", 0);
  Head[1] = PeNamed(new QLabel(TextByLanguage("Primärenergital", "Primary energy number"), this), "Head", 1);
  grid->addWidget(Name_Label[0], 0, 0);
  grid->addWidget(Head[0], 0, 1);
  grid->addWidget(Head[1], 0, 2);
  // Carrier n sits in grid row n, because row 0 holds the headings; element 0 of both box arrays
  // stays null.
  for (int n = 1; n <= kPeCarrierRows; ++n) {
    Name_Label[n] = PeNamed(new QLabel(QString::fromStdString(RegulationCarrierNameShown(n)), this), "Name_Label", n);
    PE_Vikt_TB[n] = PeNamed(new QLineEdit(this), "PE_Vikt_TB", n);
    PE_Tal_TB[n] = PeNamed(new QLineEdit(this), "PE_Tal_TB", n);
    grid->addWidget(Name_Label[n], n, 0);
    grid->addWidget(PE_Vikt_TB[n], n, 1);
    grid->addWidget(PE_Tal_TB[n], n, 2);
    for (QLineEdit* box : {PE_Vikt_TB[n], PE_Tal_TB[n]}) {
      box->setMaximumWidth(90);
      // Focus changes of the boxes reach the logic through eventFilter.
      box->installEventFilter(this);
      // Typing only: what the window writes into a box is no change of the user's.
      connect(box, &QLineEdit::textEdited, this, [this, box, n] { logic_.Box_Change(*form_, ColumnOf(box), n); });
    }
  }
  left->addLayout(grid);
  outer->addLayout(left);

  auto* buttons = new QVBoxLayout;
  ok = PeNamed(new QPushButton(QStringLiteral("OK"), this), "ok");
  Cancel = PeNamed(new QPushButton(TextByLanguage("Avbryt", "Cancel"), this), "Cancel");
  // Enter in a factor box must not press a button, and so must not store and close.
  ok->setAutoDefault(false);
  Cancel->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  buttons->addStretch(1);
  outer->addLayout(buttons);

  connect(STD_Check, &QCheckBox::clicked, this, [this] { logic_.STD_Check_Click(*form_); });
  connect(ok, &QPushButton::clicked, this, &PE_Faktor_Form::ok_Click);
  // Closes without calling the logic, so what was typed is not passed on to ok_Click.
  connect(Cancel, &QPushButton::clicked, this, &QDialog::close);
}

// For the second box of row 3 the logic gets column Tal and row 3. The event is always passed on,
// since a swallowed focus event would leave the box without its normal focus handling.
bool PE_Faktor_Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    logic_.Box_GotFocus(ColumnOf(watched), watched->property("Index").toInt());
  } else if (event->type() == QEvent::FocusOut) {
    logic_.Box_LostFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void PE_Faktor_Form::ok_Click() {
  if (!loaded_) return;
  logic_.ok_Click(*form_);
  // Qt defers the deletion to the event loop, so this handler can still return normally.
  close();
}

PE_Faktor_Form* PE_Faktor_Form::ShowModeless(Integer bbrVersion) {
  auto* window = new PE_Faktor_Form(bbrVersion, MainWindow());
  if (!window->Loaded()) {
    // A window that was never shown is not closed either, so it has to be deleted by hand.
    delete window;
    return nullptr;
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace qn7::gui

#include "moc_pe_faktor_form.cpp"
