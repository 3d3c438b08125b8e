// The heat supply dialog's backbone in both roles, on the office type building whose heat supply
// is a ground-source heat pump, a pellet boiler and solar cells of the shipped catalogue: opening,
// the working copy, OK and Cancel, the pending-edit question, the unit list, adding, removing
// and moving units, edit marks, storing, showing and the standard values of a heater.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "dialogs/supply/heat_pump_test_form.h"
#include "dialogs/supply/heat_supply_dialog.h"
#include "dialogs/supply/heat_supply_form_fixture.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/output/result_output_links.h"
#include "support/heat_supply_units.h"
#include "support/source_tree_language.h"

namespace qn7::test {
namespace {

// Catalogue rows of the shipped catalogue; HeaterType shows row r at place r + 1.
constexpr Integer kGroundHeatPump = 1;
constexpr Integer kPelletBoiler = 6;
constexpr Integer kSolarCells = 14;
constexpr Integer kSolarCollector = 10;
constexpr std::int32_t kYellow = 0x0000FFFF;
constexpr std::int32_t kWhite = 0x00FFFFFF;
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);

struct RecordingHost : HeatSupplyHost {
  void Unload() override { ++unloads; }
  void SetMainPointer(int pointer) override { pointers.push_back(pointer); }
  void SetFocus(const std::string& control, int) override { focus.push_back(control); }
  bool CanShowMaxPowerFromFluid() const override { return fluidWindow; }
  void ShowCalculateMaxPowerFromFluid() override { ++fluidShown; }
  void EnableTestPanelTimer(bool on) override { testTimerOn = on; }
  Canvas* PictureCalCanvas() override { return &pictureCal; }
  Canvas* HeatPumpPicture(const std::string& name) override {
    if (name == "CB_Picture") return &copMap;
    return name == "SysTempPic" ? &sysTemp : nullptr;
  }
  bool ShowTimeControl(const PrimärEnergiUnits& unit) override {
    timeControlNames.push_back(unit.Name);
    return true;
  }
  int unloads = 0;
  bool fluidWindow = false;
  int fluidShown = 0;
  bool testTimerOn = false;
  RecordingCanvas pictureCal{3000, 2000};
  RecordingCanvas copMap{3000, 3000};
  RecordingCanvas sysTemp{9000, 4000};
  std::vector<int> pointers;
  std::vector<std::string> focus;
  std::vector<std::string> timeControlNames;
};

std::shared_ptr<PrimärEnergiUnits> CatalogueUnit(Integer row, const std::string& name) {
  auto unit = std::make_shared<PrimärEnergiUnits>();
  unit->SetStandardValues(HeatCatalogue(), row);
  unit->Heater_Nr = row;
  unit->Name = name;
  return unit;
}

void SetSupplyUnits(Primärenergi& supply, const std::vector<std::shared_ptr<PrimärEnergiUnits>>& units) {
  for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
  for (std::size_t i = 0; i < units.size(); ++i) supply.SetUnit(static_cast<Integer>(i + 1), units[i]);
  supply.UnitNr = static_cast<Integer>(units.size());
  supply.NrOfUnits = supply.UnitNr;
}

class HeatSupplyCore : public RunDriverFixture, public ::testing::WithParamInterface<HeatSupplyRole> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    LoadSourceTreeLanguage("english");
    popt().Language().DefinedLanguage = "English";
    // The cells named as the Swedish catalogue names their kind: the English window shows them
    // under the English catalogue's name, "Solar cells", and keeps the stored name.
    SetSupplyUnits(*MyPrimEnergy(), {CatalogueUnit(kGroundHeatPump, "Bergvärme"), CatalogueUnit(kPelletBoiler, "Panna"),
                                     CatalogueUnit(kSolarCells, "Solceller")});
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*& supply, Integer, Integer) {
      ++runs_;
      runSupplies_.push_back(supply);
      if (handBack_) supply = handBack_.get();
    };
    Pv().Pv_ChangeTime = 100.0;
    boxes_.Clear();
    form_.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      if (dialog_) dialog_->OnEvent(name, index, event);
    });
    AddHeatSupplyDialogControls(form_);
  }
  void TearDown() override {
    dialog_.reset();
    if (handBack_ && MyPrimEnergy() == handBack_.get()) MyPrimEnergy() = nullptr;
    runDriverHook() = nullptr;
    resetSourcePowerTable();
    RunDriverFixture::TearDown();
  }

  HeatSupplyDialog& Open(HeatSupplyRole role) {
    dialog_ = std::make_unique<HeatSupplyDialog>(role, form_, host_);
    dialog_->Form_Load();
    boxes_.Clear();
    return *dialog_;
  }
  HeatSupplyDialog& Open() { return Open(GetParam()); }
  bool Old() const { return GetParam() == HeatSupplyRole::EnergiTillforsel; }
  void Click(const std::string& name, int index = kNoIndex) { dialog_->OnEvent(name, index, "Click"); }
  void Focus(const std::string& name, int index = kNoIndex) { dialog_->OnEvent(name, index, "GotFocus"); }
  // The user types into a box: it gets the focus first.
  void Type(const std::string& name, const std::string& text, int index = kNoIndex) {
    Focus(name, index);
    form_.SetText(ControlId(name, index), text);
  }
  // The user picks a row of the unit list.
  void Pick(int row) {
    Focus("SelectSystem");
    form_.SetListIndex("SelectSystem", row);
  }
  // The user chooses heater place `place` for unit 2 and answers the standard-values question.
  void ChooseHeaterOfUnit2(int place, int answer) {
    Pick(1);
    boxes_.QueueAnswer(answer);
    Focus("HeaterType");
    form_.SetListIndex("HeaterType", place);
  }
  std::vector<std::string> Rows(const std::string& list) const {
    std::vector<std::string> rows;
    for (int r = 0; r < form_.ListCount(list); ++r) rows.push_back(form_.List(list, r));
    return rows;
  }
  std::vector<std::string> ProjectNames() const {
    std::vector<std::string> names;
    for (Integer i = 1; i <= MyPrimEnergy()->UnitNr; ++i) names.push_back(MyPrimEnergy()->Unit(i).Name);
    return names;
  }
  std::vector<std::string> WorkNames() const {
    std::vector<std::string> names;
    for (Integer i = 1; i <= dialog_->WorkSystem->NrOfUnits; ++i) names.push_back(dialog_->WorkSystem->Unit(i).Name);
    return names;
  }
  std::string Text(Integer n) const { return popt().Language().Strings(n); }
  std::string HitchPrompt(Integer unit) const { return Text(7479) + std::to_string(unit) + Text(7480); }

  MapFormLayout form_{"EnergiTillforsel"};
  RecordingHost host_;
  std::unique_ptr<HeatSupplyDialog> dialog_;
  int runs_ = 0;
  std::vector<Primärenergi*> runSupplies_;
  std::unique_ptr<Primärenergi> handBack_;
};

INSTANTIATE_TEST_SUITE_P(BothRoles, HeatSupplyCore,
                         ::testing::Values(HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2),
                         [](const auto& info) {
                           return info.param == HeatSupplyRole::EnergiTillforsel ? std::string("Older")
                                                                                  : std::string("Newer");
                         });

// ---- Opening ---------------------------------------------------------------------------------

