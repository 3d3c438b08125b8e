// A test's program folder holds the shipped data's bytes, whatever a folder before it did to its
// own files.
#include "support/shipped_data_links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/scratch_folder.h"

namespace qn7::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file and folder of the shipped libraries and of the climates but the hourly ones, with the
// shipped bytes and modes.
void ExpectShippedData(const fs::path& root) {
  const fs::path data = QN7_BUILD_DATA_DIR;
  int files = 0;
  for (const char* entry : {"Window_Descript", "People_Descript", "Authority_Descript", "Material_Descript",
                            "HeatPlants", "Climate"}) {
    for (auto it = fs::recursive_directory_iterator(data / entry); it != fs::recursive_directory_iterator(); ++it) {
      const fs::path relative = fs::path(entry) / it->path().lexically_relative(data / entry);
      if (relative.begin()->string() == "Climate" && std::next(relative.begin()) != relative.end() &&
          std::next(relative.begin())->string() == "Sveby16") {
        if (it->is_directory()) it.disable_recursion_pending();
        EXPECT_FALSE(fs::exists(root / relative)) << relative;
        continue;
      }
      if (it->is_directory()) {
        EXPECT_TRUE(fs::is_directory(root / relative)) << relative;
        continue;
      }
      ++files;
      ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(root / relative))) << relative;
      EXPECT_EQ(Bytes(root / relative), Bytes(it->path())) << relative;
      EXPECT_EQ(fs::status(root / relative).permissions(), fs::status(it->path()).permissions()) << relative;
    }
  }
  // The libraries' files and the sites' statistics and climates at the least.
  EXPECT_GT(files, 100);
}

TEST(ShippedDataInAFolder, HoldsTheShippedBytesAfterAFolderBeforeChangedRemovedOrReplacedItsFiles) {
  const fs::path statistics = fs::path("Climate") / "37401 Kristianstad.sta";
  const fs::path catalogue = "HeatPlants";
  {
    ScratchFolder first;
    PlaceShippedData(first.path());
    ExpectShippedData(first.path());
    // Written in place, made read-only and timed back, removed, and replaced by a file of its own.
    std::ofstream(first / statistics.string(), std::ios::binary | std::ios::trunc) << "changed";
    fs::path someLibraryFile;
    for (const auto& e : fs::recursive_directory_iterator(first / catalogue.string()))
      if (e.is_regular_file()) someLibraryFile = e.path();
    ASSERT_FALSE(someLibraryFile.empty());
    fs::permissions(someLibraryFile, fs::perms::owner_read);
    const fs::path climate = first / "Climate" / "37401 Kristianstad.clm";
    std::ofstream(climate, std::ios::binary | std::ios::app) << "appended";
    fs::last_write_time(climate, fs::last_write_time(climate) - std::chrono::hours(24));
    fs::remove(first / "Climate" / "37420 Uppsala.sta");
    fs::remove(first / "Climate" / "37434 Falun.sta");
    std::ofstream(first / "Climate" / "37434 Falun.sta") << "own";
    {
      // A second folder made while the first is changed: its own bytes.
      ScratchFolder second;
      PlaceShippedData(second.path());
      ExpectShippedData(second.path());
      // The first keeps its changes.
      EXPECT_EQ(Bytes(first / statistics.string()), "changed");
      EXPECT_EQ(Bytes(first / "Climate" / "37434 Falun.sta"), "own");
    }
  }
  ScratchFolder third;
  PlaceShippedData(third.path());
  ExpectShippedData(third.path());
}

ino_t InodeOf(const fs::path& file) {
  struct stat s {};
  return ::stat(file.c_str(), &s) == 0 ? s.st_ino : 0;
}

// The folders share the files they leave as shipped (the copying is not made again for each), and
// what one folder adds or removes is its own.
TEST(ShippedDataInAFolder, SharesTheUnchangedFilesAndKeepsEachFoldersAddedAndRemovedFilesItsOwn) {
  const fs::path library = fs::path("Climate") / "ClimateFiles.qni";
  ScratchFolder first, second;
  PlaceShippedData(first.path());
  PlaceShippedData(second.path());
  EXPECT_EQ(InodeOf(first / library.string()), InodeOf(second / library.string()));
  std::ofstream(first / "Climate" / "99001 Own.clm") << "own\n";
  ASSERT_TRUE(fs::remove(first / "HeatPlants" / "Elpanna.qn7heatp"));
  // Written over in place through its link: the next folder has the shipped file, shared again
  // by the folder after it.
  std::ofstream(second / library.string(), std::ios::trunc) << "written over\n";
  ScratchFolder third, fourth;
  PlaceShippedData(third.path());
  PlaceShippedData(fourth.path());
  EXPECT_EQ(Bytes(third / library.string()), Bytes(fs::path(QN7_BUILD_DATA_DIR) / library));
  EXPECT_FALSE(fs::exists(third / "Climate" / "99001 Own.clm"));
  EXPECT_TRUE(fs::exists(third / "HeatPlants" / "Elpanna.qn7heatp"));
  EXPECT_EQ(InodeOf(third / library.string()), InodeOf(fourth / library.string()));
  EXPECT_NE(InodeOf(second / library.string()), InodeOf(third / library.string()));
}

// The kept copy lies in the temporary folder of the first folder's test, which may remove it whole.
TEST(ShippedDataInAFolder, IsPlacedAgainAfterTheKeptCopyWasRemoved) {
  ScratchFolder first;
  PlaceShippedData(first.path());
  const fs::path kept = fs::temp_directory_path() / ("qn7-shipped-data-" + std::to_string(::getpid()));
  ASSERT_TRUE(fs::is_directory(kept));
  fs::remove_all(kept);
  ScratchFolder second;
  PlaceShippedData(second.path());
  ExpectShippedData(second.path());
}

}  // namespace
}  // namespace qn7::test
