// The shape editor's accepted results into the project's input data: the split of the walls over
// the four facades and the input variables written.
#include <gtest/gtest.h>

#include <cmath>

#include "model/geometry/cube_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "results_test_support.h"

namespace qn7::test {
namespace {

// A GraphResultClass is taken through the two steps that turn a drawn building into input data.
// SplitFasade spreads the wall totals over facades 1 to 4 and works out what the opaque wall keeps
// after the windows; SetQN7_Data then copies the result into the shared Bv, Bl, Lv and Omgivning
// objects. The split must come first when the facade walls are not filled in by hand, since the
// copy reads them. The last test runs the whole chain from constructions and facade records.
class ResultsToInput : public ResultsTest {
 protected:
  // A whole-building result of 200 m² walls with U 0.5 and heaviness 0.02.
  static GraphResultClass Walls200() {
    GraphResultClass r;
    r.Clear();
    r.WallArea = 200;
    // Area times U-value is 200 x 0.5 = 100, the total heat loss that the split tests divide
    // between windows and opaque wall.
    r.WallUval = 0.5f;
    r.WallHeavy = 0.02f;
    return r;
  }
};

// ---- Splitting the walls ---------------------------------------------------------------------------

TEST_F(ResultsToInput, WallAreaIsSharedByTheDrawingsExtents) {
  GraphResultClass r = Walls200();
  // The first share belongs to facades 1 and 4 and the second to 2 and 3, each halved within its
  // pair: 200 x 0.6 / 2 = 60 and 200 x 0.4 / 2 = 40. Entries 0 and 5 are not walls of the split
  // and stay at 0.
  r.SplitFasade(0.6f, 0.4f, r);
  // The editor's sides 1 and 3 (north, south) are facade results 4 and 1.
  EXPECT_FLOAT_EQ(r.Fasade(4).WallArea, 60.0f);
  EXPECT_FLOAT_EQ(r.Fasade(1).WallArea, 60.0f);
  EXPECT_FLOAT_EQ(r.Fasade(2).WallArea, 40.0f);
  EXPECT_FLOAT_EQ(r.Fasade(3).WallArea, 40.0f);
  EXPECT_FLOAT_EQ(r.Fasade(0).WallArea, 0.0f);
  EXPECT_FLOAT_EQ(r.Fasade(5).WallArea, 0.0f);
}

TEST_F(ResultsToInput, OpaqueWallGetsTheUValueLeftByTheWindows) {
  GraphResultClass r = Walls200();
  r.Fasade(1).WindowArea = 30, r.Fasade(1).WindowUval = 1.5f;
  r.Fasade(3).WindowArea = 10, r.Fasade(3).WindowUval = 1.5f;
  // The windows take 30 x 1.5 + 10 x 1.5 = 60 of the total 100, and the rest is spread over 200 -
  // 40 = 160 of opaque wall. One U-value results for all four facades, even those without windows.
  r.SplitFasade(0.5f, 0.5f, r);
  for (Integer k = 1; k <= 4; ++k) {
    EXPECT_FLOAT_EQ(r.Fasade(k).WallUval, 0.25f) << k;  // (100 - 60) / 160
  }
  // Window values stay as they were.
  EXPECT_FLOAT_EQ(r.Fasade(1).WindowArea, 30.0f);
  EXPECT_FLOAT_EQ(r.Fasade(1).WindowUval, 1.5f);
}

TEST_F(ResultsToInput, AllWindowWallsGetTheWindowsUValueNotTheirUA) {
  GraphResultClass r = Walls200();
  r.Fasade(1).WindowArea = 100, r.Fasade(1).WindowUval = 1.2f;
  r.Fasade(4).WindowArea = 100, r.Fasade(4).WindowUval = 1.4f;
  // The windows cover all 200, so there is no opaque area to divide by. The wall then gets the
  // windows' area-weighted mean, (100 x 1.2 + 100 x 1.4) / 200 = 1.3, and not the sum 260.
  r.SplitFasade(0.5f, 0.5f, r);
  for (Integer k = 1; k <= 4; ++k) {
    EXPECT_FLOAT_EQ(r.Fasade(k).WallUval, 1.3f) << k;
    EXPECT_FLOAT_EQ(r.Fasade(k).WallHeavy, 0.05f) << k;  // no opaque wall left: light
  }

  GraphResultClass none;
  none.Clear();
  none.WallUval = 0.35f;
  // With neither walls nor windows no mean can be formed either, and the U-value passed in is
  // kept.
  none.SplitFasade(0.5f, 0.5f, none);
  EXPECT_FLOAT_EQ(none.Fasade(2).WallUval, 0.35f);
}

TEST_F(ResultsToInput, SplitReadsTheTotalsOfTheRevisedResult) {
  GraphResultClass rev = Walls200();
  rev.WallHeavy = 0.03f;
  GraphResultClass r;
  r.Clear();
  // These totals are deliberately far off: a split that read them instead of those in rev would
  // give facade 1 a wall of about 250 instead of 50.
  r.WallArea = 999, r.WallUval = 9, r.WallHeavy = 9;
  r.Fasade(2).WindowArea = 40, r.Fasade(2).WindowUval = 1.5f;
  // Totals come from the third argument, while the windows are those of r itself. For the U-value
  // that is (200 x 0.5 - 40 x 1.5) / 160 = 0.25. Only the facades are written; r keeps its own
  // total of 999.
  r.SplitFasade(0.5f, 0.5f, rev);
  EXPECT_FLOAT_EQ(r.Fasade(1).WallArea, 50.0f);
  EXPECT_FLOAT_EQ(r.Fasade(2).WallUval, 0.25f);
  EXPECT_FLOAT_EQ(r.Fasade(3).WallHeavy, 0.025f);  // (0.03 * 200 - 40 * 0.05) / 160
  EXPECT_FLOAT_EQ(r.WallArea, 999.0f);
}

// ---- Writing the input data ----------------------------------------------------------------------

TEST_F(ResultsToInput, WritesEveryInputVariableOfTheTable) {
  GraphResultClass r;
  r.Clear();
  for (Integer k = 1; k <= 4; ++k) {
    XX_WallSimple_Class& f = r.Fasade(k);
    f.WallArea = 10.0f * k, f.WallHeavy = 0.01f * k, f.WallUval = 0.1f * k;
    f.WindowArea = 1.0f * k, f.WindowSolarfactor = 0.5f, f.WindowUval = 1.1f * k, f.WindowProp = 70.0f + k;
    f.WindowShade = k % 2 == 0 ? 0.5f : 0.49f;
    // Facade and index can both be read from the value, so a swapped row or column shows up:
    // facade 3, index 4 holds 34.
    for (Integer i = 0; i <= 5; ++i) r.WindowOutshadeP(k, i) = 10.0f * k + i;
  }
  // Row 0 belongs to the roof and follows the same order of six values as the facades.
  for (Integer i = 0; i <= 5; ++i) r.WindowOutshadeP(0, i) = 0.5f + i;
  r.RoofArea = 123.456f, r.RoofHeavy = 0.0123456f, r.RoofUVal = 0.15678f;
  r.RoofWindowArea = 6.5f, r.RoofWindowProp = 85, r.RoofWindowSolarfactor = 0.55f, r.RoofWindowUval = 1.3f;
  r.RoofWindowShade = 1;
  r.FloorArea = 0.7f, r.NrFloor = 2.999f, r.UserArea = 456.7f, r.Volume = 12345;
  // BaseArea differs from FloorArea on purpose, to show which of the two ends up in Bv_Base.
  r.BaseArea = 999, r.BaseUval = 0.2345f, r.BaseTemp = 8.88f;
  r.WallLeakage1 = 2, r.WallLeakage2 = 3;
  r.IndoorHeavy = 500000;
  // These three start at nonzero values so that the checks for 0 prove SetQN7_Data resets them.
  Omgivning().ByggnadsVinkel = 30;
  Lv().Lv_InternalShade = 2;
  Bv().Bv_PortArea.at(2) = 5;

  r.SetQN7_Data();
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  for (Integer p = 0; p <= 2; ++p) EXPECT_EQ(bl.Bl_Wall.at(p), 4);
  for (Integer p = 0; p <= 3; ++p) EXPECT_EQ(bl.Bl_Window.at(p), 4);
  for (Integer d = 0; d <= 3; ++d) {
    // Input directions count from 0 and facades from 1, so direction d is compared with facade d +
    // 1.
    const float k = d + 1.0f;
    EXPECT_FLOAT_EQ(bv.Bv_Wall.at(d, 0), 10.0f * k) << d;
    EXPECT_FLOAT_EQ(bv.Bv_Wall.at(d, 1), 0.01f * k) << d;
    EXPECT_FLOAT_EQ(bv.Bv_Wall.at(d, 2), 0.1f * k) << d;
    EXPECT_FLOAT_EQ(bv.Bv_Window.at(d, 0), 1.0f * k) << d;
    EXPECT_FLOAT_EQ(bv.Bv_Window.at(d, 1), 0.5f) << d;
    EXPECT_FLOAT_EQ(bv.Bv_Window.at(d, 2), 1.1f * k) << d;
    EXPECT_FLOAT_EQ(bv.Bv_Window.at(d, 3), 70.0f + k) << d;
    EXPECT_EQ(bl.Bl_Avskuggning.at(d), d % 2 == 1 ? 1 : 0) << d;  // 0.5 shades, 0.49 does not
    EXPECT_FLOAT_EQ(bv.Bv_PortArea.at(d), 0.0f);
    EXPECT_FLOAT_EQ(bv.Bv_PortUVal.at(d), 1.0f);
    EXPECT_EQ(bv.Bv_PortFlag.at(d), 1);
  }
  for (Integer f = 0; f <= 4; ++f) {
    const float base = f == 0 ? 0.5f : 10.0f * f;
    // The six values alternate between direct and diffuse for the first setting, then for the
    // second, and end with the two temperatures. Facade 2 holds 20 to 25, so its direct factor for
    // the second setting is 22.
    EXPECT_FLOAT_EQ(bv.Bv_ShadeFaktorDir.at(f, 0), base + 0) << f;
    EXPECT_FLOAT_EQ(bv.Bv_ShadeFaktorDiff.at(f, 0), base + 1) << f;
    EXPECT_FLOAT_EQ(bv.Bv_ShadeFaktorDir.at(f, 1), base + 2) << f;
    EXPECT_FLOAT_EQ(bv.Bv_ShadeFaktorDiff.at(f, 1), base + 3) << f;
    EXPECT_FLOAT_EQ(bv.Bv_ShadeOnTemp.at(f, 0), base + 4) << f;
    EXPECT_FLOAT_EQ(bv.Bv_ShadeOnTemp.at(f, 1), base + 5) << f;
  }
  // Roof, floor, area, volume and base values are cut to three significant digits.
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(0), 123.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(1), 0.0123f);
  // Digits are dropped, not rounded: 0.15678 gives 0.156 where rounding would give 0.157, and
  // 2.999 floors give 2.99. The count starts at the first nonzero digit, so 0.0123456 keeps
  // 0.0123.
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(2), 0.156f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(3), 6.5f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(4), 85.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(5), 0.55f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(6), 1.3f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(7), 1.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(8), 1.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Floor.at(0), 0.7f);
  EXPECT_FLOAT_EQ(bv.Bv_Floor.at(3), 2.99f);
  EXPECT_FLOAT_EQ(bv.Bv_Totalyta, 456.0f);
  EXPECT_FLOAT_EQ(bv.Bv_VOLYM, 12300.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Base.at(0), 0.7f);  // the floor area, not the base area
  EXPECT_FLOAT_EQ(bv.Bv_Base.at(2), 0.234f);
  EXPECT_FLOAT_EQ(bv.Bv_Base.at(3), 8.88f);
  EXPECT_FLOAT_EQ(bv.Bv_Leaking, 2.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Leaking2, 3.0f);
  // The factor is the ratio of the two leakages less one, over the square root of 20, in percent:
  // 3 / 2 - 1 = 0.5, about 11.2.
  EXPECT_NEAR(bv.Bv_Leakfakt, 0.5 / std::sqrt(20.0) * 100, 1e-4);
  EXPECT_FLOAT_EQ(Omgivning().ByggnadsVinkel, 0.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_InternalShade, 0.0f);
  EXPECT_FLOAT_EQ(Lv().Lv_MaxStoreEffekt, 500000.0f);
}

