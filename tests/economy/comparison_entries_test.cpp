// What the comparison window's entries and its "Ange data" do to the comparison, against numbers
// worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "economy/comparison_entries.h"
#include "economy/multi_calkyl.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Each case builds its own MultiCalkyl from Unequal() and turns on just the flags it is about, so
// no entry or fetch carries over to the next case. Indexes 0 to 4 are the columns A to E.
class ComparisonEntriesTest : public test::StateTest {
 protected:
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  // Every alternative with its own prices and price changes, none equalised.
  static MultiCalkyl Unequal() {
    MultiCalkyl m;
    m.EqualEnergyprice = m.EqualRealPriceAlternation = m.EqualPeriod = m.EqualRänta = 0;
    for (int i = 0; i < 5; ++i) {
      // No two columns share a price: heat runs 0.1 to 0.5, electricity 1 to 5, cooling 2 to 6. A
      // price copied from another column can therefore be told from one that was kept.
      m.EnergyCostH(i) = 0.1f * (i + 1), m.EnergyCostE(i) = 1.0f + i, m.EnergyCostC(i) = 2.0f + i;
      m.EnergiprisökningH(i) = m.EnergiprisökningE(i) = m.EnergiprisökningC(i) = m.EnergiprisökningF(i) = 0.0f;
    }
    return m;
  }
};

TEST_F(ComparisonEntriesTest, ResultEnergiesBecomeMegawattHoursRoundedDownToWholeKilowattHours) {
  struct Case {
    double whPerSquareMetre;
    Single area;
    Single mwh;
  };
  // The steps are Wh/m² times area, down to whole kWh, then over 1000. The second row: 100000 x
  // 100 = 10 000 000 Wh = 10 000 kWh = 10 MWh. The negative row tells rounding down from cutting
  // off decimals, which would give -0.001.
  const Case cases[] = {
      {12345678.9, 1.0f, 12.345f},  // 12 345.6789 kWh -> 12 345 kWh
      {100000.0, 100.0f, 10.0f},    // 100 kWh/m² over 100 m²
      {999.9, 1.0f, 0.0f},          // under one kWh
      {-1500.5, 1.0f, -0.002f},     // down is toward minus infinity: -1.5005 kWh -> -2 kWh
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whPerSquareMetre);
    EXPECT_FLOAT_EQ(ResultEnergyAsMWh(c.whPerSquareMetre, c.area), c.mwh);
  }
}

TEST_F(ComparisonEntriesTest, PricesAndPriceChangesCopyAsTheirBoxesSay) {
  BackEnergyTable back{};
  {
    SCOPED_TRACE("a heat price with equal prices off stays in its column");
    MultiCalkyl m = Unequal();
    // The arguments are the box, the column and the typed value, so this types 0.75 in column B.
    // The neighbours A and C must keep 0.1 and 0.3.
    StoreEnteredValue(m, ComparisonBox::EnergyCostH, 1, 0.75f, back);
    EXPECT_EQ(m.EnergyCostH(1), 0.75f);
    EXPECT_FLOAT_EQ(m.EnergyCostH(0), 0.1f);
    EXPECT_FLOAT_EQ(m.EnergyCostH(2), 0.3f);
  }
  {
    SCOPED_TRACE("a heat price with equal prices on goes to every column");
    MultiCalkyl m = Unequal();
    m.EqualEnergyprice = 1;
    StoreEnteredValue(m, ComparisonBox::EnergyCostH, 1, 0.75f, back);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.EnergyCostH(i), 0.75f);
  }
  // Unlike the heat price above, these two boxes copy although EqualEnergyprice is 0 here.
  for (ComparisonBox box : {ComparisonBox::EnergyCostE, ComparisonBox::EnergyCostC}) {
    SCOPED_TRACE("an electricity or cooling price copies all three prices of its column");
    MultiCalkyl m = Unequal();
    StoreEnteredValue(m, box, 1, 9.0f, back);
    for (int i = 0; i < 5; ++i) {
      // Column B's heat price, 0.1 x 2 = 0.2, reaches every column although only electricity or
      // cooling was typed. The price not typed follows too: 2 for electricity, 3 for cooling.
      EXPECT_FLOAT_EQ(m.EnergyCostH(i), 0.2f);
      EXPECT_EQ(m.EnergyCostE(i), box == ComparisonBox::EnergyCostE ? 9.0f : 2.0f);
      EXPECT_EQ(m.EnergyCostC(i), box == ComparisonBox::EnergyCostC ? 9.0f : 3.0f);
    }
  }
  for (ComparisonBox box : {ComparisonBox::PriceChangeH, ComparisonBox::PriceChangeE,
                            ComparisonBox::PriceChangeC, ComparisonBox::PriceChangeF}) {
    SCOPED_TRACE("a real price change copies the column's four changes");
    MultiCalkyl m = Unequal();
    // Four different values in column D against zeros elsewhere: a 1 or a 4 found in another
    // column can only have come from D.
    m.EnergiprisökningH(3) = 1.0f, m.EnergiprisökningE(3) = 2.0f, m.EnergiprisökningC(3) = 3.0f,
    m.EnergiprisökningF(3) = 4.0f;
    StoreEnteredValue(m, box, 3, 7.0f, back);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(m.EnergiprisökningH(i), box == ComparisonBox::PriceChangeH ? 7.0f : 1.0f);
      // When the typed box is E or C, both checks expect D's earlier values, 1 and 4, in all
      // columns.
      EXPECT_EQ(m.EnergiprisökningF(i), box == ComparisonBox::PriceChangeF ? 7.0f : 4.0f);
    }
  }
  {
    SCOPED_TRACE("interest rate, period and investment copy nothing");
    MultiCalkyl m = Unequal();
    StoreEnteredValue(m, ComparisonBox::InterestRate, 2, 8.0f, back);
    StoreEnteredValue(m, ComparisonBox::Period, 2, 30.0f, back);
    StoreEnteredValue(m, ComparisonBox::InvestCost, 2, 5000.0f, back);
    EXPECT_EQ(m.Kalkylränta(2), 8.0f);
    EXPECT_EQ(m.Kalkylperiod(2), 30.0f);
    EXPECT_EQ(m.InvestCost(2), 5000.0f);
    EXPECT_NE(m.Kalkylränta(1), 8.0f);
    EXPECT_NE(m.InvestCost(1), 5000.0f);
  }
}

