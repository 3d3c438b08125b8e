// The order of the indoor-temperature requirements on the older climate-control dialog's page:
// which conflict the chooser is asked about, what each answer does to the boxes, and the OK's
// look over both user days before anything is stored.
#include "dialogs/hvac/indoor_temp_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dialogs/hvac/indoor_temp_limits.h"
#include "platform/message_box.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A page from its six texts: lowest, set point and highest by day, then by night.
TvardeTexts Page(const char* lowDay, const char* setDay, const char* highDay, const char* lowNight,
                 const char* setNight, const char* highNight) {
  TvardeTexts t;
  t[0] = lowDay;
  t[2] = setDay;
  t[1] = highDay;
  t[10] = lowNight;
  t[12] = setNight;
  t[11] = highNight;
  return t;
}

// The six boxes in the order of Page.
std::vector<std::string> Shown(const TvardeTexts& t) { return {t[0], t[2], t[1], t[10], t[12], t[11]}; }

// A chooser that answers from a list and records each question with its day part.
struct ScriptedChooser {
  std::vector<Integer> answers;
  std::vector<std::pair<Integer, Integer>> asked;  // (question, day part)
  TemperatureChooser Fn() {
    return [this](const TvardeConflict& c) {
      asked.emplace_back(c.question, c.dayPart);
      if (asked.size() > answers.size()) return Integer{-1};
      return answers[asked.size() - 1];
    };
  }
};

class IndoorTempOrder : public test::StateTest {
 protected:
  ScriptedMessageBoxes boxes;
};

TEST_F(IndoorTempOrder, TypedTextsAreJudgedByTheirLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"22,5", 22.5}, {"22.5", 22.5}, {"", 0.0}, {"abc", 0.0}, {" 12 kW", 12.0}, {"-999", -999.0},
      // Beyond a Double: an infinity of the text's sign, and no question about decimal signs.
      {"1e999", inf}, {" -1e999", -inf},
  };
  for (const Case& c : cases) EXPECT_EQ(IndoorTempNumber(c.text), c.value) << c.text;
  EXPECT_TRUE(boxes.Prompts().empty());
  EXPECT_EQ(IndoorTempSingle("1e39"), std::nullopt);  // above 3.4e38
  EXPECT_EQ(IndoorTempSingle("-21,5"), -21.5f);
}

TEST_F(IndoorTempOrder, EachConflictAsksItsQuestionWithItsAnswers) {
  struct Case {
    const char* name;
    TvardeTexts page;
    bool setPoint;
    Integer question, dayPart;
    int below, above;
  };
  const Case cases[] = {
      {"lowest above highest by day", Page("27", "24", "26", "20", "24", "26"), true, 3357, 1, 0, 1},
      {"lowest above highest by night", Page("20", "24", "26", "27", "24", "26"), false, 3357, 2, 10, 11},
      {"set point above highest by day", Page("20", "28", "26", "20", "24", "26"), true, 3362, 1, 2, 1},
      {"set point above highest by night", Page("20", "24", "26", "20", "26,5", "26"), true, 3362, 2, 12, 11},
      {"lowest above set point by day", Page("23", "22", "26", "20", "24", "26"), true, 3366, 1, 0, 2},
      {"lowest above set point by night", Page("20", "24", "26", "23", "22", "26"), true, 3366, 2, 10, 12},
      // The night lowest above its highest is asked about before the day set point above its highest.
      {"lowest pairs before set points", Page("20", "28", "26", "27", "24", "26"), true, 3357, 2, 10, 11},
      {"no number reads 0", Page("x", "24", "-1", "20", "24", "26"), false, 3357, 1, 0, 1},
  };
  for (const Case& c : cases) {
    const std::optional<TvardeConflict> found = FindTvardeConflict(c.page, c.setPoint);
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(found->question, c.question) << c.name;
    EXPECT_EQ(found->dayPart, c.dayPart) << c.name;
    EXPECT_EQ(found->belowBox, c.below) << c.name;
    EXPECT_EQ(found->aboveBox, c.above) << c.name;
    // Select(0..2) the three texts after the question, Select(3) hidden, Select(4) "back".
    const std::array<Integer, 5> answers = {static_cast<Integer>(c.question + 1), static_cast<Integer>(c.question + 2),
                                            static_cast<Integer>(c.question + 3), 0, 3361};
    EXPECT_EQ(found->answers, answers) << c.name;
  }
}