TEST_F(ResultsToInput, RoofWithoutWindowsLeavesTheRoofWindowValues) {
  GraphResultClass r;
  r.Clear();
  // An area this small counts as no roof window: the area is written as 0 and the other window
  // entries are not touched.
  r.RoofWindowArea = 0.01f;
  // 77 is a marker; entry 3 gets it too, so that its later 0 must have been written by the call.
  for (Long i = 3; i <= 8; ++i) Bv().Bv_Roof.at(i) = 77;
  r.SetQN7_Data();
  EXPECT_FLOAT_EQ(Bv().Bv_Roof.at(3), 0.0f);
  for (Long i = 4; i <= 8; ++i) EXPECT_FLOAT_EQ(Bv().Bv_Roof.at(i), 77.0f) << i;
}

TEST_F(ResultsToInput, NoLeakageGivesNoLeakageFactor) {
  GraphResultClass r;
  r.Clear();
  // The first leakage is the divisor of the factor, so zero needs its own path. The factor is then
  // written as 0, replacing the 5 set below, while the second leakage still goes through.
  r.WallLeakage1 = 0;
  r.WallLeakage2 = 0.6f;
  Bv().Bv_Leakfakt = 5;
  r.SetQN7_Data();
  EXPECT_FLOAT_EQ(Bv().Bv_Leakfakt, 0.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_Leaking2, 0.6f);
}

