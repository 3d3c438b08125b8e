// What the detailed hot-water dialog decides without its window: the equal week shares, the
// help lines, the sizing tip, and what OK and the switch to the simple dialog store.
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/loads/hot_water_ii_store.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7::test {
namespace {

class HotWaterIIStoreTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  static void Week(Single workingDays, Single weekendDays) {
    Lv().Lv_DaysPerWeek[1] = workingDays;
    Lv().Lv_DaysPerWeek[2] = weekendDays;
  }
  int runs = 0;
};

TEST_F(HotWaterIIStoreTest, EqualSharesFollowTheWorkingWeek) {
  struct Case {
    Single working, weekend;
    float equalWeekend;  // percent
    const char* weekLine;
  };
  const Case cases[] = {
      // 2 of 7 days = 28.571 %; 5/7 = 71.4 % -> 71 %, 2/7 = 28.6 % -> 29 %
      {5, 2, 28.5714f, "Lika uttag för vardag och helg är 71% resp. 29%"},
      // 1 of 7 days = 14.286 %; 6/7 = 85.7 % -> 86 %, 1/7 = 14.3 % -> 14 %
      {6, 1, 14.2857f, "Lika uttag för vardag och helg är 86% resp. 14%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weekLine);
    Week(c.working, c.weekend);
    EXPECT_NEAR(EqualWeekendShare(), c.equalWeekend, 0.0001);
    EXPECT_EQ(EqualWeekLine(), c.weekLine);
  }
  // 10/24 = 41.7 % -> 42 %, 14/24 = 58.3 % -> 58 %
  EXPECT_EQ(EqualDayLine(), "Lika uttag för dag och natt är 42% resp. 58%");
  EXPECT_EQ(EqualYearLine(), "Lika uttag för sommar och vinter är 50% resp. 50%");
}

TEST_F(HotWaterIIStoreTest, WeekendShareOnOkCountsAsEqualWithinOneHundredth) {
  struct Case {
    Single working, weekend, share;
    Integer lika;
    Integer differs;
    float stored;
  };
  const Case cases[] = {
      {5, 2, 28.57f, 0, 0, 28.5714f},  // 0.0014 from 200/7
      {5, 2, 28.58f, 0, 0, 28.5714f},  // 0.0086: still equal
      {5, 2, 28.59f, 0, 1, 28.59f},    // 0.0186: differs
      {5, 2, 40.0f, 1, 0, 28.5714f},   // a ticked "Lika" wins over the share
      {6, 1, 28.57f, 0, 1, 28.57f},    // a six-day week: 28.57 is no longer equal use
      {6, 1, 14.29f, 0, 0, 14.2857f},  // 100/7 = 14.2857
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.working << "/" << c.weekend << " share " << c.share);
    Week(c.working, c.weekend);
    HotWater_Class work;
    work.PartWeekendTime = c.share;
    work.PartWeekendTimeAuto = 0;
    EXPECT_EQ(SettleWeekendShare(work, c.lika), c.differs);
    EXPECT_NEAR(work.PartWeekendTime, c.stored, 0.0001);
    EXPECT_EQ(work.PartWeekendTimeAuto, c.differs == 0 ? 1 : 0);
  }
}

TEST_F(HotWaterIIStoreTest, OkWithADifferentWeekendSwitchesTwoUserDaysOn) {
  Bv().Bv_Systemval[1] = 3;
  Bv().Bv_Systemval[2] = 0;
  runTables().Bl_TwoUserDays = false;
  const double before = Pv().Pv_ChangeTime;
  HotWater_Class work;
  work.PartWeekendTime = 40;
  work.UA = 2.5f;
  EXPECT_EQ(StoreHotWaterII(work, 3, 0), 1);
  EXPECT_EQ(Bv().Bv_Systemval[2], 3);  // user day 2 began as a copy of user day 1
  EXPECT_EQ(Bl().Bl_HotWaterWeekSplit, 1);
  EXPECT_TRUE(runTables().Bl_TwoUserDays);
  EXPECT_EQ(hotWater().Menu, 1);
  EXPECT_EQ(hotWater().MenuTab, 3);
  EXPECT_FLOAT_EQ(hotWater().PartWeekendTime, 40);
  EXPECT_FLOAT_EQ(hotWater().UA, 2.5f);
  EXPECT_NE(Pv().Pv_ChangeTime, before);
  EXPECT_EQ(runs, 0);

  RunAfterHotWaterII();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(appState().CurrentOperation, "Varmvatten II");
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
}

TEST_F(HotWaterIIStoreTest, OkCopiesUserDayOneOnlyWhenTwoUserDaysStartHere) {
  // Two user days already on through the climate system's day split.
  Bl().HVACDAY = 1;
  runTables().Bl_TwoUserDays = true;
  Bv().Bv_Systemval[1] = 3;
  Bv().Bv_Systemval[2] = 1;
  HotWater_Class work;
  work.PartWeekendTime = 40;
  EXPECT_EQ(StoreHotWaterII(work, 0, 0), 1);
  EXPECT_EQ(Bv().Bv_Systemval[2], 1);
  EXPECT_EQ(Bl().Bl_HotWaterWeekSplit, 0);
  EXPECT_TRUE(runTables().Bl_TwoUserDays);

  // Equal use and no other split: one user day.
  Bl().HVACDAY = 0;
  HotWater_Class equal;
  equal.PartWeekendTime = 28.5714f;
  EXPECT_EQ(StoreHotWaterII(equal, 0, 0), 0);
  EXPECT_FALSE(runTables().Bl_TwoUserDays);
}

TEST_F(HotWaterIIStoreTest, KeepingChangesBeforeTheSwitchStoresWithoutMarkOrRun) {
  const double before = Pv().Pv_ChangeTime;
  hotWater().Menu = 1;
  HotWater_Class work;
  work.CopyOf(hotWater());
  work.Consume = 123;
  KeepHotWaterIIChanges(work);
  EXPECT_FLOAT_EQ(hotWater().Consume, 123);
  EXPECT_EQ(hotWater().Menu, 1);
  EXPECT_EQ(Pv().Pv_ChangeTime, before);
  EXPECT_EQ(runs, 0);
}

TEST_F(HotWaterIIStoreTest, SizingTipGivesTheDesignFlowInLitresPerMinute) {
  // 20 flats: 0.40 l/s in the flow table, x 60 = 24 l/min.
  EXPECT_EQ(SizingTip("20"), "För 20 är dimensionerande flöde 24 l/minut");
  // 15 flats: halfway between 0.31 and 0.40 = 0.355 l/s = 21.3 l/min.
  EXPECT_EQ(SizingTip("15"), "För 15 är dimensionerande flöde 21 l/minut");
  for (const char* none : {"", "0", "abc", "-3"}) {
    SCOPED_TRACE(none);
    EXPECT_EQ(SizingTip(none), "Skriv in antal lägenheter! Minst 1");
  }
}

TEST_F(HotWaterIIStoreTest, ModelWeekSharesFollowTheWorkingWeek) {
  Week(6, 1);
  const LocaleSigns before = currentLocaleSigns();
  // The weekend's share in per cent, in its box in the locale's own form, which the box reads back.
  const struct {
    LocaleSigns signs;
    const char* shown;
  } locales[] = {{defaultLocaleSigns(), "14.28571"}, {swedishLocaleSigns(), "14,28571"}};
  for (const auto& l : locales) {
    SCOPED_TRACE(l.shown);
    setLocaleSigns(l.signs);
    HotWater_Class model;
    model.PartWeekendTimeAuto = 1;
    MapFormAccess dialog("HotWater_II_Form");
    for (int i = 0; i <= 2; ++i) dialog.Add("DistributionOverTime", "TextBox", i);
    model.GetDistrub(&dialog);
    // 6 and 1 of 7 days.
    EXPECT_NEAR(model.PartOfTime(2, 1), 6.0 / 7, 1e-6);
    EXPECT_NEAR(model.PartOfTime(2, 2), 1.0 / 7, 1e-6);
    EXPECT_NEAR(model.PartWeekendTime, 100.0 / 7, 1e-4);
    EXPECT_EQ(dialog.Text(ControlId("DistributionOverTime", 1)), l.shown);
  }
  setLocaleSigns(before);
}

}  // namespace
}  // namespace qn7::test
