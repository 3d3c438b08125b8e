/*
 * Checks the list of recently opened projects and the menu built from it. SetMemory puts a path
 * first, removes its older entry and keeps the list within its maximum. SetIndivid then fills the
 * menu captions, splits each path into the areas table and drops empty entries from the list
 * itself. Both work on the shared settings object, so each test first sets the list it needs.
 */
#include "settings/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "settings/settings_file_fixture.h"
#include "support/recent_file_list.h"

namespace qn7 {
namespace {

class RecentFiles : public test::SettingsFileTest {
 protected:
  ProgramSettings& ps() { return popt(); }

  void SetList(Long max, const std::vector<std::string>& entries) { test::SetRecentFileList(ps(), max, entries); }
  std::vector<std::string> List() { return test::RecentFileList(ps()); }
};

TEST_F(RecentFiles, SetMemoryPutsThePathOnTopWithoutDuplicates) {
  struct Case {
    const char* what;
    Long max;
    std::vector<std::string> before;
    std::string path;
    Integer result;
    std::vector<std::string> after;
  };
  // The result is the path's earlier position counted from 1, or -1 when it was not in the list.
  // In the first case "/c" stood third, so 3 comes back and "/a" and "/b" move down one place. A
  // match ignores letter case, also for Å, but the newly given spelling is the one kept.
  const std::vector<Case> cases = {
      {"known path moves up", 5, {"/a", "/b", "/c", "/d", "/e"}, "/c", 3, {"/c", "/a", "/b", "/d", "/e"}},
      {"other letter case is the same file", 5, {"/a", "/Åb.QN7", "/c"}, "/åB.qn7", 2, {"/åB.qn7", "/a", "/c"}},
      {"new path on a full list drops the last", 5, {"/a", "/b", "/c", "/d", "/e"}, "/n", -1,
       {"/n", "/a", "/b", "/c", "/d"}},
      {"new path on a short list grows it", 5, {"/a", "/b"}, "/n", -1, {"/n", "/a", "/b"}},
      {"the first stays first", 5, {"/a", "/b"}, "/a", 1, {"/a", "/b"}},
      {"a maximum of one keeps only the path", 1, {"/a"}, "/n", -1, {"/n"}},
      {"an empty list", 3, {}, "/n", -1, {"/n"}},
  };
  for (const Case& c : cases) {
    SetList(c.max, c.before);
    EXPECT_EQ(ps().SetMemory(c.path), c.result) << c.what;
    EXPECT_EQ(List(), c.after) << c.what;
  }
}

TEST_F(RecentFiles, TheListNeverGrowsBeyondItsMaximum) {
  SetList(4, {});
  for (int i = 0; i < 10; ++i) ps().SetMemory("/p/" + std::to_string(i));
  // Ten paths go into four places, so only the last four remain, newest first.
  EXPECT_EQ(List(), (std::vector<std::string>{"/p/9", "/p/8", "/p/7", "/p/6"}));
  ps().SetMemory("/p/7");
  EXPECT_EQ(List(), (std::vector<std::string>{"/p/7", "/p/9", "/p/8", "/p/6"}));
}

TEST_F(RecentFiles, AMaximumOfZeroChangesNothing) {
  // Written straight to the store because the ordinary setter ignores 0.
  ps().ProjectFileMemoryNrMaxStore() = 0;
  EXPECT_EQ(ps().SetMemory("/n"), 0);
  EXPECT_EQ(ps().ProjectFileMemoryNrAct, 0);
}

TEST_F(RecentFiles, SetMemoryMarksTheProjectUnchanged) {
  int marks = 0;
  // The link is replaced by a counter, which shows that one SetMemory call marks the project
  // unchanged exactly once.
  settingsLinks().MarkProjectUnchanged = [&] { ++marks; };
  ps().SetMemory("/a");
  EXPECT_EQ(marks, 1);
}

class RecentFileMenu : public RecentFiles {
 protected:
  void SetUp() override {
    RecentFiles::SetUp();
    window.Add("LineBeforLast", "Menu");
    window.Add("LineBeforLastdesc", "Menu");
    // Fifteen entries are added although the lists here hold at most five, so the tests can check
    // that the unused ones are hidden.
    for (int i = 1; i <= 15; ++i) window.Add("MNUFile_last", "Menu", i);
  }
  bool Shown(int i) { return window.Visible({"MNUFile_last", i}); }
  std::string Caption(int i) { return window.Caption({"MNUFile_last", i}); }

