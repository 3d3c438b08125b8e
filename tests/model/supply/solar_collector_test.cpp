#include <gtest/gtest.h>

#include <cmath>

#include "model/envelope/solar_factor_for_direction.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/production_unit.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SolarCollectorTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The climate's curves: kind 1 the direct radiation on surface g, 100 + 10 g, kind 2 the
    // diffuse, 200 + 20 g, whatever the temperature.
    solarFactorForDirectionHook() = [](Integer g, Integer kind, Single) {
      return kind == 1 ? 100.0f + 10.0f * g : 200.0f + 20.0f * g;
    };
    unit_.SolarArea = 1.0f;
    unit_.SolarEfficiencyDiffuse = 1.0f;
    unit_.SolarEfficiencyDirect = 1.0f;
    unit_.SolarUValue = 0.0f;
    unit_.SolarMediaMass = 0.0f;
    unit_.SolarMediaTemp = 0.0f;
    unit_.UseHorisont = 0;
    // The class's hours: 10 by day, 14 at night.
    runTables().Kv_EffectiveHours.at(1, kClass) = 10.0f;
    runTables().Kv_EffectiveHours.at(2, kClass) = 14.0f;
    SetTemp(kClass, 5.0f, 5.0f);
  }
  static void SetTemp(int t, Single day, Single night) {
    runTables().Kv_DayPartTemp.at(1, t) = day;
    runTables().Kv_DayPartTemp.at(2, t) = night;
  }
  Single Production(Integer inclination, Integer direction) {
    unit_.SolarInClin = inclination;
    unit_.SolarDirection = direction;
    EXPECT_EQ(unit_.Right(), 0);
    return unit_.SolarProdFast(kClass);
  }
  // The plane's radiation from its direct and diffuse parts: the cover glass passes 0.967 of the
  // direct, all of the diffuse.
  static Single Plane(Single direct, Single diffuse) { return 0.967f * direct + diffuse; }

  static constexpr int kClass = 10;
  PrimärEnergiUnits unit_;
};

TEST_F(SolarCollectorTest, RightBringsTheAnglesIntoTheCircleAndWeighsTheInclination) {
  struct Case {
    Integer inclination;
    Single work;
    Single fak5s;
  };
  const Case cases[] = {{-30, 330.0f, 30.0f / 90.0f}, {720, 360.0f, 0.0f}, {360, 360.0f, 0.0f}, {0, 0.0f, 1.0f},
                        {45, 45.0f, 0.5f},           {90, 90.0f, 0.0f},    {91, 91.0f, 89.0f / 90.0f},
                        {200, 200.0f, 70.0f / 90.0f}};
  for (const Case& c : cases) {
    unit_.SolarInClin = c.inclination;
    unit_.SolarDirection = static_cast<Integer>(-90);
    EXPECT_EQ(unit_.Right(), 0);
    EXPECT_EQ(unit_.InclinationWork, c.work) << c.inclination;
    EXPECT_FLOAT_EQ(unit_.InclinationFak5s, c.fak5s) << c.inclination;
    EXPECT_NEAR(unit_.InclinationPart2, std::cos(c.work * 3.14159265 / 180.0), 1e-4) << c.inclination;
    EXPECT_EQ(unit_.DirectionWork, 270.0f);
  }
}

TEST_F(SolarCollectorTest, RightSetsThePowerLimitAndClearsTheDayAndNightTables) {
  unit_.Limited = 0;
  unit_.LimitedPower = 7.0f;
  unit_.HeatPartKind(0, 2) = 5.0f;
  unit_.HeatPartKind(1, 2) = 5.0f;
  unit_.ReserveRowC(2) = 3.0f;
  unit_.ReserveRowC(0) = 3.0f;
  EXPECT_EQ(unit_.Right(), 0);
  EXPECT_EQ(unit_.LimitedPower, 1e14f);
  EXPECT_EQ(unit_.HeatPartKind(0, 2), 5.0f);
  EXPECT_EQ(unit_.HeatPartKind(1, 2), 0.0f);
  EXPECT_EQ(unit_.ReserveRowC(2), 0.0f);
  EXPECT_EQ(unit_.ReserveRowC(0), 3.0f);

  unit_.Limited = 1;
  unit_.LimitedPower = 9.0f;
  unit_.LimitedPowerType = 1;
  unit_.LimitedPowerTypeData = 3.0f;
  EXPECT_EQ(unit_.Right(), 0);
  EXPECT_FLOAT_EQ(unit_.LimitedPowerTemp, 3.0f);
  EXPECT_EQ(unit_.LimitedPower, 9.0f);

  unit_.LimitedPowerType = 2;
  unit_.LimitedPowerTemp = 4.0f;
  EXPECT_EQ(unit_.Right(), 0);
  EXPECT_EQ(unit_.LimitedPowerTemp, 4.0f);
}

