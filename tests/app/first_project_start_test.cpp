// The start's first project carried out: each start-panel choice with and without its type
// building, the last saved project, the open dialog, the restore of either backup copy, and a
// command-line project found, missing or unreadable; the names the start leaves and its runs.
#include "app/first_project_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/file_command_fixture.h"
#include "common/app_state.h"
#include "model/climate/climate_loader.h"
#include "model/envelope/um_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "runtime/file_io.h"
#include "model/supply/production_unit.h"
#include "settings/run_backups.h"
#include "storage/project_defaults.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class FirstProjectStart : public test::FileCommandFixture {
 protected:
  void SetUp() override {
    FileCommandFixture::SetUp();
    // The built-in types and the Göteborg test year come from the build's data, read only.
    popt().Adress().reset(QN7_BUILD_DATA_DIR);
    popt().SROOTDIR = QN7_BUILD_DATA_DIR;
    popt().Adress().Program().Dir = (folder / "program").string();
    // The new project's site, as the start's data files leave it loaded.
    LoadClimateFile(NewProjectSiteNr());
    Language& texts = popt().Language();
    texts.SetStrings(4358, "Filen");
    texts.SetStrings(4359, " kan ej hittas!");
    texts.SetStrings(3600, "Saknas: ");
    texts.SetStrings(3601, "Kommandorad");
    texts.SetStrings(222, "Namnlöst projekt");
    // Type buildings with a site of their own: no climate is loaded for them.
    projectInput().SVEBY16 = 12;
    office = ProjectFile("Kontor.QN7", 900.0f);
    residence = ProjectFile("Hyresfast.QN7", 500.0f);
    school = ProjectFile("Skola.QN7", 700.0f);
    villa = ProjectFile("Villa.qn7", 180.0f);
    backups = folder / "appdata" / "QN7";
    fs::create_directories(backups);
    programBackup().BackupFileArea = backups.string();
  }

  struct Outcome {
    Single area;
    Integer origin;
    std::string aktuel, title;
  };

  // The start's steps from the choice on, as the start form runs them.
  Outcome Start(const FirstProjectInputs& in, std::vector<std::string>* messages = nullptr) {
    Bv().Bv_Totalyta = 1.0f;
    // The project before the start has nothing to save.
    appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
    runs.clear();
    boxes.Clear();
    const FirstProjectPlan plan = PlanFirstProject(in);
    FirstProjectLinks links;
    links.OpenProjectDialog = [] { OpenProjectFromStartPanel(); };
    MakeFirstProject(plan, links);
    const std::string kept = RunFirstCalculations();
    Integer step = 0;
    LoadCommandLineProjectAndActivate(plan, kept, step);
    if (messages != nullptr) *messages = boxes.Prompts();
    const AppState& s = appState();
    return {Bv().Bv_Totalyta, s.StartOrigin, s.Ps_AktuelProjectFile, s.Ps_ProjectFileTitle};
  }

  FirstProjectInputs Choice(Integer setMode) const {
    FirstProjectInputs in;
    in.SetMode = setMode;
    in.SelType = 2;
    in.types = {"Kontorshus", office, "Flerbostadshus", residence, "Skola", school, "start"};
    in.backupFolder = backups.string();
    return in;
  }

  std::string office, residence, school, villa;
  fs::path backups;
};

