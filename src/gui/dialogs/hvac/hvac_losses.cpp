/*
 * Builds and runs the window for the losses of the ventilation system, with a pressure tab around
 * a drawn schematic, a duct-wall tab and one tab for each fan. The fan and pressure inputs go
 * through FanInputs() to qn7::UpdateFanDetails(), and the result fills the labels and redraws the
 * schematic. The duct rows are computed one at a time by Trans_Val_Change(), and
 * ShowTemperatures() reads its figures from the run tables. While ready_ is false, the handlers
 * that recompute the fans do nothing, so loading can set many boxes without a run for each. Both
 * Ok and Cancel just close the window.
 */
#include "gui/dialogs/hvac/hvac_losses.h"

#include <QCheckBox>
#include <QComboBox>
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
#include <string>

#include "app/main_window_rules.h"
#include "calc/air_flow_units.h"
#include "dialogs/hvac/duct_wall_flow.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/duct_wall_transmission.h"
#include "model/hvac/fan_heat_distribution.h"
#include "model/hvac/ventilation_losses.h"
#include "model/run/run_tables.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// Reads the box afresh at each call. Handlers run on textChanged, so a half-typed number is
// computed with as well.
double LossesNumber(const QLineEdit* box) { return CDbl(NumValue(std::string_view(box->text().toStdString()))); }

QString LossesQ(const std::string& s) { return QString::fromStdString(s); }

// Index -1 marks a control that stands alone, and 0 or higher a member of a control array. The
// text is only a start value, which Form_Load() replaces in the boxes it loads.
QLineEdit* LossesBox(QWidget* parent, const char* name, int index, const char* text, int width = 48) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  box->setFixedWidth(width);
  return box;
}

QLabel* LossesLabel(QWidget* parent, const char* name, int index, const char* caption) {
  return NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index);
}

// Anything other than 2 counts as user day 1, so 0 or 3 also gives 1 and the result can index the
// per-day fields directly.
Integer LossesUserDay() { return runTables().USERDAY_I == 2 ? 2 : 1; }

// The design captions in English.
constexpr CaptionPair kLossesEnglish[] = {
    {"Systemets förluster", "Losses of the system"},
    {"Tryckfördelning i system", "Pressure distribution in the system"},
    {"Transmission i lufttrumsväggar", "Transmission through duct walls"},
    {"Tilluftsfläkt", "Supply-air fan"},
    {"Frånluftsfläkt", "Exhaust-air fan"},
    {"Fördelning av förluster i ventilationssystemet", "Distribution of the losses in the ventilation system"},
    {"Temperatur", "Temperature"},
    {"Värme", "Heat"},
    {"Kyla", "Cooling"},
    {"placering av tillufttemp givare", "position of the supply-air temperature sensor"},
    {"Specifik Fläkteleffekt SFP", "Specific fan power SFP"},
    {"Verkningsgrad [%]", "Efficiency [%]"},
    {"Lägsta tillåtna temp före värmeåtervinning", "Lowest allowed temp. before heat recovery"},
    {"Förluster mot omgivning", "Losses to the surroundings"},
    {"Sätt standardvärden", "Set standard values"},
    {"Sätt värden för system utan förluster", "Set values for a system without losses"},
    {"Skriv ut", "Print"},
    {"Utetemp", "Outdoor temp."},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Utetemperatur", "Outdoor temperature"},
    {"Luftflöde", "Airflow"},
    {"Tilluftskanal före värmeåtervinning", "Supply duct before heat recovery"},
    {"Tilluftskanal efter värmeåtervinning", "Supply duct after heat recovery"},
    {"Tilluftskanal efter värme och kylbatteri", "Supply duct after heating and cooling coil"},
    {"Frånluftskanal före värmeåtervinning", "Exhaust duct before heat recovery"},
    {"Medeltemperatur i kanal [°C]", "Mean temperature in the duct [°C]"},
    {"Förluster till mark", "Losses to the ground"},
    {"Förluster till fix temperatur", "Losses to a fixed temperature"},
    {"Förluster till uteluft", "Losses to outdoor air"},
    {"Förluster till rumsluft", "Losses to room air"},
    {"Summa UA [W/°C]", "Sum of UA [W/°C]"},
    {"Temperaturhöjning [°C]", "Temperature rise [°C]"},
    {"Temperatur [°C]", "Temperature [°C]"},
    {"Motorverkningsgrad", "Motor efficiency"},
    {"Fläktverkningsgrad", "Fan efficiency"},
    {"Fläkten är monterad", "The fan is mounted"},
    {"före", "before"},
    {"efter värmeväxlare", "after the heat exchanger"},
    {"Elmotor är monterad", "The electric motor is mounted"},
    {"i kanal", "in the duct"},
    {"i uppvärmt utrymme", "in a heated space"},
    {"i ouppvärmt utrymme", "in an unheated space"},
};

}  // namespace

