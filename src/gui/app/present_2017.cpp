#include "gui/app/present_2017.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <string>

#include "app/first_project_start.h"
#include "app/version_check.h"
#include "common/app_state.h"
#include "common/program_end.h"
#include "common/path_helpers.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/twips.h"
#include "app/init_program.h"
#include "gui/app/grunden.h"
#include "gui/app/start_form_parts.h"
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

StartFormTimings& startFormTimings() {
  static StartFormTimings timings;
  return timings;
}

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

constexpr int kFormWidth = 12990;
constexpr int kFormHeight = 5775;
constexpr int kMessageTextHeight = 3375;
constexpr int kRestoreWideWidth = 5000;
constexpr Integer kTitleText = 2384;
constexpr Integer kStepText = 4355;
constexpr Integer kDecimalSignTexts[] = {2393, 2394};
constexpr char kWaitingFor[] = "\"Val av startfil eller nytt projekt\"";

const QColor kChoiceColour{192, 64, 0};
const QColor kRestoreColour{255, 0, 0};
const QColor kRestoreHoverColour{128, 0, 0};

// The start panel's items: top by index and the tag's text number (none for 5 and 6).
struct ChoiceBox {
  int top;
  int tag;
};
const ChoiceBox kChoiceBoxes[7] = {{3120, 4361}, {3480, 4362}, {3840, 4365}, {2760, 4364},
                                   {4200, 4366}, {4560, 0},    {2400, 0}};
const char* const kChoiceDesignTexts[7] = {"typkontor",     "typbostad", "typskola",         "senaste sparade",
                                           "öppna projekt", "Reset",     "ÅTERSTÄLL SENASTE"};

std::string StartFormText(Integer n) { return popt().Language().Strings(n); }

int StartPx(int twips) { return LayoutPixels(twips); }

QPixmap SplashPicture(int width, int height) { return start_form_parts::SplashPicture(width, height, QStringLiteral("QN7 2017")); }

QPixmap HousePicture(int width, int height, bool selected) {
  return start_form_parts::HousePicture(width, height, selected, kChoiceColour);
}

std::string ErrorText(const std::exception& e) {
  if (const auto* runtime = dynamic_cast<const RuntimeError*>(&e)) return runtime->Description();
  return e.what();
}

}  // namespace

