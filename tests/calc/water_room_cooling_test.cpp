/*
 * Checks how much cooling a room still needs from water-borne equipment once the supply air has
 * taken its share, and how that remainder is booked as machine, electricity, district or free
 * cooling. Each table row is written into the shared input, climate, run and balance state for one
 * day part, then a single call is made. The returned powers, the year and month energies and the
 * class power table are compared with the row. The state must be filled before the call, since the
 * call itself receives only three indexes.
 */
#include "calc/water_room_cooling.h"

#include <gtest/gtest.h>

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"
#include "support/class_month_shares.h"

namespace qn7 {
namespace {

constexpr int kCooledClass = 60;        // 30 degC
constexpr float kHours = 100.0f;  // of each day part, all in January
// The room needs (30 - 20) x 2 = 20 W/m2 below its balance temperature; the supply air, 8 K under
// the room at 1 l/(s m2), takes 9.7248 of it.
constexpr float kRest = 20.0f - 8.0f * 1.2156f;
// Preset for the class power entry. No expected power is negative, so finding -1 afterwards proves
// that the call did not write there.
constexpr float kUnchanged = -1.0f;

struct CoolingCase {
  const char* name;
  int system, ac, acNight, nightFan, freeCool;
  float freeCoolTemp, outdoor, coolFactor, flow;
  int dayPart;
  // The free power returned and the free power booked can differ: with factor 3 the room gets
  // 10.2752 W/m2 but 3.4251 is booked, while with factor 1 the full 10.2752 is.
  float machine, free, el, di, freeBooked;
};

class WaterRoomCoolingTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt();
    runTables().USERDAY_I = 1;
    // The 200 hours are the two day parts of 100 hours together.
    climateTables().Kv_MonthClassHours.at(0, kCooledClass) = 200;
    test::ClassHoursInOneMonth(kCooledClass, 1, 200.0f);
  }
  static void Arrange(const CoolingCase& k) {
    const int d = k.dayPart;
    Bv().Bv_Systemval.at(1) = k.system;
    Bl().Bl_AC.at(1) = k.ac;
    // The night flags matter in day part 2 alone: the day rows leave both at 0 and still expect
    // cooling. At night 1 with 1 cools, but 2 with 1 does not, as they have no bit in common.
    Bl().Bl_ACnight.at(1) = k.acNight;
    Bv().Bv_NightFan.at(1) = k.nightFan;
    Bl().Bl_FreeCool.at(1) = k.freeCool;
    Bv().Bv_FreeCoolTemp.at(1) = k.freeCoolTemp;
    Bv().Bv_CoolFactor.at(1) = k.coolFactor;
    runTables().Kv_DayPartTemp.at(d, kCooledClass) = k.outdoor;
    runTables().Kv_UserDayHours.at(d, kCooledClass) = kHours;
    runTables().Lv_ClassIndoorTemp.at(1, d, kCooledClass) = 25.0f;
    runTables().Lv_SupplyAirTemp.at(1, d, kCooledClass) = 17.0f;
    // Flow 1 leaves 20 - 9.7248 = 10.2752 W/m2 to the water side. Flow 3 could take 29.1744, more
    // than the 20 needed, so the remainder is zero, not negative.
    balanceTables().Lv_SupplyAirFlow.at(1, d, kCooledClass) = k.flow;
    balanceTables().Lv_BalansTemp.at(1, d, kCooledClass) = 20.0f;
    // This table counts day parts from 0, unlike the tables above that count from 1, so the day is
    // row 0 here.
    balanceTables().Lv_ClassLossFactor.at(d - 1, kCooledClass) = 2.0f;
    balanceTables().Lv_CoolPowers.at(3, d, kCooledClass) = kUnchanged;
  }
};

// The parameter is added in a class of its own so that the plain fixture stays usable with TEST_F.
class WaterRoomCoolingCase : public WaterRoomCoolingTest, public ::testing::WithParamInterface<CoolingCase> {};

