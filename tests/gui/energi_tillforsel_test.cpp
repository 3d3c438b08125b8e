// The heat supply window in its two roles, opened from the main window's items on the office type
// building: which role each item opens and how (modal), the named controls of every page and
// panel with their kinds and design captions in each role, the events the controls send to the
// core in the order the classic controls send them, the host's pictures, timer, focus and time control, closing without a change, units
// edited, moved, removed and added up to OK, the file menu's sets, what the core reaches through
// the host, and screenshots of every tab and panel in Swedish and English.
#include "gui/dialogs/supply/energi_tillforsel.h"
#include "gui/shots.h"
#include "gui/platform/screen_fit.h"
#include "gui/platform/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/menu_commands.h"
#include "gui/app/grunden.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/dialogs/hvac/tidstyrnins_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_dialogs.h"
#include "model/supply/heat_catalogue.h"
#include "platform/dialogs.h"
#include "model/supply/heat_supply.h"
#include "settings/main_window_services.h"
#include "model/supply/production_unit.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "settings/number_input.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/heat_supply_units.h"
#include "support/mistyped_numbers.h"
#include "envelope_window_fixture.h"
#include "event_wait.h"

namespace qn7::test {
namespace {
namespace energi_tillforsel_window_test {

using gui::EnergiTillforsel;
constexpr HeatSupplyRole kOld = HeatSupplyRole::EnergiTillforsel;
constexpr HeatSupplyRole kNew = HeatSupplyRole::EnergiTillforsel_2;

std::string Std(const QString& s) { return s.toStdString(); }

struct Event {
  std::string control;
  int index;
  std::string event;
  bool operator==(const Event&) const = default;
};
void PrintTo(const Event& e, std::ostream* os) { *os << e.control << "(" << e.index << ")." << e.event; }

// What the project's heat supply holds, to see that a closing stored nothing.
struct SupplyPrint {
  const Primärenergi* object;
  Integer unitNr, nrOfUnits;
  std::vector<std::string> names;
  bool operator==(const SupplyPrint&) const = default;
};
SupplyPrint PrintOfSupply() {
  Primärenergi* supply = MyPrimEnergy();
  SupplyPrint p{supply, supply->UnitNr, supply->NrOfUnits, {}};
  for (Integer i = 1; i <= supply->UnitNr; ++i)
    p.names.push_back(supply->HasUnit(i) ? supply->Unit(i).Name : std::string("<empty>"));
  return p;
}

class GuiEnergiTillforsel : public OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    // The program's libraries, the heat-production catalogue among them.
    StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    OpenOffice();
    gui::RegisterWindowMenuCommands();
    boxes.Clear();
    Pv().Pv_ChangeTime = 100.0;
    appState().Pl_InputChanged = false;
  }
  void TearDown() override {
    for (HeatSupplyRole role : {kOld, kNew}) delete EnergiTillforsel::Made(role);
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  // The office's three units again, with no change marked, no run counted and no message seen.
  void AgainTheOfficeThreeUnits(bool collector = false);
  // The window as the menu's item shows it, modal to the whole program, without the wait.
  static EnergiTillforsel* Opened(HeatSupplyRole role) { return Settled(EnergiTillforsel::OpenModal(role)); }
  template <class W = QWidget>
  static W* Find(QWidget* window, const char* name, int index = kNoIndex) {
    gui::QtFormAccess form(window);
    return qobject_cast<W*>(form.FindControl(ControlId(name, index)));
  }
  static QTabWidget* Tabs(QWidget* w) { return Find<QTabWidget>(w, "SSTab2"); }
  // The user picks the boiler, the second unit, and types a name for it (not yet stored).
  static void RenameTheBoiler(EnergiTillforsel* w, const char* name) {
    gui::QtFormAccess form(w);
    form.SetListIndex(ControlId("SelectSystem"), 1);
    QApplication::sendPostedEvents();
    w->SetFocus("HeaterName", kNoIndex);
    form.SetText(ControlId("HeaterName"), name);
    QApplication::sendPostedEvents();
  }
  static std::vector<std::string> TabCaptions(QWidget* w) {
    std::vector<std::string> captions;
    QTabWidget* tabs = Tabs(w);
    for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) captions.push_back(Std(tabs->tabText(i)));
    return captions;
  }
  static std::string TextOf(Integer n) { return popt().Language().Strings(n); }
  // The main window's item, as the user chooses it; false when it is missing or greyed.
  bool ChooseMenuItem(const char* name) {
    if (!main_) main_ = std::make_unique<gui::Grunden>();
    gui::QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl(ControlId(name)));
    if (item == nullptr || !menu.Enabled(ControlId(name))) return false;
    item->setVisible(true);  // the newer item shows on a developer machine only
    item->trigger();
    return true;
  }

  std::unique_ptr<gui::Grunden> main_;
};

// ---- Opening -------------------------------------------------------------------------------------

TEST_F(GuiEnergiTillforsel, EachMenuItemOpensItsRoleModallyAndTheCloseBoxStoresNothing) {
  ASSERT_NE(FindMenuCommand("MNU_HeatGeneration_old"), nullptr);  // no longer greyed
  ASSERT_NE(FindMenuCommand("MNU_HeatGeneration"), nullptr);
  const SupplyPrint before = PrintOfSupply();
  struct Case {
    const char* item;
    HeatSupplyRole role;
    const char* formName;
    int tabs;
  } cases[] = {{"MNU_HeatGeneration_old", kOld, "EnergiTillforsel", 6},
               {"MNU_HeatGeneration", kNew, "EnergiTillforsel_2", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
      EXPECT_EQ(w->Role(), c.role);
      EXPECT_EQ(Std(w->objectName()), c.formName);
      EXPECT_TRUE(w->isModal());
      EXPECT_EQ(EnergiTillforsel::Loaded(c.role), w);
      ASSERT_NE(Tabs(w), nullptr);
      EXPECT_EQ(Tabs(w)->count(), c.tabs);
      // Edits in the controls, then the close box: nothing reaches the project.
      Find<QLineEdit>(w, "HeaterName")->setText("Ändrad");
      Find<QCheckBox>(w, "EnergySiff_M2_Check")->click();
      w->close();
      EXPECT_EQ(EnergiTillforsel::Loaded(c.role), nullptr);
    });
    ASSERT_TRUE(ChooseMenuItem(c.item));
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(EnergiTillforsel::Loaded(c.role), nullptr);
    ASSERT_NE(EnergiTillforsel::Made(c.role), nullptr);  // kept for the next showing
    EXPECT_FALSE(EnergiTillforsel::Made(c.role)->isVisible());
  }
  EXPECT_EQ(PrintOfSupply(), before);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
}

// The item chosen again while its window is open brings that window to the front; what a showing
// changed of the design is back as designed at the next.
TEST_F(GuiEnergiTillforsel, TheItemAgainBringsTheOpenWindowToTheFrontAndTheDesignComesBack) {
  QPointer<QLabel> note;
  {
    ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
      ASSERT_TRUE(ChooseMenuItem("MNU_HeatGeneration_old"));
      EXPECT_EQ(EnergiTillforsel::Loaded(kOld), w);
      EXPECT_EQ(QApplication::activeModalWidget(), w);
      EXPECT_EQ(EnergiTillforsel::Loaded(kNew), nullptr);
      note = Find<QLabel>(w, "Label35");
      ASSERT_NE(note, nullptr);
      note->setText("ändrad");
      note->hide();
      Find<QPushButton>(w, "SetStd")->setToolTip("ändrad");
      w->close();
    });
    ASSERT_TRUE(ChooseMenuItem("MNU_HeatGeneration_old"));
    ASSERT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
  }
  EXPECT_EQ(EnergiTillforsel::Loaded(kOld), nullptr);
  ModalDriver<EnergiTillforsel> again([&](EnergiTillforsel* w) {
    EXPECT_EQ(Find<QLabel>(w, "Label35"), note.data());
    if (note != nullptr) {
      EXPECT_EQ(Std(note->text()), TextOf(5351));
      EXPECT_FALSE(note->isHidden());
    }
    EXPECT_NE(Std(Find<QPushButton>(w, "SetStd")->toolTip()), "ändrad");
    w->close();
  });
  ASSERT_TRUE(ChooseMenuItem("MNU_HeatGeneration_old"));
  EXPECT_TRUE(again.Acted());
  EXPECT_FALSE(again.TimedOut());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
}

// ---- The controls --------------------------------------------------------------------------------

