// The heat-production systems dialog on a map-backed form: the working copy, the system types,
// the unit panels, the priorities of a unit, the heat-plant file commands and the updates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/supply/heat_system_dialog.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "support/scratch_folder.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "app/project_activation.h"
#include "storage/change_stamp.h"
#include "support/heat_supply_units.h"
#include "support/heat_system_curve_form.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

void AddHeatSystemTestControls(MapFormAccess& form) {
  for (const char* box : {"Advanced", "DayAndNight", "SamePrimEnergi", "MinPowerCH", "MaxPowerCH", "MinPowerTempCH",
                          "MaxPowerTempCH", "MinEffiCH", "MaxEffiCH", "MinEffiTempCH", "MaxEffiTempCH"})
    form.Add(box, "CheckBox");
  for (int k = 0; k < 6; ++k) form.Add("PrioUse", "CheckBox", k).value = 1;
  for (int k = 0; k < 3; ++k) form.Add("SystemOption", "OptionButton", k);
  for (int k = 0; k < 5; ++k) {
    form.Add("PowerType", "OptionButton", k);
    form.Add("EffiType", "OptionButton", k);
  }
  for (const char* box : {"UnitNr", "SelSys3", "FuelSort", "FuelSortsim", "SEffisim", "SEffi", "NrOfPointP", "PPower",
                          "MinPower", "MaxPower", "MaxXPower", "MinPowerTemp", "MinPowerTempP", "MaxPowerTemp",
                          "MaxPowerTempP", "NrOfPointE", "MinEffi", "MaxEffi", "MinEffiTemp", "MinEffiTempE",
                          "MaxEffiTemp", "MaxEffiTempE"})
    form.Add(box, "TextBox");
  for (int k : {0, 1, 2, 17}) form.Add("OptionText", "TextBox", k);
  form.Add("SelSys3Scroll", "HScrollBar");
  for (const char* panel : {"System1", "System2", "System3", "UnitOption", "UnitOptionSim", "FramledningOptions",
                            "Roth", "ChangeFrame"})
    form.Add(panel, "PictureBox");
  for (int k = 0; k < 2; ++k) form.Add("Hidesort", "PictureBox", k);
  for (int k = 0; k < 4; ++k) form.Add("Chorc", "PictureBox", k);
  form.Add("SystemFrame", "Frame");
  form.Add("Building", "Frame");
  const int last[4] = {0, 40, 89, 89};
  const char* tables[4] = {"", "System1text", "System2text", "System3text"};
  for (int t = 1; t <= 3; ++t)
    for (int i = 0; i <= last[t]; ++i) {
      MapFormAccess::Control& label = form.Add(tables[t], "Label", i);
      if ((i >= 34 && i <= 39) || (i >= 70 && i <= 76)) label.caption = "kWh";
    }
  // Row 3's unit of block 0 names the fuel's unit; the others follow it.
  for (int t = 1; t <= 3; ++t) form.At({tables[t], 37}).caption = "m3";
  for (int k = 0; k < 2; ++k) form.Add("idtext", "Label", k);
  for (int k = 0; k < 6; ++k) form.Add("PriorName", "Label", k).caption = "FirstPrior";
  form.Add("PEffiLs", "Label");
  form.Add("SEffisiml", "Label");
  for (int k = 0; k < 3; ++k) form.Add("MEffiLS", "Label", k);
  form.Add("MinEffiCHL", "Label", 0);
  form.Add("MaxEffiCHL", "Label", 0);
  form.Add("BaseEnergyProd", "ListBox");
  form.Add("ChangeOk", "CommandButton").enabled = false;
  test::AddHeatSystemCurveControls(form);
}

// A distinct, hand-checkable energy for every index: 1000 unit + 100 kind + 10 part + use.
Single TestEnergy(Integer part, Integer use, Integer kind, Integer unit) {
  return static_cast<Single>(1000 * unit + 100 * kind + 10 * part + use) + 0.4f;
}

class HeatSystemDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    MyPrimEnergy() = &project_;
    if (!popt().HasAdress()) popt().SetAdress(MakeAdress());
    popt().Adress().HeatPlant().Dir = plantDir_.string();
    std::filesystem::remove_all(plantDir_);
    std::filesystem::create_directories(plantDir_);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*& supply, Integer, Integer) {
      runs.push_back(supply);
      for (Integer part = 0; part <= 2; ++part)
        for (Integer use = 0; use <= 3; ++use)
          for (Integer kind = 2; kind <= 3; ++kind)
            for (Integer unit = 0; unit <= 5; ++unit) supply->SetEnergy(part, use, kind, unit, TestEnergy(part, use, kind, unit));
    };
    AddHeatSystemTestControls(form);
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    MyPrimEnergy() = nullptr;
    std::filesystem::remove_all(plantDir_);
    StateTest::TearDown();
  }

  // The project's heat supply with `count` named units.
  void ProjectUnits(Integer count, Integer advanced) {
    Primärenergi& supply = *MyPrimEnergy();
    for (Integer slot = 1; slot <= 25; ++slot) supply.Units.at(slot) = nullptr;
    supply.UnitNr = 0;
    for (Integer slot = 1; slot <= count; ++slot) test::AddSupplyUnit(supply).Name = "Enhet " + std::to_string(slot);
    supply.Advanced = advanced;
  }

  std::unique_ptr<HeatSystemDialog> Open() {
    auto dialog = std::make_unique<HeatSystemDialog>(form, links);
    dialog->Form_Load();
    return dialog;
  }

  std::string Cell(const char* table, int i) const { return form.Caption({table, i}); }
  int SelectedType() const {
    for (int k = 0; k < 3; ++k)
      if (form.Value({"SystemOption", k}) != 0) return k;
    return -1;
  }

  Primärenergi project_;
  MapFormAccess form{kHeatSystemFormName};
  HeatSystemLinks links;
  std::vector<Primärenergi*> runs;
  ScriptedMessageBoxes boxes;
  // A folder of this process alone: another test run on the machine clears and fills its own.
  test::ScratchFolder scratch_;
  std::filesystem::path plantDir_ = scratch_ / "plants";
};

