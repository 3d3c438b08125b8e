/*
 * Checks the shared window state: the current and previous form, the flag that records changed
 * input, and the screen size in twips. Each test calls a function and then reads the result back
 * from appState(), so the outcome depends on what that state held before the call. For this reason
 * the tests put the flag into a known position before a check that relies on it.
 */
#include "common/window_state.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/app_state.h"
#include "platform/form_access.h"
#include "platform/system_values.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class WindowStateTest : public test::StateTest {};

TEST_F(WindowStateTest, SetActiveFormKeepsThePreviousForm) {
  MapFormAccess first("Bygg");
  MapFormAccess second("Vent");
  SetActiveForm(&first);
  EXPECT_EQ(appState().CurrentForm, &first);
  // Holds only if no form was current before the first call.
  EXPECT_EQ(appState().PreviousForm, nullptr);
  SetActiveForm(&second);
  EXPECT_EQ(appState().CurrentForm, &second);
  EXPECT_EQ(appState().PreviousForm, &first);
}

TEST_F(WindowStateTest, SetIfChangedStoresOnlyADifferentValue) {
  Single single = 5;
  SetIfChanged(single, Variant(5.0));
  EXPECT_FALSE(appState().Pl_InputChanged);
  SetIfChanged(single, Variant(5.5));
  EXPECT_TRUE(appState().Pl_InputChanged);
  EXPECT_EQ(single, 5.5f);

  // SetIfChanged does not clear the flag, so it must be reset before the next check can prove
  // anything.
  appState().Pl_InputChanged = false;
  Integer whole = 3;
  SetIfChanged(whole, Variant(2.5));  // stored as an assignment stores it: halves to even
  EXPECT_TRUE(appState().Pl_InputChanged);
  EXPECT_EQ(whole, 2);
}

TEST_F(WindowStateTest, SetIfChangedComparesAsTaggedValues) {
  // An empty target equals both 0 and an empty text, and numbers compare across types. A number
  // never equals a text here, not even 5 and "5", and letter case counts.
  struct Case {
    Variant target;
    Variant value;
    bool changes;
  } cases[] = {
      {Variant(), Variant(Integer{0}), false},       {Variant(), Variant(""), false},
      {Variant(Integer{5}), Variant(5.0), false},     {Variant(Integer{5}), Variant("5"), true},
      {Variant("5"), Variant(Integer{5}), true},      {Variant("abc"), Variant("abc"), false},
      {Variant("abc"), Variant("ABC"), true},         {Variant(), Variant(Integer{1}), true},
  };
  for (Case& c : cases) {
    appState().Pl_InputChanged = false;
    // The call may overwrite its target, so it works on a copy and the failure message can still
    // print the original.
    Variant target = c.target;
    SetIfChanged(target, c.value);
    EXPECT_EQ(appState().Pl_InputChanged, c.changes) << CStr(c.target) << " / " << CStr(c.value);
    if (c.changes) {
      // A change replaces the type along with the value: Integer 5 given "5" ends up as text.
      EXPECT_EQ(target.Type(), c.value.Type());
    }
  }
}

TEST_F(WindowStateTest, SetIfChangedLeavesAFlagSetEarlierAlone) {
  appState().Pl_InputChanged = true;
  Long value = 7;
  SetIfChanged(value, Variant(Long{7}));
  EXPECT_TRUE(appState().Pl_InputChanged);
}

TEST_F(WindowStateTest, ScreenSizeInTwipsComesFromPixelsAndTwipsPerPixel) {
  StoreScreenSizeTwips(ScreenMetrics{1920, 1080, 15, 15});
  EXPECT_EQ(appState().ScreenWidthTwips, 28800.0f);
  EXPECT_EQ(appState().ScreenHeightTwips, 16200.0f);
  // Different factors per axis reveal a swap: 2560 · 10 = 25600 across and 1440 · 12 = 17280 down.
  StoreScreenSizeTwips(ScreenMetrics{2560, 1440, 10, 12});
  EXPECT_EQ(appState().ScreenWidthTwips, 25600.0f);
  EXPECT_EQ(appState().ScreenHeightTwips, 17280.0f);
}

}  // namespace
}  // namespace qn7
