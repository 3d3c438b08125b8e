#include "calc/operativ_temp_diagrams.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/operativ_temp_class.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long kRed = 255;
constexpr Long kBlue = 16711680;
constexpr Long kDiagramGreen = 32768;

// A primitive in the picture's own scale.
struct UserLine {
  double x1, y1, x2, y2;
  Long colour;
  double widthTwips;
};
struct UserRect {
  double left, top, right, bottom;  // top is the larger y
  Long colour;
};
struct UserText {
  double x, y;
  std::string text;
  Long colour;
};

std::vector<UserLine> LinesOf(const RecordingCanvas& c) {
  std::vector<UserLine> lines;
  for (const CanvasOp& op : c.Ops())
    if (const auto* l = std::get_if<LineOp>(&op))
      lines.push_back({c.FromTwipsX(l->from.x), c.FromTwipsY(l->from.y), c.FromTwipsX(l->to.x), c.FromTwipsY(l->to.y),
                       l->pen.colour, l->pen.widthTwips});
  return lines;
}
std::vector<UserLine> LinesOf(const RecordingCanvas& c, Long colour) {
  std::vector<UserLine> lines;
  for (const UserLine& l : LinesOf(c))
    if (l.colour == colour) lines.push_back(l);
  return lines;
}
std::vector<UserRect> FilledRectsOf(const RecordingCanvas& c) {
  std::vector<UserRect> rects;
  for (const CanvasOp& op : c.Ops())
    if (const auto* r = std::get_if<RectOp>(&op); r != nullptr && r->brush.style == fill_style::Solid)
      rects.push_back({c.FromTwipsX(r->rect.left), c.FromTwipsY(r->rect.top), c.FromTwipsX(r->rect.right),
                       c.FromTwipsY(r->rect.bottom), r->brush.colour});
  return rects;
}
std::vector<UserText> TextsOf(const RecordingCanvas& c) {
  std::vector<UserText> texts;
  for (const CanvasOp& op : c.Ops())
    if (const auto* t = std::get_if<TextOp>(&op))
      texts.push_back({c.FromTwipsX(t->at.x), c.FromTwipsY(t->at.y), t->text, t->colour});
  return texts;
}
// A copy, so that a search in a temporary list of texts stays valid.
std::optional<UserText> FindText(const std::vector<UserText>& texts, const std::string& text) {
  for (const UserText& t : texts)
    if (t.text == text) return t;
  return std::nullopt;
}

void ExpectLine(const UserLine& l, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(l.x1, x1, 1e-6);
  EXPECT_NEAR(l.y1, y1, 1e-6);
  EXPECT_NEAR(l.x2, x2, 1e-6);
  EXPECT_NEAR(l.y2, y2, 1e-6);
}

// The room of the calculation's own tests: four facades of 30 m2 with 6 m2 of windows, walls of
// U 0.5 and windows of U 2, 21 degC inside by day; every class's outdoor temperature its class
// temperature; classes 0..2 in use with 100 hours each by day and 200 by night; no sun.
class OperativTempDiagramsTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = "svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    RunTables& run = runTables();
    run.USERDAY_I = 1;
    for (int c = kClassMin; c <= kClassMax; ++c) {
      run.Lv_ClassIndoorTemp.at(1, 1, c) = 21.0f;
      run.Lv_ClassIndoorTemp.at(1, 2, c) = 18.0f;
      for (int d = 0; d <= 2; ++d) run.Kv_DayPartTemp.at(d, c) = static_cast<Single>(c) / 2.0f;
    }
    for (int c = 0; c <= 2; ++c) {
      run.Kv_EffectiveHours.at(1, c) = 100.0f;
      run.Kv_EffectiveHours.at(2, c) = 200.0f;
    }
    balanceTables().Kv_LowestUsedClass.at(0) = 0;
    balanceTables().Kv_HighestUsedClass.at(0) = 2;
    BvInput& bv = Bv();
    for (int k = 0; k < 4; ++k) {
      bv.Bv_Wall.at(k, 0) = 30.0f;
      bv.Bv_Wall.at(k, 2) = 0.5f;
      bv.Bv_Window.at(k, 0) = 6.0f;
      bv.Bv_Window.at(k, 1) = 0.5f;
      bv.Bv_Window.at(k, 2) = 2.0f;
    }
    solarFactorForDirectionHook() = [](Integer, Integer, Single) -> Single { return 0.0f; };
    draw_.LineColour.at(1) = kRed;
    draw_.LineColour.at(2) = kBlue;
    draw_.LineColour.at(3) = kDiagramGreen;
    draw_.DayPartText = "Dagtid.";
  }
  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    StateTest::TearDown();
  }
  // Operative temperature (red) and indoor air (blue), no third line, by day, at the centre.
  void Pass(Integer red = kOperativeCurve, Integer blue = kIndoorCurve, Integer green = 0) {
    draw_.LineCurve.at(1) = red;
    draw_.LineCurve.at(2) = blue;
    draw_.LineCurve.at(3) = green;
    OperativTempDrawnPass(calc_, draw_, settings_, temperature_, duration_, 500.0, 500.0, 0.5);
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes_;
  OperativTemp_Class settings_;
  OperativTempCalcState calc_;
  OperativTempDrawState draw_;
  RecordingCanvas temperature_{7211, 5655};
  RecordingCanvas duration_{7211, 5655};
};