// The order matters: Connect() dereferences nearly every control, so all four tabs and the buttons
// must be built before it.
HVAC_Losses::HVAC_Losses(QWidget* parent) : FormWindow(parent) {
  setObjectName(kHvacLossesFormName);
  setWindowTitle(QStringLiteral("Systemets förluster"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  layout->addWidget(SSTab1);
  auto* pressure = new QWidget(SSTab1);
  BuildPressureTab(pressure);
  SSTab1->addTab(pressure, QStringLiteral("Tryckfördelning i system"));
  auto* transmission = new QWidget(SSTab1);
  BuildTransmissionTab(transmission);
  SSTab1->addTab(transmission, QStringLiteral("Transmission i lufttrumsväggar"));
  SSTab1->addTab(BuildFanTab(true), QStringLiteral("Tilluftsfläkt"));
  SSTab1->addTab(BuildFanTab(false), QStringLiteral("Frånluftsfläkt"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  ok = MakeButton(this, "ok", ByLanguage("Ok", "OK"));
  Cancel = MakeButton(this, "Cancel", ByLanguage("Avbryt", "Cancel"));
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);

  TranslateForm(this, "en");
  Connect();
  LoadForm();
  // The table pairs are keyed by the Swedish caption, so a caption changed in the build functions
  // must be changed in kLossesEnglish too.
  ShowCaptionsInEnglish(this, kLossesEnglish);
  // Set last, so that the fan boxes filled while loading do not each start a recomputation.
  ready_ = true;
}

HVAC_Losses::~HVAC_Losses() { ForgetInstance(); }

// Takes twips in the drawing's own coordinates, so the widget must be a child of Schematic. The
// same scaling gives Schematic its size, which keeps labels and drawing in step. No layout manages
// these labels, so adjustSize() is needed here and again after each new text, or longer figures
// would be cut off.
void HVAC_Losses::PlaceOnSchematic(QWidget* w, double xTwips, double yTwips) {
  w->move(LayoutPixels(xTwips, this), LayoutPixels(yTwips, this));
  w->adjustSize();
}

// The schematic lies on top with freely placed labels. Below it stand three blocks in a row: the
// shares, the efficiency with the buttons, and the frame that picks outdoor temperature and day or
// night.
void HVAC_Losses::BuildPressureTab(QWidget* page) {
  auto* v = new QVBoxLayout(page);
  Label30 = LossesLabel(page, "Label30", -1, "Fördelning av förluster i ventilationssystemet");
  QFont bold = Label30->font();
  bold.setBold(true);
  Label30->setFont(bold);
  v->addWidget(Label30);

  Schematic = new CanvasWidget(page);
  Schematic->setObjectName("Schematic");
  Schematic->setFixedSize(LayoutPixels(kSchematicWidth, this), LayoutPixels(kSchematicHeight, this));
  v->addWidget(Schematic);
  const double ye = kSchematicExhaustY;
  const double ys = kSchematicSupplyY;
  const double h = kSchematicDuctHalf;
  // 0 to 5 show the rise at each position, 6 and 7 the rise over the supply and exhaust fan, 8 and
  // 9 the heat of their motors, 10 the supply-air temperature and 11 the sensor line.
  for (int i = 0; i < 12; ++i) {
    DiffTemp[i] = LossesLabel(Schematic, "DiffTemp", i, "");
    QPalette p = DiffTemp[i]->palette();
    p.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    DiffTemp[i]->setPalette(p);
  }
  for (int i = 0; i < 6; ++i) {
    // The exchanger's positions stand clear of its box.
    const double clear = (i == 1 || i == 4) ? 120 : 0;
    // Positions 0 to 2 hang under the supply duct and 3 to 5 stand above the exhaust duct.
    // Position 1 lands at ys + h + 150 and position 4 at ye - h - 390, each 120 twips further out
    // than its neighbours.
    PlaceOnSchematic(DiffTemp[i], kSchematicPositionX[i] - 300, i < 3 ? ys + h + 30 + clear : ye - h - 270 - clear);
  }
  PlaceOnSchematic(DiffTemp[10], kSchematicRoomLeft + 60, ys + 300);
  // 6..9 follow their fans (UpdateFanDetails).
  for (int i = 0; i < 14; ++i) Intemp[i] = LossesLabel(Schematic, "Intemp", i, "-");
  for (int i = 0; i < 8; ++i) Uttemp[i] = LossesLabel(Schematic, "Uttemp", i, "-");
  const double supplyX[5] = {120, 1980, 5220, 6420, 7500};
  for (int i = 0; i < 5; ++i) PlaceOnSchematic(Intemp[i], supplyX[i], i == 4 ? ys - 540 : ys - h - 540);
  // Labels 10 to 13 sit midway between two neighbouring duct labels and 240 twips lower, the first
  // at (120 + 1980) / 2 = 1050. Labels 5 to 9 form a row along the bottom edge.
  for (int i = 0; i < 4; ++i) PlaceOnSchematic(Intemp[10 + i], (supplyX[i] + supplyX[i + 1]) / 2, ys - h - 300);
  for (int i = 5; i < 10; ++i) PlaceOnSchematic(Intemp[i], 120 + (i - 5) * 960, kSchematicHeight - 300);
  // The exhaust positions are listed from right to left, against the supply side. The labels
  // between them are moved 600 twips left of the middle, so the first stands at (7500 + 5220) / 2
  // - 600 = 5760.
  const double exhaustX[4] = {7500, 5220, 1980, 120};
  for (int i = 0; i < 4; ++i) PlaceOnSchematic(Uttemp[i], exhaustX[i], i == 0 ? ye + 300 : ye + h + 30);
  for (int i = 0; i < 3; ++i) PlaceOnSchematic(Uttemp[4 + i], (exhaustX[i] + exhaustX[i + 1]) / 2 - 600, ye + h + 270);
  // ShowTemperatures() fills only 0 to 6, so this label has nothing to show.
  Uttemp[7]->hide();
  const char* chCaptions[4] = {"Temperatur", "Värme", "Kyla", "dT"};
  // 0 to 3 are the values and 4 to 7 their captions, so value i belongs to caption i + 4 on the
  // same line.
  for (int i = 0; i < 8; ++i) ChTemp[i] = LossesLabel(Schematic, "ChTemp", i, i < 4 ? "-" : chCaptions[i - 4]);
  for (int i = 0; i < 4; ++i) {
    PlaceOnSchematic(ChTemp[4 + i], 120, 60 + 210 * i);
    PlaceOnSchematic(ChTemp[i], 1140, 60 + 210 * i);
  }

  auto* row = new QHBoxLayout;
  auto* grid = new QGridLayout;
  // Box 8 is the SFP with its own unit in Label28, so there are nine boxes but only eight "[%]"
  // labels and LeesL must not be used at 8.
  for (int i = 0; i < 9; ++i) {
    Lees[i] = LossesBox(page, "Lees", i, "0", 52);
    if (i < 8) LeesL[i] = LossesLabel(page, "LeesL", i, "[%]");
  }
  for (int i = 0; i < 7; ++i) {
    grid->addWidget(new QLabel(QString::number(i), page), 0, i, Qt::AlignHCenter);
    grid->addWidget(Lees[i], 1, i);
    grid->addWidget(LeesL[i], 2, i, Qt::AlignHCenter);
  }
  // UpdateFanDetails() writes the remaining share here, so anything typed would be overwritten.
  Lees[6]->setReadOnly(true);
  Lees07Label = LossesLabel(page, "Lees07Label", -1, "placering av tillufttemp givare");
  grid->addWidget(Lees07Label, 3, 0, 1, 5);
  grid->addWidget(Lees[7], 3, 5);
  grid->addWidget(LeesL[7], 3, 6);
  Label27 = LossesLabel(page, "Label27", -1, "Specifik Fläkteleffekt SFP");
  Label28 = LossesLabel(page, "Label28", -1, "[kW/(m³/s)]");
  grid->addWidget(Label27, 4, 0, 1, 5);
  grid->addWidget(Lees[8], 4, 5);
  grid->addWidget(Label28, 4, 6);
  // The loop above made this label a child of the drawing, but it belongs in the grid, where the
  // layout and not PlaceOnSchematic() gives it its place.
  DiffTemp[11]->setParent(page);
  grid->addWidget(DiffTemp[11], 5, 0, 1, 7);
  row->addLayout(grid);

  auto* side = new QGridLayout;
  auto* hxLabel = new QLabel(QStringLiteral("Verkningsgrad [%]"), page);
  // This code only tests whether the efficiency is above 0 and does not calculate with the figure.
  // The start value 75 passes the test, so positions 1 and 4 are shown on loading for systems 1 to
  // 3.
  Verkningsgrad = LossesBox(page, "Verkningsgrad", -1, "75");
  side->addWidget(hxLabel, 0, 0);
  side->addWidget(Verkningsgrad, 0, 1);
  LowLimitL[0] = LossesLabel(page, "LowLimitL", 0, "Lägsta tillåtna temp före värmeåtervinning");
  LowLimitL[1] = LossesLabel(page, "LowLimitL", 1, "[°C]");
  LowLimit = LossesBox(page, "LowLimit", -1, "0");
  LowLimit->setReadOnly(true);
  side->addWidget(LowLimitL[0], 1, 0);
  side->addWidget(LowLimit, 1, 1);
  side->addWidget(LowLimitL[1], 1, 2);
  LowLimitL[2] = LossesLabel(page, "LowLimitL", 2, "Förluster mot omgivning");
  side->addWidget(LowLimitL[2], 2, 0, 1, 3);
  AdvancedDefault = MakeButton(page, "AdvancedDefault", "Sätt standardvärden");
  AdvancedZero = MakeButton(page, "AdvancedZero", "Sätt värden för system utan förluster");
  PrintL = MakeButton(page, "PrintL", "Skriv ut");
  side->addWidget(AdvancedDefault, 3, 0, 1, 3);
  side->addWidget(AdvancedZero, 4, 0, 1, 3);
  auto* small = new QHBoxLayout;
  small->addWidget(PrintL);
  for (int i = 0; i < 2; ++i) {
    // The array runs over 0 and 1, while the controls carry the indexes 37 and 38.
    hlp[i] = MakeButton(page, "hlp", "?", 37 + i);
    small->addWidget(hlp[i]);
  }
  side->addLayout(small, 5, 0, 1, 3);
  const ResultOutputLinks& out = resultOutputLinks();
  // Both output functions have to be installed. The test is made once, while the tab is built, so
  // a link set later does not enable the button in an open window.
  if (!out.PreparePrinter || !out.PrintBlankett) {
    PrintL->setEnabled(false);
    PrintL->setToolTip(LossesQ(popt().Language().Strings(kMenuNotAvailableText)));
  }
  row->addLayout(side);

  SeFrame = NamedControl(new QGroupBox(QStringLiteral("Se temp"), page), "SeFrame");
  auto* se = new QGridLayout(SeFrame);
  Label14 = LossesLabel(SeFrame, "Label14", -1, "Utetemp");
  FtempT = LossesBox(SeFrame, "FtempT", -1, "0");
  st[0] = MakeButton(SeFrame, "st", "-", 0);
  st[1] = MakeButton(SeFrame, "st", "+", 1);
  // The shared parent SeFrame makes the two buttons exclude each other, so ShowTemperatures()
  // needs to look at DayS[1] only.
  DayS[0] = NamedControl(new QRadioButton(QStringLiteral("Dag"), SeFrame), "DayS", 0);
  DayS[1] = NamedControl(new QRadioButton(QStringLiteral("Natt"), SeFrame), "DayS", 1);
  DayS[0]->setChecked(true);
  se->addWidget(Label14, 0, 0);
  se->addWidget(FtempT, 0, 1);
  se->addWidget(st[0], 1, 0);
  se->addWidget(st[1], 1, 1);
  se->addWidget(DayS[0], 2, 0);
  se->addWidget(DayS[1], 2, 1);
  row->addWidget(SeFrame, 0, Qt::AlignTop);
  v->addLayout(row);
}

// Lays out the duct rows in four frames, one for each duct stretch. The arrays are indexed by the
// row number over the whole tab, not by the row within a frame.
void HVAC_Losses::BuildTransmissionTab(QWidget* page) {
  auto* v = new QVBoxLayout(page);
  HeatLossings = NamedControl(new QCheckBox(QStringLiteral("Transmission i lufttrumväggar"), page), "HeatLossings");
  v->addWidget(HeatLossings);
  auto* common = new QHBoxLayout;
  V1ut1 = LossesLabel(page, "V1ut1", -1, "Utetemperatur");
  V1u = LossesBox(page, "V1u", -1, "-20");
  V1ut2 = LossesLabel(page, "V1ut2", -1, "[°C]");
  V2ut = LossesLabel(page, "V2ut", -1, "Luftflöde");
  V2u = LossesBox(page, "V2u", -1, "1");
  SelSort = NamedControl(new QComboBox(page), "SelSort");
  for (QWidget* w : std::initializer_list<QWidget*>{V1ut1, V1u, V1ut2, V2ut, V2u, SelSort}) common->addWidget(w);
  common->addStretch();
  v->addLayout(common);

  const char* frames[4] = {"Tilluftskanal före värmeåtervinning", "Tilluftskanal efter värmeåtervinning",
                           "Tilluftskanal efter värme och kylbatteri", "Frånluftskanal före värmeåtervinning"};
  const char* ductTemps[4] = {"-20", "5", "16", "22"};
  // Each frame runs from its own entry up to the next one, which gives 2, 3, 4 and 3 rows. The
  // last entry, 12, is the end mark and has to agree with kDuctWallRows, as later loops
  // dereference every row up to that count.
  const int firstRow[5] = {0, 2, 5, 9, 12};
  auto* frameGrid = new QGridLayout;
  frameGrid->setVerticalSpacing(2);
  for (int f = 0; f < 4; ++f) {
    FR[f] = NamedControl(new QGroupBox(QString::fromUtf8(frames[f]), page), "FR", f);
    auto* g = new QGridLayout(FR[f]);
    g->setVerticalSpacing(2);
    g->setContentsMargins(6, 2, 6, 2);
    g->setColumnStretch(7, 1);
    // The mean duct temperature is stored under the frame's first row number, so V2 and V3 exist
    // only at 0, 2, 5 and 9. Loops over them elsewhere must use just these indexes.
    const int k = firstRow[f];
    V2[k] = LossesLabel(FR[f], "V2", k, "Medeltemperatur i kanal [°C]");
    V3[k] = LossesBox(FR[f], "V3", k, ductTemps[f]);
    g->addWidget(V2[k], 0, 0, 1, 2);
    g->addWidget(V3[k], 0, 2);
    for (int i = k; i < firstRow[f + 1]; ++i) {
      // Grid row 0 holds the mean temperature, so the frame that starts at row 5 puts row 5 in
      // grid row 1 and row 8 in grid row 4.
      const int r = i - k + 1;
      const char* caption = "Förluster till mark";
      switch (DuctRowSurrounding(i)) {
        case DuctSurrounding::FixedTemp: caption = "Förluster till fix temperatur"; break;
        case DuctSurrounding::Outdoor: caption = "Förluster till uteluft"; break;
        case DuctSurrounding::RoomAir: caption = "Förluster till rumsluft"; break;
        case DuctSurrounding::Ground: break;
      }
      Trans_If[i] = NamedControl(new QCheckBox(QString::fromUtf8(caption), FR[f]), "Trans_If", i);
      Trans_Tex[i] = LossesLabel(FR[f], "Trans_Tex", i, "Summa UA [W/°C]");
      Trans_Val[i] = LossesBox(FR[f], "Trans_Val", i, "0");
      Trans_Tex3[i] = LossesLabel(FR[f], "Trans_Tex3", i, "Temperaturhöjning [°C]");
      V1[i] = LossesLabel(FR[f], "V1", i, "0");
      V1[i]->setMinimumWidth(48);
      g->addWidget(Trans_If[i], r, 0);
      g->addWidget(Trans_Tex[i], r, 1);
      g->addWidget(Trans_Val[i], r, 2);
      g->addWidget(Trans_Tex3[i], r, 5);
      g->addWidget(V1[i], r, 6);
      // Only these rows have a temperature of their own. For the others Trans_Temp stays null,
      // which Connect(), Trans_If_Click() and Trans_Val_Change() test before using it. Columns 3
      // and 4 are then left empty, so the result keeps its column.
      if (qn7::IsThereTex2(i)) {
        Trans_Tex2[i] = LossesLabel(FR[f], "Trans_Tex2", i, "Temperatur [°C]");
        Trans_Temp[i] = LossesBox(FR[f], "Trans_Temp", i, "0");
        g->addWidget(Trans_Tex2[i], r, 3);
        g->addWidget(Trans_Temp[i], r, 4);
      }
    }
    frameGrid->addWidget(FR[f], f, 0);
  }
  v->addLayout(frameGrid);
  v->addStretch();
}

// Builds the same page for either fan. The controls are first held in locals and handed to the
// InFan_ or ExhaustFan_ members at the end, so a new control must be added to both branches there.
QWidget* HVAC_Losses::BuildFanTab(bool supply) {
  auto* page = new QWidget(SSTab1);
  auto* v = new QVBoxLayout(page);
  const char* prefix = supply ? "InFan_" : "ExhaustFan_";
  auto name = [prefix](const char* rest) { return std::string(prefix) + rest; };
  QLabel* head = LossesLabel(page, supply ? "Label4" : "Label3", -1, supply ? "Tilluftsfläkt" : "Frånluftsfläkt");
  QFont bold = head->font();
  bold.setBold(true);
  head->setFont(bold);
  v->addWidget(head);
  (supply ? Label4 : Label3) = head;

  // Makes one framed percent box and returns it. The 90 is only a start value, since Form_Load()
  // sets all four efficiencies.
  auto effFrame = [&](const char* caption, const char* boxName) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), page);
    auto* h = new QHBoxLayout(frame);
    QLineEdit* box = LossesBox(frame, name(boxName).c_str(), -1, "90");
    h->addWidget(box);
    h->addWidget(new QLabel(QStringLiteral("%"), frame));
    h->addStretch();
    v->addWidget(frame);
    return box;
  };
  QLineEdit* engEff = effFrame("Motorverkningsgrad", "EngEff");
  QLineEdit* fanEff = effFrame("Fläktverkningsgrad", "FanEff");

  auto* posFrame = new QGroupBox(QStringLiteral("Fläkten är monterad"), page);
  auto* ph = new QVBoxLayout(posFrame);
  // The position and motor buttons have separate frames as parents, so each set excludes only
  // within itself. One button in each set is checked from the start, which means FanInputs() finds
  // a choice in both.
  std::array<QRadioButton*, 2> pos{};
  const char* posCaptions[2] = {"före", "efter värmeväxlare"};
  for (int i = 0; i < 2; ++i) {
    pos[i] = NamedControl(new QRadioButton(QString::fromUtf8(posCaptions[i]), posFrame), name("position").c_str(), i);
    ph->addWidget(pos[i]);
  }
  pos[0]->setChecked(true);
  v->addWidget(posFrame);

  auto* motorFrame = new QGroupBox(QStringLiteral("Elmotor är monterad"), page);
  auto* mh = new QVBoxLayout(motorFrame);
  std::array<QRadioButton*, 3> motor{};
  const char* motorCaptions[3] = {"i kanal", "i uppvärmt utrymme", "i ouppvärmt utrymme"};
  for (int i = 0; i < 3; ++i) {
    motor[i] = NamedControl(new QRadioButton(QString::fromUtf8(motorCaptions[i]), motorFrame), name("EngHeat").c_str(), i);
    mh->addWidget(motor[i]);
  }
  motor[0]->setChecked(true);
  v->addWidget(motorFrame);
  v->addStretch();

  if (supply) {
    InFan_EngEff = engEff;
    InFan_FanEff = fanEff;
    InFan_position = pos;
    InFan_EngHeat = motor;
  } else {
    ExhaustFan_EngEff = engEff;
    ExhaustFan_FanEff = fanEff;
    ExhaustFan_position = pos;
    ExhaustFan_EngHeat = motor;
  }
  return page;
}