TEST_F(GuiEnergiTillforsel, EveryControlStandsInItsRoleWithItsKind) {
  // Role: 0 both, 1 only the older window, 2 only the newer one.
  struct Control {
    const char* name;
    int index;
    const char* kind;
    int role;
  };
  const Control controls[] = {
      // Opening, unit list, adding, moving
      {"EnergySiff_M2_Check", -1, "CheckBox", 0}, {"Nrofx", -1, "Label", 0}, {"NrOfUnits", -1, "TextBox", 0},
      {"Label2", -1, "Label", 0}, {"SubUnit", -1, "CommandButton", 0}, {"AddUnit", -1, "CommandButton", 0},
      {"Apply", -1, "CommandButton", 0}, {"SelectSystemLabel", -1, "Label", 0}, {"PrioritetLabel", -1, "Label", 0},
      {"downarrow", -1, "Label", 0}, {"SelectSystem", -1, "ListBox", 0}, {"Label1", -1, "Label", 0},
      {"MoveUp", -1, "CommandButton", 0}, {"MoveDown", -1, "CommandButton", 0}, {"ok", 0, "CommandButton", 0},
      {"ok", 1, "CommandButton", 0}, {"cancel", -1, "CommandButton", 2}, {"Cancel", -1, "CommandButton", 1},
      {"SaveEdits", -1, "CommandButton", 0}, {"DisscardEdits", -1, "CommandButton", 0},
      {"Update", -1, "CommandButton", 0},
      {"SetStd", -1, "CommandButton", 0}, {"saveit", -1, "CommandButton", 2}, {"SaveIt", -1, "CommandButton", 1},
      {"LoadIt", -1, "CommandButton", 0}, {"SSTab2", -1, "SSTab", 0}, {"Timer1", -1, "Timer", 0},
      {"Timer_ReDrawDiag", -1, "Timer", 1}, {"MNUFile", -1, "Menu", 0}, {"MNUFile_LoadUnit", -1, "Menu", 0},
      {"MNUFile_LoadUnits", -1, "Menu", 0}, {"MNUFile_Line1", -1, "Menu", 0}, {"MNUFile_SaveUnit", -1, "Menu", 0},
      {"MNUFile_SaveUnits", -1, "Menu", 0}, {"Lagra", -1, "PictureBox", 0}, {"Label7", -1, "Label", 0},
      {"Help_II_Label", -1, "Label", 1},
      {"SelectANewUnitPic", -1, "PictureBox", 0}, {"SelectANewUnitHead", -1, "Label", 0},
      {"SelectANewUnitLabel1", 0, "Label", 0}, {"SelectANewUnitLabel1", 1, "Label", 0},
      {"SelectANewUnitText", -1, "TextBox", 0}, {"SelectANewUnitTypelist", -1, "ListBox", 0},
      {"SelectANewUnitLabel10", -1, "Label", 0}, {"SelectANewUnitReorder", -1, "ListBox", 0},
      {"SelectANewUnitPrioritet", 0, "OptionButton", 0}, {"SelectANewUnitPrioritet", 1, "OptionButton", 0},
      {"SelectANewUnitPicOk", -1, "CommandButton", 0}, {"SelectANewUnitCancel", -1, "CommandButton", 0},
      // Detail panel, heater type
      {"PropertySimple", -1, "Frame", 0}, {"Frame5", -1, "Frame", 0}, {"HeaterName", -1, "TextBox", 0},
      {"HeaterType", -1, "ComboBox", 0}, {"enhet", -1, "Label", 0}, {"NrI", -1, "Label", 0}, {"Label3", 0, "Label", 0},
      {"StandPrimHeatUnitLabel", -1, "Label", 0}, {"Help2", -1, "Label", 0}, {"PriorNameDescr", -1, "Label", 0},
      {"PriorName", 1, "Label", 0}, {"DetailDataLabel", 1, "Label", 0}, {"DetailDataText", 12, "TextBox", 0},
      {"DetailDataSort", 7, "Label", 0},
      // Power, limited power, exhaust air
      {"MenyLabel", 0, "Label", 0}, {"PowerMenyLista", -1, "ComboBox", 0}, {"LimetedPowerLabel", -1, "Label", 0},
      {"LimetedPowerCap", -1, "Label", 0}, {"LimetedPower", -1, "TextBox", 0}, {"LimetedPowerSort", -1, "Label", 0},
      {"LimetedPowerInputTypeFrame", -1, "Frame", 0}, {"LimetedPowerInputType", 1, "OptionButton", 0},
      {"LimetedPowerInputTypeData", -1, "TextBox", 0}, {"LimetedSourcePower", -1, "CheckBox", 0},
      {"Label30", 1, "Label", 0}, {"LimetedSourcePowerValue_v", -1, "TextBox", 0},
      {"LimetedSourcePowerValue_s", -1, "TextBox", 0}, {"Label29", -1, "Label", 0},
      {"CalcHeatFromSource", -1, "CommandButton", 1}, {"Command2", -1, "CommandButton", 2},
      {"PictureCal", -1, "PictureBox", 0}, {"ProdHeat", -1, "Label", 0}, {"ExaustAirEnergyMax", -1, "CheckBox", 0},
      {"AirFlowPart_text", -1, "TextBox", 0}, {"ExhaustTempText", -1, "TextBox", 0},
      {"ExhaustTempSortLabel", -1, "Label", 0},
      // Heat pump
      {"COPmenyLista", -1, "ComboBox", 0}, {"VPPic", -1, "PictureBox", 0}, {"CB_Picture", -1, "PictureBox", 0},
      {"Label4", -1, "Label", 0}, {"YAxis_Heat", -1, "Label", 2}, {"Label13", -1, "Label", 0},
      {"BrineLabel", 3, "Label", 0}, {"InputSelector_Check", 0, "CheckBox", 0},
      {"InputSelector_Check", 1, "CheckBox", 0},
      {"HPtext", 0, "TextBox", 0}, {"HPtext", 25, "TextBox", 0}, {"HPtext", 50, "TextBox", 0},
      {"HPtextLabel", 0, "Label", 0}, {"HPtextLabel", 2, "Label", 0}, {"Label21", 21, "Label", 2},
      {"Label31", 0, "Label", 2}, {"Label31", -1, "Label", 1}, {"Label36", -1, "Label", 1}, {"Line20", -1, "Line", 0},
      {"brineline", 17, "Line", 0}, {"Test2", -1, "CommandButton", 0}, {"Test2Mark", -1, "PictureBox", 0},
      {"Test2Label", -1, "Label", 0}, {"VPTest2", 0, "CommandButton", 0}, {"VPTest", 0, "CommandButton", 1},
      {"VPTest", 1, "CommandButton", 1}, {"Res", 0, "TextBox", 1}, {"Res", 18, "TextBox", 1}, {"Res_S", 0, "Frame", 1},
      {"Res_S", 1, "Frame", 1}, {"Res_t", 1, "Label", 1}, {"StopTestX", 0, "CommandButton", 1},
      {"ResLineCap", 12, "Label", 1}, {"ResLine", 8, "Line", 1}, {"SysTempMenyLista", -1, "ComboBox", 0},
      {"SysTempPic", -1, "PictureBox", 0}, {"Label9", 2, "Label", 0}, {"Label27", -1, "Label", 0},
      {"Label28", 1, "Label", 0}, {"Label15", -1, "Label", 0}, {"Label5", -1, "Label", 0}, {"Line17", -1, "Line", 0},
      {"VPTest2Pic", -1, "PictureBox", 0}, {"Label33", 20, "Label", 0}, {"Label34", 10, "Label", 0},
      {"Label35", -1, "Label", 0}, {"ResVPt", 30, "Label", 0}, {"ResVPtp", 24, "Label", 0},
      {"VPTest2Cancel", -1, "CommandButton", 0},
      // Priorities, work mode
      {"ModeFrame", -1, "Frame", 0}, {"WorkMode", 3, "OptionButton", 0}, {"DayAcc", 2, "CheckBox", 0},
      {"PriorSimFrame", 2, "Frame", 0}, {"Prior1", 1, "CheckBox", 0}, {"Prior3", 3, "CheckBox", 0},
      {"ImageSplit", 1, "Image", 0}, {"ImageNoSplit", 2, "Image", 0}, {"ImageOff", -1, "Image", 0},
      {"PictureX", -1, "PictureBox", 0}, {"Infotext_45", -1, "Label", 0}, {"SolarCells", -1, "PictureBox", 0},
      // Fuel, standard fuels, tariff
      {"FuelMenyLista", -1, "ComboBox", 0}, {"MenyLabel", 4, "Label", 0}, {"NoFuel", -1, "TextBox", 1},
      {"NoFuel", -1, "PictureBox", 2}, {"FuelNrIn", -1, "Label", 0}, {"fetch", -1, "CommandButton", 0},
      {"UseOwnFuelName", -1, "CheckBox", 0}, {"BBR_BRÄNSLE", -1, "Label", 1}, {"FuelNameLabel1", 1, "Label", 0},
      {"PropertySimple_FuelName", -1, "TextBox", 0}, {"PropertySimple_FuelNameShort", -1, "TextBox", 0},
      {"PropertySimple_FuelSort", -1, "ComboBox", 0}, {"PropertySimple_FuelEnergy", -1, "TextBox", 0},
      {"FuelEnergySort", -1, "Label", 0}, {"PropertySimple_FuelCO2", -1, "TextBox", 0}, {"FuelCO2Sort", -1, "Label", 0},
      {"CO2Seek", -1, "CommandButton", 0}, {"PropertySimple_FuelPrice", -1, "TextBox", 0},
      {"PropertySimple_FuelPriceSort", -1, "Label", 0}, {"TaxeOption", 0, "OptionButton", 0},
      {"TaxeOption", 1, "OptionButton", 0}, {"TaxeOption", 2, "OptionButton", 2}, {"TaxaEdit", -1, "CommandButton", 0},
      {"CapitalCost", -1, "TextBox", 0}, {"LifeTime", -1, "TextBox", 0}, {"SelectFuel", -1, "PictureBox", 0},
      {"StdFuels", -1, "ListBox", 0}, {"HelpLine", -1, "Label", 0}, {"ShowAll", -1, "CheckBox", 0},
      {"SelectThis", -1, "CommandButton", 0}, {"Cancelby", -1, "CommandButton", 0},
      // Solar collectors and solar cells
      {"Solarcollector", -1, "PictureBox", 0}, {"Solartext", -1, "Label", 0}, {"RiktningDegree", -1, "TextBox", 0},
      {"InclinationDegree", -1, "TextBox", 0}, {"Picture2", -1, "PictureBox", 0}, {"Picture3", -1, "PictureBox", 0},
      {"FrontT", -1, "Label", 0}, {"BackT", -1, "Label", 0}, {"SolarArea", -1, "TextBox", 0},
      {"SolarareaSort", 1, "Label", 0}, {"Sheild", -1, "ComboBox", 0}, {"SheildSet", -1, "CommandButton", 0},
      {"SellEl", -1, "CheckBox", 0}, {"TestSolarcolectorkn", -1, "CommandButton", 0},
      {"PrinSolar", -1, "CommandButton", 0},
      {"TestResLabel", 9, "Label", 0}, {"TestRes", 0, "Label", 0}, {"TestResSort", 9, "Label", 0},
      {"Solarcell", 0, "CheckBox", 0}, {"Solarcell", 13, "CheckBox", 0}, {"prioritet", 13, "Label", 0},
      {"PriorForSolarCell", 2, "TextBox", 0}, {"SolarUse", -1, "ComboBox", 0}, {"WarnSel", -1, "Label", 0},
      // Time control
      {"DygnsuppdelningCheck", -1, "CheckBox", 2}, {"Vardag_Helg_UppdelningCheck", -1, "CheckBox", 2},
      {"DygnsuppdelningEgenskaperCommand", -1, "CommandButton", 2}, {"Månadsnamn", 11, "Label", 2},
      {"Månadsdrift", 0, "TextBox", 2}, {"MontUsage_Picture", -1, "PictureBox", 2},
  };
  for (HeatSupplyRole role : {kOld, kNew}) {
    EnergiTillforsel* w = Opened(role);
    ASSERT_NE(w, nullptr);
    gui::QtFormAccess form(w);
    const int own = role == kOld ? 1 : 2;
    for (const Control& c : controls) {
      SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ") in " + Std(w->objectName()));
      // An exact name: the older window's Cancel and SaveIt are not the newer one's cancel and saveit.
      QObject* found = form.FindControl(ControlId(c.name, c.index));
      const bool exact = found != nullptr && Std(found->objectName()) == c.name;
      if (c.role == 0 || c.role == own) {
        ASSERT_TRUE(exact);
        EXPECT_EQ(form.Kind(ControlId(c.name, c.index)), c.kind);
      } else if (exact) {
        EXPECT_NE(form.Kind(ControlId(c.name, c.index)), c.kind);  // the other role's control of that name
      }
    }
    // Each control array is whole: the detail rows 1 to 12, the heat-pump boxes that are bound,
    // the solar-cell rows 0 to 13, the test boxes 0 to 18.
    EXPECT_EQ(form.Indices("DetailDataText"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    std::vector<int> hp;
    for (int i = 0; i <= 25; ++i) hp.push_back(i);
    for (int i = 43; i <= 50; ++i) hp.push_back(i);
    std::vector<int> hpShown = form.Indices("HPtext");
    std::sort(hpShown.begin(), hpShown.end());
    // Box 26 is the check box SellEl.
    EXPECT_EQ(hpShown, hp);
    EXPECT_EQ(form.Indices("Solarcell").size(), 14u);
    EXPECT_EQ(form.Indices("PriorForSolarCell").size(), 14u);
    if (role == kOld) {
      EXPECT_EQ(form.Indices("Res").size(), 19u);
    }
    w->close();
  }
}

TEST_F(GuiEnergiTillforsel, TabsAndControlsCarryTheirDesignCaptionsAndTextNumbers) {
  EnergiTillforsel* w = Opened(kNew);
  ASSERT_NE(w, nullptr);
  // The tabs as designed hold their numbers for the translation; the two last are the newer
  // window's own and have none.
  QTabBar* bar = Tabs(w)->tabBar();
  const int numbers[] = {5370, 5472, 5430, 5355, 5376, 5449};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bar->tabData(i).toString().toInt(), numbers[i]) << i;
  EXPECT_FALSE(bar->tabData(6).isValid());
  EXPECT_EQ(Std(bar->tabText(6)), "Driftbegränsningar");
  EXPECT_EQ(Std(bar->tabText(7)), "Tidsstyrning");
  struct Caption {
    const char* name;
    int index;
    const char* design;
    int number;
  } captions[] = {
      {"Apply", -1, "Acceptera", 5331},
      {"SubUnit", -1, "Ta bort", 51},
      {"WorkMode", 1, "Enheten värmer varje typ separat ", 5381},
      {"LimetedSourcePower", -1, "Ange största effekt från källan", 8005},
      {"Prior3", 3, "Tappvarmvatten", 5452},
      {"SelectANewUnitPicOk", -1, "Ok", 286},
      {"enhet", -1, "Enhet nr", 8732},
      {"Månadsnamn", 8, "September", 0},
      {"DygnsuppdelningEgenskaperCommand", -1, "Egenskaper för dygns- och vardag/helguppdelning", 0},
  };
  gui::QtFormAccess form(w);
  for (const Caption& c : captions) {
    SCOPED_TRACE(c.name);
    QObject* o = form.FindControl(ControlId(c.name, c.index));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->property("Tag").toString().toInt(), c.number);
  }
  // Designed wording where no language text replaces it.
  EXPECT_EQ(form.Caption(ControlId("Månadsnamn", 8)), "September");
  EXPECT_EQ(form.Caption(ControlId("DygnsuppdelningEgenskaperCommand")),
            "Egenskaper för dygns- och vardag/helguppdelning");
  EXPECT_EQ(form.Text(ControlId("LimetedPower")), "1E20");
  EXPECT_EQ(form.Text(ControlId("SelectANewUnitText")), "NyEnhet");
  EXPECT_EQ(form.ToolTipText(ControlId("RiktningDegree")), "Riktning 0=söder 90=väster -90=öster 180=norr");
  // Hidden as designed.
  for (const char* name : {"Apply", "SubUnit", "Lagra", "SelectANewUnitPic", "SelectFuel", "VPTest2Pic", "Test2Mark"})
    EXPECT_FALSE(form.Visible(ControlId(name))) << name;
  EXPECT_FALSE(form.Visible(ControlId("ok", 1)));
  EXPECT_FALSE(form.Enabled(ControlId("NrOfUnits")));
  w->close();
  // Shown in English, the numbered tabs take their English texts.
  LoadLanguage("english");
  Opened(kNew);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Std(bar->tabText(i)), TextOf(numbers[i])) << i;
  EXPECT_EQ(Std(bar->tabText(0)), "Power");
  EXPECT_EQ(gui::QtFormAccess(w).Caption(ControlId("enhet")), "Unit no.");
  w->close();
}