// Operative temperature of the room, theta_op = facade mean / 2 + 21 / 2 (equal facades), the
// mean (24 wall + 6 window) / 30.0001, wall 21 - 0.13 (21 - te) / 1.82, window 21 - 0.26 (21 - te),
// and y = 50 op - 750:
//   te 0:   wall 19.5,       window 15.54, mean 18.70793764, op 19.85396882, y 242.6984410
//   te 0.5: wall 19.53571429, window 15.67, mean 18.76250889, op 19.88125444, y 244.0627222
//   te 1:   wall 19.57142857, window 15.8,  mean 18.81708013, op 19.90854007, y 245.4270033
constexpr double kOperativeY[3] = {242.6984410, 244.0627222, 245.4270033};
// Indoor air 21 degC: y = 50 x 21 - 750 = 300.
constexpr double kIndoorY = 300.0;

TEST(OperativTempScales, TheDiagramsMapTheirTemperatureRanges) {
  // x 0..1500 is -20..+40 degC, y 0..1000 is 15..35 degC.
  struct Case {
    double t, x, y;
  } const cases[] = {{-20, 0, -1750}, {0, 500, -750}, {15, 875, 0}, {21, 1025, 300}, {35, 1375, 1000}, {40, 1500, 1250}};
  for (const Case& k : cases) {
    EXPECT_DOUBLE_EQ(scalx(k.t), k.x) << k.t;
    EXPECT_DOUBLE_EQ(scaly(k.t), k.y) << k.t;
  }
  EXPECT_EQ(OperativDurationHours(0), 8760.0);
  EXPECT_EQ(OperativDurationHours(1), 3650.0);
  EXPECT_EQ(OperativDurationHours(2), 5110.0);
  EXPECT_EQ(OperativDurationEdge(1), 4000.0);
  EXPECT_EQ(OperativDurationEdge(2), 5500.0);
}

