// The total diagram and the before-and-after bar charts of a measures analysis, on the recording
// canvas: which operations of which kind and colour they draw, and the words under the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "economy/investment/investment_functions.h"
#include "economy/measures/analysis_results.h"
#include "economy/simple/analysis_charts.h"
#include "model/economy/total_analys_class.h"
#include "platform/canvas.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace col = analysis_chart_colour;

int FilledBoxes(const RecordingCanvas& c, Long colour) {
  return static_cast<int>(std::count_if(c.Ops().begin(), c.Ops().end(), [&](const CanvasOp& op) {
    const RectOp* r = std::get_if<RectOp>(&op);
    return r && r->brush.style == fill_style::Solid && r->brush.colour == colour;
  }));
}

int Lines(const RecordingCanvas& c, Long colour, double widthTwips = -1) {
  return static_cast<int>(std::count_if(c.Ops().begin(), c.Ops().end(), [&](const CanvasOp& op) {
    const LineOp* l = std::get_if<LineOp>(&op);
    return l && l->pen.colour == colour && (widthTwips < 0 || l->pen.widthTwips == widthTwips);
  }));
}

std::vector<std::string> Texts(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const CanvasOp& op : c.Ops()) {
    if (const TextOp* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
  }
  return out;
}

bool HasText(const RecordingCanvas& c, const std::string& text) {
  const std::vector<std::string> t = Texts(c);
  return std::find(t.begin(), t.end(), text) != t.end();
}

int Circles(const RecordingCanvas& c) {
  return static_cast<int>(std::count_if(c.Ops().begin(), c.Ops().end(), [](const CanvasOp& op) {
    const EllipseOp* e = std::get_if<EllipseOp>(&op);
    return e && e->pen.colour == col::DarkRed && e->brush.colour == col::White && e->brush.style == fill_style::Solid;
  }));
}

class AnalysisChartsTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  }
};

TEST_F(AnalysisChartsTest, NiceScaleChoosesOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    float v, maximum, major, minor;
  };
  // P = 10^Int(log10 |v| + 1): 350 → P 1000, 0.5·P above it → 500 / 5; 150 → 0.2·P = 200 / 2;
  // 5000 → P 10000, neither 2000 nor 5000 lies above 5000 → 10000 / 10; −50 → P 100, 20 / 2.
  const Case cases[] = {{350, 500, 100, 10},   {150, 200, 100, 10},    {5000, 10000, 1000, 100},
                        {0, 1, 0.1f, 0.01f},   {0.00005f, 1, 0.1f, 0.01f}, {-50, 20, 10, 1},
                        {999, 1000, 100, 10},  {100, 200, 100, 10}};
  for (const Case& c : cases) {
    Single m = 0, s = 0, t = 0;
    NiceScale(c.v, m, s, t);
    EXPECT_FLOAT_EQ(m, c.maximum) << c.v;
    EXPECT_FLOAT_EQ(s, c.major) << c.v;
    EXPECT_FLOAT_EQ(t, c.minor) << c.v;
  }
}

TEST_F(AnalysisChartsTest, PresentValueFactorOfAYearlyAmount) {
  struct Case {
    float rate, years, factor;
  };
  // (1 − 1.05^−10) / 0.05 = (1 − 0.613913) / 0.05 = 7.7217; (1 − 1.1^−20) / 0.1 = 8.5136;
  // (1 − 1.04^−20) / 0.04 = 13.5903; no interest: the years themselves.
  const Case cases[] = {{5, 10, 7.7217f}, {10, 20, 8.5136f}, {4, 20, 13.5903f}, {0, 12, 12}, {0.00005f, 12, 12}, {5, 0, 0}};
  for (const Case& c : cases) EXPECT_NEAR(NuValueFactor(c.rate, c.years), c.factor, 0.0001) << c.rate;
}

TEST_F(AnalysisChartsTest, StepLabelsListEachImplementedMeasureOnce) {
  TotalAnalysClass a;
  for (int m = 1; m <= 8; ++m) a.Åtgärd(m);
  a.Åtgärd(2).EjKombinationsIndex = 2;  // an exclusion group does not mark the others
  a.Åtgärd(7).EjKombinationsIndex = 3;
  a.Åtgärd(8).EjKombinationsIndex = 3;
  const Integer steps[] = {4, 2, 7, 4};
  for (int t = 1; t <= 4; ++t) a.ValdÅtgärd(t) = steps[t - 1];
  StepLabelState state;
  const char* expected[] = {"Före åtgärder", "Efter åtgärd 4", "Efter åtgärder 2 och 4", "Efter åtgärder 2, 4 och 7",
                            "Efter åtgärder 2, 4 och 7"};
  for (int t = 0; t <= 4; ++t) EXPECT_EQ(StepLabel(a, t, state), expected[t]) << t;
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  state.Reset();
  EXPECT_EQ(StepLabel(a, 1, state), "After measure 4");
  EXPECT_EQ(StepLabel(a, 2, state), "After measures 2 and 4");
}

