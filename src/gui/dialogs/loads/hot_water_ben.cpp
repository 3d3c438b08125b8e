/*
 * Builds the modal BEN hot-water dialog in code, fills it from the stored hot-water record and, on
 * OK, hands the checked figures to the store. The constructor lays out the controls, wires their
 * signals and only then loads, because the load calls handlers that read and write those controls.
 * Choosing a building type drives the dimensioning method, and a method refused for the type is
 * replaced through the same selection path. The texts of the energy and power boxes are remembered
 * at the end of the load, and OK compares against them so that an untouched figure is not written
 * back in rounded form. OK checks ranges first, then stores, closes and runs the follow-up step;
 * Cancel leaves the store alone.
 */
#include "gui/dialogs/loads/hot_water_ben.h"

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
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dialogs/loads/hot_water_ben_store.h"
#include "dialogs/loads/hot_water_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/loads/hot_water_controls.h"
#include "gui/dialogs/loads/hot_water_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_chain.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_temperatures.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"

namespace qn7::gui {

namespace hot_water_ben_dialog {

// Serves both as the window's object name and as the key Loaded() searches by, so the two uses
// must keep the same value.
constexpr char kBenName[] = "HotWater_BEN";
constexpr double kBenWidth = 11295, kBenHeight = 10860;
constexpr Integer kBenCaptionText = 818;
constexpr Integer kBenDwellingMethodText = 2818, kBenOtherMethodText = 2819;
// Base of a consecutive run: list entry i of DimMetod shows text 2820 + i, so entry 1 shows 2821.
// The order of these texts fixes the order of the method entries.
constexpr Integer kBenFirstMethodText = 2820;
// Base of twelve consecutive month texts, 3821 to 3832, indexed from 0.
constexpr Integer kBenFirstMonthText = 3821;
constexpr Integer kBenNotAvailableText = 9780;
// This text can stand in Energy_Spec in place of a number. ok_Click compares the box with it
// before reading a figure, so both places must take it from the same number.
constexpr Integer kBenAreaZeroText = 9668;
// Ten hours out of twenty-four as a percentage, about 41.67. The 100.0 keeps the whole expression
// in floating point; integer division would give 41.
constexpr double kBenEvenDayShare = 100.0 * 10 / 24;

// Greys out a control whose target is not available and says so in its tooltip.
void NotYet(QWidget* w) {
  w->setEnabled(false);
  w->setToolTip(hot_water_dialog::Q(hot_water_dialog::Text(kBenNotAvailableText)));
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int index, int textNumber) {
  return NamedControl(new QGroupBox(QString::fromUtf8(caption), parent), name, index, textNumber);
}

}  // namespace hot_water_ben_dialog

// The order matters: the Build functions create the controls that Connect and the Wire functions
// attach to, and Form_Load needs both the controls and the handlers. WA_DeleteOnClose makes the
// dialog delete itself, so no caller owns it.
HotWater_BEN::HotWater_BEN(QWidget* parent) : QDialog(parent) {
  using namespace hot_water_ben_dialog;
  setObjectName(kBenName);
  setWindowTitle(QString::fromUtf8("Tappvarmvatten"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  Build();
  BuildDetail();
  BuildCommandPanel();
  Connect();
  WireInputs();
  WireEnergyAndProfiles();
  RegisterWindow(this);
  Form_Load();
}

HotWater_BEN::~HotWater_BEN() = default;

HotWater_BEN* HotWater_BEN::Loaded() {
  using namespace hot_water_ben_dialog;
  return OpenWindow<HotWater_BEN>(kBenName);
}

// Reuses the window if one is already open, otherwise creates it as a child of the main window.
// With WA_DeleteOnClose set, exec() deletes the dialog before it returns, so the pointer must not
// be used afterwards.
void HotWater_BEN::ShowModal() {
  HotWater_BEN* window = Loaded();
  if (window == nullptr) window = new HotWater_BEN(MainWindow());
  window->exec();
}

// ---- Layout -----------------------------------------------------------------------------

void HotWater_BEN::Build() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_dialog;
  // The outer row gets the left and right columns here; BuildDayAndWeek adds to the same row later
  // and therefore lands to the right of both.
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  outer->addLayout(left);
  outer->addLayout(right);

  typ = Frame(this, "typ", "Typ av byggnad", -1, 2803);
  auto* typeRow = new QHBoxLayout(typ);
  const char* typeCaptions[4] = {"Småhus", "Flerbostadshus", "Kontor", "Övriga"};
  const int typeTexts[4] = {9496, 2788, 9416, 2805};
  // The button's index is the building type itself: SelectedType returns it and ok_Click stores
  // it, so the captions cannot be reordered without changing the meaning of stored records.
  for (int i = 0; i < 4; ++i) {
    typval[i] = NamedControl(new QRadioButton(QString::fromUtf8(typeCaptions[i]), typ), "typval", i, typeTexts[i]);
    typeRow->addWidget(typval[i]);
  }
  left->addWidget(typ);

  Effektframe = Frame(this, "Effektframe", "Effekt", 0, 989);
  auto* pg = new QGridLayout(Effektframe);
  Power_DataType_Label = Label(Effektframe, "Power_DataType_Label", "Val av indata", -1, 9497);
  Power_DataType = NamedControl(new QComboBox(Effektframe), "Power_DataType");
  pg->addWidget(Power_DataType_Label, 0, 0);
  pg->addWidget(Power_DataType, 0, 1, 1, 2);
  // The table holds the address of each member pointer, because the boxes are created only inside
  // the loop below. Captions take the even Cap index and units the odd one after it: NrOfUnits has
  // its caption in Cap[2] and its unit in Cap[3].
  struct PowerRow {
    QLineEdit** box;
    const char* name;
    int cap;
    const char* caption;
    int text;
    const char* unit;
    int unitText;
  };
  const PowerRow rows[8] = {
      {&HotWater_BuildingArea, "HotWater_BuildingArea", 0, "Byggnadsarea", 9498, "m²", 0},
      {&NrOfUnits, "NrOfUnits", 2, "Antal lägenheter", 976, "st", 962},
      {&Flow_Norm_Per_Units, "Flow_Norm_Per_Units", 4, "Normflöde/tappställe", 2802, "l/s", 0},
      {&Flow_Norm, "Flow_Norm", 6, "Normflöde", 2800, "l/s", 0},
      {&Flow_Expected, "Flow_Expected", 8, "Sannolikt flöde", 980, "l/s", 0},
      {&HotWaterAcumulator, "HotWaterAcumulator", 10, "Ackumulatortank", 9499, "liter", 9427},
      {&Power_Building, "Power_Building", 12, "Dimensionerande effekt", 2799, "kW", 0},
      {&Power_Spec, "Power_Spec", 14, "Dimensionerande specifik effekt", 9500, "W/m²", 0},
  };
  // Grid row 0 is taken by the input-type list, so the eight value rows fill 1 to 8.
  int r = 1;
  for (const PowerRow& row : rows) {
    Cap[row.cap] = Label(Effektframe, "Cap", row.caption, row.cap, row.text);
    *row.box = Box(Effektframe, row.name);
    Cap[row.cap + 1] = Label(Effektframe, "Cap", row.unit, row.cap + 1, row.unitText);
    pg->addWidget(Cap[row.cap], r, 0);
    pg->addWidget(*row.box, r, 1);
    pg->addWidget(Cap[row.cap + 1], r, 2);
    ++r;
  }
  // Form_Load assigns no tank volume from the record itself, so this is the starting value of the
  // box.
  HotWaterAcumulator->setText(QStringLiteral("500"));
  hlp[0] = MakeButton(Effektframe, "hlp", "&?", 0);
  pg->addWidget(hlp[0], 0, 3);
  left->addWidget(Effektframe);

  Energiframe = Frame(this, "Energiframe", "Energi", 0, 2786);
  auto* eg = new QGridLayout(Energiframe);
  Energy_DataType_Label = Label(Energiframe, "Energy_DataType_Label", "Val av indata", -1, 9497);
  Energy_DataType = NamedControl(new QComboBox(Energiframe), "Energy_DataType");
  eg->addWidget(Energy_DataType_Label, 0, 0);
  eg->addWidget(Energy_DataType, 0, 1, 1, 2);
  Volym = Box(Energiframe, "Volym");
  Energy_Building = Box(Energiframe, "Energy_Building");
  Energy_Spec = Box(Energiframe, "Energy_Spec");
  BEN_Multiplikator = Box(Energiframe, "BEN_Multiplikator");
  // Both starting energies are overwritten in Form_Load from the record's yearly energy.
  Energy_Building->setText(QStringLiteral("30"));
  Energy_Spec->setText(QStringLiteral("30"));
  // These boxes exist already, so plain pointers are enough here. The Cae indices of caption and
  // unit follow no pattern, which is why each row names both.
  struct EnergyRow {
    QLineEdit* box;
    int caption;
    const char* captionText;
    int captionNumber;
    int unit;
    const char* unitText;
    int unitNumber;
  };
  const EnergyRow energyRows[3] = {
      {Volym, 9, "Använd varmvattenvolym", 9671, 8, "m³/år", 3642},
      {Energy_Building, 15, "Årlig förbrukning", 9672, 16, "MWh/år", 3643},
      {Energy_Spec, 0, "Årlig specifik förbrukning", 9673, 14, "kWh/m²,år", 3644}};
  r = 1;
  for (const EnergyRow& row : energyRows) {
    Cae[row.caption] = Label(Energiframe, "Cae", row.captionText, row.caption, row.captionNumber);
    Cae[row.unit] = Label(Energiframe, "Cae", row.unitText, row.unit, row.unitNumber);
    eg->addWidget(Cae[row.caption], r, 0);
    eg->addWidget(row.box, r, 1);
    eg->addWidget(Cae[row.unit], r, 2);
    ++r;
  }
  // Continues the Cap array after the sixteen labels of the power rows; r has reached 4, the first
  // free row below the three energy rows.
  Cap[16] = Label(Energiframe, "Cap", "Multiplikator enligt BEN", 16, 9674);
  eg->addWidget(Cap[16], r, 0);
  eg->addWidget(BEN_Multiplikator, r, 1);
  Wizard = MakeButton(Energiframe, "Wizard", "beräkna", -1, 2378);
  hlp[1] = MakeButton(Energiframe, "hlp", "&?", 1);
  eg->addWidget(Wizard, 1, 3);
  eg->addWidget(hlp[1], 0, 3);
  left->addWidget(Energiframe);

  UseBen = NamedControl(new QCheckBox(QString::fromUtf8("Normaliserad indata. Lås data enligt BEN enligt BBR24"), this),
                        "UseBen", -1, 9503);
  left->addWidget(UseBen);
  auto* norms = new QGridLayout;
  Allmäntext[1] = Label(this, "Allmäntext", "Schablonvärden", 1, 2790);
  Allmäntext[2] = Label(this, "Allmäntext", "Flerbostadshus", 2, 2788);
  Allmäntext[4] = Label(this, "Allmäntext", "30 kWh/m²,år", 4);
  Allmäntext[6] = Label(this, "Allmäntext", "20 -40", 6);
  Allmäntext[8] = Label(this, "Allmäntext", "normalt intervall", 8, 2787);
  norms->addWidget(Allmäntext[1], 0, 0);
  norms->addWidget(Allmäntext[2], 1, 0);
  norms->addWidget(Allmäntext[4], 1, 1);
  norms->addWidget(Allmäntext[6], 1, 2);
  norms->addWidget(Allmäntext[8], 1, 3);
  left->addLayout(norms);

  auto* balance = new QGridLayout;
  HeatBalanceText = Label(this, "HeatBalanceText", "Del av värmeenergin som värmer byggnaden", -1, 9424);
  HeatBalance = Box(this, "HeatBalance");
  HeatBalanceSort = Label(this, "HeatBalanceSort", "[%]");
  balance->addWidget(HeatBalanceText, 0, 0);
  balance->addWidget(HeatBalance, 0, 1);
  balance->addWidget(HeatBalanceSort, 0, 2);
  // Kept in no member: ok_Click finds this label again by the object name "Label10" to name the
  // loss box in a range message. Renaming it would leave that message without the caption.
  QLabel* lossText = Label(this, "Label10",
                           "Förluster i varmvatten cirkulation (tillkommer till ovan angivna förbrukning)", -1, 9504);
  lossText->setWordWrap(true);
  VVSLossis = Box(this, "VVSLossis");
  balance->addWidget(lossText, 1, 0);
  balance->addWidget(VVSLossis, 1, 1);
  balance->addWidget(Label(this, "Label11", ByLanguage("[kWh/m²,år]", "[kWh/m²,year]")), 1, 2);
  left->addLayout(balance);
  QLabel* note = Label(this, "Label4",
                       "Data som genereras av programmet bygger på kurvanpassningar mot mätningar av befintliga "
                       "byggnader. Flertalet av dessa är bostäder, vilket gör att dimensioneringen av kontorshus "
                       "samt andra byggnader kan bli osäker.",
                       -1, 2806);
  note->setWordWrap(true);
  left->addWidget(note);
  left->addStretch(1);

  BuildYearFrame(right);

  TempFrame = Frame(this, "TempFrame", "Temperaturprofil", -1, 9510);
  auto* tg = new QGridLayout(TempFrame);
  const char* tempCaptions[3] = {"Temperatur kallvatten Sommar", "Temperatur tappvarmvatten",
                                 "Temperatur kallvatten Vinter"};
  const int tempTexts[3] = {9511, 2781, 9512};
  // Summer, hot and winter, in the same order as the captions. ok_Click relies on it when it takes
  // Label2[0] and Label2[2] as the names of the two cold-water boxes.
  QLineEdit** temps[3] = {&TempKallvatten_s, &TempVarmvatten, &TempKallvatten_v};
  const char* tempNames[3] = {"TempKallvatten_s", "TempVarmvatten", "TempKallvatten_v"};
  const char* tempDefaults[3] = {"5", "55", "5"};
  for (int i = 0; i < 3; ++i) {
    Label2[i] = Label(TempFrame, "Label2", tempCaptions[i], i, tempTexts[i]);
    *temps[i] = Box(TempFrame, tempNames[i]);
    (*temps[i])->setText(QString::fromLatin1(tempDefaults[i]));
    tg->addWidget(Label2[i], i, 0);
    tg->addWidget(*temps[i], i, 1);
    tg->addWidget(Label(TempFrame, "TempUnit", "°C", i), i, 2);
  }
  right->addWidget(TempFrame);

  BuildDayAndWeek(outer);

  Frame2 = Frame(this, "Frame2", "Hjälp att beräkna årsförbrukning från ett månadsvärde", -1, 9519);
  auto* mg = new QGridLayout(Frame2);
  Minput_textbox = Box(Frame2, "Minput_textbox");
  Minput_Combo = NamedControl(new QComboBox(Frame2), "Minput_Combo");
  resultat = Label(Frame2, "resultat", "Resultat");
  resultat->setWordWrap(true);
  Command2 = MakeButton(Frame2, "Command2", "Använd", -1, 9520);
  Label15 = Label(Frame2, "Label15", "Beräkna årsförbrukning av månadsvärde och vald profil", -1, 9691);
  Label15->setWordWrap(true);
  Label16 = Label(Frame2, "Label16", "Månadsvärde", -1, 9689);
  Label18 = Label(Frame2, "Label18", "Månad", -1, 9690);
  Label19 = Label(Frame2, "Label19", "");
  mg->addWidget(Label15, 0, 0, 1, 3);
  mg->addWidget(Label16, 1, 0);
  mg->addWidget(Minput_textbox, 1, 1);
  mg->addWidget(Label(Frame2, "Label17", ByLanguage("MWh/månad", "MWh/month")), 1, 2);
  mg->addWidget(Label18, 2, 0);
  mg->addWidget(Minput_Combo, 2, 1);
  mg->addWidget(Label19, 2, 2);
  mg->addWidget(resultat, 3, 0, 1, 3);
  mg->addWidget(Command2, 4, 2);
  right->addWidget(Frame2);
  right->addStretch(1);

  auto* buttons = new QHBoxLayout;
  Command1 = MakeButton(this, "Command1", "Detaljerad indata", -1, 2807);
  hlp[2] = MakeButton(this, "hlp", "&?", 2);
  Menu = MakeButton(this, "Menu", "Alternative menu");
  ok[0] = MakeButton(this, "ok", "&OK", 0, 286);
  ok[1] = MakeButton(this, "ok", "&OK", 1, 286);
  // The second OK button is wired like the first but stays hidden and is left out of the button
  // row.
  ok[1]->hide();
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, 287);
  for (QPushButton* b : {Command1, hlp[2], Menu}) buttons->addWidget(b);
  buttons->addStretch(1);
  for (QPushButton* b : {ok[0], Cancel}) buttons->addWidget(b);
  right->addLayout(buttons);

}

// The detail panel is a child laid over the dialog rather than a part of its layout, so its size
// has to be set by hand, in resizeEvent and when Command1 opens it.
void HotWater_BEN::BuildDetail() {
  using namespace hot_water_dialog;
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
  };
  // The captions live in two member arrays and the Label1 indices are out of sequence (0, 1, 3, 5,
  // 4), so each row carries the address of its own label along with the index.
  const Row rows[6] = {
      {&YtaPerlagenh, "YtaPerlagenh", &UnitLabel[0], "UnitLabel", 0, "Yta per lägenhet", 2783},
      {&gm, "gm", &Label1[0], "Label1", 0, "qm (sammanlagrat flöde per lägenhet)", 2780},
      {&Qm, "Qm", &Label1[1], "Label1", 1, "Qm (summerat maxflöde per lägenhet)", 2779},
      {&a, "a", &Label1[3], "Label1", 3, "faktor (sannolikhet för överskridande av qm)", 2778},
      {&Fi, "Fi", &Label1[5], "Label1", 5, "faktor (sannolikhet för överskridande av Qm*n)", 2776},
      {&racp, "racp", &Label1[4], "Label1", 4, "densitet och spec. värmekapacitet", 2777},
  };
  int r = 1;
  for (const Row& row : rows) {
    *row.caption = Label(Detalj, row.captionName, row.captionText, row.captionIndex, row.textNumber);
    *row.box = Box(Detalj, row.name);
    grid->addWidget(*row.caption, r, 0);
    grid->addWidget(*row.box, r, 1);
    ++r;
  }
  YtaPerlagenh->setText(QStringLiteral("80"));
  UnitLabel[3] = Label(Detalj, "UnitLabel", "m²/lägenhet", 3, 2782);
  grid->addWidget(UnitLabel[3], 1, 2);
  // Puts the flow unit in grid rows 2 and 3, beside gm and Qm. Moving those two rows in the table
  // means moving this as well.
  for (int i : {1, 2}) grid->addWidget(Label(Detalj, "FlowUnit", "l/s", i), i + 1, 2);
  ok_p = MakeButton(Detalj, "ok_p", "Ok", -1, 16);
  // After six rows r is 7, so the button sits right below them; the stretch on row 8 and column 3
  // keeps the fields together in the top left corner of the panel.
  grid->addWidget(ok_p, r, 1);
  grid->setRowStretch(r + 1, 1);
  grid->setColumnStretch(3, 1);
  Detalj->hide();
}

