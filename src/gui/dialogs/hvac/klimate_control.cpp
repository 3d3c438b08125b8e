/*
 * Runs the modeless climate-system dialog, which edits one record per user day and kind of system.
 * Data comes in through Form_Load into records_, SetValues puts one record into the boxes, and
 * FetchValues writes the boxes back. The boxes hold only the record of records_.DISP_WD and
 * shownChoice_, so each change of day or system must fetch the old record before it shows the new
 * one. OK fetches a last time and passes records and losses to ApplyClimateControlSystem; the
 * window closes only when that succeeds. The frame of extra losses lies over the same window and
 * borrows its OK and Cancel buttons.
 */
#include "gui/dialogs/hvac/klimate_control.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "common/app_state.h"
#include "dialogs/hvac/climate_control_apply.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/hvac/extra_losses_panel.h"
#include "gui/dialogs/hvac/fonsteroppningar_form.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/extra_losses.h"
#include "model/input/bl_input.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace klimate_control_layout {

// Serves as object name and as the key by which Loaded finds the open window, so the two cannot
// drift apart.
constexpr char kKlimateControlName[] = "KlimateControl";
constexpr double kWidth = 9945, kHeight = 5820;
// The losses frame leaves the day strip above it uncovered while the losses are given per day.
constexpr double kLossesTopByDay = 960;
constexpr double kInfoLeft = 1440, kInfoTop = 2640, kInfoWidth = 6000, kInfoHeight = 855;
constexpr int kInfoShowMs = 500, kInfoHideMs = 3000;
constexpr Integer kWindowAiringInfoText = 3379;
constexpr Integer kSystemSettingsContextText = 3382;
constexpr Integer kNotAvailableText = 9780;

// The position in this table is the choice number used for SYSTEMVAL, for the records and for
// Bvt_Systemval, so the order must not change.
constexpr const char* kSystemCaptions[6] = {"&Inget Klimathållningssystem", "&CAV System", "&VAV System",
                                            "&System med vattenburen kyla", "&Frånluftssystem", "&Självdrag"};
// The day buttons and HelgVarL have no entry, because they pick their text by language where it is
// set.
constexpr CaptionPair kKlimateControlEnglish[] = {
    {"Klimathållningssystem", "Indoor climate control"},
    {"Vardag/Helgdag uppdelning", "Workdays and holidays apart"},
    {"Inget Klimathållningssystem", "No climate control system"},
    {"CAV System", "CAV system"},
    {"VAV System", "VAV system"},
    {"System med vattenburen kyla", "System with water-borne cooling"},
    {"Frånluftssystem", "Exhaust-air system"},
    {"Självdrag", "Natural draught"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Lägsta tillåtna innetemperatur", "Lowest indoor temperature"},
    {"Kontrollerad kyla", "Controlled cooling"},
    {"Värme", "Heating"},
    {"Högsta tillåtna innetemperatur", "Highest indoor temperature"},
    {"Börvärde kyla", "Cooling set point"},
    {"Ändra Parametrar i systemet", "Change the system's settings"},
    {"Fönstervädring", "Window airing"},
    {"Energiförluster", "Energy losses"},
    {"Avbryt", "Cancel"}};
// Index 0 is the day column and index 1 the night column, for the boxes and for the captions
// Label5 and Label6 above them.
constexpr double kBoxLeft[2] = {6480, 7680};
constexpr double kBoxWidth = 1080, kBoxHeight = 285, kLabelHeight = 255;
constexpr double kRowLabelLeft = 3960, kRowLabelWidth = 2400;

// An exception must not pass out of a slot into Qt's event loop, so it is caught here and
// reported; the dialog then stays open as it is.
template <class F>
void Guarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

QString Text(Integer n) { return QString::fromStdString(popt().Language().Strings(n)); }

// The index does two jobs: it becomes the control's index and it picks the column, so index 1
// lands at 7680 twips.
QLineEdit* PlacedBox(QWidget* parent, const char* name, int index, double top) {
  QLineEdit* box = NamedControl(new QLineEdit(parent), name, index);
  PlaceTwips(box, kBoxLeft[index], top, kBoxWidth, kBoxHeight);
  return box;
}

QLabel* PlacedLabel(QWidget* parent, const char* name, const char* caption, double left, double top, double width) {
  QLabel* label = MakeLabel(parent, name, caption);
  PlaceTwips(label, left, top, width, kLabelHeight);
  return label;
}

}  // namespace klimate_control_layout

