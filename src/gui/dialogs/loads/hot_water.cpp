/*
 * Runs the modal dialog for domestic hot water: from floor area, flats and method constants it
 * works out flows, dimensioning power and yearly energy, and stores them in the project on OK.
 * Values form a chain in which a field is either automatic (computed, shown in a label) or typed,
 * and RecalcAll walks it from top to bottom whenever an input changes. Form_Load fills the
 * controls with loadDone_ false, so change handlers do not start the chain until the window is
 * complete. wholeBuilding_ decides the unit of power and energy (kW and MWh, or W/m² and kWh/m²)
 * and must switch together with the typed figures. ok_Click checks the ranges, collects the
 * controls into one input record and hands it to StoreHotWater.
 */
#include "gui/dialogs/loads/hot_water.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/loads/hot_water_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/loads/hot_water_controls.h"
#include "gui/dialogs/loads/hot_water_ii_form.h"
#include "gui/dialogs/loads/hot_water_window_links.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_temperatures.h"
#include "model/loads/hot_water_chain.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_dialog_pictures.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace hot_water_dialog {

// Serves both as the object name set in the constructor and as the key Loaded looks the window up
// by, so the two must stay the same text.
constexpr char kHotWaterName[] = "HotWater";
constexpr double kWidth = 11295, kHeight = 10860;
constexpr Integer kCaptionText = 818;
constexpr Integer kResidentialMethodText = 2818, kOtherMethodText = 2819;
// First of kHotWaterMethodCount consecutive texts; Form_Load adds them to the method list in
// order, so list entry i shows text 2820 + i.
constexpr Integer kFirstMethodText = 2820;
constexpr Integer kOfficeText = 9416;          // 1169 names a room type elsewhere
constexpr Integer kShareOutOfRangeText = 9417;
constexpr Integer kEnergyHeadingText = 9425;
constexpr Integer kAccumulatorNeedText = 9426, kLitresText = 9427;
constexpr Integer kStoredEnergyText = 9138;
constexpr Integer kFlowPerFlatText = 9428, kFlowPerTapPointText = 2802;
// Shown where a figure cannot be worked out. EHelpOk_Click compares the wizard's result with this
// same text to tell a missing figure from a number.
constexpr const char* kNoValue = "-";

// A step of the chain that cannot give a value (a zero divisor, too many flats): the fields
// from there on keep what they show.
struct ChainStop {};

}  // namespace hot_water_dialog

// The order matters: Connect searches the window for its boxes, buttons and lists, so every panel
// must be built before it, and Form_Load comes last because it relies on handlers already
// connected, such as ford_Change filling in the night share.
HotWater::HotWater(QWidget* parent) : QDialog(parent) {
  using namespace hot_water_dialog;
  setObjectName(kHotWaterName);
  setWindowTitle(QString::fromUtf8("Tappvarmvatten"));
  // The window deletes itself once closed, so a pointer to it must not be used after exec returns.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  Build();
  BuildDetail();
  BuildCommandPanel();
  BuildWizard();
  Connect();
  RegisterWindow(this);
  Form_Load();
}

HotWater::~HotWater() = default;

HotWater* HotWater::Loaded() {
  using namespace hot_water_dialog;
  return OpenWindow<HotWater>(kHotWaterName);
}

// Reuses the window when it is already open, else makes a new one with the main window as parent.
// The call blocks until the dialog closes.
void HotWater::ShowModal() {
  using namespace hot_water_dialog;
  HotWater* window = Loaded();
  if (window == nullptr) window = new HotWater(MainWindow());
  window->exec();
}

// ---- Layout -----------------------------------------------------------------------------