// ---- Events to the core --------------------------------------------------------------------------

TEST_F(GuiEnergiTillforsel, ControlsSendTheirEventsAsTheClassicControlsDo) {
  EnergiTillforsel* w = Opened(kOld);
  ASSERT_NE(w, nullptr);
  // The events are taken here: what the window sends, not what the core makes of it.
  std::vector<Event> seen;
  w->SetEventTap([&](const std::string& control, int index, const std::string& event) {
    if (event != "Timer" && event != "MouseMove" && event != "GotFocus" && event != "LostFocus")
      seen.push_back({control, index, event});
    return true;
  });
  auto take = [&] {
    std::vector<Event> got = std::move(seen);
    seen.clear();
    return got;
  };
  // A mouse click on a check box and on an option button: mouse-down, mouse-up, then the click.
  Tabs(w)->setCurrentIndex(2);
  take();
  Find<QCheckBox>(w, "Prior2", 1)->click();
  EXPECT_EQ(take(), (std::vector<Event>{{"Prior2", 1, "MouseDown"}, {"Prior2", 1, "MouseUp"}, {"Prior2", 1, "Click"}}));
  Find<QRadioButton>(w, "WorkMode", 2)->click();
  EXPECT_EQ(take(), (std::vector<Event>{
                        {"WorkMode", 2, "MouseDown"}, {"WorkMode", 2, "MouseUp"}, {"WorkMode", 2, "Click"}}));
  // The chosen option clicked again still clicks.
  Find<QRadioButton>(w, "WorkMode", 2)->click();
  EXPECT_EQ(take(), (std::vector<Event>{
                        {"WorkMode", 2, "MouseDown"}, {"WorkMode", 2, "MouseUp"}, {"WorkMode", 2, "Click"}}));
  // Set from code: the same click, without the mouse.
  Find<QCheckBox>(w, "DayAcc", 0)->setChecked(true);
  Find<QRadioButton>(w, "WorkMode", 0)->setChecked(true);
  EXPECT_EQ(take(), (std::vector<Event>{{"DayAcc", 0, "Click"}, {"WorkMode", 0, "Click"}}));
  // Text set from code changes as typing does; lists click when their index changes.
  gui::QtFormAccess form(w);
  form.SetText(ControlId("HeaterName"), "Panna");
  form.AddItem(ControlId("SelectSystem"), "A");
  form.AddItem(ControlId("SelectSystem"), "B");
  form.AddItem(ControlId("HeaterType"), "x");
  form.AddItem(ControlId("HeaterType"), "y");
  EXPECT_EQ(take(), (std::vector<Event>{{"HeaterName", -1, "Change"}}));  // filling a list sends nothing
  form.SetListIndex(ControlId("SelectSystem"), 1);
  form.SetListIndex(ControlId("HeaterType"), 1);
  form.SetListIndex(ControlId("HeaterType"), 1);  // unchanged: no click
  EXPECT_EQ(take(), (std::vector<Event>{{"SelectSystem", -1, "Click"}, {"HeaterType", -1, "Click"}}));
  // A text that names no item of a combo box changes it without a click.
  form.SetText(ControlId("PropertySimple_FuelSort"), "ingen sort");
  const std::vector<Event> sort = take();
  ASSERT_FALSE(sort.empty());
  EXPECT_EQ(sort.back(), (Event{"PropertySimple_FuelSort", -1, "Change"}));
  EXPECT_EQ(std::count(sort.begin(), sort.end(), Event{"PropertySimple_FuelSort", -1, "Click"}), 0);
  EXPECT_EQ(form.Text(ControlId("PropertySimple_FuelSort")), "ingen sort");
  // The mouse on another row chooses it (one click); on the chosen row it clicks again.
  QListWidget* list = Find<QListWidget>(w, "SelectSystem");
  Tabs(w)->setCurrentIndex(0);
  QApplication::processEvents();
  auto clickRow = [&](int row) {
    const QPointF at = list->visualItemRect(list->item(row)).center();
    const QPointF global = list->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
  };
  take();
  clickRow(0);
  EXPECT_EQ(take(), (std::vector<Event>{{"SelectSystem", -1, "Click"}}));
  clickRow(0);
  EXPECT_EQ(take(), (std::vector<Event>{{"SelectSystem", -1, "Click"}}));
  form.Clear(ControlId("SelectSystem"));
  EXPECT_TRUE(take().empty());
  // Buttons, the file menu, the tab control.
  Find<QPushButton>(w, "SelectThis")->click();
  w->findChild<QAction*>("MNUFile_SaveUnits")->trigger();
  EXPECT_EQ(take(), (std::vector<Event>{{"SelectThis", -1, "Click"}, {"MNUFile_SaveUnits", -1, "Click"}}));
  // The focus names the control it comes to.
  std::vector<Event> focus;
  w->SetEventTap([&](const std::string& control, int index, const std::string& event) {
    if (event == "GotFocus" || event == "LostFocus") focus.push_back({control, index, event});
    return true;
  });
  Tabs(w)->setCurrentIndex(3);
  QLineEdit* fuel = Find<QLineEdit>(w, "PropertySimple_FuelName");
  auto focusEvent = [](QWidget* control, QEvent::Type type, Qt::FocusReason reason) {
    QFocusEvent e(type, reason);
    QApplication::sendEvent(control, &e);
  };
  focusEvent(fuel, QEvent::FocusIn, Qt::MouseFocusReason);
  focusEvent(fuel, QEvent::FocusOut, Qt::TabFocusReason);
  // The focus leaving with the window (a message box, another window) and coming back with it
  // stays with its control.
  focusEvent(fuel, QEvent::FocusIn, Qt::TabFocusReason);
  focusEvent(fuel, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  focusEvent(fuel, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  focusEvent(fuel, QEvent::FocusOut, Qt::PopupFocusReason);
  EXPECT_EQ(focus, (std::vector<Event>{{"PropertySimple_FuelName", -1, "GotFocus"},
                                       {"PropertySimple_FuelName", -1, "LostFocus"},
                                       {"PropertySimple_FuelName", -1, "GotFocus"}}));
  w->SetEventTap(nullptr);
  w->close();
}

// ---- With the dialog's core -----------------------------------------------------------------------

// Catalogue rows of the shipped catalogue (HeaterType shows row r at place r + 1).
constexpr Integer kGroundHeatPump = 1;
constexpr Integer kDistrictHeating = 2;
constexpr Integer kPelletBoiler = 6;
constexpr Integer kSolarCells = 14;
constexpr Integer kSolarCollector = 10;  // a flat collector: its detail rows are the collector's

// The office with a heat pump, a boiler and solar cells of the catalogue as its heat supply.
// The third unit the solar cells, or with `collector` a flat solar collector.
void GiveTheOfficeThreeUnits(bool collector = false) {
  Primärenergi& supply = *MyPrimEnergy();
  for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
  const std::pair<Integer, const char*> units[] = {{kGroundHeatPump, "Bergvärme"},
                                                   {kPelletBoiler, "Panna"},
                                                   collector ? std::pair<Integer, const char*>{kSolarCollector, "Solfångare"}
                                                             : std::pair<Integer, const char*>{kSolarCells, "Solceller"}};
  Integer place = 0;
  for (const auto& [row, name] : units) {
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->SetStandardValues(HeatCatalogue(), row);
    unit->Heater_Nr = row;
    unit->Name = name;
    supply.SetUnit(++place, unit);
  }
  supply.UnitNr = place;
  supply.NrOfUnits = place;
}

void GuiEnergiTillforsel::AgainTheOfficeThreeUnits(bool collector) {
  GiveTheOfficeThreeUnits(collector);
  Pv().Pv_ChangeTime = 100.0;
  runs = 0;
  boxes.Clear();
}

TEST_F(GuiEnergiTillforsel, BothRolesShowTheUnitsAndCancelHandsNothingOver) {
  GiveTheOfficeThreeUnits();
  const SupplyPrint before = PrintOfSupply();
  for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
    SCOPED_TRACE(item);
    ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
      gui::QtFormAccess form(w);
      // The list in priority order, the last unit selected and shown.
      ASSERT_EQ(form.ListCount(ControlId("SelectSystem")), 3);
      EXPECT_EQ(form.List(ControlId("SelectSystem"), 0), "Bergvärme");
      EXPECT_EQ(form.List(ControlId("SelectSystem"), 2), "Solceller");
      EXPECT_EQ(form.ListIndex(ControlId("SelectSystem")), 2);
      EXPECT_EQ(form.Text(ControlId("NrOfUnits")), "3");
      EXPECT_EQ(form.Text(ControlId("HeaterName")), "Solceller");
      // Beside "Enhet nr" the unit's number in the supply and its name, no type code.
      EXPECT_EQ(form.Caption(ControlId("NrI")), "3 Solceller");
      EXPECT_EQ(form.ListCount(ControlId("HeaterType")), form.ListCount(ControlId("SelectANewUnitTypelist")));
      EXPECT_GT(form.ListCount(ControlId("HeaterType")), kSolarCells);
      // The user renames the shown unit, then cancels.
      QLineEdit* name = Find<QLineEdit>(w, "HeaterName");
      name->setFocus();
      form.SetText(ControlId("HeaterName"), "Omdöpt");
      QApplication::sendPostedEvents();
      Find<QPushButton>(w, w->Role() == kOld ? "Cancel" : "cancel")->click();
    });
    ASSERT_TRUE(ChooseMenuItem(item));
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
  }
  EXPECT_EQ(PrintOfSupply(), before);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs, 0);
}

