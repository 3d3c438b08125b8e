// Adding a production unit from a part file at a chosen place and saving one to a part file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/project_activation.h"
#include "dialogs/supply/heat_system_parts.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "support/scratch_folder.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

// Runs the add and save windows for heat supply parts against in-memory forms, scripted file
// dialogs and scripted message boxes, so no real window opens. Each test starts with three units,
// U1 to U3, in a project that the global project pointer refers to. A file path queued in the
// scripted dialogs is consumed by the next open or save click, and the window's effect is then
// read from the form, the project and the unload counter. Form_Load has to run first, because it
// fills the list that the other handlers work on.
class HeatSystemPartsTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    MyPrimEnergy() = &project_;
    if (!popt().HasAdress()) popt().SetAdress(MakeAdress());
    popt().FileVersion = 201705;  // the program's own, which the unit records' texts follow
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    popt().Adress().Project().Dir = dir_.string();
    for (const char* name : {"ListOfHeatSystem"}) form.Add(name, "ListBox");
    for (const char* name : {"ImplementCommand", "SaveCommand", "Upp", "Down"}) form.Add(name, "CommandButton");
    form.Add("FullFileName", "Label");
    Units(3);
    // Sets the baseline for ProjectHasUnsavedChanges, after the units have been built.
    MarkProjectUnchanged();
  }
  void TearDown() override {
    // The global pointer refers to a member of this fixture, so it is cleared before that member
    // is destroyed.
    MyPrimEnergy() = nullptr;
    std::filesystem::remove_all(dir_);
    StateTest::TearDown();
  }
  // Slots count from 1 to 25. All are emptied and the count reset before adding, so a second call
  // replaces the earlier units, and Units(0) leaves none.
  void Units(Integer count) {
    for (Integer slot = 1; slot <= 25; ++slot) project_.Units.at(slot) = nullptr;
    project_.UnitNr = 0;
    for (Integer slot = 1; slot <= count; ++slot) test::AddSupplyUnit(project_).Name = "U" + std::to_string(slot);
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form.ListCount("ListOfHeatSystem"); ++i) lines.push_back(form.List("ListOfHeatSystem", i));
    return lines;
  }

  Primärenergi project_;
  MapFormAccess form{kHeatSystemPartAddForm};
  ScriptedMessageBoxes boxes;
  ScriptedDialogs files;
  // Takes a reference to files, so it must be declared after it; it is then also destroyed first.
  ScopedCommonDialogs filesScope{files};
  int unloads = 0;
  // A folder of this process alone: another test run on the machine clears and fills its own.
  test::ScratchFolder scratch_;
  // Built from scratch_, so it must stay declared below it.
  std::filesystem::path dir_ = scratch_ / "parts";
};

TEST_F(HeatSystemPartsTest, TheNewLineMovesBetweenTheUnits) {
  HeatSystemPartAdder adder(form, [this] { ++unloads; });
  adder.Form_Load();
  const std::string fresh = kHeatSystemNewPartLine;
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Enhet 1 U1", "Enhet 2 U2", "Enhet 3 U3", fresh}));
  EXPECT_FALSE(form.Enabled("ImplementCommand"));
  adder.upp_Click();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Enhet 1 U1", "Enhet 2 U2", fresh, "Enhet 3 U3"}));
  // From place 3 the first two clicks reach place 1 and the third has no effect.
  for (int i = 0; i < 3; ++i) adder.upp_Click();
  EXPECT_EQ(adder.NewPartPlats, 1);
  EXPECT_EQ(Lines().front(), fresh);
  // From place 1 three clicks reach place 4, one past the last of three units; the other three
  // have no effect.
  for (int i = 0; i < 6; ++i) adder.Down_Click();
  EXPECT_EQ(adder.NewPartPlats, 4);
  // Without units only the new line stays, at place 1.
  Units(0);
  adder.Form_Load();
  adder.Down_Click();
  EXPECT_EQ(Lines(), (std::vector<std::string>{fresh}));
  EXPECT_EQ(adder.NewPartPlats, 1);
}

