/*
 * Edits one simply described facade: its own area, heaviness and U-value, its windows with their
 * sun protection, and its doors. ShowFor sets WallIndex and runs Form_Load, which fills four lists
 * of facades to copy from and puts the stored values in the boxes. A choice in a list runs its
 * handler, which either opens the group's boxes for typing or shows another facade's values in
 * disabled ones, with F_Index as the shared source index. Ok_Click checks the ranges, reads the
 * boxes back and, on a change, writes the facade to the building and starts a run. Handlers
 * connected to signals go through Run.
 */
#include "gui/dialogs/building/wall_simple.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window_rules.h"
#include "calc/run_driver.h"
#include "dialogs/building/wall_simple_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/xx_wall_class.h"
#include "model/envelope/xx_wall_simple_class.h"
#include "model/envelope/xx_walls_class.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Layout units, as in the placements below; LayoutPixels turns them into pixels, so positions can
// be compared with one another without regard to the screen's scale.
constexpr double kWallSimpleWidth = 13200;
constexpr double kWallSimpleHeight = 7680;
// Rows of the groups: label, box and unit.
constexpr double kWallSimpleRowStep = 390;

// The floor of 1 keeps a narrow control from being rounded down to a width or height of zero,
// which would make it vanish on a small scale.
void WallSimplePlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

// A box that stands alone passes -1 as its index; the TA boxes pass 0 to 5, which tells apart
// controls that share one name.
QLineEdit* WallSimpleBox(QWidget* parent, const char* name, int index, double left, double top, double width) {
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  WallSimplePlace(box, left, top, width, 315);
  return box;
}

QComboBox* WallSimpleList(QWidget* parent, const char* name, double left, double top, double width) {
  auto* list = NamedControl(new QComboBox(parent), name);
  WallSimplePlace(list, left, top, width, 330);
  return list;
}

// One row of a group: its caption, its box and the unit beside it.
struct WallSimpleRow {
  // References to the window's own pointers, so that WallSimpleRows fills the members themselves.
  // A row holds them just for the length of that call, which is why the callers can pass temporary
  // lists.
  QLabel*& label;
  QLineEdit*& box;
  QLabel*& unit;
  const char* labelName;
  const char* boxName;
  const char* unitName;
};

// Stacks the rows from 720 downwards in steps of 390, which leaves room above for the group's list
// at 300. With the facade group's widths 2280, 1020 and 2760 the box starts at 120 + 2280 + 60 =
// 2460 and the unit at 2460 + 1020 + 90 = 3570, ending at 6330 inside the frame of 6420. A wider
// column has to be checked against the frame in the same way.
void WallSimpleRows(QWidget* frame, const std::vector<WallSimpleRow>& rows, double labelWidth, double boxWidth,
                    double unitWidth) {
  double top = 720;
  const double boxLeft = 120 + labelWidth + 60;
  const double unitLeft = boxLeft + boxWidth + 90;
  for (const WallSimpleRow& r : rows) {
    r.label = MakeLabel(frame, r.labelName);
    WallSimplePlace(r.label, 120, top + 15, labelWidth, 285);
    r.box = WallSimpleBox(frame, r.boxName, -1, boxLeft, top, boxWidth);
    r.unit = MakeLabel(frame, r.unitName);
    WallSimplePlace(r.unit, unitLeft, top + 15, unitWidth, 285);
    top += kWallSimpleRowStep;
  }
}

// The control is a QObject, not a QLabel, so that buttons, group boxes and the window itself can
// stand in the same table.
struct WallSimpleCaption {
  QObject* control;
  const char* swedish;
  const char* english;
};

std::string WallSimpleText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

// Build has to come first, since SetCaptions and Connect use the controls it creates. No facade is
// loaded here: ShowFor does that once WallIndex is set. Closing deletes the window, so a pointer
// to it must not be kept past that.
Wall_Simple::Wall_Simple(QWidget* parent) : FormWindow(parent) {
  setObjectName(QString::fromUtf8(kWallSimpleFormName));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(kWallSimpleWidth), LayoutPixels(kWallSimpleHeight));
  Build();
  SetCaptions();
  Connect();
  JoinForm();
}