TEST_F(HeatSystemDialogTest, OpensWithTheTypeOfTheUnitCountAndKeepsEveryUnit) {
  struct Case {
    Integer units, advanced;
    int type, unitsKept;
    const char* panel;
    bool frames;
  };
  // Several units without the advanced layout keep their units and their type (the fall-back to
  // one source is for a one-unit supply); four units and more open as the any-number type.
  const Case cases[] = {{1, 0, 0, 1, "System1", false}, {2, 0, 1, 2, "System2", false},
                        {2, 1, 1, 2, "System2", true},  {3, 1, 2, 3, "System3", true},
                        {4, 1, 2, 4, "System3", true},  {4, 0, 2, 4, "System3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " units, advanced " << c.advanced);
    ProjectUnits(c.units, c.advanced);
    auto dialog = Open();
    EXPECT_EQ(SelectedType(), c.type);
    EXPECT_EQ(dialog->WorkingCopy().UnitNr, c.unitsKept);
    EXPECT_TRUE(form.Visible(c.panel));
    EXPECT_EQ(form.Visible("SystemFrame"), c.frames);
    EXPECT_EQ(form.Text("UnitNr"), std::to_string(c.unitsKept));
    for (Integer slot = 1; slot <= c.unitsKept; ++slot) EXPECT_TRUE(dialog->WorkingCopy().HasUnit(slot));
  }
}

TEST_F(HeatSystemDialogTest, OkStoresTheWorkingCopyAndCancelDropsIt) {
  ProjectUnits(2, 0);
  Primärenergi* project = MyPrimEnergy();
  MarkProjectUnchanged();
  int unloads = 0;
  links.Unload = [&unloads] { ++unloads; };
  {
    auto dialog = Open();
    dialog->WorkingCopy().Unit(1).Name = "Ändrad";
    dialog->Cancelgen_Click();
  }
  EXPECT_EQ(project->Unit(1).Name, "Enhet 1");
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  {
    auto dialog = Open();
    dialog->WorkingCopy().Unit(2).Name = "Ny panna";
    const std::size_t runsBefore = runs.size();
    dialog->OkGen_Click();
    EXPECT_EQ(runs.size(), runsBefore);  // OK starts no run
  }
  EXPECT_EQ(MyPrimEnergy(), project);  // the project keeps its object
  EXPECT_EQ(project->UnitNr, 2);
  EXPECT_EQ(project->Unit(2).Name, "Ny panna");
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_EQ(unloads, 2);
}

// Units whose records hold values in every field the settings copy leaves out reach the working
// copy whole and go back whole at OK: the unit renamed differs in its name alone, the other keeps
// its record byte for byte.
TEST_F(HeatSystemDialogTest, OkKeepsEveryFieldTheUnitsRecordsStore) {
  ProjectUnits(3, 1);
  std::vector<std::string> before;
  for (Integer i = 1; i <= 3; ++i) {
    test::GiveTheFieldsOnlyTheRecordCarries(MyPrimEnergy()->Unit(i), static_cast<float>(i));
    before.push_back(MyPrimEnergy()->Unit(i).RecordBytes().value());
  }
  // The unit as the rename should leave it: a copy of the whole object, renamed.
  PrimärEnergiUnits renamed(MyPrimEnergy()->Unit(2));
  renamed.Name = "Ny panna";
  MarkProjectUnchanged();
  auto dialog = Open();
  for (Integer i = 1; i <= 3; ++i)
    EXPECT_EQ(dialog->WorkingCopy().Unit(i).RecordBytes().value(), before[static_cast<std::size_t>(i - 1)]) << i;
  dialog->WorkingCopy().Unit(2).Name = "Ny panna";
  dialog->OkGen_Click();
  const Primärenergi& project = *MyPrimEnergy();
  ASSERT_EQ(project.UnitNr, 3);
  EXPECT_EQ(project.Unit(1).RecordBytes().value(), before[0]);
  EXPECT_EQ(project.Unit(3).RecordBytes().value(), before[2]);
  EXPECT_EQ(project.Unit(2).RecordBytes().value(), renamed.RecordBytes().value());
  EXPECT_TRUE(ProjectHasUnsavedChanges());
}

TEST_F(HeatSystemDialogTest, TheUnitCountIsAWholeNumberFrom1To25) {
  ProjectUnits(3, 1);
  auto dialog = Open();
  struct Case {
    const char* typed;
    Integer kept;
  };
  // Halves go to the even neighbour: 2,5 -> 2, 3,5 -> 4.
  const Case cases[] = {{"0", 1}, {"", 1}, {"30", 25}, {"2,5", 2}, {"3,5", 4}, {"7", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    form.SetText("UnitNr", c.typed);
    dialog->UnitNr_Change();
    EXPECT_EQ(dialog->WorkingCopy().UnitNr, c.kept);
    dialog->UnitNr_LostFocus();
    EXPECT_EQ(form.Text("UnitNr"), std::to_string(c.kept));
    EXPECT_EQ(form.Value("SelSys3Scroll"), c.kept);
  }
}

TEST_F(HeatSystemDialogTest, TypeSwitchesDropOrAddUnits) {
  ProjectUnits(4, 1);
  auto dialog = Open();
  Primärenergi& copy = dialog->WorkingCopy();
  dialog->SystemOption_Click(0);
  EXPECT_EQ(copy.UnitNr, 1);
  EXPECT_FALSE(copy.HasUnit(2));
  EXPECT_EQ(form.Text("UnitNr"), "1");
  dialog->SystemOption_Click(2);
  EXPECT_EQ(copy.UnitNr, 1);
  dialog->SystemOption_Click(1);  // slot 2 was emptied: a new unit
  EXPECT_EQ(copy.UnitNr, 2);
  ASSERT_TRUE(copy.HasUnit(2));
  EXPECT_EQ(copy.Unit(2).Name, PrimärEnergiUnits().Name);
  // The swap exchanges the two units and their block names; a second press restores them.
  copy.Unit(2).Name = "Andra";
  dialog->ChangeSys_Click();
  EXPECT_EQ(Cell("System2text", 84), "Andra");
  EXPECT_EQ(Cell("System2text", 85), "Enhet 1");
  dialog->ChangeSys_Click();
  EXPECT_EQ(Cell("System2text", 84), "Enhet 1");
}

TEST_F(HeatSystemDialogTest, UpdatesRunWithTheWorkingCopyAndFillTheCells) {
  ProjectUnits(2, 1);
  auto dialog = Open();
  Primärenergi* copy = &dialog->WorkingCopy();
  runs.clear();
  dialog->Update_Click(0);  // the simplified panel's button runs nothing
  EXPECT_TRUE(runs.empty());
  dialog->Update_Click(2);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], copy);
  EXPECT_NE(runs[0], MyPrimEnergy());
  EXPECT_EQ(appState().CurrentOperation, "System 3");
  // Block 0 from unit 1: row 0 (produced by day: kind 2, part 1), column 0 (ventilation, use 1):
  // 1000 + 200 + 10 + 1 + 0,4 -> "1211". Row 5 (fuel in total: kind 3, part 0), column 3 (total,
  // use 0): 1000 + 300 = 1300. Block 1 from unit 2, row 4 (fuel by night), column 1 (radiators):
  // 2000 + 300 + 20 + 2 = 2322. Grand total, hot water (cell 78): slot 0, kind 3, part 0, use 3: 303.
  EXPECT_EQ(Cell("System2text", HeatSystemCell(0, 0, 0)), "1211");
  EXPECT_EQ(Cell("System2text", HeatSystemCell(0, 5, 3)), "1300");
  EXPECT_EQ(Cell("System2text", HeatSystemCell(1, 4, 1)), "2322");
  EXPECT_EQ(Cell("System2text", 78), "303");
  // The one-source panel shows slot 0: row 2 (produced in total), column 2: 200 + 3 = 203.
  dialog->Update_Click(1);
  EXPECT_EQ(Cell("System1text", HeatSystemCell(0, 2, 2)), "203");
  EXPECT_EQ(appState().CurrentOperation, "System 2");
  // A produced energy of 1234,7 kWh shows as 1235.
  runDriverHook() = [](const Variant&, const Variant&, bool, Primärenergi*& supply, Integer, Integer) {
    supply->SetEnergy(1, 1, 2, 1, 1234.7f);
  };
  dialog->Update_Click(2);
  EXPECT_EQ(Cell("System2text", HeatSystemCell(0, 0, 0)), "1235");
}