TEST_P(HeatSupplyCore, OpensOnACopyWithTheLastUnitShown) {
  HeatSupplyDialog& d = Open();
  EXPECT_EQ(form_.Text("NrOfUnits"), "3");
  EXPECT_EQ(Rows("SelectSystem"), (std::vector<std::string>{"Bergvärme", "Panna", "Solar cells"}));
  EXPECT_EQ(form_.ListIndex("SelectSystem"), 2);
  EXPECT_EQ(d.SelectedUnitNr, 3);
  EXPECT_EQ(d.EditUnitNr, 3);
  EXPECT_EQ(d.EditUnit->Name, "Solceller");
  // Heater row 14 stands at place 15 of the heater list.
  EXPECT_EQ(form_.ListIndex("HeaterType"), 15);
  EXPECT_EQ(form_.Text("HeaterName"), "Solar cells");
  EXPECT_TRUE(d.DialogReady);
  EXPECT_FALSE(d.EditsPending);
  EXPECT_EQ(d.ControlsFilled, 1);
  // The last unit has no place below it.
  EXPECT_TRUE(form_.Visible("MoveUp"));
  EXPECT_FALSE(form_.Visible("MoveDown"));
  EXPECT_TRUE(form_.Visible("SubUnit"));
  EXPECT_TRUE(form_.Visible("AddUnit"));
  EXPECT_EQ(form_.Caption("Nrofx"), "Number of units");
  EXPECT_EQ(form_.Caption("SelectSystemLabel"), "Select a unit");
  // Unit 3 named by its place and its name in both roles, as the short results name it; the
  // catalogue heater's type code (14) is no name.
  EXPECT_EQ(form_.Caption("NrI"), "3 Solar cells");
  // The working units are copies, never the project's own objects.
  for (Integer i = 1; i <= 3; ++i) {
    EXPECT_NE(d.WorkSystem->UnitPtr(i), MyPrimEnergy()->UnitPtr(i)) << i;
    EXPECT_EQ(d.WorkSystem->Unit(i).Name, MyPrimEnergy()->Unit(i).Name) << i;
  }
  // Without the developer switch the developer's buttons are hidden and the menus locked.
  EXPECT_FALSE(form_.Visible("SaveEdits"));
  EXPECT_FALSE(form_.Visible("SetStd"));
  EXPECT_FALSE(form_.Enabled("COPmenyLista"));
  EXPECT_FALSE(form_.Enabled("FuelMenyLista"));
  if (!Old()) {
    EXPECT_EQ(form_.Value("SSTab2"), 5);
    // The window of the power from a fluid is not there yet.
    EXPECT_FALSE(form_.Enabled("Command2"));
    EXPECT_EQ(form_.ToolTipText("Command2"), Text(9780));
  }
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{});
}

TEST_P(HeatSupplyCore, TheFluidPowerButtonWorksOnceItsWindowIsThere) {
  if (Old()) GTEST_SKIP() << "the newer window's button";
  host_.fluidWindow = true;
  Open();
  EXPECT_TRUE(form_.Enabled("Command2"));
  Click("Command2");
  EXPECT_EQ(host_.fluidShown, 1);
}

TEST_P(HeatSupplyCore, AnEmptyHeatSupplyOpensWithOneNewUnitAndOkStoresIt) {
  SetSupplyUnits(*MyPrimEnergy(), {});
  HeatSupplyDialog& d = Open();
  EXPECT_EQ(form_.Text("NrOfUnits"), "1");
  EXPECT_EQ(d.WorkSystem->UnitNr, 1);
  // One unit: no list, no removal, the hint in the list's place.
  EXPECT_FALSE(form_.Visible("SelectSystem"));
  EXPECT_FALSE(form_.Visible("SelectSystemLabel"));
  EXPECT_FALSE(form_.Visible("SubUnit"));
  EXPECT_TRUE(form_.Visible("AddUnit"));
  Click("ok", 0);
  EXPECT_EQ(MyPrimEnergy()->UnitNr, 1);
  EXPECT_EQ(MyPrimEnergy()->NrOfUnits, 1);
  EXPECT_TRUE(MyPrimEnergy()->HasUnit(1));
}

TEST_P(HeatSupplyCore, ACatalogueWithoutHeatersOffersNoNewUnit) {
  HeatCatalogue().Heaters = PrimEnergyDataUnitBlock{};
  dialog_ = std::make_unique<HeatSupplyDialog>(GetParam(), form_, host_);
  dialog_->Form_Load();
  EXPECT_FALSE(form_.Enabled("AddUnit"));
  EXPECT_EQ(form_.ListCount("HeaterType"), 0);
  // Showing a unit without heater entries says so and stops.
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{Text(5383)});
}

// ---- OK and Cancel ------------------------------------------------------------------------------

TEST_P(HeatSupplyCore, OkHandsCopiesOverStampsOnceAndRunsOnce) {
  auto& d = Open();
  Pick(1);
  Type("HeaterName", "Panna 2");
  boxes_.QueueAnswer(vbYes);
  Click("ok", 0);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{HitchPrompt(2)});
  EXPECT_EQ(ProjectNames(), (std::vector<std::string>{"Bergvärme", "Panna 2", "Solceller"}));
  EXPECT_EQ(MyPrimEnergy()->UnitNr, 3);
  EXPECT_EQ(MyPrimEnergy()->NrOfUnits, 3);
  for (Integer i = 1; i <= 3; ++i) EXPECT_NE(MyPrimEnergy()->UnitPtr(i), d.WorkSystem->UnitPtr(i)) << i;
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(host_.unloads, 1);
  EXPECT_EQ(host_.pointers, (std::vector<int>{11, 0}));
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  // The backup of the run is named after the operation (no language file holds the key).
  EXPECT_EQ(appState().CurrentOperation, "Energyproduce");
}

TEST_P(HeatSupplyCore, ASecondShowingAfterOkWorksOnNewCopies) {
  auto& d = Open();
  Pick(0);
  Type("HeaterName", "VP");
  boxes_.QueueAnswer(vbYes);
  Click("ok", 0);
  ASSERT_EQ(ProjectNames(), (std::vector<std::string>{"VP", "Panna", "Solceller"}));
  // The same dialog object is shown again: its working copy is filled anew.
  d.Form_Load();
  EXPECT_EQ(Rows("SelectSystem"), (std::vector<std::string>{"VP", "Panna", "Solar cells"}));
  EXPECT_EQ(d.EditUnitNr, 3);
  Pick(1);
  Type("HeaterName", "Panna 2");
  boxes_.QueueAnswer(vbYes);
  Pick(0);
  EXPECT_EQ(WorkNames()[1], "Panna 2");
  Click(Old() ? "Cancel" : "cancel");
  EXPECT_EQ(ProjectNames(), (std::vector<std::string>{"VP", "Panna", "Solceller"}));
  EXPECT_EQ(runs_, 1);
}

// A change to hand over (the boiler moved first), which OK stores and runs.
TEST_P(HeatSupplyCore, OkTakesTheHeatSupplyTheRunHandsBack) {
  Open();
  Pick(1);
  Click("MoveUp");
  handBack_ = std::make_unique<Primärenergi>();
  Primärenergi* before = MyPrimEnergy();
  Click("ok", 0);
  ASSERT_EQ(runSupplies_.size(), 1u);
  EXPECT_EQ(runSupplies_[0], before);
  EXPECT_EQ(MyPrimEnergy(), handBack_.get());
}

TEST_P(HeatSupplyCore, NoToThePendingEditQuestionAtOkHandsOverOnlyWhatWasStored) {
  Open();
  Pick(1);
  Type("HeaterName", "Panna 2");
  Type("CapitalCost", "5000");
  boxes_.QueueAnswer(vbNo);
  Click("ok", 0);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{HitchPrompt(2)});
  EXPECT_EQ(ProjectNames(), (std::vector<std::string>{"Bergvärme", "Panna", "Solceller"}));
  EXPECT_EQ(MyPrimEnergy()->Unit(2).CapitalCost, 0.0f);
  // Nothing was stored before the edit: nothing goes out, and the project is not run again.
  EXPECT_EQ(runs_, 0);
}

TEST_P(HeatSupplyCore, OnlyTheFirstSolarCellUnitSetsTheExportChoice) {
  auto second = CatalogueUnit(kSolarCells, "Solceller 2");
  second->Solceller_Export = 0;
  auto first = CatalogueUnit(kSolarCells, "Solceller 1");
  first->Solceller_Export = 1;
  SetSupplyUnits(*MyPrimEnergy(), {CatalogueUnit(kPelletBoiler, "Panna"), first, second});
  EXPECT_EQ(MyPrimEnergy()->Solceller_Export(), 1);
  Open();
  Click("ok", 0);
  EXPECT_EQ(MyPrimEnergy()->Solceller_Export(), 1);
  EXPECT_EQ(MyPrimEnergy()->Unit(3).Solceller_Export, 0);
}

