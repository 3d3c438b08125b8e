/*
 * Builds a modal, frameless box from the shared information controls and registers it when it is
 * constructed. Showing it runs Form_Activate, which translates it, sets its heading and makes it
 * the active form. Closing goes through Cancel_Click, which resets the mouse pointer, and Unload.
 */
#include "gui/dialogs/common/nci_box.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/dialogs/common/main_window_link.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

using namespace message_box_parts;

nci_box::nci_box(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("nci_box");
  setModal(true);
  setFont(BoldFont(8.25));
  SizeTwips(this, kInfoboxWidth, kInfoboxHeight);

  // The fixed single border of a box without title bar.
  auto* border = new QFrame(this);
  border->setFrameStyle(QFrame::Box | QFrame::Plain);
  border->setGeometry(rect());

  const InformationControls c = BuildInformationControls(this, {1410, 15, 6315, 345});
  Label1 = c.Label1;
  Frame1 = c.Frame1;
  Ifotxt = c.Ifotxt;
  Picture1 = c.Picture1;
  Cancel = c.Cancel;
  connect(Cancel, &QPushButton::clicked, this, &nci_box::Cancel_Click);

  Form_Load();
}

void nci_box::Form_Load() {
  move(0, 0);  // top left of the screen
  RegisterWindow(this);
}

void nci_box::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void nci_box::Form_Activate() {
  MainWindowLink& link = MainWindowLink::Instance();
  link.TranslateForm(this);
  // Set after TranslateForm, so that the child's name is the last text written to the heading.
  Label1->setText(link.ActiveChildName());
  link.SetActiveForm(this);
  // Shown by now; let the box paint before the caller's wait goes on.
  QCoreApplication::processEvents();
}

void nci_box::Cancel_Click() {
  MainWindowLink::Instance().MousePointerDefault();
  Unload();
}

// Escape arrives here and so resets the pointer too.
void nci_box::reject() { Cancel_Click(); }

void nci_box::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // The override would lead back to Unload, which returns at once, and the dialog would stay open.
  QDialog::reject();
  deleteLater();
}

}  // namespace qn7::gui
