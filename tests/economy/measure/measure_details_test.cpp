// The facade and window details of a measure on the office: areas per direction, the area check,
// and the facade and window rules against hand calculations (layers in series, shares mixed,
// the leakage tightened once by the treated share of the envelope).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/measure/measure_details.h"
#include "economy/measure/type_building_fixture.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

class FacadeAndWindowDetails : public test::TypeBuildingTest {
 protected:
  void SetUp() override {
    TypeBuildingTest::SetUp();
    Build(1);
  }
  // Shares south 1, east 0.5, west 0, north 1; roof windows 0.5.
  void Shares(TotalAnalysÅtgärdClass& m) {
    m.fasad(1, 1.0f);
    m.fasad(2, 0.5f);
    m.fasad(3, 0.0f);
    m.fasad(4, 1.0f);
    m.ROOF = 0.5f;
  }
};

TEST_F(FacadeAndWindowDetails, AreasByDirection) {
  TotalAnalysÅtgärdClass m;
  Shares(m);
  Bv().Bv_Roof[3] = 10;  // roof windows
  const Total_MeasureDetail_Building b = BuildingDetail(m);
  EXPECT_EQ(b.Mother, &m);
  EXPECT_EQ(b.FasadeType.MeasureMother, &m);
  EXPECT_EQ(b.WindowsType.Mother, &b);
  struct Case {
    Integer i;
    Single measured;         // facade
    Single measuredWindows;  // windows
  };
  // Walls 195, 108, 108, 195 with windows 40.3, 5.04, 5.04, 40.3.
  const Case cases[] = {
      {0, 154.7f + 51.48f + 154.7f, 40.3f + 2.52f + 40.3f + 5},
      {1, 154.7f, 40.3f},
      {2, 51.48f, 2.52f},
      {3, 0, 0},
      {5, -999, 5},
      {6, -999, -999},
      {-1, -999, -999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    EXPECT_FLOAT_EQ(b.FasadeType.Area_Measured(c.i), c.measured);
    EXPECT_FLOAT_EQ(b.WindowsType.Area_Measured(c.i), c.measuredWindows);
  }
}

TEST_F(FacadeAndWindowDetails, TheAreaCheckByType) {
  TotalAnalysÅtgärdClass m;
  Shares(m);
  Bv().Bv_Roof[3] = 10;
  m.nr = 6;
  struct Case {
    Integer typ;
    Single area;
  };
  const Case cases[] = {{2, 360.88f}, {3, 88.12f}, {1, 600}, {4, 600}, {16, 600}, {17, 600}, {0, -999}, {18, -999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    m.typ = c.typ;
    EXPECT_FLOAT_EQ(BuildingDetail(m).CalcArea(), c.area);
  }
  EXPECT_EQ(boxes_.Prompts(),
            (std::vector<std::string>{
                "Kan inte tolka. Räkna ut ytan för åtgärd nr 6 variabeln MySort=0 i TotalAnalysÅtgärdClass.CalcArea",
                "Kan inte tolka. Räkna ut ytan för åtgärd nr 6 variabeln MySort=18 i TotalAnalysÅtgärdClass.CalcArea"}));
}

TEST_F(FacadeAndWindowDetails, FacadeRulesSetTheWallUValues) {
  struct Case {
    Integer sub;
    const char* value;
    bool sharesMixed;
    Single south, east, west;
  };
  // U 0.18: a factor 0.5 gives 0.09, at share 0.5 0.135; a layer of 0.15 in series
  // 1 / (1 / 0.18 + 1 / 0.15) = 0.0818182; 40 % better 0.108; 100 mm of mineral wool
  // 1 / (1 / 0.18 + 0.1 / 0.037) = 0.1210909; a layer of U 0 counts as 1e-10.
  const Case cases[] = {
      {1, "0,5", false, 0.09f, 0.09f, 0.09f},     {1, "0.5", true, 0.09f, 0.135f, 0.18f},
      {2, "0,15", false, 0.0818182f, 0.0818182f, 0.0818182f}, {2, "0", false, 1e-10f, 1e-10f, 1e-10f},
      {3, "0,2", false, 0.2f, 0.2f, 0.2f},        {3, "0,2", true, 0.2f, 0.19f, 0.18f},
      {4, "40", false, 0.108f, 0.108f, 0.108f},  {5, "100", false, 0.1210909f, 0.1210909f, 0.1210909f},
      {5, "0,01", false, 0.18f, 0.18f, 0.18f},  // 0.01 mm: R at most 0.001, no change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sub) + " " + c.value + (c.sharesMixed ? " mixed" : ""));
    Build(1);
    TotalAnalysÅtgärdClass m;
    m.typ = 2;
    m.UnderTyp = c.sub;
    m.Data(1, c.value);
    if (c.sharesMixed) Shares(m);
    ASSERT_TRUE(BuildingDetail(m).FasadeType.Implement_Measure());
    EXPECT_NEAR(Bv().Bv_Wall(0, 2), c.south, 1e-6);
    EXPECT_NEAR(Bv().Bv_Wall(1, 2), c.east, 1e-6);
    EXPECT_NEAR(Bv().Bv_Wall(2, 2), c.west, 1e-6);
    EXPECT_EQ(Bl().Bl_Wall[0], 4);
    EXPECT_EQ(Bv().Bv_Leaking, 0.05f);  // no second value: the leakage stays
  }
}

// Every subtype tightens the leakage once by the second value's per cent of each direction's
// share of walls and roof (a new U-value used to tighten it twice).
TEST_F(FacadeAndWindowDetails, TheLeakageIsTightenedOnceForEverySubtype) {
  for (Integer sub : {Integer{1}, Integer{3}, Integer{5}}) {
    SCOPED_TRACE(sub);
    Build(1);
    TotalAnalysÅtgärdClass m;
    m.typ = 2;
    m.UnderTyp = sub;
    m.Data(1, "1");
    m.Data(2, "10");
    ASSERT_TRUE(BuildingDetail(m).FasadeType.Implement_Measure());
    // Walls 606 and roof 237: (1 - 0.1 x 195 / 843.00001)^2 x (1 - 0.1 x 108 / 843.00001)^2 = 0.9299773.
    EXPECT_NEAR(Bv().Bv_Leaking, 0.05 * 0.9299773, 1e-7);
    EXPECT_NEAR(Bv().Bv_Leaking2, 0.07 * 0.9299773, 1e-7);
    EXPECT_NEAR(Bv().Bv_Leakfakt, (0.07 / 0.05 - 1) / std::sqrt(20.0) * 100, 1e-3);  // 8.944
  }
  // Four walls of 100 m² and a roof of 100 m², leakage 1: (1 - 10 x 100 / 500.00001 / 100)^4 = 0.9223682.
  Build(1);
  for (int d = 0; d <= 3; ++d) Bv().Bv_Wall(d, 0) = 100;
  Bv().Bv_Roof[0] = 100;
  Bv().Bv_Leaking = 1;
  TotalAnalysÅtgärdClass m;
  m.typ = 2;
  m.UnderTyp = 3;
  m.Data(1, "0,2");
  m.Data(2, "10");
  ASSERT_TRUE(BuildingDetail(m).FasadeType.Implement_Measure());
  EXPECT_NEAR(Bv().Bv_Leaking, 0.9223682, 1e-6);
  // A leakage that ends at 0.01 or below sets the factor to 0.
  Bv().Bv_Leaking = 0.0105f;
  Bv().Bv_Leaking2 = 0.02f;
  ASSERT_TRUE(BuildingDetail(m).FasadeType.Implement_Measure());
  EXPECT_EQ(Bv().Bv_Leakfakt, 0.0f);
}

TEST_F(FacadeAndWindowDetails, AFacadeSubtypeWithoutARuleOrABadSecondValueChangesNothing) {
  TotalAnalysÅtgärdClass m;
  m.typ = 2;
  m.UnderTyp = 7;
  m.Data(1, "0,5");
  m.Data(2, "10");
  Bl().Bl_Wall[0] = 1;
  EXPECT_FALSE(BuildingDetail(m).FasadeType.Implement_Measure());
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Kan inte tolka. undetyp nr 7 ej implementerad!"});
  m.UnderTyp = 1;
  m.Data(2, "tio");
  EXPECT_EQ(test::ErrorNumberOf([&] { BuildingDetail(m).FasadeType.Implement_Measure(); }), 13);
  EXPECT_EQ(Bv().Bv_Wall(0, 2), 0.18f);
  EXPECT_EQ(Bv().Bv_Leaking, 0.05f);
  EXPECT_EQ(Bl().Bl_Wall[0], 1);
}

TEST_F(FacadeAndWindowDetails, WindowRuleTakesTheNewValuesOnTheTreatedShares) {
  BvInput& bv = Bv();
  bv.Bv_Roof[4] = 60;  // roof windows: glass 60 %, solar factor 0.7, U 2
  bv.Bv_Roof[5] = 0.7f;
  bv.Bv_Roof[6] = 2.0f;
  const Single s0 = bv.Bv_Window(1, 1), u0 = bv.Bv_Window(1, 2);
  TotalAnalysÅtgärdClass m;
  m.typ = 3;
  m.UnderTyp = 1;
  m.Data(1, "0,5");
  m.Data(2, "1.1");
  m.Data(3, "70");
  m.fasad(2, 0.5f);
  m.fasad(3, 0.0f);
  m.ROOF = 0.0f;
  ASSERT_TRUE(BuildingDetail(m).WindowsType.Implement_Measure());
  EXPECT_FLOAT_EQ(bv.Bv_Window(0, 1), 0.5f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(0, 2), 1.1f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(0, 3), 70.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(1, 1), 0.5f * s0 + 0.25f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(1, 2), 0.5f * u0 + 0.55f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(1, 3), 72.5f);  // 0.5 x 75 + 0.5 x 70
  EXPECT_EQ(bv.Bv_Window(2, 3), 75.0f);
  EXPECT_EQ(bv.Bv_Roof[4], 60.0f);  // no share of the roof windows
  EXPECT_EQ(bv.Bv_Roof[5], 0.7f);
  EXPECT_EQ(Bl().Bl_Window[2], 4);
  m.ROOF = 0.5f;
  ASSERT_TRUE(BuildingDetail(m).WindowsType.Implement_Measure());
  EXPECT_FLOAT_EQ(bv.Bv_Roof[4], 65.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof[5], 0.6f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof[6], 1.55f);
  m.UnderTyp = 2;
  EXPECT_FALSE(BuildingDetail(m).WindowsType.Implement_Measure());
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Kan inte tolka. undetyp nr 2 ej implementerad!"});
}

}  // namespace
}  // namespace qn7
