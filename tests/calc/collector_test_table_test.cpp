#include "calc/collector_test_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "runtime/runtime_error.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "support/collector_test_climate.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A horizontal collector of 10 m2 (efficiencies 0.5 and 0.25) under constant radiation of 96 and
// 48 W/m2 on the horizontal surface, at 16 degC in both day parts of classes 10 and 11, with
// 1500 and 2000 hours in them. Its power in W:
//   everything on it:   (96 + 48) x 10 x (10 + 2) / 24                          = 720
//   captured:           (96 x 5 + 48 x 2.5) x 12 / 24                           = 300
//   net:   300 - 10 x 0.6 x (40 - 16) x 10 / 24 (= 60) - (40 - 16) x 2 / 24 (= 2) = 238
class CollectorTestTable : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    test::SetUpCollectorTestClimate();

    unit.Heater_TypeNr = 3;
    unit.SolarInClin = 0;
    unit.SolarDirection = 0;
    unit.SolarArea = 10.0f;
    unit.SolarEfficiencyDiffuse = 0.5f;
    unit.SolarEfficiencyDirect = 0.25f;
    unit.SolarUValue = 0.6f;
    unit.SolarMediaMass = 2.0f;
    unit.SolarMediaTemp = 40.0f;
    unit.OutdoorTempMin = -20.0f;
    unit.DoRad = 1;
    unit.Right();
  }
  PrimärEnergiUnits unit;
  std::array<std::string, 10> texts;
};

TEST_F(CollectorTestTable, TheFiguresOfTheThreePassesAndTheOwnProduction) {
  FillCollectorProductionTable(unit, texts);
  // Radiation over class 10 only (the highest class in use is left out): 720 x 1500 Wh.
  EXPECT_EQ(texts[0], "72");   // 720 / 10 W/m2
  EXPECT_EQ(texts[1], "0.7");  // 0.72 kW
  EXPECT_EQ(texts[2], "30");
  EXPECT_EQ(texts[3], "24");   // 23.8
  EXPECT_EQ(texts[4], "108");  // 1 080 000 Wh / 10 / 1000
  EXPECT_EQ(texts[5], "105");  // 300 x 3500
  EXPECT_EQ(texts[6], "83");   // 238 x 3500 = 833 000
  EXPECT_EQ(texts[7], "0.8");
  EXPECT_EQ(texts[8], "83.3");
  EXPECT_EQ(texts[9], "833.0");
  // The unit itself keeps its settings.
  EXPECT_EQ(unit.SolarUValue, 0.6f);
  EXPECT_EQ(unit.SolarEfficiencyDirect, 0.25f);
}

TEST_F(CollectorTestTable, OnlyClassesWithADayDemandCountTowardsTheHeatUsed) {
  RunTables& run = runTables();
  run.Lv_RadiatorPowerClass.at(1, 10) = 1.0f;
  run.Lv_RadiatorPowerClass.at(2, 10) = 0.5f;
  FillCollectorYearTable(unit, texts);
  const std::string used = texts[8];
  const std::string usedTotal = texts[9];
  EXPECT_NE(used, "0.0");
  // A night demand alone in class 11 adds nothing.
  run.Lv_RadiatorPowerClass.at(2, 11) = 3.0f;
  FillCollectorYearTable(unit, texts);
  EXPECT_EQ(texts[8], used);
  EXPECT_EQ(texts[9], usedTotal);
  // Counting all the production as delivered repeats the net capture.
  unit.SolarOptimation = 1.0f;
  FillCollectorYearTable(unit, texts);
  EXPECT_EQ(texts[8], "83");
  EXPECT_EQ(texts[9], "0.8");
}

TEST_F(CollectorTestTable, WithoutAnAreaThePerAreaFiguresAreDashes) {
  unit.SolarArea = 0.0f;
  texts[8] = "kept";
  FillCollectorProductionTable(unit, texts);
  for (int i : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(texts[i], "-") << i;
  EXPECT_EQ(texts[1], "0.0");
  EXPECT_EQ(texts[7], "0.0");
  EXPECT_EQ(texts[8], "kept");
  FillCollectorYearTable(unit, texts);
  EXPECT_EQ(texts[8], "-");

  std::array<std::string, 9> tooFew;
  EXPECT_THROW(FillCollectorYearTable(unit, tooFew), RuntimeError);
}

}  // namespace
}  // namespace qn7
