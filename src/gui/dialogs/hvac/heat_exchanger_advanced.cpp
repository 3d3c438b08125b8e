/*
 * Shows the advanced heat-recovery settings of one user day and recalculates the duct temperature
 * drops as the user types. ShowFor reuses the open window or creates one, picks the day and calls
 * Form_Load, which copies a HeatExchangerAdvancedEntries into the widgets. Entries does the
 * reverse, and both the live test in Recompute and the storing in ok_Click work from its result.
 * Three checkboxes each swap an input section with a panel in the same grid cell. While loading_
 * is set, change signals do not start a recalculation.
 */
#include "gui/dialogs/hvac/heat_exchanger_advanced.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>

#include "dialogs/hvac/heat_exchanger_advanced_rules.h"
#include "gui/app/main_window_ref.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

QString AdvText(const char* text) { return QString::fromUtf8(text); }

// Pass -1 as index for a box that stands alone, as V2u does; the others give their place in the
// array.
QLineEdit* AdvBox(QWidget* parent, const char* name, int index, const char* text = "0") {
  auto* box = NamedControl(new QLineEdit(AdvText(text), parent), name, index);
  box->setMaximumWidth(80);
  return box;
}

// Wraps the slots because Qt does not support exceptions passing through its event loop. The
// handler is called before this returns, so a temporary lambda lives long enough.
void AdvGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// A section and the panel that covers it share one place; one of them shows.
QWidget* HvacCoverPanel(QWidget* parent, const char* name) {
  // The panel starts empty. VariVerkFr is given a layout with its own efficiency box, while DesiFr
  // and HeatLoss stay blank and merely take the section's place.
  auto* panel = NamedControl(new QWidget(parent), name);
  panel->setProperty("Kind", "PictureBox");
  return panel;
}

// The design captions in English.
constexpr CaptionPair kAdvancedEnglish[] = {
    {"Verkningsgraden varierar med utetemperaturen", "The efficiency varies with the outdoor temperature"},
    {"Utetemp [°C]", "Outdoor temp. [°C]"},
    {"Verkningsgrad [%]", "Efficiency [%]"},
    {"Verkningsgrad värmeåtervinning", "Efficiency of heat recovery"},
    {"Minskning av verkningsgrad när temperatur på avluft vid lägre utetemp",
     "Lower efficiency when the exhaust air is cold at low outdoor temperatures"},
    {"Minskning av verkningsgrad när temperatur på avluft är lägre än",
     "Lower efficiency when the exhaust-air temperature is below"},
    {"Lägsta tillåtna avluftstemperatur", "Lowest allowed exhaust-air temperature"},
    {"Kör alltid värmeåtervinning fullt", "Always run the heat recovery at full"},
    {"Ingen värme efter värmeåtervinning", "No heat after the heat recovery"},
    {"Transmission i lufttrumväggar", "Transmission through duct walls"},
    {"Summa UA [W/°C]", "Sum of UA [W/°C]"},
    {"Temperatursänkning [°C]", "Temperature drop [°C]"},
    {"Transmissionsförluster till uteluft på tilluftskanal", "Transmission losses to outdoor air from the supply duct"},
    {"Transmissionsförluster till mark på tilluftskanal", "Transmission losses to the ground from the supply duct"},
    {"Transmissionsförluster till fixtemperatur på tilluftskanal",
     "Transmission losses to a fixed temperature from the supply duct"},
    {"Transmissionsförluster till uteluft på frånluftskanal", "Transmission losses to outdoor air from the exhaust duct"},
    {"Transmissionsförluster till mark på frånluftskanal", "Transmission losses to the ground from the exhaust duct"},
    {"Transmissionsförluster till fixtemperatur på frånluftskanal",
     "Transmission losses to a fixed temperature from the exhaust duct"},
    {"Temperatur [°C]", "Temperature [°C]"},
    {"Test vid nedanstående temperaturer", "Test at the temperatures below"},
    {"Luftflöde [l/s m²]", "Airflow [l/s m²]"},
    {"Temperatur i tilluftskanal [°C]", "Temperature in the supply duct [°C]"},
    {"Temperatur i mark [°C]", "Ground temperature [°C]"},
    {"Temperatur i frånluftskanal [°C]", "Temperature in the exhaust duct [°C]"},
    {"summa tilluft", "sum of supply air"},
    {"summa frånluft", "sum of exhaust air"},
};

}  // namespace

