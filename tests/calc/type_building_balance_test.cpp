// The energy balance of the shipped type buildings as the run leaves it, before the closing
// evens it out, and the months of a week of two user days after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "calc/balance_rows.h"
#include "calc/run_driver_fixture.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "results/detailed_data_class.h"
#include "results/result_rows.h"
#include "platform/message_box.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"
#include "support/working_day_all_week.h"

namespace qn7 {
namespace {

class TypeBuildingBalance : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the real balance
  }
  void RunWithoutAnError() {
    boxes_.Clear();
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
  }
};

// A shipped type building as it comes, or with one ventilation system for both user days.
struct BalanceCase {
  const char* file;
  int system;  // -1: the building's own
  const char* name;
  int nightFan = -1;  // the fans at night (1 on, 0 off, 99 no flow); -1: the building's own
};

std::ostream& operator<<(std::ostream& os, const BalanceCase& c) { return os << c.name; }

class BalanceBeforeClosing : public TypeBuildingBalance, public ::testing::WithParamInterface<BalanceCase> {};

// Heat in equals heat out over a year. The bin method sums gains and losses from tables of
// their own, so they may differ by a small remainder, which the closing spreads over the
// heat-loss rows; a difference of more than 2 % of the gains is a fault of the balance.
TEST_P(BalanceBeforeClosing, GainsAndLossesOfTheYearAgreeWithinTwoPercent) {
  const BalanceCase c = GetParam();
  ASSERT_TRUE(LoadTypeBuilding(c.file));
  if (c.system >= 0)
    for (int u = 1; u <= 2; ++u) Bv().Bv_Systemval.at(u) = static_cast<Integer>(c.system);
  if (c.nightFan >= 0)
    for (int u = 1; u <= 2; ++u) Bv().Bv_NightFan.at(u) = static_cast<Integer>(c.nightFan);
  RunWithoutAnError();

  const RunTables::BalanceResidual r = runTables().BalanceBeforeClosing.at(0);
  ASSERT_GT(r.gains, 0.0f);
  // The record is the balance before the closing: the closing leaves the gains alone and moves
  // the losses by the difference, so that the closed year balances.
  EXPECT_NEAR(r.gains, BalanceGainsTotal(0), 1e-6 * r.gains);
  EXPECT_NEAR(r.difference(), r.gains + r.losses, 1e-6 * r.gains);
  EXPECT_NEAR(BalanceLossesTotal(0), r.losses - r.difference(), 1e-5 * r.gains);

  EXPECT_LE(std::abs(r.difference()), 0.02f * r.gains)
      << c.name << ": gains " << r.gains << ", losses " << r.losses << " Wh/m2, difference "
      << 100.0f * r.difference() / r.gains << " % of the gains";
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, BalanceBeforeClosing,
    ::testing::Values(BalanceCase{"Kontor.QN7", -1, "Office"}, BalanceCase{"Skola.QN7", -1, "School"},
                      BalanceCase{"Hyresfast.QN7", -1, "Apartments"}, BalanceCase{"Kontor.QN7", 0, "OfficeSystem0"},
                      BalanceCase{"Kontor.QN7", 1, "OfficeSystem1"}, BalanceCase{"Kontor.QN7", 2, "OfficeSystem2"},
                      BalanceCase{"Kontor.QN7", 3, "OfficeSystem3"}, BalanceCase{"Kontor.QN7", 4, "OfficeSystem4"},
                      BalanceCase{"Kontor.QN7", 5, "OfficeSystem5"},
                      BalanceCase{"Kontor.QN7", 2, "OfficeVavNightFansOn", 1},
                      BalanceCase{"Kontor.QN7", 2, "OfficeVavNoNightFlow", 99},
                      BalanceCase{"Kontor.QN7", 1, "OfficeCavNightFansOff", 0},
                      BalanceCase{"Skola.QN7", 2, "SchoolVavNightFansOff", 0},
                      // Its warm nights float far above the set point, and the morning's
                      // pull-down must carry out no more than they stored.
                      BalanceCase{"Kontor.QN7", 2, "OfficeVavNightFansOff", 0},
                      // The flats keep a minimum above their set point, and their warm classes
                      // gain more than the envelope loses at the cooling's supply air.
                      BalanceCase{"Hyresfast.QN7", 0, "ApartmentsSystem0"},
                      BalanceCase{"Hyresfast.QN7", 1, "ApartmentsCav"},
                      BalanceCase{"Hyresfast.QN7", 2, "ApartmentsVav"},
                      BalanceCase{"Hyresfast.QN7", 2, "ApartmentsVavNightFansOff", 0},
                      BalanceCase{"Hyresfast.QN7", 3, "ApartmentsSystem3"},
                      BalanceCase{"Hyresfast.QN7", 5, "ApartmentsSystem5"},
                      // Without a cooling limit the cooling's air is the warmest class's, warmer
                      // than the unit gives the school's cold classes.
                      BalanceCase{"Skola.QN7", 3, "SchoolSystem3"},
                      BalanceCase{"Skola.QN7", 3, "SchoolSystem3NightFansOn", 1}),
    [](const ::testing::TestParamInfo<BalanceCase>& i) { return std::string(i.param.name); });

