/*
 * Puts two lists and a result text in a window and passes each change of row to DimUtetempDialog,
 * which works on the controls through QtFormAccess. The constructor makes that access object,
 * builds and translates the controls, registers the window and then loads the logic. Later events
 * go through Run, which shows errors instead of letting them out. Closing deletes the window, and
 * the destructor takes it out of the registry.
 */
#include "gui/dialogs/climate/dim_utetemp_form.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <exception>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace dim_utetemp_window {

constexpr CaptionPair kDimUtetempEnglish[] = {
    {"Dimensionerande utetemperatur", "Design outdoor temperature"},
    {"Ort", "Place"},
    {"Antals dagars dimensionerande temperatur", "Design temperature over a number of days"},
    {"Avbryt", "Cancel"},
};

}  // namespace dim_utetemp_window

DimUtetemp_Form::DimUtetemp_Form(QWidget* parent) : QDialog(parent) {
  setObjectName(kDimUtetempFormName);
  setWindowTitle(QStringLiteral("Dimensionerande utetemperatur"));
  // The window must be created with new, and a pointer to it is dead once it has closed; Loaded()
  // looks it up afresh.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // Needed before Build, whose connections lead to Run and its use of *form_.
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  // Before the load, which lists the places as the table holds them.
  ShowCaptionsInEnglish(this, dim_utetemp_window::kDimUtetempEnglish);
  RegisterWindow(this);
  // A failed load is shown and the constructor still finishes, so the window opens with whatever
  // was filled in by then.
  try {
    logic_.Form_Load(*form_);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  loaded_ = true;
}

DimUtetemp_Form::~DimUtetemp_Form() { WindowRegistry::Instance().Unregister(this); }

DimUtetemp_Form* DimUtetemp_Form::Loaded() { return OpenWindow<DimUtetemp_Form>(kDimUtetempFormName); }

DimUtetemp_Form* DimUtetemp_Form::ShowModeless() {
  return ShowSingleWindow<DimUtetemp_Form>(kDimUtetempFormName, MainWindow());
}

void DimUtetemp_Form::Build() {
  Orter_Label = MakeLabel(this, "Orter_Label", "Ort");
  Orter_List = NamedControl(new QListWidget(this), "Orter_List");
  Label1 = MakeLabel(this, "Label1", "Antals dagars dimensionerande temperatur");
  AntDag_List = NamedControl(new QListWidget(this), "AntDag_List");
  Pos_Label = MakeLabel(this, "Pos_Label", "");
  Resultat_Label = MakeLabel(this, "Resultat_Label", "--");
  // font() gives a read-only reference, so a copy is changed and set back.
  QFont big = Resultat_Label->font();
  big.setPointSize(12);
  Resultat_Label->setFont(big);
  Resultat_Label->setWordWrap(true);
  Resultat_Label->setMinimumHeight(LayoutPixels(900));
  Resultat_Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  Orter_List->setMinimumSize(LayoutPixels(2800), LayoutPixels(3600));
  AntDag_List->setMinimumSize(LayoutPixels(2800), LayoutPixels(3600));

  auto* grid = new QGridLayout(this);
  grid->addWidget(Orter_Label, 0, 0);
  grid->addWidget(Label1, 0, 1);
  grid->addWidget(Orter_List, 1, 0);
  grid->addWidget(AntDag_List, 1, 1);
  grid->addWidget(Pos_Label, 2, 0, 1, 2);
  grid->addWidget(Resultat_Label, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Cancel);
  grid->addLayout(buttons, 4, 0, 1, 2);
  setTabOrder(Orter_List, AntDag_List);
  setTabOrder(AntDag_List, Cancel);

  // The signal comes for mouse, keyboard and changes made in code alike, so the handlers can
  // already run during Form_Load. The row number is dropped, and it can be -1 when a list is
  // emptied.
  connect(Orter_List, &QListWidget::currentRowChanged, this, [this] { Run(&DimUtetempDialog::Orter_List_Click); });
  connect(AntDag_List, &QListWidget::currentRowChanged, this, [this] { Run(&DimUtetempDialog::AntDag_List_Click); });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::close);
}

// One guard for both lists: an exception must not pass out through Qt's event handling.
void DimUtetemp_Form::Run(void (DimUtetempDialog::*handler)(FormAccess&)) {
  try {
    (logic_.*handler)(*form_);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void RegisterDimUtetempMenuCommand() { RegisterMenuCommand("mnu_dvut", [] { DimUtetemp_Form::ShowModeless(); }); }

}  // namespace qn7::gui

#include "moc_dim_utetemp_form.cpp"
