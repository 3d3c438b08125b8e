// The heat pump's COP per class, for the ground-source heat pump of heat_pump_test_unit.h at
// 0 degC outdoors unless a test says otherwise: brine 0, circuits 35/35/60 degC, COP 4.1666667 at
// 35 degC and 2.5 at 60.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"
#include "heat_pump_test_unit.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Single kHpCop35 = 4.1666667f;

class HeatPumpCopTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    test::MakeGroundSourceHeatPump(unit_);
    OutdoorTemp(0.0f);
    // The CO2 factor comes from fuel row 2 of the catalogue.
    CatalogueLine line;
    line(1) = "El";
    line(8) = "0.045";
    PrimEnergyDataUnitBlockUnit row;
    row.ReadDataRaw(line, 8);
    HeatCatalogue().Fuels.reset(-1, 3);
    HeatCatalogue().Fuels.SetUnit(2, row);
  }

  void OutdoorTemp(Single t, Integer T = kClass) {
    runTables().Kv_DayPartTemp.at(1, T) = t;
    runTables().Kv_DayPartTemp.at(2, T) = t;
  }
  Integer Calc(Integer T = kClass) { return unit_.CalcHeatPumpCOPAll(0, T, demand_); }
  void Demand(Single k1, Single k2, Single k3) {
    for (Integer d = 1; d <= 2; ++d) {
      demand_(d, 1) = k1;
      demand_(d, 2) = k2;
      demand_(d, 3) = k3;
    }
  }

  static constexpr Integer kClass = 0;
  PrimärEnergiUnits unit_;
  DemandMatrix demand_{};
};

TEST_F(HeatPumpCopTest, TemperatureModeFollowsBrineAndCircuit) {
  EXPECT_EQ(Calc(), 0);
  EXPECT_FLOAT_EQ(unit_.BrineTemp, 0.0f);
  EXPECT_FLOAT_EQ(unit_.HeatCircTempMinCOPRes, 4.5f);
  EXPECT_FLOAT_EQ(unit_.HeatCircTempMaxCOPRes, 2.5f);
  for (Integer d = 1; d <= 2; ++d) {
    EXPECT_FLOAT_EQ(unit_.COPResAll(d, 1), kHpCop35);
    EXPECT_FLOAT_EQ(unit_.COPResAll(d, 2), kHpCop35);
    EXPECT_FLOAT_EQ(unit_.COPResAll(d, 3), 2.5f);  // 60 degC: the high row
    EXPECT_EQ(unit_.HeatPumpPowerLimit(d), kNoLimit);
  }
  EXPECT_FLOAT_EQ(runTables().ClassBrineTemp[kClass], 0.0f);
  EXPECT_FLOAT_EQ(runTables().ClassHeatCircTemp(1, kClass), 35.0f);
  EXPECT_FLOAT_EQ(runTables().ClassHeatCircTemp(3, kClass), 60.0f);
  EXPECT_FLOAT_EQ(unit_.FuelCO2, 0.045f);
}

TEST_F(HeatPumpCopTest, CircuitTemperatureHeldOutsideTheSystemPoints) {
  unit_.OutdoorTempMin = -40.0f;
  unit_.OutdoorTempMax = 40.0f;
  const struct {
    Single tOut, rad, water;
  } cases[] = {{-30, 50, 60}, {-20, 50, 60}, {0, 35, 60}, {20, 20, 60}, {30, 20, 60}};
  for (const auto& c : cases) {
    OutdoorTemp(c.tOut);
    Calc();
    EXPECT_FLOAT_EQ(unit_.HeatCircTemp(1), c.rad) << c.tOut;
    EXPECT_FLOAT_EQ(unit_.HeatCircTemp(3), c.water) << c.tOut;
  }
}

