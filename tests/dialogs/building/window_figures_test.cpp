// The window key figures worked by hand, the window list's value texts, and where the window
// list writes: the window dialog's boxes, the pending set or the project, by the open envelope
// dialogs, and nowhere at all without a chosen row.
#include "dialogs/building/window_figures.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "runtime/locale_signs.h"
#include "storage/change_stamp.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Two fixtures check the window figures: one passes texts and areas to WindowKeyFigures and
// WindowListValue and compares the answers, the other calls WinList_StoreValues and looks at which
// store changed. Ps_EditDialogs, set before the call, picks the target in the writing tests: 0 the
// project arrays, 2 the pending set, 3 the callback handed in by the caller. SetUp fills project
// and pending set with different marks, 9 and 8, so a write to the wrong one shows.
class WindowKeyFiguresCalc : public test::StateTest {
 protected:
  // The expected texts use a decimal point, so the locale signs are pinned for as long as each
  // test runs; the input boxes may still hold a comma or a point.
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(WindowKeyFiguresCalc, RatiosOfFacadesAndFloorAreaByHand) {
  struct Case {
    std::array<std::string, 4> windows;
    std::array<Single, 4> walls;
    std::string floor;
    const char* totWin;
    const char* totWall;
    const char* part;
    // South comes first and north last, as in windows and walls; the fifth entry is all facades
    // together.
    std::array<const char*, 5> perFloor;
  };
  const Case cases[] = {
      // W = 10 + 5 + 5 + 0 = 20, F = 100 + 50 + 50 + 100 = 300; share Int(1000·20/300)/10 = Int(66.67)/10
      // = 6.6; south 100·10/200.00001 = 5.0, east and west 2.5, north 0.0, all 100·20/200 = 10.0.
      {{"10", "5", "5", "0"}, {100, 50, 50, 100}, "200", "20", "300", "6.6", {"5.0", "2.5", "2.5", "0.0", "10.0"}},
      // No facade area: the share is -1, the floor ratios still show; an empty box counts as 0;
      // decimal commas read: W = 1.5 + 0 + 2.5 + 1 = 5, 100·5/50 = 10.0.
      {{"1,5", "", "2.5", "1"}, {0, 0, 0, 0}, "50", "5", "0", "-1", {"3.0", "0.0", "5.0", "2.0", "10.0"}},
      // No floor area: 100·area/0.00001 = 10 000 000 per m² of window area.
      {{"1", "2", "0", "0"}, {40, 40, 40, 40}, "", "3", "160", "1.8", {"10000000.0", "20000000.0", "0.0", "0.0", "30000000.0"}},
  };
  for (const Case& c : cases) {
    const WindowKeyFigureTexts t = WindowKeyFigures(c.windows, c.walls, c.floor);
    SCOPED_TRACE(c.floor + " " + c.totWin);
    EXPECT_EQ(t.TotWinArea, c.totWin);
    EXPECT_EQ(t.TotWallArea, c.totWall);
    // The share is cut, not rounded: in the third case 1000·3/160 = 18.75 becomes 18 and shows as
    // 1.8, where rounding would show 1.9.
    EXPECT_EQ(t.TotWinPart, c.part);
    // These ratios are rounded to one decimal, unlike the share: 1000/200.00001 lies just under 5
    // and must still read 5.0.
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(t.Text1[k], c.perFloor[k]) << k;
  }
}

TEST_F(WindowKeyFiguresCalc, ListValueTextsReadRangesAsTheirMean) {
  // (1.2 + 1.4) / 2 = 1.3; a leading minus sign is one negative number, not a range.
  EXPECT_FLOAT_EQ(WindowListValue("1,2-1,4"), 1.3f);
  EXPECT_FLOAT_EQ(WindowListValue("-0,5"), -0.5f);
  EXPECT_FLOAT_EQ(WindowListValue("0.76"), 0.76f);
  EXPECT_FLOAT_EQ(WindowListValue(""), 0.0f);
}

class WinListStore : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The hook only counts, which is how a test sees that a store asked for a run. It captures
    // this fixture, so it must not outlive it.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    for (int f = 0; f < 4; ++f) {
      for (int row = 0; row <= 3; ++row) {
        Bv().Bv_Window(f, row) = 9.0f;
        Work().Bvtt_Window(f, row) = 8.0f;
      }
    }
    for (int row = 0; row <= 3; ++row) {
      // Entry modes are kept per row, not per facade. They start at 1 because a write to only some
      // of the facades turns them into 4.
      Bl().Bl_Window[row] = 1;
      Work().Bltt_Window[row] = 1;
    }
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    appState().Ps_InputTouched = false;
  }
  void TearDown() override {
    // Cleared while the fixture still exists, since the lambda writes to its runs counter.
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  static WinListChoice Choice(std::array<bool, 4> ticked) {
    WinListChoice c;
    c.rowSelected = true;
    c.uText = "1,1";
    c.gText = "0,5-0,7";  // mean 0.6
    c.ticked = ticked;
    return c;
  }
  int runs = 0;
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(WinListStore, WithoutAChosenRowNothingIsWritten) {
  for (Integer open : {0, 1, 2, 3}) {
    appState().Ps_EditDialogs = open;
    WinListChoice c = Choice({true, true, true, true});
    // The texts are emptied as well: an empty text reads as 0, so a store that ignored rowSelected
    // would overwrite the marks with 0 and be caught.
    c.rowSelected = false;
    c.uText.clear();
    c.gText.clear();
    int dialogWrites = 0;
    EXPECT_FALSE(WinList_StoreValues(c, [&](Single, Single, bool, const std::array<bool, 4>&) { ++dialogWrites; }));
    EXPECT_EQ(dialogWrites, 0);
    for (int f = 0; f < 4; ++f) {
      EXPECT_EQ(Bv().Bv_Window(f, 1), 9.0f);
      EXPECT_EQ(Bv().Bv_Window(f, 2), 9.0f);
      EXPECT_EQ(Work().Bvtt_Window(f, 1), 8.0f);
      EXPECT_EQ(Work().Bvtt_Window(f, 2), 8.0f);
    }
  }
  // Checked after the loop, so it covers the four values of Ps_EditDialogs together.
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(appState().Ps_InputTouched);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
}

TEST_F(WinListStore, SouthAndNorthIntoTheProjectMakeTheRowsPerFacade) {
  appState().Ps_EditDialogs = 0;
  ASSERT_TRUE(WinList_StoreValues(Choice({true, false, false, true}), nullptr));
  for (int f : {0, 3}) {
    // Row 2 takes the number from uText and row 1 the one from gText, here the mean (0.5 + 0.7) /
    // 2 = 0.6.
    EXPECT_FLOAT_EQ(Bv().Bv_Window(f, 2), 1.1f) << f;
    EXPECT_FLOAT_EQ(Bv().Bv_Window(f, 1), 0.6f) << f;
  }
  for (int f : {1, 2}) {
    EXPECT_EQ(Bv().Bv_Window(f, 2), 9.0f) << f;
    EXPECT_EQ(Bv().Bv_Window(f, 1), 9.0f) << f;
  }
  EXPECT_EQ(Bl().Bl_Window[1], 4);
  EXPECT_EQ(Bl().Bl_Window[2], 4);
  // The list writes rows 1 and 2 only, so the mode of row 0 stays as it was.
  EXPECT_EQ(Bl().Bl_Window[0], 1);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(appState().CurrentOperation, "Fönsterlista");
  // One run for the whole store, though four values in two facades changed.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  // The pending set is not the target.
  EXPECT_EQ(Work().Bvtt_Window(0, 2), 8.0f);
}

TEST_F(WinListStore, WithTheSummaryOpenOnlyThePendingSetChanges) {
  appState().Ps_EditDialogs = 2;
  ASSERT_TRUE(WinList_StoreValues(Choice({true, true, true, true}), nullptr));
  for (int f = 0; f < 4; ++f) {
    EXPECT_FLOAT_EQ(Work().Bvtt_Window(f, 2), 1.1f) << f;
    EXPECT_FLOAT_EQ(Work().Bvtt_Window(f, 1), 0.6f) << f;
    EXPECT_EQ(Bv().Bv_Window(f, 2), 9.0f) << f;
  }
  // All four ticked is not mixed: the entry modes stay.
  EXPECT_EQ(Work().Bltt_Window[1], 1);
  EXPECT_EQ(Work().Bltt_Window[2], 1);
  // A pending change raises this flag instead of stamping the project's change time, and it starts
  // no run.
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(runs, 0);
}

TEST_F(WinListStore, WithTheWindowDialogOpenItsBoxesTakeTheValues) {
  appState().Ps_EditDialogs = 3;
  Single gotU = 0, gotG = 0;
  bool gotMixed = false;
  std::array<bool, 4> gotTicks{};
  ASSERT_TRUE(WinList_StoreValues(Choice({false, true, false, false}), [&](Single u, Single g, bool mixed, const std::array<bool, 4>& t) {
    gotU = u;
    gotG = g;
    gotMixed = mixed;
    gotTicks = t;
  }));
  EXPECT_FLOAT_EQ(gotU, 1.1f);
  EXPECT_FLOAT_EQ(gotG, 0.6f);
  // One ticked facade of four counts as mixed, just as two do.
  EXPECT_TRUE(gotMixed);
  EXPECT_EQ(gotTicks, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(Work().Bvtt_Window(1, 2), 8.0f);
  EXPECT_EQ(Bv().Bv_Window(1, 2), 9.0f);
  // The mixed flag is handed to the callback, and the modes in the pending set are left alone even
  // though it is true.
  EXPECT_EQ(Work().Bltt_Window[2], 1);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace qn7
