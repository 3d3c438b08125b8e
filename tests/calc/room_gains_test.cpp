#include <gtest/gtest.h>

#include "calc/balance_steps.h"
#include "calc/class_balance_table.h"
#include "calc/room_balance.h"
#include "calc/room_balance_fixture.h"

namespace qn7::test {
namespace {

constexpr int kSummer = 1;
constexpr int kWinter = 2;

class RoomGains : public RoomBalanceTest {
 protected:
  void SetUp() override {
    RoomBalanceTest::SetUp();
    ResultatClass& year = YearResult();
    for (int d = 1; d <= 2; ++d) {
      // Lighting 4 in winter, 2 in summer; appliances 10 and 6 (as energies of the blend).
      year.User(1, kWinter)->SetEne(d, 4.0);
      year.User(1, kSummer)->SetEne(d, 2.0);
      year.User(3, kWinter)->SetEne(d, 10.0);
      year.User(3, kSummer)->SetEne(d, 6.0);
      // Persons 3 (winter) and 5 (summer) W/m2, of which 2 and 4 reach the room.
      year.User(2, kWinter)->SetEff(d, 3.0);
      year.User(2, kSummer)->SetEff(d, 5.0);
      year.Exch(2, kWinter)->SetEff(d, 2.0);
      year.Exch(2, kSummer)->SetEff(d, 4.0);
    }
    GainsByClass& g = balanceTables().Lv_PowerSet;
    g.at(1, 2, 1, kClass) = 6.0f;  // persons of the class, day and night
    g.at(1, 2, 2, kClass) = 1.5f;
    g.at(1, 4, 1, kClass) = 8.0f;  // solar heat of the class, day and night
    g.at(1, 4, 2, kClass) = 2.0f;
    runTables().Lv_StorageFactorRest = 0.25f;
  }
  void Run(int d) {
    w.Dag_ = d;
    ClassFanPowerAndGains(w);
  }
};

struct BlendCase {
  float position, light, appliances;
};

class SeasonBlend : public RoomGains, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(SeasonBlend, LightingAndAppliancesFollowTheClassPositionInTheYear) {
  const BlendCase& k = GetParam();
  for (int d = 1; d <= 2; ++d) {
    runTables().Kv_FikPartOfYear.at(d, kClass) = k.position;
    Run(d);
    EXPECT_NEAR(w.LightGainDP.at(d), k.light, 1e-6f);
    EXPECT_NEAR(w.AuxGainDP.at(d), k.appliances, 1e-6f);
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, SeasonBlend,
                         ::testing::Values(BlendCase{0.0f, 4.0f, 10.0f}, BlendCase{20.0f, 4.0f, 10.0f},
                                           BlendCase{45.0f, 3.0f, 8.0f},  // the mean
                                           BlendCase{55.0f, 2.6f, 7.2f},  // 3/10 winter, 7/10 summer
                                           BlendCase{70.0f, 2.0f, 6.0f}, BlendCase{100.0f, 2.0f, 6.0f}));

TEST_F(RoomGains, FanPowerIsTheEquivalentFlowTimesTheSpecificFanPowerInEveryTable) {
  runTables().Kv_AirUnitState.FanPower.at(1) = 0.8f;
  runTables().Kv_AirUnitState.FanPower.at(2) = 0.5f;
  Bv().Bv_Fantal.at(1) = 2.5f;
  Run(1);
  Run(2);
  for (int d = 1; d <= 2; ++d) {
    const float fan = d == 1 ? 2.0f : 1.25f;
    EXPECT_FLOAT_EQ(w.FanPowerDP.at(d), fan);
    EXPECT_FLOAT_EQ(runTables().Lv_FanPowerTable.at(1, d, kClass), fan);
    EXPECT_FLOAT_EQ(balanceTables().ClassPowerDeduction.at(1, d, kClass), fan);
  }
  EXPECT_FLOAT_EQ(runTables().Lv_FanPowerTable.at(2, 1, kClass), 0.0f);
}

// The persons as the class holds them; the sun as the class's gains (kind 0) hold it, at the day
// part's real temperature in the class, which the rooms' heat was worked out with, so that the
// booked solar heat is the heat the rooms took.
TEST_F(RoomGains, StoredHeatViewTakesThePersonsAsTheClassAndTheSunAtItsRealTemperature) {
  runTables().Pl_ViewStoredHeat = 1;
  GainsByClass& g = balanceTables().Lv_PowerSet;
  g.at(1, 4, 1, kClass + 1) = 10.0f;  // the next half degree: 10 by day, 4 at night
  g.at(1, 4, 2, kClass + 1) = 4.0f;
  struct Case {
    float realTemp;  // degC of both day parts
    float day, night;
  };
  // At the class's own temperature its own values; a quarter degree above, halfway to the next
  // class's: (8 + 10) / 2 = 9 and (2 + 4) / 2 = 3.
  const Case cases[] = {{kClass / 2.0f, 8.0f, 2.0f}, {kClass / 2.0f + 0.25f, 9.0f, 3.0f}};
  for (const Case& k : cases) {
    for (int d = 1; d <= 2; ++d) runTables().Kv_DayPartTemp.at(d, kClass) = k.realTemp;
    Run(1);
    Run(2);
    EXPECT_FLOAT_EQ(w.PersonGainDP.at(1), 6.0f);
    EXPECT_FLOAT_EQ(w.PersonGainDP.at(2), 1.5f);
    EXPECT_FLOAT_EQ(w.SolarGainDP.at(1), k.day) << k.realTemp;
    EXPECT_FLOAT_EQ(w.SolarGainDP.at(2), k.night) << k.realTemp;
  }
}

TEST_F(RoomGains, WithoutTheViewSolarHeatMovesIntoTheDayAndKeepsItsSum) {
  runTables().Pl_ViewStoredHeat = 0;
  runTables().Kv_FikPartOfYear.at(1, kClass) = 45.0f;
  runTables().Kv_FikPartOfYear.at(2, kClass) = 45.0f;
  Run(1);
  // Day: 0.25 x (8 - 2) + 8; night: 2 - 1.5, set with the day.
  EXPECT_FLOAT_EQ(w.SolarGainDP.at(1), 9.5f);
  EXPECT_FLOAT_EQ(w.SolarGainDP.at(2), 0.5f);
  balanceTables().Lv_PowerSet.at(1, 4, 2, kClass) = 99.0f;
  Run(2);
  EXPECT_FLOAT_EQ(w.SolarGainDP.at(2), 0.5f);
  EXPECT_FLOAT_EQ(w.SolarGainDP.at(1) + w.SolarGainDP.at(2), 10.0f);
  // Persons at 45: P = 4, X = 3; the class's 6 and 1.5 of X scale P: 8 and 2.
  EXPECT_FLOAT_EQ(w.PersonGainDP.at(1), 8.0f);
  EXPECT_FLOAT_EQ(w.PersonGainDP.at(2), 2.0f);
}

TEST_F(RoomGains, NoExchangedPersonHeatTakesThePersonsWhole) {
  runTables().Pl_ViewStoredHeat = 0;
  runTables().Kv_FikPartOfYear.at(1, kClass) = 0.0f;
  YearResult().Exch(2, kWinter)->SetEff(1, 0.0);
  Run(1);
  EXPECT_FLOAT_EQ(w.PersonGainDP.at(1), 3.0f);
}

TEST_F(RoomGains, BookingsGoIntoTheYearAndIntoTheMonthsOnlyWithHours) {
  for (int d = 1; d <= 2; ++d) {
    w.FanPowerDP.at(d) = 1.0f;
    w.LightGainDP.at(d) = 2.0f;
    w.PersonGainDP.at(d) = 3.0f;
    w.AuxGainDP.at(d) = 4.0f;
    w.SolarGainDP.at(d) = 5.0f;
  }
  runTables().Kv_UserDayHours.at(2, kClass) = 0.0f;
  w.Dag_ = 1;
  BookFanPowerAndGains(w);
  w.Dag_ = 2;
  BookFanPowerAndGains(w);
  ResultatClass& year = YearResult();
  const ResultPart parts[] = {ResultPart::FanPart, ResultPart::LightPart, ResultPart::PersonPart,
                              ResultPart::AuxPart, ResultPart::SolarPart};
  for (int i = 0; i < 5; ++i) {
    const float power = static_cast<float>(i + 1);
    EXPECT_FLOAT_EQ(year.Part(parts[i]).Ene(1), power * kDayHours) << i;
    EXPECT_FLOAT_EQ(year.Part(parts[i]).Ene(2), 0.0f) << i;
    EXPECT_FLOAT_EQ(January().Part(parts[i]).Ene(1), power * kDayHours) << i;
    EXPECT_FLOAT_EQ(January().Part(parts[i]).Eff(2), 0.0f) << i;  // no night hours: not touched
  }
}

// What a pass books of the fans and the gains is gone when the next pass starts (the year's and
// every month's set made new), so a pass that another follows books none of it: the room balance
// of such a pass leaves the five parts empty and still forms the day part's row.
TEST_F(RoomGains, APassThatAnotherFollowsLeavesTheGainsToItAndTheNextStartClearsThem) {
  const ResultPart parts[] = {ResultPart::FanPart, ResultPart::LightPart, ResultPart::PersonPart,
                              ResultPart::AuxPart, ResultPart::SolarPart};
  for (int d = 1; d <= 2; ++d) {
    w.FanPowerDP.at(d) = 1.0f;
    w.LightGainDP.at(d) = 2.0f;
    w.PersonGainDP.at(d) = 3.0f;
    w.AuxGainDP.at(d) = 4.0f;
    w.SolarGainDP.at(d) = 5.0f;
    w.Dag_ = d;
    BookFanPowerAndGains(w);
  }
  YearResult().SetNew();
  for (int m = 0; m <= 12; ++m) MonthResults(1, m).SetNew();
  for (ResultatClass* set : {&YearResult(), &January()})
    for (const ResultPart part : parts)
      for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(set->Part(part).Ene(p), 0.0f) << static_cast<int>(part) << " " << p;
        EXPECT_EQ(set->Part(part).Eff(p), 0.0f) << static_cast<int>(part) << " " << p;
      }

  runTables().Pl_ProvisionalPass = true;
  runTables().Kv_AirUnitState.FanPower.at(1) = 0.8f;
  Bv().Bv_Fantal.at(1) = 2.5f;
  w.Dag_ = 1;
  RoomBalance(w);
  runTables().Pl_ProvisionalPass = false;
  // The fans' 0.8 x 2.5 = 2 W/m2 are formed, but reach neither the sets nor the balance row, which
  // the next pass's start clears as well.
  EXPECT_FLOAT_EQ(w.FanPowerDP.at(1), 2.0f);
  EXPECT_FLOAT_EQ(balanceTables().Lv_ClassBalance.at(1, kBalanceFans, kClass), 0.0f);
  for (ResultatClass* set : {&YearResult(), &January()})
    for (const ResultPart part : parts) EXPECT_EQ(set->Part(part).Ene(1), 0.0f) << static_cast<int>(part);
  // The pass after it forms the row.
  RoomBalance(w);
  EXPECT_FLOAT_EQ(balanceTables().Lv_ClassBalance.at(1, kBalanceFans, kClass), 2.0f);
}

}  // namespace
}  // namespace qn7::test
