/*
 * Builds a modeless dialog that changes and draws the outdoor temperature curves for a chosen
 * period and diagram kind. The curves aren't held here: the handlers pass the current radio button
 * choice and a level to the UserClimate functions, and then have the diagram drawn again. The
 * constructor needs its order: Build makes the controls, Connect wires them, the captions are
 * translated, and the first drawing comes last. Handlers run through UcSafe, so an exception ends
 * in an error report and doesn't pass into Qt. Closing the window deletes it.
 */
#include "gui/dialogs/building/user_climate.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <functional>
#include <string>

#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Serves as the object name and as the key by which Loaded and ShowModeless find an open window,
// so these must agree.
constexpr const char* kUcFormName = "UserClimate";
// Numbers of language texts, handed over with the Swedish design caption when a control is made.
// Captions without such a number rely on the table kUcEnglish, whose Swedish side has to follow
// the captions in Build.
constexpr int kUcCaptionText = 73;
constexpr int kUcDiagramKindText = 9164;
constexpr int kUcLockText = 9165;
constexpr int kUcBothCurvesText = 9166;
constexpr int kUcWholeYearText = 9167;
constexpr int kUcTipsText = 9168;
constexpr int kUcLevelRangeText = 9169;
constexpr int kUcLevelEntryText = 3109;
constexpr int kUcOutdoorText = 1176;
constexpr int kUcOkText = 596;
constexpr int kUcCancelText = 287;

// The window's captions that have no language text, with their English.
constexpr CaptionPair kUcEnglish[] = {
    {"Användarbaserat klimat", "User-defined climate"},
    {"Dag- och nattperiod", "Day and night period"},
    {"Dagperiod", "Day period"},
    {"Nattperiod", "Night period"},
    {"Fiktivtemperatur", "Fictive temperature"},
    {"Ett fast värde", "One fixed value"},
    {"Ett antal nivåer", "A number of levels"},
    {"Ett visst värde då den understiger detta värde", "A given value when it falls below that value"},
    {"Ett visst värde då den överstiger detta värde", "A given value when it rises above that value"},
    {"Ange temperaturnivå", "Temperature level"},
    {"Verkställ", "Apply"},
    {"Antal temperaturnivåer", "Number of temperature levels"},
    {"timmar", "hours"},
    {"Ange ett värde från 2 och uppåt", "Give a value of 2 or more"},
    {"Automatisk skala", "Automatic scale"},
    {"Manuell skala", "Manual scale"},
    {"Importera temperaturkurvor", "Import temperature curves"},
    {"Exportera temperaturkurvor", "Export temperature curves"},
    {"Hämta klimatmönsterfil", "Load climate pattern file"},
    {"Spara som klimatmönsterfil", "Save as climate pattern file"},
    {"Lämna menyn", "Leave the menu"},
    {"Importera temperaturkurvor för ...", "Import temperature curves for ..."},
    {"Dag, fiktiv utetemperatur", "Day, fictive outdoor temperature"},
    {"Dag, verklig utetemperatur", "Day, real outdoor temperature"},
    {"Natt, fiktiv utetemperatur", "Night, fictive outdoor temperature"},
    {"Natt, verklig utetemperatur", "Night, real outdoor temperature"},
};

// Qt doesn't support exceptions that leave a slot, so each handler is called through here. The
// FunctionRef is only used during the call, which is why a temporary lambda may be passed.
void UcSafe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// The parent is also the exclusive group: Qt lets one auto-exclusive radio button be checked among
// those with the same parent. Buttons that belong to different choices therefore need different
// parents.
QRadioButton* UcRadio(QWidget* parent, const char* name, int index, const char* caption, double left, double top,
                      double width, int textNumber = 0) {
  auto* radio = NamedControl(new QRadioButton(QString::fromUtf8(caption), parent), name, index, textNumber);
  PlaceTwips(radio, left, top, width, 285);
  return radio;
}

// The height decides on wrapping: the default of 285 twips stays on one line, while 400, 540 or
// 1260 wrap.
QLabel* UcLabel(QWidget* parent, const char* name, const char* caption, double left, double top, double width,
                double height = 285, int textNumber = 0) {
  QLabel* label = MakeLabel(parent, name, caption, textNumber);
  label->setWordWrap(height > 300);
  PlaceTwips(label, left, top, width, height);
  return label;
}

QLineEdit* UcBox(QWidget* parent, const char* name, const char* text, double left, double top, double width = 720) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  PlaceTwips(box, left, top, width, 315);
  return box;
}

}  // namespace

