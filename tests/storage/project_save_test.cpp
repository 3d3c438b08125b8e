#include "storage/project_save.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema_grupp.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/run_backups.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/project_record_stubs.h"
#include "support/source_tree_language.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class ProjectSave : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    projectSaveHooks() = {};
    popt().SetGS(MakePart<ShemaGrupp>());
    test::StubProjectFileRecords();
    // An application-data folder of this test alone.
    SystemFolders folders;
    folders.appData = folder / "appdata";
    SetSystemFolders(folders);
    workFolder = DefaultBackupFileArea();

    target = (folder / "Villa.qn7").string();
    appState().Ps_AktuelProjectFile = target;
    Bv().Bv_Totalyta = 180.0f;
    Pv().Pv_ChangeTime = 261217120000.0;
    appState().Pv_SavedChangeTime = 0.0;
    // A fresh drawing's first save changes a value it stores: from the second on, every save of
    // the same project gives the same bytes.
    Expected(target);
  }
  void TearDown() override {
    ResetSystemFolders();
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    StateTest::TearDown();
  }

  // What the writer makes of the project for `path`.
  std::string Expected(const std::string& path) {
    const std::string scratch = (folder / "expected.bin").string();
    WriteSystemFile(scratch, [&](int fn) { WriteProjectFields(fn, path); });
    return test::ReadFile(scratch);
  }
  std::vector<std::string> WorkFolderEntries() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(workFolder, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    return names;
  }

  test::ScratchFolder folder;
  ScriptedMessageBoxes boxes;
  fs::path workFolder;
  std::string target;
};

// The project goes through a work file of this program's own, which is gone afterwards; another
// program's work file beside it is left alone.
TEST_F(ProjectSave, ASaveWritesTheProjectThroughAWorkFileOfItsOwn) {
  fs::create_directories(workFolder);
  test::WriteFile(workFolder / "QN7LT.QN7", "another program's work");
  test::WriteFile(target, "old");
  EXPECT_TRUE(Lp_Save_exp());
  EXPECT_TRUE(test::ReadFile(target) == Expected(target));
  EXPECT_EQ(WorkFolderEntries(), (std::vector<std::string>{"QN7LT.QN7"}));
  EXPECT_EQ(test::ReadFile(workFolder / "QN7LT.QN7"), "another program's work");
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_EQ(appState().Ps_AktuelProjectFile, target);
  EXPECT_EQ(appState().Pv_SavedChangeTime, Pv().Pv_ChangeTime);
}

TEST_F(ProjectSave, AMissingWorkFolderIsMade) {
  EXPECT_TRUE(Lp_Save_exp());
  EXPECT_TRUE(fs::is_directory(workFolder));
  EXPECT_TRUE(test::ReadFile(target) == Expected(target));
}

// A file where the work folder should be, or where the folder would have to be made: the project
// is written in place, without a word.
TEST_F(ProjectSave, WithoutAWorkFileTheProjectIsWrittenInPlace) {
  fs::create_directories(workFolder.parent_path());
  for (const fs::path& blocker : {workFolder, workFolder.parent_path()}) {
    SCOPED_TRACE(blocker.string());
    fs::remove_all(workFolder.parent_path());
    fs::create_directories(blocker.parent_path());
    test::WriteFile(blocker, "no folder");
    fs::remove(target);
    EXPECT_TRUE(Lp_Save_exp());
    EXPECT_TRUE(test::ReadFile(target) == Expected(target));
    EXPECT_TRUE(boxes.Prompts().empty());
    EXPECT_EQ(test::ReadFile(blocker), "no folder");
  }
}

// A project path whose folder is gone: the work file is written but cannot replace the project,
// and the writer says why the project file cannot be written. Nothing reaches the caller as an
// error, the project stays unsaved and keeps its path.
TEST_F(ProjectSave, AProjectFileThatCannotBeWrittenLeavesTheProjectUnsaved) {
  target = (folder / "saknas" / "Villa.qn7").string();
  appState().Ps_AktuelProjectFile = target;
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  EXPECT_FALSE(Lp_Save_exp());
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Markerad mapp spara till finns ej! Använd 'spara som'!"}));
  // The same refusal in English.
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  boxes.Clear();
  EXPECT_FALSE(Lp_Save_exp());
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"The folder chosen to save to does not exist! Use 'Save as'!"}));
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(appState().Ps_AktuelProjectFile, target);
  EXPECT_NE(appState().Pv_SavedChangeTime, Pv().Pv_ChangeTime);
}

// A project the writer cannot write whole: the good file on disk stays, one message says why.
TEST_F(ProjectSave, AFailedWriteKeepsTheGoodFile) {
  test::WriteFile(target, "good old file");
  project_file::projectFileRecords().Regulation = nullptr;
  EXPECT_FALSE(Lp_Save_exp());
  EXPECT_EQ(test::ReadFile(target), "good old file");
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_TRUE(WorkFolderEntries().empty());
}