TEST_F(HeatSystemDialogTest, TheAnyNumberPanelShowsTheChosenSystem) {
  ProjectUnits(5, 1);
  auto dialog = Open();
  struct Case {
    const char* typed;
    const char* title;
  };
  const Case cases[] = {{"9", "System 5"}, {"0", "System 1"}, {"3", "System 3"}};
  for (const Case& c : cases) {
    form.SetText("SelSys3", c.typed);
    dialog->SelSys3_Change();
    EXPECT_EQ(Cell("System3text", 83), c.title);
    EXPECT_EQ(form.Text("SelSys3"), c.typed);  // the box keeps what was typed
  }
  // System 3, row 2 (produced in total), column 3: 3000 + 200 + 0 + 0 = 3200.
  EXPECT_EQ(Cell("System3text", HeatSystemCell(1, 2, 3)), "3200.4");
  EXPECT_EQ(Cell("System3text", 85), "Enhet 3");
  // "Egenskaper" of the inner block opens the unit in the number box, within 1..UnitNr.
  form.SetText("SelSys3", "7");
  dialog->UnitOptionSet_Click(6);
  EXPECT_EQ(dialog->CurrentSystem(), 5);
  EXPECT_EQ(form.Caption({"idtext", 0}), "System 5");
}

TEST_F(HeatSystemDialogTest, FuelRowsFollowTheSolarUnitAndTheDayAndNightBox) {
  ProjectUnits(1, 1);
  MyPrimEnergy()->Unit(1).PowerType = 4;
  auto dialog = Open();
  EXPECT_FALSE(form.Visible({"System1text", 5}));
  EXPECT_FALSE(form.Visible({"System1text", 33}));
  EXPECT_TRUE(form.Visible({"System1text", 2}));
  EXPECT_FALSE(form.Visible({"System1text", 0}));  // opens without the day and night rows
  form.SetValue("DayAndNight", 1);
  dialog->SystemOption_Click(0);
  // The switch's last step shows the day and night rows, fuel rows included.
  EXPECT_TRUE(form.Visible({"System1text", 3}));
  EXPECT_TRUE(form.Visible({"System2text", 41}));
  EXPECT_FALSE(form.Visible({"System1text", 5}));
  form.SetValue("DayAndNight", 0);
  dialog->DayAndNight_Click();
  EXPECT_FALSE(form.Visible({"System3text", HeatSystemCell(1, 4, 2)}));
}

