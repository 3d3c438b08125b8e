// The set-point boxes of the newer climate-control dialog: where each of the twelve boxes is stored,
// which boxes turn red and what gets disabled, and the OK's look over all four triples.
#include "dialogs/hvac/set_point_colours.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/hvac/indoor_temp_limits.h"
#include "model/hvac/climate_control_work_set.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long W = kSetPointInOrderColour;
constexpr Long R = kSetPointOutOfOrderColour;

// A triple with the cooling boxes shown (cooling demand) or hidden.
SetPointTripleShown Triple(const char* lowest, const char* coolSet, const char* highest, bool cooling = true) {
  return {lowest, coolSet, highest, true, cooling, cooling};
}

class SetPointColoursTest : public test::StateTest {
 protected:
  ScriptedMessageBoxes boxes;
};

TEST_F(SetPointColoursTest, ColoursAndEnabledStatesFollowTheThreeChecks) {
  struct Case {
    const char* name;
    SetPointTripleShown triple;
    Long high, set, low;
    bool enabled;
  };
  const Case cases[] = {
      {"20, 24, 26 in order", Triple("20", "24", "26"), W, W, W, true},
      {"equal values", Triple("20", "20", "20"), W, W, W, true},
      {"set point 27 above highest 26", Triple("20", "27", "26"), R, R, W, false},
      // Highest 18 lies below the set point 24 and below the lowest 20: all three red.
      {"highest 18", Triple("20", "24", "18"), R, R, R, false},
      {"set point 21 below lowest 22", Triple("22", "21", "26"), W, R, R, false},
      {"decimal comma", Triple("22,5", "22.4", "26"), W, R, R, false},
      // Without cooling demand only the lowest is shown: nothing is compared.
      {"hidden set point below the lowest", Triple("20", "15", "10", false), W, W, W, true},
      {"highest below lowest, set point hidden", {"22", "15", "20", true, false, true}, R, W, R, false},
      // "abc" reads 0, above the set point -1.
      {"no number reads 0", Triple("abc", "-1", "26"), W, R, R, false},
  };
  for (const Case& c : cases) {
    const SetPointColours got = SetValueColor(c.triple, 1);
    EXPECT_EQ(got.highestBack, c.high) << c.name;
    EXPECT_EQ(got.coolSetBack, c.set) << c.name;
    EXPECT_EQ(got.lowestBack, c.low) << c.name;
    EXPECT_EQ(got.okEnabled, c.enabled) << c.name;
    EXPECT_EQ(got.settingsEnabled, c.enabled) << c.name;
    EXPECT_EQ(got.settingName, "Setting_1") << c.name;
    EXPECT_EQ(got.settingWindowsName, "SettingWindows_1") << c.name;
  }
}

TEST_F(SetPointColoursTest, OnlyTheColumnJudgedHasItsSettingsButtonsTouched) {
  const SetPointColours red2 = SetValueColor(Triple("20", "27", "26"), 2);
  EXPECT_FALSE(red2.okEnabled);
  EXPECT_FALSE(red2.settingsEnabled);
  EXPECT_EQ(red2.settingName, "Setting_2");
  EXPECT_EQ(red2.settingWindowsName, "SettingWindows_2");
  // A later valid change in column 1 enables ok again while column 2 is still red.
  const SetPointColours fine1 = SetValueColor(Triple("20", "24", "26"), 1);
  EXPECT_TRUE(fine1.okEnabled);
  EXPECT_EQ(fine1.settingName, "Setting_1");
  // A user day other than 1 and 2 touches only ok.
  const SetPointColours other = SetValueColor(Triple("20", "27", "26"), 3);
  EXPECT_FALSE(other.okEnabled);
  EXPECT_TRUE(other.settingName.empty());
  EXPECT_TRUE(other.settingWindowsName.empty());
}

TEST_F(SetPointColoursTest, EveryBoxIsStoredIntoItsOwnWorkingCopy) {
  struct Case {
    SetPointBox box;
    const char* name;
  };
  using K = SetPointKind;
  const Case cases[] = {
      {{1, 1, K::Lowest}, "Temp_Lowest_Day_1"},   {{1, 1, K::CoolSet}, "Temp_CoolSet_Day_1"},
      {{1, 1, K::Highest}, "Temp_Highest_Day_1"}, {{1, 2, K::Lowest}, "Temp_Lowest_Night_1"},
      {{1, 2, K::CoolSet}, "Temp_CoolSet_Night_1"}, {{1, 2, K::Highest}, "Temp_Highest_Night_1"},
      {{2, 1, K::Lowest}, "Temp_Lowest_Day_2"},   {{2, 1, K::CoolSet}, "Temp_CoolSet_Day_2"},
      {{2, 1, K::Highest}, "Temp_Highest_Day_2"}, {{2, 2, K::Lowest}, "Temp_Lowest_Night_2"},
      {{2, 2, K::CoolSet}, "Temp_CoolSet_Night_2"}, {{2, 2, K::Highest}, "Temp_Highest_Night_2"},
  };
  for (const Case& c : cases) {
    ClimateWork() = ClimateControlWorkSet();
    ClimateControlCopies& w = ClimateWork();
    EXPECT_EQ(SetPointBoxName(c.box), c.name);
    SetPointTripleShown t = Triple("0", "0", "0");
    (c.box.kind == K::Lowest ? t.lowest : c.box.kind == K::CoolSet ? t.coolSet : t.highest) = "23,5";
    SetPointChanged(w, c.box, t);
    // The one cell of the box holds 23.5; the other eleven stay 0.
    std::vector<Single> cells;
    for (auto* table : {&w.Lvt_MinTillatenTemp, &w.Lvt_BörTemp, &w.Lvt_MaxTillatenTemp})
      for (Integer u = 1; u <= 2; ++u)
        for (Integer p = 1; p <= 2; ++p) cells.push_back((*table)(u, p));
    const int kind = c.box.kind == K::Lowest ? 0 : c.box.kind == K::CoolSet ? 1 : 2;
    std::vector<Single> expected(12, 0.0f);
    expected[static_cast<std::size_t>(kind * 4 + (c.box.userDay - 1) * 2 + (c.box.dayPart - 1))] = 23.5f;
    EXPECT_EQ(cells, expected) << c.name;
  }
}

