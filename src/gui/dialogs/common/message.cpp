/*
 * Shows a status text as a child of the main window, or as a frameless tool window when there is
 * none. The constructor ends by showing the box, so it is visible as soon as it exists.
 */
#include "gui/dialogs/common/message.h"

#include <QLabel>
#include <QTimer>

#include "gui/dialogs/common/main_window_link.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

using namespace message_box_parts;

Message::Message(QWidget* mainWindow)
    : QFrame(mainWindow, mainWindow != nullptr ? Qt::Widget : Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("Message");
  setProperty("Form", true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  SizeTwips(this, kMessageWidth, kMessageHeight);

  Text = new QLabel("Visa information", this);
  Text->setObjectName("Text");
  SetTextNumber(Text, 2052);
  Text->setAlignment(Qt::AlignCenter);
  Text->setWordWrap(true);
  Text->setFont(BoldFont(12));
  PlaceTwips(Text, {120, 120, 7575, 1695});

  // Only prepared here; the box stays up until a caller starts the timer or calls Unload.
  Stopme = new QTimer(this);
  Stopme->setObjectName("Stopme");
  Stopme->setSingleShot(true);
  Stopme->setInterval(1200);
  connect(Stopme, &QTimer::timeout, this, &Message::Stopme_Timer);

  Form_Load();
}

void Message::Form_Load() {
  // Starting from the label's current font keeps the bold set in the constructor.
  QFont font = Text->font();
  font.setPointSize(12);
  Text->setFont(font);
  MainWindowLink& link = MainWindowLink::Instance();
  link.TranslateForm(this);
  link.SetActiveForm(this);
  // Placed before it is shown, so it does not appear elsewhere first.
  PlaceInMainWindow(this, kMessageWidth, kMessageHeight);
  RegisterWindow(this);
  show();
  raise();
}

void Message::Stopme_Timer() { Unload(); }

// May run from the box's own timer, a child of it, so the deletion waits for the event loop. Later
// calls do nothing.
void Message::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Stopme->stop();
  hide();
  deleteLater();
}

}  // namespace qn7::gui

#include "moc_message.cpp"
