// Taking a part of another saved project: which values each part takes, what stays, and that a
// cancelled dialog or an unreadable file changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "runtime/file_io.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/um_class.h"
#include "model/geometry/omgivning.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/run_state.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "storage/import_parts.h"
#include "storage/project_file_reader.h"
#include "storage/project_file_writer.h"
#include "storage/storage_links.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shipped_text_numbers.h"

namespace qn7 {
namespace {

// One value of each kind that a part takes, set to `v` (the other project) or `v + 100` (the
// open one), so that every check tells the two apart.
void SetProject(Single v) {
  Bv().Bv_Roofalfa = v;
  Bv().Bv_Floor.at(2) = v;
  Bv().Bv_Floor.at(4) = v;  // beyond what the general part takes
  Bv().Bv_Roof.at(8) = v;
  Bv().Bv_PortUVal.at(3) = v;
  Bv().Bv_Totalyta = v;
  Lv().Lv_MaxStoreEffekt = v;
  Omgivning().ByggnadsVinkel = v;
  BS().Base.FloorHeat.UpperUVAL = v;
  Bv().Bv_Wallalfa = v + 1;
  Bv().Bv_Wall(3, 2) = v;
  Bv().Bv_Wall(0, 3) = v;  // beyond the facade part
  Bl().Bl_Wall.at(2) = static_cast<Integer>(v);
  Pv().Pv_SimpVal = static_cast<Integer>(v);
  Bv().Bv_Window(1, 2) = v;
  Bv().Bv_Window(1, 3) = v;  // beyond the window part
  Bl().Bl_Window.at(0) = static_cast<Integer>(v);
  Lv().Lv_InternalShade = v;
  Bl().Bl_Avskuggning.at(3) = static_cast<Integer>(v);
  Bv().Bv_ShadeStandard.at(4) = v;
  Bv().Bv_ShadeFaktorDiff(4, 1) = v;
  Bv().Bv_ShadeOnTemp(0, 0) = v;
  Um().SetLength_Bridge_Nr(1);
  Um().SetLength_Bridge_Name(1, v > 100 ? "Egen" : "Annan");
  Um().SetLength_Bridge_Length(1, v);
  Um().SetLength_Bridge_Meas(1, v > 100 ? 0 : 1);  // the other's group counts per m²
  Bv().Bv_Systemval.at(1) = static_cast<Integer>(v);  // in no part
  Pv().Pv_ChangeTime = 200000000000.0 + v;
}

struct Taken {
  bool general, facades, windows, shadings, bridges;
};

void ExpectTaken(const Taken& t) {
  const auto from = [](bool taken) { return taken ? 5.0f : 105.0f; };
  EXPECT_EQ(Bv().Bv_Roofalfa, from(t.general));
  EXPECT_EQ(Bv().Bv_Floor.at(2), from(t.general));
  EXPECT_EQ(Bv().Bv_Roof.at(8), from(t.general));
  EXPECT_EQ(Bv().Bv_PortUVal.at(3), from(t.general));
  EXPECT_EQ(Bv().Bv_Totalyta, from(t.general));
  EXPECT_EQ(Lv().Lv_MaxStoreEffekt, from(t.general));
  EXPECT_EQ(Omgivning().ByggnadsVinkel, from(t.general));
  EXPECT_EQ(BS().Base.FloorHeat.UpperUVAL, from(t.general));
  EXPECT_EQ(Bv().Bv_Wallalfa, from(t.facades) + 1);
  EXPECT_EQ(Bv().Bv_Wall(3, 2), from(t.facades));
  EXPECT_EQ(Bl().Bl_Wall.at(2), from(t.facades));
  EXPECT_EQ(Pv().Pv_SimpVal, from(t.facades || t.general));
  EXPECT_EQ(Bv().Bv_Window(1, 2), from(t.windows));
  EXPECT_EQ(Bl().Bl_Window.at(0), from(t.windows));
  EXPECT_EQ(Lv().Lv_InternalShade, from(t.windows));
  EXPECT_EQ(Pv().Pl_WindowChange, t.windows ? -1 : 0);
  EXPECT_EQ(Bl().Bl_Avskuggning.at(3), from(t.shadings));
  EXPECT_EQ(Bv().Bv_ShadeStandard.at(4), from(t.shadings));
  EXPECT_EQ(Bv().Bv_ShadeFaktorDiff(4, 1), from(t.shadings));
  EXPECT_EQ(Bv().Bv_ShadeOnTemp(0, 0), from(t.shadings));
  EXPECT_EQ(Um().Length_Bridge_Name(1), t.bridges ? "Annan" : "Egen");
  EXPECT_EQ(Um().Length_Bridge_Length(1), from(t.bridges));
  EXPECT_EQ(Um().Length_Bridge_Meas(1), t.bridges ? 1 : 0);
  // Never taken: elements beyond the parts, values of no part, the other's change stamp.
  EXPECT_EQ(Bv().Bv_Floor.at(4), 105.0f);
  EXPECT_EQ(Bv().Bv_Wall(0, 3), 105.0f);
  EXPECT_EQ(Bv().Bv_Window(1, 3), 105.0f);
  EXPECT_EQ(Bv().Bv_Systemval.at(1), 105);
  EXPECT_NE(Pv().Pv_ChangeTime, 200000000005.0);
}

class ImportParts : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    popt().SDECIMAL = ",";
    popt().SetGS(MakePart<ShemaGrupp>());
    popt().Adress().reset(folder_.path().string());
    popt().Language().SetStrings(215, "QN7-projekt (*.qn7)|*.qn7");
    popt().Language().SetStrings(220, "Öppna projekt");
    for (const int n : {9286, 9287}) popt().Language().SetStrings(n, test::ShippedText("svenska.cod", n));
    savedLinks_ = storageLinks();
    savedWindow_ = mainWindowServices().SetMousePointer;
    mainWindowServices().SetMousePointer = [this](Integer p) { pointers_.push_back(p); };
    storageLinks().ReadProjectIntoScratch = [](const std::string& path, Project& scratch) {
      ProgramContext context = CurrentContext();
      RunState run;
      context.project = &scratch;
      context.run = &run;
      ContextScope scope(context);
      const int fn = FreeFile();
      Open(path, OpenMode::Binary, fn, OpenAccess::Read);
      Single version = 0;
      Get(fn, version);
      const Integer result = ReadProjectFields(fn, version);
      Close(fn);
      return int{result};
    };
  }
  void TearDown() override {
    CloseAll();
    storageLinks() = savedLinks_;
    mainWindowServices().SetMousePointer = savedWindow_;
    ResetAllState();
  }
  // The other project, saved; then the open project with its own values.
  std::filesystem::path SaveOther() {
    SetProject(5);
    const std::filesystem::path path = folder_ / "Annan.qn7";
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn);
    WriteProjectFields(fn);
    Close(fn);
    SetProject(105);
    return path;
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
  std::vector<Integer> pointers_;
  StorageLinks savedLinks_;
  std::function<void(Integer)> savedWindow_;
};