TEST_F(HeatSystemPartsTest, SavedPartIsAddedAtTheChosenPlace) {
  project_.Unit(2).Name = "Värmepump";
  project_.Unit(2).SEffi = 3.25f;
  project_.Unit(2).TypeNr = 7;
  // Saving: "Spara" waits for a line; the second line writes unit 2.
  MapFormAccess saveForm{kHeatSystemPartSaveForm};
  saveForm.Add("ListOfHeatSystem", "ListBox");
  saveForm.Add("SaveCommand", "CommandButton");
  HeatSystemPartSaver saver(saveForm, [this] { ++unloads; });
  saver.Form_Load();
  EXPECT_FALSE(saveForm.Enabled("SaveCommand"));
  // List indexes count from 0, so index 1 is unit 2. Setting the index does not stand in for the
  // click handler, which is called separately.
  saveForm.SetListIndex("ListOfHeatSystem", 1);
  saver.ListOfHeatSystem_Click();
  EXPECT_TRUE(saveForm.Enabled("SaveCommand"));
  const std::filesystem::path file = dir_ / "pump.qhp";
  files.QueueSave(file);
  saver.SaveCommand_Click();
  EXPECT_EQ(unloads, 1);
  ASSERT_TRUE(std::filesystem::exists(file));

  // Adding it at place 2 of three units gives four; the old 2 and 3 move to 3 and 4.
  HeatSystemPartAdder adder(form, [this] { ++unloads; });
  adder.Form_Load();
  files.QueueOpen(file);
  adder.SelectFileCommand_Click();
  ASSERT_NE(adder.Part(), nullptr);
  // The name is the path, a carriage return and then 7, the TypeNr given to the unit before
  // saving.
  EXPECT_EQ(adder.NewPartName, file.string() + "\r7");
  EXPECT_EQ(form.Caption("FullFileName"), file.string());
  EXPECT_TRUE(form.Enabled("ImplementCommand"));
  EXPECT_EQ(files.Records().back().file.title, "Hämta Uppvärmningssystemsdel");
  EXPECT_EQ(files.Records().back().file.flags, 4100);
  // The new line starts at place 4, after the last unit, so two clicks bring it to place 2.
  adder.upp_Click();
  adder.upp_Click();
  // Fetched before the insertion, since slot 2 holds the added unit afterwards. The later
  // comparison shows that the same object moved to slot 3, not a copy.
  const std::shared_ptr<PrimärEnergiUnits> oldSecond = project_.UnitPtr(2);
  adder.ImplementCommand_Click();
  EXPECT_EQ(unloads, 2);
  EXPECT_EQ(project_.UnitNr, 4);
  EXPECT_EQ(project_.Unit(2).Name, "Värmepump");
  EXPECT_FLOAT_EQ(project_.Unit(2).SEffi, 3.25f);
  EXPECT_EQ(project_.UnitPtr(3), oldSecond);
  EXPECT_EQ(project_.Unit(4).Name, "U3");
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  // A second use reads into a new unit: the added one stays as it is.
  HeatSystemPartAdder again(form, [this] { ++unloads; });
  again.Form_Load();
  files.QueueOpen(file);
  again.SelectFileCommand_Click();
  EXPECT_NE(again.Part(), project_.UnitPtr(2));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(HeatSystemPartsTest, FailuresChangeNothing) {
  HeatSystemPartAdder adder(form, [this] { ++unloads; });
  adder.Form_Load();
  adder.SelectFileCommand_Click();  // cancelled
  { std::ofstream(dir_ / "cut.qhp", std::ios::binary) << "xy"; }
  // The braces around the stream close it, so both bytes are on disk before the file is read.
  files.QueueOpen(dir_ / "cut.qhp");
  adder.SelectFileCommand_Click();  // a cut record
  // A cancelled dialog and an unreadable file give the same message, hence two equal prompts.
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Misslyckade att hämta Uppvärmningssystem",
                                                       "Misslyckade att hämta Uppvärmningssystem"}));
  EXPECT_FALSE(form.Enabled("ImplementCommand"));
  EXPECT_EQ(adder.Part(), nullptr);
  // A full heat supply refuses the part and the window stays.
  Units(25);
  MapFormAccess saveForm{kHeatSystemPartSaveForm};
  saveForm.Add("ListOfHeatSystem", "ListBox");
  saveForm.Add("SaveCommand", "CommandButton");
  // The empty callback keeps the saver's closing out of unloads, which must stay 0 for the adder.
  HeatSystemPartSaver saver(saveForm, [] {});
  saver.Form_Load();
  saveForm.SetListIndex("ListOfHeatSystem", 0);
  files.QueueSave(dir_ / "one.qhp");
  saver.SaveCommand_Click();
  adder.Form_Load();
  files.QueueOpen(dir_ / "one.qhp");
  adder.SelectFileCommand_Click();
  ASSERT_NE(adder.Part(), nullptr);
  adder.ImplementCommand_Click();
  EXPECT_EQ(project_.UnitNr, 25);
  EXPECT_EQ(unloads, 0);
  // Two failed fetches and one refusal at 25 units make three.
  EXPECT_EQ(boxes.MsgBoxCount(), 3u);
  // Filling the project directly through Units(25) does not count as a change here, so only a part
  // that was really added would set the mark.
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

}  // namespace
}  // namespace qn7