TEST_F(HeatPumpCopTest, OperatingWindows) {
  // The outdoor window has no tolerance; the brine window accepts 0.05 beyond its limits.
  const struct {
    std::string what;
    Single tOut, brine;
    bool runs;
  } cases[] = {
      {"at OutdoorTempMin", -25.0f, 0.0f, true},   {"below OutdoorTempMin", -25.5f, 0.0f, false},
      {"at OutdoorTempMax", 15.0f, 0.0f, true},    {"above OutdoorTempMax", 15.5f, 0.0f, false},
      {"brine 0.04 above", 0.0f, 10.04f, true},    {"brine 0.06 above", 0.0f, 10.06f, false},
      {"brine 0.04 below", 0.0f, -10.04f, true},   {"brine 0.06 below", 0.0f, -10.06f, false},
  };
  for (const auto& c : cases) {
    SetUp();
    unit_.SysTempBrineLow = c.brine;
    unit_.SysTempBrineHigh = c.brine;
    OutdoorTemp(c.tOut);
    unit_.BrineTemp = 99.0f;
    unit_.HeatPumpPowerLimit(1) = 7.0f;
    EXPECT_EQ(Calc(), 0) << c.what;
    EXPECT_EQ(unit_.COPResAll(1, 1) > 0.0f, c.runs) << c.what;
    if (!c.runs) {
      for (Integer k = 1; k <= 3; ++k) EXPECT_EQ(unit_.COPResAll(1, k), 0.0f) << c.what;
      EXPECT_EQ(unit_.HeatPumpPowerLimit(1), 7.0f) << c.what;
      if (c.what.find("Outdoor") != std::string::npos) {
        EXPECT_EQ(unit_.BrineTemp, 99.0f) << c.what;
        EXPECT_EQ(runTables().ClassBrineTemp[kClass], 0.0f) << c.what;
      }
    }
  }
}

TEST_F(HeatPumpCopTest, KindAboveCircuitWindowGetsNoCop) {
  unit_.SysTempHeatCircLow(3) = 65.06f;
  unit_.SysTempHeatCircHigh(3) = 65.06f;
  Calc();
  EXPECT_EQ(unit_.COPResAll(1, 3), 0.0f);
  EXPECT_FLOAT_EQ(unit_.COPResAll(1, 1), kHpCop35);
  unit_.SysTempHeatCircLow(3) = 65.04f;
  unit_.SysTempHeatCircHigh(3) = 65.04f;
  Calc();
  EXPECT_FLOAT_EQ(unit_.COPResAll(1, 3), 2.5f);
}

// Power-dependent mode 1: the circuit axis of the table is the total power, 2 kW (COP 4.5 at
// brine 0) to 10 kW (COP 2.5), window 1 to 12 kW.
class HeatPumpCopPowerTest : public HeatPumpCopTest {
 protected:
  void SetUp() override {
    HeatPumpCopTest::SetUp();
    unit_.EfficencyMode = 1;
    unit_.HeatCircLow = 2.0f;
    unit_.HeatCircHigh = 10.0f;
    unit_.HeatCircLowLimit = 1.0f;
    unit_.HeatCircHighLimit = 12.0f;
  }
  void ConstantCop(Single cop) {
    unit_.COPBrineLowHeatCircLow = unit_.COPBrineHighHeatCircLow = cop;
    unit_.COPBrineLowHeatCircHigh = unit_.COPBrineHighHeatCircHigh = cop;
  }
};