// Set here as well as in closeEvent, because a window destroyed directly, for example along with
// its parent, does not pass through closeEvent.
Wall_Simple::~Wall_Simple() {
  unloaded_ = true;
  ForgetInstance();
}

// Asked for the facade it already shows, the window is just brought to the front and what has been
// typed stays. For another facade it is reused and loaded afresh, and unsaved typing is replaced.
Wall_Simple* Wall_Simple::ShowFor(Integer wallIndex) {
  Wall_Simple* window = Loaded();
  // Open for another facade, its boxes hold that facade's values: they would be stored as this
  // one's.
  const bool load = window == nullptr || window->WallIndex != wallIndex;
  if (window == nullptr) window = new Wall_Simple(MainWindow());
  // Must precede the load: Form_Load and the list handlers read WallIndex to know which facade is
  // the window's own.
  window->WallIndex = wallIndex;
  if (load) window->Run([window] { window->Form_Load(); });
  ShowInFront(window);
  return window;
}

// ---- layout ----

void Wall_Simple::Build() {
  Namn_Label = MakeLabel(this, "Namn_Label");
  WallSimplePlace(Namn_Label, 120, 150, 900, 285);
  Namn_Text = WallSimpleBox(this, "Namn_Text", -1, 1080, 120, 3000);
  AllData_Combo = WallSimpleList(this, "AllData_Combo", 4260, 113, 4200);
  ComplexWall = MakeButton(this, "ComplexWall");
  WallSimplePlace(ComplexWall, 9360, 90, 3720, 420);
  ComplexWall->setEnabled(false);
  BuildFacadeGroup();
  BuildDoorGroup();
  BuildWindowGroup();
  ThermalBridge = MakeButton(this, "ThermalBridge");
  WallSimplePlace(ThermalBridge, 120, 7140, 2640, 420);
  Ok = MakeButton(this, "Ok");
  WallSimplePlace(Ok, 9600, 7140, 1620, 420);
  Cancel = MakeButton(this, "Cancel");
  WallSimplePlace(Cancel, 11460, 7140, 1620, 420);
}

// The names given here matter beyond lookup: Ok_Click finds a box's caption by replacing _Text
// with _Label in its name, so the two must keep matching.
void Wall_Simple::BuildFacadeGroup() {
  Fasad_Frame = NamedControl(new QGroupBox(this), "Fasad_Frame");
  WallSimplePlace(Fasad_Frame, 120, 600, 6420, 1920);
  FasadData_Combo = WallSimpleList(Fasad_Frame, "FasadData_Combo", 120, 300, 4200);
  WallSimpleRows(Fasad_Frame,
                 {{Area_Label, Area_Text, AreaSort_Label, "Area_Label", "Area_Text", "AreaSort_Label"},
                  {Intertia_Label, Intertia_Text, IntertiaSort_Label, "Intertia_Label", "Intertia_Text", "IntertiaSort_Label"},
                  {UVal_Label, UVal_Text, UValSort_Label, "UVal_Label", "UVal_Text", "UValSort_Label"}},
                 2280, 1020, 2760);
}

void Wall_Simple::BuildDoorGroup() {
  Port_Frame = NamedControl(new QGroupBox(this), "Port_Frame");
  // Stands to the right of the facade group, which ends at 120 + 6420 = 6540, and has its top and
  // height, so a change to one frame has to be made to both.
  WallSimplePlace(Port_Frame, 6660, 600, 6420, 1920);
  PortData_Combo = WallSimpleList(Port_Frame, "PortData_Combo", 120, 300, 4200);
  WallSimpleRows(Port_Frame,
                 {{PortArea_Label, PortArea_Text, PortAreaSort_Label, "PortArea_Label", "PortArea_Text", "PortAreaSort_Label"},
                  {PortUVal_Label, PortUVal_Text, PortUValSort_Label, "PortUVal_Label", "PortUVal_Text", "PortUValSort_Label"}},
                 2280, 1020, 2760);
}

