// The manual district-heating tariff pricing a production unit's heat of a run: the power level of
// the billed power, each month's energy fee from the row of its period, the extra energy costs by
// the return temperature of the month's mean power, and a week split into two user days.
#include <gtest/gtest.h>

#include "model/economy/manual_tariff.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "platform/clipboard.h"
#include "runtime/locale_signs.h"
#include "support/error_number.h"
#include "support/state_fixture.h"
#include "tariff_unit_table.h"

namespace qn7 {
namespace {

constexpr Integer kPricedUnit = 3;

class ManualTariffCalcTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    test::FillOneClassYear();
    // Three levels: up to 30 kW, up to 50 kW, unlimited; summer and winter energy fees, no
    // extra costs.
    const Single limit[3] = {30.0f, 50.0f, -1.0f}, fixed[3] = {1000.0f, 2000.0f, 5000.0f},
                 fee[3] = {900.0f, 800.0f, 700.0f};
    tariff.EffektValP = 3;
    for (int r = 1; r <= 3; ++r) {
      tariff.MaxEffekt(r) = limit[r - 1];
      tariff.Fastavgift(r) = fixed[r - 1];
      tariff.Effektavgift(r) = fee[r - 1];
    }
    tariff.EnergiValP = 2;
    tariff.SetEnergiavgift(1, 0.25f);  // april-oktober
    tariff.SetEnergiavgift(2, 0.64f);  // november-mars
    tariff.SetEnergiavgift_Extra(1, 0);
    tariff.SetEnergiavgift_Extra(2, 0);
  }
  static void Bought(Single day, Single night) { test::BuyHeatInClassZero(kPricedUnit, day, night); }
  Taxesystem_man_Class tariff;
};

// Day 40 kW x 1000 h + night 20 kW x 2000 h = 80000 kWh, 40000 in January (november-mars, 0.64)
// and 40000 in July (april-oktober, 0.25): energy fee 25600 + 10000 = 35600 kr.
//   mean power (20 x 14 + 40 x 10) / 24 = 28.333 kW, below 30: level 1, 1000 + 900 x 28.333
//   highest power 40 kW, below 50: level 2, 2000 + 800 x 40
TEST_F(ManualTariffCalcTest, OneUserDayPricesTheYearByTheLevelOfTheBilledPower) {
  Bought(40.0f, 20.0f);
  const struct {
    Integer typ;
    Integer level;
    Single billed;
    Single total;
  } cases[] = {{0, 1, 28.3333f, 62100.0f}, {1, 2, 40.0f, 69600.0f}};
  for (const auto& c : cases) {
    tariff.EffektberäkningsTyp = c.typ;
    tariff.Calc(kPricedUnit, 1);
    EXPECT_EQ(tariff.EffektKlass_Resultat, c.level) << c.typ;
    EXPECT_NEAR(tariff.MaxEffekt_Resultat, c.billed, 1e-3) << c.typ;
    EXPECT_NEAR(tariff.EnergiYear_Resultat, 80000.0f, 0.01f);
    EXPECT_NEAR(tariff.Energi_Månad_Resultat(1), 40000.0f, 0.01f);
    EXPECT_NEAR(tariff.Energi_Månad_Resultat(7), 40000.0f, 0.01f);
    EXPECT_EQ(tariff.Energi_Månad_Resultat(4), 0.0f);
    EXPECT_NEAR(tariff.Energiavgift_Resultat, 35600.0f, 0.05f);
    EXPECT_NEAR(tariff.Totalkostnad_Resultat, c.total, 0.1f) << c.typ;
  }
}

