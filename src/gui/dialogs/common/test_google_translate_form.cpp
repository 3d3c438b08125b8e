/*
 * Builds a window with a sample sentence, two combo boxes and an empty label, and keeps it to one
 * instance: the constructor registers the window, and ShowModeless looks it up by its object name
 * before making another.
 */
#include "gui/dialogs/common/test_google_translate_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/window_registry.h"
#include "settings/form_translation.h"

namespace qn7::gui {

TestGoogleTranslateForm::TestGoogleTranslateForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QString::fromUtf8(kTestGoogleTranslateFormName));
  setWindowTitle(QString::fromStdString(CaptionByLanguage("Test av översättning", "Translation test")));
  // Closing deletes the window, so a pointer kept from ShowModeless ends with it.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QGridLayout(this);
  // The sentence to translate, in the language of the program.
  Label2 = new QLabel(TextByLanguage("Du får inte göra detta med det du vill därför att det är så bra",
                                     "You may not do this with what you want because it is so good"),
                      this);
  Label2->setObjectName(QStringLiteral("Label2"));
  layout->addWidget(Label2, 0, 0, 1, 2);
  for (int i = 0; i < 2; ++i) {
    Combo1[i] = new QComboBox(this);
    Combo1[i]->setObjectName(QStringLiteral("Combo1"));
    // Both boxes bear the same object name; the Index property, 0 or 1, tells them apart.
    Combo1[i]->setProperty("Index", i);
    layout->addWidget(Combo1[i], 1, i);
  }
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(Label1, 2, 0, 1, 2);
  RegisterWindow(this);
}

TestGoogleTranslateForm* TestGoogleTranslateForm::ShowModeless() {
  auto* open = qobject_cast<TestGoogleTranslateForm*>(WindowRegistry::Instance().Find(QString::fromUtf8(kTestGoogleTranslateFormName)));
  // A new window belongs to the main window and goes with it at the latest.
  if (open == nullptr) open = new TestGoogleTranslateForm(MainWindow());
  open->show();
  open->raise();
  return open;
}

}  // namespace qn7::gui

#include "moc_test_google_translate_form.cpp"
