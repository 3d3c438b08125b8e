/*
 * Runs a modal window of six tabs on a working copy of the project's hot-water input. An edited
 * box goes to a handler that checks the text, writes the copy and calls Recalculate; CalcAndUpdate
 * then works on the window through dialog_, built from form_ and three canvases. Form_Load fills
 * the controls with the handlers already connected, so Ready holds back their calculations until
 * all values are in place. The copy is handed to the project on OK, or when the user agrees to
 * keep the changes while switching to the other hot-water dialog.
 */
#include "gui/dialogs/loads/hot_water_ii_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>

#include <exception>
#include <string>

#include "dialogs/loads/hot_water_energy_table.h"
#include "dialogs/loads/hot_water_ii_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/set_silently.h"
#include "gui/platform/window_registry.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_temperatures.h"
#include "model/loads/hot_water_year_parts_diagram.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace hot_water_ii_layout {

// The constructor sets this as the object name and Loaded finds the open window by it, so both
// have to use the same constant.
constexpr char kFormName[] = "HotWater_II_Form";
constexpr double kWidth = 12455, kHeight = 8100;
constexpr double kTabsLeft = 40, kTabsTop = 40, kTabsWidth = 12360, kTabsHeight = 7360;
// Lengths are in twips. A page is 200 narrower and 500 lower than the tab widget, 12160 by 6860,
// and the energy tab divides that height into 1400 above and 5460 below.
constexpr double kPageWidth = kTabsWidth - 200, kPageHeight = kTabsHeight - 500;
constexpr double kEnergyTopHeight = 1400;
constexpr double kEnergyLowHeight = kTabsHeight - kEnergyTopHeight - 500;
constexpr double kGraphLeft = 400, kGraphTop = 200;
constexpr double kRow = 255, kBox = 300, kButton = 375;
// The lowest byte of a colour is its red part: 255 is pure red, 0xC0FFFF a light yellow and
// 0xC0C0FF a light red.
constexpr Long kPlainColour = 0xC0FFFF, kDetailedColour = 0xC0C0FF;
constexpr Long kRedText = 255, kBlackText = 0;
constexpr Integer kNotAvailableText = 9780;
// The position of the last entry of kDimTypes; the two have to change together.
constexpr int kDistrictHeatingType = 6;
// Not a mouse position: Form_Load passes it as y to tell DetaledInputs_MouseUp that no user
// clicked, so that the standard values are set without a question. The connected click passes 0.
constexpr double kLoadMouseY = 9999;

constexpr const char* kConsumeUnits[5] = {"m³/år", "kWh/m².år", "kWh/år", "MWh/år",
                                          "m³ total vattenförbrukning per år"};
// A type put in before the end would shift the positions that ResetToStandard (1),
// kDistrictHeatingType (6) and the stored input refer to.
constexpr const char* kDimTypes[7] = {"Direktberedning utan ackumulator",
                                      "15 minuters ackumulator för typisk brukare",
                                      "1 timmes ackumulator för typisk brukare",
                                      "24 timmars ackumulator för typisk brukare",
                                      "Bestäm effekt efter ackumulatorstorlek och vattenuttag",
                                      "Bestäm ackumulatorstorlek efter effekt och vattenuttag",
                                      "Direktberedning med fjärrvärme"};
// Both the button's caption in Form_Load and the key of its entry in the table below use this
// constant, so the two cannot drift apart.
constexpr const char* kMenuCaption = "Använd alternativ meny för fjärrvärmesystem utan ackumulator";

// The window's fixed captions and list entries with their English; the lists keep their order,
// so the stored index means the same entry in both languages.
constexpr CaptionPair kHotWaterIIEnglish[] = {
    {"Sammanfattning", "Summary"},
    {"Förbrukningsdata", "Consumption"},
    {"Dimensionering", "Sizing"},
    {"Ackumulator", "Storage tank"},
    {"Förluster", "Losses"},
    {"Vattentemperaturer", "Water temperatures"},
    {kMenuCaption, "Use the alternative menu for district heating without a storage tank"},
    {"Detaljerade indata", "Detailed input"},
    {"Dimensioneringstips", "Sizing tips"},
    {"Tappvarmvatten", "Domestic hot water"},
    {"Visa detaljerat resultat", "Show detailed result"},
    {"Förbrukning", "Consumption"},
    {"Förbrukningen inkluderar även förluster", "The consumption includes the losses"},
    {"Visa fördelning i procent", "Show in per cent"},
    {"Visa fördelning i kWh/dygn medelförbrukning", "Show in kWh/day of mean use"},
    {"Lika", "Equal"},
    {"Definiera", "Define"},
    {"Temperatur för varmaste vintertemperatur", "Warmest winter temperature"},
    {"Temperatur för kallaste sommartemperatur", "Coldest summer temperature"},
    {"FEL I INDATA", "INPUT ERROR"},
    {"Avbryt", "Cancel"},
    {"Ackumulatorn är placerad i uppvärmt utrymme", "The storage tank stands in a heated space"},
    {"UA mellan varmvatten och uppvärmd zon", "UA between the hot water and the heated zone"},
    {"UA mellan varmvatten och ouppvärmd zon", "UA between the hot water and the unheated zone"},
    {"Andel av värme i varmvattnet som återförs till uppvärmd zon",
     "Share of the hot water's heat returned to the heated zone"},
    {"Effekt på VVC-utrustning med kontinuerlig drift", "Power of the circulation equipment, running all the time"},
    {"andel som värmer vattnet", "share that heats the water"},
    {"VVC", "HWC"},
    {"Dimensionerande varmvattenflöde är för antal lägenheter", "Design hot-water flow for a number of flats"},
    {"Individuell tappvarmvattenmätning minskar tappvattenförbrukningen med ca 15 till 30% (8-11 m³/lägenhet)",
     "Metering each flat's hot water lowers the use by about 15 to 30% (8-11 m³/flat)"},
    {"Kallvattentemperatur", "Cold-water temperature"},
    {"Sommar", "Summer"},
    {"Vinter", "Winter"},
    {"Varmvattentemperatur", "Hot-water temperature"},
    {"Varmvatten fördelning över dagen", "Hot-water use over the day"},
    {"Varmvatten fördelning över året", "Hot-water use over the year"},
    {"Fördelning i procent", "Distribution in per cent"},
    {"Fördelning i procent*", "Distribution in per cent*"},
    {"Ackumulatorns volym", "Storage tank volume"},
    {"Ackumulatorns UA-värde", "Storage tank UA value"},
    {"Dimensionerat maxflöde", "Design maximum flow"},
    {"Maxflödets varaktighet", "Duration of the maximum flow"},
    {"m³/år", "m³/year"},
    {"kWh/m².år", "kWh/m².year"},
    {"kWh/år", "kWh/year"},
    {"MWh/år", "MWh/year"},
    {"m³ total vattenförbrukning per år", "m³ total water use per year"},
    {"Direktberedning utan ackumulator", "Instantaneous heating without a storage tank"},
    {"15 minuters ackumulator för typisk brukare", "15-minute storage for a typical user"},
    {"1 timmes ackumulator för typisk brukare", "1-hour storage for a typical user"},
    {"24 timmars ackumulator för typisk brukare", "24-hour storage for a typical user"},
    {"Bestäm effekt efter ackumulatorstorlek och vattenuttag", "Power from the tank size and the water drawn"},
    {"Bestäm ackumulatorstorlek efter effekt och vattenuttag", "Tank size from the power and the water drawn"},
    {"Direktberedning med fjärrvärme", "Instantaneous heating by district heating"},
};

// Qt does not support exceptions passing through its event loop, so a slot or event handler that
// can throw does its work in here and the error is reported instead.
template <class F>
void Guarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// HeatBalance 0..4: the two conductances, the share returned, the circulation's power and its
// share that heats the water.
constexpr RangedField kLossFields[5] = {RangedField::HotWaterLossConductance, RangedField::HotWaterLossConductance,
                                        RangedField::HotWaterShare, RangedField::HotWaterCirculationPower,
                                        RangedField::HotWaterShare};

QString U(const char* text) { return QString::fromUtf8(text); }
QString U(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }
// A number written into a box as the default conversion of a Single does.
QString Num(Single value) { return U(CStr(value)); }
// Meant for captions the program wrote itself; typed text goes through Typed, which also checks
// the range.
Single Read(const QLabel* label) { return static_cast<Single>(TextToDouble(S(label->text()))); }

// Gives the numbers the input keeps for its flags: 0 clear, 1 ticked, 2 the third state. Handlers
// that test for 0 and handlers that test for 1 therefore treat a 2 differently.
int CheckValue(const QCheckBox* box) {
  switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

// Runs the box's handler when the value changes, as a user's click would.
void SetCheck(QCheckBox* box, int value) {
  // Qt signals only a change, so setting the state the box already has runs no handler. A caller
  // that needs the handler's effect in any case has to call it as well.
  const Qt::CheckState state = value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked;
  if (state == Qt::PartiallyChecked) box->setTristate(true);
  box->setCheckState(state);
}

QLabel* Lbl(QWidget* parent, const char* name, int index, const char* caption, double l, double t, double w,
            double h = kRow) {
  QLabel* label = NamedControl(new QLabel(U(caption), parent), name, index);
  PlaceTwips(label, l, t, w, h);
  // A label taller than one row is meant for longer text and breaks its lines.
  if (h > kRow) label->setWordWrap(true);
  return label;
}
QLineEdit* Box(QWidget* parent, const char* name, int index, double l, double t, double w) {
  QLineEdit* box = NamedControl(new QLineEdit(parent), name, index);
  PlaceTwips(box, l, t, w, kBox);
  return box;
}
QCheckBox* Chk(QWidget* parent, const char* name, int index, const char* caption, double l, double t, double w) {
  QCheckBox* box = NamedControl(new QCheckBox(U(caption), parent), name, index);
  PlaceTwips(box, l, t, w, kBox);
  return box;
}
QPushButton* Btn(QWidget* parent, const char* name, int index, const char* caption, double l, double t, double w) {
  QPushButton* button = MakeButton(parent, name, caption, index);
  PlaceTwips(button, l, t, w, kButton);
  return button;
}
QFrame* Panel(QWidget* parent, const char* name, int index, double l, double t, double w, double h) {
  QFrame* panel = NamedControl(new PictureBox(parent), name, index);
  PlaceTwips(panel, l, t, w, h);
  // Without a background of its own a panel would let the controls beneath show through, as where
  // SetYearParts lies over the lower energy panel.
  panel->setAutoFillBackground(true);
  return panel;
}
CanvasWidget* Picture(QWidget* parent, const char* name, double l, double t, double w, double h) {
  CanvasWidget* picture = NamedControl(new CanvasWidget(parent), name);
  PlaceTwips(picture, l, t, w, h);
  return picture;
}

}  // namespace hot_water_ii_layout

