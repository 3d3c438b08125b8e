#include "gui/regulation/bbr_text13.h"

#include <QEvent>
#include <QHash>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <exception>

#include "dialogs/regulation/requirement_sheet.h"
#include "dialogs/regulation/energy_use_sheet.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/bbr_options_form.h"
#include "gui/regulation/bbr_text25.h"
#include "model/regulation/bbr_class.h"

namespace qn7::gui {

namespace bbr_text13 {

// Runs a handler; a failure is shown, never passed on into the event loop.
template <class F>
void Run(F&& f) {
  try {
    f();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace bbr_text13

BBRText13::BBRText13(QWidget* parent) : QDialog(parent), form_(std::make_unique<QtFormAccess>(this)) {
  setObjectName(QString::fromLatin1(kSpecificEnergySheetFormName));
  setWindowTitle(TextByLanguage("Specifik energianvändning", "Specific energy use"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  RegisterWindow(this);
  Form_Load();
  loaded_ = true;
}

BBRText13::~BBRText13() = default;

BBRText13* BBRText13::Loaded() { return OpenWindow<BBRText13>(kSpecificEnergySheetFormName); }

BBRText13* BBRText13::ShowModeless() { return ShowSingleWindow<BBRText13>(kSpecificEnergySheetFormName, MainWindow()); }

void BBRText13::Build() {
  QHash<QString, QWidget*> containers;
  for (const res::ControlDesign& c : SpecificEnergySheetDesign()) {
    QWidget* parent =
        c.parent.empty() ? this : containers.value(QString::fromLatin1(c.parent.data(), c.parent.size()), this);
    QWidget* w = MakeSheetControl(c, parent);
    if (c.kind == "PictureBox") containers.insert(w->objectName(), w);
  }
  findChild<QWidget*>(QStringLiteral("BBRKrav"))->raise();
  PlaceTwips(this, 0, 0, kSpecificEnergySheetWidth, kSpecificEnergySheetHeight);
  setFixedSize(size());

  auto* scroll = findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  scroll->setSingleStep(100);
  scroll->setPageStep(1000);
  connect(scroll, &QScrollBar::valueChanged, this, [this] { BBRText25_VScroll1_Change(*form_); });
  const auto click = [this](const char* name, auto handler) {
    connect(findChild<QPushButton*>(QString::fromUtf8(name)), &QPushButton::clicked, this, handler);
  };
  click("CmdPrint", [this] { bbr_text13::Run([&] { BBRText25_CmdPrint_Click(*form_); }); });
  click("ShowSetting", [this] { ShowSetting_Click(); });
  click("BBRKrav", [] { bbr_text13::Run([] { BBRText25_BBRKrav_Click(); }); });
  click("ViewInfo_BBR", [] { bbr_text13::Run([] { BBRText25_ViewInfo_BBR_Click(); }); });
  click("ok", [this] { close(); });
}

void BBRText13::Form_Load() {
  try {
    BBRText13_PrepareLoad(*form_);
    // The figures come with the load as well as with each activation, so that a load run again
    // shows the check as it now stands even when the window is already the active one.
    Form_Activate();
  } catch (...) {
    skipNextActivation_ = true;
    ReportUnhandledError(std::current_exception());
  }
}

void BBRText13::FillData() { FillSpecificEnergySheet(*form_, RegulationCheck()); }

void BBRText13::Form_Activate() {
  TranslateForm(this, "en");
  ShowSheetCaptionsInLanguage(*form_, SpecificEnergySheetDesign());
  UpdateSpecificEnergySheetCommands(*form_);
  BBRText13_Form_Activate(*form_, RegulationCheck());
}

void BBRText13::ShowSetting_Click() {
  // The sheet refills once the settings window has closed, however it was closed; the wait
  // runs through the window's destruction rather than a loop of its own.
  BBR_Options* options = nullptr;
  bbr_text13::Run([&] { options = BBR_Options::ShowModeless(); });
  if (options == nullptr) return;
  connect(options, &QObject::destroyed, this, [this] { bbr_text13::Run([this] { FillData(); }); });
}

bool BBRText13::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate && loaded_) {
    // The activation that follows the box of a failed fill does not fill again, or one failure
    // would bring the box back each time it is closed.
    if (skipNextActivation_) {
      skipNextActivation_ = false;
    } else {
      try {
        Form_Activate();
      } catch (...) {
        skipNextActivation_ = true;
        ReportUnhandledError(std::current_exception());
      }
    }
  }
  return handled;
}

}  // namespace qn7::gui

#include "moc_bbr_text13.cpp"