TEST_F(FirstProjectStart, EachChoiceMakesItsProjectUnderItsNames) {
  const std::string copy1 = (backups / kBackupCopy1).string();
  const std::string copy2 = (backups / kBackupCopy2).string();
  fs::copy_file(ProjectFile("b1.qn7", 300.0f), copy1);
  fs::copy_file(ProjectFile("b2.qn7", 250.0f), copy2);
  popt().SetMemory(villa);

  struct Case {
    const char* name;
    Integer setMode;
    Integer restoreKind;
    bool emptyStartFile;
    bool missingTypeFile;
    Single area;
    Integer origin;
    std::string aktuel;
    std::string title;  // empty: not checked
    const char* message;  // the start of the one message, or nullptr for none
  };
  const Case cases[] = {
      // A missing type file: the message names the file, the built-in type of its kind follows.
      {"missing office file", 0, 1, false, true, -1.0f, 2, "", "", "Filen"},
      {"office from its file", 0, 1, false, false, 900.0f, 1, "", "", nullptr},
      // The residence and school are named by texts 5258 and 5260, also when they came from
      // their files; they have no file of their own.
      {"residence from its file", 1, 1, false, false, 500.0f, 3, "", "Ny bostad (typ)", nullptr},
      {"school from its file", 2, 1, false, false, 700.0f, 5, "", "Ny skola (typ)", nullptr},
      {"missing residence file", 1, 1, false, true, -1.0f, 4, "", "Ny bostad (typ)", "Filen"},
      {"built-in office without a start file", 0, 1, true, false, -1.0f, 2, "", "", nullptr},
      {"last saved project", 3, 1, false, false, 180.0f, 0, villa, "", nullptr},
      // The resume reads copy 2 and ends with it; a backup copy is never the project's own file.
      {"resume of an interrupted project", 6, 2, false, false, 250.0f, 0, "", "", nullptr},
      {"restore of the latest copy", 6, 1, false, false, 300.0f, 0, "", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetAppState();
    FirstProjectInputs in = Choice(c.setMode);
    in.RestoreKind = c.restoreKind;
    in.lastSaved = popt().ProjectFileMemory(1);
    if (c.emptyStartFile) in.types = {"typkontor", "", "typbostad", "", "typskola", "", ""};
    if (c.missingTypeFile) in.types.File1F = in.types.File2F = Path("Borta.QN7");
    std::vector<std::string> messages;
    const Outcome out = Start(in, &messages);
    if (c.area > 0) {
      EXPECT_EQ(out.area, c.area);
    } else {
      EXPECT_GT(out.area, 1.0f);  // a built-in type has a floor of its own
    }
    EXPECT_EQ(out.origin, c.origin);
    EXPECT_EQ(out.aktuel, c.aktuel);
    EXPECT_EQ(appState().Ps_SaveFile, c.aktuel);
    if (!std::string(c.title).empty()) {
      EXPECT_EQ(out.title, c.title);
    }
    if (c.message == nullptr) {
      EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
    } else {
      ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
      EXPECT_EQ(messages[0], "Filen" + Path("Borta.QN7") + " kan ej hittas!");
    }
    // Two runs before the main window, two after the activation.
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "Starting QN7 0"), 4) << testing::PrintToString(runs);
    EXPECT_EQ(runs.back(), "Starting QN7 0");
    // Nothing the start read from the backup area joins the recent list.
    EXPECT_EQ(popt().ProjectFileMemory(1), villa);
  }
  EXPECT_EQ(appState().StartOriginStamp, 0.0);
}

// Without its file the start builds the type building in: the same building the shipped file
// holds, not the general defaults of an older start.
TEST_F(FirstProjectStart, ATypeBuildingWithoutItsFileIsTheBuildingTheShippedFileHolds) {
  struct Kind {
    Integer setMode;
    const char* file;
  };
  // What tells the type buildings from a general new project: envelope, week, ventilation,
  // hot water, heat source and regulation category.
  struct Figures {
    std::vector<double> values;
    static Figures Now() {
      const BvInput& bv = Bv();
      const BlInput& bl = Bl();
      BBR_Class& check = RegulationCheck();
      const Primärenergi& supply = *MyPrimEnergy();
      return {{bv.Bv_Totalyta, bv.Bv_Wall.at(0, 2), bv.Bv_Wall.at(3, 2), bv.Bv_Window.at(0, 2), bv.Bv_Roof.at(2),
               bv.Bv_Leaking, bv.Bv_Leaking2, static_cast<double>(bl.HVACDAY), static_cast<double>(bl.Bl_TwoZone),
               static_cast<double>(bv.Bv_Systemval.at(1)), static_cast<double>(bv.Bv_Systemval.at(2)),
               bv.Bv_HygienFlow.at(1, 1), bv.Bv_HygienFlow.at(2, 1), bv.Bv_HygienFlow.at(1, 2),
               bv.Bv_Verkningsgrad.at(1), bv.Bv_Fantal.at(1), Lv().Lv_MinTillatenTemp.at(2, 1),
               Lv().Lv_Load.at(1, 3, 1, 2, 1), Lv().Lv_Load.at(2, 3, 1, 2, 1), QVV().Ene(0),
               static_cast<double>(Um().Length_Bridge_Nr()), static_cast<double>(check.Version),
               static_cast<double>(check.Byggnads_Index), check.Fastighetsel_Extra_Andel,
               static_cast<double>(supply.UnitNr), static_cast<double>(supply.Unit(1).Heater_Nr)}};
    }
  };
  // The shipped files hold every record a project stores; the program has read its heat-plant
  // catalogue, whose standard source heats a new project.
  project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
  Integer fn = static_cast<Integer>(FreeFile());
  Open((fs::path(QN7_DATA_DIR) / "HeatPlants" / "Data [Svenska].QN7HPData").string(), OpenMode::Input, fn);
  HeatCatalogue().ReadData(fn);
  Close(fn);
  ASSERT_EQ(HeatCatalogue().Heaters.StandardNr, 2);
  for (const Kind& k : {Kind{kStartOffice, "Kontor.QN7"}, Kind{kStartResidence, "Hyresfast.QN7"},
                        Kind{kStartSchool, "Skola.QN7"}}) {
    SCOPED_TRACE(k.file);
    std::vector<Figures> made;
    for (const bool withFile : {true, false}) {
      resetAppState();
      FirstProjectInputs in = Choice(k.setMode);
      const std::string file = withFile ? (fs::path(QN7_DATA_DIR) / k.file).string() : Path("Borta.QN7");
      in.types.File1F = in.types.File2F = in.types.File3F = file;
      std::vector<std::string> messages;
      Start(in, &messages);
      // Only the missing file is reported.
      EXPECT_EQ(messages.size(), withFile ? 0u : 1u) << testing::PrintToString(messages);
      made.push_back(Figures::Now());
    }
    ASSERT_EQ(made[0].values.size(), made[1].values.size());
    for (std::size_t i = 0; i < made[0].values.size(); ++i)
      EXPECT_DOUBLE_EQ(made[1].values[i], made[0].values[i]) << "figure " << i;
  }
}

