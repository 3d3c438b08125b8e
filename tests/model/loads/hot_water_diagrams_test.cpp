// The water-temperature and distribution diagrams of the hot-water record and their legend
// curves, drawn on a recording canvas and read back in the diagram's units.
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

// Gives the diagrams fixed season limits, summer from 14 and winter from 0 degrees outdoors. The
// expected curves below depend on them: flat at the winter value from -50 to 0, sloping between 0
// and 14, then flat at the summer value to the right edge. The base SetUp runs first, so these two
// values are written last and hold for the test.
class HotWaterDiagrams : public HotWaterDiagramTest {
 protected:
  void SetUp() override {
    HotWaterDiagramTest::SetUp();
    HotWater_Class& w = hotWater();
    w.SommerTemp = 14;
    w.WinterTemp = 0;
  }
  // The height of a text line in the diagram's units, as the diagram measured it.
  static double LineHeight(const RecordingCanvas& c) { return std::fabs(c.TextHeight("I")); }
};

TEST_F(HotWaterDiagrams, WaterTemperatureFrameHasSeasonLimitsGridLabelsAndTitles) {
  HotWater_Class& w = hotWater();
  w.HotWatertemp = 55;
  HotWaterDialog dialog = Dialog();
  w.Draw_WaterTemp(dialog);
  const auto d = Decode(waterTemp_);
  ASSERT_FALSE(d.empty());

  // The height is negative because values grow upwards: from 105 at the top, 120 units down, the
  // bottom is at -15. The diagram itself covers -50 to 50 across and 0 to 100 up, and the rest is
  // margin for labels and titles.
  EXPECT_EQ(waterTemp_.ScaleLeft(), -60);
  EXPECT_EQ(waterTemp_.ScaleTop(), 105);
  EXPECT_EQ(waterTemp_.ScaleWidth(), 120);
  EXPECT_EQ(waterTemp_.ScaleHeight(), -120);
  // The first primitive is a white box over the whole scale. It also matches the filter for white
  // filled boxes further down, which is why the title boxes there start at index 1.
  EXPECT_EQ(d[0].kind, Drawn::FilledBox);
  EXPECT_EQ(d[0].colour, kWhite);
  EXPECT_NEAR(d[0].x1, -60, 1e-9);
  EXPECT_NEAR(d[0].y1, -15, 1e-9);
  EXPECT_NEAR(d[0].x2, 60, 1e-9);
  EXPECT_NEAR(d[0].y2, 105, 1e-9);
  EXPECT_EQ(waterTemp_.FontName(), "Arial");
  EXPECT_EQ(waterTemp_.FontSize(), 8);

  // The pen width of 4 pixels is part of the filter, so a grid or frame line cannot be taken for a
  // season limit.
  ExpectLines(Only(d, Drawn::Line, kLightRed, 4), {{14, 0, 14, 100}});
  ExpectLines(Only(d, Drawn::Line, kCyan, 4), {{0, 0, 0, 100}});

  // ExpectLines compares by position and Only keeps the drawing order, so the list must be built
  // as the diagram draws: first the 21 vertical lines from left to right, then the 21 horizontal
  // ones from the bottom up.
  std::vector<Seg> lightGrey;
  for (int x = -50; x <= 50; x += 5) lightGrey.push_back({double(x), 0, double(x), 100});
  for (int y = 0; y <= 100; y += 5) lightGrey.push_back({-50, double(y), 50, double(y)});
  ExpectLines(Only(d, Drawn::Line, kLightGrey, 1), lightGrey);

  // The multiples of ten appear in both grids, once in light grey and once in grey, so neither
  // list leaves them out.
  std::vector<Seg> grey;
  for (int x = -50; x <= 50; x += 10) grey.push_back({double(x), 0, double(x), 100});
  for (int y = 0; y <= 100; y += 10) grey.push_back({-50, double(y), 50, double(y)});
  ExpectLines(Only(d, Drawn::Line, kGrey, 1), grey);

  ExpectLines(Only(d, Drawn::Line, kBlack, 1), {{-50, 0, 50, 0}, {-50, 0, -50, 100}, {-50, 100, 50, 100}, {50, 0, 50, 100}});

  // The order is 11 outdoor labels, 11 value labels and then the two titles. The distribution test
  // below cuts its label list out by the same order.
  std::vector<std::string> texts;
  for (int x = -50; x <= 50; x += 10) texts.push_back(std::to_string(x));
  for (int y = 0; y <= 100; y += 10) texts.push_back(std::to_string(y));
  texts.push_back("Vattentemp[°C]");
  texts.push_back("Utetemp[°C]");
  EXPECT_EQ(Texts(d), texts);

  // Label and title positions: top-left corners.
  const double h = LineHeight(waterTemp_);
  for (const Drawn& t : d) {
    if (t.kind != Drawn::Text) continue;
    const double tw = waterTemp_.TextWidth(t.text);
    // Numbers such as 20 and 30 are printed on both axes, so the text alone does not identify a
    // label. An outdoor label has its top below the zero line, and a value label starts left of
    // -50.
    if (t.text == "20" && t.y1 < 0) {
      EXPECT_NEAR(t.x1, 20 - tw / 1.2, 1e-6);
      EXPECT_NEAR(t.y1, -0.3 * h, 1e-6);
    } else if (t.text == "30" && t.x1 < -50) {
      EXPECT_NEAR(t.x1, -52 - tw, 1e-6);
      // The label's top lies 0.4 of a line height above its value, which puts the text roughly
      // level with its grid line.
      EXPECT_NEAR(t.y1, 30 + 0.4 * h, 1e-6);
    } else if (t.text == "Vattentemp[°C]") {
      EXPECT_NEAR(t.x1, -45, 1e-6);
      EXPECT_NEAR(t.y1, 100 + 0.4 * h, 1e-6);
    } else if (t.text == "Utetemp[°C]") {
      EXPECT_NEAR(t.x1, 46, 1e-6);
      EXPECT_NEAR(t.y1, 10 + 0.4 * h, 1e-6);
    }
  }
  const auto titleBoxes = Only(d, Drawn::FilledBox, kWhite);
  ASSERT_EQ(titleBoxes.size(), 3u);
  // Each title box leaves one unit free on both sides of its text. This title starts at -45, so
  // the box runs from -46 to -45 + width + 1, which is width - 44.
  EXPECT_NEAR(titleBoxes[1].x1, -46, 1e-6);
  EXPECT_NEAR(titleBoxes[1].x2, waterTemp_.TextWidth("Vattentemp[°C]") - 44, 1e-6);
  EXPECT_NEAR(titleBoxes[1].y1, 94, 1e-6);
  EXPECT_NEAR(titleBoxes[1].y2, 105, 1e-6);
  EXPECT_NEAR(titleBoxes[2].x1, 45, 1e-6);
  EXPECT_NEAR(titleBoxes[2].x2, waterTemp_.TextWidth("Utetemp[°C]") + 47, 1e-6);
  EXPECT_NEAR(titleBoxes[2].y1, 4, 1e-6);
  EXPECT_NEAR(titleBoxes[2].y2, 15, 1e-6);
}

