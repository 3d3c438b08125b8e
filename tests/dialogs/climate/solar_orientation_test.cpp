// The orientation sketch's range and sense of turning, the step buttons at their limits, what OK
// hands back to the construction summary, and the facade swap's permutations on the working set.
#include "dialogs/climate/solar_orientation.h"

#include <gtest/gtest.h>

#include <array>
#include <variant>

#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/geometry/omgivning.h"
#include "platform/canvas.h"
#include "runtime/bounded_array.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Drives the orientation functions directly, without a form. The sketch tests draw on a
// RecordingCanvas and measure the recorded lines after converting them back to user units. The
// other tests look at the returned values and at the shared state: the building angle, the
// construction working set and the touched flag. The facade swap is checked by giving each cell a
// value that tells where it came from and following it through one or more swaps.
class SolarOrientation : public test::StateTest {
 protected:
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

// Midpoint (user units) of the red side, the south facade.
std::array<double, 2> SouthSide(const RecordingCanvas& c) {
  // The side is found by its pen colour, so the lookup works whatever angle the sketch is turned
  // to.
  for (const CanvasOp& op : c.Ops())
    if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->pen.colour == MakeColour(255, 0, 0))
      return {c.FromTwipsX((l->from.x + l->to.x) / 2), c.FromTwipsY((l->from.y + l->to.y) / 2)};
  // Without a red line the origin comes back, which fails the checks on -282.8 and on a sideways
  // move beyond 40.
  return {0, 0};
}

TEST_F(SolarOrientation, SketchIsDrawnWithinFortyFiveDegreesEitherWay) {
  struct Case {
    const char* angle;
    bool drawn;
  };
  // The second character of 1.5 as text is the decimal sign in force, so the angles below are
  // spelled as the locale writes them.
  const std::string d = CStr(1.5).substr(1, 1);
  // Angles near a full turn count as negative: 350 is -10, 315 is -45 and just drawn, 314 is -46
  // and refused. Empty text is refused here rather than read as 0.
  const Case cases[] = {{"0", true}, {"45", true}, {"-45", true}, {"350", true}, {"60", false},
                        {"", false}, {"46", false}, {"315", true}, {"314", false}};
  for (const Case& c : cases) {
    RecordingCanvas pic(7000, 7000);
    EXPECT_EQ(DrawOrientation(pic, c.angle, "N", "S"), c.drawn) << c.angle;
    // A refused angle must leave the canvas untouched, not half drawn.
    EXPECT_EQ(pic.Ops().empty(), !c.drawn) << c.angle;
  }
  RecordingCanvas pic(7000, 7000);
  // The limit applies to the rounded angle, so 45.4 counts as 45 and is still drawn.
  EXPECT_TRUE(DrawOrientation(pic, "45" + d + "4", "N", "S"));
  EXPECT_FALSE(DrawOrientation(pic, "45" + d + "5", "N", "S"));  // rounds to 46
}

TEST_F(SolarOrientation, SouthSideMovesEastForAPositiveAngle) {
  RecordingCanvas pic(7000, 7000);
  ASSERT_TRUE(DrawOrientation(pic, "0", "N", "S"));
  auto south = SouthSide(pic);
  // At 0 the south side is the bottom edge: from 400 x (cos 225, sin 225) to 400 x (cos 315, sin 315).
  EXPECT_NEAR(south[0], 0, 0.5);
  EXPECT_NEAR(south[1], -282.8, 0.5);
  RecordingCanvas turned(7000, 7000);
  // The midpoint lies 282.8 from the centre, so ten degrees move it 282.8 x sin 10 = 49 sideways;
  // 40 leaves a margin.
  ASSERT_TRUE(DrawOrientation(turned, "-10", "N", "S"));
  EXPECT_LT(SouthSide(turned)[0], -40);  // moved towards the west (left)
  RecordingCanvas east(7000, 7000);
  ASSERT_TRUE(DrawOrientation(east, "10", "N", "S"));
  EXPECT_GT(SouthSide(east)[0], 40);
}

TEST_F(SolarOrientation, StepsHoldTheLimits) {
  struct Case {
    const char* from;
    int delta;
    const char* first;
    const char* limit;  // nullptr: none
  };
  // The first text is the plain sum, even past a limit, and empty text counts as 0. From 350 a
  // step up gives 351 and the limit 45, while a step down gives 349 and no limit.
  const Case cases[] = {{"45", 1, "46", "45"}, {"-45", -1, "-46", "-45"}, {"350", 1, "351", "45"},
                        {"350", -1, "349", nullptr}, {"", 1, "1", nullptr}, {"10", -1, "9", nullptr}};
  for (const Case& c : cases) {
    const OrientationStep s = StepOrientation(c.from, c.delta);
    EXPECT_EQ(s.first, c.first) << c.from;
    EXPECT_EQ(s.limit.has_value(), c.limit != nullptr) << c.from;
    if (c.limit != nullptr && s.limit) {
      EXPECT_EQ(*s.limit, c.limit) << c.from;
    }
  }
}

