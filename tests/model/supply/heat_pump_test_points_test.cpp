// Heat-pump test points and their sets.
#include "model/supply/heat_pump_test_points.h"

#include <gtest/gtest.h>

#include "support/error_number.h"

namespace qn7 {
namespace {

TEST(HeatPumpTestPoints, ANewSetHoldsTwoStandardPointsAndAnEmptyLastPlace) {
  const HEATPUMP_EN_ALL_Class set;
  EXPECT_EQ(set.PointsNr, 2);
  EXPECT_EQ(set.PowerControl, 1);
  for (Integer i : {Integer{0}, Integer{1}}) {
    ASSERT_TRUE(set.Point(i));
    EXPECT_EQ(set.Point(i)->Name, "(B0/45)");
    EXPECT_EQ(set.Point(i)->Standard, "EN 255");
    EXPECT_EQ(set.Point(i)->COP, 17.3f / 3.6f);
    EXPECT_NEAR(set.Point(i)->COP, 4.8055553f, 1e-6f);
  }
  // The places run from 0 to PointsNr, so with two points index 2 can be read but is empty, and
  // index 3 raises error 9.
  EXPECT_FALSE(set.Point(2));
  EXPECT_EQ(test::ErrorNumberOf([&] { set.Point(3); }), 9);
  EXPECT_NE(set.Point(0), set.Point(1));
}

TEST(HeatPumpTestPoints, ANewPointCountReplacesEveryPoint) {
  HEATPUMP_EN_ALL_Class set;
  // The 9 marks the old point: reading 17.3 after the call shows that point 0 was rebuilt with
  // standard values, so edits do not survive a new count, even a larger one.
  set.Point(0)->HeatPower = 9.0f;
  set.SetNewPointNr(3);
  EXPECT_EQ(set.PointsNr, 3);
  EXPECT_EQ(set.Point(0)->HeatPower, 17.3f);
  EXPECT_TRUE(set.Point(2));
  EXPECT_FALSE(set.Point(3));
  set.SetNewPointNr(0);
  EXPECT_EQ(set.PointsNr, 0);
  // With a count of 0 the empty last place is index 0, so this read gives an empty point instead
  // of error 9.
  EXPECT_FALSE(set.Point(0));
  // A negative count changes nothing.
  set.SetNewPointNr(1);
  EXPECT_EQ(test::ErrorNumberOf([&] { set.SetNewPointNr(-1); }), 9);
  EXPECT_EQ(set.PointsNr, 1);
  EXPECT_TRUE(set.Point(0));
}

TEST(HeatPumpTestPoints, ACopyTakesTheStoredCOP) {
  HEATPUMP_EN_Class source;
  source.HeatPower = 10.0f;
  source.COP = 2.0f;
  source.Name = "(B5/35)";
  source.Standard = "EN 14511";
  HEATPUMP_EN_Class copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.COP, 2.0f);
  EXPECT_EQ(copy.HeatPower, 10.0f);
  EXPECT_EQ(copy.Standard, "EN 14511");
  // Heat over electrical power is now 10 / 1 = 10, yet COP stays 2: it is a stored value that does
  // not follow the powers.
  copy.ElectricalPower = 1.0f;
  EXPECT_EQ(copy.COP, 2.0f);
}

}  // namespace
}  // namespace qn7
