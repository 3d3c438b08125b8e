/*
 * Builds the ventilation windows: the HVAC dialog and the windows its buttons open for airflow,
 * supply-air temperature, heat recovery, cooling and fan type. HVAC loads a set of settings into
 * HvacView().HvacSettingsSubEdit, writes some clicks straight into it, and hands its entries to
 * StoreHvacDialog on Ok; the airflow windows read the same settings at the index HvacUserDay().
 * Each window enters itself in WindowRegistry under its object name, is found again by that name
 * instead of being built twice, and deletes itself on close. Captions are written in Swedish and
 * double as keys into one translation table. Windows built elsewhere are reached through
 * hvacWindowLinks().
 */
#include "gui/dialogs/hvac/hvac_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "app/main_window_rules.h"
#include "calc/air_flow_units.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/hvac_system_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/hvac_view_input.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

QString HvacText(Integer n) { return QString::fromStdString(popt().Language().Strings(n)); }
// The captions hold letters such as å, ä and ö, so the literals must be decoded as UTF-8. The
// Latin-1 conversion used for object names is enough only because those names are plain ASCII.
QString HvacUtf8(const char* text) { return QString::fromUtf8(text); }
QString HvacQs(const std::string& text) { return QString::fromStdString(text); }

// Gives null both when no window is registered under the name and when the registered one is not a
// W, because qobject_cast checks the real class. The name has to be the object name that the
// window's constructor sets.
template <class W>
W* FindHvacWindow(const char* name) {
  return qobject_cast<W*>(WindowRegistry::Instance().Find(QString::fromLatin1(name)));
}