UserClimate::UserClimate(QWidget* parent) : QDialog(parent) {
  setObjectName(kUcFormName);
  setWindowTitle(QString::fromUtf8("Användarbaserat klimat"));
  SetTextNumber(this, kUcCaptionText);
  // close() destroys the dialog, so no pointer to it may be kept after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // All controls have fixed positions, so a resized window would gain nothing but empty space or
  // cut them off.
  setFixedSize(LayoutPixels(11040), LayoutPixels(7620));
  Build();
  Connect();
  RegisterWindow(this);
  // Both translation steps work on the controls of the finished dialog and so have to follow
  // Build. The second covers captions that have no text number.
  TranslateForm(this, "en");
  ShowCaptionsInEnglish(this, kUcEnglish);
  // A failure in the first drawing is reported and the dialog still opens.
  UcSafe([this] { Rita_kurva(); });
}

// Takes the window out of the registry, which would otherwise keep a pointer to a deleted dialog
// once it has been closed.
UserClimate::~UserClimate() { WindowRegistry::Instance().Unregister(this); }

UserClimate* UserClimate::Loaded() { return OpenWindow<UserClimate>(kUcFormName); }

UserClimate* UserClimate::ShowModeless() { return ShowSingleWindow<UserClimate>(kUcFormName, MainWindow()); }

