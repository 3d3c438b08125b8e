#include "runtime/file_lookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class PlatformFileLookup : public ::testing::Test {
 protected:
  void Touch(const fs::path& relative) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << "x";
  }
  test::ScratchFolder scratch_;
  fs::path root_ = scratch_.path();
};

TEST_F(PlatformFileLookup, FindFileNoCaseMatchesAsciiAndSwedishLetters) {
  Touch("Sveby16/5560.CLM");
  Touch("Åtgärd Öst.TXT");
  EXPECT_EQ(FindFileNoCase(root_, "SVEBY16"), root_ / "Sveby16");
  EXPECT_EQ(FindFileNoCase(root_ / "Sveby16", "5560.clm"), root_ / "Sveby16" / "5560.CLM");
  EXPECT_EQ(FindFileNoCase(root_, "åTGÄRD öST.txt"), root_ / "Åtgärd Öst.TXT");
  EXPECT_TRUE(FindFileNoCase(root_, "Atgard Ost.txt").empty()) << "å is not a";
  EXPECT_TRUE(FindFileNoCase(root_, "missing").empty());
  EXPECT_TRUE(FindFileNoCase(root_ / "nofolder", "x").empty());
  // A folder spelled in another case is itself resolved.
  EXPECT_EQ(FindFileNoCase(root_ / "SVEBY16", "5560.clm"), root_ / "Sveby16" / "5560.CLM");
}

TEST_F(PlatformFileLookup, ExactSpellingWinsOverOtherCaseVariants) {
  Touch("readme.txt");
  Touch("README.TXT");
  EXPECT_EQ(FindFileNoCase(root_, "README.TXT"), root_ / "README.TXT");
  EXPECT_EQ(FindFileNoCase(root_, "readme.txt"), root_ / "readme.txt");
  // Neither spelled as asked: the first in byte order, whatever the listing order.
  EXPECT_EQ(FindFileNoCase(root_, "ReadMe.txt"), root_ / "README.TXT");
}

TEST_F(PlatformFileLookup, ResolvePathNoCaseResolvesEachComponent) {
  Touch("Climate/Sveby16/5560.CLM");
  EXPECT_EQ(ResolvePathNoCase(root_ / "CLIMATE" / "sveby16" / "5560.clm"), root_ / "Climate/Sveby16/5560.CLM");
  // A missing last part keeps its spelling in the resolved folder (a file about to be made).
  EXPECT_EQ(ResolvePathNoCase(root_ / "climate" / "New.txt"), root_ / "Climate" / "New.txt");
  EXPECT_EQ(ResolvePathNoCase(root_ / "none" / "SVEBY16"), root_ / "none" / "SVEBY16");
  EXPECT_EQ(ResolvePathNoCase(root_ / "Climate"), root_ / "Climate");
}

// The status a lookup gives with its path is the status of that path: as written, in another
// case, a file about to be made, under a missing folder, and after the file went or came back.
TEST_F(PlatformFileLookup, ResolvePathNoCaseGivesTheStatusOfThePathItGives) {
  Touch("Climate/Sveby16/5560.CLM");
  struct Case {
    fs::path asked;
    fs::path given;
    fs::file_type type;
  };
  const Case cases[] = {
      {root_ / "Climate/Sveby16/5560.CLM", root_ / "Climate/Sveby16/5560.CLM", fs::file_type::regular},
      {root_ / "CLIMATE/sveby16/5560.clm", root_ / "Climate/Sveby16/5560.CLM", fs::file_type::regular},
      {root_ / "climate/SVEBY16", root_ / "Climate/Sveby16", fs::file_type::directory},
      {root_ / "climate/New.txt", root_ / "Climate/New.txt", fs::file_type::not_found},
      {root_ / "none/SVEBY16", root_ / "none/SVEBY16", fs::file_type::not_found},
      {fs::path(), fs::path(), fs::file_type::not_found},
  };
  for (const Case& c : cases) {
    fs::file_status status(fs::file_type::unknown);
    EXPECT_EQ(ResolvePathNoCase(c.asked, status), c.given) << c.asked;
    EXPECT_EQ(status.type(), c.type) << c.asked;
    EXPECT_EQ(ResolvePathNoCase(c.asked), c.given) << c.asked;
  }
  fs::file_status status;
  fs::remove(root_ / "Climate/Sveby16/5560.CLM");
  EXPECT_EQ(ResolvePathNoCase(root_ / "climate/sveby16/5560.clm", status), root_ / "Climate/Sveby16/5560.clm");
  EXPECT_EQ(status.type(), fs::file_type::not_found);
  Touch("Climate/Sveby16/5560.Clm");
  EXPECT_EQ(ResolvePathNoCase(root_ / "climate/sveby16/5560.CLM", status), root_ / "Climate/Sveby16/5560.Clm");
  EXPECT_EQ(status.type(), fs::file_type::regular);
}