TEST_F(ComparisonEntriesTest, ATypedYearlyCostKeepsTheFirstEnergyForBack) {
  MultiCalkyl m = Unequal();
  BackEnergyTable back{};
  m.energivh(1) = 12.0f;
  m.EnergyCostH(1) = 0.5f;
  StoreEnteredValue(m, ComparisonBox::kostnadh, 1, 4000.0f, back);
  // The second entry finds the marker kCostTypedDirectly in the energy, no longer 12. Saving again
  // at this point would put the marker in the back table and lose the 12 MWh.
  StoreEnteredValue(m, ComparisonBox::kostnadh, 1, 4500.0f, back);
  EXPECT_EQ(m.energivh(1), kCostTypedDirectly);
  m.Calc(1);
  // The typed cost stands; 12 MWh at 0.5 kr/kWh would have been 6000 kr.
  EXPECT_EQ(m.kostnadh(1), 4500.0f);
  // The second argument picks the energy, 0 for heat and 1 for electricity; the third is the
  // column.
  RestoreEnergy(m, 0, 1, back);
  EXPECT_EQ(m.energivh(1), 12.0f);
  m.Calc(1);
  // With the energy back, Calc works the cost out again and the typed 4500 gives way: 12 MWh x
  // 1000 x 0.5 = 6000.
  EXPECT_EQ(m.kostnadh(1), 6000.0f);
  // "back" without an earlier cost: the energy becomes 0.
  m.energivE(2) = 3.0f;
  RestoreEnergy(m, 1, 2, back);
  EXPECT_EQ(m.energivE(2), 0.0f);
}

