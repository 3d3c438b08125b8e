// The slab-on-ground U-value: the worked cases of the calculator, the boundary between its two
// relations, and the inputs for which a relation has no value.
#include "model/envelope/slab_on_ground.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qn7 {
namespace {

SlabOnGroundInput Defaults() {
  // Area 234, perimeter 100, ground option 1 (2.3), construction option 1 (1.0), Ri 0.13, Ry 0.
  SlabOnGroundInput in;
  in.area = 234;
  in.perimeter = 100;
  in.lambda = 2.3f;
  in.ri = 0.13f;
  in.rf = 1.0f;
  in.ry = 0;
  in.uf = 1.0f;
  return in;
}

TEST(SlabOnGround, OptionTablesAndNoneChosen) {
  const Single typed = 7.5f;
  const Single lambda[] = {1.4f, 2.3f, 3.0f, typed, 0, 0};
  const Single rf[] = {0.12f, 1.0f, 3.9f, typed, 0, 0};
  const Integer options[] = {0, 1, 2, 3, 10, 11};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(SlabGroundConductivity(options[i], typed), lambda[i]) << options[i];
    EXPECT_EQ(SlabConstructionResistance(options[i], typed), rf[i]) << options[i];
  }
}

TEST(SlabOnGround, WorkedCasesOfBothRelations) {
  struct Case {
    const char* name;
    SlabOnGroundInput in;
    Single bPrime, dt, u;
  };
  SlabOnGroundInput wellInsulated = Defaults();
  wellInsulated.area = 100;
  wellInsulated.perimeter = 40;
  wellInsulated.lambda = 1.4f;
  wellInsulated.rf = 3.9f;
  SlabOnGroundInput uGiven = Defaults();
  uGiven.uValueGiven = true;
  const Case cases[] = {
      // B' = 2*234/100 = 4.68; dt = 2.3*1.13 = 2.599 < B'; x = 3.1416*4.68/2.599 + 1 = 6.65705,
      // L = 1.89567; D = 14.70269 + 2.599 = 17.30169; U = 4.6/17.30169*1.89567 = 0.50400
      {"defaults", Defaults(), 4.68f, 2.599f, 0.50400f},
      // B' = 200/40 = 5; dt = 1.4*4.03 = 5.642 >= B'; U = 1.4/(0.457*5 + 5.642) = 1.4/7.927 = 0.17661
      {"well insulated", wellInsulated, 5.0f, 5.642f, 0.17661f},
      // dt = 2.3/1 = 2.3; x = 14.702688/2.3 + 1 = 7.392473, L = 2.000477;
      // D = 14.702688 + 2.3 = 17.002688; U = 4.6/17.002688*2.000477 = 0.54122
      {"U-value given", uGiven, 4.68f, 2.3f, 0.54122f},
  };
  for (const Case& c : cases) {
    const SlabOnGroundResult r = SlabOnGroundUValue(c.in);
    EXPECT_NEAR(r.bPrime, c.bPrime, 1e-6) << c.name;
    EXPECT_NEAR(r.dt, c.dt, 1e-5) << c.name;
    EXPECT_NEAR(r.u, c.u, 6e-6) << c.name;
  }
  // From resistances Uf = 1/1.13 = 0.884956; with Uf given it is not computed.
  const SlabOnGroundResult fromR = SlabOnGroundUValue(Defaults());
  EXPECT_TRUE(fromR.ufComputed);
  EXPECT_NEAR(fromR.uf, 0.884956f, 1e-6);
  EXPECT_FALSE(SlabOnGroundUValue(uGiven).ufComputed);
}

TEST(SlabOnGround, EquivalentThicknessEqualToTheWidthTakesTheLinearRelation) {
  // B' = 2*100/40 = 5; dt = 25/5 = 5 = B': U = 25/(0.457*5 + 5) = 25/7.285 = 3.431709.
  // The logarithmic relation would give 2*25/20.708*ln(4.1416) = 3.43125.
  SlabOnGroundInput in = Defaults();
  in.area = 100;
  in.perimeter = 40;
  in.lambda = 25;
  in.uValueGiven = true;
  in.uf = 5;
  const SlabOnGroundResult r = SlabOnGroundUValue(in);
  ASSERT_EQ(r.dt, r.bPrime);
  EXPECT_NEAR(r.u, 3.431709f, 2e-6);
}

TEST(SlabOnGround, InputsWithoutAValue) {
  struct Case {
    const char* name;
    SlabOnGroundInput in;
    Single bPrime, dt, u;
    bool ufComputed;
  };
  SlabOnGroundInput noPerimeter = Defaults();
  noPerimeter.perimeter = 0;
  SlabOnGroundInput zeroUf = Defaults();
  zeroUf.uValueGiven = true;
  zeroUf.uf = 0;
  SlabOnGroundInput noResistance = Defaults();
  noResistance.ri = noResistance.rf = noResistance.ry = 0;
  SlabOnGroundInput noGround = Defaults();
  noGround.lambda = 0;
  SlabOnGroundInput negativeGround = Defaults();
  negativeGround.lambda = -1;
  const Case cases[] = {
      // B' = 0 <= dt: U = 2.3/(0 + 2.599) = 0.884956
      {"perimeter 0", noPerimeter, 0, 2.599f, 0.884956f, true},
      // dt = 0 < B' = 4.68: x = 0, no logarithm, U = 0
      {"Uf 0", zeroUf, 4.68f, 0, 0, false},
      // no resistance: Uf undefined, dt = 0, U = 0
      {"resistances 0", noResistance, 4.68f, 0, 0, false},
      // lambda 0: dt = 0 and U = 0
      {"no ground", noGround, 4.68f, 0, 0, true},
      // dt = -1.13: x = 3.1416*4.68/-1.13 + 1 = -12.01 has no logarithm: U = 0, never NaN
      {"negative conductivity", negativeGround, 4.68f, -1.13f, 0, true},
  };
  for (const Case& c : cases) {
    const SlabOnGroundResult r = SlabOnGroundUValue(c.in);
    EXPECT_NEAR(r.bPrime, c.bPrime, 1e-6) << c.name;
    EXPECT_NEAR(r.dt, c.dt, 1e-5) << c.name;
    EXPECT_NEAR(r.u, c.u, 2e-6) << c.name;
    EXPECT_FALSE(std::isnan(r.u)) << c.name;
    EXPECT_EQ(r.ufComputed, c.ufComputed) << c.name;
  }
}

}  // namespace
}  // namespace qn7
