#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/investment/total_analys_calcyl_class.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/recorded_lines.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using Drawn = test::RecordedLines;
using UserLine = test::RecordedLine;

constexpr Long kGrey = 0xC0C0C0;
constexpr Long kBlue = 0xFF0000;

// One measure of 1000 saving 150 a year over 10 years in a 4000 x 1000 plot, display factors 1.
class ProfitDiagramTest : public test::StateTest {
 protected:
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  MapFormAccess w{"Calcyl"};
  TotalAnalysCalcylClass calc;
  std::shared_ptr<RecordingCanvas> surface = std::make_shared<RecordingCanvas>(9000, 6000);

  void SetUp() override {
    test::StateTest::SetUp();
    calc.SetDrawSurface(surface);
    calc.CFC = 1.0f;
    calc.CFB = 1.0f;
    const std::pair<const char*, const char*> boxes[] = {
        {"OptionVALUE.MsX0", "4000"}, {"OptionVALUE.MsX1", "1000"}, {"OptionVALUE.MsP0", "1000"},
        {"OptionVALUE.MsP1", "200"},  {"Nro", "1"},                  {"DemandRentValue", "7"},
        {"TitleText", "Lönsamhet"}};
    for (const auto& [name, text] : boxes) w.Add(name, "TextBox").text = text;
    for (const char* n : {"OptionVALUE.Fontsize", "OptionVALUE.CFC", "OptionVALUE.CFB", "OptionVALUE.LineColor",
                          "OptionVALUE.OkorrPlym", "OptionVALUE.Advanced", "OptionVALUE.ShowNrInGraph",
                          "OptionVALUE.ShowNameInGraph", "OptionVALUE.ShowPercentInGraph",
                          "OptionVALUE.ShowListInGraph", "OptionVALUE.XPos", "OptionVALUE.YPos",
                          "OptionVALUE.ShowPercentage", "OptionVALUE.XposAtCurve", "OptionVALUE.YposAtCurve"})
      w.Add(n, "Number");
    w.At("OptionVALUE.Fontsize").value = 10;
    w.At("OptionVALUE.LineColor").value = kBlue;
    w.Add("DemandCheck", "CheckBox");
    w.Add("NamesCheck", "CheckBox");
    const std::pair<const char*, const char*> words[] = {
        {"Investering", "Investering"}, {"Money", "kr"},       {"Besparing", "Besparing"}, {"Year", "År"},
        {"LifeTime1", "Livslängd "},    {"DiffLifeTime", "Olika livslängder"}, {"Krav", "Krav"}};
    for (const auto& [name, text] : words) w.Add(name, "Label").caption = text;
    for (int j = 0; j < 3; ++j) w.Add("DRKF", "PictureBox", j);
    const char* names[] = {"Tak", "Fönster", "Golv", "Dörr"};
    for (int i = 0; i < 4; ++i) {
      for (const char* n : {"My_Kost", "MyTBesp", "MyBruk", "MyProc", "MyProcAccA", "MyProcAccN"}) w.Add(n, "Number", i);
      w.Add("MyName", "TextBox", i).text = names[i];
    }
    w.At({"My_Kost", 0}).value = 1000;
    w.At({"MyTBesp", 0}).value = 150;
    w.At({"MyBruk", 0}).value = 10;
  }
  // Where the grey curves end after the last measure, as (x, y) pairs.
  static bool EndsAt(const std::vector<UserLine>& lines, Long colour, double x, double y, double tol = 0.5) {
    for (const UserLine& l : lines) {
      if (l.colour == colour && std::fabs(l.x2 - x) < tol && std::fabs(l.y2 - y) < tol) return true;
    }
    return false;
  }
  void StepRates(std::initializer_list<float> rates) {
    int k = 1;
    for (float r : rates) runTables().Ps_StepValues.at(k++) = r;
  }
};

