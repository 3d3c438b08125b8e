#include "model/hvac/calculate_max_pff_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "hvac_test_support.h"
#include "model/hvac/calculate_point_max_pff_class.h"
#include "model/input/bv_input.h"
#include "platform/form_access.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// A floor of 1000 m²: the new point's 0.35 l/(s m²) of air is 350 l/s, 452.55 g/s, cooled by
// 37 K with 3 minutes an hour lost to defrosting: 452.55 × 37 × 1.005 / 1000 × 0.95 = 15.99 kW.
class FluidPower : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    Bv().Bv_Totalyta = 1000.0f;
  }
  static std::string Calc(CalculatePointMaxPFF_Class& p, Integer media, Integer flowsort, Integer defrostingSort,
                          Integer resultSort) {
    Single flow = -999, defrosting = -999, tempDiff = -999, efficiency = -999, moisture = -999;
    return p.Calculate(media, flowsort, defrostingSort, resultSort, flow, defrosting, tempDiff, efficiency, moisture);
  }
  // The power of a point from its own values, the way the result table reads it: kW of air.
  static double AirPower(double flowPerM2, double high, double low, double defrosting) {
    return std::round(flowPerM2 * 1000 * 1.293 * (high - low) * 1.005 / 1000 * (60 - defrosting) / 60 * 100) / 100;
  }
};

TEST_F(FluidPower, ANewPointOfANewTable) {
  CalculateMaxPFF_Class table;
  EXPECT_EQ(table.NrOfPoint(), 1);
  EXPECT_EQ(table.Calculate(0), "15.99");
  EXPECT_NEAR(table.Point(0)->Result, 15.986, 0.001);
  table.ResultSort = 1;
  EXPECT_EQ(table.Calculate(0), "15.99");  // W/m² of 1000 m²

  // The inputs not given come back filled in from the point.
  CalculatePointMaxPFF_Class p;
  Single flow = -999, defrosting = -999, tempDiff = -999, efficiency = -999, moisture = -999;
  p.Calculate(0, 0, 0, 0, flow, defrosting, tempDiff, efficiency, moisture);
  EXPECT_FLOAT_EQ(flow, 0.35f);
  EXPECT_FLOAT_EQ(defrosting, 3.0f);
  EXPECT_FLOAT_EQ(tempDiff, 37.0f);
  EXPECT_FLOAT_EQ(efficiency, 1.0f);
  EXPECT_FLOAT_EQ(moisture, 0.0f);  // the moisture correction is off
}

TEST_F(FluidPower, MoistureCorrection) {
  CalculatePointMaxPFF_Class p;
  p.Use_moister_calc = true;
  Single flow = -999, defrosting = -999, tempDiff = -999, efficiency = -999, moisture = -999;
  EXPECT_EQ(p.Calculate(0, 0, 0, 0, flow, defrosting, tempDiff, efficiency, moisture), "17.11");
  EXPECT_NEAR(moisture, -0.07f, 1e-6);

  // Off, a moisture given by the caller is reset in the caller's variable.
  p.Use_moister_calc = false;
  moisture = 0.3f;
  p.Calculate(0, 0, 0, 0, flow, defrosting, tempDiff, efficiency, moisture);
  EXPECT_FLOAT_EQ(moisture, 0.0f);

  p.Use_moister_calc = true;
  p.Use_Temp_moister(true);
  EXPECT_TRUE(p.Use_HighTemp_moister);
  EXPECT_TRUE(p.Use_LowTemp_moister);
  EXPECT_FALSE(p.Use_moister_calc);
}