using namespace hot_water_ii_layout;

HotWaterIIWindowLinks& hotWaterIIWindowLinks() {
  // One set of links for the whole program. Build looks at them while the window is made, so a
  // link set later does not enable the buttons of a window that is already open.
  static HotWaterIIWindowLinks links;
  return links;
}

// The order counts: dialog_ takes form_ and the canvases, so Build and form_ come first, and the
// signals are connected after that, so that building the controls runs no handler. The input is
// not loaded here; Open does that, and a window made without Open shows no values.
HotWater_II_Form::HotWater_II_Form(QWidget* parent) : QDialog(parent) {
  setObjectName(kFormName);
  setWindowTitle(U(ByLanguage("Varmvatten", "Hot water")));
  setModal(true);
  Build();
  form_ = new QtFormAccess(this);
  dialog_ = new HotWaterDialog{*form_, &Watertempgraph->canvas(), &Lossisgraph->canvas(), &Distrub_graph->canvas()};
  Connect();
  RegisterWindow(this);
}

HotWater_II_Form::~HotWater_II_Form() {
  // dialog_ was built on *form_, so it goes first.
  delete dialog_;
  delete form_;
}

HotWater_II_Form* HotWater_II_Form::Loaded() { return OpenWindow<HotWater_II_Form>(kFormName); }

HotWater_II_Form* HotWater_II_Form::Open(QWidget* parent) {
  auto* window = new HotWater_II_Form(parent);
  // A failure while loading is reported and the window is still returned. The caller has to delete
  // it, as ShowModal does.
  Guarded([&] { window->Form_Load(); });
  return window;
}

void HotWater_II_Form::ShowModal() {
  // QPointer turns null if the window is destroyed while exec runs, for instance along with its
  // parent, so nothing below touches a dead object.
  QPointer<HotWater_II_Form> window = Open(MainWindow());
  // Loading alone can ask for the switch, when the stored type is district heating; the window is
  // then not shown at all.
  if (!window->switchRequested_) window->exec();
  const bool switched = !window.isNull() && window->switchRequested_;
  // The flag was read above because the window is gone from here on. The other dialog opens after
  // that, so the two do not overlap.
  delete window.data();
  if (switched && hotWaterIIWindowLinks().ShowHotWater) Guarded([] { hotWaterIIWindowLinks().ShowHotWater(); });
}

// ---- Building -----------------------------------------------------------------------------------

void HotWater_II_Form::Build() {
  PlaceTwips(this, 0, 0, kWidth, kHeight);
  setFixedSize(size());

  Flikar = NamedControl(new QTabWidget(this), "Flikar");
  PlaceTwips(Flikar, kTabsLeft, kTabsTop, kTabsWidth, kTabsHeight);
  const char* tabs[6] = {"Sammanfattning", "Förbrukningsdata", "Dimensionering", "Ackumulator", "Förluster",
                         "Vattentemperaturer"};
  QWidget* pages[6];
  for (int i = 0; i < 6; ++i) {
    // Made without a parent, since addTab takes the page over.
    pages[i] = new QWidget;
    Flikar->addTab(pages[i], U(tabs[i]));
  }
  BuildSummaryTab(pages[0]);
  BuildEnergyTab(pages[1]);
  BuildDimTab(pages[2]);
  BuildAccumulatorTab(pages[3]);
  BuildLossesTab(pages[4]);
  BuildTemperatureTab(pages[5]);

  // 40 + 7360 + 40 puts the strip at 7440 and leaves it 660 of the window's 8100.
  const double stripTop = kTabsTop + kTabsHeight + 40;
  InputMenu = Panel(this, "InputMenu", -1, 0, stripTop, 9600, kHeight - stripTop);
  Menu = Btn(InputMenu, "Menu", -1, "Menu", 120, 120, 5400);
  DetaledInputs = Chk(InputMenu, "DetaledInputs", -1, "Detaljerade indata", 5640, 150, 2000);
  Help1Command = Btn(InputMenu, "Help1Command", -1, "Dimensioneringstips", 7700, 120, 1800);
  Ok = Btn(this, "Ok", -1, ByLanguage("Ok", "OK"), 9800, stripTop + 120, 1200);
  Cancel = Btn(this, "Cancel", -1, ByLanguage("Avbryt", "Cancel"), 11100, stripTop + 120, 1200);
  // Without the link the button stays in view but disabled, and its tip gives the not-available
  // text.
  if (!hotWaterIIWindowLinks().ShowHotWater) {
    Menu->setEnabled(false);
    Menu->setToolTip(U(popt().Language().Strings(kNotAvailableText)));
  }
  // Built last, as its panel covers the whole window and a later sibling lies above the earlier
  // ones.
  BuildSizingTips();
}

void HotWater_II_Form::BuildSummaryTab(QWidget* page) {
  Tab_First = Panel(page, "Tab_First", -1, 0, 0, kPageWidth, kPageHeight);
  QLabel* header = Lbl(Tab_First, "Header", -1, "Tappvarmvatten", 400, 300, 6000, 400);
  QFont big = header->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.5);
  header->setFont(big);
  HeatBalanceRes = Lbl(Tab_First, "HeatBalanceRes", -1, "", 400, 1100, 11200);
  ShowResult = Lbl(Tab_First, "ShowResult", -1, "", 400, 1600, 11200);
  ShowCop = Btn(Tab_First, "ShowCop", -1, "Visa detaljerat resultat", 400, 2300, 3000);
  if (!hotWaterIIWindowLinks().ShowHotwaterenergy) {
    ShowCop->setEnabled(false);
    ShowCop->setToolTip(U(popt().Language().Strings(kNotAvailableText)));
  }
}