// The fan row books the fans' whole power as a gain, so every share of their heat must reach
// the air or the rooms, or leave with the exhaust air: placed at any one position of the supply
// or exhaust path, or at none, the year still balances as closely as the shipped buildings do.
struct FanShareBalanceCase {
  const char* file;
  const char* name;
  float efficiency;   // both fans, motor and fan, per cent
  float shares[2][3];  // supply path positions 1..3, exhaust path positions 1..3, per cent
};

std::ostream& operator<<(std::ostream& os, const FanShareBalanceCase& c) { return os << c.name; }

class FanShareBalance : public TypeBuildingBalance, public ::testing::WithParamInterface<FanShareBalanceCase> {};

TEST_P(FanShareBalance, EveryShareOfTheFanHeatIsBookedOnce) {
  const FanShareBalanceCase c = GetParam();
  ASSERT_TRUE(LoadTypeBuilding(c.file));
  for (int u = 1; u <= 2; ++u) {
    for (int path = 1; path <= 2; ++path)
      for (int place = 1; place <= 3; ++place) Bv().Bv_Details(u, path, place) = c.shares[path - 1][place - 1];
    // Both fans after the exchanger, their motors in the air stream.
    for (int fan = 3; fan <= 4; ++fan) {
      Bv().Bv_Details(u, fan, 1) = c.efficiency;
      Bv().Bv_Details(u, fan, 2) = c.efficiency;
      Bv().Bv_Details(u, fan, 3) = 1;
      Bv().Bv_Details(u, fan, 4) = 0;
    }
  }
  RunWithoutAnError();
  const RunTables::BalanceResidual r = runTables().BalanceBeforeClosing.at(0);
  ASSERT_GT(r.gains, 0.0f);
  ASSERT_GT(YearResult().FanPart().Ene(0), 0.05f * r.gains);  // enough fan heat to show a loss
  EXPECT_LE(std::abs(r.difference()), 0.02f * r.gains)
      << c.name << ": gains " << r.gains << ", losses " << r.losses << " Wh/m2, difference "
      << 100.0f * r.difference() / r.gains << " % of the gains";
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, FanShareBalance,
    ::testing::Values(FanShareBalanceCase{"Kontor.QN7", "OfficeNothingPlaced", 100, {{0, 0, 0}, {0, 0, 0}}},
                      FanShareBalanceCase{"Kontor.QN7", "OfficeSupplyBeforeTheUnit", 100, {{100, 0, 0}, {0, 0, 0}}},
                      FanShareBalanceCase{"Kontor.QN7", "OfficeSupplyInTheUnit", 100, {{0, 100, 0}, {0, 0, 0}}},
                      FanShareBalanceCase{"Kontor.QN7", "OfficeSupplyAfterTheUnit", 100, {{0, 0, 100}, {0, 0, 0}}},
                      FanShareBalanceCase{"Kontor.QN7", "OfficeExhaustFirst", 100, {{0, 0, 0}, {100, 0, 0}}},
                      FanShareBalanceCase{"Kontor.QN7", "OfficeExhaustInTheUnit", 100, {{0, 0, 0}, {0, 100, 0}}},
                      FanShareBalanceCase{"Kontor.QN7", "OfficeExhaustLast", 100, {{0, 0, 0}, {0, 0, 100}}},
                      FanShareBalanceCase{"Kontor.QN7", "OfficeLossTable", 90, {{0, 5, 35}, {25, 5, 0}}},
                      FanShareBalanceCase{"Skola.QN7", "SchoolNothingPlaced", 100, {{0, 0, 0}, {0, 0, 0}}},
                      FanShareBalanceCase{"Skola.QN7", "SchoolSupplyBeforeTheUnit", 100, {{100, 0, 0}, {0, 0, 0}}},
                      FanShareBalanceCase{"Skola.QN7", "SchoolSupplyInTheUnit", 100, {{0, 100, 0}, {0, 0, 0}}},
                      FanShareBalanceCase{"Skola.QN7", "SchoolExhaustInTheUnit", 100, {{0, 0, 0}, {0, 100, 0}}},
                      FanShareBalanceCase{"Skola.QN7", "SchoolLossTable", 90, {{0, 5, 35}, {25, 5, 0}}}),
    [](const ::testing::TestParamInfo<FanShareBalanceCase>& i) { return std::string(i.param.name); });