TEST_F(FluidPower, MediaUnitsAndDefrosting) {
  struct Case {
    Integer media, flowsort, defrostingSort;
    Single flow, high, low, defrosting, efficiency;
    const char* expected;
  };
  for (const Case& c : {
           Case{1, 1, 0, 3.6f, 10, 5, 3, 1, "19.84"},   // water, m³/h
           Case{0, 1, 1, 1000, 22, -15, 0.2f, 1, "10.68"},  // air, m³/h, factor kind
           Case{0, 0, 0, 0.35f, 22, -15, 61, 1, "0.00"},  // more than an hour of defrosting
           Case{0, 0, 0, 0.35f, 22, -15, -1, 1, "16.83"},  // negative: the efficiency alone
           Case{0, 0, 1, 0.35f, 22, -15, 1.5f, 1, "0.00"},
           Case{0, 0, 1, 0.35f, 22, -15, -1, 0.5f, "8.41"},
           Case{0, 0, 2, 0.35f, 22, -15, 3, 1, "0.00"},  // unknown defrosting kind
           Case{0, 5, 0, 0.35f, 22, -15, 3, 1, "0.00"},  // unknown flow unit
       }) {
    CalculatePointMaxPFF_Class p;
    p.Flow = c.flow;
    p.High_temp = c.high;
    p.Low_temp = c.low;
    p.Defrosting = c.defrosting;
    p.Effichency = c.efficiency;
    EXPECT_EQ(Calc(p, c.media, c.flowsort, c.defrostingSort, 0), c.expected) << c.expected;
  }
  // An unknown result unit leaves the last power; an unknown medium gives none.
  CalculatePointMaxPFF_Class p;
  p.Result = 4.5f;
  EXPECT_EQ(Calc(p, 0, 0, 0, 7), "4.50");
  EXPECT_EQ(Calc(p, 3, 0, 0, 0), "0.00");
}

// The manual medium carries the user's own power; calculating the point keeps it.
TEST_F(FluidPower, ManualPowerIsKept) {
  CalculateMaxPFF_Class table;
  table.Media = 2;
  table.Point(0)->Result = 12.5f;
  EXPECT_EQ(table.Calculate(0), "12.50");
  EXPECT_FLOAT_EQ(table.Point(0)->Result, 12.5f);
}

// A power per m² needs a floor area: without one the point gives 0 instead of dividing by 0.
TEST_F(FluidPower, ZeroFloorAreaGivesNoPowerPerSquareMetre) {
  Bv().Bv_Totalyta = 0.0f;
  CalculatePointMaxPFF_Class p;
  p.Flow = 1000;
  EXPECT_EQ(Calc(p, 0, 1, 0, 1), "0.00");  // m³/h flow, W/m² result
  EXPECT_FLOAT_EQ(p.Result, 0.0f);
  EXPECT_EQ(Calc(p, 0, 0, 0, 1), "0.00");  // per-m² flow and result
  EXPECT_EQ(Calc(p, 0, 1, 0, 0), "12.69");  // kW need no area
}

TEST_F(FluidPower, SettingTexts) {
  CalculateMaxPFF_Class table;
  EXPECT_EQ(table.Medialisttext(0), "Air");
  EXPECT_EQ(table.Medialisttext(2), "Manuell");
  EXPECT_EQ(table.Medialisttext(3), "Media unknewn index=3");
  EXPECT_EQ(table.Flowsorttext(1), "m³/h");
  EXPECT_EQ(table.Flowsorttext(-1), "Sort unknewn index=-1");
  EXPECT_EQ(table.DefrostingSortText(0), "Minutes per hour when defrosting");
  EXPECT_EQ(table.DefrostingSortText(2), "DefrostingSort unknewn index=2");
  EXPECT_EQ(table.ResultSortText(0), "KW");
  EXPECT_EQ(table.ResultSortText(1), "W/m²");
  EXPECT_EQ(table.ResultSortText(4), "ResultSort unknewn index=4");

  CalculateMaxPFF_Class::SetLanguageLookup(
      [](const std::string& key, const std::string& section) { return section + ":" + key; });
  MapFormAccess form("CalculateMaxPower_fromFluid");
  form.Add("MediaCombo", "ComboBox").items = {"old"};
  table.Set_Medialist(form, "MediaCombo");
  CalculateMaxPFF_Class::SetLanguageLookup(nullptr);
  ASSERT_EQ(form.ListCount("MediaCombo"), 3);
  EXPECT_EQ(form.List("MediaCombo", 0), "CalculateMaxPower_fromFluid:air");
  EXPECT_EQ(form.List("MediaCombo", 2), "CalculateMaxPower_fromFluid:manuell");
  form.Add("ResultCombo", "ComboBox");
  table.Set_ResultSortlist(form, "ResultCombo");
  EXPECT_EQ(form.List("ResultCombo", 1), "W/m²");
}