// Like the detail panel, this one lies outside the layouts: mousePressEvent shows it and
// resizeEvent centres it.
void HotWater_BEN::BuildCommandPanel() {
  using namespace hot_water_dialog;
  RithButton = MakeRaisedPanel(this, "RithButton");
  auto* column = new QVBoxLayout(RithButton);
  GoOn = MakeButton(RithButton, "GoOn", "Fortsätt i detta fönster", -1, 3647);
  Cancel_2 = MakeButton(RithButton, "Cancel_2", "Stäng fönstret ", -1, 3646);
  ok_2 = MakeButton(RithButton, "ok_2", "Spara ändringar och stäng fönster", -1, 3645);
  for (QPushButton* b : {GoOn, Cancel_2, ok_2}) column->addWidget(b);
  RithButton->hide();
}

void HotWater_BEN::Connect() {
  using namespace hot_water_dialog;
  // clicked, and activated on the list below, come from the user only. Code that calls setChecked
  // or setCurrentIndex must therefore run typval_Click or DimMetod_Click itself, as Form_Load and
  // SelectDimMetod do.
  for (int i = 0; i < 4; ++i)
    connect(typval[i], &QRadioButton::clicked, this, [this, i] { Guarded([&] { typval_Click(i); }); });
  connect(DimMetod, &QComboBox::activated, this, [this] { Guarded([&] { DimMetod_Click(); }); });
  connect(ok[0], &QPushButton::clicked, this, [this] { Guarded([&] { ok_Click(); }); });
  connect(ok[1], &QPushButton::clicked, this, [this] { Guarded([&] { ok_Click(); }); });
  connect(ok_2, &QPushButton::clicked, this, [this] { Guarded([&] { ok_Click(); }); });
  // Both cancel buttons go straight to reject, so they close the window without passing through
  // ok_Click and nothing is stored.
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Cancel_2, &QPushButton::clicked, this, &QDialog::reject);
  connect(GoOn, &QPushButton::clicked, RithButton, &QWidget::hide);
  // Closing the detail panel only hides it. The chosen method stays in the list, and ok_Click
  // reads it from there.
  connect(ok_p, &QPushButton::clicked, Detalj, &QWidget::hide);
  connect(Menu, &QPushButton::clicked, this, [this] { Guarded([&] { Menu_Click(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    Detalj->setGeometry(rect());
    Detalj->show();
    Detalj->raise();
  });
}

// Places the two overlay panels, which no layout manages: the detail panel covers the whole
// window, the command panel keeps its preferred size in the middle. Both must exist before the
// first resize arrives.
void HotWater_BEN::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Detalj->setGeometry(0, 0, width(), height());
  const QSize panel = RithButton->sizeHint();
  RithButton->setGeometry((width() - panel.width()) / 2, (height() - panel.height()) / 2, panel.width(),
                          panel.height());
}

// A right click on the dialog's own surface, or on a child that passes the event on, opens the
// command panel; raise() puts it above its siblings.
void HotWater_BEN::mousePressEvent(QMouseEvent* event) {
  ok_2->setVisible(true);
  if (event->button() == Qt::RightButton) {
    RithButton->show();
    RithButton->raise();
  }
  QDialog::mousePressEvent(event);
}

// ---- Loading ----------------------------------------------------------------------------

void HotWater_BEN::Form_Load() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_dialog;
  const QVV_Class& q = QVV();
  InChange = false;
  YtaPerlagenh->setText(Q(CStr(q.YtaPerlagenh)));
  HelpTopicKey = "NotSet";
  Menu->hide();
  Menu->setText(QString::fromUtf8("Använd alternativ meny"));
  HeatBalance->setText(Q(CStr(hotWater().HeatBalance)));
  VVSLossis->setText(Q(CStr(hotWater().VVSLossis)));

  // The position in this list is the power input type, and HotWaterBenLoadedPowerTypes below
  // returns such positions. The order of the text numbers must match it.
  Power_DataType->clear();
  for (int n : {9498, 976, 2800, 9502, 989, 9501}) Power_DataType->addItem(Q(Text(n)));

  const std::pair<Integer, const char*> wizardTexts[] = {
      {3633, "Antal lägenheter"}, {3634, "Antal m³/år och lägenhet"}, {3635, "Vattenförbrukning"},
      {3636, "Procent av vattenförbruk. som är varmvatten"}, {3637, "Förbrukning av varmvatten per år"},
      {3638, "Energiförbrukning för varmvatten"}, {3639, "Energiförbrukning för varmvatten per m²"},
      {3640, "st"}, {3641, "m³/år,lagenh"}, {3642, "m³/år"}, {3643, "MWh/år"}, {3644, "kWh/m²,år"},
      {3645, "Spara ändringar och stäng fönster"}, {3646, "Stäng fönstret"}, {3647, "Fortsätt i detta fönster"}};
  // These defaults are set before TranslateForm runs further down. Numbers 3642 to 3644 are also
  // the units of the energy rows, and 3645 to 3647 the buttons of the command panel, so those
  // texts are shared.
  for (const auto& [n, swedish] : wizardTexts) SetDefaultText(n, swedish, "False");

  setWindowTitle(Q(Text(kBenCaptionText)));
  CenterFormInMainWindow(this, kBenWidth, kBenHeight);
  // Stays false while the boxes are filled, so that code asking for it can tell the load's own
  // writes from the user's.
  LoadDone_ = false;
  TranslateForm(this, "en");
  if (!hotWaterWindowLinks().ShowHotWater_II_Form) NotYet(Menu);

  const std::pair<QLineEdit*, Single> values[] = {
      {YtaPerlagenh, q.YtaPerlagenh}, {racp, q.racp}, {Qm, q.Qm}, {gm, q.gm}, {Fi, q.Fi}, {a, q.a},
      {TempKallvatten_s, q.TempKallvatten_s}, {TempKallvatten_v, q.TempKallvatten_v},
      {TempVarmvatten, q.TempVarmvatten}};
  for (const auto& [box, value] : values) box->setText(Q(CStr(value)));
  // The record's numbers are kept beside the boxes, which hold them only as text.
  YtaPerlagenhValue = q.YtaPerlagenh;
  racpValue = q.racp;
  QmValue = q.Qm;
  gmValue = q.gm;
  FiValue = q.Fi;
  aValue = q.a;
  // The heating span differs between the seasons because the cold water has a summer and a winter
  // temperature: 55 degrees hot and 5 cold gives 50.
  TempDiff_sValue = q.TempVarmvatten - q.TempKallvatten_s;
  TempDiff_vValue = q.TempVarmvatten - q.TempKallvatten_v;

  // One stored field, SecV3, packs two wizard figures: the water per flat and the share of it that
  // is hot.
  const HotWaterHelperValues helper = UnpackHotWaterHelper(q.SecV3);
  WaterPerFlat = helper.waterPerFlat;
  HotWaterShare = helper.hotWaterShare;

  DimMetod->clear();
  for (int i = 0; i < kHotWaterMethodCount; ++i) DimMetod->addItem(Q(Text(kBenFirstMethodText + i)));
  DimMetodBostad = q.DimType;
  WholeBuilding_ = q.sorv != 0;
  // The stored DimType is not a list position, so it is translated before it can be selected.
  DimMetodCurrent = HotWaterMethodEntry(q.DimType);
  // No building type is ticked yet, so SelectedType returns -1 and the refusal of non-zero methods
  // in DimMetod_Click is skipped. The type's own handler selects the method again below.
  SelectDimMetod(DimMetodCurrent);

  // A stored type outside the four has no option: it opens as a block of flats, the type
  // HotWater stores as 0.
  const int type = q.QVV_Type >= 0 && q.QVV_Type <= 3 ? q.QVV_Type : 1;
  // Ticking the button from code emits no clicked signal, hence the direct call of typval_Click
  // below. The tick must come first, because DimMetod_Click asks SelectedType for the type.
  typval[type]->setChecked(true);
  // The stored DimType is no list entry yet: the dwellings' entry is settled before the type's
  // handler selects it.
  DimMetodBostad = HotWaterIsDwelling(type, HotWaterBenOptions()) ? DimMetodCurrent : 1;
  typval_Click(type);
  typval_Click(type);

  // The returned entries are selected one after another, and the last one stays. Their order
  // therefore counts, since each real change of index is signalled on its own.
  for (int selection : HotWaterBenLoadedPowerTypes(q)) Power_DataType->setCurrentIndex(selection);
  // AreaC equal to 1 means that the record carries its own area; with any other value the box
  // shows the building's total area.
  HotWater_BuildingArea->setText(Q(CStr(q.AreaC == 1 ? q.Area : Bv().Bv_Totalyta)));
  NrOfUnits->setText(QStringLiteral("0"));
  Flow_Norm_Per_Units->setText(Q(CStr(q.Normflper)));
  Flow_Norm->setText(Q(CStr(q.Normfl)));
  Flow_Expected->setText(Q(CStr(q.sannofl)));
  // Only one of the two power boxes is written from the record here: the total when QtvvPowTotc is
  // set, otherwise the power per floor area.
  if (q.QtvvPowTotc != 0)
    Power_Building->setText(Q(CStr(q.PowerTot)));
  else
    Power_Spec->setText(Q(CStr(q.POwer)));
  HotWater_BuildingArea_Change();
  sorv[WholeBuilding_ ? 1 : 0]->setChecked(true);

  // Only options 1 and 2 are chosen between here; ok_Click reads option 1 back as the typical
  // energy profile.
  DistSTAR_Option[projectInput().DistSTAR_Aktiv != 0 ? 1 : 2]->setChecked(true);

  ford[0]->setText(Q(CStr(q.ford)));
  // The second share is worked out from the first as shown, so the two boxes add up to 100: 40
  // gives 60.
  ford[1]->setText(Q(CStr(static_cast<Single>(100 - Number(ford[0]->text())))));
  // The tolerance lets a rounded share count as even: 41.7 lies about 0.03 from 41.67 and ticks
  // the box, while 42 lies 0.33 away and does not.
  if (std::abs(Number(ford[0]->text()) - kBenEvenDayShare) <= 0.1) Same_DayDistrub->setChecked(true);
  Energy_Spec->setText(Q(CStr(q.Ene(0))));
  // The yearly energy the input type "Årsenergi" works from is the stored one, so that the
  // specific energy it derives is the record's.
  Energy_Building->setText(Q(CStr(HotWaterToWholeBuilding(q.Ene(0), Number(HotWater_BuildingArea->text())))));
  UseBen->setChecked(false);
  {
    // Filling the list selects nothing: only the selection below runs its handler.
    const QSignalBlocker quiet(Energy_DataType);
    Energy_DataType->clear();
    for (int n : {9671, 9676, 9677, 9678}) Energy_DataType->addItem(Q(Text(n)));
  }
  // Adding the first entry to the empty list made Qt select 0 while signals were blocked. Going to
  // 1 is therefore a real change and is signalled.
  Energy_DataType->setCurrentIndex(1);
  Timy(1);
  // Set before the month list is filled, so the month selection below already runs as after a
  // finished load.
  LoadDone_ = true;
  Minput_Combo->clear();
  for (int m = 0; m < 12; ++m) Minput_Combo->addItem(Q(Text(kBenFirstMonthText + m)));
  Minput_Combo->setCurrentIndex(7);

  // These copies must be taken last. ok_Click treats a text that differs from its copy as typed,
  // so a box written after this point would be stored as if the user had changed it.
  loadedEnergySpec_ = Energy_Spec->text();
  loadedEnergyBuilding_ = Energy_Building->text();
  loadedPowerSpec_ = Power_Spec->text();
  loadedPowerBuilding_ = Power_Building->text();
}