TEST_F(OperativTempDiagramsTest, TheTemperatureDiagramsGridAxesAndLabels) {
  DrawTempAxes(temperature_, false);
  // (-100, 1100) top left to (1600, -100) bottom right.
  EXPECT_DOUBLE_EQ(temperature_.ScaleLeft(), -100);
  EXPECT_DOUBLE_EQ(temperature_.ScaleTop(), 1100);
  EXPECT_DOUBLE_EQ(temperature_.ScaleWidth(), 1700);
  EXPECT_DOUBLE_EQ(temperature_.ScaleHeight(), -1200);
  const std::vector<UserRect> rects = FilledRectsOf(temperature_);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].colour, kOperativPlotBackground);
  EXPECT_NEAR(rects[0].left, 0, 1e-6);
  EXPECT_NEAR(rects[0].top, 1000, 1e-6);
  EXPECT_NEAR(rects[0].right, 1500, 1e-6);
  EXPECT_NEAR(rects[0].bottom, 0, 1e-6);
  // Thin grid every 50: 21 rows and 31 columns; thick every 250: 7 columns and 5 rows; 2 axes.
  int thin = 0, thick = 0;
  for (const UserLine& l : LinesOf(temperature_, kOperativGridColour)) (l.widthTwips == 15 ? thin : thick)++;
  EXPECT_EQ(thin, 52);
  EXPECT_EQ(thick, 12);
  const std::vector<UserLine> axes = LinesOf(temperature_, kColourBlack);
  ASSERT_EQ(axes.size(), 2u);
  ExpectLine(axes[0], 0, 1000, 0, 0);
  ExpectLine(axes[1], 0, 0, 1500, 0);
  EXPECT_EQ(axes[0].widthTwips, 45);
  const std::vector<UserText> texts = TextsOf(temperature_);
  // The numbers with a blank before those that are not negative, at x 25 t + 500 and y 50 u - 750.
  const struct {
    const char* text;
    double x, y;
  } labels[] = {{"-20", 0, -30},       {"-10", 250, -30},    {" 0", 500, -30},        {" 40", 1500, -30},
                {" 15", -100, 0},       {" 25", -100, 500},   {" 35", -100, 1000},
                {"Temperatur [°C]", 50, 1050}};
  for (const auto& k : labels) {
    const std::optional<UserText> t = FindText(texts, k.text);
    ASSERT_TRUE(t.has_value()) << k.text;
    EXPECT_NEAR(t->x, k.x, 1e-6) << k.text;
    EXPECT_NEAR(t->y, k.y, 1e-6) << k.text;
  }
  EXPECT_EQ(texts.size(), 7u + 5u + 2u);
  // The x axis's title at (1250, -60) where the picture is wide enough, else ending at its edge.
  const std::string title = "Medeltemperatur utomhus [°C]";
  const std::optional<UserText> narrow = FindText(texts, title);
  ASSERT_TRUE(narrow.has_value());
  EXPECT_NEAR(narrow->x + temperature_.TextWidth(title), 1600, 1e-6);
  EXPECT_LT(narrow->x, 1250);
  EXPECT_NEAR(narrow->y, -60, 1e-6);
  RecordingCanvas wide(30000, 5655);
  DrawTempAxes(wide, false);
  const std::optional<UserText> placed = FindText(TextsOf(wide), title);
  ASSERT_TRUE(placed.has_value());
  EXPECT_NEAR(placed->x, 1250, 1e-6);

  // For print the background is white and covers the labels' margins: the whole picture.
  DrawTempAxes(temperature_, true);
  const std::vector<UserRect> white = FilledRectsOf(temperature_);
  ASSERT_EQ(white.size(), 1u);
  EXPECT_EQ(white[0].colour, kOperativPrintBackground);
  EXPECT_NEAR(white[0].left, -100, 1e-6);
  EXPECT_NEAR(white[0].top, 1100, 1e-6);
  EXPECT_NEAR(white[0].right, 1600, 1e-6);
  EXPECT_NEAR(white[0].bottom, -100, 1e-6);
}

TEST_F(OperativTempDiagramsTest, TheDurationDiagramSpansTheHoursOfThePartOfDay) {
  struct Case {
    Integer d;
    double edge, hours;
    int thinColumns, thickColumns;
    const char* lastNumber;
    double hoursLabelX;  // H - 2000
  } const cases[] = {
      // By day 3650 h: thin columns at 0, 500, .., 3500; thick at 0, 1000, .., 3000.
      {1, 4000, 3650, 8, 4, " 3000", 1650},
      // By night 5110 h: 0..5000 every 500 and every 1000.
      {2, 5500, 5110, 11, 6, " 5000", 3110},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.d);
    DrawDurationAxes(duration_, k.d, false);
    EXPECT_DOUBLE_EQ(duration_.ScaleLeft(), -500);
    EXPECT_DOUBLE_EQ(duration_.ScaleWidth(), k.edge + 500);
    EXPECT_DOUBLE_EQ(duration_.ScaleHeight(), -1200);
    const std::vector<UserRect> rects = FilledRectsOf(duration_);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_NEAR(rects[0].right, k.hours, 1e-6);
    int thinRows = 0, thinColumns = 0, thickRows = 0, thickColumns = 0;
    for (const UserLine& l : LinesOf(duration_, kOperativGridColour)) {
      const bool row = l.y1 == l.y2;
      if (row) {
        EXPECT_NEAR(l.x2, k.hours, 1e-6);
      }
      int& count = l.widthTwips == 15 ? (row ? thinRows : thinColumns) : (row ? thickRows : thickColumns);
      ++count;
    }
    EXPECT_EQ(thinRows, 21);
    EXPECT_EQ(thinColumns, k.thinColumns);
    EXPECT_EQ(thickRows, 5);
    EXPECT_EQ(thickColumns, k.thickColumns);
    const std::vector<UserText> texts = TextsOf(duration_);
    ASSERT_TRUE(FindText(texts, k.lastNumber).has_value());
    const std::optional<UserText> hours = FindText(texts, "Timmar [h]");
    ASSERT_TRUE(hours.has_value());
    EXPECT_NEAR(hours->x, k.hoursLabelX, 1e-6);
    const std::optional<UserText> u = FindText(texts, " 20");
    ASSERT_TRUE(u.has_value());
    EXPECT_NEAR(u->x, -400, 1e-6);
    EXPECT_NEAR(u->y, 250, 1e-6);
  }
}

