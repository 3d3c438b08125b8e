/*
 * Builds the modal climate window and opens either it or the test-year window from the menu item
 * MNULoc_selinfo. The constructor creates the controls under fixed object names, wraps the window
 * in form_, runs the load step and then connects the signals. Each control handler goes through
 * Run to a function of the dialog logic, which gets *form_ and, for some steps, state_. The
 * activation step waits for the first show.
 */
#include "gui/dialogs/climate/climate_data.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/climate/climate_data_sveby.h"
#include "gui/dialogs/climate/climate_view_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/project_input.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

ClimateData::ClimateData(QWidget* parent) : QDialog(parent) {
  setObjectName(kClimateDataFormName);
  setWindowTitle(QString::fromUtf8("Data för klimat"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  const ClimateViewParts parts = MakeClimateViewParts(this);
  outer->addWidget(parts.top);

  // The statistics and degree hours, with the energy panel and the help panel laid over them.
  auto* area = new QWidget(this);
  // Body, energy panel and help panel share cell 0,0, so a shown panel covers the body instead of
  // taking a place beside it. Siblings made later lie on top, so body has to be created first.
  auto* cell = new QGridLayout(area);
  cell->setContentsMargins(0, 0, 0, 0);
  auto* body = new QWidget(area);
  auto* bodyRows = new QVBoxLayout(body);
  bodyRows->setContentsMargins(0, 0, 0, 0);
  bodyRows->addWidget(parts.statistics);
  bodyRows->addWidget(ClimateLabel(body, "Label26", -1, "Visa gradtimmar för mätdata filen", 482));
  bodyRows->addWidget(MakeClimateDegreeHourPanel(body, "GradDag", "[°C]"));
  cell->addWidget(body, 0, 0);

  QFrame* energy = MakeRaisedPanel(area, "Energidata");
  auto* energyGrid = new QGridLayout(energy);
  const int next = MakeEnergyReferenceRows(energy, energyGrid);
  auto* cancel2 = ClimateButton(energy, "cancel2", -1, "Avbryt", 15);
  energyGrid->addWidget(cancel2, next, 2);
  energyGrid->setRowStretch(next + 1, 1);
  energy->hide();
  cell->addWidget(energy, 0, 0);

  QFrame* info = MakeRaisedPanel(area, "Info");
  auto* infoRows = new QVBoxLayout(info);
  auto* infotext = ClimateLabel(info, "infotext", -1, "");
  infotext->setWordWrap(true);
  infoRows->addWidget(infotext, 1);
  auto* infobort = ClimateButton(info, "infobort", -1, "&Avbryt", 287);
  infoRows->addWidget(infobort, 0, Qt::AlignRight);
  info->hide();
  cell->addWidget(info, 0, 0);
  outer->addWidget(area, 1);

  QPushButton* cancel = AddClimateCancelRow(this, outer);

  // form_ and the registration come once the controls exist, since the load step works on them.
  // The signals are connected after the load, so values set while loading start none of the
  // handlers below.
  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);
  Run([this] {
    TranslateForm(this);
    ClimateData_Form_Load(*form_, state_);
    ShowClimateCaptionsInEnglish(this);
  });

  for (int i = 0; i < 6; ++i)
    connect(parts.Mode[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { Run([&] { ClimateData_Mode_Click(*form_, state_, i); }); });
  for (QPushButton* help : parts.hlp)
    connect(help, &QPushButton::clicked, this, [this] { Run([&] { ClimateData_hlp_Click(*form_); }); });
  // infobort only hides the help panel; cancel2 on the energy panel closes the whole window.
  connect(infobort, &QPushButton::clicked, info, &QWidget::hide);
  connect(parts.EnergyList, &QComboBox::currentIndexChanged, this,
          [this] { Run([&] { ClimateData_EnergyList_Click(*form_); }); });
  connect(parts.SelectOrt, &QComboBox::currentIndexChanged, this,
          [this] { Run([&] { ClimateData_SelectOrt_Click(*form_); }); });
  for (auto* option : findChildren<QRadioButton*>(QStringLiteral("Typ"))) {
    const int index = option->property("Index").toInt();
    // A change of choice toggles two buttons, one off and one on; the test on `on` makes the
    // handler run once, for the button now chosen.
    connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
      if (on) Run([&] { ClimateData_typ_Click(*form_, index); });
    });
  }
  for (const char* name : {"UppT", "UppTs"})
    connect(findChild<QLineEdit*>(QString::fromLatin1(name)), &QLineEdit::textChanged, this,
            [this] { Run([&] { ClimateData_UppT_Change(*form_); }); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(cancel2, &QPushButton::clicked, this, &QWidget::close);
}

ClimateData::~ClimateData() { WindowRegistry::Instance().Unregister(this); }

void ClimateData::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown more than once; activated_ keeps the activation step to the first time.
  // The flag is set before the step runs, so a show event arising inside it does not start it
  // again.
  if (activated_) return;
  activated_ = true;
  Run([this] { ClimateData_Form_Activate(*form_, state_); });
}

void ClimateData::Run(FunctionRef<void()> handler) { RunClimateHandler(handler); }

void ClimateData::ShowModal() {
  auto* window = OpenWindow<ClimateData>(kClimateDataFormName);
  if (window == nullptr) window = new ClimateData(MainWindow());
  // With WA_DeleteOnClose, exec() deletes the dialog before it returns, so window must not be used
  // after this line.
  window->exec();
}

void ShowClimateInformationWindow() {
  if (ClimateInfoDialogName(projectInput().SVEBY16) == kClimateDataSvebyFormName)
    ClimateData_Sveby::ShowModal();
  else
    ClimateData::ShowModal();
}

void RegisterClimateInfoMenuCommand() { RegisterMenuCommand("MNULoc_selinfo", [] { ShowClimateInformationWindow(); }); }

}  // namespace qn7::gui

#include "moc_climate_data.cpp"
