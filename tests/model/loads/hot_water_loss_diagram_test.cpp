// The hot-water loss diagram: the accumulator captions, the axis, the stacked loss layers and
// their legend, drawn on a recording canvas and read back in the diagram's units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_diagram_frame.h"
#include "model/loads/hot_water_diagram_test_support.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7::test {
namespace {

using namespace hot_water_diagram;

const std::string kUnheated = "Förluster mot ouppvärmd zon";
const std::string kHeated = "Förluster mot uppvärmd zon";

// Outdoor classes -10..10 (-5..5 degC), 100 m2, 20 degC indoors by day and night.
class HotWaterLossDiagram : public HotWaterDiagramTest {
 protected:
  void SetUp() override {
    HotWaterDiagramTest::SetUp();
    Bv().Bv_Totalyta = 100;
    balanceTables().Kv_LowestUsedClass.at(0) = -10;
    balanceTables().Kv_HighestUsedClass.at(0) = 10;
    for (int c = -100; c <= 100; ++c) {
      runTables().Lv_ClassIndoorTemp.at(1, 1, c) = 20;
      runTables().Lv_ClassIndoorTemp.at(1, 2, c) = 20;
    }
    HotWater_Class& w = hotWater();
    w.SommerTemp = 14;
    w.WinterTemp = 0;
  }

  // Draws with a hot-water temperature and the conductances towards the unheated side and the
  // heated zone.
  std::vector<Drawn> Draw(Single water, Single toUnheated, Single toHeated) {
    HotWater_Class& w = hotWater();
    w.HotWatertemp = water;
    w.HeatBalance_o = toUnheated;
    w.HeatBalance_i = toHeated;
    HotWaterDialog dialog = Dialog();
    w.Draw_Lossis(dialog);
    return Decode(losses_);
  }

  static std::vector<Seg> Layer(double (*value)(int)) {
    std::vector<Seg> out;
    for (int i = -9; i <= 10; ++i) out.push_back({(i - 1) / 2.0, value(i - 1), i / 2.0, value(i)});
    return out;
  }