TEST_F(HeatSystemDialogTest, OneFuelForAllSystemsCarriesTheFuelUnit) {
  ProjectUnits(3, 1);
  auto dialog = Open();
  form.SetValue("SamePrimEnergi", 1);
  dialog->SamePrimEnergi_Click();
  EXPECT_EQ(dialog->WorkingCopy().SamePrimEnergi, 1);
  for (int cell : {73, 74, 75, 76}) EXPECT_EQ(Cell("System3text", cell), "m3");
  EXPECT_TRUE(form.Visible({"System3text", 81}));
  // Unit 3 opened then hides its fuel row behind "Sort, se system 1"; unit 1 shows it.
  dialog->OpenSystem(3);
  EXPECT_TRUE(form.Visible({"Hidesort", 0}));
  EXPECT_TRUE(form.Visible("Roth"));
  dialog->UnitOptionCancelSim_Click();
  dialog->OpenSystem(1);
  EXPECT_FALSE(form.Visible({"Hidesort", 1}));
  form.SetValue("SamePrimEnergi", 0);
  dialog->SamePrimEnergi_Click();
  EXPECT_FALSE(form.Visible({"System3text", 81}));
}

TEST_F(HeatSystemDialogTest, SimplifiedPanelStoresOnlyOnOk) {
  ProjectUnits(2, 1);
  auto dialog = Open();
  dialog->UnitOptionSet_Click(4);
  EXPECT_EQ(dialog->CurrentSystem(), 2);
  EXPECT_TRUE(form.Visible("UnitOptionSim"));
  form.SetText({"OptionText", 1}, "Panna");
  form.SetText({"OptionText", 2}, "Pellets");
  form.SetText("SEffisim", "inget tal");
  dialog->UnitOptionOkSim_Click();  // refused with a message, the unit unchanged
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(dialog->WorkingCopy().Unit(2).Name, "Enhet 2");
  EXPECT_TRUE(form.Visible("UnitOptionSim"));
  form.SetText("SEffisim", "0.85");
  dialog->WorkingCopy().Unit(2).PowerType = 2;
  dialog->UnitOptionOkSim_Click();
  const PrimärEnergiUnits& unit = dialog->WorkingCopy().Unit(2);
  EXPECT_EQ(unit.Name, "Panna");
  EXPECT_EQ(unit.Fuel.Name, "Pellets");
  EXPECT_FLOAT_EQ(unit.SEffi, 0.85f);
  EXPECT_EQ(unit.PowerType, 0);
  EXPECT_EQ(unit.Advance, 0);
  EXPECT_FALSE(form.Visible("UnitOptionSim"));
  EXPECT_FALSE(form.Visible("Roth"));
  EXPECT_EQ(Cell("System2text", 85), "Panna");
  EXPECT_EQ(MyPrimEnergy()->Unit(2).Name, "Enhet 2");  // the project waits for the dialog's OK
}

TEST_F(HeatSystemDialogTest, FullPanelRoundTripAndOkOnFourUnits) {
  ProjectUnits(4, 1);
  MyPrimEnergy()->Unit(3).SEffi = 0.9f;
  auto dialog = Open();
  form.SetText("SelSys3", "3");
  dialog->UnitOptionSet_Click(6);
  form.SetText("SEffisim", "0.9");
  form.SetText("FuelSortsim", "m³");
  dialog->Avancerat_Click();
  EXPECT_EQ(form.Text("SEffi"), "0.9");
  EXPECT_EQ(form.Caption({"MEffiLS", 2}), "kW/m³");
  EXPECT_NE(form.Value({"PowerType", 0}), 0);
  EXPECT_EQ(dialog->WorkingCopy().Unit(3).Advance, 0);  // until the full panel's OK
  form.SetText({"OptionText", 0}, "Värmepump");
  dialog->UnitOptionOk_Click();
  EXPECT_EQ(dialog->WorkingCopy().Unit(3).Name, "Värmepump");
  EXPECT_EQ(dialog->WorkingCopy().Unit(3).Advance, 1);
  // Four units stay four, in the any-number panel.
  EXPECT_EQ(dialog->WorkingCopy().UnitNr, 4);
  EXPECT_TRUE(form.Visible("System3"));
  // Opening it again chooses the full panel, filled from the unit.
  dialog->UnitOptionCancel_Click();
  dialog->OpenSystem(3);
  EXPECT_TRUE(form.Visible("UnitOption"));
  EXPECT_EQ(form.Text({"OptionText", 0}), "Värmepump");
  EXPECT_EQ(form.Caption({"idtext", 1}), "System 3");
}