TEST_F(SolarCollectorTest, ThePlaneTakesTheSurfacesOfItsDirectionAndTilt) {
  // Horizontal: the horizontal surface alone, whatever the direction: 0.967 x 100 + 200.
  EXPECT_FLOAT_EQ(Production(0, 123), Plane(100.0f, 200.0f));
  // Vertical towards 90 degrees, west (surface 3): direct 130, diffuse 260 (cos 90 is not quite
  // 0); towards 270 degrees, east (surface 2): 120 and 240.
  EXPECT_NEAR(Production(90, 90), Plane(130.0f, 260.0f), 0.05f);
  EXPECT_NEAR(Production(90, 270), Plane(120.0f, 240.0f), 0.05f);
  // Tilted 45 towards 45 degrees, between south and west (surfaces 1 and 3, their means: direct
  // 120, diffuse 240): the isotropic sky (1 + cos 45) / 2 of the horizontal's diffuse, which is
  // (1 - cos 45) x the facade's (half the sky) + cos 45 x the horizontal's; the direct part by
  // the sine and cosine of the tilt.
  const double c45 = std::cos(45.0 * 3.14159265 / 180.0);
  const double s45 = std::sin(45.0 * 3.14159265 / 180.0);
  EXPECT_NEAR(Production(45, 45), Plane(s45 * 120.0 + c45 * 100.0, (1.0 - c45) * 240.0 + c45 * 200.0), 0.05f);
  // Tilted beyond the vertical (200 degrees) the plane faces the opposite direction: direction
  // 0 reads surface 4 (180 degrees): direct 140 by -sin 200, the sky (1 + cos 200) x the facade's
  // diffuse 280.
  const double c200 = std::cos(200.0 * 3.14159265 / 180.0);
  const double s200 = std::sin(200.0 * 3.14159265 / 180.0);
  EXPECT_NEAR(Production(200, 0), Plane(-s200 * 140.0, (1.0 + c200) * 280.0), 0.05f);

  // Each part at its own temperature, weighed by its hours of the class (10 by day, 14 at
  // night): direct 24 by day, 12 at night, no diffuse: 0.967 x (10 x 24 + 14 x 12) / 24.
  solarFactorForDirectionHook() = [](Integer, Integer kind, Single outdoor) { return kind == 1 ? outdoor : 0.0f; };
  SetTemp(kClass, 24.0f, 12.0f);
  EXPECT_FLOAT_EQ(Production(0, 0), 0.967f * 17.0f);
}

TEST_F(SolarCollectorTest, TheGroundReflectsTheHorizontalsSunOntoATiltedPlane) {
  // The horizontal's whole sun is 100 + 200; with a ground reflecting 0.2 a plane sees
  // (1 - cos tilt) / 2 of 0.2 x 300 = 60 W/m2 more diffuse: none lying flat, 30 upright, 15 at
  // 60 degrees.
  projectInput().Kv_MarkReflektion = 0.2f;
  EXPECT_FLOAT_EQ(Production(0, 0), Plane(100.0f, 200.0f));
  EXPECT_NEAR(Production(90, 90), Plane(130.0f, 260.0f) + 30.0f, 0.05f);
  // Tilted 60 towards south: direct sin 60 x 110 + cos 60 x 100, sky (1 - cos 60) x 220 + cos 60 x 200.
  EXPECT_NEAR(Production(60, 0), Plane(0.8660254f * 110.0f + 50.0f, 0.5f * 220.0f + 100.0f) + 15.0f, 0.05f);
}

