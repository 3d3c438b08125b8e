// The controlled area's chart on a recording canvas: an area whose temperature is the outdoor
// temperature between its limits (one wall of 1 W/K, nothing else), so that every power is worked
// by hand: heating = lowest temperature - outdoor, cooling = outdoor - highest temperature (W).
#include "dialogs/hvac/controlled_area_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/envelope/external_building_part.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// 70 x 70 user units on 7000 x 7000 twips: x twips = (x + 25) * 100, y twips = (60 - y) * 100.
constexpr double kChartTwips = 7000;
double TwX(double x) { return (x + 25) * 100; }
double TwY(double y) { return (60 - y) * 100; }

struct ChartLine {
  double x1, y1, x2, y2;
  double width;  // twips: pixels x 15
};

class ZoneChartTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    climateTables().SOLBELASTNING = false;
    // A wall of 1 m2 at 1 W/(K m2) and nothing else; the new area's periods: day 5..30 degC, night
    // 10..40 degC, the same in winter and summer; air cooling starts at 20 and stops at 30.
    MapFormAccess form("ControlledArea");
    for (const char* row : {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"})
      for (int i = 0; i <= 6; ++i) form.Add(row, "TextBox", i);
    for (const char* row : {"Flow", "FlowTemp", "LowTemp", "StartAirtempcooltemp", "StopAirtempcooltemp", "MaxTemp",
                            "AirCooling", "Internalload", "InternalloadE"})
      for (int p = 0; p <= 3; ++p) form.Add(row, "TextBox", p);
    form.Add("BuildingtempLoc", "CheckBox");
    form.Add("FlowTempLoc", "CheckBox");
    area_.SetForm(form);
    for (int i = 0; i <= 6; ++i) {
      form.SetText(ControlId("Area", i), i == 0 ? "1" : "0");
      form.SetText(ControlId("GlasPart", i), "0");
    }
    for (int p = 0; p <= 3; ++p) {
      form.SetText(ControlId("Internalload", p), "0");
      form.SetText(ControlId("InternalloadE", p), "0");
    }
    form.SetValue("BuildingtempLoc", 0);
    area_.ReadForm(form);
  }
  // Classes -2..2 with these outdoor temperatures and hours, night (day part 2) and day (1).
  static void Climate(const double (&night)[5], const double (&day)[5], const double (&nightHours)[5],
                      const double (&dayHours)[5]) {
    RunTables& run = runTables();
    run.Kv_LowestClass.at(0) = -2;
    run.Kv_HighestClass.at(0) = 2;
    for (int i = -2; i <= 2; ++i) {
      run.Kv_DayPartTemp.at(2, i) = static_cast<Single>(night[i + 2]);
      run.Kv_DayPartTemp.at(1, i) = static_cast<Single>(day[i + 2]);
      run.Kv_EffectiveHours.at(2, i) = static_cast<Single>(nightHours[i + 2]);
      run.Kv_EffectiveHours.at(1, i) = static_cast<Single>(dayHours[i + 2]);
      run.ReturnTemp_2.at(run.USERDAY_I, 2, i) = static_cast<Single>(20 + i);
      run.ReturnTemp_2.at(run.USERDAY_I, 1, i) = static_cast<Single>(22 + i);
    }
  }
  std::vector<ChartLine> Lines(Long colour) const {
    std::vector<ChartLine> out;
    for (const CanvasOp& op : canvas_.Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->pen.colour == colour)
        out.push_back({l->from.x, l->from.y, l->to.x, l->to.y, l->pen.widthTwips});
    return out;
  }
  static void ExpectLine(const ChartLine& l, double x1, double y1, double x2, double y2, double width) {
    EXPECT_NEAR(l.x1, TwX(x1), 1e-6);
    EXPECT_NEAR(l.y1, TwY(y1), 1e-6);
    EXPECT_NEAR(l.x2, TwX(x2), 1e-6);
    EXPECT_NEAR(l.y2, TwY(y2), 1e-6);
    EXPECT_EQ(l.width, width);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const CanvasOp& op : canvas_.Ops())
      if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
    return out;
  }

  ExternalBuildingPart area_;
  RecordingCanvas canvas_{kChartTwips, kChartTwips};
};