// Creates each widget with its design text, connects the signals last and loads no data. ShowFor
// follows up with Form_Load, so a window made directly shows only design values and both halves of
// the swapped sections.
HeatExchangerAdvanced::HeatExchangerAdvanced(QWidget* parent) : QDialog(parent) {
  setObjectName("HeatExchangerAdvanced");
  setWindowTitle(TextByLanguage("Avancerad värmeväxlare", "Advanced Heat exchanger"));
  // Closing destroys the window, so a pointer from ShowFor or Loaded must not be kept past that
  // point.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* top = new QVBoxLayout(this);

  // Variable efficiency.
  VariVerk = NamedControl(new QCheckBox(AdvText("Verkningsgraden varierar med utetemperaturen"), this), "VariVerk");
  top->addWidget(VariVerk);
  auto* variPlace = new QGridLayout;
  auto* variInputs = new QWidget(this);
  variInputs->setObjectName("VariVerkInputs");
  auto* vi = new QGridLayout(variInputs);
  vi->setContentsMargins(0, 0, 0, 0);
  vi->addWidget(MakeLabel(variInputs, "Label1", "Utetemp [°C]"), 0, 0);
  vi->addWidget(MakeLabel(variInputs, "Label2", "Verkningsgrad [%]"), 1, 0);
  for (int i = 0; i < 4; ++i) VGRAD[i] = AdvBox(variInputs, "VGRAD", i);
  // The array order differs from the screen order. Outdoor temperatures are VGRAD[2] and VGRAD[3],
  // and the efficiencies below them are VGRAD[0] and VGRAD[1], so the two points are (2, 0) and
  // (3, 1).
  vi->addWidget(VGRAD[2], 0, 1);
  vi->addWidget(VGRAD[3], 0, 2);
  vi->addWidget(VGRAD[0], 1, 1);
  vi->addWidget(VGRAD[1], 1, 2);
  VariVerkFr = HvacCoverPanel(this, "VariVerkFr");
  auto* vf = new QHBoxLayout(VariVerkFr);
  vf->setContentsMargins(0, 0, 0, 0);
  vf->addWidget(MakeLabel(VariVerkFr, "Label3", "Verkningsgrad värmeåtervinning"));
  // The single efficiency used when VariVerk is off. It lies on the cover panel, and ok_Click also
  // hands it to the constant-air-volume dialog.
  VGRAD[7] = AdvBox(VariVerkFr, "VGRAD", 7);
  vf->addWidget(VGRAD[7]);
  vf->addWidget(MakeLabel(VariVerkFr, "Label4", "[%]"));
  vf->addStretch(1);
  // Both widgets go into cell (0, 0) and would overlap if shown together; VariVerk_Click makes
  // exactly one of them visible.
  variPlace->addWidget(variInputs, 0, 0);
  variPlace->addWidget(VariVerkFr, 0, 0);
  top->addLayout(variPlace);

  // Reduction at cold exhaust air.
  Desi = NamedControl(new QCheckBox(AdvText("Minskning av verkningsgrad när temperatur på avluft vid lägre utetemp"), this),
                      "Desi");
  top->addWidget(Desi);
  auto* desiPlace = new QGridLayout;
  auto* desiInputs = new QWidget(this);
  desiInputs->setObjectName("DesiInputs");
  auto* di = new QHBoxLayout(desiInputs);
  di->setContentsMargins(0, 0, 0, 0);
  di->addWidget(MakeLabel(desiInputs, "Label5", "Minskning av verkningsgrad när temperatur på avluft är lägre än"));
  // VGRAD[4] is the exhaust-air temperature limit in °C and VGRAD[5] the reduction in per cent.
  VGRAD[4] = AdvBox(desiInputs, "VGRAD", 4);
  VGRAD[5] = AdvBox(desiInputs, "VGRAD", 5);
  di->addWidget(VGRAD[4]);
  di->addWidget(MakeLabel(desiInputs, "Label6", "[°C]"));
  di->addWidget(VGRAD[5]);
  di->addWidget(MakeLabel(desiInputs, "Label7", "[%]"));
  DesiFr = HvacCoverPanel(this, "DesiFr");
  desiPlace->addWidget(desiInputs, 0, 0);
  desiPlace->addWidget(DesiFr, 0, 0);
  top->addLayout(desiPlace);

  auto* limitRow = new QHBoxLayout;
  FiLimit = NamedControl(new QCheckBox(AdvText("Lägsta tillåtna avluftstemperatur"), this), "FiLimit");
  // The box stays open for typing whether or not FiLimit is ticked; Entries passes on both the
  // tick and the text.
  VGRAD[6] = AdvBox(this, "VGRAD", 6);
  limitRow->addWidget(FiLimit);
  limitRow->addWidget(VGRAD[6]);
  limitRow->addStretch(1);
  top->addLayout(limitRow);
  FullUse = NamedControl(new QCheckBox(AdvText("Kör alltid värmeåtervinning fullt"), this), "FullUse");
  NoHeat = NamedControl(new QCheckBox(AdvText("Ingen värme efter värmeåtervinning"), this), "NoHeat");
  // Hidden and placed in no layout, this box only carries a flag: Form_Load sets it and Entries
  // reads it back, so OK hands on the loaded value.
  FiVari = NamedControl(new QCheckBox(QStringLiteral("FiVari"), this), "FiVari");
  FiVari->hide();
  top->addWidget(FullUse);
  top->addWidget(NoHeat);

  // Duct-wall transmission and its test.
  HeatLossings = NamedControl(new QCheckBox(AdvText("Transmission i lufttrumväggar"), this), "HeatLossings");
  top->addWidget(HeatLossings);
  auto* lossPlace = new QGridLayout;
  auto* rows = new QWidget(this);
  rows->setObjectName("TransmissionRows");
  auto* rg = new QGridLayout(rows);
  rg->setContentsMargins(0, 0, 0, 0);
  rg->addWidget(MakeLabel(rows, "Label8", "Summa UA [W/°C]"), 0, 1);
  rg->addWidget(MakeLabel(rows, "Label9", "Temperatursänkning [°C]"), 0, 2);
  const char* rowCaptions[6] = {"Transmissionsförluster till uteluft på tilluftskanal",
                                "Transmissionsförluster till mark på tilluftskanal",
                                "Transmissionsförluster till fixtemperatur på tilluftskanal",
                                "Transmissionsförluster till uteluft på frånluftskanal",
                                "Transmissionsförluster till mark på frånluftskanal",
                                "Transmissionsförluster till fixtemperatur på frånluftskanal"};
  // Rows 0 to 2 belong to the supply duct and 3 to 5 to the exhaust duct, each in the order
  // outdoor air, ground, fixed temperature. Grid row 0 holds the headings, so entry i lies in row
  // i + 1.
  for (int i = 0; i < 6; ++i) {
    Trans_If[i] = NamedControl(new QCheckBox(AdvText(rowCaptions[i]), rows), "Trans_If", i);
    Trans_Val[i] = AdvBox(rows, "Trans_Val", i);
    V1[i] = MakeLabel(rows, "V1", "0");
    NameControl(V1[i], "V1", i);
    rg->addWidget(Trans_If[i], i + 1, 0);
    rg->addWidget(Trans_Val[i], i + 1, 1);
    rg->addWidget(V1[i], i + 1, 2);
    // Only the two fixed-temperature rows need a temperature of their own. The other Trans_Temp
    // entries stay null, so code that loops over the array must test for that.
    if (i == 2 || i == 5) {
      Trans_Temp[i] = AdvBox(rows, "Trans_Temp", i);
      rg->addWidget(MakeLabel(rows, i == 2 ? "Label10" : "Label11", "Temperatur [°C]"), i + 1, 3);
      rg->addWidget(Trans_Temp[i], i + 1, 4);
    }
  }
  rg->addWidget(MakeLabel(rows, "Label12", "Test vid nedanstående temperaturer"), 7, 0, 1, 3);
  const char* testCaptions[5] = {"Luftflöde [l/s m²]", "", "Temperatur i tilluftskanal [°C]", "Temperatur i mark [°C]",
                                 "Temperatur i frånluftskanal [°C]"};
  // Entry 0 is for V2u and entry i + 1 for V1u[i], in step with testCaptions. V1u[0] thus starts
  // at "-20" with a blank caption beside it, and V1u[3] starts at "24".
  const char* testDesign[5] = {"1", "-20", "18", "7", "24"};
  V2u = AdvBox(rows, "V2u", -1, testDesign[0]);
  rg->addWidget(MakeLabel(rows, "Label13", testCaptions[0]), 8, 0);
  rg->addWidget(V2u, 8, 1);
  // The four boxes fill grid rows 9 to 12, which leaves 13 and 14 for the sums below.
  for (int i = 0; i < 4; ++i) {
    V1u[i] = AdvBox(rows, "V1u", i, testDesign[i + 1]);
    static const char* labelNames[4] = {"Label14", "Label15", "Label16", "Label17"};
    rg->addWidget(MakeLabel(rows, labelNames[i], testCaptions[i + 1]), 9 + i, 0);
    rg->addWidget(V1u[i], 9 + i, 1);
  }
  rg->addWidget(MakeLabel(rows, "Label18", "summa tilluft"), 13, 0);
  rg->addWidget(MakeLabel(rows, "Label19", "summa frånluft"), 14, 0);
  // The sums go in column 2, under the temperature drops of the separate rows.
  for (int i = 0; i < 2; ++i) {
    V2[i] = MakeLabel(rows, "V2", "0");
    NameControl(V2[i], "V2", i);
    rg->addWidget(V2[i], 13 + i, 2);
  }
  HeatLoss = HvacCoverPanel(this, "HeatLoss");
  lossPlace->addWidget(rows, 0, 0);
  lossPlace->addWidget(HeatLoss, 0, 0);
  top->addLayout(lossPlace);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OK = MakeButton(this, "OK", ByLanguage("Ok", "OK"));
  CANCEL = MakeButton(this, "CANCEL", ByLanguage("Avbryt", "Cancel"));
  buttons->addWidget(OK);
  buttons->addWidget(CANCEL);
  top->addLayout(buttons);

  // clicked fires for the user's action but not for setChecked, so Form_Load has to bring the
  // sections in line itself.
  connect(VariVerk, &QCheckBox::clicked, this, [this] { AdvGuarded([this] { VariVerk_Click(); }); });
  connect(Desi, &QCheckBox::clicked, this, [this] { AdvGuarded([this] { Desi_Click(); }); });
  connect(HeatLossings, &QCheckBox::clicked, this, [this] { AdvGuarded([this] { HeatLossings_MouseUp(); }); });
  // The signals connected to this also fire when code changes a widget, hence the test of
  // loading_.
  const auto recompute = [this] {
    if (!loading_) AdvGuarded([this] { Recompute(); });
  };
  for (int i = 0; i < 6; ++i) {
    connect(Trans_Val[i], &QLineEdit::textChanged, this, recompute);
    connect(Trans_If[i], &QCheckBox::toggled, this, recompute);
    // Skips the four rows without a temperature box, where the pointer is null.
    if (Trans_Temp[i] != nullptr) connect(Trans_Temp[i], &QLineEdit::textChanged, this, recompute);
  }
  connect(V2u, &QLineEdit::textChanged, this, recompute);
  for (QLineEdit* box : V1u) connect(box, &QLineEdit::textChanged, this, recompute);
  connect(OK, &QPushButton::clicked, this, [this] { AdvGuarded([this] { ok_Click(); }); });
  connect(CANCEL, &QPushButton::clicked, this, &QWidget::close);
  // Comes after all widgets have been created, so that their Swedish captions are there to be
  // exchanged.
  ShowCaptionsInEnglish(this, kAdvancedEnglish);
  RegisterWindow(this);
}

