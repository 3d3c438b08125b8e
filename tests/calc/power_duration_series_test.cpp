// The power-duration diagram's series and sorted curve, on class tables filled by hand.
#include "calc/power_duration_series.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class PowerDurationTest : public test::StateTest {
 protected:
  // Heating of user day u, day part p, class t: building, secondary, coil.
  static void Heat(int u, int p, int t, Single building, Single coil, Single secondary = 0) {
    BalanceTables& bt = balanceTables();
    bt.HeatPowerByClass.at(u, 3, p, t) = building;
    bt.HeatPowerByClass.at(u, 2, p, t) = secondary;
    bt.HeatPowerByClass.at(u, 1, p, t) = coil;
  }
  PowerDurationSeries s;
  PowerDurationCurve c;
  PowerDurationChoice choice;
};

TEST_F(PowerDurationTest, AClassNeedsThePartsOfItsLargestHourNotEachPartsOwnPeak) {
  // Radiators 10 by day and 12 by night, the coil 5 by day and 3 by night: the day draws
  // 10 + 5 = 15, the night 12 + 3 = 15; no hour draws 12 + 5 = 17.
  Heat(1, 1, -20, 10, 5);
  Heat(1, 2, -20, 12, 3);
  SetPrimP(s, choice);
  EXPECT_FLOAT_EQ(s.Total(-20), 15.0f);
  // A night of 12 + 4 = 16 is the larger hour: its radiators and its coil.
  Heat(1, 2, -20, 12, 4);
  SetPrimP(s, choice);
  EXPECT_FLOAT_EQ(s.ComponentPower[1][80], 12.0f);
  EXPECT_FLOAT_EQ(s.ComponentPower[2][80], 4.0f);
  EXPECT_FLOAT_EQ(s.Total(-20), 16.0f);
  EXPECT_FLOAT_EQ(s.ComponentPower[0][80], 16.0f);

  // Two user days: all days take the larger day's hour; weekends user day 2 alone.
  runTables().Bl_TwoUserDays = true;
  Heat(2, 1, -20, 4, 9, 2);  // radiators 4 + 2 = 6, coil 9: 15 by day, nothing by night
  SetPrimP(s, choice);
  EXPECT_FLOAT_EQ(s.Total(-20), 16.0f);  // max(16, 15), not 12 + 9
  choice.weekPeriod = 2;
  SetPrimP(s, choice);
  EXPECT_FLOAT_EQ(s.Total(-20), 15.0f);  // 6 + 9
  choice.weekPeriod = 1;
  SetPrimP(s, choice);
  EXPECT_FLOAT_EQ(s.Total(-20), 16.0f);

  // Specified: the stacked slots of that hour; the total is the same.
  choice = {1, 0, 0, 0};
  SetPrimP(s, choice);
  EXPECT_FLOAT_EQ(s.Stacked(1, -20), 16.0f);
  EXPECT_FLOAT_EQ(s.Stacked(2, -20), 4.0f);
  EXPECT_FLOAT_EQ(s.Total(-20), 16.0f);

  // kW: x floor area / 1000; without a floor area every value is 0.
  Bv().Bv_Totalyta = 400;
  choice = {0, 1, 0, 0};
  SetPrimP(s, choice);
  EXPECT_FLOAT_EQ(s.Total(-20), 6.4f);  // 16 x 400 / 1000
  Bv().Bv_Totalyta = 0;
  SetPrimP(s, choice);
  EXPECT_FLOAT_EQ(s.Total(-20), 0.0f);
}

TEST_F(PowerDurationTest, CoolingTakesTheCoilAndTheWaterCircuitOfOneHour) {
  BalanceTables& bt = balanceTables();
  // Day: coil 7 + water circuit 1 = 8; night: water circuit 2 alone.
  bt.CoolPowerByClass.at(1, 0, 1, 50) = 7;
  bt.CoolPowerByClass.at(1, 1, 1, 50) = 1;
  bt.CoolPowerByClass.at(1, 1, 2, 50) = 2;
  choice.typeOfPower = 2;
  SetPrimP(s, choice);
  EXPECT_FLOAT_EQ(s.Total(50), 8.0f);  // not 7 + 2
}

TEST_F(PowerDurationTest, TheCurveSortsByPowerAndSumsTheHours) {
  RunTables& rt = runTables();
  // Classes -10, 0, 10 with powers 30, 10, 10 and 100, 200, 300 hours.
  Heat(1, 1, -10, 30, 0);
  Heat(1, 1, 0, 10, 0);
  Heat(1, 1, 10, 10, 0);
  Heat(1, 1, 20, -5, 0);  // no power: never a point
  rt.Kv_EffectiveHours.at(0, -10) = 100;
  rt.Kv_EffectiveHours.at(0, 0) = 200;
  rt.Kv_EffectiveHours.at(0, 10) = 300;
  BuildDurationCurve(s, c, choice);
  ASSERT_EQ(c.CurvePoints, 3);
  // Equal powers: the colder class first.
  EXPECT_FLOAT_EQ(c.points[1].outdoorClass, 0.0f);
  EXPECT_FLOAT_EQ(c.points[1].hours, 200.0f);
  EXPECT_FLOAT_EQ(c.points[2].outdoorClass, 10.0f);
  EXPECT_FLOAT_EQ(c.points[2].hours, 500.0f);  // 200 + 300
  EXPECT_FLOAT_EQ(c.points[3].power, 30.0f);
  EXPECT_FLOAT_EQ(c.points[3].hours, 600.0f);
  EXPECT_FLOAT_EQ(c.maxPower, 30.0f);
  EXPECT_EQ(c.ClassPlaced[90], 1);
  EXPECT_EQ(c.ClassPlaced[120], 0);

  // March holds a quarter of class 0's hours and none of the others: same points, other hours.
  climateTables().Kv_MonthShare.at(0, 3, 0) = 0.25f;
  choice.yearPeriod = 3;
  BuildDurationCurve(s, c, choice);
  ASSERT_EQ(c.CurvePoints, 3);
  EXPECT_FLOAT_EQ(c.points[1].hours, 50.0f);  // 0.25 x 200
  EXPECT_FLOAT_EQ(c.points[3].hours, 50.0f);
  EXPECT_FLOAT_EQ(c.maxPower, 10.0f);          // class -10 has no March hours

  // Nothing with power: no points.
  balanceTables().HeatPowerByClass = {};
  BuildDurationCurve(s, c, choice);
  EXPECT_EQ(c.CurvePoints, 0);
  EXPECT_FLOAT_EQ(c.maxPower, 0.0f);
}

TEST_F(PowerDurationTest, EveryOneOfThe201ClassesFitsTheCurve) {
  for (int t = kDurationClassMin; t <= kDurationClassMax; ++t) {
    Heat(1, 1, t, static_cast<Single>(101 - t), 0);  // colder is larger: 201 down to 1
    runTables().Kv_EffectiveHours.at(0, t) = 1;
  }
  BuildDurationCurve(s, c, choice);
  ASSERT_EQ(c.CurvePoints, 201);
  EXPECT_FLOAT_EQ(c.points[1].power, 1.0f);
  EXPECT_FLOAT_EQ(c.points[201].power, 201.0f);
  EXPECT_FLOAT_EQ(c.points[201].hours, 201.0f);
  EXPECT_FLOAT_EQ(c.points[201].outdoorClass, -100.0f);
}

}  // namespace
}  // namespace qn7