constexpr Long kGreen = 0x00FF00, kBlue = 0xFF0000, kRed = 0x0000FF, kDarkRed = 0x000080, kGrey = 0x808080;
constexpr Long kPaleGrey = 0xE0E0E0, kLightGrey = 0xC0C0C0;

TEST_F(ZoneChartTest, PowersTemperaturesAndEnergiesOfBothDayParts) {
  // Night (10..40): -45 heats 55 (off the picture), -1 11, 0 10, 1 9; 48 cools 8 and holds 40.
  // Day (5..30): -3 heats 8, 0 5, 2 3; 10 floats at 10; 34 cools 4 and holds 30.
  Climate({-45, -1, 0, 1, 48}, {-3, 0, 2, 10, 34}, {12000, 20000, 40000, 20000, 8000},
          {6000, 10000, 20000, 10000, 4000});
  const ControlledAreaEnergy e = DrawControlledAreaChart(area_, canvas_);
  // 55 x 12000 + 11 x 20000 + 10 x 40000 + 9 x 20000 = 1 460 000 Wh, although 55 is not drawn.
  EXPECT_DOUBLE_EQ(e.heatingNight, 1460000.0);
  EXPECT_DOUBLE_EQ(e.coolingNight, 64000.0);  // 8 x 8000
  // 8 x 6000 + 5 x 10000 + 3 x 20000 = 158 000; 4 x 4000 = 16 000.
  EXPECT_DOUBLE_EQ(e.heatingDay, 158000.0);
  EXPECT_DOUBLE_EQ(e.coolingDay, 16000.0);

  // Heating: none ends at the night's 55; the day's first class starts at itself. The night
  // leaves the pen 1 pixel wide; the day sets it to 2 at its second class, after that class's
  // own heating line.
  const std::vector<ChartLine> heat = Lines(kGreen);
  ASSERT_EQ(heat.size(), 6u);
  ExpectLine(heat[0], -45, 55, -1, 11, 15);
  ExpectLine(heat[1], -1, 11, 0, 10, 15);
  ExpectLine(heat[2], 0, 10, 1, 9, 15);
  ExpectLine(heat[3], -3, 8, -3, 8, 15);
  ExpectLine(heat[4], -3, 8, 0, 5, 15);
  ExpectLine(heat[5], 0, 5, 2, 3, 30);
  const std::vector<ChartLine> cool = Lines(kBlue);
  ASSERT_EQ(cool.size(), 2u);
  ExpectLine(cool[0], 1, 0, 48, 8, 15);
  ExpectLine(cool[1], 10, 0, 34, 4, 30);

  // The area's temperature: night grey, day in the fore colour (black), both 2 wide.
  const std::vector<ChartLine> nightTemp = Lines(kGrey);
  ASSERT_EQ(nightTemp.size(), 4u);
  ExpectLine(nightTemp[0], -45, 10, -1, 10, 30);
  ExpectLine(nightTemp[3], 1, 10, 48, 40, 30);
  std::vector<ChartLine> dayTemp;
  for (const ChartLine& l : Lines(kColourBlack))
    if (l.width == 30) dayTemp.push_back(l);
  ASSERT_EQ(dayTemp.size(), 4u);
  ExpectLine(dayTemp[0], -3, 5, 0, 5, 30);
  ExpectLine(dayTemp[2], 2, 5, 10, 10, 30);
  ExpectLine(dayTemp[3], 10, 10, 34, 30, 30);

  // Return air 20 + class at night, 22 + class by day.
  const std::vector<ChartLine> nightReturn = Lines(kRed);
  ASSERT_EQ(nightReturn.size(), 4u);
  ExpectLine(nightReturn[0], -45, 18, -1, 19, 30);
  const std::vector<ChartLine> dayReturn = Lines(kDarkRed);
  ASSERT_EQ(dayReturn.size(), 4u);
  ExpectLine(dayReturn[3], 10, 23, 34, 24, 30);

  // Four limits per class after the first, 1 wide: night 10, 20, 30, 40; day 5, 20, 30, 30 (and
  // the frame's diagonal in the day's grey).
  const std::vector<ChartLine> nightLimits = Lines(kPaleGrey);
  ASSERT_EQ(nightLimits.size(), 16u);
  ExpectLine(nightLimits[0], -45, 10, -1, 10, 15);
  ExpectLine(nightLimits[3], -45, 40, -1, 40, 15);
  const std::vector<ChartLine> dayLimits = Lines(kLightGrey);
  ASSERT_EQ(dayLimits.size(), 17u);
  ExpectLine(dayLimits[0], 0, 0, 60, 60, 15);
  ExpectLine(dayLimits[1], -3, 5, 0, 5, 15);
  ExpectLine(dayLimits[4], -3, 30, 0, 30, 15);

  // The area keeps the powers and the day's mixed limits of what it went through.
  EXPECT_EQ(area_.Heat(-2), 8.0f);
  EXPECT_EQ(area_.Cool(2), 4.0f);
  EXPECT_EQ(area_.LowTemp(-1), 5.0f);
  EXPECT_EQ(area_.MaxTemp(-2), 40.0f);
}

