// The catalogue office, started from the standard-building window or its file chosen with Öppna,
// then given solar cells, a ground heat pump and a solar collector in the heat supply window, one
// unit at a time with its "Lägg till" and OK (a run) after each, in every order: the figures of
// the last run, and of a run after it, are those of the project saved and opened again in a
// program started afresh.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/init_program.h"
#include "app/menu_commands.h"
#include "app/program.h"
#include "app/project_file_links.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/common/easy_input.h"
#include "gui/dialogs/supply/energi_tillforsel.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "support/run_dump_writer.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace supply_units_one_at_a_time {

namespace fs = std::filesystem;

constexpr Integer kGroundHeatPump = 1;
constexpr Integer kSolarCollector = 10;
constexpr Integer kSolarCells = 14;

// How the office comes and the heat supply window's menu item.
struct Road {
  bool fromTheWindow;
  const char* item;
};

void PrintTo(const Road& road, std::ostream* out) {
  *out << (road.fromTheWindow ? "standard building, " : "catalogue file, ") << road.item;
}

class GuiSupplyUnitsOneAtATime : public test::StateTest, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    test::CopyShippedLibraries(folder_.path());
    fs::copy(fs::path(QN7_DATA_DIR) / "TypicalBuildings", folder_.path() / "TypicalBuildings", fs::copy_options::recursive);
    previousForms_ = setForms(&forms_);
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    for (HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2})
      delete EnergiTillforsel::Made(role);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<EasyInput*>(w) != nullptr) delete w;
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterMenuCommand("MNUTypicalBuilding", nullptr);
    for (const char* name : {"Climate_1", "Climate_2", "MNUData_sens", "MNUView", "MNUDispEnergy", "MNUDispPower",
                             "MNUDispPrimHeat", "Menu_SetLanguageTexts", "mnu_DistrubHeatgeneration"})
      RegisterMenuCommand(name, nullptr);
    setForms(previousForms_);
    StateTest::TearDown();
  }
  // The program started afresh on the test's folder (its run's kept tables among what is new),
  // its main window made anew.
  void StartProgram() {
    for (HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2})
      delete EnergiTillforsel::Made(role);
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetAllState();
    setForms(&forms_);
    RegisterWindowMenuCommands();
    test::StartProgramInFolder(folder_.path());
    popt().Adress().TypeBuild().Dir = (folder_.path() / "TypicalBuildings").string();
    InstallProjectFileLinks();
    main_ = std::make_unique<Grunden>();
  }
  bool ChooseMenuItem(const char* name) {
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl(ControlId(name)));
    if (item == nullptr || !menu.Enabled(ControlId(name))) return false;
    item->setVisible(true);  // the newer item shows on a developer machine only
    item->trigger();
    return true;
  }
  // The file as Öppna opens it, quietly.
  static bool Open(const fs::path& file) {
    storageState().Ps_QuietLoad = 1;
    OpenFileByPath(file.string(), 0, 0);
    const bool opened = storageState().Pl_FileOpened == 1;
    storageState().Ps_QuietLoad = 0;
    return opened;
  }
  // Arkiv > Standardbyggnad, the office chosen, OK.
  void StartTheCatalogueOffice() {
    ASSERT_TRUE(ChooseMenuItem("MNUTypicalBuilding"));
    EasyInput* window = OpenWindow<EasyInput>(kEasyInputFormName);
    ASSERT_NE(window, nullptr);
    const auto office = window->I_Type->findItems("Kontor", Qt::MatchExactly);
    ASSERT_EQ(office.size(), 1);
    window->I_Type->setCurrentItem(office.first());
    ASSERT_EQ(window->I_Constr->currentItem()->text().toStdString(), "Typkontor");
    const QPointer<EasyInput> watched = window;
    window->ok->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(watched.isNull());
    ASSERT_EQ(appState().Ps_ProjectFileName, "Typkontor");
  }
  // Byggnad > Värmeproduktion, "Lägg till" with the catalogue's `heater`, first in the list (where
  // the panel puts it unless told) or after the last unit, its OK, then the window's OK: the run
  // it makes.
  void AddInTheSupplyWindow(const char* item, Integer heater, bool last) {
    const Integer before = MyPrimEnergy()->UnitNr;
    test::ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
      QtFormAccess form(w);
      w->findChild<QPushButton*>("AddUnit")->click();
      QApplication::sendPostedEvents();
      form.SetListIndex(ControlId("SelectANewUnitTypelist"), heater + 1);  // place = row + 1
      if (last) {
        form.SetListIndex(ControlId("SelectANewUnitReorder"), form.ListCount(ControlId("SelectANewUnitReorder")) - 1);
        qobject_cast<QRadioButton*>(form.FindControl(ControlId("SelectANewUnitPrioritet", 1)))->click();
      }
      w->findChild<QPushButton*>("SelectANewUnitPicOk")->click();
      QApplication::sendPostedEvents();
      w->findChildren<QPushButton*>("ok").first()->click();
    });
    ASSERT_TRUE(ChooseMenuItem(item));
    ASSERT_TRUE(driver.Acted());
    ASSERT_FALSE(driver.TimedOut());
    Primärenergi& supply = *MyPrimEnergy();
    ASSERT_EQ(supply.UnitNr, before + 1) << testing::PrintToString(boxes_.Prompts());
    EXPECT_EQ(supply.Unit(last ? supply.UnitNr : 1).Heater_Nr, heater);
  }
  // What the last run left in the results, the heat supply and the report variables.
  static std::string FiguresOfTheLastRun() {
    return test::WithoutRunStars(test::RunFiguresDump([] { return std::vector<std::string>{}; }));
  }
  static void Run() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0); }
  static std::string FiguresOfARun() {
    Run();
    return FiguresOfTheLastRun();
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  QtFormsCollection forms_;
  FormsCollection* previousForms_ = nullptr;
  std::unique_ptr<Grunden> main_;
};

