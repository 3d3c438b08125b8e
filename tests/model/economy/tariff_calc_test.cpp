// The seasonal district-heating tariff pricing a production unit's heat of a run: the power class
// of the billed power, the monthly energy fee by season, and a week split into two user days.
#include <gtest/gtest.h>

#include <limits>

#include "model/economy/district_heating_tariff.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Integer kUnit = 2;
constexpr Integer kBought = 3;

class TariffCalcTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // Class 0 only: 1000 day hours and 2000 night hours, half in January, half in July.
    RunTables& rt = runTables();
    rt.Kv_EffectiveHours.at(1, 0) = 1000.0f;
    rt.Kv_EffectiveHours.at(2, 0) = 2000.0f;
    for (int p = 0; p <= 2; ++p) {
      climateTables().Kv_MonthShare.at(p, 1, 0) = 0.5f;
      climateTables().Kv_MonthShare.at(p, 7, 0) = 0.5f;
    }
  }
  // The unit buys `day` kW in day part 1 and `night` kW in day part 2, split over two kinds.
  static void Bought(Single day, Single night) {
    RunTables& rt = runTables();
    rt.UnitHeatDetail(1, 1, kBought, kUnit, 0) = day / 2.0f;
    rt.UnitHeatDetail(1, 3, kBought, kUnit, 0) = day / 2.0f;
    rt.UnitHeatDetail(2, 2, kBought, kUnit, 0) = night;
  }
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