TEST_F(ComparisonEntriesTest, FetchingFromTheNetUseAndFromTheHeatProduction) {
  // 100 m²: 100 kWh/m² of heat is 10 MWh, 20 kWh/m² of electricity 2 MWh, 3 + 1.5007 kWh/m² of
  // district cooling 450.07 kWh -> 0.450 MWh.
  ComparisonFetchSources net;
  net.floorArea = 100.0f;
  net.totalHeat = 100000.0, net.electricity = 20000.0;
  // The two cooling parts are added before rounding: 4500.7 Wh/m² x 100 m² = 450.07 kWh, cut to
  // 450.
  net.coolingDistrict = 3000.0, net.coolingWaterDistrict = 1500.7;
  {
    SCOPED_TRACE("net use");
    MultiCalkyl m = Unequal();
    m.FetchOption = 0;
    // The settings hold CostSame and then the central heat price. FetchAlternative can change
    // them, so the cases below also check what comes back.
    ComparisonFetchSettings s{0, 0.9f};
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(FetchAlternative(m, i, net, s).heatUnitsInMWh);
      EXPECT_EQ(m.energivh(i), 10.0f);
      EXPECT_EQ(m.energivE(i), 2.0f);
      EXPECT_FLOAT_EQ(m.energivC(i), 0.45f);
    }
    EXPECT_FLOAT_EQ(m.EnergyCostH(2), 0.3f);  // neither equal prices nor CostSame: kept
  }
  struct Unit {
    const char* unit;
    Single energy, mwh;
  };
  // Unit names match without regard to case. Each amount is brought to MWh: 12000 kWh / 1000 = 12,
  // 0.5 GWh x 1000 = 500, 3 000 000 Wh / 1 000 000 = 3.
  const Unit units[] = {{"KWh", 12000.0f, 12.0f}, {"kwh", 500.0f, 0.5f}, {"GWh", 0.5f, 500.0f},
                        {"MWh", 7.0f, 7.0f},      {"wh", 3.0e6f, 3.0f}};
  for (const Unit& u : units) {
    SCOPED_TRACE(u.unit);
    MultiCalkyl m = Unequal();
    m.FetchOption = 1;
    ComparisonFetchSources one = net;
    // The unit's own price, 0.8, differs from the central 0.9, so the price check below shows
    // which of the two was taken.
    one.units = {{u.energy, u.unit, 0.8f}};
    ComparisonFetchSettings s{1, 0.9f};
    FetchAlternative(m, 1, one, s);
    EXPECT_FLOAT_EQ(m.energivh(1), u.mwh);
    EXPECT_EQ(m.EnergyCostHPrim(1), 0.0f);
    EXPECT_FLOAT_EQ(m.EnergyCostH(1), 0.9f);  // CostSame: the central price
    EXPECT_FLOAT_EQ(s.EnergyCostHeat, 0.9f);
    EXPECT_EQ(s.CostSame, 1);
  }
  {
    SCOPED_TRACE("a fuel's own unit: its energy and its price per unit");
    MultiCalkyl m = Unequal();
    m.FetchOption = 1;
    m.EqualEnergyprice = 0;
    ComparisonFetchSources one = net;
    one.units = {{300.0f, "kg", 2.5f}};
    ComparisonFetchSettings s{1, 0.9f};
    FetchAlternative(m, 0, one, s);
    EXPECT_EQ(m.energivh(0), 300.0f);
    EXPECT_EQ(m.EnergyCostHPrim(0), 2.5f);
    // CostSame went in as 1 and comes back 0: the central 0.9 is not applied to a fuel counted in
    // kg.
    EXPECT_EQ(s.CostSame, 0);
    m.Calc(0);
    // A price per unit is multiplied straight by the amount, without the factor 1000 that turns
    // MWh into kWh.
    EXPECT_EQ(m.kostnadh(0), 750.0f);  // 300 kg x 2.5 kr/kg
  }
  {
    SCOPED_TRACE("two units: the heat is their cost");
    MultiCalkyl m = Unequal();
    m.FetchOption = 1;
    m.EqualEnergyprice = 1;
    ComparisonFetchSources two = net;
    // The fourth figure is the unit's yearly cost: 10000 x 0.8 = 8000 and 500 x 3.25 = 1625. kWh
    // and kg cannot be added, but their costs can.
    two.units = {{10000.0f, "kWh", 0.8f, 8000.0f}, {500.0f, "kg", 3.25f, 1625.0f}};  // 8000 + 1625 kr
    ComparisonFetchSettings s{1, 0.9f};
    FetchAlternative(m, 2, two, s);
    EXPECT_EQ(m.energivh(2), 9625.0f);
    EXPECT_EQ(m.EnergyCostH(2), 1.0f);
    // The energy field now holds kronor, at price 1. Calc must give 9625 again and not 9625 x
    // 1000, as it would for MWh.
    EXPECT_EQ(m.EnergyCostHPrim(2), -1.0f);
    // The fetch itself turns equal prices off. Left on, Calc would put column A's price in place
    // of the 1.
    EXPECT_EQ(m.EqualEnergyprice, 0.0f);
    EXPECT_EQ(s.CostSame, 0);
    m.Calc(2);
    EXPECT_EQ(m.kostnadh(2), 9625.0f);
  }
}

