/*
 * Checks how the heat supply turns an outdoor temperature into supply and return temperatures, and
 * how a production unit's power and efficiency are read off its own curve. Both rest on straight
 * lines between neighbouring points, so the expected numbers are worked by hand from the end
 * points. The circuit tests start from a new supply object's curve, (-18, 70, 60) to (20, 20, 20)
 * as outdoor, supply and return. The unit tests set their own limits, and the two meet where a
 * circuit's supply temperature becomes the key into a unit's curve.
 */
#include <gtest/gtest.h>

#include "model/supply/heat_supply.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class SupplyCurvesTest : public test::StateTest {
 protected:
  // The first index picks the quantity and the second the point. Filling a point does not bring it
  // into use: the curve's FrBryt field must also be set to the number of points.
  static void SetPoint(Primärenergi::Curve& c, Integer point, Single outdoor, Single supply, Single ret) {
    c(1, point) = outdoor;
    c(2, point) = supply;
    c(3, point) = ret;
  }
  Primärenergi s;
};

// The arguments are x, x1, x2, y1, y2. Two different values at the same x define no line, which is
// answered with -999.
TEST_F(SupplyCurvesTest, ExtraPIsTheLineThroughTwoPointsWithoutClamping) {
  EXPECT_EQ(Primärenergi::ExtraP(5, 2, 2, 1, 3), -999.0f);
  EXPECT_EQ(Primärenergi::ExtraP(5, 0, 10, 7, 7), 7.0f);
  // y = 1 + 2 (x - 0): inside 7, below -5, above 25.
  EXPECT_FLOAT_EQ(Primärenergi::ExtraP(3, 0, 10, 1, 21), 7.0f);
  EXPECT_FLOAT_EQ(Primärenergi::ExtraP(-3, 0, 10, 1, 21), -5.0f);
  EXPECT_FLOAT_EQ(Primärenergi::ExtraP(12, 0, 10, 1, 21), 25.0f);
}

TEST_F(SupplyCurvesTest, TheStartCurveRunsFromMinus18To20) {
  struct Case {
    Single outdoor;
    Integer lowConst, highConst;
    Single supply, ret;
  };
  const Case cases[] = {
      {-18, 0, 0, 70, 60},
      // 70 + 19 x (20 - 70) / 38 = 45; 60 + 19 x (20 - 60) / 38 = 40
      {1, 0, 0, 45, 40},
      // the line extended: 70 + (-10) x (20 - 70) / 38 = 83.157...
      {-28, 0, 0, 70.0f + 500.0f / 38.0f, 60.0f + 400.0f / 38.0f},
      {-28, 1, 0, 70, 60},
      {25, 0, 1, 20, 20},
      // above the warmest point the line goes on: 20 + 5 x (-50) / 38
      {25, 0, 0, 20.0f - 250.0f / 38.0f, 20.0f - 200.0f / 38.0f},
      {20, 1, 1, 20, 20},
  };
  // The same supply object serves all cases, so both flags are set each time. A set flag holds the
  // end point's values beyond that end; a cleared one lets the line run on.
  for (const Case& c : cases) {
    s.FrRadCurvLowConst = c.lowConst;
    s.FrRadCurvHighConst = c.highConst;
    Single supply = 0, ret = 0;
    s.FindFramRadTemp(c.outdoor, supply, ret);
    EXPECT_FLOAT_EQ(supply, c.supply) << c.outdoor;
    EXPECT_FLOAT_EQ(ret, c.ret) << c.outdoor;
  }
}

TEST_F(SupplyCurvesTest, ABreakPointSplitsTheCurve) {
  s.FrVentCurvFrBryt = 1;
  SetPoint(s.FrVentCurv, 1, 0, 50, 40);
  Single supply = 0, ret = 0;
  s.FindFramVentTemp(-9, supply, ret);  // halfway from (-18, 70) to (0, 50)
  EXPECT_FLOAT_EQ(supply, 60.0f);
  EXPECT_FLOAT_EQ(ret, 50.0f);
  s.FindFramVentTemp(10, supply, ret);  // halfway from (0, 50) to (20, 20)
  EXPECT_FLOAT_EQ(supply, 35.0f);
  EXPECT_FLOAT_EQ(ret, 30.0f);
  // Above the curve the line runs through point 1 and the warmest point.
  s.FindFramVentTemp(30, supply, ret);  // 20 + 10 x (20 - 50) / 20
  EXPECT_FLOAT_EQ(supply, 5.0f);
  // The radiator curve is not touched by the ventilation settings.
  s.FindFramRadTemp(10, supply, ret);
  EXPECT_FLOAT_EQ(supply, 70.0f + 28.0f * -50.0f / 38.0f);
}

// Supply and return are picked independently: 50 comes from point 2 and 40 from point 1, so the
// pair need not belong to one point.
TEST_F(SupplyCurvesTest, OnPointsOfTheSameTemperatureTheSmallestValuesWin) {
  s.FrRadCurvFrBryt = 2;
  SetPoint(s.FrRadCurv, 1, 5, 55, 40);
  SetPoint(s.FrRadCurv, 2, 5, 50, 45);
  Single supply = 0, ret = 0;
  s.FindFramRadTemp(5, supply, ret);
  EXPECT_EQ(supply, 50.0f);
  EXPECT_EQ(ret, 40.0f);
}

TEST_F(SupplyCurvesTest, TheHotWaterCircuitHasFixedTemperatures) {
  Single supply = 0, ret = 0;
  s.FindFramWaterTemp(-30, supply, ret);
  EXPECT_EQ(supply, 60.0f);
  EXPECT_EQ(ret, 50.0f);
}