TEST_F(FluidPower, PointsSwitchSortAndCount) {
  CalculateMaxPFF_Class table;
  table.NrOfPoint(3);
  table.Point(0)->OutDoorTemp = 10;
  table.Point(0)->Flow = 1;
  table.Point(1)->OutDoorTemp = -10;
  table.Point(2)->OutDoorTemp = 0;
  table.Point(1)->Index = 1;
  table.Switch(0, 1);
  EXPECT_FLOAT_EQ(table.Point(0)->OutDoorTemp, -10.0f);
  EXPECT_FLOAT_EQ(table.Point(1)->OutDoorTemp, 10.0f);
  EXPECT_FLOAT_EQ(table.Point(1)->Flow, 1.0f);
  EXPECT_EQ(table.Point(0)->Index, 0);
  EXPECT_EQ(table.Point(1)->Index, 1);

  table.Sort();
  EXPECT_FLOAT_EQ(table.Point(0)->OutDoorTemp, -10.0f);
  EXPECT_FLOAT_EQ(table.Point(1)->OutDoorTemp, 0.0f);
  EXPECT_FLOAT_EQ(table.Point(2)->OutDoorTemp, 10.0f);
  EXPECT_EQ(table.Point(2)->Index, 2);

  table.NrOfPoint(1);
  EXPECT_EQ(table.Point(1), nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { table.NrOfPoint(257); }), 9);
  EXPECT_EQ(table.NrOfPoint(), 1);
  EXPECT_EQ(ErrorNumberOf([&] { table.Point(256); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { table.ResultatArray(0, 0, 101); }), 9);
}

TEST_F(FluidPower, CopyIsDeep) {
  CalculateMaxPFF_Class source;
  source.Media = 1;
  source.ModeNr = 2;
  source.NrOfPoint(2);
  source.Point(1)->OutDoorTemp = 5;
  source.Point(1)->Index = 1;
  source.CalculateAll();
  CalculateMaxPFF_Class copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.Media, 1);
  EXPECT_EQ(copy.NrOfPoint(), 2);
  EXPECT_NE(copy.Point(1), source.Point(1));
  EXPECT_FLOAT_EQ(copy.Point(1)->OutDoorTemp, 5.0f);
  EXPECT_EQ(copy.Point(1)->Index, 1);
  EXPECT_FLOAT_EQ(copy.ResultatArray(1, 1, 40), source.ResultatArray(1, 1, 40));
  copy.Point(1)->OutDoorTemp = 7;
  EXPECT_FLOAT_EQ(source.Point(1)->OutDoorTemp, 5.0f);
}

TEST_F(FluidPower, OneValueAllYear) {
  CalculateMaxPFF_Class table;
  table.CalculateAll();
  for (int c : {-100, 0, 100}) {
    EXPECT_FLOAT_EQ(table.ResultatArray(0, 0, c), 22.0f);
    EXPECT_FLOAT_EQ(table.ResultatArray(2, 1, c), 15.99f);
    EXPECT_FLOAT_EQ(table.ResultatArray(0, 2, c), 15.99f * 24);
    EXPECT_FLOAT_EQ(table.ResultatArray(1, 2, c), 15.99f * 10);
    EXPECT_FLOAT_EQ(table.ResultatArray(2, 2, c), 15.99f * 14);
  }
}

