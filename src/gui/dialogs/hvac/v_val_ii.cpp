/*
 * Builds the ventilation window in code, with positions in twips, and ties its controls to a
 * VValIIDialog that does the work. Qt signals and filtered events are turned into a control name,
 * an index and an event name, and pass through Fire to the dialog; the dialog acts back through
 * the form access and the host methods at the end. One window is kept between showings: Load puts
 * the noted design back, translates it and runs the dialog's load and activation, and Unload ends
 * the showing and hides it. The flag loaded_ tells the two states apart, and quiet_ holds events
 * back while the controls are reset or torn down. Before an OK reaches the dialog, the figures in
 * the visible boxes are checked against their ranges.
 */
#include "gui/dialogs/hvac/v_val_ii.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/designed_controls.h"
#include "gui/common/menu_locking.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/hvac/fonsteroppningar_form.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/picture_box.h"
#include "settings/number_input.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "platform/form_access.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace v_val_ii_layout {

constexpr double kNarrowWidth = kVValIINarrowWidth;
constexpr double kLowHeight = 4860;
constexpr double kLowBarTop = 3000;
// The holiday column lies one column height below the workday column.
constexpr double kColumnHeight = 3000;
// The bar reaches below the low form, so that it covers the whole holiday column there.
constexpr double kBarWidth = kVValIIWideWidth;
// From its top at 3000 the bar ends at 3000 + 1920 = 4920, which is 60 twips past the low height
// of 4860. If the low height grows, this must grow too, or a strip of the holiday column shows
// below the bar.
constexpr double kBarHeight = 1920;

// Indexed by column less one: the workday colour first, then the holiday colour. Each is given to
// the column's three group boxes and to its PowerLimit check box.
constexpr std::int32_t kColumnColour[2] = {0xCBC305, 0xABA3F5};

// The position in this list becomes the Index of the option button, and so the number the dialog
// gets with its events; a new order would change what a choice means. The same texts are keys in
// kEnglish, so a caption changed here must be changed there as well.
constexpr const char* kSystemCaptions[6] = {"Inget Klimathållningssystem", "CAV System", "VAV System",
                                            "System med vattenburen kyla", "Frånluftssystem", "Självdrag"};
// In step with kSystemCaptions, entry by entry. The tips are set as these numbers, and Load runs
// TranslateToolTips over them after the design is put back.
constexpr const char* kSystemToolTips[6] = {"3353", "3354", "3355", "3356", "3352", "3991"};
constexpr const char* kPowerLimitRows[3] = {"Begränsat effekt på uppvärmningsbatteri", "Begränsat effekt på kylbatteri",
                                            "Begränsat effekt på kylbafflar"};

// The captions without a text number, with their English.
constexpr CaptionPair kEnglish[] = {
    {"Inget Klimathållningssystem", "No climate-control system"},
    {"CAV System", "CAV system"},
    {"VAV System", "VAV system"},
    {"System med vattenburen kyla", "System with water-borne cooling"},
    {"Frånluftssystem", "Exhaust-air system"},
    {"Självdrag", "Natural draught"},
    {"Begränsat effekt på uppvärmningsbatteri", "Limited power of the heating coil"},
    {"Begränsat effekt på kylbatteri", "Limited power of the cooling coil"},
    {"Begränsat effekt på kylbafflar", "Limited power of the cooling baffles"},
    {"V A R D A G", "W O R K D A Y"},
    {"   H E L G", "   H O L I D A Y"},
    {"Typ av system", "Type of system"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Lägsta  tillåtna ", "Lowest allowed"},
    {"Värme", "Heat"},
    // under the day and night headings
    {"Kylkrav", "Cooling"},
    {"Kylkrav natt", "Cooling"},
    {"Reglera efter börvärde", "Control by the setpoint"},
    {"Begränsa dimensionerande effekt på batterier", "Limit the design power of the coils"},
    {"Ändra Parametrar i systemet", "Change the system's parameters"},
    {"Fönstervädring ", "Window airing"},
    {"(BEN krav) Lägsta inomhustemperaturen 21°C", "(BEN requirement) Lowest indoor temperature 21°C"},
    {"Begränsningar i Dimensionerande effekter", "Limits of the design powers"},
    {" Dimensionerande värde är", "The design value is"},
    {"Vardag/Helgdag uppdelning", "Workday/holiday split"},
    {"Namn", "Name"},
    {"Filnamn", "File name"},
    {"Spara aktuella data på fil", "Save the current data to a file"},
    {"Hämta ett klimathållningsaggregat", "Get a climate-control unit"},
    {"Ta bort valda filer från lista", "Remove the chosen files from the list"},
    {"Avbryt", "Cancel"},
    {"System från fil", "System from a file"},
    {"Hämta", "Get"},
    {"Spara", "Save"},
    {"Ändra värden till dessa nya", "Change the values to these new ones"},
    {"Specifiera flera aggregat", "Specify several units"},
    {"Kopiera vardag till helg", "Copy workday to holiday"},
    {"Kopiera helg till vardag", "Copy holiday to workday"},
    {"Solbelastning", "Solar load"}};

// The controls whose entering the core hears of.
bool VValIIHoverSends(const QString& name) {
  // These are object names without the index, so PowerLimit_On_1 stands for all three ticks of the
  // workday limits and "text" for the row captions of both columns.
  static const std::set<QString> names = {
      "SYSTEMVAL_1", "SYSTEMVAL_2", "CoolDemand_Day_1", "CoolDemand_Day_2", "CoolDemand_Night_1", "CoolDemand_Night_2",
      "PowerLimit_On_1", "PowerLimit_On_2", "PowerLimit_Value_1", "PowerLimit_Value_2", "Setting_1", "Setting_2",
      "SettingWindows_1", "SettingWindows_2", "SystemFrame_1", "SystemFrame_2", "TempFrame_1", "TempFrame_2",
      "PowerLimit_1", "PowerLimit_2", "SetLabel_Sort_1", "SetLabel_Sort_2", "BEN_Picture", "LimitInfo", "text"};
  return names.count(name) > 0;
}

// Labels the user clicks.
bool VValIIClickableLabel(const QString& name) {
  // A QLabel has no clicked signal, so the labels named here get the event filter and their mouse
  // release is sent as a Click.
  return name == "MaxLabel_Sort_1" || name == "MaxLabel_Sort_2" || name == "PowerLimit_Sort";
}

// VValIIName("TempFrame", 2) gives "TempFrame_2". The column is part of the name here; controls
// that are numbered as an array carry their number in the Index property instead.
std::string VValIIName(const char* stem, int column) { return std::string(stem) + "_" + std::to_string(column); }

}  // namespace v_val_ii_layout

