#include <gtest/gtest.h>

#include "calc/room_balance.h"
#include "calc/room_balance_fixture.h"
#include "model/input/bv_input.h"
#include "support/class_month_shares.h"

namespace qn7::test {
namespace {

class RoomHeatDemand : public RoomBalanceTest {
 protected:
  // Losses spread by hours over a base of 1000 in both day parts, no day split (500 W per kWh):
  // radiators 2 kWh/m2 (1 W/m2) and 5 %, ventilation heating 4 kWh/m2 (2 W/m2) and 10 %.
  static void LossesOn() {
    BvInput& bv = Bv();
    bv.Bv_LossisSet = 1;
    bv.Bv_LossisFactor[0] = 2.0f;
    bv.Bv_LossisFactor[8] = 5.0f;
    bv.Bv_LossisFactor[16] = 4.0f;
    bv.Bv_LossisFactor[24] = 10.0f;
    for (int d = 0; d <= 2; ++d) balanceTables().Lv_LossisHeatBase.at(0, d) = 1000.0f;
  }
  void Run(int d) {
    w.Dag_ = d;
    RoomHeatBeforeGains(w);
    RoomHeatAfterGains(w);
  }
  static float Item(int item, int d) { return balanceTables().Lv_HeatPowers.at(item, d, kClass); }
};

TEST_F(RoomHeatDemand, HeatingClassGivesTheLossFactorTimesTheDifferenceInBothDayParts) {
  for (int d = 1; d <= 2; ++d) {
    SetBalanceTemp(d, 15.0f);  // 10 K above the class: 20 W/m2
    Run(d);
    EXPECT_FLOAT_EQ(Item(3, d), 20.0f);
    EXPECT_FLOAT_EQ(Item(2, d), 0.0f);
    EXPECT_FLOAT_EQ(w.BuildingHeatTempDiff.at(d), 10.0f);
    EXPECT_FLOAT_EQ(w.ClassHeatDemand.at(d - 1), 2.0f);  // 100 m2 x 20 W/m2
    EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Ene(d), 20.0f * Hours(d));
    EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Eff(d), 20.0f);
    EXPECT_FLOAT_EQ(January().BuildingHeat().Ene(d), 20.0f * Hours(d));
    EXPECT_FLOAT_EQ(YearResult().HeatRad().Ene(d), 20.0f * Hours(d));
  }
  EXPECT_FLOAT_EQ(YearResult().CoolCh().Ene(1), 0.0f);
}

struct SecondaryCase {
  const char* name;
  float heaterTemp, roomTemp;
  float secHeat;  // booked, W/m2
};

class SecondaryHeat : public RoomHeatDemand, public ::testing::WithParamInterface<SecondaryCase> {};

// Supply air at 18 degC, 1 l/(s m2), set point 20 degC.
TEST_P(SecondaryHeat, BookedOnlyWhileTheRoomAirLeavesAtMostOneKelvinAboveTheSetPoint) {
  const SecondaryCase& k = GetParam();
  runTables().Lv_SecHeatTemp.at(1, 1, kClass) = k.heaterTemp;
  runTables().Lv_ClassIndoorTemp.at(1, 1, kClass) = k.roomTemp;
  SetBalanceTemp(1, 15.0f);
  Run(1);
  EXPECT_NEAR(Item(2, 1), k.secHeat, 1e-5f);
  EXPECT_NEAR(YearResult().SecHeat().Ene(1), k.secHeat * kDayHours, 1e-3f);
  EXPECT_NEAR(January().SecHeat().Ene(1), k.secHeat * kDayHours, 1e-3f);
  // Room heat 20 W/m2 on top; HeatRad the two together.
  EXPECT_NEAR(w.ClassHeatDemand.at(0), (k.secHeat + 20.0f) * kArea / 1000.0f, 1e-6f);
  EXPECT_NEAR(YearResult().HeatRad().Ene(1), (k.secHeat + 20.0f) * kDayHours, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondaryHeat,
    ::testing::Values(
        // (22 - 18) x 1 x 1.2156
        SecondaryCase{"HeaterAboveSupply", 22.0f, 20.0f, 4.8624f},
        SecondaryCase{"RoomExactlyOneKelvinAbove", 22.0f, 21.0f, 4.8624f},
        SecondaryCase{"RoomMoreThanOneKelvinAbove", 22.0f, 21.01f, 0.0f},
        SecondaryCase{"HeaterAtTheSupplyTemperature", 18.0f, 20.0f, 0.0f}),
    [](const ::testing::TestParamInfo<SecondaryCase>& i) { return std::string(i.param.name); });

TEST_F(RoomHeatDemand, LossesJoinTheSecondaryAndTheRadiatorHeat) {
  LossesOn();
  runTables().Lv_SecHeatTemp.at(1, 1, kClass) = 22.0f;
  SetBalanceTemp(1, 15.0f);
  Run(1);
  // Secondary: 4.8624 x 1.05 (the radiators' percentage) + the supply air's 2 + 10 % = 7.30552,
  // booked as it is bought.
  EXPECT_NEAR(Item(2, 1), 7.30552f, 1e-5f);
  EXPECT_NEAR(YearResult().SecHeat().Ene(1), 730.552f, 1e-2f);
  // Radiators: (1 + 20) x 1.05 = 22.05: the percentage once on every part of the room heat.
  EXPECT_NEAR(Item(3, 1), 22.05f, 1e-4f);
  EXPECT_NEAR(YearResult().BuildingHeat().Ene(1), 2205.0f, 1e-2f);
  // The year's peak is the bare room heat, without losses; the months take the booked power.
  EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Eff(1), 20.0f);
  EXPECT_NEAR(January().BuildingHeat().Eff(1), 22.05f, 1e-4f);
  // Bought as room heat: (7.30552 + 22.05) x 100 m2 / 1000.
  EXPECT_NEAR(w.ClassHeatDemand.at(0), 2.935552f, 1e-5f);
}

