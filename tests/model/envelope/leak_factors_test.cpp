// The leakage factors from two measurements: N0, k and N20 worked out by hand for every branch,
// the divisions by zero that give no result, and the diagram of the window's initial values.
#include "model/envelope/leak_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class LeakFactors : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(7541, " oms/h");
  }
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
};

LeakDataTexts Boxes(const char* to1, const char* ti1, const char* to2, const char* ti2, const char* n1,
                    const char* n2) {
  return {to1, ti1, to2, ti2, n1, n2, "0", "0"};
}

TEST_F(LeakFactors, TwoMeasurementsGiveN0KAndN20) {
  struct Case {
    LeakDataTexts data;
    double N0, k, N20;
    bool realistic;
    const char* n0Text;
    const char* n20Text;
  };
  const Case cases[] = {
      // The initial boxes: d1 = 12, d2 = 32, s1 <= s2, f = sqrt(12/32) = 0.612372;
      // N0 = (0.34 - 0.612372 x 0.38) / 0.387628 = 0.276808; k = 100 (0.38 / 0.276809 - 1) / 5.656854
      // = 6.5900; N20 = 0.276809 (1 + 0.065900 x 4.472136) = 0.358389.
      {DefaultLeakDataTexts(), 0.277, 6.590, 0.358, true, "0,277", "0,358"},
      // No driving force in either: the mean, k 0, which is not realistic.
      {Boxes("20", "20", "5", "5", "0,3", "0,5"), 0.4, 0, 0.4, false, "0,4", "0,4"},
      // Only measurement 2 drives (d2 = 25, s2 = 5): N0 = N1 = 0.2, k = 100 (0.3 / 0.2 - 1) / 5 = 10,
      // N20 = 0.2 x 1.4472136 = 0.289443.
      {Boxes("20", "20", "-5", "20", "0.2", "0.3"), 0.2, 10, 0.289, true, "0,2", "0,289"},
      // Only measurement 1 drives: the mirror image.
      {Boxes("-5", "20", "20", "20", "0.3", "0.2"), 0.2, 10, 0.289, true, "0,2", "0,289"},
      // s1 = 6 > s2 = 2 with N0 0.5 and k 10: N1 = 0.5 x 1.6 = 0.8, N2 = 0.5 x 1.2 = 0.6;
      // f = 1/3, N0 = (0.6 - 0.8/3) / (2/3) = 0.5, k = 100 (0.8 / 0.5 - 1) / 6 = 10,
      // N20 = 0.5 x 1.4472136 = 0.723607.
      {Boxes("-16", "20", "16", "20", "0.8", "0.6"), 0.5, 10, 0.724, true, "0,5", "0,724"},
      // The larger driving force with the smaller air change: N0 = (0.38 - 0.612372 x 0.34) / 0.387628
      // = 0.443192, k = 100 (0.34 / 0.443192 - 1) / 5.656854 = -4.116: a warning;
      // N20 = 0.443192 (1 - 0.04116 x 4.472136) = 0.361612.
      {Boxes("10", "22", "-10", "22", "0.38", "0.34"), 0.443, -4.116, 0.362, false, "0,443", "0,362"},
  };
  for (const Case& c : cases) {
    const LeakFactorsView v = CalcLeakFactors(c.data);
    SCOPED_TRACE(c.data[4] + " " + c.data[5]);
    ASSERT_TRUE(v.solved);
    EXPECT_FLOAT_EQ(v.results.N0, static_cast<Single>(c.N0));
    EXPECT_FLOAT_EQ(v.results.k, static_cast<Single>(c.k));
    EXPECT_FLOAT_EQ(v.results.N20, static_cast<Single>(c.N20));
    EXPECT_EQ(v.realistic, c.realistic);
    EXPECT_EQ(v.n0Text, c.n0Text);
    EXPECT_EQ(v.n20Text, c.n20Text);
  }
}

TEST_F(LeakFactors, TheUnroundedSolutionReproducesBothMeasurements) {
  // n(dT) = N0 (1 + k/100 sqrt dT) passes through both measured points.
  const LeakMeasurements m{10, 22, -10, 22, 0.34, 0.38};
  const auto s = SolveLeakFactors(m);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->N0 * (1 + s->k / 100 * std::sqrt(12.0)), 0.34, 1e-12);
  EXPECT_NEAR(s->N0 * (1 + s->k / 100 * std::sqrt(32.0)), 0.38, 1e-12);
}

TEST_F(LeakFactors, ZeroDivisorsGiveNoResultAndEmptyBoxes) {
  const LeakDataTexts cases[] = {
      // Equal driving forces, 20 K each, in opposite directions: 1 - f = 0.
      Boxes("-10", "10", "30", "10", "0.3", "0.4"),
      // Measurement 1 without driving force and without air change: N2 / N1.
      Boxes("20", "20", "0", "20", "0", "0.4"),
      // Measurement 2 without driving force and without air change.
      Boxes("0", "20", "20", "20", "0.4", ""),
      // s1 = 2, s2 = 4, f = 1/2 and N1 = f N2: N0 = 0, then N2 / N0.
      Boxes("16", "20", "4", "20", "0.2", "0.4"),
  };
  for (const LeakDataTexts& data : cases) {
    SCOPED_TRACE(data[0] + " " + data[2]);
    const LeakFactorsView v = CalcLeakFactors(data);
    EXPECT_FALSE(v.solved);
    EXPECT_FALSE(v.realistic);
    EXPECT_EQ(v.n0Text, "");
    EXPECT_EQ(v.n20Text, "");
    EXPECT_EQ(v.results.N0, 0.0f);
    EXPECT_EQ(v.results.N20, 0.0f);
  }
}

