#include "gui/app/present_2016.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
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
#include "common/program_end.h"
#include "gui/app/grunden.h"
#include "gui/app/present_2017.h"
#include "gui/common/form_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/climate/startup_status.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/first_project_choice.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "settings/run_backups.h"
#include "settings/start_environment.h"
#include "settings/start_file.h"
#include "settings/version_information.h"

namespace qn7::gui {

namespace {

using message_box_parts::FillBackground;
using message_box_parts::Panel;
using message_box_parts::PlaceTwips;
using message_box_parts::SetTextNumber;
using message_box_parts::SizeTwips;
using start_form_parts::NewButton;
using start_form_parts::NewTimer;
using start_form_parts::SetBack;
using start_form_parts::SetColours;
using start_form_parts::StartFont;
using start_form_parts::StartLabel;

constexpr int kOlderFormWidth = 12990;
constexpr int kOlderFormHeight = 5775;
constexpr int kOlderMessageTextHeight = 3375;
constexpr int kOlderRestoreWideWidth = 5000;
constexpr int kOlderTimerInterval = 2000;
constexpr Integer kOlderTitleText = 2384;
constexpr Integer kOlderStepText = 4355;
constexpr Integer kOlderDecimalSignTexts[] = {2393, 2394};
constexpr Integer kTestModeTitle = 2389;
constexpr Integer kTestModeTexts[] = {2395, 2396};

// The work-mode lamp: green normally, blue in the test mode, red in the debug mode.
const QColor kLampNormal{0, 255, 0};
const QColor kLampTest{0, 0, 255};
const QColor kLampDebug{255, 0, 0};

const QColor kMenuColour{0, 9, 80};
const QColor kMenuRestoreColour{255, 0, 0};
const QColor kMenuRestoreHoverColour{128, 0, 0};

struct OlderChoiceBox {
  int top;
  int tag;
};
const OlderChoiceBox kOlderChoiceBoxes[7] = {{3120, 4361}, {3480, 4362}, {3840, 4363}, {2760, 4364},
                                             {4200, 4366}, {4560, 0},    {2400, 0}};
const char* const kOlderChoiceTexts[7] = {"typkontor",     "typbostad", "typskola",         "senaste sparade",
                                          "öppna projekt", "Reset",     "ÅTERSTÄLL SENASTE"};

std::string OlderText(Integer n) { return popt().Language().Strings(n); }

int OlderPx(int twips) { return LayoutPixels(twips); }

std::string OlderErrorText(const std::exception& e) {
  if (const auto* runtime = dynamic_cast<const RuntimeError*>(&e)) return runtime->Description();
  return e.what();
}

void FillLamp(PictureBox* lamp, const QColor& colour) {
  QPalette palette = lamp->palette();
  palette.setColor(QPalette::Window, colour);
  lamp->setPalette(palette);
  lamp->setAutoFillBackground(true);
  lamp->setProperty("FillColor", colour);
}

}  // namespace

Present_2016::Present_2016(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(kOlderStartFormName);
  setWindowTitle(QStringLiteral("QN7 2016 Start"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  BuildControls();
  RegisterWindow(this);
}

Present_2016::~Present_2016() {
  setStartupStatusWriter(nullptr);
  WindowRegistry::Instance().Unregister(this);
}

Present_2016* Present_2016::Loaded() {
  return qobject_cast<Present_2016*>(WindowRegistry::Instance().Find(QString::fromLatin1(kOlderStartFormName)));
}

void Present_2016::BuildControls() {
  SizeTwips(this, kOlderFormWidth, kOlderFormHeight);
  FillBackground(this, QColor(224, 228, 240));

  SekvesHide = Panel(this, "SekvesHide", kMenuColour, {6240, 3240, 6495, 1455});
  auto* sequencePicture = new QLabel(SekvesHide);
  sequencePicture->setObjectName("SekvesHidePicture");
  sequencePicture->setGeometry(SekvesHide->rect());
  sequencePicture->setPixmap(
      start_form_parts::SplashPicture(SekvesHide->width(), SekvesHide->height(), QStringLiteral("QN7 2016")));
  SekvesHide->setVisible(false);

  Panel3D1 = Panel(this, "Panel3D1", QColor(240, 244, 255), {240, 120, 12495, 1335});
  VadSker = StartLabel(Panel3D1, "VadSker", QStringLiteral("START AV QN7"), {120, 60, 12255, 1215});
  VadSker->setFont(StartFont(14, QFont::Bold));

  Label2Programstart_step_2 =
      StartLabel(this, "Label2Programstart_step_2", QStringLiteral("Label2Programstart_step_2"), {240, 5040, 6015, 255});

  for (int i = 0; i < 2; ++i) {
    // Element 1 repeats element 0 as its shadow.
    NewVersionX[i] = StartLabel(this, "NewVersionX", QString(), {i == 0 ? 6240 : 6255, i == 0 ? 1560 : 1575, 6495, 495}, i);
    NewVersionX[i]->setFont(StartFont(16, QFont::Black, true));
    NewVersionX[i]->setAutoFillBackground(false);
  }
  SetColours(NewVersionX[1], Qt::transparent, QColor(255, 255, 255));
  SetColours(NewVersionX[0], Qt::transparent, kMenuColour);
  NewVersionX[0]->setAutoFillBackground(false);
  NewVersionX[1]->setAutoFillBackground(false);
  NewVersionX[0]->raise();
  Released = StartLabel(this, "Released", QString(), {6240, 2100, 6495, 315});

  // The notice of the edition after this one, shown from the start.
  Picture2 = Panel(this, "Picture2", QColor(240, 244, 255), {6240, 2460, 6495, 735});
  Label4[3] = StartLabel(Picture2, "Label4", QStringLiteral("Nu finns version 2017 av QN7"), {120, 60, 3015, 255}, 3);
  Label4[2] = StartLabel(Picture2, "Label4", QString(), {120, 360, 3015, 255}, 2);
  Updateto2018 = NewButton(Picture2, "Updateto2018", QString(), {3240, 180, 3135, 375});

  DERST[0] = StartLabel(this, "DERST", QString::fromUtf8(start_form_parts::kInstructionText), {240, 1560, 5535, 855}, 0);
  SetTextNumber(DERST[0], 4367);
  DERST[0]->setVisible(false);
  DERSTCheck = new QCheckBox(QStringLiteral("Visa inte denna meny vid startupp"), this);
  DERSTCheck->setObjectName("DERSTCheck");
  SetTextNumber(DERSTCheck, 4356);
  PlaceTwips(DERSTCheck, {4080, 4710, 3855, 345});
  DERSTCheck->setVisible(false);

  for (int i = 0; i < 7; ++i) {
    auto* box = new QLineEdit(QString::fromUtf8(kOlderChoiceTexts[i]), this);
    box->setObjectName("TextIn");
    box->setProperty("Index", i);
    if (kOlderChoiceBoxes[i].tag != 0) SetTextNumber(box, kOlderChoiceBoxes[i].tag);
    box->setReadOnly(true);
    box->setCursor(Qt::PointingHandCursor);
    box->setMouseTracking(true);
    box->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(box, {240, kOlderChoiceBoxes[i].top, 3615, 345});
    SetColours(box, i == 6 ? kMenuRestoreColour : kMenuColour, QColor(255, 255, 255));
    box->setVisible(false);
    box->installEventFilter(this);
    TextIn[i] = box;
  }

  for (int i : {0, 4}) {
    PictureBox* picture = Panel(this, "EnergiPic", kMenuColour, {14640, i == 0 ? 2160 : 360, 1455, 1695});
    picture->setProperty("Index", i);
    picture->setMouseTracking(true);
    picture->installEventFilter(this);
    ImaBackg[i] = StartLabel(picture, "ImaBackg", QString(), {0, 0, 1455, 1695}, i);
    ImaBackg[i]->setProperty("Kind", "Image");
    ImaBackg[i]->setPixmap(start_form_parts::HousePicture(OlderPx(1455), OlderPx(1695), false, kMenuColour));
    ImaBackg[i]->setMouseTracking(true);
    ImaBackg[i]->installEventFilter(this);
    EnergiPic[i] = picture;
  }

  DeleteReg = NewButton(this, "DeleteReg", QStringLiteral("Ta bort start för 2012"), {8400, 4800, 2175, 375});
  pip[1] = Panel(this, "pip", QColor(192, 192, 192), {10800, 4860, 255, 255});
  pip[1]->setProperty("Index", 1);
  ShutDown = NewButton(this, "ShutDown", QStringLiteral("Avsluta QN7"), {11160, 4800, 1575, 375});
  SetTextNumber(ShutDown, 4354);

  NewVersionSquar = Panel(this, "NewVersionSquar", kMenuColour, {4440, 1320, 7815, 1815});
  Label4[0] = StartLabel(NewVersionSquar, "Label4", QStringLiteral("En ny version finns att uppdatera till"),
                         {240, 120, 7455, 375}, 0);
  Label4[1] = StartLabel(NewVersionSquar, "Label4", QString(), {240, 480, 7455, 375}, 1);
  for (int i = 0; i < 2; ++i) SetColours(Label4[i], kMenuColour, QColor(255, 255, 255));
  UppdateDO = NewButton(NewVersionSquar, "UppdateDO", QStringLiteral("UPPDATERA"), {4920, 1080, 2175, 375});
  NewVersionSquar->setVisible(false);

  // Last, so that they cover the form.
  Message = Panel(this, "Message", QColor(255, 192, 128), {0, 0, kOlderFormWidth, kOlderFormHeight});
  MessageText = StartLabel(Message, "MessageText", QString(), {200, 200, kOlderFormWidth - 400, kOlderMessageTextHeight});
  MessageOk = NewButton(Message, "MessageOk", QStringLiteral("Ok"), {5760, 4200, 1455, 495});
  Message->setVisible(false);

  MyFront = Panel(this, "MyFront", kMenuColour, {0, 0, kOlderFormWidth, kOlderFormHeight});
  auto* splash = new QLabel(MyFront);
  splash->setObjectName("MyFrontPicture");
  splash->setScaledContents(true);
  splash->setPixmap(start_form_parts::SplashPicture(OlderPx(kOlderFormWidth), OlderPx(kOlderFormHeight),
                                                    QStringLiteral("QN7 2016")));
  splash->setGeometry(MyFront->rect());
  MyFront->installEventFilter(this);

  const StartFormTimings& timings = startFormTimings();
  Timer = NewTimer(this, "Timer", kOlderTimerInterval);
  TimerBase = NewTimer(this, "TimerBase", timings.TimerBase);
  TimerShutdown = NewTimer(this, "TimerShutdown", timings.TimerShutdown);
  TimerToEnd = NewTimer(this, "TimerToEnd", timings.TimerToEnd);
  NoInternetTimer = NewTimer(this, "NoInternetTimer", timings.NoInternetTimer);

  Panel3D1->installEventFilter(this);
  VadSker->installEventFilter(this);

  connect(Timer, &QTimer::timeout, this, &Present_2016::Timer_Timer);
  connect(TimerBase, &QTimer::timeout, this, &Present_2016::TimerBase_Timer);
  connect(TimerShutdown, &QTimer::timeout, this, &Present_2016::TimerShutdown_Timer);
  connect(TimerToEnd, &QTimer::timeout, this, &Present_2016::TimerToEnd_Timer);
  connect(NoInternetTimer, &QTimer::timeout, this, &Present_2016::NoInternetTimer_Timer);
  connect(ShutDown, &QPushButton::clicked, this, &Present_2016::ShutDown_Click);
  connect(DeleteReg, &QPushButton::clicked, this, &Present_2016::DeleteReg_Click);
  connect(MessageOk, &QPushButton::clicked, this, &Present_2016::MessageOk_Click);
  connect(UppdateDO, &QPushButton::clicked, this, &Present_2016::UppdateDO_Click);
  connect(Updateto2018, &QPushButton::clicked, this, &Present_2016::Updateto2018_Click);
}

// ---- The start -----------------------------------------------------------------------------------

void Present_2016::Form_Load(const std::string& commandLine) {
  sequenceRunning_ = true;
  struct Running {
    Present_2016* form;
    ~Running() {
      form->sequenceRunning_ = false;
      if (!form->unloadPending_) return;
      form->close();
      QTimer::singleShot(0, qApp, [pending = QPointer<Present_2016>(form)] { delete pending.data(); });
    }
  } running{this};

  AppState& s = appState();
  s.StartForm = FormRef(this);
  setStartupStatusWriter([this](const std::string& caption) {
    VadSker->setText(QString::fromStdString(caption));
    QApplication::processEvents();
  });
  BackupsSuppressed() = false;

  StartStep = 1;
  const StartEnvironment env = PrepareStartEnvironment();
  // This form knows no marker that turns the check off.
  versionCheckState().NoInternetCheck = false;
  // The restore offer counts the run backups that the pruning kept and the project copies.
  BackupCount = static_cast<Integer>(std::min(32767, CountKeptRunBackups() + env.BackupCount));
  TextIn[6]->setVisible(BackupCount > 0);

  StartStep = 7;
  LayOut();
  runTables().USERDAY_I = 1;
  // The old-format regulation record starts on BBR 16 (its version code 1).
  for (int element : {4, 8, 9}) Bv().BBRMinne.at(element) = 1.0F;
  WxT = -1;
  for (Integer i = 0; i <= 4; ++i) DrawDara(i);
  TimerBaseV = 0;
  TimerBase->start();

  // The command line asks its own question on an error.
  const StartCommand command = ReadCommandLine(commandLine, env.LocaleLanguage);

  // The settings ask their own questions; an error in them leaves the rest to the defaults.
  try {
    StartStep = 4;
    popt().Initialize(command.CommandFile);
    StartStep = 6;
  } catch (const std::exception&) {
  }

  try {
    if (popt().CheckVersionStatus == 1) CheckAndUpdate();
    start_form_parts::RegisterStartTexts();
    TranslateForm(this, "en");
    StartStep = 7;
    ShowVersionCaption();
    StoreScreenSizeTwips();
    CenterForm(2, this);
    show();
    VadSker->setText(QString::fromStdString(OlderText(kOlderTitleText)));
    wait_.Pump();
    ProgramSettings& ps = popt();
    ps.ProgramDir = ps.Adress().Program().Dir;
    ps.ProgramDrive = ps.ProgramDir.substr(0, 1);
    if (CStr(3.11).find(';') != std::string::npos) {
      MsgBox(OlderText(kOlderDecimalSignTexts[0]) + "\n" + OlderText(kOlderDecimalSignTexts[1]), vbOKOnly);
      EndProgram("decimal sign");
    }
    ShowWorkMode();
    StartStep = 10;

    StartStep = 21;
    s.ViewVersion = 2017;
    ReadStartFile();
    StartStep = 30;
    if (programBackup().StartProgram()) {
      TextIn[6]->setText(QStringLiteral("Återupta avbrutet projekt"));
      TextIn[6]->resize(OlderPx(kOlderRestoreWideWidth), TextIn[6]->height());
      RestoreKind = 2;
    } else {
      RestoreKind = 1;
    }

    StartStep = 40;
    SelType = 0;
    FileLaten = ps.ProjectFileMemoryNrAct != 0 ? ps.ProjectFileMemory(1) : std::string();
    InitProgram();
    ShrinkSplash();

    StartStep = 50;
    MyFront->setVisible(false);
    SekvesHide->setVisible(true);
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
    FirstProjectInputs inputs;
    inputs.SetMode = SetMode;
    inputs.SelType = SelType;
    inputs.types = {File1N, File1F, File2N, File2F, File3N, File3F, {}};
    inputs.lastSaved = FileLaten;
    inputs.RestoreKind = RestoreKind;
    inputs.backupFolder = DefaultBackupFileArea().string();
    inputs.command = command;
    const FirstProjectPlan plan = PlanOlderFirstProject(inputs);
    FirstProjectLinks links;
    links.startForm = s.StartForm;
    links.OpenProjectDialog = [this] { File_load_Click(); };
    MakeFirstProject(plan, links);
    s.Ps_StartProjectFileName = s.Ps_ProjectFileName;
    s.Ps_FirstCalculation = 1;

    StartStep = 80;
    FirstRunCounts runs;
    runs.BeforeMainWindow = 4;
    runs.AfterCommandLineProject = 4;
    runs.AfterActivation = 0;
    runs.DeveloperCheck = false;
    const std::string keptTitle = RunFirstCalculations(runs);
    ShowMainWindow();

    LoadCommandLineProjectAndActivate(plan, keptTitle, StartStep, runs);

    StartStep = 1000;
    if (Grunden* main = LoadedGrunden()) main->EnableGrunTimer();
  } catch (const std::exception& e) {
    std::string message =
        "Error in starting the program :" + OlderErrorText(e) + " " + std::to_string(StartStep) + " ";
    if (StartStep == 100) message += "File to be loaded are " + popt().StartString;
    MsgBox(message, vbOKOnly);
  }
}

void Present_2016::LayOut() {
  SizeTwips(this, kOlderFormWidth, kOlderFormHeight);
  Message->move(0, 0);
  Message->resize(size());
  MessageText->setGeometry(OlderPx(200), OlderPx(200), Message->width() - OlderPx(400),
                           OlderPx(kOlderMessageTextHeight));
}

void Present_2016::ShowVersionCaption() {
  const StartVersionLines lines = StartFormVersionLines(RunningProgramVersion(), UpdateText);
  NewVersionX[0]->setText(QString::fromStdString(lines.caption));
  NewVersionX[1]->setText(NewVersionX[0]->text());
  Released->setText(QString::fromStdString(lines.released));
  Updateto2018->setText(QString::fromStdString(ProductWebAddress()));
  Updateto2018->setEnabled(!ProductWebAddress().empty());
}

void Present_2016::ShowWorkMode() {
  FillLamp(pip[1], kLampNormal);
  const std::string& mode = appState().Ps_WorkMode;
  if (mode == "test") {
    FillLamp(pip[1], kLampTest);
    MsgBox(OlderText(kTestModeTexts[0]) + "\n" + OlderText(kTestModeTexts[1]) + "\nQN7direktory = " + popt().ProgramDir,
           vbOKOnly, OlderText(kTestModeTitle));
  } else if (mode == "debug") {
    FillLamp(pip[1], kLampDebug);
  }
}

void Present_2016::ReadStartFile() {
  ProgramSettings& ps = popt();
  const std::string builtIn[3] = {OlderText(4361), OlderText(4362), OlderText(4363)};
  const TypeBuildingStart types = qn7::ReadStartFile(ps.Adress().Program().Dir, ps.Wsx, builtIn);
  File1N = types.File1N;
  File1F = types.File1F;
  File2N = types.File2N;
  File2F = types.File2F;
  File3N = types.File3N;
  File3F = types.File3F;
  const std::string* names[3] = {&File1N, &File2N, &File3N};
  for (int i = 0; i < 3; ++i) TextIn[i]->setText(QString::fromStdString(*names[i]));
  if (types.StartFile.empty()) return;
  // The main window's new-project commands take the type buildings from here.
  AppState& s = appState();
  s.File1N = File1N;
  s.File1F = File1F;
  s.File2N = File2N;
  s.File2F = File2F;
  s.File3N = File3N;
  s.File3F = File3F;
}

void Present_2016::ShrinkSplash() {
  const int height = OlderPx(kOlderFormHeight);
  const int width = OlderPx(kOlderFormWidth);
  for (int h = height; h >= 1; h -= std::max(1, OlderPx(100))) {
    MyFront->resize(h * width / height, h);
    wait_.Pump();
  }
}

void Present_2016::WaitForChoice() {
  Label2Programstart_step_2->setText(QString::fromStdString(OlderText(kOlderStepText) + " II:2745"));
  wait_.Until([this] { return TimerBaseV != 0; });
  Panel3D1->setVisible(false);
  for (QLineEdit* box : TextIn) box->setVisible(true);
  DERST[0]->setVisible(true);
  DERSTCheck->setVisible(true);
  Label2Programstart_step_2->setText(QString::fromStdString(OlderText(kOlderStepText) + " II:4341"));
  wait_.Pump();
  Label2Programstart_step_2->setText(QString::fromStdString(OlderText(kOlderStepText) + " III:6339"));
  wait_.Until([this] { return SelType != 0; });
}

void Present_2016::ShowMainWindow() {
  appState().quiting_face = true;
  Grunden* main = LoadedGrunden();
  if (main == nullptr) main = new Grunden;
  main->File1N = File1N;
  main->File1F = File1F;
  main->File2N = File2N;
  main->File2F = File2F;
  main->File3N = File3N;
  main->File3F = File3F;
  main->SetQuitingFace(true);
  popt().NewStart = 0;
  main->show();
  mainWindowShown_ = true;
  wait_.Pump();
}

// ---- Events -------------------------------------------------------------------------------------

bool Present_2016::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  // The start runs inside the form: its end waits for the start's last step.
  if (event->type() == QEvent::DeferredDelete && sequenceRunning_) {
    unloadPending_ = mainWindowShown_;
    // The toolkit posts no second deferred delete once one was taken: a later unload deletes the
    // form itself.
    deleteRefused_ = true;
    return true;
  }
  return QWidget::event(event);
}

bool Present_2016::eventFilter(QObject* watched, QEvent* event) {
  const int index = watched->property("Index").isValid() ? watched->property("Index").toInt() : -1;
  const QString name = watched->objectName();
  switch (event->type()) {
    case QEvent::MouseMove:
      if (name == QLatin1String("TextIn")) TextIn_MouseMove(static_cast<Integer>(index));
      if (name == QLatin1String("ImaBackg") || name == QLatin1String("EnergiPic")) visaAllDara(static_cast<Integer>(index));
      break;
    case QEvent::MouseButtonRelease:
      if (name == QLatin1String("TextIn")) {
        TextIn_Click(static_cast<Integer>(index));
        return true;
      }
      if (name == QLatin1String("ImaBackg")) {
        ImaBackg_Click(static_cast<Integer>(index));
        return true;
      }
      if (name == QLatin1String("EnergiPic")) {
        EnergiPic_Click(static_cast<Integer>(index));
        return true;
      }
      if (watched == MyFront) {
        MyFront_Click();
        return true;
      }
      if (watched == Panel3D1) {
        Panel3D1_Click();
        return true;
      }
      if (watched == VadSker) {
        VadSker_Click();
        return true;
      }
      break;
    case QEvent::MouseButtonPress:
      if (watched == Panel3D1) {
        Form_Unload(0);
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void Present_2016::keyPressEvent(QKeyEvent* event) {
  event->accept();
  Form_KeyDown();
}

void Present_2016::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Form_MouseDown();
}

void Present_2016::closeEvent(QCloseEvent* event) {
  if (StartWaits()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  if (deleteRefused_ && !sequenceRunning_)
    QTimer::singleShot(0, qApp, [pending = QPointer<Present_2016>(this)] { delete pending.data(); });
}

void Present_2016::Form_Activate() { SetActiveForm(this); }

void Present_2016::Form_KeyDown() { Form_Unload(0); }

void Present_2016::Form_MouseDown() { Form_Unload(0); }

void Present_2016::Panel3D1_Click() { Form_Unload(0); }

void Present_2016::VadSker_Click() { Form_Unload(0); }

void Present_2016::Form_Unload(Integer Cancel) {
  if (Cancel != 0) return;
  // The start still runs in the form; unloading it would pull the form from under the start.
  if (StartWaits()) return;
  UnloadForm(WindowOf(appState().StartForm));
}

void Present_2016::MyFront_Click() { MyFront->setVisible(false); }

void Present_2016::DrawDara(Integer) {}

void Present_2016::visaAllDara(Integer Index) {
  if (Index == WxT) return;
  WxT = Index >= 0 && Index <= 6 ? Index : -1;
}

void Present_2016::TextIn_Click(Integer Index) {
  SelType = 2;
  SetMode = Index;
  wait_.Wake();
}

void Present_2016::TextIn_MouseMove(Integer Index) {
  for (int k = 0; k <= 4; ++k) {
    if (k == Index)
      SetColours(TextIn[k], QColor(255, 255, 255), QColor(0, 0, 0));
    else
      SetColours(TextIn[k], kMenuColour, QColor(255, 255, 255));
  }
  SetBack(TextIn[6], Index == 6 ? kMenuRestoreHoverColour : kMenuRestoreColour);
}

void Present_2016::EnergiPic_Click(Integer Index) { TextIn_Click(Index); }

void Present_2016::ImaBackg_Click(Integer Index) { TextIn_Click(Index); }

void Present_2016::MessageOk_Click() {
  Go = 1;
  Message->setVisible(false);
  wait_.Wake();
}

void Present_2016::ShutDown_Click() {
  // Ended by the user: the next start must not offer to resume.
  programBackup().QuitSafe();
  wait_.RequestEnd();
  MainWindowEndProgram();
}

void Present_2016::DeleteReg_Click() {}

void Present_2016::Timer_Timer() { TimerFlag = 1; }

void Present_2016::TimerBase_Timer() {
  TimerBaseV = 1;
  wait_.Wake();
}

void Present_2016::TimerShutdown_Timer() {
  TimerShutdown->stop();
  Go = 1;
  wait_.Wake();
}

void Present_2016::TimerToEnd_Timer() {
  TimerToEnd->stop();
  programBackup().QuitSafe();
  wait_.RequestEnd();
  MainWindowEndProgram();
}

void Present_2016::File_load_Click() { OpenProjectFromStartPanel(); }

void Present_2016::CheckAndUpdate() {
  QtFormAccess form(this);
  // The check leaves the text as it was where it has nothing to say.
  versionCheckState().UpdateText = UpdateText;
  try {
    qn7::CheckAndUpdate(form);
  } catch (const std::exception&) {
    // Nothing the check meets may stop the start.
  }
  UpdateText = versionCheckState().UpdateText;
}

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

void Present_2016::SetChoiceOther() {
  SelType = 3;
  wait_.Wake();
}

void Present_2016::OpenLastProject() {
  QApplication::beep();
  SelType = 2;
  wait_.Wake();
  MNUFile_last_Click(0);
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