TEST_F(RoomHeatDemand, WithoutSecondaryHeatTheVentilationLossesStandInItsPlace) {
  LossesOn();
  SetBalanceTemp(1, 15.0f);
  Run(1);
  // 2 + 10 % of 2, bought with the room heat and booked as the supply air's heat: 2.2 x 100 h.
  EXPECT_NEAR(Item(2, 1), 2.2f, 1e-6f);
  EXPECT_NEAR(YearResult().SecHeat().Ene(1), 220.0f, 1e-3f);
  // Radiators: 21 x 1.05 = 22.05; demand (2.2 + 22.05) x 100 / 1000; HeatRad both.
  EXPECT_NEAR(Item(3, 1), 22.05f, 1e-5f);
  EXPECT_NEAR(w.ClassHeatDemand.at(0), 2.425f, 1e-5f);
  EXPECT_NEAR(YearResult().HeatRad().Ene(1), 2425.0f, 1e-2f);
}

// A unit that heats the supply air after its recovery buys the supply air's losses by its coil:
// they leave the room heat for the coil's record and demand.
TEST_F(RoomHeatDemand, AUnitWithAHeatingCoilBuysTheSupplyAirsLosses) {
  struct Case {
    const char* name;
    Integer system;
    bool coilOff;
    bool byCoil;
  } const cases[] = {{"CAV", 1, false, true},
                     {"VAV", 2, false, true},
                     {"water-borne cooling", 3, false, true},
                     {"CAV without heating after the recovery", 1, true, false},
                     {"exhaust air", 4, false, false},
                     {"natural draught", 5, false, false}};
  for (const Case& k : cases) {
    SetUp();
    LossesOn();
    Bv().Bv_Systemval.at(1) = k.system;
    Bv().Bv_VerkningsgradVariUse(1, 4) = k.coilOff ? 1.0f : 0.0f;
    w.ClassHeatDemand.at(2) = 0.5f;  // the coil's own 5 W/m2 before the room step
    SetBalanceTemp(1, 15.0f);
    Run(1);
    // 2 + 10 % = 2.2 W/m2 over 100 h; 0.22 kW on 100 m2.
    const float coil = k.byCoil ? 220.0f : 0.0f;
    EXPECT_NEAR(YearResult().HeatBatt().Ene(1), coil, 1e-3f) << k.name;
    EXPECT_NEAR(YearResult().SecHeat().Ene(1), 220.0f - coil, 1e-3f) << k.name;
    EXPECT_NEAR(w.ClassHeatDemand.at(2), k.byCoil ? 0.72f : 0.5f, 1e-6f) << k.name;
    EXPECT_NEAR(w.ClassHeatDemand.at(0), k.byCoil ? 2.205f : 2.425f, 1e-5f) << k.name;
    // The room's balance carries them either way.
    EXPECT_NEAR(Item(2, 1), 2.2f, 1e-6f) << k.name;
  }
}

TEST_F(RoomHeatDemand, BalanceBelowTheClassBooksTheRoomsCoolingNeedInTheMonthsToo) {
  SetBalanceTemp(2, 3.0f);  // 2 K below the class: -4 W/m2
  Run(2);
  EXPECT_FLOAT_EQ(Item(3, 2), 0.0f);
  EXPECT_FLOAT_EQ(YearResult().CoolCh().Ene(2), -4.0f * kNightHours);
  EXPECT_FLOAT_EQ(January().CoolCh().Ene(2), -4.0f * kNightHours);
  EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Eff(2), 0.0f);  // no peak for a negative difference
  EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Ene(2), 0.0f);
  EXPECT_FLOAT_EQ(w.ClassHeatDemand.at(1), 0.0f);
}

