// The investment calculation's diagrams painted as pictures in both languages: each drawing
// becomes a PNG under screenshots/, carries its own colours when painted, and the panel's copy
// puts the painted diagram on the clipboard.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <variant>
#include <vector>
#include <string>
#include <utility>

#include "economy/investment/total_analys_calcyl_class.h"
#include "gui/platform/qt_canvas.h"
#include "platform/canvas.h"
#include "platform/clipboard.h"
#include "platform/form_layout.h"
#include "runtime/locale_signs.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"
#include "gui/shots.h"

namespace qn7 {
namespace {

class InvestmentDiagramPicturesTest : public test::StateTest {
 protected:
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }

  // A calculation window with three measures of two lives, filled as the panel fills it.
 public:
  static void Fill(MapFormLayout& w) { FillWindow(w); }

 protected:
  static void FillWindow(MapFormLayout& w) {
    const std::pair<const char*, const char*> texts[] = {
        {"Nro", "3"},          {"CalcYears", "15"},    {"DemandRentValue", "6"}, {"TitleText", "Tilläggsisolering"},
        {"Value_0", "10"},     {"HeatUse", "120"},     {"ElUse", "45"}};
    for (const auto& [name, text] : texts) w.Add(name, "TextBox").text = text;
    w.Add("Pt_1", "TextBox", 0).text = "0,12";
    w.Add("Pt_1", "TextBox", 1).text = "15";
    w.Add("Colur", "PictureBox", 1).backColor = 0x0000FF;
    w.Add("Ct_1", "Label", 0);
    for (const char* n : {"OptionVALUE.Autoscale", "OptionVALUE.UseLiftimeColor", "OptionVALUE.MsX0",
                          "OptionVALUE.MsP0", "OptionVALUE.MsX1", "OptionVALUE.MsP1", "OptionVALUE.TotalMode",
                          "MeanLifeTime"})
      w.Add(n, "TextBox");
    w.At("OptionVALUE.Autoscale").text = "1";
    for (const char* n : {"OptionVALUE.Fontsize", "OptionVALUE.CFC", "OptionVALUE.CFB", "OptionVALUE.LineColor",
                          "OptionVALUE.ShowPercentage", "OptionVALUE.OkorrPlym", "OptionVALUE.Advanced",
                          "OptionVALUE.ShowNameInGraph", "OptionVALUE.ShowPercentInGraph", "OptionVALUE.IntRent",
                          "OptionVALUE.KalkylRenta", "OptionVALUE.UseKalkylRenta", "DemandCheck", "NamesCheck",
                          "OptionVALUE.ShowListInGraph", "OptionVALUE.ShowNrInGraph", "OptionVALUE.XPos",
                          "OptionVALUE.YPos", "OptionVALUE.XposAtCurve", "OptionVALUE.YposAtCurve"})
      w.Add(n, "Number");
    w.At("OptionVALUE.Fontsize").value = 8;
    w.At("OptionVALUE.CFC").value = 1;  // kkr
    w.At("OptionVALUE.CFB").value = 1;
    w.At("OptionVALUE.LineColor").value = 0xC00000;
    w.At("OptionVALUE.ShowNameInGraph").value = 1;
    w.At("OptionVALUE.KalkylRenta").value = 5;
    w.At("DemandCheck").value = 1;
    w.At("NamesCheck").value = 1;
    const std::pair<const char*, const char*> words[] = {
        {"Investering", "Investering"}, {"Money", "kr"},  {"Besparing", "Besparing"}, {"Year", "År"},
        {"LifeTime1", "Livslängd "},    {"DiffLifeTime", "Olika livslängder"},       {"Krav", "Krav"},
        {"Antal_brukstider", ""}};
    for (const auto& [name, text] : words) w.Add(name, "Label").caption = text;
    const Long groups[] = {0x00A000, 0x0080FF, 0x808000};
    for (int j = 0; j < 3; ++j) {
      w.Add("DRK", "CheckBox", j).value = 1;
      w.Add("DRKF", "PictureBox", j).backColor = groups[j];
    }
    const char* names[] = {"Vindsbjälklag", "Fönster", "Ytterväggar"};
    const double cost[] = {40000, 90000, 160000}, saving[] = {6000, 9000, 11000}, life[] = {30, 20, 30};
    for (int i = 0; i < 3; ++i) {
      w.Add("MyName", "TextBox", i).text = names[i];
      w.Add("TA.MyName", "TextBox", i).text = names[i];
      const std::pair<const char*, double> numbers[] = {
          {"My_Kost", cost[i]},        {"MyKost", cost[i] / 1000}, {"MyTBesp", saving[i]},
          {"MyTBespKvot", saving[i]},  {"My_VBesp", saving[i]},    {"My_EBesp", 0},
          {"MyBruk", life[i]},         {"TA.MyNuKost", cost[i]},   {"MyNuKost", cost[i]},
          {"MyProc", 12.0 - 3 * i},    {"MyProcAccA", 12.0 - 2 * i}, {"MyProcAccN", 12.0 - 2 * i},
          {"My_VBespkWhM2", 9000.0 * (i + 1)}, {"My_EBespkWhM2", 2000}};
      for (const auto& [name, v] : numbers) w.Add(name, "Number", i).value = v;
    }
    for (int i = 0; i < 10; ++i) {
      for (const char* label : {"besp", "LV", "LVX", "Totals", "names"}) w.Add(label, "Label", i);
    }
    w.Add("VPrim", "OptionButton", 0);
    w.Add("VPrim", "OptionButton", 1);
    w.Add("ebespSortIn", "ComboBox", 1).items = {"kWh"};
    w.Add("vbespSortIn", "ComboBox", 1).items = {"kWh"};
    w.At({"ebespSortIn", 1}).listIndex = 0;
    w.At({"vbespSortIn", 1}).listIndex = 0;
    w.Add("SOVBespData", "Number", 0);
    w.Add("SOEBespData", "Number", 0);
  }
};

// The filled window's calculation in the language, with its texts, drawing on a recording canvas
// in kkr on both axes.
std::shared_ptr<RecordingCanvas> Recorded(MapFormLayout& w, TotalAnalysCalcylClass& calc, const char* language) {
  InvestmentDiagramPicturesTest::Fill(w);
  calc.Language = language;
  calc.CFC = 0.001f;
  calc.CFB = 0.001f;
  calc.SetWindow(&w);
  calc.Autos_Click();
  calc.SetShowTexts(true);
  auto surface = std::make_shared<RecordingCanvas>(9000, 6000);
  calc.SetDrawSurface(surface);
  return surface;
}

TEST_F(InvestmentDiagramPicturesTest, EveryDiagramInBothLanguages) {
  const std::pair<const char*, const char*> languages[] = {{"svenska", "Svenska"}, {"english", "English"}};
  using Draw = void (TotalAnalysCalcylClass::*)(FormAccess&);
  const std::pair<const char*, Draw> diagrams[] = {
      {"invest", &TotalAnalysCalcylClass::DrawInvestDiagram},
      {"present_value", &TotalAnalysCalcylClass::DrawNuValueDiagram},
      {"calculation_interest", &TotalAnalysCalcylClass::DrawBespKvotDiagram},
      {"profit_annuity", &TotalAnalysCalcylClass::DrawProfitAccADiagram},
      {"profit_present_value", &TotalAnalysCalcylClass::DrawProfitAccNDiagram},
      {"profit_curves", &TotalAnalysCalcylClass::DrawProfitCurveDiagram},
      {"rate_lines", &TotalAnalysCalcylClass::DrawAnnuityLineDiagram},
      {"rate_curves", &TotalAnalysCalcylClass::DrawRateCurveDiagram},
      {"energy_bars", &TotalAnalysCalcylClass::DrawBeforeAfterBars},
  };
  for (const auto& [file, language] : languages) {
    ScopedLocaleSigns signs(std::string(file) == "svenska" ? swedishLocaleSigns() : defaultLocaleSigns());
    ASSERT_EQ(test::LoadSourceTreeLanguage(file), 2);
    MapFormLayout w("Calcyl");
    FillWindow(w);
    TotalAnalysCalcylClass calc;
    calc.Language = language;
    calc.CFC = 0.001f;  // kkr on both axes
    calc.CFB = 0.001f;
    calc.SetWindow(&w);
    calc.Autos_Click();
    calc.SetShowTexts(true);
    calc.SetColourByLifeTime(1);
    auto surface = std::make_shared<RecordingCanvas>(9000, 6000);
    calc.SetDrawSurface(surface);
    for (const auto& [name, draw] : diagrams) {
      SCOPED_TRACE(name);
      (calc.*draw)(w);
      const QImage image = gui::RenderPage(surface->Page());
      ASSERT_EQ(image.width(), 600);
      // The picture shows black lines and, but in the grey rate lines, the drawing's colours.
      bool coloured = false, black = false;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          coloured = coloured || c.red() != c.green() || c.green() != c.blue();
          black = black || c.lightness() < 40;
        }
      }
      EXPECT_TRUE(black);
      EXPECT_EQ(coloured, std::string(name) != "rate_lines");
      const QString path = Shots().filePath(QString("Investment_%1_%2.png").arg(name, file));
      EXPECT_TRUE(SaveShot(image, path));
    }
    // The panel's copy puts the painted diagram on the clipboard.
    calc.SetRasteriser([](const CanvasPage& page) { return gui::ToImageData(gui::RenderPage(page)); });
    ASSERT_TRUE(calc.CopyDiagram());
    const std::optional<ImageData> copied = clipboard().GetImage();
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(copied->width, 600);
    EXPECT_EQ(copied->height, 400);
  }
}