TEST_F(IndoorTempOrder, PagesInOrderAskNothing) {
  struct Case {
    const char* name;
    TvardeTexts page;
    bool setPoint;
  };
  const Case cases[] = {
      {"20, 24, 26 day and night", Page("20", "24", "26", "20", "24", "26"), true},
      {"equal values", Page("22", "22", "22", "22", "22", "22"), true},
      // Control by highest and lowest allowed: the set points are never compared.
      {"-999 set points", Page("20", "-999", "26", "20", "-999", "26"), false},
      {"set point above highest", Page("20", "30", "26", "20", "30", "26"), false},
      // Switched-off requirements hold their placeholders.
      {"no heating, no cooling", Page("-999", "999", "999", "-999", "999", "999"), false},
  };
  for (const Case& c : cases) {
    TvardeTexts page = c.page;
    ScriptedChooser chooser;
    EXPECT_TRUE(CheckTemperatures(page, c.setPoint, chooser.Fn())) << c.name;
    EXPECT_TRUE(chooser.asked.empty()) << c.name;
    EXPECT_EQ(page, c.page) << c.name;
  }
}

TEST_F(IndoorTempOrder, AnswersCorrectTheBoxesOrGoBackUnchanged) {
  struct Case {
    const char* name;
    TvardeTexts page;
    bool setPoint;
    Integer answer;
    bool result;
    std::vector<std::string> after;  // lowest, set point, highest by day, then by night
  };
  const Case cases[] = {
      // Lowest 27 above highest 26 by day.
      {"0 copies the highest into the lowest", Page("27", "-999", "26", "20", "-999", "26"), false, 0, true,
       {"26", "-999", "26", "20", "-999", "26"}},
      {"1 copies the lowest into the highest", Page("27", "-999", "26", "20", "-999", "26"), false, 1, true,
       {"27", "-999", "27", "20", "-999", "26"}},
      {"2 swaps them", Page("27", "-999", "26", "20", "-999", "26"), false, 2, true,
       {"26", "-999", "27", "20", "-999", "26"}},
      {"4 goes back", Page("27", "-999", "26", "20", "-999", "26"), false, 4, false,
       {"27", "-999", "26", "20", "-999", "26"}},
      {"closing goes back", Page("27", "-999", "26", "20", "-999", "26"), false, -1, false,
       {"27", "-999", "26", "20", "-999", "26"}},
      // The same answers on the night pair (lowest 25 above highest 24).
      {"night 0", Page("20", "-999", "26", "25", "-999", "24"), false, 0, true, {"20", "-999", "26", "24", "-999", "24"}},
      {"night 1", Page("20", "-999", "26", "25", "-999", "24"), false, 1, true, {"20", "-999", "26", "25", "-999", "25"}},
      {"night 2", Page("20", "-999", "26", "25", "-999", "24"), false, 2, true, {"20", "-999", "26", "24", "-999", "25"}},
      // Set point 28 above highest 26: after answer 0 the set point is 26 and nothing else is wrong.
      {"set point 0", Page("20", "28", "26", "20", "24", "26"), true, 0, true, {"20", "26", "26", "20", "24", "26"}},
      // Lowest 23 above set point 22,5: the texts move as typed.
      {"set point 2", Page("23", "22,5", "26", "20", "24", "26"), true, 2, true, {"22,5", "23", "26", "20", "24", "26"}},
  };
  for (const Case& c : cases) {
    TvardeTexts page = c.page;
    ScriptedChooser chooser;
    chooser.answers = {c.answer};
    EXPECT_EQ(CheckTemperatures(page, c.setPoint, chooser.Fn()), c.result) << c.name;
    EXPECT_EQ(chooser.asked.size(), 1u) << c.name;
    EXPECT_EQ(Shown(page), c.after) << c.name;
  }
}

