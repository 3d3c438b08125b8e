/*
 * Shows and edits the energy prices, power prices and currency texts kept in the program settings.
 * The constructor builds the controls, connects them and then has Form_Load fill them from popt();
 * nothing typed reaches the settings until ok_Click has passed its checks and stores the whole
 * window at once. Two settings flags tell an opener how things stand: Wait1 is 1 while a window
 * from OpenFrom is open, and Wait2 turns 1 only when OK has stored. The menu command opens the
 * window and, once it is destroyed, lets the comparison take the prices.
 */
#include "gui/economy/costs_konstants.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "economy/economy_ranges.h"
#include "economy/multi_calkyl.h"
#include "gui/app/grunden.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/economy/economy_texts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "results/window/headings.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace costs_layout {

// Positions and sizes are in twips. The unit text starts 1140 from the left edge of a box 1080
// wide, which leaves a gap of 60.
constexpr double kCostsHigh = 255, kCostsBoxHigh = 285;
constexpr double kCostsEnergyX = 2520, kCostsPowerX = 5160, kCostsBoxWidth = 1080, kCostsUnitX = 1140;

// A text number with its wording in both languages; Form_Load hands each entry to SetDefaultText.
struct DefaultText {
  Integer number;
  const char* swedish;
  const char* english;
};
// The window's own texts, for a language file that lacks them.
constexpr DefaultText kDefaults[] = {
    {5611, "Kostnad för installation", "Cost of installation"},
    {5612, "Energipriser", "Energy prices"},
    {5613, "Pris för effektbehov", "Price of power demand"},
    {5614, "Kostnad för användning", "Cost of use"},
    {5615, "Energislag", "Kind of energy"},
    {5616, "Värme", "Heating"},
    {5617, "El", "Electricity"},
    {5618, "Fjärrkyla", "District cooling"},
    {5619, "Använd samma värden i alla menyer i programmet (energipris kan bara ändras här)",
     "Use the same values in all menus of the program (energy prices can only be changed here)"},
    {5620, "Valuta", "Currency"},
};
constexpr Integer kHeatOwnPriceText = 9813;
constexpr Integer kEmptyBoxText = 9371;
constexpr Integer kNothingChangedText = 9377;
constexpr DefaultText kHeatOwnPriceDefault = {kHeatOwnPriceText, "Eget värmepris i kostnaderna (annars värmeenhetens pris)",
                                              "Own heat price in the costs (else the heating unit's price)"};

}  // namespace costs_layout

using namespace costs_layout;
using namespace economy_texts;

