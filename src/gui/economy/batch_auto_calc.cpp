/*
 * Drives a window that watches a folder by timer and shows what the watch did. The Go button
 * starts the timer, and a tick hands the two folders in use, the clock and the calculation to
 * watched_; a tick that took a file adds a log line and refreshes both file lists. The folders in
 * use live as text in the captions PlaceForInfiles and PlaceForOutfiles, which InFolder and
 * OutFolder resolve to paths. The control panel works on its own boxes and lists, and OK copies
 * the typed folders into the captions once both have passed the check.
 */
#include "gui/economy/batch_auto_calc.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <system_error>

#include "app/file_commands.h"
#include "common/app_state.h"
#include "dialogs/economy/batch_cells.h"
#include "economy/batch/co_run_setup.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/drive_dir_file_lists.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/results/result_window_ref.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr char kAutoCalcFormName[] = "AutoCalc";
// The three states are also the index of their picture in RunningMode, which SetState relies on: 0
// shows STOP, 1 RUN and 2 IDLE.
constexpr int kAutoCalcHalted = 0;
constexpr int kAutoCalcProcessing = 1;
constexpr int kAutoCalcWaiting = 2;

QString AutoQ(const std::string& s) { return QString::fromStdString(s); }

// Numbers of language texts for AutoCalcRefuse, which puts the refused folder in place of "%1".
constexpr Integer kAutoCalcNoFolderText = 9253;
constexpr Integer kAutoCalcCannotMakeText = 9254;

// The folder a text names: relative names lie under the user's documents folder, never under
// the program's own.
std::filesystem::path AutoCalcFolderOf(const std::string& text) {
  // With the text "in" the result is the folder "in" under DocumentsFolder(); an absolute path
  // comes back as typed. Empty text gives the documents folder itself, which is where OutFolder
  // points until an output folder has been taken.
  const std::filesystem::path p(text);
  return p.is_absolute() ? p : DocumentsFolder() / p;
}

std::filesystem::path AutoCalcFolder(const QLabel* caption) { return AutoCalcFolderOf(caption->text().toStdString()); }

// A box's text "-" (or nothing) names no folder.
bool AutoCalcNamesFolder(const QLineEdit* box) {
  // The text is trimmed first, so " - " and a box of blanks name no folder either.
  const QString t = box->text().trimmed();
  return !t.isEmpty() && t != QStringLiteral("-");
}

// Tells why a folder is refused and leaves the box focused with its text selected, so that typing
// replaces it. The first "%1" in the language text is replaced by `what`; a text without the mark
// is shown as it stands.
void AutoCalcRefuse(QLineEdit* box, Integer text, const std::string& what) {
  std::string message = popt().Language().Strings(text);
  const std::size_t at = message.find("%1");
  if (at != std::string::npos) message.replace(at, 2, what);
  MsgBox(message, vbOKOnly | vbExclamation);
  box->setFocus();
  box->selectAll();
}

// Makes the folder typed in `box` (one that exists already will do) and moves `list` to it.
void AutoCalcMakeFolder(QLineEdit* box, DirListBox* list) {
  if (!AutoCalcNamesFolder(box)) {
    AutoCalcRefuse(box, kAutoCalcCannotMakeText, box->text().toStdString());
    return;
  }
  // The error_code forms keep a failed disk call from throwing. create_directories also returns
  // false for a folder that exists already, so success is judged by is_directory afterwards and
  // not by its return value.
  std::error_code ec;
  const std::filesystem::path p = AutoCalcFolderOf(box->text().trimmed().toStdString());
  std::filesystem::create_directories(p, ec);
  if (!std::filesystem::is_directory(p, ec)) {
    AutoCalcRefuse(box, kAutoCalcCannotMakeText, p.string());
    return;
  }
  // This moves the list in the panel; the folder in use stays as it is until OK takes the typed
  // text.
  list->SetPath(AutoQ(p.string()));
}

}  // namespace

