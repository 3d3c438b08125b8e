/*
 * Carries the part of the start form that both editions share: methods that build the controls,
 * methods for the single steps of the start, and the event handlers. The start is one long call
 * that waits in nested event loops run by StartWait; a handler stores its answer in a variable
 * such as SetMode, TimerBaseV or Go and wakes the loop, which then asks its condition again.
 * Handlers therefore do not carry the start on themselves. A program end is recorded and carried
 * out where the start waits or pumps events. While a SequenceRun exists the form must survive, so
 * an unload is refused or put off until it is destroyed.
 */
#include "gui/app/start_form_parts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointer>
#include <QPolygon>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "app/first_project_start.h"
#include "common/app_state.h"
#include "common/program_end.h"
#include "gui/app/grunden.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/safe_application.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "settings/run_backups.h"
#include "settings/developer_machine.h"
#include "settings/start_environment.h"
#include "settings/start_file.h"

namespace qn7::gui {

// One shared set, returned by reference: a changed interval counts for forms whose BuildTimers
// runs afterwards.
StartFormTimings& startFormTimings() {
  static StartFormTimings timings;
  return timings;
}

namespace start_form_parts {

using message_box_parts::FillBackground;
using message_box_parts::Panel;
using message_box_parts::PlaceTwips;
using message_box_parts::SetTextNumber;
using message_box_parts::SizeTwips;

namespace {

struct StartDefaultText {
  Integer number;
  const char* swedish;
};
const StartDefaultText kStartTexts[] = {
    {4354, "Avsluta QN7"},
    {4355, "Steg i sekvens"},
    {4356, "Visa inte denna meny vid startupp"},
    {4357, "Nytt projekt"},
    {4358, "Filen"},
    {4359, " kan ej hittas! Som startvärden används inbyggd kontortyp."},
    {4361, "typkontor"},
    {4362, "typbostad"},
    {4363, "typskola"},
    {4364, "senaste sparade"},
    {4365, "kontorstyp"},
    {4366, "öppna projekt"},
    {4367, kInstructionText},
    {9234, "Ta bort start för 2012"},
    {9450, "Skapad"},
    {9494, "ÅTERSTÄLL SENASTE"},
    {9495, "Återuppta avbrutet projekt"},
    {9607, "Det finns ingen säkerhetskopia att återställa: inget projekt har räknats ännu."},
};

}  // namespace

// Must run before the form is translated or a text is fetched by number, so that each number here
// has a text to fall back on; ShowStartForm calls it first.
void RegisterStartTexts() {
  for (const StartDefaultText& t : kStartTexts) SetDefaultText(t.number, t.swedish, "False");
}

// Sets the roles of both kinds of widget, Base and Text for line edits, Window and WindowText for
// labels, so one call serves either. A label paints no background without the automatic fill.
void SetColours(QWidget* widget, const QColor& back, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, back);
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// For line edits: changes the field's background and leaves the text colour alone.
void SetBack(QWidget* widget, const QColor& back) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, back);
  widget->setPalette(palette);
}

QLabel* StartLabel(QWidget* parent, const char* name, const QString& text, const ControlRect& box, int index) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // A negative index leaves the property unset, which the event filter reads as -1.
  if (index >= 0) label->setProperty("Index", index);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  message_box_parts::PlaceTwips(label, box);
  return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, const ControlRect& box) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  message_box_parts::PlaceTwips(button, box);
  return button;
}

// The timer is not started here and repeats once started; a handler that wants one shot stops it.
QTimer* NewTimer(QObject* parent, const char* name, int interval) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(name);
  timer->setInterval(interval);
  return timer;
}

QFont StartFont(double points, QFont::Weight weight, bool italic) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setWeight(weight);
  font.setItalic(italic);
  return font;
}