// A winter point at −10 degC (22 → −15 degC) and a summer point at +10 degC (10 → −5 degC):
// 15.99 kW below class −20, 6.48 kW above class 20, in between the powers of the interpolated
// temperatures (at 0 degC: 16 → −10 degC, 11.23 kW).
TEST_F(FluidPower, TwoPointsLaidOutOverTheClasses) {
  CalculateMaxPFF_Class table;
  table.ModeNr = 1;
  table.NrOfPoint(2);
  table.Point(0)->OutDoorTemp = 10;  // sorted into place by the layout
  table.Point(0)->High_temp = 10;
  table.Point(0)->Low_temp = -5;
  table.Point(1)->OutDoorTemp = -10;
  EXPECT_EQ(table.CalculateAll(), 0);
  const double winter = AirPower(0.35, 22, -15, 3);
  const double summer = AirPower(0.35, 10, -5, 3);
  EXPECT_NEAR(table.ResultatArray(0, 1, -100), winter, 1e-4);
  EXPECT_NEAR(table.ResultatArray(0, 1, -21), winter, 1e-4);
  EXPECT_NEAR(table.ResultatArray(0, 1, -20), winter, 1e-4);
  EXPECT_NEAR(table.ResultatArray(0, 1, 0), AirPower(0.35, 16, -10, 3), 1e-4);
  EXPECT_NEAR(table.ResultatArray(0, 1, 10), AirPower(0.35, 13, -7.5, 3), 1e-4);
  EXPECT_NEAR(table.ResultatArray(0, 1, 20), summer, 1e-4);
  EXPECT_NEAR(table.ResultatArray(0, 1, 100), summer, 1e-4);
  EXPECT_NEAR(table.ResultatArray(2, 2, 100), summer * 14, 1e-3);
  // The temperature column: the first point's own below, point 0's high temperature beyond.
  EXPECT_FLOAT_EQ(table.ResultatArray(0, 0, -50), 22.0f);
  EXPECT_FLOAT_EQ(table.ResultatArray(0, 0, 50), 22.0f);
  EXPECT_NEAR(table.Point(1)->Result, summer, 0.005);  // its own power, unrounded
}

// 2 × −10.25 = −20.5 and 2 × 9.75 = 19.5 round to the even classes −20 and 20, so class 0 lies
// half-way between the points.
TEST_F(FluidPower, PointClassesRoundHalvesToEven) {
  CalculateMaxPFF_Class table;
  table.ModeNr = 1;
  table.NrOfPoint(2);
  table.Point(0)->OutDoorTemp = -10.25f;
  table.Point(1)->OutDoorTemp = 9.75f;
  table.Point(1)->High_temp = 10;
  table.Point(1)->Low_temp = -5;
  table.CalculateAll();
  EXPECT_NEAR(table.ResultatArray(0, 1, 0), AirPower(0.35, 16, -10, 3), 1e-4);
}

TEST_F(FluidPower, PointsOutsideTheTableAreClipped) {
  CalculateMaxPFF_Class table;
  table.ModeNr = 2;
  table.NrOfPoint(2);
  table.Point(0)->OutDoorTemp = -70;
  table.Point(1)->OutDoorTemp = 70;
  table.Point(1)->High_temp = 10;
  table.Point(1)->Low_temp = -5;
  EXPECT_NO_THROW(table.CalculateAll());
  // Class −100 lies 40 of 280 classes from the first point.
  const double t = 40.0 / 280.0;
  EXPECT_NEAR(table.ResultatArray(0, 1, -100), AirPower(0.35, 22 - 12 * t, -15 + 10 * t, 3), 1e-4);
  EXPECT_TRUE(std::isfinite(table.ResultatArray(0, 1, 100)));
}

TEST_F(FluidPower, TheProgramKeepsOneTable) {
  SourcePowerTable().ModeNr = 2;
  SourcePowerTable().NrOfPoint(4);
  resetSourcePowerTable();
  EXPECT_EQ(SourcePowerTable().ModeNr, 0);
  EXPECT_EQ(SourcePowerTable().NrOfPoint(), 1);
}

}  // namespace
}  // namespace qn7
