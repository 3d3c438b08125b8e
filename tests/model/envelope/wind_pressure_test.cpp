// The wind pressure calculator: face pressures p = Cp · ρ v² / 2 with ρ = 1.2 kg/m³ over the
// terrain's power-law profile, the area-weighted means, the wall and roof form factors, and the
// window's box procedure (what its boxes show), against figures worked out by hand.
#include "model/envelope/wind_pressure.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The window's typed form factors and area shares.
WindPressureInput TypedDefaults() {
  WindPressureInput in;
  in.vRef = 5;
  in.terrainClass = 0;
  in.height = 8;
  in.steps = 100;
  in.cp = {0.7f, 0.5f, 1.2f, 0.6f, 1.2f, 0.6f, -0.3f};
  in.area = {100, 100, 100, 100, 50, 50, 0};
  return in;
}

TEST(WindPressureCalculation, TypedDefaultsGiveTheWorkedPressuresAndMeans) {
  // Class 0: v = 5 m/s at every height, 1.2 · 25 / 2 = 15 Pa; faces 0.7·15 … −0.3·15.
  const WindPressureResult r = CalcWindPressures(TypedDefaults());
  ASSERT_TRUE(r.profileValid);
  ASSERT_TRUE(r.meansValid);
  const std::array<double, 7> expected = {10.5, 7.5, 18.0, 9.0, 18.0, 9.0, -4.5};
  for (int j = 0; j < 7; ++j) EXPECT_NEAR(r.pressure[j], expected[j], 1e-4) << "face " << j + 1;
  // ΣA = 500; pm = (100·(10.5 + 7.5 + 18 + 9) + 50·(18 + 9)) / 500 = 5850 / 500 = 11.70;
  // md = (100·(1.2 + 4.2 + 6.3 + 2.7) + 50·(6.3 + 2.7)) / 500 = 1890 / 500 = 3.78.
  EXPECT_NEAR(r.pIn, 11.70, 1e-4);
  EXPECT_NEAR(r.pEnv, 3.78, 1e-4);
}

TEST(WindPressureCalculation, TerrainProfilesFollowThePowerLawBelowTheTop) {
  struct Case {
    Integer terrain;
    double height;
    Long steps;
    double pressure;  // Cp 1
  };
  // v_ref 10 m/s; the heights are i · H / (N + 1), so the top step lies below H.
  const Case cases[] = {
      // z = 1, 2: v = 6.8, 6.8 · 2^0.17 = 7.65040; (0.6 · 46.24 + 0.6 · 58.5286) / 2 = 31.43058.
      {1, 3, 2, 31.43058},
      // z = 32: 32^0.2 = 2, v = 0.52 · 10 · 2 = 10.4, 0.6 · 108.16 = 64.896.
      {2, 64, 1, 64.896},
      // z = 16: 16^0.25 = 2, v = 7, 0.6 · 49 = 29.4.
      {3, 32, 1, 29.4},
      // z = 8: 8^0.33 = 1.98618, v = 4.17099, 0.6 · 17.3971 = 10.43829.
      {4, 16, 1, 10.43829},
      // Class 0 ignores the height: 0.6 · 100 = 60.
      {0, 16, 3, 60.0},
      // No height: no speed for a power law.
      {2, 0, 5, 0.0},
      // No terrain chosen: both coefficients 0, no wind.
      {-1, 8, 5, 0.0},
  };
  for (const Case& c : cases) {
    WindPressureInput in;
    in.vRef = 10;
    in.terrainClass = c.terrain;
    in.height = c.height;
    in.steps = c.steps;
    in.cp.fill(1);
    in.area = {1, 0, 0, 0, 0, 0, 0};
    const WindPressureResult r = CalcWindPressures(in);
    SCOPED_TRACE(c.terrain);
    ASSERT_TRUE(r.profileValid);
    EXPECT_NEAR(r.pressure[0], c.pressure, 1e-3);
    // One face carries all the area: the inside mean is its pressure, the deviation none.
    EXPECT_NEAR(r.pIn, c.pressure, 1e-3);
    EXPECT_NEAR(r.pEnv, 0.0, 1e-6);
  }
}