QPixmap SplashPicture(int width, int height, const QString& title) {
  // At least one pixel each way, since a painter cannot work on an empty pixmap. The title's size
  // follows the height: 385 pixels give 48 points, 40 pixels give the minimum of 8.
  QPixmap picture(std::max(width, 1), std::max(height, 1));
  QPainter painter(&picture);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0.0, QColor(92, 40, 12));
  gradient.setColorAt(1.0, QColor(240, 220, 180));
  painter.fillRect(picture.rect(), gradient);
  painter.setPen(QColor(255, 248, 232));
  painter.setFont(StartFont(std::max(8, height / 8), QFont::Black));
  painter.drawText(picture.rect(), Qt::AlignCenter, title);
  return picture;
}

// Selected swaps the two colours. The house scales with the picture: at 96 by 120 the roof runs
// from (16, 60) over (48, 24) to (80, 60), and the walls start at (24, 60), 48 wide and 40 high.
QPixmap HousePicture(int width, int height, bool selected, const QColor& choiceColour) {
  QPixmap picture(std::max(width, 1), std::max(height, 1));
  picture.fill(selected ? QColor(255, 255, 255) : choiceColour);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(selected ? choiceColour : QColor(255, 255, 255), 3));
  const int w = width, h = height;
  painter.drawPolyline(QPolygon({QPoint(w / 6, h / 2), QPoint(w / 2, h / 5), QPoint(5 * w / 6, h / 2)}));
  painter.drawRect(QRect(w / 4, h / 2, w / 2, h / 3));
  return picture;
}

// Asks the condition before the first loop, so an answer already given returns without running
// events. A wake that did not change the answer just leads to another loop.
void StartWait::Until(const std::function<bool()>& done) {
  while (!done()) {
    QEventLoop loop;
    // A handler run by this loop may wait as well. The previous loop is remembered, so that Wake
    // reaches the innermost wait and the outer one becomes current again afterwards.
    QEventLoop* outer = loop_;
    loop_ = &loop;
    // -1: the application is ending (a handler ended the program), which leaves every loop.
    const int result = loop.exec();
    // Put back before anything can leave this scope; otherwise loop_ would point at a destroyed
    // loop.
    loop_ = outer;
    if (result == -1 || endRequested_) EndProgram("start form");
  }
}

// For steps that need the window drawn but no answer. An end asked for by one of the handled
// events takes effect here, as it does in a wait.
void StartWait::Pump() {
  PumpEvents();
  if (endRequested_) EndProgram("start form");
}

// Without a running wait this does nothing, and nothing is lost: the caller has already changed
// its variable, and the next Until asks before it sleeps.
void StartWait::Wake() {
  if (loop_ != nullptr) loop_->quit();
}

// The flag is set before the wake, because the woken wait reads it as soon as its loop has
// returned.
void StartWait::RequestEnd() {
  endRequested_ = true;
  Wake();
}

// ---- The start form of both editions -------------------------------------------------------------

namespace {

constexpr int kFormWidth = 12990;
constexpr int kFormHeight = 5775;
constexpr int kMessageTextHeight = 3375;

const QColor kRestoreColour{255, 0, 0};
const QColor kRestoreHoverColour{128, 0, 0};
const QColor kWhite{255, 255, 255};

const char* const kChoiceDesignTexts[7] = {"typkontor",     "typbostad", "typskola",         "senaste sparade",
                                           "öppna projekt", "Reset",     "ÅTERSTÄLL SENASTE"};
// Indexed by choice number, not by place on the form. From the top the rows are 6, 3, 0, 1, 2, 4,
// 5, placed 360 twips apart; a row 345 high leaves 15 between them.
constexpr int kChoiceTops[7] = {3120, 3480, 3840, 2760, 4200, 4560, 2400};
// The resume caption replaces a shorter text, so OfferResume widens that row from 3615 twips.
constexpr int kRestoreWideWidth = 5000;
constexpr Integer kTitleText = 2384;
constexpr Integer kStepText = 4355;
constexpr Integer kNothingToRestoreText = 9607;
constexpr Integer kDecimalSignTexts[] = {2393, 2394};

// Prefers the description a RuntimeError carries; other exceptions give their what() text.
std::string ErrorText(const std::exception& e) {
  if (const auto* runtime = dynamic_cast<const RuntimeError*>(&e)) return runtime->Description();
  return e.what();
}

}  // namespace