TEST_F(FirstProjectStart, AMissingResumeCopyIsReportedAndTheLatestCopyServes) {
  fs::copy_file(ProjectFile("b1.qn7", 300.0f), backups / kBackupCopy1);
  FirstProjectInputs in = Choice(kStartRestore);
  in.RestoreKind = 2;
  std::vector<std::string> messages;
  const Outcome out = Start(in, &messages);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Hittar ej filen " + (backups / kBackupCopy2).string());
  EXPECT_EQ(out.area, 300.0f);
  EXPECT_EQ(out.aktuel, "");
}

TEST_F(FirstProjectStart, TheTypeBuildingsOriginIsKept) {
  Start(Choice(kStartOffice));
  EXPECT_EQ(appState().StartOriginName, "Kontorshus");
  EXPECT_NE(appState().StartOriginStamp, kBuiltInOriginStamp);
  FirstProjectInputs in = Choice(kStartOffice);
  in.types.File1F.clear();
  Start(in);
  EXPECT_EQ(appState().StartOriginName, "");
  EXPECT_EQ(appState().StartOriginStamp, kBuiltInOriginStamp);
}

TEST_F(FirstProjectStart, TheOpenChoiceReadsTheChosenFileAndACancelReadsNothing) {
  dialogs.QueueOpen(villa);
  EXPECT_EQ(Start(Choice(kStartOpenProject)).area, 180.0f);
  EXPECT_EQ(popt().ProjectFileMemory(1), villa);
  // Any other choice opens as choice 4 does; Cancel leaves the project made before.
  dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
  Bv().Bv_Totalyta = 1.0f;
  const Outcome out = Start(Choice(9));
  EXPECT_EQ(out.area, 1.0f);
}

// A command-line project is read over the office made first; a missing one and one that cannot
// be read are reported, and the start goes on with the office (no end of the program).
TEST_F(FirstProjectStart, TheCommandLineProjectIsReadOverTheOffice) {
  const std::string damaged = DamagedFile("Trasig.qn7");
  const std::string gone = Path("Borta.qn7");
  struct Case {
    std::string file;
    bool found;
    Single area;
    std::string aktuel;
    const char* message;
  };
  const Case cases[] = {
      {villa, true, 180.0f, villa, nullptr},
      {gone, false, 900.0f, "", "Saknas: ["},
      {damaged, true, 900.0f, "", "Kan inte ladda filen!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    resetAppState();
    popt().SetProjectFileMemory(1, "");
    FirstProjectInputs in = Choice(kStartOffice);
    in.SelType = 2;
    in.command = {c.file, true, c.found, c.file};
    std::vector<std::string> messages;
    const Outcome out = Start(in, &messages);
    EXPECT_EQ(out.area, c.area);
    EXPECT_EQ(out.origin, 1);  // the office made first
    EXPECT_EQ(out.aktuel, c.aktuel);
    if (c.message == nullptr) {
      EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
      EXPECT_EQ(popt().ProjectFileMemory(1), villa);
      EXPECT_EQ(out.title, "Villa.qn7");
      EXPECT_NE(std::find(runs.begin(), runs.end(), "Start 2 0"), runs.end());
    } else {
      ASSERT_FALSE(messages.empty());
      EXPECT_EQ(messages.back().rfind(c.message, 0), 0u) << messages.back();
      EXPECT_EQ(popt().ProjectFileMemory(1), "");
    }
    if (!c.found) {
      EXPECT_EQ(runs.size(), 2u);  // no activation and no further runs
    }
  }
}

}  // namespace
}  // namespace qn7