// An edit to hand over: without one OK stores nothing (the test above).
TEST_F(GuiEnergiTillforsel, OkHandsCopiesOfTheUnitsOverAndRunsOnce) {
  GiveTheOfficeThreeUnits();
  const auto boiler = MyPrimEnergy()->Units(2);  // kept alive: its place is not taken again
  const Primärenergi* work = nullptr;
  ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
    work = w->Dialog().WorkSystem.get();
    RenameTheBoiler(w, "Pelletspanna");
    boxes.QueueAnswers({vbYes, vbYes});
    Find<QPushButton>(w, "ok", 0)->click();
  });
  ASSERT_TRUE(ChooseMenuItem("MNU_HeatGeneration"));
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(EnergiTillforsel::Loaded(kNew), nullptr);
  Primärenergi& supply = *MyPrimEnergy();
  ASSERT_EQ(supply.UnitNr, 3);
  EXPECT_EQ(supply.NrOfUnits, 3);
  EXPECT_EQ(supply.Unit(2).Name, "Pelletspanna");
  // Fresh copies: neither the units before nor the working copy's own.
  EXPECT_NE(supply.Units(2).get(), boiler.get());
  ASSERT_NE(work, nullptr);
  EXPECT_NE(&supply.Unit(2), &work->Unit(2));
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs, 1);
}

// The user renames the boiler, moves it up, removes the solar cells and adds a pellet boiler
// after the last unit, then presses OK: the project gets the three units in that order as new
// objects, the change is marked, and the calculation runs once.
TEST_F(GuiEnergiTillforsel, UnitsRenamedMovedRemovedAndAddedReachTheProjectAtOk) {
  for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
    SCOPED_TRACE(item);
    AgainTheOfficeThreeUnits();
    const auto heatPump = MyPrimEnergy()->Units(1);
    const Primärenergi* work = nullptr;
    std::vector<const PrimärEnergiUnits*> workUnits;
    ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
      gui::QtFormAccess form(w);
      work = w->Dialog().WorkSystem.get();
      form.SetListIndex(ControlId("SelectSystem"), 1);
      QApplication::sendPostedEvents();
      ASSERT_EQ(form.Text(ControlId("HeaterName")), "Panna");
      w->SetFocus("HeaterName", kNoIndex);
      form.SetText(ControlId("HeaterName"), "Pelletspanna");
      QApplication::sendPostedEvents();
      boxes.QueueAnswers({vbYes, vbYes, vbYes});  // store the rename; remove the solar cells
      Find<QPushButton>(w, "MoveUp")->click();
      QApplication::sendPostedEvents();
      ASSERT_EQ(form.List(ControlId("SelectSystem"), 0), "Pelletspanna");
      form.SetListIndex(ControlId("SelectSystem"), 2);
      QApplication::sendPostedEvents();
      ASSERT_EQ(form.Text(ControlId("HeaterName")), "Solceller");
      Find<QPushButton>(w, "SubUnit")->click();
      QApplication::sendPostedEvents();
      ASSERT_EQ(form.ListCount(ControlId("SelectSystem")), 2);
      Find<QPushButton>(w, "AddUnit")->click();
      QApplication::sendPostedEvents();
      ASSERT_TRUE(Find(w, "SelectANewUnitPic")->isVisibleTo(w));
      form.SetListIndex(ControlId("SelectANewUnitTypelist"), kPelletBoiler + 1);  // place = row + 1
      form.SetText(ControlId("SelectANewUnitText"), "Ny panna");
      form.SetListIndex(ControlId("SelectANewUnitReorder"), 1);
      Find<QRadioButton>(w, "SelectANewUnitPrioritet", 1)->setChecked(true);
      Find<QPushButton>(w, "SelectANewUnitPicOk")->click();
      QApplication::sendPostedEvents();
      ASSERT_EQ(form.ListCount(ControlId("SelectSystem")), 3);
      for (Integer i = 1; i <= 3; ++i) workUnits.push_back(&work->Unit(i));
      Find<QPushButton>(w, "ok", 0)->click();
    });
    ASSERT_TRUE(ChooseMenuItem(item));
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    Primärenergi& supply = *MyPrimEnergy();
    ASSERT_EQ(supply.NrOfUnits, 3) << testing::PrintToString(boxes.Prompts());
    const std::vector<std::string> names{supply.Unit(1).Name, supply.Unit(2).Name, supply.Unit(3).Name};
    EXPECT_EQ(names, (std::vector<std::string>{"Pelletspanna", "Bergvärme", "Ny panna"}));
    EXPECT_EQ(supply.Unit(1).Heater_Nr, kPelletBoiler);
    EXPECT_EQ(supply.Unit(2).Heater_Nr, kGroundHeatPump);
    EXPECT_EQ(supply.Unit(3).Heater_Nr, kPelletBoiler);
    EXPECT_FALSE(supply.SolarcellExist());
    // Fresh objects: neither the project's before nor the working copy's own.
    EXPECT_NE(supply.Units(2).get(), heatPump.get());
    ASSERT_EQ(workUnits.size(), 3u);
    for (Integer i = 1; i <= 3; ++i) EXPECT_NE(&supply.Unit(i), workUnits[static_cast<std::size_t>(i - 1)]);
    EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
    EXPECT_EQ(runs, 1);
  }
}

// The user takes heating oil from the standard fuels for the pellet boiler and presses OK: the
// boiler is bought at the catalogue's 1.8 kr per kWh (the run prices by it), the change is
// marked and the calculation runs once.
TEST_F(GuiEnergiTillforsel, AFuelTakenFromTheCatalogueIsBoughtAtItsPriceAfterOk) {
  for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
    SCOPED_TRACE(item);
    AgainTheOfficeThreeUnits();
    ASSERT_NE(MyPrimEnergy()->Unit(2).Price.Value(), 1.8f);
    std::string helpLine;
    ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
      gui::QtFormAccess form(w);
      form.SetListIndex(ControlId("SelectSystem"), 1);
      QApplication::sendPostedEvents();
      Find<QPushButton>(w, "fetch")->click();
      QApplication::sendPostedEvents();
      Find<QCheckBox>(w, "ShowAll")->click();
      QApplication::sendPostedEvents();
      // The complete list from the row "Inget bränsle" (-1): its sixth line is row 4.
      form.SetListIndex(ControlId("StdFuels"), 5);
      QApplication::sendPostedEvents();
      helpLine = form.Caption(ControlId("HelpLine"));
      Find<QPushButton>(w, "SelectThis")->click();
      QApplication::sendPostedEvents();
      boxes.QueueAnswers({vbYes, vbYes});
      Find<QPushButton>(w, "ok", 0)->click();
    });
    ASSERT_TRUE(ChooseMenuItem(item));
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_NE(helpLine.find("Eldningsolja 1"), std::string::npos) << helpLine;
    const PrimärEnergiUnits& boiler = MyPrimEnergy()->Unit(2);
    EXPECT_EQ(boiler.Fuel.Name, "Eldningsolja 1");
    EXPECT_EQ(boiler.FuelNr, 4);
    EXPECT_EQ(boiler.Price.Value(), 1.8f);
    EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
    EXPECT_EQ(runs, 1);
  }
}

// The office's heat unit was set up by the Swedish program: its fuel is stored as "Fjärrvärme",
// "Fjv". The fuel page names it in the language shown, as the shipped catalogues do ("District
// heating", "DH"), with the price's unit; OK without an edit keeps its record and marks nothing.
TEST_F(GuiEnergiTillforsel, TheFuelPageNamesTheCataloguesFuelInTheLanguageShownAndOkKeepsItsTexts) {
  ASSERT_EQ(MyPrimEnergy()->Unit(1).FuelNr, 2);
  ASSERT_EQ(MyPrimEnergy()->Unit(1).Fuel.NameShort, "Fjv");
  const struct {
    const char *language, *name, *shortName;
  } cases[] = {{"svenska", "Fjärrvärme", "Fjv"}, {"english", "District heating", "DH"}};
  for (const auto& c : cases) {
    for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
      SCOPED_TRACE(std::string(c.language) + " " + item);
      LoadLanguage(c.language);
      const std::string before = MyPrimEnergy()->Unit(1).RecordBytes().value();
      std::string name, shortName, energyUnit;
      ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
        gui::QtFormAccess form(w);
        name = form.Text(ControlId("PropertySimple_FuelName"));
        shortName = form.Text(ControlId("PropertySimple_FuelNameShort"));
        energyUnit = form.Caption(ControlId("FuelEnergySort"));
        Find<QPushButton>(w, "ok", 0)->click();
      });
      ASSERT_TRUE(ChooseMenuItem(item));
      ASSERT_TRUE(driver.Acted());
      EXPECT_FALSE(driver.TimedOut());
      EXPECT_EQ(name, c.name);
      EXPECT_EQ(shortName, c.shortName);
      EXPECT_NE(energyUnit.find(std::string("kWh ") + c.shortName + "]"), std::string::npos) << energyUnit;
      EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
      EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
      EXPECT_EQ(MyPrimEnergy()->Unit(1).RecordBytes().value(), before);
    }
  }
}

