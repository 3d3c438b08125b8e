/*
 * Checks when forced night cooling counts as running at a given outdoor temperature, using a
 * table-driven owner in place of the real climate and balance model. A temperature is turned into
 * a half-degree class; the owner's climate for that class must lie inside the outdoor window, and
 * then a numbered start rule compares balance or indoor temperatures of the class below. The
 * lowest temperature at which a rule fired is kept in Starttemp, so calls on one object depend on
 * those before them. Tests therefore set Starttemp to 9999 first, except where its creation value
 * matters.
 */
#include "model/hvac/forced_night_cool.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "hvac_test_support.h"
#include "model/hvac/building.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// An owner answering from small tables: the outdoor temperature of a class is class / 2 unless
// set; balance and average temperatures default to 0. Records the classes it was asked about.
class TableOwner : public ForcedNightCoolOwner {
 public:
  std::map<int, Single> outdoor;
  // Keyed by (day part, class), with day part 1 for day and 2 for night.
  std::map<std::pair<int, int>, Single> balance;
  std::map<std::pair<int, int>, Single> average;
  std::vector<int> askedOutdoor;
  // One entry per balance query, so a call that reads day and night adds the class twice.
  std::vector<int> askedBelow;

  Single OutDoorTemp(Integer column, Integer outdoorClass) override {
    EXPECT_EQ(column, 1);
    askedOutdoor.push_back(outdoorClass);
    auto it = outdoor.find(outdoorClass);
    // Dividing by 2.0 keeps the half degrees: class 1 gives 0.5, where integer division would give
    // 0.
    return it != outdoor.end() ? it->second : static_cast<Single>(outdoorClass / 2.0);
  }
  Single BalanceTemp(Integer dayPart, Integer outdoorClass) override {
    askedBelow.push_back(outdoorClass);
    auto it = balance.find({dayPart, outdoorClass});
    return it != balance.end() ? it->second : 0.0f;
  }
  Single IndoorTempAverage(Integer dayPart, Integer outdoorClass) override {
    auto it = average.find({dayPart, outdoorClass});
    return it != average.end() ? it->second : 0.0f;
  }
};

class NightCoolingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnc_.MainUnit = &owner_;
    fnc_.Enabled = 1;
    fnc_.OutdoorTempLimitMin = 0.0f;
    fnc_.OutdoorTempLimitMax = 20.0f;
    // Above every temperature tried here, so the first rule that fires can lower it.
    fnc_.Starttemp = 9999.0f;
  }
  TableOwner owner_;
  ForcedNightCool fnc_;
};

TEST_F(NightCoolingTest, ANewObjectHasItsDefaults) {
  ForcedNightCool fresh;
  EXPECT_EQ(fresh.Parent, nullptr);
  EXPECT_EQ(fresh.MainUnit, nullptr);
  EXPECT_EQ(fresh.Enabled, 0);
  EXPECT_EQ(fresh.Starttemp, 0.0f);
  EXPECT_EQ(fresh.GetBuilding(), nullptr);
}

TEST_F(NightCoolingTest, SwitchedOffNothingIsEvaluatedOrChanged) {
  fnc_.Enabled = 0;
  fnc_.IndoorTempStartSet = 1;
  // With Enabled at 1 a null MainUnit raises error 91, so a plain false shows that the switch is
  // tested first.
  fnc_.MainUnit = nullptr;  // not even asked
  EXPECT_FALSE(fnc_.Active(5.0f));
  EXPECT_FALSE(fnc_.PreActive(5.0f));
  EXPECT_EQ(fnc_.Starttemp, 9999.0f);
}

TEST_F(NightCoolingTest, TheOutdoorWindowExcludesBothEnds) {
  fnc_.IndoorTempStartSet = 5;  // A > IndoorTempStart always holds below
  fnc_.IndoorTempStart = -100.0f;
  EXPECT_FALSE(fnc_.Active(0.0f));
  EXPECT_FALSE(fnc_.Active(20.0f));
  EXPECT_EQ(fnc_.Starttemp, 9999.0f);
  EXPECT_TRUE(fnc_.Active(0.5f));
  EXPECT_EQ(fnc_.Starttemp, 0.5f);
}

TEST_F(NightCoolingTest, TheWindowReadsTheClimateOfTheRoundedClassAndTheRuleTheClassBelow) {
  fnc_.IndoorTempStartSet = 0;
  owner_.outdoor[2] = 25.0f;  // 1.25 degC: class 2.5 rounds to 2; its climate lies outside
  EXPECT_FALSE(fnc_.Active(1.25f));
  EXPECT_EQ(owner_.askedOutdoor, std::vector<int>({2}));
  EXPECT_TRUE(fnc_.Active(1.75f));  // class 4 (3.5 to even), climate 2 degC
  EXPECT_EQ(owner_.askedOutdoor.back(), 4);
  // Only the second call got past the window, and it read day and night of class 4 - 1 = 3, even
  // under rule 0.
  EXPECT_EQ(owner_.askedBelow, std::vector<int>({3, 3}));
}

