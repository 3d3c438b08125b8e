/*
 * Builds the dialog's widgets in code and passes each button click, with its index, to a handler
 * of the welcome namespace that works on the form through QtFormAccess. LoadWelcomeWindow creates
 * and shows the dialog before it runs Form_Load, so the load logic meets finished, registered
 * widgets. InstallWelcomeLinks supplies the way back: callbacks through which that logic reaches
 * the main window, the result window and the menu without knowing Qt.
 */
#include "gui/results/welcome.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <exception>

#include "app/menu_commands.h"
#include "common/program_end.h"
#include "gui/app/grunden.h"
#include "gui/common/form_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/results/res.h"
#include "gui/results/welcome_window_ref.h"
#include "results/welcome/welcome_dialog.h"

namespace qn7::gui {

namespace {

// Index -1 marks a single control and leaves the "Index" property unset; text number 0 likewise
// leaves out "Tag". Position and size are in twips, relative to the parent.
template <class W>
W* Make(QWidget* parent, const char* name, int index, double l, double t, double w, double h, const char* caption,
        int textNumber) {
  auto* widget = new W(parent);
  widget->setObjectName(QString::fromLatin1(name));
  if (index >= 0) widget->setProperty("Index", index);
  if (textNumber != 0) widget->setProperty("Tag", QString::number(textNumber));
  // The compile-time tests keep setText and setTitle out of instantiations whose type lacks them;
  // push buttons and check boxes both pass the QAbstractButton test.
  if constexpr (std::is_base_of_v<QLabel, W>) widget->setText(QString::fromUtf8(caption));
  if constexpr (std::is_base_of_v<QAbstractButton, W>) widget->setText(QString::fromUtf8(caption));
  if constexpr (std::is_base_of_v<QGroupBox, W>) widget->setTitle(QString::fromUtf8(caption));
  PlaceTwips(widget, l, t, w, h);
  return widget;
}

// A choice's marker: a filled square, hidden until its choice is the current one.
void Marker(PictureBox* marker) {
  marker->setAutoFillBackground(true);
  marker->setStyleSheet(QStringLiteral("background: #2060c0"));
  marker->setVisible(false);
}

}  // namespace

Welcome::Welcome(QWidget* parent) : QWidget(parent), form_(std::make_unique<QtFormAccess>(this)) {
  // WelcomeWindow() searches for this same constant, so the object name must stay equal to it.
  setObjectName(QString::fromLatin1(kWelcomeWindowName));
  setProperty("Form", true);
  setWindowTitle(TextByLanguage("Välkommen", "Welcome"));
  auto* picture = Make<PictureBox>(this, "BKPIC", -1, 0, 0, 15000, 5000, "", 0);
  picture->setAutoFillBackground(true);
  // FR is the parent of all the choices, so while it is hidden only the background picture can be
  // seen.
  auto* body = Make<PictureBox>(this, "FR", -1, 11760, 5775, 8000, 5600, "", 0);
  body->setAutoFillBackground(true);
  body->setVisible(false);
  Make<QLabel>(body, "Label1", -1, 120, 60, 7760, 300, "VÄLJ HUR RESULTAT SKALL PRESENTERAS", 1278);
  auto* modes = Make<QGroupBox>(body, "Frame2", -1, 120, 3660, 3700, 1200, "Mode for indata editing", 7032);
  Make<QPushButton>(modes, "IndataMode", 0, 420, 300, 3100, 360, "NUMERICAL MODE", 5207);
  Make<QPushButton>(modes, "IndataMode", 1, 420, 720, 3100, 360, "GRAPHIC MODE", 5208);
  // Each marker is centred on its button's height: button 0 spans 300 to 660 and its marker 360 to
  // 600.
  for (int i = 0; i <= 1; ++i) Marker(Make<PictureBox>(modes, "SelectFrame1", i, 120, 360 + 420 * i, 240, 240, "", 0));
  const char* const presentations[] = {"Varaktighetskurvor", "Stapeldiagram", "Siffervärden och varaktighetskurvor",
                                       "Siffervärden o stapeldiagram"};
  // These text numbers are not consecutive, so they need a table in the order of the captions; the
  // helper buttons simply count up from 5201 to 5205.
  const int presentationTexts[] = {5209, 5210, 7035, 7036};
  for (int i = 0; i <= 3; ++i) {
    Make<QPushButton>(body, "PrecentationMode", i, 420, 420 + 480 * i, 3400, 420, presentations[i], presentationTexts[i]);
    Marker(Make<PictureBox>(body, "SelectFrame2", i, 120, 510 + 480 * i, 240, 240, "", 0));
  }
  Make<QCheckBox>(body, "Precentation_Mode_Select", -1, 420, 2400, 3400, 300, "Använd detta vid nästa startupp", 7034);
  const char* const helpers[] = {"U-value calculation", "Economical evaluation", "Deciding window properties",
                                 "Calculation of ground transmission", "Calculation of hot water consumption"};
  for (int i = 0; i <= 4; ++i)
    Make<QPushButton>(body, "HelpC", i, 4200, 420 + 480 * i, 3600, 420, helpers[i], 5201 + i);

  // The search is recursive and so reaches the buttons nested in the group box. The check box is
  // no QPushButton and gets no click handler here.
  for (QPushButton* button : findChildren<QPushButton*>()) {
    const QString name = button->objectName();
    const int index = button->property("Index").toInt();
    if (name == QLatin1String("IndataMode")) connect(button, &QPushButton::clicked, this, [this, index] { Run(&welcome::IndataMode_Click, index); });
    if (name == QLatin1String("PrecentationMode"))
      connect(button, &QPushButton::clicked, this, [this, index] { Run(&welcome::PrecentationMode_Click, index); });
    if (name == QLatin1String("HelpC")) connect(button, &QPushButton::clicked, this, [this, index] { Run(&welcome::HelpC_Click, index); });
  }
  RegisterWindow(this);
}

Welcome::~Welcome() = default;

// The qualified name calls the function in namespace welcome, not this class; the value lives
// there and not in the widget.
int Welcome::GoOn() const { return welcome::Welcome().GoOn; }

void Welcome::Form_Resize() { welcome::Form_Resize(*form_); }

// Ordinary exceptions stop here and are reported, so a failing handler does not unwind into Qt's
// event loop. ProgramEndRequest passes on, and its clause has to stand before the catch-all, which
// would otherwise report it as an error.
void Welcome::Run(void (*handler)(FormAccess&, Integer), int index) {
  try {
    handler(*form_, static_cast<Integer>(index));
  } catch (const ProgramEndRequest&) {
    throw;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

Welcome* LoadWelcomeWindow() {
  if (auto* open = qobject_cast<Welcome*>(WelcomeWindow())) return open;
  auto* dialog = new Welcome();
  Grunden* main = LoadedGrunden();
  if (main != nullptr && main->MdiArea() != nullptr) {
    // The workspace wraps the dialog in a subwindow that becomes its parent; the Unload link
    // relies on this.
    QMdiSubWindow* sub = main->MdiArea()->addSubWindow(dialog, Qt::FramelessWindowHint);
    sub->show();
  } else {
    dialog->show();
  }
  welcome::Form_Load(dialog->form());
  // Looked up afresh because Form_Load may have closed the dialog; callers must therefore accept
  // nullptr.
  return qobject_cast<Welcome*>(WelcomeWindow());
}

void InstallWelcomeLinks() {
  welcome::WelcomeLinks& links = welcome::welcomeLinks();
  links.LOCKME = [] {
    if (Grunden* main = LoadedGrunden()) main->LOCKME();
  };
  links.UNLOCKME = [] {
    if (Grunden* main = LoadedGrunden()) main->UNLOCKME();
  };
  // The result window is shown even without a main window; only the activation needs one.
  links.ResActivate = [] {
    ShowResultWindow();
    if (Grunden* main = LoadedGrunden()) main->ResActivate();
  };
  links.RunMenuCommand = [](const std::string& item) { RunMenuCommand(item); };
  // Inside the workspace the surrounding frame is unloaded, since unloading the dialog alone would
  // leave an empty frame behind.
  links.Unload = [] {
    QWidget* dialog = WelcomeWindow();
    if (dialog == nullptr) return;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(dialog->parentWidget());
    UnloadForm(frame != nullptr ? frame : dialog);
  };
  // A form that is not Qt-backed is left untranslated.
  links.TranslateForm = [](FormAccess& dialog) {
    if (auto* qt = dynamic_cast<QtFormAccess*>(&dialog)) TranslateForm(qt->window());
  };
}

}  // namespace qn7::gui

#include "moc_welcome.cpp"