TEST_F(ComparisonEntriesTest, FetchedHeatTakesTheHeatingUnitsPriceInUse) {
  // 100 m² and 90 kWh/m² of net heat: 9 MWh. The units' price in use 0.95 kr/kWh.
  ComparisonFetchSources in;
  in.floorArea = 100.0f;
  in.totalHeat = 90000.0;
  in.unitsHeatPrice = 0.95f;
  struct Case {
    const char* what;
    Integer option;
    const char* unit;
    Single energy, unitPrice;
    double cost;  // kr a year, by hand
  };
  const Case cases[] = {
      {"net use: 9000 kWh x 0.95", 0, "kWh", 0.0f, 0.0f, 8550.0},
      {"bought 12000 kWh at 0.95 kr/kWh", 1, "kWh", 12000.0f, 0.95f, 11400.0},
      {"bought 12 MWh at 950 kr/MWh = 0.95 kr/kWh", 1, "MWh", 12.0f, 950.0f, 11400.0},
  };
  for (const Case& c : cases) {
    for (const Single equal : {0.0f, 1.0f}) {
      SCOPED_TRACE(std::string(c.what) + (equal == 1.0f ? ", equal prices" : ""));
      MultiCalkyl m = Unequal();
      m.FetchOption = c.option;
      m.EqualEnergyprice = equal;
      ComparisonFetchSources one = in;
      one.units = {{c.energy, c.unit, c.unitPrice}};
      // CostSame is off and the central price is 1.0, so using it by mistake would show: 9000 or
      // 12000 kr instead of 8550 or 11400.
      ComparisonFetchSettings s{0, 1.0f};
      FetchAlternative(m, 1, one, s);
      m.Calc(1);
      EXPECT_NEAR(m.kostnadh(1), c.cost, 0.01);
      // With equal prices every alternative carries it, as Calc would copy A's otherwise.
      EXPECT_FLOAT_EQ(m.EnergyCostH(0), equal == 1.0f ? 0.95f : 0.1f);
      // The typed central price is the user's, untouched.
      EXPECT_EQ(s.EnergyCostHeat, 1.0f);
    }
  }
}

TEST_F(ComparisonEntriesTest, EqualPricesTakeTheHeatPriceOfAnotherColumn) {
  // No heating-unit price is set here, so the fetch falls back on another column's price.
  ComparisonFetchSources none;
  for (int i : {4, 2}) {
    SCOPED_TRACE(i);
    MultiCalkyl m = Unequal();
    m.EqualEnergyprice = 1;
    m.FetchOption = 0;
    // CostSame is on with 0.9, a price no column has. The expected 0.1 and 0.5 also differ from
    // the columns' own, 0.5 for E and 0.3 for C.
    ComparisonFetchSettings s{1, 0.9f};
    FetchAlternative(m, i, none, s);
    // Column E takes A's price (0.1), any other column E's (0.5), whatever CostSame says.
    EXPECT_FLOAT_EQ(m.EnergyCostH(i), i == 4 ? 0.1f : 0.5f);
  }
}

TEST_F(ComparisonEntriesTest, HelpTextsWithTheirUnits) {
  Language& t = popt().Language();
  t.SetStrings(7117, "Energi i ");
  t.SetStrings(7119, "Pris i ");
  t.SetStrings(7120, "Kostnad i ");
  t.SetStrings(7121, " per år.");
  t.SetStrings(3651, "Totala nuvärden.");
  t.SetStrings(9492, "Verkställ räknar om.");
  // The order is energy, price, yearly cost. Three different texts make a mixed-up unit show in
  // the checks below.
  const ComparisonHelpUnits units{"MWh", "kr/kWh", "kr/år"};
  EXPECT_EQ(ComparisonHelpText(4, units), "Energi i MWh");
  EXPECT_EQ(ComparisonHelpText(6, units), "Pris i kr/kWh");
  EXPECT_EQ(ComparisonHelpText(7, units), "Kostnad i kr/år per år.");
  EXPECT_EQ(ComparisonHelpText(8, units), "Kostnad i kr/år per år.");
  EXPECT_EQ(ComparisonHelpText(12, units), "Totala nuvärden.");
  EXPECT_EQ(ComparisonHelpText(1, units), "Verkställ räknar om.");
  // An entry with no help text gives an empty string.
  EXPECT_EQ(ComparisonHelpText(2, units), "");
}

}  // namespace
}  // namespace qn7
