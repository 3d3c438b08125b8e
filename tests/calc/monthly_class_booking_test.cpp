#include "calc/monthly_class_booking.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "calc/quiet_flow_components.h"
#include "model/input/month_distrub_input.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr int kBookedClass = -10;  // -5 degC

// Class -10 has 100 hours in the year: half in January, 30 % in February, 20 % in December.
// User day 2 is being calculated, monthly operating shares are off.
class MonthlyClassBooking : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt();  // made on first use, the settings start the run at user day 1
    runTables().USERDAY_I = 2;
    YearHours(100.0f);
    SetShares({{1, 0.5f}, {2, 0.3f}, {12, 0.2f}});
  }
  // The class's hours in the year, the same in either day part and both together.
  static void YearHours(Single hours) {
    for (int p = 0; p <= 2; ++p) climateTables().Kv_MonthShare.at(p, 0, kBookedClass) = hours;
  }
  // The same months for either day part and both together.
  static void SetShares(std::initializer_list<std::pair<int, Single>> shares) {
    for (int p = 0; p <= 2; ++p) {
      for (int m = 1; m <= 12; ++m) climateTables().Kv_MonthShare.at(p, m, kBookedClass) = 0.0f;
      for (auto [m, s] : shares) climateTables().Kv_MonthShare.at(p, m, kBookedClass) = s;
    }
  }
  // Monthly operating shares on; the building in operation every month (month 0 the mean).
  static void OperatingSharesOn() {
    auto& f = MonthDistrub().MonthDistrub_Factors;
    for (int g = 0; g <= 10; ++g)
      for (int m = 0; m <= 12; ++m) f.at(g, m) = 1.0f;
    MonthDistrub().MonthDistrub_Control.at(1) = 1;
  }
  static bool Created(int month) { return MonthResultsTable().has(2, month); }
  ScriptedMessageBoxes boxes;
};

TEST_F(MonthlyClassBooking, EnergyFollowsTheClassHoursIntoTheMonthsOfTheUserDay) {
  AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::FanPart), 2.0f, 150.0f, kBookedClass, 1);
  // 2 W/m2 x 150 h x 0.5, 0.3, 0.2
  EXPECT_FLOAT_EQ(MonthResults(2, 1).FanPart().Ene(1), 150.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 2).FanPart().Ene(1), 90.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 12).FanPart().Ene(1), 60.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 12).FanPart().Eff(1), 2.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).FanPart().Ene(2), 0.0f);  // only the day part given
  // Months without hours of the class, the year and the other user days are not even created.
  for (int m : {0, 3, 7, 11}) EXPECT_FALSE(Created(m)) << m;
  EXPECT_FALSE(MonthResultsTable().has(1, 1));
  EXPECT_FALSE(MonthResultsTable().has(0, 1));
}

TEST_F(MonthlyClassBooking, AClassWithAllItsHoursInJanuaryBooksEverythingThere) {
  SetShares({{1, 1.0f}});
  AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::HeatRad), 3.0f, 40.0f, kBookedClass, 2);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).HeatRad().Ene(2), 120.0f);
  for (int m = 2; m <= 12; ++m) EXPECT_FALSE(Created(m)) << m;
}

// The day's hours of a class and its night's may fall in different months (a class of mild days
// in spring, of mild nights in summer): each day part books by its own months, by unit and
// through a plan alike; a peak reaches only the months of its day part.
TEST_F(MonthlyClassBooking, EachDayPartBooksIntoTheMonthsOfItsOwnHours) {
  ClimateTables& climate = climateTables();
  for (int m = 1; m <= 12; ++m)
    for (int p = 0; p <= 2; ++p) climate.Kv_MonthShare.at(p, m, kBookedClass) = 0.0f;
  climate.Kv_MonthShare.at(1, 4, kBookedClass) = 1.0f;  // by day all in April
  climate.Kv_MonthShare.at(2, 7, kBookedClass) = 0.5f;  // by night half in July, half in August
  climate.Kv_MonthShare.at(2, 8, kBookedClass) = 0.5f;
  climate.Kv_MonthShare.at(0, 4, kBookedClass) = 0.5f;  // both: what the day parts' hours give
  climate.Kv_MonthShare.at(0, 7, kBookedClass) = 0.25f;
  climate.Kv_MonthShare.at(0, 8, kBookedClass) = 0.25f;

  AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::FanPart), 2.0f, 10.0f, kBookedClass, 1);
  AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::FanPart), 2.0f, 10.0f, kBookedClass, 2);
  ClassMonthPlan plan(10.0f, kBookedClass, 2);
  plan.BookMonths(ResultUnit::Of(ResultPart::HeatRad), 3.0f);
  SetMonthlyMaxForTempClass(ResultUnit::Of(ResultPart::CoolMachEl), 5.0f, kBookedClass, 1);

  EXPECT_FLOAT_EQ(MonthResults(2, 4).FanPart().Ene(1), 20.0f);  // 2 x 10 x 1
  EXPECT_FLOAT_EQ(MonthResults(2, 4).FanPart().Ene(2), 0.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 7).FanPart().Ene(2), 10.0f);  // 2 x 10 x 0.5
  EXPECT_FLOAT_EQ(MonthResults(2, 8).FanPart().Ene(2), 10.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 7).FanPart().Ene(1), 0.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 7).HeatRad().Ene(2), 15.0f);  // 3 x 10 x 0.5
  EXPECT_FLOAT_EQ(MonthResults(2, 4).HeatRad().Ene(2), 0.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 4).CoolMachEl().Eff(1), 5.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 7).CoolMachEl().Eff(1), 0.0f);
}

