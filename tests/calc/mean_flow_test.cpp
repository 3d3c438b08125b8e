// The mean supply-air flows a run leaves for the regulation check and the mean-flow view: time
// means, the flow weighted by the class hours over the year and over the hours of each heating
// condition, the week's user days weighted 5 : 2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/steady_climate_fixture.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

using test::SteadyCase;
using test::SteadyClimateCases;

// Kinds of mean flow: 0 the year, 1 outdoor air below 10 degC, 2 heat needed, 3 set point above
// the outdoor temperature. The regulation check reads kinds 1, 2 and 0 of the week.
constexpr int kKinds = 4;
constexpr int kRegulationElement[3] = {0, 3, 6};
constexpr int kRegulationKind[3] = {1, 2, 0};

// Every hour at one outdoor temperature, a constant-flow system of a known flow: the flow of each
// kind is the system's flow in the hours the kind counts, and 0 where it counts none.
class SteadyMeanFlows : public SteadyClimateCases {
 protected:
  static constexpr float kFlow = 2.0f;  // l/(s m2), the constant-flow system's flow

  void ExpectConstantFlowMeans(float outdoor, int nightFan, bool coldAir) {
    Prepare(SteadyCase{"Constant", outdoor, 20.0f, 0.5f, 1, kFlow, 0.0f, 1.0f});
    for (int u = 1; u <= 2; ++u) {
      Bv().Bv_NightFan.at(u) = nightFan;
      // The flow chosen is the system's largest flow.
      Bl().Bl_UserFlowSel.at(u) = 1;
      Bv().Bv_SupplyAirFlow_Max.at(u) = kFlow;
    }
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
    const int c = static_cast<int>(2.0f * outdoor);
    ASSERT_EQ(balanceTables().Lv_SupplyAirFlow.at(1, 1, c), kFlow);
    const Single night = balanceTables().Lv_SupplyAirFlow.at(1, 2, c);
    if (nightFan == 1) {
      ASSERT_EQ(night, kFlow);
    }

    // Day 2.0 over its 10 hours, night over its 14.
    const double whole = (14.0 * night + 10.0 * kFlow) / 24.0;
    const auto& MF = runTables().Bv_MeanFlow;
    for (int kind = 0; kind < kKinds; ++kind) {
      const bool counted = kind != 1 || coldAir;
      for (int u = 0; u <= 2; ++u) {
        EXPECT_NEAR(MF(u, 1, kind), counted ? kFlow : 0.0f, 1e-5) << "kind " << kind << " u " << u;
        EXPECT_NEAR(MF(u, 2, kind), counted ? night : 0.0f, 1e-5) << "kind " << kind << " u " << u;
        EXPECT_NEAR(MF(u, 0, kind), counted ? whole : 0.0, 1e-5) << "kind " << kind << " u " << u;
      }
    }
    for (int i = 0; i < 3; ++i) {
      const bool counted = kRegulationKind[i] != 1 || coldAir;
      EXPECT_NEAR(runTables().BBRMeanFlows.at(kRegulationElement[i]), counted ? whole : 0.0, 1e-5) << i;
    }
  }
};

TEST_F(SteadyMeanFlows, ColdWithTheFansDayAndNight) { ExpectConstantFlowMeans(-5.0f, 1, true); }

// No hour has outdoor air below 10 degC: the heating period has no mean flow.
TEST_F(SteadyMeanFlows, MildWithTheFansDayAndNight) { ExpectConstantFlowMeans(15.0f, 1, false); }

// The whole day blends the day's flow with the night's: (14 x night + 10 x 2.0) / 24.
TEST_F(SteadyMeanFlows, ColdWithTheFansByDayOnly) { ExpectConstantFlowMeans(-5.0f, 0, true); }

// A holiday with another flow: the week's mean flow is 5/7 of the weekday's and 2/7 of the
// holiday's, each day's flow the same by day and by night in the steady climate.
TEST_F(SteadyClimateCases, TheWeeksMeanFlowWeighsItsUserDays) {
  Prepare(SteadyCase{"Week", -5.0f, 20.0f, 0.5f, 1, 2.0f, 0.0f, 1.0f});
  Bl().HVACDAY = 1;
  for (int u = 1; u <= 2; ++u) {
    Bl().Bl_UserFlowSel.at(u) = 1;
    Bv().Bv_SupplyAirFlow_Max.at(u) = u == 1 ? 2.0f : 0.6f;
  }
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  const int c = -10;
  double flow[3] = {};
  for (int u = 1; u <= 2; ++u) {
    flow[u] = balanceTables().Lv_SupplyAirFlow.at(u, 1, c);
    ASSERT_EQ(balanceTables().Lv_SupplyAirFlow.at(u, 2, c), flow[u]) << u;
  }
  ASSERT_EQ(flow[1], 2.0);
  ASSERT_GT(std::fabs(flow[2] - flow[1]), 0.5);
  flow[0] = (5.0 * flow[1] + 2.0 * flow[2]) / 7.0;
  const auto& MF = runTables().Bv_MeanFlow;
  for (int kind = 0; kind < kKinds; ++kind)
    for (int p = 0; p <= 2; ++p)
      for (int u = 0; u <= 2; ++u) EXPECT_NEAR(MF(u, p, kind), flow[u], 1e-5) << kind << p << u;
  for (int element : kRegulationElement) EXPECT_NEAR(runTables().BBRMeanFlows.at(element), flow[0], 1e-5) << element;
}

