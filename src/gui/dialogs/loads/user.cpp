/*
 * Builds the internal-loads window and connects it to its core, UserDialog. Control signals and
 * filtered events become a control name, an index and an event word, which Fire passes to
 * core_->OnEvent; the core answers through form_, which finds controls by name and index, and
 * through the methods of User. Unloading hides the window but keeps it for the next opening, with
 * loaded_ telling the two states apart. InstallUserWindow sets the links through which other
 * dialogs show and unload it and through which the core opens the schedule editor.
 */
#include "gui/dialogs/loads/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <array>

#include <set>
#include <utility>
#include <vector>

#include "app/menu_command_logic.h"
#include "common/app_state.h"
#include "dialogs/loads/schedules/schedule_editor.h"
#include "dialogs/loads/user_2017_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/loads/schedules/power_sche.h"
#include "gui/dialogs/loads/user_2017.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/input/lv_input.h"
#include "runtime/convert.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/form_access.h"
#include "model/run/run_tables.h"
#include "settings/main_window_services.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::gui {

// Its own namespace: the windows of this folder build as one unit.
namespace user_window {

// The form's scale is the pixel of a 15-twips screen.
constexpr double kTw = 15;
// Sizes and positions are in form units of 15 twips. Column k of the grid starts at kBoxLeft + k *
// kBoxStep, so column 2 is at 150 + 156 = 306; row r of group g lies at kGroupTop + g * kGroupStep
// + r * kRowStep, so row 2 of group 1 is at 96 + 76 + 40 = 212.
constexpr int kWidth = 724;
constexpr int kHeight = 500;
constexpr int kBoxLeft = 150;
constexpr int kBoxStep = 78;
constexpr int kGroupTop = 96;
constexpr int kGroupStep = 76;
constexpr int kRowStep = 20;
constexpr int kShareBar = 200;
constexpr int kShareLeft = 498;
constexpr Integer kNotAvailableText = 9780;

// The guarded pointer turns null by itself when the window is deleted, for instance together with
// its parent, so ShowModeless then builds a new one.
QPointer<User>& Kept() {
  static QPointer<User> kept;
  return kept;
}

void Place(QWidget* w, double left, double top, double width, double height) {
  PlaceTwips(w, left * kTw, top * kTw, width * kTw, height * kTw);
}

// Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The value is made
// unsigned first because a system colour arrives as a negative number.
QColor FromBgr(std::int32_t colour) {
  const auto c = static_cast<std::uint32_t>(colour);
  // A system colour (its high bit set) is the window text.
  if ((c & 0x80000000u) != 0) return QApplication::palette().color(QPalette::WindowText);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QLineEdit* Box(QWidget* parent, const char* name, int index, const char* text, double left, double top,
               double width = 74) {
  auto* b = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  Place(b, left, top, width, 19);
  return b;
}

QCheckBox* Check(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                 double top, double width) {
  auto* c = NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, index, textNumber);
  Place(c, left, top, width, 18);
  return c;
}

QPushButton* Button(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
                    double top, double width, double height = 22) {
  QPushButton* b = MakeButton(parent, name, caption, index, textNumber);
  Place(b, left, top, width, height);
  return b;
}

QLabel* Label(QWidget* parent, const char* name, int index, const char* caption, int textNumber, double left,
              double top, double width, double height = 16) {
  QLabel* l = MakeLabel(parent, name, caption, textNumber);
  // MakeLabel takes no index, so a label of a control array is named a second time with it; a
  // lookup such as ControlId("textvbel", 3) depends on this.
  if (index >= 0) NameControl(l, name, index, textNumber);
  Place(l, left, top, width, height);
  return l;
}

QFrame* Shape(QWidget* parent, const char* name, int index, double left, double top, double width, double height) {
  auto* s = NamedControl(new QFrame(parent), name, index);
  s->setProperty("Kind", QStringLiteral("Shape"));
  s->setFrameShape(QFrame::Box);
  Place(s, left, top, width, height);
  // Sent behind its siblings, so the boxes and labels inside the outline stay visible and take the
  // mouse.
  s->lower();
  return s;
}

QFrame* Panel(QWidget* parent, const char* name, double left, double top, double width, double height) {
  QFrame* p = MakeRaisedPanel(parent, name);
  Place(p, left, top, width, height);
  return p;
}

// The controls whose focus the core follows.
bool FollowsFocus(const QString& name) {
  static const std::set<QString> names = {"vbel", "A_Sam", "NamnSh", "New_rt", "Aktyta", "tvarde",
                                          "bvarde", "pvarde", "mvarde", "bsvarde", "psvarde", "msvarde"};
  return names.count(name) > 0;
}

// The schedule pictures and their edit and remove labels, which colour under the pointer.
bool ShowsHover(const QString& name) { return name == "Shedule" || name == "EditSh" || name == "DelSh"; }

// The room-type scroll bar counts upwards from the bottom: its minimum (the number of room
// types) lies above its maximum 1, which a Qt range cannot hold. The form keeps both ends as
// given and gives the bar the ordered range, drawn upside down while they are reversed.
class UserFormAccess : public QtFormAccess {
 public:
  using QtFormAccess::QtFormAccess;
  // The ends are answered from the stored values, not from the bar, whose own range is ordered and
  // would hide the reversal from the core.
  double Min(const ControlId& id) const override { return IsScroll(id) ? min_ : QtFormAccess::Min(id); }
  double Max(const ControlId& id) const override { return IsScroll(id) ? max_ : QtFormAccess::Max(id); }
  void SetMin(const ControlId& id, double value) override {
    if (!IsScroll(id)) return QtFormAccess::SetMin(id, value);
    min_ = value;
    Apply(id);
  }
  void SetMax(const ControlId& id, double value) override {
    if (!IsScroll(id)) return QtFormAccess::SetMax(id, value);
    max_ = value;
    Apply(id);
  }