TEST_F(MonthlyClassBooking, AClassWithoutYearlyHoursGetsNoMaximumNorCostButItsSharesStillBookEnergy) {
  YearHours(0.0f);
  SetMonthlyMaxForTempClass(ResultUnit::Of(ResultPart::FanPart), 5.0f, kBookedClass, 1);
  ScaleMonthlyCostForTempClass(ResultUnit::Of(ResultPart::FanPart), 2.0f, kBookedClass, 1);
  EXPECT_FALSE(Created(1));
  // The energy booking does not look at the yearly hours, only at the month shares.
  AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::FanPart), 1.0f, 10.0f, kBookedClass, 1);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).FanPart().Ene(1), 5.0f);

  // No shares at all: nothing is booked anywhere.
  SetShares({});
  AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::LightPart), 1.0f, 10.0f, kBookedClass, 1);
  for (int m : {1, 2, 12}) EXPECT_FLOAT_EQ(MonthResults(2, m).LightPart().Ene(1), 0.0f) << m;
  for (int m = 3; m <= 11; ++m) EXPECT_FALSE(Created(m)) << m;
}

// A peak comes from a class the climate has hours of: a colder class the loop passes over
// without hours (class -30, no hours) sets no year peak, directly or through a plan; the class
// with hours sets its own.
TEST_F(MonthlyClassBooking, OnlyAClassWithHoursSetsTheYearsPeak) {
  constexpr int kEmptyClass = -30;
  for (int p = 0; p <= 2; ++p)
    for (int m = 0; m <= 12; ++m) climateTables().Kv_MonthShare.at(p, m, kEmptyClass) = 0.0f;
  const ResultUnit heat = ResultUnit::Of(ResultPart::BuildingHeat);
  BookClassPeak(heat, 24.9f, kEmptyClass, 1, 0);
  ClassPeakPlan(kEmptyClass, 2).BookPeak(heat, 24.9f, 0);
  EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Eff(1), 0.0f);
  EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Eff(2), 0.0f);
  BookClassPeak(heat, 3.1f, kBookedClass, 1, 0);
  ClassPeakPlan(kBookedClass, 2).BookPeak(heat, 3.7f, 0);
  EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Eff(1), 3.1f);
  EXPECT_FLOAT_EQ(YearResult().BuildingHeat().Eff(2), 3.7f);
  EXPECT_FALSE(ClassHasHours(kEmptyClass, 1));
  EXPECT_TRUE(ClassHasHours(kBookedClass, 2));
}

TEST_F(MonthlyClassBooking, MaximaKeepTheLargestAndCostFactorsMultiply) {
  MonthResults(2, 2).CoolMachEl().SetKostEff(1, 1.5f);
  MonthResults(2, 2).CoolMachEl().SetKostEne(1, 10.0f);
  MonthResults(2, 3).CoolMachEl().SetKostEne(1, 10.0f);  // the class has no hours in March
  SetMonthlyMaxForTempClass(ResultUnit::Of(ResultPart::CoolMachEl), 5.0f, kBookedClass, 1);
  SetMonthlyMaxForTempClass(ResultUnit::Of(ResultPart::CoolMachEl), 3.0f, kBookedClass, 1);
  ScaleMonthlyCostForTempClass(ResultUnit::Of(ResultPart::CoolMachEl), 2.0f, kBookedClass, 1);
  ScaleMonthlyCostForTempClass(ResultUnit::Of(ResultPart::CoolMachEl), 2.0f, kBookedClass, 1);
  for (int m : {1, 2, 12}) EXPECT_FLOAT_EQ(MonthResults(2, m).CoolMachEl().Eff(1), 5.0f) << m;
  EXPECT_FLOAT_EQ(MonthResults(2, 2).CoolMachEl().KostEff(1), 6.0f);   // 1.5 x 2 x 2
  EXPECT_FLOAT_EQ(MonthResults(2, 2).CoolMachEl().KostEne(1), 40.0f);  // 10 x 2 x 2
  EXPECT_FLOAT_EQ(MonthResults(2, 3).CoolMachEl().KostEne(1), 10.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 3).CoolMachEl().Eff(1), 0.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 2).CoolMachEl().Eff(2), 0.0f);
}

TEST_F(MonthlyClassBooking, IndexedComponentsAreReachedByUnit) {
  AddMonthlyEnergyForTempClass(ResultUnit::Transmission(2, 7), 2.0f, 10.0f, kBookedClass, 1);
  AddMonthlyEnergyForTempClass(ResultUnit::User(3, 1), 1.0f, 10.0f, kBookedClass, 2);
  AddMonthlyEnergyForTempClass(ResultUnit::Vent(2), 4.0f, 10.0f, kBookedClass, 0);
  AddMonthlyEnergyForTempClass(ResultUnit::OfriVent(1), 4.0f, 10.0f, kBookedClass, 1);
  ResultatClass& jan = MonthResults(2, 1);
  EXPECT_FLOAT_EQ(jan.Transmission(2, 7).Ene(1), 10.0f);  // 2 W/m2 x 10 h x 0.5
  EXPECT_FLOAT_EQ(jan.Transmission(1, 7).Ene(1), 0.0f);
  EXPECT_FLOAT_EQ(jan.Transmission(2, 6).Ene(1), 0.0f);
  EXPECT_FLOAT_EQ(jan.User(3, 1)->Ene(2), 5.0f);
  EXPECT_FLOAT_EQ(jan.User(3, 2)->Ene(2), 0.0f);
  EXPECT_FLOAT_EQ(jan.Vent(2).Ene(0), 20.0f);
  EXPECT_FLOAT_EQ(jan.OfriVent(1).Ene(1), 20.0f);
}