// Stores the look and makes no controls. The Build methods must have run before the steps and
// handlers, which use the controls without testing them.
StartFormBase::StartFormBase(QWidget* parent, const StartFormLook& look) : QWidget(parent, Qt::Window), look_(look) {}

StartFormBase::~StartFormBase() = default;

std::string StartFormBase::Text(Integer n) { return popt().Language().Strings(n); }

int StartFormBase::Px(int twips) { return LayoutPixels(twips); }

void StartFormBase::BuildInformationPanel() {
  SizeTwips(this, kFormWidth, kFormHeight);
  FillBackground(this, look_.form);

  SekvesHide = Panel(this, "SekvesHide", look_.sequence, {6240, 3240, 6495, 1455});
  auto* sequencePicture = new QLabel(SekvesHide);
  sequencePicture->setObjectName("SekvesHidePicture");
  sequencePicture->setGeometry(SekvesHide->rect());
  sequencePicture->setPixmap(SplashPicture(SekvesHide->width(), SekvesHide->height(), look_.splashTitle));
  SekvesHide->setVisible(false);

  Panel3D1 = Panel(this, "Panel3D1", look_.panel, {240, 120, 12495, 1335});
  VadSker = StartLabel(Panel3D1, "VadSker", QStringLiteral("START AV QN7"), look_.captionBox);
  VadSker->setFont(StartFont(look_.captionPoints, QFont::Bold));
  // The caption gets the filter too, since the release of a click on it is delivered to the
  // caption first; the filter accepts children of the panel as the panel itself.
  Panel3D1->installEventFilter(this);
  VadSker->installEventFilter(this);
}

void StartFormBase::BuildVersionCaption() {
  Label2Programstart_step_2 =
      StartLabel(this, "Label2Programstart_step_2", QString(), {240, 5040, 6015, 255});
  for (int i = 0; i < 2; ++i) {
    // Element 1 repeats element 0 as its shadow.
    NewVersionX[i] = StartLabel(this, "NewVersionX", QString(), {i == 0 ? 6240 : 6255, i == 0 ? 1560 : 1575, 6495, 495}, i);
    NewVersionX[i]->setFont(StartFont(16, QFont::Black, true));
  }
  SetColours(NewVersionX[1], Qt::transparent, kWhite);
  SetColours(NewVersionX[0], Qt::transparent, look_.versionCaption);
  // SetColours switched the fill on; off again, neither caption paints a box over the other.
  for (QLabel* caption : NewVersionX) caption->setAutoFillBackground(false);
  // Element 1 was made later and would lie on top; raising element 0 leaves the shadow showing 15
  // twips to the right and below.
  NewVersionX[0]->raise();
  Released = StartLabel(this, "Released", QString(), {6240, 2100, 6495, 315});
}