// The design of every control, as the window puts it back at each showing.
struct VValIIDesign {
  struct Twips {
    double left, top, width, height;
  };
  // The keys are plain pointers, used at each showing without a check. They hold because the
  // controls are children of the window and live as long as it does; a control deleted earlier
  // would have to be taken out here first.
  std::map<QWidget*, Twips> places;
  DesignedControls controls;
  // Timers are no widgets and have no place, so they are noted apart, to be stopped when the
  // design is put back.
  std::vector<QPointer<QTimer>> timers;
  QString title;
};

namespace {

// Null before the first showing, and null again if the window is deleted, for instance together
// with its parent; ShowModeless then makes a new one.
QPointer<V_VAL_II>& VValIIKept() {
  static QPointer<V_VAL_II> kept;
  return kept;
}

// Builds the controls of the window, each placed in twips in its container and noted in the
// design.
class VValIIBuilder {
 public:
  VValIIBuilder(V_VAL_II* form, VValIIDesign& design) : form_(form), design_(design) {}

  // Returns the control in its own type, so that the makers below can place and return it in one
  // expression. The place is noted in twips, as given, and not read back from pixels.
  template <class W>
  W* Place(W* w, double left, double top, double width, double height) {
    PlaceTwips(w, left, top, width, height);
    design_.places[w] = {left, top, width, height};
    return w;
  }
  QLabel* Label(QWidget* parent, const char* name, int index, const char* caption, double left, double top,
                double width, double height = 255, int textNumber = 0) {
    auto* l = NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, textNumber);
    return Place(l, left, top, width, height);
  }
  QPushButton* Button(QWidget* parent, const char* name, int index, const char* caption, double left, double top,
                      double width, double height = 375, int textNumber = 0) {
    return Place(MakeButton(parent, name, caption, index, textNumber), left, top, width, height);
  }
  QCheckBox* Check(QWidget* parent, const std::string& name, int index, const char* caption, double left, double top,
                   double width, int textNumber = 0) {
    auto* c = NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name.c_str(), index, textNumber);
    return Place(c, left, top, width, 300);
  }
  QRadioButton* Option(QWidget* parent, const std::string& name, int index, const char* caption, double left,
                       double top, double width) {
    auto* r = NamedControl(new QRadioButton(QString::fromUtf8(caption), parent), name.c_str(), index);
    return Place(r, left, top, width, 300);
  }
  QLineEdit* Box(QWidget* parent, const std::string& name, int index, const char* text, double left, double top,
                 double width) {
    auto* e = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name.c_str(), index);
    return Place(e, left, top, width, 285);
  }
  // The parent is the form itself, so the place is in form coordinates; what is put inside a frame
  // is placed relative to that frame.
  QGroupBox* Frame(const std::string& name, const char* caption, double left, double top, double width, double height,
                   int textNumber = 0) {
    auto* g = NamedControl(new QGroupBox(QString::fromUtf8(caption), form_), name.c_str(), -1, textNumber);
    return Place(g, left, top, width, height);
  }
  // A raised panel that covers what lies beneath it, or a plain one.
  QFrame* Picture(QWidget* parent, const char* name, int index, double left, double top, double width, double height,
                  bool raised = true) {
    QFrame* p = raised ? MakeRaisedPanel(parent, name) : new PictureBox(parent);
    // Run for both kinds, since the plain PictureBox is made without a name and either kind may
    // need an index.
    NameControl(p, name, index);
    return Place(p, left, top, width, height);
  }
  QListWidget* List(QWidget* parent, const char* name, int index, double left, double top, double width,
                    double height) {
    return Place(NamedControl(new QListWidget(parent), name, index), left, top, width, height);
  }
  // A frame mark: an outline in its colour that lies under the controls.
  QFrame* Shape(const char* name, QColor colour, double left, double top, double width, double height) {
    auto* s = NamedControl(new QFrame(form_), name);
    s->setProperty("Kind", QStringLiteral("Shape"));
    s->setFrameShape(QFrame::Box);
    s->setLineWidth(2);
    QPalette p = s->palette();
    p.setColor(QPalette::WindowText, colour);
    s->setPalette(p);
    // The outline spans a whole column. If it took the mouse, moves over the free area inside it
    // would not reach the form as moves over its background.
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(s, left, top, width, height);
    // The marks are made after the columns, and a new sibling is stacked on top, so the mark must
    // be sent to the bottom.
    s->lower();
    return s;
  }
  QTimer* Timer(const char* name, int milliseconds) {
    auto* t = new QTimer(form_);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(milliseconds);
    design_.timers.emplace_back(t);
    return t;
  }

 private:
  V_VAL_II* form_;
  VValIIDesign& design_;
};

