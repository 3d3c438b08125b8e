#include "gui/platform/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace qn7::gui {

namespace {

struct Installed {
  DialogLanguage language;
  FileDialogLabels labels;
  std::string code;  // the language whose translation is installed; empty for none
  std::unique_ptr<QTranslator> translator;
};

Installed& state() {
  static Installed installed;
  return installed;
}

// Puts its caption on the dialog's Cancel button each time the dialog is shown.
class CancelCaption : public QObject {
 public:
  CancelCaption(QFileDialog& dialog, QString caption) : QObject(&dialog), dialog_(dialog), caption_(std::move(caption)) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show)
      if (auto* box = dialog_.findChild<QDialogButtonBox*>())
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) cancel->setText(caption_);
    return false;
  }

 private:
  QFileDialog& dialog_;
  QString caption_;
};

}  // namespace

void SetDialogLanguage(DialogLanguage language) { state().language = std::move(language); }

void SetFileDialogLabels(FileDialogLabels labels) { state().labels = std::move(labels); }

void UseProgramLabels(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  const FileDialogLabels& labels = state().labels;
  if (!labels) return;
  for (const QFileDialog::DialogLabel label :
       {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept, QFileDialog::Reject}) {
    const std::string caption = labels(label);
    if (caption.empty()) continue;
    dialog.setLabelText(label, QString::fromStdString(caption));
    // The dialog builds its Cancel when it is first shown, with the platform's caption.
    if (label == QFileDialog::Reject) new CancelCaption(dialog, QString::fromStdString(caption));
  }
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool ApplyDialogLanguage() {
  Installed& s = state();
  const std::string code = s.language ? s.language() : std::string();
  if (code == s.code) return s.translator != nullptr;
  if (s.translator) {
    QCoreApplication::removeTranslator(s.translator.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  s.translator.reset();
  s.code = code;
  if (code.empty()) return false;
  auto translator = std::make_unique<QTranslator>();
  // qt_<code> gathers the modules' files where the distribution ships it; qtbase_<code> alone
  // where it does not.
  const QString folder = QtTranslationsFolder();
  const QString name = QString::fromStdString(code);
  if (!translator->load(QStringLiteral("qt_") + name, folder) && !translator->load(QStringLiteral("qtbase_") + name, folder))
    return false;
  QCoreApplication::installTranslator(translator.get());
  s.translator = std::move(translator);
  // The change reaches the open widgets now, not in the middle of a dialog that sets its own
  // captions after it was built.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return true;
}

}  // namespace qn7::gui