// Positions are in twips and relative to the parent, so controls inside a frame start again near
// 0. Siblings made later lie on top of earlier ones, which the covering panels below depend on. No
// signal is connected yet, so initial texts and checks set here start no handler.
void UserClimate::Build() {
  PeriodF = NamedControl(new QGroupBox(QStringLiteral("Period"), this), "PeriodF");
  PlaceTwips(PeriodF, 120, 120, 3720, 1260);
  Period[0] = UcRadio(PeriodF, "Period", 0, "Dag- och nattperiod", 120, 300, 3480);
  Period[1] = UcRadio(PeriodF, "Period", 1, "Dagperiod", 120, 600, 3480);
  Period[2] = UcRadio(PeriodF, "Period", 2, "Nattperiod", 120, 900, 3480);
  Period[0]->setChecked(true);

  seldiagram =
      NamedControl(new QGroupBox(QString::fromUtf8("Typ av diagram som skall ändras"), this), "seldiagram", -1,
                   kUcDiagramKindText);
  PlaceTwips(seldiagram, 120, 1500, 3720, 1260);
  Diagram[0] = UcRadio(seldiagram, "Diagram", 0, "Fiktivtemperatur och Utetemperatur", 120, 300, 3480, kUcBothCurvesText);
  Diagram[1] = UcRadio(seldiagram, "Diagram", 1, "Fiktivtemperatur", 120, 600, 3480);
  Diagram[2] = UcRadio(seldiagram, "Diagram", 2, "Utetemperatur", 120, 900, 3480, kUcOutdoorText);
  Diagram[0]->setChecked(true);

  LockTemp = NamedControl(new QGroupBox(QString::fromUtf8("Lås utetemperaturen till...."), this), "LockTemp", -1,
                          kUcLockText);
  PlaceTwips(LockTemp, 120, 2880, 3720, 1560);
  const char* modes[] = {"Ett fast värde", "Ett antal nivåer", "Ett visst värde då den understiger detta värde",
                         "Ett visst värde då den överstiger detta värde"};
  // The tops are 300, 600, 900 and 1200; the last button ends at 1485, inside the frame height of
  // 1560.
  for (int i = 0; i < 4; ++i) Mode[i] = UcRadio(LockTemp, "Mode", i, modes[i], 120, 300 + 300 * i, 3480);
  Mode[0]->setChecked(true);

  const char* wholeYear = "Temperaturen blir ovanstående värde hela året";
  // The four panels share one rectangle, one for each Mode button with the same index. All start
  // hidden, and Mode_Click brings up one at a time. Setting a button checked in code doesn't emit
  // `clicked`, so the check on Mode[0] above shows no panel.
  for (int i = 0; i < 4; ++i) {
    Modescreen[i] = NamedControl(new QFrame(this), "Modescreen", i);
    Modescreen[i]->setProperty("Kind", QStringLiteral("PictureBox"));
    PlaceTwips(Modescreen[i], 120, 4560, 3720, 1560);
    Modescreen[i]->hide();
  }
  QFrame* p0 = Modescreen[0];
  UcLabel(p0, "Label1", "Ange temperaturnivå", 60, 60, 2040);
  OneLevelTemp = UcBox(p0, "OneLevelTemp", "10", 2160, 30);
  UcLabel(p0, "Label2", "°C", 2940, 60, 600);
  UcLabel(p0, "Label3", wholeYear, 60, 420, 3540, 540, kUcWholeYearText);
  DoOneLevel = MakeButton(p0, "DoOneLevel", "&Verkställ");
  PlaceTwips(DoOneLevel, 2280, 1080, 1320, 375);

  QFrame* p1 = Modescreen[1];
  UcLabel(p1, "Label4", "Antal temperaturnivåer", 60, 60, 2040);
  // The starting count of 2 doesn't fill the list `nivanr` by itself; that happens when
  // Mode_Click(1) calls Text3_Change.
  Text3 = UcBox(p1, "Text3", "2", 2160, 30);
  nivanr = NamedControl(new QComboBox(p1), "nivånr");
  PlaceTwips(nivanr, 60, 420, 1320, 315);
  Text2 = UcBox(p1, "Text2", "", 1440, 420);
  UcLabel(p1, "Label5", "timmar", 2220, 450, 720);
  Text4 = UcBox(p1, "Text4", "", 1440, 780);
  UcLabel(p1, "Label6", "°C", 2220, 810, 720);
  UcLabel(p1, "Label7", wholeYear, 60, 1140, 3540, 400, kUcWholeYearText);
  // A cover for the list and its two boxes while the count can't be used. It reaches from 360 down
  // to 1560, the bottom of the panel, and leaves the count box, which ends at 345, free for
  // correction. It must be made after the controls that it hides.
  DontshowSelect2 = MakeRaisedPanel(p1, "DontshowSelect2");
  PlaceTwips(DontshowSelect2, 0, 360, 3720, 1200);
  UcLabel(DontshowSelect2, "Label8", "Ange ett värde från 2 och uppåt", 120, 120, 3360);

  QFrame* p2 = Modescreen[2];
  UcLabel(p2, "Label9", "Ange temperaturnivå", 60, 60, 2040);
  OneLevelColdTemp = UcBox(p2, "OneLevelColdTemp", "12", 2160, 30);
  UcLabel(p2, "Label10", "°C", 2940, 60, 600);
  UcLabel(p2, "Label11", wholeYear, 60, 420, 3540, 540, kUcWholeYearText);
  DoOneLevelCold = MakeButton(p2, "DoOneLevelCold", "Verkställ");
  PlaceTwips(DoOneLevelCold, 2280, 1080, 1320, 375);

  QFrame* p3 = Modescreen[3];
  UcLabel(p3, "Label12", "Ange temperaturnivå", 60, 60, 2040);
  Text6 = UcBox(p3, "Text6", "", 2160, 30);
  UcLabel(p3, "Label13", "°C", 2940, 60, 600);
  UcLabel(p3, "Label14", "Temp", 60, 420, 600);
  UcLabel(p3, "Label15", wholeYear, 720, 420, 2880, 540, kUcWholeYearText);

  // An applied level can't be undone within the dialog, so the text tells the user to load the
  // climate data again.
  tips = UcLabel(this, "tips",
                 "För att återställa värdena läs in klimatdata på nytt, genom att välja ort bland standardklimaten "
                 "efter att denna meny är lämnad.",
                 120, 6240, 3720, 1260, kUcTipsText);

  Kurva = NamedControl(new CanvasWidget(this), "Kurva");
  Kurva->setProperty("Kind", QStringLiteral("PictureBox"));
  PlaceTwips(Kurva, 3960, 120, 6960, 4800);
  // These two have the dialog itself as parent and so form a group apart from those in the frames.
  // Another radio button placed directly on the dialog would join them.
  Autoscale[0] = UcRadio(this, "Autoscale", 0, "Automatisk skala", 3960, 5040, 2040);
  Autoscale[1] = UcRadio(this, "Autoscale", 1, "Manuell skala", 6060, 5040, 1800);
  // The first drawing thus uses the manual scale with the limits 20 and -30 entered below.
  Autoscale[1]->setChecked(true);
  UcLabel(this, "Label16", "max", 7920, 5040, 480);
  maxv = UcBox(this, "maxv", "20", 8400, 5010);
  UcLabel(this, "Label17", "min", 9240, 5040, 480);
  minv = UcBox(this, "minv", "-30", 9720, 5010);
  Command1 = MakeButton(this, "Command1", "");
  // It draws the curve again.
  Command1->setText(QString::fromStdString(CaptionByLanguage("Rita kurva", "Draw curve")));
  PlaceTwips(Command1, 3960, 5460, 1680, 375);

  ImpK = MakeButton(this, "ImpK", "Importera temperaturkurvor");
  ExpK = MakeButton(this, "ExpK", "Exportera temperaturkurvor");
  load = MakeButton(this, "load", "Hämta klimatmönsterfil");
  store = MakeButton(this, "store", "Spara som klimatmönsterfil");
  QPushButton* files[] = {ImpK, ExpK, load, store};
  // Two by two: i % 2 gives the column and i / 2 the row. Button 3 lands at 3960 + 3510 = 7470 and
  // 5940 + 420 = 6360.
  for (int i = 0; i < 4; ++i) PlaceTwips(files[i], 3960 + 3510 * (i % 2), 5940 + 420 * (i / 2), 3450, 375);
  // No pattern-file format exists to read or write.
  for (QPushButton* b : {load, store}) {
    b->setEnabled(false);
    b->setToolTip(QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText)));
  }

  Aktivate = MakeButton(this, "Aktivate", "&Verkställ");
  PlaceTwips(Aktivate, 8040, 7020, 1380, 420);
  Cancel = MakeButton(this, "Cancel", "&Lämna menyn");
  PlaceTwips(Cancel, 9540, 7020, 1380, 420);

  // Lies over the diagram and is shown by ImpExp_Click only. Being a parent of its own, it also
  // keeps its radio buttons apart from the Autoscale pair.
  ImpExpPic = MakeRaisedPanel(this, "ImpExpPic");
  PlaceTwips(ImpExpPic, 4560, 1080, 4200, 2520);
  UcLabel(ImpExpPic, "Label18", "Importera temperaturkurvor för ...", 120, 120, 3960);
  const char* choices[] = {"Dag, fiktiv utetemperatur", "Dag, verklig utetemperatur",
                           "Natt, fiktiv utetemperatur", "Natt, verklig utetemperatur"};
  for (int i = 0; i < 4; ++i)
    ImpExportChois[i] = UcRadio(ImpExpPic, "ImpExportChois", i, choices[i], 240, 480 + 330 * i, 3720);
  ImpExportOk = MakeButton(ImpExpPic, "ImpExportOk", "&Ok", -1, kUcOkText);
  PlaceTwips(ImpExportOk, 1440, 1920, 1200, 375);
  ImpExportCancel = MakeButton(ImpExpPic, "ImpExportCancel", "&Avbryt", -1, kUcCancelText);
  PlaceTwips(ImpExportCancel, 2760, 1920, 1200, 375);
  ImpExpPic->hide();
}