// One column: the workday column (1) at the top, the holiday column (2) below it.
void BuildVValIIColumn(VValIIBuilder& b, V_VAL_II* form, int n) {
  using namespace v_val_ii_layout;
  // The workday column (n = 1) starts at 0 and the holiday column (n = 2) at 3000; i is then 0 or
  // 1 and serves as the index of controls that form an array across the columns.
  const double y = (n - 1) * kColumnHeight;
  const int i = n - 1;

  QLabel* dayType = b.Label(form, "DayType", i, n == 1 ? "V A R D A G" : "   H E L G", 120, y + 90, 2640);
  QFont bold = dayType->font();
  bold.setBold(true);
  dayType->setFont(bold);

  // Qt makes radio buttons with the same parent exclude one another. A box for each column
  // therefore gives six options with one choice, independent of the other column's.
  QGroupBox* system = b.Frame(VValIIName("SystemFrame", n), "Typ av system", 120, y + 420, 2640, 2460);
  for (int s = 0; s < 6; ++s) {
    // The last option (s = 5) lies at 300 + 360 * 5 = 2100 and ends at 2400, just inside the
    // frame's 2460. A seventh would need a taller frame.
    QRadioButton* r = b.Option(system, VValIIName("SYSTEMVAL", n), s, kSystemCaptions[s], 120, 300 + 360 * s, 2400);
    r->setToolTip(QString::fromLatin1(kSystemToolTips[s]));
  }

  QGroupBox* temp = b.Frame(VValIIName("TempFrame", n), "Inomhus temperatur", 2880, y + 420, 4560, 2160, 1046);
  // The captions do not follow the _1/_2 pattern: Label5 and Label6 belong to the workday, Label11
  // and Label12 to the holiday, and the row caption is text(0) or text(6). RangedBoxesShown finds
  // them by the same names and numbers, so both places must change together.
  b.Label(temp, n == 1 ? "Label5" : "Label11", -1, "Dag", 2220, 270, 1080);
  b.Label(temp, n == 1 ? "Label6" : "Label12", -1, "Natt", 3360, 270, 1080);
  b.Label(temp, "text", n == 1 ? 0 : 6, "Lägsta  tillåtna ", 120, 570, 1560);
  b.Label(temp, "so", n == 1 ? 1 : 4, "[°C]", 1680, 570, 480);
  b.Box(temp, VValIIName("Temp_Lowest_Day", n), -1, "0", 2220, 540, 1080);
  b.Box(temp, VValIIName("Temp_Lowest_Night", n), -1, "0", 3360, 540, 1080);
  b.Check(temp, VValIIName("HeatOn", n), -1, "Värme", 120, 900, 1560)->hide();
  b.Check(temp, VValIIName("CoolDemand_Day", n), -1, "Kylkrav", 2220, 900, 1080);
  b.Check(temp, VValIIName("CoolDemand_Night", n), -1, "Kylkrav natt", 3360, 900, 1140);
  b.Label(temp, VValIIName("MaxLabel", n).c_str(), -1, "Max temp", 120, 1290, 1560);
  b.Label(temp, VValIIName("MaxLabel_Sort", n).c_str(), -1, "[°C]", 1680, 1290, 480);
  b.Box(temp, VValIIName("Temp_Highest_Day", n), -1, "-", 2220, 1260, 1080);
  b.Box(temp, VValIIName("Temp_Highest_Night", n), -1, "-", 3360, 1260, 1080);
  b.Label(temp, VValIIName("SetLabel", n).c_str(), -1, "Setpoint for cooling", 120, 1650, 1560);
  b.Label(temp, VValIIName("SetLabel_Sort", n).c_str(), -1, "[°C]", 1680, 1650, 480);
  b.Box(temp, VValIIName("Temp_CoolSet_Day", n), -1, "-", 2220, 1620, 1080);
  b.Box(temp, VValIIName("Temp_CoolSet_Night", n), -1, "-", 3360, 1620, 1080);
  b.Option(temp, VValIIName("CoolSetpoint", n), -1, "Reglera efter börvärde", 120, 1800, 2400)->hide();

  // This check box is PowerLimit with the index 0 or 1. The group box made below is PowerLimit_1
  // or PowerLimit_2 without an index; the two are easily mistaken for each other.
  b.Check(form, "PowerLimit", i, "Begränsa dimensionerande effekt på batterier", 2880, y + 2640, 4560);

  b.Button(form, VValIIName("Setting", n).c_str(), -1, "Ändra &Parametrar i systemet", 7560, y + 420, 3240, 435);
  b.Button(form, VValIIName("SettingWindows", n).c_str(), -1, "&Fönstervädring ", 7560, y + 930, 3240, 435);
  QFrame* ben = b.Picture(form, "BEN_Picture", i, 7560, y + 1440, 3240, 600, false);
  QLabel* benLabel = b.Label(ben, "BenLabel", i, "(BEN krav) Lägsta inomhustemperaturen 21°C", 60, 45, 3120, 510);
  benLabel->setWordWrap(true);

  QGroupBox* limits =
      b.Frame(VValIIName("PowerLimit", n), "Begränsningar i Dimensionerande effekter", 10980, y + 60, 4920, 2880);
  for (int k = 0; k < 3; ++k) {
    // The three rows start at 300, 1140 and 1980.
    const double row = 300 + 840 * k;
    b.Check(limits, VValIIName("PowerLimit_On", n), k, kPowerLimitRows[k], 120, row, 4680);
    // The labels are numbered through both columns, while the ticks and boxes carry the column in
    // their name and count from 0 to 2 in each. The holiday column's last row (i = 1, k = 2) is
    // thus LimitInfo(5) beside PowerLimit_On_2(2).
    b.Label(limits, "LimitInfo", 3 * i + k, " Dimensionerande värde är", 360, row + 375, 2340);
    b.Box(limits, VValIIName("PowerLimit_Value", n), k, "-", 2760, row + 345, 1080);
    b.Label(limits, "PowerLimit_Sort", 3 * i + k, "kW", 3900, row + 375, 480);
  }
  limits->hide();

  // The colours come last because the form access looks the controls up by name, so the frames
  // must already exist.
  QtFormAccess access(form);
  for (const std::string& frame : {VValIIName("SystemFrame", n), VValIIName("TempFrame", n), VValIIName("PowerLimit", n)})
    access.SetBackColor(ControlId(frame), kColumnColour[i]);
  access.SetBackColor(ControlId("PowerLimit", i), kColumnColour[i]);
}