// A month without hours of the class books nothing, but hours that are not finite still overflow
// there (0 x infinite hours is no number), before any month set is made.
TEST_F(MonthlyClassBooking, MonthsWithoutHoursStillOverflowOnHoursThatAreNotFinite) {
  const Single inf = std::numeric_limits<Single>::infinity();
  const Single nan = std::numeric_limits<Single>::quiet_NaN();
  struct Case {
    int monthWithHours;  // 0: none
    Single hours;
    int error;
  };
  const Case cases[] = {
      {0, inf, 6},
      {0, nan, 6},
      {0, 150.0f, 0},
      {12, inf, 6},  // January comes first and has no hours
  };
  for (const Case& c : cases) {
    if (c.monthWithHours != 0) SetShares({{c.monthWithHours, 0.2f}});
    else SetShares({});
    EXPECT_EQ(ErrorNumberOf([&] { AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::FanPart), 2.0f, c.hours,
                                                                kBookedClass, 1); }),
              c.error)
        << c.hours;
    for (int m = 1; m <= 12; ++m) EXPECT_FALSE(Created(m)) << c.hours << " month " << m;
  }
}

// Each family's index is checked when a month's set is reached through it, so a class without
// any month hours books nothing and raises nothing even for a unit outside its family.
TEST_F(MonthlyClassBooking, AUnitsIndexIsCheckedWhenAMonthIsReached) {
  const ResultUnit outside[] = {ResultUnit::Transmission(3, 0), ResultUnit::Transmission(0, 25), ResultUnit::Vent(6),
                                ResultUnit::OfriVent(3), ResultUnit::OfriVent(-1)};
  for (const ResultUnit& unit : outside) {
    SetShares({{1, 0.5f}, {2, 0.3f}, {12, 0.2f}});
    EXPECT_EQ(ErrorNumberOf([&] { AddMonthlyEnergyForTempClass(unit, 1.0f, 10.0f, kBookedClass, 1); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { SetMonthlyMaxForTempClass(unit, 1.0f, kBookedClass, 1); }), 9);
    SetShares({});
    EXPECT_EQ(ErrorNumberOf([&] { AddMonthlyEnergyForTempClass(unit, 1.0f, 10.0f, kBookedClass, 1); }), 0);
  }
}

TEST_F(MonthlyClassBooking, WithOperatingSharesTheComponentsLoadGroupScalesTheMonth) {
  OperatingSharesOn();
  SetShares({{1, 1.0f}});
  struct Case {
    const char* name;
    ResultPart part;
    int group;  // 0: no group, the factor is 1
  };
  const Case cases[] = {{"AuxPart", ResultPart::AuxPart, 3},       {"ExtraEl", ResultPart::ExtraEl, 6},
                        {"HotWater", ResultPart::HotWater, 5},     {"LightPart", ResultPart::LightPart, 1},
                        {"PersonPart", ResultPart::PersonPart, 2}, {"SolarPart", ResultPart::SolarPart, 4},
                        {"FanPart", ResultPart::FanPart, 0},       {"HeatBatt", ResultPart::HeatBatt, 0}};
  for (const Case& c : cases) {
    // Every other group in full operation, so only the component's own group can lower it.
    OperatingSharesOn();
    if (c.group != 0) MonthDistrub().MonthDistrub_Factors.at(c.group, 1) = 0.25f;
    const Single expected = c.group != 0 ? 50.0f : 200.0f;  // 2 W/m2 x 100 h (x 0.25)
    AddMonthlyEnergyForTempClass(ResultUnit::Of(c.part), 2.0f, 100.0f, kBookedClass, 1);
    EXPECT_FLOAT_EQ(MonthResults(2, 1).Part(c.part).Ene(1), expected) << c.name;
    AddMonthlyEnergyForTempClass(ResultUnit::Of(c.part), 2.0f, 100.0f, kBookedClass, 2);
    EXPECT_FLOAT_EQ(MonthResults(2, 1).Part(c.part).Ene(2), expected) << c.name;
  }
  // The user-defined components have no load group.
  MonthDistrub().MonthDistrub_Factors.at(1, 1) = 0.25f;
  AddMonthlyEnergyForTempClass(ResultUnit::User(1, 1), 2.0f, 100.0f, kBookedClass, 1);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).User(1, 1)->Ene(1), 200.0f);
}

TEST_F(MonthlyClassBooking, APartYearBuildingTakesTheEffectiveHoursAndItsMonthlyOperation) {
  // 80 effective hours of the class in the night part; the building runs half of January.
  runTables().Kv_EffectiveHours.at(2, kBookedClass) = 80.0f;
  struct Case {
    Single yearMean;  // month 0 of the building's operation
    Single expected;  // Ene(2) of January
  };
  const Case cases[] = {
      // 80 h x 0.5 (operation in January) x 0.25 (lighting) x 0.5 (January's share) x 2 W/m2;
      // the 999 hours passed in are not used.
      {0.5f, 10.0f},
      {0.9998f, 10.0f},
      // At 0.9999 the building counts as in operation all year: 999 h x 0.25 x 0.5 x 2 W/m2.
      {0.9999f, 249.75f},
  };
  for (const Case& c : cases) {
    OperatingSharesOn();
    MonthResults(2, 1).LightPart().SetNew();
    MonthDistrub().MonthDistrub_Factors.at(0, 0) = c.yearMean;
    MonthDistrub().MonthDistrub_Factors.at(0, 1) = 0.5f;
    MonthDistrub().MonthDistrub_Factors.at(1, 1) = 0.25f;
    AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::LightPart), 2.0f, 999.0f, kBookedClass, 2);
    EXPECT_FLOAT_EQ(MonthResults(2, 1).LightPart().Ene(2), c.expected) << c.yearMean;
  }
}