void HotWater::Build() {
  using namespace hot_water_dialog;
  auto* outer = new QVBoxLayout(this);

  typ = NamedControl(new QGroupBox(QString::fromUtf8("Typ av byggnad"), this), "typ", -1, 2803);
  auto* typLayout = new QHBoxLayout(typ);
  const char* typeCaptions[3] = {"Bostadshus", "Kontor", "Övriga"};
  const int typeTexts[3] = {2804, kOfficeText, 2805};
  auto* typeColumn = new QVBoxLayout;
  // The button's index is the building type used throughout: 0 residential, 1 office, 2 other.
  // Form_Load, the caption table in typval_Click and the stored type all count on this order.
  for (int i = 0; i < 3; ++i) {
    typval[i] = NamedControl(new QRadioButton(QString::fromUtf8(typeCaptions[i]), typ), "typval", i, typeTexts[i]);
    typeColumn->addWidget(typval[i]);
  }
  typLayout->addLayout(typeColumn);
  Label4 = Label(typ, "Label4",
                 "Data som genereras av programmet bygger på kurvanpassningar mot mätningar av befintliga "
                 "byggnader. Flertalet av dessa är bostäder, vilket gör att dimensioneringen av kontorshus samt "
                 "andra byggnader kan bli osäker.",
                 -1, 2806);
  Label4->setWordWrap(true);
  typLayout->addWidget(Label4, 1);
  typ->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  outer->addWidget(typ);

  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  Effektframe = NamedControl(new QGroupBox(QString::fromUtf8("Effekt"), this), "Effektframe", 0, 989);
  auto* eff = new QGridLayout(Effektframe);
  // Makes the three controls of a value field: the Auto box, the text box for a typed value and
  // the sunken label for a computed one. Box and label are later put in the same grid cell, since
  // SetField and AreaSet show one and hide the other.
  auto field = [](QWidget* parent, ValueField& f, const char* c, const char* t, const char* l) {
    f.C = NamedControl(new QCheckBox(QStringLiteral("Auto"), parent), c);
    f.T = Box(parent, t);
    f.L = Label(parent, l, "");
    f.L->setMinimumWidth(80);
    f.L->setFrameShape(QFrame::Panel);
    f.L->setFrameShadow(QFrame::Sunken);
  };
  struct Row {
    ValueField* f;
    const char *c, *t, *l;
    int capIndex;
    const char* caption;
    int text;
    int unitIndex;
    const char* unit;
    int unitText;
  };
  // The rows stand in the order of the calculation, but the Cap indexes do not follow it. They are
  // fixed names that other code uses, such as Cap[2] and Cap[11] in typval_Click, so a row can be
  // moved while its indexes must stay.
  const Row rows[5] = {
      {&Area, "AreaC", "AreaT", "AreaL", 0, "Byggnadsarea", 975, 1, "m²", 0},
      {&Lagenh, "LagenhC", "LagenhT", "LagenhL", 2, "Antal lägenheter", 976, 3, "st", 962},
      {&Normflper, "NormflperC", "NormflperT", "NormflperL", 11, "Normflöde/tp.st.", 2802, 10, "l/s", 0},
      {&Normfl, "Normflc", "NormflT", "NormflL", 4, "Normflöde", 2800, 5, "l/s", 0},
      {&sannofl, "sannoflc", "sannoflT", "sannoflL", 6, "sannolikt flöde", 980, 7, "l/s", 0},
  };
  int r = 0;
  for (const Row& row : rows) {
    field(Effektframe, *row.f, row.c, row.t, row.l);
    Cap[row.capIndex] = Label(Effektframe, "Cap", row.caption, row.capIndex, row.text);
    Cap[row.unitIndex] = Label(Effektframe, "Cap", row.unit, row.unitIndex, row.unitText);
    eff->addWidget(Cap[row.capIndex], r, 0);
    eff->addWidget(row.f->T, r, 1);
    eff->addWidget(row.f->L, r, 1);
    eff->addWidget(row.f->C, r, 3);
    eff->addWidget(Cap[row.unitIndex], r, 4);
    ++r;
  }
  // The power row is added after the loop, where r has reached 5, because its caption and unit
  // live in Allmäntext and Sort instead of Cap.
  field(Effektframe, QtvvPow, "QtvvPowc", "QtvvPowT", "QtvvPowL");
  Allmäntext[9] = Label(Effektframe, "Allmäntext", "Dimensionerande effekt", 9, 2799);
  Sort[2] = Label(Effektframe, "Sort", "W/m²", 2);
  eff->addWidget(Allmäntext[9], r, 0);
  eff->addWidget(QtvvPow.T, r, 1);
  eff->addWidget(QtvvPow.L, r, 1);
  eff->addWidget(QtvvPow.C, r, 3);
  eff->addWidget(Sort[2], r, 4);
  hlp[0] = MakeButton(Effektframe, "hlp", "&?", 0);
  eff->addWidget(hlp[0], r, 5);
  left->addWidget(Effektframe);

  Energiframe = NamedControl(new QGroupBox(QString::fromUtf8("Energi"), this), "Energiframe", 0, 2786);
  auto* en = new QGridLayout(Energiframe);
  VVCIN_Check = NamedControl(new QCheckBox(QString::fromUtf8("Dela upp i varmv. o. vvc förl."), Energiframe), "VVCIN_Check", -1, 9421);
  en->addWidget(VVCIN_Check, 0, 0, 1, 3);
  VVCIN_1_Label = Label(Energiframe, "VVCIN_1_Label", "vvc förluster", -1, 9418);
  VVCIN_1_Text = Box(Energiframe, "VVCIN_1_Text");
  VVCIN_2_Label = Label(Energiframe, "VVCIN_2_Label", "varmvatten", -1, 9419);
  VVCIN_2_Text = Box(Energiframe, "VVCIN_2_Text");
  VVCIN_3_Label = Label(Energiframe, "VVCIN_3_Label", "kWh/m²,år", -1, 3644);
  auto* split = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(VVCIN_1_Label), static_cast<QWidget*>(VVCIN_1_Text),
                     static_cast<QWidget*>(VVCIN_2_Label), static_cast<QWidget*>(VVCIN_2_Text),
                     static_cast<QWidget*>(VVCIN_3_Label)})
    split->addWidget(w);
  split->addStretch(1);
  en->addLayout(split, 1, 0, 1, 6);
  field(Energiframe, Tvvenergi, "Tvvenergic", "TvvenergiT", "TvvenergiL");
  Cap[15] = Label(Energiframe, "Cap", "Årlig förbrukning", 15, 2791);
  Cap[14] = Label(Energiframe, "Cap", "kWh/m²,år", 14);
  Wizard = MakeButton(Energiframe, "Wizard", "beräkna", -1, 2378);
  hlp[1] = MakeButton(Energiframe, "hlp", "&?", 1);
  en->addWidget(Cap[15], 2, 0);
  en->addWidget(Tvvenergi.T, 2, 1);
  en->addWidget(Tvvenergi.L, 2, 1);
  en->addWidget(Cap[14], 2, 3);
  en->addWidget(Tvvenergi.C, 2, 4);
  en->addWidget(Wizard, 2, 5);
  en->addWidget(hlp[1], 2, 6);
  Cap[9] = Label(Energiframe, "Cap", "Utnyttjningstid", 9, 2793);
  Utnytjc = NamedControl(new QCheckBox(QStringLiteral("Auto"), Energiframe), "Utnytjc", 0);
  Utnytjc->setChecked(true);
  Utnytj = Box(Energiframe, "Utnytj", 0);
  Utnytj->setText(QStringLiteral("1000"));
  Cap[8] = Label(Energiframe, "Cap", "timmar/år", 8, 2792);
  en->addWidget(Cap[9], 3, 0);
  en->addWidget(Utnytj, 3, 1);
  en->addWidget(Utnytjc, 3, 4);
  en->addWidget(Cap[8], 3, 3);
  Allmäntext[1] = Label(Energiframe, "Allmäntext", "Schablonvärden", 1, 2790);
  Allmäntext[2] = Label(Energiframe, "Allmäntext", "Flerbostadshus", 2, 2788);
  Allmäntext[4] = Label(Energiframe, "Allmäntext", "30 kWh/m²,år", 4);
  Allmäntext[6] = Label(Energiframe, "Allmäntext", "20 -40", 6);
  Allmäntext[8] = Label(Energiframe, "Allmäntext", "normalt intervall", 8, 2787);
  auto* norms = new QGridLayout;
  norms->addWidget(Allmäntext[1], 0, 0);
  norms->addWidget(Allmäntext[2], 0, 1);
  norms->addWidget(Allmäntext[4], 0, 2);
  norms->addWidget(Allmäntext[6], 1, 1);
  norms->addWidget(Allmäntext[8], 1, 2);
  en->addLayout(norms, 4, 0, 1, 7);
  DayNeed = Label(Energiframe, "DayNeed", "");
  en->addWidget(DayNeed, 5, 0, 1, 7);
  StoredEnergy = Label(Energiframe, "StoredEnergy", "");
  // Stays hidden until ShowStoredEnergy finds that the energy shown differs from the one the
  // project holds.
  StoredEnergy->hide();
  en->addWidget(StoredEnergy, 7, 0, 1, 7);
  DistSTAR_Option[0] = NamedControl(new QRadioButton(QString::fromUtf8("Jämn fördelning över året"), Energiframe),
                                    "DistSTAR_Option", 0, 9422);
  DistSTAR_Option[1] = NamedControl(new QRadioButton(QString::fromUtf8("Verklig fördelning över året"), Energiframe),
                                    "DistSTAR_Option", 1, 9423);
  DistSTAR_Option[0]->setChecked(true);
  auto* year = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    DistSTAR_Pic[i] = NamedControl(new CanvasWidget(Energiframe), "DistSTAR_Pic", i);
    DistSTAR_Pic[i]->setProperty("Kind", QStringLiteral("PictureBox"));
    DistSTAR_Pic[i]->setFixedSize(LayoutPixels(735), LayoutPixels(495));
    year->addWidget(DistSTAR_Option[i]);
    year->addWidget(DistSTAR_Pic[i]);
    year->addSpacing(12);
  }
  year->addStretch(1);
  en->addLayout(year, 6, 0, 1, 7);
  left->addWidget(Energiframe);
  middle->addLayout(left, 1);
  outer->addLayout(middle);

  auto* sortp = NamedControl(new QFrame(this), "sortp");
  sortp->setProperty("Kind", QStringLiteral("PictureBox"));
  auto* sp = new QGridLayout(sortp);
  sorv[1] = NamedControl(new QRadioButton(QString::fromUtf8("resultat för hela byggnaden"), sortp), "sorv", 1, 2808);
  sorv[0] = NamedControl(new QRadioButton(QString::fromUtf8("resultat per yta"), sortp), "sorv", 0, 2809);
  sp->addWidget(sorv[1], 0, 0);
  sp->addWidget(sorv[0], 1, 0);
  Same = NamedControl(new QCheckBox(QString::fromUtf8("Jämt fördelat på dygnet"), sortp), "Same", -1, 3456);
  Same->setChecked(true);
  sp->addWidget(Same, 2, 0);
  Label5 = Label(sortp, "Label5", "Fördelning av tappvarmvatten [%]", -1, 2810);
  Label7 = Label(sortp, "Label7", "(Dag=10 tim Natt =14 tim)", -1, 7551);
  Label6[0] = Label(sortp, "Label6", "Dag", 0, 481);
  Label6[1] = Label(sortp, "Label6", "Natt", 1, 480);
  sp->addWidget(Label5, 0, 1, 1, 3);
  sp->addWidget(Label7, 1, 1, 1, 3);
  sp->addWidget(Label6[0], 2, 1);
  sp->addWidget(Label6[1], 2, 2);
  for (int i = 0; i < 2; ++i) {
    ford[i] = Box(sortp, "ford", i);
    sp->addWidget(ford[i], 3, 1 + i);
  }
  for (int i = 0; i < 4; ++i) Energi[i] = Label(sortp, "Energi", "", i);
  sp->addWidget(Energi[0], 0, 4);
  sp->addWidget(Energi[1], 2, 4);
  sp->addWidget(Energi[2], 3, 4);
  sp->addWidget(Energi[3], 3, 5);
  Visu = NamedControl(new CanvasWidget(sortp), "Visu");
  Visu->setProperty("Kind", QStringLiteral("PictureBox"));
  Visu->setFixedSize(LayoutPixels(4215), LayoutPixels(375));
  Label9 = Label(sortp, "Label9", "Natt | Dag | Natt", -1, 7553);
  sp->addWidget(Visu, 5, 1, 1, 5, Qt::AlignLeft);
  sp->addWidget(Label9, 6, 1, 1, 5, Qt::AlignLeft);
  HeatBalanceText = Label(sortp, "HeatBalanceText", "Del av värmeenergin som värmer byggnaden", -1, 9424);
  HeatBalance = Box(sortp, "HeatBalance");
  HeatBalanceSort = Label(sortp, "HeatBalanceSort", "[%]");
  sp->addWidget(HeatBalanceText, 4, 0, 1, 3);
  sp->addWidget(HeatBalance, 4, 3);
  sp->addWidget(HeatBalanceSort, 4, 4);
  outer->addWidget(sortp);

  outer->addStretch(1);
  auto* bottom = new QHBoxLayout;
  Selec = Label(this, "Selec", "Kontorsbyggnad vald", -1, 2811);
  Command1 = MakeButton(this, "Command1", "     Detaljerad             indata", -1, 2807);
  hlp[2] = MakeButton(this, "hlp", "&?", 2);
  Menu = MakeButton(this, "Menu", "Alternative menu");
  Menu->hide();
  ok[0] = MakeButton(this, "ok", "&OK", 0, 286);
  ok[1] = MakeButton(this, "ok", "&OK", 1, 286);
  ok[1]->hide();
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, 287);
  bottom->addWidget(Selec, 1);
  bottom->addWidget(Command1);
  bottom->addWidget(hlp[2]);
  bottom->addWidget(Menu);
  bottom->addStretch(1);
  bottom->addWidget(ok[0]);
  bottom->addWidget(ok[1]);
  bottom->addWidget(Cancel);
  outer->addLayout(bottom);

  for (QPushButton* b : {hlp[0], hlp[1], hlp[2]}) b->setFixedWidth(LayoutPixels(480));
}

