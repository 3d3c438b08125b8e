#include "gui/dialogs/common/infobox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "gui/dialogs/common/main_window_link.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/platform/escape_cancel.h"

namespace qn7::gui {

using namespace message_box_parts;

namespace {

// Inside the main window: a tool window with a title bar but no control box, never in the
// taskbar. Modal: a box without title bar.
Qt::WindowFlags FlagsOf(Infobox::Kind kind) {
  if (kind == Infobox::Kind::Modal) return Qt::Dialog | Qt::FramelessWindowHint;
  return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

}  // namespace

Infobox::Infobox(Kind kind, QWidget* parent) : QDialog(parent, FlagsOf(kind)), kind_(kind) {
  SetOwnEscape(this);
  const bool modal = kind_ == Kind::Modal;
  setObjectName(modal ? "nci_box" : "Infobox");
  setModal(modal);
  if (!modal) setWindowTitle(QString());
  setFont(BoldFont(8.25));
  SizeTwips(this, kInfoboxWidth, kInfoboxHeight);

  if (modal) {
    // The fixed single border of a box without title bar.
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setGeometry(rect());
  }

  const InformationControls c =
      BuildInformationControls(this, modal ? ControlRect{1410, 15, 6315, 345} : ControlRect{1440, 0, 6315, 345});
  Label1 = c.Label1;
  Frame1 = c.Frame1;
  Ifotxt = c.Ifotxt;
  Picture1 = c.Picture1;
  Cancel = c.Cancel;
  connect(Cancel, &QPushButton::clicked, this, &Infobox::Cancel_Click);

  Form_Load();
}

void Infobox::Form_Load() {
  if (kind_ == Kind::Modal) {
    move(0, 0);  // top left of the screen; the caller shows the box modally
    RegisterWindow(this);
    return;
  }
  // Top left of the main window's client area.
  if (QWidget* client = MainWindowLink::Instance().ClientArea()) {
    move(client->mapToGlobal(QPoint(0, 0)));
  } else {
    move(0, 0);
  }
  RegisterWindow(this);
  show();
}

void Infobox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void Infobox::keyPressEvent(QKeyEvent* event) {
  if (kind_ == Kind::Modal) {
    QDialog::keyPressEvent(event);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void Infobox::Form_Activate() {
  MainWindowLink& link = MainWindowLink::Instance();
  link.TranslateForm(this);
  if (kind_ == Kind::Modal) Label1->setText(link.ActiveChildName());
  link.SetActiveForm(this);
  // The modal box is shown by now; let it paint before the caller's wait goes on.
  if (kind_ == Kind::Modal) PumpEvents();
}

void Infobox::Cancel_Click() {
  MainWindowLink::Instance().MousePointerDefault();
  Unload();
}

void Infobox::reject() {
  if (kind_ == Kind::Modal) {
    Cancel_Click();
  } else {
    QDialog::reject();
  }
}

void Infobox::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  QDialog::reject();
  deleteLater();
}

}  // namespace qn7::gui

#include "moc_infobox.cpp"
