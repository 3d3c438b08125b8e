/*
 * Checks how result sets of different user days are combined into one by their share of the week,
 * and how a run holds its year, month and combined sets. The days per week in Lv() give the
 * weights; AddResult applies them to the energies and collects the outcome in the combination's
 * own set, from which SET_ALL passes it on to the year result. Those inputs and results belong to
 * shared program state, which is why the test classes build on StateTest. The later cases deal
 * with ownership: when a set is reused, when it is made and what a copy of the run shares.
 */
#include "model/results/multi_result_class.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/locale_signs.h"
#include "model/input/lv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class UserDays : public test::StateTest {};

TEST_F(UserDays, FactIsTheWeekShareThatAddResultWeighsWith) {
  // Fact is text, so the decimal sign depends on the locale in force; the Swedish signs apply
  // until the end of the test.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  MultiResultClass multi;
  EXPECT_EQ(multi.Name, "Result");
  EXPECT_TRUE(multi.Fact.empty());
  // With the defaults 5 and 2: 5/7 and 2/7 to 15 significant digits, decimal comma.
  multi.SetFact(1);
  EXPECT_EQ(multi.Fact, "0,714285714285714");
  multi.SetFact(2);
  EXPECT_EQ(multi.Fact, "0,285714285714286");
  // Day 3 has no days per week of its own here and takes the share of day 2.
  multi.SetFact(3);
  EXPECT_EQ(multi.Fact, "0,285714285714286");
  // Six weekdays: the heat supply gets 6/7 and 1/7, as the results do.
  Lv().Lv_DaysPerWeek[1] = 6;
  Lv().Lv_DaysPerWeek[2] = 1;
  multi.SetFact(1);
  EXPECT_EQ(multi.Fact, "0,857142857142857");
  multi.SetFact(2);
  EXPECT_EQ(multi.Fact, "0,142857142857143");
}

TEST_F(UserDays, TwoUserDaysCombineByTheirDaysPerWeek) {
  struct Case {
    Single weekdays, holidays;
    Single want;
  } cases[] = {
      {5, 2, 600},  // 5/7 × 700 + 2/7 × 350
      {6, 1, 650},  // 6/7 × 700 + 1/7 × 350
  };
  for (const Case& c : cases) {
    Lv().Lv_DaysPerWeek[1] = c.weekdays;
    Lv().Lv_DaysPerWeek[2] = c.holidays;
    MultiResultClass multi;
    // The set must start from zero, since AddResult adds to what is already there.
    multi.Res().SetNew();
    ResultatClass day1, day2;
    day1.FanPart().SetEne(1, 700);
    day1.FanPart().SetEff(1, 30);
    day2.FanPart().SetEne(1, 350);
    day2.FanPart().SetEff(1, 40);
    // The 99 and -4 do not enter the figures checked here; the last argument selects the weight.
    multi.AddResult(day1, 99, -4, 1);
    multi.AddResult(day2, 0, 0, 2);
    EXPECT_NEAR(multi.Res().FanPart().Ene(1), c.want, 1e-3) << c.weekdays;
    // Powers are not weighted: the larger of 30 and 40 is kept whole.
    EXPECT_EQ(multi.Res().FanPart().Eff(1), 40.0f);
    YearResult().SET_ALL(multi.Res());
    EXPECT_NEAR(YearResult().FanPart().Ene(1), c.want, 1e-3);
  }
}

TEST_F(UserDays, AnyUserDayButOneTakesTheSecondWeight) {
  Lv().Lv_DaysPerWeek[1] = 5;
  Lv().Lv_DaysPerWeek[2] = 2;
  for (Integer day : {Integer{0}, Integer{2}, Integer{3}}) {
    MultiResultClass multi;
    ResultatClass one;
    one.HeatRad().SetEne(1, 7);
    multi.AddResult(one, 0, 0, day);
    // 7 × 2/7 = 2, where the first weight would give 5.
    EXPECT_FLOAT_EQ(multi.Res().HeatRad().Ene(1), 2.0f) << day;
  }
  MultiResultClass empty;
  // Without a set there is nothing to add to, and the call raises 91.
  empty.SetRes(nullptr);
  ResultatClass one;
  EXPECT_EQ(ErrorNumberOf([&] { empty.AddResult2(one, 1.0f); }), 91);
}