AutoCalc::AutoCalc(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kAutoCalcFormName, "AutoCalc");
  SetTextNumber(this, kWatchedFolderCaptionText);
  resize(LayoutPixels(12000), LayoutPixels(8400));
  // Ticks ask Clock for the time instead of calling Now() directly, so a caller can set another
  // clock.
  Clock = [] { return Now(); };
  // The two labels of a pair share one object name and differ in their Index; LayOut finds them by
  // that name and stacks them.
  for (int i = 0; i < 2; ++i) {
    QLabel* in = MakeLabel(this, "PlaceForInfilesL", ByLanguage("Plats för infilerna", "Place of the input files"));
    in->setProperty("Index", i);
    QLabel* out = MakeLabel(this, "PlaceForOutfilesL", ByLanguage("Plats för utfilerna", "Place of the output files"));
    out->setProperty("Index", i);
  }
  PlaceForInfiles = MakeLabel(this, "PlaceForInfiles", "PlaceForInfiles");
  PlaceForOutfiles = MakeLabel(this, "PlaceForOutfiles", "");
  InFiles = new FileListBox(this);
  InFiles->setObjectName(QStringLiteral("InFiles"));
  InFiles->SetPattern(QStringLiteral("*.qn7"));
  OutFiles = new FileListBox(this);
  OutFiles->setObjectName(QStringLiteral("OutFiles"));
  LoggList = new QListWidget(this);
  NameControl(LoggList, "LoggList");
  // The order must follow the state constants, because SetState shows the picture whose index
  // equals the state.
  const char* pictures[3][2] = {{"STOPP", "STOP"}, {"KÖR", "RUN"}, {"VILAR", "IDLE"}};
  for (int i = 0; i < 3; ++i) {
    RunningMode[i] = MakeLabel(this, "RunningMode", ByLanguage(pictures[i][0], pictures[i][1]));
    RunningMode[i]->setProperty("Index", i);
    RunningMode[i]->setProperty("Kind", QStringLiteral("Image"));
    PlaceTwips(RunningMode[i], 600, 6600, 900, 600);
    // The window opens halted: one state picture, not the three on top of each other.
    RunningMode[i]->setVisible(i == 0);
  }
  for (int i = 0; i < 2; ++i) {
    Activity[i] = MakeLabel(this, "Activity", "");
    Activity[i]->setProperty("Index", i);
    PlaceTwips(Activity[i], 1620, 6600 + 300 * i, 1800, 255);
  }
  GoButton = MakeButton(this, "GoButton", ByLanguage("Starta", "Go"));
  HaltButton = MakeButton(this, "HaltButton", ByLanguage("Stoppa", "Halt"));
  ExitButton = MakeButton(this, "ExitButton", ByLanguage("Avsluta", "Exit"));
  Control = MakeButton(this, "Control", ByLanguage("Inställningar", "Properties"));
  PlaceTwips(GoButton, 3600, 6600, 1215, 375);
  PlaceTwips(HaltButton, 4920, 6600, 1215, 375);
  PlaceTwips(Control, 6240, 6600, 1215, 375);
  PlaceTwips(ExitButton, 7560, 6600, 1215, 375);
  CheckForInfilesTimer = new QTimer(this);
  CheckForInfilesTimer->setObjectName(QStringLiteral("CheckForInfilesTimer"));
  // The interval is set here, but the timer stands still until GoButton_Click starts it.
  CheckForInfilesTimer->setInterval(1000);

  ControlPanel = MakeRaisedPanel(this, "ControlPanel");
  InDrive = new DriveListBox(ControlPanel);
  InDrive->setObjectName(QStringLiteral("InDrive"));
  OutDrive = new DriveListBox(ControlPanel);
  OutDrive->setObjectName(QStringLiteral("OutDrive"));
  InDir = new DirListBox(ControlPanel);
  InDir->setObjectName(QStringLiteral("InDir"));
  OutDir = new DirListBox(ControlPanel);
  OutDir->setObjectName(QStringLiteral("OutDir"));
  // The text "-" means no choice made: OkButton_Click skips such a box and keeps the folder in
  // use.
  PlaceForInfilesIn = new QLineEdit(QStringLiteral("-"), ControlPanel);
  NameControl(PlaceForInfilesIn, "PlaceForInfilesIn");
  PlaceForOutfilesIn = new QLineEdit(QStringLiteral("-"), ControlPanel);
  NameControl(PlaceForOutfilesIn, "PlaceForOutfilesIn");
  Settin = MakeButton(ControlPanel, "Settin", ByLanguage("Välj", "Set"));
  Settout = MakeButton(ControlPanel, "Settout", ByLanguage("Välj", "Set"));
  // These four arrow buttons need no member, since nothing but the connections below refers to
  // them; ControlPanel owns them as their Qt parent.
  QPushButton* leftDir = MakeButton(ControlPanel, "LeftDirIs", "<<");
  QPushButton* rightDir = MakeButton(ControlPanel, "RightDirIs", ">>");
  QPushButton* leftDrive = MakeButton(ControlPanel, "LeftDriveIs", "<<");
  QPushButton* rightDrive = MakeButton(ControlPanel, "RightDriveIs", ">>");
  MakeInDirB = MakeButton(ControlPanel, "MakeInDir", "Make this Dir.", -1, kWatchedFolderMakeText);
  MakeOutDirB = MakeButton(ControlPanel, "MakeOutDir", "Make this Dir.", -1, kWatchedFolderMakeText);
  OkButton = MakeButton(ControlPanel, "OkButton", "OK");
  CancelButton = MakeButton(ControlPanel, "CancelButton", ByLanguage("Avbryt", "Cancel"));
  PlaceTwips(InDrive, 600, 600, 4200, 315);
  PlaceTwips(OutDrive, 6600, 600, 4200, 315);
  PlaceTwips(leftDrive, 5040, 600, 600, 315);
  PlaceTwips(rightDrive, 5760, 600, 600, 315);
  PlaceTwips(InDir, 600, 1080, 4200, 3000);
  PlaceTwips(OutDir, 6600, 1080, 4200, 3000);
  PlaceTwips(leftDir, 5040, 1080, 600, 315);
  PlaceTwips(rightDir, 5760, 1080, 600, 315);
  PlaceTwips(Settin, 600, 4200, 1215, 315);
  PlaceTwips(Settout, 6600, 4200, 1215, 315);
  PlaceTwips(PlaceForInfilesIn, 600, 4620, 4200, 315);
  PlaceTwips(PlaceForOutfilesIn, 6600, 4620, 4200, 315);
  PlaceTwips(MakeInDirB, 600, 5040, 1815, 315);
  PlaceTwips(MakeOutDirB, 6600, 5040, 1815, 315);
  PlaceTwips(OkButton, 8280, 5640, 1215, 375);
  PlaceTwips(CancelButton, 9600, 5640, 1215, 375);
  ControlPanel->hide();

  connect(GoButton, &QPushButton::clicked, this, [this] { GoButton_Click(); });
  connect(HaltButton, &QPushButton::clicked, this, [this] { HaltButton_Click(); });
  connect(ExitButton, &QPushButton::clicked, this, [this] { ExitButton_Click(); });
  connect(Control, &QPushButton::clicked, this, [this] { Control_Click(); });
  connect(CheckForInfilesTimer, &QTimer::timeout, this, [this] { CheckForInfilesTimer_Timer(); });
  connect(OkButton, &QPushButton::clicked, this, [this] { OkButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
  connect(MakeInDirB, &QPushButton::clicked, this, [this] { MakeInDir_Click(); });
  connect(MakeOutDirB, &QPushButton::clicked, this, [this] { MakeOutDir_Click(); });
  // Settin and Settout carry the path from the folder list to the box, while the two make buttons
  // go the other way and move the list to the typed folder.
  connect(Settin, &QPushButton::clicked, this, [this] { PlaceForInfilesIn->setText(InDir->Path()); });
  connect(Settout, &QPushButton::clicked, this, [this] { PlaceForOutfilesIn->setText(OutDir->Path()); });
  // "<<" copies the output side to the input side, and ">>" the input side to the output side.
  connect(leftDir, &QPushButton::clicked, this, [this] { InDir->SetPath(OutDir->Path()); });
  connect(rightDir, &QPushButton::clicked, this, [this] { OutDir->SetPath(InDir->Path()); });
  connect(leftDrive, &QPushButton::clicked, this, [this] { InDrive->ShowDrive(OutDrive->Drive()); });
  connect(rightDrive, &QPushButton::clicked, this, [this] { OutDrive->ShowDrive(InDrive->Drive()); });
  connect(InDrive, &DriveListBox::DriveChanged, this, [this](const QString& drive) { InDir->SetPath(drive); });
  // Loading comes last because Form_Load translates the finished controls and uses InDir and
  // OutDir.
  LoadForm();
}

AutoCalc::~AutoCalc() { TearDownForm(); }

AutoCalc* AutoCalc::OpenMaximised() {
  if (QWidget* res = ResultWindow()) res->close();
  AutoCalc* w = ShowModeless();
  w->showMaximized();
  // The activation step is called outright, so the menus and the input folder are set even if no
  // activation event has come yet. Should the event come as well, activated_ keeps the folder from
  // being set twice.
  w->Form_Activate();
  return w;
}

void AutoCalc::Form_Load() {
  TranslateForm(this);
  InDir->SetPath(QDir::currentPath());
  OutDir->SetPath(QDir::currentPath());
}

void AutoCalc::Form_Unload() {
  // Without this a tick could still start a calculation for a window that has been closed.
  CheckForInfilesTimer->stop();
  appState().AutoCalcActive = 0;
  unloaded_ = true;
}

void AutoCalc::closeEvent(QCloseEvent* e) {
  Form_Unload();
  QDialog::closeEvent(e);
}

bool AutoCalc::event(QEvent* e) {
  // Qt sends WindowActivate whenever the window becomes the active one again, so Form_Activate has
  // to bear being run many times.
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QDialog::event(e);
}

void AutoCalc::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayOut();
}

