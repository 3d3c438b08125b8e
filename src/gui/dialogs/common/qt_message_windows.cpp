#include "gui/dialogs/common/qt_message_windows.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "gui/dialogs/common/infobox.h"
#include "gui/dialogs/common/main_window_link.h"
#include "gui/dialogs/common/message.h"
#include "gui/dialogs/common/message_ok.h"
#include "gui/dialogs/common/nci_box.h"
#include "gui/dialogs/common/ok_form.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_translations.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {
constexpr Integer kFileDialogLookInText = 9852;
}  // namespace

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A pointer to a window that is loaded and not on its way out.
template <class Window>
Window* Loaded(const QPointer<Window>& w) {
  return (w.isNull() || w->Unloaded()) ? nullptr : w.data();
}

QWidget* OwnerWindow() { return MainWindowLink::Instance().Window(); }

}  // namespace

Message* QtMessageWindows::message() const { return Loaded(message_); }
Message_ok* QtMessageWindows::messageOk() const { return Loaded(messageOk_); }
Ok_Form* QtMessageWindows::okForm() const { return Loaded(okForm_); }
Infobox* QtMessageWindows::infobox() const { return Loaded(infobox_); }

// ---- Message ---------------------------------------------------------------------------------------

void QtMessageWindows::MessageText(const std::string& text, int fontSize) {
  Message* box = message();
  if (box == nullptr) message_ = box = new Message(OwnerWindow());
  box->Text->setText(Q(text));
  if (fontSize > 0) {
    QFont font = box->Text->font();
    font.setPointSize(fontSize);
    box->Text->setFont(font);
  }
}

void QtMessageWindows::MessageHide() {
  if (Message* box = message()) box->hide();
}

void QtMessageWindows::MessageUnload() {
  if (Message* box = message()) box->Unload();
}

void QtMessageWindows::MessageCloseLater() {
  if (Message* box = message()) box->Stopme->start();
}

bool QtMessageWindows::MessageLoaded() const { return message() != nullptr; }

// ---- Message_ok ------------------------------------------------------------------------------------

void QtMessageWindows::MessageOkWait(const std::string& text) {
  if (Message_ok* old = messageOk()) old->Unload();
  auto* box = new Message_ok(OwnerWindow());
  messageOk_ = box;
  box->Text->setText(Q(text));
  MainWindowLink& link = MainWindowLink::Instance();
  link.Go = 0;
  box->show();
  box->raise();
  link.TimerShutdown().start();
  while (link.Go == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (Message_ok* shown = messageOk()) shown->Unload();
}

// ---- Ok_Form ----------------------------------------------------------------------------------------

void QtMessageWindows::OkFormAsk(const OkFormQuestion& question) {
  // The previous question's box may still wait for its 10 ms unload: unload it now, so that the
  // pending unload cannot take the new question off the screen.
  if (!okForm_.isNull()) okForm_->Unload();
  auto* box = new Ok_Form(OwnerWindow());
  okForm_ = box;
  box->Info->setPlainText(Q(question.Info));
  box->Rtext->setText(Q(question.Rtext));
  box->Tangent1->setChecked(question.Tangent1 == 1);
  if (question.no_checkCaption) {
    // A caption of the caller's own replaces the text number, so that the translation on
    // activation keeps it.
    box->no_check->setText(Q(*question.no_checkCaption));
    box->no_check->setProperty("Tag", QString());
  }
  box->no_check->setEnabled(question.no_checkEnabled);
  box->exec();
}

// ---- Information boxes ---------------------------------------------------------------------------------

void QtMessageWindows::InfoboxShow(const std::string& text, const std::string& windowCaption) {
  Infobox* box = infobox();
  if (box == nullptr) infobox_ = box = new Infobox(OwnerWindow());
  box->Ifotxt->setText(Q(text));
  if (!windowCaption.empty()) box->setWindowTitle(Q(windowCaption));
  box->show();
  box->raise();
}

void QtMessageWindows::NciBoxShow(const std::string& text) {
  QPointer<nci_box> box = new nci_box(OwnerWindow());
  box->Ifotxt->setText(Q(text));
  box->exec();
}

void InstallMessageWindows() {
  static QtMessageWindows windows;
  setMessageWindows(&windows);
  SetButtonCaptions(StandardButtonCaption);
  SetDialogLanguage(ToolkitLanguageCode);
  SetFileDialogLabels([](QFileDialog::DialogLabel label) -> std::string {
    if (label == QFileDialog::LookIn) return popt().Language().Strings(kFileDialogLookInText);
    if (label == QFileDialog::Reject) return StandardButtonCaption(vbCancel);
    return {};
  });
}

}  // namespace qn7::gui
