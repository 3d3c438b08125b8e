/*
 * Takes the program through its start while showing the current stage in the WhatWeDo label.
 * Form_Load sets the shared state and two callbacks, then runs the stages in order; the choice on
 * the start panel and the notice in ShowMessageAndWait both hold it through the same wait object,
 * wait_. The panel's wait ends on SelType and the notice's on Go. A press that reaches Form_Unload
 * during the start does not unload the form but wakes that wait. Once the main window is up, its
 * timer is started to remove this form.
 */
#include "gui/app/present_2017.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <string>

#include "app/first_project_start.h"
#include "app/version_check.h"
#include "common/app_state.h"
#include "common/path_helpers.h"
#include "gui/platform/safe_application.h"
#include "runtime/file_io.h"
#include "runtime/twips.h"
#include "app/init_program.h"
#include "gui/app/grunden.h"
#include "gui/common/form_ref.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/climate/startup_status.h"
#include "platform/message_box.h"
#include "settings/first_project_choice.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "settings/run_backups.h"
#include "settings/start_environment.h"
#include "settings/start_file.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"

namespace qn7::gui {

namespace {

using message_box_parts::Panel;
using message_box_parts::SetTextNumber;
using start_form_parts::NewButton;
using start_form_parts::StartFormLook;
using start_form_parts::StartLabel;

// Used in two status texts, one while waiting for the choice and one after it.
constexpr char kWaitingFor[] = "\"Val av startfil eller nytt projekt\"";

// Shared by the choice captions and the pictures of selected houses, so both change together.
const QColor kChoiceColour{192, 64, 0};

StartFormLook Look() {
  StartFormLook look;
  look.form = QColor(236, 224, 200);
  look.sequence = QColor(120, 52, 18);
  look.panel = QColor(250, 240, 220);
  look.captionBox = {120, 60, 12255, 555};
  look.captionPoints = 16;
  look.versionCaption = QColor(92, 40, 12);
  look.choice = kChoiceColour;
  look.front = QColor(92, 40, 12);
  look.splashTitle = QStringLiteral("QN7 2017");
  look.choiceTags = {4361, 4362, 4365, 4364, 4366, 9708, 9494};
  return look;
}

}  // namespace

Present_2017::Present_2017(QWidget* parent) : StartFormBase(parent, Look()) {
  setObjectName(kStartFormName);
  setWindowTitle(QStringLiteral("QN7 2017 Start"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  BuildControls();
  RegisterWindow(this);
}

// Both callbacks set in Form_Load capture this form. They are cleared before it goes, or a later
// status text or project notice would call into a destroyed object.
Present_2017::~Present_2017() {
  setStartupStatusWriter(nullptr);
  projectOpenLinks().StartWindowNotice = nullptr;
  WindowRegistry::Instance().Unregister(this);
}

Present_2017* Present_2017::Loaded() {
  return qobject_cast<Present_2017*>(WindowRegistry::Instance().Find(QString::fromLatin1(kStartFormName)));
}

void Present_2017::BuildControls() {
  BuildInformationPanel();
  WhatWeDo = StartLabel(Panel3D1, "WhatWeDo", QString(), {120, 720, 12255, 495});
  WhatWeDo->installEventFilter(this);
  BuildVersionCaption();
  BuildStartPanel();
  // Only pictures 0 and 4 get a selected version, which starts hidden. Sizes are in twips, 1440 to
  // the inch: at 96 dpi, 1455 by 1695 is 97 by 113 pixels.
  for (int i : {0, 4}) {
    EnergiPicSel[i] = StartLabel(EnergiPic[i], "EnergiPicSel", QString(), {0, 0, 1455, 1695}, i);
    EnergiPicSel[i]->setProperty("Kind", "Image");
    EnergiPicSel[i]->setPixmap(start_form_parts::HousePicture(Px(1455), Px(1695), true, kChoiceColour));
    EnergiPicSel[i]->setVisible(false);
  }
  BuildShutDown();
  DeleteReg = NewButton(this, "DeleteReg", QStringLiteral("Ta bort start för 2012"), {8400, 4800, 2175, 375});
  SetTextNumber(DeleteReg, 9234);

  Label4 = BuildUpdateNotice();
  Mer_information_Command = NewButton(NewVersionSquar, "Mer_information_Command",
                                      QStringLiteral("Mer information om uppdateringarna"), {360, 1080, 3255, 375});
  UppdateDO = NewButton(NewVersionSquar, "UppdateDO", QStringLiteral("UPPDATERA"), {4920, 1080, 2175, 375});
  NewVersionSquar->setVisible(false);

  MerInfo_Panel = Panel(this, "MerInfo_Panel", QColor(250, 240, 220), {3360, 600, 7335, 3135});
  MerInfo_Combo = new QComboBox(MerInfo_Panel);
  MerInfo_Combo->setObjectName("MerInfo_Combo");
  MerInfo_Combo->setEditable(true);
  MerInfo_Combo->setEditText(QStringLiteral("MerInfo_Combo"));
  MerInfo_Combo->move(Px(360), Px(240));
  // The height comes from the combo box's own size hint, so it follows the font and style; only
  // the width is fixed.
  MerInfo_Combo->resize(Px(6495), MerInfo_Combo->sizeHint().height());
  // This caption doubles as the mark for "not filled yet": WaitForChoice compares the label with
  // exactly this text, so the two must be changed together.
  MerInfo_Label = StartLabel(MerInfo_Panel, "MerInfo_Label", QStringLiteral("MerInfo_Label"), {600, 720, 5655, 1695});
  MerInfo_Avbryt_Command =
      NewButton(MerInfo_Panel, "MerInfo_Avbryt_Command", QStringLiteral("Avbryt"), {5160, 2280, 1695, 615});
  MerInfo_Panel->setVisible(false);

  BuildMessageAndFront();
  BuildTimers();

  // The form access object is built on the stack for one call, here and in the handlers below, so
  // nothing may keep it after the handler returns.
  connect(NoInternetTimer, &QTimer::timeout, this, [this] {
    QtFormAccess form(this);
    NoInternetTimer_Timer(form);
  });
  connect(DeleteReg, &QPushButton::clicked, this, [] { DeleteReg_Click(); });
  connect(UppdateDO, &QPushButton::clicked, this, [this] {
    QtFormAccess form(this);
    UppdateDO_Click(form);
  });
  connect(Mer_information_Command, &QPushButton::clicked, this, [this] {
    QtFormAccess form(this);
    Mer_information_Command_Click(form);
  });
  connect(MerInfo_Avbryt_Command, &QPushButton::clicked, this, [this] {
    QtFormAccess form(this);
    MerInfo_Avbryt_Command_Click(form);
  });
  // Qt sends activated only when the user picks an item, so the edit text set by WaitForChoice
  // does not trigger this handler.
  connect(MerInfo_Combo, &QComboBox::activated, this, [this] {
    QtFormAccess form(this);
    MerInfo_Combo_Click(form);
  });
}

// ---- The start -----------------------------------------------------------------------------------

void Present_2017::Form_Load(const std::string& commandLine) {
  // Held by name so that it lasts until Form_Load ends, also when an exception leaves it.
  const SequenceRun running(*this);

  AppState& s = appState();
  s.StartForm = FormRef(this);
  // The older climate-control dialog is made once, hidden, and kept for the whole run.
  V_VAL_I::VentFormWindow();
  setStartupStatusWriter([this](const std::string& caption) {
    WhatWeDo->setText(QString::fromStdString(caption));
    PumpEvents();
  });
  // Lets the code that opens projects show the notice in this window; the call returns only when
  // the notice is over.
  projectOpenLinks().StartWindowNotice = [this] { ShowMessageAndWait(); };
  s.Pl_HideCalcScreen = 1;
  s.HelpBoxSwitches.Fill(true);
  s.ShowAllMenus = false;
  BackupsSuppressed() = false;

  const StartEnvironment env = PrepareStartEnvironment();
  // Here the environment decides whether the internet check is off, unlike the older form, which
  // always clears the flag.
  versionCheckState().NoInternetCheck = env.NoInternetCheck;
  BackupCount = env.BackupCount;
  TextIn[6]->setVisible(BackupCount > 0);

  LayOut();

  StartDefaults();
  s.Ps_DiagramUserDay = 1;
  s.RunModeValue = 1;

  const StartCommand command = ReadCommandAndSettings(commandLine, env.LocaleLanguage);

  // Only failures from here on are shown by ShowStartError; an exception from the preparation
  // above leaves Form_Load.
  try {
    if (popt().CheckVersionStatus == 1) CheckAndUpdate();
    ShowStartForm(0);
    ProgramSettings& ps = popt();
    StartStep = 10;

    StartStep = 21;
    s.ViewVersion = 2017;
    ReadStartFile();
    StartStep = 32;
    OfferResume();
    // Cleared after the resume offer and before the panel: a value left at 2, say, would end the
    // wait for the choice at its first test.
    SelType = 0;
    StartStep = 40;
    // Takes the first remembered project, or an empty name when none is remembered, so entry 1 is
    // not read from an empty list.
    FileLaten = ps.ProjectFileMemoryNrAct != 0 ? ps.ProjectFileMemory(1) : std::string();

    WhatWeDo->setText(QStringLiteral("Lägger in standardvärden i program"));
    InitProgram();
    ShrinkSplash();
    StartStep = 50;
    MyFront->setVisible(false);
    SekvesHide->setVisible(true);

    // A command line file fixes the choice as 2 and the panel is not opened. Otherwise
    // WaitForChoice decides by the working mode whether to wait at all.
    if (!command.CommandFile.empty()) {
      SelType = 2;
    } else {
      WaitForChoice();
    }

    StartStep = 60;
    WhatWeDo->setText(QString::fromUtf8("Efter ") + QString::fromUtf8(kWaitingFor) +
                      QStringLiteral(" popt.WorkingMode = ") + QString::number(ps.WorkingMode));
    ps.Precentation_Mode_G = StartPresentationMode(ps.WorkingMode, ps.Precentation_Mode_G);
    Label2Programstart_step_2->setVisible(false);
    SekvesHide->setVisible(true);
    // The value was 1 through InitProgram and the choice; it changes before the first project is
    // planned and calculated.
    s.RunModeValue = 1001;
    ps.Indata_Mode = 0;

    StartStep = 70;
    const FirstProjectPlan plan = PlanFirstProject(FirstInputs(command));
    MakeStartProject(plan);

    StartStep = 80;
    // The title returned here is carried past the hand-over and given to the step that loads the
    // command line project.
    const std::string keptTitle = RunFirstCalculations();
    HandOverToMainWindow();
    // The start form stays above the main window until the main window's timer unloads it.
    raise();
    Pump();

    LoadCommandLineProjectAndActivate(plan, keptTitle, StartStep);

    StartStep = 1000;
    // Last step of a start that met no exception. The main window may not be loaded, hence the
    // test for null.
    if (Grunden* main = LoadedGrunden()) main->EnableGrunTimer();
  } catch (const std::exception& e) {
    ShowStartError(e);
  }
}

// Reads the shared check state directly, so CheckAndUpdate needs no copying of the text as in the
// older form.
void Present_2017::ShowVersionCaption() { ShowVersionLines(versionCheckState().UpdateText); }

// Announces the file before the base class reads it. An empty folder only drops the announcement;
// the base call still runs.
void Present_2017::ReadStartFile() {
  ProgramSettings& ps = popt();
  const std::string folder = StartFileFolder(ps.Adress().Program().Dir, ps.Wsx);
  if (!folder.empty())
    WhatWeDo->setText(QString::fromStdString("File (nr " + std::to_string(FreeFile()) + ") to open and read:" + folder +
                                             "/" + kStartFileName));
  StartFormBase::ReadStartFile();
}

// With a working mode other than 0 it returns at once, leaving SelType at 0 and the panel closed.
void Present_2017::WaitForChoice() {
  WhatWeDo->setText(QStringLiteral("Väntar på ") + QString::fromUtf8(kWaitingFor));
  if (popt().WorkingMode != 0) return;
  ShowStepCaption("II:2745");
  WhatWeDo->setText(WhatWeDo->text() + QStringLiteral(" popt.WorkingMode = 0 "));
  OpenStartPanel();
  // The test also does work: it fills in the latest log entry while the label holds its
  // placeholder or is empty. If the log text is still empty, the label becomes empty and the next
  // test tries again; once text has arrived it is left alone, so a later pick by the user is not
  // overwritten.
  WaitUntil([this] {
    const QString caption = MerInfo_Label->text();
    if (caption == QLatin1String("MerInfo_Label") || caption.isEmpty()) {
      const VersionCheckState& check = versionCheckState();
      MerInfo_Combo->setEditText(QString::fromStdString(check.LastLogEntry));
      MerInfo_Label->setText(QString::fromStdString(check.LastLogText));
    }
    return SelType != 0;
  });
}

// This and the next two methods pass straight to wait_, so Wake reaches whichever wait is running,
// the panel's or the notice's.
void Present_2017::WaitUntil(const std::function<bool()>& done) { wait_.Until(done); }

void Present_2017::Wake() { wait_.Wake(); }

void Present_2017::Pump() { wait_.Pump(); }

// A non-zero Cancel means the unload was called off, so nothing happens, not even a wake.
void Present_2017::Form_Unload(Integer Cancel) {
  if (Cancel != 0) return;
  if (StartWaits()) {
    // The start still runs in the form. Before the start panel is shown the press brings it at
    // once, rather than after the first tick of TimerBase: a press on the waiting form is never
    // lost. With the panel shown the press waits for the panel's choice.
    TimerBaseV = 1;
    Wake();
    return;
  }
  UnloadForm(WindowOf(appState().StartForm));
}

// Go is cleared first, because a value left from an earlier notice would end the wait at once. The
// interval is read anew for each notice and set before the timer starts. Message is hidden again
// only after Go has changed.
void Present_2017::ShowMessageAndWait() {
  Go = 0;
  Message->setVisible(true);
  Message->raise();
  TimerShutdown->setInterval(startFormTimings().TimerShutdown);
  TimerShutdown->start();
  WaitUntil([this] { return Go != 0; });
  Message->setVisible(false);
}

// The qn7:: prefix selects the shared check; the plain name would find this method, which takes no
// argument.
void Present_2017::CheckAndUpdate() {
  QtFormAccess form(this);
  try {
    qn7::CheckAndUpdate(form);
  } catch (const std::exception&) {
    // Nothing the check meets may stop the start.
  }
}

}  // namespace qn7::gui

#include "moc_present_2017.cpp"
