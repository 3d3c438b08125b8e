#include "calc/design_heating_power.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

TEST(ClassIndexOfTemp, HalfDegreeClassesRoundHalfToEven) {
  const struct {
    Single t;
    Integer c;
  } cases[] = {{-20.25f, -40}, {20.25f, 40}, {0.25f, 0}, {0.75f, 2}, {49.5f, 99},
               {-49.5f, -99},  {49.6f, 100}, {60.0f, 100}, {-60.0f, -100}};
  for (const auto& c : cases) EXPECT_EQ(ClassIndexOfTemp(c.t), c.c) << c.t;
}

class DesignHeatingPower : public test::StateTest {
 protected:
  // A climate with classes -40 (day part 1) and -30 (day part 2) as its coldest, a run that
  // uses classes from -36 up, and an air-handling unit without fans or leakage.
  void SetUp() override {
    StateTest::SetUp();
    RunTables& rt = runTables();
    BalanceTables& bt = balanceTables();
    BvInput& bv = Bv();
    rt.USERDAY_I = 1;
    rt.Kv_LowestClass.at(0) = -40;
    rt.Kv_LowestClass.at(1) = -40;
    rt.Kv_LowestClass.at(2) = -30;
    rt.Kv_LowestTemp.at(0) = -20.0f;
    rt.Kv_LowestTemp.at(1) = -20.0f;
    rt.Kv_HighestTemp.at(1) = 20.0f;
    rt.Bv_BaseUA = 200.0f;
    for (Integer p = 0; p <= 2; ++p) bt.Kv_LowestUsedClass.at(p) = -36;
    for (Integer p = 1; p <= 2; ++p) {
      rt.Lv_SupplyAirTemp.at(1, p, -36) = 18.0f;
      bt.Lv_SupplyAirFlow.at(1, p, -36) = static_cast<Single>(p);  // l/(s m2)
      bt.Lv_PowerSet.at(1, 1, p, -36) = 1.0f;
      bt.Lv_PowerSet.at(1, 2, p, -36) = 2.0f;
      bt.Lv_PowerSet.at(1, 3, p, -36) = 4.0f;
    }
    bt.Lv_PowerSet.at(1, 4, 1, -40) = 3.0f;
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_Systemval.at(1) = 1;
    bv.Bv_InAirProtected.at(1) = -99.0f;
    bv.Bv_Verkningsgrad.at(1) = 50.0f;
    bv.Bv_SupplyAirFlow_Dim.at(1) = 2.0f;
    bv.Bv_Base.at(3) = 10.0f;

    rec.I_Temp = 20.0f;
    rec.UA = 0.5f;
    rec.DUT_Choice[0] = 1;
    rec.EUT_Choice[0] = 1;
    rec.DiffDay = 1;
    rec.Flags = 1 | 8 | 16 | 32;  // own, sun, internal heat, heat recovery
    rec.GainOwn = {5.0f, 5.0f};
  }

  DimEffektRecord rec;
};

TEST_F(DesignHeatingPower, ProgramDesignTemperaturePerFloorArea) {
  CalcDesignHeatingPower(rec);
  // Day part 1: T_dut = -40/2, T_b = -36/2; the heat recovery lifts -20 by (20 - -20) x 50 %.
  EXPECT_FLOAT_EQ(rec.DUT_Shown[0], -20.0f);
  EXPECT_FLOAT_EQ(rec.UA_TempShown[0], -18.0f);
  EXPECT_FLOAT_EQ(rec.EUT_Program[0], -20.0f);
  EXPECT_FLOAT_EQ(rec.HxRise[0], 20.0f);
  EXPECT_FLOAT_EQ(rec.CoilInletTemp[0], 0.0f);
  EXPECT_FLOAT_EQ(rec.CoilPower[0], 21.8808f);         // (18 - 0) x 1 x 1.2156
  EXPECT_FLOAT_EQ(rec.BuildingGross[0], 190.0f);       // 38 x 0.5 / 100 x 1000
  EXPECT_FLOAT_EQ(rec.GainSlab[0], -20.0f);            // (10 - 20) x 200 / 100, not counted
  EXPECT_FLOAT_EQ(rec.GainVent[0], -2.4312f);          // (18 - 20) x 1 x 1.2156, not counted
  EXPECT_FLOAT_EQ(rec.GainSolar[0], 3.0f);
  EXPECT_FLOAT_EQ(rec.GainInternal[0], 7.0f);          // 1 + 2 + 4
  EXPECT_FLOAT_EQ(rec.GainSum[0], 10.0f);
  EXPECT_FLOAT_EQ(rec.BuildingNet[0], 175.0f);         // 190 - 5 - 10
  EXPECT_FLOAT_EQ(rec.TotalPower[0], 196.8808f);
  EXPECT_FLOAT_EQ(rec.AirFlow[0], 1.0f);
  // Day part 2 has its own design temperature -30/2 and its own flow.
  EXPECT_FLOAT_EQ(rec.DUT_Shown[1], -15.0f);
  EXPECT_FLOAT_EQ(rec.AirFlow[1], 2.0f);
}