void Wall_Simple::BuildWindowGroup() {
  Window_Frame = NamedControl(new QGroupBox(this), "Window_Frame");
  WallSimplePlace(Window_Frame, 120, 2580, 12960, 4440);
  WindowData_Combo = WallSimpleList(Window_Frame, "WindowData_Combo", 120, 300, 4200);
  // Five rows with tops 720, 1110, 1500, 1890 and 2280; the last box ends at 2595, above the sun
  // panel at 2790. The units end at 4410 + 3420 = 7830, just left of the column at 8040 that holds
  // the check box and the reflection choices.
  WallSimpleRows(Window_Frame,
                 {{WindowArea_Label, WindowArea_Text, WindowAreaSort_Label, "WindowArea_Label", "WindowArea_Text",
                   "WindowAreaSort_Label"},
                  {WindowGlasPart_Label, WindowGlasPart_Text, WindowGlasPartSort_Label, "WindowGlasPart_Label",
                   "WindowGlasPart_Text", "WindowGlasPartSort_Label"},
                  {WindowSolarFactor_Label, WindowSolarFactor_Text, WindowSolarFactorSort_Label, "WindowSolarFactor_Label",
                   "WindowSolarFactor_Text", "WindowSolarFactorSort_Label"},
                  {WindowUVal_Label, WindowUVal_Text, WindowUValSort_Label, "WindowUVal_Label", "WindowUVal_Text",
                   "WindowUValSort_Label"},
                  {WindowCurtain_Label, WindowCurtain_Text, WindowCurtainSort_Label, "WindowCurtain_Label",
                   "WindowCurtain_Text", "WindowCurtainSort_Label"}},
                 3120, 1020, 3420);
  WindowSheild_Check = NamedControl(new QCheckBox(Window_Frame), "WindowSheild_Check");
  WallSimplePlace(WindowSheild_Check, 8040, 720, 4800, 315);
  for (int i = 0; i < 3; ++i) {
    WindowRefFak_Option[static_cast<std::size_t>(i)] = NamedControl(new QRadioButton(Window_Frame), "WindowRefFak_Option", i);
    WallSimplePlace(WindowRefFak_Option[static_cast<std::size_t>(i)], 8040, 1110 + i * kWallSimpleRowStep, 4800, 315);
  }
  Windowskf_Button = MakeButton(Window_Frame, "Windowskf_Button");
  WallSimplePlace(Windowskf_Button, 7560, 2310, 5280, 420);
  BuildSunPanel();
}

void Wall_Simple::BuildSunPanel() {
  // The panel is more than a border: radio buttons exclude each other among those with the same
  // parent, so the choices in here and the reflection choices in Window_Frame hold independently.
  // Moving either set to the other's parent would merge them into one.
  Picture1 = NamedControl(new QFrame(Window_Frame), "Picture1");
  Picture1->setFrameShape(QFrame::StyledPanel);
  WallSimplePlace(Picture1, 120, 2790, 12720, 1560);
  // The choices stand in one row: only one of them holds.
  const double choiceWidth[6] = {2160, 1860, 2580, 2400, 2280, 1080};
  // Running left edge: each choice starts 60 after the end of the one before, so the second stands
  // at 120 + 2160 + 60 = 2340.
  double left = 120;
  for (int i = 0; i < 6; ++i) {
    StdSel1[static_cast<std::size_t>(i)] = NamedControl(new QRadioButton(Picture1), "StdSel1", i);
    WallSimplePlace(StdSel1[static_cast<std::size_t>(i)], left, 90, choiceWidth[i], 315);
    left += choiceWidth[i] + 60;
  }
  // Columns: winter direct and diffuse, winter limit, summer limit, summer direct and diffuse.
  const double boxLeft[6] = {120, 1260, 2520, 4080, 5640, 6780};
  constexpr double kBoxWidth = 1080;
  for (int i = 0; i < 6; ++i) {
    TA[static_cast<std::size_t>(i)] = WallSimpleBox(Picture1, "TA", i, boxLeft[i], 1110, kBoxWidth);
    TA[static_cast<std::size_t>(i)]->setText(QStringLiteral("0"));
    // What is typed here is not read: the values come from the choice.
    TA[static_cast<std::size_t>(i)]->setReadOnly(true);
  }
  struct At {
    double left;
    double top;
    double width;
  };
  // Two levels of headings. The first four stand at 480, and the two of width 2220 span a pair of
  // boxes: 120 to 2340 covers the boxes at 120 and 1260. The last four, at 780, divide those
  // pairs; the limit columns have one box and need no second heading.
  const At heads[8] = {{120, 480, 2220},  {2520, 480, 1500}, {4080, 480, 1500}, {5640, 480, 2220},
                       {120, 780, 1080},  {1260, 780, 1080}, {5640, 780, 1080}, {6780, 780, 1080}};
  for (int i = 0; i < 8; ++i) {
    TAL[static_cast<std::size_t>(i)] = MakeLabel(Picture1, "TAL");
    NameControl(TAL[static_cast<std::size_t>(i)], "TAL", i);
    WallSimplePlace(TAL[static_cast<std::size_t>(i)], heads[i].left, heads[i].top, heads[i].width, 285);
  }
  // A cover over the six boxes: they lie between 120 and 7860 across and 1110 and 1425 down, the
  // panel between 60 and 7920 and 1065 and 1470. It must be raised above them to hide them, and
  // StdSel1_MouseUp takes it away when it has values to show.
  Hideit = MakeRaisedPanel(Picture1, "Hideit");
  WallSimplePlace(Hideit, 60, 1065, 7860, 405);
  Hideit->raise();
}