// Three steps of energy use: kinds 1..3 stacked in green, red and blue over the silver total.
void FillSteps(TotalAnalysClass& a, TotalAnalysClass::CarrierValue value) {
  a.AntalImplementeringar = 2;
  const float v[3][4] = {{350000, 200000, 100000, 50000}, {300000, 180000, 120000, 0}, {250000, 150000, 60000, -5}};
  for (int t = 0; t <= 2; ++t) {
    for (int k = 0; k <= 3; ++k) a.Carrier(value, k, t) = v[t][k];
  }
  a.ValdÅtgärd(1) = 3;
  a.ValdÅtgärd(2) = 1;
  a.Åtgärd(3);
}

TEST_F(AnalysisChartsTest, BeforeAfterBarsStackTheirPartsAndLabelTheSteps) {
  struct Case {
    bool energy;
    const char* title;
  };
  for (const Case& k : {Case{true, "Energiförbrukning [MWh/år]"}, Case{false, "Driftkostnad [kkr/år]"}}) {
    TotalAnalysClass a;
    FillSteps(a, k.energy ? TotalAnalysClass::EnergiResult : TotalAnalysClass::DriftKostnad);
    RecordingCanvas c(9000, 6000);
    CanvasChartSurface s(c);
    if (k.energy) DrawEnergyBeforeAfter(s, a, true, 1);
    else DrawCostBeforeAfter(s, a, true, 1);
    // Each of the three bars and the legend's swatch of each part.
    EXPECT_EQ(FilledBoxes(c, col::Silver), 3) << k.title;
    EXPECT_EQ(FilledBoxes(c, col::Green), 3 + 1) << k.title;
    EXPECT_EQ(FilledBoxes(c, col::Red), 3 + 1) << k.title;
    EXPECT_EQ(FilledBoxes(c, col::Blue), 1 + 1) << k.title;  // kind 3 only where above 0
    EXPECT_TRUE(HasText(c, k.title)) << k.title;
    // 350000 → axis 500000 in steps of 100000, written in thousands: 0 .. 500
    for (const char* n : {"0", "100", "300", "500"}) EXPECT_TRUE(HasText(c, n)) << n;
    const std::vector<std::string> t = Texts(c);
    const std::string all = [&] {
      std::string s;
      for (const std::string& x : t) s += x;
      return s;
    }();
    // Labels too wide for a third of the chart break into lines; together they spell the words.
    EXPECT_NE(all.find("Före"), std::string::npos);
    EXPECT_NE(all.find("Efter"), std::string::npos);
    EXPECT_GE(Lines(c, col::LightGrey), 50) << k.title;  // minor lines every 10000
  }
}

// The bars say which part is which: a legend right of the title names electricity (green, the
// bottom part), heat (red) and cooling (blue, where a step has any), each name just right of its
// swatch, none over the title or past the chart's right edge, in both languages.
TEST_F(AnalysisChartsTest, BeforeAfterBarsNameTheirPartsInALegend) {
  struct Case {
    const char* language;
    const char* names[3];
  };
  for (const Case& k : {Case{"svenska", {"El", "Värme", "Kyla"}}, Case{"english", {"Electricity", "Heat", "Cooling"}}}) {
    SCOPED_TRACE(k.language);
    ASSERT_EQ(test::LoadSourceTreeLanguage(k.language), 2);
    TotalAnalysClass a;
    FillSteps(a, TotalAnalysClass::EnergiResult);
    RecordingCanvas c(9000, 6000);
    CanvasChartSurface s(c);
    DrawEnergyBeforeAfter(s, a, true, 1);
    const TextOp* title = nullptr;
    for (const CanvasOp& op : c.Ops())
      if (const TextOp* t = std::get_if<TextOp>(&op); t != nullptr && t->text == popt().Language().Strings(9948)) title = t;
    ASSERT_NE(title, nullptr);
    RecordingCanvas measure(9000, 6000);
    measure.SetFont(title->font);
    const double titleEnd = title->at.x + measure.TextWidthTwips(title->text);
    const Long colours[3] = {col::Green, col::Red, col::Blue};
    for (int i = 0; i < 3; ++i) {
      const TextOp* name = nullptr;
      for (const CanvasOp& op : c.Ops())
        if (const TextOp* t = std::get_if<TextOp>(&op); t != nullptr && t->text == k.names[i]) name = t;
      ASSERT_NE(name, nullptr) << k.names[i];
      EXPECT_GT(name->at.x, titleEnd) << k.names[i];
      EXPECT_LE(name->at.x + measure.TextWidthTwips(name->text), 9000) << k.names[i];
      // Its swatch: the part's colour ending just before the name, on the name's line.
      bool swatch = false;
      for (const CanvasOp& op : c.Ops())
        if (const RectOp* r = std::get_if<RectOp>(&op); r != nullptr && r->brush.colour == colours[i]) {
          const double right = std::max(r->rect.left, r->rect.right), top = std::min(r->rect.top, r->rect.bottom);
          swatch = swatch || (right < name->at.x && name->at.x - right < 300 && top >= name->at.y - 30 &&
                              top <= name->at.y + measure.TextHeightTwips(name->text));
        }
      EXPECT_TRUE(swatch) << k.names[i];
    }
  }
}

