/*
 * Checks how a version record becomes the texts of the about box and the start form, how the build
 * date is written, and which web address the product link accepts. The text tests pass version
 * records straight to the formatting functions. The running version and the home page setting are
 * state that outlives a call, so the tests that change them also put them back.
 */
#include "settings/program_version.h"

#include <gtest/gtest.h>

#include <regex>

#include "common/registry_helpers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

TEST(ProgramVersion, AboutBoxLinesOfTheThreeKindsOfRelease) {
  struct Case {
    ProgramVersionInfo version;
    const char* line0;
    const char* line1;
  };
  // The minor number picks the kind of release: 0 is a test release, 999 an internal one and other
  // values are ordinary, as the 998 row shows. Only ordinary releases show major, minor and
  // revision with "Datum: " before the date. An empty date leaves that prefix standing alone.
  const Case cases[] = {
      {{2017, 11, 1, "2020 nov 17"}, "2017:11:1", "Datum: 2020 nov 17"},
      {{2017, 0, 3, "2020 nov 17"}, "2016 Beta:3", "2020 nov 17"},       // test release
      {{2017, 999, 12, "2021 jan 5"}, "2016 Alfa:12", "2021 jan 5"},     // internal release
      {{2017, 1, 0, "2026 dec 18"}, "2017:1:0", "Datum: 2026 dec 18"},
      {{2017, 998, 0, ""}, "2017:998:0", "Datum: "},
  };
  for (const Case& c : cases) {
    const AboutVersionLines lines = AboutBoxVersionLines(c.version);
    EXPECT_EQ(lines.version, c.line0) << c.line0;
    EXPECT_EQ(lines.date, c.line1) << c.line0;
  }
}

// The start form's caption: the version check's line replaces the build line of an ordinary
// release only.
TEST(ProgramVersion, StartFormLinesAndTheVersionChecksLine) {
  struct Case {
    ProgramVersionInfo version;
    const char* update;
    const char* caption;
    const char* released;
  };
  // The "2016" of test and internal releases is fixed text and is not worked out from the major
  // number: 2018 here and 2017 in the about box both give it. Those two kinds also keep their
  // build line when an update text is passed.
  const Case cases[] = {
      {{2017, 11, 1, "2020 nov 17"}, "", "Version 2017:11:1", "Skapad 2020 nov 17"},
      {{2017, 11, 1, "2020 nov 17"}, "Kan inte få kontakt med internet!", "Version 2017:11:1",
       "Kan inte få kontakt med internet!"},
      {{2018, 0, 3, "2020 nov 17"}, "Kan inte få kontakt med internet!", "Version 2016Beta:3",
       "Testutgåva, skapad 2020 nov 17"},
      {{2017, 999, 12, "2021 jan 5"}, "x", "Version 2016Alfa:12", "Intern förversion, skapad 2021 jan 5"},
  };
  for (const Case& c : cases) {
    const StartVersionLines lines = StartFormVersionLines(c.version, c.update);
    EXPECT_EQ(lines.caption, c.caption) << c.caption;
    EXPECT_EQ(lines.released, c.released) << c.caption;
  }
}

// The day has no leading zero, and a month outside 1 to 12 gives an empty text instead of an
// error.
TEST(ProgramVersion, BuildDateInSwedishShortForm) {
  EXPECT_EQ(BuildDateComment(2020, 11, 17), "2020 nov 17");
  EXPECT_EQ(BuildDateComment(2026, 5, 1), "2026 maj 1");
  EXPECT_EQ(BuildDateComment(2026, 10, 9), "2026 okt 9");
  EXPECT_EQ(BuildDateComment(2026, 1, 31), "2026 jan 31");
  EXPECT_EQ(BuildDateComment(2026, 12, 31), "2026 dec 31");
  EXPECT_EQ(BuildDateComment(2026, 0, 1), "");
  EXPECT_EQ(BuildDateComment(2026, 13, 1), "");
}

TEST(ProgramVersion, TheBuildsOwnVersionAndTheOverride) {
  const ProgramVersionInfo own = RunningProgramVersion();
  EXPECT_EQ(own.Major, 2017);
  // Only a lower bound is asked for, so the test keeps passing when the build's minor or revision
  // number changes.
  EXPECT_GE(own.Minor, 0);
  EXPECT_GE(own.Revision, 0);
  EXPECT_TRUE(std::regex_match(own.Comments,
                               std::regex("20[0-9]{2} (jan|feb|mar|apr|maj|jun|jul|aug|sep|okt|nov|dec) [1-9][0-9]?")))
      << own.Comments;

  // The override replaces the whole record and stays in force until it is set to nullopt. Leaving
  // it set would change what later callers in the same process see.
  SetProgramVersionOverride(ProgramVersionInfo{2017, 0, 3, "2020 nov 17"});
  EXPECT_EQ(RunningProgramVersion().Minor, 0);
  EXPECT_EQ(RunningProgramVersion().Revision, 3);
  SetProgramVersionOverride(std::nullopt);
  EXPECT_EQ(RunningProgramVersion().Comments, own.Comments);
}

class ProductWebSite : public test::StateTest {
 protected:
  // The registry store outlives a test: an empty value stands for a missing one.
  void SetUp() override {
    StateTest::SetUp();
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "");
  }
  void TearDown() override {
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "");
    StateTest::TearDown();
  }
};

TEST_F(ProductWebSite, OnlyAWebAddressFromTheSettingIsOpened) {
  EXPECT_EQ(ProductWebAddress(), "");  // nothing built in
  EXPECT_EQ(ProductLinkCaption(""), "QN7:s hemsida");
  struct Case {
    const char* setting;
    const char* address;
  };
  const Case cases[] = {
      {"https://qn7.example.org/", "https://qn7.example.org/"},
      {"HTTP://qn7.example.org", "HTTP://qn7.example.org"},
      {"file:///etc/passwd", ""},
      {"/usr/bin/xterm", ""},
      {"javascript:alert(1)", ""},
      {"https://", ""},
      {"https:qn7.example.org", ""},
      {"qn7.example.org", ""},
  };
  for (const Case& c : cases) {
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", c.setting);
    EXPECT_EQ(ProductWebAddress(), c.address) << c.setting;
  }
  // The address follows the caption after one space. With no address, the caption ends without
  // that space.
  EXPECT_EQ(ProductLinkCaption("https://qn7.example.org/"), "QN7:s hemsida https://qn7.example.org/");
}

}  // namespace
}  // namespace qn7