// Runs in the constructor and again at each load, so a reused window takes up a language changed
// in the meantime.
void Wall_Simple::SetCaptions() {
  const std::vector<WallSimpleCaption> captions = {
      {this, "Vägg", "Wall"},
      {Namn_Label, "Namn", "Name"},
      {ComplexWall, "Ändra till komplex vägg", "Change to complex wall"},
      {Fasad_Frame, "Fasad", "Facade"},
      {Area_Label, "Hela fasadens area", "Area of the whole facade"},
      {AreaSort_Label, "[m²]", "[m²]"},
      {Intertia_Label, "Fasadens tyngd", "Heaviness of the facade"},
      {IntertiaSort_Label, "1=Lätt 2=Medeltung 3=Tung", "1=Light 2=Medium 3=Heavy"},
      {UVal_Label, "Fasadens U-värde", "U-value of the facade"},
      {UValSort_Label, "[W/m²·°C]", "[W/m²·°C]"},
      {Window_Frame, "Fönster", "Windows"},
      {WindowArea_Label, "Fönsters area", "Window area"},
      {WindowAreaSort_Label, "[m²]", "[m²]"},
      {WindowGlasPart_Label, "Glasandel", "Glass share"},
      {WindowGlasPartSort_Label, "[%]", "[%]"},
      {WindowSolarFactor_Label, "Solfaktor", "Solar factor"},
      {WindowSolarFactorSort_Label, "0=Tät 1=Ingen dämpning av sol", "0=Tight 1=No damping of the sun"},
      {WindowUVal_Label, "Fönster U-värde", "Window U-value"},
      {WindowUValSort_Label, "[W/m²·°C]", "[W/m²·°C]"},
      {WindowCurtain_Label, "Fördragna invändiga gardiner", "Inside curtains drawn"},
      {WindowCurtainSort_Label, "0=Tät 1=Ingen dämpning av sol", "0=Tight 1=No damping of the sun"},
      {WindowSheild_Check, "Yttre avskuggning", "Outside shading"},
      {WindowRefFak_Option[0], "ingen Reflektion", "no reflection"},
      {WindowRefFak_Option[1], "Reflektion som vanligt glas", "Reflection as ordinary glass"},
      {WindowRefFak_Option[2], "Reflektion som glas med solskydd", "Reflection as glass with solar protection"},
      {Windowskf_Button, "Detaljerade parametrar för solskyddens användande", "Detailed solar-protection parameters"},
      {StdSel1[0], "Inget solskydd", "No solar protection"},
      {StdSel1[1], "Solskyddsfilm", "Solar film"},
      {StdSel1[2], "Fast homogent solskydd", "Fixed solid shading"},
      {StdSel1[3], "Fast glest solskydd", "Fixed sparse shading"},
      {StdSel1[4], "Uppfällbar markis", "Folding awning"},
      {StdSel1[5], "Egna", "Own"},
      {TAL[0], "Vinter", "Winter"},
      {TAL[1], "Vinter gräns", "Winter limit"},
      {TAL[2], "Sommar gräns", "Summer limit"},
      {TAL[3], "Sommar", "Summer"},
      {TAL[4], "Direkt", "Direct"},
      {TAL[5], "Diffus", "Diffuse"},
      {TAL[6], "Direkt", "Direct"},
      {TAL[7], "Diffus", "Diffuse"},
      {Port_Frame, "Portar", "Doors"},
      {PortArea_Label, "Portars area", "Door area"},
      {PortAreaSort_Label, "[m²]", "[m²]"},
      // The box is the doors' own U-value, not the facade's: the label and its refusal say so.
      {PortUVal_Label, "Portarnas U-värde", "U-value of the doors"},
      {PortUValSort_Label, "[W/m²·°C]", "[W/m²·°C]"},
      {ThermalBridge, "Köldbryggor", "Thermal bridges"},
      {Ok, "Ok", "OK"},
      {Cancel, "Avbryt", "Cancel"},
  };
  for (const WallSimpleCaption& c : captions) SetCaptionByLanguage(c.control, c.swedish, c.english);
  Intertia_Text->setToolTip(QString::fromStdString(CaptionByLanguage(
      "1=Lätt Byggnad(träbyggnad, regelverk) 2=Medeltung byggnad 3=Tung byggnad (betong byggnad)",
      "1=Light building (timber, studwork) 2=Medium-heavy building 3=Heavy building (concrete building)")));
  const QString notYet = QString::fromStdString(WallSimpleText(kMenuNotAvailableText));
  ComplexWall->setToolTip(notYet);
  const bool solar = static_cast<bool>(buildingWindowLinks().ShowSolSkParModal);
  // An empty link means that no such dialog has been installed. Only the tip is set for this
  // button, because whether it is enabled also depends on the window group, which
  // EnableWindowInputs decides; the thermal bridge button depends on its link alone.
  Windowskf_Button->setToolTip(solar ? QString() : notYet);
  const bool bridges = static_cast<bool>(buildingWindowLinks().ShowThermalBridge_Wall_Form);
  ThermalBridge->setEnabled(bridges);
  ThermalBridge->setToolTip(bridges ? QString() : notYet);
}