TEST_P(HeatSupplyCore, CancelAfterStoredEditsChangesNothing) {
  Open();
  Pick(1);
  Type("HeaterName", "Panna 2");
  boxes_.QueueAnswer(vbYes);
  Pick(0);  // the question stores the edits into the working copy
  EXPECT_EQ(WorkNames()[1], "Panna 2");
  const auto* unit2 = MyPrimEnergy()->UnitPtr(2).get();
  Click(Old() ? "Cancel" : "cancel");
  EXPECT_EQ(host_.unloads, 1);
  EXPECT_EQ(ProjectNames(), (std::vector<std::string>{"Bergvärme", "Panna", "Solceller"}));
  EXPECT_EQ(MyPrimEnergy()->UnitPtr(2).get(), unit2);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs_, 0);
}

// OK stores only what the user changed. Leaving without a change keeps the project's own unit
// objects with the values they had (the boiler's unused collector angles and area among them),
// stamps nothing and runs nothing; each kind of change, a typed detail row that marks no edit
// among them, reaches the project with one stamp and one run; the per-m2 choice is shown anew
// without a stamp.
TEST_P(HeatSupplyCore, OkStoresOnlyWhatTheUserChanged) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void()> act;
    bool stored;
    int runs;
    std::function<void()> check;  // what a stored change left in the project
  };
  const Names before{"Bergvärme", "Panna", "Solceller"};
  const auto sameNames = [this, before] { EXPECT_EQ(ProjectNames(), before); };
  const Case cases[] = {
      {"nothing typed", [] {}, false, 0, sameNames},
      {"another unit looked at", [this] { Pick(0); }, false, 0, sameNames},
      {"an edit answered No",
       [this] {
         Pick(1);
         Type("HeaterName", "Panna 2");
         boxes_.QueueAnswer(vbNo);
       },
       false, 0, sameNames},
      {"a name typed",
       [this] {
         Pick(1);
         Type("HeaterName", "Panna 2");
         boxes_.QueueAnswer(vbYes);
       },
       true, 1, [this] { EXPECT_EQ(ProjectNames(), (Names{"Bergvärme", "Panna 2", "Solceller"})); }},
      {"an efficiency typed",
       [this] {
         Pick(1);
         Type("DetailDataText", "0,8", 1);
       },
       true, 1, [] { EXPECT_EQ(MyPrimEnergy()->Unit(2).Efficiency, 0.8f); }},
      {"a unit removed",
       [this] {
         Pick(0);
         boxes_.QueueAnswer(vbYes);
         Click("SubUnit");
       },
       true, 1, [this] { EXPECT_EQ(ProjectNames(), (Names{"Panna", "Solceller"})); }},
      {"a unit moved",
       [this] {
         Pick(1);
         Click("MoveUp");
       },
       true, 1, [this] { EXPECT_EQ(ProjectNames(), (Names{"Panna", "Bergvärme", "Solceller"})); }},
      {"the per-m2 box ticked", [this] { form_.SetValue("EnergySiff_M2_Check", 1); }, false, 1, sameNames},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cells named as the Swedish catalogue names their kind: the English window shows them
    // under the English catalogue's name, "Solar cells", and keeps the stored name.
    SetSupplyUnits(*MyPrimEnergy(), {CatalogueUnit(kGroundHeatPump, "Bergvärme"), CatalogueUnit(kPelletBoiler, "Panna"),
                                     CatalogueUnit(kSolarCells, "Solceller")});
    appState().Ps_PerM2Index = 0;
    Pv().Pv_ChangeTime = 100.0;
    runs_ = 0;
    host_.unloads = 0;
    const PrimärEnergiUnits& boiler = MyPrimEnergy()->Unit(2);
    // A unit that is no collector keeps the collector defaults it was made with.
    ASSERT_EQ(boiler.SolarArea, 1.0f);
    ASSERT_EQ(boiler.SolarDirection, 15);
    ASSERT_EQ(boiler.SolarInClin, 45);
    const Single efficiency = boiler.Efficiency;
    ASSERT_NE(efficiency, 0.8f);
    std::vector<const PrimärEnergiUnits*> units;
    for (Integer i = 1; i <= 3; ++i) units.push_back(MyPrimEnergy()->UnitPtr(i).get());
    Open();
    c.act();
    Click("ok", 0);
    EXPECT_EQ(host_.unloads, 1);
    EXPECT_EQ(runs_, c.runs);
    EXPECT_EQ(Pv().Pv_ChangeTime != 100.0, c.stored);
    c.check();
    if (!c.stored) {
      ASSERT_EQ(MyPrimEnergy()->UnitNr, 3);
      for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(MyPrimEnergy()->UnitPtr(i).get(), units[static_cast<std::size_t>(i - 1)]) << i;
      EXPECT_EQ(boiler.SolarArea, 1.0f);
      EXPECT_EQ(boiler.SolarDirection, 15);
      EXPECT_EQ(boiler.SolarInClin, 45);
      EXPECT_EQ(boiler.Efficiency, efficiency);
    }
  }
  EXPECT_EQ(appState().Ps_PerM2Index, 1);
}

// Units whose records hold values in every field the settings copy leaves out go through the
// window's working copy and back whole: after a unit is moved or removed, each unit the project's
// heat supply holds at OK has, byte for byte, the record it had before.
TEST_P(HeatSupplyCore, UnitsMovedOrRemovedKeepTheirWholeRecordsAtOk) {
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<int> placesBefore;  // where each unit of the supply after OK stood before
  };
  const Case cases[] = {
      {"a unit moved",
       [this] {
         Pick(1);
         Click("MoveUp");
       },
       {2, 1, 3}},
      {"a unit removed",
       [this] {
         Pick(0);
         boxes_.QueueAnswer(vbYes);
         Click("SubUnit");
       },
       {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Primärenergi& supply = *MyPrimEnergy();
    SetSupplyUnits(supply, {CatalogueUnit(kGroundHeatPump, "Bergvärme"), CatalogueUnit(kPelletBoiler, "Panna"),
                            CatalogueUnit(kSolarCells, "Solceller")});
    std::vector<std::string> before;
    for (Integer i = 1; i <= 3; ++i) {
      test::GiveTheFieldsOnlyTheRecordCarries(supply.Unit(i), static_cast<float>(i));
      before.push_back(supply.Unit(i).RecordBytes().value());
    }
    Open();
    c.act();
    Click("ok", 0);
    ASSERT_EQ(supply.UnitNr, static_cast<Integer>(c.placesBefore.size()));
    for (Integer i = 1; i <= supply.UnitNr; ++i) {
      const int from = c.placesBefore[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(supply.Unit(i).RecordBytes().value(), before[static_cast<std::size_t>(from - 1)]) << "unit " << i;
    }
  }
}

// ---- Unit list and the pending-edit question ---------------------------------------------------

TEST_P(HeatSupplyCore, YesStoresTheEditsIntoTheUnitShownAndKeepsThePickedRow) {
  auto& d = Open();
  Pick(1);
  EXPECT_EQ(d.EditUnit->Name, "Panna");
  Type("HeaterName", "Panna 2");
  EXPECT_TRUE(d.EditsPending);
  EXPECT_EQ(form_.BackColor("HeaterName"), kYellow);
  boxes_.QueueAnswer(vbYes);
  Pick(0);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{HitchPrompt(2)});
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"Bergvärme", "Panna 2", "Solceller"}));
  EXPECT_EQ(form_.ListIndex("SelectSystem"), 0);
  EXPECT_EQ(d.SelectedUnitNr, 1);
  EXPECT_EQ(d.EditUnit->Name, "Bergvärme");
  EXPECT_EQ(form_.BackColor("HeaterName"), kWhite);
  EXPECT_FALSE(d.EditsPending);
}

TEST_P(HeatSupplyCore, NoLeavesTheStoredUnitAndTheNextShowingReloadsIt) {
  auto& d = Open();
  Pick(1);
  Type("HeaterName", "Panna 2");
  boxes_.QueueAnswer(vbNo);
  Pick(0);
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"Bergvärme", "Panna", "Solceller"}));
  EXPECT_FALSE(d.EditsPending);
  Pick(1);
  EXPECT_EQ(d.EditUnit->Name, "Panna");
  EXPECT_EQ(form_.Text("HeaterName"), "Panna");
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

TEST_P(HeatSupplyCore, TwoUnitsShowOneMoveButtonEach) {
  SetSupplyUnits(*MyPrimEnergy(), {CatalogueUnit(kPelletBoiler, "A"), CatalogueUnit(kGroundHeatPump, "B")});
  Open();
  Pick(0);
  EXPECT_FALSE(form_.Visible("MoveUp"));
  EXPECT_TRUE(form_.Visible("MoveDown"));
  Pick(1);
  EXPECT_TRUE(form_.Visible("MoveUp"));
  EXPECT_FALSE(form_.Visible("MoveDown"));
}

