// The heat supply window's units as the file keeps them: the school given each kind of unit the
// window adds, by "Lägg till" and OK, in Swedish and in English, then saved and opened again. The
// figures after OK are the figures of the file opened again, and saved once more it is the same
// file byte for byte; what the user chose beside the unit's record (the solar cells' export) and
// what the catalogue gave the new unit (a collector's circulation pump) are kept through both,
// and through the window's own unit and set files brought into another project.
#include "gui/dialogs/supply/energi_tillforsel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/modal_driver.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "support/file_bytes.h"
#include "envelope_window_fixture.h"
#include "event_wait.h"

namespace qn7::test {
namespace {
namespace supply_units_saved_test {

// The shipped catalogue's heater rows: "no heat source" -1 to the air-to-air heat pump 15.
constexpr Integer kFirstHeater = -1, kLastHeater = 15;
constexpr Integer kSolarCollector = 10, kSolarCells = 14;

// The figures the user reads after a run: the primary-energy number and each unit's energies.
std::vector<Single> FiguresOfARun() {
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  EXPECT_FALSE(runTables().Ps_RunErrorMet);
  BBR_Class& check = RegulationCheck();
  check.Calc();
  std::vector<Single> f{check.SpecifikEnergi_ÄrVärde};
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer u = 1; u <= supply.UnitNr; ++u)
    for (Integer c = 1; c <= 3; ++c)
      for (Integer k = 1; k <= 2; ++k) f.push_back(supply.HasUnit(u) ? supply.Energy(0, c, k, u) : 0.0f);
  return f;
}

bool SameFigures(const std::vector<Single>& a, const std::vector<Single>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Single)) == 0;
}

class SupplyUnitsSaved : public EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    StartProgramInShippedFolder(folder_.path());
    gui::RegisterWindowMenuCommands();
  }
  void TearDown() override {
    for (HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2})
      delete gui::EnergiTillforsel::Made(role);
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EnvelopeWindowTest::TearDown();
  }
  // The school opened afresh (or the project as it is), then the supply window from the main
  // window's item; `act` works the window and presses its OK.
  void InTheSupplyWindow(const std::function<void(gui::EnergiTillforsel*)>& act, bool afresh = true) {
    if (afresh) {
      ASSERT_TRUE(OpenShippedTypeBuilding(folder_.path(), "Skola.QN7"));
    }
    appState().Ps_AktuelProjectFile = file_.string();
    ModalDriver<gui::EnergiTillforsel> driver(act);
    if (!main_) main_ = std::make_unique<gui::Grunden>();
    gui::QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl(ControlId("MNU_HeatGeneration")));
    ASSERT_NE(item, nullptr);
    item->setVisible(true);  // the newer item shows on a developer machine only
    item->trigger();
    ASSERT_TRUE(driver.Acted());
    ASSERT_FALSE(driver.TimedOut());
  }
  // "Lägg till" of catalogue heater `heater`, first in the list, and its panel's OK.
  static void AddFirst(gui::EnergiTillforsel* w, Integer heater) {
    gui::QtFormAccess form(w);
    w->findChild<QPushButton*>("AddUnit")->click();
    QApplication::sendPostedEvents();
    form.SetListIndex(ControlId("SelectANewUnitTypelist"), heater - kFirstHeater);
    form.SetListIndex(ControlId("SelectANewUnitReorder"), 0);
    w->findChild<QPushButton*>("SelectANewUnitPicOk")->click();
    QApplication::sendPostedEvents();
  }
  // Solar cells added first with their export ("El kan exporteras eller lagras") ticked, and OK.
  void AddSolarCellsExportingAndOk(gui::EnergiTillforsel* w) {
    AddFirst(w, kSolarCells);
    auto* sell = w->findChild<QCheckBox*>("SellEl");
    ASSERT_NE(sell, nullptr);
    ASSERT_FALSE(sell->isChecked());
    sell->click();
    QApplication::sendPostedEvents();
    // An edit of the shown unit, so that OK stores its boxes.
    auto* name = w->findChild<QLineEdit*>("HeaterName");
    w->SetFocus("HeaterName", kNoIndex);
    name->setText(name->text() + " 2");
    QApplication::sendPostedEvents();
    Ok(w);
  }
  void Ok(gui::EnergiTillforsel* w) {
    boxes.QueueAnswers({vbYes, vbYes, vbYes, vbYes});
    for (QPushButton* b : w->findChildren<QPushButton*>("ok"))
      if (b->isVisibleTo(w)) {
        b->click();
        return;
      }
    ADD_FAILURE() << "no OK in sight";
  }
  // The project saved by Arkiv > Spara; its bytes.
  std::string Saved() {
    EXPECT_TRUE(Lp_Save_exp()) << testing::PrintToString(boxes.Prompts());
    return ReadFile(file_);
  }
  void OpenAgain() {
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file_.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0) << testing::PrintToString(boxes.Prompts());
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScratchFolder folder_;
  const std::filesystem::path file_ = folder_.path() / "Skola.QN7";
  ScriptedMessageBoxes boxes;
  std::unique_ptr<gui::Grunden> main_;
};

