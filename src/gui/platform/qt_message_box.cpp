/*
 * Shows message and input boxes as modal Qt dialogs and turns what the user does back into answer
 * codes. A request's button number is split by the MsgBox helpers into icon, answers, default and
 * escape answer; StandardButtonOf maps those answers to Qt buttons, and AnswerOf maps the clicked
 * one back. Captions come from one function shared by both kinds of box and looked up anew for
 * each box, so a newly installed function applies from the next box on.
 */
#include "gui/platform/qt_message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <utility>

#include "gui/platform/layout_scale.h"

namespace qn7::gui {

namespace {

// Prompts are written with CR LF line ends; the boxes show plain text, never markup, so a
// text such as "<1742>" appears as it is.
QString PlainPrompt(const std::string& text) {
  QString q = QString::fromStdString(text);
  // CR LF pairs go first: "a\r\nb" becomes "a\nb", whereas replacing lone CRs first would leave a
  // blank line between the two.
  q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

QMessageBox::Icon IconOf(int buttons) {
  switch (MsgBoxIcon(buttons)) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// A box without Cancel (Yes/No, Abort/Retry/Ignore) cannot be closed by Escape or by the
// window's close button: the user must choose. Qt would otherwise take No or Abort for them.
class ChoiceBox : public QMessageBox {
 public:
  ChoiceBox(QWidget* parent, bool closable) : QMessageBox(parent), closable_(closable) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Only a plain Escape is swallowed; other keys still reach Qt, so the buttons stay usable from
    // the keyboard.
    if (!closable_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!closable_) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool closable_;
};

ButtonCaptions& InstalledCaptions() {
  static ButtonCaptions captions;
  return captions;
}

// The caption the program's language gives the button of an answer; empty for the toolkit's own.
QString CaptionOf(int answer) {
  const ButtonCaptions& captions = InstalledCaptions();
  return captions ? QString::fromStdString(captions(answer)) : QString();
}

}  // namespace

void SetButtonCaptions(ButtonCaptions captions) { InstalledCaptions() = std::move(captions); }

// An unknown answer gives NoButton, which is zero and so adds nothing when ShowMsgBox combines the
// buttons into a set.
QMessageBox::StandardButton StandardButtonOf(int answer) {
  switch (answer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

// Keep the cases in step with StandardButtonOf: a button missing here gives 0, which ShowMsgBox
// reads as no button clicked.
int AnswerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok: return vbOK;
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Abort: return vbAbort;
    case QMessageBox::Retry: return vbRetry;
    case QMessageBox::Ignore: return vbIgnore;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return 0;
  }
}

int QtMessageBoxProvider::ShowMsgBox(const MsgBoxRequest& request) {
  // No value means the box has no escape answer; ChoiceBox then refuses Escape and the close
  // button.
  const std::optional<int> escape = MsgBoxEscapeAnswer(request.buttons);
  ChoiceBox box(QApplication::activeWindow(), escape.has_value());
  box.setWindowTitle(QString::fromStdString(request.title));
  box.setTextFormat(Qt::PlainText);
  box.setText(PlainPrompt(request.prompt));
  box.setIcon(IconOf(request.buttons));
  QMessageBox::StandardButtons set;
  for (int answer : MsgBoxAnswers(request.buttons)) set |= StandardButtonOf(answer);
  // This creates the buttons, so captions, default and escape button must follow: before it,
  // box.button() finds nothing to change.
  box.setStandardButtons(set);
  for (int answer : MsgBoxAnswers(request.buttons)) {
    const QString caption = CaptionOf(answer);
    if (QAbstractButton* button = box.button(StandardButtonOf(answer)); button != nullptr && !caption.isEmpty())
      button->setText(caption);
  }
  box.setDefaultButton(StandardButtonOf(MsgBoxDefaultAnswer(request.buttons)));
  if (escape) box.setEscapeButton(StandardButtonOf(*escape));
  box.exec();

  // With no clicked button, standardButton gives NoButton and AnswerOf 0; a click on Yes comes
  // back as vbYes whatever caption the button shows.
  const int answer = AnswerOf(box.standardButton(box.clickedButton()));
  if (answer != 0) return answer;
  // Closed without a button (only boxes that have an escape answer can be).
  return escape.value_or(MsgBoxDefaultAnswer(request.buttons));
}

InputBoxAnswer QtMessageBoxProvider::ShowInputBox(const InputBoxRequest& request) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromStdString(request.title));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(PlainPrompt(request.prompt));
  // QInputDialog has no text format setting of its own, so its label is changed directly;
  // setLabelText must come first, as it creates the label.
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setTextValue(QString::fromStdString(request.defaultText));
  if (const QString ok = CaptionOf(vbOK); !ok.isEmpty()) dialog.setOkButtonText(ok);
  if (const QString cancel = CaptionOf(vbCancel); !cancel.isEmpty()) dialog.setCancelButtonText(cancel);
  // Either coordinate may be given alone; the other then starts from the dialog's present
  // position. With neither, the dialog isn't moved and Qt places it.
  if (request.xposTwips || request.yposTwips) {
    const QScreen* screen = dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
    dialog.move(origin.x() + (request.xposTwips ? LayoutPixels(*request.xposTwips) : dialog.x()),
                origin.y() + (request.yposTwips ? LayoutPixels(*request.yposTwips) : dialog.y()));
  }
  // The flag tells Cancel from an empty entry: both give an empty text, but OK on an empty field
  // returns false here.
  if (dialog.exec() != QDialog::Accepted) return InputBoxAnswer{{}, true};
  return InputBoxAnswer{dialog.textValue().toStdString(), false};
}

// The sound type is ignored; each call gives the same system beep.
void QtMessageBoxProvider::Beep(int) { QApplication::beep(); }

}  // namespace qn7::gui
