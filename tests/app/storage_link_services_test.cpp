#include "app/storage_link_services.h"

#include <gtest/gtest.h>
#include "runtime/convert.h"
#include "settings/custom_names.h"
#include "model/results/result_bar_store.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "common/app_state.h"
#include "runtime/file_io.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/run_state.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/context_own_parts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "storage/import_parts.h"
#include "storage/project_file_writer.h"
#include "storage/storage_links.h"
#include "storage/vent_system_file.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/scratch_system_folders.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class StorageLinkServices : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    InstallStorageLinks(links_);
  }
  StorageLinks links_;
};

TEST_F(StorageLinkServices, FlowTextsTakeTheBaseTextAsTheReferenceFlow) {
  // 50 % of the reference flow typed as "2,4": 1.2 l/s m².
  EXPECT_EQ(links_.FlowTextToInternal("50", 9, 100.f, 250.f, "2,4"), 1.2f);
  EXPECT_EQ(links_.FlowTextToInternal("50", 9, 100.f, 250.f, "2.4"), 1.2f);
  // An empty reference is 0, not a type error.
  EXPECT_EQ(links_.FlowTextToInternal("50", 9, 100.f, 250.f, ""), 0.f);
  // 3600 m³/h over 1000 m²: 1 l/s m²; the base text plays no part.
  EXPECT_EQ(links_.FlowTextToInternal("3600", 7, 1000.f, 2500.f, "abc"), 1.f);
}

TEST_F(StorageLinkServices, TheNotesWorkingFileIsTheProjectsAndIsCopiedToTheTarget) {
  test::ScratchFolder folder;
  const std::string work = (folder / "QN7_Notes_Temp.rtf").string();
  test::WriteFile(work, "{\\rtf1 anteckning}");
  Ps().Ps_NotesTempFile = work;
  ASSERT_EQ(links_.NotesTempFile(), work);

  std::string target = (folder / "Villa.rtf").string();
  links_.SaveNotesFile(links_.NotesTempFile(), target);
  EXPECT_EQ(target, (folder / "Villa.rtf").string());
  EXPECT_EQ(test::ReadFile(target), "{\\rtf1 anteckning}");
}

TEST_F(StorageLinkServices, TheSiteFactorsDeriveAMissingZoneAndKeepARead) {
  projectInput().Kv_ProjectSiteNr = 37411;
  links_.ApplySvebySiteFactors(0);
  EXPECT_EQ(Pv().Pv_BBRZoneSel, 1);
  EXPECT_EQ(Bv().BBRMinne.at(6), 2.0f);

  projectInput().Kv_ProjectSiteNr = 37405;
  links_.ApplySvebySiteFactors(Pv().Pv_BBRZoneSel);
  EXPECT_EQ(Pv().Pv_BBRZoneSel, 1);
}