 private:
  static bool IsScroll(const ControlId& id) { return id.name == "VScroll1"; }
  // With five room types min_ is 5 and max_ is 1: the bar gets the range 1 to 5 and is drawn
  // inverted. Equal ends count as not reversed. Qt moves a value outside the new range to its
  // nearest end and signals the change, so setting an end can itself send a Change event to the
  // core.
  void Apply(const ControlId& id) {
    auto* bar = qobject_cast<QScrollBar*>(FindControl(id));
    if (bar == nullptr) return;
    const bool reversed = min_ > max_;
    bar->setInvertedAppearance(reversed);
    bar->setRange(static_cast<int>(std::min(min_, max_)), static_cast<int>(std::max(min_, max_)));
  }
  double min_ = 1, max_ = 1;
};

}  // namespace user_window

// The order matters: form_ looks up the controls Build has made, the core works through form_, and
// Connect comes last so that the initial texts and ticks set in Build raise no events. english_
// keeps the language of the captions for ShowModeless to compare.
User::User(QWidget* parent) : QDialog(parent) {
  english_ = IsEnglishLanguage();
  setObjectName(QString::fromLatin1(kUserFormName));
  setWindowTitle(QStringLiteral("Internvärme"));
  SetTextNumber(this, 3066);
  setModal(false);
  Build();
  form_ = std::make_unique<user_window::UserFormAccess>(this);
  core_ = std::make_unique<UserDialog>(*form_, *this);
  Connect();
}

User::~User() = default;

