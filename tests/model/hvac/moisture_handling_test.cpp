#include "model/hvac/moisture_handling.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "runtime/locale_signs.h"

namespace qn7 {
namespace {

// Saturation by p = 6.1·10^(7.45·t/(t + 235)) hPa and x = 622·p/(1013 − p) g/kg:
//   20 °C: 7.45·20/255 = 0.584314, 10^0.584314 = 3.83985, p = 23.423 hPa (2342 Pa; the usual
//          tables give 2339 Pa), x = 622·23.423/989.58 = 14.723 g/kg; at 50 % RH p = 11.712,
//          x = 622·11.712/1001.29 = 7.275 g/kg.
//    6 °C: 7.45·6/241 = 0.185477, p = 6.1·1.53265 = 9.3499, x = 622·9.3499/1003.65 = 5.7945.
//   16 °C: 7.45·16/251 = 0.474900, p = 6.1·2.98470 = 18.207, x = 622·18.207/994.79 = 11.3838.
TEST(MoisturePsychrometrics, SaturationAndMoistureContentByHand) {
  struct Case {
    Single t;
    double pressure;  // hPa
    double x;         // g/kg
  };
  const Case cases[] = {{20.0f, 23.423, 14.7226}, {6.0f, 9.3499, 5.7945}, {16.0f, 18.2067, 11.3838},
                        {0.0f, 6.1, 3.7682}};  // 0 °C: 10^0 = 1, x = 622·6.1/1006.9
  for (const Case& c : cases) {
    const AirTreatmentValues v = AirTreatment(c.t);
    EXPECT_NEAR(v.SatPressure, c.pressure, 2e-3) << c.t;
    EXPECT_NEAR(SaturationMoisture(c.t), c.x, 1e-3) << c.t;
  }
  EXPECT_NEAR(MoistureFromRelativeHumidity(20.0, 50.0), 7.2752, 1e-3);
  EXPECT_NEAR(MoistureFromRelativeHumidity(20.0, 0.0), 0.0, 1e-12);
  // Where the formula divides by zero the air holds nothing, as the formula tends to from above.
  EXPECT_EQ(AirTreatment(-235.0f).SatPressure, 0.0f);
  EXPECT_EQ(SaturationMoisture(-300.0f), 0.0f);
}

TEST(MoisturePsychrometrics, EnthalpyByHand) {
  // (1.86·30 + 2500)·0.018 + 1.006·30 = 2555.8·0.018 + 30.18 = 46.0044 + 30.18.
  EXPECT_NEAR(entalpi_(30.0, 18.0), 76.1844, 1e-9);
  // Dry air at 0 °C holds none; at 10 °C dry 10.06.
  EXPECT_DOUBLE_EQ(entalpi_(0.0, 0.0), 0.0);
  EXPECT_NEAR(entalpi_(10.0, 0.0), 10.06, 1e-12);
}

TEST(MoistureHoursTable, EachClimateCellMovesToItsOwnMoistureContent) {
  // Keyed by temperature class (half degrees) and relative humidity.
  std::map<std::pair<int, int>, Long> climate{
      {{40, 50}, 7},   // 20 °C, 7.275 g/kg: cell 7
      {{60, 100}, 3},  // 30 °C saturated: p = 42.533, x = 622·42.533/970.47 = 27.26: cell 27
      {{40, 0}, 4},    // dry air: cell 0
      {{40, 49}, 2},   // 49 %: p = 11.477, x = 7.129: cell 7 as well
      // 20.5 °C: 7.45·20.5/255.5 = 0.597750, p = 6.1·3.96052 = 24.159, at 50 % 12.080 hPa,
      // x = 622·12.080/1000.92 = 7.507: row 20 (20..21 degrees), cell 7.
      {{41, 50}, 5},
      // -2.5 °C: 7.45·(-2.5)/232.5 = -0.080108, p = 6.1·0.831730 = 5.0736, at 60 % 3.0442 hPa,
      // x = 622·3.0442/1009.96 = 1.875: row -3 (-3..-2 degrees), cell 1.
      {{-5, 60}, 6},
  };
  int lowest = 100;
  int highest = -100;
  MoistureHours h;
  h.FillFromRelativeHumidity([&](int c, int rh) {
    lowest = std::min(lowest, c);
    highest = std::max(highest, c);
    const auto it = climate.find({c, rh});
    return it == climate.end() ? Long{0} : it->second;
  });
  EXPECT_EQ(h.at(20, 7), 7 + 2 + 5);
  EXPECT_EQ(h.at(30, 27), 3);
  EXPECT_EQ(h.at(20, 0), 4);
  EXPECT_EQ(h.at(20, 50), 0);
  EXPECT_EQ(h.at(-3, 1), 6);
  EXPECT_EQ(h.at(-2, 1), 0);
  // The climate's class −100 holds its totals; it is never asked for. Every other class is.
  EXPECT_EQ(lowest, -99);
  EXPECT_EQ(highest, 100);
}

// One climate cell of 10 hours at 30 °C and 18 g/kg, the design inputs (supply 16 °C, coolant
// 5/7 so Tc = 6 °C, no return air).
//   xs = 11.3838, Hsup = (1.86·16 + 2500)·0.0113838 + 16.096 = 44.8943.
//   L(30, 18) = max(76.1844 − 44.8943, h(30, xs) − 44.8943 = 14.3804) = 31.2901 = Lmax, F = 1.
//   The coil at Tc: xk = 5.7945; hin = 76.1844, hmid = 2555.8·0.0057945 + 30.18 = 44.9896,
//   hout = 2529.76·0.0057945 + 16.096 = 30.7547; r = (76.1844 − 30.7547)/(44.9896 − 30.7547) − 1
//   = 45.4297/14.2349 − 1 = 2.19144.
//   After cooling: xf = 5.7945 + (18 − 5.7945)·(16 − 6)/(30 − 6) = 10.8801,
//   h = 2529.76·0.0108801 + 16.096 = 43.6201.
class MoistureUpdate : public ::testing::Test {
 protected:
  void SetUp() override { m_.Hours().add(30, 18, 10); }
  MoistureHandling m_;
};

TEST_F(MoistureUpdate, OneClimateCellByHand) {
  const MoistureResult r = m_.UpdateDiagram({});
  EXPECT_NEAR(r.Tc, 6.0, 1e-12);
  EXPECT_NEAR(r.xc, 5.7945, 1e-3);
  EXPECT_NEAR(r.xs, 11.3838, 1e-3);
  EXPECT_NEAR(r.Lmax, 31.2901, 1e-3);
  EXPECT_NEAR(r.Kvot, 2.19144, 1e-3);
  EXPECT_EQ(r.tL, 30);
  EXPECT_EQ(r.xL, 18);
  EXPECT_NEAR(r.FL, 1.0, 1e-6);
  EXPECT_NEAR(r.Tk, 6.0, 1e-5);
  EXPECT_TRUE(r.drying);
  EXPECT_NEAR(r.enthalpyShown, 76.1844, 1e-9);
  EXPECT_NEAR(r.xAfter, 10.8801, 1e-3);
  EXPECT_NEAR(r.enthalpyAfter, 43.6201, 2e-3);
  EXPECT_EQ(r.hoursAt, 10);
  EXPECT_EQ(r.hoursWorse, 10);
}

TEST_F(MoistureUpdate, ResultTextsInTheSystemsNumberFormat) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  const MoistureTexts t = MoistureResultTexts(m_.UpdateDiagram({}));
  EXPECT_EQ(t.Label4, "Kvot är 2,191");
  EXPECT_EQ(t.Label_2, "Entalpi i punkten är 76,2 kJ/kg");
  EXPECT_EQ(t.Label_3, "Fuktinnehåll färdigkyld är 10,9 g/kg");
  EXPECT_EQ(t.Label_4, "Entalpi färdigkyld är 43,6 kJ/kg");
  EXPECT_EQ(t.Label7,
            "Detta klimat förekommer 10 timmar 10 timmar med detta eller värre, effekt utnyttjas till 100,0%");
  MoistureHandling empty;
  const MoistureTexts e = MoistureResultTexts(empty.UpdateDiagram({}));
  EXPECT_EQ(e.Label4, "Kvot är -9999,000");
  EXPECT_EQ(e.Label7, "Detta klimat förekommer 0 timmar 0 timmar med detta eller värre, effekt utnyttjas till 0,0%");
}

TEST_F(MoistureUpdate, ReturnAirScalesTheRatio) {
  struct Case {
    double R;
    double Kvot;
  };
  const Case cases[] = {
      {50.0, 0.59572},  // (50·2.19144 − 50)/100
      {100.0, -1.0},    // all return air
      {150.0, -1.0},    // clamped to 100
      {-20.0, 2.19144}, // clamped to 0
  };
  for (const Case& c : cases) {
    MoistureInputs in;
    in.returnAirPortion = c.R;
    EXPECT_NEAR(m_.UpdateDiagram(in).Kvot, c.Kvot, 1e-3) << c.R;
  }
}

TEST_F(MoistureUpdate, ASecondCellIsScaledByTheLargestLoad) {
  // 5 hours at 25 °C, 10 g/kg, drier than the supply air: L = h(25, xs) − Hsup
  //   = 2546.5·0.0113838 + 25.15 − 44.8943 = 9.2446 (the sensible load), F = 9.2446/31.2901
  //   = 0.29545; Tk = 16 − 10·0.29545 = 13.0455, xsat = 9.3719 < 10: xk = 9.3719;
  //   total = h(25, 10) − h(16, xk) = 10.8105, sensible = h(25, xk) − h(16, xk) = 9.2109.
  //   r = (10·45.4297/14.2349 + 5·10.8105/9.2109)/15 − 1 = 1.51884.
  m_.Hours().add(25, 10, 5);
  MoistureInputs in;
  in.lookTemp = 25.7;
  in.lookMoisture = 10.9;
  const MoistureResult r = m_.UpdateDiagram(in);
  EXPECT_NEAR(r.Kvot, 1.51884, 1e-3);
  EXPECT_NEAR(m_.LoadFraction(25, 10), 0.29545, 1e-4);
  EXPECT_EQ(r.tL, 25);
  EXPECT_EQ(r.xL, 10);
  EXPECT_NEAR(r.FL, 0.29545, 1e-4);
  EXPECT_NEAR(r.Tk, 13.0455, 1e-3);
  EXPECT_NEAR(r.xk, 9.3719, 1e-3);
  EXPECT_TRUE(r.drying);
  // xf = 9.3719 + (10 − 9.3719)·(16 − 13.0455)/(25 − 13.0455) = 9.5271.
  EXPECT_NEAR(r.xAfter, 9.5271, 1e-3);
  EXPECT_EQ(r.hoursAt, 5);
  // 25..49 °C and 10..29 g/kg hold both cells.
  EXPECT_EQ(r.hoursWorse, 15);
}

TEST_F(MoistureUpdate, AStateAtOrBelowTheSupplyAirNeedsNoLoad) {
  MoistureInputs in;
  in.lookTemp = 10.0;
  in.lookMoisture = 5.0;  // drier than saturated supply air (11.38)
  const MoistureResult r = m_.UpdateDiagram(in);
  EXPECT_EQ(r.FL, 0.0);
  EXPECT_NEAR(r.Tk, 16.0, 1e-12);
  EXPECT_FALSE(r.drying);  // a dry cooling straight down at 5 g/kg
  EXPECT_NEAR(r.xAfter, 5.0, 1e-12);
  EXPECT_EQ(r.hoursAt, 0);
  EXPECT_EQ(r.hoursWorse, 10);
}

TEST_F(MoistureUpdate, NoHourAboveTheSupplyAirGivesTheMarker) {
  for (double Ts : {50.0, 49.6, 31.0}) {
    MoistureInputs in;
    in.supplyTemp = Ts;
    const MoistureResult r = m_.UpdateDiagram(in);
    EXPECT_EQ(r.Kvot, -9999.0) << Ts;
    EXPECT_EQ(r.FL, 0.0) << Ts;
  }
  MoistureInputs at50;
  at50.supplyTemp = 50.0;
  m_.UpdateDiagram(at50);
  EXPECT_EQ(m_.Load(50, 18), 0.0f);  // 50 + 1 lies beyond the table: nothing computed
}

TEST(MoistureUpdateEmpty, AnEmptyClimateUsesNoShare) {
  MoistureHandling m;
  const MoistureResult r = m.UpdateDiagram({});
  EXPECT_EQ(r.Kvot, -9999.0);
  EXPECT_EQ(r.Lmax, 0.0);
  EXPECT_EQ(r.FL, 0.0);
  EXPECT_EQ(r.hoursWorse, 0);
}

TEST(MoistureUpdateEmpty, AShownStateOutsideTheTablesIsClamped) {
  MoistureHandling m;
  m.Hours().add(50, 0, 2);
  m.Hours().add(-50, 100, 3);
  struct Case {
    double t, x;
    int tL, xL;
    Long hours;
  };
  const Case cases[] = {{80.0, -3.0, 50, 0, 2}, {-70.5, 140.0, -50, 100, 3}, {-0.5, 0.5, -1, 0, 0}};
  for (const Case& c : cases) {
    MoistureInputs in;
    in.lookTemp = c.t;
    in.lookMoisture = c.x;
    in.supplyTemp = -200.0;  // below the tables too: the loads start at −50
    const MoistureResult r = m.UpdateDiagram(in);
    EXPECT_EQ(r.tL, c.tL) << c.t;
    EXPECT_EQ(r.xL, c.xL) << c.x;
    EXPECT_EQ(r.hoursAt, c.hours) << c.t;
  }
}

}  // namespace
}  // namespace qn7
