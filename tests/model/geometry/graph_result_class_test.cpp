// Shape-editor results: collecting, averaging and the stored record; and the facade
// results they hold.
#include <gtest/gtest.h>

#include "runtime/runtime_error.h"

#include <cmath>

#include "model/envelope/xx_wall_simple_class.h"
#include "results_test_support.h"

namespace qn7::test {
namespace {

// Covers two levels of results: a facade's own values, and a level or building that holds six
// facades and a table of window shading. Adding multiplies most values by their areas, and
// averaging then divides those sums in place, so the order is clear, add, average, and adding
// after averaging would mix means with sums. Areas of about 0.05 or less count as missing and lead
// to neutral values or an early stop. The stored form is checked against bytes laid out by hand.
// The six numbers here are the neutral shading values that the building's table returns to.
constexpr float kDefaultShading[6] = {1, 1, 0, 1, 10, 25};

// ---- Facade results ------------------------------------------------------------------------------

TEST(EditorResultsFacade, AddResultWeightsWallsAndWindowsByTheirAreas) {
  XX_WallSimple_Class a, b, sum;
  a.WallArea = 30, a.WallUval = 0.2f, a.WallHeavy = 0.05f, a.WindowArea = 4, a.WindowUval = 1.0f,
  a.WindowProp = 0.8f, a.SolarArea = 99;
  a.WindowShadeProp(4) = 10;
  b.WallArea = 10, b.WallUval = 0.6f, b.WallHeavy = 0.02f, b.WindowArea = 1, b.WindowUval = 2.0f,
  b.WindowProp = 0.6f;
  b.WindowShadeProp(4) = 20;
  // The sums are 0.2 × 30 + 0.6 × 10 = 12 for the wall U-value and 1.0 × 4 + 2.0 × 1 = 6 for the
  // windows. Averaging divides them by 40 and 5, so wall values and window values are weighted by
  // different areas.
  sum.Clear();
  sum.AddResult(a);
  sum.AddResult(b);
  // The solar area is not part of the facade's own sum; the 99 must not come through.
  EXPECT_FLOAT_EQ(sum.SolarArea, 0.0f);
  sum.CalcAverageMe();
  EXPECT_FLOAT_EQ(sum.WallArea, 40.0f);
  EXPECT_FLOAT_EQ(sum.WallUval, 0.3f);
  EXPECT_FLOAT_EQ(sum.WallHeavy, 0.0425f);
  EXPECT_FLOAT_EQ(sum.WindowArea, 5.0f);
  EXPECT_FLOAT_EQ(sum.WindowUval, 1.2f);
  EXPECT_FLOAT_EQ(sum.WindowProp, 76.0f);  // per cent
  EXPECT_FLOAT_EQ(sum.WindowShadeProp(4), 12.0f);
}

TEST(EditorResultsFacade, PartsWithoutAreaGetNeutralValues) {
  XX_WallSimple_Class f;
  // Without windows a facade's shading values become 0, while the roof row of the building's table
  // goes back to its defaults.
  f.WindowShadeProp(1) = 7;
  f.CalcAverageMe();
  EXPECT_FLOAT_EQ(f.WallHeavy, 0.02f);
  EXPECT_FLOAT_EQ(f.WallUval, 1.0f);
  EXPECT_FLOAT_EQ(f.WindowProp, 100.0f);
  EXPECT_FLOAT_EQ(f.WindowSolarfactor, 1.0f);
  EXPECT_FLOAT_EQ(f.WindowUval, 1.0f);
  EXPECT_FLOAT_EQ(f.WindowShade, 0.0f);
  EXPECT_FLOAT_EQ(f.WindowIndCur, 0.0f);
  EXPECT_FLOAT_EQ(f.WindowShadeProp(1), 0.0f);
}

// ---- Collecting and averaging ---------------------------------------------------------------------

TEST(EditorResults, ClearResetsValuesAndShadingButNotTheRevisionFlags) {
  GraphResultClass r;
  r.MyNr = 4;
  r.Name = "Plan 2";
  r.CalcArea = 3, r.WallArea = 5, r.RoofWindowIndCur = 2, r.NrFloor = 3;
  r.Fasade(2).WallArea = 8;
  // These flags, the number and the name say which result this is and what has been changed, not
  // what was calculated, so Clear has to leave them in place.
  r.RevideratData(3) = 1;
  r.Clear();
  EXPECT_FLOAT_EQ(r.CalcArea, 0.0f);
  EXPECT_FLOAT_EQ(r.WallArea, 0.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowIndCur, 0.0f);
  EXPECT_FLOAT_EQ(r.NrFloor, 0.0f);
  EXPECT_FLOAT_EQ(r.Fasade(2).WallArea, 0.0f);
  for (Integer f = 0; f <= 4; ++f)
    for (Integer i = 0; i <= 5; ++i) EXPECT_FLOAT_EQ(r.WindowOutshadeP(f, i), kDefaultShading[i]);
  EXPECT_EQ(r.RevideratData(3), 1);
  EXPECT_EQ(r.MyNr, 4);
  EXPECT_EQ(r.Name, "Plan 2");
}

TEST(EditorResults, IndexesOutsideTheTablesAreSubscriptErrors) {
  GraphResultClass r;
  // These are the first indexes outside: facades run from 0 to 5, the shading table has rows 0 to
  // 4, and the flags end at 200.
  EXPECT_RUNTIME_ERROR(r.Fasade(6), 9);
  EXPECT_RUNTIME_ERROR(r.WindowOutshadeP(5, 0), 9);
  EXPECT_RUNTIME_ERROR(r.RevideratData(201), 9);
}

TEST(EditorResults, AddResultWeightsALevelIntoTheBuilding) {
  GraphResultClass level, building;
  level.Clear();
  building.Clear();
  level.WallArea = 100, level.WallHeavy = 0.02f, level.WallUval = 0.3f, level.WallLeakage1 = 0.1f;
  level.UserArea = 50, level.Volume = 150, level.IndoorHeavy = 500000;
  level.FloorArea = 50, level.NrFloor = 1;
  level.BaseArea = 50, level.BaseUval = 0.2f, level.BaseTemp = 8;
  level.RoofArea = 50, level.RoofHeavy = 0.05f, level.RoofUVal = 0.1f;
  level.Fasade(0).SolarArea = 0.5f;
  level.Fasade(3).SolarArea = 2;
  level.Fasade(3).WallArea = 25;
  level.SheildArea = 0.05f;  // not above 0.05: the shield gets nothing
  // Each call adds value times weight, so after two calls the wall U-value is 0.3 × 100 × 2 = 60
  // and the indoor heaviness 500000 × 150 × 2, weighted by volume. The solar area of facade 0 is
  // weighted as well, 0.5 × 50 × 2 = 50, but that of facade 3 is simply added.
  building.AddResult(level);
  building.AddResult(level);
  EXPECT_FLOAT_EQ(building.WallArea, 200.0f);
  EXPECT_FLOAT_EQ(building.WallHeavy, 4.0f);
  EXPECT_FLOAT_EQ(building.WallUval, 60.0f);
  EXPECT_FLOAT_EQ(building.WallLeakage1, 20.0f);
  EXPECT_FLOAT_EQ(building.IndoorHeavy, 150000000.0f);
  EXPECT_FLOAT_EQ(building.NrFloor, 100.0f);
  EXPECT_FLOAT_EQ(building.BaseUval, 20.0f);
  EXPECT_FLOAT_EQ(building.BaseTemp, 0.0f);  // not added
  EXPECT_FLOAT_EQ(building.RoofArea, 0.0f);  // not added
  EXPECT_FLOAT_EQ(building.Fasade(0).SolarArea, 50.0f);
  EXPECT_FLOAT_EQ(building.Fasade(3).SolarArea, 4.0f);
  EXPECT_FLOAT_EQ(building.Fasade(3).WallArea, 50.0f);
  EXPECT_FLOAT_EQ(building.SheildHeavy, 0.0f);
  EXPECT_FLOAT_EQ(building.SheildUval, 0.0f);

  // With a shield area above the limit the shield gets its share. The numbers are the roof's 0.05
  // and 0.1, each times 50 and divided by 100.
  level.SheildArea = 100;
  building.AddResult(level);
  EXPECT_FLOAT_EQ(building.SheildHeavy, 0.025f);
  EXPECT_FLOAT_EQ(building.SheildUval, 0.05f);
}

TEST(EditorResults, LevelAveragesStopAtTheFirstMissingArea) {
  GraphResultClass r;
  r.Clear();
  // A floor area of 0.04 counts as missing. Being the first area tested, it stops the whole
  // calculation.
  r.FloorArea = 0.04f, r.NrFloor = 8;
  r.CalcAverageMe_Hor();
  EXPECT_FLOAT_EQ(r.NrFloor, 8.0f);

  // The order is floor, roof, base, indoor. The first two give 100 / 50 = 2 and 5 / 50 = 0.1; the
  // missing base then ends the run, so the indoor value stays at 300 although the volume is there.
  r.FloorArea = 50, r.NrFloor = 100, r.RoofArea = 50, r.RoofUVal = 5, r.BaseArea = 0, r.BaseUval = 3;
  r.Volume = 150, r.IndoorHeavy = 300;
  r.CalcAverageMe_Hor();
  EXPECT_FLOAT_EQ(r.NrFloor, 2.0f);
  EXPECT_FLOAT_EQ(r.RoofUVal, 0.1f);
  EXPECT_FLOAT_EQ(r.BaseUval, 3.0f);
  EXPECT_FLOAT_EQ(r.IndoorHeavy, 300.0f);  // after the base: not reached
}

class EditorResultsAverage : public ::testing::Test {
 protected:
  // The values are sums as they stand after adding, already multiplied by their areas: a wall
  // U-value of 0.5 over 200 is entered as 100.
  void SetUp() override {
    r.Clear();
    r.WallArea = 200, r.WallUval = 100, r.WallHeavy = 4, r.WallLeakage1 = 40, r.WallLeakage2 = 60;
    r.RoofArea = 100, r.RoofWindowArea = 20, r.RoofUVal = 12, r.RoofHeavy = 1.6f, r.RoofWindowProp = 16;
    r.RoofWindowUval = 24;
    r.BaseArea = 80, r.BaseUval = 20, r.BaseTemp = 640, r.BaseHeavy = 4;
    r.Fasade(1).WallArea = 50, r.Fasade(1).WallUval = 25, r.Fasade(1).WindowArea = 10;
    r.Fasade(1).WindowShadeProp(4) = 120;
  }
  GraphResultClass r;
};

TEST_F(EditorResultsAverage, WholeBuildingMeans) {
  r.CalcAverageMe();
  EXPECT_FLOAT_EQ(r.WallUval, 0.5f);
  EXPECT_FLOAT_EQ(r.WallHeavy, 0.02f);
  EXPECT_FLOAT_EQ(r.WallLeakage1, 0.2f);
  EXPECT_FLOAT_EQ(r.WallLeakage2, 0.3f);
  EXPECT_FLOAT_EQ(r.RoofUVal, 0.15f);  // over the opaque 80 m²
  EXPECT_FLOAT_EQ(r.RoofHeavy, 0.02f);
  EXPECT_FLOAT_EQ(r.RoofWindowProp, 80.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowUval, 1.2f);
  EXPECT_FLOAT_EQ(r.BaseUval, 0.25f);
  EXPECT_FLOAT_EQ(r.BaseTemp, 8.0f);
  EXPECT_FLOAT_EQ(r.BaseHeavy, 0.05f);
  EXPECT_FLOAT_EQ(r.Fasade(1).WallUval, 0.5f);
  // Averaging also copies the facade's mean shading into the building's table: 120 / 10 = 12 in
  // row 1.
  EXPECT_FLOAT_EQ(r.WindowOutshadeP(1, 4), 12.0f);
  // The shield weights the roof by its whole area.
  EXPECT_FLOAT_EQ(r.SheildArea, 300.0f);
  // (0.5 × 200 + 0.15 × 100) / 300 = 0.38333, and the stored value is rounded to four decimals.
  // Weighting the roof by its opaque 80 would give 0.4 instead.
  EXPECT_FLOAT_EQ(r.SheildUval, 0.3833f);
}

TEST_F(EditorResultsAverage, TooLittleWallChangesNothing) {
  // A wall area this small skips the roof and the base too. The fields then still hold sums, so a
  // caller cannot take them for means.
  r.WallArea = 0.04f;
  r.CalcAverageMe();
  EXPECT_FLOAT_EQ(r.WallUval, 100.0f);
  EXPECT_FLOAT_EQ(r.RoofUVal, 12.0f);
  EXPECT_FLOAT_EQ(r.BaseTemp, 640.0f);
}

TEST_F(EditorResultsAverage, RoofWithoutWindowsGetsWindowDefaults) {
  r.RoofWindowArea = 0;
  // A leftover value that the defaults must replace, since there is no window area to divide it
  // by.
  r.WindowOutshadeP(0, 4) = 33;
  r.CalcAverageMe();
  EXPECT_FLOAT_EQ(r.RoofUVal, 0.12f);
  // Without roof windows this is 1, not the 100 per cent that a facade without windows gets.
  EXPECT_FLOAT_EQ(r.RoofWindowProp, 1.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowSolarfactor, 1.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowUval, 1.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowShade, 0.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowIndCur, 0.0f);
  for (Integer i = 0; i <= 5; ++i) EXPECT_FLOAT_EQ(r.WindowOutshadeP(0, i), kDefaultShading[i]);
}

// The shield combines walls and roof. With the roof below the limit it equals the walls alone:
// area 200 and U-value 100 / 200 = 0.5.
TEST_F(EditorResultsAverage, NoRoofMakesTheShieldTheWalls) {
  r.RoofArea = 0.04f;
  r.RoofWindowArea = 0;
  r.CalcAverageMe();
  EXPECT_FLOAT_EQ(r.SheildArea, 200.0f);
  EXPECT_FLOAT_EQ(r.SheildUval, 0.5f);
  EXPECT_FLOAT_EQ(r.SheildHeavy, 0.02f);
}

TEST_F(EditorResultsAverage, AllWindowRoofAndMissingBaseGiveNeutralValues) {
  // The opaque part is 100 - 100 = 0. Dividing 0 by 0 would give NaN, which would spread into the
  // shield because the roof still has its whole area there; the neutral 1 and 0.02 prevent that.
  r.RoofWindowArea = 100;
  r.RoofUVal = 0, r.RoofHeavy = 0;
  r.BaseArea = 0, r.BaseUval = 0, r.BaseTemp = 0, r.BaseHeavy = 0;
  r.CalcAverageMe();
  EXPECT_FLOAT_EQ(r.RoofUVal, 1.0f);
  EXPECT_FLOAT_EQ(r.RoofHeavy, 0.02f);
  EXPECT_FLOAT_EQ(r.BaseUval, 1.0f);
  EXPECT_FLOAT_EQ(r.BaseHeavy, 0.02f);
  EXPECT_FLOAT_EQ(r.BaseTemp, 0.0f);
  EXPECT_TRUE(std::isfinite(r.SheildUval));
  EXPECT_TRUE(std::isfinite(r.SheildHeavy));
}

// ---- Stored record -------------------------------------------------------------------------------

class EditorResultsFile : public ResultsTest {
 protected:
  // One facade as it lies inside the result record: name, tagged floats in a fixed order, six
  // shading values and an end tag. That end tag, GPCversEnd, is spelled differently from the
  // GPCverEnd that closes the whole result, and the two must not be exchanged.
  static void FacadeBytes(PlanBytes& b, const std::string& label, float wallArea) {
    b.Text("Name").Text(label);
    const char* tags[] = {"SolarArea", "SolarShade", "WallArea", "WallHeavy", "WallUval", "WindowArea",
                          "WindowProp", "WindowSolarfactor", "WindowUval", "WindowShade", "WindowIndCur"};
    for (const char* t : tags) b.Text(t).F32(std::string(t) == "WallArea" ? wallArea : 0.0f);
    for (int k = 0; k <= 5; ++k) b.Text("WindowShadeProp(" + std::to_string(k) + ")").F32(0.0f);
    b.Text("GPCversEnd");
  }

