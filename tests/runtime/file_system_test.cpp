/*
 * Runs the file statements against real files and folders in the scratch folder that the fixture
 * gives each test. A test prepares files with the byte helper or std::filesystem, calls a
 * statement with a text path, and checks the outcome on disk or through another statement.
 * Expected failures are compared by runtime error number, which ErrorNumberOf takes from the
 * callable it is given. Dir remembers its listing between calls, and file numbers and the current
 * folder outlive a single statement, so the order of the calls inside a test matters.
 */
#include "runtime/file_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/date.h"
#include "runtime/file_io.h"
#include "runtime/runtime_file_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using test::ErrorNumberOf;

class RuntimeFileSystem : public test::RuntimeFileTest {
 protected:
  // A call with a pattern starts the listing and calls without arguments continue it until the
  // empty name. The loop stops at that name, because one more continuation would raise error 5.
  std::vector<std::string> ListAll(const std::string& pattern, int attributes = vbNormal) {
    std::vector<std::string> names;
    for (std::string n = Dir(pattern, attributes); !n.empty(); n = Dir()) names.push_back(n);
    return names;
  }
};

TEST_F(RuntimeFileSystem, DirMatchesWithoutCaseAndListsInWindowsOrder) {
  for (const char* name : {"b.CLM", "A.clm", "c.txt", "_x.clm", "Ö.clm", "a2.CLM", ".hidden.clm"}) {
    test::WriteFile(At(name), "x");
  }
  // This folder fits the pattern too, but must stay out of the lists below, since none of them
  // asks for vbDirectory.
  fs::create_directory(At("sub.clm"));
  // Folded to capitals, "_" sorts after the letters, and Ö after both.
  const std::vector<std::string> expected{"A.clm", "a2.CLM", "b.CLM", "_x.clm", "Ö.clm"};
  EXPECT_EQ(ListAll(dir().string() + "\\*.clm"), expected);
  EXPECT_EQ(ListAll(PathText("*.CLM")), expected);
  // "?" takes exactly one character: a2.CLM and _x.clm drop out, while Ö counts as one although it
  // is two bytes in UTF-8.
  EXPECT_EQ(ListAll(PathText("?.clm")), (std::vector<std::string>{"A.clm", "b.CLM", "Ö.clm"}));
  // The attribute adds the hidden file to the normal ones; it does not select hidden files alone.
  EXPECT_EQ(ListAll(PathText("*.clm"), vbHidden),
            (std::vector<std::string>{".hidden.clm", "A.clm", "a2.CLM", "b.CLM", "_x.clm", "Ö.clm"}));
}

TEST_F(RuntimeFileSystem, DirContinuesThenEndsAndThenRefusesToContinue) {
  test::WriteFile(At("one.txt"), "1");
  EXPECT_EQ(Dir(PathText("*.txt")), "one.txt");
  EXPECT_EQ(Dir(), "");
  // The empty name above closed the listing, so there is nothing left to continue and the call is
  // error 5. A new pattern starts afresh, and no match or no such folder gives an empty name, not
  // an error.
  EXPECT_EQ(ErrorNumberOf([] { Dir(); }), 5);
  EXPECT_EQ(Dir(PathText("*.none")), "");
  EXPECT_EQ(Dir(PathText("nofolder/*.*")), "");
}

TEST_F(RuntimeFileSystem, DirWithFolderAttribute) {
  test::WriteFile(At("file.txt"), "1");
  fs::create_directory(At("Sub"));
  EXPECT_EQ(ListAll(PathText("*.*")), (std::vector<std::string>{"file.txt"}));
  EXPECT_EQ(ListAll(PathText("*.*"), vbDirectory), (std::vector<std::string>{".", "..", "file.txt", "Sub"}));
  // A folder named without wildcards: its own name when it exists, whatever the case asked.
  EXPECT_EQ(Dir(PathText("SUB"), vbDirectory), "Sub");
  EXPECT_EQ(Dir(PathText("SUB")), "") << "without the folder attribute a folder is not found";
  EXPECT_EQ(Dir(PathText("Missing"), vbDirectory), "");
  // A pattern ending in a separator lists the folder.
  EXPECT_EQ(Dir(dir().string() + "/"), "file.txt");
  EXPECT_EQ(Dir(PathText("FILE.TXT")), "file.txt") << "existence test of one file";
}

TEST_F(RuntimeFileSystem, NameRenamesButNeverOntoAnExistingFile) {
  test::WriteFile(At("a.txt"), "A");
  test::WriteFile(At("b.txt"), "B");
  EXPECT_EQ(ErrorNumberOf([&] { Name(PathText("a.txt"), PathText("b.txt")); }), 58);
  // The target is looked up without regard to case, so B.TXT clashes with b.txt.
  EXPECT_EQ(ErrorNumberOf([&] { Name(PathText("a.txt"), PathText("B.TXT")); }), 58);
  EXPECT_EQ(test::ReadFile(At("b.txt")), "B") << "the existing target is untouched";
  EXPECT_EQ(ErrorNumberOf([&] { Name(PathText("none.txt"), PathText("c.txt")); }), 53);
  // A missing source file is 53, but a missing folder in the target is 76.
  EXPECT_EQ(ErrorNumberOf([&] { Name(PathText("a.txt"), PathText("nofolder/c.txt")); }), 76);

  fs::create_directory(At("Sub"));
  // Source and target folder are both matched without case: the file lands in the existing Sub,
  // and no second folder "sub" is needed.
  Name(PathText("A.TXT"), PathText("sub/c.txt"));
  EXPECT_FALSE(fs::exists(At("a.txt")));
  EXPECT_EQ(test::ReadFile(At("Sub/c.txt")), "A");

  // A change of letter case only is a rename, not a clash.
  Name(PathText("b.txt"), PathText("B.txt"));
  EXPECT_EQ(Dir(PathText("*.txt")), "B.txt");

  // A file open under a number cannot be renamed. The number stays open here and is closed by the
  // fixture's TearDown.
  Open(PathText("B.txt"), OpenMode::Input, 1);
  EXPECT_EQ(ErrorNumberOf([&] { Name(PathText("B.txt"), PathText("d.txt")); }), 75);
}