TEST_F(HotWaterDiagrams, WaterLinesBelowFifteenDegreesStopShortOfTheOutdoorTitle) {
  struct Case {
    Single hot, coldWinter, coldSummer;
    double hotEnd, coldEnd;
  };
  // The outdoor title's box begins at 45 and reaches up to 15, so a line under 15 must end at 45
  // to keep clear of it. The limit itself is not included: 15 runs on to 50, while 14.9 stops at
  // 45. For cold water the summer value decides, since only that last piece reaches the title.
  const std::vector<Case> cases = {{55, 8, 12, 50, 45}, {10, 4, 15, 45, 50}, {15, 6, 14.9f, 50, 45}};
  for (const auto& c : cases) {
    HotWater_Class& w = hotWater();
    w.HotWatertemp = c.hot;
    w.ColdWaterTempWinter = c.coldWinter;
    w.ColdWaterTempSummer = c.coldSummer;
    // All cases draw on the same canvas, yet one red line is expected each time, so every drawing
    // has to replace the one before it.
    HotWaterDialog dialog = Dialog();
    w.Draw_WaterTemp(dialog);
    const auto d = Decode(waterTemp_);
    ExpectLines(Only(d, Drawn::Line, kRed, 3), {{-50, c.hot, c.hotEnd, c.hot}}, 1e-5);
    ExpectLines(Only(d, Drawn::Line, kBlue, 3),
                {{-50, c.coldWinter, 0, c.coldWinter}, {0, c.coldWinter, 14, c.coldSummer}, {14, c.coldSummer, c.coldEnd, c.coldSummer}},
                1e-5);
  }
}