TEST_P(HeatSupplyCore, TheListHelpersStopAtTheEnds) {
  auto& d = Open();
  form_.Add("Probe", "ListBox");
  struct Case {
    int index;
    int safe;      // SafeSetList
    int orFirst;   // SetListIndexOrFirst
  };
  for (const Case& c : {Case{3, 2, 0}, Case{1, 1, 1}, Case{-1, -1, 2}}) {
    SCOPED_TRACE(c.index);
    form_.Clear("Probe");
    for (const char* item : {"a", "b", "c"}) form_.AddItem("Probe", item);
    form_.SetListIndex("Probe", 2);
    d.SafeSetList("Probe", c.index);
    EXPECT_EQ(form_.ListIndex("Probe"), c.safe);
    form_.SetListIndex("Probe", 2);
    d.SetListIndexOrFirst("Probe", c.index);
    EXPECT_EQ(form_.ListIndex("Probe"), c.orFirst);
  }
  form_.Clear("Probe");
  d.SafeSetList("Probe", 3);
  d.SetListIndexOrFirst("Probe", 3);
  EXPECT_EQ(form_.ListIndex("Probe"), -1);
}

// ---- Adding, removing, moving ------------------------------------------------------------------

TEST_P(HeatSupplyCore, AddingWithThePanelsDefaultsPutsTheNewUnitFirst) {
  auto& d = Open();
  Click("AddUnit");
  EXPECT_TRUE(form_.Visible("SelectANewUnitPic"));
  // The fourth plant type (catalogue row 2) is proposed, numbered as the fourth unit.
  EXPECT_EQ(form_.ListIndex("SelectANewUnitTypelist"), 3);
  EXPECT_EQ(form_.Text("SelectANewUnitText"), "Unit:4 " + HeatCatalogue().Heaters.Unit(2).Name);
  EXPECT_EQ(Rows("SelectANewUnitReorder"), (std::vector<std::string>{"Bergvärme", "Panna", "Solar cells"}));
  Click("SelectANewUnitPicOk");
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"Unit:4 " + HeatCatalogue().Heaters.Unit(2).Name,
                                                   "Bergvärme", "Panna", "Solceller"}));
  EXPECT_EQ(form_.Text("NrOfUnits"), "4");
  EXPECT_EQ(form_.ListIndex("SelectSystem"), 0);
  EXPECT_EQ(d.EditUnitNr, 1);
  EXPECT_EQ(d.EditUnit->Heater_Nr, 2);
  EXPECT_EQ(d.WorkSystem->Unit(1).FuelNr, HeatCatalogue().Heaters.Unit(2).HeatersFuelNr());
  EXPECT_FALSE(form_.Visible("SelectANewUnitPic"));
  EXPECT_FALSE(form_.Visible("Apply"));
  EXPECT_TRUE(form_.Visible("SubUnit"));
  EXPECT_TRUE(form_.Visible("AddUnit"));
  EXPECT_FALSE(form_.Visible("MoveUp"));
  EXPECT_TRUE(form_.Visible("MoveDown"));
  EXPECT_TRUE(d.DialogReady);
}

TEST_P(HeatSupplyCore, TheNewUnitsPlaceAndItsTypedName) {
  struct Case {
    int reference;
    int option;  // 0 before, 1 after
    std::vector<std::string> order;
  };
  for (const Case& c : {Case{1, 1, {"Bergvärme", "Panna", "Ny", "Solceller"}},
                        Case{1, 0, {"Bergvärme", "Ny", "Panna", "Solceller"}},
                        Case{2, 1, {"Bergvärme", "Panna", "Solceller", "Ny"}}}) {
    SCOPED_TRACE(c.reference * 10 + c.option);
    auto& d = Open();
    Click("AddUnit");
    Type("SelectANewUnitText", "Ny");
    // A name the user typed stays when another type is chosen; the standard values keep it too.
    form_.SetListIndex("SelectANewUnitTypelist", 7);
    EXPECT_EQ(form_.Text("SelectANewUnitText"), "Ny");
    form_.SetListIndex("SelectANewUnitReorder", c.reference);
    form_.SetValue(ControlId("SelectANewUnitPrioritet", c.option), -1);
    Click("SelectANewUnitPicOk");
    EXPECT_EQ(WorkNames(), c.order);
    EXPECT_EQ(d.EditUnit->Name, "Ny");
    EXPECT_EQ(d.EditUnit->Heater_Nr, kPelletBoiler);
    EXPECT_EQ(d.SelectedUnitNr, static_cast<Integer>(std::find(c.order.begin(), c.order.end(), "Ny") - c.order.begin() + 1));
  }
}

TEST_P(HeatSupplyCore, AddingSettlesThePendingEditsFirstAndCancelAddsNothing) {
  auto& d = Open();
  Type("HeaterName", "Sol 2");
  boxes_.QueueAnswer(vbYes);
  Click("AddUnit");
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{HitchPrompt(3)});
  EXPECT_EQ(WorkNames()[2], "Sol 2");
  Click("SelectANewUnitCancel");
  EXPECT_FALSE(form_.Visible("SelectANewUnitPic"));
  EXPECT_EQ(d.WorkSystem->NrOfUnits, 3);
  EXPECT_EQ(Rows("SelectSystem"), (std::vector<std::string>{"Bergvärme", "Panna", "Sol 2"}));
}

TEST_P(HeatSupplyCore, AUnitAddedAndCancelledIsGoneAtTheNextShowing) {
  auto& d = Open();
  Click("AddUnit");
  Click("SelectANewUnitPicOk");
  ASSERT_EQ(d.WorkSystem->NrOfUnits, 4);
  Click(Old() ? "Cancel" : "cancel");
  d.Form_Load();
  EXPECT_EQ(d.WorkSystem->NrOfUnits, 3);
  EXPECT_FALSE(d.WorkSystem->HasUnit(4));
}

TEST_P(HeatSupplyCore, TwentyFiveUnitsRefuseAnotherOne) {
  std::vector<std::shared_ptr<PrimärEnergiUnits>> units;
  for (int i = 1; i <= 24; ++i) units.push_back(CatalogueUnit(kPelletBoiler, "P" + std::to_string(i)));
  SetSupplyUnits(*MyPrimEnergy(), units);
  auto& d = Open();
  EXPECT_TRUE(form_.Visible("AddUnit"));
  Click("AddUnit");
  Click("SelectANewUnitPicOk");
  EXPECT_EQ(d.WorkSystem->NrOfUnits, 25);
  // The end of an insertion shows the button again; it refuses with the message.
  EXPECT_TRUE(form_.Visible("AddUnit"));
  Click("AddUnit");
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{Text(5501)});
  EXPECT_FALSE(form_.Visible("SelectANewUnitPic"));
  EXPECT_EQ(d.WorkSystem->NrOfUnits, 25);
}

TEST_P(HeatSupplyCore, RemovingTheMiddleUnitShowsTheLastOne) {
  auto& d = Open();
  Pick(1);
  boxes_.QueueAnswer(vbNo);
  Click("SubUnit");
  EXPECT_EQ(boxes_.Records().back().title, Text(5451));
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{Text(5478) + "2 Panna?"});
  EXPECT_EQ(WorkNames().size(), 3u);
  boxes_.QueueAnswer(vbYes);
  Click("SubUnit");
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"Bergvärme", "Solceller"}));
  EXPECT_FALSE(d.WorkSystem->HasUnit(3));
  EXPECT_EQ(form_.Text("NrOfUnits"), "2");
  EXPECT_EQ(form_.ListIndex("SelectSystem"), 1);
  EXPECT_EQ(d.SelectedUnitNr, 2);
  EXPECT_EQ(d.EditUnit->Name, "Solceller");
  Click("ok", 0);
  EXPECT_EQ(ProjectNames(), (std::vector<std::string>{"Bergvärme", "Solceller"}));
  EXPECT_FALSE(MyPrimEnergy()->HasUnit(3));
}

