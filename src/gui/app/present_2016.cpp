/*
 * Carries the program from launch to a shown main window inside one form. Form_Load is the spine:
 * it runs the stages in a fixed order and pauses in WaitForChoice until SelType is set. Meanwhile
 * Form_Unload turns away unload requests as long as StartWaits() holds, and a deferred delete that
 * arrives is remembered in deleteRefused_ for closeEvent to finish later. The version text passes
 * from UpdateText through the shared version check state and back, and ShowVersionCaption displays
 * it.
 */
#include "gui/app/present_2016.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <string>

#include "app/file_commands.h"
#include "app/first_project_start.h"
#include "app/init_program.h"
#include "app/version_check.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/common/form_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/climate/startup_status.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "settings/first_project_choice.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "settings/run_backups.h"
#include "settings/start_environment.h"
#include "settings/version_information.h"

namespace qn7::gui {

namespace {

using message_box_parts::Panel;
using message_box_parts::SetTextNumber;
using start_form_parts::NewButton;
using start_form_parts::NewTimer;
using start_form_parts::StartLabel;
using start_form_parts::StartFormLook;

// Milliseconds, so the timer "Timer" has an interval of two seconds.
constexpr int kOlderTimerInterval = 2000;
constexpr Integer kTestModeTitle = 2389;
constexpr Integer kTestModeTexts[] = {2395, 2396};

// The work-mode lamp: green normally, blue in the test mode, red in the debug mode.
const QColor kLampNormal{0, 255, 0};
const QColor kLampTest{0, 0, 255};
const QColor kLampDebug{255, 0, 0};

const QColor kMenuColour{0, 9, 80};

// Runs as the argument of the base constructor, before any member of Present_2016 exists, so it
// can use nothing of the form.
StartFormLook OlderLook() {
  StartFormLook look;
  look.form = QColor(224, 228, 240);
  look.sequence = kMenuColour;
  look.panel = QColor(240, 244, 255);
  look.captionBox = {120, 60, 12255, 1215};
  look.captionPoints = 14;
  look.versionCaption = kMenuColour;
  look.choice = kMenuColour;
  look.front = kMenuColour;
  look.splashTitle = QStringLiteral("QN7 2016");
  look.choiceTags = {4361, 4362, 4363, 4364, 4366, 0, 9494};
  return look;
}

// The palette colour alone would not be painted by a child widget: autoFillBackground makes Qt
// fill the background with it. The property keeps the colour readable by name.
void FillLamp(PictureBox* lamp, const QColor& colour) {
  QPalette palette = lamp->palette();
  palette.setColor(QPalette::Window, colour);
  lamp->setPalette(palette);
  lamp->setAutoFillBackground(true);
  lamp->setProperty("FillColor", colour);
}

}  // namespace

// The object name is the constant that Loaded() searches for, and it is set before the form is
// registered. With WA_DeleteOnClose off, closing does not by itself delete the form.
Present_2016::Present_2016(QWidget* parent) : StartFormBase(parent, OlderLook()) {
  setObjectName(kOlderStartFormName);
  setWindowTitle(QStringLiteral("QN7 2016 Start"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  BuildControls();
  RegisterWindow(this);
}

// The status writer set in Form_Load captures this form, so it must be cleared here; a later
// status text would otherwise write to a label that is gone.
Present_2016::~Present_2016() {
  setStartupStatusWriter(nullptr);
  WindowRegistry::Instance().Unregister(this);
}

// qobject_cast gives nullptr both when nothing is found and when the window found is of another
// class.
Present_2016* Present_2016::Loaded() {
  return qobject_cast<Present_2016*>(WindowRegistry::Instance().Find(QString::fromLatin1(kOlderStartFormName)));
}

// The order matters: a panel must exist before controls are placed in it, and connections come
// last because they need the finished buttons and timers.
void Present_2016::BuildControls() {
  BuildInformationPanel();
  BuildVersionCaption();

  // The notice of the edition after this one, shown from the start.
  Picture2 = Panel(this, "Picture2", QColor(240, 244, 255), {6240, 2460, 6495, 735});
  Label4[3] = StartLabel(Picture2, "Label4", TextByLanguage("Nu finns version 2017 av QN7", "Version 2017 of QN7 is available"), {120, 60, 3015, 255}, 3);
  Label4[2] = StartLabel(Picture2, "Label4", QString(), {120, 360, 3015, 255}, 2);
  Updateto2018 = NewButton(Picture2, "Updateto2018", QString(), {3240, 180, 3135, 375});

  BuildStartPanel();

  DeleteReg = NewButton(this, "DeleteReg", TextByLanguage("Ta bort start för 2012", "Remove the 2012 start"), {8400, 4800, 2175, 375});
  pip[1] = Panel(this, "pip", QColor(192, 192, 192), {10800, 4860, 255, 255});
  pip[1]->setProperty("Index", 1);
  BuildShutDown();

  const std::array<QLabel*, 2> notice = BuildUpdateNotice();
  Label4[0] = notice[0];
  Label4[1] = notice[1];
  UppdateDO = NewButton(NewVersionSquar, "UppdateDO", QStringLiteral("UPPDATERA"), {4920, 1080, 2175, 375});
  NewVersionSquar->setVisible(false);

  BuildMessageAndFront();

  Timer = NewTimer(this, "Timer", kOlderTimerInterval);
  BuildTimers();

  connect(Timer, &QTimer::timeout, this, &Present_2016::Timer_Timer);
  connect(NoInternetTimer, &QTimer::timeout, this, &Present_2016::NoInternetTimer_Timer);
  connect(DeleteReg, &QPushButton::clicked, this, &Present_2016::DeleteReg_Click);
  connect(UppdateDO, &QPushButton::clicked, this, &Present_2016::UppdateDO_Click);
  connect(Updateto2018, &QPushButton::clicked, this, &Present_2016::Updateto2018_Click);
}

// ---- The start -----------------------------------------------------------------------------------

void Present_2016::Form_Load(const std::string& commandLine) {
  // The object needs a name: it then lives until Form_Load ends on any path, whereas an unnamed
  // temporary would be gone after this line.
  const SequenceRun running(*this);

  AppState& s = appState();
  s.StartForm = FormRef(this);
  // The start keeps the interface thread busy, so events are pumped after each status text;
  // otherwise the label would not be redrawn until later.
  setStartupStatusWriter([this](const std::string& caption) {
    VadSker->setText(QString::fromStdString(caption));
    PumpEvents();
  });
  BackupsSuppressed() = false;

  StartStep = 1;
  const StartEnvironment env = PrepareStartEnvironment();
  // This form knows no marker that turns the check off.
  versionCheckState().NoInternetCheck = false;
  // The restore offer counts the run backups that the pruning kept and the project copies.
  BackupCount = static_cast<Integer>(std::min(32767, CountKeptRunBackups() + env.BackupCount));
  // The sum is capped at 32767, the largest signed 16-bit value: 20 kept runs and 3 project copies
  // give 23, while 32000 and 1000 give 32767. With a count of 0 the field is hidden.
  TextIn[6]->setVisible(BackupCount > 0);

  StartStep = 7;
  LayOut();
  StartDefaults();

  const StartCommand command = ReadCommandAndSettings(commandLine, env.LocaleLanguage);

  // An exception thrown above this point leaves Form_Load. From here on, one derived from
  // std::exception goes to ShowStartError and the remaining steps are skipped.
  try {
    if (popt().CheckVersionStatus == 1) CheckAndUpdate();
    ShowStartForm(2);
    ProgramSettings& ps = popt();
    ShowWorkMode();
    StartStep = 10;

    StartStep = 21;
    s.ViewVersion = 2017;
    ReadStartFile();
    StartStep = 30;
    OfferResume();

    StartStep = 40;
    // Must be cleared before the choice is offered: WaitForChoice ends as soon as SelType is not
    // 0, so a leftover value would skip the user's choice.
    SelType = 0;
    FileLaten = ps.ProjectFileMemoryNrAct != 0 ? ps.ProjectFileMemory(1) : std::string();
    InitProgram();
    ShrinkSplash();

    StartStep = 50;
    MyFront->setVisible(false);
    SekvesHide->setVisible(true);
    // A project file on the command line counts as choice 2 and needs no waiting. Without one,
    // working mode 0 waits for the user, and any other mode goes on with SelType still 0.
    if (!command.CommandFile.empty())
      SelType = 2;
    else if (ps.WorkingMode == 0)
      WaitForChoice();

    StartStep = 60;
    ps.Precentation_Mode_G = StartPresentationMode(ps.WorkingMode, ps.Precentation_Mode_G);
    Label2Programstart_step_2->setVisible(false);
    SekvesHide->setVisible(true);
    ps.Indata_Mode = 0;
    Bv().BBR_Text.at(0) = 0;

    StartStep = 70;
    // The plan is made after the choice and used twice: here to make the project, and again when
    // the command line project is loaded.
    const FirstProjectPlan plan = PlanOlderFirstProject(FirstInputs(command));
    MakeStartProject(plan);

    StartStep = 80;
    // One set of run counts serves both calls below: four runs before the main window, four after
    // a command line project and none after activation.
    FirstRunCounts runs;
    runs.BeforeMainWindow = 4;
    runs.AfterCommandLineProject = 4;
    runs.AfterActivation = 0;
    runs.DeveloperCheck = false;
    const std::string keptTitle = RunFirstCalculations(runs);
    HandOverToMainWindow();
    wait_.Pump();

    LoadCommandLineProjectAndActivate(plan, keptTitle, StartStep, runs);

    StartStep = 1000;
    // Reached only when no exception cut the start short; after a start error this form does not
    // ask for the timer that unloads it.
    if (Grunden* main = LoadedGrunden()) main->EnableGrunTimer();
  } catch (const std::exception& e) {
    ShowStartError(e);
  }
}

// An empty web address leaves the button visible but disabled, without a caption.
void Present_2016::ShowVersionCaption() {
  ShowVersionLines(UpdateText);
  Updateto2018->setText(QString::fromStdString(ProductWebAddress()));
  Updateto2018->setEnabled(!ProductWebAddress().empty());
}

// The lamp is first set to green, so any mode other than exactly "test" or "debug" keeps that
// colour. The comparison is case-sensitive: "Test" stays green.
void Present_2016::ShowWorkMode() {
  FillLamp(pip[1], kLampNormal);
  const std::string& mode = appState().Ps_WorkMode;
  if (mode == "test") {
    FillLamp(pip[1], kLampTest);
    MsgBox(Text(kTestModeTexts[0]) + "\n" + Text(kTestModeTexts[1]) + "\nQN7direktory = " + popt().ProgramDir,
           vbOKOnly, Text(kTestModeTitle));
  } else if (mode == "debug") {
    FillLamp(pip[1], kLampDebug);
  }
}

void Present_2016::WaitForChoice() {
  ShowStepCaption("II:2745");
  OpenStartPanel();
  // Control stays here while events are handled; the start goes on once one of them has made
  // SelType non-zero.
  wait_.Until([this] { return SelType != 0; });
}

// ---- Events -------------------------------------------------------------------------------------

bool Present_2016::event(QEvent* event) {
  // The toolkit posts no second deferred delete once one was taken: a later unload deletes the
  // form itself.
  if (event->type() == QEvent::DeferredDelete && sequenceRunning_) deleteRefused_ = true;
  // Touch no member after this call: Qt's default answer to a DeferredDelete is to delete the
  // object.
  return StartFormBase::event(event);
}

bool Present_2016::eventFilter(QObject* watched, QEvent* event) {
  // A QLabel has no clicked signal, so the mouse release stands in for it. Returning true ends the
  // handling of that event here.
  if (watched == VadSker && event->type() == QEvent::MouseButtonRelease) {
    VadSker_Click();
    return true;
  }
  return StartFormBase::eventFilter(watched, event);
}

// Finishes a delete that was refused during the start. The zero timer moves it out of the form's
// own close event, and the QPointer becomes null if the form is destroyed first, which makes the
// delete do nothing.
void Present_2016::closeEvent(QCloseEvent* event) {
  StartFormBase::closeEvent(event);
  if (deleteRefused_ && !sequenceRunning_)
    QTimer::singleShot(0, qApp, [pending = QPointer<Present_2016>(this)] { delete pending.data(); });
}

void Present_2016::VadSker_Click() { Form_Unload(0); }

void Present_2016::Form_Unload(Integer Cancel) {
  if (Cancel != 0) return;
  // The start still runs in the form; unloading it would pull the form from under the start.
  if (StartWaits()) return;
  // The form to unload is taken from the application state, where Form_Load stored this one.
  UnloadForm(WindowOf(appState().StartForm));
}

void Present_2016::DeleteReg_Click() {}

void Present_2016::Timer_Timer() { TimerFlag = 1; }

void Present_2016::CheckAndUpdate() {
  QtFormAccess form(this);
  // The check leaves the text as it was where it has nothing to say.
  versionCheckState().UpdateText = UpdateText;
  try {
    qn7::CheckAndUpdate(form);
  } catch (const std::exception&) {
    // Nothing the check meets may stop the start.
  }
  // Also runs after a failed check, since the catch block falls through: text the check stored
  // before it failed is still taken over.
  UpdateText = versionCheckState().UpdateText;
}

// The qn7:: prefix is essential: inside the class, plain HourRes would name this method and call
// itself without end.
Long Present_2016::HourRes(Date moment) { return qn7::HourRes(moment); }

void Present_2016::UppdateDO_Click() {
  QtFormAccess form(this);
  qn7::UppdateDO_Click(form);
}

void Present_2016::Updateto2018_Click() {
  const std::string site = ProductWebAddress();
  if (!site.empty()) OpenDocument(site);
}

void Present_2016::NoInternetTimer_Timer() {
  QtFormAccess form(this);
  qn7::NoInternetTimer_Timer(form);
}

std::string Present_2016::IpText(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < 4; ++i) {
    if (i >= text.size()) {
      MsgBox("Error Getting IP", vbCritical, "RereruzOvu");
      return result;
    }
    if (i > 0) result += '.';
    result += std::to_string(static_cast<unsigned char>(text[i]));
  }
  return result;
}

}  // namespace qn7::gui