// The writer as the program installs it: the file takes user day 2's flows as their typed texts
// give them, and the project keeps its own, so that a save changes no figure of the next run.
TEST_F(StorageLinkServices, SavingDerivesUserDay2FlowsFromTheirTextsIntoTheFileAlone) {
  test::ScratchFolder folder;
  popt().SetGS(MakePart<ShemaGrupp>());
  BvInput& bv = Bv();
  bv.Bv_Totalyta = 1000.f;
  bv.Bv_VOLYM = 2500.f;
  bv.Bv_Systemval.at(2) = 1;
  bv.Bv_FlowExcData(2, 1) = "3600";  // m³/h over 1000 m²: 1 l/s m²
  bv.Bv_FlowExcSort(2, 1) = 7;
  bv.Bv_FlowExcData(2, 2) = "0,5";  // air changes: 0.5 * 2500 / (3.6 * 1000)
  bv.Bv_FlowExcSort(2, 2) = 8;
  bv.Bv_FlowExcData(2, 3) = "2";
  bv.Bv_FlowExcSort(2, 3) = 0;
  bv.Bv_SupplyAirFlow_Max.at(2) = 4.f;
  bv.Bv_MinFlow(2, 0) = 3.f;
  bv.Bv_HygienFlow(2, 1) = 5.f;
  const std::string file = (folder / "Villa.qn7").string();
  const int fn = FreeFile();
  Open(file, OpenMode::Binary, fn);
  WriteProjectFields(fn);
  Close(fn);
  EXPECT_EQ(bv.Bv_SupplyAirFlow_Max.at(2), 4.f);
  EXPECT_EQ(bv.Bv_MinFlow(2, 0), 3.f);
  EXPECT_EQ(bv.Bv_HygienFlow(2, 1), 5.f);
  const std::string bytes = test::ReadFile(file);
  const auto holds = [&](Single v) {
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    return bytes.find(std::string(b, sizeof v)) != std::string::npos;
  };
  const Single lowest = 0.5f * 2500.f / (3.6f * 1000.f);
  EXPECT_FLOAT_EQ(lowest, 0.34722222f);
  EXPECT_TRUE(holds(lowest));
  EXPECT_FALSE(holds(3.f));
}

// Another project's file with a climate-control system of its own, and the open project with
// another one.
class VentSystemFromProjectFile : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The read looks up the climate-link list among the shipped climate files.
    popt().Adress().Climate().Dir = std::string(QN7_BUILD_DATA_DIR) + "/Climate";
    popt().SDECIMAL = ",";
    popt().SetGS(MakePart<ShemaGrupp>());
    appState().Ps_AktuelProjectFile = (folder_ / "Öppet.qn7").string();
    Bv().Bv_Systemval.at(1) = 4;
    Bv().Bv_Verkningsgrad.at(2) = 0.8f;
    Bv().Bv_SFP_SV.at(1, 0) = 1.5f;
    Bv().Bv_Totalyta = 500.f;
    Lv().Lv_BörTemp.at(1, 2) = 22.f;
    Lv().Ll_Max_rumstyper = 1.f;  // the schedules are stored per room type
    SetFan(1, "Fläkt ur filen");
    ResultBars().SetStaplename(2, "Stapel ur filen");
    customNames().SetBenämning_Mitt_Nr(3, "Namn ur filen");
    other_ = (folder_ / "Annat projekt.qn7").string();
    const int fn = FreeFile();
    Open(other_, OpenMode::Binary, fn);
    WriteProjectFields(fn, other_);
    Close(fn);

    Bv().Bv_Systemval.at(1) = 1;
    Bv().Bv_Verkningsgrad.at(2) = 0.5f;
    Bv().Bv_SFP_SV.at(1, 0) = 2.5f;
    Bv().Bv_Totalyta = 1200.f;
    Lv().Lv_BörTemp.at(1, 2) = 20.f;
    SetFan(1, "Fläkt i projektet");
    ResultBars().SetStaplename(2, "Stapel i projektet");
    customNames().SetBenämning_Mitt_Nr(3, "Namn i projektet");
    lighting_ = std::make_shared<Shema>();
    lighting_->Namn = "Belysning";
    popt().GS().SetLShema(1, 1, 1, 1, lighting_);
  }
  void TearDown() override {
    CloseAll();
    StateTest::TearDown();
  }
  static void SetFan(int day, const std::string& name) {
    auto fan = std::make_shared<Shema>();
    fan->Namn = name;
    popt().GS().SetLShema(day, 0, 1, 1, fan);
  }
  static std::string FanName(int day) { return popt().GS().LShema(day, 0, 1, 1)->Namn; }

  test::ScratchFolder folder_;
  std::string other_;
  std::shared_ptr<Shema> lighting_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(VentSystemFromProjectFile, TheSystemAndFanSchedulesComeFromTheFileAndNothingElse) {
  ASSERT_TRUE(ReadVentFromProjectFile(other_));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 4);
  EXPECT_EQ(Bv().Bv_Verkningsgrad.at(2), 0.8f);
  EXPECT_EQ(Lv().Lv_BörTemp.at(1, 2), 22.f);
  EXPECT_EQ(FanName(1), "Fläkt ur filen");
  // The part-load values come with their kind; what a system file does not hold stays.
  EXPECT_EQ(Bv().Bv_SFP_SV.at(1, 0), 1.5f);
  EXPECT_EQ(Bv().Bv_Totalyta, 1200.f);
  EXPECT_EQ(popt().GS().LShema(1, 1, 1, 1), lighting_.get());
  EXPECT_EQ(appState().Ps_AktuelProjectFile, (folder_ / "Öppet.qn7").string());
}