// Six working days and one holiday: user day 1 gives 80000 x 6/7 = 68571.43 kWh and, with user
// day 2 buying the same, 80000 x 1/7 more, the whole 80000 kWh; user day 1 leaves the total.
TEST_F(ManualTariffCalcTest, TheUserDaysWeighTheDaysOfTheWeekTheRunGivesThem) {
  runTables().Bl_TwoUserDays = true;
  Lv().Lv_DaysPerWeek.at(1) = 6.0f;
  Lv().Lv_DaysPerWeek.at(2) = 1.0f;
  Bought(40.0f, 20.0f);
  tariff.Totalkostnad_Resultat = 123.0f;
  tariff.Calc(kPricedUnit, 1);
  EXPECT_NEAR(tariff.EnergiYear_Resultat, 68571.43f, 0.05f);
  EXPECT_EQ(tariff.Totalkostnad_Resultat, 123.0f);
  // The run's second pass over user day 2 prices it again: its share counts once.
  for (int pass = 1; pass <= 2; ++pass) {
    tariff.Calc(kPricedUnit, 2);
    EXPECT_NEAR(tariff.EnergiYear_Resultat, 80000.0f, 0.05f) << pass;
    EXPECT_NEAR(tariff.Energi_Månad_Resultat(1), 40000.0f, 0.05f) << pass;
    EXPECT_NEAR(tariff.Energiavgift_Resultat, 35600.0f, 0.05f) << pass;
    EXPECT_NEAR(tariff.Totalkostnad_Resultat, 62100.0f, 0.1f) << pass;
  }
}

// The billed power's level: the first whose limit lies above it; on a limit the next level, above
// every limit the last.
TEST_F(ManualTariffCalcTest, APowerTakesTheFirstLevelWhoseLimitLiesAboveIt) {
  const struct {
    Single power, limit3;
    Integer level;
  } cases[] = {
      {40.0f, -1.0f, 2},
      {50.0f, -1.0f, 3},
      {0.0f, -1.0f, 1},
      {150.0f, 100.0f, 3},
  };
  for (const auto& c : cases) {
    tariff.MaxEffekt(3) = c.limit3;
    EXPECT_EQ(tariff.PowerLevel(c.power), c.level) << c.power;
  }
}