TEST_F(OperativTempDiagramsTest, APassDrawsTheChosenCurvesThroughTheClassesAndTheirSteps) {
  Pass();
  // Red, the operative temperature: from the primed start at the lowest class (x 500) through
  // the classes 0, 1, 2 at x 500, 512.5, 525.
  const std::vector<UserLine> red = LinesOf(temperature_, kRed);
  ASSERT_EQ(red.size(), 3u);
  ExpectLine(red[0], 500, kOperativeY[0], 500, kOperativeY[0]);
  ExpectLine(red[1], 512.5, kOperativeY[1], 500, kOperativeY[0]);
  ExpectLine(red[2], 525, kOperativeY[2], 512.5, kOperativeY[1]);
  EXPECT_EQ(red[0].widthTwips, 15);
  const std::vector<UserLine> blue = LinesOf(temperature_, kBlue);
  ASSERT_EQ(blue.size(), 3u);
  ExpectLine(blue[2], 525, kIndoorY, 512.5, kIndoorY);
  EXPECT_TRUE(LinesOf(temperature_, kDiagramGreen).empty());

  // The steps are 100 hours wide, at the rounded y: 243, 244, 245 and 300.
  const std::vector<UserLine> steps = LinesOf(duration_, kRed);
  ASSERT_EQ(steps.size(), 6u);
  ExpectLine(steps[0], 0, 243, 0, 243);
  ExpectLine(steps[1], 0, 243, 100, 243);
  ExpectLine(steps[2], 100, 243, 100, 244);
  ExpectLine(steps[3], 100, 244, 200, 244);
  ExpectLine(steps[4], 200, 244, 200, 245);
  ExpectLine(steps[5], 200, 245, 300, 245);
  const std::vector<UserLine> indoor = LinesOf(duration_, kBlue);
  ASSERT_EQ(indoor.size(), 6u);
  ExpectLine(indoor[5], 200, 300, 300, 300);
  EXPECT_EQ(draw_.AccumulatedHours, 300.0);

  // The legends at their places, in the lines' colours; the part of day in black.
  const std::vector<UserText> texts = TextsOf(temperature_);
  const std::optional<UserText> operative = FindText(texts, "Operativ temperatur.");
  ASSERT_TRUE(operative.has_value());
  EXPECT_EQ(operative->colour, kRed);
  EXPECT_NEAR(operative->x, 500, 1e-6);
  EXPECT_NEAR(operative->y, 600, 1e-6);
  const std::optional<UserText> air = FindText(texts, "innetemperatur.");
  ASSERT_TRUE(air.has_value());
  EXPECT_EQ(air->colour, kBlue);
  EXPECT_NEAR(air->y, 550, 1e-6);
  const std::optional<UserText> day = FindText(texts, "Dagtid.");
  ASSERT_TRUE(day.has_value());
  EXPECT_EQ(day->colour, kColourBlack);
  EXPECT_NEAR(day->y, 450, 1e-6);
  // The duration diagram's legend sits at its own places.
  settings_.Ex1Xh = 3000;
  settings_.Ex1Yh = 900;
  Pass();
  const std::optional<UserText> moved = FindText(TextsOf(duration_), "Operativ temperatur.");
  ASSERT_TRUE(moved.has_value());
  EXPECT_NEAR(moved->x, 3000, 1e-6);
  EXPECT_NEAR(moved->y, 900, 1e-6);
  EXPECT_NEAR(FindText(TextsOf(temperature_), "Operativ temperatur.")->x, 500, 1e-6);

  // The calculation behind it: the known operative temperature of class 0, and the cold
  // classes marked for the read-outs.
  EXPECT_NEAR(calc_.CurveSeries.at(0, kOperativeCurve), 19.8539688, 1e-7);
  EXPECT_NEAR(calc_.CurveSeries.at(2, kOperativeCurve), 19.9085401, 1e-7);
  EXPECT_EQ(calc_.CurveSeries.at(-1, kOutdoorCurve), -9999.0);
  EXPECT_EQ(calc_.CurveSeries.at(-100, kOutdoorCurve), -9999.0);
}

