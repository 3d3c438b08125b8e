#include "app/storage_link_services.h"

#include <gtest/gtest.h>

#include <string>

#include "model/input/bv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "storage/storage_links.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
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

}  // namespace
}  // namespace qn7
