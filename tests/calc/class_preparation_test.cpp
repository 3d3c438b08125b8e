// The preparation every class of the energy balance starts with, on class -10 (outdoor -5 degC)
// with a room of 20 degC by day and 11 degC by night.
#include "calc/class_preparation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "support/error_number.h"
#include "support/heat_supply_units.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Classes are half a degree wide, so class -10 stands for -10 / 2 = -5 degC outdoors.
constexpr Integer kPreparedClass = -10;

// Fills one consistent set of inputs for the prepared class alone. Each test changes only the
// values it is about and then calls PrepareClass(w); the results are read back from w and from the
// shared run and balance tables.
class ClassPreparation : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    BalanceTables& bt = balanceTables();
    BvInput& bv = Bv();
    rt.USERDAY_I = 1;
    w.U = 1;
    w.FtempI = kPreparedClass;
    // The work area points at the fixture's own supply, so units added later through AddUnits are
    // seen without setting the pointer again.
    w.HeatSupply = &supply;
    // User day 2 gets the same room temperatures as day 1, because the unit heat test prepares the
    // class for both days.
    for (int u = 1; u <= 2; ++u) {
      rt.Lv_ClassIndoorTemp.at(u, 1, kPreparedClass) = 20.0f;
      rt.Lv_ClassIndoorTemp.at(u, 2, kPreparedClass) = 11.0f;
    }
    // Leakage: (1 + 10 x sqrt(dT) / 100) x 0.5 x 3600 / 3600 x 1215.6 W/K.
    bv.Bv_Leakfakt = 10.0f;
    bv.Bv_Leaking = 0.5f;
    // The volume of 3600 cancels the 3600 in the leakage formula, which leaves 0.5 x 1215.6 =
    // 607.8 W/K before the temperature factor.
    bv.Bv_VOLYM = 3600.0f;
    bv.Bv_Totalyta = 1000.0f;
    bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
    rt.Lv_FanScheduleFactor.at(1) = 0.8f;
    bt.Lv_ClassLossFactor.at(0, kPreparedClass) = 2.0f;
    bt.Lv_BalansTemp.at(1, 1, kPreparedClass) = 15.0f;
    rt.Kv_BaseZoneTemp(0, 1, kPreparedClass) = 8.0f;
    rt.Bv_BaseUA = 300.0f;
  }
  void AddUnits(int n) { test::AddDefaultUnits(supply, n); }

  Primärenergi supply;
  BalanceWork w;
};

TEST_F(ClassPreparation, StartsTheClassFromItsOwnTables) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  rt.Kv_DayPartTemp.at(1, kPreparedClass) = -4.2f;
  rt.Kv_DayPartTemp.at(2, kPreparedClass) = -5.6f;
  bt.Lv_PowerSet.at(1, 0, 1, kPreparedClass) = 6.5f;
  bt.Lv_PowerSet.at(1, 0, 2, kPreparedClass) = 3.5f;
  // The pair straddles the rounding limit: 12.5 h must become 13 and 12.49 h must become 12.
  // Rounding halves to even would give 12 for both.
  rt.Kv_UserDayHours.at(1, kPreparedClass) = 12.5f;
  rt.Kv_UserDayHours.at(2, kPreparedClass) = 12.49f;
  for (int d = 1; d <= 2; ++d)
    for (int item = 0; item <= 3; ++item) bt.Lv_HeatPowers.at(item, d, kPreparedClass) = 4.0f;
  rt.InAirTemp_2.at(1, 2, kPreparedClass) = 18.0f;
  rt.ReturnTemp_3.at(1, 1, kPreparedClass) = 18.0f;
  rt.InAirTemp_1.at(1, -1, kPreparedClass) = 18.0f;
  // The 3s, like the 4s and 18s above, are leftovers that show which cells are reset and which are
  // kept.
  w.ClassWork.Fill(3.0f);

  PrepareClass(w);

  EXPECT_EQ(w.ClassOutdoorTemp, -5.0f);
  EXPECT_EQ(w.PrevClass, -11.0f);
  EXPECT_EQ(w.OutdoorTempDP.at(1), -4.2f);
  EXPECT_EQ(w.OutdoorTempDP.at(2), -5.6f);
  // dT 25 and 16 K: factors 1.5 and 1.4 of 607.8 W/K.
  EXPECT_NEAR(w.Leak.at(1), 911.7f, 1e-3f);
  // The differences are 20 + 5 and 11 + 5, taken from the class's own -5 degC and not from the day
  // parts' -4.2 and -5.6.
  EXPECT_NEAR(w.Leak.at(2), 850.92f, 1e-3f);
  EXPECT_EQ(w.GainsPart.at(1), 6.5f);
  EXPECT_EQ(w.GainsPart.at(2), 3.5f);
  EXPECT_EQ(w.DayDiff, 9.0f);
  EXPECT_EQ(rt.ClassCurveTable.at(kPreparedClass, 3), 13.0f);
  EXPECT_EQ(rt.ClassCurveTable.at(kPreparedClass, 4), 12.0f);
  for (int d = 1; d <= 2; ++d)
    for (int item = 0; item <= 3; ++item) EXPECT_EQ(bt.Lv_HeatPowers.at(item, d, kPreparedClass), 0.0f);
  EXPECT_EQ(rt.InAirTemp_2.at(1, 2, kPreparedClass), 99.0f);
  EXPECT_EQ(rt.ReturnTemp_3.at(1, 1, kPreparedClass), 99.0f);
  EXPECT_EQ(rt.InAirTemp_1.at(1, -1, kPreparedClass), 18.0f) << "only the day parts' slots";
  EXPECT_EQ(w.ClassWork.at(1, 1), 0.0f);
  EXPECT_EQ(w.ClassWork.at(1, 2), 0.0f);
  EXPECT_EQ(w.ClassWork.at(2, 1), 3.0f);
}

