/*
 * Checks the helpers that take paths apart and those that ask the disk about folders, files and
 * free space. The first group works on text alone, through tables of input and expected output
 * that mix both separators, drive letters and points in folder names. The second group runs in a
 * scratch folder, and its fixture puts the process's working directory back after each test,
 * because one helper falls back on that directory.
 */
#include "common/path_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "runtime/file_system.h"
#include "platform/platform_test_folder.h"
#include "platform/system_values.h"

namespace qn7 {
namespace {

struct Case {
  const char* path;
  const char* expected;
};

TEST(PathHelpers, FolderAndPathParts) {
  // The cut is made at the last separator of either kind, and the separator itself is dropped. A
  // path that ends in one therefore loses only that character, and a bare file name gives an empty
  // folder.
  const Case folder[] = {
      {"C:\\a\\b.qn7", "C:\\a"}, {"b.qn7", ""}, {"C:\\a\\", "C:\\a"}, {"/home/u/x.qn7", "/home/u"},
      {"/home/u\\x.qn7", "/home/u"}, {"", ""},
  };
  for (const Case& c : folder) EXPECT_EQ(GetFolderOfPath(c.path), c.expected) << c.path;

  // Unlike GetFolderOfPath, this one also splits at a drive colon and keeps the colon: C:b.qn7
  // gives C:. In D:x:y the first colon counts, not the last.
  const Case pathPart[] = {
      {"C:\\b.qn7", "C:"}, {"C:b.qn7", "C:"}, {"b.qn7", ""}, {"C:\\a\\b.qn7", "C:\\a"}, {"/tmp/b.qn7", "/tmp"},
      {"D:x:y", "D:"},
  };
  for (const Case& c : pathPart) EXPECT_EQ(GetPathPart(c.path), c.expected) << c.path;

  const Case namePart[] = {
      {"C:\\a\\", ""}, {"C:b.qn7", "b.qn7"}, {"C:\\a\\b.qn7", "b.qn7"}, {"b.qn7", "b.qn7"}, {"/tmp/Växjö.qn7", "Växjö.qn7"},
      {"a/b\\c", "c"},
  };
  for (const Case& c : namePart) EXPECT_EQ(GetFileNamePart(c.path), c.expected) << c.path;
}

TEST(PathHelpers, TemporaryNamesBesideATargetNeverRepeat) {
  // A copy is written through a file beside its target: two that took one name would write into
  // one file. Every name lies in the target's folder and starts with the target's whole name.
  const std::filesystem::path target = "/backups/QN7_BackUp.qn7";
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::filesystem::path temp = TempPathBeside(target);
    EXPECT_EQ(temp.parent_path(), target.parent_path()) << temp;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(temp.string().rfind(target.string(), 0), 0u) << temp;
    EXPECT_NE(temp, target);
    seen.insert(temp.string());
  }
  // The set swallows duplicates, so a single repeated name would make it smaller than the number
  // of rounds.
  EXPECT_EQ(seen.size(), 2000u);
}

TEST(PathHelpers, ExtensionsBelongToTheFileNameOnly) {
  // A point in a folder name is not the start of an extension.
  const Case strip[] = {
      {"C:\\a\\b.qn7", "C:\\a\\b"}, {"C:\\a.b\\c", "C:\\a.b\\c"}, {"~/.local/x", "~/.local/x"},
      {"~/.local/x.tar.gz", "~/.local/x.tar"}, {"b", "b"}, {"b.", "b"}, {".qn7", ""}, {"/a.b/c.d", "/a.b/c"}, {"", ""},
  };
  for (const Case& c : strip) EXPECT_EQ(StripExtension(c.path), c.expected) << c.path;

  // An empty result means there was no extension to change. A point that is the first character of
  // the whole path does not count, so .qn7 gives an empty result, while the same name behind a
  // folder is changed. A trailing point counts as an empty extension: x. becomes x.rtf.
  const Case change[] = {
      {"C:\\p\\x.qn7", "C:\\p\\x.rtf"}, {"C:\\a.b\\c", ""}, {"~/.local/x", ""}, {"/a.b/c.qn7", "/a.b/c.rtf"},
      {".qn7", ""}, {"x", ""}, {"x.", "x.rtf"}, {"C:\\p\\.qn7", "C:\\p\\.rtf"},
  };
  for (const Case& c : change) EXPECT_EQ(ChangeExtension(c.path, "rtf"), c.expected) << c.path;

  const Case base[] = {
      {"C:\\a\\b.qn7", "b"}, {"C:\\a\\b", "b"}, {"b", "b"}, {"C:\\a.b\\c", "c"}, {"~/.local/x", "x"},
      {"/home/u/Växjö.Hus.qn7", "Växjö.Hus"}, {"", ""},
  };
  for (const Case& c : base) EXPECT_EQ(BaseFileName(c.path), c.expected) << c.path;
}

class PathHelpersFiles : public ::testing::Test {
 protected:
  void SetUp() override { cwd_ = std::filesystem::current_path(); }
  // The working directory belongs to the whole process, so later tests would inherit the change.
  // TearDown runs before the members are destroyed, so the process has left the scratch folder by
  // the time scratch_ goes.
  void TearDown() override { std::filesystem::current_path(cwd_); }