// The order matters: the unit labels are made without text and get it from the currency boxes'
// textChanged, so the connections must stand before Form_Load sets the currencies. Qt deletes the
// window when it closes, so no one may keep a pointer to it past that.
CostsKonstants::CostsKonstants(QWidget* parent) : QDialog(parent) {
  setObjectName(kCostsKonstantsName);
  setWindowTitle(QStringLiteral("Priser"));
  setAttribute(Qt::WA_DeleteOnClose);
  PlaceTwips(this, 0, 0, 8640, 4560);
  setFixedSize(size());
  // The index is more than a position: ok_Click reads the captions of Label 1 to 6 back to name
  // the refused box in its messages. Renumbering a label changes those messages too.
  const auto label = [this](int index, const char* caption, int text, double x, double y, double w) {
    Label[index] = NamedControl(new QLabel(QString::fromUtf8(caption), this), "Label", index, text);
    PlaceTwips(Label[index], x, y, w, kCostsHigh);
  };
  label(0, "Energislag", 5615, 180, 600, 2200);
  label(1, "Energipriser", 5612, kCostsEnergyX, 120, 2500);
  label(2, "Pris för effektbehov", 5613, kCostsPowerX, 120, 3300);
  label(3, "Värme", 7016, 180, 960, 2200);
  label(4, "El", 7017, 180, 1320, 2200);
  label(5, "Fjärrkyla", 7018, 180, 1680, 2200);
  label(6, "Valuta", 5620, 180, 2100, 2200);
  label(7, "Kostnad för användning", 5614, kCostsEnergyX, 360, 2600);
  auto* head = NamedControl(new QLabel(QStringLiteral("Kostnad för installation"), this), "Label", 8, 5611);
  PlaceTwips(head, kCostsPowerX, 360, 3300, kCostsHigh);
  UseEnergyCost = NamedControl(new QCheckBox(TextByLanguage("Ange", "Enter"), this), "UseEnergyCost");
  PlaceTwips(UseEnergyCost, kCostsEnergyX, 600, 1500, kCostsHigh);
  UsePowerCost = NamedControl(new QCheckBox(TextByLanguage("Ange", "Enter"), this), "UsePowerCost");
  PlaceTwips(UsePowerCost, kCostsPowerX, 600, 1500, kCostsHigh);
  // Price boxes are right-aligned; the two currency boxes made with the same helper are set back
  // to left below.
  const auto box = [this](const char* name, double x, double y) {
    auto* e = NamedControl(new QLineEdit(this), name);
    e->setAlignment(Qt::AlignRight);
    PlaceTwips(e, x, y, kCostsBoxWidth, kCostsBoxHigh);
    return e;
  };
  HeatCE = box("HeatCE", kCostsEnergyX, 945);
  ElectricCe = box("ElectricCe", kCostsEnergyX, 1305);
  CoolCE = box("CoolCE", kCostsEnergyX, 1665);
  HeatCP = box("HeatCP", kCostsPowerX, 945);
  ElectricCP = box("ElectricCP", kCostsPowerX, 1305);
  CoolCP = box("CoolCP", kCostsPowerX, 1665);
  // Rows lie 360 apart, so i = 2 gives 960 + 720 = 1680, which is 15 below the top of the cooling
  // box at 1665 and puts the text level with the box's.
  for (int i = 0; i <= 2; ++i) {
    ESort[i] = NamedControl(new QLabel(this), "ESort", i);
    PlaceTwips(ESort[i], kCostsEnergyX + kCostsUnitX, 960 + 360 * i, 1300, kCostsHigh);
    PSort[i] = NamedControl(new QLabel(this), "PSort", i);
    PlaceTwips(PSort[i], kCostsPowerX + kCostsUnitX, 960 + 360 * i, 1300, kCostsHigh);
  }
  ECostSort = box("ECostSort", kCostsEnergyX, 2085);
  PCostSort = box("PCostSort", kCostsPowerX, 2085);
  ECostSort->setAlignment(Qt::AlignLeft);
  PCostSort->setAlignment(Qt::AlignLeft);
  CostSame = NamedControl(new QCheckBox(this), "CostSame", -1, 5619);
  // Index 8 is the entry numbered 5619. An entry put in before it in kDefaults would give this
  // check box another caption.
  CostSame->setText(QString::fromUtf8(kDefaults[8].swedish));
  PlaceTwips(CostSame, 180, 2580, 8280, kCostsHigh);
  // One price of heat: the heating units' unless the user takes his own for the costs.
  HeatOwnPrice = NamedControl(new QCheckBox(this), "HeatOwnPrice", -1, kHeatOwnPriceText);
  HeatOwnPrice->setText(QString::fromUtf8(kHeatOwnPriceDefault.swedish));
  PlaceTwips(HeatOwnPrice, 180, 2940, 8280, kCostsHigh);
  HeatPriceNote = NamedControl(new QLabel(this), "HeatPriceNote");
  PlaceTwips(HeatPriceNote, 180, 3270, 8280, kCostsHigh);
  ok = MakeButton(this, "ok", "Ok", -1, 286);
  PlaceTwips(ok, 5760, 3660, 1200, 435);
  Cancel = MakeButton(this, "Cancel", "Cancel", -1, 287);
  PlaceTwips(Cancel, 7080, 3660, 1200, 435);

  // Typing "kr" makes the three energy units read "kr/kWh" at once. ok_Click takes the unit for
  // its range messages from these labels.
  connect(ECostSort, &QLineEdit::textChanged, this, [this](const QString& text) {
    for (QLabel* l : ESort) l->setText(text + QStringLiteral("/kWh"));
  });
  connect(PCostSort, &QLineEdit::textChanged, this, [this](const QString& text) {
    for (QLabel* l : PSort) l->setText(text + QStringLiteral("/kW"));
  });
  // toggled also fires when code changes the tick, so the note follows both the user and
  // Form_Load.
  connect(HeatOwnPrice, &QCheckBox::toggled, this, [this](bool own) { ShowHeatPrice(own); });
  // clicked fires for the user only; the ticks Form_Load sets don't run ShowColumn, and needn't,
  // as the columns start out visible.
  connect(UseEnergyCost, &QCheckBox::clicked, this, [this](bool on) { ShowColumn(true, on); });
  connect(UsePowerCost, &QCheckBox::clicked, this, [this](bool on) { ShowColumn(false, on); });
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  Form_Load();
}