// The break-even fan's rate labels stand where their lines leave the plot, and lines close
// together leave close together: no two labels of rates (nor the demand's "Krav 6%" / "Demand")
// print over each other or run into one another, measured with the drawing's own font at a
// space's distance, in the three diagrams that draw the fan and in both languages.
TEST_F(InvestmentDiagramPicturesTest, TheRateFansLabelsStandApart) {
  using Draw = void (TotalAnalysCalcylClass::*)(FormAccess&);
  const std::pair<const char*, Draw> diagrams[] = {{"invest", &TotalAnalysCalcylClass::DrawInvestDiagram},
                                                   {"present_value", &TotalAnalysCalcylClass::DrawNuValueDiagram},
                                                   {"calculation_interest", &TotalAnalysCalcylClass::DrawBespKvotDiagram}};
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    ScopedLocaleSigns signs(language[0] == 's' ? swedishLocaleSigns() : defaultLocaleSigns());
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2);
    MapFormLayout w("Calcyl");
    TotalAnalysCalcylClass calc;
    const std::shared_ptr<RecordingCanvas> surface = Recorded(w, calc, language[0] == 's' ? "Svenska" : "English");
    for (const auto& [name, draw] : diagrams) {
      SCOPED_TRACE(name);
      (calc.*draw)(w);
      struct Box {
        double left, right, top, bottom;
        std::string text;
      };
      std::vector<Box> rates;
      RecordingCanvas measure(9000, 6000);
      for (const CanvasOp& op : surface->Ops()) {
        const auto* t = std::get_if<TextOp>(&op);
        if (t == nullptr || !std::regex_match(t->text, std::regex(R"((Krav )?\d+(\.\d+)?%)"))) continue;
        measure.SetFont(t->font);
        rates.push_back({t->at.x, t->at.x + measure.TextWidthTwips(t->text + " "), t->at.y,
                         t->at.y + measure.TextHeightTwips(t->text), t->text});
      }
      EXPECT_GE(rates.size(), 5u);
      for (std::size_t i = 0; i < rates.size(); ++i)
        for (std::size_t j = i + 1; j < rates.size(); ++j) {
          const Box &a = rates[i], &b = rates[j];
          const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
          EXPECT_TRUE(apart) << "\"" << a.text << "\" on \"" << b.text << "\"";
        }
    }
  }
}

