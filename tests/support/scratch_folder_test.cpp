// The test's own folder: everything in it goes with it, whatever a test made read-only, and what
// a link in it points to stays as it was.
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qn7::test {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFolderRemoval, ReadOnlyFoldersGoAndLinkedDataKeepsItsModes) {
  ScratchFolder outside;
  const fs::path shipped = outside / "HeatPlants";
  fs::create_directories(shipped);
  std::ofstream(shipped / "Data [English].QN7HPData") << "catalogue\n";
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(shipped / "Data [English].QN7HPData", readOnly);
  fs::permissions(shipped, readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  const fs::perms folderBefore = fs::status(shipped).permissions();

  fs::path removed;
  {
    ScratchFolder own;
    removed = own.path();
    fs::create_directory_symlink(shipped, own / "HeatPlants");
    fs::create_symlink(shipped / "Data [English].QN7HPData", own / "catalogue");
    // A file shared with the shipped data by a hard link keeps its mode too.
    fs::create_hard_link(shipped / "Data [English].QN7HPData", own / "linked catalogue");
    fs::create_directories(own / "locked" / "inner");
    std::ofstream(own / "locked" / "inner" / "file") << "x\n";
    fs::permissions(own / "locked" / "inner", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(own / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(fs::exists(removed));
  EXPECT_EQ(fs::status(shipped).permissions(), folderBefore);
  EXPECT_EQ(fs::status(shipped / "Data [English].QN7HPData").permissions(), readOnly);
  fs::permissions(shipped, fs::perms::owner_all, fs::perm_options::add);
}

}  // namespace
}  // namespace qn7::test