// A unit named as the shipped catalogue names its kind ("Fjärrvärme", "Enhet:2 Fjärrvärme" as the
// Swedish window proposed it, "District heating" as the English one did) is listed and shown under
// the name the language shown gives that kind; a typed name stays as typed. OK without an edit
// keeps every unit's record, marks nothing, and the project saved after it is byte for byte the
// one saved before.
TEST_F(GuiEnergiTillforsel, AUnitNamedAfterItsKindShowsTheLanguagesNameAndOkKeepsTheFile) {
  const struct {
    Integer heater;
    const char *stored, *swedish, *english;
  } units[] = {{kDistrictHeating, "Fjärrvärme", "Fjärrvärme", "District heating"},
               {kDistrictHeating, "Enhet:2 Fjärrvärme", "Enhet:2 Fjärrvärme", "Unit:2 District heating"},
               {kGroundHeatPump, "Unit:3 Ground-source heat pump (borehole)", "Enhet:3 Bergvärmepump",
                "Unit:3 Ground-source heat pump (borehole)"},
               {kSolarCells, "Solar cells", "Solceller", "Solar cells"},
               // Not its kind's name: the boiler's name on a district-heating unit, and a typed one.
               {kDistrictHeating, "Elpanna", "Elpanna", "Elpanna"},
               {kDistrictHeating, "Enhet:6 Vår fjärrvärme", "Enhet:6 Vår fjärrvärme", "Enhet:6 Vår fjärrvärme"}};
  const std::filesystem::path file = folder_.path() / "kept.QN7";
  const auto saved = [&] {
    WriteSystemFile(file.string(), [&](int fn) { WriteProjectFields(fn, file.string()); });
    return test::ReadFile(file);
  };
  for (const char* language : {"svenska", "english"}) {
    for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
      SCOPED_TRACE(std::string(language) + " " + item);
      LoadLanguage(language);
      const bool english = std::string(language) == "english";
      Primärenergi& supply = *MyPrimEnergy();
      for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
      Integer place = 0;
      for (const auto& u : units) {
        auto unit = std::make_shared<PrimärEnergiUnits>();
        unit->SetStandardValues(HeatCatalogue(), u.heater);
        unit->Heater_Nr = u.heater;
        unit->Name = u.stored;
        supply.SetUnit(++place, unit);
      }
      supply.UnitNr = supply.NrOfUnits = place;
      Pv().Pv_ChangeTime = 100.0;
      runs = 0;
      boxes.Clear();
      const std::string before = saved();
      std::vector<std::string> list, names, captions;
      ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
        gui::QtFormAccess form(w);
        for (int r = 0; r < form.ListCount(ControlId("SelectSystem")); ++r) list.push_back(form.List(ControlId("SelectSystem"), r));
        for (int r = 0; r < place; ++r) {
          form.SetListIndex(ControlId("SelectSystem"), r);
          QApplication::sendPostedEvents();
          names.push_back(form.Text(ControlId("HeaterName")));
          captions.push_back(form.Caption(ControlId("NrI")));
        }
        Find<QPushButton>(w, "ok", 0)->click();
      });
      ASSERT_TRUE(ChooseMenuItem(item));
      ASSERT_TRUE(driver.Acted());
      EXPECT_FALSE(driver.TimedOut());
      std::vector<std::string> expected, expectedCaptions;
      for (const auto& u : units) expected.push_back(english ? u.english : u.swedish);
      // Beside its number in the supply the unit's name without the proposal's own number.
      expectedCaptions = {"1 " + expected[0], "2 " + std::string(english ? "District heating" : "Fjärrvärme"),
                          "3 " + std::string(english ? "Ground-source heat pump (borehole)" : "Bergvärmepump"),
                          "4 " + expected[3], "5 Elpanna", "6 Vår fjärrvärme"};
      EXPECT_EQ(list, expected);
      EXPECT_EQ(names, expected);
      EXPECT_EQ(captions, expectedCaptions);
      EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
      EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
      EXPECT_EQ(runs, 0);
      for (std::size_t u = 0; u < std::size(units); ++u)
        EXPECT_EQ(MyPrimEnergy()->Unit(static_cast<Integer>(u + 1)).Name, units[u].stored);
      EXPECT_TRUE(saved() == before) << "the project changed";
    }
  }
}

// An edit of the shown unit, then OK: one question whether to store it, titled by the window; a
// Yes stores it into the project, marks the change and runs once.
TEST_F(GuiEnergiTillforsel, OkAfterAnEditAsksOnceInABoxTitledByTheWindow) {
  for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
    SCOPED_TRACE(item);
    AgainTheOfficeThreeUnits();
    std::string title;
    ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
      title = w->windowTitle().toStdString();
      RenameTheBoiler(w, "Pelletspanna");
      boxes.QueueAnswers({vbYes, vbYes});
      Find<QPushButton>(w, "ok", 0)->click();
    });
    ASSERT_TRUE(ChooseMenuItem(item));
    EXPECT_TRUE(driver.Acted());
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << testing::PrintToString(boxes.Prompts());
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(boxes.Records()[0].title, title);
    EXPECT_EQ(MyPrimEnergy()->Unit(2).Name, "Pelletspanna");
    EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
    EXPECT_EQ(runs, 1);
  }
}

// A box of the shown unit typed with no number, or one outside its range, is refused at OK in
// both roles and languages: one message titled by the window names the box, its unit and its
// range; the window stays open on the box with the text as typed, and nothing reaches the
// project. One and a half, with either decimal sign, is stored.
TEST_F(GuiEnergiTillforsel, ABoxTypedOutsideItsRangeIsRefusedAtOkAndTheUnitKeepsItsValue) {
  struct Row {
    const char* name;
    int unitRow;  // in SelectSystem: 0 the heat pump, 1 the boiler, 2 the collector
    const char* box;
    int index;
    RangedField field;
    const char* below;
    double (*stored)(const PrimärEnergiUnits&);
    // Set: a figure just above the range, and a half in place of one and a half as the figure
    // in range.
    const char* above = nullptr;
  };
  const Row rows[] = {
      // A boiler gives at most the energy it burns: 5 (500 %) is refused.
      {"boiler efficiency", 1, "DetailDataText", 1, RangedField::SupplyEfficiency, "0",
       [](const PrimärEnergiUnits& u) { return double{u.Efficiency}; }, "1,01"},
      // A corner of the heat pump's COP: a pump that gives no heat for its electricity has none.
      {"heating factor", 0, "HPtext", 17, RangedField::HeatPumpPointCOP, "0",
       [](const PrimärEnergiUnits& u) { return double{u.COPBrineLowHeatCircHigh}; }},
      {"heating-circuit temperature", 0, "HPtext", 15, RangedField::SupplyWaterTemperature, "-61",
       [](const PrimärEnergiUnits& u) { return double{u.HeatCircHigh}; }},
      {"boiler's fuel price", 1, "PropertySimple_FuelPrice", -1, RangedField::FuelPrice, "-1",
       [](const PrimärEnergiUnits& u) { return double{u.Fuel.Price()}; }},
      {"boiler's fuel CO2", 1, "PropertySimple_FuelCO2", -1, RangedField::FuelCO2, "-1",
       [](const PrimärEnergiUnits& u) { return double{u.FuelCO2}; }},
      // The collector's own rows, named by their captions, and its cost and lifetime.
      {"collector's heat loss", 2, "DetailDataText", 5, RangedField::CollectorLossCoefficient, "-1",
       [](const PrimärEnergiUnits& u) { return double{u.SolarUValue}; }},
      {"collector's heat capacity", 2, "DetailDataText", 6, RangedField::CollectorMediaFlow, "-0,1",
       [](const PrimärEnergiUnits& u) { return double{u.SolarMediaMass}; }},
      // Its two efficiencies share a range: each is named by its own caption. One that takes
      // none of the sun is no collector (nor cell): 0 is refused.
      {"collector's diffuse efficiency", 2, "DetailDataText", 2, RangedField::CollectorEfficiency, "0",
       [](const PrimärEnergiUnits& u) { return double{u.SolarEfficiencyDiffuse}; }, "1,01"},
      {"collector's direct efficiency", 2, "DetailDataText", 3, RangedField::CollectorEfficiency, "0",
       [](const PrimärEnergiUnits& u) { return double{u.SolarEfficiencyDirect}; }, "1,01"},
      {"collector's capital cost", 2, "CapitalCost", -1, RangedField::CapitalCost, "-1",
       [](const PrimärEnergiUnits& u) { return double{u.CapitalCost}; }},
      {"collector's lifetime", 2, "LifeTime", -1, RangedField::LifeTime, "-1",
       [](const PrimärEnergiUnits& u) { return double{u.LifeTime}; }},
  };
  const struct {
    const char* file;
    const char* decimal;
  } languages[] = {{"svenska", ","}, {"english", "."}};
  for (const auto& language : languages) {
    const bool swedish = std::string(language.file) == "svenska";
    const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
    LoadLanguage(language.file);
    popt().SDECIMAL = language.decimal;
    for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
      for (const Row& row : rows) {
        std::vector<MistypedNumber> cases(kMistypedNumbers.begin(), kMistypedNumbers.end());
        if (row.above != nullptr) {
          cases.push_back({"just above", row.above, false});
          cases.push_back({"far above", "5", false});
        }
        const double inRange = row.above != nullptr ? 0.5 : 1.5;
        for (const MistypedNumber& t : cases) {
          std::string text = t.text == nullptr ? row.below : t.text;
          if (t.stored && row.above != nullptr) text[0] = '0';
          // A blank cost or lifetime means "not given": no refusal to look for.
          if (text.empty() && RangeOf(row.field).blankIsZero) continue;
          SCOPED_TRACE(std::string(language.file) + ", " + item + ", " + row.name + ", " + t.what + " '" + text + "'");
          AgainTheOfficeThreeUnits(row.unitRow == 2);
          const Integer unitNr = row.unitRow + 1;
          const double before = row.stored(MyPrimEnergy()->Unit(unitNr));
          ASSERT_NE(before, 1.5);
          ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
            gui::QtFormAccess form(w);
            const ControlId id(row.box, row.index);
            form.SetListIndex(ControlId("SelectSystem"), row.unitRow);
            QApplication::sendPostedEvents();
            auto* box = Find<QLineEdit>(w, row.box, row.index);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(form.Visible(id));
            w->SetFocus(row.box, row.index);
            form.SetText(id, text);
            QApplication::sendPostedEvents();
            if (t.stored) boxes.QueueAnswers({vbYes, vbYes, vbYes});
            Find<QPushButton>(w, "ok", 0)->click();
            if (t.stored) return;
            ASSERT_TRUE(w->isVisible());
            EXPECT_EQ(w->focusWidget(), box);
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->text().toStdString(), text);
            EXPECT_EQ(row.stored(*w->Dialog().EditUnit), before);
            ASSERT_EQ(boxes.MsgBoxCount(), 1u) << testing::PrintToString(boxes.Prompts());
            const std::string prompt = boxes.Prompts().back();
            const Integer nameText = RangeOf(row.field).nameText;
            const bool collectorRow = row.unitRow == 2 && std::string(row.box) == "DetailDataText";
            const std::string name = nameText != 0 && !collectorRow ? TextOf(nameText)
                                                                    : form.Caption(ControlId("DetailDataLabel", row.index));
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(prompt.rfind(name + ":\n", 0), 0u) << prompt;
            FieldRange range = RangeOf(row.field);
            // A price's range in the unit beside its box: the currency per the boiler's fuel's
            // unit, kWh, in either language.
            if (row.field == RangedField::FuelPrice) range.unit = "kr/kWh";
            EXPECT_NE(prompt.find(AllowedRangeText(range)), std::string::npos) << prompt;
            if (row.field == RangedField::FuelPrice) {
              EXPECT_NE(prompt.find(" 1 000 000 kr/kWh."), std::string::npos) << prompt;
            }
            // The heat capacity's range in the unit beside its box, as the catalogue gives it.
            if (row.field == RangedField::CollectorMediaFlow) {
              EXPECT_NE(prompt.find(" 10 000 Wh/K."), std::string::npos) << prompt;
            }
            EXPECT_EQ(boxes.Records().back().title, w->windowTitle().toStdString());
            Find<QPushButton>(w, w->Role() == kOld ? "Cancel" : "cancel")->click();
          });
          ASSERT_TRUE(ChooseMenuItem(item));
          ASSERT_TRUE(driver.Acted());
          ASSERT_FALSE(driver.TimedOut());
          const double after = row.stored(MyPrimEnergy()->Unit(unitNr));
          if (t.stored) {
            EXPECT_FLOAT_EQ(static_cast<float>(after), static_cast<float>(inRange));
            EXPECT_EQ(runs, 1);
          } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
            EXPECT_EQ(runs, 0);
          }
        }
      }
    }
  }
}

