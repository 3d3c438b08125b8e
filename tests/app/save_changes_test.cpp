#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/project_activation.h"
#include "app/project_fixture.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/settings_links.h"
#include "settings/settings_part.h"
#include "model/loads/shema_grupp.h"
#include "storage/project_file_fields.h"
#include "storage/project_save.h"

namespace qn7 {
namespace {

class SaveChanges : public test::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // The recent list's registration marks the project saved, as the program wires it.
    settingsLinks().MarkProjectUnchanged = [] { MarkProjectUnchanged(); };
    // A saved project: the writer makes the stamps equal, as a save does.
    projectSaveHooks().SaveProject = [this] {
      saves.push_back("project " + appState().Ps_AktuelProjectFile);
      MarkProjectUnchanged();
    };
    appState().Ps_AktuelProjectFile = Path("Villa.qn7");
    appState().Ps_ProjectFileName = Path("Villa.qn7");
    Pv().Pv_ChangeTime = 240101120000.0;
    appState().Pv_SavedChangeTime = 240101120000.0;
  }
  void TearDown() override {
    settingsLinks().MarkProjectUnchanged = nullptr;
    ProjectFixture::TearDown();
  }
  void Edit(double stamp) { Pv().Pv_ChangeTime = stamp; }
};

TEST_F(SaveChanges, AnUnchangedProjectGoesOnWithoutAQuestion) {
  EXPECT_TRUE(AskSaveChanges("QN7", 1));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_TRUE(saves.empty());
}

TEST_F(SaveChanges, TheQuestionAndTheThreeAnswers) {
  struct Case {
    int reply;
    bool goOn;
    bool saved;
  };
  for (const Case& c : {Case{vbNo, true, false}, Case{vbCancel, false, false}, Case{vbYes, true, true}}) {
    boxes.Clear();
    saves.clear();
    Edit(240102080000.0);
    boxes.QueueAnswer(c.reply);
    EXPECT_EQ(AskSaveChanges("", 1), c.goOn) << c.reply;
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    const auto& box = boxes.Records()[0];
    EXPECT_EQ(box.prompt, "Projektet har ändrats. Vill du spara?");
    EXPECT_EQ(box.title, "QN7");
    EXPECT_EQ(box.buttons, vbYesNoCancel | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(saves, c.saved ? std::vector<std::string>{"project " + Path("Villa.qn7")} : std::vector<std::string>{})
        << c.reply;
  }
  // The save put the project first in the recent list.
  EXPECT_EQ(popt().ProjectFileMemory(1), Path("Villa.qn7"));
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

TEST_F(SaveChanges, AnAnswerPassedInIsTakenSilently) {
  Edit(240102080000.0);
  EXPECT_TRUE(AskSaveChanges("", 1, Variant(Integer{7})));
  EXPECT_FALSE(AskSaveChanges("", 1, Variant(Integer{2})));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_TRUE(saves.empty());

  EXPECT_TRUE(AskSaveChanges("", 1, Variant(Integer{6})));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(saves.size(), 1u);

  // A missing answer, or 0, asks.
  Edit(240102090000.0);
  boxes.QueueAnswer(vbNo);
  EXPECT_TRUE(AskSaveChanges("", 1, Variant(Integer{0})));
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST_F(SaveChanges, EditsAfterASaveOrALoadAreAskedAboutAgain) {
  // First edit, saved.
  Edit(240102080000.0);
  boxes.QueueAnswer(vbYes);
  EXPECT_TRUE(AskSaveChanges("", 1));
  // A project loaded and registered: stamps equal again.
  Edit(240103080000.0);
  popt().SetMemory(Path("Villa.qn7"));
  EXPECT_TRUE(AskSaveChanges("", 1));
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  // The next edit must not be lost silently.
  Edit(240103090000.0);
  boxes.QueueAnswer(vbCancel);
  EXPECT_FALSE(AskSaveChanges("", 1));
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
}

TEST_F(SaveChanges, AnUnnamedProjectIsSavedThroughSaveAsOnce) {
  appState().Ps_ProjectFileName = "Namnlöst projekt";
  appState().Ps_ProjectFileTitle = "Förslag.qn7";
  Edit(240102080000.0);
  boxes.QueueAnswer(vbYes);
  dialogs.QueueSave(Path("Ny.qn7"));
  EXPECT_TRUE(AskSaveChanges("", 1));
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].file.fileName, std::filesystem::path("Förslag.qn7"));
  EXPECT_EQ(saves, (std::vector<std::string>{"project " + Path("Ny.qn7")}));
  EXPECT_EQ(popt().ProjectFileMemory(1), Path("Ny.qn7"));

  // Cancel in the dialog stops the caller.
  Edit(240102090000.0);
  appState().Ps_ProjectFileName = "";
  boxes.QueueAnswer(vbYes);
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  EXPECT_FALSE(AskSaveChanges("", 1));
  EXPECT_EQ(saves.size(), 1u);
}

TEST_F(SaveChanges, SavingAsATemplateIsNotOverwrittenByAProjectSave) {
  appState().Ps_ProjectFileName = "Namnlöst projekt";
  Edit(240102080000.0);
  boxes.QueueAnswer(vbYes);
  dialogs.QueueSave(Path("mall.txt"));
  EXPECT_TRUE(AskSaveChanges("", 1));
  EXPECT_EQ(saves, (std::vector<std::string>{"template " + Path("mall.txt")}));
}

// ---- Save-as ----------------------------------------------------------------------------------

class SaveChangesSaveAs : public SaveChanges {};

TEST_F(SaveChangesSaveAs, TheDialogIsAskedForAProjectFile) {
  std::string offered = "*.qn7";
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  EXPECT_FALSE(SaveProjectAs(offered, 1));
  ASSERT_EQ(dialogs.Records().size(), 1u);
  const FileDialogRequest& r = dialogs.Records()[0].file;
  EXPECT_EQ(r.filter, "QN7-projekt (*.qn7)|*.qn7|Alla filer (*.*)|*.*");
  EXPECT_EQ(r.title, "Spara projekt som");
  EXPECT_EQ(r.defaultExt, "qn7");
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_EQ(r.flags, cdlOFNHideReadOnly | cdlOFNOverwritePrompt);
  EXPECT_TRUE(r.cancelError);
  EXPECT_EQ(r.fileName, std::filesystem::path("*.qn7"));
  // Cancel changes nothing.
  EXPECT_TRUE(saves.empty());
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("Villa.qn7"));
  EXPECT_EQ(popt().ProjectFileMemory(1), "");
}