  MapFormAccess window{"Grunden"};
  // The first index picks the part and the second the entry: 1 holds the full path, 2 the folder
  // and 3 the file name.
  FileMemmoryAreasTable areas;
};

TEST_F(RecentFileMenu, EntriesShowNameAndFolder) {
  // One slash and 59 letters make exactly 60 characters, which are shown whole. The next folder
  // has 61, so it is cut to its first 60 and "..." is added.
  const std::string folder60 = "/" + std::string(59, 'f');
  const std::string folder61 = "/" + std::string(60, 'g');
  SetList(5, {"/hus/Villa.QN7", "/hus/plan.txt", folder60 + "/a.qn7", folder61 + "/b.qn7", "ensam.qn7"});
  EXPECT_EQ(ps().SetIndivid(window, areas), 0);
  EXPECT_TRUE(window.Visible("LineBeforLast"));
  EXPECT_TRUE(window.Visible("LineBeforLastdesc"));
  // The project extension is dropped in either letter case, while another extension such as .txt
  // stays.
  EXPECT_EQ(Caption(1), "Villa (/hus)");
  EXPECT_EQ(Caption(2), "plan.txt (/hus)");
  EXPECT_EQ(Caption(3), "a (" + folder60 + ")");
  EXPECT_EQ(Caption(4), "b (" + folder61.substr(0, 60) + "...)");
  EXPECT_EQ(Caption(5), "ensam.qn7");
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Shown(i)) << i;
  for (int i = 6; i <= 15; ++i) EXPECT_FALSE(Shown(i)) << i;
  EXPECT_EQ(areas(1, 1), "/hus/Villa.QN7");
  EXPECT_EQ(areas(2, 1), "/hus");
  EXPECT_EQ(areas(3, 1), "Villa.QN7");
  // A name without a folder leaves this part empty, and its caption has no brackets.
  EXPECT_EQ(areas(2, 5), "");
  EXPECT_EQ(areas(3, 5), "ensam.qn7");
  // Windows paths kept from older settings split the same way.
  EXPECT_EQ(SplitRecentFile("C:\\Projekt\\Skola.qn7").caption, "Skola (C:\\Projekt)");
}

TEST_F(RecentFileMenu, EmptyEntriesAreDroppedFromTheList) {
  // The gap sits in the middle, so closing it has to move both later entries up and shorten the
  // list from 4 to 3.
  SetList(5, {"/a.qn7", "", "/c.qn7", "/d.qn7"});
  ps().SetIndivid(window, areas);
  EXPECT_EQ(List(), (std::vector<std::string>{"/a.qn7", "/c.qn7", "/d.qn7"}));
  EXPECT_EQ(Caption(2), "c ()");  // a file right under the root
  EXPECT_TRUE(Shown(3));
  for (int i = 4; i <= 15; ++i) EXPECT_FALSE(Shown(i)) << i;
}

TEST_F(RecentFileMenu, AnEmptyListHidesTheMenuAndAWindowWithoutItIsLeftQuietly) {
  SetList(5, {});
  ps().SetIndivid(window, areas);
  EXPECT_FALSE(window.Visible("LineBeforLast"));
  EXPECT_FALSE(window.Visible("LineBeforLastdesc"));
  for (int i = 1; i <= 15; ++i) EXPECT_FALSE(Shown(i)) << i;

  // This window has none of the menu's controls. SetIndivid must still return 0 and leave the list
  // as it was.
  MapFormAccess bare("Grunden");
  SetList(5, {"/a.qn7"});
  EXPECT_EQ(ps().SetIndivid(bare, areas), 0);
  EXPECT_EQ(List(), (std::vector<std::string>{"/a.qn7"}));
}

TEST_F(RecentFiles, TheAreasTableChecksItsIndexes) {
  FileMemmoryAreasTable areas;
  // Both bounds are inclusive: 3 and 25 are the last legal indexes, and one step beyond either of
  // them throws.
  EXPECT_NO_THROW(areas(3, 25));
  EXPECT_THROW(areas(4, 0), RuntimeError);
  EXPECT_THROW(areas(0, 26), RuntimeError);
}

}  // namespace
}  // namespace qn7