// The rows of each period division: by the editor's row labels, with three periods winter
// (December to February), spring and autumn, summer (June to August).
TEST_F(ManualTariffCalcTest, EachMonthTakesTheRowOfItsPeriod) {
  const struct {
    Integer code;
    Integer rows[12];
  } cases[] = {{1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
               {2, {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2}},
               {3, {1, 1, 2, 2, 2, 3, 3, 3, 2, 2, 2, 1}},
               {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
  for (const auto& c : cases) {
    tariff.EnergiValP = c.code;
    for (Integer m = 1; m <= 12; ++m) EXPECT_EQ(tariff.PeriodRow(m), c.rows[m - 1]) << c.code << " " << m;
  }
}

// The standard extra costs on its two periods: a return temperature colder than 50 degC lowers
// the fee by 6.15 kr/MWh per degree, warmer than 50 raises it by 20.5. Return temperature
// 100 - P x 1000 / (0.18 x 4171) x Fi, Fi = (100 - 45000 / 750.78) / 43 = 0.93168, truncated:
//   no energy: 100 degC; 45 kW: 44.16 -> 44; 40000 kWh in 744 h = 53.76 kW: 33.28 -> 33.
TEST_F(ManualTariffCalcTest, TheExtraCostOfARowChangesTheFeeByTheReturnTemperatureOfTheMonth) {
  const Taxesystem_man_Class standard;
  const struct {
    Integer month;
    Single energy;
    Single fee;
  } cases[] = {
      {1, 0.0f, 0.64f + 20.5f * 50 / 1000},    // winter row, 100 degC: 50 degrees too warm
      {2, 30240.0f, 0.64f},                    // 45 kW in 672 h, 44 degC: not warmer than 50
      {7, 0.0f, 0.25f},                        // summer row, 100 degC: not colder than 50
      {7, 40000.0f, 0.25f - 6.15f * 17 / 1000},  // 33 degC: 17 degrees colder
  };
  for (const auto& c : cases) EXPECT_NEAR(standard.MonthFee(c.month, c.energy), c.fee, 1e-6) << c.month;
  EXPECT_EQ(standard.Returtemperatur(45.0f), 44.0f);
}

// A tariff without a dimensioning flow (every door refuses one now, but a tariff set by the
// program may hold it) estimates no cooling: the return temperature is the supply's, 100 degC at
// any power, and a fee stays a number. Flow 0 once priced every run at infinity.
TEST_F(ManualTariffCalcTest, WithoutAFlowTheReturnTemperatureIsTheSupplyTemperature) {
  Taxesystem_man_Class noFlow;
  noFlow.FlowDim = 0.0f;
  EXPECT_EQ(noFlow.Returtemperatur(45.0f), 100.0f);
  EXPECT_EQ(noFlow.Returtemperatur(1.0e6f), 100.0f);
  // 53.76 kW in July: 100 degC, not colder than 50; in January 50 degrees too warm.
  EXPECT_NEAR(noFlow.MonthFee(7, 40000.0f), 0.25f, 1e-6);
  EXPECT_NEAR(noFlow.MonthFee(1, 40000.0f), 0.64f + 20.5f * 50 / 1000, 1e-6);
}

// The account after pricing 40 kW by day and 20 kW by night by the highest power (level 2): the
// text exactly, fields by TAB, lines by a CR alone, the system's decimal sign in the numbers.
TEST_F(ManualTariffCalcTest, TheAccountOnTheClipboardIsTabAndCarriageReturnText) {
  MemoryClipboard board;
  Clipboard* previous = setClipboard(&board);
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  Bought(40.0f, 20.0f);
  tariff.EffektberäkningsTyp = 1;
  tariff.Calc(kPricedUnit, 1);
  board.SetText("old");
  tariff.CopyData();
  // January 40000 kWh x 0.64 = 25600 kr; July 40000 x 0.25 = 10000 kr; the rest buy nothing.
  const std::string expected =
      "Max effekt\t40\tkW\r"
      "Effektklass\t30\ttill\t50\tkW\r"
      "FastAvgift\t2000\tkr\r"
      "Effektavgift\t800\tkr/kW *\t40\tkW =\t32000\tkr\r"
      "Energiavgift\t35600\tkr\r"
      "Totalkostnad\t69600\tkr\r"
      "Energiavgift för Januari\t40000\tkWh *\t0,64\tkr/kWh =\t25600\tkr\r"
      "Energiavgift för Februari\t0\tkWh *\t0,64\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Mars\t0\tkWh *\t0,64\tkr/kWh =\t0\tkr\r"
      "Energiavgift för April\t0\tkWh *\t0,25\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Maj\t0\tkWh *\t0,25\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Juni\t0\tkWh *\t0,25\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Juli\t40000\tkWh *\t0,25\tkr/kWh =\t10000\tkr\r"
      "Energiavgift för Augusti\t0\tkWh *\t0,25\tkr/kWh =\t0\tkr\r"
      "Energiavgift för September\t0\tkWh *\t0,25\tkr/kWh =\t0\tkr\r"
      "Energiavgift för Oktober\t0\tkWh *\t0,25\tkr/kWh =\t0\tkr\r"
      "Energiavgift för November\t0\tkWh *\t0,64\tkr/kWh =\t0\tkr\r"
      "Energiavgift för December\t0\tkWh *\t0,64\tkr/kWh =\t0\tkr";
  EXPECT_EQ(board.GetText(), expected);
  // The unlimited last level has no upper limit to show.
  Bought(80.0f, 20.0f);
  tariff.Calc(kPricedUnit, 1);
  EXPECT_EQ(tariff.CopyDataText().substr(0, 48), "Max effekt\t80\tkW\rEffektklass\t50\ttill\tObegränsad");
  setClipboard(previous);
}

TEST_F(ManualTariffCalcTest, AUnitWithoutHeatPaysTheFixedFeeAndAUnitOutsideTheTableIsAnError) {
  tariff.Calc(kPricedUnit, 1);
  EXPECT_EQ(tariff.Energiavgift_Resultat, 0.0f);
  EXPECT_EQ(tariff.Totalkostnad_Resultat, 1000.0f);
  EXPECT_EQ(test::ErrorNumberOf([&] { tariff.Calc(0, 1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { tariff.Calc(26, 1); }), 9);
}

}  // namespace
}  // namespace qn7
