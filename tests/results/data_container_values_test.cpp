#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"
#include "economy/economi_class.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "results/data_container.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class ReportValuesTest : public test::StateTest {
 protected:
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  // Options: time part, per m², power/energy, unit scale, decimals.
  std::string V(Integer n, Integer tp, Integer psm, Integer pe, Integer si, Integer nd) {
    return dc.Values(n, tp, psm, pe, si, nd);
  }
  ScriptedMessageBoxes boxes;
  DataContainer dc;
};

TEST_F(ReportValuesTest, FacadeVariablesByDirection) {
  BvInput& bv = Bv();
  const Single areas[4] = {10.0f, 20.0f, 30.0f, 41.0f};
  for (int d = 0; d < 4; ++d) bv.Bv_Wall.at(d, 0) = areas[d];
  bv.Bv_Totalyta = 200.0f;
  const char* expected[] = {"10.0", "20.0", "30.0", "41.0", "101.0", "25.3"};  // 101 / 4 = 25.25, half up
  for (Integer tp = 0; tp <= 5; ++tp) EXPECT_EQ(V(12, tp, 1, 0, 0, 1), expected[tp]) << tp;  // no per-m² scaling
  EXPECT_EQ(V(12, 6, 0, 0, 0, 1), "");

  // The south wall's U-value as "0.00", whatever the options.
  bv.Bv_Wall.at(0, 2) = 0.256f;
  bv.Bv_Wall.at(3, 2) = 0.9f;
  EXPECT_EQ(V(14, 3, 1, 1, 2, 0), "0.26");
}

TEST_F(ReportValuesTest, DecimalsAndUnitScale) {
  struct Case {
    Single value;
    Integer sortIndex;
    Integer decimals;
    const char* text;
  };
  const Case cases[] = {
      {2.3456f, 0, 2, "2.35"},          // rounded, not cut
      {68.49f, 0, 1, "68.5"},           // 68.49: the 9 after the 4 rounds it up
      {68.44f, 0, 1, "68.4"},
      {-2.341f, 0, 2, "-2.34"},         // half away from zero, both signs
      {-68.45f, 0, 1, "-68.5"},
      {1.234567f, 0, 5, "1.23457"},
      {0.29f, 0, 2, "0.29"},            // the Single lies just below 0.29: rounded on its digits
      {2.5f, 0, 0, "3"},                // no decimals: the formatter rounds
      {1.5f, 0, 7, "1.5000000"},
      {1234.0f, 0, -2, "1200."},        // negative counts round whole places
      {1250.0f, 0, -2, "1300."},
      {2500000.0f, 2, 1, "2.5"},        // 2 500 000 / 1 000 000
      {2500000.0f, 0, 1, "2500000.0"},
      {2500000.0f, 8, 1, "2500000.0"},  // no such scale
      {2500000.0f, 1, 0, "2500"},
  };
  for (const Case& c : cases) {
    Bv().Bv_Floor.at(0) = c.value;
    EXPECT_EQ(V(50, 0, 1, 0, c.sortIndex, c.decimals), c.text) << c.value << " " << c.sortIndex << " " << c.decimals;
  }
}

TEST_F(ReportValuesTest, ResultPartsByTimePartAndPerSquareMetre) {
  FysikalClass& heat = YearResult().HeatRad();
  heat.SetEne(1, 300.0);
  heat.SetEne(2, 100.0);
  heat.SetEff(1, 5.0);
  heat.SetEff(2, 7.0);
  Bv().Bv_Totalyta = 150.0f;
  EXPECT_EQ(V(1001, 0, 0, 1, 0, 0), "300");
  EXPECT_EQ(V(1001, 1, 0, 1, 0, 0), "100");
  EXPECT_EQ(V(1001, 2, 0, 1, 0, 0), "300");
  EXPECT_EQ(V(1001, 3, 0, 1, 0, 0), "400");
  EXPECT_EQ(V(1001, 2, 0, 0, 0, 0), "7");
  EXPECT_EQ(V(1001, 4, 0, 1, 0, 0), "");
  EXPECT_EQ(V(1001, 0, 0, 2, 0, 0), "");  // flow reads nothing from a result part
  // 300 Wh/m² × 150 m² = 45 000 Wh = 45 kWh.
  EXPECT_EQ(V(1001, 0, 1, 1, 1, 2), "45.00");
  EXPECT_EQ(V(1001, 3, 1, 1, 0, 0), "60000");  // 400 × 150

  // Internal loads: sub-index 1 summer, 2 winter, 0 the plain variable.
  YearResult().User(2, 1)->SetEne(1, 11.0);
  YearResult().User(2, 2)->SetEne(1, 22.0);
  YearResult().User(2, 0)->SetEne(1, 33.0);
  EXPECT_EQ(V(81, 0, 0, 1, 0, 0), "11");
  EXPECT_EQ(V(82, 0, 0, 1, 0, 0), "22");
  EXPECT_EQ(V(83, 0, 0, 1, 0, 0), "33");
}