// The system comes element by element: window airing rows 1..5 only (rows 0 and 6 stay the open
// project's), the fan details' stored fields only, and the three values no project file carries
// come as 0 whatever the open project held.
TEST_F(VentSystemFromProjectFile, TheSystemTakesAiringRowsOneToFiveAndClearsWhatNoFileCarries) {
  // The file was written with the open project's zero airing table; mark every row here.
  for (int u = 1; u <= 2; ++u)
    for (int d = 0; d <= 1; ++d)
      for (int k = 0; k <= 6; ++k) Lv().Lv_extrem(u, d, k) = 9.0f;
  Bv().Bv_VerkningsgradVariOn.at(1) = Bv().Bv_VerkningsgradVariOn.at(2) = 1.0f;
  Bv().Bv_VentExtraValue = 3.0f;
  Bv().Bv_CoolOnValue.at(1) = Bv().Bv_CoolOnValue.at(2) = 100.0f;
  Bl().Bl_DetaljFan.at(2).DayValue = 7.0f;  // a working value no file holds
  ASSERT_TRUE(ReadVentFromProjectFile(other_));
  EXPECT_EQ(Bl().Bl_DetaljFan.at(2).DayValue, 7.0f);
  for (int u = 1; u <= 2; ++u)
    for (int d = 0; d <= 1; ++d)
      for (int k = 0; k <= 6; ++k) {
        SCOPED_TRACE(testing::Message() << u << "," << d << "," << k);
        EXPECT_EQ(Lv().Lv_extrem(u, d, k), k >= 1 && k <= 5 ? 0.0f : 9.0f);
      }
  for (int u = 1; u <= 2; ++u) {
    EXPECT_EQ(Bv().Bv_VerkningsgradVariOn.at(u), 0.0f);
    EXPECT_EQ(Bv().Bv_CoolOnValue.at(u), 0.0f);
  }
  EXPECT_EQ(Bv().Bv_VentExtraValue, 0.0f);
}

TEST_F(VentSystemFromProjectFile, TheScratchReadLeavesTheOpenProjectAndTheScheduleGroupAlone) {
  Project scratch;
  Shema fan1, fan2;
  ShemaGrupp* group = &popt().GS();
  ASSERT_TRUE(ReadProjectForVentSystem(other_, scratch, fan1, fan2));
  EXPECT_EQ(scratch.input.get().bv.Bv_Systemval.at(1), 4);
  EXPECT_EQ(scratch.input.get().bv.Bv_Totalyta, 500.f);
  EXPECT_EQ(fan1.Namn, "Fläkt ur filen");
  EXPECT_EQ(fan2.Namn, Shema().Namn);
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 1);
  EXPECT_EQ(Bv().Bv_Totalyta, 1200.f);
  EXPECT_EQ(&popt().GS(), group);
  EXPECT_EQ(FanName(1), "Fläkt i projektet");
  EXPECT_EQ(popt().GS().LShema(1, 1, 1, 1), lighting_.get());
  // The file's parts that live with the program stay the open project's.
  EXPECT_EQ(CStr(ResultBars().GetStaplename(2)), "Stapel i projektet");
  EXPECT_EQ(customNames().Benämning_Mitt_Nr(3), "Namn i projektet");
}

