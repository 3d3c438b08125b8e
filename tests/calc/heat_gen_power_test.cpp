// The heat each production unit delivered, kept per user day (HeatGenPower), over whole runs of
// the shipped type buildings with the real energy balance: it is what the heat supply booked in
// UnitHeatDetail during that user day, the other user day does not overwrite it, a run starts it
// afresh, and power times the class hours gives the energy the units delivered.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/class_heat_supply.h"
#include "calc/main_flow_calc.h"
#include "calc/run_driver_fixture.h"
#include "support/working_day_all_week.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/results/run_results.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"

namespace qn7 {
namespace {
namespace heat_gen_power {

// What the heat supply left after the last balance of a user day: its delivered-heat detail,
// the class hours and the week share it weighed the classes by.
struct UserDayRecord {
  std::unique_ptr<UnitHeatDetailTable> detail = std::make_unique<UnitHeatDetailTable>();
  std::unique_ptr<EffectiveHoursTable> hours = std::make_unique<EffectiveHoursTable>();
  Single weekShare = 0.0f;
  int balances = 0;
};
UserDayRecord* gRecords = nullptr;  // user days 1, 2 at [1], [2]

// The real balance, then a record of what it left for its user day.
void BalanceAndRecord(Primärenergi* supply) {
  struct Reinstall {
    ~Reinstall() { mainFlowCalcHook() = &BalanceAndRecord; }
  } reinstall;
  mainFlowCalcHook() = nullptr;
  Df_MainFlowCalc(supply);
  const RunTables& rt = runTables();
  UserDayRecord& r = gRecords[rt.USERDAY_I];
  *r.detail = rt.UnitHeatDetail;
  *r.hours = rt.Kv_UserDayHours;
  r.weekShare = SupplyWeekShare();
  ++r.balances;
}

class HeatGenPowerRuns : public test::RunDriverFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    gRecords = records_;
    mainFlowCalcHook() = &BalanceAndRecord;
  }
  void TearDown() override {
    mainFlowCalcHook() = nullptr;
    gRecords = nullptr;
    RunDriverFixture::TearDown();
  }
  void RunClean() {
    for (UserDayRecord& r : records_) r.balances = 0;
    Run();
    for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
  }

  // Every entry of user day d is the delivered heat its last balance booked; the consumers the
  // supply has no place for stay 0.
  void ExpectUserDayAsBooked(int d) {
    SCOPED_TRACE("user day " + std::to_string(d));
    const HeatGenPowerTable& power = runHeatGenPower();
    const UnitHeatDetailTable& detail = *records_[d].detail;
    int mismatches = 0;
    for (Integer u = 1; u <= 26; ++u)
      for (int c = -2; c <= 3; ++c)
        for (int p = 1; p <= 2; ++p)
          for (int t = kClassMin; t <= kClassMax; ++t) {
            const Single booked = u <= 25 && c >= 1 ? detail.at(p, c, kUnitHeatDelivered, u, t) : 0.0f;
            if (power.at(d, u, c, p, t) != booked && ++mismatches <= 5)
              ADD_FAILURE() << "unit " << u << " consumer " << c << " part " << p << " class " << t << ": "
                            << power.at(d, u, c, p, t) << " kW, booked " << booked;
          }
    EXPECT_EQ(mismatches, 0);
  }

  // Energy in = energy out: the delivered power (kW) of each class times its hours of the user
  // day, weighed by the user day's share of the week, summed over the user days, is the energy
  // (kWh) the supply's table holds as delivered, per unit, consumer and part of the day.
  void ExpectPowerTimesHoursIsTheDeliveredEnergy(int userDays) {
    const Primärenergi& supply = *MyPrimEnergy();
    const HeatGenPowerTable& power = runHeatGenPower();
    double all = 0.0;
    for (Integer u = 1; u <= supply.UnitNr; ++u)
      for (int c = 1; c <= 3; ++c)
        for (int p = 1; p <= 2; ++p) {
          double energy = 0.0;
          for (int d = 1; d <= userDays; ++d)
            for (int t = kClassMin; t <= kClassMax; ++t)
              energy += static_cast<double>(power.at(d, u, c, p, t)) * records_[d].hours->at(p, t) * records_[d].weekShare;
          const double booked = supply.Energy(p, c, 2, u);
          EXPECT_NEAR(energy, booked, 1e-4 * booked + 1e-3) << "unit " << u << " consumer " << c << " part " << p;
          all += energy;
        }
    EXPECT_GT(all, 0.0);
  }