// Units whose records hold values in every field the settings copy leaves out (the storage tank,
// the heat pump's limits, the last run's reserve tables, price values beyond the one a run reads):
// an OK without an edit leaves every record byte for byte as it was; an OK after the boiler is
// renamed changes its name alone and keeps every record of the other units; the project saved
// and read back holds the same records.
TEST_F(GuiEnergiTillforsel, OkKeepsEveryFieldTheUnitsRecordsStore) {
  struct Case {
    const char* what;
    bool rename;
  };
  for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
    for (const Case c : {Case{"no edit", false}, Case{"the boiler renamed", true}}) {
      SCOPED_TRACE(testing::Message() << item << ", " << c.what);
      AgainTheOfficeThreeUnits();
      for (Integer i = 1; i <= 3; ++i)
        test::GiveTheFieldsOnlyTheRecordCarries(MyPrimEnergy()->Unit(i), static_cast<float>(i));
      std::vector<std::string> before;
      for (Integer i = 1; i <= 3; ++i) before.push_back(MyPrimEnergy()->Unit(i).RecordBytes().value());
      ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
        if (c.rename) {
          RenameTheBoiler(w, "Pelletspanna");
          boxes.QueueAnswers({vbYes, vbYes});
        }
        Find<QPushButton>(w, "ok", 0)->click();
      });
      ASSERT_TRUE(ChooseMenuItem(item));
      ASSERT_TRUE(driver.Acted());
      EXPECT_FALSE(driver.TimedOut());
      const Primärenergi& supply = *MyPrimEnergy();
      ASSERT_EQ(supply.UnitNr, 3);
      EXPECT_EQ(Pv().Pv_ChangeTime != 100.0, c.rename);
      EXPECT_EQ(runs, c.rename ? 1 : 0);
      std::vector<std::string> after;
      for (Integer i = 1; i <= 3; ++i) after.push_back(supply.Unit(i).RecordBytes().value());
      for (Integer i : {1, 3}) EXPECT_EQ(after[i - 1], before[i - 1]) << "unit " << i;
      if (c.rename) {
        EXPECT_EQ(supply.Unit(2).Name, "Pelletspanna");
        // The boiler as the window left it, with the values it was given in the fields only its
        // record carries: the record the project holds.
        PrimärEnergiUnits expected(supply.Unit(2));
        test::GiveTheFieldsOnlyTheRecordCarries(expected, 2.0f);
        EXPECT_EQ(after[1], expected.RecordBytes().value());
        EXPECT_NE(after[1], before[1]);
      } else {
        EXPECT_EQ(after[1], before[1]);
      }
      // Saved and read back as the program does.
      const std::filesystem::path file = folder_.path() / "kept.QN7";
      WriteSystemFile(file.string(), [&](int fn) { WriteProjectFields(fn, file.string()); });
      OpenProjectFile(file.string(), 0);
      ASSERT_EQ(storageState().Pl_LoadAborted, 0);
      const Primärenergi& read = *MyPrimEnergy();
      ASSERT_EQ(read.UnitNr, 3);
      for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(read.Unit(i).RecordBytes().value(), after[i - 1]) << "unit " << i;
    }
  }
}

// The collector's direction and tilt typed outside their ranges (a tilt past the vertical, a
// direction of 1e30) are refused at OK in both roles and languages by the box's name, its range
// in degrees and never the machine integer's range; the unit keeps its angles and nothing
// reaches the project. Typed in range, they are stored.
TEST_F(GuiEnergiTillforsel, TheCollectorsAnglesOutsideTheirRangesAreRefusedAtOkByTheirRange) {
  const struct {
    const char* box;
    RangedField field;
    const char* typed;
    Integer nameText;
    const char* unit = "°";
  } rows[] = {
      {"InclinationDegree", RangedField::CollectorTilt, "100", 5393},
      {"InclinationDegree", RangedField::CollectorTilt, "-5", 5393},
      // No number is no angle: read as it stands it was a tilt of 0°.
      {"InclinationDegree", RangedField::CollectorTilt, "abc", 5393},
      {"RiktningDegree", RangedField::CollectorDirection, "1e30", 5435},
      {"RiktningDegree", RangedField::CollectorDirection, "361", 5435},
      // A collector of no area is none.
      {"SolarArea", RangedField::CollectorArea, "0", 2085, "m²"},
  };
  const auto angles = [](const PrimärEnergiUnits& u) { return std::tuple{u.SolarDirection, u.SolarInClin, u.SolarArea}; };
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
      for (const auto& row : rows) {
        SCOPED_TRACE(std::string(language) + ", " + item + ", " + row.box + " '" + row.typed + "'");
        AgainTheOfficeThreeUnits(true);
        const auto before = angles(MyPrimEnergy()->Unit(3));
        ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
          gui::QtFormAccess form(w);
          form.SetListIndex(ControlId("SelectSystem"), 2);
          QApplication::sendPostedEvents();
          auto* box = Find<QLineEdit>(w, row.box);
          ASSERT_NE(box, nullptr);
          ASSERT_TRUE(form.Visible(ControlId(row.box)));
          w->SetFocus(row.box, kNoIndex);
          form.SetText(ControlId(row.box), row.typed);
          QApplication::sendPostedEvents();
          Find<QPushButton>(w, "ok", 0)->click();
          ASSERT_TRUE(w->isVisible());
          EXPECT_EQ(w->focusWidget(), box);
          EXPECT_EQ(angles(*w->Dialog().EditUnit), before);
          ASSERT_EQ(boxes.MsgBoxCount(), 1u) << testing::PrintToString(boxes.Prompts());
          const std::string prompt = boxes.Prompts().back();
          EXPECT_EQ(prompt.rfind(TextOf(row.nameText) + ":\n", 0), 0u) << prompt;
          EXPECT_NE(prompt.find(AllowedRangeText(RangeOf(row.field))), std::string::npos) << prompt;
          EXPECT_NE(prompt.find(row.unit), std::string::npos) << prompt;
          EXPECT_EQ(prompt.find("32767"), std::string::npos) << prompt;
          Find<QPushButton>(w, w->Role() == kOld ? "Cancel" : "cancel")->click();
        });
        ASSERT_TRUE(ChooseMenuItem(item));
        ASSERT_TRUE(driver.Acted());
        ASSERT_FALSE(driver.TimedOut());
        EXPECT_EQ(angles(MyPrimEnergy()->Unit(3)), before);
        EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
        EXPECT_EQ(runs, 0);
      }
      // In range: a tilt of 30 degrees and a direction of -90 (east) are the unit's after OK.
      SCOPED_TRACE(std::string(language) + ", " + item + ", in range");
      AgainTheOfficeThreeUnits(true);
      ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
        gui::QtFormAccess form(w);
        form.SetListIndex(ControlId("SelectSystem"), 2);
        QApplication::sendPostedEvents();
        for (const auto& [box, text] : {std::pair{"InclinationDegree", "30"}, std::pair{"RiktningDegree", "-90"}}) {
          w->SetFocus(box, kNoIndex);
          form.SetText(ControlId(box), text);
          QApplication::sendPostedEvents();
        }
        boxes.QueueAnswers({vbYes, vbYes, vbYes});
        Find<QPushButton>(w, "ok", 0)->click();
      });
      ASSERT_TRUE(ChooseMenuItem(item));
      ASSERT_TRUE(driver.Acted());
      EXPECT_EQ(std::get<0>(angles(MyPrimEnergy()->Unit(3))), -90);
      EXPECT_EQ(std::get<1>(angles(MyPrimEnergy()->Unit(3))), 30);
      EXPECT_EQ(runs, 1);
    }
  }
}

// Leaving a unit with a tilt of "abc" and answering Yes to "Do you want to store them?" stores
// nothing: the box is named with its range, and the unit keeps its tilt (45°, not 0°).
TEST_F(GuiEnergiTillforsel, AStoreAskedOnLeavingAUnitRefusesATiltThatIsNoNumber) {
  for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
    SCOPED_TRACE(item);
    AgainTheOfficeThreeUnits(true);
    const Integer tilt = MyPrimEnergy()->Unit(3).SolarInClin;
    ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
      gui::QtFormAccess form(w);
      form.SetListIndex(ControlId("SelectSystem"), 2);
      QApplication::sendPostedEvents();
      w->SetFocus("InclinationDegree", kNoIndex);
      form.SetText(ControlId("InclinationDegree"), "abc");
      QApplication::sendPostedEvents();
      boxes.QueueAnswers({vbYes});
      form.SetListIndex(ControlId("SelectSystem"), 0);
      QApplication::sendPostedEvents();
      ASSERT_GE(boxes.MsgBoxCount(), 2u) << testing::PrintToString(boxes.Prompts());
      const std::string prompt = boxes.Prompts().back();
      EXPECT_EQ(prompt.rfind(TextOf(5393) + ":\n", 0), 0u) << prompt;
      EXPECT_NE(prompt.find(AllowedRangeText(RangeOf(RangedField::CollectorTilt))), std::string::npos) << prompt;
      EXPECT_EQ(w->Dialog().WorkSystem->Unit(3).SolarInClin, tilt);
      Find<QPushButton>(w, w->Role() == kOld ? "Cancel" : "cancel")->click();
    });
    ASSERT_TRUE(ChooseMenuItem(item));
    ASSERT_TRUE(driver.Acted());
    ASSERT_FALSE(driver.TimedOut());
    EXPECT_EQ(MyPrimEnergy()->Unit(3).SolarInClin, tilt);
    EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  }
}