// The names and indexes given here are the keys by which the core and the event code find the
// controls, so renaming one cuts it off without a compile error. Captions picked by ByLanguage
// carry text number 0 and are fixed when the window is built.
void User::Build() {
  using namespace user_window;
  const char* rowNames[3] = {"BELYSNING", "PERSONER", "MASKINER"};
  const int rowNumbers[3] = {2642, 3129, 2644};
  const char* dayHeads[4] = {"Dag", "Natt", "Dag", "Natt"};
  // The last head has no text of its own: the night's (1023), as the first night head.
  const int dayNumbers[4] = {1022, 1023, 1022, 1023};

  QFrame* back = Shape(this, "ShapeBac", -1, 4, 54, 530, 270);
  // Room types and their shares.
  Label(this, "Label2", -1, "Rumstyp", 2641, 8, 8, 60);
  auto* scroll = NamedControl(new QScrollBar(Qt::Vertical, this), "VScroll1");
  scroll->setRange(1, 1);
  Place(scroll, 70, 6, 17, 22);
  Box(this, "Rumstypsnr", -1, "1", 90, 8, 30)->setReadOnly(true);
  // Box takes no text number, so the same control is named again to attach 3118.
  NamedControl(Box(this, "typnamn", -1, "*", 125, 8, 110), "typnamn", -1, 3118);
  Button(this, "New_rt", 0, "&Lägg till", 2249, 240, 6, 80);
  Button(this, "New_rt", 1, "&Ta bort", 1079, 324, 6, 112);
  // The simple view covers the room-type line (the core puts it in the corner).
  QFrame* simple = Panel(this, "simple", 0, 0, 436, 28);
  Button(simple, "Command1", -1, "Olika internlaster i olika delar av byggnaden", 3114, 4, 3, 428, 22);
  // The share stands right of the user-day row, which reaches x 492 once the week is split.
  Label(this, "Label1", 0, "Rumstypens andel av byggnaden", 3121, kShareLeft, 4, user_window::kWidth - 4 - kShareLeft);
  QFrame* bar = Panel(this, "HAndel", kShareLeft, 22, kShareBar + 4, 14);
  Shape(bar, "HAndelvalue", -1, 0, 0, kShareBar, 12)->setFrameShape(QFrame::NoFrame);
  Box(this, "Aktyta", -1, "", kShareLeft, 40, 50);
  auto* percent = NamedControl(new QRadioButton(QStringLiteral("Procentuell fördel."), this), "meas", 0, 3117);
  Place(percent, kShareLeft + 54, 38, user_window::kWidth - 4 - kShareLeft - 54, 18);
  // The two buttons share a parent, so Qt keeps them exclusive. LoadsInRange reads button 0 to
  // decide whether Aktyta is checked as a share or as an area.
  percent->setChecked(true);
  auto* m2 = NamedControl(new QRadioButton(QStringLiteral("Fördelning efter m²"), this), "meas", 1, 3116);
  Place(m2, kShareLeft + 54, 56, user_window::kWidth - 4 - kShareLeft - 54, 18);

  // User days.
  QCheckBox* twoZones = Check(this, "TWOZONE", -1, "Working-day / Weekends, Number of Working-days", 7580, 8, 32, 250);
  // Nothing reads this box: it shows the project's working days a week (set under the program's
  // settings) and takes no typing that would be stored nowhere. Without the working-day split the
  // number means nothing here: the box is greyed while the split is off.
  QLineEdit* workingDays = Box(this, "WorkingDayNr", -1, "", 260, 32, 30);
  workingDays->setReadOnly(true);
  // toggled reports only later changes, so the starting state is set by hand.
  workingDays->setEnabled(twoZones->isChecked());
  connect(twoZones, &QCheckBox::toggled, workingDays, &QLineEdit::setEnabled);
  Button(this, "WorkingDay_Weekend", 2, "<", 0, 296, 31, 20);
  Button(this, "WorkingDay_Weekend", 0, "Working Day", 7578, 318, 31, 80);
  Button(this, "WorkingDay_Weekend", 1, "Weekend", 7579, 400, 31, 70);
  Button(this, "WorkingDay_Weekend", 3, ">", 0, 472, 31, 20);

  // The grid.
  Label(this, "textvbel", 2, "S O M M A R", 3130, kBoxLeft, 58, 2 * kBoxStep);
  Label(this, "textvbel", 6, "V I N T E R", 3128, kBoxLeft + 2 * kBoxStep, 58, 2 * kBoxStep);
  for (int k = 0; k < 4; ++k) Label(this, "tex", k, dayHeads[k], dayNumbers[k], kBoxLeft + k * kBoxStep, 76, 74);
  // Group g owns the sam labels 2g and 2g + 1 and the schedule slots 2g (summer) and 2g + 1
  // (winter); the persons, g = 1, thus have labels 2 and 3 and slots 2 and 3. LoadsInRange counts
  // on the same numbering.
  for (int g = 0; g < 3; ++g) {
    const int top = kGroupTop + g * kGroupStep;
    Shape(this, "Shape2", g, kBoxLeft - 4, top - 4, 325, 70);
    Label(this, "textvbel", 3 + g, rowNames[g], rowNumbers[g], 8, top, 138);
    Label(this, "sam", 2 * g, "Sammanlagring Energi", 3123, 8, top + kRowStep, 138);
    Label(this, "sam", 2 * g + 1, "Sammanlagring Effekt", 3122, 8, top + 2 * kRowStep, 138);
    for (int k = 0; k < 4; ++k) {
      const double left = kBoxLeft + k * kBoxStep;
      Box(this, kUserValueRows[static_cast<std::size_t>(g)], k, "0", left, top);
      Box(this, kUserEnergyRows[static_cast<std::size_t>(g)], k, "0", left, top + kRowStep);
      Box(this, kUserPowerRows[static_cast<std::size_t>(g)], k, "0", left, top + 2 * kRowStep);
    }
    // Two lines for the persons' unit "[antal personer per zon]".
    QLabel* unit = Label(this, "wa", g, "[W/m²]", 0, 475, top, 64, 36);
    unit->setWordWrap(true);
    unit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The array vbel is spread over the window: 0 to 2 are the groups here, 3 belongs to the local
    // cooling and 4 switches the persons to a count.
    Check(this, "vbel", g, "Varierande under året", 3470, 540, top, 180);
    for (int d = 0; d < 2; ++d) {
      const int slot = 2 * g + d;
      auto* picture = NamedControl(new CanvasWidget(this), "Shedule", slot);
      // The picture covers one season's two value boxes: 2 * 78 - 4 = 152 units, from the left
      // edge of the day box to the right edge of the night box. It starts hidden so that the boxes
      // show.
      Place(picture, kBoxLeft + 2 * d * kBoxStep, top, 2 * kBoxStep - 4, 19);
      picture->hide();
    }
  }
  // The local cooling's schedules (slots 6 and 7, summer and winter) below the grid.
  for (int d = 0; d < 2; ++d) {
    auto* picture = NamedControl(new CanvasWidget(this), "Shedule", 6 + d);
    Place(picture, kBoxLeft + 2 * d * kBoxStep, kGroupTop + 3 * kGroupStep - 12, 2 * kBoxStep - 4, 19);
    picture->hide();
  }
  Check(this, "A_Sam", -1, "Sammanlagring", 3139, 540, kGroupTop + kRowStep, 180);
  Check(this, "Ene_Eff", -1, "Energi = Effekt", 3465, 540, kGroupTop + 2 * kRowStep, 180);
  Check(this, "vbel", 4, ByLanguage("Ange antal personer", "Enter the number of persons"), 0, 540, kGroupTop + kGroupStep + kRowStep, 180);
  Check(this, "PersonVariated", -1, ByLanguage("Temperaturvarierande värde", "Value varying with the temperature"), 0, 540, kGroupTop + kGroupStep + 2 * kRowStep, 180);
  const int third = kGroupTop + 2 * kGroupStep;
  Label(this, "LPersonVärme", -1, ByLanguage("Värmeeffekt från person", "Heat from a person"), 0, 540, third + kRowStep, 180);
  Box(this, "LPersonVärmeVal", -1, "", 540, third + 2 * kRowStep, 50);
  Label(this, "LPersonVärmes", -1, "W", 0, 594, third + 2 * kRowStep, 20);

  // Schedules: name, edit and remove per picture slot; slots 6 and 7 are the local cooling's.
  for (int s = 0; s < 8; ++s) {
    // Four slots to a line: slot 5 lands in column 1 of the second line, at left 8 + 132 = 140 and
    // top 330 + 44 = 374.
    const double left = 8 + (s % 4) * 132, top = 330 + (s / 4) * 44;
    Box(this, "NamnSh", s, "- Namn -", left, top, 80);
    // The last box found under this name is the one just made; naming it again adds the text
    // number that Box cannot take.
    NameControl(findChildren<QLineEdit*>("NamnSh").back(), "NamnSh", s, 3111);
    Button(this, "EditSh", s, "Editera", 3112, left + 82, top, 46, 19);
    Button(this, "tid", s, ByLanguage("Schema", "Schedule"), 0, left, top + 21, 80, 19);
    Button(this, "DelSh", s, "Ta bort", 2182, left + 82, top + 21, 46, 19);
  }

  // Local cooling and the temperature requirement.
  Label(this, "Kyldisk", -1, ByLanguage("Lokal kyla t.ex. Kyldisk", "Local cooling, e.g. display case"), 0, 540, 312, 180);
  Check(this, "CoolDisp", -1, ByLanguage("Kyldisk", "Display case"), 0, 540, 330, 90);
  Button(this, "EditCoolDisp", -1, "Ändra", 0, 640, 329, 60, 20);
  Check(this, "vbel", 3, "Varierande under året", 3470, 540, 350, 180);
  // Not shown: the load sets it from the project's solar-load switch.
  Check(this, "Sollast", -1, "Solbelastning", 3467, 540, 370, 180)->hide();
  Check(this, "heaton", -1, "Värme", 3466, 540, 390, 180);
  // The highest allowed temperature, the box the requirement fills with 22 or 999, sits beside
  // the requirement's own tick box; the lowest allowed one beside the optimisation.
  Check(this, "coolon", -1, "krav på högsta tillåtna temperatur", 3469, 8, 418, 250);
  // Index 1 is the highest temperature beside coolon and index 0 the value beside TermoCtrl.
  // LoadsInRange names the boxes by this pairing, so the indexes must not be swapped.
  Box(this, "tvarde", 1, "0", 262, 418, 36);
  Check(this, "TermoCtrl", -1, "Optimering av inomhustemperaturen", 3468, 304, 418, 200);
  Box(this, "tvarde", 0, "0", 508, 418, 36);
  Check(this, "Check2", -1, "", 3400, 540, 438, 180)->hide();
  // Starts empty, but its text at the time of the check is the name LoadsInRange gives the box
  // Aktyta.
  Label(this, "Label3", -1, "", 3124, 540, 76, 180);
  Label(this, "Label4", -1, "", 0, 0, 0, 1)->hide();
  Label(this, "Label12", -1, "", 0, 0, 0, 1)->hide();
  Label(this, "rst", -1, "", 3125, 296, 8, 1)->hide();
  Label(this, "text", 6, "", 3127, 0, 0, 1)->hide();
  Label(this, "text", 7, "", 3126, 0, 0, 1)->hide();

  // Buttons.
  const int buttons = 440;
  Button(this, "OK_knapp", -1, "&Ok", 596, 8, buttons, 70);
  Button(this, "cancel_knapp", -1, "&Avbryt", 287, 82, buttons, 70);
  Button(this, "ChPara", -1, "Styr &Parametrar", 3119, 156, buttons, 90);
  Button(this, "skrivut", -1, "&Skriv ut ", 3113, 250, buttons, 70);
  Button(this, "Special", -1, ByLanguage("Multikommandon", "Multi-commands"), 0, 324, buttons, 90);
  Button(this, "UseAdvanceMenu", -1, ByLanguage("Använd avancerad meny", "Use the advanced menu"), 0, 418, buttons, 118);
  for (int i = 0; i <= 24; ++i) {
    QPushButton* help = Button(this, "hlp", i, "?", 0, 8 + i * 20, 474, 18, 18);
    // A button whose help has no text is hidden, not skipped, so the others keep their index and
    // place. Button 16 stays visible even when its text number is 0.
    if (UserHelpText(i) == 0 && i != 16) help->hide();
  }

  // Panels over the window.
  QFrame* cool = Panel(this, "CoolDishV", 0, 0, 480, 150);
  Label(cool, "KYvalueL1", -1, ByLanguage("Lokal kyla t.ex. Kyldisk", "Local cooling, e.g. display case"), 0, 8, 4, 300);
  Label(cool, "KYvalueL2", 0, "", 0, 8, 22, 100);
  for (int i = 0; i <= 2; ++i) Label(cool, "KYvalueL3", i, "", 0, 8, 42 + i * 22, 100);
  for (int i = 0; i <= 1; ++i) Label(cool, "KYvalueL4", i, i == 0 ? ByLanguage("S O M M A R", "S U M M E R") : ByLanguage("V I N T E R", "W I N T E R"), 0, 120 + i * 160, 22, 150);
  for (int i = 0; i <= 3; ++i) Label(cool, "KYvalueL5", i, i % 2 == 0 ? ByLanguage("Dag", "Day") : ByLanguage("Natt", "Night"), 0, 120 + i * 80, 28, 76);
  Label(cool, "KYvalueL6", -1, "", 0, 8, 110, 100);
  // The first two rows start at 0. The third starts at 10 in the day columns (k = 0 and 2) and at
  // 14 in the night columns (1 and 3).
  for (int k = 0; k < 4; ++k)
    for (int r = 0; r < 3; ++r)
      Box(cool, kUserCoolRows[static_cast<std::size_t>(r)], k, r == 2 ? (k % 2 == 0 ? "10" : "14") : "0", 120 + k * 80,
          44 + r * 22, 74);
  Button(cool, "CoolDishVOk", -1, "&Ok", 596, 300, 120, 70);
  Button(cool, "CoolDishVCancel", -1, "&Avbryt", 287, 380, 120, 70);
  cool->hide();
  QFrame* multi = Panel(this, "SpecialW", 0, 0, 300, 200);
  Button(multi, "DelAllSc", 0, "Ta bort alla shema", 0, 8, 8, 140);
  Button(multi, "DelAllSc", 1, "Lista alla shema", 0, 152, 8, 140);
  Place(NamedControl(new QListWidget(multi), "Infolist"), 8, 36, 284, 126);
  Button(multi, "CancelSpecial", -1, "Avbryt", 287, 222, 168, 70);
  multi->hide();
  QFrame* print = Panel(this, "Utskrift", 0, 80, 300, 60);
  Label(print, "Label5", -1, "UTSKRIFT PÅGÅR", 3110, 8, 20, 280);
  print->hide();
  // Lowered once more because the outlines made after it went to the very bottom in their turn and
  // would otherwise lie beneath this background.
  back->lower();

  setFixedSize(LayoutPixels(user_window::kWidth * user_window::kTw, this),
               LayoutPixels(user_window::kHeight * user_window::kTw, this));
}

