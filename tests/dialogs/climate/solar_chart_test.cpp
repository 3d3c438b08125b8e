// The solar chart's 1-2-5 axis, its horizontal range from the climate's classes, each class's own
// value, the paper titles, and the printed pages on the recording printer.
#include "dialogs/climate/solar_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/started_program.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SolarChart : public test::StateTest {
 protected:
  void TearDown() override {
    resultOutputLinks().PreparePrinter = nullptr;
    resultOutputLinks().PrintBlankett = nullptr;
    resultOutputLinks().PrintPictureBox = nullptr;
    test::StateTest::TearDown();
  }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

std::vector<std::string> Texts(const std::vector<CanvasOp>& ops) {
  std::vector<std::string> out;
  for (const CanvasOp& op : ops)
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
  return out;
}

TEST_F(SolarChart, AxisMaximumAndStep) {
  struct Case {
    Single largest;
    double maximum, step;
  };
  const Case cases[] = {{37, 50, 10}, {15, 20, 10}, {7, 10, 1}, {0.1f, 0.2, 0.1}, {100, 100, 10}, {0.03f, 0.05, 0.01}};
  for (const Case& c : cases) {
    const SolarChartAxis a = SolarChartAxisFor(c.largest);
    EXPECT_DOUBLE_EQ(a.maximum, c.maximum) << c.largest;
    EXPECT_NEAR(a.step, c.step, 1e-12) << c.largest;
  }
}