TEST_P(WaterRoomCoolingCase, CoolsBeyondTheSupplyAirAndBooksIt) {
  const CoolingCase& k = GetParam();
  const int d = k.dayPart;
  Arrange(k);
  const WaterRoomCooling got = WaterBorneRoomCooling(1, kCooledClass, d);
  EXPECT_NEAR(got.machine, k.machine, 1e-4f);
  EXPECT_NEAR(got.free, k.free, 1e-4f);
  ResultatClass& year = YearResult();
  // Energies are power times 100 hours, so the tolerance is also 100 times that of the powers.
  EXPECT_NEAR(year.CoolMachWater().Ene(d), k.machine * kHours, 1e-2f);
  EXPECT_NEAR(year.CoolMachWaterEl().Ene(d), k.el * kHours, 1e-2f);
  EXPECT_NEAR(year.CoolMachWaterDi().Ene(d), k.di * kHours, 1e-2f);
  EXPECT_NEAR(year.CoolMachWaterFree().Ene(d), k.freeBooked * kHours, 1e-2f);
  // 3 - d is the other day part, which must receive nothing.
  EXPECT_FLOAT_EQ(year.CoolMachWater().Ene(3 - d), 0.0f);
  // Free cooling also leaves the preset in place, because this entry takes machine power alone.
  EXPECT_NEAR(balanceTables().Lv_CoolPowers.at(3, d, kCooledClass), k.machine > 0.0f ? k.machine : kUnchanged, 1e-4f);
  if (k.machine > 0.0f) {
    // All hours lie in January, so month 1 must hold the whole year's energy, 1027.52 Wh/m2 for a
    // remainder of 10.2752.
    EXPECT_NEAR(MonthResults(1, 1).CoolMachWater().Ene(d), k.machine * kHours, 1e-2f);
  }
}

// system, AC, AC at night, fans at night, free cooling, its highest outdoor temperature, outdoor,
// cooling factor, flow, day part; machine, free, then the booked El, Di and Free powers.
const CoolingCase kCoolingCases[] = {
    {"machine", 3, 1, 0, 0, 0, 15.0f, 30.0f, 3.0f, 1.0f, 1, kRest, 0, kRest / 3, 0, 0},
    {"district cold", 3, 1, 0, 0, 0, 15.0f, 30.0f, 1.0f, 1.0f, 1, kRest, 0, 0, kRest, 0},
    {"factor near 1 is a machine", 3, 1, 0, 0, 0, 15.0f, 30.0f, 1.0005f, 1.0f, 1, kRest, 0, kRest / 1.0005f, 0, 0},
    {"free at its highest temperature", 3, 1, 0, 0, 1, 30.0f, 30.0f, 3.0f, 1.0f, 1, 0, kRest, 0, 0, kRest / 3},
    {"free with district cold", 3, 1, 0, 0, 1, 30.0f, 30.0f, 1.0f, 1.0f, 1, 0, kRest, 0, 0, kRest},
    {"too warm for free cooling", 3, 1, 0, 0, 1, 29.5f, 30.0f, 3.0f, 1.0f, 1, kRest, 0, kRest / 3, 0, 0},
    {"free cooling flag True is not 1", 3, 1, 0, 0, -1, 30.0f, 30.0f, 3.0f, 1.0f, 1, kRest, 0, kRest / 3, 0, 0},
    {"supply air covers the need", 3, 1, 0, 0, 0, 15.0f, 30.0f, 3.0f, 3.0f, 1, 0, 0, 0, 0, 0},
    {"another system", 1, 1, 0, 0, 0, 15.0f, 30.0f, 3.0f, 1.0f, 1, 0, 0, 0, 0, 0},
    {"no cooling", 3, 0, 0, 0, 0, 15.0f, 30.0f, 3.0f, 1.0f, 1, 0, 0, 0, 0, 0},
    {"night with fans and night cooling", 3, 1, 1, 1, 0, 15.0f, 30.0f, 3.0f, 1.0f, 2, kRest, 0, kRest / 3, 0, 0},
    {"night without fans", 3, 1, 1, 0, 0, 15.0f, 30.0f, 3.0f, 1.0f, 2, 0, 0, 0, 0, 0},
    {"night without night cooling", 3, 1, 0, 1, 0, 15.0f, 30.0f, 3.0f, 1.0f, 2, 0, 0, 0, 0, 0},
    {"night flags share no bit", 3, 1, 2, 1, 0, 15.0f, 30.0f, 3.0f, 1.0f, 2, 0, 0, 0, 0, 0},
};

// Test names may not contain spaces, so the suffix is the row's index. Inserting a row renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Cases, WaterRoomCoolingCase, ::testing::ValuesIn(kCoolingCases),
                         [](const ::testing::TestParamInfo<CoolingCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(WaterRoomCoolingTest, ZeroCoolingFactorRaisesDivisionByZero) {
  // Row 0 has a remaining need and no free cooling, so the calculation gets as far as dividing by
  // the factor. A row without a need would not serve here.
  CoolingCase k = kCoolingCases[0];
  k.coolFactor = 0.0f;
  Arrange(k);
  EXPECT_EQ(test::ErrorNumberOf([] { WaterBorneRoomCooling(1, kCooledClass, 1); }), 11);
}

}  // namespace
}  // namespace qn7
