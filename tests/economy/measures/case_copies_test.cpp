// The folder of an analysis's building copies when two programs share one temporary folder: each
// program keeps its own, and one program ending leaves the other's copies in place.
#include "economy/measures/case_copies.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/settings_startup.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class CaseCopyFolders : public test::StateTest {};

TEST_F(CaseCopyFolders, AnotherProgramEndingLeavesThisProgramsCopiesInPlace) {
  test::ScratchFolder temp;
  settingsStartupState().Ps_TempFolder = temp.path().string();
  int toParent[2];
  int toChild[2];
  ASSERT_EQ(::pipe(toParent), 0);
  ASSERT_EQ(::pipe(toChild), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // The other program: makes its copy, says where, and ends (its clean-up runs) when told.
    const std::string folder = CaseCopyFolder();
    std::ofstream(fs::path(folder) / "TotalAnalys_1.qn7") << "x";
    const std::string said = folder + "\n";
    const bool written = ::write(toParent[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    char go = 0;
    const bool told = ::read(toChild[0], &go, 1) == 1;
    // The program's end as far as the case copies go: a fork shares this test process's other
    // state (its files, its registry store), which an ordinary exit would write or remove under
    // the tests that follow.
    RemoveCaseCopyFolders();
    ::_exit(written && told ? 0 : 1);
  }
  std::string otherFolder;
  char c = 0;
  while (::read(toParent[0], &c, 1) == 1 && c != '\n') otherFolder += c;
  const std::string mine = CaseCopyFolder();
  const fs::path copy = fs::path(mine) / "TotalAnalys_1.qn7";
  std::ofstream(copy) << "mine";
  EXPECT_NE(otherFolder, mine);
  EXPECT_EQ(fs::path(mine).parent_path(), temp.path());
  ASSERT_EQ(::write(toChild[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(fs::exists(otherFolder));  // the other program's clean-up did run
  EXPECT_TRUE(fs::exists(copy));
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

}  // namespace
}  // namespace qn7
