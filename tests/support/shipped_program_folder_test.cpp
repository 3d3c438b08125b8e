// The shipped libraries a test's folder takes: the shipped files, shared with the other tests'
// folders by links, and a test that writes into one in place is caught, the others getting the
// shipped file again.
#include "support/shipped_program_folder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::test {
namespace {

namespace fs = std::filesystem;

ino_t InodeOf(const fs::path& file) {
  struct stat s {};
  return ::stat(file.c_str(), &s) == 0 ? s.st_ino : 0;
}

TEST(ShippedLibraries, AreTheShippedFilesSharedAndAFileWrittenInPlaceIsCaught) {
  const fs::path shipped = fs::path(QN7_BUILD_DATA_DIR) / "Climate" / "ClimateFiles.qni";
  const fs::path library = fs::path("Climate") / "ClimateFiles.qni";
  ScratchFolder first, second;
  CopyShippedLibraries(first.path());
  CopyShippedLibraries(second.path());
  ASSERT_EQ(ReadFile(first / library.string()), ReadFile(shipped));
  EXPECT_EQ(InodeOf(first / library.string()), InodeOf(second / library.string()));
  EXPECT_FALSE(fs::exists(first / "Climate" / "Sveby16"));
  // A new file in one folder and a removed one are that folder's alone.
  std::ofstream(first / "Climate" / "99001 Own.clm") << "own\n";
  fs::remove(first / "HeatPlants" / "Elpanna.qn7heatp");
  // A file written over in place, through its link.
  std::ofstream(second / library.string(), std::ios::trunc) << "written over\n";
  ScratchFolder third;
  EXPECT_NONFATAL_FAILURE(CopyShippedLibraries(third.path()), "in place");
  EXPECT_EQ(ReadFile(third / library.string()), ReadFile(shipped));
  EXPECT_FALSE(fs::exists(third / "Climate" / "99001 Own.clm"));
  EXPECT_TRUE(fs::exists(third / "HeatPlants" / "Elpanna.qn7heatp"));
  // The fresh copy is shared again, and unchanged it is taken without a failure.
  ScratchFolder fourth;
  CopyShippedLibraries(fourth.path());
  EXPECT_EQ(InodeOf(third / library.string()), InodeOf(fourth / library.string()));
}

}  // namespace
}  // namespace qn7::test
