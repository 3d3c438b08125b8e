// The hot water's twelve months as the run leaves them: with one user day or two, the week's
// months are the year's hot-water energy spread over the months by their days.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/run_driver_fixture.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "support/working_day_all_week.h"

namespace qn7 {
namespace {

struct HotWaterCase {
  const char* name;
  const char* file;
  bool oneKindOfDay;  // the working day's settings for the whole week: one user day
  double yearWh;      // the building's hot water, kWh/m2 a year, in Wh/m2
};

std::ostream& operator<<(std::ostream& os, const HotWaterCase& c) { return os << c.name; }

class HotWaterWeekMonths : public test::RunDriverFixture, public ::testing::WithParamInterface<HotWaterCase> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;
  }
};

TEST_P(HotWaterWeekMonths, TheMonthsOfTheWeekAddUpToTheYear) {
  const HotWaterCase c = GetParam();
  ASSERT_TRUE(LoadTypeBuilding(c.file));
  if (c.oneKindOfDay) test::WorkingDayAllWeek();
  Run();
  ASSERT_FALSE(runTables().Ps_RunErrorMet);
  ASSERT_EQ(runTables().Bl_TwoUserDays, !c.oneKindOfDay);
  ASSERT_NEAR(QVV().Ene(0) * 1000.0, c.yearWh, 1e-3);
  // The premise of the hand figures: no monthly profile, the same share in every month.
  ASSERT_EQ(projectInput().DistSTAR_Aktiv, 0);
  for (int m = 2; m <= 12; ++m)
    ASSERT_EQ(MonthDistrub().MonthDistrub_Factors.at(5, m), MonthDistrub().MonthDistrub_Factors.at(5, 1));

  const double dayShare = QVV().ford / 100.0;
  const int lastDay = c.oneKindOfDay ? 1 : 2;
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double sum = 0.0;
  double daySum = 0.0;
  for (int m = 1; m <= 12; ++m) {
    double week = 0.0;
    double weekDay = 0.0;
    for (int u = 1; u <= lastDay; ++u) {
      week += MonthResults(u, m).HotWater().Ene(0);
      weekDay += MonthResults(u, m).HotWater().Ene(1);
    }
    EXPECT_NEAR(week, c.yearWh * kDays[m] / 365.0, 1e-3) << "month " << m;
    sum += week;
    daySum += weekDay;
  }
  EXPECT_NEAR(sum, c.yearWh, 1e-3);
  EXPECT_NEAR(daySum, dayShare * c.yearWh, 1e-3);
  EXPECT_NEAR(YearResult().HotWater().Ene(0), c.yearWh, 1e-3);
  if (!c.oneKindOfDay) {
    // Each user day carries its share of the week's days: 5 working days and 2 holidays.
    const double d1 = Lv().Lv_DaysPerWeek.at(1);
    const double d2 = Lv().Lv_DaysPerWeek.at(2);
    ASSERT_EQ(d1 + d2, 7.0);
    EXPECT_NEAR(MonthResults(1, 1).HotWater().Ene(0), c.yearWh * 31.0 / 365.0 * d1 / 7.0, 1e-3);
    EXPECT_NEAR(MonthResults(2, 1).HotWater().Ene(0), c.yearWh * 31.0 / 365.0 * d2 / 7.0, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, HotWaterWeekMonths,
                         ::testing::Values(HotWaterCase{"OfficeTwoUserDays", "Kontor.QN7", false, 2000.0},
                                           HotWaterCase{"OfficeOneUserDay", "Kontor.QN7", true, 2000.0},
                                           HotWaterCase{"SchoolTwoUserDays", "Skola.QN7", false, 3000.0},
                                           HotWaterCase{"ApartmentsOneUserDay", "Hyresfast.QN7", true, 25000.0}),
                         [](const ::testing::TestParamInfo<HotWaterCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qn7