TEST_F(HotWaterDiagrams, DistributionAxisForSharesAndEnergies) {
  struct Case {
    bool percent;
    Single largest;
    bool drawn;
    double top, step;
  };
  // Shares round up to the next ten with a least top of 10, so 37 gives 40 while 40 stays; the
  // step is 10 at 200 and 20 at 230. Energies get a step of a tenth of the top, as 15 gives 20 in
  // steps of 2. An energy of 0.0009 or 0 gives no axis, and the zeros in those rows are not
  // compared.
  const std::vector<Case> cases = {{true, 0, true, 10, 10},        {true, 37, true, 40, 10},
                                   {true, 40, true, 40, 10},       {true, 200, true, 200, 10},
                                   {true, 230, true, 230, 20},     {false, 0.003f, true, 0.01, 0.001},
                                   {false, 73, true, 100, 10},     {false, 15, true, 20, 2},
                                   {false, 0.3f, true, 1, 0.1}, {false, 0.0009f, false, 0, 0},
                                   {false, 0, false, 0, 0}};
  for (const auto& c : cases) {
    const Axis axis = DistributionAxis(c.percent, c.largest);
    EXPECT_EQ(axis.drawn, c.drawn) << c.largest;
    if (!c.drawn) continue;
    EXPECT_NEAR(axis.top, c.top, 1e-12) << c.largest;
    EXPECT_NEAR(axis.majorStep, c.step, 1e-12) << c.largest;
  }
}

// The vectors run in parallel, one entry per curve in drawing order, and must have equal lengths.
// A curve without a legend still needs an empty string, because the number of legends sets the
// number of curves checked.
struct SplitCase {
  Integer weekendAuto, nightAuto;
  double top;
  std::vector<std::string> legends;
  std::vector<Long> colours;
  std::vector<double> heights;  // of the top
  std::vector<double> winter, summer;
};

class HotWaterDiagramsDistribution : public HotWaterDiagrams, public ::testing::WithParamInterface<SplitCase> {};

// Summer share 35 %; with its Auto flag off the weekend share is 20 % and the night share 45 %,
// with it on 2/7 and 14/24 of the time.
TEST_P(HotWaterDiagramsDistribution, SeasonCurvesPerSplitCase) {
  const SplitCase& c = GetParam();
  HotWater_Class& w = hotWater();
  w.PartSummerTimeAuto = 0;
  w.PartSummerTime = 35;
  w.PartWeekendTimeAuto = c.weekendAuto;
  w.PartWeekendTime = 20;
  w.PartNightTimeAuto = c.nightAuto;
  w.PartNightTime = 45;
  // Calc must come before the drawing. The curves show the calculated shares, and without it they
  // lie flat at zero, as a later test shows.
  w.Calc();
  HotWaterDialog dialog = Dialog();
  w.Draw_Distrub(dialog);
  const auto d = Decode(distribution_);
  const double T = c.top;
  // The margins follow the top: with a top of 70 the scale runs from 73.5 down to -10.5.
  EXPECT_NEAR(distribution_.ScaleTop(), 1.05 * T, 1e-9);
  EXPECT_NEAR(distribution_.ScaleHeight(), -1.2 * T, 1e-9);

  // Labels every 10 from 0 to the top, and the per-cent title.
  std::vector<std::string> texts = Texts(d);
  // An empty legend text prints nothing.
  std::vector<std::string> shown;
  for (const auto& legend : c.legends)
    if (!legend.empty()) shown.push_back(legend);
  const std::size_t printed = shown.size();
  // The texts are 11 outdoor labels, the value labels, two titles and the printed legends. This
  // check keeps the slice below from ending before it begins. With a top of 70 and no legend there
  // are 11 + 8 + 2 = 21 texts, and the eight in the middle are 0 to 70.
  ASSERT_GE(texts.size(), 11 + printed + 2);
  std::vector<std::string> labels(texts.begin() + 11, texts.end() - static_cast<long>(printed) - 2);
  std::vector<std::string> expectedLabels;
  for (int y = 0; y <= T + 1e-9; y += 10) expectedLabels.push_back(std::to_string(y));
  EXPECT_EQ(labels, expectedLabels);
  EXPECT_EQ(texts[texts.size() - printed - 2], "Andel av årsförbrukningen [%]");
  EXPECT_EQ(std::vector<std::string>(texts.end() - static_cast<long>(printed), texts.end()), shown);
  const std::size_t curves = c.legends.size();

  const double h = LineHeight(distribution_);
  for (std::size_t k = 0; k < curves; ++k) {
    SCOPED_TRACE(c.legends[k]);
    const double y = c.heights[k] * T;
    ExpectLines(Only(d, Drawn::Line, c.colours[k], 3),
                {{-50, c.winter[k], 0, c.winter[k]}, {0, c.winter[k], 14, c.summer[k]}, {14, c.summer[k], 50, c.summer[k]}},
                1e-4);
    std::vector<Drawn> dots;
    // Each curve has a single legend dot, found by its fill colour. The text starts five units to
    // the right, with its top half a line height above the dot's centre, so the two are level.
    for (const Drawn& e : d)
      if (e.kind == Drawn::Circle && e.colour == c.colours[k]) dots.push_back(e);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].x1, 25, 1e-6);
    EXPECT_NEAR(dots[0].y1, y, 1e-5);
    EXPECT_NEAR(dots[0].radius, 1, 1e-6);
    for (const Drawn& t : d)
      if (t.kind == Drawn::Text && t.text == c.legends[k] && t.x1 > 29) {
        EXPECT_NEAR(t.x1, 30, 1e-6);
        EXPECT_NEAR(t.y1, y + h / 2, 1e-5);
      }
  }
}

