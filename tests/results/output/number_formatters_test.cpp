/*
 * Pins the exact texts of the result cells: plain numbers, amounts in kronor, and the cells that
 * add a unit, a second figure in brackets or a price. Size chooses the number of decimals and the
 * extra argument adds to it, a rule that shows through in the composed cells. The cost cells also
 * depend on the supply unit set up in the test, and the decimal sign on the regional settings in
 * force.
 */
#include "results/output/number_formatters.h"

#include <gtest/gtest.h>

#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "model/supply/heat_supply.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"

namespace qn7 {
namespace {

class NumberFormattersTest : public test::StateTest {
 protected:
  // Fixes the decimal point for the expected texts, whatever signs were in force before.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
};

struct Case {
  double value;
  Integer extra;
  const char* expected;
};

// Decimals by magnitude: three from 0.001, two from 0.1, one from 1 to below 10, none up to
// 1000000 inclusive, then an exponent. So -5 with extra 3 gets 1 + 3 = 4 decimals. The size is
// judged before rounding: 0.0999 gives "0.100", not "0.10". Extras 4 and -1 give an empty text.
TEST_F(NumberFormattersTest, FstrChoosesDecimalsBySize) {
  const Case cases[] = {
      {0.0005, 0, "0"},       {0.0009, 2, "0.00"},     {0.001, 0, "0.001"},    {0.05, 0, "0.050"},
      {0.0999, 0, "0.100"},   {0.1, 0, "0.10"},        {0.5, 0, "0.50"},       {5, 0, "5.0"},
      {10, 0, "10"},          {50, 0, "50"},           {1000000, 0, "1000000"}, {1000001, 0, "1.0E+06"},
      {1000001, 3, "1.0000E+06"}, {-0.05, 1, "-0.0500"}, {-5, 3, "-5.0000"},   {5, 4, ""},
      {5, -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Fstr(c.value, c.extra), c.expected) << c.value << " extra " << c.extra;
}

// From a thousand up the grouped form ignores the extra, so even 7 gives "1 234", while 5 with
// extra 7 gives an empty text. At 2e12 the exponent form takes over and the extra counts again.
TEST_F(NumberFormattersTest, FstrKrGroupsLargeAmountsInThrees) {
  const Case cases[] = {
      {0.005, 0, "0"},         {0.005, 7, "0"},          {5, 1, "5.0"},           {5, 7, ""},
      {999.4, 0, "999"},       {999.4, 2, "999.40"},     {1234, 0, "1 234"},      {1234, 2, "1 234"},
      {1234, 7, "1 234"},      {-1234, 0, "-1 234"},     {-123456, 0, "-123 456"}, {1234567, 0, "1 234 567"},
      {1234567890, 0, "1 234 567 890"}, {2e12, 0, "2.0E+12"}, {2e12, 1, "2.00E+12"}, {2e12, 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FstrKr(c.value, c.extra), c.expected) << c.value << " extra " << c.extra;
}

TEST_F(NumberFormattersTest, NeedAndNegatedCellTexts) {
  EXPECT_EQ(AFstr(1, 100, 100), "100 kWh");
  EXPECT_EQ(AFstr(1, 100, 80), "100 (80) kWh");
  EXPECT_EQ(AFstr(1, 0, 80), "- - -");
  EXPECT_EQ(AFstrM2(1, 5, 4), "5.00 (4.00) kWh/m²");
  // The second figure is shown with its sign turned, yet the two are compared as passed: 50 and 50
  // merge into one figure.
  EXPECT_EQ(DFstr(0, 50), "- - - (-50) kWh");
  EXPECT_EQ(DFstr(120, -30), "120 (30) kWh");
  EXPECT_EQ(DFstr(50, 50), "50 kWh");
  EXPECT_EQ(DFstr(0, 0), "- - -");
  // value1 with extra 0, the negated value2 with extra 1.
  EXPECT_EQ(DFstrM2(0, 5), "- - - (-5.00) kWh/m²");
  EXPECT_EQ(DFstrM2(20, 5), "20 (-5.00) kWh/m²");
}

TEST_F(NumberFormattersTest, CO2InKilogramsUpToAThousandThenTons) {
  EXPECT_EQ(CO2Fstr(0, 1000), "1000 kg co²");
  EXPECT_EQ(CO2Fstr(0, 1500), "1.50 ton co²");
  EXPECT_EQ(CO2Fstr(0, 0), "- - -");
  appState().Ps_PerM2Index = 1;
  EXPECT_EQ(CO2Fstr(0, 1500), "1.50 ton co²/m²");
  EXPECT_EQ(CO2Fstr(0, 500), "500 kg co²/m²");
  appState().Ps_PerM2Index = 0;
}

TEST_F(NumberFormattersTest, AmountAndCostUseTheUnitsFuelAndPrice) {
  Primärenergi& supply = *MyPrimEnergy();
  // Emptied first so that the added unit becomes number 1, the number passed in the calls below.
  supply.UnitNr = 0;
  PrimärEnergiUnits& unit = test::AddSupplyUnit(supply);
  unit.Sort = "m3";
  unit.Fuel.NameShort = "Olja";
  unit.Price.SetValue(0, 1.5f);
  EXPECT_EQ(BFstr(1, 1234), "1234 m3 Olja");
  EXPECT_EQ(BFstrM2(1, 2.5), "2.50 m3 Olja/m²");
  EXPECT_EQ(BFstr(1, 0), "- - -");
  EXPECT_EQ(CFstr(1, 1000), "1 500 kr");  // 1000 x 1.5
  EXPECT_EQ(CFstrM2(1, 2), "3.0 kr/m²");  // 2 x 1.5 with one extra decimal
  EXPECT_EQ(CFstr(1, 0), "- - -");
  EXPECT_ANY_THROW(BFstr(2, 1));  // no unit 2: the heat supply's error reaches the caller
}

TEST_F(NumberFormattersTest, DecimalSignFollowsTheRegionalSettings) {
  // Overrides the fixture's signs until the test ends. Only the decimal sign differs in these
  // texts; thousands are still parted by a blank.
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  EXPECT_EQ(Fstr(5, 0), "5,0");
  EXPECT_EQ(FstrKr(1234, 0), "1 234");
}

}  // namespace
}  // namespace qn7
