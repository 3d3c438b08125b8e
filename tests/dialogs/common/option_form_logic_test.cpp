// The settings window's rules for its number boxes: the power scale's correction, the week's split
// into week days and holidays, and the boxes' ranges.
#include "dialogs/common/option_form_logic.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/locale_signs.h"
#include "settings/number_input.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

TEST(OptionFormLogic, TheLanguagePageOffersEachCodFileByItsNameUpToTheFirstDot) {
  struct Case {
    std::vector<std::string> files;
    std::vector<std::string> offered;
  };
  const std::vector<Case> cases = {
      {{"svenska.cod", "english.cod", "eesti.cod", "english.ico", "notes.txt"}, {"eesti", "english", "svenska"}},
      {{"svenska.old.cod"}, {"svenska"}},
      {{"readme.txt", ".cod.bak"}, {}},
      // A tenth language has no option left on the page.
      {{"a.cod", "b.cod", "c.cod", "d.cod", "e.cod", "f.cod", "g.cod", "h.cod", "i.cod", "j.cod"},
       {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
  };
  for (const Case& c : cases) {
    test::ScratchFolder folder;
    for (const std::string& file : c.files) std::ofstream(folder.path() / file) << "1\tx\r\n";
    EXPECT_EQ(OptionLanguageNames(folder.path()), c.offered) << c.files.front();
  }
  EXPECT_TRUE(OptionLanguageNames("/no/such/language/folder").empty());
}

TEST(OptionFormLogic, ThePowerScaleKeepsOneToTwentyThousandAndOtherwiseBecomesForty) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case c : {Case{"abc", "40"}, Case{"30000", "40"}, Case{"1", "1"}, Case{"20000", "20000"},
                       Case{"0", "40"}, Case{"0.5", "40"}, Case{"20001", "40"}, Case{"", "40"}}) {
    EXPECT_EQ(EffskalaChecked(c.typed), c.shown) << c.typed;
  }
}

TEST(OptionFormLogic, TheWeekSplitsIntoWeekDaysAndTheRestAsHolidays) {
  struct Case {
    double typed;
    Single work;
    Single holidays;
  };
  // The week has seven days: whatever is typed, both parts add up to seven.
  for (const Case c : {Case{9, 7, 0}, Case{-2, 0, 7}, Case{5.5, 5.5f, 1.5f}, Case{5, 5, 2}, Case{0, 0, 7}}) {
    const WeekDaySplit split = WeekDaysOf(c.typed);
    EXPECT_FLOAT_EQ(split.workDays, c.work) << c.typed;
    EXPECT_FLOAT_EQ(split.holidays, c.holidays) << c.typed;
    EXPECT_FLOAT_EQ(split.workDays + split.holidays, 7.0f);
  }
}

TEST(OptionFormLogic, BothDecimalSignsGiveTheSameWeekDays) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  EXPECT_FLOAT_EQ(WeekDaysOf(NumValue(std::string_view("5,5")).ToDouble()).workDays, 5.5f);
  EXPECT_FLOAT_EQ(WeekDaysOf(NumValue(std::string_view("5.5")).ToDouble()).workDays, 5.5f);
}

}  // namespace
}  // namespace qn7