// Curves of constant rate over one measure run in one step to the right edge at the height that
// pays 4000 back over 10 years, 4000 / PVF(r, 10), or to the top edge where that height passes
// 1000:  1 %: PVF = 9.47130, 422.33;  5 %: 7.72173, 518.02;  50 %: 1.96532, to (1965.32, 1000).
TEST_F(ProfitDiagramTest, ProfitCurvesOfOneMeasure) {
  calc.SetShowTexts(true);
  calc.DrawProfitCurveDiagram(w);
  const Drawn d(*surface);
  int curves = 0;
  for (const UserLine& l : d.lines) curves += l.colour == kGrey && l.x1 == 0.0 && l.y1 == 0.0 && l.x2 > 0 && l.y2 > 0;
  EXPECT_EQ(curves, 14);
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 4000, 422.33));
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 4000, 518.02));
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 1965.32, 1000));
  EXPECT_TRUE(d.HasText("5%"));
  EXPECT_TRUE(d.HasText("Olika livslängder"));
  EXPECT_TRUE(d.HasText("Investering [kr]"));  // the window's words, whatever the language
  EXPECT_TRUE(d.HasText("Besparing [kr/år]"));  // the year word in lower case
  EXPECT_EQ(d.whiteDiscs, 2);

  w.At("OptionVALUE.Fontsize").value = 11;
  calc.DrawProfitCurveDiagram(w);
  curves = 0;
  for (const UserLine& l : Drawn(*surface).lines) curves += l.colour == kGrey && l.x1 == 0.0 && l.y1 == 0.0 && l.x2 > 0 && l.y2 > 0;
  EXPECT_EQ(curves, 8);
}

// Two measures: every curve's first step ends at the first investment and its annuity; the second
// steps on with the second life to the edge. 10 %: 1000 / 6.14457 = 162.745; then 3000 more over
// 20 years, 3000 / 8.51356 = 352.38, so it ends at (4000, 515.12). A life of 0 steps flat.
TEST_F(ProfitDiagramTest, ProfitCurvesBendWithTheLives) {
  w.At("Nro").text = "2";
  w.At({"My_Kost", 1}).value = 500;
  w.At({"MyTBesp", 1}).value = 100;
  w.At({"MyBruk", 1}).value = 20;
  w.At({"MyProc", 1}).value = 12.5;
  w.At("NamesCheck").value = 1;
  w.At("OptionVALUE.ShowNrInGraph").value = 1;
  w.At("OptionVALUE.ShowNameInGraph").value = 1;
  w.At("OptionVALUE.ShowPercentInGraph").value = 1;
  calc.DrawProfitCurveDiagram(w);
  Drawn d(*surface);
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 1000, 162.745));
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 4000, 515.12));
  // Number, name and rate: two blanks before the parenthesis.
  EXPECT_TRUE(d.HasText("1 Fönster  (12,500%)"));

  w.At({"MyBruk", 0}).value = 0;
  calc.DrawProfitCurveDiagram(w);
  d = Drawn(*surface);
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 1000, 0.0, 1e-6));

  // The list instead of the rates in the labels: one blank.
  w.At("OptionVALUE.ShowListInGraph").value = 1;
  w.At("OptionVALUE.ShowPercentage").value = 1;
  calc.DrawProfitCurveDiagram(w);
  d = Drawn(*surface);
  EXPECT_TRUE(d.HasText("1 Fönster "));
  EXPECT_TRUE(d.HasText("1 Fönster (12,500%)"));
}