TEST(WindPressureCalculation, FiguresWithoutValueAreMarkedNotComputed) {
  WindPressureInput in = TypedDefaults();
  in.area.fill(0);
  WindPressureResult r = CalcWindPressures(in);
  // The faces still have their pressures; only the weighted means have none.
  EXPECT_TRUE(r.profileValid);
  EXPECT_FALSE(r.meansValid);
  EXPECT_NEAR(r.pressure[2], 18.0, 1e-4);

  // A negative height: a power law asks for a fractional power of a negative height.
  in = TypedDefaults();
  in.height = -8;
  in.terrainClass = 2;
  r = CalcWindPressures(in);
  EXPECT_FALSE(r.profileValid);
  EXPECT_FALSE(r.meansValid);
  // Class 0 takes the typed speed at any height.
  in.terrainClass = 0;
  r = CalcWindPressures(in);
  EXPECT_TRUE(r.meansValid);
  EXPECT_NEAR(r.pIn, 11.70, 1e-4);
}

TEST(WindFormFactors, WallTableAnchorsAndInterpolation) {
  struct Case {
    float angle;
    float normalised;
    double value;
  };
  const Case cases[] = {
      {0, 0, 0.40},         {45, 45, 0.11},       {90, 90, -0.30},     {135, 135, -0.35},
      {180, 180, -0.36},    {-45, -45, 0.12},     {-90, -90, -0.34},   {-135, -135, -0.35},
      {-180, -180, -0.20},  {540, 180, -0.36},    {-540, -180, -0.20}, {900, 180, -0.36},
      // 0.40 − 0.29 · 20/45 = 0.271111; the steep intervals go with f^10:
      {20, 20, 0.271111},
      // 0.11 − 0.41 · (1/3)^10 = 0.109993; 0.11 · (1 − 0.79875) − 0.30 · 0.79875 = −0.217481.
      {60, 60, 0.109993},   {89, 89, -0.217481},
      // −45 − (−70) = 25: f = (25/45)^10 = 0.0027969: 0.12 − 0.46 · 0.0027969 = 0.118713.
      {-70, -70, 0.118713},
      // −160: f = 25/45 between −0.35 and −0.20: −0.266667; 380 is 20.
      {-160, -160, -0.266667}, {380, 20, 0.271111},
  };
  for (const Case& c : cases) {
    float angle = c.angle;
    const float value = SetFormFactorWall(angle);
    EXPECT_NEAR(value, c.value, 1e-5) << c.angle;
    EXPECT_FLOAT_EQ(angle, c.normalised) << c.angle;
  }
  // A huge angle comes back inside the range instead of turning for ever.
  float huge = 1e30f;
  SetFormFactorWall(huge);
  EXPECT_LE(huge, 180.0f);
  EXPECT_GE(huge, -180.0f);
}

TEST(WindFormFactors, RoofSlopesByPitchAndRidgeDirection) {
  struct Case {
    Integer slope;
    float pitch;
    float theta;
    double value;
  };
  const Case cases[] = {
      // Slope 1 across the ridge: 0.005 · (−0.35) + 0.995 · 0.3 = 0.29675 just below 50, the
      // class starts again at −0.35, and t^0.1 = 0.05^0.1 = 0.741134 at 52:
      // 0.258866 · (−0.35) + 0.741134 · 0.4 = 0.205847.
      {1, 49.9f, 0, 0.29675},
      {1, 50, 0, -0.35},
      {1, 52, 0, 0.205847},
      // Slope 2 is continuous at 50: −0.49925 on either side, −0.5 on it.
      {2, 49.9f, 0, -0.49925},
      {2, 50, 0, -0.5},
      {2, 50.1f, 0, -0.49925},
      // Flat roofs and the lowest class.
      {1, 5, 0, -0.5},
      {2, -30, 30, -0.5},
      // Pitch 20: t = 0.5, c0 −0.425, c45 −0.475; θ 30: (1/3)·(−0.425) + (2/3)·(−0.475).
      {1, 20, 30, -0.458333},
      {2, 20, -30, -0.458333},
      // Pitch 45, slope 2: c45 = 0.25 · (−0.45) + 0.75 · (−0.5) = −0.4875; θ 60 and −60:
      // (2/3) · (−0.4875) + (1/3) · (−0.6) = −0.525; θ −45 gives c45 itself.
      {2, 45, 60, -0.525},
      {2, 45, -60, -0.525},
      {2, 45, -45, -0.4875},
      // Along the ridge −0.6 on both slopes, whatever the pitch; beyond ±90 counts as ±90.
      {1, 45, 90, -0.6},
      {2, 70, -90, -0.6},
      {1, 0, 120, -0.6},
      {2, 45, -135, -0.6},
      // A pitch of 120 counts as 90: slope 1 c0 = 0.4.
      {1, 120, 0, 0.4},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RoofFormFactor(c.slope, c.pitch, c.theta), c.value, 1e-5)
        << "slope " << c.slope << " pitch " << c.pitch << " theta " << c.theta;
}