void HotWater::BuildDetail() {
  using namespace hot_water_dialog;
  // The panel is in no layout of the window. Command1_Click and resizeEvent give it the window's
  // whole area, so it covers the main controls while it is open.
  Detalj = MakeRaisedPanel(this, "Detalj");
  auto* grid = new QGridLayout(Detalj);
  Label3 = Label(Detalj, "Label3", "Välj parameterval enligt ", -1, 2785);
  DimMetod = NamedControl(new QComboBox(Detalj), "DimMetod");
  grid->addWidget(Label3, 0, 0);
  grid->addWidget(DimMetod, 0, 1, 1, 2);
  struct Row {
    QLineEdit** box;
    const char* name;
    QLabel** caption;
    const char* captionName;
    int captionIndex;
    const char* captionText;
    int textNumber;
    QLabel** unit;
    int unitIndex;
    const char* unitText;
    int unitNumber;
  };
  // Holds addresses of the member pointers, which the loop below fills in as it creates the
  // controls. Spec[0] is a caption although the other Spec entries are units, and the two
  // probability factors have no unit, hence the null pointers.
  const Row rows[8] = {
      {&TempKallvatten, "TempKallvatten", &Label2[0], "Label2", 0, "Temperatur kallvatten", 2784, &Spec[2], 2, "°C", 0},
      {&TempVarmvatten, "TempVarmvatten", &Label2[1], "Label2", 1, "Temperatur tappvarmvatten", 2781, &Spec[1], 1, "°C", 0},
      {&YtaPerlagenh, "YtaPerlagenh", &Spec[0], "Spec", 0, "Yta per lägenhet", 2783, &Spec[3], 3, "m²/lägenhet", 2782},
      {&gm, "gm", &Label1[0], "Label1", 0, "qm (sammanlagrat flöde per lägenhet)", 2780, &Spec[6], 6, "l/s", 0},
      {&Qm, "Qm", &Label1[1], "Label1", 1, "Qm (summerat maxflöde per lägenhet)", 2779, &Spec[5], 5, "l/s", 0},
      {&Fi, "Fi", &Label1[5], "Label1", 5, "faktor (sannolikhet för överskridande av Qm*n)", 2776, nullptr, 0, "", 0},
      {&a, "a", &Label1[3], "Label1", 3, "faktor (sannolikhet för överskridande av qm)", 2778, nullptr, 0, "", 0},
      {&racp, "racp", &Label1[4], "Label1", 4, "densitet och spec. värmekapacitet", 2777, &Spec[4], 4, "MJ/m³K", 0},
  };
  int r = 1;
  for (const Row& row : rows) {
    *row.caption = Label(Detalj, row.captionName, row.captionText, row.captionIndex, row.textNumber);
    *row.box = Box(Detalj, row.name);
    grid->addWidget(*row.caption, r, 0);
    grid->addWidget(*row.box, r, 1);
    if (row.unit != nullptr) {
      *row.unit = Label(Detalj, "Spec", row.unitText, row.unitIndex, row.unitNumber);
      grid->addWidget(*row.unit, r, 2);
    }
    ++r;
  }
  ok_p = MakeButton(Detalj, "ok_p", "Ok", -1, 16);
  // After eight rows starting at 1, r is 9: the button lands under the last value and the stretch
  // in row 10 takes up the remaining height.
  grid->addWidget(ok_p, r, 1);
  grid->setRowStretch(r + 1, 1);
  grid->setColumnStretch(3, 1);
  Detalj->hide();
}

void HotWater::BuildCommandPanel() {
  using namespace hot_water_dialog;
  RithButton = MakeRaisedPanel(this, "RithButton");
  auto* column = new QVBoxLayout(RithButton);
  ok_2 = MakeButton(RithButton, "ok_2", "Spara ändringar och stäng fönster", -1, 3645);
  Cancel_2 = MakeButton(RithButton, "Cancel_2", "Stäng fönstret ", -1, 3646);
  GoOn = MakeButton(RithButton, "GoOn", "Fortsätt i detta fönster", -1, 3647);
  for (QPushButton* b : {ok_2, Cancel_2, GoOn}) column->addWidget(b);
  RithButton->hide();
}

void HotWater::BuildWizard() { hot_water_dialog::BuildHotWaterWizardInto(*this); }

void HotWater::Connect() {
  using namespace hot_water_dialog;
  // Connects a signal to a handler without arguments. Whatever the signal carries is dropped, and
  // the handler runs inside Guarded like the others here.
  auto on = [this](auto* sender, auto signal, auto handler) {
    connect(sender, signal, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
  };
  for (int i = 0; i < 3; ++i)
    connect(typval[i], &QRadioButton::clicked, this, [this, i] { Guarded([&] { typval_Click(i); }); });
  // The list's activated signal comes from a user's choice and not from setCurrentIndex, which is
  // why SelectDimMetod calls the handler itself.
  connect(DimMetod, &QComboBox::activated, this, [this] { Guarded([&] { DimMetod_Click(); }); });
  // The Auto boxes react to the user's click only.
  struct Pair {
    ValueField* f;
    void (HotWater::*set)(Integer, std::optional<std::string>);
  };
  const Pair pairs[6] = {{&Area, &HotWater::AreaSet},       {&Lagenh, &HotWater::LagenhSet},
                         {&Normflper, &HotWater::NormflperSet}, {&Normfl, &HotWater::NormflSet},
                         {&sannofl, &HotWater::sannoflSet},  {&QtvvPow, &HotWater::QtvvPowSet}};
  for (const Pair& p : pairs) {
    // The pair is captured by value because the table is a local that is gone when Connect
    // returns. The setter first swaps box and label for the new state, and RecalcAll then carries
    // the change down the chain.
    connect(p.f->C, &QCheckBox::clicked, this, [this, p] {
      Guarded([&] {
        (this->*p.set)(p.f->C->isChecked() ? 1 : 0, std::nullopt);
        RecalcAll();
      });
    });
    // textChanged also fires when the program writes the box. While loading, loadDone_ stops it
    // here, and during a recalculation recalculating_ stops it inside RecalcAll.
    connect(p.f->T, &QLineEdit::textChanged, this, [this] {
      Guarded([&] {
        if (loadDone_) RecalcAll();
      });
    });
  }
  // No setter is called first as for the other fields, because RecalcAll passes the Auto box's new
  // state to TvvenergiSet itself.
  connect(Tvvenergi.C, &QCheckBox::clicked, this, [this] {
    Guarded([&] {
      if (loadDone_) RecalcAll();
    });
  });
  on(Tvvenergi.T, &QLineEdit::textChanged, &HotWater::TvvenergiT_Change);
  for (int i = 0; i < 2; ++i) {
    connect(ford[i], &QLineEdit::textChanged, this, [this, i] { Guarded([&] { ford_Change(i); }); });
    connect(sorv[i], &QRadioButton::clicked, this, [this, i] { Guarded([&] { sorv_MouseUp(i); }); });
  }
  // Listens for clicked and not toggled, so that ford_Change can tick or clear the box to match
  // the typed share without this handler overwriting that share.
  on(Same, &QCheckBox::clicked, &HotWater::Same_MouseUp);
  on(VVCIN_Check, &QCheckBox::clicked, &HotWater::VVCIN_Check_Click);
  // Either part of the split changes the sum, so both boxes share one handler, which reads the two
  // of them afresh.
  on(VVCIN_1_Text, &QLineEdit::textChanged, &HotWater::VVCIN_2_Text_Change);
  on(VVCIN_2_Text, &QLineEdit::textChanged, &HotWater::VVCIN_2_Text_Change);
  on(Command1, &QPushButton::clicked, &HotWater::Command1_Click);
  on(ok_p, &QPushButton::clicked, &HotWater::ok_p_Click);
  on(ok[0], &QPushButton::clicked, &HotWater::ok_Click);
  on(ok[1], &QPushButton::clicked, &HotWater::ok_Click);
  on(ok_2, &QPushButton::clicked, &HotWater::ok_Click);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Cancel_2, &QPushButton::clicked, this, &QDialog::reject);
  connect(GoOn, &QPushButton::clicked, RithButton, &QWidget::hide);
  on(Wizard, &QPushButton::clicked, &HotWater::Wizard_Click);
  on(EHelpOk, &QPushButton::clicked, &HotWater::EHelpOk_Click);
  connect(EHelpCancel, &QPushButton::clicked, WizardVV, &QWidget::hide);
  for (int i = 0; i < 7; ++i)
    connect(HelpTT[i], &QLineEdit::textChanged, this, [this, i] { Guarded([&] { HelpTT_Change(i); }); });
  for (int i = 0; i < 3; ++i)
    connect(hlp[i], &QPushButton::clicked, this, [this, i] { Guarded([&] { hlp_Click(i); }); });
  // What the user did to the window, as against what its load and its own chains filled in.
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    // textEdited comes from typing alone, while editingFinished can also come from pressing Return
    // with nothing changed. edited_ may therefore be set without a real change, and ok_Click also
    // compares the window with its state after loading.
    connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(box, &QLineEdit::editingFinished, this, [this] { edited_ = true; });
  }
  for (QAbstractButton* choice : findChildren<QAbstractButton*>())
    if (qobject_cast<QCheckBox*>(choice) != nullptr || qobject_cast<QRadioButton*>(choice) != nullptr)
      connect(choice, &QAbstractButton::clicked, this, [this] { edited_ = true; });
  for (QComboBox* list : findChildren<QComboBox*>())
    connect(list, &QComboBox::activated, this, [this] { edited_ = true; });
  // The wizard writes the energy field from code, which gives no textEdited signal, so its OK has
  // to mark the window as edited here.
  connect(EHelpOk, &QPushButton::clicked, this, [this] { edited_ = true; });
  connect(Visu, &CanvasWidget::resized, this, [this] { Guarded([&] { DrawVisu(); }); });
  for (CanvasWidget* pic : DistSTAR_Pic)
    connect(pic, &CanvasWidget::resized, this, [this] { Guarded([&] { DrawYearPictures(); }); });
}