TEST_F(ProfitDiagramTest, RequiredRateCurveAndEmptyList) {
  ScriptedMessageBoxes boxes;
  w.At("DemandCheck").value = 1;
  calc.SetShowTexts(true);
  calc.DrawProfitCurveDiagram(w);
  Drawn d(*surface);
  // 7 %: PVF(7, 10) = 7.02358, 4000 / 7.02358 = 569.51; dark red and four pixels wide.
  ASSERT_TRUE(EndsAt(d.lines, 0x40, 4000, 569.51));
  for (const UserLine& l : d.lines) {
    if (l.colour == 0x40) {
      EXPECT_EQ(l.widthTwips, 60.0);
    }
  }
  EXPECT_TRUE(d.HasText("s.Krav 7%"));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  w.At("Nro").text = "0";
  calc.DrawProfitCurveDiagram(w);
  d = Drawn(*surface);
  EXPECT_EQ(d.whiteDiscs, 0);
  EXPECT_EQ(d.Count(0x40), 0);
  EXPECT_TRUE(d.HasText("Olika livslängder"));
}

// The annuity variant over one measure at the package rate 5 %: its profit share is
// 150 - 1000 / 7.72173 = 20.495. Curve R steps by (share + 1000 / PVF(R, 10)) and runs on to the
// right edge, four times the measure's investment:
//   10 %: 4 x (20.495 + 162.745) = 732.96;  uncorrected twin: 4 x 162.745 = 650.98;
//   50 %: 4 x (20.495 + 508.82) = 2117.3 > 1000, cut at the top: x = 4000 x 1000 / 2117.3 = 1889.2.
TEST_F(ProfitDiagramTest, AccumulatedAnnuityCurves) {
  StepRates({1, 2, 5, 10, 15, 20, 30, 50, 70});
  w.At({"MyProcAccA", 0}).value = 5;
  calc.SetShowTexts(true);
  calc.DrawProfitAccADiagram(w);
  Drawn d(*surface);
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 4000, 732.96));
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 1889.2, 1000));
  // Mode 0 draws no 0 % curve (it would run flat along the axis, two pixels wide, unlike the
  // one-pixel grid line there); the labels name the table's rates and the demand rate.
  for (const UserLine& l : d.lines)
    EXPECT_FALSE(l.colour == kGrey && l.widthTwips == 30.0 && l.x1 == 0 && l.y1 == 0 && std::fabs(l.y2) < 1e-6);
  for (const char* label : {"1%", "10%", "70%", "7%", "0,0%"}) EXPECT_TRUE(d.HasText(label)) << label;
  EXPECT_TRUE(d.HasText("Livslängd 10 År"));
  EXPECT_EQ(runTables().Ps_StepValues.at(0), 0.0f);
  EXPECT_EQ(runTables().Ps_StepValues.at(10), 7.0f);

  w.At("OptionVALUE.OkorrPlym").value = 1;
  calc.DrawProfitAccADiagram(w);
  d = Drawn(*surface);
  EXPECT_TRUE(EndsAt(d.lines, 0xC0C0FF, 4000, 650.98));

  w.At("OptionVALUE.OkorrPlym").value = 2;
  calc.DrawProfitAccADiagram(w);
  EXPECT_TRUE(EndsAt(Drawn(*surface).lines, kGrey, 4000, 650.98));

  // Ticked, the demand rate is an extra light-green curve 11 and entry 10 keeps its own rate.
  runTables().Ps_StepValues.at(10) = 90;
  w.At("DemandCheck").value = 1;
  w.At("OptionVALUE.OkorrPlym").value = 0;
  calc.DrawProfitAccADiagram(w);
  d = Drawn(*surface);
  EXPECT_TRUE(d.HasText("Krav 7,0%"));
  EXPECT_TRUE(d.HasText("90%"));
  EXPECT_GT(d.Count(0x80FF80), 0);
  EXPECT_EQ(runTables().Ps_StepValues.at(11), 7.0f);
}