// A project file reached through a link: the file the link points to gets the project and keeps
// its permissions, the link stays a link, and no temporary file is left on either side.
TEST_F(ProjectSave, ALinkedProjectFileStaysALinkAndItsFileIsWritten) {
  fs::create_directories(folder / "arkiv");
  const fs::path real = folder / "arkiv" / "Villa-2026.qn7";
  test::WriteFile(real, "old");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(fs::path("arkiv") / "Villa-2026.qn7", target);
  EXPECT_TRUE(Lp_Save_exp());
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(fs::read_symlink(target), fs::path("arkiv") / "Villa-2026.qn7");
  EXPECT_TRUE(test::ReadFile(real) == Expected(target));
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(boxes.Prompts().empty());
  for (const fs::path& place : {folder.path(), folder / "arkiv"})
    for (const auto& entry : fs::directory_iterator(place))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// Every other stored file written the same way (heating and climate-control system files, batch
// lists, templates, backups) writes through a link too, in both of its file modes.
TEST_F(ProjectSave, TheSystemFileWriterWritesThroughLinks) {
  for (const OpenMode mode : {OpenMode::Binary, OpenMode::Output}) {
    const fs::path real = folder / "system-real.qns";
    const fs::path link = folder / "system.qns";
    fs::remove(link);
    test::WriteFile(real, "old");
    fs::create_symlink(real, link);
    WriteSystemFile(link.string(), [mode](int fn) {
      if (mode == OpenMode::Binary) Put(fn, Integer{0x4241});
      else Print(fn, {std::string("AB")});
    }, mode);
    EXPECT_TRUE(fs::is_symlink(link));
    const std::string written = test::ReadFile(real);
    EXPECT_EQ(written.substr(0, 2), "AB");
  }
}

// The system file writer leaves nothing beside its target in either file mode: a whole write
// replaces the target, a body that fails leaves it as it was.
TEST_F(ProjectSave, TheSystemFileWriterLeavesNothingBesideItsTarget) {
  const fs::path place = folder / "systemfiler";
  fs::create_directory(place);
  const fs::path target = place / "system.qns";
  for (const OpenMode mode : {OpenMode::Binary, OpenMode::Output}) {
    for (const bool fails : {false, true}) {
      SCOPED_TRACE(std::string(mode == OpenMode::Binary ? "binary" : "text") + (fails ? ", failing" : ""));
      test::WriteFile(target, "old");
      const auto write = [&] {
        WriteSystemFile(target.string(), [mode, fails](int fn) {
          if (mode == OpenMode::Binary) Put(fn, Integer{0x4241});
          else Print(fn, {std::string("AB")});
          if (fails) Raise(Err::DiskFull);
        }, mode);
      };
      if (fails) {
        EXPECT_EQ(test::ErrorNumberOf(write), 61);
        EXPECT_EQ(test::ReadFile(target), "old");
      } else {
        write();
        EXPECT_EQ(test::ReadFile(target).substr(0, 2), "AB");
      }
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(place)) names.push_back(entry.path().filename().string());
      EXPECT_EQ(names, std::vector<std::string>{"system.qns"});
    }
  }
}

// A project file the user made read-only (directly or behind a link) is not replaced: the save
// says it cannot copy to it (message M6 of the save), writes nothing anywhere and leaves the
// project marked changed. Root may write any file, so the case cannot be made there.
TEST_F(ProjectSave, AReadOnlyProjectFileIsRefusedAndLeftAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "runs as root, who may write a read-only file: the refusal cannot be seen";
  const fs::path real = folder / "skrivskyddad.qn7";
  test::WriteFile(real, "read-only project");
  fs::permissions(real, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::path link = folder / "länk.qn7";
  fs::create_symlink(real, link);
  for (const fs::path& path : {real, link}) {
    SCOPED_TRACE(path.string());
    boxes.Clear();
    appState().Ps_AktuelProjectFile = path.string();
    appState().Pl_InputChanged = true;
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    EXPECT_FALSE(Lp_Save_exp());
    EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Misslyckades att spara! Kan inte kopiera till " + path.string() +
                                                         " Fel i Lp_Save_exp plats 6 och filen är inte uppdaterad."}));
    // In English too, and still nothing written.
    ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
    boxes.Clear();
    EXPECT_FALSE(Lp_Save_exp());
    EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Saving failed! Cannot copy to " + path.string() +
                                                         " Error in Lp_Save_exp place 6 and the file is not updated."}));
    EXPECT_EQ(test::ReadFile(real), "read-only project");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(appState().Pl_InputChanged);
    EXPECT_NE(appState().Pv_SavedChangeTime, Pv().Pv_ChangeTime);
    EXPECT_EQ(appState().Ps_AktuelProjectFile, path.string());
    EXPECT_TRUE(WorkFolderEntries().empty());
  }
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

  // A backup or a measures-analysis copy onto such a file fails with the writer's own message.
  boxes.Clear();
  storageState().Pv_SaveElsewhere = 1;
  storageState().Ps_SaveElsewhereFile = link.string();
  storageState().Pl_LoadAborted = 0;
  EXPECT_FALSE(WriteProjectFile());
  storageState().Pv_SaveElsewhere = 0;
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records().at(0).buttons, vbExclamation);
  EXPECT_NE(boxes.Records().at(0).prompt.find("Permission denied"), std::string::npos);
  EXPECT_EQ(storageState().Pl_LoadAborted, -1);
  EXPECT_EQ(test::ReadFile(real), "read-only project");
  EXPECT_TRUE(fs::is_symlink(link));
}

}  // namespace
}  // namespace qn7
