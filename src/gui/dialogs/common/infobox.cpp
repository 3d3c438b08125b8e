#include "gui/dialogs/common/infobox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/dialogs/common/main_window_link.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

using namespace message_box_parts;

// A tool window of the main window: a title bar without control box, never in the taskbar.
Infobox::Infobox(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Infobox");
  setWindowTitle(QString());
  setFont(BoldFont(8.25));
  SizeTwips(this, kInfoboxWidth, kInfoboxHeight);

  const InformationControls c = BuildInformationControls(this, {1440, 0, 6315, 345});
  Label1 = c.Label1;
  Frame1 = c.Frame1;
  Ifotxt = c.Ifotxt;
  Picture1 = c.Picture1;
  Cancel = c.Cancel;
  connect(Cancel, &QPushButton::clicked, this, &Infobox::Cancel_Click);

  Form_Load();
}

void Infobox::Form_Load() {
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
  QWidget::showEvent(event);
  Form_Activate();
}

void Infobox::Form_Activate() {
  MainWindowLink& link = MainWindowLink::Instance();
  link.TranslateForm(this);
  link.SetActiveForm(this);
}

void Infobox::Cancel_Click() {
  MainWindowLink::Instance().MousePointerDefault();
  Unload();
}

void Infobox::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  hide();
  deleteLater();
}

}  // namespace qn7::gui
