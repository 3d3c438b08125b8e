// One price of district heat: the office's measures analysis prices heat as the office's heating
// unit does, unless the analysis was given a price of its own (as older projects stored it).
#include <gtest/gtest.h>

#include "calc/run_driver.h"
#include "economy/measures/pricing.h"
#include "model/economy/total_analys_class.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

TEST(OfficeHeatPrice, TheAnalysisPricesHeatAtTheUnitsPriceUnlessItHasItsOwn) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  TotalAnalysClass& a = ProjectTotalAnalys();
  ASSERT_EQ(a.PrisVärmeVal, 1);
  const struct {
    Integer choice;
    Single cost;
  } cases[] = {
      // District heat at efficiency 1, 0.95 kr/kWh and no tariff: 1000 kWh x 0.95 = 950 kr.
      {1, 950.0f},
      // The analysis's own typed price: 1000 kWh x 0.8 = 800 kr.
      {0, 800.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    a.PrisVärmeVal = c.choice;
    EXPECT_NEAR(GetPrice(a, "Värme", 0.0f, 1000.0f, 0, 1, 1, 1, 0.0f, 0), c.cost, 0.5f);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