// The shipped type buildings: each kind's mean is summed again here from the flows, hours,
// balance temperatures and set points the run leaves per class, and the regulation check takes
// the kind it is set to.
class TypeBuildingMeanFlows : public test::RunDriverFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
  }
  // The flow x hours and the hours of `kind` in day part p of user day u, from the run's class
  // tables.
  struct FlowHours {
    double flowHours = 0.0, hours = 0.0;
  };
  static FlowHours ClassSums(int u, int p, int kind) {
    const RunTables& rt = runTables();
    const BalanceTables& bt = balanceTables();
    FlowHours sums;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double h = rt.Kv_UserDayHours.at(p, c);
      const double outdoor = c / 2.0;
      const bool counts[kKinds] = {true, rt.Kv_DayPartTemp.at(p, c) < 10.0f, bt.Lv_BalansTemp.at(u, p, c) > outdoor,
                                   rt.Lv_InDoorTemp_Min.at(u, c, p) > outdoor};
      if (!counts[kind]) continue;
      sums.flowHours += bt.Lv_SupplyAirFlow.at(u, p, c) * h;
      sums.hours += h;
    }
    return sums;
  }
};

TEST_P(TypeBuildingMeanFlows, TheMeanFlowsAreTheClassFlowsWeightedByTheirHours) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  const RunTables& rt = runTables();
  const int lastDay = rt.Bl_TwoUserDays ? 2 : 1;
  // The buildings' flows are the same in every class of a day part: Kontor 1.2 by day and 0.1
  // by night on its five working days, 0.1 on its two holidays; Skola 2.0 and 0.1, 0.35 on
  // holidays; Hyresfast 0.35 always. Each mean is a time mean over the hours its kind counts,
  // each user day's hours weighted by its share of the week:
  //   sum over u of s(u) x (day flow x day hours + night flow x night hours) / sum of s(u) x hours.
  const std::string name = GetParam();
  struct Flows {
    double day, night;
  };
  const Flows flows[3] = {{}, name == "Kontor.QN7" ? Flows{1.2, 0.1} : name == "Skola.QN7" ? Flows{2.0, 0.1} : Flows{0.35, 0.35},
                          name == "Kontor.QN7" ? Flows{0.1, 0.1} : Flows{0.35, 0.35}};
  double week[kKinds] = {};
  for (int kind = 0; kind < kKinds; ++kind) {
    double weekFlowHours = 0.0, weekHours = 0.0, byHand = 0.0, handHours = 0.0;
    for (int u = 1; u <= lastDay; ++u) {
      const FlowHours day = ClassSums(u, 1, kind), night = ClassSums(u, 2, kind);
      const double hours = day.hours + night.hours;
      ASSERT_GT(hours, 0.0) << kind;
      const double whole = (day.flowHours + night.flowHours) / hours;
      EXPECT_NEAR(rt.Bv_MeanFlow(u, 0, kind), whole, 1e-4 * whole + 1e-6) << name << " kind " << kind;
      const double share = rt.Bl_TwoUserDays ? Lv().Lv_DaysPerWeek.at(u) / 7.0 : 1.0;
      weekFlowHours += share * (day.flowHours + night.flowHours);
      weekHours += share * hours;
      byHand += share * (flows[u].day * day.hours + flows[u].night * night.hours);
      handHours += share * hours;
    }
    week[kind] = weekFlowHours / weekHours;
    EXPECT_NEAR(week[kind], byHand / handHours, 1e-5) << name << " kind " << kind;
    EXPECT_NEAR(rt.Bv_MeanFlow(0, 0, kind), week[kind], 1e-4 * week[kind]) << name << " kind " << kind;
  }
  // Over the year each day part has all its hours, 10 by day and 14 by night:
  // Kontor 5/7 x (10 x 1.2 + 14 x 0.1) / 24 + 2/7 x 0.1 = 0.4274; Skola 5/7 x (10 x 2.0 + 14 x 0.1)
  // / 24 + 2/7 x 0.35 = 0.7369; Hyresfast 0.35.
  const double year = name == "Kontor.QN7"  ? 5.0 / 7.0 * (10 * 1.2 + 14 * 0.1) / 24.0 + 2.0 / 7.0 * 0.1
                      : name == "Skola.QN7" ? 5.0 / 7.0 * (10 * 2.0 + 14 * 0.1) / 24.0 + 2.0 / 7.0 * 0.35
                                            : 0.35;
  EXPECT_NEAR(week[0], year, 1e-5) << name;
  // With the sun of its own hours the office's working days need heat by day only in the coldest
  // day classes (its heavy envelope's, -6 degC and below, whose balance temperature lies within a
  // kelvin above the outdoor): the heated hours of kind 2 are almost all hours of 0.1, by night and
  // on holidays. Their mean is 0.1 lifted by 1.2 - 0.1 over the share of working-day hours at 1.2:
  //   week = 0.1 + 1.1 x 5/7 x H / (5/7 x (H + N1) + 2/7 x N2),
  // H the heated working-day hours by day, N1 by night, N2 the heated holiday hours. H is at most
  // the year's day-part hours at or below -6 degC, a figure of the climate (some 50 of its 3650).
  if (name == "Kontor.QN7") {
    double heatedDayHours = 0.0, coldDayHours = 0.0;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double h = rt.Kv_UserDayHours.at(1, c);
      if (c <= -12) coldDayHours += h;
      if (h > 0.0 && balanceTables().Lv_BalansTemp.at(1, 1, c) > c / 2.0) {
        EXPECT_LE(c, -12) << c;
        EXPECT_LT(balanceTables().Lv_BalansTemp.at(1, 1, c), c / 2.0 + 1.0) << c;
        heatedDayHours += h;
      }
    }
    const double H = ClassSums(1, 1, 2).hours;
    EXPECT_NEAR(H, heatedDayHours, 1e-9);
    EXPECT_LE(H, coldDayHours);
    EXPECT_LT(coldDayHours, 0.05 * 3650.0);  // a cold spell, not a season
    const double weighted = 5.0 / 7.0 * (H + ClassSums(1, 2, 2).hours) +
                            2.0 / 7.0 * (ClassSums(2, 1, 2).hours + ClassSums(2, 2, 2).hours);
    ASSERT_GT(weighted, 0.0);
    EXPECT_NEAR(week[2], 0.1 + 1.1 * 5.0 / 7.0 * H / weighted, 1e-6);
    EXPECT_GE(week[2], 0.1 - 1e-6);
    EXPECT_LE(week[2], 0.1 + 1.1 * 5.0 / 7.0 * coldDayHours / weighted);
  }
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(rt.BBRMeanFlows.at(kRegulationElement[i]), week[kRegulationKind[i]], 1e-4 * week[kRegulationKind[i]])
        << name << i;

  // The check takes the mean flow of its chosen kind as the building's air flow.
  BBR_Class& check = RegulationCheck();
  for (Integer kind = 0; kind <= 2; ++kind) {
    check.Luftflöde_Typ = kind;
    check.Calc();
    EXPECT_EQ(check.Luftflöde_ÄrVärde, rt.BBRMeanFlows.at(kRegulationElement[kind])) << GetParam() << kind;
    EXPECT_NEAR(check.Luftflöde_Övergräns, std::fmax(0.0, std::fmin(check.Luftflöde_ÄrVärde, 1.0f) - 0.35), 1e-6)
        << GetParam() << kind;
    // A mean flow above 0.35 l/(s m2) adds the regulation's addition for a large flow; 0.35 or
    // less adds nothing. The office's and the school's flows lie above it, save while heat is
    // supplied (kind 1 of the check): then their working days are warm enough by day (the school
    // needs heat in 21 of its 3650 day hours), and their hours of heat are mostly of 0.1.
    if (check.Luftflöde_ÄrVärde > 0.35f) {
      EXPECT_GT(check.Luftflöde_Övergräns, 0.0f) << GetParam() << kind;
      EXPECT_GT(check.TillLägg_Flöde_Energi, 0.0f) << GetParam() << kind;
    } else {
      EXPECT_EQ(check.Luftflöde_Övergräns, 0.0f) << GetParam() << kind;
      EXPECT_EQ(check.TillLägg_Flöde_Energi, 0.0f) << GetParam() << kind;
    }
    EXPECT_EQ(check.Luftflöde_ÄrVärde > 0.35f, name != "Hyresfast.QN7" && kind != 1)
        << GetParam() << kind;
  }
  // Without the run's mean flows (as they stood before they were filled) nothing is added.
  runTables().BBRMeanFlows.Fill(0.0f);
  check.Calc();
  EXPECT_EQ(check.TillLägg_Flöde_Energi, 0.0f) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Shipped, TypeBuildingMeanFlows, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace qn7