// The lists are connected to currentIndexChanged, which also comes when code selects a row.
// SelectEntry and Form_Load rely on that; with a signal for user choices alone, rows selected by
// code would leave the boxes as they were.
void Wall_Simple::Connect() {
  auto on = [this](auto* sender, auto signal, std::function<void()> handler) {
    connect(sender, signal, this, [this, handler] { Run(handler); });
  };
  on(AllData_Combo, &QComboBox::currentIndexChanged, [this] { AllData_Combo_Click(); });
  on(FasadData_Combo, &QComboBox::currentIndexChanged, [this] { FasadData_Combo_Click(); });
  on(WindowData_Combo, &QComboBox::currentIndexChanged, [this] { WindowData_Combo_Click(); });
  on(PortData_Combo, &QComboBox::currentIndexChanged, [this] { PortData_Combo_Click(); });
  on(Windowskf_Button, &QPushButton::clicked, [this] { Windowskf_Button_Click(); });
  on(ThermalBridge, &QPushButton::clicked, [this] { ThermalBridge_Click(); });
  on(Ok, &QPushButton::clicked, [this] { Ok_Click(); });
  on(Cancel, &QPushButton::clicked, [this] { Cancel_Click(); });
  // Only a choice made with the mouse counts.
  for (QRadioButton* choice : StdSel1) choice->installEventFilter(this);
}

// Keeps an exception from travelling out through Qt's event handling, which does not support it.
// What the handler had done before the throw stays done.
void Wall_Simple::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// ---- load ----