TEST_F(NightCoolingTest, StartRulesAndTheLatch) {
  struct Case {
    Integer rule;
    Single balanceDay, balanceNight, averageDay, averageNight;
    bool fires;
  };
  // At Ftemp 5 (class 10, rules read class 9); building: lowest accepted 20, set point 22;
  // IndoorTempStart 24.
  const Case cases[] = {
      {1, 4.9f, 99.0f, 0.0f, 0.0f, true},   {1, 5.0f, 0.0f, 0.0f, 0.0f, false},
      {2, 99.0f, 4.0f, 0.0f, 0.0f, true},   {2, 0.0f, 5.0f, 0.0f, 0.0f, false},
      {3, 0, 0, 20.5f, 10.0f, true},        {3, 0, 0, 20.0f, 20.0f, false},
      {4, 0, 0, 10.0f, 22.0f, true},        {4, 0, 0, 21.9f, 21.9f, false},
      {5, 0, 0, 24.5f, 0.0f, true},         {5, 0, 0, 24.0f, 24.0f, false},
      {7, 99, 99, 99, 99, false},
  };
  Building building;
  building.LimitTemp_Min(1, 20.0);
  building.LimitTemp_Set(1, 22.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << " " << c.averageDay << "/" << c.averageNight);
    // A new object for each case, since a case that fires leaves Starttemp at 5 and would
    // influence the next.
    ForcedNightCool fnc;
    TableOwner owner;
    fnc.MainUnit = &owner;
    fnc.SetBuilding(&building);
    fnc.Enabled = 1;
    fnc.OutdoorTempLimitMax = 20.0f;
    fnc.Starttemp = 9999.0f;
    fnc.IndoorTempStartSet = c.rule;
    fnc.IndoorTempStart = 24.0f;
    owner.balance[{1, 9}] = c.balanceDay;
    owner.balance[{2, 9}] = c.balanceNight;
    owner.average[{1, 9}] = c.averageDay;
    owner.average[{2, 9}] = c.averageNight;
    EXPECT_EQ(fnc.Active(5.0f), c.fires);
    EXPECT_EQ(fnc.Starttemp, c.fires ? 5.0f : 9999.0f);
  }
}

TEST_F(NightCoolingTest, OnceStartedEveryWarmerTemperatureInTheWindowCounts) {
  fnc_.IndoorTempStartSet = 1;
  owner_.balance[{1, 9}] = 4.0f;    // fires at 5 degC
  // An unset balance reads 0, which is below 7 and would fire rule 1 by itself; 10 makes sure that
  // only the earlier start can give true.
  owner_.balance[{1, 13}] = 10.0f;  // would not fire at 7 degC
  owner_.balance[{1, 7}] = 10.0f;   // nor at 4 degC
  EXPECT_TRUE(fnc_.Active(5.0f));
  EXPECT_TRUE(fnc_.Active(7.0f));
  EXPECT_EQ(fnc_.Starttemp, 5.0f);
  EXPECT_FALSE(fnc_.Active(4.0f));  // colder than where it started, rule fails there
  EXPECT_FALSE(fnc_.Active(25.0f));  // outside the window
  EXPECT_EQ(fnc_.Starttemp, 5.0f);
}

TEST_F(NightCoolingTest, WithTheCreationValueOfStarttempNoRuleFiresAtOrAboveZero) {
  fnc_.Starttemp = 0.0f;
  fnc_.IndoorTempStartSet = 1;
  fnc_.OutdoorTempLimitMin = -30.0f;
  // Class 9 serves 5 degC and class -7 serves -3 degC (class -6, one below). Both balances satisfy
  // rule 1, so only Starttemp makes the results differ.
  owner_.balance[{1, 9}] = -50.0f;
  owner_.balance[{1, -7}] = -50.0f;
  EXPECT_FALSE(fnc_.Active(5.0f));
  EXPECT_EQ(fnc_.Starttemp, 0.0f);
  EXPECT_TRUE(fnc_.Active(-3.0f));
  EXPECT_EQ(fnc_.Starttemp, -3.0f);
}

TEST_F(NightCoolingTest, RuleZeroLetsTheWindowAloneDecide) {
  fnc_.IndoorTempStartSet = 0;
  EXPECT_TRUE(fnc_.Active(5.0f));
  EXPECT_EQ(fnc_.Starttemp, 9999.0f);
}

TEST_F(NightCoolingTest, PreActiveAsksParentAndActiveAsksMainUnit) {
  TableOwner parent;
  parent.balance[{2, 9}] = 1.0f;
  fnc_.Parent = &parent;
  fnc_.IndoorTempStartSet = 2;
  owner_.balance[{2, 9}] = 30.0f;
  // Asked before PreActive, while Starttemp is still 9999, because both calls share that field.
  EXPECT_FALSE(fnc_.Active(5.0f));
  EXPECT_TRUE(fnc_.PreActive(5.0f));
  EXPECT_EQ(fnc_.Starttemp, 5.0f);
}

TEST_F(NightCoolingTest, MissingOwnersOrBuildingAndHugeTemperaturesRaiseAndKeepStarttemp) {
  fnc_.IndoorTempStartSet = 3;
  EXPECT_EQ(ErrorNumberOf([&] { fnc_.Active(5.0f); }), 91);  // no building for rule 3
  fnc_.IndoorTempStartSet = 4;
  EXPECT_EQ(ErrorNumberOf([&] { fnc_.Active(5.0f); }), 91);
  fnc_.IndoorTempStartSet = 1;
  EXPECT_EQ(ErrorNumberOf([&] { fnc_.PreActive(5.0f); }), 91);  // no Parent
  // 20000 degC would be class 40000, beyond the 32767 of a 16-bit integer, hence the overflow
  // error 6.
  EXPECT_EQ(ErrorNumberOf([&] { fnc_.Active(20000.0f); }), 6);
  fnc_.MainUnit = nullptr;
  EXPECT_EQ(ErrorNumberOf([&] { fnc_.Active(5.0f); }), 91);
  EXPECT_EQ(fnc_.Starttemp, 9999.0f);
}

}  // namespace
}  // namespace qn7
