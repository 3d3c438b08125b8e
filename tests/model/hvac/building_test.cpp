#include "model/hvac/building.h"

#include <gtest/gtest.h>

#include <memory>

#include "hvac_test_support.h"
#include "model/hvac/forced_night_cool.h"
#include "model/input/bv_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class BuildingValuesTest : public test::StateTest {};

TEST_F(BuildingValuesTest, ANewBuildingHoldsZerosAndNoForcedNightCooling) {
  Building b;
  EXPECT_EQ(b.FNC(), nullptr);
  EXPECT_EQ(b.StaticTempNight, 0.0f);
  EXPECT_EQ(b.SelectedSystem, 0);
  EXPECT_EQ(b.IndoorTempAverage(2, 100), 0.0f);
  EXPECT_EQ(b.AirLeakage(1, -500), 0.0f);
  EXPECT_EQ(b.AirLeakage(2, 500), 0.0f);
  EXPECT_EQ(b.LoadCurv(6, 2, -100), 0.0f);
}

TEST_F(BuildingValuesTest, IndexedValuesAreKeptApartPerIndex) {
  Building b;
  b.LoadCurv(1, 1, 0, 1.5);
  b.LoadCurv(6, 2, 0, 6.5);
  b.LoadCurv(1, 2, 0, 2.5);
  EXPECT_EQ(b.LoadCurv(1, 1, 0), 1.5f);
  EXPECT_EQ(b.LoadCurv(1, 2, 0), 2.5f);
  EXPECT_EQ(b.LoadCurv(6, 2, 0), 6.5f);
  EXPECT_EQ(b.LoadCurv(6, 1, 0), 0.0f);

  b.TimeFlowIsMax(1, 5, 3.0);
  b.TimeFlowIsMin(1, 5, 4.0);
  b.TimeFlowIsHalf(1, 5, 5.0);
  b.TimeFlowIsVariable(1, 5, 6.0);
  b.TimeFlowIsVariableLevel(1, 5, 0.7);
  EXPECT_EQ(b.TimeFlowIsMax(1, 5), 3.0f);
  EXPECT_EQ(b.TimeFlowIsMin(1, 5), 4.0f);
  EXPECT_EQ(b.TimeFlowIsHalf(1, 5), 5.0f);
  EXPECT_EQ(b.TimeFlowIsVariable(1, 5), 6.0f);
  EXPECT_EQ(b.TimeFlowIsVariableLevel(1, 5), 0.7f);
  EXPECT_EQ(b.TimeFlowIsMax(2, 5), 0.0f);

  b.LimitTemp_Set(1, 21);
  b.LimitTemp_Max(1, 26);
  b.LimitTemp_Min(2, 18);
  b.LimitTemp(2, 24);
  b.FullFlow(1, 2.0);
  b.MinFlow(2, 0.35);
  b.InairTemp(2, -7, 14.5);
  EXPECT_EQ(b.LimitTemp_Set(1), 21.0f);
  EXPECT_EQ(b.LimitTemp_Max(1), 26.0f);
  EXPECT_EQ(b.LimitTemp_Min(2), 18.0f);
  EXPECT_EQ(b.LimitTemp(2), 24.0f);
  EXPECT_EQ(b.FullFlow(1), 2.0f);
  EXPECT_EQ(b.MinFlow(2), 0.35f);
  EXPECT_EQ(b.InairTemp(2, -7), 14.5f);
}