TEST(WindFormFactors, AutomaticFactorsOfTheWindowsStartValues) {
  // α 20, β 45, θ 20: walls F(20), F(−160), F(110), F(−70); slope 1: c0 = 0.25 · (−0.35) +
  // 0.75 · 0.3 = 0.1375, c45 = −0.4875: (5/9) · 0.1375 + (4/9) · (−0.4875) = −0.140278;
  // slope 2: c0 = −0.4625: (5/9) · (−0.4625) + (4/9) · (−0.4875) = −0.473611; F(110) =
  // −0.30 − 0.05 · 20/45 = −0.322222.
  const std::array<Single, 7> cp = AutomaticFormFactors(20, 45, 45, 20);
  const std::array<double, 7> expected = {0.271111, -0.266667, -0.322222, 0.118713, -0.140278, -0.473611, 0};
  for (int j = 0; j < 7; ++j) EXPECT_NEAR(cp[j], expected[j], 1e-5) << "face " << j + 1;
}

// ---- The window's boxes ------------------------------------------------------------------------

class WindPressureBoxesTest : public test::StateTest {
 protected:
  void Calc() { CalcWindPressure(boxes, {arrow, roof0, roof1, house}); }
  void TypeDefaultFactors() {
    boxes.AutoForm = false;
    const std::array<const char*, 7> typed = {"0.7", "0.5", "1.2", "0.6", "1.2", "0.6", "-0.3"};
    for (int j = 1; j <= 7; ++j) boxes.Indata[wind_box::FormFactor(j)] = typed[j - 1];
  }
  std::array<std::string, 7> Pressures() const {
    std::array<std::string, 7> out;
    for (int j = 1; j <= 7; ++j) out[j - 1] = boxes.Indata[wind_box::Pressure(j)];
    return out;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  WindPressureBoxes boxes = DefaultWindPressureBoxes();
  RecordingCanvas arrow{1650, 1650}, roof0{1500, 1500}, roof1{1500, 1500}, house{3000, 600};
};

TEST_F(WindPressureBoxesTest, OpeningComputesTheFactorsAndUsesThemAsShown) {
  Calc();
  const std::array<const char*, 7> factors = {"0,27", "-0,27", "-0,32", "0,12", "-0,14", "-0,47", "0,00"};
  for (int j = 1; j <= 7; ++j) {
    EXPECT_EQ(boxes.Indata[wind_box::FormFactor(j)], factors[j - 1]) << "face " << j;
    EXPECT_FALSE(boxes.enabled[wind_box::FormFactor(j)]) << "face " << j;
    EXPECT_TRUE(boxes.enabled[wind_box::Area(j)]) << "face " << j;
  }
  // 15 Pa times the factors as shown: 0.27 · 15 = 4.05 (4.07 unrounded), −4.05, −4.80, 1.80,
  // −2.10, −7.05; the base has no area.
  const std::array<std::string, 7> expected = {"4,05", "-4,05", "-4,80", "1,80", "-2,10", "-7,05", "-"};
  EXPECT_EQ(Pressures(), expected);
  // pm = (100 · (4.05 − 4.05 − 4.80 + 1.80) + 50 · (−2.10 − 7.05)) / 500 = −757.5 / 500 = −1.515;
  // md = (100 · (5.565 + 2.535 + 3.285 + 3.315) + 50 · (0.585 + 5.535)) / 500 = 1776 / 500 = 3.552.
  // The inside box keeps the sign, the text does not.
  EXPECT_EQ(boxes.Indata[wind_box::InsidePressure].substr(0, 4), "-1,5");
  EXPECT_EQ(boxes.ResLabel[0], "Medeltrycket över klimatskalet för byggnaden är 3,6 Pa");
  EXPECT_EQ(boxes.ResLabel[1], "Medeltrycket i byggnaden är 1,5 Pa");
  // The inputs keep their texts.
  EXPECT_EQ(boxes.Indata[wind_box::Speed], "5");
  EXPECT_EQ(boxes.Indata[wind_box::Pitch1], "45");
}

TEST_F(WindPressureBoxesTest, TypedFactorsGiveTheWorkedCase) {
  Calc();
  TypeDefaultFactors();
  Calc();
  for (int j = 1; j <= 7; ++j) EXPECT_TRUE(boxes.enabled[wind_box::FormFactor(j)]) << "face " << j;
  EXPECT_EQ(boxes.Indata[wind_box::FormFactor(7)], "-0.3");
  const std::array<std::string, 7> expected = {"10,50", "7,50", "18,00", "9,00", "18,00", "9,00", "-"};
  EXPECT_EQ(Pressures(), expected);
  EXPECT_EQ(boxes.Indata[wind_box::InsidePressure], "11,70");
  EXPECT_EQ(boxes.ResLabel[0], "Medeltrycket över klimatskalet för byggnaden är 3,8 Pa");
  EXPECT_EQ(boxes.ResLabel[1], "Medeltrycket i byggnaden är 11,7 Pa");

  // Without the wall facing the wind: ΣA = 400, pm = (100 · 34.5 + 50 · 27) / 400 = 12.00;
  // a decimal comma reads as typed.
  boxes.Indata[wind_box::Area(1)] = "0";
  boxes.Indata[wind_box::FormFactor(3)] = "1,2";
  Calc();
  EXPECT_EQ(boxes.Indata[wind_box::Pressure(1)], "-");
  EXPECT_EQ(boxes.Indata[wind_box::Pressure(3)], "18,00");
  EXPECT_EQ(boxes.Indata[wind_box::InsidePressure], "12,00");
}

TEST_F(WindPressureBoxesTest, NoAreaOrANegativeHeightShowsNoFigure) {
  TypeDefaultFactors();
  for (int j = 1; j <= 7; ++j) boxes.Indata[wind_box::Area(j)] = "0";
  Calc();
  for (const std::string& p : Pressures()) EXPECT_EQ(p, "-");
  EXPECT_EQ(boxes.Indata[wind_box::InsidePressure], "-");
  EXPECT_EQ(boxes.ResLabel[0], "Medeltrycket över klimatskalet för byggnaden är -");
  EXPECT_EQ(boxes.ResLabel[1], "Medeltrycket i byggnaden är -");

  boxes = DefaultWindPressureBoxes();
  TypeDefaultFactors();
  boxes.Indata[wind_box::Height] = "-8";
  boxes.LokFor = 3;
  Calc();
  for (const std::string& p : Pressures()) EXPECT_EQ(p, "-");
  EXPECT_EQ(boxes.Indata[wind_box::InsidePressure], "-");
  // The speed used unchanged needs no height.
  boxes.LokFor = 0;
  Calc();
  EXPECT_EQ(boxes.Indata[wind_box::Pressure(1)], "10,50");
  EXPECT_EQ(boxes.Indata[wind_box::InsidePressure], "11,70");
}

TEST_F(WindPressureBoxesTest, APitchBeyondNinetyComputesAndDrawsAsNinety) {
  boxes.Indata[wind_box::Pitch1] = "90";
  Calc();
  const CanvasPage drawnAt90 = roof0.Page();
  const CanvasPage houseAt90 = house.Page();
  boxes.Indata[wind_box::Pitch1] = "120";
  Calc();
  EXPECT_EQ(boxes.Indata[wind_box::Pitch1], "120");
  EXPECT_EQ(DescribeDifference(roof0.Page(), drawnAt90), "");
  EXPECT_EQ(DescribeDifference(house.Page(), houseAt90), "");
  // Slope 1 at 90: c0 0.4, c45 0.2; θ 20: (5/9) · 0.4 + (4/9) · 0.2 = 0.311.
  EXPECT_EQ(boxes.Indata[wind_box::FormFactor(5)], "0,31");
}

}  // namespace
}  // namespace qn7