TEST_F(SolarCollectorTest, HeatLossAndWarmUpFollowTheDayTemperature) {
  unit_.SolarUValue = 2.0f;
  unit_.SolarMediaTemp = 40.0f;
  unit_.SolarArea = 2.0f;
  const Single radiation = 2.0f * Plane(100.0f, 200.0f);
  struct Case {
    Single dayTemp;
    Single hours;
  };
  for (const Case& c : {Case{0.0f, 10.0f}, Case{-10.0f, 8.0f}, Case{-10.5f, 6.0f}, Case{5.0f, 10.0f}}) {
    SetTemp(kClass, c.dayTemp, 30.0f);  // the night temperature plays no part in the loss
    const Single dT = 40.0f - c.dayTemp;
    const Single loss = 2.0f * 2.0f * dT * c.hours / 24.0f;
    EXPECT_NEAR(Production(0, 0), radiation - loss, 0.01f) << c.dayTemp;
  }
  // The warm-up of the medium comes on top, and the result never goes below 0.
  unit_.SolarMediaMass = 24.0f;
  SetTemp(kClass, 0.0f, 0.0f);
  EXPECT_NEAR(Production(0, 0), radiation - 2.0f * 2.0f * 40.0f * 10.0f / 24.0f - 40.0f, 0.01f);
  unit_.SolarUValue = 100.0f;
  EXPECT_EQ(Production(0, 0), 0.0f);
  // A medium colder than the air gains from it.
  unit_.SolarUValue = 2.0f;
  unit_.SolarMediaMass = 0.0f;
  SetTemp(kClass, 50.0f, 50.0f);
  EXPECT_NEAR(Production(0, 0), radiation + 2.0f * 2.0f * 10.0f * 10.0f / 24.0f, 0.01f);
}

TEST_F(SolarCollectorTest, HorizonShadingOnlyWhenChosenAndTheBuildingsHorizonIsInUse) {
  // Winter factors (period 2) below the lower limit temperature, summer (period 1) above.
  runTables().Kv_Temp20Percent[1] = 0.0f;
  runTables().Kv_Temp80Percent[1] = 10.0f;
  for (Integer g = 0; g <= 4; ++g) {
    BuildingHorizon().ShadingFactors(1, g, 1) = 0.5f;  // direct, summer
    BuildingHorizon().ShadingFactors(2, g, 1) = 0.25f;  // diffuse, summer
    BuildingHorizon().ShadingFactors(1, g, 2) = 0.1f;
    BuildingHorizon().ShadingFactors(2, g, 2) = 0.1f;
    CollectorHorizon().ShadingFactors(1, g, 1) = 0.0f;
    CollectorHorizon().ShadingFactors(2, g, 1) = 0.0f;
  }
  SetTemp(kClass, 20.0f, 20.0f);
  const Single open = Plane(100.0f, 200.0f);
  BuildingHorizon().Actual = 0;
  unit_.UseHorisont = 2;
  EXPECT_FLOAT_EQ(Production(0, 0), open) << "the collectors' horizon counts only with the building's in use";
  BuildingHorizon().Actual = 1;
  unit_.UseHorisont = 0;
  EXPECT_FLOAT_EQ(Production(0, 0), open);
  unit_.UseHorisont = 1;
  EXPECT_FLOAT_EQ(Production(0, 0), Plane(100.0f * 0.5f, 200.0f * 0.25f));
  unit_.UseHorisont = 2;
  EXPECT_FLOAT_EQ(Production(0, 0), 0.0f);
}

TEST_F(SolarCollectorTest, WithoutTheSolarHookThereIsNoProductionAndABadClassIsAnError) {
  solarFactorForDirectionHook() = nullptr;
  EXPECT_EQ(Production(30, 0), 0.0f);
  EXPECT_EQ(test::ErrorNumberOf([&] { unit_.SolarProdFast(101); }), 9);
}

}  // namespace
}  // namespace qn7