void HotWater::resizeEvent(QResizeEvent* event) {
  using namespace hot_water_dialog;
  QDialog::resizeEvent(event);
  // The overlay panels follow the window's size by hand, since no layout holds them. The command
  // panel keeps its preferred size and is centred.
  Detalj->setGeometry(rect());
  WizardVV->setGeometry(rect());
  const QSize panel = RithButton->sizeHint();
  RithButton->setGeometry((width() - panel.width()) / 2, (height() - panel.height()) / 2, panel.width(),
                          panel.height());
}

void HotWater::mousePressEvent(QMouseEvent* event) {
  using namespace hot_water_dialog;
  ok_2->setVisible(true);
  // A right click on the window brings up the panel with save, close and continue. It is raised
  // because sibling widgets could otherwise lie above it.
  if (event->button() == Qt::RightButton) {
    RithButton->show();
    RithButton->raise();
  }
  QDialog::mousePressEvent(event);
}

// ---- Loading ----------------------------------------------------------------------------

void HotWater::Form_Load() {
  using namespace hot_water_dialog;
  edited_ = false;
  // A provisional factor: with the split on, VVCIN_Check_Click below already writes the energy
  // box, whose handler reckons the accumulator need with racpValue. The project's own value
  // replaces it further down.
  racpValue = 1.0f;
  const LvInput& lv = Lv();
  VVCIN_1_Text->setText(Q(CStr(lv.Bv_VVC_Loss)));
  VVCIN_2_Text->setText(Q(CStr(lv.Bv_VVC_HotWater)));
  {
    const QSignalBlocker quiet(VVCIN_Check);
    VVCIN_Check->setChecked(lv.Bv_VVC_Split != 0);
  }
  // Called directly because setChecked gives no click. It shows or hides the split's controls. The
  // energy it may write is provisional, as wholeBuilding_ has not been read yet; TvvenergiSet
  // writes the final figure at the end of loading.
  VVCIN_Check_Click();
  Menu->hide();
  Menu->setText(QString::fromUtf8("Använd alternativ meny"));
  // Must come after VVCIN_Check_Click, which can put a share worked out from the split into this
  // box; the stored share is to be the one shown.
  HeatBalance->setText(Q(CStr(hotWater().HeatBalance)));
  DrawYearDistribution();

  const std::pair<Integer, const char*> wizardTexts[] = {
      {3633, "Antal lägenheter"}, {3634, "Antal m³/år och lägenhet"}, {3635, "Vattenförbrukning"},
      {3636, "Procent av vattenförbruk. som är varmvatten"}, {3637, "Förbrukning av varmvatten per år"},
      {3638, "Energiförbrukning för varmvatten"}, {3639, "Energiförbrukning för varmvatten per m²"},
      {3640, "st"}, {3641, "m³/år,lagenh"}, {3642, "m³/år"}, {3643, "MWh/år"}, {3644, "kWh/m²,år"},
      {3645, "Spara ändringar och stäng fönster"}, {3646, "Stäng fönstret"}, {3647, "Fortsätt i detta fönster"}};
  // Some of these numbers are the ones the command panel's buttons carry (3645 to 3647), and the
  // defaults are in place before TranslateForm goes over the window.
  for (const auto& [n, swedish] : wizardTexts) SetDefaultText(n, swedish, "False");

  setWindowTitle(Q(Text(kCaptionText)));
  CenterFormInMainWindow(this, kWidth, kHeight);
  // From here to the end of loading, text and choice handlers may update captions but do not run
  // RecalcAll.
  loadDone_ = false;
  TranslateForm(this, "en");

  const QVV_Class& q = QVV();
  const std::pair<QLineEdit*, Single> constants[] = {
      {YtaPerlagenh, q.YtaPerlagenh}, {TempKallvatten, q.TempKallvatten}, {TempVarmvatten, q.TempVarmvatten},
      {Qm, q.Qm}, {gm, q.gm}, {Fi, q.Fi}, {a, q.a}, {racp, q.racp}};
  for (const auto& [box, value] : constants) box->setText(Q(CStr(value)));
  // The working values are copied from the project directly, not read back from the boxes:
  // DimMetod_Click reads the boxes only once loadDone_ is true, and RecalcAll, which would also
  // read them, does not run while loading.
  YtaPerlagenhValue = q.YtaPerlagenh;
  TempKallvattenValue = q.TempKallvatten;
  TempVarmvattenValue = q.TempVarmvatten;
  QmValue = q.Qm;
  gmValue = q.gm;
  FiValue = q.Fi;
  aValue = q.a;
  racpValue = q.racp;
  TempDiffValue = TempVarmvattenValue - TempKallvattenValue;

  // One stored value packs both of the wizard's inputs. HotWaterShare is a fraction, so 0.3 is
  // shown as 30 percent.
  const HotWaterHelperValues helper = UnpackHotWaterHelper(q.SecV3);
  WaterPerFlat = helper.waterPerFlat;
  HotWaterShare = helper.hotWaterShare;

  DimMetod->clear();
  for (int i = 0; i < kHotWaterMethodCount; ++i) DimMetod->addItem(Q(Text(kFirstMethodText + i)));
  wholeBuilding_ = q.sorv != 0;

  // A stored type outside the three has no option: it opens as a residential building.
  const int type = q.QVV_Type >= 0 && q.QVV_Type <= 2 ? q.QVV_Type : 0;
  const int entry = HotWaterMethodEntry(q.DimType);
  DimMetodCurrent = entry;
  // The method to return to when the user picks residential. A building of another type gives no
  // such method, so entry 1 is taken, because DimMetod_Click refuses entry 0 for residential
  // buildings.
  DimMetodBostad = type == 0 ? entry : 1;
  // Runs before any type button is checked. SelectedType then gives -1, and DimMetod_Click accepts
  // the entry without either of its refusal messages.
  SelectDimMetod(entry);
  // setChecked sends no click, so typval_Click is called explicitly to set the captions and the
  // method list for the type.
  typval[type]->setChecked(true);
  typval_Click(type);
  typval_Click(type);

  try {
    // The setters run in the order of the chain because an automatic field computes its caption
    // from the ones before it. If one cannot be computed, ChainStop leaves the later fields of
    // this block unset while loading goes on.
    AreaSet(q.AreaC, CStr(q.Area));
    LagenhSet(q.Lägenhc, CStr(q.Lägenh));
    Normflper.C->setChecked(q.NormflperC != 0);
    NormflperSet(q.NormflperC, CStr(q.Normflper));
    Normfl.C->setChecked(q.Normflc != 0);
    NormflSet(q.Normflc, CStr(q.Normfl));
    sannofl.C->setChecked(q.sannoflc != 0);
    sannoflSet(q.sannoflc, CStr(q.sannofl));
  } catch (const ChainStop&) {
  }
  QtvvPow.C->setChecked(q.QtvvPowc != 0);

  // Writing the day share runs ford_Change, which puts the rest up to 100, rounded to two
  // decimals, in the night box.
  ford[0]->setText(Q(CStr(q.ford)));
  // Replaces the handler's rounded night share with the unrounded one: a stored day share of
  // 33.333 leaves 66.667 here and not 66.67.
  ford[1]->setText(Q(CStr(static_cast<Single>(100 - Number(ford[0]->text())))));
  // The box shows whether the stored split is the even one, so it is set without its handler.
  Same->setChecked(HotWaterIsEvenDayShare(Number(ford[0]->text())));
  Tvvenergi.C->setChecked(q.Tvvenergic != 0);

  const Single area = Bv().Bv_Totalyta;
  const std::string& year = YearWord();
  // Kept per floor area whatever unit the window shows, and compared in ShowStoredEnergy with the
  // energy on screen.
  storedEnergy_ = q.Ene(0);
  try {
    // The project holds power and energy per floor area; the whole-building mode multiplies them
    // up for display. The same conversion serves both, as W/m² to kW and kWh/m² to MWh each divide
    // by 1000: 30 kWh/m² on 2000 m² shows as 60.00 MWh.
    if (!wholeBuilding_) {
      sorv[0]->setChecked(true);
      QtvvPowSet(q.QtvvPowc, CStr(q.Eff(0)));
      TvvenergiSet(q.Tvvenergic, CStr(q.Ene(0)));
    } else {
      sorv[1]->setChecked(true);
      QtvvPowSet(q.QtvvPowc, Format(HotWaterToWholeBuilding(q.Eff(0), area), "0.00"));
      TvvenergiSet(q.Tvvenergic, Format(HotWaterToWholeBuilding(q.Ene(0), area), "0.00"));
    }
  } catch (const ChainStop&) {
  }
  Sort[2]->setText(QString::fromUtf8(wholeBuilding_ ? "kW" : "W/m²"));
  Cap[14]->setText(Q((wholeBuilding_ ? "MWh/" : "kWh/m²,") + year));
  Timy(1);
  // Must be set before ShowStoredEnergy, which does nothing while loading.
  loadDone_ = true;
  ShowStoredEnergy();
  // Taken last, when every box has its opening text. A snapshot taken earlier would differ from
  // the untouched window, and ok_Click would take the difference for a user's change.
  loadedChoices_ = ChoicesShown();
}

