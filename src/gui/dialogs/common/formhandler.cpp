/*
 * Runs a small modal tool on behalf of another window and turns its button presses into operations
 * on that window's language file. The installed hooks lead to ShowFor, which builds the tool on
 * the stack, ties it to the client window and blocks until it closes. The click handlers reach the
 * client through ClientForm, and their work goes through FormhandlerGuarded, so a standard
 * exception ends in a message box.
 */
#include "gui/dialogs/common/formhandler.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "dialogs/common/formhandler_rows.h"
#include "gui/dialogs/supply/energy_curves.h"
#include "gui/dialogs/supply/power_duration_window.h"
#include "gui/dialogs/supply/source_power_window.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "settings/std_lang_class.h"

namespace qn7::gui {

namespace {

// Set only while the exec in ShowFor runs. It makes a second ShowFor return at once and is what
// Loaded hands out.
QPointer<Formhandler> formhandlerOpen;

// The tool's operations end with a file error shown, never with the error passing on.
template <class Work>
void FormhandlerGuarded(Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    MsgBox(e.what(), vbOKOnly | vbExclamation, "Formhandler");
  }
}

}  // namespace

Formhandler::Formhandler(QWidget* parent) : QDialog(parent) {
  setObjectName("Formhandler");
  setWindowTitle("Formhandler");
  setModal(true);
  FormName = MakeLabel(this, "FormName", "FormName");
  // A caption's position is the number its button passes to CreateFile: 0 for "Create language
  // file", 4 for "Make the standard file english". Changing the order would put a caption on
  // another operation.
  static constexpr const char* kCaptions[] = {"Create language file", "put in keycodes (english)",
                                              "put in text (language)", "Make the file english",
                                              "Make the standard file english"};
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FormName);
  for (int i = 0; i < 5; ++i) {
    QPushButton* b = MakeButton(this, "LangCreate", kCaptions[i], i);
    connect(b, &QPushButton::clicked, this, [this, i] { LangCreate_Click(i); });
    LangCreate[static_cast<std::size_t>(i)] = b;
    layout->addWidget(b);
  }
  Command1 = MakeButton(this, "Command1", "Delet same row");
  connect(Command1, &QPushButton::clicked, this, &Formhandler::Command1_Click);
  layout->addWidget(Command1);
  RegisterWindow(this);
  Form_Load();
}

Formhandler* Formhandler::Loaded() { return formhandlerOpen.data(); }

void Formhandler::Form_Load() {
  // Called from the constructor, before ShowFor has set ClientForm, so it works on the tool's own
  // controls.
  FormhandlerGuarded([this] {
    QtFormAccess form(this);
    std::string altName;
    StdLang().SetForm(form, {}, altName);
  });
}

void Formhandler::ShowFor(QWidget* client) {
  if (client == nullptr || formhandlerOpen) return;
  Formhandler tool(client);
  tool.FormName->setText(client->objectName());
  // A QPointer turns null when its window is deleted, which is why both click handlers test it
  // first.
  tool.ClientForm = client;
  formhandlerOpen = &tool;
  tool.exec();
  formhandlerOpen = nullptr;
}

void Formhandler::LangCreate_Click(int index) {
  if (!ClientForm) return;
  FormhandlerGuarded([&] {
    QtFormAccess form(ClientForm);
    StdLang().CreateFile(form, static_cast<Integer>(index));
  });
}

void Formhandler::Command1_Click() {
  if (!ClientForm) return;
  FormhandlerGuarded([this] {
    // The file is found by the client's object name. The beep sounds only when the call returns
    // true.
    if (WriteFileWithoutSameRows(WindowLanguageFile(ClientForm->objectName().toStdString()))) Beep();
  });
}

void InstallFormhandlerOpeners() {
  SourcePowerFormhandlerLink() = [](QWidget* window) { Formhandler::ShowFor(window); };
  EnergyCurvesFormTranslationOpener() = [](QWidget* window) { Formhandler::ShowFor(window); };
  PowerDurationFormhandlerLink() = [](QWidget* window) { Formhandler::ShowFor(window); };
}

}  // namespace qn7::gui

#include "moc_formhandler.cpp"
