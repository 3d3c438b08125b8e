#include "calc/extra_electricity.h"

#include <gtest/gtest.h>

#include <tuple>

#include "calc/run_driver_fixture.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// User day 2, classes -2..2 in use, 10 hours of each class in each day part but none of class 2.
// Lighting and appliances, W/m2 (day part 1 / 2): summer 2 + 4 / 1 + 1, winter 4 + 8 / 3 + 3.
// The classes' positions in the year: -2 deep winter, -1 half-way, 0 deep summer, 1 and 2 on the
// winter and the summer limit.
class ExtraElectricity : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt();  // made on first use, the settings start the run at user day 1
    runTables().USERDAY_I = 2;
    balanceTables().Kv_LowestUsedClass.at(0) = -2;
    balanceTables().Kv_HighestUsedClass.at(0) = 2;
    const Single position[] = {10.0f, 45.0f, 90.0f, 20.0f, 70.0f};
    for (int p = 1; p <= 2; ++p)
      for (int c = -2; c <= 2; ++c) {
        runTables().Kv_FikPartOfYear.at(p, c) = position[c + 2];
        runTables().Kv_EffectiveHours.at(p, c) = c == 2 ? 0.0f : 10.0f;
      }
    User(1, 1, 1, 2.0f);
    User(3, 1, 1, 4.0f);
    User(1, 2, 1, 4.0f);
    User(3, 2, 1, 8.0f);
    User(1, 1, 2, 1.0f);
    User(3, 1, 2, 1.0f);
    User(1, 2, 2, 3.0f);
    User(3, 2, 2, 3.0f);
    Bv().Bv_Totalyta = 100.0f;
  }
  static void User(int kind, int season, int dayPart, Single power) {
    YearResult().User(kind, season)->SetEne(dayPart, power);
  }
  static void OneKilowattFor3650Hours() {
    Bv().Bv_Antal_ExtraEl = 1;
    Bv().Bv_ExtraEl.at(0).Effekt = 1.0f;
    Bv().Bv_ExtraEl.at(0).Drifttid = 3650.0f;
  }
  static Single Energy(int dayPart, int c) { return runTables().Lv_UserElEnergy.at(2, dayPart, c); }
};

TEST_F(ExtraElectricity, ClassesBlendWinterAndSummerAndAddTheExtraUsersMeanPower) {
  struct Case {
    const char* name;
    bool extraUser;
    Single expected[2][5];  // day part 1..2, class -2..2
  };
  const Case cases[] = {
      // Day part 1: winter 12 W/m2, summer 6; mean 9. Day part 2: winter 6, summer 2; mean 4.
      {"lighting and appliances alone", false, {{120.0f, 90.0f, 60.0f, 120.0f, 0.0f}, {60.0f, 40.0f, 20.0f, 60.0f, 0.0f}}},
      // 1 kW x 3650 h / 100 m2 = 36500 Wh/m2 a year: 10 W/m2 over the day hours, 7.142857 over the night's.
      {"one extra user",
       true,
       {{220.0f, 190.0f, 160.0f, 220.0f, 0.0f}, {131.42857f, 111.42857f, 91.42857f, 131.42857f, 0.0f}}},
  };
  for (const Case& c : cases) {
    if (c.extraUser) OneKilowattFor3650Hours();
    DistributeExtraElectricity();
    for (int p = 1; p <= 2; ++p)
      for (int k = -2; k <= 2; ++k)
        EXPECT_NEAR(Energy(p, k), c.expected[p - 1][k + 2], 1e-4) << c.name << " day part " << p << " class " << k;
  }
}

TEST_F(ExtraElectricity, OnlyTheUserDaysClassesInUseAreRebuiltAndARepeatGivesTheSameTable) {
  auto& table = runTables().Lv_UserElEnergy;
  table.at(2, 1, -3) = 7.0f;  // below the range in use
  table.at(2, 2, 3) = 7.0f;   // above it
  table.at(2, 0, 0) = 7.0f;   // the whole day is not written
  table.at(1, 1, 0) = 7.0f;   // nor the other user day
  table.at(2, 1, 0) = 1000.0f;
  OneKilowattFor3650Hours();
  DistributeExtraElectricity();
  DistributeExtraElectricity();
  EXPECT_FLOAT_EQ(Energy(1, 0), 160.0f);  // 10 h x (6 + 10) W/m2, cleared before it is added
  for (auto [u, p, c] : {std::tuple{2, 1, -3}, {2, 2, 3}, {2, 0, 0}, {1, 1, 0}})
    EXPECT_FLOAT_EQ(table.at(u, p, c), 7.0f) << u << p << c;
}

TEST_F(ExtraElectricity, AZeroFloorAreaWithExtraUsersAndTooManyEntriesAreRunTimeErrors) {
  Bv().Bv_Totalyta = 0.0f;
  EXPECT_EQ(ErrorNumberOf([] { DistributeExtraElectricity(); }), 0);  // no users, nothing divided
  OneKilowattFor3650Hours();
  EXPECT_EQ(ErrorNumberOf([] { DistributeExtraElectricity(); }), 11);
  Bv().Bv_Totalyta = 100.0f;
  Bv().Bv_Antal_ExtraEl = 102;  // entries 0..100 exist
  EXPECT_EQ(ErrorNumberOf([] { DistributeExtraElectricity(); }), 9);
}

// A whole run spreads the office's electricity over its classes: every class with hours in a day
// part gets energy there, and one extra user of 10 kW all year adds its mean power over those hours.
class ExtraElectricityInARun : public test::RunDriverFixture {};

TEST_F(ExtraElectricityInARun, EveryClassWithHoursGetsTheBuildingsElectricity) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  Bv().Bv_Antal_ExtraEl = 0;
  Run();
  const RunTables& rt = runTables();
  const int low = balanceTables().Kv_LowestUsedClass.at(0);
  const int high = balanceTables().Kv_HighestUsedClass.at(0);
  FixedArray2<Single, 1, 2, kClassMin, kClassMax> without{};
  int classesWithHours = 0;
  for (int p = 1; p <= 2; ++p)
    for (int c = low; c <= high; ++c) {
      without.at(p, c) = rt.Lv_UserElEnergy.at(1, p, c);
      if (rt.Kv_EffectiveHours.at(p, c) > 0.0f) {
        ++classesWithHours;
        EXPECT_GT(without.at(p, c), 0.0f) << p << " " << c;
      }
    }
  ASSERT_GT(classesWithHours, 20);

  Bv().Bv_Antal_ExtraEl = 1;
  Bv().Bv_ExtraEl.at(0).Effekt = 10.0f;
  Bv().Bv_ExtraEl.at(0).Drifttid = 8760.0f;
  Wait(5);
  Run();
  const double yearly = 10.0 * 1000.0 * 8760.0 / Bv().Bv_Totalyta;  // Wh/m2
  const double meanPower[3] = {0.0, yearly / 3650.0, yearly / 5110.0};
  for (int p = 1; p <= 2; ++p)
    for (int c = low; c <= high; ++c)
      EXPECT_NEAR(rt.Lv_UserElEnergy.at(1, p, c) - without.at(p, c), rt.Kv_EffectiveHours.at(p, c) * meanPower[p],
                  1e-3 * (1.0 + without.at(p, c)))
          << p << " " << c;
}

}  // namespace
}  // namespace qn7