// A collector added in the window and stored by OK: the tilt typed "abc" (refused) and back to
// what it showed, the area typed 0 (refused) and back, gives the record a collector never typed
// in gives, byte for byte, in both roles; before, the mended form stored its boxes as read back,
// whose shown figures are not the unit's own, and the collector gave less than half the heat.
TEST_F(GuiEnergiTillforsel, ACollectorsFormMendedByHandStoresWhatAnUntouchedOneStores) {
  for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
    std::optional<std::string> untouched;
    for (const bool mended : {false, true}) {
      SCOPED_TRACE(std::string(item) + (mended ? ", mended" : ", untouched"));
      AgainTheOfficeThreeUnits();
      std::string tilt, area;
      ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
        gui::QtFormAccess form(w);
        Find<QPushButton>(w, "AddUnit")->click();
        QApplication::sendPostedEvents();
        form.SetListIndex(ControlId("SelectANewUnitTypelist"), kSolarCollector + 1);  // place = row + 1
        form.SetText(ControlId("SelectANewUnitText"), "Solfångare");
        Find<QPushButton>(w, "SelectANewUnitPicOk")->click();
        QApplication::sendPostedEvents();
        ASSERT_EQ(form.ListCount(ControlId("SelectSystem")), 4);
        tilt = form.Text(ControlId("InclinationDegree"));
        area = form.Text(ControlId("SolarArea"));
        if (mended) {
          for (const auto& [box, typed, shown] : {std::tuple{"InclinationDegree", "abc", tilt},
                                                  std::tuple{"SolarArea", "0", area}}) {
            w->SetFocus(box, kNoIndex);
            form.SetText(ControlId(box), typed);
            QApplication::sendPostedEvents();
            form.SetText(ControlId(box), shown);
            QApplication::sendPostedEvents();
          }
        }
        boxes.QueueAnswers({vbYes, vbYes, vbYes});
        Find<QPushButton>(w, "ok", 0)->click();
      });
      ASSERT_TRUE(ChooseMenuItem(item));
      ASSERT_TRUE(driver.Acted());
      ASSERT_FALSE(driver.TimedOut());
      const Primärenergi& supply = *MyPrimEnergy();
      ASSERT_EQ(supply.UnitNr, 4) << testing::PrintToString(boxes.Prompts());
      const PrimärEnergiUnits* collector = nullptr;
      for (Integer i = 1; i <= 4; ++i)
        if (supply.Unit(i).Heater_Nr == kSolarCollector) collector = &supply.Unit(i);
      ASSERT_NE(collector, nullptr);
      EXPECT_FALSE(tilt.empty());
      EXPECT_EQ(CStr(collector->SolarInClin), tilt);
      if (!mended) {
        untouched = collector->RecordBytes();
        ASSERT_TRUE(untouched.has_value());
      } else {
        EXPECT_TRUE(collector->RecordBytes() == untouched);
      }
    }
  }
}

// The file menu: a set saved, a unit removed, the set loaded back gives the three units again
// and saves to the same bytes; Cancel afterwards leaves the project as it was.
TEST_F(GuiEnergiTillforsel, TheFileMenuSavesAndLoadsTheSetOfUnitsAndCancelKeepsTheProject) {
  GiveTheOfficeThreeUnits();
  const SupplyPrint before = PrintOfSupply();
  ScriptedDialogs dialogs;
  ScopedCommonDialogs installDialogs(dialogs);
  const std::filesystem::path first = folder_.path() / "set1.hsu";
  const std::filesystem::path second = folder_.path() / "set2.hsu";
  for (HeatSupplyRole role : {kOld, kNew}) {
    SCOPED_TRACE(role == kOld ? "older" : "newer");
    boxes.Clear();
    EnergiTillforsel* w = Opened(role);
    ASSERT_NE(w, nullptr);
    gui::QtFormAccess form(w);
    auto menu = [&](const char* name) {
      auto* item = qobject_cast<QAction*>(form.FindControl(ControlId(name)));
      ASSERT_NE(item, nullptr) << name;
      item->trigger();
      QApplication::sendPostedEvents();
    };
    dialogs.QueueSave(first);
    menu("MNUFile_SaveUnits");
    ASSERT_TRUE(std::filesystem::exists(first));
    boxes.QueueAnswer(vbYes);
    Find<QPushButton>(w, "SubUnit")->click();
    QApplication::sendPostedEvents();
    ASSERT_EQ(form.ListCount(ControlId("SelectSystem")), 2);
    boxes.QueueAnswer(vbYes);  // replace the units by the file's
    dialogs.Clear();
    dialogs.QueueOpen(first);
    menu("MNUFile_LoadUnits");
    // One file dialog: the one that took the name.
    EXPECT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Pending(), 0u);
    ASSERT_EQ(form.ListCount(ControlId("SelectSystem")), 3) << testing::PrintToString(boxes.Prompts());
    EXPECT_EQ(form.List(ControlId("SelectSystem"), 0), "Bergvärme");
    EXPECT_EQ(form.List(ControlId("SelectSystem"), 2), "Solceller");
    // One unit saved and loaded back into its place: one dialog each.
    const std::filesystem::path unitFile = folder_.path() / "enhet.huu";
    dialogs.Clear();
    dialogs.QueueSave(unitFile);
    menu("MNUFile_SaveUnit");
    EXPECT_EQ(dialogs.Records().size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(unitFile));
    dialogs.Clear();
    boxes.QueueAnswer(vbYes);  // replace the unit by the file's
    dialogs.QueueOpen(unitFile);
    menu("MNUFile_LoadUnit");
    EXPECT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Pending(), 0u);
    ASSERT_EQ(form.ListCount(ControlId("SelectSystem")), 3);
    dialogs.QueueSave(second);
    menu("MNUFile_SaveUnits");
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    const std::string bytesA((std::istreambuf_iterator<char>(a)), {}), bytesB((std::istreambuf_iterator<char>(b)), {});
    EXPECT_FALSE(bytesA.empty());
    EXPECT_EQ(bytesA, bytesB);
    Find<QPushButton>(w, role == kOld ? "Cancel" : "cancel")->click();
    QApplication::sendPostedEvents();
    EXPECT_EQ(EnergiTillforsel::Loaded(role), nullptr);
  }
  EXPECT_EQ(PrintOfSupply(), before);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs, 0);
}

// ---- The host with the core ---------------------------------------------------------------------

TEST_F(GuiEnergiTillforsel, TheCoreReachesTheRedrawTimerTheMapReadOutAndTheHorizonLink) {
  GiveTheOfficeThreeUnits();
  EnergiTillforsel* w = Opened(kOld);
  ASSERT_NE(w, nullptr);
  gui::QtFormAccess form(w);
  // The redraw timer answers the core's Enabled through the form; its tick turns it off again.
  auto* redraw = w->findChild<QTimer*>("Timer_ReDrawDiag");
  ASSERT_NE(redraw, nullptr);
  form.SetEnabled(ControlId("Timer_ReDrawDiag"), true);
  EXPECT_TRUE(redraw->isActive());
  EXPECT_TRUE(form.Enabled(ControlId("Timer_ReDrawDiag")));
  ASSERT_TRUE(WaitForTimeoutNow(redraw));
  QApplication::sendPostedEvents();
  EXPECT_FALSE(form.Enabled(ControlId("Timer_ReDrawDiag")));

  // The solar cells are shown at opening: a stored collector horizon tests them again.
  form.SetCaption(ControlId("TestRes", 0), "x");
  ASSERT_TRUE(static_cast<bool>(horizonWindowLinks().TestSolarcolectorkn_Click));
  horizonWindowLinks().TestSolarcolectorkn_Click();
  EXPECT_NE(form.Caption(ControlId("TestRes", 0)), "x");

  // The heat pump shown on its page: the pointer over the heating-factor map reads the map out
  // as its tool tip.
  form.SetListIndex(ControlId("SelectSystem"), 0);
  QApplication::sendPostedEvents();
  ASSERT_EQ(form.Text(ControlId("HeaterName")), "Bergvärme");
  auto* map = Find<gui::CanvasWidget>(w, "CB_Picture");
  ASSERT_NE(map, nullptr);
  QTabWidget* tabs = Tabs(w);
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(map)) tabs->setCurrentIndex(i);
  QApplication::processEvents();
  form.SetToolTipText(ControlId("CB_Picture"), "");
  w->Dialog().DrawCOPDiagram();
  const QPointF centre(map->width() / 2.0, map->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, centre, map->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(map, &move);
  // The map's own read-out: heat-carrier temperature, brine temperature, heating factor.
  const std::string tip = Std(map->toolTip());
  EXPECT_EQ(tip.rfind("Värmebärar temp=", 0), 0u) << tip;
  EXPECT_NE(tip.find("Köldbärar temp="), std::string::npos) << tip;
  EXPECT_NE(tip.find("Värmefaktor="), std::string::npos) << tip;

  w->close();
  // With no dialog open the link reaches nothing.
  horizonWindowLinks().TestSolarcolectorkn_Click();
}

// ---- The host -----------------------------------------------------------------------------------

TEST_F(GuiEnergiTillforsel, TheHostGivesThePicturesTheTimerTheFocusAndTheTimeControl) {
  EnergiTillforsel* w = Opened(kNew);
  ASSERT_NE(w, nullptr);
  HeatSupplyHost& host = *w;
  // Each picture the parts draw on is its own canvas; a name without a picture has none.
  for (const char* name : {"PictureCal", "CB_Picture", "SysTempPic", "Picture2", "Picture3", "MontUsage_Picture"}) {
    SCOPED_TRACE(name);
    auto* picture = Find<gui::CanvasWidget>(w, name);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(w->PictureCanvas(name), &picture->canvas());
  }
  EXPECT_EQ(w->PictureCalCanvas(), &Find<gui::CanvasWidget>(w, "PictureCal")->canvas());
  EXPECT_EQ(w->HeatPumpPicture("CB_Picture"), &Find<gui::CanvasWidget>(w, "CB_Picture")->canvas());
  EXPECT_EQ(w->PictureCanvas("HeaterName"), nullptr);
  EXPECT_EQ(w->PictureCanvas("NoSuchPicture"), nullptr);
  // The hint timer, as the test text starts and stops it.
  auto* timer = w->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  w->EnableTestPanelTimer(false);
  EXPECT_FALSE(timer->isActive());
  w->EnableTestPanelTimer(true);
  EXPECT_TRUE(timer->isActive());
  // The focus moved by the dialog is the user's focus: its GotFocus follows.
  std::vector<Event> focus;
  w->SetEventTap([&](const std::string& control, int index, const std::string& event) {
    if (event == "GotFocus") focus.push_back({control, index, event});
    return false;
  });
  w->SetFocus("Månadsdrift", 3);
  ASSERT_FALSE(focus.empty());
  EXPECT_EQ(focus.back(), (Event{"Månadsdrift", 3, "GotFocus"}));
  w->SetEventTap(nullptr);
  // The calculation help opens the source power window.
  EXPECT_TRUE(w->CanShowMaxPowerFromFluid());
  EXPECT_TRUE(Find(w, "Command2")->isEnabled());
  EXPECT_NE(Std(Find(w, "Command2")->toolTip()), TextOf(9780));
  // The time control works on a copy: its OK gives the shown unit nothing back.
  PrimärEnergiUnits unit;
  unit.Name = "Panna";
  const PrimärEnergiUnits before = unit;
  ModalDriver<gui::TidstyrninsForm> driver([](gui::TidstyrninsForm* t) {
    EXPECT_EQ(t->MyEditData->Name, "Panna");
    t->accept();
  });
  // The main window's pointer during the run that OK starts.
  std::vector<Integer> pointers;
  const auto savedPointer = mainWindowServices().SetMousePointer;
  mainWindowServices().SetMousePointer = [&](Integer p) { pointers.push_back(p); };
  host.SetMainPointer(11);
  host.SetMainPointer(0);
  mainWindowServices().SetMousePointer = savedPointer;
  EXPECT_EQ(pointers, (std::vector<Integer>{11, 0}));
  EXPECT_TRUE(w->ShowTimeControl(unit));
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(unit.Name, before.Name);
  w->close();
}

