#include "printing/diagrams/natural_vent_axes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "common/curve_table.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/diagrams/building_temperature.h"
#include "printing/diagrams/diagram_surfaces.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

// One air change an hour of 1000 m³ carries 1000 / 3600 m³/s x 1215.6 J/(m³ K) = 337.667 W/K.
constexpr double kOneAirChangeOf1000m3 = 1000.0 / 3600 * 1215.6;

struct ScaleCase {
  double largestRate;
  Single scale;
};
// Each row's bound is exclusive: a rate equal to it takes the row below.
constexpr ScaleCase kScaleCases[] = {
    {0, 1},        {0.1, 0.15},  {0.15, 0.15}, {0.16, 0.3}, {0.9, 0.9},  {1.0, 1.5}, {3, 3},
    {3.01, 6},     {4.2, 6},     {9, 9},       {29, 30},    {100, 150},  {150, 150}, {151, 300},
    {300, 300},    {500, 3000},  {5000, 3000},
};

TEST(NaturalVentScale, TheStripTakesTheFirstStepAboveTheLargestRate) {
  for (const ScaleCase& c : kScaleCases) EXPECT_FLOAT_EQ(ChooseAirChangeScale(c.largestRate), c.scale) << c.largestRate;
  EXPECT_NEAR(NaturalAirChanges(kOneAirChangeOf1000m3, 1000), 1.0, 1e-12);
  EXPECT_NEAR(NaturalAirChanges(4.2 * kOneAirChangeOf1000m3, 1000), 4.2, 1e-12);
}

class NaturalVent : public test::DiagramSurfaces {
 protected:
  void SetUp() override {
    DiagramSurfaces::SetUp();
    Use(DiagramSurface::ResultPane);
    MyClimate().Name = "Lund";
    auto& l = popt().Language();
    for (Integer n : {544, 2675, 2676, 2677, 2678, 2687, 2715}) l.SetStrings(n, "t" + std::to_string(n));
    popt().HourScale = false;
    for (int i = 0; i <= 10; ++i) popt().DiagOption_m2(i) = 0;
    appState().DiagramType = -3;
    appState().Pv_DayPart = 1;
    Bv().Bv_VOLYM = 1000;
    for (int c = -100; c <= 100; ++c) runTables().Lv_ClassLeakConductance.at(c) = 0;
  }
  ScopedLocaleSigns pointDecimals_{defaultLocaleSigns()};
  // Lines and texts of pane 1 in diagram values (the temperature mapping, 15 screen units a degree).
  struct Drawn {
    std::vector<std::array<double, 5>> lines;
    std::vector<std::string> texts;
  };
  Drawn Read() const {
    Drawn d;
    for (const CanvasOp& op : pane1.Ops()) {
      if (const auto* l = std::get_if<LineOp>(&op))
        d.lines.push_back({(pane1.FromTwipsX(l->from.x) - 100) / 6, (500 - pane1.FromTwipsY(l->from.y)) / 15,
                           (pane1.FromTwipsX(l->to.x) - 100) / 6, (500 - pane1.FromTwipsY(l->to.y)) / 15,
                           static_cast<double>(l->pen.colour)});
      else if (const auto* t = std::get_if<TextOp>(&op))
        d.texts.push_back(t->text);
    }
    return d;
  }
  static bool Has(const Drawn& d, double x1, double y1, double x2, double y2, Long colour) {
    return std::any_of(d.lines.begin(), d.lines.end(), [&](const std::array<double, 5>& l) {
      return std::abs(l[0] - x1) < 1e-3 && std::abs(l[1] - y1) < 1e-3 && std::abs(l[2] - x2) < 1e-3 &&
             std::abs(l[3] - y2) < 1e-3 && l[4] == colour;
    });
  }
  static int Count(const Drawn& d, const std::string& text) {
    return static_cast<int>(std::count(d.texts.begin(), d.texts.end(), text));
  }
  Drawn Axes() {
    pane1.Cls();
    Integer pane = 1;
    DrawNaturalVentAxes(pane, kColourWhite, kColourBlack, 0xE0E0E0);
    return Read();
  }
};