// By control, not by the order of the children: raising a panel reorders them.
std::map<const QObject*, QString> HotWater::ChoicesShown() const {
  // Texts, check states and list positions are all kept as strings in one map, so that two
  // snapshots can be compared with a single ==.
  std::map<const QObject*, QString> shown;
  for (const QLineEdit* box : findChildren<QLineEdit*>()) shown[box] = box->text();
  // Push buttons are not checkable and hold no choice, so they are left out.
  for (const QAbstractButton* choice : findChildren<QAbstractButton*>())
    if (choice->isCheckable()) shown[choice] = choice->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  for (const QComboBox* list : findChildren<QComboBox*>()) shown[list] = QString::number(list->currentIndex());
  return shown;
}

// Shows a note with the project's own energy when the window shows another. Both are compared per
// floor area; without an area in whole-building mode there is nothing to compare and the note is
// hidden. A stored 30.004 against a shown 30.00 differs by 0.004 and gives no note, while 30
// against 32 does.
void HotWater::ShowStoredEnergy() {
  using namespace hot_water_dialog;
  if (StoredEnergy == nullptr || !storedEnergy_ || !loadDone_) return;
  const Single area = Bv().Bv_Totalyta;
  const std::optional<Single> shown = wholeBuilding_ ? HotWaterToPerArea(TvvenergiRead(), area)
                                                     : std::optional<Single>(TvvenergiRead());
  // The figures as the window writes them: a difference below its last decimal is none.
  if (!shown || std::abs(*shown - *storedEnergy_) < 0.005) {
    StoredEnergy->hide();
    return;
  }
  // The comparison was per floor area, but the note must use the unit of the field it stands
  // beside.
  const Single stored = wholeBuilding_ ? HotWaterToWholeBuilding(*storedEnergy_, area) : *storedEnergy_;
  const std::string unit = (wholeBuilding_ ? " MWh/" : " kWh/m²,") + YearWord();
  QString note = Q(Text(kStoredEnergyText));
  note.replace(QStringLiteral("%1"), Q(Format(stored, "0.00") + unit));
  StoredEnergy->setText(note);
  StoredEnergy->show();
}

void HotWater::DrawYearPictures() {
  using namespace hot_water_dialog;
  // The drawing takes exactly 14 factors, so the profile must hold at least that many. Picture i
  // illustrates option i: 0 the even year, 1 the real distribution.
  const auto& factors = Pv().Pv_HotWaterMonthProfile;
  for (int i = 0; i < 2; ++i) {
    DrawHotWaterYear(DistSTAR_Pic[i]->canvas(), i, std::span<const Single, 14>(factors.data(), 14));
    DistSTAR_Pic[i]->update();
  }
}

void HotWater::DrawYearDistribution() {
  using namespace hot_water_dialog;
  DrawYearPictures();
  DistSTAR_Option[0]->setChecked(projectInput().DistSTAR_Aktiv == 0);
  DistSTAR_Option[1]->setChecked(projectInput().DistSTAR_Aktiv != 0);
}

void HotWater::DrawVisu() {
  using namespace hot_water_dialog;
  DrawHotWaterDay(Visu->canvas(), Number(ford[0]->text()), Number(ford[1]->text()));
  Visu->update();
}

// The argument tells whether to hide: a nonzero value hides the utilisation time row and 0 shows
// it. Form_Load passes 1.
void HotWater::Timy(Integer hide) {
  using namespace hot_water_dialog;
  for (QWidget* w : {static_cast<QWidget*>(Cap[9]), static_cast<QWidget*>(Utnytjc), static_cast<QWidget*>(Utnytj),
                     static_cast<QWidget*>(Cap[8])})
    w->setVisible(hide == 0);
}

// ---- The chain --------------------------------------------------------------------------

void HotWater::AreaSet(Integer typ, std::optional<std::string> value) {
  using namespace hot_water_dialog;
  Area.C->setChecked(typ != 0);
  if (Area.C->isChecked()) {
    Area.T->hide();
    Area.L->show();
    const QString shown = Q(CStr(Bv().Bv_Totalyta));
    Area.L->setText(shown);
    // The hidden text box gets the same figure, so switching Auto off starts from the computed
    // area and not from an old entry.
    Area.T->setText(shown);
  } else {
    Area.L->hide();
    Area.T->show();
    // Without a given value the typed text stays, which is what a click on the Auto box needs.
    if (value) Area.T->setText(Q(*value));
  }
}

// A typed area affects the chain through the number of flats alone. Power, energy and the unit
// conversions take the project's floor area directly.
Single HotWater::AreaRead() {
  using namespace hot_water_dialog;
  return Area.C->isChecked() ? Bv().Bv_Totalyta : Number(Area.T->text());
}

// Moves the detail panel's boxes into the working values the chain computes with. It has to run
// before any of the chain's steps, or they would use the previous figures.
void HotWater::BestämKost() {
  using namespace hot_water_dialog;
  YtaPerlagenhValue = Number(YtaPerlagenh->text());
  TempKallvattenValue = Number(TempKallvatten->text());
  TempVarmvattenValue = Number(TempVarmvatten->text());
  // A greyed box shows the method's figure, which the method's choice put into the values; only
  // a box the user may type in is read.
  for (const auto& [box, value] : {std::pair{Qm, &QmValue}, std::pair{gm, &gmValue}, std::pair{Fi, &FiValue},
                                   std::pair{a, &aValue}})
    if (box->isEnabled()) *value = Number(box->text());
  racpValue = Number(racp->text());
  TempDiffValue = TempVarmvattenValue - TempKallvattenValue;
}

namespace hot_water_dialog {

// The common pattern of a value field: automatic shows the computed caption in the label and
// hands it to the text box; typed shows the text box with the given value.
void SetField(HotWater::ValueField& f, Integer typ, const std::optional<std::string>& value,
              const std::function<std::string()>& caption) {
  // The caption is computed just for an automatic field, and it may throw ChainStop. The label is
  // then already visible but keeps its earlier text. The text box is filled in automatic mode too,
  // because ok_Click reads the text boxes of all these fields whatever their Auto state.
  f.C->setChecked(typ != 0);
  if (f.C->isChecked()) {
    f.T->hide();
    f.L->show();
    const QString shown = Q(caption());
    f.L->setText(shown);
    f.T->setText(shown);
  } else {
    f.L->hide();
    f.T->show();
    if (value) f.T->setText(Q(*value));
  }
}

}  // namespace hot_water_dialog

void HotWater::LagenhSet(Integer typ, std::optional<std::string> value) {
  using namespace hot_water_dialog;
  // Shows a dash when there is no number of flats, for instance when it would be too large. The
  // setter itself does not stop the chain; LagenhRead does that.
  SetField(Lagenh, typ, value, [this] {
    const std::optional<Integer> flats = HotWaterFlats(AreaRead(), YtaPerlagenhValue);
    return flats ? Format(*flats, "0") : std::string(kNoValue);
  });
}

Single HotWater::LagenhRead() {
  using namespace hot_water_dialog;
  // An automatic number is worked out again and not parsed from the label, which may hold a dash.
  // Without a number, ChainStop keeps the later steps from running on a meaningless value.
  if (!Lagenh.C->isChecked()) return Number(Lagenh.T->text());
  const std::optional<Integer> flats = HotWaterFlats(AreaRead(), YtaPerlagenhValue);
  if (!flats) throw ChainStop{};
  return *flats;
}

void HotWater::NormflperSet(Integer typ, std::optional<std::string> value) {
  using namespace hot_water_dialog;
  SetField(Normflper, typ, value, [this] { return Format(HotWaterNormFlowPerFlat(QmValue), "0.000"); });
}

Single HotWater::NormflperRead() {
  using namespace hot_water_dialog;
  return Normflper.C->isChecked() ? HotWaterNormFlowPerFlat(QmValue) : Number(Normflper.T->text());
}

