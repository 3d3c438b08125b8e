// Facade-data records: part areas, area-weighted values, roof and base sums, the list operations
// on the document and the stored record.
#include <gtest/gtest.h>

#include <array>

#include "app/program.h"
#include "runtime/runtime_error.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/heaviness_class.h"
#include "results_test_support.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::test {
namespace {

// Builds small documents by hand and compares what a facade record computes with sums worked out
// in the tests. A record is a list of rows, each with a construction number, a measure type and an
// amount; for a given surface area the rows become part areas, and these weight the averages, the
// glazing values and the roof and base sums. Construction and record numbers are positions in the
// document's lists, so a deletion has to renumber what points past it. The stored form is checked
// byte by byte, which fixes the order and width of the written items, and a failed load has to
// leave the record unchanged.
class FacadeDataTest : public ResultsTest {};

// ---- Part areas ------------------------------------------------------------------------------------

TEST_F(FacadeDataTest, RemainderRowTakesTheFormFactorArea) {
  // The form factor enlarges the surface before the rows share it: 100 × 1.2 = 120.
  // SumAreaForParts stays 0 because it adds up measured rows only, not the remainder.
  AddConstruct(0.3f, 0);
  FasadeData& roof = AddRecord(0);
  roof.FormFactor = 1.2f;
  AddRow(roof, 1, 0, 0.0f);
  roof.CalcAreas(100.0f);
  EXPECT_FLOAT_EQ(roof.PartArea(1), 120.0f);
  EXPECT_FLOAT_EQ(roof.SumAreaForParts, 0.0f);
  // Divided by the given area, not by the form-factor area: the form factor stays in the result.
  EXPECT_NEAR(roof.AverageUValue(100.0f), 0.36f, 1e-6);
}

// The third AddRow argument is the measure type: 0 takes what is left, 1 is a share of the
// surface, 2 is an area, and 3 is a number of pieces times the construction's own Area. Here 4 ×
// 1.5 = 6 and 2 give the sum 8, so the remainder row gets 50 - 8 = 42, although it stands first in
// the list.
TEST_F(FacadeDataTest, MeasureTypesShareTheSurface) {
  AddConstruct(0.2f, 1);                      // 1 wall
  ConstructData& window = AddWindow(1.2f, 0.8f, 0.5f);  // 2 window
  window.Area = 1.5f;
  AddConstruct(2.0f, 2);                      // 3 door, an opaque kind
  FasadeData& wall = AddRecord(1);
  AddRow(wall, 1, 0, 0.0f);
  AddRow(wall, 2, 3, 4.0f);
  AddRow(wall, 3, 2, 2.0f);
  wall.CalcAreas(50.0f);
  EXPECT_FLOAT_EQ(wall.PartArea(1), 42.0f);
  EXPECT_FLOAT_EQ(wall.PartArea(2), 6.0f);
  EXPECT_FLOAT_EQ(wall.PartArea(3), 2.0f);
  EXPECT_FLOAT_EQ(wall.SumAreaForParts, 8.0f);

  EXPECT_NEAR(wall.AverageUValue(50.0f), (0.2 * 42 + 1.2 * 6 + 2.0 * 2) / 50, 1e-6);
  // Walls and doors are the opaque part, the window the glazed part.
  GraphResultClass r;
  // AddRoofData adds value times area without dividing, so the opaque sum is 8.4 + 4 = 12.4 and
  // the glazed one 7.2. The split goes by the construction of each row, not by the kind of the
  // record.
  wall.AddRoofData(r, 50.0f);
  EXPECT_NEAR(r.RoofUVal, 0.2 * 42 + 2.0 * 2, 1e-5);
  EXPECT_NEAR(r.RoofWindowUval, 1.2 * 6, 1e-5);
}

// The remainder is worked out once, from the measured rows, and is not divided among the rows of
// type 0. With half the surface taken, both get 50, so the parts add up to 150 on a surface of
// 100.
TEST_F(FacadeDataTest, EveryRemainderRowGetsTheWholeRemainder) {
  AddConstruct(1.0f, 1);
  FasadeData& f = AddRecord(1);
  AddRow(f, 1, 1, 0.5f);
  AddRow(f, 1, 0, 0.0f);
  AddRow(f, 1, 0, 0.0f);
  f.CalcAreas(100.0f);
  EXPECT_FLOAT_EQ(f.PartArea(2), 50.0f);
  EXPECT_FLOAT_EQ(f.PartArea(3), 50.0f);
}

TEST_F(FacadeDataTest, NoAreaFallsBackToTheDocumentsFirstConstruction) {
  AddConstruct(0.4f, 0);
  AddConstruct(0.9f, 1);
  FasadeData& f = AddRecord(1);
  AddRow(f, 2, 0, 0.0f);
  // The row names construction 2 with 0.9, but without an area there is nothing to weight, so the
  // result comes from construction 1 of the document. A negative area is treated like zero.
  EXPECT_FLOAT_EQ(f.AverageUValue(0.0f), 0.4f);
  EXPECT_FLOAT_EQ(f.AverageUValue(-5.0f), 0.4f);
  EXPECT_FLOAT_EQ(f.AverageHeavyness(0.0f), 0.02f);
  GraphResultClass r;
  // The sums have no such fallback: a surface without area adds nothing, so it cannot disturb a
  // later average.
  f.AddRoofData(r, 0.0f);
  EXPECT_FLOAT_EQ(r.RoofHeavy, 0.0f);
  EXPECT_FLOAT_EQ(r.RoofUVal, 0.0f);
  EXPECT_FLOAT_EQ(r.RoofArea, 0.0f);
}

TEST_F(FacadeDataTest, RowIndexOutsideTheListIsASubscriptError) {
  // Rows run from 1 to 255 and the shading values from 0 to 5. These are the first indexes
  // outside, and they raise error 9 instead of reading a neighbouring value.
  FasadeData f;
  EXPECT_RUNTIME_ERROR(f.ConstructRef(0), 9);
  EXPECT_RUNTIME_ERROR(f.ConstructPart(256), 9);
  EXPECT_RUNTIME_ERROR(f.G_ShadesProp(6), 9);
}

// ---- Heaviness ---------------------------------------------------------------------------------------

TEST(FacadeDataHeaviness, ClassesGiveTheirCoefficients) {
  EXPECT_FLOAT_EQ(HeavinessCoefficientOf(0, 0.0f), 0.05f);
  EXPECT_FLOAT_EQ(HeavinessCoefficientOf(1, 0.0f), 0.02f);
  EXPECT_FLOAT_EQ(HeavinessCoefficientOf(2, 0.0f), 0.0075f);  // not 0.01
  // Class 3 has no coefficient of its own and returns the second argument. The other classes
  // ignore that argument.
  EXPECT_FLOAT_EQ(HeavinessCoefficientOf(3, 0.0075f), 0.0075f);
  EXPECT_FLOAT_EQ(HeavinessCoefficientOf(-1, 0.0f), 0.0f);
}

TEST(FacadeDataHeaviness, CoefficientsFallBackIntoTheirClassAcrossTheThresholds) {
  // The set-up from input data turns a coefficient back into a class (0 above 0.035, 2 below
  // 0.01375): every class's coefficient must give the class again.
  for (Integer c = 0; c <= 2; ++c) EXPECT_EQ(HeavinessClassOf(HeavinessCoefficientOf(c, 0.0f)), c) << c;
  // A surface mixing light and heavy parts lands between the thresholds.
  EXPECT_EQ(HeavinessClassOf((0.05f + 0.0075f) / 2), 1);
}

// The coefficient is carried from row to row, so for an unknown class the order of the rows
// matters. The sum is 0.5 + 0.15 + 0.225 = 0.875, where the last term uses the 0.0075 of row 2.
TEST_F(FacadeDataTest, UnknownHeavinessClassKeepsTheRowBefore) {
  AddConstruct(1.0f, 1, 0);  // 0.05
  AddConstruct(1.0f, 1, 2);  // 0.0075
  AddConstruct(1.0f, 1, 7);  // keeps 0.0075
  FasadeData& f = AddRecord(1);
  AddRow(f, 1, 2, 10.0f);
  AddRow(f, 2, 2, 20.0f);
  AddRow(f, 3, 2, 30.0f);
  const double sum = 0.05 * 10 + 0.0075 * 20 + 0.0075 * 30;
  EXPECT_NEAR(f.AverageHeavyness(60.0f), sum / 60, 1e-7);
  GraphResultClass r;
  f.AddRoofData(r, 60.0f);
  EXPECT_NEAR(r.RoofHeavy, sum, 1e-6);

  // An unknown class in the first row counts with 0.
  FasadeData& g = AddRecord(1);
  // The carried value starts at 0 for each calculation; the 0.0075 that ended the sums for the
  // record above does not leak in. The 30 still count in the divisor, which gives 0.5 / 40 =
  // 0.0125.
  AddRow(g, 3, 2, 30.0f);
  AddRow(g, 1, 2, 10.0f);
  EXPECT_NEAR(g.AverageHeavyness(40.0f), 0.05 * 10 / 40, 1e-7);
}

// ---- Air leakage ---------------------------------------------------------------------------------

TEST_F(FacadeDataTest, LeakageIsWeightedOverTheWallConstructions) {
  // LeakageRef counts from 0 while the document's leakage records count from 1, so reference 0
  // means record 1, and -1 means none.
  QN7ArchFile& d = doc();
  d.SetLeakageNr(1);
  d.Leakage(1).Data1 = 0.3f;
  d.Leakage(1).Data2 = 0.5f;
  AddConstruct(0.2f, 1).LeakageRef = -1;  // no record: 0.1
  AddConstruct(0.2f, 1).LeakageRef = 0;   // record 1
  AddWindow(1.2f, 0.8f, 0.5f);            // windows do not count
  FasadeData& f = AddRecord(1);
  AddRow(f, 1, 2, 20.0f);
  AddRow(f, 2, 2, 30.0f);
  AddRow(f, 3, 2, 10.0f);
  // The divisor is the area of the wall rows, 20 + 30 = 50, not the 60 passed in, since the window
  // row is left out of both sums. The results are 11 / 50 = 0.22 and 17 / 50 = 0.34.
  EXPECT_NEAR(f.AverageLeakage(60.0f, 0), (0.1 * 20 + 0.3 * 30) / 50, 1e-6);
  EXPECT_NEAR(f.AverageLeakage(60.0f, 1), (0.1 * 20 + 0.5 * 30) / 50, 1e-6);
  // No area: the first leakage record itself.
  EXPECT_FLOAT_EQ(f.AverageLeakage(0.0f, 0), 0.3f);
  EXPECT_FLOAT_EQ(f.AverageLeakage(0.0f, 1), 0.5f);
  // The second argument selects the value: 0 for Data1 and 1 for Data2. Another index gives 0.
  EXPECT_FLOAT_EQ(f.AverageLeakage(0.0f, 2), 0.0f);

  // A surface with area but no wall rows has no divisor. It returns 0, not the 0.1 for a missing
  // record nor the first leakage record.
  FasadeData& windows = AddRecord(1);
  AddRow(windows, 3, 0, 0.0f);
  EXPECT_FLOAT_EQ(windows.AverageLeakage(60.0f, 0), 0.0f);
}

// ---- Glazing -------------------------------------------------------------------------------------

TEST_F(FacadeDataTest, GlazingSumsAreWeightedByGlazedArea) {
  AddConstruct(0.2f, 1);
  ConstructData& w = AddWindow(1.1f, 0.8f, 0.5f);
  w.Shades = 1;
  w.InternalShades = 2;
  w.solarParTemp1 = 12.0f;
  FasadeData& f = AddRecord(1);
  AddRow(f, 1, 0, 0.0f);
  AddRow(f, 2, 2, 6.0f);

  // GlasArea returns the glazed area, 6 × 0.8 = 4.8, and as a side effect fills the G_ fields of
  // the record. With a single window row the weighted means equal that window's own values.
  EXPECT_NEAR(f.GlasArea(50.0f), 4.8f, 1e-5);
  EXPECT_FLOAT_EQ(f.G_SolarFactor, 1.0f);
  EXPECT_FLOAT_EQ(f.G_GlasPart, 0.8f);
  EXPECT_FLOAT_EQ(f.G_WUval, 1.1f);
  EXPECT_FLOAT_EQ(f.GW_Area, 6.0f);
  EXPECT_FLOAT_EQ(f.G_Shades, 1.0f);
  EXPECT_FLOAT_EQ(f.G_IndCur, 2.0f);
  EXPECT_FLOAT_EQ(f.G_ShadesProp(4), 12.0f);
  EXPECT_FLOAT_EQ(f.G_ShadesProp(2), 0.0f);  // solarParDir2 of a new construction

  // The effective area also applies the solar factor: 4.8 × 0.5 = 2.4. Both calls write
  // G_SolarFactor, 1 from GlasArea and 0.5 from this one, so its meaning depends on which call
  // came last.
  EXPECT_NEAR(f.GlasAreaEffective(50.0f), 2.4f, 1e-5);
  EXPECT_FLOAT_EQ(f.G_SolarFactor, 0.5f);
}

TEST_F(FacadeDataTest, SurfaceWithoutGlazingGetsTheGlazingDefaults) {
  AddConstruct(0.2f, 1).Shades = 3;
  FasadeData& f = AddRecord(1);
  AddRow(f, 1, 0, 0.0f);
  EXPECT_FLOAT_EQ(f.GlasArea(50.0f), 0.0f);
  // With no window rows the fields are overwritten with fixed defaults instead of being divided by
  // a zero glazed area.
  EXPECT_FLOAT_EQ(f.G_SolarFactor, 0.671f);
  EXPECT_FLOAT_EQ(f.G_GlasPart, 1.0f);
  EXPECT_FLOAT_EQ(f.G_WUval, 1.0f);
  const float defaults[6] = {1, 1, 0, 1, 10, 25};
  for (Integer k = 0; k <= 5; ++k) EXPECT_FLOAT_EQ(f.G_ShadesProp(k), defaults[k]) << k;

  // A zero area leaves the glazing values as they were.
  f.G_SolarFactor = 9.0f;
  EXPECT_FLOAT_EQ(f.GlasArea(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(f.G_SolarFactor, 9.0f);
}

// ---- Roof and base sums ----------------------------------------------------------------------------

TEST_F(FacadeDataTest, RoofSurfacesAddTheirSumsForTheWholeRoof) {
  AddConstruct(0.15f, 0, 2);  // 1 opaque roof, heavy
  ConstructData& w = AddWindow(1.2f, 0.7f, 0.5f);
  w.Shades = 1;
  w.InternalShades = 1;
  w.solarParTemp1 = 12.0f;
  FasadeData& roof = AddRecord(0);
  AddRow(roof, 1, 0, 0.0f);
  AddRow(roof, 2, 2, 5.0f);

  GraphResultClass r;
  // Clear puts the default shading values into the table, 10 at entry (0, 4). ZeroRoof has to
  // follow so that the roof sums start from zero; otherwise the 60 expected below would come out
  // as 70.
  r.Clear();
  r.ZeroRoof();
  roof.AddRoofData(r, 100.0f);
  EXPECT_FLOAT_EQ(r.RoofArea, 100.0f);
  // The opaque part is 100 - 5 = 95 and the window part 5. Each field holds its value times its
  // own part, for example 12 × 5 = 60 for the shading entry.
  EXPECT_NEAR(r.RoofHeavy, 0.0075 * 95, 1e-5);
  EXPECT_NEAR(r.RoofUVal, 0.15 * 95, 1e-5);
  EXPECT_FLOAT_EQ(r.RoofWindowArea, 5.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowProp, 3.5f);
  EXPECT_FLOAT_EQ(r.RoofWindowUval, 6.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowSolarfactor, 2.5f);
  EXPECT_FLOAT_EQ(r.RoofWindowShade, 5.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowIndCur, 5.0f);
  EXPECT_FLOAT_EQ(r.WindowOutshadeP(0, 4), 60.0f);

  roof.AddRoofData(r, 50.0f);
  roof.AddRoofData(r, 0.0f);  // nothing
  // CalcAverageMe leaves all values alone when there is next to no wall area, so the roof averages
  // need some wall here.
  r.WallArea = 10.0f;
  r.CalcAverageMe();
  // Averaged over the opaque roof, and the shading over the roof windows alone.
  EXPECT_NEAR(r.RoofUVal, 0.15f, 1e-6);
  EXPECT_NEAR(r.RoofHeavy, 0.0075f, 1e-7);
  EXPECT_FLOAT_EQ(r.RoofWindowArea, 10.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowProp, 70.0f);
  EXPECT_FLOAT_EQ(r.RoofWindowUval, 1.2f);
  EXPECT_FLOAT_EQ(r.WindowOutshadeP(0, 4), 12.0f);
}

// Base values are stored as sums too, temperature included: 8 × 80 = 640, which averaging later
// divides by the base area. The second call with area 0 must leave them unchanged.
TEST_F(FacadeDataTest, BaseSurfaceAddsAreaUValueHeavinessAndTemperature) {
  AddConstruct(0.25f, 2, 0);
  FasadeData& base = AddRecord(2);
  base.Temp = 8.0f;
  AddRow(base, 1, 0, 0.0f);
  GraphResultClass r;
  r.ZeroBase();
  base.AddBaseData(r, 80.0f);
  base.AddBaseData(r, 0.0f);
  EXPECT_FLOAT_EQ(r.BaseArea, 80.0f);
  EXPECT_FLOAT_EQ(r.BaseUval, 20.0f);
  EXPECT_FLOAT_EQ(r.BaseHeavy, 4.0f);
  EXPECT_FLOAT_EQ(r.BaseTemp, 640.0f);
}

// ---- List operations ---------------------------------------------------------------------------------

class FacadeDataListTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    // One general text is followed by the names of kinds 0, 1 and 2 in order. New records build
    // their names from these, so the tests do not depend on a loaded language.
    Language& texts = popt().Language();
    texts.SetStrings(3529, "Fasaddata");
    texts.SetStrings(3530, "Tak");
    texts.SetStrings(3531, "Vägg");
    texts.SetStrings(3532, "Bottenplatta");
  }
};

TEST_F(FacadeDataListTest, AddCopiesTheListOfTheLastRecordOfTheSameKind) {
  AddRecord(0);
  FasadeData& wall = AddRecord(1);
  AddRow(wall, 3, 0, 0.0f);
  AddRow(wall, 4, 1, 0.2f);
  wall.FormFactor = 1.5f;

  // Add is called on a temporary, but it works on the document: the new record goes to the end and
  // gets that position as its number. Its rows come from record 2, the last one of kind 1.
  FasadeData().Add(1);
  QN7ArchFile& d = doc();
  ASSERT_EQ(d.FasadeDataNr(), 3);
  FasadeData& added = d.FasadeData(3);
  EXPECT_EQ(added.Name, "Vägg 3");
  EXPECT_EQ(added.MyNr, 3);
  EXPECT_EQ(added.MenuType, 1);
  EXPECT_EQ(added.ConstructNr, 2);
  EXPECT_EQ(added.ConstructRef(2), 4);
  EXPECT_EQ(added.ConstructMeasureType(2), 1);
  EXPECT_FLOAT_EQ(added.ConstructPart(2), 0.2f);
  EXPECT_FLOAT_EQ(added.FormFactor, 1.0f);  // form is not copied

  // Without an argument the name uses the general text, while the stored kind is 0.
  FasadeData().Add();
  EXPECT_EQ(d.FasadeData(4).Name, "Fasaddata 4");
  EXPECT_EQ(d.FasadeData(4).MenuType, 0);
  EXPECT_EQ(d.FasadeData(4).ConstructNr, 1);

  // A kind without a text of its own is still accepted. Its number goes into the name in brackets
  // and is stored unchanged.
  FasadeData().Add(7);
  EXPECT_EQ(d.FasadeData(5).Name, "Fasaddata(7) 5");
  EXPECT_EQ(d.FasadeData(5).MenuType, 7);
  FasadeData().Add(2);
  EXPECT_EQ(d.FasadeData(6).Name, "Bottenplatta 6");
}

TEST_F(FacadeDataListTest, DelMovesTheLaterRecordsDownAndKeepsTheLastOne) {
  AddRecord(0);
  FasadeData().Del(1);
  EXPECT_EQ(doc().FasadeDataNr(), 1);  // the last record is never removed

  AddRecord(1);
  AddRecord(2);
  QN7ArchFile& d = doc();
  // Holding the pointer shows that deletion moves the object itself into slot 2 and does not copy
  // its contents. MyNr is left at 3, so after a deletion it no longer tells the position.
  const auto third = d.FasadeDataAt(3);
  FasadeData().Del(2);
  EXPECT_EQ(d.FasadeDataNr(), 2);
  EXPECT_EQ(d.FasadeDataAt(2), third);
  EXPECT_EQ(third->MyNr, 3);
  EXPECT_FALSE(d.FasadeDataAt(3));
  // The emptied slot has to get a new object. Reusing the old pointer would make slots 2 and 3
  // share one record.
  FasadeData().Add(0);
  EXPECT_NE(d.FasadeDataAt(3), third);

  // The two sides of the range differ: 0 raises a subscript error, while a number above the count
  // is ignored. Neither changes the list.
  EXPECT_RUNTIME_ERROR(FasadeData().Del(0), 9);
  EXPECT_EQ(d.FasadeDataNr(), 3);
  FasadeData().Del(4);  // above the count: nothing
  EXPECT_EQ(d.FasadeDataNr(), 3);
}

TEST_F(FacadeDataListTest, DelKeepsTheBodiesOnTheRecordsTheyReferTo) {
  // Faces 0 (roof) and 5 (base) hold the record number, sides 1..4 another side (1..4) or the
  // record + 4; 0 and -1 refer to no record.
  struct Case {
    const char* what;
    int records;
    Integer deleted;
    std::array<Integer, 6> before, after;
  };
  // A side value of 5 or more is a record only after 4 is subtracted. In the third case record 2
  // goes: side value 5 is record 1 and stays, 6 is record 2 and becomes -1, and 7 is record 3 and
  // becomes 6. Values 1 to 4 on a side must stay even when they equal the deleted number, as in
  // the fifth case.
  const Case cases[] = {
      // Three records, the second deleted: 1, 2, 3 become 1, none, 2.
      {"middle of three, roof and base", 3, 2, {1, 1, 2, 3, 4, 3}, {1, 1, 2, 3, 4, 2}},
      {"middle of three, roof on it", 3, 2, {2, 1, 2, 3, 4, 1}, {-1, 1, 2, 3, 4, 1}},
      {"middle of three, sides", 3, 2, {1, 5, 6, 7, 1, 1}, {1, 5, -1, 6, 1, 1}},
      // The last record removed: its faces refer to none, not to the new last record.
      {"last of three", 3, 3, {3, 7, 6, 5, 2, 3}, {-1, -1, 6, 5, 2, -1}},
      {"first of five", 5, 1, {1, 9, 8, 1, 2, 5}, {-1, 8, 7, 1, 2, 4}},
      {"no face on it", 5, 3, {1, 9, 8, 1, 2, 2}, {1, 8, 7, 1, 2, 2}},
      {"faces already on none stay there", 3, 1, {-1, 0, -1, 4, 1, 0}, {-1, 0, -1, 4, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list has to be emptied through the internal count, since Del keeps the last record.
    // Without this the records of the earlier cases would shift the numbers.
    doc().FasadeDataNrInternt(0);
    for (int i = 0; i < c.records; ++i) AddRecord(1);
    QN7ArchFile& d = doc();
    // The second body gets the same references, so renumbering that stopped after the first body
    // would fail.
    d.CubeNr = 2;
    CubeClass& body = d.Cube(1);
    CubeClass& other = d.Cube(2);
    for (Long f = 0; f <= 5; ++f) {
      body.FasadDataRef(f, c.before[static_cast<std::size_t>(f)]);
      other.FasadDataRef(f, c.before[static_cast<std::size_t>(f)]);
    }
    FasadeData().Del(c.deleted);
    ASSERT_EQ(d.FasadeDataNr(), c.records - 1);
    for (Long f = 0; f <= 5; ++f) {
      EXPECT_EQ(body.FasadDataRef(f), c.after[static_cast<std::size_t>(f)]) << "face " << f;
      EXPECT_EQ(other.FasadDataRef(f), c.after[static_cast<std::size_t>(f)]) << "second body, face " << f;
    }
  }
}

TEST_F(FacadeDataListTest, AFaceKeepsTheRecordObjectItReferredTo) {
  for (int i = 0; i < 5; ++i) AddRecord(1);
  QN7ArchFile& d = doc();
  d.CubeNr = 1;
  CubeClass& body = d.Cube(1);
  const Integer refs[6] = {1, 9, 8, 1, 2, 2};  // side 1 record 5, side 2 record 4
  for (Long f = 0; f <= 5; ++f) body.FasadDataRef(f, refs[f]);
  // Taken before the deletion and compared by address afterwards. Comparing contents would prove
  // little, since the five records are created alike.
  FasadeData* fifth = &d.FasadeData(5);
  FasadeData().Del(3);
  // Side 1 now names record 4, the same object; side 3 still names side 1.
  EXPECT_EQ(body.FasadDataRef(1), 8);
  EXPECT_EQ(&d.FasadeData(body.FasadDataRef(1) - 4), fifth);
  EXPECT_EQ(body.FasadDataRef(3), 1);
}

TEST_F(FacadeDataTest, RemovedConstructionsAreRenumberedInTheList) {
  FasadeData f;
  f.ConstructNr = 4;
  const Integer refs[4] = {1, 3, 5, 3};
  for (Integer i = 1; i <= 4; ++i) f.ConstructRef(i) = refs[i - 1];
  // References equal to the removed number become -1, in every row that has them, larger ones drop
  // by one and smaller ones stay: 1, 3, 5, 3 becomes 1, -1, 4, -1.
  f.RenumberConstructRefs(3);
  EXPECT_EQ(f.ConstructRef(1), 1);
  EXPECT_EQ(f.ConstructRef(2), -1);
  EXPECT_EQ(f.ConstructRef(3), 4);
  EXPECT_EQ(f.ConstructRef(4), -1);
}

TEST_F(FacadeDataTest, ARowWithoutConstructionCountsWithNoValues) {
  AddConstruct(0.2f, 1);
  AddConstruct(3.0f, 1);
  FasadeData& f = AddRecord(1);
  AddRow(f, 1, 1, 0.5f);
  AddRow(f, 2, 0, 0.0f);
  // The row keeps its remainder of 50 but adds 0 to the sums, while the divisor stays 100. For
  // heaviness this differs from an unknown class: the row does not take over the 0.02 of the row
  // before it.
  ConstructData().Del(2);  // the document renumbers the records' references
  EXPECT_EQ(f.ConstructRef(2), -1);
  EXPECT_NEAR(f.AverageUValue(100.0f), 0.2 * 50 / 100, 1e-6);
  EXPECT_NEAR(f.AverageHeavyness(100.0f), 0.02 * 50 / 100, 1e-7);
}

// A new record covers its whole surface with construction 1: one row of type 1 with share 1. Its
// shading values start at 1, unlike the 25 that GlasArea sets at index 5 when there is no glazing.
TEST(FacadeDataValues, NewRecordAndUA) {
  FasadeData f;
  EXPECT_EQ(f.Name, "Ny konstruktion");
  EXPECT_EQ(f.MyNr, -99);
  EXPECT_EQ(f.ConstructNr, 1);
  EXPECT_EQ(f.ConstructRef(1), 1);
  EXPECT_EQ(f.ConstructMeasureType(1), 1);
  EXPECT_FLOAT_EQ(f.ConstructPart(1), 1.0f);
  EXPECT_EQ(f.ConstructRef(2), 0);
  EXPECT_FLOAT_EQ(f.G_ShadesProp(5), 1.0f);
}

TEST(FacadeDataValues, SetDataAndFormIsSameAsMe) {
  FasadeData f;
  std::string name = "Gavel";
  Integer n = 2, formType = 1, tempType = 2, zone = 3, menuType = 1;
  Single formFactor = 1.15f, temp = 5.0f;
  BoundedArray<Integer> refs(1, 2), types(1, 2);
  BoundedArray<Single> parts(1, 2);
  refs(1) = 3, refs(2) = 4, types(1) = 0, types(2) = 1, parts(1) = 0, parts(2) = 0.25f;
  // The first argument gives the direction: 1 copies the arguments into the record, 0 copies the
  // record into the arguments. The arguments are therefore variables, and the arrays are bounded
  // from 1 like the rows.
  f.SetData(1, name, n, refs, types, parts, formType, formFactor, tempType, zone, temp, menuType);
  EXPECT_TRUE(f.FormIsSameAsMe("Gavel", 2, refs, types, parts, 1, 1.15f, 2, 3, 5.0f, 1));
  // The name is compared with regard to case, and a change in a single row is enough to make the
  // form differ.
  EXPECT_FALSE(f.FormIsSameAsMe("gavel", 2, refs, types, parts, 1, 1.15f, 2, 3, 5.0f, 1));
  parts(2) = 0.3f;
  EXPECT_FALSE(f.FormIsSameAsMe("Gavel", 2, refs, types, parts, 1, 1.15f, 2, 3, 5.0f, 1));

  std::string outName;
  Integer outN = 0, outForm = 0, outTemp = 0, outZone = 0, outMenu = 0;
  Single outFactor = 0, outT = 0;
  BoundedArray<Integer> outRefs(1, 2), outTypes(1, 2);
  BoundedArray<Single> outParts(1, 2);
  f.SetData(0, outName, outN, outRefs, outTypes, outParts, outForm, outFactor, outTemp, outZone, outT, outMenu);
  EXPECT_EQ(outName, "Gavel");
  EXPECT_EQ(outN, 2);
  EXPECT_EQ(outRefs(2), 4);
  EXPECT_FLOAT_EQ(outParts(2), 0.25f);
  EXPECT_FLOAT_EQ(outFactor, 1.15f);
  EXPECT_EQ(outZone, 3);
}

// ---- Stored record -------------------------------------------------------------------------------

class FacadeDataFileTest : public ResultsTest {
 protected:
  // The head that comes before the items: the record number as text, the record's tag and a 16-bit
  // marker.
  static PlanBytes RecordBytes(const std::string& number, Integer marker) {
    PlanBytes b;
    b.Text(number).Text("FasadeData").I16(marker);
    return b;
  }

  std::string Written(FasadeData& f, const char* direction = "save") {
    const auto path = PathOf("out.bin");
    const int fn = OpenBinary(path);
    f.FileWork(fn, direction);
    Close(fn);
    return ReadFile(path);
  }

  void ReadInto(FasadeData& f, const std::string& bytes) {
    const auto path = PathOf("in.bin");
    WriteFile(path, bytes);
    const int fn = OpenBinary(path);
    // The file is closed before the error goes on to the test. Otherwise the file number would
    // stay open, and tests that read several damaged records use the same path again.
    try {
      f.FileWork(fn, "load");
    } catch (...) {
      Close(fn);
      throw;
    }
    Close(fn);
  }
};

TEST_F(FacadeDataFileTest, WritesTheRecordInItsLayout) {
  FasadeData f;
  f.MyNr = 4;
  f.Name = "Yttervägg";
  f.MenuType = 1;
  f.ConstructNr = 2;
  f.ConstructRef(2) = 5;
  f.ConstructMeasureType(2) = 3;
  f.ConstructPart(2) = 4.0f;
  f.FormType = 2;
  f.FormFactor = 1.25f;
  f.TempType = 3;
  f.TempFromZone = 2;
  f.Temp = -5.5f;

  PlanBytes expected = RecordBytes("4", 778);
  expected.Text("Name").Text("Yttervägg").Text("MenuType").I16(1);
  // The list is stored as its first and last row number, then reference, measure type and amount
  // for each row. Row 1 still has the values of a new record.
  expected.Text("Multi-Steps,Construct").I16(1).I16(2).I16(1).I16(1).F32(1.0f).I16(5).I16(3).F32(4.0f);
  expected.Text("FormType").I16(2).Text("FormFactor").F32(1.25f).Text("TempType").I16(3);
  expected.Text("TempFromZone").I16(2).Text("Temp").F32(-5.5f).Text("FDEnd");
  EXPECT_EQ(Written(f, "Save"), expected.str());

  FasadeData back;
  // Reads the hand-made bytes, not the written file, so a mistake made alike in writing and
  // reading would still show.
  ReadInto(back, expected.str());
  EXPECT_EQ(back.MyNr, 4);
  EXPECT_EQ(back.Name, "Yttervägg");
  EXPECT_EQ(back.ConstructNr, 2);
  EXPECT_EQ(back.ConstructRef(2), 5);
  EXPECT_EQ(back.ConstructMeasureType(2), 3);
  EXPECT_FLOAT_EQ(back.ConstructPart(2), 4.0f);
  EXPECT_EQ(back.FormType, 2);
  EXPECT_FLOAT_EQ(back.FormFactor, 1.25f);
  EXPECT_EQ(back.TempType, 3);
  EXPECT_EQ(back.TempFromZone, 2);
  EXPECT_FLOAT_EQ(back.Temp, -5.5f);
}

// 255 is the highest row a record can hold. The amounts are multiples of 1/8, which a float stores
// exactly, and the references and types repeat at different intervals, so shifted or swapped rows
// are noticed.
TEST_F(FacadeDataFileTest, AFullListOf255RowsRoundTrips) {
  FasadeData f;
  f.ConstructNr = 255;
  for (Integer i = 1; i <= 255; ++i) {
    f.ConstructRef(i) = static_cast<Integer>(i % 17);
    f.ConstructMeasureType(i) = static_cast<Integer>(i % 4);
    f.ConstructPart(i) = static_cast<Single>(i) / 8.0f;
  }
  FasadeData back;
  ReadInto(back, Written(f));
  ASSERT_EQ(back.ConstructNr, 255);
  for (Integer i = 1; i <= 255; ++i) {
    EXPECT_EQ(back.ConstructRef(i), f.ConstructRef(i));
    EXPECT_EQ(back.ConstructMeasureType(i), f.ConstructMeasureType(i));
    EXPECT_FLOAT_EQ(back.ConstructPart(i), f.ConstructPart(i));
  }
}

TEST_F(FacadeDataFileTest, ItemsComeInAnyOrderAndMissingOnesKeepTheirValues) {
  PlanBytes b = RecordBytes("7", 778);
  b.Text("Temp").F32(12.0f).Text("Name").Text("Tak norr").Text("FDEnd");
  FasadeData f;
  // Set before loading and absent from the bytes. Loading must not reset it to the 1.0 of a new
  // record.
  f.FormFactor = 1.4f;
  ReadInto(f, b.str());
  EXPECT_EQ(f.MyNr, 7);
  EXPECT_EQ(f.Name, "Tak norr");
  EXPECT_FLOAT_EQ(f.Temp, 12.0f);
  EXPECT_FLOAT_EQ(f.FormFactor, 1.4f);
}

// A tag the record does not know is damage: the read raises, so that the file it stands in is
// refused, and the record keeps what it held, the item read before the tag included.
TEST_F(FacadeDataFileTest, AnUnknownTagRaisesAndLeavesTheRecordAsItWas) {
  PlanBytes b = RecordBytes("1", 778);
  b.Text("FormType").I16(3).Text("Colour").Text("TempType").I16(2).Text("FDEnd");
  FasadeData f;
  f.FormType = 1;
  std::string said = "nothing raised";
  int error = 0;
  try {
    ReadInto(f, b.str());
  } catch (const RuntimeError& e) {
    said = e.Description();
    error = e.Number();
  }
  EXPECT_EQ(error, 380);
  EXPECT_EQ(said, "unknown indata typeColour");
  EXPECT_EQ(f.FormType, 1);
  // The error is only raised and not also shown to the user, so telling the user is left to the
  // caller.
  EXPECT_EQ(CountPrompts("unknown indata type"), 0);
}

// With a negative marker one item is read and the rest is ignored, so FormType keeps the 0 of a
// new record.
TEST_F(FacadeDataFileTest, NegativeMarkerStopsAfterTheFirstItem) {
  PlanBytes b = RecordBytes("1", -1);
  b.Text("TempType").I16(2).Text("FormType").I16(3).Text("FDEnd");
  FasadeData f;
  ReadInto(f, b.str());
  EXPECT_EQ(f.TempType, 2);
  EXPECT_EQ(f.FormType, 0);
}

// The end of the file between two items is accepted in place of the end tag. An end inside a value
// is an error, as the damaged record below shows.
TEST_F(FacadeDataFileTest, RecordEndingWithTheFileKeepsWhatItRead) {
  PlanBytes b = RecordBytes("2", 778);
  b.Text("FormType").I16(3);
  FasadeData f;
  ReadInto(f, b.str());
  EXPECT_EQ(f.MyNr, 2);
  EXPECT_EQ(f.FormType, 3);
}

TEST_F(FacadeDataFileTest, DamagedRecordLeavesTheRecordAsItWas) {
  FasadeData f;
  f.Name = "Kvar";
  // A stored last row of 256.
  PlanBytes rows = RecordBytes("3", 778);
  // Row 256 is one past the limit. The name before it has already been read, so the old name shows
  // that nothing is taken over until the whole record has been read.
  rows.Text("Name").Text("Ny").Text("Multi-Steps,Construct").I16(1).I16(256);
  EXPECT_RUNTIME_ERROR(ReadInto(f, rows.str()), 9);
  EXPECT_EQ(f.Name, "Kvar");
  EXPECT_EQ(f.MyNr, -99);

  // A value cut off by the end of the file.
  PlanBytes cut = RecordBytes("3", 778);
  cut.Text("Name").Text("Ny").Text("Temp");
  // Temp needs four bytes and only two follow, so the read runs past the end of the file.
  std::string bytes = cut.str() + std::string("\x01\x02", 2);
  EXPECT_RUNTIME_ERROR(ReadInto(f, bytes), 62);
  EXPECT_EQ(f.Name, "Kvar");

  // A number text that is no number.
  EXPECT_RUNTIME_ERROR(ReadInto(f, RecordBytes("x", 778).str()), 13);
  EXPECT_EQ(f.MyNr, -99);
}

}  // namespace
}  // namespace qn7::test