TEST_F(BuildingValuesTest, AnIndexOutsideItsBoundsIsError9AndWritesNothing) {
  Building b;
  EXPECT_EQ(ErrorNumberOf([&] { b.LoadCurv(0, 1, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b.LoadCurv(7, 1, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b.LoadCurv(1, 3, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b.LimitTemp_Set(3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b.IndoorTempAverage(1, 101); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b.AirLeakage(1, 501); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b.LimitTemp_Set(0, 20.0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b.InairTemp(1, -101, 20.0); }), 9);
  EXPECT_EQ(b.InairTemp(1, -100), 0.0f);
  EXPECT_EQ(b.InairTemp(2, 100), 0.0f);
}

TEST_F(BuildingValuesTest, WritesConvertToSingleAndAnOverflowWritesNothing) {
  Building b;
  b.IndoorTempAverage(1, 0, 21.123456789);
  EXPECT_EQ(b.IndoorTempAverage(1, 0), 21.123456789f);
  b.LimitTemp_Min(1, 18.0);
  EXPECT_EQ(ErrorNumberOf([&] { b.LimitTemp_Min(1, 1e39); }), 6);
  EXPECT_EQ(b.LimitTemp_Min(1), 18.0f);
}

TEST_F(BuildingValuesTest, HighestAndLowestIndoorTemperatureRoundTheirClassHalfToEven) {
  Building b;
  b.IndoorTempMax(2.5, 27.0);   // class 2
  b.IndoorTempMax(3.5, 28.0);   // class 4
  b.IndoorTempMin(-0.5, 17.0);  // class 0
  EXPECT_EQ(b.IndoorTempMax(2), 27.0f);
  EXPECT_EQ(b.IndoorTempMax(4), 28.0f);
  EXPECT_EQ(b.IndoorTempMax(3), 0.0f);
  EXPECT_EQ(b.IndoorTempMin(0), 17.0f);
  EXPECT_EQ(ErrorNumberOf([&] { b.IndoorTempMin(100.6); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { b.IndoorTempMin(3e9); }), 6);
}

TEST_F(BuildingValuesTest, LeakageConductanceOfOneClass) {
  Bv().Bv_VOLYM = 300.0f;
  Building b;
  b.AirLeakageConst_Fix = 0.5f;
  // Equal temperatures: 0.5 × 300 × 1215.6 / 3600.
  EXPECT_FLOAT_EQ(b.AirLeakage_Calc(1, 0, 20.0f, 20.0f), 50.65f);
  EXPECT_FLOAT_EQ(b.AirLeakage(1, 0), 50.65f);

  // 16 K difference: 0.5 × (1 + 10 × 4 / 100) × 300 / 3600 × 1215.6.
  b.AirLeakageConst_Variab = 10.0f;
  EXPECT_FLOAT_EQ(b.AirLeakage_Calc(2, 3, 20.0f, 4.0f), 70.91f);
  // Without an outdoor temperature the class's own: class 8 is 4 degC.
  EXPECT_FLOAT_EQ(b.AirLeakage_Calc(2, 8, 20.0f), 70.91f);
  EXPECT_FLOAT_EQ(b.AirLeakage(2, 8), 70.91f);
  EXPECT_EQ(b.AirLeakage(1, 8), 0.0f);
  // Classes beyond -100..100 are in the table too.
  EXPECT_FLOAT_EQ(b.AirLeakage_Calc(1, 400, 20.0f, 20.0f), 50.65f);
  EXPECT_FLOAT_EQ(b.AirLeakage(1, 400), 50.65f);
}

TEST_F(BuildingValuesTest, CalcAllFillsBothDayPartsAlikeAndClearLeavesTheOuterClasses) {
  Bv().Bv_VOLYM = 300.0f;
  Building b;
  b.AirLeakageConst_Fix = 0.5f;
  b.AirLeakageConst_Variab = 10.0f;
  b.LimitTemp_Set(1, 20.0);
  b.LimitTemp_Set(2, 16.0);
  b.AirLeakage(1, -101, 7.0);
  b.AirLeakage(2, 101, 8.0);
  b.AirLeakage_CalcAll();
  for (int i = -100; i <= 100; ++i) ASSERT_EQ(b.AirLeakage(1, i), b.AirLeakage(2, i)) << i;
  // Class 8 (4 degC) against the day's set point 20 degC.
  EXPECT_FLOAT_EQ(b.AirLeakage(1, 8), 70.91f);
  EXPECT_FLOAT_EQ(b.AirLeakage(2, 40), 0.5f * 300.0f / 3600.0f * 1215.6f);
  EXPECT_EQ(b.AirLeakage(1, -101), 7.0f);
  EXPECT_EQ(b.AirLeakage(2, 101), 8.0f);

  b.AirLeakage_Clear();
  for (int i = -100; i <= 100; ++i) ASSERT_EQ(b.AirLeakage(1, i), 0.0f) << i;
  EXPECT_EQ(b.AirLeakage(2, 100), 0.0f);
  EXPECT_EQ(b.AirLeakage(1, -101), 7.0f);
  EXPECT_EQ(b.AirLeakage(2, 101), 8.0f);
}

TEST_F(BuildingValuesTest, AnOverflowStopsCalcAllAndTheClassesDoneKeepTheirValues) {
  // 3e38 m³ overflows a Single once the factor 1 + √ΔT exceeds about 3.36, that is beyond a
  // difference of 5.57 K: from class -88 upwards when the set point is -50 degC.
  Bv().Bv_VOLYM = 3e38f;
  Building b;
  b.AirLeakageConst_Fix = 1.0f;
  b.AirLeakageConst_Variab = 100.0f;
  b.LimitTemp_Set(1, -50.0);
  b.AirLeakage(1, -89, 1.0);
  b.AirLeakage(1, -88, 2.0);
  EXPECT_EQ(ErrorNumberOf([&] { b.AirLeakage_CalcAll(); }), 6);
  EXPECT_NE(b.AirLeakage(1, -89), 1.0f);
  EXPECT_EQ(b.AirLeakage(2, -89), b.AirLeakage(1, -89));
  EXPECT_EQ(b.AirLeakage(1, -88), 2.0f);

  EXPECT_EQ(ErrorNumberOf([&] { b.AirLeakage_Calc(1, 0, -50.0f, 0.0f); }), 6);
  EXPECT_EQ(b.AirLeakage(1, 0), 0.0f);
}

TEST_F(BuildingValuesTest, StoringAForcedNightCoolingObjectMakesItReadThisBuilding) {
  auto fnc = std::make_shared<ForcedNightCool>();
  {
    Building b;
    b.FNC(fnc);
    EXPECT_EQ(b.FNC(), fnc);
    EXPECT_EQ(fnc->GetBuilding(), &b);
    Building other;
    other.FNC(fnc);
    EXPECT_EQ(fnc->GetBuilding(), &other);
  }
  // A building that goes away no longer lends its limits to the object.
  EXPECT_EQ(fnc->GetBuilding(), nullptr);
}

}  // namespace
}  // namespace qn7
