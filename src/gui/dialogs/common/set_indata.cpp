#include "gui/dialogs/common/set_indata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>

#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/option_form_logic.h"
#include "dialogs/building/window_figures.h"
#include "dialogs/common/set_indata_logic.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/loads/user.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "platform/form_access.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7::gui {

namespace {

constexpr int kSetIndataNotAvailableText = 9780;
constexpr int kSetIndataTabs = 7;
// Tabs whose work the window does not offer yet.
constexpr int kSetIndataClosedTabs[] = {5, 6};

QString SiQ(const std::string& s) { return QString::fromStdString(s); }
std::string SiS(const QString& s) { return s.toStdString(); }
double SiNumber(const QString& s) { return NumValue(std::string_view(s.toStdString())).ToDouble(); }

QLabel* SiLabel(QWidget* parent, const char* name, int index, const char* caption, double x, double y, double w,
                double h = 255, int text = 0) {
  auto* label = NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, text);
  PlaceTwips(label, x, y, w, h);
  return label;
}

QLineEdit* SiBox(QWidget* parent, const char* name, int index, const char* text, double x, double y, double w) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  box->setAlignment(Qt::AlignRight);
  PlaceTwips(box, x, y, w, 285);
  return box;
}

}  // namespace

SetIndata::SetIndata(QWidget* parent) : QDialog(parent) {
  setObjectName(kSetIndataName);
  setWindowTitle(QString::fromUtf8("Hjälp till indata"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // A fixed border and no control box: the close button is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  PlaceTwips(this, 0, 0, 10200, 7800);
  setFixedSize(QDialog::size());
  TabMenu = NamedControl(new QTabWidget(this), "TabMenu");
  PlaceTwips(TabMenu, 60, 60, 10080, 7020);
  const char* const captions[kSetIndataTabs] = {"Personvärme", "Varmvatten", "Innetemperatur", "Köldbryggor",
                                                "Fönster", "Persons värmeavgivning ", "Värme genom varmvattenrör"};
  std::array<QWidget*, kSetIndataTabs> tab{};
  for (int t = 0; t < kSetIndataTabs; ++t) {
    tab[t] = NamedControl(new QFrame(), "TabPage", t);
    TabMenu->addTab(tab[t], QString::fromUtf8(captions[t]));
  }
  for (int t : kSetIndataClosedTabs) {
    TabMenu->setTabEnabled(t, false);
    TabMenu->setTabToolTip(t, SiQ(popt().Language().Strings(kSetIndataNotAvailableText)));
  }

  // Person heat from flats.
  QWidget* p0 = tab[0];
  SiLabel(p0, "Label1", 0, "Mata in antal lägenheter som byggnaden innehåller", 120, 120, 6000);
  SiLabel(p0, "AntalPersonerDescriptHead", -1, "Lägenhetsstorlek", 120, 480, 2800);
  SiLabel(p0, "Antal", -1, "Antal", 3000, 480, 900);
  SiLabel(p0, "AntalPersonerHead", -1, "Antal personer", 4020, 480, 1500);
  for (int i = 0; i < kFlatSizes; ++i) {
    const double y = 780 + 300 * i;
    AntalPersonerDescript[i] = SiLabel(p0, "AntalPersonerDescript", i, FlatSizeName(i), 120, y, 2800);
    AntalLägenheter[i] = SiBox(p0, "AntalLägenheter", i, "0", 3000, y - 15, 900);
    AntalPersoner[i] = SiLabel(p0, "AntalPersoner", i, "0.00", 4020, y, 1000);
    AntalPersoner[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(AntalLägenheter[i], &QLineEdit::textChanged, this, [this, i] { RunReported([this, i] { AntalLägenheter_Change(i); }); });
  }
  SiLabel(p0, "NormNamn", -1, "Hämta data från", 5400, 480, 4400);
  Källa_BoendestatestikSelect = NamedControl(new QComboBox(p0), "Källa_BoendestatestikSelect");
  PlaceTwips(Källa_BoendestatestikSelect, 5400, 750, 4500, 315);
  SiLabel(p0, "Label2", -1, "Välj referensmaterial", 5400, 1200, 4400);
  SelectNorm = NamedControl(new QComboBox(p0), "SelectNorm");
  PlaceTwips(SelectNorm, 5400, 1470, 4500, 315);
  SiLabel(p0, "Label6", -1, "Intern värmegenerering från Personvärme ", 120, 3000, 6000);
  const char* const totals[5] = {"Totalt antal personer", "Genomsnittlig närvarotid per dygn [timmar]",
                                 "Medelvärmeavgivning per person [W]", "Personvärme för hus [W]",
                                 "Fördelning av närvaro  [%]"};
  for (int k = 0; k < 5; ++k) TotAntalPerson_label[k] = SiLabel(p0, "TotAntalPerson_label", k, totals[k], 120, 3300 + 300 * k, 3800);
  const char* const figures[4] = {"0.00", "14", "80", "0"};
  for (int k = 7; k <= 10; ++k) {
    AntalPersoner[k] = SiLabel(p0, "AntalPersoner", k, figures[k - 7], 4020, 3300 + 300 * (k - 7), 1000);
    AntalPersoner[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  AntalPersoner[13] = SiLabel(p0, "AntalPersoner", 13, "Dagtid", 4020, 4500, 1000);
  AntalPersoner[14] = SiLabel(p0, "AntalPersoner", 14, "Nattid", 5160, 4500, 1000);
  PersonDygnsFördelning[0] = SiBox(p0, "PersonDygnsFördelning", 0, "50", 4020, 4785, 1000);
  PersonDygnsFördelning[1] = SiBox(p0, "PersonDygnsFördelning", 1, "50", 5160, 4785, 1000);
  AntalPersoner[11] = SiLabel(p0, "AntalPersoner", 11, "0.00", 4020, 5130, 1000);
  AntalPersoner[12] = SiLabel(p0, "AntalPersoner", 12, "0.00", 5160, 5130, 1000);
  SiLabel(p0, "Sort", 20, "[W/m²]", 6300, 5130, 1000);
  TotAntalPerson_label[5] = SiLabel(p0, "TotAntalPerson_label", 5, "", 120, 5460, 9600);
  PersonAntal = NamedControl(new QCheckBox(QString::fromUtf8("Använd indata antal personer per zon"), p0), "PersonAntal");
  PlaceTwips(PersonAntal, 120, 5820, 5000, 285);
  Set_PersonHeat_1 = MakeButton(p0, "Set_PersonHeat_1", "Lägg in i byggnaden");
  PlaceTwips(Set_PersonHeat_1, 5400, 5760, 2400, 420);
  for (int k = 0; k < 2; ++k) {
    PersonDygnsFördelning[k]->installEventFilter(this);
    connect(PersonDygnsFördelning[k], &QLineEdit::textChanged, this,
            [this, k] { RunReported([this, k] { PersonDygnsFördelning_Change(k); }); });
  }
  connect(Källa_BoendestatestikSelect, &QComboBox::currentIndexChanged, this,
          [this] { RunReported([this] { Källa_BoendestatestikSelect_Click(); }); });
  connect(Set_PersonHeat_1, &QPushButton::clicked, this, [this] { RunReported([this] { Set_PersonHeat_1_Click(); }); });
  connect(SelectNorm, &QComboBox::currentIndexChanged, this, [this] { RunReported([this] { SelectNorm_Click(); }); });

  // Standard user data.
  SiLabel(tab[2], "Description", -1, "Värden", 120, 120, 3000);
  for (int r = 0; r < kNormRows; ++r) {
    QWidget* page = r == 0 ? tab[2] : tab[1];
    const double y = r == 0 ? 480 : 480 + 360 * (r - 1);
    DataSelect[r] = NamedControl(new QCheckBox(QStringLiteral("DataSelect"), page), "DataSelect", r);
    PlaceTwips(DataSelect[r], 120, y, 5400, 285);
    Data[r] = SiLabel(page, "Data", r, "Data", 5640, y, 900);
    Data[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Sort[r] = SiLabel(page, "Sort", r, "Sort", 6660, y, 1800);
  }
  Set_IndoorTemp = MakeButton(tab[2], "Set_IndoorTemp", "Lägg in i byggnaden");
  PlaceTwips(Set_IndoorTemp, 120, 1080, 2400, 420);
  Set_HotWater = MakeButton(tab[1], "Set_HotWater", "Lägg in i byggnaden");
  PlaceTwips(Set_HotWater, 120, 1680, 2400, 420);
  connect(Set_IndoorTemp, &QPushButton::clicked, this, [this] { RunReported([this] { Set_IndoorTemp_Click(); }); });
  connect(Set_HotWater, &QPushButton::clicked, this, [this] { RunReported([this] { Set_HotWater_Click(); }); });

  // Thermal bridges: a picture and three empty descriptions.
  auto* image = NamedControl(new QFrame(tab[3]), "Image2");
  image->setFrameStyle(QFrame::Box | QFrame::Plain);
  PlaceTwips(image, 120, 120, 4800, 3600);
  for (int k = 0; k < 3; ++k) SiLabel(tab[3], "Description2", k, "-", 5100, 120 + 360 * k, 4800);

  // Window U-value and solar factor.
  QWidget* p4 = tab[4];
  auto* info = SiLabel(p4, "reftext", 0,
                       "Nedan ges exempel på värmegenomgångskoefficienter, U-värden, och solfaktorer för ett antal olika "
                       "fönstertyper.",
                       120, 120, 9700, 480);
  info->setWordWrap(true);
  SiLabel(p4, "Tabellbesk", 0, "Fönster Typ", 120, 660, 4200, 255, 3390);
  SiLabel(p4, "Tabellbesk", 1, "Uvärde", 4440, 660, 1300, 255, 3391);
  SiLabel(p4, "Tabellbesk", 2, "Sol Faktor", 5860, 660, 1300, 255, 3392);
  SiLabel(p4, "Label3", 0, "W/(m²·K)", 4440, 900, 1300);
  const double listLeft[3] = {120, 4440, 5860};
  const double listWidth[3] = {4200, 1300, 1300};
  for (int k = 0; k < 3; ++k) {
    List[k] = NamedControl(new QListWidget(p4), "List", k);
    List[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceTwips(List[k], listLeft[k], 1170, listWidth[k], 2040);
    connect(List[k], &QListWidget::itemClicked, this, [this, k] { RunReported([this, k] { List_Click(k); }); });
  }
  Scroll = NamedControl(new QScrollBar(Qt::Vertical, p4), "Scroll", 0);
  PlaceTwips(Scroll, 7160, 1170, 255, 2040);
  connect(Scroll, &QScrollBar::valueChanged, this, [this](int v) { RunReported([this, v] { Scroll_Change(v); }); });
  SiLabel(p4, "Label7", -1, "Påverkan av försmutsning", 120, 3360, 2600);
  Combo1 = NamedControl(new QComboBox(p4), "Combo1");
  PlaceTwips(Combo1, 2760, 3330, 4400, 315);
  for (const DirtClass& dirt : DirtClasses()) Combo1->addItem(QString::fromUtf8(dirt.name));
  Text1 = SiBox(p4, "Text1", -1, "-", 7300, 3345, 700);
  SiLabel(p4, "Label8", -1, "%", 8060, 3360, 300);
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { RunReported([this] { Combo1_Click(); }); });
  const char* const targets[kWindowTargetRows] = {"Söder fasad", "Öster fasad", "Väster fasad", "Norr fasad", "Tak"};
  for (int i = 0; i < kWindowTargetRows; ++i) {
    const double y = 3840 + 480 * i;
    SiLabel(p4, "Set_Window_Label", i, targets[i], 120, y + 60, 2000);
    Set_Window_U[i] = MakeButton(p4, "Set_Window_U", "Sätt UVärde", i);
    PlaceTwips(Set_Window_U[i], 2280, y, 2000, 400);
    Set_Window_S[i] = MakeButton(p4, "Set_Window_S", "Sätt Solfaktor", i);
    PlaceTwips(Set_Window_S[i], 4440, y, 2000, 400);
    connect(Set_Window_U[i], &QPushButton::clicked, this, [this, i] { RunReported([this, i] { Set_Window_U_Click(i); }); });
    connect(Set_Window_S[i], &QPushButton::clicked, this, [this, i] { RunReported([this, i] { Set_Window_S_Click(i); }); });
  }

  Cancel = MakeButton(this, "Cancel", "Stäng fönstret");
  PlaceTwips(Cancel, 7800, 7200, 2280, 420);
  connect(Cancel, &QPushButton::clicked, this, [this] { RunReported([this] { done(QDialog::Rejected); }); });
  RegisterWindow(this);
  Form_Load();
}

SetIndata::~SetIndata() {
  for (QLineEdit* box : findChildren<QLineEdit*>()) disconnect(box, nullptr, this, nullptr);
  if (locked_) UnlockMainWindow();
}

SetIndata* SetIndata::Loaded() { return OpenWindow<SetIndata>(kSetIndataName); }

SetIndata* SetIndata::ShowModeless() {
  SetIndata* w = Loaded();
  if (w == nullptr) w = new SetIndata(MainWindow());
  ShowInFront(w);
  return w;
}

void SetIndata::Form_Load() {
  editDone_ = false;
  TranslateForm(this, "en");
  Combo1->setCurrentIndex(0);
  Combo1_Click();
  const PerListScroll scroll = SetIndataScrollOf(SetIndataWindowRowCount());
  Scroll->setVisible(scroll.visible);
  Scroll->setRange(0, scroll.max);
  Scroll->setValue(0);
  Scroll_Change(0);
  for (int s = 0; s < kFlatSources; ++s) Källa_BoendestatestikSelect->addItem(QString::fromUtf8(FlatSourceName(s)));
  SelectNorm->addItem(QString::fromUtf8(NormSourceName()));
  const SetIndataRemembered remembered = SetIndataLoadRemembered();
  SelectNorm->setCurrentIndex(remembered.norm >= 0 && remembered.norm < SelectNorm->count() ? remembered.norm : -1);
  SelectNorm_Click();
  Källa_BoendestatestikSelect->setCurrentIndex(remembered.source >= 0 && remembered.source < kFlatSources ? remembered.source : 3);
  Källa_BoendestatestikSelect_Click();
  PersonAntal->setChecked(Lv().Lv_PersonAntal == 1);
  for (int i = 0; i < kFlatSizes; ++i) AntalLägenheter[i]->setText(SiQ(CStr(remembered.flats[static_cast<std::size_t>(i)])));
  PersonDygnsFördelning[0]->setText(SiQ(CStr(remembered.dayShare)));
  PersonDygnsFördelning[1]->setText(SiQ(CStr(static_cast<Single>(100.0f - remembered.dayShare))));
}

void SetIndata::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunReported([this] {
    SetActiveForm(this);
    if (!locked_) {
      LockMainWindow();
      locked_ = true;
    }
  });
}

bool SetIndata::eventFilter(QObject* watched, QEvent* event) {
  for (int k = 0; k < 2; ++k) {
    if (watched != PersonDygnsFördelning[k]) continue;
    if (event->type() == QEvent::FocusIn) focus_ = QStringLiteral("PersonDygnsFördelning%1").arg(k);
    if (event->type() == QEvent::FocusOut) focus_.clear();
  }
  return QDialog::eventFilter(watched, event);
}

void SetIndata::Källa_BoendestatestikSelect_Click() {
  source_ = Källa_BoendestatestikSelect->currentIndex();
  for (int i = 0; i < kFlatSizes; ++i) AntalLägenheter_Change(i);
}

void SetIndata::AntalLägenheter_Change(int size) {
  AntalPersoner[size]->setText(SiQ(FlatPersonsText(source_, size, SiNumber(AntalLägenheter[size]->text()))));
  Calc1();
}

void SetIndata::PersonDygnsFördelning_Change(int k) {
  // Only the box the user is in mirrors into the other; the program's own fills do not.
  if (focus_ == QStringLiteral("PersonDygnsFördelning%1").arg(k)) {
    const double changed = SiNumber(PersonDygnsFördelning[k]->text());
    PersonDygnsFördelning[1 - k]->setText(SiQ(CStr(100.0 - changed)));
  }
  Calc1();
}

void SetIndata::Calc1() {
  std::array<std::string, kFlatSizes> persons;
  for (int i = 0; i < kFlatSizes; ++i) persons[static_cast<std::size_t>(i)] = SiS(AntalPersoner[i]->text());
  const FlatPersonHeat heat = FlatPersonHeatOf(persons, SiNumber(PersonDygnsFördelning[0]->text()),
                                               SiNumber(PersonDygnsFördelning[1]->text()), Bv().Bv_Totalyta);
  AntalPersoner[7]->setText(SiQ(heat.total));
  AntalPersoner[10]->setText(SiQ(heat.houseHeat));
  AntalPersoner[11]->setText(SiQ(heat.dayPerM2));
  AntalPersoner[12]->setText(SiQ(heat.nightPerM2));
  TotAntalPerson_label[5]->setText(heat.askForFlats ? QString::fromUtf8("Ange ovan i tabellen hur många av resp. lägenheter huset innehåller")
                                                    : QString());
}

void SetIndata::Set_PersonHeat_1_Click() {
  const auto ranged = [](QLineEdit* box, OptionField field, const QString& name) {
    const std::string boxName = SiS(name);
    return RangedBox(box, [field, boxName](std::string_view text) { return CheckOptionText(field, text, boxName); });
  };
  std::vector<RangedBox> boxes;
  for (int i = 0; i < kFlatSizes; ++i) boxes.push_back(ranged(AntalLägenheter[i], OptionField::FlatCount, AntalPersonerDescript[i]->text()));
  for (int k = 0; k < 2; ++k)
    boxes.push_back(ranged(PersonDygnsFördelning[k], OptionField::SharePercent,
                           TotAntalPerson_label[4]->text() + " " + AntalPersoner[13 + k]->text()));
  const auto reveal = [this](QLineEdit*) { TabMenu->setCurrentIndex(0); };
  if (!BoxesInRange(this, boxes, reveal)) return;
  editDone_ = true;
  FlatPersonLoad load;
  load.personsPerZone = PersonAntal->isChecked();
  load.totalPersons = SiNumber(AntalPersoner[7]->text());
  load.presenceHours = SiNumber(AntalPersoner[8]->text());
  load.heatPerPerson = SiNumber(AntalPersoner[9]->text());
  load.daySharePct = SiNumber(PersonDygnsFördelning[0]->text());
  load.nightSharePct = SiNumber(PersonDygnsFördelning[1]->text());
  load.dayPerM2 = SiNumber(AntalPersoner[11]->text());
  load.nightPerM2 = SiNumber(AntalPersoner[12]->text());
  User* user = User::Loaded();
  if (user == nullptr || !user->isVisible()) {
    ApplyFlatPersonLoad(load);
    return;
  }
  // The open internal-loads window gets the values in its boxes and stores them when confirmed;
  // writing the project under it would be undone by its OK.
  UserDialog& core = user->Core();
  FormAccess& form = core.Form();
  for (int slot : {2, 3})
    if (form.Visible(ControlId("Shedule", slot))) core.DelSh_DoClick(slot, true);
  std::array<std::string, 4> persons;
  if (load.personsPerZone) {
    form.SetValue(ControlId("vbel", 4), 1);
    form.SetText("LPersonVärmeVal", SiS(AntalPersoner[9]->text()));
    const double x = FlatPersonsPerSharePercent(load);
    const std::string day = Format(load.daySharePct * x, ".000");
    const std::string night = Format(load.nightSharePct * x, ".000");
    persons = {day, night, day, night};
  } else {
    form.SetValue(ControlId("vbel", 4), 0);
    const std::string day = SiS(AntalPersoner[11]->text());
    const std::string night = SiS(AntalPersoner[12]->text());
    persons = {day, night, day, night};
  }
  for (int k = 0; k < 4; ++k) form.SetText(ControlId("pvarde", k), persons[static_cast<std::size_t>(k)]);
}

void SetIndata::ShowNormRows(int n) {
  for (int r = 0; r < kNormRows; ++r) {
    DataSelect[r]->setVisible(r < n);
    Data[r]->setVisible(r < n);
    Sort[r]->setVisible(r < n);
  }
}

void SetIndata::SelectNorm_Click() {
  if (SelectNorm->currentIndex() != 0) {
    ShowNormRows(0);
    return;
  }
  for (int r = 0; r < kNormRows; ++r) {
    const NormRow& row = NormRows()[static_cast<std::size_t>(r)];
    DataSelect[r]->setText(QString::fromUtf8(row.caption));
    Data[r]->setText(QString::fromUtf8(row.value));
    Sort[r]->setText(QString::fromUtf8(row.unit));
  }
  ShowNormRows(kNormRows);
}

void SetIndata::Set_IndoorTemp_Click() {
  editDone_ = true;
  ApplyNormIndoorTemperature(DataSelect[0]->isVisible() && DataSelect[0]->isChecked());
}

void SetIndata::Set_HotWater_Click() {
  editDone_ = true;
  ApplyNormHotWater(DataSelect[1]->isChecked() && !DataSelect[1]->isHidden(), DataSelect[2]->isChecked() && !DataSelect[2]->isHidden());
}

void SetIndata::done(int result) {
  if (closed_) {
    QDialog::done(result);
    return;
  }
  closed_ = true;
  if (editDone_) {
    MarkProjectChanged();
    appState().CurrentOperation = "Setindata 1";
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  if (locked_) UnlockMainWindow();
  locked_ = false;
  // The choices come back at the next opening; a box that holds no sound value keeps the project's.
  SetIndataRemembered remembered;
  remembered.norm = SelectNorm->currentIndex();
  remembered.source = Källa_BoendestatestikSelect->currentIndex();
  for (int i = 0; i < kFlatSizes; ++i) remembered.flats[static_cast<std::size_t>(i)] = static_cast<float>(SiNumber(AntalLägenheter[i]->text()));
  remembered.dayShare = static_cast<float>(SiNumber(PersonDygnsFördelning[0]->text()));
  SetIndataStoreRemembered(remembered);
  QDialog::done(result);
}

void SetIndata::Scroll_Change(int first) {
  for (QListWidget* list : List) list->clear();
  for (const SetIndataWindowRow& row : SetIndataWindowRows(first)) {
    List[0]->addItem(SiQ(row.TypeName));
    List[1]->addItem(SiQ(row.UValueText));
    List[2]->addItem(SiQ(row.SolarFactorText));
  }
}

void SetIndata::List_Click(int index) {
  const int row = List[static_cast<std::size_t>(index)]->currentRow();
  for (QListWidget* list : List) list->setCurrentRow(row);
}

void SetIndata::Combo1_Click() {
  const int k = Combo1->currentIndex();
  if (k >= 0 && k < kDirtClasses) Text1->setText(QString::number(DirtClasses()[static_cast<std::size_t>(k)].lossPercent));
}

void SetIndata::Set_Window_U_Click(int row) {
  QListWidgetItem* chosen = List[1]->currentItem();
  if (chosen == nullptr || !chosen->isSelected()) {
    MsgBox("Inget fönster är valt", vbOKOnly);
    return;
  }
  editDone_ = true;
  StoreSetIndataWindowValue(row, true, WindowListValue(SiS(chosen->text())));
}

void SetIndata::Set_Window_S_Click(int row) {
  editDone_ = true;
  QListWidgetItem* chosen = List[2]->currentItem();
  if (chosen == nullptr || !chosen->isSelected()) {
    MsgBox("Inget fönster är valt", vbOKOnly);
    return;
  }
  const std::string name = SiS(Combo1->currentText());
  const RangedBox loss(Text1, [name](std::string_view text) { return CheckOptionText(OptionField::SharePercent, text, name); });
  if (!BoxesInRange(this, {loss}, [this](QLineEdit*) { TabMenu->setCurrentIndex(4); })) return;
  StoreSetIndataWindowValue(row, false, DirtySolarFactor(WindowListValue(SiS(chosen->text())), SiNumber(Text1->text())));
}

void InstallSetIndataOpener() {
  RegisterMenuCommand("MNUTypeIndata", [] { SetIndata::ShowModeless(); });
}

}  // namespace qn7::gui