// The closed entries: balance rows 1..10 and both sub-parts of the heat-loss rows 11..17.
struct Entry {
  Integer row, subPart;
};
std::vector<Entry> ClosedEntries() {
  std::vector<Entry> entries;
  for (Integer row = 1; row <= kBalanceRows; ++row)
    for (Integer sub = 1; sub <= (row >= kFirstLossRow ? 2 : 1); ++sub) entries.push_back({row, sub});
  return entries;
}

Single Energy(ResultatClass& set, const Entry& e) { return BalanceRowRecord(set, e.row, e.subPart).Ene(0); }
Single WeekMonth(int m, const Entry& e) { return Energy(MonthResults(1, m), e) + Energy(MonthResults(2, m), e); }
std::string Name(const Entry& e) { return "row " + std::to_string(e.row) + " sub-part " + std::to_string(e.subPart); }

// The office with the same settings on weekdays and holidays: its week, weighted 5/7 and 2/7,
// is the year of one user day, month by month; and the twelve months of the week add up to the
// closed year in every row the closing touches, in the result sets and in the monthly view.
TEST_F(TypeBuildingBalance, AWeekOfTwoEqualUserDaysHasTheMonthsAndTheYearOfOne) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  test::WorkingDayAllWeek();
  RunWithoutAnError();
  ASSERT_FALSE(runTables().Bl_TwoUserDays);
  const std::vector<Entry> entries = ClosedEntries();
  std::vector<Single> oneDayYear;
  std::vector<std::vector<Single>> oneDayMonths(13);
  for (const Entry& e : entries) {
    oneDayYear.push_back(Energy(YearResult(), e));
    for (int m = 1; m <= 12; ++m) oneDayMonths[m].push_back(Energy(MonthResults(1, m), e));
  }

  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  test::WorkingDayAllWeek();
  Bl().HVACDAY = 1;
  Wait(5);
  RunWithoutAnError();
  ASSERT_TRUE(runTables().Bl_TwoUserDays);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    SCOPED_TRACE(Name(e));
    const double year = Energy(YearResult(), e);
    EXPECT_NEAR(year, oneDayYear[i], 1e-4 * std::abs(oneDayYear[i]) + 0.01);
    double months = 0.0;
    for (int m = 1; m <= 12; ++m) {
      const double week = WeekMonth(m, e);
      months += week;
      EXPECT_NEAR(week, oneDayMonths[m][i], 2e-3 * std::abs(oneDayMonths[m][i]) + 0.05) << "month " << m;
    }
    EXPECT_NEAR(months, year, 1e-5 * std::abs(year) + 0.01);
  }

  // The monthly view reads the week: its months of the radiators, the heating coil, persons and
  // sun add up to the closed year.
  DetailedData_Class table;
  for (Integer m = 1; m <= 12; ++m) table.SetColumn(m, 0);
  const std::pair<Integer, Single> rows[] = {{kHeatRadRow, YearResult().HeatRad().Ene(0)},
                                             {kHeatBattRow, YearResult().HeatBatt().Ene(0)},
                                             {kPersonRow, YearResult().PersonPart().Ene(0)},
                                             {kSolarRow, YearResult().SolarPart().Ene(0)}};
  for (const auto& [row, year] : rows) {
    double months = 0.0;
    for (Integer m = 1; m <= 12; ++m) months += table.Value(row, m);
    EXPECT_NEAR(months, year, 1e-5 * std::abs(year) + 0.01) << "view row " << row;
  }
}

// A heat exchanger for heating only gives the supply air heat: its heat is never below 0, in
// any month or day part of any user day, in the office, the school and the flats opened from
// the start panel on their site's hourly year (the school's July and August once held -0.016
// Wh/m2).
TEST(TypeBuildingHeatRecovery, TheHeatRecoveryNeverTakesHeatAway) {
  for (const char* file : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) {
    SCOPED_TRACE(file);
    test::StartedProgram program(file, true);
    ASSERT_TRUE(program.loaded());
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(test::OpenFromStartPanel(file));
    for (int d = 0; d <= 2; ++d) EXPECT_GE(YearResult().HeatHX().Ene(d), 0.0) << d;
    for (int u = 1; u <= 2; ++u)
      for (int m = 1; m <= 12; ++m)
        for (int d = 0; d <= 2; ++d)
          EXPECT_GE(MonthResults(u, m).HeatHX().Ene(d), 0.0) << "user day " << u << ", month " << m << ", part " << d;
  }
}

}  // namespace
}  // namespace qn7