TEST_F(HeatSystemDialogTest, SetPriorAndSwapsOfTheOrder) {
  ProjectUnits(1, 1);
  HeatSystemDialog dialog(form);
  dialog.SetPrior();
  const char* names[3] = {"Radiatorer", "Ventilation", "Varmvatten"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(form.Caption({"PriorName", k}), names[k % 3]);
  struct Case {
    int button;
    Integer rad, vent, water;
  };
  // From 1, 2, 3: buttons 0 and 2 swap positions 1 and 2, buttons 1 and 3 positions 2 and 3.
  const Case cases[] = {{0, 2, 1, 3}, {2, 2, 1, 3}, {1, 1, 3, 2}, {3, 1, 3, 2}};
  for (const Case& c : cases) {
    dialog.PriorRadHeatd = 1;
    dialog.PriorVentHeatd = 2;
    dialog.PriorHeatWaterd = 3;
    dialog.Chorc_Click(c.button);
    EXPECT_EQ(dialog.PriorRadHeatd, c.rad);
    EXPECT_EQ(dialog.PriorVentHeatd, c.vent);
    EXPECT_EQ(dialog.PriorHeatWaterd, c.water);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // No permutation: the message names the positions and nothing moves.
  dialog.PriorRadHeatd = 1;
  dialog.PriorVentHeatd = 1;
  dialog.PriorHeatWaterd = 3;
  dialog.Chorc_Click(0);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Error in System.Chorc_Click label 1 (prior rad=1 vent=1 water=3)");
  EXPECT_EQ(dialog.PriorVentHeatd, 1);
  EXPECT_EQ(form.Caption({"PriorName", 0}), "Ventilation");
}

TEST_F(HeatSystemDialogTest, UsedBoxesOfThePriorityRows) {
  struct Case {
    const char* what;
    int clicked;
    int from[6];
    int boxes[6];
    Integer rad, vent, water;
  };
  // Radiators, ventilation, hot water at positions 1, 2, 3; the end states worked by hand.
  const Case cases[] = {
      {"unchecking box 2", 2, {1, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 1, 0}, 1, 1, 0},
      {"unchecking box 1", 1, {1, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 1, 0}, 1, 1, 0},
      {"unchecking box 5", 5, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 0}, 1, 1, 0},
      {"checking box 2", 2, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeatSystemDialog dialog(form);
    for (int k = 0; k < 6; ++k) form.SetValue({"PrioUse", k}, c.from[k]);
    form.SetValue({"PrioUse", c.clicked}, 1 - c.from[c.clicked]);
    dialog.PrioUse_Click(c.clicked);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(form.Value({"PrioUse", k}), c.boxes[k]) << "box " << k;
    EXPECT_EQ(dialog.ProduceRadHeatd, c.rad);
    EXPECT_EQ(dialog.ProduceVentHeatd, c.vent);
    EXPECT_EQ(dialog.ProduceHeatWaterd, c.water);
  }
  // Unchecking box 2 strikes out rows 2 and 5 and keeps every box enabled.
  HeatSystemDialog dialog(form);
  for (int k = 0; k < 6; ++k) form.SetValue({"PrioUse", k}, 1);
  form.SetValue({"PrioUse", 2}, 0);
  dialog.PrioUse_Click(2);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(dialog.PriorNameStruck(k), k == 2 || k == 5) << k;
    EXPECT_TRUE(form.Enabled({"PrioUse", k})) << k;
  }
  // Unchecking box 1 disables box 2 and hides the lower swap button.
  form.SetValue({"PrioUse", 1}, 0);
  dialog.PrioUse_Click(1);
  EXPECT_FALSE(form.Enabled({"PrioUse", 2}));
  EXPECT_FALSE(form.Visible({"Chorc", 1}));
}

TEST_F(HeatSystemDialogTest, HeatPlantFileCommands) {
  ProjectUnits(1, 1);
  // A file that is no heat-plant file stays out of the list; "Nytt" stays first.
  { std::ofstream(plantDir_ / "annan.qn7heatp") << "NOT A PLANT\n"; }
  auto dialog = Open();
  ASSERT_EQ(form.ListCount("BaseEnergyProd"), 1);
  EXPECT_EQ(form.List("BaseEnergyProd", 0), "Nytt");
  EXPECT_FALSE(form.Enabled("ChangeOk"));
  form.SetListIndex("BaseEnergyProd", 0);
  dialog->BaseEnergyProd_Click();
  EXPECT_TRUE(form.Enabled("ChangeOk"));
  dialog->Change_Click(1);
  EXPECT_TRUE(form.Visible("ChangeFrame"));
  dialog->BaseEnergyProd_DblClick();  // "Nytt": the full panel for unit 1
  EXPECT_TRUE(form.Visible("UnitOption"));
  EXPECT_FALSE(form.Visible("ChangeFrame"));
  EXPECT_EQ(form.ListIndex("BaseEnergyProd"), -1);

  ScriptedDialogs files;
  ScopedCommonDialogs scope(files);
  dialog->OpenSystem(1);
  dialog->LoadPrimSource_Click();  // cancelled
  dialog->SavePrimSource_Click();  // cancelled
  ASSERT_EQ(files.Records().size(), 2u);
  const FileDialogRequest& open = files.Records()[0].file;
  EXPECT_EQ(open.title, "Hämta Värmeproduktionsenhetsdata");
  EXPECT_EQ(open.filter, "QN7 värmeproduktionsenheter (*.qn7heatp)|*.qn7heatp|Alla filer (*.*)|*.*");
  EXPECT_EQ(open.initialFolder, plantDir_);
  EXPECT_EQ(open.flags, 4100);
  EXPECT_EQ(files.Records()[1].file.title, "LAGRA Värmeproduktionsenhetsdata");
  // A file that is no heat-plant file loads nothing.
  files.QueueOpen(plantDir_ / "annan.qn7heatp");
  dialog->LoadPrimSource_Click();
  EXPECT_EQ(boxes.Prompts(),
            (std::vector<std::string>{"Ingen fil hämtades!", "Ingen fil lagrades!", "Ingen fil hämtades!"}));
  EXPECT_EQ(dialog->WorkingCopy().Unit(1).Name, "Enhet 1");
  // Saving writes a heat-plant file at the chosen place.
  files.QueueSave(plantDir_ / "panna.qn7heatp");
  dialog->SavePrimSource_Click();
  std::ifstream saved(plantDir_ / "panna.qn7heatp");
  std::string header;
  std::getline(saved, header);
  EXPECT_EQ(header.substr(0, 18), "QN7 HEATPLANT FILE");
  EXPECT_EQ(boxes.MsgBoxCount(), 3u);
}

// The English program offers "New" first, which still opens the full panel, names the needs in
// the priority rows, and titles the file dialogs and says a cancelled load failed in English.
TEST_F(HeatSystemDialogTest, TheEnglishProgramNamesItsListPrioritiesAndFileDialogsInEnglish) {
  popt().Language().LanguageName = "english";
  ProjectUnits(1, 1);
  auto dialog = Open();
  ASSERT_EQ(form.ListCount("BaseEnergyProd"), 1);
  EXPECT_EQ(form.List("BaseEnergyProd", 0), "New");
  dialog->Change_Click(1);
  form.SetListIndex("BaseEnergyProd", 0);
  dialog->ChangeOk_Click();
  EXPECT_TRUE(form.Visible("UnitOption"));
  const char* names[3] = {"Radiators", "Ventilation", "Hot water"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(form.Caption({"PriorName", k}), names[k % 3]);
  ScriptedDialogs files;
  ScopedCommonDialogs scope(files);
  dialog->LoadPrimSource_Click();  // cancelled
  ASSERT_EQ(files.Records().size(), 1u);
  EXPECT_EQ(files.Records()[0].file.title, "Load heat-production unit data");
  EXPECT_EQ(files.Records()[0].file.filter, "QN7 heat-production units (*.qn7heatp)|*.qn7heatp|All files (*.*)|*.*");
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"No file was loaded!"});
}