// ---- Dimensioning method ----------------------------------------------------------------

int HotWater_BEN::SelectedType() const {
  for (int i = 0; i < 4; ++i)
    if (typval[i]->isChecked()) return i;
  // No button is ticked, which is the state during the first part of Form_Load. Callers test for a
  // negative type before using it.
  return -1;
}

// Selects silently and then runs the handler itself, so the handler runs exactly once even when
// the entry was already current. The blocker ends with the inner braces, before the handler, which
// may come back here with another entry.
void HotWater_BEN::SelectDimMetod(int entry) {
  {
    const QSignalBlocker quiet(DimMetod);
    DimMetod->setCurrentIndex(entry);
  }
  DimMetod_Click();
}

void HotWater_BEN::DimMetod_Click() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_dialog;
  const int k = DimMetod->currentIndex();
  const int type = SelectedType();
  const bool dwelling = HotWaterIsDwelling(type, HotWaterBenOptions());
  // Entry 0 belongs to the types that are no dwellings. On a refusal the allowed entry is selected
  // through SelectDimMetod, whose nested call of this handler does the remaining work; the return
  // keeps the refused entry from being recorded. HotWaterAllowedMethod must give an entry that
  // passes both tests, or the calls would not end.
  if (k == 0 && dwelling) {
    MsgBox(Text(kBenDwellingMethodText), vbOKOnly);
    SelectDimMetod(HotWaterAllowedMethod(k, true));
    return;
  }
  // The mirror case: a type that is no dwelling accepts entry 0 only. The test for a known type
  // keeps the message away while no button is ticked.
  if (k != 0 && type >= 0 && !dwelling) {
    MsgBox(Text(kBenOtherMethodText), vbOKOnly);
    SelectDimMetod(HotWaterAllowedMethod(k, false));
    return;
  }
  // Only an accepted entry gets this far. DimMetodBostad follows it for dwellings alone, so going
  // from a dwelling with entry 1 to another type, which forces entry 0, and back again restores
  // entry 1.
  DimMetodCurrent = k;
  if (dwelling) DimMetodBostad = k;
  ShowMethodFlowConstants(k, type >= 0, YtaPerlagenh, gm, Qm, Fi, a);
}