// A combination renewed for a new run is as one made with a set named as `names`: its name, week
// share as new, its set's figures 0 and its names those of `names`; in the records it
// had, unless another holder keeps its set, which then keeps its figures.
TEST_F(UserDays, ARenewedCombinationIsANewOneInTheStorageItHad) {
  ResultatClass names;
  names.CoolCh().SetNamn("Kylbatteri");
  names.CoolCh().SetEne(1, 9);
  for (const bool kept : {false, true}) {
    MultiResultClass multi;
    multi.Name = "Result*";
    multi.Fact = "0,714285714285714";
    multi.Res().CoolCh().SetEne(1, 5);
    multi.Res().FanPart().SetNamn("Fläktar*");
    // The keeper is a second owner of the set, which is what decides between clearing it in place
    // and making a new one.
    const std::shared_ptr<ResultatClass> keeper = kept ? multi.SharedRes() : nullptr;
    const ResultatClass* before = multi.SharedRes().get();
    multi.RenewNamedAs(names);
    const MultiResultClass fresh(std::make_shared<ResultatClass>(ResultatClass::NamesOf{}, names));
    EXPECT_EQ(multi.Name, fresh.Name) << kept;
    EXPECT_EQ(multi.Fact, fresh.Fact) << kept;
    // With a keeper the old set stays alive, so a new one cannot come to lie at the same address
    // and the comparison holds in both rounds.
    EXPECT_EQ(multi.SharedRes().get() == before, !kept);
    // The names set holds 9 here and the old set 5; a 0 shows that neither figure came along with
    // the names.
    EXPECT_EQ(multi.Res().CoolCh().Ene(1), 0.0f) << kept;
    EXPECT_EQ(multi.Res().CoolCh().Namn(), "Kylbatteri");
    EXPECT_EQ(multi.Res().FanPart().Namn(), names.FanPart().Namn());
    if (kept) {
      EXPECT_EQ(keeper->CoolCh().Ene(1), 5.0f);
      EXPECT_EQ(keeper->FanPart().Namn(), "Fläktar*");
    }
  }
}

class RunResults : public test::StateTest {};

TEST_F(RunResults, MonthSetsAreMadeOnFirstReadAndCheckedByIndex) {
  EXPECT_FALSE(MonthResultsTable().has(2, 12));
  // Asking with has makes nothing, but this read makes the set. Later reads return the same
  // object, so the reference stays valid for the comparisons below.
  ResultatClass& december = MonthResults(2, 12);
  EXPECT_TRUE(MonthResultsTable().has(2, 12));
  EXPECT_EQ(&MonthResults(2, 12), &december);
  EXPECT_NE(&MonthResults(1, 12), &december);
  // User days run from 0 to 2 and months from 0 to 12.
  EXPECT_EQ(ErrorNumberOf([] { MonthResults(3, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([] { MonthResults(0, 13); }), 9);
  EXPECT_EQ(ErrorNumberOf([] { MonthResults(-1, 0); }), 9);
  EXPECT_NE(&YearResult(), &CoRunResult());
  EXPECT_EQ(&YearResult(), &YearResult());
}

TEST_F(RunResults, ACopiedRunHasResultSetsOfItsOwn) {
  YearResult().FanPart().SetEne(1, 3);
  MonthResults(1, 4).HeatRad().SetEne(2, 4);
  MultiResult().Fact = "0,5";
  MultiResult().Res().CoolCh().SetEne(1, 5);
  // The copy is taken between two rounds of writes, so a set still shared with the current run
  // would show 30, 40 or 50 instead of 3, 4 and 5.
  RunState copy = CurrentRun();
  YearResult().FanPart().SetEne(1, 30);
  MonthResults(1, 4).HeatRad().SetEne(2, 40);
  MultiResult().Res().CoolCh().SetEne(1, 50);
  EXPECT_EQ(copy.yearResult.get().FanPart().Ene(1), 3.0f);
  EXPECT_EQ(copy.monthResults.get().at(1, 4).HeatRad().Ene(2), 4.0f);
  // Copying carries over the month sets that exist and makes none for the others.
  EXPECT_FALSE(copy.monthResults.get().has(1, 5));
  EXPECT_EQ(copy.multiResult.get().Fact, "0,5");
  EXPECT_EQ(copy.multiResult.get().Res().CoolCh().Ene(1), 5.0f);
}

}  // namespace
}  // namespace qn7