// The library list, the bottom buttons and the controls that lie outside the form's area.
void BuildVValIIForm(VValIIBuilder& b, V_VAL_II* form) {
  using namespace v_val_ii_layout;
  b.Check(form, "SplitWorkdayAndHoloday", -1, "Vardag/Helgdag uppdelning", 2880, 60, 3600, 7580);
  // The three Command_2018 buttons have different parents: (0) and (2) lie on the form, (1) in the
  // button bar. The index alone tells their events apart.
  b.Button(form, "Command_2018", 0, "2017", 7560, 60, 1560, 330);
  b.Button(form, "Command_2018", 2, "2018", 9240, 60, 1560, 330);
  b.Shape("ShapeBlue", QColor(0, 0, 255), 60, 30, 10800, 2940);
  b.Shape("ShapeRed", QColor(255, 0, 0), 60, kColumnHeight + 30, 10800, 2940);

  // The file panel lies over the workday column.
  QFrame* files = b.Picture(form, "FileHandeling", -1, 120, 420, 10680, 2520);
  // Two lists share this name: (1) here in the file panel and (0) in the button bar.
  b.List(files, "SystemFromFile", 1, 120, 120, 3600, 2220);
  b.Label(files, "FilNameLabel", -1, "Namn", 3840, 150, 1080);
  b.Box(files, "FilName", -1, "System", 4920, 120, 3600);
  b.Label(files, "FileNameTLabel", -1, "Filnamn", 3840, 510, 1080);
  b.Box(files, "FileNameT", -1, "System.qns", 4920, 480, 3600);
  b.Button(files, "Filesearch", -1, "...", 8640, 480, 480, 285);
  b.Button(files, "Command1", -1, "Spara aktuella data på fil", 3840, 960, 3960);
  b.Button(files, "Command3", -1, "Hämta ett klimathållningsaggregat", 3840, 1440, 3960);
  b.Button(files, "Command2", -1, "Ta bort valda filer från lista", 3840, 1920, 3960);
  b.Button(files, "AdmCancel", -1, "Avbryt", 9000, 1920, 1440);
  files->hide();

  QFrame* bar = b.Picture(form, "ButtonBar", -1, 0, kLowBarTop, kBarWidth, kBarHeight);
  b.Label(bar, "SystemFromFileLabel", -1, "System från fil", 120, 60, 2520);
  b.List(bar, "SystemFromFile", 0, 120, 300, 2520, 600);
  b.Button(bar, "Adm", 1, "Hämta", 120, 960, 1200);
  b.Button(bar, "Adm", 0, "Spara", 1440, 960, 1200);
  b.Check(bar, "ChangedValues", -1, "Ändra värden till dessa nya", 2880, 60, 2880)->hide();
  b.Button(bar, "Command_2018", 1, "Specifiera flera aggregat", 2880, 480, 2640);
  b.Button(bar, "ChPara", -1, "Styr &Parametrar", 5640, 480, 2640, 375, 3119);
  b.Button(bar, "CopyWorkdayToHoloday", -1, "Kopiera vardag till helg", 2880, 960, 2640);
  b.Button(bar, "CopyHolodayToWorkday", -1, "Kopiera helg till vardag", 5640, 960, 2640);
  // The name is in lower case, and Fire and KeepOkForARefusal compare with exactly "ok". Renamed,
  // the button would skip the range check.
  b.Button(bar, "ok", -1, "&OK", 8400, 960, 1140, 375, 286);
  b.Button(bar, "Cancel", -1, "Avbryt", 9660, 960, 1140, 375, 287);

  // Outside both widths and heights of the form.
  b.Button(form, "hlp", 8, "?", 18120, 60, 375, 375);
  b.Check(form, "Sollast", -1, "Solbelastning", 18840, 60, 1800)->hide();
  QFrame* help = b.Picture(form, "HelpBox", -1, 120, 8880, 4800, 600);
  b.Label(help, "HelpBoxLabel", -1, "-", 60, 60, 4680, 480);
  b.Label(form, "SystemInfo", 0, "", 16200, 120, 2400);
  b.Label(form, "SystemInfo", 1, "", 16200, 480, 2400);
  b.Box(form, "Indata", -1, "Indata", 16200, 840, 1200);
  // The intervals are in milliseconds. The timers are only made here, not started.
  b.Timer("DelayBeforeHelp", 200);
  b.Timer("HelpStayUpTime", 1000);
  b.Timer("Timer1", 2000);
}

}  // namespace