// The levels are products of the shares in per cent. Winter has 65 and summer 35; a night share of
// 45 % splits winter into 65 x 0.55 = 35.75 and 65 x 0.45 = 29.25. With both splits, weekday
// daytime in winter is 65 x 0.8 x 0.55 = 28.6. The top is the largest level rounded up to ten,
// here 40 and 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, HotWaterDiagramsDistribution,
    ::testing::Values(SplitCase{1, 1, 70, {""}, {kRed}, {0.9}, {65}, {35}},
                      SplitCase{1, 0, 40, {"Andel Dagtid", "Andel Nattid"}, {kRed, kBlue}, {0.9, 0.8}, {35.75, 29.25}, {19.25, 15.75}},
                      SplitCase{0, 1, 60, {"Andel Vardag", "Andel Helg"}, {kRed, kGreen}, {0.9, 0.8}, {52, 13}, {28, 7}},
                      SplitCase{0,
                                0,
                                30,
                                {"Andel Dagtid Vardag", "Andel Nattid Vardag", "Andel Dagtid Helg", "Andel Nattid Helg"},
                                {kRed, kBlue, kGreen, kYellow},
                                {0.9, 0.85, 0.8, 0.75},
                                {28.6, 23.4, 7.15, 5.85},
                                {15.4, 12.6, 3.85, 3.15}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) {
      // The two flags give each of the four cases its own name, as the test framework requires.
      return std::string(info.param.weekendAuto ? "WeekendAuto" : "WeekendGiven") +
             (info.param.nightAuto ? "NightAuto" : "NightGiven");
    });

TEST_F(HotWaterDiagrams, UncalculatedSharesShowFlatCurvesUnderATopOfTen) {
  HotWater_Class& w = hotWater();
  w.PartWeekendTimeAuto = 1;
  w.PartNightTimeAuto = 1;
  HotWaterDialog dialog = Dialog();
  w.Draw_Distrub(dialog);
  const auto d = Decode(distribution_);
  // A largest share of zero still gets the least top of 10, and 1.05 x 10 is 10.5. Shares are thus
  // drawn even when empty, unlike energies.
  EXPECT_NEAR(distribution_.ScaleTop(), 10.5, 1e-9);
  ExpectLines(Only(d, Drawn::Line, kRed, 3), {{-50, 0, 0, 0}, {0, 0, 14, 0}, {14, 0, 50, 0}});
}