TEST_F(ReportValuesTest, AirFlowsAndUserDayInputs) {
  BvInput& bv = Bv();
  bv.Bv_Totalyta = 200.0f;
  bv.Bv_SupplyAirFlow_Dim.at(1) = 0.35f;
  bv.Bv_SupplyAirFlow_Dim.at(2) = 0.5f;
  bv.Bv_HygienFlow.at(1, 1) = 0.5f;
  bv.Bv_HygienFlow.at(1, 2) = 0.25f;
  bv.Bv_Systemval.at(2) = 3;
  EXPECT_EQ(V(22, 0, 0, 0, 0, 2), "0.35");
  EXPECT_EQ(V(22, 0, 1, 0, 0, 1), "70.0");  // 0.35 l/(s m²) × 200 m²
  EXPECT_EQ(V(25, 0, 0, 0, 0, 2), V(23, 0, 0, 0, 0, 2));
  EXPECT_EQ(V(24, 0, 0, 0, 0, 2), "0.25");
  runTables().USERDAY_I = 2;
  EXPECT_EQ(V(22, 0, 0, 0, 0, 1), "0.5");
  EXPECT_EQ(V(98, 0, 0, 0, 0, 0), "3");
  Bl().Bl_DetaljFan.at(2).text = "Fläkt B";
  EXPECT_EQ(V(47, 0, 0, 0, 0, 2), "Fläkt B");
  runTables().USERDAY_I = 3;
  EXPECT_EQ(ErrorNumberOf([&] { V(27, 0, 0, 0, 0, 0); }), 9);
}

