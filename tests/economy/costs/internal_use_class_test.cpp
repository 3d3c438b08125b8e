// The hourly internal use by category: day numbers and month lengths, the calendar of a real
// year, the electric heaters' hot water, radiators and supply air spread over the hours, and the
// keys GetData knows.
#include <gtest/gtest.h>

#include "economy/costs/internal_use_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class InternalUseTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    Primärenergi& supply = *MyPrimEnergy();
    supply.CheckAndSetDim_Units(1);
    supply.UnitNr = 1;
    supply.Unit(1).Heater_TypeNr = 3;  // an electric heater
    supply.Unit(1).TypeNr = 1;
    use_.UnitFactor(1) = 10.0f;
  }
  ScriptedMessageBoxes boxes_;
  InternalUse_Class use_;
};

TEST_F(InternalUseTest, DayNumbersAndMonthLengthsWithAndWithoutALeapDay) {
  const struct {
    Integer month, day, leap, number;
  } numbers[] = {{1, 1, 0, 1}, {3, 1, 0, 60}, {3, 1, 1, 61}, {12, 31, 0, 365}, {12, 31, 1, 366}, {13, 5, 0, 370}, {0, 1, 1, 367}};
  for (const auto& c : numbers) EXPECT_EQ(InternalUse_Class::DayNumber(c.month, c.day, c.leap), c.number) << c.month;
  const struct {
    Integer month, leap, days;
  } lengths[] = {{1, 0, 31}, {2, 0, 28}, {2, 1, 29}, {4, 1, 30}, {12, 0, 31}, {0, 1, 365}, {13, 0, 365}};
  for (const auto& c : lengths) EXPECT_EQ(InternalUse_Class::DayOfMonth(c.month, c.leap), c.days) << c.month;
}

// 2017 began on a Sunday; 2024 (a leap year) on a Monday, its 1 March on a Friday.
TEST_F(InternalUseTest, TheCalendarHoldsTheRealWeekdaysOfACommonYearsDays) {
  use_.DryTemp = [](int, int, int) { return 20.0f; };
  use_.Set_WeekDay_of_Hour(2017);
  EXPECT_EQ(use_.DayCalendar(1, 0), 1);
  EXPECT_EQ(use_.DayCalendar(1, 1), 2);
  EXPECT_EQ(use_.DayCalendar(2, 0), 2);
  EXPECT_EQ(use_.DayCalendar(2, 1), 1);
  EXPECT_EQ(use_.DayCalendar(59, 2), 2);
  EXPECT_EQ(use_.DayCalendar(59, 3), 28);
  EXPECT_EQ(use_.DayCalendar(60, 2), 3);
  EXPECT_EQ(use_.DayCalendar(60, 3), 1);
  use_.Set_WeekDay_of_Hour(2024);
  EXPECT_EQ(use_.DayCalendar(1, 0), 2);
  EXPECT_EQ(use_.DayCalendar(60, 0), 6);
}

// A flat profile (PowerSetRatio 0) and an outdoor air of 20 degC: the radiators and the supply
// air share the heater's 10 evenly, 10/10 = 1 a day hour and 10/14 a night hour.
TEST_F(InternalUseTest, AWarmDayAndAFlatProfileSpreadTheHeatersValueEvenly) {
  use_.DryTemp = [](int, int, int) { return 20.0f; };
  use_.Set_WeekDay_of_Hour(2017);
  EXPECT_EQ(use_.HeaterValue(5, 10, 1), 10.0f);
  EXPECT_FLOAT_EQ(use_.GetData("radiatorer", 5, 10, 12), 1.0f);
  EXPECT_FLOAT_EQ(use_.GetData("radiatorer", 5, 10, 3), 10.0f / 14.0f);
  EXPECT_FLOAT_EQ(use_.GetData("tilluft", 5, 10, 8), 1.0f);
  EXPECT_FLOAT_EQ(use_.GetData("tilluft", 5, 10, 24), 10.0f / 14.0f);
  for (const char* zero : {"kyla_rum", "kyla_tilluft", "Extrael_Bruk", "Extrael_Fast", "Maskiner_Bruk", "Maskiner_Fast",
                           "Belysning_Bruk", "Belysning_Fast"})
    EXPECT_EQ(use_.GetData(zero, 5, 10, 12), 0.0f) << zero;
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// Only hour 8 is below 17 degC (7 degC, weight 10): it takes the day part's whole value; the
// day's mean (7 + 9 x 17) / 10 = 16 degC is class 32.
TEST_F(InternalUseTest, TheSupplyAirTakesTheHoursBelowTheBalanceTemperatureByTheirDeficit) {
  use_.DryTemp = [](int, int, int h) { return h == 8 ? 7.0f : 17.0f; };
  use_.Set_WeekDay_of_Hour(2017);
  EXPECT_FLOAT_EQ(use_.GetData("tilluft", 1, 1, 8), 10.0f);
  EXPECT_EQ(use_.GetData("tilluft", 1, 1, 9), 0.0f);
  EXPECT_FLOAT_EQ(use_.GetData("tilluft", 1, 1, 20), 10.0f / 14.0f);
  EXPECT_FLOAT_EQ(use_.MeanOutdoorTemp(1, 1, 1), 16.0f);
  EXPECT_EQ(use_.TempClass(1, 1, 1), 32);
  EXPECT_EQ(use_.TempClass(1, 1, 2), 34);
}

TEST_F(InternalUseTest, AKeyOutsideTheTableIsShownAndGivesNothing) {
  EXPECT_EQ(use_.GetData("Varmvatten", 1, 1, 1), 0.0f);
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Error in GetData in InternalUse_Class Typ=Varmvatten"}));
}

}  // namespace
}  // namespace qn7
