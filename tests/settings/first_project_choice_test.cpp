#include "settings/first_project_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using A = FirstProjectAction;

// Type buildings: the office and school files exist, the residence's is named but missing.
class FirstProjectChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFile(root_ / "Kontor.QN7", "x");
    test::WriteFile(root_ / "Skola.QN7", "x");
    test::WriteFile(root_ / "Senaste.QN7", "x");
    fs::create_directories(root_ / "QN7");
    fromFile.File1N = "Kontorshus";
    fromFile.File1F = P("Kontor.QN7");
    fromFile.File2N = "Flerbostadshus";
    fromFile.File2F = P("Hyresfast.QN7");
    fromFile.File3N = "Skola";
    fromFile.File3F = P("Skola.QN7");
    builtIn.File1N = "typkontor";
    builtIn.File2N = "typbostad";
    builtIn.File3N = "typskola";
  }
  std::string P(const char* name) const { return (root_ / name).string(); }
  std::string Area() const { return (root_ / "QN7").string(); }
  FirstProjectInputs In(Integer setMode, const TypeBuildingStart& types, Integer selType = 2) const {
    FirstProjectInputs in;
    in.SetMode = setMode;
    in.SelType = selType;
    in.types = types;
    in.lastSaved = P("Senaste.QN7");
    in.backupFolder = Area();
    return in;
  }

  test::ScratchFolder root_;
  TypeBuildingStart fromFile, builtIn;
};

TEST_F(FirstProjectChoice, TheTypeBuildingsOfTheStartPanel) {
  struct Case {
    Integer setMode;
    bool withStartFile;
    Integer selType;
    A action;
    Integer buildingType, flats, kind, origin;
    const char* originName;
    const char* title;
    bool missingMessage;
    Integer nameText;
  };
  const Case cases[] = {
      {0, true, 2, A::TypeBuildingFile, 1, 0, 0, 1, "Kontorshus", "Nytt kontor", false, 0},
      {0, false, 2, A::BuiltInType, 1, 0, 0, 2, "", "Nytt kontor", false, 0},
      // The residence's file is named but missing: reported, then the built-in residence.
      {1, true, 2, A::BuiltInType, 2, 1, 1, 4, "", "Ny bostad", true, 5258},
      {1, false, 2, A::BuiltInType, 2, 1, 1, 4, "", "Ny bostad", false, 5258},
      {2, true, 2, A::TypeBuildingFile, 3, 0, 0, 5, "Skola", "Ny skola", false, 5260},
      {2, false, 2, A::BuiltInType, 3, 0, 0, 6, "", "Ny skola", false, 5260},
      // Without a wait the names stay as the set-up leaves them.
      {2, true, 0, A::TypeBuildingFile, 3, 0, 0, 5, "Skola", "Ny skola", false, 0},
  };
  for (const Case& c : cases) {
    const FirstProjectPlan p = PlanFirstProject(In(c.setMode, c.withStartFile ? fromFile : builtIn, c.selType));
    const std::string label = std::to_string(c.setMode) + (c.withStartFile ? " from file" : " built in");
    EXPECT_EQ(p.action, c.action) << label;
    EXPECT_EQ(p.BuildingType, c.buildingType) << label;
    EXPECT_EQ(p.Flats, c.flats) << label;
    EXPECT_EQ(p.TypeFlag, 1) << label;
    EXPECT_EQ(p.BuildingKind, c.kind) << label;
    EXPECT_EQ(p.StartOrigin, c.origin) << label;
    EXPECT_EQ(p.StartOriginName, c.originName) << label;
    EXPECT_EQ(p.NewProjectTitle, c.title) << label;
    EXPECT_EQ(p.ReportMissingTypeFile, c.missingMessage) << label;
    EXPECT_EQ(p.ProjectNameText, c.nameText) << label;
    // A type building is never the project's own file.
    EXPECT_EQ(p.Ps_AktuelProjectFile, "") << label;
  }
  EXPECT_EQ(PlanFirstProject(In(0, fromFile)).File, P("Kontor.QN7"));
  EXPECT_EQ(PlanFirstProject(In(1, fromFile)).MissingFile, P("Hyresfast.QN7"));
}

// A residence is checked as a dwelling, the office and the school as premises.
TEST_F(FirstProjectChoice, TypeBuildingsAreCheckedByTheirKind) {
  for (const TypeBuildingStart* types : {&fromFile, &builtIn}) {
    EXPECT_EQ(PlanFirstProject(In(0, *types)).RegulationBuildingIndex, 2);
    EXPECT_EQ(PlanFirstProject(In(1, *types)).RegulationBuildingIndex, 1);
    EXPECT_EQ(PlanFirstProject(In(2, *types)).RegulationBuildingIndex, 2);
  }
}