// A plan books many components of one class, hours and day part as BookClassEnergy and
// BookClassPeak book each.
TEST_F(MonthlyClassBooking, APlanBooksEachComponentIntoTheMonthsAndTheYear) {
  ClassMonthPlan plan(150.0f, kBookedClass, 1);
  plan.BookEnergy(ResultUnit::Transmission(1, 3), 2.0f);
  plan.BookEnergy(ResultUnit::Vent(2), 4.0f);
  plan.BookEnergy(ResultUnit::OfriVent(1), 1.0f);
  plan.BookEnergy(ResultUnit::Transmission(1, 3), 3.0f);  // the same component again adds
  // (2 + 3) W/m2 x 150 h x 0.5, 0.3, 0.2; the year 5 x 150.
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(1, 3).Ene(1), 375.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 2).Transmission(1, 3).Ene(1), 225.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 12).Transmission(1, 3).Ene(1), 150.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 12).Transmission(1, 3).Eff(1), 3.0f);
  EXPECT_FLOAT_EQ(YearResult().Transmission(1, 3).Ene(1), 750.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 2).Vent(2).Ene(1), 180.0f);
  EXPECT_FLOAT_EQ(YearResult().Vent(2).Ene(1), 600.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 12).OfriVent(1).Ene(1), 30.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(1, 3).Ene(2), 0.0f);
  // The months alone: a load group changes nothing while the operating shares are off.
  plan.BookMonths(ResultUnit::Of(ResultPart::LightPart), 2.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).LightPart().Ene(1), 150.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 12).LightPart().Eff(1), 2.0f);
  EXPECT_FLOAT_EQ(YearResult().LightPart().Ene(1), 0.0f);
  for (int m = 3; m <= 11; ++m) EXPECT_FALSE(Created(m)) << m;

  // Peaks: the months in which the class occurs and the year's maximum.
  ClassPeakPlan peaks(kBookedClass, 2);
  peaks.BookPeak(ResultUnit::Transmission(2, 4), 6.0f, 1);
  peaks.BookPeak(ResultUnit::Transmission(2, 4), 5.0f, 1);
  peaks.BookPeak(ResultUnit::Vent(1), 3.0f, 0);
  for (int m : {1, 2, 12}) EXPECT_FLOAT_EQ(MonthResults(2, m).Transmission(2, 4).Eff(2), 6.0f) << m;
  EXPECT_FLOAT_EQ(YearResult().Transmission(2, 4).Eff(2), 6.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 2).Vent(1).Eff(2), 3.0f);
  EXPECT_FLOAT_EQ(YearResult().Vent(1).Eff(2), 3.0f);
  // The months' maximum alone: the year's per-class maximum stays as it was.
  peaks.BookMonthlyMax(ResultUnit::Of(ResultPart::FanPart), 4.0f);
  peaks.BookMonthlyMax(ResultUnit::Of(ResultPart::FanPart), 2.5f);
  for (int m : {1, 2, 12}) EXPECT_FLOAT_EQ(MonthResults(2, m).FanPart().Eff(2), 4.0f) << m;
  EXPECT_FLOAT_EQ(MonthResults(2, 1).FanPart().Eff(1), 0.0f);
  EXPECT_FLOAT_EQ(YearResult().FanPart().Eff(2), 0.0f);
  for (int m = 3; m <= 11; ++m) EXPECT_FALSE(Created(m)) << m;

  // A class without yearly hours: no month peak, and none for the year either.
  YearHours(0.0f);
  ClassPeakPlan none(kBookedClass, 1);
  none.BookPeak(ResultUnit::Transmission(2, 5), 7.0f, 1);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(2, 5).Eff(1), 0.0f);
  EXPECT_FLOAT_EQ(YearResult().Transmission(2, 5).Eff(1), 0.0f);
}

TEST_F(MonthlyClassBooking, APlanFollowsTheOperatingSharesAndThePartYear) {
  OperatingSharesOn();
  SetShares({{1, 0.5f}, {3, 0.5f}});
  MonthDistrub().MonthDistrub_Factors.at(1, 1) = 0.25f;
  MonthDistrub().MonthDistrub_Factors.at(2, 1) = 0.5f;
  {
    // Components without a load group take the full hours; lighting and persons their own shares.
    ClassMonthPlan plan(100.0f, kBookedClass, 1);
    plan.BookEnergy(ResultUnit::Transmission(1, 0), 2.0f);
    plan.BookEnergy(ResultUnit::Of(ResultPart::LightPart), 2.0f);
    plan.BookMonths(ResultUnit::Of(ResultPart::PersonPart), 2.0f);
    EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(1, 0).Ene(1), 100.0f);  // 2 x 100 x 0.5
    EXPECT_FLOAT_EQ(MonthResults(2, 1).LightPart().Ene(1), 25.0f);          // x 0.25
    EXPECT_FLOAT_EQ(MonthResults(2, 3).LightPart().Ene(1), 100.0f);
    EXPECT_FLOAT_EQ(MonthResults(2, 1).PersonPart().Ene(1), 50.0f);  // x 0.5
  }
  // Part of the year: 80 effective hours x 0.5 (operation in January) x 0.5 (January's share)
  // x 2 W/m2; March in full operation: 80 x 1 x 0.5 x 2. The year takes the hours given.
  runTables().Kv_EffectiveHours.at(2, kBookedClass) = 80.0f;
  MonthDistrub().MonthDistrub_Factors.at(0, 0) = 0.5f;
  MonthDistrub().MonthDistrub_Factors.at(0, 1) = 0.5f;
  ClassMonthPlan plan(999.0f, kBookedClass, 2);
  plan.BookEnergy(ResultUnit::Transmission(2, 9), 2.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(2, 9).Ene(2), 40.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 3).Transmission(2, 9).Ene(2), 80.0f);
  EXPECT_FLOAT_EQ(YearResult().Transmission(2, 9).Ene(2), 1998.0f);
}

