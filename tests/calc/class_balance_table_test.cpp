#include "calc/class_balance_table.h"

#include <gtest/gtest.h>

#include "calc/balance_steps.h"
#include "calc/room_balance_fixture.h"
#include "model/envelope/um_class.h"
#include "model/input/bl_input.h"
#include "model/loads/hot_water_class.h"
#include "platform/spreadsheet.h"

namespace qn7::test {
namespace {

// The fixture's class (5 degC) in a box of 100 m2 floor: a south wall of 100 m2 at U 0.3 with
// 20 m2 of window at U 1.0 (net wall 80 x 0.3 = 24 W/K, window 20 W/K), a slab of 100 m2 at U 0.5
// (50 W/K) over a base zone at 10 degC, and 0.5 air changes of 300 m3 leaking
// (0.5 x 300 / 3600 x 1215.6 = 50.65 W/K). Room 20 degC, the day part's outdoor air 0 degC,
// exhaust discharged at 18 degC with 1 l/(s m2). The windows and the leakage lose against the
// class's temperature, as the room heat that answers them does; the exhaust air against the
// outdoor air its path starts from.
class ClassBalance : public RoomBalanceTest {
 protected:
  void SetUp() override {
    RoomBalanceTest::SetUp();
    BvInput& bv = Bv();
    bv.Bv_Wall.at(0, 0) = 100.0f;
    bv.Bv_Wall.at(0, 2) = 0.3f;
    bv.Bv_Window.at(0, 0) = 20.0f;
    bv.Bv_Window.at(0, 2) = 1.0f;
    bv.Bv_Base.at(0) = 100.0f;
    bv.Bv_Base.at(2) = 0.5f;
    bv.Bv_Leaking = 0.5f;
    bv.Bv_Leakfakt = 0.0f;
    bv.Bv_VOLYM = 300.0f;
    Um().IntegratedCalc(0);
    for (int d = 1; d <= 2; ++d) {
      w.OutdoorTempDP.at(d) = 0.0f;
      runTables().ReturnTemp_3.at(1, d, kClass) = 18.0f;
      runTables().Kv_BaseZoneTemp(0, d, kClass) = 10.0f;
    }
  }
  // Every column of the row but the residual, non-zero where the row's own inputs allow.
  void FillRoomAndGains(int d, float scale) {
    BalanceTables& bt = balanceTables();
    bt.Lv_HeatPowers.at(1, d, kClass) = 1.5f * scale;
    bt.Lv_HeatPowers.at(2, d, kClass) = 2.0f * scale;
    bt.Lv_HeatPowers.at(3, d, kClass) = 30.0f * scale;
    w.SolarGainDP.at(d) = 3.0f * scale;
    w.PersonGainDP.at(d) = 4.0f * scale;
    w.FanPowerDP.at(d) = 5.0f * scale;
    w.AuxGainDP.at(d) = 6.0f * scale;
    w.LightGainDP.at(d) = 7.0f * scale;
    w.CoolCoilPower.at(d) = 0.25f * scale;
    w.WaterCoolMachine.at(d) = 0.5f * scale;
    w.WaterCoolFree.at(d) = 0.75f * scale;
  }
  Single Row(int d) {
    w.Dag_ = d;
    return ClassBalanceRow(w);
  }
  static float Cell(int d, int column) { return balanceTables().Lv_ClassBalance.at(d, column, kClass); }
};

TEST_F(ClassBalance, RowHoldsEveryFlowAndTheResidualClosesIt) {
  FillRoomAndGains(1, 1.0f);
  const Single residual = Row(1);
  const float expected[] = {0.0f,
                            32.0f, 1.5f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, -0.25f, -0.5f, -0.75f,
                            -3.6f,      // walls 24 W/K x (20 - 5) K / 100 m2
                            -3.0f,      // window 20 W/K x (20 - 5) K / 100 m2
                            0.0f, 0.0f,  // no doors, no roof
                            -5.0f,      // slab 50 W/K x (20 - 10) K / 100 m2
                            -21.8808f,  // 18 K x 1 l/(s m2) x 1.2156
                            -7.5975f};  // 50.65 W/K x 15 K / 100 m2
  double sum = 0.0;
  for (int j = 1; j <= 17; ++j) {
    EXPECT_NEAR(Cell(1, j), expected[j], 1e-4f) << j;
    sum += Cell(1, j);
  }
  // 32 + 1.5 + 25 - 1.5 - 3.6 - 3 - 5 - 21.8808 - 7.5975 = 15.9217
  EXPECT_NEAR(residual, 15.9217f, 1e-4f);
  EXPECT_NEAR(sum, residual, 1e-4);
  EXPECT_FLOAT_EQ(Cell(1, kBalanceResidual), -residual);
  EXPECT_FLOAT_EQ(Cell(2, kBalanceResidual), 0.0f);  // the other day part untouched
}

// The exhaust air carries out 1 l/(s m2) x 1.2156 per K above the outdoor air it started from;
// the moisture a cooling coil condensed came in with that air, so it lessens what the
// ventilation carries out and can turn it into heat carried in (2 K: 2.4312 - 3 = -0.5688).
TEST_F(ClassBalance, ExhaustAirSplitsIntoCarriedOutAndCarriedIn) {
  const struct {
    float exhaust, moisture, out, in;
  } cases[] = {{18.0f, 0.0f, 21.8808f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f},     {-2.0f, 0.0f, 0.0f, 2.4312f},
               {18.0f, 3.0f, 18.8808f, 0.0f}, {2.0f, 3.0f, 0.0f, 0.5688f}};
  for (const auto& k : cases) {
    runTables().ReturnTemp_3.at(1, 1, kClass) = k.exhaust;
    w.CoilMoistureHeat.at(1) = k.moisture;
    Row(1);
    EXPECT_NEAR(w.VentLossDP.at(1, 1), k.out, 1e-4f) << k.exhaust;
    EXPECT_NEAR(w.VentLossDP.at(2, 1), k.in, 1e-4f) << k.exhaust;
    EXPECT_NEAR(Cell(1, kBalanceVentilation), k.in - k.out, 1e-4f) << k.exhaust;
  }
}

TEST_F(ClassBalance, HotWaterCirculationSplitsByTheShareThatHeatsTheBuildingOutsideTheResidual) {
  runTables().Lv_HotWaterPower(1, 0, kClass) = 4.0f;
  const struct {
    float share, out, in;
  } cases[] = {{100.0f, 0.0f, 4.0f}, {25.0f, 3.0f, 1.0f}, {0.0f, 4.0f, 0.0f}};
  for (const auto& k : cases) {
    hotWater().HeatBalance = k.share;
    const Single residual = Row(1);
    EXPECT_FLOAT_EQ(Cell(1, kBalanceHotWaterOut), k.out) << k.share;
    EXPECT_FLOAT_EQ(Cell(1, kBalanceHotWaterIn), k.in) << k.share;
    EXPECT_FLOAT_EQ(Cell(1, kBalanceHotWaterOutNeg), -k.out) << k.share;
    EXPECT_FLOAT_EQ(Cell(1, kBalanceResidual), -residual);
    // The envelope, leakage and exhaust air alone: -3.6 - 3 - 5 - 7.5975 - 21.8808.
    EXPECT_NEAR(residual, -41.0783f, 1e-4f);
  }
}

class ClassDayTotalTest : public ClassBalance {
 protected:
  // Both day parts' rows, the night with twice the powers of the day.
  void BothDayParts() {
    FillRoomAndGains(1, 1.0f);
    ClassDayTotal(w, Row(1));
    FillRoomAndGains(2, 2.0f);
    runTables().ReturnTemp_3.at(1, 2, kClass) = 10.0f;
    ClassDayTotal(w, Row(2));
  }
};

TEST_F(ClassDayTotalTest, DayPartOneKeepsItsResidualAndBooksNothing) {
  FillRoomAndGains(1, 1.0f);
  ClassDayTotal(w, Row(1));
  EXPECT_NEAR(w.BalanceResidual.at(1), 15.9217f, 1e-4f);
  ResultatClass& year = YearResult();
  EXPECT_FLOAT_EQ(year.Transmission(1, 1).Ene(1), 0.0f);
  EXPECT_FLOAT_EQ(year.Vent(1).Ene(1), 0.0f);
  EXPECT_FLOAT_EQ(year.OfriVent(1).Ene(1), 0.0f);
  EXPECT_FLOAT_EQ(Cell(0, kBalanceRoomHeat), 0.0f);
}

TEST_F(ClassDayTotalTest, NightGivesTheWholeDayMeansOfColumnsOneToEighteen) {
  runTables().Lv_HotWaterPower(1, 0, kClass) = 4.0f;
  hotWater().HeatBalance = 50.0f;
  BothDayParts();
  for (int j = 1; j <= kBalanceResidual; ++j)
    EXPECT_NEAR(Cell(0, j), (Cell(2, j) * 14.0f + Cell(1, j) * 10.0f) / 24.0f, 1e-5f) << j;
  // Room heat 32 by day and 64 by night: (64 x 14 + 32 x 10) / 24.
  EXPECT_NEAR(Cell(0, kBalanceRoomHeat), 50.666667f, 1e-4f);
  // The hot water's whole-day means come later, with the end of the class.
  EXPECT_FLOAT_EQ(Cell(0, kBalanceHotWaterIn), 0.0f);
  EXPECT_FLOAT_EQ(w.BalanceResidual.at(0), 0.0f);
}

TEST_F(ClassDayTotalTest, NightBooksEveryComponentOfBothDayPartsWithItsOwnHours) {
  BothDayParts();
  ResultatClass& year = YearResult();
  for (int d = 1; d <= 2; ++d) {
    for (int k = 1; k <= 2; ++k) {
      for (int h = 0; h <= 24; ++h) {
        const float expected = w.ComponentFlows.at(k, d, h) * Hours(d);
        EXPECT_FLOAT_EQ(year.Transmission(k, h).Ene(d), expected) << d << " " << k << " " << h;
        EXPECT_FLOAT_EQ(January().Transmission(k, h).Ene(d), expected) << d << " " << k << " " << h;
      }
      EXPECT_FLOAT_EQ(year.OfriVent(k).Ene(d), w.LeakageFlows.at(k, d) * Hours(d));
      EXPECT_FLOAT_EQ(year.Vent(k).Ene(d), w.VentLossDP.at(k, d) * Hours(d));
      EXPECT_FLOAT_EQ(January().Vent(k).Ene(d), w.VentLossDP.at(k, d) * Hours(d));
    }
  }
  // By hand: the slab loses 5 W/m2 in both day parts; the exhaust air 21.8808 by day and
  // 10 x 1.2156 = 12.156 by night.
  EXPECT_NEAR(year.Transmission(1, 1).Ene(1), 500.0f, 1e-3f);
  EXPECT_NEAR(year.Transmission(1, 1).Ene(2), 700.0f, 1e-3f);
  EXPECT_NEAR(year.Vent(1).Ene(1), 2188.08f, 1e-2f);
  EXPECT_NEAR(year.Vent(1).Ene(2), 1701.84f, 1e-2f);
  EXPECT_FLOAT_EQ(year.Transmission(2, 1).Ene(1), 0.0f);
}

// The residual is left standing: the envelope, leakage and ventilation flows are booked as
// computed, however far the row is from closing (the balances are closed after the run).
TEST_F(ClassDayTotalTest, ResidualDoesNotScaleTheBookedLosses) {
  FillRoomAndGains(1, 10.0f);
  FillRoomAndGains(2, 10.0f);
  // The room itself needs more than it gets (need (160 - 5) x 2 = 310 against 300 + 20 of heat),
  // so nothing is aired: the residual is the table's alone.
  for (int d = 1; d <= 2; ++d) SetBalanceTemp(d, 160.0f);
  w.Dag_ = 1;
  const Single day = ClassBalanceRow(w);
  ClassDayTotal(w, day);
  w.Dag_ = 2;
  const Single night = ClassBalanceRow(w);
  ASSERT_GT(night, 100.0f);
  const float slab = w.ComponentFlows.at(1, 2, 1);
  const float leak = w.LeakageFlows.at(1, 2);
  const float exhaust = w.VentLossDP.at(1, 2);
  ClassDayTotal(w, night);
  EXPECT_FLOAT_EQ(w.ComponentFlows.at(1, 2, 1), slab);
  EXPECT_FLOAT_EQ(w.LeakageFlows.at(1, 2), leak);
  EXPECT_FLOAT_EQ(w.VentLossDP.at(1, 2), exhaust);
  EXPECT_NEAR(YearResult().Transmission(1, 1).Ene(2), 5.0f * kNightHours, 1e-3f);
  EXPECT_NEAR(YearResult().OfriVent(1).Ene(2), 7.5975f * kNightHours, 1e-2f);
  EXPECT_NEAR(YearResult().Vent(1).Ene(2), 21.8808f * kNightHours, 1e-2f);
}

// A room held at its temperature that receives more than it loses airs the rest out with the
// leakage. Per day part it receives its heat beyond the need at its balance temperature, the
// secondary heat, the supply air against the room and less the water cooling: by day
// 30 - (17 - 5) x 2 + 2 - 2 x 1.2156 - 1.25 = 4.3188 W/m2, 431.88 Wh/m2 in 100 hours; by night
// 60 - (B - 5) x 2 + 4 - 2.4312 - 2.5. What the class keeps over the day leaves, shared over
// the day parts that had it; a night that takes the day's heat back (storage) leaves nothing.
TEST_F(ClassDayTotalTest, TheSurplusAClassKeepsOverTheDayIsAiredWithTheLeakage) {
  const struct {
    float nightBalance, dayAired, nightAired;
  } cases[] = {
      // Night 60 - 56 + 4 - 2.4312 - 2.5 = 3.0688: both keep their own.
      {33.0f, 4.3188f, 3.0688f},
      // Night -0.9312 x 140 = -130.368: the class keeps 431.88 - 130.368 = 301.512, all by day.
      {35.0f, 3.01512f, 0.0f},
      // Night -10.9312 x 140 = -1530.37: the night takes more than the day had.
      {40.0f, 0.0f, 0.0f},
  };
  constexpr float kLeak = 7.5975f;  // 50.65 W/K x 15 K / 100 m2
  for (const auto& k : cases) {
    SCOPED_TRACE(k.nightBalance);
    YearResult().OfriVent(1).SetEne(1, 0.0);
    YearResult().OfriVent(1).SetEne(2, 0.0);
    SetBalanceTemp(1, 17.0f);
    SetBalanceTemp(2, k.nightBalance);
    BothDayParts();
    EXPECT_NEAR(w.LeakageFlows.at(1, 1), kLeak + k.dayAired, 1e-4f);
    EXPECT_NEAR(w.LeakageFlows.at(1, 2), kLeak + k.nightAired, 1e-4f);
    EXPECT_NEAR(YearResult().OfriVent(1).Ene(1), (kLeak + k.dayAired) * kDayHours, 2e-2f);
    EXPECT_NEAR(YearResult().OfriVent(1).Ene(2), (kLeak + k.nightAired) * kNightHours, 2e-2f);
    // The table carries the aired heat in its leakage column and closes the row by as much.
    EXPECT_NEAR(Cell(1, kBalanceLeakage), -(kLeak + k.dayAired), 1e-4f);
    double sum = 0.0;
    for (int j = 1; j <= 17; ++j) sum += Cell(1, j);
    EXPECT_NEAR(Cell(1, kBalanceResidual), -sum, 1e-4);
  }
}

TEST_F(ClassDayTotalTest, ClassWithoutNightHoursBooksTheDayOnly) {
  runTables().Kv_UserDayHours.at(2, kClass) = 0.0f;
  BothDayParts();
  EXPECT_NEAR(YearResult().Transmission(1, 1).Ene(1), 500.0f, 1e-3f);
  EXPECT_FLOAT_EQ(YearResult().Transmission(1, 1).Ene(2), 0.0f);
  EXPECT_FLOAT_EQ(January().Vent(1).Ene(2), 0.0f);
}

TEST_F(ClassDayTotalTest, RunningSpreadsheetExportGetsTheClassRowAfterTheNightOnly) {
  MemoryWorksheet sheet("Export");
  runTables().Pl_ExportSheet = &sheet;
  balanceTables().Kv_LowestUsedClass.at(0) = kClass - 2;
  runTables().Ps_SheetExportActive = -1;
  FillRoomAndGains(1, 1.0f);
  ClassDayTotal(w, Row(1));
  EXPECT_TRUE(sheet.Cells().empty());
  FillRoomAndGains(2, 1.0f);
  ClassDayTotal(w, Row(2));
  // Two classes above the lowest: row 6. The slab's loss of 5 W/m2 over 100 and 140 hours.
  EXPECT_DOUBLE_EQ(CDbl(sheet.Formula(6, 32)), 500.0);
  EXPECT_DOUBLE_EQ(CDbl(sheet.Formula(6, 33)), 700.0);

  MemoryWorksheet untouched("Export");
  runTables().Pl_ExportSheet = &untouched;
  runTables().Ps_SheetExportActive = 0;
  ClassDayTotal(w, Row(2));
  EXPECT_TRUE(untouched.Cells().empty());
}

// The room steps in their order over both day parts of a heating class: the radiators' heat
// enters the row, the water-borne cooling's machine power its column, the bookings follow.
TEST_F(ClassBalance, RoomBalanceRunsTheRoomStepsInOrder) {
  Bv().Bv_Systemval.at(1) = 3;
  Bl().Bl_AC.at(1) = 1;
  Bl().Bl_FreeCool.at(1) = 0;
  Bv().Bv_CoolFactor.at(1) = 3.0f;
  runTables().Kv_DayPartTemp.at(1, kClass) = 5.0f;
  // By day the balance lies below the class: the room needs (3 - 5) x 2 = -4 W/m2 of heat, and
  // (5 - 3) x 2 = 4 W/m2 of cooling, of which the supply air at 18 degC into the 20 degC room
  // takes 2 x 1.2156 = 2.4312: the water circuit's machine gives the remaining 1.5688.
  SetBalanceTemp(1, 3.0f);
  SetBalanceTemp(2, 15.0f);
  balanceTables().Lv_HeatPowers.at(1, 1, kClass) = 1.5f;
  runTables().Kv_AirUnitState.FanPower.at(1) = 1.0f;
  runTables().Kv_AirUnitState.FanPower.at(2) = 1.0f;
  Bv().Bv_Fantal.at(1) = 2.0f;
  runTables().Pl_ViewStoredHeat = 1;
  for (int d = 1; d <= 2; ++d) {
    w.Dag_ = d;
    RoomBalance(w);
  }
  EXPECT_NEAR(w.WaterCoolMachine.at(1), 1.5688f, 1e-4f);
  EXPECT_NEAR(Cell(1, kBalanceWaterCoolMachine), -1.5688f, 1e-4f);
  EXPECT_FLOAT_EQ(Cell(1, kBalanceRoomHeat), 0.0f);
  EXPECT_FLOAT_EQ(Cell(2, kBalanceRoomHeat), 20.0f);
  EXPECT_FLOAT_EQ(Cell(1, kBalanceFans), 2.0f);
  EXPECT_FLOAT_EQ(Cell(1, kBalanceHeatingCoil), 1.5f);
  for (int d = 1; d <= 2; ++d) {
    double sum = 0.0;
    for (int j = 1; j <= 17; ++j) sum += Cell(d, j);
    EXPECT_NEAR(Cell(d, kBalanceResidual), -sum, 1e-4) << d;
  }
  ResultatClass& year = YearResult();
  EXPECT_FLOAT_EQ(year.CoolCh().Ene(1), -4.0f * kDayHours);
  EXPECT_FLOAT_EQ(year.BuildingHeat().Ene(2), 20.0f * kNightHours);
  EXPECT_NEAR(year.CoolMachWater().Ene(1), 1.5688f * kDayHours, 1e-2f);
  EXPECT_FLOAT_EQ(year.FanPart().Ene(2), 2.0f * kNightHours);
  EXPECT_NEAR(year.Transmission(1, 1).Ene(1), 500.0f, 1e-3f);
  EXPECT_FLOAT_EQ(year.HeatBatt().Eff(1), 1.5f);
  EXPECT_FLOAT_EQ(January().HeatBatt().Eff(1), 1.5f);
  // Radiator heat of the night for the heat supply: 100 m2 x 20 W/m2.
  EXPECT_FLOAT_EQ(w.ClassHeatDemand.at(1), 2.0f);
}

}  // namespace
}  // namespace qn7::test