// A project read into a scratch project keeps the file's schedule group with it: a context that
// carries the group (as a side run of that project does) reaches it through the program's own
// accessor, and the open project's group stays its own.
TEST_F(VentSystemFromProjectFile, AScratchReadKeepsTheFilesSchedulesForTheScratchProject) {
  Project scratch;
  ContextOwnParts own;
  ShemaGrupp* group = &popt().GS();
  ASSERT_EQ(ReadProjectIntoScratch(other_, scratch, own), 0);
  ASSERT_TRUE(own.schedules);
  EXPECT_EQ(own.schedules->LShema(1, 0, 1, 1)->Namn, "Fläkt ur filen");
  EXPECT_EQ(&popt().GS(), group);
  EXPECT_EQ(FanName(1), "Fläkt i projektet");
  RunState run;
  ProgramContext context = program().ContextFor(scratch, run);
  context.own = &own;
  {
    const ContextScope scope(context);
    EXPECT_EQ(&popt().GS(), own.schedules.get());
    EXPECT_EQ(FanName(1), "Fläkt ur filen");
    EXPECT_EQ(Bv().Bv_Totalyta, 500.f);
  }
  EXPECT_EQ(FanName(1), "Fläkt i projektet");
  EXPECT_EQ(popt().GS().LShema(1, 1, 1, 1), lighting_.get());
}

TEST_F(VentSystemFromProjectFile, AFileTheReaderCannotReadChangesNothing) {
  const std::string bytes = test::ReadFile(other_);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"cut", bytes.substr(0, bytes.size() / 2)},
      {"older generation", std::string("\x00\x40\x1c\x48", 4) + bytes.substr(4)},  // 160000.0
      {"empty", std::string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes_.Clear();
    const std::string path = (folder_ / "trasig.qn7").string();
    test::WriteFile(path, c.bytes);
    EXPECT_FALSE(ReadVentFromProjectFile(path));
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Misslyckade att hämta klimathållningssystem"});
    EXPECT_EQ(Bv().Bv_Systemval.at(1), 1);
    EXPECT_EQ(FanName(1), "Fläkt i projektet");
    EXPECT_EQ(popt().GS().LShema(1, 1, 1, 1), lighting_.get());
  }
  // A missing file is the command's failure too.
  boxes_.Clear();
  EXPECT_FALSE(ReadVentFromProjectFile((folder_ / "saknas.qn7").string()));
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