void AutoCalc::Form_Activate() {
  if (!laidOut_) LayOut();
  if (QWidget* main = MainWindow()) {
    // The lookup goes by object name, so a name without a matching action just yields an empty
    // list.
    for (const char* name : {"MNUFile", "MNUEdit", "MNUFile_id", "MNUEKOHead", "MNUEDit_m15", "MNULoc", "MNUBuilding",
                             "mnuRes", "MNUData", "MNUHelp1", "MNUHelp", "MNU_recalc"})
      for (QAction* a : main->findChildren<QAction*>(QString::fromUtf8(name))) a->setVisible(false);
  }
  // The input folder starts at the stand-in of drive C: once; a later activation keeps the user's.
  if (!activated_) {
    activated_ = true;
    PlaceForInfiles->setText(AutoQ(WindowsFixedPath("C:").string()));
    InFiles->SetPath(PlaceForInfiles->text());
  }
  appState().AutoCalcActive = 1;
}

// Places the controls in two equal columns, in twips, again on each resize. With W = 12000 the
// margin M is 600, a column C is (12000 - 1800) / 2 = 5100 and the right column starts at 6300,
// ending at 11400, one margin from the edge. Below W = 10000 the margin stays at 500.
void AutoCalc::LayOut() {
  laidOut_ = true;
  const double W = LayoutTwips(width(), this);
  const double H = LayoutTwips(height(), this);
  // The panel covers the whole window, so the controls under it are out of reach while it is open.
  PlaceTwips(ControlPanel, 0, 0, W, H);
  const double M = std::max(500.0, W / 20);
  const double C = (W - 3 * M) / 2;
  const double right = C + 2 * M;
  int k = 0;
  for (QLabel* l : findChildren<QLabel*>(QStringLiteral("PlaceForInfilesL"))) PlaceTwips(l, M, 240 + 300 * k++, C, 255);
  k = 0;
  for (QLabel* l : findChildren<QLabel*>(QStringLiteral("PlaceForOutfilesL")))
    PlaceTwips(l, right, 240 + 300 * k++, C, 255);
  PlaceTwips(PlaceForInfiles, M, 840, C, 255);
  PlaceTwips(PlaceForOutfiles, right, 840, C, 255);
  PlaceTwips(InFiles, M, 1200, C, 2400);
  PlaceTwips(OutFiles, right, 1200, C, 2400);
  PlaceTwips(LoggList, M, 3720, W - 2 * M, 2640);
}