// ---- Screenshots ---------------------------------------------------------------------------------

TEST_F(GuiEnergiTillforsel, ScreenshotsOfEveryTabAndPanelInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (HeatSupplyRole role : {kOld, kNew}) {
      EnergiTillforsel* w = Opened(role);
      ASSERT_NE(w, nullptr);
      const QString stem = QString("%1_%2").arg(w->objectName(), language);
      QTabWidget* tabs = Tabs(w);
      for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("%1_tab%2.png").arg(stem).arg(i))));
      }
      gui::QtFormAccess form(w);
      for (const char* panel : {"SelectANewUnitPic", "SelectFuel", "VPTest2Pic", "Test2Mark"}) {
        form.SetVisible(ControlId(panel), true);
        EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("%1_%2.png").arg(stem, panel))));
        form.SetVisible(ControlId(panel), false);
      }
      tabs->setCurrentIndex(0);
      form.SetVisible(ControlId("Solarcollector"), true);
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("%1_Solarcollector.png").arg(stem))));
      tabs->setCurrentIndex(2);
      form.SetVisible(ControlId("SolarCells"), true);
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("%1_SolarCells.png").arg(stem))));
      if (role == kOld) {
        // The test at an outdoor temperature lays its boxes beside both diagrams.
        for (int page : {1, 5}) {
          tabs->setCurrentIndex(page);
          auto* frame = Find<QWidget>(w, "Res_S", page == 1 ? 0 : 1);
          ASSERT_NE(frame, nullptr);
          frame->parentWidget()->show();
          EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("%1_test_tab%2.png").arg(stem).arg(page))));
        }
      }
      w->close();
    }
  }
}

// On a screen lower than the window (the heat pump's page with its units on a laptop, or a
// 1080-pixel screen with larger fonts) the window opens within the screen and scrolls, its OK and
// its close button kept in sight below the scrolled part; on a 1920 x 1080 screen it fits whole.
TEST_F(GuiEnergiTillforsel, OkAndCloseStayInSightOnAScreenLowerThanTheWindow) {
  gui::WindowRegistry::Instance().InstallAutoRegistration();
  // The larger screen first: a window fitted to a smaller one keeps its scroll area.
  for (const QRect& screen : {QRect(0, 0, 1920, 1080), QRect(0, 0, 1366, 728)}) {
    gui::SetScreenAreaOverride(screen);
    for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
      SCOPED_TRACE(std::string(item) + " " + std::to_string(screen.height()));
      AgainTheOfficeThreeUnits(false);
      ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
        QApplication::processEvents();
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        auto* scroll = qobject_cast<QScrollArea*>(gui::ScreenFitScrollArea(w));
        if (screen.height() == 1080) {
          EXPECT_EQ(scroll, nullptr);
        }
        for (const char* name : {"ok", "cancel", "Cancel"}) {
          for (QPushButton* b : w->findChildren<QPushButton*>(QString::fromLatin1(name))) {
            if (!b->isVisibleTo(w)) continue;
            const QRect at(b->mapTo(w, QPoint(0, 0)), b->size());
            QRect inSight = w->rect();
            if (scroll != nullptr && scroll->widget() != nullptr && scroll->widget()->isAncestorOf(b))
              inSight = QRect(scroll->viewport()->mapTo(w, QPoint(0, 0)), scroll->viewport()->size());
            EXPECT_TRUE(inSight.contains(at)) << name << " at " << at.y() << "+" << at.height() << " of " << inSight.height();
          }
        }
        w->close();
      });
      ASSERT_TRUE(ChooseMenuItem(item));
      ASSERT_TRUE(driver.Acted());
    }
  }
  gui::SetScreenAreaOverride(QRect(0, 0, 8000, 6000));
}

// After "Lägg till" of a heat pump or a collector (the units with the most rows) the layout grows
// the window that fitted its screen at the opening: on a 1920 x 1080 screen, and on a 1600 x 900
// one (the test's fonts are smaller than a desktop's: there the window outgrows the screen as
// it does a 1080-pixel one on the desktop), and on a laptop's that had it scroll from the start,
// the window still stands within the screen, its OK and its close button in sight.
TEST_F(GuiEnergiTillforsel, OkAndCloseStayInSightAfterAUnitIsAdded) {
  gui::WindowRegistry::Instance().InstallAutoRegistration();
  for (const QRect& screen : {QRect(0, 0, 1920, 1080), QRect(0, 0, 1600, 900), QRect(0, 0, 1366, 728)}) {
  gui::SetScreenAreaOverride(screen);
  // Windows made afresh for the screen: a window fitted to another keeps what that gave it.
  for (HeatSupplyRole role : {kOld, kNew}) delete EnergiTillforsel::Made(role);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
      for (const Integer heater : {kGroundHeatPump, kSolarCollector}) {
        SCOPED_TRACE(testing::Message() << language << " " << item << ", heater " << heater);
        AgainTheOfficeThreeUnits(false);
        ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
          gui::QtFormAccess form(w);
          // Where the walk found it on its 1,080-pixel screen, its top at 372, a third down (or as
          // low as it stands whole on a lower screen), so that the window grows past the screen's
          // foot though it may be no taller than the screen.
          const QMargins edge = gui::WindowFrame(w);
          const int lowest = screen.bottom() + 1 - (w->height() + edge.top() + edge.bottom());  // a frame's top
          if (const int low = std::min(screen.top() + screen.height() * 372 / 1080, lowest); low > w->y()) w->move(w->x(), low);
          QApplication::sendPostedEvents();
          Find<QPushButton>(w, "AddUnit")->click();
          QApplication::sendPostedEvents();
          form.SetListIndex(ControlId("SelectANewUnitTypelist"), heater + 1);  // place = row + 1
          Find<QPushButton>(w, "SelectANewUnitPicOk")->click();
          // The layout's resize, its resize event, then the refit it posts: turns of the events
          // until the window keeps its size and place.
          for (int turn = 0; turn < 10; ++turn) {
            const QRect was = w->geometry();
            QApplication::processEvents();
            if (turn > 0 && w->geometry() == was) break;
          }
          const QRect frame = w->frameGeometry();
          EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
          auto* scroll = qobject_cast<QScrollArea*>(gui::ScreenFitScrollArea(w));
          int shown = 0;
          for (const char* name : {"ok", "cancel", "Cancel"}) {
            for (QPushButton* b : w->findChildren<QPushButton*>(QString::fromLatin1(name))) {
              if (!b->isVisibleTo(w)) continue;
              ++shown;
              const QRect at(b->mapTo(w, QPoint(0, 0)), b->size());
              QRect inSight = w->rect();
              if (scroll != nullptr && scroll->widget() != nullptr && scroll->widget()->isAncestorOf(b))
                inSight = QRect(scroll->viewport()->mapTo(w, QPoint(0, 0)), scroll->viewport()->size());
              EXPECT_TRUE(inSight.contains(at)) << name << " at " << at.y() << "+" << at.height() << " of " << inSight.height();
              EXPECT_TRUE(screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << name;
            }
          }
          EXPECT_GE(shown, 1);
          w->close();
        });
        ASSERT_TRUE(ChooseMenuItem(item));
        ASSERT_TRUE(driver.Acted());
      }
    }
  }
  }
  gui::SetScreenAreaOverride(QRect(0, 0, 8000, 6000));
}

// Counts the file dialogs shown while it is installed.
struct FileDialogShows : QObject {
  int shows = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && qobject_cast<QFileDialog*>(o) != nullptr) ++shows;
    return false;
  }
};

// Hämta en enhet / en kombination chosen in the open menu with the Return key, as a user does,
// and answered in the program's own file dialog with the name typed, with and without its
// extension: one file dialog each, the file read without a refusal, in both windows. (The
// dialog was reported to open a second time, empty, after the first had taken the name.)
TEST_F(GuiEnergiTillforsel, EachLoadOfTheFileMenuOpensTheProgramsFileDialogOnce) {
  GiveTheOfficeThreeUnits();
  ScriptedDialogs scripted;
  const std::filesystem::path set = folder_.path() / "set1.hsu";
  const std::filesystem::path unit = folder_.path() / "enhet.huu";
  {
    ScopedCommonDialogs installDialogs(scripted);
    EnergiTillforsel* w = Opened(kNew);
    ASSERT_NE(w, nullptr);
    gui::QtFormAccess form(w);
    scripted.QueueSave(set);
    qobject_cast<QAction*>(form.FindControl(ControlId("MNUFile_SaveUnits")))->trigger();
    scripted.QueueSave(unit);
    qobject_cast<QAction*>(form.FindControl(ControlId("MNUFile_SaveUnit")))->trigger();
    Find<QPushButton>(w, "cancel")->click();
    QApplication::sendPostedEvents();
  }
  gui::QtCommonDialogs real;
  ScopedCommonDialogs installReal(real);
  for (HeatSupplyRole role : {kOld, kNew}) {
    EnergiTillforsel* w = Opened(role);
    ASSERT_NE(w, nullptr);
    gui::QtFormAccess form(w);
    struct Case {
      const char* item;
      const char* typed;
    };
    for (const Case c : {Case{"MNUFile_LoadUnit", "enhet.huu"}, Case{"MNUFile_LoadUnit", "enhet"},
                         Case{"MNUFile_LoadUnits", "set1.hsu"}, Case{"MNUFile_LoadUnits", "set1"}}) {
      SCOPED_TRACE(std::string(role == kOld ? "older, " : "newer, ") + c.item + " " + c.typed);
      FileDialogShows counter;
      qApp->installEventFilter(&counter);
      boxes.Clear();
      boxes.QueueAnswer(vbYes);  // replace by the file's
      ModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
        dialog->setDirectory(QString::fromStdString(folder_.path().string()));
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText(c.typed);
        QMetaObject::invokeMethod(dialog, "accept");
      });
      {
        auto* action = qobject_cast<QAction*>(form.FindControl(ControlId(c.item)));
        QMenu* menu = nullptr;
        for (QMenu* m : w->findChildren<QMenu*>())
          if (m->actions().contains(action)) menu = m;
        ASSERT_NE(menu, nullptr);
        menu->popup(w->mapToGlobal(QPoint(10, 10)));
        menu->setActiveAction(action);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &release);
      }
      QApplication::sendPostedEvents();
      qApp->removeEventFilter(&counter);
      EXPECT_FALSE(driver.TimedOut());
      EXPECT_EQ(counter.shows, 1);
      EXPECT_EQ(boxes.MsgBoxCount(), 1u) << testing::PrintToString(boxes.Prompts());
      EXPECT_EQ(form.ListCount(ControlId("SelectSystem")), 3);
    }
    Find<QPushButton>(w, role == kOld ? "Cancel" : "cancel")->click();
    QApplication::sendPostedEvents();
  }
}

}  // namespace energi_tillforsel_window_test
}  // namespace
}  // namespace qn7::test
