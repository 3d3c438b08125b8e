/*
 * Checks that WriteFileAtomically either replaces a file completely or leaves the old one
 * untouched, and that neither outcome leaves a temporary file behind. Each test works in its own
 * scratch folder or on plain path names, and several count the folder's entries afterwards to
 * detect leftovers. The last two tests cover the naming rule for temporary files and the removal
 * of old ones, which has to spare files still being written.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform_test_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ScratchFolder;
using test::WriteFile;

// Counts direct entries, folders included, without going deeper.
int FilesIn(const fs::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
  return n;
}

TEST(PlatformAtomicFile, CreatesAndReplacesWithoutLeavingTemporaryFiles) {
  ScratchFolder dir;
  const fs::path file = dir / "settings.txt";
  ASSERT_TRUE(WriteFileAtomically(file, "first"));
  EXPECT_EQ(ReadFile(file), "first");
  // Large enough to need more than a small buffer, and with a zero byte inside, so code that
  // treated the data as a C string would cut it at 12345.
  std::string big(300000, 'x');
  big[12345] = '\0';
  ASSERT_TRUE(WriteFileAtomically(file, big));
  EXPECT_EQ(ReadFile(file), big);
  ASSERT_TRUE(WriteFileAtomically(file, ""));
  EXPECT_EQ(ReadFile(file), "");
  // After three writes the target is the sole entry.
  EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(PlatformAtomicFile, ReplacedFileKeepsItsPermissions) {
  ScratchFolder dir;
  const fs::path file = dir / "private.txt";
  WriteFile(file, "old");
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ASSERT_TRUE(WriteFileAtomically(file, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PlatformAtomicFile, WritingThroughALinkReplacesTheLinkedFile) {
  ScratchFolder dir;
  const fs::path real = dir / "real.txt";
  const fs::path link = dir / "link.txt";
  WriteFile(real, "old");
  fs::create_symlink(real, link);
  ASSERT_TRUE(WriteFileAtomically(link, "new"));
  // A rename onto the link's own path would have turned the link into a plain file and left
  // real.txt old.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "new");
}

TEST(PlatformAtomicFile, FailureInReadOnlyFolderKeepsOldFile) {
  ScratchFolder dir;
  const fs::path folder = dir / "locked";
  fs::create_directory(folder);
  const fs::path file = folder / "data.txt";
  WriteFile(file, "precious");
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  // Some users, such as root, can write despite mode 0555, and then the failure cannot be
  // provoked. The rights are restored before the skip so that the scratch folder can be emptied.
  if (::access(folder.c_str(), W_OK) == 0) {
    ::chmod(folder.c_str(), 0755);
    GTEST_SKIP() << "running with rights that ignore folder permissions";
  }
  AtomicWriteResult r = WriteFileAtomically(file, "replacement");
  ::chmod(folder.c_str(), 0755);
  EXPECT_FALSE(r.ok());
  // The message has to name the file the user tried to save.
  EXPECT_NE(r.message.find("data.txt"), std::string::npos) << r.message;
  EXPECT_EQ(ReadFile(file), "precious");
  EXPECT_EQ(FilesIn(folder), 1);
}

TEST(PlatformAtomicFile, FailedRenameRemovesTemporaryFileAndKeepsTarget) {
  // A folder in the target's place cannot be replaced by a file, whoever runs the test.
  ScratchFolder dir;
  const fs::path target = dir / "busy";
  fs::create_directory(target);
  WriteFile(target / "inside.txt", "kept");
  AtomicWriteResult r = WriteFileAtomically(target, "bytes");
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.message.empty());
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(ReadFile(target / "inside.txt"), "kept");
  // The sole entry left is the folder busy itself.
  EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(PlatformAtomicFile, MissingFolderIsReported) {
  ScratchFolder dir;
  AtomicWriteResult r = WriteFileAtomically(dir / "no" / "such.txt", "x");
  EXPECT_FALSE(r.ok());
  // Compared with a portable condition, not with a platform's raw error number.
  EXPECT_EQ(r.error, std::errc::no_such_file_or_directory);
}

TEST(PlatformAtomicFile, RecognisesItsTemporaryFiles) {
  const fs::path target = "/cfg/user.reg";
  struct Case {
    const char* candidate;
    bool expected;
  } cases[] = {
      {"/cfg/user.reg.tmp-12-0-345", true},   {"/cfg/user.reg.tmp-x", true},
      {"/cfg/user.reg.tmp-", false},          {"/cfg/user.reg", false},
      {"/cfg/user.reg.damaged-20240101-101010", false}, {"/other/user.reg.tmp-1", false},
      {"/cfg/machine.reg.tmp-1", false},
  };
  // A match needs the same folder, the target's full name, the .tmp- mark and at least one
  // character after it.
  for (const Case& c : cases) EXPECT_EQ(IsAtomicTempFileOf(c.candidate, target), c.expected) << c.candidate;
}

TEST(PlatformAtomicFile, RemovesOnlyStaleTemporaryFilesOfItsTarget) {
  ScratchFolder dir;
  const fs::path target = dir / "user.reg";
  WriteFile(target, "store");
  WriteFile(dir / "user.reg.tmp-1-0-1", "stale");
  WriteFile(dir / "user.reg.tmp-2-0-2", "being written by someone right now");
  WriteFile(dir / "machine.reg.tmp-1-0-1", "another target's");
  // Age decides, not content: this file is set back an hour, while number 2 keeps its fresh time
  // and must stay.
  fs::last_write_time(dir / "user.reg.tmp-1-0-1", fs::file_time_type::clock::now() - std::chrono::hours(1));
  // Just as old as the removed file, so it is the name alone that spares it.
  fs::last_write_time(dir / "machine.reg.tmp-1-0-1", fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(RemoveLeftoverTempFiles(target), 1);
  EXPECT_FALSE(fs::exists(dir / "user.reg.tmp-1-0-1"));
  EXPECT_TRUE(fs::exists(dir / "user.reg.tmp-2-0-2"));
  EXPECT_TRUE(fs::exists(dir / "machine.reg.tmp-1-0-1"));
  EXPECT_EQ(ReadFile(target), "store");
}

}  // namespace
}  // namespace qn7