TEST_F(SolarOrientation, OkHandsBackOnlyAChangedAngle) {
  // Empty text is compared as 0, so it is a change against 5 but none against a stored 0.
  Omgivning().ByggnadsVinkel = 5;
  appState().Ps_InputTouched = false;
  EXPECT_FALSE(OrientationForSummary("5"));
  EXPECT_FALSE(appState().Ps_InputTouched);
  EXPECT_EQ(OrientationForSummary("60"), "60");
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(OrientationForSummary(""), "0");
  Omgivning().ByggnadsVinkel = 0;
  EXPECT_FALSE(OrientationForSummary(""));
}

TEST_F(SolarOrientation, SwapMovesDoorsWindowsAndWallsAsOnePermutation) {
  ConstructionWorkSet& w = Work();
  for (int f = 0; f < 4; ++f) {
    for (int row = 0; row < 4; ++row) {
      // The tens give the facade and the units the row, with 100 added for windows, so a moved
      // value shows its origin.
      w.Bvtt_Wall(f, row) = static_cast<Single>(10 * f + row);
      w.Bvtt_Window(f, row) = static_cast<Single>(100 + 10 * f + row);
    }
  }
  w.Bvtt_PortArea[0] = 10;
  w.Bvtt_PortUVal[0] = 1.5f;
  struct Facades {
    FixedArray2<Single, 0, 3, 0, 3> wall;
    FixedArray2<Single, 0, 3, 0, 4> window;
    FixedArray<Single, 0, 5> area, uval;
  };
  const auto take = [] { return Facades{Work().Bvtt_Wall, Work().Bvtt_Window, Work().Bvtt_PortArea, Work().Bvtt_PortUVal}; };
  const auto put = [](const Facades& f) {
    Work().Bvtt_Wall = f.wall;
    Work().Bvtt_Window = f.window;
    Work().Bvtt_PortArea = f.area;
    Work().Bvtt_PortUVal = f.uval;
  };
  const Facades before = take();
  // The south facade's door goes to east (1), west (2) or north (3).
  for (int choice = 1; choice <= 3; ++choice) {
    put(before);
    // Cleared before each swap, so that each choice has to set the flag itself.
    appState().Ps_InputTouched = false;
    SwapFacades(choice);
    for (int f = 0; f < 4; ++f) {
      EXPECT_EQ(Work().Bvtt_PortArea[f], f == choice ? 10.0f : 0.0f) << choice << " " << f;
      EXPECT_EQ(Work().Bvtt_PortUVal[f], f == choice ? 1.5f : 0.0f) << choice << " " << f;
    }
    EXPECT_TRUE(appState().Ps_InputTouched);
  }
  // Choice 1: new south takes old west, new east old south, new west old north, new north old east.
  put(before);
  SwapFacades(1);
  // Facade 0 now holds row 2 of facade 2 (10 x 2 + 2), and facade 3 holds window row 1 of facade 1
  // (100 + 10 + 1).
  EXPECT_EQ(Work().Bvtt_Wall(0, 2), 22.0f);
  EXPECT_EQ(Work().Bvtt_Window(3, 1), 111.0f);
  const auto same = [&before] {
    for (int f = 0; f < 4; ++f) {
      for (int row = 0; row < 4; ++row) {
        if (Work().Bvtt_Wall(f, row) != before.wall(f, row)) return false;
        if (Work().Bvtt_Window(f, row) != before.window(f, row)) return false;
      }
      if (Work().Bvtt_PortArea[f] != before.area[f]) return false;
    }
    return true;
  };
  // Zeros only pad the rows. Choice 1 moves facade 0 to 1, 1 to 3, 3 to 2 and 2 to 0, so four
  // swaps restore the start; choice 3 undoes itself, and choice 2 undoes choice 1.
  const int sequences[3][4] = {{1, 1, 1, 1}, {3, 3, 0, 0}, {1, 2, 0, 0}};
  for (const auto& seq : sequences) {
    put(before);
    for (int c : seq)
      if (c != 0) SwapFacades(c);
    EXPECT_TRUE(same()) << seq[0] << seq[1];
  }
}

}  // namespace
}  // namespace qn7