HeatExchangerAdvanced::~HeatExchangerAdvanced() { WindowRegistry::Instance().Unregister(this); }

// Gives null when no such window is registered. The name is the object name set in the
// constructor, so the two strings must be changed together.
HeatExchangerAdvanced* HeatExchangerAdvanced::Loaded() {
  return qobject_cast<HeatExchangerAdvanced*>(WindowRegistry::Instance().Find(QStringLiteral("HeatExchangerAdvanced")));
}

// An open window is switched to the given day and filled again, so entries typed there but not
// confirmed with OK are replaced.
HeatExchangerAdvanced* HeatExchangerAdvanced::ShowFor(Integer ud) {
  HeatExchangerAdvanced* window = Loaded();
  if (window == nullptr) window = new HeatExchangerAdvanced(MainWindow());
  // Only 1 and 2 can be stored: 2 stays 2, and any other number, such as 0 or 5, becomes 1.
  window->userDay_ = ud == 2 ? 2 : 1;
  // The opener has just put its efficiency into the copies, so an open window loads again.
  window->Form_Load();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void HeatExchangerAdvanced::Form_Load() {
  const HeatExchangerAdvancedEntries e = LoadHeatExchangerAdvanced(userDay_);
  // Without this, nearly each setText and setChecked below would recalculate from a mix of old and
  // new values.
  loading_ = true;
  FiLimit->setChecked(e.fiLimit);
  FiVari->setChecked(e.fiVari);
  for (int i = 0; i < 8; ++i) VGRAD[i]->setText(QString::fromStdString(e.vgrad[i]));
  FullUse->setChecked(e.fullUse);
  NoHeat->setChecked(e.noHeat);
  VariVerk->setChecked(e.variVerk);
  Desi->setChecked(e.desi);
  V2u->setText(QString::fromStdString(e.testFlow));
  for (int i = 0; i < 4; ++i) V1u[i]->setText(QString::fromStdString(e.testTemp[i]));
  for (int i = 0; i < 6; ++i) {
    Trans_If[i]->setChecked(e.transIf[i]);
    Trans_Val[i]->setText(QString::fromStdString(e.transVal[i]));
  }
  // Written one by one, as 2 and 5 are the only entries of Trans_Temp that exist.
  Trans_Temp[2]->setText(QString::fromStdString(e.supplyFixedTemp));
  Trans_Temp[5]->setText(QString::fromStdString(e.exhaustFixedTemp));
  HeatLossings->setChecked(e.heatLossings);
  // setChecked sends no clicked signal, so HeatLossings_MouseUp does not run and the section is
  // swapped here instead.
  HeatLoss->setVisible(!HeatLossings->isChecked());
  HeatLoss->parentWidget()->findChild<QWidget*>("TransmissionRows")->setVisible(HeatLossings->isChecked());
  // Cleared before the single Recompute below, which then sees the complete set of loaded values.
  loading_ = false;
  Recompute();
  // These two come after the boxes are filled because they read them through Entries. With a
  // checkbox off, they may also replace the efficiencies just loaded.
  VariVerk_Click();
  Desi_Click();
}

// Takes the texts as typed, without checking or converting them, and includes boxes that are
// hidden at the moment.
HeatExchangerAdvancedEntries HeatExchangerAdvanced::Entries() const {
  HeatExchangerAdvancedEntries e;
  e.fiLimit = FiLimit->isChecked();
  e.fiVari = FiVari->isChecked();
  e.fullUse = FullUse->isChecked();
  e.variVerk = VariVerk->isChecked();
  e.desi = Desi->isChecked();
  e.noHeat = NoHeat->isChecked();
  e.heatLossings = HeatLossings->isChecked();
  for (int i = 0; i < 8; ++i) e.vgrad[i] = VGRAD[i]->text().toStdString();
  for (int i = 0; i < 6; ++i) {
    e.transIf[i] = Trans_If[i]->isChecked();
    e.transVal[i] = Trans_Val[i]->text().toStdString();
  }
  e.supplyFixedTemp = Trans_Temp[2]->text().toStdString();
  e.exhaustFixedTemp = Trans_Temp[5]->text().toStdString();
  e.testFlow = V2u->text().toStdString();
  for (int i = 0; i < 4; ++i) e.testTemp[i] = V1u[i]->text().toStdString();
  return e;
}

// With the checkbox off, CoverVariableEfficiency works on a copy of the entries and its first four
// efficiencies are written back to the boxes. Ticking the box again only shows the section; it
// does not bring back earlier texts.
void HeatExchangerAdvanced::VariVerk_Click() {
  QWidget* inputs = findChild<QWidget*>("VariVerkInputs");
  if (!VariVerk->isChecked()) {
    HeatExchangerAdvancedEntries e = Entries();
    CoverVariableEfficiency(e);
    for (int i = 0; i < 4; ++i) VGRAD[i]->setText(QString::fromStdString(e.vgrad[i]));
  }
  VariVerkFr->setVisible(!VariVerk->isChecked());
  inputs->setVisible(VariVerk->isChecked());
}

// Follows the same pattern as VariVerk_Click, but writes back only VGRAD[4] and VGRAD[5].
void HeatExchangerAdvanced::Desi_Click() {
  QWidget* inputs = findChild<QWidget*>("DesiInputs");
  if (!Desi->isChecked()) {
    HeatExchangerAdvancedEntries e = Entries();
    CoverReduction(e);
    VGRAD[4]->setText(QString::fromStdString(e.vgrad[4]));
    VGRAD[5]->setText(QString::fromStdString(e.vgrad[5]));
  }
  DesiFr->setVisible(!Desi->isChecked());
  inputs->setVisible(Desi->isChecked());
}

// Connected to clicked, so it also runs when the checkbox is switched from the keyboard. Form_Load
// repeats the same swap of the two widgets.
void HeatExchangerAdvanced::HeatLossings_MouseUp() {
  HeatLoss->setVisible(!HeatLossings->isChecked());
  findChild<QWidget*>("TransmissionRows")->setVisible(HeatLossings->isChecked());
  Recompute();
}

void HeatExchangerAdvanced::Recompute() {
  const HeatExchangerAdvancedEntries e = Entries();
  // Read anew on each call, so a changed building area counts from the next recalculation.
  const Single area = Bv().Bv_Totalyta;
  for (int i = 0; i < 6; ++i) {
    V1[i]->setText(QString::fromStdString(DuctRowDropText(e, i, area)));
    // The text is written for unticked rows as well and then hidden.
    V1[i]->setVisible(e.transIf[i]);
  }
  // The flag chooses the duct: false gives the supply sum beside "summa tilluft", true the exhaust
  // sum beside "summa frånluft".
  V2[0]->setText(QString::fromStdString(DuctDropSumText(e, false, area)));
  V2[1]->setText(QString::fromStdString(DuctDropSumText(e, true, area)));
}

// Storing comes first and closing last. If storing throws, AdvGuarded reports the error and the
// window stays open with its entries.
void HeatExchangerAdvanced::ok_Click() {
  StoreHeatExchangerAdvanced(Entries(), userDay_);
  // The link may not be installed, so it is tested before the call. It passes the efficiency on as
  // text.
  if (hvacWindowLinks().SetCavHeatRecoveryEfficiency)
    hvacWindowLinks().SetCavHeatRecoveryEfficiency(VGRAD[7]->text().toStdString());
  close();
}

// Lets other windows open this dialog through hvacWindowLinks() without knowing the class. It has
// to run before the link is first used.
void InstallHeatExchangerAdvancedLinks() {
  hvacWindowLinks().ShowHeatExchangerAdvanced = [](Integer userDay) { HeatExchangerAdvanced::ShowFor(userDay); };
}

}  // namespace qn7::gui

#include "moc_heat_exchanger_advanced.cpp"