void StartFormBase::BuildStartPanel() {
  DERST[0] = StartLabel(this, "DERST", QString::fromUtf8(kInstructionText), {240, 1560, 5535, 855}, 0);
  SetTextNumber(DERST[0], 4367);
  // The start panel's controls begin hidden; OpenStartPanel shows them once the opening wait is
  // over.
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
    // A tag of 0 means the row has no text number and keeps its design text.
    if (look_.choiceTags[i] != 0) SetTextNumber(box, look_.choiceTags[i]);
    // Read-only and without focus, the field serves as a button: the event filter turns its mouse
    // release into TextIn_Click.
    box->setReadOnly(true);
    box->setCursor(Qt::PointingHandCursor);
    box->setMouseTracking(true);
    box->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(box, {240, kChoiceTops[i], 3615, 345});
    SetColours(box, i == 6 ? kRestoreColour : look_.choice, kWhite);
    box->setVisible(false);
    box->installEventFilter(this);
    TextIn[i] = box;
  }

  // Only elements 0 and 4 are made, so a walk over these arrays must keep to those two. The image
  // covers its whole panel and takes the mouse first, hence the tracking and the filter on both,
  // with the same index.
  for (int i : {0, 4}) {
    PictureBox* picture = Panel(this, "EnergiPic", look_.choice, {14640, i == 0 ? 2160 : 360, 1455, 1695});
    picture->setProperty("Index", i);
    picture->setMouseTracking(true);
    picture->installEventFilter(this);
    ImaBackg[i] = StartLabel(picture, "ImaBackg", QString(), {0, 0, 1455, 1695}, i);
    ImaBackg[i]->setProperty("Kind", "Image");
    ImaBackg[i]->setPixmap(HousePicture(Px(1455), Px(1695), false, look_.choice));
    ImaBackg[i]->setMouseTracking(true);
    ImaBackg[i]->installEventFilter(this);
    EnergiPic[i] = picture;
  }
}

void StartFormBase::BuildShutDown() {
  ShutDown = NewButton(this, "ShutDown", QStringLiteral("Avsluta QN7"), {11160, 4800, 1575, 375});
  SetTextNumber(ShutDown, 4354);
}

// Hands its two lines to the caller, who fills in the second; the base keeps no pointer to them.
std::array<QLabel*, 2> StartFormBase::BuildUpdateNotice() {
  NewVersionSquar = Panel(this, "NewVersionSquar", look_.choice, {4440, 1320, 7815, 1815});
  const std::array<QLabel*, 2> lines = {
      StartLabel(NewVersionSquar, "Label4", QStringLiteral("En ny version finns att uppdatera till"),
                 {240, 120, 7455, 375}, 0),
      StartLabel(NewVersionSquar, "Label4", QString(), {240, 480, 7455, 375}, 1)};
  for (QLabel* line : lines) SetColours(line, look_.choice, kWhite);
  return lines;
}

// Call this after the other builders. Children made later lie in front, so the message panel
// covers the form and the splash covers the message panel.
void StartFormBase::BuildMessageAndFront() {
  Message = Panel(this, "Message", QColor(255, 192, 128), {0, 0, kFormWidth, kFormHeight});
  MessageText = StartLabel(Message, "MessageText", QString(), {200, 200, kFormWidth - 400, kMessageTextHeight});
  MessageOk = NewButton(Message, "MessageOk", QStringLiteral("Ok"), {5760, 4200, 1455, 495});
  Message->setVisible(false);

  MyFront = Panel(this, "MyFront", look_.front, {0, 0, kFormWidth, kFormHeight});
  auto* splash = new QLabel(MyFront);
  splash->setObjectName("MyFrontPicture");
  splash->setScaledContents(true);
  splash->setPixmap(SplashPicture(Px(kFormWidth), Px(kFormHeight), look_.splashTitle));
  splash->setGeometry(MyFront->rect());
  MyFront->installEventFilter(this);
}

// Reads the intervals once, at this moment. No timer is started here, and NoInternetTimer is given
// no handler here.
void StartFormBase::BuildTimers() {
  const StartFormTimings& timings = startFormTimings();
  TimerBase = NewTimer(this, "TimerBase", timings.TimerBase);
  TimerShutdown = NewTimer(this, "TimerShutdown", timings.TimerShutdown);
  TimerToEnd = NewTimer(this, "TimerToEnd", timings.TimerToEnd);
  NoInternetTimer = NewTimer(this, "NoInternetTimer", timings.NoInternetTimer);
  connect(TimerBase, &QTimer::timeout, this, &StartFormBase::TimerBase_Timer);
  connect(TimerShutdown, &QTimer::timeout, this, &StartFormBase::TimerShutdown_Timer);
  connect(TimerToEnd, &QTimer::timeout, this, &StartFormBase::TimerToEnd_Timer);
  connect(ShutDown, &QPushButton::clicked, this, &StartFormBase::ShutDown_Click);
  connect(MessageOk, &QPushButton::clicked, this, &StartFormBase::MessageOk_Click);
}