// The investment axis's figures stand centred under their ticks: the tick lines are the grey
// verticals that reach below the plot's bottom edge (at y 0), and a figure is a text below it
// made of digits; its middle, measured with its own font, lies within a twentieth of a step of
// the nearest tick.
TEST_F(InvestmentDiagramPicturesTest, TheInvestmentAxisFiguresStandUnderTheirTicks) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  MapFormLayout w("Calcyl");
  TotalAnalysCalcylClass calc;
  const std::shared_ptr<RecordingCanvas> surface = Recorded(w, calc, "English");
  calc.DrawInvestDiagram(w);
  std::vector<double> ticks;
  double bottom = 0;
  for (const CanvasOp& op : surface->Ops())
    if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->from.x == l->to.x && l->from.y != l->to.y)
      bottom = std::max(bottom, std::max(l->from.y, l->to.y));
  for (const CanvasOp& op : surface->Ops())
    if (const auto* l = std::get_if<LineOp>(&op);
        l != nullptr && l->from.x == l->to.x && std::max(l->from.y, l->to.y) == bottom)
      ticks.push_back(l->from.x);
  ASSERT_GE(ticks.size(), 3u);
  std::sort(ticks.begin(), ticks.end());
  const double step = ticks[1] - ticks[0];
  RecordingCanvas measure(9000, 6000);
  int figures = 0;
  for (const CanvasOp& op : surface->Ops()) {
    const auto* t = std::get_if<TextOp>(&op);
    if (t == nullptr || t->at.y < bottom || !std::regex_match(t->text, std::regex(R"( *\d[\d ]*)"))) continue;
    measure.SetFont(t->font);
    // The middle of its digits: blanks before them take room but show nothing.
    const std::string digits = t->text.substr(t->text.find_first_not_of(' '));
    const double middle = t->at.x + measure.TextWidthTwips(t->text) - measure.TextWidthTwips(digits) / 2;
    double nearest = ticks[0];
    for (double x : ticks)
      if (std::abs(x - middle) < std::abs(nearest - middle)) nearest = x;
    ++figures;
    EXPECT_LT(std::abs(middle - nearest), step / 20) << t->text;
  }
  EXPECT_GE(figures, 3);
}

}  // namespace
}  // namespace qn7