void Wall_Simple::Form_Load() {
  SetCaptions();
  XX_Walls_Class& walls = XX_Walls();
  // The boxes show the building's values as they are now, whatever edited them since.
  walls.TakeEnvelopeValues();
  // No source other than the facade itself until a list handler finds one.
  F_Index = WallIndex;
  const QString samePrefix = QString::fromStdString(CaptionByLanguage("Samma som fasad ", "Same as facade "));
  const QString own = QString::fromStdString(CaptionByLanguage("Unikt värde", "Own value"));
  for (QComboBox* list : {AllData_Combo, FasadData_Combo, WindowData_Combo, PortData_Combo}) {
    // Adding the first entry to an empty list selects it and would send a signal, running a
    // handler while the lists are half filled. The block ends with each pass of the loop, so later
    // selections are heard.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItem(own);
    // Row 0 is the own value and row i is facade i, so the handlers use the row directly as a
    // facade number. With three facades there are four rows, and row 2 is facade 2. Sorting or
    // filtering the entries would break this.
    for (Integer i = 1; i <= walls.NrOfWall; ++i)
      list->addItem(samePrefix + QString::number(i) + QStringLiteral(": ") + QString::fromStdString(walls.Wall(i).Name));
    // Nothing is chosen until the facade's stored choice is.
    list->setCurrentIndex(-1);
    // A reused window may still have the part lists disabled by the previous facade's choice in
    // AllData_Combo; the three calls after the loop undo the same for the boxes.
    list->setEnabled(true);
  }
  EnableFacadeInputs(true);
  EnableWindowInputs(true);
  EnableDoorInputs(true);
  QtFormAccess form(this);
  walls.SetDataToForm(form, WallIndex);
  // Without a stored choice the facade has its own values; going from -1 to 0 sends the signal
  // that runs AllData_Combo_Click. This must come before the calls below, since it enables the
  // facade boxes, which FasadData_Combo_Click then disables again if they follow another facade.
  if (AllData_Combo->currentIndex() < 0) AllData_Combo->setCurrentIndex(0);
  // Called directly, as a list whose row did not change sends no signal. Each call brings its
  // group's boxes into line with the chosen row, and a list still at -1 is moved to row 0 by
  // GroupEntry.
  FasadData_Combo_Click();
  WindowData_Combo_Click();
  PortData_Combo_Click();
}

// ---- same-as lists ----

void Wall_Simple::SelectEntry(QComboBox* list, int k, void (Wall_Simple::*handler)()) {
  // Selecting the row that is already current sends no signal, so the handler is called by hand;
  // otherwise the signal calls it. The list's signals must not be blocked here, or the second case
  // would do nothing.
  if (list->currentIndex() == k) {
    (this->*handler)();
  } else {
    list->setCurrentIndex(k);
  }
}

// Turns no choice, or a facade chosen as its own source, into row 0. With WallIndex 2, picking row
// 2 moves the list to row 0, whose signal runs the handler to the end; the outer call then gets -1
// and stops, so the work is not done twice. WallIndex has to be 1 or more, otherwise row 0 would
// be redirected to itself without end.
int Wall_Simple::GroupEntry(QComboBox* list, void (Wall_Simple::*handler)()) {
  const int k = list->currentIndex();
  if (k < 0 || k == WallIndex) {
    SelectEntry(list, 0, handler);
    return -1;
  }
  return k;
}

void Wall_Simple::AllData_Combo_Click() {
  const int k = GroupEntry(AllData_Combo, &Wall_Simple::AllData_Combo_Click);
  if (k < 0) return;
  if (k != 0) {
    F_Index = static_cast<Integer>(k);
    // Passes the row on to the three groups, whose handlers fetch the values. The row cannot be
    // the own facade, since GroupEntry has sorted that out.
    SelectEntry(FasadData_Combo, k, &Wall_Simple::FasadData_Combo_Click);
    SelectEntry(WindowData_Combo, k, &Wall_Simple::WindowData_Combo_Click);
    SelectEntry(PortData_Combo, k, &Wall_Simple::PortData_Combo_Click);
    // While the whole facade follows another, its parts cannot be given a different source; row 0
    // of AllData_Combo opens the lists again.
    for (QComboBox* list : {FasadData_Combo, WindowData_Combo, PortData_Combo}) list->setEnabled(false);
  } else {
    EnableFacadeInputs(true);
    F_Index = WallIndex;
    for (QComboBox* list : {FasadData_Combo, WindowData_Combo, PortData_Combo}) list->setEnabled(true);
  }
}

