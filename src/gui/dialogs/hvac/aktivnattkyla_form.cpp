/*
 * Edits the project's active night-cooling record in a modeless window that locks its opener. The
 * rules sit in free functions that know nothing of the widgets: a click handler pulls the controls
 * into an AktivNattKylaView, lets a rule change it and pushes the result back. Form_Load fills the
 * view from the record, and ok_Click stores it there or shows why it was refused. The flag
 * checking_ silences the focus checks while a message is up or the window closes. Four text boxes
 * also redraw the schematic as they change.
 */
#include "gui/dialogs/hvac/aktivnattkyla_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "dialogs/hvac/aktiv_natt_kyla_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// These numbers pick texts from the language tables; a control that carries one gets its caption
// by TranslateForm.
constexpr Integer kNightCaptionText = 9406;
constexpr Integer kNightHeadingText = 9407;
constexpr Integer kNightOutdoorFrameText = 9410;
constexpr Integer kNightStartFrameText = 9411;
constexpr Integer kNightStopFrameText = 9412;
constexpr Integer kNightRunFrameText = 9413;
constexpr Integer kNightLowTempActionText = 9415;
constexpr Integer kNightCancelText = 15;
constexpr Integer kNightOkText = 16;
// Size in twips, 1440 to the inch: at 96 dpi a pixel is 15 twips, so this is 737 by 418 pixels.
constexpr double kNightWidthTwips = 11055.0;
constexpr double kNightHeightTwips = 6270.0;
constexpr int kSchematicWidth = 150;
constexpr int kSchematicHeight = 130;

QString NightQs(const std::string& text) { return QString::fromStdString(text); }
std::string NightStd(const QLineEdit* box) { return box->text().toStdString(); }

// The text given here is a starting value; Form_Load replaces it with the one from the record.
QLineEdit* NightTextBox(QWidget* parent, const char* name, const char* text) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  // Room for "-999", the climate system's mark.
  box->setMinimumWidth(56);
  box->setMaximumWidth(70);
  return box;
}

// Runs a handler and reports whatever it throws, because an exception must not pass through Qt's
// event loop. The handler is called before this returns, so a temporary lambda may be passed
// although FunctionRef does not own it.
void NightGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void NightMessage(Integer text) { MsgBox(popt().Language().Strings(text), vbOKOnly | vbExclamation); }

// An unchanged text is not set again, since setText moves the cursor to the end and drops the
// selection and the undo history.
void NightSetBox(QLineEdit* box, const NightBox& b) {
  if (box->text() != NightQs(b.text)) box->setText(NightQs(b.text));
  box->setEnabled(b.enabled);
}

}  // namespace