// The searches go through the panels as well, also hidden ones, but find only what exists at the
// time: a control created later would send no events. Calling this twice would deliver events
// twice.
void User::Connect() {
  for (QPushButton* b : findChildren<QPushButton*>())
    connect(b, &QPushButton::clicked, this, [this, b] { Fire(b, "Click"); });
  // A check box's click event comes with every change of its value, by the user or by the core;
  // its mouse-up follows the user's click.
  for (QCheckBox* c : findChildren<QCheckBox*>()) {
    // Qt signals the state change before clicked, so the core gets Click with the new value first
    // and MouseUp after it.
    connect(c, &QCheckBox::stateChanged, this, [this, c] { Fire(c, "Click"); });
    connect(c, &QCheckBox::clicked, this, [this, c] { Fire(c, "MouseUp"); });
  }
  for (QRadioButton* r : findChildren<QRadioButton*>())
    connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
      // A switch toggles both buttons of the pair; reporting the one turned on gives a single
      // Click.
      if (on) Fire(r, "Click");
    });
  // textChanged also follows texts the core sets itself, so a write through form_ can call back
  // into OnEvent while the core is still working.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    connect(e, &QLineEdit::textChanged, this, [this, e] { Fire(e, "Change"); });
  for (QScrollBar* s : findChildren<QScrollBar*>())
    connect(s, &QScrollBar::valueChanged, this, [this, s] { Fire(s, "Change"); });
  for (QWidget* w : findChildren<QWidget*>())
    if (user_window::FollowsFocus(w->objectName()) || w->objectName() == "coolon" ||
        w->objectName() == "textvbel" || user_window::ShowsHover(w->objectName()))
      w->installEventFilter(this);
}