StartFormBase::SequenceRun::SequenceRun(StartFormBase& form) : form_(form) { form_.sequenceRunning_ = true; }

// A destructor, so an error that leaves the start early also ends the running state.
StartFormBase::SequenceRun::~SequenceRun() {
  // Cleared before the close: while it is set, DeferUnload and event() hold on to the form.
  form_.sequenceRunning_ = false;
  if (!form_.unloadPending_) return;
  form_.close();
  // Deletes from the event loop, after the start's own call has returned through the form. The
  // application is the timer's context, and the guarded pointer turns null if the form is deleted
  // in between, so it is never deleted twice.
  QTimer::singleShot(0, qApp, [pending = QPointer<StartFormBase>(&form_)] { delete pending.data(); });
}

void StartFormBase::LayOut() {
  SizeTwips(this, kFormWidth, kFormHeight);
  Message->move(0, 0);
  Message->resize(size());
  MessageText->setGeometry(Px(200), Px(200), Message->width() - Px(400), Px(kMessageTextHeight));
}

void StartFormBase::StartDefaults() {
  runTables().USERDAY_I = 1;
  // The old-format regulation record starts on BBR 16 (its version code 1).
  for (int element : {4, 8, 9}) Bv().BBRMinne.at(element) = 1.0F;
  // -1 stands for no choice under the pointer.
  WxT = -1;
  for (Integer i = 0; i <= 4; ++i) DrawDara(i);
  // Reset before the timer starts, because OpenStartPanel waits for it to become nonzero.
  TimerBaseV = 0;
  TimerBase->start();
}

StartCommand StartFormBase::ReadCommandAndSettings(const std::string& commandLine, const std::string& localeLanguage) {
  // The command line asks its own question on an error.
  const StartCommand command = ReadCommandLine(commandLine, localeLanguage);
  // The settings ask their own questions.
  try {
    // StartStep names the last step reached and appears in the start error message. If the
    // settings throw, it stays at 4 and the start goes on; 6 is set only when they were read.
    StartStep = 4;
    popt().Initialize(command.CommandFile);
    StartStep = 6;
  } catch (const std::exception&) {
  }
  return command;
}

void StartFormBase::ShowStartForm(int placement) {
  RegisterStartTexts();
  TranslateForm(this, "en");
  StartStep = 7;
  ShowVersionCaption();
  StoreScreenSizeTwips();
  CenterForm(placement, this);
  show();
  VadSker->setText(QString::fromStdString(Text(kTitleText)));
  // Lets the form be drawn before the steps that follow keep the program busy.
  wait_.Pump();
  ProgramSettings& ps = popt();
  ps.ProgramDir = ps.Adress().Program().Dir;
  // The first character of the folder: "C:\QN7" gives "C", and an empty folder gives an empty
  // drive.
  ps.ProgramDrive = ps.ProgramDir.substr(0, 1);
  // Formats a number to learn the decimal sign in use. A semicolon would give "3;11"; the user is
  // then told so and the program ends.
  if (CStr(3.11).find(';') != std::string::npos) {
    MsgBox(Text(kDecimalSignTexts[0]) + "\n" + Text(kDecimalSignTexts[1]), vbOKOnly);
    EndProgram("decimal sign");
  }
}

void StartFormBase::ShowVersionLines(const std::string& updateText) {
  const StartVersionLines lines = StartFormVersionLines(RunningProgramVersion(), updateText, Text(9450));
  NewVersionX[0]->setText(QString::fromStdString(lines.caption));
  // Copied, because the shadow must always match the caption in front of it.
  NewVersionX[1]->setText(NewVersionX[0]->text());
  Released->setText(QString::fromStdString(lines.released));
}

