#include "model/hvac/draw_line_of_max_power_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/hvac/calculate_max_pff_class.h"
#include "model/input/bv_input.h"
#include "platform/canvas.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

const Long kLineGrey = MakeColour(223, 223, 223);
const Long kBlue = MakeColour(0, 0, 255);

class FluidPowerDiagram : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    Bv().Bv_Totalyta = 1000.0f;
  }

  // A table of points at these outdoor temperatures (the new point's values otherwise).
  void Points(std::initializer_list<float> temps, Integer mode) {
    table_.ModeNr = mode;
    table_.NrOfPoint(static_cast<Integer>(temps.size()));
    Integer i = 0;
    for (float t : temps) table_.Point(i++)->OutDoorTemp = t;
  }

  // x (user units) of the grey vertical grid lines, left to right.
  std::vector<double> VerticalGrid() const {
    std::vector<double> xs;
    for (const CanvasOp& op : canvas_.Ops()) {
      const auto* line = std::get_if<LineOp>(&op);
      if (line && line->pen.colour == kLineGrey && line->from.x == line->to.x) xs.push_back(canvas_.FromTwipsX(line->from.x));
    }
    return xs;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const CanvasOp& op : canvas_.Ops()) {
      if (const auto* text = std::get_if<TextOp>(&op)) texts.push_back(text->text);
    }
    return texts;
  }

  bool HasText(const std::string& s) const {
    const std::vector<std::string> t = Texts();
    return std::find(t.begin(), t.end(), s) != t.end();
  }

  CalculateMaxPFF_Class table_;
  DrawLIneOfMaxPower_Class diagram_;
  RecordingCanvas canvas_{6000, 4000};
};

TEST_F(FluidPowerDiagram, GridSpansTheBreakPointsInStepsOfFive) {
  Points({-20, 10}, 2);
  diagram_.DrawFig(canvas_, table_, 1);
  EXPECT_EQ(diagram_.GridStartTemp, -20);
  EXPECT_EQ(diagram_.GridEndTemp, 10);
  const std::vector<double> xs = VerticalGrid();
  ASSERT_EQ(xs.size(), 7u);  // every 5 degC from −20 to 10, AmpX = 1000 / 30
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], i * 5 * 1000.0 / 30, 0.01);
  for (const char* label : {"-20", "-10", "0", "10"}) EXPECT_TRUE(HasText(label)) << label;
  EXPECT_FALSE(HasText("-15"));
  for (const char* legend : {"Resultat", "Temperatur", "Flöde"}) EXPECT_TRUE(HasText(legend)) << legend;
}

TEST_F(FluidPowerDiagram, GridEdgeCases) {
  struct Case {
    float low, high;
    Integer mode;
    int start, end;
  };
  for (const Case& c : {Case{-10, 10, 1, -15, 15}, Case{0, 0, 2, -5, 5}, Case{-70, 70, 2, -50, 50},
                        Case{-12.5f, 3, 2, -15, 5}}) {
    Points({c.low, c.high}, c.mode);
    diagram_.DrawFig(canvas_, table_, 0);
    EXPECT_EQ(diagram_.GridStartTemp, c.start);
    EXPECT_EQ(diagram_.GridEndTemp, c.end);
  }
  // All at 0 degC: widened to −5..5, AmpX 100.
  Points({0, 0}, 2);
  diagram_.DrawFig(canvas_, table_, 0);
  const std::vector<double> xs = VerticalGrid();
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_NEAR(xs[1], 500, 0.01);
}