void HotWater::NormflSet(Integer typ, std::optional<std::string> value) {
  using namespace hot_water_dialog;
  // LagenhRead inside the caption can throw ChainStop, which passes through SetField to the
  // caller. Form_Load and RecalcAll both catch it.
  SetField(Normfl, typ, value, [this] { return Format(HotWaterTotalNormFlow(NormflperRead(), LagenhRead()), "0.0"); });
}

Single HotWater::NormflRead() {
  using namespace hot_water_dialog;
  return Normfl.C->isChecked() ? HotWaterTotalNormFlow(NormflperRead(), LagenhRead()) : Number(Normfl.T->text());
}

void HotWater::sannoflSet(Integer typ, std::optional<std::string> value) {
  using namespace hot_water_dialog;
  SetField(sannofl, typ, value, [this] {
    return Format(HotWaterProbableFlow(NormflRead(), gmValue, FiValue, aValue), "0.000");
  });
}

// Reads the text on show even in automatic mode, unlike NormflRead, which computes anew. The power
// therefore builds on the flow as displayed, with three decimals: 0.3456 counts as 0.346.
// sannoflSet must have run first for the label to be current.
Single HotWater::sannoflRead() {
  using namespace hot_water_dialog;
  return Number(sannofl.C->isChecked() ? sannofl.L->text() : sannofl.T->text());
}

void HotWater::QtvvPowSet(Integer typ, std::optional<std::string> value) {
  using namespace hot_water_dialog;
  SetField(QtvvPow, typ, value, [this] {
    // The unit label is set inside the caption, so that an automatic power and its unit change
    // together. For a typed power the callers set it themselves.
    Sort[2]->setText(QString::fromUtf8(wholeBuilding_ ? "kW" : "W/m²"));
    const std::optional<Single> p =
        HotWaterPower(sannoflRead(), TempDiffValue, racpValue, wholeBuilding_, Bv().Bv_Totalyta);
    return p ? Format(*p, "0.00") : std::string(kNoValue);
  });
}

Single HotWater::QtvvPowRead() {
  using namespace hot_water_dialog;
  // A typed power is returned as it stands. An automatic one is computed in the unit of the
  // checked result option, and without a value it stops the chain like LagenhRead.
  if (!QtvvPow.C->isChecked()) return Number(QtvvPow.T->text());
  const std::optional<Single> p =
      HotWaterPower(sannoflRead(), TempDiffValue, racpValue, !sorv[0]->isChecked(), Bv().Bv_Totalyta);
  if (!p) throw ChainStop{};
  return *p;
}

// Automatic energy is the norm per floor area for the building type, converted when the whole
// building is shown. Whether automatic or typed, the unit captions, the day and night parts and
// the note about the project's energy are then refreshed.
void HotWater::TvvenergiSet(Integer typ, std::optional<std::string> value) {
  using namespace hot_water_dialog;
  const Single area = Bv().Bv_Totalyta;
  SetField(Tvvenergi, typ, value, [this, area] {
    const Single e = HotWaterNormEnergy(SelectedType());
    return Format(wholeBuilding_ ? HotWaterToWholeBuilding(e, area) : e, "0.00");
  });
  // Read back from the control on show, because a call without a value keeps the typed text, which
  // then is the figure to split.
  const Single e = Number(Tvvenergi.C->isChecked() ? Tvvenergi.L->text() : Tvvenergi.T->text());
  // The leading space separates the unit from an amount before it. Cap[14] stands alone, so
  // substr(1) drops the space there.
  const std::string unit = (wholeBuilding_ ? " MWh/" : " kWh/m²,") + YearWord();
  Cap[14]->setText(Q(unit.substr(1)));
  Energi[0]->setText(Q(Text(kEnergyHeadingText)));
  const double d = Number(ford[0]->text()), n = Number(ford[1]->text());
  // With an energy of 30 and a day share of 60, the parts are 60 * 30 / 100 = 18.00 by day and
  // 12.00 by night.
  Energi[1]->setText(Q(Format(d * e / 100, "0.00")));
  Energi[2]->setText(Q(Format(n * e / 100, "0.00")));
  Energi[3]->setText(Q(unit));
  ShowStoredEnergy();
}

Single HotWater::TvvenergiRead() {
  using namespace hot_water_dialog;
  return Number(Tvvenergi.C->isChecked() ? Tvvenergi.L->text() : Tvvenergi.T->text());
}

// Walks the chain in order of dependency: constants, area, flats, norm flow per flat, total norm
// flow, probable flow, power and energy. After a setter the matching read follows, so that a value
// that cannot be formed throws ChainStop there and the fields below keep what they show.
void HotWater::RecalcAll() {
  using namespace hot_water_dialog;
  // A field written by the chain runs its own change handler, which would start the chain again.
  if (recalculating_) return;
  recalculating_ = true;
  try {
    BestämKost();
    AreaRead();
    // The field's own Auto state is passed back without a value: a typed field keeps its text and
    // an automatic one is computed anew.
    LagenhSet(Lagenh.C->isChecked());
    LagenhRead();
    NormflperSet(Normflper.C->isChecked());
    NormflperRead();
    NormflSet(Normfl.C->isChecked());
    NormflRead();
    sannoflSet(sannofl.C->isChecked());
    sannoflRead();
    QtvvPowSet(QtvvPow.C->isChecked());
    QtvvPowRead();
    TvvenergiSet(Tvvenergi.C->isChecked());
    TvvenergiRead();
    // Brings the night share, the day picture and the day and night energy in line with the new
    // energy. When the chain stops earlier they stay as they were.
    ford_Change(0);
  } catch (const ChainStop&) {
  } catch (const RuntimeError&) {
  }
  // Reached after both kinds of stop as well, since the two handlers swallow them. If the flag
  // stayed true, later changes would no longer be calculated.
  recalculating_ = false;
}

// Runs for typed text and for every new text the program puts in the box, automatic energy
// included, so the accumulator need follows the energy in both modes.
void HotWater::TvvenergiT_Change() {
  using namespace hot_water_dialog;
  if (loadDone_) RecalcAll();
  // The need is reckoned per floor area, whichever unit the field shows.
  const Single area = Bv().Bv_Totalyta;
  Single e = Number(Tvvenergi.T->text());
  std::optional<Long> litres;
  // Converting back from the whole building divides by the area. The test for zero comes first
  // because the result is dereferenced unchecked; without an area the line shows a dash.
  if (!wholeBuilding_ || area != 0) {
    if (wholeBuilding_) e = *HotWaterToPerArea(e, area);
    litres = HotWaterAccumulatorLitres(e, racpValue, Number(TempVarmvatten->text()), Number(TempKallvatten->text()),
                                       area);
  }
  DayNeed->setText(Q(Text(kAccumulatorNeedText) + (litres ? CStr(*litres) : std::string(kNoValue)) + Text(kLitresText)));
}

// ---- Method and building type -----------------------------------------------------------

int HotWater::SelectedType() const {
  using namespace hot_water_dialog;
  // Gives -1 while no button is checked, as during the first part of loading; callers must not use
  // that as an index.
  for (int i = 0; i < 3; ++i)
    if (typval[i]->isChecked()) return i;
  return -1;
}

// Sets the list without signals and then runs the handler once, so a choice made by the program
// takes the same path as one made by the user.
void HotWater::SelectDimMetod(int entry) {
  using namespace hot_water_dialog;
  {
    const QSignalBlocker quiet(DimMetod);
    DimMetod->setCurrentIndex(entry);
  }
  DimMetod_Click();
}

void HotWater::DimMetod_Click() {
  using namespace hot_water_dialog;
  const int k = DimMetod->currentIndex();
  const int type = SelectedType();
  // Entry 0 belongs to the non-residential types. The refusal selects an allowed entry, which
  // calls this handler again, and the return then prevents the refused entry from being recorded
  // below. HotWaterAllowedMethod must give a nonzero entry here, or the two calls would repeat
  // endlessly.
  if (k == 0 && type == 0) {
    MsgBox(Text(kResidentialMethodText), vbOKOnly);
    SelectDimMetod(HotWaterAllowedMethod(k, true));
    return;
  }
  // The reverse case: offices and other buildings accept entry 0 alone, so the replacement has to
  // be 0 for the second call to pass.
  if (k != 0 && (type == 1 || type == 2)) {
    MsgBox(Text(kOtherMethodText), vbOKOnly);
    SelectDimMetod(HotWaterAllowedMethod(k, false));
    return;
  }
  DimMetodCurrent = k;
  // Remembers the residential method, so that going to office and back to residential restores it.
  // The forced entry 0 of the other types does not overwrite it.
  if (type == 0) DimMetodBostad = k;
  // Opening shows the project's own figures; a method the user chooses brings its constants.
  ShowMethodFlowConstants(k, type >= 0 && loadDone_, YtaPerlagenh, gm, Qm, Fi, a);
  // The chosen method's constants have just been put in the boxes. They are read here whether
  // greyed or not, because BestämKost skips greyed boxes. The chain is not run from here:
  // typval_Click or the detail panel's OK does that.
  if (loadDone_) {
    QmValue = Number(Qm->text());
    gmValue = Number(gm->text());
    FiValue = Number(Fi->text());
    aValue = Number(a->text());
  }
}