// Hours that overflow in a month, or are not finite, raise the overflow where one booking at a
// time raised it: after the months before it are booked.
TEST_F(MonthlyClassBooking, APlanRaisesAnOverflowWhereTheMonthByMonthBookingRaisedIt) {
  SetShares({{1, 0.5f}, {2, 4.0f}});
  ClassMonthPlan plan(1e38f, kBookedClass, 1);
  EXPECT_EQ(ErrorNumberOf([&] { plan.BookEnergy(ResultUnit::Transmission(1, 1), 1e-30f); }), 6);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(1, 1).Ene(1), 5e7f);  // 1e-30 x 1e38 x 0.5
  EXPECT_FALSE(Created(2));

  SetShares({});
  ClassMonthPlan infinite(std::numeric_limits<Single>::infinity(), kBookedClass, 1);
  EXPECT_EQ(ErrorNumberOf([&] { infinite.BookEnergy(ResultUnit::Vent(1), 1.0f); }), 6);
  for (int m = 2; m <= 12; ++m) EXPECT_FALSE(Created(m)) << m;
}

// A plan checks a component's indexes and its day part as the month-by-month booking does: an
// index outside raises error 9 once the first month's set is reached, and nothing is booked.
TEST_F(MonthlyClassBooking, APlanRaisesTheIndexErrorsOfTheMonthByMonthBooking) {
  const ResultUnit outside[] = {ResultUnit::Transmission(3, 0), ResultUnit::Transmission(0, -1), ResultUnit::Vent(6),
                                ResultUnit::OfriVent(3)};
  ClassMonthPlan plan(10.0f, kBookedClass, 1);
  ClassPeakPlan peaks(kBookedClass, 1);
  for (const ResultUnit& unit : outside) {
    EXPECT_EQ(ErrorNumberOf([&] { plan.BookEnergy(unit, 1.0f); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { plan.BookMonths(unit, 1.0f); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { peaks.BookPeak(unit, 1.0f, 1); }), 9);
  }
  EXPECT_TRUE(Created(1));
  EXPECT_FALSE(Created(2));
  // A day part outside 0..2, for a single part too.
  ClassMonthPlan night(10.0f, kBookedClass, 3);
  ClassPeakPlan nightPeaks(kBookedClass, -1);
  EXPECT_EQ(ErrorNumberOf([&] { night.BookEnergy(ResultUnit::Of(ResultPart::FanPart), 1.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { nightPeaks.BookPeak(ResultUnit::Vent(1), 1.0f, 1); }), 9);
  for (int d = 0; d <= 2; ++d) {
    EXPECT_FLOAT_EQ(MonthResults(2, 1).FanPart().Ene(d), 0.0f) << d;
    EXPECT_FLOAT_EQ(MonthResults(2, 1).Vent(1).Eff(d), 0.0f) << d;
  }
  EXPECT_FALSE(Created(2));
}

// A power whose product with a month's hours overflows raises error 6 before that month's energy
// or power changes.
TEST_F(MonthlyClassBooking, APlanRaisesAnOverflowOfThePowerTimesTheHours) {
  ClassMonthPlan plan(1e30f, kBookedClass, 1);
  EXPECT_EQ(ErrorNumberOf([&] { plan.BookEnergy(ResultUnit::Vent(1), 1e30f); }), 6);  // 1e30 x 5e29
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Vent(1).Ene(1), 0.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Vent(1).Eff(1), 0.0f);
  EXPECT_FALSE(Created(2));
  EXPECT_FLOAT_EQ(YearResult().Vent(1).Ene(1), 0.0f);
}

// A row of the 25 transmission components books as each component booked alone, read with its
// stride; the other side and the months without hours stay untouched.
TEST_F(MonthlyClassBooking, ARowOfTransmissionComponentsBooksAsEachComponentAlone) {
  Single powers[50];
  for (int h = 0; h < 25; ++h) {
    powers[2 * h] = static_cast<Single>(h + 1);
    powers[2 * h + 1] = 999.0f;  // another table's cell between two components
  }
  ClassMonthPlan plan(150.0f, kBookedClass, 1);
  plan.BookSideFlows(1, powers, 2, 0.0f, 0.0f, nullptr);
  for (int h : {0, 7, 24}) {
    const Single p = static_cast<Single>(h + 1);
    // p W/m2 x 150 h x 0.5, 0.3, 0.2; the year p x 150.
    EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(1, h).Ene(1), 75.0f * p) << h;
    EXPECT_FLOAT_EQ(MonthResults(2, 2).Transmission(1, h).Ene(1), 45.0f * p) << h;
    EXPECT_FLOAT_EQ(MonthResults(2, 12).Transmission(1, h).Ene(1), 30.0f * p) << h;
    EXPECT_FLOAT_EQ(MonthResults(2, 12).Transmission(1, h).Eff(1), p) << h;
    EXPECT_FLOAT_EQ(YearResult().Transmission(1, h).Ene(1), 150.0f * p) << h;
    EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(2, h).Ene(1), 0.0f) << h;
    EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(1, h).Ene(2), 0.0f) << h;
  }
  for (int m = 3; m <= 11; ++m) EXPECT_FALSE(Created(m)) << m;

  // Peaks of a row: the largest stays in the months and in the year.
  ClassPeakPlan peaks(kBookedClass, 2);
  peaks.BookTransmissionPeaks(2, powers, 2, 25, 1);
  for (int h = 0; h < 25; ++h) powers[2 * h] = 3.0f;
  peaks.BookTransmissionPeaks(2, powers, 2, 25, 1);
  for (int m : {1, 2, 12}) {
    EXPECT_FLOAT_EQ(MonthResults(2, m).Transmission(2, 0).Eff(2), 3.0f) << m;   // 1, then 3
    EXPECT_FLOAT_EQ(MonthResults(2, m).Transmission(2, 24).Eff(2), 25.0f) << m;  // 25, then 3
  }
  EXPECT_FLOAT_EQ(YearResult().Transmission(2, 0).Eff(2), 3.0f);
  EXPECT_FLOAT_EQ(YearResult().Transmission(2, 24).Eff(2), 25.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(1, 24).Eff(2), 0.0f);
}

