// Outline polygons: their whole-number tables, the edges they write and the wall sums.
#include <gtest/gtest.h>

#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/line_class.h"
#include "model/geometry/polynomclass.h"
#include "plan_test_support.h"

namespace qn7 {
namespace {

using test::PlanTest;

class OutlinePolygonTest : public PlanTest {
 protected:
  // A side of body 1 with one line between two new points; FasadDataPointer `which`.
  Integer Wall(Single x1, Single y1, Single x2, Single y2, Integer which) {
    // Entry 0 serves only as the object to call Add on. Add returns the number of the new side,
    // and that side's first entry holds the plan-wide number of its line, which is what an
    // outline's Streck table stores.
    const Integer side = plan().Fasade(0).Add(1, AddPoint(x1, y1), AddPoint(x2, y2));
    plan().Fasade(side).FasadDataPointer = which;
    return plan().Fasade(side).Streck(1);
  }
  // The starting values cannot be real sums, so a test can tell a result written as 0 from one
  // never written. The circle test relies on this: there area stays -1 while sf becomes 0.
  struct Sums {
    Single u = -1, uf = -7, sf = -1, glas = -1, shades = -1, wu = -1, area = -1, heavy = -1, l1 = -1, l2 = -1;
  };
  // The results come back through ten arguments of one type, so two swapped in the call would
  // still compile; keep the order u, uf, sf, glas, shades, wu, area, heavy, l1, l2. The call is
  // expected to return true even when a circle of references ends it early.
  static Sums Surround(const Polynomclass& p, Integer level) {
    Sums s;
    EXPECT_TRUE(p.CalcSurrounding(level, s.u, s.uf, s.sf, s.glas, s.shades, s.wu, s.area, s.heavy, s.l1, s.l2));
    return s;
  }
};

TEST_F(OutlinePolygonTest, TablesHoldWholeNumbersHalvesToEven) {
  Polynomclass p;
  // Rounding halves up would pass 3.5 and 11.5 but give 3 for 2.5 and 11 for 10.5, so each pair of
  // halves is needed to pin the rule.
  p.PunktNr(3.5f);
  p.StreckNr(2.5f);
  p.Punkt(-1, 7.4f);
  p.Punkt(998, 10.5f);
  p.Streck(1, 11.5f);
  EXPECT_EQ(p.PunktNr(), 4.0f);
  EXPECT_EQ(p.StreckNr(), 2.0f);
  EXPECT_EQ(p.Punkt(-1), 7.0f);
  EXPECT_EQ(p.Punkt(998), 10.0f);
  EXPECT_EQ(p.Streck(1), 12.0f);
  // For points -1 is still a valid index and -2 is the first one refused. Error 9 is the runtime's
  // "subscript out of range".
  EXPECT_RUNTIME_ERROR(p.Punkt(-2), 9);
  EXPECT_RUNTIME_ERROR(p.Streck(999, 1), 9);
}

TEST_F(OutlinePolygonTest, DrawWritesTheClosedOutlineAndWidensTheExtremes) {
  Polynomclass& p = plan().Polynom(1);
  const Single pts[4][2] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
  for (int k = 0; k < 4; ++k) p.Punkt(k + 1, AddPoint(pts[k][0], pts[k][1]));
  p.PunktNr(4);
  BoundedArray<Single>& edges = plan().PStreckXToWrite();
  // Row (0, 0, 1..4) carries the extremes as min x, min y, max x, max y. Starting them the wrong
  // way round, with huge minima and hugely negative maxima, makes the first point drawn replace
  // all four.
  edges(0, 0, 1) = 1e6f;
  edges(0, 0, 2) = 1e6f;
  edges(0, 0, 3) = -1e6f;
  edges(0, 0, 4) = -1e6f;
  // Draw takes the first edge number to write and returns the last one written. Each edge is
  // stored as x1, y1, x2, y2, and the fourth runs from (0, 5) back to the start (0, 0).
  EXPECT_EQ(p.Draw(nullptr, 2, 1, edges), 4);
  const Single expected[4][4] = {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 5, 0, 0}};
  for (int i = 1; i <= 4; ++i)
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(edges(2, i, k), expected[i - 1][k - 1]) << i << "," << k;
  EXPECT_EQ(edges(2, 5, 1), 0.0f) << "nothing behind the closing edge";
  EXPECT_EQ(edges(0, 0, 1), 0.0f);
  EXPECT_EQ(edges(0, 0, 2), 0.0f);
  EXPECT_EQ(edges(0, 0, 3), 10.0f);
  EXPECT_EQ(edges(0, 0, 4), 5.0f);
  // A second outline from edge 5 on only widens what it exceeds.
  Polynomclass& q = plan().Polynom(2);
  q.Punkt(1, AddPoint(20, 1));
  q.Punkt(2, AddPoint(22, 3));
  q.Punkt(3, AddPoint(20, 3));
  q.PunktNr(3);
  // Three points from edge 5 on fill edges 5, 6 and 7. Edge 7 closes from (20, 3) to (20, 1), and
  // of the extremes only max x grows, from 10 to 22; min y stays 0 because 1 is not below it.
  EXPECT_EQ(q.Draw(nullptr, 2, 5, edges), 7);
  EXPECT_EQ(edges(2, 7, 3), 20.0f);
  EXPECT_EQ(edges(2, 7, 4), 1.0f);
  EXPECT_EQ(edges(0, 0, 2), 0.0f);
  EXPECT_EQ(edges(0, 0, 3), 22.0f);
}

TEST_F(OutlinePolygonTest, WallSumsOverTheOutlinesLines) {
  doc().CubeNr = 1;
  CubeClass& body = doc().Cube(1);
  // A side's reference from 1 to 4 names another side, and one from 5 up names facade-data record
  // value - 4. So 5 is record 1, and side 2 with reference 1 goes on to side 1 and ends at the
  // same record.
  body.FasadDataRef(1, 5);  // side 1: facade-data record 1
  body.FasadDataRef(2, 1);  // side 2: as side 1
  ConstructData& wall = doc().Construct(1);
  wall.Uval = 0.2f;
  wall.MenuType = 1;
  wall.heavyness = 1;
  // The reference counts from 0, so 0 means leakage record 1, filled in below.
  wall.LeakageRef = 0;
  doc().Leakage(1).Data1 = 0.5f;
  doc().Leakage(1).Data2 = 0.8f;
  FasadeData& record = doc().FasadeData(1);
  record.ConstructRef(1) = 1;
  record.ConstructMeasureType(1) = 1;
  record.ConstructPart(1) = 1;
  // Level 1 reaches from Heigth(0) to Heigth(1), 5 - 2 = 3 m. The lines of 10 m and 5 m then give
  // 15 x 3 = 45 m2; taking Heigth(1) alone as the wall height would give 75.
  plan().Heigth(0) = 2;
  plan().Heigth(1) = 5;
  Polynomclass& p = plan().Polynom(1);
  p.Streck(1, Wall(0, 0, 10, 0, 1));
  p.Streck(2, Wall(10, 0, 10, 5, 2));
  p.StreckNr(2);
  const Sums s = Surround(p, 1);
  EXPECT_FLOAT_EQ(s.area, 45.0f);
  EXPECT_FLOAT_EQ(s.u, 9.0f) << "0.2 x 45: a sum, not a mean";
  // Heaviness class 1 counts 0.02 per m2, and 0.02 x 45 = 0.9. The leakage figures are sums over
  // the area as well: 0.5 x 45 = 22.5 and 0.8 x 45 = 36.
  EXPECT_FLOAT_EQ(s.heavy, 0.9f);
  EXPECT_FLOAT_EQ(s.l1, 22.5f);
  EXPECT_FLOAT_EQ(s.l2, 36.0f);
  EXPECT_EQ(s.sf, 0.0f);
  EXPECT_EQ(s.glas, 0.0f);
  EXPECT_EQ(s.shades, 0.0f);
  EXPECT_EQ(s.wu, 0.0f);
  EXPECT_EQ(s.uf, -7.0f) << "not touched";
}

TEST_F(OutlinePolygonTest, GlazingValuesAreAveragedOverGlassArea) {
  doc().CubeNr = 1;
  CubeClass& body = doc().Cube(1);
  body.FasadDataRef(1, 5);  // record 1
  body.FasadDataRef(2, 6);  // record 2
  ConstructData& wall = doc().Construct(1);
  wall.MenuType = 1;
  wall.LeakageRef = -1;
  for (int n : {2, 3}) {
    ConstructData& window = doc().Construct(n);
    window.MenuType = 3;
    window.GlasPart = n == 2 ? 80.0f : 60.0f;
    window.SolarFactor = n == 2 ? 0.5f : 0.7f;
    window.Uval = n == 2 ? 1.0f : 1.4f;
    window.Shades = n == 2 ? 1 : 0;
  }
  for (int r : {1, 2}) {
    FasadeData& record = doc().FasadeData(r);
    record.ConstructNr = 2;
    record.ConstructRef(1) = 1;
    record.ConstructMeasureType(1) = 0;
    // Record 1 gets window construction 2 on 20 % of the wall, record 2 gets construction 3 on 40
    // %.
    record.ConstructRef(2) = static_cast<Integer>(r + 1);
    record.ConstructMeasureType(2) = 1;
    record.ConstructPart(2) = r == 1 ? 0.2f : 0.4f;
  }
  plan().Heigth(1) = 3;
  Polynomclass& p = plan().Polynom(1);
  p.Streck(1, Wall(0, 0, 10, 0, 1));
  p.Streck(2, Wall(10, 0, 10, 5, 2));
  p.StreckNr(2);
  const Sums s = Surround(p, 1);
  // The records' own glazing figures for the wall areas, weighted by their glass areas.
  FasadeData& r1 = doc().FasadeData(1);
  // GlasArea is called with the wall area the outline has on this side, 10 x 3 = 30 m2 and below 5
  // x 3 = 15 m2, and the G_ figures are read after it, so they belong to the same area.
  const Single g1 = r1.GlasArea(30);
  const Single sf1 = r1.G_SolarFactor, wu1 = r1.G_WUval, sh1 = r1.G_Shades, gp1 = r1.G_GlasPart;
  FasadeData& r2 = doc().FasadeData(2);
  const Single g2 = r2.GlasArea(15);
  const Single sf2 = r2.G_SolarFactor, wu2 = r2.G_WUval, sh2 = r2.G_Shades, gp2 = r2.G_GlasPart;
  ASSERT_GT(g1, 0.0f);
  ASSERT_GT(g2, 0.0f);
  // With equal window U-values every weighting would give the same mean, and the check on wu would
  // prove nothing.
  ASSERT_NE(wu1, wu2);
  EXPECT_FLOAT_EQ(s.sf, (g1 * sf1 + g2 * sf2) / (g1 + g2));
  EXPECT_FLOAT_EQ(s.wu, (g1 * wu1 + g2 * wu2) / (g1 + g2));
  EXPECT_FLOAT_EQ(s.shades, (g1 * sh1 + g2 * sh2) / (g1 + g2));
  EXPECT_FLOAT_EQ(s.glas, (g1 * gp1 + g2 * gp2) / (g1 + g2));
  EXPECT_FLOAT_EQ(s.area, 45.0f);
}

TEST_F(OutlinePolygonTest, EachSideSumsTheRecordItsReferencesLeadTo) {
  // Record r holds one wall of U-value r / 10, so a side's U-value sum over 10 m x 3 m names it.
  doc().CubeNr = 1;
  for (Integer r = 1; r <= 5; ++r) {
    ConstructData& wall = doc().Construct(r);
    wall.Uval = 0.1f * static_cast<Single>(r);
    wall.MenuType = 1;
    wall.heavyness = 1;
    wall.LeakageRef = 0;
    FasadeData& record = doc().FasadeData(r);
    record.ConstructRef(1) = r;
    record.ConstructMeasureType(1) = 1;
    record.ConstructPart(1) = 1;
  }
  plan().Heigth(1) = 3;
  struct Case {
    const char* what;
    // Entry i goes to FasadDataRef(i). Entries 1 to 4 are the sides; 0 and 5 are the roof and the
    // base, which the wall sums here do not use.
    Integer refs[6];
    Integer side;
    Integer record;  // 0: the reference is out of range
  };
  // A new body's references: sides 1 and 2 name records 3 and 4, sides 3 and 4 sides 1 and 2.
  const Case cases[] = {
      {"a new body's side 1", {1, 7, 8, 1, 2, 2}, 1, 3},
      {"a new body's side 2", {1, 7, 8, 1, 2, 2}, 2, 4},
      {"a new body's side 3, as side 1", {1, 7, 8, 1, 2, 2}, 3, 3},
      {"a new body's side 4, as side 2", {1, 7, 8, 1, 2, 2}, 4, 4},
      {"three steps through sides 2, 3 and 4", {1, 2, 3, 4, 9, 2}, 1, 5},
      {"a side naming a reference below 0", {1, 7, 8, -1, 2, 2}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CubeClass& body = doc().Cube(1);
    for (Long f = 0; f <= 5; ++f) body.FasadDataRef(f, c.refs[f]);
    Polynomclass& p = plan().Polynom(1);
    // Each case adds a new side and line to the plan, but only entry 1 of the outline is used, so
    // the lines of earlier cases do not enter the sum.
    p.Streck(1, Wall(0, 0, 10, 0, c.side));
    p.StreckNr(1);
    // Side 3 holds -1, which is neither a side nor a record, so the lookup raises and there are no
    // sums to compare.
    if (c.record == 0) {
      EXPECT_RUNTIME_ERROR(Surround(p, 1), 9);
      continue;
    }
    const Sums s = Surround(p, 1);
    EXPECT_FLOAT_EQ(s.area, 30.0f);
    // For the three-step case side 1 leads to 2, 3 and 4, whose 9 is record 9 - 4 = 5: 0.5 x 30 =
    // 15 = 3 x 5.
    EXPECT_NEAR(s.u, 3.0f * static_cast<float>(c.record), 1e-4);  // r / 10 x 30 m2
  }
  // A long but finite chain must not be taken for a circle, which would show a message.
  EXPECT_EQ(boxes.Prompts().size(), 0u);
}

TEST_F(OutlinePolygonTest, ACircleOfSideReferencesEndsTheSumsEarly) {
  doc().CubeNr = 1;
  CubeClass& body = doc().Cube(1);
  // Side 1 resolves normally to record 1, while sides 2 and 3 name each other and never reach a
  // record.
  body.FasadDataRef(1, 5);
  body.FasadDataRef(2, 3);
  body.FasadDataRef(3, 2);
  plan().Heigth(1) = 3;
  Polynomclass& p = plan().Polynom(1);
  p.Streck(1, Wall(0, 0, 10, 0, 1));
  p.Streck(2, Wall(10, 0, 10, 5, 2));
  p.StreckNr(2);
  const Sums s = Surround(p, 1);
  EXPECT_EQ(boxes.Prompts().back(), "There is a circel ref in Buildingpart 1");
  // The first line's 30 m2 were sound, yet no partial sum reaches the caller once the second line
  // meets the circle.
  EXPECT_EQ(s.area, -1.0f) << "left as it was";
  EXPECT_EQ(s.u, -1.0f);
  EXPECT_EQ(s.sf, 0.0f) << "the glazing values were cleared first";
}

}  // namespace
}  // namespace qn7