  UserDayRecord records_[3];
};

TEST_P(HeatGenPowerRuns, OneUserDayKeepsWhatTheSupplyDeliveredAndLeavesTheSecondEmpty) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  test::WorkingDayAllWeek();
  RunClean();
  ASSERT_FALSE(runTables().Bl_TwoUserDays);
  ASSERT_GT(records_[1].balances, 0);
  ASSERT_EQ(records_[2].balances, 0);
  EXPECT_FLOAT_EQ(records_[1].weekShare, 1.0f);
  ExpectUserDayAsBooked(1);
  const HeatGenPowerTable& power = runHeatGenPower();
  for (Integer u = 1; u <= 26; ++u)
    for (int c = -2; c <= 3; ++c)
      for (int p = 1; p <= 2; ++p)
        for (int t = kClassMin; t <= kClassMax; ++t) ASSERT_EQ(power.at(2, u, c, p, t), 0.0f) << u << c << p << t;
  ExpectPowerTimesHoursIsTheDeliveredEnergy(1);
}

TEST_P(HeatGenPowerRuns, TwoUserDaysAreKeptApartAndTheNextRunStartsAfresh) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  // Weekdays and holidays apart; the holidays 4 K cooler, so their heat differs. No heating
  // after the heat recovery: each user day's balance runs twice, and the second pass must
  // replace the first pass's powers, not add to them.
  Bl().HVACDAY = 1;
  for (int s = 1; s <= 2; ++s) Lv().Lv_MinTillatenTemp.at(2, s) -= 4.0f;
  for (Integer u = 1; u <= 2; ++u) Bv().Bv_VerkningsgradVariUse.at(u, 4) = 1.0f;
  RunClean();
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  ASSERT_GE(records_[1].balances, 2);
  ASSERT_GE(records_[2].balances, 2);
  // The two shares make the week: 5/7 and 2/7.
  EXPECT_NEAR(records_[1].weekShare + records_[2].weekShare, 1.0, 1e-5);
  ExpectUserDayAsBooked(1);
  ExpectUserDayAsBooked(2);
  const HeatGenPowerTable& power = runHeatGenPower();
  double difference = 0.0;
  for (Integer u = 1; u <= 25; ++u)
    for (int c = 1; c <= 3; ++c)
      for (int p = 1; p <= 2; ++p)
        for (int t = kClassMin; t <= kClassMax; ++t)
          difference += std::abs(static_cast<double>(power.at(1, u, c, p, t)) - power.at(2, u, c, p, t));
  EXPECT_GT(difference, 1.0);
  ExpectPowerTimesHoursIsTheDeliveredEnergy(2);

  // Back to one user day: nothing of the last run's holiday stays, neither its powers nor its
  // months.
  test::WorkingDayAllWeek();
  RunClean();
  ASSERT_FALSE(runTables().Bl_TwoUserDays);
  for (int m = 0; m <= 12; ++m) {
    ResultatClass& holiday = MonthResults(2, m);
    for (FysikalClass* part : {&holiday.HeatRad(), &holiday.HotWater(), &holiday.PersonPart(), &holiday.FanPart()})
      EXPECT_EQ(part->Ene(0), 0.0f) << m;
  }
  for (Integer u = 1; u <= 26; ++u)
    for (int c = -2; c <= 3; ++c)
      for (int p = 1; p <= 2; ++p)
        for (int t = kClassMin; t <= kClassMax; ++t) ASSERT_EQ(power.at(2, u, c, p, t), 0.0f) << u << c << p << t;
  ExpectUserDayAsBooked(1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, HeatGenPowerRuns, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace heat_gen_power
}  // namespace
}  // namespace qn7