// Sets captions, units and norms for the type and then selects its method. The type's button must
// already be checked, since DimMetod_Click asks SelectedType and not this index.
void HotWater::typval_Click(int index) {
  using namespace hot_water_dialog;
  const std::string& year = YearWord();
  struct Captions {
    int selec, spec0, spec3;
    int cap11;
    int type;  // text of the building type line; 0 none
    int cap2;
  };
  // Text numbers by building type. Offices and other buildings share the wording per tap point
  // where residential buildings speak of flats.
  const Captions c[3] = {{2857, 2783, 2782, kFlowPerFlatText, 2788, 966},
                         {2811, 2865, 2859, kFlowPerTapPointText, kOfficeText, 2861},
                         {2864, 2865, 2859, kFlowPerTapPointText, 0, 2861}};
  if (index < 0 || index > 2) return;
  const Captions& k = c[index];
  Selec->setText(Q(Text(k.selec)));
  Spec[0]->setText(Q(Text(k.spec0)));
  Spec[3]->setText(Q(Text(k.spec3)));
  Cap[11]->setText(Q(Text(k.cap11)));
  Allmäntext[2]->setText(k.type != 0 ? Q(Text(k.type)) : QString());
  Allmäntext[4]->setText(Q(HotWaterNormLine(index, year)));
  Allmäntext[6]->setText(QString::fromUtf8(HotWaterDialogNorms()[static_cast<std::size_t>(index)].interval));
  Cap[2]->setText(Q(Text(k.cap2)));
  // The wizard's first row counts the same units as the main field, so it takes the same caption.
  HelpTTL[0]->setText(Q(Text(k.cap2)));
  HelpTTS[0]->setText(Q(Text(index == 0 ? 2782 : 2859)));
  Label1[0]->setText(Q(Text(2780)));
  Label1[1]->setText(Q(Text(2779)));
  // A residential building gets its remembered method back and may change it. The other types have
  // a single permitted method, so their list is locked at entry 0.
  if (index == 0) {
    DimMetodCurrent = DimMetodBostad;
    DimMetod->setEnabled(true);
  } else {
    DimMetodCurrent = 0;
    DimMetod->setEnabled(false);
  }
  SelectDimMetod(DimMetodCurrent);
  if (loadDone_) RecalcAll();
}

// ---- Day split, units, circulation ------------------------------------------------------

void HotWater::ford_Change(int index) {
  using namespace hot_water_dialog;
  const std::string dayText = S(ford[0]->text());
  const double d = Number(ford[0]->text());
  // Only the day box drives the other: 70 by day puts 30.00 in the night box, while typing a night
  // share leaves the day share alone. The two handlers therefore cannot set each other off in a
  // circle. A day share out of range leaves the night box unchanged.
  if (index == 0 && HotWaterShareInRange(d)) ford[1]->setText(Q(Format(100 - d, "0.00")));
  // An empty day box is never taken as the even split, whatever number an empty text is read as.
  Same->setChecked(!dayText.empty() && HotWaterIsEvenDayShare(d));
  DrawVisu();
  const double n = Number(ford[1]->text());
  const double e = TvvenergiRead();
  Energi[0]->setText(Q(Text(kEnergyHeadingText)));
  Energi[1]->setText(Q(Format(d * e / 100, "0.00")));
  Energi[2]->setText(Q(Format(n * e / 100, "0.00")));
  Energi[3]->setText(Q((wholeBuilding_ ? " MWh/" : " kWh/m²,") + YearWord()));
}

void HotWater::sorv_MouseUp(int index) {
  using namespace hot_water_dialog;
  const bool toWhole = index == 1;
  // Clicking the option already in force converts nothing; converting twice would multiply the
  // typed figures by the area again.
  if (toWhole != wholeBuilding_) {
    const Single area = Bv().Bv_Totalyta;
    // Without a floor area a typed figure cannot change unit: the mode stays as it was.
    if (area == 0 && (!QtvvPow.C->isChecked() || !Tvvenergi.C->isChecked())) {
      sorv[wholeBuilding_ ? 1 : 0]->setChecked(true);
      return;
    }
    // 25 W/m² on 2000 m² becomes 50 kW, and back again. The per-area result is dereferenced
    // unchecked because the return above has ruled out a zero area whenever a typed figure is to
    // be converted.
    auto convert = [&](Single v) { return toWhole ? HotWaterToWholeBuilding(v, area) : *HotWaterToPerArea(v, area); };
    if (!QtvvPow.C->isChecked()) QtvvPowSet(0, Format(convert(QtvvPowRead()), "0.00"));
    if (!Tvvenergi.C->isChecked()) {
      // The old figure is read before the mode changes and the new one written after it. Writing
      // the box runs TvvenergiT_Change and ShowStoredEnergy, which interpret the number by
      // wholeBuilding_ and would otherwise be wrong by the factor of the area.
      const Single y = convert(TvvenergiRead());
      wholeBuilding_ = toWhole;  // the energy's captions follow the new unit
      TvvenergiSet(0, Format(y, "0.00"));
    }
    // Covers an automatic energy, where the block above was skipped. RecalcAll below then computes
    // the automatic fields in the new unit.
    wholeBuilding_ = toWhole;
    Sort[2]->setText(QString::fromUtf8(toWhole ? "kW" : "W/m²"));
    Cap[14]->setText(Q((toWhole ? "MWh/" : "kWh/m²,") + YearWord()));
  }
  RecalcAll();
}

void HotWater::Same_MouseUp() {
  using namespace hot_water_dialog;
  // Ticking writes the even shares. Unticking changes no share, and when RecalcAll reaches
  // ford_Change the box is ticked again if the day share is still the even one; the tick goes away
  // once another share is typed.
  if (Same->isChecked()) {
    ford[0]->setText(Q(Format(kHotWaterEvenDayShare, "00.00")));
    ford[1]->setText(Q(Format(kHotWaterEvenNightShare, "00.00")));
  } else {
    RecalcAll();
  }
}

void HotWater::VVCIN_Check_Click() {
  using namespace hot_water_dialog;
  const bool split = VVCIN_Check->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(VVCIN_1_Label), static_cast<QWidget*>(VVCIN_2_Label),
                     static_cast<QWidget*>(VVCIN_3_Label), static_cast<QWidget*>(VVCIN_1_Text),
                     static_cast<QWidget*>(VVCIN_2_Text)})
    w->setVisible(split);
  // With the split on, the energy is the sum of two typed parts, so the field is made a typed one
  // and locked against input. Turning the split off unlocks it but leaves Auto off and the last
  // sum in place.
  if (split) {
    Tvvenergi.T->setEnabled(false);
    Tvvenergi.C->setChecked(false);
    Tvvenergi.C->setEnabled(false);
    TvvenergiSet(0);
    VVCIN_2_Text_Change();
  } else {
    Tvvenergi.T->setEnabled(true);
    Tvvenergi.C->setEnabled(true);
  }
}

void HotWater::VVCIN_2_Text_Change() {
  using namespace hot_water_dialog;
  // Form_Load fills the two boxes even when the split is off, and the energy field must not change
  // then.
  if (!VVCIN_Check->isChecked()) return;
  const double c = Number(VVCIN_1_Text->text()), w = Number(VVCIN_2_Text->text());
  // The two parts are per floor area; the field shows the whole building's MWh in that mode.
  const Single sum = static_cast<Single>(c + w);
  // Losses of 5 and hot water of 25 kWh/m² give 30.00, or 60.00 MWh for a building of 2000 m².
  // Writing the box starts the energy's own change handler.
  Tvvenergi.T->setText(Q(Format(wholeBuilding_ ? HotWaterToWholeBuilding(sum, Bv().Bv_Totalyta) : sum, "0.00")));
  // The heat share is the losses' part of the sum: 5 of 30 gives 16.7 percent. With a zero sum
  // there is nothing to divide by and the box keeps its value.
  if (c + w > 0) HeatBalance->setText(Q(Format(c / (c + w) * 100, "0.0")));
}

// ---- Panels and storing -----------------------------------------------------------------

void HotWater::Command1_Click() {
  using namespace hot_water_dialog;
  Detalj->setGeometry(rect());
  Detalj->show();
  Detalj->raise();
}

void HotWater::ok_p_Click() {
  using namespace hot_water_dialog;
  // The panel's OK refuses what the window's would: the window worked its figures from the
  // panel's values, a cold water of -600 °C among them.
  std::vector<RangedBox> panel;
  // Takes just the boxes inside the panel, so that a faulty value in the covered main window does
  // not keep the panel from closing.
  for (const RangedBox& box : RangedBoxes())
    if (Detalj->isAncestorOf(box.box)) panel.push_back(box);
  // A refused value leaves the panel open and the chain as it was.
  if (!BoxesInRange(this, panel)) return;
  Detalj->hide();
  RecalcAll();
}