TEST_P(HeatSupplyCore, TheRemovedUnitsEditsReachNoOtherUnit) {
  Open();
  Pick(1);
  Type("HeaterName", "Panna 2");
  // The newer window asks about the edits before the unit goes; No drops them as well.
  if (Old()) {
    boxes_.QueueAnswer(vbYes);
  } else {
    boxes_.QueueAnswers({vbYes, vbNo});
  }
  Click("SubUnit");
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"Bergvärme", "Solceller"}));
  EXPECT_EQ(boxes_.MsgBoxCount(), Old() ? 1u : 2u);
}

TEST_P(HeatSupplyCore, RemovingDownToOneUnitHidesTheList) {
  SetSupplyUnits(*MyPrimEnergy(), {CatalogueUnit(kPelletBoiler, "A"), CatalogueUnit(kGroundHeatPump, "B")});
  Open();
  Pick(0);
  boxes_.QueueAnswer(vbYes);
  Click("SubUnit");
  EXPECT_EQ(WorkNames(), std::vector<std::string>{"B"});
  EXPECT_FALSE(form_.Visible("SelectSystem"));
  EXPECT_FALSE(form_.Visible("SubUnit"));
  EXPECT_TRUE(form_.Visible("AddUnit"));
}

TEST_P(HeatSupplyCore, MovesFollowEachWindowsRule) {
  auto& d = Open();
  Pick(1);  // B = Panna
  Click("MoveUp");
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"Panna", "Bergvärme", "Solceller"}));
  EXPECT_EQ(form_.ListIndex("SelectSystem"), 0);
  EXPECT_EQ(d.EditUnit->Name, "Panna");
  Click("MoveDown");
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"Bergvärme", "Panna", "Solceller"}));
  // The newer window follows the moved unit; the older one stays on the place, which now
  // holds the unit that moved up.
  EXPECT_EQ(form_.ListIndex("SelectSystem"), Old() ? 0 : 1);
  EXPECT_EQ(d.EditUnit->Name, Old() ? "Bergvärme" : "Panna");
}

TEST_P(HeatSupplyCore, PendingEditsTravelWithTheMovedUnit) {
  auto& d = Open();
  Pick(1);
  Type("HeaterName", "Panna 2");
  boxes_.QueueAnswer(vbYes);
  Click("MoveDown");
  EXPECT_EQ(WorkNames(), (std::vector<std::string>{"Bergvärme", "Solceller", "Panna 2"}));
  EXPECT_FALSE(d.EditsPending);
}

TEST_P(HeatSupplyCore, TheTimeControlButtonShowsWhileASplitIsTicked) {
  if (Old()) GTEST_SKIP() << "the newer window's time control";
  auto& d = Open();
  form_.SetValue("DygnsuppdelningCheck", 1);
  EXPECT_TRUE(form_.Visible("DygnsuppdelningEgenskaperCommand"));
  form_.SetValue("DygnsuppdelningCheck", 0);
  EXPECT_FALSE(form_.Visible("DygnsuppdelningEgenskaperCommand"));
  form_.SetValue("Vardag_Helg_UppdelningCheck", 1);
  EXPECT_TRUE(form_.Visible("DygnsuppdelningEgenskaperCommand"));
  Type("HeaterName", "Sol 2");
  Click("DygnsuppdelningEgenskaperCommand");
  EXPECT_EQ(host_.timeControlNames, std::vector<std::string>{"Sol 2"});
  EXPECT_EQ(d.WorkSystem->Unit(3).Name, "Solceller");
}

// ---- Edit marks ------------------------------------------------------------------------------

TEST_P(HeatSupplyCore, EditMarksPaintOncePerNameAndComeOff) {
  auto& d = Open();
  form_.SetBackColor(ControlId("Prior1", 1), 0x00112233);
  d.SetEdit("Prior1", 1);
  d.SetEdit("Prior1", 3);
  EXPECT_EQ(form_.BackColor(ControlId("Prior1", 1)), kYellow);
  EXPECT_NE(form_.BackColor(ControlId("Prior1", 3)), kYellow);
  EXPECT_TRUE(d.EditsPending);
  EXPECT_TRUE(form_.Visible("Help2"));
  d.SetEdit("HeaterName");
  form_.LookOf("Label7").backStyle = kBackTransparent;
  d.SetEdit("Label7");
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Cant set a control type:Label"});
  EXPECT_EQ(form_.BackColor("Label7"), kYellow);
  EXPECT_EQ(form_.LookOf("Label7").backStyle, kBackOpaque);
  d.ResetAllEditMarks();
  // The plain colours come back, not the remembered ones; a label also its back style.
  EXPECT_EQ(form_.BackColor(ControlId("Prior1", 1)), kButtonFace);
  EXPECT_EQ(form_.BackColor("HeaterName"), kWhite);
  EXPECT_EQ(form_.BackColor("Label7"), kButtonFace);
  EXPECT_EQ(form_.LookOf("Label7").backStyle, kBackTransparent);
  EXPECT_TRUE(d.EditsPending);
  d.SetEdit("Prior1", 3);
  EXPECT_EQ(form_.BackColor(ControlId("Prior1", 3)), kYellow);
}

TEST_P(HeatSupplyCore, ValuesTheDialogWritesAreNoEdits) {
  auto& d = Open();
  Focus("SelectSystem");
  form_.SetText("HeaterName", "Programmets");
  EXPECT_EQ(d.EditUnit->Name, "Solceller");
  EXPECT_FALSE(d.EditsPending);
  // The list's row follows the name box all the same.
  EXPECT_EQ(form_.List("SelectSystem", 2), "Programmets");
  Type("HeaterName", "Sol 2");
  EXPECT_EQ(d.EditUnit->Name, "Sol 2");
  EXPECT_EQ(form_.List("SelectSystem", 2), "Sol 2");
}

// ---- Storing, discarding, showing --------------------------------------------------------------

