// The constant-air-volume dialog's leakage frame: the rates as flows per m2 of floor, the factor
// and the diagram's axis, grid figures and curve, worked by hand from
// n(T) = (N0 + 0.00001) (1 + f sqrt|20 - T| / 100).
#include "model/hvac/cav_leakage_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long kCavLeakTestGrey = 0xC0C0C0;

class CavLeakageDiagram : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(7541, " oms/h");
  }
  // The y of the long grey lines, top down.
  std::vector<double> Grid() const {
    std::vector<double> ys;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* line = std::get_if<LineOp>(&op);
          line && line->pen.colour == kCavLeakTestGrey && line->from.y == line->to.y && line->to.x > line->from.x + 1000)
        ys.push_back(std::round(picture.FromTwipsY(line->from.y) * 1e6) / 1e6);
    return ys;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* text = std::get_if<TextOp>(&op)) out.push_back(text->text);
    return out;
  }
  std::vector<double> Curve() const {
    std::vector<double> ys;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* curve = std::get_if<PolylineOp>(&op))
        for (const CanvasPoint& p : curve->points) ys.push_back(picture.FromTwipsY(p.y));
    return ys;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  RecordingCanvas picture{3570, 735};
};

TEST_F(CavLeakageDiagram, TheLabelsShowTheRatePerSquareMetreOfFloor) {
  // 0.5 x 1000 m3 / 250 m2 / 3.6 = 0.556; 1.2 x 300 / 100 / 3.6 = 1.000; 0 gives 0.
  EXPECT_EQ(CavLeakageFlowText(0.5, 1000, 250), "(= 0,56 l/s,m²)");
  EXPECT_EQ(CavLeakageFlowText(1.2, 300, 100), "(= 1,00 l/s,m²)");
  EXPECT_EQ(CavLeakageFlowText(0, 300, 100), "(= 0,00 l/s,m²)");
  // Without a floor area there is no flow per m2 to show.
  EXPECT_EQ(CavLeakageFlowText(0.5, 1000, 0), "-");
}

TEST_F(CavLeakageDiagram, TheFactorComesFromTheTwoRates) {
  // (1.0 / 0.5 - 1) / sqrt(20) x 100 = 22.3607; N0 at 0.0001 or less: 225000 N20.
  EXPECT_NEAR(CavLeakageFactor(0.5, 1.0), 22.3607, 1e-4);
  EXPECT_NEAR(CavLeakageFactor(1.0, 0.5), -11.1803, 1e-4);
  EXPECT_DOUBLE_EQ(CavLeakageFactor(0.0001, 0.002), 450.0);
  EXPECT_DOUBLE_EQ(CavLeakageFactor(0, 0), 0.0);
}

TEST_F(CavLeakageDiagram, HalfAndOneAirChangeDrawFromAHalfToTwo) {
  DrawCavLeakage(picture, 0.5, 1.0);
  // f = 22.3607: n(-25) = 0.50001 x (1 + 0.223607 x sqrt 45) = 1.250025, n(20) = 0.50001,
  // n(25) = 0.50001 x 1.5 = 0.750015. Axis 2 (up at the leading digit) to 0.5 (down), mid 1.25.
  EXPECT_EQ(Grid(), (std::vector<double>{2.0, 1.25, 0.5}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-25°C", "+25°C", "0,5000 oms/h", "1,250 oms/h", "2 oms/h"}));
  const std::vector<double> curve = Curve();
  ASSERT_EQ(curve.size(), 51u);
  EXPECT_NEAR(curve.front(), 1.250025, 1e-5);
  EXPECT_NEAR(curve[45], 0.50001, 1e-6);  // T = 20
  EXPECT_NEAR(curve.back(), 0.750015, 1e-5);
}

TEST_F(CavLeakageDiagram, EdgeCasesOfTheRates) {
  // No leakage: a flat curve at 0.00001 on an axis 0..0.1.
  DrawCavLeakage(picture, 0, 0);
  EXPECT_EQ(Grid(), (std::vector<double>{0.1, 0.05, 0.0}));
  for (double y : Curve()) EXPECT_NEAR(y, 0.00001, 1e-12);

  // N0 = 0, N20 = 0.001: f = 225; n(-25) = 0.00001 x (1 + 2.25 sqrt 45) = 0.000161, steep towards the
  // cold end, still on the axis 0..0.1.
  DrawCavLeakage(picture, 0, 0.001);
  EXPECT_NEAR(Curve().front(), 0.00001 * (1 + 2.25 * std::sqrt(45.0)), 1e-9);
  EXPECT_GT(Curve().front(), 10 * Curve()[45]);

  // N20 below N0 falls with the difference: 1.00001 at +20, 1.00001 x (1 - 0.111803 sqrt 45) = 0.25 at
  // -25; the axis 1 (an excess below a hundredth stays) down to 0.2.
  DrawCavLeakage(picture, 1.0, 0.5);
  EXPECT_EQ(Grid(), (std::vector<double>{1.0, 0.6, 0.2}));
  EXPECT_NEAR(Curve().front(), 0.250003, 1e-5);
  EXPECT_NEAR(Curve()[45], 1.00001, 1e-6);
}

TEST_F(CavLeakageDiagram, TheCurveIsSymmetricAboutTheIndoorTemperature) {
  DrawCavLeakage(picture, 0.5, 1.0);
  const std::vector<double> curve = Curve();
  // T = 15 and T = 25 lie 5 K from 20 degC.
  EXPECT_NEAR(curve[40], curve[50], 1e-9);
  EXPECT_LT(curve[45], curve[44]);
  EXPECT_LT(curve[45], curve[46]);
}

}  // namespace
}  // namespace qn7