TEST_F(AnalysisChartsTest, NarrowBarsBreakTheirLabelsIntoLinesThatFit) {
  TotalAnalysClass a;
  a.AntalImplementeringar = 5;
  for (int t = 0; t <= 5; ++t) analysis::EnergiResult(a, 0, t) = 1000;
  for (int t = 1; t <= 5; ++t) a.ValdÅtgärd(t) = t;
  RecordingCanvas c(3210, 3000);  // 107 chart units across: 30 twips a unit
  CanvasChartSurface s(c);
  DrawEnergyBeforeAfter(s, a, true, 1);
  // A slot is 100 / 6 units; its label may take 0.8 of it: 13.33 units = 400 twips. A line
  // fits that room, or, after the first, is as long as the line before it.
  const double room = 0.8 * 100.0 / 6 * 30;
  const auto chars = [](const std::string& s) {
    return std::count_if(s.begin(), s.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; });
  };
  std::string joined;
  int pieces = 0;
  double lastX = -1;
  long lastChars = 0;
  for (const CanvasOp& op : c.Ops()) {
    const TextOp* t = std::get_if<TextOp>(&op);
    if (!t || t->at.y < c.ToTwipsY(0)) continue;  // the labels stand below the axis
    const bool first = t->at.x != lastX;
    const bool fits = c.TextWidthTwips(t->text) <= room + 0.01;
    EXPECT_TRUE(fits || (!first && chars(t->text) == lastChars)) << t->text;
    lastX = t->at.x;
    lastChars = chars(t->text);
    joined += t->text;
    ++pieces;
  }
  EXPECT_NE(joined.find("Efter åtgärder 1, 2, 3, 4 och 5"), std::string::npos) << joined;
  EXPECT_GT(pieces, 12);
}

TEST_F(AnalysisChartsTest, BeforeAfterWithoutTextDrawsNoText) {
  TotalAnalysClass a;
  FillSteps(a, TotalAnalysClass::EnergiResult);
  a.AntalImplementeringar = 0;
  RecordingCanvas c(9000, 6000);
  CanvasChartSurface s(c);
  DrawEnergyBeforeAfter(s, a, false, 1);
  EXPECT_TRUE(Texts(c).empty());
  EXPECT_EQ(FilledBoxes(c, col::Silver), 1);  // one bar over the whole width
}

// Three measures of 10000 kr each saving 1000, 2000 and 500 kr a year over 20 years.
void FillPackage(TotalAnalysClass& a, float lowest) {
  using namespace analysis;
  a.AntalImplementeringar = 3;
  a.AntalÅtgärderValda = 3;
  a.LägstaLönsamhetInd = lowest;
  const float save[4] = {0, 1000, 2000, 500};
  float k = 0, s = 0;
  for (int i = 0; i <= 3; ++i) {
    kostnad(a, i) = i == 0 ? 0 : 10000;
    Besparing(a, 0, i) = save[i];
    k += kostnad(a, i);
    s += save[i];
    KostnadTot(a, i) = k;
    BesparingTot(a, 0, i) = s;
    a.Entry(TotalAnalysClass::Brukstid, i) = 20;
    a.Entry(TotalAnalysClass::IntRäntaTot, i) = i == 3 ? -1.0f : 8.0f;
    if (i > 0) {
      a.ValdÅtgärd(i) = i;
      a.Åtgärd(i).Namn = "Åtgärd " + std::to_string(i);
    }
  }
}