// The order matters: Build sizes the form through form_, and the dialog is given the form access
// of a window that already has its controls. Signals raised before dialog_ exists are dropped by
// Fire.
V_VAL_II::V_VAL_II(QWidget* parent) : QDialog(parent), design_(std::make_unique<VValIIDesign>()) {
  setObjectName(kVValIIFormName);
  setWindowTitle(QString::fromUtf8("Klimathållningssystem"));
  setProperty("Tag", QStringLiteral("3336"));  // the title in the program's language
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  dialog_ = std::make_unique<VValIIDialog>(*form_, *this);
  Wire();
}

// A window still open is unloaded first, while its controls and its dialog exist. CloseFor is
// called for a window that is not loaded too, since V_CAV works on the dialog about to go. With
// quiet_ set, a signal from a control during the teardown no longer reaches the dialog.
V_VAL_II::~V_VAL_II() {
  tap_ = nullptr;
  if (loaded_) Unload();
  if (dialog_) V_CAV::CloseFor(*dialog_);
  quiet_ = true;
  dialog_.reset();
}

// The order of making is the stacking order: the file panel made last lies over the workday
// column.
void V_VAL_II::Build() {
  using namespace v_val_ii_layout;
  VValIIBuilder b(this, *design_);
  BuildVValIIColumn(b, this, 1);
  BuildVValIIColumn(b, this, 2);
  BuildVValIIForm(b, this);
  // The bar covers the holiday column of the low form.
  if (auto* bar = findChild<QWidget*>(QStringLiteral("ButtonBar"))) bar->raise();
  SetFormWidth(static_cast<int>(kNarrowWidth));
  SetFormHeight(static_cast<int>(kLowHeight));

  design_->title = windowTitle();
  // Must stay the last step: how the controls stand now, hidden ones included, is what each later
  // showing starts from.
  design_->controls.Take(this);
}