// Runs once, after Build, because each connection needs its control to exist. The dialog is the
// context object throughout, so Qt drops the connections when it is destroyed.
void UserClimate::Connect() {
  // The handler is copied into the connected lambda, since it has to outlive this method. A
  // reference to the parameter would dangle as soon as `click` returns.
  auto click = [this](QPushButton* b, std::function<void()> handler) {
    connect(b, &QPushButton::clicked, this, [handler] { UcSafe(handler); });
  };
  // Takes no arguments, so it fits `clicked`, `textChanged` and `resized` alike: Qt leaves out
  // signal arguments that a functor doesn't accept.
  auto redraw = [this] { UcSafe([this] { Rita_kurva(); }); };
  for (QRadioButton* r : Period) connect(r, &QRadioButton::clicked, this, redraw);
  for (QRadioButton* r : Diagram) connect(r, &QRadioButton::clicked, this, redraw);
  for (QRadioButton* r : Autoscale) connect(r, &QRadioButton::clicked, this, redraw);
  // `i` is captured by value; by reference it would be gone when the button is clicked.
  for (int i = 0; i < 4; ++i)
    connect(Mode[i], &QRadioButton::clicked, this, [this, i] { UcSafe([this, i] { Mode_Click(i); }); });
  click(Command1, [this] { Rita_kurva(); });
  // Redraws at each keystroke, so the limits also arrive half typed, such as a lone "-" on the way
  // to "-30".
  connect(maxv, &QLineEdit::textChanged, this, redraw);
  connect(minv, &QLineEdit::textChanged, this, redraw);
  connect(Kurva, &CanvasWidget::resized, this, redraw);
  click(DoOneLevel, [this] { DoOneLevel_Click(); });
  click(DoOneLevelCold, [this] { DoOneLevelCold_Click(); });
  connect(Text3, &QLineEdit::textChanged, this, [this] { UcSafe([this] { Text3_Change(); }); });
  click(ImpK, [this] { ImpExp_Click(); });
  click(ExpK, [this] { ImpExp_Click(); });
  click(ImpExportOk, [this] { ImpExpClose_Click(); });
  click(ImpExportCancel, [this] { ImpExpClose_Click(); });
  // With WA_DeleteOnClose, Qt deletes the dialog later through the event loop, so the button's
  // handler can still finish.
  click(Aktivate, [this] { close(); });
  click(Cancel, [this] { close(); });
}