TEST_F(SetPointColoursTest, AChangeIsStoredWhateverTheOrderButNotBeyondASingle) {
  struct Case {
    const char* name;
    const char* typed;
    Single stored;
    Long high, set;
  };
  const Case cases[] = {
      // Set point 27 above the highest 26: stored all the same, and shown red.
      {"out of order", "27", 27.0f, R, R},
      {"no number", "abc", 0.0f, W, R},  // 0 below the lowest 20
      // 1e39 is beyond a Single: the copy keeps its 22, the box is judged by 1e39 > 26.
      {"too large", "1e39", 22.0f, R, R},
  };
  for (const Case& c : cases) {
    ClimateControlCopies& w = ClimateWork();
    w.Lvt_BörTemp(2, 2) = 22.0f;
    const SetPointColours got = SetPointChanged(w, {2, 2, SetPointKind::CoolSet}, Triple("20", c.typed, "26"));
    EXPECT_EQ(w.Lvt_BörTemp(2, 2), c.stored) << c.name;
    EXPECT_EQ(got.highestBack, c.high) << c.name;
    EXPECT_EQ(got.coolSetBack, c.set) << c.name;
    EXPECT_FALSE(got.okEnabled) << c.name;
    EXPECT_EQ(got.settingName, "Setting_2") << c.name;
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(SetPointColoursTest, OkReportsTheFirstRefusalOverAllFourTriples) {
  struct Case {
    const char* name;
    Integer userDay, dayPart;
    SetPointTripleShown triple;
    std::optional<IndoorTempFailure> failure;
  };
  const Case cases[] = {
      {"all in order", 1, 1, Triple("20", "24", "26"), std::nullopt},
      {"holiday night set point above highest", 2, 2, Triple("20", "27", "26"),
       IndoorTempFailure{2, 2, 3362, "Temp_CoolSet_Night_2"}},
      // Highest 18: the set point above it is named before the lowest above it.
      {"highest 18", 1, 1, Triple("20", "24", "18"), IndoorTempFailure{1, 1, 3362, "Temp_CoolSet_Day_1"}},
      {"highest below lowest", 1, 2, {"22", "0", "20", true, false, true},
       IndoorTempFailure{1, 2, 3357, "Temp_Lowest_Night_1"}},
      {"set point below lowest", 2, 1, Triple("22", "21", "26"), IndoorTempFailure{2, 1, 3366, "Temp_Lowest_Day_2"}},
      {"hidden boxes are not judged", 1, 1, Triple("20", "1e39", "10", false), std::nullopt},
      {"a shown box beyond a Single", 2, 1, Triple("20", "24", "1e39"),
       IndoorTempFailure{2, 1, kIndoorTempLimitsRangeText, "Temp_Highest_Day_2"}},
  };
  for (const Case& c : cases) {
    SetPointTriples triples;
    for (Integer u = 1; u <= 2; ++u)
      for (Integer p = 1; p <= 2; ++p) triples(u, p) = Triple("20", "24", "26");
    triples(c.userDay, c.dayPart) = c.triple;
    EXPECT_EQ(FirstSetPointFailure(triples), c.failure) << c.name;
  }
}

TEST_F(SetPointColoursTest, UserDayOneIsReportedBeforeUserDayTwo) {
  SetPointTriples triples;
  for (Integer u = 1; u <= 2; ++u)
    for (Integer p = 1; p <= 2; ++p) triples(u, p) = Triple("20", "24", "26");
  triples(2, 1) = Triple("27", "24", "26");
  triples(1, 2) = Triple("20", "24", "23,5");
  // (1, 2): highest 23,5 below the set point 24; (2, 1): lowest 27 above the highest 26.
  EXPECT_EQ(FirstSetPointFailure(triples), (IndoorTempFailure{1, 2, 3362, "Temp_CoolSet_Night_1"}));
}

}  // namespace
}  // namespace qn7