TEST_F(DesignHeatingPower, WholeBuildingDiffersByFloorAreaOnly) {
  rec.Sort = 1;
  rec.GainOwn = {0.0f, 0.0f};
  rec.Flags = 2 | 4 | 8 | 16 | 32;
  DimEffektRecord perArea = rec;
  perArea.Sort = 0;
  CalcDesignHeatingPower(perArea);
  CalcDesignHeatingPower(rec);
  for (std::size_t g = 0; g < 2; ++g) {
    const Single k = 100.0f / 1000.0f;
    EXPECT_NEAR(rec.BuildingGross[g], perArea.BuildingGross[g] * k, 1e-4);
    EXPECT_NEAR(rec.GainSlab[g], perArea.GainSlab[g] * k, 1e-4);
    EXPECT_NEAR(rec.GainVent[g], perArea.GainVent[g] * k, 1e-4);
    EXPECT_NEAR(rec.GainSolar[g], perArea.GainSolar[g] * k, 1e-4);
    EXPECT_NEAR(rec.GainInternal[g], perArea.GainInternal[g] * k, 1e-4);
    EXPECT_NEAR(rec.CoilPower[g], perArea.CoilPower[g] * k, 1e-4);
    EXPECT_NEAR(rec.BuildingNet[g], perArea.BuildingNet[g] * k, 1e-4);
    EXPECT_NEAR(rec.TotalPower[g], perArea.TotalPower[g] * k, 1e-4);
    EXPECT_NEAR(rec.AirFlow[g], perArea.AirFlow[g] * 100.0f, 1e-3);
    EXPECT_FLOAT_EQ(rec.CoilInletTemp[g], perArea.CoilInletTemp[g]);
  }
  EXPECT_FLOAT_EQ(rec.BuildingGross[0], 19.0f);  // 38 K x 0.5 kW/K
}

TEST_F(DesignHeatingPower, NoFlagsLeaveGrossAndPreheatedIntake) {
  rec.Flags = 0;
  Bv().Bv_InAirProtected.at(1) = -10.0f;
  CalcDesignHeatingPower(rec);
  EXPECT_FLOAT_EQ(rec.BuildingNet[0], rec.BuildingGross[0]);
  EXPECT_FLOAT_EQ(rec.CoilInletTemp[0], -10.0f);
  // Preheating (-10 - -20) x 1.2156 plus the coil (18 - -10) x 1.2156.
  EXPECT_FLOAT_EQ(rec.CoilPower[0], 46.1928f);
}

TEST_F(DesignHeatingPower, ColderDayPartServesBothWithoutDiffDay) {
  rec.DiffDay = 0;
  CalcDesignHeatingPower(rec);
  EXPECT_FLOAT_EQ(rec.DUT_Shown[1], -20.0f);
  EXPECT_FLOAT_EQ(rec.EUT_Program[1], -20.0f);
  EXPECT_FLOAT_EQ(rec.AirFlow[0], 2.0f);  // the larger of the two day parts' flows
  EXPECT_FLOAT_EQ(rec.GainSolar[0], 0.0f);  // sun of the night
}

TEST_F(DesignHeatingPower, FanHeatFollowsThePartLoad) {
  BvInput& bv = Bv();
  bv.Bv_Details(1, 3, 1) = 100.0f;
  bv.Bv_Details(1, 3, 2) = 100.0f;
  bv.Bv_Details(1, 1, 3) = 100.0f;
  bv.Bv_Fantal.at(1) = 2.4312f;  // 1000 x 2.4312 / 1215.6 = 2, so the rise is 0.5 x 2 x f = f
  const struct {
    Single q;
    Single rise;
  } cases[] = {{1.0f, 0.4237437f},  // 0.7 x 0.5^2.5 + 0.3
               {2.0f, 1.0f},         // at the dimensioning flow
               {3.0f, 1.0f},
               {0.0f, 0.0f}};
  for (const auto& c : cases) {
    balanceTables().Lv_SupplyAirFlow.at(1, 1, -36) = c.q;
    CalcDesignHeatingPower(rec);
    EXPECT_NEAR(rec.FanRise[0], c.rise, 1e-5) << c.q;
    if (c.q == 0) {
      EXPECT_FLOAT_EQ(rec.CoilPower[0], 0.0f);
    }
  }
}

// Exhaust (4) and natural-draught (5) systems take the outdoor air in as it is: with fans, heat
// recovery and intake protection set as for a supply unit, no fan rise, no recovery, no coil.
// The air's loss is counted in the ventilation: (-20 - 20) x 1 x 1.2156 = -48.624 W/m2.
TEST_F(DesignHeatingPower, ExhaustAndNaturalDraughtHaveNoFanRiseNorCoil) {
  BvInput& bv = Bv();
  bv.Bv_Details(1, 3, 1) = 100.0f;
  bv.Bv_Details(1, 3, 2) = 100.0f;
  bv.Bv_Details(1, 1, 3) = 100.0f;
  bv.Bv_Fantal.at(1) = 2.4312f;
  bv.Bv_InAirProtected.at(1) = -10.0f;
  rec.Flags = 4 | 32 | 64;
  for (const Integer system : {4, 5}) {
    SCOPED_TRACE(system);
    bv.Bv_Systemval.at(1) = system;
    CalcDesignHeatingPower(rec);
    EXPECT_FLOAT_EQ(rec.FanRise[0], 0.0f);
    EXPECT_FLOAT_EQ(rec.HxRise[0], 0.0f);
    EXPECT_FLOAT_EQ(rec.CoilPower[0], 0.0f);
    EXPECT_FLOAT_EQ(rec.CoilInletTemp[0], -20.0f);
    EXPECT_NEAR(rec.GainVent[0], -48.624f, 1e-3);
  }
}

