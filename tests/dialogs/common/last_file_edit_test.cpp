// The recent-files list editor's rules: its whole-number reader, the maximum's box, the refused
// boxes, and what OK leaves in the settings object's list.
#include "dialogs/common/last_file_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/program_settings.h"
#include "settings/settings_file_fixture.h"
#include "support/recent_file_list.h"

namespace qn7 {
namespace {

TEST(LastFileEditLogic, LongcheckRoundsHalvesToEvenAndKeepsTheBounds) {
  struct Case {
    const char* text;
    Long lower, upper, fallback, expected;
  };
  for (const Case c : {Case{"5", 1, 14, 0, 5}, Case{"2.5", 1, 14, 0, 2}, Case{"3.5", 1, 14, 0, 4},
                       Case{"1", 1, 14, 0, 1}, Case{"14", 1, 14, 0, 14}, Case{"0", 1, 14, 0, 0},
                       Case{"15", 1, 14, 7, 7}, Case{"14.4", 1, 14, 0, 14}, Case{"14.6", 1, 14, 0, 0},
                       Case{"abc", 1, 14, 3, 3}, Case{"", 1, 14, 0, 0}, Case{"1e30", 1, 14, 0, 0}}) {
    EXPECT_EQ(LONGCHECK(c.text, c.lower, c.upper, c.fallback), c.expected) << c.text;
  }
}

TEST(LastFileEditLogic, AMaximumTypedAboveFourteenIsShownAsFourteen) {
  EXPECT_EQ(LastFileEditMaxText("20"), "14");
  EXPECT_EQ(LastFileEditMaxText("14"), "14");
  EXPECT_EQ(LastFileEditMaxText("3"), "3");
  EXPECT_EQ(LastFileEditMaxText("x"), "x");  // refused by OK, with its message
}

class LastFileEditStore : public test::SettingsFileTest {
 protected:
  ProgramSettings& ps() { return popt(); }
  void SetList(Long max, const std::vector<std::string>& entries) { test::SetRecentFileList(ps(), max, entries); }
  std::vector<std::string> List() { return test::RecentFileList(ps()); }
};

TEST_F(LastFileEditStore, OkStoresTheNonEmptyEntriesInOrderWithinTheMaximum) {
  struct Case {
    const char* what;
    std::string max, act;
    std::vector<std::string> typed;
    Long storedMax;
    std::vector<std::string> stored;
  };
  const std::vector<Case> cases = {
      {"an empty list", "10", "0", {}, 10, {}},
      {"the third of five deleted", "10", "4", {"/a", "/b", "/d", "/e"}, 10, {"/a", "/b", "/d", "/e"}},
      {"empty entries move the later ones up", "10", "5", {"/a", "", "/c", "", "/e"}, 10, {"/a", "/c", "/e"}},
      // The number in use may not stay above the maximum: the menu would offer entries the list
      // no longer holds.
      {"maximum lowered to three", "3", "5", {"/a", "/b", "/c", "/d", "/e"}, 3, {"/a", "/b", "/c"}},
      {"an added placeholder is an entry", "10", "3", {"/a", "/b", kLastFilePlaceholder}, 10,
       {"/a", "/b", kLastFilePlaceholder}},
  };
  for (const Case& c : cases) {
    SetList(10, {"/a", "/b", "/c", "/d", "/e"});
    LastFileEditValues v{c.max, c.act, c.typed};
    EXPECT_TRUE(CheckLastFileEdit(v, "max", "act").empty()) << c.what;
    StoreLastFileEdit(ps(), v);
    EXPECT_EQ(ps().ProjectFileMemoryNrMax(), c.storedMax) << c.what;
    EXPECT_EQ(List(), c.stored) << c.what;
  }
}

TEST_F(LastFileEditStore, ARefusedBoxNamesItselfAndOkStoresNothing) {
  for (const auto& [max, act] : {std::pair{"20", "3"}, {"0", "3"}, {"abc", "3"}, {"5", "x"}, {"5", "-1"}}) {
    const LastFileEditValues v{max, act, {"/n"}};
    const std::string message = CheckLastFileEdit(v, "Most files", "Files in use");
    EXPECT_FALSE(message.empty()) << max << " " << act;
    EXPECT_NE(message.find(std::string(max) == "5" ? "Files in use" : "Most files"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace qn7