TEST_F(ReportValuesTest, StoredBars) {
  ResultBarStore& res = ResultBars();
  const struct {
    Integer slot;
    Single value;
  } slots[] = {{1, 100}, {7, 5000}, {2, 40}, {8, 2000}, {3, 60}, {9, 9000}, {4, 10},
               {10, 1000}, {5, 8}, {11, 800}, {13, 2}, {14, 200}, {6, 2.5f}};
  for (const auto& s : slots) res.SetStoredData(3, s.slot, s.value);
  // Number 200 + 12 g + bar for quantity g of bar 3.
  EXPECT_EQ(V(215, 0, 0, 1, 0, 0), "5000");  // heating
  EXPECT_EQ(V(227, 0, 0, 1, 0, 0), "0");     // district cooling only with factor 1
  EXPECT_EQ(V(239, 0, 0, 1, 0, 0), "800");   // 2000 / 2.5
  EXPECT_EQ(V(251, 0, 0, 1, 0, 0), "6200");  // 9000 - 800 - (1000 + 800 + 200)
  EXPECT_EQ(V(251, 0, 0, 0, 0, 0), "40");    // 60 - 10 - 8 - 2
  EXPECT_EQ(V(299, 0, 0, 1, 0, 0), "1200");  // auxiliary + external
  EXPECT_EQ(V(323, 0, 0, 0, 0, 0), "40");
  EXPECT_EQ(V(239, 1, 0, 1, 0, 0), "800");   // the time part does not choose for bars
  Bv().Bv_Totalyta = 2.0f;
  EXPECT_EQ(V(239, 0, 1, 1, 0, 0), "1600");
  EXPECT_EQ(V(239, 0, 0, 2, 0, 0), "");
  res.SetStoredData(3, 6, 1.0f);
  EXPECT_EQ(V(227, 0, 0, 1, 0, 0), "2000");
  EXPECT_EQ(V(239, 0, 0, 1, 0, 0), "0");
  res.SetStoredData(3, 6, 0.0f);
  EXPECT_EQ(V(239, 0, 0, 1, 0, 0), "0");  // no division by zero
  EXPECT_EQ(V(203, 0, 0, 1, 0, 2), "");   // bar names come from the formatting, not from here
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ReportValuesTest, EconomyCasesAndReferences) {
  EconomiClass& p = PresentCase();
  EconomiClass& r = ReferenceCase();
  p.MantinenceCost = 500.0f;
  p.MantinenceAlteration = 2.0f;
  r.MantinenceCost = 700.0f;
  r.HeatCost = 9000.0f;
  r.HeatAlteration = 1.5f;
  p.OpCost = 20000.0f;
  r.OpCost = 26000.0f;
  p.Investment = 40000.0f;
  r.Investment = 10000.0f;
  p.TotalNuvalue = 100000.0f;
  r.TotalNuvalue = 200000.0f;
  EXPECT_EQ(V(109, 0, 0, 0, 0, 0), "500");
  EXPECT_EQ(V(111, 0, 0, 0, 0, 0), "500");
  EXPECT_EQ(V(110, 0, 0, 0, 0, 1), "2.0");
  EXPECT_EQ(V(132, 0, 0, 0, 0, 0), "700");
  EXPECT_EQ(V(134, 0, 0, 0, 0, 0), "700");
  EXPECT_EQ(V(124, 0, 0, 0, 0, 0), "9000");  // cost before change among the reference's fields
  EXPECT_EQ(V(125, 0, 0, 0, 0, 1), "1.5");
  EXPECT_EQ(V(118, 0, 0, 0, 0, 0), "6000");  // reference minus present
  EXPECT_EQ(V(163, 0, 0, 0, 0, 0), "-30000");
  // Payback in years: extra investment 40000 - 10000 = 30000 over the yearly saving
  // 26000 - 20000 = 6000 kr gives 5 years.
  EXPECT_EQ(V(122, 0, 0, 0, 0, 1), "5.0");

  EXPECT_TRUE(DataContainer::RefOf(Variant(Integer{99})).IsEmpty());
  EXPECT_TRUE(DataContainer::RefOf(Variant(Integer{166})).IsEmpty());
  EXPECT_TRUE(DataContainer::RefOf(Variant("101")).IsEmpty());
  EXPECT_EQ(CSng(DataContainer::RefOf(Variant(Integer{101}))), 1.5f);  // the reference's own figure
  EXPECT_EQ(CSng(DataContainer::RefOf(Variant(111.0))), 700.0f);
  EXPECT_EQ(CSng(DataContainer::RefOf(Variant(Integer{122}))), 5.0f);
  EXPECT_EQ(CSng(DataContainer::RefOf(Variant(Integer{165}))), -30000.0f);
  EXPECT_EQ(DataContainer::RefOf(Variant(Integer{124})).Type(), VbVarType::Single);
}

TEST_F(ReportValuesTest, NumbersWithoutSource) {
  EXPECT_EQ(V(21, 0, 0, 1, 0, 2), "");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Data nr 21 is not yet set!");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  EXPECT_EQ(V(1500, 0, 0, 0, 0, 2), "0.00");  // catalogued, no source: 0 in the asked format
  EXPECT_EQ(V(1500, 0, 0, 2, 0, 2), "");
  EXPECT_EQ(boxes.Records().size(), 3u);
  for (Integer n : {59, 68, 80, 87, 94, 165, 200, 333}) EXPECT_EQ(V(n, 0, 0, 1, 0, 0), "") << n;
  EXPECT_EQ(boxes.Records().size(), 3u);
  EXPECT_EQ(ErrorNumberOf([&] { V(2001, 0, 0, 1, 0, 0); }), 9);
  EXPECT_EQ(boxes.Records().back().prompt, "Data nr 2001 is not yet set!");
}

TEST_F(ReportValuesTest, MaxOfTakesTheSecondOnATie) {
  EXPECT_EQ(DataContainer::MaxOf(Variant(3.0f), Variant(Integer{3})).Type(), VbVarType::Integer);
  EXPECT_EQ(CSng(DataContainer::MaxOf(Variant(4.0f), Variant(Integer{3}))), 4.0f);
  EXPECT_EQ(CSng(DataContainer::MaxOf(Variant(), Variant(-1.0f))), 0.0f);  // empty counts as 0
  EXPECT_TRUE(DataContainer::MaxOf(Variant(), Variant(-1.0f)).IsEmpty());
}

}  // namespace
}  // namespace qn7