// Closing by OK, Cancel or the window's frame ends the opener's wait.
CostsKonstants::~CostsKonstants() { popt().Wait1 = 0; }

// Null when no prices window is open; OpenFrom and the menu command use that to tell a new window
// from one already there.
CostsKonstants* CostsKonstants::Loaded() { return OpenWindow<CostsKonstants>(kCostsKonstantsName); }

// Keeps to one window: an open one is only brought to the front, with its opener, typed values and
// flags left alone. The window returned deletes itself on closing.
CostsKonstants* CostsKonstants::OpenFrom(QWidget* opener) {
  if (CostsKonstants* open = Loaded()) {
    ShowInFront(open);
    return open;
  }
  auto* window = new CostsKonstants(opener);
  popt().Wait1 = 1;
  // The opener waits: no input reaches it or any other window until this one closes.
  window->setWindowModality(Qt::ApplicationModal);
  // Shown only after the modality is set, since Qt does not apply a new modality to a window that
  // is already visible.
  ShowInFront(window);
  return window;
}

// The default texts go in before TranslateForm, which may need them, and the title is set after it
// so that text 5231 stands.
void CostsKonstants::Form_Load() {
  for (const DefaultText& d : kDefaults) SetDefaultText(d.number, d.swedish, d.english);
  SetDefaultText(kHeatOwnPriceDefault.number, kHeatOwnPriceDefault.swedish, kHeatOwnPriceDefault.english);
  TranslateForm(this, "en");
  setWindowTitle(Q(Text(5231)));
  ProgramSettings& s = popt();
  // Cleared at opening, so closing by Cancel or the frame leaves 0.
  s.Wait2 = 0;
  ECostSort->setText(Q(s.EnergyCostSort));
  PCostSort->setText(Q(s.PowerCostSort));
  // The text is read back from the box, not taken from the settings, so an untouched box compares
  // equal in ok_Click.
  for (QLineEdit* currency : {ECostSort, PCostSort}) currency->setProperty("LoadedText", currency->text());
  HeatCE->setText(Q(CStr(s.EnergyCostHeat)));
  ElectricCe->setText(Q(CStr(s.EnergyCostElectr)));
  CoolCE->setText(Q(CStr(s.EnergyCostCool)));
  HeatCP->setText(Q(CStr(s.PowerCostHeat)));
  ElectricCP->setText(Q(CStr(s.PowerCostElectr)));
  CoolCP->setText(Q(CStr(s.PowerCostCool)));
  CostSame->setChecked(s.CostSame != 0);
  HeatOwnPrice->setChecked(s.EnergyCostHeatOwn != 0);
  // Called outright because setChecked sends no toggled when the state stays the same: with
  // EnergyCostHeatOwn 0 the new box is already unticked and the note would stay empty.
  ShowHeatPrice(s.EnergyCostHeatOwn != 0);
  UseEnergyCost->setChecked(true);
  UsePowerCost->setChecked(true);
}

// Only hides or shows; the values stay in the boxes, and whether a column was hidden is not
// stored.
void CostsKonstants::ShowColumn(bool energy, bool shown) {
  if (energy) {
    for (QWidget* w : std::initializer_list<QWidget*>{HeatCE, ElectricCe, CoolCE, ESort[0], ESort[1], ESort[2], ECostSort})
      w->setVisible(shown);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{HeatCP, ElectricCP, CoolCP, PSort[0], PSort[1], PSort[2], PCostSort})
      w->setVisible(shown);
  }
}

// The note says which price of heat the result views' costs take; the typed heat price stays
// what the comparison's central prices take either way.
void CostsKonstants::ShowHeatPrice(bool own) {
  HeatPriceNote->setText(Q(CostViewHeatPriceNote(own)));
}

