/*
 * Builds two modeless windows for the parts of a heating system, one that adds a part from a file
 * and one that saves a part, and leaves the decisions to a logic object owned by each window. A
 * constructor creates the controls under fixed names, wraps the window in a QtFormAccess, hands
 * that to the logic object together with a callback that closes the window, and then connects the
 * signals. Clicks and selections reach the logic through Guarded. Form_Load runs last, when
 * controls, connections, captions and registration are in place; the destructor takes the window
 * out of the registry again.
 */
#include "gui/dialogs/supply/heat_system_parts_forms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>

#include "dialogs/supply/heat_system_parts.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace heat_system_parts_forms {

// Runs the handler at once and turns whatever it throws into an error report. Qt does not support
// exceptions that leave a slot, so every connection to the logic below, and Form_Load too, goes
// through here.
void Guarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// One table serves both windows, so "Avbryt" stands here once although each window has such a
// button. The left texts repeat the literals of the constructors letter for letter; a caption
// changed there needs its pair changed here as well.
constexpr CaptionPair kPartsEnglish[] = {
    {"Lägg till del till värmesystemet", "Add a part to the heating system"},
    {"Lägg till del av värmesystemet på utvald plats", "Add a part of the heating system at the chosen place"},
    {"välj fil", "Choose file"},
    {"Välj fil med data för del av värmesystem lagrad på fil.",
     "Choose the file that holds the data of a part of a heating system."},
    {"Lägg till", "Add"},
    {"Avbryt", "Cancel"},
    {"Spara del av värmesystemet", "Save a part of the heating system"},
    {"Aktuella delar av värmesystemet", "The parts of the heating system"},
    {"Spara", "Save"}};

}  // namespace heat_system_parts_forms

LoadHeatSystemParForm::LoadHeatSystemParForm(QWidget* parent) : QDialog(parent) {
  using heat_system_parts_forms::Guarded;
  setObjectName(QString::fromUtf8(kHeatSystemPartAddForm));
  setWindowTitle(QString::fromUtf8("Lägg till del till värmesystemet"));
  // Closing the window also deletes it, so a pointer from Loaded or ShowModeless must not be kept
  // beyond the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* grid = new QGridLayout(this);
  grid->addWidget(MakeLabel(this, "Label1", "Lägg till del av värmesystemet på utvald plats"), 0, 0, 1, 2);
  auto* list = NamedControl(new QListWidget(this), "ListOfHeatSystem");
  grid->addWidget(list, 1, 0, 3, 1);
  QPushButton* up = MakeButton(this, "Upp", "^");
  QPushButton* down = MakeButton(this, "Down", "v");
  auto* arrows = new QVBoxLayout;
  arrows->addWidget(up);
  arrows->addStretch(1);
  arrows->addWidget(down);
  grid->addLayout(arrows, 1, 1, 3, 1);
  QPushButton* select = MakeButton(this, "SelectFileCommand", "välj fil");
  grid->addWidget(select, 1, 2);
  QLabel* fullName = MakeLabel(this, "FullFileName", "Välj fil med data för del av värmesystem lagrad på fil.");
  fullName->setWordWrap(true);
  grid->addWidget(fullName, 2, 2);
  QPushButton* implement = MakeButton(this, "ImplementCommand", "Lägg till");
  // Starts disabled, and nothing in this class enables it; that is left to the logic, which works
  // on the controls through form_.
  implement->setEnabled(false);
  QPushButton* cancel = MakeButton(this, "Cancel", "Avbryt");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(implement);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 4, 2);
  // The logic object receives a reference to *form_, so form_ has to be made first. It is also
  // declared first in the class, which makes the destructor release core_ before the form it
  // refers to.
  form_ = std::make_unique<QtFormAccess>(this);
  // The logic may call this from inside one of its own click handlers: with WA_DeleteOnClose,
  // close() only schedules the deletion, so core_ still exists when the handler returns.
  core_ = std::make_unique<HeatSystemPartAdder>(*form_, [this] { close(); });
  connect(up, &QPushButton::clicked, this, [this] { heat_system_parts_forms::Guarded([this] { core_->upp_Click(); }); });
  connect(down, &QPushButton::clicked, this, [this] { heat_system_parts_forms::Guarded([this] { core_->Down_Click(); }); });
  connect(select, &QPushButton::clicked, this,
          [this] { heat_system_parts_forms::Guarded([this] { core_->SelectFileCommand_Click(); }); });
  connect(implement, &QPushButton::clicked, this,
          [this] { heat_system_parts_forms::Guarded([this] { core_->ImplementCommand_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { heat_system_parts_forms::Guarded([this] { core_->Cancel_Click(); }); });
  ShowCaptionsInEnglish(this, heat_system_parts_forms::kPartsEnglish);
  RegisterWindow(this);
  Guarded([this] { core_->Form_Load(); });
}

LoadHeatSystemParForm::~LoadHeatSystemParForm() { WindowRegistry::Instance().Unregister(this); }

LoadHeatSystemParForm* LoadHeatSystemParForm::Loaded() { return OpenWindow<LoadHeatSystemParForm>(kHeatSystemPartAddForm); }

LoadHeatSystemParForm* LoadHeatSystemParForm::ShowModeless() {
  return ShowSingleWindow<LoadHeatSystemParForm>(kHeatSystemPartAddForm, MainWindow());
}

SaveHeatSystemParForm::SaveHeatSystemParForm(QWidget* parent) : QDialog(parent) {
  using heat_system_parts_forms::Guarded;
  setObjectName(QString::fromUtf8(kHeatSystemPartSaveForm));
  setWindowTitle(QString::fromUtf8("Spara del av värmesystemet"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(MakeLabel(this, "Label1", "Aktuella delar av värmesystemet"));
  auto* list = NamedControl(new QListWidget(this), "ListOfHeatSystem");
  outer->addWidget(list);
  QPushButton* save = MakeButton(this, "SaveCommand", "Spara");
  save->setEnabled(false);
  QPushButton* cancel = MakeButton(this, "Cancel", "Avbryt");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  form_ = std::make_unique<QtFormAccess>(this);
  core_ = std::make_unique<HeatSystemPartSaver>(*form_, [this] { close(); });
  // This signal follows mouse, keyboard and program alike. As it is connected before Form_Load, a
  // selection made while the list is being filled reaches the handler too.
  connect(list, &QListWidget::itemSelectionChanged, this,
          [this] { heat_system_parts_forms::Guarded([this] { core_->ListOfHeatSystem_Click(); }); });
  connect(save, &QPushButton::clicked, this, [this] { heat_system_parts_forms::Guarded([this] { core_->SaveCommand_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { heat_system_parts_forms::Guarded([this] { core_->Cancel_Click(); }); });
  ShowCaptionsInEnglish(this, heat_system_parts_forms::kPartsEnglish);
  RegisterWindow(this);
  Guarded([this] { core_->Form_Load(); });
}

// The body runs before the members and the QDialog base are destroyed, so the registry drops the
// window while it is still whole.
SaveHeatSystemParForm::~SaveHeatSystemParForm() { WindowRegistry::Instance().Unregister(this); }

SaveHeatSystemParForm* SaveHeatSystemParForm::Loaded() { return OpenWindow<SaveHeatSystemParForm>(kHeatSystemPartSaveForm); }

SaveHeatSystemParForm* SaveHeatSystemParForm::ShowModeless() {
  return ShowSingleWindow<SaveHeatSystemParForm>(kHeatSystemPartSaveForm, MainWindow());
}

}  // namespace qn7::gui

#include "moc_heat_system_parts_forms.cpp"
