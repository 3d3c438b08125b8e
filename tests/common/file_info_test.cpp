#include "common/file_info.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/platform_test_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

TEST(FileInfo, ReadsReadOnlyAndFolderAttributes) {
  test::ScratchFolder scratch;
  test::WriteFile(scratch / "plain.rtf", "x");
  test::WriteFile(scratch / "locked.rtf", "x");
  fs::permissions(scratch / "locked.rtf", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  fs::create_directories(scratch / "Folder");

  struct Case {
    fs::path path;
    bool readOnly;
    bool isDirectory;
  } cases[] = {
      {scratch / "plain.rtf", false, false},
      {scratch / "PLAIN.RTF", false, false},  // names match without regard to case
      {scratch / "locked.rtf", true, false},
      {scratch / "Folder", false, true},
  };
  for (const Case& c : cases) {
    FileInformationRecord info;
    EXPECT_TRUE(GetFileInformation(c.path.string(), info)) << c.path;
    EXPECT_EQ(info.ReadOnly, c.readOnly) << c.path;
    EXPECT_EQ(info.IsDirectory, c.isDirectory) << c.path;
  }
}

TEST(FileInfo, AMissingPathGivesFalseAndLeavesTheRecordAlone) {
  test::ScratchFolder scratch;
  for (const std::string& path : {(scratch / "missing.rtf").string(), std::string()}) {
    FileInformationRecord info;
    info.ReadOnly = true;
    info.IsDirectory = true;
    EXPECT_FALSE(GetFileInformation(path, info)) << path;
    EXPECT_TRUE(info.ReadOnly);
    EXPECT_TRUE(info.IsDirectory);
  }
}

}  // namespace
}  // namespace qn7