TEST_F(SaveChangesSaveAs, TheExtensionDecidesProjectOrTemplate) {
  struct Case {
    std::string name;
    std::string kind;
  };
  for (const Case& c : {Case{"Hus.qn7", "project"}, Case{"HUS2.QN7", "project"}, Case{"hus3.Qn7", "project"},
                        Case{"mall.qn7t", "template"}, Case{"mall.txt", "template"}}) {
    saves.clear();
    std::string offered = "*.qn7";
    dialogs.QueueSave(Path(c.name));
    EXPECT_TRUE(SaveProjectAs(offered, 1)) << c.name;
    EXPECT_EQ(saves, (std::vector<std::string>{c.kind + " " + Path(c.name)})) << c.name;
  }
}

TEST_F(SaveChangesSaveAs, TheChosenFileBecomesTheCurrentProjectAndIsActivated) {
  appState().ResultCaptionPrefix = "Res: ";
  Edit(240102080000.0);
  const std::string chosen = Path("Radhus.qn7");
  test::WriteFile(chosen, "befintlig fil som skrivs över");
  std::string offered = "*.qn7";
  dialogs.QueueSave(chosen);

  EXPECT_TRUE(SaveProjectAs(offered, 1));

  const AppState& s = appState();
  EXPECT_EQ(s.Ps_AktuelProjectFile, chosen);
  EXPECT_EQ(s.Ps_SaveFile, chosen);
  EXPECT_EQ(s.NewProjectTitle, chosen);
  EXPECT_EQ(s.Ps_ProjectFileTitle, "Radhus.qn7");
  EXPECT_EQ(popt().Adress().Project().Dir, folder.path().string());
  EXPECT_EQ(popt().ProjectFileMemory(1), chosen);
  // The existing file is written over (the dialog asked before it gave the name).
  EXPECT_EQ(saves, (std::vector<std::string>{"project " + chosen}));
  // Activated without display: one run, the name from the file.
  EXPECT_EQ(runs, (std::vector<std::string>{"AktivateProjGrunden 2"}));
  EXPECT_EQ(s.Ps_ProjectFileName, "Radhus.qn7");
  EXPECT_TRUE(Logged("MDIForm_Activate"));
  EXPECT_EQ(ResultCaption(), "Res: Radhus.qn7");
  EXPECT_EQ(pointers, (std::vector<Integer>{kPointerHourglass, kPointerDefault}));
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

TEST_F(SaveChangesSaveAs, ModeTwoActivatesThroughThePresentVariant) {
  std::string offered = "*.qn7";
  dialogs.QueueSave(Path("Skola.qn7"));
  EXPECT_TRUE(SaveProjectAs(offered, 2));
  EXPECT_EQ(runs, (std::vector<std::string>{"AktivateProjPresent 2"}));
}

TEST_F(SaveChangesSaveAs, AFailureAfterTheDialogGivesFalse) {
  projectSaveHooks().SaveProject = [] { throw RuntimeError(Err::PermissionDenied); };
  std::string offered = "*.qn7";
  dialogs.QueueSave(Path("Låst.qn7"));
  EXPECT_FALSE(SaveProjectAs(offered, 1));
  EXPECT_EQ(pointers.back(), kPointerDefault);
}

// With the project writer itself: a save that fails leaves the project unsaved and out of the
// recent list, and the question stops its caller rather than lose the edits.
class SaveChangesWriter : public SaveChangesSaveAs {
 protected:
  void SetUp() override {
    SaveChangesSaveAs::SetUp();
    projectSaveHooks() = {};
    popt().SetGS(MakePart<ShemaGrupp>());
    auto stub = [](int fn, bool, Single) { Put(fn, Integer{0}); };
    auto& r = project_file::projectFileRecords();
    r.MeasuresAnalysis = r.PassiveHouse = r.Regulation = r.PrimaryEnergyFactors = stub;
  }
  void TearDown() override {
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    SaveChangesSaveAs::TearDown();
  }
};

TEST_F(SaveChangesWriter, AFailedSaveKeepsTheProjectUnsaved) {
  appState().Ps_AktuelProjectFile = Path("saknas/Villa.qn7");
  Edit(240102080000.0);
  boxes.QueueAnswer(vbYes);
  EXPECT_FALSE(AskSaveChanges("", 1));
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_NE(popt().ProjectFileMemory(1), Path("saknas/Villa.qn7"));

  std::string offered = "*.qn7";
  dialogs.QueueSave(Path("saknas/Ny.qn7"));
  EXPECT_FALSE(SaveProjectAs(offered, 1));
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_NE(popt().ProjectFileMemory(1), Path("saknas/Ny.qn7"));
  // The names stay the project's own, and nothing is activated under the failed name.
  EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("saknas/Villa.qn7"));
  EXPECT_EQ(appState().Ps_ProjectFileName, Path("Villa.qn7"));
  EXPECT_NE(appState().Ps_SaveFile, Path("saknas/Ny.qn7"));
  EXPECT_TRUE(runs.empty());
}

// The quick area reader of the start windows finds the area where the writer puts it.
TEST_F(SaveChangesWriter, TheAreaReaderFollowsTheWriter) {
  Bv().Bv_Totalyta = 987.5f;
  Edit(240102080000.0);
  boxes.QueueAnswer(vbYes);
  EXPECT_TRUE(AskSaveChanges("", 1));
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  EXPECT_EQ(popt().ProjectFileMemory(1), Path("Villa.qn7"));
  Bv().Bv_Totalyta = 1.0f;
  EXPECT_EQ(ReadProjectFileArea(Path("Villa.qn7")), 987.5f);
}

}  // namespace
}  // namespace qn7