TEST_F(HeatPumpCopPowerTest, CopAlongTheTotalPower) {
  // 6 kW: COP 4.5 - (6 - 2) / 8 x 2 = 3.5 for all kinds; limit 6 / 3.5.
  Demand(3, 2, 1);
  EXPECT_EQ(Calc(), 0);
  for (Integer k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(unit_.COPResAll(1, k), 3.5f);
  EXPECT_FLOAT_EQ(unit_.TPower, 6.0f);
  EXPECT_FLOAT_EQ(unit_.PartOfSourceHeat, 2.5f / 3.5f);
  EXPECT_FLOAT_EQ(unit_.HeatPumpPowerLimit(1), 6.0f / 3.5f);
  // Above the window: the high-power COP and no limit; below it: no COP.
  Demand(13, 0, 0);
  Calc();
  EXPECT_FLOAT_EQ(unit_.COPResAll(2, 3), 2.5f);
  EXPECT_EQ(unit_.HeatPumpPowerLimit(2), kNoLimit);
  Demand(0.9f, 0, 0);
  Calc();
  EXPECT_EQ(unit_.COPResAll(2, 1), 0.0f);
  EXPECT_EQ(unit_.HeatPumpPowerLimit(2), kNoLimit);
}

TEST_F(HeatPumpCopPowerTest, LimitedSourceCapsTheHeat) {
  // COP 4 throughout: 3/4 of the heat comes from the source. A source of 3 kW allows 4 kW of
  // heat, 1 kW of compressor power; a source of 5 kW does not limit 6 kW (limit 6 / 4).
  const struct {
    Single source, heatMax, limit;
  } cases[] = {{3.0f, 4.0f, 1.0f}, {5.0f, 6.0f, 1.5f}};
  for (const auto& c : cases) {
    SetUp();
    ConstantCop(4.0f);
    unit_.LimetedSourcePower = 1;
    unit_.LimetedSourcePowerValue = c.source;
    Demand(3, 2, 1);
    EXPECT_EQ(Calc(), 0);
    EXPECT_FLOAT_EQ(unit_.HeatFromSourceNeed, 4.5f);
    EXPECT_FLOAT_EQ(unit_.HeatFromSourceMax, c.heatMax) << c.source;
    EXPECT_FLOAT_EQ(unit_.HeatPumpPowerLimit(1), c.limit) << c.source;
    EXPECT_FLOAT_EQ(unit_.COPResAll(2, 3), 4.0f);
  }
  // A source share below 1 % is not iterated: the high-power COP and the whole power.
  SetUp();
  ConstantCop(1.005f);
  unit_.LimetedSourcePower = 1;
  unit_.LimetedSourcePowerValue = 0.01f;
  Demand(3, 2, 1);
  Calc();
  EXPECT_FLOAT_EQ(unit_.HeatFromSourceMax, 6.0f);
  EXPECT_FLOAT_EQ(unit_.HeatPumpPowerLimit(1), 6.0f / 1.005f);
}

TEST_F(HeatPumpCopPowerTest, LimitedSourceFollowsTheCopTwiceThenOnce) {
  // 6 kW: COP 3.5, source share 2.5 / 3.5, need 4.2857 above the 3 kW source. x = 3 / 0.7142857
  // = 4.2; COP at 4.2 kW 3.95, share 0.7468354, x = 4.0169492; COP 3.9957627, share 0.7497349,
  // x = 4.0014144; once more COP 3.9996464 for all kinds, heat at most 4.0014144 kW, compressor
  // 4.0014144 / 3.9996464 = 1.0004420 kW.
  unit_.LimetedSourcePower = 1;
  unit_.LimetedSourcePowerValue = 3.0f;
  Demand(3, 2, 1);
  EXPECT_EQ(Calc(), 0);
  EXPECT_NEAR(unit_.HeatFromSourceNeed, 4.2857143f, 1e-5);
  EXPECT_NEAR(unit_.HeatFromSourceMax, 4.0014144f, 1e-5);
  EXPECT_NEAR(unit_.PartOfSourceHeat, 0.7497349f, 1e-6);
  EXPECT_NEAR(unit_.COPResAll(1, 2), 3.9996464f, 1e-5);
  EXPECT_NEAR(unit_.HeatPumpPowerLimit(1), 1.0004420f, 1e-5);
}

TEST_F(HeatPumpCopPowerTest, SourceHeatIsBookedWithThePreviousCops) {
  unit_.DayAcc(3) = 1;
  unit_.HeatPartKind(1, 3) = 6.0f;
  unit_.COPResAll(1, 3) = 3.0f;                 // left by the previous class
  unit_.DayPower(5, 1, 1, kClass) = 1.0f;       // radiators are not booked: kept
  Demand(3, 2, 1);
  Calc();
  EXPECT_FLOAT_EQ(unit_.DayPower(5, 1, 3, kClass), 4.0f);  // (1 - 1/3) x 6
  EXPECT_FLOAT_EQ(unit_.DayPower(5, 1, 1, kClass), 1.0f);
  EXPECT_FLOAT_EQ(unit_.DayPower(5, 1, 0, kClass), 5.0f);
}

TEST_F(HeatPumpCopTest, AdvancedModeWithOneBrineColumnTakesTheMeans) {
  // Brine columns equal: V1 = (6 + 8) / 2 = 7, VH = (2 + 3) / 2 = 2.5, V4 = (4 + 6) / 2 = 5,
  // VL = (4 + 5) / 2 = 4.5. At 35 degC row A = 7 - 5/30 x 4.5 = 6.25, row B = 5 - 5/30 x 0.5 =
  // 4.9166667; at 60 degC A = 2.5, B = 4.5. Total 40 kW on the same axis: COP = B + (A - B) / 3,
  // so 5.3611111 and 3.8333333; mean (5.3611111 x 30 + 3.8333333 x 10) / 40 = 4.9791667.
  unit_.EfficencyMode = 2;
  unit_.BrineLow = 0.0f;
  unit_.BrineHigh = 0.0f;
  unit_.AdvancedCOP(1) = 6.0f;
  unit_.AdvancedCOP(3) = 8.0f;
  unit_.AdvancedCOP(4) = 4.0f;
  unit_.AdvancedCOP(6) = 6.0f;
  Demand(20, 10, 10);
  for (Single brine : {-3.0f, 3.0f}) {
    unit_.SysTempBrineLow = unit_.SysTempBrineHigh = brine;
    EXPECT_EQ(Calc(), 0);
    EXPECT_NEAR(unit_.COPResAll(1, 1), 5.3611111f, 1e-5);
    EXPECT_NEAR(unit_.COPResAll(1, 3), 3.8333333f, 1e-5);
    EXPECT_NEAR(unit_.HeatPumpPowerLimit(1), 40.0f / 4.9791667f, 1e-4);
  }
}

TEST_F(HeatPumpCopTest, ZeroMeanCopStopsWithTheDivisionError) {
  // Every kind outside the circuit window (35 and 60 above 25.05) while 22 kW lies inside it.
  unit_.EfficencyMode = 2;
  unit_.HeatCircHighLimit = 25.0f;
  unit_.HeatPumpPowerLimit(1) = 7.0f;
  Demand(10, 6, 6);
  EXPECT_EQ(Calc(), 11);
  EXPECT_EQ(unit_.HeatPumpPowerLimit(1), 7.0f);
  EXPECT_EQ(Calc(101), 9);
}

TEST_F(HeatPumpCopTest, SinglePartForTheTestWindowByWorkMode) {
  const struct {
    Integer connect;
    Single rad, vent, water;
  } cases[] = {{1, kHpCop35, kHpCop35, 2.5f}, {12, kHpCop35, 9.0f, 2.5f}, {123, 9.0f, 9.0f, 9.0f}};
  for (const auto& c : cases) {
    SetUp();
    unit_.Connect = c.connect;
    unit_.EfficencyMode = 1;  // the test window is temperature-dependent whatever the mode
    for (Integer k = 1; k <= 3; ++k) unit_.COPResAll(2, k) = 9.0f;
    EXPECT_EQ(unit_.CalcHeatPumpCOPone(2, 0, kClass), 0);
    EXPECT_FLOAT_EQ(unit_.HeatCircTemp(1), 35.0f);
    EXPECT_FLOAT_EQ(unit_.HeatCircTempMaxCOPRes, 2.5f);
    EXPECT_FLOAT_EQ(unit_.COPResAll(2, 1), c.rad) << c.connect;
    EXPECT_FLOAT_EQ(unit_.COPResAll(2, 2), c.vent) << c.connect;
    EXPECT_FLOAT_EQ(unit_.COPResAll(2, 3), c.water) << c.connect;
  }
  // Brine outside its window: the circuit temperatures follow, every COP is 0.
  unit_.SysTempBrineLow = unit_.SysTempBrineHigh = 11.0f;
  OutdoorTemp(10.0f);
  unit_.CalcHeatPumpCOPone(1, 0, kClass);
  EXPECT_FLOAT_EQ(unit_.HeatCircTemp(1), 27.5f);
  EXPECT_EQ(unit_.COPResAll(1, 3), 0.0f);
  EXPECT_EQ(runTables().ClassBrineTemp[kClass], 0.0f);  // the test window writes no class table
}

}  // namespace
}  // namespace qn7