struct WarmCase {
  const char* name;
  float baseZoneTemp, baseU, baseArea;
};

class WarmClass : public RoomHeatDemand, public ::testing::WithParamInterface<WarmCase> {};

// Class 50 (25 degC) over a set point of 20 degC: the outdoor side brings (25 - 20) x 2 = 10 W/m2
// at the set point. Balance temperature 22 degC: the room needs (22 - 25) x 2 = -6 W/m2, 100 h of
// it -600 Wh/m2 taken out, in the class's month as in the year, whichever side the ground is on.
TEST_P(WarmClass, NoRoomHeatAndTheCoolingBookedInTheMonthAsInTheYear) {
  const WarmCase& k = GetParam();
  constexpr int c = 50;
  w.FtempI = c;
  climateTables().Kv_MonthClassHours.at(0, c) = 240;
  test::ClassHoursInOneMonth(c, 1, 240.0f);
  runTables().Kv_UserDayHours.at(1, c) = kDayHours;
  balanceTables().Lv_ClassLossFactor.at(0, c) = kLossFactor;
  runTables().Lv_InDoorTemp_Min.at(1, c, 1) = kSetPoint;
  balanceTables().Lv_BalansTemp.at(1, 1, c) = 22.0f;
  balanceTables().Lv_HeatPowers.at(3, 1, c) = 99.0f;
  runTables().Kv_BaseZoneTemp(0, 1, c) = k.baseZoneTemp;
  Bv().Bv_Base.at(0) = k.baseArea;
  Bv().Bv_Base.at(2) = k.baseU;
  w.Dag_ = 1;
  RoomHeatBeforeGains(w);
  RoomHeatAfterGains(w);
  EXPECT_FLOAT_EQ(balanceTables().Lv_HeatPowers.at(3, 1, c), 0.0f);
  EXPECT_FLOAT_EQ(YearResult().CoolCh().Ene(1), -600.0f);
  EXPECT_FLOAT_EQ(January().CoolCh().Ene(1), -600.0f);
}

// A radiator loss spread by hours is lost in a warm hour too: the 2 kWh/m2 a year over the base's
// 1000 hours, half of it in each day part, is 2 / 1000 x 500 = 1 W/m2, 100 h x 1 = 100 Wh/m2 of
// building heat in this class, while the room itself still needs none and books its cooling.
TEST_F(RoomHeatDemand, AWarmClassStillBooksTheRadiatorLossSpreadByHours) {
  constexpr int c = 50;  // 25 degC over the set point of 20
  LossesOn();
  w.FtempI = c;
  climateTables().Kv_MonthClassHours.at(0, c) = 240;
  test::ClassHoursInOneMonth(c, 1, 240.0f);
  runTables().Kv_UserDayHours.at(1, c) = kDayHours;
  balanceTables().Lv_ClassLossFactor.at(0, c) = kLossFactor;
  runTables().Lv_InDoorTemp_Min.at(1, c, 1) = kSetPoint;
  balanceTables().Lv_BalansTemp.at(1, 1, c) = 22.0f;
  runTables().Kv_BaseZoneTemp(0, 1, c) = 10.0f;  // a cold ground: no room heat
  Bv().Bv_Base.at(0) = 100.0f;
  Bv().Bv_Base.at(2) = 0.5f;
  w.Dag_ = 1;
  RoomHeatBeforeGains(w);
  RoomHeatAfterGains(w);
  EXPECT_FLOAT_EQ(balanceTables().Lv_HeatPowers.at(3, 1, c), 1.0f);
  EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Ene(1), 100.0f);
  EXPECT_FLOAT_EQ(January().BuildingHeat().Ene(1), 100.0f);
  // (22 - 25) x 2 W/m2 x 100 h of the room's own cooling need, as without the loss.
  EXPECT_FLOAT_EQ(YearResult().CoolCh().Ene(1), -600.0f);
  EXPECT_FLOAT_EQ(January().CoolCh().Ene(1), -600.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WarmClass,
    ::testing::Values(
        // Ground colder than the set point: a negative ground side.
        WarmCase{"ColdGround", 10.0f, 0.5f, 100.0f},
        // (30 - 20) x 0.5 x 100 = 500 W for the building, 5 W/m2 of its 100 m2 floor: below 10.
        // Weighed without the floor area the 500 would wrongly exceed the 10 W/m2.
        WarmCase{"WarmGroundPerFloorArea", 30.0f, 0.5f, 100.0f},
        // (30 - 20) x 2 x 100 / 100 = 20 W/m2, above 10: the radiator path books the cooling.
        WarmCase{"GroundSideAbove", 30.0f, 2.0f, 100.0f}),
    [](const ::testing::TestParamInfo<WarmCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qn7::test