TEST_F(RuntimeFileSystem, KillDeletesMatchingFilesOnly) {
  for (const char* name : {"x1.TMP", "x2.tmp", "keep.txt"}) test::WriteFile(At(name), "x");
  fs::create_directory(At("folder.tmp"));
  Kill(PathText("*.tmp"));
  EXPECT_FALSE(fs::exists(At("x1.TMP")));
  EXPECT_FALSE(fs::exists(At("x2.tmp")));
  EXPECT_TRUE(fs::exists(At("keep.txt")));
  EXPECT_TRUE(fs::exists(At("folder.tmp")));
  // What still matches is a folder, which does not count as a file to delete, so this is "not
  // found", the same as no match at all.
  EXPECT_EQ(ErrorNumberOf([&] { Kill(PathText("*.tmp")); }), 53);
  EXPECT_EQ(ErrorNumberOf([&] { Kill(PathText("folder.tmp")); }), 53);

  Open(PathText("keep.txt"), OpenMode::Input, 1);
  EXPECT_EQ(ErrorNumberOf([&] { Kill(PathText("KEEP.txt")); }), 75);
  EXPECT_TRUE(fs::exists(At("keep.txt")));
  Close(1);
  Kill(PathText("KEEP.txt"));
  EXPECT_FALSE(fs::exists(At("keep.txt")));
}

TEST_F(RuntimeFileSystem, FileCopyReplacesTheDestination) {
  // The length is passed because the bytes start with a zero; without it the string would end up
  // empty.
  test::WriteFile(At("src.bin"), std::string("\0\1\2", 3));
  test::WriteFile(At("dst.bin"), "older and longer");
  FileCopy(PathText("SRC.bin"), PathText("dst.bin"));
  EXPECT_EQ(test::ReadFile(At("dst.bin")), std::string("\0\1\2", 3));
  EXPECT_EQ(ErrorNumberOf([&] { FileCopy(PathText("none.bin"), PathText("x.bin")); }), 53);
  EXPECT_EQ(ErrorNumberOf([&] { FileCopy(PathText("src.bin"), PathText("nofolder/x.bin")); }), 76);
  Open(PathText("src.bin"), OpenMode::Binary, 1);
  EXPECT_EQ(ErrorNumberOf([&] { FileCopy(PathText("src.bin"), PathText("y.bin")); }), 70);
  Close(1);
  // Just src.bin and dst.bin may remain, so the three refused copies must not leave an x.bin or
  // y.bin either.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir())) ++entries;
  EXPECT_EQ(entries, 2) << "no temporary file is left behind";
}

TEST_F(RuntimeFileSystem, FoldersAreMadeAndRemoved) {
  MkDir(PathText("New"));
  EXPECT_TRUE(fs::is_directory(At("New")));
  EXPECT_EQ(ErrorNumberOf([&] { MkDir(PathText("NEW")); }), 75);
  // One level is made per call: with "a" missing, "a/b" is error 76.
  EXPECT_EQ(ErrorNumberOf([&] { MkDir(PathText("a/b")); }), 76);
  MkDir(PathText("new\\Inner"));
  EXPECT_TRUE(fs::is_directory(At("New/Inner")));
  // A folder that still holds something is refused with 75, so Inner has to go first.
  EXPECT_EQ(ErrorNumberOf([&] { RmDir(PathText("new")); }), 75);
  RmDir(PathText("NEW/inner"));
  RmDir(PathText("new"));
  EXPECT_FALSE(fs::exists(At("New")));
  EXPECT_EQ(ErrorNumberOf([&] { RmDir(PathText("new")); }), 76);
}

TEST_F(RuntimeFileSystem, LengthAndTime) {
  test::WriteFile(At("f.txt"), "12345");
  EXPECT_EQ(FileLen(PathText("F.TXT")), 5);
  EXPECT_EQ(ErrorNumberOf([&] { FileLen(PathText("none")); }), 53);

  const auto stamp = std::chrono::system_clock::from_time_t(1700000000);
  // last_write_time takes the file clock's time, hence the conversion. The stamp is a whole
  // second, so no fraction disturbs the comparison.
  fs::last_write_time(At("f.txt"), std::chrono::file_clock::from_sys(stamp));
  EXPECT_EQ(FileDateTime(PathText("f.txt")), DateFromUnixSeconds(1700000000));
  EXPECT_EQ(ErrorNumberOf([&] { FileDateTime(PathText("none")); }), 53);
}

TEST_F(RuntimeFileSystem, ChDirChangesTheCurrentFolder) {
  // The current folder belongs to the whole process, so it is noted here and put back at the end;
  // otherwise later tests would start inside this scratch folder.
  const std::string before = CurDir();
  fs::create_directory(At("Work"));
  ChDir(PathText("work"));
  EXPECT_EQ(fs::path(CurDir()), fs::canonical(At("Work")));
  test::WriteFile("here.txt", "x");
  EXPECT_EQ(Dir("*.txt"), "here.txt") << "a pattern without a folder lists the current folder";
  EXPECT_EQ(ErrorNumberOf([&] { ChDir(PathText("none")); }), 76);
  ChDir(before);
  EXPECT_EQ(CurDir(), before);
}

}  // namespace
}  // namespace qn7