// Parts booked together book as each alone: into the same months, with their load group's
// operating share where the shares are on (lighting at half in January), and an overflow at the
// third part leaves the first two booked and the rest as they were.
TEST_F(MonthlyClassBooking, PartsBookedTogetherBookAsEachBookedAlone) {
  const ResultPart parts[] = {ResultPart::FanPart, ResultPart::LightPart, ResultPart::PersonPart, ResultPart::AuxPart,
                              ResultPart::SolarPart};
  const struct {
    const char* what;
    bool operatingShares;
    Single third;
    int error;
  } cases[] = {{"shares off", false, 4.0f, 0}, {"shares on", true, 4.0f, 0}, {"an overflow", false, 1e30f, 6}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    MonthDistrub().MonthDistrub_Control.at(1) = 0;
    if (k.operatingShares) {
      OperatingSharesOn();
      MonthDistrub().MonthDistrub_Factors.at(1, 1) = 0.5f;
    }
    const Single powers[] = {2.0f, 3.0f, k.third, 5.0f, 6.0f};
    const Single hours = k.error != 0 ? 1e30f : 100.0f;
    auto booked = [&](bool together) {
      MonthResultsTable().Drop(2);
      ClassMonthPlan plan(hours, kBookedClass, 1);
      const int error = ErrorNumberOf([&] {
        if (together) {
          plan.BookPartMonths(parts, powers, 5);
        } else {
          for (int i = 0; i < 5; ++i) plan.BookMonths(ResultUnit::Of(parts[i]), powers[i]);
        }
      });
      EXPECT_EQ(error, k.error);
      std::vector<Single> all;
      for (int m = 1; m <= 12; ++m)
        for (const ResultPart part : parts) {
          all.push_back(MonthResults(2, m).Part(part).Ene(1));
          all.push_back(MonthResults(2, m).Part(part).Eff(1));
        }
      return all;
    };
    const std::vector<Single> alone = booked(false);
    EXPECT_EQ(booked(true), alone);
    if (k.error == 0) {
      // 3 W/m2 x 100 h x 0.5 in January, halved with the shares on; 2 x 100 x 0.2 in December.
      EXPECT_FLOAT_EQ(MonthResults(2, 1).LightPart().Ene(1), k.operatingShares ? 75.0f : 150.0f);
      EXPECT_FLOAT_EQ(MonthResults(2, 12).FanPart().Ene(1), 40.0f);
    } else {
      EXPECT_FLOAT_EQ(MonthResults(2, 1).LightPart().Ene(1), 1.5e30f);
      EXPECT_FLOAT_EQ(MonthResults(2, 1).PersonPart().Ene(1), 0.0f);
      EXPECT_FLOAT_EQ(MonthResults(2, 1).AuxPart().Ene(1), 0.0f);
    }
  }
}

