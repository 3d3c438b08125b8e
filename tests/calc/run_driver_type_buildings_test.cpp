#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/run_driver.h"
#include "calc/run_driver_fixture.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/allocation_counter.h"

namespace qn7 {
namespace {

class TypeBuildingRuns : public test::RunDriverFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // A run that shows no box and reaches its end.
  void RunWithoutAnyMessage(Integer ending) {
    boxes_.Clear();
    balanceCalls_.clear();
    Run(ending);
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
    EXPECT_DOUBLE_EQ(runTables().Ps_RunStep, 0.96);
    EXPECT_FALSE(runTables().Ps_RunErrorMet);
  }

  // The day and night tables of every class in use of every user day hold values a building
  // can have.
  void ExpectSaneClassTables() {
    const RunTables& rt = runTables();
    const BalanceTables& bt = balanceTables();
    const Integer low = bt.Kv_LowestUsedClass.at(0);
    const Integer high = bt.Kv_HighestUsedClass.at(0);
    ASSERT_LT(low, high);
    ASSERT_GE(low, kClassMin);
    ASSERT_LE(high, kClassMax);
    double hours = 0.0;
    for (int c = kClassMin; c <= kClassMax; ++c) hours += rt.Kv_UserDayHours.at(0, c);
    // The effective hours of the year, day and night parts together.
    EXPECT_NEAR(hours, 8760.0, 8760.0 * 0.02);
    for (Integer u = rt.Ps_FirstUserDay; u <= rt.Ps_LastUserDay; ++u) {
      for (Integer c = low; c <= high; ++c) {
        for (int p = 1; p <= 2; ++p) {
          const Single indoor = rt.Lv_ClassIndoorTemp.at(u, p, c);
          EXPECT_GT(indoor, 5.0f) << "user day " << u << " part " << p << " class " << c;
          EXPECT_LT(indoor, 45.0f) << "user day " << u << " part " << p << " class " << c;
          const Single supply = rt.Lv_SupplyAirTemp.at(u, p, c);
          EXPECT_GT(supply, -50.0f) << c;
          EXPECT_LT(supply, 60.0f) << c;
        }
      }
      EXPECT_GE(Bv().Bv_SupplyAirFlow_Dim.at(u), 0.0f);
    }
  }
};

TEST_P(TypeBuildingRuns, BothEndingsFinishWithoutAnErrorAndLeaveSaneClassTables) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  for (Integer ending : {0, 1}) {
    RunWithoutAnyMessage(ending);
    EXPECT_FALSE(balanceCalls_.empty());
    ExpectSaneClassTables();
    Wait(5);
  }
}

TEST_P(TypeBuildingRuns, TwoUserDaysWithRepeatedOuterAndInnerPassesFinishInBothEndings) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  Bl().HVACDAY = 1;
  for (Integer u = 1; u <= 2; ++u) {
    Bv().Bv_VerkningsgradVariUse.at(u, 4) = 1.0f;  // no heating after the heat recovery
    Bv().Bv_Details(u, 4, 4) = 0;                  // the exhaust fan's motor in the air stream
    Bv().Bv_Details(u, 3, 4) = 0;
  }
  for (Integer ending : {0, 1}) {
    RunWithoutAnyMessage(ending);
    // Two user days, each with two outer passes; the inner pass repeats where the fans heat
    // the supply air of the user day's system.
    const Integer choice = Bv().Bv_Systemval.at(1);
    const size_t inner = choice >= 1 && choice <= 4 ? 2 : 1;
    ASSERT_EQ(balanceCalls_.size(), 2 * 2 * inner);
    EXPECT_EQ(balanceCalls_.front().userDay, 1);
    EXPECT_EQ(balanceCalls_.back().userDay, 2);
    EXPECT_TRUE(balanceCalls_.back().secondOuterPass);
    ExpectSaneClassTables();
    Wait(5);
  }
}

TEST_P(TypeBuildingRuns, EqualInputGivesEqualClassTablesAfterAPauseAndRightAway) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  Run();
  const auto first = std::make_unique<RunTables>(runTables());
  Wait(1);
  Run();
  Wait(10);
  Run();
  const RunTables& again = runTables();
  for (Integer u = 1; u <= 2; ++u) {
    for (int c = kClassMin; c <= kClassMax; ++c) {
      for (int p = 1; p <= 2; ++p) {
        EXPECT_FLOAT_EQ(again.Lv_ClassIndoorTemp.at(u, p, c), first->Lv_ClassIndoorTemp.at(u, p, c)) << c;
        EXPECT_FLOAT_EQ(again.Lv_InDoorTemp_Min.at(u, c, p), first->Lv_InDoorTemp_Min.at(u, c, p)) << c;
      }
    }
  }
}

TEST_P(TypeBuildingRuns, ARunRightAfterAnotherAllocatesLittleAndNothingPerClass) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  Run();
  Wait(1);
  std::size_t allocations = 0;
  {
    test::AllocationCount count;
    Run();
    allocations = count.Count();
  }
  // A couple of texts per run; one allocation per class would show as hundreds.
  EXPECT_LE(allocations, 10u) << allocations;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TypeBuildingRuns, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace qn7