TEST_P(HeatSupplyCore, StoringReadsThePowerChoice) {
  auto& d = Open();
  Pick(1);
  form_.SetListIndex("PowerMenyLista", 2);
  form_.SetText("LimetedPower", "12,5");
  d.SaveEdits_Click();
  EXPECT_EQ(d.WorkSystem->Unit(2).Limited, 1);
  EXPECT_EQ(d.WorkSystem->Unit(2).LimitedPower, 12.5f);
  form_.SetListIndex("PowerMenyLista", 1);
  d.SaveEdits_Click();
  EXPECT_EQ(d.WorkSystem->Unit(2).Limited, 0);
  EXPECT_EQ(d.WorkSystem->Unit(2).LimitedPower, 1e20f);
  // No collector: its hidden boxes leave the unit's own area and angle (a new unit's 1 m² and 15°).
  EXPECT_EQ(d.WorkSystem->Unit(2).SolarArea, 1.0f);
  EXPECT_EQ(d.WorkSystem->Unit(2).SolarDirection, 15);
  // A collector's direction outside its range is refused by its range, and nothing of the unit
  // is stored; in range, the angles and the area are.
  form_.SetListIndex("PowerMenyLista", 3);
  d.EditUnit->SolarDirection = 15;
  form_.SetText("RiktningDegree", "40000");
  form_.SetText("InclinationDegree", "30");
  form_.SetText("SolarArea", "4");
  boxes_.Clear();
  d.SaveEdits_Click();
  EXPECT_EQ(d.WorkSystem->Unit(2).SolarDirection, 15);
  EXPECT_EQ(d.WorkSystem->Unit(2).SolarInClin, 45);
  EXPECT_EQ(d.WorkSystem->Unit(2).SolarArea, 1.0f);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_NE(boxes_.Prompts()[0].find(AllowedRangeText(RangeOf(RangedField::CollectorDirection))), std::string::npos)
      << boxes_.Prompts()[0];
  form_.SetText("RiktningDegree", "-90");
  d.SaveEdits_Click();
  EXPECT_EQ(d.WorkSystem->Unit(2).SolarDirection, -90);
  EXPECT_EQ(d.WorkSystem->Unit(2).SolarInClin, 30);
  EXPECT_EQ(d.WorkSystem->Unit(2).SolarArea, 4.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

TEST_P(HeatSupplyCore, StoringKeepsTheSecondTariffAndReportsAMissingKind) {
  auto& d = Open();
  Pick(1);
  d.EditUnit->Price.TaxeSystem = 2;
  // The older window's second option stands for both power tariffs; the newer window has an
  // option of its own for the second one, and its first option takes tariff 1 at the click.
  form_.SetValue(ControlId("TaxeOption", Old() ? 1 : 2), -1);
  form_.SetListIndex("COPmenyLista", -1);
  form_.SetText("CapitalCost", "7000");
  d.SaveEdits_Click();
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Error"});
  EXPECT_EQ(d.WorkSystem->Unit(2).Price.TaxeSystem, 2);
  EXPECT_EQ(d.WorkSystem->Unit(2).CapitalCost, 7000.0f);
  form_.SetValue(ControlId("TaxeOption", 0), -1);
  d.SaveEdits_Click();
  EXPECT_EQ(d.WorkSystem->Unit(2).Price.TaxeSystem, 0);
}

TEST_P(HeatSupplyCore, DiscardingShowsTheStoredUnitWithoutMarks) {
  auto& d = Open();
  Type("HeaterName", "Sol 2");
  d.DisscardEdits_Click();
  EXPECT_EQ(form_.Text("HeaterName"), "Solar cells");
  EXPECT_EQ(d.EditUnit->Name, "Solceller");
  EXPECT_EQ(form_.BackColor("HeaterName"), kWhite);
  EXPECT_TRUE(d.EditsPending);
  if (Old()) {
    EXPECT_TRUE(form_.Enabled("Timer_ReDrawDiag"));
  }
}

TEST_P(HeatSupplyCore, ShowingAUnitFollowsItsCodes) {
  auto& d = Open();
  PrimärEnergiUnits& u = d.WorkSystem->Unit(2);
  u.Connect = 5;
  u.TypeNr = 3;
  u.Price.TaxeSystem = 2;
  u.EfficencyMode = 2;
  u.Prior(1, 2) = 1;
  u.Prior(2, 2) = 0;
  Pick(1);
  EXPECT_EQ(form_.Value(ControlId("WorkMode", 1)), -1);
  EXPECT_EQ(d.WorkModeIndex, 1);
  EXPECT_EQ(form_.List("PowerMenyLista", 3), Text(5440));
  EXPECT_EQ(form_.ListIndex("PowerMenyLista"), 3);
  EXPECT_EQ(form_.Value(ControlId("TaxeOption", Old() ? 1 : 2)), -1);
  EXPECT_EQ(form_.Value(ControlId("InputSelector_Check", 0)), 1);
  EXPECT_EQ(form_.Value(ControlId("InputSelector_Check", 1)), 1);
  EXPECT_EQ(form_.Value(ControlId("Prior1", 2)), 1);
  EXPECT_FALSE(form_.Enabled("FuelMenyLista"));
  EXPECT_FALSE(d.EditsPending);
  // Another unit takes the solar-collector entry away again.
  Pick(0);
  EXPECT_EQ(form_.List("PowerMenyLista", 3), "");
}

TEST_P(HeatSupplyCore, AHeaterOutsideTheListShowsNoNameOrFuel) {
  // The heater rows run from -1 to 15: row -1 stands at place 0, row -2 at none, row 16 past the
  // end falls back to place 0.
  struct Case {
    Integer heater;
    int place;
  };
  for (const Case& c : {Case{-1, 0}, Case{-2, -1}, Case{16, 0}}) {
    SCOPED_TRACE(c.heater);
    auto& d = Open();
    d.WorkSystem->Unit(1).Heater_Nr = c.heater;
    Pick(0);
    EXPECT_EQ(form_.ListIndex("HeaterType"), c.place);
    // The name box keeps the unit shown before.
    EXPECT_EQ(form_.Text("HeaterName"), "Solar cells");
    EXPECT_EQ(d.ControlsFilled, 1);
  }
}

// ---- Heater type and standard values ------------------------------------------------------------

TEST_P(HeatSupplyCore, NoToTheStandardValuesPutsTheHeaterListBack) {
  auto& d = Open();
  ChooseHeaterOfUnit2(kGroundHeatPump + 1, vbNo);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "Reset");  // the English program
  EXPECT_EQ(boxes_.Prompts()[0], Text(5427) + "2" + Text(5325) + HeatCatalogue().Heaters.Unit(kGroundHeatPump).Name + Text(5327));
  EXPECT_EQ(form_.ListIndex("HeaterType"), kPelletBoiler + 1);
  EXPECT_EQ(d.EditUnit->Heater_Nr, kPelletBoiler);
  EXPECT_EQ(d.EditUnit->Name, "Panna");
  EXPECT_EQ(host_.focus, std::vector<std::string>{"HeaterName"});
}

TEST_P(HeatSupplyCore, YesTakesTheCatalogueValuesOfTheChosenHeater) {
  auto& d = Open();
  ChooseHeaterOfUnit2(kGroundHeatPump + 1, vbYes);
  EXPECT_EQ(d.EditUnit->Heater_Nr, kGroundHeatPump);
  EXPECT_EQ(d.EditUnit->Name, HeatCatalogue().Heaters.Unit(kGroundHeatPump).Name);
  EXPECT_EQ(form_.Text("HeaterName"), d.EditUnit->Name);
  EXPECT_EQ(form_.List("SelectSystem", 1), d.EditUnit->Name);
  EXPECT_TRUE(form_.Visible("Help2"));
  EXPECT_EQ(form_.BackColor("HeaterType"), kYellow);
  // Storing writes the new heater into the working copy.
  d.SaveEdits_Click();
  EXPECT_EQ(d.WorkSystem->Unit(2).Heater_Nr, kGroundHeatPump);
}

TEST_P(HeatSupplyCore, TheFirstHeaterEntryIsNoChoiceAndAsksOnce) {
  auto& d = Open();
  ChooseHeaterOfUnit2(0, vbYes);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(form_.ListIndex("HeaterType"), 1);
  // Place 1 is catalogue row 0.
  EXPECT_EQ(d.EditUnit->Heater_Nr, 0);
  EXPECT_EQ(d.EditUnit->Name, HeatCatalogue().Heaters.Unit(0).Name);
}

TEST_P(HeatSupplyCore, SortOfTheFuelIsFoundOrShownAsItsOwnText) {
  auto& d = Open();
  const PrimEnergyDataUnitBlock& sorts = HeatCatalogue().Sorts;
  d.EditUnit->Sort = sorts.Unit(sorts.IndexStop).Name;
  d.SetSortEdits();
  EXPECT_EQ(form_.ListIndex("PropertySimple_FuelSort"), sorts.IndexStop - sorts.IndexStart);
  d.EditUnit->Sort = "famn";
  d.SetSortEdits();
  EXPECT_EQ(form_.Text("PropertySimple_FuelSort"), "famn");
}

// ---- Detail rows ----------------------------------------------------------------------------

TEST_P(HeatSupplyCore, TypedDetailRowsReachTheUnitByTheKind) {
  auto& d = Open();
  const Single efficiency = d.EditUnit->Efficiency;
  form_.SetListIndex("COPmenyLista", 1);
  Type("DetailDataText", "-15", 2);
  EXPECT_EQ(d.EditUnit->OutdoorTempMin, -15.0f);
  EXPECT_EQ(d.EditUnit->Efficiency, efficiency);
  form_.SetListIndex("COPmenyLista", 2);
  Type("DetailDataText", "0,9", 1);
  EXPECT_EQ(d.EditUnit->Efficiency, 0.9f);
  form_.SetListIndex("COPmenyLista", 3);
  Type("DetailDataText", "0,5", 1);
  EXPECT_EQ(d.EditUnit->Efficiency, 0.9f);
  // A typed detail value marks nothing.
  EXPECT_FALSE(d.EditsPending);
  form_.SetListIndex("COPmenyLista", 5);
  form_.SetValue(ControlId("Prior2", 1), 1);
  Type("DetailDataText", "1", 7);
  EXPECT_EQ(d.EditUnit->SolarOptimation, 1.0f);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(form_.Value(ControlId("Prior1", k)), k == 3 ? 1 : 0) << k;
    EXPECT_EQ(form_.Value(ControlId("Prior2", k)), 0) << k;
    EXPECT_EQ(form_.Value(ControlId("Prior3", k)), 0) << k;
  }
  EXPECT_FALSE(form_.Enabled(ControlId("PriorSimFrame", 0)));
  Type("DetailDataText", "0", 7);
  EXPECT_TRUE(form_.Enabled(ControlId("PriorSimFrame", 2)));
  EXPECT_EQ(form_.Value(ControlId("Prior1", 3)), 1);
}