std::filesystem::path AutoCalc::InFolder() const { return AutoCalcFolder(PlaceForInfiles); }
std::filesystem::path AutoCalc::OutFolder() const { return AutoCalcFolder(PlaceForOutfiles); }

// Shows the one picture of the state and its two texts. Activity 0 tells whether the watch runs at
// all, Activity 1 what it is doing, which is empty when halted.
void AutoCalc::SetState(int state) {
  for (int i = 0; i < 3; ++i) RunningMode[i]->setVisible(i == state);
  Activity[0]->setText(state == kAutoCalcHalted ? TextByLanguage("STOPPAD", "STOP") : TextByLanguage("IGÅNG", "RUNNING"));
  Activity[1]->setText(state == kAutoCalcProcessing ? TextByLanguage("BERÄKNAR", "PROCESSING")
                       : state == kAutoCalcWaiting  ? TextByLanguage("VÄNTAR", "IDLE")
                                                    : QString());
}

void AutoCalc::GoButton_Click() {
  SetState(kAutoCalcProcessing);
  // The first look comes one interval later, not at the click. Pressing Go while the timer runs
  // starts the interval afresh.
  CheckForInfilesTimer->start();
}

void AutoCalc::HaltButton_Click() {
  CheckForInfilesTimer->stop();
  SetState(kAutoCalcHalted);
}