// A control without the property Index belongs to no array and is reported with kNoIndex. The call
// ends in the other overload, where the range checks stand, so filtered events and signals take
// the same path.
void User::Fire(const QObject* control, const std::string& event) {
  const QVariant index = control->property("Index");
  Fire(control->objectName().toStdString(), index.isValid() ? index.toInt() : kNoIndex, event);
}

// Gathers the boxes whose numbers would be stored, each with its kind of range and a readable
// name, and lets BoxesInRange judge them together. Fire asks before OK, RoomTypeLeftInRange before
// a move to another room type; false means the core must not hear of the event.
bool User::LoadsInRange() {
  const auto text = [this](const ControlId& id) {
    const QWidget* w = Widget(id);
    const auto* label = qobject_cast<const QLabel*>(w);
    return label != nullptr ? label->text().simplified() : QString();
  };
  std::vector<RangedBox> boxes;
  // A box the chosen options hide holds nothing the OK reads.
  const auto add = [&](const ControlId& id, RangedField field, const QString& name) {
    auto* box = qobject_cast<QLineEdit*>(Widget(id));
    // isVisibleTo asks whether the box would show once the window does, so it respects hidden
    // panels without depending on the window being on screen.
    if (box != nullptr && box->isVisibleTo(this) && box->isEnabled()) boxes.push_back({box, field, name.toStdString()});
  };
  const std::array<std::pair<const std::array<const char*, 3>*, RangedField>, 3> rows = {
      {{&kUserValueRows, RangedField::InternalLoadPower},
       {&kUserEnergyRows, RangedField::EnergyDiversityFactor},
       {&kUserPowerRows, RangedField::PowerDiversityFactor}}};
  for (int g = 0; g < 3; ++g) {
    const QString load = text(ControlId("textvbel", 3 + g));
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // The load, its row and the season and part of the day name the box together.
      const QString row = r == 0 ? load : load + ", " + text(ControlId("sam", 2 * g + static_cast<int>(r) - 1));
      for (int k = 0; k < 4; ++k) {
        // With no load split by season its heading is hidden: the box holds the whole year.
        const ControlId seasonId("textvbel", k < 2 ? 2 : 6);
        const QWidget* seasonLabel = Widget(seasonId);
        // The heading is written with spaces between its letters; removing them turns "S O M M A
        // R" into "SOMMAR" before it is put in lower case.
        const QString season = seasonLabel != nullptr && seasonLabel->isVisibleTo(this) ? text(seasonId).remove(' ') : QString();
        const QString part = text(ControlId("tex", k));
        add(ControlId((*rows[r].first)[static_cast<std::size_t>(g)], k), rows[r].second,
            row + (season.isEmpty() ? QString() : ", " + season.toLower()) + ", " + part.toLower());
      }
    }
  }
  add(ControlId("LPersonVärmeVal"), RangedField::PersonHeat, text(ControlId("LPersonVärme")));
  // The room type's share of the floor, in percent or in m² by the chosen measure.
  const bool percent = form_->Value(ControlId("meas", 0)) != 0;
  add(ControlId("Aktyta"), percent ? RangedField::RoomTypeShare : RangedField::RoomTypeArea, text(ControlId("Label3")));
  // The highest indoor temperature and the optimised one, named by the choices beside them; a
  // hidden one holds the marker 999.
  const auto choice = [this](const char* name) {
    const auto* b = qobject_cast<const QAbstractButton*>(Widget(ControlId(name)));
    return b != nullptr ? b->text().remove(QLatin1Char('&')).simplified() : QString();
  };
  add(ControlId("tvarde", 1), RangedField::IndoorTemperature, choice("coolon"));
  add(ControlId("tvarde", 0), RangedField::IndoorTemperature, choice("TermoCtrl"));
  return BoxesInRange(this, boxes);
}