// Reads the radio buttons afresh at each call, so there is no stored choice that could fall out of
// step. "Nattperiod" with "Utetemperatur" gives period 2 and diagram 2. The button order in Build
// is therefore part of the meaning of these indexes.
UserClimateSelection UserClimate::Selection() const {
  UserClimateSelection sel;
  for (int i = 0; i < 3; ++i) {
    if (Period[i]->isChecked()) sel.period = i;
    if (Diagram[i]->isChecked()) sel.diagram = i;
  }
  return sel;
}

// The range is worked out first, from the scale choice and both limit texts, which are passed on
// unparsed even when the automatic scale is chosen. No curve data goes in from the dialog, so a
// change to the curves shows only after another call.
void UserClimate::Rita_kurva() {
  const UserClimateRange range = UserClimateDiagramRange(Selection(), Autoscale[0]->isChecked(),
                                                         maxv->text().toStdString(), minv->text().toStdString());
  DrawUserClimateCurves(Kurva->canvas(), Selection(), range);
}

// Returns false after telling the user that the value is outside the permitted range, and then
// leaves `level` as it was. Callers must stop on false.
bool UserClimate::ReadLevel(const QLineEdit* box, Single& level) const {
  // The temporary string lives to the end of this statement. Storing the string_view in a variable
  // of its own would leave it pointing at freed text.
  const double t = CDbl(NumValue(std::string_view(box->text().toStdString())));
  if (!UserClimateLevelAllowed(t)) {
    MsgBox(popt().Language().Strings(kUcLevelRangeText), vbOKOnly);
    return false;
  }
  // The range is checked on the double, before the narrowing, so a value too large for Single is
  // refused and not converted.
  level = static_cast<Single>(t);
  return true;
}

void UserClimate::DoOneLevel_Click() {
  Single level = 0;
  if (!ReadLevel(OneLevelTemp, level)) return;
  // Order matters: the level is written for the chosen period and diagram first, and the drawing
  // then picks it up. A refused entry has already returned, so neither happens.
  UserClimateApplyFixedLevel(Selection(), level);
  Rita_kurva();
}

// The same path as DoOneLevel_Click with its own entry box, but the level goes in as a lower limit
// and not as a fixed value.
void UserClimate::DoOneLevelCold_Click() {
  Single level = 0;
  if (!ReadLevel(OneLevelColdTemp, level)) return;
  UserClimateApplyLowerLimit(Selection(), level);
  Rita_kurva();
}

// `index` must be 0 to 3, as it picks the panel directly. All panels are hidden first, so it
// doesn't matter which one was open.
void UserClimate::Mode_Click(int index) {
  for (QFrame* panel : Modescreen) panel->hide();
  Modescreen[index]->show();
  // The level list may not have been filled yet, so it is brought in line with the count box each
  // time this panel opens.
  if (index == 1) Text3_Change();
}

void UserClimate::Text3_Change() {
  const Integer n = UserClimateLevelCount(Text3->text().toStdString());
  // A count of 0 means that the text gives no usable number of levels. The old entries stay in the
  // list, but under the cover.
  if (n == 0) {
    DontshowSelect2->show();
    return;
  }
  // Without this, each keystroke in the count box would add to the earlier entries.
  nivanr->clear();
  const std::string entry = popt().Language().Strings(kUcLevelEntryText);
  // The entries count from 1: with n = 3 the language text is followed by 1, 2 and 3, while the
  // list's own indexes are 0 to 2.
  for (Integer i = 1; i <= n; ++i) nivanr->addItem(QString::fromStdString(entry + Format(i, "0")));
  nivanr->setCurrentIndex(0);
  DontshowSelect2->hide();
}

// Freezes period, mode and diagram kind while the panel is open. Disabling a group box disables
// the buttons in it but keeps what is checked, so Selection() gives the same answer afterwards.
void UserClimate::ImpExp_Click() {
  ImpExpPic->show();
  ImpExpPic->raise();
  for (QGroupBox* frame : {PeriodF, LockTemp, seldiagram}) frame->setEnabled(false);
}

void UserClimate::ImpExpClose_Click() {
  ImpExpPic->hide();
  // Must name the same three frames as ImpExp_Click, or one would stay disabled after the panel
  // closes.
  for (QGroupBox* frame : {PeriodF, LockTemp, seldiagram}) frame->setEnabled(true);
}

// Only stores the action under its menu name; the dialog is created when the command runs.
void RegisterUserClimateMenuCommand() {
  RegisterMenuCommand("MNUKlimatOwn", [] { UserClimate::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_user_climate.cpp"