AktivnattkylaForm::AktivnattkylaForm(QWidget* parent) : QDialog(parent) {
  setObjectName(kAktivnattkylaFormName);
  setWindowTitle(QString::fromUtf8("Parametrar Aktiv Nattkyla"));
  SetTextNumber(this, kNightCaptionText);
  // After close() the object is deleted from the event loop, so the handler that closed it can
  // still return through its members.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* top = new QVBoxLayout(this);
  Heading = MakeLabel(this, "Heading", "Aktiv nattkyla", kNightHeadingText);
  QFont headingFont = Heading->font();
  headingFont.setBold(true);
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
  Heading->setFont(headingFont);
  top->addWidget(Heading);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;

  auto* outdoor = NamedControl(new QGroupBox(QString::fromUtf8("Startvillkor utetemperatur"), this), "Frame1", -1,
                               kNightOutdoorFrameText);
  auto* og = new QGridLayout(outdoor);
  og->addWidget(MakeLabel(outdoor, "Label1", "Lägsta utomhustemperatur då aktiv nattkyla används"), 0, 0);
  MinTempUte = NightTextBox(outdoor, "MinTempUte", "10");
  og->addWidget(MinTempUte, 0, 1);
  og->addWidget(MakeLabel(outdoor, "Label2", "Högsta utomhustemperatur då aktiv nattkyla används"), 1, 0);
  MaxTempUte = NightTextBox(outdoor, "MaxTempUte", "30");
  og->addWidget(MaxTempUte, 1, 1);
  left->addWidget(outdoor);

  auto* start = NamedControl(new QGroupBox(QString::fromUtf8("Startvillkor innetemperatur"), this), "Frame2", -1,
                             kNightStartFrameText);
  auto* sg = new QGridLayout(start);
  struct StartOption {
    const char* caption;
    int text;
  };
  // The position is the button index and the startSet of the view; the text numbers follow no such
  // order. The last option shares row 5 with the IndoorTempStart box, which holds its temperature.
  constexpr StartOption kStartOptions[6] = {
      {"Enbart på utetemperaturkrav", 14},
      {"När kylbehov finns dagtid", 13},
      {"När kylbehov finns nattid", 9},
      {"När innetemperaturen är högre än mintemp enligt klimatsystem", 12},
      {"När innetemperaturen är högre än/lika med  börtemp enligt klimatsystem", 11},
      {"När innetemp är högre än", 10},
  };
  for (int i = 0; i < 6; ++i) {
    IndoorTempStartSet[i] = NamedControl(new QRadioButton(QString::fromUtf8(kStartOptions[i].caption), start),
                                         "IndoorTempStartSet", i, kStartOptions[i].text);
    sg->addWidget(IndoorTempStartSet[i], i, 0);
  }
  IndoorTempStart = NightTextBox(start, "IndoorTempStart", "21");
  sg->addWidget(IndoorTempStart, 5, 1);
  left->addWidget(start);
  left->addStretch(1);

  auto* stop = NamedControl(new QGroupBox(QString::fromUtf8("Stoppvillkor innetemperatur"), this), "Frame3", -1,
                            kNightStopFrameText);
  auto* tg = new QGridLayout(stop);
  IndoorTempMin = NightTextBox(stop, "IndoorTempMin", "20");
  IndoorTempMinSet =
      NamedControl(new QCheckBox(QString::fromUtf8("Mintemp enligt klimatsystem"), stop), "IndoorTempMinSet", -1, 3396);
  tg->addWidget(IndoorTempMin, 0, 0);
  tg->addWidget(IndoorTempMinSet, 0, 1);
  tg->addWidget(MakeLabel(stop, "Label3", "Åtgärd vid för låg inomhustemp", kNightLowTempActionText), 1, 0, 1, 2);
  // Radio buttons exclude each other within one parent. This pair sits in the stop frame and the
  // six start options in their own, so a choice in one group leaves the other alone.
  Lowtempaction[0] =
      NamedControl(new QRadioButton(QString::fromUtf8("gå ner till hygienflöde"), stop), "Lowtempaction", 0, 6);
  Lowtempaction[1] = NamedControl(new QRadioButton(QString::fromUtf8("värm med radiatorer"), stop), "Lowtempaction", 1, 5);
  tg->addWidget(Lowtempaction[0], 2, 0, 1, 2);
  tg->addWidget(Lowtempaction[1], 3, 0, 1, 2);
  right->addWidget(stop);

  auto* run = NamedControl(new QGroupBox(QString::fromUtf8("Driftvillkor"), this), "Frame4", -1, kNightRunFrameText);
  auto* rg = new QGridLayout(run);
  rg->addWidget(MakeLabel(run, "Label4", "Lägsta tillåtna temperatur i tilluften "), 0, 0);
  MinInAirTemp = NightTextBox(run, "MinInAirTemp", "10");
  MinInAirTempSet =
      NamedControl(new QCheckBox(QString::fromUtf8("värde enligt klimatsystem"), run), "MinInAirTempSet", -1, 3398);
  rg->addWidget(MinInAirTemp, 0, 1);
  rg->addWidget(MinInAirTempSet, 0, 2);
  UseCoolingset = NamedControl(new QCheckBox(QString::fromUtf8("Använd kylmaskin/fjärrkyla nattid"), run),
                               "UseCoolingset", -1, 3397);
  rg->addWidget(UseCoolingset, 1, 0, 1, 3);
  Label6 = MakeLabel(run, "Label6", "Högsta tillåtna temperatur i tilluften ");
  MaxInAirTemp = NightTextBox(run, "MaxInAirTemp", "16");
  MaxInAirTempSet =
      NamedControl(new QCheckBox(QString::fromUtf8("värde enligt klimatsystem"), run), "MaxInAirTempSet", -1, 3398);
  rg->addWidget(Label6, 2, 0);
  rg->addWidget(MaxInAirTemp, 2, 1);
  rg->addWidget(MaxInAirTempSet, 2, 2);
  right->addWidget(run);

  auto* schematicFrame = new QFrame(this);
  schematicFrame->setFrameShape(QFrame::StyledPanel);
  Schematic = NamedControl(schematicFrame, "Schematic");
  Schematic->setProperty("Kind", "PictureBox");
  Schematic->setFixedSize(kSchematicWidth, kSchematicHeight);
  // The lines have no layout; UpdateSchematic places them by pixel inside the fixed 150 by 130
  // frame.
  for (int i = 0; i < 4; ++i) {
    Line[i] = NamedControl(new QFrame(Schematic), "Line", i);
    Line[i]->setFrameShape(QFrame::HLine);
    Line[i]->setLineWidth(2);
  }
  // 0 the lowest supply air, 1 the lowest outdoor, 2 the highest supply air, 3 the highest outdoor.
  Line[0]->setStyleSheet(QStringLiteral("color: blue"));
  Line[1]->setStyleSheet(QStringLiteral("color: green"));
  Line[2]->setStyleSheet(QStringLiteral("color: blue"));
  Line[3]->setStyleSheet(QStringLiteral("color: red"));
  right->addWidget(Schematic, 0, Qt::AlignHCenter);
  right->addStretch(1);

  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  top->addLayout(columns);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok = MakeButton(this, "ok", "Ok", -1, kNightOkText);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, kNightCancelText);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  top->addLayout(buttons);

  // The handlers hang on clicked, which setChecked does not emit. Push can therefore set the
  // buttons without starting the handlers again; with toggled they would call each other.
  for (int i = 0; i < 6; ++i)
    connect(IndoorTempStartSet[i], &QRadioButton::clicked, this,
            [this, i] { NightGuarded([this, i] { IndoorTempStartSet_Click(i); }); });
  connect(IndoorTempMinSet, &QCheckBox::clicked, this, [this] { NightGuarded([this] { IndoorTempMinSet_MouseUp(); }); });
  connect(MinInAirTempSet, &QCheckBox::clicked, this, [this] { NightGuarded([this] { MinInAirTempSet_MouseUp(); }); });
  connect(MaxInAirTempSet, &QCheckBox::clicked, this, [this] { NightGuarded([this] { MaxInAirTempSet_MouseUp(); }); });
  connect(UseCoolingset, &QCheckBox::clicked, this, [this] { NightGuarded([this] { UseCoolingset_MouseUp(); }); });
  // Unlike clicked, textChanged also comes from setText, so Push redraws the schematic midway
  // through its work; its own last call then draws the finished state. These four boxes are the
  // ones BoxLostFocus knows.
  for (QLineEdit* box : {MinInAirTemp, MaxInAirTemp, MinTempUte, MaxTempUte}) {
    connect(box, &QLineEdit::textChanged, this, [this] { UpdateSchematic(); });
    box->installEventFilter(this);
  }
  connect(ok, &QPushButton::clicked, this, [this] { NightGuarded([this] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  // Makes the window findable by its object name, which Loaded relies on.
  RegisterWindow(this);
}

// The boxes lose their focus while the window goes; that is no leaving to check.
AktivnattkylaForm::~AktivnattkylaForm() { checking_ = true; }

// Gives null when no window of that name is registered or it is of another type.
AktivnattkylaForm* AktivnattkylaForm::Loaded() {
  return qobject_cast<AktivnattkylaForm*>(WindowRegistry::Instance().Find(QString::fromLatin1(kAktivnattkylaFormName)));
}

// An open window is raised as it is: the opener passed then is ignored, and nothing is loaded
// again, so typed values stay. For a new window the opener must be stored before Form_Load, which
// locks it.
AktivnattkylaForm* AktivnattkylaForm::Show(const AktivnattkylaOpener& opener) {
  AktivnattkylaForm* window = Loaded();
  if (window == nullptr) {
    window = new AktivnattkylaForm(MainWindow());
    window->openerForm_ = opener.form;
    window->keepFields_ = opener.keepFields;
    NightGuarded([window] { window->Form_Load(); });
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void AktivnattkylaForm::Form_Load() {
  CenterFormInMainWindow(this, kNightWidthTwips, kNightHeightTwips);
  // Translates the controls that carry a text number. The four labels in the table below were made
  // without one and get their caption from the Swedish and English pair.
  TranslateForm(this, "en");
  struct NightLabel {
    const char* name;
    const char* swedish;
    const char* english;
  };
  constexpr NightLabel kNightLabels[] = {
      {"Label1", "Lägsta utomhustemperatur då aktiv nattkyla används",
       "Lowest outdoor temperature at which active night cooling is used"},
      {"Label2", "Högsta utomhustemperatur då aktiv nattkyla används",
       "Highest outdoor temperature at which active night cooling is used"},
      {"Label4", "Lägsta tillåtna temperatur i tilluften ", "Lowest allowed supply-air temperature "},
      {"Label6", "Högsta tillåtna temperatur i tilluften ", "Highest allowed supply-air temperature "},
  };
  for (const NightLabel& l : kNightLabels) {
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(l.name))) SetCaptionByLanguage(label, l.swedish, l.english);
  }
  // Locks just the opener, as the dialog is not modal. closeEvent unlocks it; the QPointer turns
  // null if the opener is destroyed first.
  if (openerForm_ != nullptr) openerForm_->setEnabled(false);
  std::optional<Integer> message;
  Push(LoadAktivNattKyla(Bv().AktivNattKyla, CurrentNightClimateValues(), &message));
  // Shown after Push, so the fields already hold the loaded values when the message appears.
  if (message) NightMessage(*message);
}

// Reads the controls without changing them. Numbers stay as typed text; judging them is left to
// the rules and to StoreAktivNattKyla. The enabled state goes along so that Push can restore it.
AktivNattKylaView AktivnattkylaForm::Pull() const {
  AktivNattKylaView v;
  // Stays -1 when no start option is checked, which Push then takes as leaving the buttons alone.
  v.startSet = -1;
  for (int i = 0; i < 6; ++i) {
    if (IndoorTempStartSet[i]->isChecked()) {
      v.startSet = i;
      break;
    }
  }
  v.indoorTempStart = {NightStd(IndoorTempStart), IndoorTempStart->isEnabled()};
  v.indoorTempMinSet = IndoorTempMinSet->isChecked();
  v.indoorTempMin = {NightStd(IndoorTempMin), IndoorTempMin->isEnabled()};
  v.minInAirTempSet = MinInAirTempSet->isChecked();
  v.minInAirTemp = {NightStd(MinInAirTemp), MinInAirTemp->isEnabled()};
  v.maxInAirTempSet = MaxInAirTempSet->isChecked();
  v.maxInAirTemp = {NightStd(MaxInAirTemp), MaxInAirTemp->isEnabled()};
  v.minTempUte = NightStd(MinTempUte);
  v.maxTempUte = NightStd(MaxTempUte);
  v.useCooling = UseCoolingset->isChecked();
  v.lowTempAction = Lowtempaction[1]->isChecked() ? 1 : 0;
  return v;
}

// Writes a view to the controls and redraws the schematic. A startSet outside 0 to 5 changes no
// button, and any lowTempAction other than 1 selects the first action.
void AktivnattkylaForm::Push(const AktivNattKylaView& v) {
  if (v.startSet >= 0 && v.startSet < 6) IndoorTempStartSet[v.startSet]->setChecked(true);
  NightSetBox(IndoorTempStart, v.indoorTempStart);
  IndoorTempMinSet->setChecked(v.indoorTempMinSet);
  NightSetBox(IndoorTempMin, v.indoorTempMin);
  MinInAirTempSet->setChecked(v.minInAirTempSet);
  NightSetBox(MinInAirTemp, v.minInAirTemp);
  MaxInAirTempSet->setChecked(v.maxInAirTempSet);
  NightSetBox(MaxInAirTemp, v.maxInAirTemp);
  if (MinTempUte->text() != NightQs(v.minTempUte)) MinTempUte->setText(NightQs(v.minTempUte));
  if (MaxTempUte->text() != NightQs(v.maxTempUte)) MaxTempUte->setText(NightQs(v.maxTempUte));
  UseCoolingset->setChecked(v.useCooling);
  // The highest supply air matters with night-time cooling, so its label, box and check box are
  // hidden without it. The hidden box keeps its text, and Pull still reads it.
  for (QWidget* w : std::initializer_list<QWidget*>{MaxInAirTemp, MaxInAirTempSet, Label6}) w->setVisible(v.useCooling);
  Lowtempaction[v.lowTempAction == 1 ? 1 : 0]->setChecked(true);
  UpdateSchematic();
}

// By the time clicked arrives the new button is already checked, so Pull sees the new choice. The
// rule also gets the record and the current climate values to fill the view from.
void AktivnattkylaForm::IndoorTempStartSet_Click(int index) {
  AktivNattKylaView v = Pull();
  NightStartSetClick(v, index, Bv().AktivNattKyla, CurrentNightClimateValues());
  Push(v);
}

void AktivnattkylaForm::IndoorTempMinSet_MouseUp() {
  AktivNattKylaView v = Pull();
  NightIndoorMinSetClick(v, Bv().AktivNattKyla, CurrentNightClimateValues());
  Push(v);
}

void AktivnattkylaForm::MinInAirTempSet_MouseUp() {
  AktivNattKylaView v = Pull();
  const std::optional<Integer> message = NightMinInAirSetClick(v, Bv().AktivNattKyla, CurrentNightClimateValues());
  // The fields are updated first, so the message is read against the new state.
  Push(v);
  if (message) NightMessage(*message);
}

void AktivnattkylaForm::MaxInAirTempSet_MouseUp() {
  AktivNattKylaView v = Pull();
  const std::optional<Integer> message = NightMaxInAirSetClick(v, Bv().AktivNattKyla, CurrentNightClimateValues());
  Push(v);
  if (message) NightMessage(*message);
}

// Pulling and pushing the same values changes no text; it shows or hides the highest supply-air
// controls and redraws the lines.
void AktivnattkylaForm::UseCoolingset_MouseUp() { Push(Pull()); }

// The event goes on to the base class in either case, so the box still handles its own loss of
// focus.
bool AktivnattkylaForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !checking_) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) NightGuarded([this, box] { BoxLostFocus(box); });
  }
  return QDialog::eventFilter(watched, event);
}