// The one gate to the core. An OK with a number out of range stops here, and so does a scroll that
// would leave a room type with such a number; in both cases OnEvent is not called and the core's
// state stays as it was.
void User::Fire(const std::string& name, int index, const std::string& event) {
  if (!core_) return;
  if (name == "OK_knapp" && event == "Click" && !LoadsInRange()) return;
  if (name == "VScroll1" && event == "Change" && !RoomTypeLeftInRange()) return;
  RunReported([&] { core_->OnEvent(name, index, event); });
}

bool User::RoomTypeLeftInRange() {
  // Moving to another room type stores the shown one first: a box that holds no number in its
  // range keeps the window on it, the bar back where it was, nothing stored.
  auto* bar = findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  // The tests run from cheap to costly: no move, no room type shown, then the full range check.
  // LoadsInRange is therefore reached only when values would really be stored.
  if (bar == nullptr || bar->value() == core_->Ps_AktivRumstyp ||
      form_->Text(ControlId("bvarde", 0)) == kUserNothingShown || LoadsInRange())
    return true;
  // Without the blocker, putting the bar back would signal another change and come through Fire
  // again.
  const QSignalBlocker quiet(bar);
  bar->setValue(core_->Ps_AktivRumstyp);
  return false;
}

// Only reports to the core and then passes the event on, so the controls keep their normal
// behaviour. A filter runs before the control handles the event, which is why MouseDown on coolon
// still finds the old tick.
bool User::eventFilter(QObject* watched, QEvent* event) {
  const QString name = watched->objectName();
  switch (event->type()) {
    case QEvent::FocusIn:
      if (user_window::FollowsFocus(name)) Fire(watched, "GotFocus");
      break;
    case QEvent::FocusOut:
      if (user_window::FollowsFocus(name)) Fire(watched, "LostFocus");
      break;
    case QEvent::MouseButtonPress:
      // Before the click changes the box's value.
      if (name == "coolon") Fire(watched, "MouseDown");
      break;
    case QEvent::MouseButtonRelease:
      // These headings are labels, which have no clicked signal, so the release of the mouse
      // button stands in for it.
      if (name == "textvbel") Fire(watched, "Click");
      break;
    case QEvent::Enter:
      // The pointer moving onto a schedule's picture or labels.
      if (user_window::ShowsHover(name)) Fire(watched, "MouseMove");
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void User::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event comes on gaining and on losing activation, hence the test for the active window.
  // loaded_ keeps a window that is merely kept from running the core's activation.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_)
    RunReported([this] { core_->Form_Activate(); });
}

// Qt calls this for Escape and for the frame's close button. A loaded window then takes the same
// way as Avbryt, leaving it to the core to finish and unload; hiding it directly would skip
// Form_Unload and leave loaded_ set.
void User::reject() {
  if (loaded_) Fire("cancel_knapp", kNoIndex, "Click");
  else QDialog::reject();
}

User* User::ShowModeless() {
  QPointer<User>& kept = user_window::Kept();
  // A window kept from before a change of language would show the other language's captions.
  if (!kept.isNull() && !kept->loaded_ && kept->english_ != IsEnglishLanguage()) delete kept.data();
  if (kept.isNull()) kept = new User(MainWindow());
  User* window = kept.data();
  if (!window->loaded_) {
    window->LoadHidden();
    // The core can unload the window again during Form_Load, which clears loaded_; there is then
    // nothing to show and the caller gets nullptr.
    if (!window->loaded_) return nullptr;
  }
  window->show();
  ShowInFront(window);
  return window;
}

User* User::Loaded() {
  User* window = user_window::Kept().data();
  // A window kept after Unload still exists but counts as not open.
  return window != nullptr && window->loaded_ ? window : nullptr;
}

void User::LoadHidden() {
  // Set before Form_Load because Unload does nothing while it is false: a core that gives up
  // during loading could not unload the window otherwise. Translation also comes first, so
  // captions the core sets while loading are not overwritten by it.
  loaded_ = true;
  RegisterWindow(this);
  TranslateForm(this);
  TranslateToolTips(this);
  // Without the schedule editor its buttons say why they do nothing.
  const bool editor = static_cast<bool>(userDialogLinks().ShowPowerSche);
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->objectName() == "tid" || b->objectName() == "EditSh") {
      b->setEnabled(editor);
      if (!editor) b->setToolTip(QString::fromStdString(popt().Language().Strings(user_window::kNotAvailableText)));
    }
  RunReported([this] { core_->Form_Load(); });
  // Read afresh at each load, because a reused window would otherwise show the number from its
  // previous opening.
  if (auto* days = findChild<QLineEdit*>(QStringLiteral("WorkingDayNr")))
    days->setText(QString::fromStdString(CStr(Lv().Lv_DaysPerWeek[1])));
}