TEST_F(OperativTempDiagramsTest, WithoutCurvesOnlyGridAxesAndThePartOfDayAreDrawn) {
  draw_.DayPart = 2;
  draw_.DayPartText = "Nattid.";
  Pass(0, 0, 0);
  for (const RecordingCanvas* c : {&temperature_, &duration_}) {
    for (const UserLine& l : LinesOf(*c)) EXPECT_TRUE(l.colour == kOperativGridColour || l.colour == kColourBlack);
    EXPECT_EQ(LinesOf(*c, kColourBlack).size(), 2u);  // the axes
    std::vector<UserText> texts = TextsOf(*c);
    const std::optional<UserText> night = FindText(texts, "Nattid.");
    ASSERT_TRUE(night.has_value());
    for (const UserText& t : texts) EXPECT_EQ(t.colour, kColourBlack) << t.text;
  }
  // The night's hours, 200 a class.
  EXPECT_EQ(draw_.AccumulatedHours, 600.0);
  // A curve number no list holds draws nothing either.
  Pass(13, -1, 0);
  EXPECT_TRUE(LinesOf(temperature_, kRed).empty());
  EXPECT_TRUE(LinesOf(temperature_, kBlue).empty());
}

TEST_F(OperativTempDiagramsTest, TheMousePicksTheNearestLabelAndMovesItInItsDiagramOnly) {
  // The labels lie at (500, 600), (500, 550), (500, 500), (500, 450) in both diagrams.
  struct Case {
    double x, y;
    Integer label;
  } const cases[] = {
      {500, 575, 1},  // half way between 1 and 2: the lower number
      {500, 525, 2},  {500, 474, 4}, {500, 475, 3}, {0, 0, 4}, {9000, 1100, 1}, {510, 551, 2},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(PickOperativTempLabel(settings_, OperativTempDiagram::Temperature, k.x, k.y), k.label) << k.x << " " << k.y;
    EXPECT_EQ(PickOperativTempLabel(settings_, OperativTempDiagram::Duration, k.x, k.y), k.label) << k.x << " " << k.y;
  }
  MoveOperativTempLabel(settings_, OperativTempDiagram::Duration, 3, 2500, 800);
  EXPECT_EQ(settings_.Ex3Xh, 2500.0f);
  EXPECT_EQ(settings_.Ex3Yh, 800.0f);
  EXPECT_EQ(settings_.Ex3X, 500.0f);
  EXPECT_EQ(settings_.Ex3Y, 500.0f);
  EXPECT_EQ(PickOperativTempLabel(settings_, OperativTempDiagram::Duration, 2400, 790), 3);
  MoveOperativTempLabel(settings_, OperativTempDiagram::Temperature, 4, 100, 200);
  EXPECT_EQ(settings_.Ex4X, 100.0f);
  EXPECT_EQ(settings_.Ex4Yh, 450.0f);
  // No label picked: nothing moves.
  const OperativTemp_Class before = settings_;
  MoveOperativTempLabel(settings_, OperativTempDiagram::Temperature, 0, 1, 1);
  MoveOperativTempLabel(settings_, OperativTempDiagram::Duration, 5, 1, 1);
  EXPECT_EQ(settings_.Ex1X, before.Ex1X);
  EXPECT_EQ(settings_.Ex1Xh, before.Ex1Xh);
}