// Winter and summer points: the power curve (offset −5) goes on flat for 5 degC beyond each.
TEST_F(FluidPowerDiagram, TwoPointModeContinuesTheCurvesFlat) {
  Points({-10, 10}, 1);
  table_.Point(0)->Result = 15.99f;
  table_.Point(1)->Result = 15.99f;
  diagram_.DrawFig(canvas_, table_, 0);
  const double ampX = 1000.0 / 30;
  bool left = false;
  bool right = false;
  for (const CanvasOp& op : canvas_.Ops()) {
    const auto* line = std::get_if<LineOp>(&op);
    if (!line || line->pen.colour != kBlue) continue;
    const double x1 = canvas_.FromTwipsX(line->from.x), x2 = canvas_.FromTwipsX(line->to.x);
    const double y = canvas_.FromTwipsY(line->from.y);
    if (std::fabs(x1 - 0) < 0.01 && std::fabs(x2 - 5 * ampX) < 0.01 && std::fabs(y - 995) < 0.01) left = true;
    if (std::fabs(x1 - 25 * ampX) < 0.01 && std::fabs(x2 - 30 * ampX) < 0.01 && std::fabs(y - 995) < 0.01) right = true;
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
}

TEST_F(FluidPowerDiagram, ScaleLabels) {
  diagram_.ExplUnit.at(1) = "KW";
  struct Case {
    float largest;
    const char* top;
    const char* middle;
  };
  for (const Case& c : {Case{1500, "1500KW", "750KW"}, Case{12.3f, "12KW", "6.2KW"}, Case{5, "5.0KW", "2.5KW"},
                        Case{0.5f, "0.50KW", "0.25KW"}, Case{0.05f, "0.050KW", "0.025KW"},
                        Case{0, "0.000KW", "0.000KW"}, Case{2500, "2500KW", "1250KW"}}) {
    diagram_.ExplMax.at(1) = c.largest;
    EXPECT_EQ(diagram_.PrintText(canvas_, table_, 1, 1), c.top);
    EXPECT_EQ(diagram_.PrintText(canvas_, table_, 1, 2), c.middle);
  }
}

TEST_F(FluidPowerDiagram, ACurveOfZerosIsScaledToOne) {
  Points({-20, 10}, 2);
  for (Integer i = 0; i < 2; ++i) table_.Point(i)->Flow = 0;
  diagram_.DrawFig(canvas_, table_, 1);
  EXPECT_FLOAT_EQ(diagram_.ExplMax.at(1), 0.0f);
  EXPECT_TRUE(HasText("0.000KW"));
  EXPECT_TRUE(HasText("0.000l/s.m²"));
  EXPECT_TRUE(HasText("22°C"));  // the high temperature's top
  EXPECT_TRUE(HasText("11°C"));
}

TEST_F(FluidPowerDiagram, WithoutTextsNothingIsPrinted) {
  Points({-20, 10}, 2);
  diagram_.DrawFig(canvas_, table_, 0);
  EXPECT_TRUE(Texts().empty());
  // The label positions move on all the same.
  EXPECT_GT(diagram_.TopTextX, 10.0f);
  // Three curves of two points: two markers each (filled, then outlined).
  const auto circles = std::count_if(canvas_.Ops().begin(), canvas_.Ops().end(),
                                     [](const CanvasOp& op) { return std::holds_alternative<EllipseOp>(op); });
  EXPECT_EQ(circles, 12);
}

// Drawing recalculates every point (the curve shows the values as they stood).
TEST_F(FluidPowerDiagram, DrawingRecalculatesThePoints) {
  Points({-20, 10}, 2);
  diagram_.DrawFig(canvas_, table_, 1);
  EXPECT_FLOAT_EQ(diagram_.ExplMax.at(1), 0.0f);
  EXPECT_NEAR(table_.Point(0)->Result, 15.986, 0.001);
  diagram_.DrawFig(canvas_, table_, 1);
  EXPECT_NEAR(diagram_.ExplMax.at(1), 15.986, 0.001);
  EXPECT_TRUE(HasText("16KW"));
}

// A typed power (manual medium) is what the diagram shows, and drawing leaves it as typed.
TEST_F(FluidPowerDiagram, DrawingKeepsTheManualPower) {
  Points({-20, 10}, 2);
  table_.Media = 2;
  table_.Point(0)->Result = 12.5f;
  table_.Point(1)->Result = 4.0f;
  diagram_.DrawFig(canvas_, table_, 1);
  diagram_.DrawFig(canvas_, table_, 1);
  EXPECT_FLOAT_EQ(table_.Point(0)->Result, 12.5f);
  EXPECT_FLOAT_EQ(table_.Point(1)->Result, 4.0f);
  EXPECT_FLOAT_EQ(diagram_.ExplMax.at(1), 12.5f);
  EXPECT_TRUE(HasText("13KW"));
}

// Only the chosen curves are drawn, a point marked Selected gets a marker of radius 20, and the
// units are the given texts; the full diagram drawn after marks nothing larger.
TEST_F(FluidPowerDiagram, TheChosenCurvesAndTheMarkedPoint) {
  Points({-20, 10}, 2);
  table_.Point(1)->Selected = true;
  diagram_.DrawChosen(canvas_, table_, {false, false, true}, "kW", "m3/s");
  EXPECT_TRUE(HasText("Flöde"));
  EXPECT_FALSE(HasText("Resultat"));
  EXPECT_TRUE(HasText("0.35m3/s"));  // the flow's top
  const auto radii = [this] {
    std::vector<double> r;
    for (const CanvasOp& op : canvas_.Ops())
      if (const auto* e = std::get_if<EllipseOp>(&op))
        r.push_back(canvas_.FromTwipsX(e->centre.x + e->radiusX) - canvas_.FromTwipsX(e->centre.x));
    return r;
  };
  std::vector<double> chosen = radii();
  ASSERT_EQ(chosen.size(), 4u);  // one curve of two points, filled and outlined
  EXPECT_NEAR(chosen[0], 10, 0.01);
  EXPECT_NEAR(chosen[2], 20, 0.01);
  diagram_.DrawFig(canvas_, table_, 1);
  for (double r : radii()) EXPECT_NEAR(r, 10, 0.01);
}

TEST_F(FluidPowerDiagram, AnEmptyTableGetsOnlyTheFrame) {
  table_.NrOfPoint(0);
  EXPECT_NO_THROW(diagram_.DrawFig(canvas_, table_, 1));
  EXPECT_TRUE(Texts().empty());
  EXPECT_FALSE(canvas_.Ops().empty());
}

}  // namespace
}  // namespace qn7