TEST_F(SupplyUnitsSaved, EachKindOfUnitAddedIsAfterOkWhatTheSavedFileOpensAs) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    ASSERT_EQ(HeatCatalogue().Heaters.IndexStart, kFirstHeater);
    ASSERT_EQ(HeatCatalogue().Heaters.IndexStop, kLastHeater);
    for (Integer heater = kFirstHeater; heater <= kLastHeater; ++heater) {
      SCOPED_TRACE(testing::Message() << language << ", heater " << heater);
      InTheSupplyWindow([&](gui::EnergiTillforsel* w) {
        AddFirst(w, heater);
        Ok(w);
      });
      ASSERT_EQ(MyPrimEnergy()->Unit(1).Heater_Nr, heater);
      if (heater == kSolarCollector) {
        // The catalogue's circulation pump (its collector row: 0.04 kW at an efficiency of 0.5),
        // which no box of the window shows: the OK keeps it.
        EXPECT_FLOAT_EQ(MyPrimEnergy()->Unit(1).SolarCirkPumpCap, 0.04f);
        EXPECT_FLOAT_EQ(MyPrimEnergy()->Unit(1).SolarCirkPumpEff, 0.5f);
      }
      const std::vector<Single> afterOk = FiguresOfARun();
      const std::string saved = Saved();
      OpenAgain();
      EXPECT_TRUE(SameFigures(FiguresOfARun(), afterOk)) << "figures after OK " << afterOk[0] << ", opened again "
                                                         << FiguresOfARun()[0];
      EXPECT_TRUE(Saved() == saved) << "saved again, the file differs";
    }
  }
}

// The solar cells' export ("El kan exporteras eller lagras") ticked: the unit record has no place
// for it, the file keeps it beside the record.
TEST_F(SupplyUnitsSaved, TheSolarCellsExportTickedIsKeptBySaveAndOpen) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    InTheSupplyWindow([&](gui::EnergiTillforsel* w) { AddSolarCellsExportingAndOk(w); });
    ASSERT_EQ(MyPrimEnergy()->Unit(1).Heater_Nr, kSolarCells);
    ASSERT_EQ(MyPrimEnergy()->Unit(1).NoLimitSolarCell, 1);
    const std::vector<Single> afterOk = FiguresOfARun();
    const std::string saved = Saved();
    OpenAgain();
    EXPECT_EQ(MyPrimEnergy()->Unit(1).NoLimitSolarCell, 1);
    EXPECT_TRUE(SameFigures(FiguresOfARun(), afterOk));
    EXPECT_TRUE(Saved() == saved);
  }
}

// The solar cells with their export ticked, kept by Arkiv > "Spara en kombination av enheter"
// and by "Spara en enhet", then brought into the school opened afresh by "Hämta en kombination
// av enheter" and by "Hämta en enhet" into a unit of the same kind added there: after OK the
// units are the saved ones, export and all, and the figures are those of the school that saved
// them.
TEST_F(SupplyUnitsSaved, UnitsSavedToTheirFilesComeBackIntoAnotherProjectAsTheyWere) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs installDialogs(dialogs);
  const std::filesystem::path set = folder_.path() / "enheter.hsu";
  const std::filesystem::path unit = folder_.path() / "solceller.huu";
  const auto menu = [](gui::EnergiTillforsel* w, const char* name) {
    auto* item = w->findChild<QAction*>(name);
    ASSERT_NE(item, nullptr) << name;
    item->trigger();
    QApplication::sendPostedEvents();
  };
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    InTheSupplyWindow([&](gui::EnergiTillforsel* w) { AddSolarCellsExportingAndOk(w); });
    ASSERT_EQ(MyPrimEnergy()->Unit(1).NoLimitSolarCell, 1);
    const Integer units = MyPrimEnergy()->UnitNr;
    const std::vector<Single> afterOk = FiguresOfARun();
    InTheSupplyWindow([&](gui::EnergiTillforsel* w) {
      dialogs.QueueSave(set);
      menu(w, "MNUFile_SaveUnits");
      // The solar cells chosen in the unit list, first in it.
      gui::QtFormAccess(w).SetListIndex(ControlId("SelectSystem"), 0);
      QApplication::sendPostedEvents();
      ASSERT_EQ(w->Dialog().SelectedUnitNr, 1);
      dialogs.QueueSave(unit);
      menu(w, "MNUFile_SaveUnit");
      Ok(w);
    }, false);
    ASSERT_TRUE(std::filesystem::exists(set));
    ASSERT_TRUE(std::filesystem::exists(unit));

    // The school afresh: the set loaded over its units, or solar cells added without their
    // export and the unit loaded into them.
    const struct {
      const char* road;
      const std::filesystem::path& file;
      const char* item;
      bool addFirst;
    } roads[] = {{"set", set, "MNUFile_LoadUnits", false}, {"unit", unit, "MNUFile_LoadUnit", true}};
    for (const auto& r : roads) {
      SCOPED_TRACE(r.road);
      InTheSupplyWindow([&](gui::EnergiTillforsel* w) {
        if (r.addFirst) AddFirst(w, kSolarCells);
        boxes.QueueAnswer(vbYes);
        dialogs.QueueOpen(r.file);
        menu(w, r.item);
        Ok(w);
      });
      ASSERT_EQ(MyPrimEnergy()->UnitNr, units) << testing::PrintToString(boxes.Prompts());
      EXPECT_EQ(MyPrimEnergy()->Unit(1).NoLimitSolarCell, 1);
      EXPECT_TRUE(SameFigures(FiguresOfARun(), afterOk)) << FiguresOfARun()[0] << " for " << afterOk[0];
    }
    EXPECT_EQ(dialogs.Pending(), 0u);
  }
}

}  // namespace supply_units_saved_test
}  // namespace
}  // namespace qn7::test