TEST_F(SolarChart, RangeFromTheClimateAndEachClassesOwnValue) {
  RunTables& run = runTables();
  run.Kv_LowestClass.at(0) = -37;
  run.Kv_HighestClass.at(0) = 53;
  // Direct radiation on the south: 30 at class 20 (10 C), 5 at class 21, 37 at class 0.
  run.Kv_SolarClass(7, 20) = 30;
  run.Kv_SolarClass(7, 21) = 5;
  run.Kv_SolarClass(7, 0) = 37;
  RecordingCanvas graf(7695, 4455);
  DrawSolarChart(graf, 2, 1, 0, false);
  // x from -40 - 7 to 60 + 4, y from 1.1 x 50 down to -0.1 x 50.
  EXPECT_DOUBLE_EQ(graf.ScaleLeft(), -47);
  EXPECT_DOUBLE_EQ(graf.ScaleWidth(), 111);
  EXPECT_DOUBLE_EQ(graf.ScaleTop(), 55);
  const auto texts = Texts(graf.Ops());
  for (const char* label : {"-20", "-15", "30", "0", "10", "50", "Direkt solinstrålning", "Solinstrålning [W/m²]"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "-25"), texts.end());
  // The red segment into class 21 falls to its 5: a warm class is not held at the value below it.
  bool found = false;
  for (const CanvasOp& op : graf.Ops()) {
    const auto* l = std::get_if<LineOp>(&op);
    if (l == nullptr || l->pen.colour != MakeColour(255, 0, 0)) continue;
    if (std::abs(graf.FromTwipsX(l->to.x) - 21) < 1e-6) {
      found = true;
      EXPECT_NEAR(graf.FromTwipsY(l->to.y), 5, 1e-3);
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(SolarChart, EmptyTableAndPaperTitle) {
  RunTables& run = runTables();
  run.Kv_LowestClass.at(0) = -10;
  run.Kv_HighestClass.at(0) = 10;
  RecordingCanvas graf(10000, 5000);
  DrawSolarChart(graf, 0, 5, 0, false);
  // M0 = 0.1 in single precision, just above one tenth: the axis goes to 0.2.
  EXPECT_NEAR(graf.ScaleTop(), 0.22, 1e-9);
  auto texts = Texts(graf.Ops());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Solinstrålning [W]"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Solinstrålning dagtid"), texts.end());
  graf.Cls();
  DrawSolarChart(graf, 3, 0, 0, true);
  texts = Texts(graf.Ops());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Solinstrålning [W/m²]  Horisontellt fasad"), texts.end());
  // A 10000 twips chart is lettered in 13 pt; over a span of 20 degrees the title and the legend
  // share their line only in a smaller font, the title ending before the legend begins, and the
  // axis's caption ends inside the chart's box.
  const TextOp *title = nullptr, *legend = nullptr, *axis = nullptr, *zero = nullptr;
  for (const CanvasOp& op : graf.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) {
      if (t->text == "Solinstrålning [W/m²]  Horisontellt fasad") title = t;
      if (t->text == "Diffus solinstrålning") legend = t;
      if (t->text == "Utetemperatur [°C]") axis = t;
      if (t->text == "0") zero = t;
    }
  ASSERT_TRUE(title && legend && axis && zero);
  EXPECT_EQ(zero->font.size, 13);
  EXPECT_LT(title->font.size, 13);
  RecordingCanvas measure(10000, 5000);
  measure.SetFont(title->font);
  EXPECT_LT(title->at.x + measure.TextWidthTwips(title->text), legend->at.x);
  EXPECT_LE(legend->at.x + measure.TextWidthTwips(legend->text), 10000);
  measure.SetFont(axis->font);
  EXPECT_LE(axis->at.x + measure.TextWidthTwips(axis->text), 10000);
  // No classes yet (no run): the axis still spans one 5 degree step.
  run.Kv_LowestClass.at(0) = 0;
  run.Kv_HighestClass.at(0) = 0;
  graf.Cls();
  DrawSolarChart(graf, 2, 1, 0, false);
  EXPECT_DOUBLE_EQ(graf.ScaleWidth(), 21);  // from 0 - 7 to 10 + 4
  // Per m2 of a building without floor area: the values count as 0, nothing fails.
  Bv().Bv_Totalyta = 0;
  run.Kv_SolarClass(0, 0) = 500;
  graf.Cls();
  EXPECT_NO_THROW(DrawSolarChart(graf, 0, 0, 1, false));
}

// The drawn texts follow the language; the paper title joins the quantity, the unit and the
// facade's direction: kind 3 (diffuse) on the south (direction 1) per m².
TEST_F(SolarChart, TheEnglishProgramLettersTheChartInEnglish) {
  popt().Language().LanguageName = "English";
  runTables().Kv_LowestClass.at(0) = -10;
  runTables().Kv_HighestClass.at(0) = 10;
  RecordingCanvas graf(10000, 5000);
  DrawSolarChart(graf, 0, 5, 0, false);
  auto texts = Texts(graf.Ops());
  for (const char* text : {"Solar radiation [W]", "Solar radiation by day", "Solar radiation by night",
                           "Outdoor temperature [°C]"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  graf.Cls();
  DrawSolarChart(graf, 3, 1, 0, true);
  texts = Texts(graf.Ops());
  for (const char* text : {"Solar radiation [W/m²]  South facade", "Diffuse solar radiation"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  for (const std::string& text : texts) {
    for (const char* swedish : {"instrålning", "Utetemperatur", "fasad", "tid"})
      EXPECT_EQ(text.find(swedish), std::string::npos) << text;
  }
}

TEST_F(SolarChart, PagesOnTheRecordingPrinter) {
  runTables().Kv_LowestClass.at(0) = -20;
  runTables().Kv_HighestClass.at(0) = 20;
  std::vector<std::string> log;
  // Without the picture printer the charts go straight onto the printer; the installed one is
  // checked below.
  resultOutputLinks().PrintPictureBox = nullptr;
  resultOutputLinks().PreparePrinter = [&log](Integer, Long, Integer, Long) { log.push_back("prepare"); };
  resultOutputLinks().PrintBlankett = [&log](const std::string& title, Integer kind, const std::string& sub, Integer) {
    log.push_back(title + "/" + CStr(kind) + "/" + sub);
  };
  auto recording = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = recording.get();
  SetCurrentPrinter(std::move(recording));
  EXPECT_FALSE(PrintSolarPages({false, false, false, false, false, false}));
  EXPECT_TRUE(log.empty());
  ASSERT_TRUE(PrintSolarPages({true, true, false, false, false, false}));
  EXPECT_EQ(log, (std::vector<std::string>{"prepare", "Solinstrålning/1/", "Solinstrålning/1/"}));
  ASSERT_EQ(printer->Documents().size(), 1u);
  const auto& pages = printer->Documents().back().pages;
  ASSERT_EQ(pages.size(), 2u);
  const auto pictures = [](const CanvasPage& page) {
    std::vector<CanvasPoint> at;
    for (const CanvasOp& op : page.ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) at.push_back(p->at);
    return at;
  };
  const auto overview = pictures(pages[0]);
  ASSERT_EQ(overview.size(), 10u);
  // Horizontal direct at 2.5 cm / 4.5 cm, horizontal diffuse at 11 cm, south direct 4.5 cm lower.
  const double cm = 1440 / 2.54;
  EXPECT_NEAR(overview[0].x, 2.5 * cm, 1);
  EXPECT_NEAR(overview[1].x, 11 * cm, 1);
  EXPECT_NEAR(overview[2].y - overview[0].y, 4.5 * cm, 1);
  const auto direction = pictures(pages[1]);
  ASSERT_EQ(direction.size(), 2u);
  EXPECT_NEAR(direction[1].y - direction[0].y, 10 * cm, 1);
  // With the picture printer linked every chart goes to it, preview slot 1.
  std::vector<Integer> slots;
  resultOutputLinks().PrintPictureBox = [&slots](const Picture&, double, double, Integer slot, Integer, Integer) {
    slots.push_back(slot);
  };
  ASSERT_TRUE(PrintSolarPages({false, false, true, false, false, false}));
  EXPECT_EQ(slots, (std::vector<Integer>{1, 1}));
}


// The red curve's value at class t, as drawn: the end of the segment into t.
std::map<int, double> RedCurve(const RecordingCanvas& graf) {
  std::map<int, double> curve;
  for (const CanvasOp& op : graf.Ops())
    if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->pen.colour == MakeColour(255, 0, 0))
      curve[static_cast<int>(std::lround(graf.FromTwipsX(l->to.x)))] = graf.FromTwipsY(l->to.y);
  return curve;
}

// The flats' printed direct radiation on the roof after a real run. Their roof keeps its solar
// protection as typed: direct factor 1 at 10 °C and below, 0 above 15 °C. So above 15 °C the page
// shows no direct sun, where it held the 10.5 °C value, some 32 W/m², flat to 26 °C; the diffuse
// sun, its factor 1 at both ends, is drawn at each class as the run has it and rises.
TEST(SolarChartAfterARun, TheFlatsPageShowsEachClassesDirectSunBehindTheRoofsProtection) {
  test::StartedProgram program("Hyresfast.QN7", true);
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  const BvInput& bv = Bv();
  ASSERT_NE(bv.Bv_Roof.at(7), 0.0f);
  ASSERT_EQ(bv.Bv_ShadeOnTemp.at(0, 0), 10.0f);
  ASSERT_EQ(bv.Bv_ShadeOnTemp.at(0, 1), 15.0f);
  ASSERT_EQ(bv.Bv_ShadeFaktorDir.at(0, 1), 0.0f);
  ASSERT_EQ(bv.Bv_ShadeFaktorDiff.at(0, 1), 1.0f);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  const RunTables& run = runTables();
  const int hi = run.Kv_HighestClass.at(0);
  ASSERT_GT(hi, 40);  // the climate reaches past 20 °C
  RecordingCanvas direct(10000, 5000);
  DrawSolarChart(direct, 2, 0, 0, true);
  const std::map<int, double> sun = RedCurve(direct);
  double below = 0.0;
  for (int t = 11; t <= 20; ++t) below = std::max(below, sun.at(t));
  EXPECT_GT(below, 20.0) << "the direct sun up to 10 °C";
  for (int t = 31; t <= hi; ++t) EXPECT_NEAR(sun.at(t), 0.0, 1e-6) << t / 2.0 << " °C";
  RecordingCanvas diffuse(10000, 5000);
  DrawSolarChart(diffuse, 3, 0, 0, true);
  const std::map<int, double> sky = RedCurve(diffuse);
  for (int t = 31; t <= hi; ++t) EXPECT_NEAR(sky.at(t), run.Kv_SolarClass(12, t), 1e-3 * (1.0 + sky.at(t))) << t / 2.0;
  EXPECT_GT(sky.at(40), sky.at(20));
}

}  // namespace
}  // namespace qn7