Present_2017::Present_2017(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(kStartFormName);
  setWindowTitle(QStringLiteral("QN7 2017 Start"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  BuildControls();
  RegisterWindow(this);
}

Present_2017::~Present_2017() {
  setStartupStatusWriter(nullptr);
  projectOpenLinks().StartWindowNotice = nullptr;
  WindowRegistry::Instance().Unregister(this);
}

Present_2017* Present_2017::Loaded() {
  return qobject_cast<Present_2017*>(WindowRegistry::Instance().Find(QString::fromLatin1(kStartFormName)));
}

void Present_2017::BuildControls() {
  SizeTwips(this, kFormWidth, kFormHeight);
  FillBackground(this, QColor(236, 224, 200));

  SekvesHide = Panel(this, "SekvesHide", QColor(120, 52, 18), {6240, 3240, 6495, 1455});
  auto* sequencePicture = new QLabel(SekvesHide);
  sequencePicture->setObjectName("SekvesHidePicture");
  sequencePicture->setGeometry(SekvesHide->rect());
  sequencePicture->setPixmap(SplashPicture(SekvesHide->width(), SekvesHide->height()));
  SekvesHide->setVisible(false);

  Panel3D1 = Panel(this, "Panel3D1", QColor(250, 240, 220), {240, 120, 12495, 1335});
  VadSker = StartLabel(Panel3D1, "VadSker", QStringLiteral("START AV QN7"), {120, 60, 12255, 555});
  VadSker->setFont(StartFont(16, QFont::Bold));
  WhatWeDo = StartLabel(Panel3D1, "WhatWeDo", QString(), {120, 720, 12255, 495});

  Label2Programstart_step_2 =
      StartLabel(this, "Label2Programstart_step_2", QStringLiteral("Label2Programstart_step_2"), {240, 5040, 6015, 255});

  for (int i = 0; i < 2; ++i) {
    // Element 1 repeats element 0 as its shadow.
    NewVersionX[i] = StartLabel(this, "NewVersionX", QString(), {i == 0 ? 6240 : 6255, i == 0 ? 1560 : 1575, 6495, 495}, i);
    NewVersionX[i]->setFont(StartFont(16, QFont::Black, true));
  }
  SetColours(NewVersionX[1], Qt::transparent, QColor(255, 255, 255));
  SetColours(NewVersionX[0], Qt::transparent, QColor(92, 40, 12));
  NewVersionX[1]->setAutoFillBackground(false);
  NewVersionX[0]->setAutoFillBackground(false);
  NewVersionX[0]->raise();
  Released = StartLabel(this, "Released", QString(), {6240, 2100, 6495, 315});

  DERST[0] = StartLabel(this, "DERST", QString::fromUtf8(start_form_parts::kInstructionText), {240, 1560, 5535, 855}, 0);
  SetTextNumber(DERST[0], 4367);
  DERST[0]->setVisible(false);
  DERSTCheck = new QCheckBox(QStringLiteral("Visa inte denna meny vid startupp"), this);
  DERSTCheck->setObjectName("DERSTCheck");
  SetTextNumber(DERSTCheck, 4356);
  // Below the sequence picture (which ends at 4695), which its caption would run into.
  PlaceTwips(DERSTCheck, {4080, 4710, 3855, 345});
  DERSTCheck->setVisible(false);

  for (int i = 0; i < 7; ++i) {
    auto* box = new QLineEdit(QString::fromUtf8(kChoiceDesignTexts[i]), this);
    box->setObjectName("TextIn");
    box->setProperty("Index", i);
    if (kChoiceBoxes[i].tag != 0) SetTextNumber(box, kChoiceBoxes[i].tag);
    box->setReadOnly(true);
    box->setCursor(Qt::PointingHandCursor);
    box->setMouseTracking(true);
    box->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(box, {240, kChoiceBoxes[i].top, 3615, 345});
    SetColours(box, i == 6 ? kRestoreColour : kChoiceColour, QColor(255, 255, 255));
    box->setVisible(false);
    box->installEventFilter(this);
    TextIn[i] = box;
  }

  for (int i : {0, 4}) {
    PictureBox* picture = Panel(this, "EnergiPic", kChoiceColour, {14640, i == 0 ? 2160 : 360, 1455, 1695});
    picture->setProperty("Index", i);
    picture->setMouseTracking(true);
    picture->installEventFilter(this);
    ImaBackg[i] = StartLabel(picture, "ImaBackg", QString(), {0, 0, 1455, 1695}, i);
    ImaBackg[i]->setProperty("Kind", "Image");
    ImaBackg[i]->setPixmap(HousePicture(StartPx(1455), StartPx(1695), false));
    ImaBackg[i]->setMouseTracking(true);
    ImaBackg[i]->installEventFilter(this);
    EnergiPicSel[i] = StartLabel(picture, "EnergiPicSel", QString(), {0, 0, 1455, 1695}, i);
    EnergiPicSel[i]->setProperty("Kind", "Image");
    EnergiPicSel[i]->setPixmap(HousePicture(StartPx(1455), StartPx(1695), true));
    EnergiPicSel[i]->setVisible(false);
    EnergiPic[i] = picture;
  }

  ShutDown = NewButton(this, "ShutDown", QStringLiteral("Avsluta QN7"), {11160, 4800, 1575, 375});
  SetTextNumber(ShutDown, 4354);

  NewVersionSquar = Panel(this, "NewVersionSquar", kChoiceColour, {4440, 1320, 7815, 1815});
  Label4[0] = StartLabel(NewVersionSquar, "Label4", QStringLiteral("En ny version finns att uppdatera till"),
                       {240, 120, 7455, 375}, 0);
  Label4[1] = StartLabel(NewVersionSquar, "Label4", QString(), {240, 480, 7455, 375}, 1);
  for (QLabel* label : Label4) SetColours(label, kChoiceColour, QColor(255, 255, 255));
  Mer_information_Command = NewButton(NewVersionSquar, "Mer_information_Command",
                                      QStringLiteral("Mer information om uppdateringarna"), {360, 1080, 3255, 375});
  UppdateDO = NewButton(NewVersionSquar, "UppdateDO", QStringLiteral("UPPDATERA"), {4920, 1080, 2175, 375});
  NewVersionSquar->setVisible(false);

  MerInfo_Panel = Panel(this, "MerInfo_Panel", QColor(250, 240, 220), {3360, 600, 7335, 3135});
  MerInfo_Combo = new QComboBox(MerInfo_Panel);
  MerInfo_Combo->setObjectName("MerInfo_Combo");
  MerInfo_Combo->setEditable(true);
  MerInfo_Combo->setEditText(QStringLiteral("MerInfo_Combo"));
  MerInfo_Combo->move(StartPx(360), StartPx(240));
  MerInfo_Combo->resize(StartPx(6495), MerInfo_Combo->sizeHint().height());
  MerInfo_Label = StartLabel(MerInfo_Panel, "MerInfo_Label", QStringLiteral("MerInfo_Label"), {600, 720, 5655, 1695});
  MerInfo_Avbryt_Command =
      NewButton(MerInfo_Panel, "MerInfo_Avbryt_Command", QStringLiteral("Avbryt"), {5160, 2280, 1695, 615});
  MerInfo_Panel->setVisible(false);

  // Last, so that it covers the form.
  Message = Panel(this, "Message", QColor(255, 192, 128), {0, 0, kFormWidth, kFormHeight});
  MessageText = StartLabel(Message, "MessageText", QString(), {200, 200, kFormWidth - 400, kMessageTextHeight});
  MessageOk = NewButton(Message, "MessageOk", QStringLiteral("Ok"), {5760, 4200, 1455, 495});
  Message->setVisible(false);

  MyFront = Panel(this, "MyFront", QColor(92, 40, 12), {0, 0, kFormWidth, kFormHeight});
  auto* splash = new QLabel(MyFront);
  splash->setObjectName("MyFrontPicture");
  splash->setScaledContents(true);
  splash->setPixmap(SplashPicture(StartPx(kFormWidth), StartPx(kFormHeight)));
  splash->setGeometry(MyFront->rect());
  MyFront->installEventFilter(this);

  const StartFormTimings& timings = startFormTimings();
  TimerBase = NewTimer(this, "TimerBase", timings.TimerBase);
  TimerShutdown = NewTimer(this, "TimerShutdown", timings.TimerShutdown);
  TimerToEnd = NewTimer(this, "TimerToEnd", timings.TimerToEnd);
  NoInternetTimer = NewTimer(this, "NoInternetTimer", timings.NoInternetTimer);

  for (QWidget* panelPart : {static_cast<QWidget*>(Panel3D1), static_cast<QWidget*>(VadSker),
                             static_cast<QWidget*>(WhatWeDo)})
    panelPart->installEventFilter(this);

  connect(TimerBase, &QTimer::timeout, this, &Present_2017::TimerBase_Timer);
  connect(TimerShutdown, &QTimer::timeout, this, &Present_2017::TimerShutdown_Timer);
  connect(TimerToEnd, &QTimer::timeout, this, &Present_2017::TimerToEnd_Timer);
  connect(ShutDown, &QPushButton::clicked, this, &Present_2017::ShutDown_Click);
  connect(MessageOk, &QPushButton::clicked, this, &Present_2017::MessageOk_Click);
  connect(NoInternetTimer, &QTimer::timeout, this, [this] {
    QtFormAccess form(this);
    NoInternetTimer_Timer(form);
  });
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
  connect(MerInfo_Combo, &QComboBox::activated, this, [this] {
    QtFormAccess form(this);
    MerInfo_Combo_Click(form);
  });
}

// ---- The start -----------------------------------------------------------------------------------

void Present_2017::Form_Load(const std::string& commandLine) {
  sequenceRunning_ = true;
  struct Running {
    Present_2017* form;
    ~Running() {
      form->sequenceRunning_ = false;
      if (!form->unloadPending_) return;
      form->close();
      QTimer::singleShot(0, qApp, [pending = QPointer<Present_2017>(form)] { delete pending.data(); });
    }
  } running{this};

  AppState& s = appState();
  s.StartForm = FormRef(this);
  setStartupStatusWriter([this](const std::string& caption) {
    WhatWeDo->setText(QString::fromStdString(caption));
    QApplication::processEvents();
  });
  projectOpenLinks().StartWindowNotice = [this] { ShowMessageAndWait(); };
  s.Pl_HideCalcScreen = 1;
  s.HelpBoxSwitches.Fill(true);
  s.ShowAllMenus = false;
  BackupsSuppressed() = false;

  const StartEnvironment env = PrepareStartEnvironment();
  versionCheckState().NoInternetCheck = env.NoInternetCheck;
  BackupCount = env.BackupCount;
  TextIn[6]->setVisible(BackupCount > 0);

  LayOut();

  runTables().USERDAY_I = 1;
  s.Ps_DiagramUserDay = 1;
  // The old-format regulation record starts on BBR 16 (its version code 1).
  for (int element : {4, 8, 9}) Bv().BBRMinne.at(element) = 1.0F;
  WxT = -1;
  for (Integer i = 0; i <= 4; ++i) DrawDara(i);
  TimerBaseV = 0;
  TimerBase->start();
  s.RunModeValue = 1;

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
    CenterForm(0, this);
    show();
    VadSker->setText(QString::fromStdString(StartFormText(kTitleText)));
    Pump();
    ProgramSettings& ps = popt();
    ps.ProgramDir = ps.Adress().Program().Dir;
    ps.ProgramDrive = ps.ProgramDir.substr(0, 1);
    if (CStr(3.11).find(';') != std::string::npos) {
      MsgBox(StartFormText(kDecimalSignTexts[0]) + "\n" + StartFormText(kDecimalSignTexts[1]), vbOKOnly);
      EndProgram("decimal sign");
    }
    StartStep = 10;

    StartStep = 21;
    s.ViewVersion = 2017;
    ReadStartFile();
    StartStep = 32;
    if (programBackup().StartProgram()) {
      TextIn[6]->setText(QStringLiteral("Återupta avbrutet projekt"));
      TextIn[6]->resize(StartPx(kRestoreWideWidth), TextIn[6]->height());
      RestoreKind = 2;
    } else {
      RestoreKind = 1;
    }
    SelType = 0;
    StartStep = 40;
    FileLaten = ps.ProjectFileMemoryNrAct != 0 ? ps.ProjectFileMemory(1) : std::string();

    WhatWeDo->setText(QStringLiteral("Lägger in standardvärden i program"));
    InitProgram();
    ShrinkSplash();
    StartStep = 50;
    MyFront->setVisible(false);
    SekvesHide->setVisible(true);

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
    s.RunModeValue = 1001;
    ps.Indata_Mode = 0;

    StartStep = 70;
    FirstProjectInputs inputs;
    inputs.SetMode = SetMode;
    inputs.SelType = SelType;
    inputs.types = {File1N, File1F, File2N, File2F, File3N, File3F, {}};
    inputs.lastSaved = FileLaten;
    inputs.RestoreKind = RestoreKind;
    inputs.backupFolder = DefaultBackupFileArea().string();
    inputs.command = command;
    const FirstProjectPlan plan = PlanFirstProject(inputs);
    FirstProjectLinks links;
    links.startForm = s.StartForm;
    links.OpenProjectDialog = [this] { File_load_Click(); };
    MakeFirstProject(plan, links);
    // The result window puts the shown name back after its own start-up calculation, and keeps
    // its cover until the first results are shown.
    s.Ps_StartProjectFileName = s.Ps_ProjectFileName;
    s.Ps_FirstCalculation = 1;

    StartStep = 80;
    const std::string keptTitle = RunFirstCalculations();
    ShowMainWindow();

    LoadCommandLineProjectAndActivate(plan, keptTitle, StartStep);

    StartStep = 1000;
    if (Grunden* main = LoadedGrunden()) main->EnableGrunTimer();
  } catch (const std::exception& e) {
    std::string message =
        "Error in starting the program :" + ErrorText(e) + " " + std::to_string(StartStep) + " ";
    if (StartStep == 100) message += "File to be loaded are " + popt().StartString;
    MsgBox(message, vbOKOnly);
  }
}

void Present_2017::LayOut() {
  SizeTwips(this, kFormWidth, kFormHeight);
  Message->move(0, 0);
  Message->resize(size());
  MessageText->setGeometry(StartPx(200), StartPx(200), Message->width() - StartPx(400), StartPx(kMessageTextHeight));
}

void Present_2017::ShowVersionCaption() {
  const StartVersionLines lines = StartFormVersionLines(RunningProgramVersion(), versionCheckState().UpdateText);
  NewVersionX[0]->setText(QString::fromStdString(lines.caption));
  NewVersionX[1]->setText(NewVersionX[0]->text());
  Released->setText(QString::fromStdString(lines.released));
}

void Present_2017::ReadStartFile() {
  ProgramSettings& ps = popt();
  const std::string builtIn[3] = {StartFormText(4361), StartFormText(4362), StartFormText(4363)};
  const std::string programDir = ps.Adress().Program().Dir;
  const std::string folder = StartFileFolder(programDir, ps.Wsx);
  if (!folder.empty())
    WhatWeDo->setText(QString::fromStdString("File (nr " + std::to_string(FreeFile()) + ") to open and read:" + folder +
                                             "/" + kStartFileName));
  const TypeBuildingStart types = qn7::ReadStartFile(programDir, ps.Wsx, builtIn);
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

void Present_2017::ShrinkSplash() {
  const int height = StartPx(kFormHeight);
  const int width = StartPx(kFormWidth);
  for (int h = height; h >= 1; h -= std::max(1, StartPx(100))) {
    MyFront->resize(h * width / height, h);
    Pump();
  }
}

void Present_2017::WaitForChoice() {
  WhatWeDo->setText(QStringLiteral("Väntar på ") + QString::fromUtf8(kWaitingFor));
  if (popt().WorkingMode != 0) return;
  Label2Programstart_step_2->setText(QString::fromStdString(StartFormText(kStepText) + " II:2745"));
  WhatWeDo->setText(WhatWeDo->text() + QStringLiteral(" popt.WorkingMode = 0 "));
  WaitUntil([this] { return TimerBaseV != 0; });
  Panel3D1->setVisible(false);
  for (QLineEdit* box : TextIn) box->setVisible(true);
  DERST[0]->setVisible(true);
  DERSTCheck->setVisible(true);
  Label2Programstart_step_2->setText(QString::fromStdString(StartFormText(kStepText) + " II:4341"));
  Pump();
  Label2Programstart_step_2->setText(QString::fromStdString(StartFormText(kStepText) + " III:6339"));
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

void Present_2017::ShowMainWindow() {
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
  // The start form stays above the main window until the main window's timer unloads it.
  raise();
  Pump();
}

void Present_2017::WaitUntil(const std::function<bool()>& done) { wait_.Until(done); }

void Present_2017::Wake() { wait_.Wake(); }

void Present_2017::Pump() { wait_.Pump(); }

// ---- Events -------------------------------------------------------------------------------------

bool Present_2017::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  // The start runs inside the form: its end waits for the start's last step.
  if (event->type() == QEvent::DeferredDelete && sequenceRunning_) {
    unloadPending_ = mainWindowShown_;
    return true;
  }
  return QWidget::event(event);
}

bool Present_2017::eventFilter(QObject* watched, QEvent* event) {
  const int index = watched->property("Index").isValid() ? watched->property("Index").toInt() : -1;
  switch (event->type()) {
    case QEvent::MouseMove:
      if (watched->objectName() == QLatin1String("TextIn")) TextIn_MouseMove(static_cast<Integer>(index));
      if (watched->objectName() == QLatin1String("ImaBackg") || watched->objectName() == QLatin1String("EnergiPic"))
        visaAllDara(static_cast<Integer>(index));
      break;
    case QEvent::MouseButtonRelease:
      if (watched->objectName() == QLatin1String("TextIn")) {
        TextIn_Click(static_cast<Integer>(index));
        return true;
      }
      if (watched->objectName() == QLatin1String("ImaBackg")) {
        ImaBackg_Click(static_cast<Integer>(index));
        return true;
      }
      if (watched->objectName() == QLatin1String("EnergiPic")) {
        EnergiPic_Click(static_cast<Integer>(index));
        return true;
      }
      if (watched == MyFront) {
        MyFront_Click();
        return true;
      }
      if (watched == Panel3D1 || watched == VadSker || watched == WhatWeDo) {
        Panel3D1_Click();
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

void Present_2017::keyPressEvent(QKeyEvent* event) {
  event->accept();
  Form_KeyDown();
}

void Present_2017::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Form_MouseDown();
}

void Present_2017::closeEvent(QCloseEvent* event) {
  // Closed from elsewhere (the file commands, the main window) while the start still runs in it.
  if (sequenceRunning_ && !mainWindowShown_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void Present_2017::Form_Activate() { SetActiveForm(this); }

void Present_2017::Form_KeyDown() { Form_Unload(0); }

void Present_2017::Form_MouseDown() { Form_Unload(0); }

void Present_2017::Form_Unload(Integer Cancel) {
  if (Cancel != 0) return;
  if (sequenceRunning_ && !mainWindowShown_) {
    // The start still runs in the form. Before the start panel is shown the press brings it at
    // once, rather than after the first tick of TimerBase: a press on the waiting form is never
    // lost. With the panel shown the press waits for the panel's choice.
    TimerBaseV = 1;
    Wake();
    return;
  }
  UnloadForm(WindowOf(appState().StartForm));
}

void Present_2017::MyFront_Click() { MyFront->setVisible(false); }

void Present_2017::DrawDara(Integer) {}

void Present_2017::visaAllDara(Integer Index) {
  if (Index == WxT) return;
  WxT = Index >= 0 && Index <= 6 ? Index : -1;
}

void Present_2017::TextIn_Click(Integer Index) {
  SelType = 2;
  SetMode = Index;
  Wake();
}

void Present_2017::TextIn_MouseMove(Integer Index) {
  for (int k = 0; k <= 4; ++k) {
    if (k == Index)
      SetColours(TextIn[k], QColor(255, 255, 255), QColor(0, 0, 0));
    else
      SetColours(TextIn[k], kChoiceColour, QColor(255, 255, 255));
  }
  SetBack(TextIn[6], Index == 6 ? kRestoreHoverColour : kRestoreColour);
}

void Present_2017::ImaBackg_Click(Integer Index) { TextIn_Click(Index); }

void Present_2017::EnergiPic_Click(Integer Index) { TextIn_Click(Index); }

void Present_2017::ShutDown_Click() {
  // Ended by the user: the next start must not offer to resume.
  programBackup().QuitSafe();
  wait_.RequestEnd();
  MainWindowEndProgram();
}

void Present_2017::Panel3D1_Click() { Form_Unload(0); }

void Present_2017::MessageOk_Click() {
  Go = 1;
  Message->setVisible(false);
  Wake();
}

void Present_2017::TimerBase_Timer() {
  TimerBaseV = 1;
  Wake();
}

void Present_2017::TimerShutdown_Timer() {
  TimerShutdown->stop();
  Go = 1;
  Wake();
}

void Present_2017::TimerToEnd_Timer() {
  TimerToEnd->stop();
  programBackup().QuitSafe();
  wait_.RequestEnd();
  MainWindowEndProgram();
}

void Present_2017::ShowMessageAndWait() {
  Go = 0;
  Message->setVisible(true);
  Message->raise();
  TimerShutdown->setInterval(startFormTimings().TimerShutdown);
  TimerShutdown->start();
  WaitUntil([this] { return Go != 0; });
  Message->setVisible(false);
}

void Present_2017::File_load_Click() { OpenProjectFromStartPanel(); }

void Present_2017::CheckAndUpdate() {
  QtFormAccess form(this);
  try {
    qn7::CheckAndUpdate(form);
  } catch (const std::exception&) {
    // Nothing the check meets may stop the start.
  }
}

}  // namespace qn7::gui