// The reader stamps the project it reads as saved; the project read here is another one, so the
// open project's save state stays as it was, read or refused: an unchanged project is not made
// changed, and a changed one keeps its save question. The refused file (tests/fixtures) ends
// right after its edit stamp, 60101010101.
TEST_F(VentSystemFromProjectFile, TheOpenProjectKeepsItsSaveStateWhetherTheFileIsReadOrRefused) {
  Pv().Pv_ChangeTime = 60101010101.0;
  const std::string stamped = (folder_ / "Stämplat.qn7").string();
  const int fn = FreeFile();
  Open(stamped, OpenMode::Binary, fn);
  WriteProjectFields(fn, stamped);
  Close(fn);
  const std::string cut = (std::filesystem::path(QN7_FIXTURES_DIR) / "project_cut_after_change_stamp.qn7").string();

  struct Case {
    const char* what;
    const std::string* file;
    bool changed;
    bool read;
  };
  const Case cases[] = {
      {"unchanged, read", &stamped, false, true},
      {"changed, read", &stamped, true, true},
      {"unchanged, refused", &cut, false, false},
      {"changed, refused", &cut, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.Clear();
    Pv().Pv_ChangeTime = c.changed ? 70102090600.0 : 70102090503.0;
    appState().Pv_SavedChangeTime = 70102090503.0;
    appState().Pl_InputChanged = c.changed;
    EXPECT_EQ(ReadVentFromProjectFile(*c.file), c.read);
    EXPECT_EQ(appState().Pv_SavedChangeTime, 70102090503.0);
    EXPECT_EQ(appState().Pl_InputChanged, c.changed);
    EXPECT_EQ(Pv().Pv_ChangeTime, c.changed ? 70102090600.0 : 70102090503.0);
    if (!c.read) {
      EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Misslyckade att hämta klimathållningssystem"});
    }
  }
}

// Another project whose climate system (4) differs from the open one's (1) and whose notes are
// kept in a file of their own. Taking its facades, or reading it for its climate system, leaves
// the main window's climate-temperature diagram offered and its energy help shown as the open
// project has them, and copies the other project's notes nowhere.
TEST_F(VentSystemFromProjectFile, ReadingAnotherProjectLeavesTheMainMenusAndTheFilesOnDiskAsTheyWere) {
  const test::ScratchSystemFolders system;
  MapForms forms;
  const ScopedForms formsScope(forms);
  MapFormAccess& main = forms.Open(kMainWindowFormName);
  main.Add("MNUDiagramtyp_Klimat_Temp", "Menu");
  main.Add("MNUHelp_ShowEnergy", "Menu");
  main.SetEnabled("MNUDiagramtyp_Klimat_Temp", true);
  main.SetVisible("MNUHelp_ShowEnergy", true);
  popt().Language().SetStrings(215, "QN7-projekt (*.qn7)|*.qn7");
  popt().Language().SetStrings(220, "Öppna projekt");
  struct LinksBack {
    StorageLinks saved = storageLinks();
    ~LinksBack() { storageLinks() = saved; }
  } linksBack;

  const std::string notes = (folder_ / "Annat projekt.rtf").string();
  test::WriteFile(notes, "{\\rtf1 annat}");
  const std::string noted = (folder_ / "Med anteckningar.qn7").string();
  Bv().Bv_Systemval.at(1) = 4;
  Bv().Bv_Wall(3, 2) = 12.5f;
  Bv().Bv_NoteMode = 1;
  Bs().Bs_Note = notes;
  // Written without the notes link: the file keeps the notes' path as it is.
  storageLinks().SaveNotesFile = nullptr;
  const int fn = FreeFile();
  Open(noted, OpenMode::Binary, fn);
  WriteProjectFields(fn, noted);
  Close(fn);
  InstallStorageLinks(storageLinks());
  Bv().Bv_Systemval.at(1) = 1;
  Bv().Bv_Wall(3, 2) = 7.0f;
  Bv().Bv_NoteMode = 0;
  Bs().Bs_Note.clear();
  const auto files = test::FolderListing(folder_.path());

  ScriptedDialogs dialogs;
  const ScopedCommonDialogs dialogsScope(dialogs);
  dialogs.QueueOpen(noted);
  ASSERT_TRUE(ImportFromOtherProject("Facades"));
  EXPECT_EQ(Bv().Bv_Wall(3, 2), 12.5f);
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 1);
  EXPECT_TRUE(main.Enabled("MNUDiagramtyp_Klimat_Temp"));
  EXPECT_TRUE(main.Visible("MNUHelp_ShowEnergy"));

  Project scratch;
  Shema fan1, fan2;
  ASSERT_TRUE(ReadProjectForVentSystem(noted, scratch, fan1, fan2));
  EXPECT_EQ(scratch.input.get().bv.Bv_Systemval.at(1), 4);
  EXPECT_EQ(scratch.input.get().bs.Bs_Note, notes);
  EXPECT_TRUE(main.Enabled("MNUDiagramtyp_Klimat_Temp"));
  EXPECT_TRUE(main.Visible("MNUHelp_ShowEnergy"));

  EXPECT_EQ(test::FolderListing(folder_.path()), files);
  EXPECT_TRUE(test::FolderListing(system.Temp()).empty());
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
}

}  // namespace
}  // namespace qn7