void StartFormBase::ReadStartFile() {
  ProgramSettings& ps = popt();
  const std::string builtIn[3] = {Text(4361), Text(4362), Text(4363)};
  // Qualified, since the member of the same name would otherwise hide the function that reads the
  // file.
  const TypeBuildingStart types = qn7::ReadStartFile(ps.Adress().Program().Dir, ps.Wsx, builtIn);
  // The shipped start file names its type buildings in Swedish; a name of its own the user gave
  // stays as written.
  constexpr const char* kShippedNames[3] = {"Kontorshus", "Flerbostadshus", "Skola"};
  constexpr Integer kShownShippedNames = 8721;
  // A name is translated only in its own slot: "Kontorshus" in slot 0 becomes text 8721,
  // "Flerbostadshus" in slot 1 text 8722 and "Skola" in slot 2 text 8723. "Skola" in slot 0 would
  // stay as it is.
  const auto shown = [&](const std::string& name, int slot) {
    return name == kShippedNames[slot] ? Text(static_cast<Integer>(kShownShippedNames + slot)) : name;
  };
  File1N = shown(types.File1N, 0);
  File1F = types.File1F;
  File2N = shown(types.File2N, 1);
  File2F = types.File2F;
  File3N = shown(types.File3N, 2);
  File3F = types.File3F;
  const std::string* names[3] = {&File1N, &File2N, &File3N};
  for (int i = 0; i < 3; ++i) TextIn[i]->setText(QString::fromStdString(*names[i]));
  // Without a start file the form still shows the names it was given, but the shared state keeps
  // its earlier values.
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

// RestoreKind is 2 when an interrupted project can be resumed and 1 for an ordinary restore.
// TextIn_Click uses it to look for a copy, and FirstInputs passes it on, so this must run before
// the user can choose.
void StartFormBase::OfferResume() {
  if (programBackup().StartProgram()) {
    SetTextNumber(TextIn[6], 9495);
    TextIn[6]->setText(QString::fromStdString(Text(9495)));
    TextIn[6]->resize(Px(kRestoreWideWidth), TextIn[6]->height());
    RestoreKind = 2;
  } else {
    RestoreKind = 1;
  }
}

void StartFormBase::ShrinkSplash() {
  const int height = Px(kFormHeight);
  const int width = Px(kFormWidth);
  // A step of at least one pixel guarantees that the loop ends, even where the scaled step rounds
  // to 0. The width follows in proportion, multiplied first: in a form 866 by 385, height 193
  // gives width 434.
  for (int h = height; h >= 1; h -= std::max(1, Px(100))) {
    MyFront->resize(h * width / height, h);
    wait_.Pump();
  }
}

void StartFormBase::ShowStepCaption(const char* step) {
  Label2Programstart_step_2->setText(QString::fromStdString(Text(kStepText) + " " + step));
  // The start's steps are for the program's developers.
  CheckDeveloperMachine();
  Label2Programstart_step_2->setVisible(appState().IsDeveloperMachine);
}

void StartFormBase::OpenStartPanel() {
  // TimerBase_Timer sets the value and wakes this wait. If it is already set, the panel opens at
  // once.
  wait_.Until([this] { return TimerBaseV != 0; });
  Panel3D1->setVisible(false);
  for (QLineEdit* box : TextIn) box->setVisible(true);
  DERST[0]->setVisible(true);
  DERSTCheck->setVisible(true);
  ShowStepCaption("II:4341");
  wait_.Pump();
  ShowStepCaption("III:6339");
}

// Gathers the choice and everything it may need into one value, so planning the project does not
// depend on the form. The types go in as name and file in turn, in slot order.
FirstProjectInputs StartFormBase::FirstInputs(const StartCommand& command) const {
  FirstProjectInputs inputs;
  inputs.SetMode = SetMode;
  inputs.SelType = SelType;
  inputs.types = {File1N, File1F, File2N, File2F, File3N, File3F, {}};
  inputs.lastSaved = FileLaten;
  inputs.RestoreKind = RestoreKind;
  inputs.backupFolder = DefaultBackupFileArea().string();
  inputs.command = command;
  return inputs;
}

void StartFormBase::MakeStartProject(const FirstProjectPlan& plan) {
  AppState& s = appState();
  FirstProjectLinks links;
  links.startForm = s.StartForm;
  // Captures the form, so the links must not be used after it is gone; they are passed on only for
  // this call.
  links.OpenProjectDialog = [this] { File_load_Click(); };
  // Comes before the shared state is touched below, since the project's file name is copied from
  // what this call leaves behind.
  MakeFirstProject(plan, links);
  // The result window puts the shown name back after its own start-up calculation, and keeps
  // its cover until the first results are shown.
  s.Ps_StartProjectFileName = s.Ps_ProjectFileName;
  s.Ps_FirstCalculation = 1;
}

void StartFormBase::HandOverToMainWindow() {
  appState().quiting_face = true;
  // A main window that is already loaded is reused. A new one gets no parent, so it outlives this
  // form.
  Grunden* main = LoadedGrunden();
  if (main == nullptr) main = new Grunden;
  // The type buildings are handed over before the window is shown, so its new-project commands
  // have them from the start.
  main->File1N = File1N;
  main->File1F = File1F;
  main->File2N = File2N;
  main->File2F = File2F;
  main->File3N = File3N;
  main->File3F = File3F;
  main->SetQuitingFace(true);
  popt().NewStart = 0;
  main->show();
  // Set once show() has returned. From here on DeferUnload remembers an unload instead of dropping
  // it.
  mainWindowShown_ = true;
}

// The step number follows the error text: a failure while the settings are read would end in " 4
// ". At step 100 the name of the file being loaded is added.
void StartFormBase::ShowStartError(const std::exception& e) const {
  std::string message = "Error in starting the program :" + ErrorText(e) + " " + std::to_string(StartStep) + " ";
  if (StartStep == 100) message += "File to be loaded are " + popt().StartString;
  MsgBox(message, vbOKOnly);
}

// ---- Events -------------------------------------------------------------------------------------

bool StartFormBase::DeferUnload() {
  // False lets the caller unload now. True means it must not: the request is kept if the main
  // window has been shown and dropped otherwise, and one already kept is never lost.
  if (!sequenceRunning_) return false;
  unloadPending_ = unloadPending_ || mainWindowShown_;
  return true;
}

bool StartFormBase::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  // The start runs inside the form: its end waits for the start's last step.
  if (event->type() == QEvent::DeferredDelete && sequenceRunning_) {
    unloadPending_ = mainWindowShown_;
    // Returning without the base handler cancels the pending deletion; SequenceRun's destructor
    // makes up for it if the unload was kept.
    return true;
  }
  return QWidget::event(event);
}

