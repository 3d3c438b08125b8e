/*
 * Builds a modal dialog with Swedish captions, passes them through an English list, and leaves
 * loading and storing to outside functions that reach the controls through one form access object.
 * The controls are made first, since the load works on them. OK closes the dialog when the store
 * function accepts the input; the cancel button closes it without storing. The menu command opens
 * the dialog and waits until it is closed.
 */
#include "gui/dialogs/hvac/latent_cool.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "app/menu_commands.h"
#include "dialogs/hvac/latent_cool_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

// The left texts repeat the constructor's captions letter for letter, so a caption changed there
// must be changed here too.
constexpr CaptionPair kLatentCoolEnglish[] = {{"Latent kylbehov", "Latent cooling need"},
                                              {"Standard (0,3)", "Standard (0.3)"},
                                              {"Fuktigt (0,7)", "Humid (0.7)"},
                                              {"Eget värde", "Own value"},
                                              {"Ok", "OK"},
                                              {"Avbryt", "Cancel"},
                                              {"Beräkna", "Calculate"},
                                              {"Kondenseringstillstånd", "Condensing state"},
                                              {"Temperatur [C]", "Temperature [°C]"}};

}  // namespace

LatentCool::LatentCool(QWidget* parent) : QDialog(parent) {
  setObjectName(kLatentCoolFormName);
  setWindowTitle(QString::fromUtf8("Latent kylbehov"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);

  auto* outer = new QHBoxLayout(this);
  auto* choice = new QGridLayout;
  constexpr const char* kCaptions[] = {"Standard (0,3)", "Fuktigt (0,7)", "Eget värde"};
  for (int i = 0; i < 3; ++i) {
    OptionD[i] = NamedControl(new QRadioButton(QString::fromUtf8(kCaptions[i]), this), "OptionD", i);
    choice->addWidget(OptionD[i], i, 0);
  }
  // Shares grid row 2 with the third option, "Eget värde", and shows 0 until the load has run.
  OptionDvalue = NamedControl(new QLineEdit(QStringLiteral("0"), this), "OptionDvalue");
  choice->addWidget(OptionDvalue, 2, 1);
  auto* buttons = new QHBoxLayout;
  ok = MakeButton(this, "ok", "Ok");
  cancel = MakeButton(this, "cancel", "Avbryt");
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  choice->addLayout(buttons, 3, 0, 1, 2);
  choice->setRowStretch(4, 1);
  outer->addLayout(choice);

  Frame1 = NamedControl(new QGroupBox(QString::fromUtf8("Beräkna"), this), "Frame1");
  auto* panel = new QGridLayout(Frame1);
  Label1 = MakeLabel(Frame1, "Label1", "Kondenseringstillstånd");
  panel->addWidget(Label1, 0, 0, 1, 2);
  constexpr const char* kDesign[] = {"5", "10"};
  for (int i = 0; i < 2; ++i) {
    Label2[i] = MakeLabel(Frame1, "Label2", "Temperatur [C]");
    NameControl(Label2[i], "Label2", i);
    Text1[i] = NamedControl(new QLineEdit(QString::fromUtf8(kDesign[i]), Frame1), "Text1", i);
    panel->addWidget(Label2[i], i + 1, 0);
    panel->addWidget(Text1[i], i + 1, 1);
  }
  outer->addWidget(Frame1, 0, Qt::AlignTop);

  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  // The caption change and the form access come after the last control is made, because they work
  // on what the dialog holds by then.
  ShowCaptionsInEnglish(this, kLatentCoolEnglish);
  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);
  // A failed load is reported here and the dialog still opens; an exception leaving the
  // constructor would destroy it.
  try {
    LatentCool_Form_Load(*form_);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

LatentCool::~LatentCool() = default;

void LatentCool::ok_Click() {
  try {
    // False keeps the dialog open for further editing, and so does a reported error below.
    if (!LatentCool_ok_Click(*form_)) return;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
    return;
  }
  close();
}

void LatentCool::ShowModal() {
  auto* window = OpenWindow<LatentCool>(kLatentCoolFormName);
  if (window == nullptr) window = new LatentCool(MainWindow());
  // exec returns when the dialog has closed. WA_DeleteOnClose has deleted the object by then, so
  // window must not be used after this line.
  window->exec();
}

void RegisterLatentCoolMenuCommand() {
  RegisterMenuCommand("MNULatentCool", [] { LatentCool::ShowModal(); });
}

}  // namespace qn7::gui

#include "moc_latent_cool.cpp"
