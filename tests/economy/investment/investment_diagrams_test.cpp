#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "economy/investment/total_analys_calcyl_class.h"
#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "runtime/locale_signs.h"
#include "support/recorded_lines.h"

namespace qn7 {
namespace {

constexpr Long kLightGrey = 0xC0C0C0;
constexpr Long kLineColour = 0xFF0000;  // the window's curve colour, blue

using Drawn = test::RecordedLines;
using UserLine = test::RecordedLine;

class InvestDiagramTest : public testing::Test {
 protected:
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  MapFormLayout w{"Calcyl"};
  TotalAnalysCalcylClass calc;
  std::shared_ptr<RecordingCanvas> surface = std::make_shared<RecordingCanvas>(9000, 6000);

  void SetUp() override {
    calc.SetDrawSurface(surface);
    calc.Language = "Svenska";
    calc.CFC = 1.0f;
    calc.CFB = 1.0f;
    const std::pair<const char*, const char*> options[] = {
        {"OptionVALUE.MsX0", "4000"}, {"OptionVALUE.MsX1", "1000"}, {"OptionVALUE.MsP0", "1000"},
        {"OptionVALUE.MsP1", "200"},  {"OptionVALUE.Fontsize", "10"}, {"OptionVALUE.CFC", "0"},
        {"OptionVALUE.CFB", "0"},     {"OptionVALUE.ShowPercentage", "0"}, {"CalcYears", "10"},
        {"DemandRentValue", "7"},     {"Nro", "2"},                   {"TitleText", "Tak och fönster"}};
    for (const auto& [name, text] : options) w.Add(name, "TextBox").text = text;
    w.Add("OptionVALUE.LineColor", "Number").value = kLineColour;
    w.Add("DemandCheck", "CheckBox");
    w.Add("NamesCheck", "CheckBox");
    for (int j = 0; j < 3; ++j) {
      w.Add("DRK", "CheckBox", j);
      w.Add("DRKF", "PictureBox", j).backColor = MakeColour(0, 128 + 40 * j, 0);
    }
    const double costs[] = {1500, 2500}, savings[] = {300, 200};
    const char* names[] = {"Tak", "Fönster"};
    for (int i = 0; i < 2; ++i) {
      w.Add("My_Kost", "Number", i).value = costs[i];
      w.Add("MyTBesp", "Number", i).value = savings[i];
      w.Add("My_VBesp", "Number", i).value = savings[i];
      w.Add("My_EBesp", "Number", i).value = 0;
      w.Add("MyBruk", "Number", i).value = 10;
      w.Add("TA.MyName", "TextBox", i).text = names[i];
    }
  }
};

// Break-even lines end where they leave the 4000 x 1000 plot: an investment I pays back at
// I / PVF(r, 10). At the right edge I = 4000:
//   0 %: 4000 / 10 = 400;  10 %: PVF = 6.14457, 4000 / 6.14457 = 650.98;
//   50 %: PVF = (1 - 1.5^-10) / 0.5 = 1.96532, 4000 / 1.96532 = 2035 > 1000, so it leaves through
//   the top at I = 1.96532 x 1000 = 1965.32.
TEST_F(InvestDiagramTest, BreakEvenLinesEndWhereTheyLeaveThePlot) {
  calc.DrawInvestDiagram(w);
  const Drawn d(*surface);
  const std::vector<UserLine> grey = d.FromOrigin(kLightGrey);
  // Font size 10: rates 1..6, 8, 10, 15, 20, 25, 30, 40, 50 and the 0 % line.
  ASSERT_EQ(grey.size(), 15u);
  const auto endsAt = [&](double x, double y) {
    for (const UserLine& l : grey) {
      if (std::fabs(l.x2 - x) < 0.5 && std::fabs(l.y2 - y) < 0.5) return true;
    }
    return false;
  };
  EXPECT_TRUE(endsAt(4000, 400));
  EXPECT_TRUE(endsAt(4000, 650.98));
  EXPECT_TRUE(endsAt(1965.32, 1000));
  EXPECT_TRUE(d.FromOrigin(0xAF).empty());
  // Texts are off: no numbers, titles or legend.
  EXPECT_TRUE(d.texts.empty());
}

TEST_F(InvestDiagramTest, RateLinesThinnedByFontSize) {
  const std::pair<const char*, std::size_t> sizes[] = {{"10", 15}, {"12", 9}, {"25", 9}, {"26", 51}};
  for (const auto& [size, lines] : sizes) {
    w.At("OptionVALUE.Fontsize").text = size;
    calc.DrawInvestDiagram(w);
    EXPECT_EQ(Drawn(*surface).FromOrigin(kLightGrey).size(), lines) << "font size " << size;
  }
}

// The required rate's line at 7 %: PVF = (1 - 1.07^-10) / 0.07 = 7.02358, 4000 / 7.02358 = 569.51.
// At 0 % the factor is its limit, the period, and the line is the 0 % line.
TEST_F(InvestDiagramTest, RequiredRateLine) {
  w.At("DemandCheck").value = 1;
  calc.SetShowTexts(true);
  const std::pair<const char*, double> cases[] = {{"7", 569.51}, {"0", 400.0}};
  for (const auto& [rate, end] : cases) {
    w.At("DemandRentValue").text = rate;
    calc.DrawInvestDiagram(w);
    const Drawn d(*surface);
    const std::vector<UserLine> demand = d.FromOrigin(0xAF);
    ASSERT_EQ(demand.size(), 1u) << rate;
    EXPECT_NEAR(demand[0].x2, 4000.0, 0.5);
    EXPECT_NEAR(demand[0].y2, end, 0.5) << rate;
    EXPECT_EQ(demand[0].widthTwips, 4 * 15.0);
    EXPECT_TRUE(d.HasText(std::string("Krav ") + rate + "%"));
  }
}

TEST_F(InvestDiagramTest, SegmentsMarkersAndTexts) {
  calc.SetShowTexts(true);
  w.At("NamesCheck").value = 1;
  w.At("OptionVALUE.ShowPercentage").text = "1";
  calc.DrawInvestDiagram(w);
  Drawn d(*surface);
  // One segment per measure, from the origin to (1500, 300), then on to (4000, 500).
  std::vector<UserLine> segments;
  for (const UserLine& l : d.lines) {
    if (l.colour == kLineColour) segments.push_back(l);
  }
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_NEAR(segments[0].x2, 1500, 0.5);
  EXPECT_NEAR(segments[0].y2, 300, 0.5);
  EXPECT_NEAR(segments[1].x1, 1500, 0.5);
  EXPECT_NEAR(segments[1].x2, 4000, 0.5);
  EXPECT_NEAR(segments[1].y2, 500, 0.5);
  EXPECT_EQ(d.whiteDiscs, 3);
  EXPECT_EQ(d.outlines, (std::vector<Long>{kLineColour, kLineColour, kLineColour}));
  EXPECT_TRUE(d.HasText("Antal år = 10,0"));
  EXPECT_TRUE(d.HasText("Investering [kr]"));
  EXPECT_TRUE(d.HasText("Besparing [kr/år]"));
  EXPECT_TRUE(d.HasText("Tak och fönster"));
  EXPECT_TRUE(d.HasText("0%"));
  EXPECT_TRUE(d.HasText("50%"));
  // The figure under its tick without the blanks of the digit groups it lacks: they would move
  // it left of the tick.
  EXPECT_TRUE(d.HasText("4 000"));
  EXPECT_FALSE(d.HasText("  4 000"));
  // 1500 for 300 a year over 10 years, not renewed: 1500 / 300 = 5 = PVF(r, 10) at r = 15.10 %
  // (1.151^-10 = 0.24480, 0.75520 / 0.151 = 5.0013).
  bool named = false;
  for (const std::string& t : d.texts) {
    if (t.rfind("Tak (", 0) == 0) {
      named = true;
      const double rate = std::stod(t.substr(5, 6).replace(2, 1, "."));
      EXPECT_NEAR(rate, 15.10, 0.02) << t;
    }
  }
  EXPECT_TRUE(named);

  // Another language prints no titles and no legend; numbers and line labels stay.
  calc.Language = "Deutsch";
  calc.DrawInvestDiagram(w);
  d = Drawn(*surface);
  EXPECT_FALSE(d.HasText("Investering [kr]"));
  EXPECT_FALSE(d.HasText("Antal år = 10,0"));
  EXPECT_TRUE(d.HasText("50%"));

  // A free first step that saves is repaid at every rate: nothing is invested, said in words,
  // never the analysis's marker 99999 as a rate.
  calc.Language = "Svenska";
  popt().Language().SetStrings(8960, "ingen investering");
  w.At({"My_Kost", 0}).value = 0;
  calc.DrawInvestDiagram(w);
  d = Drawn(*surface);
  EXPECT_TRUE(d.HasText("Tak (ingen investering)"));
  EXPECT_FALSE(d.HasText("Tak (99999,000%)"));
  w.At({"My_Kost", 0}).value = 1500;

  // No savings at all: no segments and no end markers, the origin marker stays.
  w.At({"MyTBesp", 0}).value = 0;
  w.At({"MyTBesp", 1}).value = 0;
  calc.DrawInvestDiagram(w);
  d = Drawn(*surface);
  EXPECT_EQ(d.Count(kLineColour), 0);
  EXPECT_EQ(d.whiteDiscs, 1);
}

// Two life-time groups of 10 and 20 years (found by the panel's refresh): their 0 % lines save
// 4000 / 10 = 400 and 4000 / 20 = 200 at the right edge, in the groups' colours, and each segment
// takes its measure's group colour.
TEST_F(InvestDiagramTest, LifeTimeLinesAndColours) {
  w.At({"MyBruk", 1}).value = 20;
  w.Add("OptionVALUE.Autoscale", "TextBox").text = "1";
  for (const char* box : {"OptionVALUE.UseLiftimeColor", "OptionVALUE.TotalMode", "MeanLifeTime"})
    w.Add(box, "TextBox");
  w.Add("Antal_brukstider", "Label");
  for (int i = 0; i < 10; ++i) {
    for (const char* label : {"besp", "LV", "LVX", "Totals", "names"}) w.Add(label, "Label", i);
  }
  w.Add("VPrim", "OptionButton", 0);
  w.Add("VPrim", "OptionButton", 1);
  calc.SetWindow(&w);
  calc.Autos_Click();
  ASSERT_EQ(calc.LifeTimeCountNow(), 2);
  // The refresh set the axes from the sums; the diagram keeps the test's.
  w.At("OptionVALUE.MsX0").text = "4000";
  w.At("OptionVALUE.MsX1").text = "1000";
  w.At("OptionVALUE.MsP0").text = "1000";
  w.At("OptionVALUE.MsP1").text = "200";
  w.At({"DRK", 0}).value = 1;
  w.At({"DRK", 1}).value = 1;
  w.At({"DRK", 2}).value = 1;  // no third group: no third line
  calc.SetColourByLifeTime(1);
  calc.SetShowTexts(true);
  calc.DrawInvestDiagram(w);
  const Drawn d(*surface);
  const Long first = w.At({"DRKF", 0}).backColor, second = w.At({"DRKF", 1}).backColor;
  const std::vector<UserLine> a = d.FromOrigin(first), b = d.FromOrigin(second);
  // Group 1: its 0 % line and the first segment, (0, 0) to (1500, 300).
  ASSERT_EQ(a.size(), 2u);
  EXPECT_NEAR(a[0].x2, 4000, 0.5);
  EXPECT_NEAR(a[0].y2, 400, 0.5);
  EXPECT_NEAR(a[1].x2, 1500, 0.5);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NEAR(b[0].y2, 200, 0.5);
  EXPECT_EQ(d.FromOrigin(w.At({"DRKF", 2}).backColor).size(), 0u);
  // The second segment is the second group's.
  int secondSegments = 0;
  for (const UserLine& l : d.lines) secondSegments += l.colour == second && std::fabs(l.x1 - 1500) < 0.5;
  EXPECT_EQ(secondSegments, 1);
  // A line ending on the right edge has its label split over two places.
  EXPECT_TRUE(d.HasText("0% vid "));
  EXPECT_TRUE(d.HasText("10 år"));
  EXPECT_TRUE(d.HasText("20 år"));
  // In English a number of years above one takes the plural.
  calc.Language = "English";
  surface->Cls();
  calc.DrawInvestDiagram(w);
  const Drawn english(*surface);
  EXPECT_TRUE(english.HasText("0% at "));
  EXPECT_TRUE(english.HasText("10 years"));
  EXPECT_TRUE(english.HasText("20 years"));
  EXPECT_FALSE(english.HasText("10 year"));
}

// A step of 0, a negative one, or one too small to move the position in single precision would
// never end the grid's loops: such a step draws no grid, and the diagram goes on.
TEST_F(InvestDiagramTest, AStepOfZeroDrawsNoGrid) {
  for (const char* step : {"0", "-5", "0,00000001"}) {
    SCOPED_TRACE(step);
    w.At("OptionVALUE.MsP0").text = step;
    w.At("OptionVALUE.MsP1").text = step;
    calc.DrawInvestDiagram(w);
    const Drawn d(*surface);
    // The grid's vertical lines would run from y 0 (or -0.01 YMax) to the top at x > 0.
    for (const UserLine& l : d.lines) {
      if (l.colour != kLightGrey) continue;
      EXPECT_FALSE(std::fabs(l.x1 - l.x2) < 1e-6 && l.x1 > 1e-6) << l.x1;
      EXPECT_FALSE(std::fabs(l.y1 - l.y2) < 1e-6 && l.y1 > 1e-6) << l.y1;
    }
    // The break-even lines are still there.
    EXPECT_EQ(d.FromOrigin(kLightGrey).size(), 15u);
  }
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

class RateDiagramTest : public testing::Test {
 protected:
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  MapFormAccess w{"Calcyl"};
  TotalAnalysCalcylClass calc;
  std::shared_ptr<RecordingCanvas> surface = std::make_shared<RecordingCanvas>(9000, 6000);

  void SetUp() override {
    calc.SetDrawSurface(surface);
    calc.Language = "Svenska";
    calc.SetShowTexts(true);
    w.Add("Value_0", "TextBox").text = "10";
    w.Add("Pt_1", "TextBox", 0).text = "0,1";
    w.Add("Pt_1", "TextBox", 1).text = "20";
    w.Add("Colur", "PictureBox", 1).backColor = 0x0000FF;
    w.Add("Ct_1", "Label", 0);
  }
  // Where each rate's label stands, by its text.
  CanvasPoint LabelOf(const Drawn& d, const std::string& text) const {
    for (std::size_t k = 0; k < d.texts.size(); ++k) {
      if (d.texts[k] == text) return d.textAt[k];
    }
    ADD_FAILURE() << "no label " << text;
    return {};
  }
};

// Annuity factors A = i / (1 - (1 + i)^-n); a line runs from the origin to (1 / A, 1):
//   n = 10: 2 %: 0.02 / (1 - 1.02^-10) = 0.02 / 0.179652 = 0.111327, 1 / A = 8.9826;
//           25 %: 0.25 / (1 - 1.25^-10) = 0.25 / 0.892626 = 0.280073, 1 / A = 3.5705;
//   n = 30: 2 %: 0.02 / (1 - 1.02^-30) = 0.02 / 0.447929 = 0.044650: 1 / A = 22.4 > 10, so the
//           line leaves at x = 10, height 0.4465.
TEST_F(RateDiagramTest, RateLinesEndAndLabelsStack) {
  calc.DrawAnnuityLineDiagram(w);
  Drawn d(*surface);
  const std::vector<UserLine> black = d.FromOrigin(kColourBlack), grey = d.FromOrigin(0x808080);
  // Nine lines alternating black (2, 6, 10, 15, 25 %) and grey (4, 8, 12, 20 %).
  ASSERT_EQ(black.size(), 5u);
  ASSERT_EQ(grey.size(), 4u);
  EXPECT_NEAR(black[0].x2, 8.9826, 0.001);
  EXPECT_NEAR(black[0].y2, 1.0, 1e-9);
  EXPECT_NEAR(black[4].x2, 3.5705, 0.001);
  // n = 10: every label at 1.03 (plus the 0.02 it is printed above its height).
  for (const char* r : {"r = 2%", "r = 4%", "r = 12%", "r = 25%"}) EXPECT_NEAR(LabelOf(d, r).y, 1.05, 1e-9) << r;
  EXPECT_TRUE(d.HasText("Antal år 10"));

  // n = 5: ends 4.71, 4.45, 4.21, 3.99, 3.79, 3.61, 3.35, 2.99, 2.69: a label closer than 0.4 to
  // the last one left at base height climbs to 1.06 on a light-grey leader line.
  w.At("Value_0").text = "5";
  calc.DrawAnnuityLineDiagram(w);
  d = Drawn(*surface);
  for (const char* r : {"r = 4%", "r = 8%", "r = 12%", "r = 20%"}) EXPECT_NEAR(LabelOf(d, r).y, 1.08, 1e-9) << r;
  for (const char* r : {"r = 2%", "r = 6%", "r = 10%", "r = 15%", "r = 25%"})
    EXPECT_NEAR(LabelOf(d, r).y, 1.05, 1e-9) << r;
  EXPECT_EQ(d.FromOrigin(0xC0C0C0).size(), 4u);

  w.At("Value_0").text = "30";
  calc.DrawAnnuityLineDiagram(w);
  d = Drawn(*surface);
  const UserLine first = d.FromOrigin(kColourBlack)[0];
  EXPECT_NEAR(first.x2, 10.0, 1e-9);
  EXPECT_NEAR(first.y2, 0.4465, 0.0001);
  EXPECT_NEAR(LabelOf(d, "r = 2%").x, 10.3, 1e-9);
}

// The user's curve P = 0.1: no rate before 10 years (1 / 0.1), so it starts at (10, 0); at 20
// years the rate whose recovery factor is 0.1 is 7.75 % (1.0775^-20 = 0.22473, 0.0775 / 0.77527 =
// 0.09996). The reading lines stand at N0 = 20 and at that rate.
TEST_F(RateDiagramTest, RateCurvesAndTheUsersReading) {
  calc.DrawRateCurveDiagram(w);
  const Drawn d(*surface);
  std::vector<UserLine> user;
  for (const UserLine& l : d.lines) {
    if (l.colour == 0x0000FF) user.push_back(l);
  }
  ASSERT_EQ(user.size(), 52u);  // 50 segments and two reading lines
  EXPECT_NEAR(user[0].x1, 10.0, 0.01);
  EXPECT_EQ(user[0].y1, 0.0);
  EXPECT_NEAR(user[19].x2, 20.0, 1e-9);
  EXPECT_NEAR(user[19].y2, 7.75, 0.02);
  EXPECT_NEAR(user[19].x1, 19.0, 1e-9);
  EXPECT_NEAR(user[50].x1, 20.0, 1e-9);  // the vertical at N0
  EXPECT_NEAR(user[51].y1, 7.75, 0.02);  // the horizontal at the rate
  EXPECT_EQ(w.At({"Ct_1", 0}).caption, "Ränta = 7,8");
  EXPECT_TRUE(d.HasText("P = 0,25"));
  EXPECT_TRUE(d.HasText("Annuetetsfaktor"));
  // Thin curves for 0.05..0.25 by 0.01 and thick ones by 0.05: 21 + 5 curves of 50 segments.
  int black = 0;
  for (const UserLine& l : d.lines) black += l.colour == kColourBlack && l.widthTwips <= 30.0;
  EXPECT_EQ(black, 26 * 50 + 4);  // and the plot box

  // The caption follows the language, not the text switch.
  calc.SetShowTexts(false);
  w.At({"Pt_1", 1}).text = "10";
  calc.DrawRateCurveDiagram(w);
  EXPECT_EQ(w.At({"Ct_1", 0}).caption, "Ränta = 0,0");
  EXPECT_TRUE(Drawn(*surface).texts.empty());
  calc.Language = "Deutsch";
  w.At({"Pt_1", 1}).text = "20";
  calc.DrawRateCurveDiagram(w);
  EXPECT_EQ(w.At({"Ct_1", 0}).caption, "Ränta = 0,0");
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

class ChainDiagramTest : public InvestDiagramTest {
 protected:
  void SetUp() override {
    InvestDiagramTest::SetUp();
    const double present[] = {1800, 3100}, quoted[] = {250, 150};
    for (int i = 0; i < 2; ++i) {
      w.Add("TA.MyNuKost", "Number", i).value = present[i];
      w.Add("MyNuKost", "Number", i).value = present[i];
      w.Add("MyTBespKvot", "Number", i).value = quoted[i];
      w.Add("MyName", "TextBox", i).text = w.At({"TA.MyName", i}).text;
    }
    for (const char* box : {"OptionVALUE.IntRent", "OptionVALUE.KalkylRenta", "OptionVALUE.UseKalkylRenta"})
      w.Add(box, "Number");
    w.At("OptionVALUE.KalkylRenta").value = 6;
  }
  std::vector<UserLine> Segments() const {
    std::vector<UserLine> out;
    for (const UserLine& l : Drawn(*surface).lines) {
      if (l.colour == kLineColour) out.push_back(l);
    }
    return out;
  }
};

// The present-value chain steps by the investments' present values: (1800, 300), then
// (4900, 500), beyond the right edge as drawn.
TEST_F(ChainDiagramTest, PresentValueChainStepsByPresentValues) {
  calc.SetShowTexts(true);
  calc.DrawNuValueDiagram(w);
  const std::vector<UserLine> s = Segments();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NEAR(s[0].x2, 1800, 0.5);
  EXPECT_NEAR(s[1].x2, 4900, 0.5);
  EXPECT_NEAR(s[1].y2, 500, 0.5);
  const Drawn d(*surface);
  EXPECT_TRUE(d.HasText("Nuvärde av investering för kalkyltid [kr]"));
  EXPECT_TRUE(d.HasText("Antal år = 10,0"));
  EXPECT_EQ(d.FromOrigin(kLightGrey).size(), 15u);
  // English names the required rate's line; another language leaves it without a label.
  w.At("DemandCheck").value = 1;
  calc.Language = "English";
  calc.DrawNuValueDiagram(w);
  EXPECT_TRUE(Drawn(*surface).HasText("Demand 7%"));
  calc.Language = "Deutsch";
  calc.DrawNuValueDiagram(w);
  EXPECT_FALSE(Drawn(*surface).HasText("Krav 7%"));
  EXPECT_FALSE(Drawn(*surface).HasText("Demand 7%"));
}

// Lives 10, 25 and 15: the period becomes 25 years and the 0 % line saves 4000 / 25 = 160 at the
// right edge; the chain steps by the investments and the quoted savings.
TEST_F(ChainDiagramTest, CalculationInterestOverTheLongestLife) {
  w.At("Nro").text = "3";
  w.Add("My_Kost", "Number", 2).value = 0;
  w.Add("MyTBesp", "Number", 2).value = 0;
  w.Add("MyTBespKvot", "Number", 2).value = 0;
  w.Add("TA.MyNuKost", "Number", 2).value = 0;
  w.Add("MyName", "TextBox", 2).text = "Golv";
  w.Add("MyBruk", "Number", 2).value = 15;
  w.At({"MyBruk", 1}).value = 25;
  calc.SetShowTexts(true);
  calc.DrawBespKvotDiagram(w);
  EXPECT_EQ(w.At("CalcYears").text, "25");
  const Drawn d(*surface);
  bool zeroLine = false;
  for (const UserLine& l : d.FromOrigin(kLightGrey)) zeroLine = zeroLine || (std::fabs(l.x2 - 4000) < 0.5 && std::fabs(l.y2 - 160) < 0.5);
  EXPECT_TRUE(zeroLine);
  const std::vector<UserLine> s = Segments();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_NEAR(s[0].x2, 1500, 0.5);
  EXPECT_NEAR(s[0].y2, 250, 0.5);
  EXPECT_NEAR(s[1].y2, 400, 0.5);
  EXPECT_TRUE(d.HasText("Kalkylränta = 6%"));
  EXPECT_TRUE(d.HasText("Antal år = 25,0"));
  w.At("OptionVALUE.IntRent").value = 1;
  calc.DrawBespKvotDiagram(w);
  EXPECT_TRUE(Drawn(*surface).HasText("Kalkylränta = Åtgärdens lönsamhetsränta"));
}

// The calculation-interest diagram counts its grid in whole numbers: a maximum of 10.5 is 10 (half
// to even), a minor step of 1.5 is 2, a tick step of 3 stays 3.
TEST_F(ChainDiagramTest, WholeNumberGrid) {
  w.At("OptionVALUE.MsX0").text = "10,5";
  w.At("OptionVALUE.MsP0").text = "3";
  calc.CFC = 0.001f;
  calc.DrawBespKvotDiagram(w);
  std::vector<double> minor, ticks;
  for (const UserLine& l : Drawn(*surface).lines) {
    if (l.colour != kLightGrey || std::fabs(l.x1 - l.x2) > 1e-9 || std::fabs(l.y2 - 1000.0) > 1e-6) continue;
    const double x = std::round(l.x1 * 1000.0) / 1000.0;  // back from twips
    if (l.widthTwips == 15.0 && l.y1 == 0.0) minor.push_back(x);
    if (l.widthTwips == 30.0 && l.y1 < 0.0) ticks.push_back(x);
  }
  EXPECT_EQ(minor, (std::vector<double>{0, 2, 4, 6, 8, 10}));
  EXPECT_EQ(ticks, (std::vector<double>{0, 3, 6, 9}));
}

TEST_F(ChainDiagramTest, NoMeasuresNoChainAndNoMarkers) {
  w.At("Nro").text = "0";
  calc.DrawNuValueDiagram(w);
  const Drawn d(*surface);
  EXPECT_EQ(d.whiteDiscs, 0);
  EXPECT_TRUE(d.outlines.empty());
  EXPECT_EQ(d.FromOrigin(kLightGrey).size(), 15u);
  // Nothing to save: no segments, but the origin marker and the names.
  w.At("Nro").text = "2";
  w.At({"MyTBesp", 0}).value = 0;
  w.At({"MyTBesp", 1}).value = 0;
  w.At("NamesCheck").value = 1;
  calc.DrawBespKvotDiagram(w);
  const Drawn e(*surface);
  EXPECT_EQ(e.whiteDiscs, 1);
  EXPECT_TRUE(Segments().empty());
  EXPECT_TRUE(e.HasText("Tak"));
}

}  // namespace
}  // namespace qn7
