// The window-opening dialog's load, checks and store on the project's record Fönsteröppningar:
// the boxes' order of the four opening degrees, the second mode's caption against the lowest
// allowed temperature, the two refusals that store nothing, and the input-changed flag raised
// only by a value that changes.
#include "dialogs/hvac/window_opening_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class WindowOpening : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    FönsteröppningarRecord& r = Bv().Fönsteröppningar;
    r.typ = 1;
    r.TempHigh = 28;
    r.TempLow = 23;
    r.Öppningsgr.at(0, 0) = 0.7f;  // day, high
    r.Öppningsgr.at(1, 0) = 0.6f;  // night, high
    r.Öppningsgr.at(0, 1) = 0.2f;  // day, low
    r.Öppningsgr.at(1, 1) = 0.1f;  // night, low
    appState().Pl_InputChanged = false;
  }
  static WindowOpeningTexts Typed(const char* high, const char* low, const char* degree = "0.5") {
    WindowOpeningTexts t;
    t.TempHigh = high;
    t.TempLow = low;
    t.föd.fill(degree);
    return t;
  }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(WindowOpening, LoadPutsTheDayDegreesFirst) {
  const WindowOpeningTexts t = LoadWindowOpening();
  EXPECT_EQ(t.TempHigh, "28");
  EXPECT_EQ(t.TempLow, "23");
  EXPECT_EQ(t.föd[0], "0.7");  // degree 1: day at the high temperature
  EXPECT_EQ(t.föd[1], "0.2");  // degree 3: day at the low temperature
  EXPECT_EQ(t.föd[2], "0.6");  // degree 2: night at the high temperature
  EXPECT_EQ(t.föd[3], "0.1");  // degree 4: night at the low temperature
  EXPECT_EQ(t.typ, 1);
}

TEST_F(WindowOpening, TheSecondModeNamesTheLowTemperatureOnlyAboveTheLowestAllowed) {
  runTables().USERDAY_I = 2;
  Lv().Lv_MinTillatenTemp.at(2, 1) = 21;
  Lv().Lv_MinTillatenTemp.at(1, 1) = 25;
  EXPECT_EQ(WindowOpeningSecondModeCaption("21"), popt().Language().Strings(kWindowOpeningNotAboveLowestText));
  EXPECT_EQ(WindowOpeningSecondModeCaption("22"), popt().Language().Strings(kWindowOpeningAboveLowestText) + "22°C");
  EXPECT_EQ(WindowOpeningSecondModeCaption("22"), "Som ovan, dock lägst 22°C");
  EXPECT_EQ(WindowOpeningSecondModeCaption("21,5"), "Som ovan, dock lägst 21,5°C");
}

TEST_F(WindowOpening, ChecksBeforeAnythingIsStored) {
  struct Case {
    WindowOpeningTexts typed;
    WindowOpeningCheck check;
    Integer message;
  };
  WindowOpeningTexts above = Typed("24", "22");
  above.föd[2] = "1.01";
  WindowOpeningTexts below = Typed("24", "22");
  below.föd[3] = "-0.1";
  WindowOpeningTexts edges = Typed("22", "22");
  edges.föd = {"0", "1", "0", "1"};
  const Case cases[] = {
      {Typed("21.5", "22"), WindowOpeningCheck::HighBelowLow, kWindowOpeningHighBelowLowText},
      {above, WindowOpeningCheck::DegreeOutside, kWindowOpeningDegreeText},
      {below, WindowOpeningCheck::DegreeOutside, kWindowOpeningDegreeText},
      // High equal to low, degrees of exactly 0 and 1.
      {edges, WindowOpeningCheck::Accepted, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckWindowOpening(c.typed), c.check);
    if (c.check == WindowOpeningCheck::Accepted) continue;
    boxes.Clear();
    EXPECT_FALSE(WindowOpening_ok_Click(c.typed));
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].prompt, popt().Language().Strings(c.message));
    EXPECT_EQ(boxes.Records()[0].title, "Fönsteröppningar");
    EXPECT_EQ(Bv().Fönsteröppningar.TempHigh, 28.0f);
    EXPECT_EQ(Bv().Fönsteröppningar.Öppningsgr.at(1, 1), 0.1f);
    EXPECT_FALSE(appState().Pl_InputChanged);
  }
}

TEST_F(WindowOpening, OkStoresEachBoxInItsPlaceAndFlagsOnlyAChange) {
  // The values as loaded: nothing changes, the flag stays down.
  WindowOpeningTexts same = LoadWindowOpening();
  EXPECT_TRUE(WindowOpening_ok_Click(same));
  EXPECT_FALSE(appState().Pl_InputChanged);

  WindowOpeningTexts t = Typed("26", "21");
  t.föd = {"1", "0.25", "0.75", "0"};
  t.typ = 0;
  EXPECT_TRUE(WindowOpening_ok_Click(t));
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_TRUE(appState().Pl_InputChanged);
  const FönsteröppningarRecord& r = Bv().Fönsteröppningar;
  EXPECT_EQ(r.TempHigh, 26.0f);
  EXPECT_EQ(r.TempLow, 21.0f);
  EXPECT_EQ(r.Öppningsgr.at(0, 0), 1.0f);   // box 0: day, high
  EXPECT_EQ(r.Öppningsgr.at(0, 1), 0.25f);  // box 1: day, low
  EXPECT_EQ(r.Öppningsgr.at(1, 0), 0.75f);  // box 2: night, high
  EXPECT_EQ(r.Öppningsgr.at(1, 1), 0.0f);   // box 3: night, low
  EXPECT_EQ(r.typ, 0);

  // One degree changed raises the flag again.
  appState().Pl_InputChanged = false;
  t.föd[3] = "0.5";
  EXPECT_TRUE(WindowOpening_ok_Click(t));
  EXPECT_TRUE(appState().Pl_InputChanged);
  EXPECT_EQ(r.Öppningsgr.at(1, 1), 0.5f);
}

}  // namespace
}  // namespace qn7