void Wall_Simple::FasadData_Combo_Click() {
  const int k = GroupEntry(FasadData_Combo, &Wall_Simple::FasadData_Combo_Click);
  if (k < 0) return;
  if (k != 0) {
    // There is one F_Index for all four lists, so it holds the source of the handler that ran last
    // and not one source for each group.
    F_Index = static_cast<Integer>(k);
    EnableFacadeInputs(false);
    QtFormAccess form(this);
    XX_Walls().Wall(F_Index).SetDataToForm_SimpleF(form, false);
  } else {
    // The boxes are opened but not refilled: numbers shown from another facade remain as a
    // starting point for the own ones.
    EnableFacadeInputs(true);
    F_Index = WallIndex;
  }
}

void Wall_Simple::WindowData_Combo_Click() {
  const int k = GroupEntry(WindowData_Combo, &Wall_Simple::WindowData_Combo_Click);
  if (k < 0) return;
  if (k != 0) {
    F_Index = static_cast<Integer>(k);
    // Disabling stops typing but not filling by code, so the values of the other facade can still
    // be put in the boxes afterwards.
    EnableWindowInputs(false);
    QtFormAccess form(this);
    XX_Walls().Wall(F_Index).SetDataToForm_SimpleW(form, false);
  } else {
    EnableWindowInputs(true);
    F_Index = WallIndex;
  }
}

void Wall_Simple::PortData_Combo_Click() {
  const int k = GroupEntry(PortData_Combo, &Wall_Simple::PortData_Combo_Click);
  if (k < 0) return;
  if (k != 0) {
    F_Index = static_cast<Integer>(k);
    // Just the door group is closed; the facade and window groups keep the state that their own
    // lists gave them.
    EnableDoorInputs(false);
    QtFormAccess form(this);
    XX_Walls().Wall(F_Index).SetDataToForm_SimpleP(form, false);
  } else {
    EnableDoorInputs(true);
    F_Index = WallIndex;
  }
}

void Wall_Simple::EnableFacadeInputs(bool e) {
  // The list type is written out because boxes and labels have different pointer types, from which
  // the loop could not deduce a common one.
  for (QWidget* w : std::initializer_list<QWidget*>{Area_Text, Intertia_Text, UVal_Text, Area_Label, AreaSort_Label,
                                                    Intertia_Label, IntertiaSort_Label, UVal_Label, UValSort_Label})
    w->setEnabled(e);
}

void Wall_Simple::EnableWindowInputs(bool e) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           WindowArea_Text, WindowGlasPart_Text, WindowSolarFactor_Text, WindowUVal_Text, WindowCurtain_Text,
           WindowSheild_Check, WindowRefFak_Option[0], WindowRefFak_Option[1], WindowRefFak_Option[2], WindowArea_Label,
           WindowAreaSort_Label, WindowGlasPart_Label, WindowGlasPartSort_Label, WindowSolarFactor_Label,
           WindowSolarFactorSort_Label, WindowUVal_Label, WindowUValSort_Label, WindowCurtain_Label,
           WindowCurtainSort_Label})
    w->setEnabled(e);
  // The solar-protection dialog may not be there yet.
  Windowskf_Button->setEnabled(e && static_cast<bool>(buildingWindowLinks().ShowSolSkParModal));
}

void Wall_Simple::EnableDoorInputs(bool e) {
  for (QWidget* w : std::initializer_list<QWidget*>{PortArea_Text, PortUVal_Text, PortArea_Label, PortAreaSort_Label,
                                                    PortUVal_Label, PortUValSort_Label})
    w->setEnabled(e);
}

// ---- sun protection ----

bool Wall_Simple::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees the release before the button does, so the button may not be checked yet. That
  // is why the choice is taken from its place in StdSel1 and not from isChecked. The event is then
  // passed on, and the button checks itself as usual.
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 6; ++i)
      if (watched == StdSel1[static_cast<std::size_t>(i)]) Run([this, i] { StdSel1_MouseUp(i); });
  }
  return QDialog::eventFilter(watched, event);
}

// The store call is made at the click and does not wait for Ok_Click; Cancel_Click just closes and
// has no step that takes it back. The arrays it returns are read at this facade's surface, giving
// six values for TA 0 to 5.
void Wall_Simple::StdSel1_MouseUp(int i) {
  const SunProtectionArrays arrays = StoreStandardSunProtectionOfFacade(i, WallIndex);
  const std::array<Single, 6> shown = SunProtectionPanelValues(SimpleWallSurface(WallIndex), arrays);
  for (std::size_t k = 0; k < shown.size(); ++k) TA[k]->setText(QString::fromStdString(CStr(shown[k])));
  Hideit->hide();
}

