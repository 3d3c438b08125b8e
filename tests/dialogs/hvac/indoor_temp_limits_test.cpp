// The indoor temperature limits' grid: which of the twelve boxes and captions the load shows, the
// cells OK writes each box into, and the refusals that leave the project as it was.
#include "dialogs/hvac/indoor_temp_limits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/hvac/typed_number.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class IndoorTempLimits : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // The two refusals get different texts, so a test can tell from the prompt alone which one was
    // raised.
    popt().Language().SetStrings(kTypedNoNumberText, "Inget tal");
    popt().Language().SetStrings(kIndoorTempLimitsRangeText, "Utanför");
    // Weekday day, weekday night, holiday day, holiday night of each table.
    Set(Lv().Lv_MinTillatenTemp, {20.0f, 18.0f, 19.0f, 17.0f});
    // 999 stands for no upper limit, and such a box is hidden on load. The highest and cooling
    // tables mix it with real values so that both outcomes occur in one row.
    Set(Lv().Lv_MaxTillatenTemp, {25.0f, 999.0f, 26.0f, 999.0f});
    Set(Lv().Lv_BörTemp, {23.0f, 999.0f, 999.0f, 24.5f});
    Bl().HVACDAY = 1;
    // Each run is logged under the operation name current at the moment of the call, which shows
    // that the name is set before the run starts.
    runDriverHook() = [this](const Variant&, const Variant&, bool solar, Primärenergi*&, Integer, Integer) {
      runs.push_back(appState().CurrentOperation);
      EXPECT_TRUE(solar);
    };
    // Starting from zero lets a test read any other value as a change stamp.
    Pv().Pv_ChangeTime = 0;
  }
  // The hook's lambda holds this fixture's pointer, so it is cleared before the fixture goes away;
  // a later run would otherwise call into a destroyed object.
  void TearDown() override {
    runDriverHook() = nullptr;
    test::StateTest::TearDown();
  }
  // Index i runs along the rows: 0 is (1,1), 1 is (1,2), 2 is (2,1) and 3 is (2,2). The list must
  // hold at least four values, since its size is not checked.
  static void Set(FixedArray2<Single, 1, 2, 1, 2>& table, const std::vector<Single>& values) {
    for (int i = 0; i < 4; ++i) table.at(1 + i / 2, 1 + i % 2) = values[i];
  }
  // Reads in the same order as Set, so a table can be compared directly with the list it was
  // filled from.
  static std::vector<Single> Cells(const FixedArray2<Single, 1, 2, 1, 2>& table) {
    std::vector<Single> out;
    for (int i = 0; i < 4; ++i) out.push_back(table.at(1 + i / 2, 1 + i % 2));
    return out;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::vector<std::string> runs;
};

TEST_F(IndoorTempLimits, LoadShowsEveryValueAndHidesTheUnlimitedOnes) {
  const IndoorTempLimitsShown shown = KlomatTemperaturer_Load();
  // The twelve boxes are three groups of four: lowest at 0 to 3, highest at 4 to 7, cooling set
  // point at 8 to 11. The holiday night's set point is therefore 8 + 3 = 11, shown with the
  // Swedish decimal comma. Hidden boxes still carry their 999.
  const IndoorTempLimitTexts texts = {"20", "18", "19", "17", "25", "999", "26", "999", "23", "999", "999", "24,5"};
  EXPECT_EQ(shown.Value, texts);
  const std::array<bool, 12> visible = {true, true, true, true, true, false, true, false, true, false, false, true};
  EXPECT_EQ(shown.valueVisible, visible);
  EXPECT_TRUE(shown.highestRowVisible);
  EXPECT_TRUE(shown.coolingRowVisible);
  EXPECT_TRUE(shown.holidayColumnsVisible);
}

TEST_F(IndoorTempLimits, RowCaptionsAndHolidayColumnsFollowTheirValuesAndTheSplit) {
  struct Case {
    const char* name;
    Integer split;
    std::vector<Single> highest, cooling;
    std::array<bool, 12> visible;
    bool highestRow, coolingRow;
  };
  const std::vector<Case> cases = {
      {"all unlimited: only the lowest row", 1, {999, 999, 999, 999}, {999, 999, 999, 999},
       {true, true, true, true, false, false, false, false, false, false, false, false}, false, false},
      {"only the holiday night's set point", 1, {999, 999, 999, 999}, {999, 999, 999, 22},
       {true, true, true, true, false, false, false, false, false, false, false, true}, false, true},
      // Without the split the holiday boxes go even with values; the row caption was decided by
      // the holiday value before.
      {"no split", 0, {999, 999, 26, 27}, {23, 999, 22, 22},
       {true, true, false, false, false, false, false, false, true, false, false, false}, true, true},
  };
  for (const Case& c : cases) {
    // Every input that varies is set anew in each pass, so no case depends on the one before; the
    // lowest table keeps its values from SetUp.
    Bl().HVACDAY = c.split;
    Set(Lv().Lv_MaxTillatenTemp, c.highest);
    Set(Lv().Lv_BörTemp, c.cooling);
    const IndoorTempLimitsShown shown = KlomatTemperaturer_Load();
    EXPECT_EQ(shown.valueVisible, c.visible) << c.name;
    EXPECT_EQ(shown.highestRowVisible, c.highestRow) << c.name;
    EXPECT_EQ(shown.coolingRowVisible, c.coolingRow) << c.name;
    EXPECT_EQ(shown.holidayColumnsVisible, c.split == 1) << c.name;
  }
}