// One look at a path says what the three looks of std::filesystem say: of a file (its time set
// to the nanosecond, long ago and now), a folder, a link to a file, a missing path and a path
// under a file.
TEST_F(PlatformFileLookup, OneLookAtAPathSaysWhatStatusSizeAndTimeSay) {
  Touch("Climate/5560.CLM");
  std::ofstream(root_ / "Climate/5560.CLM", std::ios::app) << "more bytes";
  fs::create_symlink(root_ / "Climate/5560.CLM", root_ / "link.CLM");
  const fs::path paths[] = {root_ / "Climate/5560.CLM", root_ / "Climate", root_ / "link.CLM",
                            root_ / "missing.CLM", root_ / "Climate/5560.CLM/under"};
  const fs::file_time_type times[] = {fs::file_time_type::clock::now(),
                                      fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 30) +
                                          std::chrono::nanoseconds(123456789)};
  for (const fs::file_time_type time : times) {
    fs::last_write_time(root_ / "Climate/5560.CLM", time);
    for (const fs::path& p : paths) {
      const PathLook look = LookAtPath(p);
      std::error_code ec;
      const fs::file_status status = fs::status(p, ec);
      EXPECT_EQ(look.type, status.type()) << p;
      EXPECT_EQ(look.Exists(), fs::exists(status)) << p;
      EXPECT_EQ(look.size, fs::is_regular_file(status) ? fs::file_size(p) : 0u) << p;
      EXPECT_EQ(look.written, fs::last_write_time(p, ec)) << p;
    }
  }
  EXPECT_EQ(LookAtPath(root_ / "Climate/5560.CLM").size, 11u) << "\"x\" and \"more bytes\"";
  EXPECT_EQ(LookAtPath(root_ / "Climate/5560.CLM").written, times[1]);
}

// A folder looked up in again is the folder as it stands now: a file added, renamed or removed
// since (which changes the folder's time) is found or not found, also in a folder last written long
// before, whose listing is kept.
TEST_F(PlatformFileLookup, AFolderLookedUpInAgainShowsWhatChangedSince) {
  Touch("Climate/5560 Ort.CLM");
  const fs::path folder = root_ / "Climate";
  const auto longBefore = [&] { fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1)); };
  longBefore();
  EXPECT_EQ(FindFileNoCase(folder, "5560 ort.clm"), folder / "5560 Ort.CLM");
  EXPECT_TRUE(FindFileNoCase(folder, "5561 annan.clm").empty());
  Touch("Climate/5561 Annan.CLM");
  EXPECT_EQ(FindFileNoCase(folder, "5561 annan.clm"), folder / "5561 Annan.CLM");
  longBefore();
  EXPECT_EQ(FindFileNoCase(folder, "5561 annan.clm"), folder / "5561 Annan.CLM");
  fs::rename(folder / "5561 Annan.CLM", folder / "5562 Tredje.CLM");
  EXPECT_TRUE(FindFileNoCase(folder, "5561 annan.clm").empty());
  EXPECT_EQ(FindFileNoCase(folder, "5562 TREDJE.clm"), folder / "5562 Tredje.CLM");
  longBefore();
  fs::remove(folder / "5560 Ort.CLM");
  EXPECT_TRUE(FindFileNoCase(folder, "5560 ort.clm").empty());
}

TEST_F(PlatformFileLookup, BackslashesBecomeSeparators) {
  Touch("Data/File.txt");
  const fs::path p = ToNativePath(root_.string() + "\\data\\FILE.TXT");
  EXPECT_EQ(p, root_ / "data" / "FILE.TXT");
  EXPECT_EQ(ResolvePathNoCase(p), root_ / "Data" / "File.txt");
}

TEST(PlatformFileLookupNames, PatternsMatchWithoutCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  const Case cases[] = {
      {"5560.CLM", "5560*.clm", true}, {"x.clm", "*.CLM", true},      {"x.clmx", "*.clm", false},
      {"abc", "a?c", true},            {"ac", "a?c", false},          {"noext", "*.*", true},
      {"Åäö.txt", "åÄÖ*", true},       {"åb", "?b", true},            {"a.b.c", "*.c", true},
      {"abc", "*b", false},            {"", "*", true},               {"Sveby16", "sveby16", true},
      {"sveby16", "sveby1", false},    {"a*b", "a*b", true},          {"abcbd", "a*b?", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPatternNoCase(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
  }
}

TEST(PlatformFileLookupNames, NamesCompareAsAWindowsListingOrdersThem) {
  EXPECT_TRUE(NamesEqualNoCase("Åsa ÖREBRO", "åsa örebro"));
  EXPECT_FALSE(NamesEqualNoCase("a", "ab"));
  EXPECT_LT(CompareNamesNoCase("a.clm", "B.clm"), 0);
  EXPECT_GT(CompareNamesNoCase("_x", "b"), 0) << "names fold to capitals, so _ follows the letters";
  EXPECT_GT(CompareNamesNoCase("Ö", "Z"), 0);
  EXPECT_NE(CompareNamesNoCase("A", "a"), 0) << "equal folded names still order by their bytes";
  EXPECT_EQ(CompareNamesNoCase("abc", "abc"), 0);
  // Broken UTF-8 compares without reading out of bounds.
  EXPECT_FALSE(NamesEqualNoCase("\xC3", "\xC3\xA5"));
  EXPECT_NE(CompareNamesNoCase("\xE2\x82", "\xE2\x82\xAC"), 0);
}

}  // namespace
}  // namespace qn7