// Built anew at each call because the list depends on the window's state: the Auto boxes, the unit
// of power and energy, and the circulation split decide which boxes are checked and against which
// range.
std::vector<RangedBox> HotWater::RangedBoxes() const {
  std::vector<RangedBox> boxes{{ford[0], RangedField::HotWaterDayShare},
                               {ford[1], RangedField::HotWaterDayShare},
                               {HeatBalance, RangedField::HotWaterHeatToBuilding},
                               {TempKallvatten, RangedField::ColdWaterTemperature},
                               {TempVarmvatten,
                                [this](std::string_view text) {
                                  // The hot water is checked against the cold water temperature as
                                  // typed now, so changing either one can make the pair acceptable
                                  // or not.
                                  return CheckHotWaterTemperature(text, {TempKallvatten->text().toStdString()});
                                }},
                               // By its caption as shown: a per-tap type names it otherwise.
                               {YtaPerlagenh, RangedField::FloorAreaPerFlat, ShownBoxName(YtaPerlagenh)},
                               {gm, RangedField::FlowPerFlat},
                               {Qm, RangedField::MaxFlowPerFlat},
                               {Fi, RangedField::ExceedanceFactor},
                               {a, RangedField::FlowExceedanceFactor},
                               {racp, RangedField::WaterHeatCapacity}};
  // A field the dialog works out itself holds its figure, not the user's.
  const std::pair<const ValueField*, RangedField> typed[] = {
      {&Lagenh, RangedField::HotWaterFlats},
      {&Normflper, RangedField::HotWaterNormFlowPerTap},
      {&Normfl, RangedField::HotWaterNormFlow},
      {&sannofl, RangedField::HotWaterProbableFlow},
      {&QtvvPow, wholeBuilding_ ? RangedField::HotWaterPowerWhole : RangedField::HotWaterPowerPerArea},
      {&Tvvenergi, wholeBuilding_ ? RangedField::HotWaterEnergyWhole : RangedField::HotWaterEnergyPerArea}};
  for (const auto& [field, range] : typed)
    if (!field->C->isChecked()) boxes.push_back({field->T, range});
  if (VVCIN_Check->isChecked()) {
    boxes.push_back({VVCIN_1_Text, RangedField::HotWaterCirculationLoss});
    boxes.push_back({VVCIN_2_Text, RangedField::HotWaterTapEnergy});
  }
  // The utilisation time is checked only when it is typed, as for the value fields above.
  if (!Utnytjc->isChecked()) boxes.push_back({Utnytj, RangedField::HotWaterUseHours});
  return boxes;
}

void HotWater::ok_Click() {
  using namespace hot_water_dialog;
  // Nothing done in the window, or all of it put back: the project keeps what it holds, not the
  // figures the window's chains worked out anew on opening (the energy beside its note "the
  // project uses ...").
  if (!edited_ || ChoicesShown() == loadedChoices_) {
    accept();
    return;
  }
  // The shares are tested first, ahead of the general range check, so that a faulty split gets its
  // own message.
  const double day = Number(ford[0]->text()), night = Number(ford[1]->text());
  if (!HotWaterShareInRange(day) || !HotWaterShareInRange(night)) {
    MsgBox(Text(kShareOutOfRangeText), vbOKOnly);
    return;
  }
  // A refused box may lie on the hidden detail panel. The callback opens that panel so the user
  // can see the box in question.
  if (!BoxesInRange(this, RangedBoxes(), [this](QLineEdit* box) {
        if (Detalj->isAncestorOf(box)) Command1_Click();
      }))
    return;
  // The checks are done at this point. The figures are gathered in one record and stored in a
  // single call, so a refusal above leaves the project untouched.
  HotWaterDialogInput in;
  in.monthlyDistribution = DistSTAR_Option[1]->isChecked();
  in.vvcLoss = Number(VVCIN_1_Text->text());
  in.vvcHotWater = Number(VVCIN_2_Text->text());
  in.vvcSplit = VVCIN_Check->isChecked() ? 1 : 0;
  in.heatBalance = Number(HeatBalance->text());
  in.dimEntry = static_cast<Integer>(DimMetod->currentIndex());
  // Tells the store which unit the power and energy below are in, so the three must be set from
  // the same state of the window.
  in.wholeBuilding = wholeBuilding_;
  in.power = Number(QtvvPow.T->text());
  in.energy = Number(Tvvenergi.T->text());
  auto state = [](const ValueField& f) -> Integer { return f.C->isChecked() ? 1 : 0; };
  in.lagenhC = state(Lagenh);
  in.lagenh = Number(Lagenh.T->text());
  in.normflperC = state(Normflper);
  in.normflper = Number(Normflper.T->text());
  in.normflc = state(Normfl);
  in.normfl = Number(Normfl.T->text());
  in.sannoflc = state(sannofl);
  in.sannofl = Number(sannofl.T->text());
  in.qtvvPowc = state(QtvvPow);
  in.utnytjc = Utnytjc->isChecked() ? 1 : 0;
  in.utnytj = Number(Utnytj->text());
  in.tvvenergic = state(Tvvenergi);
  in.ytaPerlagenh = Number(YtaPerlagenh->text());
  in.tempKallvatten = Number(TempKallvatten->text());
  in.tempVarmvatten = Number(TempVarmvatten->text());
  in.helper = {WaterPerFlat, HotWaterShare};
  // Refreshes the working values from the panel's enabled boxes. It must come before the flow
  // constants are taken from those values on the next line.
  BestämKost();
  in.flow = {gmValue, QmValue, aValue, FiValue};
  in.racp = Number(racp->text());
  in.dayShare = static_cast<Single>(day);
  // Without a checked type button the record keeps its own default type.
  const int type = SelectedType();
  if (type >= 0) in.buildingType = static_cast<Integer>(type);
  StoreHotWater(in);
  // The figures are stored before the window closes, and the follow-up runs last, when the project
  // already holds them.
  accept();
  RunAfterHotWater();
}

// ---- Consumption wizard and help --------------------------------------------------------

void HotWater::Wizard_Click() {
  using namespace hot_water_dialog;
  // Takes the flats from the text box, which holds the computed number in automatic mode too.
  // Filling the rows starts HelpTT_Change, which works out the remaining ones.
  HelpTT[0]->setText(Lagenh.T->text());
  HelpTT[1]->setText(Q(CStr(WaterPerFlat)));
  // The stored fraction is shown as a percentage: 0.3 becomes 30.0.
  HelpTT[3]->setText(Q(Format(HotWaterShare * 100, "0.0")));
  WizardVV->setGeometry(rect());
  WizardVV->show();
  WizardVV->raise();
}

void HotWater::HelpTT_Change(int index) {
  using namespace hot_water_dialog;
  // Works with the temperature difference and heat capacity the chain last used, so values typed
  // in the detail panel count after its OK.
  HotWaterWizardRowChanged(HelpTT, index, WaterPerFlat, HotWaterShare, racpValue, TempDiffValue, Bv().Bv_Totalyta);
}

void HotWater::EHelpOk_Click() {
  using namespace hot_water_dialog;
  // Row 5 holds the energy of the whole building and row 6 the energy per floor area; the choice
  // must match the unit of the energy field it is written to.
  const QString chosen = HelpTT[sorv[1]->isChecked() ? 5 : 6]->text();
  // Without a floor area there is no figure per m2: the energy field stays as it was.
  if (chosen != QString::fromUtf8(kNoValue)) {
    // The field is made a typed one first, or the next recalculation would replace the wizard's
    // result with the norm value.
    Tvvenergi.C->setChecked(false);
    TvvenergiSet(0, CStr(Number(chosen)));
  }
  WizardVV->hide();
}

void HotWater::hlp_Click(int index) { hot_water_dialog::ShowHotWaterHelp(index); }

// ---- Opening ------------------------------------------------------------------------------

void RegisterHotWaterMenuCommand() {
  using namespace hot_water_dialog;
  RegisterMenuCommand("MNUQtvv", [] {
    // The project's Menu value decides whether this dialog or the detailed one opens from the same
    // menu item.
    if (HotWaterDialogName(hotWater().Menu) == "HotWater") {
      HotWater::ShowModal();
      return;
    }
    // The detailed dialog opens once it is installed; until then the item opens nothing.
    if (hotWaterWindowLinks().ShowHotWater_II_Form) hotWaterWindowLinks().ShowHotWater_II_Form();
  });
}

// The two dialogs and the menu item open each other through these stored functions. It has to run
// before the menu item can reach the detailed dialog.
void InstallHotWaterLink() {
  using namespace hot_water_dialog;
  hotWaterWindowLinks().ShowHotWater = [] { HotWater::ShowModal(); };
  hotWaterWindowLinks().ShowHotWater_II_Form = [] { HotWater_II_Form::ShowModal(); };
  hotWaterIIWindowLinks().ShowHotWater = [] { HotWater::ShowModal(); };
}

}  // namespace qn7::gui

#include "moc_hot_water.cpp"