// Before the measures analysis has drawn its total diagram the step table is empty: the curves
// take that diagram's rates all the same, not eleven curves of 0 %.
TEST_F(ProfitDiagramTest, AnEmptyStepTableGetsTheAnalysisRates) {
  for (int k = 0; k <= 100; ++k) runTables().Ps_StepValues.at(k) = 0.0f;
  w.At({"MyProcAccA", 0}).value = 5;
  calc.SetShowTexts(true);
  calc.DrawProfitAccADiagram(w);
  const Drawn d(*surface);
  for (const char* label : {"1%", "2%", "5%", "10%", "15%", "20%", "30%", "50%", "70%", "7%"})
    EXPECT_TRUE(d.HasText(label)) << label;
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 4000, 732.96));  // the 10 % curve worked above
}

// The present-value variant steps curve R right by the saving's present value and up by the
// saving; the last step runs on to where it reaches the break-even line of R:
//   10 %: 150 x 6.14457 = 921.69 per 150, so at the right edge 4000 / 6.14457 = 650.98;
//   50 %: 150 x 1.96532 = 294.80 per 150, so at the top 1.96532 x 1000 = 1965.32.
// The package (1000 for 150 a year over 10 years) pays 8.14 % (PVF(8.14, 10) = 6.6676 = 1000 / 150),
// so a required 7 % marks its investment and saving; 9 % marks nothing.
TEST_F(ProfitDiagramTest, AccumulatedPresentValueCurvesAndDemandLines) {
  StepRates({1, 2, 5, 10, 15, 20, 30, 50, 70});
  calc.DrawProfitAccNDiagram(w);
  Drawn d(*surface);
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 4000, 650.98));
  EXPECT_TRUE(EndsAt(d.lines, kGrey, 1965.32, 1000));
  const auto has = [&](double x1, double y1, double x2, double y2) {
    for (const UserLine& l : d.lines) {
      if (l.colour == 0xFF8080 && std::fabs(l.x1 - x1) < 0.5 && std::fabs(l.y1 - y1) < 0.5 &&
          std::fabs(l.x2 - x2) < 0.5 && std::fabs(l.y2 - y2) < 0.5)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(has(1000, 0, 1000, 1000));
  EXPECT_TRUE(has(0, 150, 4000, 150));
  w.At("DemandRentValue").text = "9";
  calc.DrawProfitAccNDiagram(w);
  d = Drawn(*surface);
  EXPECT_TRUE(has(0, 0, 0, 1000));
  EXPECT_TRUE(has(0, 0, 4000, 0));

  // A small plot writes its numbers with two decimals; a list placed outside is brought back.
  w.At("OptionVALUE.MsX1").text = "5";
  w.At("OptionVALUE.MsP1").text = "1";
  w.At("OptionVALUE.ShowListInGraph").value = 1;
  w.At("OptionVALUE.XPos").value = 9000;
  w.At("OptionVALUE.YPos").value = -3;
  calc.SetShowTexts(true);
  calc.DrawProfitAccNDiagram(w);
  d = Drawn(*surface);
  EXPECT_TRUE(d.HasText("   5,00")) << testing::PrintToString(d.texts);
  EXPECT_EQ(w.At("OptionVALUE.XPos").value, 4200.0);
  EXPECT_EQ(w.At("OptionVALUE.YPos").value, 0.0);
  EXPECT_TRUE(d.HasText("0 Tak"));
}

// A package that loses money does not meet a demand of 0 %: 1000 for 89.333 a year over 10 years
// pays -2 % (PVF(-0.02, 10) = (1 - 0.98^-10) / -0.02 = 11.19406 = 1000 / 89.333), so a demand of
// 0 % marks nothing, one of -3 % marks its investment and saving.
TEST_F(ProfitDiagramTest, DemandLinesLeaveOutALosingPackage) {
  StepRates({1, 2, 5, 10, 15, 20, 30, 50, 70});
  w.At({"MyTBesp", 0}).value = 89.333;
  const auto demandLines = [&](double x, double y) {
    Drawn d(*surface);
    bool vertical = false, horizontal = false;
    for (const UserLine& l : d.lines) {
      if (l.colour != 0xFF8080) continue;
      vertical = vertical || (std::fabs(l.x1 - x) < 0.5 && std::fabs(l.x2 - x) < 0.5 && std::fabs(l.y2 - 1000) < 0.5);
      horizontal = horizontal || (std::fabs(l.y1 - y) < 0.5 && std::fabs(l.y2 - y) < 0.5 && std::fabs(l.x2 - 4000) < 0.5);
    }
    return vertical && horizontal;
  };
  w.At("DemandRentValue").text = "0";
  calc.DrawProfitAccNDiagram(w);
  EXPECT_TRUE(demandLines(0, 0));
  w.At("DemandRentValue").text = "-3";
  calc.DrawProfitAccNDiagram(w);
  EXPECT_TRUE(demandLines(1000, 89.333));
}

// Heat 100 and electricity 50 kWh/m² make 150: the nearest power of ten is 100, the first
// multiple above 150 is 200. Savings of 30 and 10 leave 70 and 110.
TEST_F(ProfitDiagramTest, BeforeAndAfterBars) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  w.Add("HeatUse", "TextBox").text = "100";
  w.Add("ElUse", "TextBox").text = "50";
  w.Add("ebespSortIn", "ComboBox", 1).items = {"kWh"};
  w.Add("vbespSortIn", "ComboBox", 1).items = {"kWh"};
  w.At({"ebespSortIn", 1}).listIndex = 0;
  w.At({"vbespSortIn", 1}).listIndex = 0;
  w.Add("SOVBespData", "Number", 0).value = 0;  // thousands
  w.Add("SOEBespData", "Number", 0).value = 0;
  w.Add("My_VBespkWhM2", "Number", 0).value = 30000;
  w.Add("My_EBespkWhM2", "Number", 0).value = 10000;
  calc.DrawBeforeAfterBars(w);
  std::vector<CanvasRect> red, green;
  for (const CanvasOp& op : surface->Ops()) {
    const auto* r = std::get_if<RectOp>(&op);
    if (!r || r->brush.style != fill_style::Solid) continue;
    const CanvasRect u{surface->FromTwipsX(r->rect.left), surface->FromTwipsY(r->rect.bottom),
                       surface->FromTwipsX(r->rect.right), surface->FromTwipsY(r->rect.top)};
    if (r->brush.colour == 0xFF) red.push_back(u);
    if (r->brush.colour == 0xFF00) green.push_back(u);
  }
  ASSERT_EQ(red.size(), 2u);
  ASSERT_EQ(green.size(), 2u);
  EXPECT_NEAR(red[0].bottom, 100, 1e-6);   // the before bar's heat, 0..100 (top in user units)
  EXPECT_NEAR(green[0].bottom, 150, 1e-6);
  EXPECT_NEAR(red[1].bottom, 70, 1e-6);
  EXPECT_NEAR(green[1].top, 70, 1e-6);
  EXPECT_NEAR(green[1].bottom, 110, 1e-6);
  Drawn d(*surface);
  for (const char* t : {"200", "Före", "Efter", "Värme", "El", "kWh/m².år"}) EXPECT_TRUE(d.HasText(t)) << t;

  // 200 is not below 2 x 100: 300. 100 stays 100. 400 lies above 316: 1000.
  const std::pair<const char*, const char*> tops[] = {{"150", "300"}, {"50", "100"}, {"350", "1000"}};
  w.At("Nro").text = "abc";  // no measures: nothing saved
  for (const auto& [heat, top] : tops) {
    w.At("HeatUse").text = heat;
    calc.DrawBeforeAfterBars(w);
    d = Drawn(*surface);
    EXPECT_TRUE(d.HasText(top)) << heat;
    EXPECT_FALSE(d.HasText(std::to_string(std::stoi(top) * 11 / 10))) << heat;
  }
  w.At("HeatUse").text = "0";
  w.At("ElUse").text = "0";
  EXPECT_THROW(calc.DrawBeforeAfterBars(w), RuntimeError);
}

}  // namespace
}  // namespace qn7