TEST_P(HeatSupplyCore, CollectorRowsAreStoredWithoutOptimisation) {
  auto& d = Open();
  d.SetDetailRow(4, "Media", "45", "°C", false);
  EXPECT_EQ(form_.Caption(ControlId("DetailDataLabel", 4)), "Media");
  EXPECT_EQ(form_.Text(ControlId("DetailDataText", 4)), "45");
  EXPECT_FALSE(form_.Enabled(ControlId("DetailDataText", 4)));
  EXPECT_EQ(form_.Caption(ControlId("DetailDataSort", 4)), "°C");
  const char* rows[] = {"-20", "0,7", "0,8", "45", "3", "2", "1", "60", "0,5"};
  for (int r = 1; r <= 9; ++r) form_.SetText(ControlId("DetailDataText", r), rows[r - 1]);
  // The collector's rows as its COP entry shows them, 1 to 6; the pump's rows 8 and 9 show for
  // no entry: what stands in them is no figure of the user's, and the unit keeps its pump.
  for (int r = 1; r <= 12; ++r) form_.SetVisible(ControlId("DetailDataText", r), r <= 6);
  PrimärEnergiUnits unit;
  unit.SolarCirkPumpCap = 0.04f;
  unit.SolarCirkPumpEff = 0.5f;
  unit.SolarOptimation = 1.0f;
  d.ReadSolarDetailRows(unit);
  EXPECT_EQ(unit.OutdoorTempMin, -20.0f);
  EXPECT_EQ(unit.SolarEfficiencyDiffuse, 0.7f);
  EXPECT_EQ(unit.SolarEfficiencyDirect, 0.8f);
  EXPECT_EQ(unit.SolarMediaTemp, 45.0f);
  EXPECT_EQ(unit.SolarUValue, 3.0f);
  EXPECT_EQ(unit.SolarMediaMass, 2.0f);
  EXPECT_EQ(unit.SolarOptimation, 0.0f);
  EXPECT_EQ(unit.SolarCirkPumpCap, 0.04f);
  EXPECT_EQ(unit.SolarCirkPumpEff, 0.5f);
  // The solar cells' entry shows rows 2 and 3 alone: the others keep the unit's figures.
  for (int r = 1; r <= 12; ++r) form_.SetVisible(ControlId("DetailDataText", r), r == 2 || r == 3);
  form_.SetText(ControlId("DetailDataText", 2), "0,15");
  form_.SetText(ControlId("DetailDataText", 5), "9");
  d.ReadSolarDetailRows(unit);
  EXPECT_EQ(unit.SolarEfficiencyDiffuse, 0.15f);
  EXPECT_EQ(unit.SolarUValue, 3.0f);
}

// ---- The parts of the dialog together ----------------------------------------------------------

TEST_P(HeatSupplyCore, ShowingAUnitRefreshesThePowerPriorityAndSolarCellPages) {
  MyPrimEnergy()->Unit(1).LimetedSourcePower = 1;
  auto& d = Open();
  // The solar cells are shown at the opening: the priority page gives them their panel, filled.
  EXPECT_TRUE(form_.Visible("SolarCells"));
  EXPECT_TRUE(d.SolarLoaded);
  form_.SetCaption("ProdHeat", "");
  Pick(0);
  EXPECT_FALSE(form_.Visible("SolarCells"));
  // The heat pump's source limit shows its boxes and the power is described.
  EXPECT_TRUE(form_.Visible("Label29"));
  EXPECT_FALSE(form_.Visible("AirFlowLabel"));
  EXPECT_EQ(form_.Caption("ProdHeat").rfind(Text(8010), 0), 0u) << form_.Caption("ProdHeat");
  // The boiler has neither.
  Pick(1);
  EXPECT_FALSE(form_.Visible("Label29"));
  EXPECT_FALSE(form_.Visible("AirFlowLabel"));
  // The exhaust-air limit (a unit copy does not take it, so it is set on the edit copy).
  d.EditUnit->LimetedPowerOfAir = 1;
  d.Update_Click();
  EXPECT_TRUE(form_.Visible("AirFlowLabel"));
}

TEST_P(HeatSupplyCore, ShowingASolarCollectorWorksOutItsCaptureFigures) {
  auto collector = CatalogueUnit(kSolarCollector, "Solfångare");
  ASSERT_EQ(collector->TypeNr, 3);
  SetSupplyUnits(*MyPrimEnergy(), {CatalogueUnit(kPelletBoiler, "Panna"), collector});
  Open();
  EXPECT_EQ(form_.ListIndex("PowerMenyLista"), 3);
  // The collector page's test has filled its table for the unit shown.
  EXPECT_NE(form_.Caption(ControlId("TestRes", 0)), "");
  EXPECT_EQ(form_.Caption(ControlId("TestResLabel", 7)), Text(2999));
}

TEST_P(HeatSupplyCore, StoringTakesTheHeatPumpBoxesAsTheyStand) {
  auto& d = Open();
  Pick(0);
  // Written by the dialog, not typed: only storing reads it into the unit.
  form_.SetText(ControlId("HPtext", 14), "12");
  EXPECT_NE(d.EditUnit->BrineHigh, 12.0f);
  d.SaveEdits_Click();
  EXPECT_EQ(d.WorkSystem->Unit(1).BrineHigh, 12.0f);
}

TEST_P(HeatSupplyCore, AHeatPumpBoxTypedIsMarkedAsEveryEdit) {
  auto& d = Open();
  Pick(0);
  form_.SetVisible("Help2", false);
  Type("HPtext", "12", 14);
  EXPECT_EQ(d.EditUnit->BrineHigh, 12.0f);
  EXPECT_EQ(form_.BackColor(ControlId("HPtext", 14)), kYellow);
  EXPECT_TRUE(form_.Visible("Help2"));
  EXPECT_TRUE(d.EditsPending);
  if (!Old()) return;
  // The older window checks the operating range at every change of a box.
  runTables().Kv_LowestTemp[0] = -20.0f;
  form_.SetVisible(ControlId("HPtext", 1), true);
  Type("HPtext", "-15", 1);
  EXPECT_TRUE(form_.Visible("Help_II_Label"));
}

TEST_P(HeatSupplyCore, EditsOnEveryPageReachTheProjectAtOk) {
  Open();
  Pick(0);
  Type("HeaterName", "VP 2");
  Type("HPtext", "12", 14);                      // heat-pump data
  Type("PropertySimple_FuelCO2", "0.25");       // fuel
  form_.SetValue(ControlId("Prior2", 2), 1);      // priority: ventilation at the second level
  Type("CapitalCost", "90000");                  // economy
  boxes_.QueueAnswer(vbYes);
  Click("ok", 0);
  ASSERT_EQ(boxes_.Prompts(), std::vector<std::string>{HitchPrompt(1)});
  const PrimärEnergiUnits& u = MyPrimEnergy()->Unit(1);
  EXPECT_EQ(u.Name, "VP 2");
  EXPECT_EQ(u.BrineHigh, 12.0f);
  EXPECT_EQ(u.FuelCO2, 0.25f);
  EXPECT_EQ(u.Prior(2, 2), 1);
  EXPECT_EQ(u.CapitalCost, 90000.0f);
  EXPECT_EQ(ProjectNames(), (std::vector<std::string>{"VP 2", "Panna", "Solceller"}));
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs_, 1);
}

TEST_P(HeatSupplyCore, TheCollectorPrintIsGreyedWithoutThePrintingServices) {
  // Whatever the tests before left installed, this one runs without the printing services.
  const ResultOutputLinks kept = resultOutputLinks();
  resultOutputLinks() = {};
  struct PutBack {
    const ResultOutputLinks& links;
    ~PutBack() { resultOutputLinks() = links; }
  } putBack{kept};
  Open();
  EXPECT_FALSE(form_.Enabled("PrinSolar"));
  EXPECT_EQ(form_.ToolTipText("PrinSolar"), Text(9780));
}

