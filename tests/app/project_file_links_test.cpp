#include "app/project_file_links.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/message_box.h"
#include "settings/run_backups.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ProjectFileLinks : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedBackups_ = runBackupLinks();
    savedOpen_ = projectOpenLinks();
    runBackupLinks() = RunBackupLinks{};
    projectOpenLinks() = ProjectOpenLinks{};
    InstallProjectFileLinks();
  }
  void TearDown() override {
    runBackupLinks() = savedBackups_;
    projectOpenLinks() = savedOpen_;
    StateTest::TearDown();
  }

  ScriptedMessageBoxes boxes;

 private:
  RunBackupLinks savedBackups_;
  ProjectOpenLinks savedOpen_;
};

// A restore of a backup reads it through the project opener; the backup step points the writer
// back at the project's own file.
TEST_F(ProjectFileLinks, BackupsReachTheOpenerAndTheWriter) {
  const RunBackupLinks& links = runBackupLinks();
  ASSERT_TRUE(links.OpenProjectFile);
  ASSERT_TRUE(links.WriterToOwnPath);
  storageState().Pl_LoadAborted = 0;
  links.OpenProjectFile("/finns/inte/backup.qnb");
  EXPECT_EQ(storageState().Pl_LoadAborted, -1);  // the opener ran and failed on the missing file

  StorageState& st = storageState();
  st.Pl_BackupSave = -1;
  st.Pv_SaveElsewhere = 1;
  links.WriterToOwnPath();
  EXPECT_EQ(st.Pl_BackupSave, 0);
  EXPECT_EQ(st.Pv_SaveElsewhere, 0);

  const ProjectOpenLinks& open = projectOpenLinks();
  EXPECT_TRUE(open.Activate && open.ActivatePresent && open.ShowInformation && open.CloseInformation &&
              open.NoticeAndWait && open.AskQuestion);
}

}  // namespace
}  // namespace qn7