// Build must come first, since Form_Load writes into the controls. Closing deletes the object, so
// a pointer from Loaded or ShowModeless must not be kept past a return to the event loop.
KlimateControl::KlimateControl(QWidget* parent) : QDialog(parent) {
  setObjectName(klimate_control_layout::kKlimateControlName);
  setWindowTitle(QString::fromUtf8("Klimathållningssystem"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  RegisterWindow(this);
  Form_Load();
}

// Creates the controls, places them in twips and connects them. The signals are live before
// Form_Load fills the boxes, which is why the filling code has to silence them itself.
void KlimateControl::Build() {
  using namespace klimate_control_layout;
  PlaceTwips(this, 0, 0, kWidth, kHeight);
  setFixedSize(size());

  workholi = NamedControl(new QCheckBox(QString::fromUtf8("Vardag/Helgdag uppdelning"), this), "workholi");
  PlaceTwips(workholi, 240, 120, 3240, 300);
  HelgVarL = PlacedLabel(this, "HelgVarL", "VARDAG", 3600, 150, 2160);
  QFont bold = HelgVarL->font();
  bold.setBold(true);
  HelgVarL->setFont(bold);
  Week[0] = MakeButton(this, "Week", ByLanguage("Vardag", "Workday"), 0);
  PlaceTwips(Week[0], 5880, 120, 1560, 375);
  Week[1] = MakeButton(this, "Week", ByLanguage("Helg", "Holiday"), 1);
  PlaceTwips(Week[1], 7560, 120, 1560, 375);

  // The rows are 360 twips apart, so the last option (i = 5) stands at 1080 + 1800 = 2880. The
  // buttons share one parent, and Qt therefore keeps at most one of them on.
  for (int i = 0; i < 6; ++i) {
    SYSTEMVAL[i] = NamedControl(new QRadioButton(QString::fromUtf8(kSystemCaptions[i]), this), "SYSTEMVAL", i);
    PlaceTwips(SYSTEMVAL[i], 240, 1080 + 360 * i, 3480, 300);
  }
  Label5 = PlacedLabel(this, "Label5", "Dag", kBoxLeft[0], 1080, kBoxWidth);
  Label6 = PlacedLabel(this, "Label6", "Natt", kBoxLeft[1], 1080, kBoxWidth);
  MIN_TEMP_L = PlacedLabel(this, "MIN_TEMP_L", "Lägsta tillåtna innetemperatur", kRowLabelLeft, 1410, kRowLabelWidth);
  coolon = NamedControl(new QCheckBox(QString::fromUtf8("Kontrollerad kyla"), this), "coolon");
  PlaceTwips(coolon, kRowLabelLeft, 1800, kRowLabelWidth, 300);
  heaton = NamedControl(new QCheckBox(QString::fromUtf8("Värme"), this), "heaton");
  PlaceTwips(heaton, kBoxLeft[0], 1800, 2280, 300);
  MAX_TEMP_L = PlacedLabel(this, "MAX_TEMP_L", "Högsta tillåtna innetemperatur", kRowLabelLeft, 2250, kRowLabelWidth);
  SET_TEMP_L = PlacedLabel(this, "SET_TEMP_L", "Börvärde kyla", kRowLabelLeft, 2640, kRowLabelWidth);
  for (int k = 0; k < 2; ++k) {
    MIN_TEMP[k] = PlacedBox(this, "MIN_TEMP", k, 1380);
    MAX_TEMP[k] = PlacedBox(this, "MAX_TEMP", k, 2220);
    SET_TEMP[k] = PlacedBox(this, "SET_TEMP", k, 2610);
  }

  // The swatches only carry the colours; the neutral one is the system's face colour.
  const std::int32_t swatches[7] = {NeutralColour(), NeutralColour(), NeutralColour(), kWeekdayColour,
                                    kHolidayColour, NeutralColour(), NeutralColour()};
  for (int i = 0; i < 7; ++i) {
    const std::string caption = "Co(" + std::to_string(i) + ")";
    co[i] = NamedControl(new QLabel(QString::fromStdString(caption), this), "co", i);
    PlaceTwips(co[i], 240 + 480 * i, 3480, 420, kLabelHeight);
    co[i]->hide();
  }
  // SetBackColor finds each swatch by name and index, so this has to follow the loop that names
  // them.
  QtFormAccess form(this);
  for (int i = 0; i < 7; ++i) form.SetBackColor(ControlId("co", i), swatches[i]);

  WorkMode = MakeButton(this, "WorkMode", "Ändra &Parametrar i systemet");
  PlaceTwips(WorkMode, 240, 4200, 3240, 435);
  extrem_knapp = MakeButton(this, "extrem_knapp", "&Fönstervädring");
  PlaceTwips(extrem_knapp, 3600, 4200, 2160, 435);
  ExtraEnergy = MakeButton(this, "ExtraEnergy", "Energiförluster");
  PlaceTwips(ExtraEnergy, 5880, 4200, 2040, 435);

  Info_Picture = MakeRaisedPanel(this, "Info_Picture");
  PlaceTwips(Info_Picture, kInfoLeft, kInfoTop, kInfoWidth, kInfoHeight);
  Info_Label = MakeLabel(Info_Picture, "Info_Label", "Information");
  Info_Label->setWordWrap(true);
  PlaceTwips(Info_Label, 120, 60, kInfoWidth - 240, kInfoHeight - 120);
  Info_Picture->hide();
  Timer_ToViewInfo = new QTimer(this);
  Timer_ToViewInfo->setObjectName(QStringLiteral("Timer_ToViewInfo"));
  Timer_ToViewInfo->setInterval(kInfoShowMs);
  Timer_ToHideInfo = new QTimer(this);
  Timer_ToHideInfo->setObjectName(QStringLiteral("Timer_ToHideInfo"));
  Timer_ToHideInfo->setInterval(kInfoHideMs);

  ExtraEnergy_Picture = new ExtraLossesPanel(this, false);
  ExtraEnergy_Picture->hide();
  ok = MakeButton(this, "ok", "&OK");
  PlaceTwips(ok, 7080, 5220, 1260, 435);
  Cancel = MakeButton(this, "Cancel", "&Avbryt");
  PlaceTwips(Cancel, 8460, 5220, 1260, 435);

  // A change of option makes two buttons toggle, the old one off and the new one on. Only the one
  // going on is handled, else one click would run the change twice.
  for (int i = 0; i < 6; ++i)
    connect(SYSTEMVAL[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Guarded([&] { SYSTEMVAL_Click(i); });
    });
  connect(coolon, &QCheckBox::toggled, this, [this] { coolon_Click(); });
  connect(workholi, &QCheckBox::toggled, this, [this] { Guarded([&] { workholi_Click(); }); });
  for (int i = 0; i < 2; ++i)
    connect(Week[i], &QPushButton::clicked, this, [this, i] { Guarded([&] { Week_Click(i); }); });
  connect(WorkMode, &QPushButton::clicked, this, [this] { Guarded([&] { GOTSETTINGS(); }); });
  connect(ExtraEnergy, &QPushButton::clicked, this, [this] { ExtraEnergy_Click(); });
  connect(extrem_knapp, &QPushButton::clicked, this, [] { Guarded([] { FönsteröppningarForm::ShowModeless(); }); });
  connect(Timer_ToViewInfo, &QTimer::timeout, this, [this] {
    Timer_ToViewInfo->stop();
    Info_Picture->show();
    Info_Picture->raise();
  });
  connect(Timer_ToHideInfo, &QTimer::timeout, this, [this] {
    Timer_ToHideInfo->stop();
    Info_Picture->hide();
  });
  connect(ok, &QPushButton::clicked, this, [this] { Guarded([&] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  // The tick box sits in the frame, but its effect reaches the dialog's colours and the frame's
  // place, so the frame hands the change back here.
  ExtraEnergy_Picture->WeekSetChanged = [this] { Lossis_WeekSet_Click(); };
  ShowCaptionsInEnglish(this, kKlimateControlEnglish);

  // Without tracking, Qt sends move events only while a mouse button is held down, and the pop-up
  // would not react to plain hovering.
  setMouseTracking(true);
  extrem_knapp->setMouseTracking(true);
  installEventFilter(this);
  extrem_knapp->installEventFilter(this);
}

KlimateControl* KlimateControl::Loaded() { return OpenWindow<KlimateControl>(klimate_control_layout::kKlimateControlName); }

// Reuses the open window, so edits not yet applied in it survive a second call of the opener.
KlimateControl* KlimateControl::ShowModeless() {
  KlimateControl* window = Loaded();
  if (window == nullptr) window = new KlimateControl(MainWindow());
  ShowInFront(window);
  return window;
}

// Acts on moves over the two objects that carry the filter, the dialog itself and extrem_knapp.
// Other events, and moves over the bare dialog, go on to the base class.
bool KlimateControl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == extrem_knapp) {
      extrem_knapp_MouseMove();
      return true;  // not on to the form, which would hide the pop-up again
    }
    if (watched == this) Form_MouseMove();
  }
  return QDialog::eventFilter(watched, event);
}

// The order matters: the records are loaded before SetValues reads them, and the split box is set
// before workholi_Click, which reads it to choose colours and the losses' day. The dialog opens on
// the weekday, day 1.
void KlimateControl::Form_Load() {
  using namespace klimate_control_layout;
  CenterFormInMainWindow(this);
  records_.DISP_WD = 1;
  DontUseFormInterfaceInputs = false;
  // The openers of the windows not built yet stay greyed.
  const bool settingsWindow = static_cast<bool>(hvacWindowLinks().ShowV_CAV);
  WorkMode->setEnabled(settingsWindow);
  WorkMode->setToolTip(settingsWindow ? QString() : Text(kNotAvailableText));
  GETGLOBALVARIABLE();
  SetMyValues();
  {
    // With the signal blocked, the handler runs exactly once, by the call below. Left to the
    // signal it would not run at all when the stored state equals the box's initial unticked
    // state.
    const QSignalBlocker quiet(workholi);
    workholi->setChecked(Bl().HVACDAY == 1);
  }
  workholi_Click();
  SetValues(1, ClimateWork().Bvt_Systemval.at(1));
}

void KlimateControl::GETGLOBALVARIABLE() { LoadClimateControlSystem(records_); }

void KlimateControl::SetMyValues() { ExtraEnergy_Picture->Load(LoadExtraLosses(), 1); }

// Shows the record of the given day and choice, and makes that choice the one FetchValues will
// write to. It does not save what the boxes held before; the caller must have fetched that first.
void KlimateControl::SetValues(int day, int choice) {
  // Setting an option below fires its toggled signal. The flag makes SYSTEMVAL_Click return at
  // once, else it would fetch half-filled boxes into a record and call back into this method.
  DontUseFormInterfaceInputs = true;
  if (choice < system_choice::kNone || choice > system_choice::kNaturalDraught) {
    // A stored choice without a record: no option on, nothing to show.
    for (QRadioButton* option : SYSTEMVAL) {
      // Qt refuses to uncheck the checked button of an exclusive group, so the exclusion is lifted
      // for the moment it takes to clear the button.
      option->setAutoExclusive(false);
      option->setChecked(false);
      option->setAutoExclusive(true);
    }
    for (auto* boxes : {&MIN_TEMP, &MAX_TEMP, &SET_TEMP})
      for (QLineEdit* box : *boxes) box->clear();
    // With -1, FetchValues writes nothing and TemperaturesInRange checks nothing, so the cleared
    // boxes cannot overwrite a record.
    shownChoice_ = -1;
  } else {
    SYSTEMVAL[choice]->setChecked(true);
    const OneSystem& record = records_.Record(day, choice);
    const ShownTemperatures shown = ShowRecord(record);
    for (int k = 0; k < 2; ++k) {
      MIN_TEMP[k]->setText(QString::fromStdString(shown.min[k]));
      MAX_TEMP[k]->setText(QString::fromStdString(shown.max[k]));
      SET_TEMP[k]->setText(QString::fromStdString(shown.set[k]));
    }
    // Only a system with an air-handling unit can have controlled cooling.
    coolon->setEnabled(choice >= system_choice::kCav && choice <= system_choice::kWaterCooled);
    coolon->setChecked(record.coolon == 1);
    shownChoice_ = choice;
  }
  // Called directly because the tick box signals only a change. If two records in a row have the
  // same cooling state, no signal comes, and the rows would keep whatever visibility they had.
  coolon_Click();
  Change_WD(day);
  DontUseFormInterfaceInputs = false;
}

// Writes the boxes to the record of shownChoice_, not to that of the option now ticked. When a
// user clicks another system the option has already moved, while the boxes still hold the figures
// of the system being left.
void KlimateControl::FetchValues(int day) {
  if (shownChoice_ < 0) return;
  ShownTemperatures shown;
  for (int k = 0; k < 2; ++k) {
    shown.min[k] = MIN_TEMP[k]->text().toStdString();
    shown.max[k] = MAX_TEMP[k]->text().toStdString();
    shown.set[k] = SET_TEMP[k]->text().toStdString();
  }
  FetchRecord(records_.Record(day, shownChoice_), shownChoice_, shown, workholi->isChecked() ? 1 : 0,
              coolon->isChecked() ? 1 : 0);
}

// The shown values stay in the record of the choice left; the chosen system shows its own
// record, with the controlled cooling its kind implies, and becomes the day's working choice.
void KlimateControl::SYSTEMVAL_Click(int index) {
  if (DontUseFormInterfaceInputs) return;
  const int day = records_.DISP_WD;
  // Must precede SetValues, which overwrites the boxes and moves shownChoice_ to the new system.
  FetchValues(day);
  OneSystem& record = records_.Record(day, index);
  const CoolOnState state = CoolOnForChoice(index);
  if (state.change) record.coolon = state.value;
  if (index == system_choice::kNone) record.coolon = 0;
  ClimateControlWorkSet& w = ClimateWork();
  // The comparison needs the old choice, so it stands before the assignment below. The support
  // ventilation is thus touched only when the day changes to natural draught, not when that is
  // chosen already.
  if (index == system_choice::kNaturalDraught && w.Bvt_Systemval.at(day) != index)
    NaturalDraughtWithoutSupportVentilation(w, day);
  w.Bvt_Systemval.at(day) = index;
  SetValues(day, index);
}

// Hides or shows the rows for highest temperature and set point. Hidden boxes keep their texts,
// and FetchValues reads them as well, so hiding loses no figure.
void KlimateControl::coolon_Click() {
  const bool on = coolon->isChecked();
  MAX_TEMP_L->setVisible(on);
  SET_TEMP_L->setVisible(on);
  for (int k = 0; k < 2; ++k) {
    MAX_TEMP[k]->setVisible(on);
    SET_TEMP[k]->setVisible(on);
  }
}

// The losses step comes last in both cases, since the frame's place, day and colour depend on this
// box as well as on the frame's own.
void KlimateControl::workholi_Click() {
  if (workholi->isChecked())
    Add_WD();
  else
    Remove_WD();
  Lossis_WeekSet_Click();
}

// The colour and the day name follow the day shown, which may be the holiday.
void KlimateControl::Add_WD() {
  Week[0]->show();
  Week[1]->show();
  HelgVarL->show();
  Change_WD(records_.DISP_WD);
}

// HelgVarL is left out of the repainting because it is hidden here; Change_WD paints it again when
// the split returns.
void KlimateControl::Remove_WD() {
  const std::int32_t neutral = NeutralColour();
  Paint(this, neutral);
  for (int i = 1; i <= 5; ++i) Paint(SYSTEMVAL[i], neutral);
  Paint(workholi, neutral);
  Paint(coolon, neutral);
  Week[0]->hide();
  Week[1]->hide();
  HelgVarL->hide();
}

// Without the weekday/holiday split the dialog keeps the neutral colour.
void KlimateControl::Change_WD(int day) {
  const std::int32_t colour = workholi->isChecked() ? UserDayColour(day) : NeutralColour();
  Paint(this, colour);
  Paint(HelgVarL, colour);
  for (int i = 1; i <= 5; ++i) Paint(SYSTEMVAL[i], colour);
  Paint(workholi, colour);
  Paint(coolon, colour);
  // Day 1 is the weekday and any other value the holiday. The text is set even while the label is
  // hidden, so it is right when Add_WD shows it.
  HelgVarL->setText(day == 1 ? TextByLanguage("VARDAG", "WORKDAY") : TextByLanguage("HELGDAG", "HOLIDAY"));
  // No test of the day split is needed: without it the colour chosen above is already the neutral
  // one.
  if (ExtraEnergy_Picture->Lossis_WeekSet->isChecked()) {
    ExtraLossesPanel* p = ExtraEnergy_Picture;
    for (QWidget* w : {static_cast<QWidget*>(p), static_cast<QWidget*>(p->Distrub[0]),
                       static_cast<QWidget*>(p->Distrub[1]), static_cast<QWidget*>(p->Lossis_DaySet),
                       static_cast<QWidget*>(p->Lossis_WeekSet)})
      Paint(w, colour);
  }
}

void KlimateControl::Week_Click(int index) {
  // The boxes still belong to the old day, so they are fetched before DISP_WD changes; the other
  // way round, weekday figures would land in the holiday's record.
  if (records_.DISP_WD > 0) FetchValues(records_.DISP_WD);
  // The buttons count from 0 and the user days from 1: button 0 gives day 1, button 1 gives day 2.
  records_.DISP_WD = index == 0 ? 1 : 2;
  SetValues(records_.DISP_WD, ClimateWork().Bvt_Systemval.at(records_.DISP_WD));
  ExtraEnergy_Picture->ShowDay(LossesDay());
}

// Example: with the holiday on show (DISP_WD = 2) the result is 2 if both boxes are ticked, but 1
// as soon as either is not.
int KlimateControl::LossesDay() const {
  return workholi->isChecked() && ExtraEnergy_Picture->Lossis_WeekSet->isChecked() ? records_.DISP_WD : 1;
}

// The day buttons end at 120 + 375 = 495 twips, so a frame that starts at 960 leaves them free for
// changing day. With one set of losses for both days they are not needed, and the frame starts at
// the top.
void KlimateControl::PlaceLossesFrame() {
  using namespace klimate_control_layout;
  const bool byDay = workholi->isChecked() && ExtraEnergy_Picture->Lossis_WeekSet->isChecked();
  PlaceTwips(ExtraEnergy_Picture, 0, byDay ? kLossesTopByDay : 0, ExtraLossesPanel::kWidth, ExtraLossesPanel::kHeight);
}

// Brings the frame in step with the two split boxes. It runs when either of them changes, and once
// during the load by way of workholi_Click.
void KlimateControl::Lossis_WeekSet_Click() {
  PlaceLossesFrame();
  ExtraEnergy_Picture->ShowDay(LossesDay());
  if (workholi->isChecked() && ExtraEnergy_Picture->Lossis_WeekSet->isChecked()) {
    // Change_WD paints the frame in the day's colour as well, so the neutral painting below must
    // be skipped.
    Change_WD(records_.DISP_WD);
    return;
  }
  // Only the frame turns neutral here. The dialog behind it keeps its day colour when the
  // weekday/holiday split is on but the losses are not split.
  const std::int32_t neutral = NeutralColour();
  ExtraLossesPanel* p = ExtraEnergy_Picture;
  for (QWidget* w : {static_cast<QWidget*>(p), static_cast<QWidget*>(p->Distrub[0]),
                     static_cast<QWidget*>(p->Distrub[1]), static_cast<QWidget*>(p->Lossis_DaySet),
                     static_cast<QWidget*>(p->Lossis_WeekSet)})
    Paint(w, neutral);
}

void KlimateControl::ExtraEnergy_Click() {
  PlaceLossesFrame();
  ExtraEnergy_Picture->show();
  ExtraEnergy_Picture->raise();
  // Both buttons belong to the dialog, not to the frame, and have to lie above it to stay usable.
  // While the frame is visible they act on the frame alone.
  ok->raise();
  Cancel->raise();
}

void KlimateControl::extrem_knapp_MouseMove() {
  using namespace klimate_control_layout;
  PlaceTwips(Info_Picture, kInfoLeft, kInfoTop, kInfoWidth, kInfoHeight);
  Info_Label->setText(Text(kWindowAiringInfoText));
  // Each move restarts the 500 ms, so the pop-up comes only once the pointer has rested on the
  // button for that long.
  Timer_ToViewInfo->start();
}

// Also stops a pop-up that is still waiting, so leaving the button within the 500 ms shows
// nothing.
void KlimateControl::Form_MouseMove() {
  Timer_ToViewInfo->stop();
  Timer_ToHideInfo->stop();
  Info_Picture->hide();
}

// The shown values count: they go into the record before its temperatures reach the working set.
void KlimateControl::GOTSETTINGS() {
  using namespace klimate_control_layout;
  FetchValues(records_.DISP_WD);
  AppState& app = appState();
  // The context text is global state. It is replaced while the settings are prepared and their
  // window opened, and put back at the end.
  const std::string context = app.Ps_WorkMode;
  SystemSettingsOpening opening;
  {
    // The block ends the busy pointer's lifetime before the message box below asks for an answer.
    BusyPointer busy;
    app.Ps_WorkMode = popt().Language().Strings(kSystemSettingsContextText);
    opening = PrepareSystemSettings(records_, coolon->isChecked());
    // The window receives this dialog as its host and asks it for the day split, the cooling and
    // the lowest day temperature; the destructor ends that tie.
    if (opening.open && hvacWindowLinks().ShowV_CAV) hvacWindowLinks().ShowV_CAV(opening, *this);
  }
  if (!opening.messageText.empty()) MsgBox(opening.messageText, vbOKOnly, opening.messageTitle);
  app.Ps_WorkMode = context;
}

// The records of days and systems left earlier were fetched when they were left; only the one
// still on show has to be fetched here.
bool KlimateControl::SETGLOBALVARIABLE() {
  FetchValues(records_.DISP_WD);
  const ExtraLosses losses = ExtraEnergy_Picture->Fetch();
  return ApplyClimateControlSystem(records_, workholi->isChecked() ? 1 : 0, &losses);
}

// Works in two stages. With the losses frame open, OK checks the frame's boxes and hides it, and
// nothing is applied yet; a second OK checks the temperatures and applies everything. A figure out
// of range leaves things as they stand.
void KlimateControl::ok_Click() {
  if (ExtraEnergy_Picture->isVisible()) {
    if (!BoxesInRange(this, ExtraEnergy_Picture->RangedBoxes(), {}, PassedText::AsTyped)) return;
    ExtraEnergy_Picture->hide();
    return;
  }
  if (!TemperaturesInRange()) return;
  if (SETGLOBALVARIABLE()) close();
}

// Collects the boxes that count and hands them over in one call, each with a name for the message,
// for example "Börvärde kyla, Natt" for SET_TEMP[1].
bool KlimateControl::TemperaturesInRange() {
  if (shownChoice_ < 0) return true;  // no system chosen: its empty boxes are read by nothing
  std::vector<RangedBox> boxes;
  // Without controlled cooling the highest and set-point rows hold the marker 999, no figure.
  const bool cooled = coolon->isChecked();
  const std::pair<std::array<QLineEdit*, 2>*, QLabel*> rows[] = {{&MIN_TEMP, MIN_TEMP_L}, {&MAX_TEMP, MAX_TEMP_L}, {&SET_TEMP, SET_TEMP_L}};
  for (const auto& [row, caption] : rows) {
    // The rows are told apart by the address of their array, so the row of lowest temperatures is
    // checked whether or not cooling is on.
    if (row != &MIN_TEMP && !cooled) continue;
    for (int k = 0; k < 2; ++k) {
      QLineEdit* box = (*row)[static_cast<std::size_t>(k)];
      if (!box->isVisibleTo(this)) continue;
      boxes.emplace_back(box, RangedField::IndoorTemperature,
                         (caption->text().simplified() + ", " + (k == 0 ? Label5 : Label6)->text()).toStdString());
    }
  }
  return BoxesInRange(this, boxes, {}, PassedText::AsTyped);
}

// Mirrors ok_Click: the first press only hides an open losses frame, and the dialog closes on a
// press without it.
void KlimateControl::Cancel_Click() {
  if (ExtraEnergy_Picture->isVisible()) {
    ExtraEnergy_Picture->hide();
    return;
  }
  close();
}

// Turns a control into its form id: an empty name stands for the dialog, and -1 for a control
// without an index. A control passed here needs an object name, else its id would be that of the
// dialog.
void KlimateControl::Paint(QWidget* control, std::int32_t colour) {
  QtFormAccess form(this);
  form.SetBackColor(ControlId(control == this ? std::string() : control->objectName().toStdString(),
                              control->property("Index").isValid() ? control->property("Index").toInt() : -1),
                    colour);
}

// The system-parameter window may still hold a reference to this dialog as its host, so it is
// closed while the dialog's members are still alive.
KlimateControl::~KlimateControl() { V_CAV::CloseFor(*this); }

bool KlimateControl::DaySplitOn() const { return workholi->isChecked(); }

bool KlimateControl::CoolingRequirementOn() const { return coolon->isChecked(); }

Single KlimateControl::LowestDayTemperature() const {
  // The view points into a temporary string that lives only to the end of this statement, so the
  // conversion has to be finished within it.
  return CSng(NumValue(std::string_view(MIN_TEMP[0]->text().toStdString())));
}

// Returns a snapshot of the highest day temperature as typed; later typing does not reach it. The
// dialog owns the object, and the pointer is valid only until the next call or the dialog's end.
FormAccess* KlimateControl::DesignFlowForm() {
  designFlowForm_ = std::make_unique<MapFormAccess>(klimate_control_layout::kKlimateControlName);
  designFlowForm_->Add("tvarde", "TextBox", 1).text = MAX_TEMP[0]->text().toStdString();
  return designFlowForm_.get();
}

// Nothing in the class clears the mark again, so it holds until the window is destroyed.
void KlimateControl::MarkEdited() { edited_ = true; }

void KlimateControl::SetOpenerEnabled(bool enabled) { setEnabled(enabled); }

void InstallKlimateControlLinks() {
  hvacWindowLinks().ShowKlimateControl = [] { KlimateControl::ShowModeless(); };
}

}  // namespace qn7::gui

#include "moc_klimate_control.cpp"