class LeakFactorsDiagram : public LeakFactors {
 protected:
  std::vector<const LineOp*> Lines(Long colour) const {
    std::vector<const LineOp*> out;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* line = std::get_if<LineOp>(&op); line && line->pen.colour == colour) out.push_back(line);
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* text = std::get_if<TextOp>(&op)) out.push_back(text->text);
    return out;
  }
  CanvasPoint From(const LineOp* l) const { return {picture.FromTwipsX(l->from.x), picture.FromTwipsY(l->from.y)}; }
  CanvasPoint To(const LineOp* l) const { return {picture.FromTwipsX(l->to.x), picture.FromTwipsY(l->to.y)}; }
  RecordingCanvas picture{6000, 2400};
};

TEST_F(LeakFactorsDiagram, TheInitialValuesRunFromPointTwoToPointFour) {
  const LeakDataTexts data = DefaultLeakDataTexts();
  const LeakFactorsView v = CalcLeakFactors(data);
  DrawLeakFactors(picture, v.results, ReadLeakMeasurements(data));
  // m(20) = N0 = 0.277 is the least, m(-25) = 0.277 (1 + 0.0659 sqrt 45) = 0.399454 the most:
  // lo 0.2, hi 0.4, t 0.2, c 0.01: the picture spans 0.41 at the top to 0.19 at the bottom.
  EXPECT_NEAR(picture.FromTwipsY(0), 0.41, 1e-6);
  EXPECT_NEAR(picture.FromTwipsY(2400), 0.19, 1e-6);
  EXPECT_NEAR(picture.FromTwipsX(0), -30, 1e-6);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-25°C", "+25°C", "0,2000 oms/h", "0,3000 oms/h", "0,4000 oms/h",
                                               "0,2770 oms/h"}));
  std::vector<double> levels;
  for (const LineOp* l : Lines(0xC0C0C0))
    if (From(l).y == To(l).y && std::abs(From(l).x + 25) < 1e-6 && std::abs(To(l).x - 25) < 1e-6)
      levels.push_back(From(l).y);
  ASSERT_EQ(levels.size(), 4u);  // hi, mid, lo and N0
  EXPECT_NEAR(levels[0], 0.4, 1e-6);
  EXPECT_NEAR(levels[1], 0.3, 1e-6);
  EXPECT_NEAR(levels[2], 0.2, 1e-6);
  EXPECT_NEAR(levels[3], 0.277, 1e-6);

  // Measurement 1 in red at 10 + 20 - 22 = 8, measurement 2 in blue at -10 + 20 - 22 = -12, each a
  // vertical line lo .. hi and a dash of 4 K at its air change.
  struct Mark {
    Long colour;
    double x, n;
  };
  for (const Mark& mark : {Mark{MakeColour(255, 0, 0), 8, 0.34}, Mark{MakeColour(0, 0, 255), -12, 0.38}}) {
    const std::vector<const LineOp*> lines = Lines(mark.colour);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(From(lines[0]).x, mark.x, 1e-6);
    EXPECT_NEAR(To(lines[0]).x, mark.x, 1e-6);
    EXPECT_NEAR(std::min(From(lines[0]).y, To(lines[0]).y), 0.2, 1e-6);
    EXPECT_NEAR(std::max(From(lines[0]).y, To(lines[0]).y), 0.4, 1e-6);
    EXPECT_NEAR(From(lines[1]).x, mark.x - 2, 1e-6);
    EXPECT_NEAR(To(lines[1]).x, mark.x + 2, 1e-6);
    EXPECT_NEAR(From(lines[1]).y, mark.n, 1e-6);
  }

  const PolylineOp* curve = nullptr;
  for (const CanvasOp& op : picture.Ops())
    if (const auto* c = std::get_if<PolylineOp>(&op)) curve = c;
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->pen.colour, kColourBlack);
  // From m(-25) at -24.1, then -24 to 25 in tenths: 1 + 491 points.
  ASSERT_EQ(curve->points.size(), 492u);
  auto at = [&](std::size_t i) {
    return CanvasPoint{picture.FromTwipsX(curve->points[i].x), picture.FromTwipsY(curve->points[i].y)};
  };
  EXPECT_NEAR(at(0).x, -24.1, 1e-6);
  EXPECT_NEAR(at(0).y, 0.399454, 1e-5);
  EXPECT_NEAR(at(441).x, 20, 1e-6);  // no driving force: N0
  EXPECT_NEAR(at(441).y, 0.277, 1e-5);
  // m(25) = 0.277 (1 + 0.0659 sqrt 5) = 0.317818.
  EXPECT_NEAR(at(491).x, 25, 1e-6);
  EXPECT_NEAR(at(491).y, 0.317818, 1e-5);
}

TEST_F(LeakFactorsDiagram, NoLeakageDrawsNothingAfterClearing) {
  const LeakDataTexts data = DefaultLeakDataTexts();
  DrawLeakFactors(picture, CalcLeakFactors(data).results, ReadLeakMeasurements(data));
  ASSERT_FALSE(picture.Ops().empty());
  // N0 = 0: the curve is flat at 0, hi = lo = 0 and c = 0.
  DrawLeakFactors(picture, LeakResults{}, ReadLeakMeasurements(data));
  EXPECT_TRUE(picture.Ops().empty());
}

}  // namespace
}  // namespace qn7