TEST_F(IndoorTempLimits, OkWritesEachBoxIntoItsCellMarksTheChangeAndRunsTwice) {
  // Starting from the loaded texts means that the eight boxes left alone must write back exactly
  // what their cells held.
  IndoorTempLimitTexts typed = KlomatTemperaturer_Load().Value;
  typed[1] = "16,5";   // lowest, weekday night
  typed[6] = "27.5";   // highest, holiday day, with a point
  typed[8] = "";       // an empty box is 0
  typed[11] = "24 C";  // the leading number
  EXPECT_TRUE(KlomatTemperaturer_ok(typed));
  EXPECT_EQ(Cells(Lv().Lv_MinTillatenTemp), (std::vector<Single>{20, 16.5f, 19, 17}));
  EXPECT_EQ(Cells(Lv().Lv_MaxTillatenTemp), (std::vector<Single>{25, 999, 27.5f, 999}));
  EXPECT_EQ(Cells(Lv().Lv_BörTemp), (std::vector<Single>{0, 999, 999, 24}));
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  // One accepted OK gives two runs, both under the same operation name.
  EXPECT_EQ(runs, (std::vector<std::string>{"KlomatTemp", "KlomatTemp"}));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(IndoorTempLimits, HiddenHolidayBoxesWriteBackWhatTheyHeld) {
  Bl().HVACDAY = 0;
  // The loaded texts go back untouched, 999 included, so hiding a box must not empty its text: an
  // empty one would be stored as 0.
  EXPECT_TRUE(KlomatTemperaturer_ok(KlomatTemperaturer_Load().Value));
  EXPECT_EQ(Cells(Lv().Lv_MinTillatenTemp), (std::vector<Single>{20, 18, 19, 17}));
  EXPECT_EQ(Cells(Lv().Lv_MaxTillatenTemp), (std::vector<Single>{25, 999, 26, 999}));
  EXPECT_EQ(Cells(Lv().Lv_BörTemp), (std::vector<Single>{23, 999, 999, 24.5f}));
  // Nothing changed: still the two runs, but no change stamp.
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(runs.size(), 2u);
}

TEST_F(IndoorTempLimits, ABoxThatCannotBeStoredLeavesEverythingAsItWas) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The first two texts have no leading number. The other two are numbers too large to store:
  // 3,5e38 lies just above the largest Single, about 3.4e38, and 1e400 is beyond even a Double.
  for (const Case& c : {Case{"abc", "Inget tal"}, Case{"-", "Inget tal"}, Case{"3,5e38", "Utanför"},
                        Case{"1e400", "Utanför"}}) {
    // Prompts is compared as a whole list, so the previous case's message has to go first.
    boxes.Clear();
    IndoorTempLimitTexts typed = KlomatTemperaturer_Load().Value;
    typed[0] = "12";  // a good box before the bad one is not stored either
    // Box 9 is the weekday night's cooling set point, well after box 0, so storing box by box
    // while reading would already have changed the lowest table to 12.
    typed[9] = c.text;
    EXPECT_FALSE(KlomatTemperaturer_ok(typed)) << c.text;
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{c.message}) << c.text;
    EXPECT_EQ(Cells(Lv().Lv_MinTillatenTemp), (std::vector<Single>{20, 18, 19, 17})) << c.text;
    EXPECT_EQ(Cells(Lv().Lv_BörTemp), (std::vector<Single>{23, 999, 999, 24.5f})) << c.text;
  }
  // Checked after the loop, this covers all four refusals together: none of them left a stamp or
  // started a run.
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_TRUE(runs.empty());
}

// The numbered texts of the indoor-temperature windows and their menu item, in both languages.
TEST(IndoorTempWindowTexts, AreShippedInBothLanguageFiles) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> shipped = test::ShippedTextNumbers(file);
    // The braces turn the two named constants into int, because a braced list in a range-for needs
    // one common element type.
    for (int n : {61, 1793, 1794, 1795, 1796, 1798, 4472, 4473, int{kTypedNoNumberText}, int{kIndoorTempLimitsRangeText}})
      EXPECT_TRUE(shipped.contains(n)) << file << " " << n;
  }
}

}  // namespace
}  // namespace qn7