TEST_F(IndoorTempOrder, TheCheckLooksAgainAfterEveryCorrection) {
  struct Case {
    const char* name;
    TvardeTexts page;
    bool setPoint;
    std::vector<Integer> answers;
    std::vector<std::pair<Integer, Integer>> asked;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      // Day set point 28 above 26, then the night lowest 23 above its set point 22.
      {"set point, then the night lowest", Page("20", "28", "26", "23", "22", "26"), true, {0, 2},
       {{3362, 1}, {3366, 2}}, {"20", "26", "26", "22", "23", "26"}},
      // Both pairs have the lowest above the highest: the night pair is asked about as well, so
      // no lowest above its highest is let through.
      {"both pairs", Page("27", "-999", "26", "25", "-999", "24"), false, {0, 0}, {{3357, 1}, {3357, 2}},
       {"26", "-999", "26", "24", "-999", "24"}},
      // 30, 25, 20 always answered 0: the lowest becomes 20, then the set point 20.
      {"reversed, always 0", Page("30", "25", "20", "20", "24", "26"), true, {0, 0, 0}, {{3357, 1}, {3362, 1}},
       {"20", "20", "20", "20", "24", "26"}},
      // 30, 25, 20 swapped once gives 20, 25, 30.
      {"reversed, swapped", Page("30", "25", "20", "20", "24", "26"), true, {2}, {{3357, 1}},
       {"20", "25", "30", "20", "24", "26"}},
      // Going back at the second question keeps the first correction.
      {"back at the second", Page("27", "-999", "26", "25", "-999", "24"), false, {1, 4}, {{3357, 1}, {3357, 2}},
       {"27", "-999", "27", "25", "-999", "24"}},
  };
  for (const Case& c : cases) {
    TvardeTexts page = c.page;
    ScriptedChooser chooser;
    chooser.answers = c.answers;
    const bool ends = c.answers.back() != 4;
    EXPECT_EQ(CheckTemperatures(page, c.setPoint, chooser.Fn()), ends) << c.name;
    EXPECT_EQ(chooser.asked, c.asked) << c.name;
    EXPECT_EQ(Shown(page), c.after) << c.name;
  }
}

TEST_F(IndoorTempOrder, WithoutAChooserAConflictGoesBack) {
  TvardeTexts page = Page("27", "-999", "26", "20", "-999", "26");
  const TvardeTexts before = page;
  EXPECT_FALSE(CheckTemperatures(page, false, TemperatureChooser()));
  EXPECT_EQ(page, before);
}

TEST_F(IndoorTempOrder, OkReportsTheFirstRefusalOverBothUserDays) {
  struct Case {
    const char* name;
    TvardeTexts day1, day2;
    bool setPoint1, setPoint2;
    std::optional<IndoorTempFailure> failure;
  };
  const TvardeTexts fine = Page("20", "24", "26", "18", "24", "26");
  const Case cases[] = {
      {"both days in order", fine, fine, true, true, std::nullopt},
      // The day not shown counts as much as the one shown.
      {"holiday night lowest above highest", fine, Page("20", "24", "26", "27", "24", "26"), true, true,
       IndoorTempFailure{2, 2, 3357, "tvarde", 10}},
      {"day 1 before day 2", Page("20", "28", "26", "18", "24", "26"), Page("27", "24", "26", "20", "24", "26"), true,
       true, IndoorTempFailure{1, 1, 3362, "tvarde", 2}},
      {"set points count only under set-point control", Page("20", "-999", "26", "18", "-999", "26"), fine, false,
       true, std::nullopt},
      {"a -999 set point under set-point control", Page("20", "-999", "26", "18", "-999", "26"), fine, true, true,
       IndoorTempFailure{1, 1, 3366, "tvarde", 0}},
      // 1e39 lies beyond the 3.4e38 of a Single: refused before any conflict of the day.
      {"highest too large", fine, Page("27", "24", "1e39", "20", "24", "26"), true, true,
       IndoorTempFailure{2, 1, kIndoorTempLimitsRangeText, "tvarde", 1}},
      {"night lowest too small", Page("20", "24", "26", "-1e39", "24", "26"), fine, true, true,
       IndoorTempFailure{1, 2, kIndoorTempLimitsRangeText, "tvarde", 10}},
      {"an uncompared set point may be anything", Page("20", "1e999", "26", "18", "24", "26"), fine, false, true,
       std::nullopt},
  };
  for (const Case& c : cases) {
    FixedArray<TvardeDay, 1, 2> days;
    days[1] = {c.day1, c.setPoint1};
    days[2] = {c.day2, c.setPoint2};
    EXPECT_EQ(FirstTvardeFailure(days), c.failure) << c.name;
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST(IndoorTempOrderLanguageData, ShippedLanguagesHaveTheChooserTexts) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    for (int n = 3357; n <= 3369; ++n) EXPECT_TRUE(numbers.count(n)) << file << " lacks " << n;
    EXPECT_TRUE(numbers.count(kIndoorTempLimitsRangeText)) << file;
  }
}

}  // namespace
}  // namespace qn7