TEST_F(ZoneChartTest, TheFrameAndAxesComeFirstAndEachDrawingReplacesTheLast) {
  Climate({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1});
  DrawControlledAreaChart(area_, canvas_);
  const std::size_t once = canvas_.Ops().size();
  DrawControlledAreaChart(area_, canvas_);
  EXPECT_EQ(canvas_.Ops().size(), once);

  const auto* box = std::get_if<RectOp>(&canvas_.Ops().front());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->rect, (CanvasRect{0, 0, kChartTwips, kChartTwips}));
  EXPECT_EQ(box->brush, (CanvasBrush{kColourWhite, fill_style::Solid}));
  // 61 small and 7 long ticks on x, 51 and 6 on y, two axis lines: 127 black lines of the frame.
  std::size_t black = 0;
  for (const ChartLine& l : Lines(kColourBlack)) black += l.width == 15 ? 1 : 0;
  EXPECT_EQ(black, 127u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-20", "-10", "0", "10", "20", "30", "40", "0", "10", "20", "30", "40",
                                               "50"}));
  // "-20" with its upper-left corner at (-21, -2); "50" at (1, 53).
  for (const CanvasOp& op : canvas_.Ops()) {
    const auto* t = std::get_if<TextOp>(&op);
    if (t == nullptr) continue;
    if (t->text == "-20") {
      EXPECT_EQ(t->at, (CanvasPoint{TwX(-21), TwY(-2)}));
    }
    if (t->text == "50") {
      EXPECT_EQ(t->at, (CanvasPoint{TwX(1), TwY(53)}));
    }
  }
}

TEST_F(ZoneChartTest, FewClassesDrawFewLines) {
  struct Case {
    Integer lowest, highest;
    std::size_t temperatureLines;
    double heatingNight;
  };
  // No hours at all: the frame alone. One class (0 degC at night: 10 W for 100 h): only its own
  // heating point, no temperature line.
  for (const Case& c : {Case{1, 0, 0, 0.0}, Case{0, 0, 0, 1000.0}}) {
    canvas_.Cls();
    Climate({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {100, 100, 100, 100, 100}, {100, 100, 100, 100, 100});
    runTables().Kv_LowestClass.at(0) = c.lowest;
    runTables().Kv_HighestClass.at(0) = c.highest;
    const ControlledAreaEnergy e = DrawControlledAreaChart(area_, canvas_);
    EXPECT_EQ(Lines(kGrey).size(), c.temperatureLines) << c.lowest;
    EXPECT_TRUE(Lines(kRed).empty()) << c.lowest;
    EXPECT_TRUE(Lines(kPaleGrey).empty()) << c.lowest;
    EXPECT_EQ(e.heatingNight, c.heatingNight) << c.lowest;
    // Day 5 - 0 = 5 W for 100 h.
    EXPECT_EQ(e.heatingDay, c.lowest == 0 ? 500.0 : 0.0) << c.lowest;
    EXPECT_EQ(Lines(kGreen).size(), c.lowest == 0 ? 2u : 0u) << c.lowest;
  }
}

}  // namespace
}  // namespace qn7