// Signals that also come from changes made in code are used for Click and Change, so a value the
// dialog writes itself comes back to it as an event unless quiet_ is set.
void V_VAL_II::Wire() {
  using namespace v_val_ii_layout;
  // Without tracking, Qt reports moves only while a button is held, and the form's background
  // would go unnoticed in eventFilter.
  setMouseTracking(true);
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty()) continue;
    if (VValIIHoverSends(name) || VValIIClickableLabel(name) || qobject_cast<QLineEdit*>(w) != nullptr ||
        qobject_cast<QListWidget*>(w) != nullptr)
      w->installEventFilter(this);
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
      // A user's click gives MouseDown, Click, MouseUp in that order, since Qt changes the state
      // before it emits clicked.
      connect(c, &QAbstractButton::pressed, this, [this, c] { FireOf(c, "MouseDown"); });
      connect(c, &QCheckBox::stateChanged, this, [this, c] { FireOf(c, "Click"); });
      connect(c, &QAbstractButton::clicked, this, [this, c] {
        // Grey is the code's state only: from it a click ticks, and the user toggles on and off.
        if (c->checkState() != Qt::PartiallyChecked) c->setTristate(false);
        FireOf(c, "MouseUp");
      });
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
      // Qt emits no toggled when an option already on is clicked, yet the dialog is to get a
      // Click. Press notes the option and clears the flag; toggled sets it. An option that was off
      // sends its Click from toggled, and clicked adds just MouseUp. One that was on leaves the
      // flag clear, so clicked sends Click and then MouseUp. Either way one Click results.
      connect(r, &QAbstractButton::pressed, this, [this, r] {
        pressedOption_ = r;
        optionToggled_ = false;
        FireOf(r, "MouseDown");
      });
      connect(r, &QAbstractButton::toggled, this, [this, r](bool on) {
        if (r == pressedOption_) optionToggled_ = true;
        // Choosing another option turns the former one off, which toggles it too; that side sends
        // nothing.
        if (on) FireOf(r, "Click");
      });
      connect(r, &QAbstractButton::clicked, this, [this, r] {
        const bool unchanged = r == pressedOption_ && !optionToggled_;
        pressedOption_ = nullptr;
        if (unchanged) FireOf(r, "Click");
        FireOf(r, "MouseUp");
      });
    } else if (auto* p = qobject_cast<QPushButton*>(w)) {
      connect(p, &QAbstractButton::clicked, this, [this, p] { FireOf(p, "Click"); });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      connect(e, &QLineEdit::textChanged, this, [this, e] { FireOf(e, "Change"); });
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
      // Comes from the mouse alone; Enter on a list is sent as a Click by eventFilter.
      connect(l, &QListWidget::itemClicked, this, [this, l] { FireOf(l, "Click"); });
    }
  }
  // Stops itself at its first timeout, so each start runs once for 2000 ms instead of repeating.
  if (auto* timer = findChild<QTimer*>(QStringLiteral("Timer1"))) connect(timer, &QTimer::timeout, timer, &QTimer::stop);
}

