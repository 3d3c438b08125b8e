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

}  // namespace
}  // namespace qn7
