/*
 * Builds and runs a modeless help window with seven tabs that work out input figures (body heat,
 * hot water, indoor temperature, window values, circulation pipes) and put chosen ones into the
 * project. The constructor creates and connects the controls and ends with Form_Load, which fills
 * them; from then on each signal recalculates through its handler. Body-heat results go straight
 * into the project, or into the boxes of the internal-loads window when that one is visible. The
 * Set_ handlers raise editDone_, and done() reads it to decide whether the whole calculation runs
 * at closing. The pipe collection is a static object, so it outlives the window.
 */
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

#include <algorithm>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/option_form_logic.h"
#include "dialogs/building/window_figures.h"
#include "dialogs/common/person_heat.h"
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
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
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

// Sizes both the caption list and the page array. The page order is fixed by later code:
// setCurrentIndex(0), (4), (5) and (6) bring a tab to the front by number when its boxes are
// range-checked.
constexpr int kSetIndataTabs = 7;

// The window's captions and their English; the tables' rows and names bring their own.
constexpr CaptionPair kSetIndataEnglish[] = {
    {"Hjälp till indata", "Input help"},
    {"Personvärme", "Body heat"},
    {"Varmvatten", "Hot water"},
    {"Innetemperatur", "Indoor temperature"},
    {"Köldbryggor", "Thermal bridges"},
    {"Fönster", "Windows"},
    {"Persons värmeavgivning ", "Heat from people"},
    {"Värme genom varmvattenrör", "Heat from hot-water pipes"},
    {"Mata in antal lägenheter som byggnaden innehåller", "Enter the number of flats the building holds"},
    {"Lägenhetsstorlek", "Flat size"},
    {"Antal", "Number"},
    {"Antal personer", "Persons"},
    {"Hämta data från", "Take the data from"},
    {"Välj referensmaterial", "Choose the reference material"},
    {"Intern värmegenerering från Personvärme ", "Internal heat gain from body heat"},
    {"Totalt antal personer", "Total number of persons"},
    {"Genomsnittlig närvarotid per dygn [timmar]", "Mean time present per day [hours]"},
    {"Medelvärmeavgivning per person [W]", "Mean heat emission per person [W]"},
    {"Personvärme för hus [W]", "Body heat for the house [W]"},
    {"Fördelning av närvaro  [%]", "Distribution of presence [%]"},
    {"Dagtid", "Daytime"},
    {"Nattid", "Night-time"},
    {"Ange ovan i tabellen hur många av resp. lägenheter huset innehåller",
     "Enter in the table above how many flats of each size the house holds"},
    {"Använd indata antal personer per zon", "Use the number of persons per zone of the input"},
    {"Lägg in i byggnaden", "Put into the building"},
    {"Stäng fönstret", "Close the window"},
    {"Värden", "Values"},
    {"[% besparing]", "[% saving]"},
    {"Nedan ges exempel på värmegenomgångskoefficienter, U-värden, och solfaktorer för ett antal olika "
     "fönstertyper.",
     "Below are examples of thermal transmittances, U-values, and solar factors for a number of window types."},
    {"Påverkan av försmutsning", "Effect of dirt"},
    {"Söder fasad", "South facade"},
    {"Öster fasad", "East facade"},
    {"Väster fasad", "West facade"},
    {"Norr fasad", "North facade"},
    {"Tak", "Roof"},
    {"Sätt U-värde", "Set U-value"},
    {"Sätt Solfaktor", "Set solar factor"},
    {"Människor avger olika mycket värme vid olika typer av aktiviteter. Värmen avges dels som "
     "fri värme (konvektion och strålning), dels som latent värme med fukten från andning och svett.",
     "People give off different amounts of heat in different activities. The heat is given off partly as "
     "sensible heat (convection and radiation), partly as latent heat with the moisture of breath and sweat."},
    {"Välj rum", "Choose room"},
    {"Lägg in dessa värden i byggnaden", "Put these values into the building"},
    {"Vardag", "Weekday"},
    {"Helg", "Weekend"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Dag Sommar", "Day, summer"},
    {"Natt Sommar", "Night, summer"},
    {"Dag Vinter", "Day, winter"},
    {"Natt Vinter", "Night, winter"},
    {"Vattenflöde (medel) [l/min]", "Water flow (mean) [l/min]"},
    {"Varm-Vattentemperatur [°C]", "Hot-water temperature [°C]"},
    {"Kall-Vattentemperatur [°C]", "Cold-water temperature [°C]"},
    {"Energi till uppvärmning", "Energy for heating"},
    {"lägg till", "add"},
    {"ändra", "change"},
    {"ta bort", "remove"},
    {"Namn", "Name"},
    {"Rördiameter (ytter) [mm]", "Pipe diameter (outer) [mm]"},
    {"Rörtjocklek [mm]", "Pipe wall thickness [mm]"},
    {"Rör längd [m]", "Pipe length [m]"},
    {"Rörmaterial", "Pipe material"},
    {"Isolering [w/m°C]", "Insulation [W/m°C]"},
    {"Isolertjocklek [mm]", "Insulation thickness [mm]"},
    {"Isolermaterial", "Insulation material"},
};

// Qt takes and gives std::string as UTF-8 here, so å, ä and ö survive the trip through SiQ and
// SiS.
QString SiQ(const std::string& s) { return QString::fromStdString(s); }
// A caption of the window in the language in use.
QString SiShown(const std::string& swedish) { return CaptionFromPairs(swedish.c_str(), kSetIndataEnglish); }
std::string SiS(const QString& s) { return s.toStdString(); }
double SiNumber(const QString& s) { return NumValue(std::string_view(s.toStdString())).ToDouble(); }

// An index of -1 marks a control that is not one of a numbered set. The text number is passed on
// to NamedControl; 2178, given for the square-metre label, is the same number
// Set_PersonHeat_2_Click looks up in the language texts. Positions and sizes are in twips, 1440 to
// the inch.
QLabel* SiLabel(QWidget* parent, const char* name, int index, const char* caption, double x, double y, double w,
                double h = 255, int text = 0) {
  auto* label = NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, text);
  PlaceTwips(label, x, y, w, h);
  return label;
}

// A box is 285 twips high and a label 255, so callers place the box 15 twips above its label: with
// the label at y = 780 the box runs from 765 to 1050 and the label from 780 to 1035, which centres
// them on each other.
QLineEdit* SiBox(QWidget* parent, const char* name, int index, const char* text, double x, double y, double w) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  box->setAlignment(Qt::AlignRight);
  PlaceTwips(box, x, y, w, 285);
  return box;
}

}  // namespace