TEST_F(AnalysisChartsTest, TotalDiagramDrawsRequirementLinesCurveAndPoints) {
  struct Case {
    float lowest;
    int ownLines;
  };
  for (const Case& k : {Case{7.5f, 3}, Case{0, 0}}) {
    TotalAnalysClass a;
    FillPackage(a, k.lowest);
    RecordingCanvas c(9000, 6000);
    CanvasChartSurface s(c);
    DrawTotalDiagram(s, a, true, 1);
    // The own requirement: 4 wide (60 twips) in dark red, one segment per measure, labelled.
    EXPECT_EQ(Lines(c, col::DarkRed, 60), k.ownLines) << k.lowest;
    EXPECT_EQ(HasText(c, "Krav 7,5%") || HasText(c, "Krav 7.5%"), k.lowest > 0) << k.lowest;
    // At 1 % over 20 years f = (1 − 1.01^−20) / 0.01 = 18.05: the first two measures allow
    // 3000 × 18.05 = 54150 kr, past the axis end of 50000, so both 1 % lines stop at the edge
    // before the last measure and carry no label; at 2 % (f = 16.35) 49050 kr stays inside.
    EXPECT_FALSE(HasText(c, "1,0%") || HasText(c, "1.0%")) << k.lowest;
    EXPECT_FALSE(HasText(c, "1%")) << k.lowest;
    // A whole rate without decimals wherever it is written, a line's, the requirement's or a step's.
    EXPECT_TRUE(HasText(c, "2%")) << k.lowest;
    EXPECT_FALSE(HasText(c, "2,0%") || HasText(c, "2.0%")) << k.lowest;
    EXPECT_TRUE(HasText(c, "50 000")) << k.lowest;
    EXPECT_EQ(Lines(c, col::DarkRed, 30), 3) << k.lowest;  // the curve's three segments
    EXPECT_EQ(Circles(c), 4) << k.lowest;                  // origin and three points
    // The package: measures at positions 0..2 have a rate ≥ 0 → 20000 kr, 3000 kr a year.
    EXPECT_EQ(Lines(c, col::LightBlue), 2);
    EXPECT_TRUE(HasText(c, "Investering [kr]"));
    EXPECT_TRUE(HasText(c, "Besparing [kr/år]"));
    EXPECT_TRUE(HasText(c, "2 Åtgärd 2  (8%)"));  // a whole rate as the lines write it
    EXPECT_TRUE(HasText(c, "30 000")) << "axis numbers grouped by three";
    // Each measure's label stands beside its own segment (10000 kr wide, from 10000 × (i − 1)),
    // whole inside the chart: the third one's too, at the curve's end.
    for (int i = 1; i <= 3; ++i) {
      const std::string prefix = std::to_string(i) + " Åtgärd " + std::to_string(i);
      const TextOp* label = nullptr;
      for (const CanvasOp& op : c.Ops())
        if (const TextOp* t = std::get_if<TextOp>(&op); t != nullptr && t->text.rfind(prefix, 0) == 0) label = t;
      ASSERT_NE(label, nullptr) << prefix;
      EXPECT_GT(label->at.x, c.ToTwipsX(10000.0 * (i - 1))) << prefix;
      EXPECT_LT(label->at.x, c.ToTwipsX(10000.0 * i)) << prefix;
      EXPECT_LE(label->at.x + c.TextWidthTwips(label->text), 9000) << prefix;
    }
  }
}

// A step that costs nothing stores the marker 99999 as its rate: the diagram says so in words,
// "ingen investering", where it printed "(99999%)", and a step that never repays says that.
TEST_F(AnalysisChartsTest, TotalDiagramNamesAFreeStepsRateInWords) {
  TotalAnalysClass a;
  FillPackage(a, 0);
  a.Entry(TotalAnalysClass::IntRäntaTot, 1) = 99999.0f;
  a.Entry(TotalAnalysClass::IntRäntaTot, 2) = -100.0f;
  RecordingCanvas c(9000, 6000);
  CanvasChartSurface s(c);
  DrawTotalDiagram(s, a, true, 1);
  EXPECT_TRUE(HasText(c, "1 Åtgärd 1  (ingen investering)"));
  EXPECT_TRUE(HasText(c, "2 Åtgärd 2  (Betalar sig aldrig)"));
  for (const std::string& t : Texts(c)) EXPECT_EQ(t.find("99999"), std::string::npos) << t;
}

