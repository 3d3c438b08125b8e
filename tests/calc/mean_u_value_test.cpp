#include "calc/mean_u_value.h"

#include <gtest/gtest.h>

#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Four walls of 40 m² at U 0.3, each with 8 m² of windows at U 1.2, a 2 m² door at U 1.0 on the
// south; roof 100 m² at U 0.12 with 4 m² of roof windows at U 1.5; base 100 m² at U 0.2.
//   walls 0.3 x (4 x 32 - 2) = 37.8, windows 38.4, door 2, roof 11.52 + 6 = 17.52, base 20
//   UA 115.72 W/K over 160 + 100 + 100 = 360 m²; the east side (walls and windows) 19.2 W/K
constexpr double kHouseUA = 115.72;
constexpr double kHouseArea = 360;
constexpr double kEastUA = 19.2;

void SetSmallHouse(BvInput& bv) {
  for (int f = 0; f < 4; ++f) {
    bv.Bv_Wall.at(f, 0) = 40;
    bv.Bv_Wall.at(f, 2) = 0.3f;
    bv.Bv_Window.at(f, 0) = 8;
    bv.Bv_Window.at(f, 2) = 1.2f;
  }
  bv.Bv_PortArea.at(0) = 2;
  bv.Bv_PortUVal.at(0) = 1.0f;
  bv.Bv_Roof.at(0) = 100;
  bv.Bv_Roof.at(2) = 0.12f;
  bv.Bv_Roof.at(3) = 4;
  bv.Bv_Roof.at(6) = 1.5f;
  bv.Bv_Base.at(0) = 100;
  bv.Bv_Base.at(2) = 0.2f;
}

// One linear bridge group of 0.5 W/K per item, `items` of them on envelope direction d.
void AddLinearBridges(Integer d, Single items) {
  UmClass& um = Um();
  um.Exist = 0;
  um.SetLength_Bridge_Nr(1);
  um.SetLength_Bridge_Uvalue(1, 0.05f);
  um.SetLength_Bridge_Length(1, 10);
  um.SetLength_Bridge_Meas(1, kBridgeCountPerPart);
  um.SetLength_Bridge_NumberPerDirection(d, 1, items);
}

// One area bridge group of 2 m² at `u`, three of them on the south wall (direction 1).
void AddSouthAreaBridges(Single u) {
  UmClass& um = Um();
  um.Exist = 0;
  um.SetArea_Bridge_Nr(1);
  um.SetArea_Bridge_Uvalue(1, u);
  um.SetArea_Bridge_Area(1, 2);
  um.SetArea_Bridge_Meas(1, kBridgeCountPerPart);
  um.SetArea_Bridge_NumberPerDirection(1, 1, 3);
}

class MeanUValue : public test::StateTest {};

TEST_F(MeanUValue, EnvelopeUAOverGrossArea) {
  SetSmallHouse(Bv());
  EXPECT_NEAR(CalcMeanUValue(), kHouseUA / kHouseArea, 1e-6);
}

TEST_F(MeanUValue, NoEnvelopeAreaGivesMinusOneEvenWithBridges) {
  EXPECT_EQ(CalcMeanUValue(), -1.0f);
  AddLinearBridges(2, 4);
  EXPECT_EQ(CalcMeanUValue(), -1.0f);
}