void User::Unload() {
  if (!loaded_) return;
  // Cleared before the core runs, so a second Unload from within Form_Unload returns at once and
  // Loaded no longer offers the window. The window itself is not deleted; Kept still holds it for
  // the next ShowModeless.
  loaded_ = false;
  RunReported([this] { core_->Form_Unload(); });
  hide();
  WindowRegistry::Instance().Unregister(this);
}

void User::LockMainWindow(bool lock) {
  if (lock) gui::LockMainWindow();
  else gui::UnlockMainWindow();
}

void User::EnableResultsInFigures() {
  if (FormAccess* main = Forms().Find(kMainWindowFormName))
    if (main->HasControl("MNUHelp_ShowResInSiff")) main->SetEnabled("MNUHelp_ShowResInSiff", true);
}

void User::SetBusyPointer(bool busy) { SetMainWindowPointer(busy ? kPointerHourglass : kPointerDefault); }

// The size passed in is ignored; the window is centred as it stands.
void User::CenterInMainWindow(int, int) { CenterFormInMainWindow(this); }

void User::OpenLoadsDialog() { MNUBuilding_user_Click(); }

// An unknown control gives nullptr, which the callers below test, so a request for a missing
// control is dropped quietly.
QWidget* User::Widget(const ControlId& id) const { return qobject_cast<QWidget*>(form_->FindControl(id)); }