// Hands over to the program's own exit command rather than closing this window alone.
void AutoCalc::ExitButton_Click() { MNUEXIT_Click(); }

void AutoCalc::Control_Click() {
  ControlPanel->show();
  ControlPanel->raise();
}

void AutoCalc::OkButton_Click() {
  // Both folders are checked before either is taken.
  for (QLineEdit* box : {PlaceForInfilesIn, PlaceForOutfilesIn}) {
    // The comparison is with the untrimmed text, so an empty box or " - " is not skipped but
    // refused below, with the raw text in the message.
    if (box->text() == QStringLiteral("-")) continue;
    std::error_code ec;
    const std::filesystem::path p = AutoCalcFolderOf(box->text().toStdString());
    if (!AutoCalcNamesFolder(box) || !std::filesystem::is_directory(p, ec)) {
      AutoCalcRefuse(box, kAutoCalcNoFolderText, AutoCalcNamesFolder(box) ? p.string() : box->text().toStdString());
      return;
    }
  }
  if (PlaceForInfilesIn->text() != QStringLiteral("-")) {
    PlaceForInfiles->setText(PlaceForInfilesIn->text());
    // InFolder reads the caption, so the caption must be set first. It keeps the text as typed,
    // and a relative name is resolved anew at each use.
    InFiles->SetPath(AutoQ(InFolder().string()));
  }
  if (PlaceForOutfilesIn->text() != QStringLiteral("-")) {
    PlaceForOutfiles->setText(PlaceForOutfilesIn->text());
    OutFiles->SetPath(AutoQ(OutFolder().string()));
  }
  ControlPanel->hide();
}

// The typed texts stay in their boxes, and the folders in use are untouched.
void AutoCalc::CancelButton_Click() { ControlPanel->hide(); }

void AutoCalc::MakeInDir_Click() { AutoCalcMakeFolder(PlaceForInfilesIn, InDir); }

void AutoCalc::MakeOutDir_Click() { AutoCalcMakeFolder(PlaceForOutfilesIn, OutDir); }

void AutoCalc::CheckForInfilesTimer_Timer() {
  // If events are handled during a calculation, the timer can fire again inside it; this check
  // turns such a tick away before it changes the state or starts a second file.
  if (watched_.Busy()) return;
  SetState(kAutoCalcProcessing);
  // Both folders are read afresh at each tick, so a change taken by OK holds from the next tick
  // without a restart.
  const WatchedFolder::Tick tick = watched_.RunTick(InFolder(), OutFolder(), Clock(), CalculateWatchedFile);
  // A tick that took nothing leaves the log and the file lists as they are.
  if (tick.took) {
    LoggList->addItem(AutoQ(tick.logLine));
    InFiles->Refresh();
    OutFiles->Refresh();
  }
  SetState(kAutoCalcWaiting);
}

}  // namespace qn7::gui

#include "moc_batch_auto_calc.cpp"
