// Heat-pump figures for the supply dialogs' tests: the COP at one outdoor temperature and the
// Carnot figures of the detail values. Worked out by hand in the comments.
#include <gtest/gtest.h>

#include "model/supply/production_unit.h"
#include "heat_pump_test_unit.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The ground-source heat pump of heat_pump_test_unit.h: at 0 degC outdoors brine 0, circuits
// 35/35/60 degC, COP 4.1666667 at 35 degC and 2.5 at 60.
class HeatPumpDetailTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    test::MakeGroundSourceHeatPump(unit_);
    // Here the brine follows the COP table's own -5 and 5 degC between the system points.
    unit_.SysTempBrineLow = 99.0f;
    unit_.SysTempBrineHigh = 99.0f;
  }
  PrimärEnergiUnits unit_;
};

TEST_F(HeatPumpDetailTest, CopAtOneOutdoorTemperature) {
  unit_.CalcHeatPumpCOP(0.0f);
  EXPECT_FLOAT_EQ(unit_.BrineTemp, 0.0f);
  EXPECT_FLOAT_EQ(unit_.ResultingCOP(1), 4.1666667f);
  EXPECT_FLOAT_EQ(unit_.ResultingCOP(3), 2.5f);
  unit_.CalcHeatPumpCOP(-25.0f);  // at the limit: still runs
  EXPECT_GT(unit_.ResultingCOP(1), 0.0f);
  // Outside the operating range: brine at its low limit, circuit temperatures 0, no COP.
  unit_.CalcHeatPumpCOP(-25.5f);
  EXPECT_EQ(unit_.BrineTemp, -10.0f);
  for (Integer k = 1; k <= 3; ++k) {
    EXPECT_EQ(unit_.HeatCircTemp(k), 0.0f);
    EXPECT_EQ(unit_.ResultingCOP(k), 0.0f);
  }
}

TEST_F(HeatPumpDetailTest, OutOfLimitTemperaturesAreClampedWithoutCop) {
  unit_.BrineLowLimit = 1.0f;  // brine 0 lies below it
  unit_.CalcHeatPumpCOP(0.0f);
  EXPECT_EQ(unit_.BrineTemp, 1.0f);
  EXPECT_EQ(unit_.HeatCircTempMaxCOPRes, 2.0f);
  EXPECT_EQ(unit_.HeatCircTempMinCOPRes, 4.0f);
  for (Integer k = 1; k <= 3; ++k) {
    EXPECT_EQ(unit_.HeatCircTemp(k), 20.0f);
    EXPECT_EQ(unit_.ResultingCOP(k), 0.0f);
  }
  SetUp();
  unit_.SysTempHeatCircLow(2) = unit_.SysTempHeatCircHigh(2) = 70.0f;
  unit_.CalcHeatPumpCOP(0.0f);
  EXPECT_EQ(unit_.HeatCircTemp(2), 65.0f);
  EXPECT_EQ(unit_.ResultingCOP(2), 0.0f);
  EXPECT_FLOAT_EQ(unit_.ResultingCOP(1), 4.1666667f);
}

TEST_F(HeatPumpDetailTest, CarnotFigures) {
  // Supply 45 degC and source 0 degC at 0 degC outdoors, 35 and 5 at +10; smallest lift 5 K.
  unit_.POwerR(3) = 45.0f;
  unit_.POwerR(4) = 35.0f;
  unit_.POwerR(5) = 0.0f;
  unit_.POwerR(6) = 5.0f;
  unit_.POwerR(7) = 5.0f;
  unit_.POwerR(9) = 0.0f;
  unit_.POwerR(10) = 10.0f;
  unit_.SEffi = 3.5f;
  // Carnot (45 + 273) / 45 = 7.0666667; factor 3.5 / 7.0666667 = 0.4952830.
  EXPECT_FLOAT_EQ(unit_.GetHeatPumpDft(), 0.4952830f);
  EXPECT_FLOAT_EQ(unit_.POwerR(11), 0.4952830f);
  EXPECT_FLOAT_EQ(unit_.GetHeatPumpVF(0.0f), 3.5f);
  // At +28 degC the lines give supply 17 and source 14: a lift of 3 K counts as 5, so
  // (17 + 273) / 5 = 58 and 58 x 0.4952830 = 28.726415.
  EXPECT_NEAR(unit_.GetHeatPumpVF(28.0f), 28.726415f, 1e-4);
  EXPECT_EQ(unit_.GetHeatPumpYearFactor(0.0f, 1.0f, 45.0f, 5.0f), 0.0f);
  EXPECT_FLOAT_EQ(unit_.GetHeatPumpYearFactor(1.0f, 0.0f, 45.0f, 5.0f), 0.4952830f);
}

}  // namespace
}  // namespace qn7