TEST_F(ClassPreparation, SupplyAirTemperatureDifferenceTheDesignFlowMustBring) {
  // A = (-5 - 15) x 2 = -40 W/m2; base: 300 x (20 - 8 - 9 x 2 / 2.4) / 1000 = 1.35 W/m2;
  // (-40 - 1.35) / 1215.6 x 1000 / (2 x 0.8) = -21.260077 K.
  struct Case {
    const char* name;
    Single dim, factor, want;
  };
  const Case cases[] = {
      {"design flow", 2.0f, 0.8f, -21.260077f},
      // -41.35 / 1215.6 x 1000 / 1e-12.
      {"zero flow becomes the least flow", 0.0f, 1.0f, -3.4016124e13f},
      {"fan schedule never running", 2.0f, 0.0f, 0.0f},
  };
  for (const Case& k : cases) {
    Bv().Bv_SupplyAirFlow_Dim.at(1) = k.dim;
    runTables().Lv_FanScheduleFactor.at(1) = k.factor;
    PrepareClass(w);
    // The tolerance is relative because the expected values reach 3.4e13; for the stopped fan it
    // is 0, so the result must be exactly 0.
    EXPECT_NEAR(w.DeltaT, k.want, std::abs(k.want) * 1e-6f) << k.name;
  }
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim.at(1), 2.0f);
  // The least flow is written back into the input itself, even though the fan factor is still 0
  // from the last case. That is why the loop sets the flow anew for every case.
  Bv().Bv_SupplyAirFlow_Dim.at(1) = 0.0f;
  PrepareClass(w);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim.at(1), 1e-12f);
}

TEST_F(ClassPreparation, ZeroFloorAreaIsADivisionError) {
  // Unlike a zero flow, a zero floor area is not replaced by a small value: the division raises
  // error 11.
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { PrepareClass(w); }), 11);
}

TEST_F(ClassPreparation, DetailedHotWaterInputReplacesTheMeanPowers) {
  w.HotWaterPowerDay = 1.5f;
  w.HotWaterPowerNight = 2.5f;
  // This case comes first because the detailed input overwrites both powers in w.
  hotWater().Menu = 0;
  PrepareClass(w);
  EXPECT_EQ(w.HotWaterPowerDay, 1.5f);
  EXPECT_EQ(w.HotWaterPowerNight, 2.5f);
  // Without a hot-water table filled the detailed powers of the class are 0.
  hotWater().Menu = 1;
  PrepareClass(w);
  EXPECT_EQ(w.HotWaterPowerDay, 0.0f);
  EXPECT_EQ(w.HotWaterPowerNight, 0.0f);
}

TEST_F(ClassPreparation, UnitHeatOfTheDayStartsFromNothingThenFromWhatUserDayOneLeft) {
  RunTables& rt = runTables();
  AddUnits(2);
  // Three units are filled but the supply has two, so the third shows where the loop over units
  // stops. The saved values differ by unit and slot, for example 23 for unit 2, slot 3, so
  // mixed-up indices would show.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      rt.UnitHeatDetail.at(1, j, 1, i, kPreparedClass) = 9.0f;
      rt.Pv_UnitHeatSaved.at(1, j, 1, i, kPreparedClass) = static_cast<Single>(10 * i + j);
    }
  rt.UnitHeatDetail.at(1, 1, 2, 1, kPreparedClass) = 9.0f;
  rt.UnitHeatDetail.at(2, 1, 1, 1, kPreparedClass) = 9.0f;

  PrepareClass(w);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(rt.UnitHeatDetail.at(1, j, 1, 1, kPreparedClass), 0.0f);
    EXPECT_EQ(rt.UnitHeatDetail.at(1, j, 1, 2, kPreparedClass), 0.0f);
    EXPECT_EQ(rt.UnitHeatDetail.at(1, j, 1, 3, kPreparedClass), 9.0f) << "not a unit of the supply";
  }
  EXPECT_EQ(rt.UnitHeatDetail.at(1, 1, 2, 1, kPreparedClass), 9.0f) << "only the delivered heat";
  EXPECT_EQ(rt.UnitHeatDetail.at(2, 1, 1, 1, kPreparedClass), 9.0f) << "only day part 1";

  // The user day is held both in the run tables and in the work area, and the two are changed
  // together.
  rt.USERDAY_I = 2;
  w.U = 2;
  PrepareClass(w);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(rt.UnitHeatDetail.at(1, j, 1, i, kPreparedClass), static_cast<Single>(10 * i + j));
  EXPECT_EQ(rt.UnitHeatDetail.at(1, 2, 1, 3, kPreparedClass), 9.0f);
}

TEST_F(ClassPreparation, ClassZeroIsOutdoorZeroWithTheClassBelowMinusOne) {
  // The fixture's tables are filled for class -10 only, so just the values that follow from the
  // class number are checked here.
  w.FtempI = 0;
  PrepareClass(w);
  EXPECT_EQ(w.ClassOutdoorTemp, 0.0f);
  EXPECT_EQ(w.PrevClass, -1.0f);
}

}  // namespace
}  // namespace qn7
