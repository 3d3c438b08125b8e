/*
 * Drives the climate library controls of the V_VAL_II dialog through form events and checks the
 * files, the lists, the messages and the shown values that result. A test typically fills the
 * shared climate working set, the dialog's cooling memory and the split box, saves, overwrites
 * that state and loads the file again. What a load shows must then have come from the file. File
 * choices and message answers are scripted, and must be queued before the event that asks for
 * them. The library folder is a scratch folder, so the listings depend on nothing but what the
 * test wrote there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/climate_system_file.h"
#include "dialogs/hvac/v_val_ii_limits_fixture.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema_grupp.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

class VValIILibraryPanel : public test::VValIIFormTest {
 protected:
  void SetUp() override {
    VValIIFormTest::SetUp();
    // The dialog lists this folder and opens its file choices in it. It is set after the base
    // SetUp, which prepares the state and hooks up the form's events.
    popt().Adress().ClimateControl().Dir = folder_.path().string();
  }

  // Cooling by day and night in user day 1, none in user day 2, both with fan schedules of their
  // own, the week split.
  void MakeSystem() {
    ClimateControlWorkSet& w = ClimateWork();
    w.GSt->LShema(1, 0, 1, 1)->Namn = "Vardag";
    w.GSt->LShema(2, 0, 1, 1)->Namn = "Helg";
    w.Bvt_Systemval[1] = 1;
    w.Bvt_Systemval[2] = 4;
    w.Blt_AC[1] = 1;
    w.Blt_ACnight[1] = 1;
    w.Lvt_MinTillatenTemp(1, 1) = 20.0f;
    w.Lvt_MinTillatenTemp(1, 2) = 18.0f;
    w.Lvt_BörTemp(1, 1) = 24.0f;
    w.Lvt_BörTemp(1, 2) = 25.0f;
    w.Lvt_MaxTillatenTemp(1, 1) = 26.0f;
    w.Lvt_MaxTillatenTemp(1, 2) = 27.0f;
    w.Lvt_MinTillatenTemp(2, 1) = 16.0f;
    w.Lvt_MinTillatenTemp(2, 2) = 15.0f;
    // 999 stands for "no cooling". User day 2 has cooling off, so its cooling boxes stay hidden
    // and these values must survive a load unchanged.
    for (int p = 1; p <= 2; ++p) {
      w.Lvt_BörTemp(2, p) = 999.0f;
      w.Lvt_MaxTillatenTemp(2, p) = 999.0f;
    }
    w.Bvt_Komcool[2] = 12.0f;
    // The working set's own memory differs from the dialog's: the dialog's goes into the file.
    w.iMemory_CoolOn[1] = 0;
    dialog_.CoolOnMemory[1] = 1;
    dialog_.CoolOnMemory[2] = 0;
    form_.At("SplitWorkdayAndHoloday").value = 1;
  }

  // What the controls show of the system of MakeSystem once it is loaded.
  void ExpectSystemShown() {
    EXPECT_EQ(form_.Value("SplitWorkdayAndHoloday"), 1);
    EXPECT_EQ(form_.Value("CoolDemand_Day_1"), 1);
    EXPECT_EQ(form_.Value("CoolDemand_Night_1"), 1);
    EXPECT_EQ(form_.Text("Temp_Lowest_Day_1"), "20");
    EXPECT_EQ(form_.Text("Temp_CoolSet_Day_1"), "24");
    EXPECT_EQ(form_.Text("Temp_Highest_Day_1"), "26");
    EXPECT_EQ(form_.Text("Temp_Lowest_Night_1"), "18");
    EXPECT_EQ(form_.Text("Temp_CoolSet_Night_1"), "25");
    EXPECT_EQ(form_.Text("Temp_Highest_Night_1"), "27");
    EXPECT_TRUE(form_.Visible("Temp_Highest_Night_1"));
    EXPECT_EQ(form_.Value("CoolDemand_Day_2"), 0);
    // Blt_AC[2] was left at 0, so the cooling boxes of user day 2 are hidden while its lowest
    // temperatures still show.
    EXPECT_FALSE(form_.Visible("Temp_CoolSet_Day_2"));
    EXPECT_EQ(form_.Text("Temp_Lowest_Day_2"), "16");
    EXPECT_EQ(form_.Text("Temp_Lowest_Night_2"), "15");
    // The control index is the value of Bvt_Systemval: 1 for user day 1 and 4 for user day 2. The
    // chosen one reads -1, unlike a ticked check box, which reads 1.
    EXPECT_EQ(form_.Value(ControlId("SYSTEMVAL_1", 1)), -1);
    EXPECT_EQ(form_.Value(ControlId("SYSTEMVAL_2", 4)), -1);
    EXPECT_EQ(form_.Value(ControlId("SYSTEMVAL_2", 0)), 0);
    // The memories OK commits from follow what is shown.
    EXPECT_EQ(dialog_.CoolOnMemory[1], 1);
    EXPECT_EQ(dialog_.CoolOnMemory[2], 0);
    // The keys are 0 for lowest, 1 for highest and 2 for the cooling set point by day, with 10
    // added for night. Key 12 is thus the night set point, "25".
    const std::vector<std::pair<int, std::string>> day1 = {{0, "20"}, {1, "26"}, {2, "24"},
                                                           {10, "18"}, {11, "27"}, {12, "25"}};
    for (const auto& [k, text] : day1) EXPECT_EQ(dialog_.TVardeMemory(1, k), text) << k;
    EXPECT_EQ(dialog_.TVardeMemory(2, 0), "16");
    EXPECT_EQ(dialog_.TVardeMemory(2, 10), "15");
    // The hidden cooling boxes of user day 2 leave its "no cooling" in the working set.
    EXPECT_EQ(ClimateWork().Lvt_BörTemp(2, 1), 999.0f);
    EXPECT_EQ(ClimateWork().Lvt_MaxTillatenTemp(1, 2), 27.0f);
    EXPECT_EQ(ClimateWork().Bvt_Komcool[2], 12.0f);
    // Only OK stores: the project is as it was.
    EXPECT_EQ(Lv().Lv_MinTillatenTemp(1, 1), 0.0f);
    EXPECT_EQ(Bv().Bv_Systemval.at(2), 0);
    // A loaded system counts as a change still to be stored.
    EXPECT_TRUE(Changed());
  }

  // Another system in the dialog and the working set, to load over.
  void Forget() {
    // Clears the set points and the cooling memory, so that a 20 or a 1 seen after a load can only
    // come from the file.
    resetClimateWork();
    dialog_.CoolOnMemory[1] = 0;
    form_.At("SplitWorkdayAndHoloday").value = 0;
    // Written to the control itself and not through SetText, so the working set's copy stays 0.
    // Box 5 and copy 0 together later show that answering No touched neither.
    form_.At("Temp_Lowest_Day_1").text = "5";
  }

  // List 0 holds the file names of the library folder, list 1 the names remembered by the panel.
  // The names come back in list order, so a comparison checks the order too.
  std::vector<std::string> Listed(int list) const {
    std::vector<std::string> names;
    const ControlId id("SystemFromFile", list);
    for (int i = 0; i < form_.ListCount(id); ++i) names.push_back(form_.List(id, i));
    return names;
  }

  // Reads the name stored inside the file. The load also replaces the working set, so call it
  // where that does no harm, as right after saving the same system.
  std::string NameStringOf(const std::filesystem::path& path) {
    std::string name;
    EXPECT_TRUE(LoadClimateSystemLibraryFile(path.string(), nullptr, &name));
    return name;
  }

  test::ScratchFolder folder_;
  ScriptedDialogs dialogs_;
  // Members are built in the order they are declared and destroyed in reverse, so dialogs_ must
  // stand before the scope that is built on it.
  ScopedCommonDialogs dialogsScope_{dialogs_};
  ScriptedMessageBoxes boxes_;
};

TEST_F(VValIILibraryPanel, SaveAndLoadThroughTheLibraryButtonsShowTheLoadedSystem) {
  MakeSystem();
  const auto path = folder_ / "Kontor.qns";
  dialogs_.QueueSave(path);
  // Index 0 of "Adm" saves and index 1 loads.
  dialog_.OnEvent("Adm", 0, "Click");
  EXPECT_EQ(Listed(0), std::vector<std::string>{"Kontor.qns"});
  EXPECT_EQ(dialog_.MemoryFiles, std::vector<std::string>{"Kontor.qns"});
  // "Spara" names the system by its path.
  EXPECT_EQ(NameStringOf(path), path.string());

  Forget();
  dialogs_.QueueOpen(path);
  dialog_.OnEvent("Adm", 1, "Click");
  ExpectSystemShown();
  // MakeSystem put 0 in the working set and 1 in the dialog's memory. The 1 read back shows that
  // the dialog's value was the one saved.
  EXPECT_EQ(ClimateWork().iMemory_CoolOn[1], 1);
  EXPECT_EQ(ClimateWork().GSt->LShema(2, 0, 1, 1)->Namn, "Helg");
  EXPECT_EQ(Listed(0), std::vector<std::string>{"Kontor.qns"});
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(VValIILibraryPanel, ACancelledButtonChangesNothingAndAFailedLoadSaysSoAndRelists) {
  // No such file exists in the folder, so the name tells whether the folder was listed again: it
  // stays after a cancel and is gone after the failed load.
  form_.AddItem(ControlId("SystemFromFile", 0), "Gammal.qns");
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
  dialog_.OnEvent("Adm", 0, "Click");
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  dialog_.OnEvent("Adm", 1, "Click");
  EXPECT_EQ(Listed(0), std::vector<std::string>{"Gammal.qns"});
  EXPECT_TRUE(boxes_.Prompts().empty());

  ClimateWork().Bvt_Komcool[1] = 40.0f;
  test::WriteFile(folder_ / "Trasig.qns", "QN");
  dialogs_.QueueOpen(folder_ / "Trasig.qns");
  dialog_.OnEvent("Adm", 1, "Click");
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Misslyckade att hämta klimathållningssystem"});
  // The 40 set before the attempt is still there: a failed load leaves the working set as it was.
  EXPECT_EQ(ClimateWork().Bvt_Komcool[1], 40.0f);
  EXPECT_EQ(form_.Text("Temp_Lowest_Day_1"), "0");
  EXPECT_FALSE(Changed());
  // The damaged file is listed all the same, so being listed does not mean that a file can be
  // loaded.
  EXPECT_EQ(Listed(0), std::vector<std::string>{"Trasig.qns"});
}

TEST_F(VValIILibraryPanel, AnEmptyFolderLeavesTheListAndItsNamesEmpty) {
  form_.AddItem(ControlId("SystemFromFile", 0), "Gammal.qns");
  dialog_.MemoryFiles = {"Gammal.qns"};
  // The ending is .qn7 and not .qns, so this file must not be listed.
  test::WriteFile(folder_ / "Kontor.qn7", "");
  // The chosen file does not exist, yet the folder is still listed anew, which empties both the
  // list and MemoryFiles.
  dialogs_.QueueOpen(folder_ / "Saknas.qns");
  dialog_.OnEvent("Adm", 1, "Click");
  EXPECT_TRUE(Listed(0).empty());
  EXPECT_TRUE(dialog_.MemoryFiles.empty());
}

TEST_F(VValIILibraryPanel, AListedFileIsLoadedOnlyOnYes) {
  MakeSystem();
  // Saved past the dialog: the record takes the working set's cooling memory.
  ClimateWork().iMemory_CoolOn[1] = 1;
  ASSERT_TRUE(SaveClimateSystemLibraryFile((folder_ / "B.qns").string(), 1));
  dialogs_.QueueSave(folder_ / "A.qns");
  dialog_.OnEvent("Adm", 0, "Click");
  // Saving A.qns lists the folder again, which also brings in B.qns. The order is by name, as
  // B.qns was written first.
  ASSERT_EQ(dialog_.MemoryFiles, (std::vector<std::string>{"A.qns", "B.qns"}));

  Forget();
  boxes_.QueueAnswer(vbNo);
  // Place 1 is looked up in MemoryFiles and gives B.qns, the name the question must show.
  form_.SetListIndex(ControlId("SystemFromFile", 0), 1);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "Vill du byta till system på filen B.qns");
  EXPECT_EQ(boxes_.Records()[0].title, "System från fil");
  EXPECT_EQ(boxes_.Records()[0].buttons, vbYesNo);
  EXPECT_EQ(form_.Text("Temp_Lowest_Day_1"), "5");
  EXPECT_EQ(ClimateWork().Lvt_MinTillatenTemp(1, 1), 0.0f);

  // Answers are used in order: No goes to A.qns at place 0, then Yes to B.qns at place 1.
  boxes_.QueueAnswers({vbNo, vbYes});
  form_.SetListIndex(ControlId("SystemFromFile", 0), 0);
  form_.SetListIndex(ControlId("SystemFromFile", 0), 1);
  EXPECT_EQ(boxes_.Records()[1].prompt, "Vill du byta till system på filen A.qns");
  ExpectSystemShown();

  // The panel's own list loads nothing.
  const std::size_t asked = boxes_.Records().size();
  form_.AddItem(ControlId("SystemFromFile", 1), "B");
  form_.SetListIndex(ControlId("SystemFromFile", 1), 0);
  EXPECT_EQ(boxes_.Records().size(), asked);
}

TEST_F(VValIILibraryPanel, ThePanelSavesUnderItsNameAndRemembersEverySave) {
  MakeSystem();
  const auto path = folder_ / "Eget.qns";
  form_.SetText("FilName", "Kontorsystem");
  form_.SetText("FileNameT", path.string());
  dialog_.OnEvent("Command1", -1, "Click");
  dialog_.OnEvent("Command1", -1, "Click");
  // The name comes from the FilName box, where a save through "Adm" stores the path instead.
  EXPECT_EQ(NameStringOf(path), "Kontorsystem");
  // Saving twice under one name and path leaves two entries; saving does not merge duplicates.
  ASSERT_EQ(ClimateSystemFilesRemembered().size(), 2u);
  EXPECT_EQ(ClimateSystemFilesRemembered()[1].Name, "Kontorsystem");
  EXPECT_EQ(ClimateSystemFilesRemembered()[1].Path, path.string());
  EXPECT_EQ(Listed(1), (std::vector<std::string>{"Kontorsystem", "Kontorsystem"}));

  // A file that cannot be written: the message, and nothing remembered.
  form_.SetText("FileNameT", (folder_ / "Saknas" / "X.qns").string());
  // The subfolder Saknas was never created, so the write fails and the count stays at 2.
  dialog_.OnEvent("Command1", -1, "Click");
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Misslyckade att lagra klimathållningssystem"});
  EXPECT_EQ(ClimateSystemFilesRemembered().size(), 2u);

  // The record carries the dialog's cooling memory, which the load shows again.
  Forget();
  ASSERT_TRUE(LoadClimateSystemLibraryFile(path.string(), nullptr));
  EXPECT_EQ(ClimateWork().iMemory_CoolOn[1], 1);
  EXPECT_EQ(ClimateWork().iMemory_CoolOn[2], 0);
}

TEST_F(VValIILibraryPanel, FetchingThroughThePanelRemembersTheNameReadAndClosesThePanel) {
  MakeSystem();
  const auto first = folder_ / "Ett.qns";
  const auto second = folder_ / "Tva.qns";
  // These files are saved past the dialog, so the working set's own cooling memory must be 1 for
  // ExpectSystemShown to find it after the fetch.
  ClimateWork().iMemory_CoolOn[1] = 1;
  ASSERT_TRUE(SaveClimateSystemLibraryFile(first.string(), "Kontor", 1));
  ASSERT_TRUE(SaveClimateSystemLibraryFile(second.string(), "Kontor", 1));
  ASSERT_TRUE(SaveClimateSystemLibraryFile((folder_ / "Tre.qns").string(), "Skola", 1));
  ClimateSystemFilesRemembered() = {{"Kontor", first.string()}};
  form_.AddItem(ControlId("SystemFromFile", 0), "Ett.qns");

  Forget();
  dialogs_.QueueOpen(second);
  dialog_.OnEvent("Command3", -1, "Click");
  ExpectSystemShown();
  // The file read is also named "Kontor", so its path replaces that of Ett.qns in the existing
  // entry. "Skola" below is a new name and adds a second entry.
  ASSERT_EQ(ClimateSystemFilesRemembered().size(), 1u);
  EXPECT_EQ(ClimateSystemFilesRemembered()[0].Path, second.string());
  dialogs_.QueueOpen(folder_ / "Tre.qns");
  dialog_.OnEvent("Command3", -1, "Click");
  ASSERT_EQ(ClimateSystemFilesRemembered().size(), 2u);
  EXPECT_EQ(ClimateSystemFilesRemembered()[1].Name, "Skola");
  EXPECT_EQ(Listed(1), (std::vector<std::string>{"Kontor", "Skola"}));
  EXPECT_FALSE(form_.Visible("FileHandeling"));
  // The folder's list keeps the folder's names, which its clicks load by place.
  EXPECT_EQ(Listed(0), std::vector<std::string>{"Ett.qns"});

  // A cancelled choice and a damaged file remember nothing.
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  dialog_.OnEvent("Command3", -1, "Click");
  test::WriteFile(folder_ / "Trasig.qns", "QN");
  dialogs_.QueueOpen(folder_ / "Trasig.qns");
  dialog_.OnEvent("Command3", -1, "Click");
  EXPECT_EQ(ClimateSystemFilesRemembered().size(), 2u);
  // A single message for the two attempts: the damaged file gives it, the cancel stays silent.
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Misslyckade att hämta klimathållningssystem"});
  const FileDialogRequest& asked = dialogs_.Records()[0].file;
  EXPECT_EQ(asked.initialFolder, folder_.path());
  EXPECT_FALSE(asked.cancelError);
}

TEST_F(VValIILibraryPanel, TheSearchButtonNamesTheFileAndCancelShowsTheRememberedNames) {
  dialogs_.QueueOpen(folder_ / "Valt.qns");
  dialog_.OnEvent("Filesearch", -1, "Click");
  EXPECT_EQ(form_.Text("FileNameT"), (folder_ / "Valt.qns").string());
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  dialog_.OnEvent("Filesearch", -1, "Click");
  // A cancelled search keeps the path chosen before.
  EXPECT_EQ(form_.Text("FileNameT"), (folder_ / "Valt.qns").string());

  // The two paths need not exist, since closing the panel lists the remembered names without
  // opening the files.
  ClimateSystemFilesRemembered() = {{"Kontor", "a.qns"}, {"Skola", "b.qns"}};
  form_.AddItem(ControlId("SystemFromFile", 0), "Ett.qns");
  dialog_.OnEvent("AdmCancel", -1, "Click");
  EXPECT_FALSE(form_.Visible("FileHandeling"));
  EXPECT_EQ(Listed(1), (std::vector<std::string>{"Kontor", "Skola"}));
  EXPECT_EQ(Listed(0), std::vector<std::string>{"Ett.qns"});
}

TEST_F(VValIILibraryPanel, SavingWritesTheRecordWithTheDialogsSplitAndCoolingMemory) {
  MakeSystem();
  const auto path = folder_ / "Fil.qns";
  dialogs_.QueueSave(path);
  dialog_.OnEvent("Adm", 0, "Click");
  // The record as the library writes it for the same working set and split.
  ASSERT_TRUE(SaveClimateSystemLibraryFile((folder_ / "Ref.qns").string(), path.string(), 1));
  // The reference is written after the click and under the same name, the path. MakeSystem left
  // the working set's cooling memory at 0, so equal bytes also show that the click had copied the
  // dialog's 1 into it.
  EXPECT_EQ(test::ReadFile(path), test::ReadFile(folder_ / "Ref.qns"));

  Forget();
  ASSERT_TRUE(LoadClimateSystemLibraryFile(path.string(), nullptr));
  EXPECT_EQ(ClimateWork().iMemory_CoolOn[1], 1);
  EXPECT_EQ(ClimateWork().Lvt_BörTemp(1, 2), 25.0f);
}

}  // namespace
}  // namespace qn7