// The factor from the core's coordinates to those form_ takes. A left of 100 becomes 1500 for a
// control on the window and stays 100 for one directly on CoolDishV. Only the immediate parent is
// looked at, so a control nested deeper in that panel would be scaled by 15.
double User::Scale(const ControlId& id) const {
  QWidget* w = Widget(id);
  return w != nullptr && w->parentWidget() != nullptr && w->parentWidget()->objectName() == "CoolDishV"
             ? 1
             : user_window::kTw;
}

void User::SetLeft(const ControlId& id, int left) { form_->SetLeft(id, left * Scale(id)); }

void User::SetTop(const ControlId& id, int top) { form_->SetTop(id, top * Scale(id)); }

void User::SetSize(const ControlId& id, int width, int height) {
  // A negative width or height leaves that side alone: -1 and 20 change the height only. Zero is a
  // real size.
  if (width >= 0) form_->SetWidth(id, width * Scale(id));
  if (height >= 0) form_->SetHeight(id, height * Scale(id));
}

void User::SetFillColor(const ControlId& id, std::int32_t colour) {
  QWidget* w = Widget(id);
  if (w == nullptr) return;
  // Labels and plain frames do not paint their background by default, so the new palette colour
  // would stay unseen without this.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, user_window::FromBgr(colour));
  w->setPalette(p);
}

// The reverse of FromBgr: red 0x12, green 0x34 and blue 0x56 come back as 0x563412. A system
// colour set earlier returns as the plain colour it was resolved to, and a missing control gives
// 0, the same as black.
std::int32_t User::FillColor(const ControlId& id) const {
  const QWidget* w = Widget(id);
  if (w == nullptr) return 0;
  const QColor c = w->palette().color(QPalette::Window);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                                   (static_cast<std::uint32_t>(c.blue()) << 16));
}

void User::SetForeColor(const ControlId& id, std::int32_t colour) {
  QWidget* w = Widget(id);
  if (w == nullptr) return;
  QPalette p = w->palette();
  // Edit boxes draw with Text, labels and tick boxes with WindowText; setting both lets the caller
  // ignore the kind of control.
  p.setColor(QPalette::Text, user_window::FromBgr(colour));
  p.setColor(QPalette::WindowText, user_window::FromBgr(colour));
  w->setPalette(p);
}

void User::SetBold(const ControlId& id, bool bold) {
  QWidget* w = Widget(id);
  if (w == nullptr) return;
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

void User::DrawSchedule(int slot, const Shema& schedule, const std::string& dayAverage,
                        const std::string& nightAverage) {
  auto* picture = qobject_cast<CanvasWidget*>(Widget(ControlId("Shedule", slot)));
  if (picture == nullptr) return;
  // The drawing runs on a copy, so the schedule passed in stays untouched by it. Drawing fills the
  // canvas only; the update at the end brings it to the screen.
  Shema drawn(schedule);
  drawn.DrawShema(0, picture->canvas(), 0);
  picture->setToolTip(QString::fromStdString(dayAverage + "\n" + nightAverage));
  picture->update();
}

// In the form units that SetSize takes; the same constant gives HAndelvalue its full width in
// Build, so the two must stay one value.
int User::ShareBarWidth() const { return user_window::kShareBar; }

// Has to run before the window is loaded: LoadHidden tests ShowPowerSche and greys the schedule
// buttons while it is empty.
void InstallUserWindow() {
  user2017Links().ShowUser = [] { User::ShowModeless(); };
  user2017Links().UnloadUser = [] {
    if (User* open = User::Loaded()) open->Unload();
  };
  userDialogLinks().ShowPowerSche = [](Integer slot, Integer zone, Integer scheNr) {
    User* user = User::Loaded();
    if (user == nullptr) return;
    ScheduleEditorOpening opening;
    opening.ID = std::to_string(slot);
    ReadUserOpening(user->Core().Form(), runTables().USERDAY_I, opening);
    opening.PersonsAsCount = user->Core().Form().Value(ControlId("vbel", 4)) != 0;
    // A plain pointer to the group the dialog's core holds: the editor works on the dialog's own
    // schedules, and the group must stay alive as long as the editor uses it.
    opening.ProjectShemas = user->Core().ProjectShemas.get();
    // The editor keeps the number of the last edit unless this opening gives one.
    static Integer lastScheNr = 0;
    // A negative number means none was given. After an opening with 12, one with -1 uses 12 again;
    // before any number was given it is 0. Being static, the number also outlives an unloaded
    // dialog.
    if (scheNr >= 0) lastScheNr = scheNr;
    opening.ScheNr = lastScheNr;
    PowerSche::ShowForLoads(opening, std::to_string(zone));
  };
  powerScheLinks().ActivateLoadsDialog = [] {
    // The dialog may have been unloaded while the editor was open; there is then nothing to bring
    // forward.
    if (User* open = User::Loaded()) ShowInFront(open);
  };
}

}  // namespace qn7::gui

#include "moc_user.cpp"