// Boxes are followed through textChanged, which also fires when code sets a new text. Radio
// buttons and check boxes are followed through clicked, which setChecked() does not emit, so code
// that changes them has to start the recomputation itself.
void HVAC_Losses::Connect() {
  connect(ok, &QPushButton::clicked, this, [this] { close(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  for (int i = 0; i < 9; ++i) {
    if (i == 6) continue;  // the remainder is the distribution's own output
    connect(Lees[i], &QLineEdit::textChanged, this, [this] {
      if (ready_) UpdateFanDetails();
    });
  }
  for (QLineEdit* box : {InFan_FanEff, ExhaustFan_FanEff})
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (ready_) UpdateFanDetails();
    });
  auto recompute = [this] {
    if (ready_) UpdateFanDetails();
  };
  for (QRadioButton* b : InFan_position) connect(b, &QRadioButton::clicked, this, recompute);
  for (QRadioButton* b : ExhaustFan_position) connect(b, &QRadioButton::clicked, this, recompute);
  for (QRadioButton* b : InFan_EngHeat) connect(b, &QRadioButton::clicked, this, recompute);
  for (QRadioButton* b : ExhaustFan_EngHeat) connect(b, &QRadioButton::clicked, this, recompute);

  // This handler does not ask for ready_, so each change of the box shows new temperatures at
  // once, whether typed or set by st_Click().
  connect(FtempT, &QLineEdit::textChanged, this, [this] { ShowTemperatures(); });
  for (int i = 0; i < 2; ++i) {
    connect(st[i], &QPushButton::clicked, this, [this, i] { st_Click(i); });
    connect(DayS[i], &QRadioButton::clicked, this, [this] { ShowTemperatures(); });
  }

  connect(HeatLossings, &QCheckBox::clicked, this, [this] { HeatLossings_Click(); });
  for (int i = 0; i < kDuctWallRows; ++i) {
    connect(Trans_If[i], &QCheckBox::clicked, this, [this, i] { Trans_If_Click(i); });
    // A row's own boxes recompute that row alone. The unit, the outdoor temperature, the airflow
    // and the duct temperatures are shared, so they go through ComputeTickedRows().
    connect(Trans_Val[i], &QLineEdit::textChanged, this, [this, i] { Trans_Val_Change(i); });
    if (Trans_Temp[i] != nullptr)
      connect(Trans_Temp[i], &QLineEdit::textChanged, this, [this, i] { Trans_Val_Change(i); });
  }
  connect(SelSort, &QComboBox::currentIndexChanged, this, [this] { ComputeTickedRows(); });
  for (QLineEdit* box : {V1u, V2u}) connect(box, &QLineEdit::textChanged, this, [this] { ComputeTickedRows(); });
  for (int k : {0, 2, 5, 9}) connect(V3[k], &QLineEdit::textChanged, this, [this] { ComputeTickedRows(); });
}

// Fills the window in a fixed order: the unit list and the duct tab, the values of the current
// user day, the controls that fit the system, and last the computed figures. The values must be in
// place first, because the final calls read them back from the controls.
void HVAC_Losses::Form_Load() {
  SelSort->clear();
  // The first item moves the index from -1 to 0 and so calls ComputeTickedRows(), which does
  // nothing while no row is ticked.
  for (Integer sort = 0; sort <= 11; ++sort) SelSort->addItem(LossesQ(AirFlowUnitLabel(sort)));
  SelSort->setCurrentIndex(0);
  // The box is unticked at this point, so the call disables the four frames, clears the rows and
  // sets the visibility of their fields.
  HeatLossings_Click();

  const Integer u = LossesUserDay();
  const VentilationLossesFields f = ReadVentilationLossesFields(ClimateWork(), u);
  InFan_EngEff->setText(LossesQ(CStr(f.supplyMotorEff)));
  InFan_FanEff->setText(LossesQ(CStr(f.supplyFanEff)));
  // The stored values serve directly as array indexes, so a position must be 0 or 1 and a motor
  // place 0 to 2.
  InFan_position[f.supplyPosition]->setChecked(true);
  InFan_EngHeat[f.supplyMotorPlace]->setChecked(true);
  ExhaustFan_EngEff->setText(LossesQ(CStr(f.exhaustMotorEff)));
  ExhaustFan_FanEff->setText(LossesQ(CStr(f.exhaustFanEff)));
  ExhaustFan_position[f.exhaustPosition]->setChecked(true);
  ExhaustFan_EngHeat[f.exhaustMotorPlace]->setChecked(true);
  // The SFP always starts at the design's 2.5, whatever the project holds.
  Lees[8]->setText(LossesQ(WithDecimalSign("2.5")));
  // Share 6 is left out because it is computed as the remainder.
  for (int i : {7, 0, 1, 2, 3, 4, 5}) Lees[i]->setText(LossesQ(CStr(f.share[i])));

  // Starts from the smallest set of controls and adds to it by system below. Boxes 3, 6 and 8 are
  // not in the list and therefore show for every system, and so does the rise at position 3, which
  // is shown again after the loop has hidden it.
  for (int i : {0, 1, 2, 4, 5, 7}) {
    Lees[i]->hide();
    if (i < 8) LeesL[i]->hide();
  }
  for (int i = 0; i < 6; ++i) DiffTemp[i]->hide();
  LowLimit->hide();
  LowLimitL[0]->hide();
  LowLimitL[1]->hide();
  Lees07Label->hide();
  hlp[1]->hide();
  DiffTemp[10]->hide();
  DiffTemp[11]->hide();
  DiffTemp[3]->show();
  // Systems 1 to 3 get the sensor line, the low limit and the shares. Without heat recovery,
  // positions 1 and 4 stay hidden.
  if (f.system >= 1 && f.system <= 3) {
    DiffTemp[11]->setText(LossesQ(popt().Language().Strings(kLossesSensorText) + " 16 °C"));
    DiffTemp[11]->show();
    Lees07Label->show();
    hlp[1]->show();
    LowLimit->setText(LossesQ(CStr(f.lowLimit)));
    const bool heatRecovery = LossesNumber(Verkningsgrad) > 0;
    for (int k = 0; k < 6; ++k) {
      const bool shown = heatRecovery || (k != 1 && k != 4);
      Lees[k]->setVisible(shown);
      LeesL[k]->setVisible(shown);
      DiffTemp[k]->setVisible(shown);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{LowLimitL[0], LowLimitL[1], LowLimit, Lees[7], LeesL[7],
                                                      DiffTemp[10]})
      w->show();
  } else if (f.system == 4) {
    // Overrides the position loaded above. setChecked() emits no clicked, but UpdateFanDetails()
    // below reads the button.
    ExhaustFan_position[0]->setChecked(true);
  }
  // The position buttons are hidden for every system but keep their state, which FanInputs() still
  // passes on.
  for (QRadioButton* b : InFan_position) b->hide();
  for (QRadioButton* b : ExhaustFan_position) b->hide();

  // The handlers were held back by ready_ during loading, so this single run brings in all the
  // loaded values.
  UpdateFanDetails();
  ShowTemperatures();
}

// Collects the inputs from the controls as they stand, except the system, which comes from the
// climate work set. Share 6 is not read, as it is a result. Only motor choice 0 counts as in the
// duct, so a heated and an unheated space give the same inputs here.
FanHeatInputs HVAC_Losses::FanInputs() const {
  FanHeatInputs in;
  in.system = ClimateWork().Bvt_Systemval[LossesUserDay()];
  in.supplyMotorEff = LossesNumber(InFan_EngEff);
  in.supplyFanEff = LossesNumber(InFan_FanEff);
  in.exhaustMotorEff = LossesNumber(ExhaustFan_EngEff);
  in.exhaustFanEff = LossesNumber(ExhaustFan_FanEff);
  in.supplyMotorInDuct = InFan_EngHeat[0]->isChecked();
  in.exhaustMotorInDuct = ExhaustFan_EngHeat[0]->isChecked();
  in.supplyFanAfterHx = InFan_position[1]->isChecked();
  in.exhaustFanAfterHx = ExhaustFan_position[1]->isChecked();
  for (int i : {0, 1, 2, 3, 4, 5, 7}) in.share[i] = LossesNumber(Lees[i]);
  in.SFP = LossesNumber(Lees[8]);
  return in;
}

// Recomputes the fan heat and brings the remainder, the labels and the drawing up to date
// together. The calculation itself is the function of the same name in qn7, so the qualifier is
// needed to keep this method from being meant.
void HVAC_Losses::UpdateFanDetails() {
  const FanHeatInputs in = FanInputs();
  const FanHeatDistribution d = qn7::UpdateFanDetails(in);
  // The old value is put back rather than true, because this also runs while the window is
  // loading, when ready_ must remain false.
  const bool wasReady = ready_;
  ready_ = false;
  Lees[6]->setText(LossesQ(Format(d.remainderShare, "0.0")));
  ready_ = wasReady;
  for (int i = 0; i < 6; ++i) DiffTemp[i]->setText(LossesQ(Format(d.positionRise[i], "0.00") + "°C"));
  DiffTemp[6]->setText(LossesQ(Format(d.supplyFanRise, "0.00") + "°C"));
  DiffTemp[7]->setText(LossesQ(Format(d.exhaustFanRise, "0.00") + "°C"));
  DiffTemp[8]->setText(LossesQ(Format(d.supplyMotorHeat, "0.00") + " kW/(m³/s)"));
  DiffTemp[9]->setText(LossesQ(Format(d.exhaustMotorHeat, "0.00") + " kW/(m³/s)"));
  DiffTemp[10]->setText(LossesQ(Format(d.supplyAirTemp, "0.00") + " °C"));
  // The new texts may be wider than the old ones, and no layout resizes the labels on the drawing.
  for (int i = 0; i <= 10; ++i) DiffTemp[i]->adjustSize();

  const FanSchematic s = LayOutFanSchematic(in, d, LossesNumber(Verkningsgrad) > 0);
  // System 4 shows the exhaust fan's rise but neither the supply fan's label nor either motor
  // label.
  const bool twoFans = in.system != 4;
  DiffTemp[6]->setVisible(twoFans);
  DiffTemp[7]->setVisible(true);
  // A visible motor pushes the fan's label 300 twips further from the duct: from 420 to 720 below
  // the supply line, and from 660 to 960 above the exhaust line. The motor's own label stands 720
  // twips to the right of the fan.
  PlaceOnSchematic(DiffTemp[6], s.supplyFanX, kSchematicSupplyY + 420 + (d.supplyMotorShown ? 300 : 0));
  PlaceOnSchematic(DiffTemp[7], s.exhaustFanX, kSchematicExhaustY - 660 - (d.exhaustMotorShown ? 300 : 0));
  DiffTemp[8]->setVisible(twoFans && d.supplyMotorShown);
  DiffTemp[9]->setVisible(twoFans && d.exhaustMotorShown);
  PlaceOnSchematic(DiffTemp[8], s.supplyFanX + 720, kSchematicSupplyY + 540);
  PlaceOnSchematic(DiffTemp[9], s.exhaustFanX + 720, kSchematicExhaustY - 780);
  // Draws into the canvas only, so update() has to follow for the new picture to reach the screen.
  DrawFanSchematic(Schematic->canvas(), s);
  Schematic->update();
}

// Fills the temperature labels and the fan power figures for the outdoor temperature in FtempT.
// The figures come from the run tables, so changed fan or duct inputs in this window do not alter
// them.
void HVAC_Losses::ShowTemperatures() {
  const double T = LossesNumber(FtempT);
  // "Natt" shows the night part of each table that has one.
  const Integer dayPart = DayS[1]->isChecked() ? 2 : 1;
  const LossesTemperatures v = ReadLossesTemperatures(runTables(), LossesUserDay(), dayPart, T);
  for (int i = 0; i < 14; ++i) {
    Intemp[i]->setText(LossesQ(Format(v.supply[i], "0.00")));
    Intemp[i]->adjustSize();
  }
  for (int i = 0; i < 7; ++i) {
    Uttemp[i]->setText(LossesQ(Format(v.exhaust[i], "0.00")));
    Uttemp[i]->adjustSize();
  }
  // Only the four values are written, since labels 4 to 7 hold the captions.
  for (int i = 0; i < 4; ++i) {
    ChTemp[i]->setText(LossesQ(FanPowerShareText(i, v.fanPower[i])));
    ChTemp[i]->adjustSize();
  }
}

void HVAC_Losses::st_Click(Integer index) {
  const double T = LossesNumber(FtempT) + (index == 0 ? -0.5 : 0.5);
  FtempT->setText(LossesQ(Format(T, "0.0")));
}

// Switching off also unticks every row, and switching on again does not bring the ticks back. The
// numbers typed in the rows are kept.
void HVAC_Losses::HeatLossings_Click() {
  const bool on = HeatLossings->isChecked();
  for (QGroupBox* frame : FR) frame->setEnabled(on);
  for (int i = 0; i < kDuctWallRows; ++i) {
    Trans_If[i]->setEnabled(on);
    if (!on) {
      Trans_If[i]->setChecked(false);
      // setChecked() does not emit clicked, so the row's handler is called directly. Without it
      // the fields of an unticked row would stay visible.
      Trans_If_Click(i);
    }
  }
}

// Works out the visibility of the whole tab from all ticks at once, because the captions, the duct
// temperatures and the common inputs are shared by several rows. The index matters only for the
// final recomputation.
void HVAC_Losses::Trans_If_Click(Integer index) {
  std::array<bool, kDuctWallRows> ticked{};
  for (int i = 0; i < kDuctWallRows; ++i) ticked[i] = Trans_If[i]->isChecked();
  const DuctWallView view = DuctWallVisibility(ticked);
  for (int i = 0; i < kDuctWallRows; ++i) {
    const DuctWallRowView& r = view.rows[i];
    Trans_Val[i]->setVisible(r.values);
    V1[i]->setVisible(r.values);
    if (Trans_Temp[i] != nullptr) {
      Trans_Temp[i]->setVisible(r.values);
      Trans_Tex2[i]->setVisible(r.values);
    }
    Trans_Tex3[i]->setVisible(r.riseCaption);
    Trans_Tex[i]->setVisible(r.uaCaption);
  }
  // stretchInputs is indexed by the first row of each frame, like V2 and V3.
  for (int k : {0, 2, 5, 9}) {
    V2[k]->setVisible(view.stretchInputs[k]);
    V3[k]->setVisible(view.stretchInputs[k]);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{V2ut, V2u, V1u, V1ut1, V1ut2, SelSort})
    w->setVisible(view.commonInputs);
  // A row shows its result for the inputs as they stand from the moment it is ticked.
  if (Trans_If[index]->isChecked()) Trans_Val_Change(index);
}

// Computes the temperature rise of one row and writes it to V1. The inputs are gathered anew for
// all rows on each call, so the result never rests on values from an earlier one.
void HVAC_Losses::Trans_Val_Change(Integer index) {
  DuctWallInputs in;
  in.outdoorTemp = LossesNumber(V1u);
  // An empty list has index -1, which is replaced by 0, the first unit.
  FillDuctWallProjectInputs(in, SelSort->currentIndex() < 0 ? 0 : SelSort->currentIndex(), LossesNumber(V2u));
  for (int k : {0, 2, 5, 9}) in.ductTemp[k] = LossesNumber(V3[k]);
  for (int i = 0; i < kDuctWallRows; ++i) {
    in.UA[i] = LossesNumber(Trans_Val[i]);
    if (Trans_Temp[i] != nullptr) in.fixedTemp[i] = LossesNumber(Trans_Temp[i]);
  }
  V1[index]->setText(LossesQ(Format(DuctWallRowRise(index, in), "0.00")));
}

// Unticked rows can be skipped without leaving an old result behind, because Trans_If_Click()
// computes a row when it is ticked.
void HVAC_Losses::ComputeTickedRows() {
  for (int i = 0; i < kDuctWallRows; ++i)
    if (Trans_If[i]->isChecked()) Trans_Val_Change(i);
}

// Lets the window be opened through hvacWindowLinks(), so the caller needs no knowledge of
// HVAC_Losses. It must run before the link is used.
void InstallVentilationLossesLinks() {
  hvacWindowLinks().ShowVentilationLosses = [] { HVAC_Losses::ShowModeless(); };
}

}  // namespace qn7::gui

#include "moc_hvac_losses.cpp"