TEST_F(FirstProjectChoice, LastSavedOpenResetAndOtherChoices) {
  const FirstProjectPlan last = PlanFirstProject(In(3, fromFile));
  EXPECT_EQ(last.action, A::LastSaved);
  EXPECT_EQ(last.File, P("Senaste.QN7"));
  EXPECT_EQ(last.Ps_AktuelProjectFile, P("Senaste.QN7"));
  EXPECT_EQ(last.StartOrigin, 0);

  FirstProjectInputs empty = In(3, fromFile);
  empty.lastSaved.clear();
  EXPECT_EQ(PlanFirstProject(empty).File, "");

  EXPECT_EQ(PlanFirstProject(In(4, fromFile)).action, A::OpenDialog);
  EXPECT_EQ(PlanFirstProject(In(5, fromFile)).action, A::Reset);
  EXPECT_EQ(PlanFirstProject(In(7, fromFile)).action, A::OpenDialog);
  EXPECT_EQ(PlanFirstProject(In(-1, fromFile)).action, A::OpenDialog);
}

TEST_F(FirstProjectChoice, TheRestoreReadsTheChosenCopyAndLeavesNoOwnFile) {
  struct Case {
    bool copy1, copy2;
    Integer kind;
    const char* reads;  // nullptr: nothing
    bool missing;
  };
  const Case cases[] = {
      {true, true, 1, "QN7_BackUp.qn7", false},
      {true, true, 2, "QN7_BackUp_2.qn7", false},
      {true, false, 2, "QN7_BackUp.qn7", true},
      {false, false, 2, nullptr, true},
      {false, true, 1, nullptr, true},
  };
  for (const Case& c : cases) {
    fs::remove(root_ / "QN7" / "QN7_BackUp.qn7");
    fs::remove(root_ / "QN7" / "QN7_BackUp_2.qn7");
    if (c.copy1) test::WriteFile(root_ / "QN7" / "QN7_BackUp.qn7", "x");
    if (c.copy2) test::WriteFile(root_ / "QN7" / "QN7_BackUp_2.qn7", "x");
    FirstProjectInputs in = In(6, fromFile);
    in.RestoreKind = c.kind;
    const FirstProjectPlan p = PlanFirstProject(in);
    const std::string label = std::to_string(c.copy1) + std::to_string(c.copy2) + " kind " + std::to_string(c.kind);
    EXPECT_EQ(p.action, A::Restore) << label;
    EXPECT_EQ(p.File, c.reads ? (root_ / "QN7" / c.reads).string() : "") << label;
    EXPECT_EQ(p.ReportMissingBackup, c.missing) << label;
    if (c.missing) {
      EXPECT_EQ(p.MissingFile, RestoreCopyPath(Area(), c.kind)) << label;
    }
    EXPECT_EQ(p.Ps_AktuelProjectFile, "") << label;
  }
}

TEST_F(FirstProjectChoice, ACommandLineProjectIsReadOverTheOfficeAndBecomesTheOwnFile) {
  FirstProjectInputs in = In(0, fromFile);
  in.command.FileGiven = true;
  in.command.FileFound = true;
  in.command.GivenFile = P("Senaste.QN7");
  FirstProjectPlan p = PlanFirstProject(in);
  EXPECT_EQ(p.action, A::TypeBuildingFile);
  EXPECT_EQ(p.StartOrigin, 1);
  EXPECT_EQ(p.CommandLineProject, P("Senaste.QN7"));
  EXPECT_FALSE(p.ReportMissingCommandLineProject);
  EXPECT_EQ(p.Ps_AktuelProjectFile, P("Senaste.QN7"));

  in.command.FileFound = false;
  in.command.GivenFile = P("Saknas.QN7");
  p = PlanFirstProject(in);
  EXPECT_TRUE(p.ReportMissingCommandLineProject);
  EXPECT_EQ(p.CommandLineProject, P("Saknas.QN7"));
  EXPECT_EQ(p.Ps_AktuelProjectFile, "");
}

// Without the panel, working modes 1, 2 and 3 open presentation modes 3, 1 and 6; others keep it.
TEST(StartPresentationMode, TheWorkingModeGivesThePresentationMode) {
  const std::pair<Integer, Long> cases[] = {{0, 4}, {1, 3}, {2, 1}, {3, 6}, {4, 4}, {-1, 4}};
  for (const auto& [workingMode, expected] : cases) EXPECT_EQ(StartPresentationMode(workingMode, 4), expected) << workingMode;
}

}  // namespace
}  // namespace qn7