// Finite inputs whose quotient no Single holds give no figure: one wall of 1 m² at U 3e38 and a
// ground part of -0.5 m² at U 0 make 3e38 W/K over 0.5 m², 6e38 > 3.4e38 (the largest Single);
// over +0.5 m² more of ground (1.0 m² in all) they make 3e38, which it holds.
TEST_F(MeanUValue, AQuotientNoSingleHoldsIsNoFigure) {
  const struct {
    float base;
    float expected;
    bool number;
  } cases[] = {{-0.5f, -1.0f, false}, {0.0f, 3.0e38f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    Bv().Bv_Wall.at(0, 0) = 1.0f;
    Bv().Bv_Wall.at(0, 2) = 3.0e38f;
    Bv().Bv_Base.at(0) = c.base;
    EnvelopeParts parts = ReadEnvelopeParts(Bv(), Um());
    EXPECT_EQ(MeanUOf(parts).noNumber, !c.number);
    EXPECT_FLOAT_EQ(CalcMeanUValue(), c.expected);
    EXPECT_EQ(MeanUValueIsANumber(), c.number);
  }
}

TEST_F(MeanUValue, BridgesOfADirectionWithoutAreaCountOnlyInTheNumerator) {
  SetSmallHouse(Bv());
  Bv().Bv_Wall.at(1, 0) = 0;  // east: no wall, its windows ignored with it
  Bv().Bv_Window.at(1, 0) = 0;
  AddLinearBridges(2, 4);  // 4 x 0.5 W/K on the east
  EXPECT_NEAR(CalcMeanUValue(), (kHouseUA - kEastUA + 2) / (kHouseArea - 40), 1e-6);
}

TEST_F(MeanUValue, OpeningsLargerThanTheirWallLowerTheResult) {
  SetSmallHouse(Bv());
  Bv().Bv_Window.at(1, 0) = 50;  // 50 m² of windows in a 40 m² east wall: net -10 m²
  // east: 50 x 1.2 - 10 x 0.3 = 57
  EXPECT_NEAR(CalcMeanUValue(), (kHouseUA - kEastUA + 57) / kHouseArea, 1e-6);
}

TEST_F(MeanUValue, AreaBridgesReplaceOpaqueArea) {
  SetSmallHouse(Bv());
  AddSouthAreaBridges(0.3f);  // the wall's own U: nothing changes
  EXPECT_NEAR(CalcMeanUValue(), kHouseUA / kHouseArea, 1e-6);
  AddSouthAreaBridges(0.5f);  // 6 m² at 0.5 in place of 0.3
  EXPECT_NEAR(CalcMeanUValue(), (kHouseUA + 6 * 0.2) / kHouseArea, 1e-6);
}

TEST_F(MeanUValue, RoofWindowsCountWithTheirOwnUValue) {
  SetSmallHouse(Bv());
  Bv().Bv_Roof.at(6) = 2.5f;  // 4 m² one W/m²K worse
  EXPECT_NEAR(CalcMeanUValue(), (kHouseUA + 4) / kHouseArea, 1e-6);
}

EnvelopePart Envelope(double gross, double u, double window = 0, double windowU = 0, double door = 0,
                       double doorU = 0) {
  EnvelopePart p;
  p.gross = gross, p.opaqueU = u, p.windowArea = window, p.windowU = windowU, p.doorArea = door, p.doorU = doorU;
  return p;
}

TEST(MeanUOfParts, AreaWeightedWithBridgesAndOverFilledParts) {
  EnvelopeParts e{};
  e[0] = Envelope(100, 0.1);
  e[1] = Envelope(50, 0.2);
  e[5] = Envelope(50, 0.3);
  // (100 x 0.1 + 50 x 0.2 + 50 x 0.3) / 200 = 35 / 200
  MeanU m = MeanUOf(e, true);
  EXPECT_FLOAT_EQ(m.value, 0.175f);
  EXPECT_FALSE(m.overFilled);

  // A facade of no area still adds its linear bridges: (35 + 5) / 200.
  e[2].lengthUA = 5;
  EXPECT_FLOAT_EQ(MeanUOf(e, true).value, 0.2f);

  // Windows and doors beyond the facade: net -10 m² is counted, and reported.
  e[2] = {};
  e[1] = Envelope(50, 0.2, 40, 1.0, 20, 2.0);
  // facade: -10 x 0.2 + 40 x 1 + 20 x 2 = 78; (10 + 78 + 15) / 200
  m = MeanUOf(e, true);
  EXPECT_TRUE(m.overFilled);
  EXPECT_FLOAT_EQ(m.value, 103.0f / 200.0f);

  // Area bridges take their surface from the opaque part.
  e[1] = Envelope(50, 0.2);
  e[1].bridgeArea = 10;
  e[1].areaUA = 4;
  // facade: 40 x 0.2 + 4 = 12; (10 + 12 + 15) / 200
  EXPECT_FLOAT_EQ(MeanUOf(e, true).value, 37.0f / 200.0f);

  EXPECT_EQ(MeanUOf(EnvelopeParts{}, true).value, -1.0f);
}

TEST(MeanUOfParts, PracticallyEmptyPartsCountOnlyTheirBridges) {
  // The roof's limit includes 0.00001 m², the slab's does not; a facade's is 0.000001 m².
  struct Case {
    int part;
    double gross;
    bool counted;
  };
  const Case cases[] = {{0, 1e-5, false}, {0, 1.1e-5, true}, {5, 1e-5, true},
                        {5, 0.9e-5, false}, {1, 1e-6, true},  {1, 0.9e-6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "part " << c.part << " gross " << c.gross);
    EnvelopeParts e{};
    e[3] = Envelope(1, 0);  // the reference area, adding nothing
    e[c.part].gross = c.gross;
    e[c.part].opaqueU = 1e6;  // so that a counted sliver shows
    const double ua = c.counted ? c.gross * 1e6 : 0.0;
    EXPECT_NEAR(MeanUOf(e, true).value, ua / (1 + c.gross), 1e-6);
  }
  // Elsewhere the roof's limit is excluded like the slab's.
  EnvelopeParts e{};
  e[3] = Envelope(1, 0);
  e[0].gross = 1e-5;
  e[0].opaqueU = 1e6;
  EXPECT_NEAR(MeanUOf(e).value, 10.0 / (1 + 1e-5), 1e-6);
}

}  // namespace
}  // namespace qn7