void Wall_Simple::Windowskf_Button_Click() {
  const auto& show = buildingWindowLinks().ShowSolSkParModal;
  if (!show) return;
  // The dialog is opened without arguments, so the surface it is to work on is handed over here
  // and must be set before the call.
  Bv().Bv_ShadeSlotWork = SimpleWallSurface(WallIndex);
  show();
}

void Wall_Simple::ThermalBridge_Click() {
  if (const auto& show = buildingWindowLinks().ShowThermalBridge_Wall_Form) show();
}

// ---- closing ----

void Wall_Simple::Ok_Click() {
  // Pairs each box with the range it is checked against. A new number box needs a row here, or
  // Ok_Click would read it back unchecked.
  const std::pair<QLineEdit*, RangedField> fields[] = {
      {Area_Text, RangedField::WallArea},
      {Intertia_Text, RangedField::WallHeavinessClass},
      {UVal_Text, RangedField::WallUValue},
      {PortArea_Text, RangedField::DoorArea},
      {PortUVal_Text, RangedField::DoorUValue},
      {WindowArea_Text, RangedField::WindowArea},
      {WindowGlasPart_Text, RangedField::WindowGlassShare},
      {WindowSolarFactor_Text, RangedField::WindowSolarFactor},
      {WindowUVal_Text, RangedField::WindowUValue},
      {WindowCurtain_Text, RangedField::CurtainSolarFactor}};
  std::vector<RangedBox> boxes;
  for (const auto& [box, field] : fields) {
    // A part the wall does not have is hidden with its boxes; the row's label names the box.
    if (!box->isVisibleTo(this)) continue;
    // PortUVal_Text, for example, leads to PortUVal_Label, whose text becomes the name passed with
    // the box. If no such label exists the name is left empty and the box is still checked.
    const auto* label = findChild<QLabel*>(box->objectName().replace("_Text", "_Label"));
    const QString name = label != nullptr ? label->text().trimmed() : QString();
    // A U-value or solar factor beside its part's area: 0 only without the part.
    const QLineEdit* area = box == UVal_Text ? Area_Text : box == PortUVal_Text ? PortArea_Text
                            : box == WindowUVal_Text || box == WindowSolarFactor_Text ? WindowArea_Text : nullptr;
    boxes.push_back(PartBox(box, field, area, name.toStdString()));
  }
  // Returns before anything is read back, so with a value out of range the facade is untouched and
  // the window stays open.
  if (!BoxesInRange(this, boxes)) return;
  XX_Wall_Class& wall = XX_Walls().Wall(WallIndex);
  // Name and values are copied, not referenced: GetDataFromForm_Simple writes into this same
  // facade, and a reference would compare the new values with themselves.
  const std::string name = wall.Name;
  const XX_WallSimple_Class before = wall.Wall_Simple();
  QtFormAccess form(this);
  wall.GetDataFromForm_Simple(form);
  // The name is compared separately from the simple-wall values, so renaming alone also counts as
  // a change. Without a change nothing is written or marked and no run starts.
  const bool changed = wall.Name != name || !SimpleWallDialogValuesEqual(before, wall.Wall_Simple());
  if (changed) {
    // The building's envelope is what the calculation and the project file hold: a change kept
    // in the facade list alone would be reported as stored and reach neither.
    wall.PutThisToOldData(XX_Walls(), WallIndex);
    MarkProjectChanged();
  }
  // The window goes away before the run starts. After this line just the local flag is used, no
  // member, because closing sets the window up for deletion.
  close();
  if (changed) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

void Wall_Simple::Cancel_Click() { close(); }

void Wall_Simple::closeEvent(QCloseEvent* e) {
  unloaded_ = true;
  // Hidden first, so that the dialog's own close handling does not turn it into a reject.
  hide();
  e->accept();
  QDialog::closeEvent(e);
}

// Escape reaches a dialog as a reject; sending it through close() gives it the same path through
// closeEvent as the Cancel button.
void Wall_Simple::reject() { close(); }

}  // namespace qn7::gui

#include "moc_wall_simple.cpp"