// Controls are stored in members whose array index is also the number in their object name.
// Handlers and the form access rely on those numbers, so renumbering a control means changing
// both.
SetIndata::SetIndata(QWidget* parent) : QDialog(parent) {
  setObjectName(kSetIndataName);
  setWindowTitle(QString::fromUtf8("Hjälp till indata"));
  // The window deletes itself once it is closed, so callers should not keep the pointer; Loaded()
  // finds the open window by its object name.
  setAttribute(Qt::WA_DeleteOnClose);
  // Qt does not treat the window as modal. showEvent locks the main window instead, and the
  // handlers allow for the internal-loads window being visible beside this one.
  setModal(false);
  // A fixed border and no control box: the close button is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  PlaceTwips(this, 0, 0, 10200, 7800);
  // Must follow PlaceTwips, since it freezes the size that call has just converted from twips.
  setFixedSize(QDialog::size());
  TabMenu = NamedControl(new QTabWidget(this), "TabMenu");
  PlaceTwips(TabMenu, 60, 60, 10080, 7020);
  const char* const captions[kSetIndataTabs] = {"Personvärme", "Varmvatten", "Innetemperatur", "Köldbryggor",
                                                "Fönster", "Persons värmeavgivning ", "Värme genom varmvattenrör"};
  std::array<QWidget*, kSetIndataTabs> tab{};
  for (int t = 0; t < kSetIndataTabs; ++t) {
    // The page gets no parent here because addTab takes ownership of it on the next line.
    tab[t] = NamedControl(new QFrame(), "TabPage", t);
    TabMenu->addTab(tab[t], QString::fromUtf8(captions[t]));
  }

  // Person heat from flats.
  QWidget* p0 = tab[0];
  SiLabel(p0, "Label1", 0, "Mata in antal lägenheter som byggnaden innehåller", 120, 120, 6000);
  SiLabel(p0, "AntalPersonerDescriptHead", -1, "Lägenhetsstorlek", 120, 480, 2800);
  SiLabel(p0, "Antal", -1, "Antal", 3000, 480, 900);
  SiLabel(p0, "AntalPersonerHead", -1, "Antal personer", 4020, 480, 1500);
  // One index ties together the size name, the number box and the persons label of a row. The rows
  // use the first entries of AntalPersoner, and entries 7 to 14 hold the totals below, so
  // kFlatSizes must not exceed 7. For i = 2 the row lies at 780 + 600 = 1380 and its box at 1365.
  for (int i = 0; i < kFlatSizes; ++i) {
    const double y = 780 + 300 * i;
    AntalPersonerDescript[i] = SiLabel(p0, "AntalPersonerDescript", i, FlatSizeName(i), 120, y, 2800);
    AntalLägenheter[i] = SiBox(p0, "AntalLägenheter", i, "0", 3000, y - 15, 900);
    AntalPersoner[i] = SiLabel(p0, "AntalPersoner", i, "0.00", 4020, y, 1000);
    AntalPersoner[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The index is captured by value in both lambdas, as the loop variable is gone when the signal
    // fires. RunReported wraps the handler call, as it does for the other signals.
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
  // Entries 7 to 10 are total persons, hours present, watts per person and heat for the house.
  // Calc1 rewrites 7 and 10 only; the 14 hours and 80 W stand as label text, and
  // Set_PersonHeat_1_Click reads them back from there.
  for (int k = 7; k <= 10; ++k) {
    AntalPersoner[k] = SiLabel(p0, "AntalPersoner", k, figures[k - 7], 4020, 3300 + 300 * (k - 7), 1000);
    AntalPersoner[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // These two headings also serve as the last part of the box names in the range check of
  // Set_PersonHeat_1_Click.
  AntalPersoner[13] = SiLabel(p0, "AntalPersoner", 13, "Dagtid", 4020, 4500, 1000);
  AntalPersoner[14] = SiLabel(p0, "AntalPersoner", 14, "Nattid", 5160, 4500, 1000);
  PersonDygnsFördelning[0] = SiBox(p0, "PersonDygnsFördelning", 0, "50", 4020, 4785, 1000);
  PersonDygnsFördelning[1] = SiBox(p0, "PersonDygnsFördelning", 1, "50", 5160, 4785, 1000);
  AntalPersoner[11] = SiLabel(p0, "AntalPersoner", 11, "0.00", 4020, 5130, 1000);
  AntalPersoner[12] = SiLabel(p0, "AntalPersoner", 12, "0.00", 5160, 5130, 1000);
  SiLabel(p0, "Sort", 20, "[W/m²]", 6300, 5130, 1000);
  // Starts empty; Calc1 shows a request to fill in the flats here when its result asks for it, and
  // clears it otherwise.
  TotAntalPerson_label[5] = SiLabel(p0, "TotAntalPerson_label", 5, "", 120, 5460, 9600);
  PersonAntal = NamedControl(new QCheckBox(QString::fromUtf8("Använd indata antal personer per zon"), p0), "PersonAntal");
  PlaceTwips(PersonAntal, 120, 5820, 5000, 285);
  Set_PersonHeat_1 = MakeButton(p0, "Set_PersonHeat_1", "Lägg in i byggnaden");
  PlaceTwips(Set_PersonHeat_1, 5400, 5760, 2400, 420);
  for (int k = 0; k < 2; ++k) {
    // The filter records which of the two share boxes has the focus. Without it
    // PersonDygnsFördelning_Change could not tell typing from a fill by the program.
    PersonDygnsFördelning[k]->installEventFilter(this);
    connect(PersonDygnsFördelning[k], &QLineEdit::textChanged, this,
            [this, k] { RunReported([this, k] { PersonDygnsFördelning_Change(k); }); });
  }
  // The combo is still empty here. The first item added in Form_Load moves the index from -1 to 0
  // and so already runs the handler; SelectNorm below behaves the same way.
  connect(Källa_BoendestatestikSelect, &QComboBox::currentIndexChanged, this,
          [this] { RunReported([this] { Källa_BoendestatestikSelect_Click(); }); });
  connect(Set_PersonHeat_1, &QPushButton::clicked, this, [this] { RunReported([this] { Set_PersonHeat_1_Click(); }); });
  connect(SelectNorm, &QComboBox::currentIndexChanged, this, [this] { RunReported([this] { SelectNorm_Click(); }); });

  // Standard user data.
  SiLabel(tab[2], "Description", -1, "Värden", 120, 120, 3000);
  // Row 0 goes to the indoor-temperature tab, the later rows to the hot-water tab, where the count
  // starts again from the top: r = 1 lies at 480 and r = 2 at 840. The texts set here are
  // placeholders that SelectNorm_Click replaces before it shows the rows.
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
  SiLabel(p4, "Tabellbesk", 1, "U-värde", 4440, 660, 1300, 255, 3391);
  SiLabel(p4, "Tabellbesk", 2, "Sol Faktor", 5860, 660, 1300, 255, 3392);
  SiLabel(p4, "Label3", 0, "W/(m²·K)", 4440, 900, 1300);
  const double listLeft[3] = {120, 4440, 5860};
  const double listWidth[3] = {4200, 1300, 1300};
  // The three lists are the columns of one table. Their own scroll bars are off so that they
  // cannot drift apart; the shared Scroll refills all three, and List_Click keeps the chosen row
  // the same in each.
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
  // The items are added before the signal is connected, so Combo1_Click first runs from Form_Load.
  // Their order is that of DirtClasses(), which Combo1_Click indexes with the combo's position.
  for (const DirtClass& dirt : DirtClasses()) Combo1->addItem(TextByLanguage(dirt.name, dirt.english));
  Text1 = SiBox(p4, "Text1", -1, "-", 7300, 3345, 700);
  SiLabel(p4, "Label8", -1, "%", 8060, 3360, 300);
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { RunReported([this] { Combo1_Click(); }); });
  const char* const targets[kWindowTargetRows] = {"Söder fasad", "Öster fasad", "Väster fasad", "Norr fasad", "Tak"};
  // Only the row number reaches StoreSetIndataWindowValue, so the captions must keep the order
  // that function uses for its rows.
  for (int i = 0; i < kWindowTargetRows; ++i) {
    const double y = 3840 + 480 * i;
    SiLabel(p4, "Set_Window_Label", i, targets[i], 120, y + 60, 2000);
    Set_Window_U[i] = MakeButton(p4, "Set_Window_U", "Sätt U-värde", i);
    PlaceTwips(Set_Window_U[i], 2280, y, 2000, 400);
    Set_Window_S[i] = MakeButton(p4, "Set_Window_S", "Sätt Solfaktor", i);
    PlaceTwips(Set_Window_S[i], 4440, y, 2000, 400);
    connect(Set_Window_U[i], &QPushButton::clicked, this, [this, i] { RunReported([this, i] { Set_Window_U_Click(i); }); });
    connect(Set_Window_S[i], &QPushButton::clicked, this, [this, i] { RunReported([this, i] { Set_Window_S_Click(i); }); });
  }

  // Person heat per activity and room.
  QWidget* p5 = tab[5];
  auto* about = SiLabel(p5, "reftext", 1,
                        "Människor avger olika mycket värme vid olika typer av aktiviteter. Värmen avges dels som "
                        "fri värme (konvektion och strålning), dels som latent värme med fukten från andning och svett.",
                        120, 120, 9700, 600);
  about->setWordWrap(true);
  SiLabel(p5, "Tabellbesk", 3, "Aktivitet", 120, 780, 4800, 255, 2174);
  SiLabel(p5, "Tabellbesk", 4, "Ungefärlig vämeavgivning", 5040, 780, 2600, 255, 2175);
  SiLabel(p5, "Label1", 1, "[W]", 5040, 1020, 1000);
  for (int k = 0; k < 2; ++k) {
    // The object names go on from the window table, whose lists are 0 to 2: ActivityList[0] is
    // named List 3 and ActivityList[1] is List 4. The scroll bar below is Scroll 1 for the same
    // reason.
    ActivityList[k] = NamedControl(new QListWidget(p5), "List", k + 3);
    ActivityList[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ActivityList[k], &QListWidget::itemClicked, this, [this, k] { RunReported([this, k] { ActivityList_Click(k); }); });
  }
  PlaceTwips(ActivityList[0], 120, 1290, 4800, 2040);
  PlaceTwips(ActivityList[1], 5040, 1290, 2040, 2040);
  ActivityScroll = NamedControl(new QScrollBar(Qt::Vertical, p5), "Scroll", 1);
  PlaceTwips(ActivityScroll, 7080, 1290, 255, 2040);
  connect(ActivityScroll, &QScrollBar::valueChanged, this, [this](int v) { RunReported([this, v] { ActivityScroll_Change(v); }); });
  SiLabel(p5, "Label3", 1, "Antal kvadratmeter per person", 120, 3480, 3600, 255, 2178);
  PersonPerM2 = SiBox(p5, "PersonPerM2", -1, "10", 3840, 3465, 900);
  connect(PersonPerM2, &QLineEdit::textChanged, this, [this] { RunReported([this] { CalcActivityHeat(); }); });
  RoomSelectionLabel = SiLabel(p5, "RoomSelectionLabel", -1, "Välj rum", 5040, 3480, 1200);
  RoomSelection = NamedControl(new QComboBox(p5), "RoomSelection");
  PlaceTwips(RoomSelection, 6300, 3450, 3400, 315);
  connect(RoomSelection, &QComboBox::currentIndexChanged, this, [this] { RunReported([this] { RoomSelection_Click(); }); });
  ResultToRoom = SiLabel(p5, "ResultToRoom", -1, "", 120, 3900, 9600);
  SiLabel(p5, "Label5", -1, "Lägg in dessa värden i byggnaden", 120, 4260, 6000);
  WeekPartLabel[0] = SiLabel(p5, "WeekPartLabel", 0, "Vardag", 120, 4620, 1100);
  WeekPartLabel[1] = SiLabel(p5, "WeekPartLabel", 1, "Helg", 120, 5100, 1100);
  const char* const seasons[4] = {"Dag Sommar", "Natt Sommar", "Dag Vinter", "Natt Vinter"};
  // The buttons stand four to a row: i % 4 picks the season with day or night, i / 4 picks weekday
  // or weekend. Button 5 is thus the summer night of the weekend, at x = 1320 + 2100 = 3420 and y
  // = 4560 + 480 = 5040.
  for (int i = 0; i < kActivityButtons; ++i) {
    Set_PersonHeat_2[i] = MakeButton(p5, "Set_PersonHeat_2", seasons[i % 4], i);
    PlaceTwips(Set_PersonHeat_2[i], 1320 + 2100 * (i % 4), 4560 + 480 * (i / 4), 2000, 400);
    connect(Set_PersonHeat_2[i], &QPushButton::clicked, this, [this, i] { RunReported([this, i] { Set_PersonHeat_2_Click(i); }); });
  }
  auto* byHand = SiLabel(p5, "Label4", 1, "När schema används måste värdena läggas in manuellt", 120, 5640, 9600, 255, 2171);
  byHand->setWordWrap(true);

  // Hot-water circulation pipes.
  QWidget* p6 = tab[6];
  // Places a caption and its box on one line. Labels and boxes are numbered separately, so label 9
  // stands beside box 7; a box number of -1 means the line gets a combo box instead.
  const auto pipeRow = [this](QWidget* parent, int label, int box, const char* caption, double y, const char* text) {
    VVC_Label[label] = SiLabel(parent, "VVC_Label", label, caption, 120, y, 3000);
    if (box >= 0) VVC_Text[box] = SiBox(parent, "VVC_Text", box, text, 3240, y - 15, 1100);
  };
  pipeRow(p6, 4, 3, "Vattenflöde (medel) [l/min]", 120, "");
  pipeRow(p6, 5, 4, "Varm-Vattentemperatur [°C]", 480, "");
  pipeRow(p6, 12, 9, "Kall-Vattentemperatur [°C]", 840, "");
  // Label 12 is already the cold-water caption, so the four lines use 11, 13, 14 and 15. The
  // expression closes the gap: 11 lies at 1260, 13 at 1560, 14 at 1860 and 15 at 2160.
  for (int k : {11, 13, 14, 15}) {
    const double y = 1260 + 300 * (k == 11 ? 0 : k - 12);
    VVC_Label[k] = SiLabel(p6, "VVC_Label", k, "Energi till uppvärmning", 120, y, 6000);
  }
  vvcpipes = NamedControl(new QListWidget(p6), "vvcpipes");
  PlaceTwips(vvcpipes, 6300, 120, 3500, 1800);
  // One numbering covers both places: 0 to 2 sit beside the pipe list, 3 and 4 inside the edit
  // panel. vvc_Command_add_Click switches on these numbers.
  const char* const pipeButtons[5] = {"lägg till", "ändra", "ta bort", "ok", "cancel"};
  for (int i = 0; i <= 2; ++i) {
    vvc_Command_add[i] = MakeButton(p6, "vvc_Command_add", pipeButtons[i], i);
    PlaceTwips(vvc_Command_add[i], 6300 + 1200 * i, 2040, 1100, 400);
  }
  VVC_Picture = NamedControl(new QFrame(p6), "VVC_Picture");
  VVC_Picture->setFrameStyle(QFrame::Box | QFrame::Plain);
  PlaceTwips(VVC_Picture, 240, 3240, 9400, 3300);
  pipeRow(VVC_Picture, 9, 7, "Namn", 120, "namn");
  pipeRow(VVC_Picture, 0, 0, "Rördiameter (ytter) [mm]", 480, "");
  pipeRow(VVC_Picture, 1, 1, "Rörtjocklek [mm]", 840, "");
  pipeRow(VVC_Picture, 2, 2, "Rör längd [m]", 1200, "");
  pipeRow(VVC_Picture, 3, -1, "Rörmaterial", 1560, "");
  VVC_Combo[0] = NamedControl(new QComboBox(VVC_Picture), "VVC_Combo", 0);
  PlaceTwips(VVC_Combo[0], 3240, 1530, 2400, 315);
  pipeRow(VVC_Picture, 10, 8, "Isolering [w/m°C]", 1920, "");
  pipeRow(VVC_Picture, 6, 5, "Isolertjocklek [mm]", 2280, "");
  pipeRow(VVC_Picture, 8, -1, "Isolermaterial", 2640, "");
  VVC_Combo[1] = NamedControl(new QComboBox(VVC_Picture), "VVC_Combo", 1);
  PlaceTwips(VVC_Combo[1], 3240, 2610, 2400, 315);
  pipeRow(VVC_Picture, 7, 6, "Isolering [w/m°C]", 2970, "");
  for (int i = 3; i <= 4; ++i) {
    vvc_Command_add[i] = MakeButton(VVC_Picture, "vvc_Command_add", pipeButtons[i], i);
    PlaceTwips(vvc_Command_add[i], 6000 + 1300 * (i - 3), 2880, 1200, 400);
  }
  // The edit panel stays hidden until a pipe is added or changed, and vvc_Command_add_Click hides
  // it again on ok, cancel or removal.
  VVC_Picture->hide();
  for (int i = 0; i <= 4; ++i)
    connect(vvc_Command_add[i], &QPushButton::clicked, this, [this, i] { RunReported([this, i] { vvc_Command_add_Click(i); }); });
  // Unlike currentIndexChanged, activated comes only from a choice by the user. A selection set by
  // code therefore does not overwrite the conductivity boxes.
  for (int k = 0; k <= 1; ++k)
    connect(VVC_Combo[k], &QComboBox::activated, this, [this, k] { RunReported([this, k] { VVC_Combo_Click(k); }); });
  // All ten boxes must exist by now, as the loop connects the whole array. textEdited reports
  // typing but not setText, so code that fills the boxes has to call CalcPipes itself.
  for (QLineEdit* box : VVC_Text)
    connect(box, &QLineEdit::textEdited, this, [this] { RunReported([this] { CalcPipes(); }); });

  Cancel = MakeButton(this, "Cancel", "Stäng fönstret");
  PlaceTwips(Cancel, 7800, 7200, 2280, 420);
  connect(Cancel, &QPushButton::clicked, this, [this] { RunReported([this] { done(QDialog::Rejected); }); });
  // The captions are exchanged once all the controls exist, and Form_Load comes last because it
  // writes to controls on several tabs and runs their handlers.
  ShowCaptionsInEnglish(this, kSetIndataEnglish);
  RegisterWindow(this);
  Form_Load();
}

SetIndata::~SetIndata() {
  // The child boxes are destroyed after this body, by the base class. Cutting their signals first
  // keeps a dying box from calling a handler on a window that is already partly gone.
  for (QLineEdit* box : findChildren<QLineEdit*>()) disconnect(box, nullptr, this, nullptr);
  // Covers a window that is deleted without passing through done(). When done() has run, locked_
  // is false and the main window is not unlocked a second time.
  if (locked_) UnlockMainWindow();
}

SetIndata* SetIndata::Loaded() { return OpenWindow<SetIndata>(kSetIndataName); }

// Brings an open window to the front instead of making a second one, so figures already typed
// stay. A new window becomes a child of the main window.
SetIndata* SetIndata::ShowModeless() {
  SetIndata* w = Loaded();
  if (w == nullptr) w = new SetIndata(MainWindow());
  ShowInFront(w);
  return w;
}

void SetIndata::Form_Load() {
  // Filling the window never raises this flag; only the handlers of the Set_ buttons do. Opening
  // and closing the window without pressing one leaves the project as it was.
  editDone_ = false;
  TranslateForm(this, "en");
  // The collection is shared by every opening of the window, so pipes entered earlier in the same
  // run appear again.
  VVC_PIPES_Class& pipes = SetIndataPipes();
  VVC_Text[3]->setText(SiQ(CStr(pipes.Waterflow)));
  VVC_Text[4]->setText(SiQ(CStr(pipes.Watertemp)));
  VVC_Text[9]->setText(SiQ(CStr(pipes.WatertempCold)));
  FillPipeList();
  CalcPipes();
  // The index is already 0 after the constructor's fill, so this gives no signal and Combo1_Click
  // has to be called by hand to put the loss percentage into Text1.
  Combo1->setCurrentIndex(0);
  Combo1_Click();
  // The scroll value is the first table row to show. Setting it to 0 gives no signal when it is 0
  // already, hence the direct call of Scroll_Change; the activity list below needs the same.
  const PerListScroll scroll = SetIndataScrollOf(SetIndataWindowRowCount());
  Scroll->setVisible(scroll.visible);
  Scroll->setRange(0, scroll.max);
  Scroll->setValue(0);
  Scroll_Change(0);
  const PerListScroll activities = SetIndataScrollOf(PerListRowCount());
  ActivityScroll->setVisible(activities.visible);
  ActivityScroll->setRange(0, activities.max);
  ActivityScroll->setValue(0);
  ActivityScroll_Change(0);
  {
    // Clearing and filling the combo would otherwise run RoomSelection_Click in the middle of the
    // fill. The blocker ends with this block, and the handler is then called once.
    const QSignalBlocker quiet(RoomSelection);
    RoomSelection->clear();
    // With one room type or fewer the combo holds a single general entry and is hidden, which
    // makes room 1 the selected one. Otherwise entry 0 is room 1, and so on up to kRoomTypeMax.
    const int rooms = static_cast<int>(CInt(Lv().Ll_Max_rumstyper));
    if (rooms <= 1) {
      RoomSelection->addItem(TextByLanguage("Rum", "Room"));
    } else {
      for (int r = 1; r <= rooms && r <= kRoomTypeMax; ++r) RoomSelection->addItem(SiQ(Ps().Ps_Typename[r]));
    }
    RoomSelection->setVisible(rooms > 1);
    RoomSelectionLabel->setVisible(rooms > 1);
    RoomSelection->setCurrentIndex(0);
  }
  RoomSelection_Click();
  for (int s = 0; s < kFlatSources; ++s) Källa_BoendestatestikSelect->addItem(QString::fromUtf8(FlatSourceName(s)));
  SelectNorm->addItem(QString::fromUtf8(NormSourceName()));
  const SetIndataRemembered remembered = SetIndataLoadRemembered();
  // A remembered index that no longer fits becomes -1, meaning no reference material, and
  // SelectNorm_Click then hides the rows. It is called directly because an unchanged index gives
  // no signal.
  SelectNorm->setCurrentIndex(remembered.norm >= 0 && remembered.norm < SelectNorm->count() ? remembered.norm : -1);
  SelectNorm_Click();
  // An index outside the list falls back to entry 3. The handler call after it sets source_ and
  // recalculates all rows even when the index did not change.
  Källa_BoendestatestikSelect->setCurrentIndex(remembered.source >= 0 && remembered.source < kFlatSources ? remembered.source : 3);
  Källa_BoendestatestikSelect_Click();
  PersonAntal->setChecked(Lv().Lv_PersonAntal == 1);
  // Each text that differs from the one in the box fires AntalLägenheter_Change, which uses
  // source_; that is why the source is chosen before the flats are filled in.
  for (int i = 0; i < kFlatSizes; ++i) AntalLägenheter[i]->setText(SiQ(CStr(remembered.flats[static_cast<std::size_t>(i)])));
  // No share box has the focus yet, so writing the first does not mirror into the second. Both are
  // therefore set here; a remembered day share of 60 gives 60 and 40.
  PersonDygnsFördelning[0]->setText(SiQ(CStr(remembered.dayShare)));
  PersonDygnsFördelning[1]->setText(SiQ(CStr(static_cast<Single>(100.0f - remembered.dayShare))));
}

void SetIndata::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunReported([this] {
    SetActiveForm(this);
    // A window can get several show events. The flag keeps it to one lock, which done() or the
    // destructor releases once.
    if (!locked_) {
      LockMainWindow();
      locked_ = true;
    }
  });
}

// Keeps focus_ equal to the name and number of the share box the user is in, or empty when in
// neither. It only watches: the event is always passed on to the base class.
bool SetIndata::eventFilter(QObject* watched, QEvent* event) {
  for (int k = 0; k < 2; ++k) {
    if (watched != PersonDygnsFördelning[k]) continue;
    if (event->type() == QEvent::FocusIn) focus_ = QStringLiteral("PersonDygnsFördelning%1").arg(k);
    if (event->type() == QEvent::FocusOut) focus_.clear();
  }
  return QDialog::eventFilter(watched, event);
}

// The persons per flat depend on the source, so every row is worked out again, and each row runs
// Calc1 in turn.
void SetIndata::Källa_BoendestatestikSelect_Click() {
  source_ = Källa_BoendestatestikSelect->currentIndex();
  for (int i = 0; i < kFlatSizes; ++i) AntalLägenheter_Change(i);
}

void SetIndata::AntalLägenheter_Change(int size) {
  // The label is the only place the persons of a row are kept. It must be written before Calc1,
  // which reads the rows back from the labels.
  AntalPersoner[size]->setText(SiQ(FlatPersonsText(source_, size, SiNumber(AntalLägenheter[size]->text()))));
  Calc1();
}

void SetIndata::PersonDygnsFördelning_Change(int k) {
  // Only the box the user is in mirrors into the other; the program's own fills do not.
  if (focus_ == QStringLiteral("PersonDygnsFördelning%1").arg(k)) {
    const double changed = SiNumber(PersonDygnsFördelning[k]->text());
    // Typing 70 in one box puts 30 in the other. That setText fires the other box's handler, but
    // its number does not match focus_, so it only recalculates and the two do not chase each
    // other.
    PersonDygnsFördelning[1 - k]->setText(SiQ(CStr(100.0 - changed)));
  }
  Calc1();
}

// Turns the persons per row, the two shares and the building's total area into the figures below
// the table. The results are kept as label text, and Set_PersonHeat_1_Click reads them from there,
// so what is stored has the precision that is shown.
void SetIndata::Calc1() {
  std::array<std::string, kFlatSizes> persons;
  for (int i = 0; i < kFlatSizes; ++i) persons[static_cast<std::size_t>(i)] = SiS(AntalPersoner[i]->text());
  const FlatPersonHeat heat = FlatPersonHeatOf(persons, SiNumber(PersonDygnsFördelning[0]->text()),
                                               SiNumber(PersonDygnsFördelning[1]->text()), Bv().Bv_Totalyta);
  AntalPersoner[7]->setText(SiQ(heat.total));
  AntalPersoner[10]->setText(SiQ(heat.houseHeat));
  AntalPersoner[11]->setText(SiQ(heat.dayPerM2));
  AntalPersoner[12]->setText(SiQ(heat.nightPerM2));
  TotAntalPerson_label[5]->setText(heat.askForFlats ? SiShown("Ange ovan i tabellen hur många av resp. lägenheter huset innehåller")
                                                    : QString());
}

void SetIndata::Set_PersonHeat_1_Click() {
  // The name is copied into the lambda as a std::string, because the check runs later, when the
  // temporary label text is gone.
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
  // Raised only after the range check, so a refused press does not by itself cause a recalculation
  // at closing.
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
  // A hidden internal-loads window counts as closed, and the figures then go directly into the
  // project.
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
    // Here the boxes take numbers of persons. The factor is persons per percent of share, so a
    // factor of 0.02 with a day share of 50 gives 1 person by day, written with three decimals.
    const double x = FlatPersonsPerSharePercent(load);
    const std::string day = Format(load.daySharePct * x, ".000");
    const std::string night = Format(load.nightSharePct * x, ".000");
    // The four boxes run day summer, night summer, day winter, night winter, the order of the
    // activity buttons. The flat figures do not depend on the season, so each pair is repeated.
    persons = {day, night, day, night};
  } else {
    form.SetValue(ControlId("vbel", 4), 0);
    // Without persons per zone the boxes take the heat per square metre, copied exactly as the
    // labels show it.
    const std::string day = SiS(AntalPersoner[11]->text());
    const std::string night = SiS(AntalPersoner[12]->text());
    persons = {day, night, day, night};
  }
  for (int k = 0; k < 4; ++k) form.SetText(ControlId("pvarde", k), persons[static_cast<std::size_t>(k)]);
}

// Shows the first n rows and hides the rest. Hiding a row does not clear its tick, so the Set_
// handlers below also test whether the row is shown.
void SetIndata::ShowNormRows(int n) {
  for (int r = 0; r < kNormRows; ++r) {
    DataSelect[r]->setVisible(r < n);
    Data[r]->setVisible(r < n);
    Sort[r]->setVisible(r < n);
  }
}

void SetIndata::SelectNorm_Click() {
  // Entry 0 is the only reference material with rows. Any other index, including -1 for no choice,
  // hides them all.
  if (SelectNorm->currentIndex() != 0) {
    ShowNormRows(0);
    return;
  }
  for (int r = 0; r < kNormRows; ++r) {
    const NormRow& row = NormRows()[static_cast<std::size_t>(r)];
    DataSelect[r]->setText(TextByLanguage(row.caption, row.english));
    Data[r]->setText(QString::fromUtf8(row.value));
    Sort[r]->setText(SiShown(row.unit));
  }
  ShowNormRows(kNormRows);
}

void SetIndata::Set_IndoorTemp_Click() {
  editDone_ = true;
  // isVisible also requires the tab itself to be in front, which holds here because the button
  // sits on the same page as the row.
  ApplyNormIndoorTemperature(DataSelect[0]->isVisible() && DataSelect[0]->isChecked());
}

void SetIndata::Set_HotWater_Click() {
  editDone_ = true;
  // Rows 1 and 2 are passed as two separate flags, so one may be applied without the other.
  // isHidden looks only at the row's own state as set by ShowNormRows.
  ApplyNormHotWater(DataSelect[1]->isChecked() && !DataSelect[1]->isHidden(), DataSelect[2]->isChecked() && !DataSelect[2]->isHidden());
}

// Closing recalculates if needed, unlocks the main window, stores the choices and only then ends
// the dialog. The order matters: the controls are read before the base class closes the window,
// which has WA_DeleteOnClose set.
void SetIndata::done(int result) {
  // A second call goes straight to the base class, so the calculation, the unlocking and the
  // storing happen once per window.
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
  // The index may be -1 when nothing is chosen; Form_Load tests it against the list before using
  // it.
  remembered.norm = SelectNorm->currentIndex();
  remembered.source = Källa_BoendestatestikSelect->currentIndex();
  for (int i = 0; i < kFlatSizes; ++i) remembered.flats[static_cast<std::size_t>(i)] = static_cast<float>(SiNumber(AntalLägenheter[i]->text()));
  // Only the day share is stored. Form_Load rebuilds the night share as 100 minus this value.
  remembered.dayShare = static_cast<float>(SiNumber(PersonDygnsFördelning[0]->text()));
  SetIndataStoreRemembered(remembered);
  QDialog::done(result);
}

void SetIndata::Scroll_Change(int first) {
  // Clearing the lists also drops the chosen row, so after scrolling a window must be chosen again
  // before its U-value or solar factor can be set.
  for (QListWidget* list : List) list->clear();
  for (const SetIndataWindowRow& row : SetIndataWindowRows(first)) {
    List[0]->addItem(SiQ(row.TypeName));
    List[1]->addItem(SiQ(row.UValueText));
    List[2]->addItem(SiQ(row.SolarFactorText));
  }
}

// The row is repeated in all three lists because the U-value is later taken from the second and
// the solar factor from the third, whichever column was clicked. Setting the row by code does not
// emit itemClicked, so there is no loop.
void SetIndata::List_Click(int index) {
  const int row = List[static_cast<std::size_t>(index)]->currentRow();
  for (QListWidget* list : List) list->setCurrentRow(row);
}

void SetIndata::Combo1_Click() {
  const int k = Combo1->currentIndex();
  // The percentage is only a proposal: Text1 can be edited afterwards, and Set_Window_S_Click uses
  // the text of the box. With no entry chosen the box is left alone.
  if (k >= 0 && k < kDirtClasses) Text1->setText(QString::number(DirtClasses()[static_cast<std::size_t>(k)].lossPercent));
}

void SetIndata::Set_Window_U_Click(int row) {
  QListWidgetItem* chosen = List[1]->currentItem();
  // In Qt an item can be current without being selected, so both are tested before its value is
  // used.
  if (chosen == nullptr || !chosen->isSelected()) {
    MsgBox(ByLanguage("Inget fönster är valt", "No window is chosen"), vbOKOnly);
    return;
  }
  editDone_ = true;
  // The middle argument tells the two stores apart: true writes the U-value, false in
  // Set_Window_S_Click writes the solar factor.
  StoreSetIndataWindowValue(row, true, WindowListValue(SiS(chosen->text())));
}

void SetIndata::Set_Window_S_Click(int row) {
  editDone_ = true;
  QListWidgetItem* chosen = List[2]->currentItem();
  if (chosen == nullptr || !chosen->isSelected()) {
    MsgBox(ByLanguage("Inget fönster är valt", "No window is chosen"), vbOKOnly);
    return;
  }
  // The chosen dirt class serves as the name of the percentage box in the range check.
  const std::string name = SiS(Combo1->currentText());
  const RangedBox loss(Text1, [name](std::string_view text) { return CheckOptionText(OptionField::SharePercent, text, name); });
  if (!BoxesInRange(this, {loss}, [this](QLineEdit*) { TabMenu->setCurrentIndex(4); })) return;
  StoreSetIndataWindowValue(row, false, DirtySolarFactor(WindowListValue(SiS(chosen->text())), SiNumber(Text1->text())));
}

void SetIndata::ActivityScroll_Change(int first) {
  for (QListWidget* list : ActivityList) list->clear();
  for (const PerListRow& row : PerListRows(first)) {
    ActivityList[0]->addItem(SiQ(row.Activity));
    ActivityList[1]->addItem(SiQ(row.HeatText));
  }
  // The refill has dropped the selection, so this call empties the result line. It also makes the
  // first call from Form_Load harmless, when the room has not been chosen yet: without a selection
  // the room is never looked at.
  CalcActivityHeat();
}

void SetIndata::ActivityList_Click(int index) {
  const int row = ActivityList[static_cast<std::size_t>(index)]->currentRow();
  for (QListWidget* list : ActivityList) list->setCurrentRow(row);
  CalcActivityHeat();
}

void SetIndata::RoomSelection_Click() {
  // Rooms are numbered from 1 and combo entries from 0: entry 2 is room 3. An empty combo gives -1
  // and so 0, which is raised to 1 to keep the array index valid.
  roomSelected_ = std::max(1, RoomSelection->currentIndex() + 1);
  const auto& lv = Lv();
  ActivityButtonState state;
  // The caption split comes from the stored project in either case. User days, schedules and the
  // button split come from the internal-loads window instead when it is visible.
  state.captionSplit = {lv.LI_Different_in_Year.at(1, 2, roomSelected_) != 0, lv.LI_Different_in_Year.at(2, 2, roomSelected_) != 0};
  User* user = User::Loaded();
  if (user != nullptr && user->isVisible()) {
    // The open internal-loads window's working copies decide.
    UserDialog& core = user->Core();
    state.twoUserDays = core.Form().Value("TWOZONE") != 0;
    // The window's own schedules come first, then those of the project; a null pointer means there
    // are none.
    state.schedules = core.ProjectShemas ? core.ProjectShemas.get() : (popt().HasGS() ? &popt().GS() : nullptr);
    state.split = {core.LI_Different_in_YearEdit.at(1, 2, roomSelected_) == 1, core.LI_Different_in_YearEdit.at(2, 2, roomSelected_) == 1};
  } else {
    state.twoUserDays = Bl().Bl_TwoZone != 0;
    state.schedules = popt().HasGS() ? &popt().GS() : nullptr;
    state.split = {lv.LI_Different_in_Year.at(1, 2, roomSelected_) == 1, lv.LI_Different_in_Year.at(2, 2, roomSelected_) == 1};
  }
  const ActivityButtons buttons = ActivityButtonsFor(roomSelected_, state);
  for (int i = 0; i < kActivityButtons; ++i) {
    Set_PersonHeat_2[i]->setVisible(buttons.shown[static_cast<std::size_t>(i)]);
    // The captions arrive in Swedish and are looked up in this window's own table for the language
    // in use.
    Set_PersonHeat_2[i]->setText(SiShown(buttons.captions[static_cast<std::size_t>(i)]));
  }
  for (QLabel* label : WeekPartLabel) label->setVisible(buttons.rowLabels);
  // The room's share of the area enters the result, so a new room needs a new calculation.
  CalcActivityHeat();
}

void SetIndata::CalcActivityHeat() {
  // Lets a call return quietly while one of these controls is still null; PersonPerM2 is connected
  // before ResultToRoom is created.
  if (ActivityList[1] == nullptr || PersonPerM2 == nullptr || ResultToRoom == nullptr) return;
  QListWidgetItem* chosen = ActivityList[1]->currentItem();
  if (chosen == nullptr || !chosen->isSelected()) {
    // activityHeat_ keeps its former value here. Whoever uses it must test the selection first, as
    // Set_PersonHeat_2_Click does.
    ResultToRoom->clear();
    return;
  }
  bool perZone = false;
  double share = 0;
  User* user = User::Loaded();
  if (user != nullptr && user->isVisible()) {
    UserDialog& core = user->Core();
    // This is the same control Set_PersonHeat_1_Click sets to 1 or 0, so a switch made there but
    // not yet confirmed already counts here.
    perZone = core.Form().Value(ControlId("vbel", 4)) != 0;
    share = core.Get_Lvt_diff_area(roomSelected_);
  } else {
    perZone = Lv().Lv_PersonAntal == 1;
    share = Lv().Lv_diff_area[roomSelected_];
  }
  const ActivityHeat heat = ActivityHeatOf(SiS(chosen->text()), SiNumber(PersonPerM2->text()), perZone, Bv().Bv_Totalyta,
                                           share, Lv().Lv_PersonVärmeValue);
  activityHeat_ = heat.value;
  ResultToRoom->setText(SiQ(ActivityHeatText(heat)));
}

void SetIndata::Set_PersonHeat_2_Click(int i) {
  QListWidgetItem* chosen = ActivityList[1]->currentItem();
  if (chosen == nullptr || !chosen->isSelected()) {
    MsgBox(ByLanguage("Inget personvärde är valt", "No body-heat value is chosen"), vbOKOnly);
    return;
  }
  // The square metres per person are held to the limits of PipeDimension, the same as the pipe
  // sizes, while the name in the check is that of the box's label.
  const RangedBox area(PersonPerM2, [](std::string_view text) {
    return CheckOptionText(OptionField::PipeDimension, text, popt().Language().Strings(2178));
  });
  if (!BoxesInRange(this, {area}, [this](QLineEdit*) { TabMenu->setCurrentIndex(5); })) return;
  // Worked out afresh just before storing, because the project or the internal-loads window may
  // have changed since the last signal from this tab.
  CalcActivityHeat();
  editDone_ = true;
  appState().Ps_StoreResultPending = 1;
  // Narrowed to Single first, so the text put into the box has the same precision as the value
  // stored directly below.
  const std::string value = CStr(static_cast<Single>(activityHeat_));
  User* user = User::Loaded();
  if (user == nullptr || !user->isVisible()) {
    StoreActivityHeat(i, roomSelected_, static_cast<Single>(activityHeat_));
    return;
  }
  UserDialog& core = user->Core();
  FormAccess& form = core.Form();
  if (form.Value("TWOZONE") != 0) {
    // The person boxes show one user day at a time: the button's day first.
    core.WorkingDay_Weekend_Click(i < 4 ? 0 : 1);
  } else if (i >= 4) {
    return;
  }
  // Button 5 first switches the window to user day 1 and then fills box 5 % 4 = 1, the summer
  // night.
  form.SetText(ControlId("pvarde", i % 4), value);
}

VVC_PIPES_Class& SetIndataPipes() {
  // Created at the first call and kept until the program ends. Every caller gets the same object,
  // so a change made through the reference is seen by the next opening of the window.
  static VVC_PIPES_Class pipes;
  return pipes;
}

// The pipe collection reaches the controls through the form access, so the object names and
// numbers given in the constructor are part of its interface.
void SetIndata::CalcPipes() {
  QtFormAccess form(this);
  SetIndataPipes().Calc(form);
}

void SetIndata::FillPipeList() {
  const VVC_PIPES_Class& pipes = SetIndataPipes();
  vvcpipes->clear();
  for (Integer i = 1; i <= pipes.Antal; ++i) vvcpipes->addItem(SiQ(pipes.PIPE(i)->Name));
  // Pipes count from 1 and list rows from 0: pipe 3 is row 2. With Selected at 0 the clamp gives
  // row 0. The count is tested first because clamp needs its upper limit to be no lower than its
  // lower one.
  if (vvcpipes->count() > 0) vvcpipes->setCurrentRow(std::clamp(pipes.Selected - 1, 0, vvcpipes->count() - 1));
}

// Handles all five pipe buttons. Selected names the pipe the edit panel works on and must be set
// before FillForm, FetchForm or Remove; a range error is the one way out that skips CalcPipes at
// the end.
void SetIndata::vvc_Command_add_Click(int i) {
  VVC_PIPES_Class& pipes = SetIndataPipes();
  QtFormAccess form(this);
  const int row = vvcpipes->currentRow();
  switch (i) {
    case 0:
      VVC_Picture->show();
      pipes.Add();
      // Set after Add, so that Antal already counts the new pipe and its number is the last one.
      pipes.Selected = pipes.Antal;
      pipes.PIPE(pipes.Selected)->FillForm(form);
      break;
    case 1:
      // Without a chosen pipe there is nothing to change.
      if (row < 0) break;
      VVC_Picture->show();
      pipes.Selected = static_cast<Integer>(row + 1);
      pipes.PIPE(pipes.Selected)->FillForm(form);
      break;
    case 2:
      if (row < 0) break;
      // Remove takes no argument, so the chosen row has to be turned into Selected first.
      pipes.Selected = static_cast<Integer>(row + 1);
      pipes.Remove();
      // After the last pipe went, the new last is chosen.
      if (pipes.Selected > pipes.Antal) pipes.Selected = pipes.Antal;
      VVC_Picture->hide();
      FillPipeList();
      break;
    case 3: {
      if (pipes.Selected < 1 || pipes.Selected > pipes.Antal) break;
      const auto ranged = [](QLineEdit* box, OptionField field, QLabel* label) {
        const std::string name = SiS(label->text());
        return RangedBox(box, [field, name](std::string_view text) { return CheckOptionText(field, text, name); });
      };
      // Boxes and labels are paired by the numbers given to pipeRow, not by equal index: box 5
      // belongs to label 6, box 8 to label 10 and box 6 to label 7.
      const std::vector<RangedBox> boxes = {
          ranged(VVC_Text[0], OptionField::PipeDimension, VVC_Label[0]), ranged(VVC_Text[1], OptionField::PipeDimension, VVC_Label[1]),
          ranged(VVC_Text[2], OptionField::PipeDimension, VVC_Label[2]), ranged(VVC_Text[5], OptionField::PipeDimension, VVC_Label[6]),
          ranged(VVC_Text[8], OptionField::Conductivity, VVC_Label[10]), ranged(VVC_Text[6], OptionField::Conductivity, VVC_Label[7])};
      if (!BoxesInRange(this, boxes, [this](QLineEdit*) { TabMenu->setCurrentIndex(6); })) return;
      // Reached only when every box is in range. Otherwise the pipe keeps its old values and the
      // panel stays open.
      pipes.PIPE(pipes.Selected)->FetchForm(form);
      VVC_Picture->hide();
      FillPipeList();
      break;
    }
    default:
      VVC_Picture->hide();
      break;
  }
  CalcPipes();
}

void SetIndata::VVC_Combo_Click(int kind) {
  VVC_PIPES_Class& pipes = SetIndataPipes();
  // Selected is 0 when the last pipe has been removed, and there is then no pipe to give a
  // material.
  if (pipes.Selected < 1 || pipes.Selected > pipes.Antal) return;
  const Single lambda = pipes.PIPE(pipes.Selected)->SetIndex(static_cast<Integer>(kind), VVC_Combo[kind]->currentIndex());
  // Kind 0 is the pipe material and fills box 8, kind 1 the insulation and fills box 6. The number
  // can still be typed over. setText does not fire textEdited, hence the CalcPipes call that
  // follows.
  VVC_Text[kind == 0 ? 8 : 6]->setText(SiQ(CStr(lambda)));
  CalcPipes();
}

// Must run before the menu command is used; the window itself is created only when the command is
// chosen.
void InstallSetIndataOpener() {
  RegisterMenuCommand("MNUTypeIndata", [] { SetIndata::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_set_indata.cpp"
