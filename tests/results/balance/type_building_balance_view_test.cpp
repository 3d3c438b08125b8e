// The balance windows' figures after a real run of the shipped office: the day and night bars
// balance through their storage, which cancels over the year (the heat the ventilation air brought
// in on warm days is heat in: counted as storage it stood 0.04 kWh/m² in the two parts),
// the day and night parts make the year, the months make the year, and the year's heat in and out
// agree as the run's own balance does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/run_driver_fixture.h"
#include "model/input/bl_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "results/balance/balance_components.h"
#include "results/balance/balance_tables.h"
#include "support/working_day_all_week.h"

namespace qn7 {
namespace {

class TypeBuildingBalanceView : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
  void RunWithoutAnError() {
    boxes_.Clear();
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
  }
  static double Sum(const BalanceValues& v, int first, int last) {
    double s = 0;
    for (int c = first; c <= last; ++c) s += v.column[static_cast<std::size_t>(c)];
    return s;
  }
  void CheckFigures() {
    const YearBalanceView year = BuildYearBalanceView();
    const BalanceValues& day = year.rows[1];
    const BalanceValues& night = year.rows[2];
    const BalanceValues& total = year.rows[3];
    ASSERT_GT(total.heatIn, 10.0F) << "an office needs heat";
    for (const BalanceValues* part : {&day, &night}) {
      EXPECT_NEAR(Sum(*part, 1, 9), part->heatIn, 1e-4 * total.heatIn);
      EXPECT_NEAR(part->heatOut, -part->heatIn, 1e-4 * total.heatIn);
      if (part->column[kVentilationColumn] < 0.0F) {
        EXPECT_NEAR(Sum(*part, 10, 21), -part->heatIn, 1e-4 * total.heatIn);
      }
    }
    // The day part and the night part are the year, the storage of the two cancels, and the
    // year's bar closes without one.
    EXPECT_NEAR(day.heatIn + night.heatIn, total.heatIn, 1e-4 * total.heatIn);
    EXPECT_EQ(total.column[kStorageColumn], 0.0F);
    EXPECT_NEAR(day.column[kStorageColumn] + night.column[kStorageColumn], 0.0F, 1e-4 * total.heatIn);
    EXPECT_NEAR(total.heatOut, -total.heatIn, 1e-4 * total.heatIn);
    // The twelve months are the year, in and out.
    const MonthBalanceView months = BuildMonthBalanceView();
    double in = 0, out = 0;
    for (int m = 1; m <= 12; ++m) {
      in += months.rows[static_cast<std::size_t>(m)].heatIn;
      out += months.rows[static_cast<std::size_t>(m)].heatOut;
    }
    EXPECT_NEAR(in, total.heatIn, 1e-4 * total.heatIn);
    // Heat in equals heat out over the year: the months net each loss path, so their losses are
    // the closed year's, within the run's own 2 %.
    EXPECT_NEAR(out, -in, 0.02 * in);
  }
};

TEST_F(TypeBuildingBalanceView, TheOfficesBarsBalanceAndAddUpToTheYear) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  RunWithoutAnError();
  CheckFigures();
}

TEST_F(TypeBuildingBalanceView, AWeekOfTwoUserDaysGivesTheSameYearInItsMonths) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  test::WorkingDayAllWeek();
  Bl().HVACDAY = 1;
  Wait(5);
  RunWithoutAnError();
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  CheckFigures();
}

}  // namespace
}  // namespace qn7