TEST_F(OperativTempDiagramsTest, TheReadOutsFindTheClassUnderThePointer) {
  Pass();
  // x 512.5 is 0.5 degC; the first class whose outdoor temperature exceeds it is class 2 (1 degC):
  // the cold classes hold -9999, class 0 0 and class 1 0.5.
  EXPECT_EQ(OperativTempReadoutClass(calc_, 0.5), 2);
  EXPECT_EQ(OperativTempReadoutClass(calc_, -30), 0);
  EXPECT_EQ(OperativTempReadoutClass(calc_, 40), 100);
  DrawTempReadout(temperature_, draw_, calc_, 512.5, 400);
  EXPECT_DOUBLE_EQ(draw_.CursorOutdoorTemp, 0.5);
  const std::vector<UserLine> cross = LinesOf(temperature_, kColourBlack);
  ASSERT_EQ(cross.size(), 4u);  // the axes and the cross-hair
  ExpectLine(cross[2], 512.5, 0, 512.5, 1000);
  ExpectLine(cross[3], 0, 400, 1500, 400);
  std::vector<UserText> texts = TextsOf(temperature_);
  const std::optional<UserText> outdoor = FindText(texts, "0,50");
  ASSERT_TRUE(outdoor.has_value());
  EXPECT_NEAR(outdoor->x, 522.5, 1e-6);
  EXPECT_NEAR(outdoor->y, 40, 1e-6);
  // Class 2's operative 19.9085401 and indoor 21, beside the cross at y + 80 and y + 40.
  const std::optional<UserText> operative = FindText(texts, "19,91");
  ASSERT_TRUE(operative.has_value());
  EXPECT_EQ(operative->colour, kRed);
  EXPECT_NEAR(operative->y, 480, 1e-6);
  const std::optional<UserText> air = FindText(texts, "21,00");
  ASSERT_TRUE(air.has_value());
  EXPECT_EQ(air->colour, kBlue);
  EXPECT_NEAR(air->y, 440, 1e-6);

  // The duration diagram sums 100 hours a class from class -99: at or below the hours of -99
  // (none) class -99, 150 h class 1, beyond 300 h none (100).
  struct Case {
    double hours;
    Integer c;
  } const classes[] = {{0, -99}, {-5, -99}, {1, 0}, {100, 0}, {150, 1}, {300, 2}, {301, 100}};
  for (const auto& k : classes) EXPECT_EQ(OperativTempDurationReadoutClass(1, k.hours), k.c) << k.hours;
  // The hours text stays left of 3000 by day and 5000 by night.
  struct Text {
    Integer d;
    double x;
    const char* text;
    double at;
  } const hoursTexts[] = {{1, 3500, "3500timmar(150 över)", 3000},
                          {1, 150, "150timmar(3500 över)", 160},
                          {2, 3500, "3500timmar(1610 över)", 3510},
                          {2, 5200, "5200timmar(-90 över)", 5000}};
  for (const Text& k : hoursTexts) {
    draw_.DayPart = k.d;
    Pass();
    DrawDurationReadout(duration_, draw_, calc_, k.x, 500);
    const std::optional<UserText> t = FindText(TextsOf(duration_), k.text);
    ASSERT_TRUE(t.has_value()) << k.text;
    EXPECT_NEAR(t->x, k.at, 1e-6) << k.text;
    EXPECT_NEAR(t->y, 40, 1e-6);
  }
  // 150 h by day is class 1: operative 19.8812544 at y + 80.
  draw_.DayPart = 1;
  Pass();
  DrawDurationReadout(duration_, draw_, calc_, 150, 500);
  const std::optional<UserText> step = FindText(TextsOf(duration_), "19,88");
  ASSERT_TRUE(step.has_value());
  EXPECT_NEAR(step->y, 580, 1e-6);
}

TEST_F(OperativTempDiagramsTest, ThePositionViewsShowTheObserversPlace) {
  settings_.x = 250;
  settings_.Y = 700;
  settings_.Z = 100;
  RecordingCanvas plan(3000, 2160), side(1800, 2460);
  DrawPositionView(plan, OperativTempPositionView::Plan, settings_);
  DrawPositionView(side, OperativTempPositionView::Side, settings_);
  struct Expected {
    double left, top, right, bottom;
    Long colour;
  };
  auto expect = [](const RecordingCanvas& c, const std::vector<Expected>& wanted) {
    const std::vector<UserRect> rects = FilledRectsOf(c);
    ASSERT_EQ(rects.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(rects[i].left, wanted[i].left, 1e-6);
      EXPECT_NEAR(rects[i].top, wanted[i].top, 1e-6);
      EXPECT_NEAR(rects[i].right, wanted[i].right, 1e-6);
      EXPECT_NEAR(rects[i].bottom, wanted[i].bottom, 1e-6);
      EXPECT_EQ(rects[i].colour, wanted[i].colour);
    }
  };
  // The room, the facade on its right with the window, then the bands: across at 1000 - Y = 300
  // and along at x = 250 in plan, at 1000 - Z = 900 in the side view.
  expect(plan, {{0, 1000, 1100, 0, kOperativPlotBackground},
                {1000, 1000, 1100, 0, kColourBlack},
                {1000, 800, 1100, 200, kOperativWindowColour},
                {0, 301, 1000, 299, kColourBlack},
                {249, 1000, 250, 0, kColourBlack}});
  expect(side, {{0, 1000, 1100, 0, kOperativPlotBackground},
                {1000, 1000, 1100, 0, kColourBlack},
                {1000, 800, 1100, 200, kOperativWindowColour},
                {0, 901, 1000, 899, kColourBlack}});
  // A grid every 100: 11 rows and 12 columns.
  EXPECT_EQ(LinesOf(plan, kOperativGridColour).size(), 23u);
}

}  // namespace
}  // namespace qn7