TEST_F(ImportParts, EachPartTakesItsValuesAndNothingElse) {
  struct Case {
    const char* part;
    Taken taken;
  };
  const Case cases[] = {
      {"All", {true, true, true, true, true}},
      {"Facades", {false, true, false, false, false}},
      {"Windows", {false, false, true, false, false}},
      {"Solarshadings", {false, false, false, true, false}},
      {"Thermalbridge", {false, false, false, false, true}},
      {"all", {false, false, false, false, false}},  // names are compared exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    Pv().Pl_WindowChange = 0;
    dialogs_.QueueOpen(SaveOther());
    appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
    EXPECT_TRUE(ImportFromOtherProject(c.part));
    ExpectTaken(c.taken);
    // The open project now differs from what was saved: the save question must come.
    EXPECT_NE(Pv().Pv_ChangeTime, appState().Pv_SavedChangeTime);
    EXPECT_EQ(pointers_, (std::vector<Integer>{11, 0}));
    pointers_.clear();
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
  const auto& request = dialogs_.Records().front().file;
  EXPECT_EQ(request.title, "Öppna projekt");
  EXPECT_EQ(request.filter, "QN7-projekt (*.qn7)|*.qn7");
  EXPECT_EQ(request.fileName, "*.qn7");
  EXPECT_EQ(request.initialFolder, popt().Adress().Project().Dir);
  EXPECT_EQ(request.flags, 4100);
}

TEST_F(ImportParts, WindowsMarkTheWindowsChangedEvenWhenTheyAreEqual) {
  SetProject(5);
  dialogs_.QueueOpen(SaveOther());
  SetProject(5);
  ASSERT_TRUE(ImportFromOtherProject("Windows"));
  EXPECT_EQ(Pv().Pl_WindowChange, -1);
}

TEST_F(ImportParts, ACancelledDialogChangesNothingAndSaysNothing) {
  SaveOther();
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Open);
  EXPECT_FALSE(ImportFromOtherProject("All"));
  ExpectTaken({false, false, false, false, false});
  EXPECT_EQ(Pv().Pv_ChangeTime, 200000000105.0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  EXPECT_TRUE(pointers_.empty());
}

TEST_F(ImportParts, AFileThatCannotBeReadIsReportedAndChangesNothing) {
  const std::filesystem::path good = SaveOther();
  const std::string bytes = test::ReadFile(good);
  const std::filesystem::path cut = folder_ / "Kort.qn7";
  test::WriteFile(cut, bytes.substr(0, bytes.size() / 2));

  dialogs_.QueueOpen(cut);
  EXPECT_FALSE(ImportFromOtherProject("All"));
  ExpectTaken({false, false, false, false, false});
  EXPECT_EQ(Pv().Pv_ChangeTime, 200000000105.0);
  EXPECT_EQ(boxes_.Prompts(),
            std::vector<std::string>{"Kunde inte hämta någon del ur " + cut.string() + ". Projektet är oförändrat."});
  EXPECT_EQ(pointers_, (std::vector<Integer>{11, 0}));
  // In English the same refusal in English.
  popt().Language().SetStrings(9287, test::ShippedText("english.cod", 9287));
  boxes_.Clear();
  dialogs_.QueueOpen(cut);
  EXPECT_FALSE(ImportFromOtherProject("All"));
  EXPECT_EQ(boxes_.Prompts(),
            std::vector<std::string>{"No part could be taken from " + cut.string() + ". The project is unchanged."});
  ExpectTaken({false, false, false, false, false});

  // Without a reader the import fails the same way, with a message of its own.
  storageLinks().ReadProjectIntoScratch = nullptr;
  dialogs_.QueueOpen(good);
  EXPECT_FALSE(ImportFromOtherProject("All"));
  ExpectTaken({false, false, false, false, false});
  EXPECT_EQ(boxes_.MsgBoxCount(), 2u);
}

// A file whose leading version lies outside 199500..300000 is no project file: it is named as such
// and nothing is read. The two ends of the range are project versions.
TEST_F(ImportParts, AFileOfNoProjectVersionIsNamedAndChangesNothing) {
  const std::string bytes = test::ReadFile(SaveOther());
  const struct {
    const char* what;
    Single version;
    bool refusedAsNoProject;
  } cases[] = {{"below", 199499.0f, true}, {"lowest", 199500.0f, false},
               {"highest", 300000.0f, false}, {"above", 300001.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.Clear();
    SetProject(105);
    Pv().Pl_WindowChange = 0;
    std::string changed = bytes;
    std::memcpy(changed.data(), &c.version, 4);
    const std::filesystem::path path = folder_ / "Annan version.qn7";
    test::WriteFile(path, changed);
    dialogs_.QueueOpen(path);
    ImportFromOtherProject("All");
    const bool named = boxes_.MsgBoxCount() == 1 &&
                       boxes_.Prompts()[0] == "Kan ej tolka " + path.string() + " som en QN7 projektfil!";
    EXPECT_EQ(named, c.refusedAsNoProject);
    if (c.refusedAsNoProject) ExpectTaken({false, false, false, false, false});
  }
}

// The general part takes the other project's basement walls with the slab they belong to; the
// facade part leaves this project's walls as they were.
TEST_F(ImportParts, TheGeneralPartTakesTheBasementWalls) {
  const struct {
    const char* part;
    Single expected;
  } cases[] = {{"All", 2.5f}, {"Facades", 7.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    Bv().Bv_Base_Wall.at(0) = 7.0f;
    Bv().Bv_Base_Wall.at(3) = 7.0f;
    Project other;
    other.input.get().bv.Bv_Base_Wall.at(0) = 2.5f;
    other.input.get().bv.Bv_Base_Wall.at(3) = 2.5f;
    TakeProjectPart(other, c.part);
    EXPECT_EQ(Bv().Bv_Base_Wall.at(0), c.expected);
    EXPECT_EQ(Bv().Bv_Base_Wall.at(3), c.expected);
  }
}

// Facades come as not edited: the wall change mark, the summary's wall conductance preview (6) and
// the mean heaviness are cleared for the next run to work out; the other parts leave them.
TEST_F(ImportParts, TakenFacadesCountAsNotEditedAndClearTheWallPreview) {
  for (const char* part : {"Facades", "All", "Windows", "Thermalbridge"}) {
    SCOPED_TRACE(part);
    const bool facades = std::string(part) == "Facades" || std::string(part) == "All";
    Pv().Pl_WallChange = -1;
    runTables().Lv_EnvelopeUA.at(6) = 812.5f;
    runTables().Lv_EnvelopeUA.at(8) = 90.0f;
    runTables().Rv_TotalTyngd = 0.02f;
    Project other;
    other.input.get().pv.Pl_WallChange = -1;
    TakeProjectPart(other, part);
    EXPECT_EQ(Pv().Pl_WallChange, facades ? 0 : -1);
    EXPECT_EQ(runTables().Lv_EnvelopeUA.at(6), facades ? 0.0f : 812.5f);
    EXPECT_EQ(runTables().Rv_TotalTyngd, facades ? 0.0f : 0.02f);
    EXPECT_EQ(runTables().Lv_EnvelopeUA.at(8), 90.0f);
  }
}

}  // namespace
}  // namespace qn7
