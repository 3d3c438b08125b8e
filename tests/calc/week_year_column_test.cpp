// The year column of the month sets after a run of two user days (the office's weekdays and
// holidays): the readers of the monthly tables take it as the week's year, so its totals must be
// the run's, and each total the sum of its parts.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/run_driver.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

double WeekYear(ResultPart part) {
  return static_cast<double>(MonthResults(1, 0).Part(part).Ene(0)) + MonthResults(2, 0).Part(part).Ene(0);
}

TEST(WeekYearColumn, TotalsOfTwoUserDaysAreTheRunsAndTheSumsOfTheirParts) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  const struct {
    ResultPart total;
    std::initializer_list<ResultPart> parts;
  } cases[] = {
      {ResultPart::TotalHeat, {ResultPart::HeatRad, ResultPart::HeatBatt, ResultPart::HotWater}},
      {ResultPart::ElTotal,
       {ResultPart::LightPart, ResultPart::CoolMachEl, ResultPart::CoolMachWaterEl, ResultPart::FanPart,
        ResultPart::ExtraEl, ResultPart::AuxPart}},
      {ResultPart::CoolTotal, {ResultPart::CoolBatt, ResultPart::CoolMachWater}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.total));
    double parts = 0.0;
    for (ResultPart p : c.parts) parts += YearResult().Part(p).Ene(0);
    const double run = YearResult().Part(c.total).Ene(0);
    ASSERT_GT(run, 0.0);
    EXPECT_NEAR(parts, run, 1e-5 * run);
    EXPECT_NEAR(WeekYear(c.total), run, 1e-5 * run);
  }
  EXPECT_EQ(boxes.Records().size(), 0u);
}

}  // namespace
}  // namespace qn7