// ---- A small drawn building, from its records to the input data ---------------------------------------

TEST_F(ResultsToInput, TwoBodyBuildingReachesTheInputData) {
  QN7ArchFile& d = doc();
  d.SetLeakageNr(1);
  d.Leakage(1).Data1 = 0.1f;
  d.Leakage(1).Data2 = 0.3f;
  // Constructions are numbered in the order they are added, and the rows below refer to them by
  // number, so these calls must keep their order.
  AddConstruct(0.15f, 0, 1);                         // 1 roof
  AddConstruct(0.3f, 2, 2);                          // 2 slab
  AddConstruct(0.2f, 1, 2).LeakageRef = 0;           // 3 wall
  ConstructData& window = AddWindow(1.2f, 0.8f, 0.6f);  // 4 window
  window.Shades = 1;
  window.solarParDir1 = 0.5f;
  FasadeData& roof = AddRecord(0);
  AddRow(roof, 1, 0, 0);
  FasadeData& slab = AddRecord(2);
  slab.Temp = 8;
  AddRow(slab, 2, 0, 0);
  FasadeData& wall = AddRecord(1);
  AddRow(wall, 3, 0, 0);
  // The window takes a 0.2 share of the wall record. The average U-value becomes 0.8 x 0.2 + 0.2 x
  // 1.2 = 0.4, which the split later has to undo.
  AddRow(wall, 4, 1, 0.2f);

  // Two bodies of 10 x 5 m side by side, 3 m high with one storey; every side is wall record 3.
  d.CubeNr = 2;
  for (Integer b = 1; b <= 2; ++b) {
    CubeClass& body = d.Cube(b);
    // The two Xo values lie exactly one XL apart, 15 - 5 = 10, so the bodies meet without a gap
    // and the side between them is no outer wall.
    body.Xo = b == 1 ? 5.0f : 15.0f, body.Yo = 2.5f, body.XL = 10, body.YL = 5, body.Height = 3;
    body.NrFloor = 1;
    const Integer refs[6] = {1, 7, 7, 7, 7, 2};
    for (Long f = 0; f <= 5; ++f) body.FasadDataRef(f, refs[f]);
  }

  // The one level as the editor fills it: the footprint of both bodies, and the outline's walls
  // (20 m south and north, 5 m east and west; the shared wall is hidden) with their windows.
  GraphResultClass level;
  level.Clear();
  // 100 is the two 10 x 5 footprints together and 3 the height, which gives the floor area of 100
  // and the volume of 300 checked at the end.
  d.SetForQN7_Hor(level, 1, 100, 3);
  // The outline is 20 + 5 + 20 + 5 = 50 m long and 3 m high, the same 150 as the four facade walls
  // below add up to.
  const Single wallArea = 150;
  level.WallArea = wallArea;
  level.WallUval = wall.AverageUValue(wallArea);
  level.WallHeavy = wall.AverageHeavyness(wallArea);
  level.WallLeakage1 = wall.AverageLeakage(wallArea, 0);
  level.WallLeakage2 = wall.AverageLeakage(wallArea, 1);
  const Single facadeWall[5] = {0, 60, 15, 15, 60};  // south, east, west, north
  for (Integer k = 1; k <= 4; ++k) {
    XX_WallSimple_Class& f = level.Fasade(k);
    f.WallArea = facadeWall[k];
    f.WallUval = level.WallUval;
    f.WallHeavy = level.WallHeavy;
    f.WindowArea = 0.2f * facadeWall[k];
    // GlasArea leaves its results in the G_ members of the record, so it must run for this facade
    // before they are read here and in the inner loop.
    wall.GlasArea(facadeWall[k]);
    f.WindowUval = wall.G_WUval, f.WindowProp = wall.G_GlasPart, f.WindowShade = wall.G_Shades;
    f.WindowSolarfactor = 0.6f;
    for (Integer i = 0; i <= 5; ++i) f.WindowShadeProp(i) = wall.G_ShadesProp(i);
  }

  GraphResultClass building;
  building.Clear();
  building.AddResult(level);
  // The base, and further down the roof, is cleared after the level has been added, so only the
  // two 50 m² contributions of the bodies count.
  building.ZeroBase();
  slab.AddBaseData(building, 50);
  slab.AddBaseData(building, 50);
  building.ZeroRoof();
  roof.AddRoofData(building, 50);
  roof.AddRoofData(building, 50);
  // The averages are taken once every level, slab and roof part is in; the floor count, areas and
  // volume are then set directly from the level.
  building.CalcAverageMe();
  building.NrFloor = level.NrFloor;
  building.FloorArea = level.FloorArea;
  building.Volume = level.Volume;
  building.IndoorHeavy = 500000;

  // The shares are the 20 m and 5 m extents over their sum. Facades 1 and 4 get 150 x 0.8 / 2 = 60
  // each, and 2 and 3 get 150 x 0.2 / 2 = 15.
  building.SplitFasade(20.0f / 25, 5.0f / 25, building);
  building.SetQN7_Data();

  const BvInput& bv = Bv();
  const Single expectedWall[4] = {60, 15, 15, 60};
  for (Integer dir = 0; dir <= 3; ++dir) {
    EXPECT_FLOAT_EQ(bv.Bv_Wall.at(dir, 0), expectedWall[dir]) << dir;
    // The total is 150 x 0.4 = 60, the windows take 30 x 1.2 = 36, and (60 - 36) / 120 returns the
    // 0.2 of construction 3.
    EXPECT_FLOAT_EQ(bv.Bv_Wall.at(dir, 2), 0.2f) << dir;     // the wall construction itself
    EXPECT_FLOAT_EQ(bv.Bv_Wall.at(dir, 1), 0.0075f) << dir;  // heavy, as the wall construction
    EXPECT_FLOAT_EQ(bv.Bv_Window.at(dir, 0), 0.2f * expectedWall[dir]) << dir;
    EXPECT_FLOAT_EQ(bv.Bv_Window.at(dir, 2), 1.2f) << dir;
    // The glass share of 0.8 arrives as a percentage.
    EXPECT_FLOAT_EQ(bv.Bv_Window.at(dir, 3), 80.0f) << dir;
    EXPECT_FLOAT_EQ(bv.Bv_Window.at(dir, 1), 0.6f) << dir;
    EXPECT_EQ(Bl().Bl_Avskuggning.at(dir), 1) << dir;
    EXPECT_FLOAT_EQ(bv.Bv_ShadeFaktorDir.at(dir + 1, 0), 0.5f) << dir;
    EXPECT_FLOAT_EQ(bv.Bv_ShadeOnTemp.at(dir + 1, 1), 25.0f) << dir;
  }
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(0), 100.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(1), 0.02f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(2), 0.15f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(3), 0.0f);
  EXPECT_FLOAT_EQ(bv.Bv_ShadeOnTemp.at(0, 0), 10.0f);  // roof without windows: the defaults
  EXPECT_FLOAT_EQ(bv.Bv_Floor.at(0), 100.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Floor.at(3), 1.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Totalyta, 100.0f);
  EXPECT_FLOAT_EQ(bv.Bv_VOLYM, 300.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Base.at(0), 100.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Base.at(2), 0.3f);
  EXPECT_FLOAT_EQ(bv.Bv_Base.at(3), 8.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Leaking, 0.1f);
  EXPECT_FLOAT_EQ(bv.Bv_Leaking2, 0.3f);
  // Here the leakage ratio is 0.3 / 0.1, and less one that leaves 2, a factor of about 44.7.
  EXPECT_NEAR(bv.Bv_Leakfakt, 2.0 / std::sqrt(20.0) * 100, 1e-3);
  EXPECT_FLOAT_EQ(Lv().Lv_MaxStoreEffekt, 500000.0f);
}

}  // namespace
}  // namespace qn7::test
