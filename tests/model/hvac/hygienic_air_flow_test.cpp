#include "model/hvac/hygienic_air_flow.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Persons of room type t in (u, d, s): load entry 5 × factor entry 2, here load × 1.
void SetHygPersons(LvInput& lv, Integer u, Integer d, Integer s, Integer t, Single persons) {
  lv.Lv_Load.at(u, 5, d, s, t) = persons;
  lv.Lv_SamEne.at(u, 2, d, s, t) = 1.0f;
}

TEST(HygienicAirFlow, OneRoomTypeByRule) {
  LvInput lv;
  lv.Ll_Max_rumstyper = 1.0f;
  // 50 × 2 = 100 persons in every period of user day 1.
  for (Integer d = 1; d <= 2; ++d)
    for (Integer s = 1; s <= 2; ++s) {
      lv.Lv_Load.at(1, 5, d, s, 1) = 50.0f;
      lv.Lv_SamEne.at(1, 2, d, s, 1) = 2.0f;
    }
  struct Case {
    Integer rule;
    double flow;
  };
  const Case cases[] = {
      {0, 1.05},  // (100·7 + 1000·0.35)/1000
      {1, 0.80},  // 100·8/1000
      {2, 1.00},
      {3, 1.20},
      {4, 1.50},
  };
  for (const Case& c : cases) {
    const HygienicFlows f = CalculateHygienicFlows(c.rule, lv, 1000.0f);
    EXPECT_NEAR(f.at(1, 1, kHygWinterSeason), c.flow, 1e-6) << c.rule;
    EXPECT_NEAR(f.at(1, 2, kHygSummerSeason), c.flow, 1e-6) << c.rule;
    // User day 2 has nobody: the area term alone under rule 0.
    EXPECT_NEAR(f.at(2, 1, kHygWinterSeason), c.rule == 0 ? 0.35 : 0.0, 1e-6) << c.rule;
  }
}

TEST(HygienicAirFlow, SeveralRoomTypesShareTheArea) {
  LvInput lv;
  lv.Ll_Max_rumstyper = 2.0f;
  lv.Lv_diff_area.at(1) = 60.0f;
  lv.Lv_diff_area.at(2) = 40.0f;
  // No persons: the area term 1000·0.6·0.35 + 1000·0.4·0.35 = 210 + 140 over 1000 m².
  HygienicFlows f = CalculateHygienicFlows(0, lv, 1000.0f);
  EXPECT_NEAR(f.at(1, 1, 1), 0.35, 1e-6);
  EXPECT_NEAR(CalculateHygienicFlows(3, lv, 1000.0f).at(1, 1, 1), 0.0, 1e-12);
  // 30 and 20 persons by day in winter: rule 3 (30 + 20)·12/1000 = 0.6; rule 0
  // (50·7 + 350)/1000 = 0.7.
  SetHygPersons(lv, 1, 1, kHygWinterSeason, 1, 30.0f);
  SetHygPersons(lv, 1, 1, kHygWinterSeason, 2, 20.0f);
  EXPECT_NEAR(CalculateHygienicFlows(3, lv, 1000.0f).at(1, 1, kHygWinterSeason), 0.6, 1e-6);
  EXPECT_NEAR(CalculateHygienicFlows(0, lv, 1000.0f).at(1, 1, kHygWinterSeason), 0.7, 1e-6);
  // A third type is beyond the count and does not enter.
  SetHygPersons(lv, 1, 1, kHygWinterSeason, 3, 500.0f);
  EXPECT_NEAR(CalculateHygienicFlows(3, lv, 1000.0f).at(1, 1, kHygWinterSeason), 0.6, 1e-6);
}

TEST(HygienicAirFlow, NoFloorAreaGivesNoFlow) {
  LvInput lv;
  lv.Ll_Max_rumstyper = 1.0f;
  SetHygPersons(lv, 1, 1, 1, 1, 100.0f);
  for (Integer rule = 0; rule <= 4; ++rule)
    EXPECT_EQ(CalculateHygienicFlows(rule, lv, 0.0f).at(1, 1, 1), 0.0f) << rule;
}

TEST(HygienicAirFlow, WinterIsSeasonTwoInTheLabelsAndTheHandOver) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  LvInput lv;
  lv.Ll_Max_rumstyper = 1.0f;
  // Rule 0 over 1000 m²: winter day 100 persons 1.05, winter night 10 persons 0.42,
  // summer day 20 persons 0.49, summer night none 0.35; user day 2 winter day 200 persons 1.75.
  SetHygPersons(lv, 1, 1, kHygWinterSeason, 1, 100.0f);
  SetHygPersons(lv, 1, 2, kHygWinterSeason, 1, 10.0f);
  SetHygPersons(lv, 1, 1, kHygSummerSeason, 1, 20.0f);
  SetHygPersons(lv, 2, 1, kHygWinterSeason, 1, 200.0f);
  const HygienicFlows f = CalculateHygienicFlows(0, lv, 1000.0f);
  EXPECT_EQ(HygFlowResultText(f, 0), "Dag vintertid veckodagar ger ett flöde på 1,05 l/sm2");
  EXPECT_EQ(HygFlowResultText(f, 1), "Natt vintertid veckodagar ger ett flöde på 0,42 l/sm2");
  EXPECT_EQ(HygFlowResultText(f, 2), "Dag sommartid veckodagar ger ett flöde på 0,49 l/sm2");
  EXPECT_EQ(HygFlowResultText(f, 3), "Natt sommartid veckodagar ger ett flöde på 0,35 l/sm2");
  EXPECT_NEAR(HygFlowHandedDay(f), 1.05, 1e-6);
  EXPECT_NEAR(HygFlowHandedNight(f), 0.42, 1e-6);
  EXPECT_NEAR(f.at(2, 1, kHygWinterSeason), 1.75, 1e-6);
}

TEST(HygienicAirFlow, PeriodNamesAndRates) {
  EXPECT_EQ(HygFlowPeriodName(0, 0), "Dag");
  EXPECT_EQ(HygFlowPeriodName(1, 2), "Natt helger");
  EXPECT_EQ(HygFlowPeriodName(3, 1), "Natt vintertid veckodagar");
  EXPECT_EQ(HygFlowPeriodName(4, 2), "Dag sommartid helger");
  constexpr double kRates[] = {7, 8, 10, 12, 15};
  for (Integer i = 0; i < 5; ++i) EXPECT_EQ(HygienicFlowRate(i), kRates[i]);
  EXPECT_EQ(HygienicFlowRate(5), 0.0);
}

class HygienicAirFlowProject : public test::StateTest {};

TEST_F(HygienicAirFlowProject, ReadsTheProjectsLoadsAndFloorArea) {
  Lv().Ll_Max_rumstyper = 1.0f;
  SetHygPersons(Lv(), 1, 1, kHygWinterSeason, 1, 40.0f);
  Bv().Bv_Totalyta = 400.0f;
  // 40·10/400 = 1.00 under the opening rule.
  EXPECT_NEAR(CalculateHygienicFlows(kHygDefaultRule).at(1, 1, kHygWinterSeason), 1.0, 1e-6);
}

}  // namespace
}  // namespace qn7