// Turns the box that was left into the field name NightOrderCheck expects. Other boxes have no
// order to check and return at once.
void AktivnattkylaForm::BoxLostFocus(QLineEdit* box) {
  NightOrderBox left = NightOrderBox::MinTempUte;
  if (box == MinInAirTemp) left = NightOrderBox::MinInAirTemp;
  else if (box == MaxInAirTemp) left = NightOrderBox::MaxInAirTemp;
  else if (box == MaxTempUte) left = NightOrderBox::MaxTempUte;
  else if (box != MinTempUte) return;
  AktivNattKylaView v = Pull();
  const std::optional<Integer> message = NightOrderCheck(v, left);
  if (!message) return;
  // The message box takes the focus again; that focus change is no second leaving.
  checking_ = true;
  // The view is written back before the message, so what the check left in it is on screen when
  // the user reads why.
  Push(v);
  NightMessage(*message);
  checking_ = false;
}

// Draws the outdoor limits on the right against the supply-air limits on the left. The null test
// lets it be called before the controls exist.
void AktivnattkylaForm::UpdateSchematic() {
  if (Line[0] == nullptr || MinTempUte == nullptr || MaxInAirTemp == nullptr || UseCoolingset == nullptr) return;
  const AktivNattKylaView v = Pull();
  constexpr int kLowSupplyY = 95;
  constexpr int kHighSupplyY = 35;
  constexpr int kStep = 15;
  // y grows downwards, so a higher state lifts the line: state 0 gives 95, level with the lowest
  // supply air, and state 1 gives 80.
  const int lowOutdoorY = kLowSupplyY - NightLowerState(v) * kStep;
  // The highest supply air lies at 35: true puts the outdoor line above it at 20, false below it
  // at 50.
  const int highOutdoorY = NightUpperCooling(v) ? kHighSupplyY - kStep : kHighSupplyY + kStep;
  Line[0]->setGeometry(10, kLowSupplyY, 70, 3);
  Line[1]->setGeometry(70, lowOutdoorY, 70, 3);
  Line[2]->setGeometry(10, kHighSupplyY, 70, 3);
  Line[3]->setGeometry(70, highOutdoorY, 70, 3);
  Line[2]->setVisible(v.useCooling);
  Line[3]->setVisible(v.useCooling);
}