// A row passes over the +0 of a quiet component, one whose records a +0 leaves as they are; the
// records come out as booking every component gives them, to the bit. Each case is a record
// state a +0 does change (a power of -0 or below 0, which the larger of two equal powers, the
// second, replaces; an energy of -0; a year energy past the cap) or a booking that leaves one.
// Component 3, the leakage and the ventilation take the case's powers, 5 stays +0 and 7 books
// 1 W/m2 in every row; class -20 falls in June alone, so the component's months differ from row
// to row.
TEST_F(MonthlyClassBooking, ARowPassesOverAQuietFlowsZeroAndEveryRecordComesOutAsBookingIt) {
  constexpr float kPlus = 0.0f;
  const float kMinus = -0.0f;
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr int kOtherClass = -20;
  struct Step {
    bool peak;
    int side, dayPart, classIndex;
    float power;
  };
  enum class Before {
    Nothing,
    MonthPowerMinusZero,
    MonthPowerBelowZero,
    MonthEnergyMinusZero,
    YearPastCap,
    YearPowerBelowZero
  };
  struct Case {
    const char* what;
    Before before;
    std::vector<Step> steps;
    bool quietAfter;  // component 3 of side 2, day part 1
  };
  const Case cases[] = {
      {"-0 (a room at the class's temperature), then +0", Before::Nothing,
       {{false, 2, 1, kBookedClass, kMinus}, {false, 2, 1, kBookedClass, kPlus}}, false},
      {"a peak of -0, then +0", Before::Nothing,
       {{true, 2, 1, kBookedClass, kMinus}, {false, 2, 1, kOtherClass, kPlus}, {false, 2, 1, kBookedClass, kPlus}},
       false},
      {"a peak not a number, then +0", Before::Nothing,
       {{true, 2, 1, kBookedClass, kNaN}, {false, 2, 1, kBookedClass, kPlus}}, false},
      {"-0 in another class's month, then +0 in both", Before::Nothing,
       {{false, 2, 1, kOtherClass, kMinus}, {true, 2, 1, kBookedClass, kPlus}, {false, 2, 1, kOtherClass, kPlus}},
       false},
      {"a power, then +0 and -0", Before::Nothing,
       {{false, 2, 1, kBookedClass, 2.0f}, {false, 2, 1, kBookedClass, kPlus}, {true, 2, 1, kBookedClass, kPlus},
        {false, 2, 1, kOtherClass, kPlus}},
       true},
      {"a power below 0, then +0", Before::Nothing,
       {{false, 2, 1, kBookedClass, -2.0f}, {true, 2, 1, kBookedClass, -3.0f}, {false, 2, 1, kBookedClass, kPlus}},
       true},
      {"a month power of -0 before", Before::MonthPowerMinusZero, {{false, 2, 1, kBookedClass, kPlus}}, false},
      {"a month power below 0 before", Before::MonthPowerBelowZero, {{true, 2, 1, kBookedClass, kPlus}}, false},
      {"a month energy of -0 before", Before::MonthEnergyMinusZero, {{false, 2, 1, kBookedClass, kPlus}}, false},
      {"a year energy past the cap before", Before::YearPastCap, {{false, 2, 1, kBookedClass, kPlus}}, false},
      {"a year power below 0 before", Before::YearPowerBelowZero, {{true, 2, 1, kBookedClass, kPlus}}, false},
  };
  climateTables().Kv_MonthShare.at(1, 0, kOtherClass) = 50.0f;
  climateTables().Kv_MonthShare.at(1, 6, kOtherClass) = 1.0f;

  // Every bit of both sides' records in the year and the user day's months.
  auto bits = [] {
    std::vector<std::uint32_t> all;
    for (int m = 0; m <= 12; ++m) {
      ResultatClass& set = m == 0 ? YearResult() : MonthResults(2, m);
      for (int side = 1; side <= 2; ++side)
        for (int h = 0; h < 25; ++h)
          for (int d = 1; d <= 2; ++d)
            for (FysikalClass* record : {&set.Transmission(side, h), &set.OfriVent(side), &set.Vent(side)}) {
              all.push_back(std::bit_cast<std::uint32_t>(record->Eff(d)));
              all.push_back(std::bit_cast<std::uint32_t>(record->Ene(d)));
            }
    }
    return all;
  };
  auto run = [&](const Case& k, QuietFlowComponents* quiet) {
    MonthResultsTable().Drop(2);
    for (int m = 0; m <= 12; ++m) MonthResults(2, m).SetNew();
    YearResult().SetNew();
    FysikalClass& january = MonthResults(2, 1).Transmission(2, 3);
    FysikalClass& year = YearResult().Transmission(2, 3);
    switch (k.before) {
      case Before::Nothing: break;
      case Before::MonthPowerMinusZero: january.SetEff(1, -0.0); break;
      case Before::MonthPowerBelowZero: january.SetEff(1, -1.0); break;
      case Before::MonthEnergyMinusZero: january.SetEne(1, -0.0); break;
      case Before::YearPastCap:
        year.Ene_Add(1, 1e12);
        year.Ene_Add(1, 1e12);
        break;
      case Before::YearPowerBelowZero: year.SetEff(1, -1.0); break;
    }
    for (const Step& step : k.steps) {
      Single row[25] = {};
      row[3] = step.power;
      row[7] = 1.0f;
      if (step.peak) {
        ClassPeakPlan(step.classIndex, step.dayPart).BookTransmissionPeaks(step.side, row, 1, 25, 1, quiet);
      } else {
        // The leakage and the ventilation take the case's powers too.
        ClassMonthPlan(10.0f, step.classIndex, step.dayPart)
            .BookSideFlows(step.side, row, 1, step.power, step.power, quiet);
      }
    }
    return bits();
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::vector<std::uint32_t> everyBooked = run(k, nullptr);
    QuietFlowComponents quiet;
    EXPECT_EQ(run(k, &quiet), everyBooked);
    EXPECT_EQ(quiet.Knows(2, 1, 3), k.quietAfter);
    if (!k.steps.front().peak && k.before == Before::Nothing) {
      EXPECT_EQ(quiet.Knows(2, 1, QuietFlowComponents::kLeakageBit), k.quietAfter);
      EXPECT_EQ(quiet.Knows(2, 1, QuietFlowComponents::kVentilationBit), k.quietAfter);
    }
    // Those that book +0 alone stay quiet, those that book a power too.
    EXPECT_TRUE(quiet.Knows(2, 1, 5));
    EXPECT_TRUE(quiet.Knows(2, 1, 7));
  }
  // Known only with every month set of the user day made.
  MonthResultsTable().Drop(2);
  QuietFlowComponents quiet;
  Single row[25] = {};
  ClassMonthPlan(10.0f, kBookedClass, 1).BookSideFlows(1, row, 1, 0.0f, 0.0f, &quiet);
  EXPECT_FALSE(quiet.Knows(1, 1, 0));
  EXPECT_FALSE(quiet.Knows(1, 1, QuietFlowComponents::kLeakageBit));
  EXPECT_FALSE(Created(3));
}

// A row raises what the components booked one by one raised, at the same component and month:
// what came before it is booked, nothing after it.
// A side's leakage and ventilation go into OfriVent(side) and Vent(side) of the class's months and
// the year, the year capped, an overflow raising where the component alone raised it.
TEST_F(MonthlyClassBooking, ASidesLeakageAndVentilationBookIntoTheirMonthsAndTheYear) {
  const Single none[25] = {};
  ClassMonthPlan plan(10.0f, kBookedClass, 1);
  plan.BookSideFlows(2, none, 1, 3.0f, 4.0f, nullptr);
  plan.BookSideFlows(2, none, 1, 1.0f, 2.0f, nullptr);
  // (3 + 1) W/m2 x 10 h x 0.5, 0.3, 0.2 = 20, 12, 8; (4 + 2) x 10 x ... = 30, 18, 12; the year
  // 4 x 10 and 6 x 10; the power the larger.
  const struct {
    int month;
    float leakage, ventilation;
  } months[] = {{1, 20.0f, 30.0f}, {2, 12.0f, 18.0f}, {12, 8.0f, 12.0f}};
  for (const auto& m : months) {
    SCOPED_TRACE(m.month);
    EXPECT_FLOAT_EQ(MonthResults(2, m.month).OfriVent(2).Ene(1), m.leakage);
    EXPECT_FLOAT_EQ(MonthResults(2, m.month).Vent(2).Ene(1), m.ventilation);
    EXPECT_FLOAT_EQ(MonthResults(2, m.month).OfriVent(2).Eff(1), 3.0f);
    EXPECT_FLOAT_EQ(MonthResults(2, m.month).Vent(2).Eff(1), 4.0f);
    EXPECT_FLOAT_EQ(MonthResults(2, m.month).OfriVent(1).Ene(1), 0.0f);
    EXPECT_FLOAT_EQ(MonthResults(2, m.month).Vent(2).Ene(2), 0.0f);
  }
  EXPECT_FLOAT_EQ(YearResult().OfriVent(2).Ene(1), 40.0f);
  EXPECT_FLOAT_EQ(YearResult().Vent(2).Ene(1), 60.0f);
  for (int m = 3; m <= 11; ++m) EXPECT_FALSE(Created(m)) << m;

  // 1e10 W/m2 x 1e20 h: January 1e10 x 5e19 = 5e29, the year 1e30 capped at 1e12. Then 1e30 W/m2
  // of ventilation overflows January (1e30 x 5e19) and raises 6: the leakage stays booked, the
  // ventilation is not.
  ClassMonthPlan huge(1e20f, kBookedClass, 2);
  EXPECT_EQ(ErrorNumberOf([&] { huge.BookSideFlows(1, none, 1, 1e10f, 1e30f, nullptr); }), 6);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).OfriVent(1).Ene(2), 5e29f);
  EXPECT_FLOAT_EQ(YearResult().OfriVent(1).Ene(2), 1e12f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Vent(1).Ene(2), 0.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Vent(1).Eff(2), 0.0f);
  EXPECT_FLOAT_EQ(YearResult().Vent(1).Ene(2), 0.0f);
}

