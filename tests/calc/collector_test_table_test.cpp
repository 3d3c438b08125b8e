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

// A horizontal collector of 10 m2 (efficiencies 0.5 diffuse and 0.25 direct) under constant
// radiation of 96 W/m2 direct and 48 W/m2 diffuse on the horizontal surface, at 16 degC in both
// day parts of classes 10 and 11, with 1500 and 2000 hours in them. The radiation is the mean
// over all of a class's hours; the cover passes 0.967 of the direct. Its power in W:
//   everything on it:   (96 x 0.967 + 48) x 10                                 = 1408.32
//   captured:           96 x 0.967 x 0.25 x 10 + 48 x 0.5 x 10 = 232.08 + 240  = 472.08
//   net:   472.08 - 10 x 0.6 x (40 - 16) x 10 / 24 (= 60) - (40 - 16) x 2 / 24 (= 2) = 410.08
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
  // Radiation over class 10 only (the highest class in use is left out): 1408.32 x 1500 Wh.
  EXPECT_EQ(texts[0], "141");     // 1408.32 / 10 W/m2
  EXPECT_EQ(texts[1], "1.4");     // 1.41 kW
  EXPECT_EQ(texts[2], "47");      // 47.2
  EXPECT_EQ(texts[3], "41");      // 41.0
  EXPECT_EQ(texts[4], "211");     // 2 112 480 Wh / 10 / 1000
  EXPECT_EQ(texts[5], "165");     // 472.08 x 3500 = 1 652 280
  EXPECT_EQ(texts[6], "144");     // 410.08 x 3500 = 1 435 280
  EXPECT_EQ(texts[7], "1.4");
  EXPECT_EQ(texts[8], "143.5");
  EXPECT_EQ(texts[9], "1435.3");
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
  EXPECT_EQ(texts[8], "144");
  EXPECT_EQ(texts[9], "1.4");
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