TEST_F(DesignHeatingPower, SmallGapToTheRunsCoilIsMatched) {
  rec.Flags = 32 | 64;
  rec.EUT_Choice[0] = -1;
  const struct {
    double runCoil;
    Single inlet;
    Single coil;
  } cases[] = {{17.95 * 1.2156, 0.05f, 21.82002f},  // k = 0.05: the run's power
               {17.0 * 1.2156, 0.0f, 21.8808f}};   // k = 1: left alone
  for (const auto& c : cases) {
    YearResult().HeatBatt().SetEff(1, c.runCoil);
    CalcDesignHeatingPower(rec);
    EXPECT_NEAR(rec.CoilInletTemp[0], c.inlet, 1e-4) << c.runCoil;
    EXPECT_NEAR(rec.CoilPower[0], c.coil, 1e-3) << c.runCoil;
  }
}

TEST_F(DesignHeatingPower, OwnVentilationTemperature) {
  rec.EUT_Choice[0] = 0;
  // Colder than the climate: -30 / -40 x -36 = -27, class -54 gets the lowest class's air.
  rec.EUT_Own = {-30.0f, -30.0f};
  CalcDesignHeatingPower(rec);
  EXPECT_FLOAT_EQ(runTables().Lv_SupplyAirTemp.at(1, 1, -54), 18.0f);
  EXPECT_FLOAT_EQ(balanceTables().Lv_SupplyAirFlow.at(1, 1, -54), 1.0f);
  EXPECT_FLOAT_EQ(rec.AirFlow[0], 1.0f);
  // No class is warmer than 10 degC in the table: the search ends at class 100.
  balanceTables().Lv_SupplyAirFlow.at(1, 1, 100) = 3.0f;
  rec.EUT_Own = {10.0f, 10.0f};
  CalcDesignHeatingPower(rec);
  EXPECT_FLOAT_EQ(rec.AirFlow[0], 3.0f);
}

TEST_F(DesignHeatingPower, OwnTemperatureOutOfRangeStopsWithMarker) {
  rec.EUT_Choice[0] = 0;
  rec.EUT_Own = {50.0f, 0.0f};
  rec.CoilPower = {7.0f, 7.0f};
  rec.BuildingGross = {7.0f, 7.0f};
  CalcDesignHeatingPower(rec);
  EXPECT_FLOAT_EQ(rec.CoilPower[0], -999.0f);
  EXPECT_FLOAT_EQ(rec.CoilPower[1], 7.0f);
  EXPECT_FLOAT_EQ(rec.BuildingGross[1], 7.0f);
}

TEST_F(DesignHeatingPower, NoFloorAreaFailsBeforeAnyChange) {
  Bv().Bv_Totalyta = 0.0f;
  rec.CoilPower = {7.0f, 7.0f};
  EXPECT_EQ(test::ErrorNumberOf([&] { CalcDesignHeatingPower(rec); }), 11);
  EXPECT_FLOAT_EQ(rec.CoilPower[0], 7.0f);
  runTables().USERDAY_I = 3;
  Bv().Bv_Totalyta = 100.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { CalcDesignHeatingPower(rec); }), 9);
}

TEST_F(DesignHeatingPower, ShiftedClassOfTemperature) {
  RunTables& rt = runTables();
  for (Integer c = -100; c <= 100; ++c) rt.Kv_DayPartTemp.at(1, c) = c / 2.0f;
  rt.Kv_HighestUsedTemp.at(1) = 22.0f;
  rt.Kv_LowestUsedTemp.at(1) = -18.0f;
  EXPECT_EQ(ShiftedClassIndexOfTemp(-5.2f, 1), -10);  // first warmer class -10 beats 2T = -10.4
  EXPECT_EQ(ShiftedClassIndexOfTemp(25.0f, 1), 54);   // 25 + (22 - 20)
  EXPECT_EQ(ShiftedClassIndexOfTemp(49.0f, 1), 100);  // 51 held at 50
  EXPECT_EQ(ShiftedClassIndexOfTemp(-30.0f, 1), -56); // -30 + (-18 - -20)
  EXPECT_EQ(ShiftedClassIndexOfTemp(-60.0f, 1), -100);
  // A table with no warmer class: the search ends at class 100.
  for (Integer c = -100; c <= 100; ++c) rt.Kv_DayPartTemp.at(1, c) = 0.0f;
  EXPECT_EQ(ShiftedClassIndexOfTemp(10.0f, 1), 100);
}

}  // namespace
}  // namespace qn7