TEST_F(MonthlyClassBooking, ARowRaisesTheErrorsOfItsComponentsOneByOne) {
  Single powers[26];
  for (Single& p : powers) p = 2.0f;
  ClassMonthPlan plan(10.0f, kBookedClass, 1);
  ClassPeakPlan peaks(kBookedClass, 1);
  // A side outside 0..2: error 9 at the first component, once month 1's set is reached.
  EXPECT_EQ(ErrorNumberOf([&] { plan.BookSideFlows(3, powers, 1, 2.0f, 2.0f, nullptr); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { peaks.BookTransmissionPeaks(-1, powers, 1, 25, 1); }), 9);
  EXPECT_TRUE(Created(1));
  EXPECT_FALSE(Created(2));
  // The 25 components are booked (2 W/m2 x 10 h x 0.5 in January); a 26th peak raises 9.
  plan.BookSideFlows(1, powers, 1, 0.0f, 0.0f, nullptr);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(1, 24).Ene(1), 10.0f);  // 2 x 10 x 0.5
  EXPECT_FLOAT_EQ(MonthResults(2, 12).Transmission(1, 24).Ene(1), 4.0f);  // 2 x 10 x 0.2
  EXPECT_FLOAT_EQ(YearResult().Transmission(1, 24).Ene(1), 20.0f);
  EXPECT_EQ(ErrorNumberOf([&] { peaks.BookTransmissionPeaks(1, powers, 1, 26, 1); }), 9);
  EXPECT_FLOAT_EQ(MonthResults(2, 2).Transmission(1, 24).Eff(1), 2.0f);
  EXPECT_FLOAT_EQ(YearResult().Transmission(1, 24).Eff(1), 2.0f);
  // A day part outside 0..2: error 9, nothing booked.
  ClassMonthPlan night(10.0f, kBookedClass, 3);
  ClassPeakPlan nightPeaks(kBookedClass, 3);
  EXPECT_EQ(ErrorNumberOf([&] { night.BookSideFlows(2, powers, 1, 0.0f, 0.0f, nullptr); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { nightPeaks.BookTransmissionPeaks(2, powers, 1, 25, 1); }), 9);
  for (int d = 0; d <= 2; ++d) EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(2, 0).Eff(d), 0.0f) << d;

  // An overflow at the fourth component: the three before it are booked (1 W/m2 x 1e30 h x 0.5
  // in January, the year capped at 1e12), the fourth raises 6 before its January changes.
  Single large[25];
  for (Single& p : large) p = 1.0f;
  large[3] = 1e30f;
  ClassMonthPlan huge(1e30f, kBookedClass, 2);
  EXPECT_EQ(ErrorNumberOf([&] { huge.BookSideFlows(2, large, 1, 0.0f, 0.0f, nullptr); }), 6);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(2, 2).Ene(2), 5e29f);
  EXPECT_FLOAT_EQ(YearResult().Transmission(2, 2).Ene(2), 1e12f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(2, 3).Ene(2), 0.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(2, 3).Eff(2), 0.0f);
  EXPECT_FLOAT_EQ(MonthResults(2, 1).Transmission(2, 4).Ene(2), 0.0f);
  EXPECT_FLOAT_EQ(YearResult().Transmission(2, 3).Ene(2), 0.0f);

  // At the first component's first month the later months' sets are not made.
  SetShares({{5, 0.5f}, {6, 0.5f}});
  ClassMonthPlan first(1e30f, kBookedClass, 1);
  large[0] = 1e30f;
  EXPECT_EQ(ErrorNumberOf([&] { first.BookSideFlows(0, large, 1, 0.0f, 0.0f, nullptr); }), 6);
  EXPECT_TRUE(Created(5));
  EXPECT_FALSE(Created(6));
}

TEST_F(MonthlyClassBooking, BadIndexesRaiseRunTimeErrors) {
  EXPECT_EQ(ErrorNumberOf([] { AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::FanPart), 1.0f, 1.0f, 102, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([] { SetMonthlyMaxForTempClass(ResultUnit::Of(ResultPart::FanPart), 1.0f, -101, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([] { AddMonthlyEnergyForTempClass(ResultUnit::Of(ResultPart::FanPart), 1.0f, 1.0f, kBookedClass, 3); }), 9);
  EXPECT_EQ(ErrorNumberOf([] { AddMonthlyEnergyForTempClass(ResultUnit::User(6, 0), 1.0f, 1.0f, kBookedClass, 1); }),
            91);
  runTables().USERDAY_I = 3;
  EXPECT_EQ(ErrorNumberOf([] { SetMonthlyMaxForTempClass(ResultUnit::Of(ResultPart::FanPart), 1.0f, kBookedClass, 1); }),
            9);
  runTables().USERDAY_I = 2;
}

}  // namespace
}  // namespace qn7