TEST_F(HotWaterDiagrams, TooSmallEnergiesLeaveThePictureAsItWas) {
  HotWater_Class& w = hotWater();
  w.Distrub_Sort = 1;
  // The canvas gets a scale and a line of its own beforehand, so that a drawing that cleared the
  // picture before giving up would change the page.
  distribution_.Scale(0, 1, 1, 0);
  distribution_.Line(0, 0, 1, 1, 0x123456);
  const CanvasPage before = distribution_.Page();
  HotWaterDialog dialog = Dialog();
  w.Draw_Distrub(dialog);
  EXPECT_EQ(distribution_.Page(), before);
}

TEST_F(HotWaterDiagrams, EnergyViewDrawsTheEnergyPerSquareMetre) {
  HotWater_Class& w = hotWater();
  Bv().Bv_Totalyta = 100;
  w.HotWatertemp = 55;
  w.ColdWaterTempWinter = 8;
  w.ColdWaterTempSummer = 12;
  w.ConsumeSort = 2;  // the yearly energy as given
  w.Consume = 2000;
  w.PartWeekendTimeAuto = 1;
  w.PartNightTimeAuto = 1;
  w.PartSummerTimeAuto = 0;
  w.PartSummerTime = 35;
  // Equal summer and winter parts of the year for the factors.
  w.SommerTemp = -999;
  w.GetSommerPart();
  // The summer limit goes back to 14 only after GetSommerPart has run with the temporary value,
  // because the curves checked at the end bend at 14.
  w.SommerTemp = 14;
  w.Calc();
  w.Distrub_Sort = 1;
  const Single largest = w.DistrubEnergyShowMax(1);
  // An energy below the drawing limit would leave the canvas untouched, and the checks after this
  // would then say nothing about the diagram.
  ASSERT_GT(largest, 0.001f);
  const Axis axis = DistributionAxis(false, largest);
  HotWaterDialog dialog = Dialog();
  w.Draw_Distrub(dialog);
  const auto d = Decode(distribution_);
  EXPECT_NEAR(distribution_.ScaleTop(), 1.05 * axis.top, 1e-9);
  const auto texts = Texts(d);
  ASSERT_GE(texts.size(), 2u);
  // No split: the legend text is empty and prints nothing.
  EXPECT_EQ(texts[texts.size() - 2], "Förbrukningen [kWh/m²]");
  const double winter = w.GetDistrubEnergyShow(1, 0, 0);
  const double summer = w.GetDistrubEnergyShow(2, 0, 0);
  // Each side's energy goes with its compensated share: 0.65 x 0.65 / 2 against 0.35 x 0.35 / 2.
  EXPECT_NEAR(winter / summer, 0.4225 / 0.1225, 1e-4);
  ExpectLines(Only(d, Drawn::Line, kRed, 3), {{-50, winter, 0, winter}, {0, winter, 14, summer}, {14, summer, 50, summer}}, 1e-4);
}

TEST_F(HotWaterDiagrams, ClimateHoursAreALowBandOverTheClassesInUse) {
  balanceTables().Kv_LowestUsedClass.at(0) = -4;
  balanceTables().Kv_HighestUsedClass.at(0) = 4;
  auto& hours = runTables().Kv_EffectiveHours;
  for (int c = -4; c <= 4; ++c) {
    // Both rows count: together they give 10 x (c + 5) hours, from 10 in class -4 to 90 in class
    // 4.
    hours.at(1, c) = static_cast<Single>(4 * (c + 5));
    hours.at(2, c) = static_cast<Single>(6 * (c + 5));
  }
  // If this class counted towards the largest value, the whole band would shrink to almost
  // nothing.
  hours.at(1, 5) = 10000;  // outside the classes in use
  HotWater_Class& w = hotWater();
  w.PartWeekendTimeAuto = 1;
  w.PartNightTimeAuto = 1;
  HotWaterDialog dialog = Dialog();
  w.Draw_Distrub(dialog);
  std::vector<Drawn> band;
  // The band shares its colour with the fine grid and is told apart by its width: a class is half
  // a degree, while grid lines span 0 or 100 units across.
  for (const Drawn& e : Decode(distribution_))
    if (e.kind == Drawn::Line && e.colour == kLightGrey && std::fabs(e.x2 - e.x1 - 0.5) < 1e-9) band.push_back(e);
  std::vector<Seg> expected;
  const double T = 10;
  // Nine classes give eight joining lines. The class with most hours reaches a quarter of the top,
  // here 2.5; the first line rises from 1/9 to 2/9 of that, between -2 and -1.5 degrees.
  for (int i = -3; i <= 4; ++i)
    expected.push_back({(i - 1) / 2.0, (i + 4) / 9.0 * 0.25 * T, i / 2.0, (i + 5) / 9.0 * 0.25 * T});
  ExpectLines(band, expected, 1e-5);
}