// Works for a new window and for one that is already open: show() changes nothing on a visible
// window, while raise() and activateWindow() bring it to the front. The window is handed back so
// that a caller can go on filling it.
template <class W>
W* HvacPresent(W* window) {
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

// Text number 0 means that there is no name for the chosen system; the label then keeps the text
// it had.
void HvacSetSystemName(QLabel* label) {
  const Integer text = HvacSystemNameText(EditedSystemChoice());
  if (text != 0) label->setText(HvacText(text));
}

// An index of 0 or more marks a box as a member of a numbered group that shares one name, such as
// "invalue" 3 and 5. The default of -1 is for a box that stands alone.
QLineEdit* HvacBox(QWidget* parent, const char* name, const char* text, int index = -1) {
  auto* box = NamedControl(new QLineEdit(HvacUtf8(text), parent), name, index);
  box->setMaximumWidth(90);
  return box;
}

// The list comes back empty. A window that selects a unit has to call HvacFillFlowUnits first,
// since setCurrentIndex can't select an item that isn't there.
QComboBox* HvacFlowUnitList(QWidget* parent, const char* name) {
  auto* list = NamedControl(new QComboBox(parent), name);
  return list;
}

// Adds twelve items, units 0 to 11, in order, so that the position in the list is the unit number
// itself: a stored unit of 3 selects the fourth item with no conversion. Keep the order and leave
// no unit out. The list is emptied first, so a second call adds no duplicates.
void HvacFillFlowUnits(QComboBox* list) {
  list->clear();
  for (Integer i = 0; i <= 11; ++i) list->addItem(HvacQs(AirFlowUnitLabel(i)));
}

// The captions of the ventilation windows, by language.
constexpr CaptionPair kHvacEnglish[] = {
    {"Olika drift dag och natt", "Different operation by day and night"},
    {"Samma driftparametrar hela dygnet", "The same operating values all day"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Dag börjar", "Day begins"},
    {"Natt börjar", "Night begins"},
    {"Luftflöde", "Airflow"},
    {"Inblåsningstemperatur", "Supply-air temperature"},
    {"Värmeåtervinning", "Heat recovery"},
    {"Kyla", "Cooling"},
    {"Frikyla", "Free cooling"},
    {"Aktiv nattkyla", "Active night cooling"},
    {"Förluster", "Losses"},
    {"Systemets elbehov", "The system's electricity"},
    {"Typ av fläktsystem", "Type of fan system"},
    {"En hastighets fläkt", "Single-speed fan"},
    {"Två hastighets fläkt", "Two-speed fan"},
    {"Steglöst variabel", "Variable speed"},
    {"Ok", "OK"},
    {"Avbryt", "Cancel"},
    {"Qn7 väljer flöde", "QN7 chooses the flow"},
    {"Fullflöde ", "Full flow"},
    {"Flöde på lågfart", "Flow at low speed"},
    {"Brytpunkt för flödesändring", "Break point of the flow change"},
    {"°C (ute)", "°C (outdoors)"},
    {"HygienVentilation", "Hygiene ventilation"},
    {"Endast minflöde nattid", "Only the lowest flow at night"},
    {"Styrning av luftflödet", "Control of the airflow"},
    {"Vissa av värdena kan bara ändras i dagmenyn", "Some values can only be changed in the day window"},
    {"Hela dygnet", "All day"},
    {"Dagtid", "Daytime"},
    {"Nattid", "Night-time"},
    {"Utetemp [°C] ", "Outdoor temp. [°C]"},
    {"Tilluftstemp", "Supply-air temp."},
    {"Utetemp", "Outdoor temp."},
    {"Behovstyrd temperatur", "Demand-controlled temperature"},
    {"Avancerad", "Advanced"},
    {"Verkningsgrad värmeåtervinning", "Heat-recovery efficiency"},
    {"Statisk", "Constant"},
    {"Varierande med utetemperaturen", "Varying with the outdoor temperature"},
    {"Kör alltid värmeåtervinning fullt", "Always run the heat recovery at full"},
    {"Ingen värme efter värmeåtervinning", "No heating after the heat recovery"},
    {"Lägsta tillåtna avluftstemperatur", "Lowest permitted exhaust-air temperature"},
    {"Minskning av verkningsgrad när temperatur på avluft vid lägre utetemp",
     "Lower efficiency at the exhaust-air temperature of low outdoor temperatures"},
    {"När denna ruta är vald simuleras ett fall då det inte finns någon tillgänglig värme efter återvinningen. "
     "Detta är vanligt i många bostadshus.",
     "With this box ticked, the run assumes that no heating is available after the heat recovery. This is "
     "common in many dwellings."},
    {"När denna ruta är vald styrs inte verkningsgraden ned när den är för stor. Detta kan göras med t.ex. en "
     "förbigång av värmeväxlaren.",
     "With this box ticked, the efficiency is not turned down when it is too high. This can be done with, for "
     "example, a bypass of the heat exchanger."}};

// Makes both buttons as children of the parent and hands them out through the references; the
// caller connects them. The row has no parent yet: the caller's addLayout takes it over. The
// leading stretch pushes the buttons to the right edge.
QHBoxLayout* HvacOkCancelRow(QPushButton*& ok, QPushButton*& cancel, QWidget* parent, const char* okName = "Ok",
                         const char* okCaption = "Ok", const char* cancelName = "Cancel",
                         const char* cancelCaption = "Avbryt") {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok = MakeButton(parent, okName, okCaption);
  cancel = MakeButton(parent, cancelName, cancelCaption);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

// Runs a handler for a Qt signal and reports whatever it throws, because an exception must not
// travel out through Qt's event loop. The handler is called before this returns, so a reference to
// a temporary lambda is enough.
void HvacGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// A long note wraps; a grid does not ask a label its height for the width it gets, so the note
// keeps the height of its lines at its narrowest.
void HvacWrapNote(QLabel* label) {
  label->setWordWrap(true);
  // The height below is measured from the label's text, so the text must be in its final language
  // before that. A translation of another length put in afterwards could need more lines than were
  // reserved.
  label->setText(CaptionFromPairs(label->text().toUtf8().constData(), kHvacEnglish));
  const QFontMetrics metrics(label->font());
  // Seventy average characters wide: with an average of 7 pixels the note gets at least 490
  // pixels. The wrapped text is measured at just this width, and a wider label needs no more
  // lines, so the reserved height is enough there too. The rectangle's height of 0 sets no limit,
  // since boundingRect grows as far as the text needs. Four pixels are added as slack.
  const int width = metrics.averageCharWidth() * 70;
  label->setMinimumWidth(width);
  label->setMinimumHeight(metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, label->text()).height() + 4);
}

// For buttons whose window has no link installed: the button stays visible but closed, and its
// tooltip carries the program's text for it.
void HvacDisable(QPushButton* button) {
  button->setEnabled(false);
  button->setToolTip(HvacText(kMenuNotAvailableText));
}

}  // namespace

// ---- HVAC -------------------------------------------------------------------------------------

HVAC::HVAC(QWidget* parent) : QDialog(parent) {
  // This name is what Loaded() searches for. Change it here and there together, or each call to
  // ShowModeless would build another window.
  setObjectName("HVAC");
  setWindowTitle("HVAC");
  // Closing destroys the window, so a pointer to it must not be kept past that. The next opening
  // builds a new one and reads the settings again.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* top = new QVBoxLayout(this);
  sysnamn = MakeLabel(this, "sysnamn", "SYSTEM");
  Desc = MakeLabel(this, "Desc", "SYSTEM");
  top->addWidget(sysnamn);
  top->addWidget(Desc);

  auto* fans = new QGroupBox(this);
  auto* fanRow = new QVBoxLayout(fans);
  const char* fanCaptions[3] = {"En hastighets fläkt", "Två hastighets fläkt", "Steglöst variabel"};
  // The three options share the group box as parent, which makes them exclude each other without a
  // button group. Their position is the stored fan type: 0 single speed, 1 two speeds, 2 variable.
  for (int i = 0; i < 3; ++i) {
    Fantype[i] = NamedControl(new QRadioButton(HvacUtf8(fanCaptions[i]), fans), "Fantype", i);
    fanRow->addWidget(Fantype[i]);
    // clicked comes only from the user, not from setChecked, so showing the stored type in
    // Form_Load does not write it back.
    connect(Fantype[i], &QRadioButton::clicked, this, [this] { HvacGuarded([this] { Fantype_Click(); }); });
  }
  top->addWidget(fans);

  TwoPart = NamedControl(new QCheckBox(HvacUtf8("Olika drift dag och natt"), this), "TwoPart");
  top->addWidget(TwoPart);

  // The whole-day panel and the day/night part share one place; one of them shows.
  auto* periods = new QWidget(this);
  auto* periodsLayout = new QGridLayout(periods);
  periodsLayout->setContentsMargins(0, 0, 0, 0);
  DayAndNight = NamedControl(new QWidget(periods), "DayAndNight");
  DayAndNight->setProperty("Kind", "PictureBox");
  auto* whole = new QVBoxLayout(DayAndNight);
  whole->addWidget(MakeLabel(DayAndNight, "Label5", "Samma driftparametrar hela dygnet"));
  DayNightPart = new QWidget(periods);
  DayNightPart->setObjectName("DayNightPart");
  auto* split = new QGridLayout(DayNightPart);
  split->setContentsMargins(0, 0, 0, 0);
  split->addWidget(MakeLabel(DayNightPart, "Label1", "Dag"), 0, 1);
  split->addWidget(MakeLabel(DayNightPart, "Label2", "Natt"), 0, 2);
  auto* dayStart = new QHBoxLayout;
  dayStart->addWidget(MakeLabel(DayNightPart, "Label3", "Dag börjar"));
  Hour1 = HvacBox(DayNightPart, "Hour1", "08");
  Minute1 = HvacBox(DayNightPart, "Minute1", "00");
  dayStart->addWidget(Hour1);
  dayStart->addWidget(Minute1);
  auto* nightStart = new QHBoxLayout;
  nightStart->addWidget(MakeLabel(DayNightPart, "Label4", "Natt börjar"));
  Hour2 = HvacBox(DayNightPart, "Hour2", "18");
  Minute2 = HvacBox(DayNightPart, "Minute2", "00");
  nightStart->addWidget(Hour2);
  nightStart->addWidget(Minute2);
  split->addLayout(dayStart, 1, 1);
  split->addLayout(nightStart, 1, 2);
  // Index 0 is the whole day, 1 the day and 2 the night. Button pair 0 therefore goes on the
  // whole-day panel and pairs 1 and 2 on the split one, where the index is also the grid column
  // under "Dag" and "Natt". The same index is passed to the click handlers, which choose the
  // period by it.
  for (int i = 0; i < 3; ++i) {
    QWidget* host = i == 0 ? DayAndNight : DayNightPart;
    Flow[i] = MakeButton(host, "Flow", "Luftflöde", i);
    Command1[i] = MakeButton(host, "Command1", "Inblåsningstemperatur", i);
    connect(Flow[i], &QPushButton::clicked, this, [this, i] { HvacGuarded([this, i] { Flow_Click(i); }); });
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { HvacGuarded([this, i] { Command1_Click(i); }); });
  }
  whole->addWidget(Flow[0]);
  whole->addWidget(Command1[0]);
  for (int i = 1; i < 3; ++i) {
    split->addWidget(Flow[i], 2, i);
    split->addWidget(Command1[i], 3, i);
  }
  // Both panels lie in the same grid cell and would cover each other if both were visible.
  // Form_Load and TwoPart_Click keep exactly one of them shown, so a change to one panel's
  // visibility has to change the other's too.
  periodsLayout->addWidget(DayAndNight, 0, 0);
  periodsLayout->addWidget(DayNightPart, 0, 0);
  top->addWidget(periods);

  auto* subs = new QGridLayout;
  Exchanger = MakeButton(this, "Exchanger", "Värmeåtervinning");
  Command3 = MakeButton(this, "Command3", "Kyla");
  Command2 = MakeButton(this, "Command2", "Frikyla");
  Command4 = MakeButton(this, "Command4", "Aktiv nattkyla");
  Command5 = MakeButton(this, "Command5", "Förluster");
  Command6 = MakeButton(this, "Command6", "Systemets elbehov");
  FanTypeC = MakeButton(this, "FanTypeC", "Typ av fläktsystem");
  QPushButton* order[7] = {Exchanger, Command3, Command2, Command4, Command5, Command6, FanTypeC};
  // Fills two columns row by row: Command6, at position 5, lands in row 2, column 1, and the
  // seventh button stands alone in row 3. A new button needs the array size and the loop limit
  // raised together.
  for (int i = 0; i < 7; ++i) subs->addWidget(order[i], i / 2, i % 2);
  top->addLayout(subs);
  top->addLayout(HvacOkCancelRow(Ok, Cancel, this));

  connect(TwoPart, &QCheckBox::clicked, this, [this] { HvacGuarded([this] { TwoPart_Click(); }); });
  connect(Exchanger, &QPushButton::clicked, this, [] { HvacPresent(HVAC_HeatExchange::LoadedOrNew()); });
  connect(Command3, &QPushButton::clicked, this, [] { HvacPresent(HVAC_PlainWindow::LoadedOrNew("HVAC_Cooling", "Kyla")); });
  connect(Command2, &QPushButton::clicked, this,
          [] { HvacPresent(HVAC_PlainWindow::LoadedOrNew("HVAC_FreeCooling", "Frikyla")); });
  connect(FanTypeC, &QPushButton::clicked, this, [] { HvacPresent(HVAC_FanType::LoadedOrNew()); });
  // The link is looked up at the click, not when the window is built, and it is tested because
  // calling an empty std::function would throw. Command4 and Command6 work the same way.
  connect(Command5, &QPushButton::clicked, this, [] {
    if (hvacWindowLinks().ShowVentilationLosses) hvacWindowLinks().ShowVentilationLosses();
  });
  connect(Command4, &QPushButton::clicked, this, [] {
    if (hvacWindowLinks().ShowHVAC_NightCooling) hvacWindowLinks().ShowHVAC_NightCooling();
  });
  connect(Command6, &QPushButton::clicked, this, [] {
    if (hvacWindowLinks().ShowHVAC_SFP) hvacWindowLinks().ShowHVAC_SFP();
  });
  connect(Ok, &QPushButton::clicked, this, [this] { HvacGuarded([this] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);

  // Whether these buttons are open is decided once, while the window is built. A link installed
  // later takes effect at the next opening of the window, so links should be in place before that.
  if (!hvacWindowLinks().ShowHVAC_NightCooling) HvacDisable(Command4);
  if (!hvacWindowLinks().ShowHVAC_SFP) HvacDisable(Command6);
  if (!hvacWindowLinks().ShowVentilationLosses) HvacDisable(Command5);

  RegisterWindow(this);
  Form_Load();
}

// Takes the window out of the registry, so that a later search by name cannot return a destroyed
// window. The other windows here do the same in their destructors.
HVAC::~HVAC() { WindowRegistry::Instance().Unregister(this); }

// Null when the dialog is not open. Callers use that to tell whether its controls can be asked, as
// TwoSpeed() does.
HVAC* HVAC::Loaded() { return FindHvacWindow<HVAC>("HVAC"); }

// A new window gets the main window as parent, which therefore destroys it at the latest with
// itself. An open one is only brought forward; what the user has entered in it stays.
HVAC* HVAC::ShowModeless() {
  HVAC* window = Loaded();
  if (window == nullptr) window = new HVAC(MainWindow());
  return HvacPresent(window);
}

// Calls LoadHvacDialogCopy before the first read of HvacSettingsSubEdit, then shows the entry for
// HvacUserDay(). Only the constructor calls it here, so an open dialog is not reset when it is
// brought forward again.
void HVAC::Form_Load() {
  LoadHvacDialogCopy();
  const QN7_2012_HVAC& s = HvacView().HvacSettingsSubEdit.at(HvacUserDay());
  const Integer system = EditedSystemChoice();
  // A stored type outside 0 to 2 would index past the three buttons, so it is skipped and no
  // option is ticked.
  if (s.Fantype >= 0 && s.Fantype <= 2) Fantype[static_cast<std::size_t>(s.Fantype)]->setChecked(true);
  // Some systems do not permit every fan type; the single-speed option stays open for all of them.
  // Closing an option does not untick it, so the stored type remains visible even where the user
  // could no longer choose it.
  Fantype[1]->setEnabled(TwoSpeedFanAllowed(system));
  Fantype[2]->setEnabled(VariableSpeedFanAllowed(system));
  Hour1->setText(QString::number(s.StartTimeHour1));
  Minute1->setText(QString::number(s.StartTimeMinute1));
  Hour2->setText(QString::number(s.StartTimeHour2));
  Minute2->setText(QString::number(s.StartTimeMinute2));
  TwoPart->setChecked(s.DiffDayAndNight != 0);
  DayAndNight->setVisible(!TwoPart->isChecked());
  DayNightPart->setVisible(TwoPart->isChecked());
  HvacSetSystemName(sysnamn);
  ShowCaptionsInEnglish(this, kHvacEnglish);
}

// Writes the choice into the edited settings at once, without waiting for Ok, and swaps the two
// panels. ok_Click reads the checkbox again for the entries it stores.
void HVAC::TwoPart_Click() {
  HvacView().HvacSettingsSubEdit.at(HvacUserDay()).DiffDayAndNight = TwoPart->isChecked() ? 1 : 0;
  DayAndNight->setVisible(!TwoPart->isChecked());
  DayNightPart->setVisible(TwoPart->isChecked());
}

// The options exclude each other, so at most one pass of the loop writes. The new type goes into
// the edited settings immediately, so the airflow window can follow it while this dialog is still
// open.
void HVAC::Fantype_Click() {
  for (int i = 0; i < 3; ++i)
    if (Fantype[i]->isChecked()) HvacView().HvacSettingsSubEdit.at(HvacUserDay()).Fantype = static_cast<Integer>(i);
}

// FromButton must be set before the window is presented, because Form_Activate chooses day or
// night by it, and presenting may already trigger that. The direct call at the end is needed for a
// window that is already active: it gets no activation change and would go on showing the previous
// period.
void HVAC::Flow_Click(int index) {
  HVAC_AirFlow* flow = HVAC_AirFlow::LoadedOrNew();
  flow->FromButton = static_cast<Integer>(index);
  flow->DayPeriod->clear();
  HvacPresent(flow);
  flow->Form_Activate();
}

// The period caption follows the button: index 0, the whole day, leaves it empty, 1 gives "Dagtid"
// and 2 "Nattid", translated here because the window's own caption pass ran when it was built. A
// window that is already open is reused, so both labels are set on each click.
void HVAC::Command1_Click(int index) {
  HVAC_AirTemp* temp = HVAC_AirTemp::LoadedOrNew();
  temp->TimePeriod->setText(index == 0 ? QString() : CaptionFromPairs(index == 1 ? "Dagtid" : "Nattid", kHvacEnglish));
  temp->DayPeriod->clear();
  HvacPresent(temp);
}

// Gathers the controls into one set of entries and leaves the times as typed text for
// StoreHvacDialog. With no fan type ticked, checkedFantype keeps its default. close() comes last:
// if storing throws, HvacGuarded reports the error and the dialog stays open with the user's
// entries.
void HVAC::ok_Click() {
  HvacDialogEntries entries;
  entries.differentDayAndNight = TwoPart->isChecked();
  for (int i = 0; i < 3; ++i)
    if (Fantype[i]->isChecked()) entries.checkedFantype = static_cast<Integer>(i);
  entries.hour1 = Hour1->text().toStdString();
  entries.minute1 = Minute1->text().toStdString();
  entries.hour2 = Hour2->text().toStdString();
  entries.minute2 = Minute2->text().toStdString();
  StoreHvacDialog(entries, HvacUserDay());
  close();
}

// ---- HVAC_AirFlow -----------------------------------------------------------------------------

HVAC_AirFlow::HVAC_AirFlow(QWidget* parent) : QDialog(parent) {
  setObjectName("HVAC_AirFlow");
  setWindowTitle(HvacUtf8("Luftflöde"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* top = new QVBoxLayout(this);
  sysnamn = MakeLabel(this, "sysnamn", "SYSTEM");
  DayPeriod = MakeLabel(this, "DayPeriod", "SYSTEM");
  TimePeriod = MakeLabel(this, "TimePeriod", "SYSTEM");
  top->addWidget(sysnamn);
  top->addWidget(DayPeriod);
  top->addWidget(TimePeriod);
  Auto_flow = NamedControl(new QCheckBox(HvacUtf8("Qn7 väljer flöde"), this), "Auto_flow");
  top->addWidget(Auto_flow);

  auto* grid = new QGridLayout;
  // The number given is the help topic that hlp_Click receives, not the position in hlp. Topics 6
  // to 9 sit at positions 0 to 3, so topic 7, for the full flow, is hlp[1].
  const auto help = [this](int index) {
    auto* button = MakeButton(this, "hlp", "?", index);
    button->setMaximumWidth(30);
    connect(button, &QPushButton::clicked, this, [this, index] { HvacGuarded([this, index] { hlp_Click(index); }); });
    return button;
  };
  MaxFlowLabel = MakeLabel(this, "MaxFlowLabel", "Fullflöde ");
  MaxFlow = HvacBox(this, "MaxFlow", "-");
  SelSortMaxFlow = HvacFlowUnitList(this, "SelSortMaxFlow");
  hlp[1] = help(7);
  MinFlowLabel = MakeLabel(this, "MinFlowLabel", "Flöde på lågfart");
  MinFlow = HvacBox(this, "MinFlow", "-");
  SelSortMinFlow = HvacFlowUnitList(this, "SelSortMinFlow");
  hlp[0] = help(6);
  MinFlowBreakPointLabel = MakeLabel(this, "MinFlowBreakPointLabel", "Brytpunkt för flödesändring");
  MinFlowBreakPoint = HvacBox(this, "MinFlowBreakPoint", "-");
  MinFlowBreakPointSort = MakeLabel(this, "MinFlowBreakPointSort", "°C (ute)");
  hlp[2] = help(8);
  HygFlowLabel = MakeLabel(this, "HygFlowLabel", "HygienVentilation");
  HygFlow = HvacBox(this, "HygFlow", "-");
  SelSortHygFlow = HvacFlowUnitList(this, "SelSortHygFlow");
  hlp[3] = help(9);
  // Each row is label, box, unit and help button. The table copies the pointers, so it has to come
  // after every control in it has been made.
  QWidget* rows[4][4] = {{MaxFlowLabel, MaxFlow, SelSortMaxFlow, hlp[1]},
                         {MinFlowLabel, MinFlow, SelSortMinFlow, hlp[0]},
                         {MinFlowBreakPointLabel, MinFlowBreakPoint, MinFlowBreakPointSort, hlp[2]},
                         {HygFlowLabel, HygFlow, SelSortHygFlow, hlp[3]}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) grid->addWidget(rows[r][c], r, c);
  top->addLayout(grid);

  // These two captions are chosen by language on the spot, so they have no entry in kHvacEnglish.
  // A new caption needs one of the two ways.
  OutdoorTempFlow = NamedControl(new QCheckBox(TextByLanguage("Utetemperaturstyrt luftflöde", "Outdoor-temperature controlled airflow"), this), "OutdoorTempFlow");
  IndoorTempFlow = NamedControl(new QCheckBox(TextByLanguage("Innetemperaturstyrt luftflöde", "Indoor-temperature controlled airflow"), this), "IndoorTempFlow");
  OnlyNightLowFlow = NamedControl(new QCheckBox(HvacUtf8("Endast minflöde nattid"), this), "OnlyNightLowFlow");
  ControlPoints = MakeButton(this, "ControlPoints", "Styrning av luftflödet");
  NightInstuction = MakeLabel(this, "NightInstuction", "Vissa av värdena kan bara ändras i dagmenyn");
  // Hidden from the start, so that they do not flash up before Form_Activate and ShowRows have
  // decided what applies.
  OutdoorTempFlow->hide();
  IndoorTempFlow->hide();
  OnlyNightLowFlow->hide();
  NightInstuction->hide();
  top->addWidget(OutdoorTempFlow);
  top->addWidget(IndoorTempFlow);
  top->addWidget(OnlyNightLowFlow);
  top->addWidget(ControlPoints);
  top->addWidget(NightInstuction);
  top->addLayout(HvacOkCancelRow(Ok, Cancel, this));

  // toggled is used here rather than clicked, so the full-flow row also follows when Form_Activate
  // sets the box from the settings. It fires only when the state really changes.
  connect(Auto_flow, &QCheckBox::toggled, this, [this] { HvacGuarded([this] { Auto_flow_Click(); }); });
  // This also fires when code changes the selection; filling the empty list moves it from -1 to 0.
  // That does no harm during construction, because the handler acts only while Auto_flow is
  // ticked, and it starts unticked.
  connect(SelSortMaxFlow, &QComboBox::currentIndexChanged, this, [this] { HvacGuarded([this] { SelSortMaxFlow_Click(); }); });
  // Shows or hides the button at once, without running ShowRows. For system choice 2 the button is
  // there whether the box is ticked or not.
  connect(OutdoorTempFlow, &QCheckBox::toggled, this, [this] {
    ControlPoints->setVisible(EditedSystemChoice() == 2 || OutdoorTempFlow->isChecked());
  });
  connect(ControlPoints, &QPushButton::clicked, this, [this] { HvacGuarded([this] { ControlPoints_Click(); }); });
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);

  RegisterWindow(this);
  HvacFillFlowUnits(SelSortMaxFlow);
  HvacFillFlowUnits(SelSortMinFlow);
  HvacFillFlowUnits(SelSortHygFlow);
  HvacSetSystemName(sysnamn);
}

HVAC_AirFlow::~HVAC_AirFlow() { WindowRegistry::Instance().Unregister(this); }

// Returns the window without showing it. The caller can therefore set the period or other values
// first and then call HvacPresent.
HVAC_AirFlow* HVAC_AirFlow::LoadedOrNew() {
  HVAC_AirFlow* window = FindHvacWindow<HVAC_AirFlow>("HVAC_AirFlow");
  return window != nullptr ? window : new HVAC_AirFlow(MainWindow());
}

void HVAC_AirFlow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Qt sends this event both when the window gains and when it loses activation; isActiveWindow()
  // lets only the gain through. The values are thus read again when the user comes back, for
  // example after changing the fan type in the HVAC dialog.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) HvacGuarded([this] { Form_Activate(); });
}

bool HVAC_AirFlow::TwoSpeed() const {
  // The ventilation system dialog's choice counts before it is stored.
  if (const HVAC* hvac = HVAC::Loaded()) return hvac->Fantype[1]->isChecked();
  // With the HVAC dialog closed, the edited settings decide. Type 1 is the two-speed fan, the same
  // number as the option's position in Fantype.
  return HvacView().HvacSettingsSubEdit.at(HvacUserDay()).Fantype == 1;
}

// Shows the edited settings for the period in FromButton, and can run again at each activation.
// Each run writes the boxes anew from the settings, so text typed into a box lasts only if it has
// reached the settings first. ShowRows must come after the checkboxes are set, since it asks
// OutdoorTempFlow.
void HVAC_AirFlow::Form_Activate() {
  const QN7_2012_HVAC& s = HvacView().HvacSettingsSubEdit.at(HvacUserDay());
  const bool night = AirFlowShowsNight(FromButton);
  TimePeriod->setText(CaptionFromPairs(AirFlowPeriodCaption(FromButton).c_str(), kHvacEnglish));
  NightInstuction->setVisible(night);
  MaxFlow->setText(HvacQs(CStr(s.MaxFlow1)));
  MinFlow->setText(HvacQs(CStr(s.MinFlow1)));
  MinFlowBreakPoint->setText(HvacQs(CStr(s.MinFlowBreakPoint1)));
  // The hygiene flow has a night value of its own, unlike the three values above, which are the
  // day's in both periods. That is why HygFlow and its unit list are absent from the controls
  // closed at night.
  HygFlow->setText(HvacQs(CStr(night ? s.HygFlow2 : s.HygFlow1)));
  // The day values seen from the night are shown, not edited; the day opens them again.
  for (QWidget* w : {static_cast<QWidget*>(MaxFlow), static_cast<QWidget*>(MinFlow),
                     static_cast<QWidget*>(MinFlowBreakPoint), static_cast<QWidget*>(SelSortMaxFlow),
                     static_cast<QWidget*>(SelSortMinFlow), static_cast<QWidget*>(Auto_flow),
                     static_cast<QWidget*>(OutdoorTempFlow), static_cast<QWidget*>(IndoorTempFlow)})
    w->setEnabled(!night);
  SelSortMaxFlow->setCurrentIndex(night ? s.SelSortMaxFlow2 : s.SelSortMaxFlow1);
  SelSortMinFlow->setCurrentIndex(night ? s.SelSortMinFlow2 : s.SelSortMinFlow1);
  SelSortHygFlow->setCurrentIndex(night ? s.SelSortHygFlow2 : s.SelSortHygFlow1);
  Auto_flow->setChecked(s.Auto_flow1 != 0);
  OutdoorTempFlow->setChecked(s.OutdoorTempFlow1 != 0);
  IndoorTempFlow->setChecked(s.IndoorTempFlow1 != 0);
  // By day the box is always unticked, whatever is stored, because the setting belongs to the
  // night only.
  OnlyNightLowFlow->setChecked(night && s.OnlyNightLowFlow2 != 0);
  ShowRows();
  ShowCaptionsInEnglish(this, kHvacEnglish);
}

// AirFlowVisibleRows holds the rules for what applies to a system, fan and period; this method
// only carries out the answer. A row is shown or hidden with its label, unit and help button, and
// the low-speed flow takes its break point with it. A new control in a row must be added to that
// row's list, or it stays behind when the row is hidden.
void HVAC_AirFlow::ShowRows() {
  const Integer system = EditedSystemChoice();
  const AirFlowRows rows = AirFlowVisibleRows(system, TwoSpeed(), OutdoorTempFlow->isChecked(),
                                              AirFlowShowsNight(FromButton));
  OutdoorTempFlow->setVisible(rows.outdoorTempFlow);
  for (QWidget* w : {static_cast<QWidget*>(Auto_flow), static_cast<QWidget*>(MaxFlowLabel),
                     static_cast<QWidget*>(MaxFlow), static_cast<QWidget*>(SelSortMaxFlow), static_cast<QWidget*>(hlp[1])})
    w->setVisible(rows.fullFlow);
  for (QWidget* w : {static_cast<QWidget*>(MinFlowLabel), static_cast<QWidget*>(MinFlow),
                     static_cast<QWidget*>(SelSortMinFlow), static_cast<QWidget*>(hlp[0]),
                     static_cast<QWidget*>(MinFlowBreakPointLabel), static_cast<QWidget*>(MinFlowBreakPoint),
                     static_cast<QWidget*>(MinFlowBreakPointSort), static_cast<QWidget*>(hlp[2])})
    w->setVisible(rows.lowSpeedFlow);
  for (QWidget* w : {static_cast<QWidget*>(HygFlow), static_cast<QWidget*>(HygFlowLabel),
                     static_cast<QWidget*>(SelSortHygFlow), static_cast<QWidget*>(hlp[3])})
    w->setVisible(rows.hygienicFlow);
  ControlPoints->setVisible(rows.controlPoints);
  OnlyNightLowFlow->setVisible(rows.onlyNightLowFlow);
}

// When ticked, closes the full-flow box and fills it with a computed value; when unticked,
// restores the caption and the flow from the settings, so the computed number is dropped. The unit
// list is left open while ticked, since choosing another unit computes the flow again.
void HVAC_AirFlow::Auto_flow_Click() {
  if (Auto_flow->isChecked()) {
    MaxFlowLabel->setText(QStringLiteral("med aktuella data"));
    MaxFlow->setEnabled(false);
    QWidget* climate = WindowRegistry::Instance().Find(QStringLiteral("KlimateControl"));
    // The computation can read the controls of the open "KlimateControl" window through this
    // adapter. The optional keeps the adapter alive until the call is over and stays empty when
    // that window is not open, in which case a null pointer is passed.
    std::optional<QtFormAccess> form;
    if (climate != nullptr) form.emplace(climate);
    MaxFlow->setText(HvacQs(AutomaticFullFlowText(static_cast<Integer>(SelSortMaxFlow->currentIndex()),
                                              MaxFlow->text().toStdString(), form ? &*form : nullptr)));
  } else {
    MaxFlowLabel->setText(HvacText(3257));
    // Seen from the night the day's full flow stays closed.
    const bool day = !AirFlowShowsNight(FromButton);
    SelSortMaxFlow->setEnabled(day);
    MaxFlow->setEnabled(day);
    MaxFlow->setText(HvacQs(CStr(HvacView().HvacSettingsSubEdit.at(HvacUserDay()).MaxFlow1)));
  }
}

// A computed flow has to be worked out again for the new unit. A typed flow is left alone: the
// number in the box does not change with the unit.
void HVAC_AirFlow::SelSortMaxFlow_Click() {
  if (Auto_flow->isChecked()) Auto_flow_Click();
}

// Opens the control window and copies into it what this window shows now, including a flow that
// has been typed but not stored. The two temperatures come from the settings: ControlPoints1_1
// goes with the high flow and ControlPoints1_2 with the low. An open control window is reused and
// its boxes are overwritten.
void HVAC_AirFlow::ControlPoints_Click() {
  HVAC_AirFlow_Control* control = HvacPresent(HVAC_AirFlow_Control::LoadedOrNew());
  const QN7_2012_HVAC& s = HvacView().HvacSettingsSubEdit.at(HvacUserDay());
  control->sysnamn->setText(sysnamn->text());
  control->DayPeriod->setText(DayPeriod->text());
  control->TimePeriod->setText(TimePeriod->text());
  control->HighFlow->setText(MaxFlow->text());
  control->LowFlow->setText(HygFlow->text());
  control->HighTemp->setText(HvacQs(CStr(s.ControlPoints1_1)));
  control->LowTemp->setText(HvacQs(CStr(s.ControlPoints1_2)));
  // Both lists are filled by HvacFillFlowUnits, so the same position means the same unit in each.
  control->SelSortFlow->setCurrentIndex(SelSortMaxFlow->currentIndex());
}

// Help can differ by system, so the edited system is passed along with the topic. A text number of
// 0 means there is no help for the pair, and nothing opens.
void HVAC_AirFlow::hlp_Click(int index) {
  const Integer text = AirFlowHelpText(static_cast<Integer>(index), EditedSystemChoice());
  if (text != 0) ShowInfobox(popt().Language().Strings(text));
}

// ---- HVAC_AirFlow_Control ---------------------------------------------------------------------

HVAC_AirFlow_Control::HVAC_AirFlow_Control(QWidget* parent) : QDialog(parent) {
  setObjectName("HVAC_AirFlow_Control");
  setWindowTitle(HvacUtf8("Styrning av luftflödet"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* top = new QVBoxLayout(this);
  sysnamn = MakeLabel(this, "sysnamn", "SYSTEM");
  DayPeriod = MakeLabel(this, "DayPeriod", "SYSTEM");
  TimePeriod = MakeLabel(this, "TimePeriod", "SYSTEM");
  top->addWidget(sysnamn);
  top->addWidget(DayPeriod);
  top->addWidget(TimePeriod);
  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel(this, "Label1", "Luftflöde"), 0, 0);
  // Each column is one control point: the high flow stands above its outdoor temperature in column
  // 1 and the low flow above its own in column 2. The one unit list serves both flows.
  HighFlow = HvacBox(this, "HighFlow", "0");
  LowFlow = HvacBox(this, "LowFlow", "0");
  SelSortFlow = HvacFlowUnitList(this, "SelSortFlow");
  grid->addWidget(HighFlow, 0, 1);
  grid->addWidget(LowFlow, 0, 2);
  grid->addWidget(SelSortFlow, 0, 3);
  grid->addWidget(MakeLabel(this, "Label2", "Utetemp [°C] "), 1, 0);
  LowTemp = HvacBox(this, "LowTemp", "0");
  HighTemp = HvacBox(this, "HighTemp", "0");
  grid->addWidget(HighTemp, 1, 1);
  grid->addWidget(LowTemp, 1, 2);
  top->addLayout(grid);
  top->addLayout(HvacOkCancelRow(Ok, Cancel, this));
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  // Filled while the window is built, because ControlPoints_Click selects a unit as soon as it has
  // the window.
  HvacFillFlowUnits(SelSortFlow);
  ShowCaptionsInEnglish(this, kHvacEnglish);
}

HVAC_AirFlow_Control::~HVAC_AirFlow_Control() { WindowRegistry::Instance().Unregister(this); }

HVAC_AirFlow_Control* HVAC_AirFlow_Control::LoadedOrNew() {
  auto* window = FindHvacWindow<HVAC_AirFlow_Control>("HVAC_AirFlow_Control");
  return window != nullptr ? window : new HVAC_AirFlow_Control(MainWindow());
}

// ---- The sub-dialogs --------------------------------------------------------------------------

HVAC_AirTemp::HVAC_AirTemp(QWidget* parent) : QDialog(parent) {
  setObjectName("HVAC_AirTemp");
  setWindowTitle(HvacUtf8("Inblåsningstemperatur"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* top = new QVBoxLayout(this);
  sysnamn = MakeLabel(this, "sysnamn", "SYSTEM");
  DayPeriod = MakeLabel(this, "DayPeriod", "SYSTEM");
  TimePeriod = MakeLabel(this, "TimePeriod", "SYSTEM");
  top->addWidget(sysnamn);
  top->addWidget(DayPeriod);
  top->addWidget(TimePeriod);
  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel(this, "Label1", "Tilluftstemp"), 0, 0);
  grid->addWidget(MakeLabel(this, "Label2", "[°C] "), 0, 1);
  // The box numbers have gaps: 0, 1, 3 and 5 are made here, but not 2 or 4, so a loop over the
  // numbers must not expect a box behind each. Boxes 3 and 5 stand on the left under the
  // supply-air heading, 0 and 1 along the bottom under the outdoor one.
  invalue[3] = HvacBox(this, "invalue", "0", 3);
  invalue[5] = HvacBox(this, "invalue", "0", 5);
  grid->addWidget(invalue[3], 1, 0);
  grid->addWidget(invalue[5], 2, 0);
  grid->addWidget(MakeLabel(this, "Label3", "Utetemp"), 3, 2);
  grid->addWidget(MakeLabel(this, "Label4", "[°C] "), 3, 3);
  invalue[0] = HvacBox(this, "invalue", "0", 0);
  invalue[1] = HvacBox(this, "invalue", "0", 1);
  grid->addWidget(invalue[0], 4, 1);
  grid->addWidget(invalue[1], 4, 2);
  top->addLayout(grid);
  DiffrentInAirTemp = NamedControl(new QCheckBox(HvacUtf8("Behovstyrd temperatur"), this), "DiffrentInAirTemp");
  top->addWidget(DiffrentInAirTemp);
  top->addLayout(HvacOkCancelRow(Ok, Cancel, this));
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  ShowCaptionsInEnglish(this, kHvacEnglish);
}

HVAC_AirTemp::~HVAC_AirTemp() { WindowRegistry::Instance().Unregister(this); }

HVAC_AirTemp* HVAC_AirTemp::LoadedOrNew() {
  auto* window = FindHvacWindow<HVAC_AirTemp>("HVAC_AirTemp");
  return window != nullptr ? window : new HVAC_AirTemp(MainWindow());
}

HVAC_FanType::HVAC_FanType(QWidget* parent) : QDialog(parent) {
  setObjectName("HVAC_FanType");
  setWindowTitle(HvacUtf8("Typ av fläktsystem"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* top = new QVBoxLayout(this);
  DayPeriod = MakeLabel(this, "DayPeriod", "");
  top->addWidget(DayPeriod);
  const char* captions[3] = {"En hastighets fläkt", "Två hastighets fläkt", "Steglöst variabel"};
  // The options have the dialog itself as parent and exclude each other through that. Other radio
  // buttons added directly to this dialog would join the same group.
  for (int i = 0; i < 3; ++i) {
    Fantype[i] = NamedControl(new QRadioButton(HvacUtf8(captions[i]), this), "Fantype", i);
    top->addWidget(Fantype[i]);
  }
  top->addLayout(HvacOkCancelRow(Ok, Cancel, this));
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  ShowCaptionsInEnglish(this, kHvacEnglish);
}

HVAC_FanType::~HVAC_FanType() { WindowRegistry::Instance().Unregister(this); }

HVAC_FanType* HVAC_FanType::LoadedOrNew() {
  auto* window = FindHvacWindow<HVAC_FanType>("HVAC_FanType");
  return window != nullptr ? window : new HVAC_FanType(MainWindow());
}

// One class serves several windows, told apart only by the name, which becomes both object name
// and search key. "HVAC_Cooling" and "HVAC_FreeCooling" can therefore be open side by side, but
// two uses of one name would share a window.
HVAC_PlainWindow::HVAC_PlainWindow(const char* name, const char* caption, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(HvacUtf8(caption));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* top = new QVBoxLayout(this);
  top->addStretch(1);
  top->addLayout(HvacOkCancelRow(Ok, Cancel, this));
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  ShowCaptionsInEnglish(this, kHvacEnglish);
}

HVAC_PlainWindow::~HVAC_PlainWindow() { WindowRegistry::Instance().Unregister(this); }

// The caption counts only when a new window is built; an open window keeps the title it has.
HVAC_PlainWindow* HVAC_PlainWindow::LoadedOrNew(const char* name, const char* caption) {
  auto* window = FindHvacWindow<HVAC_PlainWindow>(name);
  return window != nullptr ? window : new HVAC_PlainWindow(name, caption, MainWindow());
}

HVAC_HeatExchange::HVAC_HeatExchange(QWidget* parent) : QDialog(parent) {
  setObjectName("HVAC_HeatExchange");
  setWindowTitle(HvacUtf8("Värmeåtervinning"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* top = new QVBoxLayout(this);
  sysnamn = MakeLabel(this, "sysnamn", "SYSTEM");
  DayPeriod = MakeLabel(this, "DayPeriod", "SYSTEM");
  top->addWidget(sysnamn);
  top->addWidget(DayPeriod);
  auto* choice = new QHBoxLayout;
  // These two have the dialog as parent, while the VariatingEff pair below belongs to the tab
  // page. Qt groups radio buttons by parent, so the different parents keep a choice in one pair
  // from clearing the other.
  AdvancedVVX[0] = NamedControl(new QRadioButton(QStringLiteral("Normal"), this), "AdvancedVVX", 0);
  AdvancedVVX[1] = NamedControl(new QRadioButton(QStringLiteral("Avancerad"), this), "AdvancedVVX", 1);
  choice->addWidget(AdvancedVVX[0]);
  choice->addWidget(AdvancedVVX[1]);
  choice->addStretch(1);
  top->addLayout(choice);

  AvanceradHR = NamedControl(new QTabWidget(this), "AvanceradHR");
  auto* page = new QWidget(AvanceradHR);
  auto* grid = new QGridLayout(page);
  grid->addWidget(MakeLabel(page, "Label1", "Verkningsgrad värmeåtervinning"), 0, 0);
  VGRAD[0] = HvacBox(page, "VGRAD", "0", 0);
  grid->addWidget(VGRAD[0], 0, 1);
  grid->addWidget(MakeLabel(page, "Label2", "[%]"), 0, 2);
  VariatingEff[0] = NamedControl(new QRadioButton(QStringLiteral("Statisk"), page), "VariatingEff", 0);
  VariatingEff[1] = NamedControl(new QRadioButton(HvacUtf8("Varierande med utetemperaturen"), page), "VariatingEff", 1);
  grid->addWidget(VariatingEff[0], 1, 0);
  grid->addWidget(VariatingEff[1], 1, 1, 1, 3);
  SF = HvacBox(page, "SF", "5");
  EF = HvacBox(page, "EF", "5");
  SelSortMinFlow = HvacFlowUnitList(page, "SelSortMinFlow");
  grid->addWidget(SF, 2, 0);
  grid->addWidget(EF, 2, 1);
  grid->addWidget(SelSortMinFlow, 2, 2);
  FullUse = NamedControl(new QCheckBox(HvacUtf8("Kör alltid värmeåtervinning fullt"), page), "FullUse");
  NoHeat = NamedControl(new QCheckBox(HvacUtf8("Ingen värme efter värmeåtervinning"), page), "NoHeat");
  FiLimit = NamedControl(new QCheckBox(HvacUtf8("Lägsta tillåtna avluftstemperatur"), page), "FiLimit");
  Desi = NamedControl(new QCheckBox(HvacUtf8("Minskning av verkningsgrad när temperatur på avluft vid lägre utetemp"), page),
                      "Desi");
  // The whole joined literal is the key in kHvacEnglish. It may be broken over the lines
  // differently than in the table, but each letter and space must agree, or the note finds no
  // translation.
  auto* noHeatNote = MakeLabel(page, "Label3",
                               "När denna ruta är vald simuleras ett fall då det inte finns någon tillgänglig värme "
                               "efter återvinningen. Detta är vanligt i många bostadshus.");
  auto* fullUseNote = MakeLabel(page, "Label4",
                                "När denna ruta är vald styrs inte verkningsgraden ned när den är för stor. Detta "
                                "kan göras med t.ex. en förbigång av värmeväxlaren.");
  // Both notes are wrapped and translated before they enter the grid, so the grid starts out with
  // their reserved width and height.
  HvacWrapNote(noHeatNote);
  HvacWrapNote(fullUseNote);
  VGRAD[1] = HvacBox(page, "VGRAD", "0", 1);
  VGRAD[2] = HvacBox(page, "VGRAD", "0", 2);
  grid->addWidget(FullUse, 3, 0, 1, 3);
  grid->addWidget(fullUseNote, 4, 0, 1, 3);
  grid->addWidget(NoHeat, 5, 0, 1, 3);
  grid->addWidget(noHeatNote, 6, 0, 1, 3);
  grid->addWidget(FiLimit, 7, 0, 1, 2);
  grid->addWidget(VGRAD[1], 7, 2);
  grid->addWidget(Desi, 8, 0, 1, 2);
  grid->addWidget(VGRAD[2], 8, 2);
  AvanceradHR->addTab(page, HvacUtf8("Värmeåtervinning"));
  // The advanced page stays hidden until the second option is chosen; the handler below then shows
  // it.
  AvanceradHR->hide();
  top->addWidget(AvanceradHR);
  top->addLayout(HvacOkCancelRow(Ok, Cancel, this));

  // A switch between the options fires this twice, once for the option cleared and once for the
  // one set. Both calls ask only the advanced option, so the page's final state does not depend on
  // their order.
  for (QRadioButton* option : AdvancedVVX)
    connect(option, &QRadioButton::toggled, this, [this] { AvanceradHR->setVisible(AdvancedVVX[1]->isChecked()); });
  // Nothing here is stored: both buttons close, as in the sister windows.
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  ShowCaptionsInEnglish(this, kHvacEnglish);
}

HVAC_HeatExchange::~HVAC_HeatExchange() { WindowRegistry::Instance().Unregister(this); }

HVAC_HeatExchange* HVAC_HeatExchange::LoadedOrNew() {
  auto* window = FindHvacWindow<HVAC_HeatExchange>("HVAC_HeatExchange");
  return window != nullptr ? window : new HVAC_HeatExchange(MainWindow());
}

// Lets windows outside this file use the same captions, since the table itself is visible only
// here.
void ShowHvacCaptionsInEnglish(QWidget* window) { ShowCaptionsInEnglish(window, kHvacEnglish); }

// Lets other code open the HVAC dialog through the link without knowing its class. It has to run
// before that code uses the link. The lambda drops the window pointer that ShowModeless returns.
void InstallHvacDialogLinks() {
  hvacWindowLinks().ShowHVAC = [] { HVAC::ShowModeless(); };
}

}  // namespace qn7::gui

#include "moc_hvac_dialog.cpp"