// The investment axis's figures stand centred under their ticks: 0, 10 000 .. 50 000 kr on the
// package's axis (its three measures of 10000 kr), each figure's middle at its tick's x within a
// twentieth of the 10000-kr step, the figure measured in its own font.
TEST_F(AnalysisChartsTest, TotalDiagramCentresTheInvestmentFiguresUnderTheirTicks) {
  TotalAnalysClass a;
  FillPackage(a, 0);
  RecordingCanvas c(9000, 6000);
  CanvasChartSurface s(c);
  DrawTotalDiagram(s, a, true, 1);
  const double step = c.ToTwipsX(10000.0) - c.ToTwipsX(0.0);
  int figures = 0;
  for (int k = 0; k <= 5; ++k) {
    const std::string figure = k == 0 ? "0" : std::to_string(10 * k) + " 000";
    const double tick = c.ToTwipsX(10000.0 * k);
    for (const CanvasOp& op : c.Ops()) {
      const TextOp* t = std::get_if<TextOp>(&op);
      if (t == nullptr || t->text != figure || t->at.y < c.ToTwipsY(0.0)) continue;
      RecordingCanvas measure(9000, 6000);
      measure.SetFont(t->font);
      ++figures;
      EXPECT_LT(std::abs(t->at.x + measure.TextWidthTwips(figure) / 2 - tick), step / 20) << figure;
    }
  }
  EXPECT_EQ(figures, 6);
}

TEST_F(AnalysisChartsTest, TotalDiagramPlotsAtMost255Measures) {
  TotalAnalysClass a;
  a.AntalImplementeringar = 300;
  a.AntalÅtgärderValda = 300;
  for (int i = 1; i <= 300; ++i) {
    a.ValdÅtgärd(i) = 1;
    analysis::kostnad(a, i) = 10;
    analysis::Besparing(a, 0, i) = 1;
    analysis::KostnadTot(a, i) = 10.0f * i;
    analysis::BesparingTot(a, 0, i) = 1.0f * i;
  }
  EXPECT_EQ(TotalDiagramPoints(a), 300);
  RecordingCanvas c(9000, 6000);
  CanvasChartSurface s(c);
  DrawTotalDiagram(s, a, false, 1);
  EXPECT_EQ(Lines(c, col::DarkRed, 30), 255);
  EXPECT_EQ(Circles(c), 256);
}

TEST_F(AnalysisChartsTest, ZoomDividesTheFrame) {
  TotalAnalysClass a;
  FillPackage(a, 0);
  RecordingCanvas one(9000, 6000), two(9000, 6000);
  CanvasChartSurface onOne(one), onTwo(two);
  DrawTotalDiagram(onOne, a, false, 1);
  DrawTotalDiagram(onTwo, a, false, 2);
  // x from (0 / 10 − 0.2 · 50000) to 1.1 · 50000: 65000 kr across, halved by a zoom of 2.
  EXPECT_NEAR(one.ScaleWidth(), 65000, 1);
  EXPECT_NEAR(two.ScaleWidth(), 32500, 1);
  EXPECT_NEAR(two.ScaleLeft(), -5000, 0.5);
  EXPECT_NEAR(two.ScaleHeight() * 2, one.ScaleHeight(), 0.01);
  DrawEnergyBeforeAfter(onTwo, a, false, 2);
  EXPECT_NEAR(two.ScaleWidth(), 53.5, 0.001);  // (102 + 5) / 2
}

TEST_F(AnalysisChartsTest, TotalDiagramWithoutMeasuresDrawsTheFrameOnly) {
  TotalAnalysClass a;
  RecordingCanvas c(9000, 6000);
  CanvasChartSurface s(c);
  DrawTotalDiagram(s, a, false, 1);
  EXPECT_EQ(Lines(c, col::DarkRed), 0);
  EXPECT_EQ(Circles(c), 0);
  EXPECT_EQ(Lines(c, col::LightBlue), 2);
  EXPECT_EQ(Lines(c, col::Black, 15), 4);  // the frame
  EXPECT_TRUE(Texts(c).empty());
}

TEST_F(AnalysisChartsTest, TotalDiagramLeavesPointsOutWhenThePackageSavesNothing) {
  TotalAnalysClass a;
  FillPackage(a, 0);
  for (int i = 1; i <= 3; ++i) {
    analysis::Besparing(a, 0, i) = -100;
    analysis::BesparingTot(a, 0, i) = -100.0f * i;
  }
  RecordingCanvas c(9000, 6000);
  CanvasChartSurface s(c);
  DrawTotalDiagram(s, a, false, 1);
  EXPECT_EQ(Circles(c), 1);  // the origin only
}

}  // namespace
}  // namespace qn7