// The strip's labels at y -30, -20, -10 and 0 read the rate of the class with the most air
// changes, rounded up to the scale's step, one decimal on both sides.
TEST_F(NaturalVent, TheAirChangeLabelsFollowTheLargestRateOfTheRun) {
  struct Case {
    double rate;
    std::array<const char*, 4> labels;
  };
  const Case cases[] = {{0, {"0.0", "0.3", "0.7", "1.0"}},
                        {4.2, {"0.0", "2.0", "4.0", "6.0"}},
                        {500, {"0.0", "1000.0", "2000.0", "3000.0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    runTables().Lv_ClassLeakConductance.at(-7) = static_cast<Single>(c.rate * kOneAirChangeOf1000m3);
    const Drawn d = Axes();
    for (const char* label : c.labels) EXPECT_EQ(Count(d, label), 2) << label;
    EXPECT_EQ(DiagramCurveIndex(), 101);
  }
  const Drawn d = Axes();
  EXPECT_EQ(Count(d, "Byggnadens inomhustemperatur självdrag"), 1);
  EXPECT_EQ(Count(d, "t2675Lund"), 1);
  EXPECT_EQ(Count(d, "[oms/timma]"), 1);
  // The percent marks cross the axis at y 10; the temperature part ends at 41, its mark at 45.
  EXPECT_TRUE(Has(d, 20, 11, 20, 9, kColourBlack));
  EXPECT_TRUE(Has(d, 0, 15, 0, 41, kColourBlack));
  EXPECT_TRUE(Has(d, 100, 45, 101.5, 45, kColourBlack));
  EXPECT_TRUE(Has(d, 0, -30, -2, -30, kColourBlack));
  for (const char* label : {"20", "30", "40"}) EXPECT_GE(Count(d, label), 2) << label;
}

// Without a volume there is no rate: the strip keeps its sides, gets no labels, the scale stays
// what it was and the user is told.
TEST_F(NaturalVent, AZeroVolumeReportsAndKeepsTheScale) {
  runTables().Lv_ClassLeakConductance.at(0) = static_cast<Single>(4.2 * kOneAirChangeOf1000m3);
  Axes();
  ASSERT_FLOAT_EQ(AirChangeScale(), 6);
  Bv().Bv_VOLYM = 0;
  ScriptedMessageBoxes boxes;
  const Drawn d = Axes();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Modul:GLOBAL:Axlar");
  EXPECT_NE(boxes.Prompts()[0].find("  Pv_DayPart = 1\nt2687"), std::string::npos) << boxes.Prompts()[0];
  EXPECT_FLOAT_EQ(AirChangeScale(), 6);
  EXPECT_TRUE(Has(d, 0, 0, 0, -30, kColourBlack));
  EXPECT_EQ(Count(d, "0.0"), 0);
}

// The curves over the natural-ventilation frame, three hand-made classes of day part 1.
struct VentRow {
  int c;
  Single share, outdoor, room, rate;
};
constexpr VentRow kVentRows[] = {{9, 20, 9.0f, 21.0f, 1.5f}, {10, 60, 12.0f, 22.0f, 3.0f}, {11, 100, 8.0f, 24.0f, 0.0f}};

class NaturalVentCurves : public NaturalVent {
 protected:
  void SetUp() override {
    NaturalVent::SetUp();
    balanceTables().Kv_LowestUsedClass[1] = 9;
    balanceTables().Kv_HighestUsedClass[1] = 11;
    RunTables& rt = runTables();
    for (const VentRow& r : kVentRows) {
      rt.Kv_FikPartOfYear.at(1, r.c) = r.share;
      rt.Kv_DayPartTemp.at(1, r.c) = r.outdoor;
      rt.Lv_ClassIndoorTemp.at(1, 1, r.c) = r.room;
      rt.Lv_ClassLeakConductance.at(r.c) = static_cast<Single>(r.rate * kOneAirChangeOf1000m3);
    }
    runTables().USERDAY_I = 1;
    AirChangeScale() = 6;
    appState().Pl_AdvancedInput = true;
    appState().Pl_CurvesAsBars = 0;
    appState().Pl_MemRoomTemp = 0;
    Curves().CurveCount = 3;
    Curves().CurvePlotY(1, 0, 10) = 42;
  }
  Drawn Curve() {
    pane1.Cls();
    DrawNaturalVentTemperatures();
    return Read();
  }
};

TEST_F(NaturalVentCurves, SlopedSegmentsShowOutdoorRoomAndAirChangesAndLeaveTheCurveTable) {
  const Drawn d = Curve();
  const Long room = popt().LineColor(3, 0);
  // Room temperature whatever the options say.
  EXPECT_TRUE(Has(d, 20, 21, 60, 22, room));
  EXPECT_TRUE(Has(d, 60, 22, 100, 24, room));
  // Outdoors: the first stroke starts from 0 and is left out; 9 -> 12 light grey; 12 -> 8 red.
  EXPECT_FALSE(Has(d, 0, 0, 20, 9, 0x0000FF));
  EXPECT_FALSE(Has(d, 0, 0, 20, 9, 0xE0E0E0));
  EXPECT_TRUE(Has(d, 20, 9, 60, 12, 0xE0E0E0));
  EXPECT_TRUE(Has(d, 60, 12, 100, 8, 0x0000FF));
  // Air changes on the strip under a scale of 6: 1.5 at -22.5, 3 at -15, 0 at -30.
  EXPECT_TRUE(Has(d, 20, -22.5, 60, -15, 0x00FF00));
  EXPECT_TRUE(Has(d, 60, -15, 100, -30, 0x00FF00));
  EXPECT_EQ(d.texts.size(), 1u);  // the warmest class's room temperature, no legend
  EXPECT_EQ(Curves().CurveCount, 3);
  EXPECT_FLOAT_EQ(Curves().CurvePlotY(1, 0, 10), 42);

  appState().Pl_AdvancedInput = false;
  const Drawn plain = Curve();
  EXPECT_FALSE(Has(plain, 20, -22.5, 60, -15, 0x00FF00));
}

TEST_F(NaturalVentCurves, AsStepsTheChosenCurvesAndTheRoomTemperatureAreDrawn) {
  appState().Pl_CurvesAsBars = -1;
  popt().DiagOption_m2(9) = 1;  // outdoors, only above 10 degrees
  const Drawn d = Curve();
  const Long room = popt().LineColor(3, 0);
  EXPECT_TRUE(Has(d, 20, 21, 20, 22, room));
  EXPECT_TRUE(Has(d, 20, 22, 60, 22, room));
  EXPECT_TRUE(Has(d, 20, 9, 20, 12, popt().LineColor(3, 4)));
  EXPECT_FALSE(Has(d, 60, 12, 60, 8, popt().LineColor(3, 4)));
  for (const auto& l : d.lines) EXPECT_FALSE(l[1] < -1 || l[3] < -1) << "nothing on the air-change strip";
}

}  // namespace
}  // namespace qn7