// A dwelling gets back the entry kept for the dwellings; the other types have entry 0 only.
void HotWater_BEN::typval_Click(int index) {
  // Expects the button of this index to be ticked already, as it is when clicked arrives.
  // DimMetod_Click judges the method by the ticked button, not by this argument, and would
  // otherwise test it against the previous type.
  TypeTextsBeforeMethod(index);
  if (HotWaterIsDwelling(index, HotWaterBenOptions())) {
    DimMetod->setEnabled(true);
    SelectDimMetod(DimMetodBostad);
  } else {
    // Entry 0 is selected before the list is locked, so the locked list shows the method in force.
    SelectDimMetod(0);
    DimMetod->setEnabled(false);
  }
  TypeTextsAfterMethod(index);
}

// ---- Storing and closing ----------------------------------------------------------------

namespace {
// The caption of the area box.
constexpr Integer kBenBuildingAreaText = 9498;
}  // namespace

void HotWater_BEN::ok_Click() {
  using namespace hot_water_dialog;
  // The circulation loss is named by its caption as shown.
  const QLabel* lossCaption = findChild<QLabel*>(QStringLiteral("Label10"));
  // Gathers the boxes to check before anything is read into the store's input. These first two are
  // checked whether or not they are visible.
  std::vector<RangedBox> boxes = {
      {HeatBalance, RangedField::HotWaterHeatToBuilding},
      {VVSLossis, RangedField::HotWaterCirculationLoss, lossCaption != nullptr ? S(lossCaption->text().simplified()) : std::string()}};
  // An energy or power is read only where it was typed; the note of a missing area is no figure.
  if (Energy_Spec->text() != loadedEnergySpec_ && Energy_Spec->text() != Q(Text(hot_water_ben_dialog::kBenAreaZeroText)))
    boxes.push_back({Energy_Spec, RangedField::HotWaterEnergyPerArea});
  else if (Energy_Building->text() != loadedEnergyBuilding_)
    boxes.push_back({Energy_Building, RangedField::HotWaterEnergyWhole});
  // If both power boxes differ from the load, the figure per floor area wins. The storing code
  // further down picks by the same conditions; the two must stay in step, or a figure could be
  // stored that was not the one checked.
  if (Power_Spec->text() != loadedPowerSpec_) boxes.push_back({Power_Spec, RangedField::HotWaterPowerPerArea});
  else if (Power_Building->text() != loadedPowerBuilding_)
    boxes.push_back({Power_Building, RangedField::HotWaterPowerWhole});
  // The area the whole building's figures are divided by, and the water's temperatures, as shown.
  // An area of 0 is the window's own note ("Area är noll"), not a refusal.
  const std::tuple<QLineEdit*, RangedField, std::string> shown[] = {
      {HotWater_BuildingArea, RangedField::RoomTypeArea, Text(kBenBuildingAreaText)},
      {TempKallvatten_s, RangedField::ColdWaterTemperature, S(Label2[0]->text().simplified())},
      {TempKallvatten_v, RangedField::ColdWaterTemperature, S(Label2[2]->text().simplified())},
      {TempVarmvatten, RangedField::HotWaterTemperature, std::string()}};
  // Collects the cold temperatures as the loop passes them. The hot water must stay last in the
  // table above, because its check takes a copy of this list at that moment and would find it
  // empty if it came first.
  std::vector<std::string> colds;
  for (const auto& [box, field, name] : shown) {
    // isVisibleTo asks whether the box would show with the dialog open, so a box hidden by the
    // current choices cannot block OK.
    if (box == nullptr || !box->isVisibleTo(this)) continue;
    if (field == RangedField::ColdWaterTemperature) colds.push_back(S(box->text()));
    if (field != RangedField::HotWaterTemperature) boxes.push_back({box, field, name});
    else
      boxes.push_back({box, [colds](std::string_view text) { return CheckHotWaterTemperature(text, colds); }});
  }
  // The figures the design power is worked out from, and the shares of the day and the week that
  // the peak estimate takes: a power stored from nonsense in one of them would be nonsense too.
  const auto caption = [](const QLabel* label) { return label != nullptr ? S(label->text()) : std::string(); };
  // Each figure is paired with its caption label, so that a message names the box in the language
  // on screen.
  const std::tuple<QLineEdit*, RangedField, const QLabel*> chain[] = {
      {NrOfUnits, RangedField::HotWaterFlats, Cap[2]},
      {Flow_Norm_Per_Units, RangedField::HotWaterNormFlowPerTap, Cap[4]},
      {Flow_Norm, RangedField::HotWaterNormFlow, Cap[6]},
      {Flow_Expected, RangedField::HotWaterProbableFlow, Cap[8]},
      {HotWaterAcumulator, RangedField::HotWaterAccumulatorVolume, Cap[10]}};
  for (const auto& [box, field, label] : chain)
    if (box != nullptr && box->isVisibleTo(this)) boxes.push_back({box, field, caption(label)});
  // Runs parallel to ford: the first two entries are the day's shares, the last two the week's.
  // The week's labels are crossed, with ford[2] named by Label6[3] and ford[3] by Label6[2]. The
  // table has four entries, so ford must not grow beyond that without it.
  const std::pair<const QGroupBox*, const QLabel*> shares[4] = {
      {DayFrame, Label6[0]}, {DayFrame, Label6[1]}, {WeekFrame, Label6[3]}, {WeekFrame, Label6[2]}};
  for (std::size_t i = 0; i < ford.size(); ++i)
    if (ford[i] != nullptr && ford[i]->isVisibleTo(this))
      boxes.push_back({ford[i], RangedField::HotWaterDayShare,
                       (shares[i].first != nullptr ? S(shares[i].first->title()) + ", " : std::string()) +
                           caption(shares[i].second)});
  // A box out of range ends the handler here: the window stays open with what was typed, and
  // nothing has been stored.
  if (!BoxesInRange(this, boxes)) return;
  HotWaterBenDialogInput in;
  in.typicalEnergyProfile = DistSTAR_Option[1]->isChecked();
  in.heatBalance = Number(HeatBalance->text());
  in.vvsLossis = Number(VVSLossis->text());
  in.dimEntry = static_cast<Integer>(DimMetod->currentIndex());
  in.wholeBuilding = WholeBuilding_;
  // A typed energy or power is stored per floor area; a field left as loaded keeps the model's.
  const Single area = Bv().Bv_Totalyta;
  // "Area är noll" is no energy: the one behind it is taken, or the stored one stays.
  if (Energy_Spec->text() != loadedEnergySpec_ && Energy_Spec->text() != Q(Text(hot_water_ben_dialog::kBenAreaZeroText)))
    in.energyPerArea = Number(Energy_Spec->text());
  else if (Energy_Building->text() != loadedEnergyBuilding_)
    in.energyPerArea = HotWaterToPerArea(Number(Energy_Building->text()), area);
  // Reads power by the same precedence as the check above. When neither text has changed,
  // powerPerArea is left unset.
  if (Power_Spec->text() != loadedPowerSpec_)
    in.powerPerArea = Number(Power_Spec->text());
  else if (Power_Building->text() != loadedPowerBuilding_)
    in.powerPerArea = HotWaterToPerArea(Number(Power_Building->text()), area);
  // Without a ticked type the field is left unset instead of passing on -1.
  const int type = SelectedType();
  if (type >= 0) in.buildingType = static_cast<Integer>(type);
  // Storing comes before closing, and RunAfterHotWater comes last, so that it works on the new
  // record with the window already closed. Under exec() the object still exists at that point,
  // since it is deleted only once the modal loop has ended.
  StoreHotWaterBen(in);
  accept();
  RunAfterHotWater();
}

// Switches to the alternative form without storing what was typed here: only the Menu flag is set.
// The link is copied before this window closes and called after, so the two dialogs are not on
// screen together; an empty link just closes this one.
void HotWater_BEN::Menu_Click() {
  hotWater().Menu = 1;
  const auto show = hotWaterWindowLinks().ShowHotWater_II_Form;
  accept();
  if (show) show();
}

}  // namespace qn7::gui

#include "moc_hot_water_ben.cpp"