// Checks everything before writing anything, so a refusal leaves the settings as they were and the
// window open.
void CostsKonstants::ok_Click() {
  std::vector<RangedBox> boxes;
  // A price's range is written in the unit beside its box, the currency as typed.
  const auto ranged = [&boxes](QLineEdit* box, EconomyField field, const std::string& name, const QLabel* unit) {
    // The name is copied into the check, since the caller passes a temporary. The unit is a
    // pointer to a label of this window, read when the check runs.
    boxes.emplace_back(box, [field, name, unit](std::string_view text) {
      return CheckEconomyText(field, text, name, unit->text().toStdString());
    });
  };
  const std::string energy = Label[1]->text().toStdString();
  const std::string power = Label[2]->text().toStdString();
  QLineEdit* const energyBoxes[3] = {HeatCE, ElectricCe, CoolCE};
  QLineEdit* const powerBoxes[3] = {HeatCP, ElectricCP, CoolCP};
  // Label 3 + i is the row's caption: with the Swedish texts, i = 1 gives "El - Energipriser".
  for (int i = 0; i <= 2; ++i)
    ranged(energyBoxes[i], EconomyField::EnergyPrice, Label[3 + i]->text().toStdString() + " - " + energy, ESort[i]);
  for (int i = 0; i <= 2; ++i)
    ranged(powerBoxes[i], EconomyField::PowerPrice, Label[3 + i]->text().toStdString() + " - " + power, PSort[i]);
  // A hidden column is stored too: its boxes are checked, and shown again where one is refused.
  const auto reveal = [this](QLineEdit* refused) {
    // Any box not listed here counts as the power column, so a new energy box must be added both
    // here and in ShowColumn.
    ShowColumn(refused == HeatCE || refused == ElectricCe || refused == CoolCE || refused == ECostSort, true);
  };
  // A currency the user emptied was stored, and every price then read "/kWh". One the settings
  // gave empty is kept as it was.
  const auto currency = [this](QLineEdit* box, const std::string& column) {
    const std::string name = Label[6]->text().toStdString() + " - " + column;
    const std::string loaded = box->property("LoadedText").toString().toStdString();
    return RangedBox(box, [name, loaded](std::string_view text) {
      FieldCheck check;
      // Blanks and tabs alone count as empty. With "kr" loaded, "" is refused; with "" loaded, ""
      // passes.
      check.ok = text.find_first_not_of(" \t") != std::string_view::npos || text == loaded;
      if (!check.ok)
        check.message = name + ":\n" + popt().Language().Strings(kEmptyBoxText) + "\n" +
                        popt().Language().Strings(kNothingChangedText);
      return check;
    });
  };
  // Currencies are checked before prices, so a price message never quotes a unit whose currency
  // would itself be refused.
  if (!BoxesInRange(this, {currency(ECostSort, energy), currency(PCostSort, power)}, reveal, PassedText::AsTyped)) return;
  if (!BoxesInRange(this, boxes, reveal)) return;
  appState().Ps_StoreResultPending = 1;
  ProgramSettings& s = popt();
  // The view points into a temporary string that lives to the end of the full expression, so the
  // conversion has to finish within this one statement.
  const auto number = [](const QLineEdit* box) {
    return static_cast<Single>(NumValue(std::string_view(box->text().toStdString())).ToDouble());
  };
  s.EnergyCostSort = ECostSort->text().toStdString();
  s.PowerCostSort = PCostSort->text().toStdString();
  s.EnergyCostHeat = number(HeatCE);
  s.EnergyCostElectr = number(ElectricCe);
  s.EnergyCostCool = number(CoolCE);
  s.PowerCostHeat = number(HeatCP);
  s.PowerCostElectr = number(ElectricCP);
  s.PowerCostCool = number(CoolCP);
  s.CostSame = CostSame->isChecked() ? 1 : 0;
  s.EnergyCostHeatOwn = HeatOwnPrice->isChecked() ? 1 : 0;
  // Set before closing: the destructor clears Wait1 later, so whoever sees Wait1 at 0 after an OK
  // already finds Wait2 at 1.
  s.Wait2 = 1;
  close();
}

void RegisterCostsKonstantsMenuCommand() {
  // A window of its own, modal to the whole program. While the comparison window is open (the
  // main window's CostTo 2) it takes the central prices once the prices window has closed.
  RegisterMenuCommand("MNUCosts", [] {
    // Asked before OpenFrom, after which a window is open in any case. Picking the command again
    // must not connect a second time, or the comparison would be told twice for one closing.
    const bool waiting = CostsKonstants::Loaded() != nullptr;
    CostsKonstants* window = CostsKonstants::OpenFrom(nullptr);
    if (waiting) return;
    // destroyed comes from the QObject base, when the window's own destructor has already run, so
    // the handler uses nothing of the window. It runs after Cancel as well as OK, and looks the
    // main window up afresh because that may be gone by then.
    QObject::connect(window, &QObject::destroyed, [] {
      const Grunden* main = LoadedGrunden();
      const auto& changed = comparisonWindowLinks().CentralPricesChanged;
      if (main != nullptr && main->CostTo == 2 && changed) changed();
    });
  });
}

}  // namespace qn7::gui

#include "moc_costs_konstants.cpp"