// Adds the events for which the controls have no fitting signal. Nothing is swallowed: each event
// goes on to QDialog's filter and then to the control.
bool V_VAL_II::eventFilter(QObject* watched, QEvent* event) {
  using namespace v_val_ii_layout;
  switch (event->type()) {
    case QEvent::Enter:
      if (watched != this && VValIIHoverSends(watched->objectName())) {
        hovered_ = watched;
        // One MouseMove is sent on entering, not one for each movement over the control.
        FireOf(watched, "MouseMove");
      }
      break;
    case QEvent::Leave:
      // Cleared only by the control noted last, so a late Leave from another one does not wipe out
      // the present one. When the pointer leaves the form from its background, this also lets the
      // next return be sent again.
      if (watched == hovered_) hovered_ = nullptr;
      break;
    case QEvent::MouseMove:
      // The form's own background (moves over controls come up to the form too): once each
      // time the pointer comes back to it.
      if (watched == this && hovered_ != this &&
          childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr) {
        hovered_ = this;
        // The empty name with index -1 stands for the form itself.
        Fire("", -1, "MouseMove");
      }
      break;
    case QEvent::FocusIn:
      if (qobject_cast<QLineEdit*>(watched) != nullptr) FireOf(watched, "GotFocus");
      break;
    case QEvent::MouseButtonRelease:
      if (VValIIClickableLabel(watched->objectName())) FireOf(watched, "Click");
      break;
    case QEvent::KeyPress:
      if (qobject_cast<QListWidget*>(watched) != nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) FireOf(watched, "Click");
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

// The third option of the workday column is sent as "SYSTEMVAL_1", 2; a control without an Index
// property is sent with -1.
void V_VAL_II::FireOf(QObject* control, const char* event) {
  const QVariant index = control->property("Index");
  Fire(control->objectName().toStdString(), index.isValid() ? index.toInt() : -1, event);
}

namespace {

// A designed control by its name and index (-1: not one of an array).
template <class W>
W* VValIIDesigned(const QWidget* form, const std::string& name, int index = -1) {
  // Elements of an array share one object name, so all matches of the type are searched, in nested
  // frames too, and the index decides. It gives nullptr when none fits, which the callers check.
  for (W* w : form->findChildren<W*>(QString::fromStdString(name))) {
    const QVariant i = w->property("Index");
    if ((i.isValid() ? i.toInt() : -1) == index) return w;
  }
  return nullptr;
}

}  // namespace

// Put together anew at each call, as the visible boxes, texts and ticks change while the window is
// open. At most six temperatures for each column and three limits are listed.
std::vector<RangedBox> V_VAL_II::RangedBoxesShown() {
  using v_val_ii_layout::VValIIName;
  std::vector<RangedBox> boxes;
  // A box the chosen options hide holds no figure the OK reads.
  const auto add = [&](QLineEdit* box, RangedField field, const QString& name) {
    // isVisibleTo follows the hidden state up to the window, so a box in a hidden frame drops out
    // even if it is not hidden itself. A box merely covered by a panel still counts as visible.
    if (box != nullptr && box->isVisibleTo(this)) boxes.push_back({box, field, name.toStdString()});
  };
  for (int n = 1; n <= 2; ++n) {
    const auto* frame = VValIIDesigned<QGroupBox>(this, VValIIName("TempFrame", n));
    const QLabel* rows[] = {VValIIDesigned<QLabel>(this, "text", n == 1 ? 0 : 6), VValIIDesigned<QLabel>(this, VValIIName("MaxLabel", n)),
                            VValIIDesigned<QLabel>(this, VValIIName("SetLabel", n))};
    // In step with rows above: the caption at place k belongs to the boxes whose names begin with
    // stem k.
    const char* stems[] = {"Temp_Lowest", "Temp_Highest", "Temp_CoolSet"};
    const std::pair<const char*, const QLabel*> parts[] = {
        {"_Day", VValIIDesigned<QLabel>(this, n == 1 ? "Label5" : "Label11")},
        {"_Night", VValIIDesigned<QLabel>(this, n == 1 ? "Label6" : "Label12")}};
    for (std::size_t k = 0; k < 3; ++k) {
      for (const auto& [part, label] : parts) {
        // The frame, the row's caption and the part of the day name the box together.
        const QString name = (frame != nullptr ? frame->title() + ": " : QString()) +
                             (rows[k] != nullptr ? rows[k]->text().trimmed() : QString()) +
                             (label != nullptr ? ", " + label->text().trimmed() : QString());
        // For k = 1, "_Day" and n = 1 this looks up Temp_Highest_Day_1, and with the designed
        // captions its name in a message is "Inomhus temperatur: Max temp, Dag".
        QLineEdit* box = VValIIDesigned<QLineEdit>(this, VValIIName((std::string(stems[k]) + part).c_str(), n));
        // A highest or cooling temperature of 999 or -999 stands for no cooling, not a figure.
        if (k > 0 && box != nullptr) {
          const std::optional<double> shown = StrictNumber(box->text().toStdString());
          // For -999 the inner abs gives 999 and the difference is 0, so the box is skipped; 998.5
          // differs by 0.5 and is checked. Text that is no number is not skipped and goes on to
          // the check. The lowest temperature (k = 0) has no such exception.
          if (shown && std::abs(std::abs(*shown) - 999.0) < 1e-9) continue;
        }
        add(box, RangedField::IndoorTemperature, name);
      }
    }
  }
  // Only the workday column's limits are stored; a limit not ticked is not used.
  for (int k = 0; k < 3; ++k) {
    // The tick's own caption names the box. Since the box must also be visible, a ticked limit
    // inside a hidden PowerLimit_1 frame is not listed.
    const auto* on = VValIIDesigned<QCheckBox>(this, VValIIName("PowerLimit_On", 1), k);
    if (on != nullptr && on->isChecked())
      add(VValIIDesigned<QLineEdit>(this, VValIIName("PowerLimit_Value", 1), k), RangedField::CoilPowerLimit, on->text().trimmed());
  }
  return boxes;
}

bool V_VAL_II::ValuesInRange() { return BoxesInRange(this, RangedBoxesShown()); }

// It only turns OK on. With every figure in range it does nothing, and the dialog's own decision
// about the button stands.
void V_VAL_II::KeepOkForARefusal() {
  const std::vector<RangedBox> boxes = RangedBoxesShown();
  const bool outside = std::any_of(boxes.begin(), boxes.end(), [](const RangedBox& b) {
    return !CheckFieldText(b.field, b.box->text().toStdString()).ok;
  });
  // The order of the temperatures greys OK; a figure outside its range is for OK to name instead.
  if (outside)
    if (auto* ok = VValIIDesigned<QPushButton>(this, "ok")) ok->setEnabled(true);
}

void V_VAL_II::Fire(const std::string& control, int index, const char* event) {
  // quiet_ is set during the reset of the controls and the destructor; dialog_ is null while the
  // constructor builds.
  if (quiet_ || !dialog_) return;
  // Told before the range check, so it also hears of an OK that is then refused.
  if (tap_) tap_(control, index, event);
  // Returning here keeps the dialog from reading any figure when one is out of range.
  if (control == "ok" && std::string_view(event) == "Click" && !ValuesInRange()) return;
  RunReported([&] { dialog_->OnEvent(control, index, event); });
  // Must follow OnEvent, where the dialog may have greyed OK. The underscore matters:
  // Temp_Lowest_Day_1 matches, TempFrame_1 does not.
  if (control.rfind("Temp_", 0) == 0 && std::string_view(event) == "Change") KeepOkForARefusal();
}

void V_VAL_II::PutBackAsDesigned() {
  using namespace v_val_ii_layout;
  // Putting texts and ticks back raises the same signals as a user's changes; without this the
  // dialog would take the reset for input.
  quiet_ = true;
  setWindowTitle(design_->title);
  // SetEnabled can disable the whole window, and one closed in that state would otherwise come
  // back dead.
  setEnabled(true);
  design_->controls.PutBack();
  // Undoes moves made while the window was open, such as that of the button bar by
  // SetButtonBarTop.
  for (const auto& [w, place] : design_->places) PlaceTwips(w, place.left, place.top, place.width, place.height);
  for (const QPointer<QTimer>& t : design_->timers)
    if (t) t->stop();
  SetFormWidth(static_cast<int>(kNarrowWidth));
  SetFormHeight(static_cast<int>(kLowHeight));
  hovered_ = nullptr;
  pressedOption_ = nullptr;
  // Turned off again before Form_Load, so what the load writes into the controls does reach the
  // dialog as events.
  quiet_ = false;
}

void V_VAL_II::Load() {
  // Set before the dialog's load, so that an Unload called from within it takes effect and can be
  // seen below.
  loaded_ = true;
  RegisterWindow(this);
  PutBackAsDesigned();
  // After the reset, which brings back the untranslated captions, and before Form_Load, so that
  // texts the dialog writes there are not translated over.
  TranslateForm(this);
  TranslateToolTips(this);
  RunReported([this] { dialog_->Form_Load(); });
  if (!loaded_) return;  // the load closed it again
  // Centred only now, as the load may have changed the form's size.
  CenterFormInMainWindow(this);
  ShowInFront(this);
  RunReported([this] { dialog_->Form_Activate(); });
  // Runs last, so that captions written during the load and the activation are covered as well.
  ShowCaptionsInEnglish(this, v_val_ii_layout::kEnglish);
}

V_VAL_II* V_VAL_II::ShowModeless() {
  QPointer<V_VAL_II>& kept = VValIIKept();
  if (kept.isNull()) kept = new V_VAL_II(MainWindow());
  V_VAL_II* window = kept.data();
  // A window already open is not loaded again, which would throw away what the user has entered.
  if (window->loaded_) ShowInFront(window);
  else window->Load();
  return window;
}

V_VAL_II* V_VAL_II::Loaded() {
  V_VAL_II* window = VValIIKept().data();
  return window != nullptr && window->loaded_ ? window : nullptr;
}

// Unlike Loaded, this also gives the window while it is hidden between showings.
V_VAL_II* V_VAL_II::Made() { return VValIIKept().data(); }

// Esc and the title bar's close end here in QDialog. Merely hiding the window would leave loaded_
// set, and the next ShowModeless would bring it to the front without a fresh load.
void V_VAL_II::reject() {
  if (loaded_) Unload();
  else QDialog::reject();
}

void V_VAL_II::Unload() {
  if (!loaded_) return;
  // Cleared before the dialog is told, so that a second Unload from within Form_Unload returns at
  // once.
  loaded_ = false;
  RunReported([this] { dialog_->Form_Unload(); });
  // An open parameter dialog would go on editing for a closed dialog.
  V_CAV::CloseFor(*dialog_);
  // Hidden, not deleted: the same window and dialog serve the next showing.
  hide();
  WindowRegistry::Instance().Unregister(this);
}

void V_VAL_II::ShowVCav(const SystemSettingsOpening& opening, const std::string& /*sender*/) {
  // The dialog passed here is also the key by which Unload and the destructor close that window
  // again.
  V_CAV::ShowFor(opening, *dialog_);
}

void V_VAL_II::ShowWindowOpening() { FönsteröppningarForm::ShowModeless(); }

// Goes through the menu command and not through ShowModeless, so the input version decides which
// window opens.
void V_VAL_II::OpenVentDialog() { RunMenuCommand("MNUVkv"); }

void V_VAL_II::SetFormWidth(int twips) {
  // The width was fixed by the last call, with minimum and maximum equal. Both limits must be
  // lifted first, or Qt would hold the new width to the old one; afterwards the width reached in
  // pixels is fixed again, so the user cannot drag it.
  setMinimumWidth(0);
  setMaximumWidth(QWIDGETSIZE_MAX);
  form_->SetWidth(ControlId(""), twips);
  setFixedWidth(width());
}

// Works as SetFormWidth does. The button bar does not follow the height; its place is set
// separately with SetButtonBarTop.
void V_VAL_II::SetFormHeight(int twips) {
  setMinimumHeight(0);
  setMaximumHeight(QWIDGETSIZE_MAX);
  form_->SetHeight(ControlId(""), twips);
  setFixedHeight(height());
}

void V_VAL_II::SetButtonBarTop(int twips) { form_->SetTop(ControlId("ButtonBar"), twips); }

void V_VAL_II::SetEnabled(bool enabled) { setEnabled(enabled); }

void V_VAL_II::LockMainWindow(bool lock) {
  // The gui:: is needed: inside the class, the plain name finds this member, which hides the free
  // function.
  if (lock) gui::LockMainWindow();
  else gui::UnlockMainWindow();
}

}  // namespace qn7::gui

#include "moc_v_val_ii.cpp"