void HotWater_II_Form::BuildEnergyTab(QWidget* page) {
  Tab_Energy[0] = Panel(page, "Tab_Energy", 0, 0, 0, kPageWidth, kEnergyTopHeight);
  ConsumeLabel = Lbl(Tab_Energy[0], "ConsumeLabel", -1, "ConsumeLabel", 400, 270, 1800);
  Consume = Box(Tab_Energy[0], "Consume", -1, 2300, 240, 1200);
  ConsumeSort = NamedControl(new QComboBox(Tab_Energy[0]), "ConsumeSort");
  PlaceTwips(ConsumeSort, 3600, 240, 3400, 315);
  DescriptionOfConsume = Lbl(Tab_Energy[0], "DescriptionOfConsume", -1, "", 400, 680, 11000);
  HeatBalance_LossIncl =
      Chk(Tab_Energy[0], "HeatBalance_LossIncl", -1, "Förbrukningen inkluderar även förluster", 7200, 240, 4700);

  Tab_Energy[1] = Panel(page, "Tab_Energy", 1, 0, kEnergyTopHeight, kPageWidth, kEnergyLowHeight);
  QWidget* low = Tab_Energy[1];
  Distrub_graph = Picture(low, "Distrub_graph", kGraphLeft, kGraphTop, 5400, kEnergyLowHeight - 800);
  // Radio buttons with the same parent switch each other off, so both options must stay children
  // of low.
  Distrub_Sort[0] = NamedControl(new QRadioButton(U("Visa fördelning i procent"), low), "Distrub_Sort", 0);
  PlaceTwips(Distrub_Sort[0], 400, kEnergyLowHeight - 500, 2200, kBox);
  Distrub_Sort[1] =
      NamedControl(new QRadioButton(U("Visa fördelning i kWh/dygn medelförbrukning"), low), "Distrub_Sort", 1);
  PlaceTwips(Distrub_Sort[1], 2700, kEnergyLowHeight - 500, 3300, kBox);

  // Frame i, its "Lika" box, equal-use line, share captions (share, other part) and part labels.
  struct FrameParts {
    // The control groups number the three splits in different ways, hence one row of indices for
    // each frame. TypeDay_Frame, DistributionOverTime and DistributionOverTimeConsequence follow
    // the frame order: year, week, day.
    int auto_, help, share, other, shareLabel, otherLabel, description;
  };
  // Frame 0 is the year: check box 1, line Help[2], share caption 1 for the summer and caption 0
  // for the rest. Frame 1 is the week with check box 2, and frame 2 the day with check box 0. The
  // share caption of frame i is 2 * i + 1, which DistributionOverTime_Change counts on.
  const FrameParts parts[3] = {{1, 2, 1, 0, 1, 0, 1}, {2, 1, 3, 2, 2, 3, 2}, {0, 0, 5, 4, 4, 5, 0}};
  const char* partCaptions[6] = {"Vinter", "Sommar", "Helg", "Vardag", "Natt", "Dag"};
  const double frameTop[3] = {100, 1850, 3600};
  for (int i = 0; i < 3; ++i) {
    const FrameParts& p = parts[i];
    QFrame* frame = NamedControl(new QFrame(low), "TypeDay_Frame", i);
    frame->setProperty("Kind", QStringLiteral("Frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    frame->setToolTip(TextByLanguage("Årsfördelning", "Distribution over the year"));
    PlaceTwips(frame, 6000, frameTop[i], 6000, 1700);
    TypeDay_Frame[i] = frame;
    // All three headings begin with the week's text. Form_Load replaces those of the day and the
    // year, and heading 2 keeps this one.
    DistributionOverTimeDiscription[p.description] =
        Lbl(frame, "DistributionOverTimeDiscription", p.description,
            ByLanguage("Fördelning mellan vardag och helg", "Distribution between workday and weekend"), 120, 180, 4100);
    QFont bold = DistributionOverTimeDiscription[p.description]->font();
    bold.setBold(true);
    DistributionOverTimeDiscription[p.description]->setFont(bold);
    DistributionOverTimeAuto[p.auto_] = Chk(frame, "DistributionOverTimeAuto", p.auto_, "Lika", 4400, 150, 1400);
    Help[p.help] = Lbl(frame, "Help", p.help, "", 120, 500, 5700);
    SummerWinterCaption[p.shareLabel] =
        Lbl(frame, "SummerWinterCaption", p.shareLabel, partCaptions[p.shareLabel], 120, 860, 1500);
    DistributionOverTimeCaption[p.share] = Lbl(frame, "DistributionOverTimeCaption", p.share, "", 1650, 860, 900);
    SummerWinterCaption[p.otherLabel] =
        Lbl(frame, "SummerWinterCaption", p.otherLabel, partCaptions[p.otherLabel], 2600, 860, 1500);
    DistributionOverTimeCaption[p.other] = Lbl(frame, "DistributionOverTimeCaption", p.other, "", 4150, 860, 900);
    DistributionOverTime[i] = Box(frame, "DistributionOverTime", i, 5100, 830, 780);
    DistributionOverTimeConsequence[i] = Lbl(frame, "DistributionOverTimeConsequence", i, "", 120, 1250, 4100);
  }
  Define = Btn(TypeDay_Frame[0], "Define", -1, "Definiera", 4400, 1220, 1450);

  // Made after the frames and as large as the lower panel, so it covers all of them while
  // Define_Click has it on show.
  SetYearParts = Panel(low, "SetYearParts", -1, 0, 0, kPageWidth, kEnergyLowHeight);
  const char* limitCaptions[2] = {"Temperatur för varmaste vintertemperatur", "Temperatur för kallaste sommartemperatur"};
  for (int i = 0; i < 2; ++i) {
    const double top = 240 + 900 * i;
    Lbl(SetYearParts, "TempDefCaption", i, limitCaptions[i], 240, top + 30, 4100);
    TempDef[i] = Box(SetYearParts, "TempDef", i, 4400, top, 900);
    Lbl(SetYearParts, "TempDefSort", i, "[°C]", 5400, top + 30, 600);
    TempDefConseq[i] = Lbl(SetYearParts, "TempDefConseq", i, "", 240, top + 400, 5700);
  }
  // This line can be a whole sentence about the range between the two limits, so its height of 600
  // lets it wrap.
  TempDefConseq[2] = Lbl(SetYearParts, "TempDefConseq", 2, "", 240, 2100, 5700, 600);
  ErrorPic = Panel(SetYearParts, "ErrorPic", -1, 240, 2900, 3000, 450);
  Lbl(ErrorPic, "ErrorLabel", -1, "FEL I INDATA", 120, 100, 2700);
  // Draw_Temp shows it again when the drawing reports an error in the limits.
  ErrorPic->hide();
  OutDoorTemp = Picture(SetYearParts, "OutDoorTemp", 6200, 200, 5700, kEnergyLowHeight - 400);
  SetYearParts_OkCancel[0] =
      Btn(SetYearParts, "SetYearParts_OkCancel", 0, ByLanguage("Ok", "OK"), 240, kEnergyLowHeight - 700, 1200);
  SetYearParts_OkCancel[1] =
      Btn(SetYearParts, "SetYearParts_OkCancel", 1, "Avbryt", 1600, kEnergyLowHeight - 700, 1200);
  SetYearParts->hide();
}

void HotWater_II_Form::BuildDimTab(QWidget* page) {
  // Both panels fill the page. Panel 0 is hidden at once and Dimensioneringstyp_Click keeps it so.
  // Its list still takes part: Form_Load and ResetToStandard set the type there, and the handler
  // copies it to the visible list.
  Tab_Dim[1] = Panel(page, "Tab_Dim", 1, 0, 0, kPageWidth, kPageHeight);
  Tab_Dim[0] = Panel(page, "Tab_Dim", 0, 0, 0, kPageWidth, kPageHeight);
  for (int i = 0; i < 2; ++i) {
    Dimensioneringstyp[i] = NamedControl(new QComboBox(Tab_Dim[i]), "Dimensioneringstyp", i);
    PlaceTwips(Dimensioneringstyp[i], 400, 300, 6000, 315);
  }
  Tab_Dim[0]->hide();
  QWidget* p = Tab_Dim[1];
  Lbl(p, "DimPowerDescription", -1, ByLanguage("Dimensionerande effekt", "Design power"), 400, 930, 2800);
  DimPower = Box(p, "DimPower", -1, 3300, 900, 1200);
  // The caption repeats the box's text and is what the handler reads. It stays in view when the
  // Auto box hides DimPower. The flow, its duration and the tank's volume and UA value have such a
  // pair too.
  DimPowerCaption = Lbl(p, "DimPowerCaption", -1, "", 4600, 930, 1200);
  DimPowerAuto = Chk(p, "DimPowerAuto", -1, "Auto", 5900, 900, 900);
  Lbl(p, "Label5", -1, "[ kW ]", 6900, 930, 900);
  MaxFlowDescription = Lbl(p, "MaxFlowDescription", -1, "", 400, 1430, 2800);
  MaxFlow = Box(p, "MaxFlow", -1, 3300, 1400, 1200);
  MaxFlowCaption = Lbl(p, "MaxFlowCaption", -1, "", 4600, 1430, 1200);
  MaxFlowAuto = Chk(p, "MaxFlowAuto", -1, "Auto", 5900, 1400, 900);
  MaxFlowSort = Lbl(p, "MaxFlowSort", -1, "[ l/min ]", 6900, 1430, 900);
  DurationOfMaxflowDescription = Lbl(p, "DurationOfMaxflowDescription", -1, "", 400, 1930, 2800);
  DurationOfMaxflow = Box(p, "DurationOfMaxflow", -1, 3300, 1900, 1200);
  DurationOfMaxflowCaption = Lbl(p, "DurationOfMaxflowCaption", -1, "", 4600, 1930, 1200);
  DurationOfMaxflowSort = Lbl(p, "DurationOfMaxflowSort", -1, "[ min ]", 6900, 1930, 900);
  // No member points to these three labels. They are reached by object name, so a changed name
  // here would go unnoticed by the compiler.
  Lbl(p, "DurationOfMaxflowConsequence", -1, "", 400, 2500, 11200, 500);
  Lbl(p, "LowestPowerCaption", -1, "", 400, 3100, 11200);
  Lbl(p, "ShowAckTime", -1, "", 400, 3600, 11200, 700);
}

void HotWater_II_Form::BuildAccumulatorTab(QWidget* page) {
  Tab_Ack = Panel(page, "Tab_Ack", -1, 0, 0, kPageWidth, kPageHeight);
  AckUAFrame = Panel(Tab_Ack, "AckUAFrame", -1, 240, 240, 7000, 1250);
  AckUAFrame->setProperty("Kind", QStringLiteral("Frame"));
  UA_OfAcumulatorDescription[0] = Lbl(AckUAFrame, "UA_OfAcumulatorDescription", 0, "", 120, 270, 2800);
  UA_OfAcumulator = Box(AckUAFrame, "UA_OfAcumulator", -1, 3000, 240, 1000);
  UA_OfAcumulatorSort = Lbl(AckUAFrame, "UA_OfAcumulatorSort", -1, "[ W / °C ]", 4100, 270, 900);
  UA_OfAcumulatorCaption = Lbl(AckUAFrame, "UA_OfAcumulatorCaption", -1, "", 5100, 270, 1200);
  UA_OfAcumulatorToHeatedSpace = Chk(AckUAFrame, "UA_OfAcumulatorToHeatedSpace", -1,
                                     "Ackumulatorn är placerad i uppvärmt utrymme", 120, 720, 6700);
  VolumeOfAcumulatorAuto = Chk(Tab_Ack, "VolumeOfAcumulatorAuto", -1, "Auto", 240, 1750, 1100);
  VolumeFrame = Panel(Tab_Ack, "VolumeFrame", -1, 1500, 1650, 5740, 550);
  VolumeFrame->setProperty("Kind", QStringLiteral("Frame"));
  VolumeOfAcumulatorDescription[0] = Lbl(VolumeFrame, "VolumeOfAcumulatorDescription", 0, "", 120, 150, 2300);
  VolumeOfAcumulator = Box(VolumeFrame, "VolumeOfAcumulator", -1, 2500, 120, 1000);
  VolumeOfAcumulatorSort = Lbl(VolumeFrame, "VolumeOfAcumulatorSort", -1, "", 3600, 150, 600);
  VolumeOfAcumulatorCaption = Lbl(VolumeFrame, "VolumeOfAcumulatorCaption", -1, "", 4300, 150, 1300);
  UA_OfAcumulatorDescription[1] = Lbl(Tab_Ack, "UA_OfAcumulatorDescription", 1, "", 7500, 510, 4400);
  VolumeOfAcumulatorDescription[1] = Lbl(Tab_Ack, "VolumeOfAcumulatorDescription", 1, "", 7500, 1800, 4400);
  // As on the sizing tab, these three labels are known by name only.
  Lbl(Tab_Ack, "ShowDimPw", -1, "", 240, 2700, 11600);
  Lbl(Tab_Ack, "MaxFlowConsequence", -1, "", 240, 3100, 11600, 500);
  Lbl(Tab_Ack, "ShowAverageFlow", -1, "", 240, 3700, 11600);
}

void HotWater_II_Form::BuildLossesTab(QWidget* page) {
  Tab_Lossis = Panel(page, "Tab_Lossis", -1, 0, 0, kPageWidth, kPageHeight);
  struct Row {
    const char* text;
    const char* unit;
    double left, top, textWidth;
  };
  // The row number is the HeatBalance index, shared with kLossFields and the switch in
  // HeatBalance_Change. Row 0 puts its box at 400 + 3300 + 50 = 3750 and its unit at 4700.
  const Row rows[5] = {{"UA mellan varmvatten och uppvärmd zon", "[ W / °C ]", 400, 4900, 3300},
                       {"UA mellan varmvatten och ouppvärmd zon", "[ W / °C ]", 6200, 4900, 3400},
                       {"Andel av värme i varmvattnet som återförs till uppvärmd zon", "[% ]", 400, 6200, 4500},
                       {"Effekt på VVC-utrustning med kontinuerlig drift", "[W ]", 400, 5400, 4500},
                       {"andel som värmer vattnet", "[% ]", 400, 5800, 4500}};
  for (int i = 0; i < 5; ++i) {
    const Row& r = rows[i];
    HeatBalanceText[i] = Lbl(Tab_Lossis, "HeatBalanceText", i, r.text, r.left, r.top + 30, r.textWidth);
    HeatBalance[i] = Box(Tab_Lossis, "HeatBalance", i, r.left + r.textWidth + 50, r.top, 900);
    HeatBalanceSort[i] = Lbl(Tab_Lossis, "HeatBalanceSort", i, r.unit, r.left + r.textWidth + 1000, r.top + 30, 900);
  }
  VVC = Chk(Tab_Lossis, "VVC", -1, "VVC", 7200, 5400, 1200);
  // The views do not bring this box back either: DoCommandWhithList hides it whatever the command.
  VVC->hide();
  // From 200 and 4500 high, the picture ends at 4700, just above the first row at 4900.
  // DoCommandWhithList changes the height with the view.
  const double graphHeight = 4900 - 400;
  Lossisgraph = Picture(Tab_Lossis, "Lossisgraph", kGraphLeft, kGraphTop, kPageWidth - 2 * kGraphLeft, graphHeight);
  NoLossis = Lbl(Tab_Lossis, "NoLossis", -1, "", 400, 2200, kPageWidth - 800);
  NoLossis->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 2; ++i) Lbl(Tab_Lossis, "Additional_Loss_from_ack", i, "", 7200, 5800 + 350 * i, 4700);
}

void HotWater_II_Form::BuildTemperatureTab(QWidget* page) {
  Tab_Temp = Panel(page, "Tab_Temp", -1, 0, 0, kPageWidth, kPageHeight);
  ColdWatertempAuto = Chk(Tab_Temp, "ColdWatertempAuto", -1, "Auto", 400, 5000, 2400);
  ColdWatertempAuto->hide();
  const double coldTop = 5350, hotTop = 5900;
  ColdWatertempLabel[0] = Lbl(Tab_Temp, "ColdWatertempLabel", 0, "", 400, coldTop + 30, 2400);
  ColdWatertempLabel[1] = Lbl(Tab_Temp, "ColdWatertempLabel", 1, "", 2900, coldTop + 30, 900);
  ColdWatertemp[0] = Box(Tab_Temp, "ColdWatertemp", 0, 3900, coldTop, 900);
  ColdWatertempLabel[2] = Lbl(Tab_Temp, "ColdWatertempLabel", 2, "[°C]", 4900, coldTop + 30, 600);
  ColdWatertempLabel[5] = Lbl(Tab_Temp, "ColdWatertempLabel", 5, "", 5700, coldTop + 30, 900);
  ColdWatertemp[1] = Box(Tab_Temp, "ColdWatertemp", 1, 6700, coldTop, 900);
  ColdWatertempLabel[3] = Lbl(Tab_Temp, "ColdWatertempLabel", 3, "[°C]", 7700, coldTop + 30, 600);
  // The winter controls exist but stay hidden, as one temperature serves both seasons.
  ColdWatertempLabel[5]->hide();
  ColdWatertemp[1]->hide();
  ColdWatertempLabel[3]->hide();
  HotWatertempLabel = Lbl(Tab_Temp, "HotWatertempLabel", -1, "", 400, hotTop + 30, 2400);
  HotWatertemp = Box(Tab_Temp, "HotWatertemp", -1, 3900, hotTop, 900);
  ColdWatertempLabel[4] = Lbl(Tab_Temp, "ColdWatertempLabel", 4, "[°C]", 4900, hotTop + 30, 600);
  Watertempgraph =
      Picture(Tab_Temp, "Watertempgraph", kGraphLeft, kGraphTop, kPageWidth - 2 * kGraphLeft, 5000 - 400);
}

void HotWater_II_Form::BuildSizingTips() {
  Help1_Frame = MakeRaisedPanel(this, "Help1_Frame");
  PlaceTwips(Help1_Frame, 0, 0, kWidth, kHeight);
  Help1_Frame->setAutoFillBackground(true);
  Lbl(Help1_Frame, "Label2", 0, "Dimensionerande varmvattenflöde är för antal lägenheter", 600, 630, 5900);
  Help1_AntLäg = Box(Help1_Frame, "Help1_AntLäg", -1, 6600, 600, 900);
  Help1_Tips = Lbl(Help1_Frame, "Help1_Tips", -1, "", 600, 1150, 11000);
  Lbl(Help1_Frame, "Label3", -1,
      "Individuell tappvarmvattenmätning minskar tappvattenförbrukningen med ca 15 till 30% (8-11 m³/lägenhet)", 600,
      1650, 11000, 500);
  Help1_Klar = Btn(Help1_Frame, "Help1_Klar", -1, "Avbryt", 600, 2400, 1200);
  Help1_Frame->hide();
}

void HotWater_II_Form::Connect() {
  // Both helpers keep a pointer to the member function and run it inside Guarded. Passing this as
  // the context object ends the connection together with the window.
  const auto onText = [this](QLineEdit* box, auto handler) {
    connect(box, &QLineEdit::textChanged, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
  };
  const auto onCheck = [this](QCheckBox* box, auto handler) {
    connect(box, &QCheckBox::stateChanged, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
  };
  for (QLineEdit* box : ColdWatertemp) onText(box, &HotWater_II_Form::ColdWatertemp_Change);
  onText(HotWatertemp, &HotWater_II_Form::HotWatertemp_Change);
  onText(Consume, &HotWater_II_Form::Consume_Change);
  connect(ConsumeSort, &QComboBox::currentIndexChanged, this, [this] { Guarded([&] { ConsumeSort_Click(); }); });
  connect(ColdWatertempAuto, &QCheckBox::stateChanged, this, [this] {
    Guarded([&] {
      MyHotWater_II.ColdWatertempAuto = static_cast<Integer>(CheckValue(ColdWatertempAuto));
      Recalculate();
    });
  });
  onCheck(HeatBalance_LossIncl, &HotWater_II_Form::HeatBalance_LossIncl_Click);
  for (int i = 0; i < 5; ++i)
    connect(HeatBalance[i], &QLineEdit::textChanged, this, [this, i] { Guarded([&] { HeatBalance_Change(i); }); });
  for (int i = 0; i < 2; ++i)
    connect(Dimensioneringstyp[i], &QComboBox::currentIndexChanged, this,
            [this, i] { Guarded([&] { Dimensioneringstyp_Click(i); }); });
  // The text goes to the caption first and the handler reads it there. SetMirror in between drops
  // a text that the caption already shows.
  connect(DimPower, &QLineEdit::textChanged, this, [this](const QString& t) {
    Guarded([&] { SetMirror(DimPowerCaption, t, &HotWater_II_Form::DimPowerCaption_Change); });
  });
  connect(MaxFlow, &QLineEdit::textChanged, this, [this](const QString& t) {
    Guarded([&] { SetMirror(MaxFlowCaption, t, &HotWater_II_Form::MaxFlowCaption_Change); });
  });
  connect(DurationOfMaxflow, &QLineEdit::textChanged, this, [this](const QString& t) {
    Guarded([&] { SetMirror(DurationOfMaxflowCaption, t, &HotWater_II_Form::DurationOfMaxflowCaption_Change); });
  });
  onCheck(DimPowerAuto, &HotWater_II_Form::DimPowerAuto_Click);
  onCheck(MaxFlowAuto, &HotWater_II_Form::MaxFlowAuto_Click);
  for (int i = 0; i < 3; ++i) {
    connect(DistributionOverTimeAuto[i], &QCheckBox::stateChanged, this,
            [this, i] { Guarded([&] { DistributionOverTimeAuto_Click(i); }); });
    connect(DistributionOverTime[i], &QLineEdit::textChanged, this,
            [this, i] { Guarded([&] { DistributionOverTime_Change(i); }); });
    // A line edit has no click signal, so the filter lets eventFilter see the mouse release.
    DistributionOverTime[i]->installEventFilter(this);
  }
  // Choosing one option toggles both buttons; acting on the one switched on runs the handler once.
  for (QRadioButton* option : Distrub_Sort)
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Guarded([&] { Distrub_Sort_Click(); });
    });
  connect(Define, &QPushButton::clicked, this, [this] { Guarded([&] { Define_Click(); }); });
  for (int i = 0; i < 2; ++i) {
    connect(SetYearParts_OkCancel[i], &QPushButton::clicked, this,
            [this, i] { Guarded([&] { SetYearParts_OkCancel_Click(i); }); });
    connect(TempDef[i], &QLineEdit::textChanged, this, [this, i] { Guarded([&] { TempDef_Change(i); }); });
  }
  connect(UA_OfAcumulator, &QLineEdit::textChanged, this, [this](const QString& t) {
    Guarded([&] { SetMirror(UA_OfAcumulatorCaption, t, &HotWater_II_Form::UA_OfAcumulatorCaption_Change); });
  });
  connect(VolumeOfAcumulator, &QLineEdit::textChanged, this, [this](const QString& t) {
    Guarded([&] { SetMirror(VolumeOfAcumulatorCaption, t, &HotWater_II_Form::VolumeOfAcumulatorCaption_Change); });
  });
  onCheck(UA_OfAcumulatorToHeatedSpace, &HotWater_II_Form::UA_OfAcumulatorToHeatedSpace_Click);
  onCheck(VolumeOfAcumulatorAuto, &HotWater_II_Form::VolumeOfAcumulatorAuto_Click);
  onCheck(VVC, &HotWater_II_Form::VVC_Click);
  // A click, by mouse or key, switches the view; code setting the box does not.
  connect(DetaledInputs, &QCheckBox::clicked, this, [this] { Guarded([&] { DetaledInputs_MouseUp(1, 0, 0, 0); }); });
  connect(ShowCop, &QPushButton::clicked, this, [this] { Guarded([&] { ShowCop_Click(); }); });
  connect(Help1Command, &QPushButton::clicked, this, [this] { Guarded([&] { Help1Command_Click(); }); });
  onText(Help1_AntLäg, &HotWater_II_Form::Help1_AntLäg_Change);
  // Closing the panel changes no input: the number of flats typed there serves the tip alone.
  connect(Help1_Klar, &QPushButton::clicked, this, [this] { Help1_Frame->hide(); });
  connect(Ok, &QPushButton::clicked, this, [this] { Guarded([&] { Ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  connect(Menu, &QPushButton::clicked, this, [this] { Guarded([&] { MenuAction(); }); });
  // Draw_Temp can redraw this picture by itself. The three below get their canvases through
  // dialog_, so a new size there calls for a new calculation.
  connect(OutDoorTemp, &CanvasWidget::resized, this, [this] { Guarded([&] { Draw_Temp(); }); });
  for (CanvasWidget* picture : {Watertempgraph, Lossisgraph, Distrub_graph})
    connect(picture, &CanvasWidget::resized, this, [this] {
      // While Ready is false a resize belongs to loading or to a change of view, and those
      // calculate at their end.
      if (Ready) Guarded([&] { Recalculate(); });
    });
}

// ---- Loading --------------------------------------------------------------------------------------

void HotWater_II_Form::Form_Load() {
  // Recalculate does nothing until this is true again, so the many handlers that run below only
  // fill the copy. Otherwise one box after another would start a calculation on half-loaded
  // values.
  Ready = false;
  // A calculation that fails on the loaded values is reported once, after the load; the load
  // still ends ready, so that the user can mend the values.
  loading_ = true;
  // The copy has to come before the controls: a box filled below normally runs its handler, which
  // writes the value back into the same field of the copy.
  MyHotWater_II.CopyOf(hotWater());
  MY_TWODAYCALC = runTables().Bl_TwoUserDays;
  // The weekend box shows the copy's own flag, without its handler, so that a weekday/weekend
  // difference of the project survives opening the dialog.
  SetSilently(DistributionOverTimeAuto[2], MyHotWater_II.PartWeekendTimeAuto != 0);

  // Both limits are set silently and then worked out in one call, when neither box is still empty.
  SetSilently(TempDef[0], Num(MyHotWater_II.WinterTemp));
  SetSilently(TempDef[1], Num(MyHotWater_II.SommerTemp));
  TempDef_Change(0);
  // A stored value other than 1 selects the first option. No option is checked in a new window, so
  // this runs Distrub_Sort_Click, which writes the choice back as 0 or 1.
  Distrub_Sort[MyHotWater_II.Distrub_Sort == 1 ? 1 : 0]->setChecked(true);

  ConsumeLabel->setText(U("Förbrukning"));
  {
    // Qt selects the first entry added to an empty list. Without the blocker ConsumeSort_Click
    // would then store 0 over the unit in the copy.
    const QSignalBlocker blocker(ConsumeSort);
    ConsumeSort->clear();
    for (const char* unit : kConsumeUnits) ConsumeSort->addItem(U(unit));
    // With nothing selected, the later setCurrentIndex is a change even for entry 0, so the
    // handler runs whichever valid unit is stored.
    ConsumeSort->setCurrentIndex(-1);
  }
  for (int i = 0; i < 2; ++i) {
    const QSignalBlocker blocker(Dimensioneringstyp[i]);
    Dimensioneringstyp[i]->clear();
    for (const char* type : kDimTypes) Dimensioneringstyp[i]->addItem(U(type));
    Dimensioneringstyp[i]->setCurrentIndex(-1);
    if (!hotWaterIIWindowLinks().ShowHotWater) {
      // The simple dialog that this type hands over to is not there yet.
      if (auto* model = qobject_cast<QStandardItemModel*>(Dimensioneringstyp[i]->model())) {
        // The entry is greyed out but kept, so a stored type 6 still has an entry to show.
        QStandardItem* item = model->item(kDistrictHeatingType);
        item->setEnabled(false);
        item->setToolTip(U(popt().Language().Strings(kNotAvailableText)));
      }
    }
  }

  ColdWatertempLabel[0]->setText(U("Kallvattentemperatur"));
  ColdWatertempLabel[1]->setText(U("Sommar"));
  ColdWatertempLabel[5]->setText(U("Vinter"));
  HotWatertempLabel->setText(U("Varmvattentemperatur"));
  DistributionOverTimeDiscription[0]->setText(U("Varmvatten fördelning över dagen"));
  DistributionOverTimeDiscription[1]->setText(U("Varmvatten fördelning över året"));
  for (QCheckBox* box : DistributionOverTimeAuto) box->setText(U("Lika"));
  DistributionOverTimeConsequence[0]->setText(U("Fördelning i procent"));
  DistributionOverTimeConsequence[1]->setText(U("Fördelning i procent"));
  DistributionOverTimeConsequence[2]->setText(U("Fördelning i procent*"));

  HotWater_Class& w = MyHotWater_II;
  // The check boxes run DistributionOverTimeAuto_Click, which shows or hides the share boxes. The
  // shares that follow reach the copy through their captions, and the handler fills in the other
  // part: a summer share of 30 gives 70 beside it.
  SetCheck(DistributionOverTimeAuto[0], w.PartNightTimeAuto);
  SetCheck(DistributionOverTimeAuto[1], w.PartSummerTimeAuto);
  SetCheck(DistributionOverTimeAuto[2], w.PartWeekendTimeAuto);
  DistributionOverTime[0]->setText(Num(w.PartSummerTime));
  DistributionOverTime[1]->setText(Num(w.PartWeekendTime));
  DistributionOverTime[2]->setText(Num(w.PartNightTime));
  Help[0]->setText(U(EqualDayLine()));
  Help[1]->setText(U(EqualWeekLine()));
  Help[2]->setText(U(EqualYearLine()));

  for (QLabel* label : VolumeOfAcumulatorDescription) label->setText(U("Ackumulatorns volym"));
  for (QLabel* label : UA_OfAcumulatorDescription) label->setText(U("Ackumulatorns UA-värde"));
  VolumeOfAcumulatorSort->setText(U("[ l ]"));
  MaxFlowDescription->setText(U("Dimensionerat maxflöde"));
  DurationOfMaxflowDescription->setText(U("Maxflödets varaktighet"));
  Menu->setText(U(kMenuCaption));

  // This comes before rows 3 and 4 are filled: clearing the box runs VVC_Click, which writes 0
  // into both.
  SetCheck(VVC, w.VVC_Exist);
  HeatBalance[3]->setText(Num(w.VVC_Power));
  HeatBalance[4]->setText(Num(w.VVC_PowerToWater));
  Consume->setText(Num(w.Consume));
  ConsumeSort->setCurrentIndex(w.ConsumeSort);
  ColdWatertemp[0]->setText(Num(w.ColdWaterTempSummer));
  ColdWatertemp[1]->setText(Num(w.ColdWaterTempWinter));
  SetCheck(ColdWatertempAuto, w.ColdWatertempAuto);
  HotWatertemp->setText(Num(w.HotWatertemp));
  // A tick makes the handler put its preset volume in the box, so the stored volume is written
  // only where the box is clear.
  SetCheck(VolumeOfAcumulatorAuto, CInt(w.VolumeAuto));
  if (CheckValue(VolumeOfAcumulatorAuto) == 0) VolumeOfAcumulator->setText(Num(w.Volume));
  UA_OfAcumulator->setText(Num(w.UA));
  SetCheck(UA_OfAcumulatorToHeatedSpace, w.UA_Int);
  MaxFlow->setText(U(FormatWithDigits(Variant(w.MaxFlow), 3)));
  SetCheck(MaxFlowAuto, w.MaxFlowAuto);
  DurationOfMaxflow->setText(U(CStr(w.DurationOfMaxflow)));
  HeatBalance[0]->setText(Num(w.HeatBalance_i));
  HeatBalance[1]->setText(Num(w.HeatBalance_o));
  HeatBalance[2]->setText(Num(w.HeatBalance_re));
  SetCheck(HeatBalance_LossIncl, w.HeatBalance_inc);
  DimPower->setText(Num(w.DimEffekt));
  SetCheck(DimPowerAuto, w.DimEffektAuto);
  // The line above is silent when the stored flag matches the box's state; this call sets the
  // copy's flag and the visibility of DimPower in any case.
  DimPowerAuto_Click();
  // A stored district-heating type makes the handler call MenuAction, which asks the user and sets
  // switchRequested_. It comes this late so that the copy holds the other loaded values by then.
  Dimensioneringstyp[0]->setCurrentIndex(w.Ackumlatorberäkning);
  // Comes after the Swedish captions are set, since the table is keyed by them.
  ShowCaptionsInEnglish(this, kHotWaterIIEnglish);
  // The other dialog takes over, so a window that will not be shown needs no calculation and no
  // view; Ready stays false.
  if (switchRequested_) {
    loading_ = false;
    return;
  }

  // Called directly, because Ready still holds Recalculate back.
  CalcNow();
  DoCommandWhithList(MyHotWater_II.DetaledInputs == 1 ? "View" : "Hide");
  // DetaledInputs_MouseUp below reads this box, so the stored state has to be in it first.
  SetSilently(DetaledInputs, MyHotWater_II.DetaledInputs == 1);
  Flikar->setCurrentIndex(0);
  // Brings the window in line with the box. Without detailed input it also sets the standard
  // values again, and the marker in y keeps it from asking the user.
  DetaledInputs_MouseUp(1, 0, 0, kLoadMouseY);
  Ready = true;
  // This run counts: all values are in place, with the changes made by the view included.
  CalcNow();
  loading_ = false;
  // Several runs may have failed on the same bad value, but one report is enough. The member is
  // emptied before the report, so the failure is not kept for later.
  if (loadFailure_) {
    const std::exception_ptr failure = loadFailure_;
    loadFailure_ = nullptr;
    ReportUnhandledError(failure);
  }
}

// During loading the first RuntimeError is kept for Form_Load to report, and the pictures are
// refreshed all the same. At other times it passes out to the Guarded call that started the run,
// and the refresh is skipped.
void HotWater_II_Form::CalcNow() {
  if (!loading_) {
    MyHotWater_II.CalcAndUpdate(*dialog_);
    RefreshPictures();
    return;
  }
  try {
    MyHotWater_II.CalcAndUpdate(*dialog_);
  } catch (const RuntimeError&) {
    if (!loadFailure_) loadFailure_ = std::current_exception();
  }
  RefreshPictures();
}

// The gate for the change handlers: with Ready false a change is stored but not calculated. Steps
// that must calculate regardless call CalcNow.
void HotWater_II_Form::Recalculate() {
  if (Ready) CalcNow();
}

void HotWater_II_Form::RefreshPictures() {
  // What has been drawn on the canvases reaches the screen with the next paint event, which update
  // requests.
  for (CanvasWidget* picture : {Watertempgraph, Lossisgraph, Distrub_graph, OutDoorTemp}) picture->update();
}

void HotWater_II_Form::SetMirror(QLabel* label, const QString& text, void (HotWater_II_Form::*changed)()) {
  // The handler runs for a changed text only; an unchanged one would cost a calculation for
  // nothing.
  if (label->text() == text) return;
  label->setText(text);
  (this->*changed)();
}

// ---- Value inputs -------------------------------------------------------------------------------

void HotWater_II_Form::ColdWatertemp_Change() {
  // A text that is no temperature in range keeps the last one (never a silent 0); OK names it.
  const FieldCheck typed = CheckFieldText(RangedField::ColdWaterTemperature, S(ColdWatertemp[0]->text()));
  if (!typed.ok) return;
  // One box for both seasons: the winter box is hidden.
  MyHotWater_II.ColdWaterTempSummer = static_cast<Single>(typed.value);
  // ColdWatertemp[1] is connected to this handler as well, but only the text of box 0 is read.
  MyHotWater_II.ColdWaterTempWinter = static_cast<Single>(typed.value);
  Recalculate();
}

// Tests the field's own range only. The check that also takes in the cold water is made on OK,
// through TypedBoxes, so the two temperatures can be typed in either order.
void HotWater_II_Form::HotWatertemp_Change() {
  const FieldCheck typed = CheckFieldText(RangedField::HotWaterTemperature, S(HotWatertemp->text()));
  if (!typed.ok) return;
  MyHotWater_II.HotWatertemp = static_cast<Single>(typed.value);
  Recalculate();
}

void HotWater_II_Form::Consume_Change() {
  // Typed writes the copy's field itself and leaves it alone on failure, so a half-typed number
  // out of range neither changes the input nor starts a calculation.
  if (!Typed(Consume->text(), RangedField::HotWaterConsumption, MyHotWater_II.Consume)) return;
  Recalculate();
}

void HotWater_II_Form::ConsumeSort_Click() {
  // A list without a selection gives -1, which must not reach the copy.
  if (ConsumeSort->currentIndex() < 0) return;
  MyHotWater_II.ConsumeSort = static_cast<Integer>(ConsumeSort->currentIndex());
  Recalculate();
}

void HotWater_II_Form::HeatBalance_LossIncl_Click() {
  MyHotWater_II.HeatBalance_inc = static_cast<Integer>(CheckValue(HeatBalance_LossIncl));
  Recalculate();
}

void HotWater_II_Form::HeatBalance_Change(int index) {
  if (index < 0 || index > 4) {
    MsgBox("Not id to show", vbOKOnly);
    return;
  }
  Single value = 0;
  const auto i = static_cast<std::size_t>(index);
  // The range depends on the row: 0 and 1 are conductances, 2 and 4 shares, 3 a power. value goes
  // into the copy only after this check.
  if (!Typed(HeatBalance[i]->text(), kLossFields[i], value)) return;
  switch (index) {
    case 0: MyHotWater_II.HeatBalance_i = value; break;
    case 1: MyHotWater_II.HeatBalance_o = value; break;
    case 2: MyHotWater_II.HeatBalance_re = value; break;
    case 3: MyHotWater_II.VVC_Power = value; break;
    case 4: MyHotWater_II.VVC_PowerToWater = value; break;
    default: MsgBox("Not id to show", vbOKOnly); break;
  }
  Recalculate();
}

void HotWater_II_Form::Dimensioneringstyp_Click(int index) {
  // index tells which of the two lists was used, not which type was chosen.
  const int type = Dimensioneringstyp[static_cast<std::size_t>(index)]->currentIndex();
  if (type < 0) return;
  // Stored for district heating too, so the copy that MenuAction may keep carries the type chosen.
  MyHotWater_II.Ackumlatorberäkning = static_cast<Integer>(type);
  // The visible list shows the copy's type whichever list chose it.
  SetSilently(Dimensioneringstyp[static_cast<std::size_t>(1 - index)], type);
  // District heating belongs to the other dialog, so nothing is calculated here. While loading,
  // the window is not yet visible and MenuAction leaves the switch to ShowModal.
  if (MyHotWater_II.Ackumlatorberäkning == kDistrictHeatingType) {
    if (hotWaterIIWindowLinks().ShowHotWater) MenuAction();
    return;
  }
  Tab_Dim[0]->setVisible(false);
  Tab_Dim[1]->setVisible(true);
  Recalculate();
}

void HotWater_II_Form::DimPowerCaption_Change() {
  if (!Typed(DimPowerCaption->text(), RangedField::HotWaterDimPower, MyHotWater_II.DimEffekt)) return;
  Recalculate();
}

void HotWater_II_Form::MaxFlowCaption_Change() {
  if (!Typed(MaxFlowCaption->text(), RangedField::HotWaterMaxFlow, MyHotWater_II.MaxFlow)) return;
  Recalculate();
}

void HotWater_II_Form::DurationOfMaxflowCaption_Change() {
  // The duration is a 16-bit number of minutes: its range keeps it one.
  Single minutes = 0;
  if (!Typed(DurationOfMaxflowCaption->text(), RangedField::HotWaterMaxFlowMinutes, minutes)) return;
  MyHotWater_II.DurationOfMaxflow = CInt(minutes);
  Recalculate();
}

void HotWater_II_Form::DimPowerAuto_Click() {
  const int value = CheckValue(DimPowerAuto);
  MyHotWater_II.DimEffektAuto = static_cast<Integer>(value);
  // A 0 means the power is typed by hand. The caption beside the box is left in view either way.
  DimPower->setVisible(value == 0);
  Recalculate();
}

void HotWater_II_Form::MaxFlowAuto_Click() {
  const int value = CheckValue(MaxFlowAuto);
  MyHotWater_II.MaxFlowAuto = static_cast<Integer>(value);
  MaxFlow->setVisible(value == 0);
  // Here the duration box needs two things: detailed input and a flow typed by hand.
  DurationOfMaxflow->setVisible(DetaledInputs->isChecked() && value == 0);
  Recalculate();
}

// ---- Distribution over year, week and day -----------------------------------------------------

void HotWater_II_Form::DistributionOverTimeAuto_Click(int index) {
  // index is the check box's number: 0 for the night, 1 for the summer, 2 for the weekend.
  const auto value = static_cast<Integer>(CheckValue(DistributionOverTimeAuto[static_cast<std::size_t>(index)]));
  if (index == 0) MyHotWater_II.PartNightTimeAuto = value;
  if (index == 1) MyHotWater_II.PartSummerTimeAuto = value;
  if (index == 2) MyHotWater_II.PartWeekendTimeAuto = value;
  try {
    // Calc is called directly and not through Recalculate, so it runs even with Ready false.
    // During loading its failure is kept like one in CalcNow.
    MyHotWater_II.Calc();
  } catch (const RuntimeError&) {
    if (!loading_) throw;
    if (!loadFailure_) loadFailure_ = std::current_exception();
  }
  const auto clear = [this](int i) { return CheckValue(DistributionOverTimeAuto[static_cast<std::size_t>(i)]) == 0; };
  // The boxes are numbered by frame and the check boxes are not: box 0 is the summer, ruled by
  // check box 1. An equal split hides its box, since there is nothing to type.
  DistributionOverTime[2]->setVisible(clear(0));
  DistributionOverTime[0]->setVisible(clear(1));
  DistributionOverTime[1]->setVisible(clear(2));
  const bool detailed = DetaledInputs->isChecked();
  // In the plain view an equally split part needs no frame. Detailed input shows all three, so
  // that an equal split can be switched off there.
  TypeDay_Frame[0]->setVisible(detailed || clear(1));
  // isHidden asks whether the frame itself was hidden; isVisible would also be false while another
  // tab is in front.
  Help[2]->setVisible(!TypeDay_Frame[0]->isHidden());
  TypeDay_Frame[1]->setVisible(detailed || clear(2));
  Help[1]->setVisible(!TypeDay_Frame[1]->isHidden());
  TypeDay_Frame[2]->setVisible(detailed || clear(0));
  Help[0]->setVisible(!TypeDay_Frame[2]->isHidden());
  Recalculate();
}

void HotWater_II_Form::DistributionOverTime_Change(int index) {
  if (index < 0 || index > 2) return;
  // Box 0 writes caption 1, box 1 caption 3 and box 2 caption 5; the even number just below each
  // holds the rest up to 100.
  SetShareCaption(2 * index + 1, DistributionOverTime[static_cast<std::size_t>(index)]->text());
}

void HotWater_II_Form::SetShareCaption(int index, const QString& text) {
  QLabel* label = DistributionOverTimeCaption[static_cast<std::size_t>(index)];
  // As in SetMirror, a text already shown does not run the handler again.
  if (label->text() == text) return;
  label->setText(text);
  DistributionOverTimeCaption_Change(index);
}

void HotWater_II_Form::DistributionOverTimeCaption_Change(int index) {
  Single value = 0;
  // The other part's caption is the program's; a share typed out of range keeps the last one.
  if (index % 2 == 1 && !Typed(DistributionOverTimeCaption[static_cast<std::size_t>(index)]->text(),
                                RangedField::HotWaterShare, value))
    return;
  // An even caption holds the remainder, which has no field of its own in the copy; the change
  // only leads on to Recalculate.
  if (index % 2 == 0) value = Read(DistributionOverTimeCaption[static_cast<std::size_t>(index)]);
  if (index == 1) MyHotWater_II.PartSummerTime = value;
  if (index == 3) MyHotWater_II.PartWeekendTime = value;
  if (index == 5) MyHotWater_II.PartNightTime = value;
  // Typing 30 for the summer sets PartSummerTime to 30 and caption 0 to 70. That brings this
  // method back with index 0, where no field is written and no partner set, so the exchange ends
  // after one step.
  if (index % 2 == 1) SetShareCaption(index - 1, Num(100 - value));
  Recalculate();
}

bool HotWater_II_Form::eventFilter(QObject* watched, QEvent* event) {
  // The event is only watched and goes on to the base class, so the click still places the cursor.
  if (event->type() == QEvent::MouseButtonRelease)
    for (QLineEdit* box : DistributionOverTime)
      if (watched == box) Guarded([&] { DistributionOverTime_Click(); });
  return QDialog::eventFilter(watched, event);
}

void HotWater_II_Form::DistributionOverTime_Click() {
  if (!Ready) return;
  // Calculates, then applies the visibility of the boxes and frames again; index 1 also reads the
  // summer check box back into the copy.
  CalcNow();
  DistributionOverTimeAuto_Click(1);
}

void HotWater_II_Form::Distrub_Sort_Click() {
  MyHotWater_II.Distrub_Sort = Distrub_Sort[1]->isChecked() ? 1 : 0;
  Recalculate();
}

void HotWater_II_Form::Define_Click() {
  // TempDef_Change writes an accepted limit straight into the copy, so the values from before the
  // editing are kept here for the cancel button.
  OldSommerTemp = MyHotWater_II.SommerTemp;
  OldWinterTemp = MyHotWater_II.WinterTemp;
  // Set at each opening, so that the panel covers Tab_Energy[1] at its present size.
  SetYearParts->setGeometry(0, 0, Tab_Energy[1]->width(), Tab_Energy[1]->height());
  SetYearParts->show();
  SetYearParts->raise();
}

void HotWater_II_Form::SetYearParts_OkCancel_Click(int index) {
  if (index == 1) {
    // Writing the old texts runs TempDef_Change, which puts the limits and what follows from them
    // back. Index 0 just closes the panel, as its changes are in the copy already.
    TempDef[1]->setText(Num(OldSommerTemp));
    TempDef[0]->setText(Num(OldWinterTemp));
  }
  SetYearParts->hide();
}

void HotWater_II_Form::TempDef_Change(int index) {
  HotWater_Class& w = MyHotWater_II;
  if (index == 0 || index == 1) {
    // limit refers to the copy's own field, which Typed writes only if the text is in range.
    // Otherwise the method ends here, with the old limit and the old texts below it.
    Single& limit = index == 1 ? w.SommerTemp : w.WinterTemp;
    if (!Typed(TempDef[static_cast<std::size_t>(index)]->text(), RangedField::OutdoorTemperature, limit)) return;
  }
  // It takes no argument, so the new limit must already be in the copy, and the parts and shares
  // are read only after it.
  w.GetSommerPart();
  const std::string none = ByLanguage("Ingen del av årets timmar!", "No part of the year's hours!");
  const std::string all = ByLanguage("Upptar alla årets timmar!", "Takes all the year's hours!");
  // "Takes 35% of the year"
  const auto takes = [](const std::string& share) {
    return ByLanguage("Upptar ", "Takes ") + share + ByLanguage(" av året", " of the year");
  };
  // A part of 0.35 is shown as 35%.
  const auto share = [](Single part) { return Format(part, "#0%"); };
  std::string conseq[3];
  bool whole = false;
  // The summer is tested first: if it takes the whole year, the winter part is set to 0 and the
  // two other lines say that they have no hours. A winter that takes the whole year sets the
  // summer part to 0 in the same way.
  if (w.SommerPart == 1) {
    w.WinterPart = 0;
    conseq[1] = all;
    conseq[0] = none;
    conseq[2] = none;
    whole = true;
  } else {
    conseq[1] = w.SommerPart != 0 ? takes(share(w.SommerTempAndel)) : none;
    if (w.WinterPart == 1) {
      w.SommerPart = 0;
      conseq[0] = all;
      conseq[1] = none;
      conseq[2] = none;
      whole = true;
    } else {
      conseq[0] = w.WinterPart != 0 ? takes(share(w.WinterTempAndel)) : none;
    }
  }
  if (!whole) {
    // The margin allows for rounding. A bare comparison with 1 or 0 could miss such a share and
    // print it as a percentage instead of the fixed sentence.
    if (w.BetweenTempAndel > 0.999999f) {
      conseq[2] = ByLanguage("Området mellan sommar- och vintertemp upptas av alla årets timmar!",
                            "The range between the summer and winter temperatures takes all the year's hours!");
    } else if (w.BetweenTempAndel < 0.000001f) {
      conseq[2] = ByLanguage("Området mellan sommar- och vintertemp upptas inte av någon timme!",
                            "The range between the summer and winter temperatures takes none of the year's hours!");
    } else {
      conseq[2] = ByLanguage("Området mellan sommar- och vintertemp upptas av ",
                            "The range between the summer and winter temperatures takes ") +
                 share(w.BetweenTempAndel) + ByLanguage(" av årets timmar.", " of the year's hours.");
    }
  }
  for (int i = 0; i < 3; ++i) TempDefConseq[static_cast<std::size_t>(i)]->setText(U(conseq[i]));
  const auto caption = [&](int i, const char* word, double part) {
    // Builds captions such as "Natt (58%)" from 14 of 24 hours; the day's 10 hours give 42%.
    SummerWinterCaption[static_cast<std::size_t>(i)]->setText(U(std::string(word) + " (" + Format(part, "#0%") + ")"));
  };
  caption(0, ByLanguage("Vinter", "Winter"), w.WinterTempAndel);
  caption(1, ByLanguage("Sommar", "Summer"), w.SommerTempAndel);
  caption(2, ByLanguage("Helg", "Weekend"), WeekendDayShare());
  caption(3, ByLanguage("Vardag", "Workday"), WorkingDayShare());
  caption(4, ByLanguage("Natt", "Night"), 14.0 / 24);
  caption(5, ByLanguage("Dag", "Day"), 10.0 / 24);
  // Drawn even with Ready false, while the calculation after it waits.
  Draw_Temp();
  Recalculate();
}

void HotWater_II_Form::Draw_Temp() {
  OutDoorTemp->setVisible(true);
  const YearPartsLook look = DrawYearPartsDuration(OutDoorTemp->canvas(), MyHotWater_II);
  // One result decides the error panel and the colours of both limit boxes, whichever of them was
  // typed last.
  ErrorPic->setVisible(look.error);
  for (int i = 0; i < 2; ++i) {
    form_->SetBackColor(ControlId("TempDef", i), look.backColour);
    form_->SetForeColor(ControlId("TempDef", i), look.textColour);
  }
  OutDoorTemp->update();
}

// ---- Accumulator and circulation ----------------------------------------------------------------

void HotWater_II_Form::UA_OfAcumulatorCaption_Change() {
  if (!Typed(UA_OfAcumulatorCaption->text(), RangedField::HotWaterLossConductance, MyHotWater_II.UA)) return;
  Recalculate();
}

void HotWater_II_Form::UA_OfAcumulatorToHeatedSpace_Click() {
  MyHotWater_II.UA_Int = static_cast<Integer>(CheckValue(UA_OfAcumulatorToHeatedSpace));
  Recalculate();
}

void HotWater_II_Form::VolumeOfAcumulatorCaption_Change() {
  // Reached with the box hidden as well: the preset of the Auto tick comes in through the box and
  // its caption.
  if (!Typed(VolumeOfAcumulatorCaption->text(), RangedField::HotWaterAccumulatorVolume, MyHotWater_II.Volume)) return;
  Recalculate();
}

void HotWater_II_Form::VolumeOfAcumulatorAuto_Click() {
  const int value = CheckValue(VolumeOfAcumulatorAuto);
  // The copy keeps this flag as a Single; Form_Load turns it back with CInt.
  MyHotWater_II.VolumeAuto = static_cast<Single>(value);
  VolumeOfAcumulator->setVisible(value == 0);
  // A tick writes a preset into the hidden box, from where it reaches Volume through the caption:
  // 1000 if the energy is 5000 or more, 300 below that.
  if (value == 1) VolumeOfAcumulator->setText(MyHotWater_II.HotWaterEnergy(0, 0) >= 5000 ? "1000" : "300");
  Recalculate();
}

void HotWater_II_Form::VVC_Click() {
  const int value = CheckValue(VVC);
  MyHotWater_II.VVC_Exist = static_cast<Integer>(value);
  // Rows 3 and 4, the circulation's power and the share that heats the water, are shown only while
  // this box is ticked.
  for (int i = 3; i <= 4; ++i) {
    HeatBalanceText[static_cast<std::size_t>(i)]->setVisible(value == 1);
    HeatBalance[static_cast<std::size_t>(i)]->setVisible(value == 1);
    HeatBalanceSort[static_cast<std::size_t>(i)]->setVisible(value == 1);
  }
  // The zeros pass through HeatBalance_Change into the copy, and that handler recalculates. With
  // the box ticked the rows keep their values and this method starts no calculation.
  if (value == 0) {
    HeatBalance[3]->setText("0");
    HeatBalance[4]->setText("0");
  }
}

// ---- View modes ---------------------------------------------------------------------------------

void HotWater_II_Form::DoCommandWhithOne(const std::string& Command, QWidget* Unit, Integer Hide) {
  // Hide set to 1 overrules the command, so such a control is hidden even by "View".
  if (Hide == 1) {
    Unit->setVisible(false);
    return;
  }
  const std::string name = S(Unit->objectName());
  const QVariant index = Unit->property("Index");
  // form_ is addressed by a control's name and, in a numbered group, its Index property; a control
  // without that property gets kNoIndex.
  const ControlId id(name, index.isValid() ? index.toInt() : kNoIndex);
  if (Command == "View") {
    Unit->setVisible(true);
  } else if (Command == "Hide") {
    Unit->setVisible(false);
  } else if (Command == "RedText") {
    form_->SetForeColor(id, kRedText);
  } else if (Command == "BlackText") {
    form_->SetForeColor(id, kBlackText);
  } else {
    MsgBox("Cant recognize command " + Command, vbOKOnly);
  }
}

// One list serves four commands: View and Hide set the visibility, RedText and BlackText the text
// colour. A control meant for detailed input alone has to be entered here, or it would stay in the
// plain view and not turn red before a reset.
void HotWater_II_Form::DoCommandWhithList(const std::string& Command) {
  const auto each = [&](std::initializer_list<QWidget*> units, Integer hide) {
    for (QWidget* unit : units) DoCommandWhithOne(Command, unit, hide);
  };
  each({ColdWatertempLabel[0], ColdWatertempLabel[1], ColdWatertempLabel[2], ColdWatertemp[0]}, 0);
  each({HeatBalanceText[0], HeatBalanceText[1]}, 0);
  // The 1 keeps the returned share and the VVC box hidden in each view.
  each({HeatBalanceText[2], HeatBalance[2], HeatBalanceSort[2], VVC}, 1);
  // Each command clears the box as well. If it was ticked, VVC_Click runs, hides rows 3 and 4 and
  // sets them to 0.
  SetCheck(VVC, 0);
  each({HeatBalance[0], HeatBalance[1], HeatBalanceSort[0], HeatBalanceSort[1]}, 0);
  each({AckUAFrame, UA_OfAcumulatorDescription[0], UA_OfAcumulatorDescription[1], UA_OfAcumulator,
        UA_OfAcumulatorCaption, UA_OfAcumulatorCaption, UA_OfAcumulatorSort, UA_OfAcumulatorToHeatedSpace},
       0);
  each({DurationOfMaxflowDescription, DurationOfMaxflow, DurationOfMaxflowCaption, DurationOfMaxflowSort}, 0);
  each({HeatBalance_LossIncl, Dimensioneringstyp[0], Dimensioneringstyp[1]}, 0);
  // Hide leaves the controls added in this branch alone. They are coloured because a reset can
  // change what they show.
  if (Command == "BlackText" || Command == "RedText") {
    if (CheckValue(DistributionOverTimeAuto[0]) == 0) DoCommandWhithOne(Command, DistributionOverTime[0], 0);
    if (CheckValue(DistributionOverTimeAuto[1]) == 0) DoCommandWhithOne(Command, DistributionOverTime[1], 0);
    if (Dimensioneringstyp[0]->currentIndex() != 1) DoCommandWhithOne(Command, Dimensioneringstyp[0], 0);
    each({VolumeOfAcumulatorAuto, VolumeOfAcumulatorCaption, VolumeOfAcumulatorDescription[0],
          VolumeOfAcumulatorDescription[1], VolumeOfAcumulator, VolumeOfAcumulatorSort, MaxFlowDescription, MaxFlow,
          MaxFlowSort},
         0);
  }
  QtFormAccess& f = *form_;
  // RedText shares the detailed look, because the details are still on show while the question is
  // asked. BlackText already sets the plain look; if the user declines, the next View brings the
  // detailed one back.
  if (Command == "View" || Command == "RedText") {
    SetBackground(kDetailedColour);
    // The picture ends above the first detail row: with HeatBalanceText[1] at 4930 it becomes
    // about 4530 high. In the plain view those rows are gone and it takes the panel's height less
    // 800, about 6060.
    f.SetHeight("Lossisgraph", f.Top(ControlId("HeatBalanceText", 1)) - 400);
    f.SetHeight("Watertempgraph", f.Top("ColdWatertempAuto") - 400);
  } else {
    SetBackground(kPlainColour);
    // With the cold-water row hidden, the hot-water box at 5900 is the first control below, so the
    // picture grows from about 4600 to 5500.
    f.SetHeight("Watertempgraph", f.Top("HotWatertemp") - 400);
    f.SetHeight("Lossisgraph", f.Height("Tab_Lossis") - 800);
  }
}

void HotWater_II_Form::SetBackground(Long color) {
  // The check boxes and options are listed too, as they would otherwise keep the old colour on a
  // panel that has the new one.
  const std::initializer_list<QWidget*> units = {
      InputMenu, DetaledInputs, Tab_Ack, VolumeFrame, VolumeOfAcumulatorAuto, AckUAFrame,
      UA_OfAcumulatorToHeatedSpace, Tab_Temp, ColdWatertempAuto, Tab_Energy[0], Tab_Energy[1], TypeDay_Frame[0],
      TypeDay_Frame[1], TypeDay_Frame[2], HeatBalance_LossIncl, DistributionOverTimeAuto[0],
      DistributionOverTimeAuto[1], DistributionOverTimeAuto[2], Tab_Lossis, Distrub_Sort[0], Distrub_Sort[1],
      Tab_Dim[0], Tab_Dim[1], DimPowerAuto, MaxFlowAuto, Tab_First, VVC};
  for (QWidget* unit : units) {
    const std::string name = S(unit->objectName());
    const QVariant index = unit->property("Index");
    form_->SetBackColor(ControlId(name, index.isValid() ? index.toInt() : kNoIndex), color);
  }
}

// Applies the check box to the whole window. The loop ends after one pass unless the user declines
// the reset: the box is then ticked again, and a second pass takes the v == 1 branch, which
// returns.
void HotWater_II_Form::DetaledInputs_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double y) {
  for (;;) {
    const int v = CheckValue(DetaledInputs);
    MyHotWater_II.DetaledInputs = static_cast<Integer>(v);
    Lossisgraph->setVisible(v == 1);
    NoLossis->setVisible(v == 0);
    NoLossis->setText(TextByLanguage("Inga förluster i varmvattensystemet", "No losses in the hot-water system"));
    VVC_Click();
    // Which share frames are shown depends on DetaledInputs, so it is worked out again here
    // although none of the split boxes changed.
    DistributionOverTimeAuto_Click(0);
    if (v == 1) {
      // View resizes two pictures, and a resize recalculates when Ready is true. Holding it back
      // leaves a single run at the end.
      Ready = false;
      DoCommandWhithList("View");
      Ready = true;
      CalcNow();
      return;
    }
    // While loading, the stored input already says plain view, so the standard values are set
    // without asking.
    if (y == kLoadMouseY) {
      DoCommandWhithList("BlackText");
      ResetToStandard();
      DoCommandWhithList("Hide");
      return;
    }
    DoCommandWhithList("RedText");
    // The question is asked while the affected values stand in red; the colour is taken back
    // whatever the answer.
    const int answer = MsgBox(ByLanguage("Nu ändras detaljerade värden (röd text) till standardvärden",
                                         "The detailed values (red text) now change to the standard values"),
                              vbYesNo, ByLanguage("Vill du fortsätta?", "Do you want to continue?"));
    DoCommandWhithList("BlackText");
    if (answer == vbYes) {
      ResetToStandard();
      DoCommandWhithList("Hide");
      return;
    }
    // The copy's flag still says 0 here; the next pass sets it to 1 from the box.
    SetSilently(DetaledInputs, true);
  }
}

// Works through the controls, whose handlers carry the values into the copy. A text or state that
// is already there sends no signal and needs none, as its handler has run for it before. The
// weekend split and the design power are left as they are.
void HotWater_II_Form::ResetToStandard() {
  ColdWatertemp[0]->setText("8");
  ColdWatertemp[1]->setText(ColdWatertemp[0]->text());
  SetCheck(ColdWatertempAuto, 1);
  SetCheck(DistributionOverTimeAuto[0], 1);
  SetCheck(DistributionOverTimeAuto[1], 1);
  for (int i = 0; i < 3; ++i) HeatBalance[static_cast<std::size_t>(i)]->setText("0");
  SetCheck(VVC, 0);
  // Called as well because the box may have been clear already, and rows 3 and 4 must become 0 in
  // any case.
  VVC_Click();
  SetCheck(MaxFlowAuto, 1);
  SetCheck(VolumeOfAcumulatorAuto, 1);
  // Entry 1 is the 15-minute tank. This list sits on the hidden panel, and the handler passes the
  // choice on to the visible one.
  Dimensioneringstyp[0]->setCurrentIndex(1);
}

// ---- Table of intermediate values ----------------------------------------------------------------

void HotWater_II_Form::ShowCop_Click() {
  if (!hotWaterIIWindowLinks().ShowHotwaterenergy) return;
  // The link gets a function that fills a table, not a finished table. It reads the working copy,
  // so edits not yet stored are included, and it refers to this window, which therefore has to
  // outlive it.
  hotWaterIIWindowLinks().ShowHotwaterenergy(
      [this](HotWaterEnergyTable& table) { FillHotWaterEnergyTable(table, MyHotWater_II, Bv().Bv_Totalyta); });
}

// ---- Sizing tips ----------------------------------------------------------------------------------

void HotWater_II_Form::Help1Command_Click() {
  Help1_AntLäg->setText(U(CStr(Bv().Bv_Byggnad_Typ.at(1))));
  // setText sends no signal if the number is the same as at the last opening, so the tip is
  // refreshed here in any case.
  Help1_AntLäg_Change();
  Help1_Frame->show();
  Help1_Frame->raise();
}

void HotWater_II_Form::Help1_AntLäg_Change() { Help1_Tips->setText(U(SizingTip(S(Help1_AntLäg->text())))); }

// ---- Closing ---------------------------------------------------------------------------------------

std::vector<RangedBox> HotWater_II_Form::TypedBoxes() const {
  // Finds the text of a label that has no member. A label without an Index property matches only a
  // negative index; with no match the caption is empty.
  const auto caption = [this](const char* name, int index = -1) {
    for (const QLabel* label : findChildren<QLabel*>(name))
      if (!label->property("Index").isValid() ? index < 0 : label->property("Index").toInt() == index)
        return S(label->text());
    return std::string();
  };
  const auto text = [](const QLabel* label) { return S(label->text()); };
  std::vector<RangedBox> boxes = {
      // The temperatures by their captions as shown, the cold one with its season where it shows.
      {ColdWatertemp[0], RangedField::ColdWaterTemperature,
       text(ColdWatertempLabel[0]) + (ColdWatertempLabel[1]->isVisibleTo(this) && !ColdWatertempLabel[1]->text().isEmpty()
                                          ? ", " + text(ColdWatertempLabel[1])
                                          : std::string())},
      {HotWatertemp,
       [this, name = text(HotWatertempLabel)](std::string_view typed) {
         // The cold temperatures are collected when the check runs, not when the list is made, and
         // only from boxes the user can reach, so the hidden winter box takes no part.
         std::vector<std::string> colds;
         for (const QLineEdit* cold : ColdWatertemp)
           if (cold != nullptr && ReachableBox(cold, this)) colds.push_back(S(cold->text()));
         return CheckHotWaterTemperature(typed, colds, name);
       }},
      {Consume, RangedField::HotWaterConsumption, text(ConsumeLabel) + " (" + S(ConsumeSort->currentText()) + ")"}};
  // The ranges are the ones used while typing, so OK and HeatBalance_Change judge a text alike.
  for (std::size_t i = 0; i < 5; ++i) boxes.emplace_back(HeatBalance[i], kLossFields[i], text(HeatBalanceText[i]));
  boxes.emplace_back(DimPower, RangedField::HotWaterDimPower, caption("DimPowerDescription"));
  boxes.emplace_back(MaxFlow, RangedField::HotWaterMaxFlow, text(MaxFlowDescription));
  boxes.emplace_back(DurationOfMaxflow, RangedField::HotWaterMaxFlowMinutes, text(DurationOfMaxflowDescription));
  // The share boxes of the frames of summer, weekend and night, in that order.
  const std::size_t frameOf[3] = {1, 2, 0};
  for (std::size_t i = 0; i < 3; ++i)
    boxes.emplace_back(DistributionOverTime[i], RangedField::HotWaterShare,
                       text(DistributionOverTimeDiscription[frameOf[i]]));
  for (int i = 0; i < 2; ++i)
    boxes.emplace_back(TempDef[static_cast<std::size_t>(i)], RangedField::OutdoorTemperature, caption("TempDefCaption", i));
  boxes.emplace_back(UA_OfAcumulator, RangedField::HotWaterLossConductance, text(UA_OfAcumulatorDescription[0]));
  boxes.emplace_back(VolumeOfAcumulator, RangedField::HotWaterAccumulatorVolume,
                     text(VolumeOfAcumulatorDescription[0]));
  return boxes;
}

// The rule for the change handlers: on false, value is untouched and the caller returns without
// calculating. Going on after a false would use the last good number as if it had just been typed.
bool HotWater_II_Form::Typed(const QString& text, RangedField field, Single& value) const {
  const FieldCheck typed = CheckFieldText(field, S(text));
  if (typed.ok) value = static_cast<Single>(typed.value);
  return typed.ok;
}

void HotWater_II_Form::Ok_Click() {
  // Pressing OK again while the first press is still closing the window would store the input and
  // start the follow-up work twice.
  if (closing_) return;
  // The boxes a user can reach; one the program hides holds none of the user's typing.
  std::vector<RangedBox> reachable;
  for (const RangedBox& b : TypedBoxes())
    if (ReachableBox(b.box, this)) reachable.push_back(b);
  // A box that fails keeps the window open with nothing stored. closing_ is still false then, so
  // OK works again after the correction.
  if (!BoxesInRange(this, reachable, {}, PassedText::AsTyped)) return;
  closing_ = true;
  MY_WATERDAY = StoreHotWaterII(MyHotWater_II, static_cast<Integer>(Flikar->currentIndex()),
                                static_cast<Integer>(CheckValue(DistributionOverTimeAuto[2])));
  MY_TWODAYCALC = runTables().Bl_TwoUserDays;
  // accept ends the modal loop's wait but only hides the window, so the object still exists for
  // the work that follows; ShowModal deletes it afterwards.
  accept();
  RunAfterHotWaterII();
}

// There is nothing to undo: the edits are in the copy, which goes with the window.
void HotWater_II_Form::Cancel_Click() { reject(); }

void HotWater_II_Form::MenuAction() {
  // A No drops the edits but still switches; neither answer stays in this window.
  if (MsgBox(ByLanguage("Vill du spara eventuella ändringar?", "Do you want to keep your changes?"), vbYesNo) == vbYes)
    KeepHotWaterIIChanges(MyHotWater_II);
  // Set before reject, since ShowModal reads it as soon as exec returns. While loading the window
  // is not visible and there is no exec to end, so the flag alone is enough.
  switchRequested_ = true;
  if (isVisible()) reject();
}

}  // namespace qn7::gui

#include "moc_hot_water_ii_form.cpp"