TEST_F(SupplyCurvesTest, AUnitCurveWithoutSetPointsRunsBetweenItsLimits) {
  PrimärEnergiUnits u;
  u.MinTempE = -20;
  u.MaxTempE = 10;
  u.MinPower = 10;
  u.MaxPower = 4;
  u.MinEffi = 0.9f;
  u.MaxEffi = 0.8f;
  struct Case {
    Single temp, power, effi;
  };
  // Inside the limits the line runs from MinPower to MaxPower: at -5, 10 + 15 x (4 - 10) / 30 = 7.
  // Exactly on either limit the result is MinPower with MinEffi, and outside them the power is 0.
  const Case cases[] = {{-5, 7, 0.85f}, {10, 10, 0.9f}, {-20, 10, 0.9f}, {12, 0, 0.8f}, {-25, 0, 0.9f}};
  for (const Case& c : cases) {
    // Starting at -1 shows that an expected power of 0 was really written.
    Single power = -1, effi = -1;
    Primärenergi::FindTemp(c.temp, u, power, effi);
    EXPECT_FLOAT_EQ(power, c.power) << c.temp;
    EXPECT_FLOAT_EQ(effi, c.effi) << c.temp;
  }
  EXPECT_FLOAT_EQ(Primärenergi::FindEffekt(-5, u), 0.85f);
  // One limit alone: only the high limit's own temperature gives the maximum.
  u.MinTempE = -999;
  Single power = 0, effi = 0;
  Primärenergi::FindTemp(10, u, power, effi);
  EXPECT_EQ(power, 4.0f);
  Primärenergi::FindTemp(0, u, power, effi);
  EXPECT_EQ(power, 10.0f);
  u.MaxTempE = -999;
  Primärenergi::FindTemp(50, u, power, effi);
  EXPECT_EQ(power, 10.0f);
}

TEST_F(SupplyCurvesTest, AUnitCurveWithSetPointsInterpolatesBetweenThem) {
  PrimärEnergiUnits u;
  u.MinTempE = -20;
  u.MaxTempE = 20;
  u.MinPower = 10;
  u.MaxPower = 2;
  u.MinEffi = 0.7f;
  u.MaxEffi = 0.9f;
  u.NrOfSetPointE = 1;
  u.TempE(1) = 0;
  u.POwer(1) = 6;
  u.Effi(1) = 0.8f;
  Single power = 0, effi = 0;
  Primärenergi::FindTemp(-10, u, power, effi);  // halfway from (-20, 10) to (0, 6)
  EXPECT_FLOAT_EQ(power, 8.0f);
  EXPECT_FLOAT_EQ(effi, 0.75f);
  Primärenergi::FindTemp(0, u, power, effi);
  EXPECT_EQ(power, 6.0f);
  // Beyond the upper limit the power is 0 as before, but with set points the efficiency is
  // MinEffi, not MaxEffi.
  Primärenergi::FindTemp(25, u, power, effi);
  EXPECT_EQ(power, 0.0f);
  EXPECT_EQ(effi, 0.7f);
  // Without limits the curve is open at both ends.
  u.MinTempE = u.MaxTempE = -999;
  Primärenergi::FindTemp(25, u, power, effi);  // from (0, 6) to (1e10, 2)
  EXPECT_NEAR(power, 6.0f, 1e-3f);
}

TEST_F(SupplyCurvesTest, FindTempPLooksTheCurveUpOnTheAxisOfItsPowerType) {
  PrimärEnergiUnits u;
  // With power equal to temperature over 0 to 100, the power found shows directly which key the
  // curve was read at.
  u.MinTempE = 0;
  u.MaxTempE = 100;
  u.MinPower = 0;
  u.MaxPower = 100;
  Single power = 0, effi = 0, key = 0;
  u.PowerType = 2;
  s.FindTempP(-18, 2, u, power, effi, key);  // hot water: 60 degC
  EXPECT_EQ(key, 60.0f);
  EXPECT_FLOAT_EQ(power, 60.0f);
  s.FindTempP(-18, 1, u, power, effi, key);  // radiators: the supply at -18
  EXPECT_EQ(key, 70.0f);
  // The marker survives only if the call leaves the key alone.
  key = -1;
  s.FindTempP(-18, 3, u, power, effi, key);
  EXPECT_EQ(key, -1.0f);  // no such kind: nothing set
  u.PowerType = 1;
  s.FindTempP(30, 0, u, power, effi, key);
  EXPECT_EQ(key, 30.0f);
  EXPECT_FLOAT_EQ(power, 30.0f);
  u.PowerType = 3;
  key = -1;
  s.FindTempP(30, 0, u, power, effi, key);
  EXPECT_EQ(key, -1.0f);
}

// The second argument picks outdoor (1), supply (2) or return (3). An end point is given only for
// a temperature beyond an end held constant; otherwise the result is 0. An index of 4 raises error
// 9, subscript out of range.
TEST_F(SupplyCurvesTest, DrawFramledningGivesTheEndPointsOfAConstantCurve) {
  EXPECT_EQ(s.DrawFramledning(-30, 2), 0.0f);
  s.FrRadCurvLowConst = 1;
  s.FrRadCurvHighConst = 1;
  EXPECT_EQ(s.DrawFramledning(-30, 2), 70.0f);
  EXPECT_EQ(s.DrawFramledning(-30, 3), 60.0f);
  EXPECT_EQ(s.DrawFramledning(30, 1), 20.0f);
  EXPECT_EQ(s.DrawFramledning(0, 2), 0.0f);
  EXPECT_EQ(ErrorNumberOf([&] { s.DrawFramledning(-30, 4); }), 9);
}

}  // namespace
}  // namespace qn7