// Either start, either role of the window, each unit first or last, every order: the figures of
// the last OK's run are those of a run after it, and those of the saved file opened again in a
// program started afresh, to the bit. A start and a window's role a test, so that the window
// shards share them.
TEST_P(GuiSupplyUnitsOneAtATime, GiveTheFiguresOfTheSavedFileInEveryOrder) {
  const std::string saved = (folder_.path() / "Kontoret.qn7").string();
  const Road& road = GetParam();
  for (const bool last : {false, true}) {
    std::array<Integer, 3> order = {kGroundHeatPump, kSolarCollector, kSolarCells};
    do {
      std::string when = std::string(road.fromTheWindow ? "standard building, " : "catalogue file, ") + road.item +
                         (last ? ", each last:" : ", each first:");
      for (const Integer h : order) when += " " + std::to_string(h);
      SCOPED_TRACE(when);
      StartProgram();
      if (road.fromTheWindow) {
        StartTheCatalogueOffice();
      } else {
        ASSERT_TRUE(Open(folder_.path() / "TypicalBuildings" / "Kontor" / "Typkontor.qn7"));
        Run();
      }
      if (HasFatalFailure()) return;
      for (const Integer h : order) {
        AddInTheSupplyWindow(road.item, h, last);
        if (HasFatalFailure()) return;
      }
      ASSERT_TRUE(MyPrimEnergy()->SolarcellExist());
      const std::string added = FiguresOfTheLastRun();
      EXPECT_EQ(test::FirstDumpDifference(added, FiguresOfARun()), "none") << "run again";
      appState().Ps_AktuelProjectFile = saved;
      ASSERT_TRUE(WriteProjectFile());
      StartProgram();
      ASSERT_TRUE(Open(saved));
      EXPECT_EQ(test::FirstDumpDifference(FiguresOfARun(), added), "none") << "against the saved file opened again";
      boxes_.Clear();
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

std::vector<Road> EveryRoad() {
  std::vector<Road> roads;
  for (const bool fromTheWindow : {true, false})
    for (const char* item : {"MNU_HeatGeneration", "MNU_HeatGeneration_old"}) roads.push_back({fromTheWindow, item});
  return roads;
}

INSTANTIATE_TEST_SUITE_P(Roads, GuiSupplyUnitsOneAtATime, ::testing::ValuesIn(EveryRoad()),
                         [](const ::testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.fromTheWindow ? "StandardBuilding" : "CatalogueFile") +
                                  (std::string(info.param.item) == "MNU_HeatGeneration" ? "_Window" : "_OlderWindow");
                         });

}  // namespace supply_units_one_at_a_time
}  // namespace
}  // namespace qn7::gui
