// The closing buttons of the monthly operating periods dialog on the office type building: what
// reaches MonthDistrub(), the change stamp, the edit's name, the two runs, and month 0 of the
// shares as the run leaves it.
#include "dialogs/hvac/month_periods_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"

namespace qn7 {
namespace {

class MonthPeriodsStoreRun : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    Pv().Pv_ChangeTime = 100.0;
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    RunDriverFixture::TearDown();
  }
  void CountRuns() {
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      operations_.push_back(appState().CurrentOperation);
    };
  }
  // 100 % everywhere, lighting (row 1) at 50 % in every month, persons copying lighting.
  static MonthPeriodGrid HalfLighting() {
    MonthPeriodGrid grid;
    for (int r = 0; r < kMonthPeriodRows; ++r)
      for (int m = 1; m <= 12; ++m) grid.values[r][m] = r == 1 || r == 2 ? 50.0f : 100.0f;
    grid.copyChoice = {0, 0, 2, 0, 0, 0, 0, 0, 0};
    return grid;
  }
  MonthDistrubInput& d() { return MonthDistrub(); }
  std::vector<std::string> operations_;
};

TEST_F(MonthPeriodsStoreRun, BothButtonsStoreMarkTheProjectNameTheEditAndRunTwice) {
  CountRuns();
  StoreMonthPeriodsAndRun(HalfLighting());
  EXPECT_EQ(d().MonthDistrub_Control.at(1), 1);
  EXPECT_EQ(d().MonthDistrub_Control.at(2), kMonthPeriodPercent);
  EXPECT_EQ(d().MonthDistrub_Control.at(5), 2);  // persons follow lighting
  EXPECT_EQ(d().MonthDistrub_FactorsInd(0, 1, 7), 50.0f);
  EXPECT_FLOAT_EQ(d().MonthDistrub_Factors.at(1, 1), 0.5f);
  // 31 days x 0.5.
  EXPECT_FLOAT_EQ(d().DaysOnMonth.at(1, 1), 15.5f);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(operations_, std::vector<std::string>(2, "Månadsavgränsningar"));

  Pv().Pv_ChangeTime = 100.0;
  ClearMonthPeriodsAndRun({0, 0, 0, 0, 0, 0, 0, 3, 1});
  EXPECT_EQ(d().MonthDistrub_Control.at(1), 0);
  EXPECT_EQ(d().MonthDistrub_FactorsInd(0, 1, 7), 100.0f);
  // Rows 0..6 back at their defaults, rows 7 and 8 as the dialog left them.
  EXPECT_EQ(d().MonthDistrub_Control.at(5), 2);
  EXPECT_EQ(d().MonthDistrub_Control.at(10), 3);
  EXPECT_EQ(d().MonthDistrub_Control.at(11), 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(operations_.size(), 4u);
}

TEST_F(MonthPeriodsStoreRun, TheRunsLeaveTheMeanShareInMonthZeroOfTheLoadGroupsAndTheSumInTheOthers) {
  // The office climate carries monthly data, so the periods stay in use through the run.
  StoreMonthPeriodsAndRun(HalfLighting());
  EXPECT_EQ(d().MonthDistrub_Control.at(1), 1);
  // Lighting: twelve shares of 0.5, mean 0.5 (the store wrote their sum 6).
  EXPECT_FLOAT_EQ(d().MonthDistrub_Factors.at(1, 0), 0.5f);
  EXPECT_FLOAT_EQ(d().MonthDistrub_Factors.at(0, 0), 1.0f);
  // Indoor temperature and air flow keep the sum of twelve whole months.
  EXPECT_FLOAT_EQ(d().MonthDistrub_Factors.at(7, 0), 12.0f);
  EXPECT_FLOAT_EQ(d().MonthDistrub_Factors.at(8, 0), 12.0f);
  // Days are the store's: 365 x 0.5.
  EXPECT_FLOAT_EQ(d().DaysOnMonth.at(1, 0), 182.5f);
}

}  // namespace
}  // namespace qn7