  std::string Written(GraphResultClass& r) {
    const auto path = PathOf("out.bin");
    const int fn = OpenBinary(path);
    r.FileWork(fn, "SAVE");
    Close(fn);
    return ReadFile(path);
  }

  void ReadInto(GraphResultClass& r, const std::string& bytes) {
    const auto path = PathOf("in.bin");
    WriteFile(path, bytes);
    const int fn = OpenBinary(path);
    r.FileWork(fn, "load");
    Close(fn);
  }
  // A damaged record: the description of the error it raises.
  std::string Refusal(GraphResultClass& r, const std::string& bytes) {
    const auto path = PathOf("in.bin");
    WriteFile(path, bytes);
    const int fn = OpenBinary(path);
    std::string said = "nothing raised";
    // The error is caught here so that the file is closed before the next use of the same path. If
    // nothing is raised, the starting text is returned and shows up in the failed comparison.
    try {
      r.FileWork(fn, "load");
    } catch (const RuntimeError& e) {
      said = e.Description();
    }
    Close(fn);
    return said;
  }
};

TEST_F(EditorResultsFile, WritesTheRecordInItsLayout) {
  GraphResultClass r;
  r.Clear();
  r.MyNr = 3;
  r.Name = "R";
  r.Fasade(2).WallArea = 40;
  // Flags are stored from 0 to 25 only, 26 values, although the table goes up to 200. Number 26 is
  // set to show that it is lost on the way.
  r.RevideratData(25) = 1;
  r.RevideratData(26) = 1;  // not stored
  r.WallUvalW = 0.5f;
  r.CalcArea = 7;

  PlanBytes b;
  b.Text("MyNr").I16(3).Text("Name").Text("R");
  // Facades start with the same tag as the record's own name. The label, made of the record's
  // name, ":Fasad:" and the facade number, tells them apart.
  for (int k = 0; k <= 5; ++k) FacadeBytes(b, "R:Fasad:" + std::to_string(k), k == 2 ? 40.0f : 0.0f);
  b.Text("Multi-Steps,RevideratData").I16(0).I16(25);
  for (int i = 0; i <= 25; ++i) b.I16(i == 25 ? 1 : 0);
  const char* tags[] = {"SheildArea", "SheildHeavy", "SheildUval", "WallArea", "WallHeavy", "WallUval",
                        "WallLeakage1", "WallLeakage2", "WallUvalw", "WallUvalf", "UserArea", "Volume",
                        "IndoorHeavy", "BaseArea", "BaseUval", "BaseTemp", "BaseHeavy", "FloorArea",
                        "NrFloor", "RoofArea", "RoofHeavy", "RoofUVal", "CalcArea"};
  for (const char* t : tags) {
    const std::string tag = t;
    b.Text(tag).F32(tag == "WallUvalw" ? 0.5f : tag == "CalcArea" ? 7.0f : 0.0f);
  }
  b.Text("GPCverEnd");
  EXPECT_EQ(Written(r), b.str());

  GraphResultClass back;
  back.Name = "R";
  ReadInto(back, b.str());
  EXPECT_EQ(back.MyNr, 3);
  EXPECT_FLOAT_EQ(back.Fasade(2).WallArea, 40.0f);
  EXPECT_EQ(back.RevideratData(25), 1);
  EXPECT_EQ(back.RevideratData(26), 0);
  EXPECT_FLOAT_EQ(back.WallUvalW, 0.5f);
  EXPECT_FLOAT_EQ(back.CalcArea, 7.0f);
  EXPECT_EQ(CountPrompts(""), 0);
}

TEST_F(EditorResultsFile, RoundTripRestoresFacadesRevisionsAndValues) {
  GraphResultClass r;
  r.Clear();
  r.Name = "Hela byggnaden";
  // Every facade gets different values, so facades read into the wrong place would be noticed.
  for (Integer k = 0; k <= 5; ++k) {
    r.Fasade(k).WallArea = 10.0f * k;
    r.Fasade(k).WindowShadeProp(5) = 25.0f + k;
  }
  r.RevideratData(0) = 1;
  r.RevideratData(17) = 1;
  r.WallUvalF = 0.31f, r.IndoorHeavy = 500000, r.NrFloor = 2.5f, r.RoofUVal = 0.13f;
  // Has no tag in the record, so after loading it is still the 0 of a new result.
  r.RoofWindowArea = 4;  // not stored
  GraphResultClass back;
  ReadInto(back, Written(r));
  EXPECT_EQ(back.Name, "Hela byggnaden");
  for (Integer k = 0; k <= 5; ++k) {
    EXPECT_FLOAT_EQ(back.Fasade(k).WallArea, 10.0f * k);
    EXPECT_FLOAT_EQ(back.Fasade(k).WindowShadeProp(5), 25.0f + k);
  }
  EXPECT_EQ(back.RevideratData(0), 1);
  EXPECT_EQ(back.RevideratData(17), 1);
  EXPECT_FLOAT_EQ(back.WallUvalF, 0.31f);
  EXPECT_FLOAT_EQ(back.IndoorHeavy, 500000.0f);
  EXPECT_FLOAT_EQ(back.NrFloor, 2.5f);
  EXPECT_FLOAT_EQ(back.RoofUVal, 0.13f);
  EXPECT_FLOAT_EQ(back.RoofWindowArea, 0.0f);
}

TEST_F(EditorResultsFile, RecordCutOffIsRefusedAndLeavesTheResultAsItWas) {
  GraphResultClass r;
  r.Clear();
  r.WallArea = 5;
  PlanBytes b;
  // The record ends cleanly between two items, but without its end tag. Unlike a facade-data
  // record, which accepts this, the result is refused and both values already read are dropped.
  b.Text("MyNr").I16(9).Text("WallArea").F32(50.0f);
  EXPECT_EQ(Refusal(r, b.str()), "GraphResultClass uncorrect file end NrMaxt=0 Nr=0");
  EXPECT_EQ(r.MyNr, 0);
  EXPECT_FLOAT_EQ(r.WallArea, 5.0f);
}

// The record's own unknown tags, which carry no value, are passed over; a facade record with a
// tag it does not know is damage: the record raises and stays as it was.
TEST_F(EditorResultsFile, UnknownTagsArePassedOverAndADamagedFacadeIsRefused) {
  PlanBytes b;
  // Passing over an unknown tag works only because no value follows it: the next text is again a
  // tag. A value there would be taken for the start of a tag.
  b.Text("Name").Text("R").Text("Colour").Text("Volume").F32(300.0f);
  b.Text("GPCverEnd");
  GraphResultClass r;
  ReadInto(r, b.str());
  EXPECT_FLOAT_EQ(r.Volume, 300.0f);
  EXPECT_EQ(r.Name, "R");

  // The 500 comes before the damaged facade and must be dropped with it, so the 300 from the first
  // load remains.
  PlanBytes damaged;
  damaged.Text("Name").Text("R").Text("Volume").F32(500.0f);
  damaged.Text("Name").Text("R:Fasad:1").Text("Gloss");
  damaged.Text("GPCverEnd");
  EXPECT_EQ(Refusal(r, damaged.str()), "XX_WallSimple_Class FileLoad unknown indata typeGloss");
  EXPECT_FLOAT_EQ(r.Volume, 300.0f);
  EXPECT_EQ(CountPrompts("XX_WallSimple_Class FileLoad unknown indata typeGloss"), 0);
}

}  // namespace
}  // namespace qn7::test
