// The seasonal district-heating tariff pricing a production unit's heat of a run: the power class
// of the billed power, the monthly energy fee by season, and a week split into two user days.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "model/economy/district_heating_tariff.h"
#include "model/economy/tariff_cost.h"
#include "model/input/lv_input.h"
#include "platform/clipboard.h"
#include "runtime/locale_signs.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"
#include "tariff_unit_table.h"

namespace qn7 {
namespace {

constexpr Integer kUnit = 2;

class TariffCalcTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    test::FillOneClassYear();
  }
  static void Bought(Single day, Single night) { test::BuyHeatInClassZero(kUnit, day, night); }
  Taxesystem_Class tariff;
};

TEST_F(TariffCalcTest, APowerOnALimitIsInTheHigherClassAndNoNumberInClassZero) {
  const struct {
    Single power;
    Integer expected;
  } cases[] = {{-5.0f, 0}, {0.0f, 0}, {30.9f, 0}, {31.0f, 1}, {110.99f, 1}, {111.0f, 2},
               {251.0f, 3}, {421.0f, 4}, {5000.0f, 4}, {std::numeric_limits<Single>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(tariff.PowerClass(c.power), c.expected) << c.power;
}

// Day 40 kW x 1000 h + night 20 kW x 2000 h = 80000 kWh, 40000 in January and in July:
// energy fee 40000 x 0.734 + 40000 x 0.141 = 35000 kr.
//   mean power (20 x 14 + 40 x 10) / 24 = 28.333 kW: class 0, 9060 + 1100 x 28.333 = 40226.67
//   highest power 40 kW: class 1, 9060 + 960 x 40 = 47460
TEST_F(TariffCalcTest, OneUserDayPricesTheYearByTheMeanOrTheHighestPower) {
  Bought(40.0f, 20.0f);
  const struct {
    Integer typ;
    Integer klass;
    Single billed;
    Single total;
  } cases[] = {{0, 0, 28.3333f, 75226.67f}, {1, 1, 40.0f, 82460.0f}};
  for (const auto& c : cases) {
    tariff.EffektberäkningsTyp = c.typ;
    tariff.Calc(kUnit, 1);
    EXPECT_EQ(tariff.EffektKlass_Resultat, c.klass) << c.typ;
    EXPECT_NEAR(tariff.MaxEffekt_Resultat, c.billed, 1e-3) << c.typ;
    EXPECT_NEAR(tariff.EnergiYear_Resultat, 80000.0f, 0.01f);
    EXPECT_NEAR(tariff.Energi_Resultat, 80000.0f, 0.01f);
    EXPECT_NEAR(tariff.MånadsEnergi(1), 40000.0f, 0.01f);
    EXPECT_NEAR(tariff.MånadsEnergi(7), 40000.0f, 0.01f);
    EXPECT_EQ(tariff.MånadsEnergi(4), 0.0f);
    EXPECT_NEAR(tariff.Energiavgift_Resultat, 35000.0f, 0.05f);
    EXPECT_NEAR(tariff.Totalkostnad_Resultat, c.total, 0.1f) << c.typ;
  }
  // Pricing user day 1 again starts afresh.
  tariff.EffektberäkningsTyp = 0;
  tariff.Calc(kUnit, 1);
  EXPECT_NEAR(tariff.EnergiYear_Resultat, 80000.0f, 0.01f);
}

// A colder class -2 the climate reaches by day alone (100 h), where the unit buys 60 kW by day and,
// in the night part it never has, 90: the night bills nothing and the day is no whole day to take
// a mean over. Highest power max(40, 20, 60) = 60 kW, class 1; mean power class 0's 28.333 kW. The
// energy is 80000 + 60 x 100 = 86000 kWh.
TEST_F(TariffCalcTest, APartOfDayTheClimateNeverReachesBillsNoPower) {
  Bought(40.0f, 20.0f);
  constexpr Integer kBoughtQuantity = 3;
  constexpr Integer kColder = -2;
  RunTables& rt = runTables();
  rt.Kv_EffectiveHours.at(1, kColder) = 100.0f;
  rt.UnitHeatDetail(1, 1, kBoughtQuantity, kUnit, kColder) = 60.0f;
  rt.UnitHeatDetail(2, 1, kBoughtQuantity, kUnit, kColder) = 90.0f;
  for (const auto& [typ, billed] : {std::pair{0, 28.3333f}, std::pair{1, 60.0f}}) {
    tariff.EffektberäkningsTyp = typ;
    tariff.Calc(kUnit, 1);
    EXPECT_NEAR(tariff.MaxEffekt_Resultat, billed, 1e-3) << typ;
    EXPECT_NEAR(tariff.EnergiYear_Resultat, 86000.0f, 0.05f) << typ;
  }
}

// A class -5 the climate never reaches (no hours in either part) where the table holds 500 kW by
// day and by night: 500 kW x 0 h adds nothing, so the year stays 80000 kWh and the billed power
// class 0's 28.333 or 40 kW. An infinite power there is no number of hours x power: the year is no
// number either, rather than a figure that hides it.
TEST_F(TariffCalcTest, AClassTheClimateNeverReachesAddsNothingOfWhatItHolds) {
  Bought(40.0f, 20.0f);
  constexpr Integer kBoughtQuantity = 3;
  constexpr Integer kUnreached = -5;
  RunTables& rt = runTables();
  for (const Single held : {500.0f, std::numeric_limits<Single>::infinity()}) {
    rt.UnitHeatDetail(1, 1, kBoughtQuantity, kUnit, kUnreached) = held;
    rt.UnitHeatDetail(2, 2, kBoughtQuantity, kUnit, kUnreached) = held;
    for (const auto& [typ, billed] : {std::pair{0, 28.3333f}, std::pair{1, 40.0f}}) {
      tariff.EffektberäkningsTyp = typ;
      tariff.Calc(kUnit, 1);
      if (std::isfinite(held)) {
        EXPECT_NEAR(tariff.MaxEffekt_Resultat, billed, 1e-3) << typ;
        EXPECT_NEAR(tariff.EnergiYear_Resultat, 80000.0f, 0.01f) << typ;
        EXPECT_NEAR(tariff.MånadsEnergi(1), 40000.0f, 0.01f) << typ;
      } else {
        EXPECT_TRUE(std::isnan(tariff.EnergiYear_Resultat)) << typ;
      }
    }
  }
}

// Split week: user day 1 (5/7) leaves the fee for user day 2 (2/7), which here buys nothing.
// Year 80000 x 5/7 = 57142.86 kWh, energy fee 57142.86 x (0.734 + 0.141) / 2 = 25000 kr; the billed
// power stays user day 1's 28.333 kW: 9060 + 31166.67 + 25000 = 65226.67.
TEST_F(TariffCalcTest, ASplitWeekIsPricedOnceUserDayTwoHasAddedItsShare) {
  runTables().Bl_TwoUserDays = true;
  Bought(40.0f, 20.0f);
  tariff.Totalkostnad_Resultat = 123.0f;
  tariff.Calc(kUnit, 1);
  EXPECT_EQ(tariff.Energiavgift_Resultat, 0.0f);
  EXPECT_EQ(tariff.Totalkostnad_Resultat, 123.0f);
  EXPECT_NEAR(tariff.EnergiYear_Resultat, 57142.86f, 0.05f);

  Bought(0.0f, 0.0f);
  tariff.Calc(kUnit, 2);
  EXPECT_NEAR(tariff.MaxEffekt_Resultat, 28.3333f, 1e-3);
  EXPECT_NEAR(tariff.EnergiYear_Resultat, 57142.86f, 0.05f);
  EXPECT_NEAR(tariff.Energiavgift_Resultat, 25000.0f, 0.05f);
  EXPECT_NEAR(tariff.Totalkostnad_Resultat, 65226.67f, 0.1f);
}

// Six working days and one holiday: 80000 x 6/7 = 68571.43 kWh from user day 1 and, with user day
// 2 buying the same, 80000 x 1/7 = 11428.57 more, 80000 in all: the energy fee is the whole
// week's 35000 kr, not the 5/7 + 2/7 share a fixed split would give another week.
TEST_F(TariffCalcTest, TheUserDaysWeighTheDaysOfTheWeekTheRunGivesThem) {
  runTables().Bl_TwoUserDays = true;
  Lv().Lv_DaysPerWeek.at(1) = 6.0f;
  Lv().Lv_DaysPerWeek.at(2) = 1.0f;
  Bought(40.0f, 20.0f);
  tariff.Calc(kUnit, 1);
  EXPECT_NEAR(tariff.EnergiYear_Resultat, 68571.43f, 0.05f);
  // The run's second pass over user day 2 prices it again: its share counts once.
  for (int pass = 1; pass <= 2; ++pass) {
    tariff.Calc(kUnit, 2);
    EXPECT_NEAR(tariff.EnergiYear_Resultat, 80000.0f, 0.05f) << pass;
    EXPECT_NEAR(tariff.Energiavgift_Resultat, 35000.0f, 0.05f) << pass;
    // 9060 + 1100 x 28.333 + 35000
    EXPECT_NEAR(tariff.Totalkostnad_Resultat, 75226.67f, 0.1f) << pass;
  }
}

// Each part of the day falls in the months its own hours fall in: the day's 1000 hours of the
// class in January, the night's 2000 in July, though the whole day's share is half of each.
TEST_F(TariffCalcTest, TheDayAndTheNightFallInTheMonthsOfTheirOwnHours) {
  ClimateTables& ct = climateTables();
  for (Integer m : {1, 7}) {
    ct.Kv_MonthShare.at(0, m, 0) = 0.5f;
    ct.Kv_MonthShare.at(1, m, 0) = m == 1 ? 1.0f : 0.0f;
    ct.Kv_MonthShare.at(2, m, 0) = m == 7 ? 1.0f : 0.0f;
  }
  Bought(30.0f, 20.0f);
  Single power = 0, year = 0, sum = 0;
  FixedTable<Single, Bounds<0, 12>> months{};
  TariffUserDayOne one;
  ASSERT_TRUE(TallyUnitEnergy(kUnit, 1, 1, TariffEnergyResults{power, year, sum, months}, one));
  // January 30 kW x 1000 h = 30 000 kWh, July 20 kW x 2000 h = 40 000 kWh; by the whole day's
  // shares both would be half of 70 000.
  EXPECT_FLOAT_EQ(months(1), 30000.0f);
  EXPECT_FLOAT_EQ(months(7), 40000.0f);
  EXPECT_FLOAT_EQ(year, 70000.0f);
  EXPECT_FLOAT_EQ(power, 30.0f);
}

TEST_F(TariffCalcTest, AGivenPowerAndYearEnergyArePricedWithTheEnergySpreadEvenly) {
  // Each month 1/12 of the year: 3 winter, 6 spring and autumn, 3 summer months.
  //   12000 kWh: 3 x 1000 x 0.734 + 6 x 1000 x 0.394 + 3 x 1000 x 0.141 = 2202 + 2364 + 423 = 4989
  const struct {
    Single power, energy;
    Integer klass;
    Single fixed, powerFee, energyFee, total;
  } cases[] = {
      {100.0f, 12000.0f, 1, 9060.0f, 96000.0f, 4989.0f, 110049.0f},     // 960 x 100
      {30.9f, 0.0f, 0, 9060.0f, 33990.0f, 0.0f, 43050.0f},              // 1100 x 30.9
      {421.0f, 12000.0f, 4, 64704.0f, 272808.0f, 4989.0f, 342501.0f},   // 648 x 421
      {0.0f, 24000.0f, 0, 9060.0f, 0.0f, 9978.0f, 19038.0f},            // twice 4989
  };
  for (const auto& c : cases) {
    tariff.Totalkostnad_Resultat = 7.0f;
    tariff.MaxEffekt_Resultat = 8.0f;
    EXPECT_NEAR(tariff.ManCalc(c.power, c.energy), c.total, 0.05f) << c.power;
    EXPECT_EQ(tariff.EffektKlass_Resultat, c.klass) << c.power;
    EXPECT_EQ(tariff.FastAvgift_Resultat, c.fixed);
    EXPECT_NEAR(tariff.Effektavgift_Resultat, c.powerFee, 0.01f);
    EXPECT_NEAR(tariff.Energiavgift_Resultat, c.energyFee, 0.01f);
    // The run's own results stay.
    EXPECT_EQ(tariff.Totalkostnad_Resultat, 7.0f);
    EXPECT_EQ(tariff.MaxEffekt_Resultat, 8.0f);
  }
}

// The account after pricing 40 kW by day and 20 kW by night by the highest power (class 1): the
// text exactly, fields by TAB, lines by a CR alone, the system's decimal sign in the numbers.
// A year priced by its months, each at its season's price (winter 0.734, spring and autumn
// 0.394, summer 0.141 kr/kWh), scaled to the year; a year of exporting solar cells is net
// negative and its months keep their signs. No power: class 0, a fixed fee of 9060 kr alone.
TEST_F(TariffCalcTest, AYearIsPricedByItsMonthsOnEitherSideOfZero) {
  using Months = FixedTable<Single, Bounds<0, 12>>;
  const auto months = [](Single winter, Single spring, Single summer) {
    Months t{};
    for (Integer m = 1; m <= 12; ++m) t(m) = (m == 12 || m <= 2) ? winter : (m >= 6 && m <= 8) ? summer : spring;
    return t;
  };
  const struct {
    const char* what;
    Months months;
    Single year, energyFee;
  } cases[] = {
      // 3 x 1000 x 0.734 - 3 x 2000 x 0.141 = 2202 - 846 = 1356 (the flat mean: -3000 / 12 x 4.989 = -1247.25)
      {"net negative", months(1000.0f, 0.0f, -2000.0f), -3000.0f, 1356.0f},
      // the same months scaled to twice the year: 2 x 1356
      {"net negative, scaled", months(1000.0f, 0.0f, -2000.0f), -6000.0f, 2712.0f},
      // 2202 - 3 x 1000 x 0.141 = 1779 (the flat mean: 0)
      {"net nothing", months(1000.0f, 0.0f, -1000.0f), 0.0f, 1779.0f},
      // a year of 1000 kWh over months of 0: 1779 + 1000 / 12 x 4.989 = 1779 + 415.75
      {"net nothing, a year to spread", months(1000.0f, 0.0f, -1000.0f), 1000.0f, 2194.75f},
      // 3 x 2000 x 0.734 = 4404
      {"bought, scaled", months(1000.0f, 0.0f, 0.0f), 6000.0f, 4404.0f},
      // no months: the year spread evenly, 4989
      {"no months", Months{}, 12000.0f, 4989.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(tariff.CostOf(0.0f, c.year, c.months), 9060.0f + c.energyFee, 0.05f);
    EXPECT_NEAR(tariff.Energiavgift_Resultat, c.energyFee, 0.05f);
  }
}

TEST_F(TariffCalcTest, TheAccountOnTheClipboardIsTabAndCarriageReturnText) {
  MemoryClipboard board;
  Clipboard* previous = setClipboard(&board);
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  Bought(40.0f, 20.0f);
  tariff.EffektberäkningsTyp = 1;
  tariff.Calc(kUnit, 1);
  board.SetText("old");
  tariff.CopyData();
  // January 40000 kWh x 0.734 = 29360 kr; July 40000 x 0.141 = 5640 kr; the rest buy nothing.
  const std::string expected =
      "Max effekt\t40\tkW\r"
      "Effektklass\t31\ttill\t111\tkW\r"
      "FastAvgift\t9060\tkr\r"
      "Effektavgift\t960\tkr/kW *\t40\tkW =\t38400\tkr\r"
      "Energiavgift\t35000\tkr\r"
      "Totalkostnad\t82460\tkr\r"
      "Energiavgift för Januari\t40000\tkWh *\t0,734\tkr/kWh =\t29360\tkr\r"
      "Energiavgift för Februari\t0\tkWh *\t0,734\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Mars\t0\tkWh *\t0,394\tkr/kWh =\t0\tkr\r"
      "Energiavgift för April\t0\tkWh *\t0,394\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Maj\t0\tkWh *\t0,394\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Juni\t0\tkWh *\t0,141\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Juli\t40000\tkWh *\t0,141\tkr/kWh =\t5640\tkr\r"
      "Energiavgift för Augusti\t0\tkWh *\t0,141\tkr/kWh =\t0\tkr\r"
      "Energiavgift för September\t0\tkWh *\t0,394\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Oktober\t0\tkWh *\t0,394\tkr/kWh =\t0\tkr\r"
      "Energiavgift för November\t0\tkWh *\t0,394\tkr/kWh =\t0\tkr\r"
      "Energiavgift för December\t0\tkWh *\t0,734\tkr/kWh =\t0\tkr";
  EXPECT_EQ(board.GetText(), expected);
  setClipboard(previous);
}

TEST_F(TariffCalcTest, AUnitWithoutHeatPaysTheFixedFeeAndAUnitOutsideTheTableIsAnError) {
  tariff.Calc(kUnit, 1);
  EXPECT_EQ(tariff.Energi_Resultat, 0.0f);
  EXPECT_EQ(tariff.Energiavgift_Resultat, 0.0f);
  EXPECT_EQ(tariff.Totalkostnad_Resultat, 9060.0f);
  EXPECT_EQ(test::ErrorNumberOf([&] { tariff.Calc(0, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { tariff.Calc(26, 1); }), 9);
}

}  // namespace
}  // namespace qn7
