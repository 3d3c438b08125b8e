#include "model/climate/standard_site_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "platform/message_box.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// The table every opened project's climate takes, over a scratch program folder whose folders
// were last changed an hour ago (as a program folder stands), so that the kept table is trusted.
class KeptStandardSiteTable : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ResetStandardSiteReports();
    sveby16_ = root_.path() / "Climate" / "Sveby16";
    fs::create_directories(sveby16_);
    test::WriteFile(sveby16_ / "Adelso_2016.csv", "x");
    Settle();
    popt().SROOTDIR = root_.path().string();
  }
  void TearDown() override {
    ResetStandardSiteReports();
    StateTest::TearDown();
  }
  void Settle() {
    const fs::file_time_type hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::path& p : {root_.path(), root_.path() / "Climate", sveby16_}) fs::last_write_time(p, hourAgo);
  }
  // The table a project's climate builds, as an open makes a climate anew.
  static std::string TestYearOf(int site) {
    ClimateClass climate;
    return climate.D().FileName(site, 0);
  }

  test::ScratchFolder root_;
  fs::path sveby16_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(KeptStandardSiteTable, IsBuiltOnceForTheOpensOfOneFolderAndAgainWhenTheFolderChanges) {
  const std::uint64_t before = StandardSiteTableBuilds();
  // Site 1 Abisko has no test year; site 2 Adelsö finds its file under its name without Swedish
  // letters.
  EXPECT_EQ(TestYearOf(1), "");
  EXPECT_EQ(TestYearOf(2), "Adelso_2016.csv");
  EXPECT_EQ(TestYearOf(2), "Adelso_2016.csv");
  EXPECT_EQ(StandardSiteTableBuilds(), before + 1);

  // A file added to the data-set folder changes its time: the next open lists it.
  test::WriteFile(sveby16_ / "Abisko_2016.csv", "x");
  EXPECT_EQ(TestYearOf(1), "Abisko_2016.csv");
  EXPECT_EQ(StandardSiteTableBuilds(), before + 2);
  // Listed within the moment of the change: listed again until the folder has settled.
  EXPECT_EQ(TestYearOf(1), "Abisko_2016.csv");
  EXPECT_EQ(StandardSiteTableBuilds(), before + 3);
  Settle();
  EXPECT_EQ(TestYearOf(1), "Abisko_2016.csv");
  EXPECT_EQ(TestYearOf(1), "Abisko_2016.csv");
  EXPECT_EQ(StandardSiteTableBuilds(), before + 4);

  // A file removed is seen too; so is another program folder.
  fs::remove(sveby16_ / "Abisko_2016.csv");
  EXPECT_EQ(TestYearOf(1), "");
  EXPECT_EQ(StandardSiteTableBuilds(), before + 5);
  test::ScratchFolder other;
  fs::create_directories(other.path() / "Climate" / "Sveby16");
  test::WriteFile(other.path() / "Climate" / "Sveby16" / "Abisko.csv", "x");
  popt().SROOTDIR = other.path().string();
  EXPECT_EQ(TestYearOf(1), "Abisko.csv");
  EXPECT_EQ(TestYearOf(2), "");
  EXPECT_EQ(StandardSiteTableBuilds(), before + 7);
}

TEST_F(KeptStandardSiteTable, AKeptTableReportsTheMissingTestYearsAsABuiltOneDoes) {
  TestYearOf(1);
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_NE(boxes_.Prompts()[0].find("Site Abisko do not have any file!"), std::string::npos);
  TestYearOf(1);
  EXPECT_EQ(boxes_.Prompts().size(), 1u);  // once
  // After the reports are forgotten (a program-wide reset), the kept table reports again.
  const std::uint64_t builds = StandardSiteTableBuilds();
  ResetStandardSiteReports();
  TestYearOf(1);
  EXPECT_EQ(StandardSiteTableBuilds(), builds);
  ASSERT_EQ(boxes_.Prompts().size(), 2u);
  EXPECT_EQ(boxes_.Prompts()[1], boxes_.Prompts()[0]);
}

}  // namespace
}  // namespace qn7