TEST_F(HotWaterDiagrams, AveragePowerCurvesOnlyWithAHelpFactor) {
  HotWater_Class& w = hotWater();
  w.PartWeekendTimeAuto = 1;
  w.PartNightTimeAuto = 1;
  HotWaterDialog dialog = Dialog();
  w.Draw_Distrub(dialog);
  EXPECT_TRUE(Only(Decode(distribution_), Drawn::Line, kDarkRed).empty());
  EXPECT_TRUE(Only(Decode(distribution_), Drawn::Line, kDarkBlue).empty());

  w.HelpFactor = 2;
  w.Draw_Distrub(dialog);
  const auto d = Decode(distribution_);
  const auto red = Only(d, Drawn::Line, kDarkRed);
  const auto blue = Only(d, Drawn::Line, kDarkBlue);
  // From -50 to 50 in half degrees there are 201 points, hence 200 lines for each curve.
  ASSERT_EQ(red.size(), 200u);
  ASSERT_EQ(blue.size(), 200u);
  EXPECT_NEAR(red.front().x1, -50, 1e-9);
  EXPECT_NEAR(red.back().x2, 50, 1e-9);
  // They come last, a red and a blue line per class.
  EXPECT_EQ(d.back().colour, kDarkBlue);
  EXPECT_EQ(d[d.size() - 2].colour, kDarkRed);
}

TEST_F(HotWaterDiagrams, LegendEntryWithoutValuesShowsOnlyTheDotAndText) {
  HotWater_Class& w = hotWater();
  RecordingCanvas c(6000, 4000);
  c.Scale(-60, 105, 60, -15);
  // The winter value is 0 and the summer value 12, so a winter value of zero is enough to leave
  // out the curve.
  w.DrawMyText_2(c, "Förluster", kGreen, 30, 50, 0, 12);
  auto d = Decode(c);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].kind, Drawn::Circle);
  EXPECT_EQ(d[0].colour, kGreen);
  EXPECT_NEAR(d[0].x1, 25, 1e-9);
  EXPECT_NEAR(d[0].y1, 50, 1e-9);
  EXPECT_EQ(d[1].kind, Drawn::Text);
  EXPECT_EQ(d[1].text, "Förluster");
  EXPECT_NEAR(d[1].y1, 50 + std::fabs(c.TextHeight("Förluster")) / 2, 1e-9);

  // Clearing the canvas restarts the primitive count, so the six below belong to the second entry
  // alone: its three curve lines come first and the white box behind the text is at index 3.
  c.Cls();
  w.DrawMyText_2(c, "Förluster", kGreen, 30, 50, 3, 12);
  d = Decode(c);
  ASSERT_EQ(d.size(), 6u);
  ExpectLines(Only(d, Drawn::Line, kGreen, 3), {{-50, 3, 0, 3}, {0, 3, 14, 12}, {14, 12, 50, 12}});
  EXPECT_EQ(d[3].kind, Drawn::FilledBox);
  EXPECT_EQ(d[3].colour, kWhite);
  const double th = std::fabs(c.TextHeight("Förluster"));
  EXPECT_NEAR(d[3].x1, 30, 1e-9);
  EXPECT_NEAR(d[3].x2, 30 + c.TextWidth("Förluster"), 1e-9);
  EXPECT_NEAR(d[3].y1, 50 - th / 2, 1e-9);
  EXPECT_NEAR(d[3].y2, 50 + th / 2, 1e-9);

  // The plain entry draws its curve whatever the values.
  c.Cls();
  w.DrawMyText(c, "x", kBlue, 30, 50, 0, 0);
  EXPECT_EQ(Only(Decode(c), Drawn::Line, kBlue, 3).size(), 3u);
}

}  // namespace
}  // namespace qn7::test