  std::vector<std::string> Legends(const std::vector<Drawn>& d) {
    std::vector<std::string> out;
    for (const Drawn& t : d)
      if (t.kind == Drawn::Text && (t.text == kUnheated || t.text == kHeated)) out.push_back(t.text);
    return out;
  }
  // The legend dot of a colour: its height.
  static double DotHeight(const std::vector<Drawn>& d, Long colour) {
    for (const Drawn& e : d)
      if (e.kind == Drawn::Circle && e.colour == colour) return e.y1;
    return NAN;
  }
};

TEST_F(HotWaterLossDiagram, AxisTopsAndLabelDigits) {
  struct Case {
    double largest;
    double top;
    Integer digits;
  };
  const std::vector<Case> cases = {{0.05, 0.1, -2}, {0.1, 0.1, -2}, {0.15, 0.2, -2}, {0.35, 0.5, -2}, {0.7, 1, -1},
                                   {1.5, 2, -1},    {4, 5, -1},     {7, 10, 1},      {15, 20, 1},     {35, 50, 1},
                                   {50, 50, 1},     {73, 100, 2},   {150, 200, 3},   {250, 500, 3},   {1200, 2000, 4}};
  for (const auto& c : cases) {
    const Axis axis = LossAxis(c.largest);
    EXPECT_TRUE(axis.drawn);
    EXPECT_NEAR(axis.top, c.top, 1e-9) << c.largest;
    EXPECT_NEAR(axis.majorStep, c.top / 10, 1e-9) << c.largest;
    EXPECT_EQ(axis.digits, c.digits) << c.largest;
  }
  EXPECT_FALSE(LossAxis(0).drawn);
}

TEST_F(HotWaterLossDiagram, AccumulatorLossGoesToTheRowOfTheZoneTheTankStandsIn) {
  struct Case {
    Single ua;
    double inHeatedSpace;
    const char* row0;
    const char* row1;
  };
  const std::string text = "Extra förluster från ackumulatorn på 2,5 W/°C";
  const std::vector<Case> cases = {
      {2.5f, 0, text.c_str(), ""}, {2.5f, 1, "", text.c_str()}, {0, 1, "", ""}, {0, 0, "", ""}};
  for (const auto& c : cases) {
    hotWater().UA = c.ua;
    form_.At("UA_OfAcumulatorToHeatedSpace").value = c.inHeatedSpace;
    Draw(55, 0, 0);  // no conductances: the picture is hidden, the captions still written
    EXPECT_EQ(form_.Caption(ControlId("Additional_Loss_from_ack", 0)), c.row0) << c.ua << " " << c.inHeatedSpace;
    EXPECT_EQ(form_.Caption(ControlId("Additional_Loss_from_ack", 1)), c.row1) << c.ua << " " << c.inHeatedSpace;
  }
}

TEST_F(HotWaterLossDiagram, NoLossesHideThePicture) {
  const auto d = Draw(55, 0, 0);
  EXPECT_FALSE(form_.Visible("Lossisgraph"));
  EXPECT_TRUE(d.empty());
  // A hot water colder than every zone gives no loss either.
  form_.SetVisible("Lossisgraph", true);
  Draw(-10, 10, 10);
  EXPECT_FALSE(form_.Visible("Lossisgraph"));
}

TEST_F(HotWaterLossDiagram, NoFloorAreaHidesThePictureInsteadOfFailing) {
  Bv().Bv_Totalyta = 0;
  HotWater_Class& w = hotWater();
  w.HotWatertemp = 55;
  w.HeatBalance_o = 10;
  w.HeatBalance_i = 20;
  HotWaterDialog dialog = Dialog();
  EXPECT_EQ(ErrorNumberOf([&] { w.Draw_Lossis(dialog); }), 0);
  EXPECT_FALSE(form_.Visible("Lossisgraph"));
}

TEST_F(HotWaterLossDiagram, HeatedZoneLossOnlyUnderAHalfWattTop) {
  // 35 K x 1 W/K / 100 m2 = 0.35 W/m2 in every class.
  const auto d = Draw(55, 0, 1);
  EXPECT_TRUE(form_.Visible("Lossisgraph"));
  const double T = 0.5, dy = 0.05;
  EXPECT_NEAR(losses_.ScaleTop(), T + dy, 1e-9);
  EXPECT_NEAR(losses_.ScaleHeight(), -(T + 2 * dy), 1e-9);

  const auto texts = Texts(d);
  std::vector<std::string> labels(texts.begin() + 11, texts.begin() + 22);
  EXPECT_EQ(labels, (std::vector<std::string>{"0,00", "0,05", "0,10", "0,15", "0,20", "0,25", "0,30", "0,35", "0,40",
                                              "0,45", "0,50"}));
  EXPECT_EQ(texts[22], "Förluster[W/m²]");
  EXPECT_EQ(texts[23], "Utetemp[°C]");

  // Grid: minor lines every dy/2 up to the top, labelled lines every dy.
  EXPECT_EQ(Only(d, Drawn::Line, kLightGrey, 1).size(), 21u + 21u);
  EXPECT_EQ(Only(d, Drawn::Line, kGrey, 1).size(), 11u + 11u);
  const auto boxes = Only(d, Drawn::FilledBox, kWhite);
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_NEAR(boxes[1].y1, T - dy / 2, 1e-9);
  EXPECT_NEAR(boxes[1].y2, T + dy / 2, 1e-9);
  EXPECT_NEAR(boxes[2].y1, dy / 2, 1e-9);
  EXPECT_NEAR(boxes[2].y2, 1.5 * dy, 1e-9);

  EXPECT_TRUE(Only(d, Drawn::Line, kRed, 3).empty());
  ExpectLines(Only(d, Drawn::Line, kBlack, 3), Layer([](int) { return 0.35; }), 1e-6);
  EXPECT_EQ(Legends(d), std::vector<std::string>{kHeated});
  EXPECT_NEAR(DotHeight(d, kBlack), 0.9 * T, 1e-6);
}

TEST_F(HotWaterLossDiagram, UnheatedLossOnlyWhenTheZoneIsWarmerThanTheWater) {
  // 15 degC water, 20 degC indoors: the heated-zone loss is negative and counts as none.
  // (15 - c/2) K x 365 W/K / 100 m2 is 73 W/m2 at -5 degC.
  const auto d = Draw(15, 365, 1);
  const double T = 100;
  EXPECT_NEAR(losses_.ScaleTop(), 110, 1e-9);
  const auto texts = Texts(d);
  std::vector<std::string> labels(texts.begin() + 11, texts.begin() + 22);
  EXPECT_EQ(labels, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
  ExpectLines(Only(d, Drawn::Line, kRed, 3), Layer([](int c) { return (15 - c / 2.0) * 3.65; }), 1e-4);
  EXPECT_TRUE(Only(d, Drawn::Line, kBlack, 3).empty());
  EXPECT_EQ(Legends(d), std::vector<std::string>{kUnheated});
  EXPECT_NEAR(DotHeight(d, kRed), 0.9 * T, 1e-5);
}

TEST_F(HotWaterLossDiagram, BothLayersStackWithTheirLegendRisingFromBelow) {
  // Unheated: (55 - c/2) x 10 / 100, at most 6; heated: 35 x 20 / 100 = 7; total 13 under 20.
  const auto d = Draw(55, 10, 20);
  const double T = 20;
  EXPECT_NEAR(losses_.ScaleTop(), 22, 1e-9);
  ExpectLines(Only(d, Drawn::Line, kRed, 3), Layer([](int c) { return (55 - c / 2.0) * 0.1; }), 1e-5);
  ExpectLines(Only(d, Drawn::Line, kBlack, 3), Layer([](int c) { return (55 - c / 2.0) * 0.1 + 7; }), 1e-5);
  EXPECT_EQ(Legends(d), (std::vector<std::string>{kUnheated, kHeated}));
  EXPECT_NEAR(DotHeight(d, kRed), 0.8 * T, 1e-5);
  EXPECT_NEAR(DotHeight(d, kBlack), 0.9 * T, 1e-6);
  const auto texts = Texts(d);
  EXPECT_EQ(texts[12], "2");  // labels of one digit code: whole numbers
}

TEST_F(HotWaterLossDiagram, SecondLayerWithinATwentiethOfAStepIsNotDrawn) {
  // The unheated loss peaks at 6 W/m2, so the top is 10, a step 1 and the margin 0.05.
  struct Case {
    Single toHeated;  // W/K; 35 K over 100 m2
    bool drawn;
  };
  for (const Case c : {Case{0.04f / 0.35f, false}, Case{0.06f / 0.35f, true}}) {
    const auto d = Draw(55, 10, c.toHeated);
    EXPECT_EQ(Only(d, Drawn::Line, kBlack, 3).empty(), !c.drawn) << c.toHeated;
    EXPECT_EQ(Legends(d).size(), c.drawn ? 2u : 1u) << c.toHeated;
  }
}

}  // namespace
}  // namespace qn7::test