bool StartFormBase::eventFilter(QObject* watched, QEvent* event) {
  // The controls of an array share one object name, so the name tells the array and the Index
  // property the element.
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
        // Returning true ends the event here, so neither the field nor a window behind it handles
        // the same release again.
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
      // The information panel or a caption on it.
      if (watched == Panel3D1 || watched->parent() == Panel3D1) {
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

void StartFormBase::keyPressEvent(QKeyEvent* event) {
  event->accept();
  Form_KeyDown();
}

void StartFormBase::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Form_MouseDown();
}

void StartFormBase::closeEvent(QCloseEvent* event) {
  // Closed from elsewhere (the file commands, the main window) while the start still runs in it.
  if (StartWaits()) {
    // An ignored close leaves the window open and makes close() return false to the caller.
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void StartFormBase::Form_Activate() { SetActiveForm(this); }

// Key, mouse press and panel click all go to the virtual Form_Unload, where the edition decides
// whether the form closes or the start merely moves on.
void StartFormBase::Form_KeyDown() { Form_Unload(0); }

void StartFormBase::Form_MouseDown() { Form_Unload(0); }

void StartFormBase::Panel3D1_Click() { Form_Unload(0); }

// Takes the splash away early; it wakes no wait, so the start keeps its own pace.
void StartFormBase::MyFront_Click() { MyFront->setVisible(false); }

void StartFormBase::DrawDara(Integer) {}

void StartFormBase::visaAllDara(Integer Index) {
  if (Index == WxT) return;
  // An index outside 0 to 6 is stored as -1, so WxT always names a choice or none.
  WxT = Index >= 0 && Index <= 6 ? Index : -1;
}

// Records the choice and leaves the work to the start that waits for it. Both variables are set
// before the wake, because the woken condition may read them at once.
void StartFormBase::TextIn_Click(Integer Index) {
  // The reset removes the settings and ends the program: only after a Yes to what it does.
  if (Index == kStartReset && !ConfirmProgramReset()) return;
  // With no copy there is nothing to restore: the panel stays for another choice rather than
  // open an untitled project after a missing-file message.
  if (Index == kStartRestore && !BackupToRestoreExists(DefaultBackupFileArea().string(), RestoreKind)) {
    MsgBox(Text(kNothingToRestoreText), vbOKOnly + vbInformation);
    return;
  }
  SelType = 2;
  SetMode = Index;
  wait_.Wake();
}

void StartFormBase::TextIn_MouseMove(Integer Index) {
  // Colours rows 0 to 4; row 5 is left alone and row 6 has its own reds. For index 5 or 6 the five
  // rows return to normal. Leaving a row is not handled, so it stays lit until the pointer enters
  // another.
  for (int k = 0; k <= 4; ++k) {
    if (k == Index)
      SetColours(TextIn[k], kWhite, QColor(0, 0, 0));
    else
      SetColours(TextIn[k], look_.choice, kWhite);
  }
  SetBack(TextIn[6], Index == 6 ? kRestoreHoverColour : kRestoreColour);
}

void StartFormBase::EnergiPic_Click(Integer Index) { TextIn_Click(Index); }

void StartFormBase::ImaBackg_Click(Integer Index) { TextIn_Click(Index); }

// Gives the same answer as TimerShutdown_Timer, Go 1, but also hides the panel.
void StartFormBase::MessageOk_Click() {
  Go = 1;
  Message->setVisible(false);
  wait_.Wake();
}

void StartFormBase::ShutDown_Click() {
  // Ended by the user: the next start must not offer to resume.
  programBackup().QuitSafe();
  // Recorded before the main window's own ending is asked for, so a start still waiting in this
  // form ends as well when its loop returns.
  wait_.RequestEnd();
  MainWindowEndProgram();
}

void StartFormBase::TimerBase_Timer() {
  TimerBaseV = 1;
  wait_.Wake();
}

void StartFormBase::TimerShutdown_Timer() {
  // Stopped first, since the timer would otherwise fire again and could answer a later message by
  // itself.
  TimerShutdown->stop();
  Go = 1;
  wait_.Wake();
}

// Ends the program just as the ShutDown button does, only without a click; no resume is offered at
// the next start.
void StartFormBase::TimerToEnd_Timer() {
  TimerToEnd->stop();
  programBackup().QuitSafe();
  wait_.RequestEnd();
  MainWindowEndProgram();
}

// Reached through the OpenProjectDialog link when making the first project calls for the user to
// pick a file.
void StartFormBase::File_load_Click() { OpenProjectFromStartPanel(); }

}  // namespace start_form_parts
}  // namespace qn7::gui

#include "moc_start_form_parts.cpp"