TEST_F(HeatSystemDialogTest, CalculationAndReloadDropsTheEdits) {
  ProjectUnits(3, 1);
  auto dialog = Open();
  dialog->WorkingCopy().Unit(1).Name = "Ändrad";
  std::vector<bool> busy;
  HeatSystemDialog withLinks(form, HeatSystemLinks{{}, {}, {}, {}, [&busy](bool b) { busy.push_back(b); }, {}});
  withLinks.Form_Load();
  withLinks.WorkingCopy().Unit(1).Name = "Ändrad";
  runs.clear();
  withLinks.Command1_Click();
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_EQ(withLinks.WorkingCopy().Unit(1).Name, "Enhet 1");
  EXPECT_EQ(Cell("System3text", 84), "Enhet 1");
}

// "Lagra Enhet" keeps the whole unit as the panel shows it, "Hämta Enhet" brings it back; a file
// that cannot be written or read is reported and changes nothing.
TEST_F(HeatSystemDialogTest, AUnitStoredInAHeatPlantFileComesBackWhole) {
  ProjectUnits(2, 1);
  PrimärEnergiUnits& pump = MyPrimEnergy()->Unit(2);
  pump.Advance = 1;
  pump.Heater_Nr = 11;
  pump.Heater_TypeNr = 2;
  pump.Fuel.Name = "El";
  pump.Price.SetValue(0, 1.9f);
  pump.COPBrineHighHeatCircHigh = 3.1f;
  auto dialog = Open();
  ScriptedDialogs files;
  ScopedCommonDialogs scope(files);
  dialog->OpenSystem(2);
  ASSERT_TRUE(form.Visible("UnitOption"));
  form.SetText({"OptionText", 0}, "Luft/vatten");  // shown, not yet confirmed
  const std::filesystem::path file = plantDir_ / "vp.qn7heatp";
  files.QueueSave(file);
  dialog->SavePrimSource_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(dialog->WorkingCopy().Unit(2).Name, "Enhet 2");  // the unit changes only at the panel's OK

  // A place that cannot be written: the message, and no success.
  files.QueueSave(plantDir_ / "no such folder" / "vp.qn7heatp");
  dialog->SavePrimSource_Click();
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Ingen fil lagrades!"});

  // The open unit edited away, then fetched back from the file.
  PrimärEnergiUnits& open = dialog->WorkingCopy().Unit(2);
  open.Heater_TypeNr = 1;
  open.Fuel.Name = "Pellets";
  open.Price.SetValue(0, 0.85f);
  open.COPBrineHighHeatCircHigh = 1.0f;
  files.QueueOpen(file);
  dialog->LoadPrimSource_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  const PrimärEnergiUnits& back = dialog->WorkingCopy().Unit(2);
  EXPECT_EQ(back.Name, "Luft/vatten");
  EXPECT_EQ(back.Heater_Nr, 11);
  EXPECT_EQ(back.Heater_TypeNr, 2);
  EXPECT_EQ(back.Fuel.Name, "El");
  EXPECT_EQ(back.Price.Value(0), 1.9f);
  EXPECT_EQ(back.COPBrineHighHeatCircHigh, 3.1f);
  EXPECT_EQ(form.Text({"OptionText", 0}), "Luft/vatten");  // the panel filled from it

  // A damaged record: the message, the open unit as it was.
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t cut = text.find("Unit=") + 5 + 40;
  { std::ofstream(plantDir_ / "trasig.qn7heatp", std::ios::binary) << text.substr(0, cut) << "\r\n"; }
  dialog->WorkingCopy().Unit(2).Name = "Kvar";
  files.QueueOpen(plantDir_ / "trasig.qn7heatp");
  dialog->LoadPrimSource_Click();
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Ingen fil lagrades!", "Ingen fil hämtades!"}));
  EXPECT_EQ(dialog->WorkingCopy().Unit(2).Name, "Kvar");
  EXPECT_EQ(dialog->WorkingCopy().Unit(2).Heater_TypeNr, 2);

  // The picker lists the stored unit by its name (the damaged file too: its keys are whole).
  auto again = Open();
  ASSERT_EQ(form.ListCount("BaseEnergyProd"), 3);
  EXPECT_EQ(form.List("BaseEnergyProd", 0), "Nytt");
  EXPECT_EQ(form.List("BaseEnergyProd", 1), "Luft/vatten");
  EXPECT_EQ(form.List("BaseEnergyProd", 2), "Luft/vatten");
}

}  // namespace
}  // namespace qn7