// Stores the view in the record. A refusal names the field and the text to show, and the dialog
// stays open with the typed values.
void AktivnattkylaForm::ok_Click() {
  const AktivNattKylaView v = Pull();
  if (const std::optional<NightRefusal> refusal = StoreAktivNattKyla(v, Bv().AktivNattKyla)) {
    QLineEdit* box = nullptr;
    switch (refusal->field) {
      case NightField::IndoorTempStart: box = IndoorTempStart; break;
      case NightField::IndoorTempMin: box = IndoorTempMin; break;
      case NightField::MinInAirTemp: box = MinInAirTemp; break;
      case NightField::MaxInAirTemp: box = MaxInAirTemp; break;
      case NightField::MinTempUte: box = MinTempUte; break;
      case NightField::MaxTempUte: box = MaxTempUte; break;
    }
    // Held through the message and the setFocus, both of which move the focus and would otherwise
    // start an order check on top of this one.
    checking_ = true;
    NightMessage(refusal->text);
    // The highest supply-air box may be hidden, and then gets no focus.
    if (box != nullptr && box->isVisible()) box->setFocus();
    checking_ = false;
    return;
  }
  // The values are already stored here; what remains is the same as for Cancel.
  Cancel_Click();
}

// The opener's callback runs before close(), because closing unlocks the opener and lets it become
// active again. An empty std::function would throw when called, hence the test.
void AktivnattkylaForm::Cancel_Click() {
  if (keepFields_) keepFields_();
  close();
}

void AktivnattkylaForm::closeEvent(QCloseEvent* event) {
  // Closing takes the focus from the boxes; the flag keeps that from bringing up an order message.
  checking_ = true;
  if (openerForm_ != nullptr) openerForm_->setEnabled(true);
  QDialog::closeEvent(event);
}

}  // namespace qn7::gui

#include "moc_aktivnattkyla_form.cpp"
