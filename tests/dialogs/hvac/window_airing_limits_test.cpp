// The window-airing and switch-off limits dialog's load and OK on the climate-control working
// set: the current user day only, items 0..5 only, -100 accepted and anything below refused with
// nothing stored (the values before the refused one included), unreadable values.
#include "dialogs/hvac/window_airing_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "model/hvac/climate_control_work_set.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class WindowAiringLimits : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    // Day value of user day u, item k: 10u + k; night value: -(10u + k).
    for (int u = 1; u <= 2; ++u)
      for (int k = 0; k <= 6; ++k) {
        ClimateWork().Lvt_extrem(u, 0, k) = static_cast<Single>(10 * u + k);
        ClimateWork().Lvt_extrem(u, 1, k) = static_cast<Single>(-(10 * u + k));
      }
    runTables().USERDAY_I = 2;
  }
  static ExtremTexts Typed(const char* day, const char* night) {
    ExtremTexts t;
    t.vard.fill(day);
    t.varn.fill(night);
    return t;
  }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(WindowAiringLimits, LoadShowsTheCurrentUserDaysSixItems) {
  const ExtremTexts t = LoadExtrem();
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(t.vard[k], std::to_string(20 + k));
    EXPECT_EQ(t.varn[k], "-" + std::to_string(20 + k));
  }
}

TEST_F(WindowAiringLimits, OkStoresAllTwelveValuesOfTheUserDayOnly) {
  ExtremTexts t = Typed("50", "-100");
  t.vard[3] = "12,5";  // a comma reads as the decimal sign
  t.varn[5] = "abc";   // no number: 0
  ASSERT_TRUE(extrem_OK_Click(t));
  EXPECT_TRUE(boxes.Records().empty());
  const ClimateControlWorkSet& w = ClimateWork();
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(w.Lvt_extrem(2, 0, k), k == 3 ? 12.5f : 50.0f) << k;
    EXPECT_EQ(w.Lvt_extrem(2, 1, k), k == 5 ? 0.0f : -100.0f) << k;
  }
  // Item 6 and user day 1 keep theirs.
  EXPECT_EQ(w.Lvt_extrem(2, 0, 6), 26.0f);
  EXPECT_EQ(w.Lvt_extrem(2, 1, 6), -26.0f);
  for (int k = 0; k <= 6; ++k) EXPECT_EQ(w.Lvt_extrem(1, 0, k), static_cast<Single>(10 + k));
}

TEST_F(WindowAiringLimits, ARefusedValueStoresNothing) {
  struct Case {
    const char* what;
    bool day;
    std::size_t item;
    const char* text;
  };
  const Case cases[] = {
      {"just below -100 at night", false, 2, "-100.5"},
      {"the first day value", true, 0, "-101"},
      {"the last night value", false, 5, "-100.0001"},
      // Beyond the single-precision range: the same message.
      {"too large", true, 4, "1e40"},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    ExtremTexts t = Typed("40", "-40");
    (c.day ? t.vard : t.varn)[c.item] = c.text;
    EXPECT_FALSE(extrem_OK_Click(t)) << c.what;
    ASSERT_EQ(boxes.Records().size(), 1u) << c.what;
    EXPECT_EQ(boxes.Records()[0].prompt, popt().Language().Strings(kExtremRefusedText));
    EXPECT_EQ(boxes.Records()[0].prompt.rfind("Ett värde får inte vara lägre än -100", 0), 0u);
    EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(ClimateWork().Lvt_extrem(2, 0, k), static_cast<Single>(20 + k)) << c.what << " " << k;
      EXPECT_EQ(ClimateWork().Lvt_extrem(2, 1, k), static_cast<Single>(-(20 + k))) << c.what << " " << k;
    }
  }
}

}  // namespace
}  // namespace qn7
