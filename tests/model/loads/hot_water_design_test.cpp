// Design flow, power and flow texts, accumulator conversions and loss terms of the hot-water
// record. The system's decimal sign is the comma here.
#include "model/loads/hot_water_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_test_support.h"
#include "model/run/run_tables.h"

namespace qn7::test {
namespace {

// Adds no state of its own: TEST_F takes the suite name from the class, and the loss tests below
// derive from it to add their temperatures.
class HotWaterDesign : public HotWaterTest {};

// The unit of value depends on the test using the table: kilowatts for the power texts, litres per
// minute for the flow texts.
struct TextCase {
  double value;
  const char* text;
};

// Input is in kW, so 0.0005 reads as 0,5 W and 12000 as 12 MW. Half of 0.0001 already shows as 0,
// as does a negative power. The single decimal is dropped somewhere between 5 and 9.
TEST_F(HotWaterDesign, ShowPowerPicksDecimalsAndUnitBySize) {
  const std::vector<TextCase> cases = {
      {0.00005, "0"},   {0.0001, "0,1 W"}, {0.0005, "0,5 W"},   {0.001, "1 W"},      {0.05, "50 W"},
      {0.1, "0,10 kW"}, {0.5, "0,50 kW"},  {1, "1,0 kW"},        {5, "5,0 kW"},       {9, "9 kW"},
      {50, "50 kW"},    {9999, "9999 kW"}, {12000, "12 MW"},     {-3, "0"},           {0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(HotWater_Class::ShowPower(c.value), c.text) << c.value;
}

// With no unit to switch, small values gain decimals instead: 0.0005 stays 0,0005 where ShowPower
// gives 0,5 W, and 12000 is not turned into megawatts.
TEST_F(HotWaterDesign, PowerCIsShowPowerWithoutUnitInKilowatts) {
  const std::vector<TextCase> cases = {{0.00005, "0"}, {0.0005, "0,0005"}, {0.05, "0,050"}, {0.5, "0,50"},
                                       {5, "5,0"},     {50, "50"},         {12000, "12000"}, {-1, "0"}};
  for (const auto& c : cases) EXPECT_EQ(HotWater_Class::PowerC(c.value), c.text) << c.value;
}

TEST_F(HotWaterDesign, WaterflowInLitresPerMinuteAndCubicMetresPerHourAbove999) {
  // 1200 l/min x 60 / 1000 = 72 m³/h; 999 is still shown in litres.
  const std::vector<TextCase> cases = {{0.0005, "0 l/min"}, {0.05, "0,050 l/min"}, {0.5, "0,50 l/min"},
                                       {5, "5,0 l/min"},    {12, "12 l/min"},      {999, "999 l/min"},
                                       {1200, "72 m³/h"}, {-2, "0 l/min"}};
  for (const auto& c : cases) EXPECT_EQ(HotWater_Class::Waterflow(c.value), c.text) << c.value;
  // FlowC has no unit to carry the change of scale, so 1200 stays 1200 here.
  const std::vector<TextCase> plain = {{0.0005, "0"}, {0.05, "0,050"}, {0.5, "0,50"}, {5, "5,0"}, {1200, "1200"}};
  for (const auto& c : plain) EXPECT_EQ(HotWater_Class::FlowC(c.value), c.text) << c.value;
}

// A code above 2 floors to a multiple of 10^(code - 2): code 3 takes 1234 to 1230, code 4 takes
// 1999 to 1900. The rounding goes towards minus infinity, not towards zero, so -15 becomes -20.
TEST_F(HotWaterDesign, MyFormatRoundsAxisLabelsDownToTheDigitsCode) {
  struct Case {
    double value;
    Integer digits;
    const char* text;
  };
  const std::vector<Case> cases = {{1234, 3, "1230"}, {0.25, -2, "0,25"}, {0.25, -5, "0,25"}, {7, 1, "7"},
                                   {7, 0, "7"},       {1234, 2, "1234"},  {0.5, -1, "0,5"},   {1999, 4, "1900"},
                                   {-15, 3, "-20"},   {150, 3, "150"}};
  for (const auto& c : cases) EXPECT_EQ(HotWater_Class::MyFormat(c.value, c.digits), c.text) << c.value << " " << c.digits;
}

TEST_F(HotWaterDesign, FlowInterpolatesTheTableAndExtendsItsLastSegment) {
  struct Case {
    Single count;
    float flow;
  };
  // Counts below 5 follow a straight line too: from 4 to 5 the flow rises 0.012, and 0.238 - 3.5 x
  // 0.012 = 0.196 at half a flat.
  const std::vector<Case> cases = {{4, 0.238f},  {5, 0.25f},   {15, 0.355f}, {20, 0.40f},
                                   {140, 1.095f}, {230, 1.5f}, {290, 1.75f}, {0.5f, 0.196f}};
  for (const auto& c : cases) {
    const double flow = HotWater_Class::Flow(c.count);
    EXPECT_FLOAT_EQ(static_cast<float>(flow), c.flow) << c.count;
    // The design flow is a Single.
    EXPECT_EQ(flow, static_cast<double>(static_cast<float>(flow))) << c.count;
  }
  // A count of zero or less has no place in the table and returns the marker 1e10 instead of an
  // extrapolated flow.
  EXPECT_EQ(HotWater_Class::Flow(0), 1e10);
  EXPECT_EQ(HotWater_Class::Flow(-5), 1e10);
}

// SelTappStällen derives the counts and the flow from the building record, so it has to run again
// after each change to the record. Without a flat count, 1200 m2 / 60 = 20 flats; with 15 entered,
// the area per flat becomes 1200 / 15 = 80.
TEST_F(HotWaterDesign, FlatCountedBuildingWithoutFlatsAssumesSixtySquareMetresEach) {
  Bv().Bv_Totalyta = 1200;
  Bv().Bv_Byggnad_Typ.at(0) = 2;
  HotWater_Class& w = hotWater();
  w.SelTappStällen();
  EXPECT_EQ(w.TapPoints(), 0);
  EXPECT_EQ(w.DesignFlats(), 20);
  EXPECT_EQ(w.AreaPerFlat(), 60);
  EXPECT_FLOAT_EQ(w.DesignFlow(), 0.40f);
  EXPECT_EQ(w.DesignFlowBasisText(), "20 st lägenheter");

  Bv().Bv_Byggnad_Typ.at(1) = 15;
  w.SelTappStällen();
  EXPECT_EQ(w.DesignFlats(), 15);
  EXPECT_EQ(w.AreaPerFlat(), 80);
  EXPECT_FLOAT_EQ(w.DesignFlow(), 0.355f);
  EXPECT_EQ(w.DesignFlowBasisText(), "15 st lägenheter");
}

// 1200 m2 / 100 = 12 tap points, and 12 / 3 = 4 flats, which is where the table gives 0.238.
TEST_F(HotWaterDesign, OtherBuildingTypesCountATapPointPerHundredSquareMetres) {
  HotWater_Class& w = hotWater();
  Bv().Bv_Totalyta = 1200;
  Bv().Bv_Byggnad_Typ.at(0) = 2;
  w.SelTappStällen();  // leaves an area per flat of 60
  for (Integer type : {0, 1, 3, 11}) {
    Bv().Bv_Byggnad_Typ.at(0) = type;
    // Were these 40 flats used, the area per flat would become 1200 / 40 = 30 rather than keep its
    // earlier 60.
    Bv().Bv_Byggnad_Typ.at(1) = 40;  // flats typed count only for the flat-counted type
    w.SelTappStällen();
    EXPECT_EQ(w.DesignFlats(), 0) << type;
    EXPECT_EQ(w.TapPoints(), 12) << type;
    EXPECT_FLOAT_EQ(w.DesignFlow(), 0.238f) << type;  // three tap points count as a flat
    EXPECT_EQ(w.DesignFlowBasisText(), "12 st tappställen") << type;
    EXPECT_EQ(w.AreaPerFlat(), 60) << type;  // only the flat-counted type writes it
  }
}

TEST_F(HotWaterDesign, NoFloorAreaGivesTheNoCountDesignFlowWithoutFailing) {
  Bv().Bv_Totalyta = 0;
  HotWater_Class& w = hotWater();
  w.SelTappStällen();
  EXPECT_EQ(w.TapPoints(), 0);
  // Exact equality holds although the design flow is a Single, because 1e10 is exactly
  // representable in one.
  EXPECT_EQ(w.DesignFlow(), 1e10f);
  EXPECT_EQ(w.DesignFlowBasisText(), "0 st tappställen");
}

// The first argument is passed by reference and ends as the input of the last step, so each row's
// valueAfter is the previous row's result along the same direction. Direction 0 divides; 1, 5 and
// -1 all continue one multiplying chain. A step count of 0 or 4 gives 0 and leaves the value
// alone.
TEST_F(HotWaterDesign, AccumulatorStepsDivideTowardsTheDesignPowerAndMultiplyBack) {
  using hot_water_design::AccumulatorPowerSteps;
  struct Case {
    Integer direction;
    Integer steps;
    double result;
    double valueAfter;  // the value before the last step
  };
  const std::vector<Case> cases = {{0, 1, 54.869684499314126, 100},
                                   {0, 2, 30.691263156481323, 54.869684499314126},
                                   {0, 3, 7.54718665080297, 30.691263156481323},
                                   {1, 1, 182.25, 100},
                                   {5, 2, 184.21374375, 182.25},
                                   {-1, 3, 576.6067325067669, 184.21374375},
                                   {0, 4, 0, 100},
                                   {1, 0, 0, 100}};
  for (const auto& c : cases) {
    double value = 100;
    EXPECT_NEAR(AccumulatorPowerSteps(value, c.direction, c.steps), c.result, 1e-9) << c.direction << " " << c.steps;
    EXPECT_NEAR(value, c.valueAfter, 1e-9) << c.direction << " " << c.steps;
  }
}

// The limit is tested before the step count: 4 steps give 0 for a power of 100 but return 700
// unchanged. The limit itself already passes through.
TEST_F(HotWaterDesign, AccumulatorStepsPassLargePowersThrough) {
  using hot_water_design::AccumulatorPowerSteps;
  for (double power : {700.0, hot_water_design::kStepLimit, 5000.0})
    for (Integer direction : {0, 1})
      for (Integer steps : {1, 2, 3, 4}) {
        double value = power;
        EXPECT_EQ(AccumulatorPowerSteps(value, direction, steps), power);
        EXPECT_EQ(value, power);
      }
  // Just below the limit the conversion applies.
  double value = 697;
  EXPECT_NE(AccumulatorPowerSteps(value, 1, 1), 697);
}

// Indoor temperatures are indexed by user day, then day part (1 day, 2 night), then the position
// that GetLoss_2 gets as its second argument.
class HotWaterDesignLossTerms : public HotWaterDesign {
 protected:
  void SetUp() override {
    HotWaterDesign::SetUp();
    Bv().Bv_Totalyta = 200;
    runTables().Lv_ClassIndoorTemp.at(1, 1, 10) = 21;
    runTables().Lv_ClassIndoorTemp.at(1, 2, 10) = 18;
    // User day 2 is not the one the heated-zone loss reads.
    runTables().Lv_ClassIndoorTemp.at(2, 1, 10) = 5;
    // Reading user day 2 by mistake would give 50 K x 40 / 200 = 10 instead of the expected 7.15.
    runTables().Lv_ClassIndoorTemp.at(2, 2, 10) = 5;
  }
};

TEST_F(HotWaterDesign, LossToTheUnheatedZoneFollowsTheOutdoorTemperature) {
  Bv().Bv_Totalyta = 200;
  const HotWater_Class& w = hotWater();
  EXPECT_FLOAT_EQ(w.GetLoss_1(55, 5, 40), 10.0f);   // 50 K x 40 W/K over 200 m2
  EXPECT_FLOAT_EQ(w.GetLoss_1(55, -20, 40), 15.0f);
  EXPECT_EQ(w.GetLoss_1(5, 5, 40), 0.0f);  // not warmer than the outdoor air
  // Unclamped, this would be (4 - 5) x 40 / 200 = -0.2.
  EXPECT_EQ(w.GetLoss_1(4, 5, 40), 0.0f);
}

TEST_F(HotWaterDesignLossTerms, LossToTheHeatedZoneWeighsDayAndNightIndoorTemperatures) {
  const HotWater_Class& w = hotWater();
  // (34 K x 10/24 + 37 K x 14/24) x 40 W/K / 200 m2
  EXPECT_NEAR(w.GetLoss_2(55, 10, 40), 7.15, 1e-5);
  // Not clamped: a zone warmer than the water gives a negative loss.
  EXPECT_NEAR(w.GetLoss_2(15, 10, 40), -0.85, 1e-5);
  // Position 101 lies outside the temperature table; error 9 is Visual Basic's "subscript out of
  // range".
  EXPECT_EQ(ErrorNumberOf([&] { w.GetLoss_2(55, 101, 40); }), 9);
}

TEST_F(HotWaterDesignLossTerms, NoFloorAreaGivesNoLossPerSquareMetreInsteadOfADivisionByZero) {
  Bv().Bv_Totalyta = 0;
  const HotWater_Class& w = hotWater();
  // Error number 0 means that nothing was raised, so both the returned zeros and the absence of a
  // division error are checked.
  EXPECT_EQ(ErrorNumberOf([&] {
              EXPECT_EQ(w.GetLoss_1(55, 5, 40), 0.0f);
              EXPECT_EQ(w.GetLoss_2(55, 10, 40), 0.0f);
            }),
            0);
}

TEST_F(HotWaterDesign, MinskaUAWarnsWithAnOkBox) {
  HotWater_Class::MinskaUA(12);
  // ASSERT rather than EXPECT: with no box recorded, the reads of element 0 below would be out of
  // bounds.
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "Total UA för varmvatten kan inte vara större än förbrukning");
  EXPECT_EQ(boxes_.Records()[0].buttons, vbOKOnly);
}

}  // namespace
}  // namespace qn7::test