TEST_P(HeatSupplyCore, TheOlderWindowDrawsTheSourcePowerAndTheSystemTemperatures) {
  if (!Old()) GTEST_SKIP() << "the older window's pictures";
  SourcePowerTable().ModeNr = 2;
  MyPrimEnergy()->Unit(1).LimetedSourcePower = 1;
  auto& d = Open();
  const std::size_t before = host_.pictureCal.Ops().size();
  Pick(0);
  EXPECT_TRUE(form_.Visible("PictureCal"));
  EXPECT_GT(host_.pictureCal.Ops().size(), before);
  // The delayed redraw after a unit is shown draws the system temperatures once.
  EXPECT_TRUE(form_.Enabled("Timer_ReDrawDiag"));
  const std::size_t drawn = host_.sysTemp.Ops().size();
  dialog_->OnEvent("Timer_ReDrawDiag", kNoIndex, "Timer");
  EXPECT_GT(host_.sysTemp.Ops().size(), drawn);
  EXPECT_FALSE(form_.Enabled("Timer_ReDrawDiag"));
  EXPECT_FALSE(d.EditsPending);
}

// ---- The older window's operating-range warning -------------------------------------------------

TEST_P(HeatSupplyCore, TheOperatingRangeWarningNamesTheFirstShortfall) {
  if (!Old()) GTEST_SKIP() << "the older window's warning";
  auto& d = Open();
  runTables().Kv_LowestTemp[0] = -20.0f;
  runTables().Kv_HighestTemp[0] = 25.0f;
  // Only boxes the page shows count. Choosing a kind refills and shows or hides the boxes, so
  // the kind is chosen first, then the boxes are written as the case needs them.
  const auto boxesAre = [this](const char* b1, const char* b22, const char* b23, const char* b24) {
    const std::pair<int, const char*> boxes[] = {{1, b1}, {22, b22}, {23, b23}, {24, b24}};
    for (const auto& [k, text] : boxes) {
      form_.SetVisible(ControlId("HPtext", k), true);
      form_.SetText(ControlId("HPtext", k), text);
    }
  };
  boxesAre("-15", "-30", "30", "30");
  d.check_OBSTEXT(0);
  EXPECT_TRUE(form_.Visible("Help_II_Label"));
  EXPECT_EQ(form_.Caption("Help_II_Label"),
            "Note: the unit does not run all the hours of the year. Add an extra unit. "
            "System temperatures: lowest outdoor temperature of operation.");
  // Field 1 below the climate and entry 0 of the kinds: the brine limits are not looked at.
  form_.SetListIndex("COPmenyLista", 0);
  boxesAre("-25", "0", "30", "30");
  d.check_OBSTEXT(0);
  EXPECT_FALSE(form_.Visible("Help_II_Label"));
  form_.SetListIndex("COPmenyLista", 3);
  boxesAre("-25", "0", "30", "30");
  d.check_OBSTEXT(0);
  EXPECT_EQ(form_.Caption("Help_II_Label"),
            "Note: the unit does not run all the hours of the year. Add an extra unit. "
            "Efficiency: lowest outdoor temperature.");
}

// ---- The newer window's test box and the hint timer ---------------------------------------------

// The text the test box shows after a press on Test2.
std::string PressTest2(HeatSupplyDialog& d, MapFormAccess& form) {
  d.OnEvent("Test2", kNoIndex, "MouseDown");
  return form.Caption("Test2Label");
}

TEST_P(HeatSupplyCore, TheTestBoxTextsByKind) {
  auto& d = Open();
  d.EditUnit->Heater_TypeNr = 0;
  EXPECT_EQ(PressTest2(d, form_), Text(5508));
  d.EditUnit->Heater_TypeNr = 2;
  EXPECT_EQ(PressTest2(d, form_), "Förstår ej detta SystemLista.ListIndex=2");
  d.EditUnit->Heater_TypeNr = 6;
  const std::string text = PressTest2(d, form_);
  const std::string zeros = Text(5509) + "0" + Text(5510) + "0\n\r";
  // The older window heads the unworked kinds as the worked one.
  const std::string heading = Text(Old() ? 5352 : 5406);
  EXPECT_EQ(text.substr(0, heading.size() + 2), heading + "\n\r");
  std::size_t lines = 0;
  for (std::size_t at = text.find(zeros); at != std::string::npos; at = text.find(zeros, at + 1)) ++lines;
  EXPECT_EQ(lines, 5u);
}

TEST_P(HeatSupplyCore, TheTestBoxWorksOutAGroundHeatPumpsFigures) {
  auto& d = Open();
  PrimärEnergiUnits& u = *d.EditUnit;
  u.Heater_TypeNr = 1;
  u.POwerR(9) = -10.0f;  // the two points of the power table
  u.POwerR(10) = 10.0f;
  u.POwerR(3) = 27.0f;  // supply temperature at both points
  u.POwerR(4) = 27.0f;
  u.POwerR(5) = -3.0f;  // source temperature at both points
  u.POwerR(6) = -3.0f;
  u.POwerR(7) = 5.0f;   // smallest lift
  u.POwerR(11) = 0.5f;  // the factor of the last working-out
  u.SEffi = 2.0f;
  // Carnot at every temperature (27 + 273) / (27 - (-3)) = 300 / 30 = 10; the quality figure
  // SEffi / Carnot = 2 / 10 = 0.2. The newer window works the factors out with the stored 0.5:
  // VF = 0.5 x 10 = 5; the older one first takes the quality figure: VF = 0.2 x 10 = 2.
  // Temperatures: -10 + 10, -10, -10 - 10, 10, 10 + 10.
  const std::string vf = Old() ? "2" : "5";
  std::string expected = Text(5352) + "\n\rGetHeatPumpDft=0.2\n\r";
  for (const char* t : {"0", "-10", "-20", "10", "20"}) expected += Text(5509) + t + Text(5510) + vf + "\n\r";
  expected += "GetHeatPumpDft=0.2";
  EXPECT_EQ(PressTest2(d, form_), expected);
  // The edited unit is only read.
  EXPECT_EQ(u.POwerR(11), 0.5f);
}

TEST_P(HeatSupplyCore, TheTestBoxShowsWhilePressedAndTheTimerHidesIt) {
  auto& d = Open();
  dialog_->OnEvent("Test2", kNoIndex, "MouseDown");
  EXPECT_TRUE(form_.Visible("Test2Mark"));
  EXPECT_TRUE(host_.testTimerOn);
  dialog_->OnEvent("Test2", kNoIndex, "MouseUp");
  EXPECT_FALSE(form_.Visible("Test2Mark"));
  dialog_->OnEvent("Test2", kNoIndex, "MouseDown");
  dialog_->OnEvent("Test2", kNoIndex, "MouseMove");
  for (int tick = 1; tick <= 100; ++tick) dialog_->OnEvent("Timer1", kNoIndex, "Timer");
  EXPECT_TRUE(form_.Visible("Test2Mark"));
  dialog_->OnEvent("Timer1", kNoIndex, "Timer");
  EXPECT_FALSE(form_.Visible("Test2Mark"));
  EXPECT_FALSE(host_.testTimerOn);
  EXPECT_EQ(d.TestPanelTicks, 101);
}

// A click on Test opens the operation test on the edited unit, with this dialog's boxes and its
// reading of the heat-pump texts; without the test window installed nothing happens.
TEST_P(HeatSupplyCore, TheTestClickOpensTheOperationTestOnTheEditedUnit) {
  const HeatPumpTestLinks saved = heatPumpTestLinks();
  auto& d = Open();
  std::vector<HeatPumpTestOpening> openings;
  heatPumpTestLinks().Show = [&](const HeatPumpTestOpening& o) { openings.push_back(o); };
  Click("Test2");
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].unit, d.EditUnit.get());
  EXPECT_EQ(openings[0].supplyForm, &form_);
  // Its reading of the texts is this dialog's: box 3 is the brine at the low outdoor temperature.
  ASSERT_TRUE(static_cast<bool>(openings[0].readHeatPumpTexts));
  form_.SetText(ControlId("HPtext", 3), "-7");
  PrimärEnergiUnits read;
  openings[0].readHeatPumpTexts(read);
  EXPECT_EQ(read.SysTempBrineLow, -7.0f);
  heatPumpTestLinks().Show = nullptr;
  Click("Test2");
  EXPECT_EQ(openings.size(), 1u);
  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  heatPumpTestLinks() = saved;
}

}  // namespace
}  // namespace qn7::test
