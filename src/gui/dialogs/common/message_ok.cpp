/*
 * Builds a framed box with a text and an OK button and puts it in the main window. The constructor
 * runs Form_Load, so a new box is already translated and registered. A click sets the shared Go to
 * 1 before Unload hides the box.
 */
#include "gui/dialogs/common/message_ok.h"

#include <QLabel>
#include <QPushButton>

#include "gui/dialogs/common/main_window_link.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

using namespace message_box_parts;

// Without a main window the box becomes a frameless tool window of its own.
Message_ok::Message_ok(QWidget* mainWindow)
    : QFrame(mainWindow, mainWindow != nullptr ? Qt::Widget : Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("Message_ok");
  setProperty("Form", true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAutoFillBackground(true);
  SizeTwips(this, kMessageOkWidth, kMessageOkHeight);

  Text = new QLabel("-", this);
  Text->setObjectName("Text");
  Text->setWordWrap(true);
  Text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(Text, {120, 120, 6255, 4335});

  ok = new QPushButton("&Ok", this);
  ok->setObjectName("ok");
  SetTextNumber(ok, 596);
  PlaceTwips(ok, {4920, 3480, 975, 495});
  connect(ok, &QPushButton::clicked, this, &Message_ok::ok_Click);

  Form_Load();
}

void Message_ok::Form_Load() {
  MainWindowLink& link = MainWindowLink::Instance();
  link.TranslateForm(this);
  link.SetActiveForm(this);
  PlaceInMainWindow(this, kMessageOkWidth, kMessageOkHeight);
  RegisterWindow(this);
}

void Message_ok::ok_Click() {
  MainWindowLink::Instance().Go = 1;
  Unload();
}

void Message_ok::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  hide();
  // Deleted later from the event loop, because ok_Click is still running inside the button's
  // signal.
  deleteLater();
}

}  // namespace qn7::gui

#include "moc_message_ok.cpp"