  test::ScratchFolder scratch_;
  std::filesystem::path cwd_;
};

TEST_F(PathHelpersFiles, FolderOrCurrent) {
  std::filesystem::create_directories(scratch_ / "Data");
  std::filesystem::create_directories(scratch_ / "work");
  std::filesystem::current_path(scratch_ / "work");
  // Read back from the system instead of reusing the path set above, since the system may spell it
  // differently, for example with links resolved.
  const std::string current = std::filesystem::current_path().string();

  std::string existing = (scratch_ / "Data").string();
  // A copy is needed because FolderOrCurrent can overwrite its argument. For an existing folder it
  // must not: the separator appears only in the result.
  const std::string given = existing;
  EXPECT_EQ(FolderOrCurrent(existing), given + "/");
  EXPECT_EQ(existing, given);

  std::string withSeparator = given + "/";
  EXPECT_EQ(FolderOrCurrent(withSeparator), given + "/");

  std::string otherCase = (scratch_ / "DATA").string();  // names match without regard to case
  EXPECT_EQ(FolderOrCurrent(otherCase), otherCase + "/");

  std::string missing = (scratch_ / "gone").string();
  EXPECT_EQ(FolderOrCurrent(missing), current);
  // The fallback also replaces the caller's string, and neither it nor the result gets a trailing
  // separator, unlike the result for a folder that exists.
  EXPECT_EQ(missing, current);

  std::string aFile = (scratch_ / "file.txt").string();
  test::WriteFile(aFile, "x");
  EXPECT_EQ(FolderOrCurrent(aFile), current);
}

TEST_F(PathHelpersFiles, FileExistsForFilesOnly) {
  test::WriteFile(scratch_ / "Hus.QN7", "x");
  std::filesystem::create_directories(scratch_ / "folder");
  EXPECT_TRUE(FileExists((scratch_ / "Hus.QN7").string()));
  EXPECT_TRUE(FileExists((scratch_ / "hus.qn7").string()));
  EXPECT_TRUE(FileExists(scratch_.path().string() + "\\Hus.QN7"));
  EXPECT_FALSE(FileExists((scratch_ / "folder").string()));
  EXPECT_FALSE(FileExists((scratch_ / "missing.qn7").string()));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(PathHelpersFiles, DiskFreeBytesIsTheWholeNumberTheSystemGives) {
  const double free = GetDiskFreeBytes(scratch_.path().string());
  const std::optional<DiskSpace> space = DiskSpaceOf(scratch_.path());
  ASSERT_TRUE(space.has_value());
  // Whole bytes, beyond the 32-bit range when the disk has that much free: never cut to 32 bits.
  // Other processes write meanwhile, so the two readings may differ by a little, never by 4 GiB.
  EXPECT_EQ(free, std::floor(free));
  // The margin of 256 MiB absorbs other programs' writes but is far below 4 GiB, the least a value
  // cut to 32 bits would be off by.
  EXPECT_NEAR(free, static_cast<double>(space->freeToCaller), 256.0 * 1024 * 1024);
  // A folder that cannot be measured gives 0 and no error, so a caller cannot tell it from a full
  // disk.
  EXPECT_EQ(GetDiskFreeBytes((scratch_ / "no such folder").string()), 0.0);
  EXPECT_EQ(GetDiskFreeBytes(""), 0.0);
}

}  // namespace
}  // namespace qn7
